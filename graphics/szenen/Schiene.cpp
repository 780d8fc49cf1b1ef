#include "graphics/szenen/Schiene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "graphics/Grafik.h"
#include "graphics/primitive/Primitive.h"
#include "graphics/primitive/Rechteck.h"
#include "graphics/szenen/Flaeche.h"
#include "model/channel/Ankerschiene.h"
#include "model/channel/HKSchraube.h"
#include "model/channel/Kopfbolzen.h"
#include "model/channel/SchieneFertigteil.h"

namespace karvelo {
namespace {

using szene::Endlich;
using szene::P3;
using szene::QuadZu;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGrad = kPi / 180.0f;
constexpr int kTorusSegmente = 20;  // around the bar of a stirrup
constexpr int kTorusSchritte = 5;   // per quarter of the bend
// A stirrup far away: no edge more than a quarter pixel off the true
// circle, with at least a square bar and two steps per quarter of the bend.
constexpr int kMinSegmente = 4;
constexpr int kMinSchritte = 2;
constexpr float kFehler = 0.25f;
constexpr std::size_t kMaxBolzen = 10000;
constexpr float kKante = 0.5f;  // tooth width of a break line, scene units
constexpr int32_t kMaxZaehne = 10000;

// One place along the wall of the channel's cross-section: the point on its
// outer surface and the one on its inner surface, as (z, y).
struct Station {
  float zo, yo, zi, yi;
};

// Angles in degrees from a to b: a, a + 18, ... while below b, then b.
std::vector<float> Winkel(float a, float b) {
  std::vector<float> w;
  for (int k = 0; k < 40; ++k) {
    const float x = a + 18.0f * float(k);
    if (!(x < b - 1e-3f)) break;
    w.push_back(x);
  }
  w.push_back(b);
  return w;
}

// The cross-section as stations from the +z lip's slot edge round the
// channel to the -z lip's slot edge (scene units).
std::vector<Station> Querschnitt(const TAnkerschiene& S, float f) {
  const float B = S.GetBreite() / f, H = S.GetHoehe() / f, t = S.GetBlechdicke() / f;
  const float r = S.GetInnenradius() / f, o = S.GetOeffnung() / f;
  const float R = r + t;
  const float cz = B / 2 - R;
  const bool gebogen = S.GetBreite() > 38;
  const float alpha = gebogen ? 180.0f - S.GetEinbiegung_Winkel() : 90.0f;
  std::vector<Station> st;
  auto bogen = [&](float zc, float yc, float grad) {
    const float a = grad * kGrad;
    st.push_back(
        {zc + R * std::cos(a), yc + R * std::sin(a), zc + r * std::cos(a), yc + r * std::sin(a)});
  };
  // The +z lip: flat to the slot edge, or bent on along the tangent of the
  // corner's end.
  Station lippe{o / 2, 0, o / 2, -t};
  if (gebogen) {
    const float a = alpha * kGrad, cy = -R, d = o / 2 - cz;
    const float ez = cz + d;
    const float ey = cy + std::tan(a - kPi / 2) * (d - R * std::cos(a)) + R * std::sin(a);
    lippe = {ez, ey, ez - r * std::cos(a), ey - t * std::sin(a)};
  }
  st.push_back(lippe);
  // +z top corner from the lip (alpha) down to the side wall (0), then the
  // bottom corner from the side wall (360) to the bottom plate (270).
  const std::vector<float> oben = Winkel(0, alpha);
  for (auto it = oben.rbegin(); it != oben.rend(); ++it) bogen(cz, -R, *it);
  const std::vector<float> untenPlus = Winkel(270, 360);
  for (auto it = untenPlus.rbegin(); it != untenPlus.rend(); ++it) bogen(cz, -H + R, *it);
  // -z bottom corner from the plate (270) to the side wall (180), top corner
  // from the side wall (180) to the lip (180 - alpha).
  const std::vector<float> untenMinus = Winkel(180, 270);
  for (auto it = untenMinus.rbegin(); it != untenMinus.rend(); ++it) bogen(-cz, -H + R, *it);
  const std::vector<float> obenMinus = Winkel(180 - alpha, 180);
  for (auto it = obenMinus.rbegin(); it != obenMinus.rend(); ++it) bogen(-cz, -R, *it);
  st.push_back({-lippe.zo, lippe.yo, -lippe.zi, lippe.yi});
  return st;
}

// The unit vector in the (y, z) plane at right angles to the segment
// (z0, y0) - (z1, y1) on the side `seite` points to, as a scene normal.
P3 Senkrecht(float z0, float y0, float z1, float y1, float seiteZ, float seiteY) {
  const float dz = z1 - z0, dy = y1 - y0;
  float nz = dy, ny = -dz;
  if (nz * seiteZ + ny * seiteY < 0) nz = -nz, ny = -ny;
  return {0, ny, nz};
}

// Faces along the channel between consecutive points of one surface of the
// cross-section (outer: `aussen`, else inner), each facing away from the
// other surface.
void Laengsflaechen(GlApi& gl, const std::vector<Station>& st, float x0, float x1, bool aussen) {
  gl.Begin(GlPrimitive::Quads);
  for (std::size_t i = 0; i + 1 < st.size(); ++i) {
    const Station& a = st[i];
    const Station& b = st[i + 1];
    const float za = aussen ? a.zo : a.zi, ya = aussen ? a.yo : a.yi;
    const float zb = aussen ? b.zo : b.zi, yb = aussen ? b.yo : b.yi;
    if (za == zb && ya == yb) continue;
    // Away from the other surface: outer minus inner, or the reverse.
    const float sz = (a.zo + b.zo - a.zi - b.zi) * (aussen ? 1.0f : -1.0f);
    const float sy = (a.yo + b.yo - a.yi - b.yi) * (aussen ? 1.0f : -1.0f);
    const P3 n = Senkrecht(za, ya, zb, yb, sz, sy);
    QuadZu(gl, {x0, ya, za}, {x1, ya, za}, {x1, yb, zb}, {x0, yb, zb}, n);
  }
  gl.End();
}

// The face across the wall at a lip's slot edge, facing away from the
// neighbouring station.
void Lippenende(GlApi& gl, const Station& s, const Station& nachbar, float x0, float x1) {
  const float sz = (s.zo + s.zi) - (nachbar.zo + nachbar.zi);
  const float sy = (s.yo + s.yi) - (nachbar.yo + nachbar.yi);
  const P3 n = Senkrecht(s.zo, s.yo, s.zi, s.yi, sz, sy);
  gl.Begin(GlPrimitive::Quads);
  QuadZu(gl, {x0, s.yo, s.zo}, {x1, s.yo, s.zo}, {x1, s.yi, s.zi}, {x0, s.yi, s.zi}, n);
  gl.End();
}

// The cross-section at x, facing +x (richtung 1) or -x: one face per piece
// of wall between two stations.
void Stirnflaeche(GlApi& gl, const std::vector<Station>& st, float x, float richtung) {
  gl.Begin(GlPrimitive::Quads);
  for (std::size_t i = 0; i + 1 < st.size(); ++i) {
    const Station& a = st[i];
    const Station& b = st[i + 1];
    QuadZu(gl, {x, a.yo, a.zo}, {x, a.yi, a.zi}, {x, b.yi, b.zi}, {x, b.yo, b.zo},
           {richtung, 0, 0});
  }
  gl.End();
}

// Texture coordinates of the member's horizontal faces: (x, z).
struct TexXZ {
  bool operator()(const P3& p, float& s, float& t) const { return s = p.x, t = p.z, true; }
};

// A side of the member drawn as a break line of teeth. The side runs along
// x (`entlangX`) or z from a0 to a1 at `lage` on the other axis; `aussen`
// (+1 or -1) is the outward direction on that axis. The member spans y from
// `unten` to 0. A side shorter than one tooth is drawn as a plain face.
void Bruchkante(GlApi& gl, bool entlangX, float lage, float a0, float a1, float aussen,
                float unten) {
  const float s = a1 - a0;
  const double anzahl = std::floor(double(s) / double(kKante));
  auto punkt = [&](float a, float raus, float y) -> P3 {
    const float q = lage + aussen * raus;
    return entlangX ? P3{a, y, q} : P3{q, y, a};
  };
  auto seitenTex = [entlangX](const P3& p, float& u, float& v) {
    u = entlangX ? p.x : p.z;
    v = p.y;
    return true;
  };
  const P3 raus = entlangX ? P3{0, 0, aussen} : P3{aussen, 0, 0};
  if (!(anzahl >= 1)) {
    gl.Begin(GlPrimitive::Quads);
    QuadZu(gl, punkt(a0, 0, unten), punkt(a1, 0, unten), punkt(a1, 0, 0), punkt(a0, 0, 0), raus,
           seitenTex);
    gl.End();
    return;
  }
  const int32_t n = anzahl > kMaxZaehne ? kMaxZaehne : int32_t(anzahl);
  const float w = s / float(n);
  const float spitze = 0.2f * w;
  gl.Begin(GlPrimitive::Triangles);
  for (int32_t i = 0; i < n; ++i) {
    const float a = a0 + float(i) * w;
    for (float y : {0.0f, unten}) {
      szene::DreieckZu(gl, punkt(a, 0, y), punkt(a + w, 0, y), punkt(a + w / 2, spitze, y),
                       {0, y == 0 ? 1.0f : -1.0f, 0}, TexXZ{});
    }
  }
  gl.End();
  // The flank normals of the first tooth serve every tooth of the side.
  const P3 n1 =
      szene::Normale({punkt(a0, 0, 0), punkt(a0, 0, unten), punkt(a0 + w / 2, spitze, unten)});
  const P3 n2 = szene::Normale(
      {punkt(a0 + w / 2, spitze, 0), punkt(a0 + w / 2, spitze, unten), punkt(a0 + w, 0, unten)});
  auto nachAussen = [&](P3 n) { return szene::Skalar(n, raus) < 0 ? P3{-n.x, -n.y, -n.z} : n; };
  const P3 f1 = nachAussen(n1), f2 = nachAussen(n2);
  gl.Begin(GlPrimitive::Quads);
  for (int32_t i = 0; i < n; ++i) {
    const float a = a0 + float(i) * w;
    QuadZu(gl, punkt(a, 0, unten), punkt(a + w / 2, spitze, unten), punkt(a + w / 2, spitze, 0),
           punkt(a, 0, 0), f1, seitenTex);
    QuadZu(gl, punkt(a + w / 2, spitze, unten), punkt(a + w, 0, unten), punkt(a + w, 0, 0),
           punkt(a + w / 2, spitze, 0), f2, seitenTex);
  }
  gl.End();
}

struct Ausdehnung {
  float c11, c12, c21, c22, unten;
  bool c11Ab, c12Ab, c21Ab, c22Ab;
};

Ausdehnung Masse(const TSchieneFertigteil& SF, float f) {
  const float L = SF.VKA.GetLaenge(), B = SF.VKA.GetBreite();
  Ausdehnung a{};
  const float c_11 = SF.GetRandabstand_c_11(), c_12 = SF.GetRandabstand_c_12();
  const float e_21 = SF.GetRandabstand_e_21(), e_22 = SF.GetRandabstand_e_22();
  a.c11Ab = c_11 > 0;
  a.c12Ab = c_12 > 0;
  a.c21Ab = e_21 > 0;
  a.c22Ab = e_22 > 0;
  a.c11 = (a.c11Ab ? std::min(c_11, 150.0f) : B / 2 + 50) / f;
  a.c12 = (a.c12Ab ? std::min(c_12, 150.0f) : B / 2 + 50) / f;
  a.c21 = (L / 2 + (a.c21Ab ? std::min(e_21, 150.0f) : 60.0f)) / f;
  a.c22 = (L / 2 + (a.c22Ab ? std::min(e_22, 150.0f) : 60.0f)) / f;
  const float dicke = SF.GetDicke();
  a.unten = dicke > 0 ? -std::min(dicke, 200.0f) / f : -SF.GetMinBetondicke() / f;
  return a;
}

// The edge bars and the stirrups of the member's reinforcement.
void Bewehrung(TGrafik& g, const TSchieneFertigteil& SF, float f, const Ausdehnung& m) {
  GlApi& gl = g.Gl();
  const float d = float(SF.GetBewehrung_Durchmesser()) / f;
  const float ds = float(SF.GetBuegelBewehrung_Durchmesser()) / f;
  const float ra = float(SF.GetBewehrung_Randabstand()) / f;
  const float ro = float(SF.GetBewehrung_RandOben()) / f;
  const float versatz = ds > 0 ? 1.5f * ds : 0.0f;
  if (d > 0) {
    // Turned a quarter about +z, the bars (along the local +y of G3_Rund)
    // run along -x from the +x end: local (x, y, z) is scene (y, -x, z).
    const float laenge = m.c21 + m.c22 - (m.c21Ab ? ra : 0) - (m.c22Ab ? ra : 0);
    const float xs = m.c22 - (m.c22Ab ? ra : 0);
    const float z = m.c11 - (d / 2 + ra) - versatz;
    gl.PushMatrix();
    gl.Rotate(90, 0, 0, 1);
    G3_Rund(g, -(d / 2 + ro) - versatz, -xs, z, d / 2, laenge, "ou");
    G3_Rund(g, m.unten + (d / 2 + ra) + versatz, -xs, z, d / 2, laenge, "ou");
    gl.PopMatrix();
  }
  if (ds > 0) {
    const TAnkerschiene& S = SF.VKA;
    const float hoehe = SF.Verbundversagen_Rueckhaengebewehrung_BewehrungGesamtlaenge() / f;
    const float w = 6 * ds;
    const float py = -S.GetHoehe() / f, pz = 3 * ds;
    const std::vector<float> xs =
        BuegelPositionen(S.GetLaenge() / f, S.GetBolzenEndAbstand() / f, S.GetBolzenabstand() / f,
                         w, SF.GetBewehrung_Anzahl());
    if (xs.empty()) return;
    // One level of detail for the row, as fine as its nearest stirrup needs:
    // the depth is linear along the row, so the nearest point of the row is
    // a corner of the box round it.
    float pixel = 0;
    for (const float x : {xs.front(), xs.back()}) {
      for (const float y : {py - hoehe, py}) {
        for (const float z : {pz - w, pz}) pixel = std::max(pixel, g.PixelJeEinheit(x, y, z));
      }
    }
    const BuegelDetail detail = BuegelDetailFuer(pixel, ds, w);
    for (float x : xs) G3_Buegelbewehrung(g, x, py, pz, ds, hoehe, w, false, detail);
  }
}

}  // namespace

void G3_Schiene(TGrafik& g, const TAnkerschiene& S, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float L = S.GetLaenge() / f;
  if (!(L > 0) || !Endlich({L, S.GetBreite(), S.GetHoehe(), S.GetBlechdicke(), S.GetInnenradius(),
                            S.GetOeffnung(), S.GetEinbiegung_Winkel()})) {
    return;
  }
  GlApi& gl = g.Gl();
  const std::vector<Station> st = Querschnitt(S, f);
  const bool gebogen = S.GetBreite() > 38;
  const float x0 = -L / 2, x1 = L / 2;
  g.G3_FarbeEdelstahlBef();
  Laengsflaechen(gl, st, x0, x1, true);
  Stirnflaeche(gl, st, x1, 1);
  Stirnflaeche(gl, st, x0, -1);
  if (!gebogen) {
    Lippenende(gl, st.front(), st[1], x0, x1);
    Lippenende(gl, st.back(), st[st.size() - 2], x0, x1);
  }
  g.G3_FarbeEdelstahlInnen();
  Laengsflaechen(gl, st, x0, x1, false);
  if (gebogen) {
    Lippenende(gl, st.front(), st[1], x0, x1);
    Lippenende(gl, st.back(), st[st.size() - 2], x0, x1);
  }
  // The studs: the layout has one entry more than there are studs.
  const std::vector<float>& raster = S.GetBolzenraster();
  float x = -S.GetLaenge() / 2;
  for (std::size_t k = 0; k + 1 < raster.size() && k < kMaxBolzen; ++k) {
    x += raster[k];
    G3_Bolzen(g, S.KB, x / f, -S.GetHoehe() / f, 0, Faktor);
  }
}

void G3_Bolzen(TGrafik& g, const TKopfbolzen& B, float px, float py, float pz, int32_t Faktor) {
  if (Faktor <= 0 || !Endlich({px, py, pz})) return;
  const float f = float(Faktor);
  const float d = B.GetDurchmesser() / f, h = B.GetHoehe() / f;
  const float dk = B.GetKopfDurchmesser() / f, hk = B.GetKopfHoehe() / f;
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(px, py, pz);
  g.G3_FarbeEdelstahlBef();
  G3_Rund(g, 0, -h, 0, d / 2, h, "");
  G3_Rund(g, 0, -(h + hk), 0, dk / 2, hk, "ou");
  gl.PopMatrix();
}

void G3_Schraube(TGrafik& g, const THKSchraube& S, float px, float py, float pz, int32_t Faktor) {
  if (Faktor <= 0 || !Endlich({px, py, pz})) return;
  const float f = float(Faktor);
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(px, py, pz);
  g.G3_FarbeEdelstahl();
  const float y0 = -10.0f / f;
  G3_Rund(g, 0, y0, 0, float(S.GetDurchmesser()) / 2 / f, S.GetKlaemmlaenge() / f, "o");
  // The hammer head below the level y0: head width along x, length along z.
  const float kb = S.GetKopfbreite() / 2 / f, kl = S.GetKopflaenge() / 2 / f;
  const float yk = y0 - S.GetKopfDicke() / f;
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::X, kb, yk, y0, -kl, kl, 1);
  RechteckQuad(gl, Achse::X, -kb, yk, y0, -kl, kl, -1);
  RechteckQuad(gl, Achse::Y, y0, -kl, kl, -kb, kb, 1);
  RechteckQuad(gl, Achse::Y, yk, -kl, kl, -kb, kb, -1);
  RechteckQuad(gl, Achse::Z, kl, -kb, kb, yk, y0, 1);
  RechteckQuad(gl, Achse::Z, -kl, -kb, kb, yk, y0, -1);
  gl.End();
  G3_Rund(g, 0, 0, 0, S.US.GetDurchmesser() / 2 / f, S.US.GetDicke() / f, "ou");
  G3_Mutter(g, 0, S.US.GetDicke() / f, 0, S.SKM, Faktor, 0);
  gl.PopMatrix();
}

std::vector<float> BuegelPositionen(float L, float EndAbstand, float Abstand, float w,
                                    int32_t Anzahl) {
  std::vector<float> x;
  if (!Endlich({L, EndAbstand, w})) return x;
  const bool zwei = Anzahl > 2;
  const float start = -L / 2 + EndAbstand - w / 2;
  if (!(start < L / 2)) return x;
  if (zwei) x.push_back(start);
  x.push_back(start + w);
  if (!(Abstand > 0) || !std::isfinite(Abstand)) return x;
  for (int32_t k = 1; k < 10000; ++k) {
    const float p = start + float(k) * Abstand;
    if (!(p < L / 2)) break;
    x.push_back(p);
    if (zwei) x.push_back(p + w);
  }
  return x;
}

BuegelDetail BuegelDetailFuer(float pixelJeEinheit, float Durchmesser, float Breite) {
  BuegelDetail d;
  if (!(pixelJeEinheit < std::numeric_limits<float>::infinity()) ||
      !Endlich({Durchmesser, Breite})) {
    return d;
  }
  // The fewest corners of a circle of `radius` pixels whose edges stay
  // within kFehler of the true circle (r (1 - cos(pi / n)) <= kFehler), at
  // most `hoechstens` (a huge circle gives no finite count).
  auto ecken = [](float radius, int hoechstens) {
    if (!(radius > kFehler)) return 0;
    const float n = kPi / std::acos(1.0f - kFehler / radius);
    return n < float(hoechstens) ? int(std::ceil(n)) : hoechstens;
  };
  int n = ecken(std::abs(Durchmesser) / 2 * pixelJeEinheit, kTorusSegmente);
  n += n % 2;  // even: the bar looks the same from both sides
  d.Segmente = std::clamp(n, kMinSegmente, kTorusSegmente);
  // The bend's outer edge, a quarter circle per kTorusSchritte steps.
  const int bogen = ecken(std::abs(Breite) / 2 * pixelJeEinheit, 4 * kTorusSchritte);
  d.Schritte = std::clamp((bogen + 3) / 4, kMinSchritte, kTorusSchritte);
  return d;
}

void G3_Buegelbewehrung(TGrafik& g, float px, float py, float pz, float Durchmesser, float Hoehe,
                        float Breite, bool /*Geschlossen*/, BuegelDetail detail) {
  if (!Endlich({px, py, pz, Durchmesser, Hoehe, Breite})) return;
  GlApi& gl = g.Gl();
  const float rho = Durchmesser / 2;
  const float b = Breite / 2 - rho;
  const int segmente = std::clamp(detail.Segmente, 3, kTorusSegmente);
  const int schritte = 2 * std::clamp(detail.Schritte, 1, kTorusSchritte);
  // Sine and cosine round the legs (falling from 2π, as G3_Rund's
  // cylinders run), round the bend's bar (rising from 0; the last angle is
  // the first again) and along the bend.
  float sinAb[kTorusSegmente + 1], cosAb[kTorusSegmente + 1];
  float sinPsi[kTorusSegmente + 1], cosPsi[kTorusSegmente + 1];
  float sinPhi[2 * kTorusSchritte + 1], cosPhi[2 * kTorusSchritte + 1];
  const float schritt = 2 * kPi / float(segmente);
  for (int k = 0; k <= segmente; ++k) {
    const float ab = 2 * kPi - schritt * float(k);
    sinAb[k] = std::sin(ab), cosAb[k] = std::cos(ab);
    const float psi = k == segmente ? 0.0f : 2 * kPi * float(k) / float(segmente);
    sinPsi[k] = std::sin(psi), cosPsi[k] = std::cos(psi);
  }
  for (int j = 0; j <= schritte; ++j) {
    const float phi = kPi * float(j) / float(schritte);
    sinPhi[j] = std::sin(phi), cosPhi[j] = std::cos(phi);
  }
  // No matrix of its own: the corners are placed at (px, py, pz) directly,
  // so the stirrups of a row reach OpenGL as one run of primitives.
  const float unten = py - Hoehe, laenge = Hoehe - Breite / 2;
  // A leg: the mantle of a bar along +y from y = unten, axis at z = zAchse,
  // and the disc closing its lower end, facing -y.
  auto bein = [&](float zAchse) {
    gl.Begin(GlPrimitive::TriangleStrip);
    for (int k = 0; k <= segmente; ++k) {
      const float s = sinAb[k], c = cosAb[k];
      gl.Normal(s, 0, c);
      gl.Vertex(px + rho * s, unten, zAchse + rho * c);
      gl.Vertex(px + rho * s, unten + laenge, zAchse + rho * c);
    }
    gl.End();
    gl.Begin(GlPrimitive::TriangleFan);
    gl.Normal(0, -1, 0);
    gl.Vertex(px, unten, zAchse);
    for (int k = 0; k <= segmente; ++k)
      gl.Vertex(px + rho * sinAb[k], unten, zAchse + rho * cosAb[k]);
    gl.End();
  };
  bein(pz - rho);
  bein(pz - Breite + rho);
  // The bend: a half torus about the centre (y, z) = (-Breite/2, -Breite/2),
  // from the leg at z = -rho over the top to the leg at z = -Breite + rho:
  // `schritte` steps phi along it, `segmente` segments psi round the bar.
  const float cy = py - Breite / 2, cz = pz - Breite / 2;
  // A point on the bar's surface and its normal (away from the bar's axis).
  auto punkt = [&](int j, int k, P3& n) {
    n = {sinPsi[k], cosPsi[k] * sinPhi[j], cosPsi[k] * cosPhi[j]};
    const float r = b + rho * cosPsi[k];
    return P3{px + rho * sinPsi[k], cy + r * sinPhi[j], cz + r * cosPhi[j]};
  };
  // Every strip runs the same way: the first triangle decides the order of
  // each pair for all of them.
  P3 n0, n1, n2;
  const P3 a0 = punkt(0, 0, n0), b0 = punkt(1, 0, n1), a1 = punkt(0, 1, n2);
  const bool tauschen = szene::Skalar(szene::Kreuz(b0 - a0, a1 - a0), n0) < 0;
  // One strip over all rings: each ring's strip is joined to the next by
  // two repeated corners (triangles without area), which keeps the winding
  // of the following ones.
  gl.Begin(GlPrimitive::TriangleStrip);
  for (int j = 0; j < schritte; ++j) {
    for (int k = 0; k <= segmente; ++k) {
      P3 na, nb;
      const P3 a = punkt(tauschen ? j + 1 : j, k, na);
      const P3 c = punkt(tauschen ? j : j + 1, k, nb);
      if (j > 0 && k == 0) {
        gl.Normal(na.x, na.y, na.z);
        szene::Ecke(gl, a);  // the second repeated corner
      }
      gl.Normal(na.x, na.y, na.z);
      szene::Ecke(gl, a);
      gl.Normal(nb.x, nb.y, nb.z);
      szene::Ecke(gl, c);
      if (j + 1 < schritte && k == segmente) szene::Ecke(gl, c);  // the first
    }
  }
  gl.End();
}

void G3_SFertigteil(TGrafik& g, const TSchieneFertigteil& SF, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const Ausdehnung m = Masse(SF, f);
  const float L = SF.VKA.GetLaenge() / f, B = SF.VKA.GetBreite() / f, H = SF.VKA.GetHoehe() / f;
  if (!Endlich({m.c11, m.c12, m.c21, m.c22, m.unten, L, B, H})) return;
  GlApi& gl = g.Gl();
  gl.BindTexture(g.TexturFertigteil());
  gl.Enable(GlCapability::Texture2D);
  if (SF.GetZugbewehrung() || SF.GetQuerbewehrung()) {
    g.G3_FarbeStahl();
    Bewehrung(g, SF, f, m);
  }
  szene::TexturMatrixZuruecksetzen(gl);
  g.G3_FarbeFT();
  gl.Enable(GlCapability::Blend);
  gl.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
  auto texXZ = [](float x, float, float z, float& s, float& t) { return s = x, t = z, true; };
  auto texXY = [](float x, float y, float, float& s, float& t) { return s = x, t = y, true; };
  auto texZY = [](float, float y, float z, float& s, float& t) { return s = z, t = y, true; };
  gl.Begin(GlPrimitive::Quads);
  // The top with the channel's pocket left open (a plane of constant y spans
  // z, then x).
  RechteckQuad(gl, Achse::Y, 0, -m.c12, m.c11, L / 2, m.c22, 1, texXZ);
  RechteckQuad(gl, Achse::Y, 0, -m.c12, m.c11, -m.c21, -L / 2, 1, texXZ);
  RechteckQuad(gl, Achse::Y, 0, -m.c12, -B / 2, -L / 2, L / 2, 1, texXZ);
  RechteckQuad(gl, Achse::Y, 0, B / 2, m.c11, -L / 2, L / 2, 1, texXZ);
  // The pocket walls, facing into the pocket; it has no floor.
  RechteckQuad(gl, Achse::Z, B / 2, -L / 2, L / 2, -H, 0, -1, texXY);
  RechteckQuad(gl, Achse::Z, -B / 2, -L / 2, L / 2, -H, 0, 1, texXY);
  RechteckQuad(gl, Achse::X, L / 2, -H, 0, -B / 2, B / 2, -1, texZY);
  RechteckQuad(gl, Achse::X, -L / 2, -H, 0, -B / 2, B / 2, 1, texZY);
  RechteckQuad(gl, Achse::Y, m.unten, -m.c12, m.c11, -m.c21, m.c22, -1, texXZ);
  if (m.c12Ab) RechteckQuad(gl, Achse::Z, -m.c12, -m.c21, m.c22, m.unten, 0, -1, texXY);
  if (m.c11Ab) RechteckQuad(gl, Achse::Z, m.c11, -m.c21, m.c22, m.unten, 0, 1, texXY);
  if (m.c21Ab) RechteckQuad(gl, Achse::X, -m.c21, m.unten, 0, -m.c12, m.c11, -1, texZY);
  if (m.c22Ab) RechteckQuad(gl, Achse::X, m.c22, m.unten, 0, -m.c12, m.c11, 1, texZY);
  gl.End();
  if (!m.c12Ab) Bruchkante(gl, true, -m.c12, -m.c21, m.c22, -1, m.unten);
  if (!m.c11Ab) Bruchkante(gl, true, m.c11, -m.c21, m.c22, 1, m.unten);
  if (!m.c21Ab) Bruchkante(gl, false, -m.c21, -m.c12, m.c11, -1, m.unten);
  if (!m.c22Ab) Bruchkante(gl, false, m.c22, -m.c12, m.c11, 1, m.unten);
  gl.Disable(GlCapability::Blend);
  gl.Disable(GlCapability::Texture2D);
}

}  // namespace karvelo
