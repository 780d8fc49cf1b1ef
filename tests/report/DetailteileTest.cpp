// The detail-drawing primitives and the assembly drawings on the recorded
// pages (page mm at scale 1 unless a case scales).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/panel/DruckZugAnker.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfColor;
using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::Rahmen;
using karvelo::test::Umriss;

class DetailteileTest : public KitTest {
 protected:
  // Lines of a page drawn solid / dashed with a width (page mm).
  int32_t Linien(double breite, bool gestrichelt) const {
    int32_t n = 0;
    for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Line)) {
      if (std::fabs(op->lineWidth - breite) < 1e-6 && op->dash.empty() != gestrichelt) ++n;
    }
    return n;
  }
};

// --- Concrete --------------------------------------------------------------------------

TEST_F(DetailteileTest, WallShowsItsFaceAlwaysAndItsEdgesByFlag) {
  struct Case {
    bool oben, unten, seite;
    int32_t kanten;
  } cases[] = {{false, false, false, 1}, {true, true, true, 4}, {true, false, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kanten);
    Neu();
    TBetonWand w;
    w.SetBetonWand("C30/37", 200, 70, c.oben, c.unten, c.seite);
    BetonZeichnen(doc_, qp_, 20, 40, w);
    EXPECT_EQ(Linien(0.2, false), c.kanten);
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0]->option, 1);
    // 5 mm spacing over 70 + 200: 53 lines, the odd ones dashed.
    EXPECT_EQ(Linien(0.12, true), 27);
    EXPECT_EQ(Linien(0.12, false), 26);
  }
}

TEST_F(DetailteileTest, HatchOfALowBoxStartsEveryLineOnItsBottomEdge) {
  BetonSchraffur(doc_, qp_, 10, 50, 20, 3);
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 4u);  // 5, 10, 15, 20 < 23
  for (const PdfOp* op : linien) {
    EXPECT_NUM_NEAR(op->y, 53, 1e-5);
    EXPECT_NUM_NEAR(op->x2 - op->x, op->y - op->y2, 1e-5);  // 45 degrees, rising
  }
  EXPECT_NUM_NEAR(linien[0]->x, 12, 1e-5);
  EXPECT_NUM_NEAR(linien[3]->x2, 30, 1e-5);  // clipped at the right edge
  EXPECT_NUM_NEAR(linien[3]->y2, 50, 1e-5);
}

TEST_F(DetailteileTest, HatchingAndGridSpacingStayOnPaperInAScaledDrawing) {
  {
    SkalierteZeichnung z(doc_, qp_, 0.5f);
    BetonSchraffur(doc_, qp_, 0, 0, 100, 0);
    FTBetonZeichnen(doc_, qp_, 0, 0, 60, 0);
  }
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  // Hatch every 10 model mm (5 paper): 9 lines below 100; grid every 6: 9 below 60.
  ASSERT_EQ(linien.size(), 18u);
  EXPECT_NUM_NEAR(linien[0]->x2, 5, 1e-5);
  EXPECT_NUM_NEAR(linien[9]->x, 3, 1e-5);
}

TEST_F(DetailteileTest, HatchOfASizeThatIsNotFiniteStopsAtItsLimit) {
  BetonSchraffur(doc_, qp_, 0, 0, std::numeric_limits<float>::infinity(), 10);
  EXPECT_TRUE(OpsOf(Seite(), PdfOpKind::Line).empty());
  FTBetonZeichnen(doc_, qp_, 0, 0, 1e9f, 1);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), 100000u);
}

TEST_F(DetailteileTest, PanelFacingLayerHasItsFaceAndTheEdgesRunOverIt) {
  for (float scherbe : {0.0f, 20.0f}) {
    SCOPED_TRACE(scherbe);
    Neu();
    TBetonFT ft;
    ft.SetBetonFT("C30/37", 30, 80, true, true, scherbe, 50, 10);
    Fertigteil(doc_, qp_, 100, 100, ft);
    const auto& page = Seite();
    std::vector<const PdfOp*> umriss;
    for (const PdfOp* op : OpsOf(page, PdfOpKind::Line))
      if (std::fabs(op->lineWidth - 0.2) < 1e-6) umriss.push_back(op);
    ASSERT_EQ(umriss.size(), scherbe > 0 ? 5u : 4u);
    EXPECT_NUM_NEAR(umriss[0]->x2, 180 + scherbe, 1e-5);  // top edge over the facing
    // The grid stops at the concrete face: its last vertical line below x 180.
    double rechts = 0;
    for (const PdfOp* op : OpsOf(page, PdfOpKind::Line))
      if (std::fabs(op->lineWidth - 0.12) < 1e-6 && op->x == op->x2)
        rechts = std::max(rechts, op->x);
    EXPECT_LT(rechts, 180);
  }
  Neu();
  TBetonFT leer;
  Fertigteil(doc_, qp_, 0, 0, leer);
  KFertigteil(doc_, qp_, 0, 0, leer, {});
  EXPECT_TRUE(Seite().ops.empty());
}

TEST_F(DetailteileTest, ThickeningsStandOnTheirFaceAndOpeningsAreLeftOut) {
  TBetonFT ft;
  ft.SetBetonFT("C30/37", 200, 80, false, false, 0, 0, 0);
  std::vector<TVerformung> form(3);
  form[0].Setzen(0, 0, 0, 60, 500, 30);    // inner face, centred on the drawn height
  form[1].Setzen(0, 50, 80, 40, 500, 20);  // outer face, 50 above the middle
  form[2].Setzen(0, 0, 0, 100, 300, 0);    // an opening
  KFertigteil(doc_, qp_, 100, 100, ft, form);
  std::vector<const PdfOp*> umrisse;
  for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Box))
    if (op->option == 0) umrisse.push_back(op);
  ASSERT_EQ(umrisse.size(), 2u);
  EXPECT_NUM_NEAR(umrisse[0]->x, 70, 1e-5);
  EXPECT_NUM_NEAR(umrisse[0]->y, 170, 1e-5);
  EXPECT_NUM_NEAR(umrisse[1]->x, 180, 1e-5);
  EXPECT_NUM_NEAR(umrisse[1]->y, 130, 1e-5);
  EXPECT_NUM_NEAR(umrisse[1]->h, 40, 1e-5);
}

// A thickening as tall as the whole panel (a pilaster) beside a detail that
// shows 200 mm of it: drawn over those 200 mm only, without an edge where
// it is cut; one beside the drawn piece is left out, one within keeps its
// box.
TEST_F(DetailteileTest, ThickeningsAreCutAtTheDrawnPanelsTopAndBottom) {
  TBetonFT ft;
  ft.SetBetonFT("C30/37", 200, 80, true, true, 0, 0, 0);
  std::vector<TVerformung> form(3);
  form[0].Setzen(0, 0, 80, 3000, 500, 40);  // outer face, the panel's height
  form[1].Setzen(0, 900, 0, 300, 500, 30);  // inner face, beside the drawn piece
  form[2].Setzen(0, -60, 0, 40, 500, 30);   // inner face, within it
  KFertigteil(doc_, qp_, 100, 100, ft, form);
  double oben = 1e9, unten = -1e9;
  for (const PdfOp& op : Seite().ops) {
    oben = std::min({oben, op.y, op.kind == PdfOpKind::Line ? op.y2 : op.y});
    unten = std::max({unten, op.kind == PdfOpKind::Line ? std::max(op.y, op.y2) : op.y + op.h});
  }
  EXPECT_NUM_NEAR(oben, 100, 1e-5);
  EXPECT_NUM_NEAR(unten, 300, 1e-5);
  // The cut pilaster: its outer face from top to bottom, no line across it.
  bool aussen = false;
  for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Line)) {
    if (std::fabs(op->lineWidth - 0.2) > 1e-6) continue;
    aussen = aussen || (op->x == 220 && op->x2 == 220 && std::fabs(op->y2 - op->y) == 200);
    EXPECT_FALSE(op->y == op->y2 && op->x >= 180 - 1e-5 && op->x2 > 180 + 1e-5)
        << "edge across the cut thickening at y " << op->y;
  }
  EXPECT_TRUE(aussen);
  std::vector<const PdfOp*> umrisse;
  for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Box))
    if (op->option == 0) umrisse.push_back(op);
  ASSERT_EQ(umrisse.size(), 1u);
  EXPECT_NUM_NEAR(umrisse[0]->x, 70, 1e-5);
  EXPECT_NUM_NEAR(umrisse[0]->y, 240, 1e-5);
}

TEST_F(DetailteileTest, NailPlateIsATrapezoidIntoThePanel) {
  Nagelteller(doc_, qp_, 50, 100, 50, 10);
  const auto pfade = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_EQ(pfade.size(), 1u);
  const Rahmen r = Umriss(*pfade[0]);
  EXPECT_NUM_NEAR(r.links, 50, 1e-5);
  EXPECT_NUM_NEAR(r.rechts, 60, 1e-5);
  EXPECT_NUM_NEAR(r.oben, 75, 1e-5);
  EXPECT_NUM_NEAR(r.unten, 125, 1e-5);
  EXPECT_NUM_NEAR(pfade[0]->path[1].p[0].y, 85, 1e-5);
  EXPECT_EQ(pfade[0]->option, 2);
}

// --- Fasteners ---------------------------------------------------------------------------

TEST_F(DetailteileTest, ThreadedRodChamfersAndLineStyles) {
  struct Case {
    const char* name;
    int32_t linie;
    bool r, l;
    double startOben, endeOben;  // y of the outline's top at both ends
    size_t linien;
  } cases[] = {{"both chamfered, thread lines", 2, true, true, 102, 102, 2},
               {"square ends", 1, false, false, 100, 100, 0},
               {"hidden", 0, false, false, 100, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Neu();
    Gewindestab(doc_, qp_, 10, 110, 20, 100, 1, c.linie, c.r, c.l);
    const auto pfade = OpsOf(Seite(), PdfOpKind::Path);
    ASSERT_EQ(pfade.size(), 1u);
    const auto& p = pfade[0]->path;
    EXPECT_NUM_NEAR(p[0].p[0].y, 102, 1e-5);  // 2-unit thread depth at the start
    EXPECT_NUM_NEAR(p[1].p[0].x, c.l ? 12 : 10, 1e-5);
    EXPECT_NUM_NEAR(p[2].p[0].x, c.r ? 108 : 110, 1e-5);
    EXPECT_EQ(pfade[0]->option, c.linie == 0 ? 0 : 2);
    EXPECT_EQ(pfade[0]->dash.empty(), c.linie != 0);
    EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), c.linien);
  }
  // Along y the same figure turned.
  Neu();
  Gewindestab(doc_, qp_, 10, 110, 20, 100, 0, 1, false, true);
  const auto& p = OpsOf(Seite(), PdfOpKind::Path)[0]->path;
  EXPECT_NUM_NEAR(p[0].p[0].x, 2, 1e-5);
  EXPECT_NUM_NEAR(p[1].p[0].y, 112, 1e-5);
}

TEST_F(DetailteileTest, NutLiesOnTheSideItsDirectionGives) {
  TSechskantMutter m;
  m.MaszeSetzen(16);  // 26.75 over the corners, 13 high (DIN 934)
  const float n = m.GetDicke(), D = m.GetDurchmesser();
  ASSERT_GT(n, 0);
  struct Case {
    const char* name;
    int32_t richtung;
    float laenge;
    double links, oben, rechts, unten;
  } cases[] = {
      {"towards -x, own height", -1, 0, 100 - n, 100 - D / 2, 100, 100 + D / 2},
      {"towards +x, given length", 1, 40, 100, 100 - D / 2, 140, 100 + D / 2},
      {"along y, upwards", 0, 0, 100 - D / 2, 100 - n, 100 + D / 2, 100},
      {"along y, downwards", 2, 0, 100 - D / 2, 100, 100 + D / 2, 100 + n},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Neu();
    Mutter(doc_, qp_, 100, 100, m, c.richtung, 1, c.laenge);
    const auto pfade = OpsOf(Seite(), PdfOpKind::Path);
    ASSERT_EQ(pfade.size(), 3u);  // outline and the two chamfer curves
    const Rahmen r = Umriss(*pfade[0]);
    EXPECT_NUM_NEAR(r.links, c.links, 1e-4);
    EXPECT_NUM_NEAR(r.oben, c.oben, 1e-4);
    EXPECT_NUM_NEAR(r.rechts, c.rechts, 1e-4);
    EXPECT_NUM_NEAR(r.unten, c.unten, 1e-4);
    EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), 2u);  // face edges
  }
  // Linie 3 keeps the caller's fill and line style.
  Neu();
  qp_.SetFillColor(0.5, 0.2, 0.1);
  qp_.SetLineWidth(0.7);
  Mutter(doc_, qp_, 100, 100, m, 1, 3, 0);
  const PdfOp* umriss = OpsOf(Seite(), PdfOpKind::Path)[0];
  EXPECT_EQ(umriss->fillColor, (PdfColor{0.5, 0.2, 0.1}));
  EXPECT_NUM_NEAR(umriss->lineWidth, 0.7, 1e-9);
  EXPECT_EQ(umriss->option, 2);
  // Hidden: dash 1, outline only.
  Neu();
  Mutter(doc_, qp_, 100, 100, m, 1, 0, 0);
  umriss = OpsOf(Seite(), PdfOpKind::Path)[0];
  EXPECT_EQ(umriss->option, 0);
  ASSERT_EQ(umriss->dash.size(), 2u);
  EXPECT_NUM_NEAR(umriss->dash[0], 1, 1e-9);
}

TEST_F(DetailteileTest, WasherLiesAlongOrAcrossItsAxis) {
  TUnterlegscheibe us;
  us.Masze(60, 8, "");
  UScheibe(doc_, qp_, 10, 100, us, 1, 1);
  UScheibe(doc_, qp_, 10, 100, us, 0, 0);
  const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
  ASSERT_EQ(boxen.size(), 2u);
  EXPECT_NUM_NEAR(boxen[0]->y, 70, 1e-5);
  EXPECT_NUM_NEAR(boxen[0]->w, 8, 1e-5);
  EXPECT_NUM_NEAR(boxen[1]->x, -20, 1e-5);
  EXPECT_NUM_NEAR(boxen[1]->h, 8, 1e-5);
  EXPECT_EQ(boxen[1]->option, 0);
}

TEST_F(DetailteileTest, HammerHeadScrewSeenAlongAndAcrossItsHead) {
  THKSchraube hk;
  ASSERT_TRUE(hk.MaszeSetzen("M12", "A4-70", "VKA-CE 38/17", 20));
  const float K = hk.GetKlaemmlaenge();
  for (bool sicht : {true, false}) {
    SCOPED_TRACE(sicht);
    Neu();
    HKSchraube(doc_, qp_, 100, 100, hk, 1, sicht);
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    ASSERT_EQ(boxen.size(), 3u);  // shank, washer, head
    EXPECT_NUM_NEAR(boxen[0]->w, sicht ? K : K - 5, 1e-4);
    EXPECT_NUM_NEAR(boxen[2]->x, 100 + K / 2, 1e-4);
    EXPECT_NUM_NEAR(boxen[2]->h, sicht ? hk.GetKopflaenge() : hk.GetKopfbreite(), 1e-4);
    EXPECT_EQ(boxen[2]->dash.empty(), sicht);
    const auto linien = OpsOf(Seite(), PdfOpKind::Line);
    const PdfOp* achse = linien.back();
    EXPECT_NUM_NEAR(achse->x, 100 - K / 2 - 2, 1e-4);
    EXPECT_NUM_NEAR(achse->x2, 100 + K / 2 + hk.GetKopfDicke() + 2, 1e-4);
    EXPECT_EQ(achse->dash.size(), 4u);
    // Nut and washer meet where the washer starts: K/2 - washer - 7 (5 hidden).
    const double b = K / 2 - hk.US.GetDicke() - (sicht ? 7 : 5);
    EXPECT_NUM_NEAR(boxen[1]->x, 100 + b, 1e-4);
  }
}

TEST_F(DetailteileTest, SlottedHoleBulgesOutwardsEitherWay) {
  Langloch(doc_, qp_, 100, 100, 13, 70, 1, 90);
  Langloch(doc_, qp_, 100, 100, 13, 70, 1, 0);
  const auto pfade = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_EQ(pfade.size(), 2u);
  const Rahmen a = Umriss(*pfade[0]), b = Umriss(*pfade[1]);
  EXPECT_NUM_NEAR(a.oben, 65, 1e-4);
  EXPECT_NUM_NEAR(a.unten, 135, 1e-4);
  EXPECT_NUM_NEAR(a.links, 93.5, 1e-4);
  EXPECT_NUM_NEAR(b.links, 65, 1e-4);
  EXPECT_NUM_NEAR(b.rechts, 135, 1e-4);
  EXPECT_NUM_NEAR(b.unten, 106.5, 1e-4);
}

TEST_F(DetailteileTest, WeldSeamStrokesReachTheLength) {
  Schweissnaht(doc_, qp_, 0, 0, 10, 3, 2);
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 4u);
  const double erwartet[] = {3, 6, 9, 12};
  for (size_t i = 0; i < 4; ++i) EXPECT_NUM_NEAR(linien[i]->x, erwartet[i], 1e-6);
  Neu();
  Schweissnaht(doc_, qp_, 0, 0, 10, -3, 1);  // along y, the seam to the left
  const auto y = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(y.size(), 4u);
  EXPECT_NUM_NEAR(y[0]->y, 3, 1e-6);
  EXPECT_NUM_NEAR(y[0]->x2, -3, 1e-6);
}

TEST_F(DetailteileTest, WeldSeamOfNoThicknessReturnsWithoutStrokes) {
  Schweissnaht(doc_, qp_, 0, 0, 10, 0, 1);
  Schweissnaht(doc_, qp_, 0, 0, std::numeric_limits<float>::infinity(), 3, 1);
  Schweissnaht(doc_, qp_, 0, 0, 10, std::numeric_limits<float>::quiet_NaN(), 1);
  EXPECT_TRUE(Seite().ops.empty());
  EXPECT_NUM_NEAR(qp_.LineWidth(), 0.18, 1e-6);
}

TEST_F(DetailteileTest, ChannelSectionIsTheSameForBothHorizontalDirections) {
  TAnkerschiene vka;
  ASSERT_TRUE(vka.MaszeSetzen("VKA-CE 38/17", 150));
  VKASchieneSchnitt(doc_, qp_, 100, 100, vka, 1, 1);
  const auto eins = Seite().ops;
  Neu();
  VKASchieneSchnitt(doc_, qp_, 100, 100, vka, 1, -1);
  const auto& minus = Seite().ops;
  ASSERT_EQ(eins.size(), minus.size());
  for (size_t i = 0; i < eins.size(); ++i) EXPECT_EQ(eins[i].path.size(), minus[i].path.size());
  // Box, profile, stud, head, axis; the stud hangs below the slot.
  ASSERT_EQ(eins.size(), 5u);
  EXPECT_NUM_NEAR(eins[2].y, 100 + vka.GetHoehe(), 1e-4);
  EXPECT_NUM_NEAR(eins[4].y2, 100 + vka.GetHoehe() + vka.KB.GetHoehe() + 10, 1e-4);
  // Turned: the slot opens to the left.
  Neu();
  VKASchieneSchnitt(doc_, qp_, 100, 100, vka, 0, 0);
  const auto& quer = Seite().ops;
  ASSERT_EQ(quer.size(), 4u);  // hidden: no axis
  EXPECT_NUM_NEAR(quer[0].x, 100, 1e-4);
  EXPECT_NUM_NEAR(quer[0].w, vka.GetHoehe(), 1e-4);
  EXPECT_EQ(quer[0].option, 0);
}

TEST_F(DetailteileTest, ChannelSideViewShowsItsTwoEndStuds) {
  TAnkerschiene vka;
  ASSERT_TRUE(vka.MaszeSetzen("VKA-CE 28/15", 300));
  VKASchieneFront(doc_, qp_, 200, 100, vka, 1, 1);
  const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
  ASSERT_EQ(boxen.size(), 5u);
  const double u = 150 - vka.GetBolzenEndAbstand();
  EXPECT_NUM_NEAR(boxen[1]->x + boxen[1]->w / 2, 200 - u, 1e-4);
  EXPECT_NUM_NEAR(boxen[3]->x + boxen[3]->w / 2, 200 + u, 1e-4);
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 2u);  // the hidden inner faces
  EXPECT_FALSE(linien[0]->dash.empty());
  Neu();
  TAnkerschiene leer;
  VKASchieneFront(doc_, qp_, 200, 100, leer, 1, 1);
  VKASchieneSchnitt(doc_, qp_, 200, 100, leer, 1, 1);
  EXPECT_EQ(leer.GetBreite() > 0, !Seite().ops.empty());
}

// --- Assemblies ----------------------------------------------------------------------------

TEST_F(DetailteileTest, SleeveSizesFollowThreadAndVariant) {
  struct Case {
    const char* typ;
    double laenge, steg;
  } cases[] = {
      {"PK-M12K", 40, 23.5}, {"PK-M12L", 50, 38.5}, {"PK-M24K*", 60, 38}, {"PK-M16L", 80, 48.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    Neu();
    Huelse(doc_, qp_, 100, 100, 0, c.typ, 0);
    const auto& page = Seite();
    const auto boxen = OpsOf(page, PdfOpKind::Box);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NUM_NEAR(boxen[0]->x, 100 + c.steg, 1e-4);
    const auto pfade = OpsOf(page, PdfOpKind::Path);
    ASSERT_EQ(pfade.size(), 2u);
    EXPECT_NUM_NEAR(Umriss(*pfade[0]).rechts, 100 + c.laenge + 1, 1e-4);
    const auto linien = OpsOf(page, PdfOpKind::Line);
    EXPECT_NUM_NEAR(linien.back()->x2, 100 + c.laenge + 10, 1e-4);  // the axis
  }
  // Along y.
  Neu();
  Huelse(doc_, qp_, 100, 100, 0, "PK-M12K", 1);
  EXPECT_NUM_NEAR(OpsOf(Seite(), PdfOpKind::Box)[0]->y, 123.5, 1e-4);
}

TEST_F(DetailteileTest, CompressionScrewTypesAddTheirPieces) {
  struct Case {
    const char* index;
    int32_t typ;
    size_t platten, muttern;
  } cases[] = {{"0", 1, 1, 1}, {"6", 2, 2, 2}, {"20", 3, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    Neu();
    TDruckZugAnker ds;
    ds.SetLuftschicht(80);
    ds.MaszeSetzen(c.index);
    ASSERT_NE(ds.GetAnkerName().find("DS" + std::to_string(c.typ)), std::string::npos)
        << ds.GetAnkerName();
    Druckschraube(doc_, qp_, 100, 100, ds);
    const auto& page = Seite();
    // Plates and (type 3) the dashed screwed-in length are boxes; the rod
    // and each nut's outline and chamfers are paths.
    EXPECT_EQ(OpsOf(page, PdfOpKind::Box).size(), c.platten);
    EXPECT_EQ(OpsOf(page, PdfOpKind::Path).size(), 1 + 3 * c.muttern);
    const PdfOp* stab = OpsOf(page, PdfOpKind::Path)[0];
    const PdfOp* achse = OpsOf(page, PdfOpKind::Line).back();
    if (c.typ == 3) {
      EXPECT_NUM_NEAR(Umriss(*stab).links, 100 - ds.GetDS3_Einbindetiefe(), 1e-3);
      EXPECT_NUM_NEAR(achse->x, 90 - ds.GetDS3_Einbindetiefe(), 1e-3);
      EXPECT_NUM_NEAR(achse->x2, 190, 1e-3);
      EXPECT_FALSE(OpsOf(page, PdfOpKind::Box).back()->dash.empty());
    } else {
      EXPECT_NUM_NEAR(Umriss(*stab).links, 100, 1e-3);
      EXPECT_NUM_NEAR(achse->x, 90, 1e-3);
      EXPECT_NUM_NEAR(achse->x2, 200, 1e-3);
    }
  }
}

TEST_F(DetailteileTest, AnchorPlateViews) {
  TDruckZugAnker dza;
  dza.MaszeSetzen("PK-DZA-3,5");
  ASSERT_GT(dza.GetPBreite(), 0);
  DruckZugAnkerFront(doc_, qp_, 50, 50, dza);
  const auto& page = Seite();
  EXPECT_EQ(OpsOf(page, PdfOpKind::Path).size(), 1u);  // the slot
  EXPECT_EQ(OpsOf(page, PdfOpKind::Circle).size(), 2u);
  const auto kreise = OpsOf(page, PdfOpKind::Circle);
  EXPECT_NUM_NEAR(kreise[1]->w, dza.GetDuebel() + 2, 1e-4);  // dowel hole with clearance
  EXPECT_EQ(OpsOf(page, PdfOpKind::Line).size(), 4u);
  const Rahmen schlitz = Umriss(*OpsOf(page, PdfOpKind::Path)[0]);
  EXPECT_NUM_NEAR(schlitz.unten - schlitz.oben, dza.GetLanglochLaenge(), 1e-3);
  EXPECT_NUM_NEAR(schlitz.rechts - schlitz.links, dza.GetLanglochBreite(), 1e-3);
  // Without plate there is no slot, but its centre mark stays.
  Neu();
  TDruckZugAnker ohne;
  ohne.MaszeSetzen("-");
  ASSERT_EQ(ohne.GetLanglochBreite(), 0);
  DruckZugAnkerFront(doc_, qp_, 50, 50, ohne);
  EXPECT_TRUE(OpsOf(Seite(), PdfOpKind::Path).empty());
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), 4u);
  // Side view: dowel and pin reach back to the wall face.
  Neu();
  DruckZugAnker(doc_, qp_, 100, 50, dza);
  const auto pfade = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_GE(pfade.size(), 2u);
  EXPECT_NUM_NEAR(Umriss(*pfade[0]).links, 100 - dza.GetPWandAbstand(), 1e-4);
  const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
  EXPECT_NUM_NEAR(boxen.back()->w, dza.GetPDicke(), 1e-4);
  EXPECT_NUM_NEAR(boxen.back()->h, dza.GetPHoehe(), 1e-4);
}

// The dowel sheet's worked example: sleeves 12,5x85 above and 40x100 below
// a joint of 10, a dowel of 180.
TEST_F(DetailteileTest, DowelSleevesGiveTheFreeLengthOfTheWorkedExample) {
  const float huelse = VD_Huelse(doc_, qp_, 100, 95, "Rundhülse Ø 12,5x85");
  const float moertel = VD_MoertelHuelse(doc_, qp_, 100, 105, "Rundhülse Ø 40x100");
  EXPECT_EQ(huelse, 85);
  EXPECT_EQ(moertel, 100);
  const float F = 10, Ld = 180;
  const float luecke = F + moertel + huelse - Ld;
  EXPECT_EQ(luecke, 15);
  EXPECT_EQ(huelse - luecke, 70);
  EXPECT_EQ(F / 2 + moertel - Ld, -75);  // the dowel's upper end above the joint's middle
  const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
  ASSERT_EQ(boxen.size(), 3u);
  EXPECT_NUM_NEAR(boxen[0]->w, 27, 1e-4);  // collar 2 x 13.5
  EXPECT_NUM_NEAR(boxen[1]->w, 13.5, 1e-4);
  EXPECT_NUM_NEAR(boxen[1]->y, 10, 1e-4);
  EXPECT_NUM_NEAR(boxen[2]->w, 40, 1e-4);
  EXPECT_NUM_NEAR(boxen[2]->y, 105, 1e-4);
}

TEST_F(DetailteileTest, OvalSleevesAndUnreadableDesignations) {
  struct Case {
    const char* typ;
    bool moertel;
    float laenge;
    double breite;
  } cases[] = {{"Ovalhülse 44/18x100", false, 100, 19},
               {"Ovalhülse 44/18x100", true, 100, 44},
               {"Rundhülse Ø 16x100", false, 100, 17},
               {"", false, 0, 0},
               {"Hülse", true, 0, 0},
               {"Rundhülse Ø axb", false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    Neu();
    const float l =
        c.moertel ? VD_MoertelHuelse(doc_, qp_, 0, 0, c.typ) : VD_Huelse(doc_, qp_, 0, 0, c.typ);
    EXPECT_EQ(l, c.laenge);
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    if (c.laenge == 0) {
      EXPECT_TRUE(boxen.empty());
    } else {
      ASSERT_FALSE(boxen.empty());
      EXPECT_NUM_NEAR(boxen.back()->w, c.breite, 1e-4);
    }
  }
  Neu();
  VD_Bewehrung(doc_, qp_, 50, 50, 6, 30, 40);
  const auto kreise = OpsOf(Seite(), PdfOpKind::Circle);
  ASSERT_EQ(kreise.size(), 4u);
  EXPECT_NUM_NEAR(kreise[0]->x, 20, 1e-6);
  EXPECT_NUM_NEAR(kreise[2]->y, 90, 1e-6);
}

}  // namespace
