// A compression screw chosen anew through the page's chooser holds the
// values of its new type only: a coupling's data of a series 3 screw do not
// stay with a screw of series 1 or 2, which has a sleeve instead, and the
// saved file opens with every member as the page held it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialoglogik/BauteileLogik.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/Mitglieder.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;

class PKH_DruckschraubenSerieTest : public karvelo::test::GlobalsTest {};

// The lower pair's chooser, answered with variant `index` (0 to 23).
void Waehlen(karvelo::TProjektEditor& ed, int32_t index) {
  karvelo::DialogAufrufe dialoge;
  dialoge.DruckschraubeWaehlen = [index](karvelo::DruckschraubenAuswahl& a) {
    a.Index_DS = index;
    return true;
  };
  for (const auto& z : karvelo::PKH_Bedienungen()) {
    if (z.Control == "Btn_DZu") {
      ed.Bedienen(Familie::HZ, z, karvelo::TBedienEreignis{}, dialoge);
      return;
    }
  }
  ADD_FAILURE() << "no row Btn_DZu";
}

TEST_F(PKH_DruckschraubenSerieTest, AScrewOfSeries1Or2ChosenAfterSeries3KeepsNoCouplingDepth) {
  struct Fall {
    const char* was;
    int32_t index;  // type t - 1
  };
  const Fall faelle[] = {{"series 1", 0}, {"series 2", 7}, {"series 1, short sleeve K*", 16}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TProjektEditor ed;
    TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    ASSERT_NE(dynamic_cast<const TDruckschraube*>(&p.DZu1()), nullptr);
    Waehlen(ed, 21);  // PK-DS3 M16: a coupling screwed in 30 mm
    ASSERT_EQ(p.DZu1().DetailIndex, 21);
    EXPECT_EQ(static_cast<const TDruckschraube&>(p.DZu1()).GetSKV_Schraubtiefe(), 30);
    Waehlen(ed, f.index);
    ASSERT_EQ(p.DZu1().DetailIndex, f.index);
    for (const TBauteil* t : {&p.DZu1(), &p.DZu2()}) {
      const auto& d = static_cast<const TDruckschraube&>(*t);
      EXPECT_EQ(d.GetSKV_Schraubtiefe(), 0);
      EXPECT_EQ(d.GetDS3_Einschraubtiefe(), 0);
      EXPECT_EQ(d.GetSKV_Laenge(), 0);
    }
    // Saved and opened, the panel holds what the page held.
    karvelo::TProjektEditor wieder;
    const karvelo::DateiErgebnis e = wieder.Projekt().AusText(ed.Projekt().DateiText(), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(
        karvelo::test::MitgliederUnterschied(
            karvelo::test::Mitglieder(p), karvelo::test::Mitglieder(wieder.Projekt().FT.Aktuell())),
        "");
  }
}

}  // namespace
