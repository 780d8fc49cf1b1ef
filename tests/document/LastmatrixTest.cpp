/*
 * Pins the CSV that lists block names and their rows: the text LastmatrixText builds, the name
 * cell CsvTextZelle makes for it, and the file LastmatrixSpeichern writes. The name rules are
 * checked on the cell function alone and again through the whole text, where a bad name could
 * break the line structure.
 */
#include <gtest/gtest.h>

#include "document/Lastmatrix.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

// UTF-8 with a byte order mark: names with characters Windows-1252 lacks
// ("Ł", "ő", "→", "Ω") arrive whole instead of as "?".
TEST(Lastmatrix, EachElementsNameLineThenItsRowsInUtf8WithBom) {
  // The empty last row of the first block is what gives the blank line before "Süd"; nothing is
  // added between blocks otherwise. A block without rows still writes its name line.
  const std::vector<karvelo::LastmatrixBlock> b = {
      {"VKA 1", {"Position; ;Zuglast Bolzen 1; ", "75; ;1,5; ", ""}},
      {"Süd", {"x"}},
      {"Łódź Győr → Ω", {}},
  };
  EXPECT_EQ(karvelo::LastmatrixText(b),
            "\xEF\xBB\xBFVKA 1\r\nPosition; ;Zuglast Bolzen 1; \r\n75; ;1,5; \r\n\r\n"
            "Süd\r\nx\r\nŁódź Győr → Ω\r\n");
}

TEST(Lastmatrix, NamesAreOneTextCellThatNoSpreadsheetRuns) {
  // Replacement comes before the formula check: ";=1" first becomes "-=1", whose leading "-" then
  // calls for the apostrophe.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"VKA 1", "VKA 1"},
      {"=HYPERLINK(\"http://x\")", "'=HYPERLINK('http://x')"},
      {"+1+1", "'+1+1"},
      {"-2", "'-2"},
      {"@SUMME(A1)", "'@SUMME(A1)"},
      {"a;b;c", "a-b-c"},
      {";=1", "'-=1"},
      {"Zeile 1\r\nZeile 2\nZeile 3\rEnde", "Zeile 1 Zeile 2 Zeile 3 Ende"},
      {"a\tb", "a b"},
      {"Süd-Ost", "Süd-Ost"},
      // Spreadsheets trim leading blanks before they look for a formula.
      {"  =1+1", "'  =1+1"},
      {"\t=1", "' =1"},
      {"\r\n@A1", "' @A1"},
      {"\xC2\xA0+1", "'\xC2\xA0+1"},
      {" \xC2\xA0 -2", "' \xC2\xA0 -2"},
      {"  VKA 2", "  VKA 2"},
      {"A =1", "A =1"},
      {"   ", "   "},
  };
  for (const auto& [name, zelle] : faelle) {
    SCOPED_TRACE(name);
    EXPECT_EQ(karvelo::CsvTextZelle(name), zelle);
  }
  // In the file: one line, one cell.
  const std::string text = karvelo::LastmatrixText({{"=1;2\r\n3", {"x"}}});
  EXPECT_EQ(text, "\xEF\xBB\xBF'=1-2 3\r\nx\r\n");
}

TEST(Lastmatrix, WrittenToTheCsvTarget) {
  karvelo::test::TempOrdner ordner;
  std::string pfad;
  ASSERT_TRUE(karvelo::LastmatrixSpeichern(ordner.datei("matrix.txt"), {{"A", {"1"}}}, &pfad));
  // The ".txt" given is replaced by ".csv", and the path really written comes back through pfad.
  EXPECT_EQ(pfad, ordner.datei("matrix.csv"));
  EXPECT_EQ(karvelo::test::DateiLesen(pfad),
            "\xEF\xBB\xBF"
            "A\r\n1\r\n");
  std::string fehler;
  // A missing folder makes the save fail with a message; it is not created.
  EXPECT_FALSE(karvelo::LastmatrixSpeichern(ordner.datei("fehlt/m"), {{"A", {}}}, &pfad, &fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_FALSE(std::filesystem::exists(ordner.datei("fehlt")));
}

}  // namespace
