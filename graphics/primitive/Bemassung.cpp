#include "graphics/primitive/Bemassung.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "graphics/Grafik.h"

namespace karvelo {
namespace {

constexpr float kTick = 0.05f;         // half length of an end tick
constexpr float kSpitzeLang = 0.04f;   // arrowhead length along the line
constexpr float kSpitzeBreit = 0.03f;  // arrowhead half width
constexpr float kZeichen = 0.075f;     // advance of one character unit
constexpr float kHoehe = 0.1f;         // glyph height
constexpr float kAlphaSchwelle = 0.1f;
// Labels grow at most a hundredfold (a view zoomed out to its far plane).
constexpr float kMassstabGrenze = 100.0f;

// The arrow picture of the atlas, also the picture of every unknown
// character.
constexpr GlyphZelle kPfeil{0.0f, 0.75f, 0.1875f, 1.0f, 2.0f};

bool Endlich(float a, float b, float c, float d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Texturing, blending and the alpha test for atlas pictures; the texture
// matrix reset and white as the colour, so the atlas shows its own black.
void AtlasEin(GlApi& gl) {
  gl.Enable(GlCapability::Texture2D);
  gl.Enable(GlCapability::Blend);
  gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.Enable(GlCapability::AlphaTest);
  gl.AlphaFunc(GL_GREATER, kAlphaSchwelle);
  gl.MatrixMode(GL_TEXTURE);
  gl.LoadIdentity();
  gl.Color(1, 1, 1, 1);
  gl.MatrixMode(GL_MODELVIEW);
}

void AtlasAus(GlApi& gl) {
  gl.Disable(GlCapability::AlphaTest);
  gl.Disable(GlCapability::Blend);
  gl.Disable(GlCapability::Texture2D);
}

struct Ecke {
  float x, y, z, u, v;
};

// One picture as two quads of opposite winding, so it shows from both sides.
// Corners in the order foot-right, foot-left, top-left, top-right.
void Beidseitig(GlApi& gl, const Ecke (&e)[4]) {
  for (int i : {0, 1, 2, 3, 0, 3, 2, 1}) {
    gl.TexCoord(e[i].u, e[i].v);
    gl.Vertex(e[i].x, e[i].y, e[i].z);
  }
}

constexpr float kFuss = 0.1f, kKopf = 1.1f;  // a glyph's foot and top in glyph heights
// The plate's margin around the glyphs, in glyph heights (across the text)
// and character units (along it).
constexpr float kRand = 0.2f;

// Where a point of a label lies: at edge `e` along the text (character
// units from its start) and height `h` (glyph heights), for a label of
// `n` characters written with the scales pX, pY, pZ in the form `d`.
struct Schrift {
  float pX, pY, pZ, halb, vz;
  int32_t d;
  Schrift(float x, float y, float z, std::size_t n, int32_t form)
      : pX(x),
        pY(y),
        pZ(z),
        halb(float(n) / 2.0f),
        vz(form > 0   ? 1.0f
           : form < 0 ? -1.0f
                      : 0.0f),
        d(form) {}
  Ecke operator()(float e, float h, float u, float v) const {
    if (d == 1 || d == -1) {
      return Ecke{(halb - e) * pX * float(d), h * pY, (halb - e) * pZ * float(d), u, v};
    }
    return Ecke{h * pX, -vz * (halb - e) * pY, h * pZ, u, v};
  }
};

// The light plate under a label, so that it reads on any background: the
// glyphs' extent and a margin, white and opaque, drawn
// without writing depth so the glyphs drawn onto it next are not hidden by
// it. Texturing is off while it is drawn and on again afterwards.
void Schild(GlApi& gl, float pX, float pY, float pZ, std::string_view text, int32_t d) {
  const std::u32string zeichen = Utf8ToUtf32(text);
  if (zeichen.empty()) return;
  float breite = 0;
  for (char32_t c : zeichen) breite += BeschriftungsZelle(c).Vorschub;
  const Schrift punkt(pX, pY, pZ, zeichen.size(), d);
  const Ecke ecken[4] = {punkt(breite + kRand, kFuss - kRand, 0, 0),
                         punkt(-kRand, kFuss - kRand, 0, 0), punkt(-kRand, kKopf + kRand, 0, 0),
                         punkt(breite + kRand, kKopf + kRand, 0, 0)};
  gl.Disable(GlCapability::Texture2D);
  gl.Disable(GlCapability::AlphaTest);
  gl.DepthMask(false);
  // Opaque: the frame's alpha stays 1 there, so the view composed into the
  // window shows the plate white, not darkened.
  gl.Color(1, 1, 1, 1);
  gl.Begin(GlPrimitive::Quads);
  Beidseitig(gl, ecken);
  gl.End();
  gl.DepthMask(true);
  gl.Color(1, 1, 1, 1);
  gl.Enable(GlCapability::AlphaTest);
  gl.Enable(GlCapability::Texture2D);
}

// The glyphs of `text` (no state change; the atlas state is on).
void Glyphen(GlApi& gl, float pX, float pY, float pZ, std::string_view text, int32_t d) {
  const std::u32string zeichen = Utf8ToUtf32(text);
  if (zeichen.empty()) return;
  const Schrift punkt(pX, pY, pZ, zeichen.size(), d);
  gl.Begin(GlPrimitive::Quads);
  float a = 0;
  for (char32_t c : zeichen) {
    const GlyphZelle z = BeschriftungsZelle(c);
    const float b = a + z.Vorschub;
    const Ecke ecken[4] = {punkt(b, kFuss, z.uRechts, z.vUnten),
                           punkt(a, kFuss, z.uLinks, z.vUnten), punkt(a, kKopf, z.uLinks, z.vOben),
                           punkt(b, kKopf, z.uRechts, z.vOben)};
    Beidseitig(gl, ecken);
    a = b;
  }
  gl.End();
}

enum class Richtung3 { X, Y, Z };

void Mass(TGrafik& g, Richtung3 achse, float pX, float pY, float pZ, float L, std::string_view Text,
          std::string_view Einheit, int32_t Richtung, float m, float versatz = 0) {
  if (!(L > 0) || !Endlich(pX, pY, pZ, L) || !g.MasseZeichnen()) return;
  if (!(m >= 1) || !std::isfinite(m)) m = 1;
  const bool schild = g.MindestSchrift() > 0;
  GlApi& gl = g.Gl();
  gl.Disable(GlCapability::Lighting);
  gl.PushMatrix();
  gl.Translate(pX, pY, pZ);
  gl.Color(0, 0, 0, 1);
  // (along the line, across it) -> scene point.
  auto v = [&](float laengs, float quer) {
    switch (achse) {
      case Richtung3::X:
        gl.Vertex(laengs, quer, 0);
        break;
      case Richtung3::Y:
        gl.Vertex(quer, laengs, 0);
        break;
      case Richtung3::Z:
        gl.Vertex(quer, 0, laengs);
        break;
    }
  };
  const float hl = L / 2.0f;
  gl.Begin(GlPrimitive::Lines);
  v(hl, 0);
  v(-hl, 0);
  v(hl, kTick);
  v(hl, -kTick);
  v(-hl, kTick);
  v(-hl, -kTick);
  gl.End();
  gl.Begin(GlPrimitive::LineStrip);
  v(hl - kSpitzeLang, kSpitzeBreit);
  v(hl, 0);
  v(hl - kSpitzeLang, -kSpitzeBreit);
  gl.End();
  gl.Begin(GlPrimitive::LineStrip);
  v(-hl + kSpitzeLang, kSpitzeBreit);
  v(-hl, 0);
  v(-hl + kSpitzeLang, -kSpitzeBreit);
  gl.End();
  const std::string label = MassLabel(L, Text, Einheit);
  if (versatz != 0 && std::isfinite(versatz)) {
    switch (achse) {
      case Richtung3::X:
        gl.Translate(versatz, 0, 0);
        break;
      case Richtung3::Y:
        gl.Translate(0, versatz, 0);
        break;
      case Richtung3::Z:
        gl.Translate(0, 0, versatz);
        break;
    }
  }
  AtlasEin(gl);
  const float z = kZeichen * m, h = kHoehe * m;
  auto schreiben = [&](float x, float y, float zz, int32_t d) {
    if (schild) Schild(gl, x, y, zz, label, d);
    Glyphen(gl, x, y, zz, label, d);
  };
  switch (achse) {
    case Richtung3::X:
      schreiben(z, h, 0, Richtung);
      break;
    case Richtung3::Y:
      schreiben(h, z, 0, 2 * Richtung);
      break;
    case Richtung3::Z:
      schreiben(0, h, z, Richtung);
      break;
  }
  AtlasAus(gl);
  gl.PopMatrix();
  gl.Enable(GlCapability::Lighting);
}

std::string_view OhneVorzeichen(std::string_view t) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  return t;
}

}  // namespace

float BeschriftungsMassstab(const TGrafik& g, std::span<const std::array<float, 3>> Punkte) {
  if (!(g.MindestSchrift() > 0)) return 1;
  float m = 1;
  for (const auto& p : Punkte) {
    const float pixel = g.BeschriftungPixelJeEinheit(p[0], p[1], p[2]);
    if (!(pixel > 0) || !std::isfinite(pixel)) continue;
    m = std::max(m, g.MindestSchrift() / (kHoehe * pixel));
  }
  // A little more than just enough: a label may stand a little beyond the
  // points a scene names.
  if (m > 1) m *= 1.08f;
  return std::min(m, kMassstabGrenze);
}

GlyphZelle BeschriftungsZelle(char32_t c) {
  if (c >= U'1' && c <= U'5') {
    const float i = float(c - U'1');
    return {0.1875f * i, 0.0f, 0.1875f * (i + 1), 0.25f, 1.0f};
  }
  if (c >= U'6' && c <= U'9') {
    const float i = float(c - U'6');
    return {0.1875f * i, 0.25f, 0.1875f * (i + 1), 0.5f, 1.0f};
  }
  switch (c) {
    case U'0':
      return {0.75f, 0.25f, 0.9375f, 0.5f, 1.0f};
    case U',':
      return {0.0f, 0.5f, 0.0625f, 0.75f, 0.25f};
    case U'.':
      // A label follows the number style of the pages: a point is drawn
      // as a point, not as the comma.
      return {0.0625f, 0.5f, 0.125f, 0.75f, 0.25f};
    case U'k':
      return {0.1875f, 0.5f, 0.5625f, 0.75f, 2.0f};
    case U'c':
      return {0.625f, 0.5f, 1.0f, 0.75f, 2.0f};
    default:
      return kPfeil;
  }
}

void G3_MassX(TGrafik& g, float pX, float pY, float pZ, float Laenge, std::string_view Text,
              std::string_view Einheit, int32_t Richtung, float Massstab) {
  Mass(g, Richtung3::X, pX, pY, pZ, Laenge, Text, Einheit, Richtung, Massstab);
}

void G3_MassY(TGrafik& g, float pX, float pY, float pZ, float Laenge, std::string_view Text,
              std::string_view Einheit, int32_t Richtung, float Massstab) {
  Mass(g, Richtung3::Y, pX, pY, pZ, Laenge, Text, Einheit, Richtung, Massstab);
}

void G3_MassZ(TGrafik& g, float pX, float pY, float pZ, float Laenge, std::string_view Text,
              std::string_view Einheit, int32_t Richtung, float Massstab, float Versatz) {
  Mass(g, Richtung3::Z, pX, pY, pZ, Laenge, Text, Einheit, Richtung, Massstab, Versatz);
}

std::string MassLabel(float Laenge, std::string_view Text, std::string_view Einheit) {
  std::string s = Text.empty() ? Runden(Laenge * 100.0f, 1) : std::string(Text);
  s += Einheit;
  return s;
}

LabelSpanne MassLabelSpanne(std::string_view label, int32_t Richtung, float Massstab) {
  const std::u32string zeichen = Utf8ToUtf32(label);
  if (zeichen.empty()) return {};
  if (!(Massstab >= 1) || !std::isfinite(Massstab)) Massstab = 1;
  float breite = 0;
  for (char32_t c : zeichen) breite += BeschriftungsZelle(c).Vorschub;
  // Edge e of the text (character units from its start) lies at
  // (n/2 - e) x Richtung character widths from the centre.
  const float halb = float(zeichen.size()) / 2.0f;
  const float anfang = halb + kRand, ende = halb - breite - kRand;
  const float c = kZeichen * Massstab;
  const float a = anfang * c, b = ende * c;
  if (Richtung < 0) return {std::max(0.0f, -b), std::max(0.0f, a)};
  return {std::max(0.0f, a), std::max(0.0f, -b)};
}

void G3_Beschriftung(TGrafik& g, float pX, float pY, float pZ, std::string_view Text, int32_t d) {
  if (!Endlich(pX, pY, pZ, 0) || !g.MasseZeichnen()) return;
  GlApi& gl = g.Gl();
  gl.Disable(GlCapability::Lighting);
  AtlasEin(gl);
  Glyphen(gl, pX, pY, pZ, Text, d);
  AtlasAus(gl);
  gl.Enable(GlCapability::Lighting);
}

void G3_LastPfeile(TGrafik& g, float pX, float pY, float pZ, std::string_view TS,
                   std::string_view TW, int32_t Richtung, float Massstab) {
  if (!Endlich(pX, pY, pZ, 0) || !g.MasseZeichnen()) return;
  if (!(Massstab >= 1) || !std::isfinite(Massstab)) Massstab = 1;
  const bool schild = g.MindestSchrift() > 0;
  GlApi& gl = g.Gl();
  gl.Disable(GlCapability::Lighting);
  gl.PushMatrix();
  gl.Translate(pX, pY, pZ);
  // Arrow and label grow together, so the label keeps its place beside the
  // arrow.
  if (Massstab != 1) gl.Scale(Massstab, Massstab, Massstab);
  AtlasEin(gl);
  constexpr float kB = 0.075f, kL = 0.15f;
  // The arrow's tip (the top of its cell) at +kL along the arrow, or at -kL
  // when the text holds a minus sign.
  auto pfeil = [&](std::string_view text, bool senkrecht) {
    if (text.empty()) return;
    const bool negativ = text.find('-') != std::string_view::npos;
    const float spitze = negativ ? -kL : kL;
    auto ecke = [&](float x, float l, float u, float v) {
      return senkrecht ? Ecke{x, l, 0, u, v} : Ecke{x, 0, l, u, v};
    };
    const Ecke ecken[4] = {ecke(kB, -spitze, kPfeil.uRechts, kPfeil.vUnten),
                           ecke(-kB, -spitze, kPfeil.uLinks, kPfeil.vUnten),
                           ecke(-kB, spitze, kPfeil.uLinks, kPfeil.vOben),
                           ecke(kB, spitze, kPfeil.uRechts, kPfeil.vOben)};
    gl.Begin(GlPrimitive::Quads);
    Beidseitig(gl, ecken);
    gl.End();
    gl.PushMatrix();
    gl.Translate(-0.175f, 0, 0);
    if (schild) Schild(gl, kZeichen, kHoehe, 0, OhneVorzeichen(text), Richtung);
    Glyphen(gl, kZeichen, kHoehe, 0, OhneVorzeichen(text), Richtung);
    gl.PopMatrix();
  };
  pfeil(TS, true);
  pfeil(TW, false);
  AtlasAus(gl);
  gl.PopMatrix();
  gl.Enable(GlCapability::Lighting);
}

}  // namespace karvelo
