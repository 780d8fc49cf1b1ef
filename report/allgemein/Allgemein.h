#pragma once
// The general documentation of a project ("FertigteilStatik_Allgemein.pdf"):
// notes, preliminary remarks, the project data (cover, detail catalogue and
// closing remark), a blank squared sheet, and the packing lists of the
// fastening details and accessories of the panels on hangers, one set per
// facade view. Written from a loaded project, with no window.
//
// Page totals: the layout routine AllgemeinSeitenZeichnen draws every page
// and is also the page counter: Allgemein_SeitenZahl runs it on a scratch
// writer that counts pages only (never saved) and counts the pages it
// opened, so the printed total and the pages drawn cannot disagree.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Detail.h"
#include "core/Zubehoer.h"
#include "report/framework/PdfDokument.h"

class TFertigteilHZ;
class TFertigteilEJ;
class TProjektDaten;

namespace karvelo {
class Dokument;
}

// Indexes of the section flags (the print dialog's check boxes of this
// report). A flag array may be shorter (missing flags are off) or longer
// (the single-section shortcut passes ten; the extra flags are ignored).
enum AllgemeinAbschnitt : int32_t {
  kAllgHinweise = 0,        // notes page, 1 page
  kAllgVorbemerkungen = 1,  // preliminary remarks, 1 page
  kAllgProjektdaten = 2,    // cover, detail catalogue, closing remark, 3 pages
  kAllgKaros = 3,           // blank squared sheet, 1 page without page number
  kAllgPackliste = 4,       // packing lists per facade view, as many pages as they need
};
inline constexpr int32_t AllgemeinAbschnitte = 5;

// The report's file name in the report folder.
inline constexpr std::string_view AllgemeinDateiName = "FertigteilStatik_Allgemein.pdf";
// What the page total is followed by in every footer ("7 Allgemein").
inline constexpr std::string_view AllgemeinSeitenSuffix = " Allgemein";

// The packing lists of the report: list l belongs to facade view l (one list
// when the project has no views).
struct AllgemeinListen {
  std::vector<TDetailListe> Details;
  std::vector<TZubehoerListe> Zubehoer;
};

// Builds the lists from the panels on hangers in panel order. Per panel its
// hangers, upper and lower companion parts are entered pair by pair: when the
// second part of a pair gives the same entries (designation, built-in part,
// mounting part, and the anchor plate of a compression-tension anchor) as the
// first, the first stands for both with twice the count; otherwise each is
// entered with its own count, designation and accessories. The count of a
// part is the panel's piece count (no facade views) or the panel's count in
// that view (with views; a panel goes only into the lists of the views it has
// pieces in). The panels' print flags play no role. Raises
// std::overflow_error when a count does not fit into 32 bits.
AllgemeinListen AllgemeinListenErstellen(const std::vector<const TFertigteilHZ*>& FT,
                                         const TProjektDaten& PD);

// The whole report's layout on an open document (DokumentBeginnen done):
// every selected section page after page, each in its frame, with GesSeiten
// as the total text of the footers. Returns the number of pages opened. The
// lists are sorted by designation on the way (as the packing list prints
// them).
int32_t AllgemeinSeitenZeichnen(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                                const std::vector<bool>& DruckSeite, AllgemeinListen& L,
                                const std::string& GesSeiten);

// The page total for these flags and lists: the layout above run on a
// scratch writer. PD gives the view names (and the texts the pages measure).
// Verlauf, when given, counts the pages laid out (phase SeitenZaehlen) and
// can stop the count (karvelo::CancelledError).
int32_t Allgemein_SeitenZahl(const std::vector<bool>& DruckSeite, const AllgemeinListen& L,
                             const TProjektDaten& PD, karvelo::Fortschritt* Verlauf = nullptr);

// The report as Allgemein_pdfErstellen writes it, laid out into QP (a fresh
// writer) and Dok without saving. Raises what the layout raises. When QP
// counts its pages on a Fortschritt (PdfWriter::SetProgress), the count and
// the pages are followed there (phases SeitenZaehlen and Seiten).
void Allgemein_BerichtAufbauen(const std::vector<const TFertigteilHZ*>& FT, const TProjektDaten& PD,
                               const std::vector<bool>& DruckSeite, TPdfDokument& Dok,
                               PdfWriter& QP);

// Writes the report to FilePath: builds the lists, counts, draws and saves
// (a temporary file renamed over the target, so a failed save leaves an
// older file intact). The panels on restraint anchors are accepted and not
// read. Returns true when the file was written. On failure shows one message
// through Anzeigen (string 32 when saving failed, the error's text when the
// report could not be laid out) and returns false; it never throws. With no
// section chosen the file holds one empty page (callers skip such reports).
// Verlauf, when given, follows how far the report is and can stop it: a
// stopped report returns false, shows nothing and leaves no file (an older
// file of that name stays as it was).
bool Allgemein_pdfErstellen(const std::vector<const TFertigteilHZ*>& FT,
                            const std::vector<const TFertigteilEJ*>& FE, const TProjektDaten& PD,
                            const std::string& FilePath, const std::vector<bool>& DruckSeite,
                            const MeldungAnzeigen& Anzeigen,
                            karvelo::Fortschritt* Verlauf = nullptr);

// The entry point of the report hand-off: the report of the open project.
bool Allgemein_pdfErstellen(const karvelo::Dokument& Projekt, const std::vector<bool>& DruckSeite,
                            const std::string& FilePath, const MeldungAnzeigen& Anzeigen,
                            karvelo::Fortschritt* Verlauf = nullptr);
