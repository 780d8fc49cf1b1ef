// The engineering model's part of the start-up.

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "model/panel/TechnischeDaten.h"

namespace karvelo {

void ModellAnschliessen(TF_Main& fenster) {
  // The technical data tables, before the first panel exists.
  fenster.Hooks().TechnischeDatenSetzen = [] {
    PKH_TechnischeDatenSetzen();
    DZA_TechnischeDatenSetzen();
    DS_TechnischeDatenSetzen();
  };
}

}  // namespace karvelo
