// What the reports print of the two parts of a pair (the two anchors of a
// restraint panel), read back from the files written through the reports'
// entry points: a numbered proof prints the part that governs it, and a list
// or a sheet merges two parts only where everything it prints of them is
// equal, each the same for a panel and its mirror image (the two parts of
// every pair swapped, as a file can hold them).
//
// KARVELO_REPORT_SHEETS=<folder> keeps the written files for looking at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/Druckauswahl.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/HZErgebnis.h"
#include "report/ej/PKEKontext.h"
#include "report/hz/PKHKontext.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

// The words of a page (blank-separated).
std::set<std::string> Woerter(const std::string& seite) {
  std::istringstream in(seite);
  std::set<std::string> w;
  for (std::string s; in >> s;) w.insert(s);
  return w;
}

class PaarGleichTest : public test::GlobalsTest {
 protected:
  // The project `quelle` as its file holds it.
  static void AusDatei(Dokument& quelle, Dokument& d) {
    const DateiErgebnis r = d.AusText(quelle.DateiText(), "paar.krv");
    ASSERT_TRUE(r.Ok()) << r.Meldung;
  }
  // The pages of one section, blanks squeezed. The file is kept for looking
  // at where KARVELO_REPORT_SHEETS names a folder.
  std::vector<std::string> Seiten(const Dokument& d, BerichtArt art, int32_t abschnitt) {
    std::vector<std::string> s = test::BerichtSeiten(d, art, {abschnitt}, kDeutsch, ordner_.path());
    for (std::string& x : s) x = test::Squeezed(x);
    for (const auto& f : std::filesystem::directory_iterator(ordner_.path())) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      test::SheetAufheben(f.path(), name + "-" + std::to_string(++gelesen_) + ".pdf");
    }
    return s;
  }
  int32_t gelesen_ = 0;
  test::TempFolder ordner_;
};

// --- Item: the numbered proofs print the governing part ---------------------------------------

// The default panel with unsymmetric upper supports typed 4 and 9,5 kN
// (wind 1 / -1 kN): the upper place fails by the second screw's built-in
// part, and the screw proof prints that screw (its design load, its
// utilisation), not the first support's load; so does its mirror image.
TEST_F(PaarGleichTest, TheScrewProofPrintsTheScrewThatGovernsOnEitherSide) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as typed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    test::PaarLasten(q, TFertigteilHZ::kDZo1, {{4, 1, -1}, {9.5f, 1, -1}}, gespiegelt);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    const TFertigteilHZ& p = d.FT[0];
    ASSERT_TRUE(PKH_Ergebnis(p).Verdikt[kPKHObenOrt].Faellt);
    const auto& schwer = static_cast<const TDruckZugAnker&>(gespiegelt ? p.DZo1() : p.DZo2());
    const auto& leicht = static_cast<const TDruckZugAnker&>(gespiegelt ? p.DZo2() : p.DZo1());
    ASSERT_GT(schwer.Nachweis_Durchstanzen(), 1);
    const std::vector<std::string> seiten =
        Seiten(d, BerichtArt::Haengezuganker, kPKHDetailnachweise);
    ASSERT_GE(seiten.size(), 2u);
    const std::string last = Runden(schwer.GetDesignDruckMax(), 2) + " kN";
    EXPECT_TRUE(Contains(seiten[0], last)) << seiten[0];
    EXPECT_FALSE(Contains(seiten[0], Runden(leicht.GetDesignDruckMax(), 2) + " kN")) << seiten[0];
    EXPECT_TRUE(Contains(seiten[1], "= " + Runden(schwer.Nachweis_Durchstanzen(), 2))) << seiten[1];
  }
}

// Lower supports typed -1 / 0,5 / -1 and -1 / 0,5 / -2,9 kN: the plate proof
// prints the tension of the plate that fails (the summary's red line), on
// either side.
TEST_F(PaarGleichTest, ThePlateProofPrintsThePlateThatGovernsOnEitherSide) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as typed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    test::PaarLasten(q, TFertigteilHZ::kDZu1, {{-1, 0.5f, -1}, {-1, 0.5f, -2.9f}}, gespiegelt);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    const TFertigteilHZ& p = d.FT[0];
    const auto& schwer = static_cast<const TDruckZugAnker&>(gespiegelt ? p.DZu1() : p.DZu2());
    const auto& leicht = static_cast<const TDruckZugAnker&>(gespiegelt ? p.DZu2() : p.DZu1());
    ASSERT_GT(schwer.Nachweis_Platte(), 1);
    ASSERT_TRUE(PKH_Ergebnis(p).Verdikt[kPKHUntenOrt].Faellt);
    std::string platte;
    for (const std::string& s : Seiten(d, BerichtArt::Haengezuganker, kPKHDetailnachweise)) {
      if (Contains(s, "{Zuglast, design}")) platte = s;
    }
    ASSERT_FALSE(platte.empty());
    EXPECT_TRUE(Contains(platte, Runden(std::fabs(schwer.GetMinLast()), 2) + " kN")) << platte;
    EXPECT_FALSE(Contains(platte, Runden(std::fabs(leicht.GetMinLast()), 2) + " kN")) << platte;
    EXPECT_TRUE(Contains(platte, "= " + Runden(schwer.Nachweis_sigma(), 2))) << platte;
  }
}

// Two hangers alike in load and utilisation (symmetric loads, one level and
// height) whose file places them at 1200 and 1000 mm from the centre: the
// hanger proof prints the one nearer to its edge (the smaller edge distance
// its page compares), whichever side it stands on, not the first.
TEST_F(PaarGleichTest, OfTwoEquallyLoadedHangersTheProofPrintsTheOneNearerItsEdge) {
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as placed");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    q.PKH1().SetPosX(gespiegelt ? 1000 : 1200);
    q.PKH2().SetPosX(gespiegelt ? -1200 : -1000);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    const TFertigteilHZ& p = d.FT[0];
    ASSERT_EQ(p.PKH1().Nachweis_Montageteil(), p.PKH2().Nachweis_Montageteil());
    ASSERT_EQ(std::fabs(p.PKH1().GetPosX()) + std::fabs(p.PKH2().GetPosX()), 2200);
    std::string haenger;
    for (const std::string& s : Seiten(d, BerichtArt::Haengezuganker, kPKHDetailnachweise)) {
      if (Contains(s, "{Ankerhöhe}")) haenger = s;
    }
    ASSERT_FALSE(haenger.empty());
    const std::string nah = Runden(p.GetBreite() / 2 - 1200, 0) + " mm";
    const std::string fern = Runden(p.GetBreite() / 2 - 1000, 0) + " mm";
    EXPECT_TRUE(Contains(haenger, nah)) << haenger;
    EXPECT_FALSE(Contains(haenger, fern)) << haenger;
  }
}

// --- Item: a list or sheet merges two parts only where it prints them alike ---------------

// Two hangers of one designation whose file gives them the heights 300 and
// 380 mm: the quantity survey lists each height in a row of its own with
// its own count, and each gets a detail sheet of its own that draws its own
// height and angle; the same for the mirror image.
TEST_F(PaarGleichTest, TwoHangersOfTheirOwnHeightsGetARowAndASheetEach) {
  std::vector<std::vector<std::string>> zeilen;
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as entered");
    Dokument quelle;
    TFertigteilHZ& q = quelle.FT[0];
    for (const int32_t z : {TFertigteilHZ::kPKH1, TFertigteilHZ::kPKH2}) {
      auto& h = static_cast<THaengezuganker&>(q.Bauteil(z));
      h.HoeheManuell = true;
      h.SetHoehe((z == TFertigteilHZ::kPKH1) != gespiegelt ? 300 : 380);
    }
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    // The hangers chosen for their sheets, as the print dialog chooses them.
    TFertigteilHZ& p = d.FT[0];
    p.Drucken = true;
    p.PKH1().Drucken = true;
    ASSERT_EQ(p.PKH1().GetAnkerName(), p.PKH2().GetAnkerName());
    ASSERT_NE(p.PKH1().GetHoehe(), p.PKH2().GetHoehe());
    const std::string n = IntText(p.Anzahl);

    // The survey: one row per height, each with its own count.
    std::vector<std::string> survey;
    for (const std::string& s : Seiten(d, BerichtArt::Haengezuganker, kPKHMassenermittlung)) {
      for (const std::string& z : SplitLines(s)) {
        if (Contains(z, p.PKH1().GetAnkerName())) survey.push_back(z);
      }
    }
    ASSERT_EQ(survey.size(), 2u) << Join(survey, "\n");
    std::sort(survey.begin(), survey.end());
    EXPECT_TRUE(Contains(Join(survey, "\n"), "= 30,0 cm"));
    EXPECT_TRUE(Contains(Join(survey, "\n"), "= 38,0 cm"));
    zeilen.push_back(survey);

    // The sheets: one for each hanger, with its own height and angle.
    std::vector<std::string> blaetter;
    for (const std::string& s : Seiten(d, BerichtArt::Haengezuganker, kPKHKundenzeichnungen)) {
      if (Contains(s, p.PKH1().GetAnkerName())) blaetter.push_back(s);
    }
    ASSERT_EQ(blaetter.size(), 2u);
    for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
      const std::string hoehe = Runden(h->GetHoehe(), 0);
      const std::string winkel = Runden(h->GetWinkel(), 1) + "\u00B0";
      const auto zeigt = [&](const std::string& b) {
        const std::set<std::string> w = Woerter(b);
        return w.count(hoehe) > 0 && w.count(winkel) > 0;
      };
      EXPECT_EQ(std::count_if(blaetter.begin(), blaetter.end(), zeigt), 1)
          << hoehe << " " << winkel;
    }
  }
  // The panel and its mirror image list the same rows.
  EXPECT_EQ(zeilen[0], zeilen[1]);
}

// Two restraint anchors alike but for their cover (25 and 21 mm, turned
// lengths 4 mm apart): the quantity list prints each turned length in a row
// of its own, and each anchor gets a detail sheet that draws its own cover;
// the same with the anchors in the other order.
TEST_F(PaarGleichTest, TwoRestraintAnchorsOfTheirOwnCoversGetARowAndASheetEach) {
  std::vector<std::vector<std::string>> zeilen;
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "anchors reversed" : "as entered");
    Dokument quelle;
    TFertigteilEJ& q = quelle.FE[0];
    ASSERT_EQ(q.PKE.size(), 2u);
    q.PKE[gespiegelt ? 1 : 0]->SetBewehrungBetondeckung(25);
    q.PKE[gespiegelt ? 0 : 1]->SetBewehrungBetondeckung(21);
    q.Neuberechnen();
    Dokument d;
    AusDatei(quelle, d);
    // The anchors chosen for their sheets, as the print dialog chooses them.
    TFertigteilEJ& p = d.FE[0];
    p.Drucken = true;
    for (auto& a : p.PKE) a->Drucken = true;
    const TEinspannAnker& a = *p.PKE[0];
    const TEinspannAnker& b = *p.PKE[1];
    ASSERT_EQ(a.GetAnkerName(), b.GetAnkerName());
    ASSERT_NE(a.GetDrehLaenge(), b.GetDrehLaenge());

    std::vector<std::string> liste;
    for (const std::string& s : Seiten(d, BerichtArt::Einspannanker, kPKEMassenermittlung)) {
      for (const std::string& z : SplitLines(s)) {
        if (Contains(z, a.GetAnkerName())) liste.push_back(z);
      }
    }
    ASSERT_EQ(liste.size(), 2u) << Join(liste, "\n");
    std::sort(liste.begin(), liste.end());
    for (const TEinspannAnker* x : {&a, &b}) {
      EXPECT_TRUE(Contains(Join(liste, "\n"), Runden(x->GetDrehLaenge(), 1) + " mm"));
    }
    zeilen.push_back(liste);

    std::vector<std::string> blaetter;
    for (const std::string& s : Seiten(d, BerichtArt::Einspannanker, kPKEKundenzeichnungen)) {
      if (Contains(s, a.GetAnkerName())) blaetter.push_back(s);
    }
    ASSERT_EQ(blaetter.size(), 2u);
    for (const TEinspannAnker* x : {&a, &b}) {
      const std::string einbindung = Runden(x->GetEinbindetiefe(), 0);
      const auto zeigt = [&](const std::string& s) { return Woerter(s).count(einbindung) > 0; };
      EXPECT_EQ(std::count_if(blaetter.begin(), blaetter.end(), zeigt), 1) << einbindung;
    }
  }
  EXPECT_EQ(zeilen[0], zeilen[1]);
}

}  // namespace
}  // namespace karvelo
