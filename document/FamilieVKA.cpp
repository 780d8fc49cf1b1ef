#include <stdexcept>

#include "document/Familien.h"
#include "model/channel/SchieneFertigteil.h"

void FamilieNachLaden(TSchieneFertigteil& e) {
  if (!e.SchraubenLageGueltig()) {
    throw std::runtime_error("channel element \"" + e.PlattenName +
                             "\": the screws do not fit the channel");
  }
}

namespace karvelo {

void InventarVKA(const Objektliste<TSchieneFertigteil>& FM, TDetailListe& Inventar) {
  for (int32_t i = 0; i < FM.Anzahl(); ++i) {
    const TSchieneFertigteil& e = FM[i];
    const std::string& name = e.VKA.GetName();
    Inventar.Add(name, e.VKA.GetDetailName(), name, "", "", "", e.PlattenName, e.Anzahl, i, 0, 0, 0, "",
                 "");
  }
}

void DetailsSammelnVKA(const Objektliste<TSchieneFertigteil>& FM, DetailListen& L) {
  for (int32_t i = 0; i < FM.Anzahl(); ++i) {
    const TSchieneFertigteil& e = FM[i];
    L.VKA_Summe += e.Anzahl;
    L.VKA.Add(e.VKA.GetName(), e.VKA.GetDetailName(), e.VKA.GetBezeichnung(false), "", "", "",
              e.PlattenName, e.Anzahl, i, 0, 0, 0, "", "");
  }
}

void DetailsZurueckVKA(const DetailListen& L, Objektliste<TSchieneFertigteil>& FM) {
  for (const TDetail& d : L.VKA.Details) {
    for (const int32_t p : d.PlattenID) {
      if (p >= 0 && p < FM.Anzahl()) FM[p].VKA.SetDetailName(d.Name);
    }
  }
}

std::vector<LastmatrixBlock> LastmatrixBloecke(const Objektliste<TSchieneFertigteil>& FM) {
  std::vector<LastmatrixBlock> out;
  out.reserve(FM.Objekte.size());
  for (const auto& e : FM.Objekte) {
    out.push_back({e->PlattenName, e->LastenSpeicherText(e->Schraubenraster)});
  }
  return out;
}

}  // namespace karvelo
