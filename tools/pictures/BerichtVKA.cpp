// The profile pictures of the anchor-channel report's cover: the maker's
// channel in cross-section, cast flush into the concrete, with its headed
// stud and the profile's width and height. One picture per profile width
// ("SCHIENE" + width); drawn 42.5 x 35 mm on the cover (10 pixels per mm).

#include <string>

#include "Bild.h"

using bilder::P;

namespace {

struct Profil {
  double b, h;       // width and height, mm
  double o;          // slot opening, mm
  double t;          // sheet thickness, mm
  double lippe;      // depth of the turned-in lips, mm
  double d;          // stud diameter, mm
  const char* name;  // "28/15"
};

void Zeichnen(bilder::PictureCanvas& L, const Profil& p) {
  const bilder::Farbe stahl{0.55, 0.57, 0.6, 1};
  const double W = L.Breite(), H = L.Hoehe();
  L.Hintergrund(bilder::Weiss);
  // The profile drawn 160 px wide whatever its size; the stud not to scale
  // in length.
  const double f = 160.0 / p.b;
  const double cx = W * 0.42, oben = 95;
  auto X = [&](double x) { return cx + x * f; };
  auto Y = [&](double y) { return oben + y * f; };

  // Concrete below the surface, with the channel's inside left open.
  L.Rechteck(12, oben, W - 24, H - oben - 12, bilder::Beton);
  L.Linie({12, oben}, {W - 12, oben}, bilder::Schwarz, 1.5);
  L.Rechteck(X(-p.b / 2 + p.t), Y(p.t), (p.b - 2 * p.t) * f, (p.h - 2 * p.t) * f, bilder::Weiss);
  L.Rechteck(X(-p.o / 2), Y(0), p.o * f, p.t * f + 1, bilder::Weiss);

  // The stud: shaft and head below the profile's back.
  const double schaft = 100, kopf = 0.8 * p.d * f;
  L.Rechteck(X(-p.d / 2), Y(p.h), p.d * f, schaft, stahl);
  L.Rechteck(X(-p.d), Y(p.h) + schaft, 2 * p.d * f, kopf, stahl);
  L.RechteckRand(X(-p.d / 2), Y(p.h), p.d * f, schaft, bilder::Schwarz, 1);
  L.RechteckRand(X(-p.d), Y(p.h) + schaft, 2 * p.d * f, kopf, bilder::Schwarz, 1);

  // The C-profile along its centre line, lips turned in at the slot.
  const double m = p.t / 2;
  const std::vector<P> linie = {{X(-p.o / 2 - m), Y(m + p.lippe)},
                                {X(-p.o / 2 - m), Y(m)},
                                {X(-p.b / 2 + m), Y(m)},
                                {X(-p.b / 2 + m), Y(p.h - m)},
                                {X(p.b / 2 - m), Y(p.h - m)},
                                {X(p.b / 2 - m), Y(m)},
                                {X(p.o / 2 + m), Y(m)},
                                {X(p.o / 2 + m), Y(m + p.lippe)}};
  L.Strich(linie, bilder::Schwarz, p.t * f + 2);
  L.Strich(linie, stahl, p.t * f);

  // Width above, height to the right; the profile's name.
  L.Bemassung({X(-p.b / 2), Y(0)}, {X(p.b / 2), Y(0)}, 30, std::to_string(static_cast<int>(p.b)),
              22);
  L.Bemassung({X(p.b / 2), Y(p.h)}, {X(p.b / 2), Y(0)}, -30, std::to_string(static_cast<int>(p.h)),
              22);
  L.Text({W - 16, H - 22}, p.name, bilder::Schwarz, 24, bilder::Ausrichtung::Rechts, true);
}

}  // namespace

KARVELO_BILD(SCHIENE28, 425, 350) { Zeichnen(L, {28, 15, 12, 2.3, 2.3, 6, "28/15"}); }
KARVELO_BILD(SCHIENE38, 425, 350) { Zeichnen(L, {38, 17, 18, 3, 3, 8, "38/17"}); }
KARVELO_BILD(SCHIENE40, 425, 350) { Zeichnen(L, {40, 25, 18, 2.5, 5.4, 8, "40/25"}); }
KARVELO_BILD(SCHIENE50, 425, 350) { Zeichnen(L, {50, 31, 22, 3, 7.39, 10, "50/31"}); }
KARVELO_BILD(SCHIENE52, 425, 350) { Zeichnen(L, {52, 34, 22, 4, 7.8, 13, "52/34"}); }
KARVELO_BILD(SCHIENE53, 425, 350) { Zeichnen(L, {53, 34, 22, 4.5, 7.7, 13, "53/34"}); }
