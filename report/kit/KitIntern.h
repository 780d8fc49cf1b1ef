#pragma once
// Helpers shared by the sources of the drawing kit (not for report pages).

#include <cmath>
#include <cstdint>
#include <string>

#include "report/framework/PdfDokument.h"

namespace karvelo::kit {

// Paper millimetres in drawing units under the document's scale; a scale
// that is not usable counts as 0.0001, as when it is set.
inline float Papier(const TPdfDokument& Dok, float mm) {
  const float s = Dok.Skalieren;
  return mm / ((std::isfinite(s) && s > 0) ? s : 0.0001f);
}

// Dimension chains of the panel drawings of both panel kinds: the length in
// centimetres with one decimal, styles 2 and 3; Richtung as in
// MaszketteWaagerecht; the vertical one always uses Richtung 1.
void Kette(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Laenge,
           int32_t Richtung);
void KetteSenkrecht(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Laenge);

// Upper bound of the lines of one hatching, grid, weld seam or tile row: a
// box whose size is not finite or absurdly large for its spacing draws no
// more than this instead of running without end.
constexpr int32_t kMaxStriche = 100000;

// Line style of the fastener pieces: Linie 0 a hidden piece (dashed 0.2 with
// dash HiddenDash, outline only), any other value a visible one (solid 0.25,
// fill white, filled and outlined). Returns the draw option.
int32_t LinienStil(const TPdfDokument& Dok, PdfWriter& QP, int32_t Linie, float HiddenDash = 1.5f);

// A number read from a sleeve designation part with either decimal
// separator; false when it is not a number.
bool Zahl(const std::string& Teil, float& Wert);

}  // namespace karvelo::kit
