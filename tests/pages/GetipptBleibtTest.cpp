// What the user typed is the user's: the fastening-type dialog, the hanger
// chooser and the tooth-anchor chooser put new parts where the old ones
// stood (each its own distance from its edge) and, with unsymmetric loads,
// give them the loads typed for their place; a part moves only where it
// must, and every move is said, as every bound the parts cannot keep, with
// why. The automatic level does what the hanger chooser does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/Baumangel.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/Feldnamen.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace getippt_bleibt_test {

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
  // "Pos. anpassen".
  karvelo::TFolgen PositionenAnpassen() { return Bedienen("Btn_PKH_PositionSetzen", {}); }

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

// The fields the user types: with symmetric loads the support loads are
// computed and the right-hand fields follow the left ones.
std::map<std::string, std::string> Getippt(const TFertigteilHZ& p) {
  std::map<std::string, std::string> f = Felder(p);
  if (!p.GetLastenSymmetrisch()) return f;
  for (const char* feld : karvelo::kPKHLastFelder) f.erase(feld);
  for (const char* feld : karvelo::kPKHLageFelder) {
    if (Contains(feld, "Rechts")) f.erase(feld);
  }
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

// An "A" hanger moves only the upper supports that stand above its head,
// and only down: supports far below it keep their places, sideways too (a
// support 70 cm from the edge of a 150 cm panel, 10 cm inside its hanger,
// went to 65 cm and broke its clearance from the hanger), and a step that
// moves nothing says nothing. Supports above the head go below it, keep
// their distances from the side edges, and the message leads with the head.
TEST_F(GetipptBleibtTest, AnAHangerMovesOnlySupportsAboveItsHead) {
  struct Fall {
    const char* was;
    bool unsymmetrisch;
    const char* oben;  // TE_A_DSO_Hoehe, cm from the top edge
    bool ueberKopf;    // the supports stand above the head
  };
  const Fall faelle[] = {
      {"symmetric, supports far below the head", false, "45", false},
      {"unsymmetric, supports far below the head", true, "45", false},
      {"symmetric, supports above the head", false, "5", true},
      {"unsymmetric, supports above the head", true, "5", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Seite s;
    s.Tippen("TE_FTGeo_Breite", "150");
    s.Tippen("TE_FTGeo_Hoehe", "100");
    if (f.unsymmetrisch) s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
    s.Tippen("TE_A_HZA_Links", "60");
    if (f.unsymmetrisch) s.Tippen("TE_A_HZA_Rechts", "60");
    s.Tippen("TE_A_DSO_Links", "70");
    if (f.unsymmetrisch) s.Tippen("TE_A_DSO_Rechts", "6");
    s.Tippen("TE_A_DSO_Hoehe", f.oben);
    const std::map<std::string, std::string> vorher = Getippt(s.P());
    const std::vector<TBaumangel> maengel = s.P().Baumaengel();
    const karvelo::TFolgen r = s.Haenger("PK-H1A-22,0");
    const std::map<std::string, std::string> nachher = Getippt(s.P());
    EXPECT_EQ(s.P().DZo2().GetPosX(), -s.P().GetBreite() / 2 + (f.unsymmetrisch ? 60 : 700));
    EXPECT_EQ(nachher.at("TE_A_DSO_Links"), "70,0") << r.Meldung;
    if (!f.ueberKopf) {
      EXPECT_EQ(nachher, vorher);
      EXPECT_EQ(s.P().Baumaengel(), maengel);
      EXPECT_EQ(r.Meldung, "");
      continue;
    }
    // Down to the highest place below the head, named under the head's lead.
    const THaengezuganker& h = s.P().PKH1();
    EXPECT_FLOAT_EQ(s.P().DZo1().GetPosY(), h.GetPosY() + h.GetHoehe() - s.P().DZo1().GetMinPosY());
    EXPECT_TRUE(r.Meldung.starts_with(
        "Der Kopf des Hängezugankers reicht höher; dabei ändern sich diese Werte:\n"
        "„Abstützung oben Höhe“: "))
        << r.Meldung;
    GenanntOderGleich(vorher, nachher, r.Meldung);
  }
}

// "Pos. anpassen" puts the parts back to their standard places and names
// each position field it replaces, as the other paths do, also where the
// standard layout keeps every bound; loads typed for the supports stay. A
// panel whose parts stand at their standard places hears nothing.
TEST_F(GetipptBleibtTest, PositionsAnpassenNamesEachReplacedField) {
  for (const bool unsymmetrisch : {false, true}) {
    SCOPED_TRACE(unsymmetrisch ? "unsymmetric" : "symmetric");
    Seite s;
    if (unsymmetrisch) s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
    s.Tippen("TE_A_DSO_Links", "20");
    if (unsymmetrisch) {
      s.Tippen("TE_A_DSO_Rechts", "35");
      s.Tippen("TE_DZo1_Last_D_ogk", "5");
      s.Tippen("TE_DZo2_Last_D_ogk", "9");
    }
    const std::map<std::string, std::string> vorher = Getippt(s.P());
    const karvelo::TFolgen r = s.PositionenAnpassen();
    const std::map<std::string, std::string> nachher = Getippt(s.P());
    EXPECT_EQ(nachher.at("TE_A_DSO_Links"), "65,0");
    EXPECT_TRUE(
        r.Meldung.starts_with("Dabei ändern sich diese Werte:\n„Abstützung oben links“: "
                              "65,0 cm statt 20,0 cm vom Rand"))
        << r.Meldung;
    if (unsymmetrisch) {
      EXPECT_TRUE(Contains(r.Meldung, "„Abstützung oben rechts“: 65,0 cm statt 35,0 cm vom Rand"))
          << r.Meldung;
      EXPECT_EQ(nachher.at("TE_DZo1_Last_D_ogk"), "5,00");
      EXPECT_EQ(nachher.at("TE_DZo2_Last_D_ogk"), "9,00");
    }
    GenanntOderGleich(vorher, nachher, r.Meldung);
    EXPECT_EQ(s.PositionenAnpassen().Meldung, "");
  }
}

// A step names every bound it made worse: one broken before it too, where
// the step took its value or its limit further from the limit, with its
// values before. New wind anchors need more room from the side edge and
// land on the hangers; a hanger of a higher level needs more room below it
// on a panel too low for either; an automatic level that changes the head.
TEST_F(GetipptBleibtTest, AStepNamesEveryBoundItMadeWorse) {
  struct Fall {
    const char* was;
    std::function<void(Seite&)> vorbereiten;
    std::function<karvelo::TFolgen(Seite&)> schritt;
    const char* gesagt;
  };
  const Fall faelle[] = {
      {"new lower wind anchors onto the hangers",
       [](Seite& s) {
         s.Tippen("TE_FTGeo_Breite", "150");
         s.Tippen("TE_FTGeo_Hoehe", "100");
         s.Tippen("TE_A_HZA_Links", "60");
       },
       [](Seite& s) { return s.Typen("DS", "H1", "WA"); },
       "Abstand der Abstützungen unten zum Hängezuganker: 0 mm < 100 mm (vorher 50 mm < 100 "
       "mm) (dieser Schritt hat die Teile dorthin versetzt: bitte ihre Lage prüfen)"},
      {"a hanger of level 70,0 on an 80 cm panel",
       [](Seite& s) { s.Tippen("TE_FTGeo_Hoehe", "80"); },
       [](Seite& s) { return s.Haenger("PK-H1-70,0"); },
       "Abstand der Hängezuganker vom unteren Rand: 415 mm < 855 mm (vorher 415 mm < 575 mm) "
       "(die Teile bleiben, wo sie stehen: bitte ihre Lage prüfen)"},
      {"the automatic level on a panel 150 cm wide",
       [](Seite& s) {
         s.Tippen("TE_FTGeo_Breite", "150");
         s.Tippen("TE_FTGeo_Hoehe", "300");
         s.Haenger("PK-H1-6,0");
       },
       [](Seite& s) { return s.Automatisch(); },
       "Seitlicher Randabstand der Hängezuganker: 50 mm < 125 mm (vorher 50 mm < 110 mm)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Seite s;
    f.vorbereiten(s);
    const std::vector<TBaumangel> vorher = s.P().Baumaengel();
    const karvelo::TFolgen r = f.schritt(s);
    EXPECT_TRUE(Contains(r.Meldung, std::string("Nicht eingehalten:"))) << r.Meldung;
    EXPECT_TRUE(Contains(r.Meldung, f.gesagt)) << r.Meldung;
    // Every bound broken now that was not, or is further from its limit
    // than it was, is named.
    for (const TBaumangel& m : s.P().Baumaengel()) {
      const auto v = std::find_if(vorher.begin(), vorher.end(), [&m](const TBaumangel& b) {
        return b.Lage == m.Lage && b.Text == m.Text && b.Wo == m.Wo;
      });
      if (v != vorher.end() && !(m.Grenze - m.Wert > v->Grenze - v->Wert)) continue;
      EXPECT_TRUE(Contains(r.Meldung, m.Beschreibung().Text(karvelo::kDeutsch))) << r.Meldung;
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

// "autom. Auswahl" gives each hanger the level its own load needs, also
// where the wall distance is too small for that level: the wall distance is
// raised to what the level needs, as after the hanger chooser, and the
// message names it with its new value among the values that changed, in
// the window's language; where the wall distance suffices, it stays and
// nothing is said. Unsymmetric loads, hangers 20 and 140 cm from their
// edges: the hanger nearer the middle needs "38,0", which needs 7 cm; on
// either side.
TEST_F(GetipptBleibtTest, TheAutomaticLevelGivesEachHangerWhatItsLoadNeeds) {
  struct Fall {
    const char *links, *rechts, *abstand;
    const char *erste, *zweite;  // the levels of PKH1, PKH2
    bool angehoben;
    int32_t sprache = karvelo::kDeutsch;
  };
  const std::string deutsch =
      "Dabei ändern sich diese Werte:\n„Wandabstand“: 7,0 cm statt 6,0 cm (Mindestabstand des "
      "Hängezugankers)";
  const std::string englisch =
      "These values change with it:\n\"Wall distance\": 7,0 cm instead of 6,0 cm (the panel "
      "hanger's minimum distance)";
  const Fall faelle[] = {
      {"20", "140", "6", "13,5", "38,0", true},
      {"140", "20", "6", "38,0", "13,5", true},
      {"20", "140", "7", "13,5", "38,0", false},
      {"20", "140", "6", "13,5", "38,0", true, karvelo::kEnglisch},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.links) + " / " + f.rechts + " cm at " + f.abstand + " cm");
    const karvelo::SprachBereich sprache(f.sprache);
    Seite s;
    s.Haken("Ch_PKH_LastenUnsymmetrisch", true);
    s.Tippen("TE_FTGeo_Abstand", f.abstand);
    s.Tippen("TE_A_HZA_Links", f.links);
    s.Tippen("TE_A_HZA_Rechts", f.rechts);
    const karvelo::TFolgen r = s.Automatisch();
    EXPECT_EQ(s.P().PKH1().GesetzteLast, f.erste);
    EXPECT_EQ(s.P().PKH2().GesetzteLast, f.zweite);
    EXPECT_FLOAT_EQ(s.P().GetAbstand(), 70);
    EXPECT_EQ(r.Meldung, !f.angehoben ? "" : f.sprache == karvelo::kDeutsch ? deutsch : englisch);
    // Each hanger carries its load at its level: the hangers pass.
    const TPKHErgebnis e = PKH_Ergebnis(s.P());
    EXPECT_FALSE(e.Verdikt[kPKHHaengerOrt].Faellt);
    for (const THaengezuganker* h : {&s.P().PKH1(), &s.P().PKH2()}) {
      EXPECT_LE(h->Nachweis_Montageteil(), 1) << h->GetAnkerName();
    }
  }
}

}  // namespace

}  // namespace getippt_bleibt_test
