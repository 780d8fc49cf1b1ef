// The family pages' part of the main window: the sketches painted while the
// window is made (the hanger sketch then shows the first panel, as the page
// does, and the restraint sections with the first restraint panel's loads)
// and the wind plan after each language change.

#include <QLabel>

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Hilfsfunktionen.h"
#include "graphics/sketch/Skizzen.h"
#include "pages/Programm.h"

namespace karvelo {

void SeitenAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  MainHooks& h = fenster.Hooks();
  h.SkizzenZeichnen = [&fenster, &programm] {
    const SkizzenBilder b = SkizzenBilder::Suchen(&fenster.Hauptfenster());
    SkizzenStartZeichnen(b, &programm.Projekt().FM.Aktuell());
    PKH_Skizze(b.I_Grafik, programm.Projekt().FT.Aktuell());
    PKE_Skizzen(b.I_Grafik_PKE, b.I_PKE_Windlast, b.I_PKE_Lasten1, b.I_PKE_Lasten2,
                programm.Projekt().FE.Aktuell());
  };
  h.WindDruckZeichnen = [&fenster] {
    WindDruckSkizze(SkizzenBilder::Suchen(&fenster.Hauptfenster()).I_Winddruck, SpracheOffset);
  };
}

}  // namespace karvelo
