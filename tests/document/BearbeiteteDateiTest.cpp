// A project file an editor touched: trailing blank lines trimmed, a DOS
// end-of-file byte or any stray byte after the last line, an empty line
// added at the end. Nothing but empty values is missing or added, so the
// file opens with a note naming the lines (stray bytes also as the mark of
// an interrupted write, after which objects may be missing), and the next
// save writes the file as the program wrote it. A file that ends inside a value stays
// refused as cut short.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;

class BearbeiteteDateiTest : public karvelo::test::GlobalsTest {};

TEST_F(BearbeiteteDateiTest, AFileWithItsEndTouchedByAnEditorOpensWithANote) {
  struct Fall {
    const char* was;
    std::string (*aendern)(const std::string&);
    std::string hinweis;  // in the note
  };
  const auto ohneLeereZeilen = [](const std::string& s) {
    return s.substr(0, s.find_last_not_of("\r\n") + 1) + "\r\n";
  };
  const Fall faelle[] = {
      {"trailing blank lines trimmed", ohneLeereZeilen,
       "Zeilen, die nur leere Werte halten; sie sind ergänzt"},
      {"a DOS end-of-file byte", [](const std::string& s) { return s + "\x1A"; },
       "(Bytes 1A) steht hinter der letzten Zeile der Projektdatei"},
      {"a stray letter", [](const std::string& s) { return s + "x"; },
       ": „x“ (Bytes 78) steht hinter der letzten Zeile der Projektdatei"},
      {"a stray byte that is no UTF-8", [](const std::string& s) { return s + "\xFF"; },
       "(Bytes FF) steht hinter der letzten Zeile der Projektdatei"},
      {"an empty line added", [](const std::string& s) { return s + "\r\n"; },
       "1 leere Zeile, die zu keinem Wert gehört; sie ist entfernt"},
  };
  for (const char* beispiel : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    const std::string original =
        karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/" + beispiel);
    const std::size_t zeilen = karvelo::DateiZeilen(original).size();
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(beispiel) + ": " + f.was);
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(f.aendern(original), beispiel);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      // Bytes after the last line are named with their line, and, as an
      // interrupted write leaves such, with the last object read, after
      // which objects may be missing.
      const bool streu = Contains(f.hinweis, "hinter der letzten Zeile");
      ASSERT_EQ(e.Hinweise.size(), streu ? 2u : 1u) << karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(e.Hinweise[0], f.hinweis)) << e.Hinweise[0];
      if (streu) {
        EXPECT_TRUE(Contains(e.Hinweise[0], "Zeile " + std::to_string(zeilen + 1) + ": "))
            << e.Hinweise[0];
        EXPECT_TRUE(Contains(e.Hinweise[1], "in Zeile " + std::to_string(zeilen + 1) +
                                                ", hinter dem letzten Zeilenende der Datei") &&
                    Contains(e.Hinweise[1], "weitere Objekte fehlen"))
            << e.Hinweise[1];
      }
      EXPECT_EQ(karvelo::DateiZeilen(d.DateiText()), karvelo::DateiZeilen(original));
    }
    SCOPED_TRACE(beispiel);
    // Cut inside its last value: still refused.
    const std::string wert = ohneLeereZeilen(original);
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(wert.substr(0, wert.size() - 3), beispiel);
    EXPECT_FALSE(e.Ok());
    EXPECT_TRUE(Contains(e.Meldung, "unvollständig")) << e.Meldung;
  }
}

// The same end rule holds for every file the reader takes: a project file
// whose mark an editor dropped, an older single-family file, a file of an
// older version whose last element the reader repairs. Each opens with what
// its untouched copy opens with and the note of its end, and saves as the
// untouched copy saves.
TEST_F(BearbeiteteDateiTest, EveryFileWithItsEndTouchedOpensAsItsUntouchedCopy) {
  const auto ohneMarke = [](std::string s) {
    return s.substr(0, 3) == "\xEF\xBB\xBF" ? s.substr(3) : s;
  };
  const auto ohneLeereZeilen = [](const std::string& s) {
    return s.substr(0, s.find_last_not_of("\r\n") + 1) + "\r\n";
  };
  const struct {
    const char* datei;
    const char* name;
  } dateien[] = {
      {"beispiele/fassade.krv", "fassade.krv"},
      {"beispiele/schienen.krv", "schienen.krv"},
      {"beispiele/altbestand.ftb", "altbestand.ftb"},
      {"projektdateien/schienen_vorversion.krv", "schienen_vorversion.krv"},
  };
  const struct {
    const char* was;
    std::function<std::string(const std::string&)> aendern;
    const char* hinweis;  // in the notes
  } faelle[] = {
      {"trailing blank lines trimmed", ohneLeereZeilen, "am Ende der Datei"},
      {"an empty line added", [](const std::string& s) { return s + "\r\n"; }, "zu keinem Wert"},
      {"the final line end removed", [](const std::string& s) { return s.substr(0, s.size() - 2); },
       ""},
      {"a stray letter", [](const std::string& s) { return s + "x"; },
       "steht hinter der letzten Zeile der Projektdatei"},
      {"a stray byte 0x80", [](const std::string& s) { return s + "\x80"; },
       "steht hinter der letzten Zeile der Projektdatei"},
  };
  for (const auto& datei : dateien) {
    std::string original =
        karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + datei.datei);
    if (std::string_view(datei.name).ends_with(".krv") && !Contains(datei.datei, "vorversion"))
      original = ohneMarke(original);
    Dokument unberuehrt;
    const karvelo::DateiErgebnis soll = unberuehrt.AusText(original, datei.name);
    ASSERT_TRUE(soll.Ok()) << datei.name << ": " << soll.Meldung;
    const std::string gespeichert = unberuehrt.DateiText();
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::string(datei.name) + ": " + f.was);
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(f.aendern(original), datei.name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_FALSE(Contains(hinweise, "konnte nicht gelesen werden")) << hinweise;
      EXPECT_TRUE(Contains(hinweise, f.hinweis)) << hinweise;
      // Every note of the untouched copy is given too, each of its findings
      // (the end's note may stand among them).
      for (const std::string& h : soll.Hinweise) {
        const std::size_t doppelpunkt = h.find(": ");
        std::vector<std::string> teile{h.substr(0, doppelpunkt)};
        for (std::size_t von = doppelpunkt + 2, bis = 0; von < h.size(); von = bis + 2) {
          bis = std::min(h.find("; ", von), h.size());
          teile.push_back(h.substr(von, bis - von));
        }
        for (const std::string& t : teile) {
          EXPECT_TRUE(Contains(hinweise, t)) << t << "\n--\n" << hinweise;
        }
      }
      EXPECT_EQ(d.FM.Anzahl(), unberuehrt.FM.Anzahl());
      EXPECT_EQ(d.FT.Anzahl(), unberuehrt.FT.Anzahl());
      EXPECT_EQ(d.FE.Anzahl(), unberuehrt.FE.Anzahl());
      EXPECT_TRUE(d.DateiText() == gespeichert);
    }
    // Trimmed and without its final line end, the file ends as one cut
    // right after its last value does: refused, naming that line.
    SCOPED_TRACE(std::string(datei.name) + ": trimmed without the final line end");
    const std::string t = ohneLeereZeilen(original);
    const std::vector<std::string> z = karvelo::DateiZeilen(t);
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(t.substr(0, t.size() - 2), datei.name);
    EXPECT_FALSE(e.Ok());
    EXPECT_TRUE(Contains(e.Meldung,
                         "Zeile " + std::to_string(z.size()) + " („" + z.back() + "“), endet ohne"))
        << e.Meldung;
  }
}

// A tool that changed every line's end (CR CR LF, a blank or a tab padded
// to every line) or wrote the byte order mark twice left the file's values
// whole: it opens as its untouched copy, with a note naming what every
// line has (the second mark holds nothing to name).
TEST_F(BearbeiteteDateiTest, AFileWhoseEveryLineEndWasChangedOpensWhole) {
  const std::string original =
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv");
  Dokument unberuehrt;
  ASSERT_TRUE(unberuehrt.AusText(original, "fassade.krv").Ok());
  const std::string gespeichert = unberuehrt.DateiText();
  const auto ersetzen = [](std::string s, const std::string& von, const std::string& zu) {
    for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + zu.size()))
      s.replace(p, von.size(), zu);
    return s;
  };
  const struct {
    const char* was;
    std::string datei;
    const char* hinweis;  // "" for no note
  } faelle[] = {
      {"the mark twice", "\xEF\xBB\xBF" + original, ""},
      {"CR CR LF", ersetzen(original, "\r\n", "\r\r\n"), "endet mit CR CR LF statt mit CR LF"},
      {"a blank before every line end", ersetzen(original, "\r\n", " \r\n"),
       "endet mit einem Leerzeichen vor dem Zeilenende"},
      {"a tab before every line end, LF alone", ersetzen(original, "\r\n", "\t\n"),
       "endet mit einem Tabulator vor dem Zeilenende"},
      {"LF CR", ersetzen(original, "\r\n", "\n\r"), "endet mit LF CR statt mit CR LF"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(f.datei, "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    if (*f.hinweis == 0) {
      EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
    } else {
      ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(e.Hinweise[0], f.hinweis)) << e.Hinweise[0];
    }
    EXPECT_TRUE(d.DateiText() == gespeichert);
  }
}

// A line ended twice where the writer ends it once (CR CR LF, LF CR on
// every other line) makes an empty line that shifts the lines after it, so
// that a section seems to be missing: the refusal names that line. A blank
// after each of the last lines refuses the last element naming the screw
// slot's key line that holds it.
TEST_F(BearbeiteteDateiTest, ARefusalNamesTheLineThatCausesIt) {
  const std::string original =
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/schienen.krv");
  const std::vector<std::string> z = karvelo::DateiZeilen(original);
  for (const char* ende : {"\r\r\n", "\n\r"}) {
    SCOPED_TRACE(karvelo::ReplaceAll(karvelo::ReplaceAll(ende, "\r", "CR "), "\n", "LF "));
    std::string datei = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < z.size(); ++i) datei += z[i] + (i % 2 == 1 ? ende : "\r\n");
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(datei, "schienen.krv");
    EXPECT_FALSE(e.Ok());
    EXPECT_TRUE(Contains(e.Meldung, "Zeile 2 („$Projekt“) endet mit " +
                                        std::string(*ende == '\r' ? "CR CR LF" : "LF CR") +
                                        " statt mit CR LF"))
        << e.Meldung;
  }
  std::vector<std::string> blank = z;
  for (std::size_t i = z.size() - 10; i < z.size(); ++i) blank[i] += " ";
  ASSERT_EQ(z.at(z.size() - 9), "$_Last_3");
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(blank), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise, "„Treppenpodest“ konnte nicht gelesen werden")) << hinweise;
  EXPECT_TRUE(
      Contains(hinweise, "Zeile " + std::to_string(z.size() - 8) + " (Kennzeile „$_Last_3 “): "))
      << hinweise;
}

// The repairs the reader makes to any element's free texts apply to the
// last one of a file whose end an editor touched as well.
TEST_F(BearbeiteteDateiTest, TheLastElementOfATouchedFileGetsEveryRepair) {
  std::vector<std::string> z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/schienen.krv"));
  while (z.back().empty()) z.pop_back();
  std::size_t name = z.size();
  while (z.at(name - 1) != "$Plattendaten") --name;
  const struct {
    std::string wert;
    const char* hinweis;
  } faelle[] = {
      {std::string(151, 'A'), "nach 150 Zeichen gekürzt"},
      {"Treppe\u200B", "unsichtbare Zeichen entfernt"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.hinweis);
    std::vector<std::string> datei = z;
    datei.at(name) = f.wert;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), "schienen.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(
        Contains(hinweise, "Zeile " + std::to_string(name + 1) + " (Plattenname): " + f.hinweis))
        << hinweise;
    EXPECT_TRUE(Contains(hinweise, "sie sind ergänzt")) << hinweise;
    EXPECT_NO_THROW(d.DateiText());
  }
}

// A fraction where the reader reads a whole number is no value of the
// field: the element is refused, named by its line, field and value as the
// other refusals are, never read as the whole number it rounds to or as
// the field's default, whether the field is read as a whole number, as a
// flag 0/1 or as a number the writer writes without places. A whole number
// the element derives itself is named as changed.
TEST_F(BearbeiteteDateiTest, AFractionInAFieldOfWholeNumbersIsNamedByLineFieldAndValue) {
  const struct {
    const char* datei;
    std::size_t zeile;
    const char* wert;
    const char* feld;
    const char* objekt;
  } faelle[] = {
      {"schienen.krv", 617, "500,5", "Bewehrung_Streckgrenze", "Konsole Achse A"},
      {"schienen.krv", 624, "2,4", "Bewehrung_Anzahl", "Konsole Achse A"},
      {"schienen.krv", 616, "12,4", "Bewehrung_Durchmesser", "Konsole Achse A"},
      {"schienen.krv", 615, "1.5", "Randbewehrung", "Konsole Achse A"},
      {"schienen.krv", 618, "0,4", "kontrolliertesFertigteil", "Konsole Achse A"},
      {"schienen.krv", 620, "0,4", "ZusatzBewehrung", "Konsole Achse A"},
      {"fassade.krv", 77, "20,4", "MaxFuge", "Nord EG Achse 1-2"},
      {"fassade.krv", 77, "20,5", "MaxFuge", "Nord EG Achse 1-2"},
      {"fassade.krv", 77, "21,5", "MaxFuge", "Nord EG Achse 1-2"},
      {"fassade.krv", 119, "0,4", "PKH1.HoeheManuell", "Nord EG Achse 1-2"},
      {"fassade.krv", 120, "-1,4", "PKH1.BewehrungEdelstahl", "Nord EG Achse 1-2"},
      {"bruestung.krv", 369, "0,4", "WindInnenOben", "Attika Nord 1"},
      {"bruestung.krv", 421, "0,4", "PKE0.Bewehrung_Edelstahl", "Attika Nord 1"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.datei) + " " + f.wert);
    std::vector<std::string> datei = karvelo::DateiZeilen(
        karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/" + f.datei));
    datei.at(f.zeile - 1) = f.wert;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), f.datei);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, "„" + std::string(f.objekt) + "“ konnte nicht gelesen werden"))
        << hinweise;
    EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(f.zeile) + " (" +
                                       karvelo::FeldWorte(f.feld) + "): „" + f.wert +
                                       "“ ist keine ganze Zahl"))
        << hinweise;
  }
  std::vector<std::string> datei = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/schienen.krv"));
  ASSERT_EQ(datei.at(590), "300");
  datei.at(590) = "300,4";
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(e.Hinweise[0],
                       "Zeile 591 (Ankerschiene, Lastbereich): 300 statt 300,4 aus der Datei"))
      << e.Hinweise[0];
}

// A street line holding the text its edit shows where the street is empty
// is that empty street: the header is whole, the open project's street is
// not kept, and the note names the line.
TEST_F(BearbeiteteDateiTest, AnAddressPlaceholderInTheHeaderIsReadAsTheEmptyField) {
  std::vector<std::string> z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  ASSERT_EQ(z.at(7), "Am Markt 7");
  z.at(7) = "Straße";
  Dokument d;
  d.ProjDaten.BV_Addresse("Alt", "", "Alte Straße 1", "11111", "Altdorf");
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
  EXPECT_TRUE(Contains(e.Hinweise[0], "Zeile 8 (Straße): der Platzhalter des Feldes"))
      << e.Hinweise[0];
  EXPECT_EQ(d.ProjDaten.GetStrasse(false), "");
  EXPECT_EQ(d.ProjDaten.GetOrt(false), "Flensburg");
}

// A value out of its range refuses its object naming the file line, the
// field and the value as the file writes it; a value the object derives
// is named by the input it comes from.
TEST_F(BearbeiteteDateiTest, AnOutOfRangeRefusalNamesLineFieldAndTheValueAsWritten) {
  const std::vector<std::string> z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  ASSERT_EQ(z.at(611), "$DZu2");
  ASSERT_EQ(z.at(343), "$Platte");
  const struct {
    std::size_t zeile;
    const char* wert;
    const char* grund;
  } faelle[] = {
      {633, "99999999", "Zeile 633: Abstützung unten rechts: Länge = „99999999“ liegt außerhalb"},
      {622, "99999999",
       "Zeile 622: Abstützung unten rechts: zulässige Last = „99999999“ liegt außerhalb"},
      {349, "99999999", "Zeile 349: Wandabstand = „99999999“ liegt außerhalb"},
      {352, "99999999", "Zeile 352: Windlastzone 2 mit Geländeart 99999999 gibt es nicht"},
      {414, "99999999",
       "Zeile 414 (Hängezuganker links: Last): „99999999“ ergibt Hängezuganker links: ständige "
       "Last = 4,663076E7 "
       "liegt außerhalb"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    std::vector<std::string> datei = z;
    datei.at(f.zeile - 1) = f.wert;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(datei), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise,
                         "„Nord OG Achse 1-2“ konnte nicht gelesen werden und fehlt im "
                         "geöffneten Projekt: " +
                             std::string(f.grund)))
        << hinweise;
  }
}

}  // namespace
