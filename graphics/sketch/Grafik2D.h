#pragma once
// The 2D sketches: small explanatory drawings beside the inputs of the family
// pages, in the thickening dialog and in the corner-positioning dialog. A
// sketch repaints its whole canvas from its arguments: it starts with a
// fresh white bitmap (SketchCanvas::Clear), sets the pen width 1 and the font size
// 10, and paints in integer pixels (origin top left, y downwards); numbers
// are rounded to the nearest pixel, halves to the even neighbour. Sizes are
// fixed pixel values read from the canvas at each call, except the corner
// plan, which is drawn to scale at 2 mm per pixel.
//
// The class has no state; the symbol, chain and arrow routines below never
// change pen, brush or font, so they draw in the colours the sketch has set.

#include <cstdint>
#include <string>

#include "graphics/sketch/SketchCanvas.h"

class TFertigteilEJ;
class TEinspannAnker;

class T2DGrafik {
 public:
  T2DGrafik() = default;

  // --- Sketches of the input pages -------------------------------------------
  // Panel-hanger overview (I_Grafik, 248 x 161): a panel with two hangers, the
  // upper parts O and the lower parts U, by the part codes less their
  // "PK-" prefix: "ZW…" tooth anchors, "VD" dowels (lower only), anything
  // else compression screws; O = "E" shows two restraint anchors instead.
  void Zeichnen(karvelo::SketchCanvas& ti, const std::string& O, const std::string& U) const;
  // Building plan with the wind zones A to E (I_Winddruck, 242 x 179);
  // Sprache the language offset (0 German, else English caption).
  void WindDruckZeichnen(karvelo::SketchCanvas& ti, int32_t Sprache) const;
  // Restraint-anchor panel in section (248 x 161). T: 1 wind on the panel
  // (I_Grafik_PKE), 2 wind on both faces (I_PKE_Windlast; L = 1 inner wind at
  // the top + 2 at the bottom), 3 railing loads (I_PKE_Lasten1; L = 2 closed
  // railing, 1 handrail load, 0 none), 4 dead load (I_PKE_Lasten2); any other
  // T only the panel, anchor and slab.
  void PKE_Zeichnen(karvelo::SketchCanvas& ti, int32_t T, int32_t L) const;
  // Reinforcement of the restraint anchor (I_PKE_Bewehrung, 243 x 286).
  void PKE_Bewehrung(karvelo::SketchCanvas& ti) const;
  // Thickening of a panel (I_Aufdickung, 308 x 237): front view and section;
  // T = 1 shows the slab of a restraint-anchor panel, else the wall of a
  // panel-hanger panel.
  void Aufdickung(karvelo::SketchCanvas& ti, int32_t T) const;
  // Edge distances of the channel element (I_VKA_BetonGrafik, 242 x 135).
  // Index in red: 1 c_1,2, 2 c_1,1, 3 e_2,1, 4 e_2,2, 5 both depths; 0 none.
  void VKA_Randabstand(karvelo::SketchCanvas& ti, int32_t Index) const;
  // Screw row on the channel (I_VKA_SchraubenGrafik, 242 x 96): Anzahl
  // screws, the first 25 pixels from the channel's start and the others
  // spread over 120 pixels; screw Index (from 0) in red, none when Index is
  // out of range. One screw shows no spacing chain; none shows no screw.
  void VKA_Schrauben(karvelo::SketchCanvas& ti, int32_t Anzahl, int32_t Index) const;

  // --- Corner positioning -------------------------------------------------------
  // Plan of the corner of FE1 (along the top) and FE2 (down the left) at
  // 2 mm per pixel, the outer corner at 10 % of the canvas size: P true when
  // FE1 runs through the corner; R1, R2 the turning radii of the anchors and
  // E the corner dimension, all in mm (E = 0: no return). Numbers from
  // EckGeometrieBerechnen; chain texts in mm with Dezimaltrenner().
  void PKE_Positionierung(karvelo::SketchCanvas& ti, const TFertigteilEJ& FE1,
                          const TFertigteilEJ& FE2, bool P, float R1, float R2, float E) const;
  // One anchor in plan with its root at (PX, PY) on the panel's inner face:
  // Richtung 1 pointing down, any other value pointing right; Zoom mm per
  // pixel (below 1 taken as 1); Radius the turning radius in mm.
  void PKE_Draufsicht(karvelo::SketchCanvas& ti, const TEinspannAnker& PKE, int32_t PX, int32_t PY,
                      int32_t Richtung, int32_t Zoom, int32_t Radius) const;

  // --- Symbols of the fastening parts (pixels) -----------------------------------
  // Panel hanger: a stem H up from (PosX, PosY) and a bar of half width B.
  void HZ(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t H, int32_t B) const;
  // Restraint anchor: its seat at (PosX, PosY) with two legs H up.
  void EA(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t H) const;
  // Compression screw: a circle of diameter D in the box from (PosX, PosY).
  void DZ(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t D) const;
  // Tooth anchor: R = 1 the box above PosY and the legs below; -1 mirrored.
  void ZH(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t R) const;
  // Dowel: a vertical line of length L centred on (PosX, PosY).
  void VD(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t L) const;

  // --- Dimension chains and arrows (pixels) ----------------------------------------
  // One span of Wert pixels from (PosX, PosY), to the right, with its text
  // centred above it; nothing for Wert <= 0; an empty text draws line and
  // ticks only.
  void MaszketteWaagerecht(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Wert,
                           const std::string& Text) const;
  // The same downwards, the text left of the line.
  void MaszketteSenkrecht(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Wert,
                          const std::string& Text) const;
  // Arrow of Laenge pixels from (PosX, PosY): Richtung 1 right (down), -1
  // left (up); the head's flanks are rnd(Laenge / 2.5) pixels at 45°.
  void PfeilWaagerecht(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Laenge,
                       int32_t Richtung) const;
  void PfeilSenkrecht(karvelo::SketchCanvas& ti, int32_t PosX, int32_t PosY, int32_t Laenge,
                      int32_t Richtung) const;

 private:
  // Fresh bitmap, pen width 1, font size 10.
  static void Rahmen(karvelo::SketchCanvas& ti);
};

namespace karvelo {
// v rounded to the nearest integer, halves to the even neighbour; 0 for a
// value that is no finite int32_t.
int32_t rnd(double v);
}  // namespace karvelo
