#pragma once
// What follows a change of a family's current object: a committed edit (a
// row of pages/Eingabe.h) and a list, check box or button (a row of
// pages/Bedienung.h) name it the same way, and the project editor runs it
// in one place (TProjektEditor::Nachher): the object's tree entry first for
// the Baum variants, then the page's routine.

#include <cstdint>

namespace karvelo {

enum class TNachher : uint8_t {
  Keiner,       // nothing (a page that runs its driver itself, an input refused)
  Treiber,      // the family's calculation-and-display driver: the recalculation
  Anker,        // the anchor display routine, which ends in the driver
  BaumTreiber,  // the tree entry, then the driver
  BaumAnker,    // the tree entry, then the anchor display
  Platte,       // the page shows the whole object anew (the page's own routine)
  BaumPlatte,   // the tree entry, then the page shows the object anew
};

// Whether `n` writes the object's tree entry first.
constexpr bool MitBaum(TNachher n) {
  return n == TNachher::BaumTreiber || n == TNachher::BaumAnker || n == TNachher::BaumPlatte;
}

// `n` without the tree entry.
constexpr TNachher OhneBaum(TNachher n) {
  switch (n) {
    case TNachher::BaumTreiber:
      return TNachher::Treiber;
    case TNachher::BaumAnker:
      return TNachher::Anker;
    case TNachher::BaumPlatte:
      return TNachher::Platte;
    case TNachher::Keiner:
    case TNachher::Treiber:
    case TNachher::Anker:
    case TNachher::Platte:
      break;
  }
  return n;
}

}  // namespace karvelo
