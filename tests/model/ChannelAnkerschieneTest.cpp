/*
 * Checks the anchor channel TAnkerschiene and its stud TKopfbolzen, which a channel holds as KB.
 * MaszeSetzen selects a profile row by name, limits the length, lays out the studs and sizes KB;
 * the getters then derive distances and resistances from that state. MaszeSetzen starts again from
 * the smallest stud count, so a wanted count has to be requested through BolzenRaster_Erstellen
 * afterwards. SpeicherText writes the state as text lines and Laden rebuilds it from them, with
 * the decimal separator taken from the shared globals_ when writing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"
#include "model/channel/Ankerschiene.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Section;
using karvelo::test::GlobalsTest;

class ChannelAnkerschieneTest : public GlobalsTest {};

TEST_F(ChannelAnkerschieneTest, NewChannelIsSmallestProfileWithTwoStuds) {
  TAnkerschiene a;
  EXPECT_EQ(a.GetName(), "VKA-CE 28/15");
  EXPECT_EQ(a.GetMaterial(), "1.4362");
  EXPECT_NUM_NEAR(a.GetLaenge(), 150, 0);
  EXPECT_NUM_NEAR(a.GetBreite(), 28, 0);
  EXPECT_NUM_NEAR(a.GetHoehe(), 15, 0);
  ASSERT_EQ(a.GetBolzenraster(), (std::vector<float>{25, 100, 25}));
  // Positions are running sums of the grid entries: the first stud sits at 25, the second at 25 +
  // 100 = 125, and the last 25 is the distance to the channel end.
  EXPECT_NUM_NEAR(a.BolzenPosition(0), 25, 0);
  EXPECT_NUM_NEAR(a.BolzenPosition(1), 125, 0);
  EXPECT_NUM_NEAR(a.KB.GetDurchmesser(), 6, 0);
  EXPECT_NUM_NEAR(a.KB.GetHoehe(), 30, 0);
  EXPECT_NUM_NEAR(a.GetMinBauteildicke(), 75, 0);  // 45 + 5 + 25
  EXPECT_TRUE(a.GetJustierung());
  EXPECT_NUM_NEAR(a.GetMinRandabstand2(), a.GetMinRandabstand(), 0);
}

// Limits belong to the profile: 28/15 may be as short as 100 mm, while 52/34 and HTA 40/22 start
// at 150. NaN has to end at the lower limit too; it compares false with everything, so the order
// of the comparisons in a clamp decides whether it gets through.
TEST_F(ChannelAnkerschieneTest, LengthIsClampedToProfileLimits) {
  const struct {
    const char* profil;
    float l, erwartet;
  } cases[] = {
      {"VKA-CE 52/34", 100, 150},
      {"VKA-CE 52/34", 7000, 6050},
      {"VKA-CE 28/15", 99.5f, 100},
      {"VKA-CE 28/15", 6050, 6050},
      {"VKA-CE 28/15", std::numeric_limits<float>::quiet_NaN(), 100},
      {"HTA-CE 40/22", 120, 150},
  };
  TAnkerschiene a;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.profil << " " << c.l);
    // A length outside the limits still counts as success; the false result is for an unknown
    // profile name.
    ASSERT_TRUE(a.MaszeSetzen(c.profil, c.l));
    EXPECT_NUM_NEAR(a.GetLaenge(), c.erwartet, 0);
    // The grid includes both end distances, so its entries must add up to the clamped length, not
    // the requested one.
    float summe = 0;
    for (float r : a.GetBolzenraster()) summe += r;
    EXPECT_NUM_NEAR(summe, a.GetLaenge(), 1e-3);
  }
}

TEST_F(ChannelAnkerschieneTest, StudLayoutKeepsSpacingWithinLimits) {
  // With 25 mm at each end, L - 50 is shared by n - 1 gaps of 50 to 200 mm. For 300 mm that is
  // 250: at least two gaps (125 each, 3 studs) and at most five (50 each, 6 studs). For 6050 mm,
  // 6000 / 50 gives 120 gaps and 121 studs.
  const struct {
    float laenge;
    int32_t gewuenscht, erhalten;
    float abstand;
  } cases[] = {
      {1000, 6, 6, 190},  // smallest count of a 1000 mm channel
      {300, 30, 6, 50},   // 250 / 29 < 50: as many as the smallest spacing allows
      {1000, 2, 6, 190},  // 950 > 200: as few as the largest spacing allows
      {1000, 10, 10, 950.0f / 9},
      {300, 1, 3, 125},  // a count below 2 is taken as 2, then widened
      {300, 0, 3, 125},
      {300, -7, 3, 125},
      {6050, 2000000000, 121, 50},  // a huge count from a file stays bounded
  };
  TAnkerschiene a;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.laenge << " / " << c.gewuenscht);
    a.MaszeSetzen("VKA-CE 28/15", c.laenge);
    // The count is passed by reference and comes back as the number actually placed, so the const
    // table row needs a copy.
    int32_t n = c.gewuenscht;
    a.BolzenRaster_Erstellen(n);
    EXPECT_EQ(n, c.erhalten);
    EXPECT_EQ(a.BolzenAnzahl(), c.erhalten);
    EXPECT_NUM_REL(a.GetBolzenabstand(), c.abstand, 1e-6);
    EXPECT_NUM_NEAR(a.GetBolzenraster().front(), 25, 0);
    EXPECT_NUM_NEAR(a.GetBolzenraster().back(), 25, 0);
    // Indexes outside the grid are limited to the last or first stud. For 1000 mm with 6 studs,
    // index 11 gives the position of index 5, 25 + 5 * 190 = 975.
    EXPECT_NUM_NEAR(a.BolzenPosition(n + 5), a.BolzenPosition(n - 1), 0);
    EXPECT_NUM_NEAR(a.BolzenPosition(-3), 25, 0);
  }
  // The channel still carries 121 studs from the last row; a new size must discard them. 950 / 200
  // needs five gaps, hence 6 studs, and 950 / 50 allows 19, hence 20.
  a.MaszeSetzen("VKA-CE 28/15", 1000);
  EXPECT_EQ(a.BolzenAnzahl(), 6);
  EXPECT_EQ(a.GetMinBolzenAnzahl(), 6);
  EXPECT_EQ(a.GetMaxBolzenAnzahl(), 20);
}

TEST_F(ChannelAnkerschieneTest, DerivedMinimaAndDistances) {
  TAnkerschiene a;
  EXPECT_NUM_NEAR(a.GetMinRandabstandSchiene(), 15, 0);
  // With hef = 45: 2 * (2.8 - 1.3 * 45 / 180) * 45 = 2 * 2.475 * 45 = 222.75, and the edge
  // distance is half of it.
  EXPECT_NUM_NEAR(a.GetCharakteristischer_Achsabstand_Betonausbruch(), 222.75, 1e-3);
  EXPECT_NUM_NEAR(a.GetCharakteristischer_Randabstand_Betonausbruch(), 111.375, 1e-3);
  EXPECT_NUM_NEAR(a.Charakteristischer_Achsabstand_Spalten(), 270, 0);
  EXPECT_NUM_NEAR(a.GetCharakteristischer_Widerstand_Pullout_Zug(true), 9.4, 1e-6);
  EXPECT_NUM_NEAR(a.GetCharakteristischer_Widerstand_Pullout_Zug(false), 13.2, 1e-6);
  a.MaszeSetzen("VKA-CE 52/34", 500);
  EXPECT_NUM_NEAR(a.GetMinRandabstandSchiene(), 65, 0);
  a.MaszeSetzen("VKA-CE 50/31", 500);
  a.SetMinBetonueberdeckung(40);
  EXPECT_NUM_NEAR(a.GetMinBetonueberdeckung(), 40, 0);
  EXPECT_NUM_NEAR(a.GetMinBauteildicke(), 146, 0);  // 99 + 7 + 40
}

TEST_F(ChannelAnkerschieneTest, Designations) {
  TAnkerschiene a;
  EXPECT_EQ(a.GetBezeichnung(true), "AnkerschieneVKA CE 28/15 L=150mm D4");
  EXPECT_EQ(a.GetBezeichnung(false), "VKA-CE 28/15-150");
  // 1000.5 is exact in a float, so this is a true tie; rounding half up would give 1001.
  a.MaszeSetzen("HTA-CE 40/22", 1000.5f);
  EXPECT_EQ(a.GetBezeichnung(false), "HTA-CE 40/22-1000");  // half to even
}

TEST_F(ChannelAnkerschieneTest, StudTable) {
  const struct {
    // The area is the head circle less the shaft: pi / 4 * (13² - 6²) = 104.5 for d = 6. Diameters
    // 5 and 12 keep their own d but share all other values, area included, with 6 and 13.
    float d, durchmesser, hoehe, kopfhoehe, kopf, flaeche;
  } cases[] = {
      {5, 5, 30, 5, 13, 104.5f},   {6, 6, 30, 5, 13, 104.5f},    {8, 8, 55, 5, 16, 150.8f},
      {10, 10, 68, 7, 19, 205.0f}, {13, 13, 117, 8, 25, 358.1f}, {12, 12, 117, 8, 25, 358.1f},
      {16, 6, 30, 5, 13, 104.5f},
  };
  // One stud is reused on purpose: 16 follows 12, so the last row shows that an unlisted diameter
  // selects the 6 mm stud instead of keeping the previous one.
  TKopfbolzen k;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    k.MaszeSetzen(c.d);
    EXPECT_NUM_NEAR(k.GetDurchmesser(), c.durchmesser, 0);
    EXPECT_NUM_NEAR(k.GetHoehe(), c.hoehe, 0);
    EXPECT_NUM_NEAR(k.GetKopfHoehe(), c.kopfhoehe, 0);
    EXPECT_NUM_NEAR(k.GetKopfDurchmesser(), c.kopf, 0);
    EXPECT_NUM_NEAR(k.GetFlaeche(), c.flaeche, 1e-4);
  }
}

// The profile table checked against the relations its columns obey, which
// catches transcription slips: s_cr,N = 2 (2.8 - 1.3 hef/180) hef and
// c_cr,N = s_cr,N / 2 (both rounded to whole mm), alpha_ch = (hef/180)^0.15
// (rounded to 2 decimals), the lips' tension resistance equals the
// connection's, the own range's lip shear resistance equals the stud shear
// resistance of its width, and h_min = hef + stud head + cover.
TEST_F(ChannelAnkerschieneTest, ProfileTableObeysItsRelations) {
  // Fixes the table size first, since an empty list would let the loop below pass without checking
  // anything.
  ASSERT_EQ(TAnkerschiene::ProfilNamen().size(), 14u);
  TAnkerschiene a;
  for (const auto& name : TAnkerschiene::ProfilNamen()) {
    SCOPED_TRACE(name);
    const TAnkerschiene::Profil* p = TAnkerschiene::ProfilDaten(name);
    ASSERT_NE(p, nullptr);
    const double hef = p->hef;
    const double scr = 2 * (2.8 - 1.3 * hef / 180) * hef;
    EXPECT_NUM_NEAR(p->s_crN, scr, 0.51);
    // Compared with half the unrounded spacing: for hef = 45, 111.375 is tabulated as 111, whereas
    // halving the rounded 223 would lead to 112.
    EXPECT_NUM_NEAR(p->c_crN, scr / 2, 0.51);
    EXPECT_NUM_NEAR(p->alpha_ch, std::pow(hef / 180, 0.15), 0.0051);
    EXPECT_NUM_NEAR(p->NRksl, p->NRksc, 0);
    EXPECT_GT(p->NRksa, 0);
    EXPECT_LE(p->NRkp_gerissen, p->NRkp_ungerissen);
    EXPECT_LT(p->MinBolzenAbstand, p->MaxBolzenAbstand);

    ASSERT_TRUE(a.MaszeSetzen(name, 1000));
    EXPECT_NUM_NEAR(a.GetMinBauteildicke(), p->hef + a.KB.GetKopfHoehe() + p->MinBetonueberdeckung,
                    1e-4);
    EXPECT_NUM_NEAR(a.KB.GetDurchmesser(), p->Bolzen_d, 0);
    // The getter works from hef and not from the rounded column; 223 in place of 222.75 would miss
    // this tolerance.
    EXPECT_NUM_NEAR(a.GetCharakteristischer_Achsabstand_Betonausbruch(), scr, 1e-3);
    // rfind with start position 0 is a prefix test. The HTA rows are left out because the equality
    // holds for the own range.
    if (name.rfind("VKA", 0) == 0) {
      EXPECT_NUM_NEAR(a.GetCharakteristischer_Widerstand_Aufbiegen_Quer(),
                      a.Querlast_Stahlversagen_Anker_Charakteristischer_Widerstand(), 0);
    }
  }
}

TEST_F(ChannelAnkerschieneTest, OtherMakersRowsHaveTheirOwnStudSteelResistance) {
  // The value must not depend on the profile set before.
  for (const char* vorher : {"VKA-CE 28/15", "VKA-CE 52/34"}) {
    SCOPED_TRACE(vorher);
    TAnkerschiene a;
    a.MaszeSetzen(vorher, 500);
    a.MaszeSetzen("HTA-CE 49/30", 500);
    EXPECT_NUM_NEAR(a.GetCharakteristischer_Widerstand_Stahlversagen_Anker(), 31, 0);
    EXPECT_NUM_NEAR(a.GetCharakteristischer_Widerstand_Verbindung(), 31, 0);
  }
}

TEST_F(ChannelAnkerschieneTest, UnknownProfileIsRefused) {
  TAnkerschiene a;
  a.MaszeSetzen("VKA-CE 40/25", 800);
  // A refused name must leave the whole channel alone, so the 500 passed with it is not applied
  // either.
  EXPECT_FALSE(a.MaszeSetzen("VKA-CE 99/99", 500));
  EXPECT_EQ(a.GetName(), "VKA-CE 40/25");
  EXPECT_NUM_NEAR(a.GetLaenge(), 800, 0);

  const Section block(
      {"$Schiene", "XYZ 12/34", "500", "3", "1", "500", "-1", "", "$Kopfbolzen", "6", ""});
  try {
    a.Laden(block);
    // FAIL returns from the test, so the name check after the handler runs only once the exception
    // has been caught.
    FAIL() << "no exception";
  } catch (const karvelo::UnknownProfileError& e) {
    EXPECT_NE(std::string(e.what()).find("XYZ 12/34"), std::string::npos);
  }
  EXPECT_EQ(a.GetName(), "VKA-CE 40/25");
}

TEST_F(ChannelAnkerschieneTest, BlockRoundTripWithBothSeparators) {
  for (const char* komma : {",", "."}) {
    SCOPED_TRACE(komma);
    globals_.Separator(komma);
    TAnkerschiene a;
    // 1234.5, 2.5 and 600.25 are exact in binary, so they can be compared with tolerance 0 after
    // the trip through text.
    a.MaszeSetzen("VKA-CE 38/17", 1234.5f);
    int32_t n = 10;
    a.BolzenRaster_Erstellen(n);
    a.SetSchrittweite(2.5f);
    a.SetBereich(600.25f);
    a.SetJustierung(false);
    a.SetDetailName("D-7");
    const auto text = a.SpeicherText();
    ASSERT_EQ(text.size(), 11u);
    EXPECT_EQ(text[0], "$Schiene");
    EXPECT_EQ(text[2], std::string("1234") + komma + "5");
    EXPECT_EQ(text[3], "10");
    EXPECT_EQ(text[6], "0");
    EXPECT_EQ(text[8], "$Kopfbolzen");
    EXPECT_EQ(text[9], "8");
    EXPECT_EQ(text[10], "");

    // Read back under the other separator setting.
    globals_.Separator(std::string(komma) == "," ? "." : ",");
    TAnkerschiene b;
    b.Laden(Section(text));
    EXPECT_EQ(b.GetName(), "VKA-CE 38/17");
    EXPECT_NUM_NEAR(b.GetLaenge(), 1234.5, 0);
    EXPECT_EQ(b.BolzenAnzahl(), 10);
    EXPECT_NUM_NEAR(b.GetSchrittweite(), 2.5, 0);
    EXPECT_NUM_NEAR(b.GetBereich(), 600.25, 0);
    EXPECT_FALSE(b.GetJustierung());
    EXPECT_EQ(b.GetDetailName(), "D-7");
    // SpeicherText uses the separator set at that moment; without switching back, the texts would
    // differ in the decimal sign alone.
    globals_.Separator(komma);
    EXPECT_EQ(b.SpeicherText(), text);
  }
}

TEST_F(ChannelAnkerschieneTest, MalformedBlocks) {
  {
    SCOPED_TRACE("other first line changes nothing");
    TAnkerschiene a;
    a.Laden(Section({"$Schraube", "VKA-CE 52/34", "900"}));
    EXPECT_EQ(a.GetName(), "VKA-CE 28/15");
  }
  {
    SCOPED_TRACE("short form: name, length and count only");
    TAnkerschiene a;
    a.SetSchrittweite(7);
    a.Laden(Section({"$_Schiene", "VKA-CE 50/31", "800", "4", "99"}));
    EXPECT_EQ(a.GetName(), "VKA-CE 50/31");
    EXPECT_NUM_NEAR(a.GetLaenge(), 800, 0);
    EXPECT_EQ(a.BolzenAnzahl(), 4);
    EXPECT_NUM_NEAR(a.GetSchrittweite(), 7, 0);
  }
  {
    SCOPED_TRACE("unparsable numbers: length 200, count 2, fields kept");
    TAnkerschiene a;
    a.SetSchrittweite(3);
    // The fallback values fit each other: 200 - 50 leaves one gap of 150 mm, within the 200 mm
    // limit, so 2 studs stand. A bad line does not stop the reading, as the detail name after it
    // still arrives.
    a.Laden(Section({"$Schiene", "VKA-CE 28/15", "abc", "x", "?", "?", "vielleicht", "D"}));
    EXPECT_NUM_NEAR(a.GetLaenge(), 200, 0);
    EXPECT_EQ(a.BolzenAnzahl(), 2);
    EXPECT_NUM_NEAR(a.GetSchrittweite(), 3, 0);
    EXPECT_TRUE(a.GetJustierung());
    EXPECT_EQ(a.GetDetailName(), "D");
  }
  {
    SCOPED_TRACE("negative and huge counts stay within the layout limits");
    // 2147483647 is the largest int32_t, where adding one would overflow, and 99999999999 does not
    // fit the type at all. For 1000 mm the result must lie between 6 and 20.
    for (const char* anzahl : {"-5", "2147483647", "99999999999"}) {
      TAnkerschiene a;
      a.Laden(Section({"$Schiene", "VKA-CE 28/15", "1000", anzahl}));
      EXPECT_GE(a.BolzenAnzahl(), a.GetMinBolzenAnzahl()) << anzahl;
      EXPECT_LE(a.BolzenAnzahl(), a.GetMaxBolzenAnzahl()) << anzahl;
    }
  }
  {
    SCOPED_TRACE("stud block read after the profile");
    TAnkerschiene a;
    // The profile alone would give a 6 mm stud, so the stud block has to be applied after it for
    // the 10 to last.
    a.Laden(Section(
        {"$Schiene", "VKA-CE 28/15", "150", "2", "1", "150", "-1", "", "$Kopfbolzen", "10"}));
    EXPECT_NUM_NEAR(a.KB.GetDurchmesser(), 10, 0);
    TKopfbolzen k;
    k.MaszeSetzen(8);
    // Unlike the channel's step width, an unreadable diameter does not keep the old 8 but falls
    // back to 6.
    k.Laden(Section({"$Kopfbolzen", "kaputt"}));
    EXPECT_NUM_NEAR(k.GetDurchmesser(), 6, 0);
    k.Laden(Section({"$Schiene", "10"}));
    EXPECT_NUM_NEAR(k.GetDurchmesser(), 6, 0);
  }
}

}  // namespace
