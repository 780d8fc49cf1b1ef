// The support loads of panels that carry another one.

#include "document/TraegerLasten.h"

#include <algorithm>

#include "core/Text.h"
#include "document/Familie.h"
#include "document/Familien.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {

bool TraegtLautBlock(const std::vector<std::string>& block) {
  const auto z = std::find(block.begin(), block.end(), "$ZusPlatte");
  int32_t index = -1;
  return z != block.end() && z + 1 != block.end() && ParseInt(*(z + 1), index) && index >= 0;
}

bool IstStuetzlast(const std::string& feld) {
  if (feld.size() < 5 || !feld.starts_with("DZ") || feld[4] != '.') return false;
  const std::string_view wert = std::string_view(feld).substr(5);
  return wert == "Drucklast" || wert == "Zuglast" || wert == "WindDruck" || wert == "WindSog";
}

std::vector<std::vector<std::string>> TraegerZeilen(const std::vector<TFertigteilHZ*>& FT) {
  std::vector<std::vector<std::string>> out(FT.size());
  for (std::size_t i = 0; i < FT.size(); ++i) {
    if (FT[i]->GetZusPlattenIndex() >= 0) out[i] = AlsDateiZeilen(FT[i]->SpeicherText());
  }
  return out;
}

std::string TraegerLastenGeaendert(const TFertigteilHZ& p, const std::vector<std::string>& vorher,
                                   const DateiBlock& b, bool zusatzGenannt) {
  const std::vector<std::string> datei = BlockZeilen(b.Text);
  const bool traeger = TraegtLautBlock(datei);
  if (!traeger && vorher.empty()) return {};
  const std::vector<std::string> nachher = AlsDateiZeilen(p.SpeicherText());
  if (!traeger && nachher == vorher) return {};
  BlockVergleich v = BlockVergleichen(datei, nachher);
  // Where a pressure coefficient is not given, the support loads the file
  // holds from it are taken as they stand, named by the coefficient's line
  // (the block's reader), not as no number.
  const bool beiwert = (p.c_pe1_Druck_Fehlt() || p.c_pe1_Sog_Fehlt()) && !p.q_p_Fehlt();
  std::erase_if(v.Angepasst, [&](const BlockZeile& z) {
    const auto i = static_cast<std::size_t>(z.IndexGeschrieben);
    const std::string feld = BlockFeld(nachher, z.IndexGeschrieben);
    double x = 0;
    if (beiwert && IstStuetzlast(feld) && !ParseDecimal(z.Geschrieben, x)) return true;
    if (traeger && IstStuetzlast(feld)) return false;
    if (i >= nachher.size() || i >= vorher.size() || nachher[i] == vorher[i]) return true;
    return zusatzGenannt &&
           (feld == "ZusatzLast" || feld == "ZusatzWindDruck" || feld == "ZusatzWindSog");
  });
  return BlockAngepasst(v, nachher, b.Startzeile);
}

}  // namespace karvelo

std::vector<std::string> FamilieDateiBlock(const TFertigteilHZ& /*p*/,
                                           const std::vector<std::string>& zeilen,
                                           std::vector<std::string> geschrieben) {
  if (!karvelo::TraegtLautBlock(zeilen)) return geschrieben;
  // The file's number in each support load's place (the part's head lines
  // 5 to 8 behind the key of its place and its class line): the links' step
  // compares it once the loads are taken afresh.
  for (const char* schluessel : {"$DZo1", "$DZo2", "$DZu1", "$DZu2"}) {
    const auto g = std::find(geschrieben.begin(), geschrieben.end(), schluessel);
    const auto d = std::find(zeilen.begin(), zeilen.end(), schluessel);
    for (std::ptrdiff_t k = 6; k <= 9; ++k) {
      if (geschrieben.end() - g <= k || zeilen.end() - d <= k) break;
      // A load that is no number is left for the reader's own rules (a
      // pressure coefficient not given takes the file's as they stand).
      double x = 0;
      if (!karvelo::ParseDecimal(*(g + k), x)) continue;
      if (karvelo::ParseDecimal(*(d + k), x) || *(d + k) == "-") *(g + k) = *(d + k);
    }
  }
  return geschrieben;
}

void FamilieKontrolle(const TFertigteilHZ& o, TFertigteilHZ& gelesen) {
  if (o.GetZusatzFaelle().empty() || gelesen.GetZusPlattenIndex() < 0) return;
  gelesen.SetZusatzFaelle(o.GetZusatzFaelle(), o.GetZusatzHinweis());
  gelesen.Neuberechnen();
}
