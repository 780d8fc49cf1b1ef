#pragma once
// The precast element on an anchor channel in the 3D view: the channel
// profile with its headed studs (G3_Schiene, G3_Bolzen), the hammer-head
// screws with washer and nut (G3_Schraube), and the concrete member around
// the channel, translucent and textured, with break lines on every side
// whose edge distance is not given and, when the element has tension or
// transverse reinforcement, its edge bars and stirrups (G3_SFertigteil,
// G3_Buegelbewehrung). The channel and the screw are also parts of the
// hanger family (cast-in channels of hangers and tooth anchors), drawn there
// at Faktor 1000.
//
// Scene frame: x along the channel (its centre at x = 0, the channel from
// -L/2 to L/2), y up with y = 0 the member surface in which the channel lies
// flush (channel, studs, bars and member below it), z across the channel
// (edge distance c_11 on the +z side, c_12 on -z, end distance e_22 at +x,
// e_21 at -x). Scene lengths are model mm divided by Faktor (100 in the
// channel scene: one unit is 100 mm).
//
// The routines only read the model, draw through the view's GlApi, leave the
// model-view matrix as they found it and never throw. A Faktor of 0 or less
// draws nothing. Faces are wound counter-clockwise seen from the side their
// normal points to.

#include <cstdint>
#include <vector>

class TGrafik;
class TAnkerschiene;
class TKopfbolzen;
class THKSchraube;
class TSchieneFertigteil;

namespace karvelo {

// The channel profile (width B, height H, sheet t, inner bend radius r,
// outer R = r + t, slot opening o) extruded along x over its length, closed
// at both ends, then one headed stud below the bottom per stud of its layout
// (the layout has one entry more than there are studs: the first stud lies
// its first entry from the -x end, each next one the following entry
// further). Lips of a channel up to 38 mm wide are flat; wider channels have
// lips bent down by 180° less its lip bend angle. Outside, ends and lip tops
// in G3_FarbeEdelstahlBef, the inside in G3_FarbeEdelstahlInnen. A length
// that is not positive draws nothing.
void G3_Schiene(TGrafik& g, const TAnkerschiene& S, int32_t Faktor);

// One headed stud whose shaft top is at (px, py, pz) (scene units): the
// shaft down to y - h, open at both ends, and the head below it, closed.
// G3_FarbeEdelstahlBef.
void G3_Bolzen(TGrafik& g, const TKopfbolzen& B, float px, float py, float pz, int32_t Faktor);

// One hammer-head screw standing at (px, py, pz): the shank from 10 mm below
// the surface upwards by its clamping length (closed at the top), the hammer
// head (head width along x, head length along z, head thickness) below that
// level, the washer on the surface and the nut on the washer.
// G3_FarbeEdelstahl.
void G3_Schraube(TGrafik& g, const THKSchraube& S, float px, float py, float pz, int32_t Faktor);

// The member: a textured, translucent box around the channel (blended over
// what is drawn before it), its top with the channel's pocket left open,
// the pocket walls, the bottom and the four sides. A side whose edge or end
// distance is given (> 0) is a plain face at min(distance, 150 mm) from the
// channel (axis or end); a side without one lies B/2 + 50 mm from the axis
// or 60 mm beyond the channel end and is drawn as a break line of teeth
// about 50 mm wide (a side shorter than one tooth is drawn plain). The
// member is min(thickness, 200 mm) deep, or the minimum thickness when no
// thickness is given. With tension or transverse reinforcement: two edge
// bars at the +z edge and the stirrups of the anchor reinforcement
// (one or two per stud, see BuegelPositionen), in G3_FarbeStahl.
void G3_SFertigteil(TGrafik& g, const TSchieneFertigteil& SF, int32_t Faktor);

// How finely a stirrup is drawn: segments round the bar (legs and bend) and
// steps per quarter of the bend. The default is the full detail.
struct BuegelDetail {
  int Segmente = 20;
  int Schritte = 5;
};

// The detail that draws a stirrup of bar diameter `Durchmesser` and outer
// width `Breite` (scene units) where a scene unit appears `pixelJeEinheit`
// pixels large, so that no edge of the bar or of the bend's outer side lies
// more than a quarter pixel off its true circle: at least 4 segments and 2
// steps per quarter, at most the full detail (also for an infinite or
// non-finite size).
BuegelDetail BuegelDetailFuer(float pixelJeEinheit, float Durchmesser, float Breite);

// One U-shaped stirrup in the plane x = px (scene units): two legs of bar
// diameter `Durchmesser` from y = py - Hoehe up to py - Breite/2 at z = pz - ρ
// and pz - Breite + ρ (ρ = Durchmesser/2), each closed at its lower end, and
// a half torus over the top whose highest point touches y = py. Always drawn
// open; `Geschlossen` has no effect. Drawn with the corners placed directly
// (no matrix of its own), in the given detail.
void G3_Buegelbewehrung(TGrafik& g, float px, float py, float pz, float Durchmesser, float Hoehe,
                        float Breite, bool Geschlossen, BuegelDetail detail = {});

// The x positions (scene units, the stirrup's own x) of the stirrups of a
// channel of length L with stud end distance `EndAbstand` and stud spacing
// `Abstand`, stirrups of outer width w, for `Anzahl` reinforcement bars:
// from x = -L/2 + EndAbstand - w/2 in steps of `Abstand` while x < L/2; at
// the first step the stirrup at x only when Anzahl > 2 and the one at x + w
// always, at every further step the one at x always and the one at x + w
// only when Anzahl > 2. A spacing that is not positive or not finite gives
// the first step only; at most 10000 steps.
std::vector<float> BuegelPositionen(float L, float EndAbstand, float Abstand, float w,
                                    int32_t Anzahl);

}  // namespace karvelo
