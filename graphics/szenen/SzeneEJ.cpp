// The scene of a panel on restraint anchors.

#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/szenen/FertigteilSchale.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "graphics/szenen/TeileEJ.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"

namespace karvelo {

void SzeneEJAnmelden(TGrafik& g) {
  g.SzeneAnmelden(
      {"FertigteilEJ",
       [](const TFertigteilBasis& f) { return dynamic_cast<const TFertigteilEJ*>(&f) != nullptr; },
       1000, false,
       [](TGrafik& grafik, const TFertigteilBasis& f, int32_t Faktor) {
         G3_SzeneEJ(grafik, static_cast<const TFertigteilEJ&>(f), Faktor);
       }});
}

// In this order: every restraint anchor of the list PKE, the wall concrete,
// the panel, its load block, the railing, the overall dimensions.
void G3_SzeneEJ(TGrafik& g, const TFertigteilEJ& fe, int32_t Faktor) {
  for (const auto& anker : fe.PKE) {
    if (anker != nullptr) G3_EinspannAnker(g, *anker, Faktor);
  }
  G3_EBeton(g, fe, Faktor);
  G3_Fertigteil(g, fe, Faktor);
  G3_Last(g, fe, Faktor);
  G3_Gelaender(g, fe, Faktor);
  G3_MasseGesamt(g, fe, Faktor);
}

}  // namespace karvelo
