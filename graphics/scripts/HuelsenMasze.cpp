/*
 * Reads the three sleeve lengths out of a designation text, working from its last piece backwards
 * so that leading words do not matter.
 */
#include "graphics/scripts/HuelsenMasze.h"

#include <string>
#include <vector>

#include "core/Text.h"

bool VerdollungHuelse(std::string_view Bezeichnung, float& Laenge, float& HalbeBreite,
                      float& HalbeLaenge) {
  Laenge = HalbeBreite = HalbeLaenge = 0;
  const std::vector<std::string> teile = karvelo::Split(Bezeichnung, "x /");
  const std::size_t n = teile.size();
  if (n < 3) return false;
  const bool oval = Bezeichnung.find('/') != std::string_view::npos;
  float hs = 0, vorletzte = 0, drittletzte = 0;
  if (!karvelo::ParseDecimal(teile[n - 1], hs) || !karvelo::ParseDecimal(teile[n - 2], vorletzte))
    return false;
  if (oval && !karvelo::ParseDecimal(teile[n - 3], drittletzte)) return false;
  // Reached only after the numbers have parsed. "Ovalhülse 44/18x100" gives 100, 9 and 22,
  // "Rundhülse Ø 16x100" gives 100, 9 and 9.
  Laenge = hs;
  HalbeBreite = oval ? vorletzte / 2 : vorletzte / 2 + 1;
  HalbeLaenge = oval ? drittletzte / 2 : HalbeBreite;
  return true;
}
