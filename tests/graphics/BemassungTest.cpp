// Dimension lines, labels and load arrows on the recording backend: the
// glyph cells and their texture coordinates, where labels stand and how they
// are centred, the arrows' directions, and the state they leave.

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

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
      {U',', {0, 0.5f, 0.0625f, 0.75f, 0.25f}}, {U'.', {0.0625f, 0.5f, 0.125f, 0.75f, 0.25f}},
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

// The atlas holds a point of its own beside the comma, so that a label
// written with the point style shows a point: a round dot on the digits'
// foot line, in the cell BeschriftungsZelle gives "."; the comma's cell
// holds its stroke reaching below that line.
TEST_F(BemassungTest, AtlasHoldsAPointBesideTheComma) {
  const TGrafik::Texturen t = TGrafik::TexturenLesen();
  const TGrafik::Textur& atlas = t[1];
  ASSERT_TRUE(atlas.Rgba);
  const int n = atlas.Seite;
  // The rows (in the cell's height, 0 at its top) that hold strokes.
  const auto striche = [&](char32_t c) {
    const karvelo::GlyphZelle z = karvelo::BeschriftungsZelle(c);
    float oben = 1, unten = 0;
    int anzahl = 0;
    for (int y = int(z.vOben * n); y < int(z.vUnten * n); ++y) {
      for (int x = int(z.uLinks * n); x < int(z.uRechts * n); ++x) {
        if (atlas.Texel[std::size_t(y * n + x) * 4 + 3] == 0) continue;
        ++anzahl;
        const float v = (float(y) / float(n) - z.vOben) / (z.vUnten - z.vOben);
        oben = std::min(oben, v), unten = std::max(unten, v);
      }
    }
    return std::tuple{anzahl, oben, unten};
  };
  const auto [punkt, punktOben, punktUnten] = striche(U'.');
  const auto [komma, kommaOben, kommaUnten] = striche(U',');
  EXPECT_GT(punkt, 400);  // bold enough to read at the window's text size
  EXPECT_GT(komma, 0);
  EXPECT_GE(punktOben, 0.7f);
  EXPECT_LE(punktUnten, 0.95f);
  EXPECT_GT(kommaUnten, punktUnten);  // the comma's tail reaches below the point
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

// Readable labels: a dimension label grows by its scale (the line and its
// ticks do not), a load arrow with its label as a whole; each label lies on
// a light plate drawn untextured and without writing depth just before its
// glyphs. A scale below 1 (or not finite) counts as 1. Without readable
// labels there is no plate.
TEST_F(BemassungTest, ReadableLabelsGrowByTheirScaleOnALightPlate) {
  struct Fall {
    float massstab, faktor;
    bool lesbar;
  } const faelle[] = {{3, 3, true}, {0.5f, 1, true}, {std::nanf(""), 1, true}, {2, 2, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.massstab) + (f.lesbar ? " readable" : ""));
    g.SetMindestSchrift(f.lesbar ? 12 : 0);
    Szene3D s =
        Aufnehmen([&](TGrafik& g) { karvelo::G3_MassX(g, 1, 2, 3, 2.5f, "", "", 1, f.massstab); });
    EXPECT_EQ(s.bloecke[0].ecken[0].p, (karvelo::test::Vec3{2.25, 2, 3}));
    EXPECT_NUM_NEAR(s.bloecke[0].ecken[2].p[1], 2.05, 1e-6);
    const auto glyphen = Glyphen(s);
    ASSERT_EQ(glyphen.size(), 5u);
    EXPECT_NUM_NEAR(glyphen[0].Min()[1], 2 + 0.01 * f.faktor, 1e-5);
    EXPECT_NUM_NEAR(glyphen[0].Max()[1], 2 + 0.11 * f.faktor, 1e-5);
    EXPECT_NUM_NEAR(glyphen[0].Max()[0], 1 + 2.5 * 0.075 * f.faktor, 1e-5);
    std::vector<const Block3D*> platten;
    for (std::size_t i = 0; i + 1 < s.bloecke.size(); ++i) {
      const Block3D& b = s.bloecke[i];
      if (b.modus == GL_QUADS && !b.textur2D) {
        platten.push_back(&b);
        EXPECT_TRUE(s.bloecke[i + 1].textur2D);  // the glyphs follow
      }
    }
    ASSERT_EQ(platten.size(), f.lesbar ? 1u : 0u);
    if (!f.lesbar) continue;
    const Block3D& p = *platten[0];
    EXPECT_FALSE(p.licht);
    EXPECT_TRUE(p.blend);
    for (int k : {0, 1, 2}) EXPECT_GE(p.farbe[std::size_t(k)], 0.9f);
    EXPECT_GE(p.farbe[3], 0.7f);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& e : p.ecken) {
      x0 = std::min(x0, e.p[0]), x1 = std::max(x1, e.p[0]);
      y0 = std::min(y0, e.p[1]), y1 = std::max(y1, e.p[1]);
    }
    for (const Quad3D& q : glyphen) {
      EXPECT_TRUE(x0 <= q.Min()[0] && q.Max()[0] <= x1 && y0 <= q.Min()[1] && q.Max()[1] <= y1);
    }
    const auto tiefe = gl.Calls("DepthMask");
    ASSERT_EQ(tiefe.size(), 2u);
    EXPECT_EQ(tiefe[0].args[0], 0);
    EXPECT_EQ(tiefe[1].args[0], 1);

    // A load arrow grows with its label.
    s = Aufnehmen(
        [&](TGrafik& g) { karvelo::G3_LastPfeile(g, 1, 2, 3, "2,5", "", -1, f.massstab); });
    const auto pfeil = Glyphen(s);
    ASSERT_EQ(pfeil.size(), 4u);
    EXPECT_NUM_NEAR(pfeil[0].Max()[1], 2 + 0.15 * f.faktor, 1e-5);
    EXPECT_NUM_NEAR(pfeil[1].Min()[0], 1 - (0.175 + 1.5 * 0.075) * f.faktor, 1e-5);
  }
}

// The scale of readable labels: the glyph cell, 0.1 scene units, at least
// the least height in pixels at the farthest of the given points; 1 when
// readable labels are off or no frame has been drawn.
TEST_F(BemassungTest, LabelScaleFollowsTheFarthestPointOfTheFrame) {
  const std::array<float, 3> mitte[] = {{0, 0, 0}};
  g.SetMindestSchrift(12);
  EXPECT_EQ(karvelo::BeschriftungsMassstab(g, mitte), 1);  // no frame yet
  g.G3_Grafik(800, 600, nullptr);
  // 600 pixels over a 45 degree field at the start distance of 10 units.
  const double jeEinheit = 600 / (2 * 10 * std::tan(std::numbers::pi / 8));
  // A little more than just enough.
  EXPECT_NUM_NEAR(karvelo::BeschriftungsMassstab(g, mitte), 1.08 * 12 / (0.1 * jeEinheit), 1e-4);
  // A point farther away needs larger labels; a near one does not lower it.
  const std::array<float, 3> beide[] = {{0, 0, 0}, {0, 0, 2}};
  EXPECT_GT(karvelo::BeschriftungsMassstab(g, beide),
            karvelo::BeschriftungsMassstab(g, mitte) * 1.01);
  // Labels large enough already keep their size.
  g.SetMindestSchrift(1);
  EXPECT_EQ(karvelo::BeschriftungsMassstab(g, mitte), 1);
  g.SetMindestSchrift(0);
  g.Zoom(100);
  EXPECT_EQ(karvelo::BeschriftungsMassstab(g, mitte), 1);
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
