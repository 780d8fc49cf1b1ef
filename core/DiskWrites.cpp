#include "core/DiskWrites.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace karvelo::disk {
namespace {

std::optional<FullDisk> gDisk;
std::atomic<bool> gActive{false};
std::optional<std::filesystem::path> gNoLocks;
std::atomic<bool> gNoLocksActive{false};

std::filesystem::path Normalised(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path a = std::filesystem::absolute(p, ec);
  if (ec) a = p;
  return a.lexically_normal();
}

// Whether `path` lies below `folder` (normalised).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool Below(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path p = Normalised(path);
  auto o = folder.begin();
  auto q = p.begin();
  for (; o != folder.end(); ++o, ++q) {
    if (o->empty()) continue;  // the empty element after a trailing "/"
    if (q == p.end() || *o != *q) return false;
  }
  return true;
}

// The file an open descriptor stands for; empty when the system cannot tell.
std::filesystem::path FileOf(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::error_code ec;
  std::filesystem::path file = std::filesystem::read_symlink(link, ec);
  if (ec) return {};
  return file;
}

// A write: `size` bytes at `offset` (-1: the file position) into `fd`.
struct WriteAt {
  int fd;
  std::size_t size;
  off_t offset;
};

// Whether a write needs space the simulated disk does not have.
bool NoRoom(WriteAt w) {
  const int fd = w.fd;
  const std::size_t size = w.size;
  off_t offset = w.offset;
  if (!gActive.load(std::memory_order_acquire) || size == 0) return false;
  const std::filesystem::path file = FileOf(fd);
  if (file.empty() || !Below(file, gDisk->folder)) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (offset < 0) {
    offset = ::lseek(fd, 0, SEEK_CUR);
    if (offset < 0) return false;
  }
  const off_t room = std::max<off_t>(st.st_size, static_cast<off_t>(st.st_blocks) * 512);
  return offset + static_cast<off_t>(size) > room;
}

bool NoInode(const std::filesystem::path& path) {
  return gActive.load(std::memory_order_acquire) && gDisk->noInodes && Below(path, gDisk->folder);
}

}  // namespace

int Open(const char* path, int flags, mode_t mode) {
  if ((flags & O_CREAT) != 0 && NoInode(path)) {
    // An existing file is opened without a new inode.
    struct stat st {};
    if (::lstat(path, &st) != 0) {
      errno = ENOSPC;
      return -1;
    }
  }
  return ::open(path, flags, mode);
}

int MakeTemp(char* pathTemplate, int suffixLength, int flags) {
  if (NoInode(pathTemplate)) {
    errno = ENOSPC;
    return -1;
  }
  return ::mkostemps(pathTemplate, suffixLength, flags);
}

ssize_t Write(int fd, const void* data, std::size_t size) {
  if (NoRoom({fd, size, -1})) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, data, size);
}

ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) {
  if (NoRoom({fd, size, offset})) {
    errno = ENOSPC;
    return -1;
  }
  return ::pwrite(fd, data, size, offset);
}

int Flock(int fd, int operation) {
  if (gNoLocksActive.load(std::memory_order_acquire)) {
    const std::filesystem::path file = FileOf(fd);
    if (!file.empty() && Below(file, *gNoLocks)) {
      errno = ENOLCK;
      return -1;
    }
  }
  return ::flock(fd, operation);
}

ScopedFullDisk::ScopedFullDisk(FullDisk disk) {
  disk.folder = Normalised(disk.folder);
  gDisk = std::move(disk);
  gActive.store(true, std::memory_order_release);
}

ScopedFullDisk::~ScopedFullDisk() {
  gActive.store(false, std::memory_order_release);
  gDisk.reset();
}

ScopedNoLocks::ScopedNoLocks(std::filesystem::path folder) {
  gNoLocks = Normalised(folder);
  gNoLocksActive.store(true, std::memory_order_release);
}

ScopedNoLocks::~ScopedNoLocks() {
  gNoLocksActive.store(false, std::memory_order_release);
  gNoLocks.reset();
}

}  // namespace karvelo::disk
