// The sketches of the panel-hanger report's installation plans: the cast-in
// parts as the precast plant places them in the formwork, each in a field of
// 100 x 100 units with a concrete outline of the panel around it and the
// part's name at the foot.

#include "Bild.h"

using bilder::P;

namespace {

constexpr bilder::Farbe kPlatte{0.90, 0.89, 0.85, 1};  // precast panel
constexpr bilder::Farbe kKante{0.25, 0.25, 0.25, 1};   // outlines
constexpr bilder::Farbe kSchraffur{0.62, 0.62, 0.58, 1};
constexpr bilder::Farbe kStahl{0.47, 0.62, 0.80, 1};  // stainless parts
constexpr bilder::Farbe kStahlKante{0.12, 0.25, 0.45, 1};
constexpr bilder::Farbe kBewehrung{0.55, 0.25, 0.20, 1};
constexpr bilder::Farbe kNagel{0.80, 0.45, 0.10, 1};  // plastic nail plate

void Feld(bilder::PictureCanvas& L) {
  L.Hintergrund(bilder::Weiss);
  L.Massstab(L.Breite() / 100.0);
}

// The panel in section: concrete from the top edge (y 6) down to y 84.
void Platte(bilder::PictureCanvas& L) {
  L.Rechteck(8, 6, 84, 78, kPlatte);
  L.Schraffur({{8, 6}, {92, 6}, {92, 84}, {8, 84}}, -45, 6, kSchraffur, 0.25);
  L.RechteckRand(8, 6, 84, 78, kKante, 0.6);
}

void Teil(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Rechteck(x, y, b, h, kStahl);
  L.RechteckRand(x, y, b, h, kStahlKante, 0.6);
}

void TeilPolygon(bilder::PictureCanvas& L, const std::vector<P>& p) {
  L.Polygon(p, kStahl);
  L.PolygonRand(p, kStahlKante, 0.6);
}

// Thread lines inside a vertical bore from y0 to y1 between x0 and x1.
void Innengewinde(bilder::PictureCanvas& L, double x0, double x1, double y0, double y1) {
  L.Rechteck(x0, y0, x1 - x0, y1 - y0, bilder::Weiss);
  for (double y = y0 + 1.5; y < y1 - 0.5; y += 2.2)
    L.Linie({x0, y}, {x1, y + 1}, kStahlKante, 0.35);
}

// A reinforcement bar through the points.
void Bewehrung(bilder::PictureCanvas& L, const std::vector<P>& p) { L.Strich(p, kBewehrung, 2.2); }

void Name(bilder::PictureCanvas& L, const char* text) {
  L.Rechteck(0, 86, 100, 14, bilder::Weiss);
  L.Text({50, 96}, text, kKante, 9, bilder::Ausrichtung::Mitte, true);
}

}  // namespace

// The hanger's cast-in insert: a steel box open at the top edge with a
// threaded plate for the hanger screw, two side plates, and the anchoring
// bars hooked into the side plates.
KARVELO_BILD(PKHE, 300, 300) {
  Feld(L);
  Platte(L);
  Teil(L, 38, 6, 24, 30);  // box
  L.Rechteck(42, 6, 16, 20, bilder::Weiss);
  L.RechteckRand(42, 6, 16, 20, kStahlKante, 0.4);
  Teil(L, 42, 24, 16, 4);  // threaded plate
  Innengewinde(L, 48, 52, 24, 28);
  Teil(L, 30, 14, 8, 30);  // side plates
  Teil(L, 62, 14, 8, 30);
  L.Kreis({34, 38}, 2.2, bilder::Weiss);
  L.Kreis({66, 38}, 2.2, bilder::Weiss);
  Bewehrung(L, {{34, 38}, {22, 50}, {22, 78}, {32, 78}, {32, 56}});
  Bewehrung(L, {{66, 38}, {78, 50}, {78, 78}, {68, 78}, {68, 56}});
  Name(L, "PK-HE");
}

// An anchor channel cast in flush with the panel face: the C profile with
// its slot at the face and two headed studs.
KARVELO_BILD(VKA, 300, 300) {
  Feld(L);
  Platte(L);
  TeilPolygon(L, {{30, 6},
                  {44, 6},
                  {44, 10},
                  {36, 10},
                  {36, 30},
                  {64, 30},
                  {64, 10},
                  {56, 10},
                  {56, 6},
                  {70, 6},
                  {70, 36},
                  {30, 36}});
  for (const double x : {40.0, 60.0}) {
    Teil(L, x - 2.5, 36, 5, 32);  // stud shaft
    Teil(L, x - 6, 68, 12, 4);    // head
  }
  Name(L, "VKA");
}

// The threaded sleeve of the compression screws: a sleeve with its bore and
// thread, a cross bar through its foot, screwed onto the nail plate at the
// panel face.
KARVELO_BILD(PKM, 300, 300) {
  Feld(L);
  Platte(L);
  L.Rechteck(36, 6, 28, 4, kNagel);  // nail plate
  L.RechteckRand(36, 6, 28, 4, kKante, 0.4);
  Teil(L, 42, 10, 16, 50);  // sleeve
  Innengewinde(L, 46, 54, 10, 44);
  Bewehrung(L, {{22, 54}, {78, 54}});  // cross bar
  L.Kreis({50, 54}, 2.6, kBewehrung);
  Name(L, "PK-M");
}

// A plain sleeve (round or oval) for a dowel: a corrugated tube open at the
// panel edge, closed at its foot.
KARVELO_BILD(Huelse, 300, 300) {
  Feld(L);
  Platte(L);
  Teil(L, 40, 6, 20, 58);
  L.Rechteck(44, 6, 12, 54, bilder::Weiss);
  for (double y = 12; y < 60; y += 6) {
    L.Linie({40, y}, {44, y + 2}, kStahlKante, 0.5);
    L.Linie({60, y}, {56, y + 2}, kStahlKante, 0.5);
  }
  Name(L, "Hülse");
}
