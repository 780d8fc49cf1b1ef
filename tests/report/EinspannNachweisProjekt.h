#pragma once
// The project the detailed-proof tests of the restraint report write
// (tests/data/einspann/nachweise.krv): panels of every anchor type, passing
// and failing, with wind on the inner face above and below the slab, a
// closed railing, handrail loads, an additional dead load, stainless bars of
// 14 mm (with approval) and 16 mm (without), and anchors high above a thin
// panel's middle.

#include "document/Dokument.h"

namespace karvelo::test {

// Fills `d` (a new document) with the panels; every panel and anchor is
// chosen for printing.
void EinspannNachweisProjektFuellen(Dokument& d);

}  // namespace karvelo::test
