// The level table of the restraint anchor and the rules beside it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/panel/EinspannAnkerDaten.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr double Pi = 3.14159265358979;

TEST(EinspannAnkerDaten, LevelsOutsideOneToEightHaveNoRow) {
  EXPECT_EQ(EinspannStufe(0), nullptr);
  EXPECT_EQ(EinspannStufe(9), nullptr);
  EXPECT_EQ(EinspannStufe(-1), nullptr);
  for (int32_t k = 1; k <= EinspannStufenAnzahl; ++k) EXPECT_NE(EinspannStufe(k), nullptr);
}

// The table's values belong together: bar area from its diameter, minimum
// anchorage length from the basic one, plastic normal force from the profile
// area (f_yk 400 N/mm², gamma_M 1.1), standard lengths ascending, the
// pressure screw's diameter in its designation.
TEST(EinspannAnkerDaten, RowsAreConsistent) {
  for (int32_t k = 1; k <= EinspannStufenAnzahl; ++k) {
    SCOPED_TRACE("level " + std::to_string(k));
    const TEinspannStufe& s = *EinspannStufe(k);
    const double ds_cm = s.BewehrungDurchmesser / 10.0;
    EXPECT_NUM_NEAR(s.BewehrungQuerschnitt, Pi * ds_cm * ds_cm / 4, 0.006);
    EXPECT_NUM_NEAR(s.Bewehrung_Min, 0.6 * s.Bewehrung_Grundwert, 1e-3);
    EXPECT_NUM_REL(s.N_pld, s.A_Querschnitt * 400.0 / 1.1 / 1000.0, 0.002);
    for (std::size_t j = 1; j < s.StandardLaengen.size(); ++j)
      EXPECT_LT(s.StandardLaengen[j - 1], s.StandardLaengen[j]);
    EXPECT_EQ(std::string(s.Druckschraube).substr(1, 2),
              std::to_string(static_cast<int>(s.Durchmesser)));
  }
}

TEST(EinspannAnkerDaten, ValuesOfTheTable) {
  const TEinspannStufe& s1 = *EinspannStufe(1);
  EXPECT_EQ(s1.M_plyd, 275);
  EXPECT_NUM_NEAR(s1.V_plzd, 52.9, 1e-4);
  EXPECT_EQ(std::string(s1.LangLoch), "14x80");
  EXPECT_EQ(s1.DVP_J_Breite, 40);
  EXPECT_EQ(s1.SchraubBlock_J_Breite, 54);
  const TEinspannStufe& s8 = *EinspannStufe(8);
  EXPECT_EQ(s8.I_z, 4647530);
  EXPECT_EQ(s8.SchraubBlock_J_Breite, 72);
  EXPECT_EQ(s8.StandardLaengen[3], 900);
  EXPECT_EQ(std::string(s8.Druckschraube), "M30x60");
  EXPECT_EQ(EinspannStufe(5)->DVP_Breite, 90);
  EXPECT_EQ(EinspannStufe(4)->DVP_Breite, 70);
}

TEST(EinspannAnkerDaten, StandardLengthByAirGap) {
  const struct {
    float Luftschicht;
    int32_t Index;
  } faelle[] = {{0, 0}, {40, 0}, {40.5f, 1}, {100, 1}, {100.5f, 2}, {140, 2}, {141, 3}, {400, 3}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Luftschicht);
    EXPECT_EQ(StandardLaengeIndex(f.Luftschicht), f.Index);
  }
  EXPECT_EQ(StandardLaengeIndex(std::nanf("")), 3);
}

TEST(EinspannAnkerDaten, CoverAndMinimumThickness) {
  EXPECT_EQ(EinspannMindestDeckung(true), 20);
  EXPECT_EQ(EinspannMindestDeckung(false), 25);
  EXPECT_EQ(EinspannMinBetondicke(40, 5, 25, false), 95);
  EXPECT_EQ(EinspannMinBetondicke(50, 7, 20, true), 97);
  EXPECT_EQ(EinspannDeckungBegrenzt(19.9f), 20);
  EXPECT_EQ(EinspannDeckungBegrenzt(20), 20);
  EXPECT_EQ(EinspannDeckungBegrenzt(33), 33);
  EXPECT_EQ(EinspannDeckungBegrenzt(std::nanf("")), 20);
}

}  // namespace
