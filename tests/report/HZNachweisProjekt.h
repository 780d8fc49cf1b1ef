#pragma once
// The project of the verification pages' end-to-end test
// (tests/data/hz/nachweise.krv): panels on hangers whose parts cover the
// variants of the pages. Compression screws of the three series (the second
// with a pressure distribution plate, the third without sleeve), with and
// without tension, one beyond 300 mm air gap that fails its buckling check;
// the three anchor plates; hangers of the four models on the maker's insert
// (also with the marker "NR"), on an anchor channel, with a hand-entered
// height (angle correction below 1) and one overloaded.

#include <cstdint>

#include "document/Dokument.h"

namespace karvelo::test {

// Fills `d` (a new document) with the panels above.
void HZNachweisProjektFuellen(Dokument& d);

}  // namespace karvelo::test
