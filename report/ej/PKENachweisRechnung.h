#pragma once
// The load-case page of the restraint-anchor report ("Nachweisrechnung"):
// for one panel, evaluated with its governing anchor, the section forces of the
// four basic actions, the section forces of all 26 load combinations, the
// utilisation of every check at the six governing combinations with the
// combination that governs it, and the bearing forces. One page per panel,
// chosen for printing or not. German texts only; combinations are numbered
// from 0.

#include <cstdint>
#include <string>

#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEKontext;

// The text of load combination c (0 to 25) as the page names it
// ("Gewicht+WindDruck", ...); "" outside.
std::string PKE_KombinationsText(int32_t c);

// The interaction measure as the combination table prints it: "∞" above
// 100000, "-∞" below -100000, else two decimals ("-" for a value that is
// not a number, and for +∞ while UnendlichAlsStrich).
std::string PKE_InteraktionText(float Wert);

// The page of panel FT on the current, framed page; E its results
// (PKE_Ergebnis). A panel without anchors gets the title only.
void PKE_NachweisRechnung(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FT,
                          const TPKEErgebnis& E);

// The section: one page per panel.
void PKE_NachweisRechnungAbschnitt(PKEKontext& K);
