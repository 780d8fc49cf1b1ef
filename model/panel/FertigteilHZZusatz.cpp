// The recalculation of a panel on hangers with the load cases a carried
// panel can hand on: the panel is verified for each and keeps the one that
// governs.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"

namespace {

// A utilisation as it is compared: one that is no number counts as
// infinite; a value read as one direction of a load governs with 0 where
// it acts the other way.
float Vergleich(float u) { return std::isnan(u) ? std::numeric_limits<float>::infinity() : u; }
float Richtung(float u) { return std::isfinite(u) && u < 0 ? 0.0f : Vergleich(u); }

// How heavily a load case weighs on the panel: the number of its places
// that fail, then the largest utilisation of its supports (their loads are
// the ones the additional loads change).
struct Schwere {
  int32_t Orte = 0;
  float Auslastung = 0;
};

Schwere SchwereVon(const TPKHErgebnis& e) {
  Schwere s;
  for (const TPKHVerdikt& v : e.Verdikt) s.Orte += v.Faellt ? 1 : 0;
  for (const TPKHStuetze& t : e.Stuetze) {
    std::vector<float> werte = {Vergleich(t.Druck), Richtung(t.DruckET), Richtung(t.ZugET),
                                Vergleich(t.Auslastung)};
    // A compression-tension anchor's tension is its plate's (and fails
    // without plate); other parts take it themselves.
    if (t.Art == TPKHTeilArt::DruckZugAnker) {
      if (t.PBreite > 0 || !(t.MinLast >= 0)) werte.push_back(Richtung(t.PlattenAuslastung));
    } else {
      werte.push_back(Vergleich(t.Zug));
    }
    for (const float w : werte) s.Auslastung = std::max(s.Auslastung, w);
  }
  return s;
}

// a weighs more than b (strictly).
bool Schwerer(const Schwere& a, const Schwere& b) {
  if (a.Orte != b.Orte) return a.Orte > b.Orte;
  return a.Auslastung > b.Auslastung;
}

}  // namespace

void TFertigteilHZ::SetZusatzFaelle(std::vector<TZusatzLasten> Faelle) {
  ZusatzFaelle = std::move(Faelle);
  ZusatzMassgebend = -1;
}

void TFertigteilHZ::Neuberechnen() {
  const auto setzen = [this](std::size_t k) {
    const TZusatzLasten& f = ZusatzFaelle[k];
    SetZusatzLast(f.Last);
    SetZusatzWindDruck(f.WindDruck);
    SetZusatzWindSog(f.WindSog);
    ZusatzMassgebend = static_cast<int32_t>(k);
  };
  if (ZusatzFaelle.empty()) {
    ZusatzMassgebend = -1;
    Ankerlasten();
    return;
  }
  std::size_t massgebend = 0;
  if (ZusatzFaelle.size() > 1) {
    Schwere schwerste;
    for (std::size_t k = 0; k < ZusatzFaelle.size(); ++k) {
      setzen(k);
      Ankerlasten();
      const Schwere s = SchwereVon(PKH_Ergebnis(*this));
      if (k == 0 || Schwerer(s, schwerste)) {
        schwerste = s;
        massgebend = k;
      }
    }
  }
  setzen(massgebend);
  Ankerlasten();
}
