// Dimension lines, labels and load arrows on the recording backend: the
// glyph cells and their texture coordinates, where labels stand and how they
// are centred, the arrows' directions, and the state they leave.

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Bemassung.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::GlCapability;
using karvelo::test::Block3D;
using karvelo::test::Nachspielen;
using karvelo::test::Quad3D;
using karvelo::test::Szene3D;

class BemassungTest : public karvelo::test::GlobalsTest {
 protected:
  Szene3D Aufnehmen(const std::function<void(TGrafik&)>& f) {
    gl.ClearOps();
    f(g);
    return Nachspielen(gl.ops);
  }
  // The glyph quads (textured), front faces only: every second quad.
  static std::vector<Quad3D> Glyphen(const Szene3D& s) {
    std::vector<Quad3D> out;
    std::size_t i = 0;
    for (const Quad3D& q : s.Quads()) {
      if (!q.block->textur2D) continue;
      if (i++ % 2 == 0) out.push_back(q);
    }
    return out;
  }
  GlApiRecorder gl;
  TGrafik g{gl};
};

TEST_F(BemassungTest, AtlasCells) {
  struct Fall {
    char32_t c;
    karvelo::GlyphZelle z;
  };
  const Fall faelle[] = {
      // clang-format off
      {U'1', {0, 0, 0.1875f, 0.25f, 1}},        {U'5', {0.75f, 0, 0.9375f, 0.25f, 1}},
      {U'6', {0, 0.25f, 0.1875f, 0.5f, 1}},     {U'0', {0.75f, 0.25f, 0.9375f, 0.5f, 1}},
      {U',', {0, 0.5f, 0.0625f, 0.75f, 0.25f}}, {U'.', {0, 0.5f, 0.0625f, 0.75f, 0.25f}},
      {U'k', {0.1875f, 0.5f, 0.5625f, 0.75f, 2}}, {U'c', {0.625f, 0.5f, 1, 0.75f, 2}},
      {U'm', {0, 0.75f, 0.1875f, 1, 2}},        {U'-', {0, 0.75f, 0.1875f, 1, 2}},
      {U'Ø', {0, 0.75f, 0.1875f, 1, 2}},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(int(f.c));
    const karvelo::GlyphZelle z = karvelo::BeschriftungsZelle(f.c);
    EXPECT_EQ(z.uLinks, f.z.uLinks);
    EXPECT_EQ(z.vOben, f.z.vOben);
    EXPECT_EQ(z.uRechts, f.z.uRechts);
    EXPECT_EQ(z.vUnten, f.z.vUnten);
    EXPECT_EQ(z.Vorschub, f.z.Vorschub);
  }
}

// The atlas's transparent ground carries the strokes' black, so the small
// mipmap levels of a far label stay dark instead of fading to white.
TEST_F(BemassungTest, AtlasGroundIsBlackUnderItsTransparency) {
  const TGrafik::Texturen t = TGrafik::TexturenLesen();
  const TGrafik::Textur& atlas = t[1];
  ASSERT_TRUE(atlas.Rgba);
  std::size_t grund = 0, strich = 0;
  for (std::size_t i = 0; i + 3 < atlas.Texel.size(); i += 4) {
    const uint8_t* p = atlas.Texel.data() + i;
    if (p[3] == 0) {
      ++grund;
      EXPECT_EQ(p[0] | p[1] | p[2], 0) << "texel " << i / 4;
      if (p[0] | p[1] | p[2]) break;
    } else {
      ++strich;
      EXPECT_EQ(p[3], 255);
    }
  }
  EXPECT_GT(grund, strich);
  EXPECT_GT(strich, 0u);
}

TEST_F(BemassungTest, LineOfItsOwnLengthLabelledInCentimetres) {
  const Szene3D s = Aufnehmen([](TGrafik& g) { karvelo::G3_MassX(g, 1, 2, 3, 2.5f, "", "", 1); });
  // Line and ticks, then the two arrowheads, all black.
  ASSERT_GE(s.bloecke.size(), 4u);
  EXPECT_EQ(s.bloecke[0].modus, GLenum(GL_LINES));
  ASSERT_EQ(s.bloecke[0].ecken.size(), 6u);
  EXPECT_EQ(s.bloecke[0].ecken[0].p, (karvelo::test::Vec3{2.25, 2, 3}));
  EXPECT_EQ(s.bloecke[0].ecken[1].p, (karvelo::test::Vec3{-0.25, 2, 3}));
  EXPECT_NUM_NEAR(s.bloecke[0].ecken[2].p[1], 2.05, 1e-6);
  for (int i : {1, 2}) {
    EXPECT_EQ(s.bloecke[i].modus, GLenum(GL_LINE_STRIP));
    EXPECT_EQ(s.bloecke[i].ecken.size(), 3u);
  }
  EXPECT_NUM_NEAR(s.bloecke[1].ecken[0].p[0], 2.21, 1e-6);
  EXPECT_NUM_NEAR(s.bloecke[1].ecken[0].p[1], 2.03, 1e-6);
  for (int i : {0, 1, 2}) EXPECT_EQ(s.bloecke[i].farbe, (std::array<float, 4>{0, 0, 0, 1}));

  // "250,0": five glyphs, the first one at the +x end, 0.01 to 0.11 above
  // the line, centred by five characters although the comma is narrow.
  const auto glyphen = Glyphen(s);
  ASSERT_EQ(glyphen.size(), 5u);
  const char32_t text[] = U"250,0";
  float a = 0;
  for (std::size_t i = 0; i < glyphen.size(); ++i) {
    SCOPED_TRACE(i);
    const karvelo::GlyphZelle z = karvelo::BeschriftungsZelle(text[i]);
    const float b = a + z.Vorschub;
    const Quad3D& q = glyphen[i];
    EXPECT_NUM_NEAR(q.Max()[0], 1 + (2.5 - a) * 0.075, 1e-6);
    EXPECT_NUM_NEAR(q.Min()[0], 1 + (2.5 - b) * 0.075, 1e-6);
    EXPECT_NUM_NEAR(q.Min()[1], 2.01, 1e-6);
    EXPECT_NUM_NEAR(q.Max()[1], 2.11, 1e-6);
    // Texture coordinates: the glyph's left (u from the left of the atlas)
    // at the reading start, its top (v from the top) at the top.
    for (const auto& e : q.e) {
      const bool anfang = std::abs(e.p[0] - (1 + (2.5 - a) * 0.075)) < 1e-6;
      const bool oben = std::abs(e.p[1] - 2.11) < 1e-6;
      EXPECT_EQ(e.s, anfang ? z.uLinks : z.uRechts);
      EXPECT_EQ(e.t, oben ? z.vOben : z.vUnten);
    }
    a = b;
  }
}

TEST_F(BemassungTest, TextAndUnitAndCentringByCharacterCount) {
  Szene3D s = Aufnehmen([](TGrafik& g) { karvelo::G3_MassX(g, 0, 0, 0, 1, "12", "c", 1); });
  auto glyphen = Glyphen(s);
  ASSERT_EQ(glyphen.size(), 3u);
  EXPECT_EQ(glyphen[2].e[0].s, karvelo::BeschriftungsZelle(U'c').uRechts);
  // 1 + 1 + 2 units, centred as three characters.
  EXPECT_NUM_NEAR(glyphen[0].Max()[0], 1.5 * 0.075, 1e-6);
  EXPECT_NUM_NEAR(glyphen[2].Min()[0], (1.5 - 4) * 0.075, 1e-6);

  // "12,5" is 3.25 units wide but centred as four characters.
  s = Aufnehmen([](TGrafik& g) { karvelo::G3_Beschriftung(g, 0.075f, 0.1f, 0, "12,5", 1); });
  glyphen = Glyphen(s);
  ASSERT_EQ(glyphen.size(), 4u);
  EXPECT_NUM_NEAR(glyphen[0].Max()[0], 0.15, 1e-6);
  EXPECT_NUM_NEAR(glyphen[3].Min()[0], -0.09375, 1e-6);

  // Direction -1 reads from the other side: the first glyph at the -x end.
  s = Aufnehmen([](TGrafik& g) { karvelo::G3_Beschriftung(g, 0.075f, 0.1f, 0, "12", -1); });
  glyphen = Glyphen(s);
  EXPECT_NUM_NEAR(glyphen[0].Min()[0], -0.075, 1e-6);

  // A letter other than c and k shows the stretched arrow.
  s = Aufnehmen([](TGrafik& g) { karvelo::G3_Beschriftung(g, 0.075f, 0.1f, 0, "m", 1); });
  glyphen = Glyphen(s);
  ASSERT_EQ(glyphen.size(), 1u);
  EXPECT_NUM_NEAR(glyphen[0].Max()[0] - glyphen[0].Min()[0], 0.15, 1e-6);
  EXPECT_NUM_NEAR(glyphen[0].Min()[1], 0.01, 1e-7);
}

TEST_F(BemassungTest, VerticalAndDepthLines) {
  // Along Y: ticks along X, the label upright along Y beside the line.
  Szene3D s = Aufnehmen([](TGrafik& g) { karvelo::G3_MassY(g, 0, 0, 0, 1.5f, "", "", 1); });
  EXPECT_NUM_NEAR(s.bloecke[0].ecken[0].p[1], 0.75, 1e-6);
  EXPECT_NUM_NEAR(s.bloecke[0].ecken[2].p[0], 0.05, 1e-6);
  auto glyphen = Glyphen(s);
  ASSERT_EQ(glyphen.size(), 5u);  // 150,0
  EXPECT_NUM_NEAR(glyphen[0].Min()[0], 0.01, 1e-6);
  EXPECT_NUM_NEAR(glyphen[0].Max()[0], 0.11, 1e-6);
  EXPECT_NUM_NEAR(glyphen[0].Min()[1], -2.5 * 0.075, 1e-6);  // runs towards +Y
  EXPECT_NUM_NEAR(glyphen[4].Max()[1], (4.25 - 2.5) * 0.075, 1e-6);

  // A direction of 0 collapses the vertical label: glyphs without width.
  s = Aufnehmen([](TGrafik& g) { karvelo::G3_MassY(g, 0, 0, 0, 1.5f, "", "", 0); });
  for (const Quad3D& q : Glyphen(s)) EXPECT_EQ(q.Max()[1] - q.Min()[1], 0.0);

  // Along Z: ticks along X, label along Z above the line.
  s = Aufnehmen([](TGrafik& g) { karvelo::G3_MassZ(g, 0, 0, 0, 0.16f, "", "", 1); });
  EXPECT_NUM_NEAR(s.bloecke[0].ecken[0].p[2], 0.08, 1e-6);
  glyphen = Glyphen(s);
  ASSERT_EQ(glyphen.size(), 4u);  // 16,0
  EXPECT_NUM_NEAR(glyphen[0].Max()[2], 2 * 0.075, 1e-6);
  EXPECT_NUM_NEAR(glyphen[0].Min()[1], 0.01, 1e-6);
  EXPECT_EQ(glyphen[0].Max()[0], 0.0);
}

TEST_F(BemassungTest, NoLengthNoLineAndNoLabel) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float l : {0.0f, -1.0f, nan, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(l);
    gl.ClearOps();
    karvelo::G3_MassX(g, 0, 0, 0, l, "", "", 1);
    karvelo::G3_MassY(g, 0, 0, 0, l, "12", "", 1);
    karvelo::G3_MassZ(g, 0, 0, 0, l, "", "c", 1);
    EXPECT_TRUE(gl.ops.empty());
  }
  gl.ClearOps();
  karvelo::G3_MassX(g, nan, 0, 0, 1, "", "", 1);
  EXPECT_TRUE(gl.ops.empty());
  // An empty label switches the atlas state on and off and draws no glyph.
  const Szene3D s =
      Aufnehmen([](TGrafik& g) { karvelo::G3_Beschriftung(g, 0.075f, 0.1f, 0, "", 1); });
  EXPECT_TRUE(s.bloecke.empty());
}

TEST_F(BemassungTest, LoadArrowsPointByTheirSign) {
  struct Fall {
    const char* name;
    const char* ts;
    const char* tw;
    int achse;      // 1: Y (vertical arrow), 2: Z (horizontal arrow)
    double spitze;  // where the top of the arrow picture lies along it
  };
  const Fall faelle[] = {{"down", "-2,5", "", 1, -0.15},
                         {"up", "2,5", "", 1, 0.15},
                         {"towards -z", "", "-2,5", 2, -0.15},
                         {"towards +z", "", "2,5", 2, 0.15}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Szene3D s =
        Aufnehmen([&](TGrafik& g) { karvelo::G3_LastPfeile(g, 1, 2, 3, f.ts, f.tw, -1); });
    const auto glyphen = Glyphen(s);
    // The arrow and the label "2,5" without its minus sign.
    ASSERT_EQ(glyphen.size(), 4u);
    const Quad3D& pfeil = glyphen[0];
    for (const auto& e : pfeil.e) {
      const double entlang = e.p[f.achse] - (f.achse == 1 ? 2 : 3);
      EXPECT_NUM_NEAR(std::abs(entlang), 0.15, 1e-6);
      EXPECT_EQ(e.t, std::abs(entlang - f.spitze) < 1e-6 ? 0.75f : 1.0f);
      EXPECT_EQ(e.s, e.p[0] < 1 ? 0.0f : 0.1875f);
      // The arrow lies in the plane of its axis and X.
      EXPECT_NUM_NEAR(e.p[3 - f.achse], f.achse == 1 ? 3 : 2, 1e-6);
    }
    // The label stands upright in the XY plane, 0.175 left of the arrow.
    const Quad3D& zwei = glyphen[1];
    EXPECT_NUM_NEAR(zwei.Min()[1], 2.01, 1e-6);
    EXPECT_NUM_NEAR(zwei.Max()[2], 3, 1e-6);
    EXPECT_NUM_NEAR(zwei.Min()[0], 1 - 0.175 - 1.5 * 0.075, 1e-6);
    EXPECT_EQ(zwei.e[2].t, 0.0f);  // top of a digit of row 1
  }
  gl.ClearOps();
  karvelo::G3_LastPfeile(g, 0, 0, 0, "", "", 1);
  EXPECT_TRUE(Nachspielen(gl.ops).bloecke.empty());
}

TEST_F(BemassungTest, LabelsAndLinesAreDrawnUnlitAndGlyphsAlphaTested) {
  const std::function<void(TGrafik&)> routinen[] = {
      [](TGrafik& g) { karvelo::G3_MassX(g, 0, 0, 0, 1, "", "", 1); },
      [](TGrafik& g) { karvelo::G3_MassY(g, 0, 0, 0, 1, "", "c", 1); },
      [](TGrafik& g) { karvelo::G3_MassZ(g, 0, 0, 0, 1, "3", "", -1); },
      [](TGrafik& g) { karvelo::G3_Beschriftung(g, 0.075f, 0.1f, 0, "12", 1); },
      [](TGrafik& g) { karvelo::G3_LastPfeile(g, 0, 0, 0, "-1,5", "2", 1); },
  };
  int i = 0;
  for (const auto& r : routinen) {
    SCOPED_TRACE(i++);
    const Szene3D s = Aufnehmen(r);
    ASSERT_FALSE(s.bloecke.empty());
    for (const Block3D& b : s.bloecke) {
      EXPECT_FALSE(b.licht);
      if (b.modus == GL_QUADS) {
        EXPECT_TRUE(b.textur2D && b.blend && b.alphaTest);
        EXPECT_EQ(b.farbe, (std::array<float, 4>{1, 1, 1, 1}));
      }
    }
    const auto alpha = gl.Calls("AlphaFunc");
    ASSERT_FALSE(alpha.empty());
    EXPECT_EQ(alpha[0].args[0], GL_GREATER);
    EXPECT_GT(alpha[0].args[1], 0.0);
    // Afterwards: lighting on again, the atlas state off, the matrix as it
    // was, the model-view matrix current.
    EXPECT_TRUE(gl.IsEnabled(GlCapability::Lighting));
    for (GlCapability c : {GlCapability::Texture2D, GlCapability::Blend, GlCapability::AlphaTest}) {
      EXPECT_FALSE(gl.IsEnabled(c)) << int(c);
    }
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
    EXPECT_EQ(gl.Calls("MatrixMode").back().args[0], GL_MODELVIEW);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
  }
}

TEST_F(BemassungTest, GlyphsShowFromBothSides) {
  const Szene3D s =
      Aufnehmen([](TGrafik& g) { karvelo::G3_Beschriftung(g, 0.075f, 0.1f, 0, "7", 1); });
  const auto d = s.Dreiecke();
  ASSERT_EQ(d.size(), 4u);
  double vorne = 0, hinten = 0;
  for (const auto& t : d) {
    const double z = t.FlaechenNormale()[2];
    (z > 0 ? vorne : hinten) += std::abs(z) / 2;
  }
  EXPECT_NUM_NEAR(vorne, 0.075 * 0.1, 1e-9);
  EXPECT_NUM_NEAR(hinten, 0.075 * 0.1, 1e-9);
}

}  // namespace
