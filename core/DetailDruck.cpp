#include "core/DetailDruck.h"

#include <string>
#include <vector>

namespace {

// The accessory slots up to the last filled one, each as its saved text.
std::vector<std::string> ZubehoerTexte(const TZubehoerArray& z) {
  std::vector<std::string> t;
  for (const auto& item : z) t.push_back(item ? item->SpeicherText() : std::string());
  while (!t.empty() && t.back().empty()) t.pop_back();
  return t;
}

}  // namespace

bool DrucktGleich(const TDetail& d, const TDetail& teil, DruckGleich art) {
  if (d.Bezeichnung != teil.Bezeichnung || d.Einbauteil != teil.Einbauteil ||
      d.Montageteil != teil.Montageteil || d.Name != teil.Name) {
    return false;
  }
  if (art == DruckGleich::Name) return true;
  return d.EinbauteilName == teil.EinbauteilName && d.Duebel == teil.Duebel &&
         d.DuebelName == teil.DuebelName &&
         ZubehoerTexte(d.Zubehoer) == ZubehoerTexte(teil.Zubehoer);
}

int32_t FindeGleich(const TDetailListe& L, const TDetail& teil, DruckGleich art) {
  for (std::size_t i = 0; i < L.Details.size(); ++i) {
    if (DrucktGleich(L.Details[i], teil, art)) return static_cast<int32_t>(i);
  }
  return -1;
}

void AddGleich(TDetailListe& L, const TDetail& teil, int32_t PID, DruckGleich art) {
  const int32_t i = FindeGleich(L, teil, art);
  if (i >= 0) {
    L.Details[static_cast<std::size_t>(i)].PlatteSetzen(teil.Platten, PID, teil.Anzahl, 0);
    return;
  }
  TDetail& d = L.Details.emplace_back(teil);
  d.PlatteSetzen(teil.Platten, PID, 0, 0);
}
