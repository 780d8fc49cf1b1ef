// The commands on the object lists: sorting by name with the links of the
// panels on hangers, new objects, deleting, the partner update after a
// rename and the detail names the inventory gives a changed object.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Plattenliste.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Familie;

class PlattenlisteTest : public karvelo::test::GlobalsTest {
 protected:
  // Gives family f the objects named `namen` (new default objects).
  template <class T>
  static void Namen(karvelo::Objektliste<T>& liste, const std::vector<std::string>& namen,
                    Detailnamen benennung = Detailnamen::Automatisch) {
    liste.Objekte.clear();
    for (const std::string& n : namen) {
      liste.Objekte.push_back(karvelo::NeuesObjekt<T>(benennung));
      liste.Objekte.back()->PlattenName = n;
    }
    liste.AktuellIndex = static_cast<int32_t>(namen.size()) - 1;
  }
  template <class T>
  static std::vector<std::string> Namen(const karvelo::Objektliste<T>& liste) {
    std::vector<std::string> n;
    for (const auto& o : liste.Objekte) n.push_back(o->PlattenName);
    return n;
  }
};

TEST_F(PlattenlisteTest, NamesReadAsNumbersOnlyWhenTheyAreWholeNumbers) {
  struct Fall {
    const char* name;
    std::optional<int32_t> zahl;
  };
  const Fall faelle[] = {{"10", 10},
                         {"007", 7},
                         {"-3", -3},
                         // clang-format off
                         {"+7", 7},           {"2147483647", 2147483647},
                         {"2147483648", std::nullopt},           {"-2147483648", -2147483647 - 1},
                         {"", std::nullopt},  {"-", std::nullopt}, {" 5", std::nullopt},
                         {"5 ", std::nullopt}, {"1.5", std::nullopt}, {"1,5", std::nullopt},
                         // clang-format on
                         {"A1", std::nullopt},
                         {"1A", std::nullopt}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(karvelo::NameAlsZahl(f.name), f.zahl);
  }
}

TEST_F(PlattenlisteTest, SortPutsNumbersFirstByValueThenTextsByCodeUnits) {
  using V = std::vector<std::string>;
  struct Fall {
    const char* name;
    V namen;
    V erwartet;
  };
  const Fall faelle[] = {
      {"the example", {"10", "9", "B", "A"}, {"9", "10", "A", "B"}},
      {"negative numbers", {"3", "-1", "0"}, {"-1", "0", "3"}},
      {"upper case before lower case", {"b", "a", "B"}, {"B", "a", "b"}},
      {"umlaut after z", {"Ü", "z", "U"}, {"U", "z", "Ü"}},
      // A text moves in front of a number only when the number's text is
      // larger: "9" > "10A" by code units, and "10A" < "9".
      {"text against number", {"9", "10A"}, {"10A", "9"}},
      {"number never behind text", {"A", "5"}, {"5", "A"}},
      // UTF-16 order: a character beyond U+FFFF (surrogates D83D...) sorts
      // before U+FF01, though its code point is larger.
      {"surrogates", {"\xEF\xBC\x81", "\xF0\x9F\x98\x80"}, {"\xF0\x9F\x98\x80", "\xEF\xBC\x81"}},
      {"one name", {"X"}, {"X"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::Dokument d;
    Namen(d.FE, f.namen);
    karvelo::PlattenSortieren(d);
    EXPECT_EQ(Namen(d.FE), f.erwartet);
    EXPECT_EQ(d.FE.AktuellIndex, 0);
  }
}

TEST_F(PlattenlisteTest, SortIsStableForEqualNames) {
  karvelo::Dokument d;
  Namen(d.FM, {"B", "A", "B", "A"});
  d.FM[0].Anzahl = 1;
  d.FM[1].Anzahl = 2;
  d.FM[2].Anzahl = 3;
  d.FM[3].Anzahl = 4;
  karvelo::PlattenSortieren(d);
  EXPECT_EQ(Namen(d.FM), (std::vector<std::string>{"A", "A", "B", "B"}));
  EXPECT_EQ(d.FM[0].Anzahl, 2);
  EXPECT_EQ(d.FM[1].Anzahl, 4);
  EXPECT_EQ(d.FM[2].Anzahl, 1);
  EXPECT_EQ(d.FM[3].Anzahl, 3);
}

// The links between panels on hangers name panels by position: sorting moves
// them with the panels.
TEST_F(PlattenlisteTest, SortRenumbersTheLinksOfPanelsOnHangers) {
  karvelo::Dokument d;
  Namen(d.FT, {"10", "9", "B", "A"});
  // "A" (3) takes the loads of "10" (0); "10" passes them to "A" and to "B".
  d.FT[3].SetZusPlatte(0, "10");
  d.FT[0].ZusVerbindungen = {3, 2, -1, 7};
  Namen(d.FE, {"2", "1"});
  Namen(d.FM, {"Z", "Y"});
  karvelo::PlattenSortieren(d);
  ASSERT_EQ(Namen(d.FT), (std::vector<std::string>{"9", "10", "A", "B"}));
  // Old 0 -> 1, 1 -> 0, 2 -> 3, 3 -> 2.
  EXPECT_EQ(d.FT[2].GetZusPlattenIndex(), 1);
  EXPECT_EQ(d.FT[2].GetZusPlattenName(), "10");
  EXPECT_EQ(d.FT[1].ZusVerbindungen, (std::vector<int32_t>{2, 3, -1, -1}));
  EXPECT_EQ(d.FT[0].GetZusPlattenIndex(), -1);
  EXPECT_EQ(Namen(d.FE), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Namen(d.FM), (std::vector<std::string>{"Y", "Z"}));
  EXPECT_EQ(d.FT.AktuellIndex, 0);
  EXPECT_EQ(d.FM.AktuellIndex, 0);
}

TEST_F(PlattenlisteTest, NewObjectCopiesTheSourceAndBecomesCurrent) {
  karvelo::Dokument d;
  Namen(d.FT, {"P1", "P2"});
  d.FT[0].SetBreite(5000);
  d.FT[1].SetBreite(3000);
  // Index -1 and indexes beyond the list copy the last object.
  for (const int32_t alt : {-1, 2, 9}) {
    SCOPED_TRACE(alt);
    const int32_t i = karvelo::ObjektNeu(d, Familie::HZ, alt, "Neu " + std::to_string(alt));
    EXPECT_EQ(i, d.FT.Anzahl() - 1);
    EXPECT_EQ(d.FT.AktuellIndex, i);
    EXPECT_EQ(d.FT[i].PlattenName, "Neu " + std::to_string(alt));
    EXPECT_FLOAT_EQ(d.FT[i].GetBreite(), 3000);
  }
  const int32_t i = karvelo::ObjektNeu(d, Familie::HZ, 0, "Kopie");
  EXPECT_FLOAT_EQ(d.FT[i].GetBreite(), 5000);

  const int32_t e = karvelo::ObjektNeu(d, Familie::EJ, -1, "Brüstung 2");
  EXPECT_EQ(e, 1);
  EXPECT_EQ(d.FE.AktuellIndex, 1);
  const int32_t m = karvelo::ObjektNeu(d, Familie::VKA, 0, "VKA 2");
  EXPECT_EQ(m, 1);
  EXPECT_EQ(d.FM[1].PlattenName, "VKA 2");
  EXPECT_EQ(d.FM[1].VKA.GetName(), d.FM[0].VKA.GetName());
}

TEST_F(PlattenlisteTest, DeletingNeverTakesTheLastObjectAndMakesTheFirstCurrent) {
  karvelo::Dokument d;
  EXPECT_FALSE(karvelo::ObjektLoeschen(d, Familie::EJ, 0));
  EXPECT_FALSE(karvelo::ObjektLoeschen(d, Familie::VKA, 0));
  EXPECT_FALSE(karvelo::ObjektLoeschen(d, Familie::HZ, 0));
  Namen(d.FM, {"A", "B", "C"});
  EXPECT_FALSE(karvelo::ObjektLoeschen(d, Familie::VKA, 3));
  EXPECT_TRUE(karvelo::ObjektLoeschen(d, Familie::VKA, 1));
  EXPECT_EQ(Namen(d.FM), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(d.FM.AktuellIndex, 0);
}

// Deleting a panel on hangers releases the links to it and renumbers the
// others (the list would otherwise point at the wrong panels).
TEST_F(PlattenlisteTest, DeletingAPanelOnHangersRenumbersAndReleasesItsLinks) {
  karvelo::Dokument d;
  Namen(d.FT, {"A", "B", "C"});
  d.FT[2].SetZusPlatte(1, "B");  // C takes the loads of B
  d.FT[0].SetZusPlatte(2, "C");  // A takes the loads of C
  d.FT[1].ZusVerbindungen = {2};
  d.FT[2].ZusVerbindungen = {0};
  ASSERT_TRUE(karvelo::ObjektLoeschen(d, Familie::HZ, 1));
  ASSERT_EQ(Namen(d.FT), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(d.FT[1].GetZusPlattenIndex(), -1);  // B is gone
  EXPECT_EQ(d.FT[0].GetZusPlattenIndex(), 1);   // C moved up
  EXPECT_EQ(d.FT[0].GetZusPlattenName(), "C");
  EXPECT_EQ(d.FT[1].ZusVerbindungen, (std::vector<int32_t>{0}));
}

// The panels whose link names the renamed panel take its new name; an entry
// of its list that names a panel carrying another one makes no link (the
// carrying panel's link is the fact), entries outside the list are released.
TEST_F(PlattenlisteTest, RenamedPanelTellsThePanelsCarryingItAndReleasesDeadEntries) {
  karvelo::Dokument d;
  Namen(d.FT, {"A", "B", "C", "D"});
  d.FT[1].SetZusPlatte(0, "A");
  d.FT[2].SetZusPlatte(0, "A");
  d.FT[3].SetZusPlatte(1, "B");
  d.FT[0].PlattenName = "Ost";
  d.FT[0].ZusVerbindungen = {2, 5, -1, 1, 3};
  karvelo::PartnerAktualisieren(d.FT, 0);
  EXPECT_EQ(d.FT[2].GetZusPlattenIndex(), 0);
  EXPECT_EQ(d.FT[2].GetZusPlattenName(), "Ost");
  EXPECT_EQ(d.FT[1].GetZusPlattenName(), "Ost");
  EXPECT_EQ(d.FT[3].GetZusPlattenIndex(), 1);
  EXPECT_EQ(d.FT[3].GetZusPlattenName(), "B");
  EXPECT_EQ(d.FT[0].ZusVerbindungen, (std::vector<int32_t>{2, -1, -1, 1, 3}));
  // An index outside the list changes nothing.
  karvelo::PartnerAktualisieren(d.FT, 4);
}

TEST_F(PlattenlisteTest, ChangedObjectTakesTheDetailNamesTheInventoryHolds) {
  karvelo::Dokument d(Detailnamen::AusDatei);
  Namen(d.FT, {"A", "B"}, Detailnamen::AusDatei);
  TFertigteilHZ& a = d.FT[0];
  a.PKH1().DetailName = "D1";
  a.PKH1().EinbauteilName = "E1";
  a.DZo1().DetailName = "D2";
  auto* dza = dynamic_cast<TDruckZugAnker*>(&a.DZo1());
  ASSERT_NE(dza, nullptr);
  dza->SetPBreite(100);
  dza->DZIndex = 1;
  dza->DZAName = "ZA1";
  auto* dza2 = dynamic_cast<TDruckZugAnker*>(&a.DZo2());
  ASSERT_NE(dza2, nullptr);
  dza2->SetPBreite(100);
  dza2->DZIndex = 1;
  TFertigteilHZ& b = d.FT[1];
  auto* dzb = dynamic_cast<TDruckZugAnker*>(&b.DZo1());
  ASSERT_NE(dzb, nullptr);
  dzb->SetPBreite(100);
  dzb->DZIndex = 1;
  b.DZu1().DetailName = "X9";  // the lower parts keep a name of their own
  karvelo::DetailNamenAngleichen(d, Familie::HZ, 1);
  EXPECT_EQ(b.PKH1().DetailName, "D1");
  EXPECT_EQ(b.PKH2().DetailName, "D1");
  EXPECT_EQ(b.PKH2().EinbauteilName, "E1");
  EXPECT_EQ(b.DZo2().DetailName, "D2");
  const auto* oben2 = dynamic_cast<const TDruckZugAnker*>(&b.DZo2());
  ASSERT_NE(oben2, nullptr);
  EXPECT_EQ(oben2->DZAName, "ZA1");
  EXPECT_EQ(dzb->DZAName, "ZA1");

  Namen(d.FM, {"M", "N"});
  d.FM[0].VKA.SetDetailName("S1");
  karvelo::DetailNamenAngleichen(d, Familie::VKA, 1);
  EXPECT_EQ(d.FM[1].VKA.GetDetailName(), "S1");

  Namen(d.FE, {"E", "F"});
  ASSERT_FALSE(d.FE[0].PKE.empty());
  for (auto& anker : d.FE[0].PKE) anker->DetailName = "EA";
  karvelo::DetailNamenAngleichen(d, Familie::EJ, 1);
  for (const auto& anker : d.FE[1].PKE) EXPECT_EQ(anker->DetailName, "EA");
}

}  // namespace

// The compression-screw chooser on the upper pair of panel i: the names are
// emptied, both screws are sized for variant v (automatic naming gives the
// default name of their diameter), then the window aligns the panel's names.
void SchraubeWaehlen(karvelo::Dokument& d, int32_t i, int32_t v) {
  for (TBauteil* t : {&d.FT[i].DZo1(), &d.FT[i].DZo2()}) {
    t->DetailName.clear();
    t->EinbauteilName.clear();
    t->MaszeSetzen(std::to_string(v));
  }
  karvelo::DetailNamenAngleichen(d, Familie::HZ, i);
}

// Two compression screws of one diameter but different length both get the
// diameter's default name. When the panel that changes comes first in the
// list, the rebuilt inventory renames the other panel's kind, but only the
// changed panel is aligned: two different screws would stay under one name.
TEST_F(PlattenlisteTest, TypeChangeWhileNamingAutomaticallyNeverSharesANameWithAnotherKind) {
  karvelo::Dokument d;
  Namen(d.FT, {"A", "B", "C"});
  SchraubeWaehlen(d, 1, 5);
  SchraubeWaehlen(d, 2, 5);
  const std::string alt = d.FT[1].DZo1().DetailName;
  ASSERT_FALSE(alt.empty());
  EXPECT_EQ(d.FT[2].DZo1().DetailName, alt);  // one kind, one name
  SchraubeWaehlen(d, 0, 4);
  const TBauteil& neu = d.FT[0].DZo1();
  ASSERT_NE(neu.GetAnkerName(), d.FT[1].DZo1().GetAnkerName());
  EXPECT_NE(neu.DetailName, alt);
  EXPECT_FALSE(neu.DetailName.empty());
  EXPECT_EQ(d.FT[0].DZo2().DetailName, neu.DetailName);
  // The other panels keep their names.
  EXPECT_EQ(d.FT[1].DZo1().DetailName, alt);
  EXPECT_EQ(d.FT[2].DZo2().DetailName, alt);
  // Choosing the same screw again elsewhere takes the name the kind has now.
  SchraubeWaehlen(d, 2, 4);
  EXPECT_EQ(d.FT[2].DZo1().DetailName, neu.DetailName);
  EXPECT_EQ(d.FT[1].DZo1().DetailName, alt);
}

// A restraint panel whose anchors change their type keeps the name of the
// former kind; while names are automatic it takes a free one instead. With
// automatic naming off the names are the user's and stay.
TEST_F(PlattenlisteTest, RestraintTypeChangeTakesAFreeNameOnlyWhileNamingAutomatically) {
  for (const bool automatisch : {true, false}) {
    SCOPED_TRACE(automatisch ? "automatic" : "by hand");
    karvelo::Dokument d(automatisch ? Detailnamen::Automatisch : Detailnamen::AusDatei);
    Namen(d.FE, {"E", "F"});
    for (int32_t i = 0; i < 2; ++i) {
      for (auto& anker : d.FE[i].PKE) anker->DetailName = "EA";
    }
    for (auto& anker : d.FE[0].PKE) anker->SetAnkertyp("PK-EJA");
    ASSERT_NE(d.FE[0].PKE.front()->GetAnkerName(), d.FE[1].PKE.front()->GetAnkerName());
    karvelo::DetailNamenAngleichen(d, Familie::EJ, 0);
    for (const auto& anker : d.FE[0].PKE) EXPECT_EQ(anker->DetailName, automatisch ? "EA.1" : "EA");
    for (const auto& anker : d.FE[1].PKE) EXPECT_EQ(anker->DetailName, "EA");
  }
}
