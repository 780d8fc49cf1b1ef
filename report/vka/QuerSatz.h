#pragma once
// Typesetting of the shear and interaction proofs of the channel report
// (chapters 6 and 7), on the formula kit (report/kit/Formelsatz.h) and its
// measuring rule: proof lines whose columns move right where an expression
// is wider than its column; sentences whose gaps receive symbols, wrapped to
// a width; references and the utilisation mark.
//
// Positions are page mm (text positions are baselines); styles are ids of
// the newer style table (NachweisSatz.h): 2 indices, 5 body, 6 bold body,
// 7 bold indices, 12 Symbol letters (Greek), 14 bold sub-headings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"
#include "report/kit/Formelsatz.h"
#include "report/vka/NachweisSatz.h"

namespace quersatz {

using namespace formelsatz;

// --- Lines ---------------------------------------------------------------------------------

// Where a piece wanted at x may start after text ending at Ende: x, or 1.5 mm
// behind Ende when that is further right.
float Nach(float x, float Ende);

// A proof line on baseline y: Symbol at tabs[2], Relation at tabs[3],
// Ausdruck at tabs[4]; when Werte is not empty "=" at tabs[5] + d1 and Werte
// at tabs[6] + d1; when Ergebnis is not empty "=" at tabs[7] + d2 and
// Ergebnis at tabs[8] + d2 (each column moved right behind what stands
// before it); when Marke is not 0 the mark of that utilisation (Haken)
// 2 mm behind the last piece; Referenz grey at tabs[9] (behind the mark).
// Returns where the line ends (behind the mark).
struct TZeile {
  TFormel Symbol;
  std::string Relation = "=";
  TFormel Ausdruck;
  TFormel Werte;
  TFormel Ergebnis;
  float d1 = 0, d2 = 0;
  std::string Referenz;
  int32_t ErgebnisStil = 5;
  float Marke = 0;
};
float Zeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const TZeile& Z);

// The utilisation line on baseline y: beta (style 6) with Index (style 7)
// at tabs[2], "=" at tabs[3], Symbolisch at tabs[4], "=" and Werte at
// tabs[5] / tabs[6] + d1, "=" and the utilisation (style 6; two decimals,
// more where two hide the side of the limit) at tabs[7] / tabs[8] + d2, the
// mark at tabs[9]: the mark of the proof's verdict Urteil where the proof
// fails on a condition line of its own while the quotient printed here
// would pass, else of the utilisation.
void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float y, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung,
                      float d1 = 0, float d2 = 0, std::optional<float> Urteil = std::nullopt);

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

// --- References ------------------------------------------------------------------------------

// Where the report names an anchor's load position: when the screws may be
// moved, the first stud's end distance + the step times the placement,
// else the first screw's position, whole mm.
float Laststellung(const TSchieneFertigteil& F, int32_t Platzierung);
// "{" + Vorsatz + "Anker n bei Laststellung* = x mm}".
std::string AnkerReferenz(const TSchieneFertigteil& F, int32_t Anker, int32_t Platzierung,
                          const std::string& Vorsatz = "");
// "* bezogen auf 1. Last" at the page foot (tabs[1], 271.5), style 2, once
// per page (::Fussnote).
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
