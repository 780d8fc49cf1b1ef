// The sketch kit and the sketches as recorded call tables: the calls each
// routine makes on its canvas, with the state in force, for the cases that
// define them. Text extents follow the recorder's fixed metrics (a code point
// 6 x 16 pixels at size 10).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/sketch/Grafik2D.h"
#include "graphics/sketch/SketchCanvas.h"
#include "model/panel/EckGeometrie.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::CanvasOp;
using karvelo::CanvasRecorder;
using Tabelle = std::vector<std::string>;
namespace farbe = karvelo::farbe;

// The ops of kind k.
std::vector<CanvasOp> Nur(const CanvasRecorder& r, CanvasOp::Kind k) {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : r.Ops()) {
    if (op.kind == k) out.push_back(op);
  }
  return out;
}

const CanvasOp* TextOp(const CanvasRecorder& r, const std::string& text) {
  for (const CanvasOp& op : r.Ops()) {
    if (op.kind == CanvasOp::Kind::Text && op.text == text) return &op;
  }
  return nullptr;
}

class Grafik2DTest : public karvelo::test::GlobalsTest {
 protected:
  const T2DGrafik g;
};

// --- Kit ---------------------------------------------------------------------

TEST_F(Grafik2DTest, DimensionChains) {
  CanvasRecorder r(100, 100);
  r.SetFontSize(10);
  g.MaszketteWaagerecht(r, 10, 50, 40, "l");
  g.MaszketteSenkrecht(r, 20, 30, 100, "h");
  EXPECT_EQ(r.Tabelle(), (Tabelle{
                             "Text 27,32 'l'",  // 10 + rnd((40 - 6) / 2), 50 - 2 - 16
                             "Line 10,50 50,50",
                             "Line 10,54 10,46",
                             "Line 50,54 50,46",
                             "Text 12,72 'h'",  // 20 - 2 - 6, 30 + rnd((100 - 16) / 2)
                             "Line 20,30 20,130",
                             "Line 24,30 16,30",
                             "Line 24,130 16,130",
                         }));

  // No length, no chain; an empty text gives line and ticks only.
  CanvasRecorder n(100, 100);
  g.MaszketteWaagerecht(n, 10, 50, 0, "l");
  g.MaszketteSenkrecht(n, 10, 50, -5, "h");
  EXPECT_TRUE(n.Ops().empty());
  g.MaszketteWaagerecht(n, 10, 50, 30, "");
  EXPECT_EQ(n.Tabelle(), (Tabelle{"Line 10,50 40,50", "Line 10,54 10,46", "Line 40,54 40,46"}));
}

TEST_F(Grafik2DTest, ArrowHeadsAreATwoPointFifthOfTheLength) {
  const struct { int laenge, kopf; } faelle[] = {{10, 4}, {8, 3}, {15, 6}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.laenge);
    CanvasRecorder r(100, 100);
    g.PfeilWaagerecht(r, 50, 50, f.laenge, -1);
    g.PfeilSenkrecht(r, 50, 50, f.laenge, 1);
    const int l = f.laenge, k = f.kopf;
    const auto p = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    EXPECT_EQ(r.Tabelle(), (Tabelle{
                               "Line 50,50 " + p(50 - l, 50),
                               "Line " + p(50 - (l - k), 50 + k) + " " + p(50 - l, 50),
                               "Line " + p(50 - l, 50) + " " + p(50 - (l - k), 50 - k),
                               "Line 50,50 " + p(50, 50 + l),
                               "Line " + p(50 + k, 50 + (l - k)) + " " + p(50, 50 + l),
                               "Line " + p(50, 50 + l) + " " + p(50 - k, 50 + (l - k)),
                           }));
  }
}

TEST_F(Grafik2DTest, PartSymbols) {
  CanvasRecorder r(100, 100);
  g.HZ(r, 30, 40, 25, 8);
  g.EA(r, 30, 60, 33);
  g.DZ(r, 10, 10, 5);
  g.VD(r, 50, 80, 14);
  EXPECT_EQ(r.Tabelle(), (Tabelle{
                             "Line 30,40 30,15",
                             "Line 22,40 38,40",
                             "Polyline 22,54 26,54 26,60 34,60 34,54 38,54",
                             "Line 25,60 25,27",
                             "Line 35,60 35,27",
                             "Ellipse 10,10 15,15",
                             "Line 50,73 50,87",
                         }));
}

TEST_F(Grafik2DTest, ToothAnchorMirrorsAboutItsBaseLine) {
  CanvasRecorder oben(100, 100), unten(100, 100);
  g.ZH(oben, 40, 50, 1);
  g.ZH(unten, 40, 50, -1);
  EXPECT_EQ(oben.Tabelle(), (Tabelle{"Rect 33,50 47,45", "Line 36,50 36,55", "Line 44,50 44,55",
                                     "Line 34,55 38,55", "Line 42,55 46,55"}));
  ASSERT_EQ(oben.Ops().size(), unten.Ops().size());
  for (std::size_t i = 0; i < oben.Ops().size(); ++i) {
    const auto& a = oben.Ops()[i].points;
    const auto& b = unten.Ops()[i].points;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t j = 0; j < a.size(); ++j) {
      EXPECT_EQ(b[j].x, a[j].x);
      EXPECT_EQ(b[j].y, 100 - a[j].y);
    }
  }
}

// --- Page sketches -------------------------------------------------------------

TEST_F(Grafik2DTest, PanelHangerOverviewWithCompressionScrews) {
  CanvasRecorder r(248, 161);
  g.Zeichnen(r, "DS", "DS");
  EXPECT_EQ(r.Tabelle(), (Tabelle{
                             "Clear",
                             "Rect 49,30 199,130",
                             "Text 121,132 'l'",
                             "Line 49,150 199,150",
                             "Line 49,154 49,146",
                             "Line 199,154 199,146",
                             "Text 21,72 'h'",
                             "Line 29,30 29,130",
                             "Line 33,30 25,30",
                             "Line 33,130 25,130",
                             "Line 79,70 79,45",
                             "Line 71,70 87,70",
                             "Line 169,70 169,45",
                             "Line 161,70 177,70",
                             "Ellipse 64,45 69,50",
                             "Ellipse 179,45 184,50",
                             "Ellipse 179,110 184,115",
                             "Ellipse 64,110 69,115",
                         }));
  for (const CanvasOp& op : r.Ops()) {
    EXPECT_EQ(op.state.penColor, farbe::Schwarz);
    EXPECT_EQ(op.state.penWidth, 1);
  }
  // Any code but "E", "ZW…" and "VD" gives the four circles.
  CanvasRecorder wa(248, 161);
  g.Zeichnen(wa, "DS2", "WA");
  EXPECT_EQ(wa.Tabelle(), r.Tabelle());
}

TEST_F(Grafik2DTest, PanelHangerOverviewOfOtherParts) {
  CanvasRecorder e1(248, 161), e2(248, 161);
  g.Zeichnen(e1, "E", "VD");
  g.Zeichnen(e2, "E", "ZW");
  // Restraint anchors only, whatever the lower code.
  EXPECT_EQ(e1.Tabelle(), e2.Tabelle());
  EXPECT_EQ(Nur(e1, CanvasOp::Kind::Polyline).size(), 2u);
  EXPECT_EQ(Nur(e1, CanvasOp::Kind::Ellipse).size(), 0u);
  EXPECT_EQ(Nur(e1, CanvasOp::Kind::Rectangle).size(), 1u);
  EXPECT_EQ(e1.Tabelle()[10], "Polyline 71,84 75,84 75,90 83,90 83,84 87,84");

  // Tooth anchors above and below, also for the "ZWO" code; dowels below.
  for (const char* zw : {"ZW", "ZWO"}) {
    CanvasRecorder z(248, 161);
    g.Zeichnen(z, zw, zw);
    const auto rects = Nur(z, CanvasOp::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 5u) << zw;
    EXPECT_EQ(rects[1].Beschreibung(), "Rect 59,35 73,30");
    EXPECT_EQ(rects[4].Beschreibung(), "Rect 175,125 189,130");
  }
  CanvasRecorder vd(248, 161);
  g.Zeichnen(vd, "DS", "VD");
  const Tabelle t = vd.Tabelle();
  EXPECT_NE(std::find(t.begin(), t.end(), "Line 64,123 64,137"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "Line 184,123 184,137"), t.end());
  EXPECT_EQ(Nur(vd, CanvasOp::Kind::Ellipse).size(), 2u);
}

TEST_F(Grafik2DTest, WindPlanCaptionFollowsTheLanguage) {
  CanvasRecorder de(242, 179), en(242, 179);
  g.WindDruckZeichnen(de, 0);
  g.WindDruckZeichnen(en, 10000);
  const CanvasOp* grundriss = TextOp(de, "Grundriss");
  const CanvasOp* plan = TextOp(en, "Building plan");
  ASSERT_NE(grundriss, nullptr);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(grundriss->Beschreibung(), "Text 66,72 'Grundriss'");
  EXPECT_EQ(grundriss->state.fontSize, 20);
  EXPECT_EQ(plan->Beschreibung(), "Text 56,72 'Building plan'");
  EXPECT_EQ(plan->state.fontSize, 18);
  EXPECT_EQ(TextOp(de, "Building plan"), nullptr);

  // Building 46,50-196,130; pressure strip left, suction strip right, the
  // stepped suction zones above and below; letters in black.
  const Tabelle t = de.Tabelle();
  EXPECT_EQ(t[1], "Rect 46,50 196,130");
  EXPECT_EQ(t[2], "Rect 24,50 44,130");
  EXPECT_EQ(de.Ops()[2].state.penColor, farbe::Rot);
  const auto polys = Nur(de, CanvasOp::Kind::Polygon);
  ASSERT_EQ(polys.size(), 2u);
  EXPECT_EQ(polys[0].Beschreibung(), "Polygon 46,48 196,48 196,32 121,32 121,26 61,26 61,20 46,20");
  EXPECT_EQ(polys[1].Beschreibung(),
            "Polygon 46,132 196,132 196,148 121,148 121,154 61,154 61,160 46,160");
  for (const char* b : {"A", "B", "C", "D", "E"}) {
    ASSERT_NE(TextOp(de, b), nullptr) << b;
    EXPECT_EQ(TextOp(de, b)->state.fontColor, farbe::Schwarz);
  }
  EXPECT_EQ(TextOp(de, "A")->Beschreibung(), "Text 49,2 'A'");
  EXPECT_EQ(TextOp(de, "D")->Beschreibung(), "Text 14,80 'D'");
  EXPECT_EQ(Nur(de, CanvasOp::Kind::Line).size(), 3u * (5 + 5 + 10 + 10));
}

TEST_F(Grafik2DTest, RestraintSectionVariants) {
  // T outside 1 to 4: only panel, anchor, fixings and slab, nothing red.
  CanvasRecorder r0(248, 161);
  g.PKE_Zeichnen(r0, 0, 3);
  for (const CanvasOp& op : r0.Ops()) {
    EXPECT_NE(op.state.penColor, farbe::Rot) << op.Beschreibung();
    if (op.kind == CanvasOp::Kind::Text) {
      EXPECT_TRUE(op.text == "D" || op.text == "Z") << op.text;
    }
  }
  const Tabelle t0 = r0.Tabelle();
  EXPECT_EQ(t0.back(), "Polyline 199,90 109,90 109,120 199,120");
  EXPECT_EQ(t0[t0.size() - 2], "Rect 109,90 200,121");
  EXPECT_EQ(r0.Ops()[t0.size() - 2].state.brushColor, farbe::Silber);
  EXPECT_EQ(r0.Ops()[t0.size() - 2].state.penColor, farbe::Weiss);
  EXPECT_EQ(r0.Ops().back().state.brushStyle, karvelo::BrushStyle::Clear);

  // Wind on both faces: the inner strips follow the option.
  const struct {
    int l;
    std::size_t rects;
  } wind[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}};
  for (const auto& f : wind) {
    CanvasRecorder r(248, 161);
    g.PKE_Zeichnen(r, 2, f.l);
    std::size_t rot = 0;
    for (const CanvasOp& op : Nur(r, CanvasOp::Kind::Rectangle)) {
      rot += op.state.penColor == farbe::Rot ? 1 : 0;
    }
    EXPECT_EQ(rot, f.rects) << f.l;
  }

  // Railing: handrail load with q_k from option 1, the closed railing's
  // strip from option 2.
  CanvasRecorder r31(248, 161), r32(248, 161), r30(248, 161);
  g.PKE_Zeichnen(r30, 3, 0);
  g.PKE_Zeichnen(r31, 3, 1);
  g.PKE_Zeichnen(r32, 3, 2);
  EXPECT_EQ(TextOp(r30, "q"), nullptr);
  ASSERT_NE(TextOp(r31, "q"), nullptr);
  EXPECT_EQ(TextOp(r31, "q")->state.fontColor, farbe::Rot);
  EXPECT_EQ(TextOp(r31, "k")->state.fontSize, 6);
  EXPECT_NE(TextOp(r32, "q"), nullptr);
  const auto roteRects = [](const CanvasRecorder& r) {
    std::size_t n = 0;
    for (const CanvasOp& op : Nur(r, CanvasOp::Kind::Rectangle)) {
      n += op.state.penColor == farbe::Rot ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(roteRects(r31), 0u);
  EXPECT_EQ(roteRects(r32), 1u);

  // Wind on the panel carries the dimension chains of the section.
  CanvasRecorder r1(248, 161);
  g.PKE_Zeichnen(r1, 1, 0);
  for (const char* s : {"h", "f", "b", "50", "y", "65", "f ", "h ", "1", "3"}) {
    EXPECT_NE(TextOp(r1, s), nullptr) << s;
  }
  EXPECT_EQ(TextOp(r1, "65")->Beschreibung(), "Text 176,132 '65'");

  // Dead load: the red arrow and g_1,k.
  CanvasRecorder r4(248, 161);
  g.PKE_Zeichnen(r4, 4, 0);
  ASSERT_NE(TextOp(r4, "g"), nullptr);
  EXPECT_EQ(TextOp(r4, "g")->Beschreibung(), "Text 32,5 'g'");
  EXPECT_EQ(TextOp(r4, "1,k")->state.fontSize, 6);
  // The labels of pressure screw and dowel stay black at size 10.
  EXPECT_EQ(TextOp(r4, "D")->state.fontColor, farbe::Schwarz);
  EXPECT_EQ(TextOp(r4, "D")->state.fontSize, 10);
}

TEST_F(Grafik2DTest, ReinforcementAndThickening) {
  CanvasRecorder b(243, 286);
  g.PKE_Bewehrung(b);
  const auto rects = Nur(b, CanvasOp::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_EQ(rects[1].Beschreibung(), "Rect 42,33 122,223");  // the wall
  EXPECT_EQ(rects[1].state.brushStyle, karvelo::BrushStyle::Cross);
  EXPECT_EQ(rects[1].state.brushColor, farbe::Grau);
  EXPECT_EQ(rects[1].state.penColor, farbe::Weiss);
  for (std::size_t i = 2; i < rects.size(); ++i) {  // slab and bars wipe the hatch
    EXPECT_EQ(rects[i].state.brushStyle, karvelo::BrushStyle::Cross);
    EXPECT_EQ(rects[i].state.brushColor, farbe::Weiss);
    EXPECT_EQ(rects[i].state.penColor, farbe::Schwarz);
  }
  EXPECT_EQ(TextOp(b, "nom,a")->state.fontSize, 7);
  EXPECT_EQ(TextOp(b, "l  ")->state.fontSize, 10);

  for (int t : {0, 1}) {
    CanvasRecorder a(308, 237);
    g.Aufdickung(a, t);
    const auto r = Nur(a, CanvasOp::Kind::Rectangle);
    // Front view panel and thickening, section, support (and arm for a slab).
    ASSERT_EQ(r.size(), t == 1 ? 6u : 5u);
    EXPECT_EQ(r[0].Beschreibung(), "Rect 40,68 161,169");
    EXPECT_EQ(r[0].state.brushColor, farbe::Hellgrau);
    EXPECT_EQ(r[4].state.penColor, farbe::Weiss);
    EXPECT_EQ(r[4].Beschreibung(), t == 1 ? "Rect 230,117 261,149" : "Rect 230,52 241,184");
    for (const char* s : {"h", "y", "x", "b", "+f", "0", "-f"}) EXPECT_NE(TextOp(a, s), nullptr);
  }
}

TEST_F(Grafik2DTest, EdgeDistanceHighlight) {
  // Which texts are red for each index.
  const struct {
    int index;
    std::vector<std::string> rot;
  } faelle[] = {{0, {}},
                {1, {"c   ", "1,2"}},
                {2, {"c   ", "1,1"}},
                {3, {"e  ", "2,1"}},
                {4, {"e  ", "2,2"}},
                {5, {"h", "ef", "h"}}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.index);
    CanvasRecorder r(242, 135);
    g.VKA_Randabstand(r, f.index);
    std::vector<std::string> rot;
    std::size_t roteLinien = 0;
    for (const CanvasOp& op : r.Ops()) {
      if (op.kind == CanvasOp::Kind::Text && op.state.fontColor == farbe::Rot) {
        rot.push_back(op.text);
      }
      if (op.kind == CanvasOp::Kind::Line && op.state.penColor == farbe::Rot) ++roteLinien;
    }
    EXPECT_EQ(rot, f.rot);
    EXPECT_EQ(roteLinien, f.index == 5 ? 6u : f.index == 0 ? 0u : 3u);
    EXPECT_EQ(r.State().penColor, farbe::Schwarz);
  }
  CanvasRecorder r(242, 135);
  g.VKA_Randabstand(r, 0);
  EXPECT_EQ(TextOp(r, "ef")->Beschreibung(), "Text 206,98 'ef'");
  EXPECT_EQ(TextOp(r, "ef")->state.fontSize, 7);
  EXPECT_EQ(TextOp(r, "2,1")->state.fontSize, 6);
  EXPECT_EQ(TextOp(r, "h")->state.fontSize, 10);
}

// The x positions of the screw ends (the top rectangles of the screws).
std::vector<int> Schraubenenden(const CanvasRecorder& r, int& rote) {
  std::vector<int> xs;
  rote = 0;
  for (const CanvasOp& op : Nur(r, CanvasOp::Kind::Rectangle)) {
    if (op.points[0].y != 48 - 29) continue;
    xs.push_back(op.points[0].x + 4);
    rote += op.state.brushColor == farbe::Rot ? 1 : 0;
  }
  return xs;
}

TEST_F(Grafik2DTest, ScrewRowSpacing) {
  // Channel from x0 = 36; the first screw 25 from its start, the others
  // spread over 120 pixels.
  const struct {
    int anzahl, index;
    std::vector<int> x;
    int rot;
  } faelle[] = {{4, 5, {61, 101, 141, 181}, 0},
                {4, 2, {61, 101, 141, 181}, 1},
                {3, 0, {61, 121, 181}, 1},
                {2, 2, {61, 181}, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.anzahl);
    CanvasRecorder r(242, 96);
    g.VKA_Schrauben(r, f.anzahl, f.index);
    int rot = 0;
    EXPECT_EQ(Schraubenenden(r, rot), f.x);
    EXPECT_EQ(rot, f.rot);
    ASSERT_NE(TextOp(r, "s"), nullptr);
    EXPECT_EQ(TextOp(r, "s")->state.brushColor, farbe::Fenster);
  }
}

TEST_F(Grafik2DTest, SingleScrewHasNoSpacingChain) {
  CanvasRecorder r(242, 96);
  g.VKA_Schrauben(r, 1, 0);
  int rot = 0;
  EXPECT_EQ(Schraubenenden(r, rot), (std::vector<int>{61}));
  EXPECT_EQ(rot, 1);
  EXPECT_NE(TextOp(r, "x"), nullptr);
  EXPECT_EQ(TextOp(r, "s"), nullptr);

  CanvasRecorder keine(242, 96);
  g.VKA_Schrauben(keine, 0, 0);
  EXPECT_TRUE(Schraubenenden(keine, rot).empty());
  EXPECT_EQ(TextOp(keine, "x"), nullptr);
}

// --- Corner positioning -----------------------------------------------------------

class EckSkizzeTest : public Grafik2DTest {
 protected:
  void SetUp() override {
    fe1.SetDicke(120);
    fe2.SetDicke(160);
  }
  // SketchCanvas 500 x 700: the outer corner at (50, 70), the plan to (475, 665).
  CanvasRecorder Malen(bool P, float E, float R1 = 127.5f, float R2 = 127.5f) {
    CanvasRecorder r(500, 700);
    g.PKE_Positionierung(r, fe1, fe2, P, R1, R2, E);
    return r;
  }
  TFertigteilEJ fe1, fe2;
};

TEST_F(EckSkizzeTest, WithoutReturnTheButtingPanelStartsPastTheJoint) {
  const CanvasRecorder r = Malen(true, 0);
  EXPECT_TRUE(Nur(r, CanvasOp::Kind::Polygon).empty());  // no step
  const Tabelle t = r.Tabelle();
  // Panel 1 from the corner, panel 2 from 130 mm (65 px) below it, the slab
  // behind both air gaps (A 100 mm = 50 px).
  EXPECT_EQ(t[1], "Rect 50,70 475,130");
  EXPECT_EQ(t[2], "Rect 50,135 130,665");
  EXPECT_EQ(t[3], "Rect 180,180 475,665");
  EXPECT_NE(TextOp(r, "130"), nullptr);  // corner chain d1 + 10, vertical
  EXPECT_EQ(TextOp(r, "130")->Beschreibung(), "Text 10,94 '130'");

  // Panel 2 through: panel 1 starts 170 mm (85 px) right of the corner.
  const CanvasRecorder q = Malen(false, 0);
  EXPECT_EQ(q.Tabelle()[1], "Rect 135,70 475,130");
  EXPECT_EQ(q.Tabelle()[2], "Rect 50,70 130,665");
  EXPECT_NE(TextOp(q, "170"), nullptr);
}

TEST_F(EckSkizzeTest, AReturnStepsTheThroughRunningPanel) {
  // E 220 > d1 120: panel 1 keeps its thickness 120 down to 210 mm; panel 2
  // begins at 220 mm, leaving the 10 mm joint.
  const CanvasRecorder r = Malen(true, 220);
  const auto polys = Nur(r, CanvasOp::Kind::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].Beschreibung(), "Polygon 50,70 50,175 110,175 110,130 475,130 475,70");
  EXPECT_EQ(r.Tabelle()[2], "Rect 50,180 130,665");
  EXPECT_NE(TextOp(r, "220"), nullptr);

  // E 100 <= d1: the step goes in to d1 + 10 = 130 mm.
  const CanvasRecorder s = Malen(true, 100);
  EXPECT_EQ(Nur(s, CanvasOp::Kind::Polygon)[0].Beschreibung(),
            "Polygon 50,70 50,115 115,115 115,130 475,130 475,70");

  // Panel 2 through with a return of 150 <= its thickness 160: its step
  // goes in to 170 mm, measured against its own thickness.
  const CanvasRecorder p = Malen(false, 150);
  EXPECT_EQ(Nur(p, CanvasOp::Kind::Polygon)[0].Beschreibung(),
            "Polygon 50,70 50,665 130,665 130,155 120,155 120,70");
}

TEST_F(EckSkizzeTest, AnchorsInPlanWithTheirTurningArcs) {
  const CanvasRecorder r = Malen(true, 0, 127.5f, 105);
  const auto arcs = Nur(r, CanvasOp::Kind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  for (const CanvasOp& a : arcs) EXPECT_EQ(a.state.penStyle, karvelo::PenStyle::Dot);
  // Anchor 1 at x 50 + 300 = 350 on panel 1's inner face (y 130), pointing
  // down: the half circle below its dowel, from its left to its right point.
  const auto& p = arcs[0].points;
  const int r1 = karvelo::rnd(karvelo::rnd(127.5) / 2.0);  // 64
  EXPECT_EQ(p[0].x, 350 - r1);
  EXPECT_EQ(p[2].x, 350 - r1);
  EXPECT_EQ(p[3].x, 350 + r1);
  EXPECT_EQ(p[2].y, p[3].y);
  // Anchor 2 at y 135 + 300 on panel 2's inner face (x 140), pointing right:
  // from its bottom to its top point, radius 105 mm.
  const auto& q = arcs[1].points;
  EXPECT_EQ(q[2].y - q[3].y, 2 * karvelo::rnd(105 / 2.0));
  EXPECT_EQ(q[2].x, q[3].x);
  EXPECT_GT(q[2].y, q[3].y);
  // Only the first anchor of each panel, whatever the count.
  EXPECT_EQ(Nur(r, CanvasOp::Kind::Ellipse).size(), 2u * 5);  // dowel + four bars each
  fe1.PKE.push_back(std::make_unique<TEinspannAnker>());
  EXPECT_EQ(Malen(true, 0, 127.5f, 105).Tabelle(), r.Tabelle());
}

TEST_F(EckSkizzeTest, ChainsGiveTheClearancesInMillimetres) {
  const CanvasRecorder r = Malen(true, 0);
  const TEckGeometrie g = EckGeometrieBerechnen(fe1, fe2, true, 0);
  // Texts of the chains: anchor distances, thicknesses, air gaps, the
  // anchor part beyond the gap, and both clearances from the geometry.
  for (const char* s : {"600", "120", "100", "215", "160"}) EXPECT_NE(TextOp(r, s), nullptr) << s;
  EXPECT_EQ(g.Klarheit1, 125.0f);
  EXPECT_EQ(g.Klarheit2, 295.0f);
  const CanvasOp* c1 = TextOp(r, "125");
  const CanvasOp* c2 = TextOp(r, "295");
  ASSERT_NE(c1, nullptr);
  ASSERT_NE(c2, nullptr);

  // Anchor 1 moved past the reach of anchor 2: that clearance chain goes.
  fe1.PKE[0]->SetPosX(fe1.GetBreite() / 2 - 450);
  const CanvasRecorder n = Malen(true, 0);
  EXPECT_EQ(TextOp(n, "-25"), nullptr);
  EXPECT_NE(TextOp(n, "295"), nullptr);
  EXPECT_NE(TextOp(n, "450"), nullptr);
}

TEST_F(EckSkizzeTest, PanelWithoutAnchorsSkipsItsAnchorChains) {
  fe2.PKE.clear();
  const CanvasRecorder r = Malen(true, 220);
  // Panels, slab and anchor 1 are drawn; anchor 2 and its chains are not,
  // nor either clearance.
  EXPECT_EQ(Nur(r, CanvasOp::Kind::Arc).size(), 1u);
  EXPECT_NE(TextOp(r, "600"), nullptr);  // anchor 1's distance
  EXPECT_NE(TextOp(r, "220"), nullptr);  // the corner
  EXPECT_EQ(TextOp(r, "160"), nullptr);  // panel 2's thickness, beside its anchor
  EXPECT_EQ(TextOp(r, "295"), nullptr);
  std::size_t texte = Nur(r, CanvasOp::Kind::Text).size();
  EXPECT_EQ(texte, 5u);  // 600; d1, A1, 215 beside anchor 1; the corner

  fe1.PKE.clear();
  const CanvasRecorder leer = Malen(false, 0);
  EXPECT_TRUE(Nur(leer, CanvasOp::Kind::Arc).empty());
  EXPECT_EQ(Nur(leer, CanvasOp::Kind::Text).size(), 1u);  // the corner chain
}

TEST_F(EckSkizzeTest, ChainTextsUseTheDecimalSeparator) {
  fe1.PKE[0]->SetPosX(fe1.GetBreite() / 2 - 612.5f);
  EXPECT_NE(TextOp(Malen(true, 0), "612,5"), nullptr);
  globals_.PointStyle();
  EXPECT_NE(TextOp(Malen(true, 0), "612.5"), nullptr);
}

}  // namespace
