// The part scenes on the recording backend: whole frames of each family
// (default objects and larger cases) wound to their normals with the state
// balanced and the model untouched; the positions of named parts against the
// model; the wall behind hanger panels, the slab and railing of restraint
// panels and the channel element; and the guards of degenerate input (a
// panel without size, a narrow railing, a stirrup row without stud spacing,
// empty screw slots, sleeve designations with either decimal separator).

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/Text.h"
#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/scripts/SkriptLaden.h"
#include "graphics/szenen/Flaeche.h"
#include "graphics/szenen/Schiene.h"
#include "graphics/szenen/TeileEJ.h"
#include "graphics/szenen/TeileHZ.h"
#include "graphics/szenen/WandBeton.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/Verdollung.h"
#include "model/panel/Wind.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::GlCapability;
using karvelo::test::Block3D;
using karvelo::test::Szene3D;
using karvelo::test::Vec3;

constexpr GlCapability kAlle[] = {
    GlCapability::Lighting,  GlCapability::Light0,    GlCapability::ColorMaterial,
    GlCapability::CullFace,  GlCapability::DepthTest, GlCapability::Blend,
    GlCapability::Texture2D, GlCapability::Normalize, GlCapability::AlphaTest};

// The extent of a set of corners.
struct Box {
  Vec3 lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
  int ecken = 0;
  void Add(const Vec3& p) {
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], p[k]);
      hi[k] = std::max(hi[k], p[k]);
    }
    ++ecken;
  }
};

// The corners of the filled blocks for which `welche` holds.
Box Ausdehnung(const Szene3D& s, const std::function<bool(const Block3D&)>& welche = nullptr) {
  Box b;
  for (const Block3D& bl : s.bloecke) {
    if (!bl.Gefuellt() || (welche && !welche(bl))) continue;
    for (const auto& e : bl.ecken) b.Add(e.p);
  }
  return b;
}

bool Farbe(const Block3D& b, float r, float g, float bl) {
  return std::abs(b.farbe[0] - r) < 1e-4 && std::abs(b.farbe[1] - g) < 1e-4 &&
         std::abs(b.farbe[2] - bl) < 1e-4;
}
bool Schwarz(const Block3D& b) { return Farbe(b, 0, 0, 0); }

class TeileSzeneTest : public karvelo::test::TechnischeDatenTest {
 protected:
  void SetUp() override {
    TechnischeDatenTest::SetUp();
    g.LoadTextures("");
    gl.Disable(GlCapability::Texture2D);  // as the view is before its first frame
  }

  // Records what `zeichnen` draws and checks what every drawing must keep:
  // the model-view stack, Begin/End and the OpenGL state as found, and every
  // lit face wound towards its normals.
  Szene3D Aufnahme(const std::function<void()>& zeichnen) {
    bool vorher[std::size(kAlle)];
    for (std::size_t i = 0; i < std::size(kAlle); ++i) vorher[i] = gl.IsEnabled(kAlle[i]);
    gl.ClearOps();
    zeichnen();
    for (std::size_t i = 0; i < std::size(kAlle); ++i) {
      EXPECT_EQ(gl.IsEnabled(kAlle[i]), vorher[i]) << "capability " << GlName(kAlle[i]);
    }
    EXPECT_EQ(gl.ModelviewStackDepth(), 1);
    EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
    int begin = 0;
    for (const auto& op : gl.ops) begin += op.name == "Begin" ? 1 : op.name == "End" ? -1 : 0;
    EXPECT_EQ(begin, 0);
    Szene3D s = karvelo::test::Nachspielen(gl.ops);
    const auto falsch = karvelo::test::FalschGewunden(s);
    EXPECT_TRUE(falsch.empty()) << falsch.size() << " faces, first: " << falsch.front();
    return s;
  }

  GlApiRecorder gl;
  TGrafik g{gl};
};

// --- Whole frames ------------------------------------------------------------------

// Every family's default object and larger cases: the frame is wound right,
// leaves the state as it found it and does not change the object (its
// project-file block is the same before and after).
TEST_F(TeileSzeneTest, FramesOfEveryFamilyAreWoundRightAndLeaveTheModelAlone) {
  std::vector<std::pair<std::string, std::unique_ptr<TFertigteilBasis>>> faelle;
  auto hz = [&](const char* name, const char* o, const char* h, const char* u) {
    auto p = std::make_unique<TFertigteilHZ>();
    p->BauteileInit(o, h, u);
    p->SetEigenlast(2);
    faelle.emplace_back(name, std::move(p));
  };
  hz("hangers, compression-tension anchors", "DS", "H1", "DS");
  hz("A hangers, tooth anchors ZH, dowels", "ZH", "H1A", "VD");
  hz("bent tooth anchors above and below", "ZW", "H1", "ZW");
  hz("wind anchors", "WA", "H1", "WA");
  {
    auto p = std::make_unique<TFertigteilHZ>();
    p->PKH1().SetAnkertyp("PK-H2A");
    p->PKH2().SetAnkertyp("PK-H2A");
    p->PKH1().SetEinbauteil("VKA-CE 38/17", "");
    faelle.emplace_back("twin A hangers on a channel", std::move(p));
  }
  faelle.emplace_back("restraint panel", std::make_unique<TFertigteilEJ>());
  {
    auto p = std::make_unique<TFertigteilEJ>();
    p->SetBreite(6000);
    p->SetGelaenderHoehe(1000);
    p->SetGelaenderGeschlossen(true);
    p->PKE[0]->SetAnkertyp("PK-E");
    faelle.emplace_back("wide restraint panel with a closed railing", std::move(p));
  }
  faelle.emplace_back("channel element", std::make_unique<TSchieneFertigteil>());
  {
    auto e = std::make_unique<TSchieneFertigteil>();
    e->SchieneSetzen("VKA-CE 53/34", TAnkerschiene::MaxLaenge);
    int32_t n = 75;
    e->VKA.BolzenRaster_Erstellen(n);
    e->Schraubenraster = {500, 1500, 2000, 1000};
    e->SetRandabstand_c_11(120);
    e->SetRandabstand_e_21(90);
    e->SetDicke(250);
    e->SetZugbewehrung(true);
    e->SetQuerbewehrung(true);
    e->SetBewehrung_Anzahl(3);
    e->Neuberechnen();
    faelle.emplace_back("longest channel, 75 studs, reinforcement", std::move(e));
  }
  for (const auto& [name, objekt] : faelle) {
    SCOPED_TRACE(name);
    std::vector<std::string> vorher;
    if (const auto* p = dynamic_cast<const TFertigteilHZ*>(objekt.get())) {
      BauteilKoordinatenLaden(g.Skripte, *p, "");
      vorher = p->SpeicherText();
    } else if (const auto* p = dynamic_cast<const TFertigteilEJ*>(objekt.get())) {
      vorher = p->SpeicherText();
    } else if (const auto* p = dynamic_cast<const TSchieneFertigteil*>(objekt.get())) {
      vorher = p->SpeicherText();
    }
    const Szene3D s = Aufnahme([&] { g.G3_Grafik(800, 600, objekt.get()); });
    EXPECT_GT(s.Dreiecke().size(), 200u);
    std::vector<std::string> nachher;
    if (const auto* p = dynamic_cast<const TFertigteilHZ*>(objekt.get())) {
      nachher = p->SpeicherText();
    } else if (const auto* p = dynamic_cast<const TFertigteilEJ*>(objekt.get())) {
      nachher = p->SpeicherText();
    } else if (const auto* p = dynamic_cast<const TSchieneFertigteil*>(objekt.get())) {
      nachher = p->SpeicherText();
    }
    EXPECT_EQ(nachher, vorher);
  }
}

// --- Hanger-family parts -----------------------------------------------------------

// A hanger hangs from the wall face at its anchorage height down to its point
// on the panel, where its insert reaches into the panel: its extent lies
// round its x position, between the panel and the wall face.
TEST_F(TeileSzeneTest, HangerReachesFromTheWallDownIntoThePanel) {
  TFertigteilHZ p;
  BauteilKoordinatenLaden(g.Skripte, p, "");
  for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    SCOPED_TRACE(h->GetPosX());
    const Szene3D s = Aufnahme([&] { karvelo::G3_Haengezuganker(g, *h, 1000); });
    const Box b = Ausdehnung(s);
    const double x = h->GetPosX() / 1000, y = h->GetPosY() / 1000,
                 luft = h->GetLuftschicht() / 1000;
    const double oben = (h->GetPosY() + h->GetHoehe()) / 1000;
    EXPECT_LT(b.lo[0], x);
    EXPECT_GT(b.hi[0], x);
    EXPECT_LT(b.hi[0] - b.lo[0], 0.3);
    // From the head on the wall face down into the panel.
    EXPECT_NUM_NEAR(b.hi[2], luft, 0.005);
    EXPECT_LT(b.lo[2], -0.03);
    EXPECT_LT(b.lo[1], y);
    EXPECT_GT(b.hi[1], oben - 0.05);
    // The insert and its reinforcement: no channel.
    EXPECT_EQ(
        Ausdehnung(s, [](const Block3D& bl) { return Farbe(bl, 10 / 255.0f, 104 / 255.0f, 0.7f); })
            .ecken,
        0);
  }
  // With an anchor channel as built-in part the channel takes the insert's
  // place, its inside in the inner stainless colour.
  p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
  const Szene3D s = Aufnahme([&] { karvelo::G3_Haengezuganker(g, p.PKH1(), 1000); });
  const Box innen =
      Ausdehnung(s, [](const Block3D& bl) { return Farbe(bl, 10 / 255.0f, 104 / 255.0f, 0.7f); });
  EXPECT_GT(innen.ecken, 0);
  // 150 mm along the panel's width, in the panel below its back face.
  EXPECT_NUM_NEAR(innen.hi[0] - innen.lo[0], 0.15, 1e-5);
  EXPECT_NUM_NEAR((innen.hi[0] + innen.lo[0]) / 2, p.PKH1().GetPosX() / 1000, 1e-5);
  EXPECT_LT(innen.lo[2], 0);
  EXPECT_LE(innen.hi[2], 1e-6);
  // The lower part after the channel is stainless like the upper one.
  const auto edelstahl = [](const Block3D& bl) { return Farbe(bl, 30 / 255.0f, 144 / 255.0f, 1); };
  EXPECT_LT(Ausdehnung(s, edelstahl).lo[1], p.PKH1().GetPosY() / 1000 - 0.01);
}

// A compression-tension anchor: the screw from the panel face to the wall,
// its sleeve dowel into the panel, and the plate turned half round for an
// upper anchor: the screw sits GetDSAbstand above the plate's lower edge
// below, as far below its upper edge above.
TEST_F(TeileSzeneTest, CompressionTensionAnchorPlateAndScrew) {
  TFertigteilHZ p;
  BauteilKoordinatenLaden(g.Skripte, p, "");
  auto& unten = dynamic_cast<TDruckZugAnker&>(p.DZu1());
  auto& oben = dynamic_cast<TDruckZugAnker&>(p.DZo1());
  oben.MaszeSetzen("PK-DZA-3,5");
  ASSERT_GT(unten.GetPBreite(), 0);
  ASSERT_GT(oben.GetPBreite(), 0);
  struct Fall {
    const char* name;
    const TDruckZugAnker* a;
    float winkel;
  };
  for (const Fall& f : {Fall{"lower", &unten, 0}, Fall{"upper", &oben, 180}}) {
    SCOPED_TRACE(f.name);
    const TDruckZugAnker& a = *f.a;
    const auto& hdv = f.winkel == 0 ? g.Skripte.HDV2.Elemente : g.Skripte.HDV1.Elemente;
    const Szene3D s = Aufnahme([&] { karvelo::G3_DruckZugAnker(g, a, hdv, f.winkel, 1000); });
    const double x = a.GetPosX() / 1000, y = a.GetPosY() / 1000, luft = a.GetLuftschicht() / 1000;
    // Rod, pressure plate, dowel and pin all end at the wall face; the
    // sleeve dowel reaches into the panel.
    const Box b = Ausdehnung(s);
    EXPECT_NUM_NEAR(b.hi[2], luft, 1e-6);
    EXPECT_LT(b.lo[2], -0.05);
    // The plate's face towards the panel.
    const double zp = (a.GetLuftschicht() - a.GetPWandAbstand() - a.GetPDicke()) / 1000;
    const double hw = a.GetPBreite() / 2000;
    const double ds = a.GetDSAbstand() / 1000, h = a.GetPHoehe() / 1000;
    const double y0 = f.winkel == 0 ? y - ds : y - (h - ds);
    int gefunden = 0;
    for (const auto& q : s.Quads()) {
      gefunden += std::abs(q.Min()[2] - zp) < 1e-6 && std::abs(q.Max()[2] - zp) < 1e-6 &&
                  std::abs(q.Min()[0] - (x - hw)) < 1e-6 &&
                  std::abs(q.Max()[0] - (x + hw)) < 1e-6 && std::abs(q.Min()[1] - y0) < 1e-6 &&
                  std::abs(q.Max()[1] - (y0 + h)) < 1e-6;
    }
    EXPECT_EQ(gefunden, 1);
  }
  // A plain compression screw: no plate, the screw alone.
  TDruckZugAnker schraube;
  schraube.MaszeSetzen("-");
  ASSERT_EQ(schraube.GetPBreite(), 0);
  const Szene3D s =
      Aufnahme([&] { karvelo::G3_DruckZugAnker(g, schraube, g.Skripte.HDV1.Elemente, 180, 1000); });
  const Szene3D nurSchraube =
      Aufnahme([&] { karvelo::G3_Druckschraube(g, schraube, g.Skripte.HDV1.Elemente, 1000); });
  EXPECT_EQ(s.Dreiecke().size(), nurSchraube.Dreiecke().size());
}

// The upper sleeve of a dowel connection, from its designation: a stadium
// for an oval sleeve, a cylinder 2 mm wider than the number for a round one,
// the last number its height, decimals with either separator; a designation
// without size draws no sleeve. The pin ends 20 mm below the sleeve's top.
TEST_F(TeileSzeneTest, DowelSleeveFromItsDesignationWithEitherSeparator) {
  struct Fall {
    const char* huelse;
    double laenge, breite, hoehe;  // mm, 0: no sleeve
  };
  const Fall faelle[] = {{"Ovalhülse 44/18x100", 44, 18, 100},
                         {"Rundhülse Ø 16x100", 18, 18, 100},
                         {"Rundhülse Ø 12,5x85", 14.5, 14.5, 85},
                         {"Rundhülse Ø 12.5x85", 14.5, 14.5, 85},
                         {"Hülse", 0, 0, 0},
                         {"Rundhülse Ø ax100", 0, 0, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.huelse);
    TVerdollung vd;
    vd.SetPosX(300);
    vd.SetPosY(-1400);
    vd.SetHuelseOben(f.huelse);
    const Szene3D s = Aufnahme([&] { karvelo::G3_Verdollung(g, vd, 1000); });
    const Box h = Ausdehnung(s, Schwarz);
    const double x = 0.3, y = -1.4, z = -vd.GetPosZ() / 1000;
    if (f.hoehe == 0) {
      EXPECT_NUM_NEAR(h.hi[1] - h.lo[1], 0, 1e-9);
    } else {
      EXPECT_NUM_NEAR(h.hi[0] - h.lo[0], f.laenge / 1000, 1e-5);
      EXPECT_NUM_NEAR(h.hi[2] - h.lo[2], f.breite / 1000, 1e-5);
      EXPECT_NUM_NEAR(h.lo[1], y, 1e-6);
      EXPECT_NUM_NEAR(h.hi[1], y + f.hoehe / 1000, 1e-6);
      EXPECT_NUM_NEAR((h.lo[0] + h.hi[0]) / 2, x, 1e-6);
      EXPECT_NUM_NEAR((h.lo[2] + h.hi[2]) / 2, z, 1e-6);
    }
    const Box stift = Ausdehnung(s, [](const Block3D& b) { return !Schwarz(b); });
    EXPECT_NUM_NEAR(stift.hi[1], y + f.hoehe / 1000 - 0.02, 1e-6);
    EXPECT_NUM_NEAR(stift.hi[1] - stift.lo[1], vd.GetLaenge() / 1000, 1e-6);
  }
}

// Tooth anchors: the plate lies at the anchor's height (mirrored for a lower
// one); a bent anchor stands up against the wall face; drawing sizes the
// dowels' washers on copies, so the model keeps its own.
TEST_F(TeileSzeneTest, ToothAnchorsLieAtTheirHeightAndLeaveTheirDowelAlone) {
  for (const char* typ : {"1", "6"}) {  // a flat "PK-ZH" and a bent "PK-ZW"
    for (bool unten : {false, true}) {
      SCOPED_TRACE(std::string(typ) + (unten ? " lower" : " upper"));
      TZahnhalteAnker zh;
      zh.MaszeSetzen(typ);
      zh.SetPosX(-1300);
      zh.SetPosY(unten ? -1400 : 1400);
      zh.Schraube.US.MaszeSetzen(zh.Schraube.GetDurchmesser(), "9021");
      const std::string scheibe = zh.Schraube.US.GetTyp();
      const float dicke = zh.Schraube.US.GetDicke();
      const Szene3D s = Aufnahme([&] { karvelo::G3_ZahnhalteAnker(g, zh, unten, 1000); });
      EXPECT_EQ(zh.Schraube.US.GetTyp(), scheibe);
      EXPECT_EQ(zh.Schraube.US.GetDicke(), dicke);
      const double x = -1.3, hb = zh.GetBreite() / 2000, t = zh.GetBlechdicke() / 1000;
      const double oberseite = unten ? -1.4 - t : 1.4 + t;
      int platte = 0, wand = 0;
      const double zWand = zh.GetLuftschicht() / 1000;
      for (const auto& q : s.Quads()) {
        const bool breit =
            std::abs(q.Min()[0] - (x - hb)) < 1e-6 && std::abs(q.Max()[0] - (x + hb)) < 1e-6;
        platte += breit && std::abs(q.Min()[1] - oberseite) < 1e-6 &&
                  std::abs(q.Max()[1] - oberseite) < 1e-6;
        wand += breit && std::abs(q.Min()[2] - zWand) < 1e-6 && std::abs(q.Max()[2] - zWand) < 1e-6;
      }
      EXPECT_GE(platte, 1);
      EXPECT_EQ(wand, zh.GetHoehe() > 0 ? 1 : 0);
    }
  }
}

// A wind anchor's bar reaches its embedment depth into the wall; its tube
// runs through the panel.
TEST_F(TeileSzeneTest, WindAnchorBarReachesIntoTheWall) {
  TFertigteilHZ p;
  p.BauteileInit("WA", "H1", "WA");
  const auto& wa = dynamic_cast<const TWindAnker&>(p.DZo1());
  const Szene3D s = Aufnahme([&] { karvelo::G3_WindAnker(g, wa, 1000); });
  const Box b = Ausdehnung(s);
  EXPECT_NUM_NEAR(b.hi[2], (wa.GetLuftschicht() + wa.GetEinbindetiefe()) / 1000, 1e-6);
  const Box rohr = Ausdehnung(s, Schwarz);
  // 25 facets round the tube.
  EXPECT_NUM_NEAR(rohr.hi[0] - rohr.lo[0], wa.GetRohr_Durchmesser() / 1000, 5e-4);
  EXPECT_NUM_NEAR(rohr.hi[2] - rohr.lo[2], wa.GetRohr_Laenge() / 1000, 1e-6);
  EXPECT_NUM_NEAR((rohr.lo[0] + rohr.hi[0]) / 2, wa.GetPosX() / 1000, 5e-4);
}

// --- Wall behind hanger panels --------------------------------------------------------

// A panel 2000 wide and 3000 high: grid step 0.3, break depth 0.03; the
// middle reaches x = ±0.9, the ends ±1.3 and ±1.33 at the grid points; the
// bottom 0.3 below the panel, broken; the top 0.3 above the panel top or the
// hanger's anchorage, broken, or straight at the head of an "A" hanger or at
// a "ZH" tooth anchor above.
TEST_F(TeileSzeneTest, WallBehindAHangerPanel) {
  TFertigteilHZ p;
  p.SetBreite(2000);
  p.SetHoehe(3000);
  const THaengezuganker& h = p.PKH1();
  const double luft = h.GetLuftschicht() / 1000;
  const double oben = std::max(1.5, double(h.GetPosY() + h.GetHoehe()) / 1000) + 0.3;
  Szene3D s = Aufnahme([&] { karvelo::G3_Beton(g, p, 1000); });
  Box b = Ausdehnung(s);
  EXPECT_NUM_NEAR(b.lo[0], -1.33, 1e-5);
  EXPECT_NUM_NEAR(b.hi[0], 1.33, 1e-5);
  EXPECT_NUM_NEAR(b.lo[1], -1.83, 1e-5);
  EXPECT_NUM_NEAR(b.hi[1], oben + 0.03, 1e-5);
  EXPECT_NUM_NEAR(b.lo[2], luft, 1e-6);
  EXPECT_NUM_NEAR(b.hi[2], luft + 0.5, 1e-6);
  // The front face (towards the panel): its middle strip from -0.9 to 0.9.
  const Block3D* mitte = nullptr;
  for (const Block3D& bl : s.bloecke) {
    if (bl.modus == GL_TRIANGLE_STRIP) {
      mitte = &bl;
      break;
    }
  }
  ASSERT_NE(mitte, nullptr);
  const Box front = Ausdehnung(s, [&](const Block3D& bl) { return &bl == mitte; });
  EXPECT_NUM_NEAR(front.lo[0], -0.9, 1e-5);
  EXPECT_NUM_NEAR(front.hi[0], 0.9, 1e-5);
  for (const Block3D& bl : s.bloecke) EXPECT_TRUE(bl.textur2D && !bl.blend);

  // The back face, translucent: the same outline, facing away from the panel.
  s = Aufnahme([&] { karvelo::G3_BetonRueckseite(g, p, 1000); });
  b = Ausdehnung(s);
  EXPECT_NUM_NEAR(b.lo[2], luft + 0.5, 1e-6);
  EXPECT_NUM_NEAR(b.hi[2], luft + 0.5, 1e-6);
  EXPECT_NUM_NEAR(b.hi[0], 1.33, 1e-5);
  for (const Block3D& bl : s.bloecke) EXPECT_TRUE(bl.blend && bl.ecken.front().n[2] > 0);

  // Straight tops.
  TFertigteilHZ a;
  a.BauteileInit("DS", "H1A", "DS");
  const THaengezuganker& ha = a.PKH1();
  s = Aufnahme([&] { karvelo::G3_Beton(g, a, 1000); });
  EXPECT_NUM_NEAR(Ausdehnung(s).hi[1],
                  (ha.GetPosY() + ha.GetHoehe() - ha.LVersatz + ha.Blechdicke / 2) / 1000, 1e-6);
  TFertigteilHZ zh;
  zh.BauteileInit("ZH", "H1", "DS");
  s = Aufnahme([&] { karvelo::G3_Beton(g, zh, 1000); });
  EXPECT_NUM_NEAR(Ausdehnung(s).hi[1], zh.DZo1().GetPosY() / 1000, 1e-6);
}

// The loops of the broken edges step on while the coordinate, rounded to
// hundredths, lies below the end: a step that is not positive or not a
// number (a wall or slab without size) runs no step instead of running for
// ever or over bounds that are not numbers, and a run is bounded.
TEST(SchritteTest, AStepThatIsNotPositiveRunsNoStep) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    float start, ende, schritt;
    int schritte;
  };
  const Fall faelle[] = {{-0.9f, 0.9f, 0.3f, 6}, {0, 1, 0, 0},
                         {0, 1, -0.1f, 0},       {0, 1, nan, 0},
                         {nan, 1, 0.1f, 0},      {0, nan, 0.1f, 0},
                         {0, 0.004f, 0.001f, 0}, {0, 1e9f, 1e-3f, karvelo::szene::kMaxSchritte}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.start << " .. " << f.ende << " step " << f.schritt);
    int n = 0;
    karvelo::szene::Schritte(f.start, f.ende, f.schritt, [&](float) { ++n; });
    EXPECT_EQ(n, f.schritte);
  }
}

// --- Restraint-anchor scene -------------------------------------------------------------

// Railing posts at most 25 cm apart: 2n + 1 with n = twice the width in
// metres rounded up, 15 mm inside both sides. A panel 15 to 30 mm wide has
// no positive step between posts: its row used never to end; it gets one
// post in the middle, as does any narrower one.
TEST(GelaenderTest, RailingOnAPanelTooNarrowForTwoPostsHasOnePost) {
  struct Fall {
    float breite;
    std::size_t pfosten;
  };
  const Fall faelle[] = {{3000, 13}, {1000, 5}, {620, 5}, {31, 3}, {30, 1},
                         {20, 1},    {15, 1},   {10, 1},  {0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.breite);
    const std::vector<float> x = karvelo::GelaenderPfosten(f.breite, 1000);
    ASSERT_EQ(x.size(), f.pfosten);
    if (x.size() > 1) {
      EXPECT_NUM_NEAR(x.front(), -(f.breite / 2 - 15) / 1000, 1e-6);
      EXPECT_NUM_NEAR(x.back(), (f.breite / 2 - 15) / 1000, 1e-6);
      EXPECT_LE(x[1] - x[0], 0.25 + 1e-6);
    } else {
      EXPECT_EQ(x.front(), 0);
    }
  }
  EXPECT_TRUE(karvelo::GelaenderPfosten(std::numeric_limits<float>::quiet_NaN(), 1000).empty());
}

// The railing stands on the top edge in the middle of the thickness: one
// front face per post, the glass when closed, nothing at height 0.
TEST_F(TeileSzeneTest, RailingOnTheTopEdge) {
  TFertigteilEJ p;
  p.SetGelaenderHoehe(1100);
  const double d = p.GetDicke() / 1000, r = 0.015;
  auto vorne = [&](const Szene3D& s, double z) {
    int n = 0;
    for (const auto& q : s.Quads()) {
      n += std::abs(q.Min()[2] - z) < 1e-6 && std::abs(q.Max()[2] - z) < 1e-6 &&
           std::abs(q.Min()[1] - p.GetHoehe() / 2000) < 1e-6 &&
           std::abs(q.Max()[1] - (p.GetHoehe() / 2000 + 1.1)) < 1e-6;
    }
    return n;
  };
  Szene3D s = Aufnahme([&] { karvelo::G3_Gelaender(g, p, 1000); });
  EXPECT_EQ(vorne(s, -d / 2 - r), 13);
  EXPECT_EQ(vorne(s, -d / 2 - 0.002), 0);
  for (const Block3D& bl : s.bloecke) EXPECT_TRUE(bl.blend);
  p.SetGelaenderGeschlossen(true);
  s = Aufnahme([&] { karvelo::G3_Gelaender(g, p, 1000); });
  EXPECT_EQ(vorne(s, -d / 2 - 0.002), 1);
  p.SetGelaenderHoehe(0);
  EXPECT_TRUE(Aufnahme([&] { karvelo::G3_Gelaender(g, p, 1000); }).bloecke.empty());
}

// The slab under the first anchor: its top the gap below the profile, its
// depth the slab thickness, from the anchor's air gap to its length, 5 cm
// beyond the panel's sides with zigzag ends 5 mm deep. Without anchors there
// is no slab.
TEST_F(TeileSzeneTest, SlabFollowsTheFirstAnchor) {
  TFertigteilEJ p;
  const TEinspannAnker& a = *p.PKE[0];
  const double yTop = (a.GetPosY() - a.GetProfilBetonAbstand()) / 1000;
  const Szene3D s = Aufnahme([&] { karvelo::G3_EBeton(g, p, 1000); });
  const Box b = Ausdehnung(s);
  EXPECT_NUM_NEAR(b.hi[1], yTop, 1e-6);
  EXPECT_NUM_NEAR(b.lo[1], yTop - p.GetDecke() / 1000, 1e-6);
  EXPECT_NUM_NEAR(b.lo[2], a.GetLuftschicht() / 1000, 1e-6);
  EXPECT_NUM_NEAR(b.hi[2], a.GetLaenge() / 1000, 1e-6);
  EXPECT_NUM_NEAR(b.hi[0], p.GetBreite() / 2000 + 0.05 + 0.005, 1e-5);
  EXPECT_NUM_NEAR(b.lo[0], -(p.GetBreite() / 2000 + 0.05 + 0.005), 1e-5);
  p.PKE.clear();
  EXPECT_TRUE(Aufnahme([&] { karvelo::G3_EBeton(g, p, 1000); }).bloecke.empty());
}

// A restraint anchor at its position: the profile from its embedment depth
// to its outer end; an adjustable type ("J") has the pressure screw, as long
// as its designation says, with its head at the top; another type only the
// pressure plate directly under the profile.
TEST_F(TeileSzeneTest, RestraintAnchorWithOrWithoutPressureScrew) {
  for (const char* typ : {"PK-EJ", "PK-E"}) {
    SCOPED_TRACE(typ);
    TEinspannAnker e;
    e.SetAnkertyp(typ);
    e.SetPosX(-900);
    e.SetPosY(-200);
    const Szene3D s = Aufnahme([&] { karvelo::G3_EinspannAnker(g, e, 1000); });
    const Box b = Ausdehnung(s);
    EXPECT_NUM_NEAR(b.lo[2], -e.GetEinbindetiefe() / 1000, 1e-6);
    EXPECT_NUM_NEAR(b.hi[2], (e.GetLaenge() - e.GetEinbindetiefe()) / 1000, 1e-6);
    const double mitte = (b.lo[0] + b.hi[0]) / 2;
    EXPECT_NUM_NEAR(mitte, -0.9, 1e-5);
    // The screw's head: its top at the plate on the slab + the screw length
    // + the head's own height.
    const std::string schraube = e.GetDruckschraube();
    ASSERT_GT(schraube.size(), 4u);
    double laenge = 0;
    ASSERT_TRUE(karvelo::ParseDecimal(schraube.substr(4), laenge));
    TSechskantMutter kopf;
    kopf.MaszeSetzen(int32_t(e.GetDurchmesser()));
    const double kopfOben =
        -0.2 +
        (e.GetDVP().GetDicke() - e.GetProfilBetonAbstand() + laenge + kopf.GetDicke()) / 1000;
    int treffer = 0;
    for (const Block3D& bl : s.bloecke) {
      for (const auto& ecke : bl.ecken) treffer += std::abs(ecke.p[1] - kopfOben) < 1e-6;
    }
    if (std::string(typ) == "PK-EJ") {
      EXPECT_GT(treffer, 0);
    } else {
      EXPECT_EQ(treffer, 0);
    }
  }
}

// --- Channel element ------------------------------------------------------------------

// One headed stud per stud of the layout, at its place along the channel,
// its head below the channel; here the longest channel with 75 studs.
TEST_F(TeileSzeneTest, ChannelHasAStudPerStudOfItsLayout) {
  TAnkerschiene s;
  s.MaszeSetzen("VKA-CE 53/34", TAnkerschiene::MaxLaenge);
  int32_t n = 75;
  s.BolzenRaster_Erstellen(n);
  ASSERT_EQ(s.BolzenAnzahl(), 75);
  const Szene3D sz = Aufnahme([&] { karvelo::G3_Schiene(g, s, 100); });
  const double kopf = -(s.GetHoehe() + s.KB.GetHoehe() + s.KB.GetKopfHoehe()) / 100;
  std::vector<double> x;
  for (const Block3D& bl : sz.bloecke) {
    if (bl.modus == GL_TRIANGLE_FAN && std::abs(bl.ecken.front().p[1] - kopf) < 1e-6) {
      x.push_back(bl.ecken.front().p[0]);
    }
  }
  ASSERT_EQ(x.size(), 75u);
  for (int32_t k = 0; k < 75; ++k) {
    EXPECT_NUM_NEAR(x[std::size_t(k)], (s.BolzenPosition(k) - s.GetLaenge() / 2) / 100, 1e-4);
  }
}

// Lips of a channel up to 38 mm wide are flat: at the slot edge the lip's
// top lies in the surface. Wider channels bend their lips down.
TEST_F(TeileSzeneTest, ChannelLipsFlatUpTo38MillimetresAndBentAbove) {
  for (const char* profil : {"VKA-CE 28/15", "VKA-CE 38/17", "VKA-CE 40/25", "VKA-CE 53/34"}) {
    SCOPED_TRACE(profil);
    TAnkerschiene s;
    s.MaszeSetzen(profil, 300);
    const Szene3D sz = Aufnahme([&] { karvelo::G3_Schiene(g, s, 100); });
    const double o = s.GetOeffnung() / 200;
    double hoechste = -1;
    for (const Block3D& bl : sz.bloecke) {
      for (const auto& e : bl.ecken) {
        if (std::abs(std::abs(e.p[2]) - o) < 1e-6) hoechste = std::max(hoechste, e.p[1]);
      }
    }
    if (s.GetBreite() > 38) {
      EXPECT_LT(hoechste, -1e-4);
    } else {
      EXPECT_NUM_NEAR(hoechste, 0, 1e-9);
    }
    // Nothing of the channel above the surface.
    EXPECT_LE(Ausdehnung(sz).hi[1], 1e-9);
  }
}

// A screw stands at each filled slot, each entry the spacing from the
// previous screw (the first from the channel's -x end); an empty slot
// (entry 0) places no screw, where the screw of the slot before it used to be
// drawn again (or, with every slot empty, a screw at the channel's end).
TEST_F(TeileSzeneTest, EmptyScrewSlotsPlaceNoScrew) {
  struct Fall {
    std::vector<float> raster;
    std::vector<double> x;  // mm from the channel's -x end
  };
  const Fall faelle[] = {
      {{75, 0, 0, 0}, {75}}, {{50, 40, 0, 0}, {50, 90}}, {{0, 0, 0, 0}, {}}, {{}, {}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.raster.size());
    TSchieneFertigteil e;
    e.Schraubenraster = f.raster;
    const Szene3D s = Aufnahme([&] { g.G3_Grafik(800, 600, &e); });
    (void)s;
    // The hammer heads: quads facing -y at 10 mm + the head thickness below
    // the surface, found in the scene's own frame by recording the scene
    // routine alone.
    gl.ClearOps();
    karvelo::G3_SzeneVKA(g, e, 100);
    const Szene3D roh = karvelo::test::Nachspielen(gl.ops);
    const double unten = -(10 + e.VTR.GetKopfDicke()) / 100;
    std::vector<double> x;
    for (const auto& q : roh.Quads()) {
      if (std::abs(q.Min()[1] - unten) < 1e-6 && std::abs(q.Max()[1] - unten) < 1e-6 &&
          std::abs(q.Max()[2] - q.Min()[2] - e.VTR.GetKopflaenge() / 100) < 1e-6) {
        x.push_back((q.Min()[0] + q.Max()[0]) / 2);
      }
    }
    ASSERT_EQ(x.size(), f.x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_NUM_NEAR(x[i], (f.x[i] - e.VKA.GetLaenge() / 2) / 100, 1e-6);
    }
  }
}

// The member: a side whose distance is given is a plain face at the
// distance (at most 150 mm), a side without one a break line of teeth about
// 50 mm wide; the thickness at most 200 mm, the minimum thickness without
// one.
TEST_F(TeileSzeneTest, MemberSidesPlainWhereGivenAndBrokenElsewhere) {
  TSchieneFertigteil e;
  const float L = e.VKA.GetLaenge(), B = e.VKA.GetBreite();
  auto zaehne = [](const Szene3D& s) {
    int n = 0;
    for (const Block3D& bl : s.bloecke) {
      if (bl.modus == GL_TRIANGLES) n += int(bl.ecken.size() / 3);
    }
    return n / 2;  // a tooth is a triangle in the top and one in the bottom
  };
  Szene3D s = Aufnahme([&] { karvelo::G3_SFertigteil(g, e, 100); });
  Box b = Ausdehnung(s);
  const double c1 = (B / 2 + 50) / 100, c2 = (L / 2 + 60) / 100;
  // Teeth stand out a fifth of their width beyond the side lines.
  const int nx = int(std::floor(2 * c2 / 0.5)), nz = int(std::floor(2 * c1 / 0.5));
  EXPECT_EQ(zaehne(s), 2 * nx + 2 * nz);
  EXPECT_NUM_NEAR(b.hi[2], c1 + 0.2 * (2 * c2 / nx), 1e-5);
  EXPECT_NUM_NEAR(b.hi[0], c2 + 0.2 * (2 * c1 / nz), 1e-5);
  EXPECT_NUM_NEAR(b.lo[1], -e.GetMinBetondicke() / 100, 1e-6);

  e.SetRandabstand_c_11(200);
  e.SetRandabstand_c_12(80);
  e.SetRandabstand_e_21(70);
  e.SetRandabstand_e_22(90);
  e.SetDicke(300);
  s = Aufnahme([&] { karvelo::G3_SFertigteil(g, e, 100); });
  b = Ausdehnung(s);
  EXPECT_EQ(zaehne(s), 0);
  EXPECT_NUM_NEAR(b.hi[2], 1.5, 1e-6);
  EXPECT_NUM_NEAR(b.lo[2], -0.8, 1e-6);
  EXPECT_NUM_NEAR(b.lo[0], -(L / 2 + 70) / 100, 1e-6);
  EXPECT_NUM_NEAR(b.hi[0], (L / 2 + 90) / 100, 1e-6);
  EXPECT_NUM_NEAR(b.lo[1], -2.0, 1e-6);
  for (const Block3D& bl : s.bloecke) EXPECT_TRUE(bl.blend && bl.textur2D);
}

// The stirrups of the anchor reinforcement: from the first stud less half a
// stirrup width in steps of the stud spacing while below the channel's end;
// with more than two bars two per stud, 6 ds apart. A stud spacing of 0 (or
// one that is not a number) used to step for ever: the row then has its
// first place only.
TEST(BuegelTest, StirrupRowWithoutStudSpacingHasItsFirstPlaceOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* name;
    float abstand;
    int32_t anzahl;
    std::vector<float> x;
  };
  // Channel 3 long, end distance 0.25, stirrups 0.36 wide: first x = -1.43.
  const Fall faelle[] = {
      {"two bars", 1.25f, 2, {-1.07f, -0.18f, 1.07f}},
      {"three bars", 1.25f, 3, {-1.43f, -1.07f, -0.18f, 0.18f, 1.07f, 1.43f}},
      {"spacing 0", 0, 3, {-1.43f, -1.07f}},
      {"negative spacing", -1, 2, {-1.07f}},
      {"spacing not a number", nan, 3, {-1.43f, -1.07f}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::vector<float> x = karvelo::BuegelPositionen(3, 0.25f, f.abstand, 0.36f, f.anzahl);
    ASSERT_EQ(x.size(), f.x.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NUM_NEAR(x[i], f.x[i], 1e-5);
  }
  EXPECT_TRUE(karvelo::BuegelPositionen(nan, 0.25f, 1, 0.36f, 2).empty());
}

// A stirrup far away is drawn with fewer corners: the fewest segments (even,
// at least 4) and bend steps (at least 2 per quarter) that keep every edge
// within a quarter pixel of its true circle; near, or of unknown size, in
// full detail (20 segments, 5 steps per quarter).
TEST(BuegelTest, DetailKeepsEveryEdgeWithinAQuarterPixel) {
  const float unendlich = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* name;
    float pixel;
    int segmente, schritte;
  };
  // A bar 0.08 units thick in a stirrup 0.48 wide (channel scene units).
  const Fall faelle[] = {{"size unknown", unendlich, 20, 5},
                         {"not a number", nan, 20, 5},
                         {"near", 2000, 20, 5},
                         {"huge", 1e30f, 20, 5},
                         {"the fitted longest channel", 17, 4, 3},
                         {"far", 1, 4, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const karvelo::BuegelDetail d = karvelo::BuegelDetailFuer(f.pixel, 0.08f, 0.48f);
    EXPECT_EQ(d.Segmente, f.segmente);
    EXPECT_EQ(d.Schritte, f.schritte);
  }
  // Over a sweep of sizes: the fewest segments and steps within a quarter
  // pixel, unless at a bound.
  auto abweichung = [](double radius, int ecken) {
    return radius * (1 - std::cos(std::numbers::pi / ecken));
  };
  for (float pixel = 0.5f; pixel < 3000; pixel *= 1.13f) {
    SCOPED_TRACE(pixel);
    const karvelo::BuegelDetail d = karvelo::BuegelDetailFuer(pixel, 0.08f, 0.48f);
    const double rho = 0.04 * pixel, bogen = 0.24 * pixel;
    EXPECT_EQ(d.Segmente % 2, 0);
    EXPECT_GE(d.Segmente, 4);
    EXPECT_LE(d.Segmente, 20);
    if (d.Segmente < 20) {
      EXPECT_LE(abweichung(rho, d.Segmente), 0.25);
    }
    if (d.Segmente > 4) {
      EXPECT_GT(abweichung(rho, d.Segmente - 2), 0.25);
    }
    EXPECT_GE(d.Schritte, 2);
    EXPECT_LE(d.Schritte, 5);
    if (d.Schritte < 5) {
      EXPECT_LE(abweichung(bogen, 4 * d.Schritte), 0.25);
    }
    if (d.Schritte > 2) {
      EXPECT_GT(abweichung(bogen, 4 * (d.Schritte - 1)), 0.25);
    }
  }
}

// In less detail a stirrup keeps its extent and is wound right; in the frame
// of the longest channel seen whole, its stirrups take less detail than
// when the eye is near.
TEST_F(TeileSzeneTest, StirrupInLessDetailKeepsItsExtentAndWinding) {
  auto stirrup = [&](karvelo::BuegelDetail d) {
    return Aufnahme(
        [&] { karvelo::G3_Buegelbewehrung(g, 1.5f, -0.3f, 0.24f, 0.08f, 2.5f, 0.48f, false, d); });
  };
  const Szene3D voll = stirrup({}), grob = stirrup({4, 2});
  const Box a = Ausdehnung(voll), b = Ausdehnung(grob);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NUM_NEAR(b.lo[k], a.lo[k], 1e-5);
    EXPECT_NUM_NEAR(b.hi[k], a.hi[k], 1e-5);
  }
  EXPECT_NUM_NEAR(a.lo[1], -2.8, 1e-5);
  EXPECT_NUM_NEAR(a.hi[1], -0.3, 1e-5);
  EXPECT_LT(b.ecken * 4, a.ecken);

  TSchieneFertigteil e;
  e.SchieneSetzen("VKA-CE 53/34", TAnkerschiene::MaxLaenge);
  e.SetZugbewehrung(true);
  e.SetBewehrung_Anzahl(3);
  e.Neuberechnen();
  auto stahl = [](const Block3D& bl) { return Farbe(bl, 0.55f, 0.15f, 0.15f); };
  auto stahlEcken = [&](float distanz) {
    g.Reset(distanz);
    return Ausdehnung(Aufnahme([&] { g.G3_Grafik(800, 600, &e); }), stahl).ecken;
  };
  EXPECT_LT(stahlEcken(e.VKA.GetLaenge() / 100 + 1.5f) * 3, stahlEcken(2));
}

// With reinforcement the member holds its edge bars and stirrups in the
// steel colour; without, none.
TEST_F(TeileSzeneTest, MemberReinforcementOnlyWhenSet) {
  TSchieneFertigteil e;
  auto stahl = [](const Block3D& bl) { return Farbe(bl, 0.55f, 0.15f, 0.15f); };
  EXPECT_EQ(Ausdehnung(Aufnahme([&] { karvelo::G3_SFertigteil(g, e, 100); }), stahl).ecken, 0);
  e.SetZugbewehrung(true);
  e.SetQuerbewehrung(true);
  ASSERT_GT(e.GetBuegelBewehrung_Durchmesser(), 0);
  const Szene3D s = Aufnahme([&] { karvelo::G3_SFertigteil(g, e, 100); });
  const Box b = Ausdehnung(s, stahl);
  EXPECT_GT(b.ecken, 0);
  // The stirrups hang from the channel's bottom by the reinforcement's length.
  const double tief =
      -(e.VKA.GetHoehe() + e.Verbundversagen_Rueckhaengebewehrung_BewehrungGesamtlaenge()) / 100;
  EXPECT_NUM_NEAR(b.lo[1], tief, 1e-5);
}

}  // namespace
