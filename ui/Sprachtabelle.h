#pragma once
// Captions from a language table, for the main window and every dialog: the
// table's lines name a component and give its caption ("Btn_OK;OK"); the
// component is found by its objectName without regard to case, and its kind
// must be one the window lets its table caption. Lines that do not split
// into exactly two parts, names that match nothing and components of other
// kinds are skipped without a message. Only captions change.
//
// A dialog calls DialogSpracheSetzen from its showEvent, first thing, so a
// language switch shows the next time it opens:
//
//   void TF_Projekt::showEvent(QShowEvent* e) {
//     karvelo::DialogSpracheSetzen(*this, "Projekt", karvelo::Knopf | karvelo::Beschriftung |
//                                                    karvelo::Gruppe);
//     ...
//   }

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace karvelo {

// The kinds of components a table may caption, as the Qt widgets stand for
// them. A widget whose name begins with "P_" is a panel whatever its class.
enum Beschriftbar : unsigned {
  Knopf = 1u << 0,          // QPushButton, QToolButton (Btn_…)
  Beschriftung = 1u << 1,   // QLabel (LB_…)
  Gruppe = 1u << 2,         // QGroupBox (GB_…)
  Haekchen = 1u << 3,       // QCheckBox (Ch_…)
  Optionsfeld = 1u << 4,    // QRadioButton (RB_…)
  Registerblatt = 1u << 5,  // a page of a QTabWidget (TS_…): its tab text
  Tafel = 1u << 6,          // a panel (P_…): QLabel or button text, group box title
  Menue = 1u << 7,          // QMenu: its title
  Menuepunkt = 1u << 8,     // QAction: menu item or tool button text
  AlleArten = (1u << 9) - 1,
};

// The kind of `o` (0 when it has no caption).
unsigned BeschriftbarArt(const QObject& o);

// Sets the caption of `o` as its kind shows it. False when `o` has no caption.
bool BeschriftungSetzen(QObject& o, const QString& text);

// Applies `tabelle` to the components of `fenster` whose kind is in `arten`.
// With `dialog`, line 0 gives the window caption (its second part) and the
// entries start at line 1; the main window's table has entries only.
void SpracheAnwenden(QWidget& fenster, const std::vector<std::string>& tabelle, bool dialog,
                     unsigned arten);

// Reads the dialog's table of the current language ("deutsch" or "english"
// followed by `name`, as the global language offset says) and applies it.
// Raises ResourceError when the table does not exist.
void DialogSpracheSetzen(QWidget& dialog, std::string_view name, unsigned arten);

}  // namespace karvelo
