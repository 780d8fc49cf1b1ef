// The thickness of a channel element with stirrups through the page's rows:
// the minimum the page prints is the one the verdict counts, and which
// edits move a set thickness with it. A reinforcement edit (the stirrups'
// diameter, their count, the bond) and a profile change raise a set
// thickness to the new minimum, as ticking "Zugbewehrung" does and as the
// profile question announces; a load or concrete change leaves it, and the
// thickness then fails by name; an unset thickness stays unset.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/SeitenBedienung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;
using karvelo::TBedienArt;
using karvelo::TFolgen;
using karvelo::TProjektEditor;
using karvelo::test::VKA_Bedienen;

class VKA_DickeTest : public karvelo::test::GlobalsTest {};

TEST_F(VKA_DickeTest, ReinforcementAndProfileEditsRaiseASetThicknessLoadsAndConcreteDoNot) {
  struct Fall {
    const char* name;
    // The element before: VKA-CE 40/25 or 52/34, C30/37 uncracked, 20 kN,
    // stirrups of 6 mm, good bond, 2 stirrups, the thickness at the minimum
    // of that state (or unset).
    const char* profil;
    bool gesetzt;
    std::function<void(TProjektEditor&)> eingabe;
    bool angehoben;  // the minimum rose and a set thickness follows it
  };
  const Fall faelle[] = {
      {"stirrups of 8 mm", "VKA-CE 52/34", true,
       [](TProjektEditor& ed) {
         VKA_Bedienen(ed, "CB_VKA_BuegelDurchmesser", TBedienArt::Auswahl, true,
                      {{"CB_VKA_BuegelDurchmesser", "8"}});
       },
       true},
      {"one stirrup instead of two", "VKA-CE 52/34", true,
       [](TProjektEditor& ed) {
         VKA_Bedienen(ed, "RB_VKA_BuegelAnzahl_1", TBedienArt::Radio, true);
       },
       true},
      {"bond no longer good", "VKA-CE 52/34", true,
       [](TProjektEditor& ed) {
         VKA_Bedienen(ed, "Ch_VKA_Bewehrung_Verbundbedingung", TBedienArt::Umschalten, false);
       },
       true},
      {"profile 40/25 to 52/34", "VKA-CE 40/25", true,
       [](TProjektEditor& ed) {
         VKA_Bedienen(ed, "CB_VKA_Schiene", TBedienArt::Auswahl, true,
                      {{"CB_VKA_Schiene", "VKA-CE 52/34"}, {"CB_VKA_Laenge", "300"}});
       },
       true},
      {"stirrups of 8 mm, thickness not set", "VKA-CE 52/34", false,
       [](TProjektEditor& ed) {
         VKA_Bedienen(ed, "CB_VKA_BuegelDurchmesser", TBedienArt::Auswahl, true,
                      {{"CB_VKA_BuegelDurchmesser", "8"}});
       },
       false},
      {"tension 30 kN", "VKA-CE 52/34", true,
       [](TProjektEditor& ed) {
         ed.Eingabe(karvelo::VKA_LastEingabe(karvelo::VKA_LastArt::Zug, 0), "30");
       },
       false},
      {"concrete C12/15", "VKA-CE 52/34", true,
       [](TProjektEditor& ed) {
         VKA_Bedienen(ed, "CB_VKA_Beton", TBedienArt::Auswahl, true,
                      {{"CB_VKA_Beton", "C12/15"},
                       {"CB_VKA_SchraubeMaterial", ed.Projekt().FM.Aktuell().VTR.GetMaterial()}});
       },
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TProjektEditor ed;
    ed.Waehlen(Familie::VKA, 0);
    TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
    e.SchieneSetzen(f.profil, 300);
    e.VTR.MaszeSetzen(THKSchraube::GewindeFuer(f.profil).front(),
                      THKSchraube::MaterialienFuer(f.profil).front(), f.profil,
                      e.Beton.DruckWert());
    e.Beton.SetBeton("C30/37");
    e.Beton.Setgerissen(false);
    e.Staendige_ZugLasten[0] = 20;
    e.SetZugbewehrung(true);
    e.SetguteVerbundbedingung(true);
    e.SetBewehrung_Anzahl(4);
    e.Neuberechnen();
    const float vorher = e.GetMinBetondicke();
    e.SetDicke(f.gesetzt ? vorher : -1);
    e.Neuberechnen();
    ASSERT_TRUE(VKA_Ergebnis(e).DickeOk);

    f.eingabe(ed);
    const float nachher = e.GetMinBetondicke();
    ASSERT_GT(nachher, vorher);
    const TVKAErgebnis r = VKA_Ergebnis(e);
    if (!f.gesetzt) {
      EXPECT_EQ(e.GetDicke(), -1);
      EXPECT_TRUE(r.DickeOk);
    } else if (f.angehoben) {
      EXPECT_EQ(e.GetDicke(), nachher);
      EXPECT_TRUE(r.DickeOk);
    } else {
      EXPECT_EQ(e.GetDicke(), vorher);
      EXPECT_FALSE(r.DickeOk);
      EXPECT_TRUE(r.Versagt());
    }
  }
}

}  // namespace
