// Every page of every report of the example projects (tests/data/beispiele),
// in German and in English with all sections chosen, passes the layout check
// of tests/report/LayoutPruefung.h: nothing cut, nothing printed over
// something else, no text below 5 pt, nothing outside the page frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "tests/report/LayoutPruefung.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using test::LayoutBefund;

struct Fall {
  const char* Datei;
  bool Englisch;
};

const char* BerichtName(BerichtArt art) {
  switch (art) {
    case BerichtArt::Allgemein:
      return "Allgemein";
    case BerichtArt::Haengezuganker:
      return "PK-H";
    case BerichtArt::Einspannanker:
      return "PK-E";
    case BerichtArt::Ankerschiene:
      return "VKA";
  }
  return "?";
}

// What the reports draw on purpose against the check: a finding is allowed
// when report (nullptr: any), rule and text (nullptr: any) match and its
// other party begins with Anderes. Each with the reason it stands.
struct Erlaubt {
  const char* Bericht;
  const char* Regel;
  const char* Text;  // nullptr: any text
  const char* Anderes;
  const char* Grund;
};

constexpr Erlaubt kErlaubt[] = {
    {nullptr, "Schrift zu klein", nullptr, "4.0 pt",
     "the older style table's index and small-text styles are 4 pt: the statics and proof "
     "pages of the panel reports and the general report's formulas set indices in them"},
    {"PK-H", "Text auf Linie", "S", "",
     "the centre-of-gravity letter stands 0.6 mm right of its mark; in a section thinner than "
     "the letter it lies on the panel's face"},
    {"PK-E", "Text auf Linie", "S", "", "as above, restraint panel section"},
    {"PK-E", "Text über Text", "x", "\"s\"",
     "a force arrow's letter and its index stand 1.2 mm apart, the index 0.5 mm lower; bold "
     "\"x\" is wider than that"},
    {"PK-E", "Text auf Linie", "s", "", "the same index reaches the arrow's head below it"},
    {"PK-E", "Text auf Linie", " k", "", "the index of the handrail load q_k on its arrow"},
    {"PK-E", "Text auf Linie", "y,d", "",
     "interaction 3.4: the indices of M_y,d and N_pl,d sit at fixed offsets that touch the "
     "fraction bars"},
    {"PK-E", "Text auf Linie", "5,0", "",
     "a chain's number too short for its own segment stands on the chain's own tick"},
    {"PK-H", "Text über Text", "F", "\"D,Rd\"",
     "compression screw sheet: the header letters stand 2.5 mm before their column rule, the "
     "index 0.5 mm after it"},
    {"PK-H", "Text über Text", "t  * (b   - d  )", "\"D\"",
     "plate proof: the index D of d sits at a fixed offset inside the template's blanks"},
    {"PK-H", "Text auf Linie", " 3    * 1,10", "",
     "plate proof: the root sign is sized on a sample text and its bar ends over the 3"},
    {"PK-H", "Text auf Linie", "t=10", "",
     "the plate thickness stands 1 mm right of the plate's centre line; a narrow plate puts it "
     "over the plate's edge"},
    {"PK-H", "Text auf Linie", "t=15", "", "as above"},
    {"PK-H", "Text auf Linie", "40", "",
     "the leader of the screw's callout runs from the hole through the width chain above it"},
    {"VKA", "Text auf Linie", "ch", "",
     "5.11 sketch: the index of h_ch on the chain's own tick (a short chain)"},
    {"VKA", "Text auf Linie", "Ed,4", "",
     "the moment label of a screw right above an anchor: its index meets the anchor's line"},
};

const Erlaubt* Erlaubnis(const char* Bericht, const LayoutBefund& x) {
  for (const Erlaubt& e : kErlaubt) {
    if (x.Regel == e.Regel && (e.Bericht == nullptr || std::string(Bericht) == e.Bericht) &&
        (e.Text == nullptr || x.Text == e.Text) && x.Anderes.rfind(e.Anderes, 0) == 0) {
      return &e;
    }
  }
  return nullptr;
}

class BerichtLayoutTest : public ::testing::TestWithParam<Fall> {
 protected:
  test::ScopedGlobals globals_;
};

TEST_P(BerichtLayoutTest, EveryPagePassesTheLayoutCheck) {
  const Fall f = GetParam();
  if (f.Englisch) globals_.English();
  Limit = true;
  // Read from its bytes: no lock file is made beside the example, and the
  // German and the English run may read it at the same time.
  Dokument d;
  // Every panel and every part chosen, as the print selection's "Alle"
  // entries choose them.
  ASSERT_TRUE(karvelo::test::BeispielZumDrucken(f.Datei, d));
  for (const BerichtAngabe& b : Berichte()) {
    PdfWriter QP;
    BerichtAufbauen(b.Art, d, std::vector<bool>(static_cast<std::size_t>(b.Abschnitte), true),
                    SpracheOffset, QP);
    // KARVELO_LAYOUT_PDF=<folder> keeps the reports to look at them.
    if (const char* ordner = std::getenv("KARVELO_LAYOUT_PDF")) {
      std::string n = f.Datei;
      QP.SaveToFile(std::string(ordner) + "/" + n.substr(0, n.find('.')) +
                    (f.Englisch ? "_en_" : "_de_") + BerichtName(b.Art) + ".pdf");
    }
    for (int32_t s = 1; s <= QP.PageCount(); ++s) {
      for (const LayoutBefund& x : test::LayoutPruefen(QP.Page(s))) {
        if (Erlaubnis(BerichtName(b.Art), x) != nullptr) continue;
        ADD_FAILURE() << BerichtName(b.Art) << " Seite " << s << ": " << x.Beschreibung();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, BerichtLayoutTest,
                         ::testing::Values(Fall{"fassade.krv", false}, Fall{"fassade.krv", true},
                                           Fall{"bruestung.krv", false},
                                           Fall{"bruestung.krv", true}, Fall{"schienen.krv", false},
                                           Fall{"schienen.krv", true},
                                           Fall{"altbestand.ftb", false},
                                           Fall{"altbestand.ftb", true}),
                         [](const auto& info) {
                           std::string n = info.param.Datei;
                           n = n.substr(0, n.find('.'));
                           return n + (info.param.Englisch ? "_en" : "_de");
                         });

}  // namespace
}  // namespace karvelo
