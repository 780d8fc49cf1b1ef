// The report document: styles, line styles, pictures, the report file
// sequence and the scaled-drawing helpers, on the recorded pages.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/ProjektDaten.h"
#include "core/Resources.h"
#include "report/framework/PdfDokument.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfFace;
using karvelo::PdfOp;

// Runs a TPdfDokument against a PdfWriter in memory and mostly reads the result back from the
// writer's own state: selected face, line width, dash, page sizes, document information.
// DokumentBeginnen has already registered the fonts and pictures before each test body starts.
// Tests that need a document without them, or one loaded anew, make their own TPdfDokument. Every
// test gets a new fixture, so a style, scale or page left over from one cannot reach the next.
class PdfDokumentTest : public karvelo::test::GlobalsTest {
 protected:
  PdfDokumentTest() { doc_.DokumentBeginnen(qp_); }
  PdfWriter qp_;
  TPdfDokument doc_;
};

TEST_F(PdfDokumentTest, NeuSetsTheDocumentedDefaults) {
  TPdfDokument d;
  EXPECT_EQ(d.tabs, std::vector<float>(10, 0.0f));
  EXPECT_TRUE(d.font_ID.empty());
  EXPECT_EQ(d.Skalieren, 1.0f);
  EXPECT_EQ(d.zh, 4.5f);
  EXPECT_EQ(d.zht, 4.0f);
  EXPECT_EQ(d.kw, 52.0f);
  EXPECT_EQ(d.kw2, 45.0f);
  EXPECT_EQ(d.trenner[0], " ");
  EXPECT_EQ(d.trenner[1], "\u00A7");
  EXPECT_EQ(d.trenner[2], "#");
  EXPECT_EQ(d.oben + d.oben_u + d.i_u + d.i_o, 0.0f);
  // Before loading, the picture ids are 0, which differs both from a loaded picture (above 0) and
  // from the -1 of one that could not be decoded.
  EXPECT_EQ(d.HakenPositiv + d.HakenNegativ + d.Warnung + d.WarnungRot + d.StopHand + d.ZuvoLogo +
                d.SchraffurSeite,
            0);
}

TEST_F(PdfDokumentTest, FontsAreAddedInTheirOrderAndTheArialFontsEmbedded) {
  ASSERT_EQ(doc_.font_ID.size(), 5u);
  const auto& fonts = qp_.Fonts();
  const char* names[] = {"Arial", "Arial [Bold]", "Symbol", "Symbol [Bold]", "Arial [Italic]"};
  for (size_t i = 0; i < 5; ++i) {
    // Font ids count from 1, so id - 1 is the index into Fonts(). The assertion must come first:
    // an id of 0 would turn into a huge index.
    ASSERT_GT(doc_.font_ID[i], 0);
    EXPECT_EQ(fonts[static_cast<size_t>(doc_.font_ID[i] - 1)].name, names[i]);
  }
}

TEST_F(PdfDokumentTest, StyleTablesSelectFontSizeAndUnderline) {
  struct Case {
    int32_t id;
    bool neu;
    PdfFace face;
    bool symbol;
    double size;
    bool underline;
  } cases[] = {
      // clang-format off
      {0, false, PdfFace::Bold, false, 11.5, false},  {0, true, PdfFace::Bold, false, 13.9, false},
      {4, false, PdfFace::Regular, true, 6, false},   {11, true, PdfFace::Bold, true, 7.5, false},
      {13, false, PdfFace::Bold, true, 8.5, false},   {13, true, PdfFace::Bold, true, 10, true},
      {14, false, PdfFace::Italic, false, 8.5, false}, {14, true, PdfFace::Bold, false, 10, false},
      {15, false, PdfFace::Bold, false, 8.5, true},   {18, true, PdfFace::Bold, false, 30, true},
      {24, false, PdfFace::Bold, false, 80, false},   {17, true, PdfFace::Regular, false, 2, false},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.id << (c.neu ? " newer" : " older"));
    qp_.SetTextUnderline(c.underline ? 0 : 1);  // the style must set it either way
    if (c.neu) {
      doc_.SchriftartsetzenNeu(qp_, c.id);
    } else {
      doc_.Schriftartsetzen(qp_, c.id);
    }
    EXPECT_EQ(qp_.SelectedFace(), c.face);
    EXPECT_EQ(qp_.SelectedSymbol(), c.symbol);
    EXPECT_EQ(qp_.TextSize(), c.size);
    EXPECT_EQ(qp_.TextUnderline(), c.underline);
  }
}

TEST_F(PdfDokumentTest, StyleOutsideTheTableChangesNothingAndAStyleWithoutFontsRaises) {
  // Style 15 sets a known state, size 8.5 and underlined, which the ids outside the table must
  // leave as it is.
  doc_.Schriftartsetzen(qp_, 15);
  for (int32_t id : {25, -1}) {
    doc_.Schriftartsetzen(qp_, id);
    doc_.SchriftartsetzenNeu(qp_, id);
    EXPECT_EQ(qp_.TextSize(), 8.5);
    EXPECT_TRUE(qp_.TextUnderline());
  }
  // This document was never begun, so its font_ID is empty and looking up the style's font throws.
  TPdfDokument ohneSchriften;
  EXPECT_THROW(ohneSchriften.Schriftartsetzen(qp_, 1), std::out_of_range);
}

TEST_F(PdfDokumentTest, LineStylesKeepTheirPaperSizeUnderADrawingScale) {
  doc_.SkalierungBeginnen(qp_, 0.5f);
  EXPECT_EQ(doc_.Skalieren, 0.5f);
  doc_.SchwarzSolid(qp_, 0.25f);
  // The writer reports the width on paper: 0.25 / 0.5 = 0.5 drawing units, drawn at scale 0.5,
  // gives 0.25 again.
  EXPECT_NUM_NEAR(qp_.LineWidth(), 0.25, 1e-7);  // 0.5 in drawing units
  EXPECT_TRUE(qp_.LineDash().empty());
  doc_.SchwarzStrichel(qp_, 0.25f, 2);
  ASSERT_EQ(qp_.LineDash().size(), 2u);
  // LineDash holds paper lengths too, so dividing by the scale gives drawing units: 2 / 0.5 = 4.
  EXPECT_NUM_NEAR(qp_.LineDash()[0] / qp_.Scale(), 4, 1e-6);  // dash and gap of 4 drawing units
  EXPECT_NUM_NEAR(qp_.LineDash()[1] / qp_.Scale(), 4, 1e-6);
  doc_.SchwarzPunktStrich(qp_, 0.25f);
  EXPECT_EQ(qp_.LineDash(),
            (std::vector<double>{5, 1.5, 0.5, 1.5}));  // "10 3 1 3" in drawing units
  EXPECT_EQ(qp_.LineColor(), (karvelo::PdfColor{0, 0, 0}));
  doc_.SkalierungBeenden(qp_);
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
  // A scale of 0 is raised to 0.0001, so that dividing by Skalieren never means dividing by zero.
  doc_.SkalierungBeginnen(qp_, 0.0f);
  EXPECT_EQ(doc_.Skalieren, 0.0001f);
}

TEST_F(PdfDokumentTest, PicturesAreLoadedAndAMissingOneGetsMinusOne) {
  for (int32_t id : {doc_.HakenPositiv, doc_.HakenNegativ, doc_.Warnung, doc_.WarnungRot,
                     doc_.StopHand, doc_.ZuvoLogo}) {
    EXPECT_GT(id, 0);
  }
  // A picture that cannot be decoded stands for one that is missing; the
  // real one is registered again afterwards.
  static const std::string_view echt = karvelo::OpenResource("StopHand");
  static const unsigned char kaputt[] = "kein Bild";
  // The size leaves out the string's terminating null. The tables are static, so what is
  // registered stays valid after the test returns.
  static const karvelo::ResourceEntry ersatz[] = {{"StopHand", kaputt, sizeof kaputt - 1}};
  static const karvelo::ResourceEntry zurueck[] = {
      {"StopHand", reinterpret_cast<const unsigned char*>(echt.data()), echt.size()}};
  karvelo::RegisterResources("test", ersatz, 1);
  // A second document loads the pictures again, because doc_ took its ids while the real picture
  // was still registered.
  TPdfDokument d;
  d.BilderLaden(qp_);
  karvelo::RegisterResources("test", zurueck, 1);
  EXPECT_EQ(d.StopHand, -1);
  EXPECT_GT(d.HakenPositiv, 0);
  EXPECT_GT(d.ZuvoLogo, 0);
}

// Each call raises seite by one, but the first adds no page to the writer, so four calls give four
// pages and not five. The flag chooses landscape, 297 wide instead of 210.
TEST_F(PdfDokumentTest, PagesOfTheReportAreOpenedWithTheirSize) {
  int32_t seite = 0;
  doc_.SeiteBeginnen(qp_, seite, false);
  EXPECT_EQ(seite, 1);
  EXPECT_EQ(qp_.PageCount(), 1);  // the page the document was created with
  doc_.SeiteBeginnen(qp_, seite, true);
  doc_.SeiteBeginnen(qp_, seite, true);
  doc_.SeiteBeginnen(qp_, seite, false);
  EXPECT_EQ(seite, 4);
  ASSERT_EQ(qp_.PageCount(), 4);
  const double widths[] = {210, 297, 297, 210};
  for (int32_t p = 1; p <= 4; ++p) EXPECT_EQ(qp_.Page(p).width, widths[p - 1]) << p;
}

TEST_F(PdfDokumentTest, DocumentInformationNamesTheReportAndTheProjectsAuthor) {
  TProjektDaten pd;
  pd.A_Addresse("Ingenieurb\u00FCro Nord", "Abteilung Fassade", "Ring 1", "24103", "Kiel");
  doc_.DokumentInfoSetzen(qp_, "FertigteilStatik Allgemein", pd);
  EXPECT_EQ(qp_.DocumentInfo().title, "FertigteilStatik Allgemein");
  EXPECT_EQ(qp_.DocumentInfo().author, "Ingenieurb\u00FCro Nord");
  // Creator and date are left to the writer: the program and the time of saving.
  EXPECT_EQ(qp_.DocumentInfo().creator, "");
  EXPECT_EQ(qp_.DocumentInfo().creationDate, "");
}

// What a failed save says is a row of BerichtSpeichernTest's table; here
// what the document does besides: false, one message, the pages compressed
// either way, and a notifier that fails itself.
TEST_F(PdfDokumentTest, FailedSaveReturnsFalseAndAFailingNotifierThrowsNothing) {
  karvelo::test::TempFolder dir;
  std::vector<std::string> meldungen;
  const auto anzeigen = [&](const std::string& t) { meldungen.push_back(t); };
  // The folder "fehlt" is never created, so the file cannot be opened for writing.
  const std::string fehlt = (dir.path() / "fehlt" / "x.pdf").string();
  EXPECT_FALSE(doc_.DokumentSpeichern(qp_, fehlt, anzeigen));
  EXPECT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(qp_.Compressed());
  meldungen.clear();
  // The same writer is saved again after the failure, which shows that a failed attempt does not
  // spoil the document for a later one.
  EXPECT_TRUE(doc_.DokumentSpeichern(qp_, (dir.path() / "x.pdf").string(), anzeigen));
  EXPECT_TRUE(meldungen.empty());
  // A notifier that fails itself does not turn the failure into an exception.
  EXPECT_FALSE(doc_.DokumentSpeichern(qp_, (dir.path() / "fehlt" / "x.pdf").string(),
                                      [](const std::string&) { throw std::runtime_error("UI"); }));
}

}  // namespace
