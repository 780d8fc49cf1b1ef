#pragma once
// The real main window as the program starts it (main.cpp): the
// connections, the creation step with the command line, the dialogs made
// after it, shown at full size with its OpenGL view under the virtual X
// server. Modal interactions are answered by the scripted stand-in; the
// user's home and the program's folder are private to each test.

#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include "document/Familie.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/support/Hauptfenster.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"

class QAction;
class QTreeWidget;

namespace karvelo::test {

class FensterTest : public GlobalsTest {
 protected:
  // A display with OpenGL (the virtual X server); otherwise the tests that
  // need the real window skip themselves.
  static bool MitOpenGL();

  // Starts the window with `argumente` as its command line, in in-house mode
  // or not, German, under the user's locale `gebiet` (German unless given).
  TF_Main& Starten(const QStringList& argumente = {}, bool hausmodus = false,
                   const std::optional<QLocale>& gebiet = std::nullopt);
  // The window is closed as the user closes it, answering "No" to the
  // question whether to save when there is one; then it is destroyed.
  void Beenden();

  // A copy of an example project in the private folder.
  std::string Kopie(Beispiel b);

  // What the 3D view shows now (a frame drawn into an image).
  QImage Ansicht();
  // A click into the 3D view and one turn of the mouse wheel away from the
  // viewer by `schritte` notches: the view moves back to show more.
  void Herauszoomen(int schritte);
  // A click on top-level node `index` of the family's project tree, as the
  // user clicks it (the family's tab is shown first).
  void BaumKlick(Familie f, int32_t index);
  QTreeWidget& Baum(Familie f);
  // The family shown, chosen through the Options menu.
  void FamilieWaehlen(Familie f);
  QAction& FamilienAktion(Familie f);
  // Types `text` into an edit of the window as the user does: into it, all
  // selected, the characters, Enter (which moves on and so commits).
  void Tippen(QLineEdit& edit, const QString& text);
  // The focus into the edit, waiting as long as a loaded machine needs; and
  // Tab out of it, waiting until the next control has it.
  void FokusGeben(QLineEdit& edit);
  void FokusWeiter(QLineEdit& edit);
  // A control of a family's page by name; fails the test when missing.
  template <class T = QWidget>
  T& Control(Familie f, const char* name) {
    auto* c = qobject_cast<T*>(w_->Seite(f).Control(name));
    // Rows made at run time (the channel page's screws) are found by name.
    if (c == nullptr) c = w_->findChild<T*>(name);
    if (c == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *c;
  }
  QString Text(Familie f, const char* name);

  // The texts of the messages shown so far, and what the script did not
  // expect (empty when every interaction was scripted).
  QStringList Meldungen() const;
  QString Unerwartet() const;
  // Frames the view has drawn.
  int64_t Bilder() const { return w_->BilderGezeichnet(); }

  QTemporaryDir programm_, home_;
  Arbeitsordner ordner_;
  ScriptedInteraktion script_;
  ScopedInteraktion scoped_{script_};
  std::unique_ptr<TF_Main> w_;
};

// The dialog of a scripted step made visible as the user sees it (its
// language table applied, its form filled), then `danach` run on it while it
// is shown, then hidden.
void Zeigen(QDialog& dialog, const std::function<void(QDialog&)>& danach = {});

// With KARVELO_SCREENSHOT_DIR set, the widget as shown now is saved there
// as `name`.png (for looking at, not compared).
void Aufnehmen(QWidget& widget, const QString& name);

}  // namespace karvelo::test
