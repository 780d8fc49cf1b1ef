// The accessory selection as tables: the catalogue tree and its leaves, the
// rows of the list, what each slot field does to the working list, sets,
// and the sorting by order numerals.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialoglogik/ZubehoerLogik.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

TZubehoer Item(const char* name, int32_t anzahl = 1, const char* pl = "P") {
  return TZubehoer(name, std::string("Nr-") + name, pl, anzahl, 16, 2, 3.456f);
}

// The working list with items in the given slots (1 to 10), 11 slots long.
TZubehoerArray Arbeitsliste(std::initializer_list<std::pair<int, const char*>> belegt) {
  TZubehoerArray l(kZubListeLaenge);
  for (const auto& [slot, name] : belegt) l[static_cast<std::size_t>(slot)] = Item(name);
  return l;
}

// The designations of slots 1 to 10 ("" for an empty slot).
std::vector<std::string> Felder(const TZubehoerArray& l) {
  std::vector<std::string> f;
  for (int32_t i = 1; i <= kZubFelder; ++i) f.push_back(ZubSlotZeigen(l, i).Bezeichnung);
  return f;
}

// The numerals the fields show after a show: each filled slot its own,
// empty ones none; `gewaehlt` changes some (slot, numeral 1 to 10).
std::array<int32_t, kZubFelder + 1> Roemisch(const TZubehoerArray& l,
                                             std::initializer_list<std::pair<int, int>> gewaehlt) {
  std::array<int32_t, kZubFelder + 1> r{};
  for (int32_t i = 1; i <= kZubFelder; ++i)
    r[static_cast<std::size_t>(i)] = ZubSlotZeigen(l, i).Roemisch + 1;
  for (const auto& [slot, z] : gewaehlt) r[static_cast<std::size_t>(slot)] = z;
  return r;
}

using ZubehoerLogikTest = test::GlobalsTest;

TEST_F(ZubehoerLogikTest, EveryLeafOfTheTreeListsItsCatalogueOrSetList) {
  struct Fall {
    const char* blatt;
    const char* eltern;
    std::optional<ZubKatalog> katalog;
    std::optional<SetListe> sets;
  };
  using K = ZubKatalog;
  using S = SetListe;
  const Fall faelle[] = {
      {"KPE", "Befestigungssets", {}, S::KPE},
      {"KPH1", "Befestigungssets", {}, S::KPH1},
      {"KPH1A", "Befestigungssets", {}, S::KPH1A},
      {"KPH2", "Befestigungssets", {}, S::KPH2},
      {"KPH2A", "Befestigungssets", {}, S::KPH2A},
      {"FHB II", "Verbundanker", K::FHB, {}},
      {"UKA3", "Verbundanker", K::UKA, {}},
      {"FIS", "Verbundanker", K::FIS, {}},
      {"Sonstige", "Verbundanker", K::FVerbund, {}},
      {"Durchsteckanker", "Fischer", K::FAnker, {}},
      {"Sonstige", "Fischer", K::FSonstig, {}},
      {"Durchsteckanker", "Hilti", K::HAnker, {}},
      {"Sonstige", "Dübel", K::Sonstig, {}},
      {"DS2", "Schrauben und Muttern", K::DS2, {}},
      {"DS3", "Schrauben und Muttern", K::DS3, {}},
      {"VTR", "Schrauben und Muttern", K::VTR, {}},
      {"SKM", "Schrauben und Muttern", K::SKM, {}},
      {"SKS", "Schrauben und Muttern", K::SKS, {}},
      {"gez. U-Scheiben", "Unterlegscheiben", K::USgez, {}},
      {"DIN 125", "Unterlegscheiben", K::US125, {}},
      {"DIN 9021", "Unterlegscheiben", K::US9021, {}},
      {"Sonstige", "Unterlegscheiben", K::USsonstig, {}},
  };
  int32_t blaetter = 0;
  std::function<void(const std::vector<ZubBaumKnoten>&)> zaehlen = [&](const auto& k) {
    for (const ZubBaumKnoten& n : k) {
      if (n.Kinder.empty()) ++blaetter;
      zaehlen(n.Kinder);
    }
  };
  zaehlen(ZubKatalogBaum());
  EXPECT_EQ(blaetter, static_cast<int32_t>(std::size(faelle)));
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.eltern) + " / " + f.blatt);
    const ZubBaumKnoten* b = ZubBlatt(f.blatt, f.eltern);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Katalog, f.katalog);
    EXPECT_EQ(b->Sets, f.sets);
  }
  std::vector<std::string> oben;
  for (const ZubBaumKnoten& n : ZubKatalogBaum()) oben.push_back(n.Text);
  EXPECT_EQ(oben, (std::vector<std::string>{"Befestigungssets", "Dübel", "Schrauben und Muttern",
                                            "Unterlegscheiben"}));
}

TEST_F(ZubehoerLogikTest, ListRowsShowArticleNumberDesignationPriceAndCodes) {
  const auto zeilen = ZubKatalogZeilen({Item("Dübel FHB II 12x100", 2, "L")});
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0].Artikelnummer, "Nr-Dübel FHB II 12x100");
  EXPECT_EQ(zeilen[0].Spalten,
            (std::vector<std::string>{"Dübel FHB II 12x100", "3,46", "2", "16", "L"}));
  const auto sets = ZubSetZeilen({TSet("PKH1-Set 22", "S-1", {Item("a")})});
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].Artikelnummer, "S-1");
  EXPECT_EQ(sets[0].Spalten, std::vector<std::string>{"PKH1-Set 22"});
}

TEST_F(ZubehoerLogikTest, ASlotShowsItsItemCodeAndOwnNumeral) {
  TZubehoerArray l = Arbeitsliste({{4, "Mutter"}});
  l[4]->SetPL("D");
  const ZubSlotAnzeige a = ZubSlotZeigen(l, 4);
  EXPECT_EQ(a.Bezeichnung, "Mutter");
  EXPECT_EQ(a.Anzahl, "1");
  EXPECT_EQ(a.PL, 2);
  EXPECT_EQ(a.Roemisch, 3);  // IV
  l[4]->SetPL("X");
  EXPECT_EQ(ZubSlotZeigen(l, 4).PL, -1);
  const ZubSlotAnzeige leer = ZubSlotZeigen(l, 5);
  EXPECT_EQ(leer.Bezeichnung, "");
  EXPECT_EQ(leer.Anzahl, "");
  EXPECT_EQ(leer.PL, -1);
  EXPECT_EQ(leer.Roemisch, -1);
  EXPECT_EQ(ZubSlotZeigen(l, 40).Roemisch, -1);
}

TEST_F(ZubehoerLogikTest, ACatalogueRowGoesIntoTheSlotThatHadTheFocusAsACopy) {
  const std::vector<TZubehoer> katalog = {Item("Dübel", 2)};
  TZubehoerArray l = Arbeitsliste({{4, "alt"}});
  for (const int32_t slot : {-1, 0, 11, 12}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(ZubKatalogNehmen(l, slot, katalog[0]));
  }
  EXPECT_EQ(Felder(l)[3], "alt");
  ASSERT_TRUE(ZubKatalogNehmen(l, 4, katalog[0]));
  EXPECT_EQ(ZubSlotZeigen(l, 4).Bezeichnung, "Dübel");
  EXPECT_EQ(ZubSlotZeigen(l, 4).Anzahl, "2");  // the catalogue item's count
  // Changing the slot never changes the catalogue.
  EXPECT_EQ(ZubAnzahlVerlassen(l, 4, "7"), "7");
  EXPECT_EQ(katalog[0].GetAnzahl(), 2);
  // A slot beyond the fields exists when the detail had more slots.
  l.resize(12);
  EXPECT_TRUE(ZubKatalogNehmen(l, 11, katalog[0]));
}

TEST_F(ZubehoerLogikTest, ASetEmptiesEverySlotAndFillsFromTheFirstUpToTheTenth) {
  TZubehoerArray l = Arbeitsliste({{1, "x"}, {7, "y"}});
  l.resize(12);
  l[11] = Item("hinten");
  ZubSetNehmen(l, TSet("KPE", "S", {Item("a"), Item("b")}));
  EXPECT_EQ(Felder(l), (std::vector<std::string>{"a", "b", "", "", "", "", "", "", "", ""}));
  EXPECT_FALSE(l[11].has_value());
  // A set of more than ten items fills the ten slots that have fields and
  // writes nowhere else.
  std::vector<TZubehoer> viele;
  for (int i = 0; i < 14; ++i) viele.push_back(Item(("z" + std::to_string(i)).c_str()));
  TZubehoerArray kurz(kZubListeLaenge);
  ZubSetNehmen(kurz, TSet("KPH1", "S", viele));
  EXPECT_EQ(kurz.size(), static_cast<std::size_t>(kZubListeLaenge));
  EXPECT_EQ(Felder(kurz).back(), "z9");
  EXPECT_FALSE(kurz[0].has_value());
}

TEST_F(ZubehoerLogikTest, SlotFieldsOnLeaving) {
  TZubehoerArray l = Arbeitsliste({{2, "Scheibe"}});
  // Designation: leaving with the old text keeps the item; emptied, the slot empties.
  EXPECT_FALSE(ZubBezeichnungVerlassen(l, 2, "Scheibe"));
  EXPECT_TRUE(l[2].has_value());
  EXPECT_TRUE(ZubBezeichnungVerlassen(l, 2, ""));
  EXPECT_FALSE(l[2].has_value());
  EXPECT_FALSE(ZubBezeichnungVerlassen(l, 3, ""));
  // Count: empty stays empty; without item it is discarded; a whole number is taken.
  l = Arbeitsliste({{2, "Scheibe"}});
  EXPECT_EQ(ZubAnzahlVerlassen(l, 2, ""), "");
  EXPECT_EQ(l[2]->GetAnzahl(), 1);
  EXPECT_EQ(ZubAnzahlVerlassen(l, 3, "5"), "");
  EXPECT_FALSE(l[3].has_value());
  EXPECT_EQ(ZubAnzahlVerlassen(l, 2, "12"), "12");
  EXPECT_EQ(l[2]->GetAnzahl(), 12);
  EXPECT_EQ(ZubAnzahlVerlassen(l, 2, "99999999999"), "12");
  EXPECT_EQ(l[2]->GetAnzahl(), 12);
  // Code: a filled slot takes it, an empty slot loses the selection.
  EXPECT_EQ(ZubPLVerlassen(l, 2, 3), 3);
  EXPECT_EQ(l[2]->GetPL(), "U");
  EXPECT_EQ(ZubPLVerlassen(l, 2, -1), -1);
  EXPECT_EQ(l[2]->GetPL(), "U");
  EXPECT_EQ(ZubPLVerlassen(l, 5, 1), -1);
}

TEST_F(ZubehoerLogikTest, TheWorkingListStartsFromTheDetailsOwnSlots) {
  TZubehoerArray l(kZubListeLaenge);
  TZubehoerArray voll(12);
  voll[1] = Item("a");
  voll[11] = Item("k");
  ZubListeVorbereiten(l, voll);
  EXPECT_EQ(l.size(), 12u);
  EXPECT_EQ(Felder(l)[0], "a");
  // A detail without slots afterwards: ten empty fields; the list keeps its length.
  ZubListeVorbereiten(l, {});
  EXPECT_EQ(l.size(), 12u);
  for (const auto& s : l) EXPECT_FALSE(s.has_value());
  // A detail with three slots: the rest emptied.
  l[8] = Item("rest");
  TZubehoerArray drei(3);
  drei[2] = Item("b");
  ZubListeVorbereiten(l, drei);
  EXPECT_EQ(Felder(l), (std::vector<std::string>{"", "b", "", "", "", "", "", "", "", ""}));
}

TEST_F(ZubehoerLogikTest, SortingByOrderNumerals) {
  struct Fall {
    const char* name;
    std::initializer_list<std::pair<int, const char*>> belegt;
    std::initializer_list<std::pair<int, int>> gewaehlt;
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {"III, I, II give B, C, A",
       {{1, "A"}, {2, "B"}, {3, "C"}},
       {{1, 3}, {2, 1}, {3, 2}},
       {"B", "C", "A", "", "", "", "", "", "", ""}},
      {"X on slot 1 of two goes to slot 10",
       {{1, "A"}, {2, "B"}},
       {{1, 10}},
       {"", "B", "", "", "", "", "", "", "", "A"}},
      {"a numeral taken twice: the later slot goes one higher",
       {{1, "A"}, {2, "B"}, {3, "C"}},
       {{1, 2}},
       {"", "A", "B", "C", "", "", "", "", "", ""}},
      {"unchanged numerals keep every item",
       {{1, "A"}, {5, "E"}, {10, "J"}},
       {},
       {"A", "", "", "", "E", "", "", "", "", "J"}},
      // Both want X: the second would run past X and goes to the lowest
      // free slot instead of being lost.
      {"pushed past X: the lowest free slot",
       {{1, "A"}, {2, "B"}},
       {{1, 10}, {2, 10}},
       {"B", "", "", "", "", "", "", "", "", "A"}},
      {"all ten at X",
       {{1, "A"},
        {2, "B"},
        {3, "C"},
        {4, "D"},
        {5, "E"},
        {6, "F"},
        {7, "G"},
        {8, "H"},
        {9, "I"},
        {10, "J"}},
       {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}},
       {"B", "C", "D", "E", "F", "G", "H", "I", "J", "A"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TZubehoerArray l = Arbeitsliste(f.belegt);
    ZubSortieren(l, Roemisch(l, f.gewaehlt));
    EXPECT_EQ(Felder(l), f.erwartet);
  }
}

TEST_F(ZubehoerLogikTest, SortingLeavesTheSlotsBeyondTheFieldsAlone) {
  TZubehoerArray l = Arbeitsliste({{1, "A"}});
  l.resize(12);
  l[11] = Item("hinten");
  l[0] = Item("null");
  ZubSortieren(l, Roemisch(l, {{1, 4}}));
  EXPECT_EQ(Felder(l)[3], "A");
  EXPECT_EQ(l[11]->GetBezeichnung(), "hinten");
  EXPECT_EQ(l[0]->GetBezeichnung(), "null");
}

}  // namespace
}  // namespace karvelo
