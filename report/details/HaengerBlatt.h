#pragma once
// The panel hanger's detail drawing: wall, panel, the hanger in side view
// (upper part, inclined connection, lower part, cast-in insert or anchor
// channel; report/details/HaengerSeite.h) and beside it in front view
// (report/details/HaengerFront.h), with dimension chains, the hanger angle,
// numbered accessory callouts and the designations of the insert and its
// reinforcement. All texts are German.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verformung.h"
#include "report/framework/PdfDokument.h"

// The drawing into the area (PosX, PosY, Breite, Hoehe), page mm: the scale
// is the smaller of (Hoehe - 5) / drawn height and (Breite - 75) / drawn
// width (65 mm on the right are kept for the front view), 0.0001 when that
// is not above 0. FT arrives with its height the panel length drawn above
// the hanger's lower end and its width the panel's thickness; Beton with its
// concrete class and width. The call changes both records: FT grows by the
// 250 mm drawn below the hanger, the wall is set to the hanger's height plus
// 250 (plus 70 above for the models without "A"; the A models' wall is the
// top plate's depth + 50 wide with its top edge drawn). On return the writer
// is at plain millimetres and Dok.Skalieren is 1, also when a drawing raises.
void HaengezugAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                            float Hoehe, const THaengezuganker& Det, TBetonFT& FT,
                            TBetonWand& Beton, const std::vector<TVerformung>& Form);

// The whole detail sheet of a hanger detail of the hanger report: opens the
// next A4 portrait page (TPdfDokument::SeiteBeginnen, advancing Seiten),
// draws the detail-sheet frame with the page number and the total text
// GesSeiten (the caller's, e.g. "37 PK-H") and the hanger's material and
// accessories, and, when the hanger's angle is above 0, its drawing into
// (25, 40, 170, 150) with a wall of width 70 and the panel of the governing
// panel p from its top edge down to the hanger (p's height / 2 - the
// hanger's PosY). A hanger of angle 0 keeps the frame without a drawing.
// Exactly one page; a dry run on a scratch writer counts it by the same
// code. H and p are only read.
void HaengezugAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD,
                         const TDetail& d, const TFertigteilHZ& p, const THaengezuganker& H,
                         int32_t& Seiten, const std::string& GesSeiten);
