#include "dialogs/TF_Einbauteil.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "dialogs/Eingabefelder.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Einbauteil.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromLatin1(s); }

}  // namespace

TF_Einbauteil::TF_Einbauteil(QWidget* parent)
    : DialogBasis(parent, "Einbauteil", karvelo::Knopf | karvelo::Beschriftung | karvelo::Tafel),
      ui_(std::make_unique<Ui::TF_Einbauteil>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  karvelo::BildEinpassen(*ui_->I_PKHE, karvelo::DialogBild("DlgPKHE"));
  karvelo::BildEinpassen(*ui_->I_VKA, karvelo::DialogBild("DlgVKA"));
  gruppe_ = new QButtonGroup(this);
  for (const char* name : karvelo::kEinbauteilKnoepfe) {
    auto* knopf = findChild<QRadioButton*>(Q(name));
    gruppe_->addButton(knopf);
    // The option's caption is the part; a channel's screw is its label's.
    connect(knopf, &QRadioButton::toggled, this, [this, knopf](bool an) {
      if (!an) return;
      karvelo::guarded(this, [&] {
        std::array<std::string, 5> schrauben;
        for (std::size_t i = 0; i < schrauben.size(); ++i) {
          schrauben[i] =
              findChild<QLabel*>(QStringLiteral("LB_VTR_") + Q(karvelo::kEinbauteilGroessen[i]))
                  ->text()
                  .toStdString();
        }
        Auswahl.Einbauteil = knopf->text().toStdString();
        Auswahl.Schraube = karvelo::EinbauteilSchraube(Auswahl.Einbauteil, schrauben);
      });
    });
  }
}

TF_Einbauteil::~TF_Einbauteil() = default;

void TF_Einbauteil::Auslastungen(float Dicke, float MinDicke) {
  const auto a = karvelo::EinbauteilAuslastungen(Dicke, MinDicke);
  for (std::size_t i = 0; i < a.size(); ++i) {
    karvelo::AuslastungAnwenden(*findChild<QLabel*>(Q(karvelo::kEinbauteilDickeLabels[i])), a[i]);
  }
}

void TF_Einbauteil::FormShow() {
  const karvelo::EinbauteilZustand z = karvelo::EinbauteilStart(Auswahl);
  ui_->RB_PKHE->setText(Q(z.PKHE));
  ui_->RB_PKHE_NR->setText(Q(z.PKHE_NR));
  for (std::size_t i = 0; i < z.Frei.size(); ++i) {
    const QString g = Q(karvelo::kEinbauteilGroessen[i]);
    findChild<QRadioButton*>(QStringLiteral("RB_VKA_") + g)->setEnabled(z.Frei[i]);
    auto* schraube = findChild<QLabel*>(QStringLiteral("LB_VTR_") + g);
    if (z.Schrauben[i]) schraube->setText(Q(*z.Schrauben[i]));
    schraube->setEnabled(z.Frei[i]);
  }
  // Cleared first, so the selected option's handler writes both results.
  GruppeLeeren(*gruppe_);
  findChild<QRadioButton*>(Q(z.Knopf))->setChecked(true);
  Auslastungen(Auswahl.Dicke, Auswahl.MinDicke);
}
