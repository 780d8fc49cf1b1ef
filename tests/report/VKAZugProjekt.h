#pragma once
// The members of tests/data/vka/zug.krv: the variants of the tension
// proofs 5.3 and 5.6 to 5.11 (seven studs with the governing one in the
// middle, lip flexure reduced on both sides, blow-out near an edge with
// corners, splitting in uncracked concrete, supplementary reinforcement
// only, stirrups, shear bars without stirrups, splitting reinforcement, and
// stirrups without a tension load).

#include <string>
#include <vector>

#include "document/Dokument.h"
#include "tests/report/VKAProjekt.h"

namespace karvelo::test {

std::vector<VKAVariante> VKAZugVarianten();
// Fills d with the members of VKAZugVarianten.
void VKAZugProjektFuellen(Dokument& d);
// The project file's path in the source tree.
std::string VKAZugProjektDatei();

}  // namespace karvelo::test
