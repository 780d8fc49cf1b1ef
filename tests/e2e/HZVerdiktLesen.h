#pragma once
// What the hanger report shows of each place of each panel (the hangers, the
// upper and the lower supports), read back from the layout of the report
// written through its entry point: whether the statics sheet shows a failing
// mark (a cross or a red warning) in the place's block of the support-load
// table, whether the landscape summary prints a line of the place red, and
// whether it puts a cross in front of the rows of the panel.

#include <array>
#include <cstdint>
#include <vector>

#include "model/panel/FertigteilHZ.h"

namespace karvelo::test {

struct HZOrtGelesen {
  bool Blatt = false;     // a failing mark in the place's block of the statics sheet
  bool Rot = false;       // a line of the place printed red in the summary
  bool Gefunden = false;  // the summary lists the place
};
// One row of a summary table: the cross in front of it, and whether a line
// of it is printed red.
struct HZReihe {
  bool Kreuz = false;
  bool Rot = false;
};
struct HZPlatteGelesen {
  std::array<HZOrtGelesen, 3> Ort{};  // per place (TPKHOrt)
  std::vector<HZReihe> Reihen;        // per summary table that lists the panel
  int32_t Seiten = 0;                 // its statics sheet and the continuation pages of its box
};
// Per panel (every panel of FT printed, in order).
using HZGelesen = std::vector<HZPlatteGelesen>;

HZGelesen HZBerichtLesen(const std::vector<const TFertigteilHZ*>& FT);

}  // namespace karvelo::test
