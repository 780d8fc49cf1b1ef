#include <cstdint>

namespace karvelo {

constexpr int32_t kErste = 0;    // a constant: allowed
int32_t letzteAuswahl = kErste;  // the planted fault

int32_t Auswahl(int32_t neu) {
  const int32_t vorher = letzteAuswahl;
  letzteAuswahl = neu;
  return vorher;
}

}  // namespace karvelo
