#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/TechnischeDaten.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace part_druckschraube_test {

namespace {

using karvelo::test::GlobalsTest;

std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$DZo1");
  return block;
}

// Loads with the wind factors set to 1, so that the design loads equal the
// numbers given: max = wd, min = ws (no dead load).
void Lasten(TDruckschraube& d, float wd, float ws) {
  d.SetDrucklast(0);
  d.Setgamma_Q_WD(1);
  d.Setgamma_Q_WS(1);
  d.SetWindDruck(wd);
  d.SetWindsog(ws);
}

class DruckschraubeTest : public GlobalsTest {};

TEST(DruckschraubeTabelle, RelationsBetweenRows) {
  // Column 4 is both the built-in part's load and the capacity of column 4;
  // rows of series 1 with the same sleeve carry their tension as built-in load.
  for (int t : {1, 3, 4, 5, 6, 15, 16}) {
    SCOPED_TRACE(t);
    for (int j = 4; j < DS_Spalten; ++j) {
      EXPECT_EQ(DS_TechnischeDaten[t - 1][j], DS_TechnischeDaten[t - 1][3]) << j;
    }
  }
  // Series 2 (7-14) shares anchorage depth and tension with its series-1
  // sleeve (1-6, 15, 16).
  const int partner[] = {1, 2, 3, 4, 5, 6, 15, 16};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(7 + i);
    EXPECT_EQ(DS_TechnischeDaten[6 + i][0], DS_TechnischeDaten[partner[i] - 1][0]);
    EXPECT_EQ(DS_TechnischeDaten[6 + i][3], DS_TechnischeDaten[partner[i] - 1][3]);
  }
  // The short M12 sleeve with K* carries the long sleeve's capacities.
  for (int j = 4; j < DS_Spalten; ++j)
    EXPECT_EQ(DS_TechnischeDaten[16][j], DS_TechnischeDaten[1][j]);
  // Series 3 has no tension; capacities never rise with the air gap.
  for (int t = 1; t <= DS_Typen; ++t) {
    SCOPED_TRACE(t);
    if (t >= 21) {
      EXPECT_EQ(DS_TechnischeDaten[t - 1][3], 0);
    }
    for (int j = 5; j < DS_Spalten; ++j) {
      EXPECT_LE(DS_TechnischeDaten[t - 1][j], DS_TechnischeDaten[t - 1][j - 1]) << j;
    }
  }
}

TEST_F(DruckschraubeTest, NewScrewIsTypeOne) {
  TDruckschraube d;
  EXPECT_EQ(d.DetailIndex, 0);
  EXPECT_EQ(d.GetDurchmesser(), 12);
  EXPECT_EQ(d.Material, "1.4362");
  EXPECT_EQ(d.Einbauteil, "PK-M12K");
  ASSERT_EQ(d.Dateien.size(), 3u);
  EXPECT_EQ(d.Dateien[0], "");
  EXPECT_EQ(d.Dateien[1], "Grafik3DHDVM12K");
  EXPECT_EQ(d.Dateien[2], "");
  EXPECT_EQ(d.DetailName, "D1");
  EXPECT_EQ(d.EinbauteilName, "M1");
  EXPECT_EQ(d.GetAnkerName(), "PK-DS1-M12x270");
  EXPECT_EQ(d.GetAnkerTyp(true), "PK-DS1");
  EXPECT_EQ(d.GetAnkerTyp(false), "PKDS1");
  EXPECT_EQ(d.DruckPlatte.GetDurchmesser(), 37);
  EXPECT_EQ(d.DruckPlatte.GetDicke(), 3);
  EXPECT_EQ(d.DS2_DruckPlatte.GetDurchmesser(), 0);
  EXPECT_EQ(d.SKM.GetGewinde(), "M12");
  EXPECT_EQ(d.GetMinBetonGuete(), "C25/30");
  EXPECT_EQ(d.GetHuelse_Laenge(), 40);
  EXPECT_EQ(d.GetZulaessigeLast(), 3.15f);
  EXPECT_EQ(d.GetZulaessigeDruckLastET(), 3.15f);
  EXPECT_EQ(d.GetMinPosX(), 50);
  EXPECT_EQ(d.GetMinBetondicke(), 70);
  EXPECT_EQ(d.GetEffVerankerungstiefe(), 35);
}

TEST_F(DruckschraubeTest, AirGapColumn) {
  struct Case {
    float luft;
    int32_t spalte;
    float betaK;
  } cases[] = {{70, 5, 1},
               {90, 5, 1},
               {110, 7, 1},
               {150, 9, 1},
               {250, 13, 1} /* 12.5 rounds to the even 12 */,
               {300, 16, 1},
               {305, 16, 2},
               {40, 4, 1},
               {0, 4, 1},
               {450, 16, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.luft);
    TDruckschraube d;
    d.SetLuftschicht(c.luft);
    EXPECT_EQ(d.LuftschichtSpalte(), c.spalte);
    EXPECT_EQ(d.GetbetaK(), c.betaK);
  }
}

TEST_F(DruckschraubeTest, AutomaticTypeChoice) {
  struct Case {
    const char* name;
    float luft, wd, ws;
    int32_t typ;
    bool druckOk;
  } cases[] = {
      {"zero loads", 250, 0, 0, 1, true},
      {"9 kN compression", 150, 9, 0, 7, true},
      {"with 4 kN tension the tension type stays", 150, 9, -4, 3, false},
      {"exact capacity is replaced by the next sufficient type", 150, 8.54f, 0, 5, true},
      {"no type suffices", 150, 80, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDruckschraube d;
    d.SetLuftschicht(c.luft);
    Lasten(d, c.wd, c.ws);
    d.MaszeSetzen("");
    EXPECT_EQ(d.DetailIndex + 1, c.typ);
    EXPECT_EQ(d.CheckDrucklast(), c.druckOk);
  }
}

TEST_F(DruckschraubeTest, SmallAndLargeAirGapsNeverReadDataColumnsAsCapacities) {
  // At 30 mm the column would be 3 (the permissible tension) and 0 mm column
  // 1 (the panel thickness); the choice must use column 4.
  for (float luft : {0.0f, 30.0f, 50.0f}) {
    SCOPED_TRACE(luft);
    TDruckschraube d;
    d.SetLuftschicht(luft);
    Lasten(d, 12.5f, 0);
    d.MaszeSetzen("");
    EXPECT_EQ(d.DetailIndex + 1, 9);  // 12.64 kN, the smallest sufficient at column 4
  }
  TDruckschraube d;
  d.SetLuftschicht(450);  // beyond the table: column 16, betaK 2
  Lasten(d, 12.5f, 0);
  d.MaszeSetzen("");
  EXPECT_EQ(d.DetailIndex + 1, 9);
  EXPECT_EQ(d.GetbetaK(), 2);
  EXPECT_TRUE(std::isfinite(d.Nachweis_Knicken()));
}

TEST_F(DruckschraubeTest, BucklingByHand) {
  TDruckschraube d;
  Lasten(d, 3, 0);
  for (float luft : {250.0f, 305.0f}) {
    SCOPED_TRACE(luft);
    d.SetLuftschicht(luft);  // type 1 kept, M12
    const double pi = std::numbers::pi;
    const double dk = 0.9853, A = pi * dk * dk / 4, i = dk / 4;
    const double sk = (luft + 20) * (luft > 300 ? 2 : 1) / 10.0;
    const double lk = sk / i / (pi * std::sqrt(17000.0 / 45));
    const double k = 0.5 * (1 + 0.86 * (lk - 0.13) + lk * lk);
    const double kappa = 1 / (k + std::sqrt(k * k - lk * lk));
    const double npl = A * 45 / 1.1;
    EXPECT_NUM_REL(d.lamdak(), lk, 1e-5);
    EXPECT_NUM_REL(d.kappa(), kappa, 1e-5);
    EXPECT_NUM_REL(d.DruckkraftPlastisch(), npl, 1e-5);
    EXPECT_NUM_REL(d.GetZulaessigeDruckLast(), kappa * npl, 1e-5);
    EXPECT_NUM_REL(d.Nachweis_Knicken(), 3 / (kappa * npl), 1e-5);
  }
}

TEST_F(DruckschraubeTest, ShortColumnNeedsNoReduction) {
  TDruckschraube d;
  d.MaszeSetzen("23");  // M24, core 20.31 mm
  d.SetLuftschicht(0);
  EXPECT_LT(d.lamdak(), 0.13f);
  EXPECT_EQ(d.kappa(), 1.0f);
}

TEST_F(DruckschraubeTest, ConcreteAndSleeveChecks) {
  TDruckschraube d;  // type 1: plate 37 mm, 3.15 kN
  Lasten(d, 2, -1.5f);
  const double pi = std::numbers::pi;
  const double a0 = pi * 1.85 * 1.85, a1 = pi * 5.55 * 5.55;
  const double fcd = 2.0 * 0.85 / 1.5;
  EXPECT_NUM_REL(d.GetDruckflaeche(), a0, 1e-6);
  EXPECT_NUM_REL(d.GetVerteilungsflaeche(), a1, 1e-6);
  EXPECT_NUM_REL(d.TeilflaechenLast(2.0f), a0 * fcd * 3, 1e-5);
  EXPECT_NUM_REL(d.Nachweis_Betonpressung(2.0f), 2 / (a0 * fcd * 3), 1e-5);
  EXPECT_NUM_REL(d.Nachweis_Durchstanzen(), 2 / 3.15, 1e-5);
  EXPECT_NUM_REL(d.Nachweis_HuelseZiehen(), 1.5 / 3.15, 1e-5);
  // A wall concrete without strength cannot carry the compression.
  EXPECT_EQ(d.Nachweis_Betonpressung(0), std::numeric_limits<float>::infinity());
}

// A dead load pulling the part (a lower support of an unsymmetric panel) and
// a wind pressing it: G_stb + WD is the largest design load, above G_sup +
// WD. The cast-in part's check takes it, as CheckDrucklast does, so that
// the proof shows the compression that fails the part (3,40 kN on 3,15 kN).
TEST_F(DruckschraubeTest, CastInPartCheckTakesTheLargestDesignLoadAsTheCompressionCheck) {
  TDruckschraube d;  // type 1, built-in part 3.15 kN
  d.SetDrucklast(-2);
  d.SetWindDruck(3.6f);
  EXPECT_NUM_NEAR(d.GetDesignDruckMax(), 2.7, 1e-5);
  EXPECT_NUM_NEAR(d.GetMaxLast(), 3.4, 1e-5);
  EXPECT_NUM_REL(d.Nachweis_Durchstanzen(), 3.4 / 3.15, 1e-5);
  EXPECT_GT(d.Nachweis_Durchstanzen(), 1);
  EXPECT_FALSE(d.CheckDrucklast());
}

// A coupling takes no tension: its pull-out check fails a tension as its
// tension check does (the proof page then shows the failure the verdict
// counts), and holds without one.
TEST_F(DruckschraubeTest, TensionOnACouplingFailsItsPullOutCheckAsItsTensionCheck) {
  TDruckschraube d;
  d.MaszeSetzen("20");  // type 21, no permissible tension
  Lasten(d, 0, -2);
  EXPECT_EQ(d.GetZulaessigeLast(), 0);
  EXPECT_EQ(d.Nachweis_HuelseZiehen(), std::numeric_limits<float>::infinity());
  EXPECT_FALSE(d.CheckZuglast());
  Lasten(d, 2, 0);
  EXPECT_EQ(d.Nachweis_HuelseZiehen(), 0);
  EXPECT_TRUE(d.CheckZuglast());
}

TEST_F(DruckschraubeTest, TypesLengthsAndNames) {
  struct Case {
    int32_t typ;
    float luft;
    const char* einbauteil;
    const char* datei;
    float laenge;
    const char* name;
    const char* detail;
    const char* einbauteilName;
    const char* guete;
  } cases[] = {
      {2, 170, "PK-M12L", "Grafik3DHDVM12L", 190, "PK-DS1-M12x190", "D1", "M2", "C25/30"},
      {4, 170, "PK-M16L", "Grafik3DHDVM16L", 200, "PK-DS1-M16x200", "D2", "M4", "C25/30"},
      {3, 170, "PK-M16K", "Grafik3DHDVM16K", 190, "PK-DS1-M16x190", "D2", "M3", "C25/30"},
      {6, 171, "PK-M20L", "Grafik3DHDVM20L", 210, "PK-DS1-M20x210", "D3", "M6", "C30/37"},
      {7, 250, "PK-M12K", "Grafik3DHDVM12K", 270, "PK-DS2-M12x270", "DD1", "M1", "C25/30"},
      {14, 250, "PK-M24L", "Grafik3DHDVM24L", 280, "PK-DS2-M24x280", "DD4", "M8", "C30/37"},
      {15, 250, "PK-M24K", "Grafik3DHDVM24K", 270, "PK-DS1-M24x270", "D4", "M7", "C30/37"},
      {17, 250, "PK-M12K*", "Grafik3DHDVM12K", 270, "PK-DS1-M12x270", "D1", "M1.1", "C25/30"},
      {19, 250, "PK-M20K*", "Grafik3DHDVM20K", 270, "PK-DS1-M20x270", "D3", "M5.1", "C30/37"},
      {20, 250, "PK-M24K*", "Grafik3DHDVM24K", 270, "PK-DS1-M24x270", "D4", "", "C30/37"},
      {21, 250, "", "Grafik3DHDVM12K", 310, "PK-DS3-M12x250", "DG1", "", "C25/30"},
      {22, 200, "", "Grafik3DHDVM16K", 270, "PK-DS3-M16x200", "DG2", "", "C25/30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typ);
    TDruckschraube d;
    d.DetailName.clear();
    d.MaszeSetzen(std::to_string(c.typ - 1));
    d.SetLuftschicht(c.luft);
    EXPECT_EQ(d.DetailIndex, c.typ - 1);
    EXPECT_EQ(d.Einbauteil, c.einbauteil);
    EXPECT_EQ(d.Dateien[1], c.datei);
    EXPECT_EQ(d.GetLaenge(), c.laenge);
    EXPECT_EQ(d.GetAnkerName(), c.name);
    EXPECT_EQ(d.DetailName, c.detail);
    EXPECT_EQ(d.EinbauteilName, c.einbauteilName);
    EXPECT_EQ(d.GetMinBetonGuete(), c.guete);
  }
}

// The part keeps its script name without the script set; the project file
// holds it with the set of the number style it is written in ("P" before it
// in the point style), and reading takes the set off again.
TEST_F(DruckschraubeTest, TheFileHoldsTheScriptNameWithTheSetOfItsNumberStyle) {
  for (const bool punkt : {false, true}) {
    SCOPED_TRACE(punkt);
    if (punkt) globals_.PointStyle();
    TDruckschraube d;
    d.MaszeSetzen("1");
    ASSERT_EQ(d.Dateien[1], "Grafik3DHDVM12L");
    const auto b = d.SpeicherText();
    const std::string imDatei = (punkt ? "P" : "") + d.Dateien[1];
    EXPECT_NE(std::find(b.begin(), b.end(), imDatei), b.end());
    TDruckschraube e;
    e.Laden(karvelo::Section(MitMarker(b)));
    EXPECT_EQ(e.Dateien[1], d.Dateien[1]);
    EXPECT_EQ(e.SpeicherText(), b);
  }
  // Any other text stands as it is, both ways.
  for (const char* t : {"", "P", "Grafik", "PK-DS", "PGRAFIK3DHDVM12L"}) {
    EXPECT_EQ(SkriptNameAusDatei(t), t);
    EXPECT_EQ(SkriptNameInDatei(t), t);
  }
}

TEST_F(DruckschraubeTest, CouplingData) {
  TDruckschraube d;
  d.MaszeSetzen("20");
  EXPECT_EQ(d.GetSKV_Laenge(), 40);
  EXPECT_EQ(d.GetSKV_MinSchraubtiefe(), 10);
  EXPECT_EQ(d.GetDS3_Einschraubtiefe(), 28);
  EXPECT_EQ(d.DS2_DruckPlatte.GetDurchmesser(), 40);
  EXPECT_EQ(d.DS2_DruckPlatte.GetDicke(), 6);
  EXPECT_EQ(d.GetHuelse_Laenge(), 0);
  // 250 - 6 - 40 + 28 + 70 = 302 -> 310; embedment back: 310 - 250 + 6 + 40 - 28
  EXPECT_EQ(d.GetDS3_Einbindetiefe(), 78);
  d.MaszeSetzen("1");  // back to a sleeve: coupling cleared
  EXPECT_EQ(d.GetSKV_Laenge(), 0);
  EXPECT_EQ(d.GetHuelse_Laenge(), 50);
}

TEST_F(DruckschraubeTest, ExistingDetailNameStays) {
  TDruckschraube d;
  d.DetailName = "XD2Y";
  d.EinbauteilName = "frei";
  d.MaszeSetzen("3");  // M16, stem D2 is contained
  EXPECT_EQ(d.DetailName, "XD2Y");
  EXPECT_EQ(d.EinbauteilName, "frei");
  d.Benennung = Detailnamen::AusDatei;
  d.MaszeSetzen("0");
  EXPECT_EQ(d.DetailName, "XD2Y");
}

TEST_F(DruckschraubeTest, IgnoredTypeTexts) {
  TDruckschraube d;
  d.MaszeSetzen("5");
  for (const char* typ : {"abc", "24", "-1", "PK-DZA-2,0"}) {
    SCOPED_TRACE(typ);
    d.MaszeSetzen(typ);
    EXPECT_EQ(d.DetailIndex, 5);
    EXPECT_EQ(d.GetDurchmesser(), 20);
  }
}

TEST_F(DruckschraubeTest, DefaultDetailNameFindsTheType) {
  struct Case {
    const char* bez;
    const char* einb;
    int32_t typ;
  } cases[] = {
      {"PK-DS2-M16x200", "PK-M16L", 10},  {"PK-DS2-M12x200", "PK-M12K", 7},
      {"PK-DS2-M24x200", "PK-M24L", 14},  {"PK-DS1-M12x170", "PK-M12K*", 17},
      {"PK-DS1-M16x170", "PK-M16L", 4},   {"PK-DS1-M24x170", "PK-M24K", 15},
      {"PK-DS1-M24x170", "PK-M24K*", 20}, {"PK-DS3-M20x200", "", 23},
      {"PK-DS3-M24x200", "", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bez + std::string(" ") + c.einb);
    TDruckschraube d;
    d.DefaultDetailName(c.bez, c.einb, "");
    EXPECT_EQ(d.DetailIndex + 1, c.typ);
  }
}

TEST_F(DruckschraubeTest, BlockWriteReadWrite) {
  TDruckschraube d;
  d.MaszeSetzen("9");
  d.SetPosX(-120);
  d.SetDrucklast(2.25f);
  d.SetWindsog(-1);
  d.SetGammaAktiv(true);
  d.GesetzteLast = "x";
  d.Duebel = "FAZ";
  const auto b = d.SpeicherText();
  ASSERT_EQ(b.size(), 28u);
  EXPECT_EQ(b[0], "PK-DS");
  EXPECT_EQ(b[5], b[6]);
  EXPECT_EQ(b[18], "50");  // pressure plate of M16
  EXPECT_EQ(b[19], "4");
  EXPECT_EQ(b[20], "9");
  EXPECT_EQ(b[21], "Grafik3DHDVM16L");
  EXPECT_EQ(b[25], "1,2");
  EXPECT_EQ(b[26], "-1");
  EXPECT_EQ(b[27], "M4");

  TDruckschraube e;
  e.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(e.SpeicherText(), b);
  EXPECT_EQ(e.DetailIndex, 9);
  EXPECT_TRUE(e.GetGammaAktiv());
}

TEST_F(DruckschraubeTest, BlockWithAccessoriesInHouseMode) {
  globals_.InHouse();
  TDruckschraube d;
  d.Zubehoer[3] = TZubehoer::Neu("Mutter M12", "4711", "St", 2, 14, 1, 0.5f);
  const auto b = d.SpeicherText();
  ASSERT_EQ(b.size(), 28u + 2 + 12);
  EXPECT_EQ(b[28], "Zubehoer");
  EXPECT_EQ(b[29], "12");
  EXPECT_EQ(b[33], d.Zubehoer[3]->SpeicherText());
  TDruckschraube e;
  e.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(e.SpeicherText(), b);
}

TEST_F(DruckschraubeTest, ReaderRefusesOtherKeysAndSurvivesAShortSection) {
  TDruckschraube d;
  const auto vorher = d.SpeicherText();
  d.Laden(karvelo::Section({"$DZo1", "PK-DZA", "1", "2"}));
  EXPECT_EQ(d.SpeicherText(), vorher);
  d.Laden(karvelo::Section({"$DZo1", "PK-DS", "1,5", "2.5"}));
  EXPECT_EQ(d.GetPosX(), 1.5f);
  EXPECT_EQ(d.GetPosY(), 2.5f);
  EXPECT_EQ(d.DruckPlatte.GetDurchmesser(), 37);  // plate lines missing: kept
  EXPECT_EQ(d.DetailIndex, 0);
}

}  // namespace

}  // namespace part_druckschraube_test
