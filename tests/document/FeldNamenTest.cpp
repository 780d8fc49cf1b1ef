// The notes on opening and the refusals name a file line by its field, as
// the block's layout names it ("DZu2.Drucklast", "ZusPlattenName"), never
// by an offset from its key line ("$DZu2 + 6"): the user finds the value by
// the name the program's own file layout gives it.

#include <gtest/gtest.h>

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
using Zeilen = std::vector<std::string>;

class FeldNamenTest : public karvelo::test::GlobalsTest {};

// Every line an object writes with a value in it is named by its field: in
// each example's blocks (hanger panels with every kind of companion part,
// restraint panels with their anchors, channel elements) and in a part with
// accessories.
TEST_F(FeldNamenTest, EveryLineAnObjectWritesIsNamedByItsField) {
  std::vector<Zeilen> bloecke;
  for (const char* beispiel : {"fassade.krv", "bruestung.krv", "schienen.krv"}) {
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e =
        d.AusText(karvelo::test::DateiLesen(std::string(KARVELO_SOURCE_DIR) +
                                            "/tests/data/beispiele/" + beispiel),
                  beispiel);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    for (int32_t i = 0; i < d.FT.Anzahl(); ++i) bloecke.push_back(d.FT[i].SpeicherText());
    for (int32_t i = 0; i < d.FE.Anzahl(); ++i) bloecke.push_back(d.FE[i].SpeicherText());
    for (int32_t i = 0; i < d.FM.Anzahl(); ++i) bloecke.push_back(d.FM[i].SpeicherText());
  }
  TFertigteilHZ mitZubehoer;
  mitZubehoer.PKH1().Zubehoer = {TZubehoer::Neu("Mutter", "A1", "1", 2, 1, 1, 0), std::nullopt};
  mitZubehoer.DZo1().Zubehoer = {TZubehoer::Neu("Scheibe", "A2", "1", 2, 1, 1, 0)};
  bloecke.push_back(mitZubehoer.SpeicherText());
  for (const Zeilen& block : bloecke) {
    const Zeilen z = karvelo::DateiZeilen(karvelo::ZeilenAlsDatei(block));
    SCOPED_TRACE(z.at(0) + " " + (z.size() > 19 ? z[19] : std::string()));
    for (std::size_t i = 1; i < z.size(); ++i) {
      if (z[i].empty() || z[i].find('$') != std::string::npos) continue;
      const std::string feld = karvelo::BlockFeld(z, static_cast<int32_t>(i));
      EXPECT_FALSE(feld.empty() || Contains(feld, " + ") || Contains(feld, "$"))
          << "line " << i << " \"" << z[i] << "\": " << feld;
    }
  }
  // The fields the notes named by offset.
  const Zeilen z = karvelo::DateiZeilen(karvelo::ZeilenAlsDatei(mitZubehoer.SpeicherText()));
  const auto nach = [&z](const std::string& key, int32_t off) {
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i] == key) return karvelo::BlockFeld(z, static_cast<int32_t>(i) + off);
    }
    return std::string("<no ") + key + ">";
  };
  EXPECT_EQ(nach("$PKH1", 48), "PKH1.EinbauteilName");
  EXPECT_EQ(nach("$DZu2", 6), "DZu2.Drucklast");
  EXPECT_EQ(nach("$ZusPlatte", 2), "ZusPlattenName");
  EXPECT_EQ(nach("$PKH1", 49), "PKH1.Zubehoer");
  EXPECT_EQ(nach("$DZo1", 32), "DZo1.DZIndex");
}

// A note on opening names the field of a line that the reader changed.
TEST_F(FeldNamenTest, ANoteNamesTheFieldOfTheLineItChanged) {
  Zeilen quelle = karvelo::DateiZeilen(karvelo::test::DateiLesen(
      std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/fassade.krv"));
  // Panel 0 names the panel it carries on line 73; its first hanger's
  // block begins on line 75.
  ASSERT_EQ(quelle.at(72), "Nord OG Achse 1-2");
  ASSERT_EQ(quelle.at(74), "$PKH1");
  struct Fall {
    const char* was;
    std::size_t zeile;
    std::string text;
    std::string hinweis;
  };
  const Fall faelle[] = {
      {"an invisible character in the carried panel's name", 73, "Nord\u200B OG Achse 1-2",
       "Zeile 73 (ZusPlattenName): unsichtbare Zeichen entfernt"},
      {"an invisible character in the hanger's built-in part name", 75 + 48, "E\u200B1",
       "Zeile 123 (PKH1.EinbauteilName): unsichtbare Zeichen entfernt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Zeilen z = quelle;
    z.at(f.zeile - 1) = f.text;
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(Contains(hinweise, f.hinweis)) << hinweise;
    EXPECT_FALSE(Contains(hinweise, " + ")) << hinweise;
  }
}

}  // namespace
