// The detail lists of the panel-hanger report.

#include "report/hz/PKHListen.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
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

// ML: one position (upper or lower) of a panel.
void MassenPosition(TDetailListe& L, const TBauteil& t1, const TBauteil& t2, const std::string& P,
                    int32_t n, int32_t id) {
  if (const TVerdollung* d1 = AlsDuebel(t1)) {
    const std::string name = d1->GetAnkerName();
    std::string E = HuelseKurztext(d1->Einbauteil, true);
    std::string EN = d1->EinbauteilName;
    if (d1->Einbauteil != t2.Einbauteil) {
      E += "$" + HuelseKurztext(t2.Einbauteil, true);
      EN += "$" + t2.EinbauteilName;
    }
    EN += "$" + d1->HuelseUntenName;
    L.Add(name, d1->DetailName, E, EN, name, HuelseKurztext(d1->Duebel, false), P, Mal(2, n), id,
          d1->GetLuftschicht(), 0, 0, "", "");
    return;
  }
  const std::string name = t1.GetAnkerName();
  L.Add(name, t1.DetailName, t1.Einbauteil, t1.EinbauteilName, name, "", P, Mal(2, n), id,
        t1.GetLuftschicht(), 0, 0, "", "");
  if (const TDruckZugAnker* a = MitPlatte(t1)) {
    const std::string platte = a->GetDZAName(true);
    L.Add(platte, a->DZAName, "", "", platte, a->Duebel, P, Mal(2, n), id, 0, 0, 0, "", "");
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
  const std::string name = t1.GetAnkerName();
  L.Add(name, t1.DetailName, t1.Einbauteil, t1.EinbauteilName, name, "", P, Mal(2, n), id,
        t1.GetLuftschicht(), 0, 0, "", "");
  if (const TDruckZugAnker* a = MitPlatte(t1)) {
    const std::string platte = a->GetDZAName(true);
    L.Add(platte, a->DZAName, Runden(a->GetDurchmesser(), 0), "", platte, a->Duebel, P, Mal(2, n),
          id, 0, 0, 0, "", "");
  }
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
  const std::string name = t1.GetAnkerName();
  L.Add(name, t1.DetailName, t1.Einbauteil, t1.EinbauteilName, name, "", P, Mal(2, n), id,
        t1.GetLuftschicht(), 0, 0, "", "");
  if (const TDruckZugAnker* a = MitPlatte(t1)) {
    const std::string platte = a->GetDZAName(true);
    L.Add(platte, a->DZAName, "", "", platte, a->Duebel, P, Mal(2, n), id, 0, 0, 0, "", "");
  }
}

void Haenger(TDetailListe& L, const THaengezuganker& h, const std::string& E, const std::string& P,
             int32_t n, int32_t id) {
  const std::string name = h.GetAnkerName();
  L.Add(name, h.DetailName, E, h.EinbauteilName, name, h.Duebel, P, Mal(2, n), id,
        h.GetLuftschicht(), h.GetHoehe(), 0, "", "");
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
    Haenger(L.Massen, h, Contains(h.Einbauteil, "VKA") ? h.VKA.GetName() : h.Einbauteil, P, n, id);
    MassenPosition(L.Massen, p.DZo1(), p.DZo2(), P, n, id);
    MassenPosition(L.Massen, p.DZu1(), p.DZu2(), P, n, id);
    for (const TZusatzDetail& z : p.ZusatzDetails) {
      L.Massen.Add((z.GetEM() ? "XX_" : "ZZ_") + z.GetEinbauteil(), z.GetDetail(), z.GetBemerkung(),
                   "", z.GetBemerkung(), "", P, Mal(z.GetAnzahl(), n), id, 0, 0, 0, "", "");
    }

    if (h.Drucken) Haenger(L.Zeichnungen, h, h.Einbauteil, P, n, id);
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
  Haenger(L, p.PKH1(), p.PKH1().Einbauteil, p.PlattenName, n, PID);
  Haenger(L, p.PKH2(), p.PKH2().Einbauteil, p.PlattenName, n, PID);
  StatikPosition(L, p.DZo1(), p.DZo2(), true, p.PlattenName, n, PID);
  StatikPosition(L, p.DZu1(), p.DZu2(), false, p.PlattenName, n, PID);
  return L;
}

TDetailListe PKH_EinbauListe(const TFertigteilHZ& p, int32_t PID) {
  TDetailListe L;
  const int32_t n = p.Anzahl;
  Haenger(L, p.PKH1(), p.PKH1().Einbauteil, p.PlattenName, n, PID);
  for (const TBauteil* t : {&p.DZo1(), &p.DZu1()}) {
    const std::string name = t->GetAnkerName();
    L.Add(name, t->DetailName, t->Einbauteil, t->EinbauteilName, name, "", p.PlattenName, Mal(2, n),
          PID, t->GetLuftschicht(), 0, 0, "", "");
  }
  L.Sortieren();
  return L;
}

TDetailListe PKH_SchraubenNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  TDetailListe L;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    for (const TBauteil* t : {&p.DZo1(), &p.DZu1()}) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(t);
      if (a == nullptr) continue;
      const std::string name = a->GetAnkerName();
      L.Add(name, a->DetailName, a->Einbauteil, a->EinbauteilName, name, "", p.PlattenName,
            Mal(2, p.Anzahl), static_cast<int32_t>(i), a->GetLuftschicht(), 0,
            Last(a->GetMaxLast()), a->GetZulaessigeLast(), "", "");
    }
  }
  L.Sortieren();
  return L;
}

TDetailListe PKH_PlattenNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  TDetailListe L;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    for (const TBauteil* t : {&p.DZo1(), &p.DZu1()}) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(t);
      if (a == nullptr || !(a->GetPBreite() > 0) || !(a->GetPHoehe() > 0)) continue;
      const std::string platte = a->GetDZAName(true);
      const float max = std::fabs(a->GetMaxLast()), min = std::fabs(a->GetMinLast());
      const float last = std::isnan(max) || std::isnan(min) ? max + min : (max > min ? max : min);
      L.Add(platte, a->DZAName, "", "", platte, a->Duebel, p.PlattenName, Mal(2, p.Anzahl),
            static_cast<int32_t>(i), a->GetLuftschicht(), 0, Last(last), a->GetPlattenDesignLast(),
            "", "");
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
