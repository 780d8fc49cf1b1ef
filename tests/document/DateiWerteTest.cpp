// What a project file holds opens as it was written, whatever the file's
// encoding and the program's decimal separator; a value the program's own
// dialogs and pages would not take (a whole number out of its range, a
// control character, an input whose derived loads could not be saved)
// refuses its object with a note that names the file line, the field and
// the value.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

const char* const kBeispiele[] = {"fassade.krv", "bruestung.krv", "schienen.krv"};

std::string Beispiel(const char* name) {
  return karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/" + name);
}

class DateiWerteTest : public karvelo::test::GlobalsTest {
 protected:
  // A project of one hanger panel "P1", one restraint panel and one channel
  // element "E1", as lines of its file.
  DateiWerteTest() {
    quelle_.FT[0].PlattenName = "P1";
    quelle_.FM[0].PlattenName = "E1";
    zeilen_ = karvelo::DateiZeilen(quelle_.DateiText());
  }
  // Index of the first line equal to `text` after line `ab`.
  std::size_t Zeile(const std::string& text, std::size_t ab = 0) const {
    for (std::size_t i = ab; i < zeilen_.size(); ++i) {
      if (zeilen_[i] == text) return i;
    }
    ADD_FAILURE() << "no line " << text;
    return 0;
  }
  Dokument quelle_;
  Zeilen zeilen_;
};

TEST_F(DateiWerteTest, ExamplesWithoutByteOrderMarkOpenAsWritten) {
  for (const char* name : kBeispiele) {
    SCOPED_TRACE(name);
    const std::string bytes = Beispiel(name);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    Dokument d;
    // Read as UTF-8, the names keep their umlauts, so the next save gives
    // the original file, mark included.
    const auto e = d.AusText(bytes.substr(3), "ohne-bom.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty()) << e.Hinweise.front();
    EXPECT_TRUE(d.DateiText() == bytes);
  }
}

TEST_F(DateiWerteTest, ExamplesWithoutTheMarkKeepTheirUmlautsBesideLettersOfOtherLanguages) {
  // One name of each example takes a letter or sign no German text has;
  // saved without the mark, the file still reads as UTF-8: no umlaut of it
  // is garbled, and the next save gives the file back with its mark.
  const char* const zusaetze[] = {"GRO\u1E9E", "Timi\u0219oara", "12 \u33A1", "Nguy\u1EC5n",
                                  "Hawai\u02BCi"};
  for (const char* name : kBeispiele) {
    for (const char* zusatz : zusaetze) {
      SCOPED_TRACE(std::string(name) + " " + zusatz);
      Dokument quelle;
      ASSERT_TRUE(quelle.AusText(Beispiel(name), name).Ok());
      std::string& n = std::string(name) == "fassade.krv"     ? quelle.FT[0].PlattenName
                       : std::string(name) == "bruestung.krv" ? quelle.FE[0].PlattenName
                                                              : quelle.FM[0].PlattenName;
      n = std::string(zusatz) + " " + n;
      const std::string bytes = quelle.DateiText();
      Dokument d;
      const auto e = d.AusText(bytes.substr(3), "ohne-bom.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      EXPECT_TRUE(e.Hinweise.empty()) << e.Hinweise.front();
      EXPECT_TRUE(d.DateiText() == bytes);
    }
  }
}

TEST_F(DateiWerteTest, ExamplesOpenWithoutNotesWhateverTheDecimalSeparator) {
  for (const char* name : kBeispiele) {
    SCOPED_TRACE(name);
    const std::string komma = Beispiel(name);
    // A "," file opened where "." is the separator, and the file that this
    // program writes there opened where "," is.
    globals_.Separator(".");
    Dokument punkt;
    const auto e = punkt.AusText(komma, "komma.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty()) << e.Hinweise.front();
    const std::string punktText = punkt.DateiText();
    globals_.Separator(",");
    Dokument zurueck;
    const auto z = zurueck.AusText(punktText, "punkt.krv");
    ASSERT_TRUE(z.Ok()) << z.Meldung;
    EXPECT_TRUE(z.Hinweise.empty()) << z.Hinweise.front();
    EXPECT_TRUE(zurueck.DateiText() == komma);
  }
}

TEST_F(DateiWerteTest, WholeNumbersOutsideTheirDialogsRangeRefuseTheObject) {
  quelle_.FT[0].ZusatzDetails.emplace_back();
  quelle_.FT[0].ZusatzDetails.back().Setzen("", "Anker", "Zusatzanker", 2, true);
  zeilen_ = karvelo::DateiZeilen(quelle_.DateiText());
  const std::size_t platte = Zeile("$Platte");
  const std::size_t vka = Zeile("$VKA");
  struct Fall {
    const char* name;
    std::size_t zeile;  // index of the line in the file
    const char* wert;
    const char* feld;
    const char* objekt;
  };
  const std::vector<Fall> faelle = {
      {"panel count negative", Zeile("$Weiter", platte) - 1, "-2", "Anzahl", "P1"},
      {"panel count huge", Zeile("$Weiter", platte) - 1, "1500000000", "Anzahl", "P1"},
      {"panel count at int32 max", Zeile("$Weiter", platte) - 1, "2147483647", "Anzahl", "P1"},
      {"additional part count", Zeile("$Zusatz", platte) + 3, "1000", "Zusatz.Anzahl", "P1"},
      {"element count", Zeile("$Plattendaten", vka) + 2, "2147483647", "Anzahl", "E1"},
      {"edge reinforcement code", Zeile("$_Beton", vka) + 4, "-7", "Randbewehrung", "E1"},
      {"stud diameter", Zeile("$Kopfbolzen", vka) + 1, "-7", "Kopfbolzen.Durchmesser", "E1"},
      {"stud diameter between the tables", Zeile("$Kopfbolzen", vka) + 1, "7",
       "Kopfbolzen.Durchmesser", "E1"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeilen z = zeilen_;
    z[f.zeile] = f.wert;
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, std::string("„") + f.objekt + "“")) << h;
    EXPECT_TRUE(Contains(h, "fehlt im geöffneten Projekt")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(f.zeile + 1) + ": ")) << h;
    EXPECT_TRUE(Contains(h, karvelo::FeldWorte(f.feld))) << h;
    EXPECT_TRUE(Contains(h, f.wert)) << h;
  }
  // The ends of the ranges open as they stand.
  for (const char* anzahl : {"0", "999999"}) {
    Zeilen z = zeilen_;
    z[Zeile("$Weiter", platte) - 1] = anzahl;
    z[Zeile("$Plattendaten", vka) + 2] = anzahl;
    const std::string text = karvelo::ZeilenAlsDatei(z);
    Dokument offen;
    const auto e = offen.AusText(text, "p.krv");
    ASSERT_TRUE(e.Ok() && e.Hinweise.empty()) << anzahl << ": " << e.Meldung;
    EXPECT_TRUE(offen.DateiText() == text);
  }
}

// A dowel diameter that has no sleeves (only 12, 16 and 20 mm have) is
// named as itself, on its own line, with the diameters there are; not as
// the sleeve the file holds, for which an empty list of values is left.
TEST_F(DateiWerteTest, ADowelDiameterWithoutSleevesIsNamedAsItself) {
  const Zeilen quelle = karvelo::DateiZeilen(Beispiel("fassade.krv"));
  // The second panel's second lower part is a dowel: its diameter stands
  // five lines after its key.
  std::size_t dzu2 = 0;
  for (std::size_t i = 0, n = 0; i < quelle.size(); ++i) {
    if (quelle[i] == "$DZu2" && ++n == 2) dzu2 = i;
  }
  ASSERT_EQ(quelle.at(dzu2 + 1), "PK-VD");
  ASSERT_EQ(quelle.at(dzu2 + 5), "20");
  for (const char* wert : {"99999999", "18,000", "0,000"}) {
    SCOPED_TRACE(wert);
    Zeilen z = quelle;
    z[dzu2 + 5] = wert;
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    // The panel is left out, and the first panel's link to it is released.
    ASSERT_EQ(e.Hinweise.size(), 2u);
    EXPECT_TRUE(Contains(e.Hinweise[1], "Zeile 75 (Zusatzplatte)")) << e.Hinweise[1];
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "fehlt im geöffneten Projekt")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(dzu2 + 6) + " (")) << h;
    EXPECT_TRUE(Contains(h, std::string("Durchmesser): „") + wert +
                                "“ ist keiner der vorgesehenen Werte (12, 16, 20)"))
        << h;
    EXPECT_FALSE(Contains(h, "Einbauteil")) << h;
  }
}

TEST_F(DateiWerteTest, PieceSumsOfManyLargeCountsStayInRange) {
  Dokument d;
  d.FT[0].Anzahl = 999999;
  for (int i = 0; i < 2200; ++i) d.FT.Objekte.push_back(d.FT[0].Clone());
  const karvelo::DetailListen L = d.DetailsSammeln();
  EXPECT_EQ(L.HZ_Summe, INT32_MAX);
  for (const auto& det : L.HZ.Details) EXPECT_GT(det.Anzahl, 0) << det.Bezeichnung;
}

TEST_F(DateiWerteTest, AnInputWhoseDerivedLoadsCouldNotBeSavedIsRefusedByName) {
  const std::size_t zusatzLast = Zeile("$Weiter") + 5;
  Zeilen z = zeilen_;
  z[zusatzLast] = "100000";
  Dokument offen;
  const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 1u);
  const std::string& h = e.Hinweise[0];
  EXPECT_TRUE(Contains(h, "„P1“")) << h;
  EXPECT_TRUE(Contains(h, "fehlt im geöffneten Projekt")) << h;
  EXPECT_TRUE(Contains(
      h, "Zeile " + std::to_string(zusatzLast + 1) + " (Zusatzlast Eigengewicht): mit 100000"))
      << h;
  // What opens can be saved.
  EXPECT_NO_THROW(offen.DateiText());
}

TEST_F(DateiWerteTest, ControlCharactersRefuseTheirObject) {
  // Bytes of another kind than text in a name or a remark; the invisible
  // characters a free text only loses are FreitexteTest's.
  const std::size_t name = Zeile("$Platte") + 19;
  const std::size_t bemerkung = name + 1;
  struct Fall {
    std::string name;
    std::size_t zeile;
    std::string wert;
    const char* imHinweis;
  };
  std::vector<Fall> faelle = {
      {"NUL in a name", name, std::string("P\0 1", 4), "Steuerzeichen"},
      {"ESC in a name", name, "P\x1B[31m1", "Steuerzeichen"},
      {"form feed in a remark", bemerkung, "Seite\f2", "Steuerzeichen"},
      {"lone CR in a remark", bemerkung, "erste\rzweite", "Steuerzeichen"},
      {"ESC beside a zero-width space in a name", name,
       "P\x1B\xE2\x80\x8B"
       "1",
       "Steuerzeichen"},
  };
  const std::pair<const char*, std::string> andere[] = {{"C1 control (NEL)", "\xC2\x85"},
                                                        {"C1 control (CSI)", "\xC2\x9B"},
                                                        {"U+FFFE", "\xEF\xBF\xBE"}};
  for (const auto& [art, zeichen] : andere) {
    faelle.push_back({std::string(art) + " in a name", name, "P" + zeichen + "1", "Steuerzeichen"});
    faelle.push_back(
        {std::string(art) + " in a remark", bemerkung, "a" + zeichen + "b", "Steuerzeichen"});
  }
  // With the byte order mark or without it (a UTF-8 file whose only high
  // bytes are the control's is no Windows-1252 text).
  for (const auto& f : faelle) {
    for (const bool marke : {true, false}) {
      SCOPED_TRACE(f.name + (marke ? "" : ", without the mark"));
      Zeilen z = zeilen_;
      z[f.zeile] = f.wert;
      // ZeilenAlsDatei would write the lone CR as a line end of its own.
      std::string text = karvelo::ZeilenAlsDatei(z);
      if (!marke) text.erase(0, 3);
      if (Contains(f.wert, "\r")) {
        const std::size_t p = text.find("erste\r\n");
        text.replace(p, 7, "erste\r");
      }
      Dokument offen;
      const auto e = offen.AusText(text, "p.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      ASSERT_EQ(e.Hinweise.size(), 1u);
      const std::string& h = e.Hinweise[0];
      EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(f.zeile + 1))) << h.substr(0, 300);
      EXPECT_TRUE(Contains(h, f.imHinweis)) << h.substr(0, 300);
      EXPECT_LT(h.size(), 1000u);
      ASSERT_EQ(offen.FT.Anzahl(), 1);
      EXPECT_EQ(offen.FT[0].PlattenName, "");  // the family's default object
    }
  }
}

TEST_F(DateiWerteTest, WhatTheReaderWouldRefuseIsNotSaved) {
  struct Fall {
    const char* name;
    std::function<void(Dokument&)> aendern;
    const char* imFehler;
  };
  const std::vector<Fall> faelle = {
      {"ESC in a panel name",
       [](Dokument& d) {
         d.FT[0].PlattenName =
             "P\x1B"
             "1";
       },
       "Steuerzeichen"},
      {"form feed in a remark", [](Dokument& d) { d.FE[0].Bemerkung = "a\fb"; }, "Steuerzeichen"},
      {"right-to-left override in a panel name",
       [](Dokument& d) {
         d.FT[0].PlattenName =
             "P\xE2\x80\xAE"
             "1";
       },
       "Steuerzeichen"},
      // A name holds 150 characters, and the refusal says so.
      {"zero-width space in a channel element's name",
       [](Dokument& d) {
         d.FM[0].PlattenName =
             "E\xE2\x80\x8B"
             "1";
       },
       "unsichtbares Zeichen oder ist länger als 150 Zeichen"},
      {"zero-width space in a panel name", [](Dokument& d) { d.FT[0].PlattenName = "P\u200B1"; },
       "unsichtbares Zeichen oder ist länger als 150 Zeichen"},
      {"zero-width space in the name of the panel a panel carries",
       [](Dokument& d) { d.FT[0].SetZusPlatte(-1, "P\u200B2"); }, "länger als 150 Zeichen"},
      {"zero-width space in a remark", [](Dokument& d) { d.FE[0].Bemerkung = "a\u200Bb"; },
       "länger als 32767 Zeichen"},
      {"C1 control in a remark",
       [](Dokument& d) {
         d.FE[0].Bemerkung =
             "a\xC2\x9B"
             "b";
       },
       "Steuerzeichen"},
      {"a name of 40000 characters",
       [](Dokument& d) { d.FM[0].PlattenName = std::string(40000, 'x'); }, "länger als 150"},
      {"a panel name longer than the reader takes",
       [](Dokument& d) { d.FE[0].PlattenName = std::string(151, 'x'); }, "länger als 150 Zeichen"},
      {"a building project longer than the reader takes",
       [](Dokument& d) { d.ProjDaten.BV_Addresse(std::string(151, 'N'), "", "", "", ""); },
       "Projektangabe"},
      {"a zero-width space in a view name",
       [](Dokument& d) { d.ProjDaten.Ansichten = {"No\u200Brd"}; }, "Fassadenansicht"},
      {"project number of 11 characters",
       [](Dokument& d) { d.ProjDaten.SetProjektnummer("12345678901"); }, "Projektangabe"},
      {"view name of 26 characters",
       [](Dokument& d) { d.ProjDaten.Ansichten = {std::string(26, 'A')}; }, "Fassadenansicht"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d;
    f.aendern(d);
    try {
      d.DateiText();
      ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(Contains(e.what(), "nicht gespeichert")) << e.what();
      EXPECT_TRUE(Contains(e.what(), f.imFehler)) << e.what();
      EXPECT_LT(std::string(e.what()).size(), 1000u);
    }
  }
}

TEST_F(DateiWerteTest, AStrayMarkerIsNamedAsItselfInTheObjectItStandsIn) {
  // Inserted after the key, the marker shifts every field: the note names
  // the marker, not the wind zone the shifted fields would give, and the
  // object by its name, not by the value the shift puts in the name's line.
  const struct {
    const char* schluessel;
    const char* objekt;
  } orte[] = {{"$Platte", "Platte „P1“"}, {"$Plattendaten", "Fertigteil „E1“"}};
  for (const auto& ort : orte) {
    for (const char* marker : {"vka", "fej", "ftb"}) {
      SCOPED_TRACE(std::string(ort.schluessel) + " " + marker);
      Zeilen z = zeilen_;
      const std::size_t i = Zeile(ort.schluessel) + 1;
      z.insert(z.begin() + static_cast<std::ptrdiff_t>(i), marker);
      Dokument offen;
      const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      ASSERT_EQ(e.Hinweise.size(), 1u);
      EXPECT_TRUE(Contains(
          e.Hinweise[0], "Zeile " + std::to_string(i + 1) + ": „" + marker + "“ gehört nicht dazu"))
          << e.Hinweise[0];
      EXPECT_TRUE(Contains(e.Hinweise[0], ort.objekt)) << e.Hinweise[0];
    }
  }
}

TEST_F(DateiWerteTest, DamagedProjectDataAreNamedAndOpenReadOnlyForWhatTheyAre) {
  karvelo::test::TempOrdner ordner;
  struct Fall {
    const char* name;
    std::size_t zeile;
    std::string wert;
  };
  const std::vector<Fall> faelle = {
      {"ESC in the building project", 2, "Neubau\x1B"},
      {"C1 control in the project number", 21,
       "P-\xC2\x9B"
       "7"},
      {"ESC beside a left-to-right isolate in a view name", 25, "Nord\x1B\xE2\x81\xA6"},
  };
  quelle_.ProjDaten.Ansichten = {"Nord"};
  zeilen_ = karvelo::DateiZeilen(quelle_.DateiText());
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeilen z = zeilen_;
    z[f.zeile] = f.wert;
    const std::string pfad = ordner.datei("kopf.krv");
    karvelo::test::DateiSchreiben(pfad, karvelo::ZeilenAlsDatei(z));
    Dokument offen;
    const auto e = offen.DateiLaden(pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 2u);
    EXPECT_TRUE(Contains(e.Hinweise[0], "Projektdaten der Datei sind beschädigt (Zeile " +
                                            std::to_string(f.zeile + 1)))
        << e.Hinweise[0];
    // Every object was read: the read-only note says why it is read-only.
    EXPECT_TRUE(Contains(e.Hinweise[1], "Projektdaten der Datei beschädigt sind")) << e.Hinweise[1];
    EXPECT_FALSE(Contains(e.Hinweise[1], "nicht alle Objekte")) << e.Hinweise[1];
    EXPECT_TRUE(offen.Datei.NurLesen());
    offen.Schliessen();
  }
}

}  // namespace
