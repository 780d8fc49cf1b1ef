#include "dialogs/TFBauteile.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/Hilfsfunktionen.h"
#include "dialogs/Eingabefelder.h"
#include "dialogs/Titelbild.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TFBauteile.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Fett(QWidget& w, bool fett) {
  QFont f = w.font();
  f.setBold(fett);
  w.setFont(f);
}

}  // namespace

TFBauteile::TFBauteile(QWidget* parent)
    : DialogBasis(parent, "Bauteile", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TFBauteile>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  // All 24 variants are one choice, each button only sets the index.
  gruppe_ = new QButtonGroup(this);
  for (int32_t i = 0; i < karvelo::kDS_Varianten; ++i) {
    auto* knopf = findChild<QRadioButton*>(Q(karvelo::DruckschraubenKnopf(i)));
    gruppe_->addButton(knopf);
    connect(knopf, &QRadioButton::toggled, this, [this, i](bool an) {
      if (an) Auswahl.Index_DS = i;
    });
  }
  for (const char* serie : {"1", "2", "3"}) {
    karvelo::SenkrechtenTitelZeichnen(
        *findChild<QLabel*>(QStringLiteral("I_Ue_DS") + QLatin1String(serie)),
        QStringLiteral("PK-DS") + QLatin1String(serie));
    karvelo::BildEinpassen(*findChild<QLabel*>(QStringLiteral("I_DS") + QLatin1String(serie)),
                           karvelo::DialogBild(std::string("DlgDS") + serie));
  }
  connect(ui_->Btn_Beton, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Btn_BetonClick(); }); });
}

TFBauteile::~TFBauteile() = default;

void TFBauteile::FormShow() {
  ui_->Btn_Beton->setText(Q(Auswahl.Beton));
  ui_->LB_Drucklast->setText(Q(Runden(Auswahl.Drucklast, 2) + " kN"));
  ErgebnisseAnzeigen();
}

void TFBauteile::ErgebnisseAnzeigen() {
  // The variant's button; its handler sets the same index again. An index
  // outside the table selects nothing.
  const std::string knopf = karvelo::DruckschraubenKnopf(Auswahl.Index_DS);
  if (knopf.empty()) {
    GruppeLeeren(*gruppe_);
  } else {
    findChild<QRadioButton*>(Q(knopf))->setChecked(true);
  }
  const auto zeilen = karvelo::DruckschraubenErgebnisse(Auswahl);
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    const karvelo::DruckschraubenZeile& z = karvelo::kDruckschraubenZeilen[r];
    const karvelo::DruckschraubenErgebnis& e = zeilen[r];
    const QString schluessel = QLatin1String(z.Schluessel);
    for (std::size_t v = 0; v < e.Varianten.size(); ++v) {
      if (!e.Varianten[v]) continue;
      const karvelo::DruckschraubenVariante& d = *e.Varianten[v];
      const QString stamm = schluessel + QLatin1String(karvelo::kDS_Buchstaben[v]);
      Fett(*findChild<QRadioButton*>(QStringLiteral("RB") + stamm), d.Fett);
      const std::pair<const char*, const karvelo::AuslastungAnzeige*> felder[] = {
          {"_Zug", &d.Zug}, {"_Druck", &d.Druck}, {"_c1", &d.c1}, {"_c2", &d.c2}, {"_f", &d.f}};
      for (const auto& [suffix, wert] : felder) {
        karvelo::AuslastungAnwenden(
            *findChild<QLabel*>(QStringLiteral("LB") + stamm + QLatin1String(suffix)), *wert);
      }
    }
    auto* typ = findChild<QLabel*>(QStringLiteral("P") + schluessel + QStringLiteral("_DS"));
    Fett(*typ, e.Fett);
    auto* flaeche =
        findChild<QLabel*>(QStringLiteral("P") + schluessel + QStringLiteral("_Flaeche"));
    flaeche->setText(Q(e.Flaeche));
    Fett(*flaeche, e.Fett);
    karvelo::AuslastungAnwenden(
        *findChild<QLabel*>(QStringLiteral("P") + schluessel + QStringLiteral("_Biegung")),
        e.Biegung);
    karvelo::AuslastungAnwenden(
        *findChild<QLabel*>(QStringLiteral("P") + schluessel + QStringLiteral("_Pressung")),
        e.Pressung);
  }
}

void TFBauteile::Btn_BetonClick() {
  if (!BetonWaehlen) return;
  std::string klasse = ui_->Btn_Beton->text().toStdString();
  if (!BetonWaehlen(klasse)) return;
  ui_->Btn_Beton->setText(Q(klasse));
  Auswahl.Beton = klasse;
  Auswahl.Betonguete = karvelo::BetonGueteErmitteln(klasse);
  ErgebnisseAnzeigen();
}
