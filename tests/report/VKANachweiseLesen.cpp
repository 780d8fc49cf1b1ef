/*
 * Writes the proofs to disk once per language and judges the PDF by what external poppler programs
 * read out of it. The callback runs inside the pass, while that language is still set, so texts it
 * looks up match the file.
 */
#include "tests/report/VKANachweiseLesen.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/Dokument.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKAText.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo::test {

void VKANachweiseLesen(Dokument& d, const std::string& name,
                       const std::function<void(const std::string& text, bool englisch)>& pruefen) {
  std::vector<const TSchieneFertigteil*> glieder;
  for (auto& f : d.FM.Objekte) {
    f->Drucken = true;
    glieder.push_back(f.get());
  }

  for (const bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "German");
    ScopedGlobals g;
    if (englisch) g.English();
    TempFolder tmp;
    const auto pdf = tmp.path() / "Statik_VKA.pdf";
    std::vector<std::string> meldungen;
    // A failed export returns from the function here, skipping the remaining checks and languages.
    ASSERT_TRUE(VKA_pdfErstellen(d, {true, false, false}, pdf.string(),
                                 [&](const std::string& m) { meldungen.push_back(m); }));
    EXPECT_TRUE(meldungen.empty());
    SheetAufheben(pdf, name + (englisch ? "_en.pdf" : "_de.pdf"));

    int32_t erwartet = 0;
    for (const TSchieneFertigteil* f : glieder) {
      const TVKAArbeitskopie k(*f);
      // Entry 6 is the last page of the member's own plan, hence its page count.
      erwartet += Seitenzahlen(k.K())[6];
    }
    EXPECT_EQ(InfoField(RunPoppler("pdfinfo", "", pdf), "Pages"), std::to_string(erwartet));
    const std::string fonts = RunPoppler("pdffonts", "", pdf);
    // pdffonts also prints yes or no for subsetting and the Unicode map; a no there fails too.
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;

    pruefen(Squeezed(RunPoppler("pdftotext", "-q -layout", pdf)), englisch);
    EXPECT_TRUE(VKAFehlendeTexte().empty());
  }
}

}  // namespace karvelo::test
