// The part a detail sheet of the hanger report shows, its sheet options and
// the short sleeve designations.

#include "report/details/HZDetailblatt.h"

#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/details/DruckZugAnkerBlatt.h"
#include "report/details/DruckschraubeBlatt.h"
#include "report/details/HaengerBlatt.h"
#include "report/details/VerdollungBlatt.h"
#include "report/details/WindAnkerBlatt.h"
#include "report/details/ZahnhalteAnkerBlatt.h"

using karvelo::Contains;

std::string HuelseKurztext(std::string_view Huelse, bool Oben) {
  const bool rund = Contains(Huelse, "Rund");
  const char* vorn = Oben ? (rund ? "P-Rh " : "R-Oh ") : (rund ? "M-Rh " : "M-Oh ");
  return vorn + karvelo::CodePointSubstr(Huelse, 10);
}

namespace {

bool IstVerdollung(const TBauteil& t) { return dynamic_cast<const TVerdollung*>(&t) != nullptr; }

// The dowel of a pair whose designation and sleeve (as the detail list holds
// it) equal the detail's; null when neither does.
const TBauteil* Duebel(const TDetail& d, const TBauteil& a, const TBauteil& b, bool Oben) {
  if (!IstVerdollung(a)) return nullptr;
  for (const TBauteil* x : {&a, &b}) {
    const std::string huelse = Oben ? HuelseKurztext(x->Einbauteil, true) : x->Einbauteil;
    if (x->GetAnkerName() == d.Bezeichnung && huelse == d.Einbauteil) return x;
  }
  return nullptr;
}

}  // namespace

HZDetailblattTeil HZDetailblattWahl(const TDetail& d, const TFertigteilHZ& p) {
  const std::string& B = d.Bezeichnung;
  // The part the report's list recorded for the detail: of two parts of one
  // designation that print apart (a hanger's own height), the sheet's own.
  using Z = TFertigteilHZ::Zeile;
  if (d.maszgebendesTeil >= Z::kPKH1 && d.maszgebendesTeil <= Z::kDZu2) {
    const TBauteil& x = p.Bauteil(d.maszgebendesTeil);
    const auto* dza = dynamic_cast<const TDruckZugAnker*>(&x);
    const bool platte = Contains(B, "DZA") && dza != nullptr && dza->GetDZAName(true) == B;
    if (platte || x.GetAnkerName() == B) return {&x, platte};
  }
  // Both parts of every pair are candidates: the two of a pair that differ
  // (a level, plate or built-in part of its own) are two details, each drawn
  // from its own part.
  const auto erstes = [&p](int32_t von, int32_t bis, auto passt) -> const TBauteil* {
    for (int32_t z = von; z <= bis; ++z) {
      if (passt(p.Bauteil(z))) return &p.Bauteil(z);
    }
    return nullptr;
  };
  HZDetailblattTeil t;
  if (Contains(B, "DZA")) {
    t.Teil = erstes(Z::kDZo1, Z::kDZu2, [&B](const TBauteil& x) {
      const auto* dza = dynamic_cast<const TDruckZugAnker*>(&x);
      return dza != nullptr && B == dza->GetDZAName(true);
    });
    if (t.Teil == nullptr) t.Teil = &p.DZu1();
  } else if (Contains(B, "VD")) {
    // The list names an upper dowel by its short sleeve text, so the upper
    // dowel shown is the one whose short text is the detail's.
    t.Teil = Duebel(d, p.DZo1(), p.DZo2(), true);
    if (t.Teil == nullptr) t.Teil = Duebel(d, p.DZu1(), p.DZu2(), false);
    if (t.Teil == nullptr) {
      t.Teil = erstes(Z::kDZo1, Z::kDZo2, [&B](const TBauteil& x) {
        return IstVerdollung(x) && B == x.GetAnkerName();
      });
    }
    if (t.Teil == nullptr) {
      t.Teil = d.Einbauteil == p.DZu1().Einbauteil ? &p.DZu1() : &p.DZu2();
    }
  } else {
    // The part of that designation, detail name and built-in part; else of
    // that designation and built-in part; else of that designation.
    const auto gleich = [&d, &B](int32_t stufe) {
      return [&d, &B, stufe](const TBauteil& x) {
        return B == x.GetAnkerName() && (stufe > 1 || d.Einbauteil == x.Einbauteil) &&
               (stufe > 0 || d.Name == x.DetailName);
      };
    };
    for (int32_t stufe = 0; stufe < 3 && t.Teil == nullptr; ++stufe) {
      t.Teil = erstes(Z::kPKH1, Z::kPKH2, gleich(stufe));
    }
    // A support by all three; a detail of another name is a lower part's
    // (the one of its designation and built-in part where the two differ).
    if (t.Teil == nullptr) t.Teil = erstes(Z::kDZo1, Z::kDZu2, gleich(0));
    if (t.Teil == nullptr) t.Teil = erstes(Z::kDZu1, Z::kDZu2, gleich(1));
    if (t.Teil == nullptr) t.Teil = &p.DZu1();
  }
  t.Platte = Contains(B, "DZA") && dynamic_cast<const TDruckZugAnker*>(t.Teil) != nullptr;
  return t;
}

bool HZDetailblatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                   const TFertigteilHZ& p, int32_t& Seiten, const std::string& GesSeiten) {
  const HZDetailblattTeil t = HZDetailblattWahl(d, p);
  if (const auto* h = dynamic_cast<const THaengezuganker*>(t.Teil)) {
    HaengezugAnkerBlatt(Dok, QP, PD, d, p, *h, Seiten, GesSeiten);
    return true;
  }
  if (const auto* z = dynamic_cast<const TZahnhalteAnker*>(t.Teil)) {
    ZahnhalteAnkerBlatt(Dok, QP, PD, d, p, *z, Seiten, GesSeiten);
    return true;
  }
  if (const auto* a = dynamic_cast<const TDruckZugAnker*>(t.Teil)) {
    if (t.Platte) {
      DruckZugAnkerBlatt(Dok, QP, PD, d, p, *a, Seiten, GesSeiten);
    } else {
      DruckschraubeBlatt(Dok, QP, PD, d, p, *a, Seiten, GesSeiten);
    }
    return true;
  }
  if (const auto* v = dynamic_cast<const TVerdollung*>(t.Teil)) {
    VerdollungBlatt(Dok, QP, PD, d, p, *v, Seiten, GesSeiten);
    return true;
  }
  if (const auto* w = dynamic_cast<const TWindAnker*>(t.Teil)) {
    WindAnkerBlatt(Dok, QP, PD, d, p, *w, Seiten, GesSeiten);
    return true;
  }
  return false;
}
