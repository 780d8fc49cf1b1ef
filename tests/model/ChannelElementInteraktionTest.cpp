#include <gtest/gtest.h>

#include <cmath>

#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelElementInteraktionTest : public GlobalsTest {
 protected:
  // Sets design loads for the slots and recomputes the stud loads.
  static void Lasten(TSchieneFertigteil& ft, std::vector<float> raster, std::vector<float> zug,
                     std::vector<float> quer) {
    ft.Schraubenraster = std::move(raster);
    ft.Staendige_ZugLasten = std::move(zug);
    ft.Staendige_QuerLasten = std::move(quer);
    for (int32_t i = 0; i < 4; ++i) ft.Lasten_Berechnen(i);
    ft.VKA.Bolzen_MaxLast(ft.ZugLast, ft.QuerLast, ft.Schraubenraster);
  }
  // Design cone resistance of a stud of the default element (kN) and the
  // share of a screw's load its more loaded stud takes.
  static constexpr double kNRdc = 9.720 * 0.832716 / 1.5;
  static constexpr double kAnteil = 2.01196 / 3.0;
};

TEST_F(ChannelElementInteraktionTest, ScrewSteel) {
  TSchieneFertigteil ft;
  ft.SchieneSetzen("VKA-CE 28/15", 500);
  const std::string schiene = ft.VKA.GetName();
  const double NRd = 30.9 / 1.87, VRd = 24.4 / 1.56;
  // A slot with tension but no shear does not count; equal values keep the
  // first slot.
  Lasten(ft, {100, 100, 100, 0}, {5, 3, 3, 0}, {0, 2, 2, 0});
  int32_t id = 9;
  const float beta = ft.Interaktion_Stahlversagen_Schraube(id);
  EXPECT_NUM_REL(beta, std::pow(3 / NRd, 2) + std::pow(2 / VRd, 2), 1e-5);
  EXPECT_EQ(id, 1);
  Lasten(ft, {100, 0, 0, 0}, {5, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_EQ(ft.Interaktion_Stahlversagen_Schraube(id), 0);
  EXPECT_EQ(id, 0);

  // With a lever arm each slot's shear resistance falls with its tension.
  ft.VTR.SetHebelarm(20);
  Lasten(ft, {100, 100, 0, 0}, {2, 8, 0, 0}, {1, 1, 0, 0});
  const float VRd2 = ft.VTR.Charakteristischer_Widerstand_Quer(schiene, 2, karvelo::Hebelarm{20});
  const float VRd8 = ft.VTR.Charakteristischer_Widerstand_Quer(schiene, 8, karvelo::Hebelarm{20});
  EXPECT_LT(VRd8, VRd2);
  EXPECT_NUM_REL(ft.Interaktion_Stahlversagen_Schraube(id),
                 std::pow(8 / NRd, 2) + std::pow(1 / (VRd8 / 1.56), 2), 1e-5);
  EXPECT_EQ(id, 1);
}

TEST_F(ChannelElementInteraktionTest, ScrewBendingUsedUpByTensionFails) {
  // A tension above N_Rd,s leaves the screw with lever arm no bending
  // resistance: the interaction must fail, not turn negative or vanish.
  TSchieneFertigteil ft;
  ft.VTR.SetHebelarm(20);
  Lasten(ft, {75, 0, 0, 0}, {20, 0, 0, 0}, {1, 0, 0, 0});  // N_Rd,s = 16.5
  int32_t id = 0;
  const float beta = ft.Interaktion_Stahlversagen_Schraube(id);
  EXPECT_TRUE(std::isinf(beta) && beta > 0);
  int32_t modus = 0;
  const float lippe = ft.Interaktion_Lokales_Aufbiegen_Schiene(id, modus);
  EXPECT_TRUE(std::isinf(lippe) && lippe > 0);
}

TEST_F(ChannelElementInteraktionTest, LipsAndChannelForms) {
  TSchieneFertigteil ft;  // N_Rd,s,l = V_Rd,s,l = 10 at full spacing
  int32_t id = 9, modus = 0;
  EXPECT_NUM_REL(ft.Interaktion_Lokales_Aufbiegen_Schiene(id, modus), 0.1125, 1e-5);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(modus, 1);
  // "VKA-CE 38/17": N_Rk,s,l 28 < V_Rk,s,l 30, so V_Rd,s,l > N_Rd,s,l and
  // the smaller of the linear and the quadratic form with V / N_Rd,s,l counts.
  ft.SchieneSetzen("VKA-CE 38/17", 150);
  Lasten(ft, {75, 0, 0, 0}, {3, 0, 0, 0}, {1.5f, 0, 0, 0});
  const double NRdl = 28 / 1.8, VRdl = 30 / 1.8;
  float pos = 0;
  int32_t mid = 0;
  const double M = ft.VKA.Maxbelastung_Schienenfeld(ft.ZugLast, ft.Schraubenraster, pos, mid);
  const double bNM = std::max(3 / NRdl, M / (836 / 1.15));
  const double s1 = bNM + 1.5 / VRdl;
  const double s2 = bNM * bNM + std::pow(1.5 / NRdl, 2);
  EXPECT_NUM_REL(ft.Interaktion_Lokales_Aufbiegen_Schiene(id, modus), std::min(s1, s2), 1e-5);
  EXPECT_EQ(modus, s2 < s1 ? 2 : 3);
}

TEST_F(ChannelElementInteraktionTest, StudsAndConnection) {
  TSchieneFertigteil ft;
  ft.QuerLast = {0, 0, 0, 0};
  int32_t pos = 5, id = 5, modus = 5;
  EXPECT_EQ(ft.Interaktion_Stahlversagen_Anker_Schiene(ft.Schraubenraster, pos, id, modus), 0);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(pos, 5);
  // A width whose stud shear resistances lie below the tension ones takes
  // the quadratic form: "VKA-CE 40/25": N 27.1/1.85 = 14.6 and 20/1.8 = 11.1;
  // V 31/1.54 = 20.1 and 31/1.8 = 17.2 > 11.1, so the linear forms apply.
  // "HTA-CE 52/34": N 55/1.85, 55/1.8 = 29.7, 30.6; V 74/1.54, 74/1.8 = 48,
  // 41.1 > 29.7 as well. The default profile gives form 2 (hand calculation).
  TSchieneFertigteil b;
  EXPECT_NUM_REL(b.Interaktion_Stahlversagen_Anker_Schiene(b.Schraubenraster, pos, id, modus),
                 0.0739794, 1e-4);
  EXPECT_EQ(modus, 2);
  // Large equal loads: the linear sum becomes the smaller form.
  Lasten(b, {75, 0, 0, 0}, {10, 0, 0, 0}, {10, 0, 0, 0});
  const double N = 10 * kAnteil, V = 10 * kAnteil;
  const double bN = std::max(N / (15.3 / 1.85), N / 10), bV = std::max(V / (18 / 1.54), V / 10);
  const double s2 = bN * bN + std::pow(V / (15.3 / 1.85), 2);
  EXPECT_NUM_REL(b.Interaktion_Stahlversagen_Anker_Schiene(b.Schraubenraster, pos, id, modus),
                 std::min(bN + bV, s2), 1e-4);
  EXPECT_EQ(modus, (bN + bV) <= s2 ? 3 : 2);
}

TEST_F(ChannelElementInteraktionTest, ConcreteForms) {
  const struct {
    const char* name;
    double bN, bV;
    float form;
    double ergebnis;
  } cases[] = {
      // e = 0.6^1.5 * 2 = 0.929 < f = 1.0: power form.
      {"power form", 0.6, 0.6, 1.5f, 2 * std::pow(0.6, 1.5)},
      // e = 0.9^1.5 + 0.3^1.5 = 1.018 > f = 1.0: linear form, compared with
      // 1.2, returned as beta_N + beta_V.
      {"linear form", 0.9, 0.3, 1.2f, 1.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSchieneFertigteil ft;
    const float zug = static_cast<float>(c.bN * kNRdc / kAnteil);
    const float quer = static_cast<float>(c.bV * kNRdc / kAnteil);
    Lasten(ft, {75, 0, 0, 0}, {zug, 0, 0, 0}, {quer, 0, 0, 0});
    int32_t pos = 9, id = 9;
    std::vector<float> beta;
    const float v = ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
    EXPECT_NUM_REL(beta[2], c.bN, 2e-4);
    EXPECT_NUM_REL(beta[3], c.bV, 2e-4);
    EXPECT_EQ(beta[8], c.form);
    EXPECT_NUM_REL(v, c.ergebnis, 5e-4);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(id, 0);
  }
}

TEST_F(ChannelElementInteraktionTest, ConcreteWithOneReinforcementIsThePlainSum) {
  TSchieneFertigteil ft;
  ft.SetZugbewehrung(true);
  int32_t pos = 0, id = 0;
  std::vector<float> beta;
  const float v = ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
  EXPECT_EQ(beta[8], 1.0f);
  EXPECT_EQ(beta[1], 0);
  EXPECT_NUM_REL(v, beta[2] + beta[3], 1e-6);
  EXPECT_NUM_REL(beta[0], beta[2] + beta[3], 1e-6);
  // The hanger reinforcement replaces the cone; its bond governs here.
  EXPECT_EQ(beta[6], 11);
  EXPECT_NUM_REL(beta[4], ft.Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung(),
                 1e-6);
}

TEST_F(ChannelElementInteraktionTest, FailedTensionCheckFailsTheLinearInteraction) {
  // beta_N = 1.1 with a small beta_V: the linear form governs (f = 1.0 <
  // e = 1.18), and the tension check alone already fails. The result must
  // fail against the limit 1.2 the caller uses for this form.
  TSchieneFertigteil ft;
  const float zug = static_cast<float>(1.1 * kNRdc / kAnteil);
  const float quer = static_cast<float>(0.1 * kNRdc / kAnteil);
  Lasten(ft, {75, 0, 0, 0}, {zug, 0, 0, 0}, {quer, 0, 0, 0});
  int32_t pos = 0, id = 0;
  std::vector<float> beta;
  const float v = ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
  ASSERT_EQ(beta[8], 1.2f);
  ASSERT_GT(beta[2], 1.0f);
  EXPECT_GT(v, 1.2f);
  EXPECT_NUM_REL(v, 1.2 * beta[2], 1e-6);
}

TEST_F(ChannelElementInteraktionTest, ConcreteTableIsClearedAtEveryRun) {
  TSchieneFertigteil ft;
  int32_t pos = 0, id = 0;
  std::vector<float> beta;
  ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
  ASSERT_EQ(ft.N_7_4_Platzierungen(), 101);
  ASSERT_EQ(ft.N_7_4_Eintraege(), 3);
  const auto w = ft.N_7_4_Werte(0, 0);
  EXPECT_NUM_REL(w[0], 2.01196, 1e-4);                 // tension of stud 0 at placement 0
  EXPECT_NUM_REL(w[1], 1.00598, 1e-4);                 // its shear
  EXPECT_NUM_REL(w[2], 15.698 / 1.5, 1e-5);            // N_Rd,p
  EXPECT_NUM_REL(w[3], 9.720 * 0.832716 / 1.5, 1e-4);  // N_Rd,c
  EXPECT_EQ(w[6], 0);                                  // no hanger reinforcement
  EXPECT_NUM_REL(w[8], 9.720 * 0.832716 / 1.5, 1e-4);  // V_Rd,cp = k8 N_Rd,c
  // Without shear nothing is written: nothing of the earlier run may stay.
  Lasten(ft, {75, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_EQ(ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta), 0);
  EXPECT_EQ(beta, std::vector<float>(9, 0.0f));
  for (int32_t j = 0; j < ft.N_7_4_Platzierungen(); ++j) {
    for (int32_t k = 0; k < ft.N_7_4_Eintraege(); ++k) {
      for (float w : ft.N_7_4_Werte(j, k)) ASSERT_EQ(w, 0) << j << " " << k;
    }
  }
}

TEST_F(ChannelElementInteraktionTest, ElementChecks) {
  TSchieneFertigteil ft;
  EXPECT_TRUE(ft.CheckDicke());
  ft.SetDicke(74);
  EXPECT_FALSE(ft.CheckDicke());
  ft.SetDicke(75);
  EXPECT_TRUE(ft.CheckDicke());

  const struct {
    float c11, c12, e21, e22;
    int32_t rand;
    bool ok;
  } cases[] = {
      // clang-format off
      {30, -1, -1, -1, 4, false},  {30, -1, -1, -1, 30, true},  {-1, 30, -1, -1, 60, false},
      {-1, 30, -1, -1, 30, true},  {-1, -1, 10, -1, 10, false}, {-1, -1, 10, -1, 15, true},
      {-1, -1, -1, 10, 15, false}, {-1, -1, -1, 10, 30, false}, {50, 50, 20, 20, 60, true},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.c11 << " " << c.c12 << " " << c.e21 << " " << c.e22 << " / " << c.rand);
    ft.SetRandabstand_c_11(c.c11);
    ft.SetRandabstand_c_12(c.c12);
    ft.SetRandabstand_e_21(c.e21);
    ft.SetRandabstand_e_22(c.e22);
    EXPECT_EQ(ft.CheckRandabstand(c.rand), c.ok);
  }

  TSchieneFertigteil s;
  s.SchieneSetzen("VKA-CE 38/17", 1000);
  float minAbstand = 0;
  s.Schraubenraster = {75, 50, 0, 0};
  EXPECT_FALSE(s.CheckSchraube("M12", minAbstand));
  EXPECT_NUM_NEAR(minAbstand, 60, 0);
  s.Schraubenraster = {75, 80, 70, 45};
  EXPECT_FALSE(s.CheckSchraube("M10", minAbstand));
  EXPECT_NUM_NEAR(minAbstand, 50, 0);
  s.Schraubenraster = {75, 80, 70, 65};
  EXPECT_TRUE(s.CheckSchraube("M12", minAbstand));
  s.Schraubenraster = {75, 0, 0, 0};
  EXPECT_TRUE(s.CheckSchraube("M16", minAbstand));
  EXPECT_NUM_NEAR(minAbstand, 80, 0);
}

}  // namespace
