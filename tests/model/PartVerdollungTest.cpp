/*
 * Checks how TVerdollung derives diameter, loads, names and length from its type index, sleeves
 * and joint width, and how it stores them. MaszeSetzen dimensions a dowel by index, the setters
 * then vary it, and the getters are compared with tabulated values. For storage, the lines from
 * SpeicherText go through a Section into Laden of a fresh dowel, which must write the same lines
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/panel/Verdollung.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace part_verdollung_test {

namespace {

using karvelo::test::GlobalsTest;

// Laden gets a Section that begins with the marker line, which SpeicherText does not return.
// Taking the block by value leaves the caller's line indices unshifted and its lines ready for
// comparison.
std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$DZu1");
  return block;
}

class VerdollungTest : public GlobalsTest {};

TEST_F(VerdollungTest, NewDowel) {
  TVerdollung v;
  EXPECT_EQ(v.GetDurchmesser(), 16);
  EXPECT_EQ(v.GetHuelseOben(), "Ovalhülse 44/18x100");
  EXPECT_EQ(v.GetHuelseUnten(), "Rundhülse Ø 40x100");
  EXPECT_EQ(v.Einbauteil, v.GetHuelseOben());
  EXPECT_EQ(v.Duebel, v.GetHuelseUnten());
  EXPECT_EQ(v.GetZulaessigeLast(), 3.75f);
  EXPECT_EQ(v.GetZulaessigeDruckLastET(), 3.75f);
  EXPECT_EQ(v.GetLaenge(), 200);
  EXPECT_EQ(v.GetPosZ(), 50);
  EXPECT_EQ(v.GetFuge(), 20);
  EXPECT_EQ(v.GetMinPosY(), 0);
  EXPECT_TRUE(v.Dateien.empty());
  EXPECT_EQ(v.Material, "1.4362");
  EXPECT_EQ(v.DetailName, "V2");
  EXPECT_EQ(v.EinbauteilName, "PH2.1");
  EXPECT_EQ(v.HuelseUntenName, "MHR");
  EXPECT_EQ(v.GetAnkerName(), "PK-VD-16x200");
  EXPECT_EQ(v.GetAnkerTyp(false), "PKVD");
}

TEST_F(VerdollungTest, Types) {
  struct Case {
    const char* typ;
    float d;
    const char* oben;
    float last, dicke, laenge;
    const char* name;
    const char* einbauteilName;
  } cases[] = {
      {"0", 12, "Rundhülse Ø 12,5x85", 1.5f, 100, 180, "V1", "PH1"},
      {"1", 16, "Rundhülse Ø 16x100", 3.75f, 100, 200, "V2", "PH2"},
      {"2", 20, "Rundhülse Ø 20x140", 7.5f, 120, 220, "V3", "PH3"},
      {"3", 16, "Ovalhülse 44/18x100", 3.75f, 100, 200, "V2", "PH2.1"},
      {"4", 20, "Ovalhülse 46/21x140", 7.5f, 120, 220, "V3", "PH3.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typ);
    TVerdollung v;
    v.MaszeSetzen(c.typ);
    EXPECT_EQ(v.GetDurchmesser(), c.d);
    EXPECT_EQ(v.GetHuelseOben(), c.oben);
    EXPECT_EQ(v.GetZulaessigeLast(), c.last);
    EXPECT_EQ(v.GetZulaessigeDruckLast(), c.last);
    EXPECT_EQ(v.GetMinBetondicke(), c.dicke);
    EXPECT_EQ(v.GetLaenge(), c.laenge);
    EXPECT_EQ(v.DetailName, c.name);
    EXPECT_EQ(v.EinbauteilName, c.einbauteilName);
  }
  TVerdollung v;
  v.MaszeSetzen("0");
  EXPECT_EQ(v.GetAnkerName(), "PK-VD-12x180");
  v.MaszeSetzen("7");  // keeps the diameter; the round sleeve is index 1's only
  EXPECT_EQ(v.GetDurchmesser(), 12);
  // Index 7 leaves 12 after type 0 but 16 on a new dowel, so it keeps the diameter and does not
  // set a default.
  TVerdollung w;
  w.MaszeSetzen("7");
  EXPECT_EQ(w.GetDurchmesser(), 16);
  EXPECT_EQ(w.GetHuelseOben(), "Ovalhülse 44/18x100");
}

// The base lengths are 180, 200 and 220 for diameters 12, 16 and 20. The oval lower sleeve adds 20
// and a joint below 10 takes off 10, except at diameter 20. Type 0 with the oval sleeve and joint
// 9.9 gives 180 + 20 − 10 = 190; type 4 with the round sleeve and joint 5 stays at 220.
TEST_F(VerdollungTest, Lengths) {
  struct Case {
    const char* typ;
    const char* unten;
    float fuge, laenge;
  } cases[] = {
      // clang-format off
      {"0", "Rundhülse Ø 40x100", 9.9f, 170}, {"0", "Rundhülse Ø 40x100", 10, 180},
      {"0", "Ovalhülse 60/32x120", 9.9f, 190}, {"0", "Ovalhülse 60/32x120", 10, 200},
      {"1", "Rundhülse Ø 40x100", 5, 190},     {"3", "Ovalhülse 60/32x120", 30, 220},
      {"4", "Rundhülse Ø 40x100", 5, 220},     {"4", "Ovalhülse 60/32x120", 5, 240},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " " + c.unten + " " + std::to_string(c.fuge));
    TVerdollung v;
    v.MaszeSetzen(c.typ);
    v.SetHuelseUnten(c.unten);
    v.SetFuge(c.fuge);
    EXPECT_EQ(v.GetLaenge(), c.laenge);
  }
  TVerdollung v;
  v.SetFuge(5);
  // Taken before GetLaenge is called, the block shows the stored 185, while GetLaenge answers by
  // the rule above: 200 − 10 = 190.
  const auto b = v.SpeicherText();
  EXPECT_EQ(b[20], "185");  // Laenge as SetFuge stores it
  EXPECT_EQ(v.GetLaenge(), 190);
  // No type has diameter 14; the length is then 0, not the last valid one.
  v.SetDurchmesser(14);
  EXPECT_EQ(v.GetLaenge(), 0);
}

TEST_F(VerdollungTest, RedimensioningKeepsAChosenLowerSleeve) {
  TVerdollung v;
  v.MaszeSetzen("4");
  v.SetHuelseUnten("Ovalhülse 60/32x120");
  EXPECT_EQ(v.GetLaenge(), 240);
  // Falling back to type 4's round lower sleeve here would shorten the dowel from 240 to 220.
  v.SetLuftschicht(120);  // the panel's wall distance changes
  EXPECT_EQ(v.GetHuelseUnten(), "Ovalhülse 60/32x120");
  EXPECT_EQ(v.Duebel, "Ovalhülse 60/32x120");
  EXPECT_EQ(v.GetLaenge(), 240);
}

TEST_F(VerdollungTest, UpperSleeveSetsTheIndex) {
  TVerdollung v;
  v.MaszeSetzen("1");
  // The sleeve's shape and the current diameter select the index together: oval at 16 turns type 1
  // into 3.
  v.SetHuelseOben("Ovalhülse 44/18x100");
  EXPECT_EQ(v.DetailIndex, 3);
  EXPECT_EQ(v.Einbauteil, "Ovalhülse 44/18x100");
  v.MaszeSetzen("2");
  v.SetHuelseOben("Rundhülse Ø 20x140");
  EXPECT_EQ(v.DetailIndex, 2);
  v.MaszeSetzen("0");
  v.SetHuelseOben("Ovalhülse");
  EXPECT_EQ(v.DetailIndex, 0);  // diameter 12: index stays
}

TEST_F(VerdollungTest, DefaultDetailName) {
  TVerdollung v;
  v.DefaultDetailName("PK-VD-12x180", "Rundhülse Ø 12,5x85", "Rundhülse Ø 40x100");
  EXPECT_EQ(v.DetailIndex, 0);
  EXPECT_EQ(v.DetailName, "V1");
  EXPECT_EQ(v.EinbauteilName, "PH1");
  // The same dowel is named again, so the first call's values must give way. The length in its
  // name is 200 + 20 for the oval lower sleeve.
  v.DefaultDetailName("PK-VD-16x220", "Ovalhülse 44/18x100", "Ovalhülse 60/32x120");
  EXPECT_EQ(v.DetailIndex, 3);
  EXPECT_EQ(v.DetailName, "V2");
  EXPECT_EQ(v.EinbauteilName, "PH2.1");
  EXPECT_EQ(v.GetHuelseUnten(), "Ovalhülse 60/32x120");
  EXPECT_EQ(v.GetAnkerName(), "PK-VD-16x220");
}

TEST_F(VerdollungTest, BlockRoundTripAndOlderForm) {
  TVerdollung v;
  // Type, lower sleeve and PosZ differ from a new dowel's, so a value that Laden skipped would
  // show in the comparison.
  v.MaszeSetzen("4");
  v.SetHuelseUnten("Ovalhülse 60/32x120");
  v.SetPosZ(60);
  auto b = v.SpeicherText();
  ASSERT_EQ(b.size(), 31u);
  EXPECT_EQ(b[0], "PK-VD");
  EXPECT_EQ(b[21], "Ovalhülse 46/21x140");
  EXPECT_EQ(b[29], "MHR");
  EXPECT_EQ(b[30], "");
  TVerdollung r;
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);
  EXPECT_EQ(r.DetailIndex, 4);

  // Slot 0 stays unfilled to check that an accessory keeps its position. Two slots add four lines:
  // 31 + 4 = 35.
  v.Zubehoer.resize(2);
  v.Zubehoer[1] = TZubehoer::Neu("Mörtel", "9", "St", 1, 16, 1, 1);
  b = v.SpeicherText();
  ASSERT_EQ(b.size(), 35u);
  EXPECT_EQ(b[30], "Zubehoer");
  EXPECT_EQ(b[34], "");
  TVerdollung s;
  s.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(s.SpeicherText(), b);

  // Blocks written before the lower sleeve had a name: "Zubehoer" at line 29.
  b.erase(b.begin() + 29);
  TVerdollung alt;
  // This value is not in the block, so finding it afterwards proves that Laden left the name alone
  // and did not read the accessory heading into it.
  alt.HuelseUntenName = "vorher";
  alt.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(alt.HuelseUntenName, "vorher");
  ASSERT_EQ(alt.Zubehoer.size(), 2u);
  EXPECT_EQ(alt.Zubehoer[1]->GetBezeichnung(), "Mörtel");
}

}  // namespace

}  // namespace part_verdollung_test
