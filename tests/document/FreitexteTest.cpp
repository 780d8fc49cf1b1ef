// Free texts read from a project file (names, remarks, detail names, header
// fields, view names): invisible characters (zero-width characters,
// direction marks, the byte order mark, line and paragraph separators) are
// taken out and a text longer than its field is cut, each with a note that
// names the file line and the field; the object is kept, and the next save
// writes the text as it was kept. A catalogue text or a number with such a
// character still refuses its object, as a control character does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/FeldWorte.h"
#include "core/Steuerzeichen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

// The invisible characters and what a text keeps of them.
struct Unsichtbar {
  const char* name;
  std::string zeichen;
  std::string bleibt;
};
const Unsichtbar kUnsichtbare[] = {
    {"zero-width space", "\u200B", ""},
    {"left-to-right mark", "\u200E", ""},
    {"word joiner", "\u2060", ""},
    {"byte order mark", "\uFEFF", ""},
    {"right-to-left override", "\u202E", ""},
    {"right-to-left isolate", "\u2067", ""},
    {"line separator", "\u2028", " "},
    {"paragraph separator", "\u2029", " "},
};

// A free text of each family, where it stands in the file, its field's
// name and where the opened project holds it.
struct Ort {
  const char* name;
  std::size_t zeile;
  const char* feld;
  std::function<const std::string&(const Dokument&)> text;
};

class FreitexteTest : public karvelo::test::GlobalsTest {
 protected:
  // One object of each family with a name and a remark, as lines of its
  // file.
  FreitexteTest() {
    quelle_.FT[0].PlattenName = "P1";
    quelle_.FT[0].Bemerkung = "Nord";
    quelle_.FE[0].PlattenName = "B1";
    quelle_.FM[0].PlattenName = "E1";
    quelle_.FM[0].Bemerkung = "Ost";
    quelle_.ProjDaten.Ansichten = {"Nord"};
    zeilen_ = karvelo::DateiZeilen(quelle_.DateiText());
  }
  // Index of the `n`-th line (from 1) equal to `text`.
  std::size_t Zeile(const std::string& text, int32_t n = 1) const {
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
      if (zeilen_[i] == text && --n == 0) return i;
    }
    ADD_FAILURE() << "no line " << text;
    return 0;
  }
  // The file with line `i` as `wert`, opened; the objects of each family
  // all kept.
  karvelo::DateiErgebnis Oeffnen(Dokument& d, std::size_t i, const std::string& wert) const {
    Zeilen z = zeilen_;
    z.at(i) = wert;
    return d.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
  }
  // The file as the program writes it with line `i` as `wert`.
  std::string Datei(std::size_t i, const std::string& wert) const {
    Zeilen z = zeilen_;
    z.at(i) = wert;
    return karvelo::ZeilenAlsDatei(z);
  }

  // The free texts of the file: names, remarks and detail names.
  std::vector<Ort> FreieTexte() const {
    return {
        {"hanger panel's name", Zeile("$Platte") + 19, "PlattenName",
         [](const Dokument& d) -> const std::string& { return d.FT[0].PlattenName; }},
        {"hanger panel's remark", Zeile("$Platte") + 20, "Bemerkung",
         [](const Dokument& d) -> const std::string& { return d.FT[0].Bemerkung; }},
        {"hanger's detail name", Zeile("$PKH1") + 17, "PKH1.DetailName",
         [](const Dokument& d) -> const std::string& { return d.FT[0].PKH1().DetailName; }},
        {"restraint panel's name", Zeile("$Platte", 2) + 19, "PlattenName",
         [](const Dokument& d) -> const std::string& { return d.FE[0].PlattenName; }},
        {"restraint anchor's detail name", Zeile("$PKE0") + 17, "PKE0.DetailName",
         [](const Dokument& d) -> const std::string& { return d.FE[0].PKE.at(0)->DetailName; }},
        {"channel element's name", Zeile("$Plattendaten") + 1, "PlattenName",
         [](const Dokument& d) -> const std::string& { return d.FM[0].PlattenName; }},
        {"channel element's remark", Zeile("$Plattendaten") + 3, "Bemerkung",
         [](const Dokument& d) -> const std::string& { return d.FM[0].Bemerkung; }},
        {"channel's detail name", Zeile("$Schiene") + 7, "Schiene.DetailName",
         [](const Dokument& d) -> const std::string& { return d.FM[0].VKA.GetDetailName(); }},
    };
  }

  Dokument quelle_;
  Zeilen zeilen_;
};

TEST_F(FreitexteTest, InvisibleCharactersInFreeTextsAreTakenOutWithANoteInEveryFamily) {
  for (const Ort& ort : FreieTexte()) {
    for (const Unsichtbar& u : kUnsichtbare) {
      SCOPED_TRACE(std::string(ort.name) + ", " + u.name);
      Dokument d;
      const auto e = Oeffnen(d, ort.zeile, "Nord" + u.zeichen + "1");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      ASSERT_EQ(e.Hinweise.size(), 1u);
      const std::string& h = e.Hinweise[0];
      EXPECT_TRUE(Contains(h, "wurde beim Öffnen angepasst")) << h;
      EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(ort.zeile + 1) + " (" +
                                  karvelo::FeldWorte(ort.feld) + "): unsichtbare Zeichen entfernt"))
          << h;
      EXPECT_EQ(d.FT.Anzahl() + d.FE.Anzahl() + d.FM.Anzahl(), 3);
      const std::string bleibt = "Nord" + u.bleibt + "1";
      EXPECT_EQ(ort.text(d), bleibt);
      // The next save writes the text as it was kept, and nothing else
      // otherwise.
      EXPECT_TRUE(d.DateiText() == Datei(ort.zeile, bleibt));
    }
  }
}

TEST_F(FreitexteTest, CatalogueTextsNumbersAndControlsStillRefuseTheirObject) {
  struct Fall {
    const char* name;
    std::size_t zeile;
    std::string wert;
    const char* imHinweis;
  };
  const std::string zwsp = "\u200B";
  const std::vector<Fall> faelle = {
      {"concrete class of a panel", Zeile("$Weiter") + 8, zeilen_[Zeile("$Weiter") + 8] + zwsp,
       "enthält ein Steuerzeichen"},
      {"hanger's built-in part", Zeile("$PKH1") + 18, zwsp + zeilen_[Zeile("$PKH1") + 18],
       "enthält ein Steuerzeichen"},
      {"channel profile", Zeile("$Schiene") + 1, zeilen_[Zeile("$Schiene") + 1] + zwsp,
       "enthält ein Steuerzeichen"},
      {"channel element's concrete class", Zeile("$_Beton") + 1,
       zeilen_[Zeile("$_Beton") + 1] + zwsp, "enthält ein Steuerzeichen"},
      {"a number", Zeile("$Platte") + 1, "4000" + zwsp + ",000", "enthält ein Steuerzeichen"},
      {"a C1 control in a name", Zeile("$Platte") + 19, "P\u00851", "enthält ein Steuerzeichen"},
      {"a non-character in a name", Zeile("$Plattendaten") + 1, "E\uFFFF1",
       "enthält ein Steuerzeichen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d;
    const auto e = Oeffnen(d, f.zeile, f.wert);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "fehlt im geöffneten Projekt")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(f.zeile + 1) + " " + f.imHinweis)) << h;
    EXPECT_EQ(d.FT.Anzahl() + d.FE.Anzahl() + d.FM.Anzahl(), 3);  // a default object
  }
  // A name with such a character before the refused catalogue text: the
  // note names the catalogue text's line.
  Zeilen z = zeilen_;
  const std::size_t teil = Zeile("$PKH1") + 18;
  z[Zeile("$Platte") + 19] = "P" + zwsp + "1";
  z[teil] = zwsp + z[teil];
  Dokument d;
  const auto e = d.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
  ASSERT_EQ(e.Hinweise.size(), 1u);
  EXPECT_TRUE(Contains(e.Hinweise[0], "Zeile " + std::to_string(teil + 1) + " enthält"))
      << e.Hinweise[0];
}

TEST_F(FreitexteTest, NamesAndTextsLongerThanTheirFieldAreCutWithANote) {
  std::string umlaute;
  while (karvelo::CodePointLength(umlaute) < 200) umlaute += "Überdachung Süd ";
  struct Fall {
    const char* name;
    std::size_t zeile;
    std::string wert;
    const char* feld;
    std::size_t laenge;  // what is kept, in characters (0: all of it, no note)
  };
  const std::vector<Fall> faelle = {
      {"a hanger panel's name of 10000 characters", Zeile("$Platte") + 19, std::string(10000, 'x'),
       "PlattenName", 150},
      {"a restraint panel's name of 151 characters", Zeile("$Platte", 2) + 19,
       std::string(151, 'B'), "PlattenName", 150},
      {"a channel element's name of umlauts", Zeile("$Plattendaten") + 1, umlaute, "PlattenName",
       150},
      {"a name of 150 characters", Zeile("$Platte") + 19, std::string(150, 'x'), "", 0},
      {"a remark of 100 kB", Zeile("$Platte") + 20, std::string(100000, 'r'), "Bemerkung", 32767},
      {"a detail name of 40000 characters", Zeile("$PKH1") + 17, std::string(40000, 'H'),
       "PKH1.DetailName", 32767},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d;
    const auto e = Oeffnen(d, f.zeile, f.wert);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(d.FT.Anzahl() + d.FE.Anzahl() + d.FM.Anzahl(), 3);
    const std::string bleibt =
        f.laenge == 0 ? f.wert : karvelo::CodePointSubstr(f.wert, 0, f.laenge);
    EXPECT_TRUE(d.DateiText() == Datei(f.zeile, bleibt));
    if (f.laenge == 0) {
      EXPECT_TRUE(e.Hinweise.empty());
      continue;
    }
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(f.zeile + 1) + " (" +
                                karvelo::FeldWorte(f.feld) + "): nach " + std::to_string(f.laenge) +
                                " Zeichen gekürzt"))
        << h.substr(0, 300);
    EXPECT_LT(h.size(), 1000u);
  }
  // Both at once: the note names both.
  Dokument d;
  const std::size_t name = Zeile("$Platte") + 19;
  const auto e = Oeffnen(d, name, "P\u200B" + std::string(200, 'x'));
  ASSERT_EQ(e.Hinweise.size(), 1u);
  const std::string wo = "Zeile " + std::to_string(name + 1) + " (Plattenname): ";
  EXPECT_TRUE(Contains(e.Hinweise[0],
                       wo + "unsichtbare Zeichen entfernt; " + wo + "nach 150 Zeichen gekürzt"))
      << e.Hinweise[0];
  EXPECT_EQ(d.FT[0].PlattenName, "P" + std::string(149, 'x'));
}

// The panel a panel on hangers carries names it by its name: a name cut on
// opening is cut alike where the carrying panel names it, so the link holds.
TEST_F(FreitexteTest, ACarriedPanelsNameIsCutAlikeWhereItsCarrierNamesIt) {
  Zeilen z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  std::string lang = "Nord OG Achse 1-2, ";
  while (karvelo::CodePointLength(lang) < 200) lang += "Fenster\u200B ";
  std::vector<std::size_t> zeilen;
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (z[i] == "Nord OG Achse 1-2") {
      z[i] = lang;
      zeilen.push_back(i);
    }
  }
  ASSERT_EQ(zeilen.size(), 2u);  // the carrier's "$ZusPlatte" line and the panel's name
  Dokument d;
  const auto e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_TRUE(Contains(e.Hinweise[k], "Zeile " + std::to_string(zeilen[k] + 1)) &&
                Contains(e.Hinweise[k], "nach 150 Zeichen gekürzt"))
        << e.Hinweise[k];
  }
  const std::string gekuerzt =
      karvelo::CodePointSubstr(karvelo::WithoutInvisibleFormat(lang), 0, 150);
  EXPECT_EQ(d.FT[1].PlattenName, gekuerzt);
  EXPECT_EQ(d.FT[0].GetZusPlattenName(), gekuerzt);
  EXPECT_EQ(d.FT[0].GetZusPlattenIndex(), 1);
}

TEST_F(FreitexteTest, HeaderFieldsLoseInvisibleCharactersAndAreCutWithANote) {
  karvelo::test::TempOrdner ordner;
  struct Fall {
    const char* name;
    std::size_t zeile;
    std::string wert;
    std::string bleibt;
    const char* hinweis;
  };
  const std::vector<Fall> faelle = {
      {"right-to-left isolate in the building project", 2, "Neubau\u2067 Nord", "Neubau Nord",
       "Zeile 3 (Bauvorhaben): unsichtbare Zeichen entfernt"},
      {"line separator in the town", 9, "Kiel\u2028Süd", "Kiel Süd",
       "Zeile 10 (Ort): unsichtbare Zeichen entfernt"},
      {"zero-width space in a view name", 25, "No\u200Brd", "Nord",
       "Zeile 26 (Fassadenansichten): unsichtbare Zeichen entfernt"},
      {"a building project of 10000 characters", 2, std::string(10000, 'N'), std::string(150, 'N'),
       "Zeile 3 (Bauvorhaben): nach 150 Zeichen gekürzt"},
      {"a project number longer than its edit", 21, "12345678901", "1234567890",
       "Zeile 22 (Projektnummer): nach 10 Zeichen gekürzt"},
      {"a date longer than its edit", 6, "01.02.20245", "01.02.2024",
       "Zeile 7 (Datum): nach 10 Zeichen gekürzt"},
      // The blanks around a date are taken before its length counts.
      {"a date with a leading blank", 6, " 12.03.2026", "12.03.2026",
       "Zeile 7 (Datum): Leerzeichen vor oder hinter dem Datum entfernt"},
      {"a date led by a no-break space (pasted from a word processor)", 6, "\u00A012.03.2026",
       "12.03.2026", "Zeile 7 (Datum): Leerzeichen vor oder hinter dem Datum entfernt"},
      {"a date between a narrow no-break space and an ideographic space", 6,
       "\u202F12.03.2026\u3000", "12.03.2026",
       "Zeile 7 (Datum): Leerzeichen vor oder hinter dem Datum entfernt"},
      {"a date with a trailing blank", 6, "01.02.2024 ", "01.02.2024",
       "Zeile 7 (Datum): Leerzeichen vor oder hinter dem Datum entfernt"},
      {"a short date between blanks", 6, "   1.3.2026   ", "1.3.2026",
       "Zeile 7 (Datum): Leerzeichen vor oder hinter dem Datum entfernt"},
      // A cut or a removed invisible character can leave blanks at an end:
      // they go too, or the date saved would be changed again when opened.
      {"a date cut before a blank", 6, "2x FAZ II 16/25", "2x FAZ II",
       "Zeile 7 (Datum): Leerzeichen vor oder hinter dem Datum entfernt; Zeile 7 (Datum): "
       "nach 10 Zeichen gekürzt"},
      {"a date behind an invisible character and a blank", 6, "\u200B 12.03.2026", "12.03.2026",
       "Zeile 7 (Datum): unsichtbare Zeichen entfernt; Zeile 7 (Datum): Leerzeichen vor oder "
       "hinter dem Datum entfernt"},
      {"a view name longer than its edit", 25, std::string(26, 'A'), std::string(25, 'A'),
       "Zeile 26 (Fassadenansichten): nach 25 Zeichen gekürzt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string pfad = ordner.datei("kopf.krv");
    karvelo::test::DateiSchreiben(pfad, Datei(f.zeile, f.wert));
    Dokument d;
    const auto e = d.DateiLaden(pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    EXPECT_TRUE(Contains(e.Hinweise[0], "Die Projektdaten wurden beim Öffnen angepasst: ") &&
                Contains(e.Hinweise[0], f.hinweis))
        << e.Hinweise[0];
    EXPECT_FALSE(d.Datei.NurLesen());
    EXPECT_TRUE(d.DateiText() == Datei(f.zeile, f.bleibt));
    d.Schliessen();
  }
}

}  // namespace
