// The verification pages of the hanger report over its proof lists.

#include "report/hz/PKHNachweise.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/Text.h"
#include "model/panel/PaarDetail.h"
#include "report/hz/NachweisDruckZugAnker.h"
#include "report/hz/NachweisDruckschraube.h"
#include "report/hz/NachweisHaenger.h"
#include "report/hz/PKHListen.h"

namespace {

using karvelo::Contains;

// A value as the proofs compare it: one that is no number counts as
// +infinity (it cannot be shown to pass, so it governs).
float Unendlich() { return std::numeric_limits<float>::infinity(); }
float Wert(float v) { return std::isnan(v) ? Unendlich() : v; }

// The largest of utilisations, each read as Wert.
float Groesste(std::initializer_list<float> u) {
  float m = 0;
  for (const float x : u) {
    if (Wert(x) > m) m = Wert(x);
  }
  return m;
}

// What decides the part a page proves, in this order: whether its page
// crosses a check without a utilisation (1) or not (0), its utilisation,
// then the values the page prints of it that may differ between the two
// parts of one detail (loads, edge distances, height, air gap), each read so
// that the larger is the worse. The part whose list is the larger governs.
using Rang = std::vector<float>;

Rang RangVon(const PKHNachweisWert& w, std::initializer_list<float> gedruckt) {
  Rang r{w.Gekreuzt ? 1.0f : 0.0f, w.Eta};
  r.insert(r.end(), gedruckt.begin(), gedruckt.end());
  return r;
}

bool Vor(const Rang& a, const Rang& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const float x = Wert(a[i]), y = Wert(b[i]);
    if (x != y) return x > y;
  }
  return false;
}

// The edge distances a page prints of a part, from the amount of its offset
// (B, H: the panel's width and height), negated: the smaller the worse.
float Rand(float Masz, float Pos) { return -(Masz / 2 - std::fabs(Pos)); }

Rang SchraubenRang(const TDruckZugAnker& a, const TFertigteilHZ& p) {
  return RangVon(PKH_SchraubenWert(a, p), {a.GetDesignDruckMax(), a.GetMaxLast(), -a.GetMinLast(),
                                           Rand(p.GetBreite(), a.GetPosX()),
                                           Rand(p.GetHoehe(), a.GetPosY()), a.GetLuftschicht()});
}

Rang PlattenRang(const TDruckZugAnker& a) {
  return RangVon(PKH_PlattenWert(a), {-a.GetMinLast(), a.GetMaxLast(), a.GetLuftschicht()});
}

Rang HaengerRang(const THaengezuganker& h, const TFertigteilHZ& p) {
  return RangVon(PKH_HaengerWert(h, p),
                 {h.GetLast(), Rand(p.GetBreite(), h.GetPosX()), Rand(p.GetHoehe(), h.GetPosY()),
                  h.GetHoehe(), h.GetLuftschicht()});
}

using Z = TFertigteilHZ::Zeile;

// The rows of the pairs whose first parts are `ersten`, each pair in an
// order of its own (karvelo::hz::PaarFolge: by designation, built-in part,
// names, ...), as the proof lists take them.
std::vector<int32_t> Zeilen(const TFertigteilHZ& p, std::initializer_list<int32_t> ersten) {
  std::vector<int32_t> z;
  for (const int32_t e : ersten) {
    const bool getauscht =
        karvelo::hz::PaarFolge(p.Bauteil(e), p.Bauteil(e + 1)).first != &p.Bauteil(e);
    z.push_back(getauscht ? e + 1 : e);
    z.push_back(getauscht ? e : e + 1);
  }
  return z;
}

// Of the parts of p of class T in the rows `zeilen` that pass `passt`, the
// one whose Rang is the largest; of equal ones the first in the pairs' own
// order, so that the choice never depends on the sides; nullptr when none
// passes.
template <class T, class Passt, class RangVon>
const T* Massgebend(const TFertigteilHZ& p, const std::vector<int32_t>& zeilen, Passt passt,
                    RangVon rang) {
  const T* best = nullptr;
  Rang bestRang;
  for (const int32_t z : zeilen) {
    const auto* a = dynamic_cast<const T*>(&p.Bauteil(z));
    if (a == nullptr || !passt(*a)) continue;
    Rang r = rang(*a);
    if (best == nullptr || Vor(r, bestRang)) {
      best = a;
      bestRang = std::move(r);
    }
  }
  return best;
}

const TFertigteilHZ* Platte(const std::vector<const TFertigteilHZ*>& FT, const TDetail& d) {
  const int32_t id = d.maszgebendePlatteID;
  if (id < 0 || static_cast<std::size_t>(id) >= FT.size()) return nullptr;
  return FT[static_cast<std::size_t>(id)];
}

}  // namespace

float PKHNachweisWert::Auslastung() const { return Gekreuzt ? Unendlich() : Eta; }

bool PKH_NachweisVor(const PKHNachweisWert& a, const PKHNachweisWert& b) {
  return Vor(RangVon(a, {}), RangVon(b, {}));
}

PKHNachweisWert PKH_SchraubenWert(const TDruckZugAnker& a, const TFertigteilHZ& p) {
  PKHNachweisWert w;
  w.Eta = Groesste({a.Nachweis_Knicken(), a.Nachweis_Betonpressung(p.GetWandBetonguete()),
                    a.Nachweis_Durchstanzen(), a.Nachweis_HuelseZiehen()});
  // A tension without a plate, and a bound not kept: the page's cross.
  w.Gekreuzt = a.GetMinLast() < 0 && !(a.GetPBreite() > 0);
  for (const auto& g : PKH_SchraubenGrenzen(a, p.GetBreite(), p.GetHoehe(), p.GetDicke())) {
    if (!g.Haelt) w.Gekreuzt = true;
  }
  return w;
}

PKHNachweisWert PKH_PlattenWert(const TDruckZugAnker& a) {
  // The load level's check reads tension only (0 under compression); a
  // plate that does not take the screw is the page's cross.
  const float stufe = a.Nachweis_Platte();
  PKHNachweisWert w;
  w.Eta = Groesste(
      {a.Nachweis_sigma(), a.Nachweis_tau(), std::isfinite(stufe) && stufe < 0 ? 0.0f : stufe});
  w.Gekreuzt = !a.CheckDS();
  return w;
}

PKHNachweisWert PKH_HaengerWert(const THaengezuganker& h, const TFertigteilHZ& p) {
  PKHNachweisWert w;
  w.Eta = Contains(h.Einbauteil, "PK-HE")
              ? Groesste({h.Nachweis_Montageteil(), h.Nachweis_Einbauteil()})
              : Groesste({h.Nachweis_Montageteil()});
  for (const auto& g : PKH_HaengerGrenzen(h, p.GetBreite(), p.GetHoehe(), p.GetDicke())) {
    if (!g.Haelt) w.Gekreuzt = true;
  }
  return w;
}

float PKH_SchraubenAuslastung(const TDruckZugAnker& a, const TFertigteilHZ& p) {
  return PKH_SchraubenWert(a, p).Auslastung();
}

const TDruckZugAnker* PKH_NachweisSchraube(const TDetail& d, const TFertigteilHZ& p) {
  return Massgebend<TDruckZugAnker>(
      p, Zeilen(p, {Z::kDZo1, Z::kDZu1}),
      [&](const TDruckZugAnker& a) {
        return a.GetAnkerName() == d.Bezeichnung && a.Einbauteil == d.Einbauteil;
      },
      [&p](const TDruckZugAnker& a) { return SchraubenRang(a, p); });
}

const TDruckZugAnker* PKH_NachweisPlatte(const TDetail& d, const TFertigteilHZ& p) {
  return Massgebend<TDruckZugAnker>(
      p, Zeilen(p, {Z::kDZo1, Z::kDZu1}),
      [&](const TDruckZugAnker& a) {
        return a.GetPBreite() > 0 && a.GetPHoehe() > 0 && a.GetDZAName(true) == d.Bezeichnung;
      },
      [](const TDruckZugAnker& a) { return PlattenRang(a); });
}

const THaengezuganker* PKH_NachweisHaenger(const TDetail& d, const TFertigteilHZ& p) {
  return Massgebend<THaengezuganker>(
      p, Zeilen(p, {Z::kPKH1}),
      [&](const THaengezuganker& h) {
        return h.GetAnkerName() == d.Bezeichnung && h.Einbauteil == d.Einbauteil;
      },
      [&p](const THaengezuganker& h) { return HaengerRang(h, p); });
}

void PKH_SchraubenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                            const std::vector<const TFertigteilHZ*>& FT,
                            const TDetailListe& Liste) {
  for (const TDetail& d : Liste.Details) {
    const TFertigteilHZ* p = Platte(FT, d);
    const TDruckZugAnker* DS = p != nullptr ? PKH_NachweisSchraube(d, *p) : nullptr;
    // Two pages per detail in every case, so the count never depends on
    // whether the part was found.
    SeiteOeffnen();
    if (DS != nullptr) {
      DruckschraubeNachweisSeite1(Dok, QP, *DS, d.maszgebendePlatte, p->GetWandBeton(),
                                  p->GetWandBetonguete());
    }
    SeiteOeffnen();
    if (DS != nullptr) {
      DruckschraubeNachweisSeite2(Dok, QP, *DS, d.maszgebendePlatte, p->GetWandBeton(),
                                  p->GetWandBetonguete(), p->GetHoehe(), p->GetBreite(),
                                  p->GetDicke());
    }
  }
}

void PKH_PlattenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste) {
  for (const TDetail& d : Liste.Details) {
    const TFertigteilHZ* p = Platte(FT, d);
    const TDruckZugAnker* DZA = p != nullptr ? PKH_NachweisPlatte(d, *p) : nullptr;
    SeiteOeffnen();
    if (DZA != nullptr) {
      DruckZugAnkerNachweisSeite(Dok, QP, *DZA, d.maszgebendePlatte, p->GetWandBeton(),
                                 p->GetWandBetonguete());
    }
  }
}

void PKH_HaengerNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste) {
  for (const TDetail& d : Liste.Details) {
    const TFertigteilHZ* p = Platte(FT, d);
    const THaengezuganker* h = p != nullptr ? PKH_NachweisHaenger(d, *p) : nullptr;
    SeiteOeffnen();
    if (h == nullptr) continue;
    HaengerNachweisSeite(Dok, QP, *h, d.maszgebendePlatte, p->GetBreite(), p->GetHoehe(),
                         p->GetDicke());
  }
}

void PKH_SchraubenNachweisAbschnitt(PKHKontext& K) {
  PKH_SchraubenNachweise(
      K.Dok, K.QP, [&K] { K.SeiteOeffnen(); }, K.FT, PKH_SchraubenNachweisListe(K.FT));
}

void PKH_PlattenNachweisAbschnitt(PKHKontext& K) {
  PKH_PlattenNachweise(
      K.Dok, K.QP, [&K] { K.SeiteOeffnen(); }, K.FT, PKH_PlattenNachweisListe(K.FT));
}

void PKH_HaengerNachweisAbschnitt(PKHKontext& K) {
  PKH_HaengerNachweise(
      K.Dok, K.QP, [&K] { K.SeiteOeffnen(); }, K.FT, PKH_HaengerNachweisListe(K.FT));
}
