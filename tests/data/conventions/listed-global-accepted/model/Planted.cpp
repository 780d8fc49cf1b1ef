/*
 * Computes a value from the argument, keeps it in the object and a shared global, then passes it
 * to an optional callback.
 */
#include "model/Planted.h"

#include <array>

int32_t Zwischenspeicher = 0;
int32_t Merker::Anzahl = 0;

namespace {

const char* const kNamen[] = {"a", "b"};
constexpr std::array<int32_t, 2> kWerte = {{1, 2}};
const auto kQuadrat = [](int32_t x) { return x * x; };

}  // namespace

void Merker::Merken(int32_t wert, std::function<void(int32_t)> danach) {
  static const int32_t kGrenze = 100;
  static constexpr int32_t kSchritt = 2;
  int32_t lokal = wert * kSchritt;
  auto f = [&lokal](int32_t y) { lokal += y; };
  f(kWerte[0]);
  // The limit is tested before squaring: wert 49 stores 9801, wert 50 stores 100.
  wert_ = lokal < kGrenze ? kQuadrat(lokal) : kGrenze;
  Zwischenspeicher = wert_;
  if (danach) danach(wert_);
}
