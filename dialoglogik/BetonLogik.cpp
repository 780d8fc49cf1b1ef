#include "dialoglogik/BetonLogik.h"

namespace karvelo {

int32_t BetonKlasseIndex(std::string_view klasse) {
  for (std::size_t i = 0; i < kBetonKlassen.size(); ++i) {
    if (klasse == kBetonKlassen[i]) return static_cast<int32_t>(i);
  }
  return 0;
}

std::string BetonKnopf(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(kBetonKlassen.size())) return {};
  // The class's first number: "C25/30" gives "RB_C_25".
  const std::string k = kBetonKlassen[static_cast<std::size_t>(index)];
  return "RB_C_" + k.substr(1, k.find('/') - 1);
}

}  // namespace karvelo
