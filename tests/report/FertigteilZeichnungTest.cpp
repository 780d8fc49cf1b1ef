// The panel drawings of the hanger report and the part symbols in them, on
// the recorded pages and written to a PDF file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/kit/FertigteilZeichnung.h"
#include "report/kit/Teilsymbole.h"
#include "report/kit/Zeichenkit.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfColor;
using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::Rahmen;
using karvelo::test::Umriss;

const PdfColor kBlau{0, 0, 0.6};
const PdfColor kRot{0.8, 0, 0};

class FertigteilZeichnungTest : public KitTest {
 protected:
  // Ops drawn in a line colour.
  std::vector<const PdfOp*> InFarbe(const PdfColor& c) const {
    std::vector<const PdfOp*> out;
    for (const PdfOp& op : Seite().ops)
      if (op.kind != PdfOpKind::Text && op.lineColor == c) out.push_back(&op);
    return out;
  }

  // A panel with an opening, a thickening on each face and a brick facing.
  static void MitFormen(TFertigteilHZ& ft) {
    ft.SetRiemchenDicke(20);
    TVerformung oeffnung, aussen, innen;
    oeffnung.Setzen(-800, 200, 0, 1000, 1200, 0);
    aussen.Setzen(1000, -900, ft.GetDicke(), 600, 1500, 80);
    innen.Setzen(0, 1200, 0, 300, 3000, 60);
    ft.Form = {oeffnung, aussen, innen};
  }
};

// --- Scale --------------------------------------------------------------------------------

TEST_F(FertigteilZeichnungTest, ScaleFitsByWidthOrHeightAndNeverExceedsTheLimit) {
  struct Case {
    const char* name;
    float breite, hoehe;
    bool nachHoehe;
  } cases[] = {{"wide panel: by its width", 8000, 2000, false},
               {"narrow tall panel: by its height", 1500, 6000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFertigteilHZ ft;
    ft.SetBreite(c.breite);
    ft.SetHoehe(c.hoehe);
    const float Y1 = ft.PKH1().GetPosY(), h1 = ft.PKH1().GetHoehe();
    const float h = Y1 + h1 > c.hoehe / 2 ? c.hoehe / 2 + Y1 + h1 : c.hoehe;
    const float a = 0.65f * 170 / c.breite, b = 0.8f * 90 / h;
    EXPECT_EQ(b < a, c.nachHoehe);
    EXPECT_NUM_NEAR(FertigteilMassstab(ft, 170, 90), std::min(a, b), 1e-9);
  }
  TFertigteilHZ klein;
  klein.SetBreite(300);
  klein.SetHoehe(240);
  EXPECT_EQ(FertigteilMassstab(klein, 170, 90), 0.06f);
  EXPECT_EQ(FertigteilMassstab(klein, 0, 90), 0.0001f);
  EXPECT_EQ(FertigteilMassstab(klein, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::quiet_NaN()),
            0.0001f);
}

TEST_F(FertigteilZeichnungTest, HangerAboveThePanelTopMakesTheDrawingSmaller) {
  TFertigteilHZ ft;
  ft.SetBreite(2000);
  ft.SetHoehe(6000);
  const float h1 = ft.PKH1().GetHoehe();
  // Both hangers at one height, as the page sets them.
  const auto hoehe = [&ft](float y) {
    ft.PKH1().SetPosY(y);
    ft.PKH2().SetPosY(y);
  };
  hoehe(0);
  const float vorher = FertigteilMassstab(ft, 170, 90);
  EXPECT_NUM_NEAR(vorher, 0.8 * 90 / 6000, 1e-9);
  // Hanger reference point below the top by less than its height: it rises
  // above the panel.
  hoehe(3000 - h1 / 2);
  const float danach = FertigteilMassstab(ft, 170, 90);
  EXPECT_NUM_NEAR(danach, 0.8 * 90 / (3000 + 3000 - h1 / 2 + h1), 1e-9);
  EXPECT_LT(danach, vorher);
  // Either hanger alone rising above the top counts alike.
  for (THaengezuganker* h : {&ft.PKH1(), &ft.PKH2()}) {
    hoehe(0);
    h->SetPosY(3000 - h1 / 2);
    EXPECT_NUM_NEAR(FertigteilMassstab(ft, 170, 90), danach, 1e-9);
  }
  // A hanger that stays below the top edge changes nothing.
  hoehe(3000 - h1 - 10);
  EXPECT_EQ(FertigteilMassstab(ft, 170, 90), vorher);
}

TEST_F(FertigteilZeichnungTest, DrawingPlacesTitlesAndViewsAndResetsTheScale) {
  TFertigteilHZ ft;
  FertigteilZeichnung(doc_, qp_, ft, 20, 29, 170, 90, false);
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
  const auto& page = Seite();
  const PdfOp* vorne = FindText(page, "Ansicht von Vorne :");
  const PdfOp* schnitt = FindText(page, "Schnitt :");
  ASSERT_NE(vorne, nullptr);
  ASSERT_NE(schnitt, nullptr);
  EXPECT_NUM_NEAR(vorne->x + vorne->width / 2, 88, 1e-4);
  EXPECT_NUM_NEAR(vorne->y, 27, 1e-5);
  EXPECT_NUM_NEAR(schnitt->x + schnitt->width / 2, 181.5, 1e-4);
  // The panel box of the front view is centred at x 88 and 45 mm below the
  // box top; the section's wall face lies at x 177.25.
  const float s = FertigteilMassstab(ft, 170, 90);
  const auto boxen = OpsOf(page, PdfOpKind::Box);
  const auto panel = std::find_if(boxen.begin(), boxen.end(), [&](const PdfOp* op) {
    return std::fabs(op->w - ft.GetBreite() * s) < 1e-3 && op->option == 2;
  });
  ASSERT_NE(panel, boxen.end());
  EXPECT_NUM_NEAR((*panel)->x + (*panel)->w / 2, 88, 1e-3);
  EXPECT_NUM_NEAR((*panel)->y + (*panel)->h / 2, 74, 1e-3);
  EXPECT_EQ((*panel)->fillColor, (PdfColor{0.85, 0.85, 0.85}));
  const auto schnittBox = std::find_if(boxen.begin(), boxen.end(), [&](const PdfOp* op) {
    return std::fabs(op->w - ft.GetDicke() * s) < 1e-4 && op->option == 2;
  });
  ASSERT_NE(schnittBox, boxen.end());
  EXPECT_NUM_NEAR((*schnittBox)->x + (*schnittBox)->w + ft.GetAbstand() * s, 177.25, 1e-3);
  EXPECT_EQ(qp_.DroppedOps(), 0);

  Neu();
  globals_.English();
  FertigteilZeichnung(doc_, qp_, ft, 20, 35, 170, 90, true);
  EXPECT_NE(FindText(Seite(), "Innenansicht (Blick in die Schalung) :"), nullptr);
  EXPECT_NE(FindText(Seite(), "Section :"), nullptr);
  Neu();
  FertigteilZeichnung(doc_, qp_, ft, 20, 35, 170, 90, false);
  EXPECT_NE(FindText(Seite(), "Front view :"), nullptr);
}

// --- Front view and section ------------------------------------------------------------------

TEST_F(FertigteilZeichnungTest, OpeningsAndThickeningsInBothViews) {
  TFertigteilHZ ft;
  MitFormen(ft);
  const float cx = 1000, cy = 2000;
  {
    SkalierteZeichnung z(doc_, qp_, 0.02f);
    FertigteilFront(doc_, qp_, ft, cx, cy, false);
  }
  const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
  // Panel, opening (white), outer thickening (grey), the inner one dashed.
  auto bei = [&](double x, double w) {
    return std::find_if(boxen.begin(), boxen.end(), [&](const PdfOp* op) {
      return std::fabs(op->x - x * 0.02) < 1e-4 && std::fabs(op->w - w * 0.02) < 1e-4;
    });
  };
  const auto oeffnung = bei(cx + 800 - 600, 1200);
  ASSERT_NE(oeffnung, boxen.end());
  EXPECT_EQ((*oeffnung)->fillColor, (PdfColor{1, 1, 1}));
  EXPECT_NUM_NEAR((*oeffnung)->y, (cy - 200 - 500) * 0.02, 1e-4);
  const auto aussen = bei(cx - 1000 - 750, 1500);
  ASSERT_NE(aussen, boxen.end());
  EXPECT_EQ((*aussen)->option, 2);
  EXPECT_EQ((*aussen)->fillColor, (PdfColor{0.85, 0.85, 0.85}));
  const auto innen = bei(cx - 1500, 3000);
  ASSERT_NE(innen, boxen.end());
  EXPECT_EQ((*innen)->option, 0);
  ASSERT_EQ((*innen)->dash.size(), 2u);
  EXPECT_NUM_NEAR((*innen)->dash[0], 2, 1e-5);  // 2 mm on paper

  Neu();
  const float x0 = 500;
  {
    SkalierteZeichnung z(doc_, qp_, 0.02f);
    FertigteilSeite(doc_, qp_, ft, x0, cy, false);
  }
  const auto& page = Seite();
  const float xi = x0 + ft.GetDicke();
  const auto sb = OpsOf(page, PdfOpKind::Box);
  auto box = [&](double x, double y) {
    return std::find_if(sb.begin(), sb.end(), [&](const PdfOp* op) {
      return std::fabs(op->x - x * 0.02) < 1e-4 && std::fabs(op->y - y * 0.02) < 1e-4;
    });
  };
  EXPECT_NE(box(x0 - 80, cy + 900 - 300), sb.end());  // outer face, below the middle
  EXPECT_NE(box(xi, cy - 1200 - 150), sb.end());      // inner face
  // The opening: two dashed lines across the section at its edges.
  int32_t gestrichelt = 0;
  for (const PdfOp* op : OpsOf(page, PdfOpKind::Line)) {
    if (op->dash.size() == 2 && std::fabs(op->dash[0] - 35 * 0.02) < 1e-5 &&
        std::fabs(op->x - x0 * 0.02) < 1e-4 && std::fabs(op->x2 - xi * 0.02) < 1e-4) {
      ++gestrichelt;
      const double y = op->y / 0.02;
      EXPECT_TRUE(std::fabs(y - (cy - 700)) < 0.01 || std::fabs(y - (cy + 300)) < 0.01) << y;
    }
  }
  EXPECT_EQ(gestrichelt, 2);
  // Brick tiles: 3000 / 83 gives 36 tiles with 10 mm joints.
  int32_t riemchen = 0;
  for (const PdfOp* op : sb)
    if (std::fabs(op->x - (x0 - 20) * 0.02) < 1e-4 && std::fabs(op->w - 0.4) < 1e-5) ++riemchen;
  EXPECT_EQ(riemchen, 36);
}

// The section draws the hanger the statics sheet proves, not always PKH1:
// its height chain and its callout, the detail name on the statics page
// and the built-in part's name on the installation plan.
TEST_F(FertigteilZeichnungTest, SectionDrawsTheHangerTheSheetProves) {
  TFertigteilHZ ft;
  ft.PKH1().DetailName = "H1";
  ft.PKH1().EinbauteilName = "HE1";
  ft.PKH2().DetailName = "H2";
  ft.PKH2().EinbauteilName = "HE2";
  ft.PKH2().SetPosY(ft.PKH1().GetPosY() - 170);
  for (const bool plan : {false, true}) {
    for (const int32_t haenger : {0, 1}) {
      SCOPED_TRACE(std::to_string(plan) + " " + std::to_string(haenger));
      Neu();
      const float cy = 2000, x0 = 500;
      {
        SkalierteZeichnung z(doc_, qp_, 0.02f);
        FertigteilSeite(doc_, qp_, ft, x0, cy, plan, haenger);
      }
      const THaengezuganker& h = haenger == 1 ? ft.PKH2() : ft.PKH1();
      const THaengezuganker& anderer = haenger == 1 ? ft.PKH1() : ft.PKH2();
      const std::string name = plan ? h.EinbauteilName : h.DetailName;
      const PdfOp* verweis = FindText(Seite(), name);
      ASSERT_NE(verweis, nullptr) << name;
      EXPECT_EQ(FindText(Seite(), plan ? anderer.EinbauteilName : anderer.DetailName), nullptr);
      // The chain from the top edge down to the hanger's height: its value.
      EXPECT_NE(FindText(Seite(), Runden((ft.GetHoehe() / 2 - h.GetPosY()) / 10, 1)), nullptr);
    }
  }
}

// The section through the hanger the sheet proves draws the companion
// parts of that hanger's side: the support under a tooth anchor starts at
// the height of the one beside the hanger drawn (it once took DZo1 whichever
// hanger was drawn, so a panel and its mirror image drew different sections).
TEST_F(FertigteilZeichnungTest, SectionDrawsThePartsOfTheSideOfItsHanger) {
  TFertigteilHZ ft;
  ft.BauteileInit("ZH", "H1", "VD");
  ft.Neuberechnen();
  ft.DZo2().SetPosY(ft.DZo1().GetPosY() - 140);
  const float S = 0.02f, cy = 2000, x0 = 500;
  for (const int32_t haenger : {0, 1}) {
    SCOPED_TRACE(haenger);
    Neu();
    {
      SkalierteZeichnung z(doc_, qp_, S);
      FertigteilSeite(doc_, qp_, ft, x0, cy, false, haenger);
    }
    const TBauteil& oben = haenger == 1 ? ft.DZo2() : ft.DZo1();
    const TBauteil& anderes = haenger == 1 ? ft.DZo1() : ft.DZo2();
    const auto stuetzeAb = [&](float y) {
      for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Box)) {
        if (op->option == 1 && std::fabs(op->w - 200 * S) < 1e-4 &&
            std::fabs(op->y - y * S) < 1e-3) {
          return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(stuetzeAb(cy - oben.GetPosY()));
    EXPECT_FALSE(stuetzeAb(cy - anderes.GetPosY()));
  }
}

TEST_F(FertigteilZeichnungTest, InteriorViewMirrorsThePartsAndLeavesOutTheStatics) {
  TFertigteilHZ ft;
  ft.PKH1().DetailName = "H1";
  ft.PKH1().EinbauteilName = "HE1";
  for (bool plan : {false, true}) {
    SCOPED_TRACE(plan);
    Neu();
    FertigteilZeichnung(doc_, qp_, ft, 20, 29, 170, 90, plan);
    const auto& page = Seite();
    const float s = FertigteilMassstab(ft, 170, 90);
    // The hanger's cast-in part (150 wide) at the mirrored position.
    const double erwartet = 88 + (plan ? 1 : -1) * ft.PKH1().GetPosX() * s;
    bool gefunden = false;
    for (const PdfOp* op : InFarbe(kBlau))
      if (op->kind == PdfOpKind::Box && std::fabs(op->w - 150 * s) < 1e-4 &&
          std::fabs(op->x + op->w / 2 - erwartet) < 1e-3)
        gefunden = true;
    EXPECT_TRUE(gefunden);
    // Centre of gravity (red) and the support (filled without outline) only
    // in the statics view.
    EXPECT_EQ(InFarbe(kRot).empty(), plan);
    bool stuetze = false;
    for (const PdfOp* op : OpsOf(page, PdfOpKind::Box))
      if (op->option == 1 && std::fabs(op->w - 200 * s) < 1e-4) stuetze = true;
    EXPECT_EQ(stuetze, !plan);
    // The callouts name the detail, or the built-in part in the interior view.
    EXPECT_EQ(FindText(page, "H1") != nullptr, !plan);
    EXPECT_EQ(FindText(page, "HE1") != nullptr, plan);
    // The hanger's rod across the air gap in the section: statics view only.
    const float L = ft.PKH1().GetLuftschicht(), h = ft.PKH1().GetHoehe();
    bool stange = false;
    for (const PdfOp* op : InFarbe(kBlau))
      if (op->kind == PdfOpKind::Line && std::fabs(op->x2 - op->x - L * s) < 1e-4 &&
          std::fabs(op->y - op->y2 - h * s) < 1e-4)
        stange = true;
    EXPECT_EQ(stange, !plan);
  }
}

TEST_F(FertigteilZeichnungTest, ChainsOfPartsOnTheEdgeAreLeftOut) {
  TFertigteilHZ ft;
  // Chains counted by their end dots (black, 0.5 mm; the axis arrows' dots
  // take the fill the callouts leave, white).
  auto ketten = [&]() {
    int32_t n = 0;
    for (const PdfOp* op : OpsOf(Seite(), PdfOpKind::Ellipse))
      if (std::fabs(op->w - 0.5) < 1e-6 && op->fillColor == PdfColor{0, 0, 0}) ++n;
    return n / 2;
  };
  {
    SkalierteZeichnung s(doc_, qp_, 0.02f);
    FertigteilFront(doc_, qp_, ft, 1000, 2000, false);
  }
  const int32_t alle = ketten();
  EXPECT_EQ(alle, 10);  // width, 3 x 2 part chains, height, 2 part heights
  Neu();
  ft.DZo2().SetPosX(-ft.GetBreite() / 2);  // exactly on the right edge
  {
    SkalierteZeichnung s(doc_, qp_, 0.02f);
    FertigteilFront(doc_, qp_, ft, 1000, 2000, false);
  }
  EXPECT_EQ(ketten(), alle - 1);
}

// --- Part symbols ------------------------------------------------------------------------------

TEST_F(FertigteilZeichnungTest, ReinforcementLegsEndAboveTheBottomEdgeWhenItIsNear) {
  THaengezuganker h;
  ASSERT_GE(h.Dateien.size(), 9u);
  for (float unten : {400.0f, 500.0f}) {
    SCOPED_TRACE(unten);
    Neu();
    PKH_Front(doc_, qp_, h, 1000, 1000, unten, true);
    const auto linien = OpsOf(Seite(), PdfOpKind::Line);
    ASSERT_EQ(linien.size(), 4u) << "four legs of two loops";
    if (unten < 500) {
      for (const PdfOp* op : linien) EXPECT_NUM_NEAR(op->y2, 1350, 1e-3);
    } else {
      for (const PdfOp* op : linien) EXPECT_NE(op->y2, 1450);
    }
    EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Arc).size(), 2u);
  }
  // In the interior view only the cast-in part: no rod, plate or brackets.
  Neu();
  PKH_Front(doc_, qp_, h, 1000, 1000, 800, true);
  EXPECT_TRUE(OpsOf(Seite(), PdfOpKind::Path).empty());
  Neu();
  PKH_Front(doc_, qp_, h, 1000, 1000, 800, false);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Path).size(), 2u);  // the two brackets
  // An anchor channel as built-in part: box and two stud circles.
  Neu();
  h.SetEinbauteil("VKA-CE 38/17", "");
  PKH_Front(doc_, qp_, h, 1000, 1000, 800, true);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Box).size(), 1u);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Circle).size(), 2u);
}

TEST_F(FertigteilZeichnungTest, HangerWithoutItsScriptsDrawsTheRest) {
  THaengezuganker h;
  h.Dateien[5] = "KeinSolchesSkript";
  PKH_Front(doc_, qp_, h, 1000, 1000, 800, false);
  PKH_Seite(doc_, qp_, h, 1000, 1000, 800, false);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Path).size(), 2u);
  EXPECT_FALSE(OpsOf(Seite(), PdfOpKind::Box).empty());
  h.Dateien.clear();
  PKH_Seite(doc_, qp_, h, 1000, 1000, 800, true);
}

TEST_F(FertigteilZeichnungTest, DowelSleeveShowsItsSideOfTheOval) {
  struct Case {
    const char* huelse;
    bool front;
    double breite;
  } cases[] = {{"Ovalhülse 44/18x100", true, 44},
               {"Ovalhülse 44/18x100", false, 18},
               {"Rundhülse Ø 16x100", true, 18},
               {"Rundhülse Ø 16x100", false, 18}};
  TVerdollung vd;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.huelse << (c.front ? " front" : " section"));
    Neu();
    vd.SetHuelseOben(c.huelse);
    Verdollung(doc_, qp_, vd, 500, 500, c.front, true);
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    ASSERT_EQ(boxen.size(), 1u);  // the interior view shows only the sleeve
    EXPECT_NUM_NEAR(boxen[0]->w, c.breite, 1e-4);
    EXPECT_NUM_NEAR(boxen[0]->h, 100, 1e-4);
    EXPECT_NUM_NEAR(boxen[0]->y, 400, 1e-4);
  }
  Neu();
  vd.SetHuelseOben("Hülse");
  Verdollung(doc_, qp_, vd, 500, 500, true, true);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Box).size(), 1u);  // the rod only
}

TEST_F(FertigteilZeichnungTest, CompressionScrewSectionByType) {
  struct Case {
    const char* index;
    const char* typ;
    bool zweitePlatte;
  } cases[] = {{"0", "DS1", false}, {"6", "DS2", true}, {"20", "DS3", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    Neu();
    TDruckZugAnker ds;
    ds.SetLuftschicht(150);
    ds.MaszeSetzen(c.index);
    ds.Einbauteil.clear();
    ds.SetPosY(0);
    DZA_Seite(doc_, qp_, ds, 1000, 500, false);
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    // Screw, nut, pressure plate, second plate, screw-in box of type 3.
    const size_t n = 3 + (c.zweitePlatte ? 1 : 0) + (std::string(c.typ) == "DS3" ? 1 : 0);
    ASSERT_EQ(boxen.size(), n);
    if (std::string(c.typ) == "DS3") {
      EXPECT_NUM_NEAR(boxen[0]->x, 1000, 1e-4);
      EXPECT_NUM_NEAR(boxen[0]->w, ds.GetDS3_Einbindetiefe() + 150, 1e-3);
    } else {
      EXPECT_NUM_NEAR(boxen[0]->x, 990, 1e-4);
      EXPECT_NUM_NEAR(boxen[0]->w, 160, 1e-4);
    }
  }
  // A built-in sleeve adds its two boxes and the nail plate's four lines,
  // also in the interior view.
  Neu();
  TDruckZugAnker ds;
  ds.MaszeSetzen("0");
  ds.Einbauteil = "PK-M16L";
  DZA_Seite(doc_, qp_, ds, 1000, 500, true);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Box).size(), 2u);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), 4u);
  EXPECT_NUM_NEAR(OpsOf(Seite(), PdfOpKind::Box)[0]->w, 80, 1e-4);
}

TEST_F(FertigteilZeichnungTest, ToothAnchorChannelHangsBelowAnUpperPartAndStandsAboveALowerOne) {
  TZahnhalteAnker z;
  z.MaszeSetzen("4");  // not the hanging "ZH" family
  ASSERT_EQ(z.GetAnkerTyp(true).find("ZH"), std::string::npos) << z.GetAnkerTyp(true);
  const float H = z.VKA.GetHoehe();
  for (float y : {500.0f, -500.0f}) {
    SCOPED_TRACE(y);
    Neu();
    z.SetPosY(y);
    PKZ_Front(doc_, qp_, z, 1000, 1000, true);
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    ASSERT_EQ(boxen.size(), 5u);  // channel, two studs, two heads
    EXPECT_NUM_NEAR(boxen[0]->y, y > 0 ? 1000 : 1000 - H, 1e-4);
    EXPECT_EQ(boxen[1]->y > 1000, y > 0);
  }
  Neu();
  TZahnhalteAnker zh;  // "PK-ZH": channel upright with the stud heads as circles
  PKZ_Front(doc_, qp_, zh, 1000, 1000, false);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Box).size(), 2u);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Circle).size(), 2u);
}

TEST_F(FertigteilZeichnungTest, WindAnchorSymbols) {
  TWindAnker wa;
  PKWA_Front(doc_, qp_, wa, 1000, 1000, false);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Circle).size(), 4u);
  const PdfOp* platte = OpsOf(Seite(), PdfOpKind::Box)[0];
  EXPECT_NUM_NEAR(platte->w, wa.GetEinbauplatte_Laenge(), 1e-4);
  Neu();
  PKWA_Seite(doc_, qp_, wa, 1000, 1000, true);
  const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
  ASSERT_EQ(boxen.size(), 2u);  // tube and plate, no rod in the interior view
  EXPECT_NUM_NEAR(boxen[1]->x, 1000 + wa.GetEinbauplatte_RandAbstand(), 1e-4);
}

// --- Two panel drawings written to PDF ----------------------------------------------------------

// The plate's callout of a compression-tension anchor stands 8 mm right of
// the panel, or behind the part's own callout when that is longer: "D3.1"
// and "ZA3" do not print over each other (their frames keep 1 mm apart).
TEST_F(FertigteilZeichnungTest, PlateCalloutStandsBehindALongPartCallout) {
  for (const char* teil : {"D1", "D3.1", "D12.10"}) {
    SCOPED_TRACE(teil);
    TFertigteilHZ ft;
    auto* o = dynamic_cast<TDruckZugAnker*>(&ft.DZo1());
    auto* u = dynamic_cast<TDruckZugAnker*>(&ft.DZu1());
    ASSERT_TRUE(o && u);
    o->SetPBreite(40);
    u->SetPBreite(40);
    o->DZAName = "ZA3";
    u->DZAName = "ZA4";
    ft.DZo2().DetailName = teil;
    ft.DZu2().DetailName = teil;
    Neu();
    FertigteilZeichnung(doc_, qp_, ft, 20, 29, 170, 90, false);
    doc_.SchriftartsetzenNeu(qp_, 2);
    const double h = qp_.GetTextHeight();
    std::vector<const PdfOp*> teile, platten;
    for (const PdfOp& op : Seite().ops) {
      if (op.kind != PdfOpKind::Text) continue;
      if (op.text == teil && op.angle == 0) teile.push_back(&op);
      if (op.text == "ZA3" || op.text == "ZA4") platten.push_back(&op);
    }
    ASSERT_EQ(teile.size(), 2u);
    ASSERT_EQ(platten.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      // Same row; the plate's frame starts after the part's frame ends.
      EXPECT_NUM_NEAR(platten[i]->y, teile[i]->y, 1e-9);
      EXPECT_GE(platten[i]->x - h / 4, teile[i]->x + teile[i]->width + h / 4 + 1 - 1e-6);
    }
    // A short name keeps the plate's callout where it stands without it:
    // 8 mm right of the edge, 6 mm behind the part's callout at 2 mm.
    if (std::string(teil) == "D1") {
      EXPECT_NUM_NEAR(platten[0]->x - teile[0]->x, 6, 1e-3);
    }
  }
}

TEST_F(FertigteilZeichnungTest, PanelDrawingsWrittenToPdf) {
  TFertigteilHZ a;
  MitFormen(a);
  a.SetEigenlast(2.5f);
  a.SetLage(150);
  a.SetZusatzLast(1);
  a.PKH1().DetailName = a.PKH2().DetailName = "H1";
  a.PKH1().EinbauteilName = "HE1";
  a.DZo1().DetailName = a.DZo2().DetailName = "D1";
  a.DZu1().DetailName = a.DZu2().DetailName = "D2";
  a.DZo1().EinbauteilName = "M1";
  a.DZu1().EinbauteilName = "M2";
  FertigteilZeichnung(doc_, qp_, a, 20, 29, 170, 90, false);
  FertigteilZeichnung(doc_, qp_, a, 20, 160, 170, 90, true);

  Neu();
  TFertigteilHZ b;
  b.SetBreite(3000);
  b.SetHoehe(4500);
  b.BauteileInit("ZH", "H1A", "VD");
  TVerformung oeffnung;
  oeffnung.Setzen(0, -500, 0, 1200, 900, 0);
  b.Form = {oeffnung};
  b.PKH1().DetailName = "H2";
  b.DZo1().DetailName = b.DZo2().DetailName = "Z1";
  b.DZu1().DetailName = b.DZu2().DetailName = "V1";
  FertigteilZeichnung(doc_, qp_, b, 20, 29, 170, 90, false);
  TFertigteilHZ c;
  c.BauteileInit("WA", "H2", "WA");
  FertigteilZeichnung(doc_, qp_, c, 20, 160, 170, 90, false);
  EXPECT_EQ(qp_.DroppedOps(), 0);

  karvelo::test::TempFolder dir;
  const auto file = dir.path() / "Plattenzeichnungen.pdf";
  ASSERT_TRUE(doc_.DokumentSpeichern(qp_, file.string(), nullptr)) << qp_.LastError();
  karvelo::test::SheetAufheben(file);
  const std::string info = karvelo::test::Squeezed(karvelo::test::RunPoppler("pdfinfo", "", file));
  EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
  const std::string text = karvelo::test::RunPoppler("pdftotext", "-q", file);
  for (const char* t : {"Ansicht von Vorne :", "Innenansicht (Blick in die Schalung) :",
                        "Schnitt :", "400,0", "HE1", "Z1", "V1"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
