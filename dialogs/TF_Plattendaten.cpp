#include "dialogs/TF_Plattendaten.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "dialoglogik/Zeilennamen.h"
#include "dialogs/Eingabefelder.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Plattendaten.h"

using karvelo::ZeilenName;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The row layout in the scroll box, pixels. The two kind buttons are a few
// pixels wider than their captions need on Windows, so "MT" is not cut.
constexpr int kZeilenAbstand = 30;

}  // namespace

TF_Plattendaten::TF_Plattendaten(QWidget* parent)
    : DialogBasis(parent, "Plattendaten", karvelo::Knopf | karvelo::Beschriftung | karvelo::Gruppe),
      ui_(std::make_unique<Ui::TF_Plattendaten>()) {
  ui_->setupUi(this);
  hoehe_ = height();
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  karvelo::BildEinpassen(*ui_->I_Details, karvelo::DialogBild("DlgDetails"));
  karvelo::FilterSetzen(*ui_->TE_Anzahl, karvelo::Eingabefilter::GanzeZahl);
  ui_->TE_Anzahl->setMaxLength(karvelo::kAnzahlMax);
  karvelo::GanzMarkieren(*ui_->TE_Fertigteil);
  karvelo::GanzMarkieren(*ui_->TE_Anzahl);
  connect(ui_->M_Bemerkung, &QPlainTextEdit::textChanged, this, [this] {
    // At most kBemerkungMax characters, as the field always allowed.
    QPlainTextEdit& m = *ui_->M_Bemerkung;
    const QString text = m.toPlainText();
    if (text.size() <= karvelo::kBemerkungMax) return;
    const QSignalBlocker still(&m);
    m.setPlainText(text.left(karvelo::kBemerkungMax));
    m.moveCursor(QTextCursor::End);
  });
  connect(ui_->Btn_Add, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Btn_AddClick(); }); });
  connect(ui_->Btn_Remove, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Btn_RemoveClick(); }); });
  BeimVerlassen(ui_->TE_Fertigteil, [this] { TE_FertigteilExit(); });
}

TF_Plattendaten::~TF_Plattendaten() = default;

void TF_Plattendaten::ZeileZeigen(QComboBox& cb, QLabel& lb, const karvelo::PlattenDetailZeile& z) {
  cb.setVisible(z.Sichtbar);
  lb.setVisible(z.Sichtbar);
  lb.setText(Q(z.Bezeichnung));
  cb.clear();
  for (const std::string& n : z.Namen) cb.addItem(Q(n));
  cb.setEditText(Q(z.Name));
}

void TF_Plattendaten::FormShow() {
  const karvelo::PlattendatenDaten& d = Daten;
  ui_->TE_Fertigteil->setText(Q(d.Name));
  ui_->TE_Anzahl->setText(Q(d.Anzahl));
  ui_->M_Bemerkung->setPlainText(Q(d.Bemerkung));
  ui_->LB_Haengezuganker->setText(Q(GetStringFromResource(d.Ueberschrift, SpracheOffset)));

  const bool platte = d.Art != karvelo::Familie::VKA;
  ui_->GB_Zusatz->setVisible(d.Zusatz);
  ui_->LB_Detail->setVisible(platte);
  ui_->LB_Bez->setVisible(platte);
  ui_->LB_Abstuetzung_Oben->setVisible(d.Abstuetzungen);
  ui_->LB_Abstuetzung_Unten->setVisible(d.Abstuetzungen);
  ZeileZeigen(*ui_->CB_PKH, *ui_->LB_PKH, d.PKH);
  ZeileZeigen(*ui_->CB_DZo_DS, *ui_->LB_DZo_DS, d.DZo_DS);
  ZeileZeigen(*ui_->CB_DZo, *ui_->LB_DZo, d.DZo);
  ZeileZeigen(*ui_->CB_DZu_DS, *ui_->LB_DZu_DS, d.DZu_DS);
  ZeileZeigen(*ui_->CB_DZu, *ui_->LB_DZu, d.DZu);
  // The rows keep their natural height. Without the group of additional
  // parts (a channel element) the room below them goes above the buttons,
  // and the dialog opens no taller than its rows need; a panel's dialog has
  // its height again.
  QVBoxLayout& spalte = *ui_->layout_21;
  spalte.setStretch(spalte.indexOf(ui_->spacer_plattendaten), d.Zusatz ? 0 : 1);
  // What the dialog needs, and the least height it may have, without the
  // parts hidden now.
  spalte.invalidate();
  spalte.activate();
  if (!d.Zusatz) {
    resize(width(), sizeHint().height());
  } else if (height() < hoehe_) {
    resize(width(), hoehe_);
  }

  // The rows of the previous show go; channel elements have none.
  ZeilenLeeren();
  if (d.Zusatz) {
    for (const karvelo::ZusatzZeile& z : d.Zeilen) ZeileAnlegen(z);
  }
  eigene_ = static_cast<std::size_t>(Zeilen());
  ui_->TE_Fertigteil->setFocus();
}

void TF_Plattendaten::ZeileAnlegen(const karvelo::ZusatzZeile& z) {
  QWidget* inhalt = ui_->ScrollDetailsInhalt;
  const int i = Zeilen();
  const int top = kZeilenAbstand * i + 5;

  auto* cb = new QComboBox(inhalt);
  cb->setObjectName(Q(ZeilenName("CB_Z_Detail_", i)));
  cb->setEditable(true);
  cb->setEnabled(false);  // the name is given in the details dialog
  cb->lineEdit()->setMaxLength(karvelo::kZusatzDetailMax);
  for (const std::string& n : Daten.ZusatzNamen) cb->addItem(Q(n));
  cb->setEditText(Q(z.Detail));
  cb->setGeometry(5, top, 70, 24);

  auto* bem = new QLineEdit(Q(z.Bemerkung), inhalt);
  bem->setObjectName(Q(ZeilenName("TE_Z_Bemerkung_", i)));
  bem->setMaxLength(karvelo::kZusatzBemerkungMax);
  bem->setGeometry(80, top, 160, 24);

  auto* anz = new QLineEdit(Q(z.Anzahl), inhalt);
  anz->setObjectName(Q(ZeilenName("TE_Z_Anzahl_", i)));
  anz->setMaxLength(karvelo::kZusatzAnzahlMax);
  karvelo::FilterSetzen(*anz, karvelo::Eingabefilter::GanzeZahl);
  anz->setGeometry(245, top, 30, 24);

  auto* teil = new QLineEdit(Q(z.Einbauteil), inhalt);
  teil->setObjectName(Q(ZeilenName("TE_Z_Einbauteil_", i)));
  teil->setMaxLength(karvelo::kZusatzEinbauteilMax);
  teil->setGeometry(280, top, 135, 24);

  auto* p = new QFrame(inhalt);
  p->setObjectName(Q(ZeilenName("P_Z_EM_", i)));
  p->setFrameShape(QFrame::NoFrame);
  p->setGeometry(420, top, 84, 25);
  auto* et = new QRadioButton(QStringLiteral("ET"), p);
  et->setObjectName(Q(ZeilenName("RB_Z_ET_", i)));
  et->setGeometry(2, 3, 38, 20);
  auto* mt = new QRadioButton(QStringLiteral("MT"), p);
  mt->setObjectName(Q(ZeilenName("RB_Z_MT_", i)));
  mt->setGeometry(42, 3, 40, 20);
  if (z.EM.has_value()) (*z.EM ? et : mt)->setChecked(true);

  CB_Z_Detail.push_back(cb);
  TE_Z_Bemerkung.push_back(bem);
  TE_Z_Anzahl.push_back(anz);
  TE_Z_Einbauteil.push_back(teil);
  P_Z_EM.push_back(p);
  RB_Z_ET.push_back(et);
  RB_Z_MT.push_back(mt);
  for (QWidget* w : std::initializer_list<QWidget*>{cb, bem, anz, teil, p}) w->show();
  InhaltAnpassen();
}

void TF_Plattendaten::ZeilenLeeren() {
  while (Zeilen() > 0) Btn_RemoveClick();
}

void TF_Plattendaten::Btn_AddClick() { ZeileAnlegen({}); }

void TF_Plattendaten::Btn_RemoveClick() {
  if (Zeilen() == 0) return;
  eigene_ = std::min(eigene_, static_cast<std::size_t>(Zeilen() - 1));
  // The radio buttons go with their panel.
  for (QWidget* w :
       std::initializer_list<QWidget*>{CB_Z_Detail.back(), TE_Z_Bemerkung.back(),
                                       TE_Z_Anzahl.back(), TE_Z_Einbauteil.back(), P_Z_EM.back()}) {
    delete w;
  }
  CB_Z_Detail.pop_back();
  TE_Z_Bemerkung.pop_back();
  TE_Z_Anzahl.pop_back();
  TE_Z_Einbauteil.pop_back();
  P_Z_EM.pop_back();
  RB_Z_ET.pop_back();
  RB_Z_MT.pop_back();
  InhaltAnpassen();
}

void TF_Plattendaten::InhaltAnpassen() {
  ui_->ScrollDetailsInhalt->resize(510, kZeilenAbstand * Zeilen() + 10);
}

void TF_Plattendaten::TE_FertigteilExit() {
  if (karvelo::PlattenNameVergeben(Daten, ui_->TE_Fertigteil->text().toStdString())) {
    Warnen(40, ui_->TE_Fertigteil);
  }
}

bool TF_Plattendaten::Uebernehmen() {
  karvelo::PlattendatenDaten d = Daten;
  // A field still showing what it was given keeps the value it was given:
  // an edit shows a text longer than it takes cut short, which is no text
  // the user typed.
  const auto text = [](const QLineEdit& e, const std::string& alt) {
    return e.text() == Q(alt).left(e.maxLength()) ? alt : e.text().toStdString();
  };
  d.Name = text(*ui_->TE_Fertigteil, Daten.Name);
  d.Anzahl = text(*ui_->TE_Anzahl, Daten.Anzahl);
  if (ui_->M_Bemerkung->toPlainText() != Q(Daten.Bemerkung))
    d.Bemerkung = ui_->M_Bemerkung->toPlainText().toStdString();
  // The detail names are shown only; the rows' texts are what was shown.
  d.Zeilen.clear();
  for (int i = 0; i < Zeilen(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The row of the object's detail k, or one added in the dialog.
    const bool eigene = k < eigene_ && k < Daten.Zeilen.size();
    const karvelo::ZusatzZeile alt = eigene ? Daten.Zeilen[k] : karvelo::ZusatzZeile{};
    karvelo::ZusatzZeile z;
    z.Detail = eigene ? alt.Detail : CB_Z_Detail[k]->currentText().toStdString();
    z.Bemerkung = text(*TE_Z_Bemerkung[k], alt.Bemerkung);
    z.Anzahl = text(*TE_Z_Anzahl[k], alt.Anzahl);
    z.Einbauteil = text(*TE_Z_Einbauteil[k], alt.Einbauteil);
    if (RB_Z_ET[k]->isChecked()) z.EM = true;
    if (RB_Z_MT[k]->isChecked()) z.EM = false;
    d.Zeilen.push_back(z);
  }
  if (const auto fehler = karvelo::PlattendatenPruefen(d, SpracheOffset)) {
    WarnenText(Q(fehler->Text), findChild<QWidget*>(Q(fehler->Feld)));
    return false;
  }
  Daten = std::move(d);
  return true;
}
