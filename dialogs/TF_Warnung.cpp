#include "dialogs/TF_Warnung.h"

#include "dialogs/Eingabefelder.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Warnung.h"

TF_Warnung::TF_Warnung(QWidget* parent)
    : DialogBasis(parent, "Warnung", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_Warnung>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  karvelo::BildEinpassen(*ui_->I_FE, karvelo::DialogBild("DlgStandardeinbauteil"));
  Anzeige(-1);
}

TF_Warnung::~TF_Warnung() = default;

void TF_Warnung::Anzeige(int32_t tafel) {
  QWidget* tafeln[] = {ui_->P_Hoehe_Ein, ui_->P_HoeheAus, ui_->P_Einbauteil_Ein, ui_->P_EinbauteilAus};
  for (int32_t i = 0; i < 4; ++i) tafeln[i]->setVisible(i == tafel);
}

void TF_Warnung::FormShow() {
  // The caller's notice stays, whatever the language table says.
  ui_->LB_Aus->setText(QString::fromStdString(AusText));
  adjustSize();
}
