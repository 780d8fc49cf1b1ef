// The checks of one restraint anchor for the values of one combination.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/panel/EinspannNachweise.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_nachweise_test {

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

class EinspannNachweiseTest : public karvelo::test::GlobalsTest {};

TEST_F(EinspannNachweiseTest, SteelChecksOfLevelOne) {
  TEinspannAnker a;  // level 1
  EXPECT_NUM_NEAR(Nachweis_Biegespannung(a, 275), 1.0, 1e-6);
  EXPECT_NUM_NEAR(Nachweis_Biegespannung(a, -137.5f), 0.5, 1e-6);
  EXPECT_NUM_NEAR(Nachweis_Normalkraft(a, -88.5f), 0.5, 1e-6);

  float M_y = 0;
  const std::array<float, 2> w = Nachweis_Interaktion(a, 0, 200, M_y);
  EXPECT_EQ(M_y, 275);
  EXPECT_NUM_NEAR(w[0], 200.0 / 275.0, 1e-6);
  EXPECT_EQ(w[1], 0);

  float M_rid = 0;
  EXPECT_NUM_NEAR(Nachweis_Einspannung(a, 103.1f, M_rid), 0.5, 1e-3);
  EXPECT_NUM_NEAR(M_rid, 206.19, 0.01);

  float sigma = 0;
  EXPECT_NUM_NEAR(Nachweis_Schweisznaht(a, 100, sigma), 0.23, 0.001);
  EXPECT_NUM_NEAR(sigma, 100.0 / 6 / 2.1, 1e-4);
}

TEST_F(EinspannNachweiseTest, AnchorageLengthAndItsMinimum) {
  TEinspannAnker a;
  float l_erf = 0, a_erf = 0;
  EXPECT_NUM_NEAR(Nachweis_Verankerungslaenge(a, 100, l_erf, a_erf), 0.4988, 1e-3);
  EXPECT_NUM_NEAR(a_erf, 100.0 / 6 / 43.5, 1e-5);
  EXPECT_NUM_NEAR(l_erf, 36 * (100.0 / 6 / 43.5) / 0.79, 1e-4);
  EXPECT_NUM_NEAR(Nachweis_Verankerungslaenge_Min(a), 216.0 / 350.0, 1e-6);
  // The minimum length 21.6 cm exceeds the required 17.5 cm.
  EXPECT_NUM_NEAR(Verankerung_Auslastung(a, 100), 0.617, 1e-3);
  // Above it the required length counts.
  EXPECT_NUM_NEAR(Verankerung_Auslastung(a, 150), 36 * (150.0 / 6 / 43.5) / 0.79 / 35.0, 1e-4);
}

TEST_F(EinspannNachweiseTest, BearingForcesAndShear) {
  TEinspannAnker a;  // y = 165, ΔL = 34: lever 131 mm
  const float h = 131;
  ASSERT_EQ(a.GetDrehLaenge() - a.GetDelta_L(), h);
  const float z = a.GetDruckpunktBewehrungAbstand();
  EXPECT_NUM_REL(Drucklager_Vertikal(a, 100, 5), 100 / (h / 10) + (z / h + 1) * 5, 1e-6);
  EXPECT_NUM_REL(Zuglager_Vertikal(a, 100, 5, 300), -100 / (h / 10) - 300 / h * 5, 1e-6);
  EXPECT_EQ(Zuglager_Horizontal(a, 7.5f), 7.5f);
  // A tension-bearing force of -12 kN governs over V_zd = 5 kN.
  const float M_id = 12 * h / 10;
  EXPECT_NUM_NEAR(Zuglager_Vertikal(a, M_id, 5, 0), -12, 1e-5);
  EXPECT_NUM_NEAR(Nachweis_Querkraft(a, 5, M_id, 0), 0.687, 0.001);
  EXPECT_NUM_NEAR(Nachweis_Querkraft(a, -20, 0, 0), 20 / (0.33 * 52.9), 1e-5);
}

// With a support distance not beyond the adjustment ΔL the bearings have no
// lever: the forces and the checks that use them cannot be computed (the
// panel names the profile length below its minimum as the cause), never an
// infinite value or a negative number that would look like a passed check.
TEST_F(EinspannNachweiseTest, BearingWithoutLeverCannotBeComputed) {
  TEinspannAnker a;
  a.SetLuftschicht(400);  // standard length 600: y = 15 < ΔL = 34
  ASSERT_LE(a.GetDrehLaenge() - a.GetDelta_L(), 0);
  float D_d = 0, D_Rd = 0, A_c0 = 0, f_cd = 0;
  for (const float w : {Drucklager_Vertikal(a, 50, 3), Zuglager_Vertikal(a, 50, 3, 300),
                        Nachweis_Querkraft(a, 3, 50, 300),
                        Nachweis_Drucklager(a, 50, 3, 2.0f, D_d, D_Rd, A_c0, f_cd)}) {
    EXPECT_TRUE(std::isnan(w)) << w;
  }
}

TEST_F(EinspannNachweiseTest, BearingAtThePressurePoint) {
  float D_d = 0, D_Rd = 0, A_c0 = 0, f_cd = 0;
  TEinspannAnker e;
  e.SetAnkertyp("PK-E");
  Nachweis_Drucklager(e, 0, 0, 2.0f, D_d, D_Rd, A_c0, f_cd);
  EXPECT_EQ(e.GetReduzierteDVPBreite(), 60);
  EXPECT_NUM_NEAR(A_c0, 42, 1e-5);
  EXPECT_NUM_NEAR(f_cd, 1.1333, 1e-4);
  EXPECT_NUM_NEAR(D_Rd, 142.8, 1e-3);
  const float u = Nachweis_Drucklager(e, 100, 5, 2.0f, D_d, D_Rd, A_c0, f_cd);
  EXPECT_EQ(D_d, Drucklager_Vertikal(e, 100, 5));
  EXPECT_NUM_REL(u, D_d / 142.8, 1e-5);

  TEinspannAnker ej;
  Nachweis_Drucklager(ej, 0, 0, 3.0f, D_d, D_Rd, A_c0, f_cd);
  EXPECT_NUM_NEAR(A_c0, 6.158, 1e-3);
  EXPECT_NUM_NEAR(D_Rd, 3 * 6.1575 * 1.7, 1e-2);
  // A wall concrete without strength cannot carry the bearing force.
  EXPECT_EQ(Nachweis_Drucklager(ej, 10, 1, 0, D_d, D_Rd, A_c0, f_cd), Inf);
}

TEST_F(EinspannNachweiseTest, Deflection) {
  TEinspannAnker a;  // e = 70
  a.SetLuftschicht(100);
  float krag = 0, arm = 0, w = 0, wz = 0;
  const float u = Nachweis_Verformung(a, 100, 160, 100, krag, arm, w, wz);
  EXPECT_NUM_NEAR(arm, 22, 1e-5);
  EXPECT_NUM_NEAR(wz, 1.467, 1e-3);
  EXPECT_NUM_NEAR(krag, (80 + 100 + 50) / 10.0, 1e-5);
  const double y = a.GetDrehLaenge();
  const double expected = (y / 10 / 3 + 23.0 / 2) * (23.0 * 100) / (20000.0 * 13.9941) * 10;
  EXPECT_NUM_REL(w, expected, 1e-5);
  EXPECT_NUM_REL(u, expected / (22.0 / 15), 1e-5);
}

// The weld-thickness rule 2 mm <= a_w >= 0.7 · min t of every load level:
// the required thickness over the weld's (min t is the profile wall, thinner
// than every bar).
TEST_F(EinspannNachweiseTest, WeldThicknessRuleOfEveryLevel) {
  struct Fall {
    int32_t Stufe;
    float Erforderlich, a_w;
  };
  const Fall faelle[] = {{1, 2.1f, 3}, {2, 2.1f, 3}, {3, 2.8f, 4}, {4, 2.8f, 4},
                         {5, 3.5f, 4}, {6, 3.5f, 5}, {7, 4.2f, 5}, {8, 5.6f, 6}};
  for (const Fall& f : faelle) {
    TEinspannAnker a;
    a.SetLaststufe(f.Stufe);
    ASSERT_EQ(a.GetNahtDicke(), f.a_w) << f.Stufe;
    EXPECT_NUM_NEAR(Nachweis_Nahtdicke(a), f.Erforderlich / f.a_w, 1e-6) << f.Stufe;
    EXPECT_LE(Nachweis_Nahtdicke(a), 1.0f) << f.Stufe;
  }
}

// The interaction formula of 3.4 holds only where M_y,d / M*_y <= 1 (its
// condition line): beyond it the proof fails, whatever the formula's value.
// A normal force of 8 % of N_pl,d with 99,9 % of M_pl,y,d gives the formula
// 0,98 and the condition 1,05 (the proof passed with a tick below a crossed
// condition). The weld of 3.6 likewise fails where its thickness rule does.
TEST_F(EinspannNachweiseTest, ProofFailsWhereItsConditionLineFails) {
  TEinspannAnker a;  // level 1
  float M_y = 0;
  const std::array<float, 2> w =
      Nachweis_Interaktion(a, 0.08f * a.GetN_pld(), 0.999f * a.GetM_plyd(), M_y);
  ASSERT_GT(w[0], 1.03f);
  ASSERT_LT(w[1], 1);
  EXPECT_EQ(Interaktion_Urteil(w), w[0]);
  struct Fall {
    std::array<float, 2> w;
    float urteil;
  };
  const Fall faelle[] = {{{0.5f, 0.2f}, 0.2f},  // the formula applies
                         {{1, 0.9f}, 0.9f},     // at its condition's limit
                         {{1.2f, 1.5f}, 1.5f},  // both fail
                         {{Inf, 0.1f}, Inf}};   // no reduced resistance left
  for (const Fall& f : faelle) EXPECT_EQ(Interaktion_Urteil(f.w), f.urteil) << f.w[0];
  EXPECT_EQ(Schweisznaht_Urteil(0.4f, 0.7f), 0.4f);
  EXPECT_EQ(Schweisznaht_Urteil(0.4f, 1), 0.4f);
  EXPECT_EQ(Schweisznaht_Urteil(0.4f, 1.4f), 1.4f);
  EXPECT_EQ(Schweisznaht_Urteil(1.6f, 1.4f), 1.6f);
  EXPECT_EQ(Schweisznaht_Urteil(0.4f, Inf), Inf);
}

}  // namespace

}  // namespace einspann_nachweise_test
