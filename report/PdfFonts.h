#pragma once
// Metrics of the report fonts, read from the Liberation Sans files, and the
// Symbol-encoding letters. Used by the PDF writer only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/PdfWriter.h"

namespace karvelo::pdf {

// The folder of the report fonts and the file of each face.
std::string FontFile(PdfFace face);

// Horizontal metrics of one face in font units.
struct FontMetrics {
  bool ok = false;             // false: the file could not be read (fallback metrics)
  double unitsPerEm = 1000;
  double ascent = 905, descent = -212;
  std::vector<uint16_t> glyphOf;   // code point (BMP) -> glyph
  std::vector<uint16_t> advance;   // glyph -> advance width
  double Advance(char32_t cp) const;
};

// Read once per face and kept for the whole run (thread-safe).
const FontMetrics& Metrics(PdfFace face);

// Sum of advance widths of UTF-8 text, in ems.
double TextWidthEm(const FontMetrics& m, std::string_view utf8);

// The Symbol encoding's Latin letters replaced by the Greek letters they
// stand for; every other character unchanged.
std::string SymbolToGreek(std::string_view utf8);

}  // namespace karvelo::pdf
