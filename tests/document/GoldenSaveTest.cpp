// The bytes of a saved project file: the reviewed project
// tests/data/golden/projekt.krv (all three families, parts, accessories,
// remarks of several lines) is read and saved again, and the bytes must be
// the reviewed ones exactly, with the decimal comma and with the decimal
// point. Faster writing must never change a byte of what engineers keep.
// After a deliberate change of the file format, run the test with
// KARVELO_GOLDEN_UPDATE=1, review the diff and commit the files with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace golden_save_test {

namespace {

const std::string kOrdner = std::string(KARVELO_SOURCE_DIR) + "/tests/data/golden/";

class GoldenSaveTest : public karvelo::test::GlobalsTest {
 protected:
  static void Vergleichen(const std::string& datei, const std::string& bytes) {
    const std::string pfad = kOrdner + datei;
    if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
      karvelo::test::DateiSchreiben(pfad, bytes);
      return;
    }
    const std::string erwartet = karvelo::test::DateiLesen(pfad);
    ASSERT_EQ(bytes.size(), erwartet.size()) << "golden file " << pfad;
    // The first differing line, rather than a megabyte of text.
    if (bytes != erwartet) {
      std::size_t i = 0;
      while (bytes[i] == erwartet[i]) ++i;
      const std::size_t anfang =
          erwartet.rfind('\n', i) == std::string::npos ? 0 : erwartet.rfind('\n', i) + 1;
      ADD_FAILURE() << "golden file " << pfad << " differs at byte " << i << ": line \""
                    << erwartet.substr(anfang, erwartet.find('\r', anfang) - anfang)
                    << "\" was written as \""
                    << bytes.substr(anfang, bytes.find('\r', anfang) - anfang) << "\"";
    }
  }
};

TEST_F(GoldenSaveTest, SavingTheReviewedProjectGivesItsBytes) {
  const std::string original = karvelo::test::DateiLesen(kOrdner + "projekt.krv");
  karvelo::Dokument d;
  ASSERT_TRUE(d.AusText(original).Ok());
  Vergleichen("projekt.krv", d.DateiText());
}

TEST_F(GoldenSaveTest, SavingWithTheDecimalPointGivesTheReviewedBytes) {
  karvelo::Dokument d;
  ASSERT_TRUE(d.AusText(karvelo::test::DateiLesen(kOrdner + "projekt.krv")).Ok());
  globals_.PointStyle();
  Vergleichen("projekt-punkt.krv", d.DateiText());
}

TEST(ZeilenAlsDatei, LineBreaksInsideAnEntryBecomeFileLines) {
  const struct {
    const char* eintrag;
    const char* datei;  // after the byte order mark
  } faelle[] = {
      {"", "\r\n"},
      {"abc", "abc\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\nb\rc", "a\r\nb\r\nc\r\n"},
      {"a\r", "a\r\n\r\n"},
      {"\n", "\r\n\r\n"},
      {"\r\r\n", "\r\n\r\n\r\n"},
      {"Bemerkung über\n zwei Zeilen", "Bemerkung über\r\n zwei Zeilen\r\n"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(karvelo::ZeilenAlsDatei({f.eintrag}), std::string("\xEF\xBB\xBF") + f.datei)
        << testing::PrintToString(std::string(f.eintrag));
  }
}

}  // namespace

}  // namespace golden_save_test
