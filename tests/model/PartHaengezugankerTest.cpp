/*
 * Checks THaengezuganker together with its angle table PKH_TechnischeDaten. The tests set load,
 * type, air gap and load level on a hanger, then compare the level it settles on with the
 * geometry, forces, names and utilisation that follow. The order of calls matters: the level is
 * chosen or fixed in SetLastStufe, so load and air gap have to be set before an automatic choice.
 * The later tests write the hanger with SpeicherText, read it into a second one with Laden and
 * compare the two texts. Tests that switch the number style or the house mode do so through
 * globals_ of the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/TechnischeDaten.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace part_haengezuganker_test {

namespace {

using karvelo::test::GlobalsTest;

// SpeicherText delivers the block from its key line on, without the section marker, while the
// section given to Laden starts with it. The block is taken by value, so the caller's copy stays
// unmarked for the comparison after reading.
std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$PKH1");
  return block;
}

// The table is indexed by level, air gap step and variant, all counted from zero here. An angle of
// 0 stands for a combination that does not exist. Because angles may not fall from step to step,
// such zeros can only stand at the small air gaps of a level, never after a real angle.
TEST(PKHTabelle, StandardAnglesAndRisingSteps) {
  const float standard[PKH_Stufen] = {25, 25, 25, 25, 22.5f, 22.5f, 20, 20};
  for (int n = 0; n < PKH_Stufen; ++n) {
    for (int v = 0; v < 2; ++v) {
      SCOPED_TRACE(testing::Message() << "level " << n + 1 << " variant " << v + 1);
      // Both variants have to end on the same standard angle at the last step, even where they
      // differ before it.
      EXPECT_EQ(PKH_TechnischeDaten[n][PKH_Schritte - 1][v].Winkel, standard[n]);
      for (int t = 1; t < PKH_Schritte; ++t) {
        EXPECT_GE(PKH_TechnischeDaten[n][t][v].Winkel, PKH_TechnischeDaten[n][t - 1][v].Winkel);
      }
    }
  }
  // Spot checks of both variants and the combinations that do not exist.
  EXPECT_EQ(PKH_TechnischeDaten[5][0][0].Winkel, 0);   // "38,0" step 1
  EXPECT_EQ(PKH_TechnischeDaten[5][1][0].Winkel, 13);  // step 2
  EXPECT_EQ(PKH_TechnischeDaten[6][3][0].Winkel, 0);   // "48,0" step 4
  EXPECT_EQ(PKH_TechnischeDaten[6][4][1].Winkel, 12);  // variant 2 step 5
  EXPECT_EQ(PKH_TechnischeDaten[7][14][0].Winkel, 20);
  // Same level and step as the line above, but 15 instead of 20 degrees: mixing up the variant
  // index would show here.
  EXPECT_EQ(PKH_TechnischeDaten[7][14][1].Winkel, 15);
  EXPECT_EQ(PKH_TechnischeDaten[3][1][1].Winkel, 12);
  EXPECT_EQ(PKH_TechnischeDaten[3][2][1].Winkel, 18);
}

class HaengezugankerTest : public GlobalsTest {};

// Pins the defaults, from which many of the later tests start. With an air gap of 250 mm, a load
// of 38 kN and 22.5 degrees the values follow by hand: height 250 / tan = 603.55, compression 38 *
// tan = 15.74, inclined force 38 / cos = 41.13.
TEST_F(HaengezugankerTest, NewHanger) {
  THaengezuganker h;
  EXPECT_EQ(h.GetAnkerTyp(true), "PK-H1");
  EXPECT_EQ(h.GetAnkerTyp(false), "PKH1");
  EXPECT_EQ(h.GesetzteLast, "38,0");
  // Counts levels from 1, so "38,0" in table row 5 gives 6. The same number ends the detail name,
  // the insert name and several script names below.
  EXPECT_EQ(h.GetATyp(), 6);
  EXPECT_EQ(h.GetGesWinkel(), 22.5f);
  EXPECT_NUM_NEAR(h.GetHoehe(), 603.55, 0.005);
  EXPECT_NUM_NEAR(h.GetWinkel(), 22.5, 1e-4);
  EXPECT_NUM_NEAR(h.GetDrucklast(), 15.74, 0.005);
  EXPECT_NUM_NEAR(h.GetSchraeglast(), 41.13, 0.005);
  EXPECT_EQ(h.GetZulaessigeLast(), 38);
  EXPECT_EQ(h.GetDurchmesser(), 20);
  EXPECT_EQ(h.Einbauteil, "PK-HE-38,0");
  EXPECT_EQ(h.DetailName, "H6");
  EXPECT_EQ(h.EinbauteilName, "E6");
  EXPECT_EQ(h.Duebel, "FHB II-AS M20x170/50 A4");
  EXPECT_EQ(h.Material, "gem. Zul.");
  EXPECT_TRUE(h.BewehrungEdelstahl);
  EXPECT_EQ(h.GetAnkerName(), "PK-H1-250-38,0");
  EXPECT_EQ(h.Dateien,
            (std::vector<std::string>{"", "Grafik3DPKH16", "Grafik3DPKH1Verb6", "Grafik3DPKH16",
                                      "Grafik3DPKH1Verb6", "Grafik3DPKHE6", "Grafik3DM20",
                                      "Grafik3DM20", "Grafik3DPKHEBW6"}));
}

TEST_F(HaengezugankerTest, AirGapStep) {
  // The step is (air gap - 50) / 10, with halves rounded to the even number: 55 gives 0.5 and so
  // 0, 65 gives 1.5 and so 2, 75 gives 2.5 and so 2 again. From 300 mm on it stays at 25. Step 0
  // lies before the first table entry.
  const struct {
    float luft;
    int32_t schritt;
  } cases[] = {{55, 0},   {60, 1},   {65, 2},   {75, 2},  {250, 20},
               {295, 24}, {300, 25}, {305, 25}, {450, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.luft);
    THaengezuganker h;
    h.SetLuftschicht(c.luft);
    EXPECT_EQ(h.LuftschichtSchritt(), c.schritt);
  }
}

TEST_F(HaengezugankerTest, LevelChoice) {
  // An empty stufe lets the load choose the level, any other text here fixes it. A height of 0
  // means that height and compression are not compared for that case. In "largest level" the
  // compression comes from the real 80 kN, 80 * tan 20 = 29.12, not from the 70 kN of the level.
  struct Case {
    const char* name;
    const char* typ;
    const char* stufe;
    float last, luft;
    const char* typDanach;
    const char* stufeDanach;
    float winkel, hoehe, druck;
  } cases[] = {
      {"by load", "PK-H1", "", 10, 120, "PK-H1", "13,5", 25, 257.34f, 4.66f},
      {"largest level", "PK-H1", "", 80, 250, "PK-H2", "70,0", 20, 686.87f, 29.12f},
      {"A type above 22 kN becomes twin", "PK-H1A", "", 30, 250, "PK-H2A", "38,0", 22.5f, 0, 0},
      {"fixed level ignores the load", "PK-H1", "8,5", 20, 250, "PK-H1", "8,5", 25, 0, 0},
      {"exact nominal load", "PK-H1", "", 22, 250, "PK-H1", "22,0", 22.5f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THaengezuganker h;
    h.SetLast(c.last);
    h.SetAnkertyp(c.typ);
    h.SetLuftschicht(c.luft);
    // Has to come last: the choice by load needs the load and the air gap already set, and the
    // type may still change with the level, as from "PK-H1A" to "PK-H2A".
    h.SetLastStufe(c.stufe);
    EXPECT_EQ(h.GetAnkerTyp(true), c.typDanach);
    EXPECT_EQ(h.GesetzteLast, c.stufeDanach);
    EXPECT_NUM_NEAR(h.GetGesWinkel(), c.winkel, 1e-5);
    if (c.hoehe > 0) {
      EXPECT_NUM_NEAR(h.GetHoehe(), c.hoehe, 0.005);
      EXPECT_NUM_NEAR(h.GetDrucklast(), c.druck, 0.005);
    }
  }
}

// A hand-entered height fixes the angle by geometry, atan(150 / 300) = 26.565 degrees. The
// permissible load shrinks by tan 22.5 / tan 26.565 = 0.4142 / 0.5 = 0.8284, which leaves 18.2 of
// 22 kN. The anchor name then carries an S after the type.
TEST_F(HaengezugankerTest, ManualHeightReducesThePermissibleLoad) {
  THaengezuganker h;
  h.SetLuftschicht(150);
  h.HoeheManuell = true;
  h.SetHoehe(300);
  h.SetLastStufe("22,0");
  EXPECT_NUM_NEAR(h.GetWinkel(), 26.565, 0.001);
  EXPECT_NUM_NEAR(h.GetZulaessigeLast(), 22 * 0.828427, 0.001);
  EXPECT_EQ(h.GetHoehe(), 300);
  EXPECT_NUM_NEAR(h.Winkel_Korrektur(), 0.828427, 1e-5);
  EXPECT_EQ(h.GetAnkerName(), "PK-H1S-150-22,0");
  // The capacity factors also steer the choice by load: 20 kN no longer fit
  // the reduced "22,0" (18.2 kN) at this height.
  h.SetLast(20);
  h.SetLastStufe("");
  EXPECT_EQ(h.GesetzteLast, "38,0");
}

TEST_F(HaengezugankerTest, DesignLoadAndResistanceGiveTheUtilisation) {
  // With the angle reduction of a hand-entered height and without.
  for (const bool manuell : {true, false}) {
    SCOPED_TRACE(manuell);
    THaengezuganker h;
    h.SetLuftschicht(150);
    h.HoeheManuell = manuell;
    h.SetHoehe(300);
    h.SetLastStufe("22,0");
    h.SetLast(12);
    const double k = h.Winkel_Korrektur();
    EXPECT_NUM_REL(h.Bemessungslast(), 12 * 1.35, 1e-6);
    // The approval's resistance: the permissible load without the angle
    // reduction, times 1.35.
    EXPECT_NUM_REL(h.Bemessungswiderstand(), 22 * 1.35, 1e-5);
    // The 1.35 is in both load and resistance and cancels out. By hand for the entered height:
    // 16.2 / (29.7 * 0.8284) = 0.658, the same as 12 / 18.23. The angle reduction must enter only
    // once, through k, since the resistance leaves it out.
    EXPECT_NUM_REL(h.Bemessungslast() / (h.Bemessungswiderstand() * k), h.Nachweis_Montageteil(),
                   1e-5);
  }
}

TEST_F(HaengezugankerTest, SmallAirGapWithoutTableAngle) {
  THaengezuganker h;
  h.SetLastStufe("6,0");
  // Step 0 has no table angle. The level was set before, so the fallback height of 200 mm has to
  // appear without another call of SetLastStufe, and the angle is then worked out from the air gap
  // and that height, about 14 degrees.
  h.SetLuftschicht(50);
  EXPECT_EQ(h.GetHoehe(), 200);
  EXPECT_EQ(h.GetGesWinkel(), 0);
  EXPECT_NUM_NEAR(h.GetWinkel(), std::atan(50.0 / 200) * 180 / M_PI, 1e-4);
  EXPECT_EQ(h.Dateien[2], "Grafik3DPKH1VerbK1");
}

TEST_F(HaengezugankerTest, ScriptNames) {
  struct Case {
    const char* typ;
    const char* stufe;
    float luft;
    bool punkte;
    std::vector<std::string> namen;
  } cases[] = {
      {"PK-H1",
       "6,0",
       70,
       false,
       {"", "Grafik3DPKH11", "Grafik3DPKH1VerbK1", "Grafik3DPKH11", "Grafik3DPKH1VerbK1",
        "Grafik3DPKHE1", "Grafik3DM8", "Grafik3DM10", "Grafik3DPKHEBW1"}},
      {"PK-H2A",
       "70,0",
       250,
       false,
       {"", "Grafik3DPKH2A8", "Grafik3DPKH2AVerb8", "Grafik3DPKH18", "Grafik3DPKH1Verb8",
        "Grafik3DPKHE8", "Grafik3DM27", "Grafik3DM24", "Grafik3DPKHEBW8"}},
      {"PK-H1",
       "13,5",
       250,
       true,
       {"", "Grafik3DPKH13", "Grafik3DPKH1Verb3", "Grafik3DPKH13", "Grafik3DPKH1Verb3",
        "Grafik3DPKHE3", "Grafik3DM12", "Grafik3DM16", "Grafik3DPKHEBW3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " " + c.stufe);
    if (c.punkte) globals_.PointStyle();  // stays on: the point case comes last
    THaengezuganker h;
    h.SetLuftschicht(c.luft);
    h.SetAnkertyp(c.typ);
    h.SetLastStufe(c.stufe);
    // The part keeps the names without the script set; the file holds them
    // with the set of its number style, and reading takes it off again.
    EXPECT_EQ(h.Dateien, c.namen);
    const std::vector<std::string> block = h.SpeicherText();
    for (std::size_t i = 1; i <= 7; ++i) {
      EXPECT_EQ(block[24 + i], (c.punkte ? "P" : "") + c.namen[i]) << i;
    }
    THaengezuganker gelesen;
    gelesen.Laden(karvelo::Section(MitMarker(block)));
    EXPECT_EQ(gelesen.Dateien, c.namen);
  }
}

TEST_F(HaengezugankerTest, TypeValuesAndDowels) {
  THaengezuganker h;
  h.SetAnkertyp("PK-H2A");
  h.SetLastStufe("22,0");
  EXPECT_EQ(h.DetailName, "HAZ5");
  EXPECT_EQ(h.LVersatz, 4.5f);
  EXPECT_EQ(h.Randabstand, 90);
  EXPECT_EQ(h.Zwilling, 130);
  EXPECT_EQ(h.Duebel, "2x FAZ II 10/10 A4");
  EXPECT_EQ(h.LLOben, 20);
  EXPECT_EQ(h.GetMinWandabstand(), 60);
  EXPECT_EQ(h.minUnten, 575);
  // Going back to the plain type must clear what the A and twin type had set. Left-over offsets,
  // edge distance or twin spacing would otherwise describe the wrong anchor.
  h.SetAnkertyp("PK-H1");
  EXPECT_EQ(h.LVersatz, 0);
  EXPECT_EQ(h.Randabstand, 0);
  EXPECT_EQ(h.Zwilling, 0);
  EXPECT_EQ(h.Duebel, "FAZ II 20/30 A4");
  // The S is not kept as part of the type. It shows in the anchor name when the height is entered
  // by hand.
  h.SetAnkertyp("PK-H2S");
  EXPECT_EQ(h.GetAnkerTyp(true), "PK-H2");
  EXPECT_EQ(h.Duebel, "2x FAZ II 16/25 A4");
}

TEST_F(HaengezugankerTest, InsertsAndTheirNames) {
  THaengezuganker h;
  h.SetLastStufe("13,5");
  // Written straight into the field. The next SetLastStufe has to exchange the level in the text
  // and keep the ending " NR", which also gives the ".1" in the insert name.
  h.Einbauteil = "PK-HE-13,5 NR";
  h.SetLastStufe("16,0");
  EXPECT_EQ(h.Einbauteil, "PK-HE-16,0 NR");
  EXPECT_EQ(h.EinbauteilName, "E4.1");
  EXPECT_TRUE(h.CheckMinBetondeckung(80));

  // With an empty screw text the level decides on the screw, M16 for "16,0". A screw named in the
  // second argument, as in the next call, takes precedence and brings its own material.
  h.SetEinbauteil("VKA-CE 52/34", "");
  EXPECT_EQ(h.EinbauteilName, "C4.1");
  EXPECT_EQ(h.VKA.GetName(), "VKA-CE 52/34");
  EXPECT_EQ(h.VTR.GetGewinde(), "M16");  // by level "16,0"
  EXPECT_EQ(h.VTR.GetMaterial(), "A4-50");
  h.SetEinbauteil("VKA-CE 40/25", "VTR 40/25 M12x40");
  EXPECT_EQ(h.EinbauteilName, "C4");
  EXPECT_EQ(h.VTR.GetGewinde(), "M12");
  EXPECT_EQ(h.VTR.GetMaterial(), "A4-70");
  // A channel stays through a re-dimensioning.
  h.SetLastStufe("22,0");
  EXPECT_EQ(h.Einbauteil, "VKA-CE 40/25");
}

TEST_F(HaengezugankerTest, DefaultDetailName) {
  THaengezuganker h;
  // Emptied so that the name checked at the end can only come from the call below, which takes
  // type, air gap and level out of the one anchor text.
  h.DetailName.clear();
  h.DefaultDetailName("PK-H1A-120-22,0", "PK-HE-22,0 NR", "");
  EXPECT_EQ(h.GetAnkerTyp(true), "PK-H1A");
  EXPECT_EQ(h.GetLuftschicht(), 120);
  EXPECT_EQ(h.GesetzteLast, "22,0");
  EXPECT_EQ(h.GetAnkerName(), "PK-H1A-120-22,0");
  EXPECT_EQ(h.DetailName, "HA5");
  EXPECT_EQ(h.EinbauteilName, "E5.1");
}

// Positions count from the middle of the panel. At x = -350 only 500 - 350 = 150 mm remain to the
// side edge, less than the 200 needed. W in the last argument asks for the horizontal check and S
// for the vertical one; an empty text checks neither.
TEST_F(HaengezugankerTest, EdgeDistanceCoverAndUtilisation) {
  THaengezuganker h;  // "38,0": minPosX 200
  h.SetPosX(100);
  EXPECT_TRUE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "WS"));
  h.SetPosX(-350);
  EXPECT_FALSE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "WS"));
  EXPECT_TRUE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "S"));
  h.SetPosY(1400);
  EXPECT_FALSE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "S"));
  EXPECT_TRUE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, ""));

  h.SetLastStufe("22,0");
  // The limits themselves are accepted: 110 mm for the plain insert, 90 mm for the one with " NR".
  EXPECT_FALSE(h.CheckMinBetondeckung(109));
  EXPECT_TRUE(h.CheckMinBetondeckung(110));
  h.Einbauteil = "PK-HE-22,0 NR";
  EXPECT_TRUE(h.CheckMinBetondeckung(90));
  EXPECT_TRUE(h.CheckMinDicke(90));
  EXPECT_FALSE(h.CheckMinDicke(89));
  EXPECT_EQ(h.GetMinFEBetondicke(), 90);

  h.SetLast(16);
  EXPECT_NUM_NEAR(h.Nachweis_Montageteil(), 0.7273, 1e-4);
  EXPECT_EQ(h.Nachweis_Einbauteil(), h.Nachweis_Montageteil());
  EXPECT_EQ(h.Winkel_Korrektur(), 1);
}

TEST_F(HaengezugankerTest, ChannelMinimaAndEdgeDistance) {
  THaengezuganker h;
  h.SetEinbauteil("VKA-CE 38/17", "");
  // The expected minima are read from the channel in the part, so the test holds the way they are
  // combined and not the figures of one channel.
  const TAnkerschiene& k = h.VKA;
  EXPECT_EQ(h.GetMinPosX(), k.GetLaenge() / 2 + k.GetMinRandabstandSchiene());
  EXPECT_EQ(h.GetMinPosY(), k.GetMinRandabstand());
  EXPECT_EQ(h.GetMinBetondicke(), k.GetMinBauteildicke());
  EXPECT_EQ(h.GetMinFEBetondicke(), 100);
  EXPECT_TRUE(h.CheckMinBetondeckung(k.GetMinBauteildicke()));
  EXPECT_FALSE(h.CheckMinBetondeckung(k.GetMinBauteildicke() - 1));
  // Horizontal: half width - |x| - half channel against r - stud end distance.
  const float grenzeX =
      1000 / 2 - (k.GetMinRandabstand() - k.GetBolzenEndAbstand()) - k.GetLaenge() / 2;
  // Exactly on the limit still passes and 1 mm further out fails. S alone passes even there,
  // because it does not look at x.
  h.SetPosX(grenzeX);
  EXPECT_TRUE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "WS"));
  h.SetPosX(grenzeX + 1);
  EXPECT_FALSE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "W"));
  EXPECT_TRUE(h.CheckRandabstand(karvelo::Plattenbreite{1000}, karvelo::Plattenhoehe{3000}, "S"));
}

TEST_F(HaengezugankerTest, AutomaticChoiceTakesTheLevelTheLoadNeedsWhereTheAirGapIsTooSmall) {
  THaengezuganker h;
  h.SetLuftschicht(60);  // step 1: "38,0" to "70,0" do not exist
  h.SetLast(40);
  h.SetLastStufe("");
  // Not the largest level that exists there ("22,0", overloaded): the one
  // the load needs, with the wall distance it needs.
  EXPECT_EQ(h.GesetzteLast, "48,0");
  EXPECT_EQ(h.GetAnkerTyp(true), "PK-H2");
  EXPECT_EQ(h.GetMinWandabstand(), 100);
  // The level does not exist at this air gap, so the utilisation is infinite and no comparison
  // with 1 can pass, while the height stays finite and usable.
  EXPECT_TRUE(std::isinf(h.Nachweis_Montageteil()));
  EXPECT_TRUE(std::isfinite(h.GetHoehe()));
  h.SetLuftschicht(100);  // the wall distance the level needs: it exists
  // SetLuftschicht alone leaves the level as it was chosen and only looks up its angle again.
  EXPECT_EQ(h.GesetzteLast, "48,0");
  EXPECT_NE(h.GetGesWinkel(), 0);
  EXPECT_NUM_NEAR(h.Nachweis_Montageteil(), 40.0 / 48, 1e-5);
  // With a hand-entered height too.
  THaengezuganker m;
  m.HoeheManuell = true;
  m.SetLuftschicht(60);
  m.SetHoehe(300);
  m.SetLast(27);
  m.SetLastStufe("");
  EXPECT_EQ(m.GesetzteLast, "38,0");
}

TEST_F(HaengezugankerTest, FixedLevelWithoutAngleIsInvalid) {
  THaengezuganker h;
  h.SetLuftschicht(60);
  h.SetLastStufe("48,0");
  EXPECT_EQ(h.GesetzteLast, "48,0");
  EXPECT_TRUE(std::isfinite(h.GetHoehe()));
  EXPECT_TRUE(std::isfinite(h.GetDrucklast()));
  EXPECT_TRUE(std::isinf(h.Nachweis_Montageteil()));
  EXPECT_TRUE(std::isinf(h.Nachweis_Einbauteil()));
  h.SetLuftschicht(250);  // the level exists again
  // The default load of 38 kN is still set, so the utilisation becomes about 38 / 48 = 0.79.
  EXPECT_LT(h.Nachweis_Montageteil(), 1);
}

TEST_F(HaengezugankerTest, StepBelowOneAndUnknownLevelTextStayInTheTable) {
  THaengezuganker h;
  h.HoeheManuell = true;
  h.SetHoehe(300);
  h.SetLast(5);
  h.SetLastStufe("");
  h.SetLuftschicht(40);               // step -1
  // At 250 mm and a height of 300 the factor is tan 25 / (250 / 300) = 0.56. That leaves 4.76 kN
  // of "8,5", too little for 5 kN, and 7.55 kN of "13,5". The later air gap does not start a new
  // choice.
  EXPECT_EQ(h.GesetzteLast, "13,5");  // chosen at 250 mm with the reduced capacities
  EXPECT_TRUE(std::isfinite(h.GetZulaessigeLast()));
  // Step -1 would index before the start of the table, so the lookup is held at step 1.
  EXPECT_EQ(h.GetGesWinkel(), 16);  // the table angle of step 1

  THaengezuganker k;
  k.SetLast(10);
  k.SetLastStufe("99,9");  // a text from a damaged file: choice by load
  EXPECT_EQ(k.GesetzteLast, "13,5");
  EXPECT_EQ(k.GetATyp(), 3);
}

TEST_F(HaengezugankerTest, BlockLinesAndRoundTrip) {
  THaengezuganker h;
  // Position and load differ from the defaults, so a value lost in reading would show in the
  // comparison of the texts.
  h.SetPosX(300);
  h.SetLast(20);
  const auto b = h.SpeicherText();
  ASSERT_EQ(b.size(), 50u);
  EXPECT_EQ(b[0], "PK-H");
  EXPECT_EQ(b[19], "22,5");
  EXPECT_EQ(b[23], "PK-H1");
  EXPECT_EQ(b[24], "6");
  EXPECT_EQ(b[25], "Grafik3DPKH16");
  EXPECT_EQ(b[31], "Grafik3DM20");
  EXPECT_EQ(b[39], "38,0");
  EXPECT_EQ(b[43], "38,0");
  EXPECT_EQ(b[48], "");
  EXPECT_EQ(b[49], "");
  THaengezuganker r;
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);

  THaengezuganker d;
  const auto vorher = d.SpeicherText();
  auto ds = b;
  // A foreign key in the first line makes Laden leave the part untouched, which the comparison of
  // the whole text shows.
  ds[0] = "PK-DS";
  d.Laden(karvelo::Section(MitMarker(ds)));
  EXPECT_EQ(d.SpeicherText(), vorher);
}

TEST_F(HaengezugankerTest, BlockWithTwelveSlots) {
  globals_.InHouse();
  THaengezuganker h;
  h.Zubehoer[0] = TZubehoer::Neu("A", "1", "St", 1, 16, 1, 1);
  h.Zubehoer[7] = TZubehoer::Neu("B", "2", "St", 2, 16, 1, 1);
  const auto b = h.SpeicherText();
  ASSERT_EQ(b.size(), 64u);
  EXPECT_EQ(b[48], "Zubehoer");
  EXPECT_EQ(b[49], "12");
  EXPECT_EQ(b[51], "");
  EXPECT_EQ(b[62], "");
  EXPECT_EQ(b[63], "");
  THaengezuganker r;
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);
}

TEST_F(HaengezugankerTest, LoadingKeepsTheChosenScrewOfAChannel) {
  THaengezuganker h;
  h.SetLastStufe("38,0");
  h.SetEinbauteil("VKA-CE 38/17", "VTR 38/17 M12x40");
  ASSERT_EQ(h.VTR.GetGewinde(), "M12");
  auto b = h.SpeicherText();
  // A channel adds one line for its screw after the usual 50. It holds the screw without its
  // length, "M12" instead of "M12x40".
  ASSERT_EQ(b.size(), 51u);
  EXPECT_EQ(b[50], "VTR 38/17 M12");

  THaengezuganker r;
  r.SetLastStufe("6,0");  // the level the new panel's hanger had before
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.Einbauteil, "VKA-CE 38/17");
  EXPECT_EQ(r.VTR.GetGewinde(), "M12");
  EXPECT_EQ(r.VTR.GetMaterial(), "A4-70");
  EXPECT_EQ(r.EinbauteilName, h.EinbauteilName);
  EXPECT_EQ(r.SpeicherText(), b);

  // An older block without the screw line follows the loaded level.
  b.pop_back();
  THaengezuganker alt;
  alt.SetLastStufe("6,0");
  alt.Laden(karvelo::Section(MitMarker(b)));
  // M20 belongs to the loaded "38,0". Choosing the screw before the level is read would take it
  // from the "6,0" set above.
  EXPECT_EQ(alt.VTR.GetGewinde(), "M20");
}

TEST_F(HaengezugankerTest, ReaderKeepsStoredDetailNamesWithoutAutomaticNaming) {
  THaengezuganker h;
  h.DetailName = "Eigen";
  h.EinbauteilName = "X";
  const auto b = h.SpeicherText();
  // In this mode the reader must take both names from the block as they stand, and not replace
  // them with the "H6" and "E6" that the level would give.
  THaengezuganker r(Detailnamen::AusDatei);
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.DetailName, "Eigen");
  EXPECT_EQ(r.EinbauteilName, "X");
}

}  // namespace

}  // namespace part_haengezuganker_test
