#pragma once
// Recomputes every object of the open project as its input page does when it
// shows it: the panels on hangers distribute their loads onto their parts
// (which changes the loads stored in the parts), the restraint panels
// evaluate their anchors, the channel elements close gaps in their screw
// layout, compute the stud loads and run every check. The project file of a
// recomputed project reads back and recomputes to the same bytes.

namespace karvelo {

class Dokument;

void ProjektNachrechnen(Dokument& d);

}  // namespace karvelo
