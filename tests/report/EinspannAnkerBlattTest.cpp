// The restraint anchor's detail drawing for E, EA, EJ and EJA: scale by type,
// the pressure point, texts and callouts, the hatched cut faces of the 1:4
// sections through the captured hatch page, and the sheet.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "report/details/EinspannAnkerBlatt.h"
#include "report/kit/Zeichenkit.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/LayoutPruefung.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::Anzahl;
using karvelo::test::EinspannPlatte;
using karvelo::test::FindText;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::Verweise;

std::string R(float v) { return Runden(v, 0); }

class EinspannAnkerBlattTest : public KitTest {
 protected:
  // The drawing of the panel's first anchor with the records the restraint
  // report gives it.
  void Zeichnen(const TFertigteilEJ& p) {
    const TEinspannAnker& a = *p.PKE[0];
    beton_.SetBetonWand("", p.GetDecke(),
                        a.GetLaenge() - a.GetLuftschicht() - a.GetEinbindetiefe() + 20, true, true,
                        false);
    ft_.SetBetonFT("", p.GetHoehe(), p.GetDicke(), true, true, p.GetRiemchenDicke(), 50, 10);
    EinspannAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, a, ft_, beton_, p.Form);
  }
  // The slab's white box is the first box filled without outline.
  double Massstab() const {
    for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box))
      if (b->option == 1 && !karvelo::test::Textgrund(Seite(), b)) return b->w / beton_.GetBreite();
    return 0;
  }
  TBetonWand beton_;
  TBetonFT ft_;
};

TEST_F(EinspannAnkerBlattTest, TypesWithAFitThePanelAloneAndTypesWithJAddTheirSections) {
  struct Fall {
    const char* typ;
    bool j;
  } faelle[] = {{"PK-E", false}, {"PK-EA", false}, {"PK-EJ", true}, {"PK-EJA", true}};
  double ohneA = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    Neu();
    const auto p = EinspannPlatte(f.typ, 3);
    Zeichnen(*p);
    const double s = Massstab();
    const bool a = std::string(f.typ).find('A') != std::string::npos;
    // Height governs: panel (1000) + slab (200), or the panel alone.
    EXPECT_NUM_NEAR(s, (150.0 - 40) / (a ? 1000 : 1200), 1e-5);
    if (!a) ohneA = s;
    if (a) {
      EXPECT_GT(s, ohneA);
    }
    const std::vector<std::string> erwartet =
        f.j ? std::vector<std::string>{"I", "II", "III", "IV", "V", "VI"}
            : std::vector<std::string>{"I", "II", "III", "IV", "V"};
    EXPECT_EQ(Verweise(Seite()), erwartet);
    EXPECT_EQ(Anzahl(Seite(), "Detail \"I\""), f.j ? 1 : 0);
    const TEinspannAnker& e = *p->PKE[0];
    EXPECT_EQ(Anzahl(Seite(), "Fl." + R(e.GetSchraubBlock().GetDurchmesser()) + "/" +
                                  R(e.GetSchraubBlock().GetDurchmesser()) + "/" +
                                  R(e.GetSchraubBlock().GetDicke())),
              f.j ? 1 : 0);
    EXPECT_EQ(Anzahl(Seite(), "gez. LL " + e.GetLangLoch()), 1);
    EXPECT_EQ(Anzahl(Seite(), "H " + R(e.GetProfilBreite()) + "/" + R(e.GetProfilUBreite()) + "/" +
                                  R(e.GetProfilHoehe()) + "/" + R(e.GetProfilDicke())),
              1);
    EXPECT_EQ(doc_.Skalieren, 1.0f);
    EXPECT_EQ(qp_.Scale(), 1.0);
  }
}

TEST_F(EinspannAnkerBlattTest, CalloutsOfThePressurePointInTheSectionOrInTheDetail) {
  const auto e = EinspannPlatte("PK-E", 2);
  Zeichnen(*e);
  EXPECT_EQ(Verweise(Seite()), (std::vector<std::string>{"I", "II", "III", "IV", "V"}));
  Neu();
  const auto j = EinspannPlatte("PK-EJ", 2);
  Zeichnen(*j);
  EXPECT_EQ(Verweise(Seite()), (std::vector<std::string>{"I", "II", "III", "IV", "V", "VI"}));
  // The detail circle about the pressure point: 1.5 x the profile height.
  const double s = Massstab();
  bool kreis = false;
  for (const PdfOp* c : OpsOf(Seite(), PdfOpKind::Circle))
    kreis =
        kreis || (c->option == 0 && std::fabs(c->w - 3 * j->PKE[0]->GetProfilHoehe() * s) < 1e-4);
  EXPECT_TRUE(kreis);
}

TEST_F(EinspannAnkerBlattTest, SteelGradeOfTheReinforcement) {
  for (bool edel : {false, true}) {
    SCOPED_TRACE(edel);
    Neu();
    auto p = EinspannPlatte("PK-E", 1);
    p->PKE[0]->SetBewehrung_Edelstahl(edel);
    Zeichnen(*p);
    EXPECT_EQ(Anzahl(Seite(), edel ? "B500A NR" : "B500B"), 1);
    const TEinspannAnker& a = *p->PKE[0];
    EXPECT_EQ(Anzahl(Seite(),
                     "\u00D8" + R(a.GetBewehrungDurchmesser()) + "x" + R(a.GetBewehrungLaenge())),
              1);
  }
}

TEST_F(EinspannAnkerBlattTest, AnchorDimensionsBelowThePanelAddUpToTheProfileLength) {
  const auto p = EinspannPlatte("PK-E", 4);
  Zeichnen(*p);
  const TEinspannAnker& a = *p->PKE[0];
  const float Lg = a.GetLaenge(), L = a.GetLuftschicht(), E = a.GetEinbindetiefe(),
              DA = a.GetDuebelAbstand(), DPA = a.GetDruckpunktAbstand();
  // Each of the five parts once as a chain text, and the whole length.
  for (float v : {DA, Lg - L - E - DA - DPA, DPA, L, E, Lg}) {
    EXPECT_GE(Anzahl(Seite(), R(v)), 1) << v;
  }
  // The five chains of the row below the panel run on from the profile's
  // back end to its front end, and the chain of the whole length below them:
  // the horizontal lines of both rows add up to Lg on paper.
  const double s = Massstab();
  std::map<double, double> reihen;  // y -> summed length
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line))
    if (l->y == l->y2 && std::fabs(l->x2 - l->x) > 1) reihen[l->y] += std::fabs(l->x2 - l->x);
  ASSERT_GE(reihen.size(), 2u);
  auto unterste = reihen.rbegin();
  EXPECT_NUM_NEAR(unterste->second, Lg * s, 1e-3);
  ++unterste;
  EXPECT_NUM_NEAR(unterste->second, Lg * s, 1e-3);
}

TEST_F(EinspannAnkerBlattTest, PressureScrewAsLongAsItsDesignationSays) {
  // Level 4: "M24x50" stands 50 above its pressure plate.
  const auto p = EinspannPlatte("PK-EJ", 4);
  const TEinspannAnker& a = *p->PKE[0];
  ASSERT_EQ(a.GetDruckschraube(), "M24x50");
  EJ_Druckpunkt(doc_, qp_, 100, 200, a, 2, false);
  const auto formen = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_FALSE(formen.empty());
  const karvelo::test::Rahmen r = karvelo::test::Umriss(*formen[0]);
  EXPECT_NUM_NEAR(r.unten - r.oben, 50, 1e-4);
  EXPECT_NUM_NEAR(r.unten, 200 - a.GetDVP().GetDicke(), 1e-4);
  EXPECT_NUM_NEAR(r.rechts - r.links, 24, 1e-4);
}

TEST_F(EinspannAnkerBlattTest, CutFacesFilledWithTheCapturedHatchPage) {
  SchraffurSeiteAnlegen(doc_, qp_);
  ASSERT_GT(doc_.SchraffurSeite, 0);
  EXPECT_EQ(qp_.PageCount(), 1);  // the hatch page left the page sequence
  const karvelo::PdfPage* muster = qp_.CapturedPage(doc_.SchraffurSeite);
  ASSERT_NE(muster, nullptr);
  // The white box and lines 2 mm apart at 45 degrees, rising to the right.
  const auto linien = OpsOf(*muster, PdfOpKind::Line);
  ASSERT_GT(linien.size(), 100u);
  for (const PdfOp* l : linien) EXPECT_NUM_NEAR(l->x2 - l->x, l->y - l->y2, 1e-6);
  EXPECT_NUM_NEAR(linien[1]->y - linien[0]->y, 2, 1e-6);

  const auto p = EinspannPlatte("PK-EJ", 8);
  {
    SkalierteZeichnung z(doc_, qp_, 0.25f);
    EJ_Schnitt(doc_, qp_, 400, 400, *p->PKE[0]);
  }
  std::vector<const PdfOp*> schraffiert;
  for (const PdfOp& op : Seite().ops)
    if (op.fillPattern == doc_.SchraffurSeite && op.option != 0) schraffiert.push_back(&op);
  ASSERT_EQ(schraffiert.size(), 1u);  // the profile's cut
  EXPECT_EQ(schraffiert[0]->kind, PdfOpKind::Path);
  EXPECT_EQ(qp_.PatternId("Schraffur"), doc_.SchraffurSeite);
  // The slab's hatch lines that follow are drawn with a white fill again.
  EXPECT_EQ(Seite().ops.back().fillPattern, 0);

  Neu();
  {
    SkalierteZeichnung z(doc_, qp_, 0.25f);
    EJ_DPSchnitt(doc_, qp_, 400, 400, *p->PKE[0]);
  }
  int32_t boxen = 0;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box))
    boxen += (b->option == 1 && b->fillPattern == doc_.SchraffurSeite) ? 1 : 0;
  EXPECT_EQ(boxen, 1);  // the profile's bottom, hatched without outline
}

TEST_F(EinspannAnkerBlattTest, WithoutCapturedPageTheCutsStayWhite) {
  const auto p = EinspannPlatte("PK-EJ", 8);
  EJ_Schnitt(doc_, qp_, 100, 100, *p->PKE[0]);
  for (const PdfOp& op : Seite().ops) EXPECT_EQ(op.fillPattern, 0);
}

TEST_F(EinspannAnkerBlattTest, HatchPatternShowsInTheWrittenFile) {
  // The 1:4 longitudinal section's profile bottom (8 mm thick at level 8, 2
  // mm on paper) is grey with hatch lines when the pattern is set, white
  // without it.
  const auto p = EinspannPlatte("PK-EJ", 8);
  karvelo::test::TempFolder dir;
  double dunkel[2] = {0, 0};
  for (int32_t mit = 0; mit < 2; ++mit) {
    PdfWriter qp;
    TPdfDokument doc;
    doc.DokumentBeginnen(qp);
    if (mit == 1) SchraffurSeiteAnlegen(doc, qp);
    {
      SkalierteZeichnung z(doc, qp, 0.25f);
      EJ_DPSchnitt(doc, qp, 400, 400, *p->PKE[0]);
    }
    const PdfOp* box = nullptr;
    for (const PdfOp* b : OpsOf(qp.Page(1), PdfOpKind::Box))
      if (b->option == 1 && !karvelo::test::Textgrund(qp.Page(1), b)) box = b;
    ASSERT_NE(box, nullptr);
    const auto file = dir.path() / ("schnitt" + std::to_string(mit) + ".pdf");
    ASSERT_TRUE(qp.SaveToFile(file.string()));
    const karvelo::test::GreyPage g = karvelo::test::RenderGrey(file, 1, 600);
    ASSERT_GT(g.width, 0);
    int32_t n = 0, schwarz = 0;
    // Left of the pressure screw (half width 30 / 2 x 0.25) and the axis.
    const double mitte = box->x + box->w / 2;
    for (double x = box->x + 1; x < mitte - 5; x += 0.05) {
      for (double y = box->y + 0.4; y < box->y + box->h - 0.4; y += 0.05) {
        ++n;
        schwarz += g.At(x, y) < 128 ? 1 : 0;
      }
    }
    ASSERT_GT(n, 0);
    dunkel[mit] = static_cast<double>(schwarz) / n;
  }
  EXPECT_EQ(dunkel[0], 0);
  EXPECT_GT(dunkel[1], 0.02);
}

// No number or text of the drawing prints over another or over a line:
// the rows of short chains ("25 50 45" printed "5045", "50" under "100"),
// the 1:4 section's "15" beside callout VI, the reinforcement text beside
// callout V or over a thickening on the inner face. Every type, every load
// level, with and without such a thickening at the anchor's height.
TEST_F(EinspannAnkerBlattTest, NoTextOfTheDrawingPrintsOverAnotherOrOverALine) {
  for (const char* typ : {"PK-E", "PK-EA", "PK-EJ", "PK-EJA"}) {
    for (int32_t stufe = 1; stufe <= 8; ++stufe) {
      for (bool aufdickung : {false, true}) {
        SCOPED_TRACE(std::string(typ) + " Stufe " + std::to_string(stufe) +
                     (aufdickung ? " mit Aufdickung innen" : ""));
        auto p = EinspannPlatte(typ, stufe);
        if (aufdickung) {
          TVerformung innen;
          innen.Setzen(0, p->PKE[0]->GetPosY() - 150, 0, 400, 400, 40);
          p->Form = {innen};
        }
        Neu();
        Zeichnen(*p);
        for (const auto& b : karvelo::test::LayoutPruefen(Seite())) {
          ADD_FAILURE() << b.Beschreibung();
        }
      }
    }
  }
}

TEST_F(EinspannAnkerBlattTest, SheetOfAPanelWithoutAnchorKeepsItsFrame) {
  TProjektDaten pd;
  auto p = EinspannPlatte("PK-E", 1);
  const TDetail d(p->PKE[0]->GetAnkerName(), "E1", "", "", "", "", "E1", 2, 100, 0, "");
  int32_t seiten = 0;
  EinspannAnkerBlatt(doc_, qp_, pd, d, *p, seiten, "3 PK-E");
  const std::size_t mit = Seite().ops.size();
  EXPECT_NE(FindText(Seite(), "Seite 1/3 PK-E"), nullptr);
  p->PKE.clear();
  EinspannAnkerBlatt(doc_, qp_, pd, d, *p, seiten, "3 PK-E");
  EXPECT_EQ(seiten, 2);
  EXPECT_EQ(qp_.PageCount(), 2);
  EXPECT_LT(Seite().ops.size(), mit);
  EXPECT_NE(FindText(Seite(), "Seite 2/3 PK-E"), nullptr);
  EXPECT_EQ(FindText(Seite(), "gez. LL 14x80"), nullptr);
}

}  // namespace
