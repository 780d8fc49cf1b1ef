// The hanger report names each part of a pair whose two parts differ, laid
// out through its entry point: the statics sheet shows each hanger's own
// angle and height, the panel drawings name each part on its own side, and
// a second hanger of another level has its own detail sheet.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "report/hz/PKHBericht.h"
#include "report/hz/PKHKontext.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::test::TextOps;

class HZPaarBerichtTest : public karvelo::test::GlobalsTest {
 protected:
  // The report's pages of one section for the panel.
  void Aufbauen(const TFertigteilHZ& p, int32_t Abschnitt) {
    std::vector<bool> f(PKHAbschnitte, false);
    f[static_cast<std::size_t>(Abschnitt)] = true;
    PKH_BerichtAufbauen({&p}, pd_, f, dok_, qp_);
  }
  // The texts of every page.
  std::vector<std::vector<std::string>> Texte() const {
    std::vector<std::vector<std::string>> v;
    for (int32_t n = 1; n <= qp_.PageCount(); ++n) {
      v.emplace_back();
      for (const PdfOp* op : TextOps(qp_.Page(n))) v.back().push_back(op->text);
    }
    return v;
  }
  TProjektDaten pd_;
  TPdfDokument dok_;
  karvelo::PdfWriter qp_;
};

bool Hat(const std::vector<std::string>& seite, const std::string& text) {
  for (const std::string& t : seite) {
    if (t == text) return true;
  }
  return false;
}

// The default panel, unsymmetric, its hangers at 13,5 (angle 25°) and 22,0
// (22,5°), each part of a pair with names of its own.
std::unique_ptr<TFertigteilHZ> Paarplatte() {
  auto p = std::make_unique<TFertigteilHZ>();
  p->SetLastenSymmetrisch(false);
  p->PKH1().SetLastStufe("13,5");
  p->PKH2().SetLastStufe("22,0");
  p->Neuberechnen();
  p->PKH1().DetailName = "H-Eins";
  p->PKH2().DetailName = "H-Zwei";
  p->PKH1().EinbauteilName = "HE-Eins";
  p->PKH2().EinbauteilName = "HE-Zwei";
  p->DZu1().DetailName = "U-Eins";
  p->DZu2().DetailName = "U-Zwei";
  p->DZu1().EinbauteilName = "UE-Eins";
  p->DZu2().EinbauteilName = "UE-Zwei";
  p->Drucken = true;
  p->PKH1().Drucken = true;  // as the print dialog chooses a pair
  return p;
}

// Section 1 of the statics sheet: the angle's row holds both hangers'
// angles; the panel drawing names both hangers and both lower parts.
TEST_F(HZPaarBerichtTest, TheStaticsSheetShowsEachHangersOwnAngleAndNames) {
  const auto p = Paarplatte();
  Aufbauen(*p, kPKHPlattenStatik);
  ASSERT_GE(qp_.PageCount(), 1);
  const karvelo::PdfPage& s = qp_.Page(1);
  const PdfOp* alpha = nullptr;
  for (const PdfOp* op : TextOps(s)) {
    if (op->text == "\u03B1" && op->x < 30) alpha = op;
  }
  ASSERT_NE(alpha, nullptr);
  std::vector<std::string> zeile;
  for (const PdfOp* op : TextOps(s)) {
    if (std::fabs(op->y - alpha->y) < 1 && op->x > 50 && op->x < 80) zeile.push_back(op->text);
  }
  EXPECT_EQ(zeile, (std::vector<std::string>{"25,0", "22,5"}));
  const auto texte = Texte();
  for (const char* n : {"H-Eins", "H-Zwei", "U-Eins", "U-Zwei"}) EXPECT_TRUE(Hat(texte[0], n)) << n;
}

// The installation plan, seen from inside: the first parts stand right, and
// each callout names the part on its side.
TEST_F(HZPaarBerichtTest, TheInstallationPlanNamesEachPartsOwnBuiltInPart) {
  const auto p = Paarplatte();
  Aufbauen(*p, kPKHEinbauplaene);
  const auto texte = Texte();
  ASSERT_FALSE(texte.empty());
  for (const char* n : {"HE-Eins", "HE-Zwei", "UE-Eins", "UE-Zwei"}) {
    EXPECT_TRUE(Hat(texte[0], n)) << n;
  }
}

// Each hanger of its own level has its detail sheet: the hanger drawing
// (its callout "PK-HO1") on two sheets, where the second hanger's detail
// drew a lower support before.
TEST_F(HZPaarBerichtTest, ASecondHangerOfAnotherLevelHasItsOwnHangerSheet) {
  const auto p = Paarplatte();
  Aufbauen(*p, kPKHKundenzeichnungen);
  int32_t haengerblaetter = 0;
  for (const auto& seite : Texte()) {
    const bool eins = Hat(seite, p->PKH1().GetAnkerName());
    const bool zwei = Hat(seite, p->PKH2().GetAnkerName());
    if ((eins || zwei) && Hat(seite, "PK-HO1")) ++haengerblaetter;
  }
  EXPECT_EQ(haengerblaetter, 2);
}

}  // namespace
