// Bytes that are not UTF-8 in a project file read as UTF-8 (a line pasted
// from a Windows-1252 text, a character beyond U+FFFF written as two
// surrogates, as CESU-8 does): each such byte is read as its Windows-1252
// character, sequence by sequence, with the byte order mark or without
// it, so that the rest of the file keeps its letters; the opening note
// names every line that held such bytes, and the next save writes what was
// read, in UTF-8.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

TEST(FremdeBytes, StrayBytesInUtf8ReadAsWindows1252AndTheirLinesAreNamed) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Fall {
    const char* name;
    std::string bytes;
    Zeilen erwartet;
    std::vector<int32_t> fremd;  // the lines named
  };
  const std::vector<Fall> faelle = {
      {"a line pasted in Windows-1252, without the mark",
       "ftb\r\nParkhaus Bahnhofstra\xC3\x9F"
       "e\r\nTreppe S\xFC"
       "d\r\nBahnhofstra\xC3\x9F"
       "e 30\r\n",
       {"ftb", "Parkhaus Bahnhofstraße", "Treppe Süd", "Bahnhofstraße 30"},
       {3}},
      {"an emoji as a CESU-8 pair, without the mark",
       "ftb\r\nParkhaus S\xC3\xBC"
       "d\r\nNord \xED\xA0\xBC\xED\xBF\x97\r\n",
       {"ftb", "Parkhaus Süd", "Nord \u00ED\u00A0\u00BC\u00ED\u00BF\u2014"},
       {3}},
      {"a stray byte with the mark",
       bom + "ftb\r\nTreppe \x80 Ost\r\n",
       {"ftb", "Treppe € Ost"},
       {2}},
      // As many as the stray bytes, each a letter before a sign in
      // Windows-1252: the pair's line is the one named.
      {"Windows-1252 with as many UTF-8-looking pairs as umlauts",
       "ftb\r\nS\xFC"
       "d\r\n\xC4\x93 Ost 0\r\n",
       {"ftb", "Süd", "\u0113 Ost 0"},
       {3}},
      {"a letter in UTF-8 and one in Windows-1252",
       "\xC3\xBC\r\nM\xFC"
       "nchen\r\n",
       {"ü", "München"},
       {2}},
      {"every line end counts, a line is named once",
       bom + "a\x80\x80"
             "b\nc\rd\x9F\r\ne\xE4",
       {"a€€b", "c", "dŸ", "eä"},
       {1, 3, 4}},
      // A Windows-1252 file as a whole: its bytes are Windows-1252 text,
      // none of them stray.
      {"Windows-1252 only",
       "ftb\r\nM\xFC"
       "nchen \x80\r\n",
       {"ftb", "München €"},
       {}},
      {"Windows-1252 whose high bytes pair up as its own look-alike",
       "ftb\r\nMa\xDF\xA0"
       "1:50\r\nM\xFC"
       "nchen\r\n",
       {"ftb", "Maß\u00A01:50", "München"},
       {}},
      {"Windows-1252 read as UTF-8 gives a C1 control",
       "ftb\r\n\xC2\x80\r\nS\xFC"
       "d\r\n",
       {"ftb", "Â€", "Süd"},
       {}},
      // Its only high bytes a C1 control: UTF-8, the control is named by the
      // element's reader.
      {"a lone C1 control in UTF-8 without the mark",
       "ftb\r\nAchse A\xC2\x96"
       "B\r\n",
       {"ftb", "Achse A\u0096B"},
       {}},
      {"UTF-8 without the mark",
       "ftb\r\nS\xC3\xBC"
       "d\r\n",
       {"ftb", "Süd"},
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(karvelo::DateiZeilen(f.bytes), f.erwartet);
    EXPECT_EQ(karvelo::ContainerLesen(f.bytes, {}).FremdeBytes, f.fremd);
  }
}

class FremdeBytesTest : public karvelo::test::GlobalsTest {
 protected:
  // The facade example, as the program writes it, in lines.
  Zeilen Fassade() const {
    return karvelo::DateiZeilen(
        karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/fassade.krv"));
  }
  // The lines as file bytes without the mark, each line as its bytes are
  // given (the caller writes them in UTF-8 or Windows-1252).
  static std::string OhneBom(const Zeilen& z) {
    std::string s;
    for (const auto& l : z) s += l + "\r\n";
    return s;
  }
  static std::size_t Index(const Zeilen& z, const std::string& text) {
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i] == text) return i;
    }
    ADD_FAILURE() << "no line " << text;
    return 0;
  }
};

// The file: a UTF-8 project whose mark an editor dropped, with one
// panel name pasted in Windows-1252, or one name holding an emoji written
// as a CESU-8 pair, or a stray byte in a file with the mark. Every other
// text keeps its letters, the panel gets what its bytes say in
// Windows-1252, the note names its line, and the next save writes it in
// UTF-8.
TEST_F(FremdeBytesTest, AUtf8FileWithAPastedWindows1252LineKeepsItsLettersAndNamesTheLine) {
  const Zeilen z = Fassade();
  const std::size_t name = Index(z, "Süd EG Loggia");
  struct Fall {
    const char* name;
    std::string zeile;  // the name's line as its bytes
    bool bom;
    std::string gelesen;
  };
  const Fall faelle[] = {
      {"Windows-1252 line, no mark",
       "Treppe S\xFC"
       "d",
       false, "Treppe Süd"},
      {"CESU-8 emoji, no mark",
       "S\xC3\xBC"
       "d \xED\xA0\xBC\xED\xBF\x97",
       false, "Süd \u00ED\u00A0\u00BC\u00ED\u00BF\u2014"},
      {"stray byte with the mark", "Treppe \x80 Ost", true, "Treppe € Ost"},
  };
  Dokument intakt;
  ASSERT_TRUE(intakt.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv").Ok());
  int32_t platte = 0;
  while (platte < intakt.FT.Anzahl() && intakt.FT[platte].PlattenName != z[name]) ++platte;
  ASSERT_LT(platte, intakt.FT.Anzahl());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Zeilen datei = z;
    datei[name] = f.zeile;
    const std::string bytes = (f.bom ? "\xEF\xBB\xBF" : "") + OhneBom(datei);
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(bytes, "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "kein UTF-8") && Contains(h, "Windows-1252")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(name + 1) + ": „" + f.gelesen + "“")) << h;
    EXPECT_EQ(d.ProjDaten.GetBauvorhaben(), "Wohn- und Geschäftshaus Am Markt");
    EXPECT_EQ(d.ProjDaten.Ansichten.at(1), "Ansicht Süd");
    EXPECT_EQ(d.FT[platte].PlattenName, f.gelesen);
    // The next save writes what was read, in UTF-8, and nothing else
    // changes.
    Zeilen gespeichert = z;
    gespeichert[name] = f.gelesen;
    EXPECT_TRUE(d.DateiText() == karvelo::ZeilenAlsDatei(gespeichert));
  }
}

// A UTF-8 file without the mark whose one name holds a C1 control (a
// Windows-1252 dash or ellipsis after a detour through Latin-1) is UTF-8
// for its other letters; the control refuses its panel, named by its line,
// as with the mark.
TEST_F(FremdeBytesTest, AC1ControlInAUtf8FileWithoutTheMarkIsNamedAndTheRestKeepsItsLetters) {
  const Zeilen z = Fassade();
  const std::size_t name = Index(z, "Süd EG Loggia");
  for (const std::string steuer : {"Â", "Â"}) {
    Zeilen datei = z;
    datei[name] = "Süd EG" + steuer + "Loggia";
    for (const bool bom : {false, true}) {
      SCOPED_TRACE(bom ? "with the mark" : "without the mark");
      Dokument d;
      const karvelo::DateiErgebnis e =
          d.AusText((bom ? "\xEF\xBB\xBF" : "") + OhneBom(datei), "fassade.krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(
          Contains(hinweise, "Zeile " + std::to_string(name + 1) + " enthält ein Steuerzeichen"))
          << hinweise;
      EXPECT_FALSE(Contains(hinweise, "Windows-1252")) << hinweise;
      EXPECT_EQ(d.ProjDaten.GetBauvorhaben(), "Wohn- und Geschäftshaus Am Markt");
      EXPECT_EQ(d.ProjDaten.Ansichten.at(1), "Ansicht Süd");
      EXPECT_EQ(d.FT.Anzahl(), 6);
    }
  }
}

// A Windows-1252 file with ordinary umlauts whose one byte pair happens to
// form UTF-8 outside the look-alikes: the pair is read as UTF-8, and its
// line is named, as every line read other than as the file's encoding.
TEST_F(FremdeBytesTest, AWindows1252FileNamesTheLineWhoseBytesWereReadAsUtf8) {
  const Zeilen z = Fassade();
  const std::size_t name = Index(z, "Süd EG Loggia");
  Zeilen cp1252;
  for (const std::string& l : z) cp1252.push_back(karvelo::Utf8ToCp1252(l));
  const struct {
    std::string bytes;
    std::string gelesen;
  } faelle[] = {{"Loggia \xC4\x93", "Loggia \u0113"}, {"Loggia \xD8\x96", "Loggia \u0616"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gelesen);
    Zeilen datei = cp1252;
    datei[name] = f.bytes;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(OhneBom(datei), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "in Windows-1252 geschrieben")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(name + 1) + ": „" + f.gelesen + "“")) << h;
    EXPECT_EQ(d.ProjDaten.GetBauvorhaben(), "Wohn- und Geschäftshaus Am Markt");
  }
}

// A project file in Windows-1252 (an older version's file) reads as it did:
// its bytes are its text, and no line is named.
TEST_F(FremdeBytesTest, AWindows1252FileReadsAsAWholeWithoutANote) {
  const Zeilen z = Fassade();
  Zeilen cp1252;
  for (const std::string& l : z) cp1252.push_back(karvelo::Utf8ToCp1252(l));
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(OhneBom(cp1252), "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(e.Hinweise.empty()) << e.Hinweise.front();
  EXPECT_TRUE(d.DateiText() == karvelo::ZeilenAlsDatei(z));
}

// A Windows-1252 file without mark whose byte pairs that happen to form
// UTF-8 (each a letter before a quote, "Ä“") outnumber its umlauts: the
// pairs are read as UTF-8 still, and every line that holds one is named,
// however many there are.
TEST_F(FremdeBytesTest, AWindows1252FileNamesItsUtf8LookingPairsHoweverManyThereAre) {
  const Zeilen z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/schienen.krv"));
  Zeilen cp1252;
  for (const std::string& l : z) cp1252.push_back(karvelo::Utf8ToCp1252(l));
  // Seven empty header fields (Bauherr to Projektnummer), beside the six
  // umlaut runs of the example.
  for (std::size_t i = 13; i < 20; ++i) {
    ASSERT_EQ(cp1252[i], "");
    cp1252[i] = "\xC4\x93 Ost " + std::to_string(i);
  }
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(OhneBom(cp1252), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
  const std::string& h = e.Hinweise[0];
  EXPECT_TRUE(Contains(h, "in Windows-1252 geschrieben")) << h;
  for (std::size_t i = 13; i < 20; ++i) {
    EXPECT_TRUE(
        Contains(h, "Zeile " + std::to_string(i + 1) + ": „\u0113 Ost " + std::to_string(i) + "“"))
        << h;
  }
  EXPECT_EQ(d.ProjDaten.GetAufsteller(), "Ingenieurbüro Jürgensen");
}

}  // namespace
