#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/Textsprache.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace fertigteil_hz_lasten_test {

namespace {

using karvelo::test::GlobalsTest;

class FertigteilHZLasten : public GlobalsTest {};

float Tan(float grad) { return std::tan(grad * std::numbers::pi_v<float> / 180.0f); }

TEST_F(FertigteilHZLasten, HangerLoads) {
  const struct {
    const char* name;
    float eigenlast;
    bool symmetrisch;
    float x2;
    float f1, f2;
  } cases[] = {
      {"symmetric", 0, true, -1200, 18, 18},
      {"superimposed load", 2, true, -1200, 22, 22},
      {"unsymmetric, centred", 2, false, -1200, 22, 22},
      // Lever rule: PKH2, nearer the centre of gravity, carries 1200/1800 of G.
      {"unsymmetric, hanger moved in", 0, false, -600, 600 * 36 / 1800.0f, 1200 * 36 / 1800.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFertigteilHZ p;
    p.SetEigenlast(c.eigenlast);
    p.SetLastenSymmetrisch(c.symmetrisch);
    p.PKH2().SetPosX(c.x2);
    p.Ankerlasten();
    EXPECT_NUM_NEAR(p.PKH1().GetLast(), c.f1, 1e-4);
    EXPECT_NUM_NEAR(p.PKH2().GetLast(), c.f2, 1e-4);
  }
}

TEST_F(FertigteilHZLasten, UnsymmetricModeKeepsCompanionLoads) {
  TFertigteilHZ p;
  const float vorher = p.DZu1().GetDrucklast();
  p.SetLastenSymmetrisch(false);
  p.SetEigenlast(3);
  p.SetZusatzLast(5);
  p.SetWindLastZone(4);
  p.Ankerlasten();
  EXPECT_EQ(p.DZu1().GetDrucklast(), vorher);
  EXPECT_NUM_NEAR(p.DZo1().GetWindDruck(), 1.5, 1e-5);
}

TEST_F(FertigteilHZLasten, AdditionalLoadAtTheTopEdge) {
  TFertigteilHZ p;
  const float u0 = p.DZu1().GetDrucklast(), o0 = p.DZo1().GetDrucklast();
  p.SetZusatzLast(2.7f);
  p.SetZusatzWindDruck(5.4f);
  p.Ankerlasten();
  // a = 150, c = 2700.
  EXPECT_NUM_NEAR(p.DZu1().GetDrucklast() - u0, -150.0 / 2700 * 2.7, 1e-4);
  EXPECT_NUM_NEAR(p.DZo1().GetDrucklast() - o0, 2850.0 / 2700 * 2.7, 1e-4);
  EXPECT_NUM_NEAR(p.DZu2().GetWindDruck(), 1.5 - 150.0 / 2700 * 5.4, 1e-4);
  EXPECT_NUM_NEAR(p.DZo2().GetWindDruck(), 1.5 + 2850.0 / 2700 * 5.4, 1e-4);
}

// Property: whatever the panel, the companion parts hold the panel in
// equilibrium — horizontal forces and moments about the upper parts.
TEST_F(FertigteilHZLasten, DistributionIsInEquilibrium) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> breite(1500, 8000), hoehe(1200, 6000), dicke(90, 250),
      last(0, 4), zusatz(-3, 3), lage(0, 400), abstand(60, 280);
  for (int i = 0; i < 60; ++i) {
    TFertigteilHZ p;
    p.SetBreite(breite(rng));
    p.SetHoehe(hoehe(rng));
    p.SetDicke(dicke(rng));
    p.SetAbstand(abstand(rng));
    p.SetEigenlast(last(rng));
    p.SetLage(lage(rng));
    p.SetZusatzLast(zusatz(rng));
    p.SetZusatzWindDruck(zusatz(rng));
    p.SetZusatzWindSog(zusatz(rng));
    p.SetWindLastZone(1 + i % 4);
    if (i % 3 == 0) {
      TVerformung f;
      f.Setzen(300, -200, 0, 400, 600, 0);
      p.Form.push_back(f);
    }
    p.Ankerlasten();
    SCOPED_TRACE(testing::Message() << "panel " << i);
    ASSERT_TRUE(p.LastverteilungMoeglich());
    const float G = p.GetGewicht(), Q = p.GetEigenlast() * p.GetBreite() / 1000;
    EXPECT_NUM_REL(p.PKH1().GetLast() + p.PKH2().GetLast(), G + Q, 1e-5);
    const double t = Tan(p.PKH1().GetWinkel()), V = (G + Q) / 2;
    const double yo = p.DZo1().GetPosY(), yu = p.DZu1().GetPosY(), yh = p.PKH1().GetPosY();
    const double a = p.GetHoehe() / 2 - yo, c = yo - yu;
    const double unten = p.DZu1().GetDrucklast(), oben = p.DZo1().GetDrucklast();
    EXPECT_NUM_NEAR(unten + oben, t * V + p.GetZusatzLast(), 1e-3);
    const double M = t * V * (yo - yh) + G / 2.0 * -p.GetSchwerpunkt().Z +
                     Q / 2.0 * (p.GetLage() - p.GetAbstand());
    EXPECT_NUM_NEAR(unten * c + p.GetZusatzLast() * a, M, 1e-3 * std::max(1.0, std::fabs(M)));
    const double wd = p.GetWindDruck() / 2, ws = p.GetWindSog() / 2;
    EXPECT_NUM_NEAR(p.DZu2().GetWindDruck() + p.DZo2().GetWindDruck(), wd + p.GetZusatzWindDruck(),
                    1e-3);
    EXPECT_NUM_NEAR(p.DZu1().GetWindDruck() * c + p.GetZusatzWindDruck() * a, wd * yo, 1e-2);
    EXPECT_NUM_NEAR(p.DZu1().GetWindSog() + p.DZo1().GetWindSog(), ws + p.GetZusatzWindSog(), 1e-3);
    EXPECT_EQ(p.DZu1().GetDrucklast(), p.DZu2().GetDrucklast());
    EXPECT_EQ(p.DZo1().GetWindSog(), p.DZo2().GetWindSog());
  }
}

TEST_F(FertigteilHZLasten, ZeroAngleGivesPureMoment) {
  TFertigteilHZ p;
  p.SetAbstand(0);  // a hanger without air gap stands upright
  // Its level exists where its height is typed (the table's first step).
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    h->HoeheManuell = true;
    h->SetHoehe(500);
  }
  p.SetEigenlast(2);
  p.SetLage(100);
  p.Ankerlasten();
  ASSERT_EQ(p.PKH1().GetWinkel(), 0);
  const double m = (18 * 60 + 4 * 100) / 2700.0;
  EXPECT_NUM_NEAR(p.DZu1().GetDrucklast(), m, 1e-5);
  EXPECT_NUM_NEAR(p.DZo1().GetDrucklast(), -m, 1e-5);
  EXPECT_NUM_NEAR(p.DZu1().GetWindDruck(), 3.0 * 1350 / 2700, 1e-5);
  EXPECT_NUM_NEAR(p.DZo1().GetWindDruck(), 3.0 - 3.0 * 1350 / 2700, 1e-5);
}

// With the default placement a panel 240 to 300 mm high has its upper parts
// at or below its lower parts (c = y_o − y_u ≤ 0); the loads divided by c
// were infinite or of the wrong sign while the positions showed valid, and
// then the loads of the earlier layout stayed. The supports' loads are no
// numbers now, the hangers still carry their halves, and the panel says why.
TEST_F(FertigteilHZLasten, NoDistributionWithoutPartSpacing) {
  for (const float hoehe : {300.0f, 240.0f}) {
    SCOPED_TRACE(hoehe);
    TFertigteilHZ p;
    p.SetHoehe(hoehe);
    p.BauteilNeuSetzen(karvelo::Plattenhoehe{0}, karvelo::Plattenbreite{p.GetBreite()});
    ASSERT_LE(p.DZo1().GetPosY() - p.DZu1().GetPosY(), 0);
    p.DZu1().SetDrucklast(1.25f);
    p.Ankerlasten();
    EXPECT_FALSE(p.LastverteilungMoeglich());
    for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z) {
      const TBauteil& t = p.Bauteil(z);
      EXPECT_TRUE(std::isnan(t.GetDrucklast()) && std::isnan(t.GetWindDruck()) &&
                  std::isnan(t.GetWindSog()));
      EXPECT_FALSE(p.AnkerPositionKontrolle()[static_cast<std::size_t>(z)][1]);
    }
    EXPECT_FLOAT_EQ(p.PKH1().GetLast(), p.GetGewicht() / 2);
    EXPECT_EQ(p.EingabeHinweis().Text(karvelo::kDeutsch),
              " Abstützungen oben nicht über den unteren: ihre Auflagerlasten sind nicht zu "
              "berechnen.");
  }
}

// Tooth anchors above dowels need no vertical distance of their own (both
// minima 0): at one height the pairs still leave the distribution without
// its lever arm, and each place names it as the bound it fails by.
TEST_F(FertigteilHZLasten, PairsAtOneHeightWithoutMinimaNameTheirBound) {
  TFertigteilHZ p;
  p.BauteileInit("ZH", "H1", "VD");
  const float y = p.DZu1().GetPosY();
  ASSERT_EQ(p.DZo1().GetMinPosY() + p.DZu1().GetMinPosY(), 0);
  p.DZo1().SetPosY(y);
  p.DZo2().SetPosY(y);
  p.Neuberechnen();
  ASSERT_FALSE(p.LastverteilungMoeglich());
  const TPKHErgebnis e = PKH_Ergebnis(p);
  const struct {
    std::size_t ort;
    const char* text;
  } faelle[] = {{kPKHObenOrt, "Abstützungen oben nicht über den Abstützungen unten"},
                {kPKHUntenOrt, "Abstützungen unten nicht unter den Abstützungen oben"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ort);
    const TPKHVerdikt& v = e.Verdikt[f.ort];
    EXPECT_TRUE(v.Faellt);
    EXPECT_TRUE(v.Wegen(TPKHGrund::Lage));
    ASSERT_EQ(v.Maengel.size(), 1u);
    EXPECT_EQ(v.Maengel[0].Beschreibung().Text(karvelo::kDeutsch), f.text);
  }
}

TEST_F(FertigteilHZLasten, NoDistributionWithoutHangerSpacing) {
  TFertigteilHZ p;
  p.SetLastenSymmetrisch(false);
  p.PKH1().SetPosX(0);
  p.PKH2().SetPosX(0);
  p.DZo1().SetDrucklast(3);
  p.Ankerlasten();
  EXPECT_FALSE(p.LastverteilungMoeglich());
  EXPECT_TRUE(std::isnan(p.PKH1().GetLast()) && std::isnan(p.PKH2().GetLast()));
  // The support loads are the user's.
  EXPECT_EQ(p.DZo1().GetDrucklast(), 3);
  const auto k = p.AnkerPositionKontrolle();
  EXPECT_FALSE(k[TFertigteilHZ::kPKH1][0]);
  EXPECT_FALSE(k[TFertigteilHZ::kPKH2][0]);
  EXPECT_EQ(
      p.EingabeHinweis().Text(karvelo::kDeutsch),
      " Hängezuganker an einer Stelle der Plattenlänge: ihre Lasten sind nicht zu berechnen.");
}

TEST_F(FertigteilHZLasten, ClearanceToTheHangerGrowsAbove22kN) {
  for (const auto& [last, frei] : {std::pair{22.0f, true}, std::pair{22.1f, false}}) {
    SCOPED_TRACE(last);
    TFertigteilHZ p;
    p.PKH1().SetLast(last);
    p.DZo1().SetPosX(p.PKH1().GetPosX() + 120);
    p.DZo1().SetPosY(p.PKH1().GetPosY() + 10);
    const auto k = p.AnkerPositionKontrolle();
    EXPECT_EQ(k[TFertigteilHZ::kDZo1][0], frei);
    EXPECT_EQ(k[TFertigteilHZ::kDZo1][1], frei);
    EXPECT_TRUE(k[TFertigteilHZ::kDZo2][1]);
  }
}

TEST_F(FertigteilHZLasten, PositionChecks) {
  const struct {
    const char* name;
    int32_t zeile;
    float x, y;
    bool okX, okY;
  } cases[] = {
      {"hanger beyond the side edge", TFertigteilHZ::kPKH1, 1900, 0, false, true},
      {"hanger on the wrong side", TFertigteilHZ::kPKH1, -50, 0, false, true},
      {"hanger too low", TFertigteilHZ::kPKH1, 1200, -1400, true, false},
      {"upper part above the top edge", TFertigteilHZ::kDZo1, 1350, 1490, true, false},
      {"upper part on the wrong side", TFertigteilHZ::kDZo2, 10, 1350, false, true},
      {"lower part below the bottom edge", TFertigteilHZ::kDZu2, -1350, -1495, true, false},
      {"lower part beyond the side edge", TFertigteilHZ::kDZu1, 1995, -1350, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFertigteilHZ p;
    TBauteil& b = p.Bauteil(c.zeile);
    b.SetPosX(c.x);
    if (c.y != 0) b.SetPosY(c.y);
    const auto k = p.AnkerPositionKontrolle();
    EXPECT_EQ(k[static_cast<std::size_t>(c.zeile)][0], c.okX);
    EXPECT_EQ(k[static_cast<std::size_t>(c.zeile)][1], c.okY);
  }
}

TEST_F(FertigteilHZLasten, OpeningsMarkParts) {
  TFertigteilHZ p;
  TVerformung f;
  f.Setzen(1350, -1250, 0, 400, 400, 0);  // around the lower part on the PKH1 side
  p.Form.push_back(f);
  auto k = p.AnkerPositionKontrolle();
  EXPECT_FALSE(k[TFertigteilHZ::kDZu1][0]);
  EXPECT_FALSE(k[TFertigteilHZ::kDZu1][1]);
  EXPECT_TRUE(k[TFertigteilHZ::kDZu2][0]);
  p.Form[0].SetDicke(50);  // a thickening is no opening
  k = p.AnkerPositionKontrolle();
  EXPECT_TRUE(k[TFertigteilHZ::kDZu1][0]);
}

TEST_F(FertigteilHZLasten, SmallChecks) {
  TFertigteilHZ p;
  const float mX = p.PKH1().GetMinPosX();
  p.SetBreite(4 * mX);
  EXPECT_TRUE(p.CheckBreite());
  p.SetBreite(4 * mX - 1);
  EXPECT_FALSE(p.CheckBreite());

  TFertigteilHZ d;
  d.SetDicke(d.PKH1().GetMinBetondicke() - 1);
  EXPECT_FALSE(d.CheckDicke());
  d.SetDicke(300);
  EXPECT_TRUE(d.CheckDicke());

  TFertigteilHZ a;
  a.PKH1().SetPosX(mX);
  a.PKH2().SetPosX(-mX);
  EXPECT_TRUE(a.CheckAnkerAbstand());
  a.PKH2().SetPosX(-mX + 1);
  EXPECT_FALSE(a.CheckAnkerAbstand());

  TFertigteilHZ u;
  const float minU = u.PKH1().minUnten;
  u.PKH1().SetPosY(-1500 + minU);
  EXPECT_TRUE(u.CheckAnkerUnten());
  u.PKH1().SetPosY(-1500 + minU - 1);
  EXPECT_FALSE(u.CheckAnkerUnten());
}

}  // namespace

}  // namespace fertigteil_hz_lasten_test
