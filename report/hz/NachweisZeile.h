#pragma once
// The formula rows of the hanger report's verification pages (hangers,
// compression screws, compression-tension anchors): one layout shared by the
// three page kinds.
//
// A row stands on its baseline y (mm from the page top) and uses the column
// stops Dok.tabs[1..9] (20, 23, 28, 33, 53, 58, 88, 93, 126 mm in this
// report): symbol at stop 2 with its index in style 3 just right of it and
// 0.5 mm below the line; the symbolic term at stop 4 (text, then a fraction
// at stop 4 + its width); the numeric term at stop 6 likewise; the result at
// stop 8; a grey explanation in braces at stop 9. An "=" stands at stop 3
// when the row has a symbolic term, at stop 5 when it has a numeric term, and
// at stop 7 when it has a symbol and a result. Texts in style 2 of the older
// table; Greek letters are Latin letters in a Symbol style (4, or 11 bold).
// The pages are German in every language; numbers use the decimal separator
// of the settings (Dezimaltrenner), also inside the fixed factors of the formulas.

#include <cstdint>
#include <string>

#include "report/framework/PdfDokument.h"
#include "report/kit/Formelsatz.h"

namespace karvelo::hznachweis {

// From the formula kit: the column stop k (1..9) of the document, a fixed
// number of a formula ("1,35", "0,2 cm") with the separator chosen at start,
// Runden (Zahl, Stellen), and a utilisation with the decimals that show the
// side of its limit.
using formelsatz::Auslastungszahl;
using formelsatz::R;
using formelsatz::Spalte;
using formelsatz::Zahl;

// A length given in mm, printed in cm with Stellen decimals.
std::string Cm(float mm, int32_t Stellen = 1);

struct TFormelZeile {
  std::string Symbol;      // at stop 2
  int32_t SymbolStil = 2;  // 2, or 4 / 11 for a Greek letter
  std::string Index;       // style 3 at stop 2 + IndexDx, 0.5 mm below
  float IndexDx = 2;
  std::string Term1;       // symbolic term (style 2) at stop 4
  std::string Z1, N1;      // its fraction at stop 4 + width of Term1
  int32_t Z1Stil = 2;      // styles of that fraction's numerator and
  int32_t N1Stil = 2;      //   denominator (4 for Greek letters)
  std::string Term2;       // numeric term at stop 6 (+ v2)
  std::string Z2, N2;      // its fraction at stop 6 + v2 + width of Term2
  bool Einheit2Z = false;  // the numeric fraction as a fraction with units
  bool Einheit2N = false;  //   (kN/cm² behind the numerator / denominator)
  std::string Index2;      // index of a symbol in the numeric column (stop 6 + 1.5)
  std::string Trenner5;    // replaces the "=" at stop 5 (e.g. "≥")
  int32_t Trenner5Stil = 2;
  std::string Wert;          // result at stop 8 (+ vE)
  bool WertEinheit = false;  // a unit fraction kN/cm² behind the result
  std::string Info;          // explanation at stop 9 (+ InfoDx), grey
  float InfoDx = 0;          // room left for a mark at stop 9
  float v2 = 0;              // shift of the second "=" and the numeric term
  float vE = 0;              // shift of the last "=" and the result (at least
                             //   so far that they stand 1.5 mm behind the numeric term)
};

// Where the row's two terms ended: the widths of Term1 and Term2 in style 2,
// for the overlays the pages set into the blanks of the terms.
struct TZeilenBreiten {
  float w = 0;
  float w2 = 0;
};

// Draws the row on the baseline y and returns the term widths. Leaves the
// text colour black and style 2 (or the last fraction's style) selected.
TZeilenBreiten FormelZeile(const TPdfDokument& Dok, PdfWriter& QP, const TFormelZeile& Z, float y);

// A row comparing a value with the bound it must keep (an edge distance, a
// thickness; mm): "Symbol = Wert >= GrenzSymbol = Grenze {Info}". Haelt is
// the model's check of it. The sign follows the check ("≥", or "<" where the
// value falls short), the numbers get the decimals that show the side they
// lie on (149,6 mm < 150 mm, never 150 mm < 150 mm), and a value that falls
// short gets the cross of a failed check at stop 9, its explanation behind
// the cross: a proof never passes a bound the verdict fails.
struct TGrenzVergleich {
  std::string Symbol, Index;
  float Wert = 0;
  std::string GrenzSymbol, GrenzIndex;
  float Grenze = 0;
  std::string Info;
  bool Haelt = true;
  float IndexDx = 1.5f;
};
void GrenzVergleichsZeile(const TPdfDokument& Dok, PdfWriter& QP, const TGrenzVergleich& V,
                          float y);
// The room a mark at stop 9 takes before the explanation behind it (mm).
inline constexpr float kMarkenRaum = 7;

// Block heading: style 15 at stop 1.
void Ueberschrift(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text, float y);
// Text in style Stil at (x, y), left-aligned.
void Text(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
          int32_t Stil = 2);
// Index text (style 3) at (x, y).
void Index(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text);
// A unit fraction "kN" over "cm²" (style 2) at x on the line y.
void EinheitBruch(const TPdfDokument& Dok, PdfWriter& QP, float x, float y);
// The overbar of a letter (lambda with a bar): a line 2 mm long at x.
void Querstrich(PdfWriter& QP, float x, float y);
// The grey box of a governing relation: Formelkasten at (stop 2 - 1, y - zh),
// stop 5 - stop 2 wide and 1.5 zh high; the fill is white again afterwards.
void RelationsKasten(const TPdfDokument& Dok, PdfWriter& QP, float y);
// Style 2, text width in mm.
float Breite(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text, int32_t Stil = 2);
// Blanks in style 2, as few as make at least Mindestbreite mm (at least
// one): the room a term leaves for a letter or a sign set over it, measured
// in the report's font rather than counted, so the letter never covers the
// text behind it.
std::string Luecke(const TPdfDokument& Dok, PdfWriter& QP, float Mindestbreite);
// The room of a Greek letter (style 11) with an index (style 3) 1.5 mm to
// the right of its left edge, and a small gap behind them.
float BuchstabeMitIndex(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Buchstabe,
                        const std::string& IndexText);

}  // namespace karvelo::hznachweis
