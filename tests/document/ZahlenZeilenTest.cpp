// Numbers of a project file read as they are written: a whole number
// written with places that are all zeros ("2,0") is that number in every
// field, a restraint anchor's load level the table does not have is refused
// by its own line, a screw spacing the page's rules change is named by its
// line, and the channel element's decimals are written as the shortest
// text of the float they hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

std::string Lesen(const std::string& datei) {
  return karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + datei);
}

std::string Datei(const Zeilen& z, bool marke) {
  const std::string s = karvelo::ZeilenAlsDatei(z);
  return marke ? s : s.substr(3);
}

class ZahlenZeilenTest : public karvelo::test::GlobalsTest {};

// Every whole number of the examples (with and without their mark) and of
// the older channel example, written with ",0": the file opens as its
// untouched copy does, with the same notes, and saves as that copy saves.
TEST_F(ZahlenZeilenTest, AWholeNumberWrittenWithZeroPlacesIsThatNumber) {
  const struct {
    const char* datei;
    const char* name;
  } dateien[] = {
      {"beispiele/fassade.krv", "fassade.krv"},
      {"beispiele/bruestung.krv", "bruestung.krv"},
      {"beispiele/schienen.krv", "schienen.krv"},
      {"projektdateien/schienen_vorversion.krv", "schienen_vorversion.krv"},
  };
  for (const auto& datei : dateien) {
    const std::string bytes = Lesen(datei.datei);
    const bool mitMarke = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    const Zeilen z = karvelo::DateiZeilen(bytes);
    for (const bool marke : {true, false}) {
      if (marke && !mitMarke) continue;
      Dokument unberuehrt;
      const karvelo::DateiErgebnis soll = unberuehrt.AusText(Datei(z, marke), datei.name);
      ASSERT_TRUE(soll.Ok()) << soll.Meldung;
      const std::string gespeichert = unberuehrt.DateiText();
      int32_t geprueft = 0;
      for (std::size_t i = 1; i < z.size(); ++i) {
        int32_t n = 0;
        if (!karvelo::ParseInt(z[i], n) ||
            z[i].find_first_not_of("-0123456789") != std::string::npos)
          continue;
        ++geprueft;
        Zeilen geaendert = z;
        geaendert[i] += ",0";
        SCOPED_TRACE(std::string(datei.name) + (marke ? "" : " without mark") + ", line " +
                     std::to_string(i + 1) + ": " + geaendert[i]);
        Dokument d;
        const karvelo::DateiErgebnis e = d.AusText(Datei(geaendert, marke), datei.name);
        ASSERT_TRUE(e.Ok()) << e.Meldung;
        // A note on a value the reader repairs quotes the line as written.
        std::vector<std::string> hinweise = e.Hinweise;
        for (std::string& h : hinweise)
          h = karvelo::ReplaceAll(h, " statt " + geaendert[i] + " aus der Datei",
                                  " statt " + z[i] + " aus der Datei");
        ASSERT_EQ(hinweise, soll.Hinweise);
        // A text field (a postcode, a name) keeps the text as it stands.
        const std::string text = d.DateiText();
        if (text == gespeichert) continue;
        Zeilen soll = karvelo::DateiZeilen(gespeichert);
        soll.at(i) = geaendert[i];
        ASSERT_TRUE(karvelo::DateiZeilen(text) == soll);
      }
      EXPECT_GT(geprueft, 100);
    }
  }
}

// A restraint anchor's load level with a fraction, one the table does not
// have, one beyond the range of whole numbers, or one the table has but the
// anchor's other lines do not belong to, refuses its panel naming the
// level's own line (not the line of a value the level gives), for each
// anchor of the example.
TEST_F(ZahlenZeilenTest, ARestraintLoadLevelTheTableDoesNotHaveIsRefusedByItsLine) {
  const Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/bruestung.krv"));
  int32_t anker = 0;
  for (std::size_t k = 0; k < z.size(); ++k) {
    if (z[k].rfind("$PKE", 0) != 0) continue;
    ++anker;
    const std::size_t stufe = k + 34;
    const std::string andere = z.at(stufe) == "2" ? "4" : "2";
    for (const std::string& wert :
         {z.at(stufe) + ",5", std::string("99999999"), std::string("-99999999"),
          std::string("2147483648"), std::string("-2147483649"), andere, z.at(stufe) + "e0",
          std::string("drei")}) {
      SCOPED_TRACE("line " + std::to_string(stufe + 1) + ": " + wert);
      Zeilen geaendert = z;
      geaendert[stufe] = wert;
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(geaendert), "b.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(hinweise, "konnte nicht gelesen werden")) << hinweise;
      const std::string zeile = "Zeile " + std::to_string(stufe + 1);
      const std::string feld = karvelo::FeldWorte(z[k].substr(1) + ".Laststufe");
      EXPECT_TRUE(
          Contains(hinweise, zeile + " (" + feld + "): „" + wert + "“ ist keine ganze Zahl") ||
          Contains(hinweise, zeile + ": " + feld + " = " + wert) ||
          Contains(hinweise, zeile + " (" + feld + "): „" + wert + "“ ist keiner") ||
          Contains(hinweise, zeile + " (" + feld + "): „" + wert + "“ ist keine Zahl"))
          << hinweise;
    }
  }
  EXPECT_EQ(anker, 10);
}

// A fraction in an unused screw slot's spacing places a screw there, moved
// to the smallest spacing by the page's rules: the note names the line and
// the spacing as the file writes it (the layout shows whole millimetres).
TEST_F(ZahlenZeilenTest, AScrewSpacingThePageRulesChangeIsNamedByItsLine) {
  Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/schienen.krv"));
  std::size_t last = z.size();
  while (z[--last] != "$_Last_2") {
  }
  z.at(last - 6 + 1) = "100";  // slot 1 in use
  z.at(last + 1) = "0,5";      // slot 2: a fraction of a millimetre
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(last + 2) +
                                     " (Schraubenabstand der Schraube 3): " +
                                     ZahlText(d.FM[d.FM.Anzahl() - 1].Schraubenraster[2]) +
                                     " statt 0,5 aus der Datei"))
      << hinweise;
}

// The channel element's decimals are written as the shortest text of the
// float it holds: a load typed 0,4 is saved as "0,4", and a note on a value
// the reader derives shows it so ("500,4", not "500,399993896484"). Each
// reads back as itself: "7,038531E-26" lies so close to the middle between
// two floats that read through a double it became the other one.
TEST_F(ZahlenZeilenTest, ChannelDecimalsAreWrittenAsTheShortestTextOfTheirFloat) {
  Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/schienen.krv"));
  std::size_t last = z.size();
  while (z[--last] != "$_Last_0") {
  }
  z.at(last + 2) = "0,4";
  z.at(last + 4) = "7,038531E-26";
  // An adjustable channel's sweep range is its length, derived anew.
  std::size_t schiene = last;
  while (z[--schiene] != "$Schiene") {
  }
  ASSERT_EQ(z.at(schiene + 6), "-1");
  ASSERT_EQ(z.at(schiene + 5), z.at(schiene + 2));
  const std::string laenge = z.at(schiene + 2) + ",4";
  z.at(schiene + 2) = laenge;
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(schiene + 6) +
                                     " (Ankerschiene, Lastbereich): " + laenge + " statt " +
                                     z.at(schiene + 5) + " aus der Datei"))
      << hinweise;
  const Zeilen gespeichert = karvelo::DateiZeilen(d.DateiText());
  EXPECT_EQ(gespeichert.at(last + 2), "0,4");
  EXPECT_EQ(gespeichert.at(last + 4), "7,038531E-26");
  EXPECT_FALSE(Contains(hinweise, "7,038531E-26")) << hinweise;
  EXPECT_EQ(gespeichert.at(schiene + 5), laenge);
}

}  // namespace
