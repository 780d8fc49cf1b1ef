// Damaged copies of the example projects: lines lost, doubled or moved, a
// stray section marker, values that are no number, digits changed, files
// cut short, whole numbers at the ends of int32_t and beyond their fields'
// ranges; and copies that other tools make of a sound file: without the
// byte order mark, with "." as the decimal separator, opened where "." is
// the program's separator. Every copy is refused, or opens with a note, or
// opens to exactly what its source says: saved again, it gives the source's
// lines (a number may be written with other places or the other separator,
// never with another value). The copies are made by a fixed sequence of
// pseudo-random choices, so every run tests the same 3,200 files.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using Zeilen = std::vector<std::string>;

// A small generator with the same sequence on every platform.
class Zufall {
 public:
  explicit Zufall(uint64_t s) : s_(s) {}
  uint64_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  std::size_t unter(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

 private:
  uint64_t s_;
};

bool IstZahl(const std::string& z) {
  double v = 0;
  return karvelo::ParseDecimal(z, v);
}

// A line that holds a number, chosen at random (any line when none).
std::size_t ZahlZeile(const Zeilen& z, Zufall& r) {
  for (int versuch = 0; versuch < 50; ++versuch) {
    const std::size_t i = r.unter(z.size());
    if (IstZahl(z[i])) return i;
  }
  return r.unter(z.size());
}

bool IstGanzzahl(const std::string& z) {
  int64_t v = 0;
  return karvelo::ParseInt(z, v);
}

// A copy and what it means: its bytes, and the lines of the project it
// stands for (its own lines, or for a copy without the byte order mark the
// lines it had with it).
struct Kopie {
  std::string Bytes;
  Zeilen Quelle;
  bool PunktProgramm = false;  // opened where "." is the decimal separator
};

// One damaged copy of the lines (file bytes of the current format).
std::string Beschaedigt(const Zeilen& original, Zufall& r) {
  Zeilen z = original;
  const std::size_t art = r.unter(10);
  switch (art) {
    case 0: {  // a stray family marker
      static const char* kMarker[] = {"ftb", "fej", "vka"};
      z.insert(z.begin() + static_cast<std::ptrdiff_t>(r.unter(z.size() + 1)), kMarker[r.unter(3)]);
      break;
    }
    case 1:  // a line lost
      z.erase(z.begin() + static_cast<std::ptrdiff_t>(r.unter(z.size())));
      break;
    case 2: {  // a line doubled
      const std::size_t i = r.unter(z.size());
      z.insert(z.begin() + static_cast<std::ptrdiff_t>(i), z[i]);
      break;
    }
    case 3: {  // a value that is no number
      static const char* kKeineZahl[] = {"NaN", "INF", "-INF", "", "1e999", "12a", "∞"};
      z[ZahlZeile(z, r)] = kKeineZahl[r.unter(7)];
      break;
    }
    case 4: {  // a digit changed
      std::string& zeile = z[ZahlZeile(z, r)];
      std::vector<std::size_t> ziffern;
      for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] >= '0' && zeile[i] <= '9') ziffern.push_back(i);
      }
      if (ziffern.empty()) break;
      char& c = zeile[ziffern[r.unter(ziffern.size())]];
      c = static_cast<char>('0' + (c - '0' + 1 + static_cast<int>(r.unter(9))) % 10);
      break;
    }
    case 5: {  // the file cut at any byte
      const std::string bytes = karvelo::ZeilenAlsDatei(z);
      return bytes.substr(0, 3 + r.unter(bytes.size() - 3));
    }
    case 6: {  // the file cut at a line end
      z.resize(1 + r.unter(z.size() - 1));
      break;
    }
    case 7: {  // a whole number at or beyond the ends of its field
      static const char* kGanz[] = {"2147483647", "1500000000",  "-7",     "-2",      "0",
                                    "2147483648", "-2147483648", "999999", "1000000", "1000"};
      for (int versuch = 0; versuch < 50; ++versuch) {
        const std::size_t i = r.unter(z.size());
        if (!IstGanzzahl(z[i])) continue;
        z[i] = kGanz[r.unter(10)];
        break;
      }
      break;
    }
    case 8: {  // the file as a tool writes it where "." is the separator
      for (std::string& zeile : z) {
        if (IstZahl(zeile)) std::replace(zeile.begin(), zeile.end(), ',', '.');
      }
      break;
    }
    default: {  // two neighbouring lines swapped
      const std::size_t i = r.unter(z.size() - 1);
      std::swap(z[i], z[i + 1]);
      break;
    }
  }
  return karvelo::ZeilenAlsDatei(z);
}

Kopie Mutant(const Zeilen& original, Zufall& r) {
  Kopie k;
  k.Bytes = Beschaedigt(original, r);
  k.Quelle = karvelo::DateiZeilen(k.Bytes);
  // A quarter of the copies lose their byte order mark (an editor, a sync
  // tool); another quarter are opened where "." is the separator.
  const std::size_t wie = r.unter(4);
  if (wie == 0 && k.Bytes.rfind("\xEF\xBB\xBF", 0) == 0) k.Bytes.erase(0, 3);
  k.PunktProgramm = wie == 1;
  return k;
}

// Whether two files hold the same lines: equal texts, numbers of equal
// value (to the thousandth the files write, with either separator), or the
// same drawing-script name in either script set (that of the separator: "P"
// before it with ".").
std::string Unterschied(const Zeilen& a, const Zeilen& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>";
    const std::string y = i < b.size() ? b[i] : "<none>";
    if (x == y) continue;
    const auto satz = [](const std::string& ohne, const std::string& mit) {
      return ohne.rfind("Grafik3D", 0) == 0 && mit == "P" + ohne;
    };
    if (satz(x, y) || satz(y, x)) continue;
    double u = 0;
    double v = 0;
    if (karvelo::ParseDecimal(x, u) && karvelo::ParseDecimal(y, v) && std::fabs(u - v) < 5e-4)
      continue;
    return "line " + std::to_string(i + 1) + ": \"" + x + "\" saved as \"" + y + "\"";
  }
  return {};
}

class MutantenTest : public karvelo::test::GlobalsTest {};

TEST_F(MutantenTest, EveryDamagedExampleIsRefusedNotedOrReadExactly) {
  const auto anfang = std::chrono::steady_clock::now();
  const std::string ordner = std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/";
  std::vector<Zeilen> beispiele;
  for (const char* name : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    beispiele.push_back(karvelo::DateiZeilen(karvelo::test::DateiLesen(ordner + name)));
  }
  // Undamaged, each opens without a note and saves its own bytes.
  for (const Zeilen& z : beispiele) {
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "beispiel.krv");
    ASSERT_TRUE(e.Ok() && e.Hinweise.empty()) << e.Meldung;
    ASSERT_EQ(d.DateiText(), karvelo::ZeilenAlsDatei(z));
  }
  Zufall r(0x4b525630ULL);
  int abgelehnt = 0;
  int vermerkt = 0;
  int genau = 0;
  constexpr int kKopien = 3200;
  for (int n = 0; n < kKopien; ++n) {
    const Kopie k = Mutant(beispiele[static_cast<std::size_t>(n) % beispiele.size()], r);
    globals_.Separator(k.PunktProgramm ? "." : ",");
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(k.Bytes, "mutant.krv");
    if (!e.Ok()) {
      ++abgelehnt;
      continue;
    }
    if (!e.Hinweise.empty()) {
      ++vermerkt;
      continue;
    }
    std::string gespeichert;
    try {
      gespeichert = d.DateiText();
    } catch (const std::exception& x) {
      ADD_FAILURE() << "mutant " << n << " opened without a note but cannot be saved: " << x.what();
      continue;
    }
    const std::string u = Unterschied(k.Quelle, karvelo::DateiZeilen(gespeichert));
    if (!u.empty()) {
      ADD_FAILURE() << "mutant " << n << " opened without a note as another project: " << u;
      continue;
    }
    ++genau;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - anfang)
                      .count();
  globals_.Separator(",");
  std::printf("%d mutants: %d refused, %d opened with a note, %d read exactly (%lld ms)\n", kKopien,
              abgelehnt, vermerkt, genau, static_cast<long long>(ms));
  EXPECT_EQ(abgelehnt + vermerkt + genau, kKopien);
}

}  // namespace
