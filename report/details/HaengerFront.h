#pragma once
// The parts of a panel hanger seen from the front (looking at the facade),
// the inclined connection foreshortened: the upper part with its hole or
// slotted holes and designation, the lower part, the connection's flat bars,
// tubes, plates and nuts, and the threaded rod. Tubes and rods that lean
// towards the viewer are rectangles closed by ellipses.
//
// Units, scripts, styles and the dowel diameters as in
// report/details/HaengerSeite.h. (PosX, PosY) is the view's centre line at
// the height where the part meets the connection, for the connection and the
// rod the upper end of the axis. A distance s along the connection (drop
// Hoehe, run Luftschicht; SinX, CosX from HZ_Steigung) is drawn as the
// vertical distance s SinX, a circle of diameter w seen along the axis as an
// ellipse w wide and w CosX high.
//
// Callout texts are TextVerweis leaders in style 6 of the older table with
// the text left of the leader's end; numbers are whole millimetres. The
// upper part is labelled "PK-HO" + "2" or "1" + "A" for the A models + "K"
// for the short connection form (slot 2 names the "K" connection script),
// the lower part "PK-HO1" + the same "K".

#include <cstdint>
#include <string>

#include "model/channel/Schraube.h"
#include "model/panel/Haengezuganker.h"
#include "report/framework/PdfDokument.h"

// The designations of the upper and lower part in the front view.
std::string HZFront_Bezeichnung(const THaengezuganker& Det, bool Oben);

// Upper part by model (PK-H2A, PK-H1A, PK-H2, PK-H1) with its callouts.
// Versatz (in: the offset of the side view; out: the A models' offset, else
// 0) and DuebelVersatz (out: the plate depth of the A models, else the plate
// thickness), as HZ_Oben.
void HZFront_Oben(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                  const THaengezuganker& Det, float& Versatz, float& DuebelVersatz);
// Lower part (the model 1 part upside down) with its hole drawn 2 mm larger
// than RdlUnten and its callouts; DuebelVersatz becomes its plate thickness.
void HZFront_Unten(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                   const THaengezuganker& Det, float& DuebelVersatz);
// The connection: rod, and at each end nut(s), plate(s), tube and flat bars,
// with the thread callout "M" + diameter.
void HZFront_Verbindung(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float Hoehe,
                        float Luftschicht, const THaengezuganker& Det);
// The rod between the two ends, Linie 0 hidden, else visible.
void HZFront_Gewindestange(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                           float Hoehe, float Luftschicht, const THaengezuganker& Det,
                           int32_t Linie);
// Flat bars of one end of the connection (measures from its script; Rohr the
// tube radius, RohrLaenge its length): Typ with "O" and "A" the A models'
// bent bar at the upper end, with "O" only the two bars of the upper end,
// otherwise the two bars rising from the lower end.
void HZFront_Blech(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                   float CosX, float Laenge, float Breite, float Dicke, float Rohr,
                   float RohrLaenge, float Innen, float Oben, const std::string& Typ,
                   int32_t Linie);
// A leaning tube or rod of radius Breite and length Laenge along the axis,
// wall BlDicke (0 solid); Abst 0 closes the far end. Linie 0 draws dashed
// outlines only.
void HZFront_Rund(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY, float SinX,
                  float CosX, float Laenge, float Breite, float BlDicke, int32_t Linie, float Abst);
// A leaning hexagon nut below (PosX, PosY). Linie 3 and above keep the
// current style, 0 is hidden (dash 1), other values visible.
void HZFront_MutterWinkel(const TPdfDokument& Dok, PdfWriter& QP, float PosX, float PosY,
                          float SinX, float CosX, const TSechskantMutter& SKM, int32_t Linie);
