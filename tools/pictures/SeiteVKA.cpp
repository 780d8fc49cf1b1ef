// The picture of the anchor-channel page's overview: the mark of a European
// Technical Assessment above the approval number, a ring of twelve stars on
// a blue field with the letters "ETA".

#include <cmath>
#include <numbers>
#include <vector>

#include "Bild.h"

using bilder::P;

namespace {

// A five-pointed star around `m` with outer radius r.
std::vector<P> Stern(P m, double r) {
  std::vector<P> s;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double ri = i % 2 == 0 ? r : r * 0.4;
    s.push_back({m.x + ri * std::cos(a), m.y + ri * std::sin(a)});
  }
  return s;
}

}  // namespace

KARVELO_BILD(Seite_VKA_Europa, 153, 105) {
  L.Hintergrund(bilder::Transparent);
  const bilder::Farbe blau{0.0, 0.20, 0.60, 1};
  const bilder::Farbe gold{1.0, 0.80, 0.0, 1};
  L.RundRechteck(1, 1, 151, 103, 6, blau);
  const P m{76.5, 52.5};
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    L.Polygon(Stern({m.x + 38 * std::cos(a), m.y + 38 * std::sin(a)}, 6.5), gold);
  }
  L.Text({m.x, m.y + 9}, "ETA", bilder::Weiss, 26, bilder::Ausrichtung::Mitte, true);
}
