/*
 * Checks the project header with its addresses, the customer's fastening choice and the concrete
 * records. Address fields are sensitive to the active language: a setter ignores that language's
 * placeholder words, and a getter can put them back for display when a field is empty. Tests
 * therefore open a language scope before they touch the record, and the scope lasts until the end
 * of its block. The customer tests hand over a slot array, from which dowel and cartridge are
 * picked and then combined.
 */
#include <gtest/gtest.h>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Textsprache.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::kDeutsch;
using karvelo::kEnglisch;
using karvelo::SprachBereich;
using karvelo::test::GlobalsTest;

// True when `text` has the shape of `muster`, where "9" stands for any digit.
bool HatForm(const std::string& text, const std::string& muster) {
  // Equal lengths are checked first because the loop indexes `muster` with positions of `text`.
  if (text.size() != muster.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool ziffer = text[i] >= '0' && text[i] <= '9';
    // Only the shape is compared, so "99.99.9999" accepts impossible dates too; the order of day
    // and month is fixed separately through `DatumText`.
    if (muster[i] == '9' ? !ziffer : text[i] != muster[i]) return false;
  }
  return true;
}

class ProjektDatenTest : public GlobalsTest {};

// The two project lines are always overwritten, even with an empty text, while street, postcode
// and city keep their former value when the placeholder arrives. Telling "not filled in" from
// "emptied on purpose" rests on this difference.
TEST_F(ProjektDatenTest, PlaceholdersAreNotStoredInEitherLanguage) {
  for (bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "German");
    // The scope must exist before the setters run, since they compare with the placeholders of the
    // language active at that moment.
    const SprachBereich sprache(englisch ? kEnglisch : kDeutsch);
    const std::string st = englisch ? "street" : "Straße";
    const std::string plz = englisch ? "postcode" : "PLZ";
    const std::string ort = englisch ? "city" : "Ort";
    TProjektDaten pd;
    pd.BV_Addresse("BV", "BV2", "Hauptstr. 1", "12345", "Berlin");
    pd.BV_Addresse("Neu", "", st, plz, ort);  // the dialog left with its placeholders
    EXPECT_EQ(pd.GetBauvorhaben(), "Neu");
    EXPECT_EQ(pd.GetBauvorhabenZ2(), "");
    EXPECT_EQ(pd.GetStrasse(false), "Hauptstr. 1");
    EXPECT_EQ(pd.GetPLZ(false), "12345");
    EXPECT_EQ(pd.GetOrt(false), "Berlin");
    pd.BV_Addresse("Neu", "", "", plz, "");  // an empty text is stored
    EXPECT_EQ(pd.GetStrasse(false), "");
    // With `true` an empty field is shown as its placeholder, while `false` returns the stored
    // text. Storing the result of the `true` form would go through the placeholder check again.
    EXPECT_EQ(pd.GetStrasse(true), st);
    EXPECT_EQ(pd.GetPLZ(true), "12345");
    EXPECT_EQ(pd.GetOrt(true), ort);

    pd.A_Addresse("A", "A2", st, plz, ort);
    pd.Bau_Addresse("B", st, plz, ort);
    pd.Kunde_Addresse("K", st, plz, ort);
    EXPECT_EQ(pd.GetAufsteller(), "A");
    EXPECT_EQ(pd.GetAufstellerZ2(), "A2");
    EXPECT_EQ(pd.GetBauherr(), "B");
    EXPECT_EQ(pd.GetAuftraggeber(), "K");
    // After placeholders alone, a fresh record must still hold empty texts in all three addresses;
    // the `true` getters below then show the placeholders again.
    for (const std::string& s :
         {pd.GetA_Strasse(false), pd.GetA_PLZ(false), pd.GetA_Ort(false), pd.GetBau_Strasse(false),
          pd.GetBau_PLZ(false), pd.GetBau_Ort(false), pd.GetKunde_Strasse(false),
          pd.GetKunde_PLZ(false), pd.GetKunde_Ort(false)}) {
      EXPECT_EQ(s, "");
    }
    EXPECT_EQ(pd.GetA_Strasse(true), st);
    EXPECT_EQ(pd.GetBau_PLZ(true), plz);
    EXPECT_EQ(pd.GetKunde_Ort(true), ort);
  }
}

// Only the active language's words are filtered. German words entered under English are kept as
// ordinary text, which is how such texts can get into a stored project.
TEST_F(ProjektDatenTest, OtherLanguagesPlaceholderIsAnOrdinaryText) {
  const SprachBereich englisch(kEnglisch);
  TProjektDaten pd;
  pd.Kunde_Addresse("K", "Straße", "PLZ", "Ort");
  EXPECT_EQ(pd.GetKunde_Strasse(false), "Straße");
  EXPECT_EQ(pd.GetKunde_PLZ(false), "PLZ");
  EXPECT_EQ(pd.GetKunde_Ort(false), "Ort");
}

// Postcode and city are joined by a space only when both are present. The ", " belongs to a
// non-empty street and follows it even when nothing comes after, as in "Hauptstr. 1, ".
TEST_F(ProjektDatenTest, OneLineAddress) {
  const struct {
    const char *str, *plz, *ort, *zeile;
  } cases[] = {
      {"Hauptstr. 1", "12345", "Berlin", "Hauptstr. 1, 12345 Berlin"},
      {"Hauptstr. 1", "", "Berlin", "Hauptstr. 1, Berlin"},
      {"", "12345", "Berlin", "12345 Berlin"},
      {"", "", "Berlin", "Berlin"},
      {"Hauptstr. 1", "", "", "Hauptstr. 1, "},
      {"", "12345", "", "12345"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zeile);
    TProjektDaten pd;
    pd.BV_Addresse("", "", c.str, c.plz, c.ort);
    pd.A_Addresse("", "", c.str, c.plz, c.ort);
    EXPECT_EQ(pd.GetBVAdresse(), c.zeile);
    EXPECT_EQ(pd.GetA_Adresse(), c.zeile);
  }
}

TEST_F(ProjektDatenTest, OneLineAddressLeavesOutStoredPlaceholders) {
  // A project file written in the other language can hold this language's
  // placeholder as a stored text.
  TProjektDaten pd;
  {
    // The inner block ends the English scope before the addresses are read. The words are thus
    // stored as ordinary text under English and recognised as placeholders once German is active
    // again, leaving only the postcode "9".
    const SprachBereich englisch(kEnglisch);
    pd.BV_Addresse("", "", "Straße", "PLZ", "Ort");
    pd.A_Addresse("", "", "Straße", "9", "Ort");
  }
  EXPECT_EQ(pd.GetBVAdresse(), "");
  EXPECT_EQ(pd.GetA_Adresse(), "9");
}

TEST_F(ProjektDatenTest, NewHeaderAndPlainSetters) {
  TProjektDaten pd;
  // A new header already carries a date. Its value depends on the day of the run, so only its form
  // can be compared.
  EXPECT_TRUE(HatForm(pd.GetDatum(), "99.99.9999")) << pd.GetDatum();
  EXPECT_EQ(pd.GetBauvorhaben(), "");
  EXPECT_EQ(pd.GetStrasse(false), "");
  EXPECT_TRUE(pd.Ansichten.empty());
  EXPECT_EQ(pd.Position, "");
  pd.Setzen("BV", "BV2", "A", "A2", "4711", "01.02.2026");
  pd.SetBearbeiter("MM");
  EXPECT_EQ(pd.GetBauvorhaben(), "BV");
  EXPECT_EQ(pd.GetBauvorhabenZ2(), "BV2");
  EXPECT_EQ(pd.GetAufsteller(), "A");
  EXPECT_EQ(pd.GetAufstellerZ2(), "A2");
  EXPECT_EQ(pd.GetProjektnummer(), "4711");
  EXPECT_EQ(pd.GetDatum(), "01.02.2026");
  EXPECT_EQ(pd.GetBearbeiter(), "MM");
  pd.SetProjektnummer("1");
  // The date is kept as free text; nothing checks that it is a date.
  pd.SetDatum("x");
  EXPECT_EQ(pd.GetProjektnummer(), "1");
  EXPECT_EQ(pd.GetDatum(), "x");

  // The date's form follows the language handed over, else the thread's.
  EXPECT_TRUE(HatForm(TProjektDaten(kEnglisch).GetDatum(), "99/99/9999"));
  const SprachBereich englisch(kEnglisch);
  EXPECT_TRUE(HatForm(TProjektDaten().GetDatum(), "99/99/9999"));
  // The language passed to the constructor wins over the scope: German form, although English is
  // active here.
  EXPECT_TRUE(HatForm(TProjektDaten(kDeutsch).GetDatum(), "99.99.9999"));
}

// The day comes first in both languages and only the separator changes. Years are padded to four
// digits, so 999 becomes "0999".
TEST(DatumTextTest, FixedFormatPerLanguage) {
  EXPECT_EQ(DatumText(2026, 3, 7, 0), "07.03.2026");
  EXPECT_EQ(DatumText(2026, 12, 24, 0), "24.12.2026");
  EXPECT_EQ(DatumText(2026, 3, 7, 10000), "07/03/2026");
  EXPECT_EQ(DatumText(999, 1, 1, 0), "01.01.0999");
}

TEST(SpeicherDatenTest, NewRecord) {
  const TSpeicherDaten s;
  // Joining the texts below works as a check of all of them at once, because the result is empty
  // only if each part is.
  EXPECT_EQ(s.KundeID + s.ProjektID + s.DatumID, 0);
  EXPECT_EQ(s.Kunde + s.Projekt + s.Bearbeiter + s.Beleg + s.Datum + s.AuftragsNr + s.VorgangsNr,
            "");
  EXPECT_FALSE(s.PKH || s.PKE || s.VKA);
}

TZubehoer Item(const char* bez, int32_t typ, int32_t bt = 0, int32_t bd = 0, int32_t va = 0) {
  // The defaults leave depth, hole diameter and connection count at 0, so a test names only what
  // it needs. `bt` lands in the drill-hole depth, `bd` in its diameter and `va` in the connection
  // count; manufacturer and piece count are fixed at 1.
  return TZubehoer(bez, "", "P", 1, typ, 1, 0, 0, 0, bt, bd, 0, va);
}

TEST(KundenDatenTest, NewRecord) {
  const TKundenDaten k;
  EXPECT_FALSE(k.GetCE());
  EXPECT_FALSE(k.GetPruefung());
  EXPECT_EQ(k.GetMaterial(), "");
  EXPECT_EQ(k.GetZusatzText(), "");
  EXPECT_EQ(k.GetAbstand(), 0);
  // A dowel not yet chosen is an empty item with type -1, not a missing value, so its getters can
  // be called at once.
  EXPECT_EQ(k.GetDuebel().GetTyp(), -1);
  EXPECT_EQ(k.GetPatrone().GetBezeichnung(), "");
  ASSERT_EQ(k.Zubehoer.size(), 12u);
  for (const auto& z : k.Zubehoer) EXPECT_FALSE(z.has_value());
}

TEST(KundenDatenTest, SetKundenDaten) {
  TKundenDaten k;
  k.SetKundenDaten(true, true, 12.5f, "A4", "Zusatz");
  EXPECT_TRUE(k.GetCE());
  EXPECT_TRUE(k.GetPruefung());
  EXPECT_EQ(k.GetAbstand(), 12.5f);
  EXPECT_EQ(k.GetMaterial(), "A4");
  EXPECT_EQ(k.GetZusatzText(), "Zusatz");
}

// The cartridge overrides the dowel's own hole: the diameter becomes 14 instead of 10, and the
// depth 200 equals the cartridge's 100 times the dowel's connection count of 2. "PATRONE" is
// recognised in capitals and inside a longer word.
TEST(KundenDatenTest, CartridgeGivesTheDowelItsDrillHole) {
  TKundenDaten k;
  TZubehoerArray zub(4);
  zub[1] = Item("Ankerstange M12", 17, 50, 10, 2);
  zub[3] = Item("Injektions-PATRONE FIS", 15, 100, 14);
  k.SetZubehoer(zub, 0);
  EXPECT_EQ(k.GetDuebel().GetBezeichnung(), "Ankerstange M12");
  EXPECT_EQ(k.GetDuebel().GetBohrlochtiefe(), 200);
  EXPECT_EQ(k.GetDuebel().GetBohrlochDurchmesser(), 14);
  EXPECT_EQ(k.GetPatrone().GetBezeichnung(), "Injektions-PATRONE FIS");
  // The array takes the length of the input, 4 in place of the initial 12, and gaps stay gaps.
  ASSERT_EQ(k.Zubehoer.size(), 4u);
  EXPECT_TRUE(k.Zubehoer[1].has_value());
  EXPECT_FALSE(k.Zubehoer[2].has_value());
  EXPECT_TRUE(k.Zubehoer[3].has_value());
  // The part's own items are not changed.
  EXPECT_EQ(zub[1]->GetBohrlochtiefe(), 50);
}

// Type 15 is the ambiguous one: a designation with "Patrone" makes it the cartridge, otherwise it
// is a dowel. Under type 16 the same word makes the item neither. Type 14 is neither as well.
TEST(KundenDatenTest, DowelChoiceByTypeAndLaterSlotWins) {
  const struct {
    int32_t typ;
    const char* bez;
    bool duebel, patrone;
  } cases[] = {
      {15, "Verbundmörtel", true, false}, {16, "Anker", true, false},
      {17, "Stange", true, false},        {27, "FIS V", true, false},
      {33, "Schraube", true, false},      {14, "Mutter", false, false},
      {15, "Patrone", false, true},       {16, "Patrone", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typ << " " << c.bez);
    TKundenDaten k;
    // The leading empty slot is needed because slot 0 is skipped; an item placed there would not
    // be chosen.
    k.SetZubehoer({std::nullopt, Item(c.bez, c.typ)});
    EXPECT_EQ(k.GetDuebel().GetBezeichnung(), c.duebel ? c.bez : "");
    EXPECT_EQ(k.GetPatrone().GetBezeichnung(), c.patrone ? c.bez : "");
  }
  TKundenDaten k;
  k.SetZubehoer({std::nullopt, Item("Erster", 16), Item("Zweiter", 16)});
  EXPECT_EQ(k.GetDuebel().GetBezeichnung(), "Zweiter");
  // Without a drill-hole depth the cartridge changes nothing.
  k.SetZubehoer({std::nullopt, Item("Dübel", 16, 70, 8, 3), Item("Patrone", 15, 0, 12)});
  EXPECT_EQ(k.GetDuebel().GetBohrlochtiefe(), 70);
  EXPECT_EQ(k.GetDuebel().GetBohrlochDurchmesser(), 8);
}

// The dowel in slot 0 is neither copied nor chosen, yet slot 1 is still evaluated, so a cartridge
// can stand without a dowel.
TEST(KundenDatenTest, SlotZeroIsNeverTakenOver) {
  TKundenDaten k;
  k.SetZubehoer({Item("Dübel", 16), Item("Patrone", 15, 100, 14)});
  EXPECT_FALSE(k.Zubehoer[0].has_value());
  EXPECT_TRUE(k.Zubehoer[1].has_value());
  EXPECT_EQ(k.GetDuebel().GetBezeichnung(), "");
  EXPECT_EQ(k.GetPatrone().GetBezeichnung(), "Patrone");
  // A new call starts with no dowel and no cartridge.
  k.SetZubehoer({});
  EXPECT_TRUE(k.Zubehoer.empty());
  EXPECT_EQ(k.GetPatrone().GetBezeichnung(), "");
}

TEST(BetonTest, WallAndPanel) {
  TBetonWand w;
  EXPECT_EQ(w.GetBetonGuete(), "C20/25");
  EXPECT_EQ(w.GetHoehe(), 0);
  EXPECT_FALSE(w.GetRandOben() || w.GetRandUnten() || w.GetRandSeite());
  w.SetBetonWand("C30/37", 300, 200, true, false, true);
  w.SetHoehe(250);
  EXPECT_EQ(w.GetBetonGuete(), "C30/37");
  EXPECT_EQ(w.GetHoehe(), 250);
  EXPECT_EQ(w.GetBreite(), 200);
  EXPECT_TRUE(w.GetRandOben());
  EXPECT_FALSE(w.GetRandUnten());
  EXPECT_TRUE(w.GetRandSeite());
  w.SetBreite(10);
  EXPECT_EQ(w.GetBreite(), 10);

  TBetonFT ft;
  EXPECT_EQ(ft.GetBetonGuete(), "C20/25");
  EXPECT_EQ(ft.GetScherbe() + ft.GetNageltellerBreite() + ft.GetNageltellerTiefe(), 0);
  ft.SetBetonWand("C20/25", 1, 1, true, true, true);
  // This call has no argument for the side edge and resets it: the `true` set through
  // `SetBetonWand` above becomes `false`. Grade, height and width are replaced along with it.
  ft.SetBetonFT("C35/45", 400, 80, false, true, 20, 60, 15);
  EXPECT_EQ(ft.GetBetonGuete(), "C35/45");
  EXPECT_EQ(ft.GetHoehe(), 400);
  EXPECT_EQ(ft.GetBreite(), 80);
  EXPECT_FALSE(ft.GetRandOben());
  EXPECT_TRUE(ft.GetRandUnten());
  EXPECT_FALSE(ft.GetRandSeite());
  EXPECT_EQ(ft.GetScherbe(), 20);
  EXPECT_EQ(ft.GetNageltellerBreite(), 60);
  EXPECT_EQ(ft.GetNageltellerTiefe(), 15);
}

}  // namespace
