#include <gtest/gtest.h>

#include <limits>

#include "model/panel/Fertigteil.h"
#include "model/panel/Wind.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace fertigteil_wind_test {

namespace {

class Platte : public TFertigteil {};

// The tables are the simplified values of the German national annex to
// EN 1991-1-4: q_p from table NA.B.3 (buildings up to 25 m; zone 4 North Sea
// islands only up to 10 m, 1.40 kN/m²), c_pe,1 from table NA.1 for vertical
// walls of rectangular buildings (areas A to E, h/d >= 5, 1 and <= 0.25).
TEST(FertigteilWindTabellen, HoldTheNationalAnnexValues) {
  const float qp[8][3] = {{0.50f, 0.65f, 0.75f}, {0.65f, 0.80f, 0.90f}, {0.85f, 1.00f, 1.10f},
                          {0.80f, 0.95f, 1.10f}, {1.05f, 1.20f, 1.30f}, {0.95f, 1.15f, 1.30f},
                          {1.25f, 1.40f, 1.55f}, {1.40f, 0.0f, 0.0f}};
  for (int r = 0; r < 8; ++r) {
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << "row " << r << " class " << k);
      EXPECT_EQ(q_p_Tabelle[r][k], qp[r][k]);
    }
  }
  const float cpe[3][5] = {{-1.7f, -1.1f, -0.7f, 1.0f, -0.7f},
                           {-1.4f, -1.1f, -0.5f, 1.0f, -0.5f},
                           {-1.4f, -1.1f, -0.5f, 1.0f, -0.5f}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(c_pe1_Tabelle[r][c], cpe[r][c]);
  }
}

TEST(FertigteilWind, DefaultPanel) {
  Platte p;
  EXPECT_FALSE(p.q_p_VonHand());
  EXPECT_NUM_NEAR(p.Get_q_p(), 0.50, 1e-6);
  EXPECT_NUM_NEAR(p.Get_c_pe1_Druck(), 1.0, 1e-6);
  EXPECT_NUM_NEAR(p.Get_c_pe1_Sog(), -1.4, 1e-6);
  EXPECT_NUM_NEAR(p.GetWindDruck(), 6.0, 1e-5);
  EXPECT_NUM_NEAR(p.GetWindSog(), -8.4, 1e-5);
}

TEST(FertigteilWind, HeightClassesAndRows) {
  const struct {
    int32_t zone, gelaende;
    float hoehe;
    float qp;  // < 0: the hand-entered value 7.5 is expected
  } cases[] = {
      {1, 0, 10000, 0.50f}, {1, 0, 10001, 0.65f}, {1, 0, 18000, 0.65f}, {1, 0, 25000, 0.75f},
      {1, 0, 25001, -1},    {2, 0, 8000, 0.65f},  {2, 1, 15000, 1.00f}, {3, 0, 8000, 0.80f},
      {3, 1, 20000, 1.30f}, {4, 0, 20000, 1.30f}, {4, 1, 8000, 1.25f},  {4, 2, 10000, 1.40f},
      {4, 1, 25000, 1.55f}, {5, 0, 8000, -1},     {5, 2, 30000, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "zone " << c.zone << " terrain " << c.gelaende << " height " << c.hoehe);
    Platte p;
    p.SetWindLastZone(c.zone);
    p.SetGelaendeart(c.gelaende);
    p.SetGebaeudehoehe(c.hoehe);
    p.Set_q_p(7.5f);
    EXPECT_EQ(p.q_p_VonHand(), c.qp < 0);
    EXPECT_NUM_NEAR(p.Get_q_p(), c.qp < 0 ? 7.5 : c.qp, 1e-6);
  }
}

// The table has no q_p for North Sea islands above 10 m (its cells hold 0);
// taking 0 would make every wind check pass, so the hand entry takes over.
TEST(FertigteilWind, NorthSeaIslandsAbove10mUseHandEntry) {
  for (const float hoehe : {15000.0f, 20000.0f}) {
    SCOPED_TRACE(hoehe);
    Platte p;
    p.SetWindLastZone(4);
    p.SetGelaendeart(2);
    p.SetGebaeudehoehe(hoehe);
    EXPECT_TRUE(p.q_p_VonHand());
    p.Set_q_p(1.6f);
    EXPECT_NUM_NEAR(p.Get_q_p(), 1.6, 1e-6);
    EXPECT_NUM_NEAR(p.GetWindDruck(), 1.6 * 12 * 1.0, 1e-4);
    EXPECT_NUM_NEAR(p.GetWindSog(), 1.6 * 12 * -1.4, 1e-4);
  }
}

// Pairs the table does not offer (zone 1 coast would read zone 2 inland) and
// zones outside 1 to 5 from a damaged file never index the table.
TEST(FertigteilWind, UnofferedZoneOrTerrainUsesHandEntry) {
  const struct {
    int32_t zone, gelaende;
  } cases[] = {{1, 1},  {1, 2}, {2, 2}, {3, 2},  {4, 3},
               {2, -1}, {0, 0}, {6, 0}, {-3, 1}, {1000000, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone << " terrain " << c.gelaende);
    Platte p;
    p.SetWindLastZone(c.zone);
    p.SetGelaendeart(c.gelaende);
    p.Set_q_p(0.9f);
    EXPECT_TRUE(p.q_p_VonHand());
    EXPECT_NUM_NEAR(p.Get_q_p(), 0.9, 1e-6);
    // Only zone 5 takes the coefficients by hand.
    EXPECT_NUM_NEAR(p.Get_c_pe1_Sog(), -1.4, 1e-6);
  }
}

TEST(FertigteilWind, CoefficientsByRatioAndArea) {
  const struct {
    float verhaeltnis;
    const char* seite;
    float sog;
  } cases[] = {
      {0.25f, "E", -0.5f}, {5, "E", -0.7f}, {5, "A", -1.7f}, {1, "B", -1.1f}, {1, "C", -0.5f},
      {5, "C", -0.7f},     {1, "X", -1.4f}, {1, "", -1.4f},  {2, "A", -1.4f}, {2, "E", -0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.verhaeltnis << " " << c.seite);
    Platte p;
    p.SetWandverhaeltnis(c.verhaeltnis);
    p.SetWandseiteSog(c.seite);
    p.SetWandseiteDruck("A");  // the pressure side is always column D
    EXPECT_NUM_NEAR(p.Get_c_pe1_Sog(), c.sog, 1e-6);
    EXPECT_NUM_NEAR(p.Get_c_pe1_Druck(), 1.0, 1e-6);
  }
}

TEST(FertigteilWind, Zone5TakesEverythingByHand) {
  Platte p;
  p.SetWindLastZone(5);
  p.SetGebaeudehoehe(8000);
  p.SetWandverhaeltnis(5);
  p.SetWandseiteSog("B");
  p.Set_q_p(0.7f);
  p.Set_c_pe1_Druck(0.8f);
  p.Set_c_pe1_Sog(-2.0f);
  EXPECT_NUM_NEAR(p.Get_q_p(), 0.7, 1e-6);
  EXPECT_NUM_NEAR(p.Get_c_pe1_Druck(), 0.8, 1e-6);
  EXPECT_NUM_NEAR(p.Get_c_pe1_Sog(), -2.0, 1e-6);
  EXPECT_NUM_NEAR(p.GetWindDruck(), 0.7 * 12 * 0.8, 1e-5);
  EXPECT_NUM_NEAR(p.GetWindSog(), 0.7 * 12 * -2.0, 1e-5);
}

TEST(FertigteilWind, NotANumberHeightUsesHandEntry) {
  Platte p;
  p.SetGebaeudehoehe(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(p.q_p_VonHand());
}

}  // namespace

}  // namespace fertigteil_wind_test
