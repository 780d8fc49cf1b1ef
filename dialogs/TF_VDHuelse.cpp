#include "dialogs/TF_VDHuelse.h"

#include <QLabel>
#include <QRadioButton>

#include "dialogs/Eingabefelder.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_VDHuelse.h"

TF_VDHuelse::TF_VDHuelse(QWidget* parent)
    : DialogBasis(parent, "VDHuelse",
                  karvelo::Knopf | karvelo::Beschriftung | karvelo::Optionsfeld | karvelo::Gruppe),
      ui_(std::make_unique<Ui::TF_VDHuelse>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbrechen);
  karvelo::BildEinpassen(*ui_->I_Beispiel, karvelo::DialogBild("DlgVDBeispiel"));
  for (std::string_view n : karvelo::kVDKnoepfeOben) {
    auto* knopf =
        findChild<QRadioButton*>(QString::fromLatin1(n.data(), static_cast<int>(n.size())));
    connect(knopf, &QRadioButton::toggled, this, [this, n](bool an) {
      if (an) karvelo::VDHuelseObenGewaehlt(n, Auswahl);
    });
  }
  for (std::string_view n : karvelo::kVDKnoepfeUnten) {
    auto* knopf =
        findChild<QRadioButton*>(QString::fromLatin1(n.data(), static_cast<int>(n.size())));
    connect(knopf, &QRadioButton::toggled, this, [this, n](bool an) {
      if (an) karvelo::VDHuelseUntenGewaehlt(n, Auswahl);
    });
  }
}

TF_VDHuelse::~TF_VDHuelse() = default;

void TF_VDHuelse::FormShow() {
  const karvelo::VDHuelseZustand z = karvelo::VDHuelseStart(Auswahl);
  auto knopf = [this](std::string_view n) {
    return findChild<QRadioButton*>(QString::fromLatin1(n.data(), static_cast<int>(n.size())));
  };
  for (std::size_t i = 0; i < karvelo::kVDKnoepfeOben.size(); ++i) {
    const std::string_view n = karvelo::kVDKnoepfeOben[i];
    knopf(n)->setEnabled(z.Frei[i]);
    // The right sleeve of a pair that is not offered greys with its button.
    const std::string label = karvelo::VDHuelseLabel(n);
    if (auto* l = findChild<QLabel*>(QString::fromStdString(label))) l->setEnabled(z.Frei[i]);
  }
  knopf(z.Oben)->setChecked(true);
  knopf(z.Unten)->setChecked(true);
  // Also when the button was selected already: the fields hold the
  // sleeves of the selected options.
  karvelo::VDHuelseObenGewaehlt(z.Oben, Auswahl);
  karvelo::VDHuelseUntenGewaehlt(z.Unten, Auswahl);
}
