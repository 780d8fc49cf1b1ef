#pragma once
// The corner-positioning sheet ("PKE_Kollisionskontrolle.pdf"): where two
// panels on restraint anchors meet at a building corner, a plan of the
// corner with both panels, their air gaps, the slab edge, the first anchor
// of each panel with its turning arc, and dimension chains from each panel's
// outer face to the other anchor's axis. The clearance between one anchor's
// reach and the other anchor's axis ends each chain; a clearance of 0 or
// less (the anchors collide) is drawn in red, labelled "Kollision" with the
// overlap, over the stretch where they overlap. German texts only.
//
// The geometry is the corner plan of model/panel/EckGeometrie.h, which the
// corner-positioning dialog's sketch also draws, so screen and sheet agree.
// Plan positions are drawn in model millimetres under the scale
// 176 / (half the width of panel 1) page mm per mm.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ProjektDaten.h"
#include "model/panel/FertigteilEJ.h"
#include "report/framework/PdfDokument.h"

// The sheet's file name in the report folder.
inline constexpr std::string_view KollisionDateiName = "PKE_Kollisionskontrolle.pdf";
// The page line's total text of the one-page sheet ("Seite 1/1 PK-E Kollision").
inline constexpr std::string_view KollisionSeitenText = "1 PK-E Kollision";

// One anchor in plan with its root at (PX, PY), model mm under the running
// scale: Richtung 1 pointing down (+y), any other value pointing right;
// Radius (mm) the turning arc about the dowel; Platte the panel's name for
// the "Pos.:" label (none when empty; the "Detail:" label likewise).
void PKE_Draufsicht(const TPdfDokument& Dok, PdfWriter& QP, const TEinspannAnker& Anker, float PX,
                    float PY, float Radius, int32_t Richtung, const std::string& Platte);

// The plan on the current page: FE1 along the top, FE2 down the left, P true
// when FE1 runs through the corner, R1 and R2 the turning radii of their
// anchors (mm), E the corner return (mm, 0 none). Sets and ends its own
// scale (the writer is at plain mm and Dok.Skalieren 1 afterwards, also on
// an exception). A panel without anchors loses its anchor and chains.
void PKE_Positionierung(TPdfDokument& Dok, PdfWriter& QP, const TFertigteilEJ& FE1,
                        const TFertigteilEJ& FE2, bool P, float R1, float R2, float E);

// The whole sheet to FilePath: one A4 portrait page in the frame of PD
// (page 1 of "1 PK-E Kollision"). Returns true when the file was written;
// on failure shows one message through Anzeigen (string 32 when saving
// failed) and returns false. Never throws. The panels are only read. The
// sheet and its messages are in language `Sprache` (a string-table offset).
bool Kollisionkontrolle_pdfErstellen(const TProjektDaten& PD, const TFertigteilEJ& FE1,
                                     const TFertigteilEJ& FE2, bool P, float R1, float R2,
                                     float Ecke, const std::string& FilePath,
                                     const MeldungAnzeigen& Anzeigen, int32_t Sprache);
