// The restraint report's statics sheet, statics basis pages, panel drawing
// and the wind-zone sketch on the recording backend.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEBild.h"
#include "report/ej/PKEGrundlagen.h"
#include "report/ej/PKEPlattenStatik.h"
#include "report/ej/PKEUebersicht.h"
#include "report/ej/PKEZeichnung.h"
#include "report/kit/WindlastSkizze.h"
#include "tests/report/EinspannStatikProjekt.h"
#include "tests/report/LayoutPruefung.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_statik_test {

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

std::vector<const TFertigteilEJ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

TVerformung Form(float X, float Y, float Z, float H, float B, float D) {
  TVerformung v;
  v.Setzen(X, Y, Z, H, B, D);
  return v;
}

// The text standing in the same row as `label` (same baseline) nearest to
// the right of x, or "" when there is none.
std::string RechtsVon(const PdfPage& s, const PdfOp& label, double x) {
  const PdfOp* best = nullptr;
  for (const PdfOp* op : TextOps(s)) {
    if (std::fabs(op->y - label.y) > 1e-6 || op->x <= x) continue;
    if (best == nullptr || op->x < best->x) best = op;
  }
  return best != nullptr ? best->text : "";
}

int32_t Anzahl(const PdfPage& s, const std::string& text) {
  int32_t n = 0;
  for (const PdfOp* op : TextOps(s)) n += op->text == text ? 1 : 0;
  return n;
}

class EinspannStatikTest : public karvelo::test::GlobalsTest {
 protected:
  EinspannStatikTest() {
    dok_.DokumentBeginnen(qp_);
    PKE_DokumentEinrichten(dok_);
  }
  // The sheet of panel p on page 1.
  const PdfPage& Blatt(const TFertigteilEJ& p) {
    PKE_PlattenStatik(dok_, qp_, p, PKE_Ergebnis(p));
    return qp_.Page(1);
  }

  TPdfDokument dok_;
  karvelo::PdfWriter qp_;
};

// --- The statics sheet ----------------------------------------------------------------

// The unit "[cm]" of the centre of gravity stands on the sheet where the
// reader sees it, not under the grey cell of the row drawn after it; no
// text of the sheet is covered by a fill painted later.
TEST_F(EinspannStatikTest, NoTextOfTheSheetIsCoveredByALaterFill) {
  TFertigteilEJ p;
  p.Form = {Form(0, 0, 0, 300, 400, 50)};
  const PdfPage& s = Blatt(p);
  EXPECT_EQ(Anzahl(s, "[cm]"), 2);
  EXPECT_EQ(FindText(s, "-5,0"), nullptr);
  for (const auto& b : karvelo::test::LayoutPruefen(s)) {
    if (b.Regel == "Text verdeckt") ADD_FAILURE() << b.Beschreibung();
  }
}

TEST_F(EinspannStatikTest, FormTablesListUpToThreePerKindAndNumberTheFasteningBlock) {
  struct Fall {
    const char* Name;
    std::vector<TVerformung> Formen;
    int32_t Nummer;
    bool Verstaerkungen, Oeffnungen;
    std::vector<std::string> Texte;  // must stand on the sheet
  };
  const Fall faelle[] = {
      {"no forms", {}, 8, false, false, {}},
      {"inner thickening of 50 mm (Z below 0) counts negative",
       {Form(0, 0, -60, 300, 400, 50)},
       9,
       true,
       false,
       {"-5,0", "1."}},
      // Z 0 is the inner face: the thickness is printed as it is.
      {"thickening on the inner face (Z 0) counts positive",
       {Form(0, 0, 0, 300, 400, 50)},
       9,
       true,
       false,
       {"5,0", "1."}},
      {"outer thickening", {Form(0, 0, 120, 300, 400, 40)}, 9, true, false, {"4,0"}},
      {"an opening", {Form(0, 0, 0, 200, 200, 0)}, 9, false, true, {"20,0"}},
      // A full kind is skipped and the scan goes on: the thickening after the
      // fourth opening is still listed.
      {"four openings, then a thickening",
       {Form(900, 0, 0, 100, 100, 0), Form(500, 0, 0, 100, 100, 0), Form(100, 0, 0, 100, 100, 0),
        Form(-300, 0, 0, 100, 100, 0), Form(-900, 0, 120, 100, 100, 30)},
       10,
       true,
       true,
       {"3,0"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    TFertigteilEJ p;
    p.Form = f.Formen;
    EXPECT_EQ(PKE_BefestigungsNummer(p), f.Nummer);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    PKE_PlattenStatik(dok, qp, p, PKE_Ergebnis(p));
    const PdfPage& s = qp.Page(1);
    EXPECT_NE(FindText(s, std::to_string(f.Nummer) + ". Verwendete ZUVO-Fertigteilbefestigungen"),
              nullptr);
    const std::string v = std::to_string(8) + ". Verstärkungen  [cm]";
    EXPECT_EQ(FindText(s, v) != nullptr, f.Verstaerkungen);
    const std::string o = std::to_string(f.Verstaerkungen ? 9 : 8) + ". Öffnungen  [cm]";
    EXPECT_EQ(FindText(s, o) != nullptr, f.Oeffnungen);
    for (const std::string& t : f.Texte) EXPECT_NE(FindText(s, t), nullptr) << t;
    EXPECT_EQ(FindText(s, "4."), nullptr);
  }
  // The scan itself: three openings and the thickening after them.
  TFertigteilEJ p;
  p.Form = faelle[5].Formen;
  const PKEFormen f = PKE_FormenListen(p);
  ASSERT_EQ(f.Oeffnungen.size(), 3u);
  ASSERT_EQ(f.Verstaerkungen.size(), 1u);
  EXPECT_EQ(f.Verstaerkungen[0], &p.Form[4]);
  EXPECT_EQ(f.Oeffnungen[2], &p.Form[2]);
}

TEST_F(EinspannStatikTest, BrickFacingSplitsTheThicknessRow) {
  for (const float R : {0.f, 20.f}) {
    SCOPED_TRACE(R);
    TFertigteilEJ p;
    p.SetRiemchenDicke(R);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    PKE_PlattenStatik(dok, qp, p, PKE_Ergebnis(p));
    const PdfPage& s = qp.Page(1);
    const PdfOp* dicke = FindText(s, "Dicke");
    ASSERT_NE(dicke, nullptr);
    EXPECT_EQ(RechtsVon(s, *dicke, dicke->x), Runden(p.GetDicke() / 10, 1));
    // The facing: a second symbol f with index R and its thickness.
    EXPECT_EQ(FindText(s, "R") != nullptr, R > 0);
    EXPECT_EQ(Anzahl(s, "2,0"), R > 0 ? 1 : 0);
  }
}

TEST_F(EinspannStatikTest,
       UtilisationsDeflectionAndSupportLoadsAreTheModelsAtItsGoverningCombinations) {
  karvelo::Dokument d;
  karvelo::test::EinspannStatikProjektFuellen(d);
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = d.FE[i];
    SCOPED_TRACE(p.PlattenName);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    const TPKEErgebnis e = PKE_Ergebnis(p);
    PKE_PlattenStatik(dok, qp, p, e);
    const PdfPage& s = qp.Page(1);
    const auto wert = [&](const std::string& label) {
      const PdfOp* op = FindText(s, label);
      return op != nullptr ? RechtsVon(s, *op, op->x) : "<no " + label + ">";
    };
    const auto prozent = [](float u) { return Runden(u * 100, 2) + "%"; };
    // The interaction, like every check, at the combination the model found
    // governing, not recomputed at another one.
    EXPECT_EQ(wert("Biegespannung"), prozent(e.Auslastung[0]));
    EXPECT_EQ(wert("Querkraft"), prozent(e.Auslastung[1]));
    EXPECT_EQ(wert("Normalkraft"), prozent(e.Auslastung[2]));
    EXPECT_EQ(wert("Interaktion"), prozent(e.Auslastung[3]));
    EXPECT_EQ(wert("Einspannung"), prozent(e.Auslastung[4]));
    EXPECT_EQ(wert("vorh. Verformung"), prozent(e.Auslastung[8]));
    EXPECT_NE(FindText(s, Runden(e.w, 2) + "mm"), nullptr);
    EXPECT_NE(FindText(s, Runden(e.D_d, 2)), nullptr);
    EXPECT_NE(FindText(s, Runden(e.Z_d, 2)), nullptr);
    EXPECT_NE(FindText(s, Runden(e.H_d, 2)), nullptr);
    // One proof mark per utilisation that is not 0, and a cross per bound
    // of the layout the panel does not keep, per rule it breaks and per
    // failing check the sheet has no row for (in its note box).
    auto marken = static_cast<int32_t>(PKE_KastenKreuze(e).size());
    for (const std::size_t k : {0u, 1u, 2u, 3u, 4u, 8u}) marken += e.Auslastung[k] != 0 ? 1 : 0;
    int32_t bilder = 0;
    for (const PdfOp* op : OpsOf(s, PdfOpKind::Image)) bilder += op->w < 5 ? 1 : 0;
    EXPECT_EQ(bilder, marken);

    // Every combination a proof names, numbered as every page numbers them:
    // label and design forces of each row.
    const TEinspannAuswertung& A = e.Auswertung;
    for (const int32_t kombination : PKE_UebersichtKombinationen(A)) {
      const PdfOp* lf = FindText(s, "LF" + std::to_string(kombination + 1));
      ASSERT_NE(lf, nullptr);
      const auto c = static_cast<std::size_t>(kombination);
      // The label's lines lie in its row: from the row's top to the next
      // row's (a long label makes its row taller).
      const double oben = lf->y - 0.7 * 4.5;
      double unten = 1e9;
      for (const PdfOp* op : TextOps(s)) {
        if (op->x < 84 && op->text.rfind("LF", 0) == 0 && op->y > lf->y + 1) {
          unten = std::min(unten, op->y - 0.7 * 4.5);
        }
      }
      std::string label;
      for (const PdfOp* op : TextOps(s)) {
        if (op->x > 84 && op->x < 102 && op->size <= 5 && op->y > oben && op->y < unten) {
          label += (label.empty() ? "" : " ") + op->text;
        }
      }
      EXPECT_EQ(label, PKE_UeberlagerungText(kombination));
      // A label of three lines makes its row taller: nothing in the rows is
      // cut, set over another text or below 5 pt.
      for (const karvelo::test::LayoutBefund& x : karvelo::test::LayoutPruefen(s)) {
        if (x.Ort.x0 > 78 && x.Ort.x1 < 153 && x.Ort.y0 > oben - 1 && x.Ort.y0 < unten) {
          ADD_FAILURE() << x.Beschreibung();
        }
      }
      EXPECT_EQ(RechtsVon(s, *lf, 102), Runden(A.N_d[c], 2));
    }
  }
}

// The row of the anchors' edge distances shows the two anchors that carry
// the loads: on a panel of three the outermost two, in the list's order,
// whichever place the list gives them, never the one between them.
TEST_F(EinspannStatikTest, EdgeDistancesAreThoseOfTheAnchorsThatCarryTheLoads) {
  const std::vector<std::vector<float>> listen = {
      {900, -900, -1300}, {-1300, 900, -900}, {-900, -1300, 900}, {1300, -900}};
  for (const std::vector<float>& lage : listen) {
    TFertigteilEJ p;
    p.SetBreite(3000);
    while (p.PKE.size() < lage.size()) p.PKE.push_back(std::make_unique<TEinspannAnker>());
    std::vector<float> aussen;
    for (std::size_t i = 0; i < lage.size(); ++i) {
      p.PKE[i]->SetPosX(lage[i]);
      if (lage[i] != -900 || lage.size() == 2) aussen.push_back(lage[i]);
    }
    p.Neuberechnen();
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    PKE_PlattenStatik(dok, qp, p, PKE_Ergebnis(p));
    const PdfPage& s = qp.Page(1);
    const PdfOp* label = FindText(s, "Abstand");
    ASSERT_NE(label, nullptr);
    const auto rand = [&](float x) {
      return Runden(std::fabs(p.GetBreite() / 2 - std::fabs(x)) / 10, 1);
    };
    SCOPED_TRACE(testing::PrintToString(lage));
    const std::string erster = RechtsVon(s, *label, label->x);
    double x = 1e9;
    for (const PdfOp* op : TextOps(s)) {
      if (std::fabs(op->y - label->y) < 1e-6 && op->text == erster && op->x > label->x) {
        x = std::min(x, op->x);
      }
    }
    EXPECT_EQ(erster, rand(aussen[0]));
    EXPECT_EQ(RechtsVon(s, *label, x), rand(aussen[1]));
  }
}

TEST_F(EinspannStatikTest, FasteningPictureFollowsTheAnchorTypeAndIsEmbeddedOnce) {
  struct Fall {
    const char* Typ;
    const char* Bild;
  };
  for (const Fall f : {Fall{"PK-EJA", "PKEJA"}, Fall{"PK-EJ", "PKEJ"}, Fall{"PK-EA", "PKEA"},
                       Fall{"PK-E", "PKE"}, Fall{"PK-X", "PKE"}}) {
    EXPECT_EQ(PKE_BefestigungsBild(f.Typ), f.Bild) << f.Typ;
  }
  for (const char* typ : {"PK-EJA", "PK-E"}) {
    SCOPED_TRACE(typ);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    TFertigteilEJ p;
    for (auto& a : p.PKE) a->SetAnkertyp(typ);
    p.Neuberechnen();
    const std::size_t vorher = qp.Images().size();
    PKE_PlattenStatik(dok, qp, p, PKE_Ergebnis(p));
    qp.NewPage();
    PKE_PlattenStatik(dok, qp, p, PKE_Ergebnis(p));
    // Two sheets, one embedded picture.
    ASSERT_EQ(qp.Images().size(), vorher + 1);
    EXPECT_EQ(qp.Images().back().data, karvelo::OpenResource(PKE_BefestigungsBild(typ)));
    for (const int32_t seite : {1, 2}) {
      int32_t gross = 0;
      for (const PdfOp* op : OpsOf(qp.Page(seite), PdfOpKind::Image)) {
        if (op->w > 20) {
          ++gross;
          EXPECT_EQ(op->image, static_cast<int32_t>(vorher + 1));
          EXPECT_DOUBLE_EQ(op->x, 41);
        }
      }
      EXPECT_EQ(gross, 1);
    }
  }
  // A picture the program does not hold is left out.
  karvelo::PdfWriter qp;
  EXPECT_EQ(PKE_Bild(qp, "KeinSolchesBild"), -1);
  EXPECT_FALSE(PKE_BildZeichnen(qp, "KeinSolchesBild", 0, 0, 10, 10));
  EXPECT_TRUE(OpsOf(qp.Page(1), PdfOpKind::Image).empty());
}

TEST_F(EinspannStatikTest, EverySheetAndDrawingStaysInsideThePageFrame) {
  karvelo::Dokument d;
  karvelo::test::EinspannStatikProjektFuellen(d);
  // A panel at the largest drawing scale, a tall one and a wide one too.
  for (const auto& [b, h] :
       {std::pair{300.f, 240.f}, std::pair{1200.f, 6000.f}, std::pair{12000.f, 900.f}}) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE[d.FE.Anzahl() - 1].SetBreite(b);
    d.FE[d.FE.Anzahl() - 1].SetHoehe(h);
  }
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = d.FE[i];
    SCOPED_TRACE(i);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    PKE_DokumentEinrichten(dok);
    PKE_PlattenStatik(dok, qp, p, PKE_Ergebnis(p));
    PKE_FertigteilZeichnung(dok, qp, p, 0, 20, 35, 170, 90, false);
    EXPECT_EQ(dok.Skalieren, 1.0f);
    EXPECT_EQ(qp.Scale(), 1.0);
    EXPECT_EQ(qp.DroppedOps(), 0);
    for (const PdfOp& op : qp.Page(1).ops) {
      // Every painted point: the outline of a shape, a text's baseline.
      std::vector<karvelo::PdfPoint> punkte;
      if (op.kind == PdfOpKind::Text) {
        punkte = {{op.x, op.y}, {op.angle == 0 ? op.x + op.width : op.x, op.y}};
      } else if (op.kind == PdfOpKind::Image) {
        punkte = {{op.x, op.y}, {op.x + op.w, op.y + op.h}};
      } else {
        for (const karvelo::PdfSegment& g : op.path) {
          for (const karvelo::PdfPoint& q : g.p) {
            if (g.type != karvelo::PdfSegment::Type::Close) punkte.push_back(q);
            if (g.type != karvelo::PdfSegment::Type::Curve) break;
          }
        }
      }
      for (const karvelo::PdfPoint& q : punkte) {
        EXPECT_TRUE(q.x >= 15 && q.x <= 195.01 && q.y >= 5 && q.y <= 275)
            << op.text << " (" << q.x << ", " << q.y << ") kind " << static_cast<int>(op.kind);
      }
    }
  }
}

// --- The panel drawing ------------------------------------------------------------------

class PKEZeichnungTest : public EinspannStatikTest {
 protected:
  const PdfPage& Zeichnen(const TFertigteilEJ& p, float PosY = 35, std::size_t Gezeichnet = 0) {
    PKE_FertigteilZeichnung(dok_, qp_, p, Gezeichnet, 20, PosY, 170, 90, false);
    return qp_.Page(1);
  }
};

TEST_F(PKEZeichnungTest, ScaleFitsWidthAndHeightWithTheRailingAndIsAtMost007) {
  TFertigteilEJ klein;
  klein.SetBreite(300);
  klein.SetHoehe(240);
  EXPECT_FLOAT_EQ(PKE_FertigteilMassstab(klein, 170, 90), 0.07f);
  TFertigteilEJ p;  // 3000 x 1000, profile 600, thickness 120
  const float L0 = p.PKE[0]->GetLaenge();
  const float breit = 0.8f * 170 / (p.GetBreite() + L0 + p.GetDicke());
  const float hoch = 0.8f * 90 / p.GetHoehe();
  EXPECT_FLOAT_EQ(PKE_FertigteilMassstab(p, 170, 90), std::min(breit, hoch));
  // A railing counts into the height: the drawing gets smaller and the panel
  // sits a third of the railing lower.
  p.SetGelaenderHoehe(900);
  const float S = PKE_FertigteilMassstab(p, 170, 90);
  EXPECT_FLOAT_EQ(S, std::min(breit, 0.8f * 90 / (p.GetHoehe() + 900)));
  const PdfPage& s = Zeichnen(p);
  // The first box of the front view is the panel itself.
  const PdfOp* platte = nullptr;
  for (const PdfOp* op : OpsOf(s, PdfOpKind::Box)) {
    if (std::fabs(op->w - p.GetBreite() * S) < 1e-3) {
      platte = op;
      break;
    }
  }
  ASSERT_NE(platte, nullptr);
  EXPECT_NEAR(platte->y + platte->h / 2, 35 + 45 + 900.0 / 3 * S, 1e-3);
  EXPECT_NEAR(platte->x, 20 + 17, 1e-3);
}

// The drawing shows the part the sheet proves: the section through the
// governing anchor (its length sets the scale), named where the anchors
// differ; the width chains from the outermost anchors wherever they stand
// in the list; each callout names the details of its side's anchors. The
// sketch drew the first listed anchor: both callouts with its detail name,
// the chains from the first two listed anchors.
TEST_F(PKEZeichnungTest, SectionDrawsTheGoverningAnchorAndCalloutsNameEachSidesDetails) {
  TFertigteilEJ p;
  p.PKE.push_back(std::make_unique<TEinspannAnker>());
  // Listed 300 / 900 / −900 (as a file can hold them); the right anchor a
  // level weaker and longer: it governs.
  p.PKE[0]->SetPosX(300);
  p.PKE[1]->SetPosX(900);
  p.PKE[2]->SetPosX(-900);
  for (std::size_t i = 0; i < 3; ++i) {
    p.PKE[i]->SetPosY(-200);
    p.PKE[i]->SetLuftschicht(p.GetAbstand());
    p.PKE[i]->DetailName = "E" + std::to_string(i);
  }
  p.PKE[2]->SetLaststufe(p.PKE[0]->GetLaststufe() - 1);
  p.PKE[2]->SetLaenge(p.PKE[2]->GetLaenge() + 150);
  p.Neuberechnen();
  const TPKEErgebnis r = PKE_Ergebnis(p);
  ASSERT_EQ(r.MassgebenderAnker, 2);
  EXPECT_EQ(PKE_SchnittTitel(p, 2), "Schnitt (Anker 3) :");
  const PdfPage& s = Zeichnen(p, 35, 2);
  EXPECT_NE(FindText(s, "Schnitt (Anker 3) :"), nullptr);
  EXPECT_FLOAT_EQ(
      PKE_FertigteilMassstab(p, 170, 90, 2),
      std::min(0.8f * 170 / (3000 + p.PKE[2]->GetLaenge() + p.GetDicke()), 0.8f * 90 / 1000));
  // Callouts: "E1" on the left (the anchor at 900), "E2" on the right.
  const PdfOp* links = FindText(s, "E1");
  const PdfOp* rechts = FindText(s, "E2");
  ASSERT_NE(links, nullptr);
  ASSERT_NE(rechts, nullptr);
  EXPECT_LT(links->x, rechts->x);
  EXPECT_EQ(FindText(s, "E0"), nullptr);
  // The width chains: 60,0 cm to the outer anchors on both sides; none of
  // 120,0 (to the anchor listed first).
  int32_t sechzig = 0;
  for (const PdfOp* op : OpsOf(s, PdfOpKind::Text)) sechzig += op->text == "60,0" ? 1 : 0;
  EXPECT_EQ(sechzig, 2);
  EXPECT_EQ(FindText(s, "120,0"), nullptr);
  // Anchors alike: the title names none.
  TFertigteilEJ q;
  EXPECT_EQ(PKE_SchnittTitel(q, 1), "Schnitt :");
}

TEST_F(PKEZeichnungTest, TitlesStayAt30WhateverTheBoxAndTheDrawingLeavesTheScaleReset) {
  TFertigteilEJ p;
  const PdfPage& s = Zeichnen(p, 150);
  const PdfOp* vorne = FindText(s, "Ansicht von Vorne :");
  const PdfOp* schnitt = FindText(s, "Schnitt :");
  ASSERT_NE(vorne, nullptr);
  ASSERT_NE(schnitt, nullptr);
  EXPECT_DOUBLE_EQ(vorne->y, 30);
  EXPECT_DOUBLE_EQ(schnitt->y, 30);
  EXPECT_DOUBLE_EQ(vorne->x, 0.45 * 170);
  EXPECT_DOUBLE_EQ(schnitt->x, 170);
  EXPECT_EQ(dok_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
}

TEST_F(PKEZeichnungTest, SlabClassInsideThickSlabsBelowThinOnesAndLoadsOnlyWhereTheyAct) {
  struct Fall {
    float Decke, HolmLast, Eigenlast;
  };
  for (const Fall f : {Fall{300, 0, 0}, Fall{100, 1.0f, 0.5f}, Fall{0, 0, 0.5f}}) {
    SCOPED_TRACE(f.Decke);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    TFertigteilEJ p;
    p.SetDecke(f.Decke);
    p.SetHolmLast(f.HolmLast);
    p.SetEigenlast(f.Eigenlast);
    p.SetLage(50);
    p.SetWandBeton("C30/37");
    PKE_FertigteilZeichnung(dok, qp, p, 0, 20, 35, 170, 90, false);
    const PdfPage& s = qp.Page(1);
    const float S = PKE_FertigteilMassstab(p, 170, 90);
    const TEinspannAnker& E = *p.PKE[0];
    const double cy = 35 + 45;  // no railing
    const double ya = cy - E.GetPosY() * S;
    const float bisUnten = p.GetHoehe() / 2 + E.GetPosY() + 5;
    const double tiefe = (f.Decke > 0 && f.Decke < bisUnten ? f.Decke : bisUnten) * S;
    const PdfOp* klasse = FindText(s, "C30/37");
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->y < ya + tiefe, f.Decke >= 120) << klasse->y << " " << ya + tiefe;
    // The handrail load's arrow and the additional load's arrow.
    EXPECT_EQ(FindText(s, "q") != nullptr, f.HolmLast > 0);
    EXPECT_EQ(FindText(s, "g") != nullptr, f.Eigenlast != 0);
    // Pressure point and dowel always.
    EXPECT_NE(FindText(s, "D"), nullptr);
    EXPECT_NE(FindText(s, "Z"), nullptr);
  }
}

TEST_F(PKEZeichnungTest, OpeningsAreSolidAndInnerThickeningsDashedInTheFrontView) {
  TFertigteilEJ p;
  p.Form = {Form(800, 0, 0, 200, 300, 0), Form(-800, 0, 0, 200, 300, 40),
            Form(0, 200, p.GetDicke(), 100, 300, 40)};
  const PdfPage& s = Zeichnen(p);
  const float S = PKE_FertigteilMassstab(p, 170, 90);
  int32_t gefunden = 0;
  for (const PdfOp* op : OpsOf(s, PdfOpKind::Box)) {
    if (std::fabs(op->w - 300 * S) > 1e-3) continue;
    if (std::fabs(op->h - 200 * S) < 1e-3 && op->fillColor.r == 1) {
      EXPECT_TRUE(op->dash.empty()) << "opening";
      ++gefunden;
    } else if (std::fabs(op->h - 200 * S) < 1e-3) {
      EXPECT_FALSE(op->dash.empty()) << "inner thickening";
      ++gefunden;
    } else if (std::fabs(op->h - 100 * S) < 1e-3 && op->option == 2 && op->y < 80) {
      EXPECT_TRUE(op->dash.empty()) << "outer thickening";
      ++gefunden;
    }
  }
  EXPECT_GE(gefunden, 3);
}

// --- Statics basis pages ------------------------------------------------------------------

TEST_F(EinspannStatikTest, SiteTextsOfTheLoadAssumptions) {
  struct Hoehe {
    float H;
    const char* Text;
  };
  for (const Hoehe h :
       {Hoehe{8000, "<= 10 m"}, Hoehe{10000, "<= 10 m"}, Hoehe{10001, "10 - 18 m"},
        Hoehe{18000, "10 - 18 m"}, Hoehe{25000, "18 - 25 m"}, Hoehe{30000, "> 25 m"}}) {
    EXPECT_EQ(PKE_GebaeudehoeheText(h.H), h.Text) << h.H;
  }
  EXPECT_EQ(PKE_WandverhaeltnisText(0.25f), "<0,25");
  EXPECT_EQ(PKE_WandverhaeltnisText(0.3f), "<0,3");
  EXPECT_EQ(PKE_WandverhaeltnisText(5), ">=5");
  EXPECT_EQ(PKE_WandverhaeltnisText(1), "=1");
  EXPECT_EQ(PKE_WindzoneText(5), "sonstige");
  EXPECT_EQ(PKE_WindzoneText(3), "3");
  EXPECT_EQ(PKE_GelaendeText(0, 2), "Binnenland");
  EXPECT_EQ(PKE_GelaendeText(1, 4), "Küste der Nord- und Ostsee und Inseln der Ostsee");
  EXPECT_EQ(PKE_GelaendeText(1, 3), "Küste und Inseln der Ostsee");
  EXPECT_EQ(PKE_GelaendeText(2, 4), "Inseln der Nordsee");
  EXPECT_EQ(PKE_GelaendeText(7, 4), "");
  globals_.PointStyle();
  EXPECT_EQ(PKE_WandverhaeltnisText(0.25f), "<0.25");
}

TEST_F(EinspannStatikTest, WindTableListsEachSuctionZoneOnceWithItsFirstPanel) {
  karvelo::Dokument d;
  for (int32_t i = 1; i < 3; ++i) d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  d.FE[0].SetWandseiteSog("B");
  d.FE[1].SetWandseiteSog("A");
  d.FE[2].SetWandseiteSog("B");
  const auto fe = Platten(d);
  const auto zonen = PKE_Sogbereiche(fe);
  ASSERT_EQ(zonen.size(), 2u);
  EXPECT_EQ(zonen[0], (std::pair<std::string, std::size_t>{"A", 1}));
  EXPECT_EQ(zonen[1], (std::pair<std::string, std::size_t>{"B", 0}));

  const auto e = PKE_Ergebnisse(fe);
  PKE_StatischeGrundlagenWindlast(dok_, qp_, d.ProjDaten, fe, e);
  const PdfPage& s = qp_.Page(1);
  EXPECT_EQ(Anzahl(s, "Bereich A"), 1);
  EXPECT_EQ(Anzahl(s, "Bereich B"), 1);
  EXPECT_EQ(Anzahl(s, "Sog"), 2);
  // In list order A, then B: suction zone coefficients of their panels.
  const PdfOp* a = FindText(s, "Bereich A");
  const PdfOp* b = FindText(s, "Bereich B");
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_LT(a->y, b->y);
  EXPECT_EQ(RechtsVon(s, *a, 70), Runden(e[1].c_pe1_Sog, 2));
  EXPECT_EQ(RechtsVon(s, *b, 70), Runden(e[0].c_pe1_Sog, 2));
  // The wind-zone plan beside the tables.
  EXPECT_NE(FindText(s, "Grundriss"), nullptr);
  EXPECT_NE(FindText(s, "2.3 Hinweis"), nullptr);
}

TEST_F(EinspannStatikTest, BasisSectionWithoutPanelsPrintsThePicturesOnly) {
  const std::vector<bool> nur0 = {true};
  karvelo::Dokument leer;
  leer.FE.Objekte.clear();
  EXPECT_EQ(PKE_Seitenzahl({}, leer.ProjDaten, nur0), 2);
  TProjektDaten pd;
  const std::vector<const TFertigteilEJ*> keine;
  EXPECT_EQ(PKE_SeitenZeichnen(dok_, qp_, pd, keine, {}, PKE_ListenErstellen(keine), nur0, "2"), 2);
  for (const int32_t seite : {1, 2}) {
    const auto bilder = OpsOf(qp_.Page(seite), PdfOpKind::Image);
    ASSERT_EQ(bilder.size(), 1u) << seite;
    EXPECT_DOUBLE_EQ(bilder[0]->x, 20);
    EXPECT_DOUBLE_EQ(bilder[0]->y, 50);
    EXPECT_DOUBLE_EQ(bilder[0]->w, 150);
    EXPECT_EQ(FindText(qp_.Page(seite), "Lastannahmen"), nullptr);
  }
  EXPECT_EQ(
      qp_.Images()[static_cast<std::size_t>(OpsOf(qp_.Page(1), PdfOpKind::Image)[0]->image - 1)]
          .data,
      karvelo::OpenResource("PKEGrundlagen"));
  EXPECT_EQ(
      qp_.Images()[static_cast<std::size_t>(OpsOf(qp_.Page(2), PdfOpKind::Image)[0]->image - 1)]
          .data,
      karvelo::OpenResource("PKEStatik"));

  // With panels: the load assumptions follow as the third page.
  karvelo::Dokument d;
  EXPECT_EQ(PKE_Seitenzahl(Platten(d), d.ProjDaten, nur0), 3);
}

TEST_F(EinspannStatikTest, SectionsZeroAndOneCountThePagesTheyDraw) {
  karvelo::Dokument d;
  karvelo::test::EinspannStatikProjektFuellen(d);
  d.FE[1].Drucken = false;
  const auto fe = Platten(d);
  std::vector<bool> flags(PKEAbschnitte, false);
  flags[kPKEStatik] = true;
  // The summary page and a sheet per chosen panel.
  EXPECT_EQ(PKE_Seitenzahl(fe, d.ProjDaten, flags), 1 + 3);
  flags[kPKEGrundlagen] = true;
  const int32_t total = PKE_Seitenzahl(fe, d.ProjDaten, flags);
  EXPECT_EQ(total, 3 + 1 + 3);
  TProjektDaten pd = d.ProjDaten;
  EXPECT_EQ(PKE_SeitenZeichnen(dok_, qp_, pd, fe, PKE_Ergebnisse(fe), PKE_ListenErstellen(fe),
                               flags, std::to_string(total) + " PK-E"),
            total);
  // Each sheet carries its panel's name in the header and its drawing.
  int32_t seite = 5;
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    if (!d.FE[i].Drucken) continue;
    const PdfPage& s = qp_.Page(seite++);
    EXPECT_NE(FindText(s, d.FE[i].PlattenName), nullptr) << i;
    EXPECT_NE(FindText(s, "Anzahl : " + std::to_string(d.FE[i].Anzahl)), nullptr) << i;
    EXPECT_NE(FindText(s, "Schnitt :"), nullptr) << i;
  }
  // The header's position is restored afterwards.
  EXPECT_EQ(pd.Position, d.ProjDaten.Position);
}

// --- The wind-zone plan ---------------------------------------------------------------------

TEST_F(EinspannStatikTest, WindSketchLooksTheSameWhereverItIsPlacedAndTitlesInTheLanguage) {
  const auto zeichnen = [](float x, float y) {
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    WindlastZeichnen(dok, qp, x, y);
    EXPECT_EQ(dok.Skalieren, 1.0f);
    EXPECT_EQ(qp.Scale(), 1.0);
    EXPECT_DOUBLE_EQ(qp.LineWidth(), 0.2);
    return qp.Page(1).ops;
  };
  const auto a = zeichnen(150.5f, 100.f);
  const auto b = zeichnen(150.5f + 30.f, 100.f + 60.f);
  ASSERT_EQ(a.size(), b.size());
  // Where an operation starts: its outline's first point, or a text's.
  const auto anfang = [](const PdfOp& op) {
    return op.path.empty() ? karvelo::PdfPoint{op.x, op.y} : op.path.front().p[0];
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(anfang(b[i]).x - anfang(a[i]).x, 30, 1e-3) << i;
    EXPECT_NEAR(anfang(b[i]).y - anfang(a[i]).y, 60, 1e-3) << i;
  }
  // The building is 45 x 24 mm around the centre; the letters stay German.
  const PdfPage seite{210, 297, a, {}};
  for (const char* z : {"A", "B", "C", "D", "E"}) EXPECT_NE(FindText(seite, z), nullptr) << z;
  EXPECT_NE(FindText(seite, "Grundriss"), nullptr);
  globals_.English();
  const auto en = zeichnen(150.5f, 100.f);
  EXPECT_NE(FindText(PdfPage{210, 297, en, {}}, "Floor plan"), nullptr);
  EXPECT_NE(FindText(PdfPage{210, 297, en, {}}, "E"), nullptr);
}

// --- Pictures -------------------------------------------------------------------------------

uint32_t Be32(std::string_view d, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

TEST(EinspannStatikBilder, ReportPicturesArePngOfTheirSize) {
  struct Fall {
    const char* name;
    uint32_t breite, hoehe;
  };
  for (const Fall& f : {Fall{"PKE", 400, 400}, Fall{"PKEA", 400, 400}, Fall{"PKEJ", 400, 400},
                        Fall{"PKEJA", 400, 400}, Fall{"PKEGrundlagen", 1250, 1250},
                        Fall{"PKEStatik", 1250, 1250}}) {
    SCOPED_TRACE(f.name);
    const std::string_view d = karvelo::OpenResource(f.name);
    ASSERT_GT(d.size(), 24u);
    EXPECT_EQ(d.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(Be32(d, 16), f.breite);
    EXPECT_EQ(Be32(d, 20), f.hoehe);
  }
  // Each type has a picture of its own.
  EXPECT_NE(karvelo::OpenResource("PKEA"), karvelo::OpenResource("PKE"));
  EXPECT_NE(karvelo::OpenResource("PKEJA"), karvelo::OpenResource("PKEJ"));
}

}  // namespace

}  // namespace einspann_statik_test
