// A project file with a stored value no engineer can have entered (a value
// whose use would overflow, an unknown concrete class, a wind zone the
// tables do not have): the object that holds it is refused with a message
// that names the object and the value, and the rest of the project opens
// (read-only when opened from a file, so that saving cannot drop the object
// from it).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Dokument;

class RefusedValuesTest : public karvelo::test::GlobalsTest {};

// The project text of `quelle` with the line `offset` behind the first line
// equal to `schluessel` replaced by `wert`.
std::string Beschaedigt(Dokument& quelle, const std::string& schluessel, int offset,
                        const std::string& wert) {
  std::vector<std::string> z = karvelo::DateiZeilen(quelle.DateiText());
  for (std::size_t i = 0; i < z.size(); ++i) {
    if (z[i] == schluessel) {
      z[i + static_cast<std::size_t>(offset)] = wert;
      break;
    }
  }
  return karvelo::ZeilenAlsDatei(z);
}

TEST_F(RefusedValuesTest, ObjectWithAValueOutsideItsRangeIsLeftOutAndNamed) {
  Dokument quelle;
  quelle.FE[0].PlattenName = "Brüstung 7";
  quelle.FT[0].PlattenName = "neu";
  const struct {
    const char* schluessel;
    int offset;
    const char* wert;
    const char* meldung;
    const char* objekt;
  } faelle[] = {
      {"$EinspannPlatte", 4, "3E38", "Holmlast = 3E38", "Brüstung 7"},
      {"$Weiter", 8, "C0/0", "C0/0", "neu"},
      {"$Platte", 7, "9", "Windlastzone 9", "neu"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung);
    Dokument offen;
    const auto e = offen.AusText(Beschaedigt(quelle, f.schluessel, f.offset, f.wert));
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], f.meldung)) << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], std::string("Platte „") + f.objekt + "“"))
        << e.Hinweise[0];
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0], "fehlt im geöffneten Projekt")) << e.Hinweise[0];
    // The file is opened: the note does not say otherwise.
    EXPECT_FALSE(karvelo::Contains(e.Hinweise[0], "nicht geöffnet")) << e.Hinweise[0];
    // The object that held the value is not among those opened.
    for (const auto& p : offen.FT.Objekte) EXPECT_NE(p->PlattenName, f.objekt);
    for (const auto& p : offen.FE.Objekte) EXPECT_NE(p->PlattenName, f.objekt);
    EXPECT_EQ(e.Gelesen, (std::array<bool, 3>{true, true, true}));
  }
}

}  // namespace

// A value that gives a hanger another drawing script than its block holds
// (an air gap that makes the angle flat) is refused by its own line, which
// the note names with the line it affects, not by that line alone: the
// script is what the object derives from it. So in every format that holds
// hangers.
TEST_F(RefusedValuesTest, AValueADerivedLineDoesNotFitIsNamedByItsOwnLine) {
  const struct {
    const char* datei;
    const char* name;
  } dateien[] = {
      {"beispiele/fassade.krv", "fassade.krv"},
      {"beispiele/altbestand.ftb", "altbestand.ftb"},
  };
  for (const auto& f : dateien) {
    for (const char* luft : {"109,22", "50"}) {
      SCOPED_TRACE(std::string(f.name) + ", air gap " + luft);
      std::vector<std::string> z = karvelo::DateiZeilen(
          karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/" + f.datei));
      const auto pkh2 =
          static_cast<std::size_t>(std::find(z.begin(), z.end(), "$PKH2") - z.begin());
      ASSERT_LT(pkh2 + 4, z.size());
      z[pkh2 + 4] = luft;  // the right hanger's air gap
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), f.name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      EXPECT_TRUE(karvelo::Contains(hinweise, "fehlt im geöffneten Projekt: Zeile " +
                                                  std::to_string(pkh2 + 5) +
                                                  " (Hängezuganker rechts: Luftschicht): „" + luft +
                                                  "“ passt nicht zu Zeile "))
          << hinweise;
      EXPECT_TRUE(karvelo::Contains(hinweise, "(Hängezuganker rechts: Zeichnungsskript)"))
          << hinweise;
    }
  }
}
