#include "graphics/primitive/Primitive.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "graphics/Grafik.h"
#include "graphics/primitive/Rechteck.h"
#include "model/channel/Schraube.h"

namespace karvelo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRundSegmente = 20;     // G3_Rund, G3_WindAnker_BetonAusschnitt
constexpr int kQuadrikSegmente = 25;  // the quadric-style solids
constexpr long kMaxZaehne = 20000;    // G3_Zahnung: 100 m of teeth

bool Endlich(std::initializer_list<float> werte) {
  for (float v : werte) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool Enthaelt(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// The mantle of a cylinder along +z from z = 0 to `hoehe`, laid out as GLU
// lays out one stack: a quad strip over `segmente` slices, corner i at angle
// 2*pi*i/segmente on (r sin a, r cos a). `innen` turns the faces (and the
// smooth normals) towards the axis.
void Mantel(GlApi& gl, float radius, float hoehe, int segmente, bool innen) {
  const float nv = innen ? -1.0f : 1.0f;
  gl.Begin(GlPrimitive::QuadStrip);
  for (int i = 0; i <= segmente; ++i) {
    const float a = i == segmente ? 0.0f : 2.0f * kPi * float(i) / float(segmente);
    const float s = std::sin(a), c = std::cos(a);
    gl.Normal(nv * s, nv * c, 0);
    if (innen) {
      gl.Vertex(radius * s, radius * c, hoehe);
      gl.Vertex(radius * s, radius * c, 0);
    } else {
      gl.Vertex(radius * s, radius * c, 0);
      gl.Vertex(radius * s, radius * c, hoehe);
    }
  }
  gl.End();
}

// A disc (innen = 0: a fan) or ring in the plane z = 0 with one loop, facing
// +z, or -z when `innen`.
void Scheibe(GlApi& gl, float innenRadius, float aussenRadius, int segmente, bool innen) {
  auto winkel = [&](int i) {
    return i == segmente ? 0.0f : 2.0f * kPi * float(i) / float(segmente);
  };
  gl.Normal(0, 0, innen ? -1.0f : 1.0f);
  if (innenRadius == 0) {
    gl.Begin(GlPrimitive::TriangleFan);
    gl.Vertex(0, 0, 0);
    for (int k = 0; k <= segmente; ++k) {
      const int i = innen ? k : segmente - k;
      const float a = winkel(i);
      gl.Vertex(aussenRadius * std::sin(a), aussenRadius * std::cos(a), 0);
    }
    gl.End();
    return;
  }
  gl.Begin(GlPrimitive::QuadStrip);
  for (int i = 0; i <= segmente; ++i) {
    const float a = winkel(i);
    const float s = std::sin(a), c = std::cos(a);
    if (innen) {
      gl.Vertex(innenRadius * s, innenRadius * c, 0);
      gl.Vertex(aussenRadius * s, aussenRadius * c, 0);
    } else {
      gl.Vertex(aussenRadius * s, aussenRadius * c, 0);
      gl.Vertex(innenRadius * s, innenRadius * c, 0);
    }
  }
  gl.End();
}

// A closed cylinder from z = z0 to z0 + laenge (ends facing away from it).
void Zylinder(GlApi& gl, float radius, float z0, float laenge, bool unten, bool oben) {
  gl.PushMatrix();
  gl.Translate(0, 0, z0);
  Mantel(gl, radius, laenge, kQuadrikSegmente, false);
  if (unten) Scheibe(gl, 0, radius, kQuadrikSegmente, true);
  if (oben) {
    gl.Translate(0, 0, laenge);
    Scheibe(gl, 0, radius, kQuadrikSegmente, false);
  }
  gl.PopMatrix();
}

}  // namespace

namespace {

// Sine and cosine of the 21 angles of G3_Rund, computed once: falling from
// 2π (the mantle and the bottom cap) and rising from 0 (the top cap), each
// angle as the float the drawing steps to.
struct RundWinkel {
  float sinAb[kRundSegmente + 1], cosAb[kRundSegmente + 1];
  float sinAuf[kRundSegmente + 1], cosAuf[kRundSegmente + 1];
  RundWinkel() {
    const float schritt = 2.0f * kPi / kRundSegmente;
    for (int i = 0; i <= kRundSegmente; ++i) {
      const float ab = 2.0f * kPi - schritt * float(i), auf = schritt * float(i);
      sinAb[i] = std::sin(ab), cosAb[i] = std::cos(ab);
      sinAuf[i] = std::sin(auf), cosAuf[i] = std::cos(auf);
    }
  }
};

const RundWinkel& RundTabelle() {
  static const RundWinkel tabelle;
  return tabelle;
}

}  // namespace

void G3_Rund(TGrafik& g, float px, float py, float pz, float Radius, float Laenge,
             std::string_view ou) {
  if (!Endlich({px, py, pz, Radius, Laenge})) return;
  GlApi& gl = g.Gl();
  const RundWinkel& w = RundTabelle();
  gl.PushMatrix();
  gl.Translate(px, py, pz);
  gl.Begin(GlPrimitive::TriangleStrip);
  for (int i = 0; i <= kRundSegmente; ++i) {
    const float s = w.sinAb[i], c = w.cosAb[i];
    gl.Normal(s, 0, c);
    gl.Vertex(Radius * s, 0, Radius * c);
    gl.Vertex(Radius * s, Laenge, Radius * c);
  }
  gl.End();
  if (Enthaelt(ou, 'o')) {
    gl.Begin(GlPrimitive::TriangleFan);
    gl.Normal(0, 1, 0);
    gl.Vertex(0, Laenge, 0);
    for (int i = 0; i <= kRundSegmente; ++i) {
      gl.Vertex(Radius * w.sinAuf[i], Laenge, Radius * w.cosAuf[i]);
    }
    gl.End();
  }
  if (Enthaelt(ou, 'u')) {
    gl.Begin(GlPrimitive::TriangleFan);
    gl.Normal(0, -1, 0);
    gl.Vertex(0, 0, 0);
    for (int i = 0; i <= kRundSegmente; ++i) {
      gl.Vertex(Radius * w.sinAb[i], 0, Radius * w.cosAb[i]);
    }
    gl.End();
  }
  gl.PopMatrix();
}

void G3_Mutter(TGrafik& g, float px, float py, float pz, const TSechskantMutter& SKM,
               int32_t Faktor, float Laenge) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float h = Laenge > 0 ? Laenge / f : SKM.GetDicke() / f;
  const float r = SKM.GetDurchmesser() / 2.0f / f;
  if (!Endlich({px, py, pz, h, r})) return;
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(px, py, pz);
  auto ecke = [&](float a, float y) { gl.Vertex(r * std::sin(a), y, r * std::cos(a)); };
  const float sechstel = kPi / 3.0f;
  gl.Begin(GlPrimitive::Quads);
  for (int k = 0; k < 6; ++k) {
    const float a = float(k) * sechstel;
    gl.Normal(std::sin(a + kPi / 6.0f), 0, std::cos(a + kPi / 6.0f));
    ecke(a + sechstel, h);
    ecke(a, h);
    ecke(a, 0);
    ecke(a + sechstel, 0);
  }
  gl.End();
  gl.Begin(GlPrimitive::TriangleFan);
  gl.Normal(0, 1, 0);
  gl.Vertex(0, h, 0);
  for (int k = 0; k <= 6; ++k) ecke(float(k) * sechstel, h);
  gl.End();
  gl.Begin(GlPrimitive::TriangleFan);
  gl.Normal(0, -1, 0);
  gl.Vertex(0, 0, 0);
  for (int k = 6; k >= 0; --k) ecke(float(k) * sechstel, 0);
  gl.End();
  gl.PopMatrix();
}

void G3_Block(TGrafik& g, float px, float py, float pz, float Breite, float Dicke) {
  if (!Endlich({px, py, pz, Breite, Dicke})) return;
  GlApi& gl = g.Gl();
  const float s = Breite / 2.0f;
  gl.PushMatrix();
  gl.Translate(px, py, pz);
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Z, s, -s, s, 0, Dicke, 1);
  RechteckQuad(gl, Achse::Y, Dicke, -s, s, -s, s, 1);
  RechteckQuad(gl, Achse::Z, -s, -s, s, 0, Dicke, -1);
  RechteckQuad(gl, Achse::X, s, 0, Dicke, -s, s, 1);
  RechteckQuad(gl, Achse::Y, 0, -s, s, -s, s, -1);
  RechteckQuad(gl, Achse::X, -s, 0, Dicke, -s, s, -1);
  gl.End();
  gl.PopMatrix();
}

void G3_Zahnung(TGrafik& g, float pX, float pY, float pZ, float Laenge, float Breite,
                float Seitenhoehe) {
  if (!Endlich({pX, pY, pZ, Laenge, Breite, Seitenhoehe})) return;
  GlApi& gl = g.Gl();
  const float l = Laenge / 2000.0f;
  const float w = Breite / 2000.0f;
  const float t = Seitenhoehe / 1000.0f;
  const float d = 0.002f;
  const float p = 0.0025f;
  gl.PushMatrix();
  gl.Translate(pX, pY, pZ);
  for (long k = 0; k < kMaxZaehne; ++k) {
    const float z0 = -l + float(k) * 2.0f * p;
    if (!(z0 < l)) break;
    gl.Begin(GlPrimitive::Quads);
    gl.Normal(0, 1, 1);
    gl.Vertex(-w, t - d, z0 + p);
    gl.Vertex(w, t - d, z0 + p);
    gl.Vertex(w, t, z0);
    gl.Vertex(-w, t, z0);
    gl.Normal(0, 1, -1);
    gl.Vertex(-w, t, z0 + 2 * p);
    gl.Vertex(w, t, z0 + 2 * p);
    gl.Vertex(w, t - d, z0 + p);
    gl.Vertex(-w, t - d, z0 + p);
    gl.End();
    gl.Begin(GlPrimitive::Triangles);
    gl.Normal(1, 0, 0);
    gl.Vertex(w, t, z0);
    gl.Vertex(w, t - d, z0 + p);
    gl.Vertex(w, t - d, z0);
    gl.Vertex(w, t - d, z0 + p);
    gl.Vertex(w, t, z0 + 2 * p);
    gl.Vertex(w, t - d, z0 + 2 * p);
    gl.Normal(-1, 0, 0);
    gl.Vertex(-w, t - d, z0);
    gl.Vertex(-w, t - d, z0 + p);
    gl.Vertex(-w, t, z0);
    gl.Vertex(-w, t - d, z0 + p);
    gl.Vertex(-w, t - d, z0 + 2 * p);
    gl.Vertex(-w, t, z0 + 2 * p);
    gl.End();
  }
  if (Seitenhoehe > 0) {
    gl.Begin(GlPrimitive::Quads);
    gl.Normal(1, 0, 0);
    gl.Vertex(w, t - d, -l);
    gl.Vertex(w, t - d, l);
    gl.Vertex(w, 0, l);
    gl.Vertex(w, 0, -l);
    gl.Normal(-1, 0, 0);
    gl.Vertex(-w, 0, -l);
    gl.Vertex(-w, 0, l);
    gl.Vertex(-w, t - d, l);
    gl.Vertex(-w, t - d, -l);
    gl.End();
  }
  gl.PopMatrix();
}

void G3_Duebel(TGrafik& g, float px, float py, float pz, const TSchraube& Duebel, int32_t USTyp,
               int32_t Faktor) {
  if (Faktor <= 0 || !Endlich({px, py, pz})) return;
  const float f = float(Faktor);
  // The washer is sized on a copy: drawing never changes the model.
  TUnterlegscheibe us = Duebel.US;
  us.MaszeSetzen(Duebel.GetDurchmesser(), USTyp == 1 ? "gez" : "125");
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(px, py, pz);
  G3_Rund(g, 0, 0, 0, float(Duebel.GetDurchmesser()) / 2.0f / f, Duebel.GetKlaemmlaenge() / f,
          "ou");
  G3_Mutter(g, 0, us.GetDicke() / f, 0, Duebel.SKM, Faktor, 0);
  if (us.GetTyp() == "gez" || us.GetTyp().empty()) {
    G3_Block(g, 0, 0, 0, us.GetDurchmesser() / f, us.GetDicke() / f);
  } else {
    G3_Rund(g, 0, 0, 0, us.GetDurchmesser() / 2.0f / f, us.GetDicke() / f, "ou");
  }
  gl.PopMatrix();
}

void ZylinderZeichnen(TGrafik& g, float radius, float laenge) {
  if (!Endlich({radius, laenge})) return;
  Zylinder(g.Gl(), radius, 0, laenge, true, true);
}

void RohrZeichnen(TGrafik& g, float radius, float dicke, float laenge) {
  if (!Endlich({radius, dicke, laenge})) return;
  GlApi& gl = g.Gl();
  gl.Color(0, 0, 0, 1);
  const float innen = radius - dicke;
  Mantel(gl, radius, laenge, kQuadrikSegmente, false);
  Mantel(gl, innen, laenge, kQuadrikSegmente, true);
  Scheibe(gl, innen, radius, kQuadrikSegmente, true);
  gl.PushMatrix();
  gl.Translate(0, 0, laenge);
  Scheibe(gl, innen, radius, kQuadrikSegmente, false);
  gl.PopMatrix();
  g.G3_FarbeEdelstahlBef();
}

void PlatteZeichnen(TGrafik& g, float laenge, float breite, float dicke) {
  if (!Endlich({laenge, breite, dicke})) return;
  GlApi& gl = g.Gl();
  gl.Translate(breite / 2.0f, laenge / 2.0f, 0);
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Z, -dicke, -breite, 0, -laenge, 0, -1);
  RechteckQuad(gl, Achse::Z, 0, -breite, 0, -laenge, 0, 1);
  RechteckQuad(gl, Achse::X, 0, -laenge, 0, -dicke, 0, 1);
  RechteckQuad(gl, Achse::X, -breite, -laenge, 0, -dicke, 0, -1);
  RechteckQuad(gl, Achse::Y, 0, -dicke, 0, -breite, 0, 1);
  RechteckQuad(gl, Achse::Y, -laenge, -dicke, 0, -breite, 0, -1);
  gl.End();
}

void SchraubeZeichnen(TGrafik& g, const TSchraube& Schraube, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float kopfRadius = Schraube.GetKopfDurchmesser() / 2.0f / f;
  const float kopfHoehe = Schraube.GetKopfDicke() / 2.0f / f;
  const float radius = float(Schraube.GetDurchmesser()) / 2.0f / f;
  const float laenge = Schraube.GetKlaemmlaenge() / f;
  if (!Endlich({kopfRadius, kopfHoehe, radius, laenge})) return;
  GlApi& gl = g.Gl();
  Zylinder(gl, kopfRadius, 0, kopfHoehe, true, true);
  Zylinder(gl, radius, -laenge, laenge, true, false);
}

void G3_WindAnker_BetonAusschnitt(TGrafik& g, float PX, float PY, float PZ, float radius,
                                  int32_t Richtung) {
  if (!Endlich({PX, PY, PZ, radius})) return;
  GlApi& gl = g.Gl();
  const float r = Richtung < 0 ? -1.0f : 1.0f;
  const float schritt = 2.0f * kPi / kRundSegmente * r;
  const float start = Richtung >= 0 ? 0.0f : 2.0f * kPi;
  const float ecken[4][2] = {{PX + radius, PY - r * radius},
                             {PX - radius, PY - r * radius},
                             {PX - radius, PY + r * radius},
                             {PX + radius, PY + r * radius}};
  constexpr int kProViertel = kRundSegmente / 4;
  // The texture runs on as on the panel face around the hole.
  auto ecke = [&](float x, float y) {
    gl.TexCoord(x / 2, y / 2);
    gl.Vertex(x, y, PZ);
  };
  for (int v = 0; v < 4; ++v) {
    gl.Begin(GlPrimitive::TriangleFan);
    ecke(ecken[v][0], ecken[v][1]);
    for (int i = 0; i <= kProViertel; ++i) {
      const float a = start + schritt * float(v * kProViertel + i);
      ecke(PX + radius * std::cos(a), PY - radius * std::sin(a));
    }
    gl.End();
  }
}

}  // namespace karvelo
