// The corner plan of two restraint-anchor panels: where the panels begin,
// the return of the through-running panel, the anchor roots and the
// clearances, checked against hand calculations.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/panel/EckGeometrie.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

// Two default panels (3000 wide, first anchor at PosX 900, so 600 mm from
// the panel end; air gap 100), panel 1 120 thick, panel 2 160 thick with a
// 20 mm facing. The default anchor's turning length + pressure-point
// distance is 215 mm (checked below).
class EckGeometrieTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    fe1.SetDicke(120);
    fe2.SetDicke(160);
    fe2.SetRiemchenDicke(20);
  }
  TFertigteilEJ fe1, fe2;
};

TEST_F(EckGeometrieTest, DefaultAnchorsAsTheHandCalculationAssumes) {
  const TEinspannAnker& a = *fe1.PKE[0];
  EXPECT_EQ(fe1.GetBreite() / 2 - a.GetPosX(), 600.0f);
  EXPECT_EQ(fe1.GetAbstand(), 100.0f);
  EXPECT_EQ(a.GetDrehLaenge() + a.GetDruckpunktAbstand(), 215.0f);
  EXPECT_EQ(fe2.PKE[0]->GetDrehLaenge() + fe2.PKE[0]->GetDruckpunktAbstand(), 215.0f);
}

TEST_F(EckGeometrieTest, WhereThePanelsBeginAndTheirReturn) {
  // d1 = 120, d2 = 160 + 20 = 180.
  const struct {
    const char* fall;
    bool P;
    float E;
    float p1x, p2y, eck;
    bool stufe;
    float tiefe, breite;
  } faelle[] = {
      // Without return the butting panel begins past the other's thickness
      // and the 10 mm joint; no step.
      {"P, E 0", true, 0, 0, 130, 130, false, 0, 0},
      {"not P, E 0", false, 0, 190, 0, 190, false, 0, 0},
      // A return longer than the through-running panel is thick keeps that
      // thickness as its width; a shorter one steps in to thickness + 10.
      {"P, E 220 > d1", true, 220, 0, 220, 220, true, 210, 120},
      {"P, E 100 <= d1", true, 100, 0, 100, 100, true, 90, 130},
      {"not P, E 220 > d2", false, 220, 220, 0, 220, true, 210, 180},
      // Panel 2's return is measured against its own thickness, not panel 1's.
      {"not P, E 150 <= d2", false, 150, 150, 0, 150, true, 140, 190},
      // A negative or undefined corner dimension counts as no return.
      {"P, E -50", true, -50, 0, 130, 130, false, 0, 0},
      {"not P, E NaN", false, std::numeric_limits<float>::quiet_NaN(), 190, 0, 190, false, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const TEckGeometrie g = EckGeometrieBerechnen(fe1, fe2, f.P, f.E);
    EXPECT_EQ(g.d1, 120.0f);
    EXPECT_EQ(g.d2, 180.0f);
    EXPECT_EQ(g.Platte1_x, f.p1x);
    EXPECT_EQ(g.Platte2_y, f.p2y);
    EXPECT_EQ(g.Eckmass, f.eck);
    EXPECT_EQ(g.Stufe, f.stufe);
    EXPECT_EQ(g.StufeTiefe, f.tiefe);
    EXPECT_EQ(g.StufeBreite, f.breite);
  }
}

TEST_F(EckGeometrieTest, AnchorRootsReachesAndClearances) {
  const TEckGeometrie g = EckGeometrieBerechnen(fe1, fe2, true, 0);
  ASSERT_TRUE(g.Anker1.Vorhanden && g.Anker2.Vorhanden && g.KlarheitGueltig);
  // Anchor 1 on the inner face of panel 1, 600 from its end at x = 0.
  EXPECT_EQ(g.Anker1.Wurzel_x, 600.0f);
  EXPECT_EQ(g.Anker1.Wurzel_y, 120.0f);
  EXPECT_EQ(g.Anker1.Reichweite, 120.0f + 100 + 215);  // 435
  // Anchor 2 on the inner face of panel 2, which begins at y = 130.
  EXPECT_EQ(g.Anker2.Wurzel_x, 180.0f);
  EXPECT_EQ(g.Anker2.Wurzel_y, 130.0f + 600);
  EXPECT_EQ(g.Anker2.Reichweite, 180.0f + 100 + 215);  // 495
  EXPECT_EQ(g.Klarheit1, 600.0f - 495);                // 105
  EXPECT_EQ(g.Klarheit2, 730.0f - 435);                // 295

  // Moving anchor 1 towards the corner eats the clearance and passes the
  // reach of anchor 2.
  fe1.PKE[0]->SetPosX(fe1.GetBreite() / 2 - 450);
  const TEckGeometrie n = EckGeometrieBerechnen(fe1, fe2, true, 0);
  EXPECT_EQ(n.Klarheit1, -45.0f);
  // With panel 2 running through, panel 1 begins 190 further along.
  const TEckGeometrie q = EckGeometrieBerechnen(fe1, fe2, false, 0);
  EXPECT_EQ(q.Anker1.Wurzel_x, 190.0f + 450);
  EXPECT_EQ(q.Anker2.Wurzel_y, 600.0f);
  EXPECT_EQ(q.Klarheit1, 640.0f - 495);
  EXPECT_EQ(q.Klarheit2, 600.0f - 435);
}

TEST_F(EckGeometrieTest, ThicknessIsRoundedToWholeMillimetresHalvesToEven) {
  fe1.SetDicke(120.5f);
  fe2.SetDicke(121.5f);
  fe2.SetRiemchenDicke(0);
  const TEckGeometrie g = EckGeometrieBerechnen(fe1, fe2, true, 0);
  EXPECT_EQ(g.d1, 120.0f);
  EXPECT_EQ(g.d2, 122.0f);
}

TEST_F(EckGeometrieTest, PanelWithoutAnchorsHasNoAnchorAndNoClearances) {
  fe2.PKE.clear();
  const TEckGeometrie g = EckGeometrieBerechnen(fe1, fe2, true, 220);
  EXPECT_TRUE(g.Anker1.Vorhanden);
  EXPECT_FALSE(g.Anker2.Vorhanden);
  EXPECT_FALSE(g.KlarheitGueltig);
  EXPECT_EQ(g.Klarheit1, 0.0f);
  EXPECT_EQ(g.Klarheit2, 0.0f);
  // The panels themselves are unaffected.
  EXPECT_EQ(g.Platte2_y, 220.0f);
  EXPECT_EQ(g.Anker1.Wurzel_x, 600.0f);

  fe1.PKE.clear();
  const TEckGeometrie h = EckGeometrieBerechnen(fe1, fe2, false, 0);
  EXPECT_FALSE(h.Anker1.Vorhanden);
  EXPECT_EQ(h.Platte1_x, 190.0f);
}

}  // namespace
