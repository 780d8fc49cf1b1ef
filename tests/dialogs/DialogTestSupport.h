#pragma once
// Helpers of the dialog tests: a child control by its form name, and a
// dialog shown as the user would see it (language table and FormShow ran).

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

namespace karvelo::test {

template <class T = QWidget>
T& Kind(QWidget& fenster, const char* name) {
  T* w = fenster.findChild<T*>(QString::fromLatin1(name));
  if (w == nullptr) throw std::logic_error(std::string("no control ") + name);
  return *w;
}

// Shows the dialog (as its modal show would), lets queued work run.
inline void Zeigen(QWidget& d) {
  d.show();
  QApplication::setActiveWindow(&d);
  QApplication::processEvents();
}

}  // namespace karvelo::test
