// The cross-section of the restraint anchor's profile on the profile values
// page of the restraint report: the hat-shaped profile with the letters of
// the value table beside it (c profile width, b back width, h profile
// height, t wall thickness). Shown 67.5 × 32.5 mm.

#include "Bild.h"

using bilder::P;

KARVELO_BILD(Profilschema, 1350, 650) {
  L.Hintergrund(bilder::Weiss);
  // 4 pixels per unit: 337.5 x 162.5 units, one unit 0.2 mm on the page.
  L.Massstab(4);
  const double t = 6;                     // wall thickness
  const double oben = 58;                 // top of the flanges
  const double unten = 138;               // outer face of the back
  const double links = 50, rechts = 287;  // ends of the flanges
  const double stegL = 110, stegR = 228;  // outer faces of the webs
  const bilder::Farbe stahl = bilder::Edelstahl;
  const bilder::Farbe kante{0.05, 0.25, 0.55, 1};

  // The section as one outline.
  const std::vector<P> umriss = {{links, oben},
                                 {stegL + t, oben},
                                 // clang-format off
                                 {stegL + t, unten - t}, {stegR - t, unten - t},
                                 {stegR - t, oben},      {rechts, oben},
                                 {rechts, oben + t},     {stegR, oben + t},
                                 {stegR, unten},         {stegL, unten},
                                 // clang-format on
                                 {stegL, oben + t},
                                 {links, oben + t}};
  L.Polygon(umriss, stahl);
  L.PolygonRand(umriss, kante, 1);

  // Dimensions: c over the flanges, b (the inner width of the U) inside it,
  // h at the right.
  L.Bemassung({links, oben}, {rechts, oben}, 22, "c", 14);
  L.Bemassung({stegL + t, unten - t}, {stegR - t, unten - t}, 28, "b", 14);
  L.Gestrichelt(3, 2);
  L.Linie({stegR, unten}, {rechts, unten}, bilder::Grau, 0.6);
  L.Durchgezogen();
  L.Bemassung({rechts, unten}, {rechts, oben}, -18, "", 14);
  L.Text({rechts + 23, (oben + unten) / 2 + 5}, "h", bilder::Schwarz, 14);

  // The wall thickness, pointed at the left web.
  L.Pfeil({82, 113}, {stegL - 1, 105}, bilder::Schwarz, 0.8, 6);
  L.Text({70, 117}, "t", bilder::Schwarz, 14);
}
