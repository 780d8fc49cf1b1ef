// Every list of the panel-hanger report counts each part under its own
// designation: a pair whose two parts differ (a file, the unsymmetric
// loads or the page's own buttons can make them differ) is never listed as
// its first part twice. Read through the report's entry point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "model/panel/Verdollung.h"
#include "report/hz/PKHKontext.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

// The words of the line of `seite` that holds `text`; empty when none does.
std::vector<std::string> Zeile(const std::string& seite, const std::string& text) {
  for (const std::string& z : SplitLines(seite)) {
    if (Contains(z, text)) return Split(z, " ");
  }
  return {};
}

bool Enthaelt(const std::vector<std::string>& woerter, const std::string& w) {
  for (const std::string& x : woerter) {
    if (x == w) return true;
  }
  return false;
}

// A panel of 3 pieces whose lower dowels are a Ø12 and a Ø20 one, as a file
// holds them: the quantity survey counts each dowel under its designation
// with its own sleeves (3 each, not the first 6 times), and the
// installation plan shows both dowels' details with their sleeves.
TEST(BerichtListenTest, ADowelPairOfTwoDiametersIsCountedUnderEachDesignation) {
  test::ScopedGlobals globals;
  test::TempFolder ordner;
  Dokument quelle;
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "Dübelpaar";
  q.Anzahl = 3;
  q.BauteileInit("DS", "H1", "VD");
  q.DZu1().MaszeSetzen("0");
  q.DZu2().MaszeSetzen("2");
  q.Neuberechnen();
  Dokument d;
  const DateiErgebnis r = d.AusText(quelle.DateiText(), "dübel.krv");
  ASSERT_TRUE(r.Ok()) << r.Meldung;
  const auto& d12 = dynamic_cast<const TVerdollung&>(d.FT[0].DZu1());
  const auto& d20 = dynamic_cast<const TVerdollung&>(d.FT[0].DZu2());
  ASSERT_EQ(d12.GetAnkerName(), "PK-VD-12x180");
  ASSERT_EQ(d20.GetAnkerName(), "PK-VD-20x220");

  const std::vector<std::string> seiten =
      test::BerichtSeiten(d, BerichtArt::Haengezuganker, {kPKHMassenermittlung, kPKHEinbauplaene},
                          kDeutsch, ordner.path());
  ASSERT_EQ(seiten.size(), 2u);
  const std::string& massen = seiten[0];
  ASSERT_TRUE(Contains(massen, "Massenermittlung")) << massen;
  for (const TVerdollung* v : {&d12, &d20}) {
    SCOPED_TRACE(v->GetAnkerName());
    const std::vector<std::string> w = Zeile(massen, v->GetAnkerName());
    ASSERT_FALSE(w.empty()) << massen;
    EXPECT_TRUE(Enthaelt(w, "3")) << Join(w, " ");
    EXPECT_FALSE(Enthaelt(w, "6")) << Join(w, " ");
  }
  // Each dowel's upper sleeve (its short text) stands in the survey.
  EXPECT_TRUE(Contains(massen, "12,5x85")) << massen;
  EXPECT_TRUE(Contains(massen, "20x140")) << massen;

  const std::string& plan = seiten[1];
  ASSERT_TRUE(Contains(plan, "Einbauhinweise")) << plan;
  for (const TVerdollung* v : {&d12, &d20}) {
    EXPECT_TRUE(Contains(plan, v->DetailName)) << v->DetailName << "\n" << plan;
    EXPECT_TRUE(Contains(plan, v->Einbauteil)) << v->Einbauteil << "\n" << plan;
  }
}

}  // namespace
}  // namespace karvelo
