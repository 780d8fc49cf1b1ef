#pragma once
// The scenes of the three object classes, one file per family under
// graphics/szenen/. Each file registers its class with the frame
// (…Anmelden, called by TGrafik::StandardSzenenAnmelden in graphics/Szenen.cpp
// in the order the frame tests the classes) and holds the routine that draws
// one object of it. A family's scene routines (the G3_… parts, its concrete,
// dimensions and loads) go into that family's file or into files beside it.

#include <cstdint>

class TGrafik;
class TFertigteilHZ;
class TFertigteilEJ;
class TSchieneFertigteil;

namespace karvelo {

// Panel on hangers: class TFertigteilHZ, Faktor 1000 (one unit is a metre).
void SzeneHZAnmelden(TGrafik& g);  // szenen/SzeneHZ.cpp
void G3_SzeneHZ(TGrafik& g, const TFertigteilHZ& ft, int32_t Faktor);

// Panel on restraint anchors: class TFertigteilEJ, Faktor 1000.
void SzeneEJAnmelden(TGrafik& g);  // szenen/SzeneEJ.cpp
void G3_SzeneEJ(TGrafik& g, const TFertigteilEJ& fe, int32_t Faktor);

// Element on an anchor channel: class TSchieneFertigteil, Faktor 100 (one unit
// is 100 mm), with the frame's extra tilt and half turn.
void SzeneVKAAnmelden(TGrafik& g);  // szenen/SzeneVKA.cpp
void G3_SzeneVKA(TGrafik& g, const TSchieneFertigteil& fm, int32_t Faktor);

}  // namespace karvelo
