// The view core: camera operations, the fixed state, lights, textures and the
// frame's transform order on the recording backend, and one render of the
// empty scene on a real context.

#include <GL/gl.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <utility>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/GrafikWidget.h"
#include "model/channel/FertigteilBasis.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::GlCapability;
using karvelo::GlOp;

class Objekt final : public TFertigteilBasis {};
class Schiene final : public TFertigteilBasis {};

TEST(GrafikTest, FreshViewAndReset) {
  GlApiRecorder gl;
  TGrafik g(gl);
  EXPECT_EQ(g.angle_y, 220.0f);
  EXPECT_EQ(g.angle_x, 0.0f);
  EXPECT_EQ(g.distance, 10.0f);
  EXPECT_EQ(g.posX, 0.0f);
  EXPECT_EQ(g.posY, 0.0f);
  g.Move(30, 40);
  g.UpdateWorld(40, 7);
  g.Zoom(3);
  g.Reset(12);
  EXPECT_EQ(g.angle_y, 220.0f);
  EXPECT_EQ(g.angle_x, 0.0f);
  EXPECT_EQ(g.distance, 12.0f);
  EXPECT_EQ(g.posX, 0.0f);
  EXPECT_EQ(g.posY, 0.0f);
}

TEST(GrafikTest, TurningWrapsOnlyAbove360AndClampsTheTilt) {
  GlApiRecorder gl;
  TGrafik g(gl);
  g.angle_y = 0;
  for (int i = 0; i < 1440; ++i) g.UpdateWorld(0, 1);
  EXPECT_EQ(g.angle_y, 360.0f);
  g.UpdateWorld(0, 1);
  EXPECT_EQ(g.angle_y, 0.25f);

  g.angle_y = 0;
  g.UpdateWorld(0, -1);
  EXPECT_EQ(g.angle_y, -0.25f);
  for (int i = 0; i < 2000; ++i) g.UpdateWorld(0, -1);
  EXPECT_EQ(g.angle_y, -500.25f);

  struct Fall {
    float schritte, erwartet;
  };
  for (const Fall f : {Fall{200, 45}, Fall{-200, -45}, Fall{40, 10}}) {
    SCOPED_TRACE(f.schritte);
    g.angle_x = 0;
    g.UpdateWorld(f.schritte, 0);
    EXPECT_EQ(g.angle_x, f.erwartet);
  }
}

TEST(GrafikTest, MoveAndZoomInSceneUnits) {
  GlApiRecorder gl;
  TGrafik g(gl);
  g.Move(100, 100);
  EXPECT_NUM_NEAR(g.posX, 1.0, 1e-6);
  EXPECT_NUM_NEAR(g.posY, -1.0, 1e-6);
  g.Zoom(-0.06f);
  EXPECT_NUM_NEAR(g.distance, 9.94, 1e-6);
}

TEST(GrafikTest, RoundKommaSendsHalvesToTheEvenNeighbour) {
  struct Fall {
    double zahl;
    uint8_t stellen;
    double erwartet;
  };
  const Fall faelle[] = {{2.5, 0, 2},        {3.5, 0, 4},   {0.125, 2, 0.12},
                         {1.2345, 3, 1.234}, {-2.5, 0, -2}, {7.0, 4, 7.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zahl);
    EXPECT_NUM_NEAR(TGrafik::RoundKomma(f.zahl, f.stellen), f.erwartet, 1e-12);
  }
}

TEST(GrafikTest, CreationSetsTheFixedStateAndLights) {
  GlApiRecorder gl;
  TGrafik g(gl);
  const auto clear = gl.Calls("ClearColor");
  ASSERT_EQ(clear.size(), 1u);
  EXPECT_NUM_NEAR(clear[0].args[0], 176.0 / 255, 1e-6);
  EXPECT_NUM_NEAR(clear[0].args[1], 196.0 / 255, 1e-6);
  EXPECT_NUM_NEAR(clear[0].args[2], 222.0 / 255, 1e-6);
  EXPECT_EQ(clear[0].args[3], 0.0);
  for (GlCapability c :
       {GlCapability::DepthTest, GlCapability::CullFace, GlCapability::Lighting,
        GlCapability::ColorMaterial, GlCapability::Light0, GlCapability::Normalize}) {
    EXPECT_TRUE(gl.IsEnabled(c)) << int(c);
  }
  // Light 0 is placed while the modelview matrix is the identity, so it
  // stays with the eye.
  std::size_t identitaet = 0, position = 0;
  for (std::size_t i = 0; i < gl.ops.size(); ++i) {
    if (gl.ops[i].name == "LoadIdentity") identitaet = i;
    if (gl.ops[i].name == "Light" && gl.ops[i].args[1] == GL_POSITION) position = i;
  }
  ASSERT_GT(position, identitaet);
  for (std::size_t i = identitaet; i < position; ++i) {
    EXPECT_NE(gl.ops[i].name, "Translate");
    EXPECT_NE(gl.ops[i].name, "Rotate");
  }
  const GlOp& pos = gl.ops[position];
  EXPECT_EQ(std::vector<double>(pos.args.begin() + 2, pos.args.end()),
            (std::vector<double>{10, 10, 10, 1}));
  bool glanz = false;
  for (const GlOp& op : gl.Calls("Material")) {
    if (op.args[1] == GL_SHININESS) glanz = op.args[2] == 50;
  }
  EXPECT_TRUE(glanz);
}

// The textures every first frame may need are uploaded at once, in order;
// the brick facing, which only panels with a facing show, at its first use:
// then it is made with its wrap and mipmaps, left bound, and 2D texturing
// stays as the scene had it.
TEST(GrafikTest, TexturesAreUploadedInOrderWithTheirWrapAndColourKey) {
  GlApiRecorder gl;
  TGrafik g(gl);
  EXPECT_EQ(g.TexturKlinker(), 0u);  // nothing before the textures are loaded
  gl.ClearOps();
  g.LoadTextures("/not/used");
  auto uploads = gl.Calls("Build2DMipmaps");
  ASSERT_EQ(uploads.size(), 3u);
  // Beton 512, Beschriftung 1024 with alpha, Fertigteil 512.
  EXPECT_EQ(uploads[0].args[1], 512);
  EXPECT_EQ(uploads[1].args[0], GL_RGBA);
  EXPECT_EQ(uploads[1].args[1], 1024);
  EXPECT_EQ(uploads[2].args[1], 512);
  // The atlas's white ground is transparent, and only the ground: most of
  // the picture, not all of it.
  EXPECT_GT(uploads[1].args[3], 1024.0 * 1024 * 0.6);
  EXPECT_LT(uploads[1].args[3], 1024.0 * 1024 * 0.99);
  auto wraps = [&] {
    std::pair<int, int> n;
    for (const GlOp& op : gl.Calls("TexParameter")) {
      if (op.args[1] == GL_CLAMP_TO_EDGE) ++n.first;
      if (op.args[1] == GL_REPEAT) ++n.second;
    }
    return n;
  };
  EXPECT_EQ(wraps(), std::make_pair(2, 4));
  EXPECT_EQ(gl.BoundTexture(), g.TexturFertigteil());  // the last one made
  EXPECT_TRUE(gl.IsEnabled(GlCapability::Texture2D));

  // The facing at its first use: Klinker 1024, repeated.
  gl.Disable(GlCapability::Texture2D);
  gl.ClearOps();
  const GLuint klinker = g.TexturKlinker();
  EXPECT_NE(klinker, 0u);
  uploads = gl.Calls("Build2DMipmaps");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].args[0], GL_RGB);
  EXPECT_EQ(uploads[0].args[1], 1024);
  EXPECT_EQ(wraps(), std::make_pair(0, 2));
  EXPECT_EQ(gl.BoundTexture(), klinker);
  EXPECT_FALSE(gl.IsEnabled(GlCapability::Texture2D));
  // Once made, it is only handed out.
  gl.ClearOps();
  EXPECT_EQ(g.TexturKlinker(), klinker);
  EXPECT_TRUE(gl.ops.empty());
  EXPECT_EQ(gl.Calls("GenTexture").size(), 0u);
}

TEST(GrafikTest, FrameTransformOrderAndDispatchByClass) {
  GlApiRecorder gl;
  TGrafik g(gl);
  int gezeichnet = 0;
  int32_t faktor = 0;
  g.SzeneAnmelden(
      {"Schiene",
       [](const TFertigteilBasis& f) { return dynamic_cast<const Schiene*>(&f) != nullptr; }, 100,
       true,
       [&](TGrafik&, const TFertigteilBasis&, int32_t f) {
         ++gezeichnet;
         faktor = f;
       }});
  g.posX = 1;
  g.posY = 2;
  g.distance = 7;
  g.angle_x = 5;
  auto drehungen = [&] {
    std::vector<std::vector<double>> r;
    for (const GlOp& op : gl.Calls("Rotate")) r.push_back(op.args);
    return r;
  };

  struct Fall {
    const char* name;
    const TFertigteilBasis* objekt;
    bool schiene;
  };
  Objekt anderes;
  Schiene schiene;
  const Fall faelle[] = {{"nothing", nullptr, false},
                         {"another class", &anderes, false},
                         {"channel element", &schiene, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gl.ClearOps();
    g.G3_Grafik(400, 300, f.objekt);
    ASSERT_EQ(gl.Calls("Clear").size(), 1u);
    const auto t = gl.Calls("Translate");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].args, (std::vector<double>{1, 2, -7}));
    std::vector<std::vector<double>> erwartet = {{15, 1, 0, 0}};
    if (f.schiene) {
      erwartet.push_back({15, 1, 0, 0});
      erwartet.push_back({180, 0, 1, 0});
    }
    erwartet.push_back({220, 0, 1, 0});
    erwartet.push_back({5, 1, 0, 0});
    EXPECT_EQ(drehungen(), erwartet);
    const auto p = gl.Calls("Perspective");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NUM_NEAR(p[0].args[1], 400.0 / 300.0, 1e-12);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
  }
  EXPECT_EQ(gezeichnet, 1);
  EXPECT_EQ(faktor, 100);
}

// The size of a scene unit on the screen at a model point, which the scenes
// use for their level of detail, follows the frame's own transform: for
// every corner a stand-in scene draws, it is the viewport's height over the
// 45° view at the corner's recorded eye depth, with and without the channel
// element's extra turn. Before the first frame and at or before the near
// plane it is infinite (full detail).
TEST(GrafikTest, PixelSizeAtAPointFollowsTheFrameTransform) {
  GlApiRecorder gl;
  TGrafik g(gl);
  constexpr float kUnendlich = std::numeric_limits<float>::infinity();
  EXPECT_EQ(g.PixelJeEinheit(0, 0, 0), kUnendlich);
  const std::vector<std::array<float, 3>> punkte = {
      {0, 0, 0}, {3, 0, 0}, {0, -2, 1}, {-4, 1.5f, -2}, {2.5f, 2, 3}};
  auto zeichnen = [&](TGrafik& v, const TFertigteilBasis&, int32_t) {
    v.Gl().Begin(karvelo::GlPrimitive::Lines);
    for (const auto& p : punkte) v.Gl().Vertex(p[0], p[1], p[2]);
    v.Gl().Vertex(0, 0, 0);
    v.Gl().End();
  };
  g.SzeneAnmelden(
      {"Objekt",
       [](const TFertigteilBasis& f) { return dynamic_cast<const Objekt*>(&f) != nullptr; }, 1000,
       false, zeichnen});
  g.SzeneAnmelden(
      {"Schiene",
       [](const TFertigteilBasis& f) { return dynamic_cast<const Schiene*>(&f) != nullptr; }, 100,
       true, zeichnen});
  Objekt objekt;
  Schiene schiene;
  g.posX = 1;
  g.posY = -2;
  g.distance = 12;
  g.angle_x = 10;
  g.angle_y = 130;
  const double jeTiefe = 300 / (2 * std::tan(std::numbers::pi / 8));
  for (const TFertigteilBasis* f : {static_cast<const TFertigteilBasis*>(&objekt),
                                    static_cast<const TFertigteilBasis*>(&schiene)}) {
    SCOPED_TRACE(f == &objekt ? "panel frame" : "channel frame");
    gl.ClearOps();
    g.G3_Grafik(400, 300, f);
    const karvelo::test::Szene3D s = karvelo::test::Nachspielen(gl.ops);
    ASSERT_EQ(s.bloecke.size(), 1u);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      const auto& p = punkte[i];
      const double tiefe = -s.bloecke[0].ecken[i].p[2];
      EXPECT_NUM_NEAR(g.PixelJeEinheit(p[0], p[1], p[2]), jeTiefe / tiefe, 1e-4 * jeTiefe / tiefe);
    }
  }
  // The eye inside the object: a point at the eye or before the near plane
  // (the view only tilted by its fixed 15°).
  g.Reset(1);
  g.angle_y = 0;
  g.G3_Grafik(400, 300, &objekt);
  EXPECT_EQ(g.PixelJeEinheit(0, 0, 1), kUnendlich);
  EXPECT_EQ(g.PixelJeEinheit(0, 0, 0.95f), kUnendlich);
  EXPECT_LT(g.PixelJeEinheit(0, 0, -1), kUnendlich);
}

TEST(GrafikTest, ZeroHeightPanelKeepsAFiniteProjection) {
  GlApiRecorder gl;
  TGrafik g(gl);
  gl.ClearOps();
  g.G3_Grafik(300, 0, nullptr);
  const auto p = gl.Calls("Perspective");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(std::isfinite(p[0].args[1]));
}

TEST(GrafikTest, ColourSetters) {
  GlApiRecorder gl;
  TGrafik g(gl);
  struct Fall {
    void (TGrafik::*setter)();
    double r, gruen, b;
  };
  const Fall faelle[] = {
      {&TGrafik::G3_FarbeEdelstahl, 30.0 / 255, 144.0 / 255, 1},
      {&TGrafik::G3_FarbeEdelstahlInnen, 10.0 / 255, 104.0 / 255, 0.7},
      {&TGrafik::G3_FarbeEdelstahlBef, 0.2, 0.2, 1},
      {&TGrafik::G3_FarbeStahl, 0.55, 0.15, 0.15},
      {&TGrafik::G3_FarbeBeton, 227.0 / 255, 227.0 / 255, 227.0 / 255},
      {&TGrafik::G3_FarbeFT, 0.5, 0.5, 0.5},
  };
  for (const Fall& f : faelle) {
    gl.ClearOps();
    (g.*f.setter)();
    const auto c = gl.Calls("Color");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NUM_NEAR(c[0].args[0], f.r, 1e-6);
    EXPECT_NUM_NEAR(c[0].args[1], f.gruen, 1e-6);
    EXPECT_NUM_NEAR(c[0].args[2], f.b, 1e-6);
    EXPECT_EQ(c[0].args[3], 1.0);
  }
}

// The program asks on a worker thread, while its window is built, whether
// the view's format can be had: the answer is the one a context made here
// gives, also when asked twice. As in the program, the answer is taken
// before a context is made on this thread: two threads making contexts on
// one X connection at once may crash the driver.
TEST(GrafikTest, FormatProbedOnAWorkerThreadAnswersAsOnThisThread) {
  const std::function<bool()> antwort = karvelo::GrafikWidget::FormatImHintergrundPruefen();
  const bool gefunden = antwort();
  QOpenGLContext hier;
  hier.setFormat(karvelo::GrafikWidget::Format());
  const bool erwartet = hier.create();
  EXPECT_EQ(gefunden, erwartet);
  EXPECT_EQ(antwort(), erwartet);
}

TEST(GrafikTest, EmptySceneOnARealContext) {
  if (QGuiApplication::platformName() != "xcb")
    KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  QSurfaceFormat format;
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  context.setFormat(format);
  if (!context.create()) KARVELO_OHNE_ANZEIGE() << "no OpenGL context";
  ASSERT_TRUE(context.makeCurrent(&surface));
  {
    QOpenGLFramebufferObject fbo(64, 48, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(fbo.bind());
    karvelo::GlDirekt gl;
    TGrafik g(gl);
    g.LoadTextures("");
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    g.G3_Grafik(64, 48, nullptr);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
    const QImage bild = fbo.toImage();
    const QColor c = bild.pixelColor(32, 24);
    EXPECT_NEAR(c.red(), 176, 1);
    EXPECT_NEAR(c.green(), 196, 1);
    EXPECT_NEAR(c.blue(), 222, 1);
    fbo.release();
  }
  context.doneCurrent();
}

}  // namespace
