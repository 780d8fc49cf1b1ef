#include "document/Sperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/DiskWrites.h"
#include "core/Text.h"

namespace karvelo {
namespace {

// True when fd still is the file at `pfad` (not removed or replaced).
bool GleicheDatei(int fd, const std::string& pfad) {
  struct stat a {};
  struct stat b {};
  if (::fstat(fd, &a) != 0 || ::lstat(pfad.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes the lock line over what the file holds and then cuts it to the
// line: on a full disk a stale lock taken over keeps its old line (its
// block stays allocated) instead of being emptied first.
bool InhaltSchreiben(int fd, const std::string& projektPfad) {
  const std::string text = "gesperrt: " + Utf8ToCp1252(projektPfad) + "\r\n";
  const char* p = text.data();
  std::size_t rest = text.size();
  off_t stelle = 0;
  while (rest > 0) {
    const ssize_t n = disk::PWrite(fd, p, rest, stelle);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    stelle += n;
    rest -= static_cast<std::size_t>(n);
  }
  return ::ftruncate(fd, stelle) == 0;
}

// The target of a symbolic link `p`, taken from the link's folder when
// relative; empty when `p` is no link.
std::filesystem::path Verweisziel(const std::filesystem::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
  std::vector<char> puffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
  const ssize_t n = ::readlink(p.c_str(), puffer.data(), puffer.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= puffer.size()) return {};
  const std::filesystem::path ziel(std::string(puffer.data(), static_cast<std::size_t>(n)));
  return ziel.is_absolute() ? ziel : p.parent_path() / ziel;
}

// flock without waiting; a few short retries cover an instance that only
// looks at the lock for a moment (Pruefen). 0 when locked, EWOULDBLOCK when
// someone holds it, another errno when the file system has no flock for it.
int SperrenMitGrund(int fd) {
  for (int versuch = 0; versuch < 20; ++versuch) {
    if (disk::Flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return EWOULDBLOCK;
}

bool Sperren(int fd) { return SperrenMitGrund(fd) == 0; }

// An open descriptor that is closed unless handed on.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : fd_(fd) {}
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  int Get() const { return fd_; }
  int Abgeben() { return std::exchange(fd_, -1); }
  void Setzen(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The project file opened for its flock: a regular file only (a FIFO or a
// device is never opened); -1 when there is none.
int ProjektdateiOeffnen(const std::string& projektPfad) {
  struct stat st {};
  if (::stat(projektPfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  const int fd = ::open(projektPfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether another lock holds the project file itself, under whatever name.
bool ProjektdateiBelegt(const std::string& projektPfad) {
  const Deskriptor fd(ProjektdateiOeffnen(projektPfad));
  if (fd.Get() < 0) return false;
  return disk::Flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Device and inode of an open file and of what a path names now.
bool GleicheKennung(int fd, const std::string& pfad) {
  struct stat a {};
  struct stat b {};
  if (::fstat(fd, &a) != 0 || ::stat(pfad.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void Fehler(std::string* fehler, int* fehlerErrno, const std::string& was) {
  if (fehlerErrno != nullptr) *fehlerErrno = errno;
  if (fehler != nullptr) *fehler = was + ": " + std::strerror(errno);
}

constexpr int kOeffnen = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// What is wrong with an opened lock path for taking it over (its owner and
// links; the content is checked separately).
SperrMangel DateiMangel(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return SperrMangel::KeineDatei;
  if (st.st_nlink != 1) return SperrMangel::MehrereLinks;
  if (st.st_uid != ::geteuid()) return SperrMangel::FremderBesitzer;
  return SperrMangel::Keiner;
}

// A lock file holds "gesperrt: " and a path, or nothing (a lock whose line
// was never written). Anything else is someone's file.
bool IstSperrInhalt(int fd) {
  char buf[8192];
  std::size_t n = 0;
  for (;;) {
    const ssize_t r = ::pread(fd, buf + n, sizeof buf - n, static_cast<off_t>(n));
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) break;
    n += static_cast<std::size_t>(r);
    if (n == sizeof buf) return false;  // far longer than any lock line
  }
  const std::string_view inhalt(buf, n);
  return inhalt.empty() || inhalt.substr(0, 10) == "gesperrt: ";
}

}  // namespace

Sperre::Sperre(Zugang, std::string projektPfad, int fd, int dateiFd)
    : projektPfad_(std::move(projektPfad)),
      sperrPfad_(projektPfad_ + ".temp"),
      fd_(fd),
      dateiFd_(dateiFd) {}

Sperre::~Sperre() {
  if (dateiFd_ >= 0) ::close(dateiFd_);
  if (fd_ < 0) return;
  // The path the lock was made at: a link changed meanwhile does not move it.
  if (GleicheDatei(fd_, sperrPfad_)) ::unlink(sperrPfad_.c_str());
  ::close(fd_);
}

bool Sperre::HaeltDatei(const std::string& pfad) const {
  return dateiFd_ >= 0 && GleicheKennung(dateiFd_, pfad);
}

void Sperre::Nachziehen() {
  if (dateiFd_ >= 0 && GleicheKennung(dateiFd_, projektPfad_)) return;
  // The file held before is no longer the project's (another name of it,
  // a hard link, now names a file of its own): it is let go.
  if (dateiFd_ >= 0) ::close(std::exchange(dateiFd_, -1));
  Deskriptor neu(ProjektdateiOeffnen(projektPfad_));
  // Between the write and this moment the lock file kept the name; no
  // other name of the new file can exist yet.
  if (neu.Get() >= 0 && Sperren(neu.Get())) dateiFd_ = neu.Abgeben();
}

std::string Sperre::Aufgeloest(const std::string& projektPfad) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(projektPfad), ec);
  if (ec) p = fs::path(projektPfad);
  if (fs::path echt = fs::canonical(p, ec); !ec) return echt.string();
  // Not there (yet): resolve its folder, then follow the name where it is a
  // dangling link, as a save through it would write its target.
  for (int schritt = 0; schritt < 40; ++schritt) {
    const fs::path name = p.filename();
    if (name.empty() || name == "." || name == "..") return fs::weakly_canonical(p, ec).string();
    if (fs::path ordner = fs::canonical(p.parent_path(), ec); !ec) p = ordner / name;
    fs::path ziel = Verweisziel(p);
    if (ziel.empty()) break;
    p = std::move(ziel);
  }
  return p.lexically_normal().string();
}

std::string Sperre::SperrPfad(const std::string& projektPfad) {
  return Aufgeloest(projektPfad) + ".temp";
}

SperrZustand Sperre::Pruefen(const std::string& projektPfad, SperrMangel* mangel) {
  const std::string datei = Aufgeloest(projektPfad);
  // Held under another name (a hard link) or under this one.
  if (ProjektdateiBelegt(datei)) return SperrZustand::Belegt;
  const std::string pfad = datei + ".temp";
  auto ungueltig = [&](SperrMangel m) {
    if (mangel != nullptr) *mangel = m;
    return SperrZustand::Ungueltig;
  };
  const int fd = ::open(pfad.c_str(), O_RDONLY | kOeffnen);
  if (fd < 0) {
    if (errno == ENOENT) return SperrZustand::Frei;
    if (errno == ELOOP) return ungueltig(SperrMangel::Verknuepfung);
    // A lock file we cannot even open counts as held.
    return SperrZustand::Belegt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ungueltig(SperrMangel::KeineDatei);
  }
  // Held; or the file system has no kernel lock to ask (an NFS mount
  // without its lock service), and then the lock file alone marks the
  // project as open: whether its instance still runs cannot be told.
  if (disk::Flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool gehalten = errno == EWOULDBLOCK || errno == EINTR;
    ::close(fd);
    return gehalten ? SperrZustand::Belegt : SperrZustand::Ungewiss;
  }
  // Nobody holds it: a stale lock only when it is one of ours.
  SperrMangel m = DateiMangel(fd);
  if (m == SperrMangel::Keiner && !IstSperrInhalt(fd)) m = SperrMangel::FremderInhalt;
  ::close(fd);
  if (m != SperrMangel::Keiner) return ungueltig(m);
  return SperrZustand::Verwaist;
}

std::unique_ptr<Sperre> Sperre::Anlegen(const std::string& projektPfadText,
                                        bool verwaisteUebernehmen, SperrZustand* zustand,
                                        std::string* fehler, SperrMangel* mangel, int* fehlerErrno,
                                        const Sperre* eigene) {
  const std::string projektPfad = Aufgeloest(projektPfadText);
  const std::string pfad = projektPfad + ".temp";
  auto melden = [&](SperrZustand z) {
    if (zustand != nullptr) *zustand = z;
  };
  // The file itself first, whatever name it was reached by: another
  // instance holding it by another name refuses it here. A file system
  // without flock for it leaves the lock file alone to mark it.
  Deskriptor datei;
  if (eigene == nullptr || !eigene->HaeltDatei(projektPfad)) {
    datei.Setzen(ProjektdateiOeffnen(projektPfad));
  }
  if (datei.Get() >= 0) {
    const int grund = SperrenMitGrund(datei.Get());
    if (grund == EWOULDBLOCK) {
      melden(SperrZustand::Belegt);
      return nullptr;
    }
    if (grund != 0) datei.Setzen(-1);
  }
  auto ungueltig = [&](int fd, SperrMangel m) -> std::unique_ptr<Sperre> {
    if (fd >= 0) ::close(fd);
    if (mangel != nullptr) *mangel = m;
    melden(SperrZustand::Ungueltig);
    return nullptr;
  };
  for (int versuch = 0; versuch < 5; ++versuch) {
    // O_EXCL never follows a link: a planted link makes this fail with
    // EEXIST and is looked at below.
    int fd = disk::Open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
      if (SperrenMitGrund(fd) == EWOULDBLOCK) {
        // Someone took the new file over before we locked it: it is theirs.
        ::close(fd);
        melden(SperrZustand::Belegt);
        return nullptr;
      }
      // Any other failure: the file system has no kernel lock for it (an
      // NFS mount without its lock service). The exclusive creation made
      // the file ours, and the lock file alone marks the project as open,
      // as the project file goes without its flock above.
      if (!InhaltSchreiben(fd, projektPfad)) {
        Fehler(fehler, fehlerErrno, "cannot write " + pfad);
        ::unlink(pfad.c_str());
        ::close(fd);
        melden(SperrZustand::Frei);
        return nullptr;
      }
      melden(SperrZustand::Frei);
      return std::make_unique<Sperre>(Zugang{}, projektPfad, fd, datei.Abgeben());
    }
    if (errno != EEXIST) {
      Fehler(fehler, fehlerErrno, "cannot create " + pfad);
      melden(SperrZustand::Frei);
      return nullptr;
    }
    fd = ::open(pfad.c_str(), O_RDWR | kOeffnen);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // removed meanwhile: try to create again
      if (errno == ELOOP) return ungueltig(-1, SperrMangel::Verknuepfung);
      if (errno == ENXIO || errno == EISDIR) return ungueltig(-1, SperrMangel::KeineDatei);
      Fehler(fehler, fehlerErrno, "cannot open " + pfad);
      melden(SperrZustand::Belegt);
      return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
      return ungueltig(fd, SperrMangel::KeineDatei);
    // Without a kernel lock to ask, a lock file found counts as held (as
    // in Pruefen).
    if (disk::Flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool gehalten = errno == EWOULDBLOCK || errno == EINTR;
      ::close(fd);
      melden(gehalten ? SperrZustand::Belegt : SperrZustand::Ungewiss);
      return nullptr;
    }
    if (!GleicheDatei(fd, pfad)) {  // removed or replaced after we opened it
      ::close(fd);
      continue;
    }
    if (const SperrMangel m = DateiMangel(fd); m != SperrMangel::Keiner) return ungueltig(fd, m);
    if (!IstSperrInhalt(fd)) return ungueltig(fd, SperrMangel::FremderInhalt);
    if (!verwaisteUebernehmen) {
      ::close(fd);
      melden(SperrZustand::Verwaist);
      return nullptr;
    }
    if (!InhaltSchreiben(fd, projektPfad)) {
      Fehler(fehler, fehlerErrno, "cannot write " + pfad);
      ::close(fd);
      melden(SperrZustand::Verwaist);
      return nullptr;
    }
    melden(SperrZustand::Verwaist);
    return std::make_unique<Sperre>(Zugang{}, projektPfad, fd, datei.Abgeben());
  }
  melden(SperrZustand::Belegt);
  return nullptr;
}

}  // namespace karvelo
