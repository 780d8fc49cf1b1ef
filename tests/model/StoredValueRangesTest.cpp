// The block readers refuse stored values outside their plausible range, an
// unknown concrete class and a wind zone and terrain the tables do not have,
// naming the object, the quantity and the value; everything the program
// writes itself reads back.

#include <gtest/gtest.h>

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
     {"Platte \"Platte\"", "HolmLast", "3E38"}},
    {"PanelWidth", 'H', "$Platte", 1, "-4000", {"Breite", "-4000"}},
    {"ConcreteUnitWeight", 'H', "$Platte", 4, "1e9", {"Betonwichte"}},
    {"HandEnteredPeakVelocityPressure", 'E', "$Platte", 9, "250", {"q_p", "250"}},
    {"SuperimposedLoad", 'H', "$Weiter", 4, "5e30", {"Eigenlast"}},
    {"WindZoneOutsideTheTables", 'H', "$Platte", 7, "6", {"Windlastzone 6"}},
    {"TerrainTheZoneDoesNotOffer", 'E', "$Platte", 8, "2", {"Windlastzone 1", "Geländeart 2"}},
    {"WallConcreteWithoutStrength", 'H', "$Weiter", 8, "C0/0", {"C0/0", "Betonklasse"}},
    {"WallConcreteTheProgramDoesNotKnow", 'E', "$Weiter", 8, "Beton", {"Beton"}},
    {"SupportLoadOfAPart", 'H', "$DZo1", 6, "1E20", {"DZo1", "Drucklast"}},
    {"AirGapOfARestraintAnchor", 'E', "$PKE1", 4, "-50", {"PKE1", "Luftschicht"}},
    {"FormOfAPanel", 'H', "$Form", 5, "1e12", {"Form.Breite"}},
    {"ChannelConcreteWithoutStrength", 'V', "$_Beton", 1, "C0/0", {"C0/0"}},
    {"ChannelScrewLoad", 'V', "$_Last_0", 3, "3E38", {"Staendige_ZugLasten"}},
    {"ChannelThickness", 'V', "$_BetonGeo", 5, "1e9", {"Dicke"}},
};

std::vector<std::string> Abschnitt(char familie) {
  if (familie == 'H') {
    TFertigteilHZ p;
    p.PlattenName = "Platte";
    TVerformung f;
    f.Setzen(0, 0, 0, 500, 500, 0);
    p.Form.push_back(f);
    return p.SpeicherText();
  }
  if (familie == 'E') {
    TFertigteilEJ p;
    p.PlattenName = "Platte";
    return p.SpeicherText();
  }
  TSchieneFertigteil e;
  e.PlattenName = "Element";
  std::vector<std::string> z;
  for (const std::string& eintrag : e.SpeicherText()) {
    const auto teile = karvelo::SplitLines(eintrag);
    if (teile.empty()) z.emplace_back();
    z.insert(z.end(), teile.begin(), teile.end());
  }
  return z;
}

void Lesen(char familie, const std::vector<std::string>& z) {
  if (familie == 'H') {
    TFertigteilHZ p;
    p.Laden(z);
  } else if (familie == 'E') {
    TFertigteilEJ p;
    p.Laden(z);
  } else {
    TSchieneFertigteil e;
    e.Laden(karvelo::Section(z));
  }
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

TEST_F(StoredValueRanges, EverythingTheProgramWritesReadsBack) {
  for (const char familie : {'H', 'E', 'V'}) {
    SCOPED_TRACE(familie);
    EXPECT_NO_THROW(Lesen(familie, Abschnitt(familie)));
  }
  // Every offered wind zone with its terrains, and zone 5 with a height
  // above 25 m, on both panel kinds.
  const std::pair<int, int> zonen[] = {{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1},
                                       {4, 0}, {4, 1}, {4, 2}, {5, 0}};
  for (const auto& [zone, gelaende] : zonen) {
    SCOPED_TRACE(zone * 10 + gelaende);
    TFertigteilHZ p;
    p.SetWindLastZone(zone);
    p.SetGelaendeart(gelaende);
    p.SetGebaeudehoehe(30000);
    p.Set_q_p(1.2f);
    EXPECT_NO_THROW(TFertigteilHZ().Laden(p.SpeicherText()));
  }
  // The concrete classes the dialogs offer.
  for (const char* k :
       {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"}) {
    SCOPED_TRACE(k);
    TFertigteilEJ p;
    p.SetWandBeton(k);
    EXPECT_NO_THROW(TFertigteilEJ().Laden(p.SpeicherText()));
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
    EXPECT_TRUE(karvelo::Contains(e.what(), "Panel \"Platte\": HolmLast")) << e.what();
    EXPECT_TRUE(karvelo::Contains(e.what(), "outside the admissible range")) << e.what();
  }
}

}  // namespace
