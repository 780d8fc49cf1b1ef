// A layout the loads cannot be distributed on shows none of an earlier
// layout: a panel height that puts the upper supports onto the lower ones
// (the height keeps each pair's distance from its edge) leaves the
// supports' loads no numbers, shown "-", where the loads of the 3 m panel
// stood; the supports fail, the page's note says why, and so does the
// save, which writes the panel as it stands. The hangers carry their halves
// of the new panel. A height with room again gives numbers again.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/Text.h"
#include "model/panel/HZErgebnis.h"
#include "pages/PKH_Eingaben.h"
#include "pages/PKH_Teilwechsel.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using karvelo::Contains;
using karvelo::Familie;

class KeineLastverteilungTest : public karvelo::test::GlobalsTest {
 protected:
  KeineLastverteilungTest() {
    ordner_ = karvelo::test::EigenerOrdner("karvelo-keine-lastverteilung");
  }
  ~KeineLastverteilungTest() override {
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }

  karvelo::TFolgen Tippen(karvelo::TProjektEditor& ed, const std::string& feld,
                          const std::string& text) {
    for (const auto& z : karvelo::PKH_Eingabezeilen()) {
      if (z.Name == feld) return ed.Eingabe(z, text);
    }
    ADD_FAILURE() << "no row " << feld;
    return {};
  }

  // What a save names: the panels it wrote that cannot be verified yet,
  // or the failure when it is not written.
  std::string Speichern(karvelo::TProjektEditor& ed) {
    try {
      ed.Speichern((ordner_ / "niedrig.krv").string());
    } catch (const std::runtime_error& e) {
      return std::string("not saved: ") + e.what();
    }
    if (!ed.LetzteDatei().Ok()) return "not saved: " + ed.LetzteDatei().Meldung;
    return karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
  }

  // What the hanger page shows last among the views of `f`.
  static karvelo::TSeitenAnsicht Seite(const karvelo::TFolgen& f) {
    karvelo::TSeitenAnsicht a;
    for (const auto& [familie, ansicht] : f.Ansichten) {
      if (familie == Familie::HZ) a = ansicht;
    }
    return a;
  }

  fs::path ordner_;
};

TEST_F(KeineLastverteilungTest, ALayoutWithoutDistributionShowsNoLoadsOfAnEarlierOne) {
  karvelo::TProjektEditor ed;
  ed.PKH_PlatteZeigen();
  ed.AnkerNeu(Familie::HZ);
  const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  const std::string grund =
      "Abstützungen oben nicht über den unteren: ihre Auflagerlasten sind nicht zu berechnen.";

  karvelo::TSeitenAnsicht a = Seite(Tippen(ed, "TE_FTGeo_Hoehe", "30"));
  ASSERT_LE(p.DZo1().GetPosY(), p.DZu1().GetPosY()) << p.GetHoehe();
  for (const char* feld : karvelo::kPKHLastFelder) EXPECT_EQ(a.Texte.at(feld).Text, "-") << feld;
  for (const char* hinweis : {"LB_W_Hinweis", "LB_Gesamtlast_Hinweis"}) {
    EXPECT_EQ(a.Texte.at(hinweis).Text, grund) << hinweis;
    EXPECT_TRUE(a.Sichtbar.at(hinweis)) << hinweis;
  }
  const TPKHErgebnis r = PKH_Ergebnis(p);
  EXPECT_TRUE(r.Verdikt[kPKHObenOrt].Faellt && r.Verdikt[kPKHUntenOrt].Faellt);
  EXPECT_FLOAT_EQ(r.Haenger[0].Last, p.GetGewicht() / 2);
  EXPECT_EQ(Speichern(ed), "Platte „Nr. 1“ (Hängezuganker): " + grund);

  a = Seite(Tippen(ed, "TE_FTGeo_Hoehe", "300"));
  for (const char* feld : karvelo::kPKHLastFelder) EXPECT_NE(a.Texte.at(feld).Text, "-") << feld;
  EXPECT_FALSE(a.Sichtbar.at("LB_W_Hinweis"));
  EXPECT_EQ(Speichern(ed), "");
  ed.Schliessen();
}

}  // namespace
