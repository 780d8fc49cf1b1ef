// A project file cut short is never read as a whole one, and an end an
// editor touched changes nothing but the end. A last line without line end
// after which lines of its block are missing is where the file was cut:
// the file is refused, naming that line, whichever family's block it ends
// and whatever value it cuts. An element's own refusal and the end's note
// both stand, each named. A file that opens with lines added at its end
// names the last value before them and the last object read, since a cut
// given a line end ends alike; the refusal of a cut file says what the
// user can do. The rule holds for the examples with and without
// their byte order mark, for the older channel example and for the older
// single-family files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "document/Familie.h"
#include "document/OffeneDatei.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

constexpr std::string_view kMarke = "\xEF\xBB\xBF";

std::string Lesen(const std::string& datei) {
  return karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + datei);
}

std::string OhneMarke(const std::string& s) { return s.substr(0, 3) == kMarke ? s.substr(3) : s; }

// The file's bytes of lines, CR LF after each, without byte order mark (as
// the older versions wrote their files).
std::string AlsBytes(const Zeilen& z) {
  std::string s;
  for (const auto& l : z) s += l + "\r\n";
  return s;
}

std::string Getrimmt(const std::string& s) {
  return s.substr(0, s.find_last_not_of("\r\n") + 1) + "\r\n";
}

// Index of the last line equal to `text` (from `ab` back), or the size.
std::size_t Letzte(const Zeilen& z, std::string_view text) {
  for (std::size_t i = z.size(); i > 0; --i) {
    if (z[i - 1] == text) return i - 1;
  }
  return z.size();
}

// The older single-family files, made from the examples as the earlier
// versions wrote them: a channel file of the example's channel section
// ("VKA" marker), a restraint file of its last restraint panel, a hanger
// file of a project's header and one panel whose last part is of the class
// that `teil` names.
std::string AlteVka() {
  const Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/schienen.krv"));
  Zeilen v{"VKA"};
  v.insert(v.end(), z.begin() + static_cast<std::ptrdiff_t>(Letzte(z, "vka")) + 1, z.end());
  return AlsBytes(v);
}
std::string AlteFej() {
  const Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/bruestung.krv"));
  const std::size_t vka = Letzte(z, "vka");
  std::size_t platte = vka;
  while (z[platte] != "$Platte") --platte;
  Zeilen f{"fej"};
  f.insert(f.end(), z.begin() + static_cast<std::ptrdiff_t>(platte),
           z.begin() + static_cast<std::ptrdiff_t>(vka));
  return AlsBytes(f);
}
// The restraint section of the restraint example, all five panels, as an
// older restraint file.
std::string AlleFej() {
  const Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/bruestung.krv"));
  const auto fej = std::find(z.begin(), z.end(), std::string("fej"));
  const auto vka = std::find(fej, z.end(), std::string("vka"));
  return AlsBytes(Zeilen(fej, vka));
}
std::string AlteFtb(std::string_view teil) {
  const Zeilen z = karvelo::DateiZeilen(Lesen("hz/projekt.krv"));
  const std::size_t erste =
      static_cast<std::size_t>(std::find(z.begin(), z.end(), std::string("$Platte")) - z.begin());
  Zeilen f(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(erste));
  for (std::size_t i = erste; i < z.size(); ++i) {
    if (z[i] != "$DZu2" || z.at(i + 1) != teil) continue;
    std::size_t von = i;
    while (z[von] != "$Platte") --von;
    std::size_t bis = i;
    while (bis < z.size() && z[bis] != "$Platte" && z[bis] != "fej") ++bis;
    f.insert(f.end(), z.begin() + static_cast<std::ptrdiff_t>(von),
             z.begin() + static_cast<std::ptrdiff_t>(bis));
    return AlsBytes(f);
  }
  ADD_FAILURE() << "no panel whose lower part is " << teil;
  return {};
}

// The bases of the end rule: the examples with and without their mark, the
// older channel example, the older single-family files.
struct Basis {
  std::string name;  // as the file is opened (its extension counts)
  std::string bytes;
};
std::vector<Basis> Basen() {
  std::vector<Basis> b;
  for (const char* beispiel : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    const std::string s = Lesen(std::string("beispiele/") + beispiel);
    b.push_back({beispiel, s});
    b.push_back({std::string("ohne Marke ") + beispiel, OhneMarke(s)});
  }
  b.push_back({"schienen_vorversion.krv", Lesen("projektdateien/schienen_vorversion.krv")});
  b.push_back({"altbestand.ftb", Lesen("beispiele/altbestand.ftb")});
  b.push_back({"alt.vka", AlteVka()});
  b.push_back({"alt.fej", AlteFej()});
  b.push_back({"bruestung.fej", AlleFej()});
  // The older restraint file whose last anchor names its built-in part.
  {
    Zeilen z = karvelo::DateiZeilen(AlteFej());
    z.at(Letzte(z, "$PKE1") + 49) = "M4";
    b.push_back({"einbauteil.fej", AlsBytes(z)});
  }
  b.push_back({"verdollt.ftb", AlteFtb("PK-VD")});
  return b;
}

std::string Endung(const std::string& name) { return name.substr(name.rfind(' ') + 1); }

// The channel example with "Treppenpodest" on four screws, the last one's
// permanent shear load 85 (line 997).
Zeilen Treppenpodest() {
  Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/schienen.krv"));
  const std::size_t last3 = Letzte(z, "$_Last_3");
  for (std::size_t k = 0; k < 4; ++k) z.at(last3 - 18 + 6 * k + 1) = "100";
  z.at(last3 + 3) = "1";
  z.at(last3 + 5) = "85";
  return z;
}

// The file trimmed of its trailing empty lines and of its final line end,
// as Python's rstrip() or a text copied out of a window leaves it.
std::string OhneEnde(const std::string& s) { return s.substr(0, s.find_last_not_of("\r\n") + 1); }

class AbgeschnitteneDateiTest : public karvelo::test::GlobalsTest {};

// A value cut short, in the last block of every family: a screw load of a
// channel element, a built-in part name and a sleeve name of a hanger
// panel's last part, the channel name of a tooth anchor, an anchor's dowel
// name, and a stray word after a restraint file's trimmed end (where the
// last anchor's built-in part name would stand). Each is refused, naming
// the line without line end and its text.
TEST_F(AbgeschnitteneDateiTest, AValueCutShortInTheLastBlockIsRefusedNamingItsLine) {
  // "Treppenpodest" on four screws, the last one's permanent shear load 85
  // (12,5 in the older channel file).
  Zeilen schienen = karvelo::DateiZeilen(Lesen("beispiele/schienen.krv"));
  const std::size_t last3 = Letzte(schienen, "$_Last_3");
  ASSERT_EQ(schienen.at(last3 - 18), "$_Last_0");
  for (std::size_t k = 0; k < 4; ++k) schienen.at(last3 - 18 + 6 * k + 1) = "100";
  schienen.at(last3 + 3) = "1";
  schienen.at(last3 + 5) = "85";
  Zeilen vka{"VKA"};
  vka.insert(vka.end(), schienen.begin() + static_cast<std::ptrdiff_t>(Letzte(schienen, "vka")) + 1,
             schienen.end());
  vka.at(Letzte(vka, "$_Last_3") + 5) = "12,5";
  // Trimmed and without the last line end: the file ends with its last
  // value.
  const auto ohneEnde = [](const std::string& s) {
    const std::string t = Getrimmt(s);
    return t.substr(0, t.size() - 2);
  };
  const struct {
    const char* was;
    std::string name;
    std::string datei;
    std::size_t weg;   // bytes of the last value cut off
    const char* rest;  // the value as the cut leaves it
  } faelle[] = {
      {"a screw load", "schienen.krv", ohneEnde(karvelo::ZeilenAlsDatei(schienen)), 1, "8"},
      {"a screw load, without mark", "schienen.krv",
       ohneEnde(OhneMarke(karvelo::ZeilenAlsDatei(schienen))), 1, "8"},
      {"a screw load of an older channel file", "alt.vka", ohneEnde(AlsBytes(vka)), 2, "12"},
      {"a built-in part name", "altbestand.ftb", ohneEnde(Lesen("beispiele/altbestand.ftb")), 1,
       "M"},
      {"a sleeve name", "verdollt.ftb", ohneEnde(AlteFtb("PK-VD")), 1, "MH"},
      {"a tooth anchor's channel name", "zahn.ftb", ohneEnde(AlteFtb("PK-Z")), 2, "VKA-CE 28/15?1"},
      {"an anchor's dowel name", "alt.fej",
       AlteFej().substr(0,
                        AlteFej().find("Schwerlastanker M12\r\n", AlteFej().rfind("$PKE1")) + 19),
       1, "Schwerlastanker M1"},
      {"a stray word after a trimmed restraint file", "alt.fej", Getrimmt(AlteFej()) + "Wort", 0,
       "Wort"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    // The rest of the last value, as a copy interrupted there leaves it.
    ASSERT_NE(f.datei.back(), '\n');
    const std::string datei = f.datei.substr(0, f.datei.size() - f.weg);
    const std::size_t zeile = karvelo::DateiZeilen(datei).size();
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(datei, f.name);
    ASSERT_FALSE(e.Ok()) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(e.Meldung, "ist unvollständig")) << e.Meldung;
    EXPECT_TRUE(Contains(
        e.Meldung, "Zeile " + std::to_string(zeile) + " („" + f.rest + "“), endet ohne Zeilenende"))
        << e.Meldung;
  }
}

// A file cut inside its last value and given a line end (what an editor
// does on saving, and what the refusal of the cut file asks for) ends as
// one whose empty lines were trimmed: it opens, and the note names that
// value with its line and field, and the last object read, after which
// further objects may be missing. So does a cut inside an earlier object's
// empty lines, which leaves a smaller project.
TEST_F(AbgeschnitteneDateiTest, AValueTheEndMayHaveCutIsNamedWithTheLastObjectRead) {
  const std::string schienen = karvelo::ZeilenAlsDatei(Treppenpodest());
  // The first of the five channel elements, cut inside its empty lines.
  const std::size_t zweites = schienen.find("\r\n$VKA\r\n", schienen.find("\r\n$VKA\r\n") + 1);
  const struct {
    const char* was;
    std::string name;
    std::string datei;
    std::size_t weg;   // bytes of the last value cut off
    const char* ende;  // the line end given after the cut
    const char* genannt;
    const char* objekt;
  } faelle[] = {
      {"a screw load, 85 cut to 8", "schienen.krv", OhneEnde(schienen), 1, "\r\n",
       "Zeile 997 (ständige Querlast der Schraube 4): „8“", "Treppenpodest"},
      {"a screw load ended by LF", "schienen.krv", OhneEnde(schienen), 1, "\n",
       "Zeile 997 (ständige Querlast der Schraube 4): „8“", "Treppenpodest"},
      {"a screw load trimmed whole", "schienen.krv", OhneEnde(schienen), 0, "\r\n",
       "Zeile 997 (ständige Querlast der Schraube 4): „85“", "Treppenpodest"},
      {"M4 cut to M", "altbestand.ftb", OhneEnde(Lesen("beispiele/altbestand.ftb")), 1, "\r\n",
       "Zeile 947 (Abstützung unten rechts: Detailname des Einbauteils): „M“", "Öffnung Hof"},
      {"MH1 cut to MH", "verdollt.ftb", OhneEnde(AlteFtb("PK-VD")), 1, "\r\n",
       "Zeile 314 (Abstützung unten rechts: Detailname der unteren Hülse): „MH“", "FT Süd 2"},
      {"E4 cut to E", "verdollt.ftb", OhneEnde(AlteFtb("PK-VD")), 6, "\r\n",
       "Zeile 313 (Abstützung unten rechts: Detailname des Einbauteils): „E“", "FT Süd 2"},
      {"an earlier object's empty lines", "schienen.krv", schienen.substr(0, zweites), 2, "",
       "Zeile 661 (ständige Querlast der Schraube 4): „0“", "Konsole Achse A"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const std::string datei = f.datei.substr(0, f.datei.size() - f.weg) + f.ende;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(datei, f.name);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, "den letzten gelesenen Wert, " + std::string(f.genannt)))
        << hinweise;
    EXPECT_TRUE(Contains(hinweise, "eine abgeschnittene Datei endet ebenso")) << hinweise;
    if (*f.objekt != 0) {
      EXPECT_TRUE(
          Contains(hinweise, "ob nach „" + std::string(f.objekt) + "“ weitere Objekte fehlen"))
          << hinweise;
    }
  }
  // The smaller project: one channel element of five.
  Dokument d;
  ASSERT_TRUE(d.AusText(schienen.substr(0, zweites - 2), "schienen.krv").Ok());
  const Zeilen z = karvelo::DateiZeilen(d.DateiText());
  EXPECT_EQ(std::count(z.begin(), z.end(), "$VKA"), 1);
}

// A cut file and a file trimmed of its empty lines and final line end end
// alike: the refusal says both, and what the user can do (compare with a
// copy or a backup, add the line end after the named value); the file so
// mended opens on every base, the note naming that value.
TEST_F(AbgeschnitteneDateiTest, ARefusalSaysTheWayBack) {
  for (const Basis& b : Basen()) {
    SCOPED_TRACE(b.name);
    const std::string name = Endung(b.name);
    const std::string t = OhneEnde(b.bytes);
    const Zeilen z = karvelo::DateiZeilen(t);
    const std::string zeile = "Zeile " + std::to_string(z.size());
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(t, name);
    ASSERT_FALSE(e.Ok());
    for (const std::string& satz :
         {zeile + " („" + z.back() + "“), endet ohne Zeilenende",
          std::string("So endet eine Datei, die beim Kopieren oder Speichern abgeschnitten wurde"),
          std::string("aus der ein Programm die leeren Zeilen am Ende und das letzte Zeilenende "
                      "entfernt hat"),
          std::string("Bitte vergleichen Sie sie mit einer Kopie oder einer Sicherung"),
          "hinter „" + z.back() + "“ ein Zeilenende einfügen"}) {
      EXPECT_TRUE(Contains(e.Meldung, satz)) << satz << "\n" << e.Meldung;
    }
    Dokument gefuellt;
    const karvelo::DateiErgebnis g = gefuellt.AusText(t + "\r\n", name);
    ASSERT_TRUE(g.Ok()) << g.Meldung;
    const std::string hinweise = karvelo::Join(g.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, "bitte prüfen Sie") && Contains(hinweise, zeile + " (") &&
                Contains(hinweise, "): „" + z.back() + "“"))
        << hinweise;
  }
}

// The same in English: the refusal's way back and the note on the way in.
TEST_F(AbgeschnitteneDateiTest, TheWayBackAndTheNoteReadInEnglish) {
  const karvelo::SprachBereich englisch(karvelo::kEnglisch);
  const std::string t = OhneEnde(karvelo::ZeilenAlsDatei(Treppenpodest()));
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(t.substr(0, t.size() - 1), "schienen.krv");
  ASSERT_FALSE(e.Ok());
  EXPECT_TRUE(Contains(e.Meldung,
                       "Please compare it with a copy or a backup. If it only lacks "
                       "its empty lines there, it opens once you add a line end after "
                       "\"8\" in a text editor"))
      << e.Meldung;
  const karvelo::DateiErgebnis g = d.AusText(t.substr(0, t.size() - 1) + "\r\n", "schienen.krv");
  ASSERT_TRUE(g.Ok()) << g.Meldung;
  const std::string hinweise = karvelo::Join(g.Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise,
                       "please check the last value read, line 997 "
                       "(permanent shear load of screw 4): \"8\", and whether further objects are "
                       "missing after \"Treppenpodest\""))
      << hinweise;
}

// A cut inside the last block's second last text or right before it,
// given one, two or three line ends of any kind, changes two texts: the
// shortened or emptied one and the one after it, which the further line
// ends empty. Both are named as the values to check, never a value the file
// did not hold alone. (Three CR LF give back the lines the file held: it
// cannot be told from a whole one.)
TEST_F(AbgeschnitteneDateiTest, ACutThatChangesTwoTextsNamesBoth) {
  const std::string verdollt = AlteFtb("PK-VD");
  const std::size_t e4 = verdollt.rfind("\r\nE4\r\nMH1\r\n") + 2;
  ASSERT_EQ(karvelo::DateiZeilen(verdollt.substr(0, e4)).size(), 312u);
  const std::string einbauteil = "Zeile 313 (Abstützung unten rechts: Detailname des Einbauteils)";
  const std::string huelse = "Zeile 314 (Abstützung unten rechts: Detailname der unteren Hülse)";
  for (const std::string& rest : {std::string(), std::string("E")}) {
    for (const std::string& ende : {std::string("\r\n"), std::string("\n"), std::string("\r")}) {
      for (int n = 1; n <= 3; ++n) {
        if (ende == "\r\n" && n == 3) continue;
        SCOPED_TRACE("„" + rest + "“, " + std::to_string(n) + " × " +
                     (ende == "\n"   ? "LF"
                      : ende == "\r" ? "CR"
                                     : "CR LF"));
        std::string datei = verdollt.substr(0, e4) + rest;
        for (int k = 0; k < n; ++k) datei += ende;
        Dokument d;
        const karvelo::DateiErgebnis e = d.AusText(datei, "verdollt.ftb");
        ASSERT_TRUE(e.Ok()) << e.Meldung;
        const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
        EXPECT_TRUE(Contains(hinweise, einbauteil + ": „" + rest + "“") ||
                    (rest.empty() && n == 1 && Contains(hinweise, einbauteil)))
            << hinweise;
        EXPECT_TRUE(Contains(hinweise, huelse)) << hinweise;
        EXPECT_TRUE(Contains(hinweise, "eine abgeschnittene Datei endet ebenso")) << hinweise;
        EXPECT_TRUE(Contains(hinweise, "weitere Objekte fehlen")) << hinweise;
      }
    }
  }
  // In English.
  const karvelo::SprachBereich englisch(karvelo::kEnglisch);
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(verdollt.substr(0, e4) + "E\r\n\r\n", "verdollt.ftb");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(Contains(karvelo::Join(e.Hinweise, "\n"),
                       "please check the values read last, line 313 (bottom support right: "))
      << karvelo::Join(e.Hinweise, "\n");
}

// Stray bytes after a whole line end, at an object's end (the NUL bytes an
// interrupted write leaves, a DOS end-of-file byte, a blank, a tab, a
// no-break space, a form feed), are a cut's mark as much as a lone CR: the
// file opens naming them, the last value read and that objects may be
// missing after the last object read.
TEST_F(AbgeschnitteneDateiTest, StrayBytesAfterAWholeLineAreACutsMark) {
  const std::string schienen = Lesen("beispiele/schienen.krv");
  const std::size_t zweites = schienen.find("\r\n$VKA\r\n", schienen.find("\r\n$VKA\r\n") + 1);
  const std::string erstes = schienen.substr(0, zweites + 2);
  const std::size_t zeile = karvelo::DateiZeilen(erstes).size() + 1;
  for (const std::string& rest : {std::string(512, '\0'), std::string("\x1A"), std::string(" "),
                                  std::string("\t"), std::string("\xC2\xA0"), std::string("\f")}) {
    SCOPED_TRACE(std::to_string(rest.size()) + " bytes, the first " +
                 std::to_string(static_cast<unsigned char>(rest[0])));
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(erstes + rest, "schienen.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(d.FM.Anzahl(), 1);
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, "in Zeile " + std::to_string(zeile) +
                                       ", hinter dem letzten Zeilenende der Datei, stehen Bytes, "
                                       "die zu keinem Wert gehören, wie sie ein abgebrochener "
                                       "Schreibvorgang hinterlässt") &&
                Contains(hinweise,
                         "bitte prüfen Sie den letzten gelesenen Wert, Zeile 661 "
                         "(ständige Querlast der Schraube 4): „0“, und ob nach "
                         "„Konsole Achse A“ weitere Objekte fehlen"))
        << hinweise;
  }
}

// At the end of a file the cut comes first, whatever its last line holds: a
// cut right after the "-" of "-3,5" given a line end is refused as a file
// cut short, with the way back, as one byte later ("-3") is.
TEST_F(AbgeschnitteneDateiTest, ACutAfterADashIsRefusedAsCut) {
  const std::string altbestand = Lesen("beispiele/altbestand.ftb");
  const Zeilen z = karvelo::DateiZeilen(altbestand);
  for (const std::size_t zeile : {898u, 939u}) {
    ASSERT_EQ(z.at(zeile - 1), "-3,5");
    std::size_t p = 0;
    for (std::size_t k = 1; k < zeile; ++k) p = altbestand.find("\r\n", p) + 2;
    for (const std::size_t rest : {1u, 2u}) {
      SCOPED_TRACE("line " + std::to_string(zeile) + " cut to " + z[zeile - 1].substr(0, rest));
      Dokument d;
      const karvelo::DateiErgebnis e =
          d.AusText(altbestand.substr(0, p + rest) + "\r\n", "altbestand.ftb");
      ASSERT_FALSE(e.Ok()) << karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(e.Meldung, "ist unvollständig") &&
                  Contains(e.Meldung,
                           "Bitte vergleichen Sie sie mit einer Kopie oder einer "
                           "Sicherung"))
          << e.Meldung;
    }
  }
}

// A file cut between the CR and the LF of an object's last line reads as
// one cut right after that object, whole: the lone CR is half a line end,
// named with the last value and the last object read, after which objects
// may be missing; so is a whole file whose final LF was removed. The half
// line end is judged on what is left once the stray bytes after it are
// taken off (the NUL bytes an interrupted write leaves, a DOS end-of-file
// byte, a blank, a tab, a no-break space, a form feed): they are named as
// stray bytes beside it, never read as a value after it. A line end added
// after the lone CR (CR CR LF at the end) is no control character but a
// line end another program added, named so.
TEST_F(AbgeschnitteneDateiTest, AFileCutBetweenCrAndLfNamesTheHalfLineEndAndTheLastObject) {
  // The bytes before the n-th (from 0) object key `key`, their last line
  // end without its LF.
  const auto vor = [](const std::string& s, const std::string& key, int n) {
    std::size_t p = s.find("\r\n" + key + "\r\n");
    for (int k = 0; k < n; ++k) p = s.find("\r\n" + key + "\r\n", p + 1);
    return s.substr(0, p + 1);
  };
  const std::string schienen = Lesen("beispiele/schienen.krv");
  const std::string vka = schienen.substr(0, schienen.rfind("\r\nvka\r\n") + 7);
  const std::string altbestand = Lesen("beispiele/altbestand.ftb");
  const struct {
    const char* was;
    std::string name;
    std::string datei;
    int32_t objekte;  // of the family read
    const char* wert;
    const char* objekt;
  } faelle[] = {
      {"after the first channel element", "schienen.krv",
       vka + vor(schienen.substr(vka.size()), "$VKA", 0), 1,
       "den letzten gelesenen Wert, Zeile 661 (ständige Querlast der Schraube 4): „0“",
       "Konsole Achse A"},
      {"after the first panel on hangers", "altbestand.ftb", vor(altbestand, "$Platte", 1), 1,
       "den letzten gelesenen Wert, Zeile 328 (Abstützung unten rechts: Detailname des "
       "Einbauteils): „M4“",
       "Giebel Süd"},
      // The anchor's built-in part name, empty in the file, is what a cut
      // right before a name ("M4") leaves too: named with the last value
      // before it.
      {"after the first restraint panel", "bruestung.fej", vor(AlleFej(), "$Platte", 1), 1,
       "die zuletzt gelesenen Werte, Zeile 195 (Einspannanker 2: Teilsicherheitsbeiwerte mit 20 % "
       "Reserve): „0“, Zeile 196 (Einspannanker 2: Detailname des Einbauteils): „“",
       "Attika Nord 1"},
      {"the final LF removed", "altbestand.ftb", altbestand.substr(0, altbestand.size() - 1), 3,
       "den letzten gelesenen Wert, Zeile 947 (Abstützung unten rechts: Detailname des "
       "Einbauteils): „M4“",
       "Öffnung Hof"},
  };
  const struct {
    const char* was;
    std::function<std::string(const std::string&)> bytes;  // after the lone CR
  } streu[] = {
      {"nothing", [](const std::string&) { return std::string(); }},
      {"NUL bytes to the next 4 KiB",
       [](const std::string& d) { return std::string(4096 - d.size() % 4096, '\0'); }},
      {"a DOS end-of-file byte", [](const std::string&) { return std::string("\x1A"); }},
      {"a blank", [](const std::string&) { return std::string(" "); }},
      {"a tab", [](const std::string&) { return std::string("\t"); }},
      {"a no-break space", [](const std::string&) { return std::string("\xC2\xA0"); }},
      {"a form feed", [](const std::string&) { return std::string("\f"); }},
  };
  for (const auto& f : faelle) {
    ASSERT_EQ(f.datei.back(), '\r');
    const std::string zeile = std::to_string(karvelo::DateiZeilen(f.datei).size());
    for (const auto& b : streu) {
      SCOPED_TRACE(std::string(f.was) + ", then " + b.was);
      const std::string rest = b.bytes(f.datei);
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(f.datei + rest, f.name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const int32_t gelesen = f.name.ends_with(".krv")   ? d.FM.Anzahl()
                              : f.name.ends_with(".fej") ? d.FE.Anzahl()
                                                         : d.FT.Anzahl();
      EXPECT_EQ(gelesen, f.objekte);
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(hinweise,
                           "die letzte Zeile der Datei, Zeile " + zeile +
                               ", endet mit einem einzelnen CR (Byte 0D) statt mit CR LF: einem "
                               "halben Zeilenende, wie es eine zwischen CR und LF abgeschnittene "
                               "Datei hat (bitte prüfen Sie " +
                               f.wert + ", und ob nach „" + f.objekt + "“ weitere Objekte fehlen"))
          << hinweise;
      EXPECT_EQ(Contains(hinweise, "steht hinter der letzten Zeile der Projektdatei"),
                !rest.empty())
          << hinweise;
    }
    // Given a line end after the lone CR, as an editor saves the file: the
    // lone CR ends its line, the line ends after the last value are named
    // as added, and the empty line they make beyond the block is dropped.
    SCOPED_TRACE(std::string(f.was) + ", then CR LF");
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(f.datei + "\r\n", f.name);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_FALSE(Contains(hinweise, "Steuerzeichen")) << hinweise;
    EXPECT_TRUE(Contains(hinweise, "enden die Zeilen am Ende der Datei mit CR statt mit CR LF") &&
                Contains(hinweise, "bitte prüfen Sie " + std::string(f.wert) + ", und ob nach „" +
                                       f.objekt + "“ weitere Objekte fehlen"))
        << hinweise;
  }
  // In English.
  const karvelo::SprachBereich englisch(karvelo::kEnglisch);
  for (const char* rest : {"", "\r\n"}) {
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(faelle[0].datei + rest, "schienen.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(
        hinweise, *rest == 0 ? "the last line of the file, line 664, ends in a lone CR (byte 0D) "
                               "instead of CR LF: half a line end, as a file cut between the CR "
                               "and the LF has (please check the last value read, line 661 "
                               "(permanent shear load of screw 4): \"0\", and whether further "
                               "objects are missing after \"Konsole Achse A\""
                             : "from line 664 on, the lines at the end of the file end in CR "
                               "instead of CR LF, as line ends another program adds, also to a "
                               "file cut short"))
        << hinweise;
  }
}

// A key cut short and given a line end ("$Schr" of "$Schraube"), or a key
// whose block's lines are all missing, is where the file was cut: the file
// is refused naming that line, not by the defaults of what the block lost
// (the default screw "M10" once named as a value the file never held), and
// says what the user can do. So it is given two line ends, or half of one
// and the NUL bytes an interrupted write leaves, or a line end and lines of
// blanks, for a screw's key as for the studs' key of a channel element.
TEST_F(AbgeschnitteneDateiTest, AKeyCutShortIsWhereTheFileWasCut) {
  const struct {
    const char* was;
    std::string name;
    std::string bytes;
    const char* key;
    std::size_t rest;  // characters of the key left
  } faelle[] = {
      {"a channel element's screw", "schienen.krv", Lesen("beispiele/schienen.krv"), "$Schraube",
       5},
      {"a channel element's screw, whole", "schienen.krv", Lesen("beispiele/schienen.krv"),
       "$Schraube", 9},
      {"an older channel file's screw", "alt.vka", AlteVka(), "$Schraube", 5},
      {"a channel element's studs", "schienen.krv", Lesen("beispiele/schienen.krv"), "$Kopfbolzen",
       4},
      {"an older channel file's studs, whole", "alt.vka", AlteVka(), "$Kopfbolzen", 11},
      {"a part of a panel on hangers", "altbestand.ftb", Lesen("beispiele/altbestand.ftb"), "$DZu2",
       3},
      {"a restraint anchor", "alt.fej", AlteFej(), "$PKE1", 3},
      {"a restraint panel's own block", "alt.fej", AlteFej(), "$EinspannPlatte", 1},
  };
  const struct {
    const char* was;
    std::string bytes;
  } enden[] = {
      {"CR LF", "\r\n"},
      {"LF", "\n"},
      {"CR LF twice", "\r\n\r\n"},
      {"LF twice", "\n\n"},
      {"a lone CR and NUL bytes", std::string("\r") + std::string(8, '\0')},
      // Lines of no value after it: blanks a key hit left, with or without
      // line ends of their own.
      {"CR LF and a blank", "\r\n "},
      {"CR LF and blanks, then CR LF", "\r\n   \r\n"},
      {"CR LF, a blank line and a tab line", "\r\n \r\n\t\r\n"},
      {"CR LF and a no-break space", "\r\n\xC2\xA0"},
  };
  for (const auto& f : faelle) {
    for (const auto& ende : enden) {
      SCOPED_TRACE(std::string(f.was) + ", " + ende.was);
      const std::size_t p = f.bytes.rfind(std::string("\n") + f.key + "\r\n") + 1;
      const std::string datei = f.bytes.substr(0, p + f.rest) + ende.bytes;
      const std::string zeile =
          std::to_string(karvelo::DateiZeilen(f.bytes.substr(0, p + f.rest)).size());
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(datei, f.name);
      EXPECT_FALSE(e.Ok()) << karvelo::Join(e.Hinweise, "\n");
      if (e.Ok()) continue;
      EXPECT_TRUE(Contains(e.Meldung, "Ihre letzte Zeile, Zeile " + zeile + " („" +
                                          std::string(f.key).substr(0, f.rest) +
                                          "“), ist der Schlüssel eines Blocks oder sein Anfang"))
          << e.Meldung;
      EXPECT_TRUE(Contains(e.Meldung,
                           "Bitte vergleichen Sie sie mit einer Kopie oder einer "
                           "Sicherung"))
          << e.Meldung;
    }
  }
}

// A value the end lacked that the object does not take empty (a tooth
// anchor's type, a catalogue name) is named as missing at a possible cut,
// not as a fault of the panel.
//
// So is such a value on the last line the file holds, empty, where the cut
// right before it was given a line end (as an editor saves a file).
TEST_F(AbgeschnitteneDateiTest, ACatalogueValueAddedEmptyAtTheEndIsNamedAsPossiblyCut) {
  const std::string zahn = AlteFtb("PK-Z");
  const std::size_t typ = zahn.rfind("\r\nPK-ZW\r\n") + 2;
  const std::size_t zeile = karvelo::DateiZeilen(zahn.substr(0, typ)).size() + 1;
  const struct {
    const char* ende;
    std::string satz;
  } faelle[] = {
      {"",
       " (Abstützung unten rechts: Ankertyp) fehlte am Ende der Datei und ist leer ergänzt, doch "
       "leer nimmt das "
       "Objekt diesen Wert nicht: Die Datei kann dort abgeschnitten sein"},
      {"\r\n",
       " (Abstützung unten rechts: Ankertyp), die letzte Zeile der Datei, ist leer, doch leer "
       "nimmt das Objekt diesen "
       "Wert nicht: Die Datei kann direkt vor dem Wert abgeschnitten sein"},
      {"\n",
       " (Abstützung unten rechts: Ankertyp), die letzte Zeile der Datei, ist leer, doch leer "
       "nimmt das Objekt diesen "
       "Wert nicht: Die Datei kann direkt vor dem Wert abgeschnitten sein"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string("line end added: ") + (*f.ende == 0 ? "none" : f.ende));
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(zahn.substr(0, typ) + f.ende, "zahn.ftb");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(zeile) + f.satz)) << hinweise;
    EXPECT_FALSE(Contains(hinweise, "ist keiner der vorgesehenen Werte")) << hinweise;
    EXPECT_FALSE(Contains(hinweise, "die nur einen leeren Wert hält")) << hinweise;
  }
}

// Only a block that is whole with its last line exactly as that line
// stands takes it as a value, named for the user to check (a file cut right
// after a value ends alike); control characters after it (a DOS end-of-file
// byte) belong to no value and are named as such.
TEST_F(AbgeschnitteneDateiTest, ALastLineWithoutLineEndThatCompletesItsBlockIsNamed) {
  karvelo::Objektliste<karvelo::test::TestPlatte> ft;
  karvelo::Objektliste<karvelo::test::TestPlatte> fe;
  karvelo::Objektliste<karvelo::test::TestElement> fm;
  karvelo::FamilienFormat<karvelo::test::TestPlatte> ftf{ft};
  karvelo::FamilienFormat<karvelo::test::TestPlatte> fef{fe};
  karvelo::FamilienFormat<karvelo::test::TestElement> fmf{fm};
  // A channel-like element whose block ends with its length.
  const std::string ganz =
      "\xEF\xBB\xBF"
      "vka\r\n$VKA\r\nA\r\n2\r\n175,5";
  for (const std::string& datei : {ganz, ganz + "\x1A"}) {
    SCOPED_TRACE(datei.back() == '\x1A' ? "with an end-of-file byte" : "without");
    TProjektDaten kopf;
    const karvelo::DateiErgebnis e =
        karvelo::ProjektEinlesen(datei, kopf, {&ftf, &fef, &fmf}, "alt.vka");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(fm[0].Laenge, 175.5f);
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise,
                         "Zeile 5: „175,5“ ist die letzte Zeile der Datei und endet "
                         "ohne Zeilenende; sie ist als Wert gelesen (bitte prüfen Sie den Wert "
                         "und ob nach „A“ weitere Objekte fehlen"))
        << hinweise;
    EXPECT_EQ(Contains(hinweise, "(Bytes 1A) steht hinter der letzten Zeile"),
              datei.back() == '\x1A')
        << hinweise;
  }
}

// An element refused by its own values (a concrete class, a screw load
// beyond the page's range, a stirrup diameter without stirrups, a wind zone,
// a control character in a panel's name) is refused alone, by its line, whether the file's end is
// untouched, trimmed, without its final line end or followed by a line added after it: the block is
// completed first, and the end's note stands beside the refusal, as does the added line, named as
// itself.
TEST_F(AbgeschnitteneDateiTest, AnElementsOwnRefusalAndTheEndsNoteBothStand) {
  struct Aenderung {
    const char* was;
    const char* schluessel;  // the last block's key line the value follows
    std::size_t abstand;
    const char* wert;
  };
  const Aenderung kanal[] = {
      {"concrete C99/99", "$_Beton", 1, "C99/99"},
      {"a screw load of 1250", "$_Last_0", 3, "1250"},
      {"a stirrup diameter without stirrups", "$_Bewehrung", 6, "8"},
  };
  const Aenderung platte[] = {
      {"wind zone 9", "$Platte", 7, "9"},
      {"a control character in the name", "$Platte", 19, "Attika\x01"},
  };
  const auto ohneLetztesEnde = [](const std::string& s) { return s.substr(0, s.size() - 2); };
  const struct {
    const char* was;
    std::function<std::string(const std::string&)> ende;
    const char* hinweis;  // "" for none
  } enden[] = {
      {"untouched", [](const std::string& s) { return s; }, ""},
      {"trimmed", Getrimmt, "am Ende der Datei"},
      {"without the final line end", ohneLetztesEnde, "am Ende der Datei"},
      {"with a line added after the end", [](const std::string& s) { return s + "Kommentar\r\n"; },
       "nicht dazugehören"},
  };
  for (const Basis& b : Basen()) {
    const bool panel = Endung(b.name).ends_with(".ftb") || Endung(b.name).ends_with(".fej");
    for (const Aenderung& a : panel ? std::vector<Aenderung>(std::begin(platte), std::end(platte))
                                    : std::vector<Aenderung>(std::begin(kanal), std::end(kanal))) {
      Zeilen z = karvelo::DateiZeilen(b.bytes);
      const std::size_t zeile = Letzte(z, a.schluessel) + a.abstand;
      z.at(zeile) = a.wert;
      const std::string geaendert =
          (b.bytes.substr(0, 3) == kMarke ? karvelo::ZeilenAlsDatei(z) : AlsBytes(z));
      for (const auto& ende : enden) {
        SCOPED_TRACE(b.name + ": " + a.was + ", " + ende.was);
        Dokument d;
        const karvelo::DateiErgebnis e = d.AusText(ende.ende(geaendert), Endung(b.name));
        ASSERT_TRUE(e.Ok()) << e.Meldung;
        const auto abgelehnt = std::find_if(
            e.Hinweise.begin(), e.Hinweise.end(),
            [](const std::string& h) { return Contains(h, "konnte nicht gelesen werden"); });
        ASSERT_NE(abgelehnt, e.Hinweise.end()) << karvelo::Join(e.Hinweise, "\n");
        // A control character is named, not shown.
        const bool gezeigt = karvelo::ZeilePruefen(a.wert) == karvelo::ZeilenMangel::Keiner;
        EXPECT_TRUE(Contains(*abgelehnt, "Zeile " + std::to_string(zeile + 1)) &&
                    (!gezeigt || Contains(*abgelehnt, a.wert)))
            << *abgelehnt;
        EXPECT_EQ(Contains(*abgelehnt, "am Ende der Datei"), Contains(ende.hinweis, "am Ende"))
            << *abgelehnt;
        if (Contains(ende.hinweis, "dazugehören")) {
          const std::size_t zeilen = karvelo::DateiZeilen(geaendert).size();
          EXPECT_TRUE(Contains(*abgelehnt,
                               "der Block enthält Zeilen, die nicht dazugehören, ab "
                               "Zeile " +
                                   std::to_string(zeilen + 1) +
                                   " (kein Wert des Blocks): „Kommentar“"))
              << *abgelehnt;
        }
      }
    }
  }
}

// Every format opens what the others open: a blank or a tab before every
// line end, in an older channel file as in any other, opens with the note
// naming it; a line added after the end is named as itself, also where the
// reader repairs the older channel example's other values; a DOS
// end-of-file byte after a trimmed end without its final line end is a cut
// in every file.
TEST_F(AbgeschnitteneDateiTest, EveryFormatOpensWhatTheOthersOpen) {
  const auto ersetzen = [](std::string s, const std::string& von, const std::string& zu) {
    for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + zu.size()))
      s.replace(p, von.size(), zu);
    return s;
  };
  for (const Basis& b : Basen()) {
    SCOPED_TRACE(b.name);
    const std::string name = Endung(b.name);
    Dokument unberuehrt;
    const karvelo::DateiErgebnis soll = unberuehrt.AusText(b.bytes, name);
    ASSERT_TRUE(soll.Ok()) << soll.Meldung;
    const std::string gespeichert = unberuehrt.DateiText();
    for (const char* zeichen : {" ", "\t"}) {
      Dokument d;
      const karvelo::DateiErgebnis e =
          d.AusText(ersetzen(b.bytes, "\r\n", std::string(zeichen) + "\r\n"), name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      ASSERT_FALSE(e.Hinweise.empty());
      EXPECT_TRUE(Contains(e.Hinweise[0], "Jede Zeile der Projektdatei endet mit"))
          << e.Hinweise[0];
      EXPECT_EQ(e.Hinweise.size(), soll.Hinweise.size() + 1);
      EXPECT_TRUE(d.DateiText() == gespeichert);
    }
    const std::size_t zeilen = karvelo::DateiZeilen(b.bytes).size();
    for (const char* zeile : {" ", "\t", "Kommentar"}) {
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(b.bytes + zeile + "\r\n", name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(hinweise, "der Block enthält Zeilen, die nicht dazugehören, ab Zeile " +
                                         std::to_string(zeilen + 1) + " (kein Wert des Blocks): „" +
                                         zeile + "“"))
          << hinweise;
    }
    const std::string t = Getrimmt(b.bytes);
    const std::string letzte = karvelo::DateiZeilen(t).back();
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(t.substr(0, t.size() - 2) + "\x1A", name);
    EXPECT_FALSE(e.Ok());
    EXPECT_TRUE(Contains(e.Meldung, "Zeile " + std::to_string(karvelo::DateiZeilen(t).size()) +
                                        " („" + letzte + "“), endet ohne Zeilenende"))
        << e.Meldung;
  }
}

// Every file cut at random bytes of its last block, as an interrupted copy
// leaves it: each cut is refused, or opens as its untouched copy does
// (nothing but empty values lost, named), or names the value its last line
// gives. None opens with a changed value unnamed. The cuts come from fixed
// seeds, so every run tests the same files; KARVELO_SCHNITT_SEEDS sets
// others (docs/tests.md), and the test ends naming the seeds that failed.
TEST_F(AbgeschnitteneDateiTest, ACutAtAnyByteOfTheLastBlockIsRefusedOrNamed) {
  const std::vector<uint32_t> seeds = karvelo::test::Seeds("KARVELO_SCHNITT_SEEDS", {112u});
  std::vector<uint32_t> gescheitert;
  uint64_t zustand = 112;
  const auto zufall = [&zustand](std::size_t n) {
    zustand ^= zustand << 13;
    zustand ^= zustand >> 7;
    zustand ^= zustand << 17;
    return static_cast<std::size_t>(zustand % n);
  };
  // Beside the bases, the channel example whose last screw carries loads
  // of several characters, as a project on the page has them.
  std::vector<Basis> basen = Basen();
  {
    Zeilen z = karvelo::DateiZeilen(Lesen("beispiele/schienen.krv"));
    const std::size_t last3 = Letzte(z, "$_Last_3");
    for (std::size_t k = 0; k < 4; ++k) z.at(last3 - 18 + 6 * k + 1) = "100";
    z.at(last3 + 3) = "12,5";
    z.at(last3 + 5) = "85";
    basen.push_back({"geladen schienen.krv", karvelo::ZeilenAlsDatei(z)});
  }
  // Half the cuts anywhere in the last block, half among its last values.
  constexpr int kSchnitte = 80;
  for (const Basis& b : basen) {
    const std::string name = Endung(b.name);
    Dokument unberuehrt;
    ASSERT_TRUE(unberuehrt.AusText(b.bytes, name).Ok()) << b.name;
    const std::string gespeichert = unberuehrt.DateiText();
    // The last block: from its key line on.
    const std::string schluessel =
        name.ends_with(".krv") || name.ends_with(".vka") ? "\r\n$VKA\r\n" : "\r\n$Platte\r\n";
    const std::size_t ab = b.bytes.rfind(schluessel) + 2;
    // A cut right before the block's key line leaves a file of one object
    // less, whole as it stands: the format has no end marker or count.
    const std::size_t werte = b.bytes.find_last_not_of("\r\n") + 1;
    const std::size_t nah = std::max(ab + 1, werte - std::min<std::size_t>(werte, 24));
    const Zeilen soll = karvelo::DateiZeilen(gespeichert);
    // The saved file holds the last block at another line where the input is
    // of an older format (without the header or the other sections): the
    // notes name the input's lines.
    const Zeilen zeilen = karvelo::DateiZeilen(b.bytes);
    const std::string key = schluessel.substr(2, schluessel.size() - 4);
    const std::size_t block = Letzte(zeilen, key);
    std::size_t gespeichertBlock = Letzte(soll, key);
    if (key == "$Platte") {
      gespeichertBlock = Letzte(soll, name.ends_with(".fej") ? "vka" : "fej");
      while (soll.at(gespeichertBlock) != key) --gespeichertBlock;
    }
    const auto eingabeZeile = [&](std::size_t z) {
      return static_cast<int64_t>(z) - static_cast<int64_t>(gespeichertBlock) +
             static_cast<int64_t>(block);
    };
    for (const uint32_t seed : seeds) {
      zustand = seed;
      const int32_t vorher = karvelo::test::Fehlschlaege();
      for (int k = 0; k < kSchnitte; ++k) {
        const std::size_t von = k % 2 == 0 ? ab + 1 : nah;
        const std::size_t n = von + zufall(b.bytes.size() - von);
        // Every cut also as an editor saves it: a last line without line end
        // gets one; and as a cut between a CR and its LF after which a NUL
        // byte and a line end stand (stray bytes given a line end of their
        // own): the NUL byte's line is no value.
        for (const int art : {0, 1, 2}) {
          const bool zeilenende = art == 1;
          std::string datei = b.bytes.substr(0, n);
          if (zeilenende && datei.back() != '\n' && datei.back() != '\r') datei += "\r\n";
          if (art == 2) {
            if (datei.back() == '\n') datei.pop_back();
            if (datei.back() != '\r') datei += '\r';
            datei += std::string(1, '\0') + "\r\n";
          }
          SCOPED_TRACE(b.name + " cut at byte " + std::to_string(n) + " of " +
                       std::to_string(b.bytes.size()) +
                       (art == 1   ? ", line end added"
                        : art == 2 ? ", a lone CR, a NUL byte and CR LF added"
                                   : ""));
          Dokument d;
          const karvelo::DateiErgebnis e = d.AusText(datei, name);
          if (!e.Ok()) {
            EXPECT_TRUE(Contains(e.Meldung, "ist unvollständig") &&
                        Contains(e.Meldung,
                                 "Bitte vergleichen Sie sie mit einer Kopie oder einer "
                                 "Sicherung"))
                << e.Meldung;
            continue;
          }
          const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
          if (art == 2) {
            // The NUL byte's line is named as stray, never as the last value
            // read, nor as a control character in a value's line.
            const std::string streuZeile = std::to_string(karvelo::DateiZeilen(datei).size());
            const std::size_t gelesen = hinweise.find("gelesenen Wert");
            const std::string zuletzt =
                gelesen == std::string::npos
                    ? std::string()
                    : hinweise.substr(gelesen, hinweise.find(", und ob nach", gelesen) - gelesen);
            EXPECT_TRUE(Contains(hinweise, "Zeile " + streuZeile + ": „") &&
                        !Contains(zuletzt, "Zeile " + streuZeile + " (") &&
                        !Contains(hinweise, "Steuerzeichen"))
                << hinweise;
          }
          // A cut given a line end may leave a last element its reader
          // refuses (a key or a catalogue name cut short): it is left out,
          // named, and the file opens read-only.
          if (Contains(hinweise, "konnte nicht gelesen werden")) {
            EXPECT_TRUE(art != 0 && Contains(hinweise, "abgeschnitten")) << hinweise;
            continue;
          }
          // A restraint panel cut right before an anchor block opens with the
          // anchors completed, named, and counts as not verified; the objects
          // after it may be missing.
          if (Contains(hinweise, "Einspannanker")) {
            EXPECT_TRUE(Contains(hinweise, "weitere Objekte fehlen")) << hinweise;
            continue;
          }
          // Else a value that differs from the untouched copy's is named by
          // its line, to be checked; a file that lost objects names the last
          // one read, after which objects may be missing.
          const Zeilen ist = karvelo::DateiZeilen(d.DateiText());
          const auto [i, j] = std::mismatch(ist.begin(), ist.end(), soll.begin(), soll.end());
          if (i == ist.end() && j == soll.end()) continue;
          const auto zeile = static_cast<std::size_t>(i - ist.begin());
          const bool wertGenannt =
              Contains(hinweise, "Zeile " + std::to_string(eingabeZeile(zeile) + 1) +
                                     (i == ist.end() ? "" : " ")) &&
              Contains(hinweise, "eine abgeschnittene Datei endet ebenso");
          const bool objekteGenannt =
              i == ist.end() && Contains(hinweise, "weitere Objekte fehlen");
          EXPECT_TRUE(wertGenannt || objekteGenannt)
              << "line " << zeile + 1 << ": " << (i == ist.end() ? "(none)" : *i) << "\n"
              << hinweise;
        }
      }
      if (karvelo::test::Fehlschlaege() != vorher &&
          std::find(gescheitert.begin(), gescheitert.end(), seed) == gescheitert.end())
        gescheitert.push_back(seed);
    }
    // Beside the seeded cuts, the cuts that leave a file of whole lines:
    // between the CR and the LF of the line before every object's key (an
    // anchor's too), and of the file's last line, the LF lost, each also
    // with stray bytes after the lone CR (the NUL bytes an interrupted
    // write leaves, a DOS end-of-file byte, a blank, a tab, a no-break
    // space, a form feed) and with a line end added after it (CR CR LF, CR
    // LF at the end); at a restraint panel's end before its anchor blocks
    // also with the line end whole and with a line end added after it.
    // Each is refused with the way back or names the last line and that
    // objects may be missing. So is a cut right after the whole line end
    // before every object's key followed by stray bytes (512 NUL bytes, a
    // DOS end-of-file byte, a blank, a tab, a no-break space, a form feed):
    // evidence of a cut as much as the lone CR (a bare cut there leaves a
    // whole file).
    // `halb`: the file line of the lone CR (0: none).
    const auto geschnitten = [&](const std::string& datei, const std::string& was,
                                 std::size_t halb) {
      SCOPED_TRACE(b.name + ": " + was);
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(datei, name);
      if (!e.Ok()) {
        EXPECT_TRUE(Contains(e.Meldung,
                             "Bitte vergleichen Sie sie mit einer Kopie oder einer "
                             "Sicherung"))
            << e.Meldung;
        return;
      }
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(hinweise, "weitere Objekte fehlen")) << hinweise;
      EXPECT_FALSE(Contains(hinweise, "Steuerzeichen")) << hinweise;
      if (halb > 0) {
        const std::string zeile = std::to_string(halb);
        EXPECT_TRUE(Contains(hinweise, "die letzte Zeile der Datei, Zeile " + zeile +
                                           ", endet mit einem einzelnen CR (Byte 0D)") ||
                    Contains(hinweise, "ab Zeile " + zeile +
                                           " enden die Zeilen am Ende der Datei mit CR statt"))
            << hinweise;
      }
    };
    // After the lone CR; "NUL" fills the file with NUL bytes to a whole
    // number of 4 KiB blocks. The stray bytes also given a line end of their
    // own: still stray, never a line of the block.
    const std::string nul(1, '\0');
    const std::string streu[] = {
        "",         "NUL",    "\x1A",         " ",          "\t",
        "\xC2\xA0", "\f",     "\r\n",         nul + "\r\n", "\x1A\r\n",
        " \r\n",    "\t\r\n", "\xC2\xA0\r\n", "\f\r\n",     nul + "\r\n\r\n"};
    for (std::size_t p = b.bytes.find("\r\n$"); p != std::string::npos;
         p = b.bytes.find("\r\n$", p + 1)) {
      const std::string key = karvelo::DateiZeilen(b.bytes.substr(p + 2, 16)).front();
      const bool anker = key.starts_with("$PKE");
      if (key != "$Platte" && key != "$VKA" && !anker) continue;
      const std::string vor = b.bytes.substr(0, p);
      const std::size_t halb = karvelo::DateiZeilen(vor + "\r").size();
      for (const std::string& rest : streu) {
        const std::string bytes = rest == "NUL" ? std::string(4096 - (p + 1) % 4096, '\0') : rest;
        geschnitten(vor + "\r" + bytes,
                    "a lone CR before " + key + " at byte " + std::to_string(p) + ", then " +
                        std::to_string(bytes.size()) + " bytes",
                    halb);
      }
      for (const std::string& rest :
           {std::string(512, '\0'), std::string("\x1A"), std::string(" "), std::string("\t"),
            std::string("\xC2\xA0"), std::string("\f")}) {
        geschnitten(vor + "\r\n" + rest,
                    "a whole line before " + key + " at byte " + std::to_string(p) + ", then " +
                        std::to_string(rest.size()) + " stray bytes",
                    0);
      }
      if (key != "$PKE0") continue;
      for (const char* ende : {"\r\n", "\r\n\r\n"}) {
        geschnitten(vor + ende, "cut before " + key + " at byte " + std::to_string(p), 0);
      }
    }
    geschnitten(b.bytes.substr(0, b.bytes.size() - 1), "the final LF lost", zeilen.size());
    // A text of the last block that a cut right before it or inside it,
    // given one, two or three line ends of any kind (LF, CR LF, CR), leaves
    // empty or short: named as a value to check with every text after it
    // (each of which the further line ends leave empty), whatever empty
    // lines follow, or, where the object does not take it or a value after
    // it empty, the object left out, named as possibly cut from the empty
    // lines on. (Line ends that give back exactly the lines the cut took, CR
    // LF as the file's, leave a file that cannot be told from a whole one.)
    const auto istText = [](const std::string& z) {
      double zahl = 0;
      return !z.empty() && z[0] != '$' && !karvelo::ParseDecimal(z, zahl);
    };
    std::size_t pos = ab;
    for (std::size_t i = block; i < zeilen.size(); ++i) {
      const std::size_t naechste = b.bytes.find("\r\n", pos) + 2;
      const std::string& z = zeilen[i];
      // The text cut right before it, and inside it (its last character
      // lost).
      std::size_t innen = z.empty() ? 0 : z.size() - 1;
      while (innen > 0 && (static_cast<unsigned char>(z[innen]) & 0xC0) == 0x80) --innen;
      for (const std::size_t schnitt : {std::size_t{0}, innen}) {
        if (!istText(z) || (schnitt == innen && innen == 0)) continue;
        // The first of the empty lines the cut file ends with.
        std::size_t leer = schnitt == 0 ? i : i + 1;
        while (schnitt == 0 && zeilen[leer - 1].empty()) --leer;
        for (const char* ende : {"\r\n", "\n", "\r"}) {
          for (int n = 1; n <= 3; ++n) {
            std::string datei = b.bytes.substr(0, pos + schnitt);
            for (int k = 0; k < n; ++k) datei += ende;
            if (std::string_view(ende) == "\r\n" && i + n == zeilen.size()) continue;
            SCOPED_TRACE(b.name + ": line " + std::to_string(i + 1) + " („" + z + "“) " +
                         (schnitt == 0 ? "emptied, " : "cut to „" + z.substr(0, schnitt) + "“, ") +
                         std::to_string(n) + " × " +
                         (*ende == '\n' ? "LF"
                          : ende[1]     ? "CR LF"
                                        : "CR"));
            Dokument d;
            const karvelo::DateiErgebnis e = d.AusText(datei, name);
            const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
            if (!e.Ok()) {
              EXPECT_TRUE(Contains(e.Meldung, "ist unvollständig")) << e.Meldung;
            } else if (Contains(hinweise, "konnte nicht gelesen werden")) {
              EXPECT_TRUE(
                  (Contains(hinweise, "Zeile " + std::to_string(i + 1) + " (") ||
                   Contains(hinweise, "ab Zeile " + std::to_string(leer + 1) +
                                          " sind alle Zeilen bis zum Ende der Datei leer")) &&
                  Contains(hinweise, "abgeschnitten"))
                  << hinweise;
            } else {
              EXPECT_TRUE(Contains(hinweise, "eine abgeschnittene Datei endet ebenso")) << hinweise;
              for (std::size_t j = i; j < zeilen.size(); ++j) {
                if (j == i || istText(zeilen[j])) {
                  EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(j + 1) + " ("))
                      << "line " << j + 1 << " („" << zeilen[j] << "“) unnamed\n"
                      << hinweise;
                }
              }
            }
          }
        }
      }
      pos = naechste;
    }
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds failed:" << liste;
}

}  // namespace
