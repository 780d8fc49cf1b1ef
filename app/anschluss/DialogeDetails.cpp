// The details dialog with its accessory selection, behind the toolbar's
// details command, and the print selection behind the print command. Each
// is made once after the window.

#include "app/Anschluesse.h"
#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "dialoglogik/DetailsLogik.h"
#include "dialoglogik/ZubehoerLogik.h"
#include "dialogs/TF_Details.h"
#include "dialogs/TF_Drucken.h"
#include "dialogs/TF_Zubehoer.h"
#include "pages/Programm.h"

namespace karvelo {

void DialogeDetailsAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  Dialoge& d = fenster.DialogListe();
  d.Anmelden<TF_Drucken>(DialogNr::Drucken);
  d.Anmelden<TF_Details>(DialogNr::Details);
  d.Anmelden<TF_Zubehoer>(DialogNr::Zubehoer);

  DialogAufrufe& a = d.Aufrufe();
  // The print selection: the check boxes and the page from the selection;
  // the trees flag the project's own panels and parts. The boxes and the
  // flags keep what was ticked also after Cancel, so both are read back
  // either way.
  a.DruckAuswahlZeigen = [&fenster, &programm](TDruckAuswahl& auswahl) {
    auto& dlg = fenster.DialogListe().Hole<TF_Drucken>(DialogNr::Drucken);
    dlg.Projekt = &programm.Projekt();
    dlg.Flaggen = DruckFlaggen(programm.Projekt());
    dlg.AuswahlSetzen(auswahl);
    const bool ok = dlg.Ausfuehren();
    auswahl = dlg.AuswahlLesen();
    fenster.FolgenAnwenden(programm.Editor().DruckflaggenUebernommen(dlg.Flaggen));
    dlg.Projekt = nullptr;
    return ok;
  };
  // The accessories of one detail: the dialog starts from the detail's own
  // slots; only OK takes the chosen ones over.
  a.ZubehoerWaehlen = [&fenster](TZubehoerArray& zubehoer) {
    auto& dlg = fenster.DialogListe().Hole<TF_Zubehoer>(DialogNr::Zubehoer);
    ZubListeVorbereiten(dlg.Zub_Liste, zubehoer);
    if (!dlg.Ausfuehren()) return false;
    ZubUebernehmen(dlg.Zub_Liste, zubehoer);
    return true;
  };

  // The details command: the lists of all details, the dialog with the
  // section of the family shown expanded, then, when it closed with OK,
  // what the user changed there written back into the parts, the inventory
  // rebuilt and the trees and pages refreshed. Closed otherwise, it hands
  // nothing back: the names typed, the naming buttons' names and the
  // accessories chosen are dropped with its lists.
  fenster.Hooks().DetailsZeigen = [&fenster, &programm] {
    auto& dlg = fenster.DialogListe().Hole<TF_Details>(DialogNr::Details);
    dlg.Listen = programm.Editor().DetailsSammeln();
    const Familie f = fenster.AktuelleFamilie();
    dlg.SichtHZ = f == Familie::HZ;
    dlg.SichtEJ = f == Familie::EJ;
    dlg.SichtMB = f == Familie::VKA;
    dlg.ZubehoerWaehlen = [&fenster](TZubehoerArray& zubehoer) {
      const auto& waehlen = fenster.DialogListe().Aufrufe().ZubehoerWaehlen;
      return waehlen && waehlen(zubehoer);
    };
    const bool ok = dlg.Ausfuehren();
    const DetailListen nachher = std::move(dlg.Listen);
    dlg.Listen = DetailListen{};
    if (!ok) return;
    fenster.FolgenAnwenden(programm.Editor().DetailsUebernommen(nachher));
    fenster.ProjektGeladen({true, true, true});
  };
}

}  // namespace karvelo
