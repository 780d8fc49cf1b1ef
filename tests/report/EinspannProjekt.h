#pragma once
// The project the restraint-anchor report's tests and benchmark write:
// panels on restraint anchors of every anchor type (with and without
// adjustment, parapet types, stainless bars), load levels and sizes that
// vary, handrail loads, additional built-in and assembly parts, named
// details shared by several panels, and long panel names with umlauts.

#include <cstdint>

#include "document/Dokument.h"

namespace karvelo::test {

// Fills `d` (a new document) with `platten` restraint panels (at least 1).
// Detail names are given per designation ("E1", "E2", ...; parts "X1", ...).
// No print flags are set.
void EinspannProjektFuellen(Dokument& d, int32_t platten);

// Chooses every panel and every anchor for printing, or, with `jede` > 1,
// every `jede`-th panel and its anchors.
void EinspannAlleWaehlen(Dokument& d, int32_t jede = 1);

}  // namespace karvelo::test
