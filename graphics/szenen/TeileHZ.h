#pragma once
// The fastening parts of a panel on hangers in the 3D view: the two hangers
// (G3_Haengezuganker) and the companion parts by their class, compression-
// tension anchors with their compression screw (G3_DruckZugAnker,
// G3_Druckschraube), dowel connections (G3_Verdollung), tooth anchors
// (G3_ZahnhalteAnker) and wind anchors (G3_WindAnker).
//
// Scene frame of a hanger panel: origin at the centre of the panel's back
// face, x to the right, y up, z from the back face (z = 0) towards the wall,
// whose face lies at z = the part's air gap; the panel lies at z < 0. Scene
// lengths are model mm divided by Faktor (1000: metres). Part positions are
// measured from the panel centre.
//
// The hangers and the compression screws' sleeve dowels are drawn from the
// part scripts loaded into the view (TGrafik::Skripte, BauteilKoordinatenLaden)
// at script millimetres to metres; the rest is assembled from the shared
// primitives. In the script frame (a quarter turn about +y, then a quarter
// turn about -x) script x runs along scene -z, script y along -x and script
// z along +y.
//
// Every routine saves the model-view matrix on entry and restores it on
// exit, only reads the model (nuts and washers are sized on local copies)
// and never throws; a Faktor of 0 or less draws nothing. The colour last set
// stays current.

#include <cstdint>

class TGrafik;
class THaengezuganker;
class TDruckschraube;
class TDruckZugAnker;
class TVerdollung;
class TZahnhalteAnker;
class TWindAnker;

namespace karvelo {

class ParsedScript;

// A hanger from its upper anchorage point on the wall face (its x, its y +
// its height, the air gap) down to its point on the panel's back face:
// the upper part, its nuts by type (one offset by the edge distance for
// "1A", two `Zwilling` apart for "2A" and "2", one otherwise), the
// connection piece turned by the hanger's angle with the threaded rod and
// its nut, the cast-in part (the insert script and its reinforcement, or the
// anchor channel when the built-in part is one) and the lower part with its
// connection piece and nuts. G3_FarbeEdelstahl for the hanger, the insert in
// G3_FarbeEdelstahlBef, its reinforcement in G3_FarbeEdelstahlBef for an "NR"
// insert, else G3_FarbeStahl.
void G3_Haengezuganker(TGrafik& g, const THaengezuganker& H, int32_t Faktor);

// A compression screw from the panel's back face to the wall: the rod (with
// a screw-in sleeve it reaches 85 mm past the wall face), nut and round
// pressure plate against the wall, at the panel face the hexagon sleeve and
// its round plate (screw-in sleeve) or a nut on a square plate (a second
// plate of positive size), and without screw-in sleeve the sleeve-dowel
// script `HDV` into the panel.
void G3_Druckschraube(TGrafik& g, const TDruckschraube& DS, const ParsedScript& HDV,
                      int32_t Faktor);

// A compression-tension anchor: its compression screw, and when it has a
// plate (plate width > 0) the plate turned by `Winkel` degrees about the
// screw's axis (180 for the upper anchors, 0 for the lower ones), the washer
// between plate and wall, the dowel `GetDuebelAbstand` and the pin
// `GetDornAbstand` below the plate's upper edge with their nuts.
void G3_DruckZugAnker(TGrafik& g, const TDruckZugAnker& DZA, const ParsedScript& HDV, float Winkel,
                      int32_t Faktor);

// A dowel connection: the upper sleeve from the part's point (its depth
// GetPosZ into the panel) upwards, black, sized from its designation
// ("Ovalhülse 44/18x100": a stadium 44 x 18 mm, "Rundhülse Ø 16x100": a
// cylinder of 18 mm; the last number is the height; either decimal
// separator), and the pin whose upper end lies 20 mm below the sleeve's top.
// A designation that does not give a size draws no sleeve.
void G3_Verdollung(TGrafik& g, const TVerdollung& VD, int32_t Faktor);

// A tooth anchor, turned half round about z for a lower one (`Unten`): its
// anchor channel (when the built-in part is one), the hammer-head screw of a
// "PK-ZH", the plate dowel of a "PK-ZL", the toothed strip and the plate,
// flat (height 0, with one dowel at its far end) or bent up at the wall
// (with the bend, the upright leg, a gusset plate when its width is positive
// and two dowels), and the head and neck of a "PK-ZK" running in the
// channel. The dowels' washers are sized on copies.
void G3_ZahnhalteAnker(TGrafik& g, const TZahnhalteAnker& ZH, bool Unten, int32_t Faktor);

// A wind anchor: the tube through the panel (black), the bar into the wall,
// the two hexagon-socket screws, the mounting washer and the mounting plate.
void G3_WindAnker(TGrafik& g, const TWindAnker& WA, int32_t Faktor);

}  // namespace karvelo
