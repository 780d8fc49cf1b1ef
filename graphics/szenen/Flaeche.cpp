#include "graphics/szenen/Flaeche.h"

#include <vector>

#include "graphics/Grafik.h"

namespace karvelo::szene {

P3 Normale(std::initializer_list<P3> ecken) {
  std::vector<TPunkt> p;
  p.reserve(ecken.size());
  for (const P3& e : ecken) p.emplace_back(e.x, e.y, e.z);
  const TPunkt n = TGrafik::G3_NormVektor(p);
  return {n.X, n.Y, n.Z};
}

}  // namespace karvelo::szene
