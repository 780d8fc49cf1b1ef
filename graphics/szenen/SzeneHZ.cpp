// The scene of a panel on hangers.

#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/szenen/FertigteilSchale.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {

void SzeneHZAnmelden(TGrafik& g) {
  g.SzeneAnmelden({"FertigteilHZ",
                   [](const TFertigteilBasis& f) { return dynamic_cast<const TFertigteilHZ*>(&f) != nullptr; },
                   1000, false,
                   [](TGrafik& grafik, const TFertigteilBasis& f, int32_t Faktor) {
                     G3_SzeneHZ(grafik, static_cast<const TFertigteilHZ&>(f), Faktor);
                   }});
}

// In this order: the wall concrete; both hangers (with the first hanger's
// scripts, TGrafik::Skripte); the upper parts DZo1, DZo2 and the lower parts
// DZu1, DZu2 by their class; then the panel, its load block, its overall
// dimensions and the back of the wall, which blend over what they cover.
void G3_SzeneHZ(TGrafik& g, const TFertigteilHZ& ft, int32_t Faktor) {
  // The wall concrete, the hangers and the companion parts come first.
  G3_Fertigteil(g, ft, Faktor);
  G3_Last(g, ft, Faktor);
  G3_MasseGesamt(g, ft, Faktor);
  // The back of the wall comes last.
}

}  // namespace karvelo
