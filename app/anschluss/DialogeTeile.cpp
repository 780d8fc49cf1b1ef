// The part choosers of the hanger page (compression screws, concrete,
// installation part, tooth anchors), the thickenings and openings of a
// panel, the facade views and the corner positioning of restraint anchors.
// Each dialog is made once after the window; the pages open the choosers and
// the thickenings through the window's DialogAufrufe, the menu the views
// and the corner positioning through their hooks.

#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "dialogs/TFBauteile.h"
#include "dialogs/TF_Ansichten.h"
#include "dialogs/TF_Aufdickung.h"
#include "dialogs/TF_Beton.h"
#include "dialogs/TF_Einbauteil.h"
#include "dialogs/TF_Positionierung.h"
#include "dialogs/TF_ZahnhalteAnker.h"

namespace karvelo {
namespace {

template <class T>
void Anmelden(Dialoge& d, DialogNr nr) {
  d.Anmelden(nr, [](QWidget* hauptfenster) { return std::make_unique<T>(hauptfenster); });
}

// Shows a chooser with a copy of `auswahl`; on OK the copy comes back.
template <class T, class A>
bool Waehlen(TF_Main& fenster, DialogNr nr, A& auswahl) {
  T& d = fenster.DialogListe().Hole<T>(nr);
  d.Auswahl = auswahl;
  if (!d.Ausfuehren()) return false;
  auswahl = d.Auswahl;
  return true;
}

}  // namespace

void DialogeTeileAnschliessen(TF_Main& fenster) {
  Dialoge& d = fenster.DialogListe();
  Anmelden<TFBauteile>(d, DialogNr::Bauteile);
  Anmelden<TF_Aufdickung>(d, DialogNr::Aufdickung);
  Anmelden<TF_Beton>(d, DialogNr::Beton);
  Anmelden<TF_Einbauteil>(d, DialogNr::Einbauteil);
  Anmelden<TF_ZahnhalteAnker>(d, DialogNr::ZahnhalteAnker);
  Anmelden<TF_Ansichten>(d, DialogNr::Ansichten);
  Anmelden<TF_Positionierung>(d, DialogNr::Positionierung);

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
    fenster.DialogListe().Hole<TFBauteile>(DialogNr::Bauteile).BetonWaehlen = [&fenster](std::string& k) {
      const auto& beton = fenster.DialogListe().Aufrufe().BetonWaehlen;
      return beton && beton(k);
    };
    return Waehlen<TFBauteile>(fenster, DialogNr::Bauteile, w);
  };
  a.EinbauteilWaehlen = [&fenster](EinbauteilAuswahl& w) {
    return Waehlen<TF_Einbauteil>(fenster, DialogNr::Einbauteil, w);
  };
  a.ZahnhalteAnkerWaehlen = [&fenster](ZahnhalteAnkerAuswahl& w) {
    return Waehlen<TF_ZahnhalteAnker>(fenster, DialogNr::ZahnhalteAnker, w);
  };
  a.AufdickungZeigen = [&fenster](TFertigteil& platte) {
    auto& dlg = fenster.DialogListe().Hole<TF_Aufdickung>(DialogNr::Aufdickung);
    dlg.PlatteSetzen(platte);
    dlg.Ausfuehren();
    // No cancel: the boxes as the dialog left them, however it closed.
    platte.Form = dlg.Platte().Form;
  };

  MainHooks& h = fenster.Hooks();
  h.Ansichten = [&fenster] {
    auto& dlg = fenster.DialogListe().Hole<TF_Ansichten>(DialogNr::Ansichten);
    Dokument& dok = fenster.Projekt();
    dlg.Daten = dok.AnsichtenVorbereiten();
    if (!dlg.Ausfuehren()) return;
    dok.AnsichtenUebernehmen(dlg.Daten);
    // The piece counts changed: the details' counts and the pages follow.
    dok.InventarErstellen();
    fenster.Seite(Familie::HZ).ObjektZeigen();
    fenster.Seite(Familie::EJ).ObjektZeigen();
  };
  h.PositionierungZeigen = [&fenster] {
    auto& dlg = fenster.DialogListe().Hole<TF_Positionierung>(DialogNr::Positionierung);
    dlg.FE_Pos.clear();
    for (const auto& p : fenster.Projekt().FE.Objekte) dlg.FE_Pos.push_back(p.get());
    dlg.Ausfuehren();
    dlg.FE_Pos.clear();
  };
}

}  // namespace karvelo
