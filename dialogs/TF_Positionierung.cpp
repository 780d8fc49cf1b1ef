#include "dialogs/TF_Positionierung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "dialoglogik/PositionierungLogik.h"
#include "dialogs/Eingabefelder.h"
#include "dialogs/Verlassen.h"
#include "graphics/sketch/Skizzen.h"
#include "report/Berichte.h"
#include "report/ej/PKEKollision.h"
#include "ui/Interaktion.h"
#include "ui_TF_Positionierung.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TF_Positionierung::TF_Positionierung(QWidget* parent)
    : DialogBasis(parent, "", 0), ui_(std::make_unique<Ui::TF_Positionierung>()) {
  ui_->setupUi(this);
  SchliessenMit(ui_->Btn_Ende);
  const auto& u = *ui_;
  seiten_[0] = {&FE_1,           &R_1,           u.CB_Platte_1,
                u.CB_Ankertyp_1, u.CB_Laenge_1,  u.CB_Befestigung_1,
                u.TE_Dicke_1,    u.TE_Abstand_1, u.TE_Pos_1,
                u.TE_Position_1, u.TE_Detail_1,  u.RB_Platte_1};
  seiten_[1] = {&FE_2,           &R_2,           u.CB_Platte_2,
                u.CB_Ankertyp_2, u.CB_Laenge_2,  u.CB_Befestigung_2,
                u.TE_Dicke_2,    u.TE_Abstand_2, u.TE_Pos_2,
                u.TE_Position_2, u.TE_Detail_2,  u.RB_Platte_2};
  auto* gruppe = new QButtonGroup(this);
  for (Seite& s : seiten_) {
    gruppe->addButton(s.Vorstehend);
    for (const karvelo::Befestigung& b : karvelo::kBefestigungen)
      s.Befestigung->addItem(QLatin1String(b.Text));
    Verbinden(s);
  }
  connect(ui_->Ch_Ecke, &QCheckBox::toggled, this,
          [this](bool an) { karvelo::guarded(this, [&] { EckeGeklickt(an); }); });
  karvelo::BeimVerlassenSofort(*ui_->TE_Ecke, [this] {
    Ecke = karvelo::EckeLesen(ui_->TE_Ecke->text().toStdString(), Ecke);
    Zeichnen();
  });
  connect(ui_->Btn_Druck, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Drucken(); }); });
}

TF_Positionierung::~TF_Positionierung() = default;

void TF_Positionierung::Verbinden(Seite& s) {
  Seite* p = &s;
  const auto nachVerlassen = [this](QLineEdit* e, std::function<void()> f) {
    karvelo::BeimVerlassenSofort(*e, std::move(f));
  };
  connect(s.Platte, &QComboBox::activated, this, [this, p](int i) {
    karvelo::guarded(this, [&] {
      if (i < 0 || static_cast<std::size_t>(i) >= FE_Pos.size() ||
          FE_Pos[static_cast<std::size_t>(i)] == nullptr) {
        return;
      }
      // The working panel becomes a copy named "1"; position and detail
      // edits keep their texts.
      p->FE->MaszeUebernehmen("1", *FE_Pos[static_cast<std::size_t>(i)]);
      FelderAnzeigen(*p);
      Zeichnen();
    });
  });
  nachVerlassen(s.Dicke, [this, p] {
    if (karvelo::PlattenDickeSetzen(*p->FE, p->Dicke->text().toStdString())) Zeichnen();
  });
  nachVerlassen(s.Abstand, [this, p] {
    if (karvelo::WandabstandSetzen(*p->FE, p->Abstand->text().toStdString())) Zeichnen();
  });
  nachVerlassen(s.Pos, [this, p] {
    if (karvelo::AnkerAbstandSetzen(*p->FE, p->Pos->text().toStdString())) Zeichnen();
  });
  nachVerlassen(s.Position,
                [p] { karvelo::PositionSetzen(*p->FE, p->Position->text().toStdString()); });
  nachVerlassen(s.Detail, [p] { karvelo::DetailSetzen(*p->FE, p->Detail->text().toStdString()); });
  connect(s.Ankertyp, &QComboBox::activated, this, [this, p](int i) {
    karvelo::guarded(this, [&] {
      const std::string text = p->Laenge->currentText().toStdString();
      const auto liste = karvelo::AnkertypSetzen(*p->FE, i + 1, p->LaengeGetippt ? &text : nullptr);
      p->Laenge->clear();
      for (const std::string& l : liste) p->Laenge->addItem(Q(l));
      p->Laenge->setCurrentIndex(-1);
      // The length the anchors now have.
      p->Laenge->setEditText(Q(karvelo::PositionierungAnzeigen(*p->FE).Laenge));
      p->LaengeGetippt = false;
      Zeichnen();
    });
  });
  connect(s.Laenge, &QComboBox::activated, this, [this, p](int i) {
    karvelo::guarded(this, [&] {
      p->LaengeGetippt = false;
      if (karvelo::ProfillaengeSetzen(*p->FE, p->Laenge->itemText(i).toStdString())) Zeichnen();
    });
  });
  connect(s.Laenge->lineEdit(), &QLineEdit::textEdited, this, [this, p](const QString& text) {
    karvelo::guarded(this, [&] {
      p->LaengeGetippt = true;
      if (karvelo::ProfillaengeSetzen(*p->FE, text.toStdString())) Zeichnen();
    });
  });
  connect(s.Befestigung, &QComboBox::activated, this, [this, p](int i) {
    karvelo::guarded(this, [&] {
      *p->R = karvelo::BefestigungSetzen(*p->FE, i);
      Zeichnen();
    });
  });
  connect(s.Vorstehend, &QRadioButton::toggled, this, [this](bool an) {
    if (an) karvelo::guarded(this, [&] { Zeichnen(); });
  });
}

void TF_Positionierung::FelderAnzeigen(Seite& s) {
  const karvelo::PositionierungFelder f = karvelo::PositionierungAnzeigen(*s.FE);
  s.Dicke->setText(Q(f.Dicke));
  s.Abstand->setText(Q(f.Abstand));
  s.Pos->setText(Q(f.Pos));
  s.Ankertyp->setCurrentIndex(f.Ankertyp);
  s.Laenge->setEditText(Q(f.Laenge));
  s.LaengeGetippt = false;
}

void TF_Positionierung::FormShow() {
  {
    const QSignalBlocker still(ui_->Ch_Ecke);
    ui_->Ch_Ecke->setChecked(false);
  }
  EckeGeklickt(false);  // a return of the last use is switched off
  {
    const QSignalBlocker still(ui_->RB_Platte_1);
    ui_->RB_Platte_1->setChecked(true);
  }
  for (Seite& s : seiten_) {
    s.Platte->clear();
    for (const TFertigteilEJ* fe : FE_Pos)
      s.Platte->addItem(fe != nullptr ? Q(fe->PlattenName) : QString());
    s.Platte->setCurrentIndex(-1);
    s.Ankertyp->clear();
    for (int i = 1; i <= 8; ++i) s.Ankertyp->addItem(QString::number(i));
    s.Laenge->clear();
    FelderAnzeigen(s);
    // M16, as if chosen.
    s.Befestigung->setCurrentIndex(1);
    *s.R = karvelo::BefestigungSetzen(*s.FE, 1);
  }
  Zeichnen();
}

void TF_Positionierung::EckeGeklickt(bool an) {
  ui_->TE_Ecke->setEnabled(an);
  Ecke = karvelo::EckeUmschalten(an, Ecke);
  ui_->TE_Ecke->setText(Q(karvelo::EckeText(Ecke)));
  Zeichnen();
}

void TF_Positionierung::Zeichnen() {
  karvelo::PositionierungSkizze(ui_->I_Grafik, FE_1, FE_2, ui_->RB_Platte_1->isChecked(), R_1, R_2,
                                Ecke);
}

void TF_Positionierung::resizeEvent(QResizeEvent* event) {
  DialogBasis::resizeEvent(event);
  karvelo::guarded(this, [&] { Zeichnen(); });
}

bool TF_Positionierung::Drucken() {
  const auto melden = [this](const QString& text) {
    karvelo::CurrentInteraktion().Message(this, karvelo::MessageKind::Warning,
                                          QStringLiteral("KARVELOstructor"), text, QMessageBox::Ok,
                                          QMessageBox::Ok);
  };
  std::string fehler;
  if (!karvelo::BerichtOrdnerAnlegen(&fehler, SpracheOffset)) {
    melden(Q(fehler));
    return false;
  }
  const std::string pfad = karvelo::BerichtOrdner() + std::string(KollisionDateiName);
  // A new, empty project header: the sheet carries no project's data.
  const TProjektDaten PD;
  if (!Kollisionkontrolle_pdfErstellen(
          PD, FE_1, FE_2, ui_->RB_Platte_1->isChecked(), R_1, R_2, Ecke, pfad,
          [&](const std::string& text) { melden(Q(text)); }, SpracheOffset)) {
    return false;  // the sheet said why; an older file is not opened
  }
  // The opener runs as a process of its own; a failure is told once it has
  // ended, with where the sheet is.
  const QString datei = QFileInfo(Q(pfad)).absoluteFilePath();
  karvelo::CurrentInteraktion().ShowFile(datei, this, [this, datei](bool gezeigt) {
    if (gezeigt) return;
    karvelo::guarded(this, [&] {
      const int32_t code =
          QFileInfo::exists(datei) ? karvelo::kKeinProgramm : karvelo::kDateiNichtGefunden;
      karvelo::CurrentInteraktion().Message(
          this, karvelo::MessageKind::Warning, QStringLiteral("KARVELOstructor"),
          Q(karvelo::OeffnenFehlerText(code, SpracheOffset)) + "\n\n" +
              Q(GetStringFromResource(9880, SpracheOffset)) + "\n" + datei,
          QMessageBox::Ok, QMessageBox::Ok);
    });
  });
  return true;
}
