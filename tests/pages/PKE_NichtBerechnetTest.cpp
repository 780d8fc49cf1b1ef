// The restraint page of a panel whose wind values are not given: the values
// that depend on them are not computed and show "-", as the note says, never
// "∞"; the checks still fail, and with every value given they show numbers.

#include <gtest/gtest.h>

#include <string>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pke_nicht_berechnet_test {

namespace {

using karvelo::Contains;
using karvelo::Familie;

karvelo::TEingabe<TFertigteilEJ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKE_Eingaben([] { return false; })) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKE_Eingaben([] { return false; }).front();
}

// The restraint page's results after the last step.
karvelo::TSeitenAnsicht Ansicht(const karvelo::TFolgen& r) {
  for (const auto& [f, a] : r.Ansichten) {
    if (f == Familie::EJ && a.Texte.contains("LB_PKE_Hinweis")) return a;
  }
  ADD_FAILURE() << "no restraint page";
  return {};
}

class PKE_NichtBerechnetTest : public karvelo::test::GlobalsTest {};

TEST_F(PKE_NichtBerechnetTest, ValuesAWindValueNotGivenLeavesUncomputedShowADash) {
  karvelo::TProjektEditor ed;
  karvelo::TBedienEreignis e;
  e.Index = 4;  // wind zone "Sonstige": q_p and the coefficients typed by hand
  e.FeldText = [](const std::string&) { return std::string(); };
  karvelo::TFolgen r;
  for (const auto& z : karvelo::PKE_Bedienungen()) {
    if (z.Control == "CB_PKE_W_Windlastzone" && z.Art == karvelo::TBedienArt::Auswahl)
      r = ed.Bedienen(Familie::EJ, z, e, karvelo::DialogAufrufe{});
  }
  karvelo::TSeitenAnsicht a = Ansicht(r);
  ASSERT_TRUE(Contains(a.Texte.at("LB_PKE_Hinweis").Text, "q_p muss eingegeben werden"));
  for (const auto& [name, t] : a.Texte) EXPECT_FALSE(Contains(t.Text, "∞")) << name << t.Text;
  EXPECT_EQ(a.Texte.at("LB_PKE_MaxAusnutzungWert").Text, "-");
  EXPECT_EQ(a.Texte.at("LB_PKE_Verformung_Wert").Text, "-");
  for (const char* g : karvelo::PKE_Gruppen) {
    EXPECT_EQ(a.Gruppen.at(g).Wert, "-") << g;
    EXPECT_EQ(a.Gruppen.at(g).Bild, karvelo::Ampel::Rot) << g;
  }
  EXPECT_EQ(a.Lichter.at("I_PKE_MaxAusnutzung"), karvelo::Ampel::Rot);

  // Every value given: numbers.
  for (const auto& [edit, text] :
       {std::pair{"TE_PKE_W_q_p", "0,8"}, std::pair{"TE_PKE_W_c_pe1_Druck", "0,8"},
        std::pair{"TE_PKE_W_c_pe1_Sog", "1,4"}}) {
    r = ed.Eingabe(Zeile(edit), text);
  }
  a = Ansicht(r);
  EXPECT_TRUE(a.Texte.at("LB_PKE_MaxAusnutzungWert").Text.ends_with("%"))
      << a.Texte.at("LB_PKE_MaxAusnutzungWert").Text;
}

}  // namespace

}  // namespace pke_nicht_berechnet_test
