// A decimal the page has no number for is written as the page shows it,
// "-", and only in the fields where that happens: a hanger's loads, the
// supports' loads and wind loads, and the additional loads a panel carrying
// another one on dowels takes from it. The reader takes "-" there and
// nowhere else: in any other value it reads as a number, "-", "∞" and "-∞"
// refuse the object, named by their own line, as any text that is no
// number does, in every format; a free text keeps "-" as it stands. The
// writer writes such a text nowhere else either.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Section.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/OhneZahl.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

Zeilen Lesen(const std::string& datei) {
  return karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + datei));
}

// Index of the first line equal to `text` at or after `ab` (the size when
// none).
std::size_t Ab(const Zeilen& z, std::string_view text, std::size_t ab = 0) {
  while (ab < z.size() && z[ab] != text) ++ab;
  return ab;
}

Zeilen Teil(const Zeilen& z, std::size_t von, std::size_t bis) {
  return Zeilen(z.begin() + static_cast<std::ptrdiff_t>(von),
                z.begin() + static_cast<std::ptrdiff_t>(bis));
}

// The fields where "-" may stand, as the notes name a block's lines; the
// additional loads only in a panel that carries another one.
bool StrichErlaubt(const std::string& feld, bool traeger) {
  static const std::set<std::string> kFelder = [] {
    std::set<std::string> f;
    for (const char* p : {"PKH1", "PKH2"}) {
      for (const char* w : {"Drucklast", "Zuglast", "sLast", "sSchraeglast"})
        f.insert(std::string(p) + "." + w);
    }
    for (const char* p : {"DZo1", "DZo2", "DZu1", "DZu2"}) {
      for (const char* w : {"Drucklast", "Zuglast", "WindDruck", "WindSog"})
        f.insert(std::string(p) + "." + w);
    }
    return f;
  }();
  static const std::set<std::string> kTraeger = {"ZusatzLast", "ZusatzWindDruck", "ZusatzWindSog"};
  return kFelder.count(feld) > 0 || (traeger && kTraeger.count(feld) > 0);
}

// A file to change line by line: its lines, how it is named when opened
// (the extension decides the format) and whether it carries the byte order
// mark.
struct Basis {
  std::string Name;
  Zeilen Z;
  bool Marke = true;
  std::string Bytes(const Zeilen& z) const {
    std::string s = Marke ? "\xEF\xBB\xBF" : "";
    for (const std::string& l : z) s += l + "\r\n";
    return s;
  }
};

// A project of two panels on hangers, the first carrying the second on
// dowels (the facade example's first two), a restraint panel and a channel
// element of the examples; and the older single-family files of one object
// each: a panel on hangers with three places (.ftb), a restraint panel
// (.fej) and a channel element (.vka).
std::vector<Basis> Basen() {
  const Zeilen fassade = Lesen("beispiele/fassade.krv");
  const Zeilen bruestung = Lesen("beispiele/bruestung.krv");
  const Zeilen schienen = Lesen("beispiele/schienen.krv");
  const std::size_t p1 = Ab(fassade, "$Platte");
  const std::size_t p3 = Ab(fassade, "$Platte", Ab(fassade, "$Platte", p1 + 1) + 1);
  const std::size_t e1 = Ab(bruestung, "$Platte", Ab(bruestung, "fej"));
  std::size_t e2 = e1 + 1;
  while (bruestung[e2] != "$Platte" && bruestung[e2] != "vka") ++e2;
  const std::size_t v1 = Ab(schienen, "$VKA", Ab(schienen, "vka"));
  const std::size_t v2 = std::min(Ab(schienen, "$VKA", v1 + 1), schienen.size());
  // The restraint panel with its second anchor of the other steel, so that
  // its material line, a text that reads like a number ("1.4062"), is
  // tried too.
  Zeilen panel = Teil(bruestung, e1, e2);
  bool material = false;
  for (std::size_t k = 0; k < panel.size(); ++k) {
    if (karvelo::BlockFeld(panel, static_cast<int32_t>(k)) == "PKE1.Material") {
      panel[k] = "1.4062";
      material = true;
    }
  }
  EXPECT_TRUE(material);
  const Zeilen element = Teil(schienen, v1, v2);

  std::vector<Basis> b;
  Zeilen krv = Teil(fassade, 0, p3);
  krv.emplace_back("fej");
  krv.insert(krv.end(), panel.begin(), panel.end());
  krv.emplace_back("vka");
  krv.insert(krv.end(), element.begin(), element.end());
  b.push_back({"projekt.krv", krv});

  const Zeilen alt = Lesen("hz/projekt.krv");
  const std::size_t a1 = Ab(alt, "$Platte");
  b.push_back({"alt.ftb", Teil(alt, 0, Ab(alt, "$Platte", a1 + 1)), false});
  Zeilen fej{"fej"};
  fej.insert(fej.end(), panel.begin(), panel.end());
  b.push_back({"alt.fej", fej, false});
  Zeilen vka{"VKA"};
  vka.insert(vka.end(), element.begin(), element.end());
  b.push_back({"alt.vka", vka, false});
  // The restraint panel with one anchor block whose type is not given, as
  // this version writes a panel read without anchor blocks once the user
  // chose the level, before the panel on two: the reader completes that
  // block, and every other line of it is judged as in any block.
  Zeilen einer(panel.begin(), panel.begin() + static_cast<std::ptrdiff_t>(Ab(panel, "$PKE1")));
  for (std::size_t k = 0; k < einer.size(); ++k) {
    if (karvelo::BlockFeld(einer, static_cast<int32_t>(k)) == "PKE0.Ankertyp") einer[k] = "-";
  }
  EXPECT_NE(std::find(einer.begin(), einer.end(), "-"), einer.end());
  Zeilen ein{"fej"};
  ein.insert(ein.end(), einer.begin(), einer.end());
  ein.insert(ein.end(), panel.begin(), panel.end());
  b.push_back({"ein Anker.fej", ein, false});
  return b;
}

// The object block that holds line `i` of `z`: its first line (a "$Platte"
// or "$VKA" line) and its lines.
Zeilen Block(const Zeilen& z, std::size_t i, std::size_t& anfang) {
  anfang = i;
  while (anfang > 0 && z[anfang] != "$Platte" && z[anfang] != "$VKA") --anfang;
  std::size_t ende = anfang + 1;
  while (ende < z.size() && z[ende] != "$Platte" && z[ende] != "$VKA" &&
         !karvelo::IstFamilienMarker(z[ende]))
    ++ende;
  return Teil(z, anfang, ende);
}

// What opening the lines gave: the refusal of an object, "" when none.
struct Geoeffnet {
  bool Ok = false;
  std::string Meldung;
  std::string Abgelehnt;
};
Geoeffnet Oeffnen(const Basis& b, const Zeilen& z) {
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(b.Bytes(z), b.Name);
  Geoeffnet g{e.Ok(), e.Meldung, {}};
  for (const std::string& h : e.Hinweise) {
    if (Contains(h, "konnte nicht gelesen werden")) g.Abgelehnt += h + "\n";
  }
  return g;
}

class OhneZahlFelderTest : public karvelo::test::GlobalsTest {};

// Every line of every object block that holds a number, in every format,
// set to "-": a field of the table opens its object with it; any other
// takes it as it takes a text that is no number ("x9"): a value read as a
// number refuses its object, named by that line, a free text keeps it.
// "∞" and "-∞" no field takes: in the fields of the table they refuse the
// object as "x9" does.
TEST_F(OhneZahlFelderTest, ADashStandsOnlyWhereTheWriterWritesOneInEveryFormat) {
  for (const Basis& b : Basen()) {
    SCOPED_TRACE(b.Name);
    {
      const Geoeffnet g = Oeffnen(b, b.Z);
      ASSERT_TRUE(g.Ok && g.Abgelehnt.empty()) << g.Meldung << g.Abgelehnt;
    }
    int erlaubt = 0;
    int abgelehnt = 0;
    const std::size_t erstes = std::min(Ab(b.Z, "$Platte"), Ab(b.Z, "$VKA"));
    for (std::size_t i = erstes + 1; i < b.Z.size(); ++i) {
      double x = 0;
      if (!karvelo::ParseDecimal(b.Z[i], x)) continue;
      std::size_t anfang = 0;
      const Zeilen block = Block(b.Z, i, anfang);
      const std::string feld = karvelo::BlockFeld(block, static_cast<int32_t>(i - anfang));
      const bool traeger =
          Ab(block, "$ZusPlatte") + 1 < block.size() && block[Ab(block, "$ZusPlatte") + 1] != "-1";
      Zeilen z = b.Z;
      z[i] = "x9";
      const Geoeffnet text = Oeffnen(b, z);
      ASSERT_TRUE(text.Ok) << text.Meldung;
      for (const char* ohne : {"-", "\u221E", "-\u221E"}) {
        const bool tabelle = StrichErlaubt(feld, traeger);
        // The infinities are tried in the fields of the table; elsewhere
        // they go the way of "-".
        if (std::string_view(ohne) != "-" && !tabelle) continue;
        SCOPED_TRACE("line " + std::to_string(i + 1) + " " + feld + " = " + ohne);
        z[i] = ohne;
        const Geoeffnet g = Oeffnen(b, z);
        ASSERT_TRUE(g.Ok) << g.Meldung;
        // The level of a panel's only anchor block may be not given, as
        // its type is: the panel opens waiting for it, or, where the other
        // values of the anchor belong to another level than the default,
        // is refused by that line.
        if (feld == "PKE0.Laststufe" && Ab(block, "$PKE1") == block.size()) {
          EXPECT_TRUE(g.Abgelehnt.empty() ||
                      Contains(g.Abgelehnt, "Zeile " + std::to_string(i + 1) + ": "))
              << g.Abgelehnt;
          continue;
        }
        if (tabelle && std::string_view(ohne) == "-") {
          EXPECT_EQ(g.Abgelehnt, "");
          ++erlaubt;
          continue;
        }
        // As "x9", or named by its own line as no number where "x9" is
        // named by a line it shifts (a diameter the sleeve then does not
        // fit).
        // The first anchor block's level "-" is the level not given (the
        // writer writes it so while the user has not set it): the anchor
        // takes the default level, and a block whose other values belong
        // to another level is refused by that line.
        const bool stufe = feld == "PKE0.Laststufe" && std::string_view(ohne) == "-";
        if (stufe && g.Abgelehnt.empty()) continue;
        const bool eigeneZeile =
            (Contains(g.Abgelehnt, "Zeile " + std::to_string(i + 1) + " (") &&
             Contains(g.Abgelehnt, std::string("„") + ohne + "“ ist keine Zahl")) ||
            (stufe && Contains(g.Abgelehnt, "Zeile " + std::to_string(i + 1) + ": "));
        EXPECT_TRUE(g.Abgelehnt == karvelo::ReplaceAll(text.Abgelehnt, "x9", ohne) ||
                    (eigeneZeile && !text.Abgelehnt.empty()))
            << g.Abgelehnt << "\n\"x9\": " << text.Abgelehnt;
        if (!g.Abgelehnt.empty()) ++abgelehnt;
      }
    }
    EXPECT_GT(abgelehnt, 0);
    // Every field of the table was tried: the hangers' and supports' loads
    // of each panel on hangers, the additional loads of the carrier.
    const int felder = b.Name == "projekt.krv" ? 2 * 24 + 3 : b.Name == "alt.ftb" ? 24 : 0;
    EXPECT_EQ(erlaubt, felder);
  }
}

// The writer holds to the same fields: a carrier's additional wind load
// that is no number is saved as "-" and opens again; the same value in a
// panel that carries none, or in a restraint panel, which no page makes,
// refuses the save, since the file would not open with it.
TEST_F(OhneZahlFelderTest, TheSaveWritesADashOnlyWhereTheFileOpensWithIt) {
  constexpr float kKeineZahl = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* was;
    const char* datei;
    void (*setzen)(Dokument&);
    bool gespeichert;
  } faelle[] = {
      // The facade's first panel carries the second; the third carries none.
      {"a carrier's additional wind pressure", "fassade.krv",
       [](Dokument& d) { d.FT[0].SetZusatzWindDruck(kKeineZahl); }, true},
      {"the additional wind pressure of a panel that carries none", "fassade.krv",
       [](Dokument& d) { d.FT[2].SetZusatzWindDruck(kKeineZahl); }, false},
      {"a restraint panel's additional load", "bruestung.krv",
       [](Dokument& d) { d.FE[0].SetZusatzLast(kKeineZahl); }, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Dokument d;
    ASSERT_TRUE(
        d.AusText(karvelo::ZeilenAlsDatei(Lesen(std::string("beispiele/") + f.datei)), f.datei)
            .Ok());
    f.setzen(d);
    std::string text;
    try {
      text = d.DateiText();
    } catch (const std::runtime_error& e) {
      EXPECT_FALSE(f.gespeichert) << e.what();
      EXPECT_TRUE(Contains(e.what(), "der keine endliche Zahl ist")) << e.what();
      continue;
    }
    ASSERT_TRUE(f.gespeichert);
    Dokument wieder;
    const karvelo::DateiErgebnis e = wieder.AusText(text, f.datei);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    for (const std::string& h : e.Hinweise)
      EXPECT_FALSE(Contains(h, "konnte nicht gelesen werden")) << h;
  }
}

// An anchor block shorter than the block its reader reads (an earlier
// version's block without its material line, its empty lines trimmed) is
// read where it lies, not from a padded copy: a load written "-", "∞" or
// "-∞" there is a line of the block, which the table judges, as in a
// whole block.
TEST_F(OhneZahlFelderTest, AShortAnchorBlockIsJudgedByItsOwnLines) {
  const Zeilen bruestung = Lesen("beispiele/bruestung.krv");
  const std::size_t e1 = Ab(bruestung, "$Platte", Ab(bruestung, "fej"));
  const std::size_t anker = Ab(bruestung, "$PKE0", e1);
  ASSERT_LT(anker + 50, bruestung.size());
  // The panel with its first anchor block only, cut after the value lines.
  const Zeilen kurz = Teil(bruestung, e1, anker + 50);
  int geprueft = 0;
  for (std::size_t i = anker - e1; i < kurz.size(); ++i) {
    const std::string feld = karvelo::BlockFeld(kurz, static_cast<int32_t>(i));
    if (feld != "PKE0.Drucklast" && feld != "PKE0.Zuglast" && feld != "PKE0.WindDruck" &&
        feld != "PKE0.WindSog")
      continue;
    for (const char* ohne : {"-", "\u221E", "-\u221E"}) {
      SCOPED_TRACE(feld + " = " + ohne);
      Zeilen z = kurz;
      z[i] = ohne;
      std::vector<const std::string*> gelesen;
      {
        const karvelo::OhneZahlBereich bereich(gelesen);
        TFertigteilEJ p;
        p.Laden(z);
      }
      EXPECT_EQ(karvelo::OhneZahlUnzulaessig(z, gelesen), static_cast<int32_t>(i));
      ++geprueft;
    }
  }
  EXPECT_EQ(geprueft, 4 * 3);
}

}  // namespace
