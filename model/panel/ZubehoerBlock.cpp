#include "model/panel/ZubehoerBlock.h"

#include <algorithm>

#include "core/Text.h"

namespace karvelo {

void ZubehoerSchreiben(std::vector<std::string>& out, const std::string& Marker,
                       const TZubehoerArray& Zub) {
  if (Zub.empty()) return;
  out.push_back(Marker);
  out.push_back(IntText(static_cast<int64_t>(Zub.size())));
  for (const auto& z : Zub) out.push_back(z ? z->SpeicherText() : std::string());
}

int32_t ZubehoerLesen(const Section& s, int32_t i, const std::string& Marker, TZubehoerArray& Zub) {
  if (s.line(i) != Marker) return i;
  int32_t n = 0;
  if (s.readInt(i + 1, n)) {
    const int32_t vorhanden = std::max(0, s.size() - (i + 2));
    Zub.resize(static_cast<std::size_t>(std::clamp(n, 0, vorhanden)));
  }
  const int32_t anzahl = static_cast<int32_t>(Zub.size());
  for (int32_t k = 0; k < anzahl; ++k) {
    const std::string& zeile = s.line(i + 2 + k);
    auto& slot = Zub[static_cast<std::size_t>(k)];
    if (zeile.empty()) {
      slot.reset();
    } else {
      if (!slot) slot.emplace();
      slot->Laden(zeile);
    }
  }
  return i + 2 + anzahl;
}

void ZubehoerKopieren(TZubehoerArray& Ziel, const TZubehoerArray& Zub) {
  if (Ziel.size() < Zub.size()) Ziel.resize(Zub.size());
  for (std::size_t i = 0; i < Zub.size(); ++i) {
    Ziel[i].reset();
    if (Zub[i]) Ziel[i] = TZubehoer::NeuTyp(*Zub[i]);
  }
}

}  // namespace karvelo
