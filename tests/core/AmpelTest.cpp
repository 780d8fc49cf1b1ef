// The result display decisions without widgets: state text, value text and
// colour, traffic light; the group suffix; force and edit colours.

#include <cmath>
#include <limits>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;

class AmpelTest : public karvelo::test::GlobalsTest {};

struct Fall {
  const char* name;
  float wert, maxWert, extra;
  bool erforderlich;
  const char* status;
  const char* text;
  karvelo::Rgb farbe;
  Ampel bild;
};

void Pruefen(const Fall& f) {
  SCOPED_TRACE(f.name);
  const karvelo::ErgebnisZeile z =
      karvelo::SmiliesEntscheiden(f.wert, f.maxWert, f.extra, f.erforderlich);
  EXPECT_EQ(z.Status, f.status);
  EXPECT_EQ(z.Wert, f.text);
  EXPECT_TRUE(z.WertFarbe == f.farbe);
  EXPECT_EQ(z.Bild, f.bild);
}

TEST_F(AmpelTest, DecisionTable) {
  const Fall faelle[] = {
      {"governing and holding", 0.5f, 0.5f, 0, true, "Auswertung", "50,0 %", karvelo::kGruen,
       Ampel::Gruen},
      {"below the governing", 0.5f, 0.8f, 0, true, "Auswertung", "50,0 %", karvelo::kSchwarz,
       Ampel::Gruen},
      {"governing and failing", 1.2f, 1.2f, 0, true, "Auswertung", "120,0 %", karvelo::kRot,
       Ampel::Rot},
      // A failing value is red even below the governing one (it was black
      // beside a red light).
      {"failing below the governing", 1.2f, 1.5f, 0, true, "Auswertung", "120,0 %", karvelo::kRot,
       Ampel::Rot},
      {"extra raises a warning", 0.9f, 0.9f, 1.1f, true, "Auswertung", "90,0 %", karvelo::kGruen,
       Ampel::Gelb},
      // Exactly at the limit the check passes (green light) and its value is
      // red: the resistance is used up. The pages pass 0 as the governing
      // value; the value was black there.
      {"exactly 1 governing", 1.0f, 1.0f, 0, true, "Auswertung", "100,0 %", karvelo::kRot,
       Ampel::Gruen},
      {"exactly 1 on a page", 1.0f, 0, 0, true, "Auswertung", "100,0 %", karvelo::kRot,
       Ampel::Gruen},
      {"just above 1", 1.0001f, 1.0001f, 0, true, "Auswertung", "100,0 %", karvelo::kRot,
       Ampel::Rot},
      {"0.9999 below the governing", 0.9999f, 1.0f, 0, true, "Auswertung", "100,0 %",
       karvelo::kSchwarz, Ampel::Gruen},
      {"not required", 0.5f, 0.5f, 0, false, "nicht erforderlich", "50,0 %", karvelo::kGrau,
       Ampel::Keine},
      {"zero", 0, 0.5f, 0, true, "nicht erforderlich", "", karvelo::kGrau, Ampel::Keine},
  };
  for (const Fall& f : faelle) Pruefen(f);
}

// A utilisation that could not be computed (NaN), a negative one and an
// infinite one used to fall through to the green light: they must never pass.
TEST_F(AmpelTest, UtilisationThatCannotBeComputedIsNeverGreen) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Fall faelle[] = {
      {"NaN", nan, nan, 0, true, "Auswertung", "-", karvelo::kRot, Ampel::Rot},
      {"NaN below a governing value", nan, 0.5f, 0, true, "Auswertung", "-", karvelo::kRot,
       Ampel::Rot},
      {"negative", -0.3f, 0.5f, 0, true, "Auswertung", "-", karvelo::kRot, Ampel::Rot},
      {"infinite", inf, inf, 0, true, "Auswertung", "\u221E", karvelo::kRot, Ampel::Rot},
      {"minus infinite", -inf, 0, 0, true, "Auswertung", "-", karvelo::kRot, Ampel::Rot},
      {"NaN not required", nan, 0, 0, false, "nicht erforderlich", "-", karvelo::kGrau,
       Ampel::Keine},
  };
  for (const Fall& f : faelle) Pruefen(f);
  EXPECT_FALSE(karvelo::AuslastungGueltig(nan));
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(nan));
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(-0.3f));
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(inf));
  EXPECT_FALSE(karvelo::AuslastungUeberschritten(1.0f));
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(1.0001f));
  EXPECT_FALSE(karvelo::AuslastungUeberschritten(0.0f));
}

// A check whose limit is not 1 (the concrete interaction of an anchor
// channel in its linear form, compared with 1.2) used to turn red from 1.0
// on: it is decided against its own limit, its value still shown as it is.
TEST_F(AmpelTest, CheckWithItsOwnLimitIsDecidedAgainstIt) {
  struct Grenzfall {
    const char* name;
    float wert, maxWert, grenze;
    const char* text;
    karvelo::Rgb farbe;
    Ampel bild;
  };
  const Grenzfall faelle[] = {
      {"above 1, below the limit 1.2", 1.1f, 1.2f, 1.2f, "110,0 %", karvelo::kSchwarz,
       Ampel::Gruen},
      {"governing below the limit 1.2", 1.1f, 1.1f, 1.2f, "110,0 %", karvelo::kGruen, Ampel::Gruen},
      {"exactly the limit 1.2", 1.2f, 1.2f, 1.2f, "120,0 %", karvelo::kRot, Ampel::Gruen},
      {"exactly the limit 1.2 on a page", 1.2f, 0, 1.2f, "120,0 %", karvelo::kRot, Ampel::Gruen},
      {"above the limit 1.2", 1.25f, 1.2f, 1.2f, "125,0 %", karvelo::kRot, Ampel::Rot},
      {"limit 1.0 as before", 1.1f, 1.0f, 1.0f, "110,0 %", karvelo::kRot, Ampel::Rot},
  };
  for (const Grenzfall& f : faelle) {
    SCOPED_TRACE(f.name);
    const karvelo::ErgebnisZeile z =
        karvelo::SmiliesEntscheiden(f.wert, f.maxWert, 0, true, f.grenze);
    EXPECT_EQ(z.Status, "Auswertung");
    EXPECT_EQ(z.Wert, f.text);
    EXPECT_TRUE(z.WertFarbe == f.farbe);
    EXPECT_EQ(z.Bild, f.bild);
  }
  EXPECT_FALSE(karvelo::AuslastungUeberschritten(1.2f, 1.2f));
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(1.2001f, 1.2f));
  EXPECT_TRUE(karvelo::AuslastungUeberschritten(std::numeric_limits<float>::quiet_NaN(), 1.2f));
}

TEST_F(AmpelTest, EnglishAndPointStyle) {
  globals_.English();
  globals_.PointStyle();
  const karvelo::ErgebnisZeile z = karvelo::SmiliesEntscheiden(0.5f, 0.5f, 0, true);
  EXPECT_EQ(z.Status, "Evaluation");
  EXPECT_EQ(z.Wert, "50.0 %");
  EXPECT_EQ(karvelo::SmiliesEntscheiden(0, 0, 0, true).Status, "Not required");
}

TEST_F(AmpelTest, GroupSuffixSplitsAtBlanksAndUnderscores) {
  EXPECT_EQ(karvelo::GruppenSuffix("GB_VKA_Zug_Schraube"), "_VKA_Zug_Schraube");
  EXPECT_EQ(karvelo::GruppenSuffix("GB VKA_Quer"), "_VKA_Quer");
  EXPECT_EQ(karvelo::GruppenSuffix("GB"), "");
}

TEST_F(AmpelTest, ForceAndEditColours) {
  const karvelo::KraftText negativ = karvelo::SchriftfarbeVon(-0.5f);
  EXPECT_EQ(negativ.Text, "-0,50 kN");
  EXPECT_TRUE(negativ.Farbe == karvelo::kRot);
  const karvelo::KraftText null = karvelo::SchriftfarbeVon(0.0f);
  EXPECT_EQ(null.Text, "0,00 kN");
  EXPECT_TRUE(null.Farbe == karvelo::kSchwarz);
  EXPECT_TRUE(karvelo::FeldFarbeVon(true) == karvelo::kWeiss);
  EXPECT_TRUE(karvelo::FeldFarbeVon(false) == karvelo::kOrange);
}

}  // namespace
