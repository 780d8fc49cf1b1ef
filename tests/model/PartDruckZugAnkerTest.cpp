#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/TechnischeDaten.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace part_druck_zug_anker_test {

namespace {

using karvelo::test::GlobalsTest;

std::vector<std::string> MitMarker(std::vector<std::string> block) {
  block.insert(block.begin(), "$DZu1");
  return block;
}

class DruckZugAnkerTest : public GlobalsTest {};

TEST_F(DruckZugAnkerTest, NewAnchorHasNoPlate) {
  TDruckZugAnker a;
  EXPECT_EQ(a.DZIndex, -1);
  EXPECT_EQ(a.GetPBreite(), 0);
  EXPECT_EQ(a.GetPlattenLast(), 0);
  EXPECT_EQ(a.GetLanglochLaenge(), 40);
  EXPECT_EQ(a.GetLanglochBreite(), 0);
  EXPECT_EQ(a.Duebel, "");
  EXPECT_EQ(a.DZAName, "");
  EXPECT_EQ(a.GetPWandAbstand(), 19);
  EXPECT_EQ(a.PWUS.GetDurchmesser(), 30);
  EXPECT_EQ(a.PWUS.GetDicke(), 6);
  EXPECT_EQ(a.GetDZAName(true), a.GetAnkerName());
  EXPECT_EQ(a.DetailName, "D1");
  EXPECT_EQ(a.GetAnkerTyp(true), "PK-DS1");
  // The plate verification of a part without plate is 0 throughout.
  for (float v : {a.DuebelLast(), a.Dornlast(), a.sigma_d(), a.tau_d(), a.Nachweis_sigma(),
                  a.Nachweis_tau()}) {
    EXPECT_EQ(v, 0);
  }
}

TEST_F(DruckZugAnkerTest, PlateVerificationWithoutPlateIsZeroNotInfinite) {
  TDruckZugAnker a;
  a.SetWindsog(-2);  // tension but no plate chosen yet
  for (float v : {a.DuebelLast(), a.Dornlast(), a.sigma_d(), a.tau_d(), a.Nachweis_sigma(),
                  a.Nachweis_tau()}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(v, 0);
  }
  EXPECT_FALSE(a.CheckDZAZugLast());  // without plate any tension fails
}

TEST_F(DruckZugAnkerTest, AutomaticPlateChoice) {
  struct Case {
    const char* name;
    float wd, ws;   // characteristic wind loads, no dead load
    float gammaWS;  // factor for suction
    int32_t dzIndex;
    const char* duebel;
    const char* name3;  // GetDZAName(true)
    float durchmesser;
  } cases[] = {
      {"2.9 kN on M12", 0, -2.9f, 1, 0, "FAZ II 10/50 A4", "PK-DZA-2,0-M12", 12},
      {"3.1 kN on M12", 0, -3.1f, 1, 1, "FAZ II 12/60 A4", "PK-DZA-3,5-M12", 12},
      {"6 kN on M20", 14, -4, 1.5f, 2, "FAZ II 16/60 A4", "PK-DZA-6,0-M20", 20},
      {"no tension", 5, 0, 1.5f, -1, "", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDruckZugAnker a;
    a.SetWindDruck(c.wd);
    a.SetWindsog(c.ws);
    a.Setgamma_Q_WS(c.gammaWS);
    a.MaszeSetzen("");
    EXPECT_EQ(a.DZIndex, c.dzIndex);
    EXPECT_EQ(a.Duebel, c.duebel);
    if (c.name3) {
      EXPECT_EQ(a.GetDZAName(true), c.name3);
      EXPECT_EQ(a.GetDurchmesser(), c.durchmesser);
      EXPECT_EQ(a.DZAName, "ZA" + std::to_string(c.dzIndex + 1));
    } else {
      EXPECT_EQ(a.GetDZAName(true), a.GetAnkerName());
      EXPECT_EQ(a.GetPHoehe(), 0);
      EXPECT_EQ(a.GetDorn(), 0);
    }
  }
}

TEST_F(DruckZugAnkerTest, DiameterRulesOutTheSmallPlate) {
  TDruckZugAnker a;
  // 5.5 kN compression at 250 mm needs an M16 screw; 2 kN tension.
  a.Setgamma_Q_WD(1);
  a.Setgamma_Q_WS(1);
  a.SetWindDruck(5.5f);
  a.SetWindsog(-2);
  a.MaszeSetzen("");
  EXPECT_EQ(a.GetDurchmesser(), 16);
  EXPECT_EQ(a.GetDZAName(false), "PK-DZA-3,5");
}

TEST_F(DruckZugAnkerTest, LargePlateOnM20PassesTheTensionPartAndBucklingDecides) {
  TDruckZugAnker a;
  a.SetWindDruck(14);  // design compression 21 kN
  a.SetWindsog(-4);    // design tension -6 kN
  a.MaszeSetzen("");
  ASSERT_EQ(a.DZIndex, 2);
  EXPECT_NUM_NEAR(a.GetPlattenDesignLast(), -9.0, 1e-6);
  EXPECT_LT(a.Nachweis_Knicken(), 1);
  EXPECT_TRUE(a.CheckDZAZugLast());
  a.SetWindDruck(40);  // buckling now fails
  EXPECT_GT(a.Nachweis_Knicken(), 1);
  EXPECT_FALSE(a.CheckDZAZugLast());
}

TEST_F(DruckZugAnkerTest, PlateAndDiameterCompatibility) {
  struct Case {
    const char* typ;  // screw type index
    const char* platte;
    bool ok;
  } cases[] = {
      // clang-format off
      {"0", "PK-DZA-6,0", false}, {"2", "PK-DZA-6,0", true},  {"4", "PK-DZA-6,0", true},
      {"14", "PK-DZA-6,0", false}, {"0", "PK-DZA-2,0", true}, {"2", "PK-DZA-2,0", false},
      {"2", "PK-DZA-3,5", true},  {"4", "PK-DZA-3,5", false}, {"4", "-", true},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " " + c.platte);
    TDruckZugAnker a;
    a.MaszeSetzen(c.typ);
    a.MaszeSetzen(c.platte);
    EXPECT_EQ(a.CheckDS(), c.ok);
  }
}

TEST_F(DruckZugAnkerTest, IndexKeepsThePlateAndDashRemovesIt) {
  TDruckZugAnker a;
  a.DefaultDetailName("PK-DZA-3,5", "", "");
  EXPECT_EQ(a.DZIndex, 1);
  EXPECT_EQ(a.GetPBreite(), 48);
  EXPECT_EQ(a.GetPHoehe(), 148);
  a.SetLuftschicht(120);  // integer Typ: plate stays
  EXPECT_EQ(a.DZIndex, 1);
  a.MaszeSetzen("-");
  EXPECT_EQ(a.DZIndex, -1);
  EXPECT_EQ(a.GetPBreite(), 0);
}

TEST_F(DruckZugAnkerTest, PlateVerificationByHand) {
  TDruckZugAnker a;
  a.SetWindsog(-2.9f);
  a.Setgamma_Q_WS(1);
  a.MaszeSetzen("");
  ASSERT_EQ(a.DZIndex, 0);  // 157 x 40 x 10, screw 30, dowel 89, pin 20, dowel 10
  const double z = 2.9;
  const double l1 = 157 - 89 - 30, l2 = 89 - 20;
  const double loch = l1 + (20 - (13 - 2) / 2.0);
  const double w = (40 - 13) * 1.0 / 6 / 10;
  const double tauRd = 45 / (std::sqrt(3.0) * 1.1);
  EXPECT_NUM_NEAR(a.l1(), l1, 1e-5);
  EXPECT_NUM_NEAR(a.l2(), l2, 1e-5);
  EXPECT_NUM_NEAR(a.LochAbstand(), loch, 1e-5);
  EXPECT_NUM_REL(a.Biegemoment(), z * loch / 10, 1e-6);
  EXPECT_NUM_REL(a.DuebelLast(), (loch + l2) * -z / l2, 1e-6);
  EXPECT_NUM_REL(a.Dornlast(), -z - (loch + l2) * -z / l2, 1e-5);
  EXPECT_EQ(a.MaxLochdurchmesser(), 13);
  EXPECT_NUM_REL(a.Widerstandsmoment(), w, 1e-6);
  EXPECT_NUM_REL(a.sigma_d(), z * loch / 10 / w, 1e-5);
  EXPECT_NUM_REL(a.Nachweis_sigma(), z * loch / 10 / w / (45 / 1.1), 1e-5);
  EXPECT_NUM_REL(a.tau_d(), z * 1.5 / ((40 - 12) * 10 / 100.0), 1e-6);
  EXPECT_NUM_REL(a.tau_Rd(), tauRd, 1e-6);
  EXPECT_NUM_REL(a.Nachweis_tau(), z * 1.5 / 2.8 / tauRd, 1e-5);
}

TEST_F(DruckZugAnkerTest, PlateAndBuiltInUtilisationsReadTheLoadsDirection) {
  TDruckZugAnker a;
  a.SetWindsog(-2.9f);
  a.Setgamma_Q_WS(1);
  a.MaszeSetzen("");
  ASSERT_EQ(a.DZIndex, 0);
  // The plate's design yield strength.
  EXPECT_NUM_REL(a.f_yd(), 45 / 1.1, 1e-6);
  EXPECT_NUM_REL(a.Nachweis_sigma(), a.sigma_d() / a.f_yd(), 1e-6);
  // Tension: the plate and the built-in part carry it.
  ASSERT_LT(a.GetMinLast(), 0);
  EXPECT_NUM_REL(a.Nachweis_Platte(), a.GetMinLast() / a.GetPlattenDesignLast(), 1e-6);
  EXPECT_GT(a.Nachweis_Platte(), 0);
  EXPECT_NUM_REL(a.Nachweis_ZuglastET(), -a.GetMinLast() / a.GetZulaessigeLast(), 1e-6);
  // Pressed only: both are negative (a load the other way), the compression
  // checks positive.
  a.SetWindsog(0);
  a.SetDrucklast(3);
  EXPECT_LT(a.Nachweis_Platte(), 0);
  EXPECT_LT(a.Nachweis_ZuglastET(), 0);
  EXPECT_NUM_REL(a.Nachweis_Drucklast(), a.GetMaxLast() / a.GetZulaessigeDruckLast(), 1e-6);
  EXPECT_NUM_REL(a.Nachweis_DrucklastET(), a.GetMaxLast() / a.GetZulaessigeDruckLastET(), 1e-6);
  EXPECT_NUM_REL(a.Knickwiderstand(), a.kappa() * a.DruckkraftPlastisch(), 1e-6);
  // Tension without plate: the plate cannot take it.
  a.SetDrucklast(0);
  a.SetWindsog(-2);
  a.MaszeSetzen("-");
  ASSERT_EQ(a.GetPBreite(), 0);
  EXPECT_TRUE(std::isinf(a.Nachweis_Platte()));
  EXPECT_GT(a.Nachweis_Platte(), 0);
}

TEST_F(DruckZugAnkerTest, BlockLinesAndRoundTrip) {
  TDruckZugAnker a;
  a.SetWindsog(-3);
  a.MaszeSetzen("");
  const auto b = a.SpeicherText();
  ASSERT_EQ(b.size(), 40u);
  EXPECT_EQ(b[0], "PK-DZA");
  EXPECT_EQ(b[22], "48");
  EXPECT_EQ(b[23], "148");
  EXPECT_EQ(b[30], "-3,5");
  EXPECT_EQ(b[31], "1");
  EXPECT_EQ(b[32], "ZA2");
  EXPECT_EQ(b[35], "FAZ II 12/60 A4");
  EXPECT_EQ(b[39], "");
  TDruckZugAnker r;
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);
}

TEST_F(DruckZugAnkerTest, BlockWithAccessoryTails) {
  TDruckZugAnker a;
  a.Zubehoer.resize(1);
  a.Zubehoer[0] = TZubehoer::Neu("A", "1", "St", 1, 16, 1, 1);
  a.DZAZubehoer.resize(1);
  a.DZAZubehoer[0] = TZubehoer::Neu("B", "2", "St", 2, 16, 1, 1);
  auto b = a.SpeicherText();
  ASSERT_EQ(b.size(), 46u);
  EXPECT_EQ(b[39], "Zubehoer");
  EXPECT_EQ(b[42], "DZAZubehoer");
  EXPECT_EQ(b[45], "");
  TDruckZugAnker r;
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.SpeicherText(), b);

  a.Zubehoer.clear();
  b = a.SpeicherText();
  ASSERT_EQ(b.size(), 43u);
  EXPECT_EQ(b[39], "DZAZubehoer");
  TDruckZugAnker s;
  s.Laden(karvelo::Section(MitMarker(b)));
  ASSERT_EQ(s.DZAZubehoer.size(), 1u);
  EXPECT_EQ(s.DZAZubehoer[0]->GetBezeichnung(), "B");
}

TEST_F(DruckZugAnkerTest, ReaderRederivesFromTheIndexes) {
  TDruckZugAnker a;
  a.SetWindsog(-3);
  a.MaszeSetzen("");
  auto b = a.SpeicherText();
  b[22] = "999";      // plate width from the file is replaced
  b[31] = "-1";       // no plate, whatever lines 22-30 say
  b[32] = "eigener";  // detail names stay with automatic naming off
  TDruckZugAnker r(Detailnamen::AusDatei);
  r.Laden(karvelo::Section(MitMarker(b)));
  EXPECT_EQ(r.DZIndex, -1);
  EXPECT_EQ(r.GetPBreite(), 0);
  EXPECT_EQ(r.Duebel, "");
  EXPECT_EQ(r.DZAName, "eigener");

  // Damaged: an index that names no plate of the table refuses the block
  // (the largest whole number must not overflow on its way to the table).
  for (const char* index : {"7", "2147483647", "-7", "-2", "3"}) {
    SCOPED_TRACE(index);
    b[31] = index;
    TDruckZugAnker s(Detailnamen::AusDatei);
    EXPECT_THROW(s.Laden(karvelo::Section(MitMarker(b))), karvelo::StoredValueError);
  }
  b[31] = "-1";

  TDruckZugAnker t(Detailnamen::AusDatei);
  const auto vorher = t.SpeicherText();
  auto ds = b;
  ds[0] = "PK-DS";
  t.Laden(karvelo::Section(MitMarker(ds)));
  EXPECT_EQ(t.SpeicherText(), vorher);
}

}  // namespace

}  // namespace part_druck_zug_anker_test
