// Smaller points of the family pages: what the restraint page writes into
// each panel on its own is no disagreement on opening; a missing wind value
// governs the restraint overview; a distance reaching the centre line is
// refused with its reason and limit; swapped restraint anchors are swapped,
// not a centre of gravity outside them; "Pos. anpassen" names the thickness
// and takes no place that breaks a bound worse.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/Baumangel.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Ansicht.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace seiten_punkte_test {

namespace {

namespace fs = std::filesystem;
using karvelo::Contains;
using karvelo::Familie;

template <class T>
karvelo::TEingabe<T> Zeile(const std::vector<karvelo::TEingabe<T>>& zeilen,
                           const std::string& name) {
  for (const auto& z : zeilen) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return zeilen.front();
}

karvelo::TFolgen Bedienen(karvelo::TProjektEditor& ed, Familie f, const std::string& control,
                          int32_t index) {
  const std::vector<karvelo::TBedienung> tabelle =
      f == Familie::HZ ? karvelo::PKH_Bedienungen() : karvelo::PKE_Bedienungen();
  karvelo::TBedienEreignis e;
  e.Index = index;
  e.FeldText = [](const std::string&) { return std::string(); };
  const karvelo::DialogAufrufe dialoge;
  for (const auto& z : tabelle) {
    if (z.Control == control) return ed.Bedienen(f, z, e, dialoge);
  }
  ADD_FAILURE() << "no row " << control;
  return {};
}

class SeitenPunkteTest : public karvelo::test::GlobalsTest {
 protected:
  SeitenPunkteTest() { ordner_ = karvelo::test::EigenerOrdner("karvelo-seitenpunkte"); }
  ~SeitenPunkteTest() override {
    std::error_code fehler;
    fs::remove_all(ordner_, fehler);
  }
  fs::path ordner_;
};

// The restraint page writes zone, terrain and building height into every
// panel, and h/d, q_p and the coefficients into the current one: a project
// made so on the page opens without a note of differing wind data.
TEST_F(SeitenPunkteTest, RestraintPanelsMadeOnThePageOpenWithoutAWindNote) {
  karvelo::TProjektEditor ed;
  ed.Neu(Familie::EJ, 0, "Attika 2");
  ed.Neu(Familie::EJ, 0, "Attika 3");
  Bedienen(ed, Familie::EJ, "CB_PKE_W_Windlastzone", 4);
  const auto zeilen = karvelo::PKE_Eingaben([] { return false; });
  const char* qp[3] = {"0,8", "0,9", "1,1"};
  for (int32_t i = 0; i < 3; ++i) {
    ed.Waehlen(Familie::EJ, i);
    ed.Eingabe(Zeile(zeilen, "TE_PKE_W_q_p"), qp[i]);
    ed.Eingabe(Zeile(zeilen, "TE_PKE_W_c_pe1_Druck"), i == 2 ? "0,8" : "1");
    ed.Eingabe(Zeile(zeilen, "TE_PKE_W_c_pe1_Sog"), "1,4");
    Bedienen(ed, Familie::EJ, "CB_PKE_W_hd", i);
  }
  const std::string pfad = (ordner_ / "attika.krv").string();
  ed.Speichern(pfad);
  ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
  ed.Schliessen();
  karvelo::TProjektEditor wieder;
  wieder.Oeffnen(pfad);
  ASSERT_TRUE(wieder.LetzteDatei().Ok());
  EXPECT_TRUE(wieder.LetzteDatei().Hinweise.empty())
      << karvelo::Join(wieder.LetzteDatei().Hinweise, "\n");
  // Another zone in one panel (a file merged from two versions) is named.
  wieder.Projekt().FE[1].SetWindLastZone(2);
  wieder.Speichern(pfad);
  wieder.Schliessen();
  karvelo::TProjektEditor drittes;
  drittes.Oeffnen(pfad);
  const std::string hinweise = karvelo::Join(drittes.LetzteDatei().Hinweise, "\n");
  EXPECT_TRUE(Contains(hinweise, "„Attika 2“: Windlastzone 2")) << hinweise;
  EXPECT_FALSE(Contains(hinweise, "q_p")) << hinweise;
  drittes.Schliessen();
}

// A restraint panel whose q_p must be entered and is not: the overview
// names the value to enter as governing, not a check without a number.
TEST_F(SeitenPunkteTest, AMissingPeakPressureGovernsTheRestraintOverview) {
  TFertigteilEJ p;
  p.SetGebaeudehoehe(30000);
  p.Neuberechnen();
  ASSERT_TRUE(p.q_p_Fehlt());
  const karvelo::TSeitenAnsicht a = karvelo::PKE_Ansicht(PKE_Ergebnis(p, 100));
  EXPECT_EQ(a.Texte.at("LB_PKE_MassgebenderNachweis").Text,
            "maßgebend : q_p muss eingegeben werden.");
  p.Set_q_p(1.0f);
  p.Neuberechnen();
  const karvelo::TSeitenAnsicht b = karvelo::PKE_Ansicht(PKE_Ergebnis(p, 100));
  EXPECT_FALSE(Contains(b.Texte.at("LB_PKE_MassgebenderNachweis").Text, "q_p")) << "given";
}

// A distance from a side edge that reaches the centre line is refused with
// that reason and the limit, on both pages.
TEST_F(SeitenPunkteTest, ADistanceReachingTheCentreLineIsRefusedWithReasonAndLimit) {
  karvelo::TProjektEditor ed;
  const float B = ed.Projekt().FE.Aktuell().GetBreite();
  const auto pke = karvelo::PKE_Eingaben([] { return false; });
  const karvelo::TFolgen r = ed.Eingabe(Zeile(pke, "TE_PKE_AnkerPos1"), Runden(B / 20, 1));
  EXPECT_TRUE(Contains(r.Meldung, "reicht bis an die Plattenmitte")) << r.Meldung;
  EXPECT_TRUE(Contains(r.Meldung, "kleiner als " + Runden(B / 20, 1))) << r.Meldung;
  const float BH = ed.Projekt().FT.Aktuell().GetBreite();
  const karvelo::TFolgen h =
      ed.Eingabe(Zeile(karvelo::PKH_Eingabezeilen(), "TE_A_DSO_Links"), Runden(BH / 20 + 10, 1));
  EXPECT_TRUE(Contains(h.Meldung, "kleiner als " + Runden(BH / 20, 1))) << h.Meldung;
}

// Restraint anchors on each other's side with the centre of gravity
// between them: the sides are swapped, the centre is not outside them.
TEST_F(SeitenPunkteTest, SwappedRestraintAnchorsAreNoCentreOutsideThem) {
  TFertigteilEJ p;
  const float x = p.PKE[0]->GetPosX();
  p.PKE[0]->SetPosX(-x);
  p.PKE[1]->SetPosX(x);
  p.Neuberechnen();
  const TPKEErgebnis r = PKE_Ergebnis(p, 100);
  bool vertauscht = false;
  for (const TBaumangel& m : r.Baumaengel) {
    EXPECT_NE(m.Text, 9932) << m.Beschreibung().Text(karvelo::kDeutsch);
    vertauscht = vertauscht || Contains(m.Beschreibung().Text(karvelo::kDeutsch), "vertauschten");
  }
  EXPECT_TRUE(vertauscht);
}

// "Pos. anpassen" names the thickness as the input to change, and on a
// panel too low for its hangers keeps them where their bound is broken
// least instead of putting them on the bottom edge.
TEST_F(SeitenPunkteTest, PositionsAdjustedNameTheThicknessAndBreakNoBoundWorse) {
  const auto zeilen = karvelo::PKH_Eingabezeilen();
  {
    karvelo::TProjektEditor ed;
    ed.Eingabe(Zeile(zeilen, "TE_FTGeo_Dicke"), "6");
    const karvelo::TFolgen r = Bedienen(ed, Familie::HZ, "Btn_PKH_PositionSetzen", -1);
    EXPECT_TRUE(Contains(r.Meldung, "Plattendicke")) << r.Meldung;
    EXPECT_TRUE(Contains(r.Meldung, "„Dicke“ ändern")) << r.Meldung;
  }
  // A 45 cm panel with an opening just above its hangers: no place keeps
  // their distance from the bottom edge; on the edge itself they would
  // clear the opening, but only by breaking that distance worse.
  karvelo::TProjektEditor ed;
  ed.Eingabe(Zeile(zeilen, "TE_FTGeo_Hoehe"), "45");
  TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  p.Form.emplace_back().Setzen(p.PKH1().GetPosX(), 25, 0, 100, 300, 0);
  p.Neuberechnen();
  constexpr int32_t kHaengerUnten = 9522;
  const auto unten = [&ed]() {
    for (const TBaumangel& m : ed.Projekt().FT.Aktuell().Baumaengel()) {
      if (m.Text == kHaengerUnten) return m.Wert;
    }
    return 1e9f;
  };
  const float vorher = unten();
  ASSERT_LT(vorher, 1e9f);
  const karvelo::TFolgen r = Bedienen(ed, Familie::HZ, "Btn_PKH_PositionSetzen", -1);
  EXPECT_GE(unten(), vorher) << r.Meldung;
}

}  // namespace

}  // namespace seiten_punkte_test
