// Page frames, the logo, formula typesetting, proof marks and the
// detail-sheet frame, on the recorded pages; and a framed file read back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Zubehoer.h"
#include "report/framework/Hersteller.h"
#include "report/framework/PdfDokument.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfColor;
using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::FindText;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;

// Gives each test a writer, a document and filled project data. The frame methods draw into the
// writer, which records its drawing as a list of operations per page; the tests read that list
// back and compare texts, lines, boxes and pictures with expected positions in millimetres.
class RahmenTest : public karvelo::test::GlobalsTest {
 protected:
  RahmenTest() {
    // Sets the document up for qp_. Where a test draws into another writer, it mostly fetches
    // font_ID anew with SchriftartenID for that writer before any text is set.
    doc_.DokumentBeginnen(qp_);
    pd_.BV_Addresse("Neubau Hafenkante", "", "Am Kai 3", "24937", "Flensburg");
    pd_.A_Addresse("Ingenieurb\u00FCro Nord", "", "Ring 1", "24103", "Kiel");
    pd_.Position = "Pos. 7";
  }
  // Looked up again at each call, so after a page change it refers to the page drawn on last.
  const PdfPage& Seite() const { return qp_.Page(qp_.CurrentPage()); }
  // The left end of a text drawn with the alignment it was drawn with,
  // turned back into the position the caller gave.
  static double Anker(const PdfOp& op) {
    // op.x is the left end of the drawn text whatever its alignment. Centred text (1) gets half
    // its width back, right-aligned text (2) its whole width: a footer text ending at 195 with
    // width 9 is recorded at 186 and yields 195 again.
    return op.align == 1 ? op.x + op.width / 2 : op.align == 2 ? op.x + op.width : op.x;
  }
  // Compares the caller's anchor, not the left end, so expected values can be the plain layout
  // coordinates for each alignment. A missing text ends this helper through ASSERT_NE before the
  // pointer is used; the calling test itself runs on.
  void ExpectText(const std::string& text, double x, double y) const {
    const PdfOp* op = FindText(Seite(), text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_NUM_NEAR(Anker(*op), x, 1e-4);
    EXPECT_NUM_NEAR(op->y, y, 1e-4);
  }
  PdfWriter qp_;
  TPdfDokument doc_;
  TProjektDaten pd_;
};

TEST_F(RahmenTest, PortraitFrameDrawsMakerProjectAndFooterAtTheirPlaces) {
  // The two strings are joined with a slash to the page line, here "Seite 3/7 Allgemein". The
  // total therefore arrives as text and may carry the section name behind it.
  doc_.Rahmen_Zeichnen(qp_, pd_, "3", "7 Allgemein", true, true);
  ExpectText("Torvald Brekkstad", 31, 8.5);
  ExpectText("GmbH & Co. KG", 31, 13);
  ExpectText("Bauvorhaben:", 72, 8.5);
  ExpectText("Aufsteller:", 72, 17.5);
  ExpectText("Position:", 146, 8.5);
  ExpectText("Datum:", 146, 17.5);
  ExpectText("Seite:", 171, 8.5);
  ExpectText(hersteller::Adresszeile(), 31, 17.5);
  ExpectText(std::string("Tel. ") + hersteller::Telefon, 31, 22);
  ExpectText("Neubau Hafenkante", 93, 8.5);
  ExpectText("Am Kai 3, 24937 Flensburg", 93, 12.5);
  ExpectText("Ingenieurb\u00FCro Nord", 93, 17.5);
  ExpectText("Ring 1, 24103 Kiel", 93, 21.5);
  ExpectText("Pos. 7", 146, 12.5);
  // This fixture sets no date on pd_, and the frame is expected to show today's.
  ExpectText(DatumHeute(0), 146, 21.5);
  ExpectText(hersteller::Web, 15, 278.5);
  ExpectText("3.1.89", 195, 278.5);
  ExpectText("KARVELOstructor", 100, 278.5);
  ExpectText("Seite 3/7 Allgemein", 100, 282.5);
  // ExpectText accepts any alignment whose anchor comes out right, so the right-aligned version
  // and the centred page line are checked for their alignment separately.
  EXPECT_EQ(FindText(Seite(), "3.1.89")->align, 2);
  EXPECT_EQ(FindText(Seite(), "Seite 3/7 Allgemein")->align, 1);

  // Outline, fold mark and header rule.
  const auto boxes = OpsOf(Seite(), PdfOpKind::Box);
  // The outline is searched for among the boxes instead of being taken by index, because the logo
  // in the header draws boxes of its own. It spans x 15 to 195 and y 5 to 275; option 0 is the
  // unfilled kind.
  bool outline = false;
  for (const PdfOp* b : boxes)
    outline = outline || (b->x == 15 && b->y == 5 && b->w == 180 && b->h == 270 && b->option == 0);
  EXPECT_TRUE(outline);
  const auto lines = OpsOf(Seite(), PdfOpKind::Line);
  // Must stop the test here if too few lines exist, since the next checks index into the vector.
  ASSERT_GE(lines.size(), 2u);
  // The drawing order is part of the expectation: the fold mark comes first, left of the outline
  // at x 8 to 13, and the header rule second.
  EXPECT_EQ(lines[0]->x, 8);
  EXPECT_EQ(lines[0]->y, 150);
  EXPECT_EQ(lines[0]->x2, 13);
  EXPECT_EQ(lines[1]->y, 23);
  EXPECT_EQ(lines[1]->x2, 195);
  // Fold mark and header rule make two; the other four belong to the head and are missing when it
  // is switched off, as the next test shows.
  EXPECT_EQ(lines.size(), 6u);  // with the cell lines and the middle rule
  EXPECT_EQ(lines.back()->lineWidth, 0.2);

  // What the frame leaves behind.
  EXPECT_EQ(qp_.TextAlign(), 0);
  // Later drawing on the page starts from this state, so a changed alignment, line width or fill
  // colour left by the frame would show in whatever is drawn after it.
  EXPECT_EQ(qp_.LineWidth(), 0.2);
  EXPECT_EQ(qp_.FillColor(), (PdfColor{1, 1, 1}));
  EXPECT_EQ(qp_.TextSize(), 8.5);
}

TEST_F(RahmenTest, FrameWithoutHeadOrVersionLeavesThoseOut) {
  doc_.Rahmen_Zeichnen(qp_, pd_, "3", "7 Allgemein", false, false);
  EXPECT_EQ(FindText(Seite(), "Bauvorhaben:"), nullptr);
  EXPECT_EQ(FindText(Seite(), "Neubau Hafenkante"), nullptr);
  EXPECT_EQ(FindText(Seite(), "3.1.89"), nullptr);
  EXPECT_EQ(FindText(Seite(), "KARVELOstructor"), nullptr);
  // A search for the part "Seite" catches both the "Seite:" label of the head and the page line of
  // the footer, whatever number follows.
  for (const PdfOp* op : TextOps(Seite())) EXPECT_EQ(op->text.find("Seite"), std::string::npos);
  ExpectText("Torvald Brekkstad", 31, 8.5);
  ExpectText(hersteller::Web, 15, 278.5);
  EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Line).size(), 2u);  // fold mark and header rule
  // Without the head the writer is left at 0.3, with it at 0.2. A caller that needs a certain
  // width has to set it after the frame.
  EXPECT_EQ(qp_.LineWidth(), 0.3);
}

TEST_F(RahmenTest, PageLineIsEnglishWithTheEnglishOffset) {
  // Must come before the frame is drawn, because the labels are fetched in the language valid at
  // that moment.
  globals_.English();
  doc_.Rahmen_Zeichnen(qp_, pd_, "3", "7 Allgemein", true, true);
  ExpectText("Page 3/7 Allgemein", 100, 282.5);
  ExpectText("Construction project:", 72, 8.5);
  ExpectText(std::string("Phone ") + hersteller::Telefon, 31, 22);
  // The long English label keeps its size; the project's values move behind
  // it instead of the label shrinking below 5 pt.
  const PdfOp* label = FindText(Seite(), "Construction project:");
  const PdfOp* wert = FindText(Seite(), "Neubau Hafenkante");
  ASSERT_TRUE(label && wert);
  EXPECT_EQ(label->size, 8.5);
  EXPECT_NUM_NEAR(wert->x, label->x + label->width + 0.5, 1e-4);
  // Both values share one column: the longer label decides where it starts, and the installer's
  // name moves along with the project's although its own label may be shorter.
  EXPECT_NUM_NEAR(FindText(Seite(), "Ingenieurb\u00FCro Nord")->x, wert->x, 1e-9);
}

TEST_F(RahmenTest, FrameAfterADashDotDrawingIsSolid) {
  doc_.SchwarzPunktStrich(qp_, 0.25f);
  // Uses the dash-dot pen once, so that the page holds one dashed line at index 0. The loop below
  // starts at 1 for that reason.
  qp_.DrawLine(0, 0, 10, 10);
  doc_.Rahmen_Zeichnen(qp_, pd_, "1", "1", true, true);
  doc_.KRahmen_Zeichnen(qp_, pd_, TDetail(), TKundenDaten(), "1", "1", true, true);
  const auto lines = OpsOf(Seite(), PdfOpKind::Line);
  // Makes sure that the frames added lines; with the first line alone the loop would check nothing
  // and still pass.
  ASSERT_GT(lines.size(), 1u);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i]->dash.empty());
  for (const PdfOp* b : OpsOf(Seite(), PdfOpKind::Box)) EXPECT_TRUE(b->dash.empty());
}

TEST_F(RahmenTest, LandscapeFrameUsesItsOwnPositions) {
  // The page has to be landscape before the frame is drawn; QRahmen_Zeichnen is given positions up
  // to x 285, beyond the width of a portrait A4 page.
  qp_.SetPageSize("A4 Landscape");
  pd_.BV_Addresse("Neubau Hafenkante", "", "Eine sehr lange Stra\u00DFe mit vielen Worten 12345",
                  "24937", "Flensburg");
  doc_.QRahmen_Zeichnen(qp_, pd_, "2", "9 PK-H", true, true);
  ExpectText("Torvald Brekkstad", 31, 18.5);
  ExpectText("Bauvorhaben:", 72, 18.5);
  ExpectText("Seite:", 261, 18.5);
  ExpectText("Neubau Hafenkante", 95, 18.5);
  ExpectText("Pos. 7", 236, 22.5);
  ExpectText(hersteller::Web, 15, 199);
  ExpectText("3.1.89", 285, 199);
  ExpectText("Seite 2/9 PK-H", 150, 203);
  // The long address wraps inside its 4.5 mm box: only the line that fits.
  int adressZeilen = 0;
  for (const PdfOp* op : TextOps(Seite())) {
    // The window covers the address box: x from the value column at 95 to the cell's end, y from
    // 19.35 to 23.85, which is 4.5 mm. The project name at y 18.5 lies above it and the position
    // text at x 236 beside it, so neither is counted.
    if (op->x >= 95 && op->x < 146 && op->y > 19.35 && op->y < 23.85) {
      ++adressZeilen;
      EXPECT_LE(op->x + op->width, 145 + 1e-6);
    }
  }
  EXPECT_EQ(adressZeilen, 1);
  const auto lines = OpsOf(Seite(), PdfOpKind::Line);
  // In landscape the fold mark stands upright at the top, at x 150 from y 8, where the portrait
  // frame has it lying at the left edge.
  EXPECT_EQ(lines[0]->x, 150);
  EXPECT_EQ(lines[0]->y, 8);
  EXPECT_EQ(lines[1]->y, 33);
  EXPECT_EQ(lines[1]->x2, 285);
}

TEST_F(RahmenTest, LogoFitsItsBoxKeepingItsProportions) {
  struct Case {
    // b and h are the box offered, logoB and logoH the size expected inside it. The logo's
    // proportion is 15 to 18.5. A box of 15 x 18 is too low, so the width shrinks to 15 * 18 /
    // 18.5 = 14.59; in 20 x 27 the width limits, and the height becomes 20 * 18.5 / 15 = 24.67.
    float b, h, logoB, logoH;
  } cases[] = {
      {15, 18, 15 * 18 / 18.5f, 18}, {30, 18.5f, 15, 18.5f}, {20, 27, 20, 20 * 18.5f / 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << " x " << c.h);
    // A new writer per case, so that page 1 holds one logo and the counts below stay exact.
    PdfWriter w;
    doc_.Zuvo_Logo(w, 10, 20, c.b, c.h);
    const auto boxes = OpsOf(w.Page(1), PdfOpKind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    // The first box is the logo's full extent; it starts at the given corner, so spare room is
    // left to the right or below and the logo is not centred.
    EXPECT_EQ(boxes[0]->x, 10);
    EXPECT_EQ(boxes[0]->y, 20);
    EXPECT_NUM_NEAR(boxes[0]->w, c.logoB, 1e-4);
    EXPECT_NUM_NEAR(boxes[0]->h, c.logoH, 1e-4);
    EXPECT_EQ(boxes[0]->option, 1);
    EXPECT_EQ(OpsOf(w.Page(1), PdfOpKind::Path).size(), 2u);
    EXPECT_EQ(w.FillColor(), (PdfColor{1, 1, 1}));
  }
}

// --- Formulas and marks -------------------------------------------------------------

TEST_F(RahmenTest, FractionCentresTheNarrowerPartOverTheBar) {
  doc_.WaagerechterBruchstrich_Alt(qp_, 50, 100, "M_Ed + N_Ed", "W", 5, 5);
  const auto texts = TextOps(Seite());
  ASSERT_EQ(texts.size(), 2u);
  // The height all offsets are derived from: text size times 2288 / 2048, turned from points to
  // millimetres by 25.4 / 72. A 10 pt text gives about 3.94 mm. The numerator then sits half of it
  // above y, the denominator half below, and the bar a quarter above.
  const double h = texts[1]->size * (1854.0 + 434.0) / 2048.0 * 25.4 / 72;
  EXPECT_NUM_NEAR(texts[0]->x, 50, 1e-9);
  EXPECT_NUM_NEAR(texts[0]->y, 100 - h / 2, 1e-9);
  // The numerator is the wider part and starts at x itself; the denominator is compared by its
  // middle, since its left end depends on its own width.
  EXPECT_NUM_NEAR(texts[1]->x + texts[1]->width / 2, 50 + texts[0]->width / 2, 1e-9);
  EXPECT_NUM_NEAR(texts[1]->y, 100 + h / 2, 1e-9);
  const auto bar = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_NUM_NEAR(bar[0]->y, 100 - h / 4, 1e-6);
  // The bar is as long as the wider part, here the numerator.
  EXPECT_NUM_NEAR(bar[0]->x2 - bar[0]->x, texts[0]->width, 1e-6);
  EXPECT_EQ(bar[0]->lineWidth, 0.15);
}

TEST_F(RahmenTest, FractionsWithEmptyPartsFollowTheirRules) {
  // With both parts empty nothing is drawn, not even the bar. The double fraction already draws
  // nothing when one part is empty.
  doc_.WaagerechterBruchstrich(qp_, 50, 100, "", "", 5, 5);
  doc_.DoppelterBruchstrich(qp_, 50, 100, "a", "", 5, 5, true, false);
  // Has to hold before the next call too: the three fractions share one page, and the counts after
  // it expect the third alone.
  EXPECT_TRUE(Seite().ops.empty());
  // The plain fraction with one empty part still draws: the text it has and a bar of that text's
  // width.
  doc_.WaagerechterBruchstrich(qp_, 50, 100, "a", "", 5, 5);
  ASSERT_EQ(TextOps(Seite()).size(), 1u);
  const auto bar = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_NUM_NEAR(bar[0]->x2 - bar[0]->x, TextOps(Seite())[0]->width, 1e-6);
}

TEST_F(RahmenTest, FractionWithUnitsReservesRoomForTheUnitFraction) {
  // Styles 5 and 2 differ in size on purpose, so it shows which of them the unit and its distance
  // are taken from.
  doc_.DoppelterBruchstrich_Alt(qp_, 50, 100, "12,5", "3,0", 5, 2, true, false);
  const PdfOp* kN = FindText(Seite(), "kN");
  const PdfOp* z = FindText(Seite(), "12,5");
  ASSERT_NE(kN, nullptr);
  ASSERT_NE(z, nullptr);
  EXPECT_NE(FindText(Seite(), "cm\u00B2"), nullptr);
  EXPECT_EQ(kN->size, 6);           // the denominator's style (older style 2)
  EXPECT_NUM_NEAR(z->x, 50, 1e-9);  // with its reserved unit it is the wider part
  // The unit fraction starts 0.5 mm behind the numerator as measured in the
  // denominator's style.
  doc_.Schriftartsetzen(qp_, 2);
  // The left edge of the unit fraction is that of its wider part; taking the smaller x avoids
  // assuming which of "kN" and "cm²" that is.
  const double left = std::min(kN->x, FindText(Seite(), "cm\u00B2")->x);
  EXPECT_NUM_NEAR(left, 50 + qp_.GetTextWidth("12,5") + 0.5, 1e-4);
}

TEST_F(RahmenTest, RootSignIsAnOpenPolylineOverTheRadicand) {
  // An empty radicand leaves the sign at its smallest, which makes its corners fixed numbers: the
  // stroke starts at 39 / 59, and the overline runs 1.5 mm from x 40 at 4 mm above y.
  doc_.Wurzelzeichen_Alt(qp_, 40, 60, "", 5, 6);
  const auto lines = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NUM_NEAR(lines[0]->x, 39, 1e-6);
  EXPECT_NUM_NEAR(lines[0]->y, 59, 1e-6);
  EXPECT_NUM_NEAR(lines[3]->x, 40, 1e-6);  // the overline
  EXPECT_NUM_NEAR(lines[3]->x2, 41.5, 1e-6);
  EXPECT_NUM_NEAR(lines[3]->y, 56, 1e-6);
  // The last stroke closes the overline with a hook downwards, from y 56 to 57.5.
  EXPECT_NUM_NEAR(lines[4]->y2, 57.5, 1e-6);
  EXPECT_EQ(TextOps(Seite()).size(), 0u);
}

// A negative or undefined utilisation printed "0,0%" in black: it is "-"
// in red, as the verdict of every other path says.
TEST_F(RahmenTest, UtilisationPrintsAsPercentRedAboveOne) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    // The pair 1.0 and 1.0001 prints the same "100,0%" but in different colours: the verdict is
    // taken from the value itself and not from the rounded text. Infinity gets its own sign, while
    // NaN, minus infinity and negative values print "-".
    float wert;
    const char* text;
    bool rot;
  } cases[] = {{1.0f, "100,0%", false},    {1.0001f, "100,0%", true}, {-0.2f, "-", true},
               {0.4567f, "45,7%", false},  {inf, "\u221E", true},     {-inf, "-", true},
               {std::nanf(""), "-", true}, {0.0f, "0,0%", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wert);
    PdfWriter w;
    // font_ID has to belong to the writer in use, so it is fetched again for each new one before a
    // style is set.
    doc_.font_ID = doc_.SchriftartenID(w);
    doc_.Schriftartsetzen(w, 5);
    doc_.TextWertung(w, 100, 50, c.wert);
    ASSERT_EQ(w.Page(1).ops.size(), 1u);
    EXPECT_EQ(w.Page(1).ops[0].text, c.text);
    EXPECT_EQ(w.Page(1).ops[0].textColor, (c.rot ? PdfColor{1, 0, 0} : PdfColor{0, 0, 0}));
    // The red must not leak into the texts that follow, so the writer is back to black after each
    // case.
    EXPECT_EQ(w.TextColor(), (PdfColor{0, 0, 0}));
  }
}

TEST_F(RahmenTest, ProofMarkFollowsTheUtilisationBounds) {
  struct Case {
    // With index 0 the value chooses the picture: none at 0, the tick up to 1.0, the red warning
    // up to and including 1.03, the negative mark above that. Index 1 and 2 give a fixed picture
    // whatever the value, shown by 0.2 and 5.0; 3 and -1 give none.
    float wert;
    int32_t index;
    // A pointer to the member, not its value: the table is built before BilderLaden fills the
    // picture numbers, which are then read in the loop for the writer of that case.
    int32_t TPdfDokument::*bild;  // nullptr: no mark
  } cases[] = {
      {0.0f, 0, nullptr},
      {1.0f, 0, &TPdfDokument::HakenPositiv},
      // A negative utilisation was marked by its magnitude (a tick for
      // -1.0): it is no utilisation a check passes with.
      {-1.0f, 0, &TPdfDokument::HakenNegativ},
      {0.5f, 0, &TPdfDokument::HakenPositiv},
      {1.02f, 0, &TPdfDokument::WarnungRot},
      {1.03f, 0, &TPdfDokument::WarnungRot},
      {-1.03f, 0, &TPdfDokument::HakenNegativ},
      {1.031f, 0, &TPdfDokument::HakenNegativ},
      {std::nanf(""), 0, &TPdfDokument::HakenNegativ},
      {0.2f, 1, &TPdfDokument::Warnung},
      {5.0f, 2, &TPdfDokument::StopHand},
      {1.0f, 3, nullptr},
      {1.0f, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wert << " index " << c.index);
    PdfWriter w;
    // Pictures are loaded into the writer that will draw them, so this comes before Nachweishaken
    // and is repeated for each case.
    doc_.BilderLaden(w);
    doc_.Nachweishaken(w, 180, 100, c.wert, 5.5f, c.index);
    const auto images = OpsOf(w.Page(1), PdfOpKind::Image);
    if (c.bild == nullptr) {
      EXPECT_TRUE(images.empty());
      continue;
    }
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->image, doc_.*c.bild);
    EXPECT_NUM_NEAR(images[0]->x, 180, 1e-6);
    // The mark is placed around the text line: two thirds of its size lie above the given y. With
    // 5.5 mm at y 100 the top edge is at 96.33.
    EXPECT_NUM_NEAR(images[0]->y, 100 - 2 * 5.5 / 3, 1e-5);
    EXPECT_NUM_NEAR(images[0]->w, 5.5, 1e-6);
    EXPECT_NUM_NEAR(images[0]->h, 5.5, 1e-6);
  }
}

TEST_F(RahmenTest, ProofMarkWhosePictureFailedToLoadIsLeftOut) {
  for (int32_t index : {0, 1, 2}) {
    PdfWriter w;
    TPdfDokument d;
    // -1 stands for a picture that could not be loaded. Index 0 with 0.5 would choose the tick, 1
    // the warning and 2 the stop hand, so each of the three fields set here is reached once.
    d.HakenPositiv = d.Warnung = d.StopHand = -1;
    d.Nachweishaken(w, 180, 100, 0.5f, 5.5f, index);
    EXPECT_TRUE(w.Page(1).ops.empty()) << index;
  }
}

TEST_F(RahmenTest, FormulaBoxIsGreyWithoutOutline) {
  doc_.Formelkasten(qp_, 20, 30, 170, 12);
  ASSERT_EQ(Seite().ops.size(), 1u);
  const PdfOp& b = Seite().ops[0];
  // Option 1 is the filled box without a border; the outline of the page frame uses 0.
  EXPECT_EQ(b.option, 1);
  EXPECT_EQ(b.fillColor, (PdfColor{0.8, 0.8, 0.8}));
  EXPECT_EQ(qp_.LineWidth(), 0.3);
  // The argument orders differ: the horizontal line takes x from, x to and then y, the vertical
  // one below takes y from, y to and then x. Here they give 20 to 190 at y 45, and 30 to 60 at x
  // 100.
  doc_.TabLinieZeichnen(qp_, 20, 190, 45);
  doc_.SpaltenZeichnen(qp_, 30, 60, 100);
  const auto lines = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::vector<double>({lines[0]->x, lines[0]->y, lines[0]->x2, lines[0]->y2}),
            std::vector<double>({20, 45, 190, 45}));
  EXPECT_EQ(std::vector<double>({lines[1]->x, lines[1]->y, lines[1]->x2, lines[1]->y2}),
            std::vector<double>({100, 30, 100, 60}));
}

// --- Detail-sheet frame ------------------------------------------------------------------

TEST(RoemischTest, WritesSubtractiveNumerals) {
  // 490 shows the composition place by place: CD for 400 and XC for 90. Above 3999 the M is simply
  // repeated, so 4000 is "MMMM"; zero and negative numbers have no numeral and give an empty text.
  struct Case {
    int32_t zahl;
    const char* text;
  } cases[] = {{1, "I"},       {4, "IV"},    {9, "IX"},     {14, "XIV"},     {40, "XL"},
               {49, "XLIX"},   {99, "XCIX"}, {490, "CDXC"}, {999, "CMXCIX"}, {3999, "MMMCMXCIX"},
               {4000, "MMMM"}, {0, ""},      {-5, ""}};
  for (const Case& c : cases) EXPECT_EQ(TPdfDokument::Roemisch(c.zahl), c.text) << c.zahl;
}

// Adds what the detail sheet shows beyond the page frame: customer, project number, date, editor
// and the detail itself. k_ stays as constructed, without parts, until a test fills it.
class KRahmenTest : public RahmenTest {
 protected:
  KRahmenTest() {
    pd_.Kunde_Addresse("Fassadenbau Ost", "", "", "");
    pd_.SetProjektnummer("P-4711");
    pd_.SetDatum("01.02.2026");
    pd_.SetBearbeiter("M. Muster");
    det_.Name = "DS-1";
    det_.Anzahl = 24;
    det_.Bezeichnung = "PK-DS1-M16x80";
  }
  TDetail det_;
  TKundenDaten k_;
};

TEST_F(KRahmenTest, TitleBlockHeaderAndFooterCarryTheirTexts) {
  // Of these arguments the "A4-70" is the one seen on the sheet, checked further down at x 78.
  k_.SetKundenDaten(false, false, 0, "A4-70", "");
  doc_.KRahmen_Zeichnen(qp_, pd_, det_, k_, "5", "12 PK-H", true, true);
  ExpectText("Kunde:", 99, 9);
  ExpectText("ProjektNr:", 149, 21);
  // The label keeps its size; its value follows half a millimetre behind it.
  const PdfOp* nr = FindText(Seite(), "ProjektNr:");
  ASSERT_NE(nr, nullptr);
  EXPECT_EQ(nr->size, 8.5);
  // The value column starts at 159 unless the label reaches further. The label begins at 149, so
  // from a width of 9.5 mm on the value is pushed to the right.
  ExpectText("P-4711", std::max(159.0, nr->x + nr->width + 0.5), 21);
  ExpectText("01.02.2026", 114, 21);
  ExpectText("Neubau Hafenkante", 114, 15);
  ExpectText("DS-1", 37, 226);
  ExpectText("24", 78, 226);
  ExpectText("M. Muster", 40, 243.5);
  ExpectText("A4-70", 78, 243.5);
  ExpectText("PK-DS1-M16x80", 40, 250);
  ExpectText("Nr.", 93, 223.5);
  ExpectText("P/L", 193.5, 223.5);
  ExpectText("alle Ma\u00DFe in mm", 199, 283.5);
  ExpectText(hersteller::Web, 20, 289);
  ExpectText("3.1.89", 200, 289);
  ExpectText("KARVELOstructor", 110, 289);
  ExpectText("Seite 5/12 PK-H", 110, 292);
  EXPECT_NE(FindText(Seite(), hersteller::Name), nullptr);  // the address block's first line
  // No part with drilling or torque data was given, so the dowel note has to be missing.
  EXPECT_EQ(FindText(Seite(), "Die Angaben des D\u00FCbelherstellers sind"), nullptr);
  EXPECT_EQ(qp_.LineWidth(), 0.2);
  EXPECT_EQ(qp_.TextAlign(), 0);
  EXPECT_EQ(qp_.FillColor(), (PdfColor{1, 1, 1}));

  // A second writer for the sheet with both flags off, so that texts of the first sheet cannot be
  // found by mistake.
  PdfWriter ohne;
  doc_.KRahmen_Zeichnen(ohne, pd_, det_, k_, "5", "12 PK-H", false, false);
  EXPECT_EQ(FindText(ohne.Page(1), "3.1.89"), nullptr);
  EXPECT_EQ(FindText(ohne.Page(1), "Seite 5/12 PK-H"), nullptr);
  EXPECT_NE(FindText(ohne.Page(1), "alle Ma\u00DFe in mm"), nullptr);
  EXPECT_NE(FindText(ohne.Page(1), "Kunde:"), nullptr);  // Kopf has no effect
}

TEST_F(KRahmenTest, PartsTableNumbersItemsAndSkipsTypeSeven) {
  // The slot index fixes the row and slot 0 is not used: row y is 223.5 + 5 * index, which puts
  // slot 1 at 228.5, slot 3 at 238.5 and slot 4 at 243.5.
  TZubehoerArray slots(12);
  slots[1] = TZubehoer("Ankerschiene A", "1", "P", 2, 3, 0, 0);
  slots[3] = TZubehoer("Beipack B", "2", "L", 1, 7, 0, 0);
  slots[4] = TZubehoer("Mutter C", "3", "P", 4, 5, 0, 0);
  k_.SetZubehoer(slots);
  doc_.KRahmen_Zeichnen(qp_, pd_, det_, k_, "1", "1", true, true);
  ExpectText("I", 96, 228.5);
  ExpectText("Ankerschiene A", 125, 228.5);
  ExpectText("Beipack B", 125, 238.5);
  // Slot 4 carries "III", not "IV". The empty slot 2 uses up a number without printing it, while
  // slot 3 with type 7 is printed but uses none.
  ExpectText("III", 96, 243.5);
  ExpectText("Mutter C", 125, 243.5);
  EXPECT_EQ(FindText(Seite(), "II"), nullptr);
  int stueck = 0;
  // Adds one per matching text. Three are expected, so the row of type 7 has its unit although it
  // has no numeral.
  for (const PdfOp* op : TextOps(Seite())) stueck += op->text == "Stck.";
  EXPECT_EQ(stueck, 3);
  ExpectText("4", 106, 243.5);
}

TEST_F(KRahmenTest, PartsTablePrintsAtMostTheElevenRowsThatFit) {
  // Fourteen filled slots, three more than there are rows.
  TZubehoerArray slots(15);
  for (size_t i = 1; i < slots.size(); ++i)
    slots[i] = TZubehoer("Teil " + std::to_string(i), "", "P", 1, 3, 0, 0);
  k_.SetZubehoer(slots);
  doc_.KRahmen_Zeichnen(qp_, pd_, det_, k_, "1", "1", true, true);
  // The eleventh row stands at 228.5 + 10 * 5 = 278.5. A twelfth would fall on 283.5, the height
  // of the note about the dimensions.
  ExpectText("Teil 11", 125, 278.5);
  ExpectText("XI", 96, 278.5);
  EXPECT_EQ(FindText(Seite(), "Teil 12"), nullptr);
  EXPECT_EQ(FindText(Seite(), "XII"), nullptr);
  for (const PdfOp* op : TextOps(Seite())) {
    // rfind with start 0 matches at the beginning alone, so this picks out the part names and
    // leaves other texts aside.
    if (op->text.rfind("Teil ", 0) == 0) {
      EXPECT_LE(op->y, 278.5) << op->text;
    }
  }
}

TEST_F(KRahmenTest, DowelNoteShowsDrillHoleAndTorqueWhenGiven) {
  struct Case {
    // Zero means not given. Each of the two values brings its own line, and either one is enough
    // for the note to appear.
    int32_t tiefe, drehmoment;
    bool hinweis;
    const char* bohrloch;
    const char* moment;
  } cases[] = {{0, 0, false, nullptr, nullptr},
               {90, 0, true, "Bohrloch: \u00D812 x 90 mm", nullptr},
               {0, 40, true, nullptr, "Drehmoment: 40 Nm"},
               {90, 40, true, "Bohrloch: \u00D812 x 90 mm", "Drehmoment: 40 Nm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tiefe << " / " << c.drehmoment);
    TZubehoerArray slots(12);
    // The last four arguments end in torque, hole depth and hole diameter; the last two make up
    // "Ø12 x 90 mm".
    slots[2] = TZubehoer("D\u00FCbel M10", "9", "P", 2, 15, 0, 0, 10, c.drehmoment, c.tiefe, 12);
    TKundenDaten k;
    k.SetZubehoer(slots);
    PdfWriter w;
    doc_.font_ID = doc_.SchriftartenID(w);
    doc_.KRahmen_Zeichnen(w, pd_, det_, k, "1", "1", true, true);
    const PdfPage& p = w.Page(1);
    bool note = false;
    for (const PdfOp* op : TextOps(p))
      note = note || op->text.find("Angaben des D\u00FCbel") != std::string::npos;
    EXPECT_EQ(note, c.hinweis);
    if (c.bohrloch != nullptr) {
      ASSERT_NE(FindText(p, c.bohrloch), nullptr);
      // The lines have fixed heights: the torque stays at 209 when the drill hole line above it is
      // missing, and does not move up.
      EXPECT_EQ(FindText(p, c.bohrloch)->y, 204);
    }
    if (c.moment != nullptr) {
      ASSERT_NE(FindText(p, c.moment), nullptr);
      EXPECT_EQ(FindText(p, c.moment)->y, 209);
    }
    // Searches for the bare words, so a line printed with a zero value would be noticed as well.
    for (const PdfOp* op : TextOps(p)) {
      if (c.bohrloch == nullptr) {
        EXPECT_EQ(op->text.find("Bohrloch"), std::string::npos);
      }
      if (c.moment == nullptr) {
        EXPECT_EQ(op->text.find("Drehmoment"), std::string::npos);
      }
    }
  }
}

// Every label, header and value of a frame stays inside its cell and is never
// set below 5 pt, in both languages: a label keeps its size and the value of
// its cell moves behind it; a value wider than its room is set smaller, and
// one too long even at 5 pt is cut and ends in an ellipsis.
struct ImFeld {
  int32_t id;  // string id of the label (-1: the literal text)
  const char* text;
  double links;  // where it starts (left-aligned)
  double ende;   // the rightmost x it may reach
};

// Size 0 for a missing text lets the comparison in the caller fail with a message instead of
// following a null pointer.
double ZeichenGroesse(const PdfPage& seite, const std::string& text) {
  const PdfOp* op = FindText(seite, text);
  return op == nullptr ? 0 : op->size;
}

// The text as drawn: whole, or its beginning ended with an ellipsis.
const PdfOp* Gesetzt(const PdfPage& seite, const std::string& text) {
  for (const PdfOp* op : TextOps(seite)) {
    if (op->text == text) return op;
    const std::string e = "\u2026";
    // A lone ellipsis is not accepted: its beginning would be empty and would match any text.
    // Sizes are in bytes, and e.size() takes off the whole ellipsis character.
    if (op->text.size() > e.size() && op->text.ends_with(e) &&
        text.starts_with(op->text.substr(0, op->text.size() - e.size()))) {
      return op;
    }
  }
  return nullptr;
}

// Works on the recorded left end and width, so it holds for centred texts as well as left-aligned
// ones. Cut texts count too, because Gesetzt finds them.
void ExpectImFeld(const PdfPage& seite, const std::string& text, double links, double ende) {
  SCOPED_TRACE(text);
  const PdfOp* op = Gesetzt(seite, text);
  ASSERT_NE(op, nullptr);
  EXPECT_GE(op->size, TPdfDokument::kKleinsteSchrift - 1e-9);
  EXPECT_GE(op->x, links - 1e-4);
  EXPECT_LE(op->x + op->width, ende + 1e-4);
}

// A label in its full size, ending half a millimetre before its value.
void ExpectLabelVorWert(const PdfPage& seite, const std::string& label, double links,
                        const std::string& wert) {
  SCOPED_TRACE(label);
  const PdfOp* l = FindText(seite, label);
  const PdfOp* w = Gesetzt(seite, wert);
  ASSERT_TRUE(l && w);
  EXPECT_NUM_NEAR(l->x, links, 1e-4);
  EXPECT_EQ(l->size, 8.5);
  // A lower limit and not an equality: where labels share a value column, the value stands further
  // away from the shorter ones.
  EXPECT_LE(l->x + l->width + 0.5, w->x + 1e-4);
}

TEST_F(KRahmenTest, EveryLabelHeaderAndValueEndsInsideItsCellInBothLanguages) {
  const ImFeld koepfe[] = {
      {320, "", 22, 91},   {325, "", 93, 99},   {326, "", 101, 111},
      {327, "", 113, 123}, {328, "", 125, 192}, {329, "", 193.5, 199.5},
  };
  // Values longer than their cells.
  pd_.Kunde_Addresse(
      "Fassadenbau und Betonfertigteile Ostholstein Gesellschaft mit beschränkter Haftung", "", "",
      "");
  pd_.SetProjektnummer("P-2026-0815-4711-0815-4711");
  det_.Name = "DS-12345678";
  det_.Bezeichnung = "PK-DS1-M16x80 mit Ausgleichsplatte und Kontermutter";
  TZubehoerArray slots(12);
  slots[1] = TZubehoer("Sechskantschraube DIN EN ISO 4017 M16 x 80 8.8 feuerverzinkt mit Scheibe",
                       "1", "P", 2, 3, 0, 0);
  k_.SetZubehoer(slots);
  const std::string kunde =
      "Fassadenbau und Betonfertigteile Ostholstein Gesellschaft mit beschränkter Haftung";
  // One row per labelled cell: string id of the label, where the label starts, the value, and the
  // rightmost x the value may reach. Values too long for their cells stand beside short ones.
  const struct {
    int32_t id;
    double links;
    std::string wert;
    double ende;
  } zellen[] = {
      {308, 99, kunde, 199},
      {309, 99, "Neubau Hafenkante", 199},
      {310, 99, "01.02.2026", 147},
      {311, 149, "P-2026-0815-4711-0815-4711", 199},
      {318, 22, "DS-12345678", 61},
      {319, 64, "24", 91},
      {321, 22, "M. Muster", 61},
      {323, 22, "PK-DS1-M16x80 mit Ausgleichsplatte und Kontermutter", 91},
  };
  // German has to come first, since English() is not undone inside the loop.
  for (const int32_t offset : {0, 10000}) {
    SCOPED_TRACE(offset);
    if (offset != 0) globals_.English();
    PdfWriter w;
    doc_.font_ID = doc_.SchriftartenID(w);
    doc_.KRahmen_Zeichnen(w, pd_, det_, k_, "1", "1", true, true);
    const PdfPage& p = w.Page(1);
    for (const auto& z : zellen) {
      ExpectLabelVorWert(p, GetStringFromResource(z.id, offset), z.links, z.wert);
      ExpectImFeld(p, z.wert, z.links, z.ende);
    }
    for (const ImFeld& f : koepfe)
      ExpectImFeld(p, GetStringFromResource(f.id, offset), f.links, f.ende);
    ExpectImFeld(p, "Sechskantschraube DIN EN ISO 4017 M16 x 80 8.8 feuerverzinkt mit Scheibe", 125,
                 192);
    // The three labels of the header's left column share one value column.
    EXPECT_NUM_NEAR(Gesetzt(p, kunde)->x, FindText(p, "Neubau Hafenkante")->x, 1e-9);
    // The row's centred texts stay in their columns too.
    const PdfOp* pl = FindText(p, "P");
    ASSERT_NE(pl, nullptr);
    EXPECT_GE(pl->x, 193);
    EXPECT_LE(pl->x + pl->width, 200);
    // Nothing of the frame is set below 5 pt.
    for (const PdfOp* op : TextOps(p)) EXPECT_GE(op->size, 5 - 1e-9) << op->text;
  }
}

// The counterpart of the test before: with the fixture's short values neither labels nor values
// may be shrunk.
TEST_F(KRahmenTest, TextsThatFitKeepTheirSize) {
  doc_.KRahmen_Zeichnen(qp_, pd_, det_, k_, "5", "12 PK-H", true, true);
  for (const char* text :
       {"Kunde:", "P/L", "Nr.", "Menge", "DS-1", "P-4711", "Neubau Hafenkante"}) {
    EXPECT_EQ(ZeichenGroesse(Seite(), text), 8.5) << text;
  }
}

TEST_F(RahmenTest, PageFrameTextsEndInsideTheirCellsInBothLanguages) {
  pd_.BV_Addresse("Neubau eines Wohn- und Geschäftshauses mit Tiefgarage und Dachterrasse", "",
                  "Am Kai 3", "24937", "Flensburg");
  pd_.Position = "Pos. 7.12.3 Fassade Nord, Achsen A bis F";
  struct Rahmenfall {
    bool quer;
    // wertX is the start of the value column; zelle1, zelle2 and seiteEnde are right edges of the
    // cells, and posX and seiteX their left starts. Texts have to end 1 mm before the edge, so in
    // portrait the project name may reach 144.
    double wertX, zelle1, posX, zelle2, seiteX, seiteEnde;
  } rahmen[] = {{false, 93, 145, 146, 170, 171, 195}, {true, 95, 235, 236, 260, 261, 285}};
  for (const int32_t offset : {0, 10000}) {
    if (offset != 0) globals_.English();
    for (const Rahmenfall& r : rahmen) {
      SCOPED_TRACE(testing::Message() << offset << (r.quer ? " landscape" : " portrait"));
      PdfWriter w;
      if (r.quer) w.SetPageSize("A4 Landscape");
      doc_.font_ID = doc_.SchriftartenID(w);
      if (r.quer) {
        doc_.QRahmen_Zeichnen(w, pd_, "1", "1", true, true);
      } else {
        doc_.Rahmen_Zeichnen(w, pd_, "1", "1", true, true);
      }
      const PdfPage& p = w.Page(1);
      // These strings are stored without the colon, which the frame adds; the labels of the detail
      // sheet are compared as they are stored.
      const auto label = [&](int32_t id) { return GetStringFromResource(id, offset) + ":"; };
      const std::string bv =
          "Neubau eines Wohn- und Geschäftshauses mit Tiefgarage und Dachterrasse";
      ExpectLabelVorWert(p, label(301), 72, bv);
      ExpectLabelVorWert(p, label(302), 72, "Ingenieurb\u00FCro Nord");
      ExpectImFeld(p, label(303), r.posX, r.zelle2 - 1);
      ExpectImFeld(p, label(304), r.posX, r.zelle2 - 1);
      ExpectImFeld(p, label(305), r.seiteX, r.seiteEnde - 1);
      ExpectImFeld(p, bv, r.wertX, r.zelle1 - 1);
      for (const PdfOp* op : TextOps(p)) EXPECT_GE(op->size, 5 - 1e-9) << op->text;
      ExpectImFeld(p, "Pos. 7.12.3 Fassade Nord, Achsen A bis F", r.posX, r.zelle2 - 1);
      // The address has to end at 70, before the labels that start at 72.
      ExpectImFeld(p, hersteller::Adresszeile(), 31, 70);
    }
  }
}

TEST_F(RahmenTest, ATextTooLongForItsCellKeepsTheLongestStartThatFitsWithTheEllipsis) {
  // What the cut keeps: the text's start up to a character boundary, the
  // ellipsis behind it within the room, and one character more would not
  // fit; where not even the ellipsis fits, it stands alone. Short and long
  // texts, of one- to four-byte characters, and a text as long as a line of
  // the project file may be.
  std::string lang;
  while (lang.size() < 32767) lang += "Wohnanlage Am Fördeufer, Bauabschnitt Nord ";
  // Cuts by bytes, and does not split a character here: the phrase has 44 bytes, 744 repeats give
  // 32736, and the 31 left over end inside the word "Bauabschnitt".
  lang.resize(32767);
  struct Fall {
    const char* name;
    std::string text;
    float breite;  // mm
  };
  const Fall faelle[] = {
      {"a project name", "Neubau eines Wohn- und Geschäftshauses mit Tiefgarage und Dachterrasse",
       20},
      {"umlauts and signs", "Überdachung Süd – Ø 12 · ½ Geschoss · äöüßÄÖÜ € “Nord”", 15},
      {"three- and four-byte characters", "Baufeld 区画 𝔸𝔹ℂ 第二期 Fassade Nordost", 12},
      {"one character and the ellipsis hardly fit", "WWWWWWWWWWWWWWWWWWWWWW", 3.5f},
      {"room for nothing but the ellipsis", "Neubau Hafenkante", 0.5f},
      {"a name of 32767 characters", lang, 51},
  };
  const std::string e = "\u2026";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PdfWriter w;
    doc_.font_ID = doc_.SchriftartenID(w);
    doc_.Schriftartsetzen(w, 20);
    // The full size of the style, kept for comparison because the text is expected to be drawn
    // smaller.
    const double groesse = w.TextSize();
    // The last argument is the smallest factor the text may be shrunk by. Shrinking goes before
    // cutting, so a text that is still too long ends at 0.6 of the style's size, for example 5.1
    // pt out of 8.5.
    TPdfDokument::TextImFeld(w, 93, 12.5f, f.text, f.breite, 0.6);
    const std::vector<const PdfOp*> ops = TextOps(w.Page(1));
    ASSERT_EQ(ops.size(), 1u);
    const PdfOp& op = *ops[0];
    ASSERT_TRUE(op.text.ends_with(e)) << op.text;
    const std::string anfang = op.text.substr(0, op.text.size() - e.size());
    ASSERT_TRUE(f.text.starts_with(anfang)) << op.text;
    // A cut in the middle of an umlaut or a four-byte character would leave broken bytes at the
    // end of the beginning.
    EXPECT_TRUE(karvelo::IsValidUtf8(anfang));
    EXPECT_NUM_NEAR(op.size, 0.6 * groesse, 1e-9);
    if (anfang.empty()) {
      EXPECT_GT(op.width, f.breite);  // not even the ellipsis fits
    } else {
      EXPECT_LE(op.width, f.breite + 1e-9);
    }
    // Measure in the size the text was drawn in; the widths below would otherwise be compared at
    // the wrong scale.
    w.SetTextSize(op.size);
    const std::size_t n = karvelo::CodePointLength(anfang);
    // Shows that the cut is the longest possible: one more character with the ellipsis is already
    // too wide. Counting goes by code points, since one more byte could be half a character.
    EXPECT_GT(w.GetTextWidth(karvelo::CodePointSubstr(f.text, 0, n + 1) + e), f.breite) << n;
  }
}

// --- A framed report file ----------------------------------------------------------------

TEST_F(RahmenTest, FramedReportFileReadsBackWithItsPages) {
  karvelo::test::TempFolder dir;
  int32_t seite = 0;
  // A new writer already has its first page, and three calls are expected to give three pages, so
  // the first call, with seite at 0, takes the page that is there. The last argument chooses
  // landscape.
  doc_.SeiteBeginnen(qp_, seite, false);
  doc_.Rahmen_Zeichnen(qp_, pd_, "1", "3 Allgemein", true, true);
  doc_.Schriftartsetzen(qp_, 5);
  doc_.WaagerechterBruchstrich_Alt(qp_, 30, 60, "N_Ed", "N_Rd", 5, 5);
  // Style 12 turns Latin letters into Greek ones: the "g" drawn next is expected to come back from
  // the file as a gamma.
  doc_.Schriftartsetzen(qp_, 12);
  qp_.DrawText(30, 80, "g = 1,35");
  doc_.Nachweishaken(qp_, 180, 80, 0.8f, 5.5f, 0);
  doc_.SeiteBeginnen(qp_, seite, true);
  doc_.QRahmen_Zeichnen(qp_, pd_, "2", "3 Allgemein", true, true);
  doc_.SeiteBeginnen(qp_, seite, false);
  TZubehoerArray slots(12);
  slots[1] = TZubehoer("Sechskantmutter M16", "1", "P", 2, 3, 0, 0);
  TKundenDaten k;
  k.SetZubehoer(slots);
  TDetail det;
  det.Name = "DS-1";
  doc_.KRahmen_Zeichnen(qp_, pd_, det, k, "3", "3 Allgemein", true, true);
  const auto file = dir.path() / "FertigteilStatik_Allgemein.pdf";
  // The checks below read the saved file, so a failed save ends the test here.
  ASSERT_TRUE(doc_.DokumentSpeichern(qp_, file.string(), nullptr));
  // pdfinfo pads its columns with spaces; squeezing them allows a search for "Pages: 3" without
  // knowing the padding.
  const std::string info =
      karvelo::test::Squeezed(karvelo::test::RunPoppler("pdfinfo", "-f 1 -l 3", file));
  EXPECT_NE(info.find("Pages: 3"), std::string::npos) << info;
  // The landscape page in points: 297 mm / 25.4 * 72 = 841.89 and 210 mm / 25.4 * 72 = 595.276.
  EXPECT_NE(info.find("Page 2 size: 841.89 x 595.276"), std::string::npos) << info;
  const std::string text = karvelo::test::RunPoppler("pdftotext", "-q", file);
  // One page line for each of the three kinds of frame, then a converted Greek letter, a part from
  // the table and the project name, all as a reader would extract them.
  for (const char* part : {"Seite 1/3 Allgemein", "Seite 2/3 Allgemein", "Seite 3/3 Allgemein",
                           "\u03B3 = 1,35", "Sechskantmutter M16", "Neubau Hafenkante"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

}  // namespace
