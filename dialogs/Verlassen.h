#pragma once
// Edits whose value is taken the moment they lose the focus, before the
// click that took it is handled: a click on another list row, on "+" or on
// the close button then works with the value just typed. For edits whose
// handler shows no message (a message box inside a focus change is what
// DialogBasis::BeimVerlassen defers for).

#include <functional>

class QWidget;

namespace karvelo {

// Runs `handler` (inside guarded) whenever `feld` loses the focus to
// another control, not when the window or a popup takes it.
void BeimVerlassenSofort(QWidget& feld, std::function<void()> handler);

}  // namespace karvelo
