#include "tools/drawingscripts/Masze.h"

#include <stdexcept>
#include <string>

namespace drawingscripts {

const Mutter& MutterFuer(int32_t D) {
  for (const auto& m : kMuttern)
    if (m.D == D) return m;
  throw std::invalid_argument("no nut for M" + std::to_string(D));
}

const Huelse& HuelseFuer(int32_t D) {
  for (const auto& h : kHuelsen)
    if (h.D == D) return h;
  throw std::invalid_argument("no sleeve for M" + std::to_string(D));
}

}  // namespace drawingscripts
