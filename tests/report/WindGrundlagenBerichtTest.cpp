// A project file whose panels are not all computed with the same
// wind data (two versions merged): each panel keeps what it was computed
// with, the opening note names the panels that differ, and the report's load
// assumptions state the data of most panels, name the panels they hold for
// and each other set of data with its panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Text.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/WindGrundlage.h"
#include "report/ej/PKEBericht.h"
#include "report/hz/PKHBericht.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;

// The panels' blocks in the facade example begin on these lines ("$Platte");
// the wind zone is the seventh line after the marker.
constexpr std::size_t kBloecke[7] = {31, 344, 644, 968, 1298, 1587, 1905};

std::string Beispiel() {
  std::ifstream datei(std::string(KARVELO_SOURCE_DIR) + "/tests/data/beispiele/fassade.krv",
                      std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

// The report's text in one line: line breaks and runs of blanks as one blank.
std::string Einzeilig(const std::string& text) {
  return karvelo::test::Squeezed(
      karvelo::ReplaceAll(karvelo::ReplaceAll(text, "\r", ""), "\n", " "));
}

class WindGrundlagenBerichtTest : public karvelo::test::GlobalsTest {};

TEST_F(WindGrundlagenBerichtTest, PanelsWithOtherWindDataAreNamedOnOpeningAndInTheLoadAssumptions) {
  struct Fall {
    const char* was;
    std::vector<std::size_t> zone3;    // panels set to wind zone 3 in the file
    std::vector<std::string> hinweis;  // parts of the opening note ({}: no note)
    std::vector<std::string> bericht;  // parts of the report's text
    std::vector<std::string> nicht;    // what the report must not say
  };
  const Fall faelle[] = {
      {"all alike",
       {},
       {},
       {"Druck w D,D,k 0,80 kN/m²"},
       {"Anders berechnet", "Diese Werte gelten"}},
      {"one panel of seven at zone 3",
       {4},
       {"Die meisten (6): Windlastzone 2", "„Süd OG Loggia“: Windlastzone 3, q_p = 0,95 kN/m²"},
       {"Druck w D,D,k 0,80 kN/m²",
        "Anders berechnet: „Süd OG Loggia“ mit Windlastzone 3, q_p = 0,95 kN/m².",
        "Diese Werte gelten für „Nord EG Achse 1-2“, „Nord OG Achse 1-2“"},
       {"Druck w D,D,k 0,95"}},
      {"only the first panel at zone 3",
       {0},
       {"Die meisten (6): Windlastzone 2", "„Nord EG Achse 1-2“: Windlastzone 3, q_p = 0,95 kN/m²"},
       {"Druck w D,D,k 0,80 kN/m²", "Diese Werte gelten für „Nord OG Achse 1-2“",
        "Anders berechnet: „Nord EG Achse 1-2“ mit Windlastzone 3, q_p = 0,95 kN/m²."},
       {"Druck w D,D,k 0,95"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<std::string> zeilen = karvelo::DateiZeilen(Beispiel());
    for (const std::size_t p : f.zone3) {
      ASSERT_EQ(zeilen.at(kBloecke[p] - 1), "$Platte");
      ASSERT_EQ(zeilen.at(kBloecke[p] + 6), "2");
      zeilen.at(kBloecke[p] + 6) = "3";
    }
    karvelo::Dokument d;
    const karvelo::DateiErgebnis e = d.AusText(karvelo::ZeilenAlsDatei(zeilen), "fassade.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    const std::string hinweise = karvelo::Join(e.Hinweise, "\n");
    if (f.hinweis.empty()) {
      EXPECT_EQ(hinweise, "");
    }
    for (const std::string& t : f.hinweis) EXPECT_TRUE(Contains(hinweise, t)) << hinweise;
    // Each panel keeps the zone it was computed with.
    for (std::size_t p = 0; p < 7; ++p) {
      const bool drei = std::find(f.zone3.begin(), f.zone3.end(), p) != f.zone3.end();
      EXPECT_EQ(d.FT[static_cast<int32_t>(p)].GetWindLastZone(), drei ? 3 : 2) << p;
    }

    karvelo::test::TempFolder tmp;
    const auto pdf = tmp.path() / "bericht.pdf";
    std::vector<std::string> meldungen;
    ASSERT_TRUE(PKH_pdfErstellen(d, std::vector<bool>(PKHAbschnitte, true), pdf.string(),
                                 [&](const std::string& m) { meldungen.push_back(m); }));
    EXPECT_TRUE(meldungen.empty()) << karvelo::Join(meldungen, "\n");
    const std::string text = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", pdf));
    for (const std::string& t : f.bericht) EXPECT_TRUE(Contains(text, t)) << t << "\n" << text;
    for (const std::string& t : f.nicht) EXPECT_FALSE(Contains(text, t)) << t;
  }
}

// Panels of very many sets of wind data: the lines naming them go on on the
// next page, under the page's title, and name every panel.
TEST_F(WindGrundlagenBerichtTest, ManySetsOfWindDataGoOnOnTheNextPageNamingEveryPanel) {
  karvelo::Dokument d;
  d.FE.Objekte.clear();
  for (int i = 1; i <= 40; ++i) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    TFertigteilEJ& p = *d.FE.Objekte.back();
    p.PlattenName = "Attika " + std::to_string(i);
    p.SetWindLastZone(5);
    p.Set_q_p(0.5f + 0.01f * static_cast<float>(i));
    p.Set_c_pe1_Druck(1);
    p.Set_c_pe1_Sog(-1);
    p.Neuberechnen();
  }
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "einspann.pdf";
  std::vector<std::string> meldungen;
  ASSERT_TRUE(PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true), pdf.string(),
                               [&](const std::string& m) { meldungen.push_back(m); }));
  EXPECT_TRUE(meldungen.empty()) << karvelo::Join(meldungen, "\n");
  const std::string text = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", pdf));
  EXPECT_TRUE(Contains(text, "Anders berechnet: „Attika 2“ mit")) << text.substr(0, 4000);
  EXPECT_TRUE(Contains(text, "Lastannahmen (Fortsetzung)"));
  EXPECT_TRUE(Contains(text, "Anders berechnet: „Attika 40“ mit q_p = 0,90 kN/m²."));
  EXPECT_FALSE(Contains(text, "…"));
}

// The tables state the unit weights of most panels, as they state the wind
// data; every other set of weights is named with its panels below them,
// and every panel of a set is named, however many: both reports.
TEST_F(WindGrundlagenBerichtTest, UnitWeightsOfMostPanelsAndEveryOtherSetWithItsPanels) {
  karvelo::Dokument d;
  ASSERT_TRUE(d.AusText(Beispiel(), "fassade.krv").Ok());
  // Panel 0 (brick slips of 21 kN/m³) with concrete of 28 kN/m³, panel 3 with
  // brick slips of 20 kN/m³.
  d.FT[0].SetBetonwichte(28);
  d.FT[3].SetRiemchenWichte(20);
  d.FT[3].SetRiemchenDicke(20);
  // Five panels more of the first panel's wind data: eleven in one set.
  for (int i = 0; i < 5; ++i) {
    d.FT.Objekte.push_back(d.FT[2].Clone());
    d.FT.Objekte.back()->PlattenName = "Ost " + std::to_string(i + 1);
  }
  d.FT[6].SetWindLastZone(3);
  for (auto& p : d.FT.Objekte) p->Neuberechnen();
  d.FE.Objekte.clear();
  for (const char* name : {"Attika 1", "Attika 2", "Attika 3"}) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE.Objekte.back()->PlattenName = name;
  }
  d.FE[2].SetBetonwichte(24);
  for (auto& p : d.FE.Objekte) p->Neuberechnen();

  karvelo::test::TempFolder tmp;
  const auto hz = tmp.path() / "hz.pdf";
  const auto ej = tmp.path() / "ej.pdf";
  ASSERT_TRUE(PKH_pdfErstellen(d, std::vector<bool>(PKHAbschnitte, true), hz.string(),
                               [](const std::string&) {}));
  ASSERT_TRUE(PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true), ej.string(),
                               [](const std::string&) {}));
  const std::string text = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", hz));
  for (const char* t :
       {"1.1 Stahlbeton Wichte γ 25,0 kN/m³",
        "Die Wichten gelten für „Nord OG Achse 1-2“, „Nord EG Achse 2-3“, „Süd OG Loggia“, "
        "„Süd EG Loggia“, „Ost Sockel“, „Ost 1“, „Ost 2“, „Ost 3“, „Ost 4“, „Ost 5“.",
        "Mit anderen Wichten berechnet: „Nord EG Achse 1-2“ mit Stahlbeton 28,00 kN/m³, Riemchen "
        "21,00 kN/m³.",
        "Mit anderen Wichten berechnet: „Ost Giebel Öffnung“ mit Riemchen 20,00 kN/m³.",
        "Diese Werte gelten für „Nord EG Achse 1-2“, „Nord OG Achse 1-2“, „Nord EG Achse 2-3“, "
        "„Ost Giebel Öffnung“, „Süd OG Loggia“, „Süd EG Loggia“, „Ost 1“, „Ost 2“, „Ost 3“, "
        "„Ost 4“, „Ost 5“.",
        "Anders berechnet: „Ost Sockel“ mit Windlastzone 3"}) {
    EXPECT_TRUE(Contains(text, t)) << t << "\n" << text.substr(0, 6000);
  }
  EXPECT_FALSE(Contains(text, "weitere"));
  const std::string einspann = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", ej));
  for (const char* t : {"Wichte γ 25,0 kN/m³", "Die Wichten gelten für „Attika 1“, „Attika 2“.",
                        "Mit anderen Wichten berechnet: „Attika 3“ mit Stahlbeton 24,00 kN/m³."}) {
    EXPECT_TRUE(Contains(einspann, t)) << t << "\n" << einspann.substr(0, 4000);
  }
}

// Where no two panels share their wind data the note says so, not "the
// most (1)"; a panel without a name is named by its place; a value not
// entered is named as such, not as 0.
TEST_F(WindGrundlagenBerichtTest, EveryPanelDifferentUnnamedOrWithoutAValue) {
  karvelo::Dokument d;
  d.FT.Objekte.clear();
  for (int32_t zone : {2, 3, 4}) {
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    d.FT.Objekte.back()->PlattenName = "Platte Zone " + std::to_string(zone);
    d.FT.Objekte.back()->SetWindLastZone(zone);
  }
  d.FT[0].PlattenName = "";
  d.FE.Objekte.clear();
  for (const char* name : {"Attika 1", "Attika 2"}) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE.Objekte.back()->PlattenName = name;
  }
  d.FE[1].SetGebaeudehoehe(30000);  // q_p by hand, not entered
  for (auto& p : d.FT.Objekte) p->Neuberechnen();
  for (auto& p : d.FE.Objekte) p->Neuberechnen();

  std::vector<const TFertigteil*> hz;
  for (const auto& p : d.FT.Objekte) hz.push_back(p.get());
  const std::string hinweis = karvelo::WindGrundlagenHinweis(hz, 9671);
  EXPECT_TRUE(Contains(hinweis,
                       "Die Platten auf Hängezugankern sind alle mit verschiedenen "
                       "Windgrundlagen berechnet"))
      << hinweis;
  EXPECT_FALSE(Contains(hinweis, "Die meisten"));
  EXPECT_TRUE(Contains(hinweis, "Platte 1 (ohne Namen): Windlastzone 2")) << hinweis;

  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "hz.pdf";
  ASSERT_TRUE(PKH_pdfErstellen(d, std::vector<bool>(PKHAbschnitte, true), pdf.string(),
                               [](const std::string&) {}));
  const std::string text = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", pdf));
  EXPECT_TRUE(Contains(text, "Diese Werte gelten für Platte 1 (ohne Namen).")) << text;

  const auto ej = tmp.path() / "ej.pdf";
  ASSERT_TRUE(PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true), ej.string(),
                               [](const std::string&) {}));
  const std::string einspann = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", ej));
  EXPECT_TRUE(Contains(einspann,
                       "Anders berechnet: „Attika 2“ mit Gebäudehöhe > 25 m, q_p nicht "
                       "eingegeben."))
      << einspann.substr(0, 4000);
  EXPECT_TRUE(Contains(einspann, "Attika 2: q_p muss eingegeben werden.")) << einspann;
  EXPECT_FALSE(Contains(einspann, "q_p = 0,00")) << einspann;
}

// The restraint report's page is German in both languages, the lines of
// other data with it.
TEST_F(WindGrundlagenBerichtTest, TheRestraintReportsLinesAreGermanAsItsPage) {
  globals_.English();
  karvelo::Dokument d;
  d.FE.Objekte.clear();
  for (const char* name : {"Attika 1", "Attika 2", "Attika 3"}) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE.Objekte.back()->PlattenName = name;
  }
  d.FE[0].SetWindLastZone(3);
  for (auto& p : d.FE.Objekte) p->Neuberechnen();
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "einspann.pdf";
  ASSERT_TRUE(PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true), pdf.string(),
                               [](const std::string&) {}));
  const std::string text = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", pdf));
  EXPECT_TRUE(Contains(text, "Lastannahmen")) << text.substr(0, 3000);
  EXPECT_TRUE(Contains(text, "Diese Werte gelten für „Attika 2“, „Attika 3“.")) << text;
  EXPECT_TRUE(Contains(text, "Anders berechnet: „Attika 1“ mit Windlastzone 3")) << text;
  EXPECT_FALSE(Contains(text, "These values hold"));
}

}  // namespace

// The restraint report's load assumptions name the panels of each set of
// wind data in the same way.
TEST_F(WindGrundlagenBerichtTest, TheRestraintReportNamesThePanelsOfOtherWindData) {
  karvelo::Dokument d;
  const char* namen[3] = {"Attika 1", "Attika 2", "Attika 3"};
  d.FE.Objekte.clear();
  for (const char* name : namen) {
    d.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
    d.FE.Objekte.back()->PlattenName = name;
    d.FE.Objekte.back()->SetGebaeudehoehe(15000);
    d.FE.Objekte.back()->SetWindLastZone(2);
  }
  d.FE[0].SetWindLastZone(3);
  for (auto& p : d.FE.Objekte) p->Neuberechnen();
  karvelo::test::TempFolder tmp;
  const auto pdf = tmp.path() / "einspann.pdf";
  ASSERT_TRUE(PKE_pdfErstellen(d, std::vector<bool>(PKEAbschnitte, true), pdf.string(),
                               [](const std::string&) {}));
  const std::string text = Einzeilig(karvelo::test::RunPoppler("pdftotext", "-q", pdf));
  for (const char* t :
       {"Druck w D,D,k 0,80 kN/m²", "Diese Werte gelten für „Attika 2“, „Attika 3“.",
        "Anders berechnet: „Attika 1“ mit Windlastzone 3, q_p = 0,95 kN/m²."}) {
    EXPECT_TRUE(Contains(text, t)) << t << "\n" << text.substr(0, 3000);
  }
}
