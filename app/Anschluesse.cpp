#include "app/Anschluesse.h"

#include "app/F_Main.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/Wind.h"

namespace karvelo {

// Each part of the program that plugs into the main window sets its hooks
// here (see app/MainHooks.h); a command whose hook stays empty is disabled.
void AnschluesseSetzen(TF_Main& fenster) {
  MainHooks& h = fenster.Hooks();
  // The technical data tables, before the first panel exists.
  h.TechnischeDatenSetzen = [] {
    PKH_TechnischeDatenSetzen();
    DZA_TechnischeDatenSetzen();
    DS_TechnischeDatenSetzen();
    q_p_DatenSetzen();
    c_pe1_DatenSetzen();
  };
}

}  // namespace karvelo
