#pragma once
// The basis section of the panel-hanger report: two A4 portrait pages.
//
// The statics basis page explains once for the whole report how the anchor
// forces of a panel on two hangers and four horizontal anchors are derived:
// actions, partial safety factors, hanger and compression-screw forces, the
// check of positional safety and the equilibrium equations, beside the
// overview picture "Uebersicht" (drawn by tools/pictures) to which the
// lever-arm texts refer. Its only model values are the partial safety
// factors of the first panel's upper companion part and whether they were
// chosen deviating from the national annex.
//
// The wind-load basis page ("Lastannahmen") states the unit weights and the
// site data of the first panel (location of the project, building height
// class, wind zone, terrain, wall ratio), its peak velocity pressure q_p
// (the table's or the hand-entered one, as the model gives it), c_pe,1 of
// the pressure range and of every suction range that occurs among the
// panels (each from the first panel with that range) and the wind loads per
// square metre, beside the floor-plan sketch of the wind ranges. A panel
// whose q_p must still be entered has no wind load: its values print as "-"
// and the page names the panel with the model's note.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "report/framework/PdfDokument.h"

class PKHKontext;

// The statics basis page of the first panel FT on the current, framed page.
void PKH_StatischeGrundlagen(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT);

// For each suction range "A", "B", "C", "E" the index of the first panel
// whose suction side it is, or -1.
std::array<int32_t, 4> PKH_SogIndex(const std::vector<const TFertigteilHZ*>& FT);

// The wind-load basis page of the panels FT (at least one) with their
// results E (PKH_Ergebnis, same order) on the current, framed page. The
// tables state the unit weights and the wind data of most panels; below
// them every other set of either is named with its panels. Where those
// lines do not fit on the page, Weiter opens the next page and gives the y
// they go on from (without it they end above the frame, marked as cut).
void PKH_StatischeGrundlagenWindlast(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                                     const std::vector<const TFertigteilHZ*>& FT,
                                     const std::vector<TPKHErgebnis>& E,
                                     const std::function<float()>& Weiter = {});

// The sections: the statics basis page (one page, of the report's first
// panel whatever its print flag), the wind-load basis page (one page, and
// the pages its lines of other unit weights and wind data go on on).
void PKH_GrundlagenAbschnitt(PKHKontext& K);
void PKH_WindlastAbschnitt(PKHKontext& K);
