// The pictures of the details dialog and the print selection: the banner of
// the three fastening families above the detail names, and the two boxes
// (empty and ticked) that show in the print trees whether a panel or part
// is chosen.

#include "Bild.h"

using bilder::P;

namespace {

constexpr bilder::Farbe kWand{0.80, 0.80, 0.78, 1};
constexpr bilder::Farbe kPlatte{0.90, 0.89, 0.85, 1};
constexpr bilder::Farbe kKante{0.25, 0.25, 0.25, 1};
constexpr bilder::Farbe kSchraffur{0.58, 0.58, 0.55, 1};
constexpr bilder::Farbe kStahl{0.47, 0.62, 0.80, 1};
constexpr bilder::Farbe kStahlKante{0.12, 0.25, 0.45, 1};
constexpr bilder::Farbe kHimmel{0.93, 0.95, 0.98, 1};
constexpr bilder::Farbe kBoden{0.72, 0.70, 0.64, 1};

void Beton(bilder::PictureCanvas& L, double x, double y, double b, double h, const bilder::Farbe& f,
           double winkel) {
  L.Rechteck(x, y, b, h, f);
  L.Schraffur({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, winkel, 5, kSchraffur, 0.35);
  L.RechteckRand(x, y, b, h, kKante, 0.8);
}

void Teil(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Rechteck(x, y, b, h, kStahl);
  L.RechteckRand(x, y, b, h, kStahlKante, 0.7);
}

void TeilPolygon(bilder::PictureCanvas& L, const std::vector<P>& p) {
  L.Polygon(p, kStahl);
  L.PolygonRand(p, kStahlKante, 0.7);
}

void Duebel(bilder::PictureCanvas& L, double x, double cy, double laenge) {
  L.Rechteck(x, cy - 3, laenge, 6, {0.62, 0.62, 0.60, 1});
  Teil(L, x - 5, cy - 1.8, laenge + 3, 3.6);
}

// Field 1: a facade panel hanging from the wall on a hanger at its top.
void Haenger(bilder::PictureCanvas& L, double x0) {
  Beton(L, x0 + 120, 10, 60, 140, kWand, 45);    // wall
  Beton(L, x0 + 40, 40, 36, 110, kPlatte, -45);  // panel
  Teil(L, x0 + 54, 40, 8, 18);                   // sleeve in the panel
  TeilPolygon(
      L,
      {{x0 + 46, 26}, {x0 + 120, 26}, {x0 + 120, 34}, {x0 + 64, 34}, {x0 + 58, 40}, {x0 + 46, 40}});
  Teil(L, x0 + 112, 16, 8, 46);  // wall plate
  Teil(L, x0 + 56, 18, 4, 40);   // threaded rod
  Duebel(L, x0 + 120, 30, 22);
  Duebel(L, x0 + 120, 52, 22);
  // The compression screw at the panel's foot.
  Teil(L, x0 + 76, 128, 44, 5);
  Teil(L, x0 + 116, 124, 4, 13);
}

// Field 2: a parapet panel held at its foot by a restraint anchor that
// cantilevers out of the floor slab.
void Einspannung(bilder::PictureCanvas& L, double x0) {
  L.Rechteck(x0 + 10, 112, 180, 38, kBoden);
  Beton(L, x0 + 100, 104, 90, 46, kWand, 45);    // slab edge
  Beton(L, x0 + 34, 14, 30, 122, kPlatte, -45);  // parapet panel
  TeilPolygon(L,
              {{x0 + 40, 118}, {x0 + 150, 118}, {x0 + 150, 128}, {x0 + 46, 128}, {x0 + 40, 124}});
  Teil(L, x0 + 58, 106, 6, 12);   // pressure screw
  Teil(L, x0 + 130, 110, 6, 24);  // anchor loop in the slab
}

// Field 3: an anchor channel cast into a panel with a hammer-head screw
// fixing a bracket.
void Schiene(bilder::PictureCanvas& L, double x0) {
  Beton(L, x0 + 20, 60, 160, 90, kPlatte, -45);
  // The channel in section, open at the top, with its studs.
  TeilPolygon(L, {{x0 + 60, 60},
                  {x0 + 60, 84},
                  {x0 + 140, 84},
                  {x0 + 140, 60},
                  {x0 + 130, 60},
                  {x0 + 130, 76},
                  {x0 + 70, 76},
                  {x0 + 70, 60}});
  for (const double sx : {x0 + 78.0, x0 + 122.0}) {
    Teil(L, sx - 3, 84, 6, 34);
    Teil(L, sx - 8, 116, 16, 6);
  }
  // The hammer-head screw with its bracket.
  Teil(L, x0 + 84, 66, 32, 8);
  Teil(L, x0 + 96, 22, 8, 46);
  TeilPolygon(L, {{x0 + 66, 40}, {x0 + 134, 40}, {x0 + 134, 48}, {x0 + 66, 48}});
  Teil(L, x0 + 90, 30, 20, 10);
}

// A box of the print trees, ticked or not.
void Kaestchen(bilder::PictureCanvas& L, bool haken) {
  L.Rechteck(1.5, 1.5, 13, 13, bilder::Weiss);
  L.RechteckRand(1.5, 1.5, 13, 13, {0.35, 0.38, 0.42, 1}, 1);
  if (haken) L.Strich({{4.2, 8.2}, {6.9, 11.2}, {12, 4.6}}, {0.10, 0.42, 0.16, 1}, 2);
}

}  // namespace

// The three fastening families side by side: panel hanger, restraint anchor,
// anchor channel, each in a field of 200 x 160.
KARVELO_BILD(DlgDetailsFamilien, 600, 160) {
  L.Hintergrund(kHimmel);
  Haenger(L, 0);
  Einspannung(L, 200);
  Schiene(L, 400);
  for (const double x : {200.0, 400.0}) L.Linie({x, 8}, {x, 152}, {0.70, 0.72, 0.76, 1}, 1);
}

KARVELO_BILD(DlgDruckLeer, 16, 16) { Kaestchen(L, false); }

KARVELO_BILD(DlgDruckHaken, 16, 16) { Kaestchen(L, true); }
