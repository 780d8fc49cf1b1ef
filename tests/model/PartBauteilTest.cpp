#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/panel/Bauteil.h"
#include "model/panel/ZubehoerBlock.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

// The smallest concrete part: records its set-up calls, writes the common
// head and the accessory tail.
class ProbeBauteil : public TBauteil {
 public:
  ProbeBauteil() { ProbeBauteil::MaszeSetzen(""); }
  void MaszeSetzen(const std::string& Typ) override { Aufrufe.push_back(Typ); }
  std::string GetAnkerName() const override { return "PROBE"; }
  std::string GetAnkerTyp(bool) const override { return "PROBE"; }
  std::vector<std::string> SpeicherText() const override {
    auto out = KopfText("PK-P");
    karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
    return out;
  }
  void Laden(const karvelo::Section& s) override {
    if (s.line(1) != "PK-P") return;
    KopfLaden(s);
    DetailName = s.line(17);
    Einbauteil = s.line(18);
    karvelo::ZubehoerLesen(s, 19, "Zubehoer", Zubehoer);
  }
  void DefaultDetailName(const std::string&, const std::string&, const std::string&) override {}
  std::unique_ptr<TBauteil> Clone() const override { return nullptr; }
  void SetzeZulaessig(float zug, float druck) {
    ZulaessigeLast = zug;
    ZulaessigeDruckLast = druck;
  }
  void SetzeMin(float x, float y) {
    minPosX = x;
    minPosY = y;
  }
  std::vector<std::string> Aufrufe;
};

std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$DZo1");
  return block;
}

class BauteilTest : public GlobalsTest {};

TEST_F(BauteilTest, NewPartHasTheDefaults) {
  ProbeBauteil p;
  EXPECT_EQ(p.GetLuftschicht(), 250);
  EXPECT_EQ(p.GetDurchmesser(), 16);
  EXPECT_EQ(p.GetMinPosX(), 50);
  EXPECT_EQ(p.GetMinPosY(), 50);
  EXPECT_EQ(p.GetMinWandabstand(), 10);
  EXPECT_NUM_NEAR(p.Getgamma_G_sup(), 1.35, 1e-7);
  EXPECT_EQ(p.Getgamma_Q_WS(), 1.5f);
  EXPECT_FALSE(p.GetGammaAktiv());
  EXPECT_TRUE(p.Zubehoer.empty());
  EXPECT_EQ(p.DetailIndex, 0);
  EXPECT_FALSE(p.Drucken);
}

TEST_F(BauteilTest, InHouseModeGivesTwelveEmptyAccessorySlots) {
  globals_.InHouse();
  ProbeBauteil p;
  ASSERT_EQ(p.Zubehoer.size(), 12u);
  for (const auto& z : p.Zubehoer) EXPECT_FALSE(z.has_value());
}

TEST_F(BauteilTest, DesignLoads) {
  struct Case {
    const char* name;
    float g, wd, ws;
    bool gammaAktiv;
    float last, druckMax, druckMin, sogMax, sogMin, maxLast, minLast;
  } cases[] = {
      {"zero", 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0},
      {"default factors", 2, 1, -3, false, 2.7f, 4.2f, 3.5f, -1.8f, -2.5f, 4.2f, -2.5f},
      {"reduced suction", 2, 1, -3, true, 2.7f, 4.2f, 3.5f, -0.9f, -1.6f, 4.2f, -1.6f},
      {"dead load only", 10, 0, 0, false, 13.5f, 13.5f, 10, 13.5f, 10, 13.5f, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeBauteil p;
    p.SetDrucklast(c.g);
    p.SetWindDruck(c.wd);
    p.SetWindsog(c.ws);
    p.SetGammaAktiv(c.gammaAktiv);
    EXPECT_NUM_NEAR(p.GetDesignLast(), c.last, 1e-5);
    EXPECT_NUM_NEAR(p.GetDesignDruckMax(), c.druckMax, 1e-5);
    EXPECT_NUM_NEAR(p.GetDesignDruckMin(), c.druckMin, 1e-5);
    EXPECT_NUM_NEAR(p.GetDesignSogMax(), c.sogMax, 1e-5);
    EXPECT_NUM_NEAR(p.GetDesignSogMin(), c.sogMin, 1e-5);
    EXPECT_NUM_NEAR(p.GetMaxLast(), c.maxLast, 1e-5);
    EXPECT_NUM_NEAR(p.GetMinLast(), c.minLast, 1e-5);
  }
}

TEST_F(BauteilTest, DesignLoadsDoubleWithTheLoads) {
  ProbeBauteil p;
  p.SetDrucklast(3.3f);
  p.SetWindDruck(1.7f);
  p.SetWindsog(-4.1f);
  const float max1 = p.GetMaxLast(), min1 = p.GetMinLast();
  p.SetDrucklast(6.6f);
  p.SetWindDruck(3.4f);
  p.SetWindsog(-8.2f);
  EXPECT_NUM_REL(p.GetMaxLast(), 2 * max1, 1e-6);
  EXPECT_NUM_REL(p.GetMinLast(), 2 * min1, 1e-6);
}

TEST_F(BauteilTest, GammaAktivResetsFactorsSetOneByOne) {
  ProbeBauteil p;
  p.Setgamma_G_sup(2);
  p.Setgamma_G_stb(2);
  p.Setgamma_Q_WD(2);
  p.Setgamma_Q_WS(2);
  p.SetGammaAktiv(true);
  EXPECT_NUM_NEAR(p.Getgamma_G_sup(), 1.35, 1e-7);
  EXPECT_EQ(p.Getgamma_G_stb(), 1.0f);
  EXPECT_EQ(p.Getgamma_Q_WD(), 1.5f);
  EXPECT_EQ(p.Getgamma_Q_WS(), 1.2f);
  p.SetGammaAktiv(false);
  EXPECT_EQ(p.Getgamma_Q_WS(), 1.5f);
}

TEST_F(BauteilTest, CommonChecks) {
  ProbeBauteil p;
  EXPECT_TRUE(p.CheckDrucklast());  // zero loads, zero permissible loads
  EXPECT_TRUE(p.CheckZuglast());
  p.SetDrucklast(2);
  p.SetWindDruck(1);
  p.SetWindsog(-3);  // max 4.2, min -2.5
  p.SetzeZulaessig(2.5f, 4.2f);
  EXPECT_TRUE(p.CheckDrucklast());
  EXPECT_TRUE(p.CheckZuglast());
  p.SetzeZulaessig(2.4f, 4.1f);
  EXPECT_FALSE(p.CheckDrucklast());
  EXPECT_FALSE(p.CheckZuglast());
  // The magnitude also counts when the smallest load presses.
  p.SetWindsog(0);
  p.SetzeZulaessig(1.9f, 10);
  EXPECT_FALSE(p.CheckZuglast());
  p.SetzeZulaessig(2.0f, 10);
  EXPECT_TRUE(p.CheckZuglast());
  EXPECT_TRUE(p.CheckMinDicke(0));
}

TEST_F(BauteilTest, EdgeDistanceUsesTheAbsolutePosition) {
  ProbeBauteil p;
  p.SetzeMin(200, 100);
  struct Case {
    float x, y;
    bool ok;
  } cases[] = {{300, 400, true},    {-300, -400, true}, {300.5f, 0, false},
               {-300.5f, 0, false}, {0, 400.5f, false}, {0, -400.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    p.SetPosX(c.x);
    p.SetPosY(c.y);
    EXPECT_EQ(p.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{1000}), c.ok);
  }
}

TEST_F(BauteilTest, AirGapKeepsTheTypeIndex) {
  ProbeBauteil p;
  p.DetailIndex = 7;
  p.SetLuftschicht(120);
  EXPECT_EQ(p.GetLuftschicht(), 120);
  EXPECT_EQ(p.Aufrufe.back(), "7");
}

TEST_F(BauteilTest, HeadOfThePartBlock) {
  ProbeBauteil p;
  p.SetPosX(100.25f);
  p.SetPosY(-20);
  p.SetDrucklast(1.5f);
  p.DetailName = "D1";
  p.Einbauteil = "PK-M12K";
  const auto b = p.SpeicherText();
  ASSERT_EQ(b.size(), 18u);
  EXPECT_EQ(b[0], "PK-P");
  EXPECT_EQ(b[1], "100,25");
  EXPECT_EQ(b[3], "250");
  EXPECT_EQ(b[5], "1,5");
  EXPECT_EQ(b[6], b[5]);  // SetDrucklast also sets the second load
  EXPECT_EQ(b[10], "1,35");
  EXPECT_EQ(b[16], "D1");
  EXPECT_EQ(b[17], "PK-M12K");

  ProbeBauteil q;
  q.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(q.SpeicherText(), b);
}

TEST_F(BauteilTest, ReaderIgnoresOtherKeysAndKeepsFieldsOfBadLines) {
  ProbeBauteil p;
  p.Laden(karvelo::Section({"$DZo1", "PK-DS", "5"}));
  EXPECT_EQ(p.GetPosX(), 0);
  p.Laden(karvelo::Section({"$DZo1", "PK-P", "5.5", "abc"}));  // short section
  EXPECT_EQ(p.GetPosX(), 5.5f);
  EXPECT_EQ(p.GetPosY(), 0);
  EXPECT_EQ(p.GetLuftschicht(), 250);
  EXPECT_EQ(p.DetailName, "");
}

TEST_F(BauteilTest, AccessoryTakeOverGrowsAndNeverShrinks) {
  ProbeBauteil p;
  p.Zubehoer.resize(4);
  p.Zubehoer[1] = TZubehoer::Neu("alt", "1", "St", 1, 16, 1, 1);
  p.Zubehoer[3] = TZubehoer::Neu("bleibt", "3", "St", 1, 16, 1, 1);
  TZubehoer mitDetail = TZubehoer::Neu("neu", "2", "St", 2, 16, 1, 2);
  mitDetail.AddDetail("D7");
  TZubehoerArray zub(2);
  zub[0] = mitDetail;
  p.ZubehoerUebernehmen(zub);
  ASSERT_EQ(p.Zubehoer.size(), 4u);
  ASSERT_TRUE(p.Zubehoer[0]);
  EXPECT_EQ(p.Zubehoer[0]->GetBezeichnung(), "neu");
  EXPECT_EQ(p.Zubehoer[0]->GetDetails(), "");  // a copy without detail names
  EXPECT_FALSE(p.Zubehoer[1]);
  EXPECT_FALSE(p.Zubehoer[2]);
  ASSERT_TRUE(p.Zubehoer[3]);
  EXPECT_EQ(p.Zubehoer[3]->GetBezeichnung(), "bleibt");

  TZubehoerArray lang(6);
  lang[5] = mitDetail;
  p.ZubehoerUebernehmen(lang);
  ASSERT_EQ(p.Zubehoer.size(), 6u);
  EXPECT_FALSE(p.Zubehoer[0]);
  EXPECT_TRUE(p.Zubehoer[5]);
}

TEST_F(BauteilTest, AccessoryTailRoundTripWithEmptySlot) {
  ProbeBauteil p;
  p.Zubehoer.resize(3);
  p.Zubehoer[0] = TZubehoer::Neu("A", "12", "St", 4, 16, 1, 3.5f);
  p.Zubehoer[2] = TZubehoer::Neu("B", "13", "St", 1, 14, 2, 0.25f);
  const auto b = p.SpeicherText();
  ASSERT_EQ(b.size(), 18u + 2 + 3);
  EXPECT_EQ(b[18], "Zubehoer");
  EXPECT_EQ(b[19], "3");
  EXPECT_EQ(b[20], "A#12#3,50#4#St#16#1");
  EXPECT_EQ(b[21], "");
  ProbeBauteil q;
  q.Zubehoer.resize(3);
  q.Zubehoer[1] = TZubehoer::Neu("weg", "0", "St", 1, 1, 1, 1);
  q.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_FALSE(q.Zubehoer[1]);
  EXPECT_EQ(q.SpeicherText(), b);
}

TEST_F(BauteilTest, AccessoryCountsFromAFileNeverReadOutOfRange) {
  struct Case {
    const char* name;
    std::vector<std::string> tail;  // from the "Zubehoer" line on
    std::size_t slots;
  } cases[] = {
      {"count beyond the lines is cut to them", {"Zubehoer", "1000000", "A#1#1#1#St#1#1"}, 1},
      {"huge count", {"Zubehoer", "2147483647"}, 0},
      {"negative count", {"Zubehoer", "-5", "A#1#1#1#St#1#1"}, 0},
      {"count that does not parse keeps the slots", {"Zubehoer", "x", "", ""}, 2},
      {"missing count", {"Zubehoer"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeBauteil p;
    auto b = p.SpeicherText();
    b.insert(b.end(), c.tail.begin(), c.tail.end());
    ProbeBauteil q;
    q.Zubehoer.resize(2);
    q.Laden(karvelo::Section(MitMarker(b)));
    EXPECT_EQ(q.Zubehoer.size(), c.slots);
  }
}

}  // namespace
