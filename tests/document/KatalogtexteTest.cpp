// A text of a project file that names a catalogue item (a material, a
// concrete class, a wall area, a profile, a thread, a part type, a level,
// a built-in part, a sleeve) is read through the table the calculation
// uses: a text the table does not hold exactly refuses its object with a
// note that names the file line and the text, whatever is wrong with it (a
// trailing blank, the other case, a zero-width space, "." for ",", another
// name). The same holds for the type indexes of the parts' tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

Zeilen Beispiel(const std::string& name) {
  return karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/" + name));
}

// The file line (index) `abstand` lines below the first line `schluessel`
// that is followed by `klasse` (any when empty).
std::size_t Zeile(const Zeilen& z, const std::string& schluessel, const std::string& klasse,
                  std::size_t abstand) {
  for (std::size_t i = 0; i + 1 < z.size(); ++i) {
    if (z[i] == schluessel && (klasse.empty() || z[i + 1] == klasse)) return i + abstand;
  }
  ADD_FAILURE() << "no block " << schluessel << " " << klasse;
  return 0;
}

// Whether the notes name file line `nr` (from 1) as "Zeile nr" not followed
// by another digit.
bool NenntZeile(const std::string& h, std::size_t nr) {
  const std::string z = "Zeile " + std::to_string(nr);
  for (std::size_t p = h.find(z); p != std::string::npos; p = h.find(z, p + 1)) {
    const std::size_t e = p + z.size();
    if (e >= h.size() || h[e] < '0' || h[e] > '9') return true;
  }
  return false;
}

// Opens the example with line i replaced and expects its object refused,
// the note naming the line and (unless the text holds an invisible
// character, which the note shows as a blank) the text.
void Abgelehnt(const std::string& datei, const Zeilen& quelle, std::size_t i,
               const std::string& text, bool textImHinweis) {
  Zeilen z = quelle;
  z[i] = text;
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), datei);
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  const std::string h = karvelo::Join(e.Hinweise, "\n");
  ASSERT_TRUE(Contains(h, "konnte nicht gelesen werden")) << "\"" << text << "\" read: " << h;
  EXPECT_TRUE(NenntZeile(h, i + 1)) << h.substr(0, 400);
  if (textImHinweis) {
    EXPECT_TRUE(Contains(h, "„" + text + "“")) << h.substr(0, 400);
  }
}

class KatalogtexteTest : public karvelo::test::GlobalsTest {};

struct Feld {
  const char* datei;
  const char* schluessel;  // the block's key line
  const char* klasse;      // the line after it, "" for any
  std::size_t abstand;     // lines below the key
  const char* name;
};

// Every text of the examples that names a catalogue item.
const Feld kFelder[] = {
    {"schienen.krv", "$Schiene", "", 1, "channel profile"},
    {"schienen.krv", "$Schraube", "", 2, "screw thread"},
    {"schienen.krv", "$Schraube", "", 3, "screw material"},
    {"schienen.krv", "$_Beton", "", 1, "element concrete class"},
    {"fassade.krv", "$Platte", "", 13, "wall area, pressure"},
    {"fassade.krv", "$Platte", "", 14, "wall area, suction"},
    {"fassade.krv", "$Weiter", "", 8, "wall concrete class"},
    {"bruestung.krv", "$Weiter", "", 8, "wall concrete class, restraint panel"},
    {"fassade.krv", "$PKH1", "PK-H", 18, "hanger built-in part"},
    {"fassade.krv", "$PKH1", "PK-H", 24, "hanger type"},
    {"fassade.krv", "$PKH1", "PK-H", 40, "hanger level"},
    {"fassade.krv", "$DZo1", "PK-DZA", 18, "compression screw built-in part"},
    {"fassade.krv", "$DZo1", "PK-Z", 18, "tooth anchor channel"},
    {"fassade.krv", "$DZo1", "PK-Z", 40, "tooth anchor family"},
    {"fassade.krv", "$DZo1", "PK-WA", 18, "wind anchor built-in part"},
    {"fassade.krv", "$DZo1", "PK-WA", 20, "wind anchor level"},
    {"fassade.krv", "$DZu1", "PK-VD", 18, "dowel sleeve"},
    {"fassade.krv", "$DZu1", "PK-VD", 23, "dowel mortar sleeve"},
    {"fassade.krv", "$DZu1", "PK-VD", 26, "dowel"},
    {"bruestung.krv", "$PKE0", "PK-E", 33, "restraint anchor type"},
};

TEST_F(KatalogtexteTest, ATextTheCatalogueDoesNotHoldExactlyRefusesItsObject) {
  for (const Feld& f : kFelder) {
    SCOPED_TRACE(f.name);
    const Zeilen quelle = Beispiel(f.datei);
    const std::size_t i = Zeile(quelle, f.schluessel, f.klasse, f.abstand);
    const std::string& t = quelle[i];
    ASSERT_FALSE(t.empty());
    std::string anderer = karvelo::ToLowerAscii(t);
    if (anderer == t) {
      for (char& c : anderer) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
    }
    struct Fall {
      const char* art;
      std::string text;
      bool imHinweis;
    };
    std::vector<Fall> faelle = {
        {"trailing blank", t + " ", true},
        {"zero-width space", t.substr(0, 1) + "\u200B" + t.substr(1), false},
        {"unknown name", "X" + t, true}};
    if (anderer != t) faelle.push_back({"case changed", anderer, true});
    if (Contains(t, ","))
      faelle.push_back({"\".\" for \",\"", karvelo::ReplaceAll(t, ",", "."), true});
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(fall.art);
      Abgelehnt(f.datei, quelle, i, fall.text, fall.imHinweis);
    }
  }
}

// A part's detail name (free: the details dialog names details as the
// project wants) and its built-in part (a catalogue designation) swapped:
// the built-in part the tables do not hold refuses the part, in every part
// block of the examples.
TEST_F(KatalogtexteTest, ADetailNameInTheBuiltInPartsLineRefusesItsObject) {
  int32_t gepruefte = 0;
  for (const char* datei : {"fassade.krv", "bruestung.krv"}) {
    SCOPED_TRACE(datei);
    const Zeilen quelle = Beispiel(datei);
    for (std::size_t i = 0; i + 19 < quelle.size(); ++i) {
      const std::string& k = quelle[i];
      const bool teil = k.rfind("$PKH", 0) == 0 || k.rfind("$DZo", 0) == 0 ||
                        k.rfind("$DZu", 0) == 0 || k.rfind("$PKE", 0) == 0;
      if (!teil || quelle[i + 1] == "-" || quelle[i + 17] == quelle[i + 18]) continue;
      SCOPED_TRACE(k + " " + quelle[i + 1] + " line " + std::to_string(i + 1));
      Zeilen z = quelle;
      std::swap(z[i + 17], z[i + 18]);
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), datei);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string h = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(Contains(h, "konnte nicht gelesen werden")) << h.substr(0, 300);
      EXPECT_TRUE(NenntZeile(h, i + 19)) << h.substr(0, 300);
      ++gepruefte;
    }
  }
  EXPECT_GT(gepruefte, 0);
}

// The screw line of a hanger fixed in an anchor channel, and the grades of
// the channel element's screw on the other maker's channels, whose tables
// also hold "4,6" and "8,8".
TEST_F(KatalogtexteTest, ScrewThreadsAndGradesAreTheTablesOnes) {
  const Zeilen fassade = Beispiel("fassade.krv");
  std::size_t schraube = 0;
  for (std::size_t i = 0; i < fassade.size() && schraube == 0; ++i) {
    if (fassade[i].rfind("VTR ", 0) == 0) schraube = i;
  }
  ASSERT_GT(schraube, 0u);
  for (const std::string& t : {fassade[schraube] + " ", std::string("VTR 38/17 M14"),
                               karvelo::ReplaceAll(fassade[schraube], "M", "m")}) {
    SCOPED_TRACE(t);
    Abgelehnt("fassade.krv", fassade, schraube, t, true);
  }

  TSchieneFertigteil hta;
  hta.SchieneSetzen("HTA-CE 50/30", 200);
  hta.VTR.MaszeSetzen("M12", "8,8", hta.VKA.GetName(), 20);
  const struct {
    const char* grad;
    bool hta;  // read on the other maker's channel
    bool vka;  // read on the own range's channel
  } grade[] = {{"A4-50", true, true}, {"A4-70", true, true}, {"4,6", true, false},
               {"8,8", true, false},  {"8.8", false, false}, {"4.6", false, false},
               {"8,8 ", false, false}};
  for (const auto& g : grade) {
    SCOPED_TRACE(g.grad);
    for (const bool aufHTA : {true, false}) {
      Zeilen z = aufHTA ? hta.SpeicherText() : TSchieneFertigteil().SpeicherText();
      z[Zeile(z, "$Schraube", "", 3)] = g.grad;
      TSchieneFertigteil gelesen;
      if (aufHTA ? g.hta : g.vka) {
        EXPECT_NO_THROW(gelesen.Laden(karvelo::Section(z))) << aufHTA;
        EXPECT_EQ(gelesen.VTR.GetMaterial(), g.grad);
      } else {
        EXPECT_THROW(gelesen.Laden(karvelo::Section(z)), karvelo::StoredValueError) << aufHTA;
      }
    }
  }
}

// The type indexes of the parts' tables: the compression screw's 24 types
// (its designation would read PK-DS3 for any index beyond), the plate of
// the compression-tension anchor, the hanger's eight levels, the tooth
// anchor's nine and the wind anchor's three types.
TEST_F(KatalogtexteTest, ATypeIndexOutsideItsTableRefusesItsObject) {
  struct Fall {
    const char* name;
    const char* schluessel;
    const char* klasse;
    std::size_t abstand;
    std::vector<const char*> werte;
  };
  const Fall faelle[] = {
      {"compression screw type", "$DZo1", "PK-DZA", 21, {"-7", "-1", "24", "999999", "2147483647"}},
      {"anchor plate", "$DZo1", "PK-DZA", 32, {"-2", "3", "2147483647"}},
      {"hanger level", "$PKH1", "PK-H", 25, {"0", "9", "-7", "999999"}},
      {"tooth anchor type", "$DZo1", "PK-Z", 25, {"-1", "9", "999999"}},
      {"wind anchor type", "$DZo1", "PK-WA", 25, {"0", "4", "-7"}},
  };
  const Zeilen quelle = Beispiel("fassade.krv");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::size_t i = Zeile(quelle, f.schluessel, f.klasse, f.abstand);
    for (const char* w : f.werte) {
      SCOPED_TRACE(w);
      Abgelehnt("fassade.krv", quelle, i, w, false);
    }
  }
}

}  // namespace
