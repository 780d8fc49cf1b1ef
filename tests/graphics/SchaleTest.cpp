// The panel shell on the recording backend: the face rectangles of plain and
// cut panels, reveals, edge faces, thickenings, brick facing, wind-anchor
// holes, faces wound to their normals and the state the shell leaves.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/szenen/FertigteilSchale.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/Wind.h"
#include "model/panel/WindAnker.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::GlCapability;
using karvelo::test::Quad3D;
using karvelo::test::Szene3D;
using karvelo::test::Vec3;

// An axis-aligned rectangle: the plane's axis and coordinate, and its extent.
struct Rect {
  double x0, x1, y0, y1, z0, z1;
};

bool Gleich(double a, double b) { return std::abs(a - b) < 1e-6; }

bool Passt(const Quad3D& q, const Rect& r) {
  const Vec3 a = q.Min(), b = q.Max();
  return Gleich(a[0], r.x0) && Gleich(b[0], r.x1) && Gleich(a[1], r.y0) && Gleich(b[1], r.y1) &&
         Gleich(a[2], r.z0) && Gleich(b[2], r.z1);
}

class SchaleTest : public karvelo::test::TechnischeDatenTest {
 protected:
  void SetUp() override {
    TechnischeDatenTest::SetUp();
    g.LoadTextures("");
  }

  Szene3D Schale(const TFertigteil& ft) {
    gl.ClearOps();
    karvelo::G3_Fertigteil(g, ft, 1000);
    return karvelo::test::Nachspielen(gl.ops);
  }

  // The quads lying in the plane `achse` = `wert`.
  static std::vector<Quad3D> InEbene(const Szene3D& s, int achse, double wert) {
    std::vector<Quad3D> out;
    for (const Quad3D& q : s.Quads()) {
      if (Gleich(q.Min()[achse], wert) && Gleich(q.Max()[achse], wert)) out.push_back(q);
    }
    return out;
  }

  static void ErwarteRechtecke(const std::vector<Quad3D>& quads, std::vector<Rect> erwartet) {
    ASSERT_EQ(quads.size(), erwartet.size());
    for (const Quad3D& q : quads) {
      const auto it = std::find_if(erwartet.begin(), erwartet.end(),
                                   [&](const Rect& r) { return Passt(q, r); });
      EXPECT_NE(it, erwartet.end())
          << "unexpected quad " << q.Min()[0] << ".." << q.Max()[0] << " x " << q.Min()[1] << ".."
          << q.Max()[1] << " x " << q.Min()[2] << ".." << q.Max()[2];
      if (it != erwartet.end()) erwartet.erase(it);
    }
  }

  static void Masse(TFertigteil& p, float breite, float hoehe, float dicke) {
    p.SetBreite(breite);
    p.SetHoehe(hoehe);
    p.SetDicke(dicke);
  }

  static TVerformung Form(float x, float y, float z, float h, float b, float d) {
    TVerformung f;
    f.Setzen(x, y, z, h, b, d);
    return f;
  }

  GlApiRecorder gl;
  TGrafik g{gl};
};

TEST_F(SchaleTest, PlainPanelIsSixQuads) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  const Szene3D s = Schale(p);
  const auto quads = s.Quads();
  ASSERT_EQ(quads.size(), 6u);
  ErwarteRechtecke(quads, {{-1, 1, -0.5, 0.5, 0, 0},
                           {-1, 1, 0.5, 0.5, -0.1, 0},
                           {1, 1, -0.5, 0.5, -0.1, 0},
                           {-1, 1, -0.5, -0.5, -0.1, 0},
                           {-1, -1, -0.5, 0.5, -0.1, 0},
                           {-1, 1, -0.5, 0.5, -0.1, -0.1}});
  for (const Quad3D& q : quads) {
    EXPECT_EQ(q.block->textur, g.TexturFertigteil());
    EXPECT_TRUE(q.block->textur2D && q.block->blend && q.block->licht);
    EXPECT_EQ(q.block->farbe, (std::array<float, 4>{0.55f, 0.55f, 0.55f, 1}));
  }
  // Four batches; the facing's stays empty.
  ASSERT_EQ(s.bloecke.size(), 4u);
  EXPECT_TRUE(s.bloecke.back().ecken.empty());
  // Texture pattern of 2 m on the main faces: (x/2, y/2).
  const auto innen = InEbene(s, 2, 0);
  ASSERT_EQ(innen.size(), 1u);
  for (const auto& e : innen[0].e) {
    EXPECT_NUM_NEAR(e.s, e.p[0] / 2, 1e-7);
    EXPECT_NUM_NEAR(e.t, e.p[1] / 2, 1e-7);
  }
}

TEST_F(SchaleTest, OpeningInTheMiddle) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form.push_back(Form(0, 0, 0, 400, 400, 0));
  const Szene3D s = Schale(p);
  const std::vector<Rect> innen = {{-1, -0.2, -0.5, 0.5, 0, 0},
                                   {-0.2, 0.2, -0.5, -0.2, 0, 0},
                                   {-0.2, 0.2, 0.2, 0.5, 0, 0},
                                   {0.2, 1, -0.5, 0.5, 0, 0}};
  ErwarteRechtecke(InEbene(s, 2, 0), innen);
  std::vector<Rect> aussen = innen;
  for (Rect& r : aussen) r.z0 = r.z1 = -0.1;
  ErwarteRechtecke(InEbene(s, 2, -0.1), aussen);
  // Four reveals of one piece each, normals into the opening, 0.53 grey.
  std::vector<Quad3D> laibungen;
  for (const Quad3D& q : s.Quads()) {
    if (q.Max()[0] <= 0.2 + 1e-6 && q.Min()[0] >= -0.2 - 1e-6 && q.Max()[1] <= 0.2 + 1e-6 &&
        q.Min()[1] >= -0.2 - 1e-6 && q.Max()[2] - q.Min()[2] > 0) {
      laibungen.push_back(q);
    }
  }
  ErwarteRechtecke(laibungen, {{-0.2, 0.2, 0.2, 0.2, -0.1, 0},
                               {0.2, 0.2, -0.2, 0.2, -0.1, 0},
                               {-0.2, 0.2, -0.2, -0.2, -0.1, 0},
                               {-0.2, -0.2, -0.2, 0.2, -0.1, 0}});
  for (const Quad3D& q : laibungen) {
    EXPECT_EQ(q.e[0].farbe[0], 0.53f);
    const Vec3 mitte{(q.Min()[0] + q.Max()[0]) / 2, (q.Min()[1] + q.Max()[1]) / 2, 0};
    EXPECT_LT(karvelo::test::Skalar(q.e[0].n, mitte), 0);  // towards the opening's centre
  }
  // Each edge face is one quad.
  EXPECT_EQ(InEbene(s, 1, 0.5).size(), 1u);
  EXPECT_EQ(InEbene(s, 0, 1).size(), 1u);
  EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
}

TEST_F(SchaleTest, OpeningOnTheUpperEdgeCutsTheEdgeFace) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form.push_back(Form(-200, 300, 0, 400, 400, 0));  // y 100..500, x -400..0
  const Szene3D s = Schale(p);
  ErwarteRechtecke(InEbene(s, 1, 0.5), {{-1, -0.4, 0.5, 0.5, -0.1, 0}, {0, 1, 0.5, 0.5, -0.1, 0}});
  // No upper reveal: the only quad at y = 0.5 are the two edge pieces; the
  // lower reveal is there.
  EXPECT_EQ(InEbene(s, 1, 0.1).size(), 1u);
}

TEST_F(SchaleTest, OpeningInsideALongerOneOnTheSameEdgeKeepsTheEdgeOpen) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form.push_back(Form(-200, 400, 0, 200, 800, 0));  // x -600..200, y 300..500
  p.Form.push_back(Form(-200, 450, 0, 100, 400, 0));  // x -400..0, y 400..500
  const Szene3D s = Schale(p);
  ErwarteRechtecke(InEbene(s, 1, 0.5),
                   {{-1, -0.6, 0.5, 0.5, -0.1, 0}, {0.2, 1, 0.5, 0.5, -0.1, 0}});
}

TEST_F(SchaleTest, OverlappingOpeningsShowOneHole) {
  struct Fall {
    const char* name;
    TVerformung a, b;
    // Reveal quads expected on the line x = 0.1 (a's right side) and
    // x = -0.1 (b's left side).
    std::vector<Rect> rechtsVonA, linksVonB;
  };
  const Fall faelle[] = {
      {"b taller",
       Form(-100, 0, 0, 400, 400, 0),  // x -300..100, y -200..200
       Form(100, 0, 0, 600, 400, 0),   // x -100..300, y -300..300
       {},
       {{-0.1, -0.1, -0.3, -0.2, -0.1, 0}, {-0.1, -0.1, 0.2, 0.3, -0.1, 0}}},
      {"same height", Form(-100, 0, 0, 400, 400, 0), Form(100, 0, 0, 400, 400, 0), {}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    Masse(p, 2000, 1000, 100);
    p.Form = {f.a, f.b};
    const Szene3D s = Schale(p);
    ErwarteRechtecke(InEbene(s, 0, 0.1), f.rechtsVonA);
    ErwarteRechtecke(InEbene(s, 0, -0.1), f.linksVonB);
    EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
  }
  // Two openings that adjoin along a side: one hole, no reveal between them.
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form = {Form(-150, 0, 0, 400, 300, 0), Form(150, 0, 0, 400, 300, 0)};
  EXPECT_TRUE(InEbene(Schale(p), 0, 0).empty());
  // An opening inside another gets no reveal at all.
  p.Form = {Form(0, 0, 0, 600, 600, 0), Form(0, 0, 0, 200, 200, 0)};
  EXPECT_TRUE(InEbene(Schale(p), 0, 0.1).empty());
  EXPECT_TRUE(InEbene(Schale(p), 1, -0.1).empty());
}

TEST_F(SchaleTest, ThickeningsStandOutFromTheirFace) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form.push_back(Form(-500, 0, 0, 200, 400, 50));   // inner face, x -700..-300
  p.Form.push_back(Form(500, 0, 100, 200, 400, 30));  // outer face, x 300..700
  p.Form.push_back(Form(900, 0, 0, 1000, 200, 20));   // inner, reaching the right edge
  const Szene3D s = Schale(p);
  // Caps: inner at z = 0.05 facing +z, outer at z = -0.13 facing -z.
  const auto innenKappe = InEbene(s, 2, 0.05);
  ASSERT_EQ(innenKappe.size(), 1u);
  EXPECT_TRUE(Passt(innenKappe[0], {-0.7, -0.3, -0.1, 0.1, 0.05, 0.05}));
  EXPECT_GT(innenKappe[0].e[0].n[2], 0);
  EXPECT_EQ(innenKappe[0].e[0].farbe[0], 0.59f);
  const auto aussenKappe = InEbene(s, 2, -0.13);
  ASSERT_EQ(aussenKappe.size(), 1u);
  EXPECT_LT(aussenKappe[0].e[0].n[2], 0);
  // Their footprints are left out of their own face only.
  for (const Quad3D& q : InEbene(s, 2, 0)) {
    EXPECT_FALSE(q.Min()[0] > -0.7 + 1e-6 && q.Max()[0] < -0.3 - 1e-6 && q.Min()[1] > -0.1 + 1e-6 &&
                 q.Max()[1] < 0.1 - 1e-6);
  }
  bool aussenUeberInnenDicke = false;
  for (const Quad3D& q : InEbene(s, 2, -0.1)) {
    if (q.Min()[0] <= -0.7 + 1e-6 && q.Max()[0] >= -0.3 - 1e-6 && q.Min()[1] <= -0.1 + 1e-6 &&
        q.Max()[1] >= 0.1 - 1e-6) {
      aussenUeberInnenDicke = true;
    }
  }
  EXPECT_TRUE(aussenUeberInnenDicke);
  // A thickening at the edge does not cut the edge face.
  EXPECT_EQ(InEbene(s, 0, 1).size(), 2u);  // the edge face and the box's side
  EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
}

TEST_F(SchaleTest, BrickFacingMovesTheOuterFaceAndGetsItsOwnEdgesAndReveals) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form.push_back(Form(0, 0, 0, 400, 400, 0));
  p.SetRiemchenDicke(20);
  const Szene3D s = Schale(p);
  const auto aussen = InEbene(s, 2, -0.12);
  ASSERT_EQ(aussen.size(), 4u);
  for (const Quad3D& q : aussen) {
    EXPECT_EQ(q.block->textur, g.TexturKlinker());
    EXPECT_LT(q.e[0].n[2], 0);
  }
  EXPECT_TRUE(InEbene(s, 2, -0.1).empty());
  // The facing layer: four edges and four reveals, z from -0.1 to -0.12,
  // all with the brick texture.
  int schicht = 0;
  for (const Quad3D& q : s.Quads()) {
    if (Gleich(q.Min()[2], -0.12) && Gleich(q.Max()[2], -0.1)) {
      ++schicht;
      EXPECT_EQ(q.block->textur, g.TexturKlinker());
    }
  }
  EXPECT_EQ(schicht, 8);
  EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
}

TEST_F(SchaleTest, WindAnchorsPassThroughBothFaces) {
  TFertigteilHZ p;
  p.BauteileInit("WA", "H1", "VD");
  p.SetRiemchenDicke(15);
  const auto& wa = dynamic_cast<const TWindAnker&>(std::as_const(p).DZo1());
  const float r = wa.GetRohr_Durchmesser() / 2 / 1000;
  const float x = wa.GetPosX() / 1000, y = wa.GetPosY() / 1000;
  const float d = p.GetDicke() / 1000, aussen = d + 0.015f;
  const Szene3D s = Schale(p);
  // Four fans per hole, two holes a face, on the inner face facing +z and on
  // the outer face facing -z.
  int innen = 0, aussenFans = 0;
  for (const auto& b : s.bloecke) {
    if (b.modus != GL_TRIANGLE_FAN) continue;
    if (Gleich(b.ecken[0].p[2], 0)) ++innen;
    if (Gleich(b.ecken[0].p[2], -aussen)) ++aussenFans;
  }
  EXPECT_EQ(innen, 8);
  EXPECT_EQ(aussenFans, 8);
  // The squares are left out of both faces and get no reveals.
  for (double z : {0.0, double(-aussen)}) {
    for (const Quad3D& q : InEbene(s, 2, z)) {
      const bool drin = q.Min()[0] < x + r - 1e-6 && q.Max()[0] > x - r + 1e-6 &&
                        q.Min()[1] < y + r - 1e-6 && q.Max()[1] > y - r + 1e-6;
      EXPECT_FALSE(drin);
    }
  }
  EXPECT_TRUE(InEbene(s, 0, x + r).empty());
  EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
}

TEST_F(SchaleTest, FormsReachingPastTheOutlineAreClippedToIt) {
  TFertigteilEJ p;
  Masse(p, 2000, 1000, 100);
  p.Form.push_back(Form(1000, 0, 0, 200, 400, 0));  // x 800..1200: half outside
  p.Form.push_back(Form(5000, 0, 0, 200, 400, 0));  // wholly outside
  const Szene3D s = Schale(p);
  for (const Quad3D& q : s.Quads()) {
    EXPECT_LE(q.Max()[0], 1 + 1e-6);
    EXPECT_GE(q.Min()[0], -1 - 1e-6);
  }
  // The right edge face is cut where the opening reaches it; no reveal lies
  // on the edge.
  ErwarteRechtecke(InEbene(s, 0, 1), {{1, 1, -0.5, -0.1, -0.1, 0}, {1, 1, 0.1, 0.5, -0.1, 0}});
  EXPECT_EQ(InEbene(s, 0, 0.8).size(), 1u);
}

TEST_F(SchaleTest, LeavesTheStateAsTheFrameExpects) {
  TFertigteilEJ p;
  Masse(p, 3000, 2000, 150);
  p.Form.push_back(Form(0, 0, 0, 400, 400, 0));
  p.SetRiemchenDicke(20);
  gl.ClearOps();
  karvelo::G3_Fertigteil(g, p, 1000);
  EXPECT_FALSE(gl.IsEnabled(GlCapability::Blend));
  EXPECT_FALSE(gl.IsEnabled(GlCapability::Texture2D));
  EXPECT_TRUE(gl.IsEnabled(GlCapability::Lighting));
  EXPECT_EQ(gl.ModelviewStackDepth(), 1);
  EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(gl.Calls("MatrixMode").back().args[0], GL_MODELVIEW);
  EXPECT_EQ(gl.BoundTexture(), g.TexturKlinker());
  const auto blend = gl.Calls("BlendFunc");
  ASSERT_EQ(blend.size(), 1u);
  EXPECT_EQ(blend[0].args, (std::vector<double>{GL_SRC_ALPHA, GL_SRC_COLOR}));
  // The texture matrix was reset to the identity.
  bool reset = false;
  for (std::size_t i = 0; i + 1 < gl.ops.size(); ++i) {
    if (gl.ops[i].name == "MatrixMode" && gl.ops[i].args[0] == GL_TEXTURE) {
      reset = gl.ops[i + 1].name == "LoadIdentity";
    }
  }
  EXPECT_TRUE(reset);

  // A panel without extent draws nothing and changes nothing.
  gl.ClearOps();
  karvelo::G3_Fertigteil(g, p, 0);
  EXPECT_TRUE(gl.ops.empty());
}

}  // namespace
