#pragma once
// The panel drawing of the hanger report: a panel on two hangers in two
// views side by side inside a box the page reserves, the front view (or the
// interior view of the installation plan, mirrored and reduced to what is
// cast into the panel) on the left and the section with the supporting
// structure on the right, with the part symbols (report/kit/Teilsymbole.h),
// dimension chains in cm, callouts with the detail names, axis and load
// arrows.
//
// Units and coordinates:
// - FertigteilZeichnung takes its box in page millimetres from the top-left
//   corner. It fits the drawing by the smaller of 0.65 x Breite / panel width
//   and 0.8 x Hoehe / drawn height (panel bottom to hanger top when a hanger
//   rises above the panel), at most 0.06 (1 : 16.7); a scale that is not
//   finite or not above 0 becomes 0.0001. The scale is set back to 1 (and the
//   writer to plain millimetres) when the drawing ends, also on an exception.
// - FertigteilFront, FertigteilSeite and Schwerpunkt draw inside a running
//   scaled drawing: positions in model millimetres (page mm / Dok.Skalieren),
//   chain offsets, arrows and texts at their size on paper.
// - Model positions of parts and forms are mm from the panel centre, Y up, X
//   positive to the left of the front view; a view point is (cx - pl X,
//   cy - Y) with pl 1 in the front view and -1 in the interior view.
//
// The drawing only reads the panel: it draws the forms and parts where the
// model holds them and recomputes nothing. It expects the six part slots set;
// a companion pair whose second part is of another class than the first draws
// the first part's symbol only. Texts: string-table ids 1100 ("Innenansicht
// (Blick in die Schalung) :"), 1101 ("Ansicht von Vorne :") and 1102
// ("Schnitt :") with the language offset.

#include "model/panel/FertigteilHZ.h"
#include "report/framework/PdfDokument.h"

// Both views into the box (PosX, PosY, Breite, Hoehe), page mm; Plan false the
// statics front view, true the interior view of the installation plan. The
// statics page passes (20, 29, 170, 90), the installation plan (20, 35, 170,
// 90). The section draws hanger `Haenger` (0 PKH1, 1 PKH2): both pages pass
// the one the statics sheet's table proves (TPKHErgebnis::HaengerMassgebend),
// so that a panel and its mirror image draw the same hanger. Leaves
// Dok.Skalieren 1 and the writer's scale reset.
void FertigteilZeichnung(TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT, float PosX,
                         float PosY, float Breite, float Hoehe, bool Plan, int32_t Haenger = 0);
// The scale FertigteilZeichnung uses for that box (page mm per model mm).
float FertigteilMassstab(const TFertigteilHZ& FT, float Breite, float Hoehe);
// Front (Plan false) or interior view with the panel centre at (PosX, PosY),
// drawing units.
void FertigteilFront(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT, float PosX,
                     float PosY, bool Plan);
// Section through hanger `Haenger` (0 PKH1, 1 PKH2: its height, its support
// and its callout, the detail name or, in the plan, the built-in part's
// name) with the panel's outer face at x = PosX and its centre at y = PosY,
// drawing units; the supporting wall's face lies at PosX + thickness + wall
// distance.
void FertigteilSeite(const TPdfDokument& Dok, PdfWriter& QP, const TFertigteilHZ& FT, float PosX,
                     float PosY, bool Plan, int32_t Haenger = 0);
// The panel's body in section with its outer face at x = PosX and its centre
// at y = PosY, drawing units: the concrete grey, thickenings as boxes on their
// face, openings as their edges dashed across the section, brick tiles on the
// outer face. Shared by the panel drawings of both panel kinds; leaves the
// fill colour grey.
void FertigteilQuerschnitt(PdfWriter& QP, const TFertigteil& FT, float PosX, float PosY);
// Centre-of-gravity mark: a red circle of 0.5 mm (paper) and the letter "S".
// Leaves text and line colour black.
void Schwerpunkt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY);
