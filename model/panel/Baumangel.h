#pragma once
// A bound of a panel's layout that the panel does not keep, so that it
// cannot be built as it stands: parts closer to each other than their own
// minimum spacing, a part closer to an edge than its minimum edge distance,
// a panel thinner than its parts need, bars that do not fit into the panel.
// Such a panel fails whatever its utilisations: the page lights it red and
// the report names each bound beside its value and its limit with a cross.
//
// A bound holds when its value reaches its limit (Wert >= Grenze); lengths
// in mm. The name is a string id (the model's texts, ids 9520 to 9559) with
// an optional addition naming where (a side, an anchor), put into words by
// the page or report in the language it is written in.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Textsprache.h"

struct TBaumangel {
  // Where the bound lies: a panel on hangers names the hangers, the upper
  // or the lower pair of supports, or the panel itself; a restraint panel
  // its anchors or the panel.
  enum class Ort : int32_t { Haenger, Oben, Unten, Anker, Platte };

  Ort Lage = Ort::Platte;
  int32_t Text = 0;       // string id of the bound's name
  karvelo::Textfolge Wo;  // " (links)", " (Anker 1, 2)"; empty where the name says all
  float Wert = 0;         // mm
  float Grenze = 0;       // mm; the bound holds from Grenze on

  // The name with its addition: "Abstand der Abstützungen oben".
  karvelo::Textfolge Name() const;
  // The value below its limit, "100 mm < 200 mm": each with the fewest
  // decimals (none at least) that still show the value below the limit
  // (49,6 mm < 50,0 mm, never 50 mm < 50 mm). Numbers with Dezimaltrenner().
  std::string Werte() const;
  // "Abstand der Abstützungen oben: 100 mm < 200 mm".
  karvelo::Textfolge Beschreibung() const;

  bool operator==(const TBaumangel&) const = default;
};

// Whether a bound with value w and limit g is not kept (w below g, or
// either not a number: a value that cannot be computed keeps no bound).
bool BaumangelVon(float w, float g);

// What one part of a pair shows for a bound: whether it breaks it, with
// its value and limit.
struct TSeitenBefund {
  bool Verletzt = false;
  float Wert = 0, Grenze = 0;
};
// Appends the bound to the list where a pair of parts breaks it (a, b: the
// first and the second part): one entry without addition where both break
// it alike, else one per part that breaks it with its side (" (links)" for
// the first, " (rechts)" for the second).
void PaarMangel(std::vector<TBaumangel>& Liste, TBaumangel::Ort Lage, int32_t Text,
                const TSeitenBefund& a, const TSeitenBefund& b);
