#include "document/Sperre.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/Text.h"

namespace karvelo {
namespace {

// True when fd still is the file at `pfad` (not removed or replaced).
bool GleicheDatei(int fd, const std::string& pfad) {
  struct stat a {};
  struct stat b {};
  if (::fstat(fd, &a) != 0 || ::stat(pfad.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool InhaltSchreiben(int fd, const std::string& projektPfad) {
  const std::string text = "gesperrt: " + Utf8ToCp1252(projektPfad) + "\r\n";
  if (::ftruncate(fd, 0) != 0) return false;
  if (::lseek(fd, 0, SEEK_SET) < 0) return false;
  const char* p = text.data();
  std::size_t rest = text.size();
  while (rest > 0) {
    const ssize_t n = ::write(fd, p, rest);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    rest -= static_cast<std::size_t>(n);
  }
  return true;
}

// flock without waiting; a few short retries cover an instance that only
// looks at the lock for a moment (Pruefen).
bool Sperren(int fd) {
  for (int versuch = 0; versuch < 20; ++versuch) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void Fehler(std::string* fehler, const std::string& was) {
  if (fehler != nullptr) *fehler = was + ": " + std::strerror(errno);
}

}  // namespace

Sperre::Sperre(Zugang, std::string projektPfad, int fd) : projektPfad_(std::move(projektPfad)), fd_(fd) {}

Sperre::~Sperre() {
  if (fd_ < 0) return;
  const std::string pfad = SperrPfad(projektPfad_);
  if (GleicheDatei(fd_, pfad)) ::unlink(pfad.c_str());
  ::close(fd_);
}

std::string Sperre::SperrPfad(const std::string& projektPfad) { return projektPfad + ".temp"; }

SperrZustand Sperre::Pruefen(const std::string& projektPfad) {
  const std::string pfad = SperrPfad(projektPfad);
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return SperrZustand::Frei;
    // A lock file we cannot even open counts as held.
    return SperrZustand::Belegt;
  }
  SperrZustand z = SperrZustand::Belegt;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) z = SperrZustand::Verwaist;
  ::close(fd);
  return z;
}

std::unique_ptr<Sperre> Sperre::Anlegen(const std::string& projektPfad, bool verwaisteUebernehmen,
                                        SperrZustand* zustand, std::string* fehler) {
  const std::string pfad = SperrPfad(projektPfad);
  auto melden = [&](SperrZustand z) {
    if (zustand != nullptr) *zustand = z;
  };
  for (int versuch = 0; versuch < 5; ++versuch) {
    int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      if (!Sperren(fd)) {
        // Someone took the new file over before we locked it: it is theirs.
        ::close(fd);
        melden(SperrZustand::Belegt);
        return nullptr;
      }
      if (!InhaltSchreiben(fd, projektPfad)) {
        Fehler(fehler, "cannot write " + pfad);
        ::unlink(pfad.c_str());
        ::close(fd);
        melden(SperrZustand::Frei);
        return nullptr;
      }
      melden(SperrZustand::Frei);
      return std::make_unique<Sperre>(Zugang{}, projektPfad, fd);
    }
    if (errno != EEXIST) {
      Fehler(fehler, "cannot create " + pfad);
      melden(SperrZustand::Frei);
      return nullptr;
    }
    fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // removed meanwhile: try to create again
      Fehler(fehler, "cannot open " + pfad);
      melden(SperrZustand::Belegt);
      return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      melden(SperrZustand::Belegt);
      return nullptr;
    }
    if (!GleicheDatei(fd, pfad)) {  // removed or replaced after we opened it
      ::close(fd);
      continue;
    }
    if (!verwaisteUebernehmen) {
      ::close(fd);
      melden(SperrZustand::Verwaist);
      return nullptr;
    }
    if (!InhaltSchreiben(fd, projektPfad)) {
      Fehler(fehler, "cannot write " + pfad);
      ::close(fd);
      melden(SperrZustand::Verwaist);
      return nullptr;
    }
    melden(SperrZustand::Verwaist);
    return std::make_unique<Sperre>(Zugang{}, projektPfad, fd);
  }
  melden(SperrZustand::Belegt);
  return nullptr;
}

}  // namespace karvelo
