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
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKANachweiseLesen.h"
#include "tests/report/VKAZugProjekt.h"
#include "tests/support/TestSupport.h"

namespace {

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
  for (const auto& f : d.FM.Objekte) glieder.push_back(f.get());
  karvelo::test::VKANachweiseLesen(d, "Statik_VKA_Zug", [&](const std::string& text, bool) {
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
  });
}

}  // namespace
