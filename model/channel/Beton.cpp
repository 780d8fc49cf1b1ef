#include "model/channel/Beton.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/Text.h"

namespace {

float TabellenWert_005(float fck) {
  struct Zeile {
    float fck, fctk;
  };
  constexpr Zeile kTabelle[] = {{12, 1.1f}, {16, 1.3f}, {20, 1.5f}, {25, 1.8f}, {30, 2.0f},
                                {35, 2.2f}, {40, 2.5f}, {45, 2.7f}, {50, 2.9f}, {55, 3.0f},
                                {60, 3.1f}, {70, 3.2f}, {80, 3.4f}};
  for (const auto& z : kTabelle) {
    if (z.fck == fck) return z.fctk;
  }
  return 3.5f;
}

}  // namespace

TBeton::TBeton() {
  SetBeton("C25/30");
  gerissen = true;
}

bool TBeton::SetBeton(const std::string& B) {
  if (B.empty()) return false;
  std::vector<std::string> teile;
  for (auto& t : karvelo::Split(std::string_view(B).substr(1), " /")) {
    if (!t.empty()) teile.push_back(std::move(t));
  }
  float fck = 0;
  float cube = 0;
  if (teile.size() < 2 || !karvelo::ParseDecimal(teile[0], fck) ||
      !karvelo::ParseDecimal(teile[1], cube)) {
    return false;
  }
  Guete = B;
  Druck = fck;
  Druck_cube = cube;
  Druck_005 = TabellenWert_005(fck);
  return true;
}

float TBeton::DruckWert_005() const {
  if (!(Druck > 0)) return 0;
  return 0.21f * static_cast<float>(std::pow(static_cast<double>(Druck), 2.0 / 3.0));
}
