// Damaged copies of the example projects: lines lost, doubled or moved, a
// stray section marker, values that are no number, digits changed, files
// cut short. Every copy is refused, or opens with a note, or opens to
// exactly what its bytes say: saved again, it gives its own lines (a number
// may be written with other places, never with another value). The copies
// are made by a fixed sequence of pseudo-random choices, so every run tests
// the same 2,000 files.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// One damaged copy of the lines (file bytes of the current format).
std::string Mutant(const Zeilen& original, Zufall& r) {
  Zeilen z = original;
  const std::size_t art = r.unter(8);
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
    default: {  // two neighbouring lines swapped
      const std::size_t i = r.unter(z.size() - 1);
      std::swap(z[i], z[i + 1]);
      break;
    }
  }
  return karvelo::ZeilenAlsDatei(z);
}

// Whether two files hold the same lines: equal texts, or numbers of equal
// value (to the thousandth the files write).
std::string Unterschied(const Zeilen& a, const Zeilen& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>";
    const std::string y = i < b.size() ? b[i] : "<none>";
    if (x == y) continue;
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
  for (int n = 0; n < 2000; ++n) {
    const std::string bytes = Mutant(beispiele[static_cast<std::size_t>(n) % beispiele.size()], r);
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(bytes, "mutant.krv");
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
    const std::string u =
        Unterschied(karvelo::DateiZeilen(bytes), karvelo::DateiZeilen(gespeichert));
    if (!u.empty()) {
      ADD_FAILURE() << "mutant " << n << " opened without a note as another project: " << u;
      continue;
    }
    ++genau;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - anfang)
                      .count();
  std::printf("2000 mutants: %d refused, %d opened with a note, %d read exactly (%lld ms)\n",
              abgelehnt, vermerkt, genau, static_cast<long long>(ms));
  EXPECT_EQ(abgelehnt + vermerkt + genau, 2000);
}

}  // namespace
