// What the user typed is the user's: the fastening-type dialog, the hanger
// chooser and the tooth-anchor chooser put new parts where the old ones
// stood (each its own distance from its edge) and, with unsymmetric loads,
// give them the loads typed for their place; a part moves only where it
// must, and every move is said, as every bound the parts cannot keep, with
// why. The automatic level does what the hanger chooser does.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/Baumangel.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Familie;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

// The panel-hanger page with the window's dialogs answered by the test.
class Seite {
 public:
  Seite() {
    ed_.PKH_PlatteZeigen();
    ed_.AnkerNeu(Familie::HZ);
    dialoge_.WarnungZeigen = [](const auto&) { return true; };
  }
  TFertigteilHZ& P() { return ed_.Projekt().FT.Aktuell(); }
  karvelo::TProjektEditor& Editor() { return ed_; }

  karvelo::TFolgen Tippen(const std::string& feld, const std::string& text) {
    return ed_.Eingabe(Zeile(feld), text, !P().GetLastenSymmetrisch());
  }
  karvelo::TFolgen Haken(const std::string& box, bool an) {
    karvelo::TBedienEreignis e;
    e.Haken = an;
    return Bedienen(box, e);
  }
  // The fastening types chosen in the dialog: upper, hanger, lower key.
  karvelo::TFolgen Typen(const std::string& oben, const std::string& haenger,
                         const std::string& unten) {
    dialoge_.FT_TypWaehlen = [=](karvelo::FT_TypAuswahl& a) {
      a.DZo = oben;
      a.PKH = haenger;
      a.DZu = unten;
      return true;
    };
    return Bedienen("Btn_PKH_Fertigteil", {});
  }
  // A hanger chosen in the hanger chooser ("PK-H1A-22,0").
  karvelo::TFolgen Haenger(const std::string& anker) {
    dialoge_.AnkerWaehlen = [anker](karvelo::AnkerAuswahl& a) {
      a.Anker = anker;
      return true;
    };
    return Bedienen("Btn_PKH_Anker", {});
  }
  // The hangers' level chosen by the loads ("autom. Auswahl").
  karvelo::TFolgen Automatisch() { return Bedienen("Btn_PKH_LastStufe", {}); }

 private:
  karvelo::TFolgen Bedienen(const std::string& control, const karvelo::TBedienEreignis& e) {
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) return ed_.Bedienen(Familie::HZ, z, e, dialoge_);
    }
    ADD_FAILURE() << "no row " << control;
    return {};
  }

  karvelo::TProjektEditor ed_;
  karvelo::DialogAufrufe dialoge_;
};

// The fields as the page shows them.
std::map<std::string, std::string> Felder(const TFertigteilHZ& p) {
  const karvelo::TPKHStand s = karvelo::PKH_Stand(p);
  std::map<std::string, std::string> f;
  for (std::size_t i = 0; i < s.Lage.size(); ++i) f[karvelo::kPKHLageFelder.at(i)] = s.Lage.at(i);
  for (std::size_t i = 0; i < s.Last.size(); ++i) f[karvelo::kPKHLastFelder.at(i)] = s.Last.at(i);
  return f;
}

class GetipptBleibtTest : public karvelo::test::GlobalsTest {};

// Every field the page shows after a path is the one before it, or the
// path's message names it with its new and its old value.
void GenanntOderGleich(const std::map<std::string, std::string>& vorher,
                       const std::map<std::string, std::string>& nachher,
                       const std::string& meldung) {
  for (const auto& [feld, wert] : vorher) {
    if (nachher.at(feld) == wert) continue;
    EXPECT_TRUE(Contains(meldung, "„" + karvelo::Feldname(feld) + "“: " + nachher.at(feld)) &&
                Contains(meldung, "statt " + wert))
        << feld << ": " << wert << " -> " << nachher.at(feld) << "\n"
        << meldung;
  }
}

// Supports typed 20 and 35 cm from their edges with loads typed for each
// (the unsymmetric mode), then other kinds of support in the dialog: the
// new parts carry the loads typed for their places and stand where the old
// ones stood, but where their own edge distances move them, which the
// message says. With symmetric loads the typed distances alike.
TEST_F(GetipptBleibtTest, TheTypeDialogKeepsTypedPlacesAndLoads) {
  struct Fall {
    const char* was;
    bool unsymmetrisch;
    std::vector<std::vector<std::string>> schritte;  // upper, hanger, lower key per choice
  };
  const Fall faelle[] = {
      {"unsymmetric, tooth anchors above", true, {{"ZH", "H1", "DS"}}},
      {"unsymmetric, wind anchors both", true, {{"WA", "H1", "WA"}}},
      {"unsymmetric, there and back", true, {{"ZH", "H1", "WA"}, {"DS", "H1", "DS"}}},
      {"unsymmetric, dowels and tooth anchors on the edges", true, {{"ZW", "H1A", "VD"}}},
      {"symmetric, tooth anchors above", false, {{"ZH", "H1", "DS"}}},
      {"symmetric, wind anchors both", false, {{"WA", "H1", "WA"}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Seite s;
    if (f.unsymmetrisch) s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
    s.Tippen("TE_A_DSO_Links", "20");
    s.Tippen("TE_A_DSU_Links", "25");
    std::map<std::string, std::string> lasten;
    if (f.unsymmetrisch) {
      s.Tippen("TE_A_DSO_Rechts", "35");
      s.Tippen("TE_A_DSU_Rechts", "30");
      lasten = {{"TE_DZo1_Last_D_ogk", "5,00"},  {"TE_DZo2_Last_D_ogk", "9,00"},
                {"TE_DZu1_Last_D_ugk", "3,00"},  {"TE_DZu2_Last_D_ugk", "7,00"},
                {"TE_DZo1_Last_D_owDk", "1,00"}, {"TE_DZu2_Last_D_uwSk", "-2,00"}};
      for (const auto& [feld, wert] : lasten) s.Tippen(feld, wert);
    }
    for (const auto& schritt : f.schritte) {
      std::map<std::string, std::string> vorher = Felder(s.P());
      const karvelo::TFolgen r = s.Typen(schritt[0], schritt[1], schritt[2]);
      std::map<std::string, std::string> nachher = Felder(s.P());
      if (!f.unsymmetrisch) {
        // Computed loads follow the new parts.
        for (const char* feld : karvelo::kPKHLastFelder) nachher[feld] = vorher.at(feld);
      }
      GenanntOderGleich(vorher, nachher, r.Meldung);
    }
    // The typed loads themselves never change.
    const std::map<std::string, std::string> jetzt = Felder(s.P());
    for (const auto& [feld, wert] : lasten) EXPECT_EQ(jetzt.at(feld), wert) << feld;
    EXPECT_EQ(s.P().DZo1().GetAnkerTyp(true).substr(3, 2), f.schritte.back()[0]);
  }
}

// Places the new parts suit stay exactly, with symmetric loads and without.
TEST_F(GetipptBleibtTest, PlacesTheNewPartsSuitStay) {
  for (const bool unsymmetrisch : {false, true}) {
    SCOPED_TRACE(unsymmetrisch ? "unsymmetric" : "symmetric");
    Seite s;
    if (unsymmetrisch) s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
    s.Tippen("TE_A_DSO_Links", "45");
    s.Tippen("TE_A_DSO_Hoehe", "45");
    if (unsymmetrisch) s.Tippen("TE_A_DSO_Rechts", "50");
    const std::map<std::string, std::string> vorher = Felder(s.P());
    const karvelo::TFolgen r = s.Typen("ZH", "H1", "DS");
    std::map<std::string, std::string> nachher = Felder(s.P());
    if (!unsymmetrisch) {
      for (const char* feld : karvelo::kPKHLastFelder) nachher[feld] = vorher.at(feld);
    }
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(r.Meldung, "");
  }
}

// A panel whose unsymmetric box is all that was ticked: the support loads
// it shows (computed before the box was ticked) are the supports' loads,
// and new parts keep them.
TEST_F(GetipptBleibtTest, LoadsShownWhenTheBoxWasTickedStayWithNewParts) {
  Seite s;
  s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
  const std::map<std::string, std::string> vorher = Felder(s.P());
  ASSERT_NE(vorher.at("TE_DZo1_Last_D_ogk"), "0,00");
  s.Typen("ZH", "H1", "DS");
  EXPECT_EQ(Felder(s.P()), vorher);
}

// An "A" hanger, chosen in the hanger chooser or in the type dialog, puts
// the upper supports below its head only where they stand above it, each
// keeping its own distance from its side edge, and says so.
TEST_F(GetipptBleibtTest, AnAHangerKeepsEachSupportsOwnSideDistance) {
  for (const bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "type dialog" : "hanger chooser");
    Seite s;
    s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
    s.Tippen("TE_A_DSO_Links", "20");
    s.Tippen("TE_A_DSO_Rechts", "35");
    const std::map<std::string, std::string> vorher = Felder(s.P());
    const karvelo::TFolgen r = dialog ? s.Typen("DS", "H1A", "DS") : s.Haenger("PK-H1A-22,0");
    const std::map<std::string, std::string> nachher = Felder(s.P());
    EXPECT_EQ(nachher.at("TE_A_DSO_Links"), "20,0");
    EXPECT_EQ(nachher.at("TE_A_DSO_Rechts"), "35,0");
    for (const auto& [feld, wert] : vorher) {
      if (nachher.at(feld) != wert) {
        EXPECT_TRUE(Contains(r.Meldung, "„" + karvelo::Feldname(feld) + "“: " + nachher.at(feld)))
            << feld << "\n"
            << r.Meldung;
      }
    }
  }
}

// Where the parts cannot keep a bound, the message says so and why, and
// says only what is true.
TEST_F(GetipptBleibtTest, APathSaysWhatItMovedAndWhatCannotBeKept) {
  struct Fall {
    const char* was;
    std::function<karvelo::TFolgen(Seite&)> schritte;
    std::vector<std::string> gesagt;  // parts of the message
    bool maengel;                     // a bound of the supports is left broken
  };
  const Fall faelle[] = {
      {"new lower wind anchors under supports 35 cm above the bottom: the upper pair moves up",
       [](Seite& s) {
         s.Tippen("TE_A_DSO_Hoehe", "265");
         return s.Typen("DS", "H1", "WA");
       },
       {"Dabei ändern sich diese Werte:",
        "„Abstützung oben Höhe“: 260,0 cm statt 265,0 cm vom Rand"},
       false},
      {"an A hanger over tooth anchors at the top edge: they cannot move",
       [](Seite& s) {
         s.Typen("ZW", "H1", "DS");
         return s.Haenger("PK-H1A-8,5");
       },
       {"Nicht eingehalten:", "Abstützungen oben über dem Kopf des Hängezugankers",
        "(die Teile sitzen am Plattenrand und können nicht versetzt werden)"},
       true},
      {"an A hanger of a height typed by hand on a 60 cm panel",
       [](Seite& s) {
         s.Tippen("TE_FTGeo_Hoehe", "60");
         s.Haken("Ch_PKH_Hoehe", true);
         s.Tippen("TE_PKH_Hoehe", "25");
         return s.Haenger("PK-H1A-22,0");
       },
       {"Der Kopf des Hängezugankers reicht höher; dabei ändern sich diese Werte:"},
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Seite s;
    const karvelo::TFolgen r = f.schritte(s);
    for (const std::string& t : f.gesagt) EXPECT_TRUE(Contains(r.Meldung, t)) << r.Meldung;
    // Each bound of the supports left broken is named, and none other.
    bool maengel = false;
    for (const TBaumangel& m : s.P().Baumaengel()) {
      if (m.Lage != TBaumangel::Ort::Oben && m.Lage != TBaumangel::Ort::Unten) continue;
      maengel = true;
      EXPECT_TRUE(Contains(r.Meldung, m.Beschreibung().Text(karvelo::kDeutsch))) << r.Meldung;
    }
    EXPECT_EQ(maengel, f.maengel) << r.Meldung;
    EXPECT_EQ(Contains(r.Meldung, "Nicht eingehalten:"), maengel) << r.Meldung;
  }
}

// "autom. Auswahl" gives the hangers the level their loads need, which may
// be another type with another head and wall distance: it does what the
// hanger chooser does after a choice and says so. On an 80 cm panel with a
// hanger height typed by hand, the level a 9 m wide panel needs is too
// long for the height below the hangers: the bound is named, where the
// light turned red without a word.
TEST_F(GetipptBleibtTest, TheAutomaticLevelSaysWhatItCannotKeep) {
  Seite s;
  s.Tippen("TE_FTGeo_Hoehe", "80");
  s.Haken("Ch_PKH_Hoehe", true);
  s.Tippen("TE_PKH_Hoehe", "25");
  s.Haenger("PK-H1A-6,0");
  s.Tippen("TE_FTGeo_Breite", "900");
  // The positions (the loads of symmetric supports are computed, not typed).
  const auto lagen = [](const TFertigteilHZ& p) {
    std::map<std::string, std::string> f = Felder(p);
    for (const char* feld : karvelo::kPKHLastFelder) f.erase(feld);
    return f;
  };
  const std::map<std::string, std::string> vorher = lagen(s.P());
  const karvelo::TFolgen r = s.Automatisch();
  EXPECT_EQ(s.P().PKH1().GesetzteLast, "22,0");
  EXPECT_TRUE(Contains(r.Meldung,
                       "Nicht eingehalten:\nAbstand der Hängezuganker vom unteren "
                       "Rand: 415 mm < 575 mm"))
      << r.Meldung;
  GenanntOderGleich(vorher, lagen(s.P()), r.Meldung);
  // A level the panel keeps every bound with says nothing.
  Seite leicht;
  EXPECT_EQ(leicht.Automatisch().Meldung, "");
}

}  // namespace
