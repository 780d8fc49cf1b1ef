#include "pages/SeitenAnsicht.h"

#include <cmath>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"

namespace karvelo {

void TSeitenAnsicht::Kraft(const std::string& name, float wert) {
  const KraftText k = SchriftfarbeVon(wert);
  Texte[name] = {k.Text, k.Farbe};
}

std::string ProzentText(float Wert, const std::string& Einheit) {
  if (std::isnan(Wert)) return "-";
  if (std::isinf(Wert)) return Wert > 0 ? "\u221E" : "-";
  return Runden(Wert * 100, 1) + Einheit;
}

std::string Zeichenkette(int32_t id) {
  return id == 0 ? std::string() : GetStringFromResource(id, SpracheOffset);
}

}  // namespace karvelo
