#pragma once
// The start project's default objects: their names and the detail names
// their parts take over from the inventory.

namespace karvelo {

class Dokument;

// The panel on hangers is named string 6001 + " 1", the restraint panel
// string 6002 + " 1" (the channel element keeps its constructor's name);
// after each family the inventory is rebuilt and the parts take the detail
// name the inventory holds for them: both parts of each pair (hangers, upper
// parts, lower parts) that of the first, every restraint anchor that of the
// first, the channel that of its name. An empty or equal name changes
// nothing.
void StandardObjekteBenennen(Dokument& d);

}  // namespace karvelo
