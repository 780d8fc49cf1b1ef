// A project file with a stored value no engineer can have entered (a value
// whose use would overflow, an unknown concrete class, a wind zone the
// tables do not have) is refused whole with a message that names the
// object and the value; the open project stays as it was.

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

TEST_F(RefusedValuesTest, ProjectWithAValueOutsideItsRangeIsNotOpenedHalf) {
  Dokument quelle;
  quelle.FE[0].PlattenName = "Brüstung 7";
  quelle.FT[0].PlattenName = "neu";
  const struct {
    const char* schluessel;
    int offset;
    const char* wert;
    const char* meldung;
  } faelle[] = {
      {"$EinspannPlatte", 4, "3E38", "HolmLast = 3E38"},
      {"$Weiter", 8, "C0/0", "C0/0"},
      {"$Platte", 7, "9", "Windlastzone 9"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung);
    Dokument offen;
    offen.FT[0].PlattenName = "offen";
    const std::string vorher = offen.DateiText();
    const auto e = offen.AusText(Beschaedigt(quelle, f.schluessel, f.offset, f.wert));
    EXPECT_EQ(e.Status, karvelo::DateiStatus::Fehler);
    EXPECT_TRUE(karvelo::Contains(e.Meldung, f.meldung)) << e.Meldung;
    EXPECT_TRUE(karvelo::Contains(e.Meldung, "Platte \"")) << e.Meldung;
    EXPECT_EQ(e.Gelesen, (std::array<bool, 3>{}));
    EXPECT_EQ(offen.DateiText(), vorher);
  }
}

}  // namespace
