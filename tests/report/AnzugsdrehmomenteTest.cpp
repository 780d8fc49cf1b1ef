// The tightening-torque page on the recorded page and as a written file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Textsprache.h"
#include "report/allgemein/Anzugsdrehmomente.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

class AnzugsdrehmomenteTest : public karvelo::test::KitTest {
 protected:
  void Zeichnen() {
    doc_.Rahmen_Zeichnen(qp_, pd_, "9", "9 PK-H", true, true);
    Anzugsdrehmomente(doc_, qp_, pd_);
  }
  // The texts drawn centred on x at baseline y.
  std::vector<std::string> TexteBei(double x, double y) const {
    std::vector<std::string> t;
    for (const PdfOp* op : TextOps(Seite())) {
      if (op->align == 1 && std::abs(op->x + op->width / 2 - x) < 1e-3 &&
          std::abs(op->y - y) < 1e-3)
        t.push_back(op->text);
    }
    return t;
  }
  TProjektDaten pd_;
};

TEST_F(AnzugsdrehmomenteTest, DrawsOnePageOfFiveTablesAtTheirHeights) {
  const int32_t seiten = qp_.PageCount();
  Zeichnen();
  EXPECT_EQ(qp_.PageCount(), seiten);  // never opens a page
  EXPECT_EQ(Anzugsdrehmomente_SeitenZahl(), 1);

  const PdfOp* titel = FindText(
      Seite(), "Anzugsdrehmomente für ZUVO - Hängezuganker, Hammerkopfschrauben und Dübel [Nm]");
  ASSERT_NE(titel, nullptr);
  EXPECT_NUM_NEAR(titel->x, 19, 1e-4);
  EXPECT_NUM_NEAR(titel->y, 30, 1e-4);

  // The top band of each table: the first grey box at each table's top.
  std::set<double> oben;
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) {
    if (b->option == 1 && b->x == 23 && b->h == 4.5) oben.insert(std::round(b->y * 100) / 100);
  }
  for (const double y : {36.85, 86.35, 135.85, 184.0, 220.0}) {
    EXPECT_TRUE(oben.count(y)) << "no table band at " << y;
  }
  const PdfOp* letzte = FindText(
      Seite(), "- Die angegebenen Tabellenwerte sind mit den aktuellen Zulassungen abzugleichen.");
  ASSERT_NE(letzte, nullptr);
  EXPECT_NUM_NEAR(letzte->y, 263.65, 1e-3);
  // Every rule and band on the page lies inside the frame's body.
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line)) {
    EXPECT_GE(std::min(l->y, l->y2), 5.0);
    EXPECT_LE(std::max(l->y, l->y2), 275.0);
  }
  // What the routine leaves set.
  EXPECT_EQ(qp_.TextAlign(), 0);
  EXPECT_NUM_NEAR(qp_.LineWidth(), 0.2, 1e-9);
  EXPECT_EQ(qp_.FillColor(), (karvelo::PdfColor{0.8, 0.8, 0.8}));
  EXPECT_NUM_NEAR(qp_.TextSize(), 8.5, 1e-9);
}

TEST_F(AnzugsdrehmomenteTest, CellsStandCentredInTheirColumnsAndEmptyCellsPrintNothing) {
  Zeichnen();
  // fischer: row M8 (body row 1 of the first table at 40 + 3 zh).
  const double m8 = 40 + 3 * 4.5;
  EXPECT_EQ(TexteBei(28.5, m8), std::vector<std::string>{"M8"});
  EXPECT_EQ(TexteBei(53.5, m8), std::vector<std::string>{"20"});
  EXPECT_TRUE(TexteBei(92.5, m8).empty());  // FHB II-AS has no M8
  EXPECT_EQ(TexteBei(170.5, m8), std::vector<std::string>{"10"});
  // Hilti, MKT, Upat: row M24 of the second table.
  const double m24 = 89.5 + 8 * 4.5;
  EXPECT_EQ(TexteBei(49.2, m24), std::vector<std::string>{"300"});
  EXPECT_TRUE(TexteBei(79.6, m24).empty());
  EXPECT_TRUE(TexteBei(110.0, m24).empty());
  EXPECT_EQ(TexteBei(142.4, m24), std::vector<std::string>{"290"});
  EXPECT_EQ(TexteBei(174.8, m24), std::vector<std::string>{"270"});
  // Channel screws: M20 in 53/34 with 2* is 130, nothing in 28/15.
  const double m20 = 139 + 7 * 4.5;
  EXPECT_EQ(TexteBei(184, m20), std::vector<std::string>{"130"});
  EXPECT_TRUE(TexteBei(52, m20).empty());
  // Hanger: level 8 takes M24 with 36 across flats.
  const double schluessel = 187.15 + 5 * 4.5;
  EXPECT_EQ(TexteBei(182.5, schluessel), std::vector<std::string>{"36"});
  // Property class 50, M8: 7,1 Nm.
  EXPECT_EQ(TexteBei(69, 223.15 + 2 * 4.5), std::vector<std::string>{"7,1"});
}

TEST_F(AnzugsdrehmomenteTest, MarksSubscriptAndFrictionLetterSitInTheirGaps) {
  Zeichnen();
  int32_t sterne = 0;
  for (const PdfOp* op : TextOps(Seite())) sterne += op->text == "*";
  EXPECT_EQ(sterne, 5);  // three bonded systems of fischer, two of Hilti
  const PdfOp* inst = FindText(Seite(), "inst");
  ASSERT_NE(inst, nullptr);
  EXPECT_NUM_NEAR(inst->x + inst->width / 2, 40.5, 1e-3);
  EXPECT_NUM_NEAR(inst->y, 187.15 + 3 * 4.5 + 0.5, 1e-3);
  // The Symbol letter m is drawn as mu inside the blanks after "von".
  const PdfOp* mu = FindText(Seite(), "\u03BC");
  ASSERT_NE(mu, nullptr);
  EXPECT_NUM_NEAR(mu->x, 87, 1e-4);
  const PdfOp* fuss = nullptr;
  for (const PdfOp* op : TextOps(Seite()))
    if (op->text.rfind("* Die Anzugsdrehmomente", 0) == 0) fuss = op;
  ASSERT_NE(fuss, nullptr);
  qp_.SelectFont(fuss->font);
  qp_.SetTextSize(fuss->size);
  const std::string vor = "* Die Anzugsdrehmomente berücksichtigen eine Reibungszahl von ";
  const std::string bis = "* Die Anzugsdrehmomente berücksichtigen eine Reibungszahl von     ";
  EXPECT_LE(23 + qp_.GetTextWidth(vor), 87);
  EXPECT_GE(23 + qp_.GetTextWidth(bis), 87 + mu->width);
}

TEST_F(AnzugsdrehmomenteTest, WrittenPageReadsBackTheSameInBothLanguages) {
  karvelo::test::TempFolder tmp;
  std::string texte[2];
  for (int32_t sprache = 0; sprache < 2; ++sprache) {
    const karvelo::SprachBereich textsprache(sprache * 10000);
    karvelo::PdfWriter qp;
    TPdfDokument dok;
    dok.DokumentBeginnen(qp);
    Anzugsdrehmomente(dok, qp, pd_);
    const auto pdf = tmp.path() / ("anzug" + std::to_string(sprache) + ".pdf");
    ASSERT_TRUE(qp.SaveToFile(pdf.string()));
    karvelo::test::SheetAufheben(pdf);
    texte[sprache] = karvelo::test::RunPoppler("pdftotext", "-q -layout", pdf);
  }
  EXPECT_EQ(texte[0], texte[1]);
  const std::string t = karvelo::test::Squeezed(texte[0]);
  for (const char* s :
       {"Fischer-Dübel", "Patronen- und Injektionssystem", "HVU2 + HAS(-E)", "Hakenkopfschraube",
        "Schlüsselweite", "Festigkeitsklasse 80", "2* Stahl-Stahl", "Hinweise:"}) {
    EXPECT_NE(t.find(s), std::string::npos) << s;
  }
}

}  // namespace
