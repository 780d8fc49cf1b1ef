#pragma once
// The system's error numbers (errno) as texts in the user's language, for
// messages about files and folders. The common ones have texts of their own
// in the string table; any other is named by its number.

#include <cstdint>
#include <string>

namespace karvelo {

// The text of `errnum` in the language `Sprache` (a string-table offset).
std::string SystemFehlerText(int errnum, int32_t Sprache);

}  // namespace karvelo
