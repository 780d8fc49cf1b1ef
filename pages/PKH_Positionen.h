#pragma once
// "Pos. anpassen" on the panel-hanger page: the six parts back to their
// standard layout and, where that layout breaks a bound of the panel (the
// panel's bounds list, TFertigteilHZ::Baumaengel), each pair moved to the
// nearest place where the bounds hold.

#include <string>

#include "model/panel/FertigteilHZ.h"

namespace karvelo {

// Puts the parts of `P` where every bound of its layout holds, as near to
// the standard layout as the panel allows: the hangers first, then the
// upper and then the lower supports, each pair mirrored about the centre
// line (the same distance from its own side edge, at one height) and on a
// grid of 50 mm through the standard place. A pair keeps the place that breaks
// the fewest bounds of it and of the pairs placed before it. Leaves `P`
// recalculated. Answers "" when no field of the page changes and the
// standard layout keeps every bound, else the message that names each
// position field the new places replace with its new and its old value
// (PKH_GeaenderteFelder), and says where each pair moved off its standard place went
// (its distances from the side edge and from the top or bottom edge, and
// the standard ones) and which of the moved-to places cannot carry their
// loads, and names each bound that still does not hold, with its value and
// limit and why (a bound of the panel itself, such as its thickness, does
// not depend on where the parts stand), in the language of the calling
// thread.
std::string PKH_PositionenAnpassen(TFertigteilHZ& P);

}  // namespace karvelo
