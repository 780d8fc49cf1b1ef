#pragma once
// The main window of the widget tests, started as the program starts it but
// with program and home folders of the test's own, the in-house decision
// injected, the German locale and the recording GL backend.

#include <QTemporaryDir>
#include <memory>

#include "tests/support/Hauptfenster.h"
#include "tests/support/TestSupport.h"
#include "ui/Interaktion.h"
#include "ui/ScriptedInteraktion.h"

namespace karvelo::test {

// The start options of a test window.
StartOptionen TestOptionen(const QTemporaryDir& programm, const QTemporaryDir& home,
                           bool hausmodus);

// A test window with every part connected and its creation step run (and
// expected to succeed); with `dialoge` its dialogs are released (each made
// at its first use), as after the program's start.
std::unique_ptr<TF_Main> TestFenster(const QTemporaryDir& programm, const QTemporaryDir& home,
                                     bool hausmodus, bool dialoge = true);

// Sets every hook of the window still empty to one that does nothing (the
// in-house set-up succeeds, the panel-data dialog is cancelled), so that a
// test sets only the hooks it observes: the window refuses to start while
// one is empty.
void LeereHooksFuellen(TF_Main& w);

// A fixture with the folders of a test window and a scripted user who
// answers every message box and file dialog (script_).
class FensterTest : public GlobalsTest {
 protected:
  QTemporaryDir programm_;
  QTemporaryDir home_;
  ScriptedInteraktion script_;
  ScopedInteraktion scoped_{script_};
};

}  // namespace karvelo::test
