#include "core/Steuerzeichen.h"

#include <algorithm>
#include <string>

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
  // Plain ASCII text (nearly every line of a file) needs no decoding.
  const bool ascii = std::all_of(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
  if (ascii) {
    return std::any_of(utf8.begin(), utf8.end(),
                       [](char c) { return IsTextControl(static_cast<unsigned char>(c)); });
  }
  const std::u32string z = Utf8ToUtf32(utf8);
  return std::any_of(z.begin(), z.end(), IsTextControl);
}

}  // namespace karvelo
