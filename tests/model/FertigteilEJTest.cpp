// The restraint panel: set-up, handrail and railing, design loads per metre
// and per anchor.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

class FertigteilEJTest : public karvelo::test::GlobalsTest {};

TEST_F(FertigteilEJTest, DefaultPanel) {
  TFertigteilEJ p;
  EXPECT_EQ(p.GetBreite(), 3000);
  EXPECT_EQ(p.GetHoehe(), 1000);
  EXPECT_EQ(p.GetAbstand(), 100);
  EXPECT_EQ(p.GetMinBreite(), 620);
  EXPECT_EQ(p.GetMinAbstand(), 0);
  EXPECT_EQ(p.GetWandBeton(), "C20/25");
  EXPECT_EQ(p.GetDecke(), 200);
  EXPECT_EQ(p.GetHolmHoehe(), 700);
  EXPECT_EQ(p.GetGelaenderHoehe(), 0);
  EXPECT_TRUE(p.GetHolmWindUeberlagerung());
  ASSERT_EQ(p.PKE.size(), 2u);
  EXPECT_EQ(p.PKE[0]->GetPosX(), 900);
  EXPECT_EQ(p.PKE[1]->GetPosX(), -900);
  for (const auto& a : p.PKE) {
    EXPECT_EQ(a->GetPosY(), -200);
    EXPECT_EQ(a->GetLuftschicht(), 100);
    EXPECT_EQ(a->GetLaenge(), 450);
  }
  EXPECT_EQ(p.GetDruckpunktBewehrungAbstand(), 70 - 5 - 20 + 100 + 50);
}

TEST_F(FertigteilEJTest, SizeAndHeights) {
  TFertigteilEJ p;
  p.SetBreite(1240);
  EXPECT_EQ(p.PKE[0]->GetPosX(), 372);
  EXPECT_EQ(p.PKE[1]->GetPosX(), -372);
  p.SetHoehe(1200);
  EXPECT_EQ(p.PKE[0]->GetPosY(), -200);
  p.SetHoehe(900);
  EXPECT_EQ(p.PKE[0]->GetPosY(), 0);
  EXPECT_EQ(p.PKE[1]->GetPosY(), 0);
  p.SetAbstand(40);
  EXPECT_EQ(p.PKE[1]->GetLaenge(), 400);

  TFertigteilEJ q;
  q.SetHolmHoehe(700);
  EXPECT_EQ(q.GetGelaenderHoehe(), 0);
  q.SetGelaenderHoehe(300);
  EXPECT_EQ(q.GetHolmHoehe(), 1000);
  q.SetAnkerPosY(-100);  // the railing keeps its height
  EXPECT_EQ(q.GetGelaenderHoehe(), 300);
  EXPECT_EQ(q.GetHolmHoehe(), 900);
  EXPECT_EQ(q.PKE[1]->GetPosY(), -100);
}

// Default panel: 9 kN, centre of gravity (0, 0, -60), wind 0.5 and -0.7 kN/m²,
// c = 0.7 m, d = 0.1 m; both anchors take half of every line value.
TEST_F(FertigteilEJTest, DesignLoadsOfTheDefaultPanel) {
  TFertigteilEJ p;
  const TEinspannAnker& a = *p.PKE[0];
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05, 1e-5);
  EXPECT_NUM_NEAR(p.Normalkraft_n_WDd(a), -0.75, 1e-5);
  EXPECT_NUM_NEAR(p.Get_N_WSd(a), 1.575, 1e-5);
  EXPECT_NUM_NEAR(p.Get_N_WDd(a), -1.125, 1e-5);
  EXPECT_NUM_NEAR(p.Querkraft_v_ZGd(), 9.0 / 3 * 1.35 * 0.5, 1e-5);
  EXPECT_EQ(p.Querkraft_v_ZV1d(), 0);
  EXPECT_EQ(p.Get_V_ZV1d(), 0);
  EXPECT_NUM_NEAR(p.Get_V_ZGd(), 6.075, 1e-5);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yGd(a), (100 + 60 + 50) * 2.025 / 1000, 1e-6);
  EXPECT_NUM_NEAR(p.Get_M_yGd(a), 0.42525 * 3, 1e-5);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yWSd(a), (15 - 200) * 1.5 * (-0.7) / 1000, 1e-6);
  EXPECT_NUM_NEAR(p.Get_M_yWDd(a), (15 - 200) * 1.5 * 0.5 / 1000 * 1.5, 1e-6);
  EXPECT_NUM_NEAR(p.Biegemoment_m_iGd(a), 3 * 1.35 * (60 - 20 - 25) / 1000.0, 1e-6);
  EXPECT_EQ(p.Biegemoment_m_iWSd(a), p.Biegemoment_m_yWSd(a));
  EXPECT_EQ(p.Get_M_iWDd(a), p.Get_M_yWDd(a));
  EXPECT_EQ(p.Biegemoment_m_yqd(a), 0);

  p.SetHolmLast(1.0f);
  EXPECT_NUM_NEAR(p.Normalkraft_n_qd(a), 1.5, 1e-6);
  EXPECT_NUM_NEAR(p.Get_N_qd(a), 2.25, 1e-6);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yqd(a), (700 - 15) * 1.5 / 1000, 1e-6);
  EXPECT_EQ(p.Get_M_iqd(a), p.Get_M_yqd(a));
}

TEST_F(FertigteilEJTest, CharacteristicLoadsAreTheDesignLoadsWithoutTheirFactors) {
  TFertigteilEJ p;
  p.SetHolmLast(1.0f);
  p.SetEigenlast(0.5f);
  const TEinspannAnker& a = *p.PKE[0];
  const TFertigteilEJ::TCharakteristischeLasten k = p.CharakteristischeLasten(a);
  struct Fall {
    const char* Name;
    const TFertigteilEJ::TSchnittgroessen& K;
    double Gamma;
    float N, V, My, Mi;  // design values
  };
  const Fall faelle[] = {
      {"Eigengewicht", k.Eigengewicht, 1.35, 0, p.Get_V_ZGd(), p.Get_M_yGd(a), p.Get_M_iGd(a)},
      {"Winddruck", k.Winddruck, 1.5, p.Get_N_WDd(a), 0, p.Get_M_yWDd(a), p.Get_M_iWDd(a)},
      {"Windsog", k.Windsog, 1.5, p.Get_N_WSd(a), 0, p.Get_M_yWSd(a), p.Get_M_iWSd(a)},
      {"Holmlast", k.Holmlast, 1.5, p.Get_N_qd(a), 0, p.Get_M_yqd(a), p.Get_M_iqd(a)},
      {"Vertikallast", k.Vertikallast, 1.35, 0, p.Get_V_ZV1d(), 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    EXPECT_NUM_NEAR(f.K.N * f.Gamma, f.N, 1e-5);
    EXPECT_NUM_NEAR(f.K.V_z * f.Gamma, f.V, 1e-5);
    EXPECT_NUM_NEAR(f.K.M_y * f.Gamma, f.My, 1e-5);
    EXPECT_NUM_NEAR(f.K.M_i * f.Gamma, f.Mi, 1e-5);
  }
  EXPECT_NE(k.Holmlast.N, 0);
  EXPECT_NE(k.Eigengewicht.V_z, 0);
  // The dead loads the shear starts from: the weight per metre and the
  // additional dead load's largest share, each with 1.35.
  EXPECT_NUM_REL(p.Gewicht_gd(), p.GetGewicht() / (p.GetBreite() / 1000) * 1.35, 1e-6);
  EXPECT_NUM_NEAR(p.Get_V_ZGd(),
                  p.Eigenlast_Anteil_d() + p.Querkraft_v_ZGd() * p.GetBreite() / 1000, 1e-5);
  EXPECT_GT(p.Eigenlast_Anteil_d(), 0);
}

TEST_F(FertigteilEJTest, WindOnTheInnerFaceAndClosedRailing) {
  TFertigteilEJ p;
  const TEinspannAnker& a = *p.PKE[0];
  const double wD = 0.5, wS = 0.7, c = 0.7, d = 0.1, p0 = 0.015, s = 0.2;
  p.SetWindInnenOben(true);
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05 + 1.5 * wD * c, 1e-5);
  EXPECT_NUM_NEAR(p.Normalkraft_n_WDd(a), -(0.75 + 1.5 * wS * c), 1e-5);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yWSd(a), 0.19425 + (c / 2 - p0) * wD * c * 1.5, 1e-5);
  p.SetWindInnenOben(false);
  p.SetWindInnenUnten(true);
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05 + 1.5 * wD * d, 1e-5);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yWDd(a), -0.13875 - (p0 + s + d / 2) * d * (-wS) * 1.5, 1e-5);
  p.SetWindInnenUnten(false);

  // A closed railing without height adds nothing.
  p.SetGelaenderGeschlossen(true);
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05, 1e-6);
  p.SetGelaenderHoehe(400);  // handrail height 1100
  const double L = 1100 - 15 - 200;
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05 + 1.5 * wS * 0.4, 1e-5);
  EXPECT_NUM_NEAR(p.Normalkraft_n_WDd(a), -(0.75 + 1.5 * wD * 0.4), 1e-5);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yWSd(a), 0.19425 + L * wS * 1.5 * 0.4 / 1000, 1e-5);
  EXPECT_NUM_NEAR(p.Biegemoment_m_yWDd(a), -0.13875 - L * 1.5 * wD * 0.4 / 1000, 1e-5);
  p.SetGelaenderGewicht(50);  // reported only
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05 + 1.5 * wS * 0.4, 1e-5);
}

TEST_F(FertigteilEJTest, LeverRule) {
  TFertigteilEJ p;
  p.PKE[1]->SetPosX(-300);
  const std::vector<float> r = p.Anker_LastVerteilung(2.0f, 0);
  ASSERT_EQ(r.size(), 2u);
  // The second anchor, 300 mm from the centre of gravity, carries 900/1200.
  EXPECT_NUM_NEAR(r[1], 6.0 * 900 / 1200, 1e-5);
  EXPECT_NUM_NEAR(r[0], 6.0 * 300 / 1200, 1e-5);
  EXPECT_NUM_NEAR(p.Querkraft_Hebelverhaeltnis(), 0.75, 1e-6);
  EXPECT_NUM_NEAR(p.Querkraft_v_ZGd(), 3 * 1.35 * 0.75, 1e-5);
  // The more loaded anchor's share counts, for a negative value as for a
  // positive one: every combination is that anchor's.
  EXPECT_NUM_NEAR(p.Get_N_WSd(*p.PKE[0]), 1.05 * 3 * 0.75, 1e-5);
  EXPECT_NUM_NEAR(p.Get_N_WDd(*p.PKE[0]), -0.75 * 3 * 0.75, 1e-5);

  // A third anchor between the two carries nothing of the lever rule; one
  // beyond them takes the place of the one it passes.
  p.PKE.push_back(std::make_unique<TEinspannAnker>());
  p.PKE[2]->SetPosX(0);
  std::vector<float> drei = p.Anker_LastVerteilung(2.0f, 0);
  ASSERT_EQ(drei.size(), 3u);
  EXPECT_NUM_NEAR(drei[1], 6.0 * 900 / 1200, 1e-5);
  EXPECT_EQ(drei[2], 0);
  p.PKE[2]->SetPosX(-1300);
  drei = p.Anker_LastVerteilung(2.0f, 0);
  EXPECT_EQ(drei[1], 0);
  EXPECT_NUM_NEAR(drei[0], 6.0 * 1300 / 2200, 1e-5);
  EXPECT_NUM_NEAR(drei[2], 6.0 * 900 / 2200, 1e-5);
  EXPECT_NUM_NEAR(p.Querkraft_Hebelverhaeltnis(), 1300.0 / 2200, 1e-6);
}

// Two anchors off the centre of gravity (the default panel on 900 / −870,
// 15 mm off their midpoint, as docs/using-the-program.md gives it): every
// combination is checked with the share of the larger magnitude. The wind
// pressure's shares are −1,106 and −1,144 kN; the largest taken with its
// sign would be −1,106, the smaller load.
TEST_F(FertigteilEJTest, TwoAnchorsOffTheCentreOfGravityCountTheShareOfTheLargerMagnitude) {
  TFertigteilEJ p;
  p.PKE[1]->SetPosX(-870);
  const TEinspannAnker& a = *p.PKE[0];
  const std::vector<float> r = p.Anker_LastVerteilung(p.Normalkraft_n_WDd(a), 0);
  EXPECT_EQ(Runden(r[0], 3), "-1,106");
  EXPECT_EQ(Runden(r[1], 3), "-1,144");
  EXPECT_EQ(Runden(p.Get_N_WDd(a), 3), "-1,144");
}

// A centre of gravity beyond both anchors (anchors 800 and 200 mm right of
// it): the far anchor is pulled. Each share with its sign, as statics give
// it (they read 1,05 and 4,20 for −1,05 and 4,20), and every anchor is
// checked with the share of the larger magnitude, for a line value of
// either sign.
TEST_F(FertigteilEJTest, SharesKeepTheirSignsBeyondTheAnchors) {
  TFertigteilEJ p;
  p.PKE[0]->SetPosX(800);
  p.PKE[1]->SetPosX(200);
  const TEinspannAnker& a = *p.PKE[0];
  EXPECT_NUM_NEAR(p.Normalkraft_n_WSd(a), 1.05, 1e-6);
  const std::vector<float> sog = p.Anker_LastVerteilung(p.Normalkraft_n_WSd(a), 0);
  EXPECT_NUM_NEAR(sog[0], -1.05, 1e-5);
  EXPECT_NUM_NEAR(sog[1], 4.2, 1e-5);
  EXPECT_NUM_NEAR(p.Get_N_WSd(a), 4.2, 1e-5);
  const std::vector<float> druck = p.Anker_LastVerteilung(p.Normalkraft_n_WDd(a), 0);
  EXPECT_NUM_NEAR(druck[0], 0.75, 1e-5);
  EXPECT_NUM_NEAR(druck[1], -3.0, 1e-5);
  EXPECT_NUM_NEAR(p.Get_N_WDd(a), -3.0, 1e-5);
}

// Two anchors at one outermost place (the panel: 900 at level 5,
// 900 at level 3 higher up, −900): the first listed carried the whole
// share of its side and the other 0, and the note named "(Anker 1, 3)",
// in the other order "(Anker 1, 2)". Each carries that side's share, in
// any order of the list and in the mirror image, and the note names both.
TEST_F(FertigteilEJTest, AnchorsAtOneOutermostPlaceEachCarryThatSidesShare) {
  struct Fall {
    const char* name;
    std::vector<float> x, y;  // the anchors in the order of the list
    std::vector<float> anteile;
  };
  const Fall faelle[] = {
      {"level 5 first", {900, 900, -900}, {-200, 0, -200}, {1.5f, 1.5f, 1.5f}},
      {"level 3 first", {900, 900, -900}, {0, -200, -200}, {1.5f, 1.5f, 1.5f}},
      {"mirror image", {900, -900, -900}, {-200, 0, -200}, {1.5f, 1.5f, 1.5f}},
      {"beside a fourth between",
       {900, 900, 0, -900},
       {-200, 0, -200, -200},
       {1.5f, 1.5f, 0, 1.5f}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    while (p.PKE.size() < f.x.size()) p.PKE.push_back(std::make_unique<TEinspannAnker>());
    for (std::size_t i = 0; i < f.x.size(); ++i) {
      p.PKE[i]->SetPosX(f.x[i]);
      p.PKE[i]->SetPosY(f.y[i]);
      p.PKE[i]->SetLaststufe(f.y[i] == 0 ? 3 : 5);
    }
    p.Neuberechnen();
    const std::vector<float> r = p.Anker_LastVerteilung(1.0f, 0);
    ASSERT_EQ(r.size(), f.anteile.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NUM_NEAR(r[i], f.anteile[i], 1e-6) << i;
    std::string nummern;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (r[i] != 0) nummern += (nummern.empty() ? "" : ", ") + std::to_string(i + 1);
    }
    EXPECT_NE(p.Hinweistext(100).Text(karvelo::kDeutsch).find("verteilt (Anker " + nummern + ");"),
              std::string::npos)
        << p.Hinweistext(100).Text(karvelo::kDeutsch);
  }
}

// What the lever rule costs on three anchors, in the note: the default
// panel on 900 / −900 / −1300 puts 1300/2200 of the load on the anchor at
// 900, a rigid panel on equally stiff anchors 1/3 + 433,3 · 1333,3 /
// 2746666,7 of it: 1,09 times as much.
TEST_F(FertigteilEJTest, NoteSaysWhatTheLargerShareIsAgainstARigidPanel) {
  TFertigteilEJ p;
  p.PKE.push_back(std::make_unique<TEinspannAnker>());
  p.PKE[2]->SetPosX(-1300);
  p.PKE[2]->SetPosY(-200);
  p.PKE[2]->SetLuftschicht(p.GetAbstand());
  p.Neuberechnen();
  const double mitte = -1300.0 / 3;
  const double quadrate =
      std::pow(900 - mitte, 2) + std::pow(-900 - mitte, 2) + std::pow(-1300 - mitte, 2);
  const double starr = 1.0 / 3 + (0 - mitte) * (900 - mitte) / quadrate;
  EXPECT_NUM_NEAR(p.StarrVerhaeltnis(), 1300.0 / 2200 / starr, 1e-5);
  // What it costs (docs/using-the-program.md): 108,3 %, where every load
  // of the rigid panel's share would give 99,6 %.
  const TEinspannAnker& a = *p.PKE[0];
  TEinspannAuswertung A = p.Auswerten(a);
  const auto groesste = [](const std::array<float, 9>& u) {
    return *std::max_element(u.begin(), u.end());
  };
  EXPECT_EQ(Runden(100 * groesste(p.Auslastungen(a, A)), 1), "108,3");
  for (TLastSerie* s : {&A.N_d, &A.V_zd, &A.M_yd, &A.M_zd, &A.M_id}) {
    for (float& x : *s) x /= p.StarrVerhaeltnis();
  }
  EXPECT_EQ(Runden(100 * groesste(p.Auslastungen(a, A)), 1), "99,6");
  EXPECT_NE(p.Hinweistext(100)
                .Text(karvelo::kDeutsch)
                .find("größeren Anteil nachgewiesen. Dieser Anteil ist das 1,09-Fache des größten "
                      "Anteils einer starren Platte auf gleich steifen Ankern; ein weiterer Anker "
                      "zwischen den äußeren entlastet sie nicht."),
            std::string::npos)
      << p.Hinweistext(100).Text(karvelo::kDeutsch);
  EXPECT_NE(p.Hinweistext(100)
                .Text(karvelo::kEnglisch)
                .find("larger share. That share is 1,09 times the largest share of a rigid panel "
                      "on equally stiff anchors; a further anchor between the outer ones does not "
                      "relieve them."),
            std::string::npos)
      << p.Hinweistext(100).Text(karvelo::kEnglisch);
  // On two anchors the lever rule is statics: nothing to say.
  TFertigteilEJ zwei;
  EXPECT_NUM_NEAR(zwei.StarrVerhaeltnis(), 1, 1e-6);
  EXPECT_EQ(zwei.Hinweistext(100).Text(karvelo::kDeutsch).find("starren"), std::string::npos);
}

// Without an anchor between the outer ones (761 / 761 / −843 mm: two at
// one outermost place) the note does not say that a further anchor between
// them relieves nothing; with one there (761 / 0 / −843) it does.
TEST_F(FertigteilEJTest, NoteNamesTheAnchorBetweenTheOuterOnesOnlyWhereOneStandsThere) {
  for (const float mitte : {761.0f, 0.0f}) {
    SCOPED_TRACE(mitte);
    TFertigteilEJ p;
    p.PKE.insert(p.PKE.begin() + 1, std::make_unique<TEinspannAnker>());
    const float x[3] = {761, mitte, -843};
    for (std::size_t i = 0; i < 3; ++i) {
      p.PKE[i]->SetPosX(x[i]);
      p.PKE[i]->SetPosY(-200);
      p.PKE[i]->SetLuftschicht(p.GetAbstand());
    }
    p.Neuberechnen();
    const std::string de = p.Hinweistext(100).Text(karvelo::kDeutsch);
    const std::string en = p.Hinweistext(100).Text(karvelo::kEnglisch);
    const bool zwischen = mitte == 0;
    EXPECT_EQ(de.find("entlastet sie nicht") != std::string::npos, zwischen) << de;
    EXPECT_EQ(en.find("does not relieve them") != std::string::npos, zwischen) << en;
    if (!zwischen) {
      EXPECT_NE(de.find("-Fache des größten Anteils einer starren Platte auf gleich steifen "
                        "Ankern."),
                std::string::npos)
          << de;
      EXPECT_NE(en.find(" times the largest share of a rigid panel on equally stiff anchors."),
                std::string::npos)
          << en;
    }
  }
}

// A smaller height moves every anchor at an outermost X to mid-height, as
// it carries, whatever the list's order: the five anchors 2599 mm twice,
// 845 and −2565 twice at heights of their own ended at −134 / 0 / −31 / 0 /
// −31 in one order and −103 / 0 / 0 / 62 / 0 in another (std::minmax_element
// picked one anchor of each place by its place in the list).
TEST_F(FertigteilEJTest, SmallerHeightMovesEveryAnchorAtAnOutermostPlaceWhateverTheOrder) {
  struct Anker {
    float x, y;
  };
  const std::vector<Anker> anker = {
      {2599, -150}, {2599, 60}, {845, -120}, {-2565, 30}, {-2565, -240}};
  std::vector<std::size_t> folge = {0, 1, 2, 3, 4};
  std::vector<float> soll;
  int32_t folgen = 0;
  do {
    // The file's order (decreasing X), the anchors at one place either way.
    if (anker[folge[0]].x != 2599 || anker[folge[1]].x != 2599 || anker[folge[2]].x != 845) {
      continue;
    }
    SCOPED_TRACE(std::to_string(folge[0]) + std::to_string(folge[1]) + " " +
                 std::to_string(folge[3]) + std::to_string(folge[4]));
    TFertigteilEJ p;
    p.SetBreite(6000);
    p.SetHoehe(1600);
    p.PKE.clear();
    for (const std::size_t i : folge) {
      auto a = std::make_unique<TEinspannAnker>();
      a->SetPosX(anker[i].x);
      a->SetPosY(anker[i].y);
      p.PKE.push_back(std::move(a));
    }
    p.SetHoehe(1220);
    std::vector<float> y(anker.size());
    for (std::size_t k = 0; k < folge.size(); ++k) y[folge[k]] = p.PKE[k]->GetPosY();
    // The outer four at mid-height; the middle one keeps its height against
    // the middle of the sides' mean heights: −120 − (−45 − 105) / 2.
    EXPECT_EQ(y[0], 0);
    EXPECT_EQ(y[1], 0);
    EXPECT_EQ(y[3], 0);
    EXPECT_EQ(y[4], 0);
    EXPECT_FLOAT_EQ(y[2], -120 - (-45.0f - 105.0f) / 2);
    if (soll.empty()) soll = y;
    EXPECT_EQ(y, soll);
    ++folgen;
  } while (std::next_permutation(folge.begin(), folge.end()));
  EXPECT_EQ(folgen, 4);
}

// A new width puts every anchor at an outermost place exactly at its
// edge's place, whichever of them the list holds first: of two anchors at
// one outermost place the one std::minmax_element did not pick moved by its
// share of the way between the outer two, a float's last bit off the edge.
TEST_F(FertigteilEJTest, NewWidthPutsEveryAnchorAtAnOutermostPlaceExactlyAtItsEdge) {
  struct Fall {
    std::vector<float> x;
    float breite;
  };
  // Layouts whose share comes out a last bit off 1 on one side.
  const Fall faelle[] = {{{459.8f, 459.8f, 100, -2138.5f}, 3831.6f},
                         {{842.8f, 100, -276.6f, -276.6f}, 3904.8f},
                         {{589.9f, 589.9f, -300, -2697.9f, -2697.9f}, 5133.2f},
                         {{1355.1f, 1355.1f, 90, -251.2f, -251.2f}, 1653.7f}};
  for (const auto& [x, breite] : faelle) {
    SCOPED_TRACE(std::to_string(x.front()) + " " + std::to_string(breite));
    TFertigteilEJ p;
    p.SetBreite(6000);
    while (p.PKE.size() < x.size()) p.PKE.push_back(std::make_unique<TEinspannAnker>());
    for (std::size_t i = 0; i < x.size(); ++i) p.PKE[i]->SetPosX(x[i]);
    p.SetBreite(breite);
    const float rand = p.GetBreite() / 2 - p.GetBreite() / 5;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i] == x.front()) {
        EXPECT_EQ(p.PKE[i]->GetPosX(), rand) << i;
      } else if (x[i] == x.back()) {
        EXPECT_EQ(p.PKE[i]->GetPosX(), -rand) << i;
      }
    }
  }
}

// Two anchors at one PosX give the lever rule nothing to divide by: every
// load stays a number, each of the two taking the whole load.
TEST_F(FertigteilEJTest, AnchorsAtOnePlaceKeepTheLoadsFinite) {
  TFertigteilEJ p;
  p.PKE[0]->SetPosX(0);
  p.PKE[1]->SetPosX(0);
  const std::vector<float> r = p.Anker_LastVerteilung(1.0f, 0);
  EXPECT_EQ(r[0], 3);
  EXPECT_EQ(r[1], 3);
  EXPECT_EQ(p.Querkraft_Hebelverhaeltnis(), 1);
  EXPECT_NUM_NEAR(p.Querkraft_v_ZGd(), 3 * 1.35, 1e-5);
  const TEinspannAuswertung A = p.Auswerten(*p.PKE[0]);
  for (int k = 0; k < LastKombinationen; ++k) {
    EXPECT_TRUE(std::isfinite(A.V_zd[static_cast<std::size_t>(k)])) << k;
    EXPECT_TRUE(std::isfinite(A.M_yd[static_cast<std::size_t>(k)])) << k;
  }
  EXPECT_FALSE(p.CheckAnkerAbstand(100));
}

TEST_F(FertigteilEJTest, TakingOverAnotherPanel) {
  TFertigteilEJ q;
  q.SetBreite(2400);
  q.SetHoehe(1400);
  q.SetDicke(180);
  q.SetAbstand(120);
  q.SetDecke(250);
  q.SetWandBeton("C30/37");
  q.SetWindLastZone(3);
  q.SetEigenlast(1.5f);
  q.SetWindInnenOben(true);
  q.Form.emplace_back();
  q.PKE[0]->SetAnkertyp("PK-E");
  q.PKE[0]->SetLaststufe(4);
  q.PKE[0]->SetBewehrungBetondeckung(30);
  q.PKE[0]->SetBewehrung_Edelstahl(true);
  q.PKE[0]->SetLaenge(777);
  q.PKE[1]->SetPosX(-500);
  q.SetHolmLast(0.5f);
  q.SetGelaenderHoehe(250);
  q.SetHolmWindUeberlagerung(false);
  q.SetGelaenderGeschlossen(true);
  q.SetGelaenderGewicht(0.3f);
  q.SetBetonwichte(24);

  TFertigteilEJ p;
  p.MaszeUebernehmen("Kopie", q);
  EXPECT_EQ(p.PlattenName, "Kopie");
  EXPECT_EQ(p.GetBreite(), 2400);
  EXPECT_EQ(p.GetHoehe(), 1400);
  EXPECT_EQ(p.GetDicke(), 180);
  EXPECT_EQ(p.GetAbstand(), 120);
  EXPECT_EQ(p.GetDecke(), 250);
  EXPECT_EQ(p.GetWandBeton(), "C30/37");
  EXPECT_EQ(p.GetWindLastZone(), 3);
  EXPECT_EQ(p.GetEigenlast(), 1.5f);
  EXPECT_TRUE(p.GetWindInnenOben());
  EXPECT_EQ(p.Form.size(), 1u);
  EXPECT_EQ(p.GetBetonwichte(), 25);  // not copied
  EXPECT_EQ(p.PKE[0]->GetAnkerTyp(true), "PK-E");
  EXPECT_EQ(p.PKE[0]->GetLaststufe(), 4);
  EXPECT_EQ(p.PKE[0]->GetBewehrungBetondeckung(), 30);
  EXPECT_TRUE(p.PKE[0]->GetBewehrung_Edelstahl());
  EXPECT_EQ(p.PKE[0]->GetLaenge(), 777);
  EXPECT_EQ(p.PKE[1]->GetPosX(), -500);
  EXPECT_EQ(p.GetHolmLast(), 0.5f);
  EXPECT_EQ(p.GetHolmHoehe(), q.GetHolmHoehe());
  EXPECT_EQ(p.GetGelaenderHoehe(), 250);
  EXPECT_FALSE(p.GetHolmWindUeberlagerung());
  EXPECT_TRUE(p.GetGelaenderGeschlossen());
  EXPECT_EQ(p.GetGelaenderGewicht(), 0.3f);
}

}  // namespace
