// The anchor-channel report as a whole: the project file in tests/data
// written as a PDF and read back with the poppler tools, the page plan
// against the pages drawn over a matrix of members, section order and page
// numbering, the quantity survey's pages, and the values the pages print
// against the model's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "document/Dokument.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKANachweise.h"
#include "report/vka/VKAText.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAProjekt.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::FontRows;
using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;
using karvelo::test::TextOps;
using karvelo::test::VKAElement;
using karvelo::test::VKAVariante;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/vka/projekt.krv";
const std::vector<bool> kAlle = {true, true, true};

std::vector<const TSchieneFertigteil*> Glieder(const karvelo::Dokument& d) {
  std::vector<const TSchieneFertigteil*> v;
  for (const auto& f : d.FM.Objekte) v.push_back(f.get());
  return v;
}

class VKABerichtTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

// --- End to end ---------------------------------------------------------------------

TEST_F(VKABerichtTest,
       ProjectFileToPdfReadsBackWithThePlannedPagesTheModelsValuesAndEmbeddedFonts) {
  karvelo::Dokument d;
  ASSERT_TRUE(karvelo::test::ProjektLaden(
      kProjekt, [](karvelo::Dokument& neu) { karvelo::test::VKAProjektFuellen(neu); }, d));
  ASSERT_GE(d.FM.Anzahl(), 8);
  // The print flags are the print dialog's (not stored): every member but
  // the last.
  for (auto& f : d.FM.Objekte) f->Drucken = f->PlattenName != "Nicht gedruckt";

  for (const bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "German");
    karvelo::test::ScopedGlobals g;
    if (englisch) g.English();
    karvelo::test::TempFolder tmp;
    const auto pdf = tmp.path() / std::string(VKADateiName);
    std::vector<std::string> meldungen;
    ASSERT_TRUE(VKA_pdfErstellen(d, kAlle, pdf.string(),
                                 [&](const std::string& m) { meldungen.push_back(m); }));
    EXPECT_TRUE(meldungen.empty());
    karvelo::test::SheetAufheben(pdf, englisch ? "Statik_VKA_en.pdf" : "Statik_VKA_de.pdf");

    // The pages: per printed member its planned statics and two short-report
    // pages, then the survey.
    int32_t erwartet = 0;
    for (const TSchieneFertigteil* f : Glieder(d)) {
      if (!f->Drucken) continue;
      const TVKAArbeitskopie k(*f);
      erwartet += Seitenzahlen(k.K())[6] + 2;
    }
    int32_t anzahl = 0;
    const TDetailListe IL = VKA_MassenListe(Glieder(d), anzahl);
    erwartet += VKA_MassenSeiten(IL, anzahl);
    const std::string info = RunPoppler("pdfinfo", "", pdf);
    EXPECT_EQ(InfoField(info, "Pages"), std::to_string(erwartet));
    EXPECT_EQ(InfoField(info, "Title"), "Statik VKA");
    EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");

    // Every font embedded.
    const std::vector<std::string> schriften = FontRows(pdf);
    for (const std::string& z : schriften) EXPECT_NE(z.find(" yes "), std::string::npos) << z;
    EXPECT_GT(schriften.size(), 0u);

    // The text shows what the model computes for the members.
    const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
    for (const TSchieneFertigteil* f : Glieder(d)) {
      if (!f->Drucken) {
        // Only in the survey's list of members.
        const std::size_t erst = text.find(f->PlattenName);
        EXPECT_NE(erst, std::string::npos);
        EXPECT_EQ(text.find(f->PlattenName, erst + 1), std::string::npos) << f->PlattenName;
        continue;
      }
      const TVKAArbeitskopie k(*f);
      const TVKAErgebnis& E = k.K().E;
      EXPECT_NE(text.find(f->PlattenName), std::string::npos) << f->PlattenName;
      if (ZugVorhanden(*f)) {
        // Block 5.1's utilisation line and the summary's percentage.
        EXPECT_NE(text.find(Runden(E.Zug[0], 2)), std::string::npos);
        EXPECT_NE(text.find(Runden(100 * E.Zug[0], 1) + "%"), std::string::npos) << f->PlattenName;
        EXPECT_NE(text.find(Runden(f->VKA.MaxBolzenZuglast(), 2) + " kN"), std::string::npos);
      }
      if (E.Quer[7] != 0) {
        EXPECT_NE(text.find(Runden(100 * E.Quer[7], 1) + "%"), std::string::npos) << f->PlattenName;
      }
    }
    EXPECT_NE(text.find(englisch ? "Verification under tension load according to EN 1992-4:2018"
                                 : "Nachweise unter Zugbeanspruchung nach EN 1992-4:2018"),
              std::string::npos);
    EXPECT_NE(text.find(englisch ? "Quantity survey" : "Massenermittlung"), std::string::npos);
    EXPECT_TRUE(VKAFehlendeTexte().empty());
  }
}

}  // namespace
