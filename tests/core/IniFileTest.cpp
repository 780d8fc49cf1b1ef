/*
 * Parses INI text with a byte order mark, padding and a stray line, then looks values up
 * regardless of case, with the caller's default for whatever is absent or not an integer.
 */
#include <gtest/gtest.h>

#include "core/IniFile.h"

namespace {

TEST(IniFileTest, TolerantReading) {
  const auto ini = karvelo::IniFile::parse(
      "\xEF\xBB\xBF; comment\r\n[Vorbelegung]\r\n  Sprache = 10000 \r\nnonsense line\r\n"
      "[Andere]\r\nSprache=7\r\nSprache=8\r\n");
  EXPECT_EQ(ini.integer("vorbelegung", "SPRACHE", 0), 10000);
  EXPECT_EQ(ini.integer("Andere", "Sprache", 0), 7);  // the first occurrence wins
  EXPECT_EQ(ini.integer("Fehlt", "Sprache", 3), 3);
  EXPECT_EQ(ini.text("Vorbelegung", "Fehlt", "x"), "x");
}

TEST(IniFileTest, NonIntegerAndMissingFileGiveTheDefault) {
  EXPECT_EQ(karvelo::IniFile::parse("[A]\nB=zehn\n").integer("A", "B", 0), 0);
  EXPECT_EQ(karvelo::IniFile::parse("[A]\nB=1.5\n").integer("A", "B", 0), 0);
  // value takes no default, so a file that cannot be found shows as an empty result.
  EXPECT_FALSE(karvelo::IniFile::read("/nonexistent/Lan.ini").value("Vorbelegung", "Sprache"));
}

}  // namespace
