// Recalculation of each family's object: the readers of the project file end
// with it, so an object read from a block is computed whatever order its
// sections came in; the restraint panel drops wind from below that cannot act.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Section.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/support/TestSupport.h"

namespace {

class NeuberechnenTest : public karvelo::test::GlobalsTest {};

// The loads of a slot used to be computed when its section was read, with
// the load factors of the sections read so far: a block whose factors come
// after the loads was read with the default factors.
TEST_F(NeuberechnenTest, ChannelReaderUsesTheFactorsOfTheWholeBlock) {
  TSchieneFertigteil a;
  a.SetBeiwert_Staendige_Last(1.2f);
  a.SetBeiwert_Veraenderliche_Last(1.4f);
  a.SetDesignLasten(false);
  a.Staendige_ZugLasten[0] = 4;
  a.Veraenderliche_ZugLasten[0] = 2;
  a.Staendige_QuerLasten[0] = 1;
  a.Neuberechnen();
  ASSERT_NEAR(a.ZugLast[0], 1.2f * 4 + 1.4f * 2, 1e-5);

  // Move the factor section behind the last load section.
  std::vector<std::string> z = a.SpeicherText();
  const auto anfang = std::find(z.begin(), z.end(), "$_BeiwertLast");
  ASSERT_NE(anfang, z.end());
  const std::vector<std::string> beiwerte(anfang, anfang + 6);
  z.erase(anfang, anfang + 6);
  z.insert(z.end(), beiwerte.begin(), beiwerte.end());

  TSchieneFertigteil b;
  b.Laden(karvelo::Section(z));
  EXPECT_FALSE(b.GetDesignLasten());
  EXPECT_EQ(b.ZugLast, a.ZugLast);
  EXPECT_EQ(b.QuerLast, a.QuerLast);
  EXPECT_EQ(b.VKA.BolzenMaxZuglast, a.VKA.BolzenMaxZuglast);
  EXPECT_EQ(b.InteraktionBetonStand().Wert, a.InteraktionBetonStand().Wert);
}

TEST_F(NeuberechnenTest, ChannelStudLoadsFollowOnlyAfterRecalculation) {
  TSchieneFertigteil e;
  const float vorher = e.VKA.MaxBolzenZuglast();
  e.Staendige_ZugLasten[0] = 30;
  e.Lasten_Berechnen(0);
  EXPECT_EQ(e.VKA.MaxBolzenZuglast(), vorher);  // the sweep is a step of its own
  EXPECT_FALSE(e.Neuberechnen());
  EXPECT_NEAR(e.VKA.MaxBolzenZuglast(), vorher * 10, 1e-4);
}

TEST_F(NeuberechnenTest, HangerPanelReadFromABlockIsRecalculated) {
  TFertigteilHZ p;
  p.SetHoehe(4200);  // the loads still belong to the old height
  const std::vector<std::string> alt = p.SpeicherText();
  p.Neuberechnen();
  ASSERT_NE(alt, p.SpeicherText());
  TFertigteilHZ b;
  b.Laden(alt);
  // Equal to the recalculated panel (positions are stored with 3 decimals).
  EXPECT_EQ(b.SpeicherText(), p.SpeicherText());
  EXPECT_NUM_NEAR(b.PKH1().GetLast(), p.PKH1().GetLast(), 1e-4);
  EXPECT_NUM_NEAR(b.DZu1().GetDrucklast(), p.DZu1().GetDrucklast(), 1e-4);
}

TEST_F(NeuberechnenTest, RestraintPanelDropsWindFromBelowThatCannotAct) {
  TFertigteilEJ p;
  p.SetDecke(200);
  for (const float y : {-200.0f, -480.0f}) {
    SCOPED_TRACE(y);
    p.SetAnkerPosY(y);
    p.SetWindInnenUnten(true);
    p.Neuberechnen();
    const float ueberKante = p.GetHoehe() / 2 + y - p.PKE[0]->GetProfilBetonAbstand();
    EXPECT_EQ(p.WindUntenMoeglich(), ueberKante >= p.GetDecke());
    EXPECT_EQ(p.GetWindInnenUnten(), ueberKante >= p.GetDecke());
  }
  // The reader recalculates too.
  p.SetAnkerPosY(-480);
  const auto block = p.SpeicherText();
  TFertigteilEJ b;
  b.Laden(block);
  EXPECT_FALSE(b.GetWindInnenUnten());
}

}  // namespace
