// Whole frames of the default objects of the three families: on the
// recording backend every lit face is wound to its normals and the frame
// leaves the state it found; on a real context (under a virtual X server) a
// few pixel probes: the background, the panel in the middle, the glyph atlas
// the right way up. With KARVELO_BILDER set to a folder the renders are saved
// there as PNG files to look at.

#include <GL/gl.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Bemassung.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::Hintergrund;
using karvelo::test::Kontext;
using karvelo::test::Speichern;

using karvelo::GlApiRecorder;
using karvelo::GlCapability;

class PanelSzeneTest : public karvelo::test::TechnischeDatenTest {};

constexpr GlCapability kAlle[] = {
    GlCapability::Lighting,  GlCapability::Light0,    GlCapability::ColorMaterial,
    GlCapability::CullFace,  GlCapability::DepthTest, GlCapability::Blend,
    GlCapability::Texture2D, GlCapability::Normalize, GlCapability::AlphaTest};

TEST_F(PanelSzeneTest, DefaultObjectsFrameIsWoundRightAndBalanced) {
  TFertigteilHZ hz;
  hz.SetEigenlast(4);
  hz.Form.push_back({});
  hz.Form.back().Setzen(500, 300, 0, 600, 800, 0);
  TFertigteilEJ ej;
  const TSchieneFertigteil vka;
  struct Fall {
    const char* name;
    const TFertigteilBasis* objekt;
    std::size_t mindestLinien;
  };
  const Fall faelle[] = {{"panel on hangers", &hz, 3 + 6 + 3},
                         {"panel on restraint anchors", &ej, 3 + 3 + 1},
                         {"channel element", &vka, 3}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    GlApiRecorder gl;
    TGrafik g(gl);
    g.LoadTextures("");
    gl.Disable(GlCapability::Texture2D);  // as the view is before its first frame
    bool vorher[std::size(kAlle)];
    for (std::size_t i = 0; i < std::size(kAlle); ++i) vorher[i] = gl.IsEnabled(kAlle[i]);
    gl.ClearOps();
    g.G3_Grafik(800, 600, f.objekt);
    const auto szene = karvelo::test::Nachspielen(gl.ops);
    const auto falsch = karvelo::test::FalschGewunden(szene);
    EXPECT_TRUE(falsch.empty()) << falsch.size() << " faces, first: " << falsch.front();
    EXPECT_GE(karvelo::test::Masslinien(szene).size(), f.mindestLinien);
    for (std::size_t i = 0; i < std::size(kAlle); ++i) {
      EXPECT_EQ(gl.IsEnabled(kAlle[i]), vorher[i]) << "capability " << GlName(kAlle[i]);
    }
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
    EXPECT_EQ(gl.Calls("MatrixMode").back().args[0], GL_MODELVIEW);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    int begin = 0;
    for (const auto& op : gl.ops) begin += op.name == "Begin" ? 1 : op.name == "End" ? -1 : 0;
    EXPECT_EQ(begin, 0);
  }
}

// --- Renders on a real context ----------------------------------------------------

TEST_F(PanelSzeneTest, DefaultPanelsRenderedFromThreeAngles) {
  Kontext k(640, 480);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TFertigteilHZ hz;
  hz.SetEigenlast(5);
  TFertigteilEJ ej;
  struct Fall {
    const char* name;
    const TFertigteil* platte;
    float winkel;
  };
  const Fall faelle[] = {{"hz_220", &hz, 220}, {"hz_180", &hz, 180}, {"hz_300", &hz, 300},
                         {"ej_220", &ej, 220}, {"ej_160", &ej, 160}, {"ej_20", &ej, 20}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    g.Reset(f.platte->GetMaxAbmessung() / 1000 * 2);
    g.angle_y = f.winkel;
    g.G3_Grafik(640, 480, f.platte);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
    const QImage bild = k.Bild();
    Speichern(bild, std::string("panel_") + f.name);
    // The corner shows the background, the middle the panel: a grey far
    // from the background's blue.
    EXPECT_TRUE(Hintergrund(bild.pixelColor(2, 2)));
    const QColor mitte = bild.pixelColor(320, 240);
    EXPECT_FALSE(Hintergrund(mitte));
    EXPECT_LT(std::abs(mitte.blue() - mitte.red()), 30);
    EXPECT_LT(mitte.red(), 170);
  }
}

// A panel with openings (one through the middle, two nested on the upper
// edge), thickenings on both faces, a brick facing and wind anchors: the
// grey wall behind the panel shows through the middle opening, the panel
// beside it.
TEST_F(PanelSzeneTest, CutPanelShowsTheWallThroughItsOpening) {
  Kontext k(640, 480);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TFertigteilHZ p;
  p.BauteileInit("WA", "H1", "DS");
  p.SetRiemchenDicke(20);
  auto form = [&](float x, float y, float z, float h, float b, float d) {
    p.Form.push_back({});
    p.Form.back().Setzen(x, y, z, h, b, d);
  };
  form(0, 0, 0, 800, 1000, 0);
  form(-1000, 1250, 0, 500, 1200, 0);
  form(-1000, 1350, 0, 300, 600, 0);
  form(1300, -900, 0, 600, 800, 100);
  form(-1300, -900, p.GetDicke(), 400, 600, 60);
  for (float winkel : {220.0f, 180.0f, 320.0f}) {
    SCOPED_TRACE(winkel);
    g.Reset(p.GetMaxAbmessung() / 1000 * 2);
    g.angle_y = winkel;
    g.G3_Grafik(640, 480, &p);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    const QImage bild = k.Bild();
    Speichern(bild, "geschnitten_" + std::to_string(int(winkel)));
    const QColor loch = bild.pixelColor(320, 240), daneben = bild.pixelColor(320, 240 + 80);
    EXPECT_FALSE(Hintergrund(loch));
    EXPECT_LT(std::abs(loch.red() - loch.blue()), 30);
    EXPECT_FALSE(Hintergrund(daneben));
  }
}

// The channel element's dimensions and load arrows (its channel and
// concrete come with the part scenes): black lines and dark labels on the
// background.
TEST_F(PanelSzeneTest, ChannelElementDimensionsAndArrowsRendered) {
  Kontext k(640, 480);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  TSchieneFertigteil e;
  e.SetRandabstand_c_11(100);
  e.SetRandabstand_c_12(120);
  e.SetRandabstand_e_21(80);
  e.SetRandabstand_e_22(90);
  e.SetDicke(160);
  g.Reset(e.VKA.GetLaenge() / 100 + 1.5f);
  g.G3_Grafik(640, 480, &e);
  EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
  const QImage bild = k.Bild();
  Speichern(bild, "schiene");
  EXPECT_TRUE(Hintergrund(bild.pixelColor(2, 2)));
  int dunkel = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) dunkel += bild.pixelColor(x, y).lightness() < 60;
  }
  EXPECT_GT(dunkel, 500);
}

// The glyph atlas seen straight on: a load arrow labelled "+" points up on
// the screen with its head at the top, one labelled "-" points down.
TEST_F(PanelSzeneTest, AtlasIsNotFlipped) {
  Kontext k(200, 200);
  if (!k.Ok()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  karvelo::GlDirekt gl;
  TGrafik g(gl);
  g.LoadTextures("");
  // The view shows 0.36 units from top to bottom at the arrow's distance,
  // so the arrow (0.15 x 0.3 units) fills most of the picture.
  constexpr double kSicht = 0.36, kPx = 200 / kSicht;
  // Dark pixels across the arrow in the row at `hoehe` along it (0 the
  // foot, 1 the tip of an arrow pointing up).
  auto dunkle = [&](const QImage& bild, double hoehe) {
    const int y = int(100 - (hoehe - 0.5) * 0.3 * kPx);
    int n = 0;
    for (int x = int(100 - 0.075 * kPx); x <= int(100 + 0.075 * kPx); ++x) {
      n += bild.pixelColor(x, y).lightness() < 80;
    }
    return n;
  };
  for (const char* text : {"5", "-5"}) {
    SCOPED_TRACE(text);
    g.ResizeWorld(200, 200);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.LoadIdentity();
    gl.Translate(0, 0, float(-kSicht / 2 / std::tan(22.5 * std::numbers::pi / 180)));
    gl.BindTexture(g.TexturBeschriftung());
    karvelo::G3_LastPfeile(g, 0, 0, 0, text, "", 1);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    const QImage bild = k.Bild();
    Speichern(bild, std::string("pfeil_") + (text[0] == '-' ? "runter" : "hoch"));
    const bool hoch = text[0] != '-';
    // The head's two strokes cross the row at 70 % of the picture towards
    // its tip; near the foot only the shaft.
    const int kopf = dunkle(bild, hoch ? 0.70 : 0.30);
    const int fuss = dunkle(bild, hoch ? 0.25 : 0.75);
    EXPECT_GT(kopf, fuss + 4) << "head row " << kopf << ", foot row " << fuss;
    EXPECT_GT(fuss, 0);
    // The ground of the atlas is transparent: the background shows beside
    // the shaft.
    EXPECT_TRUE(Hintergrund(bild.pixelColor(100 - 25, hoch ? 145 : 55)));
  }
}

}  // namespace
