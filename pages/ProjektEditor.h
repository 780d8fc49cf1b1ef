#pragma once
// The open project and what follows each change of it, in one place and
// without widgets. The window owns one editor; the pages, the trees and the
// dialog entries issue commands to it, and each command answers with one
// TFolgen: which objects were recalculated, which tree entries are written
// anew (with their texts), the page views to apply, the current object's
// name, the panel whose part scripts the 3D view loads, which page routines
// still run (a page's whole display, or the channel page's anchor display),
// a message, and a question whose answers each carry their own command (what
// that command returns is shown the same way, its message included).
//
// A page's display routine changes nothing itself either, and showing an
// object changes nothing in it (the Pages section below).
//
// The recalculation of each family lives here once:
//  - panels on hangers: the current panel and the panels carrying it
//    (HZNeuberechnen, which passes the loads of the lower parts on), then
//    PKH_Ansicht of the panel's result structure with the wind inputs'
//    enabled states; the 3D view loads the panel's part scripts;
//  - panels on restraint anchors: the panel, then PKE_Ansicht of
//    PKE_Ergebnis(panel, ID) (ID: the automatic anchor choice's answer, 100
//    for every ordinary input); a wind from below the recalculation dropped
//    is reported (the page redraws its wind sketch);
//  - channel elements: the element (which closes gaps between screws; then
//    the screw rows are rewritten), then VKA_Ansicht of its result
//    structure.
//
// A committed edit (a row of pages/Eingabe.h) is followed by: the object's
// tree entry when the row asks for it (the parts first take the detail
// names the rebuilt inventory holds for them; the entry's texts are taken
// then, before the recalculation, as the tree always showed them), then the
// row's follow-up: the driver (the recalculation above), the anchor display
// (the part inputs, then the driver), or the page's whole-object routine.
//
// A list, check box, radio button, slider or button of a page is a row of
// its family's table (pages/Bedienung.h): Bedienen runs the row's change
// and then the same follow-ups, so the three pages are wired one way. The
// channel page's edits that ask before they change the channel (the special
// length, the screw spacings) are such rows too: nothing changes before the
// answer, and each answer's change is followed up like a row's.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Textsprache.h"
#include "document/Dokument.h"
#include "pages/Baum.h"
#include "pages/Bedienung.h"
#include "pages/Eingabe.h"
#include "pages/PKH_Ansicht.h"
#include "pages/SeitenAnsicht.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"

namespace karvelo {

struct PlattendatenDaten;
struct TDruckFlaggen;
enum class DruckBaum : int32_t;

// An object of the project: its family and its index in the family's list.
struct TObjektVerweis {
  Familie F = Familie::HZ;
  int32_t Index = 0;
  friend bool operator==(const TObjektVerweis&, const TObjektVerweis&) = default;
};

// A tree entry written anew: the node of object Index of family F.
struct TBaumEintrag {
  Familie F = Familie::HZ;
  int32_t Index = 0;
  BaumKnoten Knoten;
};

struct TFolgen;

// A question with the command each answer runs (an answer not listed runs
// nothing). Warnung: the box shows the warning symbol; Fragezeichen: the
// question symbol (else the information symbol).
struct TEntscheidung {
  std::string Text;
  bool Warnung = false;
  bool Fragezeichen = false;
  std::vector<TAntwort> Knoepfe{TAntwort::Ok, TAntwort::Abbrechen};
  TAntwort Vorgabe = TAntwort::Ok;
  std::vector<std::pair<TAntwort, std::function<TFolgen()>>> Aktionen;
};

struct TFolgen {
  // Objects recalculated, in order.
  std::vector<TObjektVerweis> Berechnet;
  // Trees filled anew (objects made, deleted, sorted, a project loaded),
  // then single entries written anew.
  std::vector<Familie> BaeumeNeu;
  std::vector<TBaumEintrag> BaumEintraege;
  // The name shown as the current object's when F is the active family.
  std::optional<std::pair<Familie, std::string>> AktuellerName;
  // Page views, applied in order to the page of their family.
  std::vector<std::pair<Familie, TSeitenAnsicht>> Ansichten;
  // The panel on hangers (its index in the project's list) whose part
  // scripts the 3D view loads: the current one after its recalculation,
  // which may have exchanged its parts. The view takes it from here, never
  // from the project on its own.
  std::optional<int32_t> SkripteNeu;
  // The detail inventory was rebuilt.
  bool InventarNeu = false;
  // Page routines run after the rest: TNachher::Anker (the anchor display)
  // or TNachher::Platte (the whole page from the object).
  std::vector<std::pair<Familie, TNachher>> Seiten;
  // The channel element's recalculation moved screws into empty slots
  // before them: the screw rows are rewritten.
  bool SchraubenVerschoben = false;
  // The restraint panel's recalculation dropped a wind from below.
  bool WindUntenGeaendert = false;
  // Parts of a page the page draws itself after the rest (a sketch by its
  // picture's name, a list's drop-down width by the list's name, an edit
  // that takes the focus back by the edit's name).
  std::vector<std::pair<Familie, std::string>> Zeichnen;
  // An edit committed by Eingabe: the texts its edits show again. (The
  // page's edit frame shows them itself, before what follows.)
  std::vector<std::pair<std::string, std::string>> Texte;
  // An information shown after the rest, before the question; for Eingabe
  // the commit's own, which the page's edit frame shows before the texts.
  std::string Meldung;
  std::optional<TEntscheidung> Frage;

  // Appends what `danach` adds (lists appended, flags or'ed, a later name,
  // panel whose scripts load, or question replaces an earlier one).
  void Anhaengen(TFolgen danach);
};

class TProjektEditor {
 public:
  // Texts in the language, numbers in the style and new parts in the mode
  // of the calling thread (karvelo::Textsprache, Dezimaltrenner, Hausmodus).
  TProjektEditor();
  // Texts, and the project's file messages, in the language of the
  // program's settings, numbers in their style and new parts in their mode,
  // read at each command (karvelo::EinstellungsBereich): a language switch
  // counts from the next command on. `einstellungen` outlives the editor.
  explicit TProjektEditor(const Programmeinstellungen& einstellungen);
  // The same for the running program (pages/Programm.h), whose editor is
  // made before the start-up has set what the project's objects are made
  // with (the technical data, the in-house mode): its project is made by
  // Starten; before that no command may run.
  struct ProjektBeimStart {};
  TProjektEditor(const Programmeinstellungen& einstellungen, ProjektBeimStart);
  ~TProjektEditor();
  TProjektEditor(const TProjektEditor&) = delete;
  TProjektEditor& operator=(const TProjektEditor&) = delete;

  // Whether the project exists (always but before the running program's
  // start, see above).
  bool Gestartet() const { return dokument_ != nullptr; }
  Dokument& Projekt() { return *dokument_; }
  const Dokument& Projekt() const { return *dokument_; }
  // The language the commands write their texts in (a string-table offset).
  int32_t Sprache() const;

  // --- Recalculation
  // -------------------------------------------------------------- The current
  // object of family f after an input (see above). `ID` counts for restraint
  // panels only. `alle`: the input wrote into every object of the family
  // (a project-wide setting), so every one is recalculated, panels on
  // hangers in the order of their links (HZAlleNeuberechnen), and named in
  // Berechnet; the view is the current object's.
  TFolgen Nachrechnen(Familie f, int32_t ID = 100, bool alle = false);
  // Every object of the project as its page would after an input: each
  // panel on hangers with the hand-over to the panels carrying it, then
  // each object once more on its own with its result structure (in a ring
  // of carrying panels the first keeps the loads it was recalculated with).
  // Names every object recalculated; no views.
  TFolgen AllesNachrechnen();
  // After an input that can move or exchange parts: the part inputs and
  // pictures from the current object of family f, then Nachrechnen(f, ID).
  // For f VKA the page runs its anchor display (Seiten), which asks
  // VKA_AnkerNeu for its view.
  TFolgen AnkerNeu(Familie f, int32_t ID = 100, bool alle = false);

  // --- Inputs
  // ----------------------------------------------------------------------
  // The one command of an edit: commits a row of family T with the edit's
  // text (EingabeUebernehmen on the family's list) and runs the row's
  // follow-up (Nachher with the commit's TNachher). The answer carries the
  // commit's message and the texts its edits show again: the page's edit
  // frame shows them first, then applies the rest.
  template <class T>
  TFolgen Eingabe(const TEingabe<T>& e, std::string_view text, bool partnerAktiv = true);
  // The current object of family f changed its parts or names: the parts
  // take the detail names of the rebuilt inventory and the tree entry is
  // written anew.
  // `angleichen`: the current object's parts take the names of their kinds
  // first (after a step that may change their kinds).
  TFolgen BaumEintrag(Familie f, bool angleichen = true);
  // A list, check box or button of family f's page (a row of the family's
  // table, pages/Bedienung.h): the row's change with the event and the
  // window's dialogs, then what it shows before the follow-up, the
  // follow-up (the tree entry, the anchor display, the recalculation), the
  // page's own drawings and its message.
  TFolgen Bedienen(Familie f, const TBedienung& zeile, const TBedienEreignis& ereignis,
                   const DialogAufrufe& dialoge);

  // --- Objects
  // ---------------------------------------------------------------------
  // Object `index` of family f becomes the current one: the page shows it.
  TFolgen Waehlen(Familie f, int32_t index);
  // A new object of family f under `name` (judged by the naming loop), a
  // copy of object `indexAlt` (-1: the last one; ObjektNeu): it becomes the
  // current one, its tree entry is written (appended) and the page shows it.
  TFolgen Neu(Familie f, int32_t indexAlt, const std::string& name);
  // Renames object `index` of family f to `text` (PlattenNamenKontrollieren:
  // an empty text gives the free default name); a name another object
  // carries or one the project file cannot keep is refused with its message
  // and the old name stays. Either way NameGeaendert follows.
  TFolgen Umbenennen(Familie f, int32_t index, const std::string& text);
  // Object `index` of family f has the name it shows now: the panels on
  // hangers linked to a panel on hangers take it, and it is the current
  // name when the object is the current one.
  TFolgen NameGeaendert(Familie f, int32_t index);
  // Deleting the current object of family f: a question (none when it is
  // the family's last object), whose OK deletes it (ObjektLoeschen).
  TFolgen LoeschenFragen(Familie f);
  // Deletes object `index` of family f: the inventory is rebuilt, the
  // tree filled anew and the page shows the family's first object. A panel
  // on hangers that others carried releases them (HZPlatteLoeschen, which
  // recalculates them), and the message names what became of each one's
  // additional loads (PKH_FreigabeMeldung).
  TFolgen Loeschen(Familie f, int32_t index);
  // Sorts every family by name: the inventory is rebuilt, the trees filled
  // anew and each page shows its first object.
  TFolgen Sortieren();

  // --- Dialogs
  // --------------------------------------------------------------------- The
  // panel data dialog was left with OK on object `daten.Index` of family f:
  // the object takes `daten` (PlattendatenUebernehmen), the inventory is
  // rebuilt, the page shows the current object and the current name is
  // shown again.
  TFolgen PlattendatenUebernommen(Familie f, const PlattendatenDaten& daten);
  // The facade views dialog was left with OK: the header takes its view
  // names and the panels their piece counts (`daten`), the inventory is
  // rebuilt and both panel pages show their objects again.
  TFolgen AnsichtenUebernommen(const AnsichtenDaten& daten);
  // The details command: the lists of all details the details dialog
  // edits, from the inventory rebuilt (Dokument::DetailsSammeln).
  DetailListen DetailsSammeln();
  // The details dialog closed, whatever way: the naming, the detail names
  // and the accessories of `listen` into the project and its parts, the
  // inventory rebuilt (Dokument::DetailsZurueckschreiben). The window then
  // shows the project as loaded.
  TFolgen DetailsUebernommen(const DetailListen& listen);
  // The print selection closed, whatever way: the objects take the print
  // flags it switched (DruckFlaggenSetzen); nothing else follows.
  TFolgen DruckflaggenUebernommen(const TDruckFlaggen& flaggen);
  // Before the print selection shows or a function key prints a family's
  // report: when nothing of the family `baum` is ticked, its current object
  // is, with the parts its node stands for (DruckVorauswahl); nothing else
  // follows.
  TFolgen DruckVorauswaehlen(DruckBaum baum);
  // The project header was written (the project data dialog left with OK,
  // the start's new header, the in-house author's address): the project
  // takes `daten`; nothing else follows, the reports read it when they
  // print.
  TFolgen ProjektdatenUebernommen(TProjektDaten daten);
  // The panel data dialog was left with OK on object `index` of family f,
  // which was named `alt` before: a name the dialog let through that the
  // project file cannot keep, or one another object of the family carries,
  // gives way to `alt` again with its message. The tree entry is written
  // anew, then NameGeaendert follows.
  TFolgen PlattendatenName(Familie f, int32_t index, const std::string& alt);

  // --- The project
  // ----------------------------------------------------------------
  // The start project: one default object per family, named, its parts
  // taking their detail names from the rebuilt inventory
  // (StandardObjekteBenennen); an editor made with the program's settings
  // makes its project now. The window then shows it as a project
  // loaded (every tree filled, every page) and records it as saved
  // (StandMerken). The sketches of the objects (the hanger overview, the
  // restraint panel's wind and load sections, the channel element's screw
  // row) are named to be drawn; the window draws them with its start's
  // pictures, after the language.
  TFolgen Starten();
  // Opens the project file `pfad` (verwaisteUebernehmen: see
  // Dokument::DateiLaden) into an empty project: its header, views and
  // objects, nothing of the project open before. A file that is not read
  // leaves the project as it was, its header included. A family the file
  // has no section for (an older single-family file) starts anew with the
  // default object a new project has; the inventory is rebuilt.
  // A stale lock asks first (string 9032 and the path; Yes and No, No
  // preset): Yes opens the file again, taking the lock over. A file another
  // instance holds answers with its message (kDateiGeoeffnet, OK alone). A
  // file that cannot be read raises std::runtime_error with the reader's
  // message. Whether the file was read, after the answers, and its notices
  // tell LetzteDatei(): the window then shows the project loaded and
  // records it as saved (StandMerken).
  TFolgen Oeffnen(const std::string& pfad, bool verwaisteUebernehmen = false);
  // Writes the project to `ziel` (Dokument::DateiSpeichern); written, it
  // counts as saved. A stale lock asks first (string 9031 and the target, as
  // above) and Yes writes again, taking the lock over; the open file changed
  // on disk by another program since it was opened or saved asks too
  // (string 9034 and the target; Yes and No, No preset) and Yes overwrites
  // it; a target another instance holds answers with its message; a failure
  // raises with its message. Whether the file was written tells
  // LetzteDatei() (Veraendert when the user kept the changed file).
  TFolgen Speichern(const std::string& ziel, bool verwaisteUebernehmen = false);
  // The outcome of the last Oeffnen or Speichern, the answer to its question
  // included: Ok when the file was read (with its notices, Hinweise) or
  // written; else the status that stopped it (Verwaist when the lock was not
  // taken over, Gesperrt).
  const DateiErgebnis& LetzteDatei() const { return datei_; }
  // Whether the project differs from its state when it was last saved,
  // opened or started (StandMerken). A project that cannot be written now
  // (DateiText raises) is certainly not saved.
  bool UngesicherteAenderungen();
  // The project as it is now counts as saved: Speichern records it when the
  // file is written. A project opened or started is recorded by the window
  // once the pages show it, since showing the objects may still change them
  // (anchors matched to their details). A project that cannot be written as it stands (a header
  // field the file cannot keep, opened read-only with its note) records
  // nothing: it then counts as unsaved until it can be written.
  void StandMerken();
  // Releases the project file's lock (the window closes).
  void Schliessen() {
    if (dokument_ != nullptr) dokument_->Schliessen();
  }

  // --- Pages
  // ----------------------------------------------------------------------
  // The panel-on-hangers page shows the current panel: its view with the
  // additional panels offered. Showing changes nothing: the reader and the
  // edits keep every link to an additional panel one the page offers.
  TPKHPlatteNeu PKH_PlatteZeigen();
  // The restraint-anchor page shows the current panel: the panel's view
  // without the anchor display (AnkerNeu follows). Nothing in the panel
  // changes: where its anchors hold different values (a file may), the
  // page shows the first anchor's, and a step that writes such a value into
  // every anchor names the anchors it changes (pages/PKE_Oberflaeche.h).
  TSeitenAnsicht PKE_PlatteZeigen();
  // The channel page shows the current element: the element's view
  // without the screw rows and the anchor display. Nothing in the element
  // changes (pages/VKA_Ansicht.h).
  TSeitenAnsicht VKA_PlatteZeigen();
  // The channel page's anchor display: the values that follow from channel
  // and screw with the track bar's position. The page recalculates after it
  // (Nachrechnen).
  TVKAAnkerNeu VKA_AnkerNeu();

 private:
  Objektliste<TFertigteilHZ>& Liste(const TFertigteilHZ*) { return Projekt().FT; }
  Objektliste<TFertigteilEJ>& Liste(const TFertigteilEJ*) { return Projekt().FE; }
  Objektliste<TSchieneFertigteil>& Liste(const TSchieneFertigteil*) { return Projekt().FM; }

  // The follow-up `n` of a change on the current object of family f, the
  // one dispatcher of committed edits and table rows: for the Baum variants
  // the tree entry first (a restraint panel's anchors take their detail
  // names before it is written), then Treiber recalculates (Nachrechnen),
  // Anker runs AnkerNeu, Platte is left to the page (Seiten). `ID` counts
  // for restraint panels only; `alle` as for Nachrechnen.
  TFolgen Nachher(Familie f, TNachher n, int32_t ID = 100, bool alle = false);
  // What follows the answer `a` of a row's change (Bedienen): its question
  // with each answer's change, or its views, follow-up, drawings and message.
  TFolgen AenderungFolgen(Familie f, TAenderung a, TNachher nachher);

  // Speichern, overwriting a file changed on disk when told so.
  TFolgen SpeichernAuf(const std::string& ziel, bool verwaisteUebernehmen,
                       bool veraendertUeberschreiben);
  // The project file `pfad` read into an empty project (see Oeffnen).
  DateiErgebnis Laden(const std::string& pfad, bool verwaisteUebernehmen);
  // What follows the open or save command `befehl` on `pfad` with the
  // outcome in datei_: the stale-lock question (string `frage`) whose Yes
  // runs the command again, the message of a file held elsewhere, or the
  // failure raised.
  TFolgen DateiFolgen(int32_t frage, const std::string& pfad, bool verwaisteUebernehmen,
                      TFolgen (TProjektEditor::*befehl)(const std::string&, bool));

  const Programmeinstellungen* einstellungen_ = nullptr;
  std::unique_ptr<Dokument> dokument_;
  DateiErgebnis datei_ = DateiErgebnis::Mit(DateiStatus::Fehler, "");
  // The project's file text when it was last saved, opened or started.
  std::string gesichert_;
};

// The family of an object class.
constexpr Familie FamilieVon(const TFertigteilHZ*) { return Familie::HZ; }
constexpr Familie FamilieVon(const TFertigteilEJ*) { return Familie::EJ; }
constexpr Familie FamilieVon(const TSchieneFertigteil*) { return Familie::VKA; }

// The number of objects, the current index and the name of an object of
// family f.
int32_t ObjektAnzahl(const Dokument& d, Familie f);
// The lines a project tree shows below object i of family f.
std::vector<std::string> ObjektKinder(const Dokument& d, Familie f, int32_t i);
int32_t AktuellerIndex(const Dokument& d, Familie f);
const std::string& ObjektName(const Dokument& d, Familie f, int32_t index);

template <class T>
TFolgen TProjektEditor::Eingabe(const TEingabe<T>& e, std::string_view text, bool partnerAktiv) {
  const EinstellungsBereich bereich(einstellungen_);
  const T* art = nullptr;
  TUebernahme u = EingabeUebernehmen(e, text, Liste(art), partnerAktiv);
  TFolgen r = Nachher(FamilieVon(art), u.Nachher, 100, u.AlleObjekte);
  r.Texte = std::move(u.Texte);
  r.Meldung = std::move(u.Meldung);
  return r;
}

extern template TFolgen TProjektEditor::Eingabe(const TEingabe<TFertigteilHZ>&, std::string_view,
                                                bool);
extern template TFolgen TProjektEditor::Eingabe(const TEingabe<TFertigteilEJ>&, std::string_view,
                                                bool);
extern template TFolgen TProjektEditor::Eingabe(const TEingabe<TSchieneFertigteil>&,
                                                std::string_view, bool);

// A row bound to the editor, in the form the page's edit frame takes
// (app/seiten/Eingaben.h).
struct TEingabeBindung {
  std::string Name;
  Tastenfilter Filter = Tastenfilter::Vorzeichenlos;
  bool AllesMarkieren = true;
  std::string Partner;
  // The edit's command with its text and whether the partner's edit is
  // enabled: what the frame shows first (Meldung, Texte) and what follows.
  std::function<TFolgen(std::string_view text, bool partnerAktiv)> Eingabe;
};

// A page's binding of row `e`: each commit is `editor`'s Eingabe. The editor
// outlives the page.
template <class T>
TEingabeBindung Binden(TEingabe<T> e, TProjektEditor& editor);

extern template TEingabeBindung Binden(TEingabe<TFertigteilHZ>, TProjektEditor&);
extern template TEingabeBindung Binden(TEingabe<TFertigteilEJ>, TProjektEditor&);
extern template TEingabeBindung Binden(TEingabe<TSchieneFertigteil>, TProjektEditor&);

}  // namespace karvelo
