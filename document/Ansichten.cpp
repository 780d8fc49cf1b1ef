#include "document/Ansichten.h"

#include <limits>

namespace karvelo {

std::vector<std::vector<int32_t>> AnsichtAnzahlTabelle(
    const std::vector<const TFertigteil*>& platten, std::size_t ansichten) {
  std::vector<std::vector<int32_t>> t;
  t.reserve(platten.size());
  for (const TFertigteil* p : platten) {
    std::vector<int32_t> zeile(ansichten, 0);
    for (std::size_t k = 0; k < p->Ansichten.size() && k < ansichten; ++k)
      zeile[k] = p->Ansichten[k];
    t.push_back(std::move(zeile));
  }
  return t;
}

void AnsichtAnzahlUebernehmen(const std::vector<std::vector<int32_t>>& tabelle,
                              std::size_t ansichten, const std::vector<TFertigteil*>& platten) {
  for (std::size_t i = 0; i < platten.size(); ++i) {
    TFertigteil& p = *platten[i];
    p.Ansichten.assign(ansichten, 0);
    if (ansichten == 0) continue;  // no views: the piece count stays
    int64_t summe = 0;
    if (i < tabelle.size()) {
      for (std::size_t k = 0; k < ansichten && k < tabelle[i].size(); ++k) {
        p.Ansichten[k] = tabelle[i][k];
        summe += tabelle[i][k];
      }
    }
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    p.Anzahl = static_cast<int32_t>(summe > kMax ? kMax : (summe < kMin ? kMin : summe));
  }
}

AnsichtenDaten AnsichtenVorbereiten(const TProjektDaten& kopf,
                                    const std::vector<const TFertigteil*>& hz,
                                    const std::vector<const TFertigteil*>& ej) {
  AnsichtenDaten d;
  d.Ansichten = kopf.Ansichten;
  for (const TFertigteil* p : hz) d.HZ_Platten.push_back(p->PlattenName);
  for (const TFertigteil* p : ej) d.EJ_Platten.push_back(p->PlattenName);
  d.HZ_AnsichtAnzahl = AnsichtAnzahlTabelle(hz, d.Ansichten.size());
  d.EJ_AnsichtAnzahl = AnsichtAnzahlTabelle(ej, d.Ansichten.size());
  return d;
}

void AnsichtenUebernehmen(const AnsichtenDaten& daten, TProjektDaten& kopf,
                          const std::vector<TFertigteil*>& hz,
                          const std::vector<TFertigteil*>& ej) {
  kopf.Ansichten = daten.Ansichten;
  AnsichtAnzahlUebernehmen(daten.HZ_AnsichtAnzahl, daten.Ansichten.size(), hz);
  AnsichtAnzahlUebernehmen(daten.EJ_AnsichtAnzahl, daten.Ansichten.size(), ej);
}

}  // namespace karvelo
