// The dialogs of the project and of single panels: project data, panel data
// (a double click in a project tree), the name of a new panel, the hanger
// page's notice and its hanger, fastening-type and dowel-sleeve choosers,
// the legend and the about box. Each is made once after the window; the
// choosers are opened through the window's DialogAufrufe.

#include "app/Anschluesse.h"
#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "dialoglogik/PlattendatenLogik.h"
#include "dialogs/TF_Anker.h"
#include "dialogs/TF_FT_Typ.h"
#include "dialogs/TF_Hersteller.h"
#include "dialogs/TF_Info.h"
#include "dialogs/TF_PlattenName.h"
#include "dialogs/TF_Plattendaten.h"
#include "dialogs/TF_Projekt.h"
#include "dialogs/TF_VDHuelse.h"
#include "dialogs/TF_Warnung.h"
#include "pages/Programm.h"
#include "ui_F_Main.h"

namespace karvelo {

void DialogeProjektAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  Dialoge& d = fenster.DialogListe();
  d.Anmelden<TF_Plattendaten>(DialogNr::Plattendaten);
  d.Anmelden<TF_Projekt>(DialogNr::Projekt);
  d.Anmelden<TF_PlattenName>(DialogNr::PlattenName);
  d.Anmelden<TF_Warnung>(DialogNr::Warnung);
  d.Anmelden<TF_Info>(DialogNr::Info);
  d.Anmelden<TF_Hersteller>(DialogNr::Hersteller);
  d.Anmelden<TF_Anker>(DialogNr::Anker);
  d.Anmelden<TF_VDHuelse>(DialogNr::VDHuelse);
  d.Anmelden<TF_FT_Typ>(DialogNr::FT_Typ);

  MainHooks& h = fenster.Hooks();
  // The start's new project header: today's date in the language chosen.
  h.ProjektDatenErstellen = [&fenster, &programm] {
    fenster.FolgenAnwenden(
        programm.Editor().ProjektdatenUebernommen(TProjektDaten(programm.Sprache())));
  };
  h.ProjektDatenZeigen = [&fenster, &programm] {
    auto& dlg = fenster.DialogListe().Hole<TF_Projekt>(DialogNr::Projekt);
    dlg.PD = programm.Projekt().ProjDaten;
    if (dlg.Ausfuehren()) fenster.FolgenAnwenden(programm.Editor().ProjektdatenUebernommen(dlg.PD));
  };
  h.InfoZeigen = [&fenster] { fenster.DialogListe().Hole<TF_Info>(DialogNr::Info).Ausfuehren(); };
  h.HerstellerZeigen = [&fenster] {
    fenster.DialogListe().Hole<TF_Hersteller>(DialogNr::Hersteller).Ausfuehren();
  };
  h.PlattendatenZeigen = [&fenster, &programm](Familie f, int32_t index) {
    auto& dlg = fenster.DialogListe().Hole<TF_Plattendaten>(DialogNr::Plattendaten);
    dlg.Daten = PlattendatenVorbereiten(programm.Projekt(), f, index);
    if (!dlg.Ausfuehren()) return false;
    fenster.FolgenAnwenden(programm.Editor().PlattendatenUebernommen(f, dlg.Daten));
    return true;
  };

  DialogAufrufe& a = d.Aufrufe();
  a.PlattenNameFragen = [&fenster](std::string& name) {
    auto& dlg = fenster.DialogListe().Hole<TF_PlattenName>(DialogNr::PlattenName);
    dlg.Name = name;
    if (!dlg.Ausfuehren()) return false;
    name = dlg.Name;
    return true;
  };
  a.WarnungZeigen = [&fenster](const WarnungAnzeige& w) {
    auto& dlg = fenster.DialogListe().Hole<TF_Warnung>(DialogNr::Warnung);
    dlg.AusText = w.AusText;
    dlg.Anzeige(w.Tafel);
    return dlg.Ausfuehren();
  };
  a.AnkerWaehlen = [&fenster](AnkerAuswahl& w) {
    return fenster.DialogListe().Waehlen<TF_Anker>(DialogNr::Anker, w);
  };
  a.FT_TypWaehlen = [&fenster](FT_TypAuswahl& w) {
    return fenster.DialogListe().Waehlen<TF_FT_Typ>(DialogNr::FT_Typ, w);
  };
  a.VDHuelseWaehlen = [&fenster](VDHuelseAuswahl& w) {
    return fenster.DialogListe().Waehlen<TF_VDHuelse>(DialogNr::VDHuelse, w);
  };
}

}  // namespace karvelo
