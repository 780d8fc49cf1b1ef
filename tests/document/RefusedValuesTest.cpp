// A project file with a stored value no engineer can have entered (a value
// whose use would overflow, an unknown concrete class, a wind zone the
// tables do not have): the object that holds it is refused with a message
// that names the object and the value, and the rest of the project opens
// (read-only when opened from a file, so that saving cannot drop the object
// from it).

#include <gtest/gtest.h>

#include <string>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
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
