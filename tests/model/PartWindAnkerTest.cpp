/*
 * Checks how TWindAnker picks its type, derives dimensions, length and permissible loads from it,
 * and stores itself. The type comes from the load, from an explicit index or from a designation,
 * and the other values follow from the type, the pipe length and the wall distance. The storage
 * tests read a saved block into a new anchor and compare both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/panel/WindAnker.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace part_wind_anker_test {

namespace {

using karvelo::test::GlobalsTest;

std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$DZo1");
  return block;
}

class WindAnkerTest : public GlobalsTest {};

TEST_F(WindAnkerTest, NewWindAnchor) {
  TWindAnker w;
  EXPECT_EQ(w.DetailIndex, 1);
  EXPECT_EQ(w.GetDurchmesser(), 12);
  EXPECT_EQ(w.GetRohr_Durchmesser(), 75);
  EXPECT_EQ(w.GetRohr_Laenge(), 0);
  EXPECT_EQ(w.GetEinbauplatte_RandAbstand(), -4);
  EXPECT_EQ(w.GetEinbindetiefe(), 80);
  EXPECT_EQ(w.GetRohr_Dicke(), 3.6f);
  EXPECT_EQ(w.GetMinPosX(), 150);
  EXPECT_EQ(w.GetMinPosY(), 150);
  EXPECT_EQ(w.ImbusSchraube.GetGewinde(), "M8");
  EXPECT_EQ(w.MontageScheibe.GetDurchmesser(), 62);
  EXPECT_EQ(w.MontageScheibe.GetDicke(), 10);
  EXPECT_EQ(w.GesetzteLast, "3,5");
  EXPECT_EQ(w.Einbauteil, "PK-WAE-3,5");
  EXPECT_NUM_NEAR(w.GetZulaessigeLast(), 5.25, 1e-6);
  EXPECT_NUM_NEAR(w.GetZulaessigeDruckLastET(), 5.25, 1e-6);
  EXPECT_TRUE(w.Dateien.empty());
  EXPECT_EQ(w.GetAnkerTyp(true), "PK-WA");
}

// Each limit belongs to the lower type: 3.5 still gives type 1 and 7 still gives type 2. The sign
// does not matter, as −7.01 gives type 3 just like 7.01.
TEST_F(WindAnkerTest, TypeByGoverningLoad) {
  struct Case {
    float druck, windsog;
    int32_t typ;
  } cases[] = {{3.5f, 0, 1}, {3.51f, 0, 2}, {7, 0, 2}, {7.01f, 0, 3}, {-7.01f, 0, 3}, {1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.druck);
    TWindAnker w;
    w.SetDrucklast(c.druck);
    w.MaszeSetzen("");
    EXPECT_EQ(w.DetailIndex, c.typ);
  }
}

TEST_F(WindAnkerTest, TypesAndDimensions) {
  TWindAnker w;
  w.Masze(180, "2");
  EXPECT_EQ(w.DetailIndex, 2);
  EXPECT_EQ(w.GetEinbauplatte_Dicke(), 12);
  EXPECT_EQ(w.GetRohr_Laenge(), 180);
  // 84 is (180 − 12) / 2, half the pipe length left beside the plate. With a new anchor's pipe
  // length of 0 the distance is negative, −4.
  EXPECT_EQ(w.GetEinbauplatte_RandAbstand(), 84);
  EXPECT_EQ(w.Einbauteil, "PK-WAE-7,0");
  EXPECT_EQ(w.GetAnkerName(), "PK-WA-250/180-7,0-M12");
  w.Masze(200, "3");
  EXPECT_EQ(w.GetDurchmesser(), 16);
  EXPECT_EQ(w.MontageScheibe.GetDicke(), 12);
  EXPECT_EQ(w.GetAnkerName(), "PK-WA-250/200-7,0-M16");
  w.Masze(200, "5");  // no such type: the type values stay
  EXPECT_EQ(w.DetailIndex, 5);
  EXPECT_EQ(w.GetDurchmesser(), 16);
}

// Lengths are rounded to whole tens. Each sum is the wall distance plus 201, so 244 gives 445, or
// 44.5 tens, which goes to the even 44 and yields 440; rounding halves up would yield 450. 455
// goes up to 460, since 46 is the even neighbour.
TEST_F(WindAnkerTest, LengthRoundsHalvesToEven) {
  TWindAnker w;
  w.Masze(180, "2");  // washer 10, plate edge 84, plate 12
  struct Case {
    float luft, laenge;
  } cases[] = {{250, 450}, {244, 440}, {254, 460}};  // sums 451, 445, 455
  for (const auto& c : cases) {
    SCOPED_TRACE(c.luft);
    w.SetLuftschicht(c.luft);
    EXPECT_EQ(w.GetLaenge(), c.laenge);
  }
}

TEST_F(WindAnkerTest, PermissibleLoadsFollowTheWindFactor) {
  TWindAnker w;
  // The factor is set before the type is dimensioned. With 1.0 the loads equal the nominal 7; a
  // new type 1 anchor shows 3.5 × 1.5 = 5.25.
  w.Setgamma_Q_WD(1.0f);
  w.MaszeSetzen("2");
  EXPECT_EQ(w.GetZulaessigeLast(), 7);
  EXPECT_EQ(w.GetZulaessigeDruckLast(), 7);
}

// Types 2 and 3 share the load 7,0 in their designation, so only the thread, M12 or M16, tells
// them apart.
TEST_F(WindAnkerTest, DefaultDetailName) {
  struct Case {
    const char* bez;
    int32_t typ;
  } cases[] = {
      {"PK-WA-250/180-3,5-M12", 1}, {"PK-WA-250/180-7,0-M12", 2}, {"PK-WA-250/180-7,0-M16", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bez);
    TWindAnker w;
    w.DefaultDetailName(c.bez, "", "");
    EXPECT_EQ(w.DetailIndex, c.typ);
  }
}

TEST_F(WindAnkerTest, BlockRoundTrip) {
  TWindAnker w;
  w.Masze(180, "3");
  w.SetLuftschicht(120);
  auto b = w.SpeicherText();
  ASSERT_EQ(b.size(), 41u);
  EXPECT_EQ(b[0], "PK-WA");
  EXPECT_EQ(b[24], "3");
  EXPECT_EQ(b[27], "180");
  EXPECT_EQ(b[38], "SKS");
  EXPECT_EQ(b[39], "12");
  TWindAnker r;
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);
  EXPECT_EQ(r.GetLaenge(), w.GetLaenge());

  // One accessory slot adds three lines, 41 + 3 = 44, and the list follows the anchor's own lines.
  w.Zubehoer.resize(1);
  w.Zubehoer[0] = TZubehoer::Neu("Schraube M8", "5", "St", 2, 14, 1, 0.2f);
  b = w.SpeicherText();
  ASSERT_EQ(b.size(), 44u);
  EXPECT_EQ(b[41], "Zubehoer");
  TWindAnker s;
  s.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(s.SpeicherText(), b);

  // Tooth anchors use the same marker line but begin their block with "PK-Z", so the identifier
  // must decide. A foreign block has to leave the anchor wholly unchanged; this one holds a type 3
  // anchor, which would show against the new anchor's type 1.
  TWindAnker t;
  const auto vorher = t.SpeicherText();
  b[0] = "PK-Z";
  t.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(t.SpeicherText(), vorher);
}

// The reader restored the permissible compression load but left the built-in
// part's at the new anchor's 5,25 kN, so a reopened 7 kN anchor failed the
// built-in part's check the saved one passed.
TEST_F(WindAnkerTest, ReopenedAnchorKeepsEveryPermissibleLoad) {
  // Type 1 alone would prove little, because a new anchor already has its loads; types 2 and 3
  // show whether they are really restored.
  for (const char* typ : {"1", "2", "3"}) {
    SCOPED_TRACE(typ);
    TWindAnker w;
    w.Masze(180, typ);
    TWindAnker r;
    r.Laden(karvelo::Section(MitMarker(w.SpeicherText())));
    EXPECT_EQ(r.GetZulaessigeLast(), w.GetZulaessigeLast());
    EXPECT_EQ(r.GetZulaessigeDruckLast(), w.GetZulaessigeDruckLast());
    EXPECT_EQ(r.GetZulaessigeDruckLastET(), w.GetZulaessigeDruckLastET());
    EXPECT_EQ(r.Einbauteil, w.Einbauteil);
    EXPECT_EQ(r.GetEinbauplatte_Dicke(), w.GetEinbauplatte_Dicke());
  }
}

}  // namespace

}  // namespace part_wind_anker_test
