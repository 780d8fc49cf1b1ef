// The main window's commands (menu and toolbar) and the hosting of the 3D
// view: timer, rendering, mouse gestures and centring.

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "graphics/GrafikWidget.h"
#include "ui_F_Main.h"

using karvelo::Familie;
using karvelo::MessageKind;

void TF_Main::BefehleVerbinden() {
  // Every command first commits the edit that has the focus.
  auto verbinde = [this](QAction* action, void (TF_Main::*handler)()) {
    connect(action, &QAction::triggered, this, [this, handler] {
      karvelo::guarded(this, [&] {
        EingabeAbschliessen();
        (this->*handler)();
      });
    });
  };
  Ui::TF_Main& u = *ui_;
  verbinde(u.M_Neu, &TF_Main::M_NeuClick);
  verbinde(u.M_Oeffnen, &TF_Main::M_OeffnenClick);
  verbinde(u.M_Speichern, &TF_Main::M_SpeichernClick);
  verbinde(u.M_SpeichernUnter, &TF_Main::M_SpeichernUnterClick);
  verbinde(u.M_Drucken, &TF_Main::M_DruckenClick);
  verbinde(u.M_Close, &TF_Main::M_CloseClick);
  verbinde(u.M_FDF, &TF_Main::M_FDFClick);
  verbinde(u.M_Sortieren, &TF_Main::M_SortierenClick);
  verbinde(u.M_Ansichten, &TF_Main::M_AnsichtenClick);
  verbinde(u.M_AutomatischDrehen, &TF_Main::M_AutomatischDrehenClick);
  verbinde(u.MKatalog, &TF_Main::MKatalogClick);
  verbinde(u.MUpdates, &TF_Main::MUpdatesClick);
  verbinde(u.MHersteller, &TF_Main::MHerstellerClick);
  verbinde(u.MProgramm, &TF_Main::MProgrammClick);
  verbinde(u.MLangGer, &TF_Main::MLangGerClick);
  verbinde(u.MLangEng, &TF_Main::MLangEngClick);
  verbinde(u.M_MErm, &TF_Main::M_MErmClick);
  verbinde(u.M_PKE_Positionierung, &TF_Main::M_PKE_PositionierungClick);
  verbinde(u.TBtn_New, &TF_Main::M_NeuClick);
  verbinde(u.TBtn_Open, &TF_Main::M_OeffnenClick);
  verbinde(u.TBtn_Save, &TF_Main::M_SpeichernClick);
  verbinde(u.TBtn_Loeschen, &TF_Main::TBtn_LoeschenClick);
  verbinde(u.TBtn_Print, &TF_Main::M_DruckenClick);
  verbinde(u.TBtn_Sortieren, &TF_Main::M_SortierenClick);
  verbinde(u.TBtn_ProjektDaten, &TF_Main::TBtn_ProjektDatenClick);
  verbinde(u.TBtn_Details, &TF_Main::TBtn_DetailsClick);
  verbinde(u.TBtn_Zentrieren, &TF_Main::TBtn_ZentrierenClick);
  verbinde(u.TBtn_Lastmatrix_Speichern, &TF_Main::TBtn_Lastmatrix_SpeichernClick);
  // The three families: exactly one carries the check mark.
  auto* familien = new QActionGroup(this);
  familien->setExclusive(true);
  const std::pair<QAction*, Familie> fam[] = {
      {u.M_PKH, Familie::HZ}, {u.M_PKE, Familie::EJ}, {u.M_VKA, Familie::VKA}};
  for (const auto& [action, familie] : fam) {
    familien->addAction(action);
    connect(action, &QAction::triggered, this, [this, f = familie] {
      karvelo::guarded(this, [&] {
        EingabeAbschliessen();
        M_PKHClick(f);
      });
    });
  }
}

void TF_Main::BefehleFreigeben() {
  // Every command's hook is set (the creation step checks it); the in-house
  // ones are hidden outside that mode, which disables them too. Printing
  // needs the print dialog besides.
  const bool drucken = bool(dialoge_->Aufrufe().DruckAuswahlZeigen);
  ui_->M_Drucken->setEnabled(drucken);
  ui_->TBtn_Print->setEnabled(drucken);
}

// --- Commands ------------------------------------------------------------------------

void TF_Main::M_NeuClick() { hooks_.NeuesObjekt(AktuelleFamilie()); }

void TF_Main::M_OeffnenClick() {
  // Opening replaces the project: changes not yet saved are offered for
  // saving first, as when the window closes (Cancel keeps everything).
  if (!AenderungenSichern(9809)) return;
  const QString pfad = karvelo::CurrentInteraktion().OpenFileName(
      this, QString(), DateiPfad.isEmpty() ? QString() : QFileInfo(DateiPfad).path(),
      oeffnenFilter_);
  if (!pfad.isEmpty()) ProjektOeffnen(pfad);
}

void TF_Main::M_SpeichernClick() { DateiSpeichernUnter(false); }

void TF_Main::M_SpeichernUnterClick() { DateiSpeichernUnter(true); }

bool TF_Main::DateiSpeichernUnter(bool fragen) { return ProjektSpeichernUnter(fragen); }

void TF_Main::M_DruckenClick() { hooks_.DateienDrucken(); }

void TF_Main::M_CloseClick() { close(); }

void TF_Main::M_FDFClick() { hooks_.FdfExport(); }

void TF_Main::M_PKHClick(Familie familie) {
  ui_->M_PKH->setChecked(familie == Familie::HZ);
  ui_->M_PKE->setChecked(familie == Familie::EJ);
  ui_->M_VKA->setChecked(familie == Familie::VKA);
  ui_->PC_Anker->setCurrentIndex(static_cast<int>(familie));
  // Every change of the family shown fits the view to its object.
  AnsichtEinpassen();
  hooks_.FamilieGewechselt(familie);
  Seite(familie).ObjektZeigen();
}

void TF_Main::M_SortierenClick() { hooks_.PlattenSortieren(); }

void TF_Main::M_AnsichtenClick() { hooks_.Ansichten(); }

void TF_Main::M_AutomatischDrehenClick() {
  Drehen = !Drehen;
  ui_->M_AutomatischDrehen->setChecked(Drehen);
  // The timer runs only while the view turns: a still view costs nothing.
  if (Drehen) {
    timer_->start();
  } else {
    timer_->stop();
    NeuZeichnen();
  }
}

void TF_Main::WebLink(const std::string& link) {
  if (!karvelo::CurrentInteraktion().OpenUrl(QUrl(QString::fromStdString(link)))) {
    karvelo::CurrentInteraktion().Message(
        this, MessageKind::Warning, QStringLiteral("KARVELOstructor"),
        QString::fromStdString(GetStringFromResource(9881, SpracheOffset) + "\n" + link),
        QMessageBox::Ok, QMessageBox::Ok);
  }
}

void TF_Main::MKatalogClick() { WebLink(karvelo::Installation().KatalogLink); }

void TF_Main::MUpdatesClick() { WebLink(karvelo::Installation().UpdateLink); }

void TF_Main::MHerstellerClick() { hooks_.HerstellerZeigen(); }

void TF_Main::MProgrammClick() { hooks_.InfoZeigen(); }

void TF_Main::M_MErmClick() { hooks_.MassenErmittlung(); }

void TF_Main::M_PKE_PositionierungClick() { hooks_.PositionierungZeigen(); }

void TF_Main::TBtn_LoeschenClick() { hooks_.ObjektLoeschen(AktuelleFamilie()); }

void TF_Main::TBtn_ProjektDatenClick() { hooks_.ProjektDatenZeigen(); }

void TF_Main::TBtn_DetailsClick() { hooks_.DetailsZeigen(); }

void TF_Main::TBtn_ZentrierenClick() { AnsichtEinpassen(); }

void TF_Main::TBtn_Lastmatrix_SpeichernClick() { hooks_.LastmatrixSpeichern(); }

// --- 3D view ---------------------------------------------------------------------------

void TF_Main::Timer_GrafikTimer() {
  ++FrameCount;
  if (Drehen && grafik_ != nullptr) grafik_->UpdateWorld(0, 1.0f);
  Render();
  if (FrameCount >= 20) FrameCount = 0;
}

void TF_Main::Render() {
  if (grafik_ == nullptr) return;
  if (gehalten_ > 0) {
    nachHalten_ = true;
    return;
  }
  if (glWidget_ != nullptr) {
    glWidget_->NeuZeichnen();  // drawn at the next paint event
    return;
  }
  neuZeichnenGeplant_ = false;
  Zeichnen(pGrafik_->width(), pGrafik_->height());
}

void TF_Main::NeuZeichnen() {
  if (gehalten_ > 0) {
    nachHalten_ = true;
    return;
  }
  if (glWidget_ != nullptr) {
    glWidget_->NeuZeichnen();  // Qt merges requests into one paint event
    return;
  }
  // The recording surface: one frame once the event loop is back, however
  // many requests came before it.
  if (neuZeichnenGeplant_ || pGrafik_ == nullptr) return;
  neuZeichnenGeplant_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!neuZeichnenGeplant_) return;
    karvelo::guarded(this, [&] { Render(); });
  });
}

void TF_Main::AnsichtHalten(bool halten) {
  if (halten) {
    ++gehalten_;
    return;
  }
  if (gehalten_ == 0 || --gehalten_ > 0) return;
  if (std::exchange(nachHalten_, false)) NeuZeichnen();
}

void TF_Main::Zeichnen(int breite, int hoehe) {
  if (grafik_ == nullptr) return;
  // Held: nothing is drawn, and the GL surface, whose frame is kept between
  // paints, shows its last frame again (also when the window is uncovered);
  // the new frame follows once it is let go.
  if (gehalten_ > 0) {
    nachHalten_ = true;
    return;
  }
  ++bilderGezeichnet_;
  try {
    // A fit waiting for the view's size, or a view still as fitted whose
    // size changed (the window was resized, the splitter moved).
    if (breite > 0 && hoehe > 0 &&
        (einpassenOffen_ || (QSize(breite, hoehe) != umrissGroesse_ && WieEingepasst()))) {
      Einpassen(breite, hoehe, true);
    }
    grafik_->G3_Grafik(breite, hoehe, AktuellesObjekt(AktuelleFamilie()));
    renderFehlerGemeldet_ = false;
  } catch (...) {
    // The frame is drawn a hundred times a second: a failing scene is
    // reported once, not with a message box on every tick, until a frame
    // succeeds again.
    if (renderFehlerGemeldet_) return;
    renderFehlerGemeldet_ = true;
    throw;
  }
}

void TF_Main::Grafik_MouseDown(int x, int y) {
  Scrollen = true;
  pGrafik_->setFocus(Qt::MouseFocusReason);
  PX = x;
  DX = x;
  PY = y;
  DY = y;
}

void TF_Main::P_GrafikMouseMove(int x, int y, Qt::MouseButtons buttons) {
  if (grafik_ == nullptr) return;
  if (buttons & Qt::LeftButton) {
    grafik_->Move(float(x - PX), float(y - PY));
    PX = x;
    PY = y;
    NeuZeichnen();
  } else if (buttons & Qt::RightButton) {
    grafik_->UpdateWorld(0, float(x - DX));
    DX = x;
    NeuZeichnen();
  }
}

void TF_Main::FormMouseWheel(int delta) {
  if (Scrollen && grafik_ != nullptr) {
    grafik_->Zoom(-float(delta) / 2000.0f);
    NeuZeichnen();
  }
}
