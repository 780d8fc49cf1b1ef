// The verdict of a channel element over states a project file can hold and
// the page never makes: reinforcement diameters without their flags, edge
// distances or a thickness below their minima, a concrete class beyond the
// standard's scope; and the stirrups' bend and the thickness they need.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/channel/SchieneErgebnis.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;
using G = TSchieneFertigteil::TRandGroesse;

constexpr float Inf = std::numeric_limits<float>::infinity();

class ChannelVerdictTest : public GlobalsTest {};

// What a check gives: not required (0), a finite utilisation, or failed
// with +infinity.
enum class Art { Null, Endlich, Unendlich };

Art ArtVon(float u) {
  if (u == 0) return Art::Null;
  return std::isinf(u) ? Art::Unendlich : Art::Endlich;
}

// The reinforcement checks 5.10, 5.11, 6.8 and 6.9 prove only the
// reinforcement the element has: a stirrup or bar diameter without its flag
// is none (a stirrup diameter of 8 without the tension reinforcement was
// proved at 5,5 % and the shear bars of a diameter 6 without the shear
// reinforcement failed 6.9 with "∞"), and a flag without a diameter under
// load fails (nothing takes the cone or the edge then). What the page makes
// (a flag with its diameter, neither) keeps its values.
TEST_F(ChannelVerdictTest, ReinforcementIsProvedOnlyWithItsFlag) {
  struct Fall {
    const char* name;
    std::function<void(TSchieneFertigteil&)> setzen;
    Art zug9, zug10, quer8, quer9;
  };
  const Fall faelle[] = {
      {"stirrups of 8 mm without tension reinforcement",
       [](TSchieneFertigteil& e) { e.SetBuegelBewehrung_Durchmesser(8); }, Art::Null, Art::Null,
       Art::Null, Art::Null},
      {"bars of 6 mm without shear reinforcement, 200 mm thick",
       [](TSchieneFertigteil& e) {
         e.SetDicke(200);
         e.SetBewehrung_Durchmesser(6);
       },
       Art::Null, Art::Null, Art::Null, Art::Null},
      {"the page's tension reinforcement on a deep channel (stirrups of 6 mm)",
       [](TSchieneFertigteil& e) {
         e.SchieneSetzen("VKA-CE 52/34", 300);
         e.SetZugbewehrung(true);
       },
       Art::Endlich, Art::Endlich, Art::Null, Art::Null},
      {"the page's shear reinforcement on a deep channel (bars of 6 mm)",
       [](TSchieneFertigteil& e) {
         e.SchieneSetzen("VKA-CE 52/34", 300);
         e.SetDicke(200);
         e.SetQuerbewehrung(true);
       },
       Art::Null, Art::Null, Art::Endlich, Art::Endlich},
      {"tension reinforcement without stirrups under tension",
       [](TSchieneFertigteil& e) {
         e.SchieneSetzen("VKA-CE 52/34", 300);
         e.SetZugbewehrung(true);
         e.SetBuegelBewehrung_Durchmesser(0);
       },
       Art::Unendlich, Art::Unendlich, Art::Null, Art::Null},
      {"shear reinforcement without bars under shear",
       [](TSchieneFertigteil& e) {
         e.SetDicke(200);
         e.SetQuerbewehrung(true);
         e.SetBewehrung_Durchmesser(0);
       },
       Art::Null, Art::Null, Art::Unendlich, Art::Unendlich},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    f.setzen(e);
    e.Neuberechnen();
    const TVKAErgebnis r = VKA_Ergebnis(e);
    EXPECT_EQ(ArtVon(r.Zug[9]), f.zug9) << r.Zug[9];
    EXPECT_EQ(ArtVon(r.Zug[10]), f.zug10) << r.Zug[10];
    EXPECT_EQ(ArtVon(r.Quer[8]), f.quer8) << r.Quer[8];
    EXPECT_EQ(ArtVon(r.Quer[9]), f.quer9) << r.Quer[9];
  }
}

// A diameter without its flag fails nothing: the default element passes
// with it as without it (it ended "erbracht" beside a crossed 5.11, or
// failed on 6.9 for bars it does not have).
TEST_F(ChannelVerdictTest, DiameterWithoutItsFlagLeavesTheVerdictAsWithoutIt) {
  TSchieneFertigteil ohne;
  ohne.SetDicke(200);
  ohne.Neuberechnen();
  ASSERT_FALSE(VKA_Ergebnis(ohne).Versagt());
  for (const bool buegel : {true, false}) {
    SCOPED_TRACE(buegel ? "stirrups" : "bars");
    TSchieneFertigteil e;
    e.SetDicke(200);
    if (buegel) e.SetBuegelBewehrung_Durchmesser(8);
    if (!buegel) e.SetBewehrung_Durchmesser(6);
    e.Neuberechnen();
    const TVKAErgebnis r = VKA_Ergebnis(e), r0 = VKA_Ergebnis(ohne);
    EXPECT_FALSE(r.Versagt());
    EXPECT_EQ(r.Zug, r0.Zug);
    EXPECT_EQ(r.Quer, r0.Quer);
    EXPECT_EQ(r.Inter, r0.Inter);
  }
}

// An edge distance, end distance or thickness below the channel's minimum
// (the page's cover check, "Betondeckung nicht ausreichend") fails the
// element whatever its utilisations, and names the value and its minimum;
// one at its minimum, or not set, passes.
TEST_F(ChannelVerdictTest, EdgeOrThicknessBelowItsMinimumFailsTheElement) {
  struct Fall {
    const char* name;
    G groesse;
    float unter;  // mm below the minimum; 0: at the minimum; < 0: not set
  };
  const Fall faelle[] = {
      {"c_1,1 one below", G::c_11, 1},           {"c_1,1 at its minimum", G::c_11, 0},
      {"c_1,2 a tenth below", G::c_12, 0.1f},    {"e_2,1 one below", G::e_21, 1},
      {"e_2,2 one below", G::e_22, 1},           {"thickness one below", G::Dicke, 1},
      {"thickness at its minimum", G::Dicke, 0}, {"thickness not set", G::Dicke, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    e.SchieneSetzen("VKA-CE 38/17", 300);
    const TAnkerschiene& s = e.VKA;
    const float minimum = f.groesse == G::Dicke  ? s.GetMinBauteildicke()
                          : f.groesse == G::c_11 ? s.GetMinRandabstand()
                          : f.groesse == G::c_12 ? s.GetMinRandabstand2()
                                                 : s.GetMinRandabstandSchiene();
    ASSERT_GT(minimum, 1);
    const float wert = f.unter < 0 ? -1 : minimum - f.unter;
    switch (f.groesse) {
      case G::c_11:
        e.SetRandabstand_c_11(wert);
        break;
      case G::c_12:
        e.SetRandabstand_c_12(wert);
        break;
      case G::e_21:
        e.SetRandabstand_e_21(wert);
        break;
      case G::e_22:
        e.SetRandabstand_e_22(wert);
        break;
      case G::Dicke:
        e.SetDicke(wert);
        break;
    }
    e.Neuberechnen();
    const TVKAErgebnis r = VKA_Ergebnis(e);
    const bool unter = f.unter > 0;
    EXPECT_EQ(r.RandKontrolle, !unter);
    EXPECT_EQ(e.GetRandKontrolle(), !unter);
    EXPECT_EQ(r.Versagt(), unter);
    ASSERT_EQ(r.RandMaengel.size(), unter ? 1u : 0u);
    if (unter) {
      EXPECT_EQ(r.RandMaengel[0].Groesse, f.groesse);
      EXPECT_EQ(r.RandMaengel[0].Wert, wert);
      EXPECT_EQ(r.RandMaengel[0].Minimum, minimum);
    }
  }
}

// The element's verdict fails exactly where a utilisation of the summary
// does: over its limit (7.4 in its linear form against 1.2), or one that
// cannot be computed.
TEST_F(ChannelVerdictTest, VerdictFailsWithAnyUtilisationOfTheSummary) {
  TVKAErgebnis r;
  EXPECT_FALSE(r.Versagt());
  r.ZugU[5] = 1;
  EXPECT_FALSE(r.Versagt());
  r.ZugU[5] = 1.0001f;
  EXPECT_TRUE(r.Versagt());
  r = TVKAErgebnis{};
  r.Quer[9] = Inf;
  EXPECT_TRUE(r.Versagt());
  r = TVKAErgebnis{};
  r.Inter[4] = 1.15f;
  r.InterGrenze[4] = 1.2f;
  EXPECT_FALSE(r.Versagt());
  r.InterGrenze[4] = 1;
  EXPECT_TRUE(r.Versagt());
  // The cone 5.7 taken by the stirrups is no part of the summary.
  r = TVKAErgebnis{};
  r.Zug[6] = 2;
  EXPECT_FALSE(r.Versagt());
  r.ZugU[6] = 2;
  EXPECT_TRUE(r.Versagt());
}

// Stirrups bent round farther from the anchor than 0.75 h_ef are not
// anchored: 5.11 fails under tension (they also fall short of l_1,min
// there, so the verdict was already failed; the report's line of the bend
// now says so).
TEST_F(ChannelVerdictTest, StirrupBentBeyondThreeQuartersOfTheAnchorageDepthIsNotAnchored) {
  TSchieneFertigteil e;  // VKA-CE 28/15, h_ef = 45: the bend may reach 33,75 mm
  e.SetZugbewehrung(true);
  for (const int32_t ds : {6, 8, 13, 14}) {
    SCOPED_TRACE(ds);
    e.SetBuegelBewehrung_Durchmesser(ds);
    e.Neuberechnen();
    EXPECT_NUM_NEAR(e.Verbundversagen_Rueckhaengebewehrung_BuegelAbstand(), 2.5 * ds, 1e-6);
    EXPECT_NUM_NEAR(e.Verbundversagen_Rueckhaengebewehrung_BuegelAbstandGrenze(), 33.75, 1e-5);
    EXPECT_EQ(e.Verbundversagen_Rueckhaengebewehrung_BuegelAbstandAusreichend(), ds <= 13);
    if (ds > 13) {
      EXPECT_TRUE(std::isinf(VKA_Ergebnis(e).Zug[10]));
    }
  }
}

// With tension reinforcement the member must hold the channel, the stirrups'
// constructive length below it and their cover (GetMinBetondicke, the
// "h_min" the page prints): a thickness below that fails the element by
// name, also where it reaches the channel's own minimum (a 185 mm member
// with 8 mm stirrups under a VKA-CE 40/25 passed every check while the page
// printed "h_min = 210 mm").
TEST_F(ChannelVerdictTest, ThicknessWithStirrupsCountsAgainstTheElementsMinimum) {
  for (const int32_t ds : {6, 8}) {
    for (const float unter : {1.0f, 0.0f}) {
      SCOPED_TRACE(std::to_string(ds) + " mm, " + std::to_string(unter) + " mm below");
      TSchieneFertigteil e;
      e.SchieneSetzen("VKA-CE 40/25", 300);
      e.SetZugbewehrung(true);
      e.SetBuegelBewehrung_Durchmesser(ds);
      e.Neuberechnen();
      const float minimum = e.GetMinBetondicke();
      ASSERT_GT(minimum, e.VKA.GetMinBauteildicke() + 1);
      e.SetDicke(minimum - unter);
      e.Neuberechnen();
      const TVKAErgebnis r = VKA_Ergebnis(e);
      const bool zuDuenn = unter > 0;
      EXPECT_EQ(r.hmin, minimum);
      EXPECT_EQ(r.DickeOk, !zuDuenn);
      EXPECT_EQ(e.CheckDicke(), !zuDuenn);
      EXPECT_EQ(r.RandKontrolle, !zuDuenn);
      EXPECT_EQ(r.Versagt(), zuDuenn);
      ASSERT_EQ(r.RandMaengel.size(), zuDuenn ? 1u : 0u);
      if (zuDuenn) {
        EXPECT_EQ(r.RandMaengel[0].Groesse, G::Dicke);
        EXPECT_EQ(r.RandMaengel[0].Wert, minimum - 1);
        EXPECT_EQ(r.RandMaengel[0].Minimum, minimum);
      }
    }
  }
}

// What a reinforcement or profile edit does to a set thickness: raised to
// the minimum of the element's current inputs, the stud loads brought up to
// date first (the stirrups' anchorage length grows with their utilisation);
// an unset or thicker member stays as it is.
TEST_F(ChannelVerdictTest, ThicknessIsRaisedToTheMinimumOfTheCurrentLoads) {
  TSchieneFertigteil e;
  e.SchieneSetzen("VKA-CE 52/34", 300);
  e.Beton.SetBeton("C30/37");
  e.Beton.Setgerissen(false);
  e.SetZugbewehrung(true);
  e.Staendige_ZugLasten[0] = 1;
  e.Neuberechnen();
  const float leicht = e.GetMinBetondicke();
  EXPECT_FALSE(e.DickeAnMindestdicke());  // not set
  EXPECT_EQ(e.GetDicke(), -1);
  e.SetDicke(leicht);
  // A larger load, not yet recalculated: the minimum follows it.
  e.Staendige_ZugLasten[0] = 10;
  EXPECT_TRUE(e.DickeAnMindestdicke());
  const float schwer = e.GetMinBetondicke();
  EXPECT_GT(schwer, leicht);
  EXPECT_EQ(e.GetDicke(), schwer);
  e.SetDicke(schwer + 20);
  EXPECT_FALSE(e.DickeAnMindestdicke());
  EXPECT_EQ(e.GetDicke(), schwer + 20);
}

// The stirrups' bend: the mandrel is 4 d_s up to 16 mm and 7 d_s above (EN
// 1992-1-1, Table 8.1N; it was 4 d_s for every diameter), and with it the
// stirrup's distance from the anchor, (D_min + d_s) / 2, and a, how far
// below the head its leg leaves the breakout body.
TEST_F(ChannelVerdictTest, MandrelAboveSixteenMillimetresIsSevenDiameters) {
  TSchieneFertigteil e;
  e.SchieneSetzen("VKA-CE 52/34", 300);
  e.SetZugbewehrung(true);
  const float dh = e.VKA.KB.GetKopfDurchmesser();
  struct Fall {
    int32_t ds;
    float dorn;
  };
  for (const Fall f : {Fall{6, 24}, Fall{16, 64}, Fall{17, 119}, Fall{20, 140}}) {
    SCOPED_TRACE(f.ds);
    e.SetBuegelBewehrung_Durchmesser(f.ds);
    e.Neuberechnen();
    const auto ds = static_cast<float>(f.ds);
    EXPECT_EQ(e.Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser(), f.dorn);
    EXPECT_EQ(e.Verbundversagen_Rueckhaengebewehrung_Dornfaktor(), f.ds <= 16 ? 4 : 7);
    EXPECT_NUM_NEAR(e.Verbundversagen_Rueckhaengebewehrung_BuegelAbstand(), (f.dorn + ds) / 2,
                    1e-5);
    EXPECT_NUM_NEAR(e.Verbundversagen_Rueckhaengebewehrung_a(),
                    std::tan(35 * 3.14159265358979 / 180) * ((f.dorn + ds) / 2 - dh / 2), 1e-3);
  }
}

// EN 1992-4:2018 covers C12/15 to C90/105: an element of C100/115 (a file
// may hold it) fails its verdict whatever its utilisations; C90/105 does
// not.
TEST_F(ChannelVerdictTest, ConcreteBeyondC90FailsTheVerdict) {
  for (const char* klasse : {"C90/105", "C100/115"}) {
    SCOPED_TRACE(klasse);
    TSchieneFertigteil e;
    e.Beton.SetBeton(klasse);
    e.Neuberechnen();
    const TVKAErgebnis r = VKA_Ergebnis(e);
    const bool ausserhalb = std::string(klasse) == "C100/115";
    EXPECT_EQ(e.BetonImAnwendungsbereich(), !ausserhalb);
    EXPECT_EQ(r.BetonImAnwendungsbereich, !ausserhalb);
    EXPECT_EQ(r.Betonklasse, klasse);
    EXPECT_TRUE(r.RandKontrolle);
    EXPECT_EQ(r.Versagt(), ausserhalb);
  }
}

}  // namespace
