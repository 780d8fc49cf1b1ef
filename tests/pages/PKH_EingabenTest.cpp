// The panel-hanger page's inputs without widgets: each edit row's acceptance,
// unit, decimals and scope; the vertical limits between the support pairs;
// the wind combos with the terrain lists and the enabled wind edits; the
// plate, wind-anchor and dowel combos; the partial safety factors; the wall
// distance raised after a hanger choice; linking and unlinking an additional
// panel.

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Familie.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "pages/Eingabe.h"
#include "pages/PKH_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::EingabeUebernehmen;
using karvelo::Geltung;
using karvelo::Objektliste;
using karvelo::Tastenfilter;
using karvelo::TNachher;
using karvelo::TSeitenAnsicht;
using karvelo::TUebernahme;
using Row = karvelo::TEingabe<TFertigteilHZ>;

class PKH_EingabenTest : public karvelo::test::GlobalsTest {
 protected:
  Objektliste<TFertigteilHZ> ft_;
  std::vector<Row> zeilen_ = karvelo::PKH_Eingabezeilen();

  const Row& Zeile(const std::string& name) const {
    for (const Row& z : zeilen_) {
      if (z.Name == name) return z;
    }
    ADD_FAILURE() << "no row " << name;
    return zeilen_.front();
  }
  TUebernahme Commit(const std::string& name, const std::string& text, bool partnerAktiv = true) {
    return EingabeUebernehmen(Zeile(name), text, ft_, partnerAktiv);
  }
  static std::string Shown(const TUebernahme& u) {
    return u.Texte.empty() ? std::string() : u.Texte.front().second;
  }
  TFertigteilHZ& Neu(const std::string& name) {
    ft_.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    ft_.Objekte.back()->PlattenName = name;
    return *ft_.Objekte.back();
  }
  template <class Map>
  static auto Wert(const Map& m, const std::string& name) {
    const auto it = m.find(name);
    EXPECT_NE(it, m.end()) << name;
    return it == m.end() ? typename Map::mapped_type{} : it->second;
  }
};

// Every numeric edit of the page has its row, with the key filter, the
// select-all and the follow-up of its kind.
TEST_F(PKH_EingabenTest, EveryEditHasItsRowWithFilterSelectAllAndFollowUp) {
  struct Fall {
    const char* name;
    Tastenfilter filter;
    bool markieren;
    TNachher nachher;
    Geltung bereich;
  };
  using F = Tastenfilter;
  const Fall faelle[] = {
      {"TE_FTGeo_Hoehe", F::Vorzeichenlos, true, TNachher::BaumAnker, Geltung::Objekt},
      {"TE_FTGeo_Abstand", F::Vorzeichenlos, true, TNachher::BaumAnker, Geltung::Objekt},
      {"TE_A_DSU_Rechts", F::Vorzeichenlos, true, TNachher::Treiber, Geltung::Objekt},
      {"TE_PKH_Hoehe", F::MitVorzeichen, true, TNachher::Treiber, Geltung::Objekt},
      {"TE_DZu_Fuge", F::Vorzeichenlos, true, TNachher::BaumTreiber, Geltung::Objekt},
      {"TE_DZu2_Last_D_uwSk", F::MitVorzeichen, true, TNachher::Treiber, Geltung::Objekt},
      {"TE_q_ds", F::Vorzeichenlos, false, TNachher::Treiber, Geltung::AlleObjekte},
      {"TE_Last_c_pe1_Druck", F::Vorzeichenlos, false, TNachher::Treiber, Geltung::AlleObjekte},
      {"TE_Last_c_pe1_Sog", F::MitVorzeichen, false, TNachher::Treiber, Geltung::AlleObjekte},
      {"TE_PKH_Betonwichte", F::Vorzeichenlos, false, TNachher::Treiber, Geltung::Objekt},
      {"TE_FT_RiemchenDicke", F::Vorzeichenlos, true, TNachher::Treiber, Geltung::Objekt},
      {"TE_FH_Lage", F::Vorzeichenlos, true, TNachher::Treiber, Geltung::Objekt},
      {"TE_FH_ZusatzWindSog", F::MitVorzeichen, true, TNachher::Treiber, Geltung::Objekt},
  };
  for (const Fall& f : faelle) {
    const Row& z = Zeile(f.name);
    EXPECT_EQ(z.Filter, f.filter) << f.name;
    EXPECT_EQ(z.AllesMarkieren, f.markieren) << f.name;
    EXPECT_EQ(z.Nachher, f.nachher) << f.name;
    EXPECT_EQ(z.Bereich, f.bereich) << f.name;
  }
}

// What each edit writes for a typed text, in model units, and what it shows
// again; refused entries show the value in force.
TEST_F(PKH_EingabenTest, EditsAcceptConvertAndShowTheStoredValue) {
  TFertigteilHZ& p = ft_.Aktuell();
  struct Fall {
    const char* name;
    const char* text;
    bool geschrieben;
    const char* gezeigt;
    float (*lesen)(const TFertigteilHZ&);
    float modell;
  };
  auto hoehe = [](const TFertigteilHZ& q) { return q.GetHoehe(); };
  auto wichte = [](const TFertigteilHZ& q) { return q.GetBetonwichte(); };
  auto riemchen = [](const TFertigteilHZ& q) { return q.GetRiemchenDicke(); };
  auto eigen = [](const TFertigteilHZ& q) { return q.GetEigenlast(); };
  auto zusatz = [](const TFertigteilHZ& q) { return q.GetZusatzWindSog(); };
  auto last = [](const TFertigteilHZ& q) { return q.DZo2().GetWindSog(); };
  const Fall faelle[] = {
      {"TE_FTGeo_Hoehe", "250", true, "250,0", hoehe, 2500},
      {"TE_FTGeo_Hoehe", "250", false, "250,0", hoehe, 2500},  // the same height again
      {"TE_FTGeo_Hoehe", "0", false, "250,0", hoehe, 2500},
      {"TE_FTGeo_Hoehe", "abc", false, "250,0", hoehe, 2500},
      {"TE_PKH_Betonwichte", "24", true, "24,0", wichte, 24},
      {"TE_PKH_Betonwichte", "0", false, "24,0", wichte, 24},
      {"TE_PKH_Betonwichte", "999", false, "24,0", wichte, 24},  // beyond what a file keeps
      {"TE_FT_RiemchenDicke", "2,5", true, "2,5", riemchen, 25},
      {"TE_FT_RiemchenDicke", "101", false, "2,5", riemchen, 25},
      {"TE_FH_Eigenlast", "3,25", true, "3,2", eigen, 3.25f},  // one decimal shown, halves to even
      {"TE_FH_ZusatzWindSog", "-1,5", true, "-1,50", zusatz, -1.5f},
      {"TE_FH_ZusatzWindSog", "9999999", false, "-1,50", zusatz, -1.5f},
      {"TE_DZo2_Last_D_owSk", "-2", true, "-2,00", last, -2},
      {"TE_DZo2_Last_D_owSk", "-1-2", false, "-2,00", last, -2},
  };
  for (const Fall& f : faelle) {
    const TUebernahme u = Commit(f.name, f.text);
    EXPECT_EQ(u.Geschrieben, f.geschrieben) << f.name << " " << f.text;
    EXPECT_EQ(Shown(u), f.gezeigt) << f.name << " " << f.text;
    EXPECT_FLOAT_EQ(f.lesen(p), f.modell) << f.name << " " << f.text;
  }
}

// The wind values go into every panel; suction is negative; the hand
// value of q_p within what a file keeps.
TEST_F(PKH_EingabenTest, WindEditsWriteEveryPanelAndSuctionIsNegative) {
  TFertigteilHZ& b = Neu("B");
  for (auto& p : ft_.Objekte) p->SetWindLastZone(5);
  TUebernahme u = Commit("TE_q_ds", "1,2");
  EXPECT_EQ(Shown(u), "1,20");
  EXPECT_FLOAT_EQ(b.Get_q_p(), 1.2f);
  EXPECT_FALSE(Commit("TE_q_ds", "150").Geschrieben);
  EXPECT_FLOAT_EQ(ft_[0].Get_q_p(), 1.2f);
  u = Commit("TE_Last_c_pe1_Sog", "0,8");
  EXPECT_EQ(Shown(u), "-0,80");
  EXPECT_FLOAT_EQ(b.Get_c_pe1_Sog(), -0.8f);
  u = Commit("TE_Last_c_pe1_Druck", "0,9");
  EXPECT_FLOAT_EQ(b.Get_c_pe1_Druck(), 0.9f);
}

// The wall distance: above 45 cm refused with the range named; below the
// hangers' minimum raised to it with the message; a value within the range
// written as typed.
TEST_F(PKH_EingabenTest, WallDistanceRaisedToTheMinimumWithItsMessage) {
  TFertigteilHZ& p = ft_.Aktuell();
  const float min = p.GetMinAbstand();
  ASSERT_GT(min, 10);
  ASSERT_LE(min, 450);
  TUebernahme u = Commit("TE_FTGeo_Abstand", "30");
  EXPECT_TRUE(u.Geschrieben);
  EXPECT_EQ(u.Meldung, "");
  EXPECT_FLOAT_EQ(p.GetAbstand(), 300);
  u = Commit("TE_FTGeo_Abstand", "50");
  EXPECT_FALSE(u.Geschrieben);
  EXPECT_EQ(u.Meldung, "„Wandabstand“: 50,0 liegt außerhalb des zulässigen Bereichs von " +
                           Runden(min / 10, 1) +
                           " bis 45,0 und wird nicht übernommen, es bleibt 30,0.");
  EXPECT_EQ(Shown(u), "30,0");
  u = Commit("TE_FTGeo_Abstand", "1");
  EXPECT_TRUE(u.Geschrieben);
  EXPECT_EQ(u.Meldung, karvelo::kWandabstandMeldung);
  EXPECT_FLOAT_EQ(p.GetAbstand(), min);
  EXPECT_EQ(Shown(u), Runden(min / 10, 1));
}

// Horizontal distances keep a part in its half of the panel; the left one
// places the mirrored partner while the right edit is disabled.
TEST_F(PKH_EingabenTest, PositionsFromTheEdgesWithTheMirroredPartner) {
  TFertigteilHZ& p = ft_.Aktuell();
  const float B = p.GetBreite();
  const float x2 = p.DZo2().GetPosX();
  TUebernahme u = Commit("TE_A_DSO_Links", "50", true);
  EXPECT_FLOAT_EQ(p.DZo1().GetPosX(), B / 2 - 500);
  EXPECT_FLOAT_EQ(p.DZo2().GetPosX(), x2);  // the right edit is enabled
  u = Commit("TE_A_DSO_Links", "40", false);
  EXPECT_FLOAT_EQ(p.DZo2().GetPosX(), -B / 2 + 400);
  ASSERT_EQ(u.Texte.size(), 2u);
  EXPECT_EQ(u.Texte[1], (std::pair<std::string, std::string>{"TE_A_DSO_Rechts", "40,0"}));
  EXPECT_FALSE(Commit("TE_A_HZA_Rechts", Runden(B / 20, 1)).Geschrieben);  // half the width
  EXPECT_FALSE(Commit("TE_A_HZA_Rechts", "0").Geschrieben);
  // The hangers' height from the top edge, both hangers.
  Commit("TE_A_HZA_Hoehe", "20");
  EXPECT_FLOAT_EQ(p.PKH1().GetPosY(), p.GetHoehe() / 2 - 200);
  EXPECT_FLOAT_EQ(p.PKH2().GetPosY(), p.GetHoehe() / 2 - 200);
  EXPECT_FALSE(Commit("TE_A_HZA_Hoehe", "999999").Geschrieben);  // beyond what a file keeps
}

// The upper supports never come nearer the lower ones than the sum of both
// pairs' minimum distances, nor the lower ones nearer the upper.
TEST_F(PKH_EingabenTest, VerticalLimitsKeepTheSupportPairsApart) {
  TFertigteilHZ& p = ft_.Aktuell();
  const float H = p.GetHoehe();
  const float abstand = p.DZo1().GetMinPosY() + p.DZu1().GetMinPosY();
  const float yu = p.DZu1().GetPosY();
  // Upper supports asked to go 10 cm above the bottom edge.
  TUebernahme u = Commit("TE_A_DSO_Hoehe", Runden(H / 10 - 10, 1));
  EXPECT_FLOAT_EQ(p.DZo1().GetPosY(), yu + abstand);
  EXPECT_FLOAT_EQ(p.DZo2().GetPosY(), yu + abstand);
  EXPECT_EQ(Shown(u), Runden((H / 2 - (yu + abstand)) / 10, 1));
  // Back up; then the lower supports asked to go near the top edge.
  Commit("TE_A_DSO_Hoehe", "15");
  const float yo = p.DZo1().GetPosY();
  EXPECT_FLOAT_EQ(yo, H / 2 - 150);
  u = Commit("TE_A_DSU_Hoehe", Runden(H / 10 - 5, 1));
  EXPECT_FLOAT_EQ(p.DZu1().GetPosY(), yo - abstand);
  EXPECT_FLOAT_EQ(p.DZu2().GetPosY(), yo - abstand);
  // Within the limits the distance is taken as typed.
  Commit("TE_A_DSU_Hoehe", "20");
  EXPECT_FLOAT_EQ(p.DZu1().GetPosY(), -H / 2 + 200);
  EXPECT_FALSE(Commit("TE_A_DSU_Hoehe", "0").Geschrieben);
}

// The hanger height: below the air gap it becomes the air gap; the hangers
// are dimensioned for it.
TEST_F(PKH_EingabenTest, HangerHeightRaisedToTheAirGap) {
  TFertigteilHZ& p = ft_.Aktuell();
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->HoeheManuell = true;
  const float luft = p.PKH1().GetLuftschicht();
  TUebernahme u = Commit("TE_PKH_Hoehe", "1");
  EXPECT_FLOAT_EQ(p.PKH1().GetHoehe(), luft);
  EXPECT_FLOAT_EQ(p.PKH2().GetHoehe(), luft);
  EXPECT_EQ(Shown(u), Runden(luft / 10, 1));
  Commit("TE_PKH_Hoehe", "60");
  EXPECT_FLOAT_EQ(p.PKH1().GetHoehe(), 600);
  EXPECT_NEAR(p.PKH1().GetWinkel(), std::atan(luft / 600) * 180 / 3.14159265, 0.01);
  EXPECT_FALSE(Commit("TE_PKH_Hoehe", "-5").Geschrieben);
  EXPECT_FALSE(Commit("TE_PKH_Hoehe", "9999").Geschrieben);
}

// The joint only with lower dowels, at most the panel's largest joint.
TEST_F(PKH_EingabenTest, JointOfLowerDowelsUpToTheLargestJoint) {
  TFertigteilHZ& p = ft_.Aktuell();
  EXPECT_FALSE(Commit("TE_DZu_Fuge", "2").Geschrieben);  // no dowels below
  p.BauteileInit("DS", "H1", "VD");
  const auto& d1 = static_cast<const TVerdollung&>(p.DZu1());
  const auto& d2 = static_cast<const TVerdollung&>(p.DZu2());
  TUebernahme u = Commit("TE_DZu_Fuge", "1,5");
  EXPECT_TRUE(karvelo::MitBaum(u.Nachher));
  EXPECT_FLOAT_EQ(d1.GetFuge(), 15);
  EXPECT_FLOAT_EQ(d2.GetFuge(), 15);
  EXPECT_FALSE(Commit("TE_DZu_Fuge", Runden(p.GetMaxFuge() / 10 + 1, 1)).Geschrieben);
  EXPECT_TRUE(Commit("TE_DZu_Fuge", Runden(p.GetMaxFuge() / 10, 1)).Geschrieben);
}

// The line load stands on the wall: 0, or at least the wall distance.
TEST_F(PKH_EingabenTest, LinePositionZeroOrAtLeastTheWallDistance) {
  TFertigteilHZ& p = ft_.Aktuell();
  const std::string wand = Runden(p.GetAbstand() / 10, 1);
  EXPECT_TRUE(Commit("TE_FH_Lage", wand).Geschrieben);
  EXPECT_FLOAT_EQ(p.GetLage(), p.GetAbstand());
  TUebernahme u = Commit("TE_FH_Lage", "1");
  EXPECT_FALSE(u.Geschrieben);
  EXPECT_EQ(u.Meldung, karvelo::kLageMeldung);
  EXPECT_EQ(Shown(u), wand);
  EXPECT_TRUE(Commit("TE_FH_Lage", "0").Geschrieben);
  EXPECT_FLOAT_EQ(p.GetLage(), 0);
}

// --- Wind combos ------------------------------------------------------------------------

// A zone: every panel, terrain back to "Binnenland"; the terrain list of the
// zone; the hand values enabled where the zone needs them.
TEST_F(PKH_EingabenTest, ZoneSetsEveryPanelTheTerrainListAndTheHandValues) {
  TFertigteilHZ& b = Neu("B");
  struct Fall {
    int32_t item;
    std::vector<std::string> gelaende;
    bool q_p, c_pe;
  };
  const Fall faelle[] = {
      {0, {"Binnenland"}, false, false},
      {1, {"Binnenland", "Küste und Inseln der Ostsee"}, false, false},
      {2, {"Binnenland", "Küste und Inseln der Ostsee"}, false, false},
      {3,
       {"Binnenland", "Küste der Nord- und Ostsee und Inseln der Ostsee", "Inseln der Nordsee"},
       false,
       false},
      {4, {"Binnenland"}, true, true},
  };
  for (const Fall& f : faelle) {
    for (auto& p : ft_.Objekte) p->SetGelaendeart(1);
    ASSERT_TRUE(karvelo::PKH_WindzoneSetzen(ft_, f.item));
    EXPECT_EQ(b.GetWindLastZone(), f.item + 1);
    EXPECT_EQ(b.GetGelaendeart(), 0);
    const TSeitenAnsicht l = karvelo::PKH_GelaendeListe(ft_.Aktuell());
    EXPECT_EQ(Wert(l.Listen, "CB_W_Gelaendeart"), f.gelaende) << f.item;
    EXPECT_EQ(Wert(l.Auswahl, "CB_W_Gelaendeart"), 0);
    TSeitenAnsicht a;
    karvelo::PKH_WindFreigabe(ft_.Aktuell(), a);
    EXPECT_EQ(Wert(a.Aktiv, "TE_q_ds"), f.q_p) << f.item;
    EXPECT_EQ(Wert(a.Aktiv, "TE_Last_c_pe1_Druck"), f.c_pe) << f.item;
    EXPECT_EQ(Wert(a.Aktiv, "TE_Last_c_pe1_Sog"), f.c_pe) << f.item;
  }
  EXPECT_FALSE(karvelo::PKH_WindzoneSetzen(ft_, 5));
  EXPECT_EQ(karvelo::GelaendeListenBreite(4), 300);
  EXPECT_EQ(karvelo::GelaendeListenBreite(2), 180);
  EXPECT_EQ(karvelo::GelaendeListenBreite(3), 180);
  EXPECT_EQ(karvelo::GelaendeListenBreite(1), 0);
}

// q_p is typed in whenever the tables have none for the panel: the edit
// follows the zone, the building height and the terrain, and the page
// notes a missing value.
TEST_F(PKH_EingabenTest, HandEnteredPeakPressureWheneverTheTablesHaveNone) {
  struct Fall {
    int32_t zone, hoehe, gelaende;
    bool q_p;
  };
  const Fall faelle[] = {
      {3, 0, 0, false},  // zone 4, up to 10 m
      {3, 3, 0, true},   // zone 4, above 25 m
      {0, 3, 0, true},   // zone 1, above 25 m
      {4, 0, 0, true},   // "Sonstige", also up to 10 m
      {3, 1, 2, true},   // North Sea islands above 10 m
      {3, 0, 2, false},  // North Sea islands up to 10 m
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(karvelo::PKH_WindzoneSetzen(ft_, f.zone));
    ASSERT_TRUE(karvelo::PKH_GebaeudehoeheSetzen(ft_, f.hoehe));
    ASSERT_EQ(karvelo::PKH_GelaendeartSetzen(ft_, f.gelaende), true);
    TSeitenAnsicht a;
    ft_.Aktuell().Set_q_p(0);
    // The coefficients of zone "Sonstige" are given (a coefficient not given
    // is noted as well: HandEnteredCoefficientsNotGivenAreNoNumberAndNamed).
    ft_.Aktuell().Set_c_pe1_Druck(1);
    ft_.Aktuell().Set_c_pe1_Sog(-1.4f);
    karvelo::PKH_WindFreigabe(ft_.Aktuell(), a);
    EXPECT_EQ(Wert(a.Aktiv, "TE_q_ds"), f.q_p) << f.zone << " " << f.hoehe << " " << f.gelaende;
    EXPECT_EQ(Wert(a.Sichtbar, "LB_W_Hinweis"), f.q_p);
    EXPECT_EQ(Wert(a.Sichtbar, "LB_Gesamtlast_Hinweis"), f.q_p);
    EXPECT_EQ(Wert(a.Texte, "LB_W_Hinweis").Text, f.q_p ? "q_p muss eingegeben werden." : "");
    // Once a value is typed in, the note goes.
    ft_.Aktuell().Set_q_p(1);
    TSeitenAnsicht b;
    karvelo::PKH_WindFreigabe(ft_.Aktuell(), b);
    EXPECT_FALSE(Wert(b.Sichtbar, "LB_W_Hinweis"));
  }
  // A terrain the zone does not offer is not written.
  karvelo::PKH_WindzoneSetzen(ft_, 0);
  EXPECT_FALSE(karvelo::PKH_GelaendeartSetzen(ft_, 1));
  EXPECT_EQ(ft_.Aktuell().GetGelaendeart(), 0);
}

TEST_F(PKH_EingabenTest, HeightRatioAndWallSidesGoIntoEveryPanel) {
  TFertigteilHZ& b = Neu("B");
  const float hoehen[4] = {8000, 15000, 20000, 30000};
  for (int32_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(karvelo::PKH_GebaeudehoeheSetzen(ft_, i));
    EXPECT_FLOAT_EQ(b.GetGebaeudehoehe(), hoehen[i]);
  }
  // By position, whatever separator the item was written with.
  const float verhaeltnis[3] = {5, 1, 0.25f};
  for (int32_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(karvelo::PKH_WandverhaeltnisSetzen(ft_, i));
    EXPECT_FLOAT_EQ(b.GetWandverhaeltnis(), verhaeltnis[i]);
  }
  EXPECT_FALSE(karvelo::PKH_WandverhaeltnisSetzen(ft_, -1));
  karvelo::PKH_WandseiteSogSetzen(ft_, "C");
  karvelo::PKH_WandseiteDruckSetzen(ft_, "D");
  EXPECT_EQ(b.GetWandseiteSog(), "C");
  EXPECT_EQ(b.GetWandseiteDruck(), "D");
}

// --- Parts -----------------------------------------------------------------------------------

TEST_F(PKH_EingabenTest, PlateWindAnchorAndDowelCombosSetBothPartsOfThePair) {
  TFertigteilHZ& p = ft_.Aktuell();
  const auto& o1 = dynamic_cast<const TDruckZugAnker&>(p.DZo1());
  const auto& o2 = dynamic_cast<const TDruckZugAnker&>(p.DZo2());
  ASSERT_TRUE(karvelo::PKH_PlatteSetzen(p, true, "PK-DZA-6,0"));
  EXPECT_EQ(o1.DZIndex, 2);
  EXPECT_EQ(o2.DZIndex, 2);
  // Delete gives "-": no plate on either part.
  ASSERT_TRUE(karvelo::PKH_PlatteSetzen(p, true, "-"));
  EXPECT_EQ(o1.DZIndex, -1);
  EXPECT_EQ(o2.DZIndex, -1);
  EXPECT_FALSE(karvelo::PKH_WindAnkerSetzen(p, true, 0));  // no wind anchors
  EXPECT_FALSE(karvelo::PKH_VerdollungSetzen(p, 1));       // no dowels

  p.BauteileInit("WA", "H1", "VD");
  ASSERT_TRUE(karvelo::PKH_WindAnkerSetzen(p, true, 2));
  EXPECT_EQ(p.DZo1().DetailIndex, 3);
  EXPECT_EQ(p.DZo2().DetailIndex, 3);
  EXPECT_FLOAT_EQ(static_cast<const TWindAnker&>(p.DZo1()).GetRohr_Laenge(), p.GetDicke());
  EXPECT_FALSE(karvelo::PKH_WindAnkerSetzen(p, true, 3));
  EXPECT_FALSE(karvelo::PKH_PlatteSetzen(p, true, "PK-DZA-2,0"));
  ASSERT_TRUE(karvelo::PKH_VerdollungSetzen(p, 2));
  EXPECT_FLOAT_EQ(p.DZu1().GetDurchmesser(), 20);
  EXPECT_FLOAT_EQ(p.DZu2().GetDurchmesser(), 20);
  ASSERT_TRUE(karvelo::PKH_VerdollungSetzen(p, 0));
  EXPECT_FLOAT_EQ(p.DZu2().GetDurchmesser(), 12);
}

TEST_F(PKH_EingabenTest, PartialSafetyFactorsOnTheSupportsOfEveryPanel) {
  TFertigteilHZ& b = Neu("B");
  karvelo::PKH_TeilsicherheitSetzen(ft_, true);
  for (const TFertigteilHZ* p : {&ft_[0], &b}) {
    for (const TBauteil* t : {&p->DZo1(), &p->DZo2(), &p->DZu1(), &p->DZu2()}) {
      EXPECT_TRUE(t->GetGammaAktiv());
      EXPECT_FLOAT_EQ(t->Getgamma_Q_WS(), 1.2f);
    }
  }
  karvelo::PKH_TeilsicherheitSetzen(ft_, false);
  EXPECT_FLOAT_EQ(b.DZu2().Getgamma_Q_WS(), 1.5f);
}

// After a hanger choice the wall distance is raised to what the new hanger
// needs; a distance that suffices stays.
TEST_F(PKH_EingabenTest, WallDistanceRaisedToWhatTheChosenHangerNeeds) {
  TFertigteilHZ& p = ft_.Aktuell();
  p.SetAbstand(60);
  p.Neuberechnen();
  EXPECT_FALSE(karvelo::PKH_WandabstandAnheben(p));
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    h->SetAnkertyp("PK-H2");
    h->SetLastStufe("70,0");
  }
  p.Neuberechnen();
  ASSERT_GT(p.GetMinAbstand(), 60);
  EXPECT_TRUE(karvelo::PKH_WandabstandAnheben(p));
  EXPECT_FLOAT_EQ(p.GetAbstand(), p.GetMinAbstand());
  EXPECT_FLOAT_EQ(p.PKH1().GetLuftschicht(), p.GetMinAbstand());
}

TEST_F(PKH_EingabenTest, StandardInsertCarriesTheLoadLevel) {
  TFertigteilHZ& p = ft_.Aktuell();
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetEinbauteil("VKA-CE 50/31", "");
  karvelo::PKH_StandardEinbauteil(p);
  EXPECT_EQ(p.PKH1().Einbauteil, "PK-HE-" + p.PKH1().GesetzteLast);
  EXPECT_EQ(p.PKH2().Einbauteil, "PK-HE-" + p.PKH2().GesetzteLast);
}

// Name alignment: the name the inventory holds for the designation, into
// both parts of the pair.
TEST_F(PKH_EingabenTest, PairTakesTheNameTheProjectUsesForItsDesignation) {
  karvelo::Dokument d;
  d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  TFertigteilHZ& a = d.FT[0];
  TFertigteilHZ& b = d.FT[1];
  a.PKH1().DetailName = "H-X";
  a.PKH2().DetailName = "H-X";
  b.PKH1().DetailName = "H-Y";
  b.PKH2().DetailName = "H-Y";
  d.DetailbenennungSetzen(Detailnamen::AusDatei);
  d.InventarErstellen();
  d.DetailbenennungSetzen(Detailnamen::Automatisch);
  ASSERT_EQ(d.DetailKontrolle(a.PKH1().GetAnkerName(), a.PKH1().Einbauteil), "H-X");
  karvelo::PKH_PaarAngleichen(d, b.PKH1(), b.PKH2());
  EXPECT_EQ(b.PKH1().DetailName, "H-X");
  EXPECT_EQ(b.PKH2().DetailName, "H-X");
}

// --- Additional panel ---------------------------------------------------------------------------

// Choosing a panel links both ways and copies its lower-support loads;
// another panel releases the first; "manuell" releases the link and keeps
// the loads; deleting sets them to 0.
TEST_F(PKH_EingabenTest, AdditionalPanelLinksCopiesLoadsAndReleases) {
  TFertigteilHZ& p = ft_.Aktuell();
  TFertigteilHZ& oben1 = Neu("Oben 1");
  TFertigteilHZ& oben2 = Neu("Oben 2");
  oben1.BauteileInit("DS", "H1", "VD");
  oben2.BauteileInit("DS", "H1", "VD");
  oben2.SetBetonwichte(30);
  const std::vector<int32_t> vd = {1, 2};

  TSeitenAnsicht a = karvelo::PKH_ZusPlatteGewaehlt(ft_, 1, "Oben 1", vd);
  EXPECT_EQ(p.GetZusPlattenIndex(), 1);
  EXPECT_EQ(p.GetZusPlattenName(), "Oben 1");
  EXPECT_EQ(oben1.ZusVerbindungen, std::vector<int32_t>{0});
  EXPECT_FLOAT_EQ(p.GetZusatzLast(), oben1.DZu1().GetDrucklast());
  EXPECT_FLOAT_EQ(p.GetZusatzWindDruck(), oben1.DZu1().GetWindDruck());
  EXPECT_FLOAT_EQ(p.GetZusatzWindSog(), oben1.DZu1().GetWindSog());
  EXPECT_NE(p.GetZusatzLast(), 0);
  EXPECT_FALSE(Wert(a.Aktiv, "TE_FH_ZusatzGewicht"));
  EXPECT_EQ(Wert(a.Texte, "TE_FH_ZusatzGewicht").Text, Runden(p.GetZusatzLast(), 2));

  // Another panel: the first partner lets go.
  karvelo::PKH_ZusPlatteGewaehlt(ft_, 2, "Oben 2", vd);
  EXPECT_EQ(p.GetZusPlattenIndex(), 2);
  EXPECT_EQ(oben1.ZusVerbindungen, std::vector<int32_t>{-1});
  EXPECT_EQ(oben2.ZusVerbindungen, std::vector<int32_t>{0});
  EXPECT_FLOAT_EQ(p.GetZusatzLast(), oben2.DZu1().GetDrucklast());

  // By hand: released, the loads stay, the edits open.
  const float last = p.GetZusatzLast();
  a = karvelo::PKH_ZusPlatteGewaehlt(ft_, 0, "manually", vd);
  EXPECT_EQ(p.GetZusPlattenIndex(), -1);
  EXPECT_EQ(p.GetZusPlattenName(), "");
  EXPECT_EQ(oben2.ZusVerbindungen, std::vector<int32_t>{-1});
  EXPECT_FLOAT_EQ(p.GetZusatzLast(), last);
  EXPECT_TRUE(Wert(a.Aktiv, "TE_FH_ZusatzWindSog"));

  // Delete: loads 0, no selection, edits closed.
  karvelo::PKH_ZusPlatteGewaehlt(ft_, 1, "Oben 1", vd);
  a = karvelo::PKH_ZusatzLoeschen(ft_);
  EXPECT_EQ(p.GetZusPlattenIndex(), -1);
  EXPECT_EQ(oben1.ZusVerbindungen.front(), -1);
  EXPECT_FLOAT_EQ(p.GetZusatzLast(), 0);
  EXPECT_FLOAT_EQ(p.GetZusatzWindSog(), 0);
  EXPECT_EQ(Wert(a.Auswahl, "CB_PKH_ZusPlatte"), -1);
  EXPECT_FALSE(Wert(a.Aktiv, "TE_FH_ZusatzWindDruck"));
  EXPECT_EQ(Wert(a.Texte, "TE_FH_ZusatzGewicht").Text, "0,00");
}

}  // namespace
