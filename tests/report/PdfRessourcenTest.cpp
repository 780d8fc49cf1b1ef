// Every picture stands once in a page's resources, however often the page
// draws it: cairo 1.16 lists it once per drawing, and PDF checkers reject
// the repeated keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Resources.h"
#include "report/PdfRessourcen.h"
#include "report/PdfWriter.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::pdf::DoppelteRessourcenEntfernen;

// Blanks as long as `s`.
std::string Leer(const std::string& s) { return std::string(s.size(), ' '); }

// A small PDF file of the given objects (bodies without "n 0 obj" and
// "endobj") with a right cross-reference table.
std::string Datei(const std::vector<std::string>& objekte) {
  std::string pdf = "%PDF-1.5\n";
  std::vector<std::size_t> stellen;
  for (std::size_t i = 0; i < objekte.size(); ++i) {
    stellen.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objekte.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t s : stellen) {
    std::string z = std::to_string(s);
    pdf += std::string(10 - z.size(), '0') + z + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objekte.size() + 1) + " >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

TEST(PdfRessourcen, RepeatsAreBlankedInPlaceAndNothingElseChanges) {
  struct Fall {
    const char* name;
    std::string objekt, erwartet;
    int32_t entfernt;
  };
  const std::string strom = "/XObject << /x1 5 0 R /x1 5 0 R >>";
  const std::vector<Fall> faelle = {
      {"a picture drawn three times",
       "<< /XObject << /x24 24 0 R /x24 24 0 R /x25 25 0 R /x24 24 0 R >> >>",
       "<< /XObject << /x24 24 0 R " + Leer("/x24 24 0 R") + " /x25 25 0 R " + Leer("/x24 24 0 R") +
           " >> >>",
       2},
      {"patterns, shadings and fonts too",
       "<< /Pattern << /p1 3 0 R /p1 3 0 R >> /Font << /f-0-0 6 0 R /f-0-0 6 0 R >> "
       "/Shading << /s1 8 0 R /s1 8 0 R >> >>",
       "<< /Pattern << /p1 3 0 R " + Leer("/p1 3 0 R") + " >> /Font << /f-0-0 6 0 R " +
           Leer("/f-0-0 6 0 R") + " >> /Shading << /s1 8 0 R " + Leer("/s1 8 0 R") + " >> >>",
       3},
      {"one key for two objects is no repeat to drop", "<< /XObject << /x3 7 0 R /x3 8 0 R >> >>",
       "<< /XObject << /x3 7 0 R /x3 8 0 R >> >>", 0},
      {"a dictionary of other entries is left",
       "<< /ExtGState << /a0 << /CA 1 >> /a0 << /CA 1 >> >> >>",
       "<< /ExtGState << /a0 << /CA 1 >> /a0 << /CA 1 >> >> >>", 0},
      {"a stream's content is never touched",
       "<< /Length " + std::to_string(strom.size()) + " >>\nstream\n" + strom + "\nendstream",
       "<< /Length " + std::to_string(strom.size()) + " >>\nstream\n" + strom + "\nendstream", 0},
      {"a longer name is not the resource key", "<< /XObjectX << /x1 5 0 R /x1 5 0 R >> >>",
       "<< /XObjectX << /x1 5 0 R /x1 5 0 R >> >>", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string pdf = Datei({"<< /Type /Catalog >>", f.objekt});
    const std::string erwartet = Datei({"<< /Type /Catalog >>", f.erwartet});
    ASSERT_EQ(pdf.size(), erwartet.size());
    EXPECT_EQ(DoppelteRessourcenEntfernen(pdf), f.entfernt);
    EXPECT_EQ(pdf, erwartet);
  }
  // Without a cross-reference table nothing is changed.
  std::string ohne = "%PDF-1.5\n1 0 obj\n<< /XObject << /x1 5 0 R /x1 5 0 R >> >>\nendobj\n";
  const std::string vorher = ohne;
  EXPECT_EQ(DoppelteRessourcenEntfernen(ohne), 0);
  EXPECT_EQ(ohne, vorher);
}

// A picture drawn several times on each of two pages (as the report frames
// draw the maker's logo and the traffic lights): the file passes qpdf's
// check and each page names the picture once.
TEST(PdfRessourcen, APictureDrawnOftenStandsOnceInEachPagesResources) {
  karvelo::test::TempFolder dir;
  karvelo::PdfWriter w;
  const int32_t bild = w.AddImageFromStream(karvelo::OpenResource("WarnungGelb"), 0);
  ASSERT_GT(bild, 0);
  for (int seite = 0; seite < 2; ++seite) {
    if (seite > 0) w.NewPage();
    w.SelectImage(bild);
    for (int i = 0; i < 4; ++i) w.DrawImage(20 + 40 * i, 20, 30, 30);
  }
  const auto file = dir.path() / "bilder.pdf";
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  EXPECT_EQ(karvelo::test::QpdfComplaints(file), "");
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftoppm", file), "");
  const std::string list = karvelo::test::RunPoppler("pdfimages", "-list", file);
  // Header, rule, then one picture (with its soft mask) per drawing.
  int32_t zeilen = 0;
  for (char c : list) zeilen += c == '\n';
  EXPECT_EQ(zeilen, 2 + 2 * 8) << list;
}

}  // namespace
