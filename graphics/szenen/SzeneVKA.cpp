// The scene of a precast element on an anchor channel.

#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "graphics/szenen/Schiene.h"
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
// the channel's left end; an empty slot, entry 0, places no screw), the
// element's concrete and its dimensions.
void G3_SzeneVKA(TGrafik& g, const TSchieneFertigteil& fm, int32_t Faktor) {
  if (Faktor <= 0) return;
  const float f = float(Faktor);
  g.G3_FarbeEdelstahl();
  G3_Schiene(g, fm.VKA, Faktor);
  float x = -(fm.VKA.GetLaenge() / 2) / f;
  for (float abstand : fm.Schraubenraster) {
    x += abstand / f;
    if (abstand > 0) G3_Schraube(g, fm.VTR, x, 0, 0, Faktor);
  }
  G3_SFertigteil(g, fm, Faktor);
  G3_Masse_VKA(g, fm, Faktor);
}

}  // namespace karvelo
