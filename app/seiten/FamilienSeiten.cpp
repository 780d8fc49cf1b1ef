#include "app/seiten/FamilienSeiten.h"

#include <QLabel>

#include "app/F_Main.h"
#include "core/Textsprache.h"
#include "graphics/sketch/Skizzen.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "ui_F_Main.h"
#include "ui_PKH_Seite.h"

namespace karvelo {

// --- Panel on hangers -------------------------------------------------------------

TPKHController::TPKHController(TF_Main& fenster)
    : TSeitenController(fenster, Familie::HZ),
      ui_(std::make_unique<Ui::PKH_Seite>()),
      form_(new QWidget(&fenster)) {
  form_->hide();
  ui_->setupUi(form_);
  SeitenEinsetzen(*ui_->PKH_Seite_Eingaben, *ui_->PKH_Seite_Ergebnisse, *fenster.Form().PC_Eingaben,
                  *fenster.Form().PC_Ergebnisse);
  HandlerVerbinden();
}

void TPKHController::SpracheGewechselt() { ObjektZeigen(); }

TPKHController::~TPKHController() = default;

void TPKHController::ObjektZeigen() {
  const SprachBereich sprache(fenster_.Programm().Sprache);
  NameZeigen();
  const Dokument& d = fenster_.Projekt();
  // An additional panel no longer offered releases the link (the editor).
  TPKHPlatteNeu neu = fenster_.Editor().PKH_PlatteZeigen();
  vdPlattenIndex_ = std::move(neu.VDPlattenIndex);
  AnsichtAnwenden(std::move(neu.Ansicht));
  PKH_Skizze(qobject_cast<QLabel*>(Control("I_Grafik")), d.FT.Aktuell());
  GelaendeBreiteSetzen();
  AnkerNeu();
}

void TPKHController::AnkerNeu() {
  fenster_.FolgenAnwenden(fenster_.Editor().AnkerNeu(Familie::HZ));
}

}  // namespace karvelo
