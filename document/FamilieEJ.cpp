#include <cstdint>

#include "document/Familien.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {
namespace {

void ZusatzInventar(const TFertigteil& p, int32_t i, TDetailListe& ZusatzInv) {
  for (const TZusatzDetail& z : p.ZusatzDetails) {
    ZusatzInv.Add(z.GetBemerkung(), z.GetDetail(), z.GetEinbauteil(), "", "", "", p.PlattenName, 0,
                  i, 0, 0, 0, "", "");
  }
}

}  // namespace

void InventarEJ(const Objektliste<TFertigteilEJ>& FE, TDetailListe& Inventar,
                TDetailListe& ZusatzInv) {
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = FE[i];
    const int32_t n = p.Anzahl;
    if (!p.PKE.empty()) {
      const TEinspannAnker& a = *p.PKE.front();
      const int32_t anker = static_cast<int32_t>(p.PKE.size());
      Inventar.Add(a.GetAnkerName(), a.DetailName, a.Einbauteil, "", "", a.Duebel, p.PlattenName,
                   StueckMal(n, anker - 1), i, a.GetLuftschicht(), 0, 0, "", "");
    }
    ZusatzInventar(p, i, ZusatzInv);
  }
}

void DetailsSammelnEJ(const Objektliste<TFertigteilEJ>& FE, DetailListen& L) {
  for (int32_t i = 0; i < FE.Anzahl(); ++i) {
    const TFertigteilEJ& p = FE[i];
    const int32_t n = p.Anzahl;
    L.EJ_Summe = StueckPlus(L.EJ_Summe, n);
    if (!p.PKE.empty()) {
      const TEinspannAnker& a = *p.PKE.front();
      const std::string name = a.GetAnkerName();
      L.EJ.AddZub(name, a.DetailName, name, "", "", a.Duebel, p.PlattenName,
                  StueckMal(n, static_cast<int64_t>(p.PKE.size())), i, a.Zubehoer,
                  a.GetLuftschicht(), 0, 0, "", "");
    }
    for (const TZusatzDetail& z : p.ZusatzDetails) {
      L.EJ_Zusatz.AddZub(z.GetBemerkung(), z.GetDetail(), z.GetEM() ? z.GetEinbauteil() : "", "",
                         z.GetEM() ? "" : z.GetEinbauteil(), "", p.PlattenName,
                         StueckMal(z.GetAnzahl(), n), i, z.Zubehoer, 0, 0, 0, "", "");
    }
  }
}

void DetailsZurueckEJ(const DetailListen& L, Objektliste<TFertigteilEJ>& FE) {
  for (const TDetail& d : L.EJ.Details) {
    for (const int32_t p : d.PlattenID) {
      if (p < 0 || p >= FE.Anzahl()) continue;
      TFertigteilEJ& platte = FE[p];
      if (platte.PKE.empty() || platte.PKE.front()->GetAnkerName() != d.Bezeichnung) continue;
      for (auto& a : platte.PKE) {
        a->DetailName = d.Name;
        a->ZubehoerUebernehmen(d.Zubehoer);
      }
    }
  }
  for (const TDetail& d : L.EJ_Zusatz.Details) {
    for (const int32_t p : d.PlattenID) {
      if (p < 0 || p >= FE.Anzahl()) continue;
      for (TZusatzDetail& z : FE[p].ZusatzDetails) {
        if (z.GetBemerkung() != d.Bezeichnung) continue;
        z.SetDetail(d.Name);
        z.ZubehoerUebernehmen(d.Zubehoer);
      }
    }
  }
}

}  // namespace karvelo
