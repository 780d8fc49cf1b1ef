#pragma once
// The plan of a building corner where two restraint-anchor panels meet: where
// each panel begins, the return of the panel that runs through the corner,
// the first anchor of each panel and the clearance between each anchor's
// reach into the slab and the other anchor's axis. The corner-positioning
// dialog draws it on screen and the corner-positioning sheet prints it; both
// take their numbers from here, so the two always agree.
//
// Frame of the plan, seen from above: millimetres, origin at the outer
// corner (where the outer faces of both panels meet), x to the right along
// panel 1 (drawn along the top), y downwards along panel 2 (drawn down the
// left side). The slab lies to the lower right, behind both air gaps.
//
// Only the first anchor (PKE[0]) of each panel takes part. A panel without
// anchors has no anchor here (Vorhanden false): its anchor, its chains and
// both clearances are left out of the plan, the rest is drawn.

#include "model/panel/FertigteilEJ.h"

// The first anchor of one panel in the corner plan (mm).
struct TEckAnker {
  bool Vorhanden = false;
  // From the panel's end at the corner to the anchor axis: half the panel
  // width less the anchor's PosX. (Measured from where the panel begins, so
  // the end face at the corner, whatever the return.)
  float Abstand = 0;
  // Root of the anchor on the panel's inner face, in the plan frame.
  float Wurzel_x = 0;
  float Wurzel_y = 0;
  // Turning length + pressure-point distance (the part of the anchor beyond
  // the air gap up to its pressure point).
  float DrehDruck = 0;
  // From the panel's outer face to the anchor's reach: total thickness + air
  // gap + turning length + pressure-point distance.
  float Reichweite = 0;
};

struct TEckGeometrie {
  bool P = true;  // true: panel 1 runs through the corner; false: panel 2
  // Corner dimension as used: from the outer corner to the end face of the
  // butting panel; 0 = no return (a negative or non-finite input counts as
  // 0: the panels cannot overlap).
  float E = 0;
  // Total thickness (concrete + facing bricks) of panel 1 and 2, rounded to
  // whole mm (halves to even).
  float d1 = 0;
  float d2 = 0;
  // Air gaps (wall distances) of panel 1 and 2.
  float A1 = 0;
  float A2 = 0;
  // Where each panel begins: panel 1 at x = Platte1_x on y = 0, panel 2 at
  // y = Platte2_y on x = 0. The through-running panel begins at 0; the
  // butting one at E, or without return at the other's thickness + 10 mm
  // (the joint).
  float Platte1_x = 0;
  float Platte2_y = 0;
  // The value of the corner chain, measured from the through-running
  // panel's outer face to the butting panel's end: E, or without return the
  // through-running panel's thickness + 10.
  float Eckmass = 0;
  // The return of the through-running panel (E > 0): at its corner end it
  // keeps its full thickness only over StufeTiefe = E - 10 from its outer
  // face, up to StufeBreite from the outer corner along the panel, so that a
  // 10 mm joint remains before the butting panel. StufeBreite is the
  // through-running panel's thickness + 10 when E is at most that thickness,
  // else its thickness.
  bool Stufe = false;
  float StufeTiefe = 0;
  float StufeBreite = 0;

  TEckAnker Anker1;  // anchor of panel 1, pointing down (+y)
  TEckAnker Anker2;  // anchor of panel 2, pointing right (+x)

  // Both anchors exist; only then are the clearances defined.
  bool KlarheitGueltig = false;
  // Along x: from the reach of anchor 2 to the axis of anchor 1.
  float Klarheit1 = 0;
  // Along y: from the reach of anchor 1 to the axis of anchor 2.
  float Klarheit2 = 0;
};

// The corner of panel FE1 (along the top) and FE2 (down the left); P true
// when FE1 runs through; E the corner dimension in mm (0: no return).
TEckGeometrie EckGeometrieBerechnen(const TFertigteilEJ& FE1, const TFertigteilEJ& FE2, bool P,
                                    float E);
