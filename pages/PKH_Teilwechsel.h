#pragma once
// What a program path that places parts of a panel on hangers anew (the
// fastening-type dialog, the hanger chooser and the automatic level, the
// tooth-anchor chooser, "Pos. anpassen")
// changed of what the user typed, in words: every position field and, with
// unsymmetric loads, every support load whose value the page shows
// differently now, and every bound of the layout the path broke or left
// further from its limit, with why the parts could not keep it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/panel/Baumangel.h"

class TFertigteilHZ;

namespace karvelo {

// The place and load fields of the page as it shows them, and the bounds
// of the layout broken, of a panel before a path changes its parts.
struct TPKHStand {
  // TE_A_HZA_Links ... TE_A_DSU_Hoehe (the order of kPKHLageFelder), cm.
  std::array<std::string, 9> Lage;
  // The twelve support loads (the order of kPKHLastFelder), kN.
  std::array<std::string, 12> Last;
  bool Symmetrisch = true;
  std::vector<TBaumangel> Maengel;
};

// The nine position fields and the twelve support-load fields of the page.
extern const std::array<const char*, 9> kPKHLageFelder;
extern const std::array<const char*, 12> kPKHLastFelder;

// The panel's fields as the page shows them (PKH_Oberflaeche_AnkerNeu and
// the driver): distances in cm with one decimal, loads with two; a value
// that is no number shows as the page shows it.
TPKHStand PKH_Stand(const TFertigteilHZ& P);

// A line per field whose value changed from `vorher` to `jetzt`:
// "„Abstützung oben links“: 65,0 cm statt 20,0 cm vom Rand". With
// symmetric loads the right-hand fields follow the left ones and are not
// named; loads are named with unsymmetric loads only, where the user types
// them.
std::vector<std::string> PKH_GeaenderteFelder(const TPKHStand& vorher, const TPKHStand& jetzt);

// The message after a path changed the parts of `P` (recalculated): the
// lead sentence `einleitung` (a string id; 0 for the general one) with the
// lines of PKH_GeaenderteFelder, then "Nicht eingehalten:" with each bound
// the path made worse: broken now and not in `vorher`, or broken in both
// with its value or its limit now further from the limit (named with its
// values before, " (vorher 50 mm < 100 mm)"); and why the parts did not
// keep it: parts on an edge cannot move; the pairs' distance or an "A"
// hanger's head had no room on the panel; a bound of an input (the
// thickness, the wall distance, a hand-entered hanger height, the line
// load's position) names that input; else the parts of its place moved
// there in this step, or stand where they stood. "" when nothing changed
// and no bound is worse. `weitere`: lines of further values the path
// changed (the wall distance a new hanger raised), listed after the fields.
std::string PKH_Veraenderungen(const TPKHStand& vorher, const TFertigteilHZ& P,
                               int32_t einleitung = 0,
                               const std::vector<std::string>& weitere = {});

}  // namespace karvelo
