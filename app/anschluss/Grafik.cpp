// The 3D view's part of the main window: the part scripts of the panel on
// hangers the window hands over (Hooks().GrafikLaden), loaded into the view:
// the current panel when a view is made or a project opened, and the panel
// a command's TFolgen names after its recalculation.

#include "graphics/Grafik.h"

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "graphics/scripts/SkriptLaden.h"
#include "pages/Programm.h"

namespace karvelo {

void GrafikAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  fenster.Hooks().GrafikLaden = [&fenster, &programm](const TFertigteilHZ& platte) {
    TGrafik* g = fenster.GrafikAusgabe();
    if (g == nullptr) return;  // the view loads them when it is made
    BauteilKoordinatenLaden(g->Skripte, platte, programm.Einstellungen().AnkerDat);
    fenster.AnsichtEinpassen(false);  // other parts may stand out further
  };
}

}  // namespace karvelo
