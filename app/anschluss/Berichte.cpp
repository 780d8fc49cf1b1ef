// The report hand-off: the print command (once the print dialog is there),
// the function keys F6 to F9, and the print selection that follows the
// family switch.

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "app/bericht/BerichtUebergabe.h"
#include "pages/Programm.h"

namespace karvelo {

void BerichteAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  auto* uebergabe = new BerichtUebergabe(fenster, programm);  // a child of the window
  MainHooks& h = fenster.Hooks();
  h.DateienDrucken = [uebergabe] { uebergabe->DateienDrucken(); };
  h.EinzelBericht = [uebergabe](int taste) { uebergabe->EinzelBericht(taste); };
  // A family switch clears the print selection and preselects the family's
  // statics, after what the trees do.
  h.FamilieGewechselt = [uebergabe, vorher = h.FamilieGewechselt](Familie f) {
    if (vorher) vorher(f);
    DruckAuswahlVorbelegen(uebergabe->Auswahl(), static_cast<int32_t>(f));
  };
}

}  // namespace karvelo
