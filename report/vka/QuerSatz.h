#pragma once
// Typesetting of the shear and interaction proofs of the channel report
// (chapters 6 and 7): formulas set piece by piece (symbols with their
// indices and exponents, Greek letters, fractions that may hold fractions,
// root signs), so that every index and fraction follows the text before it
// whatever the numbers' widths and the language; proof lines whose columns
// move right where an expression is wider than its column; sentences whose
// gaps receive symbols, wrapped to a width; numbers, references and the
// utilisation mark.
//
// Positions are page mm (text positions are baselines); styles are ids of
// the newer style table (NachweisSatz.h): 2 indices, 5 body, 6 bold body,
// 7 bold indices, 12 Symbol letters (Greek), 14 bold sub-headings.

#include <cstdint>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"
#include "report/vka/NachweisSatz.h"

namespace quersatz {

// --- Formulas ---------------------------------------------------------------------------

struct TTeil;
using TFormel = std::vector<TTeil>;

// One piece of a formula.
struct TTeil {
  enum class Art {
    Text,     // Text in Stil on the baseline
    Skript,   // Unten lowered by i_u and Oben raised by i_o, one above the other (Stil)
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

TTeil Tx(const std::string& s, int32_t Stil = 5);
// A Greek letter: the Latin letter in the Symbol style ("y" psi, "g" gamma,
// "a" alpha, "h" eta, "p" pi), style 12.
TTeil Gr(const std::string& s, int32_t Stil = 12);
// Indices of the piece before: Unten lowered, Oben raised (style 2, or Stil).
TTeil Ix(const std::string& Unten, const std::string& Oben = "", int32_t Stil = 2);
// An exponent: raised text in style 2.
TTeil Hoch(const std::string& s);
// An exponent with an index of its own ("k" with "13": k13 raised).
TFormel Exponent(const TPdfDokument& Dok, const std::string& s, const std::string& Index);
TTeil Br(TFormel Zaehler, TFormel Nenner);
TTeil Wz(TFormel Radikand);
TTeil Ab(float mm);
// Letter Buchstabe (style Stil) with its lower and upper index (style 2; 7
// after a letter in style 6).
TFormel Sym(const std::string& Buchstabe, const std::string& Unten = "",
            const std::string& Oben = "", int32_t Stil = 5);
// A Greek symbol: Symbol-font letter with its lower index.
TFormel GrSym(const std::string& Buchstabe, const std::string& Unten = "",
              const std::string& Oben = "");
TFormel operator+(TFormel a, const TFormel& b);
TFormel operator+(TFormel a, const TTeil& b);
TFormel operator+(TFormel a, const std::string& b);

// Extent of a formula about its baseline, mm.
struct TMass {
  float Breite = 0;
  float Ueber = 0;  // above the baseline
  float Unter = 0;  // below the baseline
};
TMass Messen(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F);
// Sets F from (x, y) (y its baseline) and returns its width. A fraction's bar
// lies on the formula's axis (a quarter of the text height above the
// baseline); its numerator clears the bar above, its denominator below, so
// fractions may hold fractions.
float Setzen(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F);

// --- Lines ---------------------------------------------------------------------------------

// The column stop i.
float Tab(const TPdfDokument& Dok, int32_t i);
// Where a piece wanted at x may start after text ending at Ende: x, or 1.5 mm
// behind Ende when that is further right.
float Nach(float x, float Ende);

// A proof line on baseline y: Symbol at tabs[2], Relation at tabs[3],
// Ausdruck at tabs[4]; when Werte is not empty "=" at tabs[5] + d1 and Werte
// at tabs[6] + d1; when Ergebnis is not empty "=" at tabs[7] + d2 and
// Ergebnis at tabs[8] + d2 (each column moved right behind what stands
// before it); Referenz grey at tabs[9]. Returns where the line ends.
struct TZeile {
  TFormel Symbol;
  std::string Relation = "=";
  TFormel Ausdruck;
  TFormel Werte;
  TFormel Ergebnis;
  float d1 = 0, d2 = 0;
  std::string Referenz;
  int32_t ErgebnisStil = 5;
};
float Zeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const TZeile& Z);

// The utilisation line on baseline y: beta (style 6) with Index (style 7)
// at tabs[2], "=" at tabs[3], Symbolisch at tabs[4], "=" and Werte at
// tabs[5] / tabs[6] + d1, "=" and the utilisation (2 decimals, style 6) at
// tabs[7] / tabs[8] + d2, the mark at tabs[9].
void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung,
                      float d1 = 0, float d2 = 0);

// The mark of a utilisation against its limit (core/Wertung.h): none for
// exactly 0, the tick up to the limit, the red warning up to 3 % above it,
// the cross above. A negative or undefined utilisation never passes: it gets
// the cross.
void Haken(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, float Auslastung,
           float Grenze = 1.0f);

// Block title "Nummer " + text TitelId in style 0 at (tabs[1], y), set
// smaller when it would reach past the frame. Returns nothing; the caller
// moves its line.
void Titel(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Nummer,
           int32_t TitelId);
// A title that may wrap onto a second line: a text box at left tabs[1], top
// y, 170 wide, 2 zh high, centred vertically.
void TitelBox(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Nummer,
              int32_t TitelId);

// The governing relation on its grey box: Formel at tabs[2] on line y, the
// box (Formelkasten) from tabs[2] - 1, Oben mm above y, at least Laenge wide
// (wider when the formula needs it) and Hoehe high.
void Kasten(const TPdfDokument& Dok, PdfWriter& QP, float y, const TFormel& Formel, float Laenge,
            float Hoehe, float Oben = 5);
// The relation of a proof: Last <= Rd = Rk / gamma: the action letter B with
// LastUnten / LastOben, the design resistance B_Rd, the fraction of B_Rk over
// gamma_Gamma, on a box Dok.kw wide and zh + 1 high (5 mm above y).
TFormel Beziehung(const std::string& B, const std::string& LastUnten, const std::string& LastOben,
                  const std::string& Rd, const std::string& Rk, const std::string& Gamma);

// A sentence at (x, y) in style 5 whose gaps (runs of at least two blanks)
// receive Luecken in order (NachweisSatz.h), wrapped at blanks to Breite:
// lines Zeilenabstand apart, the block centred on y. Returns the lines
// drawn.
int32_t Satz(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const std::string& Text,
             const std::vector<TLuecke>& Luecken, float Breite = 170, float Zeilenabstand = 4.5f);
// The lines a sentence takes at Breite.
std::vector<std::string> Umbrechen(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text,
                                   float Breite);
// A gap holding an index that sticks to the letter before it, then further
// pieces (a relation sign in style 5).
TLuecke IndexLuecke(const std::string& Index, const std::string& Zeichen = "");

// --- Numbers -------------------------------------------------------------------------------

std::string R(float v, int32_t n);
std::string kN(float v, int32_t n = 2);
std::string Nm(float v, int32_t n = 2);
std::string mm(float v, int32_t n = 0);
// A factor: 1 decimal when at least 1, else 2.
std::string Faktor(float v);
// An edge distance or thickness: whole mm + " mm", or the infinity sign when
// it is not above 0 (not set).
std::string Rand(float c);
// A decimal literal of a formula ("0,5", "1,2") with the separator in use.
std::string Zahl(const std::string& Literal);

// --- References ------------------------------------------------------------------------------

// "{EN 1992-4:2018, " + Stelle + "}".
std::string EN(const std::string& Stelle);
// Where the report names an anchor's load position: when the screws may be
// moved, the first stud's end distance + the step times the placement,
// else the first screw's position, whole mm.
float Laststellung(const TSchieneFertigteil& F, int32_t Platzierung);
// "{" + Vorsatz + "Anker n bei Laststellung* = x mm}".
std::string AnkerReferenz(const TSchieneFertigteil& F, int32_t Anker, int32_t Platzierung,
                          const std::string& Vorsatz = "");
// "* bezogen auf 1. Last" at the page foot (tabs[1], 271.5), style 2.
void Fussnote(const TPdfDokument& Dok, PdfWriter& QP);

// --- The element -------------------------------------------------------------------------------

// Number of studs of the last sweep.
int32_t Bolzenanzahl(const TSchieneFertigteil& F);
// A stud index clamped to the studs (0 without studs).
int32_t Bolzen(const TSchieneFertigteil& F, int32_t i);
// A slot index clamped to the slots (0 without slots).
int32_t Slot(const std::vector<float>& v, int32_t i);
// Entry i of v, 0 outside.
float Eintrag(const std::vector<float>& v, int32_t i);
// The loads of stud a at placement p ([0] tension, [1] shear), 0 outside the
// load matrix.
float BolzenLast(const TSchieneFertigteil& F, int32_t a, int32_t p, int32_t Art);
// The placement where stud a has its largest shear (0 outside).
int32_t QuerPlatzierung(const TSchieneFertigteil& F, int32_t a);

}  // namespace quersatz
