#include "dialogs/TF_ZahnhalteAnker.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/Hilfsfunktionen.h"
#include "dialogs/Eingabefelder.h"
#include "dialogs/Titelbild.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_ZahnhalteAnker.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TF_ZahnhalteAnker::TF_ZahnhalteAnker(QWidget* parent)
    : DialogBasis(parent, "ZahnAnker", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_ZahnhalteAnker>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  gruppe_ = new QButtonGroup(this);
  for (const karvelo::ZahnhalteZeile& z : karvelo::kZahnhalteZeilen) {
    auto* knopf = findChild<QRadioButton*>(Q(karvelo::ZahnhalteKnopf(z.Index)));
    gruppe_->addButton(knopf);
    const int32_t index = z.Index;
    connect(knopf, &QRadioButton::toggled, this, [this, index](bool an) {
      if (an) Auswahl.Index = index;
    });
    findChild<QLabel*>(QStringLiteral("P_") + QLatin1String(z.Schluessel) +
                       QStringLiteral("_Einbauteil"))
        ->setText(Q(karvelo::ZahnhalteEinbauteil(z)));
  }
  const std::pair<QLabel*, const char*> titel[] = {
      {ui_->I_Ue_PK_ZH, "PK-ZH"}, {ui_->I_Ue_PK_ZW, "PK-ZW"}, {ui_->I_Ue_PK_ZWO, "PK-ZWO"}};
  for (const auto& [bild, text] : titel)
    karvelo::SenkrechtenTitelZeichnen(*bild, QLatin1String(text));
  karvelo::BildEinpassen(*ui_->I_PK_ZH, karvelo::DialogBild("DlgZH"));
  karvelo::BildEinpassen(*ui_->I_PK_ZW, karvelo::DialogBild("DlgZW"));
  karvelo::BildEinpassen(*ui_->I_PK_ZWO, karvelo::DialogBild("DlgZWO"));
  // The concrete button only shows the panel's class.
  ui_->Btn_Beton->setFocusPolicy(Qt::NoFocus);
}

TF_ZahnhalteAnker::~TF_ZahnhalteAnker() = default;

void TF_ZahnhalteAnker::FormShow() {
  ui_->Btn_Beton->setText(Q(Auswahl.Beton));
  ui_->LB_Belastung->setText(Q(Runden(Auswahl.Drucklast, 2) + " kN"));
  ErgebnisseAnzeigen();
}

void TF_ZahnhalteAnker::ErgebnisseAnzeigen() {
  // The type's button, whose handler sets the same index again. A type
  // without a row here (PK-ZK, PK-ZL) selects none and keeps its index: no
  // button of an earlier show stays selected for it.
  const std::string knopf = karvelo::ZahnhalteKnopf(Auswahl.Index);
  if (knopf.empty()) {
    GruppeLeeren(*gruppe_);
  } else {
    findChild<QRadioButton*>(Q(knopf))->setChecked(true);
  }
  ui_->I_Ue_PK_ZH->setEnabled(Auswahl.oben);
  ui_->RB_PK_ZH_3->setEnabled(Auswahl.oben);
  ui_->RB_PK_ZH_7->setEnabled(Auswahl.oben);

  const auto zeilen = karvelo::ZahnhalteAnkerErgebnisse(Auswahl);
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    const QString k = QLatin1String(karvelo::kZahnhalteZeilen[r].Schluessel);
    const karvelo::ZahnhalteErgebnis& e = zeilen[r];
    auto* rb = findChild<QRadioButton*>(QStringLiteral("RB_") + k);
    QFont f = rb->font();
    f.setBold(e.Fett);
    rb->setFont(f);
    const std::pair<const char*, const karvelo::AuslastungAnzeige*> felder[] = {
        {"_Zug", &e.Zug}, {"_Druck", &e.Druck}, {"_c1", &e.c1}, {"_c2", &e.c2}, {"_f", &e.f}};
    for (const auto& [suffix, wert] : felder) {
      karvelo::AuslastungAnwenden(
          *findChild<QLabel*>(QStringLiteral("LB_") + k + QLatin1String(suffix)), *wert);
    }
  }
}
