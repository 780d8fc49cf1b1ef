#pragma once
// An axis-aligned rectangle emitted as one quadrilateral inside an open
// Begin(GlPrimitive::Quads) batch, its corners wound counter-clockwise when
// seen from the side its normal points to (back faces are culled). Used by
// the solid primitives, the panel shell and the load block. Lengths in scene
// units.

#include <cmath>
#include <utility>

#include "graphics/GlApi.h"

namespace karvelo {

enum class Achse { X = 0, Y = 1, Z = 2 };

// The rectangle lies in the plane `achse` = `wert` and spans [a0, a1] along
// the next axis and [b0, b1] along the one after it, in the cyclic order
// X -> Y -> Z -> X (so a plane of constant Z spans X then Y, of constant X
// spans Y then Z, of constant Y spans Z then X). The ranges may be given in
// either order. `richtung` +1 makes the front face +achse, -1 -achse; the
// normal (±1 along `achse`) is emitted before the corners.
//
// `tex(x, y, z, s, t)` gives the texture coordinates of a corner (scene
// units in, anything out); pass KeineTextur to emit none.
//
// Degenerate input: a rectangle without area (an empty range) or with a
// value that is not finite emits nothing and returns false.
struct KeineTextur {
  bool operator()(float, float, float, float&, float&) const { return false; }
};

template <class Tex = KeineTextur>
bool RechteckQuad(GlApi& gl, Achse achse, float wert, float a0, float a1, float b0, float b1,
                  int richtung, Tex tex = {}) {
  if (!(std::isfinite(wert) && std::isfinite(a0) && std::isfinite(a1) && std::isfinite(b0) &&
        std::isfinite(b1))) {
    return false;
  }
  if (a0 > a1) std::swap(a0, a1);
  if (b0 > b1) std::swap(b0, b1);
  if (!(a1 > a0) || !(b1 > b0)) return false;
  const int k = static_cast<int>(achse);
  float n[3] = {0, 0, 0};
  n[k] = richtung < 0 ? -1.0f : 1.0f;
  gl.Normal(n[0], n[1], n[2]);
  // Counter-clockwise seen from +achse: (a0,b0) (a1,b0) (a1,b1) (a0,b1).
  const float ecken[4][2] = {{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}};
  static constexpr int kVor[4] = {0, 1, 2, 3};
  static constexpr int kRueck[4] = {0, 3, 2, 1};
  const int* folge = richtung < 0 ? kRueck : kVor;
  for (int i = 0; i < 4; ++i) {
    const float* e = ecken[folge[i]];
    float p[3];
    p[k] = wert;
    p[(k + 1) % 3] = e[0];
    p[(k + 2) % 3] = e[1];
    float s = 0, t = 0;
    if (tex(p[0], p[1], p[2], s, t)) gl.TexCoord(s, t);
    gl.Vertex(p[0], p[1], p[2]);
  }
  return true;
}

}  // namespace karvelo
