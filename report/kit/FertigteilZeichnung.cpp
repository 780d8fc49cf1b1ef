// The panel drawing of the hanger report: scale and titles, front or
// interior view, section, centre-of-gravity mark.

#include "report/kit/FertigteilZeichnung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Teilsymbole.h"
#include "report/kit/Zeichenkit.h"

using karvelo::Contains;
using karvelo::kit::Kette;
using karvelo::kit::KetteSenkrecht;
using karvelo::kit::Papier;

namespace karvelo::kit {

void Kette(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Laenge,
           int32_t Richtung) {
  MaszketteWaagerecht(Dok, QP, x, y, Laenge, 0.5f, "", "", 2, 3, false, Richtung);
}

void KetteSenkrecht(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Laenge) {
  MaszketteSenkrecht(Dok, QP, x, y, Laenge, 0.5f, "", "", 2, 3, false, 1);
}

}  // namespace karvelo::kit

namespace {

constexpr double kGrau = 0.85;

// The class of the first part of a pair decides the symbol of both; a
// second part of another class is left out.
template <class T, class F>
bool PaarZeichnen(const TBauteil& a, const TBauteil& b, F zeichnen) {
  const T* erster = dynamic_cast<const T*>(&a);
  if (erster == nullptr) return false;
  zeichnen(*erster);
  if (const T* zweiter = dynamic_cast<const T*>(&b)) zeichnen(*zweiter);
  return true;
}

// The shift of a callout right of the panel: the width of the value text of
// the chain that ends at the right edge in its row, when that text does not
// fit between the chain's ticks (no chain, no shift). Style 2 must be set.
float Versatz(const PdfWriter& QP, float Laenge) {
  if (!(Laenge > 0)) return 0;
  const float w = static_cast<float>(QP.GetTextWidth(Runden(Laenge / 10, 1)));
  return w < Laenge ? 0 : w;
}

}  // namespace

float FertigteilMassstab(const TFertigteilHZ& FT, float Breite, float Hoehe) {
  const float H = FT.GetHoehe();
  // A hanger rising above the panel top counts into the drawn height (the
  // higher of the two, whichever side it stands on).
  const float oben = std::max(FT.PKH1().GetPosY() + FT.PKH1().GetHoehe(),
                              FT.PKH2().GetPosY() + FT.PKH2().GetHoehe());
  const float h = oben > H / 2 ? H / 2 + oben : H;
  const float a = 0.65f * Breite / FT.GetBreite();
  const float b = 0.8f * Hoehe / h;
  float s = KleinererMassstab(a, b);
  if (s > 0.06f) s = 0.06f;
  return GueltigerMassstab(s);
}

void FertigteilZeichnung(TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT, float PosX,
                         float PosY, float Breite, float Hoehe, bool Plan, int32_t Haenger) {
  const float S = FertigteilMassstab(FT, Breite, Hoehe);
  Dok.Schriftartsetzen(QP, 1);
  QP.SetTextAlign(1);
  QP.DrawText(PosX + 0.4f * Breite, PosY - 2,
              GetStringFromResource(Plan ? 1100 : 1101, karvelo::Textsprache()));
  QP.DrawText(PosX + 0.95f * Breite, PosY - 2, GetStringFromResource(1102, karvelo::Textsprache()));
  QP.SetTextAlign(0);
  QP.SetLineWidth(0.1);
  QP.SetFillColor(kGrau, kGrau, kGrau);
  SkalierteZeichnung z(Dok, QP, S);
  const float cy = (PosY + Hoehe / 2) / z.S();
  FertigteilSeite(Dok, QP, FT, (PosX + 0.925f * Breite) / z.S() - FT.GetAbstand() - FT.GetDicke(),
                  cy, Plan, Haenger);
  FertigteilFront(Dok, QP, FT, (PosX + 0.4f * Breite) / z.S(), cy, Plan);
}

void FertigteilFront(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT, float PosX,
                     float PosY, bool Plan) {
  const float cx = PosX, cy = PosY;
  const float pl = Plan ? -1.0f : 1.0f;
  const float B = FT.GetBreite(), H = FT.GetHoehe();
  const float xl = cx - B / 2, xr = cx + B / 2, yt = cy - H / 2, yb = cy + H / 2;
  auto P = [&](float mm) { return Papier(Dok, mm); };
  auto vx = [&](const TBauteil& b) { return cx - pl * b.GetPosX(); };
  auto vy = [&](const TBauteil& b) { return cy - b.GetPosY(); };

  QP.SetFillColor(kGrau, kGrau, kGrau);
  QP.DrawBox(xl, yt, B, H, 2);
  for (const TVerformung& V : FT.Form) {
    if (!(V.GetPosZ() > 0) && V.GetDicke() != 0) continue;
    if (V.GetDicke() == 0) {
      QP.SetFillColor(1, 1, 1);
    } else {
      QP.SetFillColor(kGrau, kGrau, kGrau);
    }
    QP.DrawBox(cx - pl * V.GetPosX() - V.GetBreite() / 2, cy - V.GetPosY() - V.GetHoehe() / 2,
               V.GetBreite(), V.GetHoehe(), 2);
  }
  // Thickenings on the inner face, behind the panel: dashed.
  QP.SetLineDash(P(2), P(2));
  for (const TVerformung& V : FT.Form) {
    if (V.GetPosZ() != 0 || V.GetDicke() == 0) continue;
    QP.DrawBox(cx - pl * V.GetPosX() - V.GetBreite() / 2, cy - V.GetPosY() - V.GetHoehe() / 2,
               V.GetBreite(), V.GetHoehe(), 0);
  }
  QP.SetLineDash(0, 0);
  QP.SetFillColor(kGrau, kGrau, kGrau);
  QP.DrawBox(xl, yt, B, H, 0);
  if (!Plan) {
    const TPunkt S = FT.GetSchwerpunkt();
    Schwerpunkt(Dok, QP, cx - S.X, cy - S.Y);
  }

  // Part symbols in dark blue.
  QP.SetLineColor(0, 0, 0.6);
  // Each hanger with its own height above the bottom edge (the two may
  // stand at heights of their own).
  for (const THaengezuganker* h : {&FT.PKH1(), &FT.PKH2()}) {
    PKH_Front(Dok, QP, *h, vx(*h), vy(*h), H / 2 + h->GetPosY(), Plan);
  }
  for (const auto& [a, b] : {std::pair<const TBauteil*, const TBauteil*>{&FT.DZo1(), &FT.DZo2()},
                             std::pair<const TBauteil*, const TBauteil*>{&FT.DZu1(), &FT.DZu2()}}) {
    PaarZeichnen<TDruckZugAnker>(
        *a, *b, [&](const TDruckZugAnker& t) { DZA_Front(Dok, QP, t, vx(t), vy(t), Plan); }) ||
        PaarZeichnen<TVerdollung>(
            *a, *b,
            [&](const TVerdollung& t) { Verdollung(Dok, QP, t, vx(t), vy(t), true, Plan); }) ||
        PaarZeichnen<TZahnhalteAnker>(
            *a, *b, [&](const TZahnhalteAnker& t) { PKZ_Front(Dok, QP, t, vx(t), vy(t), Plan); }) ||
        PaarZeichnen<TWindAnker>(
            *a, *b, [&](const TWindAnker& t) { PKWA_Front(Dok, QP, t, vx(t), vy(t), Plan); });
  }
  QP.SetLineColor(0, 0, 0);

  // Chains in cm. A row's second chain ends at the right edge: its length
  // decides the shift of the callout right of the panel.
  Kette(Dok, QP, xl, yb + P(8), B, 1);
  auto Reihe = [&](const TBauteil& a, const TBauteil& b, float y) {
    if (Plan) {
      Kette(Dok, QP, vx(a), y, xr - vx(a), 1);
      Kette(Dok, QP, xl, y, vx(b) - xl, 1);
      return xr - vx(a);
    }
    Kette(Dok, QP, xl, y, vx(a) - xl, 1);
    Kette(Dok, QP, vx(b), y, xr - vx(b), 1);
    return xr - vx(b);
  };
  const float rechtsU = Reihe(FT.DZu1(), FT.DZu2(), yb + P(4));
  const float rechtsO = Reihe(FT.DZo1(), FT.DZo2(), yt - P(2));
  const float rechtsH = Reihe(FT.PKH1(), FT.PKH2(), yt - P(6));
  KetteSenkrecht(Dok, QP, xl - P(8), yt, H);
  KetteSenkrecht(Dok, QP, xl - P(4), yt, vy(FT.DZo1()) - yt);
  KetteSenkrecht(Dok, QP, xl - P(4), vy(FT.DZu1()), yb - vy(FT.DZu1()));

  // Callouts: detail names, or built-in part names in the interior view.
  Dok.SchriftartsetzenNeu(QP, 2);
  const float wU = Versatz(QP, rechtsU), wO = Versatz(QP, rechtsO), wH = Versatz(QP, rechtsH);
  auto Name = [&](const TBauteil& innen, const TBauteil& vorne) -> const std::string& {
    return Plan ? innen.EinbauteilName : vorne.DetailName;
  };
  // A callout right of the panel; returns where a second one in its row may
  // start: 1 mm after the end of its frame (the frame reaches a quarter of
  // the text height beyond the text on either side).
  const float h = static_cast<float>(QP.GetTextHeight());
  auto Rechts = [&](float x, float y, const std::string& text) {
    DetailVerweis(Dok, QP, x, y, text, 1);
    return text.empty() ? x : x + static_cast<float>(QP.GetTextWidth(text)) + h / 2 + P(1);
  };
  // Each callout names the part on its side: the first part of a pair
  // stands left in the front view and right in the plan (the view from
  // inside). Right of the panel the part on the right; left of it the part
  // on the left. The hangers have one callout, on the right: the left
  // hanger's name follows where it is another.
  const auto rechtsTeil = [Plan](const TBauteil& erstes, const TBauteil& zweites) -> const auto& {
    return Plan ? erstes : zweites;
  };
  const auto linksTeil = [Plan](const TBauteil& erstes, const TBauteil& zweites) -> const auto& {
    return Plan ? zweites : erstes;
  };
  {
    const std::string& r = Name(rechtsTeil(FT.PKH1(), FT.PKH2()), rechtsTeil(FT.PKH1(), FT.PKH2()));
    const std::string& l = Name(linksTeil(FT.PKH1(), FT.PKH2()), linksTeil(FT.PKH1(), FT.PKH2()));
    const float weiter = Rechts(xr + P(2) + wH, yt - P(6), r);
    if (l != r) Rechts(weiter, yt - P(6), l);
  }
  const TBauteil& oR = rechtsTeil(FT.DZo1(), FT.DZo2());
  const TBauteil& oL = linksTeil(FT.DZo1(), FT.DZo2());
  const TBauteil& uR = rechtsTeil(FT.DZu1(), FT.DZu2());
  const TBauteil& uL = linksTeil(FT.DZu1(), FT.DZu2());
  const float weiterO = Rechts(xr + P(2) + wO, yt - P(2), Name(oR, oR));
  DetailVerweis(Dok, QP, xl - P(4), vy(oL) + P(2), Name(oL, oL), -2);
  const float weiterU = Rechts(xr + P(2) + wU, yb + P(4), Name(uR, uR));
  DetailVerweis(Dok, QP, xl - P(4), yb + P(2), Name(uL, uL), -2);
  if (!Plan) {
    // The plate's callout 8 mm right of the edge, or behind the part's
    // callout when that is longer (a detail name like "D3.1"); the left
    // part's plate follows where it is another.
    const auto platte = [](const TBauteil& t) {
      const auto* a = dynamic_cast<const TDruckZugAnker*>(&t);
      return a != nullptr && a->GetPBreite() > 0 ? a->DZAName : std::string();
    };
    for (const auto& [r, l, weiter, w, y] : {std::tuple{&oR, &oL, weiterO, wO, yt - P(2)},
                                             std::tuple{&uR, &uL, weiterU, wU, yb + P(4)}}) {
      const std::string pr = platte(*r), pl2 = platte(*l);
      float x = std::max(xr + P(8) + w, weiter);
      if (!pr.empty()) x = Rechts(x, y, pr);
      if (!pl2.empty() && pl2 != pr) Rechts(x, y, pl2);
    }
  }

  KPfeilW(Dok, QP, xl, yb + P(12), 1, "x", "");
  KPfeil(Dok, QP, xl - P(12), yb, -1, "y", "");
}

void FertigteilQuerschnitt(PdfWriter& QP, const TFertigteil& FT, float PosX, float PosY) {
  const float x0 = PosX, cy = PosY;
  const float d = FT.GetDicke(), H = FT.GetHoehe();
  const float xi = x0 + d, yt = cy - H / 2;
  QP.SetFillColor(kGrau, kGrau, kGrau);
  QP.DrawBox(x0, yt, d, H, 2);
  for (const TVerformung& V : FT.Form) {
    const float oben = cy - V.GetPosY() - V.GetHoehe() / 2;
    if (V.GetDicke() != 0) {
      const float x = V.GetPosZ() != 0 ? x0 - V.GetDicke() : xi;
      QP.DrawBox(x, oben, V.GetDicke(), V.GetHoehe(), 2);
    } else {
      // An opening: its upper and lower edge across the section, dashed in
      // model units.
      QP.SetLineDash(35, 20);
      QP.DrawLine(x0, oben, xi, oben);
      QP.DrawLine(x0, oben + V.GetHoehe(), xi, oben + V.GetHoehe());
      QP.SetLineDash(0, 0);
    }
  }
  // Brick tiles of 83 mm with 10 mm joints on the outer face.
  const float R = FT.GetRiemchenDicke();
  if (R > 0) {
    const float n = std::floor(H / 83);
    const int32_t anzahl =
        n > 0 ? static_cast<int32_t>(std::fmin(n, karvelo::kit::kMaxStriche)) : 0;
    const float hoehe = H / static_cast<float>(anzahl > 0 ? anzahl : 1);
    for (int32_t k = 0; k < anzahl; ++k) {
      QP.DrawBox(x0 - R, yt + static_cast<float>(k) * hoehe, R, hoehe - 10, 0);
    }
  }
}

void FertigteilSeite(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT, float PosX,
                     float PosY, bool Plan, int32_t Haenger) {
  const float x0 = PosX, cy = PosY;
  const float d = FT.GetDicke(), H = FT.GetHoehe();
  const float xi = x0 + d, xw = xi + FT.GetAbstand();
  const float yt = cy - H / 2, yb = cy + H / 2;
  // The hanger the sheet's table proves: its height, its support and its
  // callout, and the companion parts of its side, so that a panel and its
  // mirror image draw the same section.
  const THaengezuganker& H1 = Haenger == 1 ? FT.PKH2() : FT.PKH1();
  const TBauteil& oben1 = Haenger == 1 ? FT.DZo2() : FT.DZo1();
  const TBauteil& unten1 = Haenger == 1 ? FT.DZu2() : FT.DZu1();
  const float Y1 = H1.GetPosY(), h1 = H1.GetHoehe();
  const float yh = cy - Y1 - h1;  // top of the hanger
  auto P = [&](float mm) { return Papier(Dok, mm); };

  FertigteilQuerschnitt(QP, FT, x0, cy);
  const float R = FT.GetRiemchenDicke();
  if (!Plan) {
    // The supporting structure, 200 wide beyond the wall face.
    QP.SetFillColor(kGrau, kGrau, kGrau);
    const float unten = yb + P(6);
    float oben = yt - P(6);
    bool kante = true;
    if (Contains(H1.GetAnkerTyp(true), "A")) {
      oben = yh;
    } else if (Contains(oben1.GetAnkerTyp(true), "ZH")) {
      oben = cy - oben1.GetPosY();
    } else {
      kante = false;
    }
    QP.DrawBox(xw, oben, 200, unten - oben, 1);
    QP.DrawLine(xw, oben, xw, unten);
    if (kante) QP.DrawLine(xw, oben, xw + 200, oben);
    const TPunkt S = FT.GetSchwerpunkt();
    Schwerpunkt(Dok, QP, xi + S.Z, cy - S.Y);
  }

  QP.SetLineColor(0, 0, 0.6);
  PKH_Seite(Dok, QP, H1, xi, cy, H / 2 + Y1, Plan);
  for (const TBauteil* b : {&oben1, &unten1}) {
    const float y = cy - b->GetPosY();
    if (const auto* t = dynamic_cast<const TDruckZugAnker*>(b)) {
      DZA_Seite(Dok, QP, *t, xi, cy, Plan);
    } else if (const auto* v = dynamic_cast<const TVerdollung*>(b)) {
      Verdollung(Dok, QP, *v, xi - v->GetPosZ(), y, false, Plan);
    } else if (const auto* z = dynamic_cast<const TZahnhalteAnker*>(b)) {
      PKZ_Seite(Dok, QP, *z, xi, y, Plan);
    } else if (const auto* w = dynamic_cast<const TWindAnker*>(b)) {
      PKWA_Seite(Dok, QP, *w, x0, y, Plan);
    }
  }
  QP.SetLineColor(0, 0, 0);

  Kette(Dok, QP, x0, yb + P(4), d, -1);
  if (R > 0) Kette(Dok, QP, x0 - R, yb + P(8), R, -1);
  if (!Plan) Kette(Dok, QP, xi, yb + P(4), FT.GetAbstand(), 1);
  KetteSenkrecht(Dok, QP, x0 - P(2), yt, H / 2 - Y1);
  if (!Plan) {
    KetteSenkrecht(Dok, QP, x0 - P(7), yh >= yt ? yt : yh, std::fabs(yh - yt));
    KetteSenkrecht(Dok, QP, xw + 200 + P(4), yh, h1);
  }
  Dok.SchriftartsetzenNeu(QP, 2);
  DetailVerweis(Dok, QP, x0 - P(2), cy - Y1 + P(2), Plan ? H1.EinbauteilName : H1.DetailName, -2);
  KPfeilW(Dok, QP, xi, yb + P(12), -1, "z", "");
  if (FT.GetEigenlast() != 0) {
    LastPfeil(Dok, QP, xw - FT.GetLage(), yt - P(8), 0, 1, "g", "1,k");
    Kette(Dok, QP, xw - FT.GetLage(), yt - P(8), FT.GetLage(), -1);
  }
  if (FT.GetZusatzLast() != 0 || FT.GetZusatzWindDruck() != 0 || FT.GetZusatzWindSog() != 0) {
    LastPfeilW(Dok, QP, x0 - P(10), yt, 0, -1, "H", "k");
  }
}

void Schwerpunkt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY) {
  Dok.Schriftartsetzen(QP, 5);
  QP.SetTextColor(0.8, 0, 0);
  QP.SetLineColor(0.8, 0, 0);
  QP.DrawCircle(PosX, PosY, Papier(Dok, 0.5f), 0);
  QP.DrawText(PosX + Papier(Dok, 0.6f), PosY + Papier(Dok, 2.5f), "S");
  QP.SetTextColor(0, 0, 0);
  QP.SetLineColor(0, 0, 0);
}
