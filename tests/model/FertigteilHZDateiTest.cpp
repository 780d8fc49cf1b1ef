#include <gtest/gtest.h>

#include <algorithm>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class FertigteilHZDatei : public GlobalsTest {};

int32_t Index(const std::vector<std::string>& z, const std::string& text) {
  const auto it = std::find(z.begin(), z.end(), text);
  return it == z.end() ? -1 : static_cast<int32_t>(it - z.begin());
}

TEST_F(FertigteilHZDatei, DefaultPanelBlocks) {
  TFertigteilHZ p;
  const std::vector<std::string> z = p.SpeicherText();
  const int32_t w = Index(z, "$Weiter");
  ASSERT_GT(w, 0);
  EXPECT_EQ(z[static_cast<std::size_t>(w + 8)], "C20/25");
  EXPECT_EQ(z[static_cast<std::size_t>(w + 9)], "-1");
  const int32_t a = Index(z, "$Ansichten");
  ASSERT_GT(a, w);
  const std::vector<std::string> erwartet = {"$Ansichten", "0",  "$ZusPlatte", "-1",
                                             "",           "20", "$PKH1"};
  EXPECT_EQ(std::vector<std::string>(z.begin() + a, z.begin() + a + 7), erwartet);
  int32_t vorher = a;
  for (const char* key : {"$PKH1", "$PKH2", "$DZo1", "$DZo2", "$DZu1", "$DZu2"}) {
    SCOPED_TRACE(key);
    const int32_t i = Index(z, key);
    EXPECT_GT(i, vorher);
    vorher = i;
  }
}

TEST_F(FertigteilHZDatei, RoundTrip) {
  TFertigteilHZ p;
  p.PlattenName = "P7";
  p.Bemerkung = "zwei\r\nZeilen";
  p.Anzahl = 3;
  p.SetBreite(4500);
  p.SetEigenlast(1.2f);
  p.BauteileInit("WA", "H1A", "VD");
  p.SetLastenSymmetrisch(false);
  p.SetZusPlatte(2, "P3");
  p.ZusVerbindungen = {2, -1};
  TVerformung f;
  f.Setzen(-800, 200, 0, 600, 900, 0);
  p.Form.push_back(f);
  p.Ansichten = {1};
  p.Ankerlasten();
  const std::vector<std::string> z = p.SpeicherText();

  TFertigteilHZ q;
  q.Laden(z);
  EXPECT_EQ(q.SpeicherText(), z);
  EXPECT_FALSE(q.GetLastenSymmetrisch());
  EXPECT_EQ(q.ZusVerbindungen, (std::vector<int32_t>{2, -1}));
  EXPECT_EQ(q.GetZusPlattenIndex(), 2);
  EXPECT_EQ(q.GetZusPlattenName(), "P3");
  EXPECT_NE(dynamic_cast<const TWindAnker*>(&q.DZo1()), nullptr);
  EXPECT_NE(dynamic_cast<const TVerdollung*>(&q.DZu2()), nullptr);
  EXPECT_EQ(q.PKH1().GetAnkerTyp(true), p.PKH1().GetAnkerTyp(true));
  EXPECT_EQ(q.Bemerkung, p.Bemerkung);
  EXPECT_EQ(q.Anzahl, 3);
}

TEST_F(FertigteilHZDatei, CompanionClassByKeyLine) {
  // The block comes from a part of the key's class (its values fit the
  // key); the panel that reads it has compression-tension anchors.
  const struct {
    const char* slot;
    const char* key;
    int32_t zeile;
    const char *oben, *unten;
  } cases[] = {
      {"$DZu1", "PK-VD", TFertigteilHZ::kDZu1, "DS", "VD"},
      {"$DZo2", "PK-Z", TFertigteilHZ::kDZo2, "ZH", "DS"},
      {"$DZu2", "PK-WA", TFertigteilHZ::kDZu2, "DS", "WA"},
      {"$DZo1", "PK-XYZ", TFertigteilHZ::kDZo1, "DS", "DS"},
      {"$DZo1", "PK-VD ", TFertigteilHZ::kDZo1, "DS", "DS"},  // only the exact key counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << c.key);
    TFertigteilHZ p;
    p.BauteileInit(c.oben, "H1", c.unten);
    std::vector<std::string> z = p.SpeicherText();
    const int32_t i = Index(z, c.slot);
    ASSERT_GE(i, 0);
    z[static_cast<std::size_t>(i + 1)] = c.key;
    TFertigteilHZ q;
    q.Laden(z);
    const TBauteil& b = q.Bauteil(c.zeile);
    const std::string key = c.key;
    if (key == "PK-VD") {
      EXPECT_NE(dynamic_cast<const TVerdollung*>(&b), nullptr);
    } else if (key == "PK-Z") {
      EXPECT_NE(dynamic_cast<const TZahnhalteAnker*>(&b), nullptr);
    } else if (key == "PK-WA") {
      EXPECT_NE(dynamic_cast<const TWindAnker*>(&b), nullptr);
    } else {
      EXPECT_NE(dynamic_cast<const TDruckZugAnker*>(&b), nullptr);
    }
  }
}

TEST_F(FertigteilHZDatei, ShortWeiterBlockKeepsSymmetry) {
  TFertigteilHZ p;
  std::vector<std::string> z = p.SpeicherText();
  const int32_t w = Index(z, "$Weiter");
  z.erase(z.begin() + w + 9);  // eight data lines only
  TFertigteilHZ q;
  q.Laden(z);
  EXPECT_TRUE(q.GetLastenSymmetrisch());
  z.insert(z.begin() + w + 9, "ja");  // not a Boolean: unchanged
  q.Laden(z);
  EXPECT_TRUE(q.GetLastenSymmetrisch());
}

TEST_F(FertigteilHZDatei, NeighbourBlockStopsAtTheFirstNonNumber) {
  TFertigteilHZ p;
  p.ZusVerbindungen = {4, 5};
  std::vector<std::string> z = p.SpeicherText();
  const int32_t b = Index(z, "$ZusPlatte");
  z[static_cast<std::size_t>(b + 3)] = "25,5";
  z[static_cast<std::size_t>(b + 5)] = "fünf";
  TFertigteilHZ q;
  q.Laden(z);
  EXPECT_EQ(q.GetMaxFuge(), 25.5f);
  EXPECT_EQ(q.ZusVerbindungen, std::vector<int32_t>{4});
}

}  // namespace
