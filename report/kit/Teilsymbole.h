#pragma once
// Symbols of the fastening parts of a hanger panel in the panel drawing
// (report/kit/FertigteilZeichnung.h): simplified outlines at true model size
// in the front view and in the section.
//
// Units and coordinates: model millimetres; the caller has multiplied the
// writer's scale by Dok.Skalieren (page mm per model mm), x to the right, y
// downwards on the page. Every symbol draws outlines (option 0) in the
// current line colour, width and dash (the panel drawing sets dark blue);
// nothing is divided by Skalieren and no style is changed.
//
// Plan false is the statics view (everything), Plan true the interior view of
// the installation plan (only what is cast into the panel).
//
// Outside the domain: the hanger's cast-in part is drawn from its drawing
// scripts (Dateien slots 5 and 8); when a script is missing or unreadable the
// cast-in part is left out and everything else is drawn. A compression screw
// without plate (plate width 0) gets no plate. A dowel sleeve designation of
// fewer than three parts gives a sleeve of size 0. Nothing is reported.

#include "model/panel/DruckZugAnker.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/framework/PdfDokument.h"

// Hanger in the front view at its reference point (PosX, PosY): rod, mounting
// plate and brackets (statics view) and the cast-in part with its
// reinforcement loops; BetonUnten is the distance from the point down to the
// panel's bottom edge (model mm): below 500 the loops end 50 above that edge.
void PKH_Front(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& H, float PosX,
               float PosY, float BetonUnten, bool Plan);
// Hanger in the section: PosX is the panel's inner face, PosY the panel
// centre; the hanger's own height position comes from the part.
void PKH_Seite(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& H, float PosX,
               float PosY, float BetonUnten, bool Plan);
// Compression screw or compression-tension anchor in the front view at the
// part's point: the plate (statics view) and the pressure plate's circle (in
// the interior view only with a built-in sleeve).
void DZA_Front(const TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA, float PosX,
               float PosY, bool Plan);
// The same in the section: PosX the panel's inner face, PosY the panel centre.
void DZA_Seite(const TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA, float PosX,
               float PosY, bool Plan);
// Dowel connection at its joint point: rod (statics view) and upper sleeve;
// Front true the front view (an oval sleeve shows its long side), false the
// section (its short side).
void Verdollung(const TPdfDokument& Dok, PdfWriter& QP, const TVerdollung& VD, float PosX,
                float PosY, bool Front, bool Plan);
// Tooth anchor in the front view at its point, and in the section (PosX the
// inner face, PosY the part's height): plates (statics view) and its channel
// with studs, hanging below a part above the panel centre and standing above
// one below it.
void PKZ_Front(const TPdfDokument& Dok, PdfWriter& QP, const TZahnhalteAnker& PKZ, float PosX,
               float PosY, bool Plan);
void PKZ_Seite(const TPdfDokument& Dok, PdfWriter& QP, const TZahnhalteAnker& PKZ, float PosX,
               float PosY, bool Plan);
// Wind anchor in the front view at its point, and in the section (PosX the
// panel's outer face, PosY the part's height): rod and screws (statics view),
// built-in plate and tube.
void PKWA_Front(const TPdfDokument& Dok, PdfWriter& QP, const TWindAnker& PKWA, float PosX,
                float PosY, bool Plan);
void PKWA_Seite(const TPdfDokument& Dok, PdfWriter& QP, const TWindAnker& PKWA, float PosX,
                float PosY, bool Plan);
