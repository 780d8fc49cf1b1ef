#include "graphics/szenen/WandBeton.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/Grafik.h"
#include "graphics/szenen/Flaeche.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {
namespace {

using szene::Endlich;
using szene::P3;
using szene::Schritte;
using szene::Streifen;
using szene::StreifenZeichnen;

constexpr float kWandDicke = 0.5f;  // scene units

// The wall piece's measures in scene units.
struct Wand {
  float s = 0, d = 0, hx = 0, hy = 0, yt = 0, yb = 0, zw = 0, xm = 0, y0 = 0, yg = 0;
  bool gerade = false;  // the top is a straight edge
  bool ok = false;
};

Wand WandMasse(const TFertigteilHZ& FT, float f) {
  Wand w;
  const float H = FT.GetHoehe(), B = FT.GetBreite();
  const THaengezuganker& h = FT.PKH1();
  const std::string typ = h.GetAnkerTyp(true);
  const std::string obenTyp = FT.DZo1().GetAnkerTyp(true);
  w.s = std::max(H, B) / f / 10;
  w.d = w.s / 10;
  w.hx = B / f / 2 + w.s;
  w.hy = H / f / 2 + w.s;
  const bool a = typ.find('A') != std::string::npos;
  const bool zh = obenTyp.find("ZH") != std::string::npos;
  w.gerade = a || zh;
  if (a) {
    w.yt = (h.GetPosY() + h.GetHoehe() - h.LVersatz + h.Blechdicke / 2) / f;
  } else if (zh) {
    w.yt = FT.DZo1().GetPosY() / f;
  } else {
    w.yt = std::max(H / 2, h.GetPosY() + h.GetHoehe()) / f + w.s;
  }
  w.yb = w.gerade ? w.yt : w.yt + w.d;
  w.zw = h.GetLuftschicht() / f;
  // The grid: a step of 0 (a panel without size) would give no finite bound.
  if (!(w.s > 0) || !Endlich({w.s, w.hx, w.hy, w.yt, w.zw})) return w;
  w.xm = (std::floor(w.hx / w.s) - 1) * w.s;
  w.y0 = -std::floor(w.hy / w.s) * w.s;
  w.yg = std::floor(w.yt / w.s) * w.s;
  w.ok = Endlich({w.xm, w.y0, w.yg, w.yb, w.d});
  return w;
}

// The outline of the wall face as three triangle strips of (x, y) points:
// the middle between -xm and xm, and the left and right pieces out to the
// zigzag ends.
std::vector<Streifen> Umriss(const Wand& w) {
  const float s = w.s, d = w.d;
  std::vector<Streifen> st(3);
  auto& mitte = st[0].punkte;
  Schritte(-w.xm, w.xm, s, [&](float x) {
    mitte.push_back({x, -w.hy - d, 0});
    mitte.push_back({x, w.yb, 0});
    mitte.push_back({x + s / 2, -w.hy, 0});
    mitte.push_back({x + s / 2, w.yt, 0});
  });
  mitte.push_back({w.xm, -w.hy - d, 0});
  mitte.push_back({w.xm, w.yb, 0});

  auto& links = st[1].punkte;
  st[1].einzeln = 1;
  links.push_back({-w.xm, -w.hy - d, 0});
  float y = Schritte(w.y0, w.yg, s, [&](float r) {
    links.push_back({-w.hx - d, r, 0});
    links.push_back({-w.xm, r, 0});
    links.push_back({-w.hx, r + s / 2, 0});
    links.push_back({-w.xm, r + s / 2, 0});
  });
  links.push_back({-w.hx - d, y, 0});
  links.push_back({-w.xm, y, 0});
  links.push_back({-w.xm, w.yb, 0});

  auto& rechts = st[2].punkte;
  st[2].einzeln = 1;
  rechts.push_back({w.xm, -w.hy - d, 0});
  y = Schritte(w.y0, w.yg, s, [&](float r) {
    rechts.push_back({w.xm, r, 0});
    rechts.push_back({w.hx + d, r, 0});
    rechts.push_back({w.xm, r + s / 2, 0});
    rechts.push_back({w.hx, r + s / 2, 0});
  });
  rechts.push_back({w.xm, y, 0});
  rechts.push_back({w.hx + d, y, 0});
  rechts.push_back({w.xm, w.yb, 0});
  return st;
}

struct TexPunkt {
  P3 p;
  float s, t;
};

// A facet of four corners, its normal from its corners (counter-clockwise
// seen from the side it faces).
void Facette(GlApi& gl, const TexPunkt& a, const TexPunkt& b, const TexPunkt& c,
             const TexPunkt& d) {
  const P3 n = szene::Normale({a.p, b.p, c.p, d.p});
  gl.Normal(n.x, n.y, n.z);
  for (const TexPunkt* e : {&a, &b, &c, &d}) {
    gl.TexCoord(e->s, e->t);
    gl.Vertex(e->p.x, e->p.y, e->p.z);
  }
}

void Vorbereiten(TGrafik& g) {
  GlApi& gl = g.Gl();
  gl.BindTexture(g.TexturBeton());
  gl.Enable(GlCapability::Texture2D);
  szene::TexturMatrixZuruecksetzen(gl);
}

}  // namespace

void G3_Beton(TGrafik& g, const TFertigteilHZ& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  const Wand w = WandMasse(FT, float(Faktor));
  if (!w.ok) return;
  GlApi& gl = g.Gl();
  Vorbereiten(g);
  g.G3_FarbeBeton();
  const float s = w.s, d = w.d, zw = w.zw, T = kWandDicke;
  // The front face, towards the panel.
  gl.Normal(0, 0, -1);
  for (const Streifen& st : Umriss(w)) StreifenZeichnen(gl, st, zw, false);

  // Texture of the top and bottom: (x, 0) on the front, (x, T) at the back.
  auto oben = [&](float x, float y, float z) { return TexPunkt{{x, y, z}, x, z == zw ? 0 : T}; };
  gl.Begin(GlPrimitive::Quads);
  if (w.gerade) {
    gl.Normal(0, 1, 0);
    for (const TexPunkt& e : {oben(-w.xm, w.yt, zw), oben(-w.xm, w.yt, zw + T),
                              oben(w.xm, w.yt, zw + T), oben(w.xm, w.yt, zw)}) {
      gl.TexCoord(e.s, e.t);
      gl.Vertex(e.p.x, e.p.y, e.p.z);
    }
  } else {
    const float yt = w.yt, yd = w.yt + d;
    Schritte(-w.xm, w.xm, s, [&](float x) {
      Facette(gl, oben(x, yd, zw), oben(x, yd, zw + T), oben(x + s / 2, yt, zw + T),
              oben(x + s / 2, yt, zw));
      Facette(gl, oben(x + s / 2, yt, zw), oben(x + s / 2, yt, zw + T), oben(x + s, yd, zw + T),
              oben(x + s, yd, zw));
    });
  }
  // The bottom, always broken.
  const float yu = -w.hy, yud = -w.hy - d;
  Schritte(-w.xm, w.xm, s, [&](float x) {
    Facette(gl, oben(x, yud, zw + T), oben(x, yud, zw), oben(x + s / 2, yu, zw),
            oben(x + s / 2, yu, zw + T));
    Facette(gl, oben(x + s / 2, yu, zw + T), oben(x + s / 2, yu, zw), oben(x + s, yud, zw),
            oben(x + s, yud, zw + T));
  });
  gl.End();

  // The ends, texture (T, y) at the back and (0, y) at the front.
  auto ende = [&](float x, float y, float z) { return TexPunkt{{x, y, z}, z == zw ? 0 : T, y}; };
  const float hxd = w.hx + d;
  gl.Begin(GlPrimitive::Quads);
  Facette(gl, {{w.xm, yud, zw + T}, w.xm, T}, {{w.xm, yud, zw}, w.xm, 0}, ende(hxd, w.y0, zw),
          ende(hxd, w.y0, zw + T));
  float y = Schritte(w.y0, w.yg, s, [&](float r) {
    Facette(gl, ende(hxd, r, zw + T), ende(hxd, r, zw), ende(w.hx, r + s / 2, zw),
            ende(w.hx, r + s / 2, zw + T));
    Facette(gl, ende(w.hx, r + s / 2, zw + T), ende(w.hx, r + s / 2, zw), ende(hxd, r + s, zw),
            ende(hxd, r + s, zw + T));
  });
  Facette(gl, ende(hxd, y, zw + T), ende(hxd, y, zw), {{w.xm, w.yb, zw}, w.xm, 0},
          {{w.xm, w.yb, zw + T}, w.xm, T});
  gl.End();
  gl.Begin(GlPrimitive::Quads);
  Facette(gl, {{-w.xm, yud, zw}, -w.xm, 0}, {{-w.xm, yud, zw + T}, -w.xm, T},
          ende(-hxd, w.y0, zw + T), ende(-hxd, w.y0, zw));
  y = Schritte(w.y0, w.yg, s, [&](float r) {
    Facette(gl, ende(-hxd, r, zw), ende(-hxd, r, zw + T), ende(-w.hx, r + s / 2, zw + T),
            ende(-w.hx, r + s / 2, zw));
    Facette(gl, ende(-w.hx, r + s / 2, zw), ende(-w.hx, r + s / 2, zw + T),
            ende(-hxd, r + s, zw + T), ende(-hxd, r + s, zw));
  });
  Facette(gl, ende(-hxd, y, zw), ende(-hxd, y, zw + T), {{-w.xm, w.yb, zw + T}, -w.xm, T},
          {{-w.xm, w.yb, zw}, -w.xm, 0});
  gl.End();
  gl.Disable(GlCapability::Texture2D);
}

void G3_BetonRueckseite(TGrafik& g, const TFertigteilHZ& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  const Wand w = WandMasse(FT, float(Faktor));
  if (!w.ok) return;
  GlApi& gl = g.Gl();
  Vorbereiten(g);
  g.G3_FarbeFT();
  gl.Normal(0, 0, 1);
  gl.Enable(GlCapability::Blend);
  gl.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
  for (const Streifen& st : Umriss(w)) StreifenZeichnen(gl, st, w.zw + kWandDicke, true);
  gl.Disable(GlCapability::Blend);
  gl.Disable(GlCapability::Texture2D);
}

}  // namespace karvelo
