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
};

// Opened once per face and kept for the whole run (thread-safe).
const FontMetrics& Metrics(PdfFace face);

// The cairo face of the same FreeType face the metrics come from; nullptr
// when the font could not be opened. Owned by this module for the whole run.
cairo_font_face_t* CairoFace(PdfFace face);

// The file fontconfig chose for the face, or what went wrong.
const std::string& FontSource(PdfFace face);

// Sum of advance widths of UTF-8 text, in ems (no kerning).
double TextWidthEm(const FontMetrics& m, std::string_view utf8);

// The Symbol encoding's Latin letters replaced by the Greek letters they
// stand for; every other character unchanged.
std::string SymbolToGreek(std::string_view utf8);

}  // namespace karvelo::pdf
