// The detail lists of the panel-hanger report.

#include "report/hz/PKHListen.h"

#include <algorithm>
#include <array>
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
#include "report/framework/ListenEintrag.h"
#include "report/framework/Stueckzahl.h"
#include "report/hz/PKHMassen.h"
#include "report/hz/PKHNachweise.h"

namespace {

using karvelo::Contains;

using karvelo::stueck::Mal;
using karvelo::stueck::Plus;

using Z = TFertigteilHZ::Zeile;

// The report's line height (TPdfDokument::zh), for the survey's rows as the
// list compares them.
constexpr float kZeilenhoehe = 4.5f;

const TVerdollung* AlsDuebel(const TBauteil& t) { return dynamic_cast<const TVerdollung*>(&t); }

// The anchor with plate of a position, or null.
const TDruckZugAnker* MitPlatte(const TBauteil& t) {
  const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
  return a != nullptr && a->GetPBreite() > 0 ? a : nullptr;
}

using karvelo::hz::EinDuebel;
using karvelo::hz::PaarFolge;

// One list being built: the list, its rule of what prints alike, the panel.
struct Eintrag {
  TDetailListe& L;
  const TDetailGleich& Gleich;
  const std::string& P;  // panel name
  int32_t id;            // panel index
};

// Adds a part (its row `teil` in the panel) to the list under its rule.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void Hinzu(const Eintrag& e, std::string_view B, std::string_view N, std::string_view E,
           std::string_view EN, std::string_view M, std::string_view D, int32_t A, float W, float H,
           int32_t teil, float vL = 0) {
  TDetail d(B, N, E, EN, M, D, e.P, A, W, H, "");
  d.maszgebendesTeil = teil;
  ListenEintrag(e.L, e.Gleich, std::move(d), e.id, vL);
}

// A proof list being built: the list and, per detail, how its governing
// part ranks (PKHNachweisWert).
struct NachweisListe {
  TDetailListe L;
  std::vector<PKHNachweisWert> Raenge;
};

// Adds a part (its row `teil` in panel `id`, named P) with its rank: it
// joins the detail of its designation, built-in part and mounting part,
// whose panel it becomes where it ranks above the detail's governing part
// (a check crossed without a utilisation above every utilisation, then the
// larger utilisation; on a tie the earlier panel); else it opens a detail.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void NachweisHinzu(NachweisListe& n, const std::string& P, int32_t id, std::string_view B,
                   std::string_view N, std::string_view E, std::string_view EN, std::string_view D,
                   int32_t A, float W, int32_t teil, const PKHNachweisWert& w) {
  for (std::size_t i = 0; i < n.L.Details.size(); ++i) {
    TDetail& d = n.L.Details[i];
    if (d.Bezeichnung != B || d.Einbauteil != E || d.Montageteil != B) continue;
    d.PlatteSetzen(P, id, A, -std::numeric_limits<float>::infinity());
    if (PKH_NachweisVor(w, n.Raenge[i])) {
      d.vorhandeneLast = w.Auslastung();
      d.maszgebendePlatte = P;
      d.maszgebendePlatteID = id;
      d.maszgebendesTeil = teil;
      n.Raenge[i] = w;
    }
    return;
  }
  TDetail& d = n.L.Details.emplace_back(B, N, E, EN, B, D, P, A, W, 0.0f, "");
  d.PlatteSetzen(P, id, 0, w.Auslastung());
  d.maszgebendesTeil = teil;
  n.Raenge.push_back(w);
}

// The rows of the two parts of a pair in an order of their own, not of
// their sides (PaarFolge), so that a panel and its mirror image list alike.
std::array<int32_t, 2> Paar(const TFertigteilHZ& p, int32_t erste) {
  const TBauteil* a = PaarFolge(p.Bauteil(erste), p.Bauteil(erste + 1)).first;
  return a == &p.Bauteil(erste) ? std::array<int32_t, 2>{erste, erste + 1}
                                : std::array<int32_t, 2>{erste + 1, erste};
}

// The rows of the upper and then the lower pair, each pair in its own order.
std::array<int32_t, 4> Stuetzen(const TFertigteilHZ& p) {
  const std::array<int32_t, 2> o = Paar(p, Z::kDZo1), u = Paar(p, Z::kDZu1);
  return {o[0], o[1], u[0], u[1]};
}

// A part other than a dowel, with its plate where it has one;
// `Durchmesser`: the plate's line names the anchor's diameter in the
// built-in part's column (the drawing list).
void TeilMitPlatte(const Eintrag& e, const TFertigteilHZ& p, int32_t z, int32_t k,
                   bool Durchmesser) {
  const TBauteil& t = p.Bauteil(z);
  const std::string name = t.GetAnkerName();
  Hinzu(e, name, t.DetailName, t.Einbauteil, t.EinbauteilName, name, "", k, t.GetLuftschicht(), 0,
        z);
  if (const TDruckZugAnker* a = MitPlatte(t)) {
    const std::string platte = a->GetDZAName(true);
    Hinzu(e, platte, a->DZAName, Durchmesser ? Runden(a->GetDurchmesser(), 0) : std::string(), "",
          platte, a->Duebel, k, 0, 0, z);
  }
}

// The parts of a pair other than dowels, each with its plate; two that
// print alike merge under the list's rule.
void TeileMitPlatten(const Eintrag& e, const TFertigteilHZ& p, int32_t erste, bool Durchmesser) {
  for (const int32_t z : Paar(p, erste)) TeilMitPlatte(e, p, z, p.Anzahl, Durchmesser);
}

// The sleeves a row of two dowels names in one text: "$"-joined, each
// sleeve (short text and name) once, in an order of their own (by short
// text, then name), not of their sides.
std::pair<std::string, std::string> Huelsen(std::vector<std::pair<std::string, std::string>> h) {
  std::sort(h.begin(), h.end());
  h.erase(std::unique(h.begin(), h.end()), h.end());
  std::string E, EN;
  for (std::size_t i = 0; i < h.size(); ++i) {
    E += (i == 0 ? "" : "$") + h[i].first;
    EN += (i == 0 ? "" : "$") + h[i].second;
  }
  return {E, EN};
}

// ML: a dowel row, its upper sleeves (short texts and names joined by "$")
// and its lower sleeve.
void DuebelZeile(const Eintrag& e, const TVerdollung& d, const std::string& E, std::string EN,
                 int32_t k, int32_t z) {
  const std::string name = d.GetAnkerName();
  EN += "$" + d.HuelseUntenName;
  Hinzu(e, name, d.DetailName, E, EN, name, HuelseKurztext(d.Duebel, false), k, d.GetLuftschicht(),
        0, z);
}

// ML: one position (upper or lower) of a panel. Dowels that differ at most
// in their upper sleeves are one row naming both sleeves; other dowels
// each a row of their own.
void MassenPosition(const Eintrag& e, const TFertigteilHZ& p, int32_t erste) {
  const TBauteil& t1 = p.Bauteil(erste);
  const TBauteil& t2 = p.Bauteil(erste + 1);
  const int32_t n = p.Anzahl;
  const TVerdollung* d1 = AlsDuebel(t1);
  if (d1 == nullptr) {
    TeileMitPlatten(e, p, erste, false);
    return;
  }
  if (EinDuebel(t1, t2)) {
    const auto [E, EN] = Huelsen({{HuelseKurztext(t1.Einbauteil, true), t1.EinbauteilName},
                                  {HuelseKurztext(t2.Einbauteil, true), t2.EinbauteilName}});
    DuebelZeile(e, *d1, E, EN, Mal(2, n), erste);
    return;
  }
  for (const int32_t z : Paar(p, erste)) {
    if (const TVerdollung* d = AlsDuebel(p.Bauteil(z))) {
      DuebelZeile(e, *d, HuelseKurztext(d->Einbauteil, true), d->EinbauteilName, n, z);
    } else {
      TeilMitPlatte(e, p, z, n, false);
    }
  }
}

// KL: the chosen position (Oben: the upper one).
void ZeichnungPosition(const Eintrag& e, const TFertigteilHZ& p, int32_t erste, bool Oben) {
  if (AlsDuebel(p.Bauteil(erste)) == nullptr) {
    TeileMitPlatten(e, p, erste, true);
    return;
  }
  for (const int32_t z : Paar(p, erste)) {
    const TBauteil& x = p.Bauteil(z);
    const std::string name = x.GetAnkerName();
    Hinzu(e, name, x.DetailName, Oben ? HuelseKurztext(x.Einbauteil, true) : x.Einbauteil,
          x.EinbauteilName, name, Oben ? HuelseKurztext(x.Duebel, false) : x.Duebel, p.Anzahl,
          x.GetLuftschicht(), 0, z);
  }
}

// Statics list: one position.
void StatikPosition(const Eintrag& e, const TFertigteilHZ& p, int32_t erste, bool Oben) {
  if (AlsDuebel(p.Bauteil(erste)) == nullptr) {
    TeileMitPlatten(e, p, erste, false);
    return;
  }
  for (const int32_t z : Paar(p, erste)) {
    const TBauteil& x = p.Bauteil(z);
    const auto* d = AlsDuebel(x);
    const std::string name = x.GetAnkerName();
    const std::string unten = d != nullptr ? d->HuelseUntenName : std::string();
    Hinzu(e, name, x.DetailName, x.Einbauteil, x.EinbauteilName + " / " + unten, name,
          Oben ? HuelseKurztext(x.Duebel, false) : x.Duebel, Mal(2, p.Anzahl), x.GetLuftschicht(),
          0, z);
  }
}

// The built-in part a hanger is listed with in the quantity survey: its
// channel's name, else its built-in part.
std::string MassenEinbauteil(const THaengezuganker& h) {
  return Contains(h.Einbauteil, "VKA") ? h.VKA.GetName() : h.Einbauteil;
}

// Both hangers of a panel, each once; two that print alike merge under the
// list's rule. `Massen`: with the built-in part of the survey; `Hoehe`: with
// the hanger's height (the lists that print it).
void HaengerPaar(const Eintrag& e, const TFertigteilHZ& p, bool Massen, bool Hoehe, int32_t n) {
  for (const int32_t z : Paar(p, Z::kPKH1)) {
    const auto& h = static_cast<const THaengezuganker&>(p.Bauteil(z));
    const std::string name = h.GetAnkerName();
    Hinzu(e, name, h.DetailName, Massen ? MassenEinbauteil(h) : h.Einbauteil, h.EinbauteilName,
          name, h.Duebel, n, h.GetLuftschicht(), Hoehe ? h.GetHoehe() : 0, z);
  }
}

// The rules of the lists: what each prints of a part beside its
// designation, built-in part and mounting part.
// The statics page: the detail name, the built-in part's name and the dowel.
bool StatikGleich(const TDetail& a, const TDetail& b) {
  return a.Name == b.Name && a.EinbauteilName == b.EinbauteilName && a.Duebel == b.Duebel;
}
// The installation plan: the detail name (the picture follows the built-in part).
bool EinbauGleich(const TDetail& a, const TDetail& b) { return a.Name == b.Name; }

}  // namespace

PKHListen PKH_ListenErstellen(const std::vector<const TFertigteilHZ*>& FT) {
  PKHListen L;
  // The survey merges rows that print alike, the sheets parts alike in
  // their names and measures.
  const TMassenTabelle tabelle = PKH_MassenTabelle(0, kZeilenhoehe);
  const TDetailGleich massen = [&tabelle](const TDetail& a, const TDetail& b) {
    return MassenGleich(tabelle, a, b);
  };
  const TDetailGleich blatt = &NamenUndMasseGleich;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    const auto id = static_cast<int32_t>(i);
    const int32_t n = p.Anzahl;
    const std::string& P = p.PlattenName;
    L.PlattenAnzahl = Plus(L.PlattenAnzahl, n);

    const Eintrag m{L.Massen, massen, P, id};
    HaengerPaar(m, p, true, true, n);
    MassenPosition(m, p, Z::kDZo1);
    MassenPosition(m, p, Z::kDZu1);
    for (const TZusatzDetail& z : p.ZusatzDetails) {
      Hinzu(m, (z.GetEM() ? "XX_" : "ZZ_") + z.GetEinbauteil(), z.GetDetail(), z.GetBemerkung(), "",
            z.GetBemerkung(), "", Mal(z.GetAnzahl(), n), 0, 0, -1);
    }

    // The print choice is the pair's (the print dialog sets it on the
    // first part): a second hanger of another detail is drawn too.
    const Eintrag k{L.Zeichnungen, blatt, P, id};
    if (p.PKH1().Drucken) HaengerPaar(k, p, false, true, n);
    if (p.DZo1().Drucken) ZeichnungPosition(k, p, Z::kDZo1, true);
    if (p.DZu1().Drucken) ZeichnungPosition(k, p, Z::kDZu1, false);
  }
  L.Massen.Sortieren();
  L.Zeichnungen.Sortieren();
  return L;
}

TDetailListe PKH_StatikListe(const TFertigteilHZ& p, int32_t PID) {
  TDetailListe L;
  const TDetailGleich gleich = &StatikGleich;
  const Eintrag e{L, gleich, p.PlattenName, PID};
  // The page prints no height: the list carries none.
  HaengerPaar(e, p, false, false, Mal(2, p.Anzahl));
  StatikPosition(e, p, Z::kDZo1, true);
  StatikPosition(e, p, Z::kDZu1, false);
  return L;
}

TDetailListe PKH_EinbauListe(const TFertigteilHZ& p, int32_t PID) {
  TDetailListe L;
  const TDetailGleich gleich = &EinbauGleich;
  const Eintrag e{L, gleich, p.PlattenName, PID};
  const int32_t n = p.Anzahl;
  // The plan prints no height: the list carries none.
  HaengerPaar(e, p, false, false, n);
  // Two like dowels are one position; a fixed and a sliding dowel (which
  // differ in their upper sleeves) each stand with their own sleeve, as the
  // fitter sets each sleeve on its own side; other parts each under their
  // own designation where the two differ.
  for (const int32_t erste : {Z::kDZo1, Z::kDZu1}) {
    for (const int32_t z : Paar(p, erste)) {
      const TBauteil& t = p.Bauteil(z);
      const std::string name = t.GetAnkerName();
      Hinzu(e, name, t.DetailName, t.Einbauteil, t.EinbauteilName, name, "", n, t.GetLuftschicht(),
            0, z);
    }
  }
  L.Sortieren();
  return L;
}

TDetailListe PKH_SchraubenNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  NachweisListe n;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    // Each part with its own rank: the parts of a pair of one detail
    // merge, and the one that ranks first decides the panel.
    for (const int32_t z : Stuetzen(p)) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(&p.Bauteil(z));
      if (a == nullptr) continue;
      NachweisHinzu(n, p.PlattenName, static_cast<int32_t>(i), a->GetAnkerName(), a->DetailName,
                    a->Einbauteil, a->EinbauteilName, "", p.Anzahl, a->GetLuftschicht(), z,
                    PKH_SchraubenWert(*a, p));
    }
  }
  n.L.Sortieren();
  return n.L;
}

TDetailListe PKH_PlattenNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  NachweisListe n;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    for (const int32_t z : Stuetzen(p)) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(&p.Bauteil(z));
      if (a == nullptr || !(a->GetPBreite() > 0) || !(a->GetPHoehe() > 0)) continue;
      NachweisHinzu(n, p.PlattenName, static_cast<int32_t>(i), a->GetDZAName(true), a->DZAName, "",
                    "", a->Duebel, p.Anzahl, a->GetLuftschicht(), z, PKH_PlattenWert(*a));
    }
  }
  n.L.Sortieren();
  return n.L;
}

TDetailListe PKH_HaengerNachweisListe(const std::vector<const TFertigteilHZ*>& FT) {
  NachweisListe n;
  for (std::size_t i = 0; i < FT.size(); ++i) {
    const TFertigteilHZ& p = *FT[i];
    // Both hangers: the second carries the larger share where the centre of
    // gravity lies nearer to it.
    for (const int32_t z : Paar(p, Z::kPKH1)) {
      const auto& h = static_cast<const THaengezuganker&>(p.Bauteil(z));
      NachweisHinzu(n, p.PlattenName, static_cast<int32_t>(i), h.GetAnkerName(), h.DetailName,
                    h.Einbauteil, h.EinbauteilName, "", p.Anzahl, h.GetLuftschicht(), z,
                    PKH_HaengerWert(h, p));
    }
  }
  n.L.Sortieren();
  return n.L;
}
