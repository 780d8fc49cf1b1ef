#include "document/Nachrechnen.h"

#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"

namespace karvelo {

void ProjektNachrechnen(Dokument& d) {
  // Each panel on hangers passes its lower parts' loads on to the panels
  // that carry it, as after an input on its page.
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) d.HZNeuberechnen(i);
  // In a ring of carrying panels the first one keeps the loads it was
  // recalculated with; once more on its own, as its page does when it shows
  // it, every panel's parts follow its own fields.
  for (auto& p : d.FT.Objekte) {
    p->Neuberechnen();
    (void)PKH_Ergebnis(*p);
  }
  for (auto& p : d.FE.Objekte) {
    p->Neuberechnen();
    (void)PKE_Ergebnis(*p);
  }
  for (auto& e : d.FM.Objekte) {
    e->Neuberechnen();
    (void)VKA_Ergebnis(*e);
  }
}

}  // namespace karvelo
