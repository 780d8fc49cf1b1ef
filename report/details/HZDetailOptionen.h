#pragma once
// The options of a hanger-report detail sheet's title block: the material of
// the part the sheet shows and its accessories (the plate's for the plate of
// a compression-tension anchor), no CE mark and no test. Every sheet of the
// hanger report reads them here; report/details/HZDetailblatt.h chooses the
// part and the sheet.

#include "core/ProjektDaten.h"
#include "model/panel/Bauteil.h"

// The part a detail sheet shows.
struct HZDetailblattTeil {
  const TBauteil* Teil = nullptr;  // a part of the governing panel (never null)
  bool Platte = false;             // the plate of a compression-tension anchor ("DZA" detail)
};

// The sheet options of the title block: material of the part, no CE mark or
// test, its accessories (the plate's for a "DZA" detail).
TKundenDaten HZDetailblattOptionen(const HZDetailblattTeil& t);
