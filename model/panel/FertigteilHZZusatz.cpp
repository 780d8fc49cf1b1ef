// The recalculation of a panel on hangers with the load cases a carried
// panel can hand on: the panel is verified for each, keeps the one that
// governs it, each pair of supports the one that governs the pair, and it
// hands on its lower supports' loads under every case.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"

namespace {

constexpr float kUnendlich = std::numeric_limits<float>::infinity();

// A utilisation as it is compared: one that is no number counts as
// infinite. Read as one direction of a load, a negative one (also an
// infinite one: a load acting the other way on a part that takes nothing
// that way) is no utilisation (0).
float Vergleich(float u) {
  if (std::isnan(u)) return kUnendlich;
  return u;
}
float Richtung(float u) { return u < 0 ? 0.0f : Vergleich(u); }

// The plate of a compression-tension anchor: a tension it has no plate for
// (no negative design load to divide by) fails, however the quotient's
// sign came out.
float PlattenVergleich(const TPKHStuetze& t) {
  if (t.MinLast < 0 && !(t.PlattenDesignLast < 0)) return kUnendlich;
  return Richtung(t.PlattenAuslastung);
}

// The largest utilisation of one support.
float StuetzenAuslastung(const TPKHStuetze& t) {
  std::vector<float> werte = {Vergleich(t.Druck), Richtung(t.DruckET), Richtung(t.ZugET),
                              Vergleich(t.Auslastung)};
  // A compression-tension anchor's tension is its plate's (and fails
  // without plate); other parts take it themselves.
  if (t.Art == TPKHTeilArt::DruckZugAnker) {
    if (t.PBreite > 0 || !(t.MinLast >= 0)) werte.push_back(PlattenVergleich(t));
  } else {
    werte.push_back(Vergleich(t.Zug));
  }
  float m = 0;
  for (const float w : werte) m = std::max(m, w);
  return m;
}

// How heavily a load case weighs on the panel or on one pair: the number
// of places that fail, then the largest utilisation of the supports (their
// loads are the ones the additional loads change).
struct Schwere {
  int32_t Orte = 0;
  float Auslastung = 0;
};

Schwere PaarSchwere(const TPKHErgebnis& e, std::size_t paar) {
  Schwere s;
  s.Orte = e.Verdikt[static_cast<std::size_t>(kPKHObenOrt) + paar].Faellt ? 1 : 0;
  s.Auslastung = std::max(StuetzenAuslastung(e.Stuetze[2 * paar]),
                          StuetzenAuslastung(e.Stuetze[2 * paar + 1]));
  return s;
}

Schwere PlattenSchwere(const TPKHErgebnis& e) {
  Schwere s;
  for (const TPKHVerdikt& v : e.Verdikt) s.Orte += v.Faellt ? 1 : 0;
  for (std::size_t paar = 0; paar < 2; ++paar)
    s.Auslastung = std::max(s.Auslastung, PaarSchwere(e, paar).Auslastung);
  return s;
}

// a weighs more than b (strictly).
bool Schwerer(const Schwere& a, const Schwere& b) {
  if (a.Orte != b.Orte) return a.Orte > b.Orte;
  return a.Auslastung > b.Auslastung;
}

// The loads a support holds, and its loads handed on as a case.
struct Stuetzlast {
  float G = 0, WD = 0, WS = 0;
};

Stuetzlast LastVon(const TBauteil& t) {
  return {t.GetDrucklast(), t.GetWindDruck(), t.GetWindSog()};
}

void LastSetzen(TBauteil& t, const Stuetzlast& l) {
  t.SetDrucklast(l.G);
  t.SetWindDruck(l.WD);
  t.SetWindsog(l.WS);
}

TZusatzLasten AlsFall(const TBauteil& t, int32_t Auflager) {
  return {t.GetDrucklast(), t.GetWindDruck(), t.GetWindSog(), Auflager};
}

// Alike as stored: both the same number, or both no number.
bool Gleich(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

std::vector<TZusatzLasten> ZusatzFaelleVerdichten(const std::vector<TZusatzLasten>& Faelle) {
  std::vector<TZusatzLasten> r;
  for (const TZusatzLasten& f : Faelle) {
    const auto wind = [&f](const TZusatzLasten& g) {
      return Gleich(g.WindDruck, f.WindDruck) && Gleich(g.WindSog, f.WindSog);
    };
    if (std::any_of(r.begin(), r.end(),
                    [&](const TZusatzLasten& g) { return wind(g) && Gleich(g.Last, f.Last); })) {
      continue;
    }
    // Of the cases with these winds the smallest and the largest dead load
    // stay: a new extreme takes the place of the one it passes, a case
    // between the two is dropped. A dead load that is no number stays.
    if (std::isnan(f.Last)) {
      r.push_back(f);
      continue;
    }
    TZusatzLasten* kleinste = nullptr;
    TZusatzLasten* groesste = nullptr;
    int32_t anzahl = 0;
    for (TZusatzLasten& g : r) {
      if (!wind(g) || std::isnan(g.Last)) continue;
      ++anzahl;
      if (kleinste == nullptr || g.Last < kleinste->Last) kleinste = &g;
      if (groesste == nullptr || g.Last > groesste->Last) groesste = &g;
    }
    if (anzahl < 2) {
      r.push_back(f);
    } else if (f.Last < kleinste->Last) {
      *kleinste = f;
    } else if (f.Last > groesste->Last) {
      *groesste = f;
    }
  }
  return r;
}

void TFertigteilHZ::SetZusatzFaelle(std::vector<TZusatzLasten> Faelle, karvelo::Textfolge Hinweis) {
  ZusatzFaelle = std::move(Faelle);
  ZusatzHinweis = std::move(Hinweis);
  ZusatzMassgebend = -1;
  PaarFall = {-1, -1};
  Weitergabe.clear();
}

std::vector<TZusatzLasten> TFertigteilHZ::WeitergabeFaelle() const {
  if (!ZusatzFaelle.empty()) return Weitergabe;
  return ZusatzFaelleVerdichten({AlsFall(*dzu1_, 0), AlsFall(*dzu2_, 1)});
}

void TFertigteilHZ::Neuberechnen() {
  const auto setzen = [this](std::size_t k) {
    const TZusatzLasten& f = ZusatzFaelle[k];
    SetZusatzLast(f.Last);
    SetZusatzWindDruck(f.WindDruck);
    SetZusatzWindSog(f.WindSog);
  };
  PaarFall = {-1, -1};
  Weitergabe.clear();
  if (ZusatzFaelle.empty()) {
    ZusatzMassgebend = -1;
    Ankerlasten();
    return;
  }
  if (ZusatzFaelle.size() == 1) {
    setzen(0);
    Ankerlasten();
    ZusatzMassgebend = 0;
    PaarFall = {0, 0};
    Weitergabe = ZusatzFaelleVerdichten({AlsFall(*dzu1_, 0), AlsFall(*dzu2_, 1)});
    return;
  }
  // Each case on its own: what it weighs on the panel and on each pair,
  // the loads it gives the four supports, the loads it hands on.
  struct Fall {
    Schwere Platte;
    std::array<Schwere, 2> Paar;
    std::array<Stuetzlast, 4> Lasten;
  };
  std::vector<Fall> faelle;
  std::vector<TZusatzLasten> weiter;
  for (std::size_t k = 0; k < ZusatzFaelle.size(); ++k) {
    setzen(k);
    Ankerlasten();
    const TPKHErgebnis e = PKH_Ergebnis(*this);
    Fall f{PlattenSchwere(e), {PaarSchwere(e, 0), PaarSchwere(e, 1)}, {}};
    for (int32_t i = 0; i < 4; ++i)
      f.Lasten.at(static_cast<std::size_t>(i)) = LastVon(Bauteil(kDZo1 + i));
    faelle.push_back(f);
    weiter.push_back(AlsFall(*dzu1_, 0));
    weiter.push_back(AlsFall(*dzu2_, 1));
  }
  std::size_t massgebend = 0;
  for (std::size_t k = 1; k < faelle.size(); ++k) {
    if (Schwerer(faelle[k].Platte, faelle[massgebend].Platte)) massgebend = k;
  }
  // Each pair by the case that weighs on it most; the panel's case where
  // none weighs more, so that the pairs keep the loads the additional loads
  // shown give wherever that does not hide a failure.
  std::array<std::size_t, 2> paar = {massgebend, massgebend};
  for (std::size_t p = 0; p < 2; ++p) {
    for (std::size_t k = 0; k < faelle.size(); ++k) {
      if (Schwerer(faelle[k].Paar.at(p), faelle[paar.at(p)].Paar.at(p))) paar.at(p) = k;
    }
  }
  setzen(massgebend);
  Ankerlasten();
  for (std::size_t p = 0; p < 2; ++p) {
    if (paar.at(p) == massgebend) continue;
    for (std::size_t i = 2 * p; i < 2 * p + 2; ++i) {
      LastSetzen(Bauteil(kDZo1 + static_cast<int32_t>(i)), faelle[paar.at(p)].Lasten.at(i));
    }
  }
  ZusatzMassgebend = static_cast<int32_t>(massgebend);
  PaarFall = {static_cast<int32_t>(paar[0]), static_cast<int32_t>(paar[1])};
  Weitergabe = ZusatzFaelleVerdichten(weiter);
}
