// A report written from a project opened from its file prints what the
// pages show: a carrier's additional loads are those its carried panel
// hands on, also when the file stored other ones (the carried panel changed
// in the file, or taken from a later save).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Einstellungen.h"
#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "document/ProjektDatei.h"
#include "model/panel/HZErgebnis.h"
#include "report/Berichte.h"
#include "report/hz/PKHKontext.h"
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
  ASSERT_EQ(zeilen.at(362), "Nord OG Achse 1-2");
  ASSERT_EQ(zeilen.at(346), "120");
  zeilen.at(346) = "400";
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

// A file whose carried panel "Nord OG Achse 1-2" has unsymmetric loads on
// its lower supports (3 kN and -3,5 kN dead load, 1 kN wind pressure and
// -1 kN suction each) while its carrier stores the -3,5 kN alone: opened,
// the carrier is verified for both supports' loads, takes the 3 kN that
// fail its lower pair, with a note, and its statics sheet names the support
// that governs, in German and in English.
TEST(ZusatzlastenBerichtTest, TheCarrierIsVerifiedForEachSupportOfTheCarriedPanel) {
  test::ScopedGlobals globals;
  test::TempFolder dir;
  Dokument quelle;
  ASSERT_TRUE(
      quelle.AusText(test::ReadFile(test::TestDataDir() + "/beispiele/fassade.krv"), "f.krv").Ok());
  TFertigteilHZ& getragen = quelle.FT[1];
  TFertigteilHZ& traeger = quelle.FT[0];
  ASSERT_EQ(getragen.PlattenName, "Nord OG Achse 1-2");
  ASSERT_EQ(traeger.GetZusPlattenIndex(), 1);
  getragen.SetLastenSymmetrisch(false);
  const float lasten[2][3] = {{3, 1, -1}, {-3.5f, 1, -1}};
  for (int32_t i = 0; i < 2; ++i) {
    TBauteil& t = getragen.Bauteil(TFertigteilHZ::kDZu1 + i);
    t.SetDrucklast(lasten[i][0]);
    t.SetWindDruck(lasten[i][1]);
    t.SetWindsog(lasten[i][2]);
  }
  getragen.Neuberechnen();
  traeger.SetZusatzLast(-3.5f);
  traeger.SetZusatzWindDruck(1);
  traeger.SetZusatzWindSog(-1);
  Dokument d;
  const DateiErgebnis e = d.AusText(quelle.DateiText(), "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(Contains(Join(e.Hinweise, "\n"), "(Zusatzlast Eigengewicht)"))
      << Join(e.Hinweise, "\n");
  const TFertigteilHZ& t = d.FT[0];
  EXPECT_EQ(Runden(t.GetZusatzLast(), 2), "3,00");
  EXPECT_EQ(t.GetZusatzMassgebend(), 0);
  EXPECT_TRUE(PKH_Ergebnis(t).Verdikt[kPKHUntenOrt].Faellt);

  for (auto& p : d.FT.Objekte) p->Drucken = false;
  d.FT[0].Drucken = true;
  for (const auto& [sprache, text] : {std::pair{kDeutsch, "maßgebend: Auflager unten links"},
                                      std::pair{kEnglisch, "governing: bottom left support"}}) {
    SCOPED_TRACE(text);
    std::string blatt;
    for (const std::string& seite : test::BerichtSeiten(d, BerichtArt::Haengezuganker,
                                                        {kPKHPlattenStatik}, sprache, dir.path())) {
      if (Contains(seite, "Nord OG Achse 1-2") && Contains(seite, "3,00")) blatt = seite;
    }
    ASSERT_FALSE(blatt.empty());
    EXPECT_TRUE(Contains(blatt, text)) << blatt;
  }
}

}  // namespace
}  // namespace karvelo
