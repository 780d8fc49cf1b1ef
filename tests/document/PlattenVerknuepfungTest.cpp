// The link between panels on hangers through dowels, as a project file holds
// it: the carrying panel names the panel it takes additional loads from
// (index and name), the carried panel lists the panels carrying it. Opening
// holds every link against the panels read: a link that does not name the
// panel it says is released with a note naming line, field and value, never
// silently (a silent release freezes the carrying panel's additional loads
// while the carried panel changes).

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

using Zeilen = std::vector<std::string>;

class PlattenVerknuepfungTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    karvelo::test::GlobalsTest::SetUp();
    quelle_ = karvelo::DateiZeilen(karvelo::test::DateiLesen(std::string(KARVELO_SOURCE_DIR) +
                                                             "/tests/data/beispiele/fassade.krv"));
    // The facade: panel 0 carries panel 1 ("Nord OG Achse 1-2"), panel 5
    // carries panel 4 ("Süd OG Loggia"); panels 1 and 4 have lower dowels.
    ASSERT_EQ(Zeile(72), "1");
    ASSERT_EQ(Zeile(73), "Nord OG Achse 1-2");
    ASSERT_EQ(Zeile(360), "Nord OG Achse 1-2");
    ASSERT_EQ(Zeile(388), "0");
    ASSERT_EQ(Zeile(1633), "4");
    ASSERT_EQ(Zeile(1335), "5");
  }
  // Line `nr` of the file, counted from 1.
  const std::string& Zeile(std::size_t nr) const { return quelle_.at(nr - 1); }
  // The file with line `nr` (from 1) replaced.
  std::string Mit(std::size_t nr, const std::string& text) const {
    Zeilen z = quelle_;
    z.at(nr - 1) = text;
    return karvelo::ZeilenAlsDatei(z);
  }

  Zeilen quelle_;
};

std::vector<int32_t> Links(const karvelo::Dokument& d) {
  std::vector<int32_t> l;
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) l.push_back(d.FT[i].GetZusPlattenIndex());
  return l;
}

// A name or index that names no panel as it says opens with a note that
// names each line whose link is released; the released link is -1 on both
// sides, and the other link of the facade holds.
TEST_F(PlattenVerknuepfungTest, ALinkThatDoesNotHoldIsReleasedWithANoteNamingItsLine) {
  struct Fall {
    const char* was;
    std::size_t zeile;
    std::string text;
    std::vector<std::string> hinweise;  // parts of the notes, in order
  };
  const std::string name = "Nord OG Achse 1-2";
  const std::string verbindung = "Zeile 388 (ZusVerbindungen): „0“";
  const Fall faelle[] = {
      {"a blank after the name", 73, name + " ", {"Zeile 73 (ZusPlattenName): „" + name + " “"}},
      {"the name in other case", 73, "nord OG Achse 1-2", {"Zeile 73 (ZusPlattenName)"}},
      {"a no-break space in the name", 73, "Nord\u00A0OG Achse 1-2", {"Zeile 73 (ZusPlattenName)"}},
      {"a Cyrillic O in the name", 73, "Nord \u041EG Achse 1-2", {"Zeile 73 (ZusPlattenName)"}},
      {"the carried panel renamed", 360, name + " ", {"Zeile 73 (ZusPlattenName)"}},
      {"another panel without dowels", 72, "2", {"Zeile 72 (ZusPlattenIndex): „2“"}},
      {"another panel with dowels", 72, "4", {"ist nicht der Name der Platte, die Zeile 72 nennt"}},
      {"the panel itself", 72, "0", {"Zeile 72 (ZusPlattenIndex): „0“"}},
      {"an index far beyond", 72, "99999999", {"Zeile 72 (ZusPlattenIndex): „99999999“"}},
      {"an index far below", 72, "-99999999", {"Zeile 72 (ZusPlattenIndex): „-99999999“"}},
      {"an index below -1", 72, "-2", {"Zeile 72 (ZusPlattenIndex): „-2“"}},
      {"a name without an index", 72, "-1", {"Zeile 73 (ZusPlattenName): „" + name + "“"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(f.zeile, f.text), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    // One note for the carrying panel, one for the carried panel's entry.
    ASSERT_EQ(e.Hinweise.size(), 2u) << hinweise;
    for (const std::string& h : f.hinweise) EXPECT_TRUE(karvelo::Contains(hinweise, h)) << hinweise;
    EXPECT_TRUE(karvelo::Contains(hinweise, verbindung)) << hinweise;
    EXPECT_EQ(Links(d), (std::vector<int32_t>{-1, -1, -1, -1, -1, 4, -1}));
    EXPECT_EQ(d.FT[0].GetZusPlattenName(), "");
    EXPECT_EQ(d.FT[1].ZusVerbindungen, std::vector<int32_t>{-1});
    EXPECT_EQ(d.FT[4].ZusVerbindungen, std::vector<int32_t>{5});
  }
}

// An entry of the carried panel's list that names a panel not carrying it
// is released alone: the carrying panel's link names its panel exactly and
// holds.
TEST_F(PlattenVerknuepfungTest, AListEntryNamingAPanelThatDoesNotCarryItIsReleased) {
  for (const char* wert : {"3", "1", "8", "-5"}) {
    SCOPED_TRACE(wert);
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(388, wert), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(e.Hinweise[0],
                                  "Zeile 388 (ZusVerbindungen): „" + std::string(wert) + "“"))
        << e.Hinweise[0];
    EXPECT_EQ(d.FT[1].ZusVerbindungen, std::vector<int32_t>{-1});
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, 4, -1}));
  }
}

// The file's indexes count its panel blocks: a refused panel before a link
// moves it with the panels; a refused panel that is linked releases the
// links to it, named.
TEST_F(PlattenVerknuepfungTest, LinksFollowThePanelsPastARefusedOne) {
  {
    SCOPED_TRACE("panel 2 refused");
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(642, "breit"), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u) << karvelo::Join(e.Hinweise, "\n");  // the refusal
    ASSERT_EQ(d.FT.Anzahl(), 6);
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, 3, -1}));
    EXPECT_EQ(d.FT[4].GetZusPlattenName(), "Süd OG Loggia");
    EXPECT_EQ(d.FT[3].PlattenName, "Süd OG Loggia");
    EXPECT_EQ(d.FT[3].ZusVerbindungen, std::vector<int32_t>{4});
  }
  {
    SCOPED_TRACE("panel 4 refused");
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(Mit(1296, "breit"), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    EXPECT_TRUE(karvelo::Contains(hinweise, "Zeile 1633 (ZusPlattenIndex): „4“")) << hinweise;
    EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, -1}));
  }
}

// The examples' links hold as they stand: no note, and saving writes them
// as read.
TEST_F(PlattenVerknuepfungTest, TheExamplesLinksHoldAsTheyStand) {
  karvelo::Dokument d;
  const std::string text = karvelo::ZeilenAlsDatei(quelle_);
  const karvelo::DateiErgebnis e = d.AusText(text, "fassade.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(e.Hinweise.empty()) << karvelo::Join(e.Hinweise, "\n");
  EXPECT_EQ(Links(d), (std::vector<int32_t>{1, -1, -1, -1, -1, 4, -1}));
  EXPECT_EQ(d.FT[1].ZusVerbindungen, std::vector<int32_t>{0});
  EXPECT_EQ(d.FT[4].ZusVerbindungen, std::vector<int32_t>{5});
  EXPECT_EQ(karvelo::DateiZeilen(d.DateiText()), karvelo::DateiZeilen(text));
}

}  // namespace
