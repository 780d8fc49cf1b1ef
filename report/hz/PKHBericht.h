#pragma once
// The statics report of the panels on hangers
// ("FertigteilStatik_Haengezuganker.pdf"), written from a loaded project with
// no window. Its sections (print dialog flags 0 to 5): statics basis, panel
// statics with the landscape summary, quantity survey, installation plans,
// detail sheets with the torque page, verification pages.
//
// The report is the table of sections in report/hz/PKHKontext.h (how a
// section is added is described there). PKH_SeitenZeichnen runs that table
// once; the page total is that same run on a scratch writer, so the total
// every page line shows ("37 PK-H") is the number of pages drawn.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/hz/PKHKontext.h"

namespace karvelo {
class Dokument;
}

// The report's file name in the report folder.
inline constexpr std::string_view PKHDateiName = "FertigteilStatik_Haengezuganker.pdf";
// What the page total is followed by in every page line ("37 PK-H").
inline constexpr std::string_view PKHSeitenSuffix = " PK-H";

// Sets the report's own layout values on a document: the column stops
// tabs[1..9] = 20, 23, 28, 33, 53, 58, 88, 93, 126 mm of the verification
// pages (tabs[0] is left as it is). Line height and column widths keep the
// document's defaults.
void PKH_DokumentEinrichten(TPdfDokument& Dok);

// The results of every panel (PKH_Ergebnis), index as FT.
std::vector<TPKHErgebnis> PKH_Ergebnisse(const std::vector<const TFertigteilHZ*>& FT);

// The whole report's layout on an open, set-up document (DokumentBeginnen
// and PKH_DokumentEinrichten done): every section of the table whose flag is
// set, page after page, with GesSeiten as the total text. Returns the number
// of pages opened. Tabelle: the sections (the report's own unless a test
// passes others).
int32_t PKH_SeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                           const std::vector<const TFertigteilHZ*>& FT,
                           const std::vector<TPKHErgebnis>& Ergebnisse, const PKHListen& Listen,
                           const std::vector<bool>& DruckSeite, const std::string& GesSeiten,
                           const std::vector<PKHAbschnittEintrag>& Tabelle = PKH_Abschnitte());

// The page total for these panels and flags: the layout above on a scratch
// writer that counts pages only (PdfWriter::CountPagesOnly, never saved).
int32_t PKH_Seitenzahl(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                       const std::vector<bool>& DruckSeite);

// The report as PKH_pdfErstellen writes it, laid out into QP (a fresh
// writer) and Dok without saving: page total by the dry run, document set up,
// every chosen section drawn. Raises what the layout raises. When QP counts
// its pages on a Fortschritt (PdfWriter::SetProgress), the dry run counts
// there too (phase SeitenZaehlen), then the pages are written against the
// total (phase Seiten); a stop asked for there raises karvelo::CancelledError.
void PKH_BerichtAufbauen(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                         const std::vector<bool>& DruckSeite, TPdfDokument& Dok, PdfWriter& QP);
// Writes the report to FilePath (a temporary file renamed over the target,
// so a failed save leaves an older file intact); each finished page goes into
// that file at once, so memory does not grow with the pages. The panels are
// only read.
// Returns true when the file was written. On failure shows one message
// through Anzeigen (string 32 when saving failed, string 9500 and the error's
// text when the report could not be laid out) and returns false; never
// throws. With no section chosen the file holds one empty page (callers skip
// such reports). Verlauf, when given, follows how far the report is and can
// stop it: a stopped report returns false, shows nothing and leaves no file
// (an older file of that name stays as it was).
bool PKH_pdfErstellen(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                      const std::string& FilePath, const std::vector<bool>& DruckSeite,
                      const MeldungAnzeigen& Anzeigen, karvelo::Fortschritt* Verlauf = nullptr);

// The entry point of the report hand-off: the report of the open project's
// panels on hangers.
bool PKH_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                      const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                      karvelo::Fortschritt* Verlauf = nullptr);
