// A panel on hangers and its mirror image (the left and the right parts
// swapped) read alike on the page: the same lights, the same bounds named
// in the same order, each hanger's own angle and each dowel's own length. Typed as an engineer
// types them: unsymmetric loads, the hangers' distances from their edges, "autom. Auswahl".

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Familie;

class Seite {
 public:
  Seite() {
    dialoge_.WarnungZeigen = [](const auto&) { return true; };
  }
  TFertigteilHZ& P() { return ed_.Projekt().FT.Aktuell(); }

  void Tippen(const std::string& feld, const std::string& text) {
    for (const auto& z : karvelo::PKH_Eingabezeilen()) {
      if (z.Name == feld) {
        ed_.Eingabe(z, text, !P().GetLastenSymmetrisch());
        return;
      }
    }
    ADD_FAILURE() << "no row " << feld;
  }
  void Bedienen(const std::string& control, bool haken = false) {
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control != control) continue;
      karvelo::TBedienEreignis e;
      e.Haken = haken;
      ed_.Bedienen(Familie::HZ, z, e, dialoge_);
      return;
    }
    ADD_FAILURE() << "no row " << control;
  }
  // The page as the driver shows it now.
  karvelo::TSeitenAnsicht Ansicht() {
    const karvelo::SprachBereich sprache(karvelo::kDeutsch);
    for (const auto& [f, v] : ed_.Nachrechnen(Familie::HZ).Ansichten) {
      if (f == Familie::HZ && v.Texte.count("LB_PKH_Hinweis") > 0) return v;
    }
    ADD_FAILURE() << "no hanger page";
    return {};
  }

 private:
  karvelo::TProjektEditor ed_;
  karvelo::DialogAufrufe dialoge_;
};

// The default panel with unsymmetric loads, the left hanger `links` and the
// right one `rechts` cm from its edge, their levels by "autom. Auswahl",
// then `weiter` (a further input).
struct Aufbau {
  const char* links;
  const char* rechts;
  std::pair<const char*, const char*> weiter{nullptr, nullptr};
};

void Aufbauen(Seite& s, const Aufbau& a) {
  s.Bedienen("Ch_PKH_LastenUnsymmetrisch", true);
  s.Tippen("TE_A_HZA_Links", a.links);
  s.Tippen("TE_A_HZA_Rechts", a.rechts);
  s.Bedienen("Btn_PKH_LastStufe");
  if (a.weiter.first != nullptr) s.Tippen(a.weiter.first, a.weiter.second);
}

class PKH_SpiegelbildTest : public karvelo::test::GlobalsTest {};

// Each layout and its mirror image: the levels the automatic choice gives
// stand swapped, every light and the note are the same, and the note names
// the bound the larger hanger breaks (before, the layout whose first hanger
// was the smaller one passed).
TEST_F(PKH_SpiegelbildTest, ALayoutAndItsMirrorImageGetOneVerdict) {
  struct Fall {
    const char* was;
    Aufbau aufbau;
    std::pair<const char*, const char*> stufen;  // levels of PKH1, PKH2
    const char* grenze;                          // the bound the note names
  } faelle[] = {
      // 38,0 needs 2 × 200 mm between the hangers; they stand 380 mm apart.
      {"hanger spacing",
       {"190,5", "171,5"},
       {"38,0", "13,5"},
       "Abstand der Hängezuganker: 380 mm < 400 mm"},
      // 38,0 needs 680 mm from the bottom edge; both hang 500 mm above it.
      {"bottom edge",
       {"155", "185", {"TE_A_HZA_Hoehe", "250"}},
       {"13,5", "38,0"},
       "Abstand der Hängezuganker vom unteren Rand: 500 mm < 680 mm"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Seite s, m;
    Aufbauen(s, f.aufbau);
    Aufbauen(m, {f.aufbau.rechts, f.aufbau.links, f.aufbau.weiter});
    ASSERT_EQ(s.P().PKH1().GesetzteLast, f.stufen.first);
    ASSERT_EQ(s.P().PKH2().GesetzteLast, f.stufen.second);
    ASSERT_EQ(m.P().PKH1().GesetzteLast, f.stufen.second);
    ASSERT_EQ(m.P().PKH2().GesetzteLast, f.stufen.first);
    const karvelo::TSeitenAnsicht a = s.Ansicht(), b = m.Ansicht();
    for (const auto* v : {&a, &b}) {
      const std::string hinweis = v->Texte.at("LB_PKH_Hinweis").Text;
      EXPECT_TRUE(Contains(hinweis, f.grenze)) << hinweis;
      EXPECT_EQ(v->Lichter.at("I_PKHE"), karvelo::Ampel::Rot);
    }
    EXPECT_EQ(a.Texte.at("LB_PKH_Hinweis").Text, b.Texte.at("LB_PKH_Hinweis").Text);
    EXPECT_EQ(a.Lichter, b.Lichter);
  }
}

// The hangers' angle and height, their button and their designation in
// the fastening summary: each hanger's own where the two differ (the loads
// take each hanger's own), the left one first; one value where they agree.
TEST_F(PKH_SpiegelbildTest, TheAngleAndHeightFieldsShowEachHangersOwn) {
  Seite s, m, gleich;
  Aufbauen(s, {"155", "185"});
  Aufbauen(m, {"185", "155"});
  ASSERT_EQ(s.P().PKH1().GesetzteLast, "13,5");
  ASSERT_EQ(s.P().PKH2().GesetzteLast, "38,0");
  EXPECT_EQ(s.Ansicht().Texte.at("TE_PKH_Winkel").Text, "25,0 / 22,5");
  EXPECT_EQ(m.Ansicht().Texte.at("TE_PKH_Winkel").Text, "22,5 / 25,0");
  EXPECT_EQ(gleich.Ansicht().Texte.at("TE_PKH_Winkel").Text, "22,5");
  const auto cm = [](float mm) { return Runden(mm / 10, 1); };
  const std::string h1 = cm(s.P().PKH1().GetHoehe()), h2 = cm(s.P().PKH2().GetHoehe());
  ASSERT_NE(h1, h2);
  EXPECT_EQ(s.Ansicht().Texte.at("TE_PKH_Hoehe").Text, h1 + " / " + h2);
  EXPECT_EQ(m.Ansicht().Texte.at("TE_PKH_Hoehe").Text, h2 + " / " + h1);
  EXPECT_EQ(gleich.Ansicht().Texte.at("TE_PKH_Hoehe").Text, cm(gleich.P().PKH1().GetHoehe()));
  const std::string beide = s.P().PKH1().GetAnkerName() + " / " + s.P().PKH2().GetAnkerName();
  for (const char* feld : {"Btn_PKH_Anker", "LB_Detail_PKH_Bez"}) {
    EXPECT_EQ(s.Ansicht().Texte.at(feld).Text, beide) << feld;
    EXPECT_EQ(gleich.Ansicht().Texte.at(feld).Text, gleich.P().PKH1().GetAnkerName()) << feld;
  }
}

}  // namespace

namespace {

// The overview's design loads of each pair with symmetric loads: the pair's
// governing values (a hanger at a level of its own loads its side's supports
// by its own angle), the same for the mirror image.
TEST_F(PKH_SpiegelbildTest, ThePairsDesignLoadsAreTheGoverningOnes) {
  std::vector<std::vector<std::string>> texte;
  for (const auto& [s1, s2] : {std::pair{"13,5", "48,0"}, std::pair{"48,0", "13,5"}}) {
    TFertigteilHZ p;
    p.PKH1().SetLastStufe(s1);
    p.PKH2().SetLastStufe(s2);
    p.Neuberechnen();
    ASSERT_NE(p.DZo1().GetMaxLast(), p.DZo2().GetMaxLast());
    const karvelo::TSeitenAnsicht a = karvelo::PKH_Ansicht(PKH_Ergebnis(p));
    texte.emplace_back();
    for (const char* n : {"LB_Druck_DSo", "LB_Druck_DSo_min", "LB_Druck_DSu", "LB_Druck_DSu_min"})
      texte.back().push_back(a.Texte.at(n).Text);
  }
  EXPECT_EQ(texte[0], texte[1]);
}

}  // namespace

namespace {

// Both hangers nearer to their edges than they must keep, 50 and 80 mm: the
// note names the side that falls short by more first, whichever side it
// stands on (before, the left side came first, so a panel and its mirror
// image named the two in another order).
TEST_F(PKH_SpiegelbildTest, TheNoteNamesAPairsSidesInAnOrderOfTheirOwn) {
  for (const auto& [links, rechts] : {std::pair{"5", "8"}, std::pair{"8", "5"}}) {
    SCOPED_TRACE(std::string(links) + " / " + rechts);
    Seite s;
    Aufbauen(s, {links, rechts});
    const std::string hinweis = s.Ansicht().Texte.at("LB_PKH_Hinweis").Text;
    const std::string seite = std::string(links) == "5" ? "links" : "rechts";
    const std::size_t nah = hinweis.find("(" + seite + "): 50 mm < ");
    const std::size_t fern = hinweis.find(": 80 mm < ");
    ASSERT_NE(nah, std::string::npos) << hinweis;
    ASSERT_NE(fern, std::string::npos) << hinweis;
    EXPECT_LT(nah, fern) << hinweis;
  }
}

// A lower pair of dowels of two diameters (a file holds each): the overview
// shows both lengths, each dowel's own, as the other fields of a differing
// pair do; one length where the two agree.
TEST_F(PKH_SpiegelbildTest, TheDowelLengthShowsEachDowelsOwn) {
  TFertigteilHZ q;
  q.BauteileInit("DS", "H1", "VD");
  q.Neuberechnen();
  const auto laenge = [](const TBauteil& t) {
    return Runden(static_cast<const TVerdollung&>(t).GetLaenge(), 0);
  };
  EXPECT_EQ(karvelo::PKH_Ansicht(PKH_Ergebnis(q)).Texte.at("LB_DZu_Verdollung").Text,
            "l = " + laenge(q.DZu1()));
  q.DZu2().MaszeSetzen("2");
  q.Neuberechnen();
  TFertigteilHZ p;
  p.Laden(q.SpeicherText());
  ASSERT_NE(laenge(p.DZu1()), laenge(p.DZu2()));
  EXPECT_EQ(karvelo::PKH_Ansicht(PKH_Ergebnis(p)).Texte.at("LB_DZu_Verdollung").Text,
            "l = " + laenge(p.DZu1()) + " / " + laenge(p.DZu2()));
}

}  // namespace
