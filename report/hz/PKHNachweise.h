#pragma once
// The verification pages of the hanger report (section flag 5), in this
// order: the compression screws (two pages per detail), the plates of the
// compression-tension anchors and the hangers (one page per detail), each
// over its proof list (report/hz/PKHListen.h builds them, sorted by
// designation; the governing panel of a detail is the one whose part of the
// detail has the largest utilisation the page shows).
//
// Every page is opened by the caller's page opener (page and frame, so the
// report's dry run counts the pages by running these same calls) and drawn
// from the part of the detail that governs it: of the detail's governing
// panel, the part whose utilisation is the largest, whichever side of its
// pair it stands on, so that a panel and its mirror image print the same
// page. The panels are only read. The pages read the column stops of the
// verification pages (tabs[1..9] = 20, 23, 28, 33, 53, 58, 88, 93, 126 mm,
// PKH_DokumentEinrichten).

#include <functional>
#include <vector>

#include "core/Detail.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/PKHKontext.h"

// Opens the next A4 portrait page of the report and draws its frame.
using PKHSeiteOeffnen = std::function<void()>;

// The largest utilisation a proof page shows of a part, which decides the
// part and the panel the page proves; a value that is no number counts as
// +infinity (it cannot be shown to pass). A screw: buckling, the partial-area
// pressure on the wall (Betonguete: the wall concrete's f_ck, kN/cm²) and,
// without a pressure distribution plate, its built-in part in compression
// and in tension. A plate: its bending and its shear stress. A hanger: its
// mounting part and, on the maker's insert ("PK-HE"), its built-in part.
float PKH_SchraubenAuslastung(const TDruckZugAnker& a, float Betonguete);
float PKH_PlattenAuslastung(const TDruckZugAnker& a);
float PKH_HaengerAuslastung(const THaengezuganker& h);

// The part a proof page of detail d shows, of its governing panel p: of the
// parts of d's designation (a screw: of d's built-in part too; a plate: an
// anchor with a plate of that name; a hanger: PKH1, PKH2 of d's designation
// and built-in part; a support: DZo1, DZo2, DZu1, DZu2) the one with the
// largest utilisation above; where two have the same, the one with the
// larger load, then the smaller edge distances, the larger height or air gap
// (what the page prints of it), so that the choice never depends on the
// side a part stands on; nullptr when none is one (the page keeps its
// frame).
const TDruckZugAnker* PKH_NachweisSchraube(const TDetail& d, const TFertigteilHZ& p);
const TDruckZugAnker* PKH_NachweisPlatte(const TDetail& d, const TFertigteilHZ& p);
const THaengezuganker* PKH_NachweisHaenger(const TDetail& d, const TFertigteilHZ& p);

// The pages of one group for the details of Liste (FT: the report's panels,
// indexed by the details' governing panel ids).
void PKH_SchraubenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                            const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);
void PKH_PlattenNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);
void PKH_HaengerNachweise(TPdfDokument& Dok, PdfWriter& QP, const PKHSeiteOeffnen& SeiteOeffnen,
                          const std::vector<const TFertigteilHZ*>& FT, const TDetailListe& Liste);

// The three groups as sections of the report's table (flag 5), each over its
// proof list built from the report's panels.
void PKH_SchraubenNachweisAbschnitt(PKHKontext& K);
void PKH_PlattenNachweisAbschnitt(PKHKontext& K);
void PKH_HaengerNachweisAbschnitt(PKHKontext& K);
