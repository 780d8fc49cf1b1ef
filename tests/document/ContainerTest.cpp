/*
 * Checks the layer that turns the bytes of a project file into text lines, sections, object blocks
 * and a header, and the layer that writes them back. Bytes go first through DateiZeilen, which
 * settles encoding and line ends; ContainerLesen then finds the section markers, cuts each section
 * at its object keys and judges whether the file is whole. The writer side is ContainerZeilen,
 * which lays out the lines, and ZeilenAlsDatei, which encodes them. Smaller tables cover file name
 * endings and the free texts that may be stored. Tests that read or write header fields run in the
 * GlobalsTest fixture, the others need no shared state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Text.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::ContainerLesen;
using karvelo::DateiZeilen;
using karvelo::Familie;
using karvelo::test::GlobalsTest;

using Zeilen = std::vector<std::string>;

// Gives every line its CR LF, the last one included, so a file built here never ends inside a
// line. No byte order mark is written, and no lines at all give an empty file.
std::string Datei(const Zeilen& z) {
  std::string s;
  for (const auto& l : z) s += l + "\r\n";
  return s;
}

// Each expected text is UTF-8, whatever the encoding of the input. A line end closes its line and
// opens no further one: the Windows-1252 case ends in CR LF and still gives two lines, not three.
TEST(ContainerEncoding, BomDecidesAndLineEndsAllCount) {
  struct Fall {
    const char* name;
    std::string bytes;
    Zeilen erwartet;
  };
  // The literals are split after a hex escape because a following letter such as "e" or "b" would
  // be read as another hex digit. The UTF-16 inputs hold zero bytes, so their lengths (10 and 8)
  // are passed explicitly; without them the string would stop at the first zero. In "lf and cr"
  // the CR LF after "c" counts as one end, and the CR LF after it makes the empty line.
  const std::vector<Fall> faelle = {
      {"utf8 bom",
       "\xEF\xBB\xBF"
       "Stra\xC3\x9F"
       "e\r\nx",
       {"Straße", "x"}},
      {"no bom is 1252",
       "M\xFC"
       "nchen\r\n\x80\r\n",
       {"München", "€"}},
      // Without a mark, UTF-8 with multi-byte sequences is UTF-8 (an editor
      // dropped the mark); a stray byte among them is a Windows-1252
      // character (FremdeBytesTest).
      {"utf8 without bom",
       "Rundh\xC3\xBC"
       "lse \xC3\x98 20x140\r\n\xE2\x82\xAC\r\n",
       {"Rundhülse Ø 20x140", "€"}},
      {"utf16 le",
       std::string("\xFF\xFE"
                   "a\0\r\0\n\0\xE4\0",
                   10),
       {"a", "ä"}},
      {"utf16 be", std::string("\xFE\xFF\0a\0\n\0b", 8), {"a", "b"}},
      {"lf and cr", "a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}},
      {"empty file", "", {}},
      {"bom only", "\xEF\xBB\xBF", {}},
      {"broken utf8 after bom",
       "\xEF\xBB\xBF"
       "a\xFC",
       {"aü"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DateiZeilen(f.bytes), f.erwartet);
  }
}

// A Windows-1252 file without a mark whose few high bytes happen to pair up
// as valid UTF-8 keeps its letters; a UTF-8 file whose mark was dropped
// still reads as UTF-8 with every sign and letter its names may hold.
TEST(ContainerEncoding, Windows1252ThatLooksLikeUtf8KeepsItsLetters) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::string erwartet;
  };
  // In "times before a superscript" the bytes D7 B2 form a well-formed UTF-8 pair (U+05F2), yet
  // the expected text is "×²": validity alone must not decide for UTF-8. The first case also holds
  // E4 followed by "b", which is no UTF-8; the second drops that hint and leaves only the
  // valid-looking pair.
  const std::vector<Fall> faelle = {
      {"diameter before a non-breaking space",
       "Rundst\xE4"
       "be: \xD8\xA0"
       "12",
       "Rundstäbe: Ø\u00A012"},
      {"only the diameter before a non-breaking space",
       "Dorn \xD8\xA0"
       "20",
       "Dorn Ø\u00A020"},
      {"sharp s before a non-breaking space",
       "Ma\xDF\xA0"
       "1:50",
       "Maß\u00A01:50"},
      {"times before a superscript", "4\xD7\xB2", "4×²"},
      {"e acute before a dash and an ellipsis", "caf\xE9\x96\x85", "café–…"},
      {"utf8 german",
       "Stra\xC3\x9F"
       "e \xE2\x80\x9E"
       "M\xC3\xBC"
       "nchen\xE2\x80\x9C 20 \xC2\xB0"
       "C",
       "Straße „München“ 20 °C"},
      {"utf8 signs", "\xCE\xB3Ms \xE2\x89\xA4 1,5 \xE2\x82\xAC \xC3\x98 \xE2\x8C\x80",
       "γMs ≤ 1,5 € Ø ⌀"},
      {"utf8 names",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA \xC4\x8C"
       "esk\xC3\xBD \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
       "Łódź Český Москва"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DateiZeilen(f.bytes + "\r\n"), Zeilen{f.erwartet});
  }
}

// A UTF-8 file whose mark was dropped reads as UTF-8 whatever letters it
// holds, each of these alone deciding for its file: letters and signs of
// other languages, units and scripts, none of which German or English
// Windows-1252 text forms.
TEST(ContainerEncoding, Utf8WithoutTheMarkReadsAsUtf8WhateverItsLetters) {
  const struct {
    const char* name;
    const char* text;
  } faelle[] = {
      {"capital sharp s", "GRO\u1E9E"},
      {"Romanian s and t with comma", "\u0218tefan \u021Airiac, Timi\u0219oara, \u021B"},
      {"square metre", "Fl\u00E4che 12 \u33A1"},
      {"square metre alone", "12 \u33A1"},
      {"millimetre alone", "Fuge 20 \u339C"},
      {"Vietnamese letters", "Nguy\u1EC5n Th\u1ECB Ph\u01B0\u01A1ng"},
      {"one Vietnamese letter", "S\u1ED1 1"},
      {"modifier letter apostrophe", "Hawai\u02BCi"},
      {"Chinese", "\u7B2C\u4E8C\u671F \u5E7F\u573A"},
      {"Hebrew", "\u05D9\u05D4\u05D5\u05D3\u05D4"},
      {"Arabic", "\u0633\u0627\u0631\u0629"},
      {"an emoji", "Nord \U0001F3D7"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The "ftb" line is pure ASCII and reads the same in both encodings, so the second line alone
    // decides.
    EXPECT_EQ(DateiZeilen(std::string("ftb\r\n") + f.text + "\r\n"), (Zeilen{"ftb", f.text}));
  }
}

// What the README names as the known limit: a file without the mark whose
// every character beyond ASCII is one of these reads as Windows-1252 (the
// characters' UTF-8 bytes are Windows-1252 text of the look-alike kind),
// and one other letter anywhere in the file makes it UTF-8.
TEST(ContainerEncoding, TheLookAlikesTheReadmeNamesReadAsUtf8OnlyBesideAnotherLetter) {
  const char* const namen[] = {
      "\u0259",              // a lone schwa
      "B\u0259rd\u0259",     // Azerbaijani
      "K\u0254fi",           // open o (Twi)
      "\u0256\u025B",        // d with tail, open e
      "\u0240 \u0244",       // Latin Extended-B
      "\u05E0",              // Hebrew nun
      "\u05F0",              // Yiddish double vav
      "\u0633\u0631",        // Arabic seen, reh
      "\u0B95\u0BAE\u0BB2",  // Tamil
      "\u0C05\u0C2E\u0C32",  // Telugu
      "\u0C95\u0CAE\u0CB2",  // Kannada
      "\u0D15\u0D2E\u0D32",  // Malayalam
      "\u0F40\u0F42",        // Tibetan
      "\u0E51\u0E52",        // Thai digits
      "\u9EC4",              // Chinese surname Huang
      "\u4F55",              // He
      "\u91D1",              // Jin
      "\uAE40",              // Korean surname Kim
      "\uBC15",              // Park
      "\uAC15",              // Kang
  };
  for (const char* n : namen) {
    SCOPED_TRACE(n);
    const std::string name = n;
    // Expects the name's UTF-8 bytes taken one by one as Windows-1252 characters. The lone schwa
    // is C9 99 in UTF-8 and so comes out as "É™".
    EXPECT_EQ(DateiZeilen("ftb\r\n" + name + "\r\n"), (Zeilen{"ftb", karvelo::Cp1252ToUtf8(name)}));
    // The added line stands after the name and still changes how the name is read: the encoding is
    // chosen once for the whole file, not line by line.
    EXPECT_EQ(DateiZeilen("ftb\r\n" + name + "\r\nStra\u00DFe\r\n"),
              (Zeilen{"ftb", name, "Straße"}));
  }
}

// Every text of the program's own string and language tables that holds a
// letter or sign beyond ASCII reads, written in Windows-1252 without a mark,
// as Windows-1252.
TEST(ContainerEncoding, TheProgramsOwnTextsInWindows1252ReadAsWindows1252) {
  // Both sources are collected in UTF-8, so that the loop at the end can convert each text to
  // Windows-1252 and compare the result with the text itself.
  std::vector<std::string> texte;  // UTF-8
  for (const auto& e : std::filesystem::directory_iterator(std::string(karvelo::test::SourceDir()) +
                                                           "/resources/strings")) {
    std::ifstream in(e.path());
    for (std::string zeile; std::getline(in, zeile);) {
      if (zeile.empty() || zeile[0] == '#') continue;
      const std::vector<std::string> spalten = karvelo::Split(zeile, "\t");
      // Leaves out the first column and takes the rest as texts. The range needs at least one
      // column, or begin() + 1 would lie past the end.
      texte.insert(texte.end(), spalten.begin() + 1, spalten.end());
    }
  }
  for (const auto& e : std::filesystem::recursive_directory_iterator(
           std::string(karvelo::test::SourceDir()) + "/resources/lang")) {
    if (!e.is_regular_file()) continue;
    // These files are taken as Windows-1252 and converted below. Opened in binary mode they keep
    // the CR of a CR LF end, since getline removes only the LF; the CR is therefore cut off by
    // hand.
    std::ifstream in(e.path(), std::ios::binary);
    for (std::string zeile; std::getline(in, zeile);) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      texte.push_back(karvelo::Cp1252ToUtf8(zeile));
    }
  }
  int32_t geprueft = 0;
  for (const std::string& t : texte) {
    // Passes over texts that cannot test the choice: pure ASCII reads alike in both encodings, and
    // a text with a character outside Windows-1252 cannot be written in it.
    if (std::all_of(t.begin(), t.end(), [](char c) { return (c & 0x80) == 0; }) ||
        !karvelo::FitsCp1252(t))
      continue;
    ++geprueft;
    EXPECT_EQ(DateiZeilen("ftb\r\n" + karvelo::Utf8ToCp1252(t) + "\r\n"), (Zeilen{"ftb", t}));
  }
  // Guards against a test that passes because it found next to nothing to compare, for instance
  // when the tables could not be read.
  EXPECT_GT(geprueft, 400);
}

TEST(ContainerEncoding, WritesBomAndCrLfAndSplitsMultiLineEntries) {
  // Four entries become six lines: the second and third are split at their inner breaks, and the
  // lone LF in "c\nd" is written as CR LF too. The empty entry still takes a line, hence the
  // double CR LF at the end.
  EXPECT_EQ(karvelo::ZeilenAlsDatei({"ftb", "a\r\nb", "c\nd", ""}),
            "\xEF\xBB\xBF"
            "ftb\r\na\r\nb\r\nc\r\nd\r\n\r\n");
}

// A section that holds no object key still counts one block, not none: "marker followed by marker"
// expects 1 for all three families.
struct SplitFall {
  const char* name;
  Zeilen datei;
  // Number of object blocks per family; -1 = the family has no section.
  int hz, ej, vka;
};

TEST(ContainerSections, SplitTable) {
  // The table pins when a marker line begins a section: when an object key of its own family, the
  // project block, another marker or the end of the file follows. So "fej" before "$Platte" begins
  // one, while "fej" before "1" and "vka" before "$Platte" stay lines of the running block.
  // Upper-case "VKA" counts only as the first line of a file without other markers. Of two
  // sections of one family the later replaces the earlier, so the case with 1 and then 3 panels
  // expects 3, not 4.
  const std::vector<SplitFall> faelle = {
      {"all three", {"ftb", "$Platte", "fej", "$Platte", "$Platte", "vka", "$VKA"}, 1, 2, 1},
      {"VKA alone is a channel file", {"VKA", "$VKA", "a", "$VKA"}, -1, -1, 2},
      {"VKA in the middle is an ordinary line", {"ftb", "$Platte", "VKA", "$VKA"}, 1, -1, -1},
      {"VKA after a marker file", {"VKA", "$VKA", "fej", "$Platte"}, -1, 1, -1},
      {"channel section missing", {"ftb", "$Platte", "fej", "$Platte"}, 1, 1, -1},
      {"old restraint file", {"fej", "$Platte", "x", "$Platte"}, -1, 2, -1},
      {"marker followed by marker", {"ftb", "fej", "vka"}, 1, 1, 1},
      {"last of two sections wins",
       {"fej", "$Platte", "fej", "$Platte", "$Platte", "$Platte"},
       -1,
       3,
       -1},
      {"markers compared with case", {"FTB", "$Platte", "Fej"}, -1, -1, -1},
      {"a marker inside a block is an ordinary line",
       {"ftb", "$Platte", "fej", "1", "$Platte"},
       2,
       -1,
       -1},
      {"a channel marker before a panel block is no section",
       {"ftb", "$Platte", "vka", "$Platte"},
       2,
       -1,
       -1},
      {"a marker as the last line begins an empty section", {"ftb", "$Platte", "fej"}, 1, 1, -1},
      {"a marker before the project block begins a section",
       {"fej", "$Platte", "ftb", "$Projekt"},
       1,
       1,
       -1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto inhalt = ContainerLesen(Datei(f.datei), TProjektDaten());
    // The order must match the indexes of Bloecke: 0 for "ftb", 1 for "fej", 2 for "vka".
    const int erwartet[3] = {f.hz, f.ej, f.vka};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto& b = inhalt.Bloecke[static_cast<std::size_t>(i)];
      EXPECT_EQ(b.has_value() ? static_cast<int>(b->size()) : -1, erwartet[i]);
    }
  }
}

TEST(ContainerSections, ObjectBlocksBeginWithTheirKey) {
  // The last "$Platte" stands in the channel section, whose blocks begin with "$VKA", so it is an
  // ordinary line of the block before it and starts no new one.
  const auto inhalt =
      ContainerLesen(Datei({"ftb", "$Platte", "1", "$Platte", "2", "vka", "$VKA", "x", "$Platte"}),
                     TProjektDaten());
  // An ASSERT rather than an EXPECT, because the next line dereferences the optional, which is
  // undefined when the section is absent.
  ASSERT_TRUE(inhalt.Bloecke[0]);
  EXPECT_EQ(*inhalt.Bloecke[0], (std::vector<Zeilen>{{"$Platte", "1"}, {"$Platte", "2"}}));
  ASSERT_TRUE(inhalt.Bloecke[2]);
  EXPECT_EQ(*inhalt.Bloecke[2], (std::vector<Zeilen>{{"$VKA", "x", "$Platte"}}));
}

// Builds a header in which each field's text names its own index: "F7" stands at index 7 from the
// marker. The marker is at 0, "$Projekt" at 1, the fields at 2 to 22, "$Ansichten" at 23, the
// count at 24 and the view names from 25 on. Tests that overwrite [23] or [24] depend on this
// layout.
Zeilen KopfBlock(const std::string& marker, int32_t ansichten) {
  Zeilen z = {marker, "$Projekt"};
  for (int i = 2; i <= 22; ++i) z.push_back("F" + std::to_string(i));
  z.push_back("$Ansichten");
  z.push_back(std::to_string(ansichten));
  for (int i = 0; i < ansichten; ++i) z.push_back("A" + std::to_string(i));
  return z;
}

TEST_F(GlobalsTest, ContainerHeaderAtFixedIndexes) {
  Zeilen d = KopfBlock("ftb", 2);
  // The header is read only when an object key follows it in the section; without this line
  // KopfGelesen would be false.
  d.push_back("$Platte");
  const auto inhalt = ContainerLesen(Datei(d), TProjektDaten());
  ASSERT_TRUE(inhalt.KopfGelesen);
  const TProjektDaten& k = inhalt.Kopf;
  EXPECT_EQ(k.GetBauvorhaben(), "F2");
  EXPECT_EQ(k.GetBauvorhabenZ2(), "F3");
  EXPECT_EQ(k.GetAufsteller(), "F4");
  EXPECT_EQ(k.GetAufstellerZ2(), "F5");
  EXPECT_EQ(k.GetDatum(), "F6");
  EXPECT_EQ(k.GetStrasse(false), "F7");
  EXPECT_EQ(k.GetPLZ(false), "F8");
  EXPECT_EQ(k.GetOrt(false), "F9");
  EXPECT_EQ(k.GetA_Strasse(false), "F10");
  EXPECT_EQ(k.GetA_Ort(false), "F12");
  EXPECT_EQ(k.GetBauherr(), "F13");
  EXPECT_EQ(k.GetBau_Ort(false), "F16");
  EXPECT_EQ(k.GetAuftraggeber(), "F17");
  EXPECT_EQ(k.GetKunde_Ort(false), "F20");
  EXPECT_EQ(k.GetProjektnummer(), "F21");
  EXPECT_EQ(k.GetBearbeiter(), "F22");
  EXPECT_EQ(k.Ansichten, (Zeilen{"A0", "A1"}));
}

TEST_F(GlobalsTest, ContainerHeaderViewsRules) {
  // Stands for the project already open. Its view "alt" shows up in a result only where the reader
  // keeps the old views instead of taking the file's.
  TProjektDaten bisher;
  bisher.Ansichten = {"alt"};
  struct Fall {
    const char* name;
    Zeilen block;
    Zeilen erwartet;
  };
  Zeilen ohneAnsichten = KopfBlock("fej", 0);
  ohneAnsichten[23] = "$Anders";
  Zeilen keineZahl = KopfBlock("fej", 0);
  keineZahl[24] = "zwei";
  Zeilen zuViele = KopfBlock("fej", 2);
  // The count is a valid number but far beyond the two names present. The reader has to stop at
  // the end of the header block, so it returns A0 and A1 and does not take the "$Platte" line
  // appended below as a view.
  zuViele[24] = "2000000000";
  const std::vector<Fall> faelle = {
      {"count 0", KopfBlock("fej", 0), {}},
      {"negative count",
       [] {
         auto z = KopfBlock("fej", 0);
         // A negative count is still a number and means no views, so the old ones are dropped.
         // That differs from "zwei", which is no number and leaves them in place.
         z[24] = "-3";
         return z;
       }(),
       {}},
      {"no views key keeps views", ohneAnsichten, {"alt"}},
      {"count not a number keeps views", keineZahl, {"alt"}},
      {"count checked against the lines", zuViele, {"A0", "A1"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeilen d = f.block;
    d.push_back("$Platte");
    const auto inhalt = ContainerLesen(Datei(d), bisher);
    // Damage to the views does not cost the rest of the header: it counts as read in every case of
    // the table.
    EXPECT_TRUE(inhalt.KopfGelesen);
    EXPECT_EQ(inhalt.Kopf.Ansichten, f.erwartet);
  }
}

TEST_F(GlobalsTest, ContainerHeaderInAnySectionAndNotWithoutObjectKey) {
  // The restraint section may carry the header too.
  Zeilen d = {"ftb", "$Platte"};
  Zeilen fej = KopfBlock("fej", 1);
  // The header now begins at file index 2, so "F2" stands at file index 4. Finding it shows that
  // the fixed indexes count from the section's marker, not from the start of the file.
  d.insert(d.end(), fej.begin(), fej.end());
  d.push_back("$Platte");
  auto inhalt = ContainerLesen(Datei(d), TProjektDaten());
  EXPECT_TRUE(inhalt.KopfGelesen);
  EXPECT_EQ(inhalt.Kopf.GetBauvorhaben(), "F2");
  // A section without any object key: its only block is an object block.
  inhalt = ContainerLesen(Datei(KopfBlock("ftb", 1)), TProjektDaten());
  EXPECT_FALSE(inhalt.KopfGelesen);
  ASSERT_TRUE(inhalt.Bloecke[0]);
  EXPECT_EQ(inhalt.Bloecke[0]->size(), 1u);
}

TEST_F(GlobalsTest, ContainerWriterLayout) {
  TProjektDaten k;
  k.Setzen("BV", "BV2", "Auf", "Auf2", "PNr", "01.02.2026");
  k.Ansichten = {"Nord", "Süd"};
  // The three line lists go in as panels under "ftb", panels under "fej" and channels under "vka".
  // The "ftb" marker comes from the header part, the other two markers are put before their lists.
  const Zeilen z = karvelo::ContainerZeilen(
      k, {Zeilen{"$Platte", "h"}, Zeilen{"$Platte", "e"}, Zeilen{"$VKA", "v"}});
  // The sum follows the layout: 27 header lines (25 fixed ones and two views), 3 format lines, 2
  // lines of the first section, then marker plus 2 lines for each of the other two, 38 in all. It
  // is asserted because the indexes below would otherwise run past the end.
  ASSERT_EQ(z.size(), 27u + 3 + 2 + 1 + 2 + 1 + 2);
  EXPECT_EQ(z[0], "ftb");
  EXPECT_EQ(z[1], "$Projekt");
  EXPECT_EQ(z[2], "BV");
  // The file's order is not that of the arguments of Setzen: the date, passed last, goes to index
  // 6, and the project number, passed before it, to index 21.
  EXPECT_EQ(z[6], "01.02.2026");
  EXPECT_EQ(z[21], "PNr");
  EXPECT_EQ(z[23], "$Ansichten");
  EXPECT_EQ(z[24], "2");
  EXPECT_EQ(z[26], "Süd");
  // The format lines: key, revision, the version that wrote the file.
  EXPECT_EQ(z[27], "$Format");
  EXPECT_EQ(z[28], "2");
  EXPECT_EQ(z[29], "3.1.89");
  EXPECT_EQ(z[30], "$Platte");
  EXPECT_EQ(z[32], "fej");
  EXPECT_EQ(z[35], "vka");
  EXPECT_EQ(z[37], "v");
}

TEST(ContainerNames, ExtensionRule) {
  // The ending is appended, never exchanged, and compared with case: "x.KRV" becomes "x.KRV.krv".
  // A dot in a folder name does not count as an ending.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"/p/x", "/p/x.krv"},         {"/p/x.KRV", "/p/x.KRV.krv"}, {"/p/x.krv", "/p/x.krv"},
      {"/p/a.b/x", "/p/a.b/x.krv"}, {"/p/x.ftb", "/p/x.ftb.krv"},
  };
  for (const auto& [ein, aus] : faelle) {
    SCOPED_TRACE(ein);
    EXPECT_EQ(karvelo::MitKrvEndung(ein), aus);
  }
}

TEST(ContainerNames, LoadMatrixTargetRule) {
  // Unlike the rule for project files, this one replaces the last ending, so "a.b.c" becomes
  // "a.b.csv". A dot in the folder name is left alone, and a file named just "csv" keeps its name.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"/p/matrix.txt", "/p/matrix.csv"},
      {"/p/matrix", "/p/matrix.csv"},
      {"/p/a.b.c", "/p/a.b.csv"},
      {"/p/ordner.x/matrix", "/p/ordner.x/matrix.csv"},
      {"/p/csv", "/p/csv"},
      {"/p/m.csv", "/p/m.csv"},
  };
  for (const auto& [ein, aus] : faelle) {
    SCOPED_TRACE(ein);
    EXPECT_EQ(karvelo::MitCsvEndung(ein), aus);
  }
}

TEST(ContainerFreeText, Validator) {
  using karvelo::FreitextFehler;
  struct Fall {
    const char* text;
    bool mehrzeilig;
    FreitextFehler erwartet;
  };
  // A dollar sign is refused anywhere in the text, since the keys of the format begin with it. A
  // marker is refused only as a whole line in its exact case, so "ftb2" and "FTB" pass. With
  // mehrzeilig set, breaks are allowed but each line is still held against the markers, which is
  // why "x\r\nvka\r\ny" fails.
  const std::vector<Fall> faelle = {
      {"Platte 1", false, FreitextFehler::Keiner},
      {"Preis 5$", false, FreitextFehler::Dollar},
      {"a\r\nb", true, FreitextFehler::Keiner},
      {"$Platte", true, FreitextFehler::Dollar},
      {"a\nb", false, FreitextFehler::Zeilenumbruch},
      {"a\rb", false, FreitextFehler::Zeilenumbruch},
      {"ftb", false, FreitextFehler::Markerzeile},
      {"x\r\nvka\r\ny", true, FreitextFehler::Markerzeile},
      {"fej", true, FreitextFehler::Markerzeile},
      {"FTB", false, FreitextFehler::Keiner},
      {"ftb2", false, FreitextFehler::Keiner},
      {"", false, FreitextFehler::Keiner},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(karvelo::FreitextPruefen(f.text, f.mehrzeilig), f.erwartet);
  }
}

}  // namespace

namespace {

TEST(ContainerCheck, WhatIsTakenForAWholeProject) {
  using karvelo::ContainerBefund;
  const std::string bom = "\xEF\xBB\xBF";
  struct Fall {
    const char* name;
    std::string bytes;
    // Passed on as the third argument of ContainerLesen; when set, a file lacking one of the three
    // sections is reported as SektionFehlt.
    bool krv;
    ContainerBefund befund;
    std::optional<Familie> sektion;  // the section named
  };
  // A marker without an object is a cut only at the end of the file: "ftb", "fej" alone is cut in
  // the "fej" section, while the last case has both of them empty and is whole because "$VKA"
  // follows. An unfinished last line is a cut here only if it starts like a key: "$Zu" is one,
  // "300" is not.
  const std::vector<Fall> faelle = {
      {"empty file", "", false, ContainerBefund::KeinProjekt, {}},
      {"byte order mark only", bom, false, ContainerBefund::KeinProjekt, {}},
      {"lines before the first marker",
       "junk\r\nftb\r\n$Platte\r\n",
       false,
       ContainerBefund::KeinProjekt,
       {}},
      {"old restraint file", "fej\r\n$Platte\r\n", false, ContainerBefund::Ok, {}},
      {"old channel file", "VKA\r\n$VKA\r\n", false, ContainerBefund::Ok, {}},
      // The block's reader judges whether "300" is its last line or stray.
      {"last line without its line end", "fej\r\n$Platte\r\n300", false, ContainerBefund::Ok, {}},
      {"last line without its line end, the start of a key", "fej\r\n$Platte\r\n300\r\n$Zu", false,
       ContainerBefund::Abgeschnitten, Familie::EJ},
      {"project block cut", "ftb\r\n$Projekt\r\nNeubau\r\n", false, ContainerBefund::Abgeschnitten,
       Familie::HZ},
      {"current format, marker without object at the end", bom + "ftb\r\n", false,
       ContainerBefund::Abgeschnitten, Familie::HZ},
      {"without mark, marker without object at the end", "ftb\r\nfej\r\n", false,
       ContainerBefund::Abgeschnitten, Familie::EJ},
      {"krv without the other sections",
       "fej\r\n$Platte\r\n",
       true,
       ContainerBefund::SektionFehlt,
       {}},
      {"krv with all three", "ftb\r\nfej\r\nvka\r\n$VKA\r\n", true, ContainerBefund::Ok, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto inhalt = ContainerLesen(f.bytes, TProjektDaten(), f.krv);
    EXPECT_EQ(inhalt.Befund, f.befund);
    EXPECT_EQ(inhalt.Sektion, f.sektion);
  }
  // With SektionFehlt the section field stays empty, as the table shows; the absent families are
  // listed in Fehlend instead, since there may be more than one.
  const auto fehlend = ContainerLesen("fej\r\n$Platte\r\n", TProjektDaten(), true).Fehlend;
  EXPECT_EQ(fehlend, (std::vector<Familie>{Familie::HZ, Familie::VKA}));
  // Every file has its last block checked, with or without mark; a last
  // line without line end goes to that block's reader.
  for (const std::string& marke : {bom, std::string()}) {
    const auto ganz = ContainerLesen(marke + "ftb\r\n$Platte\r\n", TProjektDaten());
    EXPECT_EQ(ganz.Befund, ContainerBefund::Ok);
    EXPECT_EQ(ganz.KontrolleLetzterBlock, Familie::HZ);
    const std::string ohneEnde = marke + "fej\r\n$Platte\r\n300";
    const auto offen = karvelo::ContainerAnsehen(ohneEnde, TProjektDaten());
    ASSERT_TRUE(offen.Texte[1].has_value());
    // Text holds only finished lines, with their line ends; the unfinished rest is kept apart, so
    // that the block's reader can decide about it.
    EXPECT_EQ(offen.Texte[1]->back().Text, "$Platte\r\n");
    EXPECT_EQ(offen.Texte[1]->back().OhneZeilenende, "300");
  }
  // Recognising a project file ignores case, although MitKrvEndung does not. Only the ending of
  // the file itself counts, not one in a folder name.
  EXPECT_TRUE(karvelo::IstKrvDatei("/a/b.KRV"));
  EXPECT_FALSE(karvelo::IstKrvDatei("/a.krv/b.ftb"));
}

TEST(ContainerCheck, LastBlockComparedWithWhatItsObjectWrites) {
  // The entry "b\r\nc" is one written value but two lines in a file, so the comparison has to
  // split it first: these 8 entries stand for 9 lines.
  const Zeilen geschrieben = {"$VKA", "a", "b\r\nc", "$_Last_0", "1", "2", "", ""};
  struct Fall {
    const char* name;
    Zeilen gelesen;
    bool ganz;
  };
  // One filler line too few, 8 lines instead of 9, is enough to call the block cut. A block with a
  // key the object does not write, such as "$Fremd", is not reported as cut, although it is
  // shorter than what would be written.
  const std::vector<Fall> faelle = {
      {"whole", {"$VKA", "a", "b", "c", "$_Last_0", "1", "2", "", ""}, true},
      {"filler lines missing", {"$VKA", "a", "b", "c", "$_Last_0", "1", "2", ""}, false},
      {"cut before the last key", {"$VKA", "a", "b"}, false},
      {"a key the writer does not write", {"$VKA", "$Fremd"}, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(karvelo::BlockVollstaendig(f.gelesen, geschrieben), f.ganz);
  }
}

}  // namespace
