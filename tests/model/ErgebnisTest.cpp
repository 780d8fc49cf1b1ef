// The result structures of the three families: after any input and one
// recalculation, every value equals that of a fresh object built from the
// same inputs (its project block read into a new object), so no step is
// left stale; and the decisions of the results (lights, governing checks,
// required checks) on the cases that matter.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "core/Section.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/Verdollung.h"
#include "tests/support/ErgebnisText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VKABetonInteraktion.h"

namespace {

using karvelo::Ampel;
using karvelo::test::ErgebnisText;

class ErgebnisTest : public karvelo::test::GlobalsTest {};

template <class T>
struct Eingabe {
  const char* name;
  std::function<void(T&)> setzen;
};

// --- No stale value -----------------------------------------------------------------

TEST_F(ErgebnisTest, ChannelInputRecalculatedEqualsFreshElement) {
  const std::string standard = ErgebnisText(VKA_Ergebnis(TSchieneFertigteil()));
  const std::vector<Eingabe<TSchieneFertigteil>> faelle = {
      {"tension 30 kN", [](auto& e) { e.Staendige_ZugLasten[0] = 30; }},
      {"shear 10 kN", [](auto& e) { e.Staendige_QuerLasten[0] = 10; }},
      {"second screw",
       [](auto& e) {
         e.Schraubenraster[1] = 50;
         e.Staendige_ZugLasten[1] = 4;
         e.Staendige_QuerLasten[1] = 2;
       }},
      {"first slot emptied",
       [](auto& e) {
         e.Schraubenraster[1] = e.Schraubenraster[0];
         e.Staendige_ZugLasten[1] = 5;
         e.Schraubenraster[0] = 0;
         e.Staendige_ZugLasten[0] = 0;
       }},
      {"characteristic loads",
       [](auto& e) {
         e.SetDesignLasten(false);
         e.Veraenderliche_ZugLasten[0] = 2;
         e.Veraenderliche_QuerLasten[0] = 1;
       }},
      {"channel 40/25 300 mm", [](auto& e) { e.SchieneSetzen("VKA-CE 40/25", 300); }},
      {"thickness and edge",
       [](auto& e) {
         e.SetDicke(120);
         e.SetRandabstand_c_11(60);
       }},
      {"end distances",
       [](auto& e) {
         e.SetRandabstand_e_21(80);
         e.SetRandabstand_e_22(90);
       }},
      {"concrete C30/37 uncracked",
       [](auto& e) {
         e.Beton.SetBeton("C30/37");
         e.Beton.Setgerissen(false);
       }},
      {"stirrups", [](auto& e) { e.SetZugbewehrung(true); }},
      {"splitting reinforcement", [](auto& e) { e.SetSpaltzugbewehrung(true); }},
      {"bars", [](auto& e) { e.SetQuerbewehrung(true); }},
      {"lever arm", [](auto& e) { e.VTR.SetHebelarm(10); }},
      {"screw M12 in a 38/17 channel",
       [](auto& e) {
         e.SchieneSetzen("VKA-CE 38/17", 150);
         e.VTR.MaszeSetzen("M12", "A4-70", e.VKA.GetName(), e.Beton.DruckWert());
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    f.setzen(e);
    e.Neuberechnen();
    const std::string jetzt = ErgebnisText(VKA_Ergebnis(e));
    EXPECT_NE(jetzt, standard);
    TSchieneFertigteil frisch;
    frisch.Laden(karvelo::Section(e.SpeicherText()));
    EXPECT_ERGEBNIS_GLEICH(jetzt, ErgebnisText(VKA_Ergebnis(frisch)), 1e-4);
  }
}

// A screw load of 30 kN read 0.2433 for the stud steel check until the stud
// sweep was run by hand as well.
TEST_F(ErgebnisTest, ChannelStudCheckFollowsTheScrewLoad) {
  TSchieneFertigteil e;
  EXPECT_NUM_NEAR(VKA_Ergebnis(e).Zug[0], 0.2433, 1e-4);
  e.Staendige_ZugLasten[0] = 30;
  e.Neuberechnen();
  EXPECT_NUM_NEAR(VKA_Ergebnis(e).Zug[0], 2.4328, 1e-4);
}

TEST_F(ErgebnisTest, HangerPanelInputRecalculatedEqualsFreshPanel) {
  const std::string standard = ErgebnisText(PKH_Ergebnis(TFertigteilHZ()));
  const std::vector<Eingabe<TFertigteilHZ>> faelle = {
      {"height", [](auto& p) { p.SetHoehe(4200); }},
      {"width", [](auto& p) { p.SetBreite(5000); }},
      {"thickness", [](auto& p) { p.SetDicke(150); }},
      {"wall distance", [](auto& p) { p.SetAbstand(220); }},
      {"line load", [](auto& p) { p.SetEigenlast(2); }},
      {"wind zone 3", [](auto& p) { p.SetWindLastZone(3); }},
      {"brick facing",
       [](auto& p) {
         p.SetRiemchenDicke(20);
         p.SetRiemchenWichte(18);
       }},
      {"tooth anchors above, dowels below", [](auto& p) { p.BauteileInit("ZH", "H1", "VD"); }},
      {"hanger level 38",
       [](auto& p) {
         p.PKH1().SetLastStufe("38,0");
         p.PKH2().SetLastStufe("38,0");
       }},
      {"upper parts lower down",
       [](auto& p) {
         p.DZo1().SetPosY(p.DZo1().GetPosY() - 300);
         p.DZo2().SetPosY(p.DZo2().GetPosY() - 300);
       }},
      {"partial factors",
       [](auto& p) {
         for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z)
           p.Bauteil(z).SetGammaAktiv(true);
       }},
      {"additional load", [](auto& p) { p.SetZusatzLast(3); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ p;
    f.setzen(p);
    p.Neuberechnen();
    const std::string jetzt = ErgebnisText(PKH_Ergebnis(p));
    EXPECT_NE(jetzt, standard);
    TFertigteilHZ frisch;
    frisch.Laden(p.SpeicherText());
    EXPECT_ERGEBNIS_GLEICH(jetzt, ErgebnisText(PKH_Ergebnis(frisch)), 1e-4);
  }
}

TEST_F(ErgebnisTest, RestraintPanelInputRecalculatedEqualsFreshPanel) {
  const std::string standard = ErgebnisText(PKE_Ergebnis(TFertigteilEJ()));
  const std::vector<Eingabe<TFertigteilEJ>> faelle = {
      {"height", [](auto& p) { p.SetHoehe(1200); }},
      {"width", [](auto& p) { p.SetBreite(4000); }},
      {"thickness", [](auto& p) { p.SetDicke(160); }},
      {"wall distance", [](auto& p) { p.SetAbstand(150); }},
      {"handrail load", [](auto& p) { p.SetHolmLast(1); }},
      {"railing",
       [](auto& p) {
         p.SetGelaenderHoehe(400);
         p.SetGelaenderGeschlossen(true);
       }},
      {"anchors lower", [](auto& p) { p.SetAnkerPosY(-300); }},
      {"wind from below", [](auto& p) { p.SetWindInnenUnten(true); }},
      {"wind zone 2", [](auto& p) { p.SetWindLastZone(2); }},
      {"level 4",
       [](auto& p) {
         for (auto& a : p.PKE) a->MaszeSetzen("3");
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilEJ p;
    f.setzen(p);
    p.Neuberechnen();
    const std::string jetzt = ErgebnisText(PKE_Ergebnis(p));
    EXPECT_NE(jetzt, standard);
    TFertigteilEJ frisch;
    frisch.Laden(p.SpeicherText());
    EXPECT_ERGEBNIS_GLEICH(jetzt, ErgebnisText(PKE_Ergebnis(frisch)), 1e-4);
  }
}

// --- Decisions of the channel result ------------------------------------------------------

TEST_F(ErgebnisTest, ChannelWithoutLoadsNamesOnlyTheFirstTensionCheck) {
  TSchieneFertigteil e;
  for (auto* v : {&e.Staendige_ZugLasten, &e.Staendige_QuerLasten}) (*v)[0] = 0;
  e.Neuberechnen();
  const TVKAErgebnis r = VKA_Ergebnis(e);
  for (float v : r.Zug) EXPECT_EQ(v, 0);
  for (float v : r.Quer) EXPECT_EQ(v, 0);
  for (float v : r.Inter) EXPECT_EQ(v, 0);
  EXPECT_EQ(r.MassgebendZugTitel(), 142);  // "5.1 Stahlbruch Anker"
  EXPECT_EQ(r.MassgebendQuerTitel(), 0);   // no name
  EXPECT_EQ(r.MassgebendInter, 0);         // no name either
}

TEST_F(ErgebnisTest, ChannelReinforcementDecidesWhichTensionChecksApply) {
  TSchieneFertigteil e;
  e.Staendige_ZugLasten[0] = 10;
  e.SetZugbewehrung(true);
  e.SetSpaltzugbewehrung(true);
  e.Neuberechnen();
  const TVKAErgebnis r = VKA_Ergebnis(e);
  EXPECT_FALSE(r.ZugErforderlich(6));
  EXPECT_FALSE(r.ZugErforderlich(7));
  EXPECT_TRUE(r.ZugErforderlich(5));
  EXPECT_EQ(r.ZugU[6], 0);
  EXPECT_EQ(r.ZugU[7], 0);
  EXPECT_EQ(r.ZugZusammenfassung()[6], 0);
  EXPECT_EQ(r.ZugZusammenfassung()[7], 0);
}

// Only the hanger reinforcement takes the cone (its steel and anchorage are
// 5.10 and 5.11). Shear bars or the pry-out reinforcement alone verify
// nothing in tension: the page and the report's summary keep the cone
// check, so a failing cone is never summed up as fulfilled.
TEST_F(ErgebnisTest, SummaryKeepsTheConeCheckWithoutHangerReinforcement) {
  struct Fall {
    const char* name;
    bool quer, zusatz;
  };
  const Fall faelle[] = {
      {"shear bars", true, false},
      {"supplementary reinforcement alone", false, true},
      {"supplementary reinforcement and shear bars", true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil q;
    q.Staendige_ZugLasten[0] = 10;
    q.SetQuerbewehrung(f.quer);
    q.SetZusatzBewehrung(f.zusatz);
    q.Neuberechnen();
    const TVKAErgebnis s = VKA_Ergebnis(q);
    EXPECT_GT(s.Zug[6], 0);
    EXPECT_TRUE(s.ZugErforderlich(6));
    EXPECT_EQ(s.ZugU[6], s.Zug[6]);
    EXPECT_EQ(s.ZugZusammenfassung()[6], s.ZugU[6]);
  }
}

// The pry-out reinforcement (it reduces k8 of the pry-out check) leaves the
// tension verdicts as they are without it: a VKA-CE 28/15 at c1,1 = 60 mm
// under 7,5 kN fails its cone (about 124 %), and with the flag the overview
// and the summary still fail by the cone (they once showed 75 % and
// "fulfilled").
TEST_F(ErgebnisTest, SupplementaryReinforcementAloneLeavesAFailingConeFailed) {
  const auto element = [](bool zusatz) {
    TSchieneFertigteil e;
    e.SetRandabstand_c_11(60);
    e.Staendige_ZugLasten[0] = 7.5f;
    e.SetZusatzBewehrung(zusatz);
    e.Neuberechnen();
    return VKA_Ergebnis(e);
  };
  const TVKAErgebnis ohne = element(false);
  const TVKAErgebnis mit = element(true);
  ASSERT_GT(mit.Zug[6], 1.2f);
  ASSERT_LT(mit.Zug[6], 1.3f);
  EXPECT_TRUE(mit.ZugErforderlich(6));
  EXPECT_EQ(mit.ZugU, ohne.ZugU);
  EXPECT_EQ(mit.ZugZusammenfassung(), ohne.ZugZusammenfassung());
  EXPECT_EQ(mit.ZugZusammenfassung()[6], mit.Zug[6]);
  EXPECT_EQ(mit.MaxZug, mit.Zug[6]);
  EXPECT_EQ(mit.MassgebendZug, 6);
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(mit.MaxZug, 1));
}

TEST_F(ErgebnisTest, GoverningEntryIsTheFirstOfEqualsAndNeverHidesANaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    const char* name;
    std::vector<float> werte;
    std::size_t index;
  };
  const Fall faelle[] = {
      {"all zero", {0, 0, 0}, 0},
      {"first of equals", {0.2f, 0.7f, 0.7f}, 1},
      {"largest", {0.2f, 0.1f, 1.3f}, 2},
      {"NaN after a larger value", {0.9f, nan, 0.1f}, 1},
      {"infinite", {0.9f, std::numeric_limits<float>::infinity(), 2}, 1},
      {"negative", {0.5f, -0.2f}, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(karvelo::MassgebendeAuslastung(f.werte), f.index);
  }
  EXPECT_TRUE(std::isnan(karvelo::GroessererWert(nan, 1)));
  EXPECT_TRUE(std::isnan(karvelo::GroessererWert(1, nan)));
  EXPECT_EQ(karvelo::GroessererWert(2, 1), 2);
}

// --- Decisions of the hanger result ------------------------------------------------------------

TEST_F(ErgebnisTest, HangerLights) {
  {
    SCOPED_TRACE("default panel");
    const TPKHErgebnis r = PKH_Ergebnis(TFertigteilHZ());
    EXPECT_EQ(r.Haengerampel, Ampel::Gruen);
    EXPECT_EQ(r.Einbauteilampel, Ampel::Gruen);
    EXPECT_EQ(r.Druckschraube[0], Ampel::Gruen);
  }
  {
    SCOPED_TRACE("hanger on a channel with every check met: white");
    TFertigteilHZ p;
    p.PKH1().SetEinbauteil("VKA-CE 38/17", "");
    p.PKH2().SetEinbauteil("VKA-CE 38/17", "");
    p.Neuberechnen();
    EXPECT_EQ(PKH_Ergebnis(p).Einbauteilampel, Ampel::Weiss);
  }
  {
    SCOPED_TRACE("standard insert, thickness below the hanger's minimum: red");
    TFertigteilHZ p;
    p.SetDicke(p.PKH1().GetMinBetondicke() - 10);
    p.Neuberechnen();
    EXPECT_EQ(PKH_Ergebnis(p).Einbauteilampel, Ampel::Rot);
  }
  {
    SCOPED_TRACE("standard insert, cover below the insert's: yellow");
    TFertigteilHZ p;
    p.SetDicke(p.PKH1().GetMinBetondicke() + 5);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    ASSERT_TRUE(r.Haenger[0].MinDicke);
    ASSERT_FALSE(r.Haenger[0].MinBetondeckung);
    EXPECT_EQ(r.Einbauteilampel, Ampel::Gelb);
  }
}

TEST_F(ErgebnisTest, HangerSupportsWithoutTensionAndTheirCombinations) {
  TFertigteilHZ p;
  p.SetWindLastZone(1);
  p.Neuberechnen();
  TPKHErgebnis r = PKH_Ergebnis(p);
  const TPKHStuetze& o = r.Stuetze[0];
  ASSERT_GE(o.MinLast, 0);
  ASSERT_GE(r.Stuetze[1].MinLast, 0);
  // No tension: a plate is a reminder (yellow), no plate hides the light.
  EXPECT_EQ(r.DruckZugAnker[0], o.PBreite > 0 ? Ampel::Gelb : Ampel::Keine);
  for (int32_t z : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2}) p.Bauteil(z).MaszeSetzen("-");
  p.Neuberechnen();
  r = PKH_Ergebnis(p);
  ASSERT_EQ(r.Stuetze[0].PBreite, 0);
  EXPECT_EQ(r.DruckZugAnker[0], Ampel::Keine);

  // The combination of the largest design load carries the wind factor of
  // the partial-factor mode: 1.5 for pressure; suction 1.2 with the mode on.
  const TPKHKombination& k = r.KombiMax[0];
  EXPECT_TRUE(k.Gefunden);
  EXPECT_TRUE(k.WindDruck);
  EXPECT_NUM_NEAR(k.Faktor1, 1.35, 1e-6);
  EXPECT_NUM_NEAR(k.Faktor2, 1.5, 1e-6);
  EXPECT_NUM_NEAR(r.KombiMin[0].Faktor2, 1.5, 1e-6);
  for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z)
    p.Bauteil(z).SetGammaAktiv(true);
  p.Neuberechnen();
  r = PKH_Ergebnis(p);
  for (const TPKHKombination& m : {r.KombiMin[0], r.KombiMin[1]}) {
    EXPECT_TRUE(m.Gefunden);
    EXPECT_FALSE(m.WindDruck);
    EXPECT_NUM_NEAR(m.Faktor1, 1.0, 1e-6);
    EXPECT_NUM_NEAR(m.Faktor2, 1.2, 1e-6);
  }

  // A largest design load from the permanent load alone (both winds pull):
  // no wind combination equals it, the page shows 1,00 and 0,00. The pair's
  // combination is that of the part whose design load governs: with the
  // second part still pushed by the wind, its combination is found.
  p.DZu1().SetWindDruck(-1);
  p.DZu1().SetWindsog(-2);
  r = PKH_Ergebnis(p);
  ASSERT_GT(p.DZu2().GetMaxLast(), p.DZu1().GetMaxLast());
  EXPECT_TRUE(r.KombiMax[1].Gefunden);
  p.DZu2().SetWindDruck(-1);
  p.DZu2().SetWindsog(-2);
  r = PKH_Ergebnis(p);
  EXPECT_FALSE(r.KombiMax[1].Gefunden);
  EXPECT_TRUE(r.KombiMax[1].WindDruck);
  EXPECT_EQ(r.KombiMax[1].Faktor1, 1);
  EXPECT_EQ(r.KombiMax[1].Faktor2, 0);
  EXPECT_TRUE(r.KombiMin[1].Gefunden);
}

// Each part of a pair is judged by its own load over its own permissible
// value; the pair's row takes the part that governs. The rows once took the
// larger load over the first part's permissible value: a second part of
// another type, or a second hanger at another level, was judged by the
// first one's data.
TEST_F(ErgebnisTest, HangerPairUtilisationsTakeEachPartsOwnPermissibleValue) {
  TFertigteilHZ p;
  p.SetWindLastZone(1);
  p.Neuberechnen();
  // The second support of the upper pair carries more, with a permissible
  // load of its own.
  p.DZo2().SetDrucklast(p.DZo2().GetDrucklast() + 2);
  p.DZo2().SetWindsog(-3);
  for (int32_t k = 0;
       k < DS_Typen && p.DZo2().GetZulaessigeDruckLast() == p.DZo1().GetZulaessigeDruckLast();
       ++k) {
    p.DZo2().MaszeSetzen(std::to_string(k));
  }
  ASSERT_NE(p.DZo2().GetZulaessigeDruckLast(), p.DZo1().GetZulaessigeDruckLast());
  const TPKHErgebnis r = PKH_Ergebnis(p);
  const TBauteil& o1 = p.DZo1();
  const TBauteil& o2 = p.DZo2();
  ASSERT_GT(o2.GetMaxLast(), o1.GetMaxLast());
  const TPKHPaarAuslastung& u = r.PaarAuslastung[0];
  const float d1 = std::fabs(o1.GetMaxLast() / o1.GetZulaessigeDruckLast());
  const float d2 = std::fabs(o2.GetMaxLast() / o2.GetZulaessigeDruckLast());
  EXPECT_NUM_REL(u.Druck, std::max(d1, d2), 1e-6);
  EXPECT_EQ(u.DruckTeil, d2 >= d1 ? 1 : 0);
  const float e1 = o1.GetMaxLast() / o1.GetZulaessigeDruckLastET();
  const float e2 = o2.GetMaxLast() / o2.GetZulaessigeDruckLastET();
  EXPECT_NUM_REL(u.DruckET, std::max(e1, e2), 1e-6);
  // No tension on either: the value nearer to a tension.
  const float zug = std::min(o1.GetMinLast(), o2.GetMinLast());
  ASSERT_GT(zug, 0);
  EXPECT_NUM_REL(u.ZugET, -zug / o1.GetZulaessigeLast(), 1e-6);
  // Hangers at two levels: each by its own permissible load.
  p.PKH2().SetLastStufe("13,5");
  p.PKH1().SetLastStufe("22,0");
  const TPKHErgebnis h = PKH_Ergebnis(p);
  EXPECT_EQ(h.HaengerMassgebend, 1);
  EXPECT_NUM_REL(h.HaengerPaarAuslastung, p.PKH2().GetLast() / p.PKH2().GetZulaessigeLast(), 1e-6);
  // An uplift of either hanger cannot be carried at all.
  p.PKH2().SetLast(-1);
  EXPECT_TRUE(std::isinf(PKH_Ergebnis(p).HaengerPaarAuslastung));
  // A load that is no number is no utilisation that passes.
  p.DZo1().SetWindDruck(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(PKH_Ergebnis(p).PaarAuslastung[0].Druck));
}

// Two hangers alike that carry alike: the side whose companion parts
// differ is the one the sheet proves and its section draws, in a panel and
// in its mirror image alike (the tie once fell to PKH1 whatever stood
// beside it, and the section drew PKH1 with the other side's parts).
TEST_F(ErgebnisTest, TiedHangersAreToldApartByThePartsOfTheirSides) {
  std::vector<int32_t> gewaehlt;
  for (const int32_t seite : {0, 1}) {
    SCOPED_TRACE(seite);
    TFertigteilHZ p;
    p.BauteileInit("DS", "H1", "VD");
    p.Neuberechnen();
    TBauteil& unten = seite == 0 ? p.DZu1() : p.DZu2();
    unten.DetailName = "VD9";
    const TPKHErgebnis r = PKH_Ergebnis(p);
    ASSERT_EQ(r.Haenger[0].Auslastung, r.Haenger[1].Auslastung);
    gewaehlt.push_back(r.HaengerMassgebend);
  }
  // The same side both times: PKH1 in the panel, PKH2 in its mirror image.
  EXPECT_EQ(gewaehlt[0], 1 - gewaehlt[1]);
}

// Three anchors, the outer two alike and both with the larger share, the
// centre of gravity in the middle: the governing one is told by where its
// neighbours stand, so that a panel (1000 / 400 / -1000) and its mirror
// image (1000 / -400 / -1000) name the same anchor; the tie once fell to
// the first of the list.
TEST_F(ErgebnisTest, RestraintAnchorsAlikeAtOneDistanceGovernByTheirNeighbours) {
  std::vector<int32_t> massgebend;
  for (const float mitte : {400.0f, -400.0f}) {
    SCOPED_TRACE(mitte);
    TFertigteilEJ p;
    p.SetHolmLast(1);
    p.PKE.insert(p.PKE.begin() + 1, std::make_unique<TEinspannAnker>());
    const float x[3] = {1000, mitte, -1000};
    for (std::size_t i = 0; i < 3; ++i) {
      p.PKE[i]->SetPosX(x[i]);
      p.PKE[i]->SetPosY(-200);
      p.PKE[i]->SetLuftschicht(p.GetAbstand());
    }
    // The middle one stronger: it governs nothing, but the anchors differ.
    p.PKE[1]->SetLaststufe(p.PKE[0]->GetLaststufe() + 2);
    p.Neuberechnen();
    const TPKEErgebnis r = PKE_Ergebnis(p);
    ASSERT_TRUE(r.AnkerUngleich);
    ASSERT_EQ(p.Auslastungen(*p.PKE[0], p.Auswerten(*p.PKE[0])),
              p.Auslastungen(*p.PKE[2], p.Auswerten(*p.PKE[2])));
    ASSERT_NE(r.MassgebenderAnker, 1);
    massgebend.push_back(r.MassgebenderAnker);
  }
  EXPECT_EQ(massgebend[0], 2 - massgebend[1]);
}

TEST_F(ErgebnisTest, HangerDowelSleeves) {
  TFertigteilHZ p;
  p.BauteileInit("DS", "H1", "VD");
  p.Neuberechnen();
  EXPECT_TRUE(PKH_Ergebnis(p).HuelsenGleich);
  EXPECT_NE(PKH_Ergebnis(p).Verdollung, Ampel::Keine);
  auto& v2 = dynamic_cast<TVerdollung&>(p.DZu2());
  v2.SetHuelseOben(v2.GetHuelseOben() == "Rundhülse" ? "Ovalhülse" : "Rundhülse");
  EXPECT_FALSE(PKH_Ergebnis(p).HuelsenGleich);
}

// --- Decisions of the restraint result --------------------------------------------------------

TEST_F(ErgebnisTest, RestraintLights) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Fall {
    float u;
    Ampel verformung;
  };
  for (const Fall& f :
       {Fall{1.0f, Ampel::Gruen}, Fall{1.02f, Ampel::Gelb}, Fall{1.03f, Ampel::Gelb},
        Fall{1.031f, Ampel::Rot}, Fall{nan, Ampel::Rot}, Fall{-0.1f, Ampel::Rot}}) {
    SCOPED_TRACE(f.u);
    EXPECT_EQ(PKE_VerformungsAmpel(f.u), f.verformung);
  }
  // A largest utilisation of exactly 1.0 is not red; one that cannot be
  // computed used to pass as green.
  EXPECT_EQ(PKE_MaxAmpel(1.0f, true), Ampel::Gruen);
  EXPECT_EQ(PKE_MaxAmpel(1.0001f, true), Ampel::Rot);
  EXPECT_EQ(PKE_MaxAmpel(0.5f, false), Ampel::Gelb);
  EXPECT_EQ(PKE_MaxAmpel(nan, true), Ampel::Rot);
}

TEST_F(ErgebnisTest, RestraintDefaultPanelAndItsGoverningCheck) {
  const TPKEErgebnis r = PKE_Ergebnis(TFertigteilEJ());
  EXPECT_EQ(r.MaxAuslastung, r.Auslastung[static_cast<std::size_t>(r.Massgebend)]);
  for (float u : r.Auslastung) EXPECT_LE(u, r.MaxAuslastung);
  EXPECT_EQ(r.MassgebendTitel(), 101 + r.Massgebend);
  EXPECT_EQ(r.MaxAmpel,
            r.MaxAuslastung > 1 ? Ampel::Rot : (r.BewehrungPasst ? Ampel::Gruen : Ampel::Gelb));
}

// The concrete interaction in its linear form is compared with 1.2: the
// result carries that limit, and the governing interaction is the one
// nearest its own limit, so a failing 7.2 is never hidden behind a larger
// 7.4 that holds.
TEST_F(ErgebnisTest, ChannelConcreteInteractionCarriesTheLimitOfItsForm) {
  for (const auto& f : karvelo::test::kBetonInteraktionsFaelle) {
    SCOPED_TRACE(f.name);
    const auto e = karvelo::test::BetonInteraktionsGlied(f);
    const TVKAErgebnis r = VKA_Ergebnis(*e);
    ASSERT_EQ(r.Beton.Max_beta[8], f.form);
    EXPECT_NUM_NEAR(r.Inter[4], f.wert, 1e-3);
    EXPECT_EQ(r.Inter[4], r.Beton.Wert);  // the model's value, unchanged
    EXPECT_EQ(r.InterGrenze[4], f.grenze);
    EXPECT_EQ(r.Beton.Grenze(), f.grenze);
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(r.InterGrenze[static_cast<std::size_t>(k)], 1.0f);
    EXPECT_EQ(karvelo::AuslastungUeberschritten(r.Inter[4], r.InterGrenze[4]), !f.haelt74);
    EXPECT_EQ(r.MassgebendInter, f.massgebendInter);
    EXPECT_EQ(r.MaxInter, r.Inter[static_cast<std::size_t>(f.massgebendInter)]);
    EXPECT_EQ(r.MaxInterGrenze, r.InterGrenze[static_cast<std::size_t>(f.massgebendInter)]);
    bool alle = true;
    for (float z : r.ZugU) alle = alle && !karvelo::AuslastungUeberschritten(z);
    for (float q : r.Quer) alle = alle && !karvelo::AuslastungUeberschritten(q);
    for (int32_t k = 1; k <= 4; ++k)
      alle = alle && !karvelo::AuslastungUeberschritten(r.InterBezogen(k));
    EXPECT_EQ(alle, f.alleHalten);
  }
  // No concrete case at all: the limit 1.0.
  EXPECT_EQ(TSchieneFertigteil::InteraktionBetonGrenze(std::vector<float>(9, 0.0f)), 1.0f);
  EXPECT_EQ(TSchieneFertigteil::InteraktionBetonGrenze({}), 1.0f);
}

}  // namespace
