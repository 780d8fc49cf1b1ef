#include "dialogs/TF_FT_Typ.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialogs/Eingabefelder.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_FT_Typ.h"

TF_FT_Typ::TF_FT_Typ(QWidget* parent)
    : DialogBasis(parent, "FT_Typ", karvelo::Knopf), ui_(std::make_unique<Ui::TF_FT_Typ>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  // Each choice sits on a panel of its own: one group per row.
  struct Reihe {
    QButtonGroup*& gruppe;
    std::string karvelo::FT_TypAuswahl::*feld;
    std::vector<std::pair<QRadioButton*, QLabel*>> wahlen;
  };
  Reihe reihen[] = {
      {oben_,
       &karvelo::FT_TypAuswahl::DZo,
       {{ui_->RB_DZo_PK_DS, ui_->I_DZo_PK_DS},
        {ui_->RB_DZo_PK_ZH, ui_->I_DZo_PK_ZH},
        {ui_->RB_DZo_PK_ZW, ui_->I_DZo_PK_ZW},
        {ui_->RB_DZo_PK_WA, ui_->I_DZo_PK_WA}}},
      {haenger_,
       &karvelo::FT_TypAuswahl::PKH,
       {{ui_->RB_PK_H, ui_->I_PK_H}, {ui_->RB_PK_HA, ui_->I_PK_HA}}},
      {unten_,
       &karvelo::FT_TypAuswahl::DZu,
       {{ui_->RB_DZu_PK_DS, ui_->I_DZu_PK_DS},
        {ui_->RB_DZu_PK_VD, ui_->I_DZu_PK_VD},
        {ui_->RB_DZu_PK_ZW, ui_->I_DZu_PK_ZW},
        {ui_->RB_DZu_PK_WA, ui_->I_DZu_PK_WA}}},
  };
  for (Reihe& r : reihen) {
    r.gruppe = new QButtonGroup(this);
    for (auto [knopf, bild] : r.wahlen) {
      r.gruppe->addButton(knopf);
      // The picture resource is named after the choice ("DlgTyp_DZo_PK_DS").
      karvelo::BildEinpassen(
          *bild, karvelo::DialogBild("DlgTyp" + knopf->objectName().mid(2).toStdString()));
      auto feld = r.feld;
      connect(knopf, &QRadioButton::toggled, this, [this, knopf, feld](bool an) {
        if (!an) return;
        karvelo::guarded(this, [&] {
          Auswahl.*feld = karvelo::FT_TypAusKnopf(knopf->objectName().toStdString());
        });
      });
    }
  }
}

TF_FT_Typ::~TF_FT_Typ() = default;

void TF_FT_Typ::TitelZeichnen(QLabel& bild, int32_t id) {
  const QSize groesse =
      bild.size().isValid() && bild.height() > 20 ? bild.size() : bild.minimumSize();
  QPixmap p(groesse);
  p.fill(palette().color(QPalette::Button));
  QPainter maler(&p);
  const QString text = QString::fromStdString(GetStringFromResource(id, SpracheOffset));
  QFont schrift(QStringLiteral("Liberation Sans"));
  schrift.setPointSize(12);
  // A title longer than its row ("bottom pressure support") is set smaller
  // rather than cut at the row's upper end.
  while (schrift.pointSize() > 6 &&
         QFontMetrics(schrift).horizontalAdvance(text) > groesse.height() - 10) {
    schrift.setPointSize(schrift.pointSize() - 1);
  }
  maler.setFont(schrift);
  maler.setPen(palette().color(QPalette::WindowText));
  // Text running upwards from the lower end.
  maler.translate(5 + maler.fontMetrics().ascent(), groesse.height() - 5);
  maler.rotate(-90);
  maler.drawText(0, 0, text);
  maler.end();
  bild.setPixmap(p);
}

void TF_FT_Typ::FormShow() {
  TitelZeichnen(*ui_->I_Ue_DZo, 155);
  TitelZeichnen(*ui_->I_Ue_PK_H, 156);
  TitelZeichnen(*ui_->I_Ue_DZu, 157);
  // Each row: clear, then select the choice of the incoming code, whose
  // handler turns the field into the dialog's code.
  const karvelo::FT_TypAuswahl ein = Auswahl;
  const std::pair<QButtonGroup*, std::string> wahl[] = {
      {oben_, karvelo::FT_TypKnopfOben(ein.DZo)},
      {haenger_, karvelo::FT_TypKnopfHaenger(ein.PKH)},
      {unten_, karvelo::FT_TypKnopfUnten(ein.DZu)},
  };
  for (const auto& [gruppe, name] : wahl) {
    GruppeLeeren(*gruppe);
    for (QAbstractButton* b : gruppe->buttons()) {
      if (b->objectName().toStdString() == name) b->setChecked(true);
    }
  }
}
