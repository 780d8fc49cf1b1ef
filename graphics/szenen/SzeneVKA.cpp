// The scene of a precast element on an anchor channel.

#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "model/channel/SchieneFertigteil.h"

namespace karvelo {

void SzeneVKAAnmelden(TGrafik& g) {
  g.SzeneAnmelden({"SchieneFertigteil",
                   [](const TFertigteilBasis& f) {
                     return dynamic_cast<const TSchieneFertigteil*>(&f) != nullptr;
                   },
                   100, true,
                   [](TGrafik& grafik, const TFertigteilBasis& f, int32_t Faktor) {
                     G3_SzeneVKA(grafik, static_cast<const TSchieneFertigteil&>(f), Faktor);
                   }});
}

// In this order: the stainless colour, the channel, the screws along the
// screw layout (each entry the spacing from the previous screw, the first from
// the channel's left end), the element's concrete and its dimensions.
void G3_SzeneVKA(TGrafik& g, const TSchieneFertigteil& fm, int32_t Faktor) {
  g.G3_FarbeEdelstahl();
  // The channel, the screws and the element's concrete come here.
  G3_Masse_VKA(g, fm, Faktor);
}

}  // namespace karvelo
