#include "report/PdfInk.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "report/PdfFonts.h"

namespace karvelo {
namespace {

constexpr double kMmPerPoint = 25.4 / 72;

bool Blank(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\t'; }

}  // namespace

std::vector<PdfInkGlyph> TextInkGlyphs(const PdfOp& op) {
  std::vector<PdfInkGlyph> glyphs;
  if (op.kind != PdfOpKind::Text) return glyphs;
  const pdf::FontMetrics& m = pdf::Metrics(op.face);
  const double mm = op.size * kMmPerPoint / m.unitsPerEm;  // page mm per font unit
  const double a = op.angle * std::acos(-1.0) / 180;
  // Along the baseline and towards the ascent, on the page (y down; turned
  // text turns counter-clockwise).
  const double dx = std::cos(a), dy = -std::sin(a);
  const double nx = -std::sin(a), ny = -std::cos(a);
  double pen = 0;  // font units along the baseline
  int32_t word = 0;
  bool inWord = false;
  for (char32_t cp : Utf8ToUtf32(op.text)) {
    if (Blank(cp)) {
      if (inWord) ++word;
      inWord = false;
    } else {
      inWord = true;
      const uint32_t glyph = m.Glyph(cp);
      const std::array<int16_t, 4> ink = m.Ink(glyph);
      // A glyph without outline adds nothing.
      if (ink[2] > ink[0] && ink[3] > ink[1]) {
        PdfBox b{1e300, 1e300, -1e300, -1e300};
        for (double u : {pen + ink[0], pen + ink[2]}) {
          for (double v : {static_cast<double>(ink[1]), static_cast<double>(ink[3])}) {
            const double x = op.x + (u * dx + v * nx) * mm;
            const double y = op.y + (u * dy + v * ny) * mm;
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
          }
        }
        glyphs.push_back({b, word, glyph, pen});
      }
    }
    pen += m.Advance(cp);
  }
  return glyphs;
}

bool GlyphInkCovers(const PdfOp& op, const PdfInkGlyph& g, double x, double y) {
  if (op.kind != PdfOpKind::Text) return false;
  const pdf::FontMetrics& m = pdf::Metrics(op.face);
  const double mm = op.size * kMmPerPoint / m.unitsPerEm;
  if (!(mm > 0)) return false;
  const double a = op.angle * std::acos(-1.0) / 180;
  const double dx = std::cos(a), dy = -std::sin(a);
  const double nx = -std::sin(a), ny = -std::cos(a);
  const double px = x - op.x, py = y - op.y;
  const double u = (px * dx + py * dy) / mm - g.pen;  // font units from the glyph's origin
  const double v = (px * nx + py * ny) / mm;          // up from the baseline
  const double s = pdf::kInkPixelsPerEm / m.unitsPerEm;
  if (!(std::fabs(u * s) < 1e6 && std::fabs(v * s) < 1e6)) return false;
  const pdf::GlyphInk& ink = pdf::InkBitmap(op.face, g.glyph);
  const auto col = static_cast<int32_t>(std::floor(u * s)) - ink.left;
  const auto row = ink.top - 1 - static_cast<int32_t>(std::floor(v * s));
  return ink.At(col, row);
}

std::vector<PdfBox> TextInkBoxes(const PdfOp& op) {
  std::vector<PdfBox> boxes;
  int32_t word = -1;
  for (const PdfInkGlyph& g : TextInkGlyphs(op)) {
    if (g.word != word) {
      boxes.push_back(g.box);
      word = g.word;
      continue;
    }
    PdfBox& b = boxes.back();
    b.x0 = std::min(b.x0, g.box.x0);
    b.y0 = std::min(b.y0, g.box.y0);
    b.x1 = std::max(b.x1, g.box.x1);
    b.y1 = std::max(b.y1, g.box.y1);
  }
  return boxes;
}

}  // namespace karvelo
