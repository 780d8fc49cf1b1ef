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
#include "report/ej/PKEBericht.h"
#include "report/hz/PKHBericht.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Contains;

// The panels' blocks in the facade example begin on these lines ("$Platte");
// the wind zone is the seventh line after the marker.
constexpr std::size_t kBloecke[7] = {28, 341, 641, 965, 1295, 1584, 1902};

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

// Panels of very many sets of wind data: the lines naming them end above
// the page's frame, marked as cut, and the report's pages stay as counted.
TEST_F(WindGrundlagenBerichtTest, ManySetsOfWindDataEndAboveThePagesFrame) {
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
  EXPECT_TRUE(Contains(text, "…"));
  EXPECT_FALSE(Contains(text, "„Attika 40“ mit"));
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
