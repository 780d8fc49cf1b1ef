#pragma once
// The calculation overview of a panel on restraint anchors ("Übersicht
// PK-E"), one page per chosen panel under the print dialog's hidden flag 5:
// how each design action's line load, its share per anchor and its moments
// about the profile and about the reinforcement come about (the model's
// formula with its numbers, then the model's value), and the utilisations of
// the twelve checks at the combinations that govern them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEKontext;

// One row of the four tables: symbol, subscript, formula, value.
struct PKEUebersichtZeile {
  std::string Symbol, Index, Formel, Wert;
};

// The rows of the four tables (formulas as the model computes them, values
// with four decimals) for the panel and its first anchor.
std::vector<std::vector<PKEUebersichtZeile>> PKE_UebersichtTabellen(const TFertigteilEJ& FT,
                                                                    const TEinspannAnker& EJ);

// The combinations of the utilisation matrix: the six the series pick (each
// once, in their order), then every combination that governs a check and is
// not among them.
std::vector<int32_t> PKE_UebersichtKombinationen(const TEinspannAuswertung& A);

// Draws the page on the current page (opened and framed), for the anchor
// the evaluation A is of (an index into the panel's anchors: the one that
// governs, TPKEErgebnis::MassgebenderAnker; the first where it is none).
void PKE_Uebersicht(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                    const TEinspannAuswertung& A, int32_t Anker = 0);

// The section of flag 5 for the running panel: one page.
void PKE_UebersichtAbschnitt(PKEKontext& K);
