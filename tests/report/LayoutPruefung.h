#pragma once
// The layout check of a recorded page: what an engineer reading the printed
// page would see as a fault, found from the display list.
//
//   - "Text über Text": the ink of two text runs overlaps (word by word, with
//     the glyph boxes the writer embeds, so the blanks a formula template
//     leaves for an index or a fraction bar do not count).
//   - "Text auf Linie": a stroked line, box edge, circle or path crosses the
//     ink of a text.
//   - "Text verdeckt": a fill painted after a text covers part of its ink.
//   - "Schrift zu klein": a text set below 5 pt.
//   - "Außerhalb des Rahmens": a text or drawing that crosses the page frame's
//     outline or leaves the sheet; a text lies either inside the frame or
//     wholly in the margin (the footer).
//   - "Text abgeschnitten": a text box that dropped lines it could not hold.
//
// What a page draws on purpose against these rules is named in the
// allow-list of the test that runs the check, each entry with its reason.

#include <string>
#include <vector>

#include "report/PdfInk.h"
#include "report/PdfWriter.h"

namespace karvelo::test {

struct LayoutBefund {
  std::string Regel;    // one of the rule names above
  std::string Text;     // the text concerned (the first of two)
  std::string Anderes;  // the other text, the line ("Linie (x1,y1)-(x2,y2)") or ""
  PdfBox Ort;           // where: the ink box of the word concerned
  std::string Beschreibung() const;
};

// Every finding of one page, in a stable order.
std::vector<LayoutBefund> LayoutPruefen(const PdfPage& page);

// The smallest text size a report may use, points.
inline constexpr double kKleinsteSchrift = 5.0;

}  // namespace karvelo::test
