#pragma once
// A picture of the restraint report (the fastening pictures of the statics
// sheets, the statics-basis pictures), added to the document once: a sheet
// drawn for every panel reuses the picture the document already holds.

#include <cstdint>
#include <string>

#include "report/framework/PdfDokument.h"

// The id of the embedded picture Name in QP, adding it when the document
// does not hold those bytes yet; -1 when there is no such resource or its
// data cannot be decoded (the caller then draws no picture).
int32_t PKE_Bild(PdfWriter& QP, const std::string& Name);

// Draws picture Name into the box (left, top, width, height), page mm; a
// missing picture draws nothing. Returns whether it was drawn.
bool PKE_BildZeichnen(PdfWriter& QP, const std::string& Name, float Links, float Oben, float Breite,
                      float Hoehe);
