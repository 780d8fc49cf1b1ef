#include "dialogs/TF_Projekt.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>

#include "core/Hilfsfunktionen.h"
#include "dialoglogik/ProjektLogik.h"
#include "dialogs/Eingabefelder.h"
#include "document/PlattenNamen.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Projekt.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TF_Projekt::TF_Projekt(QWidget* parent)
    : DialogBasis(parent, "Projekt", karvelo::Knopf | karvelo::Beschriftung | karvelo::Gruppe),
      ui_(std::make_unique<Ui::TF_Projekt>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  karvelo::BildEinpassen(*ui_->I_Projekt, karvelo::DialogBild("DlgProjekt"));

  const bool haus = Hausmodus();
  for (QWidget* w :
       {static_cast<QWidget*>(ui_->GB_Bauherr), static_cast<QWidget*>(ui_->GB_Auftraggeber),
        static_cast<QWidget*>(ui_->LB_Projektnummer), static_cast<QWidget*>(ui_->TE_Projektnummer),
        static_cast<QWidget*>(ui_->LB_Bearbeiter), static_cast<QWidget*>(ui_->CB_Bearbeiter)}) {
    w->setVisible(haus);
  }
  // Without the staff's groups the dialog is as tall as its rows, not as
  // the form with all of them.
  if (!haus) {
    layout()->activate();
    resize(width(), sizeHint().height());
  }
  ui_->CB_Bearbeiter->clear();
  ui_->CB_Auftraggeber->clear();
  for (QComboBox* c : {ui_->CB_Bearbeiter, ui_->CB_Auftraggeber})
    c->setInsertPolicy(QComboBox::NoInsert);
  if (haus) {
    for (const std::string& b : Bearbeiter) ui_->CB_Bearbeiter->addItem(Q(b));
    for (const std::string& a : Adressen)
      ui_->CB_Auftraggeber->addItem(Q(karvelo::AdresseFirma(a)));
  }
  connect(ui_->CB_Auftraggeber, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { karvelo::guarded(this, [&] { CB_AuftraggeberChange(index); }); });

  karvelo::FilterSetzen(*ui_->TE_Datum, karvelo::Eingabefilter::Datum);
  karvelo::FilterSetzen(*ui_->TE_Projektnummer, karvelo::Eingabefilter::Projektnummer);
  for (QLineEdit* e : findChildren<QLineEdit*>()) karvelo::GanzMarkieren(*e);
  BeimVerlassen(ui_->TE_Datum, [this] {
    if (!karvelo::DatumGueltig(ui_->TE_Datum->text().toStdString())) Warnen(50, ui_->TE_Datum);
  });
}

TF_Projekt::~TF_Projekt() = default;

QWidget* TF_Projekt::Feld(const char* name) const {
  return findChild<QWidget*>(QString::fromLatin1(name));
}

void TF_Projekt::FormShow() {
  const karvelo::ProjektFelder f = karvelo::ProjektFelderZeigen(PD, SpracheOffset);
  for (const karvelo::ProjektFeld& feld : karvelo::ProjektFeldListe()) {
    QWidget* w = Feld(feld.Name);
    const QString text = Q(f.*feld.Feld);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->setText(text);
      e->setPlaceholderText(Q(karvelo::ProjektPlatzhalter(feld.Name, SpracheOffset)));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // The staff member is shown only where the staff list is.
      if (c == ui_->CB_Bearbeiter && !Hausmodus()) continue;
      c->setEditText(text);
    }
  }
  ui_->TE_Bauvorhaben->setFocus();
}

void TF_Projekt::CB_AuftraggeberChange(int index) {
  if (index < 0 || index >= static_cast<int>(Adressen.size())) return;
  const auto anschrift = karvelo::AdresseAnschrift(Adressen[static_cast<std::size_t>(index)]);
  if (!anschrift) return;
  ui_->TE_Kunde_Strasse->setText(Q((*anschrift)[0]));
  ui_->TE_Kunde_PLZ->setText(Q((*anschrift)[1]));
  ui_->TE_Kunde_Ort->setText(Q((*anschrift)[2]));
}

bool TF_Projekt::Uebernehmen() {
  karvelo::ProjektFelder f;
  for (const karvelo::ProjektFeld& feld : karvelo::ProjektFeldListe()) {
    QWidget* w = Feld(feld.Name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      f.*feld.Feld = e->text().toStdString();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      f.*feld.Feld = c->currentText().toStdString();
    }
  }
  if (const auto fehler = karvelo::ProjektFelderPruefen(f)) {
    WarnenText(Q(karvelo::FreitextFehlerText(fehler->Fehler, SpracheOffset, fehler->Max)),
               Feld(fehler->Name.c_str()));
    return false;
  }
  if (!karvelo::DatumGueltig(f.Datum)) {
    Warnen(50, ui_->TE_Datum);
    return false;
  }
  karvelo::ProjektFelderUebernehmen(f, PD, Hausmodus(), SpracheOffset);
  return true;
}
