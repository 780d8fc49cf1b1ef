#pragma once
// Characters that a text of a project file must not hold, because they
// break a line or change how the text reads without being seen: the C0
// controls (the tab excepted) and DEL, the C1 controls U+0080 to U+009F,
// the line and paragraph separators U+2028/U+2029, the bidirectional
// controls and marks (U+061C, U+200E/U+200F, U+202A to U+202E, U+2066 to
// U+2069), the zero-width characters U+200B to U+200D and U+2060, the byte
// order mark U+FEFF and the non-characters U+FFFE/U+FFFF. The writer of the
// project file and the edits refuse a text that holds one, the reader
// refuses a line that holds a control or a non-character and takes a free
// text without its invisible characters (WithoutInvisibleFormat), and the
// notes show them as blanks.

#include <string>
#include <string_view>

namespace karvelo {

bool IsTextControl(char32_t cp);
// Whether UTF-8 text holds such a character (invalid bytes are taken as
// Windows-1252 characters, as Utf8ToUtf32 takes them).
bool HasTextControl(std::string_view utf8);

// The invisible ones among them, which only change how a text reads: the
// bidirectional controls and marks, the zero-width characters, the word
// joiner and the byte order mark (Unicode's format characters), and the
// line and paragraph separators. The controls of C0, DEL and C1 and the
// non-characters are not: they are bytes of another kind.
bool IsInvisibleFormat(char32_t cp);
// Whether UTF-8 text holds an invisible character and no other control
// (IsTextControl), so that WithoutInvisibleFormat makes it a text without
// any.
bool HasOnlyInvisibleFormat(std::string_view utf8);
// The text without its invisible characters: a line or paragraph separator
// becomes a blank, the others are dropped.
std::string WithoutInvisibleFormat(std::string_view utf8);

}  // namespace karvelo
