// Every page of every report of the example projects (tests/data/beispiele),
// laid out in German and in English with all sections chosen, passes the layout check
// of tests/report/LayoutPruefung.h: nothing cut, nothing printed over
// something else, no text below 5 pt but index and exponent marks, nothing
// outside the page frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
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

// The index styles of the older style table (Arial, bold and italic at 4 pt,
// and 2 pt inside a small exponent fraction) set indices and exponent marks
// small on purpose: "y,d", "pl,y,d", "o,d max", "2,6", "*". A text in them
// is allowed when it is such a mark: a few characters, and no number longer
// than an exponent ("346,00" is a value the engineer reads). A label, a
// footnote or a load combination below 5 pt is a finding.
bool IndexZeichen(const LayoutBefund& x) {
  if (x.Regel != "Schrift zu klein" || (x.Anderes != "4.0 pt" && x.Anderes != "2.0 pt")) {
    return false;
  }
  std::size_t zeichen = 0;
  bool zahl = true;
  for (const char c : x.Text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++zeichen;
    zahl = zahl && ((c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-');
  }
  return zeichen > 0 && zeichen <= 7 && (!zahl || zeichen <= 3);
}

// What the reports draw on purpose against the check: a finding is allowed
// when report, rule and text match, its other party begins with Anderes and
// it lies in the region (page mm) the entry names, so the same text placed
// elsewhere is checked again. Each with the reason it stands.
struct Erlaubt {
  const char* Bericht;
  const char* Regel;
  const char* Text;
  const char* Anderes;
  PdfBox Bereich;
  const char* Grund;
};

// clang-format off
constexpr Erlaubt kErlaubt[] = {
    {"PK-H", "Text auf Linie", "S", "", {84, 70, 177, 82},
     "the centre-of-gravity letter stands 0.6 mm right of its mark; in a section thinner than "
     "the letter it lies on the panel's face"},
    {"PK-E", "Text auf Linie", "S", "", {165, 76, 178, 98},
     "as above, restraint panel section"},
    {"PK-E", "Text über Text", "x", "\"s\"", {38, 104, 44, 124},
     "a force arrow's letter and its index stand 1.2 mm apart, the index 0.5 mm lower; bold "
     "\"x\" is wider than that"},
    {"PK-E", "Text auf Linie", "s", "", {38, 104, 44, 124},
     "the same index reaches the arrow's head below it"},
    {"PK-E", "Text auf Linie", " k", "", {156, 34, 168, 40},
     "the index of the handrail load q_k on its arrow"},
    {"PK-E", "Text auf Linie", "5,0", "", {170, 98, 178, 107},
     "a chain's number too short for its own segment stands on the chain's own tick"},
    {"PK-H", "Text über Text", "F", "\"D,Rd\"", {142, 205, 148, 212},
     "compression screw sheet: the header letters stand 2.5 mm before their column rule, the "
     "index 0.5 mm after it"},
    {"PK-H", "Text über Text", "t  * (b   - d  )", "\"D\"", {46, 228, 52, 234},
     "plate proof: the index D of d sits at a fixed offset inside the template's blanks"},
    {"PK-H", "Text auf Linie", " 3    * 1,10", "", {56, 240, 62, 246},
     "plate proof: the root sign is sized on a sample text and its bar ends over the 3"},
    {"PK-H", "Text auf Linie", "t=10", "", {170, 96, 178, 108},
     "the plate thickness stands 1 mm right of the plate's centre line; a narrow plate puts it "
     "over the plate's edge"},
    {"PK-H", "Text auf Linie", "t=15", "", {96, 46, 104, 57},
     "as above"},
    {"PK-H", "Text auf Linie", "40", "", {92, 37, 100, 46},
     "the leader of the screw's callout runs from the hole through the width chain above it"},
    {"VKA", "Text auf Linie", "ch", "", {150, 119, 161, 129},
     "5.11 sketch: the index of h_ch on the chain's own tick (a short chain)"},
    {"VKA", "Text auf Linie", "Ed,4", "", {147, 177, 155, 187},
     "the moment label of a screw right above an anchor: its index meets the anchor's line"},
};
// clang-format on

bool Innerhalb(const PdfBox& bereich, const PdfBox& ort) {
  return ort.x0 >= bereich.x0 && ort.x1 <= bereich.x1 && ort.y0 >= bereich.y0 &&
         ort.y1 <= bereich.y1;
}

const Erlaubt* Erlaubnis(const char* Bericht, const LayoutBefund& x) {
  for (const Erlaubt& e : kErlaubt) {
    if (x.Regel == e.Regel && std::string(Bericht) == e.Bericht && x.Text == e.Text &&
        x.Anderes.rfind(e.Anderes, 0) == 0 && Innerhalb(e.Bereich, x.Ort)) {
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
  globals_.InHouse();
  // Read from its bytes: no lock file is made beside the example, and the
  // German and the English run may read it at the same time.
  Dokument d;
  // Every panel and every part chosen, as the print selection's "Alle"
  // entries choose them.
  ASSERT_TRUE(karvelo::test::BeispielZumDrucken(f.Datei, d));
  const int32_t sprache = f.Englisch ? kEnglisch : kDeutsch;
  for (const BerichtAngabe& b : Berichte()) {
    PdfWriter QP;
    BerichtAufbauen(b.Art, d, std::vector<bool>(static_cast<std::size_t>(b.Abschnitte), true),
                    sprache, QP);
    // Laid out in the case's language: the page frame names the page so.
    const std::string seite = GetStringFromResource(305, sprache);
    ASSERT_GE(QP.PageCount(), 1);
    const std::vector<PdfOp>& ops = QP.Page(1).ops;
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                            [&](const PdfOp& op) {
                              return op.kind == PdfOpKind::Text && op.text.rfind(seite, 0) == 0;
                            }))
        << BerichtName(b.Art) << ": no \"" << seite << "\" in the page frame";
    // KARVELO_LAYOUT_PDF=<folder> keeps the reports to look at them.
    if (const char* ordner = std::getenv("KARVELO_LAYOUT_PDF")) {
      std::string n = f.Datei;
      QP.SaveToFile(std::string(ordner) + "/" + n.substr(0, n.find('.')) +
                    (f.Englisch ? "_en_" : "_de_") + BerichtName(b.Art) + ".pdf");
    }
    for (int32_t s = 1; s <= QP.PageCount(); ++s) {
      for (const LayoutBefund& x : test::LayoutPruefen(QP.Page(s))) {
        if (IndexZeichen(x)) continue;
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
