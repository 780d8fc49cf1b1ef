// A project file whose channel element stores a load the page refuses (a
// negative one, a shear acting the other way or a screw pressing the
// channel, or one above the page's largest) opens without that element,
// with a note that names the file line, the value's name and the value, as
// other damage in a block is named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;
using karvelo::Dokument;

class SchienenLastenDateiTest : public karvelo::test::GlobalsTest {};

TEST_F(SchienenLastenDateiTest, ElementWithALoadThePageRefusesIsLeftOutAndItsLineNamed) {
  struct Fall {
    const char* name;
    int offset;  // behind the second element's "$_Last_0"
    const char* wert;
    const char* feld;
  };
  const Fall faelle[] = {
      {"shear acting the other way", 5, "-15", "Staendige_QuerLast[0]"},
      {"pressing screw", 3, "-3,5", "Staendige_ZugLast[0]"},
      {"above the largest load", 4, "250", "Veraenderliche_QuerLast[0]"},
  };
  Dokument quelle;
  quelle.FM[0].PlattenName = "S1";
  quelle.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  quelle.FM[1].PlattenName = "S2";
  const std::vector<std::string> zeilen = karvelo::DateiZeilen(quelle.DateiText());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> z = zeilen;
    std::size_t i = 0;
    for (int n = 0; i < z.size(); ++i) {
      if (z[i] == "$_Last_0" && n++ == 1) break;
    }
    ASSERT_LT(i, z.size());
    i += static_cast<std::size_t>(f.offset);
    z[i] = f.wert;
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    // File lines count from 1: the damaged line is line i + 1.
    EXPECT_TRUE(Contains(h, "„S2“")) << h;
    EXPECT_TRUE(Contains(h, "Zeile " + std::to_string(i + 1) + " (" + f.feld + "): „" + f.wert +
                                "“ liegt außerhalb des zulässigen Bereichs von 0 bis 100"))
        << h;
    ASSERT_EQ(offen.FM.Anzahl(), 1);
    EXPECT_EQ(offen.FM[0].PlattenName, "S1");
  }
}

}  // namespace
