#include "dialogs/DialogBasis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "ui/Interaktion.h"
#include "ui/Klartext.h"
#include "ui/Sprachtabelle.h"

namespace karvelo {
namespace {

// Runs a check when the focus leaves a field (DialogBasis::BeimVerlassen).
class Verlassen final : public QObject {
 public:
  Verlassen(QWidget& feld, QDialog& dialog, std::function<void()> pruefung)
      : QObject(&feld), feld_(&feld), dialog_(&dialog), pruefung_(std::move(pruefung)) {
    feld.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != feld_ || event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return false;
    // After the event that moved the focus: a click on a button completes
    // first, and a dialog that closed meanwhile checks nothing.
    QTimer::singleShot(0, this, [this] {
      if (laeuft_ || dialog_.isNull() || !dialog_->isVisible() || feld_.isNull() ||
          feld_->hasFocus()) {
        return;
      }
      // A message of the dialog is open (its OK check found the fault
      // first): one message is enough.
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != dialog_) return;
      laeuft_ = true;
      guarded(dialog_, [&] { pruefung_(); });
      laeuft_ = false;
    });
    return false;
  }

 private:
  QPointer<QWidget> feld_;
  QPointer<QDialog> dialog_;
  std::function<void()> pruefung_;
  bool laeuft_ = false;
};

}  // namespace

DialogBasis::DialogBasis(QWidget* parent, std::string tabelle, unsigned arten, bool minMax)
    : QDialog(parent), tabelle_(std::move(tabelle)), arten_(arten) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (minMax) flags |= Qt::WindowMinMaxButtonsHint;
  setWindowFlags(flags);
}

bool DialogBasis::Ausfuehren() { return CurrentInteraktion().ExecDialog(*this) == kOK; }

void DialogBasis::OkAbbrechen(QAbstractButton* ok, QAbstractButton* abbrechen) {
  if (ok != nullptr) {
    connect(ok, &QAbstractButton::clicked, this, [this] {
      guarded(this, [&] {
        if (Uebernehmen()) accept();
      });
    });
  }
  if (abbrechen != nullptr) connect(abbrechen, &QAbstractButton::clicked, this, &QDialog::reject);
}

void DialogBasis::SchliessenMit(QAbstractButton* knopf) {
  if (knopf != nullptr) connect(knopf, &QAbstractButton::clicked, this, &QDialog::reject);
}

void DialogBasis::Warnen(int32_t id, QWidget* fokus) {
  WarnenText(QString::fromStdString(GetStringFromResource(id, SpracheOffset)), fokus);
}

void DialogBasis::WarnenText(const QString& text, QWidget* fokus) {
  CurrentInteraktion().Message(this, MessageKind::Warning, QStringLiteral("KARVELOstructor"), text,
                               QMessageBox::Ok, QMessageBox::Ok);
  if (fokus == nullptr) return;
  QPointer<QWidget> ziel(fokus);
  QTimer::singleShot(0, fokus, [ziel] {
    if (ziel.isNull()) return;
    ziel->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(ziel.data())) edit->selectAll();
  });
}

void DialogBasis::BeimVerlassen(QWidget* feld, std::function<void()> pruefung) {
  if (feld != nullptr) new Verlassen(*feld, *this, std::move(pruefung));
}

void DialogBasis::GruppeLeeren(QButtonGroup& gruppe) {
  const bool exklusiv = gruppe.exclusive();
  gruppe.setExclusive(false);
  for (QAbstractButton* b : gruppe.buttons()) {
    const QSignalBlocker still(b);
    b->setChecked(false);
  }
  gruppe.setExclusive(exklusiv);
}

void DialogBasis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // back from minimised: nothing to fill
  // No default button: Enter presses nothing (also rows made at run time).
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  guarded(this, [&] {
    if (!tabelle_.empty()) DialogSpracheSetzen(*this, tabelle_, arten_);
  });
  guarded(this, [&] { FormShow(); });
  // What FormShow filled in may be a project's text, also in the rows it
  // made: no label of a dialog guesses markup from it.
  KlartextLabels(*this);
  // Centred over the main window at every show.
  if (QWidget* p = parentWidget()) {
    QRect r = frameGeometry();
    r.moveCenter(p->window()->frameGeometry().center());
    move(r.topLeft());
  }
}

void DialogBasis::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();  // no dialog-wide meaning
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace karvelo
