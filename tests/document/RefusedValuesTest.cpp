// A project file with a stored value no engineer can have entered (a value
// whose use would overflow, an unknown concrete class, a wind zone the
// tables do not have): the object that holds it is refused with a message
// that names the object and the value, and the rest of the project opens
// (read-only when opened from a file, so that saving cannot drop the object
// from it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Dokument;

class RefusedValuesTest : public karvelo::test::GlobalsTest {};

// The project text of `quelle` with the line `offset` behind the first line
// equal to `schluessel` replaced by `wert`.
std::string Beschaedigt(Dokument& quelle, const std::string& schluessel, int offset,
                        const std::string& wert) {
  std::vector<std::string> z = karvelo::DateiZeilen(quelle.DateiText());
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (z[i] == schluessel) {
      z[i + static_cast<std::size_t>(offset)] = wert;
      break;
    }
  }
  return karvelo::ZeilenAlsDatei(z);
}

TEST_F(RefusedValuesTest, ObjectWithAValueOutsideItsRangeIsLeftOutAndNamed) {
  Dokument quelle;
  quelle.FE[0].PlattenName = "Brüstung 7";
  quelle.FT[0].PlattenName = "neu";
  const struct {
    const char* schluessel;
    int offset;
    const char* wert;
    const char* meldung;
    const char* objekt;
  } faelle[] = {
      {"$EinspannPlatte", 4, "3E38", "Holmlast = 3E38", "Brüstung 7"},
      {"$Weiter", 8, "C0/0", "C0/0", "neu"},
      {"$Platte", 7, "9", "Windlastzone 9", "neu"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung);
    Dokument offen;
    const auto e = offen.AusText(Beschaedigt(quelle, f.schluessel, f.offset, f.wert));
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], f.meldung)) << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], std::string("Platte „") + f.objekt + "“"))
        << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], "fehlt im geöffneten Projekt")) << e.Hinweise[0];
    // The file is opened: the note does not say otherwise.
    EXPECT_FALSE(karvelo::Contains(e.Hinweise[0], "nicht geöffnet")) << e.Hinweise[0];
    // The object that held the value is not among those opened.
    for (const auto& p : offen.FT.Objekte) EXPECT_NE(p->PlattenName, f.objekt);
    for (const auto& p : offen.FE.Objekte) EXPECT_NE(p->PlattenName, f.objekt);
    EXPECT_EQ(e.Gelesen, (std::array<bool, 3>{true, true, true}));
  }
}

// The example files that hold hanger panels, with the names the traces give.
struct HaengerDatei {
  const char* datei;
  const char* name;
};
constexpr HaengerDatei kHaengerDateien[] = {
    {"beispiele/fassade.krv", "fassade.krv"},
    {"beispiele/altbestand.ftb", "altbestand.ftb"},
};

}  // namespace

// A value that gives a hanger another drawing script than its block holds
// (an air gap that makes the angle flat) is refused by its own line, which
// the note names with the line it affects, not by that line alone: the
// script is what the object derives from it. So in every format that holds
// hangers.
TEST_F(RefusedValuesTest, AValueADerivedLineDoesNotFitIsNamedByItsOwnLine) {
  for (const auto& f : kHaengerDateien) {
    for (const char* luft : {"109,22", "50"}) {
      SCOPED_TRACE(std::string(f.name) + ", air gap " + luft);
      std::vector<std::string> z = karvelo::DateiZeilen(
          karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + f.datei));
      const auto pkh2 =
          static_cast<std::size_t>(std::find(z.begin(), z.end(), "$PKH2") - z.begin());
      ASSERT_LT(pkh2 + 4, z.size());
      z[pkh2 + 4] = luft;  // the right hanger's air gap
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), f.name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(karvelo::Contains(hinweise, "fehlt im geöffneten Projekt: Zeile " +
                                                  std::to_string(pkh2 + 5) +
                                                  " (Hängezuganker rechts: Luftschicht): „" + luft +
                                                  "“ passt nicht zu Zeile "))
          << hinweise;
      EXPECT_TRUE(karvelo::Contains(hinweise,
                                    "(Hängezuganker rechts: 3D-Darstellung), die aus "
                                    "diesem Wert folgt: Die Datei hält dort die "
                                    "Darstellung des Teils für einen anderen Wert"))
          << hinweise;
    }
  }
}

// The last panel's left hanger of the older hanger file given an air gap
// that makes its angle flat: the refusal names the air gap's line, which
// was changed, not the load level the drawing also follows from, and the
// drawing in words, in both languages.
// Regression: the load level's line was named („Zeile 708 (…:
// Laststufennummer): „5“ passt nicht zu Zeile 710 …“), and the drawing by
// the script's names („Grafik3DPKH1Verb5“).
TEST_F(RefusedValuesTest, TheChangedAirGapIsNamedAndTheDrawingInWords) {
  std::vector<std::string> z = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/beispiele/altbestand.ftb"));
  ASSERT_EQ(z.at(682), "$PKH1");
  ASSERT_EQ(z.at(686), "180");
  z.at(686) = "10,692994";
  const struct {
    bool englisch;
    const char* grund;
  } faelle[] = {
      {false,
       "Platte „Öffnung Hof“ konnte nicht gelesen werden und fehlt im geöffneten Projekt: Zeile "
       "687 "
       "(Hängezuganker links: Luftschicht): „10,692994“ passt nicht zu Zeile 710 (Hängezuganker "
       "links: 3D-Darstellung), die aus diesem Wert folgt: Die Datei hält dort die Darstellung des "
       "Teils für einen anderen Wert; mit „10,692994“ wird das Teil in der 3D-Ansicht anders "
       "gezeichnet"},
      {true,
       "line 687 (panel hanger left: air gap): \"10,692994\" does not fit line 710 (panel hanger "
       "left: 3D drawing), which follows from this value: the file holds there the part's drawing "
       "for another value; with \"10,692994\" the part is drawn otherwise in the 3D view"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.englisch ? "English" : "German");
    if (f.englisch) globals_.English();
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "altbestand.ftb");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(hinweise, f.grund)) << hinweise;
    EXPECT_FALSE(karvelo::Contains(hinweise, "Grafik")) << hinweise;
  }
}

namespace {

// The first line number a refusal names („… fehlt im geöffneten Projekt:
// Zeile 687 (…)“); 0 for none.
int32_t ErsteGenannteZeile(const std::string& grund) {
  const std::size_t p = grund.find("Zeile ");
  if (p == std::string::npos) return 0;
  return static_cast<int32_t>(std::strtol(grund.c_str() + p + 6, nullptr, 10));
}

}  // namespace

// Seeded: a number of a hanger panel's block moved (a few per cent, or
// tenfold, or to a value of the block's other lines); where the panel is
// refused because its block holds a line the moved value does not give (a
// drawing script), the refusal names the moved line first, and the line it
// affects in words, not the script's name.
TEST_F(RefusedValuesTest, ARefusalForADerivedLineNamesTheMovedValuesOwnLine) {
  int32_t abgelehnt = 0;
  for (const uint32_t seed : karvelo::test::Seeds("KARVELO_HERKUNFT_SEEDS", {1u, 2u})) {
    const int32_t vorher = karvelo::test::Fehlschlaege();
    for (const auto& f : kHaengerDateien) {
      const std::vector<std::string> basis = karvelo::DateiZeilen(
          karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + f.datei));
      // The number lines of the hangers' and supports' sub-blocks.
      std::vector<std::size_t> zahlen;
      std::string schluessel;
      for (std::size_t i = 0; i < basis.size(); ++i) {
        if (basis[i].starts_with("$")) schluessel = basis[i];
        double x = 0;
        if ((schluessel.starts_with("$PKH") || schluessel.starts_with("$DZ")) &&
            karvelo::ParseDecimal(basis[i], x) && std::isfinite(x))
          zahlen.push_back(i);
      }
      ASSERT_GT(zahlen.size(), 100u);
      std::mt19937 r(seed * 104729u + static_cast<uint32_t>(basis.size()));
      for (int32_t n = 0; n < 40; ++n) {
        std::vector<std::string> z = basis;
        const std::size_t i = zahlen[r() % zahlen.size()];
        double x = 0;
        ASSERT_TRUE(karvelo::ParseDecimal(z[i], x));
        double neu = 0;
        switch (r() % 3) {
          case 0:
            neu = x * (1 + static_cast<double>(static_cast<int32_t>(r() % 201) - 100) / 1000);
            break;
          case 1:
            neu = (r() & 1) != 0 ? x * 10 : x / 10;
            break;
          default: {
            double y = 0;
            if (!karvelo::ParseDecimal(basis[zahlen[r() % zahlen.size()]], y)) continue;
            neu = y;
          }
        }
        z[i] = karvelo::FormatGeneral(neu, ",", 8);
        if (z[i] == basis[i]) continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + f.name + ": line " +
                     std::to_string(i + 1) + " " + basis[i] + " -> " + z[i]);
        Dokument d;
        const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), f.name);
        if (!e.Ok()) continue;
        for (const std::string& h : e.Hinweise) {
          const std::size_t p = h.find("fehlt im geöffneten Projekt: ");
          if (p == std::string::npos || !karvelo::Contains(h, "passt nicht zu Zeile")) continue;
          ++abgelehnt;
          EXPECT_EQ(ErsteGenannteZeile(h.substr(p)), static_cast<int32_t>(i + 1)) << h;
          EXPECT_FALSE(karvelo::Contains(h, "Grafik")) << h;
        }
      }
    }
    if (karvelo::test::Fehlschlaege() != vorher) ADD_FAILURE() << "seed " << seed << " failed";
  }
  EXPECT_GT(abgelehnt, 0);
}
