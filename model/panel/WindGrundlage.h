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

// What of the wind data a comparison takes: every field, or the site alone
// (zone, terrain, building height), which the restraint page writes into
// every panel while each panel keeps its own ratio h/d, q_p and
// coefficients.
enum class WindVergleich : int32_t { Alles, Standort };

struct TWindGrundlage {
  int32_t Zone = 1;
  int32_t Gelaende = 0;
  int32_t Hoehenklasse = 1;  // 1 to 4 (WindHoehenklasse)
  float Wandverhaeltnis = 1;
  // kN/m², as the panel is computed with it; NaN where it must be typed and
  // is not (q_p_Fehlt).
  float q_p = 0;
  // The pressure coefficient; NaN in wind zone 5 while it is not entered.
  float c_pe1_Druck = 0;
  // Typed in (wind zone 5) only, else 0: the wall area decides; NaN while
  // it is not entered.
  float c_pe1_Sog = 0;
  WindVergleich Vergleich = WindVergleich::Alles;
  // Equal in every field the comparison takes; two values that are no
  // number count as equal.
  bool operator==(const TWindGrundlage& b) const;
};

TWindGrundlage WindGrundlage(const TFertigteil& p, WindVergleich v = WindVergleich::Alles);

// The panels grouped by their wind data: indexes into `platten`, each
// group in panel order; the group of most panels first (of equal ones, the
// group whose first panel comes first). One group when all agree.
std::vector<std::vector<std::size_t>> WindGrundlagenGruppen(
    const std::vector<const TFertigteil*>& platten, WindVergleich v = WindVergleich::Alles);

// The wind data in words in the language of the calling thread ("Windlastzone
// 2, Binnenland, Gebäudehöhe 10 - 18 m, h/d = 1, q_p = 0,80 kN/m²"; a value
// not entered as such, "q_p nicht eingegeben"); with `vergleich` only the
// fields that differ from it; the fields its comparison takes only.
std::string WindGrundlageText(const TWindGrundlage& g, const TWindGrundlage* vergleich = nullptr);

// The unit weights a panel's dead loads are computed with, kN/m³: of the
// concrete and of the brick facing (0 without one).
struct TWichten {
  float Beton = 25;
  float Riemchen = 0;
  bool operator==(const TWichten& b) const;
};
TWichten Wichten(const TFertigteil& p);
// The panels grouped by their unit weights, as WindGrundlagenGruppen.
std::vector<std::vector<std::size_t>> WichtenGruppen(
    const std::vector<const TFertigteil*>& platten);
// What a report's load assumptions add for the unit weights, whose tables
// state those of the first group of `gruppen`: nothing when all agree, else
// the panels the tables hold for and, per other set of weights, its panels
// with the weights that differ. Every panel is named.
std::vector<std::string> WichtenSaetze(const std::vector<const TFertigteil*>& platten,
                                       const std::vector<std::vector<std::size_t>>& gruppen);

// A panel as a note names it: its name quoted, or, for a panel without a
// name, "Platte 3 (ohne Namen)" with its place in its family's list
// (`index` from 0), in the language of the calling thread.
std::string PlattenBezeichnung(const TFertigteil& p, std::size_t index);

// The names of the panels `gruppe` (indexes into `platten`) as
// PlattenBezeichnung gives them, at most `genannt` of them and then how
// many more.
std::string PlattenNamen(const std::vector<const TFertigteil*>& platten,
                         const std::vector<std::size_t>& gruppe, std::size_t genannt);

// The note on opening a project whose panels of one family (`familie`: the
// string id of its name, 9671 hangers, 9672 restraint anchors) are not all
// computed with the same wind data, as far as `v` compares them (what the
// family's page writes into every panel): the data of most panels, then
// each other set of data with the fields that differ and the panels
// computed with it; where no two panels agree, each panel with its data.
// "" when all agree. A note of a few lines: beyond eight sets and eight
// panels a set, how many more.
std::string WindGrundlagenHinweis(const std::vector<const TFertigteil*>& platten, int32_t familie,
                                  WindVergleich v = WindVergleich::Alles);

// What a report's load assumptions add below their tables, which state the
// data of the first group of `gruppen` (WindGrundlagenGruppen): nothing when
// all agree, else the panels the tables hold for and, per other set of
// data, its panels with the fields that differ. Every panel is named.
std::vector<std::string> WindGrundlagenSaetze(const std::vector<const TFertigteil*>& platten,
                                              const std::vector<std::vector<std::size_t>>& gruppen);

}  // namespace karvelo
