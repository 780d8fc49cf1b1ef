// The block readers refuse stored values outside their plausible range, an
// unknown concrete class and a wind zone and terrain the tables do not have,
// naming the object, the quantity and the value; everything the program
// writes itself reads back as it was written.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Section.h"
#include "core/Text.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace stored_value_ranges_test {

namespace {

using karvelo::StoredValueError;

// The index of the first line equal to `text` at or after `ab`.
std::size_t Zeile(const std::vector<std::string>& z, const std::string& text, std::size_t ab = 0) {
  for (std::size_t i = ab; i < z.size(); ++i) {
    if (z[i] == text) return i;
  }
  ADD_FAILURE() << "no line " << text;
  return 0;
}

// One damaged section: which family, the key line and the offset of the
// line behind it that is replaced, the value written there, and the words
// the message must contain.
struct Fall {
  const char* name;
  char familie;  // 'H' panel on hangers, 'E' restraint panel, 'V' channel element
  const char* schluessel;
  int offset;
  const char* wert;
  std::vector<std::string> meldung;
};

const Fall kFaelle[] = {
    {"HandrailLoadOfARestraintPanel",
     'E',
     "$EinspannPlatte",
     4,
     "3E38",
     {"Platte \"Platte\"", "Holmlast = 3E38"}},
    {"PanelWidth", 'H', "$Platte", 1, "-4000", {"Breite", "-4000"}},
    {"ConcreteUnitWeight", 'H', "$Platte", 4, "1e9", {"Wichte des Betons"}},
    {"HandEnteredPeakVelocityPressure", 'E', "$Platte", 9, "250", {"q_p", "250"}},
    {"SuperimposedLoad", 'H', "$Weiter", 4, "5e30", {"Linienlast"}},
    {"WindZoneOutsideTheTables", 'H', "$Platte", 7, "6", {"Windlastzone 6"}},
    {"TerrainTheZoneDoesNotOffer", 'E', "$Platte", 8, "2", {"Windlastzone 1", "Geländeart 2"}},
    {"WallConcreteWithoutStrength", 'H', "$Weiter", 8, "C0/0", {"C0/0", "Wandbeton"}},
    {"WallConcreteTheProgramDoesNotKnow", 'E', "$Weiter", 8, "Beton", {"Beton"}},
    {"SupportLoadOfAPart", 'H', "$DZo1", 6, "1E20", {"Abstützung oben links", "ständige Last"}},
    {"AirGapOfARestraintAnchor", 'E', "$PKE1", 4, "-50", {"Einspannanker 2", "Luftschicht"}},
    {"FormOfAPanel", 'H', "$Form", 5, "1e12", {"Aufdickung oder Öffnung, Breite"}},
    {"ChannelConcreteWithoutStrength", 'V', "$_Beton", 1, "C0/0", {"C0/0"}},
    {"ChannelScrewLoad", 'V', "$_Last_0", 3, "3E38", {"ständige Zuglast"}},
    {"ChannelThickness", 'V', "$_BetonGeo", 5, "1e9", {"Dicke"}},
};

std::vector<std::string> Abschnitt(char familie) {
  if (familie == 'H') {
    TFertigteilHZ p;
    p.PlattenName = "Platte";
    TVerformung f;
    f.Setzen(0, 0, 0, 500, 500, 0);
    p.Form.push_back(f);
    p.Neuberechnen();
    return p.SpeicherText();
  }
  if (familie == 'E') {
    TFertigteilEJ p;
    p.PlattenName = "Platte";
    return p.SpeicherText();
  }
  TSchieneFertigteil e;
  e.PlattenName = "Element";
  return karvelo::test::DateiZeilen(e.SpeicherText());
}

// Reads the section into a new object of its family and returns what that
// object writes.
std::vector<std::string> Lesen(char familie, const std::vector<std::string>& z) {
  if (familie == 'H') {
    TFertigteilHZ p;
    p.Laden(z);
    return p.SpeicherText();
  }
  if (familie == 'E') {
    TFertigteilEJ p;
    p.Laden(z);
    return p.SpeicherText();
  }
  TSchieneFertigteil e;
  e.Laden(karvelo::Section(z));
  return karvelo::test::DateiZeilen(e.SpeicherText());
}

class StoredValueRange : public ::testing::TestWithParam<Fall> {
 protected:
  karvelo::test::ScopedGlobals globals_;
};

TEST_P(StoredValueRange, IsRefusedWithAMessageNamingObjectAndValue) {
  const Fall& f = GetParam();
  std::vector<std::string> z = Abschnitt(f.familie);
  z[Zeile(z, f.schluessel) + static_cast<std::size_t>(f.offset)] = f.wert;
  try {
    Lesen(f.familie, z);
    ADD_FAILURE() << "read without refusal";
  } catch (const StoredValueError& e) {
    const std::string text = e.what();
    for (const std::string& w : f.meldung) EXPECT_TRUE(karvelo::Contains(text, w)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, StoredValueRange, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

class StoredValueRanges : public karvelo::test::GlobalsTest {};

// A stored value at an end of its range, written as the program writes
// it: which family, the key line and the offset of the line behind it.
struct Grenzwert {
  char familie;
  const char* schluessel;
  int offset;
  const char* wert;
};

// clang-format off
const Grenzwert kGrenzwerte[] = {
    {'H', "$Platte", 1, "100000"},          // Breite
    {'H', "$Platte", 2, "1"},               // Hoehe
    {'E', "$Platte", 3, "10000"},           // Dicke
    {'H', "$Platte", 4, "100"},             // Betonwichte
    {'E', "$Platte", 5, "0"},               // Abstand
    {'H', "$Platte", 6, "1000000"},         // Gebaeudehoehe
    {'E', "$Platte", 9, "100"},             // q_p
    {'H', "$Platte", 10, "-10"},            // c_pe1_Sog
    {'E', "$Platte", 11, "10"},             // c_pe1_Druck
    {'H', "$Platte", 12, "1000"},           // Wandverhaeltnis
    {'H', "$Platte", 21, "999999"},         // Anzahl
    {'H', "$Weiter", 3, "-100000"},         // Lage
    {'E', "$Weiter", 4, "-10000"},          // Eigenlast
    {'E', "$Weiter", 5, "100000"},          // ZusatzLast
    {'E', "$Weiter", 7, "-100000"},         // ZusatzWindSog
    {'H', "$Weiter", 8, "C50/60"},          // WandBeton, the strongest class offered
    {'H', "$ZusPlatte", 3, "1000"},         // MaxFuge
    {'E', "$EinspannPlatte", 1, "10000"},   // Decke
    {'E', "$EinspannPlatte", 4, "-10000"},  // HolmLast
    {'E', "$EinspannPlatte", 5, "100000"},  // HolmHoehe
    {'E', "$EinspannPlatte", 8, "10000"},   // GelaenderGewicht
    {'V', "$Plattendaten", 2, "999999"},    // Anzahl
    {'V', "$_BetonGeo", 1, "100000"},       // c_11
    {'V', "$_BetonGeo", 3, "99975"},        // e_21 (c_21 = 100000)
    {'V', "$_BetonGeo", 5, "10000"},        // Dicke
    {'V', "$_Beton", 1, "C12/15"},          // the weakest class offered
    {'V', "$_BeiwertLast", 1, "10"},        // Beiwert_Staendige_Last
    {'V', "$_BeiwertLast", 2, "1"},         // Beiwert_Veraenderliche_Last
    {'V', "$_Last_0", 3, "285"},            // Staendige_ZugLasten, design: 1,35 100 + 1,5 100
    {'V', "$_Last_0", 5, "100"},            // Staendige_QuerLasten
};
// clang-format on

// The lines in which `gelesen` differs from `geschrieben`, one per line as
// "index: written -> read"; empty when both are equal.
std::string Unterschiede(const std::vector<std::string>& geschrieben,
                         const std::vector<std::string>& gelesen) {
  std::string u;
  for (std::size_t i = 0; i < std::max(geschrieben.size(), gelesen.size()); ++i) {
    const std::string a = i < geschrieben.size() ? geschrieben[i] : "(none)";
    const std::string b = i < gelesen.size() ? gelesen[i] : "(none)";
    if (a != b) u += std::to_string(i) + ": " + a + " -> " + b + "\n";
  }
  return u;
}

// A panel of kind T in the wind zone and terrain, 30 m high, with a
// pressure entered by hand, written and read into a new panel: the zone,
// the terrain, the height and the pressure are those written, and so is
// every other line.
template <class T>
void WindzoneLesen(int zone, int gelaende) {
  T p;
  p.SetWindLastZone(zone);
  p.SetGelaendeart(gelaende);
  p.SetGebaeudehoehe(30000);
  p.Set_q_p(1.2f);
  p.Neuberechnen();
  const std::vector<std::string> z = p.SpeicherText();
  T q;
  ASSERT_NO_THROW(q.Laden(z));
  EXPECT_EQ(q.GetWindLastZone(), zone);
  EXPECT_EQ(q.GetGelaendeart(), gelaende);
  EXPECT_EQ(q.GetGebaeudehoehe(), 30000);
  EXPECT_EQ(q.Get_q_p(), p.Get_q_p());
  EXPECT_EQ(Unterschiede(z, q.SpeicherText()), "");
}

TEST_F(StoredValueRanges, EverythingTheProgramWritesReadsBack) {
  // A new object of each family reads back as it was written.
  for (const char familie : {'H', 'E', 'V'}) {
    SCOPED_TRACE(familie);
    const std::vector<std::string> z = Abschnitt(familie);
    EXPECT_EQ(Unterschiede(z, Lesen(familie, z)), "");
  }
  // Each value at an end of its range is read as it stands, neither
  // clamped nor dropped, and the object that holds it (its loads computed
  // anew) reads back as it writes itself.
  for (const Grenzwert& g : kGrenzwerte) {
    SCOPED_TRACE(std::string(1, g.familie) + " " + g.schluessel + " +" + std::to_string(g.offset) +
                 " " + g.wert);
    std::vector<std::string> z = Abschnitt(g.familie);
    const std::size_t i = Zeile(z, g.schluessel) + static_cast<std::size_t>(g.offset);
    ASSERT_NE(z[i], g.wert) << "the default already holds the value";
    z[i] = g.wert;
    std::vector<std::string> gespeichert;
    ASSERT_NO_THROW(gespeichert = Lesen(g.familie, z));
    ASSERT_EQ(gespeichert.size(), z.size());
    EXPECT_EQ(gespeichert[i], g.wert);
    EXPECT_EQ(Unterschiede(gespeichert, Lesen(g.familie, gespeichert)), "");
  }
  // Every offered wind zone with its terrains, and zone 5 with a height
  // above 25 m, on both panel kinds.
  const std::pair<int, int> zonen[] = {{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1},
                                       {4, 0}, {4, 1}, {4, 2}, {5, 0}};
  for (const auto& [zone, gelaende] : zonen) {
    SCOPED_TRACE(zone * 10 + gelaende);
    WindzoneLesen<TFertigteilHZ>(zone, gelaende);
    WindzoneLesen<TFertigteilEJ>(zone, gelaende);
  }
  // The concrete classes the dialogs offer, and those above them that the
  // calculation's tables hold (a project of an earlier version keeps them),
  // for the wall and for a channel element.
  for (const char* k :
       {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60",
        "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"}) {
    SCOPED_TRACE(k);
    TFertigteilEJ p;
    p.SetWandBeton(k);
    const std::vector<std::string> z = p.SpeicherText();
    TFertigteilEJ q;
    ASSERT_NO_THROW(q.Laden(z));
    EXPECT_EQ(q.GetWandBeton(), k);
    EXPECT_EQ(Unterschiede(z, q.SpeicherText()), "");
    std::vector<std::string> v = Abschnitt('V');
    v[Zeile(v, "$_Beton") + 1] = k;
    std::vector<std::string> gelesen;
    ASSERT_NO_THROW(gelesen = Lesen('V', v));
    EXPECT_EQ(Unterschiede(v, gelesen), "");
  }
}

TEST_F(StoredValueRanges, TensionReinforcementWithoutStirrupsIsRefused) {
  std::vector<std::string> z = Abschnitt('V');
  const std::size_t b = Zeile(z, "$_Bewehrung");
  z[b + 10] = "-1";  // Zugbewehrung
  z[b + 6] = "0";    // stirrup diameter
  EXPECT_THROW(Lesen('V', z), StoredValueError);
  z[b + 6] = "8";
  EXPECT_NO_THROW(Lesen('V', z));
}

TEST_F(StoredValueRanges, MessageFollowsTheLanguage) {
  globals_.English();
  std::vector<std::string> z = Abschnitt('E');
  z[Zeile(z, "$EinspannPlatte") + 4] = "3E38";
  try {
    Lesen('E', z);
    ADD_FAILURE() << "read without refusal";
  } catch (const StoredValueError& e) {
    EXPECT_TRUE(karvelo::Contains(e.what(), "Panel \"Platte\": handrail load")) << e.what();
    EXPECT_TRUE(karvelo::Contains(e.what(), "outside the admissible range")) << e.what();
  }
}

}  // namespace

}  // namespace stored_value_ranges_test
