/*
 * Exercises the list that collects fastening details from panels, and the rules for naming its
 * entries. Panels added with the same key are merged into one detail, which sums the counts,
 * remembers its panels and keeps the heaviest-loaded one as governing. Naming then works on the
 * finished list by index, where earlier entries take precedence over later ones. Most tests build
 * a small list, call one operation and compare the public fields directly.
 */
#include <gtest/gtest.h>

#include "core/Detail.h"
#include "core/Hilfsfunktionen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

// Adds a panel with the hanger "PKH1" on built-in part "E", mounting part "M".
void AddHaenger(TDetailListe& l, const char* platte, int32_t id, int32_t anzahl, float last) {
  // Designation, built-in part and mounting part are fixed here, so repeated calls on one list
  // fall into a single detail; only panel, count and load vary.
  l.Add("PKH1", "", "E", "", "M", "Dübel", platte, anzahl, id, 30, 200, last, "Bem", "DN");
}

// The key is the first, third and fifth argument, compared with case. The second call differs only
// in other arguments and merges, giving 2 + 3 = 5 pieces; the last three each change one key part
// ("E2", "M2", "pkh1") and open new details, so five calls leave four entries.
TEST(DetailListeTest, MergesByTripleAndKeepsFirstPanelsValues) {
  TDetailListe l;
  l.Add("PKH1", "N1", "E", "EN1", "M", "D1", "P1", 2, 0, 30, 200, 1, "Bem1", "DN1");
  l.Add("PKH1", "N2", "E", "EN2", "M", "D2", "P2", 3, 1, 40, 300, 1, "Bem2", "DN2");
  l.Add("PKH1", "", "E2", "", "M", "", "P1", 1, 0, 0, 0, 1, "", "");
  l.Add("PKH1", "", "E", "", "M2", "", "P1", 1, 0, 0, 0, 1, "", "");
  l.Add("pkh1", "", "E", "", "M", "", "P1", 1, 0, 0, 0, 1, "", "");
  ASSERT_EQ(l.GetLaenge(), 4);
  const TDetail& d = l.Details[0];
  EXPECT_EQ(d.Name, "N1");
  EXPECT_EQ(d.EinbauteilName, "EN1");
  EXPECT_EQ(d.Duebel, "D1");
  EXPECT_EQ(d.DuebelName, "DN1");
  EXPECT_EQ(d.Bemerkung, "Bem1");
  EXPECT_EQ(d.Wandabstand, 30);
  EXPECT_EQ(d.Ankerhoehe, 200);
  EXPECT_EQ(d.Platten, "P1, P2");
  EXPECT_EQ(d.PlattenID, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(d.Anzahl, 5);
}

// A later panel takes over only with a strictly greater load: 3 then 5 moves to P2, while 5 then 5
// stays with P1. Changing the comparison to greater-or-equal would make the result depend on the
// last panel added.
TEST(DetailListeTest, GoverningPanelIsTheFirstOfEqualLoads) {
  const struct {
    float erste, zweite;
    const char* platte;
    int32_t id;
    float last;
  } cases[] = {
      {3, 5, "P2", 1, 5},
      {5, 5, "P1", 0, 5},
      {5, 3, "P1", 0, 5},
      {0, 0, "P1", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.erste << " then " << c.zweite);
    TDetailListe l;
    AddHaenger(l, "P1", 0, 1, c.erste);
    AddHaenger(l, "P2", 1, 1, c.zweite);
    ASSERT_EQ(l.GetLaenge(), 1);
    EXPECT_EQ(l.Details[0].maszgebendePlatte, c.platte);
    EXPECT_EQ(l.Details[0].maszgebendePlatteID, c.id);
    EXPECT_EQ(l.Details[0].vorhandeneLast, c.last);
  }
}

// The additional number after the load falls from 99 to 1 here, yet P2 governs simply because its
// load of 3 exceeds 2. The dowel name stays that of the first call, although the second passes an
// empty one.
TEST(DetailListeTest, AddWithPermissibleLoadIgnoresIt) {
  TDetailListe l;
  l.Add("B", "", "", "", "", "", "P1", 1, 0, 0, 0, 2, 99, "", "DN");
  l.Add("B", "", "", "", "", "", "P2", 1, 1, 0, 0, 3, 1, "", "");
  ASSERT_EQ(l.GetLaenge(), 1);
  EXPECT_EQ(l.Details[0].maszgebendePlatte, "P2");
  EXPECT_EQ(l.Details[0].DuebelName, "DN");
}

// Regression: a substring test left "P1" out after "P10".
TEST(DetailListeTest, PanelNamesAreComparedWhole) {
  TDetailListe l;
  AddHaenger(l, "P10", 0, 2, 0);
  AddHaenger(l, "P1", 1, 3, 0);
  // A panel that is already listed adds only its count, so the total is 2 + 3 + 1 + 1 = 7 while
  // the names and ids each stay at three entries.
  AddHaenger(l, "P10", 0, 1, 0);
  AddHaenger(l, "10", 2, 1, 0);
  const TDetail& d = l.Details[0];
  EXPECT_EQ(d.Platten, "P10, P1, 10");
  EXPECT_EQ(d.PlattenID, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(d.Anzahl, 7);
}

TEST(DetailTest, PlatteSetzenOnDetailWithoutPanels) {
  TDetail d;
  // The starting load of -1 lies below a real load of 0, so the first panel becomes governing even
  // when it carries nothing.
  EXPECT_EQ(d.vorhandeneLast, -1);
  d.PlatteSetzen("P1", 4, 2, 0);
  EXPECT_EQ(d.Platten, "P1");  // no leading separator
  // An empty panel name still records its id and count but adds no text, so the name text and
  // `PlattenID` need not have the same number of entries. The equal load of 0 leaves id 4
  // governing.
  d.PlatteSetzen("", 5, 1, 0);
  EXPECT_EQ(d.Platten, "P1");
  EXPECT_EQ(d.PlattenID, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(d.Anzahl, 3);
  EXPECT_EQ(d.maszgebendePlatteID, 4);
}

// The accessories come from the call that creates the detail. The second call has the same key, so
// it raises the count to 2 and its own item is dropped.
TEST(DetailListeTest, AddZubCopiesItemsOnlyIntoNewDetails) {
  TZubehoerArray zub(3);
  TZubehoer z("Dübel", "1", "P", 2, 16, 1, 0);
  z.AddDetail("D7");
  zub[1] = z;
  TDetailListe l;
  l.AddZub("B", "", "", "", "", "", "P1", 1, 0, zub, 0, 0, 0, "", "");
  TZubehoerArray anders(1, TZubehoer("Anderes", "", "", 1, 0, 0, 0));
  l.AddZub("B", "", "", "", "", "", "P2", 1, 1, anders, 0, 0, 0, "", "");
  ASSERT_EQ(l.GetLaenge(), 1);
  const TZubehoerArray& kopie = l.Details[0].Zubehoer;
  ASSERT_EQ(kopie.size(), 3u);
  // Empty slots are copied as empty slots, so an item keeps its position: index 1 of the source is
  // index 1 of the copy.
  EXPECT_FALSE(kopie[0].has_value());
  ASSERT_TRUE(kopie[1].has_value());
  EXPECT_EQ(kopie[1]->GetBezeichnung(), "Dübel");
  EXPECT_EQ(kopie[1]->GetDetails(), "");  // a NeuTyp copy
  EXPECT_FALSE(kopie[2].has_value());
  EXPECT_EQ(l.Details[0].Anzahl, 2);
}

// View counts are summed by position: {1, 0, 2} plus {0, 0, 1} gives {1, 0, 3}. The output names
// the views with a count above zero, joined by a comma without a space, unlike the panel list,
// which uses a comma and a space.
TEST(DetailListeTest, AddAnsichtSumsViewCountsAndFirstPanelGoverns) {
  TDetailListe l;
  l.AddAnsicht("B", "N", "E", "", "M", "", "P1", 3, 0, {1, 0, 2});
  l.AddAnsicht("B", "X", "E", "", "M", "", "P2", 1, 1, {0, 0, 1});
  ASSERT_EQ(l.GetLaenge(), 1);
  const TDetail& d = l.Details[0];
  EXPECT_EQ(d.AnsichtenAnzahl, (std::vector<int32_t>{1, 0, 3}));
  EXPECT_EQ(d.AnsichtenAusgeben({"N", "O", "S"}), "N,S");
  EXPECT_EQ(d.maszgebendePlatte, "P1");
  EXPECT_EQ(d.vorhandeneLast, 0);
  EXPECT_EQ(d.Anzahl, 4);
  EXPECT_EQ(d.Name, "N");
}

// The newest call decides the length. {1, 2, 3} followed by {1, 1} gives {2, 3} and loses the
// third count for good; the next, longer call starts its new positions at zero, so they become 5
// and 1.
TEST(DetailTest, AnsichtenSetzenResizesToTheNewLength) {
  TDetail d;
  d.AnsichtenSetzen({1, 2, 3});
  d.AnsichtenSetzen({1, 1});
  EXPECT_EQ(d.AnsichtenAnzahl, (std::vector<int32_t>{2, 3}));
  d.AnsichtenSetzen({0, 0, 5, 1});
  EXPECT_EQ(d.AnsichtenAnzahl, (std::vector<int32_t>{2, 3, 5, 1}));
  EXPECT_EQ(d.AnsichtenAusgeben({}), "");
}

// Regression: more view names than counts read past the end of the counts.
TEST(DetailTest, AnsichtenAusgebenTakesMissingCountsAsZero) {
  TDetail d;
  d.AnsichtenSetzen({0, 4});
  EXPECT_EQ(d.AnsichtenAusgeben({"N", "O", "S", "W"}), "O");
  EXPECT_EQ(TDetail().AnsichtenAusgeben({"N", "O"}), "");
}

// Entries added this way carry no panel and a count of 0, and identical calls stay separate
// entries.
TEST(DetailListeTest, AddEinzelAppendsWithoutMerging) {
  TDetailListe l;
  l.AddEinzel("B", "N", "E", "EN", "M");
  l.AddEinzel("B", "N", "E", "EN", "M");
  ASSERT_EQ(l.GetLaenge(), 2);
  EXPECT_EQ(l.Details[1].Anzahl, 0);
  EXPECT_EQ(l.Details[1].Platten, "");
  EXPECT_TRUE(l.Details[1].PlattenID.empty());
  EXPECT_EQ(l.Details[1].EinbauteilName, "EN");
  l.Clear();
  EXPECT_EQ(l.GetLaenge(), 0);
}

TEST(DetailListeTest, SortIsStableByCodeUnits) {
  TDetailListe l;
  for (const char* b : {"b", "B", "a", "b", "Ä", "A"}) {
    // The name holds the insertion index, which makes the order of equal designations visible: b0
    // must stay ahead of b3. Capitals sort before small letters, and "Ä" comes last because its
    // UTF-8 bytes lie above ASCII.
    l.AddEinzel(b, std::to_string(l.GetLaenge()), "", "", "");
  }
  l.Sortieren();
  std::string got;
  for (const TDetail& d : l.Details) got += d.Bezeichnung + d.Name + " ";
  EXPECT_EQ(got, "A5 B1 a2 b0 b3 Ä4 ");
}

TEST(DetailListeTest, NameLookups) {
  TDetailListe l;
  l.AddEinzel("B", "D1", "", "D1", "");
  l.AddEinzel("C", "X", "", "", "");
  l.AddEinzel("B", "", "", "", "");
  l.Details[1].DuebelName = "D1";
  l.AddEinzel("B", "D1", "", "", "");
  EXPECT_EQ(l.VorhandeneNamen("B"), (std::vector<std::string>{"D1", "", "D1"}));
  EXPECT_TRUE(l.VorhandeneNamen("Z").empty());
  EXPECT_EQ(l.BezeichnungIndex("B"), (std::vector<int32_t>{0, 2, 3}));
  // An index appears once per matching field, so entry 0 is listed twice, for its own name and its
  // part name, and entry 1 is found through its dowel name. Callers that count holders must allow
  // for this.
  EXPECT_EQ(l.NameExistiert("D1"), (std::vector<int32_t>{0, 0, 1, 3}));
  // Empty fields do not count as holders of the empty name, otherwise unnamed entries would clash
  // with each other.
  EXPECT_TRUE(l.NameExistiert("").empty());
  EXPECT_TRUE(l.NameExistiert("d1").empty());
}

class DetailNamenTest : public GlobalsTest {
 protected:
  TDetailListe MitNamen(std::initializer_list<const char*> namen) {
    TDetailListe l;
    for (const char* n : namen) l.AddEinzel("B", n, "", "", "");
    return l;
  }
};

// A name already held elsewhere gets the next free number. The base is the text before the ".",
// cut at a space as well: "X.5" becomes "X.1", "A b.2" becomes "A.1". With "D1" and "D1.1" taken,
// the result is "D1.2". A name without a clash stays as it is.
TEST_F(DetailNamenTest, NamenVergebenCases) {
  const struct {
    std::vector<const char*> namen;
    int32_t index;
    const char* name;
  } cases[] = {
      {{"D1", "A", "B", "D1"}, 3, "D1.1"},
      {{"D1", "D1.1", "B", "D1"}, 3, "D1.2"},
      {{"D1", "A", "B", "D1"}, 0, "D1"},  // the first holder keeps it
      {{"X.5", "X.5"}, 1, "X.1"},
      {{"X.5", "X.1", "X.5"}, 2, "X.2"},
      {{"A b.2", "A b.2"}, 1, "A.1"},
      {{"A b", "A b"}, 1, "A b.1"},  // without "." the name is the base
      {{"Q", "R"}, 1, "R"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.namen.size() << " names, index " << c.index);
    TDetailListe l;
    for (const char* n : c.namen) l.AddEinzel("B", n, "", "EN", "");
    l.NamenVergeben(c.index, Detailnamen::Automatisch);
    EXPECT_EQ(l.Details[static_cast<std::size_t>(c.index)].Name, c.name);
    EXPECT_EQ(l.Details[static_cast<std::size_t>(c.index)].EinbauteilName, "EN");
  }
}

// An unnamed entry gets "D" and "E" plus its index without a check for clashes: "D7" and "E7" are
// already the names of entries 0 and 1, yet entry 7 receives both.
TEST_F(DetailNamenTest, EmptyNameGetsIndexNames) {
  TDetailListe l = MitNamen({"D7", "E7", "", "", "", "", "", ""});
  l.NamenVergeben(7, Detailnamen::Automatisch);
  EXPECT_EQ(l.Details[7].Name, "D7");
  EXPECT_EQ(l.Details[7].EinbauteilName, "E7");
  l.NamenVergeben(8, Detailnamen::Automatisch);  // outside the list: nothing
  l.NamenVergeben(-1, Detailnamen::Automatisch);
  EXPECT_EQ(l.GetLaenge(), 8);
}

// The clash is between different fields, the name of entry 1 and the part name of entry 0, so all
// name fields share one set of names.
TEST_F(DetailNamenTest, NameTakenByAnotherFieldCounts) {
  TDetailListe l = MitNamen({"A", "E1"});
  l.Details[0].EinbauteilName = "E1";
  l.NamenVergeben(1, Detailnamen::Automatisch);
  EXPECT_EQ(l.Details[1].Name, "E1.1");
}

// The list is worked from front to back, and each step sees the names given before it: entry 3
// takes "D1.1", so entry 4 moves on to "D1.2".
TEST_F(DetailNamenTest, RenamingWholeListGivesLaterDuplicatesNewNames) {
  TDetailListe l = MitNamen({"", "D1", "", "D1", "D1"});
  l.NamenAutomatischNeuSetzen(Detailnamen::Automatisch);
  std::vector<std::string> namen;
  for (const TDetail& d : l.Details) namen.push_back(d.Name);
  EXPECT_EQ(namen, (std::vector<std::string>{"D0", "D1", "D2", "D1.1", "D1.2"}));
  EXPECT_EQ(l.Details[2].EinbauteilName, "E2");
}

TEST_F(DetailNamenTest, NothingHappensWhileAutomaticNamingIsOff) {
  TDetailListe l = MitNamen({"", "D1", "D1"});
  l.NamenAutomatischNeuSetzen(Detailnamen::AusDatei);
  l.NamenVergeben(0, Detailnamen::AusDatei);
  EXPECT_EQ(l.Details[0].Name, "");
  EXPECT_EQ(l.Details[2].Name, "D1");
  l.NamenZuruecksetzen();  // resetting does not depend on the switch
  for (const TDetail& d : l.Details) EXPECT_EQ(d.Name, "");
}

TEST_F(DetailNamenTest, ResetEmptiesNamesButNotDowelNames) {
  TDetailListe l = MitNamen({"D0", "D1"});
  l.Details[0].EinbauteilName = "E0";
  l.Details[0].DuebelName = "S0";
  l.NamenZuruecksetzen();
  EXPECT_EQ(l.Details[0].Name, "");
  EXPECT_EQ(l.Details[0].EinbauteilName, "");
  EXPECT_EQ(l.Details[0].DuebelName, "S0");
}

}  // namespace
