#include "graphics/szenen/TeileEJ.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/Text.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Primitive.h"
#include "graphics/primitive/Rechteck.h"
#include "graphics/szenen/Flaeche.h"
#include "model/channel/Schraube.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {
namespace {

using szene::Endlich;
using szene::P3;
using szene::Schritte;
using szene::Streifen;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGrad = kPi / 180.0f;
constexpr double kMaxPfosten = 50000;  // steps n; 2n + 1 posts

// A number read from `text` from its character `ab` (0-based) on; 0 when
// the text is shorter or the rest is no number.
float ZahlAb(const std::string& text, std::size_t ab) {
  if (text.size() <= ab) return 0;
  double v = 0;
  if (!ParseDecimal(std::string_view(text).substr(ab), v) || !std::isfinite(v)) return 0;
  return float(v);
}

// One bend of the profile: a quarter ring between the radii t and 2t about
// (cx, cy), from `start` degrees in 5 steps of 18 degrees; a point at radius
// ρ and angle θ lies at x = cx + σ ρ sin θ, y = cy + ρ cos θ. Its two end
// faces at z0 and z1 and its outer and inner curved faces.
void Biegung(GlApi& gl, float cx, float cy, float start, float sigma, float t, float z0, float z1) {
  std::vector<P3> i0, a0, i1, a1, na, ni;
  for (int k = 0; k <= 5; ++k) {
    const float th = (start + 18.0f * float(k)) * kGrad;
    const float s = std::sin(th), c = std::cos(th);
    auto punkt = [&](float rho, float z) { return P3{cx + sigma * rho * s, cy + rho * c, z}; };
    i0.push_back(punkt(t, z0));
    a0.push_back(punkt(2 * t, z0));
    i1.push_back(punkt(t, z1));
    a1.push_back(punkt(2 * t, z1));
    na.push_back({sigma * s, c, 0});
    ni.push_back({-sigma * s, -c, 0});
  }
  szene::PaarStreifen(gl, i0, a0, P3{0, 0, -1});
  szene::PaarStreifen(gl, i1, a1, P3{0, 0, 1});
  szene::PaarStreifen(gl, a0, a1, na, na);
  szene::PaarStreifen(gl, i0, i1, ni, ni);
}

}  // namespace

void G3_EinspannAnker(TGrafik& g, const TEinspannAnker& E, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float t = E.GetProfilDicke() / f, H = E.GetProfilHoehe() / f;
  const float b = E.GetProfilBreite() / 2 / f, u = E.GetProfilUBreite() / 2 / f;
  const float z0 = -E.GetEinbindetiefe() / f, z1 = (E.GetLaenge() - E.GetEinbindetiefe()) / f;
  if (!Endlich({E.GetPosX(), E.GetPosY(), t, H, b, u, z0, z1, E.GetLuftschicht(),
                E.GetDruckpunktAbstand(), E.GetDuebelAbstand(), E.GetProfilBetonAbstand()})) {
    return;
  }
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(E.GetPosX() / f, E.GetPosY() / f, 0);
  g.G3_FarbeEdelstahl();

  // The hat-shaped profile: base plate, two webs, two flanges, four bends.
  struct Stueck {
    float x0, x1, y0, y1;
  };
  const Stueck stuecke[] = {{-(u - 2 * t), u - 2 * t, 0, t},
                            {u - t, u, 2 * t, H - 2 * t},
                            {-u, -u + t, 2 * t, H - 2 * t},
                            {u + t, b, H - t, H},
                            {-b, -u - t, H - t, H}};
  gl.Begin(GlPrimitive::Quads);
  for (const Stueck& s : stuecke) {
    RechteckQuad(gl, Achse::Z, z0, s.x0, s.x1, s.y0, s.y1, -1);
    RechteckQuad(gl, Achse::Z, z1, s.x0, s.x1, s.y0, s.y1, 1);
  }
  // Long faces: a plane of constant y spans z, then x; of constant x, y then z.
  RechteckQuad(gl, Achse::Y, H, z0, z1, u + t, b, 1);
  RechteckQuad(gl, Achse::Y, H, z0, z1, -b, -u - t, 1);
  RechteckQuad(gl, Achse::Y, t, z0, z1, -(u - 2 * t), u - 2 * t, 1);
  RechteckQuad(gl, Achse::Y, H - t, z0, z1, u + t, b, -1);
  RechteckQuad(gl, Achse::Y, H - t, z0, z1, -b, -u - t, -1);
  RechteckQuad(gl, Achse::Y, 0, z0, z1, -(u - 2 * t), u - 2 * t, -1);
  RechteckQuad(gl, Achse::X, b, H - t, H, z0, z1, 1);
  RechteckQuad(gl, Achse::X, u, 2 * t, H - 2 * t, z0, z1, 1);
  RechteckQuad(gl, Achse::X, -u + t, 2 * t, H - 2 * t, z0, z1, 1);
  RechteckQuad(gl, Achse::X, -b, H - t, H, z0, z1, -1);
  RechteckQuad(gl, Achse::X, -u, 2 * t, H - 2 * t, z0, z1, -1);
  RechteckQuad(gl, Achse::X, u - t, 2 * t, H - 2 * t, z0, z1, -1);
  gl.End();
  Biegung(gl, u + t, H - 2 * t, -90, 1, t, z0, z1);
  Biegung(gl, -(u + t), H - 2 * t, -90, -1, t, z0, z1);
  Biegung(gl, u - 2 * t, 2 * t, 180, -1, t, z0, z1);
  Biegung(gl, -(u - 2 * t), 2 * t, 180, 1, t, z0, z1);

  const TUnterlegscheibe& dvp = E.GetDVP();
  const TUnterlegscheibe& block = E.GetSchraubBlock();
  const TUnterlegscheibe& gez = E.GetgezUS();
  const float pba = E.GetProfilBetonAbstand() / f;
  const float dvpDicke = dvp.GetDicke() / f, dvpBreite = dvp.GetDurchmesser() / f;

  // The pressure point.
  gl.PushMatrix();
  gl.Translate(0, 0, (E.GetLuftschicht() + E.GetDruckpunktAbstand()) / f);
  if (E.GetAnkerTyp(true).find('J') != std::string::npos) {
    const float laenge = ZahlAb(E.GetDruckschraube(), 4) / f;
    const float fuss = dvpDicke - pba;
    G3_Rund(g, 0, fuss, 0, E.GetDurchmesser() / 2 / f, laenge, "");
    TSechskantMutter kopf;
    kopf.MaszeSetzen(RoundToInt32Or(double(E.GetDurchmesser()), 0));
    G3_Mutter(g, 0, fuss + laenge, 0, kopf, Faktor, 0);
    G3_Block(g, 0, t, 0, block.GetDurchmesser() / f, block.GetDicke() / f);
    G3_Block(g, 0, -pba, 0, dvpBreite, dvpDicke);
  } else {
    G3_Block(g, 0, -dvpDicke, 0, dvpBreite, dvpDicke);
  }
  gl.PopMatrix();

  // The dowel point, GetDuebelAbstand before the profile's outer end.
  gl.PushMatrix();
  gl.Translate(0, 0, (E.GetLaenge() - E.GetEinbindetiefe() - E.GetDuebelAbstand()) / f);
  const float duebel = ZahlAb(E.GetMaxDuebel(), 1);
  G3_Rund(g, 0, dvpDicke - pba, 0, duebel / 2 / f, 40 / f, "o");
  TSechskantMutter mutter;
  mutter.MaszeSetzen(RoundToInt32Or(double(duebel), 0));
  G3_Mutter(g, 0, t + (3 + gez.GetDicke()) / f, 0, mutter, Faktor, 0);
  G3_Zahnung(g, 0, t, 0, 110, gez.GetDurchmesser() + 10, 5);
  const float zx = (gez.GetDurchmesser() / 2 + 5) / f;
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Z, 55 / f, -zx, zx, t, t + 5 / f, 1);
  RechteckQuad(gl, Achse::Z, -55 / f, -zx, zx, t, t + 5 / f, -1);
  gl.End();
  G3_Block(g, 0, t + 3 / f, 0, gez.GetDurchmesser() / f, gez.GetDicke() / f);
  G3_Block(g, 0, -pba, 0, dvpBreite, pba);
  gl.PopMatrix();

  // The connecting bars, just outside the webs.
  if (E.GetBewehrung_Edelstahl()) {
    g.G3_FarbeEdelstahl();
  } else {
    g.G3_FarbeStahl();
  }
  const float r = E.GetBewehrungDurchmesser() / 2 / f;
  const float laenge = E.GetBewehrungLaenge() / f, fuss = E.GetBewehrungVersatz() / f;
  const float vorne = z0 + E.GetBewehrungVorne() / f + r;
  const float hinten = vorne + E.GetBewehrungAbstand() / f;
  for (float x : {u + r, -(u + r)}) {
    for (float z : {vorne, hinten}) G3_Rund(g, x, fuss, z, r, laenge, "ou");
  }
  gl.PopMatrix();
}

void G3_EBeton(TGrafik& g, const TFertigteilEJ& FT, int32_t Faktor) {
  if (Faktor <= 0 || FT.PKE.empty() || FT.PKE[0] == nullptr) return;
  const float f = float(Faktor);
  const TEinspannAnker& A = *FT.PKE[0];
  constexpr float s = 0.05f, d = s / 10;
  const float yTop = (A.GetPosY() - A.GetProfilBetonAbstand()) / f;
  const float yBot = yTop - FT.GetDecke() / f;
  const float xE = FT.GetBreite() / (2 * f) + s;
  const float xI = (std::floor(xE / s) - 1) * s;
  const float z0 = A.GetLuftschicht() / f, z1 = A.GetLaenge() / f;
  const float yS = std::ceil(yBot / s) * s, yE = std::floor(yTop / s) * s;
  if (!Endlich({yTop, yBot, xE, xI, z0, z1, yS, yE})) return;
  GlApi& gl = g.Gl();
  gl.BindTexture(g.TexturBeton());
  gl.Enable(GlCapability::Texture2D);
  szene::TexturMatrixZuruecksetzen(gl);
  g.G3_FarbeBeton();

  // The front face (towards the panel) as three strips; the back face is
  // the same with every pair turned.
  std::vector<Streifen> st(3);
  auto& mitte = st[0].punkte;
  Schritte(-xI, xI, s, [&](float x) {
    mitte.push_back({x, yBot, 0});
    mitte.push_back({x, yTop, 0});
    mitte.push_back({x + s / 2, yBot, 0});
    mitte.push_back({x + s / 2, yTop, 0});
  });
  mitte.push_back({xI, yBot, 0});
  mitte.push_back({xI, yTop, 0});
  auto& links = st[1].punkte;
  st[1].einzeln = 1;
  links.push_back({-xI, yBot, 0});
  Schritte(yS, yE, s, [&](float y) {
    links.push_back({-xE - d, y, 0});
    links.push_back({-xI, y, 0});
    links.push_back({-xE, y + s / 2, 0});
    links.push_back({-xI, y + s / 2, 0});
  });
  links.push_back({-xE - d, yE, 0});
  links.push_back({-xI, yE, 0});
  links.push_back({-xI, yTop, 0});
  auto& rechts = st[2].punkte;
  st[2].einzeln = 1;
  rechts.push_back({xI, yBot, 0});
  Schritte(yS, yE, s, [&](float y) {
    rechts.push_back({xI, y, 0});
    rechts.push_back({xE + d, y, 0});
    rechts.push_back({xI, y + s / 2, 0});
    rechts.push_back({xE, y + s / 2, 0});
  });
  rechts.push_back({xI, yE, 0});
  rechts.push_back({xE + d, yE, 0});
  rechts.push_back({xI, yTop, 0});
  gl.Normal(0, 0, -1);
  for (const Streifen& s1 : st) szene::StreifenZeichnen(gl, s1, z0, false);

  // Top and bottom, texture (x, z - z0).
  auto texOben = [z0](float x, float, float z, float& u, float& v) {
    return u = x, v = z - z0, true;
  };
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Y, yTop, z0, z1, -xI, xI, 1, texOben);
  RechteckQuad(gl, Achse::Y, yBot, z0, z1, -xI, xI, -1, texOben);
  gl.End();

  // The broken ends: facets from one point of the outline (lower) to the
  // next (upper) across z0 .. z1, texture (z - z0, y), normal outwards.
  auto facette = [&](float xa, float ya, float xb, float yb, bool rechts_) {
    const P3 a0{xa, ya, z0}, a1{xa, ya, z1}, b0{xb, yb, z0}, b1{xb, yb, z1};
    const P3 folge[4] = {rechts_ ? a1 : a0, rechts_ ? a0 : a1, rechts_ ? b0 : b1,
                         rechts_ ? b1 : b0};
    const P3 n = szene::Normale({folge[0], folge[1], folge[2], folge[3]});
    gl.Normal(n.x, n.y, n.z);
    for (const P3& p : folge) {
      gl.TexCoord(p.z - z0, p.y);
      gl.Vertex(p.x, p.y, p.z);
    }
  };
  for (float seite : {1.0f, -1.0f}) {
    const bool r = seite > 0;
    gl.Begin(GlPrimitive::Quads);
    facette(seite * xI, yBot, seite * (xE + d), yS, r);
    Schritte(yS, yE, s, [&](float y) {
      facette(seite * (xE + d), y, seite * xE, y + s / 2, r);
      facette(seite * xE, y + s / 2, seite * (xE + d), y + s, r);
    });
    facette(seite * (xE + d), yE, seite * xI, yTop, r);
    gl.End();
  }

  gl.Normal(0, 0, 1);
  for (const Streifen& s1 : st) szene::StreifenZeichnen(gl, s1, z1, true);
  gl.Disable(GlCapability::Texture2D);
}

std::vector<float> GelaenderPfosten(float Breite, int32_t Faktor) {
  std::vector<float> pfosten;
  if (Faktor <= 0 || !std::isfinite(Breite)) return pfosten;
  const float f = float(Faktor);
  const float w = Breite / 2 / f, r = 15 / f;
  const double n = std::ceil(2.0 * double(Breite) / double(f));
  const float schritt = n >= 1 ? float((double(w) - double(r)) / n) : 0.0f;
  if (schritt > 0 && std::isfinite(schritt) && n < kMaxPfosten) {
    for (int32_t k = 0; k <= 2 * int32_t(n); ++k) {
      const float x = -w + r + float(k) * schritt;
      if (x > w) break;
      pfosten.push_back(x);
    }
  } else {
    // Too narrow for a step between two posts (the step would not be
    // positive and the row would never end): one post in the middle.
    pfosten.push_back(0);
  }
  return pfosten;
}

void G3_Gelaender(TGrafik& g, const TFertigteilEJ& FT, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Enable(GlCapability::Blend);
  gl.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
  const float r = 15 / f, glas = 2 / f;
  const float yFuss = FT.GetHoehe() / 2 / f;
  const float yKopf = yFuss + FT.GetGelaenderHoehe() / f;
  const float w = FT.GetBreite() / 2 / f;
  const float z = -FT.GetDicke() / 2 / f;
  if (FT.GetGelaenderHoehe() > 0 && Endlich({yFuss, yKopf, w, z})) {
    gl.Color(0.45f, 0.45f, 0.55f, 1);
    // The handrail along -x from x = w, turned a quarter about +z: local
    // (x, y, z) is scene (-y, x, z).
    gl.Rotate(90, 0, 0, 1);
    G3_Rund(g, yKopf, -w, z, r, 2 * w, "ou");
    gl.Rotate(90, 0, 0, -1);
    const std::vector<float> pfosten = GelaenderPfosten(FT.GetBreite(), Faktor);
    gl.Begin(GlPrimitive::Quads);
    for (float x : pfosten) {
      RechteckQuad(gl, Achse::Z, z - r, x - r, x + r, yFuss, yKopf, -1);
      RechteckQuad(gl, Achse::Z, z + r, x - r, x + r, yFuss, yKopf, 1);
      RechteckQuad(gl, Achse::X, x + r, yFuss, yKopf, z - r, z + r, 1);
      RechteckQuad(gl, Achse::X, x - r, yFuss, yKopf, z - r, z + r, -1);
    }
    if (FT.GetGelaenderGeschlossen()) {
      gl.Color(0.55f, 0.55f, 0.85f, 1);
      RechteckQuad(gl, Achse::Z, z - glas, -(w - r), w - r, yFuss, yKopf, -1);
      RechteckQuad(gl, Achse::Z, z + glas, -(w - r), w - r, yFuss, yKopf, 1);
    }
    gl.End();
  }
  gl.Disable(GlCapability::Blend);
  gl.PopMatrix();
}

}  // namespace karvelo
