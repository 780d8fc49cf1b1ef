#include "document/PlattenNamen.h"

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"

namespace karvelo {

std::string PlattenFreierName(const std::vector<std::string>& namen, std::string_view kuerzel,
                              int32_t index) {
  for (std::size_t n = namen.size() + 1;; ++n) {
    const std::string kandidat = std::string(kuerzel) + " " + std::to_string(n);
    bool vergeben = false;
    for (std::size_t i = 0; i < namen.size() && !vergeben; ++i) {
      vergeben = static_cast<int32_t>(i) != index && namen[i] == kandidat;
    }
    if (!vergeben) return kandidat;
  }
}

std::string PlattenNamenKandidat(const std::vector<std::string>& namen, std::string_view kuerzel,
                                 int32_t index, std::string_view vorschlag) {
  return vorschlag.empty() ? PlattenFreierName(namen, kuerzel, index) : std::string(vorschlag);
}

std::string FreitextFehlerText(FreitextFehler fehler) {
  switch (fehler) {
    case FreitextFehler::Keiner:
      return {};
    case FreitextFehler::Dollar:
      return GetStringFromResource(9001, SpracheOffset);
    case FreitextFehler::Zeilenumbruch:
      return GetStringFromResource(9002, SpracheOffset);
    case FreitextFehler::Markerzeile:
      return GetStringFromResource(9003, SpracheOffset);
  }
  return {};
}

}  // namespace karvelo
