#pragma once
// Seeded projects whose parts differ in every value a file holds per part:
// two panels on hangers with unsymmetric loads whose pairs differ in place,
// level, height by hand, stainless bars, plates, dowels, detail names,
// built-in part names and accessories, and carry additional details; two
// restraint panels on two and three anchors of their own type, level,
// length, air gap, place, cover, stainless bars, material, detail name,
// dowel, partial-factor switch and accessories; two channel elements of
// their own names and piece counts. Names are drawn from a small pool, so
// that parts of one designation carry different names and parts of two
// designations one name. The file written opens as it is, without a note.

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "document/Dokument.h"
#include "tests/e2e/E2EFenster.h"

namespace karvelo::test {

// Fills `d` (a new document) with the project of `seed`; accessory slots
// as many as the in-house mode gives (`hausmodus`), else none or few.
void VielfaltProjekt(Dokument& d, uint32_t seed, bool hausmodus);

// The real window with a way to open every dialog it offers on an object.
class DialogeFensterTest : public FensterTest {
 protected:
  // Every dialog family f's pages open on object `objekt` (its tree node
  // clicked first): the page buttons that open one (the others change the
  // panel and are left alone), the panel data dialog of its tree node and
  // the details dialog with f's section expanded. `nach` runs after each,
  // with its name.
  void DialogeOeffnen(Familie f, int32_t objekt,
                      const std::function<void(const std::string&)>& nach);
  // The window's own dialogs on the project: project data, facade views and
  // corner positioning (the last two in in-house mode).
  void FensterDialogeOeffnen(const std::function<void(const std::string&)>& nach);
  int32_t Anzahl(Familie f) const;
};

}  // namespace karvelo::test
