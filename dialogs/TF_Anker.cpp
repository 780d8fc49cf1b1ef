#include "dialogs/TF_Anker.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "dialogs/Eingabefelder.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Anker.h"

TF_Anker::TF_Anker(QWidget* parent)
    : DialogBasis(parent, "Anker", karvelo::Knopf | karvelo::Tafel),
      ui_(std::make_unique<Ui::TF_Anker>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  // One choice over the whole grid, each button on a cell panel of its own.
  gruppe_ = new QButtonGroup(this);
  for (const char* m : karvelo::kAnkerModelle) {
    if (auto* bild = findChild<QLabel*>(QStringLiteral("I_PK") + QLatin1String(m))) {
      karvelo::BildEinpassen(*bild, karvelo::DialogBild(std::string("DlgPK") + m));
    }
    for (int k : karvelo::kAnkerKlassen) {
      const QString name = QStringLiteral("RB_%1_%2").arg(QLatin1String(m)).arg(k);
      auto* knopf = findChild<QRadioButton*>(name);
      if (knopf == nullptr) continue;
      gruppe_->addButton(knopf);
      connect(knopf, &QRadioButton::toggled, this, [this, knopf](bool an) {
        if (!an) return;
        karvelo::guarded(this, [&] {
          Auswahl.Anker = karvelo::AnkerAusKnopf(knopf->objectName().toStdString());
        });
      });
    }
  }
}

TF_Anker::~TF_Anker() = default;

void TF_Anker::AuslastungSetzen(float Last) {
  Auswahl.Last = Last;
  const auto a = karvelo::AnkerAuslastungen(Last);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (auto* p =
            findChild<QLabel*>(QStringLiteral("P_Auslastung_%1").arg(karvelo::kAnkerKlassen[i]))) {
      karvelo::AuslastungAnwenden(*p, a[i]);
    }
  }
}

void TF_Anker::FormShow() {
  QLabel* koepfe[] = {ui_->P_PKH1, ui_->P_PKH2, ui_->P_PKH1A, ui_->P_PKH2A};
  for (std::size_t i = 0; i < 4; ++i)
    koepfe[i]->setText(QString::fromStdString(Auswahl.Ueberschriften[i]));
  AuslastungSetzen(Auswahl.Last);
  // The button of the incoming hanger; when the text names none (a load
  // class chosen by load), no button stays selected from an earlier show.
  const QString name = QString::fromStdString(karvelo::AnkerKnopf(Auswahl.Anker));
  auto* knopf = name.isEmpty() ? nullptr : findChild<QRadioButton*>(name);
  if (knopf == nullptr) {
    GruppeLeeren(*gruppe_);
  } else {
    knopf->setChecked(true);
  }
}
