#pragma once
// The two schematic drawings of a precast element on an anchor channel in
// the first pages of the channel report:
// - the system sketch on the cover: a side view (channel, studs, screws,
//   tension arrows) and below it a plan (channel in the concrete, screws,
//   shear arrows) with the dimension chains of screws, studs, edge and end
//   distances and the thickness. Not to scale across: every channel is drawn
//   750 drawing units long (140 mm on paper), a position x (mm) along it at
//   x * 750 / L; profile, studs, screws and concrete have fixed sizes.
// - the beam schematic of chapters 4.1 and 4.4: the channel as a beam of
//   150 mm on its studs with the screw loads; in 4.4 with the bending-moment
//   line of the screw group at its governing position.
// Both read the element and leave it (and the model) unchanged: the
// schematic moves a copy of the screw layout to the governing position.

#include <vector>

#include "model/channel/Ankerschiene.h"
#include "model/channel/HKSchraube.h"
#include "model/channel/SchieneFertigteil.h"
#include "report/framework/PdfDokument.h"

// System sketch; (StartX, StartY) page mm is the middle of the channel's top
// face in the side view (the cover passes 105, 177). Runs as a scaled
// drawing (Skalieren 140/750) and leaves plain millimetres, Skalieren 1.
void System_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                     const TSchieneFertigteil& F);

// Beam schematic from its left end (StartX, StartY) page mm. With Momente it
// draws the moment line of the governing position and returns in M one
// moment per screw slot (Nm; 0 for a slot without a moment); without, it
// draws the shear arrows and the screw positions and leaves M untouched.
void Schiene_Schematisch(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                         const TSchieneFertigteil& F, std::vector<float>& M, bool Momente);

// The views of the system sketch, in drawing units of the running scaled
// drawing (Masstab is accepted and not used: the sketch is never to scale).
void BetonSeite_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                         const TSchieneFertigteil& F, bool Masstab);
void Schiene_Seite_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                            const TAnkerschiene& VKA, bool Masstab);
void SchraubeSeite_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                            bool Masstab);
void BetonRand_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                        const TSchieneFertigteil& F, bool Masstab);
// Channel in plan centred on (StartX, StartY): Laenge x Breite, the slot of
// width Oeffnung, and a circle of diameter 10 at each running sum of Bolzen
// from the left end (dashed when Strichel).
void Schiene_Draufsicht_Zeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                 float Laenge, float Breite, float Oeffnung,
                                 const std::vector<float>& Bolzen, bool Strichel);
void DraufsichtSchraubeZeichnen(TPdfDokument& Dok, PdfWriter& QP, float StartX, float StartY,
                                bool Masstab);

// The screw the sketch draws (a fixed M10 "A4-70" screw of the 28/15
// channel, clamping length 20), whatever the element's screw.
THKSchraube SkizzenSchraube();
