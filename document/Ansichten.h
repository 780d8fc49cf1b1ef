#pragma once
// The facade views of a project: the tables the views dialog edits (one row
// per panel, one column per view, the panel's piece count in that view) and
// taking them back into the panels. Channel elements take no part.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ProjektDaten.h"
#include "document/Familie.h"
#include "model/panel/Fertigteil.h"

namespace karvelo {

// What the views dialog shows and edits.
struct AnsichtenDaten {
  std::vector<std::string> Ansichten;                  // view names
  std::vector<std::string> HZ_Platten;                 // names of the panels on hangers
  std::vector<std::string> EJ_Platten;                 // names of the restraint panels
  std::vector<std::vector<int32_t>> HZ_AnsichtAnzahl;  // row per panel, column per view
  std::vector<std::vector<int32_t>> EJ_AnsichtAnzahl;
};

// One row per panel with one column per view, all 0, then each entry k of
// the panel's own count list (k below the number of views) in column k.
std::vector<std::vector<int32_t>> AnsichtAnzahlTabelle(
    const std::vector<const TFertigteil*>& platten, std::size_t ansichten);

// Each panel's count list becomes one entry per view from its row (a missing
// row or cell counts 0) and its piece count the sum of the row. With no view
// the count lists become empty and the piece counts stay as they are.
void AnsichtAnzahlUebernehmen(const std::vector<std::vector<int32_t>>& tabelle,
                              std::size_t ansichten, const std::vector<TFertigteil*>& platten);

template <class T>
std::vector<const TFertigteil*> PlattenZeiger(const Objektliste<T>& liste) {
  std::vector<const TFertigteil*> out;
  for (const auto& o : liste.Objekte) out.push_back(o.get());
  return out;
}
template <class T>
std::vector<TFertigteil*> PlattenZeiger(Objektliste<T>& liste) {
  std::vector<TFertigteil*> out;
  for (auto& o : liste.Objekte) out.push_back(o.get());
  return out;
}

// The dialog's data from the header and the two panel families.
AnsichtenDaten AnsichtenVorbereiten(const TProjektDaten& kopf,
                                    const std::vector<const TFertigteil*>& hz,
                                    const std::vector<const TFertigteil*>& ej);
// Takes the confirmed dialog data back: the view names into the header, the
// tables into the panels.
void AnsichtenUebernehmen(const AnsichtenDaten& daten, TProjektDaten& kopf,
                          const std::vector<TFertigteil*>& hz, const std::vector<TFertigteil*>& ej);

}  // namespace karvelo
