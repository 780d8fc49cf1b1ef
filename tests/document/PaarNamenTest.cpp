// The detail names a changed panel on hangers takes from the inventory: a
// pair whose two parts differ (a hanger at a level of its own) names each
// part by its own kind, whichever side it stands on.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "document/Dokument.h"
#include "document/Plattenliste.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;

class PaarNamenTest : public karvelo::test::GlobalsTest {};

// A panel with its hangers at the levels `s1` (PKH1) and `s2` (PKH2) and the
// names `n1`, `n2`.
void Haenger(TFertigteilHZ& p, const char* s1, const char* s2, const char* n1, const char* n2) {
  p.SetLastenSymmetrisch(false);
  p.PKH1().SetLastStufe(s1);
  p.PKH2().SetLastStufe(s2);
  p.Neuberechnen();
  p.PKH1().DetailName = n1;
  p.PKH2().DetailName = n2;
}

TEST_F(PaarNamenTest, EachHangerOfAPairTakesTheNameOfItsOwnKind) {
  for (const auto& [s1, s2] : {std::pair{"22,0", "38,0"}, std::pair{"38,0", "22,0"}}) {
    SCOPED_TRACE(std::string(s1) + " / " + s2);
    karvelo::Dokument d(Detailnamen::AusDatei);
    d.FT.Objekte.clear();
    for (int32_t i = 0; i < 3; ++i) {
      d.FT.Objekte.push_back(karvelo::NeuesObjekt<TFertigteilHZ>(Detailnamen::AusDatei));
    }
    Haenger(d.FT[0], "22,0", "22,0", "D1", "D1");
    Haenger(d.FT[1], "38,0", "38,0", "D7", "D7");
    Haenger(d.FT[2], s1, s2, "", "");
    karvelo::DetailNamenAngleichen(d, Familie::HZ, 2);
    const auto name = [](const char* s) { return std::string(s) == "22,0" ? "D1" : "D7"; };
    EXPECT_EQ(d.FT[2].PKH1().DetailName, name(s1));
    EXPECT_EQ(d.FT[2].PKH2().DetailName, name(s2));
  }
}

}  // namespace

namespace {

// Two upper screws of their own lengths that carry one name (as a file or
// the automatic choice leaves them): named anew, each length takes the same
// name whichever side it stands on (before, the left one kept the name and
// the right one took the next, so the mirror image swapped the names).
TEST_F(PaarNamenTest, TwoScrewsOfAPairTakeNamesThatDoNotDependOnTheirSides) {
  std::vector<std::map<std::string, std::string>> namen;
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirror image" : "as given");
    karvelo::Dokument d(Detailnamen::Automatisch);
    TFertigteilHZ& p = d.FT[0];
    p.SetLastenSymmetrisch(false);
    p.DZo1().MaszeSetzen(gespiegelt ? "3" : "2");
    p.DZo2().MaszeSetzen(gespiegelt ? "2" : "3");
    p.DZo1().DetailName = "D2";
    p.DZo2().DetailName = "D2";
    ASSERT_NE(p.DZo1().GetAnkerName(), p.DZo2().GetAnkerName());
    karvelo::DetailNamenAngleichen(d, Familie::HZ, 0);
    namen.emplace_back();
    for (const TBauteil* t : {&p.DZo1(), &p.DZo2()}) {
      namen.back()[t->GetAnkerName()] = t->DetailName;
    }
    EXPECT_NE(p.DZo1().DetailName, p.DZo2().DetailName);
  }
  EXPECT_EQ(namen[0], namen[1]);
}

}  // namespace

namespace {

// A compression-tension anchor without a plate is its own plate's detail:
// the reports print its plate name where it takes a tension without a
// plate. Renamed because its name is another kind's, the plate name goes
// with it, so that no report prints the part under its old name.
TEST_F(PaarNamenTest, AnAnchorWithoutPlateTakesItsNewNameAlsoAsItsPlateName) {
  karvelo::Dokument d(Detailnamen::Automatisch);
  d.FT.Objekte.push_back(karvelo::NeuesObjekt<TFertigteilHZ>(Detailnamen::Automatisch));
  TFertigteilHZ& p = d.FT[0];
  auto* a = dynamic_cast<TDruckZugAnker*>(&p.DZo1());
  auto* b = dynamic_cast<TDruckZugAnker*>(&p.DZo2());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(a->GetPBreite(), 0.0f);
  // The name of the other panel's hangers, on parts of another kind.
  d.FT[1].PKH1().DetailName = "K4";
  d.FT[1].PKH2().DetailName = "K4";
  for (TDruckZugAnker* t : {a, b}) {
    t->DetailName = "K4";
    t->DZAName = "K4";
  }
  karvelo::DetailNamenAngleichen(d, Familie::HZ, 0);
  EXPECT_NE(a->DetailName, "K4");
  EXPECT_EQ(a->DZAName, a->DetailName);
  EXPECT_EQ(b->DZAName, b->DetailName);
}

}  // namespace

namespace {

// Renewing a panel's entry while the names are the file's: parts of one
// kind that carry names of their own keep them (the two hangers of a pair,
// the anchors of a restraint panel), an empty name and the name of another
// kind take the name of the part's kind.
TEST_F(PaarNamenTest, RenewingAnEntryKeepsNamesOfTheirOwnAndNamesOnlyEmptyOrForeignOnes) {
  karvelo::Dokument d(Detailnamen::AusDatei);
  d.FT.Objekte.push_back(karvelo::NeuesObjekt<TFertigteilHZ>(Detailnamen::AusDatei));
  TFertigteilHZ& q = d.FT[0];
  TFertigteilHZ& p = d.FT[1];
  ASSERT_EQ(p.PKH1().GetAnkerName(), q.PKH1().GetAnkerName());
  ASSERT_EQ(p.DZu1().GetAnkerName(), q.DZu1().GetAnkerName());
  ASSERT_NE(p.DZu1().GetAnkerName(), p.PKH1().GetAnkerName());
  q.PKH1().DetailName = "H7";
  q.PKH2().DetailName = "H7";
  // (the upper and lower parts of a new panel are of one kind)
  for (TBauteil* t : {&q.DZo1(), &q.DZo2(), &q.DZu1(), &q.DZu2()}) t->DetailName = "S3";
  p.PKH1().DetailName = "H1";
  p.PKH2().DetailName = "H2";
  p.DZu1().DetailName = "";    // empty: its kind's name
  p.DZu2().DetailName = "H7";  // the hangers' name: its kind's name
  d.FE[0].PKE[0]->DetailName = "E1";
  d.FE[0].PKE[1]->DetailName = "E2";
  for (int32_t runde = 0; runde < 2; ++runde) {
    karvelo::DetailNamenAngleichen(d, Familie::HZ, 1);
    karvelo::DetailNamenAngleichen(d, Familie::EJ, 0);
  }
  EXPECT_EQ(p.PKH1().DetailName, "H1");
  EXPECT_EQ(p.PKH2().DetailName, "H2");
  EXPECT_EQ(p.DZu1().DetailName, "S3");
  EXPECT_EQ(p.DZu2().DetailName, "S3");
  EXPECT_EQ(d.FE[0].PKE[0]->DetailName, "E1");
  EXPECT_EQ(d.FE[0].PKE[1]->DetailName, "E2");
}

}  // namespace
