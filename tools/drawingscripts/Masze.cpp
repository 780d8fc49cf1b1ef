/*
 * Derives hanger, nut and sleeve dimensions by setting up objects of the part model and reading
 * back what they computed. HaengerStufe keeps its results by type and level, and MutterGroessen
 * goes through it to gather the nut sizes. A level that does not take, a nut without height and
 * sleeve lengths that disagree end in an exception.
 */
#include "tools/drawingscripts/Masze.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/Text.h"
#include "model/channel/Schraube.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/Haengezuganker.h"

namespace drawingscripts {
namespace {

const char* const kStufenTexte[8] = {"6,0", "8,5", "13,5", "16,0", "22,0", "38,0", "48,0", "70,0"};

// The digits after the last M are the size: a name ending in "M16" gives 16.
int32_t MutterAusName(const std::string& name) {
  const auto pos = name.rfind('M');
  int32_t d = 0;
  if (pos == std::string::npos || !karvelo::ParseInt(std::string_view(name).substr(pos + 1), d))
    throw std::logic_error("no nut size in script name " + name);
  return d;
}

}  // namespace

// n must be 1 to 8, since n - 1 indexes kStufenTexte. The returned reference stays valid because a
// std::map does not move its entries when others are added.
const Stufe& HaengerStufe(const char* typ, int n) {
  static std::map<std::pair<std::string, int>, Stufe> cache;
  const auto key = std::make_pair(std::string(typ), n);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  THaengezuganker h;
  h.SetAnkertyp(typ);
  h.SetLastStufe(kStufenTexte[n - 1]);
  // Reads the level back before caching, so that another level's dimensions are never stored under
  // n.
  if (h.GetATyp() != n) throw std::logic_error("hanger level not set");
  const Stufe s{h.GetDurchmesser(),
                h.Blechdicke,
                h.Randabstand,
                h.Zwilling,
                h.Schraubenansatz,
                h.LVersatz,
                MutterAusName(h.Dateien.at(6)),
                MutterAusName(h.Dateien.at(7)),
                h.RdlOben,
                h.RdlUnten,
                h.LLOben};
  return cache.emplace(key, s).first->second;
}

Mutter MutterFuer(int32_t D) {
  TSechskantMutter m;
  m.MaszeSetzen(D);
  if (m.GetDicke() <= 0) throw std::invalid_argument("no nut for M" + std::to_string(D));
  return {D, m.GetDurchmesser(), m.GetDicke()};
}

std::vector<int32_t> MutterGroessen() {
  // Serves as a sorted set: the keys drop duplicates and come out ascending.
  std::map<int32_t, bool> sizes;
  for (const char* typ : {"PK-H1", "PK-H1A", "PK-H2", "PK-H2A"})
    for (int n = 1; n <= 8; ++n) {
      sizes[HaengerStufe(typ, n).Mutter1] = true;
      sizes[HaengerStufe(typ, n).Mutter2] = true;
    }
  std::vector<int32_t> out;
  for (const auto& [d, unused] : sizes) out.push_back(d);
  return out;
}

std::vector<Huelse> Huelsen() {
  std::map<int32_t, Huelse> byD;
  for (int t = 1; t <= 24; ++t) {
    TDruckschraube ds;
    ds.MaszeSetzen(std::to_string(t - 1));
    if (ds.GetHuelse_Laenge() <= 0) continue;  // no cast-in sleeve
    const std::string& name = ds.Dateien.at(1);
    int32_t d = 0;
    if (!karvelo::RoundToInt32(ds.GetDurchmesser(), d))
      throw std::logic_error("bad screw diameter");
    // Screws of one diameter share an entry: a name ending in L fills the long sleeve, another the
    // short one. 0 means not yet filled; after that a further screw may only repeat the same
    // length.
    Huelse& h = byD.try_emplace(d, Huelse{d, 0, 0}).first->second;
    float& l = name.back() == 'L' ? h.LaengeL : h.LaengeK;
    if (l != 0 && l != ds.GetHuelse_Laenge())
      throw std::logic_error("sleeve lengths disagree for " + name);
    l = ds.GetHuelse_Laenge();
  }
  std::vector<Huelse> out;
  for (const auto& [d, h] : byD) {
    if (h.LaengeK <= 0 || h.LaengeL <= 0)
      throw std::logic_error("sleeve length missing for M" + std::to_string(d));
    out.push_back(h);
  }
  return out;
}

}  // namespace drawingscripts
