/*
 * Checks how a concrete object turns its class text into numbers: the two strengths in the text, a
 * tabulated value, one from a formula and the safety factor. A new object starts as cracked
 * C25/30, an accepted text replaces all values, and a refused one leaves the object as it was.
 */
#include <gtest/gtest.h>

#include "model/channel/Beton.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelBetonTest : public GlobalsTest {};

TEST_F(ChannelBetonTest, NewConcreteIsC25_30Cracked) {
  TBeton b;
  EXPECT_EQ(b.GetBeton(), "C25/30");
  EXPECT_TRUE(b.Getgerissen());
  EXPECT_NUM_NEAR(b.DruckWert(), 25, 0);
  EXPECT_NUM_NEAR(b.DruckWert_cube(), 30, 0);
  EXPECT_NUM_NEAR(b.Sicherheitsbeiwert(), 1.5, 0);
  b.Setgerissen(false);
  EXPECT_FALSE(b.Getgerissen());
}

TEST_F(ChannelBetonTest, ClassesGiveStrengths) {
  const struct {
    const char* klasse;
    float fck, cube, tabelle, fctk;
  } cases[] = {
      // fctk = 0.21 * fck^(2/3)
      // clang-format off
      {"C12/15", 12, 15, 1.1f, 1.1007f},  {"C16/20", 16, 20, 1.3f, 1.3334f},
      {"C20/25", 20, 25, 1.5f, 1.5473f},  {"C25/30", 25, 30, 1.8f, 1.7955f},
      {"C30/37", 30, 37, 2.0f, 2.0275f},  {"C35/45", 35, 45, 2.2f, 2.2470f},
      {"C40/50", 40, 50, 2.5f, 2.4562f},  {"C45/55", 45, 55, 2.7f, 2.6568f},
      {"C50/60", 50, 60, 2.9f, 2.8501f},  {"C55/67", 55, 67, 3.0f, 3.0371f},
      {"C60/75", 60, 75, 3.1f, 3.2185f},  {"C70/85", 70, 85, 3.2f, 3.5668f},
      {"C80/95", 80, 95, 3.4f, 3.8989f},  {"C90/105", 90, 105, 3.5f, 4.2174f},
      {"C 20 / 25", 20, 25, 1.5f, 1.5473f},
      // clang-format on
  };
  TBeton b;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.klasse);
    ASSERT_TRUE(b.SetBeton(c.klasse));
    // The text comes back as given, so "C 20 / 25" keeps its blanks although it yields the numbers
    // of C20/25.
    EXPECT_EQ(b.GetBeton(), c.klasse);
    EXPECT_NUM_NEAR(b.DruckWert(), c.fck, 0);
    EXPECT_NUM_NEAR(b.DruckWert_cube(), c.cube, 0);
    EXPECT_NUM_NEAR(b.GetDruck_005(), c.tabelle, 1e-6);
    // The formula's value differs from the tabulated one: for C20/25, 0.21 * 20^(2/3) = 1.5473
    // against 1.5.
    EXPECT_NUM_NEAR(b.DruckWert_005(), c.fctk, 1e-4);
    EXPECT_NUM_NEAR(b.Sicherheitsbeiwert(), 1.5, 0);
  }
}

TEST_F(ChannelBetonTest, MalformedClassTextIsRefused) {
  TBeton b;
  // C30/37 differs from the initial C25/30, so a refusal that reset the object would show.
  b.SetBeton("C30/37");
  for (const char* text : {"", "C", "C30", "Cxx/yy", "C30/", "B25"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(b.SetBeton(text));
    EXPECT_EQ(b.GetBeton(), "C30/37");
    EXPECT_NUM_NEAR(b.DruckWert(), 30, 0);
    EXPECT_NUM_NEAR(b.DruckWert_cube(), 37, 0);
  }
}

}  // namespace
