#include "dialogs/Eingabefelder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"

namespace karvelo {
namespace {

class FilterValidator final : public QValidator {
 public:
  FilterValidator(Eingabefilter filter, QObject* parent) : QValidator(parent), filter_(filter) {}

  State validate(QString& input, int& pos) const override {
    const auto text = FilterText(filter_, input.toStdString(), SpracheOffset);
    if (!text) return Invalid;
    const QString neu = QString::fromStdString(*text);
    if (neu != input) {
      input = neu;
      pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
  }

 private:
  Eingabefilter filter_;
};

// Key handling that a validator cannot do.
class Tasten final : public QObject {
 public:
  enum class Art { EnterWeiter, NurLoeschen, Gesperrt, Markieren };
  Tasten(QWidget& w, Art art) : QObject(&w), art_(art) { w.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    if (art_ == Art::Markieren) {
      if (event->type() == QEvent::FocusIn) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit != nullptr) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
      }
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    switch (art_) {
      case Art::EnterWeiter:
        if (!enter) return false;
        {
          // As the Tab key would.
          QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
          QCoreApplication::sendEvent(w, &tab);
        }
        return true;
      case Art::NurLoeschen:
        if (key->key() == Qt::Key_Backspace) {
          if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->clear();
          return true;
        }
        return !key->text().isEmpty() && !enter && key->key() != Qt::Key_Tab &&
               key->key() != Qt::Key_Backtab;
      case Art::Gesperrt:
        return key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
               (!key->text().isEmpty() && key->text().at(0).isPrint());
      case Art::Markieren:
        break;
    }
    return false;
  }

 private:
  Art art_;
};

// Keeps a label's picture fitted to the label (BildEinpassen).
class Einpassen final : public QObject {
 public:
  Einpassen(QLabel& label, QPixmap bild) : QObject(&label), bild_(std::move(bild)) {
    label.installEventFilter(this);
    Anpassen(label);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      if (auto* label = qobject_cast<QLabel*>(watched)) Anpassen(*label);
    }
    return false;
  }

 private:
  void Anpassen(QLabel& label) const {
    if (bild_.isNull()) {
      label.setPixmap(QPixmap());
      return;
    }
    const qreal r = label.devicePixelRatioF();
    QPixmap p = bild_.scaled(label.contentsRect().size() * r, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    p.setDevicePixelRatio(r);
    label.setPixmap(p);
  }

  QPixmap bild_;
};

}  // namespace

void FilterSetzen(QLineEdit& edit, Eingabefilter filter) {
  edit.setValidator(new FilterValidator(filter, &edit));
  if (EnterWeiter(filter)) new Tasten(edit, Tasten::Art::EnterWeiter);
  if (filter == Eingabefilter::NurLoeschen) new Tasten(edit, Tasten::Art::NurLoeschen);
}

void TastenSperren(QWidget& w) { new Tasten(w, Tasten::Art::Gesperrt); }

void GanzMarkieren(QLineEdit& edit) { new Tasten(edit, Tasten::Art::Markieren); }

void GanzMarkieren(QComboBox& combo) {
  if (QLineEdit* edit = combo.lineEdit()) GanzMarkieren(*edit);
}

void AuslastungAnwenden(QWidget& w, const AuslastungAnzeige& a) {
  const QString text = QString::fromStdString(a.Text);
  if (auto* label = qobject_cast<QLabel*>(&w)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(&w)) {
    group->setTitle(text);
  }
  QPalette p = w.palette();
  const QColor farbe = a.Rot ? QColor(Qt::red) : QColor(Qt::black);
  p.setColor(QPalette::WindowText, farbe);
  p.setColor(QPalette::ButtonText, farbe);
  p.setColor(QPalette::Text, farbe);
  w.setPalette(p);
  QFont f = w.font();
  f.setBold(a.Fett);
  w.setFont(f);
}

QPixmap DialogBild(std::string_view name) {
  QPixmap bild;
  if (!ResourceExists(name)) return bild;
  const std::string_view daten = OpenResource(name);
  if (!bild.loadFromData(reinterpret_cast<const uchar*>(daten.data()),
                         static_cast<uint>(daten.size()))) {
    return QPixmap();
  }
  return bild;
}

}  // namespace karvelo

namespace karvelo {

void BildEinpassen(QLabel& label, const QPixmap& bild) {
  // An explicit minimum size stands in for the picture's size, so the label
  // can shrink again after the picture grew with it.
  label.setMinimumSize(std::max(label.minimumWidth(), 16), std::max(label.minimumHeight(), 16));
  new Einpassen(label, bild);
}

}  // namespace karvelo
