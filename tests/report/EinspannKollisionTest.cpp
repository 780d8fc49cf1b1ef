// The corner-positioning sheet: the plan on the recording backend (turning
// arcs, chains, the clearance and a collision) and the written file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Textsprache.h"
#include "model/panel/EckGeometrie.h"
#include "model/panel/FertigteilEJ.h"
#include "report/ej/PKEKollision.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOpKind;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

class EinspannKollisionTest : public karvelo::test::GlobalsTest {
 protected:
  // The plan of FE1 and FE2 on a fresh writer; its only page.
  const karvelo::PdfPage& Plan(const TFertigteilEJ& FE1, const TFertigteilEJ& FE2, bool P, float R1,
                               float R2, float E) {
    dok_.DokumentBeginnen(qp_);
    PKE_Positionierung(dok_, qp_, FE1, FE2, P, R1, R2, E);
    EXPECT_EQ(dok_.Skalieren, 1.0f);
    EXPECT_EQ(qp_.Scale(), 1.0);
    return qp_.Page(1);
  }
  // Texts of a page that start with `anfang`.
  static std::vector<const karvelo::PdfOp*> Texte(const karvelo::PdfPage& s,
                                                  const std::string& anfang) {
    std::vector<const karvelo::PdfOp*> v;
    for (const karvelo::PdfOp* op : TextOps(s)) {
      if (op->text.rfind(anfang, 0) == 0) v.push_back(op);
    }
    return v;
  }

  TPdfDokument dok_;
  karvelo::PdfWriter qp_;
};

TEST_F(EinspannKollisionTest, TurningArcsHaveTheRadiiOfTheChosenFastening) {
  struct Fall {
    float R1, R2;
  };
  for (const Fall f : {Fall{105, 150}, Fall{127.5f, 127.5f}, Fall{150, 105}}) {
    SCOPED_TRACE(f.R1);
    TPdfDokument dok;
    karvelo::PdfWriter qp;
    dok.DokumentBeginnen(qp);
    TFertigteilEJ FE1, FE2;
    PKE_Positionierung(dok, qp, FE1, FE2, true, f.R1, f.R2, 0);
    const double S = 176.0 / (FE1.GetBreite() / 2);
    const auto boegen = OpsOf(qp.Page(1), PdfOpKind::Arc);
    ASSERT_EQ(boegen.size(), 2u);
    // Anchor 1 first (pointing down, arc 90 to 270), then anchor 2.
    EXPECT_NEAR(boegen[0]->w / 2, f.R1 * S, 1e-3);
    EXPECT_NEAR(boegen[1]->w / 2, f.R2 * S, 1e-3);
    EXPECT_EQ(boegen[0]->angle, 90);
    EXPECT_EQ(boegen[1]->angle, 0);
    EXPECT_FALSE(boegen[0]->dash.empty());
  }
}

TEST_F(EinspannKollisionTest, ClearanceIsAChainWhenTheAnchorsAreApart) {
  TFertigteilEJ FE1, FE2;
  const TEckGeometrie g = EckGeometrieBerechnen(FE1, FE2, true, 0);
  ASSERT_TRUE(g.KlarheitGueltig);
  ASSERT_GT(g.Klarheit1, 0);
  ASSERT_GT(g.Klarheit2, 0);
  const karvelo::PdfPage& s = Plan(FE1, FE2, true, 127.5f, 127.5f, 0);
  EXPECT_TRUE(Texte(s, "Kollision").empty());
  EXPECT_NE(karvelo::test::FindText(s, Runden(g.Klarheit2, 0)), nullptr);
  EXPECT_NE(karvelo::test::FindText(s, Runden(g.Klarheit1, 0)), nullptr);
  EXPECT_NE(karvelo::test::FindText(s, "Stb.-Decke"), nullptr);
  EXPECT_NE(karvelo::test::FindText(s, "Stb.-Balkonplatte"), nullptr);
}

TEST_F(EinspannKollisionTest, CollidingAnchorsAreShownInRedOverTheirOverlap) {
  TFertigteilEJ FE1, FE2;
  FE2.SetBreite(1000);  // anchor 2 close to the corner, inside anchor 1's reach
  FE2.Neuberechnen();
  const TEckGeometrie g = EckGeometrieBerechnen(FE1, FE2, true, 0);
  ASSERT_LT(g.Klarheit2, 0);
  const karvelo::PdfPage& s = Plan(FE1, FE2, true, 127.5f, 127.5f, 0);
  const auto k = Texte(s, "Kollision");
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0]->text, "Kollision " + Runden(g.Klarheit2, 0));
  EXPECT_EQ(k[0]->textColor, (karvelo::PdfColor{0.8, 0, 0}));
  // The red stretch runs from anchor 2's axis to anchor 1's reach.
  const double S = 176.0 / (FE1.GetBreite() / 2);
  bool rot = false;
  for (const karvelo::PdfOp* op : OpsOf(s, PdfOpKind::Line)) {
    if (op->lineColor == karvelo::PdfColor{0.8, 0, 0} &&
        std::fabs(std::fabs(op->y2 - op->y) - (-g.Klarheit2) * S) < 1e-3) {
      rot = true;
    }
  }
  EXPECT_TRUE(rot);
  // Everything after it is black again.
  EXPECT_EQ(TextOps(s).back()->textColor, (karvelo::PdfColor{0, 0, 0}));
}

TEST_F(EinspannKollisionTest, SheetIsOneFramedPageNamedKollision) {
  TFertigteilEJ FE1, FE2;
  FE1.PlattenName = "Attika Nord 1";
  FE2.PlattenName = "Attika West 1";
  FE1.PKE[0]->DetailName = "E1";
  FE2.SetBreite(1000);
  FE2.Neuberechnen();
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(KollisionDateiName);
  std::vector<std::string> meldungen;
  ASSERT_TRUE(Kollisionkontrolle_pdfErstellen(
      TProjektDaten(), FE1, FE2, true, 127.5f, 150, 0, pdf.string(),
      [&](const std::string& m) { meldungen.push_back(m); }, karvelo::kDeutsch));
  EXPECT_TRUE(meldungen.empty());
  karvelo::test::SheetAufheben(pdf);
  const std::string text =
      karvelo::test::Squeezed(karvelo::test::RunPoppler("pdftotext", "-q -layout", pdf));
  EXPECT_NE(text.find("Seite 1/1 PK-E Kollision"), std::string::npos);
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
}

// The variants of the corner: which panel runs through, with and without a
// return, panels of different thickness. Each is a whole sheet whose chains
// give the corner dimension where the butting panel begins.
TEST_F(EinspannKollisionTest, CornerVariantsAreWrittenWithTheirCornerDimension) {
  struct Fall {
    const char* Datei;
    bool P;
    float E;
    float Dicke2;
  };
  const Fall faelle[] = {{"ecke-p1.pdf", true, 0, 120},
                         {"ecke-p1-e220.pdf", true, 220, 120},
                         {"ecke-p2.pdf", false, 0, 160},
                         {"ecke-p2-e100.pdf", false, 100, 160}};
  karvelo::test::TempFolder tmp;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Datei);
    TFertigteilEJ FE1, FE2;
    FE1.PlattenName = "A1";
    FE2.PlattenName = "B1";
    FE2.SetDicke(f.Dicke2);
    FE2.Neuberechnen();
    const TEckGeometrie g = EckGeometrieBerechnen(FE1, FE2, f.P, f.E);
    TPdfDokument dok;
    karvelo::PdfWriter qp;
    dok.DokumentBeginnen(qp);
    PKE_Positionierung(dok, qp, FE1, FE2, f.P, 105, 150, f.E);
    EXPECT_NE(karvelo::test::FindText(qp.Page(1), Runden(g.Eckmass, 0)), nullptr) << g.Eckmass;
    const auto pdf = tmp.path() / f.Datei;
    ASSERT_TRUE(Kollisionkontrolle_pdfErstellen(TProjektDaten(), FE1, FE2, f.P, 105, 150, f.E,
                                                pdf.string(), {}, karvelo::kDeutsch));
    EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
    EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
    karvelo::test::SheetAufheben(pdf);
  }
}

}  // namespace
