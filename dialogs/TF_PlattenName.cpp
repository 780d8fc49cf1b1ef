#include "dialogs/TF_PlattenName.h"

#include "dialogs/Eingabefelder.h"
#include "document/PlattenNamen.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_PlattenName.h"

TF_PlattenName::TF_PlattenName(QWidget* parent)
    : DialogBasis(parent, "PlattenName", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_PlattenName>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  karvelo::GanzMarkieren(*ui_->TE_Fertigteil);
}

TF_PlattenName::~TF_PlattenName() = default;

void TF_PlattenName::FormShow() {
  ui_->TE_Fertigteil->setText(QString::fromStdString(Name));
  ui_->TE_Fertigteil->setFocus();
  ui_->TE_Fertigteil->selectAll();
}

bool TF_PlattenName::Uebernehmen() {
  const std::string text = ui_->TE_Fertigteil->text().toStdString();
  const karvelo::FreitextFehler f = karvelo::FreitextPruefen(text, false, karvelo::kNamenMax);
  if (f != karvelo::FreitextFehler::Keiner) {
    WarnenText(
        QString::fromStdString(karvelo::FreitextFehlerText(f, SpracheOffset, karvelo::kNamenMax)),
        ui_->TE_Fertigteil);
    return false;
  }
  Name = text;
  return true;
}
