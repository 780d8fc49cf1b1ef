// The verification pages of the hanger report over its proof lists.

#include "report/hz/PKHNachweise.h"

#include <cmath>
#include <limits>
#include <string>

#include "report/hz/NachweisDruckZugAnker.h"
#include "report/hz/NachweisDruckschraube.h"
#include "report/hz/NachweisHaenger.h"
#include "report/hz/PKHListen.h"

namespace {

// A load as the proof lists record it: not a number counts as +infinity.
float ListenLast(float v) { return std::isnan(v) ? std::numeric_limits<float>::infinity() : v; }

float PlattenLast(const TDruckZugAnker& a) {
  const float max = std::fabs(a.GetMaxLast()), min = std::fabs(a.GetMinLast());
  if (std::isnan(max) || std::isnan(min)) return std::numeric_limits<float>::infinity();
  return max > min ? max : min;
}

// Of the upper and the lower parts (in this order, the first of a pair
// before the second, which may be a detail of its own), the one that passes
// Passt and carries the detail's governing load, else the first that
// passes, else nullptr.
template <class Passt, class Last>
const TDruckZugAnker* Waehlen(const TDetail& d, const TFertigteilHZ& p, Passt passt, Last last) {
  const TDruckZugAnker* erster = nullptr;
  for (const TBauteil* t : {&p.DZo1(), &p.DZo2(), &p.DZu1(), &p.DZu2()}) {
    const auto* a = dynamic_cast<const TDruckZugAnker*>(t);
    if (a == nullptr || !passt(*a)) continue;
    if (last(*a) == d.vorhandeneLast) return a;
    if (erster == nullptr) erster = a;
  }
  return erster;
}

const TFertigteilHZ* Platte(const std::vector<const TFertigteilHZ*>& FT, const TDetail& d) {
  const int32_t id = d.maszgebendePlatteID;
  if (id < 0 || static_cast<std::size_t>(id) >= FT.size()) return nullptr;
  return FT[static_cast<std::size_t>(id)];
}

}  // namespace

const TDruckZugAnker* PKH_NachweisSchraube(const TDetail& d, const TFertigteilHZ& p) {
  return Waehlen(
      d, p,
      [&](const TDruckZugAnker& a) {
        return a.GetAnkerName() == d.Bezeichnung && a.Einbauteil == d.Einbauteil;
      },
      [](const TDruckZugAnker& a) { return ListenLast(a.GetMaxLast()); });
}

const TDruckZugAnker* PKH_NachweisPlatte(const TDetail& d, const TFertigteilHZ& p) {
  return Waehlen(
      d, p,
      [&](const TDruckZugAnker& a) {
        return a.GetPBreite() > 0 && a.GetPHoehe() > 0 && a.GetDZAName(true) == d.Bezeichnung;
      },
      PlattenLast);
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

const THaengezuganker* PKH_NachweisHaenger(const TDetail& d, const TFertigteilHZ& p) {
  const THaengezuganker* gewaehlt = nullptr;
  for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    if (h->GetAnkerName() != d.Bezeichnung || h->Einbauteil != d.Einbauteil) continue;
    // The heavier of two hangers of one detail; the first on a tie.
    if (gewaehlt == nullptr ||
        ListenLast(h->Nachweis_Montageteil()) > ListenLast(gewaehlt->Nachweis_Montageteil())) {
      gewaehlt = h;
    }
  }
  return gewaehlt;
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
