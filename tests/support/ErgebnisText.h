#pragma once
// Text dumps of the result structures of the three families: one line per
// value, "name = value", numbers with 6 significant digits and "." as
// separator, notes in German. The golden tests compare them with reviewed files; the
// recalculation tests compare two objects through them.

#include <gtest/gtest.h>

#include <string>

struct TVKAErgebnis;
struct TPKHErgebnis;
struct TPKEErgebnis;

namespace karvelo::test {

std::string ErgebnisText(const TVKAErgebnis& r);
std::string ErgebnisText(const TPKHErgebnis& r);
std::string ErgebnisText(const TPKEErgebnis& r);

// Two dumps are equal line by line, numbers within the relative tolerance
// `rel` (values read back from a project file carry 3 decimals of their
// inputs). On failure the first differing lines are printed.
::testing::AssertionResult GleicherText(const char* aExpr, const char* bExpr, const char* relExpr,
                                        const std::string& a, const std::string& b, double rel);

}  // namespace karvelo::test

#define EXPECT_ERGEBNIS_GLEICH(a, b, rel) \
  EXPECT_PRED_FORMAT3(::karvelo::test::GleicherText, a, b, rel)
