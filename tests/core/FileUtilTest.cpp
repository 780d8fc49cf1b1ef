#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/FileUtil.h"

namespace {

namespace fs = std::filesystem;
using karvelo::FileErrorKind;
using karvelo::ReadFile;
using karvelo::WriteFileAtomic;

class FileUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "karvelo-fileutil-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static std::string Lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Schreiben(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
  }
  // Files in the folder other than the ones named.
  int32_t Andere(std::initializer_list<std::string> bekannt) const {
    int32_t n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) {
      bool da = false;
      for (const auto& b : bekannt) da = da || e.path().filename() == b;
      if (!da) ++n;
    }
    return n;
  }
  fs::path dir_;
};

TEST_F(FileUtilTest, SavingThroughASymlinkReplacesTheRealFileAndKeepsTheLink) {
  const fs::path real = dir_ / "projekt.krv";
  Schreiben(real, "alt");
  fs::create_symlink("projekt.krv", dir_ / "link.krv");       // relative
  fs::create_symlink(dir_ / "link.krv", dir_ / "link2.krv");  // a chain, absolute
  ASSERT_TRUE(WriteFileAtomic(dir_ / "link2.krv", "neu"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.krv"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link2.krv"));
  EXPECT_EQ(fs::read_symlink(dir_ / "link.krv"), "projekt.krv");
  EXPECT_EQ(Lesen(real), "neu");
  EXPECT_EQ(Andere({"projekt.krv", "link.krv", "link2.krv"}), 0);
  // A link to a file that does not exist yet creates that file.
  fs::create_symlink("spaeter.krv", dir_ / "vor.krv");
  ASSERT_TRUE(WriteFileAtomic(dir_ / "vor.krv", "x"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "vor.krv"));
  EXPECT_EQ(Lesen(dir_ / "spaeter.krv"), "x");
}

TEST_F(FileUtilTest, SavingKeepsPermissionBitsAndGroup) {
  // Another group than the user's own where the user may set one (root may
  // set any; others their supplementary groups).
  gid_t gruppe = ::getegid();
  if (::geteuid() == 0) gruppe = 4;  // "adm" on Debian; any group id will do for root
  for (const mode_t modus : {mode_t{0640}, mode_t{0600}, mode_t{0664}, mode_t{0750}}) {
    SCOPED_TRACE(modus);
    const fs::path p = dir_ / "rechte.krv";
    Schreiben(p, "alt");
    ASSERT_EQ(::chmod(p.c_str(), modus), 0);
    ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), gruppe), 0);
    ASSERT_TRUE(WriteFileAtomic(p, "neu"));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, modus);
    EXPECT_EQ(st.st_gid, gruppe);
    EXPECT_EQ(Lesen(p), "neu");
  }
  // Through a link as well.
  const fs::path p = dir_ / "rechte.krv";
  ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
  fs::create_symlink("rechte.krv", dir_ / "verweis.krv");
  ASSERT_TRUE(WriteFileAtomic(dir_ / "verweis.krv", "wieder"));
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_gid, gruppe);
}

TEST_F(FileUtilTest, NamesUpToTheLimitCanBeWritten) {
  // Single-byte and two-byte characters, 248 to 255 bytes.
  for (std::size_t n = 248; n <= 255; ++n) {
    SCOPED_TRACE(n);
    const std::string ascii(n, 'a');
    std::string umlaut;
    while (umlaut.size() + 2 <= n) umlaut += "ü";
    for (const std::string& name : {ascii, umlaut}) {
      std::string fehler;
      ASSERT_TRUE(WriteFileAtomic(dir_ / name, "x", &fehler)) << fehler;
      EXPECT_EQ(Lesen(dir_ / name), "x");
      fs::remove(dir_ / name);
    }
  }
  EXPECT_EQ(Andere({}), 0);
  // One byte too many is the file system's refusal, named as such.
  std::string fehler;
  karvelo::FileError art;
  EXPECT_FALSE(WriteFileAtomic(dir_ / std::string(256, 'a'), "x", &fehler, &art));
  EXPECT_EQ(art.kind, FileErrorKind::NameTooLong) << fehler;
  EXPECT_EQ(art.errnum, ENAMETOOLONG);
  EXPECT_EQ(Andere({}), 0);
}

TEST_F(FileUtilTest, StaleTemporaryFilesGoButOneBeingWrittenStays) {
  Schreiben(dir_ / ".karvelo-a1B2c3-projekt.krv", "abgebrochen");
  Schreiben(dir_ / ".karvelo-zz9999-", "abgebrochen");
  // Not ours by name.
  Schreiben(dir_ / ".projekt.krv.a1B2c3", "fremd");
  Schreiben(dir_ / ".karvelo-kurz", "fremd");
  Schreiben(dir_ / ".karvelo-a1B2_3-x", "fremd");
  // Ours by name, but a link or a folder: never followed, never removed.
  Schreiben(dir_ / "ziel", "bleibt");
  fs::create_symlink("ziel", dir_ / ".karvelo-LLLLLL-link");
  fs::create_directory(dir_ / ".karvelo-DDDDDD-ordner");
  // Being written by a running save: it holds its lock.
  const fs::path laufend = dir_ / ".karvelo-RUNNIN-projekt.krv";
  Schreiben(laufend, "halb");
  const int fd = ::open(laufend.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  EXPECT_EQ(karvelo::RemoveStaleTempFiles(dir_), 2);
  EXPECT_FALSE(fs::exists(dir_ / ".karvelo-a1B2c3-projekt.krv"));
  EXPECT_FALSE(fs::exists(dir_ / ".karvelo-zz9999-"));
  EXPECT_TRUE(fs::exists(laufend));
  EXPECT_EQ(Lesen(dir_ / "ziel"), "bleibt");
  EXPECT_EQ(Andere({}), 7);
  ::close(fd);
  EXPECT_EQ(karvelo::RemoveStaleTempFiles(dir_), 1);  // its save was killed
  EXPECT_TRUE(karvelo::IsTempFileName(".karvelo-a1B2c3-x"));
  EXPECT_FALSE(karvelo::IsTempFileName(".karvelo-a1B2c3x"));
}

TEST_F(FileUtilTest, ReadingTakesOnlyRegularFilesUpToTheLimit) {
  const fs::path fifo = dir_ / "fifo.krv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Schreiben(dir_ / "gross.krv", std::string(100, 'x'));
  struct Fall {
    const char* name;
    fs::path pfad;
    FileErrorKind art;
  };
  const std::vector<Fall> faelle = {
      {"fifo without writer", fifo, FileErrorKind::NotRegular},
      {"endless device", "/dev/zero", FileErrorKind::NotRegular},
      {"folder", dir_, FileErrorKind::NotRegular},
      {"missing", dir_ / "fehlt.krv", FileErrorKind::NotFound},
      {"above the limit", dir_ / "gross.krv", FileErrorKind::TooLarge},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string data = "unverändert";
    std::string fehler;
    karvelo::FileError art;
    EXPECT_FALSE(ReadFile(f.pfad, data, &fehler, &art, 99));
    EXPECT_EQ(art.kind, f.art) << fehler;
    EXPECT_EQ(data, "unverändert");
  }
  // A fifo without a writer or an endless device would hold a read that
  // opens or reads it first: the bound only catches that hang, with a
  // margin no busy machine reaches (the refusals themselves are above).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(2));
  std::string data;
  EXPECT_TRUE(ReadFile(dir_ / "gross.krv", data, nullptr, nullptr, 100));
  EXPECT_EQ(data.size(), 100u);
  // The default limit, 64 MiB, on a sparse file just above it.
  const fs::path riesig = dir_ / "riesig.krv";
  Schreiben(riesig, "");
  fs::resize_file(riesig, karvelo::kMaxReadBytes + 1);
  karvelo::FileError art;
  EXPECT_FALSE(ReadFile(riesig, data, nullptr, &art));
  EXPECT_EQ(art.kind, FileErrorKind::TooLarge);
}

TEST_F(FileUtilTest, ATargetThatIsNoRegularFileIsNotReplaced) {
  const fs::path fifo = dir_ / "fifo.krv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir_ / "ordner.krv");
  for (const fs::path& p : {fifo, dir_ / "ordner.krv"}) {
    SCOPED_TRACE(p.string());
    karvelo::FileError art;
    EXPECT_FALSE(WriteFileAtomic(p, "x", nullptr, &art));
    EXPECT_EQ(art.kind, FileErrorKind::NotRegular);
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(dir_ / "ordner.krv"));
  EXPECT_EQ(Andere({"fifo.krv", "ordner.krv"}), 0);
}

}  // namespace
