#pragma once
// What completes the scene of a panel or channel element after its parts:
// the overall dimensions and the distances of the fastening parts from the
// panel edges (G3_MasseGesamt), the dimensions and load arrows of a channel
// element (G3_Masse_VKA), and the panel's additional line load as a blended
// block on its upper edge (G3_Last); plus two helpers of the panel shell
// (G3_VerformungMasse, G3_WindAnkerZuForm).
//
// Scene frame of a panel (Faktor 1000, one unit is a metre): origin at the
// panel centre, x along the width, y up, the inner face at z = 0 and the outer
// concrete face at z = -d. Abbreviations: b = width/2, h = height/2,
// d = thickness, all in mm / Faktor. Scene frame of a channel element
// (Faktor 100): origin in the middle of the channel at the element's
// surface, x along the channel, y up (the concrete below y = 0), z across it
// (c_11 on the +z side, c_12 on -z, e_22 at the +x end, e_21 at -x).
//
// The routines only read the model, draw through the view's GlApi, leave
// the model-view matrix as they found it and never throw. A Faktor of 0 or
// less draws nothing; a line whose length is not greater than 0 (or not
// finite) is left out.

#include <cstdint>

class TGrafik;
class TFertigteil;
class TSchieneFertigteil;
class TVerformung;
class TWindAnker;

namespace karvelo {

// Rows of the panel dimensions outside the panel, scene units from the lower
// edge (rows below it) or the right edge (columns right of it): 0.5 overall
// width / height and thickness; 0.68 hangers, restraint anchors, PKH1 and the
// first restraint anchor; 0.86 upper companion parts and the column of the
// companion parts on the +x side; 1.04 lower companion parts (and the
// restraint anchors' labels that would run into their neighbours' in rows
// 3 and 4). Rows 0.18 apart: a label's plate reaches 0.14 across its line,
// so the plates of neighbouring rows keep 0.04 clear of each other.
inline constexpr float kMassReihe1 = 0.5f;
inline constexpr float kMassReihe2 = kMassReihe1 + 0.18f;
inline constexpr float kMassReihe3 = kMassReihe2 + 0.18f;
inline constexpr float kMassReihe4 = kMassReihe3 + 0.18f;
// Row `reihe` (1 to 4) with labels enlarged by `m` (BeschriftungsMassstab):
// the rows above at m = 1; larger labels move the rows apart by 0.18 m
// each, the first row at least that far from the edge, so that no label
// reaches the next row or the panel.
float MassReihe(int32_t reihe, float m);

// Dimension lines of a panel in the plane z = -d, each labelled with its
// length in cm (one decimal): width, height and thickness (the thickness
// by the upper corner on the +x side, its label between the faces when it
// fits there and otherwise in front of the outer face, so that neither the
// wall or slab behind the panel hides it nor does it meet the rows of the
// distances and the height label by the lower corner); on a hanger panel
// the horizontal distances of PKH2/PKH1, DZo2/DZo1 and DZu2/DZu1 from the left
// and right edge and the heights of PKH1 and DZo1 below the upper edge and of
// DZu1 above the lower edge; on a restraint panel the chain of its anchors
// from the right edge to the left one and the height of the first anchor
// above the lower edge. A part measured from the left edge gets the line
// from -b to its x (length x + b), from the right edge the line from its x to
// b (length b - x), so a part standing on the other side of the centre still
// gets a line that agrees with its label. Chain pieces of anchors out of
// descending x order have no length and are left out. Binds the glyph atlas
// and leaves it bound.
void G3_MasseGesamt(TGrafik& g, const TFertigteil& FT, int32_t Faktor);

// Dimension lines and load arrows of a channel element (labels in mm without
// decimals, loads in kN with one decimal, read from the side -1): the edge
// distances c_11 and c_12, the channel length, the end distances e_21 and
// e_22, the thickness, the screw spacings and the rest to the channel's +x
// end, and at every placed screw its shear (horizontal) and tension
// (vertical) arrow. An edge or end distance or thickness of 0 or less is not
// dimensioned and the lines are placed as if it were 50 mm beyond the
// channel (the thickness: the channel's minimum member thickness); for the
// placement distances are capped at 150 mm and the thickness at 200 mm. A
// slot without a load value gets no arrows. With readable labels the
// labels, near the eye or far from it, stand equally high on the screen:
// each as high as the farthest at the scene's label size (so they give way
// to the object together). Binds the glyph atlas and leaves it bound.
void G3_Masse_VKA(TGrafik& g, const TSchieneFertigteil& SF, int32_t Faktor);

// The additional line load GetEigenlast (kN/m) as a light-red block
// (1, 0.55, 0.55) standing on the upper edge: x in [-b, b], y in [h, h + e],
// z in [-d, 0] with e = load / Faktor x 10 (10 mm per kN/m), blended as the
// shell is (source alpha, source colour), untextured. A load of 0 or less
// (or not finite) draws nothing. Leaves blending and texturing off.
void G3_Last(TGrafik& g, const TFertigteil& FT, int32_t Faktor);

// The measures of a form element in mm, unscaled: centre x, centre y, z
// position (0 on the inner face), half height, half width, depth (0 for an
// opening).
void G3_VerformungMasse(const TVerformung& Form, float& px, float& py, float& pz, float& vh,
                        float& vb, float& vd);

// A wind anchor as a square opening of side = its tube diameter centred on
// its position (mm), z position 0 and depth 0.
TVerformung G3_WindAnkerZuForm(const TWindAnker& WA);

}  // namespace karvelo
