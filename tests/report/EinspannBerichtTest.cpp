// The restraint-anchor report as a whole: the project file in tests/data
// written as a PDF and read back with the poppler tools, the page total
// against the pages drawn over sections and panel counts, and the order and
// frames of the pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKENachweisRechnung.h"
#include "report/ej/PKEZusammenfassung.h"
#include "tests/report/EinspannProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_bericht_test {

namespace {

using karvelo::test::FindText;
using karvelo::test::FontRows;
using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;
using karvelo::test::TextOps;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/einspann/projekt.krv";
const std::vector<bool> kAlle(PKEAbschnitte, true);

std::vector<const TFertigteilEJ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

class EinspannBerichtTest : public karvelo::test::GlobalsTest {};

// --- End to end --------------------------------------------------------------------

TEST_F(EinspannBerichtTest, ProjectFileToPdfReadsBackWithEveryPageCountedAndEveryFontEmbedded) {
  karvelo::Dokument d;
  ASSERT_TRUE(karvelo::test::ProjektLaden(
      kProjekt, [](karvelo::Dokument& neu) { karvelo::test::EinspannProjektFuellen(neu, 12); }, d));
  ASSERT_EQ(d.FE.Anzahl(), 12);
  // The print dialog's panel tree: every second panel and its anchors.
  karvelo::test::EinspannAlleWaehlen(d, 2);

  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(PKEDateiName);
  std::vector<std::string> meldungen;
  ASSERT_TRUE(PKE_pdfErstellen(d, kAlle, pdf.string(),
                               [&](const std::string& m) { meldungen.push_back(m); }));
  EXPECT_TRUE(meldungen.empty());
  karvelo::test::SheetAufheben(pdf);

  const int32_t total = PKE_Seitenzahl(Platten(d), d.ProjDaten, kAlle);
  const std::string info = RunPoppler("pdfinfo", "", pdf);
  EXPECT_EQ(InfoField(info, "Pages"), std::to_string(total));
  EXPECT_EQ(InfoField(info, "Page size"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(InfoField(info, "Title"), "FertigteilStatik Einspannanker");

  const std::vector<std::string> schriften = FontRows(pdf);
  for (const std::string& z : schriften) EXPECT_NE(z.find(" yes "), std::string::npos) << z;
  EXPECT_GE(schriften.size(), 2u);

  // What the model computes for this project stands in the file.
  const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
  EXPECT_NE(text.find("Seite " + std::to_string(total) + "/" + std::to_string(total) + " PK-E"),
            std::string::npos);
  for (const auto& p : d.FE.Objekte) {
    const TPKEErgebnis e = PKE_Ergebnis(*p);
    EXPECT_NE(text.find(p->PKE[0]->GetAnkerName()), std::string::npos) << p->PKE[0]->GetAnkerName();
    // The summary row: name, detail, governing check and its utilisation.
    EXPECT_NE(text.find(p->PlattenName + " " + Runden(p->GetBreite() / 10, 1)), std::string::npos)
        << p->PlattenName;
    EXPECT_NE(text.find(PKE_NachweisName(e.Massgebend) + " " + PKE_AuslastungText(e.MaxAuslastung)),
              std::string::npos)
        << p->PlattenName;
    // The load-case page's title and the governing combination of bending.
    EXPECT_NE(text.find("Nachweisrechnung für " + p->PlattenName), std::string::npos);
  }
  for (const char* titel : {"Zusammenfassung", "Massenermittlung", "Einspannanker - mit Justierung",
                            "Zusätzliche Einbauteile", "Zusätzliche Montageteile",
                            "Lastfallkombinationen", "Auflagerlasten"}) {
    EXPECT_NE(text.find(titel), std::string::npos) << titel;
  }
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
}

}  // namespace

}  // namespace einspann_bericht_test
