// The scene of a panel on hangers.

#include "graphics/Grafik.h"
#include "graphics/Szenen.h"
#include "graphics/szenen/FertigteilSchale.h"
#include "graphics/szenen/Gesamtmasse.h"
#include "graphics/szenen/TeileHZ.h"
#include "graphics/szenen/WandBeton.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"

namespace karvelo {

void SzeneHZAnmelden(TGrafik& g) {
  g.SzeneAnmelden(
      {"FertigteilHZ",
       [](const TFertigteilBasis& f) { return dynamic_cast<const TFertigteilHZ*>(&f) != nullptr; },
       1000, false,
       [](TGrafik& grafik, const TFertigteilBasis& f, int32_t Faktor) {
         G3_SzeneHZ(grafik, static_cast<const TFertigteilHZ&>(f), Faktor);
       }});
}

namespace {

// A companion part by its class; an upper part (`oben`) takes the upper
// sleeve-dowel script and the half turn of its plate. A part of another
// class draws nothing.
void Begleitteil(TGrafik& g, const TBauteil& teil, bool oben, int32_t Faktor) {
  if (const auto* dza = dynamic_cast<const TDruckZugAnker*>(&teil)) {
    G3_DruckZugAnker(g, *dza, oben ? g.Skripte.HDV1.Elemente : g.Skripte.HDV2.Elemente,
                     oben ? 180.0f : 0.0f, Faktor);
  } else if (const auto* vd = dynamic_cast<const TVerdollung*>(&teil)) {
    G3_Verdollung(g, *vd, Faktor);
  } else if (const auto* zh = dynamic_cast<const TZahnhalteAnker*>(&teil)) {
    G3_ZahnhalteAnker(g, *zh, !oben, Faktor);
  } else if (const auto* wa = dynamic_cast<const TWindAnker*>(&teil)) {
    G3_WindAnker(g, *wa, Faktor);
  }
}

}  // namespace

// In this order: the wall concrete; both hangers (with the first hanger's
// scripts, TGrafik::Skripte); the upper parts DZo1, DZo2 and the lower parts
// DZu1, DZu2 by their class; then the panel, its load block, its overall
// dimensions and the back of the wall, which blend over what they cover.
void G3_SzeneHZ(TGrafik& g, const TFertigteilHZ& ft, int32_t Faktor) {
  G3_Beton(g, ft, Faktor);
  G3_Haengezuganker(g, ft.PKH1(), Faktor);
  G3_Haengezuganker(g, ft.PKH2(), Faktor);
  Begleitteil(g, ft.DZo1(), true, Faktor);
  Begleitteil(g, ft.DZo2(), true, Faktor);
  Begleitteil(g, ft.DZu1(), false, Faktor);
  Begleitteil(g, ft.DZu2(), false, Faktor);
  G3_Fertigteil(g, ft, Faktor);
  G3_Last(g, ft, Faktor);
  G3_MasseGesamt(g, ft, Faktor);
  G3_BetonRueckseite(g, ft, Faktor);
}

}  // namespace karvelo
