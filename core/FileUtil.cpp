#include "core/FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/DiskWrites.h"

namespace karvelo {
namespace {

// Temporary files are ".karvelo-XXXXXX-" followed by as much of the target's
// name as fits into 255 bytes. The fixed prefix lets a later run find the
// ones a killed save left; the name part only helps a person who sees one.
constexpr std::string_view kTempPrefix = ".karvelo-";
constexpr std::size_t kTempRandom = 6;
constexpr std::size_t kTempHead = kTempPrefix.size() + kTempRandom + 1;  // ".karvelo-XXXXXX-"
constexpr std::size_t kNameMax = 255;

void SetError(std::string* error, FileError* info, const std::string& what, int err) {
  if (error != nullptr) *error = what + ": " + std::strerror(err);
  if (info != nullptr) *info = {FileErrorKindOf(err), err};
}

void SetError(std::string* error, FileError* info, const std::string& what, FileErrorKind k,
              const std::string& detail) {
  if (error != nullptr) *error = what + ": " + detail;
  if (info != nullptr) *info = {k, 0};
}

// The first `max` bytes of a UTF-8 name, cut at a character boundary.
std::string CutName(const std::string& name, std::size_t max) {
  if (name.size() <= max) return name;
  std::size_t n = max;
  while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  return name.substr(0, n);
}

bool SameFile(int fd, const std::string& path) {
  struct stat a {};
  struct stat b {};
  if (::fstat(fd, &a) != 0 || ::lstat(path.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = disk::Write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

mode_t CurrentUmask() {
  // Linux shows the mask in /proc without changing it; elsewhere set and
  // restore.
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      unsigned int m = 0;
      if (std::sscanf(line, "Umask: %o", &m) == 1) {
        std::fclose(f);
        return static_cast<mode_t>(m);
      }
    }
    std::fclose(f);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int d = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
}

// Creates and locks a fresh temporary file in `folder` for target name
// `name`; -1 with errno set on failure. The lock tells RemoveStaleTempFiles
// that a running write holds the file; a file removed by such a cleaner
// between creating and locking is given up and made anew.
int CreateTemp(const std::filesystem::path& folder, const std::string& name, std::string& path) {
  const std::string tail = CutName(name, kNameMax - kTempHead);
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::string tmpl = (folder / (std::string(kTempPrefix) + "XXXXXX-" + tail)).string();
    const int fd = disk::MakeTemp(tmpl.data(), static_cast<int>(tail.size() + 1), O_CLOEXEC);
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (SameFile(fd, tmpl)) {
      path = std::move(tmpl);
      return fd;
    }
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

FileErrorKind FileErrorKindOf(int e) {
  switch (e) {
    case 0:
      return FileErrorKind::None;
    case ENOENT:
    case ENOTDIR:
      return FileErrorKind::NotFound;
    case EACCES:
    case EPERM:
      return FileErrorKind::NoAccess;
    case EROFS:
      return FileErrorKind::ReadOnly;
    case EISDIR:
    case ENXIO:
    case ENODEV:
      return FileErrorKind::NotRegular;
    case EFBIG:
      return FileErrorKind::TooLarge;
    case ENAMETOOLONG:
      return FileErrorKind::NameTooLong;
    case ENOSPC:
    case EDQUOT:
      return FileErrorKind::NoSpace;
    default:
      return FileErrorKind::Other;
  }
}

std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path p = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) return p;
    const std::filesystem::path link(std::string(buf.data(), static_cast<std::size_t>(n)));
    p = link.is_absolute() ? link : (p.parent_path() / link);
    p = p.lexically_normal();
  }
  return p;
}

bool WriteProtected(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0 && errno != ENOENT;
}

std::string FolderNotWritable(const std::string& path) {
  const std::filesystem::path real = FollowLinks(path);
  const std::filesystem::path folder =
      real.has_parent_path() ? real.parent_path() : std::filesystem::path(".");
  if (::access(folder.c_str(), W_OK) == 0) return {};
  const int err = errno;
  if (err != EACCES && err != EROFS && err != EPERM) return {};
  return folder.string();
}

bool IsTempFileName(std::string_view name) {
  if (name.size() < kTempHead || name.substr(0, kTempPrefix.size()) != kTempPrefix) return false;
  for (std::size_t i = kTempPrefix.size(); i < kTempPrefix.size() + kTempRandom; ++i) {
    const char c = name[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return name[kTempHead - 1] == '-';
}

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data, std::string* error,
                     FileError* info) {
  AtomicFile file;
  if (!file.Open(target, error, info)) return false;
  file.Write(data);
  return file.Commit(error, info);
}

AtomicFile::~AtomicFile() { Abort(); }

bool AtomicFile::Open(const std::filesystem::path& target, std::string* error, FileError* info) {
  Abort();
  target_ = target;
  real_ = FollowLinks(target);
  folder_ = real_.has_parent_path() ? real_.parent_path() : std::filesystem::path(".");
  error_.clear();
  info_ = {};

  struct stat alt {};
  exists_ = ::stat(real_.c_str(), &alt) == 0;
  if (exists_ && !S_ISREG(alt.st_mode)) {
    SetError(error, info, "cannot replace " + target.string(), FileErrorKind::NotRegular,
             "not a regular file");
    return false;
  }
  mode_ = alt.st_mode & 07777;
  uid_ = alt.st_uid;
  gid_ = alt.st_gid;

  fd_ = CreateTemp(folder_, real_.filename().string(), tmp_);
  if (fd_ < 0) {
    SetError(error, info, "cannot create a file in " + folder_.string(), errno);
    return false;
  }
  ok_ = true;
  return true;
}

void AtomicFile::Fail(const std::string& what, int errnum) {
  if (!ok_) return;
  SetError(&error_, &info_, what, errnum);
  ok_ = false;
}

bool AtomicFile::Write(std::string_view data) {
  if (!ok_) return false;
  if (!WriteAll(fd_, data)) Fail("cannot write " + target_.string(), errno);
  return ok_;
}

bool AtomicFile::Commit(std::string* error, FileError* info) {
  if (fd_ < 0) {
    if (error != nullptr) *error = "no file is being written";
    if (info != nullptr) *info = {FileErrorKind::Other, 0};
    return false;
  }
  if (ok_) {
    if (exists_) {
      // Keep what the user's file system holds: permission bits and group
      // (and the owner where we may set it).
      // A group the user is no member of cannot be kept; the file then has
      // the user's group with the old bits. chown may clear set-id bits, so
      // the mode comes after it.
      const uid_t owner = ::geteuid() == 0 ? static_cast<uid_t>(uid_) : static_cast<uid_t>(-1);
      if (::fchown(fd_, owner, static_cast<gid_t>(gid_)) != 0) {
        // kept as far as allowed
      }
      ::fchmod(fd_, static_cast<mode_t>(mode_));
    } else {
      ::fchmod(fd_, 0666 & ~CurrentUmask());
    }
  }
  if (ok_ && ::fsync(fd_) != 0) Fail("cannot write " + target_.string(), errno);
  if (ok_ && std::rename(tmp_.c_str(), real_.c_str()) != 0)
    Fail("cannot replace " + target_.string(), errno);
  if (!ok_) ::unlink(tmp_.c_str());
  // The temporary file stays locked until it is renamed, so that no cleaner
  // takes it for a killed write; everything was flushed before.
  ::close(fd_);
  fd_ = -1;
  tmp_.clear();
  const bool done = ok_;
  ok_ = false;
  if (done) {
    SyncFolder(folder_);
  } else {
    if (error != nullptr) *error = error_;
    if (info != nullptr) *info = info_;
  }
  return done;
}

void AtomicFile::Abort() {
  if (fd_ < 0) return;
  ::unlink(tmp_.c_str());
  ::close(fd_);
  fd_ = -1;
  tmp_.clear();
  ok_ = false;
}

int32_t RemoveStaleTempFiles(const std::filesystem::path& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    if (IsTempFileName(e->d_name)) names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  int32_t removed = 0;
  for (const std::string& name : names) {
    const std::string path = (folder / name).string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat st {};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    // A write in progress holds its lock; a killed one's lock ended with it.
    if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path) &&
        ::unlink(path.c_str()) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  return removed;
}

bool ReadFile(const std::filesystem::path& path, std::string& data, std::string* error,
              FileError* info, std::uintmax_t maxBytes) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    SetError(error, info, "cannot open " + path.string(), errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    SetError(error, info, "cannot read " + path.string(), errno);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    SetError(error, info, "cannot read " + path.string(), FileErrorKind::NotRegular,
             "not a regular file");
    ::close(fd);
    return false;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    SetError(error, info, "cannot read " + path.string(), FileErrorKind::TooLarge,
             "larger than " + std::to_string(maxBytes) + " bytes");
    ::close(fd);
    return false;
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, info, "cannot read " + path.string(), errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    // A file that grows while it is read stops at the limit as well.
    if (out.size() > maxBytes) {
      SetError(error, info, "cannot read " + path.string(), FileErrorKind::TooLarge,
               "larger than " + std::to_string(maxBytes) + " bytes");
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  data = std::move(out);
  return true;
}

}  // namespace karvelo
