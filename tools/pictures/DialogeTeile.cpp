// The pictures of the part choosers: the three compression-screw series,
// the hanger's standard insert and an anchor channel (installation part),
// and the three tooth-anchor families. Sections through the panel (left)
// and the supporting wall (right, hatched) across the air gap, drawn in a
// field of 100 x 100 units.

#include <algorithm>

#include "Bild.h"

using bilder::P;

namespace {

constexpr bilder::Farbe kWand{0.80, 0.80, 0.78, 1};
constexpr bilder::Farbe kPlatte{0.90, 0.89, 0.85, 1};
constexpr bilder::Farbe kKante{0.25, 0.25, 0.25, 1};
constexpr bilder::Farbe kSchraffur{0.55, 0.55, 0.52, 1};
constexpr bilder::Farbe kStahl{0.47, 0.62, 0.80, 1};
constexpr bilder::Farbe kStahlKante{0.12, 0.25, 0.45, 1};
constexpr bilder::Farbe kBewehrung{0.55, 0.25, 0.20, 1};
constexpr bilder::Farbe kMoertel{0.62, 0.62, 0.60, 1};

void Feld(bilder::PictureCanvas& L) {
  const double m = std::min(L.Breite(), L.Hoehe());
  L.Hintergrund(bilder::Weiss);
  L.Massstab(m / 100.0, (L.Breite() - m) / 2.0, (L.Hoehe() - m) / 2.0);
}

void Beton(bilder::PictureCanvas& L, double x, double y, double b, double h, const bilder::Farbe& f,
           double winkel) {
  L.Rechteck(x, y, b, h, f);
  L.Schraffur({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, winkel, 4, kSchraffur, 0.25);
  L.RechteckRand(x, y, b, h, kKante, 0.5);
}

void Teil(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Rechteck(x, y, b, h, kStahl);
  L.RechteckRand(x, y, b, h, kStahlKante, 0.5);
}

void TeilPolygon(bilder::PictureCanvas& L, const std::vector<P>& p) {
  L.Polygon(p, kStahl);
  L.PolygonRand(p, kStahlKante, 0.5);
}

void Gewinde(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  Teil(L, x, y, b, h);
  for (double t = x + 1.2; t < x + b - 0.6; t += 1.6)
    L.Linie({t, y}, {t + 0.8, y + h}, kStahlKante, 0.25);
}

void Mutter(bilder::PictureCanvas& L, double cx, double cy, double b, double h) {
  Teil(L, cx - b / 2, cy - h / 2, b, h);
  L.Linie({cx - b / 6, cy - h / 2}, {cx - b / 6, cy + h / 2}, kStahlKante, 0.3);
  L.Linie({cx + b / 6, cy - h / 2}, {cx + b / 6, cy + h / 2}, kStahlKante, 0.3);
}

void Buegel(bilder::PictureCanvas& L, std::vector<P> p) { L.Strich(p, kBewehrung, 1.2); }

// Panel (left, outer face at x 8) and wall (right) of a section.
void Schnitt(bilder::PictureCanvas& L, double wand = 74) {
  Beton(L, 8, 4, 30, 92, kPlatte, -45);
  Beton(L, wand, 4, 98 - wand, 92, kWand, 45);
}

// A compression screw at height y from the panel face to its pressure
// plate on the wall.
void Schraube(bilder::PictureCanvas& L, double y, double von) {
  Gewinde(L, von, y - 1.8, 72 - von, 3.6);
  Mutter(L, 46, y, 3, 9);
  Teil(L, 70, y - 7, 4, 14);  // pressure plate
}

// A hammer-head screw through a channel whose slot faces the air gap.
void Schiene(bilder::PictureCanvas& L, double x, double y, double tiefe, double hoehe,
             double anker) {
  TeilPolygon(L, {{x, y - hoehe / 2},
                  {x + tiefe, y - hoehe / 2},
                  {x + tiefe, y - hoehe / 2 + 2},
                  {x + 1.6, y - hoehe / 2 + 2},
                  {x + 1.6, y + hoehe / 2 - 2},
                  {x + tiefe, y + hoehe / 2 - 2},
                  {x + tiefe, y + hoehe / 2},
                  {x, y + hoehe / 2}});
  // Headed studs into the panel.
  for (double dy : {-hoehe / 4, hoehe / 4}) {
    Teil(L, x - anker, y + dy - 1, anker, 2);
    Teil(L, x - anker - 1.5, y + dy - 2.5, 1.5, 5);
  }
}

}  // namespace

// --- Compression screws ----------------------------------------------------------

// Series 1: a short sleeve with one loop in the panel.
KARVELO_BILD(DlgDS1, 220, 220) {
  Feld(L);
  Schnitt(L);
  Teil(L, 22, 45, 16, 10);
  L.Rechteck(24, 48.2, 14, 3.6, bilder::Weiss);
  Buegel(L, {{24, 46}, {14, 38}, {14, 62}, {24, 54}});
  Schraube(L, 50, 30);
}

// Series 2: the sleeve anchored with long bars for the larger loads.
KARVELO_BILD(DlgDS2, 220, 220) {
  Feld(L);
  Schnitt(L);
  Teil(L, 22, 45, 16, 10);
  L.Rechteck(24, 48.2, 14, 3.6, bilder::Weiss);
  Buegel(L, {{24, 46}, {16, 30}, {16, 10}});
  Buegel(L, {{24, 54}, {16, 70}, {16, 90}});
  Schraube(L, 50, 30);
}

// Series 3: a threaded rod set into a coupling sleeve near the face.
KARVELO_BILD(DlgDS3, 220, 220) {
  Feld(L);
  Schnitt(L);
  L.Rechteck(26, 46, 12, 8, kMoertel);
  Teil(L, 30, 46.5, 8, 7);
  Gewinde(L, 20, 48.2, 12, 3.6);
  Schraube(L, 50, 34);
}

// --- Installation part -------------------------------------------------------------

// The hanger's standard insert at the panel's upper edge with its loops.
KARVELO_BILD(DlgPKHE, 220, 220) {
  Feld(L);
  Beton(L, 28, 20, 44, 78, kPlatte, -45);
  Teil(L, 45, 20, 10, 30);
  L.Rechteck(48, 20, 4, 24, bilder::Weiss);
  Buegel(L, {{44, 40}, {34, 56}, {34, 90}, {66, 90}, {66, 56}, {56, 40}});
  Buegel(L, {{46, 46}, {40, 70}, {60, 70}, {54, 46}});
  L.Text({50, 12}, "PK-HE", kKante, 8, bilder::Ausrichtung::Mitte, true);
}

// An anchor channel at the panel's upper edge, slot upwards, with a
// hammer-head screw.
KARVELO_BILD(DlgVKA, 220, 220) {
  Feld(L);
  Beton(L, 28, 20, 44, 78, kPlatte, -45);
  TeilPolygon(L, {{38, 20},
                  {62, 20},
                  {62, 34},
                  {56, 34},
                  {56, 31},
                  {59, 31},
                  {59, 23},
                  {41, 23},
                  {41, 31},
                  {44, 31},
                  {44, 34},
                  {38, 34}});
  for (double x : {44.0, 56.0}) {
    Teil(L, x - 1.2, 34, 2.4, 26);
    Teil(L, x - 3, 60, 6, 2.5);
  }
  Teil(L, 44, 24, 12, 4);  // hammer head
  Gewinde(L, 48.2, 8, 3.6, 16);
  Mutter(L, 50, 14, 9, 3);
  L.Text({50, 6}, "VKA-CE", kKante, 7, bilder::Ausrichtung::Mitte, true);
}

// --- Tooth anchors ---------------------------------------------------------------------

// PK-ZH: a toothed plate held in the channel by a hammer-head screw.
KARVELO_BILD(DlgZH, 220, 160) {
  Feld(L);
  Schnitt(L);
  Schiene(L, 34, 50, 4, 16, 14);
  TeilPolygon(L, {{38, 47}, {70, 47}, {70, 30}, {74, 30}, {74, 53}, {38, 53}});
  for (double x = 42; x < 68; x += 3)
    L.Polygon({{x, 47}, {x + 1.5, 45.5}, {x + 3, 47}}, kStahlKante);
  Gewinde(L, 32, 48.2, 12, 3.6);
  Mutter(L, 44, 50, 3, 8);
  Gewinde(L, 72, 36.2, 14, 3.6);
}

// PK-ZW: the plate with a gusset, the channel in the panel's end face.
KARVELO_BILD(DlgZW, 220, 160) {
  Feld(L);
  Beton(L, 8, 50, 30, 46, kPlatte, -45);
  Beton(L, 74, 4, 24, 92, kWand, 45);
  TeilPolygon(L, {{20, 50}, {30, 50}, {30, 46}, {20, 46}});  // channel at the end face
  TeilPolygon(L, {{18, 42}, {74, 42}, {74, 46}, {18, 46}});
  TeilPolygon(L, {{70, 42}, {70, 20}, {74, 20}, {74, 42}});
  TeilPolygon(L, {{52, 42}, {70, 24}, {70, 42}});  // gusset plate
  Gewinde(L, 72, 28.2, 14, 3.6);
  Gewinde(L, 23.2, 36, 3.6, 14);
}

// PK-ZWO: the small angle for 1 kN without gusset.
KARVELO_BILD(DlgZWO, 220, 160) {
  Feld(L);
  Beton(L, 8, 50, 30, 46, kPlatte, -45);
  Beton(L, 74, 4, 24, 92, kWand, 45);
  TeilPolygon(L, {{20, 50}, {30, 50}, {30, 46}, {20, 46}});
  TeilPolygon(L, {{18, 43}, {74, 43}, {74, 46}, {18, 46}});
  TeilPolygon(L, {{71, 43}, {71, 28}, {74, 28}, {74, 43}});
  Gewinde(L, 72, 33.2, 12, 3.6);
  Gewinde(L, 23.2, 37, 3.6, 12);
}
