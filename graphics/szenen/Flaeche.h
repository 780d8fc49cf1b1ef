#pragma once
// Small drawing helpers shared by the part scenes (hanger parts, the wall
// behind hanger panels, the restraint-anchor scene, the channel element):
// faces whose corner order follows a wanted normal, strips between two rows
// of points, the grid loops of the broken concrete edges, and the texture
// matrix reset. Everything draws through the view's GlApi; nothing throws.

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "graphics/GlApi.h"
#include "model/panel/Punkt.h"

namespace karvelo::szene {

struct P3 {
  float x = 0, y = 0, z = 0;
};

inline P3 operator-(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 Kreuz(const P3& a, const P3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Skalar(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline bool Endlich(std::initializer_list<float> werte) {
  for (float v : werte) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

inline void Ecke(GlApi& gl, const P3& p) { gl.Vertex(p.x, p.y, p.z); }

// The texture matrix back to the identity; the model-view matrix current
// afterwards.
inline void TexturMatrixZuruecksetzen(GlApi& gl) {
  gl.MatrixMode(GL_TEXTURE);
  gl.LoadIdentity();
  gl.MatrixMode(GL_MODELVIEW);
}

// Texture coordinates of a corner: KeineTex emits none; a functor
// tex(P3, s, t) that returns true emits (s, t) before the corner.
struct KeineTex {
  bool operator()(const P3&, float&, float&) const { return false; }
};

template <class Tex>
void EckeTex(GlApi& gl, const P3& p, Tex& tex) {
  float s = 0, t = 0;
  if (tex(p, s, t)) gl.TexCoord(s, t);
  Ecke(gl, p);
}

// Inside an open Begin(Quads): the planar quad a b c d with the normal `n`,
// its corners in the order that runs counter-clockwise seen from the side
// `n` points to (a b c d, or a d c b when they run the other way).
template <class Tex = KeineTex>
void QuadZu(GlApi& gl, const P3& a, const P3& b, const P3& c, const P3& d, const P3& n,
            Tex tex = {}) {
  gl.Normal(n.x, n.y, n.z);
  const P3 flaeche = Kreuz(b - a, c - a);
  if (Skalar(flaeche, n) >= 0) {
    EckeTex(gl, a, tex), EckeTex(gl, b, tex), EckeTex(gl, c, tex), EckeTex(gl, d, tex);
  } else {
    EckeTex(gl, a, tex), EckeTex(gl, d, tex), EckeTex(gl, c, tex), EckeTex(gl, b, tex);
  }
}

// Inside an open Begin(Triangles): the triangle a b c with the normal `n`,
// wound as QuadZu winds its quads.
template <class Tex = KeineTex>
void DreieckZu(GlApi& gl, const P3& a, const P3& b, const P3& c, const P3& n, Tex tex = {}) {
  gl.Normal(n.x, n.y, n.z);
  EckeTex(gl, a, tex);
  if (Skalar(Kreuz(b - a, c - a), n) >= 0) {
    EckeTex(gl, b, tex), EckeTex(gl, c, tex);
  } else {
    EckeTex(gl, c, tex), EckeTex(gl, b, tex);
  }
}

// A triangle strip between two rows of points a[i] and b[i] (one pair per
// step) with the normals na[i] at a[i] and nb[i] at b[i] (a list of one
// normal serves every point of its row). Each pair is given as a[i], b[i] or
// as b[i], a[i], whichever makes the first triangle with an area run
// counter-clockwise seen from its normal, so the whole strip faces the side
// of its normals. Fewer than two pairs draw nothing.
inline void PaarStreifen(GlApi& gl, const std::vector<P3>& a, const std::vector<P3>& b,
                         const std::vector<P3>& na, const std::vector<P3>& nb) {
  const std::size_t paare = a.size() < b.size() ? a.size() : b.size();
  if (paare < 2 || na.empty() || nb.empty()) return;
  auto normale = [](const std::vector<P3>& n, std::size_t i) -> const P3& {
    return n[n.size() == 1 ? 0 : (i < n.size() ? i : n.size() - 1)];
  };
  bool tauschen = false;
  for (std::size_t i = 0; i + 1 < paare; ++i) {
    const P3 f = Kreuz(b[i] - a[i], a[i + 1] - a[i]);
    const float s = Skalar(f, normale(na, i));
    if (s != 0 && std::isfinite(s)) {
      tauschen = s < 0;
      break;
    }
  }
  gl.Begin(GlPrimitive::TriangleStrip);
  for (std::size_t i = 0; i < paare; ++i) {
    const P3& n1 = tauschen ? normale(nb, i) : normale(na, i);
    const P3& n2 = tauschen ? normale(na, i) : normale(nb, i);
    gl.Normal(n1.x, n1.y, n1.z);
    Ecke(gl, tauschen ? b[i] : a[i]);
    gl.Normal(n2.x, n2.y, n2.z);
    Ecke(gl, tauschen ? a[i] : b[i]);
  }
  gl.End();
}

inline void PaarStreifen(GlApi& gl, const std::vector<P3>& a, const std::vector<P3>& b,
                         const P3& n) {
  PaarStreifen(gl, a, b, std::vector<P3>{n}, std::vector<P3>{n});
}

// A triangle strip of points drawn as one face of a slab or wall, with the
// texture coordinates (x, y) of each point; `einzeln` is 1 for a strip that
// starts with a single point before its pairs. Drawn at z with the points'
// x and y; `tauschen` gives every pair after the leading single point in the
// other order, which turns the face to look the other way.
struct Streifen {
  std::vector<P3> punkte;
  int einzeln = 0;
};

inline void StreifenZeichnen(GlApi& gl, const Streifen& st, float z, bool tauschen) {
  gl.Begin(GlPrimitive::TriangleStrip);
  const std::size_t n = st.punkte.size();
  const std::size_t erst = st.einzeln > 0 ? std::size_t(st.einzeln) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = i;
    if (tauschen && i >= erst) {
      const std::size_t partner = (i - erst) % 2 == 0 ? i + 1 : i - 1;
      if (partner < n) k = partner;
    }
    const P3& p = st.punkte[k];
    gl.TexCoord(p.x, p.y);
    gl.Vertex(p.x, p.y, z);
  }
  gl.End();
}

// The loops of the broken concrete edges: `start`, `start` + s, ... while the
// coordinate, rounded to hundredths of a scene unit, lies below `ende`
// rounded alike. Calls f(coordinate) for each and returns the coordinate
// reached. A step that is not positive or not finite, or bounds that are not
// finite, run no step; at most kMaxSchritte steps are taken.
inline constexpr int32_t kMaxSchritte = 20000;

inline bool UnterHundertstel(float a, float b) {
  return std::nearbyint(double(a) * 100.0) < std::nearbyint(double(b) * 100.0);
}

template <class F>
float Schritte(float start, float ende, float s, F&& f) {
  float x = start;
  if (!(s > 0) || !Endlich({start, ende, s})) return x;
  for (int32_t k = 0; k < kMaxSchritte && UnterHundertstel(x, ende); ++k) {
    f(x);
    x += s;
  }
  return x;
}

// The normal of a face through its corners (TGrafik::G3_NormVektor).
P3 Normale(std::initializer_list<P3> ecken);

}  // namespace karvelo::szene
