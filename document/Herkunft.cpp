// The input a refused derived line follows from.

#include "document/Herkunft.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace karvelo {

std::optional<std::size_t> HerkunftsZeile(const BlockVergleich& v,
                                          const std::vector<std::string>& zeilen,
                                          const BlockSchreiber& schreibt) {
  if (v.Fehler != BlockVergleich::Art::Unlesbar || v.Zeile.Datei.empty() ||
      v.Zeile.Geschrieben.empty())
    return std::nullopt;
  const auto datei = static_cast<std::size_t>(v.Zeile.Index);
  const auto geschrieben = static_cast<std::size_t>(v.Zeile.IndexGeschrieben);
  std::vector<std::size_t> abgeleitet;
  for (const BlockZeile& a : v.Angepasst) abgeleitet.push_back(static_cast<std::size_t>(a.Index));
  if (datei >= zeilen.size()) return std::nullopt;
  // The sub-block of the line: from the key line above it to the next.
  std::size_t von = datei;
  while (von > 0 && zeilen[von].find('$') == std::string::npos) --von;
  std::size_t bis = datei + 1;
  while (bis < zeilen.size() && zeilen[bis].find('$') == std::string::npos) ++bis;
  for (std::size_t k = von + 1; k < bis; ++k) {
    double x = 0;
    if (k == datei || !ParseDecimal(zeilen[k], x) || !std::isfinite(x) ||
        std::find(abgeleitet.begin(), abgeleitet.end(), k) != abgeleitet.end())
      continue;
    const std::string_view trenner = zeilen[k].find('.') != std::string::npos ? "." : ",";
    for (const double probe : {x * 2, x / 2, x + 100, x - 100}) {
      if (probe == x) continue;
      std::vector<std::string> z = zeilen;
      z[k] = FormatGeneral(probe, trenner, 9);
      const std::optional<std::vector<std::string>> g = schreibt(z);
      if (g && geschrieben < g->size() && (*g)[geschrieben] == zeilen[datei]) return k;
    }
  }
  return std::nullopt;
}

}  // namespace karvelo
