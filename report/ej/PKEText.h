#pragma once
// Text placed into a table cell of the restraint report: a text wider than
// its cell (a long panel name, a large number with its unit) is set smaller,
// down to 60 % of the style's size, and beyond that cut and ended with "…",
// so it never runs into the next column.

#include <string>

#include "report/framework/PdfDokument.h"

// Draws Text at (x, y) in the current font and alignment within Breite mm;
// the text size is the same afterwards. The frame's rule with the report's
// smallest share.
inline void PKE_TextImFeld(PdfWriter& QP, float x, float y, const std::string& Text, float Breite) {
  TPdfDokument::TextImFeld(QP, x, y, Text, Breite, 0.6);
}
