#pragma once
// Numbers typed into the dialogs' edits, read as the user writes them: one
// decimal separator, "," or "." whichever Dezimaltrenner() is (engineers type both),
// an optional sign, blanks around the number ignored; no group separators,
// no exponent. A dialog that counts an unreadable text as 0 says so at its
// call.

#include <cstdint>
#include <optional>
#include <string_view>

namespace karvelo {

// The number, or nothing for any other text ("", "-", "1,2,3", "1.2.3",
// "1.000,5"; a value a float cannot hold).
std::optional<float> DialogZahl(std::string_view text);

// A whole number of digits only (no sign), or nothing.
std::optional<int32_t> DialogGanzzahl(std::string_view text);

// The ratio of a check, `Last` over `Widerstand`. A divisor that is not
// above 0 (an edge distance of 0, a part outside the panel, no resistance)
// or not a number gives NaN, which the utilisation display shows as a red
// "-": such a check never shows as passed, and never as "not applicable".
float Verhaeltnis(float Last, float Widerstand);

}  // namespace karvelo
