#pragma once
// The detail-drawing primitives: wall concrete with its hatching, the precast
// panel with its grid and thickenings, the nail-plate recess, threaded rods,
// hexagon nuts, washers, hammer-head channel screws, slotted holes, weld
// seams and anchor channels in section and side view.
//
// Units and coordinates: every position and size of a piece is in drawing
// units, that is model millimetres inside a scaled drawing (SkalierteZeichnung
// in report/kit/Zeichenkit.h), x to the right and y downwards. Only what
// must keep its size on paper is given in paper millimetres and divided by
// Dok.Skalieren: line widths and dashes, the hatch spacing 5 mm, the grid
// pitch 3 mm and the 2 mm overhang of a screw's centre line. A primitive
// draws where it is told, never starts a page, never changes the scale and
// restores nothing.
//
// Linie, the line convention of the fastener pieces: 0 a hidden piece
// (dashed 0.2 mm, dash 1.5 mm, outline only); any other value a visible piece
// (solid 0.25 mm, filled white and outlined). Mutter draws its hidden form
// with dash 1 mm and keeps the caller's line style and fill for Linie >= 3;
// Gewindestab adds the two thread root lines for Linie = 2.
//
// Outside the domain: a panel without width or height and a channel without
// width draw nothing (the channel still sets its line style); a channel's
// stud is drawn only when its head diameter is not 0; a nut length of 0
// means the nut's own height; a weld seam of thickness 0 (or a length that is
// not finite) draws no strokes; hatchings, grids and seams stop after 100 000
// lines, so a size that is not finite never hangs the report.

#include <cstdint>
#include <vector>

#include "core/ProjektDaten.h"
#include "model/channel/Ankerschiene.h"
#include "model/channel/HKSchraube.h"
#include "model/channel/Schraube.h"
#include "model/panel/Verformung.h"
#include "report/framework/PdfDokument.h"

// --- Concrete ------------------------------------------------------------------------

// Diagonal hatching of the box B x H at (PosX, PosY): lines rising to the right
// at 45 degrees, 5 mm (paper) apart, alternately dashed (0.12, dash 2) and
// solid (0.12); fill white, no outline. Leaves the last line's style.
void BetonSchraffur(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float B,
                    float H);
// The wall of a detail drawing with its top-left corner at (PosX, PosY):
// white, hatched, its right face always drawn and its top, bottom and left
// edge when the record's RandOben, RandUnten and RandSeite are set.
void BetonZeichnen(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TBetonWand& Beton);
// Precast concrete box with a square grid of 3 mm (paper), no outline.
// Leaves SchwarzSolid 0.12 and fill white.
void FTBetonZeichnen(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                     float Hoehe);
// The panel of a detail drawing (its Breite is the panel thickness, drawn
// along x) with top-left corner at (PosX, PosY): grid, inner and outer face,
// the facing layer's outer face when Scherbe > 0, top and bottom edge (over
// the facing layer) when RandOben / RandUnten. Leaves SchwarzSolid 0.2, fill
// white.
void Fertigteil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, const TBetonFT& FT);
// The same with the panel's thickenings: each element of Form with a
// thickness above 0 is drawn over its height on the outer face (PosZ > 0) or
// the inner face (otherwise), centred at PosY (model mm above the middle of
// the drawn panel height), cut at the drawn panel's top and bottom (a cut
// end has no edge line; a thickening beside the drawn piece is left out).
// Openings (thickness 0) are not part of a section and are skipped.
void KFertigteil(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, const TBetonFT& FT,
                 const std::vector<TVerformung>& Form);
// Nail-plate recess on the panel face x = PosX, centred on PosY: a white
// trapezoid Breite long on the face, Hoehe deep, sides at 45 degrees.
void Nagelteller(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                 float Hoehe);

// --- Fasteners ------------------------------------------------------------------------

// Threaded rod starting on its axis at (PosX, PosY), along +x (Richtung 1) or
// +y (any other), 2-unit thread depth; L chamfers the start end, R the far
// end.
void Gewindestab(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Durchmesser,
                 float Laenge, int32_t Richtung, int32_t Linie, bool R, bool L);
// Hexagon nut from PosX over Laenge (0: its own height) towards +x
// (Richtung 1) or -x (-1), or from PosY along y for other values (towards +y
// when Richtung > 0, else -y).
void Mutter(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
            const TSechskantMutter& SKM, int32_t Richtung, int32_t Linie, float Laenge);
// Washer or plate in edge view: its thickness along +x from PosX, centred on
// PosY (Richtung 1), or along +y from PosY, centred on PosX.
void UScheibe(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
              const TUnterlegscheibe& US, int32_t Richtung, int32_t Linie);
// Hammer-head screw along x, centred on PosX, with nut, washer and head; sicht
// true shows the head along its length, false across and hidden in the
// channel. Leaves the dash-dot style 0.2.
void HKSchraube(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const THKSchraube& HK, int32_t Linie, bool sicht);
// Slotted hole centred on (PosX, PosY), Breite wide and Laenge long overall,
// its long axis along y for Winkel 90, else along x.
void Langloch(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
              float Laenge, int32_t Linie, int32_t Winkel);
// Weld seam as strokes |Dicke| apart from |Dicke| up to the first multiple
// that reaches Laenge, each Dicke long across the seam (its sign gives the
// side); strung along y for Richtung 1, else along x. Leaves SchwarzSolid 0.18.
void Schweissnaht(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Laenge,
                  float Dicke, int32_t Richtung);
// Anchor channel in cross-section with its stud: |Richtung| = 1 the slot
// opens upwards at y = PosY, centred on PosX; other values the slot opens to
// the left at x = PosX, centred on PosY. Linie > 0 adds the axis (dash-dot).
void VKASchieneSchnitt(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                       const TAnkerschiene& VKA, int32_t Linie, int32_t Richtung);
// Anchor channel in side view with its two end studs: |Richtung| = 1 along x,
// centred on PosX, slot side up at y = PosY; other values along y, centred on
// PosY, slot side at x = PosX. Linie > 0 adds the hidden inner faces.
void VKASchieneFront(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                     const TAnkerschiene& VKA, int32_t Linie, int32_t Richtung);
