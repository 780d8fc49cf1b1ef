// The 3D view's part of the main window: the part scripts of the current
// panel on hangers, loaded into the view whenever a view is made and
// whenever the pages ask for it (Hooks().GrafikLaden()).

#include "graphics/Grafik.h"

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "graphics/scripts/SkriptLaden.h"

namespace karvelo {

void GrafikAnschliessen(TF_Main& fenster) {
  fenster.Hooks().GrafikLaden = [&fenster] {
    TGrafik* g = fenster.GrafikAusgabe();
    if (g == nullptr) return;  // the view loads them when it is made
    BauteilKoordinatenLaden(g->Skripte, fenster.Projekt().FT.Aktuell(),
                            fenster.Programm().AnkerDat);
    fenster.AnsichtEinpassen(false);  // other parts may stand out further
  };
}

}  // namespace karvelo
