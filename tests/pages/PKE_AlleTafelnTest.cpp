// The restraint page's inputs that go into every restraint panel (the wind
// zone, terrain, building height and the wall concrete) recalculate every
// panel, so that a save right after them holds what each panel gives now.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using karvelo::Familie;

// Runs each input of a case table through an editor holding three panels, with only the first one
// selected. It checks that the result names all three as recalculated, then saves, closes, and
// opens the file in a second editor. There the project must load without notes and give the same
// text as before.
class PKE_AlleTafelnTest : public karvelo::test::GlobalsTest {
 protected:
  PKE_AlleTafelnTest() { ordner_ = karvelo::test::EigenerOrdner("karvelo-pke-alle"); }
  ~PKE_AlleTafelnTest() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test program.
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }
  fs::path ordner_;
};

TEST_F(PKE_AlleTafelnTest, AnInputIntoEveryPanelRecalculatesEachBeforeASave) {
  struct Fall {
    const char* was;
    std::string control;
    karvelo::TBedienArt art;
    int32_t index;
  };
  using enum karvelo::TBedienArt;
  // List indices count from zero, so wind zone 4 is index 3; the button's click picks no entry and
  // carries -1.
  const Fall faelle[] = {
      {"wind zone 4", "CB_PKE_W_Windlastzone", Auswahl, 3},
      {"building 18 - 25 m", "CB_PKE_W_Gebaeudehoehe", Auswahl, 2},
      {"wall concrete", "Btn_PKE_Beton", Klick, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TProjektEditor ed;
    ed.Neu(Familie::EJ, 0, "Attika 2");
    ed.Neu(Familie::EJ, 0, "Attika 3");
    ed.Waehlen(Familie::EJ, 0);
    karvelo::DialogAufrufe dialoge;
    // Answers the concrete choice at once: the class goes back through the reference, and true
    // reports it as chosen.
    dialoge.BetonWaehlen = [](std::string& klasse) {
      klasse = "C50/60";
      return true;
    };
    karvelo::TBedienEreignis e;
    e.Index = f.index;
    e.FeldText = [](const std::string&) { return std::string(); };
    // Stays empty if no row matches both control and kind, so a renamed control fails the
    // comparison below.
    karvelo::TFolgen r;
    for (const auto& z : karvelo::PKE_Bedienungen()) {
      if (z.Control == f.control && z.Art == f.art) r = ed.Bedienen(Familie::EJ, z, e, dialoge);
    }
    std::vector<int32_t> berechnet;
    for (const karvelo::TObjektVerweis& v : r.Berechnet) {
      if (v.F == Familie::EJ) berechnet.push_back(v.Index);
    }
    // Sorting leaves the order of recalculation open, but a panel missing or listed twice still
    // fails.
    std::sort(berechnet.begin(), berechnet.end());
    EXPECT_EQ(berechnet, (std::vector<int32_t>{0, 1, 2}));
    const std::string pfad = (ordner_ / "attika.krv").string();
    ed.Speichern(pfad);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    // Taken before closing, as the reference for the reopened project.
    const std::string text = ed.Projekt().DateiText();
    ed.Schliessen();
    karvelo::TProjektEditor wieder;
    wieder.Oeffnen(pfad);
    ASSERT_TRUE(wieder.LetzteDatei().Ok());
    EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
        << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
    EXPECT_EQ(wieder.Projekt().DateiText(), text);
    wieder.Schliessen();
  }
}

}  // namespace
