#pragma once
// Assembly drawings of the panel-hanger family's companion parts, built from
// the detail-drawing primitives (report/kit/Detailteile.h): the cast-in
// threaded sleeve, the compression screw with its plates and nuts, the plate
// of the compression-tension anchor in side and front view, and the pieces of
// the dowel connection between two panels.
//
// Units and coordinates as the primitives: drawing units (model millimetres
// inside a scaled drawing), x to the right, y downwards; line widths and
// dashes in paper millimetres. Every routine sets the styles it needs and
// leaves them set (named per routine).
//
// Outside the domain: a sleeve designation without one of the thread sizes
// 10, 12, 16, 20, 24 gives a figure of size 0; a dowel or pin size the nut
// and washer tables do not know gives a nut or washer of size 0; a dowel
// sleeve designation with too few parts, or whose numbers do not read, draws
// nothing and returns 0. Nothing is reported.

#include <string>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/Druckschraube.h"
#include "report/framework/PdfDokument.h"

// Cast-in threaded sleeve in section, its mouth at (PosX, PosY), axis along +x
// (Richtung 0) or +y (other values). HuelsenTyp is "PK-M" + thread size +
// variant ("K" or "K*" short, "L" long). Winkel has no effect. Leaves the
// dash-dot style 0.2.
void Huelse(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Winkel,
            const std::string& HuelsenTyp, int32_t Richtung);
// Compression screw in side view, axis along +x at y = PosY: PosX is the wall
// face, PosX + air gap the panel's inner face. Type 1, 2 or 3 by the name
// ("DS1", "DS3", otherwise 2): type 1 one plate and nut; type 2 adds the plate
// at the panel and the coupling nut; type 3 starts its embedment inside the
// wall and shows the screwed-in length dashed. Leaves the dash-dot style 0.2
// and fill white.
void Druckschraube(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TDruckschraube& Det);
// The compression-tension anchor's plate in side view, its upper wall-side
// corner at (PosX, PosY), with the dowel and the pin reaching back to the
// wall face (PosX - the plate's wall distance), their nuts and washer.
// Leaves the dash-dot style 0.2 and fill white.
void DruckZugAnker(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const TDruckZugAnker& Det);
// The same plate in front view, top-left corner at (PosX, PosY): pin and dowel
// holes, the screw's slot (when its width and length make one) and centre
// marks. Leaves the dash-dot style 0.2 and fill white.
void DruckZugAnkerFront(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                        const TDruckZugAnker& Det);
// Four bars of the dowel connection in section, at +-AbstX and +-AbstY from
// (PosX, PosY). Leaves SchwarzSolid 0.2 and fill white.
void VD_Bewehrung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Durchmesser,
                  float AbstX, float AbstY);
// Fitting sleeve of the upper panel rising from its joint face y = PosY,
// centred on PosX: body (second-last number + 1) wide and (last number) long,
// with a collar. "Rundhülse Ø 12,5x85" is 13.5 x 85. Returns the length.
float VD_Huelse(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const std::string& Typ);
// Mortar sleeve of the lower panel hanging from its joint face y = PosY: width
// the third-last number when it is one, else the second-last; length the
// last. "Ovalhülse 44/18x100" is 44 x 100. Returns the length.
float VD_MoertelHuelse(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                       const std::string& Typ);
