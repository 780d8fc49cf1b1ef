/*
 * Sorts code points into controls and, among these, invisible format characters, and tests or
 * cleans UTF-8 text by that. The text functions walk with NextCodePoint, which moves the position
 * on by at least one byte, so malformed input cannot stall them.
 */
#include "core/Steuerzeichen.h"

#include "core/Text.h"

namespace karvelo {

bool IsTextControl(char32_t cp) {
  if (cp < 0x20) return cp != U'\t';
  if (cp >= 0x7F && cp <= 0x9F) return true;
  switch (cp) {
    case 0x061C:  // Arabic letter mark
    case 0x2060:  // word joiner
    case 0xFEFF:
    case 0xFFFE:
    case 0xFFFF:
      return true;
    default:
      break;
  }
  return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

bool HasTextControl(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (IsTextControl(NextCodePoint(utf8, pos))) return true;
  }
  return false;
}

// Built on IsTextControl: a code point from U+0100 up that is added there counts as invisible here
// too, unless it is excluded.
bool IsInvisibleFormat(char32_t cp) {
  return cp >= 0x100 && cp != 0xFFFE && cp != 0xFFFF && IsTextControl(cp);
}

bool HasOnlyInvisibleFormat(std::string_view utf8) {
  bool unsichtbar = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    if (!IsTextControl(c)) continue;
    if (!IsInvisibleFormat(c)) return false;
    unsichtbar = true;
  }
  // Still false for a text without any control, which needs no cleaning.
  return unsichtbar;
}

std::string WithoutInvisibleFormat(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t anfang = pos;
    const char32_t c = NextCodePoint(utf8, pos);
    if (c == 0x2028 || c == 0x2029) {
      out += ' ';
    } else if (!IsInvisibleFormat(c)) {
      // Copies the source bytes instead of encoding the code point again, so invalid bytes stay as
      // they were.
      out.append(utf8.substr(anfang, pos - anfang));
    }
  }
  return out;
}

}  // namespace karvelo
