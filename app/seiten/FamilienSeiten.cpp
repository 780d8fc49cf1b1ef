/*
 * Builds the panel-hanger page once, in the constructor, and refills it from the project's current
 * panel on demand. The project editor works out what to show; the code here applies its answers to
 * the widgets and finishes with the anchor step.
 */
#include "app/seiten/FamilienSeiten.h"

#include <QLabel>

#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Textsprache.h"
#include "graphics/sketch/Skizzen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "pages/Programm.h"
#include "ui_F_Main.h"
#include "ui_PKH_Seite.h"

namespace karvelo {

// --- Panel on hangers -------------------------------------------------------------

TPKHController::TPKHController(FensterZugang& fenster, TProgramm& programm)
    : TSeitenController(fenster, programm, Familie::HZ),
      ui_(std::make_unique<Ui::PKH_Seite>()),
      form_(new QWidget(&fenster.Hauptfenster())) {
  form_->hide();
  ui_->setupUi(form_);
  SeitenEinsetzen(*ui_->PKH_Seite_Eingaben, *ui_->PKH_Seite_Ergebnisse, *fenster.Form().PC_Eingaben,
                  *fenster.Form().PC_Ergebnisse);
  // Looks controls up by name, so it has to follow setupUi, which creates them.
  HandlerVerbinden();
}

void TPKHController::SpracheGewechselt() { ObjektZeigen(); }

// Defaulted here because unique_ptr needs the complete Ui::PKH_Seite to delete it, and the header
// only forward-declares it.
TPKHController::~TPKHController() = default;

void TPKHController::ObjektZeigen() {
  const SprachBereich sprache(programm_.Sprache());
  NameZeigen();
  const Dokument& d = programm_.Projekt();
  TPKHPlatteNeu neu = programm_.Editor().PKH_PlatteZeigen();
  // Stored before the view is applied, so the indexes already belong to this panel when the
  // controls change.
  vdPlattenIndex_ = std::move(neu.VDPlattenIndex);
  AnsichtAnwenden(std::move(neu.Ansicht));
  PKH_Skizze(qobject_cast<QLabel*>(Control("I_Grafik")), d.FT.Aktuell());
  GelaendeBreiteSetzen();
  AnkerNeu();
}

void TPKHController::AnkerNeu() {
  fenster_.FolgenAnwenden(programm_.Editor().AnkerNeu(Familie::HZ));
}

}  // namespace karvelo
