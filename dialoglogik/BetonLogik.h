#pragma once
// The concrete class chooser (TF_Beton): seven classes C20/25 to C50/60,
// one radio button each ("RB_C_20" ... "RB_C_50", captioned with the class),
// beside each the class's strengths as fixed texts. The choice travels as
// the class text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace karvelo {

inline constexpr std::array<const char*, 7> kBetonKlassen = {"C20/25", "C25/30", "C30/37", "C35/45",
                                                             "C40/50", "C45/55", "C50/60"};

// The class the dialog selects for an incoming text: that class, or C20/25
// for an empty text and for any text that is none of the seven ("C16/20").
int32_t BetonKlasseIndex(std::string_view klasse);
// "RB_C_20" for class 0 ... "RB_C_50" for class 6.
std::string BetonKnopf(int32_t index);

}  // namespace karvelo
