// The overview sketch of the hanger report's statics basis page: a facade
// panel in section hung from the wall on an inclined hanger and held off it
// by the upper and lower compression screws, with the forces and the lever
// arms h1, h2 and s that the page's equilibrium equations use (ΣM about the
// upper screw A, ΣH). The page shows it 78 x 105 mm.

#include "Bild.h"

using bilder::P;

namespace {

constexpr bilder::Farbe kKante{0.2, 0.2, 0.2, 1};
constexpr bilder::Farbe kSchraffur{0.6, 0.6, 0.58, 1};
constexpr bilder::Farbe kKraft{0.75, 0.1, 0.1, 1};  // forces
constexpr bilder::Farbe kMass{0.1, 0.25, 0.55, 1};  // dimensions
constexpr bilder::Farbe kStahlKante{0.12, 0.25, 0.45, 1};

// A symbol with a lowered index.
void Symbol(bilder::PictureCanvas& L, P ort, const char* zeichen, const char* index,
            const bilder::Farbe& f) {
  L.Text(ort, zeichen, f, 20, bilder::Ausrichtung::Links, true);
  const double w = L.TextBreite(zeichen, 20, true);
  L.Text({ort.x + w + 1, ort.y + 5}, index, f, 14, bilder::Ausrichtung::Links, true);
}

}  // namespace

KARVELO_BILD(Uebersicht, 390, 525) {
  L.Hintergrund(bilder::Weiss);

  // The wall in section, hatched, face at x 95.
  const std::vector<P> wand = {{15, 10}, {95, 10}, {95, 515}, {15, 515}};
  L.Polygon(wand, bilder::Beton);
  L.Schraffur(wand, 45, 12, kSchraffur, 0.8);
  L.PolygonRand(wand, kKante, 1.6);

  // The panel in section: inner face x 215, outer face x 285 (thickness f).
  const std::vector<P> platte = {{215, 70}, {285, 70}, {285, 505}, {215, 505}};
  L.Polygon(platte, bilder::Beton);
  L.Schraffur(platte, 45, 12, kSchraffur, 0.8);
  L.PolygonRand(platte, kKante, 1.6);
  // Its centre line (s = f/2 from the inner face).
  L.Gestrichelt(14, 4);
  L.Linie({250, 60}, {250, 512}, kKante, 0.8);
  L.Durchgezogen();

  // The hanger: a bracket out of the wall and the inclined strap down to its
  // insert near the panel's inner face.
  L.Rechteck(95, 30, 62, 12, bilder::Edelstahl);
  L.RechteckRand(95, 30, 62, 12, kStahlKante, 1);
  L.Strich({{150, 38}, {224, 108}}, kStahlKante, 7);
  L.Strich({{150, 38}, {224, 108}}, bilder::Edelstahl, 4);
  L.Rechteck(218, 100, 16, 30, bilder::Edelstahl);
  L.RechteckRand(218, 100, 16, 30, kStahlKante, 1);
  // The angle α against the vertical.
  L.Gestrichelt(6, 4);
  L.Linie({224, 108}, {224, 40}, kKante, 0.8);
  L.Durchgezogen();
  L.Bogen({224, 108}, 48, 90, 136.6, kKante, 1);
  L.Text({201, 60}, "\u03B1", kKante, 20, bilder::Ausrichtung::Mitte, true);

  // The compression screws from the wall face to the panel: upper at y 160,
  // lower at y 455.
  for (const double y : {160.0, 455.0}) {
    L.Rechteck(95, y - 6, 120, 12, bilder::Edelstahl);
    L.RechteckRand(95, y - 6, 120, 12, kStahlKante, 1);
    L.Rechteck(205, y - 14, 10, 28, bilder::Edelstahl);
    L.RechteckRand(205, y - 14, 10, 28, kStahlKante, 1);
  }
  // The pivot A: the upper screw at the panel's inner face.
  L.Kreis({215, 160}, 5, kKante);
  L.Text({190, 150}, "A", kKante, 20, bilder::Ausrichtung::Mitte, true);

  // Forces on the panel: the hanger's V_d (up) and H_d (towards the wall)
  // at its insert, the weight G_k at the centre line, the screws' D_o and
  // D_u pushing the panel off the wall.
  L.Pfeil({224, 108}, {224, 62}, kKraft, 2.2, 12);
  Symbol(L, {230, 84}, "V", "d", kKraft);
  L.Pfeil({224, 108}, {172, 108}, kKraft, 2.2, 12);
  Symbol(L, {165, 126}, "H", "d", kKraft);
  L.Pfeil({250, 270}, {250, 340}, kKraft, 2.2, 12);
  Symbol(L, {256, 320}, "G", "k", kKraft);
  L.Pfeil({160, 182}, {212, 182}, kKraft, 2.2, 12);
  Symbol(L, {150, 205}, "D", "o", kKraft);
  L.Pfeil({160, 477}, {212, 477}, kKraft, 2.2, 12);
  Symbol(L, {150, 500}, "D", "u", kKraft);

  // Lever arms: h2 from the hanger insert to the upper screw, h1 between
  // the screws, s from the inner face to the centre line.
  L.Gestrichelt(4, 3);
  L.Linie({234, 108}, {350, 108}, kMass, 0.7);
  L.Linie({290, 160}, {350, 160}, kMass, 0.7);
  L.Linie({290, 455}, {350, 455}, kMass, 0.7);
  L.Durchgezogen();
  L.Bemassung({340, 160}, {340, 108}, 0, "", 14);
  Symbol(L, {350, 141}, "h", "2", kMass);
  L.Bemassung({340, 455}, {340, 160}, 0, "", 14);
  Symbol(L, {350, 315}, "h", "1", kMass);
  L.Bemassung({215, 390}, {250, 390}, 0, "", 14);
  L.Text({232, 384}, "s", kMass, 20, bilder::Ausrichtung::Mitte, true);
  L.Text({270, 60}, "f", kKante, 18, bilder::Ausrichtung::Mitte, true);
}
