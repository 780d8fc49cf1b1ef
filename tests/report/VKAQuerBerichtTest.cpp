// The shear and interaction proofs end to end: the project of
// tests/data/vka/quer.krv (a member for every variant of the proofs 6.1 to
// 7.4) written as the channel report, read back with the poppler tools: the
// planned pages, the chapter titles, every shear and interaction
// utilisation the model computes for each member, embedded fonts, in German
// and English.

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
#include "tests/report/VKAQuerProjekt.h"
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

class VKAQuerBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

TEST_F(VKAQuerBerichtTest, ShearProjectToPdfShowsThePlannedPagesAndTheModelsValues) {
  const std::string datei = karvelo::test::VKAQuerProjektDatei();
  if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
    karvelo::Dokument neu;
    karvelo::test::VKAQuerProjektFuellen(neu);
    std::ofstream(datei, std::ios::binary) << neu.DateiText();
  }
  karvelo::Dokument d;
  ASSERT_TRUE(d.AusText(Lesen(datei)).Ok());
  ASSERT_EQ(d.FM.Anzahl(), static_cast<int32_t>(karvelo::test::VKAQuerVarianten().size()));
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
    Aufheben(pdf, englisch ? "Statik_VKA_Quer_en.pdf" : "Statik_VKA_Quer_de.pdf");

    int32_t erwartet = 0;
    for (const TSchieneFertigteil* f : glieder) {
      const TVKAArbeitskopie k(*f);
      erwartet += Seitenzahlen(k.K())[6];
    }
    EXPECT_EQ(Info(RunPoppler("pdfinfo", "", pdf), "Pages"), std::to_string(erwartet));
    const std::string fonts = RunPoppler("pdffonts", "", pdf);
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;

    const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
    EXPECT_NE(text.find(englisch ? "Verification under shear load according to EN 1992-4:2018"
                                 : "Nachweise unter Querbeanspruchung nach EN 1992-4:2018"),
              std::string::npos);
    EXPECT_NE(text.find(englisch ? "Verifications for combined loads acc. to EN 1992-4:2018"
                                 : "Interaktionsnachweise nach EN 1992-4:2018"),
              std::string::npos);
    EXPECT_NE(text.find("6.9 " + VKAText(3239)), std::string::npos);
    EXPECT_NE(text.find("7.4 " + VKAText(3246)), std::string::npos);
    for (const TSchieneFertigteil* f : glieder) {
      SCOPED_TRACE(f->PlattenName);
      const TVKAArbeitskopie k(*f);
      const TVKAErgebnis& E = k.K().E;
      // Every shear utilisation the proofs print (6.8 has only its short
      // form) and every interaction value: the model's.
      for (std::size_t i = 1; i <= 9; ++i) {
        if (E.Quer[i] == 0 || i == 8) continue;
        EXPECT_NE(text.find(Runden(E.Quer[i], 2)), std::string::npos) << "6." << i;
      }
      for (std::size_t i = 1; i <= 4; ++i) {
        if (E.Inter[i] == 0) continue;
        EXPECT_NE(text.find(Runden(E.Inter[i], 2)), std::string::npos) << "7." << i;
      }
    }
    EXPECT_TRUE(VKAFehlendeTexte().empty());
  }
}

}  // namespace
