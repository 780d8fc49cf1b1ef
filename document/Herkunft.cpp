// The input a refused derived line follows from.

#include "document/Herkunft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Text.h"

namespace karvelo {
namespace {

// The key of a sub-block without its number ("$PKH1" → "$PKH"): the kind
// of part whose sub-blocks hold the same fields line by line.
std::string_view Art(std::string_view schluessel) {
  while (!schluessel.empty() && schluessel.back() >= '0' && schluessel.back() <= '9')
    schluessel.remove_suffix(1);
  return schluessel;
}

// The values to try in line `k` of the sub-block beginning at `von`: twice,
// half, 100 more and less, and what the same line holds in the block's
// other sub-blocks of the same kind (the pair's other part), which is what
// an edited value most often was.
std::vector<double> Proben(const std::vector<std::string>& zeilen, std::size_t von, std::size_t k,
                           double x) {
  std::vector<double> p = {x * 2, x / 2, x + 100, x - 100};
  const std::string_view art = Art(zeilen[von]);
  for (std::size_t s = 0; s < zeilen.size(); ++s) {
    if (s == von || !zeilen[s].starts_with('$') || Art(zeilen[s]) != art) continue;
    double y = 0;
    const std::size_t i = s + (k - von);
    if (i < zeilen.size() && ParseDecimal(zeilen[i], y) && std::isfinite(y)) p.push_back(y);
  }
  std::erase_if(p, [x](double y) { return y == x; });
  return p;
}

}  // namespace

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
  // Of the lines whose other value gives the refused line as the file holds
  // it, the one with which the object writes the most of the block as the
  // file holds it: the value that was changed, put back, gives the rest too
  // (the loads and angles it derives), where another input only gives the
  // one line (a load level that takes another script).
  std::optional<std::size_t> beste;
  int64_t besteGleiche = -1;
  for (std::size_t k = von + 1; k < bis; ++k) {
    double x = 0;
    if (k == datei || !ParseDecimal(zeilen[k], x) || !std::isfinite(x) ||
        std::find(abgeleitet.begin(), abgeleitet.end(), k) != abgeleitet.end())
      continue;
    const std::string_view trenner = zeilen[k].find('.') != std::string::npos ? "." : ",";
    for (const double probe : Proben(zeilen, von, k, x)) {
      std::vector<std::string> z = zeilen;
      z[k] = FormatGeneral(probe, trenner, 9);
      const std::optional<std::vector<std::string>> g = schreibt(z);
      if (!g || geschrieben >= g->size() || (*g)[geschrieben] != zeilen[datei]) continue;
      int64_t gleiche = 0;
      const std::size_t n = std::min(g->size(), zeilen.size());
      for (std::size_t i = 0; i < n; ++i) {
        if (i != k && GleicherDateiWert(zeilen[i], (*g)[i], zeilen)) ++gleiche;
      }
      if (gleiche > besteGleiche) {
        besteGleiche = gleiche;
        beste = k;
      }
    }
  }
  return beste;
}

}  // namespace karvelo
