#pragma once
// Whether the two parts of a pair of a panel on hangers (the hangers, the
// upper or the lower supports) are one detail, as the lists of details
// count them. A file, the unsymmetric loads or the page's own buttons can
// give the two parts of a pair different designations, names, built-in
// parts or plates: every list then counts each part under its own.

#include <utility>

#include "model/panel/Bauteil.h"

namespace karvelo::hz {

// One detail: the same designation, detail name, built-in part and
// built-in part name; the same plate, or no plate on either (a
// compression-tension anchor's plate designation and detail name); for
// dowels also the same lower sleeve and its detail name.
bool EinDetail(const TBauteil& a, const TBauteil& b);

// Two dowels that differ at most in their upper sleeves (a round and an
// oval sleeve: a fixed and a sliding dowel) and the names of their
// sleeves: the same designation, detail name and lower sleeve. The lists
// that name both sleeves of such a pair in one position take them as one
// (with the first dowel's lower sleeve name). False where either is no
// dowel.
bool EinDuebel(const TBauteil& a, const TBauteil& b);

// The two parts of a pair in an order of their own, not of their sides, so
// that a panel and its mirror image list and name them alike: by
// designation, built-in part, detail names, plate, dowel and sleeves (texts
// in byte order, a text not given last), then by a hanger's height and the
// air gap; a first where the two are alike in all of these.
std::pair<const TBauteil*, const TBauteil*> PaarFolge(const TBauteil& a, const TBauteil& b);

}  // namespace karvelo::hz
