#pragma once
// The formula kit of the proof pages of the hanger, restraint and channel
// reports: formulas written piece by piece (texts, symbols with their
// indices and exponents, Greek letters, fractions that may hold fractions,
// root signs, room), the two rules that set them, the running formula of
// the older style table, and what every proof page needs around them: the
// report's column stops and the numbers, factors and distances as the
// formulas print them.
//
// Two rules set a formula, each placing every index, exponent and fraction
// after the text before it whatever the numbers' widths and the language:
// - Setzen measures each part: a fraction's bar lies on the formula's axis
//   (a quarter of the body text's height above the baseline) and its
//   numerator and denominator keep clear of it by their own extent, so
//   fractions may hold fractions and formulas of any height stand apart.
// - SetzenFest sets a fraction's parts at fixed offsets from the line (for
//   pages whose lines stand one text height apart): the numerator half a
//   text height above, the denominator half a text height below, or 6 mm
//   below when it holds fractions itself (a two-level fraction).
//
// Positions are page mm (text positions are baselines). The pieces' styles
// are ids of the newer style table (SchriftartsetzenNeu): 2 indices, 3 indices of
// indices, 5 body, 6 bold body, 7 bold indices, 12 Symbol (Latin letters
// print Greek: "g" gamma, "y" psi, "a" alpha, "h" eta, "p" pi, "s" sigma,
// "b" beta).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/framework/PdfDokument.h"

namespace formelsatz {

// --- Pieces -------------------------------------------------------------------------------

struct TTeil;
using TFormel = std::vector<TTeil>;

// One piece of a formula.
struct TTeil {
  enum class Art {
    Text,     // Text in Stil on the baseline (moved down by dy)
    Skript,   // Text lowered by i_u and Oben raised by i_o, one above the other (Stil)
    Bruch,    // Zaehler over Nenner with a bar
    Wurzel,   // Zaehler under a root sign
    Abstand,  // mm of room
  };
  Art art = Art::Text;
  std::string Text;  // Text; Skript: the lower index
  std::string Oben;  // Skript: the upper index or exponent
  int32_t Stil = 5;
  TFormel Zaehler, Nenner;
  float mm = 0;
  float dy = 0;  // Text: moved down by dy (up when negative)
};

// Text in style 5 (or Stil).
TTeil Tx(const std::string& s, int32_t Stil = 5);
// A Greek letter: the Latin letter in the Symbol style 12 (or Stil).
TTeil Gr(const std::string& s, int32_t Stil = 12);
// Indices of the piece before: Unten lowered, Oben raised, in style 2 (or
// Stil).
TTeil Ix(const std::string& Unten, const std::string& Oben = "", int32_t Stil = 2);
// An exponent: raised text in style 2.
TTeil Hoch(const std::string& s);
// An exponent with an index of its own ("k" with "13": k13 raised).
TFormel Exponent(const TPdfDokument& Dok, const std::string& s, const std::string& Index);
TTeil Br(TFormel Zaehler, TFormel Nenner);
// A root sign over a formula, or over a text in style 5.
TTeil Wz(TFormel Radikand);
TTeil Wz(const std::string& Radikand);
TTeil Ab(float mm);
// The letter Buchstabe (style Stil) with its lower and upper index (style
// 2; 7 after a letter in style 6).
TFormel Sym(const std::string& Buchstabe, const std::string& Unten = "",
            const std::string& Oben = "", int32_t Stil = 5);
// A Greek symbol: the Symbol-font letter with its indices.
TFormel GrSym(const std::string& Buchstabe, const std::string& Unten = "",
              const std::string& Oben = "");
// Joins formulas; a string joins as a text in style 5.
TFormel operator+(TFormel a, const TFormel& b);
TFormel operator+(TFormel a, const TTeil& b);
TFormel operator+(TFormel a, const std::string& b);
// Letter with indices times the factors: "N_Rk,c^0 * psi_ch,s,N * psi_re,N"
// for Sym("N", "Rk,c", "0") and the factors' indices (Greek letter Faktor).
TFormel Produkt(TFormel Basis, const std::vector<std::string>& Faktoren,
                const std::string& Faktor = "y");

// --- Setting ------------------------------------------------------------------------------

// Extent of a formula about its baseline, mm.
struct TMass {
  float Breite = 0;
  float Ueber = 0;  // above the baseline
  float Unter = 0;  // below the baseline
};
// The measuring rule: the extent of F, and F set from (x, y) (y its
// baseline) returning its width.
TMass Messen(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F);
float Setzen(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F);
// The fixed rule: F set from (x, y), returning its width (with Zeichnen
// false it only measures). A root's radicand is set as the text of its
// pieces in style 5.
float SetzenFest(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F,
                 bool Zeichnen = true);
float BreiteFest(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F);

// --- Columns and numbers -----------------------------------------------------------------

// The column stop k of the report (Dok.tabs[k]), mm; raises
// std::out_of_range when the document has fewer stops.
float Spalte(const TPdfDokument& Dok, int32_t k);
// A fixed number of a formula ("0,5", "1,35") with the decimal comma
// replaced by the separator chosen at start.
std::string Zahl(std::string_view Literal);
// Runden with n decimals, and with a unit.
std::string R(float v, int32_t n);
std::string mm(float v, int32_t n = 0);
std::string kN(float v, int32_t n = 2);
std::string Nm(float v, int32_t n = 2);
// A utilisation as its proof line prints it beside its mark: two decimals,
// more where two would hide which side of the limit it lies on (1,001, not
// 1,00, beside the red warning).
std::string Auslastungszahl(float u, float Grenze = 1.0f);
// A length in its shortest form: whole mm, or one decimal when it has one
// (22,5, not 22).
std::string Kurz(float v);
// A factor: 1 decimal when at least 1, else 2.
std::string Faktor(float v);
// An edge distance or thickness: whole mm + " mm", or the infinity sign when
// it is not above 0 (not set).
std::string Rand(float c);
// A text of N blanks (none for N below 1).
std::string Blanks(int32_t N);

// --- The older style table ---------------------------------------------------------------

inline constexpr int32_t kAltText = 2;
inline constexpr int32_t kAltIndex = 3;

// A formula in the older style table (Schriftartsetzen: 2 text, 3 indices,
// 4 Greek letters), laid out from left to right from (x, y) as it is
// written: texts, fractions, raised and lowered small texts, each placed
// after the one before by its measured width. For formulas whose parts are
// values of varying length.
class FormelLauf {
 public:
  FormelLauf(const TPdfDokument& Dok, PdfWriter& QP, float x, float y);
  FormelLauf& Text(const std::string& T, int32_t Stil = kAltText);
  FormelLauf& Bruch(const std::string& Zaehler, const std::string& Nenner, int32_t StilZ = kAltText,
                    int32_t StilN = kAltText);
  // A fraction of symbols with indices: Z with index Zi over N with index
  // Ni (symbols in style 2, indices in style 3).
  FormelLauf& SymbolBruch(const std::string& Z, const std::string& Zi, const std::string& N,
                          const std::string& Ni);
  // A small fraction raised as an exponent: symbols (style 3 over style 3),
  // or, with Werte, numbers, set at the smallest readable size (a value is
  // read, not an index mark).
  FormelLauf& HochBruch(const std::string& Zaehler, const std::string& Nenner, bool Werte = false);
  // Style 3 text raised by 0.5 mm (an exponent) or lowered by 0.5 mm (an
  // index), taking its width.
  FormelLauf& Hoch(const std::string& T);
  FormelLauf& Tief(const std::string& T);
  // An exponent and an index stacked after a symbol (M*_y).
  FormelLauf& HochTief(const std::string& Hoch, const std::string& Tief);
  FormelLauf& Luecke(float mm);
  float x() const { return x_; }

 private:
  const TPdfDokument& dok_;
  PdfWriter& qp_;
  float x_, y_;
};

}  // namespace formelsatz
