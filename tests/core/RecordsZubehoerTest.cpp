/*
 * Covers accessory items, the list that sums them up, and the global catalogues and set lists
 * filled from them. An item travels as a text line of seven "#"-separated fields, written with the
 * current decimal separator and read with either one. Lists merge items by designation and article
 * number, while catalogues sort them by type, manufacturer and parts of the designation. The
 * catalogue and set lists are shared state, and each fill replaces what they held.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ZubehoerLineTest : public GlobalsTest {};

TEST_F(ZubehoerLineTest, EmptyItemLineInBothStyles) {
  const TZubehoer leer;
  // An empty item still writes all seven fields, which matters because a line with fewer cannot be
  // read back. The price is the one field that follows the separator.
  EXPECT_EQ(leer.SpeicherText(), "##0,00#0##-1#-1");
  globals_.PointStyle();
  EXPECT_EQ(leer.SpeicherText(), "##0.00#0##-1#-1");
}

// Diameter, torque, drill hole and connection values (12, 40, 100, 14, 3, 2) are not part of the
// line and are lost on saving.
TEST_F(ZubehoerLineTest, WritesSevenFields) {
  const TZubehoer z("A", "12", "St", 4, 16, 1, 3.5f, 12, 40, 100, 14, 3, 2);
  EXPECT_EQ(z.SpeicherText(), "A#12#3,50#4#St#16#1");
}

// An unreadable field does not reject the line but takes a default of its own: price 0, count 1,
// type and manufacturer 0. Fields after the seventh are ignored.
TEST_F(ZubehoerLineTest, ReadsFieldsAndFallsBackPerField) {
  struct Case {
    const char* line;
    float preis;
    int32_t anzahl, typ, hersteller;
    const char* pl;
  };
  const Case cases[] = {
      {"X#1#2,50#3#St#4#5", 2.5f, 3, 4, 5, "St"},
      {"X#1#2.50#3#St#4#5", 2.5f, 3, 4, 5, "St"},  // either separator
      {"X#1#abc#q#St#t#h", 0, 1, 0, 0, "St"},
      {"X#1##7#P#-1#-1#extra#fields", 0, 7, -1, -1, "P"},
      {"X§1?1,25#2#L#15#2", 1.25f, 2, 15, 2, "L"},  // separators of older files
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TZubehoer z;
    z.Laden(c.line);
    EXPECT_EQ(z.GetBezeichnung(), "X");
    EXPECT_EQ(z.GetArtikelnummer(), "1");
    EXPECT_NUM_NEAR(z.GetPreis(), c.preis, 1e-6);
    EXPECT_EQ(z.GetAnzahl(), c.anzahl);
    EXPECT_EQ(z.GetPL(), c.pl);
    EXPECT_EQ(z.GetTyp(), c.typ);
    EXPECT_EQ(z.GetHersteller(), c.hersteller);
  }
}

TEST_F(ZubehoerLineTest, RoundTripKeepsStoredFieldsAndClearsTheOthers) {
  TZubehoer z("Dübel FIS V M12", "0815", "P", 6, 27, 1, 12.345f, 12, 40, 110, 14, 3, 2);
  z.AddDetail("D1");
  for (bool punkt : {false, true}) {
    SCOPED_TRACE(punkt ? "point style" : "comma style");
    globals_.Separator(punkt ? "." : ",");
    // Each field starts with a value that the line does not contain, so a field that `Laden`
    // forgets to set or clear shows up as a leftover 9 or "D9".
    TZubehoer r("old", "old", "old", 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    r.AddDetail("D9");
    globals_.Separator(punkt ? "," : ".");  // read on a machine of the other style
    r.Laden(z.SpeicherText());
    EXPECT_EQ(r.GetBezeichnung(), z.GetBezeichnung());
    EXPECT_EQ(r.GetArtikelnummer(), "0815");
    // The float nearest 12.345 lies slightly above it, so two decimals give 12.35 and not 12.34.
    EXPECT_NUM_NEAR(r.GetPreis(), 12.35, 1e-5);  // two decimals are stored
    EXPECT_EQ(r.GetAnzahl(), 6);
    EXPECT_EQ(r.GetPL(), "P");
    EXPECT_EQ(r.GetTyp(), 27);
    EXPECT_EQ(r.GetHersteller(), 1);
    EXPECT_EQ(r.Get_Durchmesser(), 0);
    EXPECT_EQ(r.GetBohrlochtiefe(), 0);
    EXPECT_EQ(r.GetVerbindungAnzahl(), 0);
    EXPECT_EQ(r.GetDetails(), "");
  }
}

// A line that is too short leaves the item half changed: the four fields present are already set
// when the exception arrives. Callers that need the old values must load into a separate item. Six
// fields are still one too few, and handlers for `std::runtime_error` catch this error too.
TEST_F(ZubehoerLineTest, ShortLineRaisesAfterSettingTheFieldsBefore) {
  TZubehoer z;
  EXPECT_THROW(z.Laden("B#7#1,5#4"), karvelo::AccessoryLineError);
  EXPECT_EQ(z.GetBezeichnung(), "B");
  EXPECT_EQ(z.GetArtikelnummer(), "7");
  EXPECT_NUM_NEAR(z.GetPreis(), 1.5, 1e-6);
  EXPECT_EQ(z.GetAnzahl(), 4);
  EXPECT_THROW(z.Laden(""), karvelo::AccessoryLineError);
  EXPECT_THROW(z.Laden("a#b#c#d#e#f"), std::runtime_error);
}

// Regression: a separator character inside a text shifted the fields when
// the line was read back.
TEST_F(ZubehoerLineTest, SeparatorCharactersInTextsDoNotShiftFields) {
  TZubehoer z("Schraube #8 § 4?", "A#1", "P?", 2, 14, 1, 1.0f);
  z.SetPL("L#");
  TZubehoer r;
  r.Laden(z.SpeicherText());
  // The comparison is with the getters of `z`, not with the literals above, because the item
  // itself already holds altered texts.
  EXPECT_EQ(r.GetBezeichnung(), z.GetBezeichnung());
  EXPECT_EQ(r.GetArtikelnummer(), z.GetArtikelnummer());
  EXPECT_EQ(r.GetPL(), z.GetPL());
  EXPECT_EQ(r.GetAnzahl(), 2);
  EXPECT_EQ(r.GetTyp(), 14);
  EXPECT_EQ(r.GetHersteller(), 1);
  EXPECT_EQ(z.GetBezeichnung().find_first_of("#?$"), std::string::npos);
  // "§" needs a search of its own: it takes two bytes in UTF-8, and `find_first_of` would match
  // either byte alone, even inside another character.
  EXPECT_EQ(z.GetBezeichnung().find("§"), std::string::npos);
}

// An empty item has count 0 and type and manufacturer -1, which differs from the defaults that
// `Laden` uses for unreadable fields.
TEST(ZubehoerTest, EmptyItemValues) {
  const TZubehoer z = TZubehoer::NeuLeer();
  EXPECT_EQ(z.GetBezeichnung(), "");
  EXPECT_EQ(z.GetAnzahl(), 0);
  EXPECT_EQ(z.GetTyp(), -1);
  EXPECT_EQ(z.GetHersteller(), -1);
  EXPECT_EQ(z.GetPreis(), 0);
  EXPECT_EQ(z.GetDetails(), "");
}

TEST(ZubehoerTest, NeuTypCopiesEverythingButDetails) {
  // All numbers differ, so two fields swapped while copying would be noticed.
  TZubehoer z("B", "ANr", "P", 3, 15, 2, 1.5f, 10, 20, 30, 40, 50, 60);
  z.AddDetail("D1");
  const TZubehoer c = TZubehoer::NeuTyp(z);
  EXPECT_EQ(c.GetBezeichnung(), "B");
  EXPECT_EQ(c.GetArtikelnummer(), "ANr");
  EXPECT_EQ(c.GetPL(), "P");
  EXPECT_EQ(c.GetAnzahl(), 3);
  EXPECT_EQ(c.GetTyp(), 15);
  EXPECT_EQ(c.GetHersteller(), 2);
  EXPECT_EQ(c.GetPreis(), 1.5f);
  EXPECT_EQ(c.Get_Durchmesser(), 10);
  EXPECT_EQ(c.GetDrehmoment(), 20);
  EXPECT_EQ(c.GetBohrlochtiefe(), 30);
  EXPECT_EQ(c.GetBohrlochDurchmesser(), 40);
  EXPECT_EQ(c.GetVerbindung(), 50);
  EXPECT_EQ(c.GetVerbindungAnzahl(), 60);
  EXPECT_EQ(c.GetDetails(), "");
  EXPECT_EQ(z.GetDetails(), "D1");
}

TEST(ZubehoerTest, AddDetailRecordsEachNameOnce) {
  TZubehoer z;
  z.AddDetail("D1");
  z.AddDetail("D2");
  z.AddDetail("D1");
  EXPECT_EQ(z.GetDetails(), "D1, D2");
}

// Regression: a substring test took "E1" as present after "DE1".
TEST(ZubehoerTest, AddDetailComparesWholeNames) {
  TZubehoer z;
  z.AddDetail("DE1");
  z.AddDetail("E1");
  // "D" is contained in both earlier names and is still added; the repeated "E1" is not. Names
  // stay in the order of their first use.
  z.AddDetail("D");
  z.AddDetail("E1");
  EXPECT_EQ(z.GetDetails(), "DE1, E1, D");
}

// A size marked with a capital "M" is found with or without a space, and M12 is chosen where M8
// stands beside it. Without it, numbers in the text decide, and hole sizes map to the size below:
// 21 to 20, 17 to 16, 13 to 12, 11 to 10. 0 means that nothing was recognised.
TEST(ZubehoerTest, DurchmesserFromDesignation) {
  const struct {
    const char* bez;
    float d;
  } cases[] = {
      {"Schraube M8 x M12", 12},
      {"Gewinde M 24", 24},
      {"M20", 20},
      {"Anker M16", 16},
      {"M10-Mutter", 10},
      {"M8", 8},
      {"20/200", 20},
      {"Hülse 16x80", 16},
      {"12/100", 12},
      {"10x", 10},
      {"8/60", 8},
      {"Loch 21", 20},
      {"17", 16},
      {"Loch 13", 12},
      {"11", 10},
      {"Bohrung 10,5", 10},
      {"Unterlegscheibe", 0},
      {"", 0},
      {"m12", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bez);
    EXPECT_EQ(TZubehoer(c.bez, "", "", 1, 0, 0, 0).Durchmesser(), c.d);
  }
}

TEST(ZubehoerListeTest, MergesByDesignationAndArticleNumber) {
  TZubehoerListe l;
  TZubehoerArray zub;
  zub.emplace_back(TZubehoer("Dübel", "1", "P", 2, 16, 1, 0));
  zub.emplace_back();  // empty slot
  zub.emplace_back(TZubehoer("Dübel", "2", "P", 1, 16, 1, 0));
  // The last argument multiplies the counts: 2 * 3 = 6 and 1 * 3 = 3. The second call adds 2 * 1
  // to reach 8. The article number keeps the two items with equal designations apart, and the
  // empty slot is skipped.
  l.Add(zub, "D1", 3);
  ASSERT_EQ(l.GetLaenge(), 2);
  EXPECT_EQ(l.Zubehoer[0].GetAnzahl(), 6);
  EXPECT_EQ(l.Zubehoer[1].GetAnzahl(), 3);
  l.Add(zub, "D2", 1);
  ASSERT_EQ(l.GetLaenge(), 2);
  EXPECT_EQ(l.Zubehoer[0].GetAnzahl(), 8);
  EXPECT_EQ(l.Zubehoer[0].GetDetails(), "D1, D2");
  l.Add(std::vector<TZubehoer>{TZubehoer("dübel", "1", "P", 1, 16, 1, 0)}, "D1", 1);
  EXPECT_EQ(l.GetLaenge(), 3);  // case matters
  // The source items are untouched.
  EXPECT_EQ(zub[0]->GetAnzahl(), 2);
  EXPECT_EQ(zub[0]->GetDetails(), "");
}

TEST(ZubehoerListeTest, CountsSaturateInsteadOfOverflowing) {
  TZubehoerListe l;
  const std::vector<TZubehoer> zub{TZubehoer("A", "", "", 1 << 20, 0, 0, 0)};
  // 2^20 * 2^20 = 2^40 does not fit into 32 bits, so the count stops at the largest int32_t. The
  // next call checks that the addition stops there as well, not just the multiplication.
  l.Add(zub, "D", 1 << 20);
  EXPECT_EQ(l.Zubehoer[0].GetAnzahl(), std::numeric_limits<int32_t>::max());
  l.Add(zub, "D", 1);
  EXPECT_EQ(l.Zubehoer[0].GetAnzahl(), std::numeric_limits<int32_t>::max());
}

TEST(ZubehoerListeTest, SortIsStableAndByCodeUnits) {
  TZubehoerListe l;
  for (const char* b : {"b", "Z", "a", "b", "Ä", "A"}) {
    // The article number records the insertion index, so equal designations reveal whether their
    // order was kept.
    l.Add(std::vector<TZubehoer>{TZubehoer(b, std::to_string(l.GetLaenge()), "", 1, 0, 0, 0)}, "D",
          1);
  }
  l.Sortieren();
  std::vector<std::string> got;
  for (const TZubehoer& z : l.Zubehoer) got.push_back(z.GetBezeichnung() + z.GetArtikelnummer());
  EXPECT_EQ(got, (std::vector<std::string>{"A5", "Z1", "a2", "b0", "b3", "Ä4"}));
}

// `in` is the complete set of catalogues expected for the item; an empty set means that it belongs
// to none.
struct KatalogCase {
  const char* bez;
  int32_t typ, hersteller;
  std::vector<ZubKatalog> in;
};

// An item may belong to several catalogues at once, for instance one for its product line and one
// for its kind. For the plates even word order counts: "Rdl" after "Druckverteilerplatte" matches,
// before it does not. Manufacturers 0 and 3 share the same general catalogue for types 16 and 17.
TEST(ZubKatalogTest, FilterRules) {
  using K = ZubKatalog;
  const KatalogCase cases[] = {
      {"FHB II-A L M12", 16, 1, {K::FHB, K::FAnker}},
      {"UKA 3 M10", 20, 1, {K::UKA, K::FVerbund, K::FSonstig}},
      {"FIS V 360 S", 27, 1, {K::FIS, K::FSonstig}},
      {"FIS-EM 390", 27, 1, {K::FIS, K::FSonstig}},
      {"FISV Patrone", 17, 1, {K::FVerbund}},
      {"Anker", 15, 1, {}},
      {"Sonstiges", 3, 1, {K::FSonstig}},
      {"HIT Patrone", 15, 2, {K::HVerbund}},
      {"HST M12", 16, 2, {K::HAnker}},
      {"HUS", 30, 2, {K::HSonstig}},
      {"Fremd", 17, 0, {K::Sonstig}},
      {"Fremd", 16, 3, {K::Sonstig}},
      {"Fremd", 18, 3, {}},
      {"HK-Schraube", 25, 0, {K::VTR}},
      {"Sechskantmutter M12", 14, 0, {K::SKM}},
      {"Sechskantschraube M12", 14, 0, {K::SKS}},
      {"Druckverteilerplatte 80x80 Rdl 12", 23, 0, {K::DS2}},
      {"Rdl Druckverteilerplatte", 23, 0, {}},
      {"Platte DS3", 13, 0, {K::DS3}},
      {"gez. Scheibe", 23, 0, {K::USgez}},
      {"Unterlegscheibe DIN 125 M12", 26, 0, {K::US125}},
      {"Unterlegscheibe DIN 9021 M12", 26, 0, {K::US9021}},
      {"Unterlegscheibe 40x4", 23, 0, {K::USsonstig}},
      {"Unterlegscheibe gekröpft", 26, 0, {}},
  };
  for (const KatalogCase& c : cases) {
    SCOPED_TRACE(c.bez);
    const TZubehoer z(c.bez, "", "", 1, c.typ, c.hersteller, 0);
    // Going through all catalogues, not only the expected ones, also catches an item that turns up
    // where it does not belong.
    for (int32_t i = 0; i < ZubKatalogAnzahl; ++i) {
      const auto k = static_cast<ZubKatalog>(i);
      const bool erwartet = std::find(c.in.begin(), c.in.end(), k) != c.in.end();
      EXPECT_EQ(GehoertZuKatalog(k, z), erwartet) << "catalogue " << i;
    }
  }
}

TEST(ZubKatalogTest, FillingKeepsOrderAndReplacesContent) {
  // The old entry is put in directly so that the fill has something to replace; appending would
  // leave three anchors instead of two.
  Zub_FAnker = {TZubehoer("alt", "", "", 1, 16, 1, 0)};
  ZubehoerKatalogeFuellen({TZubehoer("A1", "", "", 1, 16, 1, 0),
                           TZubehoer("B", "", "", 1, 15, 2, 0),
                           TZubehoer("A2", "", "", 1, 16, 1, 0)});
  ASSERT_EQ(Zub_FAnker.size(), 2u);
  EXPECT_EQ(Zub_FAnker[0].GetBezeichnung(), "A1");
  EXPECT_EQ(Zub_FAnker[1].GetBezeichnung(), "A2");
  EXPECT_EQ(Zub_HVerbund.size(), 1u);
  // Filling from an empty list clears all catalogues, which also keeps these items out of later
  // tests that use the same globals.
  ZubehoerKatalogeFuellen({});
  for (int32_t i = 0; i < ZubKatalogAnzahl; ++i) {
    EXPECT_TRUE(ZubKatalogListe(static_cast<ZubKatalog>(i)).empty());
  }
}

// "PKH1" and "PKH1A" differ by one letter, and each set must land only in its own list; a search
// for "PKH1" alone would put both into the first. The accessories of a set are carried along with
// it.
TEST(ZubKatalogTest, SetListsByNamePart) {
  SetListenFuellen({TSet("PKE 10", "1", {}),
                    TSet("PKH1-8", "2", {TZubehoer("x", "", "", 2, 0, 0, 0)}),
                    TSet("PKH1A-8", "3", {}), TSet("PKH2-10", "4", {}), TSet("PKH2A-10", "5", {}),
                    TSet("Sonst", "6", {})});
  EXPECT_EQ(KPE_Sets.size(), 1u);
  ASSERT_EQ(KPH1_Sets.size(), 1u);
  EXPECT_EQ(KPH1_Sets[0].GetArtikelnummer(), "2");
  EXPECT_EQ(KPH1_Sets[0].Zubehoer.at(0).GetAnzahl(), 2);
  ASSERT_EQ(KPH1A_Sets.size(), 1u);
  EXPECT_EQ(KPH1A_Sets[0].GetName(), "PKH1A-8");
  EXPECT_EQ(KPH2_Sets.size(), 1u);
  EXPECT_EQ(KPH2A_Sets.size(), 1u);
  SetListenFuellen({});
  EXPECT_TRUE(KPH1_Sets.empty());
}

}  // namespace
