// A new panel width on the hanger page keeps the edge distances the user
// typed: with unsymmetric loads each part keeps its own (the support loads
// are typed for those places), with symmetric loads the second part of a
// pair mirrors the first. A part that cannot keep its distance on the new
// width is moved, and the message names it with its old and new distance.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pkh_breite_test {

namespace {

using karvelo::Familie;
using karvelo::TProjektEditor;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

constexpr const char* kFelder[6] = {"TE_A_HZA_Links",  "TE_A_HZA_Rechts", "TE_A_DSO_Links",
                                    "TE_A_DSO_Rechts", "TE_A_DSU_Links",  "TE_A_DSU_Rechts"};

class PKH_BreiteTest : public karvelo::test::GlobalsTest {};

TEST_F(PKH_BreiteTest, ANewWidthKeepsTheTypedEdgeDistancesOrNamesThePartsItMoves) {
  struct Fall {
    const char* was;
    bool unsymmetrisch;
    const char* breite;                  // cm
    std::vector<std::string> abstaende;  // the six position edits afterwards
    std::vector<std::string> meldung;    // parts of the message ({} none)
  };
  const Fall faelle[] = {
      {"unsymmetric, 400 to 350 cm",
       true,
       "350",
       {"50,0", "80,0", "20,0", "35,0", "20,0", "35,0"},
       {}},
      {"symmetric, 400 to 350 cm",
       false,
       "350",
       {"50,0", "50,0", "20,0", "20,0", "20,0", "20,0"},
       {}},
      {"unsymmetric, the right hanger beyond the centre",
       true,
       "150",
       {"50,0", "5,0", "20,0", "35,0", "20,0", "35,0"},
       {"„Hängezuganker rechts“: 5,0 cm statt 80,0 cm vom Rand"}},
      {"symmetric, both hangers beyond the centre",
       false,
       "90",
       {"5,0", "5,0", "20,0", "20,0", "20,0", "20,0"},
       {"„Hängezuganker links“: 5,0 cm statt 50,0 cm vom Rand",
        "„Hängezuganker rechts“: 5,0 cm statt 50,0 cm vom Rand"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TProjektEditor ed;
    ed.PKH_PlatteZeigen();
    ed.AnkerNeu(Familie::HZ);
    ASSERT_EQ(ed.Projekt().FT.Aktuell().GetBreite(), 4000);
    if (f.unsymmetrisch) {
      karvelo::DialogAufrufe dialoge;
      dialoge.WarnungZeigen = [](const auto&) { return true; };
      karvelo::TBedienEreignis e;
      e.Haken = true;
      for (const auto& z : karvelo::PKH_Bedienungen()) {
        if (z.Control == "Ch_PKH_LastenUnsymmetrisch") ed.Bedienen(Familie::HZ, z, e, dialoge);
      }
      ASSERT_FALSE(ed.Projekt().FT.Aktuell().GetLastenSymmetrisch());
    }
    // Hangers 50 / 80 cm, supports 20 / 35 cm from the left / right edge
    // (the right edits take input with unsymmetric loads only).
    const char* getippt[6] = {"50", "80", "20", "35", "20", "35"};
    for (int i = 0; i < 6; i += 2) {
      ed.Eingabe(Zeile(kFelder[i]), getippt[i], f.unsymmetrisch);
      if (f.unsymmetrisch) ed.Eingabe(Zeile(kFelder[i + 1]), getippt[i + 1]);
    }
    const karvelo::TFolgen r = ed.Eingabe(Zeile("TE_FTGeo_Breite"), f.breite);
    EXPECT_EQ(ed.Projekt().FT.Aktuell().GetBreite(), 10 * std::stof(f.breite));
    if (f.meldung.empty()) {
      EXPECT_EQ(r.Meldung, "");
    } else {
      for (const std::string& teil : f.meldung)
        EXPECT_TRUE(karvelo::Contains(r.Meldung, teil)) << r.Meldung;
      // Only the parts that moved are named.
      EXPECT_EQ(karvelo::Split(r.Meldung, "\n").size(), f.meldung.size() + 1) << r.Meldung;
    }
    // The anchor display that follows shows the places the parts have now.
    std::map<std::string, std::string> gezeigt;
    for (const auto& [familie, a] : r.Ansichten) {
      for (const char* feld : kFelder) {
        if (const auto it = a.Texte.find(feld); it != a.Texte.end())
          gezeigt[feld] = it->second.Text;
      }
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gezeigt[kFelder[i]], f.abstaende[i]) << kFelder[i];
  }
}

}  // namespace

}  // namespace pkh_breite_test
