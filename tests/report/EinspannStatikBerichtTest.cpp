// The restraint report's statics basis, statics sheets and panel drawings as
// a whole: the project file in tests/data written as a PDF with sections 0
// and 1 and read back with the poppler tools.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "report/ej/PKEBericht.h"
#include "report/ej/PKEGrundlagen.h"
#include "report/ej/PKEPlattenStatik.h"
#include "tests/report/EinspannStatikProjekt.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace einspann_statik_bericht_test {

namespace {

using karvelo::test::InfoField;
using karvelo::test::RunPoppler;
using karvelo::test::Squeezed;

const std::string kProjekt = std::string(KARVELO_SOURCE_DIR) + "/tests/data/einspann/statik.krv";

std::vector<const TFertigteilEJ*> Platten(const karvelo::Dokument& d) {
  std::vector<const TFertigteilEJ*> v;
  for (const auto& p : d.FE.Objekte) v.push_back(p.get());
  return v;
}

class EinspannStatikBerichtTest : public karvelo::test::GlobalsTest {};

TEST_F(EinspannStatikBerichtTest, BasisAndStatisticsSheetsOfTheProjectFilePrintTheModelsValues) {
  karvelo::Dokument d;
  ASSERT_TRUE(
      karvelo::test::ProjektLaden(kProjekt, karvelo::test::EinspannStatikProjektFuellen, d));
  ASSERT_EQ(d.FE.Anzahl(), 4);
  // The print dialog's panel tree: all but the last panel.
  for (int32_t i = 0; i < 4; ++i) d.FE[i].Drucken = i != 3;

  std::vector<bool> flags(PKEAbschnitte, false);
  flags[kPKEGrundlagen] = flags[kPKEStatik] = true;
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / std::string(PKEDateiName);
  std::vector<std::string> meldungen;
  ASSERT_TRUE(PKE_pdfErstellen(d, flags, pdf.string(),
                               [&](const std::string& m) { meldungen.push_back(m); }));
  EXPECT_TRUE(meldungen.empty());
  karvelo::test::SheetAufheben(pdf);

  // Three basis pages, one summary page, three statics sheets.
  const int32_t total = PKE_Seitenzahl(Platten(d), d.ProjDaten, flags);
  EXPECT_EQ(total, 7);
  const std::string info = RunPoppler("pdfinfo", "", pdf);
  EXPECT_EQ(InfoField(info, "Pages"), std::to_string(total));
  const std::string fonts = RunPoppler("pdffonts", "", pdf);
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
  EXPECT_EQ(karvelo::test::PopplerComplaints("pdftotext", pdf), "");
  EXPECT_EQ(karvelo::test::QpdfComplaints(pdf), "");

  // The load assumptions: the site of the first panel, every suction zone.
  const std::string basis = Squeezed(RunPoppler("pdftotext", "-q -layout -f 3 -l 3", pdf));
  const TPKEErgebnis e0 = PKE_Ergebnis(d.FE[0]);
  for (const std::string& t :
       {std::string("Lastannahmen"), std::string("Husum"), std::string("<= 10 m"),
        std::string("Küste der Nord- und Ostsee und Inseln der Ostsee"), std::string("<0,25"),
        Runden(e0.q_p, 2) + " kN/m²", std::string("Bereich A"), std::string("Bereich B"),
        std::string("Bereich E"), Runden(e0.w_dk, 2) + " kN/m²", std::string("Grundriss")}) {
    EXPECT_NE(basis.find(t), std::string::npos) << t;
  }

  // Each chosen panel's sheet, in project order, with its model values.
  int32_t seite = 5;
  for (int32_t i = 0; i < 4; ++i) {
    const TFertigteilEJ& p = d.FE[i];
    if (!p.Drucken) continue;
    SCOPED_TRACE(p.PlattenName);
    const std::string s = Squeezed(
        RunPoppler("pdftotext",
                   "-q -layout -f " + std::to_string(seite) + " -l " + std::to_string(seite), pdf));
    ++seite;
    const TPKEErgebnis e = PKE_Ergebnis(p);
    EXPECT_NE(s.find(p.PlattenName), std::string::npos);  // the header's position cell
    EXPECT_NE(s.find("Anzahl : " + std::to_string(p.Anzahl)), std::string::npos);
    for (const std::size_t k : {0u, 1u, 2u, 3u, 4u, 8u}) {
      EXPECT_NE(s.find(Runden(e.Auslastung[k] * 100, 2) + "%"), std::string::npos) << k;
    }
    for (const float f : {e.D_d, e.Z_d, e.H_d, e.Gewicht}) {
      EXPECT_NE(s.find(Runden(f, 2)), std::string::npos) << f;
    }
    EXPECT_NE(s.find(Runden(e.w, 2) + "mm"), std::string::npos);
    EXPECT_NE(s.find(p.PKE[0]->GetAnkerName()), std::string::npos);
    EXPECT_NE(s.find(std::to_string(PKE_BefestigungsNummer(p)) +
                     ". Verwendete ZUVO-Fertigteilbefestigungen"),
              std::string::npos);
    EXPECT_NE(s.find("Ansicht von Vorne :"), std::string::npos);
  }
  EXPECT_EQ(seite, 8);
}

}  // namespace

}  // namespace einspann_statik_bericht_test
