// The 3D view's part of the main window: the part scripts of the current
// panel on hangers, loaded into the view whenever a view is made and
// whenever the pages ask for it (Hooks().GrafikLaden()).

#include "graphics/Grafik.h"

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "graphics/scripts/SkriptLaden.h"
#include "pages/Programm.h"

namespace karvelo {

void GrafikAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  fenster.Hooks().GrafikLaden = [&fenster, &programm] {
    TGrafik* g = fenster.GrafikAusgabe();
    if (g == nullptr) return;  // the view loads them when it is made
    BauteilKoordinatenLaden(g->Skripte, programm.Projekt().FT.Aktuell(),
                            programm.Einstellungen().AnkerDat);
    fenster.AnsichtEinpassen(false);  // other parts may stand out further
  };
}

}  // namespace karvelo
