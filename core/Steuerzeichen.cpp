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

}  // namespace karvelo
