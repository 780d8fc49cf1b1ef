#include "dialogs/TF_Beton.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "dialoglogik/BetonLogik.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Beton.h"

TF_Beton::TF_Beton(QWidget* parent)
    : DialogBasis(parent, "Beton", karvelo::Knopf | karvelo::Beschriftung, /*minMax=*/true),
      ui_(std::make_unique<Ui::TF_Beton>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbrechen);
  gruppe_ = new QButtonGroup(this);
  for (std::size_t i = 0; i < karvelo::kBetonKlassen.size(); ++i) {
    auto* knopf = findChild<QRadioButton*>(
        QString::fromStdString(karvelo::BetonKnopf(static_cast<int32_t>(i))));
    gruppe_->addButton(knopf);
    connect(knopf, &QRadioButton::toggled, this, [this, knopf](bool an) {
      if (an) karvelo::guarded(this, [&] { BetonErgebnis = knopf->text().toStdString(); });
    });
  }
}

TF_Beton::~TF_Beton() = default;

void TF_Beton::FormShow() {
  // Cleared first, so selecting the class runs its handler also when its
  // button was the one selected before.
  GruppeLeeren(*gruppe_);
  const std::string knopf = karvelo::BetonKnopf(karvelo::BetonKlasseIndex(BetonErgebnis));
  findChild<QRadioButton*>(QString::fromStdString(knopf))->setChecked(true);
}
