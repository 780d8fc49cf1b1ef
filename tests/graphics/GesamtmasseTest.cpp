// Overall dimensions of the panels, the dimensions and load arrows of a
// channel element and the load block, on the recording backend: where each
// line lies, how long it is and what its label reads.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "graphics/GlApi.h"
#include "graphics/Grafik.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/WindAnker.h"
#include "tests/graphics/GrafikTestSupport.h"
#include "tests/graphics/SzenenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::GlApiRecorder;
using karvelo::GlCapability;
using karvelo::test::Masslinie;
using karvelo::test::Szene3D;
using karvelo::test::Vec3;

class GesamtmasseTest : public karvelo::test::TechnischeDatenTest {
 protected:
  void SetUp() override {
    TechnischeDatenTest::SetUp();
    g.LoadTextures("");
  }

  Szene3D Masse(const TFertigteil& ft) {
    gl.ClearOps();
    karvelo::G3_MasseGesamt(g, ft, 1000);
    return karvelo::test::Nachspielen(gl.ops);
  }

  // The line whose ends are a and b (either way round).
  static const Masslinie* Linie(const std::vector<Masslinie>& linien, Vec3 a, Vec3 b) {
    auto gleich = [](const Vec3& p, const Vec3& q) {
      return std::abs(p[0] - q[0]) < 1e-5 && std::abs(p[1] - q[1]) < 1e-5 &&
             std::abs(p[2] - q[2]) < 1e-5;
    };
    for (const Masslinie& m : linien) {
      if ((gleich(m.p0, a) && gleich(m.p1, b)) || (gleich(m.p0, b) && gleich(m.p1, a))) return &m;
    }
    return nullptr;
  }

  GlApiRecorder gl;
  TGrafik g{gl};
};

TEST_F(GesamtmasseTest, OverallDimensionsInCentimetres) {
  TFertigteilEJ p;
  p.SetBreite(2500);
  p.SetHoehe(1500);
  p.SetDicke(160);
  const auto linien = karvelo::test::Masslinien(Masse(p));
  const Masslinie* breite = Linie(linien, {-1.25, -1.25, -0.16}, {1.25, -1.25, -0.16});
  const Masslinie* hoehe = Linie(linien, {1.75, -0.75, -0.16}, {1.75, 0.75, -0.16});
  // The thickness by the upper corner (below, its label met the rows of
  // the distances and the height label at the lower corner).
  const Masslinie* dicke = Linie(linien, {1.75, 0.75, -0.16}, {1.75, 0.75, 0});
  ASSERT_NE(breite, nullptr);
  ASSERT_NE(hoehe, nullptr);
  ASSERT_NE(dicke, nullptr);
  EXPECT_EQ(breite->text, "250,0");
  EXPECT_EQ(hoehe->text, "150,0");
  EXPECT_EQ(dicke->text, "16,0");
  EXPECT_EQ(gl.BoundTexture(), g.TexturBeschriftung());

  // With the point style the separator is drawn as a point, as the pages
  // show it (it was drawn with the comma glyph: 38.5 on the page, 38,5 in
  // the view).
  globals_.PointStyle();
  const auto punkt = karvelo::test::Masslinien(Masse(p));
  ASSERT_FALSE(punkt.empty());
  EXPECT_EQ(punkt[0].text, "250.0");
}

// The thickness label stands between the panel's faces when it fits there,
// and otherwise wholly in front of the outer face, beyond the line's end
// on the viewer's side: never behind the inner face, where the wall or the
// slab would hide its first digits (a 10 cm panel read "0,0"); with or
// without plates.
TEST_F(GesamtmasseTest, ThicknessLabelStandsBetweenTheFacesOrInFrontOfThePanel) {
  for (const float mindest : {0.0f, 40.0f}) {
    for (const float dicke : {100.0f, 160.0f, 250.0f, 400.0f}) {
      SCOPED_TRACE(std::to_string(dicke) + " mm, readable " + std::to_string(mindest));
      TFertigteilHZ p;
      p.SetBreite(5000);
      p.SetHoehe(3500);
      p.SetDicke(dicke);
      g.SetMindestSchrift(mindest);
      const float d = dicke / 1000;
      const Szene3D s = Masse(p);
      const std::string text = Runden(dicke / 10, 1);
      bool gefunden = false;
      for (const karvelo::test::Label3D& l : karvelo::test::Labels(s, g.TexturBeschriftung())) {
        if (l.text != text) continue;
        gefunden = true;
        double z0 = 1e9, z1 = -1e9;
        for (const auto& zelle : l.zellen) {
          for (const auto& e : zelle) z0 = std::min(z0, e[2]), z1 = std::max(z1, e[2]);
        }
        if (l.mitPlatte) {
          for (const auto& e : l.platte) z0 = std::min(z0, e[2]), z1 = std::max(z1, e[2]);
        }
        const bool passt = dicke == 400;  // "40,0" with its plate is 0,27 long
        if (passt) {
          EXPECT_GE(z0, -d);
          EXPECT_LE(z1, 0);
          EXPECT_NEAR((z0 + z1) / 2, -d / 2, 0.03);  // centred by its characters
        } else {
          EXPECT_LE(z1, -d - 0.05 + 1e-5);
        }
      }
      EXPECT_TRUE(gefunden);
    }
  }
}

TEST_F(GesamtmasseTest, HangerPanelDistancesFromTheEdges) {
  TFertigteilHZ p;
  p.SetBreite(2500);
  p.SetHoehe(1500);
  p.SetDicke(160);
  p.PKH2().SetPosX(-400);
  p.PKH1().SetPosX(500);
  p.DZo1().SetPosY(600);
  p.DZu1().SetPosY(-550);
  const float d = -0.16f;
  const auto linien = karvelo::test::Masslinien(Masse(p));
  // PKH2 from the left edge: -1.25 .. -0.4, 85 cm; PKH1 from the right edge.
  const Masslinie* pkh2 = Linie(linien, {-1.25, -0.75 - 0.68, d}, {-0.4, -0.75 - 0.68, d});
  const Masslinie* pkh1 = Linie(linien, {0.5, -0.75 - 0.68, d}, {1.25, -0.75 - 0.68, d});
  ASSERT_NE(pkh2, nullptr);
  ASSERT_NE(pkh1, nullptr);
  EXPECT_EQ(pkh2->text, "85,0");
  EXPECT_EQ(pkh1->text, "75,0");
  // Heights: PKH1 below the upper edge in the column 0.68, DZo1 below it and
  // DZu1 above the lower edge in the column 0.86.
  const float y1 = p.PKH1().GetPosY() / 1000;
  EXPECT_NE(Linie(linien, {1.93, y1, d}, {1.93, 0.75, d}), nullptr);
  const Masslinie* dzo1 = Linie(linien, {2.11, 0.6, d}, {2.11, 0.75, d});
  const Masslinie* dzu1 = Linie(linien, {2.11, -0.75, d}, {2.11, -0.55, d});
  ASSERT_NE(dzo1, nullptr);
  ASSERT_NE(dzu1, nullptr);
  EXPECT_EQ(dzo1->text, "15,0");
  EXPECT_EQ(dzu1->text, "20,0");
  // Rows 0.86 and 1.04 for the companion parts.
  int reihe3 = 0, reihe4 = 0;
  for (const Masslinie& m : linien) {
    if (std::abs(m.p0[1] - (-0.75 - 0.86)) < 1e-5) ++reihe3;
    if (std::abs(m.p0[1] - (-0.75 - 1.04)) < 1e-5) ++reihe4;
  }
  EXPECT_EQ(reihe3, 2);
  EXPECT_EQ(reihe4, 2);
}

TEST_F(GesamtmasseTest, PartOnTheOtherSideGetsALineThatAgreesWithItsLabel) {
  TFertigteilHZ p;
  p.SetBreite(2500);
  p.PKH2().SetPosX(300);   // measured from the left edge, right of the centre
  p.PKH1().SetPosX(-200);  // measured from the right edge, left of the centre
  const float y = -p.GetHoehe() / 2000 - 0.68f, d = -p.GetDicke() / 1000;
  const auto linien = karvelo::test::Masslinien(Masse(p));
  const Masslinie* pkh2 = Linie(linien, {-1.25, y, d}, {0.3, y, d});
  const Masslinie* pkh1 = Linie(linien, {-0.2, y, d}, {1.25, y, d});
  ASSERT_NE(pkh2, nullptr);
  ASSERT_NE(pkh1, nullptr);
  EXPECT_EQ(pkh2->text, "155,0");
  EXPECT_EQ(pkh1->text, "145,0");
}

TEST_F(GesamtmasseTest, RestraintPanelChain) {
  TFertigteilEJ p;
  p.SetBreite(3000);
  const float b = 1.5f, y = -p.GetHoehe() / 2000 - 0.68f, d = -p.GetDicke() / 1000;
  // The default anchors at +-(B/2 - B/5): pieces of B/5, 3B/5 and B/5.
  auto linien = karvelo::test::Masslinien(Masse(p));
  const Masslinie* rechts = Linie(linien, {0.9, y, d}, {b, y, d});
  const Masslinie* mitte = Linie(linien, {-0.9, y, d}, {0.9, y, d});
  const Masslinie* links = Linie(linien, {-b, y, d}, {-0.9, y, d});
  ASSERT_NE(rechts, nullptr);
  ASSERT_NE(mitte, nullptr);
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(rechts->text, "60,0");
  EXPECT_EQ(mitte->text, "180,0");
  // The first anchor's height above the lower edge.
  const float ya = p.PKE[0]->GetPosY() / 1000, h = p.GetHoehe() / 2000;
  EXPECT_NE(Linie(linien, {b + 0.68f, -h, d}, {b + 0.68f, ya, d}), nullptr);
  EXPECT_EQ(linien.size(), 3u + 3 + 1);

  // A panel of 60 cm with its anchors 20 cm from the edges: each piece is
  // shorter than its label, and the middle one's label would run into both
  // neighbours': it goes one row further out, the outer two stay in row 2.
  p.SetBreite(600);
  p.PKE[0]->SetPosX(100);
  p.PKE[1]->SetPosX(-100);
  linien = karvelo::test::Masslinien(Masse(p));
  const float y3 = -p.GetHoehe() / 2000 - 0.86f;
  const float rand = p.GetBreite() / 2000;
  EXPECT_NE(Linie(linien, {0.1f, y, d}, {rand, y, d}), nullptr);
  EXPECT_NE(Linie(linien, {-0.1f, y3, d}, {0.1f, y3, d}), nullptr);
  EXPECT_NE(Linie(linien, {-rand, y, d}, {-0.1f, y, d}), nullptr);
  p.SetBreite(3000);

  // Without anchors: the overall dimensions and one piece of the full width.
  p.PKE.clear();
  linien = karvelo::test::Masslinien(Masse(p));
  ASSERT_EQ(linien.size(), 4u);
  EXPECT_NE(Linie(linien, {-b, y, d}, {b, y, d}), nullptr);
}

TEST_F(GesamtmasseTest, LoadBlockOnTheUpperEdge) {
  TFertigteilEJ p;
  p.SetBreite(3000);
  p.SetHoehe(2000);
  p.SetDicke(150);
  gl.ClearOps();
  karvelo::G3_Last(g, p, 1000);
  EXPECT_TRUE(gl.ops.empty());

  p.SetEigenlast(5);
  gl.ClearOps();
  karvelo::G3_Last(g, p, 1000);
  const Szene3D s = karvelo::test::Nachspielen(gl.ops);
  const auto quads = s.Quads();
  ASSERT_EQ(quads.size(), 6u);
  Vec3 min = quads[0].Min(), max = quads[0].Max();
  for (const auto& q : quads) {
    for (int i = 0; i < 3; ++i) {
      min[i] = std::min(min[i], q.Min()[i]);
      max[i] = std::max(max[i], q.Max()[i]);
    }
    EXPECT_EQ(q.block->farbe, (std::array<float, 4>{1, 0.55f, 0.55f, 1}));
    EXPECT_TRUE(q.block->blend);
    EXPECT_FALSE(q.block->textur2D);
  }
  EXPECT_NUM_NEAR(min[1], 1.0, 1e-6);
  EXPECT_NUM_NEAR(max[1], 1.05, 1e-6);
  EXPECT_NUM_NEAR(min[0], -1.5, 1e-6);
  EXPECT_NUM_NEAR(min[2], -0.15, 1e-6);
  EXPECT_NUM_NEAR(max[2], 0.0, 1e-6);
  EXPECT_TRUE(karvelo::test::FalschGewunden(s).empty());
  EXPECT_EQ(gl.Calls("BlendFunc")[0].args, (std::vector<double>{GL_SRC_ALPHA, GL_SRC_COLOR}));
  EXPECT_FALSE(gl.IsEnabled(GlCapability::Blend));
  EXPECT_EQ(gl.ModelviewStackDepth(), 1);
}

TEST_F(GesamtmasseTest, ChannelElementLinesAndArrows) {
  TSchieneFertigteil e;
  const float L = e.VKA.GetLaenge();
  e.SetRandabstand_c_11(200);
  e.SetRandabstand_c_12(80);
  e.SetRandabstand_e_21(100);
  e.SetRandabstand_e_22(0);
  e.SetDicke(250);
  e.Schraubenraster = {50, 0, 60, 0};
  e.ZugLast = {-2.5f, 0, 3, 0};
  e.QuerLast = {1.5f, 0, 0.5f, 0};
  gl.ClearOps();
  karvelo::G3_Masse_VKA(g, e, 100);
  const Szene3D s = karvelo::test::Nachspielen(gl.ops);
  const auto linien = karvelo::test::Masslinien(s);
  const float l = L / 100;
  // No e_22: the lines across sit at x = (L/2 + 50)/100 + 0.2.
  const float x = (L / 2 + 50) / 100 + 0.2f;
  // c_11 200 is placed as 150 but labelled 200; c_12 as it is.
  const Masslinie* c11 = Linie(linien, {x, 0, 0}, {x, 0, 1.5});
  const Masslinie* c12 = Linie(linien, {x, 0, -0.8f}, {x, 0, 0});
  ASSERT_NE(c11, nullptr);
  ASSERT_NE(c12, nullptr);
  EXPECT_EQ(c11->text, "200");
  EXPECT_EQ(c12->text, "80");
  const float z1 = -0.8f - 0.2f, z2 = -0.8f - 0.6f;
  const Masslinie* laenge = Linie(linien, {-l / 2, 0, z1}, {l / 2, 0, z1});
  const Masslinie* e21 = Linie(linien, {-l / 2 - 1, 0, z1}, {-l / 2, 0, z1});
  ASSERT_NE(laenge, nullptr);
  ASSERT_NE(e21, nullptr);
  EXPECT_EQ(e21->text, "100");
  // Thickness 250 placed as 200.
  const Masslinie* dicke = Linie(linien, {x, -2, 1.5}, {x, 0, 1.5});
  ASSERT_NE(dicke, nullptr);
  EXPECT_EQ(dicke->text, "250");
  // Spacings 50 and 60 (empty slots skipped) and the rest to the +x end.
  EXPECT_NE(Linie(linien, {-l / 2, 0, z2}, {-l / 2 + 0.5f, 0, z2}), nullptr);
  EXPECT_NE(Linie(linien, {-l / 2 + 0.5f, 0, z2}, {-l / 2 + 1.1f, 0, z2}), nullptr);
  const Masslinie* rest = Linie(linien, {-l / 2 + 1.1f, 0, z2}, {l / 2, 0, z2});
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->text, Runden(L - 110, 0));
  EXPECT_EQ(linien.size(), 8u);

  // Two arrows at each placed screw: shear along z at the c_11 side,
  // tension up or down, labelled without the sign.
  const auto pfeile = karvelo::test::Lastpfeile(s);
  ASSERT_EQ(pfeile.size(), 4u);
  EXPECT_NUM_NEAR(pfeile[0].mitte[0], -l / 2 + 0.5, 1e-6);
  EXPECT_NUM_NEAR(pfeile[0].mitte[2], 1.5 + 0.2, 1e-6);
  EXPECT_GT(pfeile[0].spitze[2], 0);
  EXPECT_EQ(pfeile[0].text, "1,5");
  // The tension arrow stands above the rows behind the channel: 20 mm and
  // three quarters of (c_12 80 mm + 60 mm) above the surface.
  EXPECT_NUM_NEAR(pfeile[1].mitte[1], 1.25, 1e-6);
  EXPECT_LT(pfeile[1].spitze[1], 0);
  EXPECT_EQ(pfeile[1].text, "2,5");
  EXPECT_NUM_NEAR(pfeile[2].mitte[0], -l / 2 + 1.1, 1e-6);
  EXPECT_GT(pfeile[3].spitze[1], 0);
  EXPECT_EQ(pfeile[3].text, "3,0");
  EXPECT_EQ(gl.ModelviewStackDepth(), 1);
  EXPECT_TRUE(gl.IsEnabled(GlCapability::Lighting));
}

TEST_F(GesamtmasseTest, ChannelFilledToItsEndLeavesNoRest) {
  TSchieneFertigteil e;
  const float L = e.VKA.GetLaenge();
  e.SetRandabstand_c_12(0);  // not set: placed at half the channel width + 50
  e.Schraubenraster = {L / 2, L / 2};
  e.ZugLast = {1, 1};
  e.QuerLast = {1};  // a slot without a load value gets no shear arrow
  gl.ClearOps();
  karvelo::G3_Masse_VKA(g, e, 100);
  const Szene3D s = karvelo::test::Nachspielen(gl.ops);
  const float z2 = -(e.VKA.GetBreite() / 2 + 50) / 100 - 0.6f;
  int reihe = 0;
  for (const Masslinie& m : karvelo::test::Masslinien(s)) {
    EXPECT_GT(m.Laenge(), 0);
    if (std::abs(m.p0[2] - z2) < 1e-5) ++reihe;
  }
  EXPECT_EQ(reihe, 2);  // the two spacings, no rest
  EXPECT_EQ(karvelo::test::Lastpfeile(s).size(), 3u);
}

// Readable labels seen from afar grow, and on a channel whose screws stand
// close their neighbours need room: the shear arrows step down the
// concrete's front face, each by its screw and just in front of the c_11
// edge (once they stepped out in front of it, away from the concrete, and
// took the width a long channel needs in a narrow view), and the lines
// across the channel's +x end step along it once per line shown (c_11 and
// the thickness: one step, not two as if c_12 stood between them).
TEST_F(GesamtmasseTest, EnlargedChannelLabelsStayByTheConcreteAndStepOnlyPastTheLinesShown) {
  TSchieneFertigteil e;
  ASSERT_TRUE(e.SchieneSetzen("VKA-CE 28/15", 1050));
  e.Schraubenraster = {75, 150, 150, 0};
  e.ZugLast = {3, 0, 2.5f, 0};
  e.QuerLast = {1.5f, 0, -0.8f, 0};
  e.SetRandabstand_c_11(100);
  e.SetDicke(200);
  g.SetMindestSchrift(13);
  g.distance = 40;
  g.G3_Grafik(315, 800, &e);  // the frame the labels are sized for
  gl.ClearOps();
  karvelo::G3_Masse_VKA(g, e, 100);
  const Szene3D s = karvelo::test::Nachspielen(gl.ops);
  const auto linien = karvelo::test::Masslinien(s);
  const Masslinie* c11 = nullptr;
  const Masslinie* dicke = nullptr;
  for (const Masslinie& m : linien) {
    if (m.text == "100") c11 = &m;
    if (m.text == "200") dicke = &m;
  }
  ASSERT_NE(c11, nullptr);
  ASSERT_NE(dicke, nullptr);
  // The labels' size from where the c_11 line stands: 20 mm x m past the
  // concrete's end (50 mm past the channel's).
  const double m = (c11->p0[0] - 5.75) / 0.2;
  ASSERT_GT(m, 3);
  EXPECT_NUM_NEAR(dicke->p0[0], c11->p0[0] + 0.4 * (m - 1), 1e-4);

  int gestuft = 0;
  for (const karvelo::test::Lastpfeil& p : karvelo::test::Lastpfeile(s)) {
    if (std::abs(p.spitze[2]) < std::abs(p.spitze[1])) continue;  // a tension arrow
    SCOPED_TRACE(p.text);
    EXPECT_NUM_NEAR(p.mitte[2], 1 + 0.2 * m, 1e-4);
    EXPECT_LE(p.mitte[1], 1e-6);
    const double stufe = -p.mitte[1] / (0.3 * m);
    EXPECT_NUM_NEAR(stufe, std::nearbyint(stufe), 1e-4);
    if (stufe > 0.5) ++gestuft;
  }
  EXPECT_GE(gestuft, 1);
}

}  // namespace
