#pragma once
// The concrete body of a panel in the 3D view (both panel kinds): the inner
// and outer face, the four edge faces, openings cut through it with their
// reveals, thickenings standing out from either face, the square holes
// where wind anchors pass (hanger panels only) and a brick facing on the
// outer face.
//
// Scene frame (units: model mm / Faktor, so metres at 1000): origin at the
// panel centre, x along the width, y up; the inner face (towards the
// building, on the +z side) at z = 0, the concrete down to z = -d
// (d = thickness), a brick facing of thickness r from z = -d to -d - r.
// A form element with depth 0 is an opening through panel and facing; any
// other depth is a thickening of that depth on the inner face (z position 0,
// standing out towards +z) or on the outer face (standing out from z = -d
// towards -z; a negative depth makes a recess).

#include <cstdint>

class TGrafik;
class TFertigteil;

namespace karvelo {

// Draws the shell of `FT`, blended over what the frame drew before (source
// alpha, source colour), so the fastening parts stay visible through it.
// Concrete faces are textured with TGrafik::TexturFertigteil(), the outer
// face and the facing with TexturKlinker() when the panel has a facing;
// texture coordinates are scene units / 2 on the main and edge faces (the
// pattern repeats every 2 m) and scene units on reveals and thickenings.
// Colours: 0.55 grey for faces and edges, 0.53 for reveals, 0.59 for
// thickenings. Every face is wound counter-clockwise seen from the side its
// normal points to.
//
// The inner and outer face are cut around the openings and thickenings of
// their side with two rectangle grids (TRaster) built for the call. A reveal
// is drawn only where concrete lies behind it, so overlapping or adjoining
// openings (and wind-anchor squares) show one hole without reveals inside
// it, in the concrete and in the facing alike; an edge face is interrupted
// where openings reach the panel edge (also where one opening lies inside
// another on the same edge); thickenings never cut an edge face. Form
// elements are clipped to the panel outline first: nothing is drawn outside
// it.
//
// Reads the model only; never throws. Faces without area (strips between
// grid entries of equal x, an inverted strip) are not emitted. A Faktor of 0
// or less, or a panel without a positive finite width, height and thickness,
// draws nothing; a form element without finite measures is left out.
// On return the model-view matrix is as before, the texture matrix is the
// identity, blending and 2D texturing are off, and the last texture used is
// left bound.
void G3_Fertigteil(TGrafik& g, const TFertigteil& FT, int32_t Faktor);

}  // namespace karvelo
