// The restraint report of panels whose wind values are not given: every
// value that depends on them is not computed and prints "-", as the panels'
// notes say, on the overview, the statics sheet, the profile values, the
// numbered proofs and the load-case table, never "∞" (the interaction of
// a load case without normal force stays "-∞", which it is by definition).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

class EinspannNichtBerechnetTest : public karvelo::test::GlobalsTest {};

TEST_F(EinspannNichtBerechnetTest, AWindValueNotGivenPrintsADashNeverInfinity) {
  karvelo::Dokument d;
  std::ifstream f(karvelo::test::TestDataDir() + "/beispiele/bruestung.krv", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(f), {}};
  ASSERT_TRUE(d.AusText(text, "bruestung.krv").Ok());
  // Wind zone "Sonstige" with q_p and the coefficients not given.
  for (auto& p : d.FE.Objekte) {
    p->SetWindLastZone(5);
    p->Set_q_p(0);
    p->Set_c_pe1_Druck(0);
    p->Set_c_pe1_Sog(0);
    p->Neuberechnen();
    ASSERT_FALSE(PKE_Ergebnis(*p).WindHinweis.Leer());
    p->Drucken = true;
    for (auto& a : p->PKE) a->Drucken = true;
  }
  const std::vector<bool> flags(PKEAbschnitte, true);
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(PKEDateiName);
  ASSERT_TRUE(PKE_pdfErstellen(d, flags, pdf.string(), [](const std::string&) {}));
  const std::string seiten = karvelo::test::RunPoppler("pdftotext", "-q -layout", pdf);
  for (std::size_t i = seiten.find("∞"); i != std::string::npos; i = seiten.find("∞", i + 1)) {
    EXPECT_TRUE(i > 0 && seiten[i - 1] == '-')
        << seiten.substr(seiten.rfind('\n', i) + 1, seiten.find('\n', i) - seiten.rfind('\n', i));
  }
  // Each panel's statics sheet note, profile values and proofs say "-".
  const std::string eng = karvelo::test::Squeezed(seiten);
  const auto anzahl = [&eng](const std::string& t) {
    int32_t n = 0;
    for (std::size_t i = eng.find(t); i != std::string::npos; i = eng.find(t, i + 1)) ++n;
    return n;
  };
  const int32_t platten = d.FE.Anzahl();
  EXPECT_EQ(anzahl("3.6 Schweißnaht: -"), platten);
  EXPECT_EQ(anzahl("σ vorh = - kN/cm²"), platten);
  EXPECT_EQ(anzahl("LF 3 -"), platten);
}

}  // namespace
