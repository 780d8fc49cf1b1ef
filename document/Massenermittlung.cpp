#include "document/Massenermittlung.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "document/Familien.h"

namespace karvelo {
namespace {

// Adds the details of `quelle` to `ziel` as the merging add would, one
// detail at a time: a detail with the same designation, built-in part and
// mounting part takes the pieces and the panel names; any other is
// appended.
void Zusammenfuehren(TDetailListe& ziel, const TDetailListe& quelle) {
  for (const TDetail& d : quelle.Details) {
    TDetail* gleich = nullptr;
    for (TDetail& z : ziel.Details) {
      if (z.Bezeichnung == d.Bezeichnung && z.Einbauteil == d.Einbauteil &&
          z.Montageteil == d.Montageteil) {
        gleich = &z;
        break;
      }
    }
    if (gleich == nullptr) {
      ziel.Details.push_back(d);
      continue;
    }
    // The panels of another family: their names join the list; their
    // indexes belong to that family's list and are not recorded.
    if (!d.Platten.empty()) gleich->Platten += (gleich->Platten.empty() ? "" : ", ") + d.Platten;
    const int64_t summe = int64_t{gleich->Anzahl} + d.Anzahl;
    gleich->Anzahl = static_cast<int32_t>(std::clamp<int64_t>(summe, INT32_MIN, INT32_MAX));
  }
}

}  // namespace

MassenListen MassenermittlungListen(const Dokument& dok, bool PKH, bool PKE, bool VKA) {
  MassenListen m;
  DetailListen L;
  if (PKH) DetailsSammelnHZ(dok.FT, L);
  if (PKE) DetailsSammelnEJ(dok.FE, L);
  m.Det = std::move(L.HZ);
  Zusammenfuehren(m.Det, L.EJ);
  m.Zus = std::move(L.HZ_Zusatz);
  Zusammenfuehren(m.Zus, L.EJ_Zusatz);
  if (VKA) {
    for (int32_t i = 0; i < dok.FM.Anzahl(); ++i) {
      const TSchieneFertigteil& e = dok.FM[i];
      m.Zus.Add(e.VKA.GetBezeichnung(true), e.VKA.GetDetailName(), e.VKA.GetName(), "", "", "",
                e.PlattenName, e.Anzahl, i, 0, 0, 0, "", "");
    }
  }
  return m;
}

}  // namespace karvelo
