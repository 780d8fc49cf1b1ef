/*
 * Feeds short drawing scripts to KoordinatenLesen and checks the OpenGL calls it makes, without
 * needing a display. Script builds the line list, Draw interprets it into a GlRecorder, and Drawn
 * picks out the primitives to compare with computed points, counts and normals. A script line is a
 * keyword, a colon and fields parted by "::", with coordinates parted by ";". Lengths are
 * millimetres and reach the scene as value × faktor / 1000, so tests that pass 1000 compare in
 * millimetres and the others in thousandths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "graphics/scripts/GlRecorder.h"
#include "graphics/scripts/GrafikSkript.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlPrimitive;
using karvelo::GlRecorder;
using karvelo::GlVec3;

// A script as the reader gives it: element 0 empty, then the lines.
std::vector<std::string> Script(std::vector<std::string> lines) {
  // GrafikTextZeilen returns the same empty element 0, so hand-written scripts have the same
  // indices as loaded ones.
  lines.insert(lines.begin(), "");
  return lines;
}

GlRecorder Draw(const std::vector<std::string>& s, float faktor = 1) {
  GlRecorder gl;
  KoordinatenLesen(gl, s, faktor);
  // Both checks run for each script drawn here, even those that expect no output: no misuse was
  // recorded, and the last Begin has its End.
  EXPECT_EQ(gl.Faults(), 0);
  EXPECT_FALSE(gl.InsidePrimitive());
  return gl;
}

// The primitives that hold vertices.
std::vector<karvelo::GlRecordedPrimitive> Drawn(const GlRecorder& gl) {
  // The result holds copies, so it stays valid when the recorder passed in is a temporary, as in
  // Drawn(Draw(...)).
  std::vector<karvelo::GlRecordedPrimitive> out;
  for (const auto& p : gl.Primitives())
    if (!p.vertices.empty()) out.push_back(p);
  return out;
}

// Every filled triangle faces the side its normal points to.
void ExpectWindingMatchesNormals(const GlRecorder& gl) {
  for (const auto& t : gl.Triangles()) {
    const GlVec3 face = karvelo::FaceNormal(t);
    // Without area the face normal is zero and the strict comparison below would fail.
    if (karvelo::Length(face) < 1e-12) continue;  // degenerate end of a fan or strip
    // Only the normal of the first corner is compared, which is enough to tell the front from the
    // back.
    EXPECT_GT(karvelo::Dot(face, t.n[0]), 0);
  }
}

TEST(GrafikTextZeilen, LineArrayRules) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  // A line counts only once its line feed is reached, so "  Insert" without one vanishes, while an
  // empty line between two feeds is kept.
  const Case cases[] = {
      {"CR LF lines, remainder dropped", "Start\r\n0 :: 0\r\n  Insert", {"", "Start", "0 :: 0"}},
      {"final line feed", "a\nb\n", {"", "a", "b"}},
      {"CR anywhere dropped", "a\rb\r\n\r\n", {"", "ab", ""}},
      {"no line feed at all", "  Insert", {""}},
      {"empty", "", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GrafikTextZeilen(c.text), c.lines);
  }
}

TEST(GrafikDateiOeffnen, UnknownNameRaises) {
  EXPECT_THROW(GrafikDateiOeffnen("GRAFIK3DKEINSKRIPT"), karvelo::ResourceError);
}

TEST(KoordinatenLesen, DiscsVisibleFromBelowAndAbove) {
  // The fields are centre, radius, normal and sense. The disc at z = 0 looks down and the one at 2
  // mm, scene 0.002, looks up; each has the sense opposite to the sign of its normal's z.
  const auto gl =
      Draw(Script({"  CircIn :0;0;0::10::0;0;-1::1", "  CircIn :0;0;2::10::0;0;1::-1"}));
  const auto prims = Drawn(gl);
  ASSERT_EQ(prims.size(), 2u);
  const double heights[] = {0.0, 0.002};
  const double facing[] = {-1, 1};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(prims[k].mode, GlPrimitive::TriangleFan);
    ASSERT_EQ(prims[k].vertices.size(), 22u);  // centre and 21 ring points
    for (std::size_t i = 0; i < prims[k].vertices.size(); ++i) {
      const auto& v = prims[k].vertices[i].scene;
      EXPECT_NUM_NEAR(v[2], heights[k], 1e-9);
      EXPECT_NUM_NEAR(std::hypot(v[0], v[1]), i == 0 ? 0.0 : 0.01, 1e-7);
    }
    EXPECT_EQ(prims[k].vertices[1].normalLocal[2], facing[k]);
  }
  for (const auto& t : gl.Triangles()) {
    const GlVec3 face = karvelo::FaceNormal(t);
    if (karvelo::Length(face) < 1e-12) continue;
    // The scripts' normals lie on the z axis, so the product of the z parts alone decides the
    // side.
    EXPECT_GT(face[2] * t.n[0][2], 0);
  }
}

TEST(KoordinatenLesen, SameCentreGivesFlatRingOtherCentreATube) {
  // Two Circle lines in a row form one strip. Here the centres agree, so the strip lies flat
  // between radius 6 and radius 3 and takes the normal of the script.
  const auto ring = Draw(Script({"  Circle :0;0;5::6::0;0;1", "  Circle :0;0;5::3::0;0;1"}));
  auto prims = Drawn(ring);
  ASSERT_EQ(prims.size(), 1u);
  EXPECT_EQ(prims[0].mode, GlPrimitive::TriangleStrip);
  ASSERT_EQ(prims[0].vertices.size(), 42u);
  for (std::size_t i = 0; i < 42; ++i) {
    const auto& v = prims[0].vertices[i];
    EXPECT_NUM_NEAR(v.scene[2], 0.005, 1e-9);
    // Even vertices come from the first line and odd ones from the second, so the strip zigzags
    // between the two radii.
    EXPECT_NUM_NEAR(std::hypot(v.scene[0], v.scene[1]), i % 2 == 0 ? 0.006 : 0.003, 1e-7);
    EXPECT_EQ(v.normalLocal, (GlVec3{0, 0, 1}));
  }
  ExpectWindingMatchesNormals(ring);

  // The radii agree but the centres are 10 mm apart, so the same pairing gives a wall with radial
  // normals.
  const auto tube = Draw(Script({"  Circle :0;0;0::4::0;0;1", "  Circle :0;0;10::4::0;0;1"}));
  prims = Drawn(tube);
  ASSERT_EQ(prims.size(), 1u);
  ASSERT_EQ(prims[0].vertices.size(), 42u);  // 20 facets, the seam point twice
  for (std::size_t i = 0; i < 42; ++i) {
    const auto& v = prims[0].vertices[i];
    EXPECT_NUM_NEAR(v.scene[2], i % 2 == 0 ? 0.0 : 0.01, 1e-9);
    // Radial normal, pointing outwards for a positive sense.
    EXPECT_GT(v.normalLocal[0] * v.scene[0] + v.normalLocal[1] * v.scene[1], 0);
    // A tolerance of 0 demands an exact zero: no slant along the axis is accepted.
    EXPECT_NUM_NEAR(v.normalLocal[2], 0, 0);
  }
  ExpectWindingMatchesNormals(tube);
  // The seam closes: the last pair lies on the first.
  EXPECT_NUM_NEAR(prims[0].vertices[40].scene[0], prims[0].vertices[0].scene[0], 1e-7);
  // The pairs start at even indices, so 20 facets put the closing pair at 40 and 41.
  EXPECT_NUM_NEAR(prims[0].vertices[40].scene[1], prims[0].vertices[0].scene[1], 1e-7);
}

TEST(KoordinatenLesen, CircleRunJoinsEachLineToTheNext) {
  const auto gl = Draw(Script({"  Circle :0;0;0::8::0;0;1", "  Circle :0;0;0::5::0;0;1",
                               "  Circle :0;0;9::5::0;0;1", "  Circle :0;0;9::2::0;0;1"}));
  // Four lines give three strips, as the inner lines serve twice: a ring from 8 to 5 at z = 0, a
  // tube of radius 5 up to 9, and a ring from 5 to 2 on top.
  EXPECT_EQ(Drawn(gl).size(), 3u);
  // A Circle line without partner draws nothing.
  EXPECT_TRUE(Drawn(Draw(Script({"  Circle :0;0;0::8::0;0;1", "  Block : x"}))).empty());
  // Here the script ends right after the Circle line, so the search for a partner must stop at the
  // end of the list.
  EXPECT_TRUE(Drawn(Draw(Script({"  Circle :0;0;0::8::0;0;1"}))).empty());
}

TEST(KoordinatenLesen, QuarterRingFromArcPair) {
  // The angles are radians, π to 3π/2, round the centre (6, -14). The second line has the opposite
  // normal, yet the pair still makes one sector facing +z.
  const auto gl = Draw(Script({"  Arc :6;-14;0::6::3,14159265358979::4,71238898038469::0;0;1",
                               "  Arc :6;-14;0::3::3,14159265358979::4,71238898038469::0;0;-1"}));
  const auto prims = Drawn(gl);
  ASSERT_EQ(prims.size(), 1u);
  const auto& v = prims[0].vertices;
  ASSERT_GE(v.size(), 4u);
  // From (6, -20) to (0, -14) on the outer radius, (6, -17) to (3, -14) inside.
  EXPECT_NUM_NEAR(v[0].scene[0], 0.006, 1e-7);
  // The strip starts at the end angle, 3π/2, where y = -14 - 6 = -20, and runs back to π. In that
  // direction outer, inner, outer turns counter-clockwise seen from +z.
  EXPECT_NUM_NEAR(v[0].scene[1], -0.020, 1e-7);
  EXPECT_NUM_NEAR(v[1].scene[0], 0.006, 1e-7);
  EXPECT_NUM_NEAR(v[1].scene[1], -0.017, 1e-7);
  EXPECT_NUM_NEAR(v[v.size() - 2].scene[0], 0.0, 1e-7);
  EXPECT_NUM_NEAR(v[v.size() - 2].scene[1], -0.014, 1e-7);
  EXPECT_NUM_NEAR(v.back().scene[0], 0.003, 1e-7);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double dx = v[i].scene[0] - 0.006, dy = v[i].scene[1] + 0.014;
    EXPECT_NUM_NEAR(std::hypot(dx, dy), i % 2 == 0 ? 0.006 : 0.003, 1e-7);
    EXPECT_LE(dx, 1e-9);  // the quarter between π and 3π/2
    EXPECT_LE(dy, 1e-9);
    EXPECT_NUM_NEAR(v[i].scene[2], 0, 0);
  }
  ExpectWindingMatchesNormals(gl);
}

TEST(KoordinatenLesen, QuadListsEndAtQuEnd) {
  // Between Quad and QuEnd each line holds four corners. The CircIn after QuEnd shows that
  // keywords are read again once the block is closed.
  const auto gl =
      Draw(Script({"  Block : Platte", "  Quad : Deckel", "  0;0;0::1;0;0::1;1;0::0;1;0",
                   "  0;0;1::0;1;1::1;1;1::1;0;1", "  QuEnd :", "  CircIn :0;0;0::10::0;0;-1::1"}));
  const auto prims = Drawn(gl);
  ASSERT_EQ(prims.size(), 2u);
  EXPECT_EQ(prims[0].mode, GlPrimitive::Quads);
  // Two data lines of four corners share one Begin and End, so the second quad starts at vertex 4.
  EXPECT_EQ(prims[0].vertices.size(), 8u);
  // Each quad faces the side from which its corners run counter-clockwise.
  EXPECT_EQ(prims[0].vertices[0].normalLocal, (GlVec3{0, 0, 1}));
  // The corners run from (0,0) over (0,1) to (1,1), clockwise seen from above, so the computed
  // normal points down.
  EXPECT_EQ(prims[0].vertices[4].normalLocal, (GlVec3{0, 0, -1}));
  EXPECT_EQ(prims[1].mode, GlPrimitive::TriangleFan);
  ExpectWindingMatchesNormals(gl);
}

TEST(KoordinatenLesen, LinesThatDrawNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  // Bad lines are passed over without an exception. The misspelt keyword also leaves the correct
  // Circle after it without a partner, and coordinates outside a block are not taken as a quad.
  const Case cases[] = {
      {"empty quad block", {"  Quad : Leer", "  QuEnd :"}},
      {"misspelt keyword", {"  Cirrcle :0;0;0::6::0;0;1", "  Circle :0;0;0::3::0;0;1"}},
      {"stray data line", {"  Block : x", "  0;0;0::1;0;0::1;1;0::0;1;0", ""}},
      {"field that is no number", {"  CircIn :0;x;0::10::0;0;-1::1"}},
      {"too few fields", {"  CircIn :0;0;0::10"}},
      {"header and trailer", {"Start Ausgabe ::", "0 :: 0", "  Elemente", "  Insert"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Drawn(Draw(Script(c.lines))).empty());
  }
}

TEST(KoordinatenLesen, MisspeltLineChangesNothing) {
  const std::vector<std::string> base = {"  Quad : A", "  0;0;0::1;0;0::1;1;0::0;1;0",
                                         "  QuEnd :", "  Circle :0;0;0::6::0;0;1",
                                         "  Circle :0;0;0::3::0;0;1"};
  auto with = base;
  // Index 3 lies between QuEnd and the first Circle. Placed between the two Circle lines, the
  // insertion would test the pairing instead.
  with.insert(with.begin() + 3, "  Cirrcle :9;9;9::6::0;0;1");
  const auto a = Draw(Script(base)), b = Draw(Script(with));
  const auto pa = Drawn(a), pb = Drawn(b);
  ASSERT_EQ(pa.size(), pb.size());
  for (std::size_t i = 0; i < pa.size(); ++i) {
    ASSERT_EQ(pa[i].vertices.size(), pb[i].vertices.size());
    for (std::size_t k = 0; k < pa[i].vertices.size(); ++k)
      EXPECT_EQ(pa[i].vertices[k].scene, pb[i].vertices[k].scene);
  }
}

TEST(KoordinatenLesen, CommaAndPointScriptsDrawTheSame) {
  const std::vector<std::string> comma = {
      "  Quad : A",
      "  0;0;0::1,5;0;0::1,5;1,25;0::0;1,25;0",
      "  QuEnd :",
      "  Arc :6;-14;0::6::3,14159265358979::4,71238898038469::0;0;1",
      "  Arc :6;-14;0::3::3,14159265358979::4,71238898038469::0;0;-1",
      "  WideArc :0;0;0::12,5::0::1,5707963267949::1;0;0::4::6"};
  std::vector<std::string> point;
  // Commas occur here only as decimal signs, since fields use "::" and coordinates ";", so
  // replacing each one keeps the structure.
  for (const auto& l : comma) {
    std::string p = l;
    for (char& ch : p)
      if (ch == ',') ch = '.';
    point.push_back(p);
  }
  const auto a = Draw(Script(comma)), b = Draw(Script(point));
  ASSERT_EQ(a.Ops().size(), b.Ops().size());
  for (std::size_t i = 0; i < a.Ops().size(); ++i) {
    // Comparing kind and values of each recorded call is stricter than comparing the finished
    // vertices.
    EXPECT_EQ(a.Ops()[i].kind, b.Ops()[i].kind);
    EXPECT_EQ(a.Ops()[i].v, b.Ops()[i].v);
  }
  // Guards against both scripts agreeing merely because neither drew anything.
  EXPECT_GT(Drawn(a).size(), 20u);  // quad, ring sector and 20 strips of the bent bar
}

TEST(KoordinatenLesen, ScaleFactorDividesMillimetres) {
  const auto m = Draw(Script({"  CircIn :0;0;0::10::0;0;1::-1"}), 1);
  const auto cm = Draw(Script({"  CircIn :0;0;0::10::0;0;1::-1"}), 10);
  // Vertex 1 is the first ring point and lies on the y axis: 10 × 1 / 1000 = 0.01, and with faktor
  // 10 it is 0.1.
  EXPECT_NUM_NEAR(Drawn(m)[0].vertices[1].scene[1], 0.01, 1e-9);
  EXPECT_NUM_NEAR(Drawn(cm)[0].vertices[1].scene[1], 0.1, 1e-8);
}

TEST(KoordinatenLesen, CircOutFillsTheSquareRoundAHole) {
  // Both directions of all three axes are tried, because the plane of the square and the turning
  // sense depend on the normal.
  for (const char* line : {"  CircOut :0;0;0::5::0;0;1", "  CircOut :0;0;0::5::0;0;-1",
                           "  CircOut :0;0;0::5::1;0;0", "  CircOut :0;0;0::5::-1;0;0",
                           "  CircOut :0;0;0::5::0;1;0", "  CircOut :0;0;0::5::0;-1;0"}) {
    SCOPED_TRACE(line);
    const auto gl = Draw(Script({line}));
    const auto prims = Drawn(gl);
    // One fan per corner of the square. The corner lies 5 mm off in two axes and 0 in the third,
    // so the absolute coordinates add up to 10 mm in whichever plane.
    ASSERT_EQ(prims.size(), 4u);
    for (const auto& p : prims) {
      ASSERT_EQ(p.vertices.size(), 7u);
      // The corner of the square, then six points on the hole.
      EXPECT_NUM_NEAR(std::fabs(p.vertices[0].scene[0]) + std::fabs(p.vertices[0].scene[1]) +
                          std::fabs(p.vertices[0].scene[2]),
                      0.010, 1e-9);
      for (std::size_t i = 1; i < 7; ++i)
        EXPECT_NUM_NEAR(karvelo::Length(p.vertices[i].scene), 0.005, 1e-7);
    }
    ExpectWindingMatchesNormals(gl);
  }
}

TEST(KoordinatenLesen, PolygonOutlineIsClosed) {
  // Poly has no end keyword of its own; here the Block line ends the point list. A line strip does
  // not close itself, so the first point is sent again as the fourth vertex.
  const auto gl = Draw(Script({"  Poly :", "  0;0;0", "  10;0;0", "  10;10;0", "  Block : x"}));
  const auto prims = Drawn(gl);
  ASSERT_EQ(prims.size(), 1u);
  EXPECT_EQ(prims[0].mode, GlPrimitive::LineStrip);
  ASSERT_EQ(prims[0].vertices.size(), 4u);
  EXPECT_EQ(prims[0].vertices[3].scene, prims[0].vertices[0].scene);
}

TEST(KoordinatenLesen, ParsedOnceDrawsLikeTheText) {
  const auto s = Script({"  Circle :0;0;0::4::0;0;1", "  Circle :0;0;10::4::0;0;1"});
  // KoordinatenLesen takes either the lines or a ParsedScript. Parsing ahead must not change the
  // values of the calls.
  const karvelo::ParsedScript parsed = karvelo::ParseScript(s);
  GlRecorder a, b;
  KoordinatenLesen(a, parsed, 1);
  KoordinatenLesen(b, s, 1);
  ASSERT_EQ(a.Ops().size(), b.Ops().size());
  for (std::size_t i = 0; i < a.Ops().size(); ++i) EXPECT_EQ(a.Ops()[i].v, b.Ops()[i].v);
}

}  // namespace

namespace {

TEST(KoordinatenLesen, ArcInFillsTheSectorFromItsCentre) {
  // A quarter sector between 0 and π/2; a negative normal starts at the
  // other end and turns the other way.
  for (const char* line : {"  ArcIn :2;3;4::5::0::1,5707963267949::0;0;1",
                           "  ArcIn :2;3;4::5::0::1,5707963267949::0;0;-1"}) {
    SCOPED_TRACE(line);
    const auto prims = Drawn(Draw(Script({line}), 1000));
    ASSERT_EQ(prims.size(), 1u);
    const auto& v = prims[0].vertices;
    // At 20 steps to the full circle, a quarter has 5 steps and therefore 6 points.
    ASSERT_EQ(v.size(), 7u);  // centre and six points of the quarter
    EXPECT_EQ(v[0].scene, (GlVec3{2, 3, 4}));
    for (std::size_t i = 1; i < v.size(); ++i) {
      const double dx = v[i].scene[0] - 2, dy = v[i].scene[1] - 3;
      EXPECT_NUM_NEAR(std::hypot(dx, dy), 5, 1e-5);
      EXPECT_GE(dx, -1e-5);
      EXPECT_GE(dy, -1e-5);
    }
    // The two senses run the same points in opposite order.
    EXPECT_NE(v[1].scene, v[6].scene);
  }
}

TEST(KoordinatenLesen, ArcOutFillsTheCornerOutsideAQuarterHole) {
  const auto gl = Draw(Script({"  ArcOut :0;0;0::5::0::1,5707963267949::0;0;1"}), 1000);
  ExpectWindingMatchesNormals(gl);
  // The radius checks below also pass when nothing is drawn, so the corner itself must have been
  // seen.
  bool corner = false;
  for (const auto& p : Drawn(gl))
    for (const auto& v : p.vertices) {
      const double r = std::hypot(v.scene[0], v.scene[1]);
      // The corner lies at about 7.07 from the centre, so it is recognised before the radius test
      // passes over other points off the hole.
      if (v.scene == GlVec3{5, 5, 0}) {
        corner = true;
        continue;
      }
      if (std::fabs(r - 5) > 1e-5) continue;  // the unused corners of the square
      EXPECT_GE(v.scene[0], -1e-5);           // hole points only on the quarter from 0 to π/2
      EXPECT_GE(v.scene[1], -1e-5);
    }
  EXPECT_TRUE(corner);
}

TEST(KoordinatenLesen, WideArcIsABarOfItsRadiusRoundTheBend) {
  // Bent round the x axis at (y, z) = (0, 0), outer bend radius 12, bar
  // radius 3, over the top from y+ to y-, without side shift.
  const auto gl = Draw(Script({"  WideArc :0;0;1::12::0::3,14159265358979::1;0;0::3::3"}), 1000);
  const auto prims = Drawn(gl);
  EXPECT_EQ(prims.size(), 20u);  // 20 strips round the bar
  for (const auto& p : prims)
    for (const auto& v : p.vertices) {
      // The middle line of the bar runs at 12 - 3 = 9 from the bend axis. The third centre
      // coordinate, 1, counts along that axis, here x, so both distances together give the bar
      // radius.
      const double plane = std::hypot(v.scene[1], v.scene[2]) - 9, dx = v.scene[0] - 1;
      EXPECT_NUM_NEAR(std::hypot(plane, dx), 3, 1e-4);
      // From 0 to π the bend stays in the upper half, so no point may fall below z = 0.
      EXPECT_GE(v.scene[2], -1e-4);
    }
  ExpectWindingMatchesNormals(gl);
}

}  // namespace
