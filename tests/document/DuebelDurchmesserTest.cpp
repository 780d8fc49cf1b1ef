// A dowel is 12, 16 or 20 mm thick, and its upper sleeve belongs to its
// diameter. A file whose dowel holds another diameter (12,5 or 11,99, which
// would round to a size), or a size whose sleeve is another size's, refuses
// that panel alone, named by its line, in every format: also where the
// panel is the last block of an older single-family file, whose part of
// another class is shorter than a new panel's, so that the file is no cut
// one.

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

using karvelo::Contains;
using karvelo::Dokument;
using Zeilen = std::vector<std::string>;

class DuebelDurchmesserTest : public karvelo::test::GlobalsTest {};

TEST_F(DuebelDurchmesserTest, ADiameterTheDowelDoesNotHaveRefusesItsPanelByItsLine) {
  const Zeilen projekt = karvelo::DateiZeilen(
      karvelo::test::DateiLesen(karvelo::test::TestDataDir() + "/hz/projekt.krv"));
  // The panel whose lower right part is a dowel of 12 mm.
  std::size_t dzu2 = 0;
  while (!(projekt.at(dzu2) == "$DZu2" && projekt.at(dzu2 + 1) == "PK-VD")) ++dzu2;
  std::size_t von = dzu2;
  while (projekt[von] != "$Platte") --von;
  std::size_t bis = dzu2;
  while (projekt[bis] != "$Platte" && projekt[bis] != "fej") ++bis;
  ASSERT_EQ(projekt.at(dzu2 + 5), "12,000");
  // The older hanger file: the header and that panel, the last block.
  Zeilen ftb(projekt.begin(),
             projekt.begin() + static_cast<std::ptrdiff_t>(std::find(projekt.begin(), projekt.end(),
                                                                     std::string("$Platte")) -
                                                           projekt.begin()));
  const auto ftbDzu2 = static_cast<std::size_t>(ftb.size() + (dzu2 - von));
  ftb.insert(ftb.end(), projekt.begin() + static_cast<std::ptrdiff_t>(von),
             projekt.begin() + static_cast<std::ptrdiff_t>(bis));
  const struct {
    const char* name;
    const Zeilen* zeilen;
    std::size_t dzu2;
  } basen[] = {{"projekt.krv", &projekt, dzu2}, {"verdollt.ftb", &ftb, ftbDzu2}};
  const struct {
    const char* durchmesser;
    int32_t zeile;  // the line named, after "$DZu2"
  } faelle[] = {{"16,000", 18}, {"20", 18}, {"12,5", 5}, {"11,99", 5}, {"0", 5}};
  for (const auto& b : basen) {
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::string(b.name) + ": " + f.durchmesser);
      Zeilen z = *b.zeilen;
      z.at(b.dzu2 + 5) = f.durchmesser;
      Dokument d;
      const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(z), b.name);
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
      const std::string zeile =
          "Zeile " + std::to_string(b.dzu2 + static_cast<std::size_t>(f.zeile) + 1) + " (";
      EXPECT_TRUE(Contains(hinweise, "„FT Süd 2“ konnte nicht gelesen werden") &&
                  Contains(hinweise, zeile))
          << hinweise;
    }
  }
}

}  // namespace
