// The one verdict of a utilisation: every value of the table against both
// limits, through the three mappings every light, mark and percentage uses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Wertung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;
using karvelo::Marke;
using karvelo::Wertung;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Fall {
  float u;
  float grenze;
  Wertung wertung;
  Ampel ampel;
  Marke marke;
  const char* text;
  bool rot;
};

class WertungTest : public karvelo::test::GlobalsTest {};

TEST_F(WertungTest, EveryUtilisationAgainstBothLimitsThroughEveryMapping) {
  using W = Wertung;
  const Fall faelle[] = {
      {-0.5f, 1, W::Ungueltig, Ampel::Rot, Marke::Kreuz, "-", true},
      {-0.0f, 1, W::NichtErforderlich, Ampel::Keine, Marke::Keine, "0,0 %", false},
      {0.0f, 1, W::NichtErforderlich, Ampel::Keine, Marke::Keine, "0,0 %", false},
      {0.999f, 1, W::Erfuellt, Ampel::Gruen, Marke::Haken, "99,9 %", false},
      {1.0f, 1, W::Erfuellt, Ampel::Gruen, Marke::Haken, "100,0 %", false},
      {1.001f, 1, W::KnappUeberschritten, Ampel::Rot, Marke::WarnungRot, "100,1 %", true},
      {1.2f, 1, W::Ueberschritten, Ampel::Rot, Marke::Kreuz, "120,0 %", true},
      {1.21f, 1, W::Ueberschritten, Ampel::Rot, Marke::Kreuz, "121,0 %", true},
      {kNaN, 1, W::Ungueltig, Ampel::Rot, Marke::Kreuz, "-", true},
      {kInf, 1, W::Ueberschritten, Ampel::Rot, Marke::Kreuz, "\u221E", true},
      {-kInf, 1, W::Ungueltig, Ampel::Rot, Marke::Kreuz, "-", true},

      {-0.5f, 1.2f, W::Ungueltig, Ampel::Rot, Marke::Kreuz, "-", true},
      {-0.0f, 1.2f, W::NichtErforderlich, Ampel::Keine, Marke::Keine, "0,0 %", false},
      {0.0f, 1.2f, W::NichtErforderlich, Ampel::Keine, Marke::Keine, "0,0 %", false},
      {0.999f, 1.2f, W::Erfuellt, Ampel::Gruen, Marke::Haken, "99,9 %", false},
      {1.0f, 1.2f, W::Erfuellt, Ampel::Gruen, Marke::Haken, "100,0 %", false},
      {1.001f, 1.2f, W::Erfuellt, Ampel::Gruen, Marke::Haken, "100,1 %", false},
      {1.2f, 1.2f, W::Erfuellt, Ampel::Gruen, Marke::Haken, "120,0 %", false},
      {1.21f, 1.2f, W::KnappUeberschritten, Ampel::Rot, Marke::WarnungRot, "121,0 %", true},
      {kNaN, 1.2f, W::Ungueltig, Ampel::Rot, Marke::Kreuz, "-", true},
      {kInf, 1.2f, W::Ueberschritten, Ampel::Rot, Marke::Kreuz, "\u221E", true},
      {-kInf, 1.2f, W::Ungueltig, Ampel::Rot, Marke::Kreuz, "-", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "u " << f.u << " limit " << f.grenze);
    const Wertung w = karvelo::WertungVon(f.u, f.grenze);
    EXPECT_EQ(w, f.wertung);
    EXPECT_EQ(karvelo::AmpelVon(w), f.ampel);
    EXPECT_EQ(karvelo::MarkeVon(w), f.marke);
    const karvelo::Prozent p = karvelo::ProzentVon(f.u, f.grenze);
    EXPECT_EQ(p.Text, f.text);
    EXPECT_EQ(p.Rot, f.rot);
    // Nothing that is not a finite, non-negative number passes.
    if (!(std::isfinite(f.u) && f.u >= 0)) {
      EXPECT_NE(karvelo::AmpelVon(w), Ampel::Gruen);
      EXPECT_NE(karvelo::MarkeVon(w), Marke::Haken);
    }
  }
}

// The red warning ends at 3 % above the limit, the exact decimal bound.
TEST_F(WertungTest, TheRedWarningEndsThreePerCentAboveTheLimit) {
  EXPECT_EQ(karvelo::WertungVon(1.03f), Wertung::KnappUeberschritten);
  EXPECT_EQ(karvelo::WertungVon(1.031f), Wertung::Ueberschritten);
  EXPECT_EQ(karvelo::WertungVon(1.236f, 1.2f), Wertung::KnappUeberschritten);
  EXPECT_EQ(karvelo::WertungVon(1.237f, 1.2f), Wertung::Ueberschritten);
}

// The two policies that read a signed value: a ratio of magnitudes is judged
// and written by its magnitude; a check of one direction is not required
// when the load acts the other way. NaN stays invalid under both.
TEST_F(WertungTest, NamedPoliciesForSignedValues) {
  using karvelo::Vorzeichen;
  EXPECT_EQ(karvelo::WertungVon(-0.5f, 1, Vorzeichen::Betrag), Wertung::Erfuellt);
  EXPECT_EQ(karvelo::WertungVon(-1.5f, 1, Vorzeichen::Betrag), Wertung::Ueberschritten);
  EXPECT_EQ(karvelo::WertungVon(-kInf, 1, Vorzeichen::Betrag), Wertung::Ueberschritten);
  EXPECT_EQ(karvelo::WertungVon(kNaN, 1, Vorzeichen::Betrag), Wertung::Ungueltig);
  const karvelo::ProzentForm betrag{1, true, false, Vorzeichen::Betrag};
  EXPECT_EQ(karvelo::ProzentVon(-0.5f, 1, betrag).Text, "50,0 %");
  EXPECT_FALSE(karvelo::ProzentVon(-0.5f, 1, betrag).Rot);

  EXPECT_EQ(karvelo::WertungVon(-0.5f, 1, Vorzeichen::Richtung), Wertung::NichtErforderlich);
  EXPECT_EQ(karvelo::WertungVon(0.5f, 1, Vorzeichen::Richtung), Wertung::Erfuellt);
  EXPECT_EQ(karvelo::WertungVon(-kInf, 1, Vorzeichen::Richtung), Wertung::Ungueltig);
  EXPECT_EQ(karvelo::WertungVon(kNaN, 1, Vorzeichen::Richtung), Wertung::Ungueltig);
  const karvelo::ProzentForm richtung{1, true, false, Vorzeichen::Richtung};
  EXPECT_EQ(karvelo::ProzentVon(-0.5f, 1, richtung).Text, "0,0 %");
  EXPECT_FALSE(karvelo::ProzentVon(-0.5f, 1, richtung).Rot);
}

// The forms of the places that write percentages: decimals, the blank before
// "%", an empty text for 0, the decimal separator in force.
TEST_F(WertungTest, PercentageFormsAndSeparator) {
  const struct {
    float u;
    karvelo::ProzentForm form;
    const char* komma;
    const char* punkt;
  } faelle[] = {
      {0.8534f, {1, true, false}, "85,3 %", "85.3 %"},
      {0.8534f, {1, false, false}, "85,3%", "85.3%"},
      {0.8534f, {2, false, false}, "85,34%", "85.34%"},
      {0.0f, {1, true, true}, "", ""},
      {-0.0f, {2, false, false}, "0,00%", "0.00%"},
      {3e37f, {1, true, false}, "\u221E", "\u221E"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.komma);
    EXPECT_EQ(karvelo::ProzentVon(f.u, 1, f.form).Text, f.komma);
  }
  globals_.PointStyle();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.punkt);
    EXPECT_EQ(karvelo::ProzentVon(f.u, 1, f.form).Text, f.punkt);
  }
}

}  // namespace
