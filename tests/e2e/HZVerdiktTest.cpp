// The verdict of each place of a panel on hangers (the hangers, the upper
// and the lower supports) reads the same on the page, on the statics sheet
// and in the summary of the report laid out through its entry point, for
// panels made on the page rows as an engineer makes them, for a file that
// holds a pair at two heights and for a file whose second hanger sits on
// another anchor channel than the first; a file whose pair holds parts of
// two classes refuses its panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/Ampel.h"
#include "core/FeldWorte.h"
#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/HZVerdiktLesen.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace hz_verdikt_test {

namespace {

using karvelo::Ampel;
using karvelo::Familie;
using Eingaben = std::vector<std::pair<const char*, const char*>>;

class HZVerdiktTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { globals_.InHouse(); }

  // The inputs typed on the page rows, after "Lasten unsymmetrisch" is
  // ticked where asked.
  karvelo::TFolgen Machen(karvelo::TProjektEditor& ed, bool unsymmetrisch, const Eingaben& e) {
    karvelo::TFolgen f = ed.Nachrechnen(Familie::HZ);
    if (unsymmetrisch) {
      karvelo::DialogAufrufe dialoge;
      dialoge.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
      karvelo::TBedienEreignis haken;
      haken.Haken = true;
      for (const karvelo::TBedienung& z : karvelo::PKH_Bedienungen()) {
        if (z.Control == "Ch_PKH_LastenUnsymmetrisch")
          f = ed.Bedienen(Familie::HZ, z, haken, dialoge);
      }
    }
    const auto zeilen = karvelo::PKH_Eingabezeilen();
    for (const auto& [feld, wert] : e) {
      bool da = false;
      for (const auto& z : zeilen) {
        if (z.Name != feld) continue;
        f = ed.Eingabe(z, wert);
        da = true;
      }
      EXPECT_TRUE(da) << feld;
    }
    return f;
  }
};

// The light `name` as the page shows it after the command.
Ampel Licht(const karvelo::TFolgen& f, const std::string& name) {
  for (auto it = f.Ansichten.rbegin(); it != f.Ansichten.rend(); ++it) {
    if (it->first != Familie::HZ) continue;
    const auto l = it->second.Lichter.find(name);
    if (l != it->second.Lichter.end()) return l->second;
  }
  ADD_FAILURE() << "no light " << name;
  return Ampel::Keine;
}

std::vector<std::string> Texte(const std::vector<TBaumangel>& m) {
  std::vector<std::string> t;
  for (const TBaumangel& b : m) t.push_back(b.Beschreibung().Text(karvelo::kDeutsch));
  return t;
}

// Panels whose places the page, the sheet and the summary read alike. Each
// once read differently: the right hanger 12 cm from its edge in the
// unsymmetric mode was ticked by the sheet (which read the first hanger's
// edge distance) and black in the summary; a line load in the air gap made
// the summary print the passing hangers red with a cross.
TEST_F(HZVerdiktTest, PageSheetAndSummaryReadEachPlaceAlike) {
  struct Fall {
    const char* name;
    bool unsymmetrisch;
    Eingaben eingaben;
    std::array<bool, 3> faellt;  // hangers, upper, lower
    std::vector<std::string> maengel;
  };
  const Fall faelle[] = {
      {"unsymmetric, right hanger 12 cm from its edge",
       true,
       {{"TE_A_HZA_Rechts", "12"}},
       {true, false, false},
       {"Seitlicher Randabstand der Hängezuganker (rechts): 120 mm < 200 mm"}},
      {"line load at 18 cm, wall distance 18,1 cm",
       false,
       {{"TE_FH_Eigenlast", "1"}, {"TE_FH_Lage", "18"}, {"TE_FTGeo_Abstand", "18,1"}},
       {false, true, true},
       {"Lage der Auflast ab Vorderkante Rohbauwand: 180 mm < 181 mm"}},
      {"line load at 18 cm, wall distance 25 cm",
       false,
       {{"TE_FH_Eigenlast", "1"}, {"TE_FH_Lage", "18"}, {"TE_FTGeo_Abstand", "25"}},
       {false, true, true},
       {"Lage der Auflast ab Vorderkante Rohbauwand: 180 mm < 250 mm"}},
  };
  const std::vector<std::vector<std::string>> lichter = {
      {"I_PKH", "I_PKHE"}, {"I_DZo_DS"}, {"I_DZu_DS"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::TProjektEditor ed;
    const karvelo::TFolgen folgen = Machen(ed, f.unsymmetrisch, f.eingaben);
    TFertigteilHZ& p = ed.Projekt().FT[0];
    p.PlattenName = "Platte";
    p.Drucken = true;
    const TPKHErgebnis e = PKH_Ergebnis(p);
    EXPECT_EQ(Texte(e.Baumaengel), f.maengel);
    const karvelo::test::HZGelesen bericht = karvelo::test::HZBerichtLesen({&p});
    ASSERT_EQ(bericht.size(), 1u);
    for (std::size_t o = 0; o < 3; ++o) {
      SCOPED_TRACE(o);
      bool rot = false;
      for (const std::string& l : lichter[o]) rot = rot || Licht(folgen, l) == Ampel::Rot;
      EXPECT_EQ(e.Verdikt[o].Faellt, f.faellt[o]);
      EXPECT_EQ(rot, f.faellt[o]);
      EXPECT_EQ(bericht[0].Ort[o].Blatt, f.faellt[o]);
      EXPECT_TRUE(bericht[0].Ort[o].Gefunden);
      EXPECT_EQ(bericht[0].Ort[o].Rot, f.faellt[o]);
    }
    // The hanger table's row is the first: crossed where the hangers fail.
    ASSERT_FALSE(bericht[0].Reihen.empty());
    EXPECT_EQ(bericht[0].Reihen[0].Kreuz, f.faellt[0]);
    for (const karvelo::test::HZReihe& r : bericht[0].Reihen) EXPECT_EQ(r.Kreuz, r.Rot);
  }
}

// A file whose second upper support stands elsewhere than its partner (50
// mm below the lower pair; 10 mm and 199 mm above it), in either load mode,
// opened with no note and carried the first support's load at the second's
// place. The reader puts it back at its partner's height, as the page keeps
// a pair, and names the line; the panel then reads as the page made it.
TEST_F(HZVerdiktTest, FileThatHoldsAPairAtTwoHeightsIsPutBackAtOneWithANote) {
  for (const bool symmetrisch : {true, false}) {
    for (const float y : {-1400.0f, -1340.0f, -1151.0f}) {
      SCOPED_TRACE(std::to_string(symmetrisch) + " " + std::to_string(y));
      karvelo::Dokument quelle;
      TFertigteilHZ& q = quelle.FT[0];
      q.PlattenName = "Datei";
      q.SetLastenSymmetrisch(symmetrisch);
      q.Neuberechnen();
      const float oben = q.DZo1().GetPosY();
      ASSERT_EQ(q.DZu1().GetPosY(), -1350);
      // The file's lines with the second upper support's height (the third
      // line after its key: class, X, Y) changed.
      std::vector<std::string> zeilen = karvelo::DateiZeilen(quelle.DateiText());
      std::size_t dzo2 = 0;
      while (dzo2 < zeilen.size() && zeilen[dzo2] != "$DZo2") ++dzo2;
      ASSERT_LT(dzo2 + 3, zeilen.size());
      ASSERT_EQ(zeilen[dzo2 + 3], DateiZahl(oben));
      zeilen[dzo2 + 3] = DateiZahl(y);
      karvelo::Dokument offen;
      const auto r = offen.AusText(karvelo::ZeilenAlsDatei(zeilen));
      ASSERT_TRUE(r.Ok()) << r.Meldung;
      std::string hinweise;
      for (const std::string& h : r.Hinweise) hinweise += h + "\n";
      // The line and the field named, with both values.
      EXPECT_TRUE(karvelo::Contains(
          hinweise, "(Abstützung oben rechts: Lage senkrecht): " + DateiZahl(oben) + " statt " +
                        DateiZahl(y) + " aus der Datei"))
          << hinweise;
      EXPECT_TRUE(karvelo::Contains(hinweise, "Zeile ")) << hinweise;
      TFertigteilHZ& p = offen.FT[0];
      EXPECT_EQ(p.DZo2().GetPosY(), oben);
      const TPKHErgebnis e = PKH_Ergebnis(p);
      EXPECT_TRUE(e.Baumaengel.empty());
      EXPECT_EQ(e.Stuetze[1].G_k, e.Stuetze[0].G_k);
      p.Drucken = true;
      const karvelo::test::HZGelesen bericht = karvelo::test::HZBerichtLesen({&p});
      ASSERT_EQ(bericht.size(), 1u);
      for (std::size_t o = 0; o < 3; ++o) {
        EXPECT_EQ(bericht[0].Ort[o].Blatt, e.Verdikt[o].Faellt) << o;
        EXPECT_EQ(bericht[0].Ort[o].Rot, e.Verdikt[o].Faellt) << o;
      }
    }
  }
}

// A file whose pair holds parts of two classes (a compression-tension
// anchor beside a tooth anchor, a dowel beside a compression-tension
// anchor, a wind anchor beside a compression-tension anchor): the page
// changes both parts of a pair together, and every check of the pair read
// it as the first part's kind (the sheet showed no plate row, the lights
// the first part's). The panel is refused alone, naming the second part's
// class line and both classes; the project opens read-only.
TEST_F(HZVerdiktTest, FileWhosePairHoldsPartsOfTwoClassesRefusesThePanelByTheSecondPartsLine) {
  using Zeilen = std::vector<std::string>;
  const Zeilen quelle = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  // The n-th block (from 0) with key line `schluessel` and class `klasse`:
  // its first line and the line after its last.
  const auto block = [&quelle](const std::string& schluessel, const std::string& klasse,
                               int n) -> std::pair<std::size_t, std::size_t> {
    for (std::size_t i = 0; i + 1 < quelle.size(); ++i) {
      if (quelle[i] != schluessel || quelle[i + 1] != klasse || n-- > 0) continue;
      std::size_t e = i + 1;
      while (e < quelle.size() && quelle[e].find('$') == std::string::npos) ++e;
      return {i, e};
    }
    ADD_FAILURE() << "no block " << schluessel << " " << klasse;
    return {0, 0};
  };
  const struct {
    const char* was;
    const char* platz;    // the second part replaced
    const char* klasse;   // its class
    const char* spender;  // the block whose lines take its place
    const char* neu;      // their class
  } faelle[] = {
      {"a tooth anchor beside a compression-tension anchor", "$DZo2", "PK-DZA", "$DZo1", "PK-Z"},
      {"a compression-tension anchor beside a dowel", "$DZu2", "PK-VD", "$DZu1", "PK-DZA"},
      {"a wind anchor beside a compression-tension anchor", "$DZu2", "PK-DZA", "$DZu1", "PK-WA"},
  };
  karvelo::Dokument ganz;
  ASSERT_TRUE(ganz.AusText(karvelo::ZeilenAlsDatei(quelle), "fassade.krv").Ok());
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const auto [von, bis] = block(f.platz, f.klasse, 0);
    const auto [sv, sb] = block(f.spender, f.neu, 0);
    Zeilen z(quelle.begin(), quelle.begin() + static_cast<std::ptrdiff_t>(von) + 1);
    z.insert(z.end(), quelle.begin() + static_cast<std::ptrdiff_t>(sv) + 1,
             quelle.begin() + static_cast<std::ptrdiff_t>(sb));
    z.insert(z.end(), quelle.begin() + static_cast<std::ptrdiff_t>(bis), quelle.end());
    karvelo::Dokument d;
    const karvelo::DateiErgebnis r = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(r.Ok()) << r.Meldung;
    std::string hinweise;
    for (const std::string& h : r.Hinweise) hinweise += h + "\n";
    const std::string platz = std::string(f.platz).substr(1);
    const std::string erster = platz.substr(0, 3) + "1";
    EXPECT_TRUE(karvelo::Contains(hinweise, "konnte nicht gelesen werden")) << hinweise;
    EXPECT_TRUE(karvelo::Contains(hinweise, "Zeile " + std::to_string(von + 2) + ": " +
                                                karvelo::TeilWorte(platz) + ": Art des Teils = „" +
                                                f.neu + "“"))
        << hinweise;
    EXPECT_TRUE(
        karvelo::Contains(hinweise, "(" + karvelo::TeilWorte(erster) + " = „" + f.klasse + "“)"))
        << hinweise;
    // That panel alone is left out.
    EXPECT_EQ(d.FT.Anzahl() + 1, ganz.FT.Anzahl());
  }
}

// A file whose second hanger sits on a channel with a larger edge distance
// c_min than the first's, the hangers at the first's c_min above the bottom
// edge: the second's channel is too near the edge. The built-in part's
// light was red, the hangers' block of the sheet crossed and the summary
// red, but no bound was named anywhere. The page's light and the sheet's
// note box name it with its value and limit: the hangers' distance from
// the bottom edge, by the hanger that needs more.
TEST_F(HZVerdiktTest, SecondHangerOnAnotherChannelNamesItsEdgeDistance) {
  karvelo::Dokument quelle;
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "Schienen";
  q.SetDicke(200);  // thick enough for either channel
  q.PKH1().SetEinbauteil("VKA-CE 38/17", "");
  q.PKH2().SetEinbauteil("VKA-CE 52/34", "");
  const float klein = q.PKH1().VKA.GetMinRandabstand();
  const float gross = q.PKH2().VKA.GetMinRandabstand();
  ASSERT_LT(klein, gross);
  for (THaengezuganker* h : {&q.PKH1(), &q.PKH2()}) h->SetPosY(-q.GetHoehe() / 2 + klein);
  q.Neuberechnen();
  karvelo::Dokument d;
  const auto gelesen = d.AusText(quelle.DateiText());
  ASSERT_TRUE(gelesen.Ok()) << gelesen.Meldung;
  TFertigteilHZ& p = d.FT[0];
  ASSERT_EQ(p.PKH2().VKA.GetMinRandabstand(), gross);
  p.Drucken = true;
  const std::string werte = Runden(klein, 0) + " mm < " + Runden(gross, 0) + " mm";
  const std::string name = "Abstand der Hängezuganker vom unteren Rand";
  const TPKHErgebnis e = PKH_Ergebnis(p);
  ASSERT_EQ(Texte(e.Baumaengel), std::vector<std::string>{name + ": " + werte});
  EXPECT_TRUE(e.Verdikt[kPKHHaengerOrt].Faellt);
  // The page: the built-in part's light red, naming the bound.
  const karvelo::TSeitenAnsicht a = karvelo::PKH_Ansicht(e);
  EXPECT_EQ(a.Lichter.at("I_PKHE"), Ampel::Rot);
  EXPECT_TRUE(karvelo::Contains(a.Tipps.at("I_PKHE"), name + ": " + werte)) << a.Tipps.at("I_PKHE");
  // The sheet: the name in the note box, the values beside a cross; the
  // hangers' block failed there and red in the summary.
  EXPECT_FALSE(karvelo::test::ZeilenMit(d, karvelo::BerichtArt::Haengezuganker, "unteren").empty());
  bool kreuz = false;
  for (const auto& z : karvelo::test::ZeilenMit(d, karvelo::BerichtArt::Haengezuganker, werte)) {
    kreuz = kreuz || std::count(z.Marken.begin(), z.Marken.end(), "HakenNegativ") > 0;
  }
  EXPECT_TRUE(kreuz);
  const karvelo::test::HZGelesen bericht = karvelo::test::HZBerichtLesen({&p});
  ASSERT_EQ(bericht.size(), 1u);
  EXPECT_TRUE(bericht[0].Ort[kPKHHaengerOrt].Blatt);
  EXPECT_TRUE(bericht[0].Ort[kPKHHaengerOrt].Rot);
}

}  // namespace

}  // namespace hz_verdikt_test
