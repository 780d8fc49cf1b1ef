// Panels that cannot be built, made by typing on the page rows of the
// default panels as an engineer would, fail on the page and in the report
// written through its entry point (read back with poppler, marks from the
// recorded layout):
//
// - panel on hangers: upper supports 80 cm from the edges stand on the
//   hangers; 195 cm from the edges the upper or the lower pair stands 100 mm
//   apart against 200 mm; hangers 195 cm from the edges stand 100 mm apart;
//   hangers 290 cm below the top edge stand 100 mm above the bottom edge;
//   upper supports 6 cm from the edges keep 60 mm of their 100 mm; a window
//   made in the thickenings and openings dialog 120 mm below a hanger, around
//   it, 60 mm beside an upper or 50 mm above a lower support;
// - restraint panel: anchors 140 cm from the edges stand 200 mm apart
//   against 380 mm; a thickness of 6 cm is below the anchor's 95 mm; a
//   height of 30 cm leaves the bars 125 mm of their 350 mm; a drainage
//   opening 60 mm beside an anchor or around it.
//
// Each case lights its place red and the report names the bound with its
// values and a cross (the hanger statics page in its box of geometric
// conditions, the restraint statics sheet in its note box), where the report
// once ticked every check; the restraint note no longer blames the concrete
// cover for a spacing or an opening. The examples break no bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Ampel.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "core/Textsprache.h"
#include "dialoglogik/AufdickungLogik.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Dokument.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Ampel;
using karvelo::BerichtArt;
using karvelo::Familie;
using Eingaben = std::vector<std::pair<const char*, const char*>>;

template <class T>
T Zeile(const std::vector<T>& zeilen, const std::string& name) {
  for (const T& z : zeilen) {
    if (z.Name == name) return z;
  }
  ADD_FAILURE() << "no row " << name;
  return zeilen.front();
}

// The light `name` as the page shows it after the command: the last view of
// the family that sets it.
Ampel Licht(const karvelo::TFolgen& f, Familie familie, const std::string& name) {
  for (auto it = f.Ansichten.rbegin(); it != f.Ansichten.rend(); ++it) {
    if (it->first != familie) continue;
    const auto l = it->second.Lichter.find(name);
    if (l != it->second.Lichter.end()) return l->second;
  }
  ADD_FAILURE() << "no light " << name;
  return Ampel::Keine;
}

std::string Text(const karvelo::TFolgen& f, Familie familie, const std::string& name) {
  for (auto it = f.Ansichten.rbegin(); it != f.Ansichten.rend(); ++it) {
    if (it->first != familie) continue;
    const auto t = it->second.Texte.find(name);
    if (t != it->second.Texte.end()) return t->second.Text;
  }
  ADD_FAILURE() << "no text " << name;
  return {};
}

// An opening as the engineer types it into the thickenings and openings
// dialog: its left and lower edge from the panel's left and lower edge, its
// width and height (cm).
struct Fenster {
  float x, y, b, h;
};

// The dialog opened with its button on the page of family f, a row added
// and filled with the window (thickness 0: an opening), closed.
karvelo::TFolgen FensterEinsetzen(karvelo::TProjektEditor& ed, Familie f, const Fenster& w) {
  const std::vector<karvelo::TBedienung> zeilen =
      f == Familie::HZ ? karvelo::PKH_Bedienungen() : karvelo::PKE_Bedienungen();
  const std::string knopf = f == Familie::HZ ? "Btn_Aufdickung" : "Btn_PKE_Aufdickung";
  karvelo::DialogAufrufe dialoge;
  dialoge.AufdickungZeigen = [&w](TFertigteil& p) {
    TVerformung& v = p.Form.emplace_back();
    karvelo::AufdickungWaagerecht(v, p.GetBreite(), w.x, w.b);
    karvelo::AufdickungSenkrecht(v, p.GetHoehe(), w.y, w.h);
    karvelo::AufdickungDicke(v, p.GetDicke(), 0);
  };
  for (const karvelo::TBedienung& z : zeilen) {
    if (z.Control == knopf) return ed.Bedienen(f, z, karvelo::TBedienEreignis{}, dialoge);
  }
  ADD_FAILURE() << "no row " << knopf;
  return {};
}

// The bound's value line carries a cross in the report's layout.
bool MitKreuz(const karvelo::Dokument& d, BerichtArt art, const std::string& werte) {
  for (const karvelo::test::Berichtszeile& z : karvelo::test::ZeilenMit(d, art, werte)) {
    if (std::find(z.Marken.begin(), z.Marken.end(), "HakenNegativ") != z.Marken.end()) return true;
  }
  return false;
}

class BaumaengelVerdikteTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { globals_.InHouse(); }

  // The report of the editor's project, every section, every panel.
  std::string Bericht(karvelo::TProjektEditor& ed, BerichtArt art) {
    for (auto& p : ed.Projekt().FT.Objekte) p->Drucken = true;
    for (auto& p : ed.Projekt().FE.Objekte) p->Drucken = true;
    return karvelo::test::BerichtAllerAbschnitte(ed.Projekt(), art, ordner_);
  }

  static bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
  }

  karvelo::test::Arbeitsordner ordner_;
};

TEST_F(BaumaengelVerdikteTest, HangerPanelThatCannotBeBuiltFailsOnThePageAndInTheReport) {
  struct Fall {
    const char* name;
    Eingaben eingaben;
    const char* licht;        // the light of the place that fails
    const char* bezeichnung;  // the bound's name as the report prints it (its first line)
    const char* werte;        // value and limit, beside the cross
    // An opening made in the dialog after the inputs; a bound without
    // values has its cross beside the last line of its name (kreuz).
    std::optional<Fenster> fenster = {};
    const char* kreuz = nullptr;
  };
  const Fall faelle[] = {
      {"upper supports on the hangers",
       {{"TE_A_DSO_Links", "80"}, {"TE_A_DSO_Rechts", "80"}},
       "I_DZo_DS",
       "Abstand der Abstützungen oben zum",
       "0 mm < 100 mm"},
      {"upper supports 100 mm apart",
       {{"TE_A_DSO_Links", "195"}, {"TE_A_DSO_Rechts", "195"}},
       "I_DZo_DS",
       "Abstand der Abstützungen oben:",
       "100 mm < 200 mm"},
      {"lower supports 100 mm apart",
       {{"TE_A_DSU_Links", "195"}, {"TE_A_DSU_Rechts", "195"}},
       "I_DZu_DS",
       "Abstand der Abstützungen unten:",
       "100 mm < 200 mm"},
      {"hangers 100 mm apart",
       {{"TE_A_HZA_Links", "195"}, {"TE_A_HZA_Rechts", "195"}},
       "I_PKHE",
       "Abstand der Hängezuganker:",
       "100 mm < 400 mm"},
      // Yellow on the page and ticked in the report before.
      {"hangers 100 mm above the bottom edge",
       {{"TE_A_HZA_Hoehe", "290"}},
       "I_PKHE",
       "Abstand der Hängezuganker vom",
       "100 mm < 575 mm"},
      // Yellow on the page and crossed in the report before.
      {"upper supports 60 mm from the side edges",
       {{"TE_A_DSO_Links", "6"}, {"TE_A_DSO_Rechts", "6"}},
       "I_DZo_DS",
       "Seitlicher Randabstand der",
       "60 mm < 100 mm"},
      // Openings near the parts: an orange field and every light green, the
      // report ticking everything, before. The default panel's first hanger
      // stands 80 cm from the left edge, 38,5 cm below the top edge; its
      // supports 65 cm from the left edge, 15 cm from the top and the bottom
      // edge.
      {"a window 120 mm below the first hanger",
       {},
       "I_PKHE",
       "Hängezuganker über einer",
       "120 mm < 575 mm",
       Fenster{50, 150, 60, 99.5f}},
      {"the first hanger inside a window",
       {},
       "I_PKHE",
       "Hängezuganker in einer",
       "",
       Fenster{50, 200, 60, 70},
       "Öffnung (links)"},
      {"a window 60 mm beside the first upper support",
       {},
       "I_DZo_DS",
       "Abstützungen oben neben",
       "60 mm < 100 mm",
       Fenster{29, 265, 30, 30}},
      {"a window 50 mm above the first lower support",
       {},
       "I_DZu_DS",
       "Abstützungen unten unter",
       "50 mm < 100 mm",
       Fenster{55, 20, 20, 40}},
  };
  const auto zeilen = karvelo::PKH_Eingabezeilen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::TProjektEditor ed;
    karvelo::TFolgen folgen = ed.Nachrechnen(Familie::HZ);
    for (const auto& [feld, wert] : f.eingaben) folgen = ed.Eingabe(Zeile(zeilen, feld), wert);
    if (f.fenster) folgen = FensterEinsetzen(ed, Familie::HZ, *f.fenster);
    EXPECT_EQ(Licht(folgen, Familie::HZ, f.licht), Ampel::Rot);
    const TPKHErgebnis r = PKH_Ergebnis(ed.Projekt().FT[0]);
    ASSERT_EQ(r.Baumaengel.size(), 1u);
    ASSERT_EQ(r.Baumaengel[0].Werte(), f.werte);

    const std::string text = Bericht(ed, BerichtArt::Haengezuganker);
    EXPECT_TRUE(Hat(text, "Geometrische Randbedingungen")) << text;
    EXPECT_TRUE(Hat(text, f.bezeichnung)) << text;
    EXPECT_TRUE(
        MitKreuz(ed.Projekt(), BerichtArt::Haengezuganker, f.kreuz != nullptr ? f.kreuz : f.werte));
  }
}

// Upper supports below the lower ones cannot be typed, but a file can hold
// them (written here into the project as the reader would leave it): no load
// reaches the supports then, and both pairs fail on the page and in the
// report by name instead of keeping the loads of before.
TEST_F(BaumaengelVerdikteTest, SupportsAFileHoldsBelowEachOtherFailBothPairs) {
  karvelo::TProjektEditor ed;
  TFertigteilHZ& p = ed.Projekt().FT[0];
  for (const int32_t z : {TFertigteilHZ::kDZo1, TFertigteilHZ::kDZo2}) p.Bauteil(z).SetPosY(-1200);
  for (const int32_t z : {TFertigteilHZ::kDZu1, TFertigteilHZ::kDZu2}) p.Bauteil(z).SetPosY(-1000);
  const karvelo::TFolgen folgen = ed.Nachrechnen(Familie::HZ);
  EXPECT_EQ(Licht(folgen, Familie::HZ, "I_DZo_DS"), Ampel::Rot);
  EXPECT_EQ(Licht(folgen, Familie::HZ, "I_DZu_DS"), Ampel::Rot);
  const std::string text = Bericht(ed, BerichtArt::Haengezuganker);
  EXPECT_TRUE(Hat(text, "Geometrische Randbedingungen")) << text;
  EXPECT_TRUE(Hat(text, "Abstützungen oben nicht über")) << text;
  EXPECT_TRUE(Hat(text, "Abstützungen unten nicht unter")) << text;
  // Both named by how far they stand on the wrong side, the cross beside
  // the name's last line.
  EXPECT_TRUE(MitKreuz(ed.Projekt(), BerichtArt::Haengezuganker, "200 mm darüber")) << text;
  EXPECT_TRUE(MitKreuz(ed.Projekt(), BerichtArt::Haengezuganker, "200 mm darunter")) << text;
}

// Every limit the hanger page's edits keep against another input is a
// bound when that other input moves it: the upper supports kept above the
// lower ones by the height edits, in either load mode, after a panel height
// moves them (10 mm above, 50 mm below, 190 mm apart: every light green and
// the report ticking everything, before); a hand-entered hanger height
// below the air gap and a line load in the air gap after a larger wall
// distance. Each lights its place red and the report crosses it. (The wall
// distance the hangers' level needs is counted as well; the page raises it
// where a hanger is chosen, so only a file brings it below: see the model's
// test.)
TEST_F(BaumaengelVerdikteTest, LimitsAnEditKeepsAreBoundsWhenAnotherInputMovesThem) {
  struct Fall {
    const char* name;
    bool unsymmetrisch;  // "Lasten unsymmetrisch" ticked first
    bool hoeheVonHand;   // "Ch_PKH_Hoehe" ticked first
    Eingaben eingaben;
    std::vector<const char*> lichter;
    std::vector<std::string> maengel;
    const char* kreuz;  // a line beside a cross in the report
  };
  const Fall faelle[] = {
      {"unsymmetric, panel height 216 after the upper supports at 200",
       true,
       false,
       {{"TE_A_DSO_Hoehe", "200"}, {"TE_FTGeo_Hoehe", "216"}},
       {"I_DZo_DS", "I_DZu_DS"},
       {"Abstand der Abstützungen oben über den Abstützungen unten: 10 mm < 200 mm",
        "Abstand der Abstützungen unten unter den Abstützungen oben: 10 mm < 200 mm"},
       "10 mm < 200 mm"},
      {"unsymmetric, panel height 210 after the upper supports at 200",
       true,
       false,
       {{"TE_A_DSO_Hoehe", "200"}, {"TE_FTGeo_Hoehe", "210"}},
       {"I_DZo_DS", "I_DZu_DS"},
       {"Abstützungen oben nicht über den Abstützungen unten: 50 mm darunter statt mindestens "
        "200 mm darüber",
        "Abstützungen unten nicht unter den Abstützungen oben: 50 mm darüber statt mindestens "
        "200 mm darunter"},
       "darunter"},
      {"symmetric, panel height 119 after the upper supports at their limit",
       false,
       false,
       {{"TE_FTGeo_Breite", "200"},
        {"TE_FTGeo_Hoehe", "120"},
        {"TE_A_DSO_Hoehe", "85"},
        {"TE_FTGeo_Hoehe", "119"}},
       {"I_DZo_DS", "I_DZu_DS"},
       {"Abstand der Abstützungen oben über den Abstützungen unten: 190 mm < 200 mm",
        "Abstand der Abstützungen unten unter den Abstützungen oben: 190 mm < 200 mm"},
       "190 mm < 200 mm"},
      {"hand-entered hanger height at the air gap, then a larger wall distance",
       false,
       true,
       {{"TE_PKH_Hoehe", "1"}, {"TE_FTGeo_Abstand", "25"}},
       {"I_PKHE"},
       {"Höhe der Hängezuganker: 180 mm < 250 mm"},
       "180 mm < 250 mm"},
      {"line load at the wall distance, then a larger wall distance",
       false,
       false,
       {{"TE_FH_Eigenlast", "1"}, {"TE_FH_Lage", "18"}, {"TE_FTGeo_Abstand", "25"}},
       {"I_DZo_DS", "I_DZu_DS"},
       {"Lage der Auflast ab Vorderkante Rohbauwand: 180 mm < 250 mm"},
       "180 mm < 250 mm"},
  };
  const auto zeilen = karvelo::PKH_Eingabezeilen();
  const auto bedienungen = karvelo::PKH_Bedienungen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::TProjektEditor ed;
    karvelo::TFolgen folgen = ed.Nachrechnen(Familie::HZ);
    karvelo::DialogAufrufe dialoge;
    dialoge.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
    for (const auto& [box, an] : {std::pair{"Ch_PKH_LastenUnsymmetrisch", f.unsymmetrisch},
                                  std::pair{"Ch_PKH_Hoehe", f.hoeheVonHand}}) {
      if (!an) continue;
      karvelo::TBedienEreignis haken;
      haken.Haken = true;
      for (const karvelo::TBedienung& z : bedienungen) {
        if (z.Control == box) ed.Bedienen(Familie::HZ, z, haken, dialoge);
      }
    }
    for (const auto& [feld, wert] : f.eingaben) folgen = ed.Eingabe(Zeile(zeilen, feld), wert);
    for (const char* licht : f.lichter) EXPECT_EQ(Licht(folgen, Familie::HZ, licht), Ampel::Rot);
    std::vector<std::string> maengel;
    for (const TBaumangel& m : PKH_Ergebnis(ed.Projekt().FT[0]).Baumaengel) {
      maengel.push_back(m.Beschreibung().Text(karvelo::kDeutsch));
    }
    EXPECT_EQ(maengel, f.maengel);
    const std::string text = Bericht(ed, BerichtArt::Haengezuganker);
    EXPECT_TRUE(Hat(text, "Geometrische Randbedingungen")) << text;
    EXPECT_TRUE(MitKreuz(ed.Projekt(), BerichtArt::Haengezuganker, f.kreuz)) << text;
  }
}

// The hanger report names the bound in its language.
TEST_F(BaumaengelVerdikteTest, HangerBoundIsNamedInTheReportsLanguage) {
  globals_.English();
  const auto zeilen = karvelo::PKH_Eingabezeilen();
  karvelo::TProjektEditor ed;
  ed.Nachrechnen(Familie::HZ);
  ed.Eingabe(Zeile(zeilen, "TE_A_DSO_Links"), "195");
  ed.Eingabe(Zeile(zeilen, "TE_A_DSO_Rechts"), "195");
  const std::string text = Bericht(ed, BerichtArt::Haengezuganker);
  EXPECT_TRUE(Hat(text, "Geometric conditions")) << text;
  EXPECT_TRUE(Hat(text, "Spacing of the upper supports:")) << text;
  EXPECT_TRUE(MitKreuz(ed.Projekt(), BerichtArt::Haengezuganker, "100 mm < 200 mm"));
  // A window below the first hanger, named by where the hanger stands.
  FensterEinsetzen(ed, Familie::HZ, Fenster{50, 150, 60, 99.5f});
  const std::string fenster = Bericht(ed, BerichtArt::Haengezuganker);
  EXPECT_TRUE(Hat(fenster, "Panel hangers above an opening")) << fenster;
  EXPECT_TRUE(MitKreuz(ed.Projekt(), BerichtArt::Haengezuganker, "120 mm < 575 mm"));
}

TEST_F(BaumaengelVerdikteTest, RestraintPanelThatCannotBeBuiltFailsOnThePageAndInTheReport) {
  struct Fall {
    const char* name;
    Eingaben eingaben;
    bool profil;  // the profile light fails too (the anchors' spacing)
    const char* bezeichnung;
    const char* werte;
    // As for the hanger panel: an opening made in the dialog, the line of
    // the cross of a bound without values.
    std::optional<Fenster> fenster = {};
    const char* kreuz = nullptr;
  };
  const Fall faelle[] = {
      {"anchors 200 mm apart",
       {{"TE_PKE_AnkerPos1", "140"}, {"TE_PKE_AnkerPos3", "140"}},
       true,
       "Abstand der Einspannanker:",
       "200 mm < 380 mm"},
      {"panel 6 cm thick", {{"TE_FEGeo_Dicke", "6"}}, false, "Plattendicke:", "60 mm < 95 mm"},
      {"panel 30 cm high", {{"TE_FEGeo_Hoehe", "30"}}, false, "Platz für die", "125 mm < 350 mm"},
      // The default panel's first anchor stands 60 cm from the left edge,
      // 30 cm above the bottom edge; the note once blamed the concrete
      // cover for an opening there.
      {"a drainage opening 60 mm beside the first anchor",
       {},
       false,
       "Einspannanker neben einer",
       "60 mm < 120 mm",
       Fenster{34, 20, 20, 20}},
      {"the first anchor inside an opening",
       {},
       false,
       "Einspannanker in einer",
       "",
       Fenster{50, 20, 20, 20},
       "(Anker 1)"},
  };
  const auto zeilen = karvelo::PKE_Eingaben([] { return false; });
  const std::string deckung = "Betondeckung ist zu gering";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::TProjektEditor ed;
    karvelo::TFolgen folgen = ed.Nachrechnen(Familie::EJ);
    for (const auto& [feld, wert] : f.eingaben) folgen = ed.Eingabe(Zeile(zeilen, feld), wert);
    if (f.fenster) folgen = FensterEinsetzen(ed, Familie::EJ, *f.fenster);
    EXPECT_EQ(Licht(folgen, Familie::EJ, "I_PKE_MaxAusnutzung"), Ampel::Rot);
    if (f.profil) {
      EXPECT_EQ(Licht(folgen, Familie::EJ, "I_PKE_Profil"), Ampel::Rot);
    }
    // The page's note names the bound with its values.
    const std::string hinweis = Text(folgen, Familie::EJ, "LB_PKE_Hinweis");
    EXPECT_TRUE(Hat(hinweis, f.bezeichnung) && Hat(hinweis, f.werte)) << hinweis;

    const std::string text = Bericht(ed, BerichtArt::Einspannanker);
    EXPECT_TRUE(Hat(text, f.bezeichnung)) << text;
    EXPECT_TRUE(
        MitKreuz(ed.Projekt(), BerichtArt::Einspannanker, f.kreuz != nullptr ? f.kreuz : f.werte));
    // The spacing and an opening are not blamed on the concrete cover,
    // neither on the page nor in the report.
    if (f.profil || f.fenster) {
      EXPECT_FALSE(Hat(hinweis, deckung)) << hinweis;
      EXPECT_FALSE(Hat(text, deckung)) << text;
    }
  }
}

// No panel of the examples breaks a bound: each keeps its verdict (the
// parapet's two panels with bars running down place their anchors so that
// the bars stay within the panel; the facade's hangers stand beside their
// windows, clear of them by more than their minimum distance).
TEST_F(BaumaengelVerdikteTest, ExamplePanelsBreakNoBound) {
  for (const karvelo::test::Beispiel b : karvelo::test::kBeispiele) {
    karvelo::Dokument d;
    ASSERT_TRUE(
        d.AusText(karvelo::test::DateiLesen(karvelo::test::BeispielPfad(b)), "beispiel").Ok());
    for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
      SCOPED_TRACE(d.FT[i].PlattenName);
      EXPECT_TRUE(PKH_Ergebnis(d.FT[i]).Baumaengel.empty());
    }
    for (int32_t i = 0; i < d.FE.Anzahl(); ++i) {
      SCOPED_TRACE(d.FE[i].PlattenName);
      EXPECT_TRUE(PKE_Ergebnis(d.FE[i]).Baumaengel.empty());
    }
  }
}

}  // namespace
