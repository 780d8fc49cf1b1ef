#pragma once
// The restraint anchor's detail drawing: a section through slab, air gap and
// panel with the anchor in side view (profile, pressure point, dowel with its
// toothed plate and shims, the two bars in the panel), its dimensions, the
// reinforcement text, accessory callouts and leaders; for the types with a
// pressure screw ("J" in the type code) also the longitudinal and the cross
// section of the pressure point at 1:4, their cut faces hatched with the
// tiling pattern "Schraffur" made from the captured hatch page of the report
// (TPdfDokument::SchraffurSeite). All texts are German.
//
// EinspannAnkerZeichnen takes its drawing area in page millimetres; the EJ_
// routines draw inside its scaled drawing in model millimetres (x to the
// right, y down; n/s sizes stay n mm on paper), each with PosX the axis (the
// slab's edge for EJ_Anker) and PosY the slab's top. The records are only
// read. On return the writer is at plain millimetres and Dok.Skalieren is 1,
// also when a drawing raises.
//
// The pressure screw's length is the number after the first four
// characters of its designation ("M24x50": 50), the dowel's thread the
// number after the first character of GetMaxDuebel ("M12": 12); a
// designation that holds no such number gives 0.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/Verformung.h"
#include "report/framework/PdfDokument.h"

// The drawing into the area (PosX, PosY, Breite, Hoehe), page mm: FT the
// panel (its width the thickness), Beton the slab (its height the slab's
// thickness), Form the panel's thickenings. The types with "A" fit the
// height to the panel alone, the others to panel and slab. Without a
// captured hatch page the cut faces of the "J" details stay white.
void EinspannAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                           float Hoehe, const TEinspannAnker& Det, const TBetonFT& FT,
                           const TBetonWand& Beton, const std::vector<TVerformung>& Form);

// The anchor in side view with its slab's edge at x = PosX.
void EJ_Anker(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
              const TEinspannAnker& Det);
// The pressure point (Linie 0 its hidden edges, else visible): the "J" types'
// pressure screw, nut, base block, welds and screw block (Seite: the block's
// corners chamfered as in the cross section), the others' pressure plate on
// its bedding.
void EJ_Druckpunkt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TEinspannAnker& Det, int32_t Linie, bool Seite);
// The dowel with its shim stack, nut, toothed plate and toothed washer.
void EJ_Duebel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
               const TEinspannAnker& Det, int32_t Linie);
// Cross section of the profile at the pressure point ("J" types).
void EJ_Schnitt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const TEinspannAnker& Det);
// Longitudinal section through the pressure point ("J" types) with its
// callouts V and VI.
void EJ_DPSchnitt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                  const TEinspannAnker& Det);

// Before the first sheet of a restraint report: appends a page (not counted
// as a report page), draws the hatch lines on it (SchraffurLinien) and takes
// it out of the page sequence as the captured page Dok.SchraffurSeite. Needs
// a document that holds at least one page (every writer does); the current
// page afterwards is the last page of the sequence again.
void SchraffurSeiteAnlegen(TPdfDokument& Dok, PdfWriter& QP);

// The whole detail sheet of a restraint-anchor detail d of the restraint
// report, p its governing panel (the panel at d.maszgebendePlatteID): opens
// the next A4 portrait page (TPdfDokument::SeiteBeginnen, advancing Seiten),
// draws the detail-sheet frame with the page number and the total text
// GesSeiten (the caller's, e.g. "12 PK-E"), the anchor's material and
// accessories, and the drawing of the detail's anchor of p (the one the
// list recorded, d.maszgebendesTeil, where it is of d's designation; else
// the first of d's designation and name; else p's first) into (25, 40, 170, 150)
// with the slab (p's slab thickness high, reaching 20 mm behind the anchor's
// back end, top and bottom edges drawn) and the panel (p's height and
// thickness, facing, top and bottom edges drawn). A panel without anchor
// keeps the frame without a drawing. Exactly one page; a dry run on a
// scratch writer counts it by the same code. p is only read.
void EinspannAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                        const TFertigteilEJ& p, int32_t& Seiten, const std::string& GesSeiten);
