/*
 * Pins the number helpers down with tables of exact inputs and expected texts or values. Rounding
 * to text depends on the shared decimal separator, so those tests use a fixture whose `globals_`
 * they set right before a call. The rounding tables deliberately sit on halves and on floats just
 * beside them, where a changed rounding rule shows first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

struct RundenCase {
  float zahl;
  int32_t stellen;
  const char* komma;
  const char* punkt;
};

class RundenTest : public GlobalsTest {};

TEST_F(RundenTest, CasesWithBothSeparators) {
  const RundenCase cases[] = {
      {3, 2, "3,00", "3.00"},
      {2.5f, 0, "2", "2"},
      {3.5f, 0, "4", "4"},
      {-2.5f, 0, "-2", "-2"},
      {0.125f, 2, "0,12", "0.12"},  // exact half goes to the even neighbour
      {0.375f, 2, "0,38", "0.38"},
      {1.05f, 1, "1,0", "1.0"},      // the float nearest 1.05 lies below it
      {-0.004f, 2, "0,00", "0.00"},  // no minus sign on a zero
      {1234.5678f, 3, "1234,568", "1234.568"},
      {3, 1, "3,0", "3.0"},
      {-12.25f, 1, "-12,2", "-12.2"},
      {0.5f, 3, "0,500", "0.500"},
      {100, 0, "100", "100"},
      {-7.75f, 4, "-7,7500", "-7.7500"},
  };
  // Each value is formatted twice with only the separator changed in between, so a result cached
  // from the first call would fail the second check.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zahl << " / " << c.stellen);
    globals_.Separator(",");
    EXPECT_EQ(Runden(c.zahl, c.stellen), c.komma);
    globals_.Separator(".");
    EXPECT_EQ(Runden(c.zahl, c.stellen), c.punkt);
  }
}

TEST_F(RundenTest, NegativeDecimalsEqualZeroDecimals) {
  for (float x : {0.0f, 0.5f, 1.5f, -1.5f, 123.456f, -0.49f, 99999.5f}) {
    EXPECT_EQ(Runden(x, -1), Runden(x, 0)) << x;
    EXPECT_EQ(Runden(x, -3), Runden(x, 0)) << x;
  }
}

// The number of decimals has no effect on these texts: infinity is the sign character alone, and
// NaN becomes a dash.
TEST_F(RundenTest, NonFiniteValuesGiveFixedTexts) {
  EXPECT_EQ(Runden(std::numeric_limits<float>::infinity(), 2), "\u221E");
  EXPECT_EQ(Runden(-std::numeric_limits<float>::infinity(), 0), "-\u221E");
  EXPECT_EQ(Runden(std::numeric_limits<float>::quiet_NaN(), 1), "-");
  // Values far beyond 64-bit integers still give a text, no undefined behaviour.
  EXPECT_FALSE(Runden(3e38f, 2).empty());
  EXPECT_FALSE(Runden(-3e38f, 0).empty());
}

// 1.5 gives 2.0 while 2.5 stays 2.5, so a plain round-to-nearest-half formula cannot replace the
// function unnoticed.
TEST(RundenKommaFuenf, Cases) {
  const std::pair<float, float> cases[] = {
      {1.2f, 1.0f}, {1.25f, 1.5f}, {1.3f, 1.5f},  {1.6f, 2.0f},  {1.7f, 2.0f},
      {2.5f, 2.5f}, {1.5f, 2.0f},  {1.75f, 2.0f}, {2.75f, 3.0f}, {-0.7f, -0.5f},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(RundenKommaFuenf(in), out) << in;
}

// Halves go upwards, not away from zero: 12.5 / 5 = 2.5 becomes 3, hence "15", while -2.5 / 5 =
// -0.5 becomes "0" without a minus sign.
TEST(RundenFuenf, Cases) {
  const std::pair<float, const char*> cases[] = {
      {12.4f, "10"}, {12.5f, "15"}, {17.5f, "20"}, {-3, "-5"},
      {-2.5f, "0"},  {0, "0"},      {7.4f, "5"},   {597.6f, "600"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(RundenFuenf(in), out) << in;
}

// Base 0 gives 0 even for exponents 0 and -1, where std::pow gives 1 and infinity. A negative base
// with exponent 1/3 gives the real root -2, where std::pow gives NaN.
TEST(Potenz, Cases) {
  EXPECT_EQ(Potenz(0, -1), 0);
  EXPECT_EQ(Potenz(0, 0), 0);
  EXPECT_NEAR(Potenz(-8, 1.0f / 3.0f), -2.0f, 1e-5);
  EXPECT_EQ(Potenz(-2, 3), -8);
  EXPECT_EQ(Potenz(-2, 2), 4);
  EXPECT_NEAR(Potenz(2, 0.5f), std::sqrt(2.0f), 1e-6);
}

TEST(ArrayHelpers, IndexOfAndSort) {
  EXPECT_EQ(IndexOf(std::vector<float>{}, 1.0f), -1);
  EXPECT_EQ(IndexOf(std::vector<float>{1, 2, 2}, 2.0f), 1);
  // NaN compares unequal to itself, so it is not found even when the list holds one.
  EXPECT_EQ(IndexOf(std::vector<float>{std::nanf("")}, std::nanf("")), -1);
  EXPECT_EQ(IndexOf(std::vector<int32_t>{5, 6}, 6), 1);
  std::vector<int32_t> list{3, 4, 2};
  EXPECT_TRUE(ArraySortieren(list));
  EXPECT_EQ(list, (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(OhneKomma("1,5;2,25"), "1.5;2.25");
}

TEST_F(RundenTest, DecimalStyleFromFormattedNumber) {
  EXPECT_EQ(DezimalstilVon("1,5"), ",");
  EXPECT_EQ(SkriptsatzZu(","), "");
  EXPECT_EQ(DezimalstilVon("1.5"), ".");
  EXPECT_EQ(SkriptsatzZu("."), "P");
  EXPECT_EQ(EinsKommaFuenfImLocale("C"), "1.5");
  EXPECT_EQ(EinsKommaFuenfImLocale("no_such_locale.XYZ"), "1.5");
  // A comma locale is only checked where the machine has one installed.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "C.UTF-8"}) {
    const std::string text = EinsKommaFuenfImLocale(name);
    EXPECT_TRUE(text == "1,5" || text == "1.5") << name << ": " << text;
  }
}

}  // namespace
