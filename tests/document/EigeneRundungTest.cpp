// A value in the file's own rounding is no change, and every other is one.
// Earlier versions wrote each decimal of a panel with three places: a value
// the panel derives that such a version wrote as the file's text (its float
// to three places, as Runden writes it) is the file's value, and those files
// open without a note on it. A derived value that the save writes otherwise
// than the file holds it, however close, is named on opening: in a file of
// this version, which writes the shortest text of each float, every
// difference; in a three-place file every one its three places show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

Zeilen Lesen(const std::string& datei) {
  return karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + datei));
}

class EigeneRundungTest : public karvelo::test::GlobalsTest {};

// The project files of three places the tests keep (written by earlier
// versions through their pages).
TEST_F(EigeneRundungTest, ThreePlaceFilesOpenWithoutANoteOnTheirOwnRounding) {
  for (const char* datei :
       {"hz/projekt.krv", "hz/nachweise.krv", "allgemein/projekt.krv", "einspann/projekt.krv",
        "einspann/nachweise.krv", "einspann/statik.krv", "projektdateien/fassade_vorversion.krv"}) {
    SCOPED_TRACE(datei);
    Dokument d;
    const karvelo::DateiErgebnis e =
        d.AusText(karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + datei), datei);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    // The support wind loads of a panel whose suction coefficient the file
    // does not give („N5 Loggia“ of hz/nachweise.krv) open as no number,
    // named as such: no rounding of the file's.
    EXPECT_FALSE(Contains(karvelo::ReplaceAll(hinweise, ": - statt 0,000 aus der Datei", ""),
                          "aus der Datei"))
        << hinweise;
  }
}

// Line 391 of hz/projekt.krv, the second panel's left hanger's load, which the panel
// derives as the float of 13,1625 (13,16250038): the three-place version
// wrote it 13,163. Any other text is another value, named with both.
TEST_F(EigeneRundungTest, AValueTheFilesPlacesDoNotGiveIsNamed) {
  const struct {
    const char* datei;
    const char* hinweis;  // "" for none
  } faelle[] = {
      {"13,163", ""},
      {"13,1625", ""},
      {"13,16250", ""},
      {"13,162", "Zeile 391 (Hängezuganker links: Last): 13,1625 statt 13,162 aus der Datei"},
      {"13,164", "Zeile 391 (Hängezuganker links: Last): 13,1625 statt 13,164 aus der Datei"},
      {"13,16", "Zeile 391 (Hängezuganker links: Last): 13,1625 statt 13,16 aus der Datei"},
  };
  Zeilen z = Lesen("hz/projekt.krv");
  ASSERT_EQ(z.at(390), "13,163");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    z.at(390) = f.datei;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "projekt.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(d.FT[1].PKH1().GetLast(), 13.1625f);
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    if (*f.hinweis == '\0') {
      EXPECT_FALSE(Contains(hinweise, "aus der Datei")) << hinweise;
    } else {
      EXPECT_TRUE(Contains(hinweise, f.hinweis)) << hinweise;
    }
  }
}

// Seeded: a number of the facade example (a file of this version) moved by
// a few parts in ten million, far below any place a page shows; opened and
// saved, every line whose value the save writes otherwise than the moved
// file holds it is named on opening (the first eight lines of an object by
// their number, the rest counted).
TEST_F(EigeneRundungTest, EveryLineTheSaveWritesWithAnotherValueIsNamed) {
  const Zeilen basis = Lesen("beispiele/fassade.krv");
  std::vector<std::size_t> zahlen;
  for (std::size_t i =
           std::find(basis.begin(), basis.end(), std::string("$Platte")) - basis.begin();
       i < basis.size(); ++i) {
    double x = 0;
    if (karvelo::ParseDecimal(basis[i], x) && x != 0 &&
        basis[i].find_first_of(",.") != std::string::npos)
      zahlen.push_back(i);
  }
  ASSERT_GT(zahlen.size(), 300u);
  const auto wert = [](const std::string& z, float& f) {
    double x = 0;
    if (!karvelo::ParseDecimal(z, x)) return false;
    f = static_cast<float>(x);
    return true;
  };
  constexpr int kSeeds = 150;
  int bewegt = 0;
  for (int seed = 0; seed < kSeeds; ++seed) {
    std::mt19937 r(static_cast<uint32_t>(seed));
    Zeilen z = basis;
    const std::size_t i = zahlen[r() % zahlen.size()];
    float v = 0;
    ASSERT_TRUE(wert(z[i], v));
    const auto teile = static_cast<float>(1 + r() % 50) * ((r() & 1) != 0 ? 1e-7f : -1e-7f);
    const float neu = v * (1 + teile);
    if (neu == v) continue;
    z[i] = ZahlText(neu);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": line " + std::to_string(i + 1) + " " +
                 basis[i] + " -> " + z[i]);
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    if (Contains(hinweise, "konnte nicht gelesen werden")) continue;
    const Zeilen gespeichert = karvelo::DateiZeilen(d.DateiText());
    ASSERT_EQ(gespeichert.size(), z.size());
    for (std::size_t k = 0; k < z.size(); ++k) {
      float a = 0;
      float b = 0;
      if (!wert(z[k], a) || !wert(gespeichert[k], b) || a == b) continue;
      ++bewegt;
      EXPECT_TRUE(Contains(hinweise, "Zeile " + std::to_string(k + 1) + " (") ||
                  Contains(hinweise, " weitere"))
          << "line " << k + 1 << ": " << z[k] << " saved as " << gespeichert[k] << "\n"
          << hinweise;
    }
  }
  EXPECT_GT(bewegt, 0);
}

}  // namespace
