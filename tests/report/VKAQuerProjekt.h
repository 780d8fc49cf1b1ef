#pragma once
// The members of tests/data/vka/quer.krv: the variants of the shear proofs
// 6.1 to 6.9 and the interaction proofs 7.1 to 7.4 (lip flexure reduced on
// both sides and at the first screw, a lever arm whose resistance is capped
// and one used up by the screw's tension, a governing member end, a narrow
// thin member, many neighbouring anchors, shear bars with and without
// stirrups, supplementary reinforcement, the second anchor governing at a
// fixed screw, the sum of the concrete interaction compared with 1,2, a
// member with tension only, straight edge reinforcement).

#include <string>
#include <vector>

#include "document/Dokument.h"
#include "tests/report/VKAProjekt.h"

namespace karvelo::test {

std::vector<VKAVariante> VKAQuerVarianten();
// The variant named Name (the first one when no variant has that name).
VKAVariante VKAQuerVariante(const std::string& Name);
// Fills d with the members of VKAQuerVarianten.
void VKAQuerProjektFuellen(Dokument& d);
// The project file's path in the source tree.
std::string VKAQuerProjektDatei();

}  // namespace karvelo::test
