// The reports write each finished page into their file at once instead of
// keeping the whole document. Every report of the example projects written
// through its entry point is, byte for byte, the file of the same report laid
// out whole and saved at the end (only the time of saving differs): the
// pages stay as they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

// The file with the creation date blanked out.
std::string OhneDatum(std::string pdf) {
  const std::string key = "/CreationDate (";
  const std::size_t at = pdf.find(key);
  if (at == std::string::npos) return pdf;
  for (std::size_t i = at + key.size(); i < pdf.size() && pdf[i] != ')'; ++i) pdf[i] = 'X';
  return pdf;
}

TEST(SeitenweiseTest, AStreamedReportIsTheReportLaidOutWhole) {
  test::ScopedGlobals globals;
  globals.InHouse();
  test::TempFolder dir;
  for (const char* datei : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    Dokument d;
    ASSERT_TRUE(test::BeispielZumDrucken(datei, d));
    for (const BerichtAngabe& b : Berichte()) {
      SCOPED_TRACE(std::string(datei) + " " + std::string(b.DateiName));
      const std::vector<bool> alle(static_cast<std::size_t>(b.Abschnitte), true);
      const auto gestreamt = dir.path() / "gestreamt.pdf";
      const auto ganz = dir.path() / "ganz.pdf";
      std::vector<std::string> meldungen;
      Programmeinstellungen e = test::ScopedGlobals::Settings();
      e.Sprache = kDeutsch;
      ASSERT_TRUE(b.Einstieg(
          d, alle, gestreamt.string(), [&](const std::string& m) { meldungen.push_back(m); }, e,
          nullptr));
      PdfWriter QP;
      BerichtAufbauen(b.Art, d, alle, kDeutsch, QP);
      ASSERT_TRUE(QP.SaveToFile(ganz.string())) << QP.LastError();
      const std::string bytes = test::ReadFile(gestreamt);
      EXPECT_GT(bytes.size(), 1000u);
      EXPECT_TRUE(OhneDatum(bytes) == OhneDatum(test::ReadFile(ganz)));
    }
  }
}

}  // namespace
}  // namespace karvelo
