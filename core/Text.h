#pragma once
// Text and number helpers used by every reader and writer of the program.
// Nothing here depends on the C or C++ locale: numbers are read and written
// with std::from_chars / std::to_chars and the separator is swapped in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// --- Encodings -------------------------------------------------------------

// Windows-1252 bytes to UTF-8. The five bytes 1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a code point 1252 cannot hold becomes `replacement`.
// Invalid UTF-8 bytes are taken as Windows-1252 bytes of the same value.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

// True when every code point of `utf8` exists in Windows-1252.
bool FitsCp1252(std::string_view utf8);

// True when `bytes` is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
// The length in bytes of the well-formed UTF-8 sequence at byte `pos` (1 for
// ASCII), 0 when the bytes there are no such sequence: a lone continuation
// byte, a cut or overlong sequence, a surrogate encoded as three bytes (as
// CESU-8 writes a character beyond U+FFFF), a value beyond U+10FFFF. `pos`
// must lie inside.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t pos);

// The code point at byte `pos` of UTF-8 text, `pos` moved past it (a
// malformed byte is taken as a Windows-1252 byte). `pos` must lie inside.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);
// Decoded code points of UTF-8 text (invalid bytes are taken as 1252 bytes).
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);
std::string CodePointToUtf8(char32_t cp);

// "Number of characters" everywhere in the program means code points.
std::size_t CodePointLength(std::string_view utf8);
// `count` code points from code point `pos`; clamped to the text.
std::string CodePointSubstr(std::string_view utf8, std::size_t pos,
                            std::size_t count = std::string_view::npos);

// Three-way comparison by UTF-16 code units (the sort order of the lists of
// details and accessories). Negative, 0 or positive.
int CompareUtf16(std::string_view a, std::string_view b);

// --- Plain text ------------------------------------------------------------

std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);  // ASCII letters only
std::string_view TrimBlanks(std::string_view text);         // blanks, tabs, CR, LF
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// `text` with %1 ... %9 replaced by `args` in one pass, so that a "%2"
// inside an argument (a panel's name) stays as it is; a placeholder without
// its argument stays too.
std::string PlatzhalterFuellen(std::string_view text, const std::vector<std::string>& args);
// `text` with the blank between a number and its unit (mm, cm, m, kN and
// the units made of them, N/mm², %, °) made a non-breaking one, so that a
// text wrapped to its width never ends a line with a number whose unit
// stands on the next; and a word joiner (U+2060) after the slash of a unit
// made of two ("kN/m²", "N/mm²"), which is not broken there either, and
// after the comma of a symbol's index ("c_pe,1", "f_y,k"): a line break may
// fall after a comma between a letter and a digit ("(c_pe," at a line's
// end, "1 Druck)" at the next one's start).
std::string EinheitenBinden(std::string_view text);
// Splits at every occurrence of any of the delimiter characters; empty parts
// are kept ("a;;b" gives three parts, "" gives one empty part).
std::vector<std::string> Split(std::string_view text, std::string_view delimiters);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
// Lines of a text: split at LF, CR dropped everywhere. A final line without
// line feed is kept when not empty, unless `keepUnterminated` is false.
std::vector<std::string> SplitLines(std::string_view text, bool keepUnterminated = true);

// --- Numbers ---------------------------------------------------------------

// Reads a decimal number written with "," or "." as separator, an optional
// sign and an optional exponent ("1,5", "-0.25", "1E-5"); surrounding blanks
// are ignored. Returns false (leaving `value` unchanged) for anything else,
// including an empty text, thousands separators and non-finite results.
bool ParseDecimal(std::string_view text, double& value);
bool ParseDecimal(std::string_view text, float& value);

// Reads a whole number in decimal with optional sign; surrounding blanks are
// ignored. False (value unchanged) when it does not parse or does not fit.
bool ParseInt(std::string_view text, int32_t& value);
bool ParseInt(std::string_view text, int64_t& value);

// Reads a whole number as a file may hold it: as ParseInt does, or written
// with places that are all zeros ("12,0", "-3.00"), which is that number.
// False (value unchanged) for anything else, a fraction ("12,5") included.
bool ParseWholeNumber(std::string_view text, int32_t& value);

// Reads a Boolean as the files write it: "-1" true, "0" false, any other
// integer true; also "true"/"false" in any case. False when none of these.
bool ParseBool(std::string_view text, bool& value);

// Rounds to the nearest integer with an exact half going to the even
// neighbour (the program's one rounding rule).
double RoundHalfEven(double value);

// Half-to-even rounding to an int32_t. False (out unchanged) for NaN,
// infinities and values outside the int32_t range.
bool RoundToInt32(double value, int32_t& out);
// The same, with `fallback` where the value cannot be converted.
int32_t RoundToInt32Or(double value, int32_t fallback);

// General number format with up to 15 significant digits (the shortest text
// that shows the value to 15 digits): fixed notation for 1E-5 <= |v| < 1E15,
// else "1.5E20"/"1E-7" style; `separator` stands for the decimal point; an
// integral value has no separator; -0 is written "0". NaN gives "NAN",
// infinities "INF" / "-INF".
std::string FormatGeneral(double value, std::string_view separator, int significantDigits = 15);
// The shortest text that reads back as the float `value` ("0,4" for 0.4f,
// where 15 digits of it give "0,400000005960464"), laid out as FormatGeneral
// lays out 15 digits (fixed notation for 1E-5 <= |v| < 1E15).
std::string FormatShortest(float value, std::string_view separator);

// Every non-finite value that FormatGeneral or Runden is asked to write is
// counted, per thread. A file writer compares the count before and after it
// formats an object, so that "INF", "NAN" or "∞" never stand in a file where
// a number belongs.
uint64_t NonFiniteFormatted();
void CountNonFiniteFormatted();

// Decimal text of an integer.
std::string IntText(int64_t value);

}  // namespace karvelo
