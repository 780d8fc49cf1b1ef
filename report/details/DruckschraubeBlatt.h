#pragma once
// The compression screw's detail drawing: a section through wall, air gap
// and panel with the screw, its plates and nuts and either the cast-in
// threaded sleeve with its nail-plate recess or the screw's embedment in the
// wall (series 3), dimension chains, numbered accessory callouts and detail
// references; at paper scale the note box above the drawing and, with a
// sleeve, the table of the sleeve's installation and load values below it.
// The drawing's texts are German.
//
// DruckschraubeZeichnen takes its area in page millimetres, fits the section
// into it (scale the smaller of width / section width and (height - 50) /
// section height) and puts the note box above the area and the table below
// it (the hanger report passes 25, 40, 170, 160: note 23..40, table 200..220).
//
// A screw of series 1 or 2 always sits in a sleeve: without a sleeve
// designation it is drawn with its sleeve's values but without the sleeve's
// figure. Values a screw read from an older file may lack are named in the
// note of DruckschraubeLuecken.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verformung.h"
#include "report/details/DetailHinweis.h"
#include "report/framework/PdfDokument.h"

// The drawing into (PosX, PosY, Breite, Hoehe), page mm. The wall record
// becomes E3 + 30 wide when the screw's embedment E3 is above 0. On return
// the writer is at plain millimetres and Dok.Skalieren is 1.
void DruckschraubeZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                           float Hoehe, const TDruckschraube& Det, const TBetonFT& FT,
                           TBetonWand& Beton, const std::vector<TVerformung>& Form);

// Whether the sheet draws the screw with a sleeve: a sleeve designation, or
// a screw of series 1 or 2 (whose type always has one).
bool DruckschraubeMitHuelse(const TDruckschraube& Det);

// The values the drawing needs that the screw does not hold (string ids of
// their names, see DetailHinweis.h); empty for every screw the model sizes.
karvelo::details::Luecken DruckschraubeLuecken(const TDruckschraube& Det, const TBetonFT& FT);

// The whole sheet of a compression-screw detail of the hanger report: opens
// the next A4 portrait page (TPdfDokument::SeiteBeginnen, advancing Seiten),
// the detail-sheet frame with the page number and the total text GesSeiten,
// the part's material and accessories, the drawing of DS (the screw of the
// governing panel p that the detail stands for) into (25, 40, 170, 160) and,
// when values are missing, the note on them. Exactly one page; DS and p are
// only read.
void DruckschraubeBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                        const TFertigteilHZ& p, const TDruckZugAnker& DS, int32_t& Seiten,
                        const std::string& GesSeiten);
