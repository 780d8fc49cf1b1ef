#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/panel/Punkt.h"
#include "model/panel/Raster.h"
#include "model/panel/Verformung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

TEST(PunktTest, LengthAndNormalisation) {
  TPunkt p(3, 4, 12);
  EXPECT_EQ(p.B, 0);
  EXPECT_EQ(p.H, 0);
  EXPECT_EQ(p.D, 0);
  EXPECT_NUM_NEAR(p.GetVektorLaenge(), 13.0, 1e-6);
  p.Normieren();
  EXPECT_NUM_NEAR(p.X, 3.0 / 13, 1e-6);
  EXPECT_NUM_NEAR(p.Y, 4.0 / 13, 1e-6);
  EXPECT_NUM_NEAR(p.Z, 12.0 / 13, 1e-6);
  EXPECT_NUM_NEAR(p.GetVektorLaenge(), 1.0, 1e-6);
}

TEST(RasterTest, AddKeepsAscendingXAndPutsEqualXFirst) {
  TRaster r;
  r.Add(50, 1, 0, 0, 0, 0);
  r.Add(10, 2, 0, 0, 0, 0);
  r.Add(30, 3, 0, 0, 0, 0);
  r.Add(10, 4, 0, 0, 0, 0);
  ASSERT_EQ(r.Raster.size(), 4u);
  const float xs[] = {10, 10, 30, 50};
  const float ys[] = {4, 2, 3, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.Raster[i].X, xs[i]) << i;
    EXPECT_EQ(r.Raster[i].Y, ys[i]) << i;
  }
}

TEST(RasterTest, AddEmptiesTheSelection) {
  TRaster r;
  r.Add(0, 0, 0, 100, 10, 5);
  r.AktivSetzen(50);
  ASSERT_EQ(r.aktiv.size(), 1u);
  r.Add(200, 0, 0, 10, 10, 5);
  EXPECT_TRUE(r.aktiv.empty());
  EXPECT_TRUE(r.aktivY.empty());
}

TEST(RasterTest, SelectionBoundaries) {
  TRaster r;
  r.Add(10, 0, 0, 50, 10, 5);  // 10 .. 60
  r.Add(0, 5, 0, 100, 10, 5);  // 0 .. 100
  struct Case {
    float pos;
    bool oeffnung;
    std::vector<int32_t> expected;  // indices in grid order 0: X 0, 1: X 10
  } cases[] = {
      {10, false, {0}},                                 // the cell starting at 10 is not selected
      {10, true, {1, 0}},                               // ... but is for openings (Y 0 before Y 5)
      {100, false, {0}},                                // end of a cell counts
      {100, true, {0}},       {100.0004f, false, {0}},  // equal at 1/1000
      {100.0004f, true, {0}}, {100.002f, true, {}},    {0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pos << (c.oeffnung ? " opening" : ""));
    if (c.oeffnung) {
      r.OeffnungAktivSetzen(c.pos);
    } else {
      r.AktivSetzen(c.pos);
    }
    EXPECT_EQ(r.aktiv, c.expected);
    ASSERT_EQ(r.aktivY.size(), r.aktiv.size());
    for (std::size_t i = 0; i < r.aktiv.size(); ++i) {
      EXPECT_EQ(r.aktivY[i], r.Raster[static_cast<std::size_t>(r.aktiv[i])].Y);
    }
  }
}

TEST(RasterTest, SelectionOrdersByYAndKeepsGridOrderForEqualY) {
  TRaster r;
  r.Add(0, 300, 0, 100, 10, 0);
  r.Add(1, 100, 0, 100, 10, 0);
  r.Add(2, 300.0002f, 0, 100, 10, 0);  // equal to 300 at 1/1000
  r.Add(3, 200, 0, 100, 10, 0);
  r.AktivSetzen(50);
  EXPECT_EQ(r.aktiv, (std::vector<int32_t>{1, 3, 0, 2}));
}

TEST(RasterTest, OpeningSidesCompareExactly) {
  TRaster r;
  r.Add(0, 0, 0, 100, 50, 0);         // 0: touches X 100 at its end
  r.Add(100, 0, 0, 20, 50, 0);        // 1: starts at X 100
  r.Add(200, 400, 0, 20, 100, 0);     // 2: ends at Y 500
  r.Add(300, 0, 0, 0, 500, 0);        // 3: no width
  r.Add(400, 0, 0, 100, 500, 5);      // 4: not an opening cell (depth)
  r.Add(500, 0, 0, 100.001f, 50, 0);  // 5: near, not equal
  EXPECT_EQ(r.OeffnungSeiten(100, 0), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(r.OeffnungSeiten(0, 500), (std::vector<int32_t>{2}));
  EXPECT_EQ(r.OeffnungSeiten(0, 0), (std::vector<int32_t>{}));
  EXPECT_EQ(r.OeffnungSeiten(600, 0), (std::vector<int32_t>{}));
}

struct SchnittCase {
  const char* name;
  std::vector<std::vector<float>> cells;  // X, Y, B, H
  const char* seite;
  std::vector<float> expected;
};

TEST(RasterTest, EdgePiecesLeftByCells) {
  // Rectangle [0, 1000] x [0, 3000].
  const SchnittCase cases[] = {
      {"L split", {{0, 1000, 200, 1000}}, "L", {0, 1000, 2000, 3000}},
      {"L covered", {{0, -100, 200, 3200}}, "L", {}},
      {"L cell from first", {{0, 0, 200, 500}}, "L", {0, 3000}},
      {"L cell to last", {{0, 2500, 200, 500}}, "L", {0, 3000}},
      {"L cut start", {{-50, -100, 200, 600}}, "L", {500, 3000}},
      {"L cut end", {{-50, 2800, 200, 600}}, "L", {0, 2800}},
      {"L cell above", {{-50, 3100, 200, 600}}, "L", {0, 3000}},
      {"L two splits",
       {{0, 1000, 10, 100}, {0, 2000, 10, 100}},
       "L",
       {0, 1000, 1100, 2000, 2100, 3000}},
      {"R not at L", {{0, 1000, 200, 1000}}, "R", {0, 3000}},
      {"R split", {{1000, 1000, 200, 1000}}, "R", {0, 1000, 2000, 3000}},
      {"O cut start", {{-10, -50, 410, 100}}, "O", {400, 1000}},
      {"O not crossing", {{-10, 0, 410, 100}}, "O", {0, 1000}},
      {"O covered", {{-10, -50, 1100, 100}}, "O", {}},
      {"O reaching exactly to last empties", {{-10, -50, 1010, 100}}, "O", {}},
      {"O starting at first moves end", {{0, -50, 1100, 100}}, "O", {0, 0}},
      {"O cut end", {{600, -50, 500, 100}}, "O", {0, 600}},
      {"O split", {{200, -50, 100, 100}}, "O", {0, 200, 300, 1000}},
      {"U split", {{200, 2950, 100, 100}}, "U", {0, 200, 300, 1000}},
      {"U beyond x2", {{1200, 2950, 100, 100}}, "U", {0, 1000}},
      {"other side", {{0, 1000, 200, 1000}}, "X", {}},
      {"empty side", {{0, 1000, 200, 1000}}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRaster r;
    for (const auto& z : c.cells) r.Add(z[0], z[1], 0, z[2], z[3], 0);
    EXPECT_EQ(r.OeffnungSchnittpunkte(0, 1000, 0, 3000, c.seite), c.expected);
  }
}

class VerformungTest : public GlobalsTest {};

TEST_F(VerformungTest, NewFormIsEmpty) {
  TVerformung f;
  EXPECT_EQ(f.GetPosX(), 0);
  EXPECT_EQ(f.GetHoehe(), 0);
  EXPECT_EQ(f.GetDicke(), 0);
  EXPECT_EQ(f.GetGewicht(25, 0), 0);
}

TEST_F(VerformungTest, WeightAndCentreOfGravity) {
  TVerformung f;
  f.Setzen(10, 20, 120, 1000, 500, 100);
  EXPECT_NUM_NEAR(f.GetGewicht(25, 0), 1.25, 1e-6);
  EXPECT_NUM_NEAR(f.GetGewicht(25, 120), 1.5, 1e-6);
  EXPECT_NUM_NEAR(f.GetGewicht(-25, 120), -1.5, 1e-6);
  TPunkt s = f.GetSchwerpunkt();
  EXPECT_EQ(s.X, 10);
  EXPECT_EQ(s.Y, 20);
  EXPECT_EQ(s.Z, 170);
  f.SetPosZ(0);
  EXPECT_EQ(f.GetSchwerpunkt().Z, -50);
}

TEST_F(VerformungTest, BlockWithBothSeparatorsAndReadBack) {
  TVerformung f;
  f.Setzen(1200.5f, -300, 180, 500, 250.25f, 40);
  EXPECT_EQ(f.SpeicherText(),
            (std::vector<std::string>{"$Form", "1200,5", "-300", "180", "500", "250,25", "40"}));
  globals_.PointStyle();
  const auto punkt = f.SpeicherText();
  EXPECT_EQ(punkt[1], "1200.5");
  TVerformung g;
  ASSERT_TRUE(g.Laden(karvelo::Section(punkt)));
  EXPECT_EQ(g.SpeicherText(), punkt);
}

TEST_F(VerformungTest, ReaderKeepsFieldsOfBadLinesAndRefusesOtherKeys) {
  TVerformung f;
  f.Setzen(1, 2, 3, 4, 5, 6);
  EXPECT_FALSE(f.Laden(karvelo::Section({"$Zusatz", "9", "9", "9", "9", "9", "9"})));
  EXPECT_EQ(f.GetPosX(), 1);
  ASSERT_TRUE(f.Laden(karvelo::Section({"$Form", "7", "x"})));
  EXPECT_EQ(f.GetPosX(), 7);
  EXPECT_EQ(f.GetPosY(), 2);
  EXPECT_EQ(f.GetDicke(), 6);
}

}  // namespace
