#pragma once
// What the anchor-channel page shows for the result of the current element:
// every check group with its percentage, colour and light, the overview
// groups with the governing check's name, the depth and cover values, the
// channel and screw designations, the installation torques and the edge
// colouring of the input page.

#include <array>

#include "model/channel/SchieneErgebnis.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

// The group boxes of the check lists, per list entry (nullptr where an entry
// has no group: the shear and interaction lists' entry 0).
extern const std::array<const char*, 11> VKA_ZugGruppen;
extern const std::array<const char*, 10> VKA_QuerGruppen;
extern const std::array<const char*, 5> VKA_InterGruppen;

TSeitenAnsicht VKA_Ansicht(const TVKAErgebnis& r);

}  // namespace karvelo
