#pragma once
// Wires the document, pages, trees, dialogs and reports into the main window.

class TF_Main;

namespace karvelo {

// Fills the window's hooks; runs before its creation step.
void AnschluesseSetzen(TF_Main& fenster);

}  // namespace karvelo
