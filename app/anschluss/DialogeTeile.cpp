// The part choosers of the hanger page (compression screws, concrete,
// installation part, tooth anchors), the thickenings and openings of a
// panel, the facade views and the corner positioning of restraint anchors.
// Each dialog is made once after the window; the pages open the choosers and
// the thickenings through the window's DialogAufrufe, the menu the views
// and the corner positioning through their hooks.

#include "app/Anschluesse.h"
#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "dialogs/TFBauteile.h"
#include "dialogs/TF_Ansichten.h"
#include "dialogs/TF_Aufdickung.h"
#include "dialogs/TF_Beton.h"
#include "dialogs/TF_Einbauteil.h"
#include "dialogs/TF_Positionierung.h"
#include "dialogs/TF_ZahnhalteAnker.h"
#include "pages/Programm.h"

namespace karvelo {

void DialogeTeileAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  Dialoge& d = fenster.DialogListe();
  d.Anmelden<TFBauteile>(DialogNr::Bauteile);
  d.Anmelden<TF_Aufdickung>(DialogNr::Aufdickung);
  d.Anmelden<TF_Beton>(DialogNr::Beton);
  d.Anmelden<TF_Einbauteil>(DialogNr::Einbauteil);
  d.Anmelden<TF_ZahnhalteAnker>(DialogNr::ZahnhalteAnker);
  d.Anmelden<TF_Ansichten>(DialogNr::Ansichten);
  d.Anmelden<TF_Positionierung>(DialogNr::Positionierung);

  DialogAufrufe& a = d.Aufrufe();
  a.BetonWaehlen = [&fenster](std::string& klasse) {
    auto& dlg = fenster.DialogListe().Hole<TF_Beton>(DialogNr::Beton);
    dlg.BetonErgebnis = klasse;
    if (!dlg.Ausfuehren()) return false;
    klasse = dlg.BetonErgebnis;
    return true;
  };
  a.DruckschraubeWaehlen = [&fenster](DruckschraubenAuswahl& w) {
    // The concrete button goes through the window's entry (a stand-in in tests).
    fenster.DialogListe().Hole<TFBauteile>(DialogNr::Bauteile).BetonWaehlen =
        [&fenster](std::string& k) {
          const auto& beton = fenster.DialogListe().Aufrufe().BetonWaehlen;
          return beton && beton(k);
        };
    return fenster.DialogListe().Waehlen<TFBauteile>(DialogNr::Bauteile, w);
  };
  a.EinbauteilWaehlen = [&fenster](EinbauteilAuswahl& w) {
    return fenster.DialogListe().Waehlen<TF_Einbauteil>(DialogNr::Einbauteil, w);
  };
  a.ZahnhalteAnkerWaehlen = [&fenster](ZahnhalteAnkerAuswahl& w) {
    return fenster.DialogListe().Waehlen<TF_ZahnhalteAnker>(DialogNr::ZahnhalteAnker, w);
  };
  a.AufdickungZeigen = [&fenster](TFertigteil& platte) {
    auto& dlg = fenster.DialogListe().Hole<TF_Aufdickung>(DialogNr::Aufdickung);
    dlg.PlatteSetzen(platte);
    // Each change is the panel's at once: the view beside the dialog
    // follows it while the dialog is open (the results follow on closing).
    dlg.FormGeaendert = [&fenster, &platte](const TFertigteil& kopie) {
      platte.Form = kopie.Form;
      fenster.AnsichtEinpassen(false);
    };
    struct Loesen {
      TF_Aufdickung& d;
      ~Loesen() { d.FormGeaendert = nullptr; }
    } loesen{dlg};
    dlg.Ausfuehren();
    // No cancel: the boxes as the dialog left them, however it closed.
    platte.Form = dlg.Platte().Form;
  };

  MainHooks& h = fenster.Hooks();
  h.Ansichten = [&fenster, &programm] {
    auto& dlg = fenster.DialogListe().Hole<TF_Ansichten>(DialogNr::Ansichten);
    dlg.Daten = programm.Projekt().AnsichtenVorbereiten();
    if (!dlg.Ausfuehren()) return;
    fenster.FolgenAnwenden(programm.Editor().AnsichtenUebernommen(dlg.Daten));
  };
  h.PositionierungZeigen = [&fenster, &programm] {
    auto& dlg = fenster.DialogListe().Hole<TF_Positionierung>(DialogNr::Positionierung);
    dlg.FE_Pos.clear();
    for (const auto& p : programm.Projekt().FE.Objekte) dlg.FE_Pos.push_back(p.get());
    dlg.Ausfuehren();
    dlg.FE_Pos.clear();
  };
}

}  // namespace karvelo
