// The detail sheets of hangers, tooth anchors and restraint anchors written
// to real PDF files: one page per sheet, every font embedded, the texts of
// the drawings readable. With KARVELO_REPORT_SHEETS set, the files are kept
// there for looking at their pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProjektDaten.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/details/EinspannAnkerBlatt.h"
#include "report/details/HZDetailblatt.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::test::DetailVon;
using karvelo::test::RunPoppler;
using karvelo::test::TempFolder;

class DetailblattPdfTest : public karvelo::test::GlobalsTest {
 protected:
  DetailblattPdfTest() { doc_.DokumentBeginnen(qp_); }

  // Writes the pages drawn so far and returns the file's text per page.
  std::string Schreiben(const std::string& name) {
    const auto file = dir_.path() / name;
    EXPECT_TRUE(qp_.SaveToFile(file.string()));
    karvelo::test::SheetAufheben(file);
    EXPECT_EQ(karvelo::test::PopplerComplaints("pdfinfo", file), "");
    const std::string info = RunPoppler("pdfinfo", "", file);
    EXPECT_NE(karvelo::test::Squeezed(info).find("Pages: " + std::to_string(seiten_) + "\n"),
              std::string::npos)
        << info;
    const std::string fonts = RunPoppler("pdffonts", "", file);
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;
    return RunPoppler("pdftotext", "-q -layout", file);
  }

  TempFolder dir_;
  PdfWriter qp_;
  TPdfDokument doc_;
  TProjektDaten pd_;
  int32_t seiten_ = 0;
};

TEST_F(DetailblattPdfTest, HangerAndToothAnchorSheetsOfEveryModel) {
  struct Fall {
    const char* typ;
    const char* stufe;
    const char* einbauteil;
  };
  const std::vector<Fall> haenger = {{"PK-H1", "6,0", ""},
                                     {"PK-H1", "22,0", "PK-HE-22,0 NR"},
                                     {"PK-H1A", "13,5", ""},
                                     {"PK-H2", "38,0", ""},
                                     {"PK-H2A", "48,0", ""},
                                     {"PK-H2", "70,0", ""},
                                     {"PK-H1", "16,0", "VKA-CE 38/17"}};
  for (const Fall& f : haenger) {
    const auto p = karvelo::test::HaengerPlatte(f.typ, f.stufe, f.einbauteil);
    const TDetail d = DetailVon(p->PKH1());
    ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, d, *p, seiten_, "20 PK-H")) << f.typ;
  }
  for (int32_t i : {0, 2, 4, 6, 8}) {
    const auto p = karvelo::test::ZahnPlatte(i);
    const TDetail d = DetailVon(p->DZo1());
    ASSERT_TRUE(HZDetailblatt(doc_, qp_, pd_, d, *p, seiten_, "20 PK-H")) << i;
  }
  const std::string text = Schreiben("Detailblaetter_PKH.pdf");
  for (const char* t :
       {"PK-HO1", "PK-HO1A", "PK-HO2K", "PK-HO2AK", "B 500B NR", "VKA-CE 38/17", "gez. LL 11x70",
        "VTR 28/15 M10x60", "HK 28/15", "L 275/70/5", "Seite 12/20 PK-H"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

TEST_F(DetailblattPdfTest, RestraintAnchorSheetsWithHatchedSections) {
  SchraffurSeiteAnlegen(doc_, qp_);
  ASSERT_GT(doc_.SchraffurSeite, 0);
  for (const char* typ : {"PK-E", "PK-EA", "PK-EJ", "PK-EJA"}) {
    for (int32_t stufe : {1, 8}) {
      const auto p = karvelo::test::EinspannPlatte(typ, stufe);
      TDetail d(p->PKE[0]->GetAnkerName(), "E1", "", "", "", "", "E1", 4, 100, 0, "");
      EinspannAnkerBlatt(doc_, qp_, pd_, d, *p, seiten_, "9 PK-E");
    }
  }
  const std::string text = Schreiben("Detailblaetter_PKE.pdf");
  for (const char* t : {"Detail \"I\"", "Fl.54/54/12", "Fl.72/72/15", "B500B", "gez. LL 14x80",
                        "H 102/62/45/3", "H 190/90/85/8", "Seite 8/9 PK-E"}) {
    EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
