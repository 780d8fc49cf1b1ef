#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/channel/Ankerschiene.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Hebelarm;
using karvelo::test::GlobalsTest;

class ChannelLastenTest : public GlobalsTest {};

const std::vector<float> kKeine{0, 0, 0, 0};

// The default element: one screw at 75 mm with 3 kN on a 150 mm "VKA-CE
// 28/15" with studs at 25 and 125.
TEST_F(ChannelLastenTest, DefaultChannelInfluenceLineAndSweep) {
  TAnkerschiene a;
  const float li = a.Einflussbreite_Last();
  EXPECT_NUM_NEAR(li, 13 * std::pow(3874.0, 0.05) * 10, 1e-3);
  EXPECT_NUM_NEAR(li, 196.5, 0.05);

  const std::vector<float> raster{75, 0, 0, 0};
  const std::vector<float> zug{3, 0, 0, 0};
  EXPECT_NUM_NEAR(a.Bolzen_Gesamtlast(raster, 25, zug), 1.5, 1e-6);
  EXPECT_NUM_NEAR(a.Bolzen_Gesamtlast(raster, 125, zug), 1.5, 1e-6);

  a.Bolzen_MaxLast(zug, kKeine, raster);
  EXPECT_NUM_NEAR(a.GetSchrittweite(), 1, 0);
  EXPECT_NUM_NEAR(a.GetBereich(), 150, 0);
  ASSERT_EQ(a.BolzenLastMatrix.size(), 2u);
  EXPECT_EQ(a.BolzenLastMatrix[0].size(), 101u);  // screw from 25 to 125
  // 3.0 / (1 + (1 - 100 / l_i)) with the screw over a stud.
  const double max = 3.0 / (1 + (1 - 100 / li));
  EXPECT_NUM_NEAR(max, 2.012, 5e-4);
  EXPECT_NUM_NEAR(a.BolzenMaxZuglast[0], max, 1e-5);
  EXPECT_NUM_NEAR(a.BolzenMaxZuglast[1], max, 1e-5);
  EXPECT_EQ(a.BolzenMaxZuglastID[0], 0);
  EXPECT_EQ(a.BolzenMaxZuglastID[1], 100);
  EXPECT_NUM_NEAR(a.BolzenLastMatrix[0][50][0], 1.5, 1e-6);
  EXPECT_NUM_NEAR(a.BolzenMaxQuerlast[0], 0, 0);  // no shear: maxima and indices stay 0
  EXPECT_EQ(a.BolzenMaxQuerlastID[1], 0);
  for (const auto& zeile : a.BolzenLastMatrix) {
    for (const auto& z : zeile) EXPECT_EQ(z[1], 0.0f);
  }
  EXPECT_NUM_NEAR(a.MaxBolzenZuglast(), max, 1e-5);
  EXPECT_NUM_NEAR(a.Stahlversagen_Bolzen_Zug(), max / (15.3 / 1.85), 1e-5);
  EXPECT_NUM_NEAR(a.Verbindung_Schiene_Bolzen_Zug(), max / (18 / 1.8), 1e-5);
}

TEST_F(ChannelLastenTest, FixedGroupHasOnePlacement) {
  TAnkerschiene a;
  a.SetJustierung(false);
  const std::vector<float> raster{75, 0, 0, 0};
  const std::vector<float> zug{3, 0, 0, 0};
  const std::vector<float> quer{1, 0, 0, 0};
  a.Bolzen_MaxLast(zug, quer, raster);
  EXPECT_NUM_NEAR(a.GetBereich(), 0, 0);
  ASSERT_EQ(a.BolzenLastMatrix[0].size(), 1u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NUM_NEAR(a.BolzenMaxZuglast[i], 1.5, 1e-6);
    EXPECT_NUM_NEAR(a.BolzenMaxQuerlast[i], 0.5, 1e-6);
  }
}

TEST_F(ChannelLastenTest, SweepMatchesStudByStudSums) {
  // The sweep visits only studs within l_i; it must give the sums of the
  // plain definition for every stud and placement.
  TAnkerschiene a;
  a.MaszeSetzen("VKA-CE 38/17", 1200);
  int32_t n = 14;
  a.BolzenRaster_Erstellen(n);
  const std::vector<float> raster{110.5f, 60, 0, 230};
  const std::vector<float> zug{2.5f, 1, 0, 4};
  const std::vector<float> quer{0.5f, 3, 0, 1.25f};
  a.Bolzen_MaxLast(zug, quer, raster);
  const auto& m = a.BolzenLastMatrix;
  ASSERT_EQ(m.size(), static_cast<std::size_t>(n));
  // Room to the left 110.5 - 25 (85.5 rounds to 86), to the right
  // 1200 - 400.5 - 25.
  const std::size_t platz = 86 + 774 + 1;
  ASSERT_EQ(m[0].size(), platz);
  for (std::size_t j = 0; j < platz; j += 37) {
    std::vector<float> r = raster;
    r[0] = 110.5f - 86 + static_cast<float>(j);
    for (int32_t i = 0; i < n; ++i) {
      SCOPED_TRACE(testing::Message() << "placement " << j << " stud " << i);
      EXPECT_NUM_NEAR(m[i][j][0], a.Bolzen_Gesamtlast(r, a.BolzenPosition(i), zug), 1e-5);
      EXPECT_NUM_NEAR(m[i][j][1], a.Bolzen_Gesamtlast(r, a.BolzenPosition(i), quer), 1e-5);
    }
  }
  // The loads are distributed completely.
  for (std::size_t j = 0; j < platz; j += 101) {
    float summe = 0;
    for (int32_t i = 0; i < n; ++i) summe += m[i][j][0];
    EXPECT_NUM_NEAR(summe, 7.5, 1e-4);
  }
}

TEST_F(ChannelLastenTest, ScrewCloserThanEndDistanceLeavesNoRoom) {
  // A first screw at 10 mm (end distance 25) or a last screw 5 mm from the
  // end: the room on that side is 0, never a negative placement count.
  TAnkerschiene a;
  a.MaszeSetzen("VKA-CE 28/15", 500);
  const std::vector<float> zug{1, 1, 0, 0};
  a.Bolzen_MaxLast(zug, kKeine, {10, 50, 0, 0});
  EXPECT_EQ(a.BolzenLastMatrix[0].size(), 500u - 60 - 25 + 1);
  a.Bolzen_MaxLast(zug, kKeine, {300, 195, 0, 0});
  EXPECT_EQ(a.BolzenLastMatrix[0].size(), 300u - 25 + 1);
  a.Bolzen_MaxLast(zug, kKeine, {10, 485, 0, 0});
  EXPECT_EQ(a.BolzenLastMatrix[0].size(), 1u);
  a.SetJustierung(false);
  a.Bolzen_MaxLast(zug, kKeine, {10, 50, 0, 0});
  EXPECT_EQ(a.BolzenLastMatrix[0].size(), 1u);
  // Damaged values read from a file: bounded.
  a.SetJustierung(true);
  a.Bolzen_MaxLast(zug, kKeine, {std::numeric_limits<float>::quiet_NaN(), 50, 0, 0});
  EXPECT_LE(a.BolzenLastMatrix[0].size(), 501u);
  a.Bolzen_MaxLast(zug, kKeine, {1e30f, -1e30f, 0, 0});
  EXPECT_LE(a.BolzenLastMatrix[0].size(), 2u * 6050 + 1);
  a.SetSchrittweite(0.001f);
  a.SetBereich(1e9f);
  a.Bolzen_LastMatrix(zug, kKeine, {100, 50, 0, 0});
  EXPECT_LE(a.BolzenLastMatrix[0].size(), 2u * 6050 + 1);
}

TEST_F(ChannelLastenTest, StudShearChecksVanishWithLeverArm) {
  const struct {
    const char* profil;
    float vrk;
  } cases[] = {{"VKA-CE 28/15", 18}, {"VKA-CE 38/17", 30}, {"VKA-CE 40/25", 31},
               {"VKA-CE 50/31", 59}, {"VKA-CE 52/34", 74}, {"HTA-CE 49/30", 74}};
  TAnkerschiene a;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profil);
    a.MaszeSetzen(c.profil, 500);
    EXPECT_NUM_NEAR(a.Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand(), c.vrk, 0);
    EXPECT_NUM_NEAR(a.Querlast_Stahlversagen_Anker(5, Hebelarm{0}), 5 / (c.vrk / 1.54), 1e-5);
    EXPECT_NUM_NEAR(a.Querlast_Stahlversagen_Anker_Schiene(5, Hebelarm{0}), 5 / (c.vrk / 1.8),
                    1e-5);
    EXPECT_EQ(a.Querlast_Stahlversagen_Anker(5, Hebelarm{20}), 0);
    EXPECT_EQ(a.Querlast_Stahlversagen_Anker_Schiene(5, Hebelarm{20}), 0);
  }
}

TEST_F(ChannelLastenTest, LipFlexure) {
  TAnkerschiene a;  // N_Rk,s,l = V_Rk,s,l = 18, s_l,N = 56
  EXPECT_NUM_NEAR(a.Charakteristischer_Widerstand_Aufbiegen_Faktor(40), (40.0 / 56 + 1) / 2, 1e-6);
  EXPECT_NUM_NEAR(a.Charakteristischer_Widerstand_Aufbiegen_Faktor(40), 0.857, 5e-4);
  EXPECT_EQ(a.Charakteristischer_Widerstand_Aufbiegen_Faktor(0), 1);
  EXPECT_EQ(a.Charakteristischer_Widerstand_Aufbiegen_Faktor(56.5f), 1);
  EXPECT_NUM_NEAR(a.Charakteristischer_Widerstand_Aufbiegen_Faktor(56), 1, 1e-6);
  EXPECT_NUM_NEAR(a.Charakteristischer_Widerstand_Aufbiegen(0, 40), 15.43, 5e-3);

  // Two screws 40 mm apart, loads 2 and 3 kN: each lip sees its neighbour.
  const std::vector<float> raster{60, 40, 0, 0};
  const double r = 18 * (40.0 / 56 + 1) / 2 / 1.8;
  int32_t id = 0;
  EXPECT_NUM_NEAR(a.Aufbiegen_Zug_Relevant(raster, {2, 3, 0, 0}, id), 3 / r, 1e-5);
  EXPECT_EQ(id, 1);
  id = 0;
  EXPECT_NUM_NEAR(a.Aufbiegen_Zug_Relevant(raster, {3, 3, 0, 0}, id), 3 / r, 1e-5);
  EXPECT_EQ(id, 0);  // first of equal values
  id = 7;
  EXPECT_EQ(a.Aufbiegen_Zug_Relevant({0, 0, 0, 0}, {3, 3, 0, 0}, id), 0);
  EXPECT_EQ(id, 7);

  id = 0;
  EXPECT_NUM_NEAR(a.Aufbiegen_Quer_Relevant(raster, {1, 2, 0, 0}, 0, id), 2 / r, 1e-5);
  EXPECT_EQ(id, 1);
  id = 0;
  EXPECT_EQ(a.Aufbiegen_Quer_Relevant(raster, {1, 2, 0, 0}, 15, id), 0);
  EXPECT_EQ(a.Aufbiegen_Quer(0, 0, 2, Hebelarm{15}), 0);
  EXPECT_NUM_NEAR(a.Aufbiegen_Quer(0, 0, 2, Hebelarm{0}), 2 / (18 / 1.8), 1e-6);
}

TEST_F(ChannelLastenTest, ChannelBendingCases) {
  const struct {
    const char* name;
    float laenge;
    bool justierung;
    std::vector<float> raster, zug;
    double moment;  // kN·mm
    int32_t id;
    double pos;
  } cases[] = {
      // A single adjustable screw at mid-field: P s / 4.
      {"single screw", 150, true, {75, 0, 0, 0}, {3, 0, 0, 0}, 3.0 * 100 / 4, 0, 50},
      // Loads 3 and 1 kN at d = 40 on span s: the largest moment lies under
      // the heavier load when it and the resultant (10 mm behind it) are
      // symmetric about mid-span: a = s/2 - 5, M = a (3 (s - a) + (s - a - 40)) / s.
      {"pair, short channel",
       150,
       true,
       {50, 40, 0, 0},
       {3, 1, 0, 0},
       45.0 * (3 * 55 + 15) / 100,
       0,
       45},
      {"pair, long channel",
       1000,
       true,
       {100, 40, 0, 0},
       {3, 1, 0, 0},
       90.0 * (3 * 100 + 60) / 190,
       0,
       90},
      // Fixed screw 30 mm behind the first stud: P a b / s.
      {"fixed screw", 150, false, {55, 0, 0, 0}, {3, 0, 0, 0}, 3.0 * 30 * 70 / 100, 0, 30},
      {"nothing loaded", 150, true, {75, 20, 0, 0}, {0, 0, 0, 0}, 0, 9, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAnkerschiene a;
    a.MaszeSetzen("VKA-CE 28/15", c.laenge);
    a.SetJustierung(c.justierung);
    a.Bolzen_MaxLast(c.zug, kKeine, c.raster);
    float pos = 9;
    int32_t id = 9;
    EXPECT_NUM_NEAR(a.Maxbelastung_Schienenfeld(c.zug, c.raster, pos, id), c.moment, 1e-3);
    EXPECT_EQ(id, c.id);
    EXPECT_NUM_NEAR(pos, c.pos, 1e-4);
    EXPECT_NUM_NEAR(a.Biegung_Ankerschiene(c.zug, c.raster), c.moment / (432 / 1.15), 1e-5);
    std::vector<float> posSlot, maxSlot;
    a.Maxbelastung_Schienenfeld_Schraube(c.zug, c.raster, posSlot, maxSlot);
    ASSERT_EQ(maxSlot.size(), 4u);
    float groesste = 0;
    for (float m : maxSlot) groesste = std::max(groesste, m);
    EXPECT_NUM_NEAR(groesste, c.moment, 1e-3);
  }
}

TEST_F(ChannelLastenTest, MomentInOneField) {
  TAnkerschiene a;  // s = 100
  float r = -1;
  const auto u = a.Schraube_Normiert({60, 30, 0, 10}, r);
  EXPECT_EQ(u, (std::vector<float>{0, 30, 30, 40}));
  EXPECT_NUM_NEAR(r, 140, 0);
  // First screw at 100 - 80 = 20 mm, second at 50 mm, fourth at 60 mm.
  const auto m = a.Biegung_Schiene_Moment({1, 2, 0, 1}, u, 80);
  // Reactions: A = 0.8 + 1.0 + 0.4 = 2.2, B = 0.2 + 1.0 + 0.6 = 1.8.
  EXPECT_NUM_NEAR(m[0], 2.2 * 20, 1e-4);
  EXPECT_NUM_NEAR(m[1], 2.2 * 50 - 1 * 30, 1e-4);
  EXPECT_NUM_NEAR(m[3], 1.8 * 40, 1e-4);
  // A screw outside the field carries nothing there.
  const auto aussen = a.Biegung_Schiene_Moment({1, 2, 0, 1}, u, 150);
  EXPECT_EQ(aussen[0], 0);
  a.SetJustierung(false);
  a.Schraube_Normiert({60, 30, 0, 10}, r);
  EXPECT_EQ(r, 0);
}

}  // namespace
