#pragma once
// The project of the restraint report's statics sheets, basis pages and
// panel drawings: panels of the four anchor types with a brick facing,
// thickenings on both faces, more openings than a sheet lists followed by a
// thickening, a railing with handrail load and railing weight, an
// additional line load, a thin and a thick slab, four suction zones, a long
// remark; the site in wind zone 4 on the coast, 10 m high, wall ratio 0.25.

#include "document/Dokument.h"

namespace karvelo::test {

// Fills `d` (a new document) with the four panels, every panel and anchor
// chosen for printing.
void EinspannStatikProjektFuellen(Dokument& d);

}  // namespace karvelo::test
