#pragma once
// The wind data a panel is computed with: the settings the input pages keep
// the same in every panel of a family (wind zone, terrain, building height,
// ratio h/d) and what follows from them or is typed in their place (q_p and
// the pressure coefficients entered by hand). Each panel stores its own copy,
// so a project file can hold panels that disagree (two versions merged): the
// opening note and the report's load assumptions name the panels of each
// set of wind data instead of stating one for all.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TFertigteil;

namespace karvelo {

struct TWindGrundlage {
  int32_t Zone = 1;
  int32_t Gelaende = 0;
  int32_t Hoehenklasse = 1;  // 1 to 4 (WindHoehenklasse)
  float Wandverhaeltnis = 1;
  float q_p = 0;          // kN/m², as the panel is computed with it
  float c_pe1_Druck = 0;  // the pressure coefficient
  float c_pe1_Sog = 0;    // typed in (wind zone 5) only, else 0: the wall area decides
  // Equal in every field; two values that are no number count as equal.
  bool operator==(const TWindGrundlage& b) const;
};

TWindGrundlage WindGrundlage(const TFertigteil& p);

// The panels grouped by their wind data: indexes into `platten`, each
// group in panel order; the group of most panels first (of equal ones, the
// group whose first panel comes first). One group when all agree.
std::vector<std::vector<std::size_t>> WindGrundlagenGruppen(
    const std::vector<const TFertigteil*>& platten);

// The wind data in words in the language of the calling thread ("Windlastzone
// 2, Binnenland, Gebäudehöhe 10 - 18 m, h/d = 1, q_p = 0,80 kN/m²"); with
// `vergleich` only the fields that differ from it.
std::string WindGrundlageText(const TWindGrundlage& g, const TWindGrundlage* vergleich = nullptr);

// The names of the panels `gruppe` (indexes into `platten`), each quoted, at
// most `genannt` of them and then how many more.
std::string PlattenNamen(const std::vector<const TFertigteil*>& platten,
                         const std::vector<std::size_t>& gruppe, std::size_t genannt);

// The note on opening a project whose panels of one family (`familie`: the
// string id of its name, 9671 hangers, 9672 restraint anchors) are not all
// computed with the same wind data: the data of most panels, then each
// other set of data with the fields that differ and the panels computed
// with it. "" when all agree.
std::string WindGrundlagenHinweis(const std::vector<const TFertigteil*>& platten, int32_t familie);

// What a report's load assumptions add below their tables, which state the
// data of the first group of `gruppen` (WindGrundlagenGruppen): nothing when
// all agree, else the panels the tables hold for and, per other set of
// data, its panels with the fields that differ.
std::vector<std::string> WindGrundlagenSaetze(const std::vector<const TFertigteil*>& platten,
                                              const std::vector<std::vector<std::size_t>>& gruppen);

}  // namespace karvelo
