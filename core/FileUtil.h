#pragma once
// Reading and writing whole files so that a failed or interrupted write never
// destroys the previous file, and a read never hangs or runs out of memory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace karvelo {

// Why a file could not be read or written, for messages in the user's
// language; the error text gives the system's detail.
enum class FileErrorKind {
  None = 0,
  NotFound,     // no such file or folder
  NoAccess,     // permission denied
  ReadOnly,     // a read-only file system
  NotRegular,   // a folder, FIFO, device, socket ...
  TooLarge,     // above the size limit of the read
  NameTooLong,  // a path component above the file system's limit
  NoSpace,      // disk or quota full
  Other,
};

// What went wrong: the kind, and the system's error number where the system
// reported one (0 for NotRegular and TooLarge found by the check itself).
struct FileError {
  FileErrorKind kind = FileErrorKind::None;
  int errnum = 0;
};

// Largest file ReadFile reads unless told otherwise: 64 MiB.
inline constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{64} << 20;

// Writes `data` so that `target` holds either its old or its new content at
// every moment, also when the program is killed:
// - a temporary file is written in the target's folder, flushed, and renamed
//   over the target only when complete; then the folder is flushed too;
// - a target that is a symbolic link is written through the link: the file
//   it points to is replaced, the link stays;
// - an existing target keeps its permission bits and group (its owner too
//   when written by root); a new file gets 0666 less the umask;
// - an existing target that is not a regular file is refused.
// The temporary file's name stays within 255 bytes for every target name up
// to that length and is recognised by RemoveStaleTempFiles. Returns false and
// fills `error` / `info` (when given) on any failure; the target is then
// unchanged and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data,
                     std::string* error = nullptr, FileError* info = nullptr);

// The same for a file written piece by piece (a long document written out
// while it is made): Open creates the temporary file beside the target,
// Write appends, Commit replaces the target exactly as WriteFileAtomic does.
// Until Commit the target is untouched; destroying the object or Abort
// without Commit removes the temporary file. The first failure sticks: later
// Writes do nothing and Commit returns false with that failure.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool Open(const std::filesystem::path& target, std::string* error = nullptr,
            FileError* info = nullptr);
  bool Write(std::string_view data);
  // The temporary file's descriptor while open (-1 otherwise), for reading
  // back and mending in place with pread/pwrite; Write keeps appending.
  int Descriptor() const { return fd_; }
  // A failure of the caller's own (reading back, mending): Commit then fails
  // with it and the target stays as it was.
  void Fail(const std::string& what, int errnum);
  bool Commit(std::string* error = nullptr, FileError* info = nullptr);
  void Abort();
  bool IsOpen() const { return fd_ >= 0; }
  bool Ok() const { return ok_; }
  // The target as opened (empty before Open).
  const std::filesystem::path& Target() const { return target_; }

 private:
  std::filesystem::path target_;  // as given
  std::filesystem::path real_;    // after following links
  std::filesystem::path folder_;
  std::string tmp_;
  int fd_ = -1;
  bool exists_ = false;
  unsigned int mode_ = 0;  // the old target's permission bits, owner and group
  unsigned int uid_ = 0, gid_ = 0;
  bool ok_ = false;
  std::string error_;
  FileError info_;
};

// Removes the temporary files that WriteFileAtomic of an ended process left
// in `folder` (a save killed mid-write): files of this program's temporary
// name pattern, owned by this user, that no running write holds. Returns how
// many were removed; errors are ignored.
int32_t RemoveStaleTempFiles(const std::filesystem::path& folder);

// True when a file exists at `path` that this user may not write: replacing
// it by WriteFileAtomic's rename would go through where its folder may be
// written, so a caller that keeps write-protected files asks first.
bool WriteProtected(const std::string& path);

// The folder a file at `path` would be written into (after following the
// links of its last component), when that folder exists but this user may
// not create files in it (its rights, or a file system mounted read-only);
// empty otherwise, also when the folder is missing (the write tells that).
std::string FolderNotWritable(const std::string& path);

// True when `name` has the pattern of WriteFileAtomic's temporary files.
bool IsTempFileName(std::string_view name);

// The file a path names after following symbolic links of its last
// component (a chain of at most 40 links; relative links are taken from the
// link's folder). A path that is no link is returned unchanged; the file
// need not exist.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Reads a whole regular file of at most `maxBytes` bytes. False with `error`
// / `info` filled when it cannot be read, is no regular file (a FIFO is
// refused without waiting for a writer) or is larger.
bool ReadFile(const std::filesystem::path& path, std::string& data, std::string* error = nullptr,
              FileError* info = nullptr, std::uintmax_t maxBytes = kMaxReadBytes);

// The kind of an errno value.
FileErrorKind FileErrorKindOf(int errnoValue);

}  // namespace karvelo
