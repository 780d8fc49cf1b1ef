#pragma once
// What the restraint-anchor pages show for the result of the current panel:
// input colours, the wind-from-below check box, wind and load values, the
// largest utilisation with the governing check, the traffic lights, section
// and bearing forces, the note, the check groups 3.1 to 3.8, the deflection
// and the values of the restraint tab.

#include <array>

#include "model/panel/EJErgebnis.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

// The group boxes of the checks 3.1 to 3.8 (index 0-7 of the utilisations).
extern const std::array<const char*, 8> PKE_Gruppen;

TSeitenAnsicht PKE_Ansicht(const TPKEErgebnis& r);

}  // namespace karvelo
