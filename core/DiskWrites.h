#pragma once
// The system calls that make files, write into them and lock them, as the
// file layer (core/FileUtil) and the project lock (document/Sperre) use them.
// They pass straight to the system; a test may put a simulated full disk or
// a file system without kernel locks below them, so that what the program
// does when the disk runs out of space or a network mount has no lock
// service is tested on every machine, without the right to mount one.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace karvelo::disk {

// open(2); a call with O_CREAT is a creation.
int Open(const char* path, int flags, mode_t mode = 0);
// mkostemps(3): creates a file.
int MakeTemp(char* pathTemplate, int suffixLength, int flags);
// write(2) and pwrite(2).
ssize_t Write(int fd, const void* data, std::size_t size);
ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset);
// flock(2).
int Flock(int fd, int operation);

// A disk without space for the files below `folder`, for tests. While it is
// set, a write into a file below `folder` that would end past the space the
// file holds already (its size or its allocated blocks, whichever is more)
// fails with ENOSPC and writes nothing, and with `noInodes` creating a file
// there fails with ENOSPC too. Writing over what the file holds succeeds, as
// it does on a real full disk (the blocks are there). Files elsewhere are
// not touched.
struct FullDisk {
  std::filesystem::path folder;
  bool noInodes = false;
};

// Sets the simulated full disk for the lifetime of the object (one at a
// time; not for use while other threads write).
class ScopedFullDisk {
 public:
  explicit ScopedFullDisk(FullDisk disk);
  ~ScopedFullDisk();
  ScopedFullDisk(const ScopedFullDisk&) = delete;
  ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;
};

// A file system without kernel locks below `folder`, for tests: while it is
// set, Flock on a file below `folder` fails with ENOLCK, as flock does on an
// NFS mount whose lock service is not running. Files elsewhere are not
// touched. One at a time; not for use while other threads lock files.
class ScopedNoLocks {
 public:
  explicit ScopedNoLocks(std::filesystem::path folder);
  ~ScopedNoLocks();
  ScopedNoLocks(const ScopedNoLocks&) = delete;
  ScopedNoLocks& operator=(const ScopedNoLocks&) = delete;
};

}  // namespace karvelo::disk
