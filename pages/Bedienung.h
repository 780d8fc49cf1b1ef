#pragma once
// The lists, check boxes and buttons of the family pages as tables. A row
// names a control, the user event it answers and the change that event
// makes to the project, and the follow-up the change asks for (the tree
// entry, the anchor display, the recalculation). The project editor runs a
// row (TProjektEditor::Bedienen): the change, then the follow-up, and
// answers with one TFolgen. The page controllers connect every row of their
// family's table in one way (TSeitenController::BedienungenVerbinden); a
// control the page does not hold is an error there, never a silent miss.
// Rows the page makes itself (the channel page's screw rows, and its edits
// that ask before they change the channel) run the same way.
//
// A change sees the project, the window's dialogs (DialogAufrufe: a chooser
// or notice that is not there is an empty entry, and the change does what
// the page did without it) and the event: the item or the box's new state,
// and the other controls of the page it reads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialoglogik/DialogAufrufe.h"
#include "document/Dokument.h"
#include "pages/Nachher.h"
#include "pages/SeitenAnsicht.h"

namespace karvelo {

// The user event a row answers.
enum class TBedienArt : uint8_t {
  Klick,      // a button clicked
  Auswahl,    // a combo box item activated by the user (not when set from code)
  Haken,      // a check box clicked by the user (not when set from code)
  Entfernen,  // the Delete key in a combo box: its selection is cleared first
  // The channel page's boxes and buttons react to their state, also when
  // the page sets it: a check box toggled, a radio button turned on.
  Umschalten,
  Radio,
  Regler,  // a slider moved (Index: its position)
  // An edit committed on leaving it (Text: what it holds). The page binds
  // such an edit to its edit frame itself (TSeitenController::
  // BedienEingabe): the key filter is the page's, the change the row's.
  Verlassen,
};

// What the page hands over with an event.
struct TBedienEreignis {
  int32_t Index = -1;  // the item activated
  std::string Text;    // its text
  bool Haken = false;  // the box's new state
  // Other controls of the page a change reads, by name: the text of an edit
  // or the current text of a combo box, and a combo box's current index.
  std::function<std::string(const std::string&)> FeldText;
  std::function<int32_t(const std::string&)> FeldIndex;
  // A check box's or radio button's state.
  std::function<bool(const std::string&)> FeldHaken;
  // Whether a control takes input (enabled).
  std::function<bool(const std::string&)> FeldAktiv;
  // The objects behind a list's items, where the page keeps them (the
  // hanger page's additional panels after "manuell"); nullptr otherwise.
  const std::vector<int32_t>* ListenObjekte = nullptr;
};

// The buttons a question offers.
enum class TAntwort : uint8_t { Ok, Abbrechen, Ja, Nein };

struct TAenderung;

// A change that asks first: the question, and per answer the change that
// answer makes (an answer not listed changes nothing). Warnung: the box
// shows the warning symbol.
struct TRueckfrage {
  std::string Text;
  bool Warnung = false;
  std::vector<TAntwort> Knoepfe{TAntwort::Ok, TAntwort::Abbrechen};
  std::vector<std::pair<TAntwort, std::function<TAenderung()>>> Aktionen;
};

// What a change answers.
struct TAenderung {
  // False: the change did not happen (a dialog cancelled, an item refused)
  // and the row's follow-up does not run; Vorher and Meldung still count.
  bool Folgt = true;
  // Replaces the row's follow-up for this event.
  std::optional<TNachher> Nachher;
  // Shown on the page before the follow-up's views: what the change itself
  // decided (a list refilled, a box set back, an edit's text or state).
  TSeitenAnsicht Vorher;
  // The change wrote into every object of the family (a project-wide
  // setting such as the wind zone): the follow-up recalculates each of
  // them, not only the one shown.
  bool AlleObjekte = false;
  // Restraint anchors: the automatic anchor choice's answer for the note
  // (-1: no anchor fits); 100 for every other change.
  int32_t ID = 100;
  // Parts of the page the page draws itself after the follow-up (a sketch,
  // by its picture's name, or a list's drop-down width, by the list's name;
  // an edit that takes the focus back, by the edit's name).
  std::vector<std::string> Zeichnen;
  // An information shown after everything.
  std::string Meldung;
  // The change asks first: nothing else of this answer counts; the answer
  // the user gives runs its own change, whose answer is taken instead.
  std::optional<TRueckfrage> Frage;
};

struct TBedienKontext {
  Dokument& Projekt;
  const DialogAufrufe& Dialoge;
  const TBedienEreignis& Ereignis;
};

struct TBedienung {
  std::string Control;
  TBedienArt Art = TBedienArt::Klick;
  std::function<TAenderung(TBedienKontext&)> Aendern;
  TNachher Nachher = TNachher::Treiber;
};

// A change that did not happen: nothing follows it.
inline TAenderung NichtsGeaendert() {
  TAenderung a;
  a.Folgt = false;
  return a;
}

// Appends rows to a table: zeile(control, event, change, follow-up).
inline auto ZeilenAnfuegen(std::vector<TBedienung>& tabelle) {
  return [&tabelle](std::string control, TBedienArt art,
                    std::function<TAenderung(TBedienKontext&)> aendern, TNachher nachher) {
    tabelle.push_back({std::move(control), art, std::move(aendern), nachher});
  };
}

// The tables of the panel-hanger page (pages/PKH_Bedienung.cpp), the
// restraint-anchor page (pages/PKE_Bedienung.cpp) and the anchor-channel
// page (pages/VKA_Bedienung.cpp).
std::vector<TBedienung> PKH_Bedienungen();
std::vector<TBedienung> PKE_Bedienungen();
std::vector<TBedienung> VKA_Bedienungen();
// The delete button of the channel page's screw row j (made at run time).
TBedienung VKA_LastLoeschenBedienung(int32_t j);
// The channel page's edits that ask before they change the channel: the
// special length and the spacing of screw row i (made at run time). The
// page binds them to its edit frames (TBedienArt::Verlassen).
TBedienung VKA_SonderlaengeBedienung();
TBedienung VKA_AbstandBedienung(int32_t i);

}  // namespace karvelo
