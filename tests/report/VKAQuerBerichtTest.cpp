// The shear and interaction proofs end to end: the project of
// tests/data/vka/quer.krv (a member for every variant of the proofs 6.1 to
// 7.4) written as the channel report, read back with the poppler tools: the
// planned pages, the chapter titles, every shear and interaction
// utilisation the model computes for each member, embedded fonts, in German
// and English.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKAText.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAQuerProjekt.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

class VKAQuerBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

TEST_F(VKAQuerBerichtTest, ShearProjectToPdfShowsThePlannedPagesAndTheModelsValues) {
  const std::string datei = karvelo::test::VKAQuerProjektDatei();
  karvelo::Dokument d;
  ASSERT_TRUE(karvelo::test::ProjektLaden(
      datei, [](karvelo::Dokument& neu) { karvelo::test::VKAQuerProjektFuellen(neu); }, d));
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
    karvelo::test::SheetAufheben(pdf, englisch ? "Statik_VKA_Quer_en.pdf" : "Statik_VKA_Quer_de.pdf");

    int32_t erwartet = 0;
    for (const TSchieneFertigteil* f : glieder) {
      const TVKAArbeitskopie k(*f);
      erwartet += Seitenzahlen(k.K())[6];
    }
    EXPECT_EQ(InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"), std::to_string(erwartet));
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
