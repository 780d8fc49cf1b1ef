/*
 * Checks TZahnhalteAnker, one class for several anchor families chosen by a type index. The index
 * fixes family, load, rail, hole sizes and detail code, while the wall distance adds to the length
 * and, for "PK-ZH", helps choose the plate. The tests compare these values by index, after a
 * switch between families and from a designation. The last one stores anchors with and without the
 * hammer-head screw and reads them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace part_zahnhalte_anker_test {

namespace {

using karvelo::test::GlobalsTest;

// The copy gets the marker line that Laden's Section starts with; the caller's block stays as
// SpeicherText wrote it.
std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$DZo1");
  return block;
}

class ZahnhalteAnkerTest : public GlobalsTest {};

TEST_F(ZahnhalteAnkerTest, NewToothAnchor) {
  TZahnhalteAnker z;
  EXPECT_EQ(z.GetAnkerTyp(true), "PK-ZH");
  EXPECT_EQ(z.GetAnkerTyp(false), "PKZH");
  EXPECT_EQ(z.DetailIndex, 1);
  EXPECT_EQ(z.GetLast(), 7);
  EXPECT_EQ(z.Einbauteil, "VKA-CE 38/17");
  EXPECT_EQ(z.VKA.GetName(), "VKA-CE 38/17");
  EXPECT_EQ(z.VKA.GetLaenge(), 150);
  EXPECT_EQ(z.GetDuebelRandabstand(), 80);
  // VTR is empty in the families without a hammer-head screw, so the test must stop here before it
  // is dereferenced.
  ASSERT_TRUE(z.VTR);
  EXPECT_EQ(z.VTR->GetGewinde(), "M12");
  EXPECT_EQ(z.VTR->GetMaterial(), "A4-70");
  EXPECT_EQ(z.VTR->GetKlaemmlaenge(), 60);
  EXPECT_EQ(z.GetRundlochAbstand(), -25);
  EXPECT_FALSE(z.buendig);
  // The length is the wall distance 250 plus the edge distance 80.
  EXPECT_EQ(z.GetAnkerlaenge(), 330);
  EXPECT_EQ(z.GetAnkerName(), "PK-ZH-330-7,0");
  // A designation keeps its "," where numbers are written with ".".
  globals_.Separator(".");
  EXPECT_EQ(z.GetAnkerName(), "PK-ZH-330-7,0");
  globals_.Separator(",");
  EXPECT_EQ(z.GetLangloch(), "gez. LL 13x70");
  EXPECT_EQ(z.Schraube.GetGewinde(), "M12");
  EXPECT_EQ(z.Schraube.GetKlaemmlaenge(), 30);
  EXPECT_EQ(z.DetailName, "ZH2");
  EXPECT_EQ(z.EinbauteilName, "AZH2");
  EXPECT_NUM_NEAR(z.GetZulaessigeLast(), 10.5, 1e-6);
  EXPECT_EQ(z.GetLanglochAbstand(), 45);
  EXPECT_EQ(z.GetMinPosY(), 0);
  ASSERT_EQ(z.Dateien.size(), 3u);
  EXPECT_EQ(z.Material, "1.4362");
}

// The plate is chosen by s, the wall distance plus the edge distance 80, and by the load. Width
// does not grow steadily with s: at 7 kN it is 34 at s 120, 46 at 140 and 34 again at 180, where
// the thickness has gone from 5 to 8. Both values therefore have to be checked together.
TEST_F(ZahnhalteAnkerTest, PlateOfTheHangerFamily) {
  struct Case {
    const char* typ;
    float luft;
    float blech, breite;
    bool buendig;
  } cases[] = {
      {"1", 100, 8, 34, true},   // s 180
      {"1", 40, 5, 34, true},    // s 120: flush below 205
      {"1", 60, 5, 46, true},    // s 140
      {"1", 300, 8, 46, false},  // s 380
      {"0", 130, 5, 34, false},  // s 210
      {"0", 160, 5, 46, false},  // s 240
      {"0", 230, 6, 34, false},  // s 310
      {"0", 100, 5, 29, false},  // s 180: not below 155
      {"0", 70, 5, 29, true},    // s 150
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " " + std::to_string(c.luft));
    TZahnhalteAnker z;
    z.MaszeSetzen(c.typ);
    z.SetLuftschicht(c.luft);
    EXPECT_EQ(z.GetBlechdicke(), c.blech);
    EXPECT_EQ(z.GetBreite(), c.breite);
    EXPECT_EQ(z.buendig, c.buendig);
    EXPECT_EQ(z.GetAnkerlaenge(), c.luft + 80);
  }
}

TEST_F(ZahnhalteAnkerTest, Families) {
  // Two entries of −1 are not expected values. As breite it skips the check, since the "PK-ZH"
  // width depends on the wall distance; as rundlochAbstand it means the distance is worked out
  // from the rail's plate thickness.
  struct Case {
    const char* typ;
    const char* familie;
    const char* schiene;
    float breite, loch, posZ, hoehe, rundlochAbstand, randabstand, knotenDicke, knotenBreite;
    bool hammer;
    const char* code;
  } cases[] = {
      {"6", "PK-ZW", "VKA-CE 28/15", 30, 11, 50, 70, 35, 0, 3, 35, false, "ZW1"},
      {"7", "PK-ZW", "VKA-CE 38/17", 35, 13, 50, 70, 35, 0, 3, 35, false, "ZW2"},
      {"8", "PK-ZWO", "VKA-CE 28/15", 30, 11, 50, 70, 35, 0, 0, 0, false, "ZO1"},
      {"4", "PK-ZL", "VKA-CE 28/15", 30, 11, 50, 0, 30, 80, 0, 0, false, "ZL1"},
      {"3", "PK-ZK", "VKA-CE 38/17", 35, 13, 0, 0, -1, 80, 0, 0, false, "ZK2"},
      {"0", "PK-ZH", "VKA-CE 28/15", -1, 11, 0, 0, -25, 80, 0, 0, true, "ZH1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typ);
    TZahnhalteAnker z;
    z.MaszeSetzen(c.typ);
    EXPECT_EQ(z.GetAnkerTyp(true), c.familie);
    EXPECT_EQ(z.Einbauteil, c.schiene);
    EXPECT_EQ(z.VKA.GetName(), c.schiene);
    if (c.breite > 0) {
      EXPECT_EQ(z.GetBreite(), c.breite);
    }
    EXPECT_EQ(z.GetLanglochBreite(), c.loch);
    EXPECT_EQ(z.GetRundloch(), c.loch);
    EXPECT_EQ(z.GetPosZ(), c.posZ);
    EXPECT_EQ(z.GetHoehe(), c.hoehe);
    const float rundloch = c.rundlochAbstand == -1 ? z.VKA.GetBlechdicke() - 10 : c.rundlochAbstand;
    EXPECT_EQ(z.GetRundlochAbstand(), rundloch);
    EXPECT_EQ(z.GetDuebelRandabstand(), c.randabstand);
    EXPECT_EQ(z.GetKnotenblechdicke(), c.knotenDicke);
    EXPECT_EQ(z.GetKnotenblechBreite(), c.knotenBreite);
    EXPECT_EQ(static_cast<bool>(z.VTR), c.hammer);
    // The three parts add up: type 4 gives 250 + 50 + 80 = 380, type 6 gives 250 + 50 + 0 = 300.
    EXPECT_EQ(z.GetAnkerlaenge(), 250 + c.posZ + c.randabstand);
    EXPECT_EQ(z.DetailName, c.code);
    EXPECT_EQ(z.EinbauteilName, std::string("A") + c.code);
  }
  TZahnhalteAnker z;
  z.MaszeSetzen("8");
  EXPECT_EQ(z.GetLast(), 1);
  EXPECT_NUM_NEAR(z.GetZulaessigeLast(), 1.5, 1e-6);
  EXPECT_EQ(z.GetAnkerName(), "PK-ZWO-300-1,0");
}

TEST_F(ZahnhalteAnkerTest, IndexOutsideTheTableKeepsTheType) {
  TZahnhalteAnker z;
  // Type 6 comes first because its family and load differ from a new anchor's "PK-ZH" and 7, so
  // kept values cannot be mistaken for defaults.
  z.MaszeSetzen("6");
  z.MaszeSetzen("9");
  EXPECT_EQ(z.DetailIndex, 9);
  EXPECT_EQ(z.GetAnkerTyp(true), "PK-ZW");
  EXPECT_EQ(z.GetLast(), 3.5f);
  // An empty detail code is never contained: the names are emptied.
  EXPECT_EQ(z.DetailName, "");
  EXPECT_EQ(z.EinbauteilName, "A");
}

TEST_F(ZahnhalteAnkerTest, HangerFamilyUsesItsOwnEdgeDistanceAfterASwitch) {
  TZahnhalteAnker z;
  z.SetLuftschicht(100);
  z.MaszeSetzen("6");  // "PK-ZW": edge distance 0
  // The test means something only if the edge distance really was 0 before switching back. Were
  // that 0 still used when the plate is chosen, s would be 100 instead of 180.
  ASSERT_EQ(z.GetDuebelRandabstand(), 0);
  z.MaszeSetzen("1");  // "PK-ZH" at 7 kN: s = 100 + 80 = 180
  EXPECT_EQ(z.GetBlechdicke(), 8);
  EXPECT_EQ(z.GetBreite(), 34);
  EXPECT_EQ(z.GetAnkerlaenge(), 180);
}

// Family and load together give the index: 3,5 leads to the even and 7,0 to the odd index of a
// pair. "PK-ZW" is also the beginning of "PK-ZWO", so the longer name must not be taken for the
// shorter one.
TEST_F(ZahnhalteAnkerTest, DefaultDetailName) {
  struct Case {
    const char* bez;
    int32_t index;
  } cases[] = {{"PK-ZL-260-3,5", 4}, {"PK-ZL-260-7,0", 5}, {"PK-ZH-330-7,0", 1},
               {"PK-ZH-330-3,5", 0}, {"PK-ZK-250-7,0", 3}, {"PK-ZW-300-3,5", 6},
               {"PK-ZWO-300-1,0", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bez);
    TZahnhalteAnker z;
    z.DefaultDetailName(c.bez, "", "");
    EXPECT_EQ(z.DetailIndex, c.index);
  }
}

TEST_F(ZahnhalteAnkerTest, BlockWithAndWithoutHammerHeadScrew) {
  // As while a project is loaded: the names are the file's.
  TZahnhalteAnker z(Detailnamen::AusDatei);
  auto b = z.SpeicherText();
  ASSERT_EQ(b.size(), 42u);
  EXPECT_EQ(b[0], "PK-Z");
  EXPECT_EQ(b[33], "SKS");
  EXPECT_EQ(b[34], "gez. LL 13x70");
  EXPECT_EQ(b[39], "PK-ZH");
  EXPECT_EQ(b[40], "VKA-CE 38/17?150");
  EXPECT_EQ(b[41], "M12?A4-70?" + z.VTR->GetName());
  TZahnhalteAnker r(Detailnamen::AusDatei);
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);

  z.MaszeSetzen("2");  // "PK-ZK": no hammer-head screw
  z.Zubehoer.resize(1);
  z.Zubehoer[0] = TZubehoer::Neu("Dübel", "7", "St", 1, 16, 1, 1);
  b = z.SpeicherText();
  ASSERT_EQ(b.size(), 45u);
  EXPECT_EQ(b[41], "");
  EXPECT_EQ(b[42], "Zubehoer");
  // A new anchor starts with a hammer-head screw, so Laden must remove it here, not merely skip
  // setting one.
  TZahnhalteAnker s(Detailnamen::AusDatei);
  s.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_FALSE(s.VTR);
  EXPECT_EQ(s.SpeicherText(), b);
}

}  // namespace

}  // namespace part_zahnhalte_anker_test
