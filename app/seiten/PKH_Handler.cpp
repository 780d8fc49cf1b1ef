// The inputs of the panel-hanger page: every numeric edit as a row of the
// input framework (pages/PKH_Eingaben.h), and the lists, check boxes and
// buttons as the rows of the page's table (pages/PKH_Bedienung.cpp), which
// the project editor runs with the window's choosers and notices.
//
// User choices react to `activated` (combos) and `clicked` (buttons, and the
// check boxes that ask first, so the page setting them from the model never
// opens a notice); the manual-height box's edit also follows `toggled`.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "document/Plattenliste.h"
#include "graphics/sketch/Skizzen.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/Programm.h"

namespace karvelo {

void TPKHController::GelaendeBreiteSetzen() {
  auto* cb = qobject_cast<QComboBox*>(Control("CB_W_Gelaendeart"));
  if (cb == nullptr) return;
  const int32_t breite = GelaendeListenBreite(programm_.Projekt().FT.Aktuell().GetWindLastZone());
  if (breite > 0) cb->view()->setMinimumWidth(breite);
}

void TPKHController::Zeichnen(const std::string& teil) {
  if (teil == "I_Grafik") {
    PKH_Skizze(qobject_cast<QLabel*>(&Pflicht(teil)), programm_.Projekt().FT.Aktuell());
  } else if (teil == "CB_W_Gelaendeart") {
    GelaendeBreiteSetzen();
  } else {
    TSeitenController::Zeichnen(teil);
  }
}

void TPKHController::HandlerVerbinden() {
  for (TEingabe<TFertigteilHZ>& z : PKH_Eingabezeilen()) {
    Eingaben().Anmelden(Binden(std::move(z), programm_.Editor()));
  }
  BedienungenVerbinden(PKH_Bedienungen());
  // The manual height's edit is open exactly while its box is ticked (also
  // when the box goes back after a refused notice).
  auto* hoehe = qobject_cast<QAbstractButton*>(&Pflicht("Ch_PKH_Hoehe"));
  QWidget* edit = &Pflicht("TE_PKH_Hoehe");
  QObject::connect(hoehe, &QAbstractButton::toggled, edit,
                   [edit](bool haken) { edit->setEnabled(haken); });
}

}  // namespace karvelo
