#pragma once
// The parts of a panel on restraint anchors in the 3D view: each restraint
// anchor (G3_EinspannAnker), the floor slab the anchors are fixed to
// (G3_EBeton) and the railing on the panel's top edge (G3_Gelaender).
//
// Scene frame shared with the panel shell: origin at the panel centre, x
// along its width, y up, the panel from z = -thickness (outer face) to 0
// (inner face); the building lies on the +z side. Scene lengths are model mm
// divided by Faktor (1000: metres).
//
// The routines only read the model (nuts are sized on local copies), draw
// through the view's GlApi, leave the model-view matrix as they found it and
// never throw. A Faktor of 0 or less draws nothing.

#include <cstdint>
#include <vector>

class TGrafik;
class TEinspannAnker;
class TFertigteilEJ;

namespace karvelo {

// One restraint anchor at its position: the hat-shaped profile from its
// embedment depth inside the panel to its outer end (stainless), at the
// pressure point the pressure plate (for an adjustable type, "J" in its
// designation, also the pressure screw with its hex head and the threaded
// block), at the dowel point GetDuebelAbstand before the outer end the
// dowel, its nut, the serrated plate and washer and the shim under the
// profile, and the four connecting bars (stainless or steel colour as the
// anchor's reinforcement is). The screw length is read from the pressure
// screw's designation from its fifth character ("M16x40": 40 mm), the dowel
// size from the largest dowel's from its second ("M12": 12 mm); a text that
// does not give a number gives 0 (nothing visible).
void G3_EinspannAnker(TGrafik& g, const TEinspannAnker& E, int32_t Faktor);

// The floor slab, from the first restraint anchor: its top at the anchor's
// height less the gap below the profile, the slab thickness GetDecke deep,
// from the anchor's air gap to its length along z, 5 cm beyond both panel
// sides with zigzag ends (period 5 cm, depth 5 mm). Textured with
// TGrafik::TexturBeton, G3_FarbeBeton; texturing is off afterwards. A panel
// without restraint anchors has no slab.
void G3_EBeton(TGrafik& g, const TFertigteilEJ& FT, int32_t Faktor);

// The railing on the panel's top edge, in the middle of its thickness,
// blended as the shell is: a handrail of radius 15 mm over the panel width,
// square posts 30 mm wide at most 25 cm apart (2n + 1 posts with n = 2 x the
// width in metres rounded up, from 15 mm inside one side to 15 mm inside the
// other; a panel too narrow for that gets one post in its middle) and, when
// closed, a glass infill between the outer posts. A railing height of 0 or
// less draws nothing. Blending is off afterwards.
void G3_Gelaender(TGrafik& g, const TFertigteilEJ& FT, int32_t Faktor);

// The x positions (scene units, from the panel centre) of the railing posts
// on a panel `Breite` mm wide: with n = 2 x the width in scene units rounded
// up, 2n + 1 posts from -(w - r) to w - r (w half the width, r = 15 mm);
// a panel whose half width is not more than 15 mm (no positive step) gets
// one post at 0. A width that is not a number, or a Faktor of 0 or less,
// gives none.
std::vector<float> GelaenderPfosten(float Breite, int32_t Faktor);

}  // namespace karvelo
