#pragma once
// Typesetting of the concrete and reinforcement proofs of the channel
// report's tension chapter (5.3, 5.6 to 5.11): formulas written piece by
// piece (symbols with their indices, Greek letters, fractions, two-level
// fractions, root signs) so that every index, exponent and fraction follows
// the text before it whatever the numbers' widths; the proof line of these
// blocks (symbol at tabs[2], relation at tabs[3], expression at tabs[4],
// grey reference at tabs[9]); the utilisation line; and what several blocks
// share (the anchor-position remark, the footnote, the neighbour scan).
//
// Positions are page mm (text positions are baselines), styles ids of the
// newer style table (see NachweisSatz.h).

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"
#include "report/vka/VKABlock.h"

// The helpers live in their own namespace: other files of the report have
// local helpers of the same short names.
namespace zugsatz {

// --- Formulas ---------------------------------------------------------------------------

// One piece of a formula.
struct TTeil {
  enum class Art {
    Text,    // Text in Stil on the baseline
    Index,   // Text lowered by i_u and / or Oben raised by i_o (style Stil), one above the other
    Bruch,   // Zaehler over Nenner with a bar
    Wurzel,  // Text under a root sign
    Abstand, // mm of room
  };
  Art art = Art::Text;
  std::string Text;
  std::string Oben;
  int32_t Stil = 5;
  std::vector<TTeil> Zaehler, Nenner;
  float mm = 0;
};
using TFormel = std::vector<TTeil>;

// Text in style 5 (or Stil).
TTeil Tx(const std::string& s, int32_t Stil = 5);
// A Greek letter: the Latin letter in the Symbol style 12 ("y" psi, "g"
// gamma, "a" alpha, "h" eta, "p" pi, "s" sigma, "b" beta).
TTeil Gr(const std::string& s);
// Indices of the piece before: Unten lowered, Oben raised, in style 2 (or
// Stil).
TTeil Ix(const std::string& Unten, const std::string& Oben = "", int32_t Stil = 2);
// An exponent: raised text in style 2.
TTeil Hoch(const std::string& s);
TTeil Br(TFormel Zaehler, TFormel Nenner);
TTeil Wz(const std::string& Radikand);
TTeil Ab(float mm);
// The symbol Buchstabe (style Stil) with its lower and upper index.
TFormel Sym(const std::string& Buchstabe, const std::string& Unten, const std::string& Oben = "",
            int32_t Stil = 5);
// Joins formulas.
TFormel operator+(TFormel a, const TFormel& b);
TFormel operator+(TFormel a, const TTeil& b);

// Sets F from (x, y); returns its width (mm). With Zeichnen false it only
// measures. A fraction's numerator stands h/2 above the line (i_u more with
// a lowered index) and its bar h/4 above it (h the text height of style 5),
// its denominator h/2 below the line, or 6 mm below when the denominator
// holds fractions itself (a two-level fraction).
float Setzen(const TPdfDokument& Dok, PdfWriter& QP, float x, float y, const TFormel& F,
             bool Zeichnen = true);
float Breite(const TPdfDokument& Dok, PdfWriter& QP, const TFormel& F);

// --- Lines -------------------------------------------------------------------------------

// The column stop i (Dok.tabs[i]).
float Spalte(const TPdfDokument& Dok, int32_t i);
// A proof line on baseline j: Symbol at tabs[2], Relation (style 5; empty:
// none) at tabs[3], Ausdruck at tabs[4], Referenz grey at tabs[9]. The
// caller moves j.
void Zeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const TFormel& Symbol,
           const std::string& Relation, const TFormel& Ausdruck, const std::string& Referenz = "");
// The utilisation line on baseline j: beta (style 6) with Index (style 7) at
// tabs[2], "=" at tabs[3], Symbolisch at tabs[4], "=" at tabs[5], Werte at
// tabs[6], "=" at tabs[7] + dx, the utilisation in style 6 at tabs[8] + dx and
// the mark at tabs[9]. Without a defined utilisation (Definiert false: the
// resistance is 0) it prints "—" and the cross.
void AuslastungsZeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& Index,
                      const TFormel& Symbolisch, const TFormel& Werte, float Auslastung,
                      bool Definiert = true, float dx = 0);

// Block title "Nummer " + text TitelId at (tabs[1], j) and on its grey box
// the governing relation N^Oben_Unten <= N_Rd = N_Rk / gamma (indices Rd, Rk,
// Gamma); j += zh + 1.5 zh.
void ZugKopf(const TPdfDokument& Dok, PdfWriter& QP, float& j, const std::string& Nummer,
             int32_t TitelId, const std::string& Rd, const std::string& Rk,
             const std::string& Gamma, const std::string& Oben = "a",
             const std::string& Unten = "Ed");

// Numbers: Runden with n decimals (+ Einheit).
std::string R(float v, int32_t n);
std::string Rmm(float v, int32_t n = 0);  // "... mm"
std::string RkN(float v, int32_t n = 2);  // "... kN"
// A length in its shortest form: whole mm, or one decimal when it has one
// (22,5 mm, not 22 mm).
std::string Kurz(float v);
// A factor as the result lines print it: 1 decimal when at least 1, else 2.
std::string Faktor(float v);
// An edge or end distance: whole mm + " mm", or the infinity sign when it is
// not above 0 (not set).
std::string Rand(float c);

// --- Shared by several blocks -------------------------------------------------------------

// "{EN 1992-4:2018, " + Stelle + "}".
std::string EN(const std::string& Stelle);
// "{Anker s + 1 bei Laststellung* = x mm}": the anchor and the load position
// (adjustable screws: step * the anchor's governing position + first stud's
// end distance; fixed screws: the first screw's position).
std::string AnkerLaststellung(const TSchieneFertigteil& F, int32_t Anker);
// The footnote "* bezogen auf 1. Last" at the page foot (tabs[1], 271.5).
void LaststellungFussnote(const TPdfDokument& Dok, PdfWriter& QP);
// The largest stud tension (the model's MaxBolzenZuglast).
float StudZug(const TSchieneFertigteil& F);
// Stud a's tension at the load position where stud w has its largest one.
float NachbarZug(const TSchieneFertigteil& F, int32_t w, int32_t a);
// The index of the first entry equal to the largest one (a NaN entry
// counts as the largest); 0 for an empty list.
int32_t ErsterGroesster(const std::vector<float>& v);
// Stud index clamped to the studs of the last sweep (0 without studs).
int32_t Bolzen(const TSchieneFertigteil& F, int32_t i);

// The neighbours a proof lists for stud w: the studs whose distance s from
// it is not 0 and passes Gilt(s) (the model's own range of the factor), in
// the order of the offsets -m..m (nearest offsets of the scan first, left
// before right), at most three; Weitere is how many more pass after the
// third.
struct TNachbarn {
  std::vector<int32_t> Anker;  // stud indexes
  std::vector<int32_t> Offset;  // their offsets from w
  std::vector<float> Abstand;   // their distances from w, mm
  int32_t Weitere = 0;
  // Lines the list takes: the neighbours, plus one when more follow.
  int32_t Zeilen() const { return static_cast<int32_t>(Anker.size()) + (Weitere > 0 ? 1 : 0); }
};
template <typename Bereich>
TNachbarn NachbarnSuchen(const TSchieneFertigteil& F, int32_t w, Bereich Gilt) {
  TNachbarn n;
  const int32_t anzahl = static_cast<int32_t>(F.VKA.BolzenMaxZuglast.size());
  if (w < 0 || w >= anzahl) return n;
  const float x0 = F.VKA.BolzenPosition(w);
  for (int32_t i = -anzahl; i <= anzahl; ++i) {
    const int32_t a = w + i;
    if (i == 0 || a < 0 || a >= anzahl) continue;
    const float s = std::abs(F.VKA.BolzenPosition(a) - x0);
    if (s == 0 || !Gilt(s)) continue;
    if (n.Anker.size() < 3) {
      n.Anker.push_back(a);
      n.Offset.push_back(i);
      n.Abstand.push_back(s);
    } else {
      ++n.Weitere;
    }
  }
  return n;
}
// The neighbour factor of the proofs 5.7 to 5.9, symbolically:
// psi_Index = 1 / (1 + Sum((1 - s_i / s_Scr)^1,5 * N_i / N_0)) <= 1,0 at
// tabs[4] on line j, with reference Ref (the caller moves j).
void NachbarFormel(const TPdfDokument& Dok, PdfWriter& QP, float j, const std::string& Index,
                   const std::string& Scr, const std::string& Ref);
// The neighbours' lines from j: N_t = load (s_t = distance), and the line
// that more follow; j moves by zh each.
void NachbarZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
                   int32_t w, const TNachbarn& N);
// The factor with the numbers (a line of 1.5 zh) and its value (1.5 zh):
// terms (1 - s_t / scr)^1,5 * N_t / N_0 for the listed neighbours, " + ..."
// when more follow.
void NachbarWerte(const TPdfDokument& Dok, PdfWriter& QP, float& j, const std::string& Index,
                  const TSchieneFertigteil& F, int32_t w, const TNachbarn& N, float scr,
                  const std::string& Wert);
// Follow-on block "influence of an edge" of 5.7 and 5.8 from j (6.5 zh):
// psi_ch,e,N = (c_1 / c_Scr)^0,5 <= 1,0, the line of c_Scr (ScrWert, ScrRef),
// c_1, the sentence whether the edge counts (c_1 below the model's c_cr,N)
// and the factor (Faktor, the model's) with c_1 over Bezug.
void RandBlock(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
               const std::string& Scr, const TFormel& ScrWert, const std::string& ScrRef,
               float Bezug, float Faktor);
// Follow-on block "influence of member corners" of 5.7 and 5.8 for stud w
// from j (8 zh): the corner distances c_2,1 ("V") and c_2,2 ("H"), the
// sentence which corners count (below the model's c_cr,N) and the factor
// with the counting distances over Bezug.
void EckBlock(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
              int32_t w, const std::string& Scr, const TFormel& ScrWert, const std::string& ScrRef,
              float Bezug, float Faktor);
// The lines of shell spalling in 5.7 and 5.8 from j: whether dense
// reinforcement is present, with it h_ef (and "< 100 mm" when it is), and
// psi_re,N (the model's Einfluss_Dichte_Bewehrung_Zug); j moves by zh each.
void SchalenZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F);
// The line after a neighbour list when more neighbours follow: text 3331
// with N index k + 1 (one more), or 3332 with the indices k + 1 and k +
// Weitere, at tabs[2] on j.
void NachbarnWeitere(const TPdfDokument& Dok, PdfWriter& QP, float j, const TNachbarn& N);

}  // namespace zugsatz
