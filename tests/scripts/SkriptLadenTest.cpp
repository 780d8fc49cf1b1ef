/*
 * Checks that the graphics scripts loaded for a hanger and its companion parts are the ones the
 * model names in its Dateien lists. Most tests build hangers, anchors or a whole panel, run
 * BauteilKoordinatenLaden into a TBauteilSkripte and compare the lines of its fields with what
 * GrafikDateiOeffnen reads for the expected name. Two tests load into the same TBauteilSkripte
 * twice, because they ask which fields a later load leaves alone. One test loads nothing and asks
 * only whether the built names exist as resources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Text.h"
#include "graphics/scripts/SkriptLaden.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"
#include "tests/support/TestSupport.h"

namespace {

class SkriptLaden : public karvelo::test::GlobalsTest {
 protected:
  // "PK-H2A" at level 6 with an air gap of 100 mm: table angle 15 degrees.
  static void SteileH2A(THaengezuganker& h) {
    h.SetAnkertyp("PK-H2A");
    h.SetLastStufe("38,0");
    h.SetLuftschicht(100);
    ASSERT_LT(h.GetGesWinkel(), 20);
  }
};

TEST_F(SkriptLaden, LoadsTheEightHangerScriptsNamedByTheModel) {
  for (bool punkt : {false, true}) {
    SCOPED_TRACE(punkt);
    if (punkt) globals_.PointStyle();
    THaengezuganker h;
    SteileH2A(h);
    const std::string p = punkt ? "P" : "";
    const std::vector<std::string> erwartet = {
        "GRAFIK3DPKH2A6", "GRAFIK3DPKH2AVERBK6", "GRAFIK3DPKH16", "GRAFIK3DPKH1VERBK6",
        "GRAFIK3DPKHE6",  "GRAFIK3DM20",         "GRAFIK3DM20",   "GRAFIK3DPKHEBW6"};
    TBauteilSkripte s;
    BauteilKoordinatenLaden(s, h, nullptr, nullptr, p);
    const TGrafikSkript* felder[] = {&s.PKHO, &s.PKHOV, &s.PKHU, &s.PKHUV,
                                     &s.PKHE, &s.PKM1,  &s.PKM2, &s.PKHEB};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
      SCOPED_TRACE(erwartet[i]);
      // Dateien is read from index 1 and erwartet from 0, so erwartet[0] belongs to Dateien[1] and
      // erwartet[7] to Dateien[8]. The model's names are the same in both passes; the "P" is put
      // in front only for opening.
      EXPECT_TRUE(karvelo::EqualsNoCase(h.Dateien[i + 1], erwartet[i]));  // without the set
      EXPECT_EQ(felder[i]->Zeilen, GrafikDateiOeffnen(p + erwartet[i]));
      EXPECT_EQ(felder[i]->Elemente.Elements().size(), felder[i]->Zeilen.size());
    }
    EXPECT_TRUE(s.HDV1.Zeilen.empty());
  }
}

TEST_F(SkriptLaden, SleeveDowelsOnlyFromCompressionTensionAnchors) {
  THaengezuganker h;
  TDruckZugAnker oben;
  oben.MaszeSetzen("1");  // M12 long sleeve
  TBauteilSkripte s;
  BauteilKoordinatenLaden(s, h, &oben, nullptr, "");
  EXPECT_EQ(s.HDV1.Zeilen, GrafikDateiOeffnen("GRAFIK3DHDVM12L"));
  EXPECT_TRUE(s.HDV2.Zeilen.empty());
  // A panel whose upper parts are of another kind keeps the earlier lines.
  THaengezuganker keinDZA;
  BauteilKoordinatenLaden(s, h, &keinDZA, &oben, "");
  EXPECT_EQ(s.HDV1.Zeilen, GrafikDateiOeffnen("GRAFIK3DHDVM12L"));
  EXPECT_EQ(s.HDV2.Zeilen, GrafikDateiOeffnen("GRAFIK3DHDVM12L"));
}

TEST_F(SkriptLaden, MissingScriptRaisesAtLoadingAndChangesNoField) {
  THaengezuganker h;
  TBauteilSkripte s;
  BauteilKoordinatenLaden(s, h, nullptr, nullptr, "");
  const auto vorher = s.PKHO.Zeilen;
  THaengezuganker kaputt;
  kaputt.SetLastStufe("6,0");
  // Index 5 is the name for PKHE, which comes after PKHO in the order of the first test. Storing
  // each script as soon as it is read would therefore have changed PKHO before the throw.
  kaputt.Dateien[5] = "Grafik3DGibtEsNicht";
  EXPECT_THROW(BauteilKoordinatenLaden(s, kaputt, nullptr, nullptr, ""), karvelo::ResourceError);
  EXPECT_EQ(s.PKHO.Zeilen, vorher);
}

TEST_F(SkriptLaden, EveryNameTheModelBuildsExists) {
  for (bool punkt : {false, true}) {
    const std::string satz = punkt ? "P" : "";  // both script sets
    // The air gap takes 25 values, 60 to 300 in steps of 10, so each set is checked for 4 * 8 * 25
    // = 800 hangers with 8 names each.
    for (const char* typ : {"PK-H1", "PK-H1A", "PK-H2", "PK-H2A"})
      for (const char* stufe : {"6,0", "8,5", "13,5", "16,0", "22,0", "38,0", "48,0", "70,0"})
        for (float luft = 60; luft <= 300; luft += 10) {
          THaengezuganker h;
          h.SetAnkertyp(typ);
          h.SetLastStufe(stufe);
          h.SetLuftschicht(luft);
          for (std::size_t i = 1; i <= 8; ++i)
            EXPECT_TRUE(karvelo::ResourceExists(satz + h.Dateien[i]))
                << typ << " " << stufe << " " << luft << ": " << h.Dateien[i];
        }
    for (int t = 0; t < 24; ++t) {
      TDruckZugAnker dza;
      dza.MaszeSetzen(std::to_string(t));
      EXPECT_TRUE(karvelo::ResourceExists(satz + dza.Dateien[1])) << dza.Dateien[1];
    }
  }
}

TEST_F(SkriptLaden, CurrentPanelLoadsItsFirstHangerAndFirstCompanionParts) {
  TFertigteilHZ ft;
  TBauteilSkripte s;
  BauteilKoordinatenLaden(s, ft, "");
  EXPECT_EQ(s.PKHO.Zeilen, GrafikDateiOeffnen(ft.PKH1().Dateien[1]));
  EXPECT_EQ(s.PKHEB.Zeilen, GrafikDateiOeffnen(ft.PKH1().Dateien[8]));
  // Stops the test if the upper part is of another kind, for which the loader would leave HDV1 as
  // it was.
  ASSERT_NE(dynamic_cast<const TDruckZugAnker*>(&ft.DZo1()), nullptr);
  EXPECT_EQ(s.HDV1.Zeilen, GrafikDateiOeffnen(ft.DZo1().Dateien[1]));
  EXPECT_EQ(s.HDV2.Zeilen, GrafikDateiOeffnen(ft.DZu1().Dateien[1]));
}

}  // namespace
