// A report written from a project opened from its file prints what the
// pages show: a carrier's additional loads are those its carried panel
// hands on, also when the file stored other ones (the carried panel changed
// in the file, or taken from a later save).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "report/Berichte.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

TEST(ZusatzlastenBerichtTest, TheCarriersSheetPrintsTheCarriedPanelsLoadsRightAfterOpening) {
  test::ScopedGlobals globals;
  test::TempFolder dir;
  // The facade with the thickness of "Nord OG Achse 1-2", which "Nord EG
  // Achse 1-2" carries, changed in the file from 120 to 400 mm.
  std::vector<std::string> zeilen =
      DateiZeilen(test::ReadFile(test::TestDataDir() + "/beispiele/fassade.krv"));
  ASSERT_EQ(zeilen.at(359), "Nord OG Achse 1-2");
  ASSERT_EQ(zeilen.at(343), "120,000");
  zeilen.at(343) = "400,000";
  const auto datei = dir.path() / "fassade.krv";
  ASSERT_TRUE(WriteFileAtomic(datei, ZeilenAlsDatei(zeilen)));
  Dokument d;
  const DateiErgebnis e = d.DateiLaden(datei.string());
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(d.FT[0].PlattenName, "Nord EG Achse 1-2");
  // Only the carrier is printed.
  for (auto& p : d.FT.Objekte) p->Drucken = false;
  d.FT[0].Drucken = true;
  const float gk = d.FT[1].DZu1().GetDrucklast();
  ASSERT_NE(Runden(gk, 2), "0,70");

  const BerichtAngabe& b = Bericht(BerichtArt::Haengezuganker);
  const std::vector<bool> alle(static_cast<std::size_t>(b.Abschnitte), true);
  const auto pdf = dir.path() / "statik.pdf";
  Programmeinstellungen einstellungen = test::ScopedGlobals::Settings();
  einstellungen.Sprache = kDeutsch;
  std::vector<std::string> meldungen;
  ASSERT_TRUE(b.Einstieg(
      d, alle, pdf.string(), [&](const std::string& m) { meldungen.push_back(m); }, einstellungen,
      nullptr))
      << Join(meldungen, "\n");
  const std::string text = test::RunPoppler("pdftotext", "-layout", pdf);
  // The carrier's sheet: the page that names the panel it carries.
  std::string blatt;
  for (const std::string& seite : Split(text, "\f")) {
    if (Contains(seite, "aus Platte Nord OG Achse 1-2")) blatt = seite;
  }
  ASSERT_FALSE(blatt.empty()) << text;
  EXPECT_TRUE(Contains(blatt, Runden(gk, 2))) << blatt;
  EXPECT_TRUE(Contains(blatt, Runden(d.FT[1].DZu1().GetWindDruck(), 2))) << blatt;
}

}  // namespace
}  // namespace karvelo
