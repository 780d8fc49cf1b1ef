#pragma once
// What the panel-hanger pages show for the result of the current panel:
// input colours, wind and load values, the hanger group, the traffic lights
// of the hanger, its built-in part and the supports, the support-load page
// with the governing combinations, and the fastening summary.

#include "model/panel/HZErgebnis.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

TSeitenAnsicht PKH_Ansicht(const TPKHErgebnis& r);

}  // namespace karvelo
