// Mended faults of the panel-hanger family, each as its smallest reproducer
// with the sound value, and the unsymmetric hanger loads against hand statics.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/WindAnker.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace hanger_family_mends_test {

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// One mended fault: the behaviour it guards, the smallest set-up showing it
// and the value the sound program gives (Booleans as 1 and 0).
struct Fall {
  const char* name;
  std::function<double()> wert;
  double erwartet;
  double toleranz;
};

TFertigteilHZ& MitOeffnung(TFertigteilHZ& p, float x, float b, float h) {
  TVerformung f;
  f.Setzen(x, 0, 0, h, b, 0);
  p.Form.push_back(f);
  return p;
}

TWindAnker& WindOben(TFertigteilHZ& p) { return dynamic_cast<TWindAnker&>(p.DZo1()); }

const Fall kFaelle[] = {
    // x1 = 1200, x2 = −600, centre of gravity at 0: PKH2 is twice as near.
    {"UnsymmetricLoadsGiveTheHangerNearerTheCentreOfGravityTwoThirds",
     [] {
       TFertigteilHZ p;
       p.SetLastenSymmetrisch(false);
       p.PKH2().SetPosX(-600);
       p.Ankerlasten();
       return double(p.PKH2().GetLast());
     },
     2.0 / 3.0 * 36, 1e-4},
    {"OpeningLargerThanThePanelLeavesWeightZero",
     [] {
       TFertigteilHZ p;
       return double(MitOeffnung(p, 0, 6000, 4000).GetGewicht());
     },
     0, 1e-6},
    {"OpeningLargerThanThePanelGivesNoNegativeHangerLoad",
     [] {
       TFertigteilHZ p;
       MitOeffnung(p, 0, 6000, 4000).Ankerlasten();
       return double(p.PKH1().GetLast());
     },
     0, 1e-6},
    // Half of a 1000 × 1000 opening at X = 2000 lies on the panel: 1.5 kN.
    {"OpeningBeyondTheEdgeRemovesOnlyWhatLiesOnThePanel",
     [] {
       TFertigteilHZ p;
       return double(MitOeffnung(p, 2000, 1000, 1000).GetGewicht());
     },
     36 - 1.5, 1e-4},
    {"OpeningBeyondTheEdgeMovesTheCentreOfGravityByItsPartOnThePanel",
     [] {
       TFertigteilHZ p;
       return double(MitOeffnung(p, 2000, 1000, 1000).GetSchwerpunkt().X);
     },
     -1.5 * 1750 / 34.5, 1e-3},
    // Type 2 (plate 12) on a panel that becomes 200 thick: the tube is 200
    // long, the plate at 200/2 − 12/2 = 94, the anchor
    // 10·round((10 + 180 + 80 + 94 + 12 + 15)/10) = 390 long.
    {"ThicknessChangeResizesTheWindAnchorTube",
     [] {
       TFertigteilHZ p;
       p.BauteileInit("WA", "", "DS");
       WindOben(p).MaszeSetzen("2");
       p.SetDicke(200);
       return double(WindOben(p).GetRohr_Laenge());
     },
     200, 0},
    {"ThicknessChangeMovesTheWindAnchorPlateToMidThickness",
     [] {
       TFertigteilHZ p;
       p.BauteileInit("WA", "", "DS");
       WindOben(p).MaszeSetzen("2");
       p.SetDicke(200);
       return double(WindOben(p).GetEinbauplatte_RandAbstand());
     },
     94, 0},
    {"ThicknessChangeLengthensTheWindAnchor",
     [] {
       TFertigteilHZ p;
       p.BauteileInit("WA", "", "DS");
       WindOben(p).MaszeSetzen("2");
       p.SetDicke(200);
       return double(WindOben(p).GetLaenge());
     },
     390, 0},
    {"NaNHangerPositionFailsItsHorizontalPosition",
     [] {
       TFertigteilHZ p;
       p.PKH1().SetPosX(NaN);
       return double(p.AnkerPositionKontrolle()[TFertigteilHZ::kPKH1][0]);
     },
     0, 0},
    {"NaNHangerPositionFailsItsVerticalPosition",
     [] {
       TFertigteilHZ p;
       p.PKH2().SetPosY(NaN);
       return double(p.AnkerPositionKontrolle()[TFertigteilHZ::kPKH2][1]);
     },
     0, 0},
    // Compression only (2.7 kN design): nothing to pull out.
    {"SleevePullOutWithoutTensionIsZero",
     [] {
       TDruckschraube d;
       d.SetDrucklast(2);
       return double(d.Nachweis_HuelseZiehen());
     },
     0, 0},
    {"ConcretePressureUnderTensionOnlyIsZero",
     [] {
       TDruckschraube d;
       d.SetDrucklast(-1);
       return double(d.Nachweis_Betonpressung(2.0f));
     },
     0, 0},
    {"ConcretePressureOnAWallWithoutStrengthFails",
     [] {
       TFertigteilHZ p;
       p.SetWandBeton("C0/0");
       const auto& dz = dynamic_cast<const TDruckschraube&>(p.DZu1());
       return double(dz.Nachweis_Betonpressung(p.GetWandBetonguete()));
     },
     Inf, 0},
    {"LoadThatIsNotANumberFailsTheCompressionCheck",
     [] {
       TDruckschraube d;
       d.SetDrucklast(1);
       d.SetWindDruck(NaN);
       return double(d.CheckDrucklast());
     },
     0, 0},
    {"LoadThatIsNotANumberFailsTheBuckling",
     [] {
       TDruckschraube d;
       d.SetWindsog(NaN);
       return double(d.Nachweis_Knicken());
     },
     Inf, 0},
    {"HangerUpliftFails",
     [] {
       THaengezuganker h;
       h.SetLast(-1);
       return double(h.Nachweis_Montageteil());
     },
     Inf, 0},
    // North Sea islands above 10 m: q_p is entered by hand, and none was.
    {"MissingHandEnteredQpFailsTheWindDependentCheck",
     [] {
       TFertigteilHZ p;
       p.SetWindLastZone(4);
       p.SetGelaendeart(2);
       p.SetGebaeudehoehe(15000);
       p.Ankerlasten();
       return double(p.DZo1().CheckDrucklast());
     },
     0, 0},
    // The same panel with q_p = 0.5 entered: 0.5 · 12 m² · 1.0.
    {"EnteredQpRestoresTheWindLoad",
     [] {
       TFertigteilHZ p;
       p.SetWindLastZone(4);
       p.SetGelaendeart(2);
       p.SetGebaeudehoehe(15000);
       p.Set_q_p(0.5f);
       return double(p.GetWindDruck());
     },
     6, 1e-5},
    {"MissingHandEnteredQpLeavesTheHangerLoadsAlone",
     [] {
       TFertigteilHZ p;
       p.SetWindLastZone(5);
       p.Ankerlasten();
       return double(p.PKH1().GetLast());
     },
     18, 1e-5},
};

class HangerFamilyMend : public ::testing::TestWithParam<Fall> {
 protected:
  karvelo::test::ScopedGlobals globals_;
};

TEST_P(HangerFamilyMend, GivesTheSoundValue) {
  const Fall& f = GetParam();
  const double w = f.wert();
  if (std::isinf(f.erwartet)) {
    EXPECT_EQ(w, f.erwartet);
  } else {
    EXPECT_NUM_NEAR(w, f.erwartet, f.toleranz);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, HangerFamilyMend, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

class HangerFamilyMends : public karvelo::test::GlobalsTest {};

TEST_F(HangerFamilyMends, MissingHandEnteredQpIsNamedInTheNote) {
  TFertigteilHZ p;
  EXPECT_TRUE(p.WindHinweis().Leer());
  p.SetWindLastZone(4);
  p.SetGelaendeart(2);
  p.SetGebaeudehoehe(15000);
  EXPECT_EQ(p.WindHinweis().Text(karvelo::kDeutsch), " q_p muss eingegeben werden.");
  p.Set_q_p(1.4f);
  EXPECT_TRUE(p.WindHinweis().Leer());
}

TEST_F(HangerFamilyMends, MissingHandEnteredQpShowsTheNoteAndRedSupports) {
  TFertigteilHZ p;
  p.SetWindLastZone(4);
  p.SetGelaendeart(2);
  p.SetGebaeudehoehe(15000);
  p.Neuberechnen();
  const TPKHErgebnis r = PKH_Ergebnis(p);
  EXPECT_EQ(r.WindHinweis.Text(karvelo::kDeutsch), " q_p muss eingegeben werden.");
  EXPECT_EQ(r.Druckschraube[0], karvelo::Ampel::Rot);
  EXPECT_EQ(r.Druckschraube[1], karvelo::Ampel::Rot);
}

// Hand statics of a beam on the two hangers x1 = 1200 and x2 = −600
// (s = 1800) carrying the panel weight G at its centre of gravity x_s and
// the superimposed load Q = q · 4 m centred on the panel. The centre of
// gravity is moved by a 1000 × 1000 × 100 thickening (2.5 kN) at X = a on
// the 36 kN panel: G = 38.5 kN, x_s = 2.5 a / 38.5.
//   F2 = (x1 − x_s) G / s + x1 Q / s,   F1 = G + Q − F2.
TEST_F(HangerFamilyMends, UnsymmetricHangerLoadsFollowHandStatics) {
  const struct {
    float a, q;
    double xs, F1, F2;
  } faelle[] = {
      {0, 0, 0, 38.5 * 600 / 1800, 38.5 * 1200 / 1800},                           // 12.833, 25.667
      {1000, 0, 2500 / 38.5, 14.0 + 4.0 / 18, 24.0 + 5.0 / 18},                   // 14.222, 24.278
      {-1500, 2, -3750 / 38.5, 38.5 + 8 - (27.75 + 16.0 / 3), 27.75 + 16.0 / 3},  // 13.417, 33.083
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.a);
    TFertigteilHZ p;
    p.SetLastenSymmetrisch(false);
    p.PKH2().SetPosX(-600);
    p.SetEigenlast(f.q);
    TVerformung t;
    t.Setzen(f.a, 0, 0, 1000, 1000, 100);
    p.Form.push_back(t);
    p.Ankerlasten();
    EXPECT_NUM_NEAR(p.GetGewicht(), 38.5, 1e-4);
    EXPECT_NUM_NEAR(p.GetSchwerpunkt().X, f.xs, 1e-3);
    const double F1 = p.PKH1().GetLast(), F2 = p.PKH2().GetLast();
    EXPECT_NUM_NEAR(F1, f.F1, 1e-4);
    EXPECT_NUM_NEAR(F2, f.F2, 1e-4);
    // Equilibrium: the forces and their moments about X = 0.
    EXPECT_NUM_NEAR(F1 + F2, 38.5 + 4 * f.q, 1e-4);
    EXPECT_NUM_NEAR(F1 * 1200 + F2 * -600, 38.5 * f.xs, 1e-1);
  }
}

TEST_F(HangerFamilyMends, CentreOfGravityOutsideTheHangersGivesTheFarOneAnUpliftThatFails) {
  TFertigteilHZ p;
  p.SetLastenSymmetrisch(false);
  p.PKH1().SetPosX(1200);
  p.PKH2().SetPosX(600);  // both on one side of the centre of gravity
  p.Ankerlasten();
  EXPECT_NUM_NEAR(p.PKH2().GetLast(), 36.0 * 1200 / 600, 1e-3);
  EXPECT_NUM_NEAR(p.PKH1().GetLast(), -36.0, 1e-3);
  EXPECT_EQ(p.PKH1().Nachweis_Montageteil(), std::numeric_limits<float>::infinity());
}

}  // namespace

}  // namespace hanger_family_mends_test
