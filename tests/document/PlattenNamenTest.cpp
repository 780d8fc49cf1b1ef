// Unique object names of a family: the free default name and renaming.

#include <gtest/gtest.h>

#include "document/Dokument.h"
#include "document/PlattenNamen.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PlattenFreierName;
using karvelo::Umbenennung;

TEST(PlattenNamenTest, FreeDefaultNameCountsUpFromTheNumberOfObjects) {
  using V = std::vector<std::string>;
  struct Fall {
    const char* name;
    V namen;
    int32_t index;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"nothing taken", {"A", "B"}, 0, "Platte 3"},
      {"the candidate is taken", {"Platte 3", "B"}, -1, "Platte 4"},
      {"taken twice over", {"Platte 3", "Platte 4", "Platte 5"}, -1, "Platte 6"},
      // The object being named does not block its own name.
      {"taken by the object itself", {"Platte 3", "B"}, 0, "Platte 3"},
      // Names are compared exactly.
      {"another case", {"platte 3", "B"}, -1, "Platte 3"},
      {"empty family", {}, -1, "Platte 1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(PlattenFreierName(f.namen, "Platte", f.index), f.erwartet);
  }
}

class PlattenUmbenennenTest : public karvelo::test::GlobalsTest {};

TEST_F(PlattenUmbenennenTest, RenamingKeepsNamesUniqueWithinTheFamily) {
  karvelo::Dokument d;
  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[0].PlattenName = "VKA 1";
  d.FM[1].PlattenName = "VKA 2";
  d.FT.Aktuell().PlattenName = "Sonderteil";

  // A free name is taken.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 1, "Attika"), Umbenennung::Uebernommen);
  EXPECT_EQ(d.FM[1].PlattenName, "Attika");
  // The name of another object of the family is refused; the old name stays.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 1, "VKA 1"), Umbenennung::Vergeben);
  EXPECT_EQ(d.FM[1].PlattenName, "Attika");
  // Its own name again is no conflict.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 1, "Attika"), Umbenennung::Uebernommen);
  // A name of another family is allowed.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 0, "Sonderteil"), Umbenennung::Uebernommen);
  EXPECT_EQ(d.FM[0].PlattenName, "Sonderteil");
  // An empty name gives the first free default name.
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FM, "VKA", 0, ""), Umbenennung::Uebernommen);
  EXPECT_EQ(d.FM[0].PlattenName, "VKA 3");
}

// A name that would break the project file is refused where it is entered,
// with a message in the current language.
TEST_F(PlattenUmbenennenTest, NamesThatWouldBreakTheProjectFileAreRefused) {
  karvelo::Dokument d;
  d.FE.Aktuell().PlattenName = "Brüstung 1";
  struct Fall {
    const char* name;
    karvelo::FreitextFehler fehler;
  };
  const Fall faelle[] = {{"A$B", karvelo::FreitextFehler::Dollar},
                         {"A\nB", karvelo::FreitextFehler::Zeilenumbruch},
                         {"vka", karvelo::FreitextFehler::Markerzeile}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::FreitextFehler fehler = karvelo::FreitextFehler::Keiner;
    EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FE, "Brüstung", 0, f.name, &fehler),
              Umbenennung::Ungueltig);
    EXPECT_EQ(fehler, f.fehler);
    EXPECT_EQ(d.FE.Aktuell().PlattenName, "Brüstung 1");
    EXPECT_FALSE(karvelo::FreitextFehlerText(fehler).empty());
  }
  EXPECT_EQ(karvelo::PlattenNamenKontrollieren(d.FE, "Brüstung", 5, "X"), Umbenennung::Ungueltig);
  EXPECT_TRUE(karvelo::FreitextFehlerText(karvelo::FreitextFehler::Keiner).empty());
}

}  // namespace
