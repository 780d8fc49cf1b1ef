/*
 * Checks that INI text is read leniently and that a lookup falls back to the caller's default when
 * the section, the key or a usable integer is missing.
 */
#include <gtest/gtest.h>

#include "core/IniDatei.h"

namespace {

TEST(IniDateiTest, TolerantReading) {
  const auto ini = karvelo::IniDatei::Parse(
      "\xEF\xBB\xBF; comment\r\n[Vorbelegung]\r\n  Sprache = 10000 \r\nnonsense line\r\n"
      "[Andere]\r\nSprache=7\r\nSprache=8\r\n");
  EXPECT_EQ(ini.Ganzzahl("vorbelegung", "SPRACHE", 0), 10000);
  EXPECT_EQ(ini.Ganzzahl("Andere", "Sprache", 0), 7);  // the first occurrence wins
  EXPECT_EQ(ini.Ganzzahl("Fehlt", "Sprache", 3), 3);
  EXPECT_EQ(ini.Text("Vorbelegung", "Fehlt", "x"), "x");
}

TEST(IniDateiTest, NonIntegerAndMissingFileGiveTheDefault) {
  EXPECT_EQ(karvelo::IniDatei::Parse("[A]\nB=zehn\n").Ganzzahl("A", "B", 0), 0);
  // "1.5" gives the default 0, not 1: a number is not cut at the point.
  EXPECT_EQ(karvelo::IniDatei::Parse("[A]\nB=1.5\n").Ganzzahl("A", "B", 0), 0);
  EXPECT_FALSE(karvelo::IniDatei::Lesen("/nonexistent/Lan.ini").Wert("Vorbelegung", "Sprache"));
}

}  // namespace
