// The decimal style holds a valid separator from program load on: numbers
// formatted before start-up has decided it are never written without one
// (0.679 shown as 67,9 %, not 6790 %).

#include <gtest/gtest.h>

#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace {

// No fixture: the settings as the program has them when it is loaded.
TEST(Dezimalstil, KommaHoldsTheLocalesSeparatorBeforeStartUp) {
  const std::string locale = karvelo::Contains(EinsKommaFuenfImLocale(""), ",") ? "," : ".";
  EXPECT_EQ(Komma, locale);
  EXPECT_EQ(AnkerDat, Komma == "," ? "" : "P");
}

TEST(Dezimalstil, NumbersAreNeverWrittenWithoutASeparator) {
  const std::string gespeichert = Komma;
  Komma.clear();
  const std::string t = Runden(0.679f * 100, 1);
  const std::string z = ZahlText(0.5);
  Komma = gespeichert;
  EXPECT_TRUE(t == "67,9" || t == "67.9") << t;
  EXPECT_TRUE(z == "0,5" || z == "0.5") << z;
}

}  // namespace
