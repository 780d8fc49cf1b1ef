#include "app/seiten/Eingaben.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

#include "core/Hilfsfunktionen.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

QLineEdit* ZeilenEdit(QWidget& w) {
  if (auto* te = qobject_cast<QLineEdit*>(&w)) return te;
  if (auto* cb = qobject_cast<QComboBox*>(&w)) return cb->lineEdit();
  return nullptr;
}

}  // namespace

QString FeldText(const QWidget& edit) {
  if (auto* te = qobject_cast<const QLineEdit*>(&edit)) return te->text();
  if (auto* cb = qobject_cast<const QComboBox*>(&edit)) return cb->currentText();
  return {};
}

void FeldTextSetzen(QWidget& edit, const QString& text) {
  if (auto* te = qobject_cast<QLineEdit*>(&edit)) {
    te->setText(text);
  } else if (auto* cb = qobject_cast<QComboBox*>(&edit); cb != nullptr && cb->isEditable()) {
    cb->setEditText(text);
  }
}

TEingabeRahmen::TEingabeRahmen(QObject* eltern, std::function<QWidget*(const QString&)> suchen,
                               std::function<void(const TUebernahme&)> folgen)
    : QObject(eltern), suchen_(std::move(suchen)), folgen_(std::move(folgen)) {}

void TEingabeRahmen::Anmelden(TEingabeBindung bindung) {
  const QString name = QString::fromStdString(bindung.Name);
  QWidget* w = suchen_ ? suchen_(name) : nullptr;
  if (w == nullptr || (qobject_cast<QLineEdit*>(w) == nullptr && qobject_cast<QComboBox*>(w) == nullptr)) {
    throw std::logic_error("the page holds no edit " + bindung.Name);
  }
  Eintrag e;
  e.Filter = bindung.Filter;
  e.AllesMarkieren = bindung.AllesMarkieren;
  e.Bindung = std::move(bindung);
  Installieren(*w, std::move(e));
}

void TEingabeRahmen::Filtern(QWidget& edit, Tastenfilter filter, bool allesMarkieren) {
  Eintrag e;
  e.Filter = filter;
  e.AllesMarkieren = allesMarkieren;
  e.Bindung.Name = edit.objectName().toStdString();
  Installieren(edit, std::move(e));
}

void TEingabeRahmen::Installieren(QWidget& edit, Eintrag eintrag) {
  if (eintraege_.count(&edit) == 0) {
    edit.installEventFilter(this);
    connect(&edit, &QObject::destroyed, this, [this](QObject* o) { eintraege_.erase(o); });
  }
  felder_[edit.objectName()] = &edit;
  eintraege_[&edit] = std::move(eintrag);
}

bool TEingabeRahmen::Uebernehmen(QWidget& edit) {
  const auto it = eintraege_.find(&edit);
  if (it == eintraege_.end() || !it->second.Bindung.Uebernehmen) return false;
  // A message box of the commit, or a follow-up that disables the edit,
  // moves the focus again: that is no second commit.
  if (inUebernahme_) return true;
  inUebernahme_ = true;
  struct Zurueck {
    bool& b;
    ~Zurueck() { b = false; }
  } zurueck{inUebernahme_};

  const TEingabeBindung& b = it->second.Bindung;
  bool partnerAktiv = true;
  if (!b.Partner.empty()) {
    QWidget* p = suchen_ ? suchen_(QString::fromStdString(b.Partner)) : nullptr;
    partnerAktiv = p == nullptr || p->isEnabled();
  }
  const TUebernahme u = b.Uebernehmen(FeldText(edit).toStdString(), partnerAktiv);
  if (!u.Meldung.empty()) {
    CurrentInteraktion().Message(edit.window(), MessageKind::Information,
                                 QStringLiteral("KARVELOstructor"),
                                 QString::fromStdString(u.Meldung), QMessageBox::Ok, QMessageBox::Ok);
  }
  for (const auto& [name, text] : u.Texte) {
    QWidget* w = name == b.Name ? &edit : (suchen_ ? suchen_(QString::fromStdString(name)) : nullptr);
    if (w != nullptr) FeldTextSetzen(*w, QString::fromStdString(text));
  }
  if (folgen_) folgen_(u);
  return true;
}

bool TEingabeRahmen::eventFilter(QObject* watched, QEvent* event) {
  const auto it = eintraege_.find(watched);
  if (it == eintraege_.end()) return QObject::eventFilter(watched, event);
  auto* edit = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      QLineEdit* zeile = ZeilenEdit(*edit);
      const std::string text = zeile != nullptr ? zeile->text().toStdString() : std::string();
      switch (TasteFiltern(it->second.Filter, k->text().toStdString(), enter, text, Komma)) {
        case TastenWirkung::Durchlassen:
          return false;
        case TastenWirkung::Verwerfen:
          return true;
        case TastenWirkung::NaechstesFeld: {
          // A Tab moves on as the user's would, and leaving commits.
          QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
          QCoreApplication::sendEvent(edit, &tab);
          return true;
        }
      }
      return true;
    }
    case QEvent::FocusIn: {
      const auto grund = static_cast<QFocusEvent*>(event)->reason();
      if (it->second.AllesMarkieren && grund != Qt::ActiveWindowFocusReason &&
          grund != Qt::PopupFocusReason) {
        // After the mouse press that brought the focus has placed the cursor.
        QTimer::singleShot(0, edit, [e = QPointer<QWidget>(edit)] {
          if (e == nullptr || !e->hasFocus()) return;
          if (QLineEdit* zeile = ZeilenEdit(*e)) zeile->selectAll();
        });
      }
      return false;
    }
    case QEvent::FocusOut: {
      const auto grund = static_cast<QFocusEvent*>(event)->reason();
      if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return false;
      guarded(edit->window(), [&] { Uebernehmen(*edit); });
      return false;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace karvelo
