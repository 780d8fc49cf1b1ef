#pragma once
// The dialogs' edits: key filters (dialoglogik/Eingabefilter.h) as
// validators, so pasted text obeys them as typed text does; Enter moving on
// where the filter says so; the whole text selected on entry; the two forms
// of a shown utilisation; pictures by resource name.

#include <QPixmap>
#include <string_view>

#include "dialoglogik/Auslastung.h"
#include "dialoglogik/Eingabefilter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace karvelo {

// Puts the filter on the edit: a text the filter refuses (typed or pasted)
// leaves the edit as it was; "p" becomes "P" in a project number. Enter
// moves to the next control for the filters that say so. NurLoeschen:
// Backspace empties the whole field. Text set from code is not filtered.
void FilterSetzen(QLineEdit& edit, Eingabefilter filter);
// Every key is dropped (lists that take no typing); navigation keys stay.
void TastenSperren(QWidget& w);

// The edit (or the combo's edit) selects its whole text when it gets the
// focus.
void GanzMarkieren(QLineEdit& edit);
void GanzMarkieren(QComboBox& combo);

// Text, colour (red or black) and weight of a utilisation on a label,
// button or panel.
void AuslastungAnwenden(QWidget& w, const AuslastungAnzeige& a);

// The picture of that resource; an empty picture when it is missing or no
// picture (never an exception).
QPixmap DialogBild(std::string_view name);

// Shows the picture on the label, scaled to fit it with its proportions
// kept, also after the label is resized.
void BildEinpassen(QLabel& label, const QPixmap& bild);

}  // namespace karvelo
