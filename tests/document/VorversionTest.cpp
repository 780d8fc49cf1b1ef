// Project files an earlier version wrote, which kept every decimal of a
// panel to three places (tests/data/projektdateien/fassade_vorversion.krv,
// the facade example as that version saved it): they open with every
// value, without a note, and the next save writes each value as this
// version does. Stored support loads that do not fit the layout (upper
// supports not above the lower ones, or a wind value not given), which
// that version wrote as numbers, are taken as the panel computes them and
// named, never a reason to leave the panel out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;

std::vector<std::string> Vorversion() {
  return karvelo::DateiZeilen(karvelo::test::DateiLesen(karvelo::test::TestDataDir() +
                                                        "/projektdateien/fassade_vorversion.krv"));
}

class VorversionTest : public karvelo::test::GlobalsTest {};

TEST_F(VorversionTest, ThreePlacesOpenWithoutANoteAndSaveAsThisVersionWrites) {
  const std::vector<std::string> alt = Vorversion();
  ASSERT_EQ(alt.at(77), "1115,442");
  Dokument d;
  const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(alt), "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
  EXPECT_EQ(d.FT[0].PKH1().GetPosY(), 1115.442f);
  // Saved, each value as this version writes it: the value the file gave
  // as the shortest text of its float ("4200", "1115,442"), a load the
  // panel derives with all its places, three of which are the file's.
  const std::string text = d.DateiText();
  std::vector<std::string> neu = karvelo::DateiZeilen(text);
  // With the format lines after the views, which the earlier version did
  // not write.
  ASSERT_EQ(neu.at(27), "$Format");
  neu.erase(neu.begin() + 27, neu.begin() + 30);
  ASSERT_EQ(neu.size(), alt.size());
  EXPECT_EQ(neu.at(28), "4200");
  EXPECT_EQ(neu.at(77), "1115,442");
  for (std::size_t i = 0; i < alt.size(); ++i) {
    if (neu[i] == alt[i]) continue;
    double a = 0;
    double n = 0;
    EXPECT_TRUE(karvelo::ParseDecimal(alt[i], a) && karvelo::ParseDecimal(neu[i], n) &&
                std::fabs(std::round(n * 1000) / 1000 - a) < 1e-6 * std::max(1.0, std::fabs(a)))
        << "line " << i + 1 << ": " << alt[i] << " written as " << neu[i];
  }
  // And read back so, it writes the same bytes.
  Dokument wieder;
  const karvelo::DateiErgebnis w = wieder.AusText(text, "fassade.krv");
  ASSERT_TRUE(w.Ok()) << w.Meldung;
  EXPECT_TRUE(w.Hinweise.empty()) << karvelo::Join(w.Hinweise, "\n");
  EXPECT_TRUE(wieder.DateiText() == text);
}

// Regression: such a panel was left out of the project, named by a load
// line ("„7,253“ kann nicht gelesen werden"), or, for q_p, by its
// building height.
TEST_F(VorversionTest, SupportLoadsThatDoNotFitTheLayoutAreTakenAsComputedAndNamed) {
  const struct {
    const char* was;
    std::vector<std::pair<std::size_t, std::string>> zeilen;  // line (from 1), value
    const char* zustand;  // what the panel waits for, in its note
  } faelle[] = {
      {"upper supports below the lower ones",
       {{180, "-1400,000"}, {221, "-1400,000"}},
       "Abstützungen oben nicht über den unteren"},
      {"a building height without q_p", {{34, "30000,000"}}, "q_p muss eingegeben werden"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<std::string> z = Vorversion();
    for (const auto& [zeile, wert] : f.zeilen) z.at(zeile - 1) = wert;
    Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_FALSE(Contains(hinweise, "konnte nicht gelesen werden")) << hinweise;
    ASSERT_EQ(d.FT.Anzahl(), 7) << hinweise;
    const TFertigteilHZ& p = d.FT[0];
    ASSERT_EQ(p.PlattenName, "Nord EG Achse 1-2");
    // The loads as the panel computes them: no number, as the page shows
    // them, and the lines that held numbers named with both.
    EXPECT_TRUE(std::isnan(p.DZo1().GetDrucklast()) || std::isnan(p.DZo1().GetWindDruck()));
    EXPECT_TRUE(Contains(hinweise, "„Nord EG Achse 1-2“ wurde beim Öffnen angepasst: Zeile 1"))
        << hinweise;
    EXPECT_TRUE(Contains(hinweise, ": - statt ")) << hinweise;
    EXPECT_TRUE(Contains(p.EingabeHinweis().Text(karvelo::kDeutsch), f.zustand))
        << p.EingabeHinweis().Text(karvelo::kDeutsch);
    // Saved so, it opens as it was shown, without a note on any value.
    const std::string text = d.DateiText();
    Dokument wieder;
    const karvelo::DateiErgebnis w = wieder.AusText(text, "fassade.krv");
    ASSERT_TRUE(w.Ok()) << w.Meldung;
    for (const std::string& h : w.Hinweise) EXPECT_FALSE(Contains(h, "angepasst")) << h;
    EXPECT_EQ(wieder.DateiText(), text);
  }
}

}  // namespace
