#include <gtest/gtest.h>

#include <cmath>

#include "model/channel/SchieneErgebnis.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelElementZugTest : public GlobalsTest {
 protected:
  static void Rechnen(TSchieneFertigteil& ft) {
    for (int32_t i = 0; i < static_cast<int32_t>(ft.Schraubenraster.size()); ++i) {
      ft.Lasten_Berechnen(i);
    }
    ft.VKA.Bolzen_MaxLast(ft.ZugLast, ft.QuerLast, ft.Schraubenraster);
  }
};

// The default element checked against a hand calculation after EN 1992-4
// (150 mm "VKA-CE 28/15", studs at 25 and 125, C20/25 cracked, one adjustable
// screw with 3.0 kN tension and 1.5 kN shear, no edges, thickness unset).
TEST_F(ChannelElementZugTest, DefaultElementAgainstHandCalculation) {
  TSchieneFertigteil ft;
  const double rel = 0.005;
  // l_i = 13 Iy^0.05 s^0.5 = 196.49; the screw over a stud gives that stud
  // N = 3.0 / (1 + (1 - 100 / l_i)) = 2.0120, the other 0.9880; the shear
  // maximum likewise V = 1.5 / 1.4911 = 1.0060.
  const double N = 2.01196, Nanderer = 0.98804, V = 1.00598;
  EXPECT_NUM_REL(ft.VKA.BolzenMaxZuglast[0], N, rel);
  EXPECT_NUM_REL(ft.VKA.BolzenMaxQuerlast[0], V, rel);

  // Pull-out: psi_c = 1.67; N_Rk,p = 1.67 * 9.4 = 15.698; gamma_Mp = 1.5.
  EXPECT_NUM_REL(ft.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(true), 15.698, rel);
  EXPECT_NUM_REL(ft.Herausziehen_Betonversagen(), N / (15.698 / 1.5), rel);

  // Cone: N0 = 7.2 sqrt(20) 45^1.5 / 1000 = 9.720; s_cr,N = 222.75;
  // psi_s = 1 / (1 + (1 - 100/222.75)^1.5 * 0.98804/2.01196) = 0.83272.
  EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Bolzen_Zug(), 9.720, rel);
  EXPECT_NUM_REL(ft.Einfluss_Nachbarbolzen_Zug(0),
                 1 / (1 + std::pow(1 - 100 / 222.75, 1.5) * Nanderer / N), rel);
  const double NRkc = 9.720 * 0.832716;
  EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(0), NRkc, rel);
  int32_t id = 9;
  EXPECT_NUM_REL(ft.Kegelfoermiger_Betonausbruch(id), N / (NRkc / 1.5), rel);
  EXPECT_EQ(id, 0);  // both studs equal: the first governs

  // Splitting is skipped in cracked concrete without edge or thickness;
  // blow-out needs an edge closer than hef / 2.
  id = 9;
  EXPECT_EQ(ft.Beton_Spalten(id), 0);
  EXPECT_EQ(ft.LokalerBetonausbruch(id), 0);
  EXPECT_EQ(id, 9);
  // Its resistance (used by the concrete interaction): min(15.698, 9.720)
  // * psi_s,sp (s_cr,sp = 270: 0.80299) * psi_h,sp (((0.5*222.75 + 45)/75)^(2/3)
  // = 1.63206) = 12.738.
  EXPECT_NUM_REL(ft.Versagen_durch_Spalten_Zug(0), 12.738, rel);

  // Pry-out: k8 = 1 for width 28; V_Rk,cp = N_Rk,c.
  EXPECT_NUM_REL(ft.Rueckwaertiger_Betonausbruch(id), V / (NRkc / 1.5), rel);

  // Steel: studs 15.3/1.85, connection 18/1.8, stud shear 18/1.54 and 18/1.8.
  EXPECT_NUM_REL(ft.VKA.Stahlversagen_Bolzen_Zug(), N / (15.3 / 1.85), rel);
  EXPECT_NUM_REL(ft.VKA.Verbindung_Schiene_Bolzen_Zug(), N / 10, rel);
  EXPECT_NUM_REL(ft.VKA.Querlast_Stahlversagen_Anker(V, karvelo::Hebelarm{0}), V / (18 / 1.54),
                 rel);
  // Screw M10 A4-70 in a 28 channel: 30.9/1.87 and 24.4/1.56.
  EXPECT_NUM_REL(ft.VTR.Stahlversagen_Zug(3, ft.VKA.GetName()), 3 / (30.9 / 1.87), rel);
  EXPECT_NUM_REL(ft.VTR.Stahlversagen_Quer(1.5, ft.VKA.GetName()), 1.5 / (24.4 / 1.56), rel);
  // Channel bending: 3.0 * 100 / 4 = 75 kN mm against 432 / 1.15.
  EXPECT_NUM_REL(ft.VKA.Biegung_Ankerschiene(ft.ZugLast, ft.Schraubenraster), 75 / (432 / 1.15),
                 rel);

  // Interactions: 7.1 (3/16.524)^2 + (1.5/15.641)^2; 7.2 lips 0.3^2 + 0.15^2;
  // 7.3 linear form min(0.24328 + 0.10060, 0.24328^2 + (V/8.2703)^2) (form 2);
  // 7.4 power form 0.37286^1.5 + 0.18643^1.5.
  EXPECT_NUM_REL(ft.Interaktion_Stahlversagen_Schraube(id), 0.0421588, rel);
  int32_t modus = 0;
  EXPECT_NUM_REL(ft.Interaktion_Lokales_Aufbiegen_Schiene(id, modus), 0.1125, rel);
  EXPECT_EQ(modus, 1);
  int32_t pos = 9;
  EXPECT_NUM_REL(ft.Interaktion_Stahlversagen_Anker_Schiene(ft.Schraubenraster, pos, id, modus),
                 0.0739794, rel);
  EXPECT_EQ(modus, 2);
  EXPECT_EQ(pos, 0);
  std::vector<float> beta;
  EXPECT_NUM_REL(ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta), 0.308175, rel);
  ASSERT_EQ(beta.size(), 9u);
  EXPECT_NUM_REL(beta[2], 0.372862, rel);
  EXPECT_NUM_REL(beta[3], 0.186431, rel);
  EXPECT_EQ(beta[6], 7);  // cone governs in tension
  EXPECT_EQ(beta[7], 6);  // pry-out in shear
  EXPECT_EQ(beta[8], 1.5f);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(id, 0);
}

TEST_F(ChannelElementZugTest, PartialFactors) {
  TSchieneFertigteil ft;
  EXPECT_NUM_NEAR(ft.Teilsicherheitsbeiwert_Pullout_Zug(), 1.5, 1e-6);
  EXPECT_NUM_NEAR(ft.Teilsicherheitsbeiwert_Betonausbruch(), 1.5, 1e-6);
  const float vorher = ft.Herausziehen_Betonversagen();
  ft.SetkontrolliertesFertigteil(true);
  EXPECT_NUM_NEAR(ft.Teilsicherheitsbeiwert_Pullout_Zug(), 1.35, 1e-6);
  EXPECT_NUM_NEAR(ft.Teilsicherheitsbeiwert_Betonausbruch(), 1.35, 1e-6);
  EXPECT_NUM_REL(ft.Herausziehen_Betonversagen(), vorher * 1.35 / 1.5, 1e-5);
  EXPECT_NUM_NEAR(ft.Stahlversagen_Rueckhaengebewehrung_Teilsicherheitsbeiwert(), 1.15, 1e-6);
}

TEST_F(ChannelElementZugTest, PullOutFactorByClass) {
  const struct {
    const char* klasse;
    float psi;
  } cases[] = {{"C12/15", 1.0f},  {"C16/20", 1.33f}, {"C20/25", 1.67f}, {"C25/30", 2.08f},
               {"C30/37", 2.5f},  {"C35/45", 2.92f}, {"C40/50", 3.33f}, {"C45/55", 3.75f},
               {"C50/60", 4.17f}, {"C55/67", 4.58f}, {"C60/75", 5.0f}};
  TSchieneFertigteil ft;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.klasse);
    ft.Beton.SetBeton(c.klasse);
    EXPECT_NUM_NEAR(ft.Erhoehungsfaktor_Pullout_Zug(), c.psi, 1e-6);
    if (ft.Beton.DruckWert() <= 55) {
      EXPECT_NUM_NEAR(c.psi, ft.Beton.DruckWert() / 12, 0.005);  // f_ck / 12
    }
  }
}

TEST_F(ChannelElementZugTest, C16_20PullOutFollowsItsStrength) {
  TSchieneFertigteil ft;
  ft.Beton.SetBeton("C16/20");
  EXPECT_NUM_NEAR(ft.Erhoehungsfaktor_Pullout_Zug(), 1.33, 1e-6);
  EXPECT_NUM_REL(ft.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(true), 1.33 * 9.4, 1e-6);
}

TEST_F(ChannelElementZugTest, ConeFactorByWidth) {
  const struct {
    const char* profil;
    float gerissen, ungerissen;
  } cases[] = {
      {"VKA-CE 28/15", 7.2f, 10.3f}, {"VKA-CE 38/17", 7.8f, 11.1f}, {"VKA-CE 40/25", 7.9f, 11.3f},
      {"VKA-CE 50/31", 8.1f, 11.6f}, {"VKA-CE 52/34", 8.7f, 12.4f}, {"HTA-CE 54/33", 8.7f, 12.4f},
      {"HTA-CE 40/22", 7.9f, 11.3f},
  };
  TSchieneFertigteil ft;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profil);
    ft.VKA.MaszeSetzen(c.profil, 500);
    ft.Beton.Setgerissen(true);
    EXPECT_NUM_NEAR(ft.GetK_Betonausbruch(), c.gerissen, 1e-6);
    ft.Beton.Setgerissen(false);
    EXPECT_NUM_NEAR(ft.GetK_Betonausbruch(), c.ungerissen, 1e-6);
  }
}

// Every profile's k_ch,N against the relation of its table: 8.9 alpha_ch in
// cracked and 12.7 alpha_ch in uncracked concrete (to the table's rounding).
TEST_F(ChannelElementZugTest, ConeFactorFollowsAlphaForEveryProfile) {
  TSchieneFertigteil ft;
  for (const auto& name : TAnkerschiene::ProfilNamen()) {
    SCOPED_TRACE(name);
    ft.VKA.MaszeSetzen(name, 500);
    const double alpha = std::pow(ft.VKA.GetMinEffektiveVerankerungstiefe() / 180.0, 0.15);
    ft.Beton.Setgerissen(true);
    EXPECT_NUM_NEAR(ft.GetK_Betonausbruch(), 8.9 * alpha, 0.1);
    ft.Beton.Setgerissen(false);
    EXPECT_NUM_NEAR(ft.GetK_Betonausbruch(), 12.7 * alpha, 0.1);
  }
}

TEST_F(ChannelElementZugTest, UnlistedWidthTakesAlphaRelation) {
  TSchieneFertigteil ft;
  ft.VKA.MaszeSetzen("HTA-CE 49/30", 500);  // alpha_ch 0.91
  ft.Beton.Setgerissen(true);
  EXPECT_NUM_NEAR(ft.GetK_Betonausbruch(), 8.9 * 0.91, 1e-5);
  ft.Beton.Setgerissen(false);
  EXPECT_NUM_NEAR(ft.GetK_Betonausbruch(), 12.7 * 0.91, 1e-5);
}

TEST_F(ChannelElementZugTest, SpacingEdgeAndCornerFactors) {
  TSchieneFertigteil ft;
  ft.SchieneSetzen("VKA-CE 28/15", 300);  // studs at 25, 150, 275
  // A stud whose neighbours carry nothing at its governing placement is not
  // reduced: a fixed screw straight over the middle stud loads the outer
  // studs equally, and the outer studs' own maxima see the middle one.
  ft.VKA.SetJustierung(false);
  ft.Schraubenraster = {150, 0, 0, 0};
  Rechnen(ft);
  const auto& m = ft.VKA.BolzenLastMatrix;
  const double scr = 222.75;
  EXPECT_NUM_REL(ft.Einfluss_Nachbarbolzen_Zug(1),
                 1 / (1 + 2 * std::pow(1 - 125 / scr, 1.5) * m[0][0][0] / m[1][0][0]), 1e-5);
  EXPECT_NUM_REL(ft.Einfluss_Nachbarbolzen_Zug(0),
                 1 / (1 + std::pow(1 - 125 / scr, 1.5) * m[1][0][0] / m[0][0][0]), 1e-5);

  const float ccr = ft.VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  const struct {
    float c11, c12, psi;
  } rand[] = {{-1, -1, 1},
              {ccr, -1, 1},
              {50, -1, std::sqrt(50 / ccr)},
              {90, 60, std::sqrt(60 / ccr)},
              {-1, 70, std::sqrt(70 / ccr)}};
  for (const auto& r : rand) {
    SCOPED_TRACE(testing::Message() << r.c11 << " " << r.c12);
    ft.SetRandabstand_c_11(r.c11);
    ft.SetRandabstand_c_12(r.c12);
    EXPECT_NUM_NEAR(ft.Einfluss_Bauteilrand_Zug(), r.psi, 1e-6);
  }
  // Member ends: the first stud (at 25) sees e_2,1 + 25 before it.
  ft.SetRandabstand_e_21(35);
  EXPECT_NUM_NEAR(ft.Rand_VorneHinten(25, "V"), 60, 0);
  EXPECT_EQ(ft.Rand_VorneHinten(25, "H"), 0);
  EXPECT_NUM_NEAR(ft.Einfluss_BauteilEcke_Zug(0), std::sqrt(60 / ccr), 1e-6);
  EXPECT_EQ(ft.Einfluss_BauteilEcke_Zug(1), 1);  // 185 >= c_cr,N
  ft.SetdichteBewehrung(true);
  EXPECT_NUM_NEAR(ft.Einfluss_Dichte_Bewehrung_Zug(), 0.5 + 45.0 / 200, 1e-6);
  ft.SchieneSetzen("VKA-CE 52/34", 500);
  EXPECT_EQ(ft.Einfluss_Dichte_Bewehrung_Zug(), 1);  // 0.5 + 151/200 capped
}

TEST_F(ChannelElementZugTest, SplittingConditionAndThicknessFactor) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_c_11(200);  // 3.6 hef = 162
  int32_t id = 0;
  EXPECT_FALSE(ft.Beton_Spalten_Bedingung());
  EXPECT_EQ(ft.Beton_Spalten(id), 0);
  ft.Beton.Setgerissen(false);
  EXPECT_TRUE(ft.Beton_Spalten_Bedingung());
  EXPECT_GT(ft.Beton_Spalten(id), 0);
  ft.Beton.Setgerissen(true);
  ft.SetRandabstand_c_11(150);
  EXPECT_TRUE(ft.Beton_Spalten_Bedingung());
  ft.SetRandabstand_c_11(-1);
  ft.SetDicke(70);  // below h_min 75
  EXPECT_TRUE(ft.Beton_Spalten_Bedingung());

  const double b = std::pow((0.5 * 222.75 + 45) / 75, 2.0 / 3.0);  // 1.632
  ft.SetDicke(150);                                                // 2 h_min
  EXPECT_NUM_NEAR(ft.Psi_hsp(), std::min(std::pow(2.0, 2.0 / 3.0), b), 1e-5);
  for (float h : {-1.0f, 0.0f}) {
    ft.SetDicke(h);
    EXPECT_NUM_NEAR(ft.Psi_hsp(), b, 1e-5);
  }
  ft.SchieneSetzen("VKA-CE 52/34", 500);
  ft.SetDicke(2000);
  EXPECT_LE(ft.Psi_hsp(), 2.0f);
  // Splitting edge factor: test against c_cr,N, ratio against 3 hef.
  ft.SchieneSetzen("VKA-CE 28/15", 150);
  ft.SetRandabstand_c_11(100);
  EXPECT_NUM_NEAR(ft.Einfluss_Bauteilrand_Spalten_Zug(), std::sqrt(100.0 / 135), 1e-6);
  ft.SetRandabstand_c_11(112);
  EXPECT_EQ(ft.Einfluss_Bauteilrand_Spalten_Zug(), 1);
}

TEST_F(ChannelElementZugTest, BlowOut) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_c_11(22.5f);
  EXPECT_FALSE(ft.LokalerBetonausbruch_Bedingung());
  ft.SetRandabstand_c_11(20);
  EXPECT_TRUE(ft.LokalerBetonausbruch_Bedingung());
  EXPECT_NUM_NEAR(ft.k5(), 8.7, 1e-6);
  // N0_Rk,cb = 8.7 * 20 * sqrt(104.5) * sqrt(20) / 1000.
  EXPECT_NUM_REL(ft.Betonversagen_LokalerBetonausbruch_N(),
                 8.7 * 20 * std::sqrt(104.5) * std::sqrt(20.0) / 1000, 1e-5);
  int32_t id = 7;
  EXPECT_GT(ft.LokalerBetonausbruch(id), 0);
  EXPECT_EQ(id, 0);
  ft.Beton.Setgerissen(false);
  EXPECT_NUM_NEAR(ft.k5(), 12.2, 1e-6);
}

TEST_F(ChannelElementZugTest, BlowOutCornerAndThicknessFactorsAreAtMostOne) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_c_11(20);
  ft.SetRandabstand_e_21(200);  // c_2 = 225 > 2 c_1
  EXPECT_EQ(ft.Einfluss_Bauteilecke_LokalerBetonausbruch(), 1);
  ft.SetRandabstand_e_21(5);  // c_2 = 30
  EXPECT_NUM_NEAR(ft.Einfluss_Bauteilecke_LokalerBetonausbruch(), std::sqrt(30.0 / 40), 1e-6);
  ft.SetDicke(500);  // f = min(455, 40): (40 + 45) / 80 > 1
  EXPECT_EQ(ft.Einfluss_Bauteildicke_LokalerBetonausbruch(), 1);
  ft.SetRandabstand_c_11(22);
  ft.SetDicke(50);  // f = 5: (5 + 45) / 88
  EXPECT_NUM_NEAR(ft.Betondeckung(), 5, 1e-6);
  EXPECT_NUM_NEAR(ft.Einfluss_Bauteildicke_LokalerBetonausbruch(), 50.0 / 88, 1e-6);
  ft.SetDicke(40);
  EXPECT_EQ(ft.Betondeckung(), -1);
}

TEST_F(ChannelElementZugTest, HangerReinforcement) {
  TSchieneFertigteil ft;
  EXPECT_EQ(ft.Stahlversagen_Zusatzbewehrung_Nachweis(), 0);  // no stirrups
  EXPECT_EQ(ft.Verbundversagen_Rueckhaengebewehrung(), 0);
  EXPECT_NUM_NEAR(ft.GetMinBetondicke(), ft.VKA.GetMinBauteildicke(), 0);
  ft.SetBewehrung_Betonueberdeckung(80);  // no effect without stirrups
  EXPECT_NUM_NEAR(ft.GetMinBetondicke(), ft.VKA.GetMinBauteildicke(), 0);

  ft.SetZugbewehrung(true);  // d_s 6, 2 legs, f_yk 500
  const double As = 3.14159265 * 9;
  EXPECT_NUM_REL(ft.BuegelBewehrung_Querschnitt(), As, 1e-6);
  EXPECT_NUM_REL(ft.Stahlversagen_Rueckhaengebewehrung(), 500 * As * 2 / 1000 / 1.15, 1e-6);
  EXPECT_NUM_REL(ft.Stahlversagen_Zusatzbewehrung_Nachweis(),
                 ft.VKA.MaxBolzenZuglast() / (500 * As * 2 / 1000 / 1.15), 1e-5);
  // a = tan 35 (2.5 * 6 - 13 / 2); l_1 = 45 - 15 - a; f_bd = 2.25 * 0.7 *
  // 1.0 * 0.21 * 20^(2/3) / 1.5.
  const double a = std::tan(35 * 3.14159265358979 / 180) * (15 - 6.5);
  const double l1 = 30 - a;
  const double fbd = 2.25 * 0.7 * 0.21 * std::pow(20.0, 2.0 / 3.0) / 1.5;
  EXPECT_NUM_REL(ft.Verbundversagen_Rueckhaengebewehrung_a(), a, 1e-5);
  EXPECT_NUM_REL(ft.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe(), l1, 1e-5);
  EXPECT_NUM_REL(ft.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit(), fbd, 1e-4);
  const double NRda = 2 * l1 * 3.14159265 * 6 * fbd / 0.7 / 1000;
  EXPECT_NUM_REL(ft.Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung(), NRda,
                 1e-4);
  EXPECT_NUM_REL(ft.Verbundversagen_Rueckhaengebewehrung(), ft.VKA.MaxBolzenZuglast() / NRda, 1e-4);
  // Anchorage: l_b,rqd = 500/1.15 * 6/4 / f_bd; l_bd = max(0.7 * ratio *
  // l_b,rqd, 0.3 * 0.7 * l_b,rqd, 60).
  const double lb = 500 / 1.15 * 1.5 / fbd;
  EXPECT_NUM_REL(ft.Bewehrung_Verankerungslaenge_Grundwert(), lb, 1e-4);
  const double ratio = ft.Stahlversagen_Zusatzbewehrung_Nachweis();
  const double lbd = std::max({0.7 * ratio * lb, 0.21 * lb, 60.0});
  EXPECT_NUM_REL(ft.Bewehrung_Verankerungslaenge_Berechnung(), lbd, 1e-4);
  const float gesamt = ft.Verbundversagen_Rueckhaengebewehrung_BewehrungGesamtlaenge();
  EXPECT_NUM_REL(gesamt, lbd + l1, 1e-4);
  const float konstruktiv = ft.Verbundversagen_Rueckhaengebewehrung_Konstruktiv();
  EXPECT_EQ(std::fmod(konstruktiv, 5.0f), 0);
  EXPECT_GE(konstruktiv, gesamt);
  EXPECT_LT(konstruktiv, gesamt + 10);
  EXPECT_NUM_NEAR(ft.GetMinBetondicke(), 15 + konstruktiv + 80, 1e-4);
  ft.SetguteVerbundbedingung(true);
  EXPECT_NUM_REL(ft.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit(), fbd / 0.7, 1e-4);
  ft.SetBewehrung_Durchmesser(40);
  EXPECT_NUM_NEAR(ft.Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser(), 0.92,
                  1e-6);
}

TEST_F(ChannelElementZugTest, NonPositiveResistanceFailsInsteadOfGoingNegative) {
  // Stirrups of 20 mm in a 45 mm deep channel leave an embedment l_1 <= 0:
  // the bond resistance is not positive and the check fails.
  TSchieneFertigteil ft;
  ft.SetZugbewehrung(true);
  ft.SetBuegelBewehrung_Durchmesser(20);
  ASSERT_LE(ft.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe(), 0);
  const float u = ft.Verbundversagen_Rueckhaengebewehrung();
  EXPECT_TRUE(std::isinf(u) && u > 0);
}

// Stirrups anchored over less than the minimum length l_1,min inside the
// breakout body (EN 1992-4:2018, 7.2.1.2(2)d: 4 d_s for bent tension
// stirrups alone, otherwise 10 d_s) passed 5.11 by the bond of the short
// length: with a tension load they fail; at the minimum they hold.
TEST_F(ChannelElementZugTest, AnchorageBelowItsMinimumLengthFailsUnderTension) {
  struct Fall {
    const char* name;
    bool quer;
    int32_t ds;
    float minimum;  // l_1,min, mm
    bool ausreichend;
  };
  // The default channel: l_1 = 45 - 15 - tan 35 (2.5 d_s - 6.5).
  const Fall faelle[] = {
      {"tension stirrups 6 mm: l_1 24,05 >= 4 * 6", false, 6, 24, true},
      {"tension stirrups 8 mm: l_1 20,55 < 4 * 8", false, 8, 32, false},
      {"with transverse bars: l_1 24,05 < 10 * 6", true, 6, 60, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil ft;
    ft.SetZugbewehrung(true);
    ft.SetQuerbewehrung(f.quer);
    ft.SetBuegelBewehrung_Durchmesser(f.ds);
    ASSERT_GT(ft.VKA.MaxBolzenZuglast(), 0);
    ASSERT_GT(ft.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe(), 0);
    EXPECT_NUM_NEAR(ft.Verbundversagen_Rueckhaengebewehrung_MindestEinbindetiefe(), f.minimum, 0);
    EXPECT_EQ(ft.Verbundversagen_Rueckhaengebewehrung_EinbindetiefeAusreichend(), f.ausreichend);
    const float u = ft.Verbundversagen_Rueckhaengebewehrung();
    if (f.ausreichend) {
      EXPECT_NUM_REL(u,
                     ft.VKA.MaxBolzenZuglast() /
                         ft.Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung(),
                     1e-6);
    } else {
      EXPECT_TRUE(std::isinf(u) && u > 0) << u;
      EXPECT_TRUE(std::isinf(VKA_Ergebnis(ft).Zug[10]));
    }
  }
}

}  // namespace
