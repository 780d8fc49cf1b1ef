// The frame's dispatch to the three families' scenes (each registered from
// its own file) and the face normal the scenes light their faces with.

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <vector>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/Wind.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::GlOp;

class SzenenTest : public karvelo::test::TechnischeDatenTest {};

// Each family's object is drawn by its own scene: the channel element with
// the extra tilt and half turn, all three with the frame's state balanced.
TEST_F(SzenenTest, EachFamilyHasItsSceneInTheFrame) {
  GlApiRecorder gl;
  TGrafik g(gl);
  const TFertigteilHZ hz;
  const TFertigteilEJ ej;
  const TSchieneFertigteil vka;
  struct Fall {
    const char* name;
    const TFertigteilBasis* objekt;
    bool schiene;
  };
  const Fall faelle[] = {{"panel on hangers", &hz, false},
                         {"panel on restraint anchors", &ej, false},
                         {"channel element", &vka, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gl.ClearOps();
    g.G3_Grafik(640, 480, f.objekt);
    // The frame's own turns come first: the tilt of 15 degrees, for the
    // channel element a further tilt and the half turn, then the view's
    // angles (the scenes turn their parts after them).
    const std::vector<GlOp> drehungen = gl.Calls("Rotate");
    ASSERT_GE(drehungen.size(), 3u);
    EXPECT_EQ(drehungen[1].args == (std::vector<double>{15, 1, 0, 0}), f.schiene);
    EXPECT_EQ(drehungen[2].args == (std::vector<double>{180, 0, 1, 0}), f.schiene);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
  }
}

TEST(NormVektorTest, UnitNormalTowardsTheCounterClockwiseSide) {
  struct Fall {
    const char* name;
    std::array<TPunkt, 3> p;
    std::array<float, 3> n;
  };
  const Fall faelle[] = {
      // Counter-clockwise seen from +Z.
      {"xy plane", {TPunkt(0, 0, 0), TPunkt(1, 0, 0), TPunkt(0, 1, 0)}, {0, 0, 1}},
      // The same corners the other way round face -Z.
      {"reversed", {TPunkt(0, 0, 0), TPunkt(0, 1, 0), TPunkt(1, 0, 0)}, {0, 0, -1}},
      // Lengths do not matter, only the direction.
      {"scaled", {TPunkt(0, 0, 0), TPunkt(0, 0, 5), TPunkt(3, 0, 0)}, {0, 1, 0}},
      // Corners on one line: no direction, the zero vector.
      {"collinear", {TPunkt(0, 0, 0), TPunkt(1, 1, 1), TPunkt(2, 2, 2)}, {0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TPunkt n = TGrafik::G3_NormVektor(f.p);
    EXPECT_NUM_NEAR(n.X, f.n[0], 1e-6);
    EXPECT_NUM_NEAR(n.Y, f.n[1], 1e-6);
    EXPECT_NUM_NEAR(n.Z, f.n[2], 1e-6);
  }
  EXPECT_EQ(TGrafik::G3_NormVektor(std::span<const TPunkt>()).GetVektorLaenge(), 0.0f);
}

TEST(NormVektorTest, CollinearFirstCornersFallBackToNewellsNormal) {
  struct Fall {
    const char* name;
    std::vector<TPunkt> p;
    std::array<float, 3> n;
  };
  const Fall faelle[] = {
      // The first three corners on one edge of a counter-clockwise quad.
      {"quad seen from +z",
       {TPunkt(0, 0, 0), TPunkt(1, 0, 0), TPunkt(2, 0, 0), TPunkt(1, 1, 0)},
       {0, 0, 1}},
      {"the same reversed",
       {TPunkt(1, 1, 0), TPunkt(2, 0, 0), TPunkt(1, 0, 0), TPunkt(0, 0, 0)},
       {0, 0, -1}},
      // A repeated corner first.
      {"repeated corner",
       {TPunkt(0, 0, 0), TPunkt(0, 0, 0), TPunkt(0, 1, 0), TPunkt(0, 1, 1), TPunkt(0, 0, 1)},
       {1, 0, 0}},
      // Everything on one line: still no direction.
      {"all on a line",
       {TPunkt(0, 0, 0), TPunkt(1, 1, 1), TPunkt(2, 2, 2), TPunkt(3, 3, 3)},
       {0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TPunkt n = TGrafik::G3_NormVektor(f.p);
    EXPECT_NUM_NEAR(n.X, f.n[0], 1e-6);
    EXPECT_NUM_NEAR(n.Y, f.n[1], 1e-6);
    EXPECT_NUM_NEAR(n.Z, f.n[2], 1e-6);
  }
}

}  // namespace

namespace {

// The window's recording backend keeps the geometry of a frame: a scene is
// checked for the winding of its faces against their normals, in scene
// coordinates, and for its balance, whatever the projection calls did.
TEST(AufnahmeGeometrieTest, FrameGeometryWithWindingAndBalance) {
  class Objekt final : public TFertigteilBasis {};
  GlApiRecorder gl;
  TGrafik g(gl);
  g.SzeneAnmelden({"Probe", [](const TFertigteilBasis&) { return true; }, 1000, false,
                   [](TGrafik& t, const TFertigteilBasis&, int32_t) {
                     karvelo::GlApi& a = t.Gl();
                     const std::array<TPunkt, 4> ecken = {TPunkt(0, 0, 0), TPunkt(1, 0, 0),
                                                          TPunkt(1, 1, 0), TPunkt(0, 1, 0)};
                     const TPunkt n = TGrafik::G3_NormVektor(ecken);
                     a.PushMatrix();
                     a.Translate(0, 0, 2);
                     a.Begin(karvelo::GlPrimitive::Quads);
                     a.Normal(n.X, n.Y, n.Z);
                     for (const TPunkt& p : ecken) a.Vertex(p.X, p.Y, p.Z);
                     a.End();
                     a.PopMatrix();
                   }},
                  true);
  const Objekt o;
  gl.ClearOps();
  g.G3_Grafik(400, 300, &o);
  const auto dreiecke = gl.Triangles();
  ASSERT_EQ(dreiecke.size(), 2u);
  for (const auto& d : dreiecke) {
    // The corners run counter-clockwise seen from the side the normal shows.
    EXPECT_GT(karvelo::Dot(karvelo::FaceNormal(d), d.n[0]), 0);
  }
  EXPECT_EQ(gl.Faults(), 0);
  EXPECT_FALSE(gl.InsidePrimitive());
  EXPECT_EQ(gl.MatrixDepth(), 0u);
}

}  // namespace
