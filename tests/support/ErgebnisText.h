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
class TFertigteilHZ;

namespace karvelo::test {

std::string ErgebnisText(const TVKAErgebnis& r);
std::string ErgebnisText(const TPKHErgebnis& r);
std::string ErgebnisText(const TPKEErgebnis& r);

// Whether the text of a hanger report (pdftotext -layout) holds the row of
// panel p in the hangers' summary table: three lines, the first hanger's
// cells (led by `links`, its label in the report's language), the panel's
// geometry in cm, the second hanger's cells (led by `rechts`), each line led
// by its piece of the panel's name (a long name breaks over the three
// lines). The loads and utilisations are the model's, as its verdict writes
// them, blanks squeezed as in the read text.
bool HaengerZeileImText(const std::string& text, const TFertigteilHZ& p, const std::string& links,
                        const std::string& rechts);

// Two dumps are equal line by line, numbers within the relative tolerance
// `rel` (values read back from a project file carry 3 decimals of their
// inputs). On failure the first differing lines are printed.
::testing::AssertionResult GleicherText(const char* aExpr, const char* bExpr, const char* relExpr,
                                        const std::string& a, const std::string& b, double rel);

}  // namespace karvelo::test

#define EXPECT_ERGEBNIS_GLEICH(a, b, rel) \
  EXPECT_PRED_FORMAT3(::karvelo::test::GleicherText, a, b, rel)
