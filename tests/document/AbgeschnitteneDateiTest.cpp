// A project file cut short is never read as a whole one, and an end an
// editor touched changes nothing but the end. A last line without line end
// after which lines of its block are missing is where the file was cut:
// the file is refused, naming that line, whichever family's block it ends
// and whatever value it cuts. An element's own refusal and the end's note
// both stand, each named. The rule holds for the examples with and without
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
  b.push_back({"verdollt.ftb", AlteFtb("PK-VD")});
  return b;
}

std::string Endung(const std::string& name) { return name.substr(name.rfind(' ') + 1); }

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
                         "ohne Zeilenende; sie ist als Wert gelesen"))
        << hinweise;
    EXPECT_EQ(Contains(hinweise, "(Bytes 1A) steht hinter der letzten Zeile"),
              datei.back() == '\x1A')
        << hinweise;
  }
}

// An element refused by its own values (a concrete class, a screw load
// beyond the page's range, a stirrup diameter without stirrups, a wind zone,
// a control character in a panel's name, a building height without q_p) is
// refused alone, by its line, whether the file's end is untouched, trimmed,
// without its final line end or followed by a line added after it: the
// block is completed first, and the end's note stands beside the refusal,
// as does the added line, named as itself.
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
      {"a building height without q_p", "$Platte", 6, "30000,000"},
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
      // A restraint panel whose q_p is given: its height needs none.
      if (Endung(b.name).ends_with(".fej") && a.abstand == 6) continue;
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
                                   std::to_string(zeilen + 1) + " ($): „Kommentar“"))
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
                                         std::to_string(zeilen + 1) + " ($): „" + zeile + "“"))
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
// gives. None opens with a changed value unnamed. The cuts come from a
// fixed seed, so every run tests the same files.
TEST_F(AbgeschnitteneDateiTest, ACutAtAnyByteOfTheLastBlockIsRefusedOrNamed) {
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
    for (int k = 0; k < kSchnitte; ++k) {
      const std::size_t von = k % 2 == 0 ? ab + 1 : nah;
      const std::size_t n = von + zufall(b.bytes.size() - von);
      SCOPED_TRACE(b.name + " cut at byte " + std::to_string(n) + " of " +
                   std::to_string(b.bytes.size()));
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(b.bytes.substr(0, n), name);
      if (!e.Ok()) {
        EXPECT_TRUE(Contains(e.Meldung, "ist unvollständig")) << e.Meldung;
        continue;
      }
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      // A restraint panel cut right before an anchor block opens with the
      // anchors completed, named, and counts as not verified.
      const bool genannt =
          Contains(hinweise, "ist die letzte Zeile der Datei und endet ohne Zeilenende") ||
          Contains(hinweise, "bitte prüfen Sie diese Werte") || Contains(hinweise, "Einspannanker");
      EXPECT_TRUE(genannt || d.DateiText() == gespeichert) << hinweise;
      EXPECT_FALSE(Contains(hinweise, "konnte nicht gelesen werden")) << hinweise;
    }
  }
}

}  // namespace
