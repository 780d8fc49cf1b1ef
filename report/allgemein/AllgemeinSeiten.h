#pragma once
// The page contents of the general documentation. Each draws on the current
// A4 portrait page only (the caller opens the page and draws the frame) and
// never opens a page. Positions are mm from the top-left page corner, text
// positions baselines; texts come from the string table with the language
// offset; the line height is Dok.zh.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/Zubehoer.h"
#include "report/framework/PdfDokument.h"

class TProjektDaten;

// Notes: six sections of numbered construction and installation notes and a
// date and signature line. Leaves style 5 and the fill colour grey.
void Hinweise(const TPdfDokument& Dok, PdfWriter& QP);
// Preliminary remarks: scope, loads (empty check boxes), standards,
// materials, load path. PD is not read. Leaves style 2.
void Vorbemerkungen(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD);

// Cover: project, owner, client and author blocks, the hanger picture, the
// project number in in-house mode (Hausmodus()), place and date.
void Deckblatt(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD);
// Detail catalogue: project, owner and client blocks, six detail pictures,
// four notes and the revision row.
void Detailkatalog(const TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD);
// Closing remark: conditions of validity, place and date, state and
// enclosures to tick.
void Anmerkung(const TPdfDokument& Dok, PdfWriter& QP);

// The light grey 5 mm grid of the blank squared sheet, drawn before the
// frame (which is drawn over it). Leaves the line colour grey.
void Karos(const TPdfDokument& Dok, PdfWriter& QP);

// Where a view's packing list goes on: Index 1 the detail table, 2 the
// accessory table, 3 done; Zeile the first entry of that table still to be
// printed.
struct PacklisteStand {
  int32_t Index = 1;
  int32_t Zeile = 0;
};

// One page of a view's packing list: the detail table from Stand on, then
// the accessory table, each with its title and header, rows until the next
// would end below y 270. A row taller than a whole page is drawn cut at the
// page foot when it is the first row of the page's first table, so every
// call prints at least one row or finishes a table: the caller's loop
// (while Stand.Index < 3) always ends. Sorts both lists by designation.
// Ansichten: the project's view names; Ansicht: the title suffix.
void Packliste(const TPdfDokument& Dok, PdfWriter& QP, TDetailListe& Details,
               TZubehoerListe& Zubehoer, const std::vector<std::string>& Ansichten,
               PacklisteStand& Stand, const std::string& Ansicht);

// The number of lines a packing-list row reserves for a text: the lines its
// 48 mm wide text box wraps it into in the rows' style (style 2 is left
// selected), measured on QP; 0 for an empty text. The page count replays the
// same measure, so rows and page breaks agree.
int32_t PacklisteZeilen(const TPdfDokument& Dok, PdfWriter& QP, const std::string& Text);
