// What every dialog shares: the key filters (typed and pasted text alike),
// the two forms of a shown utilisation and the names of run-time rows.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/Auslastung.h"
#include "dialoglogik/Eingabefilter.h"
#include "dialoglogik/Zeilennamen.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using Filtertest = test::GlobalsTest;

// An empty ergebnis means the whole text is refused. Otherwise it holds the text the filter hands
// back, which can differ from the input: "p2024-07" comes back as "P2024-07".
struct FilterFall {
  const char* name;
  Eingabefilter filter;
  const char* text;
  std::optional<std::string> ergebnis;
};

// A text is judged as a whole, so one wrong character refuses all of it and no valid part is kept:
// "12a" gives nullopt, not "12". Empty text passes both GanzeZahl and NurLoeschen; that keeps a
// field clearable even where nothing may be typed. The cases run with kDeutsch, which is why the
// slash in a date is refused here.
TEST_F(Filtertest, EachFilterTakesOnlyItsCharactersWhetherTypedOrPasted) {
  const FilterFall faelle[] = {
      {"count digits", Eingabefilter::GanzeZahl, "120", "120"},
      {"count letter", Eingabefilter::GanzeZahl, "12a", std::nullopt},
      {"count pasted minus", Eingabefilter::GanzeZahl, "-3", std::nullopt},
      {"empty always", Eingabefilter::GanzeZahl, "", ""},
      {"date", Eingabefilter::Datum, "31.12.2024", "31.12.2024"},
      {"date slash in German", Eingabefilter::Datum, "31/12/2024", std::nullopt},
      {"date letter", Eingabefilter::Datum, "1.Mai", std::nullopt},
      {"project number p becomes P", Eingabefilter::Projektnummer, "p2024-07", "P2024-07"},
      {"project number other letter", Eingabefilter::Projektnummer, "P2024-0x", std::nullopt},
      {"decimal one comma", Eingabefilter::Dezimal, "12,5", "12,5"},
      {"decimal second comma", Eingabefilter::Dezimal, "12,5,", std::nullopt},
      {"decimal minus", Eingabefilter::Dezimal, "-12,5", std::nullopt},
      {"decimal point in comma style", Eingabefilter::Dezimal, "12.5", "12.5"},
      {"decimal two kinds of separator", Eingabefilter::Dezimal, "1.000,5", std::nullopt},
      {"decimal exponent", Eingabefilter::Dezimal, "1e999", std::nullopt},
      {"signed minus anywhere", Eingabefilter::DezimalVorzeichen, "12-", "12-"},
      {"signed second minus", Eingabefilter::DezimalVorzeichen, "-1-", std::nullopt},
      {"text", Eingabefilter::Text, "Bau Süd; Haus 2", "Bau Süd; Haus 2"},
      {"text quote", Eingabefilter::Text, "Bau \"Süd\"", std::nullopt},
      {"text apostrophe", Eingabefilter::Text, "Haus's", std::nullopt},
      {"clear only", Eingabefilter::NurLoeschen, "x", std::nullopt},
      {"clear only empty", Eingabefilter::NurLoeschen, "", ""},
      {"none", Eingabefilter::Keine, "1", std::nullopt},
  };
  for (const FilterFall& f : faelle) {
    // The expectation is the same source line for each case, so the trace is what tells which row
    // failed.
    SCOPED_TRACE(f.name);
    EXPECT_EQ(FilterText(f.filter, f.text, kDeutsch), f.ergebnis);
  }
}

// The number style does not narrow the input: after PointStyle() both "12.5" and "12,5" still
// pass, and unchanged, so the filter does not convert separators. Comma and point count together,
// hence "1,2.5" is refused although each occurs once. The date separator follows the language
// argument instead.
TEST_F(Filtertest, EitherDecimalSeparatorOnceAndTheDateSeparatorOfTheLanguage) {
  globals_.PointStyle();
  EXPECT_EQ(FilterText(Eingabefilter::Dezimal, "12.5", kDeutsch), "12.5");
  EXPECT_EQ(FilterText(Eingabefilter::Dezimal, "12,5", kDeutsch), "12,5");
  EXPECT_EQ(FilterText(Eingabefilter::Dezimal, "1,2.5", kDeutsch), std::nullopt);
  EXPECT_EQ(FilterText(Eingabefilter::Datum, "31/12/2024", kEnglisch), "31/12/2024");
}

TEST(EingabefilterTest, EnterMovesOnOnlyWhereTheFilterSaysSo) {
  EXPECT_TRUE(EnterWeiter(Eingabefilter::Dezimal));
  EXPECT_TRUE(EnterWeiter(Eingabefilter::DezimalVorzeichen));
  EXPECT_TRUE(EnterWeiter(Eingabefilter::Text));
  EXPECT_FALSE(EnterWeiter(Eingabefilter::GanzeZahl));
  EXPECT_FALSE(EnterWeiter(Eingabefilter::Datum));
  EXPECT_FALSE(EnterWeiter(Eingabefilter::Projektnummer));
}

// verhaeltnis is a ratio, not a percentage: 1.0 stands for 100 %. The value -1 marks a check that
// does not apply.
struct AuslastungFall {
  const char* name;
  float verhaeltnis;
  AuslastungsForm form;
  bool verwendet;
  const char* text;
  bool rot;
  bool fett;
};

// Red is decided on the unrounded ratio: 1.0001 prints as "100,0%" like the limit itself, yet is
// red. The dash has two meanings told apart by colour, black for "does not apply" (-1) and red for
// a ratio that is not a number. Bold needs both the used flag and the Tabelle form; Haenger
// ignores the flag.
TEST_F(Filtertest, UtilisationFormsOfTheChoosers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const AuslastungFall faelle[] = {
      {"exactly one is black", 1.0f, AuslastungsForm::Tabelle, false, "100,0%", false, false},
      {"just above one is red", 1.0001f, AuslastungsForm::Tabelle, false, "100,0%", true, false},
      {"does not apply", -1.0f, AuslastungsForm::Tabelle, false, "-", false, false},
      {"used type is bold", 0.853f, AuslastungsForm::Tabelle, true, "85,3%", false, true},
      {"not a number is red", nan, AuslastungsForm::Tabelle, false, "-", true, false},
      {"infinite is red", inf, AuslastungsForm::Tabelle, false, "∞", true, false},
      {"hanger exactly one", 1.0f, AuslastungsForm::Haenger, false, "100,0%", false, false},
      {"hanger never bold", 2.25f, AuslastungsForm::Haenger, true, "225,0%", true, false},
      {"hanger not a number", nan, AuslastungsForm::Haenger, false, "-", true, false},
  };
  for (const AuslastungFall& f : faelle) {
    SCOPED_TRACE(f.name);
    const AuslastungAnzeige a = AuslastungZeigen(f.verhaeltnis, f.form, f.verwendet);
    EXPECT_EQ(a.Text, f.text);
    EXPECT_EQ(a.Rot, f.rot);
    EXPECT_EQ(a.Fett, f.fett);
  }
  // The style is switched after the loop because the table above expects the decimal comma. The
  // formatter reads the global style at the time of the call.
  globals_.PointStyle();
  EXPECT_EQ(AuslastungZeigen(0.853f, AuslastungsForm::Tabelle).Text, "85.3%");
}

// The index is read from the digits at the end of the name, whatever stands before them, so
// "Ansicht 4" with a blank works as well as an underscore prefix. Several digits are read
// together, as in 12.
TEST(ZeilennamenTest, RowsAreRecoveredFromTheControlsNames) {
  EXPECT_EQ(ZeilenName("TE_Z_Anzahl_", 3), "TE_Z_Anzahl_3");
  EXPECT_EQ(ZeilenIndex("TE_Z_Anzahl_3"), 3);
  EXPECT_EQ(ZeilenIndex("RB_Z_ET_12"), 12);
  EXPECT_EQ(ZeilenIndex("Ansicht 4"), 4);
  // No digits, a letter or a negative number at the end all give -1, so callers can take -1 as
  // "not a row" without mistaking it for a real index.
  EXPECT_EQ(ZeilenIndex("TE_Z_Anzahl_"), -1);
  EXPECT_EQ(ZeilenIndex("TE_Z_Anzahl_x"), -1);
  EXPECT_EQ(ZeilenIndex("TE_Z_Anzahl_-1"), -1);
}

}  // namespace
}  // namespace karvelo
