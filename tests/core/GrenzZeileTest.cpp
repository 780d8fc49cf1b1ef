// A proof line that compares its value with the limit never prints a
// relation its own numbers contradict: the sign follows the unrounded value
// and the numbers get the decimals that show an excess two decimals hide.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GrenzZeileVon;
using karvelo::WieGedruckt;

class GrenzZeileTest : public karvelo::test::GlobalsTest {};

const std::string kLe = "\u2264";

TEST_F(GrenzZeileTest, SignFollowsTheValueAndDecimalsShowTheExcess) {
  struct Fall {
    float u, grenze;
    const char* zeichen;
    int32_t stellen;
    const char* gedruckt;  // the value as the line prints it
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Fall faelle[] = {
      {0.97f, 1.0f, "\u2264", 2, "0,97"}, {0.999f, 1.0f, "\u2264", 2, "1,00"},
      {1.0f, 1.0f, "\u2264", 2, "1,00"},  {1.001f, 1.0f, ">", 3, "1,001"},
      {1.0001f, 1.0f, ">", 4, "1,0001"},  {1.03f, 1.0f, ">", 2, "1,03"},
      {1.031f, 1.0f, ">", 2, "1,03"},     {1.2f, 1.2f, "\u2264", 2, "1,20"},
      {1.2012f, 1.2f, ">", 3, "1,201"},   {inf, 1.0f, ">", 2, "\u221E"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gedruckt);
    const auto z = GrenzZeileVon(f.grenze, [&f](int32_t d) { return WieGedruckt(f.u, d); });
    EXPECT_EQ(z.Zeichen, f.zeichen);
    EXPECT_EQ(z.Stellen, f.stellen);
    EXPECT_EQ(Runden(f.u, z.Stellen), f.gedruckt);
  }
}

// A line of several numbers (a sum of two ratios against 1,2): the decimals
// grow until the printed numbers add up to the side the value lies on.
TEST_F(GrenzZeileTest, SumOfPrintedNumbersStaysOnTheSideOfItsValue) {
  const float a = 0.9006f, b = 0.3004f;  // 1,201 > 1,2, printed 0,90 + 0,30
  const auto z =
      GrenzZeileVon(1.2f, [&](int32_t d) { return WieGedruckt(a, d) + WieGedruckt(b, d); });
  EXPECT_EQ(z.Zeichen, ">");
  EXPECT_EQ(z.Stellen, 3);
  EXPECT_GT(WieGedruckt(a, z.Stellen) + WieGedruckt(b, z.Stellen), 1.2);
  EXPECT_EQ(WieGedruckt(1.25f, -1), 1.25);
}

}  // namespace
