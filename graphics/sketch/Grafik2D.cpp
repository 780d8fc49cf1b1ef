// The sketch frame, the symbols of the fastening parts, the dimension chains
// and the arrows.

#include "graphics/sketch/Grafik2D.h"

#include "core/Text.h"

using karvelo::SketchCanvas;

namespace karvelo {
// Draws small line symbols, dimension chains and arrows at a given pixel position on a
// SketchCanvas. A sketch calls Rahmen first, since clearing the canvas later would lose what was
// drawn, and then adds symbols and chains in the pen and brush it has set. Lines start with their
// own MoveTo, so the order of the symbols only decides what lies on top. Halved and divided
// lengths go through rnd, which turns a value outside int32_t into 0.
int32_t rnd(double v) { return RoundToInt32Or(v, 0); }
}  // namespace karvelo

using karvelo::rnd;

void T2DGrafik::Rahmen(SketchCanvas& ti) {
  ti.Clear();
  ti.SetPenWidth(1);
  ti.SetFontSize(10);
}

void T2DGrafik::HZ(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t H, int32_t B) const {
  ti.MoveTo(PosX, PosY);
  ti.LineTo(PosX, PosY - H);
  ti.MoveTo(PosX - B, PosY);
  ti.LineTo(PosX + B, PosY);
}

void T2DGrafik::EA(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t H) const {
  // The outline stays open at the top; the legs stand one pixel outside its walls, at 5 against 4
  // pixels from the axis.
  ti.Polyline({{PosX - 8, PosY - 6},
               {PosX - 4, PosY - 6},
               {PosX - 4, PosY},
               {PosX + 4, PosY},
               {PosX + 4, PosY - 6},
               {PosX + 8, PosY - 6}});
  ti.MoveTo(PosX - 5, PosY);
  ti.LineTo(PosX - 5, PosY - H);
  ti.MoveTo(PosX + 5, PosY);
  ti.LineTo(PosX + 5, PosY - H);
}

void T2DGrafik::DZ(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t D) const {
  ti.Ellipse(PosX, PosY, PosX + D, PosY + D);
}

void T2DGrafik::ZH(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t R) const {
  // For R = 1 the second corner lies above the first, for R = -1 below it, so the corners are not
  // sorted by y.
  ti.Rectangle(PosX - 7, PosY, PosX + 7, PosY - 5 * R);
  const int32_t fuss = PosY + 5 * R;
  ti.MoveTo(PosX - 4, PosY);
  ti.LineTo(PosX - 4, fuss);
  ti.MoveTo(PosX + 4, PosY);
  ti.LineTo(PosX + 4, fuss);
  ti.MoveTo(PosX - 6, fuss);
  ti.LineTo(PosX - 2, fuss);
  ti.MoveTo(PosX + 2, fuss);
  ti.LineTo(PosX + 6, fuss);
}

void T2DGrafik::VD(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t L) const {
  // Both halves round alike, so an odd L changes by a pixel: L = 5 gives 2 + 2, L = 7 gives 4 + 4.
  ti.MoveTo(PosX, PosY - rnd(L / 2.0));
  ti.LineTo(PosX, PosY + rnd(L / 2.0));
}

void T2DGrafik::MaszketteWaagerecht(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Wert,
                                    const std::string& Text) const {
  if (Wert <= 0) return;
  const karvelo::Size c = ti.TextExtent(Text);
  // A text wider than the span gives a negative offset and overhangs both ends evenly: Wert 20
  // with a text 32 wide starts 6 pixels left of PosX.
  ti.TextOut(PosX + rnd((Wert - c.cx) / 2.0), PosY - 2 - c.cy, Text);
  ti.MoveTo(PosX, PosY);
  ti.LineTo(PosX + Wert, PosY);
  ti.MoveTo(PosX, PosY + 4);
  ti.LineTo(PosX, PosY - 4);
  ti.MoveTo(PosX + Wert, PosY + 4);
  ti.LineTo(PosX + Wert, PosY - 4);
}

void T2DGrafik::MaszketteSenkrecht(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Wert,
                                   const std::string& Text) const {
  if (Wert <= 0) return;
  const karvelo::Size c = ti.TextExtent(Text);
  ti.TextOut(PosX - 2 - c.cx, PosY + rnd((Wert - c.cy) / 2.0), Text);
  ti.MoveTo(PosX, PosY);
  ti.LineTo(PosX, PosY + Wert);
  ti.MoveTo(PosX + 4, PosY);
  ti.LineTo(PosX - 4, PosY);
  ti.MoveTo(PosX + 4, PosY + Wert);
  ti.LineTo(PosX - 4, PosY + Wert);
}

void T2DGrafik::PfeilWaagerecht(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Laenge,
                                int32_t Richtung) const {
  // Worked for PosX 100, Laenge 10, Richtung -1: pfeil is 4, the tip lies at 90 and the flanks
  // start at x = 94, 4 pixels above and below the shaft.
  const int32_t pfeil = rnd(Laenge / 2.5);
  const int32_t spitze = PosX + Laenge * Richtung;
  const int32_t hals = PosX + (Laenge - pfeil) * Richtung;
  ti.MoveTo(PosX, PosY);
  ti.LineTo(spitze, PosY);
  ti.MoveTo(hals, PosY + pfeil);
  ti.LineTo(spitze, PosY);
  ti.LineTo(hals, PosY - pfeil);
}

void T2DGrafik::PfeilSenkrecht(SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Laenge,
                               int32_t Richtung) const {
  const int32_t pfeil = rnd(Laenge / 2.5);
  const int32_t spitze = PosY + Laenge * Richtung;
  const int32_t hals = PosY + (Laenge - pfeil) * Richtung;
  ti.MoveTo(PosX, PosY);
  ti.LineTo(PosX, spitze);
  ti.MoveTo(PosX + pfeil, hals);
  ti.LineTo(PosX, spitze);
  ti.LineTo(PosX - pfeil, hals);
}
