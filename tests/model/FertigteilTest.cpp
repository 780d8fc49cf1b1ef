/*
 * Checks the base panel without anchors: default values, size limits, the adjustment of its forms
 * to new sizes, weight and centre of gravity, and the parsing of the wall concrete. A form with
 * thickness 0 is an opening, one with a thickness is a thickening on the inner face (z = 0) or the
 * outer face (z = panel thickness). Lengths are in mm with the origin at the panel centre, weights
 * in kN. Forms are put straight into the public Form list, and the size setters and weight methods
 * then work on that list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/panel/Fertigteil.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace fertigteil_test {

namespace {

// Adds nothing to the base class, so the tests see its behaviour alone.
class Platte : public TFertigteil {};

// Mind the order: height comes before width. x and y are the centre of the form, so x = 1200 with
// a width of 1000 covers 700 to 1700.
TVerformung FormAus(float x, float y, float z, float h, float b, float d) {
  TVerformung f;
  f.Setzen(x, y, z, h, b, d);
  return f;
}

TEST(Fertigteil, Defaults) {
  Platte p;
  EXPECT_EQ(p.GetBreite(), 4000);
  EXPECT_EQ(p.GetHoehe(), 3000);
  EXPECT_EQ(p.GetDicke(), 120);
  EXPECT_EQ(p.GetAbstand(), 180);
  EXPECT_EQ(p.GetBetonwichte(), 25);
  EXPECT_EQ(p.GetGebaeudehoehe(), 8000);
  EXPECT_EQ(p.GetWindLastZone(), 1);
  EXPECT_EQ(p.GetGelaendeart(), 0);
  EXPECT_EQ(p.GetWandverhaeltnis(), 1.0f);
  EXPECT_EQ(p.GetWandseiteDruck(), "D");
  EXPECT_EQ(p.GetWandseiteSog(), "A");
  EXPECT_EQ(p.Anzahl, 1);
  EXPECT_EQ(p.GetMinHoehe(), 240);
  EXPECT_EQ(p.GetMinBreite(), 300);
  EXPECT_EQ(p.GetMinDicke(), 70);
  EXPECT_EQ(p.GetMinAbstand(), 60);
  EXPECT_EQ(p.GetMaxBreite(), 12000);
  EXPECT_EQ(p.GetMaxHoehe(), 12000);
  EXPECT_EQ(p.GetMaxDicke(), 500);
  // In mm²: 4000 x 3000.
  EXPECT_EQ(p.GetFlaeche(), 12e6f);
  EXPECT_EQ(p.GetMaxAbmessung(), 4000);
}

TEST(Fertigteil, SizesAreClamped) {
  const struct {
    float breite, hoehe, dicke;
    float eBreite, eHoehe, eDicke;
  } cases[] = {
      {200, 100, 600, 300, 240, 500},
      {15000, 13000, 50, 12000, 12000, 50},  // thickness has no lower clamp
      {2500, 2500, 200, 2500, 2500, 200},
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
       std::numeric_limits<float>::quiet_NaN(), 300, 240, 500},
  };
  // The NaN row ends at the lower limit for width and height but at the upper one for the
  // thickness. Every comparison with NaN is false, so this depends on how the limits are compared;
  // rewriting the clamps can change it.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.breite << " " << c.hoehe << " " << c.dicke);
    Platte p;
    p.SetBreite(c.breite);
    p.SetHoehe(c.hoehe);
    p.SetDicke(c.dicke);
    EXPECT_EQ(p.GetBreite(), c.eBreite);
    EXPECT_EQ(p.GetHoehe(), c.eHoehe);
    EXPECT_EQ(p.GetDicke(), c.eDicke);
  }
}

TEST(Fertigteil, FormsFollowTheWidth) {
  Platte p;
  // As wide as the panel, so it keeps spanning it and takes the new width of 3000.
  p.Form.push_back(FormAus(0, 0, 0, 500, 4000, 50));     // spans the panel
  // Covers 700 to 1700, and the new edge is at 1500. What remains is 700 to 1500: width 800,
  // centre 1100.
  p.Form.push_back(FormAus(1200, 0, 0, 500, 1000, 0));   // overhangs by 200
  p.Form.push_back(FormAus(-1200, 0, 0, 500, 1000, 0));  // mirrored
  p.Form.push_back(FormAus(0, 0, 0, 500, 800, 0));       // inside, left alone
  p.SetBreite(3000);
  EXPECT_EQ(p.Form[0].GetBreite(), 3000);
  EXPECT_EQ(p.Form[0].GetPosX(), 0);
  EXPECT_EQ(p.Form[1].GetBreite(), 800);
  EXPECT_EQ(p.Form[1].GetPosX(), 1100);
  EXPECT_EQ(p.Form[2].GetBreite(), 800);
  EXPECT_EQ(p.Form[2].GetPosX(), -1100);
  EXPECT_EQ(p.Form[3].GetBreite(), 800);
  EXPECT_EQ(p.Form[3].GetPosX(), 0);
  for (const auto& f : p.Form) EXPECT_EQ(f.GetHoehe(), 500);
}

TEST(Fertigteil, FormsFollowTheHeight) {
  Platte p;
  p.Form.push_back(FormAus(0, 0, 0, 3000, 500, 0));
  // Covers 500 to 1500; the top edge drops to 1000, leaving 500 to 1000 with its centre at 750.
  p.Form.push_back(FormAus(0, 1000, 0, 1000, 500, 0));
  p.SetHoehe(2000);
  EXPECT_EQ(p.Form[0].GetHoehe(), 2000);
  EXPECT_EQ(p.Form[1].GetHoehe(), 500);  // overhang 500 cut, lower edge stays at 500
  EXPECT_EQ(p.Form[1].GetPosY(), 750);
}

// A form wholly beyond the new edge would get a negative width and a negative
// weight; nothing of it remains instead.
TEST(Fertigteil, FormBeyondTheNewEdgeKeepsNoNegativeSize) {
  Platte p;
  // Covers 1700 to 1900: inside the default panel, whose edge is at 2000, but wholly outside the
  // new edge at 1500.
  p.Form.push_back(FormAus(1800, 0, 0, 1000, 200, 0));
  p.SetBreite(3000);
  EXPECT_EQ(p.Form[0].GetBreite(), 0);
  EXPECT_EQ(p.Form[0].GetPosX(), 1500);
  // The bare panel alone, 3 x 3 x 0.12 x 25 = 27; the emptied form adds and removes nothing.
  EXPECT_NUM_NEAR(p.GetGewicht(), 27, 1e-5);
}

TEST(Fertigteil, OuterFormsFollowTheThickness) {
  Platte p;
  p.Form.push_back(FormAus(0, 0, 120, 500, 500, 40));
  p.Form.push_back(FormAus(0, 0, 0, 500, 500, 40));
  p.SetDicke(150);
  // The form lay on the outer face at z = 120 and moves with that face to 150; the one on the
  // inner face stays at 0.
  EXPECT_EQ(p.Form[0].GetPosZ(), 150);
  EXPECT_EQ(p.Form[1].GetPosZ(), 0);
}

// The plain panel weighs 4 x 3 x 0.12 x 25 = 36, the facing 12 x 0.02 x 18 = 4.32 with its centre
// at 120 + 10 = 130. An opening of 1 m² removes 3 of concrete and 0.36 of facing. The centre of
// gravity counts z negative towards the outer face, so an inner thickening enters with the
// opposite sign to the panel. Overlapping openings count by their union: 1.5 m² removes 4.5 with
// its centre at x = 250.
TEST(Fertigteil, WeightAndCentreOfGravity) {
  const struct {
    const char* name;
    float riemchenDicke, riemchenWichte;
    std::vector<TVerformung> formen;
    double gewicht, x, z;
  } cases[] = {
      {"plain", 0, 0, {}, 36, 0, -60},
      {"facing", 20, 18, {}, 40.32, 0, -(4.32 * 130 + 36 * 60) / 40.32},
      {"opening", 0, 0, {FormAus(0, 0, 0, 1000, 1000, 0)}, 33, 0, -60},
      {"opening with facing",
       20,
       18,
       {FormAus(0, 0, 0, 1000, 1000, 0)},
       40.32 - 3 - 0.36,
       0,
       -((4.32 - 0.36) * 130 + 33 * 60) / (40.32 - 3.36)},
      {"opening off centre", 0, 0, {FormAus(1000, 0, 0, 1000, 1000, 0)}, 33, -3000.0 / 33, -60},
      {"inner thickening",
       0,
       0,
       {FormAus(0, 0, 0, 500, 1000, 100)},
       37.25,
       0,
       -(36 * 60 - 1.25 * 50) / 37.25},
      {"outer thickening",
       0,
       0,
       {FormAus(0, 0, 120, 500, 1000, 100)},
       37.25,
       0,
       -(36 * 60 + 1.25 * 170) / 37.25},
      {"facing weight without thickness",
       0,
       18,
       {FormAus(0, 0, 120, 500, 1000, 100)},
       37.25,
       0,
       -(36 * 60 + 1.25 * 170) / 37.25},
      {"two equal openings on each other",
       0,
       0,
       {FormAus(0, 0, 0, 1000, 1000, 0), FormAus(0, 0, 0, 1000, 1000, 0)},
       33,
       0,
       -60},
      {"overlapping openings",
       0,
       0,
       {FormAus(0, 0, 0, 1000, 1000, 0), FormAus(500, 0, 0, 1000, 1000, 0)},
       36 - 4.5,
       -4.5 * 250 / 31.5,
       -60},
      {"touching openings do not overlap",
       0,
       0,
       {FormAus(-500, 0, 0, 1000, 1000, 0), FormAus(500, 0, 0, 1000, 1000, 0)},
       30,
       0,
       -60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Platte p;
    p.SetRiemchenDicke(c.riemchenDicke);
    p.SetRiemchenWichte(c.riemchenWichte);
    p.Form = c.formen;
    EXPECT_NUM_NEAR(p.GetGewicht(), c.gewicht, 1e-4);
    const TPunkt s = p.GetSchwerpunkt();
    EXPECT_NUM_NEAR(s.X, c.x, 1e-3);
    // All forms in the table have y = 0, so the centre of gravity may shift only in x and z.
    EXPECT_NUM_NEAR(s.Y, 0, 1e-3);
    EXPECT_NUM_NEAR(s.Z, c.z, 1e-3);
  }
}

// Pairwise correction leaves three stacked equal openings subtracting nothing
// (three removed, three overlaps added back); the union removes one.
TEST(Fertigteil, StackedOpeningsCountOnce) {
  Platte p;
  p.SetRiemchenDicke(20);
  p.SetRiemchenWichte(18);
  for (int i = 0; i < 3; ++i) p.Form.push_back(FormAus(0, 0, 0, 1000, 1000, 0));
  EXPECT_NUM_NEAR(p.GetGewicht(), 40.32 - 3.36, 1e-4);
  // The share of the forms alone, negative where they remove more than they add: 3 of concrete and
  // 0.36 of facing, once.
  EXPECT_NUM_NEAR(p.GetFormGewicht(), -3.36, 1e-5);
}

TEST(Fertigteil, OverlappingThickeningsCountWithTheGreaterThickness) {
  Platte p;
  p.Form.push_back(FormAus(0, 0, 0, 1000, 1000, 100));
  p.Form.push_back(FormAus(500, 0, 0, 1000, 1000, 50));
  // 1 m² × 0.10 m and the free half of the second 0.5 m² × 0.05 m.
  EXPECT_NUM_NEAR(p.GetFormGewicht(), 0.125 * 25, 1e-5);
  const TPunkt m = p.GetFormSchwerpunkt();
  // The result is a moment, not divided by the weight. The first form is centred at x = 0 and adds
  // nothing; the free half of the second covers 500 to 1000, so its 0.625 acts at 750.
  EXPECT_NUM_NEAR(m.X, 0.625 * 750, 1e-3);
  EXPECT_NUM_NEAR(m.Z, 2.5 * -50 + 0.625 * -25, 1e-3);
  // Thickenings on different faces never merge.
  p.Form[1].SetPosZ(120);
  // Now the second form counts with its full 1 m²: 1 x 0.05 x 25 = 1.25 beside the 2.5 of the
  // first.
  EXPECT_NUM_NEAR(p.GetFormGewicht(), 2.5 + 1.25, 1e-5);
}

// The facing is one layer: it is missing once where an opening and an outer
// thickening overlap.
TEST(Fertigteil, FacingMissingOverTheUnionOfOpeningsAndOuterThickenings) {
  Platte p;
  p.SetRiemchenDicke(20);
  p.SetRiemchenWichte(18);
  p.Form.push_back(FormAus(0, 0, 0, 1000, 1000, 0));
  p.Form.push_back(FormAus(500, 0, 120, 1000, 1000, 100));
  // The opening removes 3 of concrete and the thickening adds 2.5. The forms cover -500 to 500 and
  // 0 to 1000, together 1.5 m², over which 0.54 of facing is missing.
  EXPECT_NUM_NEAR(p.GetFormGewicht(), -3 + 2.5 - 1.5 * 0.02 * 18, 1e-5);
  const std::vector<TVerformung> r = p.GetFormRiemchen();
  // An assertion, since reading r[1] from a shorter list would be undefined behaviour.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].GetPosX(), 500);
  EXPECT_EQ(r[1].GetPosZ(), 120);
  // The piece has the thickness of the facing, not the 100 of the thickening it belongs to.
  EXPECT_EQ(r[1].GetDicke(), 20);
}

// The strength is a tenth of the number between the leading letters and the slash: "C20/25" gives
// 2.0, and "LC25,5/28" with its decimal comma 2.55. Without a slash, or without a number before
// it, the value falls back to 2.0, so "C35" does not give 3.5.
TEST(Fertigteil, WallConcreteStrength) {
  const struct {
    const char* text;
    float guete;
  } cases[] = {{"C20/25", 2.0f}, {"C30/37", 3.0f}, {"", 2.0f},     {"abc", 2.0f},
               {"C/25", 2.0f},   {"C35", 2.0f},    {"Cx/1", 2.0f}, {"LC25,5/28", 2.55f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Platte p;
    p.SetWandBeton(c.text);
    EXPECT_NUM_NEAR(p.GetWandBetonguete(), c.guete, 1e-6);
  }
}

TEST(Fertigteil, CheckAbstand) {
  Platte p;
  p.SetAbstand(60);
  EXPECT_TRUE(p.CheckAbstand());
  // The setter stores a value below the minimum of 60 unchanged and only the check reports it; the
  // limit itself still passes.
  p.SetAbstand(59.9f);
  EXPECT_FALSE(p.CheckAbstand());
}

}  // namespace

}  // namespace fertigteil_test
