// The bounds the hangers of a panel on hangers keep, as the page shows
// them: the width the hangers' own distances need, named with its value and
// limit; the position marks ask the spacing the check asks; a pair is
// measured as it stands, the same in a panel and its mirror image; a hanger
// whose level the wall distance does not allow gives the supports no loads.
// The hangers' levels and places are set as a project file can hold them
// (each hanger its own), the rest through the page rows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Dokument.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pkh_haenger_grenzen_test {

namespace {

using karvelo::Ampel;
using karvelo::Contains;
using karvelo::Familie;
using karvelo::TProjektEditor;

karvelo::TEingabe<TFertigteilHZ> Zeile(const std::string& name) {
  for (const auto& z : karvelo::PKH_Eingabezeilen()) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return karvelo::PKH_Eingabezeilen().front();
}

// What the page shows after the anchor display (its last view winning).
struct Seite {
  std::map<std::string, Ampel> Lichter;
  std::map<std::string, std::string> Texte, Tipps;
  std::map<std::string, bool> Orange;
};

Seite Ansehen(const karvelo::TFolgen& f) {
  Seite s;
  for (const auto& [familie, a] : f.Ansichten) {
    for (const auto& [n, l] : a.Lichter) s.Lichter[n] = l;
    for (const auto& [n, t] : a.Texte) s.Texte[n] = t.Text;
    for (const auto& [n, t] : a.Tipps) s.Tipps[n] = t;
    for (const auto& [n, c] : a.Feldfarben) s.Orange[n] = c != karvelo::FeldFarbeVon(true);
  }
  return s;
}

Seite Zeigen(TProjektEditor& ed) {
  ed.PKH_PlatteZeigen();
  return Ansehen(ed.AnkerNeu(Familie::HZ));
}

void Unsymmetrisch(TProjektEditor& ed) {
  karvelo::DialogAufrufe dialoge;
  dialoge.WarnungZeigen = [](const auto&) { return true; };
  karvelo::TBedienEreignis haken;
  haken.Haken = true;
  for (const auto& z : karvelo::PKH_Bedienungen()) {
    if (z.Control == "Ch_PKH_LastenUnsymmetrisch") ed.Bedienen(Familie::HZ, z, haken, dialoge);
  }
}

// The two hangers at levels of their own, as a file can hold them.
void Stufen(TProjektEditor& ed, const char* erste, const char* zweite) {
  TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  p.PKH1().SetLastStufe(erste);
  p.PKH2().SetLastStufe(zweite);
}

class PKH_HaengerGrenzenTest : public karvelo::test::GlobalsTest {};

// A panel 790 mm wide with a PK-H1-180-38,0 200 mm and a PK-H1-180-13,5
// 125 mm from its edge, 465 mm apart, keeps every bound: the width its
// hangers need is 200 + 125 + 2 × 200 = 725 mm. At 700 mm the width fails,
// named with its value and limit where the page colours it.
TEST_F(PKH_HaengerGrenzenTest, TheWidthBoundIsNamedWithTheLimitTheHangersOwnDistancesNeed) {
  struct Fall {
    const char* was;
    const char* breite;  // cm
    const char* rechts;  // the second hanger's distance from its edge, cm
    bool haelt;
  };
  const Fall faelle[] = {
      {"790 mm", "79", "12,5", true},
      {"700 mm", "70", "12,5", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TProjektEditor ed;
    Zeigen(ed);
    Unsymmetrisch(ed);
    Stufen(ed, "38,0", "13,5");
    ed.Eingabe(Zeile("TE_FTGeo_Breite"), f.breite);
    ed.Eingabe(Zeile("TE_A_HZA_Links"), "20");
    const Seite s = Ansehen(ed.Eingabe(Zeile("TE_A_HZA_Rechts"), f.rechts, true));
    const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    ASSERT_EQ(p.PKH1().GetAnkerName(), "PK-H1-180-38,0");
    ASSERT_EQ(p.PKH2().GetAnkerName(), "PK-H1-180-13,5");
    const TPKHErgebnis e = PKH_Ergebnis(p);
    EXPECT_EQ(e.Verdikt[kPKHHaengerOrt].Wegen(TPKHGrund::Plattenbreite), !f.haelt);
    EXPECT_EQ(s.Orange.at("TE_FTGeo_Breite"), !f.haelt);
    if (f.haelt) {
      EXPECT_FALSE(e.Verdikt[kPKHHaengerOrt].Faellt);
      EXPECT_EQ(s.Tipps.at("TE_FTGeo_Breite"), "");
      continue;
    }
    const std::string grenze = "Plattenbreite für die Hängezuganker: 700 mm < 725 mm";
    EXPECT_TRUE(Contains(s.Tipps.at("TE_FTGeo_Breite"), grenze)) << s.Tipps.at("TE_FTGeo_Breite");
    // The hangers' fields it colours name it too.
    for (const char* n : {"TE_A_HZA_Links", "TE_A_HZA_Rechts"}) {
      EXPECT_TRUE(s.Orange.at(n)) << n;
      EXPECT_TRUE(Contains(s.Tipps.at(n), grenze)) << n << ": " << s.Tipps.at(n);
    }
  }
}

// Hangers of 200 and 125 mm minimum distance, 350 mm apart: the spacing
// check asks 2 × 200 mm, and the hangers' position fields are marked and
// name it (with the sum of the two minima they were not).
TEST_F(PKH_HaengerGrenzenTest, TheHangerPositionMarksAskTheSpacingTheCheckAsks) {
  TProjektEditor ed;
  Zeigen(ed);
  Unsymmetrisch(ed);
  Stufen(ed, "38,0", "13,5");
  ed.Eingabe(Zeile("TE_A_HZA_Links"), "182,5");
  const Seite s = Ansehen(ed.Eingabe(Zeile("TE_A_HZA_Rechts"), "182,5", true));
  const TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  ASSERT_EQ(p.PKH1().GetPosX() - p.PKH2().GetPosX(), 350);
  EXPECT_FALSE(p.CheckAnkerAbstand());
  for (const char* n : {"TE_A_HZA_Links", "TE_A_HZA_Rechts"}) {
    EXPECT_TRUE(s.Orange.at(n)) << n;
    EXPECT_TRUE(Contains(s.Tipps.at(n), "Abstand der Hängezuganker: 350 mm < 400 mm"))
        << n << ": " << s.Tipps.at(n);
  }
}

// Two parts of a pair 50 mm apart on one side of the centre line, the
// first where the second belongs: measured as they stand, they are 50 mm
// apart the wrong way round, whichever side they stand on (the mirror image
// swaps the two). The same for the hangers and for the upper supports.
TEST_F(PKH_HaengerGrenzenTest, APairOnOneSideIsMeasuredAsItStandsInAPanelAndItsMirrorImage) {
  struct Fall {
    const char* was;
    int32_t erste;  // row of the pair's first part
    const char* text;
  };
  const Fall faelle[] = {
      {"hangers", TFertigteilHZ::kPKH1,
       "Abstand der Hängezuganker: 50 mm mit vertauschten Seiten statt mindestens 400 mm"},
      {"upper supports", TFertigteilHZ::kDZo1,
       "Abstand der Abstützungen oben: 50 mm mit vertauschten Seiten statt mindestens"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<std::string> hinweise;
    for (const bool gespiegelt : {false, true}) {
      SCOPED_TRACE(gespiegelt);
      TProjektEditor ed;
      Zeigen(ed);
      Unsymmetrisch(ed);
      TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
      // The first part 50 mm left of the second, on the right side or,
      // mirrored, on the left side.
      p.Bauteil(f.erste).SetPosX(gespiegelt ? -167.0f : 117.0f);
      p.Bauteil(f.erste + 1).SetPosX(gespiegelt ? -117.0f : 167.0f);
      const Seite s = Zeigen(ed);
      const std::string& hinweis = s.Texte.at("LB_PKH_Hinweis");
      EXPECT_TRUE(Contains(hinweis, f.text)) << hinweis;
      hinweise.push_back(hinweis);
    }
    EXPECT_EQ(hinweise[0], hinweise[1]);
  }
}

// The default panel's hangers at level 48,0 with a wall distance of 60 mm
// (a file can hold them so; the level needs 100 mm): the level does not
// exist there, so the supports get no loads ("-"), fail by name (the wall
// distance with its value and limit), and the note says why.
TEST_F(PKH_HaengerGrenzenTest, AHangerLevelTheWallDistanceDoesNotAllowGivesTheSupportsNoLoads) {
  struct Fall {
    const char* was;
    float abstand;  // mm
    bool vorhanden;
  };
  const Fall faelle[] = {{"60 mm", 60, false}, {"100 mm", 100, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TProjektEditor ed;
    Zeigen(ed);
    TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
    p.SetAbstand(f.abstand);
    Stufen(ed, "48,0", "48,0");
    const Seite s = Zeigen(ed);
    ASSERT_EQ(p.PKH1().GetGesWinkel() != 0, f.vorhanden);
    const TPKHErgebnis e = PKH_Ergebnis(p);
    EXPECT_TRUE(e.Verdikt[kPKHHaengerOrt].Faellt == !f.vorhanden);
    const std::string hinweis =
        "Laststufe der Hängezuganker bei diesem Wandabstand nicht vorhanden: die Auflagerlasten "
        "der Abstützungen sind nicht zu berechnen.";
    EXPECT_EQ(Contains(s.Texte.at("LB_Gesamtlast_Hinweis"), hinweis), !f.vorhanden)
        << s.Texte.at("LB_Gesamtlast_Hinweis");
    if (f.vorhanden) {
      EXPECT_NE(s.Texte.at("TE_DZo1_Last_D_ogk"), "-");
      continue;
    }
    for (const char* n : {"TE_DZo1_Last_D_ogk", "TE_DZo2_Last_D_owDk", "TE_DZu1_Last_D_ugk",
                          "TE_DZu2_Last_D_uwSk"}) {
      EXPECT_EQ(s.Texte.at(n), "-") << n;
    }
    for (const std::size_t ort : {kPKHObenOrt, kPKHUntenOrt}) {
      EXPECT_TRUE(e.Verdikt.at(ort).Wegen(TPKHGrund::Lastverteilung)) << ort;
    }
    for (const char* n : {"I_DZo_DS", "I_DZu_DS"}) {
      EXPECT_EQ(s.Lichter.at(n), Ampel::Rot) << n;
      EXPECT_TRUE(Contains(s.Tipps.at(n), "Wandabstand: 60 mm < 100 mm"))
          << n << ": " << s.Tipps.at(n);
    }
  }
}

}  // namespace

}  // namespace pkh_haenger_grenzen_test
