#pragma once
// Measurements in the 3D view: dimension lines along one scene axis with end
// ticks, open arrowheads and a centred value (G3_MassX, G3_MassY, G3_MassZ),
// labels written with glyphs cut from the glyph atlas (G3_Beschriftung), and
// load arrows, also from the atlas, with their value (G3_LastPfeile).
//
// Nothing here reads the model: lengths, positions and texts come from the
// caller, already in scene units (model mm divided by the scene's Faktor:
// 1000 in the panel scenes, one unit is a metre; 100 in the channel-member
// scene). Every call draws through the view's GlApi and leaves the
// model-view matrix as it found it.
//
// Lines, labels and arrows are drawn with lighting off (their colour is
// exactly black or the atlas's own), and lighting is switched on again
// afterwards, as the view keeps it. Labels and arrows need the glyph atlas
// bound (TGrafik::TexturBeschriftung(); the routines do not bind it); they
// switch 2D texturing, blending (source alpha, one minus source alpha) and
// an alpha test (alpha > 0.1, so the transparent ground of the atlas writes
// no depth) on and off again, reset the texture matrix, and leave white as
// the current colour. A dimension line leaves white too (its label comes
// last).
//
// `Massstab` (1 when not given; values below 1 count as 1) enlarges a
// label of a dimension line (glyph advance, height and the gap to the line)
// or a load arrow with its label, for readable labels
// (BeschriftungsMassstab). With readable labels on, every such label is
// drawn on a white, opaque plate (untextured, writing no
// depth) just before its glyphs, so that it reads on any background.
//
// While the view draws the object alone to fit the camera to it
// (TGrafik::MasseZeichnen() false), lines, labels and arrows draw nothing.
//
// Degenerate input never throws: a length that is not greater than 0 or not
// finite, or a position that is not finite, draws nothing (also no label);
// an empty text draws no glyph; characters outside the atlas are drawn as the
// two-unit arrow picture.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TGrafik;

namespace karvelo {

// A cell of the glyph atlas: texture coordinates u from the picture's left
// edge and v from its top edge (0..1), and the advance in character units.
struct GlyphZelle {
  float uLinks = 0, vOben = 0, uRechts = 0, vUnten = 0;
  float Vorschub = 1;
};

// The atlas cell of one character: the digits 1 to 0 (advance 1), "," (the
// comma) and "." (the point beside it, so that a label shows the number
// style of the pages; advance 0.25 each), "k" (the unit kN) and "c" (the
// unit cm, advance 2 each); any other character is the upward arrow
// (advance 2).
GlyphZelle BeschriftungsZelle(char32_t c);

// Dimension line of length `Laenge` along X centred on (pX, pY, pZ): ticks of
// half length 0.05 across it along Y, open arrowheads 0.04 long and 0.03 wide
// at both ends, drawn black. The label is `Text` + `Einheit`, or when `Text`
// is empty the length times 100 with one decimal (Runden, with the decimal
// separator chosen at start) + `Einheit` (in the panel scene: centimetres);
// it stands 0.01 to 0.11 above the line, glyphs 0.075 wide per unit, and
// `Richtung` (+1 or -1) picks the side from which it reads.
void G3_MassX(TGrafik& g, float pX, float pY, float pZ, float Laenge, std::string_view Text,
              std::string_view Einheit, int32_t Richtung, float Massstab = 1);
// The same along Y: ticks along X, the label written upright along Y
// (vertical form, direction 2 x Richtung), glyph height along +X from 0.01
// to 0.11 beside the line. A Richtung of 0 collapses the label to nothing.
void G3_MassY(TGrafik& g, float pX, float pY, float pZ, float Laenge, std::string_view Text,
              std::string_view Einheit, int32_t Richtung, float Massstab = 1);
// The same along Z: ticks along X, the label along Z 0.01 to 0.11 above the
// line. `Versatz` moves the label along the line (scene units towards +Z)
// from the line's middle, where a label longer than its line would run
// into what lies at one of its ends (MassLabelSpanne gives its extent).
void G3_MassZ(TGrafik& g, float pX, float pY, float pZ, float Laenge, std::string_view Text,
              std::string_view Einheit, int32_t Richtung, float Massstab = 1, float Versatz = 0);

// The label a dimension line of length `Laenge` shows: `Text` + `Einheit`,
// or its length times 100 with one decimal + `Einheit` when `Text` is
// empty.
std::string MassLabel(float Laenge, std::string_view Text, std::string_view Einheit);
// How far the label `label` of a dimension line, with its plate, reaches
// along the line from the point it is centred on (scene units, both not
// negative): towards the line's positive end and towards its negative end,
// written from the side `Richtung` at the size `Massstab`.
struct LabelSpanne {
  float plus = 0, minus = 0;
};
LabelSpanne MassLabelSpanne(std::string_view label, int32_t Richtung, float Massstab = 1);

// Writes `Text` (UTF-8) centred on the current origin by its number of
// characters (not by the drawn width). pX, pY, pZ are scales, not a
// position: with d = +1 or -1 (horizontal form) pX and pZ are the advance per
// character unit along X and Z and pY the glyph height; the first character
// lies at the positive end and the text runs towards the negative end (d = -1
// reverses this). With any other d (vertical form) pY is the advance along Y
// (towards +Y for d > 0, -Y for d < 0, none for d = 0) and pX, pZ the glyph
// height along X and Z. A glyph's foot stands a tenth of its height off the
// origin's line. Every glyph is two quads of opposite winding, so it shows
// from both sides with back faces culled.
void G3_Beschriftung(TGrafik& g, float pX, float pY, float pZ, std::string_view Text, int32_t d);

// Load arrows at (pX, pY, pZ): when `TS` is not empty a vertical arrow
// 0.15 x 0.3 in the XY plane pointing to +Y, or to -Y when TS holds a minus
// sign; when `TW` is not empty the same arrow in the XZ plane pointing to +Z
// or -Z. Each is labelled with its text without the leading minus sign,
// upright in the XY plane and centred 0.175 to the left of the arrow;
// `Richtung` is passed on to the labels.
void G3_LastPfeile(TGrafik& g, float pX, float pY, float pZ, std::string_view TS,
                   std::string_view TW, int32_t Richtung, float Massstab = 1);

// Readable labels (TGrafik::SetMindestSchrift): the factor, at least 1, by
// which the labels of a scene and the spacing of its dimension rows grow so
// that a label standing at any of `Punkte` (model points of the frame, the
// places where the scene's labels may stand) has a glyph cell at least
// MindestSchrift pixels high. The same factor for every label of a scene
// keeps their arrangement. 1 when readable labels are off or the screen
// scale is not known yet.
float BeschriftungsMassstab(const TGrafik& g, std::span<const std::array<float, 3>> Punkte);

}  // namespace karvelo
