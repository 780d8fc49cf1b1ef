#pragma once
// The summary of the restraint-anchor report ("Zusammenfassung"): one row per
// panel with its length, height, thickness and wall distance (cm), the detail
// name of its first anchor, the governing check and its utilisation; the
// governing panel of every detail in bold. Up to 48 panels per page; all
// panels are listed, chosen for printing or not. German texts only.

#include <cstdint>
#include <string>
#include <vector>

#include "model/panel/EJErgebnis.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

class PKEKontext;

// Panels per summary page.
inline constexpr int32_t PKEZusammenfassungZeilen = 48;

// The name of check k (0 to 8: 3.1 to 3.8, 4.1) as the summary prints it;
// "" outside.
std::string PKE_NachweisName(int32_t k);

// Per panel: whether it governs its detail. Among the panels whose first
// anchors carry the same detail name the one with the largest governing
// utilisation (a value that cannot be computed counts as the largest), the
// earlier one on equal values. A panel without anchors governs nothing.
std::vector<bool> PKE_MassgebendePlatten(const std::vector<const TFertigteilEJ*>& FT,
                                         const std::vector<TPKEErgebnis>& E);

// What a panel's row says of its state, read from the panel's verdict
// (TPKEErgebnis::Verdikt): the governing entry is the name of the first
// bound or rule that fails the panel, in the report's language, else the
// name of the governing check; a failing panel's governing entry and
// utilisation print red.
// Where a wind value not given leaves the governing utilisation without a
// number, the row names that value (as the page does) and its utilisation
// reads "-" (KeineZahl), red like every failing one. The governing anchor
// is named after a check's title where the anchors differ; a bound names
// its anchors itself.
struct PKEZeilenBefund {
  std::string Nachweis;
  bool Faellt = false;
  bool KeineZahl = false;
};
PKEZeilenBefund PKE_ZeilenBefund(const TPKEErgebnis& E);

// The utilisation text of the summary as core/Wertung.h writes it: percent
// with one decimal and "%"; "-" for a value that cannot be a utilisation,
// "∞" for an infinite one.
std::string PKE_AuslastungText(float Auslastung);

// One summary page on the current, framed page: the panels from Zeile on,
// at most 48; Zeile returns the first panel of the next page (the number of
// panels when all are listed). E and Fett are indexed like FT.
void PKE_Zusammenfassung(const TPdfDokument& Dok, PdfWriter& QP,
                         const std::vector<const TFertigteilEJ*>& FT,
                         const std::vector<TPKEErgebnis>& E, const std::vector<bool>& Fett,
                         int32_t& Zeile);

// The section: summary pages until every panel is listed.
void PKE_ZusammenfassungAbschnitt(PKEKontext& K);
