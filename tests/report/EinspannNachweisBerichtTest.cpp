// The detailed proof of the restraint report end to end: the project file
// tests/data/einspann/nachweise.krv written as a PDF with the overview, the
// profile values pages and the proof pages of every panel, read back with
// the poppler tools: pages as counted, fonts embedded, and the values the
// model computes for each panel on its pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKENachweise.h"
#include "tests/report/EinspannNachweisProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_nachweis_bericht_test {

namespace {

using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/einspann/nachweise.krv";

std::vector<const TFertigteilEJ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

std::vector<bool> Flags(std::initializer_list<int32_t> an) {
  std::vector<bool> f(PKEAbschnitte, false);
  for (const int32_t i : an) f[static_cast<std::size_t>(i)] = true;
  return f;
}

class EinspannNachweisBerichtTest : public karvelo::test::GlobalsTest {};

TEST_F(EinspannNachweisBerichtTest, ProjectFileToPdfShowsTheModelsValuesOnEveryProofPage) {
  karvelo::Dokument d;
  ASSERT_TRUE(
      karvelo::test::ProjektLaden(kProjekt, karvelo::test::EinspannNachweisProjektFuellen, d));
  ASSERT_EQ(d.FE.Anzahl(), 5);
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    d.FE[i].Drucken = true;
    for (auto& a : d.FE[i].PKE) a->Drucken = true;
  }
  const std::vector<bool> flags = Flags({kPKEUebersicht, kPKEDetailnachweis});

  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(PKEDateiName);
  std::vector<std::string> meldungen;
  ASSERT_TRUE(PKE_pdfErstellen(d, flags, pdf.string(),
                               [&](const std::string& m) { meldungen.push_back(m); }));
  EXPECT_TRUE(meldungen.empty()) << meldungen.front();
  karvelo::test::SheetAufheben(pdf);

  // One overview, one profile page and three proof pages per panel.
  const int32_t total = PKE_Seitenzahl(Platten(d), d.ProjDaten, flags);
  EXPECT_EQ(total, 5 * 5);
  const std::string info = RunPoppler("pdfinfo", "", pdf);
  EXPECT_EQ(InfoField(info, "Pages"), std::to_string(total)) << info;
  const std::string fonts = RunPoppler("pdffonts", "", pdf);
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;

  // Every panel's pages show what the model computes for it.
  const std::string text = Squeezed(RunPoppler("pdftotext", "-q -layout", pdf));
  bool gescheitert = false;
  for (const auto& p : d.FE.Objekte) {
    SCOPED_TRACE(p->PlattenName);
    const TPKEErgebnis e = PKE_Ergebnis(*p);
    const PKENachweisDaten D{*p, *p->PKE[0], e.Auswertung};
    const PKENachweisWerte w = PKE_NachweisWerte(D);
    EXPECT_NE(text.find(p->PKE[0]->GetAnkerName()), std::string::npos);
    // The summary of the profile page and the blocks' utilisations.
    static const char* const namen[8] = {"Biegespannung",     "Querkraft",   "Normalkraft",
                                         "Interaktion",       "Einspannung", "Schweißnaht",
                                         "Verankerungslänge", "Drucklager"};
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_NE(text.find(std::string(namen[k]) + " " +
                          karvelo::ProzentVon(w.Eta[k], 1.0f, {2, false, false}).Text),
                std::string::npos)
          << namen[k];
      gescheitert = gescheitert || w.Eta[k] > 1.03f;
    }
    EXPECT_NE(text.find("Verformung " + Runden(w.Eta[8] * 100, 2) + "%"), std::string::npos);
    EXPECT_NE(text.find("Drucklager D V,d " + Runden(w.Lager[0], 2) + " kN"), std::string::npos);
    EXPECT_NE(text.find("= " + Runden(w.Lager[1], 2) + " kN"), std::string::npos);
    // Block 3.1 with its combination.
    const std::size_t c = D.K(0);
    EXPECT_NE(text.find("M y,d = " + Runden(e.Auswertung.M_yd[c], 2) + " kNcm {aus Lastfall " +
                        std::to_string(c + 1) + "}"),
              std::string::npos);
  }
  EXPECT_TRUE(gescheitert) << "the project has a failing panel";
  for (const char* titel :
       {"Übersicht PK-E", "1. Einwirkungen (DIN EN 1991-1)", "3.0 Ergebniszusammenfassung - GZT",
        "3.0 Nachweise - Grenzzustände der Tragfähigkeit", "5.3 Zuglager - Horizontal",
        "(aus Edelstahl mit Zulassung)", "(aus Edelstahl ohne Zulassung)"}) {
    EXPECT_NE(text.find(titel), std::string::npos) << titel;
  }
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");
}

}  // namespace

}  // namespace einspann_nachweis_bericht_test
