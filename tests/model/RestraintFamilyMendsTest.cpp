// Mended faults of the restraint-anchor family, each as its smallest
// reproducer with the sound value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/EinspannLasten.h"
#include "model/panel/EinspannNachweise.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace restraint_family_mends_test {

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct Fall {
  const char* name;
  std::function<double()> wert;
  double erwartet;
  double toleranz;
};

double Groesste(const std::array<float, 9>& u) { return *std::max_element(u.begin(), u.end()); }

// A panel whose bearing governs at a combination (4) that none of the six
// series picks (the six are 3, 0, 8, 0, 5, 8).
TFertigteilEJ& LagerAusserhalbDerSechs(TFertigteilEJ& p) {
  p.SetHoehe(850);
  p.SetBreite(3700);
  p.SetDicke(140);
  p.SetAbstand(60);
  p.SetWindLastZone(3);
  p.SetGebaeudehoehe(20000);
  p.SetHolmLast(1);
  p.SetHolmWindUeberlagerung(false);
  p.SetGelaenderGeschlossen(true);
  p.SetGelaenderHoehe(200);
  p.SetEigenlast(4.3f);
  p.SetLage(-200);
  p.SetWindInnenUnten(true);
  p.SetAnkerPosY(-90);
  for (auto& a : p.PKE) a->MaszeSetzen("2");
  return p;
}

const Fall kFaelle[] = {
    // Anchors at 900 and −300, centre of gravity at 0: the second anchor is
    // three times nearer and carries 900/1200 of the 6 kN.
    {"LeverRuleGivesTheAnchorNearerTheCentreOfGravityTheLargerShare",
     [] {
       TFertigteilEJ p;
       p.PKE[1]->SetPosX(-300);
       return double(p.Anker_LastVerteilung(2.0f, 0)[1]);
     },
     4.5, 1e-5},
    {"DeflectionTheOtherWayCountsByItsMagnitude",
     [] {
       TFertigteilEJ p;
       float k = 0, a = 0, w = 0, z = 0;
       return double(p.Nachweis_Verformung(*p.PKE[0], -500, k, a, w, z) -
                     p.Nachweis_Verformung(*p.PKE[0], 500, k, a, w, z));
     },
     0, 0},
    {"DeflectionKeepsItsDirectionForTheDisplay",
     [] {
       TFertigteilEJ p;
       float k = 0, a = 0, w = 0, z = 0;
       p.Nachweis_Verformung(*p.PKE[0], -500, k, a, w, z);
       return double(w < 0);
     },
     1, 0},
    // A bearing force the other way (the moment reversed) is judged by its
    // magnitude, as every other restraint check; it keeps its sign.
    {"PulledBearingIsJudgedByItsMagnitude",
     [] {
       TFertigteilEJ p;
       float d = 0, r = 0, a = 0, f = 0;
       const float u = p.Nachweis_Drucklager(*p.PKE[0], -2000, 0, d, r, a, f);
       return d < 0 ? double(u) * r / -d : 0.0;
     },
     1, 1e-6},
    // 1.5 N_pld and 3 M_plyd: a = 1.5^2.6 = 2.870, f = −(1.870^(1/1.5)) =
    // −1.518, b = 3^2.3 = 12.514; |f·b + a| = 16.12 (the signed value −16.12
    // passed).
    {"InteractionBeyondThePlasticNormalForceFails",
     [] {
       float M_y = 0;
       return double(
           InteraktionWerte({.N_d = 150, .M_yd = 300}, {.N_pld = 100, .M_plyd = 100}, M_y)[1]);
     },
     16.1219, 1e-3},
    {"BendingWithoutReducedResistanceFails",
     [] {
       float M_y = 0;
       return double(
           InteraktionWerte({.N_d = 150, .M_yd = 300}, {.N_pld = 100, .M_plyd = 100}, M_y)[0]);
     },
     Inf, 0},
    {"BearingIsEvaluatedAtTheCombinationWhereItGoverns",
     [] {
       TFertigteilEJ p;
       const TEinspannAuswertung A = p.Auswerten(*LagerAusserhalbDerSechs(p).PKE[0]);
       return double(A.Kombination(7));
     },
     4, 0},
    // 0.569 at the best of the six series' combinations.
    {"BearingShowsItsTrueMaximum",
     [] {
       TFertigteilEJ p;
       const TEinspannAnker& a = *LagerAusserhalbDerSechs(p).PKE[0];
       return double(p.Auslastungen(a, p.Auswerten(a))[7]);
     },
     0.7098, 5e-4},
    {"BearingOnAWallWithoutStrengthFails",
     [] {
       TFertigteilEJ p;
       p.SetWandBeton("C0/0");
       const TEinspannAnker& a = *p.PKE[0];
       return double(p.Auslastungen(a, p.Auswerten(a))[7]);
     },
     Inf, 0},
    {"ValueThatIsNotANumberGovernsItsSeries",
     [] {
       TLastSerie r{};
       r[3] = 2;
       r[11] = std::nanf("");
       return double(MassgebenderIndex(r));
     },
     11, 0},
    // Every check fails with no number (shown "-", never "∞"): the count
    // of utilisations that are no number.
    {"LoadThatIsNotANumberFailsTheChecks",
     [] {
       TFertigteilEJ p;
       p.SetHolmLast(std::nanf(""));
       const TEinspannAnker& a = *p.PKE[0];
       const std::array<float, 9> u = p.Auslastungen(a, p.Auswerten(a));
       return double(std::count_if(u.begin(), u.end(), [](float x) { return std::isnan(x); }));
     },
     9, 0},
    // Wind zone 5 takes q_p by hand; none was entered.
    {"MissingHandEnteredQpFailsTheWindDependentChecks",
     [] {
       TFertigteilEJ p;
       p.SetWindLastZone(5);
       const TEinspannAnker& a = *p.PKE[0];
       const std::array<float, 9> u = p.Auslastungen(a, p.Auswerten(a));
       return double(*std::min_element(u.begin(), u.end()));
     },
     Inf, 0},
    {"MissingHandEnteredQpLeavesNoLevelToChoose",
     [] {
       TFertigteilEJ p;
       p.SetWindLastZone(5);
       return double(p.AnkerSetzen());
     },
     -1, 0},
};

class RestraintFamilyMend : public ::testing::TestWithParam<Fall> {
 protected:
  karvelo::test::ScopedGlobals globals_;
};

TEST_P(RestraintFamilyMend, GivesTheSoundValue) {
  const Fall& f = GetParam();
  const double w = f.wert();
  if (std::isinf(f.erwartet)) {
    EXPECT_EQ(w, f.erwartet);
  } else {
    EXPECT_NUM_NEAR(w, f.erwartet, f.toleranz);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, RestraintFamilyMend, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

class RestraintFamilyMends : public karvelo::test::GlobalsTest {};

TEST_F(RestraintFamilyMends, MissingHandEnteredQpIsNamedInTheNote) {
  TFertigteilEJ p;
  p.SetWindLastZone(5);
  EXPECT_TRUE(karvelo::Contains(p.Hinweistext(100).Text(karvelo::kDeutsch),
                                " q_p muss eingegeben werden."));
  p.Set_q_p(0.8f);
  EXPECT_FALSE(karvelo::Contains(p.Hinweistext(100).Text(karvelo::kDeutsch), "q_p"));
}

// Every utilisation shown, and so every one the automatic choice compares,
// is the largest magnitude of its check over all 26 combinations: none can
// be passed by a negative value or by a combination left out.
TEST_F(RestraintFamilyMends, EveryUtilisationIsTheLargestMagnitudeOverAllCombinations) {
  const auto panels = {
      +[](TFertigteilEJ&) {},
      +[](TFertigteilEJ& p) { LagerAusserhalbDerSechs(p); },
      +[](TFertigteilEJ& p) {
        p.SetHoehe(2000);
        p.SetWindLastZone(4);
        p.SetGebaeudehoehe(20000);
        p.SetWindInnenOben(true);
        p.SetAnkerPosY(400);
        p.SetHolmLast(1.5f);
      },
  };
  for (const auto& aufbau : panels) {
    TFertigteilEJ p;
    aufbau(p);
    for (int32_t stufe = 0; stufe < 8; stufe += 3) {
      SCOPED_TRACE(stufe);
      for (auto& a : p.PKE) a->MaszeSetzen(karvelo::IntText(stufe));
      const TEinspannAnker& a = *p.PKE[0];
      const TEinspannAuswertung A = p.Auswerten(a);
      const std::array<float, 9> u = p.Auslastungen(a, A);
      std::array<double, 9> m{};
      float d = 0, D_Rd = 0, ac = 0, f = 0;
      p.Nachweis_Drucklager(a, 0, 0, d, D_Rd, ac, f);
      for (std::size_t k = 0; k < A.N_d.size(); ++k) {
        float x = 0, y = 0, w = 0, v = 0, ws = 0;
        const float N = A.N_d[k], V = A.V_zd[k], My = A.M_yd[k], Mi = A.M_id[k];
        p.Nachweis_Verformung(a, My / 1.4f, x, y, ws, w);
        const double werte[9] = {
            std::fabs(My) / a.GetM_plyd(),
            std::max(std::fabs(V), std::fabs(p.Zuglager_Vertikal(a, Mi, V))) /
                (0.33 * a.GetV_plzd()),
            std::fabs(N) / a.GetN_pld(),
            p.Nachweis_Interaktion(a, N, My, v)[1],
            p.Nachweis_Einspannung(a, Mi, x),
            p.Nachweis_Schweisznaht(a, Mi, x),
            Verankerung_Auslastung(a, Mi),
            // Pressed or pulled, by the size of the force.
            std::fabs(p.Drucklager_Vertikal(a, Mi, V)) / D_Rd,
            std::fabs(ws) / w,
        };
        for (std::size_t c = 0; c < 9; ++c) m[c] = std::max(m[c], werte[c]);
      }
      for (std::size_t c = 0; c < 9; ++c) {
        if (std::isinf(m[c])) {
          EXPECT_EQ(u[c], m[c]) << "check " << c;
        } else {
          EXPECT_NUM_REL(u[c], m[c], 1e-5) << "check " << c;
        }
      }
      // The choice keeps every one of them below 1.
      TFertigteilEJ q;
      aufbau(q);
      const int32_t k = q.AnkerSetzen();
      if (k >= 0) {
        const TEinspannAnker& b = *q.PKE[0];
        EXPECT_LT(Groesste(q.Auslastungen(b, q.Auswerten(b))), 1.0);
      }
    }
  }
}

// Where the moment reverses (a handrail load acting outwards, suction) the
// bearings swap roles and the compression bearing is pulled. The bearing
// check is judged by the magnitude of its force, as every other restraint
// check: it governs at the combination with the largest |D_d| (pressed or
// pulled), the page shows |D_d| / D_Rd, and a panel whose pulled force is
// small passes. It once failed every level of such a panel (+infinity).
TEST_F(RestraintFamilyMends, PulledBearingIsJudgedByTheMagnitudeOfItsForce) {
  struct Fall {
    const char* name;
    float holmlast;
    float linienlast, lage;  // a line load outside the panel: kN/m, mm from its axis
    int32_t stufe;
    bool gezogen;  // the largest force pulls the bearing
  };
  const Fall faelle[] = {
      {"no handrail load, level 1", 0, 0, 0, 1, false},
      // Pulled in some combinations, pressed harder in others.
      {"handrail 2 kN/m, level 4", 2, 0, 0, 4, false},
      // 2,5 kN/m 1 m outside the panel: pulled hardest; the panel passes.
      {"line load outside, level 4", 0, 2.5f, -1000, 4, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    p.SetHolmLast(f.holmlast);
    p.SetHolmHoehe(1200);
    p.SetEigenlast(f.linienlast);
    p.SetLage(f.lage);
    for (auto& a : p.PKE) a->SetLaststufe(f.stufe);
    p.Neuberechnen();
    const TEinspannAnker& a = *p.PKE[0];
    const TEinspannAuswertung A = p.Auswerten(a);
    int32_t groesste = 0;
    float kraft = 0;
    bool irgendwoGezogen = false;
    for (int32_t k = 0; k < LastKombinationen; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const float D = p.Drucklager_Vertikal(a, A.M_id[i], A.V_zd[i]);
      irgendwoGezogen = irgendwoGezogen || D < 0;
      if (std::fabs(D) > std::fabs(kraft)) {
        kraft = D;
        groesste = k;
      }
    }
    if (f.holmlast > 0 || f.linienlast > 0) {
      ASSERT_TRUE(irgendwoGezogen);
    }
    EXPECT_EQ(A.Kombination(7), groesste);
    float d = 0, D_Rd = 0, ac = 0, fcd = 0;
    p.Nachweis_Drucklager(a, 0, 0, d, D_Rd, ac, fcd);
    const TPKEErgebnis r = PKE_Ergebnis(p);
    EXPECT_EQ(r.DrucklagerGezogen, f.gezogen);
    EXPECT_EQ(r.D_d_Drucklager, kraft);
    EXPECT_NUM_REL(r.Auslastung[7], std::fabs(kraft) / D_Rd, 1e-6);
    EXPECT_LT(r.Auslastung[7], 1);
    if (f.gezogen) {
      EXPECT_LT(r.MaxAuslastung, 1);
      EXPECT_NE(r.Massgebend, 7);
      EXPECT_NE(r.MaxAmpel, karvelo::Ampel::Rot);
    }
  }
}

// The evaluation lists every combination in which the compression bearing
// is pulled, not only the governing one: the pages and reports name them
// wherever they print a negative bearing force. A handrail load pulls the
// bearing in some combinations while others press it harder (the governing
// force is positive); a line load outside the panel pulls it hardest.
TEST_F(RestraintFamilyMends, EvaluationListsEveryCombinationThatPullsTheCompressionBearing) {
  struct Fall {
    const char* name;
    float holmlast;
    float linienlast, lage;
    bool gezogen;        // pulled in any combination
    bool massgebendZug;  // the governing force (5.1) is a tension
  };
  const Fall faelle[] = {
      {"no handrail load", 0, 0, 0, false, false},
      {"handrail 2 kN/m", 2, 0, 0, true, false},
      {"line load outside", 0, 2.5f, -1000, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    p.SetHolmLast(f.holmlast);
    p.SetHolmHoehe(1200);
    p.SetEigenlast(f.linienlast);
    p.SetLage(f.lage);
    for (auto& a : p.PKE) a->SetLaststufe(4);
    p.Neuberechnen();
    const TEinspannAnker& a = *p.PKE[0];
    const TEinspannAuswertung A = p.Auswerten(a);
    std::vector<int32_t> soll;
    for (int32_t k = 0; k < LastKombinationen; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (p.Drucklager_Vertikal(a, A.M_id[i], A.V_zd[i]) < 0) soll.push_back(k);
    }
    EXPECT_EQ(A.DrucklagerGezogen, soll);
    EXPECT_EQ(!A.DrucklagerGezogen.empty(), f.gezogen);
    const bool massgebend = std::find(soll.begin(), soll.end(), A.Kombination(9)) != soll.end();
    EXPECT_EQ(massgebend, f.massgebendZug);
    // The results the page and the report read carry the same list.
    EXPECT_EQ(PKE_Ergebnis(p).Auswertung.DrucklagerGezogen, soll);
  }
}

}  // namespace

}  // namespace restraint_family_mends_test
