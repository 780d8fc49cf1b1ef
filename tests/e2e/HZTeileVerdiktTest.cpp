// Each part of a pair of a panel on hangers is judged by its own data, and
// every failing place is marked on every surface, read through the report's
// entry point (the statics sheet's marks and numbers, the summary's colours
// and crosses):
//
// - the facade example's panel with wind anchors above and below, given an
//   additional load on the page rows: it fails at its wind anchors only,
//   and the summary printed it black without a cross (no table listed wind
//   anchors);
// - a file whose lower pair holds two plates (PK-DZA-2,0 and PK-DZA-3,5):
//   the page and the sheet judged the second plate and passed, the summary
//   printed the first at 154 % red without a cross;
// - a file whose second hanger hangs at a lower level than the first: the
//   sheet showed the first hanger's utilisation beside its cross, and the
//   second's stood nowhere;
// - hangers given their own levels on the page rows (unsymmetric loads, the
//   automatic level choice): everything passed but the sheet, which
//   crossed the larger load over the first hanger's permissible load;
// - a carried panel with unsymmetric loads typed on the page rows of the
//   example: its carrier took the first lower support's loads only, the
//   larger ones of the second reached it nowhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/HZVerdiktLesen.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace hz_teile_verdikt_test {

namespace {

using karvelo::Ampel;
using karvelo::BerichtArt;
using karvelo::Familie;

class HZTeileVerdiktTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { globals_.InHouse(); }

  // The example opened in the editor with panel `name` current.
  TFertigteilHZ& Beispiel(karvelo::TProjektEditor& ed, const std::string& name) {
    ed.Oeffnen(ordner_.Kopie(karvelo::test::BeispielPfad(karvelo::test::Beispiel::Fassade)));
    EXPECT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    auto& FT = ed.Projekt().FT;
    for (int32_t i = 0; i < FT.Anzahl(); ++i) {
      if (FT[i].PlattenName == name) FT.AktuellIndex = i;
    }
    EXPECT_EQ(FT.Aktuell().PlattenName, name);
    ed.Nachrechnen(Familie::HZ);
    return FT.Aktuell();
  }

  static karvelo::TFolgen Tippen(karvelo::TProjektEditor& ed, const char* feld, const char* wert) {
    for (const auto& z : karvelo::PKH_Eingabezeilen()) {
      if (z.Name == feld) return ed.Eingabe(z, wert);
    }
    ADD_FAILURE() << "no row " << feld;
    return {};
  }

  static karvelo::TFolgen Bedienen(karvelo::TProjektEditor& ed, const char* control, bool haken) {
    karvelo::DialogAufrufe dialoge;
    dialoge.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
    karvelo::TBedienEreignis e;
    e.Haken = haken;
    for (const karvelo::TBedienung& z : karvelo::PKH_Bedienungen()) {
      if (z.Control == control) return ed.Bedienen(Familie::HZ, z, e, dialoge);
    }
    ADD_FAILURE() << "no control " << control;
    return {};
  }

  karvelo::test::Arbeitsordner ordner_;
};

// The light `name` as the page shows it after the command.
Ampel Licht(const karvelo::TFolgen& f, const std::string& name) {
  for (auto it = f.Ansichten.rbegin(); it != f.Ansichten.rend(); ++it) {
    if (it->first != Familie::HZ) continue;
    const auto l = it->second.Lichter.find(name);
    if (l != it->second.Lichter.end()) return l->second;
  }
  ADD_FAILURE() << "no light " << name;
  return Ampel::Keine;
}

// The statics sheet's lines of panel-hanger report of d that show `text`.
std::vector<karvelo::test::Berichtszeile> Zeilen(const karvelo::Dokument& d,
                                                 const std::string& text) {
  return karvelo::test::ZeilenMit(d, BerichtArt::Haengezuganker, text);
}

bool MitKreuz(const karvelo::test::Berichtszeile& z) {
  return std::count(z.Marken.begin(), z.Marken.end(), "HakenNegativ") > 0;
}

// Each place reads on the page (the model's verdict), the sheet and the
// summary as `faellt` says, and a panel that fails somewhere has a crossed
// row in the summary.
void UeberallGleich(const TFertigteilHZ& p, const std::array<bool, 3>& faellt) {
  const TPKHErgebnis e = PKH_Ergebnis(p);
  const karvelo::test::HZGelesen bericht = karvelo::test::HZBerichtLesen({&p});
  ASSERT_EQ(bericht.size(), 1u);
  bool kreuz = false;
  for (const karvelo::test::HZReihe& r : bericht[0].Reihen) {
    EXPECT_EQ(r.Kreuz, r.Rot);
    kreuz = kreuz || r.Kreuz;
  }
  for (std::size_t o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(e.Verdikt[o].Faellt, faellt[o]);
    EXPECT_EQ(bericht[0].Ort[o].Blatt, faellt[o]);
    EXPECT_TRUE(bericht[0].Ort[o].Gefunden);
    EXPECT_EQ(bericht[0].Ort[o].Rot, faellt[o]);
  }
  EXPECT_EQ(kreuz, e.Faellt());
}

// The example's panel with wind anchors above and below, an additional load
// of 3 kN per anchor typed: its upper wind anchors fail, alike on the page,
// on the sheet and in the summary's wind-anchor lines, crossed.
TEST_F(HZTeileVerdiktTest, ExamplePanelFailingAtItsWindAnchorsIsMarkedInTheSummary) {
  karvelo::TProjektEditor ed;
  TFertigteilHZ& p = Beispiel(ed, "Nord EG Achse 2-3");
  ASSERT_EQ(PKH_Ergebnis(p).Stuetze[0].Art, TPKHTeilArt::Windanker);
  ASSERT_EQ(PKH_Ergebnis(p).Stuetze[2].Art, TPKHTeilArt::Windanker);
  const karvelo::TFolgen f = Tippen(ed, "TE_FH_ZusatzGewicht", "3");
  EXPECT_EQ(Licht(f, "I_DZo_DS"), Ampel::Rot);
  EXPECT_EQ(Licht(f, "I_DZo_WA"), Ampel::Rot);
  EXPECT_EQ(Licht(f, "I_PKH"), Ampel::Gruen);
  p.Drucken = true;
  UeberallGleich(p, {false, true, false});
  // The sheet crosses the upper anchors' largest design load.
  const TPKHErgebnis e = PKH_Ergebnis(p);
  const std::string prozent = karvelo::ProzentVon(e.PaarAuslastung[0].Druck).Text;
  bool gekreuzt = false;
  for (const auto& z : Zeilen(ed.Projekt(), prozent)) gekreuzt = gekreuzt || MitKreuz(z);
  EXPECT_TRUE(gekreuzt) << prozent;
}

// A compression-tension anchor pair whose two parts hold different plates,
// as a file holds them: each plate carries its own tension, the weaker
// fails the pair on every surface, and the sheet shows that plate's design
// load, utilisation and name beside its cross.
TEST_F(HZTeileVerdiktTest, PairWithTwoPlatesFromAFileFailsByItsWeakerPlate) {
  karvelo::Dokument quelle;
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "Platten";
  // Unsymmetric loads, as typed: a suction of 3 kN on each lower part (a
  // design tension of 4,5 kN).
  q.SetLastenSymmetrisch(false);
  for (TBauteil* t : {&q.DZu1(), &q.DZu2()}) {
    t->SetDrucklast(0);
    t->SetWindDruck(0);
    t->SetWindsog(-3);
  }
  auto& u1 = static_cast<TDruckZugAnker&>(q.DZu1());
  auto& u2 = static_cast<TDruckZugAnker&>(q.DZu2());
  u1.MaszeSetzen("PK-DZA-2,0");
  u2.MaszeSetzen("PK-DZA-3,5");
  q.Neuberechnen();
  ASSERT_LT(u1.GetMinLast(), 0);
  karvelo::Dokument d;
  const auto r = d.AusText(quelle.DateiText());
  ASSERT_TRUE(r.Ok()) << r.Meldung;
  TFertigteilHZ& p = d.FT[0];
  const auto& a1 = static_cast<const TDruckZugAnker&>(p.DZu1());
  const auto& a2 = static_cast<const TDruckZugAnker&>(p.DZu2());
  ASSERT_EQ(a1.GetDZAName(false), "PK-DZA-2,0");
  ASSERT_EQ(a2.GetDZAName(false), "PK-DZA-3,5");
  const TPKHErgebnis e = PKH_Ergebnis(p);
  // The second plate alone would pass, the first does not.
  ASSERT_LE(e.Stuetze[3].PlattenAuslastung, 1);
  ASSERT_GT(e.Stuetze[2].PlattenAuslastung, 1);
  EXPECT_TRUE(e.Verdikt[kPKHUntenOrt].Wegen(TPKHGrund::Auslastung));
  EXPECT_EQ(e.DruckZugAnker[1], Ampel::Rot);
  EXPECT_EQ(e.PaarAuslastung[1].PlatteTeil, 0);
  p.Drucken = true;
  UeberallGleich(p, {false, false, true});
  // The sheet's row of the smallest design load: the first plate's design
  // load, utilisation and name, crossed.
  const std::string prozent = karvelo::ProzentVon(e.Stuetze[2].PlattenAuslastung, 1.0f,
                                                  {1, true, false, karvelo::Vorzeichen::Richtung})
                                  .Text;
  bool gefunden = false;
  for (const auto& z : Zeilen(d, prozent)) {
    if (!karvelo::Contains(z.Text, Runden(a1.GetPlattenDesignLast(), 2))) continue;
    gefunden = true;
    EXPECT_TRUE(karvelo::Contains(z.Text, a1.DZAName)) << z.Text;
    EXPECT_TRUE(MitKreuz(z)) << z.Text;
  }
  EXPECT_TRUE(gefunden) << prozent;
}

// A file whose second hanger hangs at a lower level than the first: the
// hangers fail, and the sheet shows the second hanger's utilisation, its
// permissible load and its name beside the cross.
TEST_F(HZTeileVerdiktTest, SecondHangerAtALowerLevelFromAFileIsShownOnTheSheet) {
  karvelo::Dokument quelle;
  TFertigteilHZ& q = quelle.FT[0];
  q.PlattenName = "Stufen";
  q.PKH1().SetLastStufe("22,0");
  q.PKH2().SetLastStufe("13,5");
  q.Neuberechnen();
  karvelo::Dokument d;
  const auto r = d.AusText(quelle.DateiText());
  ASSERT_TRUE(r.Ok()) << r.Meldung;
  TFertigteilHZ& p = d.FT[0];
  ASSERT_EQ(p.PKH2().GesetzteLast, "13,5");
  ASSERT_EQ(p.PKH1().GesetzteLast, "22,0");
  const TPKHErgebnis e = PKH_Ergebnis(p);
  ASSERT_LE(e.Haenger[0].Auslastung, 1);
  ASSERT_GT(e.Haenger[1].Auslastung, 1);
  EXPECT_EQ(e.HaengerMassgebend, 1);
  EXPECT_EQ(e.Haengerampel, Ampel::Rot);
  p.Drucken = true;
  UeberallGleich(p, {true, false, false});
  const std::string prozent = karvelo::ProzentVon(e.Haenger[1].Auslastung).Text;
  // Rows 1 and 4 of the block: the second hanger's permissible load, its
  // utilisation, crossed, row 1 with its name.
  bool gefunden = false;
  for (const auto& z : Zeilen(d, prozent)) {
    if (!karvelo::Contains(z.Text, Runden(p.PKH2().GetZulaessigeLast(), 2))) continue;
    gefunden = gefunden || karvelo::Contains(z.Text, " " + p.PKH2().DetailName);
    EXPECT_TRUE(MitKreuz(z)) << z.Text;
  }
  EXPECT_TRUE(gefunden) << prozent << " " << p.PKH2().DetailName;
  // The first hanger's passing utilisation stands beside no cross.
  for (const auto& z : Zeilen(d, karvelo::ProzentVon(e.Haenger[0].Auslastung).Text)) {
    EXPECT_FALSE(karvelo::Contains(z.Text, "V,k") && MitKreuz(z)) << z.Text;
  }
}

// Hangers 20 and 140 cm from their side edges with unsymmetric loads, their
// levels chosen automatically: each hangs at the level its own load needs,
// and every surface passes them, the sheet with the governing hanger's
// utilisation and permissible load.
TEST_F(HZTeileVerdiktTest, HangersAtTheirOwnLevelsFromThePageRowsPassEverywhere) {
  karvelo::TProjektEditor ed;
  ed.Nachrechnen(Familie::HZ);
  Bedienen(ed, "Ch_PKH_LastenUnsymmetrisch", true);
  Tippen(ed, "TE_A_HZA_Links", "20");
  Tippen(ed, "TE_A_HZA_Rechts", "140");
  const karvelo::TFolgen f = Bedienen(ed, "Btn_PKH_LastStufe", false);
  TFertigteilHZ& p = ed.Projekt().FT.Aktuell();
  p.PlattenName = "Stufen";
  ASSERT_NE(p.PKH1().GesetzteLast, p.PKH2().GesetzteLast);
  const TPKHErgebnis e = PKH_Ergebnis(p);
  ASSERT_NE(e.Haenger[0].Last, e.Haenger[1].Last);
  EXPECT_EQ(Licht(f, "I_PKH"), Ampel::Gruen);
  // Each hanger's detail is named by its own level.
  EXPECT_NE(p.PKH1().DetailName, p.PKH2().DetailName);
  p.Drucken = true;
  UeberallGleich(p, {false, false, false});
  const TPKHHaenger& g = e.Haenger[static_cast<std::size_t>(e.HaengerMassgebend)];
  const std::string prozent = karvelo::ProzentVon(e.HaengerPaarAuslastung).Text;
  bool gefunden = false;
  for (const auto& z : Zeilen(ed.Projekt(), prozent)) {
    if (!karvelo::Contains(z.Text, Runden(g.ZulaessigeLast, 2))) continue;
    gefunden = gefunden || karvelo::Contains(z.Text, " " + g.DetailName);
    EXPECT_FALSE(MitKreuz(z)) << z.Text;
  }
  EXPECT_TRUE(gefunden) << prozent << " " << g.DetailName;
}

// The example's panel carried by the panel below, unsymmetric loads typed
// on its lower supports (3 kN dead load and 1 kN wind pressure on the
// first, 7 kN and 4 kN on the second): its carrier takes the larger of the
// two, on the page and when the project is opened again, with no note.
TEST_F(HZTeileVerdiktTest, CarriedPanelWithUnsymmetricLoadsHandsOnTheLargerSupportLoads) {
  karvelo::TProjektEditor ed;
  TFertigteilHZ& p = Beispiel(ed, "Nord OG Achse 1-2");
  auto& FT = ed.Projekt().FT;
  int32_t traeger = -1;
  for (int32_t i = 0; i < FT.Anzahl(); ++i) {
    if (FT[i].GetZusPlattenIndex() == FT.AktuellIndex) traeger = i;
  }
  ASSERT_GE(traeger, 0);
  ASSERT_EQ(FT[traeger].PlattenName, "Nord EG Achse 1-2");
  Bedienen(ed, "Ch_PKH_LastenUnsymmetrisch", true);
  Tippen(ed, "TE_DZu1_Last_D_ugk", "3");
  Tippen(ed, "TE_DZu1_Last_D_uwDk", "1");
  Tippen(ed, "TE_DZu2_Last_D_ugk", "7");
  Tippen(ed, "TE_DZu2_Last_D_uwDk", "4");
  ASSERT_FLOAT_EQ(p.DZu2().GetDrucklast(), 7);
  const TFertigteilHZ& t = FT[traeger];
  EXPECT_FLOAT_EQ(t.GetZusatzLast(), 7);
  EXPECT_FLOAT_EQ(t.GetZusatzWindDruck(), 4);
  // Opened again: the carrier keeps what the page handed on, and no note
  // says the loads differ.
  const std::string pfad = ordner_.Pfad("getragen.krv");
  ed.Speichern(pfad);
  ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
  // A copy: the editor that saved it holds the file's lock.
  const std::string kopie = ordner_.Pfad("getragen-kopie.krv");
  std::ofstream(kopie, std::ios::binary) << karvelo::test::DateiLesen(pfad);
  karvelo::TProjektEditor neu;
  neu.Oeffnen(kopie);
  ASSERT_TRUE(neu.LetzteDatei().Ok()) << neu.LetzteDatei().Meldung;
  for (const std::string& h : neu.LetzteDatei().Hinweise) {
    EXPECT_FALSE(karvelo::Contains(h, "Zusatz")) << h;
  }
  const TFertigteilHZ& t2 = neu.Projekt().FT[traeger];
  EXPECT_FLOAT_EQ(t2.GetZusatzLast(), 7);
  EXPECT_FLOAT_EQ(t2.GetZusatzWindDruck(), 4);
}

}  // namespace

}  // namespace hz_teile_verdikt_test
