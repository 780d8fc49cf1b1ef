/*
 * Checks how a panel turns itself into a list of text lines with SpeicherText and takes its values
 * back from such a list with Laden. Tests load written sections into another panel and compare, or
 * change lines first and check which values survive. Indices such as 20 for the remark and 30 for
 * the wall concrete hold for a one-line remark; a longer one pushes the piece count and the keyed
 * blocks behind it further down.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/panel/Fertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::test::GlobalsTest;

class Platte : public TFertigteil {
 public:
  Platte() { SetWandBeton("C20/25"); }
};

class FertigteilDatei : public GlobalsTest {};

// Gives the first match, or -1 when the text is missing, so check the result before using it as an
// iterator offset.
int32_t Index(const std::vector<std::string>& z, const std::string& text) {
  const auto it = std::find(z.begin(), z.end(), text);
  return it == z.end() ? -1 : static_cast<int32_t>(it - z.begin());
}

TEST_F(FertigteilDatei, DefaultSection) {
  Platte p;
  p.PlattenName = "P1";
  const std::vector<std::string> z = p.SpeicherText();
  const std::vector<std::string> erwartet = {
      "$Platte", "4000", "3000", "120", "25",  "180", "8000", "1",  "0",      "0",          "0",
      "0",       "1",    "D",    "A",   "240", "300", "70",   "60", "P1",     "",           "1",
      "$Weiter", "0",    "0",    "0",   "0",   "0",   "0",    "0",  "C20/25", "$Ansichten", "0"};
  EXPECT_EQ(z, erwartet);
}

TEST_F(FertigteilDatei, PointStyleWritesPointsAndBothReadBack) {
  Platte p;
  p.SetBreite(4000.5f);
  globals_.PointStyle();
  const std::vector<std::string> punkt = p.SpeicherText();
  EXPECT_EQ(punkt[1], "4000.5");
  Platte q;
  q.Laden(punkt);
  EXPECT_EQ(q.GetBreite(), 4000.5f);
  // Point style is still on here, so this shows that the reader takes a decimal comma whatever
  // style the writer uses.
  std::vector<std::string> komma = punkt;
  komma[1] = "4000,500";
  Platte r;
  r.Laden(komma);
  EXPECT_EQ(r.GetBreite(), 4000.5f);
}

TEST_F(FertigteilDatei, RoundTripOfEveryField) {
  Platte p;
  p.SetBreite(5000);
  p.SetHoehe(2500);
  p.SetDicke(140);
  p.SetBetonwichte(24);
  p.SetAbstand(200);
  p.SetGebaeudehoehe(15000);
  p.SetWindLastZone(4);
  p.SetGelaendeart(2);
  p.Set_q_p(1.5f);
  p.Set_c_pe1_Sog(-1.2f);
  p.Set_c_pe1_Druck(0.9f);
  p.SetWandverhaeltnis(0.25f);
  p.SetWandseiteSog("E");
  p.SetRiemchenDicke(20);
  p.SetRiemchenWichte(18);
  p.SetLage(100);
  p.SetEigenlast(2);
  p.SetZusatzLast(1.5f);
  p.SetZusatzWindDruck(0.5f);
  p.SetZusatzWindSog(-0.5f);
  p.SetWandBeton("C30/37");
  p.PlattenName = "Attika";
  // The empty middle line must survive: it is part of the remark, not its end.
  p.Bemerkung = "erste Zeile\r\n\r\ndritte Zeile";
  p.Anzahl = 4;
  TVerformung f;
  f.Setzen(1200.5f, -300, 140, 800, 600, 0);
  p.Form.push_back(f);
  f.Setzen(0, 0, 0, 200, 300, 50);
  p.Form.push_back(f);
  p.Ansichten = {2, 0, 5};
  TZusatzDetail zd;
  zd.Setzen("E1", "Hülse M16", "oben", 2, true);
  p.ZusatzDetails.push_back(std::move(zd));
  // A moved-from object has no dependable content, so a new one is assigned before it is filled
  // again.
  zd = TZusatzDetail();
  zd.Setzen("M1", "Winkel", "", 4, false);
  p.ZusatzDetails.push_back(std::move(zd));

  Platte q;
  q.Laden(p.SpeicherText());
  // Equal texts alone would miss a field that the writer leaves out, since it would be absent on
  // both sides; the getters below compare values directly.
  EXPECT_EQ(q.SpeicherText(), p.SpeicherText());
  EXPECT_EQ(q.Bemerkung, p.Bemerkung);
  EXPECT_EQ(q.Anzahl, 4);
  EXPECT_EQ(q.GetWandBeton(), "C30/37");
  EXPECT_EQ(q.Ansichten, p.Ansichten);
  ASSERT_EQ(q.ZusatzDetails.size(), 2u);
  EXPECT_EQ(q.ZusatzDetails[0].GetEinbauteil(), "Hülse M16");
  EXPECT_TRUE(q.ZusatzDetails[0].GetEM());
  EXPECT_EQ(q.ZusatzDetails[1].GetAnzahl(), 4);
  ASSERT_EQ(q.Form.size(), 2u);
  EXPECT_EQ(q.Form[0].GetPosX(), 1200.5f);
  EXPECT_EQ(q.Form[1].GetDicke(), 50);
  EXPECT_NUM_NEAR(q.Get_q_p(), 1.5, 1e-6);  // zone 4 islands above 10 m: by hand
}

TEST_F(FertigteilDatei, RemarkOfTwoLines) {
  Platte p;
  p.Bemerkung = "oben\r\nunten";
  const std::vector<std::string> z = p.SpeicherText();
  EXPECT_EQ(z[20], "oben");
  EXPECT_EQ(z[21], "unten");
  // Each remark line takes one list line, so two of them move the count from index 21 to 22.
  EXPECT_EQ(z[22], "1");
  Platte q;
  q.Laden(z);
  EXPECT_EQ(q.Bemerkung, "oben\r\nunten");
}

// A remark line that is a whole number used to be taken as the piece count,
// losing the line and the count. Only the last whole-number line before the
// blocks is the count.
TEST_F(FertigteilDatei, NumericRemarkLineStaysRemark) {
  const struct {
    const char* bemerkung;
    int32_t anzahl;
  } cases[] = {{"12", 3}, {"Achse\r\n12", 7}, {"12\r\n13\r\nText", 2}, {"5\r\n\r\n6", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bemerkung);
    Platte p;
    p.Bemerkung = c.bemerkung;
    p.Anzahl = c.anzahl;
    Platte q;
    q.Laden(p.SpeicherText());
    EXPECT_EQ(q.Bemerkung, c.bemerkung);
    EXPECT_EQ(q.Anzahl, c.anzahl);
  }
}

TEST_F(FertigteilDatei, DollarInRemarkEndsIt) {
  Platte p;
  std::vector<std::string> z = p.SpeicherText();
  z[20] = "Text";
  // The insertion moves the count from 21 to 22. The dollar sign stands at the end of the line,
  // yet the line still closes the remark.
  z.insert(z.begin() + 21, "kostet 5 $");
  z[22] = "8";  // the count behind it is cut off with the block
  Platte q;
  q.Laden(z);
  EXPECT_EQ(q.Bemerkung, "Text");
  // 1 is the count of a new panel, not the 8 from the list.
  EXPECT_EQ(q.Anzahl, 1);
}

TEST_F(FertigteilDatei, ReadingDoesNotClampAndKeepsDefaultsOnDamage) {
  Platte p;
  std::vector<std::string> z = p.SpeicherText();
  z[5] = "40";         // wall distance below the minimum
  z[1] = "12000,000";  // unchanged path
  z[2] = "viel";       // does not parse: keeps 3000
  z[7] = "1,5";        // not a whole number: keeps zone 1
  z[30] = "";          // empty wall concrete keeps the constructor's
  Platte q;
  q.Laden(z);
  EXPECT_EQ(q.GetAbstand(), 40);
  // The value 40 is kept as read; judging it is left to the check.
  EXPECT_FALSE(q.CheckAbstand());
  EXPECT_EQ(q.GetHoehe(), 3000);
  EXPECT_EQ(q.GetWindLastZone(), 1);
  EXPECT_EQ(q.GetWandBeton(), "C20/25");
}

TEST_F(FertigteilDatei, SectionWithoutKeyOrTruncated) {
  Platte p;
  p.SetBreite(5000);
  std::vector<std::string> z = p.SpeicherText();
  z[0] = "$Element";
  Platte q;
  q.Laden(z);
  EXPECT_EQ(q.GetBreite(), 4000);

  const std::vector<std::string> kurz = {"$Platte", "5000"};
  Platte r;
  r.Laden(kurz);
  EXPECT_EQ(r.GetBreite(), 5000);
  EXPECT_EQ(r.GetHoehe(), 3000);
  EXPECT_EQ(r.Anzahl, 1);
  // An empty list does not reset the panel; the 5000 from the load before remains.
  r.Laden({});
  EXPECT_EQ(r.GetBreite(), 5000);
}

TEST_F(FertigteilDatei, BlocksAndUnknownKeys) {
  Platte p;
  std::vector<std::string> z = p.SpeicherText();
  const int32_t ans = Index(z, "$Ansichten");
  ASSERT_GE(ans, 0);
  z.erase(z.begin() + ans, z.end());
  // The unknown block is skipped with its line. The first form has five values before the next
  // key, so its thickness becomes 0 instead of swallowing that key.
  const std::vector<std::string> rest = {
      "$Unbekannt", "x",   "$Form", "10", "20,5", "0", "100", "200",  // no sixth line
      "$Form",      "1.5", "x",     "0",  "1",    "1", "1",   "$Ansichten", "1000", "3", "x"};
  z.insert(z.end(), rest.begin(), rest.end());
  Platte q;
  q.Laden(z);
  ASSERT_EQ(q.Form.size(), 2u);
  EXPECT_EQ(q.Form[0].GetPosY(), 20.5f);
  EXPECT_EQ(q.Form[0].GetDicke(), 0);
  EXPECT_EQ(q.Form[1].GetPosX(), 1.5f);
  // Unlike the damaged height line, which keeps its default, an unreadable number in a form block
  // becomes 0.
  EXPECT_EQ(q.Form[1].GetPosY(), 0);
  // The count is cut to the lines present; a line that is no number is 0.
  EXPECT_EQ(q.Ansichten, (std::vector<int32_t>{3, 0}));
}

TEST_F(FertigteilDatei, ViewsWithoutCountAreIgnored) {
  Platte p;
  p.Ansichten = {4};
  std::vector<std::string> z = p.SpeicherText();
  z[static_cast<std::size_t>(Index(z, "$Ansichten") + 1)] = "eins";
  Platte q;
  q.Ansichten = {7};
  q.Laden(z);
  // Without a readable count the 4 behind it is not used, and the list set before loading stays.
  EXPECT_EQ(q.Ansichten, std::vector<int32_t>{7});
}

}  // namespace
