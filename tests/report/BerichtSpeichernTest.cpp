// A report whose file cannot be written: every report finds it out before it
// is laid out, leaves what lies at the target as it was, and tells the user
// once, in the language of the report, which path failed and why.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DiskWrites.h"
#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "report/Berichte.h"
#include "report/framework/PdfDokument.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace bericht_speichern_test {

namespace {

namespace fs = std::filesystem;
using karvelo::BerichtArt;
using karvelo::FileError;
using karvelo::FileErrorKind;
using karvelo::test::OhneSonderrechte;

std::string T(int32_t id, int32_t sprache) { return GetStringFromResource(id, sprache); }

// The failure text of the reports: string 9317, the path and the cause.
std::string Nicht(const std::string& pfad, int32_t ursache, int32_t sprache) {
  return T(9317, sprache) + "\n" + pfad + "\n(" + T(ursache, sprache) + ")";
}

// The bytes of a regular file at `p`; empty for anything else.
std::string Inhalt(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) ? karvelo::test::ReadFile(p) : std::string();
}

mode_t Modus(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class BerichtSpeichernTest : public karvelo::test::GlobalsTest {
 protected:
  // Writes report `art` of the default project to `pfad`; its messages in
  // `meldungen`.
  bool Schreiben(BerichtArt art, const std::string& pfad, std::vector<std::string>& meldungen) {
    const karvelo::BerichtAngabe& b = karvelo::Bericht(art);
    return b.Einstieg(
        projekt_, std::vector<bool>(static_cast<std::size_t>(b.Abschnitte), true), pfad,
        [&](const std::string& m) { meldungen.push_back(m); },
        karvelo::test::ScopedGlobals::Settings(), nullptr);
  }

  // What went wrong with report `art` written to `pfad`: it must fail with
  // exactly the message `erwartet`, keep `alt` (the bytes at the target
  // before; empty: nothing there) and leave no temporary file beside it.
  std::string Pruefen(BerichtArt art, const fs::path& pfad, const std::string& erwartet,
                      const std::string& alt) {
    std::vector<std::string> meldungen;
    if (Schreiben(art, pfad.string(), meldungen)) return "written";
    if (meldungen != std::vector<std::string>{erwartet}) {
      std::string alle;
      for (const std::string& m : meldungen) alle += "[" + m + "]";
      return "messages " + alle;
    }
    if (!alt.empty() && Inhalt(pfad) != alt) return "target changed";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pfad.parent_path(), ec)) {
      if (karvelo::IsTempFileName(e.path().filename().string())) return "temporary file left";
    }
    return {};
  }

  karvelo::Dokument projekt_;
  karvelo::test::TempFolder tmp_;
};

const BerichtArt kArten[] = {BerichtArt::Allgemein, BerichtArt::Haengezuganker,
                             BerichtArt::Einspannanker, BerichtArt::Ankerschiene};

// A missing folder, a folder at the target's name and a disk without room:
// the path and the system's cause in words, in German and in English.
TEST_F(BerichtSpeichernTest, AFailedWriteNamesThePathAndTheCause) {
  struct Fall {
    const char* name;
    std::function<fs::path(const fs::path& ordner)> anlegen;  // returns the target
    int32_t ursache;                                          // the cause's string id
    bool vollerDatentraeger = false;
  };
  const Fall faelle[] = {
      {"folder missing", [](const fs::path& o) { return o / "fehlt" / "bericht.pdf"; }, 9040},
      {"target is a folder",
       [](const fs::path& o) {
         fs::create_directories(o / "bericht.pdf");
         return o / "bericht.pdf";
       },
       9045},
      {"disk full",
       [](const fs::path& o) {
         karvelo::WriteFileAtomic(o / "bericht.pdf", "%PDF older");
         return o / "bericht.pdf";
       },
       9043, true},
  };
  for (const int32_t sprache : {0, 10000}) {
    if (sprache != 0) globals_.English();
    for (const BerichtArt art : kArten) {
      for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + ", report " + std::to_string(static_cast<int>(art)) +
                     ", language " + std::to_string(sprache));
        const fs::path ordner = tmp_.path() / "ort";
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = f.anlegen(ordner);
        const std::string alt = Inhalt(pfad);
        std::optional<karvelo::disk::ScopedFullDisk> voll;
        if (f.vollerDatentraeger) voll.emplace(karvelo::disk::FullDisk{ordner, false});
        EXPECT_EQ(Pruefen(art, pfad, Nicht(pfad.string(), f.ursache, sprache), alt), "");
      }
    }
  }
}

// A folder the user may not write to, and a write-protected report in a
// folder the user may write to: neither is written (the second not replaced
// either, as a project file is not), and both are refused before the report
// is laid out. The read-only folder is named as the cause, also where an
// older report lies in it (which is no more protected than its folder).
TEST_F(BerichtSpeichernTest, AReadOnlyPlaceIsRefusedAndAWriteProtectedReportKept) {
  const fs::path geschuetzt = tmp_.path() / "geschuetzt";
  const fs::path offen = tmp_.path() / "offen";
  fs::create_directories(geschuetzt);
  fs::create_directories(offen);
  const fs::path imOrdner = geschuetzt / "bericht.pdf";
  const fs::path aelterImOrdner = geschuetzt / "aelter.pdf";
  const fs::path schreibgeschuetzt = offen / "bericht.pdf";
  ASSERT_TRUE(karvelo::WriteFileAtomic(schreibgeschuetzt, "%PDF older"));
  ASSERT_TRUE(karvelo::WriteFileAtomic(aelterImOrdner, "%PDF older"));
  ::chmod(tmp_.path().c_str(), 0755);
  ::chmod(geschuetzt.c_str(), 0555);
  ::chmod(offen.c_str(), 0777);
  ::chmod(schreibgeschuetzt.c_str(), 0444);
  const std::string fehler = OhneSonderrechte([&]() -> std::string {
    std::string alles;
    for (const BerichtArt art : kArten) {
      const std::string n = "report " + std::to_string(static_cast<int>(art)) + ": ";
      const std::string ordnerText = T(9966, 0) + "\n" + geschuetzt.string();
      std::string f = Pruefen(art, imOrdner, ordnerText, "");
      if (!f.empty()) alles += n + "read-only folder: " + f + "; ";
      f = Pruefen(art, aelterImOrdner, ordnerText, "%PDF older");
      if (!f.empty()) alles += n + "older report in a read-only folder: " + f + "; ";
      f = Pruefen(art, schreibgeschuetzt, T(9217, 0) + "\n" + schreibgeschuetzt.string(),
                  "%PDF older");
      if (!f.empty()) alles += n + "write-protected file: " + f + "; ";
    }
    return alles;
  });
  ::chmod(geschuetzt.c_str(), 0755);
  EXPECT_EQ(fehler, "");
  EXPECT_FALSE(fs::exists(imOrdner));
  EXPECT_EQ(karvelo::test::ReadFile(aelterImOrdner), "%PDF older");
  EXPECT_EQ(karvelo::test::ReadFile(schreibgeschuetzt), "%PDF older");
  EXPECT_EQ(Modus(schreibgeschuetzt), 0444u);
}

// The message by the writer's failure. A file in use (a PDF on a Windows
// share that a viewer there holds open) is the one case for string 32; a
// failure that is not the file's shows the writer's own words.
TEST_F(BerichtSpeichernTest, TheMessageFollowsTheWritersFailure) {
  const std::string pfad = "/daten/Statik_VKA.pdf";
  struct Fall {
    const char* name;
    FileError f;
    std::string writer;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"file in use", {FileErrorKind::Other, EBUSY}, "", T(32, 0) + "\n" + pfad},
      {"text file busy", {FileErrorKind::Other, ETXTBSY}, "", T(32, 0) + "\n" + pfad},
      {"read-only file system", {FileErrorKind::ReadOnly, EROFS}, "", Nicht(pfad, 9042, 0)},
      {"quota", {FileErrorKind::NoSpace, EDQUOT}, "", Nicht(pfad, 9043, 0)},
      {"no regular file", {FileErrorKind::NotRegular, 0}, "", Nicht(pfad, 9318, 0)},
      {"a font missing",
       {},
       "no font for Arial",
       T(9317, 0) + "\n" + pfad + "\n(no font for Arial)"},
      {"nothing said", {}, "", T(9317, 0) + "\n" + pfad},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(BerichtNichtGespeichert(pfad, f.f, f.writer), f.erwartet) << f.name;
  }
}

}  // namespace

}  // namespace bericht_speichern_test
