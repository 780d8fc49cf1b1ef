// The decimal style holds a valid separator from program load on: numbers
// formatted before start-up has decided it are never written without one
// (0.679 shown as 67,9 %, not 6790 %).

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"

namespace {

// No fixture: the settings as the program has them when it is loaded.
TEST(Dezimalstil, WithoutAScopeTheLocalesSeparatorIsUsed) {
  const std::string locale = karvelo::Contains(EinsKommaFuenfImLocale(""), ",") ? "," : ".";
  EXPECT_EQ(Dezimaltrenner(), locale);
  EXPECT_FALSE(Hausmodus());
}

TEST(Dezimalstil, NumbersAreNeverWrittenWithoutASeparator) {
  const DezimalBereich leer("");
  const std::string t = Runden(0.679f * 100, 1);
  const std::string z = ZahlText(0.5);
  EXPECT_TRUE(t == "67,9" || t == "67.9") << t;
  EXPECT_TRUE(z == "0,5" || z == "0.5") << z;
}

// The number style and the in-house mode are those of the innermost scope
// on the calling thread, restored when it closes; another thread does not
// see them.
TEST(Dezimalstil, ScopesNestOnTheirThreadOnly) {
  const std::string locale = Dezimaltrenner();
  {
    const DezimalBereich komma(",");
    const HausBereich haus(true);
    EXPECT_EQ(Runden(1.5f, 1), "1,5");
    {
      const DezimalBereich punkt(".");
      const HausBereich aus(false);
      EXPECT_EQ(Runden(1.5f, 1), "1.5");
      EXPECT_FALSE(Hausmodus());
    }
    EXPECT_EQ(Dezimaltrenner(), ",");
    EXPECT_TRUE(Hausmodus());
    std::string andererTrenner;
    bool andererHausmodus = true;
    std::thread([&] {
      andererTrenner = Dezimaltrenner();
      andererHausmodus = Hausmodus();
    }).join();
    EXPECT_EQ(andererTrenner, locale);
    EXPECT_FALSE(andererHausmodus);
  }
  EXPECT_EQ(Dezimaltrenner(), locale);
  EXPECT_FALSE(Hausmodus());
}

// A value carried as infinite because a value it depends on is not given
// is written "-" while a StrichBereich is open (+∞ only; −∞ stays), in
// Runden and in the utilisation texts; closed, "∞" again.
TEST(Dezimalstil, AStrichScopeWritesPlusInfinityAsADash) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Runden(inf, 1), "∞");
  {
    const StrichBereich strich(true);
    EXPECT_EQ(Runden(inf, 1), "-");
    EXPECT_EQ(Runden(-inf, 1), "-∞");
    EXPECT_EQ(karvelo::ProzentVon(inf, 1.0f, {}).Text, "-");
    {
      const StrichBereich aus(false);
      EXPECT_EQ(Runden(inf, 2), "∞");
    }
    EXPECT_TRUE(UnendlichAlsStrich());
  }
  EXPECT_FALSE(UnendlichAlsStrich());
  EXPECT_EQ(karvelo::ProzentVon(inf, 1.0f, {}).Text, "∞");
}

}  // namespace
