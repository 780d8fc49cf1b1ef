#include "document/Formatrevision.h"

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace karvelo {

std::vector<std::string> FormatZeilen() {
  return {std::string(kFormatSchluessel), IntText(kFormatRevision), Versionsnummer};
}

std::optional<Formatangabe> FormatLesen(const std::vector<std::string>& block, std::size_t ab) {
  if (ab >= block.size() || block[ab] != kFormatSchluessel) return std::nullopt;
  Formatangabe f;
  int32_t revision = 0;
  f.Revision = ab + 1 < block.size() && ParseWholeNumber(block[ab + 1], revision) && revision > 0
                   ? revision
                   : 0;
  if (ab + 2 < block.size()) f.Version = block[ab + 2];
  return f;
}

}  // namespace karvelo
