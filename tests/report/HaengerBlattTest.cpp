// The hanger's detail drawing and the sheets of the hanger report: callouts
// and texts per model and built-in part, the scale and the records, the
// part a detail stands for (the upper dowel by its short sleeve text), one
// page per sheet counted by the same code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Text.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/details/HZDetailblatt.h"
#include "report/details/HaengerBlatt.h"
#include "report/details/ZahnhalteAnkerBlatt.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::Anzahl;
using karvelo::test::DetailVon;
using karvelo::test::FindText;
using karvelo::test::HaengerPlatte;
using karvelo::test::KitTest;
using karvelo::test::Verweise;

class HaengerBlattTest : public KitTest {
 protected:
  // The hanger's drawing as the hanger report prepares it, into the sheet's
  // area.
  void Zeichnen(const TFertigteilHZ& p) {
    const THaengezuganker& h = p.PKH1();
    beton_.SetBetonWand("", 200, 70, false, false, false);
    ft_.SetBetonFT("", p.GetHoehe() / 2 - h.GetPosY(), p.GetDicke(), true, false, 0, 0, 0);
    HaengezugAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, h, ft_, beton_, p.Form);
  }
  TBetonWand beton_;
  TBetonFT ft_;
};

TEST_F(HaengerBlattTest, CalloutsPerModelAndLevel) {
  struct Fall {
    const char* typ;
    const char* stufe;
    std::vector<std::string> verweise;
  } faelle[] = {
      {"PK-H1", "22,0", {"I", "II", "III", "IV"}},
      {"PK-H2", "22,0", {"I", "II", "III", "IV", "V"}},
      {"PK-H1A", "22,0", {"I", "II", "III", "IV", "V", "VI"}},
      // The three largest levels have no dowel washer callout below.
      {"PK-H1", "38,0", {"I", "II", "III"}},
      {"PK-H2", "48,0", {"I", "II", "III", "IV"}},
      {"PK-H2A", "70,0", {"I", "II", "III", "IV", "V"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.typ) + " " + f.stufe);
    Neu();
    const auto p = HaengerPlatte(f.typ, f.stufe);
    Zeichnen(*p);
    EXPECT_EQ(Verweise(Seite()), f.verweise);
    EXPECT_EQ(Anzahl(Seite(), Runden(p->PKH1().GetWinkel(), 1) + "\u00B0"), 1);
    EXPECT_EQ(Anzahl(Seite(), p->PKH1().DetailName), 1);
    EXPECT_EQ(doc_.Skalieren, 1.0f);
    EXPECT_EQ(qp_.Scale(), 1.0);
    EXPECT_EQ(qp_.DroppedOps(), 0);
  }
}

TEST_F(HaengerBlattTest, InsertTextsByBuiltInPart) {
  struct Fall {
    const char* einbauteil;
    int32_t b500b, b500bnr;
  } faelle[] = {{"", 1, 0}, {"PK-HE-22,0 NR", 0, 1}, {"VKA-CE 38/17", 0, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.einbauteil);
    Neu();
    const auto p = HaengerPlatte("PK-H1", "22,0", f.einbauteil);
    Zeichnen(*p);
    EXPECT_EQ(Anzahl(Seite(), p->PKH1().Einbauteil), 1);
    EXPECT_EQ(Anzahl(Seite(), "B 500B"), f.b500b);
    EXPECT_EQ(Anzahl(Seite(), "B 500B NR"), f.b500bnr);
    EXPECT_EQ(Anzahl(Seite(), p->PKH1().EinbauteilName), 1);
  }
}

TEST_F(HaengerBlattTest, RecordsTakeTheWallAndThePanelBelowTheHanger) {
  const auto p = HaengerPlatte("PK-H1", "22,0");
  Zeichnen(*p);
  const float h = p->PKH1().GetHoehe();
  EXPECT_NUM_NEAR(ft_.GetHoehe(), p->GetHoehe() / 2 - p->PKH1().GetPosY() + 250, 1e-3);
  EXPECT_NUM_NEAR(beton_.GetHoehe(), std::max(h + 320, ft_.GetHoehe()), 1e-3);
  EXPECT_FALSE(beton_.GetRandOben());
  // The A models' wall: its top drawn, as wide as the plate's depth + 50.
  Neu();
  const auto a = HaengerPlatte("PK-H1A", "6,0");
  Zeichnen(*a);
  EXPECT_TRUE(beton_.GetRandOben());
  EXPECT_NUM_NEAR(beton_.GetBreite(), 130, 1e-4);
  EXPECT_NUM_NEAR(beton_.GetHoehe(), a->PKH1().GetHoehe() + 250, 1e-3);
}

TEST_F(HaengerBlattTest, DrawingStaysBetweenHeaderAndTitleBlock) {
  // A panel lower than its hanger (the drawing is shifted by the wall's
  // overhang) and a tall one (shifted by the panel above the hanger). The
  // geometry fits the area (40 to 190); the chains below it run 10 mm lower.
  for (float hoehe : {900.0f, 3000.0f}) {
    SCOPED_TRACE(hoehe);
    Neu();
    auto p = HaengerPlatte("PK-H2", "38,0");
    p->SetHoehe(hoehe);
    p->Neuberechnen();
    Zeichnen(*p);
    for (const PdfOp& op : Seite().ops) {
      if (op.kind == PdfOpKind::Text) continue;
      const karvelo::test::Rahmen r = karvelo::test::Umriss(op);
      if (op.kind == PdfOpKind::Line) {
        EXPECT_GE(std::min(op.y, op.y2), 40 - 1);
        EXPECT_LE(std::max(op.y, op.y2), 190 + 10);
      } else if (!op.path.empty()) {
        EXPECT_GE(r.oben, 40 - 1);
        EXPECT_LE(r.unten, 190 + 10);
      }
    }
  }
}

TEST_F(HaengerBlattTest, ScaleOfZeroBecomesTheSmallestScale) {
  const auto p = HaengerPlatte("PK-H1", "22,0");
  beton_.SetBetonWand("", 200, 70, false, false, false);
  ft_.SetBetonFT("", 500, 120, true, false, 0, 0, 0);
  HaengezugAnkerZeichnen(doc_, qp_, 25, 40, 75, 150, p->PKH1(), ft_, beton_, p->Form);
  const auto boxen = karvelo::test::OpsOf(Seite(), PdfOpKind::Box);
  ASSERT_FALSE(boxen.empty());
  EXPECT_NUM_NEAR(boxen[0]->w, 70 * 0.0001, 1e-6);  // the wall at 1 : 10000
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
}

TEST_F(HaengerBlattTest, FrontViewCalloutsClearTheInsertTexts) {
  // Level 70: the lower part is wide; its callouts left of the front view
  // and the insert's designation right of the panel must not meet.
  const auto p = HaengerPlatte("PK-H2", "70,0");
  Zeichnen(*p);
  const PdfOp* einbau = FindText(Seite(), p->PKH1().Einbauteil);
  const PdfOp* unten = FindText(Seite(), "PK-HO1K");
  ASSERT_NE(einbau, nullptr);
  ASSERT_NE(unten, nullptr);
  EXPECT_LT(einbau->x + einbau->width, unten->x);
}

TEST(HuelseKurztext, PrefixAndTheDesignationFromItsEleventhCharacter) {
  EXPECT_EQ(HuelseKurztext("Rundhülse Ø 16x100", true), "P-Rh Ø 16x100");
  EXPECT_EQ(HuelseKurztext("Ovalhülse 44/18x100", true), "R-Oh 44/18x100");
  EXPECT_EQ(HuelseKurztext("Rundhülse Ø 40x100", false), "M-Rh Ø 40x100");
  EXPECT_EQ(HuelseKurztext("Ovalhülse 44/18x100", false), "M-Oh 44/18x100");
  EXPECT_EQ(HuelseKurztext("Rundhülse", true), "P-Rh ");
}

TEST(HZDetailblattWahl, UpperDowelIsTheOneWhoseShortSleeveTextIsTheDetails) {
  auto p = karvelo::test::OberDuebelPlatte();
  ASSERT_NE(dynamic_cast<const TVerdollung*>(&p->DZo1()), nullptr);
  p->DZo2().Einbauteil = "Ovalhülse 44/18x100";
  p->DZu2().Einbauteil = "Ovalhülse 44/18x100";
  struct Fall {
    const TBauteil* teil;
    bool oben;
  } faelle[] = {{&p->DZo1(), true}, {&p->DZo2(), true}, {&p->DZu1(), false}, {&p->DZu2(), false}};
  for (const Fall& f : faelle) {
    TDetail d = DetailVon(*f.teil);
    if (f.oben) d.Einbauteil = HuelseKurztext(f.teil->Einbauteil, true);
    EXPECT_EQ(HZDetailblattWahl(d, *p).Teil, f.teil) << d.Einbauteil;
  }
}

TEST(HZDetailblattWahl, PartOfEveryKindOfDetail) {
  const auto h = HaengerPlatte("PK-H1", "22,0");
  EXPECT_EQ(HZDetailblattWahl(DetailVon(h->PKH1()), *h).Teil, &h->PKH1());
  // The default panel: plain compression screws above, anchors with plate
  // below; a plate detail names its anchor's plate.
  const auto* unten = dynamic_cast<const TDruckZugAnker*>(&h->DZu1());
  ASSERT_NE(unten, nullptr);
  ASSERT_GT(unten->GetPBreite(), 0);
  TDetail platte = DetailVon(h->DZu1());
  platte.Bezeichnung = unten->GetDZAName(true);
  const HZDetailblattTeil t = HZDetailblattWahl(platte, *h);
  EXPECT_EQ(t.Teil, &h->DZu1());
  EXPECT_TRUE(t.Platte);
  EXPECT_FALSE(HZDetailblattWahl(DetailVon(h->DZu1()), *h).Platte);
  EXPECT_EQ(HZDetailblattWahl(DetailVon(h->DZo1()), *h).Teil, &h->DZo1());
  TDetail fremd = DetailVon(h->DZo1());
  fremd.Name = "anders";
  EXPECT_EQ(HZDetailblattWahl(fremd, *h).Teil, &h->DZu1());
  const auto z = karvelo::test::ZahnPlatte(4);
  EXPECT_EQ(HZDetailblattWahl(DetailVon(z->DZo1()), *z).Teil, &z->DZo1());
}

class HZDetailblattTest : public KitTest {
 protected:
  TProjektDaten pd_;
};

TEST_F(HZDetailblattTest, EverySheetTakesOnePageAndADryRunCountsThem) {
  const auto h1 = HaengerPlatte("PK-H1", "22,0");
  const auto h2 = HaengerPlatte("PK-H2A", "48,0", "VKA-CE 38/17");
  const auto z = karvelo::test::ZahnPlatte(0);
  const std::vector<std::pair<TDetail, const TFertigteilHZ*>> liste = {
      {DetailVon(h1->PKH1()), h1.get()},
      {DetailVon(h2->PKH1()), h2.get()},
      {DetailVon(z->DZo1()), z.get()}};
  // The dry run on a scratch writer, then the report with the total.
  int32_t probe = 0;
  {
    PdfWriter qp;
    TPdfDokument doc;
    doc.DokumentBeginnen(qp);
    for (const auto& [d, p] : liste) ASSERT_TRUE(HZDetailblatt(doc, qp, pd_, d, *p, probe, "?"));
    EXPECT_EQ(qp.PageCount(), probe);
  }
  EXPECT_EQ(probe, 3);
  int32_t seiten = 0;
  const std::string ges = karvelo::IntText(probe) + " PK-H";
  for (const auto& [d, p] : liste) HZDetailblatt(doc_, qp_, pd_, d, *p, seiten, ges);
  EXPECT_EQ(seiten, 3);
  ASSERT_EQ(qp_.PageCount(), 3);
  for (int32_t s = 1; s <= 3; ++s) {
    EXPECT_NE(FindText(qp_.Page(s), "Seite " + std::to_string(s) + "/3 PK-H"), nullptr) << s;
  }
}

TEST_F(HZDetailblattTest, DowelsAndCompressionScrewsGetASheetOfTheirOwn) {
  const auto d = karvelo::test::DuebelPlatte();
  int32_t seiten = 0;
  EXPECT_TRUE(HZDetailblatt(doc_, qp_, pd_, DetailVon(d->DZu1()), *d, seiten, "2"));
  EXPECT_NE(FindText(Seite(), "Keine Kraft-"), nullptr);
  const auto h = HaengerPlatte("PK-H1", "22,0");
  EXPECT_TRUE(HZDetailblatt(doc_, qp_, pd_, DetailVon(h->DZo1()), *h, seiten, "2"));
  EXPECT_NE(FindText(Seite(), "Auf minimale bzw. maximale Einschraubtiefe achten!"), nullptr);
  EXPECT_EQ(seiten, 2);
  EXPECT_EQ(qp_.PageCount(), 2);
}

TEST_F(HZDetailblattTest, HangerOfAngleZeroKeepsTheFrameWithoutDrawing) {
  auto p = HaengerPlatte("PK-H1", "22,0");
  p->PKH1().SetWinkel(0);
  const TDetail d = DetailVon(p->PKH1());
  int32_t seiten = 0;
  HaengezugAnkerBlatt(doc_, qp_, pd_, d, *p, p->PKH1(), seiten, "1");
  const std::size_t mitBlatt = Seite().ops.size();
  Neu();
  TKundenDaten K = HZDetailblattOptionen({&p->PKH1(), false});
  doc_.KRahmen_Zeichnen(qp_, pd_, d, K, "1", "1", true, true);
  EXPECT_EQ(Seite().ops.size(), mitBlatt);
  EXPECT_EQ(seiten, 1);
}

TEST_F(HZDetailblattTest, TitleBlockShowsThePartsMaterialAndAccessories) {
  auto p = HaengerPlatte("PK-H1", "22,0");
  p->PKH1().Material = "1.4571";
  p->PKH1().Zubehoer.assign(3, std::nullopt);
  p->PKH1().Zubehoer[2] = TZubehoer::Neu("Sechskantmutter M16", "4711", "P", 2, 3, 1, 0);
  int32_t seiten = 0;
  HaengezugAnkerBlatt(doc_, qp_, pd_, DetailVon(p->PKH1()), *p, p->PKH1(), seiten, "1");
  EXPECT_NE(FindText(Seite(), "1.4571"), nullptr);
  EXPECT_NE(FindText(Seite(), "Sechskantmutter M16"), nullptr);
}

TEST_F(HZDetailblattTest, ToothAnchorSheetLeavesTheProjectsPartAsItWas) {
  const auto z = karvelo::test::ZahnPlatte(4);
  const auto& anker = dynamic_cast<const TZahnhalteAnker&>(z->DZo1());
  const float d = anker.Schraube.US.GetDurchmesser();
  const std::string typ = anker.Schraube.US.GetTyp();
  int32_t seiten = 0;
  ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, DetailVon(anker), *z, seiten, "1"));
  EXPECT_EQ(anker.Schraube.US.GetDurchmesser(), d);
  EXPECT_EQ(anker.Schraube.US.GetTyp(), typ);
  EXPECT_NE(FindText(Seite(), "Seite 1/1"), nullptr);
}

}  // namespace
