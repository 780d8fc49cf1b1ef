/*
 * Pins down the channel screw THKSchraube: its sizing, steel resistances, utilisations and text
 * block. MaszeSetzen picks the head, torques and spacings from thread, material, channel and
 * concrete strength; the resistance queries then combine the stored thread and material with a
 * channel name passed in again. Lever arm and degree of restraint are set separately and decide
 * which shear check answers. Expected values are literal table entries or short hand calculations,
 * so a changed table entry shows up here as a failing row. Loading runs through the sizing too,
 * which supplies what a block leaves out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "model/channel/HKSchraube.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Section;
using karvelo::test::GlobalsTest;

class ChannelHKSchraubeTest : public GlobalsTest {};

// The general torque of 13 belongs to the constructor's own state. The dimension table expects 10
// for the same thread, material and channel at fck 16, because this torque varies with the
// concrete strength while the steel torque does not.
TEST_F(ChannelHKSchraubeTest, NewScrew) {
  THKSchraube s;
  EXPECT_EQ(s.GetName(), "VTR 28/15");
  EXPECT_EQ(s.GetTyp(), "Hammer");
  EXPECT_EQ(s.GetGewinde(), "M10");
  EXPECT_EQ(s.GetMaterial(), "A4-70");
  EXPECT_EQ(s.GetDurchmesser(), 10);
  EXPECT_NUM_NEAR(s.GetKopfbreite(), 10.5, 1e-6);
  EXPECT_NUM_NEAR(s.GetKopflaenge(), 22.5, 1e-6);
  EXPECT_NUM_NEAR(s.GetKopfDicke(), 4.5, 1e-6);
  EXPECT_NUM_NEAR(s.GetKopfdicke_ges(), 0, 0);
  EXPECT_EQ(s.GetDrehmoment_Allgemein(), 13);
  EXPECT_EQ(s.GetDrehmoment_Stahl(), 40);
  EXPECT_NUM_NEAR(s.GetMinAbstand(), 50, 0);
  EXPECT_NUM_NEAR(s.GetKlaemmlaenge(), 30, 0);
  EXPECT_NUM_NEAR(s.GetHebelarm(), 0, 0);
  EXPECT_NUM_NEAR(s.GetEinspanngrad(), 1, 0);
  EXPECT_EQ(s.US.GetTyp(), "9021");
  EXPECT_NUM_NEAR(s.US.GetDurchmesser(), 30, 0);
  EXPECT_NUM_NEAR(s.SKM.GetDurchmesser(), 19, 0);
}

// One screw runs through all the rows, so a value that sizing forgets to overwrite survives from
// the row before and is caught. Several channels can share one head: 50/31 and 52/34 both give
// "VTR 50/30". Hammer heads expect a total head thickness of 0, hook heads one above the plain
// head thickness, such as 10.5 against 8.
TEST_F(ChannelHKSchraubeTest, DimensionTable) {
  const struct {
    const char* gewinde;
    const char* material;
    const char* schiene;
    float fck;
    const char* name;
    const char* typ;
    float breite, laenge, dicke, ges;
    int32_t allgemein, stahl;
    float abstand, klemm;
  } cases[] = {
      {"M10", "A4-70", "VKA-CE 28/15", 16, "VTR 28/15", "Hammer", 10.5f, 22.5f, 4.5f, 0, 10, 40, 50,
       30},
      {"M10", "A4-70", "VKA-CE 38/17", 20, "VTR 38/17", "Hammer", 14.1f, 30.5f, 7, 0, 15, 40, 50,
       30},
      {"M12", "A4-70", "VKA-CE 38/17", 20, "VTR 38/17", "Hammer", 14.1f, 30.5f, 7, 0, 25, 50, 60,
       40},
      {"M12", "A4-70", "VKA-CE 38/17", 16, "VTR 38/17", "Hammer", 14.1f, 30.5f, 7, 0, 20, 50, 60,
       40},
      {"M16", "A4-50", "VKA-CE 38/17", 20, "VTR 38/17", "Hammer", 16, 31, 8.5f, 0, 30, 110, 80, 50},
      {"M16", "A4-50", "VKA-CE 38/17", 12, "VTR 38/17", "Hammer", 16, 31, 8.5f, 0, 27, 110, 80, 50},
      {"M12", "A4-50", "VKA-CE 40/25", 20, "VTR 40/25", "Haken", 14, 33.7f, 8, 10.5f, 25, 25, 60,
       40},
      {"M12", "A4-70", "VKA-CE 40/25", 16, "VTR 40/25", "Haken", 14, 33.7f, 8, 10.5f, 20, 50, 60,
       40},
      {"M16", "A4-50", "VKA-CE 40/25", 20, "VTR 40/25", "Haken", 17, 32.7f, 9, 12, 30, 65, 80, 50},
      {"M16", "A4-70", "VKA-CE 40/25", 20, "VTR 40/25", "Haken", 17, 32.7f, 9, 12, 30, 110, 80, 50},
      {"M10", "A4-70", "VKA-CE 40/25", 20, "VTR 40/25", "Haken", 14, 33.7f, 8, 10.5f, 15, 15, 50,
       30},
      {"M12", "A4-50", "VKA-CE 50/31", 20, "VTR 50/30", "Haken", 13, 43.3f, 10, 13.5f, 25, 25, 60,
       40},
      {"M12", "A4-70", "VKA-CE 52/34", 20, "VTR 50/30", "Haken", 13, 43.3f, 10, 13.5f, 25, 50, 60,
       40},
      {"M16", "A4-50", "VKA-CE 50/31", 20, "VTR 50/30", "Haken", 17, 43.3f, 11, 14.5f, 60, 65, 80,
       50},
      {"M16", "A4-70", "VKA-CE 50/31", 20, "VTR 50/30", "Haken", 17, 43.3f, 11, 14.5f, 60, 110, 80,
       50},
      {"M20", "A4-50", "VKA-CE 52/34", 20, "VTR 50/30", "Haken", 21, 43.3f, 12, 15.5f, 75, 130, 100,
       50},
      {"M20", "A4-70", "VKA-CE 52/34", 20, "VTR 50/30", "Haken", 21, 43.3f, 12, 15.5f, 75, 210, 100,
       50},
  };
  THKSchraube s;
  // Both values differ from those of a new screw (0 and 1), so a sizing that reset them would be
  // noticed after the loop.
  s.SetHebelarm(12);
  s.SetEinspanngrad(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.gewinde << " " << c.material << " " << c.schiene << " fck " << c.fck);
    // A refused sizing must end the test here, since the getters below would still report the
    // previous row's screw.
    ASSERT_TRUE(s.MaszeSetzen(c.gewinde, c.material, c.schiene, c.fck));
    EXPECT_EQ(s.GetGewinde(), c.gewinde);
    EXPECT_EQ(s.GetMaterial(), c.material);
    EXPECT_EQ(s.GetName(), c.name);
    EXPECT_EQ(s.GetTyp(), c.typ);
    EXPECT_NUM_NEAR(s.GetKopfbreite(), c.breite, 1e-6);
    EXPECT_NUM_NEAR(s.GetKopflaenge(), c.laenge, 1e-6);
    EXPECT_NUM_NEAR(s.GetKopfDicke(), c.dicke, 1e-6);
    EXPECT_NUM_NEAR(s.GetKopfdicke_ges(), c.ges, 1e-6);
    EXPECT_EQ(s.GetDrehmoment_Allgemein(), c.allgemein);
    EXPECT_EQ(s.GetDrehmoment_Stahl(), c.stahl);
    EXPECT_NUM_NEAR(s.GetMinAbstand(), c.abstand, 0);
    EXPECT_NUM_NEAR(s.GetKlaemmlaenge(), c.klemm, 0);
    EXPECT_EQ(s.US.GetTyp(), "9021");
    EXPECT_EQ(s.US.GetGewinde(), c.gewinde);
    EXPECT_EQ(s.SKM.GetGewinde(), c.gewinde);
  }
  // Lever arm and degree of restraint are not part of the sizing.
  EXPECT_NUM_NEAR(s.GetHebelarm(), 12, 0);
  EXPECT_NUM_NEAR(s.GetEinspanngrad(), 2, 0);
  // An unknown thread is refused with false and leaves the screw as it was, here with the M20 of
  // the last row.
  EXPECT_FALSE(s.MaszeSetzen("Mx", "A4-70", "VKA-CE 28/15", 20));
  EXPECT_EQ(s.GetGewinde(), "M20");
}

// Tension and shear are in kN, bending in N m. Dividing the bending value by a lever arm in mm
// therefore gives kN directly.
struct Widerstand {
  const char* schiene;
  const char* material;
  const char* gewinde;
  float zug, quer, biegung;
};

// The channel family matters as well as the size: M12 in A4-70 bends at 91.6 in VKA-CE 50/31 but
// at 91.7 in HTA-CE 50/30. An unlisted combination still yields numbers, not an error: material
// "Stahl" with M12 keeps the 59 kN tension of A4-70 but gets 20 and 50 for shear and bending.
TEST_F(ChannelHKSchraubeTest, ResistanceTables) {
  const Widerstand cases[] = {
      {"VKA-CE 28/15", "A4-70", "M10", 30.9f, 24.4f, 52.3f},
      {"VKA-CE 28/15", "A4-50", "M10", 30.9f, 17.4f, 37.4f},
      {"VKA-CE 38/17", "A4-70", "M10", 40.6f, 24.4f, 52.3f},
      {"VKA-CE 38/17", "A4-70", "M12", 45.7f, 35.4f, 91.6f},
      {"VKA-CE 38/17", "A4-50", "M16", 101.7f, 47.1f, 166.5f},
      {"VKA-CE 38/17", "A4-70", "M20", 40, 102.9f, 453.8f},
      {"VKA-CE 40/25", "A4-50", "M10", 25.4f, 17.4f, 37.4f},
      {"VKA-CE 40/25", "A4-50", "M12", 41.9f, 25.3f, 65.5f},
      {"VKA-CE 40/25", "A4-50", "M16", 55.7f, 47.1f, 166.5f},
      {"VKA-CE 40/25", "A4-70", "M12", 59, 35.4f, 91.6f},
      {"VKA-CE 40/25", "A4-70", "M16", 94.4f, 65.9f, 232.3f},
      {"VKA-CE 40/25", "A4-70", "M10", 25, 24.4f, 52.3f},
      {"VKA-CE 50/31", "A4-50", "M12", 42.2f, 25.3f, 65.5f},
      {"VKA-CE 50/31", "A4-50", "M16", 68.3f, 47.1f, 166.5f},
      {"VKA-CE 52/34", "A4-50", "M20", 88.9f, 73.5f, 324.5f},
      {"VKA-CE 50/31", "A4-70", "M12", 59, 35.4f, 91.6f},
      {"VKA-CE 52/34", "A4-70", "M16", 109.9f, 65.9f, 232.3f},
      {"VKA-CE 53/34", "A4-70", "M20", 145.2f, 102.9f, 453.8f},
      {"VKA-CE 50/31", "A4-70", "M24", 42, 20, 50},
      {"VKA-CE 50/31", "Stahl", "M12", 59, 20, 50},
      {"HTA-CE 40/22", "A4-50", "M6", 10.1f, 6, 7.6f},
      {"HTA-CE 40/22", "A4-50", "M30", 280.5f, 168.3f, 1124.5f},
      {"HTA-CE 40/22", "A4-50", "M14", 10, 5, 5},
      {"HTA-CE 28/15", "A4-70", "M8", 25.6f, 15.4f, 26.2f},
      {"HTA-CE 28/15", "A4-70", "M27", 321.3f, 192.8f, 1165.1f},
      {"HTA-CE 50/30", "A4-70", "M12", 59, 35.4f, 91.7f},
      {"HTA-CE 50/30", "A4-70", "M14", 10, 5, 10},
      {"HTA-CE 52/34", "4,6", "M10", 23.2f, 13.9f, 29.9f},
      {"HTA-CE 52/34", "4,6", "M24", 141.2f, 84.7f, 449},
      {"HTA-CE 52/34", "8,8", "M16", 125.6f, 62.8f, 266.4f},
      {"HTA-CE 52/34", "8,8", "M20", 196, 98, 519.3f},
      {"HTA-CE 52/34", "8,8", "M30", 448.8f, 224.4f, 1799.2f},
      {"HTA-CE 52/34", "5.6", "M16", 10, 5, 10},
  };
  THKSchraube s;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.schiene << " " << c.material << " " << c.gewinde);
    // Sizing has to accept even rows such as M14 or "5.6"; only then do the queries see that
    // thread and material. The concrete strength stays at 20 because the rows do not vary it.
    ASSERT_TRUE(s.MaszeSetzen(c.gewinde, c.material, c.schiene, 20));
    EXPECT_NUM_NEAR(s.Charakteristischer_Widerstand_Zug(c.schiene), c.zug, 1e-6);
    EXPECT_NUM_NEAR(s.Charakteristischer_Widerstand_Quer(c.schiene), c.quer, 1e-6);
    EXPECT_NUM_NEAR(s.Charakteristischer_Biegewiderstand_Quer(c.schiene), c.biegung, 1e-6);
  }
}

// Setting the material is enough, without sizing. A material outside the list, such as A2-70, gets
// the factor 1, which leaves its resistance unreduced.
TEST_F(ChannelHKSchraubeTest, PartialFactors) {
  const struct {
    const char* material;
    float n, v;
  } cases[] = {{"A4-50", 2.86f, 2.38f}, {"A4-70", 1.87f, 1.56f}, {"4,6", 2.0f, 1.67f},
               {"8,8", 1.5f, 1.25f},    {"A2-70", 1, 1},         {"", 1, 1}};
  THKSchraube s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    s.SetMaterial(c.material);
    EXPECT_NUM_NEAR(s.Teilsicherheitsbeiwert_Zug(), c.n, 1e-6);
    EXPECT_NUM_NEAR(s.Teilsicherheitsbeiwert_Quer(), c.v, 1e-6);
  }
}

TEST_F(ChannelHKSchraubeTest, SteelChecks) {
  THKSchraube s;
  {
    SCOPED_TRACE("M16 A4-50 in 40/25, tension 10 kN");
    s.MaszeSetzen("M16", "A4-50", "VKA-CE 40/25", 20);
    // Utilisation is the load over the design resistance: 55.7 / 2.86 = 19.48 kN, so 10 kN uses
    // 0.513. The next line repeats this with a rounded literal, independent of the formula.
    EXPECT_NUM_NEAR(s.Stahlversagen_Zug(10, "VKA-CE 40/25"), 10 / (55.7 / 2.86), 1e-5);
    EXPECT_NUM_NEAR(s.Stahlversagen_Zug(10, "VKA-CE 40/25"), 0.513, 5e-4);
    EXPECT_NUM_NEAR(s.Stahlversagen_Quer(5, "VKA-CE 40/25"), 5 / (47.1 / 2.38), 1e-5);
  }
  {
    SCOPED_TRACE("M12 A4-70 with lever arm 20 in 50/31, tension 5 kN");
    const std::string schiene = "VKA-CE 50/31";
    s.MaszeSetzen("M12", "A4-70", schiene, 20);
    s.SetHebelarm(20);
    s.SetEinspanngrad(1);
    // Tension uses up part of the bending resistance: 59 / 1.87 = 31.55 kN, and 5 kN of it leaves
    // (1 - 0.158) * 91.6 = 77.08 N m. Over 20 mm that is 3.85 kN of shear.
    const double nrd = 59 / 1.87;
    EXPECT_NUM_NEAR(nrd, 31.55, 5e-3);
    const double mrk = (1 - 5 / nrd) * 91.6;
    EXPECT_NUM_NEAR(mrk, 77.08, 5e-3);
    EXPECT_NUM_NEAR(s.Charakteristischer_Biegewiderstand_Quer_Hebelarm(5, schiene), mrk, 1e-4);
    EXPECT_NUM_NEAR(s.Charakteristischer_Widerstand_Quer(schiene, 5, karvelo::Hebelarm{20}),
                    mrk / 20, 1e-5);
    EXPECT_NUM_NEAR(s.Charakteristischer_Widerstand_Quer(schiene, 5, karvelo::Hebelarm{20}), 3.85,
                    5e-3);
    // The degree of restraint multiplies the shear resistance, as if the lever arm were halved:
    // 77.08 / 10 = 7.71 kN.
    s.SetEinspanngrad(2);
    EXPECT_NUM_NEAR(s.Charakteristischer_Widerstand_Quer(schiene, 5, karvelo::Hebelarm{20}),
                    mrk / 10, 1e-5);
    s.SetEinspanngrad(1);

    EXPECT_EQ(s.Stahlversagen_Quer(3, schiene), 0);  // the lever arm check applies
    int32_t id = 0;
    // Slot 1 has the largest shear over the reduced resistance.
    const double u1 = 2 / (mrk / 20 / 1.56);
    // With equal tension in both slots the resistance is the same, 3.85 / 1.56 = 2.47 kN, so the
    // shear decides: 0.40 in slot 0 against 0.81 in slot 1. Starting id at 0 proves that it is
    // written.
    EXPECT_NUM_NEAR(s.Stahlversagen_Quer_Max({1, 2, 0, 0}, {5, 5, 0, 0}, schiene, id), u1, 1e-4);
    EXPECT_EQ(id, 1);
    s.SetHebelarm(0);
    // Without a lever arm this check does not apply: it returns 0 and leaves id alone. The 3 is a
    // marker, so a caller must not read id as the governing slot after a result of 0.
    id = 3;
    EXPECT_EQ(s.Stahlversagen_Quer_Max({1, 2, 0, 0}, {5, 5, 0, 0}, schiene, id), 0);
    EXPECT_EQ(id, 3);
  }
}

TEST_F(ChannelHKSchraubeTest, BendingResistanceUsedUpByTensionFails) {
  // A tension above N_Rd,s would make M_Rk,s negative and the utilisation
  // negative; the resistance stops at 0 and any shear then fails.
  THKSchraube s;
  const std::string schiene = "VKA-CE 50/31";
  s.MaszeSetzen("M12", "A4-70", schiene, 20);
  s.SetHebelarm(20);
  // 40 kN exceeds the 31.55 kN design resistance; unclamped, the formula would give (1 - 1.268) *
  // 91.6 = -24.5 N m.
  EXPECT_EQ(s.Charakteristischer_Biegewiderstand_Quer_Hebelarm(40, schiene), 0);
  EXPECT_EQ(s.Charakteristischer_Widerstand_Quer(schiene, 40, karvelo::Hebelarm{20}), 0);
  int32_t id = 0;
  // Slot 1 governs although its shear is the smaller: 0.5 kN against no resistance is infinite,
  // while slot 0 stays at about 0.40.
  const float u = s.Stahlversagen_Quer_Max({1, 0.5f, 0, 0}, {5, 40, 0, 0}, schiene, id);
  EXPECT_TRUE(std::isinf(u) && u > 0);
  EXPECT_EQ(id, 1);
}

// The arguments are the screw's own values, so sizing must not lose them while it overwrites its
// fields. The third one is the screw name "VTR 40/25" rather than a channel name, and has to lead
// to the same head.
TEST_F(ChannelHKSchraubeTest, ResizingWithItsOwnThreadAndMaterialKeepsThem) {
  THKSchraube s;
  s.MaszeSetzen("M12", "A4-50", "VKA-CE 40/25", 20);
  s.MaszeSetzen(s.GetGewinde(), s.GetMaterial(), s.GetName(), 30);
  EXPECT_EQ(s.GetGewinde(), "M12");
  EXPECT_EQ(s.GetMaterial(), "A4-50");
  EXPECT_EQ(s.GetName(), "VTR 40/25");
}

TEST_F(ChannelHKSchraubeTest, BlockRoundTripAndOlderForm) {
  for (const char* komma : {",", "."}) {
    SCOPED_TRACE(komma);
    globals_.Separator(komma);
    THKSchraube a;
    a.MaszeSetzen("M16", "A4-50", "VKA-CE 40/25", 20);
    a.SetHebelarm(12.5f);
    // Set after sizing, which would otherwise put its own 50 for M16 in place. Fractions of 0.5
    // and 0.25 are exact in binary, so the loaded values can be compared with zero tolerance.
    a.SetKlaemmlaenge(44.25f);
    a.SetEinspanngrad(2);
    const auto text = a.SpeicherText();
    ASSERT_EQ(text.size(), 8u);
    EXPECT_EQ(text, (std::vector<std::string>{"$Schraube", "VTR 40/25", "M16", "A4-50",
                                              std::string("12") + komma + "5",
                                              std::string("44") + komma + "25", "2", ""}));
    // The block is read under the opposite separator from the one it was written with, so loading
    // must not depend on the current setting.
    globals_.Separator(std::string(komma) == "," ? "." : ",");
    THKSchraube b;
    b.Laden(Section(text));
    EXPECT_EQ(b.GetName(), "VTR 40/25");
    // The head type is not stored in the block; loading has to derive it again through the sizing.
    EXPECT_EQ(b.GetTyp(), "Haken");
    EXPECT_EQ(b.GetGewinde(), "M16");
    EXPECT_EQ(b.GetMaterial(), "A4-50");
    EXPECT_NUM_NEAR(b.GetHebelarm(), 12.5, 0);
    EXPECT_NUM_NEAR(b.GetKlaemmlaenge(), 44.25, 0);
    EXPECT_NUM_NEAR(b.GetEinspanngrad(), 2, 0);
  }
  THKSchraube c;
  // The older form has its own header and order: thread, material, lever arm, restraint, and the
  // channel last instead of the screw name first. It carries no clamping length, so the 40
  // expected below is the sizing value for M12.
  c.Laden(Section({"$_Schraube", "M12", "A4-70", "7,5", "2", "VKA-CE 50/31"}));
  EXPECT_EQ(c.GetName(), "VTR 50/30");
  EXPECT_EQ(c.GetGewinde(), "M12");
  EXPECT_NUM_NEAR(c.GetHebelarm(), 7.5, 0);
  EXPECT_NUM_NEAR(c.GetEinspanngrad(), 2, 0);
  EXPECT_NUM_NEAR(c.GetKlaemmlaenge(), 40, 0);

  THKSchraube d;
  // A lever arm other than the initial 0 shows that an unreadable entry keeps the present value
  // instead of resetting it. The clamping length of 40 likewise differs from a new screw's 30.
  d.SetHebelarm(3);
  d.Laden(Section({"$Schraube", "VTR 38/17", "M12", "A4-70", "x", "", "?"}));
  EXPECT_EQ(d.GetName(), "VTR 38/17");
  EXPECT_NUM_NEAR(d.GetHebelarm(), 3, 0);       // unparsable: kept
  EXPECT_NUM_NEAR(d.GetKlaemmlaenge(), 40, 0);  // from the sizing
  // A block with a foreign header is ignored as a whole: the M16 in it must not reach the screw.
  d.Laden(Section({"$Schiene", "M16"}));
  EXPECT_EQ(d.GetGewinde(), "M12");
}

}  // namespace
