#pragma once
// The report fonts: Liberation Sans Regular, Bold and Italic, found through
// fontconfig and opened once with FreeType. The writer measures text with
// these metrics and the emitter draws with the very same FreeType faces, so
// layout and drawing agree glyph for glyph. Also the Symbol-encoding letters.
// Used by the PDF writer only.

#include <cairo.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "report/PdfWriter.h"

namespace karvelo::pdf {

// Metrics of one face in font units.
struct FontMetrics {
  bool ok = false;  // false: no font could be opened (fallback metrics)
  double unitsPerEm = 1000;
  double ascent = 905, descent = -212;
  // Centre of the underline (negative: below the baseline) and its thickness.
  double underlinePosition = -106, underlineThickness = 73;
  // Ink box of each glyph from its origin (y up): xMin, yMin, xMax, yMax.
  std::vector<std::array<int16_t, 4>> ink;
  std::vector<uint16_t> glyphOf;  // code point (BMP) -> glyph; 0: the font lacks it
  std::vector<uint16_t> advance;  // glyph -> advance width
  uint32_t Glyph(char32_t cp) const;
  // The ink box of a glyph; without a font one that covers any glyph.
  std::array<int16_t, 4> Ink(uint32_t glyph) const;
  double Advance(char32_t cp) const;
  // The advances of the ASCII characters, for measuring without a lookup
  // (filled once the font is open).
  std::array<double, 128> asciiAdvance{};
};

// The advance in font units of the character at byte `pos` of UTF-8 text,
// `pos` moved past it: Advance of NextCodePoint, ASCII without decoding.
inline double NextAdvance(const FontMetrics& m, std::string_view utf8, std::size_t& pos) {
  const auto b = static_cast<unsigned char>(utf8[pos]);
  if (b < 0x80 && m.ok) {
    ++pos;
    return m.asciiAdvance[b];
  }
  return m.Advance(NextCodePoint(utf8, pos));
}

// Opened once per face and kept for the whole run (thread-safe).
const FontMetrics& Metrics(PdfFace face);

// The cairo face of the same FreeType face the metrics come from; nullptr
// when the font could not be opened. Owned by this module for the whole run.
cairo_font_face_t* CairoFace(PdfFace face);

// The file fontconfig chose for the face, or what went wrong.
const std::string& FontSource(PdfFace face);

// The ink of one glyph rendered at kInkPixelsPerEm pixels per em without
// hinting: `rows` rows of `width` bytes (1 = ink), the first row `top` pixels
// above the baseline, the first column `left` pixels right of the origin.
// For layout checks; rendered on a face of its own, once per glyph.
inline constexpr int32_t kInkPixelsPerEm = 128;
struct GlyphInk {
  int32_t left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> on;
  bool At(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && column < width && row < rows &&
           on[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
              static_cast<std::size_t>(column)] != 0;
  }
};
// An empty bitmap when the font or glyph cannot be rendered.
const GlyphInk& InkBitmap(PdfFace face, uint32_t glyph);

// Sum of advance widths of UTF-8 text, in font units (no kerning). Advances
// are whole numbers, so the sum is exact and a text's sum is that of its
// parts.
double TextUnits(const FontMetrics& m, std::string_view utf8);

// The Symbol encoding's Latin letters replaced by the Greek letters they
// stand for; every other character unchanged.
std::string SymbolToGreek(std::string_view utf8);
char32_t SymbolToGreek(char32_t cp);

}  // namespace karvelo::pdf
