#pragma once
// Where the ink of a recorded text lies on the page: the boxes the glyphs of
// each word cover, measured with the very glyph outlines the writer embeds.
// Layout checks compare these boxes with one another and with the lines of
// a page; a text's advance box would claim the blanks that formula
// templates leave for indices and bars.

#include <cstdint>
#include <vector>

#include "report/PdfWriter.h"

namespace karvelo {

struct PdfBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // page mm, y down; x0 <= x1, y0 <= y1
};

// The ink box of each glyph of a text operation that has ink, in page mm as
// drawn (for turned text the axis-parallel box around the turned glyph), with
// the number of the word it belongs to (words are runs of characters between
// blanks, counted from 0). An operation that is not text gives none.
struct PdfInkGlyph {
  PdfBox box;
  int32_t word = 0;
  uint32_t glyph = 0;  // glyph number in the run's face
  double pen = 0;      // the glyph's origin along the baseline, font units
};
std::vector<PdfInkGlyph> TextInkGlyphs(const PdfOp& op);

// Whether the ink of glyph `g` of text operation `op` covers the page point
// (x, y), page mm (the glyph's outline rendered at 128 pixels per em).
bool GlyphInkCovers(const PdfOp& op, const PdfInkGlyph& g, double x, double y);

// One box per word: the union of its glyphs' boxes.
std::vector<PdfBox> TextInkBoxes(const PdfOp& op);

}  // namespace karvelo
