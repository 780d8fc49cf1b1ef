/*
 * Folds parts into a report's detail list: a linear search takes the first row that prints alike,
 * which absorbs the panel, or else the part becomes a new row.
 */
#include "report/framework/ListenEintrag.h"

#include <string>
#include <utility>

void ListenEintrag(TDetailListe& L, const TDetailGleich& Gleich, TDetail neu, int32_t PID,
                   float vL) {
  for (TDetail& d : L.Details) {
    if (d.Bezeichnung != neu.Bezeichnung || d.Einbauteil != neu.Einbauteil ||
        d.Montageteil != neu.Montageteil || (Gleich && !Gleich(d, neu))) {
      continue;
    }
    // Read before PlatteSetzen, which can raise the stored load and so hide that vL was above it.
    const float vorher = d.vorhandeneLast;
    d.PlatteSetzen(neu.Platten, PID, neu.Anzahl, vL);
    if (vL > vorher) d.maszgebendesTeil = neu.maszgebendesTeil;
    return;
  }
  const std::string P = neu.Platten;
  TDetail& d = L.Details.emplace_back(std::move(neu));
  // The count is 0 here because the appended detail already carries its own Anzahl.
  d.PlatteSetzen(P, PID, 0, vL);
}

bool NamenUndMasseGleich(const TDetail& a, const TDetail& b) {
  return a.Name == b.Name && a.EinbauteilName == b.EinbauteilName && a.Duebel == b.Duebel &&
         a.DuebelName == b.DuebelName && a.Wandabstand == b.Wandabstand &&
         a.Ankerhoehe == b.Ankerhoehe;
}
