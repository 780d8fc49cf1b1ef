// A damaged project file opens only as what its lines say: a block whose
// reader cannot take a line as it stands (a value that is no number, a
// stray section marker, a line lost) is refused with a note naming the file
// line and the value; a section repeated or a damaged project block is
// named. And the writer refuses texts its reader would not take back.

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
using karvelo::Dokument;

class BeschaedigteDateiTest : public karvelo::test::GlobalsTest {
 protected:
  BeschaedigteDateiTest() {
    quelle_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    quelle_.FT[0].PlattenName = "P1";
    quelle_.FT[1].PlattenName = "P2";
    zeilen_ = karvelo::DateiZeilen(quelle_.DateiText());
  }
  // Index of the n-th line (from 0) equal to `text`.
  std::size_t Zeile(const std::string& text, int n = 0) const {
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
      if (zeilen_[i] == text && n-- == 0) return i;
    }
    ADD_FAILURE() << "no line " << text;
    return 0;
  }
  Dokument quelle_;
  std::vector<std::string> zeilen_;
};

TEST_F(BeschaedigteDateiTest, AnObjectWhoseLinesDoNotReadAsTheyStandIsLeftOutAndNamed) {
  struct Fall {
    const char* name;
    std::string schluessel;
    int offset;
    enum { Ersetzen, Einfuegen, Loeschen } was;
    std::string wert;
    std::vector<std::string> imHinweis;
  };
  const std::vector<Fall> faelle = {
      {"width not a number",
       "$Platte",
       1,
       Fall::Ersetzen,
       "NaN",
       {"Breite", "„NaN“", "keine Zahl"}},
      {"building height empty", "$Platte", 6, Fall::Ersetzen, "", {"(Gebäudehöhe)", "„“"}},
      {"wind zone infinite", "$Platte", 7, Fall::Ersetzen, "INF", {"Windlastzone", "„INF“"}},
      {"opening size no number", "$Weiter", 4, Fall::Ersetzen, "12a", {"(Linienlast)", "„12a“"}},
      {"stray marker inside a block",
       "$ZusPlatte",
       0,
       Fall::Einfuegen,
       "fej",
       {"„fej“", "gehört nicht dazu"}},
      {"stray channel marker", "$ZusPlatte", 0, Fall::Einfuegen, "vka", {"„vka“"}},
      {"stray marker where a remark line may stand",
       "$Platte",
       21,
       Fall::Einfuegen,
       "fej",
       {"„fej“"}},
      {"line lost", "$ZusPlatte", 3, Fall::Loeschen, "", {"vorzeitig"}},
      {"concrete class empty", "$Weiter", 8, Fall::Ersetzen, "", {"(Wandbeton)"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> z = zeilen_;
    const std::size_t i = Zeile(f.schluessel) + static_cast<std::size_t>(f.offset);
    if (f.was == Fall::Ersetzen) z[i] = f.wert;
    if (f.was == Fall::Einfuegen) z.insert(z.begin() + static_cast<std::ptrdiff_t>(i), f.wert);
    if (f.was == Fall::Loeschen) z.erase(z.begin() + static_cast<std::ptrdiff_t>(i));
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), 1u);
    const std::string& h = e.Hinweise[0];
    EXPECT_TRUE(Contains(h, "„P1“")) << h;
    EXPECT_TRUE(Contains(h, "Zeile ")) << h;
    for (const auto& t : f.imHinweis) EXPECT_TRUE(Contains(h, t)) << h;
    EXPECT_FALSE(Contains(h, "nicht geöffnet")) << h;
    // Only the damaged panel is missing; the other families are whole.
    ASSERT_EQ(offen.FT.Anzahl(), 1);
    EXPECT_EQ(offen.FT[0].PlattenName, "P2");
    EXPECT_EQ(offen.FE.Anzahl(), quelle_.FE.Anzahl());
    EXPECT_EQ(offen.FM.Anzahl(), quelle_.FM.Anzahl());
  }
}

TEST_F(BeschaedigteDateiTest, ARepeatedSectionAndADamagedHeaderAreNamed) {
  struct Fall {
    const char* name;
    std::vector<std::string> datei;
    const char* imHinweis;
  };
  std::vector<std::string> doppelt = zeilen_;
  // A restraint marker before the second hanger panel: both panels after it
  // stand in a restraint section that the real one replaces.
  doppelt.insert(doppelt.begin() + static_cast<std::ptrdiff_t>(Zeile("$Platte", 1)), "fej");
  std::vector<std::string> kopf = zeilen_;
  kopf.erase(kopf.begin() + 5);
  const std::vector<Fall> faelle = {
      {"marker where a section may begin", doppelt, "mehrmals"},
      {"header line lost", kopf, "Projektdaten"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(f.datei), "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    bool gefunden = false;
    for (const auto& h : e.Hinweise) gefunden = gefunden || Contains(h, f.imHinweis);
    EXPECT_TRUE(gefunden) << (e.Hinweise.empty() ? "no note" : e.Hinweise[0]);
  }
}

TEST_F(BeschaedigteDateiTest, TextsTheReaderCannotTakeBackAreNotSaved) {
  struct Fall {
    const char* name;
    void (*aendern)(Dokument&);
    const char* inMeldung;
  };
  const Fall faelle[] = {
      {"header field with a line break", [](Dokument& d) { d.ProjDaten.SetBearbeiter("A\nB"); },
       "A / B"},
      {"header field equal to a marker", [](Dokument& d) { d.ProjDaten.SetBearbeiter("fej"); },
       "„fej“"},
      {"view name equal to the panel key", [](Dokument& d) { d.ProjDaten.Ansichten = {"$Platte"}; },
       "Fassadenansicht „$Platte“"},
      {"detail name equal to a marker", [](Dokument& d) { d.FT[0].PKH1().DetailName = "vka"; },
       "„vka“"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Dokument d;
    f.aendern(d);
    try {
      d.DateiText();
      ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(Contains(e.what(), f.inMeldung)) << e.what();
      EXPECT_TRUE(Contains(e.what(), "nicht gespeichert")) << e.what();
    }
  }
}

TEST_F(BeschaedigteDateiTest, SavingOntoAFolderSaysSo) {
  karvelo::test::TempOrdner t;
  std::filesystem::create_directory(t.pfad() / "p.krv");
  Dokument d;
  const auto e = d.DateiSpeichern(t.datei("p.krv"));
  ASSERT_FALSE(e.Ok());
  EXPECT_TRUE(Contains(e.Meldung, "Ordner")) << e.Meldung;
  EXPECT_FALSE(Contains(e.Meldung, "geöffnet")) << e.Meldung;
}

}  // namespace

namespace {

TEST_F(BeschaedigteDateiTest, AProjectSavedInEitherModeOpensInTheOtherWithoutANote) {
  // In in-house mode every part holds twelve accessory slots, which a save
  // in standard mode does not write when they are empty.
  for (const bool inHouse : {false, true}) {
    SCOPED_TRACE(inHouse);
    globals_.InHouse(inHouse);
    Dokument quelle;
    quelle.FT[0].PlattenName = "P1";
    const std::string text = quelle.DateiText();
    globals_.InHouse(!inHouse);
    Dokument offen;
    const auto e = offen.AusText(text, "p.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_TRUE(e.Hinweise.empty()) << e.Hinweise.front();
    EXPECT_EQ(offen.FT[0].PlattenName, "P1");
  }
}

}  // namespace
