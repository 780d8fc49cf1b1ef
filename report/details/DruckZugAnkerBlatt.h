#pragma once
// The compression-tension anchor's detail drawing: at one scale the section
// through wall, air gap and panel with the compression screw in its cast-in
// sleeve, the nail-plate recess and the anchor plate in side view (fixed to
// the wall by a dowel and a pin, the screw through its slot), and right of
// the panel the plate in front view with its holes and slot; dimension
// chains, two accessory callouts, text callouts and the plate's detail
// reference. No table and no note box; the texts are German.
//
// DruckZugAnkerZeichnen takes its area in page millimetres; only the width
// decides the scale ((Breite - 50) / (section width + plate width)), the
// section's middle height lies at the area's middle (the hanger report
// passes 25, 40, 170, 150).
//
// An anchor without plate values (read from an older file) is drawn as its
// screw in the section, without the plate's views, chains and callouts; the
// sheet's note names what is missing (DruckZugAnkerLuecken).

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

// The drawing into (PosX, PosY, Breite, Hoehe), page mm. The records are
// only read. On return the writer is at plain millimetres and Dok.Skalieren
// is 1.
void DruckZugAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                           float Hoehe, const TDruckZugAnker& Det, const TBetonFT& FT,
                           const TBetonWand& Beton, const std::vector<TVerformung>& Form);

// Whether the anchor holds the plate values its views need (width, height,
// thickness and wall distance above 0).
bool DruckZugAnkerPlatteBekannt(const TDruckZugAnker& Det);

// The values the drawing needs that the anchor does not hold (string ids of
// their names, see DetailHinweis.h); empty for every anchor with a plate.
karvelo::details::Luecken DruckZugAnkerLuecken(const TDruckZugAnker& Det, const TBetonFT& FT);

// The whole sheet of a "DZA" detail of the hanger report: the next A4
// portrait page (TPdfDokument::SeiteBeginnen, advancing Seiten), the
// detail-sheet frame with the plate's accessories, the drawing of DZA into
// (25, 40, 170, 150) and, when values are missing, the note on them. Exactly
// one page; DZA and p are only read.
void DruckZugAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                        const TFertigteilHZ& p, const TDruckZugAnker& DZA, int32_t& Seiten,
                        const std::string& GesSeiten);
