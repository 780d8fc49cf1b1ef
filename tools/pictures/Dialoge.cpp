// The pictures of the dialogs: the fastening-type choices, the four hanger
// models, the example of the dowel sleeves, the standard insert of the
// hanger notice, the project dialog's illustration and the hint of the
// panel data dialog. The part pictures show a section through the
// supporting wall (right, hatched), the air gap and the precast panel
// (left), with the fastening in stainless steel, drawn in a field of
// 100 x 100 units.

#include <cmath>
#include <numbers>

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
constexpr bilder::Farbe kPfeil{0.80, 0.10, 0.10, 1};

void Feld(bilder::PictureCanvas& L) {
  L.Hintergrund(bilder::Weiss);
  L.Massstab(std::min(L.Breite(), L.Hoehe()) / 100.0,
             (L.Breite() - std::min(L.Breite(), L.Hoehe())) / 2.0,
             (L.Hoehe() - std::min(L.Breite(), L.Hoehe())) / 2.0);
}

void Beton(bilder::PictureCanvas& L, double x, double y, double b, double h, const bilder::Farbe& f,
           double winkel) {
  L.Rechteck(x, y, b, h, f);
  L.Schraffur({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, winkel, 4, kSchraffur, 0.25);
  L.RechteckRand(x, y, b, h, kKante, 0.5);
}

// The supporting wall from x `links` to the right edge.
void Wand(bilder::PictureCanvas& L, double links = 72) {
  Beton(L, links, 2, 98 - links, 96, kWand, 45);
}

void Teil(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Rechteck(x, y, b, h, kStahl);
  L.RechteckRand(x, y, b, h, kStahlKante, 0.5);
}

void TeilPolygon(bilder::PictureCanvas& L, const std::vector<P>& p) {
  L.Polygon(p, kStahl);
  L.PolygonRand(p, kStahlKante, 0.5);
}

void GewindeWaagrecht(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  Teil(L, x, y, b, h);
  for (double t = x + 1.2; t < x + b - 0.6; t += 1.6)
    L.Linie({t, y}, {t + 0.8, y + h}, kStahlKante, 0.25);
}

void GewindeSenkrecht(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  Teil(L, x, y, b, h);
  for (double t = y + 1.2; t < y + h - 0.6; t += 1.6)
    L.Linie({x, t}, {x + b, t + 0.8}, kStahlKante, 0.25);
}

// A rod from a to b, `d` thick.
void Stab(bilder::PictureCanvas& L, P a, P b, double d) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  const double nx = -dy / l * d / 2, ny = dx / l * d / 2;
  TeilPolygon(
      L, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

void Mutter(bilder::PictureCanvas& L, double cx, double cy, double b, double h) {
  Teil(L, cx - b / 2, cy - h / 2, b, h);
  L.Linie({cx - b / 6, cy - h / 2}, {cx - b / 6, cy + h / 2}, kStahlKante, 0.3);
  L.Linie({cx + b / 6, cy - h / 2}, {cx + b / 6, cy + h / 2}, kStahlKante, 0.3);
}

// A bonded anchor in the wall from its face at x.
void Duebel(bilder::PictureCanvas& L, double x, double cy, double laenge) {
  L.Rechteck(x, cy - 2.6, laenge, 5.2, kMoertel);
  GewindeWaagrecht(L, x - 4, cy - 1.6, laenge + 2, 3.2);
  Mutter(L, x - 6.5, cy, 3, 7);
}

void Schlaufe(bilder::PictureCanvas& L, double x, double y, double b, double h) {
  L.Strich({{x - b / 2, y}, {x - b / 2, y + h}, {x + b / 2, y + h}, {x + b / 2, y}}, kBewehrung,
           1.2);
}

// The upper end of a panel (its top edge at y) or its lower end.
void PlatteOben(bilder::PictureCanvas& L, double y) { Beton(L, 14, y, 26, 98 - y, kPlatte, -45); }
void PlatteUnten(bilder::PictureCanvas& L, double y) { Beton(L, 14, 2, 26, y - 2, kPlatte, -45); }

// Compression-tension anchor at height y: sleeve in the panel, threaded rod
// to a plate dowelled to the wall.
void DruckZugAnker(bilder::PictureCanvas& L, double y) {
  Teil(L, 26, y - 3, 14, 6);
  GewindeWaagrecht(L, 30, y - 1.6, 38, 3.2);
  Mutter(L, 44, y, 3, 8);
  Teil(L, 68, y - 22, 4, 34);
  L.Rechteck(69, y - 16, 2, 9, bilder::Weiss);  // slotted hole
  Duebel(L, 72, y - 11, 16);
}

// Compression screw at height y: sleeve in the panel, screw with a pressure
// plate against the wall face.
void Druckschraube(bilder::PictureCanvas& L, double y) {
  Teil(L, 26, y - 3, 14, 6);
  GewindeWaagrecht(L, 30, y - 1.6, 38, 3.2);
  Mutter(L, 46, y, 3, 8);
  Teil(L, 68, y - 6, 4, 12);  // pressure plate
}

// Tooth anchor at height y: channel in the panel, toothed angle with a
// hammer-head screw, dowelled to the wall; `hoch`: the angle's leg runs up.
void Zahnanker(bilder::PictureCanvas& L, double y, bool hoch) {
  Teil(L, 34, y - 8, 6, 16);
  L.Rechteck(36, y - 5, 4, 10, bilder::Weiss);
  const double s = hoch ? -1 : 1;
  TeilPolygon(L, {{40, y - 2},
                  {68, y - 2},
                  {68, y - 2 + s * 18},
                  {72, y - 2 + s * 18},
                  {72, y + 2},
                  {40, y + 2}});
  for (double x = 44; x < 66; x += 3)
    L.Polygon({{x, y - 2}, {x + 1.5, y - 3.5}, {x + 3, y - 2}}, kStahlKante);
  GewindeWaagrecht(L, 33, y + 0.4 - 1.6 + 1.2, 12, 3.2);
  Duebel(L, 72, y - 2 + s * 12, 16);
}

// Wind anchor at height y: tube through the panel, rod to a round plate
// dowelled to the wall.
void Windanker(bilder::PictureCanvas& L, double y) {
  Teil(L, 14, y - 5, 26, 10);
  L.Rechteck(15, y - 3.5, 24, 7, bilder::Weiss);
  GewindeWaagrecht(L, 18, y - 1.6, 50, 3.2);
  Teil(L, 66, y - 15, 6, 30);
  Mutter(L, 63, y, 3, 8);
  Mutter(L, 20, y, 3, 8);
  Duebel(L, 72, y - 9, 16);
  Duebel(L, 72, y + 9, 16);
}

// The panel hanger: a plate dowelled to the wall, an inclined rod (two side
// by side for the twin models) down to the built-in sleeve at the panel's
// top; the A models with an offset head.
void Haenger(bilder::PictureCanvas& L, bool zwilling, bool versetzt) {
  Wand(L);
  PlatteOben(L, 52);
  Schlaufe(L, 27, 60, 8, 26);
  Teil(L, 24.5, 52, 5, 12);  // built-in sleeve
  Teil(L, 67, 10, 5, 42);    // wall plate
  Duebel(L, 72, 18, 16);
  Duebel(L, 72, 40, 16);
  const P kopf = versetzt ? P{58, 14} : P{67, 14};
  if (versetzt) TeilPolygon(L, {{58, 10}, {67, 10}, {67, 18}, {58, 18}});  // offset head plate
  if (zwilling) Stab(L, {kopf.x, kopf.y + 4}, {28.5, 50}, 3);
  Stab(L, kopf, {27, 50}, 3.4);
  Mutter(L, 27, 50, 8, 4);
}

void Titel(bilder::PictureCanvas& L, const char* text) {
  L.Text({3, 97}, text, kKante, 7, bilder::Ausrichtung::Links, true);
}

}  // namespace

// --- Fastening types: upper supports ------------------------------------------

KARVELO_BILD(DlgTyp_DZo_PK_DS, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteOben(L, 24);
  DruckZugAnker(L, 40);
}

KARVELO_BILD(DlgTyp_DZo_PK_ZH, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteOben(L, 24);
  Zahnanker(L, 44, false);
}

KARVELO_BILD(DlgTyp_DZo_PK_ZW, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteOben(L, 24);
  Zahnanker(L, 50, true);
}

KARVELO_BILD(DlgTyp_DZo_PK_WA, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteOben(L, 24);
  Windanker(L, 44);
}

// --- Fastening types: hangers --------------------------------------------------

KARVELO_BILD(DlgTyp_PK_H, 200, 200) {
  Feld(L);
  Haenger(L, false, false);
}

KARVELO_BILD(DlgTyp_PK_HA, 200, 200) {
  Feld(L);
  Haenger(L, false, true);
}

// --- Fastening types: lower supports ------------------------------------------

KARVELO_BILD(DlgTyp_DZu_PK_DS, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteUnten(L, 76);
  Druckschraube(L, 60);
}

// Two panels one above the other, joined by a dowel across the joint.
KARVELO_BILD(DlgTyp_DZu_PK_VD, 200, 200) {
  Feld(L);
  Wand(L, 80);
  Beton(L, 24, 2, 30, 44, kPlatte, -45);
  Beton(L, 24, 52, 30, 46, kPlatte, 45);
  Teil(L, 36, 30, 6, 18);  // fitting sleeve
  Teil(L, 35, 52, 8, 22);  // mortar sleeve
  L.Rechteck(36, 53, 6, 20, kMoertel);
  GewindeSenkrecht(L, 37.4, 28, 3.2, 44);
  Schlaufe(L, 39, 58, 14, 26);
}

KARVELO_BILD(DlgTyp_DZu_PK_ZW, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteUnten(L, 76);
  Zahnanker(L, 56, false);
}

KARVELO_BILD(DlgTyp_DZu_PK_WA, 200, 200) {
  Feld(L);
  Wand(L);
  PlatteUnten(L, 76);
  Windanker(L, 56);
}

// --- The four hanger models --------------------------------------------------------

KARVELO_BILD(DlgPKH1, 200, 200) {
  Feld(L);
  Haenger(L, false, false);
  Titel(L, "PK-H1");
}

KARVELO_BILD(DlgPKH2, 200, 200) {
  Feld(L);
  Haenger(L, true, false);
  Titel(L, "PK-H2");
}

KARVELO_BILD(DlgPKH1A, 200, 200) {
  Feld(L);
  Haenger(L, false, true);
  Titel(L, "PK-H1A");
}

KARVELO_BILD(DlgPKH2A, 200, 200) {
  Feld(L);
  Haenger(L, true, true);
  Titel(L, "PK-H2A");
}

// --- Dowel sleeves: the example ----------------------------------------------------
// Two panels seen from the front, stacked on a lower one: each upper panel
// sits on two dowels, a round fitting sleeve on the left and an oval one on
// the right, so the panel can grow and shrink with the temperature.
KARVELO_BILD(DlgVDBeispiel, 440, 300) {
  L.Hintergrund(bilder::Weiss);
  L.Massstab(L.Breite() / 146.0);
  for (int i = 0; i < 2; ++i) {
    const double x0 = 4 + i * 70;
    Beton(L, x0, 4, 68, 48, kPlatte, -45);
    Beton(L, x0, 54, 68, 42, kPlatte, 45);
    const double links = x0 + 12, rechts = x0 + 56, y = 52;
    // Round sleeve on the left, oval on the right (seen from above: drawn in
    // the joint).
    L.Kreis({links, y}, 3.2, kStahl);
    L.KreisRand({links, y}, 3.2, kStahlKante, 0.4);
    L.RundRechteck(rechts - 6, y - 2.6, 12, 5.2, 2.6, kStahl);
    L.Kreis({links, y}, 1.5, kStahlKante);
    L.Kreis({rechts, y}, 1.5, kStahlKante);
    L.Pfeil({rechts - 1, y - 9}, {rechts - 8, y - 9}, kPfeil, 0.6, 2.5);
    L.Pfeil({rechts + 1, y - 9}, {rechts + 8, y - 9}, kPfeil, 0.6, 2.5);
  }
  L.Text({16, 24}, "Rundhülse", kKante, 4.5, bilder::Ausrichtung::Mitte);
  L.Text({60, 24}, "Ovalhülse", kKante, 4.5, bilder::Ausrichtung::Mitte);
  L.Linie({16, 26}, {16, 47}, kKante, 0.3);
  L.Linie({60, 26}, {60, 47}, kKante, 0.3);
}

// --- The hanger's standard insert ---------------------------------------------------
// The built-in sleeve at the panel's top with its reinforcement loops and
// the panel thickness f the notice speaks of.
KARVELO_BILD(DlgStandardeinbauteil, 300, 360) {
  L.Hintergrund(bilder::Weiss);
  L.Massstab(L.Breite() / 100.0);
  Beton(L, 30, 14, 40, 100, kPlatte, -45);
  Teil(L, 46, 14, 8, 26);  // sleeve
  L.Rechteck(48.5, 14, 3, 20, bilder::Weiss);
  Schlaufe(L, 50, 30, 20, 60);
  Schlaufe(L, 50, 36, 12, 48);
  L.Linie({42, 40}, {58, 40}, kBewehrung, 1.2);
  L.Bemassung({30, 14}, {70, 14}, 6, "f", 7);
  L.Text({50, 112}, "PK-HE", kKante, 7, bilder::Ausrichtung::Mitte, true);
}

// --- Project data: a facade of precast panels -------------------------------------
KARVELO_BILD(DlgProjekt, 300, 400) {
  L.Hintergrund(bilder::Weiss);
  L.Massstab(L.Breite() / 75.0);
  // Sky, building and ground.
  L.Rechteck(0, 0, 75, 100, {0.90, 0.94, 0.98, 1});
  L.Rechteck(0, 92, 75, 8, {0.55, 0.65, 0.45, 1});
  L.Rechteck(8, 14, 59, 78, kWand);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) {
      const double x = 10 + c * 19, y = 16 + r * 15;
      const bool markiert = r == 1 && c == 1;
      L.Rechteck(x, y, 18, 14, markiert ? bilder::Farbe{0.98, 0.90, 0.70, 1} : kPlatte);
      L.RechteckRand(x, y, 18, 14, kKante, 0.3);
      L.Rechteck(x + 5, y + 4, 8, 6, {0.55, 0.68, 0.80, 1});  // window
      L.RechteckRand(x + 5, y + 4, 8, 6, kKante, 0.25);
      // The two hangers at the panel's top.
      L.Kreis({x + 3, y + 1.2}, 0.7, kStahlKante);
      L.Kreis({x + 15, y + 1.2}, 0.7, kStahlKante);
    }
  }
  L.Polygon({{6, 14}, {69, 14}, {64, 8}, {11, 8}}, {0.60, 0.35, 0.30, 1});  // roof
  L.Pfeil({64, 3}, {44, 33}, kPfeil, 0.6, 3);
}

// --- Panel data: where detail names are given ---------------------------------------
// The details list of the toolbar: a sheet with named rows.
KARVELO_BILD(DlgDetails, 64, 64) {
  L.Hintergrund(bilder::Transparent);
  L.Massstab(L.Breite() / 32.0);
  L.Rechteck(6, 3, 20, 26, bilder::Weiss);
  L.RechteckRand(6, 3, 20, 26, kKante, 1);
  for (int i = 0; i < 4; ++i) {
    const double y = 9 + i * 5;
    L.Text({8, y + 1.5}, i % 2 == 0 ? "D" : "E", kStahlKante, 4.5, bilder::Ausrichtung::Links,
           true);
    L.Linie({13, y}, {23, y}, kKante, 0.8);
  }
}
