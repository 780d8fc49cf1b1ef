#include <gtest/gtest.h>

#include "document/Lastmatrix.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

TEST(Lastmatrix, EachElementsNameLineThenItsRowsIn1252) {
  const std::vector<karvelo::LastmatrixBlock> b = {
      {"VKA 1", {"Position; ;Zuglast Bolzen 1; ", "75; ;1,5; ", ""}},
      {"Süd", {"x"}},
  };
  EXPECT_EQ(karvelo::LastmatrixText(b),
            "VKA 1\r\nPosition; ;Zuglast Bolzen 1; \r\n75; ;1,5; \r\n\r\nS\xFC" "d\r\nx\r\n");
}

TEST(Lastmatrix, WrittenToTheCsvTarget) {
  karvelo::test::TempOrdner ordner;
  std::string pfad;
  ASSERT_TRUE(karvelo::LastmatrixSpeichern(ordner.datei("matrix.txt"), {{"A", {"1"}}}, &pfad));
  EXPECT_EQ(pfad, ordner.datei("matrix.csv"));
  EXPECT_EQ(karvelo::test::DateiLesen(pfad), "A\r\n1\r\n");
  std::string fehler;
  EXPECT_FALSE(karvelo::LastmatrixSpeichern(ordner.datei("fehlt/m"), {{"A", {}}}, &pfad, &fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_FALSE(std::filesystem::exists(ordner.datei("fehlt")));
}

}  // namespace
