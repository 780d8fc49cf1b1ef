// The handrail's load point on the restraint page: the program's default is
// the panel's top edge (no railing height), and it stays there when the
// panel's height changes, before or after the handrail is ticked, so that a
// load point nobody typed never fails the bound of the load point above the
// anchors. A load point typed above the top edge (a railing) keeps its
// height above the top edge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/Baumangel.h"
#include "model/panel/FertigteilEJ.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pke_holmlast_test {

namespace {

using karvelo::Familie;

karvelo::TEingabe<TFertigteilEJ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKE_Eingaben([] { return false; }).front();
}

// The bounds of the panel that name the handrail's load point.
std::vector<std::string> Holmmaengel(const TFertigteilEJ& p) {
  std::vector<std::string> v;
  for (const auto& m : p.Baumaengel()) {
    const std::string t = m.Beschreibung().Text(0);
    if (karvelo::Contains(t, "Holmlast")) v.push_back(t);
  }
  return v;
}

class PKE_HolmlastTest : public karvelo::test::GlobalsTest {};

TEST_F(PKE_HolmlastTest, TheDefaultLoadPointFollowsTheTopEdge) {
  struct Fall {
    const char* was;
    const char* vorher;   // panel height typed before the handrail is ticked (cm)
    const char* nachher;  // and after ("" none)
    const char* punkt;    // load point typed after the tick (cm above the anchors, "" none)
    float ueberKante;     // load point above the top edge afterwards (mm)
  };
  const Fall faelle[] = {
      {"120 cm, then the handrail", "120", "", "", 0},
      {"120 cm, the handrail, then 1 mm taller", "120", "120,1", "", 0},
      {"the handrail, then 150 cm", "", "150", "", 0},
      // The default panel's top edge is 70 cm above its anchors.
      {"a load point typed 30 cm above the top edge, then 150 cm", "", "150", "100", 300},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    karvelo::TProjektEditor ed;
    ed.Waehlen(Familie::EJ, 0);
    if (*f.vorher != '\0') ed.Eingabe(Zeile("TE_FEGeo_Hoehe"), f.vorher);
    karvelo::TBedienEreignis e;
    e.Haken = true;
    e.FeldText = [](const std::string&) { return std::string("0,5"); };
    for (const auto& z : karvelo::PKE_Bedienungen()) {
      if (z.Control == "Ch_PKE_HolmLastAnsetzen")
        ed.Bedienen(Familie::EJ, z, e, karvelo::DialogAufrufe{});
    }
    if (*f.punkt != '\0') ed.Eingabe(Zeile("TE_PKE_Lastangriffshoehe"), f.punkt);
    karvelo::TFolgen r;
    if (*f.nachher != '\0') r = ed.Eingabe(Zeile("TE_FEGeo_Hoehe"), f.nachher);
    const TFertigteilEJ& p = ed.Projekt().FE.Aktuell();
    ASSERT_GT(p.GetHolmLast(), 0);
    const float kante = p.GetHoehe() / 2 - p.PKE.front()->GetPosY();
    EXPECT_FLOAT_EQ(p.GetHolmHoehe(), kante + f.ueberKante);
    EXPECT_EQ(Holmmaengel(p), std::vector<std::string>{});
    if (*f.nachher != '\0') {
      // The edit of the load point shows where it went.
      bool gezeigt = false;
      for (const auto& [name, text] : r.Texte) {
        if (name == "TE_PKE_Lastangriffshoehe") {
          EXPECT_EQ(text, Runden(p.GetHolmHoehe() / 10, 1));
          gezeigt = true;
        }
      }
      EXPECT_TRUE(gezeigt);
    }
  }
}

}  // namespace

}  // namespace pke_holmlast_test
