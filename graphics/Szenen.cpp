#include "graphics/Grafik.h"

// The scenes of the three object classes are registered here, in the order
// the frame tests them: the panel on hangers, the panel on restraint anchors,
// the element on an anchor channel. Until a class has its scene, the frame
// draws the empty background for it.
void TGrafik::StandardSzenenAnmelden() {}
