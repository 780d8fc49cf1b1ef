// The family pages' part of the main window: the sketches painted while the
// window is made (the hanger sketch then shows the first panel, as the page
// does, and the restraint sections with the first restraint panel's loads)
// and the wind plan after each language change.

#include <QLabel>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "graphics/sketch/Skizzen.h"

namespace karvelo {

void SeitenAnschliessen(TF_Main& fenster) {
  MainHooks& h = fenster.Hooks();
  h.SkizzenZeichnen = [&fenster] {
    const SkizzenBilder b = SkizzenBilder::Suchen(&fenster);
    SkizzenStartZeichnen(b, &fenster.Projekt().FM.Aktuell());
    PKH_Skizze(b.I_Grafik, fenster.Projekt().FT.Aktuell());
    PKE_Skizzen(b.I_Grafik_PKE, b.I_PKE_Windlast, b.I_PKE_Lasten1, b.I_PKE_Lasten2,
                fenster.Projekt().FE.Aktuell());
  };
  h.WindDruckZeichnen = [&fenster] {
    WindDruckSkizze(SkizzenBilder::Suchen(&fenster).I_Winddruck, SpracheOffset);
  };
}

}  // namespace karvelo
