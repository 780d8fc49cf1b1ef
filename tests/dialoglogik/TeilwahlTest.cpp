// The compression-screw, concrete, installation-part and tooth-anchor
// choosers as tables: what each shows for the loads it is given, what it
// selects, and how OK changes the panel.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/BauteileLogik.h"
#include "dialoglogik/BetonLogik.h"
#include "dialoglogik/EinbauteilLogik.h"
#include "dialoglogik/Zahleingabe.h"
#include "dialoglogik/ZahnhalteAnkerLogik.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using TeilwahlTest = test::GlobalsTest;

// A compression screw 100 mm inside each edge of a 4000 x 3000 x 200 panel.
DruckschraubenAuswahl Schraube(float MinLast, float MaxLast) {
  DruckschraubenAuswahl a;
  a.MinLast = MinLast;
  a.MaxLast = MaxLast;
  a.BetonBreite = 4000;
  a.BetonHoehe = 3000;
  a.Betondicke = 200;
  // Positions count from the panel's centre, so the edge distances are 4000 / 2 - 1900 = 100 mm
  // and 3000 / 2 - 1400 = 100 mm.
  a.PosX = 1900;
  a.PosY = 1400;
  a.Luftschicht = 100;
  // Strength in kN/cm², the value that belongs to C20/25.
  a.Betonguete = 2.0f;
  return a;
}

// Results are indexed first by row (series and size), then by K variant. The compression ratio is
// the larger load over the permissible one: 9 / 3.15 = 2.857, shown as 285,7%. A variant is an
// optional and may be dereferenced only where the series has it.
TEST_F(TeilwahlTest, CompressionOf9kNOnTheSmallestScrewIs285_7PercentRed) {
  const auto e = DruckschraubenErgebnisse(Schraube(2, 9));
  const DruckschraubenVariante& k = *e[0].Varianten[0];  // type 0, 3.15 kN permissible
  EXPECT_EQ(k.Druck.Text, "285,7%");
  EXPECT_TRUE(k.Druck.Rot);
  // c1 = c2 = 100 mm against 50 mm, thickness 200 against 70 mm.
  EXPECT_EQ(k.c1.Text, "50,0%");
  EXPECT_EQ(k.c2.Text, "50,0%");
  EXPECT_EQ(k.f.Text, "35,0%");
  EXPECT_FALSE(k.c1.Rot);
  EXPECT_EQ(e[0].Flaeche, "10,75 cm²");
  EXPECT_EQ(e[11].Flaeche, "19,64 cm²");
}

// A negative MinLast is tension and its magnitude goes into the ratio; a positive one means the
// screw is never pulled. Rows 4 and up belong to PK-DS2, rows 8 to 11 to PK-DS3.
TEST_F(TeilwahlTest, TensionCellsShowADashWithoutTensionAndForTheSeriesWithoutSleeve) {
  // Pure compression: every tension cell "-" in black.
  for (const DruckschraubenErgebnis& z : DruckschraubenErgebnisse(Schraube(1, 5))) {
    for (const auto& v : z.Varianten) {
      // Not each series has all K variants; the gaps are empty optionals and must be skipped
      // before dereferencing.
      if (!v) continue;
      EXPECT_EQ(v->Zug.Text, "-");
      EXPECT_FALSE(v->Zug.Rot);
    }
  }
  // 4 kN tension: the PK-DS3 rows still "-", the others a ratio.
  const auto e = DruckschraubenErgebnisse(Schraube(-4, 5));
  EXPECT_EQ(e[0].Varianten[0]->Zug.Text, "127,0%");  // 4 / 3.15
  EXPECT_TRUE(e[0].Varianten[0]->Zug.Rot);
  EXPECT_EQ(e[0].Varianten[1]->Zug.Text, "46,8%");  // 4 / 8.54
  for (std::size_t r = 8; r < 12; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(e[r].Varianten[0]->Zug.Text, "-");
    EXPECT_FALSE(e[r].Varianten[1].has_value());
  }
  EXPECT_FALSE(e[4].Varianten[2].has_value());  // PK-DS2 has no K*
}

// The bearing pressure is load over area, divided by the design strength. For C20/25 that strength
// is 2.0 * 0.85 / 1.5 = 1.133 kN/cm², so 6 kN on the 10.75 cm² of row 0 gives about 0.49.
TEST_F(TeilwahlTest, StrongerConcreteLowersEveryBearingPressureByItsStrength) {
  DruckschraubenAuswahl a = Schraube(0, 6);
  const auto c20 = DruckschraubenErgebnisse(a);
  // Only the strength changes between the two runs, so any difference in the cells comes from the
  // concrete.
  a.Betonguete = BetonGueteErmitteln("C50/60");
  const auto c50 = DruckschraubenErgebnisse(a);
  for (std::size_t r = 0; r < c20.size(); ++r) {
    SCOPED_TRACE(kDruckschraubenZeilen[r].Schluessel);
    const float A = kDruckschraubenZeilen[r].Flaeche;
    const float erwartet20 = 6 / A / (2.0f * 0.85f / 1.5f);
    EXPECT_EQ(c20[r].Pressung.Text, Runden(erwartet20 * 100, 1) + "%");
    // C50/60 has strength 5.0 against 2.0, hence the divisor 2.5: a ratio of about 0.49 falls to
    // about 0.20.
    EXPECT_EQ(c50[r].Pressung.Text, Runden(erwartet20 / 2.5f * 100, 1) + "%");
    // The buckling does not depend on the concrete.
    EXPECT_EQ(c20[r].Biegung.Text, c50[r].Biegung.Text);
  }
}

// The expected value comes from the anchor model itself, given the same 200 mm gap as the chooser:
// load 5 over the plastic compression force reduced by kappa. Changed model data therefore moves
// both sides together.
TEST_F(TeilwahlTest, BucklingUsesTheRowsKVariantAtTheAirGap) {
  DruckschraubenAuswahl a = Schraube(0, 5);
  a.Luftschicht = 200;
  const auto e = DruckschraubenErgebnisse(a);
  TDruckZugAnker m;
  m.SetLuftschicht(200);
  m.MaszeSetzen("14");  // M24 K of series 1
  EXPECT_EQ(e[3].Biegung.Text, Runden(5 / (m.DruckkraftPlastisch() * m.kappa()) * 100, 1) + "%");
}

// Cells inside a variant are bold only for the used variant, while the cells shared by the whole
// row (buckling and bearing pressure) turn bold as soon as one of its variants is used.
TEST_F(TeilwahlTest, UsedVariantsAreBoldWithTheirSizesCells) {
  DruckschraubenAuswahl a = Schraube(-1, 3);
  // The flags are indexed by type number, not by row: type 17 is found in row 1, variant 2.
  a.vorhSchrauben[17] = true;  // PK-DS1 M16 K*
  const auto e = DruckschraubenErgebnisse(a);
  EXPECT_TRUE(e[1].Varianten[2]->Fett);
  EXPECT_TRUE(e[1].Varianten[2]->Druck.Fett);
  EXPECT_FALSE(e[1].Varianten[0]->Fett);
  EXPECT_FALSE(e[1].Varianten[0]->Druck.Fett);
  EXPECT_TRUE(e[1].Fett);
  EXPECT_TRUE(e[1].Biegung.Fett);
  EXPECT_TRUE(e[1].Pressung.Fett);
  for (std::size_t r = 0; r < e.size(); ++r) {
    if (r != 1) {
      EXPECT_FALSE(e[r].Fett) << r;
    }
  }
}

// Each cell here has a divisor that is zero or negative. Such a ratio becomes NaN and is then
// shown as a red dash, so an impossible geometry reads as failed and not as a small utilisation.
TEST_F(TeilwahlTest, DivisionsByZeroShowARedDashNeverNaN) {
  DruckschraubenAuswahl a = Schraube(-1, 3);
  a.PosX = 2000;  // on the side edge: c1 = 0
  // The distance is 1500 - 1600 = -100 mm. Plain division would give a negative ratio, which does
  // not exceed 1 and so would not look like a failure.
  a.PosY = 1600;  // outside the panel: c2 < 0
  a.Betondicke = 0;
  a.Betonguete = 0;  // no strength
  const auto e = DruckschraubenErgebnisse(a);
  for (const AuslastungAnzeige& z :
       {e[0].Varianten[0]->c1, e[0].Varianten[0]->c2, e[0].Varianten[0]->f, e[0].Pressung}) {
    EXPECT_EQ(z.Text, "-");
    EXPECT_TRUE(z.Rot);
  }
  // A load that went astray fails its cells the same way.
  a = Schraube(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN());
  // Comparisons with NaN are false, so a bare "greater than one" test would leave these cells
  // black. The tension cell must not be mistaken for the black dash of a screw without tension
  // either.
  const auto n = DruckschraubenErgebnisse(a);
  EXPECT_EQ(n[0].Varianten[0]->Zug.Text, "-");
  EXPECT_TRUE(n[0].Varianten[0]->Zug.Rot);
  EXPECT_TRUE(n[0].Varianten[0]->Druck.Rot);

  EinbauteilAuswahl ea;
  for (const AuslastungAnzeige& z : EinbauteilAuslastungen(0, 180)) {
    EXPECT_EQ(z.Text, "-");
    EXPECT_TRUE(z.Rot);
  }
  // The divisor must be positive and finite. Infinity is excluded as well because 1 / infinity is
  // 0, which would pass as an unused capacity of 0 %.
  EXPECT_TRUE(std::isnan(Verhaeltnis(1, 0)));
  EXPECT_TRUE(std::isnan(Verhaeltnis(1, -5)));
  EXPECT_TRUE(std::isnan(Verhaeltnis(1, std::numeric_limits<float>::infinity())));
  EXPECT_FLOAT_EQ(Verhaeltnis(1, 4), 0.25f);
}

// Type numbers do not run in series order: 13 is a DS2 screw, 15 and 16 are DS1. The button names
// must therefore come from the mapping and cannot be computed from the number. A number outside
// the range gives an empty name, a foreign button gives -1.
TEST(BauteileKnoepfe, EveryVariantHasItsButtonAndBack) {
  EXPECT_EQ(DruckschraubenKnopf(0), "RB_DS1_M12K");
  EXPECT_EQ(DruckschraubenKnopf(16), "RB_DS1_M12KD");
  EXPECT_EQ(DruckschraubenKnopf(15), "RB_DS1_M24L");
  EXPECT_EQ(DruckschraubenKnopf(13), "RB_DS2_M24L");
  EXPECT_EQ(DruckschraubenKnopf(23), "RB_DS3_M24K");
  EXPECT_EQ(DruckschraubenKnopf(24), "");
  EXPECT_EQ(DruckschraubenKnopf(-1), "");
  // The round trip would fail if two types shared a button or one had none.
  for (int32_t i = 0; i < kDS_Varianten; ++i)
    EXPECT_EQ(DruckschraubenIndex(DruckschraubenKnopf(i)), i);
  EXPECT_EQ(DruckschraubenIndex("RB_C_20"), -1);
}

// The strength is the number between the C and the slash, divided by ten; a decimal comma is
// accepted, so "C12,5/15" gives 1.25. Empty or unreadable text falls back to 2.0, the value of
// C20/25.
TEST_F(TeilwahlTest, ConcreteStrengthAndClassFromTheText) {
  EXPECT_FLOAT_EQ(BetonGueteErmitteln("C30/37"), 3.0f);
  EXPECT_FLOAT_EQ(BetonGueteErmitteln("C50/60"), 5.0f);
  EXPECT_FLOAT_EQ(BetonGueteErmitteln("C12,5/15"), 1.25f);
  EXPECT_FLOAT_EQ(BetonGueteErmitteln(""), 2.0f);
  EXPECT_FLOAT_EQ(BetonGueteErmitteln("Cx/37"), 2.0f);
  // Index 3 follows the order of the buttons, which starts at C20 with 0. A class that has no
  // button, or no class at all, also yields 0, so some button is always selected.
  EXPECT_EQ(BetonKlasseIndex("C35/45"), 3);
  EXPECT_EQ(BetonKlasseIndex("C16/20"), 0);
  EXPECT_EQ(BetonKlasseIndex(""), 0);
  EXPECT_EQ(BetonKnopf(0), "RB_C_20");
  EXPECT_EQ(BetonKnopf(6), "RB_C_50");
  EXPECT_EQ(BetonKnopf(7), "");
}

TEST_F(TeilwahlTest, ScrewChoiceGoesToThePairWithTheConcreteAndClearsTheNames) {
  Objektliste<TFertigteilHZ> FT;
  FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  // The second panel's lower pair gets type 17 so that the flags below can show that used types
  // are collected over all panels and from both pairs, not only from the pair being edited.
  FT[1].DZu1().MaszeSetzen("17");
  FT[1].DZu2().MaszeSetzen("17");
  TFertigteilHZ& ft = FT[0];
  ft.DZo1().DetailName = "D3";
  ft.DZo2().EinbauteilName = "E3";

  // The arguments are the list, the panel's index and whether the upper pair is meant. The result
  // is empty if that pair does not consist of compression screws.
  auto a = DruckschraubenVorbereiten(FT, 0, true);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->Index_DS, ft.DZo1().DetailIndex);
  EXPECT_EQ(a->Beton, "C20/25");
  EXPECT_FLOAT_EQ(a->Betonguete, 2.0f);
  EXPECT_FLOAT_EQ(a->BetonBreite, ft.GetBreite());
  EXPECT_FLOAT_EQ(a->Drucklast, ft.DZo2().GetDesignDruckMax());  // a tie takes the second part
  EXPECT_TRUE(a->vorhSchrauben[17]);
  // The pair's own current type counts as used too.
  EXPECT_TRUE(a->vorhSchrauben[static_cast<std::size_t>(ft.DZo1().DetailIndex)]);

  // The names typed before are gone (without automatic naming nothing
  // takes their place).
  ft.BenennungSetzen(Detailnamen::AusDatei);
  a->Index_DS = 9;
  // The concrete is a property of the wall, not of the screws, so OK writes it to the panel along
  // with the type.
  a->Beton = "C40/50";
  ASSERT_TRUE(DruckschraubenUebernehmen(*a, ft, true));
  EXPECT_EQ(ft.GetWandBeton(), "C40/50");
  for (const TBauteil* t : {&ft.DZo1(), &ft.DZo2()}) {
    EXPECT_EQ(t->DetailIndex, 9);
    EXPECT_EQ(t->DetailName, "");
    EXPECT_EQ(t->EinbauteilName, "");
  }
  EXPECT_NE(ft.DZu1().DetailIndex, 9);  // the lower pair is untouched

  // The first argument sets the upper pair, the third the lower one. With tooth anchors above,
  // preparing yields nothing and applying reports false, although the lower pair still has
  // compression screws.
  ft.BauteileInit("ZH", "_H", "DS");
  EXPECT_FALSE(DruckschraubenVorbereiten(FT, 0, true).has_value());
  EXPECT_FALSE(DruckschraubenUebernehmen(*a, ft, true));
}

// --- Installation part -----------------------------------------------------------

TEST_F(TeilwahlTest, ThicknessUtilisationsOfA250mmPanelWhoseHangerNeeds180) {
  // Each cell is a required thickness over the panel's: the first part needs 200 mm, so 200 / 250
  // = 80 %, and the second 180 / 250 = 72 %. At 150 mm the first becomes 200 / 150 = 133,3 % and
  // turns red.
  const auto a = EinbauteilAuslastungen(250, 180);
  EXPECT_EQ(a[0].Text, "80,0%");
  EXPECT_EQ(a[1].Text, "72,0%");
  EXPECT_EQ(a[6].Text, "75,6%");
  EXPECT_FALSE(a[0].Rot);
  const auto d = EinbauteilAuslastungen(150, 180);
  EXPECT_EQ(d[0].Text, "133,3%");
  EXPECT_TRUE(d[0].Rot);
  EXPECT_FALSE(d[0].Fett);
}

// The five places stand for the channel sizes, starting with 28/15, 38/17 and 40/25. A load class
// decides which can be chosen and which screw label is replaced; the class text goes unchanged
// into the two PK-HE captions. An empty class offers no channel at all.
TEST(EinbauteilLogikTest, ChannelsAndScrewsByLoadClass) {
  struct Fall {
    const char* klasse;
    std::array<bool, 5> frei;
    std::array<const char*, 5> schrauben;  // nullptr: the label keeps its text
  } faelle[] = {
      {"6,0",
       {true, true, false, false, false},
       {nullptr, "VTR 38/17 M10x30", nullptr, nullptr, nullptr}},
      {"8,5",
       {false, true, true, true, false},
       {nullptr, "VTR 38/17 M12x40", "VTR 40/25 M12x40", "VTR 50/30 M12x40", nullptr}},
      {"13,5",
       {false, true, true, true, false},
       {nullptr, "VTR 38/17 M16x40", "HK 40/25 M16x50", "VTR 50/30 M16x50", nullptr}},
      {"16,0",
       {false, false, false, true, true},
       {nullptr, nullptr, nullptr, "VTR 50/30 M16x50", "VTR 50/30 M16x50"}},
      {"22,0",
       {false, false, false, true, true},
       {nullptr, nullptr, nullptr, "VTR 50/30 M20x60", "VTR 50/30 M20x60"}},
      {"48,0",
       {false, false, false, false, true},
       {nullptr, nullptr, nullptr, nullptr, "VTR 50/30 M20x60"}},
      {"", {false, false, false, false, false}, {nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    EinbauteilAuswahl a;
    a.Laststufe = f.klasse;
    const EinbauteilZustand z = EinbauteilStart(a);
    EXPECT_EQ(z.PKHE, std::string("PK-HE-") + f.klasse);
    EXPECT_EQ(z.PKHE_NR, std::string("PK-HE-") + f.klasse + " NR");
    EXPECT_EQ(z.Frei, f.frei);
    for (std::size_t i = 0; i < 5; ++i) {
      // Presence is compared first, so a label that should have been left alone fails too. The
      // check on the next line then keeps an empty optional from being dereferenced.
      EXPECT_EQ(z.Schrauben[i].has_value(), f.schrauben[i] != nullptr) << i;
      if (f.schrauben[i] != nullptr && z.Schrauben[i]) {
        EXPECT_EQ(*z.Schrauben[i], f.schrauben[i]);
      }
    }
  }
}

// The size is read from the part's caption and its button selected if the load class offers it.
// Otherwise, and for an empty caption, the selection falls back to RB_PKHE, so the dialog never
// starts with a blocked channel selected.
TEST(EinbauteilLogikTest, TheCurrentPartIsSelectedAndAChannelTheClassDoesNotOfferIsNot) {
  struct Fall {
    const char* klasse;
    const char* teil;
    const char* knopf;
  } faelle[] = {
      {"13,5", "VKA-CE 40/25", "RB_VKA_40"},
      {"13,5", "VKA-CE 38/17", "RB_VKA_38"},
      {"22,0", "VKA-CE 52/34", "RB_VKA_52"},
      {"22,0", "VKA-CE 53/34", "RB_VKA_52"},  // no size it knows: 52/34
      {"16,0", "VKA-CE 40/25", "RB_PKHE"},    // not offered for 16,0
      {"6,0", "VKA-CE 28/15", "RB_VKA_28"},
      {"8,5", "VKA-CE 28/15", "RB_PKHE"},
      {"16,0", "PK-HE-16,0 NR", "RB_PKHE_NR"},
      {"16,0", "PK-HE-16,0", "RB_PKHE"},
      {"16,0", "", "RB_PKHE"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " " + f.teil);
    EinbauteilAuswahl a;
    a.Laststufe = f.klasse;
    a.Einbauteil = f.teil;
    EXPECT_EQ(EinbauteilStart(a).Knopf, f.knopf);
  }
}

// The caption is searched for a channel size and the label at that place is returned as it stands:
// "40/25" is the third size, hence the third label. A caption without a size, as for the PK-HE
// parts, gives an empty screw. Whether the load class offers the size is not asked here.
TEST(EinbauteilLogikTest, TheScrewIsTheLabelOfTheFirstSizeTheCaptionNames) {
  const std::array<std::string, 5> labels = {"VTR 28/15 M10x30", "VTR 38/17 M16x40",
                                             "HK 40/25 M16x50", "VTR 50/30 M16x50",
                                             "VTR 50/30 M16x50"};
  EXPECT_EQ(EinbauteilSchraube("VKA-CE 40/25", labels), "HK 40/25 M16x50");
  EXPECT_EQ(EinbauteilSchraube("VKA-CE 52/34", labels), "VTR 50/30 M16x50");
  EXPECT_EQ(EinbauteilSchraube("PK-HE-16,0 NR", labels), "");
  EXPECT_EQ(EinbauteilSchraube("VKA-CE 28/15", labels), "VTR 28/15 M10x30");
}

// The dialog edits one part for both hangers, so they start with the same load class and OK writes
// the choice to each. Preparing again must then return what was stored.
TEST_F(TeilwahlTest, InstallationPartGoesToBothHangers) {
  TFertigteilHZ ft;
  ft.PKH1().SetLastStufe("13,5");
  ft.PKH2().SetLastStufe("13,5");
  EinbauteilAuswahl a = EinbauteilVorbereiten(ft);
  EXPECT_EQ(a.Laststufe, "13,5");
  EXPECT_FLOAT_EQ(a.Dicke, ft.GetDicke());
  EXPECT_FLOAT_EQ(a.MinDicke, ft.PKH1().GetMinFEBetondicke());
  a.Einbauteil = "VKA-CE 40/25";
  a.Schraube = "HK 40/25 M16x50";
  EinbauteilUebernehmen(a, ft);
  EXPECT_EQ(ft.PKH1().Einbauteil, "VKA-CE 40/25");
  EXPECT_EQ(ft.PKH2().Einbauteil, "VKA-CE 40/25");
  EXPECT_EQ(EinbauteilVorbereiten(ft).Einbauteil, "VKA-CE 40/25");
}

// --- Tooth anchors -------------------------------------------------------------------

TEST_F(TeilwahlTest, ADesignLoadOf3kNAgainstEachToothAnchorType) {
  // The capacities are 1.5 times the figure in the designation: 3,5 gives 5.25, 7,0 gives 10.5 and
  // 1,0 gives 1.5. A load of 3.0 therefore shows 57,1%, 28,6% and 200,0%. The anchor lies 2000 -
  // 1500 = 500 mm from the side edge and 1500 - 1350 = 150 mm from the upper one.
  ZahnhalteAnkerAuswahl a;
  a.MaxLast = 3.0f;
  a.MinLast = -1.05f;
  a.BetonBreite = 4000;
  a.BetonHoehe = 3000;
  a.Betondicke = 200;
  a.PosX = 1500;
  a.PosY = 1350;
  a.PosZ = 100;
  const auto e = ZahnhalteAnkerErgebnisse(a);
  EXPECT_EQ(e[0].Druck.Text, "57,1%");
  EXPECT_EQ(e[2].Druck.Text, "57,1%");
  EXPECT_EQ(e[1].Druck.Text, "28,6%");
  EXPECT_EQ(e[4].Druck.Text, "200,0%");
  EXPECT_TRUE(e[4].Druck.Rot);
  EXPECT_FALSE(e[0].Druck.Rot);
  EXPECT_EQ(e[0].Zug.Text, "20,0%");  // |-1.05| / 5.25
  for (const auto& z : e) EXPECT_FALSE(z.Fett);

  // Edge distances against the rows' channels.
  TAnkerschiene s28;
  // The minimum distances are taken from the channel model, not written as numbers, so the test
  // follows the model's data.
  s28.MaszeSetzen("VKA-CE 28/15", 150);
  EXPECT_EQ(e[0].c1.Text, Runden(s28.GetMinRandabstand() / 500 * 100, 1) + "%");
  // In this row the channel runs towards the upper edge. Its end is half a length nearer to the
  // edge than its centre, so half the length is added to the minimum before dividing by the 150
  // mm.
  EXPECT_EQ(e[0].c2.Text,
            Runden((s28.GetMinRandabstandSchiene() + s28.GetLaenge() / 2) / 150 * 100, 1) + "%");
  EXPECT_EQ(e[0].f.Text, Runden(s28.GetMinBauteildicke() / 200 * 100, 1) + "%");
  // The PK-ZW family: c2 across the thickness, f the panel height.
  EXPECT_EQ(e[2].c2.Text, Runden(s28.GetMinRandabstandSchiene() / 100 * 100, 1) + "%");
  EXPECT_EQ(e[2].f.Text, Runden(s28.GetMinBauteildicke() / 3000 * 100, 1) + "%");
  EXPECT_EQ(ZahnhalteEinbauteil(kZahnhalteZeilen[1]), "VKA-CE 38/17 - 150");

  // Flags go by type number here as well: type 7 is the fourth row.
  a.vorhanden[7] = true;
  a.PosZ = 0;  // on the inner face: c2 of the PK-ZW rows is 0
  const auto b = ZahnhalteAnkerErgebnisse(a);
  EXPECT_TRUE(b[3].Fett);
  EXPECT_TRUE(b[3].Druck.Fett);
  EXPECT_FALSE(b[2].Fett);
  EXPECT_EQ(b[2].c2.Text, "-");
  EXPECT_TRUE(b[2].c2.Rot);
}

// Types 2 to 5 have a designation but no button, so an empty name does not mean an invalid type.
// The anchor length is rounded to whole millimetres in the designation, 329.6 to 330.
TEST(ZahnhalteLogikTest, ButtonsAndDesignations) {
  EXPECT_EQ(ZahnhalteKnopf(0), "RB_PK_ZH_3");
  EXPECT_EQ(ZahnhalteKnopf(7), "RB_PK_ZW_7");
  EXPECT_EQ(ZahnhalteKnopf(8), "RB_PK_ZWO_1");
  for (int32_t i : {2, 3, 4, 5, 9, -1}) EXPECT_EQ(ZahnhalteKnopf(i), "") << i;
  const auto n = ZahnhalteBezeichnungen(329.6f);
  EXPECT_EQ(n[0], "PK-ZH-330-3,5");
  EXPECT_EQ(n[3], "PK-ZK-330-7,0");
  EXPECT_EQ(n[5], "PK-ZL-330-7,0");
  EXPECT_EQ(n[8], "PK-ZWO-330-1,0");
  EXPECT_TRUE(ZahnhalteInStirnflaeche("PK_ZWO_1"));
  EXPECT_FALSE(ZahnhalteInStirnflaeche("PK_ZH_7"));
}

TEST_F(TeilwahlTest, ToothAnchorChoiceGoesToThePairAndSetsItsHeight) {
  Objektliste<TFertigteilHZ> FT;
  // The reference stays valid when a panel is added below, since the list holds pointers and only
  // these move when it grows.
  TFertigteilHZ& ft = FT[0];
  ft.BauteileInit("ZH", "_H", "ZW");
  FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  FT[1].BauteileInit("ZH", "_H", "DS");
  FT[1].DZo1().MaszeSetzen("0");
  FT[1].DZo2().MaszeSetzen("0");

  auto o = ZahnhalteAnkerVorbereiten(FT, 0, true);
  ASSERT_TRUE(o.has_value());
  EXPECT_TRUE(o->oben);
  EXPECT_EQ(o->Index, ft.DZo1().DetailIndex);
  // Panel 1's PK-ZH 3,5 of the same anchor length is flagged.
  const auto* zh = dynamic_cast<const TZahnhalteAnker*>(&FT[1].DZo1());
  ASSERT_NE(zh, nullptr);
  const auto* zh0 = dynamic_cast<const TZahnhalteAnker*>(&ft.DZo1());
  // Whether the other panel's anchor is flagged depends on the length: types count as the same
  // only if both lengths round to the same millimetre, as the designation contains the rounded
  // length. The expectation is computed because both lengths come from the model.
  EXPECT_EQ(o->vorhanden[0], Runden(zh->GetAnkerlaenge(), 0) == Runden(zh0->GetAnkerlaenge(), 0));
  EXPECT_TRUE(o->vorhanden[static_cast<std::size_t>(ft.DZo1().DetailIndex)]);

  // PK-ZW above: both parts to the upper edge.
  ft.BenennungSetzen(Detailnamen::AusDatei);
  ft.DZo1().DetailName = "Z1";
  // Type 6 belongs in the narrow face, so applying it also moves the anchors. The origin is the
  // panel's centre, which puts the upper edge at half the height.
  o->Index = 6;
  ASSERT_TRUE(ZahnhalteAnkerUebernehmen(*o, ft, true));
  for (const TBauteil* t : {&ft.DZo1(), &ft.DZo2()}) {
    EXPECT_EQ(t->DetailIndex, 6);
    EXPECT_EQ(t->DetailName, "");
    EXPECT_FLOAT_EQ(t->GetPosY(), ft.GetHoehe() / 2);
  }
  // Back to a PK-ZH: 150 mm below the edge; a third choice keeps that height.
  o->Index = 1;
  ASSERT_TRUE(ZahnhalteAnkerUebernehmen(*o, ft, true));
  EXPECT_FLOAT_EQ(ft.DZo1().GetPosY(), ft.GetHoehe() / 2 - 150);
  EXPECT_FLOAT_EQ(ft.DZo2().GetPosY(), ft.GetHoehe() / 2 - 150);
  o->Index = 0;
  ASSERT_TRUE(ZahnhalteAnkerUebernehmen(*o, ft, true));
  EXPECT_FLOAT_EQ(ft.DZo1().GetPosY(), ft.GetHoehe() / 2 - 150);

  // Below: the lower edge.
  auto u = ZahnhalteAnkerVorbereiten(FT, 0, false);
  ASSERT_TRUE(u.has_value());
  EXPECT_FALSE(u->oben);
  // Type 8 goes into the narrow face too; for the lower pair the edge is at minus half the height.
  u->Index = 8;
  ASSERT_TRUE(ZahnhalteAnkerUebernehmen(*u, ft, false));
  EXPECT_FLOAT_EQ(ft.DZu1().GetPosY(), -ft.GetHoehe() / 2);
  EXPECT_FALSE(ZahnhalteAnkerVorbereiten(FT, 1, false).has_value());  // compression screws below
}

}  // namespace
}  // namespace karvelo
