// The solid primitives of the part drawings on the recording backend: faces
// wound to their normals, the matrix left as found, the documented shapes of
// the edge cases, and nothing drawn for input without a finite value.

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/primitive/Primitive.h"
#include "model/channel/Schraube.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::test::Nachspielen;
using karvelo::test::Szene3D;

// Couples a recorder with a TGrafik that draws into it. The member order matters: g is built with
// a reference to gl, so gl must be declared first.
struct Zeichnung {
  GlApiRecorder gl;
  TGrafik g{gl};
  // Runs f against the recorder and replays the recorded calls into a scene of blocks and corners.
  // The ops are cleared first, so a second call on the same object returns only its own drawing.
  Szene3D Aufnehmen(const std::function<void(TGrafik&)>& f) {
    gl.ClearOps();
    f(g);
    return Nachspielen(gl.ops);
  }
};

// The extent of every corner drawn, per axis.
struct Huelle {
  // Both limits start on the wrong side of any plausible coordinate, so the first corner replaces
  // them. A scene without corners keeps them and has max below min.
  double min[3] = {1e30, 1e30, 1e30}, max[3] = {-1e30, -1e30, -1e30};
  explicit Huelle(const Szene3D& s) {
    for (const auto& b : s.bloecke) {
      for (const auto& e : b.ecken) {
        for (int i = 0; i < 3; ++i) {
          min[i] = std::min(min[i], e.p[i]);
          max[i] = std::max(max[i], e.p[i]);
        }
      }
    }
  }
};

// The cases run through the same checks in a table; the screw and nut are captured by reference
// and therefore have to outlive it.
TEST(PrimitiveTest, EverySolidIsWoundToItsNormalsAndLeavesTheMatrix) {
  TSchraube schraube;
  schraube.MaszeSetzen(12);
  TSechskantMutter mutter;
  mutter.MaszeSetzen(16);
  struct Fall {
    const char* name;
    std::function<void(TGrafik&)> zeichnen;
  };
  const Fall faelle[] = {
      {"G3_Rund ou", [](TGrafik& g) { karvelo::G3_Rund(g, 0.1f, 0.2f, 0.3f, 0.02f, 0.1f, "ou"); }},
      {"G3_Mutter", [&](TGrafik& g) { karvelo::G3_Mutter(g, 0, 0, 0, mutter, 1000, 0); }},
      {"G3_Block", [](TGrafik& g) { karvelo::G3_Block(g, 1, 0, 0, 0.05f, 0.01f); }},
      {"G3_Zahnung", [](TGrafik& g) { karvelo::G3_Zahnung(g, 0, 0, 0, 40, 30, 6); }},
      {"G3_Duebel 125", [&](TGrafik& g) { karvelo::G3_Duebel(g, 0, 0, 0, schraube, 0, 1000); }},
      {"G3_Duebel gez", [&](TGrafik& g) { karvelo::G3_Duebel(g, 0, 0, 0, schraube, 1, 1000); }},
      {"ZylinderZeichnen", [](TGrafik& g) { karvelo::ZylinderZeichnen(g, 0.02f, 0.2f); }},
      {"RohrZeichnen", [](TGrafik& g) { karvelo::RohrZeichnen(g, 0.0375f, 0.0036f, 0.12f); }},
      {"SchraubeZeichnen", [&](TGrafik& g) { karvelo::SchraubeZeichnen(g, schraube, 1000); }},
      {"BetonAusschnitt +z",
       [](TGrafik& g) { karvelo::G3_WindAnker_BetonAusschnitt(g, 0.5f, 0.2f, 0, 0.0375f, 1); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeichnung z;
    const Szene3D s = z.Aufnehmen(f.zeichnen);
    // Without triangles the winding check below would pass with nothing examined. A failure here
    // ends the whole test, not just this case.
    ASSERT_FALSE(s.Dreiecke().empty());
    const auto falsch = karvelo::test::FalschGewunden(s);
    // The streamed part is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(falsch.empty()) << falsch.size() << " faces, first: " << falsch.front();
    EXPECT_EQ(z.gl.GetError(), GLenum(GL_NO_ERROR));
    // Depth 1 is the base matrix alone: every push during the drawing had its pop.
    EXPECT_EQ(z.gl.ModelviewStackDepth(), 1);
    // The origin is where it was: a probe drawn afterwards lands on it.
    const Szene3D mitProbe = z.Aufnehmen([&](TGrafik& g) {
      // The solid is drawn again in the same recording as the probe, since a translation it left
      // behind must be replayed to shift the probe.
      f.zeichnen(g);
      g.Gl().Begin(karvelo::GlPrimitive::Lines);
      g.Gl().Vertex(0, 0, 0);
      g.Gl().Vertex(0, 0, 0);
      g.Gl().End();
    });
    // The probe is drawn last, so it is the last block.
    const auto& probe = mitProbe.bloecke.back().ecken[0].p;
    EXPECT_EQ(probe, (karvelo::test::Vec3{0, 0, 0}));
  }
}

TEST(PrimitiveTest, CylinderCapsFollowTheirLetters) {
  struct Fall {
    const char* ou;
    // One block for the side plus one for each cap.
    std::size_t bloecke;
    bool oben, unten;
  };
  for (const Fall f : {Fall{"", 1, false, false}, Fall{"ou", 3, true, true},
                       Fall{"o", 2, true, false}, Fall{"u", 2, false, true}}) {
    SCOPED_TRACE(f.ou);
    Zeichnung z;
    const Szene3D s = z.Aufnehmen([&](TGrafik& g) { karvelo::G3_Rund(g, 0, 0, 0, 0.5f, 2, f.ou); });
    ASSERT_EQ(s.bloecke.size(), f.bloecke);
    EXPECT_EQ(s.bloecke[0].modus, GLenum(GL_TRIANGLE_STRIP));
    // A strip of 42 corners is 21 pairs, which makes 20 flat sides; a cap fan of 22 corners gives
    // the matching 20 triangles.
    EXPECT_EQ(s.bloecke[0].ecken.size(), 42u);
    bool oben = false, unten = false;
    for (std::size_t i = 1; i < s.bloecke.size(); ++i) {
      const auto& b = s.bloecke[i];
      EXPECT_EQ(b.modus, GLenum(GL_TRIANGLE_FAN));
      EXPECT_EQ(b.ecken.size(), 22u);
      // Block 0 is the side, so the caps start at 1. The cylinder runs from y = 0 to its length of
      // 2, and both values are exact in float, so plain equality tells the caps apart.
      if (b.ecken[0].p[1] == 2) oben = true;
      if (b.ecken[0].p[1] == 0) unten = true;
    }
    EXPECT_EQ(oben, f.oben);
    EXPECT_EQ(unten, f.unten);
  }
}

TEST(PrimitiveTest, NutHeightFromItsLengthOrItsOwnThickness) {
  TSechskantMutter m16;
  m16.MaszeSetzen(16);
  // With a thickness of zero the fallback cases below would accept a flat nut.
  ASSERT_GT(m16.GetDicke(), 0);
  struct Fall {
    // Length in mm, divided by the factor 1000: 30 gives 0.03. Zero and negative lengths select
    // the nut's own thickness instead.
    float laenge;
    double hoehe;
  };
  for (const Fall f :
       {Fall{30, 0.03}, Fall{0, m16.GetDicke() / 1000.0}, Fall{-5, m16.GetDicke() / 1000.0}}) {
    SCOPED_TRACE(f.laenge);
    Zeichnung z;
    const Huelle h(
        z.Aufnehmen([&](TGrafik& g) { karvelo::G3_Mutter(g, 0, 0, 0, m16, 1000, f.laenge); }));
    EXPECT_NUM_NEAR(h.max[1] - h.min[1], f.hoehe, 1e-7);
    // Divided by 2 for the radius and by 1000 for the scale, hence 2000.
    EXPECT_NUM_NEAR(h.max[2], m16.GetDurchmesser() / 2000.0, 1e-7);
  }
  // A thread size the table lacks: faces without area, nothing visible.
  TSechskantMutter unbekannt;
  unbekannt.MaszeSetzen(7);
  Zeichnung z;
  const Szene3D s =
      z.Aufnehmen([&](TGrafik& g) { karvelo::G3_Mutter(g, 0, 0, 0, unbekannt, 1000, 0); });
  for (const auto& d : s.Dreiecke()) EXPECT_EQ(d.Flaeche(), 0.0);
}

TEST(PrimitiveTest, SerratedStripEdgeCases) {
  Zeichnung z;
  // 20 mm at a 5 mm pitch: four teeth, each a quad block and a triangle block,
  // then the two long sides.
  Szene3D s = z.Aufnehmen([](TGrafik& g) { karvelo::G3_Zahnung(g, 0, 0, 0, 20, 10, 6); });
  EXPECT_EQ(s.bloecke.size(), 4u * 2 + 1);
  Huelle h(s);
  EXPECT_NUM_NEAR(h.min[1], 0, 1e-9);
  EXPECT_NUM_NEAR(h.max[1], 0.006, 1e-7);
  // Half of the 20 mm length lies towards -z, and half of the 10 mm width towards +x, which gives
  // -0.01 here and 0.005 below.
  EXPECT_NUM_NEAR(h.min[2], -0.01, 1e-7);
  EXPECT_NUM_NEAR(h.max[0], 0.005, 1e-7);

  s = z.Aufnehmen([](TGrafik& g) { karvelo::G3_Zahnung(g, 0, 0, 0, 0, 10, 6); });
  EXPECT_EQ(s.bloecke.size(), 1u);  // no teeth, the long sides only

  // Without a side height only the teeth, between the given top and 2 mm
  // below it.
  s = z.Aufnehmen([](TGrafik& g) { karvelo::G3_Zahnung(g, 0, 0, 0, 10, 10, -4); });
  // 10 mm at the 5 mm pitch are two teeth of two blocks each; the block of the long sides is
  // absent.
  EXPECT_EQ(s.bloecke.size(), 2u * 2);
  h = Huelle(s);
  EXPECT_NUM_NEAR(h.max[1], -0.004, 1e-7);
  EXPECT_NUM_NEAR(h.min[1], -0.006, 1e-7);

  // An absurd length stops at the cap instead of hanging the frame.
  s = z.Aufnehmen([](TGrafik& g) { karvelo::G3_Zahnung(g, 0, 0, 0, 1e12f, 10, 6); });
  // 1e12 mm would be 2e11 teeth. The cap allows 20000, so at most 40001 blocks with the long
  // sides.
  EXPECT_LE(s.bloecke.size(), 2u * 20000 + 1);
}

TEST(PrimitiveTest, DowelWasherIsASquarePlateOrADisc) {
  TSchraube duebel;
  duebel.MaszeSetzen(16);
  duebel.SetKlaemmlaenge(100);
  // A copy supplies the expected measures, so the dowel being drawn keeps its own washer.
  TUnterlegscheibe gez = duebel.US;
  gez.MaszeSetzen(16, "gez");
  ASSERT_GT(gez.GetDurchmesser(), 0);
  Zeichnung z;
  Szene3D s = z.Aufnehmen([&](TGrafik& g) { karvelo::G3_Duebel(g, 0, 0, 0, duebel, 1, 1000); });
  // The last block is the washer: a square of side = the washer's diameter.
  ASSERT_EQ(s.bloecke.back().modus, GLenum(GL_QUADS));
  // A scene holding only the washer's block, as the corners of the other parts would widen the
  // extent.
  Huelle platte(Szene3D{{s.bloecke.back()}});
  EXPECT_NUM_NEAR(platte.max[0] - platte.min[0], gez.GetDurchmesser() / 1000.0, 1e-7);
  EXPECT_NUM_NEAR(platte.max[1], gez.GetDicke() / 1000.0, 1e-7);

  s = z.Aufnehmen([&](TGrafik& g) { karvelo::G3_Duebel(g, 0, 0, 0, duebel, 2, 1000); });
  EXPECT_NE(s.bloecke.back().modus, GLenum(GL_QUADS));
}

TEST(PrimitiveTest, DrawingADowelLeavesItsWasherAlone) {
  TSchraube duebel;
  duebel.MaszeSetzen(12);
  // Held as a string of its own, so a change made during drawing shows up in the comparison.
  const std::string typ = duebel.US.GetTyp();
  const float durchmesser = duebel.US.GetDurchmesser();
  Zeichnung z;
  z.Aufnehmen([&](TGrafik& g) { karvelo::G3_Duebel(g, 0, 0, 0, duebel, 1, 1000); });
  EXPECT_EQ(duebel.US.GetTyp(), typ);
  EXPECT_EQ(duebel.US.GetDurchmesser(), durchmesser);
}

TEST(PrimitiveTest, HoleFaceHasTheSameAreaFromBothSides) {
  double flaeche[2] = {0, 0};
  int i = 0;
  for (int richtung : {1, -1}) {
    Zeichnung z;
    const Szene3D s = z.Aufnehmen([&](TGrafik& g) {
      // Set inside the recorded function, because ClearOps would drop an earlier call. The winding
      // check needs the normal to point to the side the face is seen from.
      z.gl.Normal(0, 0, float(richtung));
      karvelo::G3_WindAnker_BetonAusschnitt(g, 1, 2, 0.5f, 0.1f, richtung);
    });
    ASSERT_EQ(s.bloecke.size(), 4u);
    double summe = 0;
    // The cross product is twice the triangle's area, hence the half. Its z component keeps the
    // sign, so fronts towards -z add up to a negative sum.
    for (const auto& d : s.Dreiecke()) summe += d.FlaechenNormale()[2] / 2;
    flaeche[i++] = summe;
    EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
    const Huelle h(s);
    EXPECT_NUM_NEAR(h.min[0], 0.9, 1e-6);
    EXPECT_NUM_NEAR(h.max[1], 2.1, 1e-6);
  }
  // Square minus the circle (a polygon of 20 corners) with opposite fronts.
  const double erwartet = 0.04 - 20 * 0.5 * 0.01 * std::sin(2 * std::numbers::pi / 20);
  // The square has side 0.2 and area 0.04. The 20 triangles of the polygon cover about 0.0309,
  // which leaves about 0.0091.
  EXPECT_NUM_NEAR(flaeche[0], erwartet, 1e-6);
  EXPECT_NUM_NEAR(flaeche[1], -erwartet, 1e-6);
}

TEST(PrimitiveTest, PlateLeavesItsOffsetForTheCaller) {
  Zeichnung z;
  const Szene3D s = z.Aufnehmen([](TGrafik& g) {
    // Each plate leaves its translation in the matrix, so the caller brackets the pair to get its
    // own matrix back.
    g.Gl().PushMatrix();
    karvelo::PlatteZeichnen(g, 0.2f, 0.05f, 0.01f);
    karvelo::PlatteZeichnen(g, 0.2f, 0.05f, 0.01f);
    g.Gl().PopMatrix();
  });
  ASSERT_EQ(s.bloecke.size(), 2u);
  // The first plate is centred on the origin, the second offset by half its
  // width and length.
  const Huelle a(Szene3D{{s.bloecke[0]}}), b(Szene3D{{s.bloecke[1]}});
  EXPECT_NUM_NEAR(a.min[0], -0.025, 1e-7);
  EXPECT_NUM_NEAR(a.max[1], 0.1, 1e-7);
  EXPECT_NUM_NEAR(a.min[2], -0.01, 1e-7);
  // The offset of 0.025 moves the left edge from -0.025 to 0, and 0.1 moves the upper edge from
  // 0.1 to 0.2.
  EXPECT_NUM_NEAR(b.min[0], 0.0, 1e-7);
  EXPECT_NUM_NEAR(b.max[1], 0.2, 1e-7);
  EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
}

TEST(PrimitiveTest, TubeIsBlackAndLeavesTheFasteningColour) {
  Zeichnung z;
  const Szene3D s = z.Aufnehmen([](TGrafik& g) { karvelo::RohrZeichnen(g, 0.04f, 0.004f, 0.1f); });
  ASSERT_EQ(s.bloecke.size(), 4u);
  for (const auto& b : s.bloecke) EXPECT_EQ(b.farbe, (std::array<float, 4>{0, 0, 0, 1}));
  // The blocks show the colour used while drawing; the last Color call shows the one left for
  // whatever is drawn next.
  const auto c = z.gl.Calls("Color");
  ASSERT_FALSE(c.empty());
  EXPECT_NUM_NEAR(c.back().args[0], 0.2, 1e-6);
  EXPECT_NUM_NEAR(c.back().args[2], 1.0, 1e-6);
}

// Besides NaN and infinity, the cases cover factors of 0 and -1. Measures are divided by the
// factor, and although -1 gives finite results it has to draw nothing as well.
TEST(PrimitiveTest, InputWithoutAFiniteValueDrawsNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  TSchraube schraube;
  struct Fall {
    const char* name;
    std::function<void(TGrafik&)> zeichnen;
  };
  const Fall faelle[] = {
      {"G3_Rund", [&](TGrafik& g) { karvelo::G3_Rund(g, nan, 0, 0, 1, 1, "ou"); }},
      {"G3_Block", [&](TGrafik& g) { karvelo::G3_Block(g, 0, 0, 0, inf, 1); }},
      {"G3_Zahnung", [&](TGrafik& g) { karvelo::G3_Zahnung(g, 0, 0, 0, nan, 10, 5); }},
      {"G3_Mutter Faktor 0",
       [&](TGrafik& g) { karvelo::G3_Mutter(g, 0, 0, 0, schraube.SKM, 0, 0); }},
      {"G3_Duebel Faktor 0", [&](TGrafik& g) { karvelo::G3_Duebel(g, 0, 0, 0, schraube, 1, 0); }},
      {"SchraubeZeichnen Faktor -1",
       [&](TGrafik& g) { karvelo::SchraubeZeichnen(g, schraube, -1); }},
      {"RohrZeichnen", [&](TGrafik& g) { karvelo::RohrZeichnen(g, 1, nan, 1); }},
      {"BetonAusschnitt",
       [&](TGrafik& g) { karvelo::G3_WindAnker_BetonAusschnitt(g, 0, 0, 0, inf, 1); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeichnung z;
    const Szene3D s = z.Aufnehmen(f.zeichnen);
    // Stricter than having no corners: a Begin and End pair with nothing between them would still
    // count as a block.
    EXPECT_TRUE(s.bloecke.empty());
    // Giving up on the input must not leave a pushed matrix behind.
    EXPECT_EQ(z.gl.ModelviewStackDepth(), 1);
  }
}

}  // namespace
