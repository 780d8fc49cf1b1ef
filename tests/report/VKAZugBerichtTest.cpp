// The tension proofs 5.3 and 5.6 to 5.11 end to end: the project of
// tests/data/vka/zug.krv (a member for every variant of these proofs)
// written as the channel report, read back with the poppler tools: the
// planned pages, the utilisations and resistances the model computes for
// each member, embedded fonts, in German and English.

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
#include "tests/report/VKAZugProjekt.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

class VKAZugBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

TEST_F(VKAZugBerichtTest, TensionProjectToPdfShowsThePlannedPagesAndTheModelsValues) {
  const std::string datei = karvelo::test::VKAZugProjektDatei();
  karvelo::Dokument d;
  ASSERT_TRUE(karvelo::test::ProjektLaden(
      datei, [](karvelo::Dokument& neu) { karvelo::test::VKAZugProjektFuellen(neu); }, d));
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
    karvelo::test::SheetAufheben(pdf, englisch ? "Statik_VKA_Zug_en.pdf" : "Statik_VKA_Zug_de.pdf");

    int32_t erwartet = 0;
    for (const TSchieneFertigteil* f : glieder) {
      const TVKAArbeitskopie k(*f);
      erwartet += Seitenzahlen(k.K())[6];
    }
    EXPECT_EQ(InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"), std::to_string(erwartet));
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
