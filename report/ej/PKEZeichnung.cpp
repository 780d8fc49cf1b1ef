// The panel drawing of the restraint report: scale and titles, front view,
// section and the anchor symbols.

#include "report/ej/PKEZeichnung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "report/kit/FertigteilZeichnung.h"
#include "report/kit/KitIntern.h"
#include "report/kit/Zeichenkit.h"

using karvelo::kit::Kette;
using karvelo::kit::KetteSenkrecht;
using karvelo::kit::Papier;

namespace {

constexpr double kGrau = 0.85;

bool A_Typ(const TEinspannAnker& E) { return karvelo::Contains(E.GetAnkerTyp(true), "A"); }

const TEinspannAnker* Anker(const TFertigteilEJ& FT, std::size_t i) {
  return i < FT.PKE.size() ? FT.PKE[i].get() : nullptr;
}

// The anchor the section draws: the `Gezeichnet`-th, or the first where the
// panel has no such anchor.
const TEinspannAnker* SchnittAnker(const TFertigteilEJ& FT, std::size_t Gezeichnet) {
  const TEinspannAnker* E = Anker(FT, Gezeichnet);
  return E != nullptr ? E : Anker(FT, 0);
}

// The outermost anchor on one side, by where the anchors stand (largest
// PosX on the left of the front view, smallest on the right), whatever
// their order in the list; nullptr without anchors.
const TEinspannAnker* Aussen(const TFertigteilEJ& FT, bool rechts) {
  const TEinspannAnker* r = nullptr;
  for (const auto& a : FT.PKE) {
    if (r == nullptr || (rechts ? a->GetPosX() < r->GetPosX() : a->GetPosX() > r->GetPosX())) {
      r = a.get();
    }
  }
  return r;
}

// The detail names of the anchors at the outermost place of one side, each
// once, in the order of the names (two anchors at one place, one above the
// other, may hold two details): no order of the list decides.
std::string AussenNamen(const TFertigteilEJ& FT, bool rechts) {
  const TEinspannAnker* a = Aussen(FT, rechts);
  if (a == nullptr) return {};
  std::vector<std::string> namen;
  for (const auto& e : FT.PKE) {
    if (e->GetPosX() == a->GetPosX()) namen.push_back(e->DetailName);
  }
  if (namen.empty()) namen.push_back(a->DetailName);
  std::sort(namen.begin(), namen.end());
  namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
  std::string t;
  for (const std::string& n : namen) t += (t.empty() ? "" : ", ") + n;
  return t;
}

// The two bars of an anchor at x: an "A" type's run downward from the
// profile top, the others' upward from its bottom.
void Stab(PdfWriter& QP, const TEinspannAnker& E, float x, float yOben, float yUnten) {
  const float BL = E.GetBewehrungLaenge();
  if (A_Typ(E)) {
    QP.DrawLine(x, yOben, x, yOben + BL);
  } else {
    QP.DrawLine(x, yUnten, x, yUnten - BL);
  }
}

}  // namespace

float PKE_FertigteilMassstab(const TFertigteilEJ& FT, float Breite, float Hoehe,
                             std::size_t Gezeichnet) {
  const TEinspannAnker* E = SchnittAnker(FT, Gezeichnet);
  const float L0 = E != nullptr ? E->GetLaenge() : 0;
  const float a = 0.8f * Breite / (FT.GetBreite() + L0 + FT.GetDicke());
  const float b = 0.8f * Hoehe / (FT.GetHoehe() + FT.GetGelaenderHoehe());
  float s = KleinererMassstab(a, b);
  if (s > 0.07f) s = 0.07f;
  return GueltigerMassstab(s);
}

std::string PKE_SchnittTitel(const TFertigteilEJ& FT, std::size_t Gezeichnet) {
  const TEinspannAnker* E = Anker(FT, Gezeichnet);
  if (E == nullptr) return "Schnitt :";
  // Named where another anchor would draw otherwise: another designation,
  // type, length, cover, bars, detail or height.
  const bool anders = std::any_of(FT.PKE.begin(), FT.PKE.end(), [E](const auto& a) {
    return a->GetAnkerName() != E->GetAnkerName() || a->GetAnkerTyp(true) != E->GetAnkerTyp(true) ||
           a->GetLaenge() != E->GetLaenge() ||
           a->GetBewehrungBetondeckung() != E->GetBewehrungBetondeckung() ||
           a->GetBewehrung_Edelstahl() != E->GetBewehrung_Edelstahl() ||
           a->DetailName != E->DetailName || a->GetPosY() != E->GetPosY();
  });
  if (!anders) return "Schnitt :";
  return "Schnitt (Anker " + karvelo::IntText(static_cast<int64_t>(Gezeichnet + 1)) + ") :";
}

void PKE_FertigteilZeichnung(TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                             std::size_t Gezeichnet, float PosX, float PosY, float Breite,
                             float Hoehe, bool Plan) {
  const float S = PKE_FertigteilMassstab(FT, Breite, Hoehe, Gezeichnet);
  const TEinspannAnker* E = SchnittAnker(FT, Gezeichnet);
  const float L0 = E != nullptr ? E->GetLaenge() : 0;
  const float G = FT.GetGelaenderHoehe();
  // The titles stand at a fixed height of the statics sheet.
  Dok.Schriftartsetzen(QP, 1);
  QP.SetTextAlign(0);
  QP.DrawText(0.45f * Breite, 30, "Ansicht von Vorne :");
  QP.DrawText(Breite, 30, PKE_SchnittTitel(FT, Gezeichnet));
  QP.SetLineWidth(0.1);
  QP.SetFillColor(kGrau, kGrau, kGrau);
  SkalierteZeichnung z(Dok, QP, S);
  // The railing counts into the height fit: the panel sits G/3 lower.
  const float cy = (PosY + Hoehe / 2) / z.S() + G / 3;
  // The outer end of the slab (and of the drawn anchor length) at the box's
  // right edge.
  PKE_FertigteilSeite(Dok, QP, FT, Gezeichnet, (PosX + Breite) / z.S() - FT.GetDicke() - L0, cy,
                      Plan);
  PKE_FertigteilFront(Dok, QP, FT, Gezeichnet, FT.GetBreite() / 2 + (PosX + 0.1f * Breite) / z.S(),
                      cy, Plan);
}

void PKE_FertigteilFront(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                         std::size_t Gezeichnet, float PosX, float PosY, bool Plan) {
  const float cx = PosX, cy = PosY;
  const float B = FT.GetBreite(), H = FT.GetHoehe();
  const float xl = cx - B / 2, xr = cx + B / 2, yt = cy - H / 2, yb = cy + H / 2;
  auto P = [&](float mm) { return Papier(Dok, mm); };

  QP.SetFillColor(kGrau, kGrau, kGrau);
  QP.DrawBox(xl, yt, B, H, 2);
  // Forms: thickenings grey, openings white; thickenings on the inner face
  // (behind the panel) with a dashed outline. An opening goes through the
  // panel and is seen: always solid.
  for (const TVerformung& V : FT.Form) {
    if (V.GetDicke() == 0) {
      QP.SetFillColor(1, 1, 1);
    } else {
      QP.SetFillColor(kGrau, kGrau, kGrau);
    }
    if (V.GetPosZ() == 0 && V.GetDicke() != 0) {
      QP.SetLineDash(P(2), P(2));
    } else {
      QP.SetLineDash(0, 0);
    }
    QP.DrawBox(cx - V.GetPosX() - V.GetBreite() / 2, cy - V.GetPosY() - V.GetHoehe() / 2,
               V.GetBreite(), V.GetHoehe(), 2);
  }
  QP.SetLineDash(0, 0);
  QP.SetFillColor(kGrau, kGrau, kGrau);
  if (!Plan) {
    const TPunkt S = FT.GetSchwerpunkt();
    Schwerpunkt(Dok, QP, cx - S.X, cy - S.Y);
  }

  QP.SetLineColor(0, 0, 0.6);
  for (const auto& E : FT.PKE) PKE_Front(Dok, QP, *E, cx, cy, H / 2 + E->GetPosY(), Plan);
  QP.SetLineColor(0, 0, 0);

  Kette(Dok, QP, xl, yb + P(8), B, 1);
  KetteSenkrecht(Dok, QP, xl - P(8), yt, H);
  const TEinspannAnker* E0 = SchnittAnker(FT, Gezeichnet);
  if (E0 == nullptr) {
    KPfeilW(Dok, QP, xl, yb + P(12), 1, "x", "s");
    KPfeil(Dok, QP, xl - P(12), yb, -1, "y", "s");
    return;
  }
  // The width chains run to the outermost anchors, by where they stand; a
  // panel and its mirror image read the same chains mirrored.
  const TEinspannAnker* links = Aussen(FT, false);
  const TEinspannAnker* rechts = Aussen(FT, true);
  Kette(Dok, QP, xl, yt - P(6), B / 2 - links->GetPosX(), 1);
  if (FT.PKE.size() > 1) {
    Kette(Dok, QP, cx - rechts->GetPosX(), yt - P(6), B / 2 + rechts->GetPosX(), 1);
  }
  // The heights: of the anchor the section draws.
  const float PBA = E0->GetProfilBetonAbstand();
  KetteSenkrecht(Dok, QP, xl - P(4), yt, H / 2 - E0->GetPosY() - PBA);
  KetteSenkrecht(Dok, QP, xl - P(4), cy - E0->GetPosY() - PBA, H / 2 + E0->GetPosY() + PBA);

  // Each callout names the details of the anchors on its side.
  Dok.Schriftartsetzen(QP, 2);
  DetailVerweis(Dok, QP, xl - P(4), yt - P(8), AussenNamen(FT, false), -1);
  DetailVerweis(Dok, QP, xr + P(4), yt - P(8), AussenNamen(FT, true), 1);
  KPfeilW(Dok, QP, xl, yb + P(12), 1, "x", "s");
  KPfeil(Dok, QP, xl - P(12), yb, -1, "y", "s");
}

void PKE_FertigteilSeite(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                         std::size_t Gezeichnet, float PosX, float PosY, bool Plan) {
  const float x0 = PosX, cy = PosY;
  const float d = FT.GetDicke(), H = FT.GetHoehe(), G = FT.GetGelaenderHoehe();
  const float xi = x0 + d, xw = xi + FT.GetAbstand();
  const float yt = cy - H / 2, yb = cy + H / 2;
  auto P = [&](float mm) { return Papier(Dok, mm); };

  FertigteilQuerschnitt(QP, FT, x0, cy);
  const float R = FT.GetRiemchenDicke();
  // The railing on the panel top: a post ending in a small ring.
  if (G > 0) {
    QP.DrawEllipse(x0 + d / 2, yt - G + P(1), P(2), P(2), 0);
    QP.DrawLine(x0 + d / 2, yt, x0 + d / 2, yt - G + P(2));
  }

  const TEinspannAnker* E = SchnittAnker(FT, Gezeichnet);
  if (E == nullptr) {
    Kette(Dok, QP, x0, yb + P(4), d, -1);
    if (R > 0) Kette(Dok, QP, x0 - R, yb + P(8), R, -1);
    KPfeilW(Dok, QP, xi, yb + P(12), -1, "z", "s");
    return;
  }
  const float L0 = E->GetLaenge(), te = E->GetEinbindetiefe();
  const float DPA = E->GetDruckpunktAbstand(), DA = E->GetDuebelAbstand();
  const float PBA = E->GetProfilBetonAbstand();
  const float ya = cy - E->GetPosY();  // slab top at the anchor's height
  const float xEnde = x0 + d + L0;     // outer end of the slab
  const float xDuebel = xi - te + L0 - DA;

  if (!Plan) {
    // The slab: its own thickness, or cut 5 mm below the panel's bottom
    // edge when it is thicker (or has none).
    const float bisUnten = H / 2 + E->GetPosY() + 5;
    const float decke = FT.GetDecke();
    const float t = decke > 0 && decke < bisUnten ? decke : bisUnten;
    QP.SetFillColor(kGrau, kGrau, kGrau);
    QP.DrawBox(xw, ya, xEnde - xw, t, 1);
    Dok.Schriftartsetzen(QP, 2);
    QP.SetTextAlign(2);
    QP.DrawText(xEnde, decke >= 120 ? ya + t - P(1) : ya + t + P(2), FT.GetWandBeton());
    QP.SetTextAlign(0);
    QP.DrawLine(xw, ya, xw, ya + t);
    QP.DrawLine(xw, ya, xEnde, ya);
    if (decke > 0) QP.DrawLine(xw, ya + t, xEnde, ya + t);
    const TPunkt S = FT.GetSchwerpunkt();
    Schwerpunkt(Dok, QP, xi + S.Z, cy - S.Y);
  }

  QP.SetLineColor(0, 0, 0.6);
  PKE_Seite(Dok, QP, *E, xi, cy, H / 2 + E->GetPosY(), Plan);
  QP.SetLineColor(0, 0, 0);

  Kette(Dok, QP, x0, yb + P(4), d, -1);
  if (R > 0) Kette(Dok, QP, x0 - R, yb + P(8), R, -1);
  if (!Plan) {
    Kette(Dok, QP, xi, yb + P(4), FT.GetAbstand(), 1);
    // The pressure-point distance is short: its value stands before the
    // chain.
    MaszketteWaagerecht(Dok, QP, xw, yb + P(8), DPA, 0, " ", "", 2, 3, false, 1);
    Dok.SchriftartsetzenNeu(QP, 2);
    QP.DrawText(xw - P(3.5f), yb + P(7), Runden(DPA / 10, 1));
    Kette(Dok, QP, xw + DPA, yb + P(8), E->GetDrehLaenge(), 1);
    Kette(Dok, QP, xDuebel, yb + P(8), DA, 1);
    KetteSenkrecht(Dok, QP, x0 - P(4), ya - PBA, PBA);
    KetteSenkrecht(Dok, QP, x0 - P(4), ya, H / 2 + E->GetPosY());
  }
  if (G > 0) KetteSenkrecht(Dok, QP, x0 - P(2), yt - G, H / 2 - E->GetPosY() + G);

  KPfeilW(Dok, QP, xi, yb + P(12), -1, "z", "s");
  if (!Plan && FT.GetEigenlast() != 0) {
    LastPfeil(Dok, QP, xw - FT.GetLage(), yt - P(8), 0, 1, "g", "1,k");
    Kette(Dok, QP, xw - FT.GetLage(), yt - P(8), FT.GetLage(), 1);
  }
  if (!Plan && FT.GetHolmLast() > 0) {
    const float yq = ya - FT.GetHolmHoehe();
    LastPfeilW(Dok, QP, x0 - P(5), yq, 0, -1, "q", " k");
    LastPfeilW(Dok, QP, x0 - P(10), yq, 0, 1, "", "");
  }
  LastPfeil(Dok, QP, xw + DPA, ya - P(11), 0, 1, "D", "");
  LastPfeil(Dok, QP, xDuebel, ya - P(5), 0, -1, "Z", "");
}

void PKE_Front(const TPdfDokument& Dok, PdfWriter& QP, const TEinspannAnker& E, float PosX,
               float PosY, float, bool) {
  const float xa = PosX - E.GetPosX();
  const float yb = PosY - E.GetPosY() - E.GetProfilBetonAbstand();
  const float yt = yb - E.GetProfilHoehe();
  const float PB = E.GetProfilBreite(), UB = E.GetProfilUBreite();
  Polygon_Zeichnen(Dok, QP,
                   {{xa - PB / 2, yt, 0},
                    {xa - UB / 2, yt, 0},
                    {xa - UB / 2, yb, 0},
                    {xa + UB / 2, yb, 0},
                    {xa + UB / 2, yt, 0},
                    {xa + PB / 2, yt, 0}},
                   0);
  Stab(QP, E, xa - UB / 2, yt, yb);
  Stab(QP, E, xa + UB / 2, yt, yb);
}

void PKE_Seite(const TPdfDokument&, PdfWriter& QP, const TEinspannAnker& E, float PosX, float PosY,
               float, bool) {
  const float yb = PosY - E.GetPosY() - E.GetProfilBetonAbstand();
  const float PH = E.GetProfilHoehe();
  const float yt = yb - PH;
  const float xs = PosX - E.GetEinbindetiefe();  // the profile's inner end
  const float L = E.GetLaenge();
  QP.DrawBox(xs, yt, L, PH, 0);
  QP.DrawLine(xs, yt + E.GetProfilDicke(), xs + L, yt + E.GetProfilDicke());
  const float xStab = xs + E.GetBewehrungVorne();
  Stab(QP, E, xStab, yt, yb);
  Stab(QP, E, xStab + E.GetBewehrungAbstand(), yt, yb);
  // Pressure point and dowel as short verticals across the profile bottom.
  const float xD = PosX + E.GetLuftschicht() + E.GetDruckpunktAbstand();
  QP.DrawLine(xD, yb - 1.2f * PH, xD, yb + 1.2f * PH);
  const float xZ = xs + L - E.GetDuebelAbstand();
  QP.DrawLine(xZ, yb - 1.2f * PH, xZ, yb + 1.2f * PH);
}
