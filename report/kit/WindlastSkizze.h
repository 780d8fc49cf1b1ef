#pragma once
// The wind-load plan sketch of the statics basis pages: a small plan of the
// building with the windward zone D, the leeward zone E and the side walls
// divided into the zones A, B and C, each drawn as a strip with arrows whose
// length shows how strong the pressure or suction is, lettered, and titled
// "Grundriss" (string 1325, in the report language; the zone letters are the
// same in every language). It uses no model value.
//
// Units: the sketch is drawn at the fixed scale 0.3 page mm per sketch unit;
// the building is 150 x 80 units (45 x 24 mm), its corners rounded to whole
// units, so the sketch looks the same wherever it is placed. Around its
// centre it takes about 32 mm to the left, 28 mm to the right plus the letter
// "E", 23 mm above and 21 mm below plus one text height.

#include <cstdint>

#include "report/framework/PdfDokument.h"

// The sketch centred on the page point (PosX, PosY), mm. Leaves Dok.Skalieren
// 1, the writer's scale reset and the line width 0.2.
void WindlastZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY);

// Arrows of the sketch in the current drawing units, shaft from (PosX, PosY)
// over Laenge, head of 5 units: PfeilWaagerecht to the right (Richtung 1) or
// left (-1), PfeilSenkrecht downwards (1) or upwards (-1).
void PfeilWaagerecht(PdfWriter& QP, float PosX, float PosY, float Laenge, int32_t Richtung);
void PfeilSenkrecht(PdfWriter& QP, float PosX, float PosY, float Laenge, int32_t Richtung);
