#pragma once
// The statics report of the panels on restraint anchors
// ("FertigteilStatik_Einspannanker.pdf"), written from a loaded project with
// no window. Its pages are German in every language; only the frames' page
// word and the failure message follow the language.
//
// The report is the table of sections in report/ej/PKEKontext.h (how a
// section is added is described there). PKE_SeitenZeichnen runs that table
// once; the page total is that same run on a scratch writer, so the total
// every page line shows is the number of pages drawn.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/ej/PKEKontext.h"

namespace karvelo {
class Dokument;
}

// The report's file name in the report folder.
inline constexpr std::string_view PKEDateiName = "FertigteilStatik_Einspannanker.pdf";
// What the page total is followed by in every page line ("12 PK-E").
inline constexpr std::string_view PKESeitenSuffix = " PK-E";

// Sets the report's own layout values on a document: column-box width kw 30
// and the column stops tabs[1..9] = 20, 23, 38, 48, 58, 63, 78, 83, 126 mm.
void PKE_DokumentEinrichten(TPdfDokument& Dok);

// The lists of the quantity list and the detail sheets from all panels, each
// sorted by designation (see PKEListen). Raises std::overflow_error when a
// piece count does not fit into 32 bits.
PKEListen PKE_ListenErstellen(const std::vector<const TFertigteilEJ*>& FE);

// The results of every panel (PKE_Ergebnis), index as FE.
std::vector<TPKEErgebnis> PKE_Ergebnisse(const std::vector<const TFertigteilEJ*>& FE);

// The whole report's layout on an open, set-up document (DokumentBeginnen
// and PKE_DokumentEinrichten done): every section of the table whose flag is
// set, page after page, with GesSeiten as the total text. PD is the report's
// copy of the header (its Position is set per panel and restored). Returns
// the number of pages opened. Tabelle: the sections (the report's own unless
// a test passes others). Anzeigen: what the sections report to the user
// (once each).
int32_t PKE_SeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP, TProjektDaten& PD,
                           const std::vector<const TFertigteilEJ*>& FE,
                           const std::vector<TPKEErgebnis>& Ergebnisse, const PKEListen& Listen,
                           const std::vector<bool>& DruckSeite, const std::string& GesSeiten,
                           const std::vector<PKEAbschnittEintrag>& Tabelle = PKE_Abschnitte(),
                           const MeldungAnzeigen& Anzeigen = {});

// The page total for these panels and flags: the layout above on a scratch
// writer.
int32_t PKE_Seitenzahl(const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                       const std::vector<bool>& DruckSeite);

// The report as PKE_pdfErstellen writes it, laid out into QP (a fresh
// writer) and Dok without saving; Anzeigen receives what the sections report.
// Raises what the layout raises. When QP counts its pages on a Fortschritt
// (PdfWriter::SetProgress), the dry run counts there too (phase
// SeitenZaehlen), then the pages are written against the total (phase
// Seiten); a stop asked for there raises karvelo::CancelledError.
void PKE_BerichtAufbauen(const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                         const std::vector<bool>& DruckSeite, TPdfDokument& Dok, PdfWriter& QP,
                         const MeldungAnzeigen& Anzeigen = {});
// Writes the report to FilePath (a temporary file renamed over the target,
// so a failed save leaves an older file intact). The panels are only read.
// Returns true when the file was written. On failure shows one message
// through Anzeigen (string 32 when saving failed, the error's text when the
// report could not be laid out) and returns false; never throws. With no
// section chosen the file holds one empty page (callers skip such reports).
// Verlauf, when given, follows how far the report is and can stop it: a
// stopped report returns false, shows nothing and leaves no file (an older
// file of that name stays as it was).
bool PKE_pdfErstellen(const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                      const std::string& FilePath, const std::vector<bool>& DruckSeite,
                      const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf = nullptr);

// The entry point of the report hand-off: the report of the open project's
// panels on restraint anchors.
bool PKE_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                      const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                      karvelo::Fortschritt* Verlauf = nullptr);
