// The sketches of the family pages and of the thickening dialog. They are
// schematic: every size is a fixed pixel value around the canvas centre.

#include "graphics/sketch/Grafik2D.h"

using karvelo::rnd;
using karvelo::SketchCanvas;
namespace farbe = karvelo::farbe;

namespace {

bool IstZahnanker(const std::string& code) { return code.rfind("ZW", 0) == 0; }

}  // namespace

void T2DGrafik::Zeichnen(SketchCanvas& ti, const std::string& O, const std::string& U) const {
  Rahmen(ti);
  const int32_t w = ti.Width(), h = ti.Height();
  const int32_t x1 = rnd((w - 150) / 2.0), y1 = rnd((h - 100) / 2.0);
  const int32_t x2 = rnd((w + 150) / 2.0), y2 = rnd((h + 100) / 2.0);

  ti.Rectangle(x1, y1, x2, y2);
  MaszketteWaagerecht(ti, x1, y1 + 120, 150, "l");
  MaszketteSenkrecht(ti, x1 - 20, y1, 100, "h");

  if (O == "E") {
    EA(ti, x1 + 30, y1 + 60, rnd(100 / 3.0));
    EA(ti, x1 + 120, y1 + 60, rnd(100 / 3.0));
    return;
  }
  HZ(ti, x1 + 30, y1 + 40, 25, rnd(150 / 20.0));
  HZ(ti, x1 + 120, y1 + 40, 25, rnd(150 / 20.0));

  if (IstZahnanker(O)) {
    ZH(ti, x1 + 17, y1 + 5, 1);
    ZH(ti, x1 + 133, y1 + 5, 1);
  } else {
    DZ(ti, x1 + 15, y1 + 15, 5);
    DZ(ti, x1 + 130, y1 + 15, 5);
  }

  if (IstZahnanker(U)) {
    ZH(ti, x1 + 17, y1 + 95, -1);
    ZH(ti, x1 + 133, y1 + 95, -1);
  } else if (U == "VD") {
    VD(ti, x1 + 15, y1 + 100, 14);
    VD(ti, x1 + 135, y1 + 100, 14);
  } else {
    DZ(ti, x1 + 130, y1 + 80, 5);
    DZ(ti, x1 + 15, y1 + 80, 5);
  }
}

void T2DGrafik::WindDruckZeichnen(SketchCanvas& ti, int32_t Sprache) const {
  Rahmen(ti);
  const int32_t w = ti.Width(), h = ti.Height();
  const int32_t x1 = rnd((w - 150) / 2.0), y1 = rnd((h - 80) / 2.0);
  const int32_t x2 = rnd((w + 150) / 2.0), y2 = rnd((h + 80) / 2.0);
  const int32_t b1 = rnd(150 / 2.0), b2 = rnd(150 / 10.0);
  const int32_t h1 = 16, h2 = 22, h3 = 28, a = 2;

  ti.Rectangle(x1, y1, x2, y2);

  ti.SetPenColor(farbe::Rot);
  // Pressure on the windward side, suction on the leeward side.
  ti.Rectangle(x1 - a - 20, y1, x1 - a, y2);
  for (int32_t i = 1; i <= 5; ++i) PfeilWaagerecht(ti, x1 + a - 20, y1 - 5 + 15 * i, 20 - 4 * a, 1);
  ti.Rectangle(x2 + a, y1, x2 + a + 14, y2);
  for (int32_t i = 1; i <= 5; ++i) PfeilWaagerecht(ti, x2 + 2 * a, y1 - 5 + 15 * i, 14 - 3 * a, 1);

  // Suction on the side walls, deepest in zone A at the windward corner; the
  // wall below the building is the mirror image of the one above.
  for (const int32_t s : {-1, 1}) {
    const int32_t yk = s < 0 ? y1 - a : y2 + a;  // edge of the strip at the wall
    ti.Polygon({{x1, yk},
                {x2, yk},
                {x2, yk + s * h1},
                {x1 + b1, yk + s * h1},
                {x1 + b1, yk + s * h2},
                {x1 + b2, yk + s * h2},
                {x1 + b2, yk + s * h3},
                {x1, yk + s * h3}});
    const int32_t y0 = s < 0 ? y1 - 2 * a : y2 + 2 * a;
    PfeilSenkrecht(ti, x1 + 7, y0, h3 - 3 * a, s);
    for (int32_t i = 2; i <= 5; ++i) PfeilSenkrecht(ti, x1 - 8 + 15 * i, y0, h2 - 3 * a, s);
    for (int32_t i = 6; i <= 10; ++i) PfeilSenkrecht(ti, x1 - 8 + 15 * i, y0, h1 - 3 * a, s);
  }

  // Zone letters, in the font colour.
  const int32_t xa = x1 + rnd(b2 / 2.0) - 5;
  const int32_t xb = x1 + b2 + rnd((b1 - b2) / 2.0) - 5;
  const int32_t xc = x1 + b1 + rnd(b1 / 2.0) - 5;
  ti.TextOut(xa, y1 - h3 - 20, "A");
  ti.TextOut(xa, y2 + h3 + 3, "A");
  ti.TextOut(xb, y1 - h2 - 20, "B");
  ti.TextOut(xb, y2 + h2 + 3, "B");
  ti.TextOut(xc, y1 - h1 - 20, "C");
  ti.TextOut(xc, y2 + h1 + 3, "C");
  ti.TextOut(x1 - a - 30, rnd(h / 2.0) - 10, "D");
  ti.TextOut(x2 + a + 16, rnd(h / 2.0) - 10, "E");

  if (Sprache == 0) {
    ti.SetFontSize(20);
    ti.TextOut(rnd(w / 2.0) - 55, rnd(h / 2.0) - 18, "Grundriss");
  } else {
    ti.SetFontSize(18);
    ti.TextOut(rnd(w / 2.0) - 65, rnd(h / 2.0) - 18, "Building plan");
  }
}

void T2DGrafik::PKE_Zeichnen(SketchCanvas& ti, int32_t T, int32_t L) const {
  Rahmen(ti);
  const int32_t w = ti.Width(), h = ti.Height();
  const int32_t X0 = rnd((w - 150) / 2.0), Y0 = rnd((h - 100) / 2.0), Y9 = rnd((h + 100) / 2.0);
  const int32_t hm = rnd(h / 2.0);

  ti.SetPenColor(farbe::Weiss);
  ti.SetBrushColor(farbe::Weiss);
  ti.Rectangle(0, 0, w, h);
  ti.SetPenWidth(1);
  ti.SetFontSize(10);
  ti.SetPenColor(farbe::Rot);

  // A strip of wind load with arrows from both sides at the given heights.
  const auto windpaar = [&](int32_t x, int32_t y) {
    PfeilWaagerecht(ti, x + 1, y, 8, 1);
    PfeilWaagerecht(ti, x + 9, y, 8, -1);
  };

  switch (T) {
    case 1:
      ti.Rectangle(X0, Y0, X0 + 10, Y9);
      for (int32_t i = 1; i <= 9; ++i) PfeilWaagerecht(ti, X0 + 1, Y0 + 10 * i, 8, 1);
      ti.SetPenColor(farbe::Schwarz);
      MaszketteSenkrecht(ti, X0 - 20, Y0, 100, "h");
      break;
    case 2:
      ti.Rectangle(X0, Y0, X0 + 10, Y9);
      for (int32_t i = 1; i <= 9; ++i) windpaar(X0, Y0 + 10 * i);
      if (L == 1 || L == 3) {  // inner wind above the slab
        ti.Rectangle(X0 + 50, Y0, X0 + 60, hm - 2);
        for (int32_t i = 1; i <= 4; ++i) windpaar(X0 + 50, Y0 + 10 * i);
      }
      if (L == 2 || L == 3) {  // inner wind below the slab
        ti.Rectangle(X0 + 50, hm + 41, X0 + 60, Y9);
        windpaar(X0 + 50, hm + 45);
      }
      break;
    case 3: {
      if (L == 2) {  // closed railing: wind on it
        ti.Rectangle(X0, Y0 - 20, X0 + 10, Y0);
        windpaar(X0, Y0 - 16);
        windpaar(X0, Y0 - 6);
      }
      const int32_t xp = X0 + 30, yp = Y0 - 15;
      if (L == 1 || L == 2) {  // handrail load
        PfeilWaagerecht(ti, xp + 20, yp - 2, 10, 1);
        PfeilWaagerecht(ti, xp + 20, yp - 2, 10, -1);
        ti.SetFontColor(farbe::Rot);
        ti.TextOut(xp + 32, yp - 11, "q");
        ti.SetFontSize(6);
        ti.TextOut(xp + 42, yp - 1, "k");
        ti.SetFontSize(10);
        ti.SetFontColor(farbe::Schwarz);
      }
      ti.SetPenColor(farbe::Schwarz);
      ti.MoveTo(xp, Y0);
      ti.LineTo(xp, yp);
      ti.Ellipse(xp - 3, yp - 5, xp + 3, yp + 1);
      MaszketteSenkrecht(ti, xp - 40, yp - 5, 20, "h ");
      MaszketteSenkrecht(ti, xp + 130, yp - 5, 80, "h ");
      ti.SetFontSize(6);
      ti.TextOut(xp - 45, yp + 5, "2");
      ti.TextOut(xp + 125, yp + 35, "1");
      break;
    }
    case 4: {
      const int32_t xp = X0 + 20, yp = Y0 - 20;
      ti.SetPenColor(farbe::Schwarz);
      MaszketteWaagerecht(ti, xp, yp + 5, 40, "e");
      ti.SetFontSize(6);
      ti.TextOut(xp + 25, yp - 5, "1");
      ti.SetPenColor(farbe::Rot);
      PfeilSenkrecht(ti, xp, yp, 15, 1);
      ti.SetFontColor(farbe::Rot);
      ti.SetFontSize(10);
      ti.TextOut(xp - 37, yp - 5, "g");
      ti.SetFontSize(6);
      ti.TextOut(xp - 27, yp + 5, "1,k");
      break;
    }
    default:
      break;
  }

  // The panel, for every variant.
  ti.SetPenColor(farbe::Schwarz);
  ti.Rectangle(X0 + 20, Y0, X0 + 40, Y9);
  if (T == 1) {
    ti.SetFontSize(10);
    const int32_t y = Y9 + 20;
    MaszketteWaagerecht(ti, X0 + 20, y, 20, "f");
    MaszketteWaagerecht(ti, X0 + 40, y, 20, "b");
    MaszketteWaagerecht(ti, X0 + 60, y, 15, "50");
    MaszketteWaagerecht(ti, X0 + 75, y, 50, "y");
    MaszketteWaagerecht(ti, X0 + 125, y, 15, "65");
  }

  // The anchor: its arm across the air gap, its legs in the panel and the
  // two fixings in the slab.
  ti.SetPenColor(farbe::Navy);
  const int32_t Ya = rnd((h + 100) / 2.0 - 50);
  ti.Rectangle(X0 + 25, Ya, X0 + 140, rnd((h + 100) / 2.0 - 40));
  for (const int32_t x : {X0 + 27, X0 + 35}) {
    ti.MoveTo(x, Ya - 40);
    ti.LineTo(x, Ya + 10);
  }
  for (const int32_t x : {X0 + 75, X0 + 125}) {
    ti.MoveTo(x, hm - 5);
    ti.LineTo(x, hm + 20);
  }

  // Pressure screw "D" and dowel "Z" above the fixings, in black and in the
  // normal size whatever the load variant left set.
  ti.SetPenColor(farbe::Schwarz);
  ti.SetFontColor(farbe::Schwarz);
  ti.SetFontSize(10);
  for (const int32_t x : {X0 + 75, X0 + 125}) ti.Ellipse(x - 10, hm - 10, x + 10, hm - 30);
  ti.TextOut(X0 + 71, hm - 28, "D");
  ti.TextOut(X0 + 122, hm - 28, "Z");

  // The slab, continuing to the right.
  const karvelo::Point P0{rnd((w + 150) / 2.0), Y9 - 40};
  const karvelo::Point P1{X0 + 60, Y9 - 40};
  const karvelo::Point P2{X0 + 60, Y9 - 10};
  const karvelo::Point P3{rnd((w + 150) / 2.0), Y9 - 10};
  if (T == 1) {
    MaszketteSenkrecht(ti, P0.x + 20, P0.y, 30, "f ");
    MaszketteSenkrecht(ti, P0.x + 40, P0.y, 40, "h ");
    ti.SetFontSize(6);
    ti.TextOut(P0.x + 15, P0.y + 15, "1");
    ti.TextOut(P0.x + 35, P0.y + 20, "3");
  }
  ti.SetPenColor(farbe::Weiss);
  ti.SetBrushColor(farbe::Silber);
  ti.Rectangle(P1.x, P1.y, P1.x + 91, P1.y + 31);
  ti.SetBrushStyle(karvelo::BrushStyle::Clear);
  ti.SetPenColor(farbe::Schwarz);
  ti.Polyline({P0, P1, P2, P3});
}

void T2DGrafik::PKE_Bewehrung(SketchCanvas& ti) const {
  Rahmen(ti);
  const int32_t w = ti.Width(), h = ti.Height();
  const int32_t X = rnd(w / 2.0), Y = rnd(h / 2.0);

  ti.SetPenColor(farbe::Weiss);
  ti.SetBrushColor(farbe::Weiss);
  ti.Rectangle(0, 0, w, h);
  ti.SetPenWidth(1);
  ti.SetFontSize(10);

  // The wall, hatched. The later fills hatch in white on the same grid, so
  // they wipe the wall's hatch where slab and bars lie over it.
  ti.SetBrushColor(farbe::Grau);
  ti.SetBrushStyle(karvelo::BrushStyle::Cross);
  ti.Rectangle(X - 80, Y - 110, X, Y + 80);
  ti.SetBrushColor(farbe::Weiss);

  ti.SetPenColor(farbe::Schwarz);
  for (const int32_t x : {X, X - 80}) {
    ti.MoveTo(x, Y - 110);
    ti.LineTo(x, Y + 80);
  }
  ti.SetPenStyle(karvelo::PenStyle::DashDot);
  for (const int32_t y : {Y - 110, Y + 80}) {
    ti.MoveTo(X, y);
    ti.LineTo(X - 80, y);
  }
  ti.SetPenStyle(karvelo::PenStyle::Solid);

  // The slab with its upper and lower reinforcement, open to the right.
  ti.Rectangle(X + 70, Y, X - 55, Y + 40);
  ti.MoveTo(X + 69, Y + 4);
  ti.LineTo(X - 55, Y + 4);
  ti.SetPenStyle(karvelo::PenStyle::Dash);
  ti.MoveTo(X + 69, Y + 36);
  ti.LineTo(X - 55, Y + 36);
  ti.SetPenStyle(karvelo::PenStyle::Solid);
  ti.SetPenColor(farbe::Weiss);
  ti.MoveTo(X + 69, Y);
  ti.LineTo(X + 69, Y + 40);
  ti.SetPenColor(farbe::Schwarz);

  // The two bars of the anchor.
  ti.Rectangle(X - 15, Y - 90, X - 20, Y + 40);
  ti.Rectangle(X - 50, Y - 90, X - 45, Y + 40);

  // Chains, their subscripts in size 7.
  const auto index = [&](int32_t x, int32_t y, const char* text) {
    ti.SetFontSize(7);
    ti.TextOut(x, y, text);
    ti.SetFontSize(10);
  };
  MaszketteSenkrecht(ti, X - 95, Y - 90, 130, "l  ");
  index(X - 103, Y - 25, "s");
  MaszketteWaagerecht(ti, X - 20, Y - 115, 5, "d");
  index(X - 12, Y - 125, "s");

  MaszketteWaagerecht(ti, X - 55, Y + 105, 55, "t");
  index(X - 23, Y + 94, "e");
  MaszketteWaagerecht(ti, X - 80, Y + 105, 25, "c");
  index(X - 60, Y + 94, "nom");

  ti.TextOut(X - 70, Y + 125, "c");
  ti.TextOut(X - 15, Y + 125, "c");
  index(X - 60, Y + 132, "nom,a");
  index(X - 5, Y + 132, "nom,i");
  MaszketteWaagerecht(ti, X - 80, Y + 125, 30, "");
  MaszketteWaagerecht(ti, X - 50, Y + 125, 35, "i");
  MaszketteWaagerecht(ti, X - 15, Y + 125, 15, "");
}

void T2DGrafik::Aufdickung(SketchCanvas& ti, int32_t T) const {
  Rahmen(ti);
  const int32_t h = ti.Height();
  const int32_t Y1 = rnd((h - 100) / 2.0), Y2 = rnd((h + 100) / 2.0);

  // Front view: the panel with the thickening.
  ti.SetBrushColor(farbe::Hellgrau);
  ti.Rectangle(40, Y1, 161, Y2 + 1);
  ti.Rectangle(65, Y1 + 25, 121, Y2 - 29);
  ti.SetBrushColor(farbe::Weiss);
  MaszketteSenkrecht(ti, 20, Y2 - 75, 45, "h");
  MaszketteSenkrecht(ti, 20, Y2 - 30, 30, "y");
  MaszketteWaagerecht(ti, 40, Y2 + 20, 25, "x");
  MaszketteWaagerecht(ti, 65, Y2 + 20, 55, "b");

  // Section.
  ti.SetBrushColor(farbe::Hellgrau);
  ti.Rectangle(180, Y1 + 25, 216, Y2 - 29);
  ti.Rectangle(190, Y1, 206, Y2 + 1);

  // The support: slab of a restraint-anchor panel or wall behind hangers.
  ti.SetPenColor(farbe::Weiss);
  if (T == 1) {
    ti.Rectangle(230, Y2 - 51, 261, Y2 - 19);
  } else {
    ti.Rectangle(230, Y1 - 16, 241, Y2 + 16);
  }
  ti.SetPenColor(farbe::Schwarz);
  ti.SetBrushColor(farbe::Weiss);
  if (T == 1) {
    ti.Polyline({{260, Y2 - 50}, {230, Y2 - 50}, {230, Y2 - 20}, {260, Y2 - 20}});
    ti.Rectangle(195, Y2 - 56, 256, Y2 - 49);
    for (const int32_t x : {197, 202}) {
      ti.MoveTo(x, Y2 - 85);
      ti.LineTo(x, Y2 - 50);
    }
  } else {
    ti.MoveTo(230, Y1 - 15);
    ti.LineTo(230, Y2 + 15);
    for (const int32_t y : {Y1 + 15, Y2 - 15}) {
      ti.MoveTo(205, y);
      ti.LineTo(230, y);
    }
    ti.MoveTo(205, Y1 + 45);
    ti.LineTo(230, Y1 - 5);
  }

  MaszketteWaagerecht(ti, 180, Y2 + 20, 10, "+f");
  MaszketteWaagerecht(ti, 190, Y2 + 40, 15, "0");
  MaszketteWaagerecht(ti, 205, Y2 + 20, 10, "-f");
}

void T2DGrafik::VKA_Randabstand(SketchCanvas& ti, int32_t Index) const {
  Rahmen(ti);
  const int32_t Y = rnd(ti.Height() / 2.0) - 20;
  // Pen and font of dimension n: red while its input has the focus.
  const auto mass = [&](int32_t n) {
    const karvelo::Color c = Index == n ? farbe::Rot : farbe::Schwarz;
    ti.SetPenColor(c);
    ti.SetFontColor(c);
  };
  const auto index = [&](int32_t x, int32_t y, const char* text, int32_t groesse) {
    const int32_t vorher = ti.State().fontSize;
    ti.SetFontSize(groesse);
    ti.TextOut(x, y, text);
    ti.SetFontSize(vorher);
  };

  // Plan: the member with the end distances.
  ti.SetBrushColor(farbe::Silber);
  ti.Rectangle(10, Y - 40, 150, Y + 40);
  ti.SetBrushStyle(karvelo::BrushStyle::Clear);
  mass(3);
  MaszketteWaagerecht(ti, 10, Y + 60, 20, "e  ");
  index(20, Y + 50, "2,1", 6);
  mass(4);
  MaszketteWaagerecht(ti, 130, Y + 60, 20, "e  ");
  index(140, Y + 50, "2,2", 6);

  // The channel in plan with its slot and two screws.
  ti.SetPenColor(farbe::Schwarz);
  ti.SetFontColor(farbe::Schwarz);
  ti.SetBrushStyle(karvelo::BrushStyle::Solid);
  ti.SetBrushColor(farbe::Grau);
  ti.Rectangle(30, Y - 10, 130, Y + 10);
  for (const int32_t y : {Y - 5, Y + 5}) {
    ti.MoveTo(30, y);
    ti.LineTo(130, y);
  }
  for (const int32_t x : {50, 110}) ti.Ellipse(x - 4, Y - 4, x + 4, Y + 4);

  // Section: the member, the channel profile and a headed stud.
  ti.SetBrushColor(farbe::Silber);
  ti.Rectangle(180, Y - 40, 240, Y + 40);
  ti.SetBrushColor(farbe::Grau);
  ti.SetPenColor(farbe::Grau);
  ti.Rectangle(180, Y - 10, 192, Y - 8);
  ti.Rectangle(180, Y + 8, 192, Y + 10);
  ti.Rectangle(180, Y - 10, 182, Y - 5);
  ti.Rectangle(180, Y + 5, 182, Y + 10);
  ti.Rectangle(190, Y - 10, 192, Y + 10);
  ti.SetPenColor(farbe::Schwarz);
  ti.Polyline({{180, Y + 5},
               {180, Y + 10},
               {192, Y + 10},
               {192, Y - 10},
               {180, Y - 10},
               {180, Y - 5},
               {182, Y - 5},
               {182, Y - 8},
               {190, Y - 8},
               {190, Y + 8},
               {182, Y + 8},
               {182, Y + 5},
               {180, Y + 5},
               {180, Y - 5}});
  ti.Rectangle(192, Y - 4, 227, Y + 4);
  ti.Rectangle(226, Y - 7, 232, Y + 7);
  ti.SetBrushStyle(karvelo::BrushStyle::Clear);

  // Edge distances across the channel.
  mass(1);
  MaszketteSenkrecht(ti, 172, Y - 40, 40, "c   ");
  index(160, Y - 20, "1,2", 6);
  mass(2);
  MaszketteSenkrecht(ti, 172, Y, 40, "c   ");
  index(160, Y + 20, "1,1", 6);

  // Member thickness and anchorage depth.
  mass(5);
  MaszketteWaagerecht(ti, 180, Y + 60, 45, "h");
  index(206, Y + 50, "ef", 7);
  MaszketteWaagerecht(ti, 180, Y + 80, 60, "h");
  ti.SetPenColor(farbe::Schwarz);
  ti.SetFontColor(farbe::Schwarz);
}

void T2DGrafik::VKA_Schrauben(SketchCanvas& ti, int32_t Anzahl, int32_t Index) const {
  Rahmen(ti);
  const int32_t X = rnd(ti.Width() / 2.0), Y = rnd(ti.Height() / 2.0);
  const int32_t x0 = X - 85;  // start of the channel

  ti.SetBrushColor(farbe::Silber);
  ti.Rectangle(X - 105, Y - 20, X + 105, Y + 30);
  ti.SetBrushColor(farbe::Grau);
  ti.Rectangle(x0, Y - 20, X + 85, Y - 8);

  for (const int32_t p : {25, 145}) {  // the two studs
    ti.Rectangle(x0 + p - 3, Y - 9, x0 + p + 3, Y + 22);
    ti.Rectangle(x0 + p - 6, Y + 21, x0 + p + 6, Y + 26);
  }

  // The screws: the first 25 pixels from the start, the others spread
  // evenly over 120 pixels. A single screw has no spacing.
  const int32_t s = Anzahl >= 2 ? rnd(120.0 / (Anzahl - 1)) : 0;
  int32_t p = 0;
  for (int32_t i = 0; i < Anzahl; ++i) {
    p += i == 0 ? 25 : s;
    ti.SetBrushColor(i == Index ? farbe::Rot : farbe::Grau);
    ti.Rectangle(x0 + p - 4, Y - 29, x0 + p + 4, Y - 25);
    ti.Rectangle(x0 + p - 6, Y - 26, x0 + p + 6, Y - 21);
    ti.Rectangle(x0 + p - 9, Y - 22, x0 + p + 9, Y - 19);
  }

  ti.SetBrushColor(farbe::Fenster);
  if (Anzahl >= 1) MaszketteWaagerecht(ti, x0, Y - 34, 25, "x");
  if (Anzahl >= 2) MaszketteWaagerecht(ti, x0 + 25, Y - 34, s, "s");
  ti.SetBrushStyle(karvelo::BrushStyle::Clear);
}
