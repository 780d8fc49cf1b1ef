// The part pictures of the panel-hanger page's fastening sheet: the four
// hangers, the compression screws of the three series and the plate of a
// compression-tension anchor, the wind anchor, the dowel connection, the
// tooth anchors, and the approval mark. Each part is drawn in section as it
// is built in: the precast panel on the left, the supporting wall or slab on
// the right, the air gap between; stainless parts blue, steel dark red.
//
// The pages' pictures are named "Seite_" + the name the page asks for
// ("Seite_PKH1" for "PKH1"): the report pictures share the resource store
// and some carry the same names.

#include <cmath>
#include <numbers>

#include "Bild.h"

using bilder::P;

namespace {

const bilder::Farbe kRand{0.25, 0.25, 0.25, 1};
const bilder::Farbe kFertigteil{0.80, 0.80, 0.76, 1};
const bilder::Farbe kWand{0.88, 0.86, 0.80, 1};
const bilder::Farbe kSchraffur{0.62, 0.62, 0.58, 1};
const bilder::Farbe kHuelse{0.15, 0.15, 0.15, 1};

// A concrete body in section, hatched.
void Beton(bilder::PictureCanvas& L, double x, double y, double b, double h,
           const bilder::Farbe& f) {
  L.Rechteck(x, y, b, h, f);
  L.Schraffur({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, 45, 7, kSchraffur, 0.6);
  L.RechteckRand(x, y, b, h, kRand, 1);
}

// The panel on the left and the wall on the right of a 110 x 90 picture,
// with the air gap between x = 38 and x = 72.
void PanelUndWand(bilder::PictureCanvas& L) {
  L.Hintergrund(bilder::Weiss);
  Beton(L, 6, 4, 32, 82, kFertigteil);
  Beton(L, 72, 4, 32, 82, kWand);
}

// A hexagon nut seen from the side, its axis along (dx, dy).
void Mutter(bilder::PictureCanvas& L, P mitte, double breite, double dicke, bool waagrecht) {
  const double b = waagrecht ? dicke : breite, h = waagrecht ? breite : dicke;
  L.Rechteck(mitte.x - b / 2, mitte.y - h / 2, b, h, bilder::Edelstahl);
  L.RechteckRand(mitte.x - b / 2, mitte.y - h / 2, b, h, kRand, 0.8);
  if (waagrecht) {
    L.Linie({mitte.x - b / 2, mitte.y - h / 6}, {mitte.x + b / 2, mitte.y - h / 6}, kRand, 0.5);
    L.Linie({mitte.x - b / 2, mitte.y + h / 6}, {mitte.x + b / 2, mitte.y + h / 6}, kRand, 0.5);
  } else {
    L.Linie({mitte.x - b / 6, mitte.y - h / 2}, {mitte.x - b / 6, mitte.y + h / 2}, kRand, 0.5);
    L.Linie({mitte.x + b / 6, mitte.y - h / 2}, {mitte.x + b / 6, mitte.y + h / 2}, kRand, 0.5);
  }
}

// A threaded rod from a to b with its thread marks.
void Gewindestange(bilder::PictureCanvas& L, P a, P b, double dicke) {
  L.Linie(a, b, bilder::Edelstahl, dicke);
  const double lx = b.x - a.x, ly = b.y - a.y;
  const double laenge = std::hypot(lx, ly);
  const double nx = -ly / laenge * dicke / 2, ny = lx / laenge * dicke / 2;
  for (double t = 3; t < laenge - 1; t += 3) {
    const P m{a.x + lx * t / laenge, a.y + ly * t / laenge};
    L.Linie({m.x - nx, m.y - ny}, {m.x + nx, m.y + ny}, kRand, 0.4);
  }
}

// A dowel (anchor bolt) into the concrete from `kopf` along +x or +y.
void Duebel(bilder::PictureCanvas& L, P kopf, double laenge, bool waagrecht) {
  const P ende = waagrecht ? P{kopf.x + laenge, kopf.y} : P{kopf.x, kopf.y + laenge};
  L.Linie(kopf, ende, bilder::Grau, 2.4);
  // The expansion sleeve at the far end.
  const double s = laenge / 3;
  if (waagrecht) {
    L.Polygon({{ende.x - s, ende.y - 1.8},
               {ende.x, ende.y - 2.6},
               {ende.x, ende.y + 2.6},
               {ende.x - s, ende.y + 1.8}},
              bilder::Grau);
  } else {
    L.Polygon({{ende.x - 1.8, ende.y - s},
               {ende.x - 2.6, ende.y},
               {ende.x + 2.6, ende.y},
               {ende.x + 1.8, ende.y - s}},
              bilder::Grau);
  }
}

// The hanger's cast-in insert: a plate with a loop of reinforcement.
void Einbauteil(bilder::PictureCanvas& L, P oben) {
  L.Rechteck(oben.x - 3, oben.y, 6, 14, bilder::Edelstahl);
  L.RechteckRand(oben.x - 3, oben.y, 6, 14, kRand, 0.8);
  L.Strich({{oben.x, oben.y + 14},
            {oben.x - 14, oben.y + 20},
            {oben.x - 14, oben.y + 30},
            {oben.x, oben.y + 24}},
           bilder::Stahl, 1.6);
}

// A hanger: the bracket on the wall (upright against the wall face, or `A`
// lying on the slab), the rod down to the insert in the panel, one or two
// nuts on the bracket.
void Haenger(bilder::PictureCanvas& L, bool zwilling, bool aufliegend) {
  L.Hintergrund(bilder::Weiss);
  Beton(L, 6, 4, 32, 82, kFertigteil);
  const P einbau{30, 58};
  if (aufliegend) {
    // Slab: the bracket lies on its top and is dowelled into it.
    Beton(L, 66, 34, 38, 52, kWand);
    L.Rechteck(48, 30, 50, 4, bilder::Edelstahl);
    L.RechteckRand(48, 30, 50, 4, kRand, 0.8);
    Duebel(L, {88, 30}, 26, false);
    Mutter(L, {88, 27}, 8, 5, false);
    const P lasche{53, 30};
    Gewindestange(L, {lasche.x, lasche.y - 6}, {einbau.x + 1, einbau.y + 4}, 2.6);
    if (zwilling) {
      Mutter(L, {lasche.x - 3, lasche.y - 3}, 6, 4, false);
      Mutter(L, {lasche.x + 4, lasche.y - 3}, 6, 4, false);
    } else {
      Mutter(L, {lasche.x, lasche.y - 3}, 7, 4, false);
    }
  } else {
    Beton(L, 72, 4, 32, 82, kWand);
    // Upright plate against the wall face with a lug into the air gap.
    L.Rechteck(68, 12, 4, 30, bilder::Edelstahl);
    L.RechteckRand(68, 12, 4, 30, kRand, 0.8);
    L.Rechteck(50, 38, 18, 4, bilder::Edelstahl);
    L.RechteckRand(50, 38, 18, 4, kRand, 0.8);
    Duebel(L, {72, 20}, 24, true);
    Mutter(L, {66, 20}, 8, 4, true);
    Gewindestange(L, {55, 32}, {einbau.x + 1, einbau.y + 4}, 2.6);
    if (zwilling) {
      Mutter(L, {52, 35}, 6, 4, false);
      Mutter(L, {60, 35}, 6, 4, false);
    } else {
      Mutter(L, {55, 35}, 7, 4, false);
    }
  }
  Einbauteil(L, einbau);
}

// The compression screw from the panel to the wall with its pressure plate
// on the wall face; `panelseite` the screw's fixing at the panel.
enum class Serie { Huelse, Platte, Einschraubhuelse };
void Druckschraube(bilder::PictureCanvas& L, Serie s) {
  PanelUndWand(L);
  const double y = 45;
  if (s == Serie::Einschraubhuelse) {
    // Screw-in sleeve: a long hexagon sleeve standing out of the panel.
    L.Rechteck(26, y - 4, 26, 8, bilder::Edelstahl);
    L.RechteckRand(26, y - 4, 26, 8, kRand, 0.8);
    L.Linie({38, y - 4}, {38, y + 4}, kRand, 0.6);
    Gewindestange(L, {50, y}, {72, y}, 3.2);
  } else {
    // Cast-in sleeve dowel.
    L.Rechteck(18, y - 3.5, 20, 7, kHuelse);
    Gewindestange(L, {22, y}, {72, y}, 3.2);
    if (s == Serie::Platte) {
      L.Rechteck(38, y - 10, 3, 20, bilder::Edelstahl);
      L.RechteckRand(38, y - 10, 3, 20, kRand, 0.8);
      Mutter(L, {43.5, y}, 8, 5, true);
    }
  }
  // Pressure plate on the wall face and its nut.
  L.Rechteck(69, y - 10, 3, 20, bilder::Edelstahl);
  L.RechteckRand(69, y - 10, 3, 20, kRand, 0.8);
  Mutter(L, {66, y}, 8, 5, true);
}

// A tooth anchor: the toothed leg across the air gap and its fixing.
enum class Zahn { Hammerkopf, Kopf, Duebel, Flach, FlachOben };
void Zahnhalteanker(bilder::PictureCanvas& L, Zahn z) {
  PanelUndWand(L);
  const bool flach = z == Zahn::Flach || z == Zahn::FlachOben;
  const double y = flach ? 6 : 40;  // flat anchors sit at the panel edge
  if (flach) {
    // The strip lies in the joint above the panel, dowelled into it.
    L.Rechteck(6, 0, 98, 4, bilder::Weiss);
    L.Rechteck(14, y - 4, 76, 3, bilder::Edelstahl);
    L.RechteckRand(14, y - 4, 76, 3, kRand, 0.8);
    Duebel(L, {22, y - 1}, 20, false);
    if (z == Zahn::FlachOben) {
      L.Rechteck(86, y - 4, 3, 14, bilder::Edelstahl);
      L.RechteckRand(86, y - 4, 3, 14, kRand, 0.8);
    }
  } else {
    // Horizontal leg from the panel face to the wall, upright leg on the
    // wall face with its dowel.
    L.Rechteck(38, y, 30, 3, bilder::Edelstahl);
    L.RechteckRand(38, y, 30, 3, kRand, 0.8);
    L.Rechteck(68, y - 20, 3, 23, bilder::Edelstahl);
    L.RechteckRand(68, y - 20, 3, 23, kRand, 0.8);
    Duebel(L, {71, y - 12}, 22, true);
    Mutter(L, {66, y - 12}, 7, 4, true);
  }
  // Teeth at the panel end of the leg.
  const double zy = flach ? y - 1 : y + 3;
  const double zx0 = flach ? 60 : 39;
  std::vector<P> zaehne;
  for (int i = 0; i <= 6; ++i) zaehne.push_back({zx0 + i * 3.0, zy + (i % 2 == 0 ? 0 : 2.5)});
  L.Polylinie(zaehne, kRand, 0.8);
  switch (z) {
    case Zahn::Hammerkopf:
      // Hammer-head screw into a channel cast into the panel.
      L.RechteckRand(30, y - 8, 8, 20, kRand, 1);
      L.Linie({38, y - 3}, {38, y + 7}, bilder::Weiss, 1.4);
      L.Linie({28, y + 1.5}, {46, y + 1.5}, bilder::Edelstahl, 2.4);
      L.Linie({31, y - 3}, {31, y + 6}, bilder::Edelstahl, 3);
      break;
    case Zahn::Kopf:
      // The anchor's own head runs in the channel.
      L.RechteckRand(30, y - 8, 8, 20, kRand, 1);
      L.Linie({38, y - 3}, {38, y + 7}, bilder::Weiss, 1.4);
      L.Rechteck(31, y - 4, 3, 12, bilder::Edelstahl);
      L.Linie({34, y + 1.5}, {40, y + 1.5}, bilder::Edelstahl, 3);
      break;
    case Zahn::Duebel:
      Duebel(L, {46, y - 8}, 12, false);
      L.Linie({41, y - 6}, {51, y - 6}, bilder::Grau, 1.5);
      break;
    case Zahn::Flach:
    case Zahn::FlachOben:
      break;
  }
}

}  // namespace

KARVELO_BILD(Seite_PKH1, 110, 90) { Haenger(L, false, false); }
KARVELO_BILD(Seite_PKH2, 110, 90) { Haenger(L, true, false); }
KARVELO_BILD(Seite_PKH1A, 110, 90) { Haenger(L, false, true); }
KARVELO_BILD(Seite_PKH2A, 110, 90) { Haenger(L, true, true); }

KARVELO_BILD(Seite_PKDS1, 110, 90) { Druckschraube(L, Serie::Huelse); }
KARVELO_BILD(Seite_PKDS2, 110, 90) { Druckschraube(L, Serie::Platte); }
KARVELO_BILD(Seite_PKDS3, 110, 90) { Druckschraube(L, Serie::Einschraubhuelse); }

// The plate of a compression-tension anchor, seen from the wall: the slot of
// the compression screw, the dowel hole and the pin.
KARVELO_BILD(Seite_PKDZA, 110, 60) {
  L.Hintergrund(bilder::Weiss);
  L.RundRechteck(30, 4, 50, 52, 3, bilder::Edelstahl);
  L.PolygonRand({{30, 4}, {80, 4}, {80, 56}, {30, 56}}, kRand, 0.8);
  L.RundRechteck(50, 36, 10, 16, 5, bilder::Weiss);  // slot of the screw
  L.Kreis({55, 16}, 5, bilder::Weiss);               // dowel
  L.KreisRand({55, 16}, 5, kRand, 0.8);
  L.Kreis({55, 27}, 2.5, bilder::Grau);  // pin
}

// A wind anchor: the tube through the panel, the bar into the wall and the
// mounting plate with two screws on the panel's back face.
KARVELO_BILD(Seite_PKWA, 110, 90) {
  PanelUndWand(L);
  const double y = 45;
  L.Rechteck(6, y - 6, 32, 12, bilder::Weiss);
  L.RechteckRand(6, y - 6, 32, 12, kHuelse, 1.2);
  L.Linie({14, y}, {96, y}, bilder::Edelstahl, 4);
  L.Rechteck(38, y - 14, 4, 28, bilder::Edelstahl);
  L.RechteckRand(38, y - 14, 4, 28, kRand, 0.8);
  for (double dy : {-9.0, 9.0}) Mutter(L, {44, y + dy}, 5, 4, true);
}

// A dowel connection seen from the side: the upper panel stands on the lower
// one, a sleeve in the upper panel's bottom, the pin across the joint.
KARVELO_BILD(Seite_PKVD, 110, 90) {
  L.Hintergrund(bilder::Weiss);
  Beton(L, 25, 4, 60, 36, kFertigteil);
  Beton(L, 25, 48, 60, 38, kFertigteil);
  L.Rechteck(48, 14, 14, 26, kHuelse);
  L.Rechteck(51, 16, 8, 24, bilder::Weiss);
  L.Linie({55, 22}, {55, 74}, bilder::Edelstahl, 5);
  L.Pfeil({95, 30}, {95, 40}, kRand, 0.8, 4);
  L.Pfeil({95, 58}, {95, 48}, kRand, 0.8, 4);
}

KARVELO_BILD(Seite_PKZH, 110, 90) { Zahnhalteanker(L, Zahn::Hammerkopf); }
KARVELO_BILD(Seite_PKZK, 110, 90) { Zahnhalteanker(L, Zahn::Kopf); }
KARVELO_BILD(Seite_PKZL, 110, 90) { Zahnhalteanker(L, Zahn::Duebel); }
KARVELO_BILD(Seite_PKZW, 110, 90) { Zahnhalteanker(L, Zahn::Flach); }
KARVELO_BILD(Seite_PKZWO, 110, 90) { Zahnhalteanker(L, Zahn::FlachOben); }

// The approval mark beside the approval number: a seal with a "Z".
KARVELO_BILD(Seite_Zulassung, 72, 72) {
  L.Hintergrund(bilder::Transparent);
  const P m{36, 36};
  const bilder::Farbe blau{0.12, 0.30, 0.60, 1};
  std::vector<P> stern;
  for (int i = 0; i < 48; ++i) {
    const double a = i * std::numbers::pi / 24;
    const double r = i % 2 == 0 ? 35 : 32;
    stern.push_back({m.x + r * std::cos(a), m.y + r * std::sin(a)});
  }
  L.Polygon(stern, blau);
  L.Kreis(m, 27, bilder::Weiss);
  L.KreisRand(m, 24, blau, 1.5);
  L.Text({m.x, m.y + 11}, "Z", blau, 32, bilder::Ausrichtung::Mitte, true);
}
