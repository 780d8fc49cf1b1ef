#pragma once
// The two verification pages of a compression screw in the hanger report and
// the sketch of the screw between wall and panel.
//
// Page 1: designation and material, the design compression, the core section
// and material values and the buckling check across the air gap. Page 2: the
// partial-area pressure of the pressure plate on the in-situ concrete, then
// either the punching note of a pressure distribution plate ("DVP") with its
// dimensions, or the check of the cast-in sleeve (edge distances, thickness,
// anchorage, punching and pull-out), and a closing note.
//
// The pages are German in every language (their texts are literals). Each
// draws on the current page, which the caller has opened with its frame; the
// column stops Dok.tabs[1..9] must be 20, 23, 28, 33, 53, 58, 88, 93, 126 mm
// (the report sets them). Every value is the model's (the routines called are
// const; the screw is only read). Each load a formula line shows is the one
// its utilisation divides: the largest design load (GetMaxLast) for
// buckling, concrete pressure and the cast-in part, each as the model takes
// it (a check that takes only compression shows a tension as 0). With a
// distribution plate the page shows the edge distances, thickness and loads
// of the cast-in part too, which the verdict of its place counts.
//
// Beton is the wall concrete's class text, Betonguete its characteristic
// strength f_ck in kN/cm²; FTHoehe, FTBreite, FTDicke the governing panel's
// height, width and thickness (mm).

#include <string>
#include <vector>

#include "model/panel/Druckschraube.h"
#include "report/framework/PdfDokument.h"
#include "report/hz/NachweisZeile.h"

// The bounds page 2 compares of screw DS in a panel of FTBreite x FTHoehe x
// FTDicke mm, in its order: the edge distances c1 and c2, the thickness and
// the two anchorage depths, each kept or not as the part's edge and
// thickness checks compare them (those its place's verdict counts). A bound
// not kept gets the cross of a failed check.
std::vector<karvelo::hznachweis::TGrenzVergleich> PKH_SchraubenGrenzen(const TDruckschraube& DS,
                                                                       float FTBreite,
                                                                       float FTHoehe,
                                                                       float FTDicke);

// Page 1 (Beton and Betonguete are not used on it). A tension on the screw
// stands below its compression: without a plate (a compression-tension
// anchor whose plate width is 0) with the cross of a failed check, as the
// screw cannot pass it on to the wall.
void Nachweis_Druckschraube(const TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                            const std::string& Pl, const std::string& Beton, float Betonguete);

// Page 2. The edge distances are the panel's half width and half height less
// the amount of the screw's offset from the panel centre, as the model's edge
// check takes them.
void Nachweis_Druckschraube_S2(const TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                               const std::string& Pl, const std::string& Beton, float Betonguete,
                               float FTHoehe, float FTBreite, float FTDicke);

// The sketch fitted to the width of the box (PosX, PosY, Breite x Hoehe mm)
// and centred on its height: wall, air gap with the screw, panel with the
// nail-plate recess and the sleeve. Kegel adds the punching cone under the
// distribution plate; without it the chains of the air gap and the recess
// and the labels of sleeve and recess. Leaves plain millimetres and
// Skalieren 1.
void NachweisDS_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Breite,
                         float Hoehe, const TDruckschraube& DS, bool Kegel);

// Page 1 after its frame with its sketch (box x 40..90, y 40..70, no cone).
void DruckschraubeNachweisSeite1(TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                                 const std::string& Pl, const std::string& Beton, float Betonguete);
// Page 2 after its frame; with a distribution plate (diameter above 0) the
// sketch with the cone in the box x 130..180, y 130..160.
void DruckschraubeNachweisSeite2(TPdfDokument& Dok, PdfWriter& QP, const TDruckschraube& DS,
                                 const std::string& Pl, const std::string& Beton, float Betonguete,
                                 float FTHoehe, float FTBreite, float FTDicke);
