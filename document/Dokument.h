#pragma once
// The open project as the main window owns it: the objects of the three
// families with their current indexes (panels on hangers `FT`, panels on
// restraint anchors `FE`, channel elements `FM`; each family holds at least
// one object), the project header `ProjDaten` with the facade views, the
// detail inventory (`Inventar`, `ZusatzInv`) and the open project file with
// its lock. No user interface: questions and messages are the caller's.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "document/Ansichten.h"
#include "document/Familie.h"
#include "document/Familien.h"
#include "document/Inventar.h"
#include "document/Lastmatrix.h"
#include "document/OffeneDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"

namespace karvelo {

struct Programmeinstellungen;

// The readers and writers of the three families are compiled once, with the
// project (Dokument.cpp): every file that includes this header would
// otherwise compile all of them again.
extern template class FamilienFormat<TFertigteilHZ>;
extern template class FamilienFormat<TFertigteilEJ>;
extern template class FamilienFormat<TSchieneFertigteil>;

class Dokument {
 public:
  // One default object per family, a new header, the inventory built, no
  // file open; detail names as `Namen` says (see Detailbenennung).
  explicit Dokument(Detailnamen Namen = Detailnamen::Automatisch);
  Dokument(const Dokument&) = delete;
  Dokument& operator=(const Dokument&) = delete;
  ~Dokument();

  // The window's settings: the file commands and exports below write their
  // messages in their language and read and write numbers and make parts
  // as they say (read at each call, karvelo::EinstellungsBereich). Without
  // them (a project made by a test or a tool) as the calling thread does.
  // `e` outlives the project.
  void EinstellungenSetzen(const Programmeinstellungen* e) { einstellungen_ = e; }

  Objektliste<TFertigteilHZ> FT;
  Objektliste<TFertigteilEJ> FE;
  Objektliste<TSchieneFertigteil> FM;
  TProjektDaten ProjDaten;
  TDetailListe Inventar;   // details of the calculated parts
  TDetailListe ZusatzInv;  // the panels' additional details
  OffeneDatei Datei;       // path, name and lock of the open project file

  // --- Project file -----------------------------------------------------------------
  // Saves under `ziel` (".krv" appended by the extension rule). Gesperrt:
  // another instance holds the target; Verwaist: a stale lock, ask and call
  // again with `verwaisteUebernehmen`; Veraendert: the open file was
  // changed on disk by another program, ask and call again with
  // `veraendertUeberschreiben`. Asking before overwriting an existing
  // file is the caller's part. `geschrieben`, when given, receives the
  // file's text on success (what DateiText gives until the next change).
  DateiErgebnis DateiSpeichern(std::string_view ziel, bool verwaisteUebernehmen = false,
                               std::string* geschrieben = nullptr,
                               bool veraendertUeberschreiben = false);
  // Saves under the open path; without one, or when the project was opened
  // read-only, Fehler with an empty message (the caller asks for a name).
  // Both save every object as it stands, also one that cannot be verified
  // yet; a save that was written names those in its Hinweise
  // (NichtNachgewiesen). Only a failed write refuses.
  DateiErgebnis DateiSpeichern();
  // The panels that cannot be verified yet, each with what it still needs,
  // in words: a value not given (q_p, a pressure coefficient), support loads
  // to be typed, a layout the loads cannot be distributed on, the loads of a
  // carried panel that are no number, a restraint panel's anchor that
  // opening added and whose position is not yet entered. One paragraph per
  // panel, in family order; empty when every panel can be verified.
  std::vector<std::string> NichtNachgewiesen() const;
  // Opens a project file (also the one named on the command line): parses
  // it whole first, then replaces the families it has and the header, moves
  // the lock and rebuilds the inventory. Any failure changes nothing. The
  // result names the families read (DateiErgebnis::Gelesen); the window
  // refreshes their pages and trees from it. After a load the detail names
  // are those of the file: Detailbenennung becomes Detailnamen::AusDatei.
  DateiErgebnis DateiLaden(std::string_view pfad, bool verwaisteUebernehmen = false);
  // The same from a file's bytes, without file and lock, with the same
  // after-load step; `pfad` names the file in messages (a ".krv" name
  // requires all three sections, as opening such a file does).
  DateiErgebnis AusText(std::string_view bytes, std::string_view pfad = {});
  // The bytes the project file gets. Raises std::runtime_error with the
  // message to show when an object cannot be written as it is.
  std::string DateiText();
  // The window is closed: the lock of the open project is released.
  void Schliessen() { Datei.Schliessen(); }

  // --- Detail inventory ---------------------------------------------------------------
  // Whether detail names are given automatically (a new project) or are
  // the project's own (read from its file or edited by hand in the details
  // dialog). The file does not store it.
  Detailnamen Detailbenennung() const { return benennung_; }
  // Sets it for the project and every part of its panels.
  void DetailbenennungSetzen(Detailnamen Namen);

  // Rebuilds Inventar and ZusatzInv from all objects (automatic names when
  // Detailbenennung is Automatisch).
  void InventarErstellen();
  std::string DetailKontrolle(std::string_view Bezeichnung, std::string_view Einbauteil) const;
  std::string EinbauteilKontrolle(std::string_view Bezeichnung, std::string_view Einbauteil) const;
  // The details command: rebuilds the inventory and returns the five lists
  // the details dialog edits, with the piece sums and the project's naming.
  DetailListen DetailsSammeln();
  // After the dialog, whatever its result: the naming the dialog chose into
  // the project, names and accessories into the parts, then the inventory
  // is rebuilt.
  void DetailsZurueckschreiben(const DetailListen& L);

  // --- Exports --------------------------------------------------------------------------
  // One form-data file per detail of the panels on hangers into `ordner`.
  // Raises std::runtime_error on the first file that cannot be written.
  // Returns the notes of files numbered because two details share a name.
  std::vector<std::string> FdfExportieren(const std::filesystem::path& ordner) const;
  // The load matrix of every channel element, written to `ziel` with the
  // ".csv" rule; false with `fehler` when it cannot be written.
  bool LastmatrixSpeichern(std::string_view ziel, std::string* geschrieben = nullptr,
                           std::string* fehler = nullptr) const;

  // --- Facade views ----------------------------------------------------------------------
  AnsichtenDaten AnsichtenVorbereiten() const;
  // The confirmed dialog data into the header and the panels.
  void AnsichtenUebernehmen(const AnsichtenDaten& daten);

  // --- Lists -----------------------------------------------------------------------------------
  // After an input on panel on hangers `index`: recalculates it and the
  // panels that carry it (see karvelo::HZNeuberechnen); returns the indexes
  // recalculated.
  std::vector<int32_t> HZNeuberechnen(int32_t index) { return karvelo::HZNeuberechnen(FT, index); }
  // Deletes a panel on hangers (never the last one) and renumbers the other
  // panels' links to partner panels; links to the deleted panel are
  // released and their panels recalculated (see karvelo::HZPlatteLoeschen,
  // which `frei` hears of them from). False when nothing was deleted.
  bool HZPlatteLoeschen(int32_t index, std::vector<HZFreigabe>* frei = nullptr);

 private:
  std::array<FamilienLeser*, 3> Familien();
  // After a successful load, on both paths: the detail names read are kept
  // (no automatic names), the inventory is rebuilt.
  void NachDemLaden();

  const Programmeinstellungen* einstellungen_ = nullptr;
  Detailnamen benennung_;
  FamilienFormat<TFertigteilHZ> ftFormat_{FT};
  FamilienFormat<TFertigteilEJ> feFormat_{FE};
  FamilienFormat<TSchieneFertigteil> fmFormat_{FM};
};

}  // namespace karvelo
