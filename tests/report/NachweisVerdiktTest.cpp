// The numbered proofs of the hanger report against the verdict of the place
// whose part they prove, read back from the files written through the
// report's entry point: a proof shows the check the verdict counts with the
// numbers the statics sheet and the summary print of that part, and never
// passes where that check fails; the same for a panel and its mirror image
// (the two parts of a pair swapped, as a file can hold them).
//
// KARVELO_REPORT_SHEETS=<folder> keeps the written files for looking at.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "report/hz/PKHKontext.h"
#include "report/hz/PKHStatikSatz.h"
#include "report/kit/Formelsatz.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

class NachweisVerdiktTest : public test::GlobalsTest {
 protected:
  // The project `quelle` as its file holds it.
  static void AusDatei(Dokument& quelle, Dokument& d) {
    const DateiErgebnis r = d.AusText(quelle.DateiText(), "nachweis.krv");
    ASSERT_TRUE(r.Ok()) << r.Meldung;
  }
  // The pages of one section of the hanger report, blanks squeezed.
  std::vector<std::string> Seiten(const Dokument& d, int32_t abschnitt) {
    std::vector<std::string> s =
        test::BerichtSeiten(d, BerichtArt::Haengezuganker, {abschnitt}, kDeutsch, ordner_.path());
    for (std::string& x : s) x = test::Squeezed(x);
    for (const auto& f : std::filesystem::directory_iterator(ordner_.path())) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      test::SheetAufheben(f.path(), name + "-" + std::to_string(++gelesen_) + ".pdf");
    }
    return s;
  }
  // The pages of the section that hold `text`.
  std::vector<std::string> SeitenMit(const Dokument& d, int32_t abschnitt,
                                     const std::string& text) {
    std::vector<std::string> v;
    for (const std::string& s : Seiten(d, abschnitt)) {
      if (Contains(s, text)) v.push_back(s);
    }
    return v;
  }
  int32_t gelesen_ = 0;
  test::TempFolder ordner_;
};

// The line of a page that holds every one of `teile`, or "".
std::string ZeileMit(const std::string& seite, const std::vector<std::string>& teile) {
  for (const std::string& z : SplitLines(seite)) {
    bool alle = true;
    for (const std::string& t : teile) alle = alle && Contains(z, t);
    if (alle) return z;
  }
  return "";
}

// The default panel with lower supports typed -1 / 0,5 / -1 and -1 / 0,5 /
// -2,9 kN: the summary fails the lower right plate ("ZA2 -5,70 -5,25
// 108,6 %"). The plate's proof shows that check, its load level's design
// value and its utilisation, as the statics sheet and the summary print
// them, beside its bending and shear (which pass); on either side.
TEST_F(NachweisVerdiktTest, ThePlateProofShowsTheLoadLevelCheckTheSummaryFails) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as typed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    test::PaarLasten(q, TFertigteilHZ::kDZu1, {{-1, 0.5f, -1}, {-1, 0.5f, -2.9f}}, gespiegelt);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    TFertigteilHZ& p = d.FT[0];
    p.Drucken = true;
    const auto& a = static_cast<const TDruckZugAnker&>(gespiegelt ? p.DZu1() : p.DZu2());
    const float u = a.Nachweis_Platte();
    ASSERT_GT(u, 1);
    ASSERT_LT(a.Nachweis_sigma(), 1);
    ASSERT_TRUE(PKH_Ergebnis(p).Verdikt[kPKHUntenOrt].Faellt);

    // The summary's line of the plate.
    const std::string prozent = PKH_ProzentText(u).Text;
    const std::string zeile =
        ZeileMit(Join(SeitenMit(d, kPKHPlattenStatik, prozent), "\n"),
                 {a.DZAName, Runden(a.GetMinLast(), 2), Runden(a.GetPlattenDesignLast(), 2)});
    EXPECT_FALSE(zeile.empty()) << prozent;

    // The proof: the same tension, the same design value of the level, the
    // same utilisation.
    const std::vector<std::string> platte =
        SeitenMit(d, kPKHDetailnachweise, "{Tragstufe der Platte, design}");
    ASSERT_EQ(platte.size(), 1u);
    const std::string& s = platte[0];
    EXPECT_TRUE(Contains(s, "= " + Runden(-a.GetPlattenDesignLast(), 2) + " kN")) << s;
    EXPECT_TRUE(Contains(s, Runden(-a.GetMinLast(), 2) + " kN / " +
                                Runden(-a.GetPlattenDesignLast(), 2) +
                                " kN = " + formelsatz::Auslastungszahl(u)))
        << s;
  }
}

// Lower supports typed -2 / 9,7 / 0 and -1 / 0,5 / -1 kN: the dead load pulls
// the first, so its largest design load (G_stb + WD, 12,55 kN) lies above
// the design compression G_sup + WD (11,85 kN) and beyond its cast-in
// part's 12,13 kN. The verdict fails the lower place for it; the screw's
// proof shows that load and utilisation (the statics sheet's), not a
// passing 0,98, on either side.
TEST_F(NachweisVerdiktTest, TheCastInPartProofTakesTheLargestDesignLoadTheVerdictFails) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as typed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    test::PaarLasten(q, TFertigteilHZ::kDZu1, {{-2, 9.7f, 0}, {-1, 0.5f, -1}}, gespiegelt);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    TFertigteilHZ& p = d.FT[0];
    p.Drucken = true;
    const TBauteil& a = gespiegelt ? p.DZu2() : p.DZu1();
    const float u = a.GetMaxLast() / a.GetZulaessigeDruckLastET();
    ASSERT_GT(a.GetMaxLast(), a.GetDesignDruckMax());
    ASSERT_LE(a.GetDesignDruckMax(), a.GetZulaessigeDruckLastET());
    ASSERT_GT(u, 1);
    ASSERT_TRUE(PKH_Ergebnis(p).Verdikt[kPKHUntenOrt].Faellt);

    // The statics sheet's row of the cast-in part.
    EXPECT_FALSE(SeitenMit(d, kPKHPlattenStatik, PKH_ProzentText(u).Text).empty());

    const std::string last = Runden(a.GetMaxLast(), 2) + " kN";
    std::string seite2;
    for (const std::string& s : SeitenMit(d, kPKHDetailnachweise, "4.3 Nachweis Einbauteil")) {
      if (Contains(s, last)) seite2 = s;
    }
    ASSERT_FALSE(seite2.empty());
    EXPECT_TRUE(Contains(seite2, "= " + formelsatz::Auslastungszahl(u))) << seite2;
    EXPECT_FALSE(Contains(seite2, Runden(a.GetDesignDruckMax(), 2) + " kN")) << seite2;
  }
}

// Lower screws without their plates (a file can hold them so) under a
// tension: the verdict fails the lower place, as a compression screw passes
// no tension on to the wall; its proof says so with the tension, on either
// side, where it showed only passing checks.
TEST_F(NachweisVerdiktTest, AScrewPulledWithoutItsPlateIsCrossedOnItsProof) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as typed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    test::PaarLasten(q, TFertigteilHZ::kDZu1, {{-1, 0.5f, -1}, {2, 0.5f, 0}}, gespiegelt);
    for (const int32_t z : {TFertigteilHZ::kDZu1, TFertigteilHZ::kDZu2}) {
      static_cast<TDruckZugAnker&>(q.Bauteil(z)).MaszeSetzen("-");
    }
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    const TFertigteilHZ& p = d.FT[0];
    const auto& a = static_cast<const TDruckZugAnker&>(gespiegelt ? p.DZu2() : p.DZu1());
    ASSERT_LT(a.GetMinLast(), 0);
    ASSERT_EQ(a.GetPBreite(), 0);
    ASSERT_TRUE(PKH_Ergebnis(p).Verdikt[kPKHUntenOrt].Faellt);
    const std::vector<std::string> s =
        SeitenMit(d, kPKHDetailnachweise, "{Zuglast, design: ohne Zugplatte nicht aufnehmbar}");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(Contains(s[0], "Zd = " + Runden(-a.GetMinLast(), 2) + " kN")) << s[0];
  }
}

// The first hanger 60 mm nearer its edge than it may stand: the verdict
// fails the hangers for the edge distance; the hanger's proof compares it
// with the sign its numbers say ("<", not "≥"), whichever side the hanger
// stands on and although the other hanger carries as much.
TEST_F(NachweisVerdiktTest, AHangerNearerItsEdgeThanItMayStandFailsItsProofsComparison) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as placed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    THaengezuganker& h = gespiegelt ? q.PKH2() : q.PKH1();
    const float x = q.GetBreite() / 2 - h.GetMinPosX() + 60;
    h.SetPosX(gespiegelt ? -x : x);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    const TFertigteilHZ& p = d.FT[0];
    const THaengezuganker& n = gespiegelt ? p.PKH2() : p.PKH1();
    ASSERT_TRUE(PKH_Ergebnis(p).Verdikt[kPKHHaengerOrt].Wegen(TPKHGrund::Randabstand));
    const std::string c1 = Runden(p.GetBreite() / 2 - std::fabs(n.GetPosX()), 0) + " mm";
    const std::vector<std::string> s = SeitenMit(d, kPKHDetailnachweise, "{Ankerhöhe}");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(Contains(s[0], "= " + c1 + " < c")) << s[0];
    EXPECT_FALSE(Contains(s[0], c1 + " \u2265")) << s[0];
  }
}

}  // namespace
}  // namespace karvelo
