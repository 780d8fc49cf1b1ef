/*
 * Fills the title block's options from one part's material and accessories.
 */
#include "report/details/HZDetailOptionen.h"

#include "model/panel/DruckZugAnker.h"

TKundenDaten HZDetailblattOptionen(const HZDetailblattTeil& t) {
  TKundenDaten K;
  K.SetKundenDaten(false, false, 0, t.Teil->Material, "");
  const auto* dza = dynamic_cast<const TDruckZugAnker*>(t.Teil);
  // Platte on a part of another class falls back to Zubehoer, avoiding a null dereference.
  K.SetZubehoer(t.Platte && dza != nullptr ? dza->DZAZubehoer : t.Teil->Zubehoer, 0);
  return K;
}
