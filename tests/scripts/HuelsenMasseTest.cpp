/*
 * Checks how VerdollungHuelse splits a sleeve designation into a length and two half widths, and
 * that unreadable texts give false and zeros.
 */
#include <gtest/gtest.h>

#include "graphics/scripts/HuelsenMasze.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(VerdollungHuelse, DesignationsOfOvalAndRoundSleeves) {
  struct Case {
    const char* text;
    bool ok;
    float laenge, breite, lang;
  };
  // The oval sizes are halved, 44/18 to 22 and 9; the round size is halved plus 1, so 16 gives 9.
  const Case cases[] = {
      {"Ovalhülse 44/18x100", true, 100, 9, 22},
      {"Rundhülse Ø 16x100", true, 100, 9, 9},
      {"Rundhülse", false, 0, 0, 0},
      {"Rundhülse Ø x", false, 0, 0, 0},  // three pieces, but no numbers
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at -1 shows that a failed call also writes its zeros.
    float l = -1, b = -1, g = -1;
    EXPECT_EQ(VerdollungHuelse(c.text, l, b, g), c.ok);
    EXPECT_NUM_NEAR(l, c.laenge, 1e-6);
    EXPECT_NUM_NEAR(b, c.breite, 1e-6);
    EXPECT_NUM_NEAR(g, c.lang, 1e-6);
  }
}

TEST(VerdollungHuelse, DecimalCommaOrPointReadsTheSameOnEveryMachine) {
  for (const char* text : {"Rundhülse Ø 12,5x85", "Rundhülse Ø 12.5x85"}) {
    SCOPED_TRACE(text);
    float l = 0, b = 0, g = 0;
    EXPECT_TRUE(VerdollungHuelse(text, l, b, g));
    EXPECT_NUM_NEAR(l, 85, 1e-6);
    EXPECT_NUM_NEAR(b, 7.25, 1e-6);
    EXPECT_NUM_NEAR(g, 7.25, 1e-6);
  }
}

}  // namespace
