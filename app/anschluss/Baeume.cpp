// The project trees and the commands on the object lists: the trees are
// filled for the start objects and after a project was loaded, the family
// switch selects the family's current object, and new, delete and sort act
// on the current family.

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "app/baum/Projektbaeume.h"
#include "app/baum/Symbole.h"
#include "pages/Programm.h"

namespace karvelo {

void BaeumeAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  auto* baeume = new Projektbaeume(fenster, programm);  // a child of the window
  SymboleSetzen(fenster);
  MainHooks& h = fenster.Hooks();
  h.BaumFuellen = [baeume](Familie f) { baeume->Fuellen(f); };
  h.BaumEintragNeu = [baeume](const TBaumEintrag& e) { baeume->EintragSchreiben(e); };
  h.FamilieGewechselt = [baeume](Familie f) { baeume->FamilieGewechselt(f); };
  // The menu and the toolbar copy the last object.
  h.NeuesObjekt = [baeume](Familie f) { baeume->NeuesObjekt(f, -1); };
  h.ObjektLoeschen = [baeume](Familie f) { baeume->Loeschen(f); };
  h.PlattenSortieren = [baeume] { baeume->Sortieren(); };
}

}  // namespace karvelo
