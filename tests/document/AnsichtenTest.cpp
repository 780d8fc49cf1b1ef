/*
 * Checks the conversion between the per-plate view counts and a table with one row per plate and
 * one column per view, in both directions. Each test builds its own plates and header, calls the
 * conversion and compares the results. Preparing reads the plates through const access; applying
 * writes the view names, count lists and piece counts back.
 */
#include <gtest/gtest.h>

#include "document/Ansichten.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using karvelo::Objektliste;
using karvelo::PlattenZeiger;
using karvelo::test::TestPlatte;

struct Platten {
  Objektliste<TestPlatte> HZ, EJ;
  Platten() {
    HZ[0].PlattenName = "H1";
    HZ[0].Ansichten = {1, 2, 7};  // longer than the view list
    // The lists already hold one plate at index 0, so only HZ needs a second one before HZ[1] is
    // used.
    HZ.Objekte.push_back(std::make_unique<TestPlatte>());
    HZ[1].PlattenName = "H2";
    EJ[0].PlattenName = "E1";
    EJ[0].Ansichten = {5};
    EJ[0].Anzahl = 5;
  }
};

TEST(Ansichten, TablesHaveOneColumnPerViewFromTheCounts) {
  Platten p;
  TProjektDaten kopf;
  kopf.Ansichten = {"Nord", "Süd"};
  const auto d = karvelo::AnsichtenVorbereiten(kopf, PlattenZeiger(std::as_const(p.HZ)),
                                               PlattenZeiger(std::as_const(p.EJ)));
  EXPECT_EQ(d.Ansichten, kopf.Ansichten);
  EXPECT_EQ(d.HZ_Platten, (std::vector<std::string>{"H1", "H2"}));
  // Rows take the width of the view list: H1's {1, 2, 7} is cut to {1, 2}, and H2, without counts,
  // is filled with zeros.
  EXPECT_EQ(d.HZ_AnsichtAnzahl, (std::vector<std::vector<int32_t>>{{1, 2}, {0, 0}}));
  EXPECT_EQ(d.EJ_AnsichtAnzahl, (std::vector<std::vector<int32_t>>{{5, 0}}));
  kopf.Ansichten.clear();
  const auto leer = karvelo::AnsichtenVorbereiten(kopf, PlattenZeiger(std::as_const(p.HZ)),
                                                  PlattenZeiger(std::as_const(p.EJ)));
  // Without views each plate still keeps its row, now empty.
  EXPECT_EQ(leer.HZ_AnsichtAnzahl, (std::vector<std::vector<int32_t>>{{}, {}}));
}

TEST(Ansichten, ApplyingSetsCountListsAndPieceCounts) {
  Platten p;
  TProjektDaten kopf;
  karvelo::AnsichtenDaten d;
  d.Ansichten = {"Nord", "Süd", "Ost"};
  d.HZ_AnsichtAnzahl = {{1, 2, 0}, {0, 0, 3}};
  d.EJ_AnsichtAnzahl = {{4}};  // a short row counts 0 for the rest
  karvelo::AnsichtenUebernehmen(d, kopf, PlattenZeiger(p.HZ), PlattenZeiger(p.EJ));
  EXPECT_EQ(kopf.Ansichten, d.Ansichten);
  EXPECT_EQ(p.HZ[0].Ansichten, (std::vector<int32_t>{1, 2, 0}));
  // The piece count becomes the row's sum, 1 + 2 + 0 = 3.
  EXPECT_EQ(p.HZ[0].Anzahl, 3);
  EXPECT_EQ(p.HZ[1].Anzahl, 3);
  EXPECT_EQ(p.EJ[0].Ansichten, (std::vector<int32_t>{4, 0, 0}));
  EXPECT_EQ(p.EJ[0].Anzahl, 4);
}

TEST(Ansichten, NoViewsLeftKeepsThePieceCounts) {
  Platten p;
  p.HZ[1].Anzahl = 6;
  TProjektDaten kopf;
  kopf.Ansichten = {"Nord"};
  karvelo::AnsichtenDaten d;  // the user removed every view
  d.HZ_AnsichtAnzahl = {{}, {}};
  d.EJ_AnsichtAnzahl = {{}};
  karvelo::AnsichtenUebernehmen(d, kopf, PlattenZeiger(p.HZ), PlattenZeiger(p.EJ));
  EXPECT_TRUE(kopf.Ansichten.empty());
  EXPECT_TRUE(p.HZ[0].Ansichten.empty());
  // An empty row would sum to 0, so the count must stay as it was before the call.
  EXPECT_EQ(p.HZ[0].Anzahl, 1);
  EXPECT_EQ(p.HZ[1].Anzahl, 6);
  EXPECT_EQ(p.EJ[0].Anzahl, 5);
}

}  // namespace
