// What the three family pages show for a result: the views computed from
// the result structures, checked as tables of control name and expected
// state (no widgets).

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKH_Ansicht.h"
#include "pages/VKA_Ansicht.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VKABetonInteraktion.h"

namespace {

using karvelo::Ampel;
using karvelo::TSeitenAnsicht;

class AnsichtTest : public karvelo::test::GlobalsTest {
 protected:
  static std::string Text(const TSeitenAnsicht& a, const std::string& name) {
    const auto it = a.Texte.find(name);
    EXPECT_NE(it, a.Texte.end()) << name;
    return it == a.Texte.end() ? std::string() : it->second.Text;
  }
  static Ampel Licht(const TSeitenAnsicht& a, const std::string& name) {
    const auto it = a.Lichter.find(name);
    EXPECT_NE(it, a.Lichter.end()) << name;
    return it == a.Lichter.end() ? Ampel::Keine : it->second;
  }
  static const karvelo::ErgebnisZeile& Gruppe(const TSeitenAnsicht& a, const std::string& name) {
    static const karvelo::ErgebnisZeile leer{};
    const auto it = a.Gruppen.find(name);
    EXPECT_NE(it, a.Gruppen.end()) << name;
    return it == a.Gruppen.end() ? leer : it->second;
  }
};

// --- Anchor channel -------------------------------------------------------------------

TEST_F(AnsichtTest, ChannelDefaultElement) {
  const TSeitenAnsicht a = karvelo::VKA_Ansicht(VKA_Ergebnis(TSchieneFertigteil()));
  EXPECT_EQ(a.Gruppen.size(), 11u + 9u + 4u + 3u);
  const auto& anker = Gruppe(a, "GB_VKA_Zug_Anker");
  EXPECT_EQ(anker.Status, "Auswertung");
  EXPECT_EQ(anker.Wert, "24,3 %");
  EXPECT_TRUE(anker.WertFarbe == karvelo::kSchwarz);
  EXPECT_EQ(anker.Bild, Ampel::Gruen);
  EXPECT_EQ(Gruppe(a, "GB_VKA_U_Zug").Wert, "37,3 %");
  EXPECT_EQ(Text(a, "LB_VKA_U_Zug_Nachweis"), "5.7 Kegelförmiger Betonausbruch");
  EXPECT_EQ(Text(a, "LB_VKA_U_Quer_Nachweis"), "6.6 Rückwärtiger Betonausbruch");
  EXPECT_EQ(Text(a, "LB_VKA_U_Interaktion_Nachweis"), "7.4 Andere Versagensarten");
  EXPECT_EQ(Text(a, "LB_VKA_SchieneAusgabe"), "VKA-CE 28/15-150 D4");
  EXPECT_EQ(Text(a, "LB_VKA_SchraubeAusgabe"), "VTR 28/15 M10 A4-70");
  EXPECT_EQ(Text(a, "TE_VKA_Dreh_Allgemein"), "13");
  EXPECT_EQ(Text(a, "LB_VKA_EffVerankerungstiefe"), "h       = 45 mm");
  EXPECT_EQ(Text(a, "LB_VKA_vorhandeneBetondeckung"), "");
  EXPECT_EQ(Licht(a, "I_VKA_Betondeckung"), Ampel::Gruen);
  EXPECT_EQ(Text(a, "LB_VKA_Betondeckung_Kontrolle"), "Betondeckung ausreichend");
}

TEST_F(AnsichtTest, ChannelWithoutLoadsAndWithReinforcement) {
  {
    SCOPED_TRACE("no loads: every group not required, only the tension name");
    TSchieneFertigteil e;
    e.Staendige_ZugLasten[0] = 0;
    e.Staendige_QuerLasten[0] = 0;
    e.Neuberechnen();
    const TSeitenAnsicht a = karvelo::VKA_Ansicht(VKA_Ergebnis(e));
    for (const auto& [name, z] : a.Gruppen) {
      SCOPED_TRACE(name);
      EXPECT_EQ(z.Status, "nicht erforderlich");
      EXPECT_EQ(z.Wert, "");
      EXPECT_EQ(z.Bild, Ampel::Keine);
    }
    EXPECT_EQ(Text(a, "LB_VKA_U_Zug_Nachweis"), "5.1 Stahlbruch Anker");
    EXPECT_EQ(Text(a, "LB_VKA_U_Quer_Nachweis"), "");
    EXPECT_EQ(Text(a, "LB_VKA_U_Interaktion_Nachweis"), "");
  }
  {
    SCOPED_TRACE("stirrups: 5.7 not required, its value grey, the overview ignores it");
    TSchieneFertigteil e;
    e.SetZugbewehrung(true);
    e.Neuberechnen();
    const TVKAErgebnis r = VKA_Ergebnis(e);
    const TSeitenAnsicht a = karvelo::VKA_Ansicht(r);
    const auto& kegel = Gruppe(a, "GB_VKA_Zug_KegelBetonausbruch");
    EXPECT_EQ(kegel.Status, "nicht erforderlich");
    EXPECT_TRUE(kegel.WertFarbe == karvelo::kGrau);
    EXPECT_EQ(kegel.Bild, Ampel::Keine);
    EXPECT_EQ(r.ZugU[6], 0);
    EXPECT_GT(r.Zug[6], 0);
    EXPECT_EQ(Gruppe(a, "GB_VKA_U_Zug").Wert, karvelo::ProzentText(r.MaxZug, " %"));
    // The name comes from the full list (here the reinforcement's anchorage).
    EXPECT_EQ(Text(a, "LB_VKA_U_Zug_Nachweis"), "5.11 Verbundv. Zusatzbewehrung");
  }
}

// 7.4 in its linear form is compared with 1.2: a value between 1.0 and 1.2
// used to show red. The page shows the model's value and decides its colour
// and light against the model's limit; the plain sum keeps the limit 1.0,
// and a failing 7.2 still turns the interaction overview red.
TEST_F(AnsichtTest, ChannelConcreteInteractionIsDecidedAgainstTheLimitOfItsForm) {
  for (const auto& f : karvelo::test::kBetonInteraktionsFaelle) {
    SCOPED_TRACE(f.name);
    const auto e = karvelo::test::BetonInteraktionsGlied(f);
    const TVKAErgebnis r = VKA_Ergebnis(*e);
    const TSeitenAnsicht a = karvelo::VKA_Ansicht(r);
    const auto& g74 = Gruppe(a, "GB_VKA_Interaktion_Betonkante");
    EXPECT_EQ(g74.Status, "Auswertung");
    EXPECT_EQ(g74.Wert, Runden(100 * e->InteraktionBetonStand().Wert, 1) + " %");
    EXPECT_EQ(g74.Bild, f.haelt74 ? Ampel::Gruen : Ampel::Rot);
    EXPECT_TRUE(g74.WertFarbe == (f.haelt74 ? karvelo::kSchwarz : karvelo::kRot));
    const auto& u = Gruppe(a, "GB_VKA_U_Interaktion");
    const bool interHalten = f.haelt74 && f.massgebendInter == 4;
    EXPECT_EQ(u.Bild, interHalten ? Ampel::Gruen : Ampel::Rot);
    EXPECT_EQ(u.Wert, Runden(100 * r.Inter[static_cast<std::size_t>(f.massgebendInter)], 1) + " %");
    EXPECT_EQ(Text(a, "LB_VKA_U_Interaktion_Nachweis"), f.massgebendInter == 4
                                                            ? "7.4 Andere Versagensarten"
                                                            : "7.2 Aufbiegen und Biegeversagen");
  }
}

// A check exactly at its limit passes (green light) and shows its value in
// red, the resistance used up: 1.0, and 1.2 for the linear form of the
// concrete interaction. The value was black there; just below the limit it
// stays black, just above it the light turns red.
TEST_F(AnsichtTest, ChannelCheckExactlyAtItsLimitShowsARedValueBesideAGreenLight) {
  struct Fall {
    const char* name;
    float wert, grenze;
    karvelo::Rgb farbe;
    Ampel licht;
  };
  const Fall faelle[] = {
      {"just below 1", 0.999f, 1.0f, karvelo::kSchwarz, Ampel::Gruen},
      {"exactly 1", 1.0f, 1.0f, karvelo::kRot, Ampel::Gruen},
      {"just above 1", 1.001f, 1.0f, karvelo::kRot, Ampel::Rot},
      {"linear form below 1.2", 1.1f, 1.2f, karvelo::kSchwarz, Ampel::Gruen},
      {"linear form exactly 1.2", 1.2f, 1.2f, karvelo::kRot, Ampel::Gruen},
      {"linear form above 1.2", 1.201f, 1.2f, karvelo::kRot, Ampel::Rot},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TVKAErgebnis r;
    r.Zug[3] = r.ZugU[3] = r.Quer[1] = f.wert;
    r.Inter[4] = f.wert;
    r.InterGrenze[4] = f.grenze;
    r.MaxZug = r.MaxQuer = r.MaxInter = f.wert;
    r.MassgebendInter = 4;
    r.MaxInterGrenze = f.grenze;
    const TSeitenAnsicht a = karvelo::VKA_Ansicht(r);
    std::vector<const char*> gruppen = {"GB_VKA_Interaktion_Betonkante", "GB_VKA_U_Interaktion"};
    if (f.grenze == 1.0f) {
      for (const char* g :
           {"GB_VKA_Zug_Schraube", "GB_VKA_Quer_oH_Schraube", "GB_VKA_U_Zug", "GB_VKA_U_Quer"})
        gruppen.push_back(g);
    }
    for (const char* g : gruppen) {
      SCOPED_TRACE(g);
      const auto& z = Gruppe(a, g);
      EXPECT_EQ(z.Wert, Runden(100 * f.wert, 1) + " %");
      EXPECT_TRUE(z.WertFarbe == f.farbe);
      EXPECT_EQ(z.Bild, f.licht);
    }
  }
}

// The interaction overview named the governing check by a list of its own
// that numbered and named the checks differently from the N + V tab and the
// report (a governing anchor and connection read "7.3 Rückwärtiger
// Betonausbruch", the concrete check "7.4 Betonkantenbruch"). It reads as the
// caption of the governing check's group on the N + V tab, in either language.
TEST_F(AnsichtTest, ChannelGoverningInteractionIsNamedAsItsGroupOnTheInteractionTab) {
  struct Fall {
    int32_t massgebend;
    const char* gruppe;
    const char* deutsch;
    const char* englisch;
  };
  const Fall faelle[] = {
      {1, "GB_VKA_Interaktion_Aufbiegen", "7.2 Aufbiegen und Biegeversagen",
       "7.2 Channel lips and flexure failure"},
      {2, "GB_VKA_Interaktion_Schraube", "7.1 Spezialschraube", "7.1 Channel bolt"},
      {3, "GB_VKA_Interaktion_Rueckwaertig", "7.3 Anker und Verbindung",
       "7.3 Anchor and connection"},
      {4, "GB_VKA_Interaktion_Betonkante", "7.4 Andere Versagensarten", "7.4 Other failure modes"},
  };
  for (const bool englisch : {false, true}) {
    if (englisch) globals_.English();
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(f.gruppe) + (englisch ? " (English)" : " (German)"));
      TVKAErgebnis r;
      const auto k = static_cast<std::size_t>(f.massgebend);
      r.Inter[k] = 0.5f;
      r.MassgebendInter = f.massgebend;
      r.MaxInter = r.Inter[k];
      const TSeitenAnsicht a = karvelo::VKA_Ansicht(r);
      EXPECT_EQ(Text(a, "LB_VKA_U_Interaktion_Nachweis"), englisch ? f.englisch : f.deutsch);
      EXPECT_EQ(karvelo::HauptfensterBeschriftung(
                    f.gruppe, englisch ? karvelo::kEnglisch : karvelo::kDeutsch),
                englisch ? f.englisch : f.deutsch);
      EXPECT_EQ(Gruppe(a, f.gruppe).Wert, Gruppe(a, "GB_VKA_U_Interaktion").Wert);
    }
  }
}

TEST_F(AnsichtTest, ChannelEdgeColouring) {
  struct Fall {
    const char* name;
    float c11, c12, e21;
    bool kontrolle, c11Ok, e21Ok;
  };
  // c_1,2 below its minimum turns the cover indicator red without colouring
  // any edit; c_1,1 and e_2,1 colour their own edits. A failed cover check
  // fails the element: its group stands on the overview (hidden while the
  // check holds, as it was always hidden).
  const Fall faelle[] = {
      {"all set and admissible", 100, 100, 100, true, true, true},
      {"c_1,2 too small", 100, 10, 100, false, true, true},
      {"c_1,1 too small", 10, -1, -1, false, false, true},
      {"e_2,1 too small", -1, -1, 1, false, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    e.SetRandabstand_c_11(f.c11);
    e.SetRandabstand_c_12(f.c12);
    e.SetRandabstand_e_21(f.e21);
    e.Neuberechnen();
    const TSeitenAnsicht a = karvelo::VKA_Ansicht(VKA_Ergebnis(e));
    EXPECT_EQ(Licht(a, "I_VKA_Betondeckung"), f.kontrolle ? Ampel::Gruen : Ampel::Rot);
    EXPECT_EQ(a.Sichtbar.at("GB_VKA_Betondeckung"), !f.kontrolle);
    EXPECT_TRUE(a.Feldfarben.at("TE_VKA_c_11") == karvelo::FeldFarbeVon(f.c11Ok));
    EXPECT_TRUE(a.Feldfarben.at("TE_VKA_e_21") == karvelo::FeldFarbeVon(f.e21Ok));
    EXPECT_TRUE(a.Feldfarben.at("TE_VKA_Betondicke") == karvelo::kWeiss);
  }
}

TEST_F(AnsichtTest, ChannelInEnglishWithPoints) {
  globals_.English();
  globals_.PointStyle();
  const TSeitenAnsicht a = karvelo::VKA_Ansicht(VKA_Ergebnis(TSchieneFertigteil()));
  EXPECT_EQ(Gruppe(a, "GB_VKA_Zug_Anker").Wert, "24.3 %");
  EXPECT_EQ(Gruppe(a, "GB_VKA_Zug_Anker").Status, "Evaluation");
  EXPECT_EQ(Text(a, "LB_VKA_Betondeckung_Kontrolle"), GetStringFromResource(10110, 0));
}

// --- Panel on hangers -------------------------------------------------------------------

TEST_F(AnsichtTest, HangerDefaultPanel) {
  const TSeitenAnsicht a = karvelo::PKH_Ansicht(PKH_Ergebnis(TFertigteilHZ()));
  EXPECT_EQ(Text(a, "LB_Gesamtlast"), "36,00 kN");
  EXPECT_EQ(Text(a, "LB_PKH_Last"), "18,00 kN");
  EXPECT_EQ(Text(a, "TE_PKH_Winkel"), "22,5");
  EXPECT_EQ(Text(a, "LB_B_w_dk_Wert"), "0,50 kN/m²");
  EXPECT_EQ(Licht(a, "I_PKH"), Ampel::Gruen);
  EXPECT_EQ(Licht(a, "I_PKHE"), Ampel::Gruen);
  EXPECT_EQ(Licht(a, "I_DZo_DS"), Ampel::Gruen);
  EXPECT_TRUE(a.Feldfarben.at("TE_A_HZA_Hoehe") == karvelo::kWeiss);
  // Tension in the lower supports: red minimum label.
  const auto& min = a.Texte.at("LB_Druck_DSu_min");
  EXPECT_EQ(min.Text.substr(0, 1), "-");
  EXPECT_TRUE(min.Farbe == karvelo::kRot);
  EXPECT_EQ(Text(a, "LB_F_D_owdk_Index"), "o,WD,k");
  EXPECT_EQ(Text(a, "LB_F_D_uwsk_Index"), "u,WS,k");
  // The combination's last term carries its wind index as a subscript.
  EXPECT_EQ(Text(a, "LB_F_Do_max_D"), "\u00B7 D<sub>o,WD,k</sub>");
  EXPECT_EQ(Text(a, "LB_F_Du_min_D"), "\u00B7 D<sub>u,WS,k</sub>");
  EXPECT_EQ(Text(a, "LB_F_Do_max_1"), "1,35");
  EXPECT_EQ(Text(a, "LB_Detail_PKH_Bez"), "PK-H1-180-22,0");
}

TEST_F(AnsichtTest, HangerUnsymmetricLoadsShowNoSupportLoadsOnTheOverview) {
  TFertigteilHZ p;
  p.SetLastenSymmetrisch(false);
  p.Neuberechnen();
  const TSeitenAnsicht a = karvelo::PKH_Ansicht(PKH_Ergebnis(p));
  for (const char* n : {"LB_Druck_DSo", "LB_Druck_DSo_min", "LB_Druck_DSu", "LB_Druck_DSu_min"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Text(a, n), "---");
    EXPECT_TRUE(a.Texte.at(n).Farbe == karvelo::kSchwarz);
  }
  // The support-load page still shows the values.
  EXPECT_NE(Text(a, "LB_DZo1_Last_D_od_max"), "---");
}

TEST_F(AnsichtTest, HangerCombinationFallbackAndFactorsWithTheSeparator) {
  TFertigteilHZ p;
  for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z)
    p.Bauteil(z).SetGammaAktiv(true);
  p.Neuberechnen();
  for (TBauteil* u : {&p.DZu1(), &p.DZu2()}) {
    u->SetWindDruck(-1);
    u->SetWindsog(-2);
  }
  globals_.PointStyle();
  const TSeitenAnsicht a = karvelo::PKH_Ansicht(PKH_Ergebnis(p));
  // The fall-back texts keep their comma in the point style.
  EXPECT_EQ(Text(a, "LB_F_Du_max_1"), "1,00");
  EXPECT_EQ(Text(a, "LB_F_Du_max_2"), "0,00");
  EXPECT_EQ(Text(a, "LB_F_D_uwdk_Index"), "u,WD,k");
  EXPECT_EQ(Text(a, "LB_F_Do_min_2"), "1.20");
  EXPECT_EQ(Text(a, "LB_F_D_owsk_Index"), "o,WS,k");
}

TEST_F(AnsichtTest, HangerSupportsByClass) {
  {
    SCOPED_TRACE("upper anchors without plate and without tension: light hidden");
    TFertigteilHZ p;
    p.DZo1().MaszeSetzen("-");
    p.DZo2().MaszeSetzen("-");
    p.Neuberechnen();
    const TSeitenAnsicht a = karvelo::PKH_Ansicht(PKH_Ergebnis(p));
    EXPECT_FALSE(a.Sichtbar.at("I_DZo"));
    EXPECT_FALSE(a.Sichtbar.at("I_Detail_DZo"));
    EXPECT_EQ(Text(a, "LB_Detail_DZo_DS"), "");
    EXPECT_TRUE(a.Sichtbar.at("I_Detail_DZu"));
  }
  {
    SCOPED_TRACE("tooth anchors above, dowels below");
    TFertigteilHZ p;
    p.BauteileInit("ZH", "H1", "VD");
    p.Neuberechnen();
    const TPKHErgebnis r = PKH_Ergebnis(p);
    TSeitenAnsicht a = karvelo::PKH_Ansicht(r);
    // The default panel loads its 7 kN tooth anchors a little above their
    // permissible load: red, as every other overloaded part.
    ASSERT_GT(r.Stuetze[0].Auslastung, 1);
    EXPECT_EQ(Licht(a, "I_DZo_ZH"), Ampel::Rot);
    EXPECT_EQ(a.Lichter.count("I_DZo"), 0u);
    EXPECT_EQ(Text(a, "Btn_PKH_VDHuelse"), "2x Rundhülse");
    EXPECT_EQ(Text(a, "LB_DZu_Verdollung").substr(0, 4), "l = ");
    auto& v = dynamic_cast<TVerdollung&>(p.DZu2());
    v.SetHuelseOben(v.GetHuelseOben() + " anders");
    a = karvelo::PKH_Ansicht(PKH_Ergebnis(p));
    EXPECT_EQ(Text(a, "Btn_PKH_VDHuelse"), "Rundhülse / Ovalhülse");
  }
}

// --- Panel on restraint anchors ---------------------------------------------------------

TEST_F(AnsichtTest, RestraintDefaultPanel) {
  const TPKEErgebnis r = PKE_Ergebnis(TFertigteilEJ());
  const TSeitenAnsicht a = karvelo::PKE_Ansicht(r);
  EXPECT_EQ(Text(a, "LB_PKE_MaxAusnutzungWert"), Runden(r.MaxAuslastung * 100, 1) + "%");
  EXPECT_EQ(Text(a, "LB_PKE_MassgebenderNachweis"), "maßgebend : 4.1 Verformung");
  EXPECT_EQ(Licht(a, "I_PKE_MaxAusnutzung"), Ampel::Gruen);
  EXPECT_EQ(a.Gruppen.size(), 8u);
  // No governing value on this page: a holding check is black.
  EXPECT_TRUE(Gruppe(a, "GB_PKE_Biegenachweis_M_yd").WertFarbe == karvelo::kSchwarz);
  EXPECT_EQ(
      Text(a, "LB_PKE_Bewehrung_d_s_Wert").substr(Text(a, "LB_PKE_Bewehrung_d_s_Wert").size() - 3),
      " mm");
  EXPECT_TRUE(a.Aktiv.at("Ch_PKE_Wind_Innen_Unten"));
  EXPECT_EQ(a.Haken.count("Ch_PKE_Wind_Innen_Unten"), 0u);
}

TEST_F(AnsichtTest, RestraintAnchorTooLowForWindFromBelow) {
  TFertigteilEJ p;
  p.SetWindInnenUnten(true);
  p.SetAnkerPosY(-480);
  p.Neuberechnen();
  const TSeitenAnsicht a = karvelo::PKE_Ansicht(PKE_Ergebnis(p));
  EXPECT_FALSE(a.Aktiv.at("Ch_PKE_Wind_Innen_Unten"));
  EXPECT_FALSE(a.Haken.at("Ch_PKE_Wind_Innen_Unten"));
}

}  // namespace
