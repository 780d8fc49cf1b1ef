/*
 * Checks the shear side of a channel element against hand-calculated values: pry-out, concrete
 * edge failure with its factors, and the steel and bond checks of the shear reinforcement. A test
 * builds a default element, sets edges, thickness or bars, and reads resistances in kN or
 * utilisations, that is design load over design resistance. Tests that change the profile with
 * SchieneSetzen call Neuberechnen before they read results. A distance or thickness of -1 means
 * not set. Where bars cannot work, the expected result lies above 1 or is infinite, so that it
 * cannot pass as a small number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/channel/SchieneErgebnis.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelElementQuerTest : public GlobalsTest {};

// Reinforcement scales the profile's factor by 0.75: 1 becomes 0.75 for 28/15, and the 1.5 for
// 52/34 is 2 * 0.75. The element is reused, so the flag is set anew for each case.
TEST_F(ChannelElementQuerTest, PryOutFactor) {
  const struct {
    const char* profil;
    bool zusatz;
    float k8;
  } cases[] = {{"VKA-CE 28/15", false, 1},
               {"VKA-CE 28/15", true, 0.75f},
               {"VKA-CE 38/17", false, 2},
               {"VKA-CE 52/34", true, 1.5f}};
  TSchieneFertigteil ft;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.profil << " " << c.zusatz);
    ft.VKA.MaszeSetzen(c.profil, 500);
    ft.SetZusatzBewehrung(c.zusatz);
    EXPECT_NUM_NEAR(ft.Faktor_k_Rueckwaertiger_Betonausbruch(), c.k8, 1e-6);
    EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(0),
                   c.k8 * ft.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(0), 1e-6);
  }
}

// Without a set edge, id keeps the 5 it came with while parallel is reset to false, so a caller
// must not rely on id when the result is 0.
TEST_F(ChannelElementQuerTest, EdgeFailureWithoutEdgesOrShear) {
  TSchieneFertigteil ft;
  int32_t id = 5;
  bool parallel = true;
  EXPECT_EQ(ft.Betonkantenbruch(id, parallel), 0);
  EXPECT_EQ(id, 5);
  EXPECT_FALSE(parallel);
  ft.SetRandabstand_c_11(100);
  ft.QuerLast = {0, 0, 0, 0};
  EXPECT_EQ(ft.Betonkantenbruch(id, parallel), 0);
}

// The limit is the larger of 10 hef and 60 d, and the distance must lie strictly below it. Zero
// and negative distances skip the check too, which covers the unset value -1.
TEST_F(ChannelElementQuerTest, EdgeFailureExecutionLimit) {
  TSchieneFertigteil ft;  // hef 45, M10: max(450, 600) = 600
  EXPECT_FALSE(ft.Betonkantenbruch_Ausfuehren(600));
  EXPECT_TRUE(ft.Betonkantenbruch_Ausfuehren(599));
  EXPECT_FALSE(ft.Betonkantenbruch_Ausfuehren(0));
  EXPECT_FALSE(ft.Betonkantenbruch_Ausfuehren(-1));
  // The formula would give about 70 kN at 600 mm. The 1 returned instead is no resistance, so the
  // value has a meaning only where Betonkantenbruch_Ausfuehren is true.
  EXPECT_EQ(ft.Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(600), 1);
  ft.SetRandabstand_c_11(600);
  int32_t id = 0;
  bool parallel = false;
  EXPECT_EQ(ft.Betonkantenbruch(id, parallel), 0);
  ft.SetRandabstand_c_11(599);
  EXPECT_GT(ft.Betonkantenbruch(id, parallel), 0);
}

TEST_F(ChannelElementQuerTest, ProductFactorByName) {
  const struct {
    const char* profil;
    float gerissen, ungerissen;
  } cases[] = {{"VKA-CE 28/15", 3.1f, 4.3f}, {"VKA-CE 38/17", 7.3f, 10.2f},
               {"VKA-CE 40/25", 6.5f, 9.1f}, {"VKA-CE 50/31", 5.6f, 7.8f},
               {"VKA-CE 52/34", 6.4f, 9.0f}, {"HTA-CE 49/30", 6.4f, 9.0f}};
  TSchieneFertigteil ft;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profil);
    ft.VKA.MaszeSetzen(c.profil, 500);
    ft.Beton.Setgerissen(true);
    EXPECT_NUM_NEAR(ft.Betonkantenbruch_Produktfaktor_k12(), c.gerissen, 1e-6);
    ft.Beton.Setgerissen(false);
    EXPECT_NUM_NEAR(ft.Betonkantenbruch_Produktfaktor_k12(), c.ungerissen, 1e-6);
  }
}

TEST_F(ChannelElementQuerTest, EdgeFailureTowardsTheEdgeAcross) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_c_11(100);
  // V0 = sqrt(20) * 3.1 * 100^(4/3) / 1000; s_cr,V = 56 + 400 = 456,
  // c_cr,V = 228, h_cr,V = 230; no member ends, no thickness.
  const double V0 = std::sqrt(20.0) * 3.1 * std::pow(100.0, 4.0 / 3.0) / 1000;
  EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(100), V0, 1e-5);
  // The profile enters as 2 * 28 + 4 * 100 = 456 and 2 * 15 + 2 * 100 = 230; the corner distance
  // is half of 456.
  EXPECT_NUM_NEAR(ft.Charakteristischer_Ankerabstand(100), 456, 0);
  EXPECT_NUM_NEAR(ft.Charakteristischer_Ankerabstand_Ecke(100), 228, 0);
  EXPECT_NUM_NEAR(ft.Charakteristische_Bauteildicke(100), 230, 0);
  EXPECT_EQ(ft.Charakteristische_Bauteildicke(-1), 1);
  const auto& m = ft.VKA.BolzenLastMatrix;
  // p is the placement at which stud 0 takes its largest shear. The neighbour's load is read at
  // that same placement, not at its own maximum, because the ratio describes one loading state.
  const int32_t p = ft.VKA.BolzenMaxQuerlastID[0];
  const double psiS =
      1 / (1 + std::pow(1 - 100.0 / 456, 1.5) * m[1][p][1] / ft.VKA.BolzenMaxQuerlast[0]);
  EXPECT_NUM_REL(ft.Einfluss_Nachbarbolzen_Quer(100, 0, false), psiS, 1e-5);
  EXPECT_EQ(ft.Einfluss_Nachbarbolzen_Quer(100, 0, true), 1);
  EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Betonkantenbruch(0, false, 100), V0 * psiS, 1e-5);
  int32_t id = 9;
  bool parallel = true;
  EXPECT_NUM_REL(ft.Betonkantenbruch(id, parallel), ft.VKA.BolzenMaxQuerlast[0] / (V0 * psiS / 1.5),
                 1e-5);
  EXPECT_EQ(id, 0);
  EXPECT_FALSE(parallel);
  // Thickness and edge reinforcement.
  ft.SetDicke(115);
  EXPECT_NUM_NEAR(ft.Einfluss_Bauteildicke_Quer(100), std::sqrt(115.0 / 230), 1e-6);
  ft.SetDicke(230);
  EXPECT_EQ(ft.Einfluss_Bauteildicke_Quer(100), 1);
  // Kinds 2 and 3 raise the resistance in cracked concrete; kinds 1 and 4, and uncracked concrete,
  // leave the factor at 1.
  for (int32_t art : {1, 2, 3, 4}) {
    ft.SetRandbewehrung(art);
    ft.Beton.Setgerissen(true);
    EXPECT_NUM_NEAR(ft.Einfluss_Randbewehrung(), art == 2 ? 1.2 : art == 3 ? 1.4 : 1.0, 1e-6);
    ft.Beton.Setgerissen(false);
    EXPECT_EQ(ft.Einfluss_Randbewehrung(), 1);
  }
  EXPECT_EQ(ft.Einfluss_Parallel_Bauteilrand(true), 2.5f);
  EXPECT_EQ(ft.Einfluss_Parallel_Bauteilrand(false), 1);
}

TEST_F(ChannelElementQuerTest, MemberEndGovernsAndCornerFactorStaysBelowOne) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_c_11(500);
  ft.SetRandabstand_c_21(40);  // e_2,1 = 15
  int32_t id = 9;
  bool parallel = false;
  // Both edges lie below the 600 mm limit and the higher utilisation wins. At 40 mm V0 is about
  // 1.90 kN, times 2.5 for the parallel edge 4.74 kN, which governs over the edge at 500.
  const float u = ft.Betonkantenbruch(id, parallel);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(parallel);
  // c_cr,V(40) = 108 < c_1,1: the corner factor is capped at 1.
  EXPECT_EQ(ft.Einfluss_Bauteilecke_Quer(true, 40, 0), 1);
  const double V0 = std::sqrt(20.0) * 3.1 * std::pow(40.0, 4.0 / 3.0) / 1000;
  EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Betonkantenbruch(0, true, 40), V0 * 2.5, 1e-5);
  EXPECT_NUM_REL(u, ft.VKA.BolzenMaxQuerlast[0] / (V0 * 2.5 / 1.5), 1e-5);
  // The edges swap roles: for the member end at 80 the corner distance is c_1,1 = 50, and
  // c_cr,V(80) = 28 + 160 = 188. The factor is about 0.516.
  ft.SetRandabstand_c_11(50);
  EXPECT_NUM_NEAR(ft.Einfluss_Bauteilecke_Quer(true, 80, 0), std::sqrt(50.0 / 188), 1e-6);
  // Towards the edge across, a member end within c_cr,V reduces.
  EXPECT_NUM_NEAR(ft.Einfluss_Bauteilecke_Quer(false, 100, 0), std::sqrt(40.0 / 228), 1e-6);
}

TEST_F(ChannelElementQuerTest, NarrowThinMember) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_e_21(40);  // stud 0 at 25: 65 before it
  ft.SetRandabstand_e_22(60);  // 150 - 25 + 60 = 185 behind it
  // The reduced distance is the larger of those at which the two limits just fit: 30 + 2c = 100
  // gives 35 and 28 + 2c = 185 gives 78.5, so 78.5 replaces 200.
  ft.SetDicke(100);
  // c_cr,V(200) = 428 > 185, h_cr,V(200) = 430 > 100.
  EXPECT_NUM_NEAR(ft.Einfluss_Schmales_Bauteil_Quer(25, 200),
                  std::max((100.0 - 30) / 2, (185.0 - 28) / 2), 1e-5);
  // Without a thickness the member does not count as thin, so the given 200 comes back although
  // the width of 185 is still below 428.
  ft.SetDicke(-1);
  EXPECT_EQ(ft.Einfluss_Schmales_Bauteil_Quer(25, 200), 200);
}

TEST_F(ChannelElementQuerTest, ShearReinforcementSteel) {
  TSchieneFertigteil ft;
  EXPECT_EQ(ft.Querlast_Stahlversagen_Zusatzbewehrung(), 0);  // no bars
  ft.SetDicke(200);
  ft.SetRandabstand_c_11(100);
  ft.SetBewehrung_Durchmesser(8);  // bars without shear reinforcement flag
  EXPECT_NUM_NEAR(ft.Querlast_Stahlversagen_Zusatzbewehrung_Effizientzfaktor(), 0.5, 0);
  const double As = 3.14159265 * 16;
  EXPECT_NUM_REL(ft.Querlast_Stahlversagen_Rueckhaengebewehrung(), 0.5 * As * 2 * 500 / 1000 / 1.15,
                 1e-6);
  // Switching the flag on replaces the 8 mm bars by 6 mm ones. The area falls from 50.3 to 28.3
  // mm², but full efficiency still lifts the resistance from about 21.9 to 24.6 kN.
  ft.SetQuerbewehrung(true);  // d 6, efficiency 1
  const double As6 = 3.14159265 * 9;
  const double NRd = As6 * 2 * 500 / 1000 / 1.15;
  EXPECT_NUM_REL(ft.Querlast_Stahlversagen_Rueckhaengebewehrung(), NRd, 1e-6);
  // z = min(0.85 (200 - 25), 2 * 45, 2 * 100) = 90; N_Ed,re = (25/90 + 1) * 1.5.
  EXPECT_NUM_NEAR(ft.Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe(), 175, 0);
  EXPECT_NUM_NEAR(ft.Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert(), 90, 1e-5);
  const double NEd = (25.0 / 90 + 1) * 1.5;
  EXPECT_NUM_REL(ft.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(), NEd, 1e-6);
  EXPECT_NUM_REL(ft.Querlast_Stahlversagen_Zusatzbewehrung(), NEd / NRd, 1e-6);
}

TEST_F(ChannelElementQuerTest, ShearReinforcementLeverArmIsBoundedByTheEdge) {
  // Near an edge the lever arm is 2 c_1: with c_1,1 = 30, z = 60 (not the
  // 2 mm a constant bound would give, which made N_Ed,re many times V_Ed).
  TSchieneFertigteil ft;
  ft.SetDicke(200);
  ft.SetQuerbewehrung(true);
  ft.SetRandabstand_c_11(30);
  // The bounds are 0.85 * 175 = 148.75, 2 * 45 = 90 and 2 * 30 = 60, and the smallest counts.
  // N_Ed,re is then 2.125 kN.
  EXPECT_NUM_NEAR(ft.Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert(), 60, 1e-5);
  EXPECT_NUM_REL(ft.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(), (25.0 / 60 + 1) * 1.5,
                 1e-6);
  EXPECT_LT(ft.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(), 2 * 1.5);
}

TEST_F(ChannelElementQuerTest, ShearReinforcementWithoutThicknessDoesNotPass) {
  TSchieneFertigteil ft;
  ft.SetQuerbewehrung(true);
  ASSERT_EQ(ft.GetDicke(), -1);
  // With z = 0.85 * (-1 - 25) = -22.1 the load formula would give about -0.2 kN, a negative
  // utilisation that reads as passed. Hence the result has to exceed 1 when z is not positive.
  EXPECT_LE(ft.Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert(), 0);
  EXPECT_GT(ft.Querlast_Stahlversagen_Zusatzbewehrung(), 1);
  ft.SetDicke(20);  // thinner than the top distance: z < 0
  EXPECT_GT(ft.Querlast_Stahlversagen_Zusatzbewehrung(), 1);
  EXPECT_GT(ft.Querlast_Verbundversagen_Zusatzbewehrung(), 1);
}

TEST_F(ChannelElementQuerTest, ShearReinforcementBondIsChecked) {
  TSchieneFertigteil ft;
  EXPECT_EQ(ft.Querlast_Verbundversagen_Zusatzbewehrung(), 0);  // no bars
  ft.SchieneSetzen("VKA-CE 52/34", 300);                        // deep enough to anchor d 6 bars
  ft.SetDicke(200);
  ft.SetRandabstand_c_11(100);
  ft.SetQuerbewehrung(true);
  ft.SetZugbewehrung(true);
  ft.Neuberechnen();
  // Two legs of the d 6 bars over l_1 = hef - h_ch - a, a = tan 35 (0.75
  // hef - d_h / 2).
  const double hef = ft.VKA.GetMinEffektiveVerankerungstiefe();
  const double a =
      std::tan(35 * 3.14159265358979 / 180) * (0.75 * hef - ft.VKA.KB.GetKopfDurchmesser() / 2);
  const double l1 = hef - ft.VKA.GetHoehe() - a;
  // Below 24 mm the bars count as not anchored and the check turns infinite, so the comparison
  // with the bond formula further down would fail for another reason.
  ASSERT_GE(l1, 4 * 6);
  const float VRda = ft.Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung();
  EXPECT_NUM_REL(VRda,
                 2 * l1 * 3.14159265358979 * 6 *
                     ft.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit() / 0.7 / 1000,
                 1e-5);
  const float u = ft.Querlast_Verbundversagen_Zusatzbewehrung();
  EXPECT_NUM_REL(u, ft.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung() / VRda, 1e-6);
  EXPECT_GT(u, 0);
  // Values printed by the report.
  EXPECT_NUM_REL(ft.Querlast_Verbundversagen_Zusatzbewehrung_a(), a, 1e-5);
  EXPECT_NUM_REL(ft.Querlast_Verbundversagen_Rueckhaengebewehrung_a(), a, 1e-5);
  EXPECT_NUM_NEAR(ft.Querlast_Verbundversagen_Rueckhaengebewehrung_Verbundbedingung(), 0.7, 1e-6);
}

// The shear bars are anchored in the breakout body over l_1 = hef - h_ch -
// tan 35 (0.75 hef - d_h / 2), at least 4 d_s with transverse reinforcement
// (10 d_s otherwise). 8 mm bars in a VKA-CE 28/15 (l_1 = 10,92 mm < 32 mm)
// passed by the bond of the short length; under shear they fail, without
// shear the check stays not required.
TEST_F(ChannelElementQuerTest, ShearBarsBelowTheirMinimumAnchorageFailUnderShear) {
  struct Fall {
    const char* name;
    const char* profil;
    int32_t ds;
    float quer;  // design shear, kN
    float minimum;
    bool ausreichend;
  };
  const Fall faelle[] = {
      {"28/15 with 8 mm bars: 10,92 < 4 * 8", "VKA-CE 28/15", 8, 1.5f, 32, false},
      {"28/15 with 6 mm bars: 10,92 < 4 * 6", "VKA-CE 28/15", 6, 1.5f, 24, false},
      {"52/34 with 6 mm bars: anchored", "VKA-CE 52/34", 6, 1.5f, 24, true},
      {"28/15 without shear: not required", "VKA-CE 28/15", 8, 0, 32, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil ft;
    ft.SchieneSetzen(f.profil, 300);
    ft.SetDicke(200);
    ft.SetQuerbewehrung(true);
    // This has to follow SetQuerbewehrung(true), which sets the diameter to 6 and would undo the 8
    // mm.
    ft.SetBewehrung_Durchmesser(f.ds);
    ft.Staendige_QuerLasten[0] = f.quer;
    ft.Neuberechnen();
    EXPECT_NUM_NEAR(ft.Querlast_Verbundversagen_Zusatzbewehrung_MindestEinbindetiefe(), f.minimum,
                    0);
    EXPECT_EQ(ft.Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend(),
              f.ausreichend);
    const float u = VKA_Ergebnis(ft).Quer[9];
    // The quotient the numbers give, which the proof prints, whether the
    // bars are anchored or not; the verdict fails where they are not.
    const float quotient = ft.Querlast_Verbundversagen_Zusatzbewehrung_Quotient();
    // The case without shear has bars that are too short, yet expects 0: missing anchorage must
    // not turn into a failure when no load acts.
    if (f.quer == 0) {
      EXPECT_EQ(u, 0);
      EXPECT_EQ(quotient, 0);
      continue;
    }
    EXPECT_NUM_REL(
        quotient,
        ft.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung() /
            double(ft.Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung()),
        1e-6);
    if (f.ausreichend) {
      EXPECT_EQ(u, quotient);
    } else {
      EXPECT_TRUE(std::isinf(u) && u > 0) << u;
    }
  }
  // Without transverse reinforcement the bars need 10 d_s.
  TSchieneFertigteil ohne;
  // The flag stays off here, so the minimum is 10 * 6 = 60 instead of the 24 that the same bars
  // need above.
  ohne.SetBewehrung_Durchmesser(6);
  EXPECT_NUM_NEAR(ohne.Querlast_Verbundversagen_Zusatzbewehrung_MindestEinbindetiefe(), 60, 0);
}

}  // namespace
