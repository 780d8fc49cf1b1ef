#pragma once
// The piece of supporting wall behind a panel on hangers: G3_Beton draws its
// textured front face (towards the panel), top, bottom and ends before the
// parts, G3_BetonRueckseite its back face, translucent, after everything
// else, so the panel and its parts stay visible when the view looks through
// the wall from behind.
//
// Scene frame as for the hanger parts (origin at the centre of the panel's
// back face, z towards the wall); the wall's front face lies at the first
// hanger's air gap, its back 0.5 scene units further. With the grid step
// s = max(height, width) / Faktor / 10 the wall reaches s beyond the panel's
// sides and bottom, and its edges there are zigzag break lines (depth s/10,
// period s). Its top is straight at the hanger's head (a first hanger of an
// "A" type: its anchorage height less LVersatz plus half its plate
// thickness) or at the first upper part's height when that is a "ZH" tooth
// anchor; otherwise it lies s above the panel's top or the hanger's
// anchorage, whichever is higher, and is broken too.
//
// Both bind the wall texture (TGrafik::TexturBeton; texture coordinates are
// scene coordinates, one repeat per unit), reset the texture matrix and
// switch texturing off at the end; G3_BetonRueckseite blends its face (source
// alpha, source colour) and switches blending off again. Neither changes the
// model-view matrix or the model, and neither throws: a panel without a
// positive finite size (grid step 0) or a Faktor of 0 or less draws nothing,
// and every loop runs a bounded number of steps.

#include <cstdint>

class TGrafik;
class TFertigteilHZ;

namespace karvelo {

void G3_Beton(TGrafik& g, const TFertigteilHZ& FT, int32_t Faktor);
void G3_BetonRueckseite(TGrafik& g, const TFertigteilHZ& FT, int32_t Faktor);

}  // namespace karvelo
