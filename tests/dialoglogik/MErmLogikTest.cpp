// The quantity save dialog's decisions: document status, the years of the
// tree, what choosing a node does by its depth, and what goes into the save
// record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialoglogik/MErmLogik.h"

namespace karvelo {
namespace {

// Trailing blanks do not count, so "Block  " equals "Block" and a text of blanks means unlocked.
// The comparison is case-sensitive: "block" is not the general lock but is taken as the name of
// whoever holds the document.
TEST(MErmLogik, StatusOfAStoredDocument) {
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"", "frei"},
      {"  ", "frei"},
      {"Block", "gesperrt"},
      {"Block  ", "gesperrt"},
      {"Hansen", "gesperrt durch Hansen"},
      {"block", "gesperrt durch block"}};
  for (const auto& [sperre, status] : faelle)
    EXPECT_EQ(MErmStatus(sperre), status) << "[" << sperre << "]";
}

TEST(MErmLogik, TheTreeShowsStoredYearsUpToTheCurrentOnce) {
  // From the six values 2025 drops out as later than 2024, 0 and -1 are discarded, and the double
  // 2023 is kept once. The result is ascending although the input is not.
  EXPECT_EQ(MErmBaumJahre({2025, 2023, 0, 2024, 2023, -1}, 2024),
            (std::vector<int32_t>{2023, 2024}));
  // The current year is not added on its own: without a stored year up to 2024 the tree stays
  // empty.
  EXPECT_TRUE(MErmBaumJahre({2025}, 2024).empty());
  EXPECT_TRUE(MErmBaumJahre({}, 2024).empty());
}

// At depths 0 and 1 a node without children loads them, while one that has them already is only
// toggled, so nothing is loaded twice. Depth 3 and the invalid depth -1 do nothing.
TEST(MErmLogik, ChoosingANodeActsByItsDepthNotByItsText) {
  struct Fall {
    int32_t tiefe;
    bool kinder;
    MErmAktion aktion;
  };
  const std::vector<Fall> faelle = {
      // clang-format off
      {0, false, MErmAktion::KundenLaden},   {0, true, MErmAktion::Umschalten},
      {1, false, MErmAktion::ProjekteLaden}, {1, true, MErmAktion::Umschalten},
      {2, false, MErmAktion::BelegeLaden},   {3, false, MErmAktion::Nichts},
      {-1, false, MErmAktion::Nichts},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(MErmKnotenAktion(f.tiefe, f.kinder), f.aktion) << f.tiefe << " " << f.kinder;
  }
}

TEST(MErmLogik, TreeChoiceAndFieldsGoIntoTheRecord) {
  TSpeicherDaten r;
  r.Bearbeiter = "Hansen";
  // The customer's name looks like a year on purpose: it must be stored as plain text. Choosing a
  // customer also resets ProjektID to -1, since a project belongs to one customer.
  MErmKundeGewaehlt(r, "2024", 7);
  EXPECT_EQ(r.Kunde, "2024");
  EXPECT_EQ(r.KundeID, 7);
  EXPECT_EQ(r.ProjektID, -1);
  MErmProjektGewaehlt(r, "Alpha", 3, "P1", 9);
  EXPECT_EQ(r.Kunde, "Alpha");
  EXPECT_EQ(r.KundeID, 3);
  EXPECT_EQ(r.Projekt, "P1");
  EXPECT_EQ(r.ProjektID, 9);

  MErmFelder f{"K", "P", "B", "05.11.2024", "4711", "815", true, false, true};
  // The typed fields replace the texts the tree choice has just set, so "Alpha" becomes "K" and
  // "P1" becomes "P".
  MErmFelderUebernehmen(f, r);
  EXPECT_EQ(r.Kunde, "K");
  EXPECT_EQ(r.Projekt, "P");
  EXPECT_EQ(r.Beleg, "B");
  EXPECT_EQ(r.Datum, "05.11.2024");
  EXPECT_EQ(r.AuftragsNr, "4711");
  EXPECT_EQ(r.VorgangsNr, "815");
  EXPECT_TRUE(r.PKH);
  EXPECT_FALSE(r.PKE);
  EXPECT_TRUE(r.VKA);
  EXPECT_EQ(r.Bearbeiter, "Hansen");  // the caller's
  EXPECT_EQ(r.ProjektID, 9);          // the tree's ids stay
}

}  // namespace
}  // namespace karvelo
