#pragma once
// The lock file that marks a project file as open in one instance of the
// program: the project path plus ".temp", holding the line "gesperrt: " and
// the project path (Windows-1252, CR LF).
//
// The file is created exclusively, and the instance that holds it keeps an
// advisory flock on it for as long as the project is open. A lock file that
// exists while nobody holds its flock was left by an instance that ended
// without removing it (a crash): it is stale and may be taken over. Only the
// holder removes its lock file.

#include <memory>
#include <string>

namespace karvelo {

enum class SperrZustand {
  Frei,      // no lock file
  Belegt,    // held by a running instance (this one included)
  Verwaist,  // a lock file nobody holds
};

class Sperre {
 public:
  ~Sperre();  // removes the lock file when it is still this lock's own
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;

  // Path of the lock file of a project file.
  static std::string SperrPfad(const std::string& projektPfad);
  // State of the lock of a project file.
  static SperrZustand Pruefen(const std::string& projektPfad);

  // Takes the lock of a project file: creates the lock file exclusively, or,
  // when `verwaisteUebernehmen` is true, takes over a stale one. Returns null
  // with `zustand` set to Belegt or Verwaist (not taken over) when the lock
  // cannot be had, and with `fehler` filled when the file cannot be made.
  static std::unique_ptr<Sperre> Anlegen(const std::string& projektPfad, bool verwaisteUebernehmen,
                                         SperrZustand* zustand = nullptr,
                                         std::string* fehler = nullptr);

  const std::string& ProjektPfad() const { return projektPfad_; }

 private:
  struct Zugang {};  // only Anlegen makes locks

 public:
  Sperre(Zugang, std::string projektPfad, int fd);

 private:

  std::string projektPfad_;
  int fd_ = -1;
};

}  // namespace karvelo
