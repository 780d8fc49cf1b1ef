#pragma once
// Typesetting of the concrete and reinforcement proofs of the channel
// report's tension chapter (5.3, 5.6 to 5.11), on the formula kit: the proof
// line of these blocks (symbol at tabs[2], relation at tabs[3], expression
// at tabs[4], grey reference at tabs[9]); the utilisation line; and what
// several blocks share (the load line, the anchor-position remark, the
// footnote, the neighbour scan and its block, the design resistance with the
// utilisation).
//
// Positions are page mm (text positions are baselines), styles ids of the
// newer style table (see NachweisSatz.h).

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"
#include "report/kit/Formelsatz.h"
#include "report/vka/VKABlock.h"

// The helpers live in their own namespace: other files of the report have
// local helpers of the same short names. The formulas are the kit's
// (report/kit/Formelsatz.h), set by its fixed rule: the lines of these
// blocks stand one text height apart.
namespace zugsatz {

using namespace formelsatz;

// --- Lines -------------------------------------------------------------------------------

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

// --- Shared by several blocks -------------------------------------------------------------

// "{Anker s + 1 bei Laststellung* = x mm}": the anchor and the load position
// (adjustable screws: step * the anchor's governing position + first stud's
// end distance; fixed screws: the first screw's position).
std::string AnkerLaststellung(const TSchieneFertigteil& F, int32_t Anker);
// The footnote "* bezogen auf 1. Last" at the page foot (tabs[1], 271.5),
// once per page (::Fussnote).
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
  std::vector<int32_t> Anker;   // stud indexes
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

// The design action of stud w on line j: N^a_Ed = its largest tension, with
// the anchor-position remark. The caller moves j.
void LastZeile(const TPdfDokument& Dok, PdfWriter& QP, float j, const TSchieneFertigteil& F,
               int32_t w);

// Follow-on block "influence of neighbouring anchors" of 5.7 to 5.9 for
// stud w from j: the sub-heading, the factor's formula (NachbarFormel), the
// lines of the characteristic spacing (the first with the symbol s_Scr, the
// others continuing it with "="), N_0, the neighbours' lines and the factor
// with the numbers.
struct TNachbarBlock {
  std::string Index;                                    // of the factor psi ("ch,s,N")
  std::string Scr;                                      // of the spacing ("cr,N")
  float NachFormel = 1.5f;                              // room below the formula, in zh
  std::vector<std::pair<TFormel, std::string>> Zeilen;  // the spacing's lines, references
  float scr = 0;                                        // the spacing, mm
  std::string Wert;                                     // the factor as printed
};
void NachbarBlock(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TSchieneFertigteil& F,
                  int32_t w, const TNachbarn& N, const TNachbarBlock& B);

// The end of a tension proof from j: the partial factor's line, the design
// resistance N_Rd = N_Rk / gamma = numbers = value, and a quarter line lower
// the utilisation line. j ends on the utilisation line.
struct TWiderstand {
  std::string Rk, Rd;         // the resistances' indices ("Rk,c", "Rd,c")
  std::string GammaZeile;     // the partial factor's index on its own line ("Mc")
  std::string GammaBruch;     // and in the resistance's fraction
  std::string GammaReferenz;  // the reference of the partial factor's line
  std::string Last = "Ed";    // the action's index (N^a_Ed)
  std::string NRk;            // the characteristic resistance as printed
  float g = 0;                // the partial factor
  float NRd = 0, NEd = 0;     // design resistance and action, kN
  float Auslastung = 0;
  bool Definiert = true;  // false: no resistance, "—" and the cross
  float dx = 0;           // the result columns moved right
};
void WiderstandZeilen(const TPdfDokument& Dok, PdfWriter& QP, float& j, const TWiderstand& W);

}  // namespace zugsatz
