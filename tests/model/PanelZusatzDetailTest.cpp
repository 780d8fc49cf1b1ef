#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Zubehoer.h"
#include "model/panel/ZusatzDetail.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ZusatzDetailTest : public GlobalsTest {};

TEST_F(ZusatzDetailTest, BlockWithoutAccessoriesHasSixLines) {
  TZusatzDetail z;
  EXPECT_EQ(z.GetAnzahl(), 0);
  EXPECT_FALSE(z.GetEM());
  EXPECT_EQ(z.SpeicherText(), (std::vector<std::string>{"$Zusatz", "", "", "0", "", "0"}));
  z.Setzen("Z1", "Halfen HTA", "Montageschiene", 4, true);
  EXPECT_EQ(z.SpeicherText(),
            (std::vector<std::string>{"$Zusatz", "Z1", "Halfen HTA", "4", "Montageschiene", "-1"}));
}

TEST_F(ZusatzDetailTest, AccessoriesRoundTripWithAnEmptySlot) {
  TZusatzDetail z;
  z.Setzen("Z2", "E", "B", 2, false);
  TZubehoerArray zub(3);
  zub[0] = TZubehoer::Neu("A", "12", "St", 4, 16, 1, 3.5f);
  zub[2] = TZubehoer::Neu("C", "14", "St", 1, 16, 1, 1);
  z.ZubehoerUebernehmen(zub);
  const auto b = z.SpeicherText();
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[6], "Zubehoer");
  EXPECT_EQ(b[7], "3");
  EXPECT_EQ(b[9], "");

  TZusatzDetail r;
  r.Laden(karvelo::Section(b));
  EXPECT_EQ(r.GetDetail(), "Z2");
  EXPECT_EQ(r.GetEinbauteil(), "E");
  EXPECT_EQ(r.GetBemerkung(), "B");
  EXPECT_EQ(r.GetAnzahl(), 2);
  ASSERT_EQ(r.Zubehoer.size(), 3u);
  EXPECT_FALSE(r.Zubehoer[1]);
  EXPECT_EQ(r.SpeicherText(), b);
}

TEST_F(ZusatzDetailTest, ReaderKeepsAccessoriesWithoutMarkerAndToleratesBadLines) {
  TZusatzDetail z;
  z.Zubehoer.resize(1);
  z.Zubehoer[0] = TZubehoer::Neu("A", "1", "St", 1, 1, 1, 1);
  z.Laden(karvelo::Section({"$Zusatz", "D", "E", "drei", "B", "ja", "$Form"}));
  EXPECT_EQ(z.GetDetail(), "D");
  EXPECT_EQ(z.GetAnzahl(), 0);  // a count that is no integer keeps the count
  EXPECT_FALSE(z.GetEM());      // a flag that is no Boolean reads as false
  ASSERT_EQ(z.Zubehoer.size(), 1u);
  EXPECT_TRUE(z.Zubehoer[0]);
  z.SetDetail("D9");
  EXPECT_EQ(z.GetDetail(), "D9");
}

}  // namespace
