/*
 * Checks how a channel element keeps its inputs consistent: defaults, limits applied by setters,
 * profile changes, load factors, copying and the layout of its four screw slots. Tests use setters
 * or write straight into the slot vectors; after a direct write Lasten_Berechnen has to run for
 * that slot before ZugLast and QuerLast follow. A raster value is the distance from the previous
 * screw, for the first one from the channel start, and 0 marks an empty slot. A distance or
 * thickness of -1 is unset, which most rules here keep apart from a value that is too small.
 */
#include <gtest/gtest.h>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class ChannelElementTest : public GlobalsTest {};

TEST_F(ChannelElementTest, NewElementDefaults) {
  TSchieneFertigteil ft;
  EXPECT_EQ(ft.PlattenName, "VKA 1");
  EXPECT_EQ(ft.Bemerkung, "");
  EXPECT_EQ(ft.Anzahl, 1);
  EXPECT_EQ(ft.Beton.GetBeton(), "C20/25");
  EXPECT_TRUE(ft.Beton.Getgerissen());
  EXPECT_EQ(ft.VKA.GetName(), "VKA-CE 28/15");
  EXPECT_EQ(ft.VTR.GetGewinde(), "M10");
  EXPECT_EQ(ft.GetDicke(), -1);
  for (float c : {ft.GetRandabstand_c_11(), ft.GetRandabstand_c_12(), ft.GetRandabstand_c_21(),
                  ft.GetRandabstand_c_22(), ft.GetRandabstand_e_21(), ft.GetRandabstand_e_22()}) {
    EXPECT_EQ(c, -1);
  }
  EXPECT_EQ(ft.Schraubenraster, (std::vector<float>{75, 0, 0, 0}));
  EXPECT_EQ(ft.ZugLast, (std::vector<float>{3, 0, 0, 0}));
  EXPECT_EQ(ft.QuerLast, (std::vector<float>{1.5f, 0, 0, 0}));
  EXPECT_EQ(ft.Veraenderliche_ZugLasten, (std::vector<float>{0, 0, 0, 0}));
  EXPECT_TRUE(ft.GetDesignLasten());
  EXPECT_EQ(ft.GetRandbewehrung(), 1);
  EXPECT_EQ(ft.GetBewehrung_Randabstand(), 25);
  EXPECT_EQ(ft.GetBewehrung_RandOben(), 25);
  EXPECT_EQ(ft.GetBewehrung_Anzahl(), 2);
  EXPECT_EQ(ft.GetBuegelBewehrung_Randabstand(), 30);
  EXPECT_EQ(ft.GetBuegelBewehrung_Abstand(), 90);
  EXPECT_EQ(ft.GetBewehrung_Streckgrenze(), 500);
  EXPECT_NUM_NEAR(ft.GetBewehrung_Betonueberdeckung(), 25, 0);
  EXPECT_NUM_NEAR(ft.GetBeiwert_Staendige_Last(), 1.35, 1e-6);
  EXPECT_NUM_NEAR(ft.GetBeiwert_Veraenderliche_Last(), 1.5, 1e-6);
  EXPECT_EQ(ft.GetSchraubeAnzahl(), 1);
  // The stud loads exist before anything is shown.
  ASSERT_EQ(ft.VKA.BolzenMaxZuglast.size(), 2u);
  // The stud loads are maxima over the placements of the screw, not an even split, so a stud takes
  // 2.012 of the 3 kN. Shear scales alike: 1.5 / 3 * 2.012 = 1.006.
  EXPECT_NUM_NEAR(ft.VKA.BolzenMaxZuglast[0], 2.012, 5e-4);
  EXPECT_NUM_NEAR(ft.VKA.BolzenMaxQuerlast[1], 1.006, 5e-4);
}

TEST_F(ChannelElementTest, EndDistancesDeriveStudEdgeDistances) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_e_21(50);
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_21(), 75, 0);
  ft.SetRandabstand_e_22(12.5f);
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_22(), 37.5, 0);
  // An end distance of 0 or less counts as unset, so the stud distance becomes -1 instead of e +
  // 25.
  for (float e : {0.0f, -1.0f, -30.0f}) {
    ft.SetRandabstand_e_21(e);
    EXPECT_EQ(ft.GetRandabstand_c_21(), -1) << e;
  }
  ft.SetRandabstand_c_22(100);
  EXPECT_NUM_NEAR(ft.GetRandabstand_e_22(), 75, 0);
  // This direction does not clamp: 10 - 25 = -15. Passing -15 back to the end distance setter
  // would give -1, not 10, so the setters are not inverse for stud distances up to 25.
  ft.SetRandabstand_c_21(10);
  EXPECT_NUM_NEAR(ft.GetRandabstand_e_21(), -15, 0);
}

TEST_F(ChannelElementTest, LargerProfileRaisesSetDistancesToItsMinima) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_c_11(40);
  ft.SetDicke(80);
  ft.SetRandabstand_e_21(20);
  // Values that are set but too small are raised: c_1,1 from 40 to 100, the thickness from 80 to
  // 185, e_2,1 from 20 to 65. Unset ones stay at -1, or the change would invent an edge.
  ASSERT_TRUE(ft.SchieneSetzen("VKA-CE 52/34", 1000));
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_11(), 100, 0);
  EXPECT_EQ(ft.GetRandabstand_c_12(), -1);
  EXPECT_EQ(ft.GetRandabstand_e_22(), -1);
  EXPECT_EQ(ft.GetRandabstand_c_22(), -1);
  EXPECT_NUM_NEAR(ft.GetDicke(), ft.VKA.GetMinBauteildicke(), 0);
  EXPECT_NUM_NEAR(ft.GetDicke(), 151 + 8 + 26, 0);
  EXPECT_NUM_NEAR(ft.GetRandabstand_e_21(), 65, 0);
  // The stud distance must follow the raised end distance and the new stud offset; the old values
  // would give 20 + 25 = 45.
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_21(), 65 + 35, 0);
  EXPECT_EQ(ft.GetBewehrung_RandOben(), 35);  // replaced through the channel change
  EXPECT_TRUE(ft.GetRandKontrolle());
  // An unknown profile is refused and leaves the channel as it was.
  EXPECT_FALSE(ft.SchieneSetzen("VKA-CE 77/77", 1000));
  EXPECT_EQ(ft.VKA.GetName(), "VKA-CE 52/34");
}

// An end distance above the new profile's minimum stays as typed; the
// distance from the end stud follows the new profile's stud raster, as a
// project file derives it (the page once kept the old profile's, so that
// the project opened from its file checked another distance). A smaller
// profile keeps it as well.
TEST_F(ChannelElementTest, AnotherProfileKeepsEndDistancesAndMovesTheStudDistancesWithThem) {
  TSchieneFertigteil ft;
  ft.SetRandabstand_e_22(80);
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_22(), 80 + 25, 0);  // VKA-CE 28/15: end stud at 25
  // 80 already exceeds this profile's minimum of 65, so it stays and just the stud offset changes
  // from 25 to 35.
  ASSERT_TRUE(ft.SchieneSetzen("VKA-CE 52/34", 1000));
  EXPECT_NUM_NEAR(ft.GetRandabstand_e_22(), 80, 0);
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_22(), 80 + 35, 0);
  ASSERT_TRUE(ft.SchieneSetzen("VKA-CE 28/15", 300));
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_22(), 80 + 25, 0);
}

TEST_F(ChannelElementTest, ReinforcementSetterBounds) {
  TSchieneFertigteil ft;
  const struct {
    const char* profil;
    int32_t eingabe, oben;
  } cases[] = {{"VKA-CE 52/34", 20, 35},
               {"VKA-CE 28/15", 20, 25},
               {"VKA-CE 40/25", 20, 25},
               {"VKA-CE 50/31", 40, 40}};
  // The top distance is raised to a minimum that depends on the profile: 20 becomes 35 for 52/34
  // and 25 for 28/15, while 40 is kept for 50/31.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profil);
    ft.VKA.MaszeSetzen(c.profil, 500);
    ft.SetBewehrung_RandOben(c.eingabe);
    EXPECT_EQ(ft.GetBewehrung_RandOben(), c.oben);
  }
  // Entries that are too small are replaced without a report, so code that shows the stored value
  // has to read it back.
  ft.SetBewehrung_Randabstand(10);
  EXPECT_EQ(ft.GetBewehrung_Randabstand(), 25);
  ft.SetBuegelBewehrung_Randabstand(10);
  EXPECT_EQ(ft.GetBuegelBewehrung_Randabstand(), 30);
  ft.SetBewehrung_Anzahl(0);
  EXPECT_EQ(ft.GetBewehrung_Anzahl(), 2);
  ft.SetBewehrung_Anzahl(4);
  EXPECT_EQ(ft.GetBewehrung_Anzahl(), 4);
  ft.SetQuerbewehrung(true);
  EXPECT_EQ(ft.GetBewehrung_Durchmesser(), 6);
  ft.SetQuerbewehrung(false);
  EXPECT_EQ(ft.GetBewehrung_Durchmesser(), 0);

  // Hanger reinforcement: stirrups d 6 and a set thickness raised to the
  // thickness the stirrups need; an unset thickness stays unset.
  TSchieneFertigteil b;
  b.SetZugbewehrung(true);
  EXPECT_EQ(b.GetBuegelBewehrung_Durchmesser(), 6);
  EXPECT_EQ(b.GetDicke(), -1);
  b.SetDicke(50);
  // The flag is already on, but the repeated call must still apply the minimum to the thickness
  // typed in between.
  b.SetZugbewehrung(true);
  EXPECT_NUM_NEAR(b.GetDicke(), b.GetMinBetondicke(), 0);
  b.SetZugbewehrung(false);
  EXPECT_EQ(b.GetBuegelBewehrung_Durchmesser(), 0);
  // The cover setter raises even an unset thickness.
  TSchieneFertigteil c;
  c.SetBewehrung_Betonueberdeckung(30);
  EXPECT_NUM_NEAR(c.GetDicke(), c.VKA.GetMinBauteildicke(), 0);
}

TEST_F(ChannelElementTest, LoadModeSwitchKeepsDesignValues) {
  TSchieneFertigteil ft;
  // Leaving design mode divides the load by the permanent factor: 3 / 1.35 = 2.222 kN, all of it
  // in the permanent part. The design value stays 3 because the factor is applied again.
  ft.SetDesignLasten(false);
  EXPECT_NUM_NEAR(ft.Staendige_ZugLasten[0], 3.0 / 1.35, 1e-6);
  EXPECT_NUM_NEAR(ft.Staendige_QuerLasten[0], 1.5 / 1.35, 1e-6);
  EXPECT_EQ(ft.Veraenderliche_ZugLasten[0], 0);
  EXPECT_NUM_NEAR(ft.ZugLast[0], 3.0, 1e-6);
  ft.SetDesignLasten(true);
  EXPECT_NUM_NEAR(ft.Staendige_ZugLasten[0], 3.0, 1e-6);
  EXPECT_NUM_NEAR(ft.ZugLast[0], 3.0, 1e-6);

  ft.SetDesignLasten(false);
  ft.Staendige_ZugLasten[0] = 2;
  ft.Veraenderliche_ZugLasten[0] = 1;
  ft.Lasten_Berechnen(0);
  EXPECT_NUM_NEAR(ft.ZugLast[0], 4.2, 1e-6);  // 1.35 * 2 + 1.5 * 1
  // Back in design mode the factored sum becomes the permanent entry and the variable one is
  // cleared; otherwise its share would count twice.
  ft.SetDesignLasten(true);
  EXPECT_NUM_NEAR(ft.Staendige_ZugLasten[0], 4.2, 1e-6);
  EXPECT_EQ(ft.Veraenderliche_ZugLasten[0], 0);
  ft.SetDesignLasten(true);  // no change, no conversion
  EXPECT_NUM_NEAR(ft.Staendige_ZugLasten[0], 4.2, 1e-6);
}

TEST_F(ChannelElementTest, SmallestEdgeDistanceAndEdgeControl) {
  TSchieneFertigteil ft;
  EXPECT_EQ(ft.GetRandabstand_c_min(), -1);
  EXPECT_TRUE(ft.GetRandKontrolle());
  ft.SetRandabstand_c_12(30);  // not considered by c_min
  EXPECT_EQ(ft.GetRandabstand_c_min(), -1);
  ft.SetRandabstand_c_21(80);
  ft.SetRandabstand_c_22(60);
  // Unset edges are left out of the minimum; a plain one would return the -1 of c_1,1.
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_min(), 60, 0);
  ft.SetRandabstand_c_11(45);
  EXPECT_NUM_NEAR(ft.GetRandabstand_c_min(), 45, 0);
  // c_min is 45 here and does not show the edge at 30, so it cannot replace this control.
  EXPECT_FALSE(ft.GetRandKontrolle());  // c_1,2 = 30 < 40
  ft.SetRandabstand_c_12(40);
  EXPECT_TRUE(ft.GetRandKontrolle());
  ft.SetDicke(74);
  EXPECT_FALSE(ft.GetRandKontrolle());
}

TEST_F(ChannelElementTest, CopyAppliesEndDistancesToTheCopiedChannel) {
  TSchieneFertigteil quelle;
  quelle.SchieneSetzen("VKA-CE 52/34", 1200);
  int32_t n = 8;
  quelle.VKA.BolzenRaster_Erstellen(n);
  quelle.SetRandabstand_e_21(80);
  quelle.SetRandabstand_e_22(90);
  quelle.SetRandabstand_c_11(150);
  quelle.SetDicke(300);
  quelle.Beton.SetBeton("C30/37");
  quelle.SetZugbewehrung(true);
  quelle.VTR.MaszeSetzen("M16", "A4-50", "VKA-CE 52/34", 30);
  quelle.VTR.SetHebelarm(15);
  quelle.VTR.SetKlaemmlaenge(66);
  quelle.Schraubenraster = {100, 200, 0, 0};
  quelle.Staendige_ZugLasten = {5, 6, 0, 0};
  // The slot vectors were written directly, so the design loads that the copy is compared with
  // have to be derived first.
  for (int32_t i = 0; i < 4; ++i) quelle.Lasten_Berechnen(i);
  quelle.Bemerkung = "bleibt";

  TSchieneFertigteil kopie;
  kopie.MaszeUebernehmen("Kopie", quelle);
  EXPECT_EQ(kopie.PlattenName, "Kopie");
  EXPECT_EQ(kopie.Bemerkung, "");
  EXPECT_EQ(kopie.VKA.GetName(), "VKA-CE 52/34");
  EXPECT_EQ(kopie.VKA.BolzenAnzahl(), 8);
  // c_2,x from the copied channel's first stud at 35 mm, not the 25 mm of
  // the channel the copy had before.
  EXPECT_NUM_NEAR(kopie.GetRandabstand_c_21(), 80 + 35, 0);
  EXPECT_NUM_NEAR(kopie.GetRandabstand_c_22(), 90 + 35, 0);
  EXPECT_NUM_NEAR(kopie.GetRandabstand_c_11(), 150, 0);
  EXPECT_NUM_NEAR(kopie.GetDicke(), quelle.GetDicke(), 0);
  EXPECT_EQ(kopie.Beton.GetBeton(), "C30/37");
  EXPECT_TRUE(kopie.GetZugbewehrung());
  EXPECT_EQ(kopie.VTR.GetGewinde(), "M16");
  EXPECT_EQ(kopie.VTR.GetMaterial(), "A4-50");
  EXPECT_NUM_NEAR(kopie.VTR.GetHebelarm(), 15, 0);
  EXPECT_NUM_NEAR(kopie.VTR.GetKlaemmlaenge(), 66, 0);
  EXPECT_EQ(kopie.Schraubenraster, quelle.Schraubenraster);
  EXPECT_EQ(kopie.ZugLast, (std::vector<float>{5, 6, 0, 0}));
  // Compares the sizes of the saved texts, not their contents; name and remark differ between the
  // two.
  EXPECT_EQ(kopie.SpeicherText().size(), quelle.SpeicherText().size());
}

TEST_F(ChannelElementTest, CloneIsIndependent) {
  TSchieneFertigteil ft;
  ft.Bemerkung = "x";
  // Unlike MaszeUebernehmen, Clone keeps the remark. Changing a slot and the channel of the clone
  // shows that neither is shared with the original.
  auto k = ft.Clone();
  k->Schraubenraster[0] = 50;
  k->VKA.MaszeSetzen("VKA-CE 38/17", 500);
  EXPECT_EQ(k->Bemerkung, "x");
  EXPECT_EQ(ft.Schraubenraster[0], 75);
  EXPECT_EQ(ft.VKA.GetName(), "VKA-CE 28/15");
  EXPECT_EQ(k->SpeicherText().size(), ft.SpeicherText().size());
}

TEST_F(ChannelElementTest, SlotDesignLoads) {
  TSchieneFertigteil ft;
  ft.Staendige_ZugLasten[1] = 7;  // empty slot: no design load
  ft.Lasten_Berechnen(1);
  EXPECT_EQ(ft.ZugLast[1], 0);
  ft.Lasten_Berechnen(-1);  // ignored
  ft.Lasten_Berechnen(4);
  // The 7 stayed stored while the slot was empty and counts once the slot has a spacing and is
  // recalculated, without a factor in design mode.
  ft.Schraubenraster[1] = 60;
  ft.Lasten_Berechnen(1);
  EXPECT_EQ(ft.ZugLast[1], 7);
  EXPECT_EQ(ft.GetSchraubeAnzahl(), 2);
}

TEST_F(ChannelElementTest, SpacingAndFitChecks) {
  TSchieneFertigteil ft;  // end distance 25, screw minimum spacing 50
  // Slot 0 is measured from the channel end and needs 25; later slots are measured from the
  // previous screw and need 50.
  EXPECT_FALSE(ft.AbstandPruefen(24, 0));
  EXPECT_TRUE(ft.AbstandPruefen(25, 0));
  EXPECT_TRUE(ft.AbstandPruefen(50, 1));
  EXPECT_FALSE(ft.AbstandPruefen(49.5f, 2));
  // A third argument of 0 stands for the element's own length of 150. The screw sits at 75 + 50 =
  // 125, which is just 150 - 25.
  EXPECT_TRUE(ft.SchienenLaengePruefen(50, 1, 0));  // 125 <= 125
  EXPECT_FALSE(ft.SchienenLaengePruefen(51, 1, 0));
  EXPECT_TRUE(ft.SchienenLaengePruefen(500, 1, 6050));
  // Adding 100 to the present 75 would give 175 and fail; as a replacement it passes.
  EXPECT_TRUE(ft.SchienenLaengePruefen(100, 0, 0));  // slot 0 replaced
}

TEST_F(ChannelElementTest, GapClosing) {
  TSchieneFertigteil ft;
  ft.Schraubenraster = {40, 0, 60, 0};
  ft.Staendige_ZugLasten = {3, 0, 2, 0};
  ft.Veraenderliche_QuerLasten = {0, 0, 1.25f, 0};
  for (int32_t i = 0; i < 4; ++i) ft.Lasten_Berechnen(i);
  // Spacings and loads move together. The empty slot adds 0, so the screws stay at 40 and 100 mm.
  EXPECT_TRUE(ft.Schrauben_LeerspalteRaus());
  EXPECT_EQ(ft.Schraubenraster, (std::vector<float>{40, 60, 0, 0}));
  EXPECT_EQ(ft.ZugLast, (std::vector<float>{3, 2, 0, 0}));
  EXPECT_EQ(ft.Veraenderliche_QuerLasten, (std::vector<float>{0, 1.25f, 0, 0}));
  EXPECT_FALSE(ft.Schrauben_LeerspalteRaus());

  // One call moves one screw, so the 60 still sits behind a gap after the first call. Closing all
  // gaps means repeating the call until it returns false.
  ft.Schraubenraster = {0, 0, 50, 60};
  EXPECT_TRUE(ft.Schrauben_LeerspalteRaus());
  EXPECT_EQ(ft.Schraubenraster, (std::vector<float>{50, 0, 0, 60}));
  EXPECT_TRUE(ft.Schrauben_LeerspalteRaus());
  EXPECT_EQ(ft.Schraubenraster, (std::vector<float>{50, 60, 0, 0}));
}

TEST_F(ChannelElementTest, LayoutValidity) {
  TSchieneFertigteil ft;
  ft.SchieneSetzen("VKA-CE 28/15", 1000);
  // On 1000 mm a screw may sit from 25 to 975, with at least 50 between screws. 900 + 100 lies
  // past the end, and the empty slot before 80 is skipped. The spacing -60 is invalid although it
  // leads to 40, a position on the channel.
  const struct {
    std::vector<float> raster;
    bool gueltig;
  } cases[] = {
      // clang-format off
      {{75, 0, 0, 0}, true},    {{25, 50, 0, 0}, true},   {{10, 0, 0, 0}, false},
      {{100, 30, 0, 0}, false}, {{900, 100, 0, 0}, false}, {{975, 0, 0, 0}, true},
      {{100, 0, 80, 0}, true},  {{100, -60, 0, 0}, false},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.raster[0] << " " << c.raster[1]);
    ft.Schraubenraster = c.raster;
    EXPECT_EQ(ft.SchraubenLageGueltig(), c.gueltig);
  }
}

}  // namespace
