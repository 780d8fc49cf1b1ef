// Every text line of the example projects, changed as a text is changed by
// hand or by a paste: a trailing blank, its letters in the other case, a
// zero-width space inside it, "." for ",". A copy is refused, opens with a
// note, or opens with the same utilisations, checks and lights as its
// source: a text the calculation reads as another catalogue item (a screw
// material that selects the tables' "other" row, a wall zone taken as zone
// A) must never change a verdict without a word. Every copy that opens has
// each of its objects shown as a click in its tree shows it (through the
// project editor), and the file saved then must be the file saved without
// showing: showing an object never changes it (a panel's link to the panel
// it carries released because a name differs by one blank).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/ErgebnisText.h"
#include "tests/support/TestSupport.h"

namespace {

using Zeilen = std::vector<std::string>;

// The verdicts of every object of an open project: each result line that
// is a number, a check or a light (texts such as the names are left out:
// they are what a changed text line may change).
std::vector<std::string> Verdikte(const karvelo::Dokument& d) {
  std::vector<std::string> out;
  const auto anhaengen = [&out](const std::string& kopf, const std::string& text) {
    out.push_back(kopf);
    for (const std::string& z : karvelo::SplitLines(text)) {
      if (z.find(" = \"") == std::string::npos) out.push_back(z);
    }
  };
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i)
    anhaengen("FT", karvelo::test::ErgebnisText(PKH_Ergebnis(d.FT[i])));
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i)
    anhaengen("FE", karvelo::test::ErgebnisText(PKE_Ergebnis(d.FE[i])));
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i)
    anhaengen("FM", karvelo::test::ErgebnisText(VKA_Ergebnis(d.FM[i])));
  return out;
}

std::string DateiLesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Shows every object of every family as a click in its tree does: the
// editor makes it current, the page shows it (the family's display
// command), then its anchor display with the recalculation. The channel
// page's boxes stand as the element sets them.
void AllesZeigen(karvelo::TProjektEditor& ed) {
  using karvelo::Familie;
  karvelo::Dokument& d = ed.Projekt();
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    ed.Waehlen(Familie::HZ, i);
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
  }
  for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
    ed.Waehlen(Familie::EJ, i);
    ed.PKE_PlatteZeigen();
    ed.AnkerNeu(Familie::EJ);
  }
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
    ed.Waehlen(Familie::VKA, i);
    ed.VKA_PlatteZeigen();
    ed.VKA_AnkerNeu();
    ed.Nachrechnen(Familie::VKA);
  }
}

// What showing every object changed in the file saved: "" for nothing,
// else the first line that differs. A project that cannot be saved (a
// header field the file cannot keep) must refuse the save as before.
std::string ZeigenAendert(karvelo::TProjektEditor& ed) {
  const auto gespeichert = [&ed] {
    try {
      return karvelo::DateiZeilen(ed.Projekt().DateiText());
    } catch (const std::exception& x) {
      return std::vector<std::string>{"<not saved: " + std::string(x.what()) + ">"};
    }
  };
  const std::vector<std::string> vorher = gespeichert();
  AllesZeigen(ed);
  const std::vector<std::string> nachher = gespeichert();
  for (std::size_t i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
    const std::string a = i < vorher.size() ? vorher[i] : "<none>";
    const std::string b = i < nachher.size() ? nachher[i] : "<none>";
    if (a != b)
      return "saved line " + std::to_string(i + 1) + " \"" + a + "\" became \"" + b + "\"";
  }
  return {};
}

std::string ErsterUnterschied(const std::vector<std::string>& a,
                              const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>";
    const std::string y = i < b.size() ? b[i] : "<none>";
    if (x != y) return "\"" + x + "\" became \"" + y + "\"";
  }
  return {};
}

bool IstText(const std::string& z) {
  double v = 0;
  return !z.empty() && !karvelo::ParseDecimal(z, v);
}

// The ways a text line is changed; "" when the way does not change it.
enum Art { kLeerzeichen, kGrossKlein, kNullbreite, kPunkt, kArten };
constexpr std::array<const char*, kArten> kArtName = {"trailing blank", "case changed",
                                                      "zero-width space", "\".\" for \",\""};

std::string Veraendert(const std::string& z, Art art) {
  switch (art) {
    case kLeerzeichen:
      return z + " ";
    case kGrossKlein: {
      std::string klein = karvelo::ToLowerAscii(z);
      if (klein != z) return klein;
      std::string gross = z;
      for (char& c : gross) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      return gross == z ? std::string() : gross;
    }
    case kNullbreite: {
      // After the first character (a whole UTF-8 sequence).
      std::size_t n = 1;
      while (n < z.size() && (static_cast<unsigned char>(z[n]) & 0xC0) == 0x80) ++n;
      return z.substr(0, n) + "\u200B" + z.substr(n);
    }
    case kPunkt: {
      if (z.find(',') == std::string::npos) return {};
      std::string p = z;
      for (char& c : p) {
        if (c == ',') c = '.';
      }
      return p;
    }
    case kArten:
      break;
  }
  return {};
}

class TextMutantenTest : public karvelo::test::GlobalsTest {};

TEST_F(TextMutantenTest, NoChangedTextLineOpensSilentlyWithAnotherVerdict) {
  const auto anfang = std::chrono::steady_clock::now();
  const std::string ordner = std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/";
  struct Zaehler {
    int abgelehnt = 0;  // the file
    int objekt = 0;     // an object, with a note
    int vermerkt = 0;   // another note (a correction, the file opened read-only)
    int gleich = 0;
    int geaendert = 0;
    int gezeigt = 0;  // showing changed the save
  };
  std::array<Zaehler, kArten> z{};
  // The older file is read from Windows-1252; its copies are written as
  // UTF-8, which the reader takes as well.
  for (const char* name : {"fassade.krv", "bruestung.krv", "schienen.krv", "altbestand.ftb"}) {
    SCOPED_TRACE(name);
    const std::string bytes = DateiLesen(ordner + name);
    const Zeilen quelle = karvelo::DateiZeilen(bytes);
    karvelo::TProjektEditor original;
    const karvelo::DateiErgebnis eo =
        original.Projekt().AusText(karvelo::ZeilenAlsDatei(quelle), name);
    ASSERT_TRUE(eo.Ok()) << eo.Meldung;
    // The notes the unchanged file opens with (an older file's corrections):
    // a copy with just these is read without a word of its own.
    const std::vector<std::string> sollHinweise = eo.Hinweise;
    const std::vector<std::string> soll = Verdikte(original.Projekt());
    const std::string gezeigt = ZeigenAendert(original);
    EXPECT_EQ(gezeigt, "") << "showing the unchanged file";
    for (std::size_t i = 1; i < quelle.size(); ++i) {
      if (!IstText(quelle[i])) continue;
      for (int a = 0; a < kArten; ++a) {
        const std::string neu = Veraendert(quelle[i], static_cast<Art>(a));
        if (neu.empty()) continue;
        Zeilen kopie = quelle;
        kopie[i] = neu;
        karvelo::TProjektEditor ed;
        karvelo::Dokument& d = ed.Projekt();
        const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(kopie), name);
        Zaehler& n = z[static_cast<std::size_t>(a)];
        if (!e.Ok()) {
          ++n.abgelehnt;
          continue;
        }
        const std::vector<std::string> ist = Verdikte(d);
        // Whatever the notes, showing changes nothing saved.
        if (const std::string g = ZeigenAendert(ed); !g.empty()) {
          ++n.gezeigt;
          ADD_FAILURE() << "line " << i + 1 << " \"" << quelle[i] << "\" (" << kArtName[a]
                        << "): showing every object changed the save: " << g;
        }

        if (e.Hinweise != sollHinweise) {
          const bool objekt =
              karvelo::Contains(karvelo::Join(e.Hinweise, "\n"), "fehlt im geöffneten Projekt");
          ++(objekt ? n.objekt : n.vermerkt);
          continue;
        }
        const std::string u = ErsterUnterschied(soll, ist);
        if (u.empty()) {
          ++n.gleich;
          continue;
        }
        ++n.geaendert;
        ADD_FAILURE() << "line " << i + 1 << " \"" << quelle[i] << "\" (" << kArtName[a]
                      << ") opened without a note, " << u;
      }
    }
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - anfang)
                      .count();
  for (int a = 0; a < kArten; ++a) {
    const Zaehler& n = z[static_cast<std::size_t>(a)];
    std::printf(
        "%-18s file refused %d, object refused %d, other note %d, read identically %d, "
        "changed silently %d, changed by showing %d\n",
        kArtName[a], n.abgelehnt, n.objekt, n.vermerkt, n.gleich, n.geaendert, n.gezeigt);
  }
  std::printf("(%lld ms)\n", static_cast<long long>(ms));
}

}  // namespace

namespace {

// The facade's link lines changed as a hand or a tool changes numbers and
// names: each copy opens (with its notes), and showing every panel as a
// click in the tree changes nothing the next save writes.
TEST_F(TextMutantenTest, ShowingEveryObjectOfALinkMutantChangesNothingSaved) {
  const Zeilen quelle = karvelo::DateiZeilen(
      DateiLesen(std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/fassade.krv"));
  // Line 72 holds the first panel's link index (1), line 73 the name of
  // the panel it names, line 388 the carried panel's list (0), line 1633
  // the sixth panel's link index (4).
  ASSERT_EQ(quelle.at(74), "1");
  ASSERT_EQ(quelle.at(390), "0");
  const struct {
    std::size_t zeile;
    const char* text;
  } faelle[] = {{75, "2"},         {75, "4"},         {75, "0"},   {75, "99999999"},
                {75, "-99999999"}, {75, "-1"},        {76, ""},    {76, "Nord OG Achse 1-2 "},
                {391, "3"},        {391, "99999999"}, {1636, "1"}, {1636, "5"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.zeile) + ": " + f.text);
    Zeilen kopie = quelle;
    kopie.at(f.zeile - 1) = f.text;
    karvelo::TProjektEditor ed;
    const karvelo::DateiErgebnis e =
        ed.Projekt().AusText(karvelo::ZeilenAlsDatei(kopie), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_FALSE(e.Hinweise.empty());
    EXPECT_EQ(ZeigenAendert(ed), "");
  }
}

}  // namespace
