// The tension proofs 5.3 and 5.6 to 5.11 end to end: the project of
// tests/data/vka/zug.krv (a member for every variant of these proofs)
// written as the channel report, read back with the poppler tools: the
// planned pages, the utilisations and resistances the model computes for
// each member, embedded fonts, in German and English.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKAText.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAZugProjekt.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

std::string Lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Info(const std::string& info, const std::string& feld) {
  const std::regex r("(^|\n)" + feld + ":[ ]+([^\n]*)");
  std::smatch m;
  return std::regex_search(info, m, r) ? m[2].str() : std::string("<missing>");
}

// Keeps a written report for looking at when KARVELO_REPORT_SHEETS names a
// folder.
void Aufheben(const std::filesystem::path& pdf, const std::string& name) {
  const char* ordner = std::getenv("KARVELO_REPORT_SHEETS");
  if (ordner == nullptr || *ordner == '\0') return;
  std::error_code ec;
  std::filesystem::create_directories(ordner, ec);
  std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / name,
                             std::filesystem::copy_options::overwrite_existing, ec);
}

class VKAZugBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

TEST_F(VKAZugBerichtTest, TensionProjectToPdfShowsThePlannedPagesAndTheModelsValues) {
  const std::string datei = karvelo::test::VKAZugProjektDatei();
  if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
    karvelo::Dokument neu;
    karvelo::test::VKAZugProjektFuellen(neu);
    std::ofstream(datei, std::ios::binary) << neu.DateiText();
  }
  karvelo::Dokument d;
  ASSERT_TRUE(d.AusText(Lesen(datei)).Ok());
  ASSERT_EQ(d.FM.Anzahl(), static_cast<int32_t>(karvelo::test::VKAZugVarianten().size()));
  std::vector<const TSchieneFertigteil*> glieder;
  for (auto& f : d.FM.Objekte) {
    f->Drucken = true;
    glieder.push_back(f.get());
  }

  for (const bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "German");
    karvelo::test::ScopedGlobals g;
    if (englisch) g.English();
    karvelo::test::TempFolder tmp;
    const auto pdf = tmp.path() / "Statik_VKA.pdf";
    std::vector<std::string> meldungen;
    ASSERT_TRUE(VKA_pdfErstellen(d, {true, false, false}, pdf.string(),
                                 [&](const std::string& m) { meldungen.push_back(m); }));
    EXPECT_TRUE(meldungen.empty());
    Aufheben(pdf, englisch ? "Statik_VKA_Zug_en.pdf" : "Statik_VKA_Zug_de.pdf");

    int32_t erwartet = 0;
    for (const TSchieneFertigteil* f : glieder) {
      const TVKAArbeitskopie k(*f);
      erwartet += Seitenzahlen(k.K())[6];
    }
    EXPECT_EQ(Info(RunPoppler("pdfinfo", "", pdf), "Pages"), std::to_string(erwartet));
    const std::string fonts = RunPoppler("pdffonts", "", pdf);
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;

    const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
    for (const TSchieneFertigteil* f : glieder) {
      SCOPED_TRACE(f->PlattenName);
      const TVKAArbeitskopie k(*f);
      const TSchieneFertigteil& F = k.K().F;
      const TVKAErgebnis& E = k.K().E;
      if (ZugVorhanden(F)) {
        // Lip flexure, pull-out: the utilisations the model computes.
        EXPECT_NE(text.find(Runden(E.Zug[2], 2)), std::string::npos);
        EXPECT_NE(text.find(Runden(E.Zug[5], 2)), std::string::npos);
        EXPECT_NE(text.find(Runden(F.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(
                                       F.Beton.Getgerissen()),
                                   1) +
                            " kN"),
                  std::string::npos);
      }
    }
    EXPECT_TRUE(VKAFehlendeTexte().empty());
  }
}

}  // namespace
