#pragma once
// The symbols of the main window's toolbar and of the panel-hanger tree,
// drawn by the picture generator (tools/pictures/Hauptfenster.cpp).

#include <QIcon>

namespace karvelo {

class FensterZugang;

// The symbol of a panel node of the panel-hanger tree (empty when the
// picture is missing).
QIcon BaumSymbol();

// Gives every tool button its symbol and shows the buttons as symbols. A
// button's caption (in the current language) is its tooltip, also after a
// language switch. A missing picture leaves that button with its caption.
void SymboleSetzen(FensterZugang& fenster);

}  // namespace karvelo
