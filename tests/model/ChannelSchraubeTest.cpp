/*
 * Checks the screw of a channel together with its washer US and nut SKM against tabulated
 * dimensions. Setting a size on the screw, as a number or as a thread text, passes it on to both
 * parts, and each part can also be sized alone. A resize clears the material but leaves the
 * clamping length. Sizes the washer and nut tables lack give zero dimensions, while a thread text
 * without a usable number leaves thread and material as they were.
 */
#include <gtest/gtest.h>

#include "model/channel/Schraube.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelSchraubeTest : public GlobalsTest {};

TEST_F(ChannelSchraubeTest, NewScrewIsM10WithWasherAndNut) {
  TSchraube s;
  EXPECT_EQ(s.GetGewinde(), "M10");
  EXPECT_EQ(s.GetName(), "SKS");
  EXPECT_EQ(s.GetMaterial(), "");
  EXPECT_EQ(s.GetDurchmesser(), 10);
  EXPECT_NUM_NEAR(s.GetKlaemmlaenge(), 30, 0);
  EXPECT_NUM_NEAR(s.GetKopfDurchmesser(), 16, 0);
  EXPECT_NUM_NEAR(s.GetKopfDicke(), 10, 0);
  EXPECT_EQ(s.US.GetTyp(), "9021");
  EXPECT_EQ(s.US.GetName(), "DIN9021");
  EXPECT_NUM_NEAR(s.US.GetDurchmesser(), 30, 0);
  EXPECT_NUM_NEAR(s.US.GetDicke(), 2.5, 0);
  EXPECT_EQ(s.SKM.GetName(), "SKM");
  EXPECT_NUM_NEAR(s.SKM.GetDurchmesser(), 19, 0);
  EXPECT_NUM_NEAR(s.SKM.GetDicke(), 8, 0);
}

TEST_F(ChannelSchraubeTest, ResizingResizesPartsKeepsWasherTypeAndClearsMaterial) {
  TSchraube s;
  // Set first so that the empty material below proves the resize cleared it; a new screw has none
  // anyway.
  s.SetMaterial("A4-70");
  s.SetGewinde("M16");
  EXPECT_EQ(s.GetGewinde(), "M16");
  EXPECT_EQ(s.GetMaterial(), "");
  EXPECT_NUM_NEAR(s.GetKopfDurchmesser(), 24, 0);
  EXPECT_NUM_NEAR(s.GetKopfDicke(), 16, 0);
  EXPECT_EQ(s.US.GetTyp(), "9021");
  EXPECT_EQ(s.US.GetGewinde(), "M16");
  EXPECT_NUM_NEAR(s.US.GetDurchmesser(), 50, 0);
  EXPECT_NUM_NEAR(s.US.GetDicke(), 3, 0);
  EXPECT_EQ(s.SKM.GetGewinde(), "M16");
  EXPECT_NUM_NEAR(s.SKM.GetDurchmesser(), 27, 0);
  EXPECT_NUM_NEAR(s.SKM.GetDicke(), 13, 0);
  EXPECT_NUM_NEAR(s.GetKlaemmlaenge(), 30, 0);  // not part of the sizing

  // A washer type chosen by the caller survives resizing.
  s.US.MaszeSetzen(16, "125");
  // The washer is looked up again by its current type: 125 at size 12 gives 24 x 2.5, where 9021
  // would give 37 x 3.
  s.MaszeSetzen(12);
  EXPECT_EQ(s.US.GetTyp(), "125");
  EXPECT_NUM_NEAR(s.US.GetDurchmesser(), 24, 0);
  EXPECT_NUM_NEAR(s.US.GetDicke(), 2.5, 0);
}

TEST_F(ChannelSchraubeTest, HeadDiameterBySize) {
  // From 12 up the head is 1.5 times the thread (20 gives 30), but smaller sizes lie above that:
  // 10 gives 16, not 15. The head thickness equals the thread diameter.
  const struct {
    int32_t d;
    float kopf;
  } cases[] = {{6, 10}, {8, 13}, {10, 16}, {12, 18}, {20, 30}, {24, 36}};
  TSchraube s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    s.MaszeSetzen(c.d);
    EXPECT_NUM_NEAR(s.GetKopfDurchmesser(), c.kopf, 1e-6);
    EXPECT_NUM_NEAR(s.GetKopfDicke(), c.d, 0);
  }
}

TEST_F(ChannelSchraubeTest, WasherTable) {
  // An unknown type such as "xy" takes the dimensions of 125 (24 x 2.5 at size 12) and is named
  // "DIN" plus its text. Size 14 has no entry, yet type, name and thread are still set.
  const struct {
    int32_t d;
    const char* typ;
    float durchmesser, dicke;
    const char* name;
  } cases[] = {
      // clang-format off
      {8, "9021", 24, 2, "DIN9021"},  {8, "gez", 30, 5, "gez."},   {8, "125", 16, 1.6f, "DIN125"},
      {10, "gez", 30, 5, "gez."},     {10, "125", 20, 2, "DIN125"}, {12, "9021", 37, 3, "DIN9021"},
      {12, "gez", 34, 5, "gez."},     {12, "xy", 24, 2.5f, "DINxy"}, {16, "gez", 40, 5, "gez."},
      {16, "125", 30, 3, "DIN125"},   {20, "9021", 60, 4, "DIN9021"}, {20, "gez", 45, 5, "gez."},
      {20, "125", 37, 3, "DIN125"},   {24, "gez", 44, 4, "gez."},   {24, "9021", 44, 4, "DIN9021"},
      {30, "125", 56, 4, "DIN125"},   {14, "9021", 0, 0, "DIN9021"}, {14, "gez", 0, 0, "gez."},
      // clang-format on
  };
  // One washer serves all rows, so the zeros for 14 must overwrite the 56 x 4 left by the row
  // before.
  TUnterlegscheibe u;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.typ);
    u.MaszeSetzen(c.d, c.typ);
    EXPECT_EQ(u.GetTyp(), c.typ);
    EXPECT_EQ(u.GetName(), c.name);
    EXPECT_EQ(u.GetGewinde(), "M" + std::to_string(c.d));
    EXPECT_NUM_NEAR(u.GetDurchmesser(), c.durchmesser, 1e-6);
    EXPECT_NUM_NEAR(u.GetDicke(), c.dicke, 1e-6);
  }
}

TEST_F(ChannelSchraubeTest, NutTable) {
  const struct {
    int32_t d;
    float durchmesser, dicke;
  } cases[] = {{8, 14.5f, 6.5f}, {10, 19, 8},     {12, 21, 10}, {16, 27, 13}, {20, 33, 16},
               {24, 40, 19},     {27, 45.2f, 22}, {30, 51, 24}, {14, 0, 0},   {6, 0, 0}};
  // Reused as well: size 14 has to replace the 51 x 24 of size 30 with zeros.
  TSechskantMutter m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    m.MaszeSetzen(c.d);
    EXPECT_EQ(m.GetGewinde(), "M" + std::to_string(c.d));
    EXPECT_NUM_NEAR(m.GetDurchmesser(), c.durchmesser, 1e-6);
    EXPECT_NUM_NEAR(m.GetDicke(), c.dicke, 1e-6);
  }
}

TEST_F(ChannelSchraubeTest, PlateAsWasher) {
  TUnterlegscheibe u;
  u.Masze(60, 8, "Platte");
  EXPECT_NUM_NEAR(u.GetDurchmesser(), 60, 0);
  EXPECT_NUM_NEAR(u.GetDicke(), 8, 0);
  EXPECT_EQ(u.GetGewinde(), "");
  EXPECT_EQ(u.GetName(), "");
  EXPECT_EQ(u.GetTyp(), "Platte");
}

TEST_F(ChannelSchraubeTest, ThreadTextsWithoutNumberChangeNothing) {
  TSchraube s;
  s.SetMaterial("A4-50");
  // "M1.5" belongs here because a fractional size is rejected whole, not read as M1.
  for (const char* g : {"", "M", "Mxx", "M1.5"}) {
    SCOPED_TRACE(g);
    s.SetGewinde(g);
    s.US.SetGewinde(g);
    s.SKM.SetGewinde(g);
    EXPECT_EQ(s.GetGewinde(), "M10");
    EXPECT_EQ(s.GetMaterial(), "A4-50");
    EXPECT_EQ(s.US.GetGewinde(), "M10");
    EXPECT_EQ(s.SKM.GetGewinde(), "M10");
  }
  // A part sized on its own keeps its type: the 9021 washer goes to 60, as in the table.
  s.US.SetGewinde("M20");
  EXPECT_NUM_NEAR(s.US.GetDurchmesser(), 60, 0);
  s.SKM.SetGewinde("M20");
  EXPECT_NUM_NEAR(s.SKM.GetDurchmesser(), 33, 0);
}

TEST_F(ChannelSchraubeTest, CopyIsIndependent) {
  TSchraube a;
  TSchraube b = a;
  b.MaszeSetzen(20);
  EXPECT_EQ(a.GetGewinde(), "M10");
  EXPECT_NUM_NEAR(a.US.GetDurchmesser(), 30, 0);
  EXPECT_NUM_NEAR(b.US.GetDurchmesser(), 60, 0);
}

}  // namespace
