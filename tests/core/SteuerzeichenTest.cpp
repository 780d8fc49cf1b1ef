// The characters a text of a project file must not hold: controls and the
// invisible characters that change how a text reads, at the edges of their
// ranges, and the ordinary characters beside them.

#include <gtest/gtest.h>

#include <string>

#include "core/Steuerzeichen.h"
#include "core/Text.h"

namespace {

TEST(SteuerzeichenTest, ControlsAndInvisibleCharactersAreFoundAtTheEdgesOfTheirRanges) {
  const struct {
    char32_t zeichen;
    bool steuerzeichen;
  } faelle[] = {
      {U'\t', false},  {0x00, true},    {0x1B, true},    {0x1F, true},     {U' ', false},
      {0x7E, false},   {0x7F, true},    {0x80, true},    {0x85, true},     {0x9F, true},
      {0xA0, false},   {0xD8, false},   {0x061B, false}, {0x061C, true},   {0x200A, false},
      {0x200B, true},  {0x200D, true},  {0x200E, true},  {0x200F, true},   {0x2010, false},
      {0x2027, false}, {0x2028, true},  {0x2029, true},  {0x202A, true},   {0x202E, true},
      {0x202F, false}, {0x205F, false}, {0x2060, true},  {0x2061, false},  {0x2065, false},
      {0x2066, true},  {0x2069, true},  {0x206A, false}, {0x20AC, false},  {0xFEFF, true},
      {0xFFFD, false}, {0xFFFE, true},  {0xFFFF, true},  {0x1F600, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(static_cast<uint32_t>(f.zeichen));
    EXPECT_EQ(karvelo::IsTextControl(f.zeichen), f.steuerzeichen);
    const std::string text = "a" + karvelo::CodePointToUtf8(f.zeichen) + "b";
    EXPECT_EQ(karvelo::HasTextControl(text), f.steuerzeichen);
  }
  EXPECT_FALSE(karvelo::HasTextControl("Rückseite Ø 12,5 – „Nord“"));
  EXPECT_FALSE(karvelo::HasTextControl(""));
}

// What a free text read from a file loses: the invisible characters, a
// line or paragraph separator becoming a blank; a control of C0 or C1, DEL
// or a non-character is no invisible character, and a text that holds one
// is not made one without it.
TEST(SteuerzeichenTest, InvisibleCharactersAreDroppedAndOtherControlsAreNot) {
  const struct {
    const char* name;
    std::string text;
    bool nurUnsichtbare;
    std::string ohne;
  } faelle[] = {
      {"zero-width space", "P\u200B1", true, "P1"},
      {"left-to-right mark", "P\u200E1", true, "P1"},
      {"word joiner", "P\u20601", true, "P1"},
      {"byte order mark", "\uFEFFP1", true, "P1"},
      {"right-to-left override", "P\u202E1\u202C", true, "P1"},
      {"isolates and the Arabic letter mark", "\u2066P\u061C1\u2069", true, "P1"},
      {"line separator", "Nord\u2028Achse 1", true, "Nord Achse 1"},
      {"paragraph separator", "Nord\u2029Achse 1", true, "Nord Achse 1"},
      {"invisible beside ordinary signs", "Ø\u200B12 – „Süd“", true, "Ø12 – „Süd“"},
      {"ESC",
       "P\x1B"
       "1",
       false,
       "P\x1B"
       "1"},
      {"C1 control", "P\u00851", false, "P\u00851"},
      {"DEL",
       "P\x7F"
       "1",
       false,
       "P\x7F"
       "1"},
      {"non-character", "P\uFFFE1", false, "P\uFFFE1"},
      {"an invisible character beside a control",
       "P\u200B\x1B"
       "1",
       false,
       "P\x1B"
       "1"},
      {"nothing to drop", "Platte Süd 1", false, "Platte Süd 1"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(karvelo::HasOnlyInvisibleFormat(f.text), f.nurUnsichtbare);
    EXPECT_EQ(karvelo::WithoutInvisibleFormat(f.text), f.ohne);
  }
}

}  // namespace
