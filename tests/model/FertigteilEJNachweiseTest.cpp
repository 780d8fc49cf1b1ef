// Load combinations, checks, their evaluation and the automatic level choice
// of the restraint panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Sprache.h"
#include "model/panel/EinspannNachweise.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

class FertigteilEJNachweiseTest : public karvelo::test::GlobalsTest {};

float Groesste(const std::array<float, 9>& u) { return *std::max_element(u.begin(), u.end()); }

TEST_F(FertigteilEJNachweiseTest, SeriesOfTheDefaultPanel) {
  TFertigteilEJ p;
  const TEinspannAnker& a = *p.PKE[0];
  TLastSerie N, V, My, Mz, Mi, I;
  const std::array<int32_t, 6> LF = p.LastfaelleBestimmen(a, N, V, My, Mz, Mi, I);
  EXPECT_EQ(N[0], 0);  // no dead load in the normal force
  EXPECT_EQ(N[1], 0);
  EXPECT_NUM_NEAR(N[2], -1.125, 1e-5);
  EXPECT_NUM_NEAR(N[3], 1.575, 1e-5);
  EXPECT_NUM_NEAR(V[0], 6.075, 1e-5);
  EXPECT_NUM_NEAR(My[3], 1.27575 + 0.291375, 1e-5);
  for (float m : Mz) EXPECT_EQ(m, 0);
  EXPECT_EQ(I[0], -Inf);
  EXPECT_EQ(I[1], -Inf);
  EXPECT_EQ(LF[0], 3);  // wind suction
  EXPECT_EQ(LF[1], 0);  // all dead-load combinations equal: the first
  EXPECT_EQ(LF[2], 3);
  EXPECT_EQ(LF[3], 0);
  EXPECT_EQ(LF[5], 3);
  // Without handrail load combinations 4/5 and 8/9 repeat 0 and 1.
  EXPECT_EQ(My[4], My[0]);
  EXPECT_EQ(My[5], My[0]);
  EXPECT_EQ(My[8], My[1]);
  EXPECT_EQ(My[9], My[1]);

  p.SetHolmWindUeberlagerung(false);
  p.LastfaelleBestimmen(a, N, V, My, Mz, Mi, I);
  for (int k = 10; k < LastKombinationen; ++k) EXPECT_EQ(My[static_cast<std::size_t>(k)], 0);
}

// The interaction series holds, for every combination with normal force, the
// interaction utilisation in kN and kNcm; its governing combination is the
// largest of all 26, and the check sees that maximum.
TEST_F(FertigteilEJNachweiseTest, InteractionIsTheMaximumOfAllCombinations) {
  const float holm[] = {0, 0.5f, 2.0f, -2.0f, 3.5f};
  for (float q : holm) {
    SCOPED_TRACE(q);
    TFertigteilEJ p;
    p.SetHoehe(2500);
    p.SetWindLastZone(4);
    p.SetHolmLast(q);
    p.SetWindInnenOben(true);
    const TEinspannAnker& a = *p.PKE[0];
    const TEinspannAuswertung A = p.Auswerten(a);
    float groesste = -Inf;
    for (std::size_t k = 0; k < A.N_d.size(); ++k) {
      float M_y = 0;
      const float w = Nachweis_Interaktion(a, A.N_d[k], A.M_yd[k], M_y)[1];
      if (A.N_d[k] != 0) {
        EXPECT_NUM_REL(A.Interaktion[k], w, 1e-6) << k;
      } else {
        EXPECT_EQ(A.Interaktion[k], -Inf) << k;
      }
      groesste = std::max(groesste, w);
    }
    float M_y = 0;
    const int32_t k = A.Kombination(3);
    EXPECT_EQ(Nachweis_Interaktion(a, A.N_d[static_cast<std::size_t>(k)],
                                   A.M_yd[static_cast<std::size_t>(k)], M_y)[1],
              groesste);
  }
}

TEST_F(FertigteilEJNachweiseTest, EvaluationPicksPositionsOfTheGoverningList) {
  TFertigteilEJ p;
  p.SetHolmLast(1.0f);
  const TEinspannAnker& a = *p.PKE[0];
  TLastSerie N, V, My, Mz, Mi, I;
  std::array<int32_t, 6> LF{};
  const std::array<int32_t, 12> P = p.NachweiseAuswerten(a, N, V, My, Mz, Mi, I, LF);
  TLastSerie N2, V2, My2, Mz2, Mi2, I2;
  EXPECT_EQ(p.LastfaelleBestimmen(a, N2, V2, My2, Mz2, Mi2, I2), LF);
  for (std::size_t k = 0; k < N.size(); ++k) {
    EXPECT_EQ(N[k], std::fabs(N2[k]));
    EXPECT_NUM_REL(My[k], 100 * My2[k], 1e-6);
    EXPECT_NUM_REL(Mi[k], 100 * Mi2[k], 1e-6);
    EXPECT_EQ(V[k], V2[k]);
  }
  // Each position is the one of the largest value among the six (two
  // positions with the same combination: the lower one).
  for (int32_t c = 0; c < 12; ++c) {
    SCOPED_TRACE(c);
    ASSERT_GE(P[static_cast<std::size_t>(c)], 0);
    ASSERT_LT(P[static_cast<std::size_t>(c)], 6);
    for (int32_t j = 0; j < P[static_cast<std::size_t>(c)]; ++j)
      EXPECT_NE(LF[static_cast<std::size_t>(j)],
                LF[static_cast<std::size_t>(P[static_cast<std::size_t>(c)])]);
  }
  const int32_t kb = LF[static_cast<std::size_t>(P[0])];
  for (int32_t j = 0; j < 6; ++j)
    EXPECT_GE(std::fabs(My[static_cast<std::size_t>(kb)]),
              std::fabs(My[static_cast<std::size_t>(LF[static_cast<std::size_t>(j)])]));
}

TEST_F(FertigteilEJNachweiseTest, PanelChecksUseThePanelsValues) {
  TFertigteilEJ p;
  const TEinspannAnker& a = *p.PKE[0];
  float D_d = 0, D_Rd = 0, A_c0 = 0, f_cd = 0;
  p.SetWandBeton("C30/37");
  p.Nachweis_Drucklager(a, 100, 5, D_d, D_Rd, A_c0, f_cd);
  EXPECT_NUM_NEAR(f_cd, 3.0 * 0.85 / 1.5, 1e-6);
  float krag = 0, arm = 0, w = 0, wz = 0;
  p.Nachweis_Verformung(a, 100, krag, arm, w, wz);
  EXPECT_NUM_NEAR(krag, (60 + 100 + 50) / 10.0, 1e-5);
  EXPECT_NUM_NEAR(wz, 22.0 / 15, 1e-5);
  EXPECT_EQ(p.Zuglager_Vertikal(a, 100, 5),
            Zuglager_Vertikal(a, 100, 5, a.GetDruckpunktBewehrungAbstand()));
  // An anchor of another level uses its own distance, not the first one's
  // (its lever is another).
  TEinspannAnker b;
  b.SetLaststufe(6);
  b.SetLuftschicht(100);
  ASSERT_NE(b.GetDruckpunktBewehrungAbstand(), a.GetDruckpunktBewehrungAbstand());
  EXPECT_EQ(p.Zuglager_Vertikal(b, 100, 5),
            Zuglager_Vertikal(b, 100, 5, b.GetDruckpunktBewehrungAbstand()));
  EXPECT_EQ(p.Nachweis_Querkraft(b, 5, 100),
            Nachweis_Querkraft(b, 5, 100, b.GetDruckpunktBewehrungAbstand()));
  EXPECT_NUM_NEAR(p.Auslastung(0, 100, 0, a), -Inf, 0);
}

// A wall distance so large that the support distance is used up by the
// adjustment leaves the shear and bearing utilisations no number (red, "-"),
// never a negative or an infinite value.
TEST_F(FertigteilEJNachweiseTest, NoBearingLeverMeansNoUtilisationAndANamedLength) {
  TFertigteilEJ p;
  p.SetAbstand(400);
  const TEinspannAnker& a = *p.PKE[0];
  ASSERT_LE(a.GetDrehLaenge() - a.GetDelta_L(), 0);
  const std::array<float, 9> u = p.Auslastungen(a, p.Auswerten(a));
  EXPECT_TRUE(std::isnan(u[1]));
  EXPECT_TRUE(std::isnan(u[7]));
  // The standard length of so wide an air gap is below the profile's
  // minimum: the panel names that as the cause.
  const std::vector<TBaumangel> m = p.Baumaengel();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Beschreibung().Text(karvelo::kDeutsch),
            "Profillänge der Einspannanker: " + Runden(a.GetLaenge(), 0) + " mm < " +
                Runden(a.GetMinLaenge(), 0) + " mm");
}

TEST_F(FertigteilEJNachweiseTest, AutomaticChoiceTakesTheSmallestPassingLevel) {
  TFertigteilEJ p;
  p.SetHoehe(2500);
  p.SetDicke(200);
  p.SetHolmLast(2.0f);
  p.SetWindLastZone(3);
  p.PKE[1]->SetLaenge(900);
  const int32_t k = p.AnkerSetzen();
  ASSERT_GE(k, 0);
  ASSERT_GT(k, 0) << "the case should need more than level 1";
  for (const auto& a : p.PKE) {
    EXPECT_EQ(a->GetLaststufe(), k + 1);
    EXPECT_EQ(a->GetLaenge(), a->GetStandardLaengen()[1]);  // manual length replaced
  }
  EXPECT_LT(Groesste(p.Auslastungen(*p.PKE[0], p.Auswerten(*p.PKE[0]))), 1);
  TEinspannAnker tiefer;
  tiefer.SetLuftschicht(p.GetAbstand());
  tiefer.SetPosY(p.PKE[0]->GetPosY());
  tiefer.SetPosX(p.PKE[0]->GetPosX());
  tiefer.SetLaststufe(k);
  EXPECT_GE(Groesste(p.Auslastungen(tiefer, p.Auswerten(tiefer))), 1);
}

TEST_F(FertigteilEJNachweiseTest, AutomaticChoiceFailsWithoutChangingTheAnchors) {
  TFertigteilEJ p;
  p.SetBreite(12000);
  p.SetHoehe(6000);
  p.SetDicke(300);
  p.SetHolmLast(5);
  p.PKE[0]->SetLaststufe(2);
  p.PKE[0]->SetLaenge(700);
  EXPECT_EQ(p.AnkerSetzen(), -1);
  EXPECT_EQ(p.PKE[0]->GetLaststufe(), 2);
  EXPECT_EQ(p.PKE[0]->GetLaenge(), 700);
  EXPECT_NE(p.Hinweistext(-1).Text(karvelo::kDeutsch).find(GetStringFromResource(63, 0)),
            std::string::npos);
}

// The trial anchor of the automatic choice is of the panel's own type,
// stainless flag and cover, so the level it picks passes the panel's checks.
TEST_F(FertigteilEJNachweiseTest, AutomaticChoiceUsesTheAnchorsOwnType) {
  const char* typen[] = {"PK-E", "PK-EA", "PK-EJ", "PK-EJA"};
  for (const char* typ : typen) {
    for (float abstand : {40.0f, 100.0f, 200.0f})
      for (int32_t i = 0; i <= 120; ++i) {
        const float q = 0.05f * static_cast<float>(i);
        SCOPED_TRACE(std::string(typ) + " " + std::to_string(abstand) + " " + std::to_string(q));
        TFertigteilEJ p;
        p.SetHoehe(1800);
        p.SetDicke(250);
        p.SetAbstand(abstand);
        p.SetHolmLast(q);
        for (auto& a : p.PKE) {
          a->SetAnkertyp(typ);
          a->SetBewehrungBetondeckung(40);
          a->SetBewehrung_Edelstahl(true);
        }
        const int32_t k = p.AnkerSetzen();
        if (k < 0) continue;
        EXPECT_EQ(p.PKE[0]->GetAnkerTyp(true), typ);
        EXPECT_TRUE(p.PKE[1]->GetBewehrung_Edelstahl());
        EXPECT_LT(Groesste(p.Auslastungen(*p.PKE[0], p.Auswerten(*p.PKE[0]))), 1);
      }
  }
}

TEST_F(FertigteilEJNachweiseTest, AnchorIndexFindsTheMostUsedAnchor) {
  TFertigteilEJ p;
  p.SetHolmLast(1.0f);
  p.PKE[1]->SetLaststufe(1);
  p.PKE[0]->SetLaststufe(5);
  TEinspannAuswertung A;
  EXPECT_EQ(p.AnkerIndex(A), 1);
  const TEinspannAuswertung B = p.Auswerten(*p.PKE[1]);
  EXPECT_EQ(A.LF, B.LF);
  EXPECT_EQ(A.LFID, B.LFID);
  EXPECT_EQ(A.M_yd, B.M_yd);
}

}  // namespace
