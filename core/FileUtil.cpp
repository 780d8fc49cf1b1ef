#include "core/FileUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvelo {
namespace {

void SetError(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data,
                     std::string* error) {
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string tmpl = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    SetError(error, "cannot create a file in " + folder.string());
    return false;
  }
  bool ok = true;
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "cannot write " + target.string());
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) {
    SetError(error, "cannot write " + target.string());
    ok = false;
  }
  // New files get the usual permissions instead of mkstemp's 0600.
  if (ok) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (::close(fd) != 0 && ok) {
    SetError(error, "cannot write " + target.string());
    ok = false;
  }
  if (ok && std::rename(tmpl.c_str(), target.c_str()) != 0) {
    SetError(error, "cannot replace " + target.string());
    ok = false;
  }
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

bool ReadFile(const std::filesystem::path& path, std::string& data, std::string* error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    SetError(error, "cannot open " + path.string());
    return false;
  }
  std::string out;
  char buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    SetError(error, "cannot read " + path.string());
    return false;
  }
  data = std::move(out);
  return true;
}

}  // namespace karvelo
