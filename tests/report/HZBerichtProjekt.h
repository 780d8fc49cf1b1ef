#pragma once
// The project the panel-hanger report's tests write: panels on hangers with
// every kind of companion part (compression screws with and without anchor
// plate, on both positions; tooth and wind anchors; dowels with equal and with
// differing sleeves), hangers of both series and one on an anchor channel,
// additional built-in and assembly parts (one whose text begins with a
// product prefix), sizes and loads that vary so the governing panels differ,
// named details shared by several panels, and long panel names with umlauts.

#include <cstdint>

#include "document/Dokument.h"

namespace karvelo::test {

// Fills `d` (a new document) with `platten` panels on hangers (at least 1).
// The panels cycle through eight kinds of fastening. No print flags are set.
void HZBerichtProjektFuellen(Dokument& d, int32_t platten);

// Chooses every panel and its first hanger, first upper and first lower part
// for printing, or, with `jede` > 1, every `jede`-th panel.
void HZBerichtAlleWaehlen(Dokument& d, int32_t jede = 1);

}  // namespace karvelo::test
