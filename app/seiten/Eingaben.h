#pragma once
// The widget side of the page inputs (the decisions are pages/Eingabe.h):
// one event filter for the numeric edits of a page. For each edit it
//  - filters the typed keys (TasteFiltern; Enter moves the focus on with a
//    Tab, so leaving the edit commits it); a key or a paste the edit has no
//    room for (its maximum length) counts as refused, as a key the filter
//    refuses, instead of being dropped without a sign,
//  - takes the typing back on Escape: the text shown when it began is put
//    back, and leaving the edit then commits nothing,
//  - holds a pasted or dropped text to the key filter's rule (TextZulaessig):
//    a text the keys could not type leaves the edit as it was; a refused
//    paste, like a refused key, makes the commit refuse the entry with a
//    message (EingabeVerworfen) instead of taking a number whose meaning
//    the dropped characters changed,
//  - selects the whole text when the edit is entered (also by a mouse click,
//    and when the window gives it the focus at start; then the first click
//    into it selects the text again rather than placing the cursor),
//  - commits when the edit loses the focus, but not when the window or a
//    popup takes the focus (another program's window, a context menu, a
//    message box): the edit's command runs (the project editor's Eingabe
//    for a row), its message is shown as an information box (the 3D view
//    held until then, see the constructor), the texts the model holds are
//    shown again, and then the rest of the command's answer is applied (the
//    page's follow-up),
//  - commits only a text the user changed: an edit whose text on leaving is
//    the text the program showed when the user began to type (or paste,
//    drop, cut) commits nothing (tabbing or clicking through a form changes
//    no value, nor does a key typed and taken back, "0" and Backspace, also
//    where the edit shows a value rounded from the one stored); the page's
//    follow-up gets an empty answer, so what leaving an edit draws (a
//    sketch's highlight taken back) is drawn all the same. A different text
//    commits, and so does a text typed whole (over the whole text selected,
//    as entering the edit selects it, or into an emptied edit) even when it
//    reads as the one shown: "38,5" typed over a shown "38,5" (38,4558
//    stored) sets 38,5, as the engineer who types a number means it. (A
//    text changed from code with the modified flag set, as tests do, counts
//    as typed.)
// TF_Main::EingabeAbschliessen sends the focused edit a focus-out, so every
// command, family switch and the close query commit the typed value first;
// a click into a project tree or on a button takes the focus and commits too.
//
// A page controller (app/seiten/SeitenController.h) declares its rows
// (TEingabe<T>, pages/Eingabe.h), binds them to the project editor and
// registers them once, in its constructor:
//
//   Eingaben().Anmelden(Binden(row, programm_.Editor()));
//
// (The rows commit into the editor's project; the window reads it only.)
//
// The controller's Folgen applies the rest of each answer (tree entry,
// recalculation, anchor display or the whole page) through the window.
//
// Edits whose commit is another command of the page (a combo's exit, a
// screw row's spacing) use Anmelden with a TEingabeBindung whose Eingabe
// runs it; edits that only need the key filter and the select-all use
// Filtern.
//
// Every event handler runs inside guarded(): an exception is shown, the
// program goes on.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "pages/ProjektEditor.h"

class QWidget;

namespace karvelo {

class TEingabeRahmen final : public QObject {
 public:
  // `suchen` finds a control of the page by name (the edits and the
  // partners); `folgen` applies the rest of a commit's answer, after its
  // message and texts (tree entry, anchor display, driver), with the name
  // of the edit committed; `sprache` gives the language of the commit's
  // messages (the window's; unset: the calling thread's,
  // karvelo::Textsprache); `ansichtHalten` is called with true before a
  // commit writes and with false once its message (if any) is closed: the
  // model holds the new value then, but the results and the 3D view follow
  // only after the message, so the window's view keeps its frame meanwhile
  // (FensterZugang::AnsichtHalten).
  TEingabeRahmen(QObject* eltern, std::function<QWidget*(const QString&)> suchen,
                 std::function<void(const std::string& edit, TFolgen folgen)> folgen,
                 std::function<int32_t()> sprache = {},
                 std::function<void(bool)> ansichtHalten = {});

  // Registers the row's edit (a QLineEdit, or an editable QComboBox). An
  // edit the page does not hold raises std::logic_error: the row and the
  // form disagree.
  void Anmelden(TEingabeBindung bindung);
  // Key filter and select-all without a commit.
  void Filtern(QWidget& edit, Tastenfilter filter, bool allesMarkieren);

  // Commits `edit` as leaving it would (tests, and the window's
  // EingabeAbschliessen through its focus-out): its text when the user
  // changed it, else nothing. False when the edit has no row.
  bool Uebernehmen(QWidget& edit);
  // The registered edits by name.
  const std::map<QString, QPointer<QWidget>>& Felder() const { return felder_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Eintrag {
    Tastenfilter Filter = Tastenfilter::Vorzeichenlos;
    bool AllesMarkieren = true;
    TEingabeBindung Bindung;  // Eingabe unset: no commit
  };
  void Installieren(QWidget& edit, Eintrag eintrag);
  // The edit's text before the user's first change since the last commit
  // (the one the program showed).
  void Merken(QWidget& edit);
  // Characters typed or a text pasted that the filter refused, or that
  // the edit has no room for (its maximum length).
  // `grund`: why (VerwerfGrund); the first refusal's reason is the one said.
  void Verwerfen(QWidget& edit, const std::string& zeichen, const std::string& grund);
  // Escape: the text shown when the typing began, as if nothing was typed.
  void Zuruecknehmen(QWidget& edit);

  std::function<QWidget*(const QString&)> suchen_;
  std::function<void(const std::string&, TFolgen)> folgen_;
  std::function<int32_t()> sprache_;
  std::function<void(bool)> halten_;
  std::map<QObject*, Eintrag> eintraege_;
  std::map<QString, QPointer<QWidget>> felder_;
  std::set<QObject*> gehabt_;                     // edits that have had the focus
  std::set<QObject*> ohneKlick_;                  // focused at start, not yet clicked or typed into
  std::map<QObject*, QString> vorher_;            // text before the first change
  std::map<QObject*, std::string> verworfen_;     // refused keys and pastes
  std::map<QObject*, std::string> verwerfGrund_;  // why the first of them was refused
  std::map<QObject*, QString> enterText_;         // text committed by Enter
  std::set<QObject*> ganzGetippt_;                // the text typed whole (see Uebernehmen)
  bool inUebernahme_ = false;
};

// The text of an edit (QLineEdit) or of an editable combo box; "" otherwise.
QString FeldText(const QWidget& edit);
// Sets it without running any handler of the page.
void FeldTextSetzen(QWidget& edit, const QString& text);

}  // namespace karvelo
