#pragma once
// The project the general documentation's tests write: panels on hangers
// with every kind of companion part, accessories, named details, long panel
// names with umlauts, and facade views.

#include <cstdint>

#include "document/Dokument.h"

namespace karvelo::test {

// Fills `d` (a new document) with `platten` panels on hangers (at least 1)
// and `ansichten` facade views (0 to 3; each panel's pieces spread over
// them). The companion parts cycle through compression-tension anchors,
// tooth and wind anchors above and dowels, tooth and wind anchors below;
// every fourth panel's second upper part differs from its first. Detail
// names are given per designation ("D1", "D2", ..., plates "ZA1", ...).
void AllgemeinProjektFuellen(Dokument& d, int32_t platten, int32_t ansichten);

}  // namespace karvelo::test
