#include "ui/Mausrad.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

namespace karvelo {
namespace {

bool Waehlend(const QWidget& w) {
  if (qobject_cast<const QScrollBar*>(&w) != nullptr) return false;
  return qobject_cast<const QComboBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractSlider*>(&w) != nullptr ||
         qobject_cast<const QTabBar*>(&w) != nullptr;
}

constexpr const char* kVomNutzer = "karvelo_fokus_vom_nutzer";

// Whether the user has given the control the focus (a click, Tab, a
// shortcut; not the focus a dialog gives its first control when it opens),
// and it (or a part of it, such as a list's edit) still holds it.
bool MitFokus(const QWidget& c) {
  const QWidget* f = QApplication::focusWidget();
  const bool hat = c.hasFocus() || (f != nullptr && c.isAncestorOf(f));
  return hat && c.property(kVomNutzer).toBool();
}

}  // namespace

QWidget* RadNurMitFokus::Waehler(QWidget* w) {
  for (; w != nullptr; w = w->parentWidget()) {
    if (Waehlend(*w)) return w;
    if (w->isWindow()) break;
  }
  return nullptr;
}

bool RadNurMitFokus::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      taste_ = true;
      return false;
    case QEvent::KeyRelease:
      taste_ = false;
      return false;
    case QEvent::Polish:
      // Before the first wheel reaches it: the wheel gives it no focus.
      if (Waehlend(*w) && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
      return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      QWidget* c = Waehler(w);
      if (c == nullptr) return false;
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
      // A click gives the focus (a wheel gives none: no control keeps
      // Qt::WheelFocus, see Polish).
      const bool klick = grund == Qt::MouseFocusReason;
      // Tab and a shortcut are keys the user pressed; a dialog that gives
      // its first control the focus as it opens names Tab too, without one.
      const bool taste =
          taste_ && (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
                     grund == Qt::ShortcutFocusReason);
      const bool nutzer = klick || taste;
      // A list's own popup takes the focus and gives it back: the list
      // keeps whatever it had.
      if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason) return false;
      c->setProperty(kVomNutzer, event->type() == QEvent::FocusIn && nutzer);
      return false;
    }
    case QEvent::Wheel: {
      QWidget* c = Waehler(w);
      if (c == nullptr || MitFokus(*c)) return false;
      if (c->focusPolicy() == Qt::WheelFocus) c->setFocusPolicy(Qt::StrongFocus);
      // Not the control's: ignored, the application hands it on to the
      // parents, up to the scroll area of the sheet.
      event->ignore();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace karvelo
