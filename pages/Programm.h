#pragma once
// The running program without its window: the values decided at start
// (core/Einstellungen.h) and the project editor that owns the open project
// (pages/ProjektEditor.h). main() makes it before the window and hands it
// over; the window's creation step writes its start-up decisions into the
// settings in their order (the account, the language, the decimal style,
// the author, the in-house mode), then starts the editor's project. The
// pages, trees, dialogs and reports take both from here.

#include <cstdint>

#include "core/Einstellungen.h"
#include "document/Dokument.h"
#include "pages/ProjektEditor.h"

namespace karvelo {

class TProgramm {
 public:
  TProgramm() = default;
  TProgramm(const TProgramm&) = delete;
  TProgramm& operator=(const TProgramm&) = delete;

  // The settings; the window writes its start-up decisions and each
  // language switch here. The editor, the project and the reports read them
  // at each command.
  Programmeinstellungen& Einstellungen() { return einstellungen_; }
  const Programmeinstellungen& Einstellungen() const { return einstellungen_; }
  int32_t Sprache() const { return einstellungen_.Sprache; }

  // The editor; its project exists from its start (TProjektEditor::Starten)
  // on, made with the technical data and the start-up values in place.
  TProjektEditor& Editor() { return editor_; }
  const TProjektEditor& Editor() const { return editor_; }
  // The open project, read only: it changes through the editor's commands.
  const Dokument& Projekt() const { return editor_.Projekt(); }

 private:
  Programmeinstellungen einstellungen_;
  TProjektEditor editor_{einstellungen_, TProjektEditor::ProjektBeimStart{}};
};

}  // namespace karvelo
