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
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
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

// The lines of the file a save wrote, without the format lines it adds
// after the views of a file of an earlier version.
Zeilen OhneNeueFormatzeilen(Zeilen gespeichert, const Zeilen& datei) {
  if (std::find(datei.begin(), datei.end(), std::string("$Format")) != datei.end())
    return gespeichert;
  const auto f = std::find(gespeichert.begin(), gespeichert.end(), std::string("$Format"));
  if (gespeichert.end() - f >= 3) gespeichert.erase(f, f + 3);
  return gespeichert;
}

// Whether the save writes line `datei` as the same value: the same float,
// or in a file of three places its float to three places.
bool GleicherWert(const std::string& datei, const std::string& gespeichert, bool dreiStellen) {
  if (datei == gespeichert) return true;
  double a = 0;
  double b = 0;
  if (!karvelo::ParseDecimal(datei, a) || !karvelo::ParseDecimal(gespeichert, b)) return false;
  if (static_cast<float>(a) == static_cast<float>(b)) return true;
  const std::size_t p = datei.find_first_of(",.");
  return dreiStellen && p != std::string::npos && datei.size() - p == 4 &&
         karvelo::RoundHalfEven(static_cast<double>(static_cast<float>(b)) * 1000) ==
             karvelo::RoundHalfEven(a * 1000);
}

// The hanger file of the tests' three-place project holding its panel whose
// lower tooth anchors have the wind anchors above them, as an earlier
// version wrote it.
Zeilen ZahnFtb() {
  const Zeilen z = Lesen("hz/projekt.krv");
  const auto erste = std::find(z.begin(), z.end(), std::string("$Platte"));
  Zeilen f(z.begin(), erste);
  for (auto i = erste; i + 1 < z.end(); ++i) {
    if (*i != "$DZu2" || *(i + 1) != "PK-Z") continue;
    auto von = i;
    while (*von != "$Platte") --von;
    auto bis = i;
    while (bis != z.end() && *bis != "$Platte" && *bis != "fej") ++bis;
    f.insert(f.end(), von, bis);
    return f;
  }
  ADD_FAILURE() << "no panel on tooth anchors";
  return f;
}

struct RundungsBasis {
  std::string name;
  Zeilen zeilen;
  bool dreiStellen;  // written with three places of every decimal
};

// Seeded: a number of an object's block moved, in the facade example (a
// file of this version, with a carried panel) by a few parts in ten
// million, far below any place a page shows, or to a value of four places
// near it or a few per cent away, and in the three-place files to such a
// value of four places; opened and saved, every line whose value the
// save writes otherwise than the moved file holds it (in the file's own
// rounding) is named on opening: by its number, or counted in the „und N
// weitere“ of its object's note.
TEST_F(EigeneRundungTest, EveryLineTheSaveWritesWithAnotherValueIsNamed) {
  const std::vector<RundungsBasis> basen = {
      {"fassade.krv", Lesen("beispiele/fassade.krv"), false},
      {"projekt.krv", Lesen("hz/projekt.krv"), true},
      {"zahn.ftb", ZahnFtb(), true},
      {"einspann.krv", Lesen("einspann/projekt.krv"), true},
  };
  const auto wert = [](const std::string& z, float& f) {
    double x = 0;
    if (!karvelo::ParseDecimal(z, x)) return false;
    f = static_cast<float>(x);
    return true;
  };
  int bewegt = 0;
  for (const uint32_t seed : karvelo::test::Seeds("KARVELO_RUNDUNG_SEEDS", {1u, 2u, 3u})) {
    const int32_t vorher = karvelo::test::Fehlschlaege();
    for (const RundungsBasis& basis : basen) {
      const Zeilen& datei = basis.zeilen;
      std::vector<std::size_t> zahlen;
      for (std::size_t i =
               std::find(datei.begin(), datei.end(), std::string("$Platte")) - datei.begin();
           i < datei.size(); ++i) {
        double x = 0;
        if (karvelo::ParseDecimal(datei[i], x) && x != 0 &&
            datei[i].find_first_of(",.") != std::string::npos)
          zahlen.push_back(i);
      }
      ASSERT_GT(zahlen.size(), 50u) << basis.name;
      std::mt19937 r(seed * 7919u + static_cast<uint32_t>(zahlen.size()));
      for (int n = 0; n < 12; ++n) {
        Zeilen z = datei;
        const std::size_t i = zahlen[r() % zahlen.size()];
        float v = 0;
        ASSERT_TRUE(wert(z[i], v));
        // A move below any place a page shows, or to a value of four
        // places (the last mostly not 0: no three-place file's text) near
        // the file's or up to a few per cent away; such a move now
        // and then with another number of the same block moved near its
        // value (a panel's thickness and height: its loads move by more and
        // by less than three places).
        const int art = basis.dreiStellen ? 1 + n % 2 : n % 3;
        const auto vierStellen = [&r](double bei) {
          const double neu = bei +
                             static_cast<double>(static_cast<int32_t>(r() % 9999) - 4999) / 1e4 +
                             static_cast<double>(1 + r() % 9) / 1e4;
          char text[64];
          std::snprintf(text, sizeof text, "%.4f", neu);
          return karvelo::ReplaceAll(text, ".", ",");
        };
        const auto nah = [](float x) { return std::round(static_cast<double>(x) * 1000) / 1000; };
        std::string bewegung;
        if (art == 0) {
          const auto teile = static_cast<float>(1 + r() % 50) * ((r() & 1) != 0 ? 1e-7f : -1e-7f);
          const float neu = v * (1 + teile);
          if (neu == v) continue;
          z[i] = ZahlText(neu);
        } else if (art == 1) {
          z[i] = vierStellen(nah(v));
        } else {
          // Up to five per cent, or up to two in a thousand: a carried
          // panel's size then moves one of the loads it hands on by more
          // than the last of three places and another by less.
          const double teiler = (r() & 1) != 0 ? 1000 : 10000;
          z[i] =
              vierStellen(static_cast<double>(v) *
                          (1 + static_cast<double>(static_cast<int32_t>(r() % 101) - 50) / teiler));
          std::size_t von = i;
          while (von > 0 && datei[von] != "$Platte" && datei[von] != "$VKA") --von;
          const auto erste = std::lower_bound(zahlen.begin(), zahlen.end(), von);
          std::size_t bis = i;
          while (bis < datei.size() &&
                 (bis == i || (datei[bis] != "$Platte" && datei[bis] != "$VKA" &&
                               !karvelo::IstFamilienMarker(datei[bis]))))
            ++bis;
          const auto letzte = std::lower_bound(zahlen.begin(), zahlen.end(), bis);
          if ((r() & 1) != 0 && letzte - erste > 1) {
            const std::size_t j =
                *(erste + static_cast<std::ptrdiff_t>(r() % static_cast<uint32_t>(letzte - erste)));
            float w = 0;
            if (j != i && wert(z[j], w)) {
              z[j] = vierStellen(nah(w));
              bewegung = ", line " + std::to_string(j + 1) + " " + datei[j] + " -> " + z[j];
            }
          }
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + basis.name + ": line " +
                     std::to_string(i + 1) + " " + datei[i] + " -> " + z[i] + bewegung);
        Dokument d;
        const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), basis.name);
        if (!e.Ok()) continue;  // refused, with its line (another property)
        const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
        if (Contains(hinweise, "konnte nicht gelesen werden")) continue;
        const Zeilen gespeichert = OhneNeueFormatzeilen(karvelo::DateiZeilen(d.DateiText()), z);
        ASSERT_GE(gespeichert.size(), z.size());
        // Per object block: the lines written otherwise that its note does
        // not name by their number, against the „und N weitere“ of the notes
        // that name its lines.
        std::size_t k = 0;
        while (k < z.size()) {
          std::size_t ende = k + 1;
          while (ende < z.size() && z[ende] != "$Platte" && z[ende] != "$VKA" &&
                 !karvelo::IstFamilienMarker(z[ende]))
            ++ende;
          std::vector<std::size_t> ungenannt;
          for (std::size_t m = k; m < ende; ++m) {
            if (GleicherWert(z[m], gespeichert[m], basis.dreiStellen)) continue;
            ++bewegt;
            if (!Contains(hinweise, "Zeile " + std::to_string(m + 1) + " ("))
              ungenannt.push_back(m);
          }
          if (!ungenannt.empty()) {
            int64_t weitere = 0;
            for (const std::string& h : e.Hinweise) {
              bool seine = false;
              for (std::size_t m = k; m < ende && !seine; ++m)
                seine = Contains(h, "Zeile " + std::to_string(m + 1) + " (");
              if (!seine) continue;
              // Each of its lists counts the lines after its first eight.
              for (std::size_t w = h.find("und "); w != std::string::npos;
                   w = h.find("und ", w + 1)) {
                char* ende = nullptr;
                const long zahl = std::strtol(h.c_str() + w + 4, &ende, 10);
                if (ende != h.c_str() + w + 4 && std::string_view(ende).starts_with(" weitere"))
                  weitere += zahl;
              }
            }
            std::string liste;
            for (const std::size_t m : ungenannt)
              liste += "line " + std::to_string(m + 1) + ": " + z[m] + " saved as " +
                       gespeichert[m] + "\n";
            EXPECT_LE(static_cast<int64_t>(ungenannt.size()), weitere) << liste << hinweise;
          }
          k = ende;
        }
      }
    }
    if (karvelo::test::Fehlschlaege() != vorher) ADD_FAILURE() << "seed " << seed << " failed";
  }
  EXPECT_GT(bewegt, 0);
}

}  // namespace
