#include "dialogs/TF_Hersteller.h"

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "dialogs/Eingabefelder.h"
#include "report/framework/Hersteller.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Hersteller.h"

TF_Hersteller::TF_Hersteller(QWidget* parent)
    : DialogBasis(parent, "Hersteller", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_Hersteller>()) {
  ui_->setupUi(this);
  SchliessenMit(ui_->Btn_Schliessen);
  karvelo::BildEinpassen(*ui_->I_ZUVO, karvelo::DialogBild("ZUVOLogo"));
  // The maker's data from the one place the reports take them from too.
  ui_->LB_Zuvo->setText(QString::fromUtf8(hersteller::Name) + ' ' +
                        QString::fromUtf8(hersteller::Rechtsform));
  ui_->LB_Adresse->setText(QString::fromUtf8(hersteller::Strasse) + '\n' +
                           QString::fromUtf8(hersteller::PLZ_Ort) + '\n' + QStringLiteral("Tel. ") +
                           QString::fromUtf8(hersteller::Telefon));
  ui_->LB_zuvoWeb->setText(QString::fromUtf8(hersteller::Web));
  // Plain text, not links.
  for (QLabel* l : {ui_->LB_zuvoWeb, ui_->LB_zuvoUpdate}) l->setTextFormat(Qt::PlainText);
}

TF_Hersteller::~TF_Hersteller() = default;

void TF_Hersteller::FormShow() {
  ui_->LB_VNr->setText(QString::fromStdString(Versionsnummer));
  ui_->LB_zuvoUpdate->setText(QString::fromStdString(karvelo::Installation().UpdateLink));
}
