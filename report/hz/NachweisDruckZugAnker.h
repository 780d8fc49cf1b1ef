#pragma once
// The verification page of a compression-tension anchor's plate in the
// hanger report and its sketch: the design tension, the plate's section
// values, bending and shear stress with their utilisations, and the support
// loads of dowel and adjusting screw; the sketch shows the anchor in side
// view between wall and panel, the plate in front view with its chains and
// labels, and the plate's static system.
//
// The page is German in every language (its texts are literals). It draws on
// the current page, which the caller has opened with its frame; the column
// stops Dok.tabs[1..9] must be 20, 23, 28, 33, 53, 58, 88, 93, 126 mm (the
// report sets them). Every value is the model's; the anchor is only read.
// Plate, hole and distance values are printed in cm (mm / 10, one decimal),
// stresses in kN/cm², the moment in kNcm. Block 2 prints the amount of the
// design tension, block 5 the signed value (negative for tension) with which
// the support loads are computed.

#include <string>

#include "model/panel/DruckZugAnker.h"
#include "report/framework/PdfDokument.h"

// The page text (Beton and Betonguete are not used on it).
void Nachweis_DruckZugAnker(const TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA,
                            const std::string& Pl, const std::string& Beton, float Betonguete);

// The sketch in the box (PosX, PosY, Breite x Hoehe mm); leaves plain
// millimetres and Skalieren 1.
void NachweisDZA_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                          float Hoehe, const TDruckZugAnker& DZA);

// The whole page after its frame: text and sketch (box x 20..130, y 40..80).
void DruckZugAnkerNachweisSeite(TPdfDokument& Dok, PdfWriter& QP, const TDruckZugAnker& DZA,
                                const std::string& Pl, const std::string& Beton, float Betonguete);
