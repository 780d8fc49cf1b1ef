// The layout check itself: each kind of fault planted on an otherwise clean
// framed page is found under its own rule and names the text concerned, and
// the clean page has no finding. Without this, a check that stopped seeing
// a kind of fault would let every report page pass.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "report/PdfWriter.h"
#include "tests/report/LayoutPruefung.h"

namespace karvelo {
namespace {

struct Pflanze {
  const char* Name;
  std::function<void(PdfWriter&)> Zeichnen;
  const char* Regel;  // nullptr: the page must stay clean
  const char* Text;
};

// A portrait page with the reports' frame and two texts well apart.
void SaubereSeite(PdfWriter& w) {
  w.SelectFont(w.AddTrueTypeFont("Arial", 0));
  w.SetTextSize(10);
  w.SetLineWidth(0.3);
  w.DrawBox(15, 5, 180, 270, 0);
  w.DrawText(40, 60, "Wandanschluss");
  w.DrawText(40, 90, "Deckenanschluss");
}

TEST(LayoutPruefungTest, EachPlantedFaultIsFoundUnderItsRuleAndTheCleanPageHasNone) {
  const std::vector<Pflanze> faelle = {
      {"clean page", [](PdfWriter&) {}, nullptr, ""},
      {"text over text", [](PdfWriter& w) { w.DrawText(42, 60, "Lasche"); }, "Text über Text",
       "Wandanschluss"},
      {"line through a text", [](PdfWriter& w) { w.DrawLine(45, 50, 45, 70); }, "Text auf Linie",
       "Wandanschluss"},
      {"fill painted over a text",
       [](PdfWriter& w) {
         w.SetFillColor(1, 1, 1);
         w.DrawBox(44, 55, 4, 10, 1);
       },
       "Text verdeckt", "Wandanschluss"},
      {"text below 5 pt",
       [](PdfWriter& w) {
         w.SetTextSize(4.5);
         w.DrawText(40, 120, "Index");
       },
       "Schrift zu klein", "Index"},
      {"text across the frame", [](PdfWriter& w) { w.DrawText(190, 150, "Randtext"); },
       "Außerhalb des Rahmens", "Randtext"},
      {"box that drops lines",
       [](PdfWriter& w) {
         w.DrawTextBox(40, 150, 20, 4, "eins zwei drei vier fünf sechs sieben", 1);
       },
       "Text abgeschnitten", nullptr},
  };
  for (const Pflanze& f : faelle) {
    SCOPED_TRACE(f.Name);
    PdfWriter w;
    SaubereSeite(w);
    f.Zeichnen(w);
    const std::vector<test::LayoutBefund> befunde = test::LayoutPruefen(w.Page(1));
    if (f.Regel == nullptr) {
      for (const auto& b : befunde) ADD_FAILURE() << b.Beschreibung();
      continue;
    }
    bool gefunden = false;
    for (const auto& b : befunde) {
      if (b.Regel == f.Regel && (f.Text == nullptr || b.Text.find(f.Text) != std::string::npos))
        gefunden = true;
    }
    std::string alle;
    for (const auto& b : befunde) alle += "\n  " + b.Beschreibung();
    EXPECT_TRUE(gefunden) << "expected " << f.Regel << ", found:" << alle;
  }
}

}  // namespace
}  // namespace karvelo
