// The pictures of the general documentation: the panel hanger on the cover
// and the six fastening details of the detail catalogue. Each shows a
// section through the supporting wall (right, hatched), the air gap and the
// precast panel (left), with the fastening in stainless steel, drawn in
// millimetres of a 100 x 100 field.

#include "Bild.h"

using bilder::P;

namespace {

constexpr bilder::Farbe kWand{0.80, 0.80, 0.78, 1};    // in-situ concrete
constexpr bilder::Farbe kPlatte{0.90, 0.89, 0.85, 1};  // precast panel
constexpr bilder::Farbe kKante{0.25, 0.25, 0.25, 1};   // outlines
constexpr bilder::Farbe kSchraffur{0.55, 0.55, 0.52, 1};
constexpr bilder::Farbe kStahl{0.47, 0.62, 0.80, 1};  // stainless parts
constexpr bilder::Farbe kStahlKante{0.12, 0.25, 0.45, 1};
constexpr bilder::Farbe kBewehrung{0.55, 0.25, 0.20, 1};

// The field of 100 x 100 units onto the picture.
void Feld(bilder::PictureCanvas& L) {
  L.Hintergrund(bilder::Weiss);
  L.Massstab(L.Breite() / 100.0);
}

void Beton(bilder::PictureCanvas& L, double x, double y, double b, double h, const bilder::Farbe& f,
           double winkel) {
  L.Rechteck(x, y, b, h, f);
  L.Schraffur({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, winkel, 4, kSchraffur, 0.25);
  L.RechteckRand(x, y, b, h, kKante, 0.5);
}

// Supporting wall on the right from x `links` on, full height.
void Wand(bilder::PictureCanvas& L, double links = 72) {
  Beton(L, links, 4, 96 - links, 92, kWand, 45);
}

void Teil(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Rechteck(x, y, b, h, kStahl);
  L.RechteckRand(x, y, b, h, kStahlKante, 0.5);
}

void TeilPolygon(bilder::PictureCanvas& L, const std::vector<P>& p) {
  L.Polygon(p, kStahl);
  L.PolygonRand(p, kStahlKante, 0.5);
}

// A threaded rod: the rod with thread ticks.
void Gewinde(bilder::PictureCanvas& L, double x, double y, double b, double h, bool senkrecht) {
  Teil(L, x, y, b, h);
  if (senkrecht) {
    for (double t = y + 1.2; t < y + h - 0.6; t += 1.6)
      L.Linie({x, t}, {x + b, t + 0.8}, kStahlKante, 0.25);
  } else {
    for (double t = x + 1.2; t < x + b - 0.6; t += 1.6)
      L.Linie({t, y}, {t + 0.8, y + h}, kStahlKante, 0.25);
  }
}

// A hexagon nut seen from the side.
void Mutter(bilder::PictureCanvas& L, double cx, double cy, double b, double h) {
  Teil(L, cx - b / 2, cy - h / 2, b, h);
  L.Linie({cx - b / 6, cy - h / 2}, {cx - b / 6, cy + h / 2}, kStahlKante, 0.3);
  L.Linie({cx + b / 6, cy - h / 2}, {cx + b / 6, cy + h / 2}, kStahlKante, 0.3);
}

// A bonded anchor in the wall: the anchor rod with its mortar.
void Duebel(bilder::PictureCanvas& L, double x, double cy, double laenge) {
  L.Rechteck(x, cy - 2.6, laenge, 5.2, {0.62, 0.62, 0.60, 1});
  Gewinde(L, x - 4, cy - 1.6, laenge + 2, 3.2, false);
}

// A reinforcement loop in the panel, hanging from (x, y).
void Schlaufe(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Strich({{x - b / 2, y}, {x - b / 2, y + h}, {x + b / 2, y + h}, {x + b / 2, y}}, kBewehrung,
           1.2);
}

void Titel(bilder::PictureCanvas& L, const char* text) {
  L.Text({3, 97}, text, kKante, 6.5, bilder::Ausrichtung::Links, true);
}

// The panel hanger: a bracket bolted to the wall face carries the panel on a
// vertical threaded rod screwed into the built-in sleeve at the panel's top.
void Haenger(bilder::PictureCanvas& L, bool abgewinkelt) {
  Wand(L);
  Beton(L, 14, 34, 26, 58, kPlatte, -45);
  Schlaufe(L, 27, 44, 8, 28);
  Teil(L, 24.5, 34, 5, 14);  // built-in sleeve
  // Wall plate and arm.
  Teil(L, 67, 16, 5, 34);
  if (abgewinkelt) {
    TeilPolygon(L, {{20, 16}, {67, 16}, {67, 22}, {34, 22}, {30, 26}, {20, 26}});
  } else {
    Teil(L, 20, 16, 47, 6);
  }
  Gewinde(L, 25.4, 10, 3.2, 36, true);
  Mutter(L, 27, 13.5, 8, 4);
  Duebel(L, 72, 24, 16);
  Duebel(L, 72, 42, 16);
  Mutter(L, 64.5, 24, 3, 7);
  Mutter(L, 64.5, 42, 3, 7);
}

}  // namespace

// The cover: the panel hanger with the angled arm. The cover frames it in a
// box that starts 5 mm right of the picture, so the drawing keeps to the
// right-hand part of the field.
KARVELO_BILD(PKH1A, 600, 600) {
  Feld(L);
  L.Massstab(L.Breite() / 100.0 * 0.88, L.Breite() * 0.1, L.Hoehe() * 0.06);
  Haenger(L, true);
}

KARVELO_BILD(DruckPKH1, 330, 330) {
  Feld(L);
  Haenger(L, false);
  Titel(L, "PK-H");
}

// Restraint anchor: a profile cast into the wall cantilevers out under the
// panel, which sits on its pressure screw.
KARVELO_BILD(DruckPKE, 330, 330) {
  Feld(L);
  Wand(L);
  Beton(L, 14, 8, 26, 46, kPlatte, -45);
  TeilPolygon(L, {{30, 60}, {90, 60}, {90, 70}, {36, 70}, {30, 66}});  // profile
  Schlaufe(L, 82, 56, 10, 18);
  Gewinde(L, 32, 52, 4, 10, true);  // adjusting screw under the panel
  Teil(L, 28, 54, 12, 2);           // pressure plate
  Mutter(L, 34, 64, 8, 3);
  Titel(L, "PK-E");
}

// Compression-tension anchor: a threaded rod from the panel's sleeve to the
// wall, with the anchor plate and its slotted hole dowelled to the wall.
KARVELO_BILD(DruckPKDZA, 330, 330) {
  Feld(L);
  Wand(L);
  Beton(L, 14, 6, 26, 80, kPlatte, -45);
  Teil(L, 26, 44, 14, 6);  // sleeve in the panel
  Gewinde(L, 30, 45.4, 38, 3.2, false);
  Mutter(L, 44, 47, 3, 8);
  Teil(L, 68, 22, 4, 50);                    // anchor plate on the wall face
  L.Rechteck(69, 28, 2, 10, bilder::Weiss);  // slotted hole
  Duebel(L, 72, 33, 16);
  Mutter(L, 65.5, 33, 3, 7);
  Teil(L, 62, 45, 6, 4);  // pin between plate and rod
  Titel(L, "PK-DZA");
}

// Tooth anchor: a toothed angle bolted with a hammer-head screw into an
// anchor channel of the panel, dowelled to the wall.
KARVELO_BILD(DruckPKG, 330, 330) {
  Feld(L);
  Wand(L);
  Beton(L, 14, 6, 26, 80, kPlatte, -45);
  Teil(L, 34, 38, 6, 16);  // channel in the panel
  L.Rechteck(36, 41, 4, 10, bilder::Weiss);
  TeilPolygon(L, {{40, 42}, {68, 42}, {68, 26}, {72, 26}, {72, 46}, {40, 46}});
  for (double x = 44; x < 66; x += 3)
    L.Polygon({{x, 42}, {x + 1.5, 40.5}, {x + 3, 42}}, kStahlKante);
  Gewinde(L, 33, 44.4, 12, 3.2, false);  // hammer-head screw
  Mutter(L, 46, 44, 3, 7);
  Duebel(L, 72, 32, 16);
  Mutter(L, 65.5, 32, 3, 7);
  Titel(L, "PK-Z");
}

// Dowel connection: two panels one above the other, joined by a dowel in
// sleeves across the horizontal joint.
KARVELO_BILD(DruckPKD, 330, 330) {
  Feld(L);
  Wand(L, 80);
  Beton(L, 24, 4, 30, 44, kPlatte, -45);
  Beton(L, 24, 52, 30, 40, kPlatte, 45);
  Teil(L, 36, 30, 6, 18);  // upper sleeve
  Teil(L, 35, 52, 8, 22);  // lower sleeve
  Gewinde(L, 37.4, 28, 3.2, 44, true);
  Schlaufe(L, 39, 58, 14, 24);
  Titel(L, "PK-VD");
}

// Wind anchor: a tube through the panel takes a rod that is bolted to a
// round mounting plate dowelled to the wall.
KARVELO_BILD(DruckWKD, 330, 330) {
  Feld(L);
  Wand(L);
  Beton(L, 14, 6, 26, 80, kPlatte, -45);
  Teil(L, 14, 44, 26, 10);  // tube through the panel
  L.Rechteck(15, 45.5, 24, 7, bilder::Weiss);
  Gewinde(L, 18, 47.4, 50, 3.2, false);
  Teil(L, 66, 34, 6, 30);  // mounting plate
  Mutter(L, 63, 49, 3, 8);
  Mutter(L, 20, 49, 3, 8);
  Duebel(L, 72, 40, 16);
  Duebel(L, 72, 58, 16);
  Titel(L, "PK-WA");
}
