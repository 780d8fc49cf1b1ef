#pragma once
// Names of the controls that dialogs create at run time, one row of controls
// per item (additional parts, detail rows, view rows): a prefix naming the
// kind of control followed by the row index ("TE_Z_Anzahl_3"). Handlers
// shared by the controls of a row recover the row from the sender's name.

#include <cstdint>
#include <string>
#include <string_view>

namespace karvelo {

// "praefix" + row in decimal; the prefix ends with its own "_".
std::string ZeilenName(std::string_view praefix, int32_t zeile);

// The row of a control named by that scheme: the name split at "_" and " ",
// the last part read as a whole number. -1 when it is not one.
int32_t ZeilenIndex(std::string_view name);

}  // namespace karvelo
