// The pictures the report frames load for every report: the proof marks,
// the two warnings, the stop hand and the maker's logo.

#include <cmath>
#include <numbers>

#include "Bild.h"

using bilder::P;

namespace {

// The marks are drawn on a unit square, scaled to the picture.
void Einheit(bilder::PictureCanvas& L) { L.Massstab(L.Breite()); }

void Warnung(bilder::PictureCanvas& L, const bilder::Farbe& grund, const bilder::Farbe& zeichen) {
  Einheit(L);
  L.Strich({{0.5, 0.08}, {0.95, 0.9}, {0.05, 0.9}, {0.5, 0.08}}, bilder::Schwarz, 0.08);
  L.Polygon({{0.5, 0.1}, {0.94, 0.89}, {0.06, 0.89}}, grund);
  L.Strich({{0.5, 0.38}, {0.5, 0.63}}, zeichen, 0.09);
  L.Kreis({0.5, 0.76}, 0.055, zeichen);
}

}  // namespace

// A check that holds: white tick on a green disc.
KARVELO_BILD(HakenPositiv, 64, 64) {
  Einheit(L);
  L.Kreis({0.5, 0.5}, 0.48, bilder::Gruen);
  L.Strich({{0.26, 0.52}, {0.43, 0.70}, {0.75, 0.32}}, bilder::Weiss, 0.12);
}

// A check that fails: white cross on a red disc.
KARVELO_BILD(HakenNegativ, 64, 64) {
  Einheit(L);
  L.Kreis({0.5, 0.5}, 0.48, bilder::Rot);
  L.Strich({{0.3, 0.3}, {0.7, 0.7}}, bilder::Weiss, 0.12);
  L.Strich({{0.7, 0.3}, {0.3, 0.7}}, bilder::Weiss, 0.12);
}

KARVELO_BILD(WarnungGelb, 64, 64) { Warnung(L, bilder::Gelb, bilder::Schwarz); }

KARVELO_BILD(WarnungRot, 64, 64) { Warnung(L, {0.86, 0.08, 0.08, 1}, bilder::Weiss); }

KARVELO_BILD(StopHand, 64, 64) {
  Einheit(L);
  std::vector<P> achteck;
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + 45.0 * i) * std::numbers::pi / 180.0;
    achteck.push_back({0.5 + 0.48 * std::cos(a), 0.5 + 0.48 * std::sin(a)});
  }
  L.Polygon(achteck, {0.8, 0.07, 0.07, 1});
  L.RundRechteck(0.31, 0.45, 0.38, 0.35, 0.09, bilder::Weiss);  // palm
  for (int f = 0; f < 4; ++f) {                                 // fingers
    const double x = 0.315 + 0.095 * f;
    const double oben = f == 0 || f == 3 ? 0.27 : 0.20;
    L.RundRechteck(x, oben, 0.08, 0.55 - oben, 0.04, bilder::Weiss);
  }
  L.Strich({{0.33, 0.68}, {0.22, 0.52}}, bilder::Weiss, 0.08);  // thumb
}

// The logo as the page frames draw it, 15 x 18.5 mm at 10 pixels per mm.
KARVELO_BILD(ZUVOLogo, 150, 185) {
  const double W = 15, H = 18.5, D = 0.8;
  L.Massstab(10);
  L.Rechteck(0, 0, W, H, {179 / 255.0, 188 / 255.0, 194 / 255.0, 1});
  L.Rechteck(D, D, W - 2 * D, H - 2 * D, bilder::Weiss);
  L.Rechteck(2 * D, 2 * D, W - 4 * D, H - 4 * D, {47 / 255.0, 82 / 255.0, 160 / 255.0, 1});
  const double cx = W / 2;
  for (int seite = 0; seite < 2; ++seite) {
    const double y0 = seite == 0 ? 3 * D : H - 3 * D, s = seite == 0 ? 1 : -1;
    L.Polygon({{cx - 4.75, y0},
               {cx + 4.75, y0},
               {cx + 3.45, y0 + s * 6.35},
               {cx + 0.75, y0 + s * 6.35},
               {cx, y0 + s * 3},
               {cx - 0.75, y0 + s * 6.35},
               {cx - 3.45, y0 + s * 6.35}},
              bilder::Weiss);
  }
}
