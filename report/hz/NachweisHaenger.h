#pragma once
// The verification page of a panel hanger in the hanger report: the
// assembly part (the hanger) against the approval's resistance with the
// angle correction, and the cast-in part against its edge distances and
// minimum thickness (and, for the maker's insert "PK-HE", its resistance),
// with the sketch of the hanger between wall and panel.
//
// The page is German in every language (its texts are literals). It draws on
// the current page, which the caller has opened with its frame; the column
// stops Dok.tabs[1..9] must be 20, 23, 28, 33, 53, 58, 88, 93, 126 mm (the
// report sets them). Every value is the model's (the routines called are
// const); the hanger is only read.

#include <string>
#include <vector>

#include "model/panel/Haengezuganker.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/NachweisZeile.h"

// The page text of hanger HZ: Pl is the governing panel's name, FTBreite,
// FTHoehe and FTDicke its width, height and thickness (mm). The edge
// distances are the panel's half width and half height less the amount of
// the hanger's offset from the panel centre, as the model's edge check takes
// them. The resistance row shows V_R,d = permissible load / k x 1.35 and the
// utilisation rows F_V,d / (V_R,d * k), which is the model's utilisation
// (1.35 F_V) / (1.35 permissible load): the permissible load already holds
// the angle reduction of a hanger with a hand-entered height.
void Nachweis_Haengezuganker(const TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& HZ,
                             const std::string& Pl, float FTBreite, float FTHoehe, float FTDicke);

// The bounds the page compares of hanger HZ in a panel of FTBreite x
// FTHoehe x FTDicke mm: its edge distances c1 and c2 and the thickness, each
// kept or not as the model's checks of the hanger say (those of its place's
// verdict). A bound not kept gets the cross of a failed check.
std::vector<karvelo::hznachweis::TGrenzVergleich> PKH_HaengerGrenzen(const THaengezuganker& HZ,
                                                                     float FTBreite, float FTHoehe,
                                                                     float FTDicke);

// The sketch of hanger HZ between a wall piece and a panel piece as thick as
// the hanger's minimum thickness, fitted into the box at (PosX, PosY) of
// Breite x Hoehe mm (no upper limit to the scale), with the air gap "b" and
// the height "h_x" as chains. A hanger on an anchor channel shows the channel
// in section where the maker's insert would be. Leaves plain millimetres and
// Skalieren 1.
void NachweisHZ_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                         float Hoehe, const THaengezuganker& HZ);

// The whole page after its frame: the text and, when the hanger's angle is
// above 0, the sketch in the "1. System" block at (40, 40), 50 x 30 mm.
void HaengerNachweisSeite(TPdfDokument& Dok, PdfWriter& QP, const THaengezuganker& HZ,
                          const std::string& Pl, float FTBreite, float FTHoehe, float FTDicke);
