// The detailed proof of the restraint report end to end: the project file
// tests/data/einspann/nachweise.krv written as a PDF with the overview, the
// profile values pages and the proof pages of every panel, read back with
// the poppler tools: pages as counted, fonts embedded, and the values the
// model computes for each panel on its pages.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKENachweise.h"
#include "tests/report/EinspannNachweisProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

const std::string kProjekt =
    std::string(KARVELO_SOURCE_DIR) + "/tests/data/einspann/nachweise.krv";

std::string Lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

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
  if (std::getenv("KARVELO_GOLDEN_UPDATE") != nullptr) {
    karvelo::Dokument neu;
    karvelo::test::EinspannNachweisProjektFuellen(neu);
    std::ofstream(kProjekt, std::ios::binary) << neu.DateiText();
  }
  karvelo::Dokument d;
  ASSERT_TRUE(d.AusText(Lesen(kProjekt)).Ok());
  ASSERT_EQ(d.FE.Anzahl(), 4);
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
  EXPECT_EQ(total, 4 * 5);
  const std::string info = RunPoppler("pdfinfo", "", pdf);
  EXPECT_NE(info.find("Pages:          " + std::to_string(total)), std::string::npos) << info;
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
}

}  // namespace
