// The symbols of the main window: the tool buttons of the toolbar and the
// panel symbol of the panel-hanger tree. Each is drawn on a field of 32 x 32
// units, transparent around the symbol, in the plain flat style of a
// desktop toolbar.

#include "Bild.h"

using bilder::P;

namespace {

constexpr bilder::Farbe kKante{0.22, 0.24, 0.27, 1};
constexpr bilder::Farbe kBeton{0.80, 0.80, 0.77, 1};
constexpr bilder::Farbe kBetonHell{0.90, 0.90, 0.87, 1};
constexpr bilder::Farbe kStahl{0.47, 0.62, 0.80, 1};
constexpr bilder::Farbe kStahlDunkel{0.18, 0.33, 0.55, 1};
constexpr bilder::Farbe kOrdner{0.93, 0.74, 0.30, 1};
constexpr bilder::Farbe kOrdnerDunkel{0.78, 0.56, 0.16, 1};
constexpr bilder::Farbe kPapier{0.99, 0.99, 0.97, 1};
constexpr bilder::Farbe kZeile{0.55, 0.58, 0.62, 1};
constexpr bilder::Farbe kGruen{0.16, 0.60, 0.26, 1};
constexpr bilder::Farbe kRot{0.82, 0.14, 0.12, 1};
constexpr bilder::Farbe kBlau{0.16, 0.36, 0.70, 1};

void Feld(bilder::PictureCanvas& L) { L.Massstab(L.Breite() / 32.0); }

// A precast panel face with its two hangers on the top edge.
void Platte(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Rechteck(x, y, b, h, kBeton);
  L.Rechteck(x + 1, y + 1, b - 2, 2, kBetonHell);
  L.RechteckRand(x, y, b, h, kKante, 1);
  for (const double hx : {x + b * 0.25, x + b * 0.75}) {
    L.Rechteck(hx - 1.2, y - 3, 2.4, 5, kStahl);
    L.RechteckRand(hx - 1.2, y - 3, 2.4, 5, kStahlDunkel, 0.8);
  }
}

// A sheet of paper with a folded corner and `zeilen` lines of text.
void Blatt(bilder::PictureCanvas& L, double x, double y, double b, double h, int zeilen) {
  const double k = 5;
  L.Polygon({{x, y}, {x + b - k, y}, {x + b, y + k}, {x + b, y + h}, {x, y + h}}, kPapier);
  L.PolygonRand({{x, y}, {x + b - k, y}, {x + b, y + k}, {x + b, y + h}, {x, y + h}}, kKante, 1);
  L.Polylinie({{x + b - k, y}, {x + b - k, y + k}, {x + b, y + k}}, kKante, 1);
  for (int i = 0; i < zeilen; ++i) {
    const double zy = y + 8 + 3.5 * i;
    L.Linie({x + 3, zy}, {x + b - (i % 2 == 0 ? 3 : 7), zy}, kZeile, 1.4);
  }
}

}  // namespace

// New panel: a panel with a green plus.
KARVELO_BILD(Symbol_Neu, 32, 32) {
  Feld(L);
  Platte(L, 2, 9, 21, 19);
  L.Kreis({24, 9}, 7, kGruen);
  L.Strich({{24, 5}, {24, 13}}, bilder::Weiss, 2.4);
  L.Strich({{20, 9}, {28, 9}}, bilder::Weiss, 2.4);
}

// Open file: an opened folder with a sheet in it.
KARVELO_BILD(Symbol_Oeffnen, 32, 32) {
  Feld(L);
  L.Polygon({{2, 7}, {11, 7}, {13, 10}, {27, 10}, {27, 27}, {2, 27}}, kOrdnerDunkel);
  L.PolygonRand({{2, 7}, {11, 7}, {13, 10}, {27, 10}, {27, 27}, {2, 27}}, kKante, 1);
  L.Rechteck(7, 5, 16, 12, kPapier);
  L.RechteckRand(7, 5, 16, 12, kKante, 0.8);
  L.Linie({10, 9}, {20, 9}, kZeile, 1.2);
  L.Linie({10, 12}, {18, 12}, kZeile, 1.2);
  L.Polygon({{6, 14}, {31, 14}, {27, 27}, {2, 27}}, kOrdner);
  L.PolygonRand({{6, 14}, {31, 14}, {27, 27}, {2, 27}}, kKante, 1);
}

// Save file: a diskette.
KARVELO_BILD(Symbol_Speichern, 32, 32) {
  Feld(L);
  const std::vector<P> rand = {{3, 3}, {25, 3}, {29, 7}, {29, 29}, {3, 29}};
  L.Polygon(rand, kBlau);
  L.PolygonRand(rand, kKante, 1);
  L.Rechteck(8, 3.5, 15, 9, kBetonHell);  // shutter
  L.Rechteck(18, 5, 3, 6, kBlau);
  L.Rechteck(7, 17, 18, 11.5, kPapier);  // label
  L.Linie({10, 21}, {22, 21}, kZeile, 1.2);
  L.Linie({10, 25}, {19, 25}, kZeile, 1.2);
}

// Delete panel: a panel with a red cross.
KARVELO_BILD(Symbol_Loeschen, 32, 32) {
  Feld(L);
  Platte(L, 2, 9, 21, 19);
  L.Kreis({24, 9}, 7, kRot);
  L.Strich({{21, 6}, {27, 12}}, bilder::Weiss, 2.4);
  L.Strich({{27, 6}, {21, 12}}, bilder::Weiss, 2.4);
}

// Print: a printer with a sheet coming out.
KARVELO_BILD(Symbol_Drucken, 32, 32) {
  Feld(L);
  L.Rechteck(9, 3, 14, 10, kPapier);
  L.RechteckRand(9, 3, 14, 10, kKante, 1);
  L.RundRechteck(2, 11, 28, 12, 2, kZeile);
  L.RechteckRand(2, 11, 28, 12, kKante, 1);
  L.Kreis({25, 15}, 1.2, kGruen);
  Blatt(L, 8, 18, 16, 12, 1);
}

// Sort panels by name: A above Z with an arrow downwards.
KARVELO_BILD(Symbol_Sortieren, 32, 32) {
  Feld(L);
  L.Text({3, 13}, "A", kKante, 12, bilder::Ausrichtung::Links, true);
  L.Text({3, 29}, "Z", kKante, 12, bilder::Ausrichtung::Links, true);
  L.Pfeil({22, 3}, {22, 29}, kBlau, 3, 9);
}

// Project data: a clipboard with a filled sheet.
KARVELO_BILD(Symbol_Projektdaten, 32, 32) {
  Feld(L);
  L.RundRechteck(4, 4, 24, 27, 2, kOrdnerDunkel);
  L.RechteckRand(4, 4, 24, 27, kKante, 1);
  L.Rechteck(7, 7, 18, 22, kPapier);
  L.RundRechteck(11, 2, 10, 5, 1.5, kZeile);
  for (int i = 0; i < 5; ++i)
    L.Linie({9.5, 11.5 + 3.5 * i}, {i % 2 == 0 ? 22.5 : 19.5, 11.5 + 3.5 * i}, kZeile, 1.4);
}

// Details: a magnifier over a bolt.
KARVELO_BILD(Symbol_Details, 32, 32) {
  Feld(L);
  L.Rechteck(4, 6, 12, 4, kStahl);  // bolt head
  L.RechteckRand(4, 6, 12, 4, kStahlDunkel, 0.8);
  L.Rechteck(8, 10, 4, 16, kStahl);  // shank
  L.RechteckRand(8, 10, 4, 16, kStahlDunkel, 0.8);
  for (double y = 14; y < 26; y += 2) L.Linie({8, y}, {12, y + 1}, kStahlDunkel, 0.6);
  L.Strich({{21, 21}, {29, 29}}, kKante, 4);
  L.Kreis({17, 16}, 8, {0.85, 0.93, 1.0, 0.55});
  L.KreisRand({17, 16}, 8, kKante, 2.2);
}

// Centre the view: a cross-hair.
KARVELO_BILD(Symbol_Zentrieren, 32, 32) {
  Feld(L);
  L.KreisRand({16, 16}, 10, kBlau, 2.2);
  L.KreisRand({16, 16}, 4, kBlau, 1.6);
  L.Linie({16, 1}, {16, 10}, kKante, 1.8);
  L.Linie({16, 22}, {16, 31}, kKante, 1.8);
  L.Linie({1, 16}, {10, 16}, kKante, 1.8);
  L.Linie({22, 16}, {31, 16}, kKante, 1.8);
  L.Kreis({16, 16}, 1.6, kRot);
}

// Save the load matrix: a table with an arrow into it.
KARVELO_BILD(Symbol_Lastmatrix, 32, 32) {
  Feld(L);
  L.Rechteck(3, 5, 22, 22, kPapier);
  L.Rechteck(3, 5, 22, 5, kBetonHell);
  for (double x : {3.0, 10.5, 18.0, 25.0}) L.Linie({x, 5}, {x, 27}, kKante, 1);
  for (double y : {5.0, 10.0, 15.7, 21.3, 27.0}) L.Linie({3, y}, {25, y}, kKante, 1);
  L.Pfeil({30, 2}, {20, 13}, kGruen, 2.6, 8);
}

// The node of a panel in the panel-hanger tree.
KARVELO_BILD(Symbol_Platte, 32, 32) {
  Feld(L);
  Platte(L, 3, 8, 26, 20);
}
