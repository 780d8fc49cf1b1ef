#pragma once
// The mouse wheel scrolls the sheet under the pointer; it never chooses a
// value. A list, spin box, slider or tab bar takes the wheel only when the
// user has given it the focus (a click, Tab or a shortcut; not the focus a
// dialog gives its first control when it opens): such a control gets
// Qt::StrongFocus instead of Qt::WheelFocus, so that the wheel never gives
// it the focus either, and a wheel turned over it without the focus is
// passed on to the control beneath (the sheet's scroll area), as if the
// control were not there. Installed once on the application by the main
// window, it holds for its pages, the rows they make at run time and every
// dialog.

#include <QObject>

class QWidget;

namespace karvelo {

class RadNurMitFokus final : public QObject {
 public:
  explicit RadNurMitFokus(QObject* parent) : QObject(parent) {}

  // The control whose value a wheel turned over `w` would change: `w`
  // itself or the list, spin box, slider or tab bar it is part of (a
  // spin box's edit); nullptr for any other widget (a scroll bar scrolls).
  static QWidget* Waehler(QWidget* w);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool taste_ = false;  // a key is down: a focus by Tab now is the user's
};

}  // namespace karvelo
