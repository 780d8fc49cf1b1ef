#include "graphics/szenen/TeileHZ.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/Text.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Primitive.h"
#include "graphics/primitive/Rechteck.h"
#include "graphics/scripts/GrafikSkript.h"
#include "graphics/scripts/HuelsenMasze.h"
#include "graphics/szenen/Flaeche.h"
#include "graphics/szenen/Schiene.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

namespace karvelo {
namespace {

using szene::Endlich;
using szene::P3;
using szene::QuadZu;

constexpr float kPi = std::numbers::pi_v<float>;

// Script millimetres become metres, the unit of the panel scene.
void Skript(TGrafik& g, const ParsedScript& s) { KoordinatenLesen(g.Gl(), s, 1.0f); }

// The script frame: script x along scene -z, y along -x, z along +y.
void SkriptRahmen(GlApi& gl) {
  gl.Rotate(90, 0, 1, 0);
  gl.Rotate(90, -1, 0, 0);
}

// A hexagon nut for the thread of a diameter in mm, rounded to whole mm
// (halves to the even neighbour); a diameter that is no number gives a nut of
// size 0.
TSechskantMutter MutterFuer(float durchmesser) {
  TSechskantMutter m;
  m.MaszeSetzen(RoundToInt32Or(double(durchmesser), 0));
  return m;
}

bool Enthaelt(const std::string& text, const char* teil) {
  return text.find(teil) != std::string::npos;
}

}  // namespace

void G3_Haengezuganker(TGrafik& g, const THaengezuganker& H, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float hoehe = H.GetHoehe() / f, luft = H.GetLuftschicht() / f;
  const float blech = H.Blechdicke / f, rand = H.Randabstand / f, zwilling = H.Zwilling / f;
  const float ansatz = H.Schraubenansatz / f, versatz = H.LVersatz / f;
  const float winkel = H.GetWinkel();
  if (!Endlich({H.GetPosX(), H.GetPosY(), hoehe, luft, blech, rand, zwilling, ansatz, versatz,
                winkel, H.GetDurchmesser()})) {
    return;
  }
  GlApi& gl = g.Gl();
  const TBauteilSkripte& sk = g.Skripte;
  const std::string typ = H.GetAnkerTyp(true);

  // The upper anchorage point on the wall face.
  gl.PushMatrix();
  gl.Translate(H.GetPosX() / f, (H.GetPosY() + H.GetHoehe()) / f, luft);
  gl.PushMatrix();
  SkriptRahmen(gl);
  g.G3_FarbeEdelstahl();
  Skript(g, sk.PKHO.Elemente);

  // The nuts on the upper part.
  gl.PushMatrix();
  if (Enthaelt(typ, "1A")) {
    gl.Translate(-rand, 0, blech);
    Skript(g, sk.PKM2.Elemente);
  } else if (Enthaelt(typ, "2A")) {
    gl.Translate(-rand, zwilling / 2, blech);
    Skript(g, sk.PKM2.Elemente);
    gl.PopMatrix();
    gl.PushMatrix();
    gl.Translate(-rand, -zwilling / 2, blech);
    Skript(g, sk.PKM2.Elemente);
  } else if (Enthaelt(typ, "2")) {
    gl.Translate(blech, zwilling / 2, 0);
    gl.Rotate(90, 0, 1, 0);
    Skript(g, sk.PKM2.Elemente);
    gl.PopMatrix();
    gl.PushMatrix();
    gl.Translate(blech, -zwilling / 2, 0);
    gl.Rotate(90, 0, 1, 0);
    Skript(g, sk.PKM2.Elemente);
  } else {
    gl.Translate(blech, 0, 0);
    gl.Rotate(90, 0, 1, 0);
    Skript(g, sk.PKM2.Elemente);
  }
  gl.PopMatrix();

  // The connection piece turned by the hanger's angle, the threaded rod
  // from the panel's level up to the nut, and the nut.
  gl.PushMatrix();
  gl.Rotate(winkel, 0, -1, 0);
  Skript(g, sk.PKHOV.Elemente);
  gl.Translate(versatz, 0, 0);
  const float r = H.GetDurchmesser() / f / 2;
  const float zt = (3 * H.GetDurchmesser() - H.Schraubenansatz) / f;
  const float schritt = 2 * kPi / 20;
  gl.Begin(GlPrimitive::TriangleStrip);
  for (int i = 0; i <= 20; ++i) {
    const float a = i == 20 ? 2 * kPi : schritt * float(i);
    const float s = std::sin(a), c = std::cos(a);
    gl.Normal(s, c, 0);
    gl.Vertex(r * s, r * c, -hoehe);
    gl.Vertex(r * s, r * c, zt);
  }
  gl.End();
  gl.Begin(GlPrimitive::TriangleFan);
  gl.Normal(0, 0, 1);
  gl.Vertex(0, 0, zt);
  for (int i = 20; i >= 0; --i) {
    const float a = i == 20 ? 2 * kPi : schritt * float(i);
    gl.Vertex(r * std::sin(a), r * std::cos(a), zt);
  }
  gl.End();
  gl.Translate(0, 0, -ansatz);
  Skript(g, sk.PKM1.Elemente);
  gl.PopMatrix();
  gl.PopMatrix();

  // Down to the hanger's own point on the panel's back face.
  gl.Translate(0, -hoehe, -luft);
  SkriptRahmen(gl);
  if (Enthaelt(H.Einbauteil, "VKA")) {
    gl.Rotate(90, 0, 0, 1);
    G3_Schiene(g, H.VKA, 1000);
    gl.Rotate(90, 0, 0, -1);
    // The lower part is stainless as with the insert, not in the channel's
    // colours.
    g.G3_FarbeEdelstahl();
  } else {
    g.G3_FarbeEdelstahlBef();
    Skript(g, sk.PKHE.Elemente);
    if (Enthaelt(H.Einbauteil, "NR")) {
      g.G3_FarbeEdelstahlBef();
    } else {
      g.G3_FarbeStahl();
    }
    Skript(g, sk.PKHEB.Elemente);
    g.G3_FarbeEdelstahl();
  }
  gl.Rotate(180, 0, 1, 0);
  Skript(g, sk.PKHU.Elemente);
  gl.PushMatrix();
  gl.Translate(3.0f / f, 0, 0);
  gl.Rotate(90, 0, 1, 0);
  Skript(g, sk.PKM2.Elemente);
  gl.PopMatrix();
  gl.Rotate(winkel, 0, -1, 0);
  Skript(g, sk.PKHUV.Elemente);
  gl.Translate(0, 0, -ansatz);
  Skript(g, sk.PKM1.Elemente);
  gl.PopMatrix();
}

void G3_Druckschraube(TGrafik& g, const TDruckschraube& DS, const ParsedScript& HDV,
                      int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float luft = DS.GetLuftschicht(), skv = DS.GetSKV_Laenge();
  const float dpDicke = DS.DruckPlatte.GetDicke(), dpD = DS.DruckPlatte.GetDurchmesser();
  const float ds2Dicke = DS.DS2_DruckPlatte.GetDicke(), ds2D = DS.DS2_DruckPlatte.GetDurchmesser();
  if (!Endlich({DS.GetPosX(), DS.GetPosY(), luft, skv, DS.GetDurchmesser()})) return;
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(DS.GetPosX() / f, DS.GetPosY() / f, 0);
  g.G3_FarbeEdelstahl();
  // The primitives' +y now runs along scene +z, from the panel to the wall.
  gl.Rotate(90, 1, 0, 0);
  const float radius = DS.GetDurchmesser() / f / 2;
  if (skv == 0) {
    G3_Rund(g, 0, 0, 0, radius, luft / f, "ou");
  } else {
    G3_Rund(g, 0, skv / 2 / f, 0, radius, (luft + 85 - skv / 2) / f, "ou");
  }
  G3_Mutter(g, 0, (luft - dpDicke - DS.SKM.GetDicke()) / f, 0, DS.SKM, Faktor, 0);
  G3_Rund(g, 0, (luft - dpDicke) / f, 0, dpD / f / 2, dpDicke / f, "ou");
  if (skv > 0) {
    G3_Mutter(g, 0, ds2Dicke / f, 0, DS.SKM, Faktor, skv);
    G3_Rund(g, 0, 0, 0, ds2D / f / 2, ds2Dicke / f, "ou");
  } else if (ds2D > 0) {
    G3_Mutter(g, 0, ds2Dicke / f, 0, DS.SKM, Faktor, 0);
    G3_Block(g, 0, 0, 0, ds2D / f, ds2Dicke / f);
  }
  gl.Rotate(90, -1, 0, 0);
  gl.Rotate(90, 0, 1, 0);
  g.G3_FarbeEdelstahlBef();
  if (skv == 0) Skript(g, HDV);
  gl.PopMatrix();
}

void G3_DruckZugAnker(TGrafik& g, const TDruckZugAnker& DZA, const ParsedScript& HDV, float Winkel,
                      int32_t Faktor) {
  if (Faktor <= 0) return;
  G3_Druckschraube(g, DZA, HDV, Faktor);
  const float f = float(Faktor);
  const float breite = DZA.GetPBreite();
  if (!(breite > 0)) return;  // a plain compression screw has no plate
  const float luft = DZA.GetLuftschicht();
  if (!Endlich({DZA.GetPosX(), DZA.GetPosY(), Winkel, luft, breite, DZA.GetPHoehe(),
                DZA.GetPDicke(), DZA.GetDSAbstand(), DZA.GetPWandAbstand()})) {
    return;
  }
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(DZA.GetPosX() / f, DZA.GetPosY() / f, 0);
  gl.Rotate(Winkel, 0, 0, 1);
  // The plate: its wall side zw, its panel side zp; the screw sits
  // GetDSAbstand above its lower edge.
  const float zw = (luft - DZA.GetPWandAbstand()) / f;
  const float zp = zw - DZA.GetPDicke() / f;
  const float hw = breite / f / 2;
  const float yt = (DZA.GetPHoehe() - DZA.GetDSAbstand()) / f;
  const float yb = -DZA.GetDSAbstand() / f;
  g.G3_FarbeEdelstahl();
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Z, zp, -hw, hw, yb, yt, -1);
  RechteckQuad(gl, Achse::Y, yt, zp, zw, -hw, hw, 1);
  RechteckQuad(gl, Achse::Z, zw, -hw, hw, yb, yt, 1);
  RechteckQuad(gl, Achse::X, hw, yb, yt, zp, zw, 1);
  RechteckQuad(gl, Achse::Y, yb, zp, zw, -hw, hw, -1);
  RechteckQuad(gl, Achse::X, -hw, yb, yt, zp, zw, -1);
  gl.End();
  gl.Rotate(90, 1, 0, 0);
  G3_Rund(g, 0, zw, 0, DZA.PWUS.GetDurchmesser() / f / 2, DZA.PWUS.GetDicke() / f, "ou");
  // The dowel GetDuebelAbstand below the plate's upper edge, from three dowel
  // radii in front of the plate to the wall face, with nut and washer.
  gl.Translate(0, 0, DZA.GetDuebelAbstand() / f - yt);
  const float rd = DZA.GetDuebel() / f / 2;
  G3_Rund(g, 0, zp - 3 * rd, 0, rd, (DZA.GetPWandAbstand() + DZA.GetPDicke()) / f + 3 * rd, "u");
  TSechskantMutter mutter = MutterFuer(DZA.GetDuebel());
  G3_Mutter(g, 0, zp - mutter.GetDicke() / f, 0, mutter, Faktor, 0);
  const float dpDicke = DZA.DruckPlatte.GetDicke() / f;
  G3_Rund(g, 0, zp - dpDicke, 0, 1.2f * DZA.GetDuebel() / f, dpDicke, "ou");
  // The pin GetDornAbstand below the upper edge: 50 mm ending at the wall.
  gl.Translate(0, 0, -(DZA.GetDuebelAbstand() - DZA.GetDornAbstand()) / f);
  G3_Rund(g, 0, luft / f - 50 / f, 0, DZA.GetDorn() / f / 2, 50 / f, "ou");
  mutter = MutterFuer(DZA.GetDorn());
  G3_Mutter(g, 0, luft / f - 50 / f, 0, mutter, Faktor, 0);
  gl.Rotate(90, -1, 0, 0);
  gl.PopMatrix();
}

void G3_Verdollung(TGrafik& g, const TVerdollung& VD, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  if (!Endlich({VD.GetPosX(), VD.GetPosY(), VD.GetPosZ()})) return;
  float hs = 0, w = 0, gl2 = 0;
  VerdollungHuelse(VD.GetHuelseOben(), hs, w, gl2);
  if (!Endlich({hs, w, gl2})) hs = w = gl2 = 0;
  hs /= f, w /= f, gl2 /= f;
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(VD.GetPosX() / f, VD.GetPosY() / f, -VD.GetPosZ() / f);
  gl.Color(0, 0, 0, 1);
  if (w == gl2) {
    G3_Rund(g, 0, 0, 0, w, hs, "ou");
  } else {
    // A stadium: the middle box and a half cylinder at each end.
    const float e = gl2 - w;
    gl.Begin(GlPrimitive::Quads);
    RechteckQuad(gl, Achse::Z, w, -e, e, 0, hs, 1);
    RechteckQuad(gl, Achse::Y, 0, -w, w, -e, e, -1);
    RechteckQuad(gl, Achse::Z, -w, -e, e, 0, hs, -1);
    RechteckQuad(gl, Achse::Y, hs, -w, w, -e, e, 1);
    gl.End();
    const float schritt = 2 * kPi / 20;
    for (int seite = 0; seite < 2; ++seite) {
      const float x0 = seite == 0 ? e : -e;
      const float a0 = seite == 0 ? 0.0f : kPi;
      gl.Begin(GlPrimitive::TriangleStrip);
      for (int i = 0; i <= 10; ++i) {
        const float a = a0 + schritt * float(i);
        const float s = std::sin(a), c = std::cos(a);
        gl.Normal(s, 0, c);
        gl.Vertex(x0 + w * s, hs, w * c);
        gl.Vertex(x0 + w * s, 0, w * c);
      }
      gl.End();
      for (int oben = 0; oben < 2; ++oben) {
        const float y = oben == 1 ? hs : 0.0f;
        gl.Begin(GlPrimitive::TriangleFan);
        gl.Normal(0, oben == 1 ? 1.0f : -1.0f, 0);
        gl.Vertex(x0, y, 0);
        for (int k = 0; k <= 10; ++k) {
          // Counter-clockwise seen from +y for rising angles.
          const int i = oben == 1 ? k : 10 - k;
          const float a = a0 + schritt * float(i);
          gl.Vertex(x0 + w * std::sin(a), y, w * std::cos(a));
        }
        gl.End();
      }
    }
  }
  g.G3_FarbeEdelstahl();
  const float laenge = VD.GetLaenge() / f;
  G3_Rund(g, 0, hs - 20 / f - laenge, 0, VD.GetDurchmesser() / f / 2, laenge, "ou");
  gl.PopMatrix();
}

namespace {

// The bend of a bent tooth anchor between its horizontal leg (y from 0 to
// t) and its upright leg (z from zf - t to zf): a quarter ring about
// (y, z) = (2t, zf - 2t) between the radii t and 2t, across x from -hb to hb.
void ZahnBogen(GlApi& gl, float hb, float t, float zf) {
  std::vector<P3> innenL, aussenL, innenR, aussenR;
  std::vector<P3> nAussen, nInnen;
  for (int k = 0; k <= 5; ++k) {
    const float a = -kPi / 2 + 2 * kPi / 20 * float(k);
    const float s = std::sin(a), c = std::cos(a);
    auto punkt = [&](float x, float rho) { return P3{x, 2 * t + rho * s, zf - 2 * t + rho * c}; };
    innenL.push_back(punkt(-hb, t));
    aussenL.push_back(punkt(-hb, 2 * t));
    innenR.push_back(punkt(hb, t));
    aussenR.push_back(punkt(hb, 2 * t));
    nAussen.push_back({0, s, c});
    nInnen.push_back({0, -s, -c});
  }
  szene::PaarStreifen(gl, innenL, aussenL, P3{-1, 0, 0});
  szene::PaarStreifen(gl, innenR, aussenR, P3{1, 0, 0});
  szene::PaarStreifen(gl, aussenL, aussenR, nAussen, nAussen);
  szene::PaarStreifen(gl, innenL, innenR, nInnen, nInnen);
}

// The gusset plate of a bent tooth anchor, on the -x side of the plate
// between x = -hb - kd and -hb: a band from the upright leg down to the
// horizontal leg with 5 mm flats at both ends.
void Knotenblech(GlApi& gl, float hb, float kd, float t, float H, float k, float zf, float f) {
  const float flach = 5 / f;
  auto p = [&](float x, float y, float z) { return P3{x, y, z}; };
  const float xa = -hb - kd, xi = -hb;
  // Outline in (y, z): head on the upright leg, foot on the horizontal leg.
  const float y1 = H, z1 = zf - t;          // head, on the leg
  const float y2 = H, z2 = zf - t - flach;  // head, end of its flat
  const float y3 = H - k, z3 = zf - t;      // head, lower end on the leg
  const float y4 = t + flach, z4 = zf - H;  // foot, end of its flat
  const float y5 = t, z5 = zf - H + k;      // foot, inner end on the leg
  const float y6 = t, z6 = zf - H;          // foot, on the leg
  szene::PaarStreifen(gl, {p(xa, y1, z1), p(xa, y3, z3), p(xa, y5, z5)},
                      {p(xa, y2, z2), p(xa, y4, z4), p(xa, y6, z6)}, P3{-1, 0, 0});
  szene::PaarStreifen(gl, {p(xi, y6, z6), p(xi, y5, z5), p(xi, y3, z3)},
                      {p(xi, y4, z4), p(xi, y2, z2), p(xi, y1, z1)}, P3{1, 0, 0});
  gl.Begin(GlPrimitive::Quads);
  QuadZu(gl, p(xa, y6, z6), p(xi, y6, z6), p(xi, y4, z4), p(xa, y4, z4), {0, 0, -1});
  QuadZu(gl, p(xa, y6, z6), p(xi, y6, z6), p(xi, y5, z5), p(xa, y5, z5), {0, -1, 0});
  QuadZu(gl, p(xa, y2, z2), p(xi, y2, z2), p(xi, y1, z1), p(xa, y1, z1), {0, 1, 0});
  QuadZu(gl, p(xa, y3, z3), p(xi, y3, z3), p(xi, y1, z1), p(xa, y1, z1), {0, 0, 1});
  QuadZu(gl, p(xa, y2, z2), p(xi, y2, z2), p(xi, y4, z4), p(xa, y4, z4), {0, 1, -1});
  QuadZu(gl, p(xa, y3, z3), p(xi, y3, z3), p(xi, y5, z5), p(xa, y5, z5), {0, -1, 1});
  gl.End();
}

}  // namespace

void G3_ZahnhalteAnker(TGrafik& g, const TZahnhalteAnker& ZH, bool Unten, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  const float hb = ZH.GetBreite() / f / 2, t = ZH.GetBlechdicke() / f, H = ZH.GetHoehe() / f;
  const float s = 90 / f;
  if (!Endlich({ZH.GetPosX(), ZH.GetPosY(), ZH.GetPosZ(), hb, t, H, ZH.GetLuftschicht(),
                ZH.GetAnkerlaenge(), ZH.GetLanglochAbstand(), ZH.GetRundlochAbstand()})) {
    return;
  }
  GlApi& gl = g.Gl();
  const std::string typ = ZH.GetAnkerTyp(true);
  const bool zk = typ == "PK-ZK", zhTyp = typ == "PK-ZH";
  gl.PushMatrix();
  gl.Translate(ZH.GetPosX() / f, ZH.GetPosY() / f, -ZH.GetPosZ() / f);
  if (Unten) gl.Rotate(180, 0, 0, -1);

  if (!ZH.Einbauteil.empty() && Enthaelt(ZH.Einbauteil, "VKA")) {
    if (zk || zhTyp) {
      gl.Rotate(90, 0, 0, 1);
      gl.Rotate(90, 1, 0, 0);
    }
    G3_Schiene(g, ZH.VKA, 1000);
    if (zk || zhTyp) {
      gl.Rotate(90, -1, 0, 0);
      gl.Rotate(90, 0, 0, -1);
    }
  }
  if (zhTyp && ZH.VTR != nullptr) {
    gl.Rotate(90, 0, 0, 1);
    gl.Rotate(90, 1, 0, 0);
    const float p = ZH.buendig ? float(ZH.VTR->GetDurchmesser()) / f / 2 : t / 2;
    G3_Schraube(g, *ZH.VTR, p, 0, 0, Faktor);
    gl.Rotate(90, -1, 0, 0);
    gl.Rotate(90, 0, 0, -1);
  } else if (typ == "PK-ZL") {
    g.G3_FarbeEdelstahlBef();
    G3_Duebel(g, 0, t, 0, ZH.Schraube, 0, Faktor);
  }

  g.G3_FarbeEdelstahl();
  const bool flach = H == 0;
  float zf, z0, z1, zEnde;
  if (flach) {
    zf = (ZH.GetLanglochAbstand() + ZH.GetAnkerlaenge()) / f;
    G3_Zahnung(g, 0, 0, zf - s / 2, 90, ZH.GetBreite(), ZH.GetBlechdicke());
    z0 = -ZH.GetRundlochAbstand() / f;
    z1 = zf - s;
    zEnde = z0;
  } else {
    G3_Zahnung(g, 0, 0, 0, 90, ZH.GetBreite(), ZH.GetBlechdicke());
    zf = (ZH.GetPosZ() + ZH.GetLuftschicht()) / f;
    z0 = s / 2;
    z1 = zf - 2 * t;
    zEnde = -ZH.GetLanglochAbstand() / f;
  }
  gl.Begin(GlPrimitive::Quads);
  RechteckQuad(gl, Achse::Z, zEnde, -hb, hb, 0, t, -1);
  RechteckQuad(gl, Achse::Y, t, z0, z1, -hb, hb, 1);
  RechteckQuad(gl, Achse::X, hb, 0, t, z0, z1, 1);
  RechteckQuad(gl, Achse::X, -hb, 0, t, z0, z1, -1);
  if (flach) {
    RechteckQuad(gl, Achse::Y, 0, z0, zf, -hb, hb, -1);
    RechteckQuad(gl, Achse::Z, zf, -hb, hb, 0, t, 1);
  } else {
    RechteckQuad(gl, Achse::Y, 0, z0, z1, -hb, hb, -1);
    // The upright leg against the wall.
    RechteckQuad(gl, Achse::Z, zf - t, -hb, hb, 2 * t, H, -1);
    RechteckQuad(gl, Achse::Y, H, zf - t, zf, -hb, hb, 1);
    RechteckQuad(gl, Achse::Z, zf, -hb, hb, 2 * t, H, 1);
    RechteckQuad(gl, Achse::X, hb, 2 * t, H, zf - t, zf, 1);
    RechteckQuad(gl, Achse::X, -hb, 2 * t, H, zf - t, zf, -1);
  }
  gl.End();
  if (flach) {
    G3_Duebel(g, 0, (ZH.GetBlechdicke() - 2) / f,
              (ZH.GetPosZ() + ZH.GetLuftschicht() + ZH.GetDuebelRandabstand()) / f, ZH.Schraube, 1,
              Faktor);
  } else {
    ZahnBogen(gl, hb, t, zf);
    const float k = ZH.GetKnotenblechBreite() / f;
    if (k > 0) Knotenblech(gl, hb, ZH.GetKnotenblechdicke() / f, t, H, k, zf, f);
    G3_Duebel(g, 0, (ZH.GetBlechdicke() - 2) / f, 0, ZH.Schraube, 1, Faktor);
    gl.Rotate(90, -1, 0, 0);
    G3_Duebel(g, 0, (ZH.GetBlechdicke() - ZH.GetAnkerlaenge()) / f, ZH.GetHoehe() / 2 / f,
              ZH.Schraube, 0, Faktor);
    gl.Rotate(90, 1, 0, 0);
  }

  if (zk) {
    // The head runs in the channel, the neck through its slot.
    const TAnkerschiene& c = ZH.VKA;
    const float kx = (c.GetBreite() - 2 * c.GetBlechdicke() - 2) / 2 / f;
    const float kz0 = -(c.GetBlechdicke() + 10) / f, kz1 = -c.GetBlechdicke() / f;
    const float hx = (c.GetOeffnung() - 2) / 2 / f;
    const float hz1 = -ZH.GetRundlochAbstand() / f;
    gl.Begin(GlPrimitive::Quads);
    RechteckQuad(gl, Achse::Z, kz0, -kx, kx, 0, t, -1);
    RechteckQuad(gl, Achse::Y, t, kz0, kz1, -kx, kx, 1);
    RechteckQuad(gl, Achse::X, kx, 0, t, kz0, kz1, 1);
    RechteckQuad(gl, Achse::X, -kx, 0, t, kz0, kz1, -1);
    RechteckQuad(gl, Achse::Y, 0, kz0, kz1, -kx, kx, -1);
    RechteckQuad(gl, Achse::Z, kz1, -kx, kx, 0, t, 1);
    RechteckQuad(gl, Achse::Y, t, kz1, hz1, -hx, hx, 1);
    RechteckQuad(gl, Achse::X, hx, 0, t, kz1, hz1, 1);
    RechteckQuad(gl, Achse::X, -hx, 0, t, kz1, hz1, -1);
    RechteckQuad(gl, Achse::Y, 0, kz1, hz1, -hx, hx, -1);
    gl.End();
  }
  gl.PopMatrix();
}

void G3_WindAnker(TGrafik& g, const TWindAnker& WA, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  if (!Endlich({WA.GetPosX(), WA.GetPosY(), WA.GetLuftschicht(), WA.GetEinbindetiefe(),
                WA.GetRohr_Laenge(), WA.GetEinbauplatte_Dicke(), WA.MontageScheibe.GetDicke(),
                WA.GetSchraubenAbstand(), WA.GetStopfen_Dicke()})) {
    return;
  }
  GlApi& gl = g.Gl();
  gl.PushMatrix();
  gl.Translate(WA.GetPosX() / f, WA.GetPosY() / f, 0);
  // The primitives' +z now points from the back face into the panel.
  gl.Rotate(180, 1, 0, 0);
  gl.Rotate(90, 0, 0, 1);
  gl.PushMatrix();
  gl.Translate(0, 0, -WA.GetStopfen_Dicke() / f);
  RohrZeichnen(g, WA.GetRohr_Durchmesser() / 2 / f, WA.GetRohr_Dicke() / f,
               WA.GetRohr_Laenge() / f);
  gl.PopMatrix();
  g.G3_FarbeEdelstahl();
  const float wand = (WA.GetLuftschicht() + WA.GetEinbindetiefe()) / f;
  gl.Translate(0, 0, -wand);
  ZylinderZeichnen(g, WA.GetDurchmesser() / 2 / f, WA.GetLaenge() / f);
  gl.Translate(0, 0, wand);
  const float scheibe = WA.MontageScheibe.GetDicke() / f;
  const float abstand = WA.GetSchraubenAbstand() / f;
  gl.Translate(0, 0, WA.GetRohr_Laenge() / 2 / f + WA.GetEinbauplatte_Dicke() / 2 / f + scheibe);
  gl.Translate(0, -abstand / 2, 0);
  SchraubeZeichnen(g, WA.ImbusSchraube, Faktor);
  gl.Translate(0, abstand, 0);
  SchraubeZeichnen(g, WA.ImbusSchraube, Faktor);
  gl.Translate(0, -abstand / 2, 0);
  gl.Translate(0, 0, -scheibe);
  ZylinderZeichnen(g, WA.MontageScheibe.GetDurchmesser() / 2 / f, scheibe);
  g.G3_FarbeEdelstahlBef();
  PlatteZeichnen(g, WA.GetEinbauplatte_Laenge() / f, WA.GetEinbauplatte_Breite() / f,
                 WA.GetEinbauplatte_Dicke() / f);
  gl.PopMatrix();
}

}  // namespace karvelo
