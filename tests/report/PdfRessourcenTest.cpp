// Every picture stands once in a page's resources, however often the page
// draws it: cairo 1.16 lists it once per drawing, and PDF checkers reject
// the repeated keys.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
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

// A page's resources of 2000 pictures, the first named again at the end as
// `wieder`.
std::string Lang(const std::string& wieder) {
  std::string d = "<< /XObject << /x1 5 0 R";
  for (int i = 2; i <= 2000; ++i)
    d += " /x" + std::to_string(i) + " " + std::to_string(i + 4) + " 0 R";
  return d + " " + wieder + " >> >>";
}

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

// The pass on the file itself, mended in place; the file read back.
int32_t InDatei(std::string& pdf) {
  karvelo::test::TempFolder dir;
  const auto file = dir.path() / "pass.pdf";
  { std::ofstream(file, std::ios::binary) << pdf; }
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return -2;
  const int32_t n = DoppelteRessourcenEntfernen(fd);
  ::close(fd);
  pdf = karvelo::test::ReadFile(file);
  return n;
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
      {"a dictionary longer than one read of the file", Lang("/x1 5 0 R"), Lang(Leer("/x1 5 0 R")),
       1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string erwartet = Datei({"<< /Type /Catalog >>", f.erwartet});
    // The file in memory, and the file on disk mended in place.
    for (const bool datei : {false, true}) {
      SCOPED_TRACE(datei ? "on disk" : "in memory");
      std::string pdf = Datei({"<< /Type /Catalog >>", f.objekt});
      ASSERT_EQ(pdf.size(), erwartet.size());
      EXPECT_EQ(datei ? InDatei(pdf) : DoppelteRessourcenEntfernen(pdf), f.entfernt);
      EXPECT_EQ(pdf, erwartet);
    }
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
// Kept whole and streamed page by page alike.
TEST(PdfRessourcen, APictureDrawnOftenStandsOnceInEachPagesResources) {
  for (const bool gestreamt : {false, true}) {
    SCOPED_TRACE(gestreamt ? "streamed" : "kept");
    karvelo::test::TempFolder dir;
    const auto file = dir.path() / "bilder.pdf";
    karvelo::PdfWriter w;
    if (gestreamt) {
      ASSERT_TRUE(w.StreamPagesTo(file.string())) << w.LastError();
    }
    const int32_t bild = w.AddImageFromStream(karvelo::OpenResource("WarnungGelb"), 0);
    ASSERT_GT(bild, 0);
    for (int seite = 0; seite < 4; ++seite) {
      if (seite > 0) w.NewPage();
      w.SelectImage(bild);
      for (int i = 0; i < 4; ++i) w.DrawImage(20 + 40 * i, 20, 30, 30);
    }
    ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
    EXPECT_EQ(karvelo::test::QpdfComplaints(file), "");
    EXPECT_EQ(karvelo::test::PopplerComplaints("pdftoppm", file), "");
    const std::string list = karvelo::test::RunPoppler("pdfimages", "-list", file);
    // Header, rule, then one picture (with its soft mask) per drawing.
    int32_t zeilen = 0;
    for (char c : list) zeilen += c == '\n';
    EXPECT_EQ(zeilen, 2 + 2 * 16) << list;
  }
}

}  // namespace
