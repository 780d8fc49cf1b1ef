// The channel page shows the concrete class the element holds: a class of
// the calculation's tables that the page does not offer (an older project's
// C55/67) is offered while that element is shown, and showing it changes
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Section.h"
#include "document/Dokument.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "tests/support/TestSupport.h"

namespace {

class VKA_BetonklasseTest : public karvelo::test::GlobalsTest {};

std::vector<std::string> Angeboten() {
  return {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
}

TEST_F(VKA_BetonklasseTest, TheComboShowsTheClassTheElementHolds) {
  struct Fall {
    const char* klasse;
    std::vector<std::string> liste;
  };
  std::vector<std::string> mit55 = Angeboten();
  mit55.emplace_back("C55/67");
  std::vector<std::string> mit100 = Angeboten();
  mit100.emplace_back("C100/115");
  const Fall faelle[] = {{"C30/37", Angeboten()}, {"C55/67", mit55}, {"C100/115", mit100}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    // Read from a file, as an older project holds it.
    TSchieneFertigteil neu;
    std::vector<std::string> z = karvelo::test::DateiZeilen(neu.SpeicherText());
    for (std::size_t i = 0; i + 1 < z.size(); ++i) {
      if (z[i] == "$_Beton") z[i + 1] = f.klasse;
    }
    karvelo::TProjektEditor ed;
    ed.Starten();
    karvelo::Dokument& d = ed.Projekt();
    d.FM.Aktuell().Laden(karvelo::Section(z));
    const std::string vorher = d.DateiText();
    const karvelo::TSeitenAnsicht a = ed.VKA_PlatteZeigen();
    EXPECT_EQ(a.Listen.at("CB_VKA_Beton"), f.liste);
    EXPECT_EQ(a.AuswahlText.at("CB_VKA_Beton"), f.klasse);
    EXPECT_EQ(d.FM.Aktuell().Beton.GetBeton(), f.klasse);
    EXPECT_TRUE(d.DateiText() == vorher);
  }
}

}  // namespace
