// The detail-drawing primitives: concrete, panel, nail plate and the
// fastener pieces.

#include "report/kit/Detailteile.h"

#include <algorithm>
#include <cmath>

#include "report/kit/KitIntern.h"

using karvelo::kit::kMaxStriche;
using karvelo::kit::LinienStil;
using karvelo::kit::Papier;

namespace {

// A piece drawn in its own axes: u along its axis, v across it. Along x the
// page point is (x0 + u, y0 + v); along y the roles of x and y change.
struct Achse {
  float x0, y0;
  bool entlangX;
  float X(float u, float v) const { return entlangX ? x0 + u : x0 + v; }
  float Y(float u, float v) const { return entlangX ? y0 + v : y0 + u; }
};

void Pfad(PdfWriter& QP, const Achse& a, std::initializer_list<std::pair<float, float>> Punkte,
          bool schliessen, int32_t Option) {
  bool erster = true;
  for (const auto& [u, v] : Punkte) {
    if (erster) {
      QP.StartPath(a.X(u, v), a.Y(u, v));
      erster = false;
    } else {
      QP.AddLineToPath(a.X(u, v), a.Y(u, v));
    }
  }
  if (schliessen) QP.ClosePath();
  QP.DrawPath(Option);
}

void Strecke(PdfWriter& QP, const Achse& a, float u1, float v1, float u2, float v2) {
  QP.DrawLine(a.X(u1, v1), a.Y(u1, v1), a.X(u2, v2), a.Y(u2, v2));
}

// A box of du along the axis and dv across it, corner (u, v).
void Kasten(PdfWriter& QP, const Achse& a, float u, float v, float du, float dv, int32_t Option) {
  if (a.entlangX) {
    QP.DrawBox(a.x0 + u, a.y0 + v, du, dv, Option);
  } else {
    QP.DrawBox(a.x0 + v, a.y0 + u, dv, du, Option);
  }
}

// Number of multiples k·Schritt (k = 1, 2, ...) strictly below Grenze, at most
// kMaxStriche; 0 when the step or the bound is not usable.
int32_t Anzahl(float Schritt, float Grenze) {
  if (!(Schritt > 0) || !std::isfinite(Schritt) || !std::isfinite(Grenze)) return 0;
  int32_t n = 0;
  while (n < kMaxStriche && static_cast<float>(n + 1) * Schritt < Grenze) ++n;
  return n;
}

}  // namespace

// --- Concrete ------------------------------------------------------------------------

void BetonSchraffur(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float B,
                    float H) {
  QP.SetFillColor(1, 1, 1);
  const float a = Papier(Dok, 5);
  const int32_t n = Anzahl(a, B + H);
  for (int32_t k = 1; k <= n; ++k) {
    const float t = static_cast<float>(k) * a;
    const float x1 = t <= H ? 0 : std::min(t - H, B);
    const float y1 = t <= H ? t : H;
    const float x2 = t < B ? t : B;
    const float y2 = t < B ? 0 : t - B;
    if (k % 2 == 1) {
      Dok.SchwarzStrichel(QP, 0.12f, 2);
    } else {
      Dok.SchwarzSolid(QP, 0.12f);
    }
    QP.DrawLine(PosX + x1, PosY + y1, PosX + x2, PosY + y2);
  }
}

void BetonZeichnen(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TBetonWand& Beton) {
  const float B = Beton.GetBreite(), H = Beton.GetHoehe();
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  QP.DrawBox(PosX, PosY, B, H, 1);
  if (Beton.GetRandOben()) QP.DrawLine(PosX, PosY, PosX + B, PosY);
  QP.DrawLine(PosX + B, PosY, PosX + B, PosY + H);
  if (Beton.GetRandUnten()) QP.DrawLine(PosX + B, PosY + H, PosX, PosY + H);
  if (Beton.GetRandSeite()) QP.DrawLine(PosX, PosY, PosX, PosY + H);
  BetonSchraffur(Dok, QP, PosX, PosY, B, H);
}

void FTBetonZeichnen(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                     float Hoehe) {
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  QP.DrawBox(PosX, PosY, Breite, Hoehe, 1);
  Dok.SchwarzSolid(QP, 0.12f);
  const float g = Papier(Dok, 3);
  const int32_t nx = Anzahl(g, Breite), ny = Anzahl(g, Hoehe);
  for (int32_t k = 1; k <= nx; ++k) {
    const float x = PosX + static_cast<float>(k) * g;
    QP.DrawLine(x, PosY, x, PosY + Hoehe);
  }
  for (int32_t k = 1; k <= ny; ++k) {
    const float y = PosY + static_cast<float>(k) * g;
    QP.DrawLine(PosX, y, PosX + Breite, y);
  }
}

namespace {

// The outline of a panel section (Fertigteil, KFertigteil).
void Umriss(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, const TBetonFT& FT) {
  const float B = FT.GetBreite(), H = FT.GetHoehe(), S = FT.GetScherbe();
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  if (FT.GetRandOben()) QP.DrawLine(PosX, PosY, PosX + B + S, PosY);
  if (FT.GetRandUnten()) QP.DrawLine(PosX + B + S, PosY + H, PosX, PosY + H);
  QP.DrawLine(PosX + B, PosY, PosX + B, PosY + H);
  if (S > 0) QP.DrawLine(PosX + B + S, PosY, PosX + B + S, PosY + H);
  QP.DrawLine(PosX, PosY, PosX, PosY + H);
}

}  // namespace

void Fertigteil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const TBetonFT& FT) {
  const float B = FT.GetBreite(), H = FT.GetHoehe();
  if (!(B > 0) || !(H > 0)) return;
  FTBetonZeichnen(Dok, QP, PosX, PosY, B, H);
  Umriss(Dok, QP, PosX, PosY, FT);
}

void KFertigteil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, const TBetonFT& FT,
                 const std::vector<TVerformung>& Form) {
  const float B = FT.GetBreite(), H = FT.GetHoehe();
  if (!(B > 0) || !(H > 0)) return;
  FTBetonZeichnen(Dok, QP, PosX, PosY, B, H);
  for (const TVerformung& V : Form) {
    const float Td = V.GetDicke(), Th = V.GetHoehe();
    if (!(Td > 0)) continue;  // an opening has no section of its own
    const float yT = PosY + H / 2 - V.GetPosY() - Th / 2;
    const float x = V.GetPosZ() > 0 ? PosX + B : PosX - Td;
    // The drawing shows a piece of the panel: a thickening runs over that
    // piece at most (one as tall as the panel would otherwise run over the
    // sheet's frame and off the page); where it is cut, it has no edge.
    const float y0 = std::max(yT, PosY), y1 = std::min(yT + Th, PosY + H);
    if (!(y1 > y0)) continue;
    FTBetonZeichnen(Dok, QP, x, y0, Td, y1 - y0);
    Dok.SchwarzSolid(QP, 0.2f);
    if (y0 == yT && y1 == yT + Th) {
      QP.DrawBox(x, yT, Td, Th, 0);
      continue;
    }
    const float aussen = V.GetPosZ() > 0 ? x + Td : x;
    QP.DrawLine(aussen, y0, aussen, y1);
    if (y0 == yT) QP.DrawLine(x, y0, x + Td, y0);
    if (y1 == yT + Th) QP.DrawLine(x, y1, x + Td, y1);
  }
  Umriss(Dok, QP, PosX, PosY, FT);
}

void Nagelteller(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                 float Hoehe) {
  Dok.SchwarzSolid(QP, 0.2f);
  QP.SetFillColor(1, 1, 1);
  QP.StartPath(PosX, PosY - Breite / 2);
  QP.AddLineToPath(PosX + Hoehe, PosY - Breite / 2 + Hoehe);
  QP.AddLineToPath(PosX + Hoehe, PosY + Breite / 2 - Hoehe);
  QP.AddLineToPath(PosX, PosY + Breite / 2);
  QP.ClosePath();
  QP.DrawPath(2);
}

// --- Fasteners ------------------------------------------------------------------------

void Gewindestab(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Durchmesser,
                 float Laenge, int32_t Richtung, int32_t Linie, bool R, bool L) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float r = Durchmesser / 2;
  const float cL = L ? 2.0f : 0.0f, cR = R ? 2.0f : 0.0f;
  const Achse a{PosX, PosY, Richtung == 1};
  Pfad(QP, a,
       {{0, -r + 2},
        {cL, -r},
        {Laenge - cR, -r},
        {Laenge, -r + 2},
        {Laenge, r - 2},
        {Laenge - cR, r},
        {cL, r},
        {0, r - 2}},
       true, opt);
  if (Linie == 2) {
    Dok.SchwarzSolid(QP, 0.18f);
    Strecke(QP, a, 0, -r + 2, Laenge, -r + 2);
    Strecke(QP, a, 0, r - 2, Laenge, r - 2);
  }
}

void Mutter(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
            const TSechskantMutter& SKM, int32_t Richtung, int32_t Linie, float Laenge) {
  const float D = SKM.GetDurchmesser(), n = SKM.GetDicke();
  if (Laenge == 0) Laenge = n;
  const float s = Richtung > 0 ? 1.0f : -1.0f;
  int32_t opt = 2;
  if (Linie < 3) opt = LinienStil(Dok, QP, Linie, 1.0f);
  const float c = 0.1f * n, a = D / 8, h = D / 2, e = D / 4;
  const float cs = s * c;
  const float U0 = 0, U1 = s * Laenge;
  const Achse A{PosX, PosY, Richtung == 1 || Richtung == -1};
  Pfad(QP, A,
       {{U0, 0},
        {U0, h - a},
        {U0 + cs, h},
        {U1 - cs, h},
        {U1, h - a},
        {U1, -h + a},
        {U1 - cs, -h},
        {U0 + cs, -h},
        {U0, -h + a}},
       true, opt);
  Pfad(QP, A, {{U0, h - a}, {U0 + cs, e}, {U0, 0}, {U0 + cs, -e}, {U0, -h + a}}, false, 0);
  Pfad(QP, A, {{U1, h - a}, {U1 - cs, e}, {U1, 0}, {U1 - cs, -e}, {U1, -h + a}}, false, 0);
  Strecke(QP, A, U0 + cs, -e, U1 - cs, -e);
  Strecke(QP, A, U0 + cs, e, U1 - cs, e);
}

void UScheibe(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
              const TUnterlegscheibe& US, int32_t Richtung, int32_t Linie) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float D = US.GetDurchmesser(), t = US.GetDicke();
  if (Richtung == 1) {
    QP.DrawBox(PosX, PosY - D / 2, t, D, opt);
  } else {
    QP.DrawBox(PosX - D / 2, PosY, D, t, opt);
  }
}

void HKSchraube(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const THKSchraube& HK, int32_t Linie, bool sicht) {
  const float K = HK.GetKlaemmlaenge();
  const float d = static_cast<float>(HK.GetDurchmesser());
  int32_t opt = LinienStil(Dok, QP, Linie);
  QP.DrawBox(PosX - K / 2, PosY - d / 2, sicht ? K : K - 5, d, opt);
  const float b = K / 2 - HK.US.GetDicke() - (sicht ? 7.0f : 5.0f);
  Mutter(Dok, QP, PosX + b, PosY, HK.SKM, -1, Linie, 0);
  UScheibe(Dok, QP, PosX + b, PosY, HK.US, 1, Linie);
  const float kd = HK.GetKopfDicke();
  if (sicht) {
    opt = LinienStil(Dok, QP, Linie);
    QP.DrawBox(PosX + K / 2, PosY - HK.GetKopflaenge() / 2, kd, HK.GetKopflaenge(), opt);
  } else {
    Dok.SchwarzStrichel(QP, 0.2f, 1.8f);
    QP.DrawBox(PosX + K / 2, PosY - HK.GetKopfbreite() / 2, kd, HK.GetKopfbreite(), 0);
  }
  Dok.SchwarzPunktStrich(QP, 0.2f);
  QP.DrawLine(PosX - K / 2 - Papier(Dok, 2), PosY, PosX + K / 2 + kd + Papier(Dok, 2), PosY);
}

void Langloch(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
              float Laenge, int32_t Linie, int32_t Winkel) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float r = Breite / 2, m = Laenge / 2;
  // The half circles bulge away from the slot's middle.
  if (Winkel == 90) {
    QP.StartPath(PosX - r, PosY - m + r);
    QP.AddLineToPath(PosX - r, PosY + m - r);
    QP.AddArcToPath(PosX, PosY + m - r, -180);
    QP.AddLineToPath(PosX + r, PosY - m + r);
    QP.AddArcToPath(PosX, PosY - m + r, -180);
  } else {
    QP.StartPath(PosX - m + r, PosY - r);
    QP.AddLineToPath(PosX + m - r, PosY - r);
    QP.AddArcToPath(PosX + m - r, PosY, 180);
    QP.AddLineToPath(PosX - m + r, PosY + r);
    QP.AddArcToPath(PosX - m + r, PosY, 180);
  }
  QP.ClosePath();
  QP.DrawPath(opt);
}

void Schweissnaht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Laenge,
                  float Dicke, int32_t Richtung) {
  Dok.SchwarzSolid(QP, 0.18f);
  const float a = std::fabs(Dicke);
  // A thickness of 0 gives no step between strokes: nothing to draw.
  if (!(a > 0) || !std::isfinite(a) || !std::isfinite(Laenge)) return;
  for (int32_t k = 1; k <= kMaxStriche; ++k) {
    const float p = static_cast<float>(k) * a;
    if (Richtung == 1) {
      QP.DrawLine(PosX, PosY + p, PosX + Dicke, PosY + p);
    } else {
      QP.DrawLine(PosX + p, PosY, PosX + p, PosY + Dicke);
    }
    if (p >= Laenge) break;
  }
}

void VKASchieneSchnitt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                       const TAnkerschiene& VKA, int32_t Linie, int32_t Richtung) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  const float B = VKA.GetBreite();
  if (!(B > 0)) return;
  const float Hc = VKA.GetHoehe(), O = VKA.GetOeffnung(), t = VKA.GetBlechdicke();
  const float d = VKA.KB.GetDurchmesser(), hs = VKA.KB.GetHoehe();
  const float D = VKA.KB.GetKopfDurchmesser(), hk = VKA.KB.GetKopfHoehe();
  // u runs from the slot into the concrete, v across the channel.
  const Achse a{PosX, PosY, !(Richtung == 1 || Richtung == -1)};
  Kasten(QP, a, 0, -B / 2, Hc, B, opt);
  Pfad(QP, a,
       {{0, -O / 2},
        {0, -B / 2},
        {Hc, -B / 2},
        {Hc, B / 2},
        {0, B / 2},
        {0, O / 2},
        {t, O / 2},
        {t, B / 2 - t},
        {Hc - t, B / 2 - t},
        {Hc - t, -B / 2 + t},
        {t, -B / 2 + t},
        {t, -O / 2}},
       true, opt);
  if (D != 0) {
    Kasten(QP, a, Hc, -d / 2, hs, d, opt);
    Kasten(QP, a, Hc + hs, -D / 2, hk, D, opt);
  }
  if (Linie > 0) {
    Dok.SchwarzPunktStrich(QP, 0.2f);
    Strecke(QP, a, -10, 0, Hc + hs + 10, 0);
  }
}

void VKASchieneFront(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                     const TAnkerschiene& VKA, int32_t Linie, int32_t Richtung) {
  const int32_t opt = LinienStil(Dok, QP, Linie);
  if (!(VKA.GetBreite() > 0)) return;
  const float L = VKA.GetLaenge(), E = VKA.GetBolzenEndAbstand();
  const float Hc = VKA.GetHoehe(), t = VKA.GetBlechdicke();
  const float d = VKA.KB.GetDurchmesser(), hs = VKA.KB.GetHoehe();
  const float D = VKA.KB.GetKopfDurchmesser(), hk = VKA.KB.GetKopfHoehe();
  const float u = L / 2 - E;
  // In the axes of the cross-section: u into the concrete, v along the channel.
  const Achse a{PosX, PosY, !(Richtung == 1 || Richtung == -1)};
  Kasten(QP, a, 0, -L / 2, Hc, L, opt);
  if (D != 0) {
    for (const float vs : {-u, u}) {
      Kasten(QP, a, Hc, vs - d / 2, hs, d, opt);
      Kasten(QP, a, Hc + hs, vs - D / 2, hk, D, opt);
    }
  }
  if (Linie > 0) {
    Dok.SchwarzStrichel(QP, 0.2f, 1.5f);
    Strecke(QP, a, t, -L / 2, t, L / 2);
    Strecke(QP, a, Hc - t, -L / 2, Hc - t, L / 2);
  }
}
