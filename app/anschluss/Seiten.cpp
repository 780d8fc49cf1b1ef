// The family pages' part of the main window: the pictures painted while the
// window is made (the sketches of the start's objects follow from the
// pages, as the start names them) and the wind plan after each language
// change.

#include <QLabel>

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Hilfsfunktionen.h"
#include "graphics/sketch/Skizzen.h"

namespace karvelo {

void SeitenAnschliessen(FensterZugang& fenster, TProgramm& /*programm*/) {
  MainHooks& h = fenster.Hooks();
  h.SkizzenZeichnen = [&fenster] {
    SkizzenStartZeichnen(SkizzenBilder::Suchen(&fenster.Hauptfenster()));
  };
  h.WindDruckZeichnen = [&fenster] {
    WindDruckSkizze(SkizzenBilder::Suchen(&fenster.Hauptfenster()).I_Winddruck, SpracheOffset);
  };
}

}  // namespace karvelo
