// The corner-positioning plan: two restraint-anchor panels meeting at a
// building corner, drawn to scale from the shared corner geometry.

#include <algorithm>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "graphics/sketch/Grafik2D.h"
#include "model/panel/EckGeometrie.h"
#include "model/panel/FertigteilEJ.h"

using karvelo::rnd;
using karvelo::SketchCanvas;

namespace {

// Lays out two panels at a building corner, the structure behind them, their anchors and the
// dimension chains, using the lengths EckGeometrieBerechnen returns. PKE_Positionierung converts
// these to pixels, paints panels and structure first and lets PKE_Draufsicht put the anchors on
// top. The chains come last, with pixel lengths but texts in mm from MassText. Panel 2 is handled
// as panel 1 with x and y exchanged, so a change to one half usually needs its counterpart in the
// other.
constexpr int32_t kZoom = 2;  // mm per pixel

// A length in mm as the chains write it: to one decimal with Dezimaltrenner(), a whole
// number without decimals.
std::string MassText(float mm) {
  std::string s = Runden(mm, 1);
  const std::string null = Dezimaltrenner() + "0";
  // The size test keeps the unsigned subtraction from wrapping. With a comma as separator, "120,0"
  // becomes "120" while "12,5" stays.
  if (s.size() > null.size() && s.compare(s.size() - null.size(), null.size(), null) == 0) {
    s.erase(s.size() - null.size());
  }
  // A small negative length can round to "-0,0", which the cut above leaves as "-0".
  return s == "-0" ? "0" : s;
}

}  // namespace

void T2DGrafik::PKE_Draufsicht(SketchCanvas& ti, const TEinspannAnker& PKE, int32_t PX, int32_t PY,
                               int32_t Richtung, int32_t Zoom, int32_t Radius) const {
  const double z = Zoom < 1 ? 1 : Zoom;
  // Each length is rounded on its own, so sums of px values can differ by a pixel from the rounded
  // sum.
  const auto px = [z](double mm) { return rnd(mm / z); };
  const int32_t r = px(Radius);
  const double pb = PKE.GetProfilBreite(), ub = PKE.GetProfilUBreite(), t = PKE.GetProfilDicke();
  const double et = PKE.GetEinbindetiefe(), l = PKE.GetLaenge();
  const double d = PKE.GetDurchmesser(), da = PKE.GetDuebelAbstand();
  const double bd = PKE.GetBewehrungDurchmesser(), bv = PKE.GetBewehrungVorne();
  const double ba = PKE.GetBewehrungAbstand();

  ti.SetPenColor(karvelo::farbe::Schwarz);
  ti.SetBrushColor(karvelo::farbe::Weiss);
  ti.SetBrushStyle(karvelo::BrushStyle::Solid);
  if (Richtung == 1) {  // pointing down, into the slab behind panel 1
    // The profile starts the embedment depth before the inner face: with et 100, l 300 and Zoom 2
    // it runs from PY - 50 to PY + 100.
    const int32_t x1 = PX - px(pb / 2), y1 = PY - px(et);
    // Adding the full width to x1 keeps the drawn width exact: pb 50 at Zoom 2 gives PX - 12 to PX
    // + 13, 25 pixels in all.
    const int32_t x2 = x1 + px(pb), y2 = y1 + px(l);
    ti.Rectangle(x1, y1, x2, y2);
    for (const int32_t x : {PX - px(ub / 2 - t), PX + px(ub / 2 - t)}) {
      ti.MoveTo(x, y1);
      ti.LineTo(x, y2);
    }
    // The circle of diameter d is centred da before the free end, the point the turning arc below
    // also uses.
    ti.Ellipse(PX - px(d / 2), y2 - px(d / 2 + da), PX + px(d / 2), y2 - px(da - d / 2));
    // Two rows of bars, bv and bv + ba from the embedded end, each with one bar on either side
    // just outside the width ub.
    for (const double v : {bv, bv + ba}) {
      const int32_t ya = y1 + px(v), yb = y1 + px(v + bd);
      ti.Ellipse(PX - px(ub / 2), ya, PX - px(ub / 2 + bd), yb);
      ti.Ellipse(PX + px(ub / 2), ya, PX + px(ub / 2 + bd), yb);
    }
    const int32_t cy = y2 - px(da);
    ti.SetPenStyle(karvelo::PenStyle::Dot);
    // Start and end lie on opposite sides of the centre, so this is a half circle; their order
    // decides which half is drawn.
    ti.Arc(PX - r, cy - r, PX + r, cy + r, PX - r, cy, PX + r, cy);
    // Back to solid, because the caller's chains and the next anchor do not set the pen style
    // before drawing.
    ti.SetPenStyle(karvelo::PenStyle::Solid);
  } else {  // pointing right, into the slab behind panel 2
    const int32_t x1 = PX - px(et), y1 = PY - px(pb / 2);
    const int32_t x2 = x1 + px(l), y2 = y1 + px(pb);
    ti.Rectangle(x1, y1, x2, y2);
    for (const int32_t y : {PY - px(ub / 2 - t), PY + px(ub / 2 - t)}) {
      ti.MoveTo(x1, y);
      ti.LineTo(x2, y);
    }
    ti.Ellipse(x2 - px(d / 2 + da), PY - px(d / 2), x2 - px(da - d / 2), PY + px(d / 2));
    for (const double v : {bv, bv + ba}) {
      const int32_t xa = x1 + px(v), xb = x1 + px(v + bd);
      ti.Ellipse(xa, PY - px(ub / 2), xb, PY - px(ub / 2 + bd));
      ti.Ellipse(xa, PY + px(ub / 2), xb, PY + px(ub / 2 + bd));
    }
    const int32_t cx = x2 - px(da);
    ti.SetPenStyle(karvelo::PenStyle::Dot);
    // Exchanging x and y mirrors the picture and reverses the turning sense, so start and end are
    // also swapped here: bottom first, then top.
    ti.Arc(cx - r, PY - r, cx + r, PY + r, cx, PY + r, cx, PY - r);
    ti.SetPenStyle(karvelo::PenStyle::Solid);
  }
}

void T2DGrafik::PKE_Positionierung(SketchCanvas& ti, const TFertigteilEJ& FE1,
                                   const TFertigteilEJ& FE2, bool P, float R1, float R2,
                                   float E) const {
  Rahmen(ti);
  const TEckGeometrie g = EckGeometrieBerechnen(FE1, FE2, P, E);
  const double w = ti.Width(), h = ti.Height();
  const double ox = 0.1 * w, oy = 0.1 * h;  // the outer corner
  // Panels and structure are cut off at 95 % of the canvas whatever their real length, so only the
  // corner region is to scale.
  const int32_t xe = rnd(0.95 * w), ye = rnd(0.95 * h);
  // A position in the plan: the corner plus mm at the scale, rounded once.
  const auto X = [&](double mm) { return rnd(ox + mm / kZoom); };
  const auto Y = [&](double mm) { return rnd(oy + mm / kZoom); };
  // For lengths, without the corner offset. Mixing it with X or Y can shift a pixel: at width 304
  // the corner lies at 30.4, so X(1) is 31 but X(0) + L(1) is 30.
  const auto L = [](double mm) { return rnd(mm / kZoom); };

  const int32_t X0 = X(0), X1 = X(g.d2), Y0 = Y(0), Y1 = Y(g.d1);
  const int32_t A = X(g.Platte1_x), B = Y(g.Platte2_y);

  // The panels; the through-running one with its return stepped at the
  // corner end.
  if (P && g.Stufe) {
    // The return is only StufeTiefe deep up to StufeBreite, measured from the outer corner and not
    // from the panel's end A; beyond that the panel has its full thickness d1.
    const int32_t e1 = Y(g.StufeTiefe), s1 = X(g.StufeBreite);
    ti.Polygon({{A, Y0}, {A, e1}, {s1, e1}, {s1, Y1}, {xe, Y1}, {xe, Y0}});
  } else {
    ti.Rectangle(A, Y0, xe, Y1);
  }
  if (!P && g.Stufe) {
    const int32_t e2 = X(g.StufeTiefe), s2 = Y(g.StufeBreite);
    ti.Polygon({{X0, B}, {X0, ye}, {X1, ye}, {X1, s2}, {e2, s2}, {e2, B}});
  } else {
    ti.Rectangle(X0, B, X1, ye);
  }

  // The structure behind both air gaps.
  ti.Rectangle(X1 + L(g.A2), Y1 + L(g.A1), xe, ye);

  // The root is built from Y0 plus a rounded length, like the chains, so the d1 chain ends exactly
  // where the A1 chain begins.
  const int32_t a1x = A + L(g.Anker1.Abstand), a1y = Y0 + L(g.d1);
  const int32_t a2x = X0 + L(g.d2), a2y = B + L(g.Anker2.Abstand);
  if (g.Anker1.Vorhanden) PKE_Draufsicht(ti, *FE1.PKE[0], a1x, a1y, 1, kZoom, rnd(R1));
  if (g.Anker2.Vorhanden) PKE_Draufsicht(ti, *FE2.PKE[0], a2x, a2y, 2, kZoom, rnd(R2));

  // Clearances in pixels; the chain is drawn only for a real clearance.
  const int32_t c3 = a1x - X0 - L(g.Anker2.Reichweite);
  const int32_t c4 = a2y - Y0 - L(g.Anker1.Reichweite);
  const bool frei1 = g.KlarheitGueltig && g.Klarheit1 > 0;
  const bool frei2 = g.KlarheitGueltig && g.Klarheit2 > 0;

  // Set again because PKE_Draufsicht, which sets the same values, is skipped when neither anchor
  // is present.
  ti.SetPenColor(karvelo::farbe::Schwarz);
  ti.SetBrushColor(karvelo::farbe::Weiss);
  ti.SetBrushStyle(karvelo::BrushStyle::Solid);
  // Goes above panel 2 here and left of panel 1 when P is true; an Eckmass that rounds to 0 pixels
  // draws nothing.
  if (!P) MaszketteWaagerecht(ti, X0, B - 20, L(g.Eckmass), MassText(g.Eckmass));
  if (g.Anker1.Vorhanden) {
    MaszketteWaagerecht(ti, A, Y0 - 20, L(g.Anker1.Abstand), MassText(g.Anker1.Abstand));
    // A quarter of the width in mm is half of it in pixels at kZoom 2, so the divisor must change
    // with kZoom. A profile 100 wide puts the chains 25 + 40 = 65 pixels right of the axis.
    const int32_t x = a1x + rnd(FE1.PKE[0]->GetProfilBreite() / 4.0) + 40;
    MaszketteSenkrecht(ti, x, Y0, L(g.d1), MassText(g.d1));
    MaszketteSenkrecht(ti, x, a1y, L(g.A1), MassText(g.A1));
    MaszketteSenkrecht(ti, x, Y0 + L(g.d1 + g.A1), L(g.Anker1.DrehDruck),
                       MassText(g.Anker1.DrehDruck));
    if (frei2) {
      // A positive clearance may still come to 0 pixels or less after rounding, and the chain
      // would then be skipped with its text; one pixel is the minimum.
      MaszketteSenkrecht(ti, x, Y0 + L(g.Anker1.Reichweite), std::max(c4, 1),
                         MassText(g.Klarheit2));
    }
  }
  if (P) MaszketteSenkrecht(ti, A - 20, Y0, L(g.Eckmass), MassText(g.Eckmass));
  if (g.Anker2.Vorhanden) {
    MaszketteSenkrecht(ti, X0 - 20, B, L(g.Anker2.Abstand), MassText(g.Anker2.Abstand));
    // Same offset as for anchor 1, here below the axis, so that the horizontal chains of this
    // anchor share one line.
    const int32_t y = a2y + rnd(FE2.PKE[0]->GetProfilBreite() / 4.0) + 40;
    MaszketteWaagerecht(ti, X0, y, L(g.d2), MassText(g.d2));
    MaszketteWaagerecht(ti, a2x, y, L(g.A2), MassText(g.A2));
    MaszketteWaagerecht(ti, X0 + L(g.d2 + g.A2), y, L(g.Anker2.DrehDruck),
                        MassText(g.Anker2.DrehDruck));
    if (frei1) {
      MaszketteWaagerecht(ti, X0 + L(g.Anker2.Reichweite), y, std::max(c3, 1),
                          MassText(g.Klarheit1));
    }
  }
}
