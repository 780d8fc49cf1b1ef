// The length a panel on hangers' block has with the supports its file
// names (Familien.h, FamilieNeuGeschrieben).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/Familien.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilHZ.h"

std::vector<std::string> FamilieNeuGeschrieben(const TFertigteilHZ& neu,
                                               const std::vector<std::string>& zeilen) {
  std::vector<std::string> g = karvelo::AlsDateiZeilen(neu.SpeicherText());
  const auto schluessel = [](const std::string& z) { return z.find('$') != std::string::npos; };
  for (const char* key : {"$DZo1", "$DZo2", "$DZu1", "$DZu2"}) {
    const auto f = std::find(zeilen.begin(), zeilen.end(), std::string(key));
    const auto k = std::find(g.begin(), g.end(), std::string(key));
    if (f == zeilen.end() || f + 1 == zeilen.end() || k == g.end() || k + 1 == g.end() ||
        *(f + 1) == *(k + 1))
      continue;
    // The class by the block's next line, as the panel's reader chooses it.
    const std::string& klasse = *(f + 1);
    const std::unique_ptr<TBauteil> teil = TeilFuer(klasse, Detailnamen::AusDatei);
    std::vector<std::string> block{key};
    for (std::string& z : karvelo::AlsDateiZeilen(teil->SpeicherText()))
      block.push_back(std::move(z));
    const auto ende = std::find_if(k + 1, g.end(), schluessel);
    const auto stelle = g.erase(k, ende);
    g.insert(stelle, block.begin(), block.end());
  }
  return g;
}
