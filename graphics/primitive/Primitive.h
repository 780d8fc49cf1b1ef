#pragma once
// The solid primitives the part drawings of the 3D view are built from:
// cylinder or disc, hexagon nut, square block, serrated strip, dowel with
// washer and nut, the quadric-style cylinder, tube, plate and screw of the
// wind anchor, and the square face with a round hole where a wind anchor
// passes through the concrete.
//
// Every primitive draws through the view's GlApi (so it runs on the
// recording backend too), emits its faces anew on every call and keeps no
// state. Faces are wound counter-clockwise seen from outside the solid and
// carry normals of any length (the view normalises them); the colour is the
// current one (a colour setter of TGrafik), except where stated. Only
// G3_WindAnker_BetonAusschnitt sets texture coordinates.
//
// Units. Positions (px, py, pz, ...) are scene units (model mm divided by the
// scene's Faktor). Sizes are scene units too, except where a primitive reads
// a model object: G3_Mutter, G3_Duebel and SchraubeZeichnen divide the
// object's mm by `Faktor` themselves, and G3_Zahnung takes its sizes in mm and
// always divides them by 1000. Circles: a corner at angle a (radians) on a
// circle of radius r about the local y axis lies at (r sin a, y, r cos a).
//
// Degenerate input never throws: a position or size that is not finite, or a
// Faktor of 0 or less, draws nothing; a size of 0 draws faces without area
// (nothing visible); a negative size is drawn as given, so the solid may
// turn inside out.

#include <cstdint>
#include <string_view>

class TGrafik;
class TSchraube;
class TSechskantMutter;

namespace karvelo {

// Cylinder of radius `Radius` along +y from (px, py, pz) up to y + `Laenge`,
// 20 segments: the mantle as one triangle strip; a top cap at y + Laenge when
// `ou` contains "o", a bottom cap at y when it contains "u" (each a triangle
// fan). Saves and restores the model-view matrix.
void G3_Rund(TGrafik& g, float px, float py, float pz, float Radius, float Laenge,
             std::string_view ou);

// Hexagon nut along +y from (px, py, pz): corner radius = nut's
// GetDurchmesser / 2 / Faktor (mm over the corners), height `Laenge` / Faktor
// when Laenge > 0, else the nut's GetDicke / Faktor. Six side quads and two
// fans. A nut of a size its table lacks (0 x 0) gives faces without area.
void G3_Mutter(TGrafik& g, float px, float py, float pz, const TSechskantMutter& SKM,
               int32_t Faktor, float Laenge);

// Square prism along +y from (px, py, pz): side `Breite`, height `Dicke`
// (scene units), all six faces.
void G3_Block(TGrafik& g, float px, float py, float pz, float Breite, float Dicke);

// Serrated strip translated to (pX, pY, pZ) (scene units) and sized in mm:
// length `Laenge` along z (centred), width `Breite` along x (centred), top of
// the teeth at y = `Seitenhoehe` / 1000; teeth of pitch 5 mm and depth 2 mm
// with their ridges along x, the first starting at z = -Laenge/2 (the last may
// reach past +Laenge/2). When Seitenhoehe > 0 the two long sides below the
// teeth down to y = 0 are drawn too; ends and bottom are open. Laenge <= 0
// draws no teeth; at most 20000 teeth (100 m) are drawn.
void G3_Zahnung(TGrafik& g, float pX, float pY, float pZ, float Laenge, float Breite,
                float Seitenhoehe);

// Dowel standing along +y on its washer at (px, py, pz): the washer of
// `Duebel` sized for the dowel's diameter as a toothed washer "gez" when
// USTyp is 1 (drawn as a square plate of side = its diameter value), else as
// DIN 125 (drawn as a disc); the shank (diameter, clamping length) and the
// nut on the washer. All mm divided by Faktor. The model object is not
// changed: the washer is sized on a copy.
void G3_Duebel(TGrafik& g, float px, float py, float pz, const TSchraube& Duebel, int32_t USTyp,
               int32_t Faktor);

// Closed cylinder along +z from the current origin: radius `radius`, length
// `laenge`; 25 slices, smooth normals, the end at z = 0 facing -z and the one
// at z = laenge facing +z. Leaves the matrix as it found it.
void ZylinderZeichnen(TGrafik& g, float radius, float laenge);

// Tube along +z from the current origin: outer radius `radius`, wall
// `dicke`, length `laenge`; outer mantle facing out, inner mantle facing the
// axis, ring ends facing -z at z = 0 and +z at z = laenge; 25 slices. Drawn
// black; leaves G3_FarbeEdelstahlBef as the current colour.
void RohrZeichnen(TGrafik& g, float radius, float dicke, float laenge);

// Plate centred on the current origin in x (width `breite`) and y (length
// `laenge`), lying behind the plane z = 0 down to z = -`dicke`. Leaves the
// model-view matrix translated by (breite/2, laenge/2, 0): the caller
// restores it.
void PlatteZeichnen(TGrafik& g, float laenge, float breite, float dicke);

// Screw along z at the current origin: the head (radius GetKopfDurchmesser/2,
// height GetKopfDicke/2) from z = 0 towards +z, closed at both ends; the shank
// (radius GetDurchmesser/2) from z = -GetKlaemmlaenge to 0, closed at its
// far end; 25 slices; mm divided by Faktor. Leaves the matrix as it found
// it.
void SchraubeZeichnen(TGrafik& g, const TSchraube& Schraube, int32_t Faktor);

// Square of side 2 radius centred on (PX, PY) in the plane z = PZ, with a
// round hole of radius `radius` (20 segments): four triangle fans, one per
// corner over a quarter of the hole. Richtung >= 0 faces +z, < 0 faces -z.
// Texture coordinates (x/2, y/2), as on the panel faces around it. Sets no
// normal (the current one applies) and changes no matrix.
void G3_WindAnker_BetonAusschnitt(TGrafik& g, float PX, float PY, float PZ, float radius,
                                  int32_t Richtung);

}  // namespace karvelo
