// The hanger, fastening-type and dowel-sleeve choosers as tables: what they
// select for what they are given, what a click gives back, and how OK
// changes the panel.

#include <gtest/gtest.h>

#include <string>

#include "dialoglogik/AnkerLogik.h"
#include "dialoglogik/FT_TypLogik.h"
#include "dialoglogik/VDHuelseLogik.h"
#include "dialoglogik/WarnungLogik.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using ChooserTest = test::GlobalsTest;

TEST_F(ChooserTest, HangerUtilisationOfEachLoadClassFor13_5kN) {
  const auto a = AnkerAuslastungen(13.5f);
  const char* texte[] = {"225,0%", "158,8%", "100,0%", "84,4%", "61,4%", "35,5%", "28,1%", "19,3%"};
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].Text, texte[i]);
    EXPECT_EQ(a[i].Rot, i < 2);
    EXPECT_FALSE(a[i].Fett);
  }
}

TEST(AnkerLogikTest, ButtonsAndTextsOfTheHangerGrid) {
  struct Fall {
    const char* anker;
    const char* knopf;
  } faelle[] = {{"PK-H1-13,5", "RB_H1_13"},
                {"PK-H2A-8,5", "RB_H2A_8"},
                {"PK-H2-70,0", "RB_H2_70"},
                {"PK-H1A-6,0", "RB_H1A_6"},
                {"PK-H1-", ""},
                {"PK-H3-6,0", ""},
                {"PK-H1-7,0", ""},
                {"", ""}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anker);
    EXPECT_EQ(AnkerKnopf(f.anker), f.knopf);
  }
  // Every one of the 32 buttons gives a text that selects it again.
  for (const char* m : kAnkerModelle) {
    for (int k : kAnkerKlassen) {
      const std::string knopf = std::string("RB_") + m + "_" + std::to_string(k);
      EXPECT_EQ(AnkerKnopf(AnkerAusKnopf(knopf)), knopf);
    }
  }
  EXPECT_EQ(AnkerAusKnopf("RB_H2A_8"), "PK-H2A-8,5");
  EXPECT_EQ(AnkerAusKnopf("RB_H1_13"), "PK-H1-13,5");
  EXPECT_EQ(AnkerAusKnopf("RB_H1_6"), "PK-H1-6,0");
  EXPECT_EQ(AnkerAusKnopf("RB_H2_70"), "PK-H2-70,0");
  EXPECT_EQ(AnkerAusKnopf("P_PKH1_6"), "");
}

TEST_F(ChooserTest, HangerChoiceGoesToBothHangersAndTheHeadingsFollowTheHeightOption) {
  TFertigteilHZ ft;
  AnkerAuswahl a = AnkerAuswahlVorbereiten(ft);
  EXPECT_EQ(a.Ueberschriften[0], "PK-H1");
  EXPECT_EQ(a.Anker, "PK-H1-22,0");
  EXPECT_FLOAT_EQ(a.Last, ft.PKH1().GetLast());

  a.Anker = "PK-H2A-8,5";
  ASSERT_TRUE(AnkerAuswahlUebernehmen(a, ft));
  for (const THaengezuganker* h : {&ft.PKH1(), &ft.PKH2()}) {
    EXPECT_EQ(h->GetAnkerTyp(true), "PK-H2A");
    EXPECT_EQ(h->GesetzteLast, "8,5");
  }
  // Reopening selects the same button.
  EXPECT_EQ(AnkerKnopf(AnkerAuswahlVorbereiten(ft).Anker), "RB_H2A_8");

  ft.PKH1().HoeheManuell = true;
  a = AnkerAuswahlVorbereiten(ft);
  EXPECT_EQ(a.Ueberschriften[2], "PK-H1AS");
  EXPECT_EQ(a.Anker, "PK-H2A-8,5");  // the returned type carries no "S"

  a.Anker.clear();
  EXPECT_FALSE(AnkerAuswahlUebernehmen(a, ft));
  EXPECT_EQ(ft.PKH2().GesetzteLast, "8,5");
}

// The chooser shows the utilisation of the hanger that governs, as the
// page's light and the reports do: with unsymmetric loads the second hanger
// may carry more. It once showed the first hanger's load (45 % in black
// beside a red light for the second hanger at 100,1 %), so the engineer
// picked too small a hanger.
TEST_F(ChooserTest, HangerChooserShowsTheGoverningHangersLoad) {
  struct Fall {
    const char* name;
    bool symmetrisch;
    float posX2;   // position of the second hanger, mm
    bool zweiter;  // the second hanger governs
  };
  const Fall faelle[] = {
      {"symmetric", true, 0, false},
      {"unsymmetric, second hanger heavier", false, -400, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ ft;
    for (THaengezuganker* h : {&ft.PKH1(), &ft.PKH2()}) h->SetLastStufe("22,0");
    ft.SetLastenSymmetrisch(f.symmetrisch);
    if (!f.symmetrisch) ft.PKH2().SetPosX(f.posX2);
    ft.Neuberechnen();
    const THaengezuganker& massgebend = f.zweiter ? ft.PKH2() : ft.PKH1();
    if (f.zweiter) {
      ASSERT_GT(ft.PKH2().GetLast(), ft.PKH1().GetLast());
      ASSERT_GT(ft.PKH2().Nachweis_Montageteil(), 1.0f);
      ASSERT_LT(ft.PKH1().Nachweis_Montageteil(), 1.0f);
    }
    const AnkerAuswahl a = AnkerAuswahlVorbereiten(ft);
    EXPECT_FLOAT_EQ(a.Last, massgebend.GetLast());
    // The row of the hanger's own class (22 kN) says what the page's light
    // says.
    const AuslastungAnzeige zeile = AnkerAuslastungen(a.Last)[4];
    EXPECT_EQ(zeile.Rot, massgebend.Nachweis_Montageteil() > 1.0f);
  }
}

TEST(FT_TypLogikTest, PartCodesBecomeTheDialogsCodes) {
  struct Fall {
    const char* dzo;
    const char* pkh;
    const char* dzu;
    const char* oben;
    const char* haenger;
    const char* unten;
  } faelle[] = {
      {"DS2", "H1", "DS1", "DS", "_H", "DS"},
      {"ZH", "H1A", "VD", "ZH", "HA", "VD"},
      {"ZWO", "H2", "ZW", "ZW", "_H", "ZW"},
      {"WA", "H2A", "WA", "WA", "HA", "WA"},
      // Tooth anchors of the ZK and ZL types are the tooth-anchor choice,
      // never the compression screw.
      {"ZK", "H1", "ZL", "ZH", "_H", "ZW"},
      {"ZL", "H1", "ZK", "ZH", "_H", "ZW"},
      {"", "", "", "DS", "_H", "DS"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.dzo) + "/" + f.pkh + "/" + f.dzu);
    const FT_TypAuswahl n = FT_TypNormieren({f.dzo, f.pkh, f.dzu});
    EXPECT_EQ(n.DZo, f.oben);
    EXPECT_EQ(n.PKH, f.haenger);
    EXPECT_EQ(n.DZu, f.unten);
    // The button selected for a code gives that code back on a click.
    EXPECT_EQ(FT_TypAusKnopf(FT_TypKnopfOben(f.dzo)), f.oben);
    EXPECT_EQ(FT_TypAusKnopf(FT_TypKnopfHaenger(f.pkh)), f.haenger);
    EXPECT_EQ(FT_TypAusKnopf(FT_TypKnopfUnten(f.dzu)), f.unten);
  }
  EXPECT_EQ(FT_TypKnopfHaenger("H1"), "RB_PK_H");
  EXPECT_EQ(FT_TypKnopfOben("ZK"), "RB_DZo_PK_ZH");
}

// New companion parts stand where their own bounds hold: the place of the
// parts they replace may suit only those parts' smaller minima (compression
// screws 120 mm from the edges keep their 100 mm; wind anchors there broke
// their 150 mm at once). Parts of the kind they had keep their place.
TEST_F(ChooserTest, FasteningTypesPlaceNewPartsWhereTheirBoundsHold) {
  struct Fall {
    const char* name;
    FT_TypAuswahl vorher, nachher;
  };
  const Fall faelle[] = {
      {"screws to wind anchors", {"DS", "_H", "DS"}, {"WA", "_H", "WA"}},
      {"screws to tooth anchors", {"DS", "_H", "DS"}, {"ZH", "_H", "ZW"}},
      {"tooth anchors on the top edge to wind anchors of an A hanger",
       {"ZW", "_H", "DS"},
       {"WA", "HA", "DS"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TFertigteilHZ ft;
    FT_TypUebernehmen(f.vorher, ft);
    // Both pairs 120 mm from the side edges, the screws 120 mm from the top
    // and the bottom edge.
    const float B = ft.GetBreite(), H = ft.GetHoehe();
    for (TBauteil* t : {&ft.DZo1(), &ft.DZu1()}) t->SetPosX(B / 2 - 120);
    for (TBauteil* t : {&ft.DZo2(), &ft.DZu2()}) t->SetPosX(-B / 2 + 120);
    if (f.vorher.DZo == "DS") {
      ft.DZo1().SetPosY(H / 2 - 120);
      ft.DZo2().SetPosY(H / 2 - 120);
    }
    ft.DZu1().SetPosY(-H / 2 + 120);
    ft.DZu2().SetPosY(-H / 2 + 120);
    ft.Neuberechnen();
    ASSERT_TRUE(ft.Baumaengel().empty());
    FT_TypUebernehmen(f.nachher, ft);
    ft.Neuberechnen();
    EXPECT_TRUE(ft.Baumaengel().empty()) << ft.Baumaengel().front().Beschreibung().Text(0);
    EXPECT_EQ(ft.DZo2().GetPosX(), -ft.DZo1().GetPosX());
    EXPECT_EQ(ft.DZu2().GetPosY(), ft.DZu1().GetPosY());
  }
}

TEST_F(ChooserTest, FasteningTypesOfAPanelGoOutAndComeBack) {
  TFertigteilHZ ft;
  const FT_TypAuswahl a = FT_TypVorbereiten(ft);
  EXPECT_EQ(FT_TypNormieren(a).DZo, "DS");
  EXPECT_EQ(FT_TypNormieren(a).PKH, "_H");
  EXPECT_EQ(FT_TypNormieren(a).DZu, "DS");

  FT_TypUebernehmen({"ZH", "HA", "VD"}, ft);
  EXPECT_NE(dynamic_cast<TZahnhalteAnker*>(&ft.DZo1()), nullptr);
  EXPECT_NE(dynamic_cast<TVerdollung*>(&ft.DZu2()), nullptr);
  EXPECT_EQ(ft.PKH1().GetAnkerTyp(true), "PK-H1A");
  const FT_TypAuswahl b = FT_TypNormieren(FT_TypVorbereiten(ft));
  EXPECT_EQ(b.DZo, "ZH");
  EXPECT_EQ(b.PKH, "HA");
  EXPECT_EQ(b.DZu, "VD");

  // Tooth anchors of another type stay what they are on OK without a click.
  ft.DZo1().MaszeSetzen("2");  // a ZK type
  ft.DZo2().MaszeSetzen("2");
  const std::string vorher = ft.DZo1().GetAnkerName();
  FT_TypUebernehmen(FT_TypNormieren(FT_TypVorbereiten(ft)), ft);
  EXPECT_EQ(ft.DZo1().GetAnkerName(), vorher);
}

TEST(VDHuelseLogikTest, OfferedAndSelectedSleevesByDiameter) {
  struct Fall {
    const char* name;
    VDHuelseAuswahl a;
    std::array<bool, 5> frei;
    const char* oben;
    const char* unten;
  } faelle[] = {
      {"16, both round",
       {std::string(kRund16), std::string(kRund16), std::string(kMoertelRund), 16},
       {false, true, true, false, false},
       "RB_VD_16_R",
       "RB_VDU_40x100"},
      {"16, oval right",
       {std::string(kRund16), std::string(kOval16), std::string(kMoertelOval), 16},
       {false, true, true, false, false},
       "RB_VD_16",
       "RB_VDU_60x120"},
      {"20, oval right",
       {std::string(kRund20), std::string(kOval20), std::string(kMoertelRund), 20},
       {false, false, false, true, true},
       "RB_VD_20",
       "RB_VDU_40x100"},
      {"12",
       {std::string(kRund12), std::string(kRund12), "", 12},
       {true, false, false, false, false},
       "RB_VD_12",
       "RB_VDU_40x100"},
      {"unknown mortar sleeve",
       {"", "", "Rundhülse 40x100", 20},
       {false, false, false, true, true},
       "RB_VD_20",
       "RB_VDU_40x100"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const VDHuelseZustand z = VDHuelseStart(f.a);
    EXPECT_EQ(z.Frei, f.frei);
    EXPECT_EQ(z.Oben, f.oben);
    EXPECT_EQ(z.Unten, f.unten);
  }
  EXPECT_EQ(VDHuelseLabel("RB_VD_16_R"), "LB_VD_16_R");

  VDHuelseAuswahl a;
  VDHuelseObenGewaehlt("RB_VD_20", a);
  EXPECT_EQ(a.HuelseL, kRund20);
  EXPECT_EQ(a.HuelseR, kOval20);
  VDHuelseUntenGewaehlt("RB_VDU_60x120", a);
  EXPECT_EQ(a.HuelseU, kMoertelOval);
}

TEST_F(ChooserTest, SleevesOfADowelConnectionGoOutAndComeBack) {
  TFertigteilHZ ft;
  EXPECT_FALSE(VDHuelseVorbereiten(ft).has_value());
  EXPECT_FALSE(VDHuelseUebernehmen({}, ft));
  ft.BauteileInit("DS", "_H", "VD");
  ft.DZu1().MaszeSetzen("1");
  ft.DZu2().MaszeSetzen("1");
  auto a = VDHuelseVorbereiten(ft);
  ASSERT_TRUE(a.has_value());
  EXPECT_FLOAT_EQ(a->Durchmesser, 16);
  // The dowel's own texts are the dialog's: both round selects the round pair.
  EXPECT_EQ(VDHuelseStart(*a).Oben, "RB_VD_16_R");

  VDHuelseObenGewaehlt("RB_VD_16", *a);
  VDHuelseUntenGewaehlt("RB_VDU_60x120", *a);
  ASSERT_TRUE(VDHuelseUebernehmen(*a, ft));
  const auto& v1 = dynamic_cast<const TVerdollung&>(ft.DZu1());
  const auto& v2 = dynamic_cast<const TVerdollung&>(ft.DZu2());
  EXPECT_EQ(v1.GetHuelseOben(), kRund16);
  EXPECT_EQ(v2.GetHuelseOben(), kOval16);
  EXPECT_EQ(v1.GetHuelseUnten(), kMoertelOval);
  EXPECT_EQ(v2.GetHuelseUnten(), kMoertelOval);
}

TEST(WarnungLogikTest, EachOptionShowsItsPanelAndText) {
  EXPECT_EQ(WarnungFuer(WarnungOption::Hoehe, true).Tafel, kHoeheEin);
  EXPECT_EQ(WarnungFuer(WarnungOption::Hoehe, false).Tafel, kHoeheAus);
  const WarnungAnzeige u = WarnungFuer(WarnungOption::LastenUnsymmetrisch, true);
  EXPECT_EQ(u.Tafel, kHoeheAus);
  EXPECT_NE(u.AusText.find("manuell eingegeben"), std::string::npos);
  EXPECT_EQ(u.AusText.find("Ankerhöhe"), std::string::npos);
  EXPECT_EQ(WarnungFuer(WarnungOption::Einbauteil, true).Tafel, kEinbauteilEin);
  EXPECT_EQ(WarnungFuer(WarnungOption::Einbauteil, false).Tafel, kEinbauteilAus);
  EXPECT_NE(
      WarnungFuer(WarnungOption::Teilsicherheitsbeiwerte, false).AusText.find("Standardwerte"),
      std::string::npos);
}

}  // namespace
}  // namespace karvelo
