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
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKANachweiseLesen.h"
#include "tests/report/VKAQuerProjekt.h"
#include "tests/support/TestSupport.h"

namespace {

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
  for (const auto& f : d.FM.Objekte) glieder.push_back(f.get());
  karvelo::test::VKANachweiseLesen(
      d, "Statik_VKA_Quer", [&](const std::string& text, bool englisch) {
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
      });
}

}  // namespace
