#pragma once
// The lock file that marks a project file as open in one instance of the
// program: the project path plus ".temp", holding the line "gesperrt: " and
// the project path (Windows-1252, CR LF).
//
// The lock belongs to the file, not to the name it was opened by: its path
// is taken from the project path with every symbolic link resolved (folders
// and the file itself), so that two instances that open one file through
// different links or folders meet at one lock.
//
// A hard link gives one file a second name that no resolving finds, so the
// holder also keeps an advisory flock on the project file itself, which the
// kernel keys by device and inode: whatever name another instance reaches
// the file by, its lock is found there. The lock file beside the name stays
// the visible mark (and the only one where a file system has no flock for
// a file opened for reading); a save replaces the file by a new one, whose
// inode the holder then locks (Nachziehen).
//
// The file is created exclusively, and the instance that holds it keeps an
// advisory flock on it for as long as the project is open. A lock file that
// exists while nobody holds its flock was left by an instance that ended
// without removing it (a crash): it is stale and may be taken over. Only the
// holder removes its lock file.
//
// Where the file system gives no kernel lock (flock fails with ENOLCK on an
// NFS mount without its lock service), the exclusive creation alone makes
// the lock file the instance's own, and a lock file found there counts as
// held: whether the instance that made it still runs cannot be told, so a
// lock a crash left on such a mount is removed by hand.
//
// Someone else may plant a file at the lock path to make a takeover write
// elsewhere: the lock path is never followed as a symbolic link, and only a
// regular file with one link, owned by this user and holding nothing but a
// lock line (or nothing) is taken over and rewritten. Anything else is
// reported (Ungueltig) and left alone.

#include <cstdint>
#include <memory>
#include <string>

namespace karvelo {

enum class SperrZustand {
  Frei,       // no lock file
  Belegt,     // held by a running instance (this one included)
  Ungewiss,   // a lock file where the file system has no kernel lock to ask:
              // held, or left by a crash, cannot be told; counts as held
  Verwaist,   // a lock file nobody holds
  Ungueltig,  // something at the lock path that is no lock of this user (SperrMangel)
};

// Why the thing at a lock path is not taken for a lock.
enum class SperrMangel : int32_t {
  Keiner = 0,
  Verknuepfung,     // a symbolic link
  KeineDatei,       // a folder, FIFO, device ...
  MehrereLinks,     // a regular file with further hard links
  FremderBesitzer,  // owned by another user
  FremderInhalt,    // holds something other than a lock line
};

class Sperre {
 public:
  ~Sperre();  // removes the lock file when it is still this lock's own
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;

  // The file a project path names: absolute, with every symbolic link
  // resolved. A file that does not exist yet (a save target) keeps its
  // name in its resolved folder; a dangling link gives the file it points
  // to.
  static std::string Aufgeloest(const std::string& projektPfad);
  // Path of the lock file of a project file: Aufgeloest + ".temp".
  static std::string SperrPfad(const std::string& projektPfad);
  // State of the lock of a project file; `mangel` says why it is Ungueltig.
  static SperrZustand Pruefen(const std::string& projektPfad, SperrMangel* mangel = nullptr);

  // Takes the lock of a project file: locks the file itself (when it
  // exists), then creates the lock file exclusively, or, when
  // `verwaisteUebernehmen` is true, takes over a stale one. Returns null
  // with `zustand` set to Belegt (the file or its lock file is held),
  // Ungewiss (a lock file without a kernel lock to ask) or
  // Verwaist (not taken over) or Ungueltig (with `mangel`) when the lock
  // cannot be had, and with `fehler` and `fehlerArt` filled when the file
  // cannot be made (zustand Frei). The file `eigene` holds (this instance's
  // lock of the same file under another name) is not held against it.
  static std::unique_ptr<Sperre> Anlegen(const std::string& projektPfad, bool verwaisteUebernehmen,
                                         SperrZustand* zustand = nullptr,
                                         std::string* fehler = nullptr,
                                         SperrMangel* mangel = nullptr, int* fehlerErrno = nullptr,
                                         const Sperre* eigene = nullptr);

  // The resolved path of the locked project file.
  const std::string& ProjektPfad() const { return projektPfad_; }
  // Whether this lock holds the file `pfad` names now (by device and inode).
  bool HaeltDatei(const std::string& pfad) const;
  // After the project file was written anew (a new inode at its name): the
  // flock moves to the file that is there now.
  void Nachziehen();

 private:
  struct Zugang {};  // only Anlegen makes locks

 public:
  Sperre(Zugang, std::string projektPfad, int fd, int dateiFd);

 private:
  std::string projektPfad_;
  std::string sperrPfad_;
  int fd_ = -1;       // the lock file
  int dateiFd_ = -1;  // the project file, flocked; -1 when it has none
};

}  // namespace karvelo
