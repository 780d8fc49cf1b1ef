// The detail lists of the panel-hanger report.

#include "report/hz/PKHListen.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/PaarDetail.h"
#include "model/panel/Verdollung.h"
#include "report/details/HZDetailblatt.h"
#include "report/framework/Stueckzahl.h"

namespace {

using karvelo::Contains;

using karvelo::stueck::Mal;
using karvelo::stueck::Plus;

const TVerdollung* AlsDuebel(const TBauteil& t) { return dynamic_cast<const TVerdollung*>(&t); }

// The anchor with plate of a position, or null.
const TDruckZugAnker* MitPlatte(const TBauteil& t) {
  const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
  return a != nullptr && a->GetPBreite() > 0 ? a : nullptr;
}

// A load that is not a number governs its detail.
float Last(float v) { return std::isnan(v) ? std::numeric_limits<float>::infinity() : v; }

using karvelo::hz::EinDetail;
using karvelo::hz::EinDuebel;

// The parts of a pair with their counts: the first twice where the two are
// one detail, else each once.
std::vector<std::pair<const TBauteil*, int32_t>> Teile(const TBauteil& t1, const TBauteil& t2,
                                                       int32_t n) {
  if (EinDetail(t1, t2)) return {{&t1, Mal(2, n)}};
  return {{&t1, n}, {&t2, n}};
}

// A part other than a dowel, with its plate where it has one;
// `Durchmesser`: the plate's line names the anchor's diameter in the
// built-in part's column (the drawing list).
void TeilMitPlatte(TDetailListe& L, const TBauteil& t, int32_t k, const std::string& P, int32_t id,
                   bool Durchmesser) {
  const std::string name = t.GetAnkerName();
  L.Add(name, t.DetailName, t.Einbauteil, t.EinbauteilName, name, "", P, k, id, t.GetLuftschicht(),
        0, 0, "", "");
  if (const TDruckZugAnker* a = MitPlatte(t)) {
    const std::string platte = a->GetDZAName(true);
    L.Add(platte, a->DZAName, Durchmesser ? Runden(a->GetDurchmesser(), 0) : std::string(), "",
          platte, a->Duebel, P, k, id, 0, 0, 0, "", "");
  }
}

// The parts of a pair other than dowels, each with its plate.
void TeileMitPlatten(TDetailListe& L, const TBauteil& t1, const TBauteil& t2, const std::string& P,
                     int32_t n, int32_t id, bool Durchmesser) {
  for (const auto& [t, k] : Teile(t1, t2, n)) TeilMitPlatte(L, *t, k, P, id, Durchmesser);
}

// ML: a dowel row, its upper sleeves (short texts and names joined by "$")
// and its lower sleeve.
void DuebelZeile(TDetailListe& L, const TVerdollung& d, const std::string& E, std::string EN,
                 const std::string& P, int32_t k, int32_t id) {
  const std::string name = d.GetAnkerName();
  EN += "$" + d.HuelseUntenName;
  L.Add(name, d.DetailName, E, EN, name, HuelseKurztext(d.Duebel, false), P, k, id,
        d.GetLuftschicht(), 0, 0, "", "");
}

// ML: one position (upper or lower) of a panel. Dowels that differ at most
// in their upper sleeves are one row naming both sleeves; other dowels
// each a row of their own.
void MassenPosition(TDetailListe& L, const TBauteil& t1, const TBauteil& t2, const std::string& P,
                    int32_t n, int32_t id) {
  const TVerdollung* d1 = AlsDuebel(t1);
  if (d1 == nullptr) {
    TeileMitPlatten(L, t1, t2, P, n, id, false);
    return;
  }
  if (EinDuebel(t1, t2)) {
    std::string E = HuelseKurztext(d1->Einbauteil, true);
    std::string EN = d1->EinbauteilName;
    if (d1->Einbauteil != t2.Einbauteil) {
      E += "$" + HuelseKurztext(t2.Einbauteil, true);
      EN += "$" + t2.EinbauteilName;
    }
    DuebelZeile(L, *d1, E, EN, P, Mal(2, n), id);
    return;
  }
  for (const TBauteil* x : {&t1, &t2}) {
    if (const TVerdollung* d = AlsDuebel(*x)) {
      DuebelZeile(L, *d, HuelseKurztext(d->Einbauteil, true), d->EinbauteilName, P, n, id);
    } else {
      TeilMitPlatte(L, *x, n, P, id, false);
    }
  }
}

// KL: the chosen position (Oben: the upper one).
void ZeichnungPosition(TDetailListe& L, const TBauteil& t1, const TBauteil& t2, bool Oben,
                       const std::string& P, int32_t n, int32_t id) {
  if (AlsDuebel(t1) != nullptr) {
    for (const TBauteil* x : {&t1, &t2}) {
      const std::string name = x->GetAnkerName();
      L.Add(name, x->DetailName, Oben ? HuelseKurztext(x->Einbauteil, true) : x->Einbauteil,
            x->EinbauteilName, name, Oben ? HuelseKurztext(x->Duebel, false) : x->Duebel, P, n, id,
            x->GetLuftschicht(), 0, 0, "", "");
    }
    return;
  }
  TeileMitPlatten(L, t1, t2, P, n, id, true);
}

// Statics list: one position.
void StatikPosition(TDetailListe& L, const TBauteil& t1, const TBauteil& t2, bool Oben,
                    const std::string& P, int32_t n, int32_t id) {
  if (AlsDuebel(t1) != nullptr) {
    for (const TBauteil* x : {&t1, &t2}) {
      const auto* d = AlsDuebel(*x);
      const std::string name = x->GetAnkerName();
      const std::string unten = d != nullptr ? d->HuelseUntenName : std::string();
      L.Add(name, x->DetailName, x->Einbauteil, x->EinbauteilName + " / " + unten, name,
            Oben ? HuelseKurztext(x->Duebel, false) : x->Duebel, P, Mal(2, n), id,
            x->GetLuftschicht(), 0, 0, "", "");
    }
    return;
  }
  TeileMitPlatten(L, t1, t2, P, n, id, false);
}

void Haenger(TDetailListe& L, const THaengezuganker& h, const std::string& E, const std::string& P,
             int32_t n, int32_t id) {
  const std::string name = h.GetAnkerName();
  L.Add(name, h.DetailName, E, h.EinbauteilName, name, h.Duebel, P, n, id, h.GetLuftschicht(),
        h.GetHoehe(), 0, "", "");
}

// The built-in part a hanger is listed with in the quantity survey: its
// channel's name, else its built-in part.
std::string MassenEinbauteil(const THaengezuganker& h) {
  return Contains(h.Einbauteil, "VKA") ? h.VKA.GetName() : h.Einbauteil;
}

// Both hangers of a panel: the first twice where the two are one detail
// (the same designation, names and built-in part), else each once.
void HaengerPaar(TDetailListe& L, const TFertigteilHZ& p, bool Massen, int32_t n, int32_t id) {
  const THaengezuganker& h1 = p.PKH1();
  const THaengezuganker& h2 = p.PKH2();
  const auto e = [Massen](const THaengezuganker& h) {
    return Massen ? MassenEinbauteil(h) : h.Einbauteil;
  };
  if (EinDetail(h1, h2) && e(h1) == e(h2)) {
    Haenger(L, h1, e(h1), p.PlattenName, Mal(2, n), id);
    return;
  }
  Haenger(L, h1, e(h1), p.PlattenName, n, id);
  Haenger(L, h2, e(h2), p.PlattenName, n, id);
}

}  // namespace

PKHListen PKH_ListenErstellen(const std::vector<const TFertigteilHZ*>& FT) {
  PKHListen L;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    const auto id = static_cast<int32_t>(i);
    const int32_t n = p.Anzahl;
    const std::string& P = p.PlattenName;
    L.PlattenAnzahl = Plus(L.PlattenAnzahl, n);

    const THaengezuganker& h = p.PKH1();
    HaengerPaar(L.Massen, p, true, n, id);
    MassenPosition(L.Massen, p.DZo1(), p.DZo2(), P, n, id);
    MassenPosition(L.Massen, p.DZu1(), p.DZu2(), P, n, id);
    for (const TZusatzDetail& z : p.ZusatzDetails) {
      L.Massen.Add((z.GetEM() ? "XX_" : "ZZ_") + z.GetEinbauteil(), z.GetDetail(), z.GetBemerkung(),
                   "", z.GetBemerkung(), "", P, Mal(z.GetAnzahl(), n), id, 0, 0, 0, "", "");
    }

    // The print choice is the pair's (the print dialog sets it on the
    // first part): a second hanger of another detail is drawn too.
    if (h.Drucken) HaengerPaar(L.Zeichnungen, p, false, n, id);
    if (p.DZo1().Drucken) ZeichnungPosition(L.Zeichnungen, p.DZo1(), p.DZo2(), true, P, n, id);
    if (p.DZu1().Drucken) ZeichnungPosition(L.Zeichnungen, p.DZu1(), p.DZu2(), false, P, n, id);
  }
  L.Massen.Sortieren();
  L.Zeichnungen.Sortieren();
  return L;
}

TDetailListe PKH_StatikListe(const TFertigteilHZ& p, int32_t PID) {
  TDetailListe L;
  const int32_t n = p.Anzahl;
  Haenger(L, p.PKH1(), p.PKH1().Einbauteil, p.PlattenName, Mal(2, n), PID);
  Haenger(L, p.PKH2(), p.PKH2().Einbauteil, p.PlattenName, Mal(2, n), PID);
  StatikPosition(L, p.DZo1(), p.DZo2(), true, p.PlattenName, n, PID);
  StatikPosition(L, p.DZu1(), p.DZu2(), false, p.PlattenName, n, PID);
  return L;
}

TDetailListe PKH_EinbauListe(const TFertigteilHZ& p, int32_t PID) {
  TDetailListe L;
  const int32_t n = p.Anzahl;
  HaengerPaar(L, p, false, n, PID);
  for (const int32_t erste : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
    // Two like dowels are one position; a fixed and a sliding dowel (which
    // differ in their upper sleeves) each stand with their own sleeve, as
    // the fitter sets each sleeve on its own side; other parts each under
    // their own designation where the two differ.
    const TBauteil& t1 = p.Bauteil(erste);
    const TBauteil& t2 = p.Bauteil(erste + 1);
    const bool gleicheHuelse =
        t1.Einbauteil == t2.Einbauteil && t1.EinbauteilName == t2.EinbauteilName;
    const auto teile = EinDuebel(t1, t2) && gleicheHuelse
                           ? std::vector<std::pair<const TBauteil*, int32_t>>{{&t1, Mal(2, n)}}
                       : EinDuebel(t1, t2)
                           ? std::vector<std::pair<const TBauteil*, int32_t>>{{&t1, n}, {&t2, n}}
                           : Teile(t1, t2, n);
    for (const auto& [t, k] : teile) {
      const std::string name = t->GetAnkerName();
      L.Add(name, t->DetailName, t->Einbauteil, t->EinbauteilName, name, "", p.PlattenName, k, PID,
            t->GetLuftschicht(), 0, 0, "", "");
    }
  }
  L.Sortieren();
  return L;
}

TDetailListe PKH_SchraubenNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  TDetailListe L;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    for (const int32_t erste : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
      for (const auto& [t, k] : Teile(p.Bauteil(erste), p.Bauteil(erste + 1), p.Anzahl)) {
        const auto* a = dynamic_cast<const TDruckZugAnker*>(t);
        if (a == nullptr) continue;
        const std::string name = a->GetAnkerName();
        L.Add(name, a->DetailName, a->Einbauteil, a->EinbauteilName, name, "", p.PlattenName, k,
              static_cast<int32_t>(i), a->GetLuftschicht(), 0, Last(a->GetMaxLast()),
              a->GetZulaessigeLast(), "", "");
      }
    }
  }
  L.Sortieren();
  return L;
}

TDetailListe PKH_PlattenNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  TDetailListe L;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    for (const int32_t erste : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZu1}) {
      for (const auto& [t, k] : Teile(p.Bauteil(erste), p.Bauteil(erste + 1), p.Anzahl)) {
        const auto* a = dynamic_cast<const TDruckZugAnker*>(t);
        if (a == nullptr || !(a->GetPBreite() > 0) || !(a->GetPHoehe() > 0)) continue;
        const std::string platte = a->GetDZAName(true);
        const float max = std::fabs(a->GetMaxLast()), min = std::fabs(a->GetMinLast());
        const float last = std::isnan(max) || std::isnan(min) ? max + min : (max > min ? max : min);
        L.Add(platte, a->DZAName, "", "", platte, a->Duebel, p.PlattenName, k,
              static_cast<int32_t>(i), a->GetLuftschicht(), 0, Last(last),
              a->GetPlattenDesignLast(), "", "");
      }
    }
  }
  L.Sortieren();
  return L;
}

TDetailListe PKH_HaengerNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  TDetailListe L;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    // Both hangers: the second carries the larger share where the centre of
    // gravity lies nearer to it.
    for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
      const std::string name = h->GetAnkerName();
      L.Add(name, h->DetailName, h->Einbauteil, h->EinbauteilName, name, "", p.PlattenName,
            p.Anzahl, static_cast<int32_t>(i), h->GetLuftschicht(), 0,
            Last(h->Nachweis_Montageteil()), h->GetZulaessigeLast(), "", "");
    }
  }
  L.Sortieren();
  return L;
}
