/*
 * Reduces panels to small comparable values, their wind data or their unit weights, groups the
 * panels whose values agree, and puts the differences into words. WindGrundlage and Wichten read
 * one panel, Gruppieren collects panel indexes with the largest group first, and the text
 * functions let the first panel of a group speak for all of it. A wind value that was not entered
 * travels as NaN, which compares equal to another NaN and is worded as missing. Groups hold
 * indexes, so they are valid just with the panel list they were formed from.
 */
#include "model/panel/WindGrundlage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/Fertigteil.h"
#include "model/panel/Wind.h"

namespace karvelo {
namespace {

// NaN is unequal to itself under ==. Without the second test a panel lacking a typed value would
// match no group, and two such panels would be reported as different. Numbers are compared
// exactly, without a tolerance.
bool Gleich(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string T(int32_t id) { return GetStringFromResource(id, Textsprache()); }

// The text `id` with its placeholders filled.
std::string Fuellen(int32_t id, const std::vector<std::string>& args) {
  return PlatzhalterFuellen(T(id), args);
}

std::string Mit(int32_t id, const std::string& wert) { return Fuellen(id, {wert}); }

std::string Hoehe(int32_t klasse) {
  // The four classes of WindHoehenklasse; a number outside 1 to 3 reads as the highest.
  switch (klasse) {
    case 1:
      return "<= 10 m";
    case 2:
      return "10 - 18 m";
    case 3:
      return "18 - 25 m";
    default:
      return "> 25 m";
  }
}

// The terrain as the page offers it for the zone.
std::string Gelaende(const TWindGrundlage& g) {
  // The wording of terrain 1 depends on the zone, so equal numbers can give different words. A
  // number the page does not offer is shown as it is.
  switch (g.Gelaende) {
    case 0:
      return T(1);
    case 1:
      return T(g.Zone == 4 ? 3 : 2);
    case 2:
      return T(4);
    default:
      return IntText(g.Gelaende);
  }
}

// Expects the ratio as WindGrundlage reduces it to 5, 1 or 0.25, which is why exact comparison is
// enough here.
std::string Verhaeltnis(float v) {
  if (v == 5) return ">= 5";
  if (v == 1) return "1";
  return "< 0,25";
}

}  // namespace

bool TWindGrundlage::operator==(const TWindGrundlage& b) const {
  const bool standort = Zone == b.Zone && Gelaende == b.Gelaende && Hoehenklasse == b.Hoehenklasse;
  // One side asking for the site alone is enough, which keeps the comparison symmetric. Two panels
  // of the same site with q_p 0.8 and 0.65 are equal this way and different under Alles.
  if (Vergleich == WindVergleich::Standort || b.Vergleich == WindVergleich::Standort)
    return standort;
  return standort && Gleich(Wandverhaeltnis, b.Wandverhaeltnis) && Gleich(q_p, b.q_p) &&
         Gleich(c_pe1_Druck, b.c_pe1_Druck) && Gleich(c_pe1_Sog, b.c_pe1_Sog);
}

TWindGrundlage WindGrundlage(const TFertigteil& p, WindVergleich v) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  TWindGrundlage g;
  // Kept in the value because both == and WindGrundlageText decide by it which fields count.
  g.Vergleich = v;
  g.Zone = p.GetWindLastZone();
  g.Gelaende = p.GetGelaendeart();
  // The class is kept, not the height, so two buildings of different height in one class agree.
  g.Hoehenklasse = WindHoehenklasse(p.GetGebaeudehoehe());
  // The ratio chooses the coefficients' row: 5, 1, and any other value alike.
  const float r = p.GetWandverhaeltnis();
  // Ratios 2 and 0.1 both become 0.25, so they compare equal and read alike.
  g.Wandverhaeltnis = r == 5 || r == 1 ? r : 0.25f;
  g.q_p = p.q_p_Fehlt() ? nan : p.Get_q_p();
  g.c_pe1_Druck = p.c_pe1_Druck_Fehlt() ? nan : p.Get_c_pe1_Druck();
  // Outside zone 5 a fixed 0 keeps the suction coefficient from separating panels. In zone 5 a
  // missing entry becomes NaN like the values above.
  g.c_pe1_Sog = g.Zone != 5 ? 0 : p.c_pe1_Sog_Fehlt() ? nan : p.Get_c_pe1_Sog();
  return g;
}

namespace {

// The panels grouped by a basis of theirs (equal by ==), the group of most
// panels first.
template <class G, class F>
std::vector<std::vector<std::size_t>> Gruppieren(const std::vector<const TFertigteil*>& platten,
                                                 F grundlage) {
  // Parallel lists while grouping: art[k] is the value shared by the panels in gruppen[k].
  std::vector<G> art;
  std::vector<std::vector<std::size_t>> gruppen;
  for (std::size_t i = 0; i < platten.size(); ++i) {
    const G g = grundlage(*platten[i]);
    // A linear search, since G needs to offer nothing but ==. Reaching the end means a new value.
    // Panels with values A, B, B give {0}, {1, 2}, which the sort below turns into {1, 2}, {0}.
    std::size_t k = 0;
    while (k < art.size() && !(art[k] == g)) ++k;
    if (k == art.size()) {
      art.push_back(g);
      gruppen.emplace_back();
    }
    gruppen[k].push_back(i);
  }
  // The largest first; stable, so that of equal groups the earlier stays first.
  std::stable_sort(gruppen.begin(), gruppen.end(),
                   [](const auto& a, const auto& b) { return a.size() > b.size(); });
  // The sort moved the groups but not `art`, so callers work out a group's value again from its
  // first panel. No group is empty, which makes front() valid for them.
  return gruppen;
}

// A value in its words, or that it was not entered.
std::string WertOder(int32_t id, int32_t fehlt, float wert) {
  return std::isnan(wert) ? T(fehlt) : Mit(id, Runden(wert, 2));
}

}  // namespace

std::vector<std::vector<std::size_t>> WindGrundlagenGruppen(
    const std::vector<const TFertigteil*>& platten, WindVergleich v) {
  // The same `v` goes into every value, so all of them are compared by one rule.
  return Gruppieren<TWindGrundlage>(platten,
                                    [v](const TFertigteil& p) { return WindGrundlage(p, v); });
}

std::string WindGrundlageText(const TWindGrundlage& g, const TWindGrundlage* vergleich) {
  std::vector<std::string> teile;
  // True when the field is to be written: nothing to compare with, or a difference. The callers
  // test the pointer again because their argument is evaluated before this lambda runs and would
  // otherwise dereference null.
  const auto anders = [vergleich](bool gleich) { return vergleich == nullptr || !gleich; };
  if (anders(vergleich != nullptr && g.Zone == vergleich->Zone))
    teile.push_back(Mit(9674, g.Zone == 5 ? T(131) : IntText(g.Zone)));
  // Compares the words, not the numbers: terrain 1 in zone 4 against terrain 1 in zone 2 is
  // written out, as the two read differently.
  if (anders(vergleich != nullptr && Gelaende(g) == Gelaende(*vergleich)))
    teile.push_back(Gelaende(g));
  if (anders(vergleich != nullptr && g.Hoehenklasse == vergleich->Hoehenklasse))
    teile.push_back(Mit(9675, Hoehe(g.Hoehenklasse)));
  // Panels grouped by site may differ in the remaining values, so those of the first panel would
  // not hold for its group.
  if (g.Vergleich == WindVergleich::Standort) return Join(teile, ", ");
  if (anders(vergleich != nullptr && Gleich(g.Wandverhaeltnis, vergleich->Wandverhaeltnis)))
    teile.push_back(Mit(9676, Verhaeltnis(g.Wandverhaeltnis)));
  if (anders(vergleich != nullptr && Gleich(g.q_p, vergleich->q_p)))
    teile.push_back(WertOder(9677, 9743, g.q_p));
  if (anders(vergleich != nullptr && Gleich(g.c_pe1_Druck, vergleich->c_pe1_Druck)))
    teile.push_back(WertOder(9678, 9744, g.c_pe1_Druck));
  // Elsewhere the coefficient is the fixed 0 and says nothing, so it is left out even when the
  // other side is in zone 5.
  if (g.Zone == 5 && anders(vergleich != nullptr && Gleich(g.c_pe1_Sog, vergleich->c_pe1_Sog)))
    teile.push_back(WertOder(9679, 9745, g.c_pe1_Sog));
  return Join(teile, ", ");
}

bool TWichten::operator==(const TWichten& b) const {
  return Gleich(Beton, b.Beton) && Gleich(Riemchen, b.Riemchen);
}

TWichten Wichten(const TFertigteil& p) {
  // A facing of no weight is no facing (the table leaves it empty).
  const float r = p.GetRiemchenWichte();
  // Zero and negative weights become the same 0, so such panels fall into one group. NaN fails r >
  // 0 and is let through by its own test, so it is not taken for a missing facing.
  return {p.GetBetonwichte(), r > 0 || std::isnan(r) ? r : 0.0f};
}

std::vector<std::vector<std::size_t>> WichtenGruppen(
    const std::vector<const TFertigteil*>& platten) {
  return Gruppieren<TWichten>(platten, [](const TFertigteil& p) { return Wichten(p); });
}

namespace {

std::string WichtenText(const TWichten& w, const TWichten* vergleich) {
  // Two sets from different groups differ in at least one weight, so the text between groups is
  // not empty. A facing weight of 0 gets its own wording instead of a number.
  std::vector<std::string> teile;
  if (vergleich == nullptr || !Gleich(w.Beton, vergleich->Beton))
    teile.push_back(Mit(9738, Runden(w.Beton, 2)));
  if (vergleich == nullptr || !Gleich(w.Riemchen, vergleich->Riemchen))
    teile.push_back(w.Riemchen > 0 || std::isnan(w.Riemchen) ? Mit(9739, Runden(w.Riemchen, 2))
                                                             : T(9740));
  return Join(teile, ", ");
}

}  // namespace

std::vector<std::string> WichtenSaetze(const std::vector<const TFertigteil*>& platten,
                                       const std::vector<std::vector<std::size_t>>& gruppen) {
  std::vector<std::string> saetze;
  // One group, or none for an empty list, needs no sentence.
  if (gruppen.size() < 2) return saetze;
  // As the limit for PlattenNamen this is never exceeded by a group, so no name is cut off.
  const std::size_t alle = platten.size();
  const TWichten meiste = Wichten(*platten[gruppen.front().front()]);
  saetze.push_back(Mit(9736, PlattenNamen(platten, gruppen.front(), alle)));
  // Starts after the first group, whose weights are the reference the others are described
  // against.
  for (std::size_t k = 1; k < gruppen.size(); ++k) {
    const TWichten w = Wichten(*platten[gruppen[k].front()]);
    saetze.push_back(
        Fuellen(9737, {PlattenNamen(platten, gruppen[k], alle), WichtenText(w, &meiste)}));
  }
  return saetze;
}

std::string PlattenBezeichnung(const TFertigteil& p, std::size_t index) {
  // The index is the place in the family's list, so callers must pass the position in `platten`,
  // not the one within a group.
  if (p.PlattenName.empty()) return Mit(9735, IntText(static_cast<int64_t>(index) + 1));
  return Mit(9683, p.PlattenName);
}

std::string PlattenNamen(const std::vector<const TFertigteil*>& platten,
                         const std::vector<std::size_t>& gruppe, std::size_t genannt) {
  std::vector<std::string> namen;
  for (std::size_t k = 0; k < gruppe.size() && k < genannt; ++k)
    namen.push_back(PlattenBezeichnung(*platten[gruppe[k]], gruppe[k]));
  // The test also keeps the unsigned subtraction from wrapping. A group of 11 with a limit of 8
  // gives eight names and a count of 3.
  if (gruppe.size() > genannt)
    namen.push_back(Mit(9680, IntText(static_cast<int64_t>(gruppe.size() - genannt))));
  return Join(namen, ", ");
}

std::string WindGrundlagenHinweis(const std::vector<const TFertigteil*>& platten, int32_t familie,
                                  WindVergleich v) {
  const std::vector<std::vector<std::size_t>> gruppen = WindGrundlagenGruppen(platten, v);
  if (gruppen.size() < 2) return {};
  // A note of a few lines also for a project of many panels.
  constexpr std::size_t kGenannt = 8;
  const TWindGrundlage meiste = WindGrundlage(*platten[gruppen[0].front()], v);
  // No two panels alike: no "most", each panel with its own data.
  const bool alleVerschieden = gruppen[0].size() == 1;
  std::string t = alleVerschieden
                      ? Mit(9741, T(familie))
                      : Fuellen(9670, {T(familie), IntText(static_cast<int64_t>(gruppen[0].size())),
                                       WindGrundlageText(meiste)});
  // Groups 0 to 8 are covered either way: group 0 by the opening text or, when all differ, by a
  // line of its own. Twelve groups thus leave 3 for the closing count.
  for (std::size_t k = alleVerschieden ? 0 : 1; k < gruppen.size() && k <= kGenannt; ++k) {
    const TWindGrundlage g = WindGrundlage(*platten[gruppen[k].front()], v);
    // Without a majority there is nothing to differ from, so the null pointer asks for the full
    // data.
    t += "\n" + Fuellen(9673, {PlattenNamen(platten, gruppen[k], kGenannt),
                               WindGrundlageText(g, alleVerschieden ? nullptr : &meiste)});
  }
  if (gruppen.size() > kGenannt + 1)
    t += "\n" + Mit(9680, IntText(static_cast<int64_t>(gruppen.size() - kGenannt - 1)));
  return t;
}

std::vector<std::string> WindGrundlagenSaetze(
    const std::vector<const TFertigteil*>& platten,
    const std::vector<std::vector<std::size_t>>& gruppen) {
  std::vector<std::string> saetze;
  if (gruppen.size() < 2) return saetze;
  // The page an engineer signs names every panel with its basis.
  const std::size_t alle = platten.size();
  // Taken with the default comparison of all fields, so `gruppen` must have been formed that way
  // too; groups by site alone could hide differing values behind their first panel.
  const TWindGrundlage meiste = WindGrundlage(*platten[gruppen.front().front()]);
  saetze.push_back(Mit(9681, PlattenNamen(platten, gruppen.front(), alle)));
  for (std::size_t k = 1; k < gruppen.size(); ++k) {
    const TWindGrundlage g = WindGrundlage(*platten[gruppen[k].front()]);
    saetze.push_back(
        Fuellen(9682, {PlattenNamen(platten, gruppen[k], alle), WindGrundlageText(g, &meiste)}));
  }
  return saetze;
}

}  // namespace karvelo
