#include "document/Nachrechnen.h"

#include "document/Dokument.h"
#include "model/channel/SchieneErgebnis.h"
#include "model/panel/EJErgebnis.h"
#include "model/panel/HZErgebnis.h"

namespace karvelo {

void ProjektNachrechnen(Dokument& d) {
  // Each panel on hangers passes its lower parts' loads on to the panels
  // that carry it, as after an input on its page.
  for (int32_t i = 0; i < d.FT.Anzahl(); ++i) {
    d.HZNeuberechnen(i);
    (void)PKH_Ergebnis(d.FT[i]);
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
