#pragma once
// Questions the panel on hangers asks its parts whatever their class; used
// by the panel's own sources only.

#include <string>

#include "model/panel/Bauteil.h"
#include "model/panel/Haengezuganker.h"

namespace karvelo::hz {

bool IstDZA(const TBauteil& b);     // compression-tension anchor
bool IstZahn(const TBauteil& b);    // tooth anchor
bool IstWind(const TBauteil& b);    // wind anchor
bool IstDuebel(const TBauteil& b);  // dowel connection
// A dowel, or a tooth anchor on the outer face (PosZ > 0): such parts sit
// on the panel edge itself.
bool AmRand(const TBauteil& b);
// The fastening-type key of a part: its type with hyphen without the first
// three characters ("PK-H1A" gives "H1A").
std::string TypSchluessel(const TBauteil& b);
// Vertical clearance below a hanger (mm).
float MinUnten(const THaengezuganker& h);
// Required distance of a hanger from the bottom edge (mm): the channel's
// minimum edge distance when the built-in part is a channel, else minUnten.
float UntenErforderlich(const THaengezuganker& h);
// The vertical distance the upper supports keep above the lower ones: each
// side's upper and lower minimum distance together, the larger side's.
float StuetzenAbstandMin(const TBauteil& o1, const TBauteil& o2, const TBauteil& u1,
                         const TBauteil& u2);
// The built-in part of `fremd` with its channel and screw.
void EinbauteilUebernehmen(THaengezuganker& mein, const THaengezuganker& fremd);
// Sizes `mein` like `fremd` of the same class (type index, type, sleeves).
void GroesseUebernehmen(TBauteil& mein, const TBauteil& fremd);
// Detail names of `fremd` (and of its built-in part, sleeve or anchor).
void NamenUebernehmen(TBauteil& mein, const TBauteil& fremd);

}  // namespace karvelo::hz
