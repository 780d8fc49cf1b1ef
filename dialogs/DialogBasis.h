#pragma once
// What every modal dialog of the program shares, and how a dialog is
// declared.
//
// A dialog is made once, after the main window, and lives until the program
// ends (app/Dialoge.h); closing hides it and it keeps its state. Its
// language table ("deutsch…"/"english…" + its name, resources/lang/) is
// applied at every show, before the dialog fills itself, so a language
// switch shows the next time it opens. Enter and Esc have no dialog-wide
// meaning: a dialog is left through its buttons or the close box, which
// counts as Cancel. Data travels by value: the caller copies a plain struct
// in (dialoglogik/), the dialog edits its copy, and on OK the caller takes
// the copy back and applies it.
//
// Declaring a dialog:
//
//   // dialogs/TF_Beispiel.ui: a QDialog form named "TF_Beispiel" whose
//   // controls carry the names of the language table (Btn_OK, Btn_Abbr, …).
//   class TF_Beispiel final : public karvelo::DialogBasis {
//    public:
//     explicit TF_Beispiel(QWidget* parent)
//         : DialogBasis(parent, "Beispiel", karvelo::Knopf | karvelo::Beschriftung) {
//       ui_.setupUi(this);                       // FormCreate: what never changes
//       OkAbbrechen(ui_.Btn_OK, ui_.Btn_Abbr);   // OK runs Uebernehmen, then closes
//       karvelo::FilterSetzen(*ui_.TE_Anzahl, karvelo::Eingabefilter::GanzeZahl);
//     }
//     BeispielDaten Daten;                       // the caller's copy
//    protected:
//     void FormShow() override { ... fill the controls from Daten ... }
//     bool Uebernehmen() override { ... read the controls into Daten; false keeps it open }
//    private:
//     Ui::TF_Beispiel ui_;
//   };
//
// The caller (through karvelo::DialogAufrufe or a hook of the window):
//
//   d.Daten = BeispielVorbereiten(...);
//   if (d.Ausfuehren()) BeispielUebernehmen(d.Daten, ...);
//
// Radio buttons that stand for a choice connect their handler to `toggled`
// (a button selected from code runs it, as a click does; one that is
// already checked runs nothing). Buttons of one choice that sit on panels
// of their own share a QButtonGroup (GruppeLeeren clears it). Every handler
// runs inside karvelo::guarded.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QKeyEvent;
class QShowEvent;
class QWidget;

namespace karvelo {

class DialogBasis : public QDialog {
 public:
  // `tabelle`: the table's name after "deutsch"/"english" ("Projekt"); empty
  // for a dialog without table. `arten`: the kinds of components the table
  // may caption (ui/Sprachtabelle.h). `minMax`: the title bar shows the
  // minimise and maximise boxes (the concrete-class dialog); the others
  // show only the system menu and the close box.
  DialogBasis(QWidget* parent, std::string tabelle, unsigned arten, bool minMax = false);

  // Shows the dialog modally through the program's interaction interface
  // (ui/Interaktion.h), so tests answer it with a scripted stand-in. True
  // when it was closed with OK.
  bool Ausfuehren();

  const std::string& Tabelle() const { return tabelle_; }

 protected:
  // Call after setupUi. The accept button runs Uebernehmen and closes with
  // OK when it returns true; the cancel button closes with Cancel.
  void OkAbbrechen(QAbstractButton* ok, QAbstractButton* abbrechen);
  // A single button that closes the dialog (the information boxes).
  void SchliessenMit(QAbstractButton* knopf);

  // Runs at every show after the language table: fill the controls from the
  // dialog's data. Exceptions are shown and the dialog stays.
  virtual void FormShow() {}
  // The accept button's handler: read the controls into the dialog's data.
  // False keeps the dialog open (after a message).
  virtual bool Uebernehmen() { return true; }

  // A failed check: the warning box with string `id` of the current language
  // (OK only, OK the default), then the focus goes back to `fokus` (its
  // text selected) once the box is closed.
  void Warnen(int32_t id, QWidget* fokus);
  void WarnenText(const QString& text, QWidget* fokus);

  // Runs `pruefung` when the focus leaves `feld` for another control of
  // this dialog (not when the window or a popup takes it, not when the
  // dialog is being closed), once the event that moved the focus is done,
  // so a message box never interrupts a click; not again while it runs.
  void BeimVerlassen(QWidget* feld, std::function<void()> pruefung);

  // Clears every button of a group, also an exclusive one; nothing runs.
  static void GruppeLeeren(QButtonGroup& gruppe);

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string tabelle_;
  unsigned arten_;
};

// Qt's modal result of OK (the accept button) and Cancel.
inline constexpr int kOK = QDialog::Accepted;
inline constexpr int kAbbrechen = QDialog::Rejected;

}  // namespace karvelo
