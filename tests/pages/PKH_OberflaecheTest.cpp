// The panel-hanger pages filled from a panel, without widgets: the inputs
// of the three input sheets, the additional-panel list, the check boxes, the
// part inputs, groups and pictures; and the hanger light at the capacity
// limit.

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Familie.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "pages/PKH_Ansicht.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;
using karvelo::Objektliste;
using karvelo::TSeitenAnsicht;

class PKH_OberflaecheTest : public karvelo::test::GlobalsTest {
 protected:
  Objektliste<TFertigteilHZ> ft_;

  static std::string Text(const TSeitenAnsicht& a, const std::string& name) {
    const auto it = a.Texte.find(name);
    EXPECT_NE(it, a.Texte.end()) << name;
    return it == a.Texte.end() ? std::string() : it->second.Text;
  }
  template <class Map>
  static auto Wert(const Map& m, const std::string& name) {
    const auto it = m.find(name);
    EXPECT_NE(it, m.end()) << name;
    return it == m.end() ? typename Map::mapped_type{} : it->second;
  }
  TFertigteilHZ& Neu(const std::string& name) {
    ft_.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    ft_.Objekte.back()->PlattenName = name;
    return *ft_.Objekte.back();
  }
};

// --- Inputs of the three input sheets -----------------------------------------------

TEST_F(PKH_OberflaecheTest, DefaultPanelFillsGeometryLoadsAndCheckBoxes) {
  const karvelo::TPKHPlatteNeu r = karvelo::PKH_PlatteNeuAnsicht(ft_);
  const TSeitenAnsicht& a = r.Ansicht;
  EXPECT_EQ(Text(a, "TE_FTGeo_Breite"), "400,0");
  EXPECT_EQ(Text(a, "TE_FTGeo_Hoehe"), "300,0");
  EXPECT_EQ(Text(a, "TE_FTGeo_Dicke"), "12,0");
  EXPECT_EQ(Text(a, "TE_FTGeo_Abstand"), Runden(ft_.Aktuell().GetAbstand() / 10, 1));
  EXPECT_EQ(Text(a, "TE_PKH_Betonwichte"), Runden(ft_.Aktuell().GetBetonwichte(), 1));
  EXPECT_EQ(Text(a, "TE_FH_ZusatzGewicht"), "0,00");
  EXPECT_FALSE(Wert(a.Haken, "Ch_PKH_Hoehe"));
  EXPECT_FALSE(Wert(a.Aktiv, "TE_PKH_Hoehe"));
  EXPECT_FALSE(Wert(a.Haken, "Ch_PKH_Einbauteil"));  // the standard insert
  EXPECT_FALSE(Wert(a.Aktiv, "Btn_PKH_Einbauteil"));
  EXPECT_FALSE(Wert(a.Haken, "Ch_PKH_Teilsicherheitsbeiwerte"));
  EXPECT_FALSE(Wert(a.Haken, "Ch_PKH_LastenUnsymmetrisch"));
  // No additional panel and no additional loads: nothing selected, the
  // edits disabled.
  EXPECT_EQ(Wert(a.Listen, "CB_PKH_ZusPlatte"), std::vector<std::string>{"manuell"});
  EXPECT_EQ(Wert(a.Auswahl, "CB_PKH_ZusPlatte"), -1);
  EXPECT_FALSE(Wert(a.Aktiv, "TE_FH_ZusatzGewicht"));
}

TEST_F(PKH_OberflaecheTest, WindSelectionsFollowThePanel) {
  struct Fall {
    int32_t zone;
    float hoehe, hd;
    std::vector<std::string> gelaende;
    int32_t hoehenklasse, hdIndex;
  };
  const std::string binnen = "Binnenland", ostsee = "Küste und Inseln der Ostsee";
  const Fall faelle[] = {
      {1, 8000, 5, {binnen}, 0, 0},
      {2, 8001, 1, {binnen, ostsee}, 1, 1},
      {3, 15000, 0.25f, {binnen, ostsee}, 1, 2},
      {4,
       20000,
       0.3f,
       {binnen, "Küste der Nord- und Ostsee und Inseln der Ostsee", "Inseln der Nordsee"},
       2,
       0},
      {5, 20001, 1, {binnen}, 3, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zone);
    TFertigteilHZ& p = ft_.Aktuell();
    p.SetWindLastZone(f.zone);
    p.SetGebaeudehoehe(f.hoehe);
    p.SetWandverhaeltnis(f.hd);
    p.SetWandseiteSog("C");
    const TSeitenAnsicht a = karvelo::PKH_PlatteNeuAnsicht(ft_).Ansicht;
    EXPECT_EQ(Wert(a.Listen, "CB_W_Gelaendeart"), f.gelaende);
    EXPECT_EQ(Wert(a.Auswahl, "CB_W_Windlastzone"), f.zone - 1);
    EXPECT_EQ(Wert(a.Auswahl, "CB_W_Gebaeudehoehe"), f.hoehenklasse);
    EXPECT_EQ(Wert(a.Auswahl, "CB_W_hd"), f.hdIndex);
    EXPECT_EQ(Wert(a.AuswahlText, "CB_W_Wandflaeche_Sog"), "C");
    for (const char* n : {"TE_q_ds", "TE_Last_c_pe1_Druck", "TE_Last_c_pe1_Sog"}) {
      EXPECT_EQ(Wert(a.Aktiv, n), f.zone == 5) << n;
    }
  }
}

TEST_F(PKH_OberflaecheTest, AdditionalPanelListOffersPanelsWithDowels) {
  ft_.Aktuell().PlattenName = "Platte 1";
  Neu("Sockel").BauteileInit("DS", "H1", "VD");
  Neu("Ohne Dübel");
  Neu("Attika").BauteileInit("DS", "H1", "VD");
  ft_.AktuellIndex = 0;
  TFertigteilHZ& p = ft_.Aktuell();

  struct Fall {
    const char* was;
    int32_t index;
    std::string name;
    float last;
    int32_t auswahl;
    bool aktiv;
  };
  // The link's panel is found by its index (the reader and the edits keep
  // its name exact); showing changes no link.
  const Fall faelle[] = {
      {"nothing", -1, "", 0, -1, false},
      {"loads typed in", -1, "", 1.5f, 0, true},
      {"a panel chosen", 3, "Attika", 2, 2, false},
      {"the first panel chosen", 1, "Sockel", 2, 1, false},
      {"a panel not offered", 2, "Ohne Dübel", 2, -1, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    p.SetZusPlatte(f.index, f.name);
    p.SetZusatzWindSog(f.last);
    const karvelo::TPKHPlatteNeu r = karvelo::PKH_PlatteNeuAnsicht(ft_);
    EXPECT_EQ(Wert(r.Ansicht.Listen, "CB_PKH_ZusPlatte"),
              (std::vector<std::string>{"manuell", "Sockel", "Attika"}));
    EXPECT_EQ(r.VDPlattenIndex, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Wert(r.Ansicht.Auswahl, "CB_PKH_ZusPlatte"), f.auswahl);
    for (const char* n : {"TE_FH_ZusatzGewicht", "TE_FH_ZusatzWindDruck", "TE_FH_ZusatzWindSog"}) {
      EXPECT_EQ(Wert(r.Ansicht.Aktiv, n), f.aktiv) << n;
    }
    EXPECT_EQ(p.GetZusPlattenIndex(), f.index);
    EXPECT_EQ(p.GetZusPlattenName(), f.name);
  }
  // In English the first item is "manually", and it still enables the edits.
  globals_.English();
  p.SetZusPlatte(-1, "");
  const karvelo::TPKHPlatteNeu r = karvelo::PKH_PlatteNeuAnsicht(ft_);
  EXPECT_EQ(Wert(r.Ansicht.Listen, "CB_PKH_ZusPlatte").front(), "manually");
  EXPECT_TRUE(Wert(r.Ansicht.Aktiv, "TE_FH_ZusatzGewicht"));
}

TEST_F(PKH_OberflaecheTest, CheckBoxesShowTheHangerAndTheSupports) {
  TFertigteilHZ& p = ft_.Aktuell();
  p.PKH1().HoeheManuell = true;
  p.PKH1().Einbauteil = "PK-HE-22,0 NR";
  p.DZo1().SetGammaAktiv(true);
  p.SetLastenSymmetrisch(false);
  const TSeitenAnsicht a = karvelo::PKH_PlatteNeuAnsicht(ft_).Ansicht;
  EXPECT_TRUE(Wert(a.Haken, "Ch_PKH_Hoehe"));
  EXPECT_TRUE(Wert(a.Aktiv, "TE_PKH_Hoehe"));
  EXPECT_TRUE(Wert(a.Haken, "Ch_PKH_Einbauteil"));  // not the standard insert
  EXPECT_TRUE(Wert(a.Aktiv, "Btn_PKH_Einbauteil"));
  EXPECT_TRUE(Wert(a.Haken, "Ch_PKH_Teilsicherheitsbeiwerte"));
  EXPECT_TRUE(Wert(a.Haken, "Ch_PKH_LastenUnsymmetrisch"));
}

// --- Part inputs, groups and pictures -------------------------------------------------------

TEST_F(PKH_OberflaecheTest, PositionsAsEdgeDistancesAndTheEditsOfUnsymmetricLoads) {
  TFertigteilHZ& p = ft_.Aktuell();
  TSeitenAnsicht a = karvelo::PKH_AnkerNeuAnsicht(p);
  EXPECT_EQ(Text(a, "TE_A_HZA_Links"), "80,0");
  EXPECT_EQ(Text(a, "TE_A_HZA_Rechts"), "80,0");
  EXPECT_EQ(Text(a, "TE_A_DSO_Links"), "65,0");
  EXPECT_EQ(Text(a, "TE_A_DSO_Hoehe"), "15,0");
  EXPECT_EQ(Text(a, "TE_A_DSU_Hoehe"), "15,0");
  EXPECT_EQ(Text(a, "LB_A_DSU"), "Abstützung unten");
  const std::vector<std::string> frei = {
      // clang-format off
      "TE_A_HZA_Rechts",     "TE_A_DSO_Rechts",     "TE_A_DSU_Rechts",     "TE_DZo1_Last_D_ogk",
      "TE_DZo1_Last_D_owDk", "TE_DZo1_Last_D_owSk", "TE_DZo2_Last_D_ogk",  "TE_DZo2_Last_D_owDk",
      "TE_DZo2_Last_D_owSk", "TE_DZu1_Last_D_ugk",  "TE_DZu1_Last_D_uwDk", "TE_DZu1_Last_D_uwSk",
      // clang-format on
      "TE_DZu2_Last_D_ugk", "TE_DZu2_Last_D_uwDk", "TE_DZu2_Last_D_uwSk"};
  for (const std::string& n : frei) EXPECT_FALSE(Wert(a.Aktiv, n)) << n;

  p.SetLastenSymmetrisch(false);
  p.PKH2().SetPosX(-1500);
  p.DZu1().SetPosY(-1100);
  a = karvelo::PKH_AnkerNeuAnsicht(p);
  for (const std::string& n : frei) EXPECT_TRUE(Wert(a.Aktiv, n)) << n;
  EXPECT_EQ(Text(a, "TE_A_HZA_Rechts"), "50,0");
  EXPECT_EQ(Text(a, "TE_A_DSU_Hoehe"), "40,0");
}

TEST_F(PKH_OberflaecheTest, SupportGroupsAndPicturesByPartClass) {
  struct Fall {
    const char* oben;
    const char* unten;
    const char* gruppeOben;
    const char* gruppeUnten;
    const char* bildOben;
    const char* bildUnten;
    bool hoeheOben, hoeheUnten;
    const char* dsu;
  };
  const Fall faelle[] = {
      {"DS", "DS", "GB_DZo_DZ", "GB_DZu_DZ", "PKDS1", "PKDS1", true, true, "Abstützung unten"},
      {"ZH", "VD", "GB_DZo_ZH", "GB_DZu_VD", "PKZH", "PKVD", true, false, "Verdollung unten"},
      {"WA", "WA", "GB_DZo_WA", "GB_DZu_WA", "PKWA", "PKWA", true, true, "Abstützung unten"},
      // A tooth anchor set into the panel has no free height.
      {"ZW", "ZW", "GB_DZo_ZH", "GB_DZu_ZH", "PKZW", "PKZW", false, false, "Abstützung unten"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.oben) + "/" + f.unten);
    TFertigteilHZ p;
    p.BauteileInit(f.oben, "H1", f.unten);
    const TSeitenAnsicht a = karvelo::PKH_AnkerNeuAnsicht(p);
    for (const char* g : {"GB_DZo_DZ", "GB_DZo_WA", "GB_DZo_ZH"}) {
      EXPECT_EQ(Wert(a.Sichtbar, g), std::string(g) == f.gruppeOben) << g;
    }
    for (const char* g : {"GB_DZu_DZ", "GB_DZu_VD", "GB_DZu_WA", "GB_DZu_ZH"}) {
      EXPECT_EQ(Wert(a.Sichtbar, g), std::string(g) == f.gruppeUnten) << g;
    }
    EXPECT_EQ(Wert(a.Bilder, "I_Detail_DZo_DS"), f.bildOben);
    EXPECT_EQ(Wert(a.Bilder, "I_Detail_DZu_DS"), f.bildUnten);
    EXPECT_EQ(Wert(a.Aktiv, "TE_A_DSO_Hoehe"), f.hoeheOben);
    EXPECT_EQ(Wert(a.Aktiv, "TE_A_DSU_Hoehe"), f.hoeheUnten);
    EXPECT_EQ(Text(a, "LB_A_DSU"), f.dsu);
  }
  TFertigteilHZ p;
  p.BauteileInit("WA", "H1", "VD");
  p.DZo1().MaszeSetzen("3");
  TSeitenAnsicht a = karvelo::PKH_AnkerNeuAnsicht(p);
  EXPECT_EQ(Wert(a.Auswahl, "CB_DZo_WA"), 2);
  EXPECT_EQ(Text(a, "LB_DZo_WindAnker"), p.DZo1().GetAnkerName());
  EXPECT_EQ(Text(a, "Btn_PKH_VDHuelse"), "2x Rundhülse");
  EXPECT_EQ(Text(a, "TE_DZu_Fuge"), Runden(dynamic_cast<TVerdollung&>(p.DZu1()).GetFuge() / 10, 1));
  EXPECT_EQ(Wert(a.Auswahl, "CB_DZu_VD"), p.DZu1().GetDurchmesser() == 16   ? 1
                                          : p.DZu1().GetDurchmesser() == 12 ? 0
                                                                            : 2);
}

// The picture of a compression screw follows its series, whatever the
// type index within the series.
TEST_F(PKH_OberflaecheTest, CompressionScrewPictureFollowsTheSeries) {
  struct Fall {
    const char* typ;
    const char* bild;
  };
  const Fall faelle[] = {{"0", "PKDS1"},  {"3", "PKDS1"},  {"5", "PKDS1"}, {"6", "PKDS2"},
                         {"13", "PKDS2"}, {"15", "PKDS1"}, {"20", "PKDS3"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    TFertigteilHZ p;
    p.DZo1().MaszeSetzen(f.typ);
    const TSeitenAnsicht a = karvelo::PKH_AnkerNeuAnsicht(p);
    EXPECT_EQ(Wert(a.Bilder, "I_Detail_DZo_DS"), f.bild);
    EXPECT_EQ(Text(a, "LB_DZo_DS_Ausgabe"), p.DZo1().GetAnkerName() + " - " + p.DZo1().Einbauteil);
  }
}

TEST_F(PKH_OberflaecheTest, HangerCaptionsPictureAndHeightIndex) {
  struct Fall {
    const char* typ;
    const char* bild;
    const char* index;
  };
  const Fall faelle[] = {{"PK-H1", "PKH1", "x"},
                         {"PK-H2", "PKH2", "x"},
                         {"PK-H1A", "PKH1A", "xA"},
                         {"PK-H2A", "PKH2A", "xA"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    TFertigteilHZ p;
    p.PKH1().SetAnkertyp(f.typ);
    p.PKH2().SetAnkertyp(f.typ);
    const TSeitenAnsicht a = karvelo::PKH_AnkerNeuAnsicht(p);
    EXPECT_EQ(Wert(a.Bilder, "I_Detail_PKH"), f.bild);
    EXPECT_EQ(Text(a, "LB_Ankerhoehe_Index"), f.index);
    EXPECT_EQ(Text(a, "Btn_PKH_Anker"), p.PKH1().GetAnkerName());
  }
  struct Einbau {
    const char* text;
    const char* knopf;
  };
  const Einbau einbau[] = {{"PK-HE-22,0", "PK-HE-22,0"},
                           {"PK-HE-22,0 NR", "PK-HE-22,0 NR"},
                           {"VKA-CE_50/31 D4 extra", "VKA-CE 50/31"},
                           {"", ""}};
  for (const Einbau& e : einbau) {
    EXPECT_EQ(karvelo::PKH_EinbauteilText(e.text), e.knopf) << e.text;
  }
}

// --- Results ---------------------------------------------------------------------------------

// The hanger light at the capacity limit: exactly the permissible load is
// green, 2 % and 4 % more are red.
TEST_F(PKH_OberflaecheTest, HangerLightAtTheCapacityLimit) {
  struct Fall {
    float auslastung;
    Ampel licht;
  };
  for (const Fall f :
       {Fall{1.00f, Ampel::Gruen}, Fall{1.02f, Ampel::Rot}, Fall{1.04f, Ampel::Rot}}) {
    SCOPED_TRACE(f.auslastung);
    TFertigteilHZ p;
    p.PKH1().SetLastStufe("16,0");
    p.PKH2().SetLastStufe("16,0");
    // 1 m³ of concrete: the weight is the unit weight, each hanger takes half.
    p.SetBreite(4000);
    p.SetHoehe(2500);
    p.SetDicke(100);
    p.SetBetonwichte(32 * f.auslastung);
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    ASSERT_FLOAT_EQ(r.Haenger[0].ZulaessigeLast, 16);
    EXPECT_FLOAT_EQ(r.HaengerLast, 16 * f.auslastung);
    const TSeitenAnsicht a = karvelo::PKH_Ansicht(r);
    EXPECT_EQ(Wert(a.Lichter, "I_PKH"), f.licht);
    EXPECT_EQ(Text(a, "LB_PKH_Last"), Runden(16 * f.auslastung, 2) + " kN");
  }
}

// The tooth-anchor light was yellow whatever the anchor carried: a PK-ZH at
// 260 % of its compression was red in its chooser and crossed in the report
// but yellow on the page. It is red when the anchor fails; a passing anchor
// is yellow (constructive conditions) while it keeps its edge distances, and
// red where it does not, as the report crosses its row then.
TEST_F(PKH_OberflaecheTest, ToothAnchorLightFollowsItsUtilisation) {
  struct Fall {
    const char* name;
    float zusatzLast;  // kN per anchor at the top edge
    float randX;       // distance of the upper anchors from the side edges, mm
    Ampel licht;
  };
  const Fall faelle[] = {
      {"passing, edge distances kept", 0, 500, Ampel::Gelb},
      {"passing, edge distance not kept", 0, 20, Ampel::Rot},
      {"260 % compression", 0, 500, Ampel::Rot},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ p;
    p.SetBetonwichte(12);  // a light panel: the anchors pass without additional load
    p.BauteileInit("ZH", "H1", "DS");
    p.DZo1().MaszeSetzen("1");
    p.DZo2().MaszeSetzen("1");
    const float x = p.GetBreite() / 2 - f.randX;
    p.DZo1().SetPosX(x);
    p.DZo2().SetPosX(-x);
    p.Neuberechnen();
    const float zul = p.DZo1().GetZulaessigeDruckLast();
    if (f.licht == Ampel::Rot) {
      // An additional load at the top edge of about 2.6 times the
      // permissible load (its design value, a little more than the
      // characteristic one, reaches the upper anchors).
      p.SetZusatzLast((2.6f * zul - p.DZo1().GetMaxLast()) / 1.35f);
      p.Neuberechnen();
      ASSERT_GT(p.DZo1().GetMaxLast() / zul, 2.0f);
    } else {
      ASSERT_LT(p.DZo1().GetMaxLast() / zul, 1.0f);
    }
    const TPKHErgebnis r = PKH_Ergebnis(p);
    ASSERT_EQ(r.Stuetze[0].Art, TPKHTeilArt::Zahnhalteanker);
    EXPECT_EQ(r.Zahnhalteanker[0], f.licht);
    const TSeitenAnsicht a = karvelo::PKH_Ansicht(r);
    EXPECT_EQ(Wert(a.Lichter, "I_DZo_ZH"), f.licht);
  }
}

// The wind anchors' groups had no light: a pair of wind anchors the panel
// cannot hold (standing closer than their minimum spacing) was red nowhere
// the page shows. Their group shows the pair's support line; other classes
// leave it alone.
TEST_F(PKH_OberflaecheTest, WindAnchorGroupsShowTheirPairsLight) {
  TFertigteilHZ p;
  p.SetBetonwichte(12);  // a light panel in little wind: the wind anchors carry it
  p.SetWindLastZone(1);
  p.BauteileInit("WA", "H1", "WA");
  p.DZo1().MaszeSetzen("3");  // the 7 kN anchor
  p.DZo2().MaszeSetzen("3");
  p.Neuberechnen();
  TPKHErgebnis r = PKH_Ergebnis(p);
  ASSERT_EQ(r.Stuetze[0].Art, TPKHTeilArt::Windanker);
  ASSERT_EQ(r.Druckschraube[0], Ampel::Gruen);
  TSeitenAnsicht a = karvelo::PKH_Ansicht(r);
  EXPECT_EQ(Wert(a.Lichter, "I_DZo_WA"), Ampel::Gruen);
  EXPECT_EQ(Wert(a.Lichter, "I_DZu_WA"), r.Druckschraube[1]);
  // The upper pair 100 mm apart.
  p.DZo1().SetPosX(50);
  p.DZo2().SetPosX(-50);
  p.Neuberechnen();
  r = PKH_Ergebnis(p);
  a = karvelo::PKH_Ansicht(r);
  EXPECT_EQ(Wert(a.Lichter, "I_DZo_WA"), Ampel::Rot);
  EXPECT_EQ(a.Lichter.count("I_DZo_DS"), 1u);  // the hidden line is set as ever
  // The default panel's compression-tension anchors leave the wind groups.
  a = karvelo::PKH_Ansicht(PKH_Ergebnis(TFertigteilHZ()));
  EXPECT_EQ(a.Lichter.count("I_DZo_WA"), 0u);
  EXPECT_EQ(a.Lichter.count("I_DZu_WA"), 0u);
}

}  // namespace
