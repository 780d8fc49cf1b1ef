#pragma once
// The detailed proof of a panel on restraint anchors: the profile values
// page and the twelve numbered proof blocks that follow it, chapter 3 (the
// ultimate limit state, blocks 3.1 to 3.8), chapter 4 (deflection, 4.1) and
// chapter 5 (support loads, 5.1 to 5.3).
//
// Every block shows the model's values for the panel's first anchor at the
// combination that governs its check (TEinspannAuswertung::Kombination; the
// remark "{aus Lastfall n}" names it as the load-case page numbers the
// combinations). Blocks print and never compute a check themselves.
//
// Placement: PKE_Nachweise fills one page per call from j = 30 with as many
// consecutive blocks as fit above 280 mm; a chapter heading counts with its
// first block, so it never stands alone at a page foot. A block's height
// function returns exactly the distance the block moves j (the tests check
// it for every block and anchor type). On a page where nothing is drawn yet a
// block is drawn whatever its height, so no block can make the proofs
// endless.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEKontext;

// What a proof block reads.
struct PKENachweisDaten {
  const TFertigteilEJ& FT;
  const TEinspannAnker& Anker;   // the panel's governing anchor (TPKEErgebnis::MassgebenderAnker)
  const TEinspannAuswertung& A;  // its evaluation (series in kN and kNcm)
  // The combination of check c (0: 3.1 ... 8: 4.1, 9: 5.1, 10: 5.2, 11: 5.3).
  std::size_t K(int32_t c) const { return static_cast<std::size_t>(A.Kombination(c)); }
};

// The values of the twelve checks at their governing combinations, as the
// profile values page summarises and the blocks print them: utilisations of
// 3.1 to 3.8 and 4.1 (3.4 the interaction formula's value, 3.7 the larger of
// the required and the minimum anchorage length's ratio) and the three
// support forces (kN, signed).
struct PKENachweisWerte {
  float Eta[9] = {};
  float D_d = 0;     // compression-bearing force at the combination of 3.8
  float w_vorh = 0;  // deflection of 4.1, mm
  float Lager[3] = {};
};
PKENachweisWerte PKE_NachweisWerte(const PKENachweisDaten& D);

using PKEBlockZeichnen = void (*)(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D,
                                  float& j);
// A block's height reads the anchor type (3.8) and whether the compression
// bearing is pulled anywhere (3.8 and 5.1 then name the combinations).
using PKEBlockHoehe = float (*)(const TPdfDokument& Dok, const PKENachweisDaten& D);

struct PKENachweisBlock {
  const char* Name;     // "3.1" ...
  const char* Kapitel;  // the chapter heading drawn before it, or nullptr
  PKEBlockHoehe Hoehe;
  PKEBlockZeichnen Zeichnen;
};

// The twelve blocks in page order; block number k is entry k − 1.
const std::vector<PKENachweisBlock>& PKE_NachweisBloecke();
inline constexpr int32_t PKENachweisBlockAnzahl = 12;
// The lower edge of the proof pages' body, mm.
inline constexpr float PKENachweisSeitenende = 280.0f;

// Fills the current (framed) page with the blocks from number Block on and
// advances Block past the last one drawn (13 when all are done; with 13 or
// more nothing is drawn). Returns the line below the last block drawn.
float PKE_Nachweise(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D,
                    int32_t& Block);

// The profile values page (title, note, anchor pictures, cross-section,
// material and resistance values, the summary tables 3.0, 4.0 and 5.0) on the
// current page. A picture that is missing reports string 300 through Melden
// once and leaves the rest of the pictures out.
void PKE_StatischeBerechnung(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D,
                             const std::function<void(const std::string&)>& Melden);

// The section of the print dialog's flag 4 for the running panel: the profile
// values page, then the proof pages until block 12 is drawn.
void PKE_DetailnachweisAbschnitt(PKEKontext& K);

// --- The blocks (draw at j and move it on; height functions) -------------------------
void PKE_Nachweis_3_1(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_2(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_3(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_4(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_5(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_6(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_7(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_3_8(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_4_1(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_5_1(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_5_2(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
void PKE_Nachweis_5_3(const TPdfDokument& Dok, PdfWriter& QP, const PKENachweisDaten& D, float& j);
float PKE_Nachweis_3_1_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_2_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_3_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_4_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_5_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_6_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_7_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_3_8_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_4_1_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_5_1_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_5_2_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
float PKE_Nachweis_5_3_L(const TPdfDokument& Dok, const PKENachweisDaten& D);
