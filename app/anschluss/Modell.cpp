// The engineering model's part of the start-up.

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "model/panel/TechnischeDaten.h"
#include "pages/Programm.h"

namespace karvelo {

void ModellAnschliessen(FensterZugang& fenster, TProgramm& /*programm*/) {
  // The technical data tables, before the first panel exists.
  fenster.Hooks().TechnischeDatenSetzen = [] {
    PKH_TechnischeDatenSetzen();
    DZA_TechnischeDatenSetzen();
    DS_TechnischeDatenSetzen();
  };
}

}  // namespace karvelo
