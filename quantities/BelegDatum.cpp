#include "quantities/BelegDatum.h"

#include <cstdio>

namespace karvelo {
namespace {

// Digits only, `min` to `max` of them.
std::optional<int32_t> Ziffern(std::string_view s, std::size_t min, std::size_t max) {
  if (s.size() < min || s.size() > max) return std::nullopt;
  int32_t n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string BelegDatum::Text() const {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", static_cast<int>(Tag),
                static_cast<int>(Monat), static_cast<int>(Jahr));
  return puffer;
}

std::optional<BelegDatum> BelegDatumLesen(std::string_view text) {
  const char trenner = text.find('/') != std::string_view::npos ? '/' : '.';
  const std::size_t a = text.find(trenner);
  if (a == std::string_view::npos) return std::nullopt;
  const std::size_t b = text.find(trenner, a + 1);
  if (b == std::string_view::npos || text.find(trenner, b + 1) != std::string_view::npos)
    return std::nullopt;
  const auto tag = Ziffern(text.substr(0, a), 1, 2);
  const auto monat = Ziffern(text.substr(a + 1, b - a - 1), 1, 2);
  const std::string_view j = text.substr(b + 1);
  if (j.size() != 2 && j.size() != 4) return std::nullopt;
  auto jahr = Ziffern(j, 2, 4);
  if (!tag || !monat || !jahr) return std::nullopt;
  if (j.size() == 2) *jahr += 2000;
  if (*monat < 1 || *monat > 12 || *tag < 1 || *jahr < 1) return std::nullopt;
  static constexpr int32_t kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schalt = (*jahr % 4 == 0 && *jahr % 100 != 0) || *jahr % 400 == 0;
  const int32_t tage = *monat == 2 && schalt ? 29 : kTage[*monat - 1];
  if (*tag > tage) return std::nullopt;
  return BelegDatum{*tag, *monat, *jahr};
}

}  // namespace karvelo
