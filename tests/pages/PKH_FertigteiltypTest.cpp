// The fastening-type dialog on the hanger page puts new companion parts
// where every bound of the layout holds, the pairs' vertical distance
// included, and an "A" hanger's upper supports below its head.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "dialoglogik/FT_TypLogik.h"
#include "model/panel/Baumangel.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pkh_fertigteiltyp_test {

namespace {

using karvelo::Familie;
using Ort = TBaumangel::Ort;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

// The fastening types chosen in the dialog: upper, hanger, lower key.
void Waehlen(karvelo::TProjektEditor& ed, const std::string& oben, const std::string& haenger,
             const std::string& unten) {
  karvelo::DialogAufrufe dialoge;
  dialoge.FT_TypWaehlen = [&](karvelo::FT_TypAuswahl& a) {
    a.DZo = oben;
    a.PKH = haenger;
    a.DZu = unten;
    return true;
  };
  for (const auto& z : karvelo::PKH_Bedienungen()) {
    if (z.Control == "Btn_PKH_Fertigteil")
      ed.Bedienen(Familie::HZ, z, karvelo::TBedienEreignis{}, dialoge);
  }
}

// The bounds the supports break, as the page names them.
std::vector<std::string> Stuetzenmaengel(const TFertigteilHZ& p) {
  std::vector<std::string> v;
  for (const TBaumangel& m : p.Baumaengel()) {
    if (m.Lage == Ort::Oben || m.Lage == Ort::Unten) v.push_back(m.Beschreibung().Text(0));
  }
  return v;
}

class PKH_FertigteiltypTest : public karvelo::test::GlobalsTest {};

TEST_F(PKH_FertigteiltypTest, NewPartsGoWhereEveryBoundOfTheLayoutHolds) {
  struct Fall {
    const char* was;
    std::vector<std::vector<std::string>> schritte;  // upper, hanger, lower key per choice
    const char* obenHoehe;  // the upper supports' distance typed before the last choice ("" none)
  };
  const Fall faelle[] = {
      {"wind anchors for both rows after tooth anchors low on the panel and dowels",
       {{"DS", "H1", "VD"}, {"ZH", "H1", "VD"}, {"WA", "H1", "WA"}},
       "290"},
      {"an A hanger", {{"DS", "H1A", "DS"}}, ""},
      {"an A hanger with wind anchors", {{"WA", "H1A", "WA"}}, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    ASSERT_EQ(Stuetzenmaengel(ed.Projekt().FT.Aktuell()), std::vector<std::string>{});
    for (std::size_t i = 0; i < f.schritte.size(); ++i) {
      if (i + 1 == f.schritte.size() && *f.obenHoehe != '\0')
        ed.Eingabe(Zeile("TE_A_DSO_Hoehe"), f.obenHoehe);
      const auto& s = f.schritte[i];
      Waehlen(ed, s[0], s[1], s[2]);
    }
    const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    EXPECT_EQ(p.DZo1().GetAnkerTyp(true).substr(3, 2), f.schritte.back()[0].substr(0, 2));
    EXPECT_GE(p.DZo1().GetPosY() - p.DZu1().GetPosY(),
              p.DZo1().GetMinPosY() + p.DZu1().GetMinPosY());
    EXPECT_EQ(Stuetzenmaengel(p), std::vector<std::string>{});
  }
}

// Choosing an "A" hanger in the hanger chooser: its head reaches higher,
// and upper supports above it are put below it, with a message that says
// where they went; the pairs keep their vertical distance.
TEST_F(PKH_FertigteiltypTest, AnAHangerChosenPutsTheUpperSupportsBelowItsHead) {
  struct Fall {
    const char* was;
    const char* anker;  // the hanger chosen
    const char* hoehe;  // the hanger's height typed by hand (cm, "" none)
    bool verschoben;    // the upper supports had to move
  };
  const Fall faelle[] = {
      {"an A hanger whose head the supports clear", "PK-H1A-22,0", "", false},
      {"an A hanger of a height typed by hand", "PK-H1A-22,0", "25", true},
      {"a hanger without a head", "PK-H1-22,0", "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    karvelo::DialogAufrufe dialoge;
    dialoge.WarnungZeigen = [](const auto&) { return true; };
    dialoge.AnkerWaehlen = [&f](karvelo::AnkerAuswahl& a) {
      a.Anker = f.anker;
      return true;
    };
    const auto bedienen = [&](const std::string& control, bool haken) {
      karvelo::TBedienEreignis e;
      e.Haken = haken;
      karvelo::TFolgen r;
      for (const auto& z : karvelo::PKH_Bedienungen()) {
        if (z.Control == control) r = ed.Bedienen(Familie::HZ, z, e, dialoge);
      }
      return r;
    };
    if (*f.hoehe != '\0') {
      bedienen("Ch_PKH_Hoehe", true);
      ed.Eingabe(Zeile("TE_PKH_Hoehe"), f.hoehe);
    }
    const float vorher = ed.Projekt().FT.Aktuell().DZo1().GetPosY();
    const karvelo::TFolgen r = bedienen("Btn_PKH_Anker", false);
    const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    EXPECT_EQ(p.PKH1().GetAnkerTyp(true),
              std::string(f.anker).substr(0, f.anker[5] == 'A' ? 6 : 5));
    EXPECT_EQ(Stuetzenmaengel(p), std::vector<std::string>{});
    EXPECT_EQ(p.DZo1().GetPosY() != vorher, f.verschoben);
    EXPECT_EQ(karvelo::Contains(r.Meldung, "Der Kopf des Hängezugankers reicht höher"),
              f.verschoben)
        << r.Meldung;
  }
}

// The pairs' vertical distance is one bound of both pairs: a step's message
// names it once, as the page's note does. A panel 50 cm high, the hangers'
// height 25 cm by hand, then PK-H1A-22,0: the supports have no room for
// their distance below its head; "Pos. anpassen" cannot keep it either.
TEST_F(PKH_FertigteiltypTest, TheSupportsDistanceIsNamedOnce) {
  karvelo::TProjektEditor ed;
  ed.PKH_PlatteZeigen();
  ed.AnkerNeu(Familie::HZ);
  karvelo::DialogAufrufe dialoge;
  dialoge.WarnungZeigen = [](const auto&) { return true; };
  dialoge.AnkerWaehlen = [](karvelo::AnkerAuswahl& a) {
    a.Anker = "PK-H1A-22,0";
    return true;
  };
  const auto bedienen = [&](const std::string& control, bool haken = false) {
    karvelo::TBedienEreignis e;
    e.Haken = haken;
    karvelo::TFolgen r;
    for (const auto& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) r = ed.Bedienen(Familie::HZ, z, e, dialoge);
    }
    return r.Meldung;
  };
  ed.Eingabe(Zeile("TE_FTGeo_Hoehe"), "50");
  bedienen("Ch_PKH_Hoehe", true);
  ed.Eingabe(Zeile("TE_PKH_Hoehe"), "25");
  const std::string oben = "Abstand der Abstützungen oben über den Abstützungen unten";
  const std::string unten = "Abstand der Abstützungen unten unter den Abstützungen oben";
  for (const char* control : {"Btn_PKH_Anker", "Btn_PKH_PositionSetzen"}) {
    SCOPED_TRACE(control);
    const std::string meldung = bedienen(control);
    EXPECT_TRUE(karvelo::Contains(meldung, oben + ": 165 mm < 200 mm")) << meldung;
    EXPECT_FALSE(karvelo::Contains(meldung, unten)) << meldung;
  }
}

}  // namespace

}  // namespace pkh_fertigteiltyp_test
