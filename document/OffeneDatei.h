#pragma once
// The project file that is open: its path, its name and its lock; saving the
// project under a path and loading a project file.
//
// Loading reads and parses the whole file into new objects first. Only when
// that succeeded and the lock of the new path is held are the old lock
// released, the path set and the families and the header replaced; any
// failure leaves the open project, its path and its lock as they were.
// A file that is no project, has ended early, is no regular file or is
// larger than 64 MB is refused with a message; an object whose block cannot
// be read is left out with a note and the rest opens. Saving writes a
// temporary file in the target folder that replaces the target only when
// complete, and refuses a project with an object that would not read back
// as it is.
//
// A project is opened read-only (NurLesen; saving goes through "Save as")
// when its lock cannot be created (a read-only folder, a full disk), when
// the file is write-protected, or when objects of it could not be read, so
// that saving never drops them from the file by mistake. The lock is that of
// the file the path resolves to (Sperre), whatever link it was opened by.
//
// Saving under the open path first compares the file there with what was
// opened or last saved (the same file, its modification time and size):
// when another program has changed or replaced it meanwhile, the save
// stops with Veraendert until the caller overwrites on the user's word.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProjektDaten.h"
#include "document/Familie.h"
#include "document/Sperre.h"

namespace karvelo {

enum class DateiStatus {
  Ok,
  Gesperrt,    // the file is open in a running instance (this one included)
  Verwaist,    // a stale lock: ask the user, then call again with takeover
  Veraendert,  // the open file was changed on disk by someone else: ask, then
               // call again with overwriting
  Fehler,      // the file could not be read or written; Meldung says why
};

struct DateiErgebnis {
  DateiStatus Status = DateiStatus::Ok;
  std::string Meldung;  // the text to show; empty for Ok and Verwaist
  // After a load: the families (indexed by Familie) whose section the file
  // had, so they now hold the objects read with the first one current; the
  // others kept theirs. All false for a save or a failure.
  std::array<bool, 3> Gelesen{};
  // After a load that succeeded: notes to show (objects left out or
  // corrected, the project opened read-only), each a paragraph.
  std::vector<std::string> Hinweise;
  // Those of them that name a state the project holds as read (an object
  // read as it stands with a note on what it holds, panels of a family
  // computed with different wind data): every open of the file the project
  // is saved to gives them again. The others name what the file held
  // otherwise than the program writes it.
  std::vector<std::string> Zustandshinweise;
  bool Ok() const { return Status == DateiStatus::Ok; }
  static DateiErgebnis Mit(DateiStatus s, std::string meldung) {
    DateiErgebnis e;
    e.Status = s;
    e.Meldung = std::move(meldung);
    return e;
  }
};

// The German text of the message for a file open elsewhere
// (meldung::DateiGeoeffnet gives it in the language of the thread).
inline constexpr std::string_view kDateiGeoeffnet = "Diese Datei ist bereits geöffnet.";

class OffeneDatei {
 public:
  OffeneDatei() = default;
  ~OffeneDatei() = default;  // releases the lock
  OffeneDatei(const OffeneDatei&) = delete;
  OffeneDatei& operator=(const OffeneDatei&) = delete;

  // Full path of the open project; empty when none.
  const std::string& DateiPfad() const { return pfad_; }
  // Its file name part.
  const std::string& DateiName() const { return name_; }
  bool HaeltSperre() const { return sperre_ != nullptr; }
  // The open project is not to be saved under its path: "Save" asks for a
  // name like "Save as", and the file is never written over (Speichern
  // refuses it under any of its names).
  bool NurLesen() const { return nurLesen_; }
  // Whether `ziel` (".krv" appended by the extension rule, made absolute)
  // names the open file: its path, a link to it or another hard link of it.
  bool IstOffeneDatei(std::string_view ziel) const;
  // The window caption: `titel`, and with a project open 55 blanks and its
  // path.
  std::string Fenstertitel(std::string_view titel) const;

  // Saves the container under `ziel` (".krv" appended by the extension rule,
  // made absolute). A target held by another instance is refused (Gesperrt);
  // a stale lock on it gives Verwaist unless `verwaisteUebernehmen`. A
  // write-protected target, a name too long for its lock file, an object
  // that cannot be written as it is, and the open file when it was opened
  // read-only (IstOffeneDatei) are refused (Fehler). On success the lock
  // moves to the target, which becomes the open path (no longer read-only).
  // Stale temporary files of killed saves in the target's folder are removed.
  // `geschrieben`, when given, receives the bytes written on success. A
  // target that is the open file, changed on disk since it was opened or
  // last saved, gives Veraendert unless `veraendertUeberschreiben`.
  DateiErgebnis Speichern(std::string_view ziel, const TProjektDaten& kopf,
                          const std::array<FamilienLeser*, 3>& familien,
                          bool verwaisteUebernehmen = false, std::string* geschrieben = nullptr,
                          bool veraendertUeberschreiben = false);

  // Loads the project file at `pfad`: a family that has a section in the file
  // gets the objects read from it, the others keep theirs; the header (and
  // the views) come from the file where it has a project block. Stale
  // temporary files of killed saves next to the file are removed.
  DateiErgebnis Laden(std::string_view pfad, TProjektDaten& kopf,
                      const std::array<FamilienLeser*, 3>& familien,
                      bool verwaisteUebernehmen = false);

  // The project is left: its lock is released, no path.
  void Schliessen();

 private:
  // What the file at a path is on disk: which file, changed when, how long.
  struct DateiStand {
    bool Bekannt = false;  // the file was there
    uint64_t Geraet = 0, Knoten = 0;
    int64_t Sekunden = 0, Nanosekunden = 0, Groesse = 0;
    static DateiStand Von(const std::string& pfad);
    bool operator==(const DateiStand&) const = default;
  };

  std::string pfad_;
  std::string name_;
  std::unique_ptr<Sperre> sperre_;
  bool nurLesen_ = false;
  DateiStand stand_;  // of the open file when opened or last saved
};

// Reads a project from the bytes of a project file without any file or
// lock: check and parse first, then replace (the families with a section,
// the header when the file has one). A failure changes nothing. `pfad` names
// the file in messages; a ".krv" name requires all three sections.
DateiErgebnis ProjektEinlesen(std::string_view bytes, TProjektDaten& kopf,
                              const std::array<FamilienLeser*, 3>& familien,
                              std::string_view pfad = {});

// The bytes of the container of a project (UTF-8 with BOM, CR LF). Raises
// std::runtime_error with the message to show when an object cannot be
// written as it is (SaveRefusedError).
std::string ContainerText(const TProjektDaten& kopf, const std::array<FamilienLeser*, 3>& familien);

}  // namespace karvelo
