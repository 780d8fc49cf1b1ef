#pragma once
// Recomputes every object of the open project as its input page does after an
// input: each object's Neuberechnen (a panel on hangers passes its loads on
// to the panels that carry it, then each is recalculated once more on its
// own) and its page's whole result structure.

namespace karvelo {

class Dokument;

void ProjektNachrechnen(Dokument& d);

}  // namespace karvelo
