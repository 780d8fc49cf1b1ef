#pragma once
// The wind anchor's detail drawing: at the top left the built-in plate seen
// from the front, at the top right the round mounting plate, and below them a
// section through wall, air gap and panel with the threaded rod in its drill
// hole, the plastic tube cast into the panel with its lamella plug, the
// built-in plate with its additional bars, the mounting plate and the two
// socket screws; dimension chains and texts. The texts are German.
//
// WindAnkerZeichnen takes its area in page millimetres (the hanger report
// passes 25, 40, 170, 150); the scale is the smaller of Breite / the larger
// of 2 x plate length and 1.5 x section width, and (Hoehe - 75) / (plate
// length + plate width). Inside the drawing positions are model millimetres;
// n/s sizes stay n mm on paper.
//
// A wind anchor read from an older file may lack its tube, plate or screw
// values: each view or piece whose size is not known is left out, and the
// sheet's note names what is missing (WindAnkerLuecken).

#include <cstdint>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verformung.h"
#include "model/panel/WindAnker.h"
#include "report/details/DetailHinweis.h"
#include "report/framework/PdfDokument.h"

// The drawing into (PosX, PosY, Breite, Hoehe), page mm. Changes the records
// first: the wall becomes E + 30 wide when the embedment E is above 0 and
// plate length + 50 high (when the plate length is known), the panel as high
// as the wall. On return the writer is at plain millimetres and
// Dok.Skalieren is 1.
void WindAnkerZeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                       float Hoehe, const TWindAnker& Det, TBetonFT& FT, TBetonWand& Beton,
                       const std::vector<TVerformung>& Form);

// The tube in section along x from PosX, axis at PosY, with its two inner
// wall lines; Linie is the draw option of its box.
void WA_Rohr(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, const TWindAnker& Det,
             int32_t Linie);
// The lamella plug: head between PosX - plug thickness and PosX, body into
// the tube to PosX - plug depth; Linie is the draw option.
void WA_Stopfen(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                const TWindAnker& Det, int32_t Linie);
// Four bar sections 15 in front of and behind the built-in plate (at PosX,
// thickness along +x) and 20 outside the tube; Linie is the draw option.
void WA_Bewehrung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                  const TWindAnker& Det, int32_t Linie);

// The values the drawing needs that the anchor does not hold (string ids of
// their names, see DetailHinweis.h); empty for every anchor sized for a panel.
karvelo::details::Luecken WindAnkerLuecken(const TWindAnker& Det, const TBetonFT& FT);

// The whole sheet of a wind-anchor detail of the hanger report: the next A4
// portrait page (TPdfDokument::SeiteBeginnen, advancing Seiten), the
// detail-sheet frame, the drawing of W into (25, 40, 170, 150) and, when
// values are missing, the note on them. Exactly one page; W and p are only
// read.
void WindAnkerBlatt(TPdfDokument& Dok, PdfWriter& QP, const TProjektDaten& PD, const TDetail& d,
                    const TFertigteilHZ& p, const TWindAnker& W, int32_t& Seiten,
                    const std::string& GesSeiten);
