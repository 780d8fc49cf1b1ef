#pragma once
// The one interface through which the pages and the window's commands open
// the modal dialogs. Each entry takes the dialog's data by value (a plain
// struct of this folder), shows the dialog modally and, on OK, writes the
// dialog's result back into that struct and returns true; Cancel or the
// close box return false and leave the struct as it was. The caller then
// applies the result to the model with the dialog's ...Uebernehmen
// function, so the dialog never holds a pointer into the project.
//
// The window owns one instance (karvelo::Dialoge::Aufrufe(), app/Dialoge.h);
// each dialog part fills its entries from its connection function. An empty
// entry means the dialog is not there: the caller keeps its button disabled
// or does nothing. Tests put scripted stand-ins in the entries:
//
//   aufrufe.AnkerWaehlen = [&](AnkerAuswahl& a) { a.Anker = "PK-H2A-8,5"; return true; };
//
// The hanger page's use of the hanger chooser, for example:
//
//   AnkerAuswahl a = AnkerAuswahlVorbereiten(ft);
//   if (aufrufe.AnkerWaehlen && aufrufe.AnkerWaehlen(a) && AnkerAuswahlUebernehmen(a, ft)) {
//     ... recalculate and refresh the page
//   }
//
// A new dialog adds its entry under its heading below, one line each, with
// its struct in its own header of this folder.

#include <functional>
#include <string>

#include "core/Zubehoer.h"
#include "dialoglogik/AnkerLogik.h"
#include "dialoglogik/BauteileLogik.h"
#include "dialoglogik/EinbauteilLogik.h"
#include "dialoglogik/FT_TypLogik.h"
#include "dialoglogik/VDHuelseLogik.h"
#include "dialoglogik/WarnungLogik.h"
#include "dialoglogik/ZahnhalteAnkerLogik.h"
#include "document/Druckauswahl.h"

class TFertigteil;

namespace karvelo {

struct DialogAufrufe {
  // --- Names, notices, hanger choosers ------------------------------------------
  // TF_PlattenName: the proposed name in, the typed name out. Text that
  // would break the project file is refused in the dialog itself; whether
  // the name is free is the caller's loop.
  std::function<bool(std::string& name)> PlattenNameFragen;
  // TF_Warnung: shows the notice; true for OK (apply the option), false for
  // Cancel (take the check box back).
  std::function<bool(const WarnungAnzeige& anzeige)> WarnungZeigen;
  // TF_Anker: the hanger and load class.
  std::function<bool(AnkerAuswahl& auswahl)> AnkerWaehlen;
  // TF_FT_Typ: the kinds of the upper parts, the hanger and the lower parts.
  std::function<bool(FT_TypAuswahl& auswahl)> FT_TypWaehlen;
  // TF_VDHuelse: the sleeves of a dowel connection.
  std::function<bool(VDHuelseAuswahl& auswahl)> VDHuelseWaehlen;

  // --- Part choosers, concrete, installation part, thickenings --------------------
  // TFBauteile: the compression-screw variant of a pair of supports and the
  // panel's wall concrete (its concrete button opens BetonWaehlen).
  std::function<bool(DruckschraubenAuswahl& auswahl)> DruckschraubeWaehlen;
  // TF_Beton: the concrete class ("C30/37"); any other text comes back as C20/25.
  std::function<bool(std::string& klasse)> BetonWaehlen;
  // TF_Einbauteil: the hangers' cast-in part and its screw.
  std::function<bool(EinbauteilAuswahl& auswahl)> EinbauteilWaehlen;
  // TF_ZahnhalteAnker: the tooth-anchor type of a pair of supports.
  std::function<bool(ZahnhalteAnkerAuswahl& auswahl)> ZahnhalteAnkerWaehlen;
  // TF_Aufdickung: the thickenings and openings of the panel (on hangers or
  // on restraint anchors). No cancel: what the user changed is the panel's
  // when the dialog closes; the caller then recalculates the panel.
  std::function<void(TFertigteil& platte)> AufdickungZeigen;

  // --- Details, accessories, print selection ----------------------------------------
  // TF_Drucken: shown with the selection (the sections ticked, the page
  // shown); on OK the choice is written back. The dialog keeps what the user
  // ticked also on Cancel, so the selection is the dialog's state. The
  // print command is offered once this entry is filled.
  std::function<bool(TDruckAuswahl& auswahl)> DruckAuswahlZeigen;
  // TF_Zubehoer: the accessory slots of one detail in; on OK the chosen
  // slots are written into them (in-house mode, from the details dialog).
  std::function<bool(TZubehoerArray& zubehoer)> ZubehoerWaehlen;
};

}  // namespace karvelo
