#include "dialoglogik/Zeilennamen.h"

#include <vector>

#include "core/Text.h"

namespace karvelo {

std::string ZeilenName(std::string_view praefix, int32_t zeile) {
  return std::string(praefix) + std::to_string(zeile);
}

int32_t ZeilenIndex(std::string_view name) {
  const std::vector<std::string> teile = Split(name, "_ ");
  int32_t zeile = -1;
  if (teile.back().empty() || teile.back()[0] == '-' || teile.back()[0] == '+') return -1;
  if (!ParseInt(teile.back(), zeile)) return -1;
  return zeile;
}

}  // namespace karvelo
