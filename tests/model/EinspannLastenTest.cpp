// Load combinations of the restraint panel, the governing choice and the
// interaction of normal force and bending.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/panel/EinspannLasten.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_lasten_test {

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(EinspannLasten, HandrailReductionOnlyForExactlyHalf) {
  EXPECT_EQ(HolmMinderung(0.5f), 1.0f);
  EXPECT_EQ(HolmMinderung(std::nextafter(0.5f, 1.0f)), 0.5f);
  EXPECT_EQ(HolmMinderung(0), 0.5f);
  EXPECT_EQ(HolmMinderung(-0.5f), 0.5f);
  EXPECT_EQ(HolmMinderung(2.0f), 0.5f);
}

TEST(EinspannLasten, CombinationsForHandrailLoads) {
  const float G = 2.7f, WD = 1.5f, WS = -3.0f, G9 = 2.7f * 0.9f / 1.35f;
  const struct {
    float Holm;
    float k4, k5, k8, k9, k13;
  } faelle[] = {
      {0.0f, G, G, G9, G9, G + WS},
      {0.5f, G + 0.5f, G - 0.5f, G9 + 0.5f, G9 - 0.5f, G + WS - 0.35f},
      {2.0f, G + 2.0f, G - 1.0f, G9 + 2.0f, G9 - 1.0f, G + WS - 0.7f},
      {-2.0f, G + 2.0f, G - 1.0f, G9 + 2.0f, G9 - 1.0f, G + WS - 0.7f},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Holm);
    const TLastSerie r =
        LastUeberlagerung({.Gewicht = G, .WindDruck = WD, .WindSog = WS, .Holmlast = f.Holm}, true);
    EXPECT_NUM_NEAR(r[0], G, 1e-6);
    EXPECT_NUM_NEAR(r[1], G9, 1e-6);
    EXPECT_NUM_NEAR(r[2], G + WD, 1e-6);
    EXPECT_NUM_NEAR(r[3], G + WS, 1e-6);
    EXPECT_NUM_NEAR(r[4], f.k4, 1e-6);
    EXPECT_NUM_NEAR(r[5], f.k5, 1e-6);
    EXPECT_NUM_NEAR(r[8], f.k8, 1e-6);
    EXPECT_NUM_NEAR(r[9], f.k9, 1e-6);
    EXPECT_NUM_NEAR(r[13], f.k13, 1e-6);
    const float Q = std::fabs(f.Holm);
    EXPECT_NUM_NEAR(r[16], G + 0.6f * WS + Q, 1e-6);
    EXPECT_NUM_NEAR(r[22], G9 + 0.6f * WD + Q, 1e-6);
    EXPECT_NUM_NEAR(r[25], G9 + 0.6f * WS - Q * HolmMinderung(f.Holm), 1e-6);
  }
}

TEST(EinspannLasten, WithoutWindOverlayTheLaterCombinationsAreZero) {
  const TLastSerie r = LastUeberlagerung({.Gewicht = -1, .WindDruck = -2, .WindSog = -3}, false);
  for (int k = 0; k < 10; ++k) EXPECT_LT(r[static_cast<std::size_t>(k)], 0) << k;
  for (int k = 10; k < LastKombinationen; ++k) EXPECT_EQ(r[static_cast<std::size_t>(k)], 0) << k;
  // The largest value is 0 from the zero combinations, so the smallest one,
  // with the greater magnitude, governs.
  EXPECT_EQ(MassgebenderIndex(r), 3);
}

TEST(EinspannLasten, GoverningIndex) {
  TLastSerie r{};
  EXPECT_EQ(MassgebenderIndex(r), 0);
  r[3] = 2;
  r[5] = -2;
  EXPECT_EQ(MassgebenderIndex(r), 3);  // equal magnitude: the largest wins
  r[7] = -2.5f;
  EXPECT_EQ(MassgebenderIndex(r), 7);
  r[9] = -2.5f;
  EXPECT_EQ(MassgebenderIndex(r), 7);  // ties go to the lower index
  r[1] = std::nanf("");
  EXPECT_EQ(MassgebenderIndex(r), 1);  // a value that is not a number governs
  const std::array<float, 6> pos{0.3f, 0.5f, 0.5f, 0.1f, 0.5f, 0.2f};
  EXPECT_EQ(MassgebenderIndex(pos), 1);
  TLastSerie i{};
  i.fill(-Inf);
  EXPECT_EQ(GroessterIndex(i), 0);
  i[12] = 0.4f;
  i[20] = 0.4f;
  EXPECT_EQ(GroessterIndex(i), 12);
}

TEST(EinspannLasten, InteractionValues) {
  float M_y = 0;
  // Without normal force: M_y is the full plastic moment, value 1 is 0.
  std::array<float, 2> w =
      InteraktionWerte({.N_d = 0, .M_yd = 137.5f}, {.N_pld = 177, .M_plyd = 275}, M_y);
  EXPECT_NUM_NEAR(M_y, 275, 1e-4);
  EXPECT_NUM_NEAR(w[0], 0.5, 1e-6);
  EXPECT_EQ(w[1], 0);
  // N_d = 50 kN on level 1: n = 50/177.
  const double n = 50.0 / 177.0;
  const double a = std::pow(n, 2.6);
  const double f = std::pow(1 - a, 177.0 / 50.0);
  const double expected = f * std::pow(137.5 / 275.0, 2.3) + a;
  w = InteraktionWerte({.N_d = -50, .M_yd = -137.5f}, {.N_pld = 177, .M_plyd = 275}, M_y);
  EXPECT_NUM_REL(M_y, (1 - std::pow(n, 1.2)) * 275, 1e-5);
  EXPECT_NUM_REL(w[0], 137.5 / ((1 - std::pow(n, 1.2)) * 275), 1e-5);
  EXPECT_NUM_REL(w[1], expected, 1e-5);
  // The sign of the normal force does not matter.
  float M_y2 = 0;
  EXPECT_EQ(InteraktionWerte({.N_d = 50, .M_yd = 137.5f}, {.N_pld = 177, .M_plyd = 275}, M_y2)[1],
            w[1]);
}

TEST(EinspannLasten, InteractionMeasureOfTheTable) {
  EXPECT_EQ(InteraktionMass(0, 100, 0, 177, 275, 280), -Inf);
  float M_y = 0;
  const float v = InteraktionWerte({.N_d = 30, .M_yd = 200}, {.N_pld = 177, .M_plyd = 275}, M_y)[1];
  EXPECT_EQ(InteraktionMass(30, 200, 0, 177, 275, 280), v);
  EXPECT_NUM_REL(InteraktionMass(30, 200, 28, 177, 275, 280), v + 0.1, 1e-6);
}

}  // namespace

}  // namespace einspann_lasten_test
