// A report, form-data or load-matrix write killed before its rename leaves
// its temporary file behind; the next write into that folder (and the start,
// which makes the report folder) removes it, but never the temporary file of
// a write still running, nor a file that only looks alike.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/Einstellungen.h"
#include "document/Formulardaten.h"
#include "document/Lastmatrix.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

class AbgebrocheneSchreibvorgaengeTest : public karvelo::test::GlobalsTest {};

TEST_F(AbgebrocheneSchreibvorgaengeTest, StaleTemporaryFilesGoRunningOnesStay) {
  struct Fall {
    const char* name;
    std::function<void(const fs::path& ordner)> schreiben;
  };
  const Fall faelle[] = {
      {"report folder made at start or before a report",
       [](const fs::path& o) {
         karvelo::BerichtOrdnerSetzen(o.string() + "/");
         ASSERT_TRUE(karvelo::BerichtOrdnerAnlegen());
       }},
      {"form-data export",
       [](const fs::path& o) {
         TDetailListe liste;
         liste.Details.emplace_back();
         liste.Details.back().Bezeichnung = "PK";
         DetailDatenExportieren(
             liste, TProjektDaten(), [](int32_t) { return 160.0f; }, o);
       }},
      {"load matrix",
       [](const fs::path& o) {
         ASSERT_TRUE(karvelo::LastmatrixSpeichern((o / "matrix.csv").string(), {{"A", {"1"}}}));
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    karvelo::test::TempOrdner ordner;
    const fs::path o = ordner.pfad();
    const std::string verwaist = (o / ".karvelo-Ab12Cd-FertigteilStatik_Allgemein.pdf").string();
    const std::string laufend = (o / ".karvelo-Xy34Zw-D1PK.fdf").string();
    const std::string aehnlich = (o / ".karvelo-notizen").string();
    karvelo::test::DateiSchreiben(verwaist, "%PDF-1.5 halb");
    karvelo::test::DateiSchreiben(aehnlich, "eigene Datei");
    const int fd = ::open(laufend.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // a write in progress holds its file

    f.schreiben(o);

    EXPECT_FALSE(fs::exists(verwaist));
    EXPECT_TRUE(fs::exists(laufend));
    EXPECT_TRUE(fs::exists(aehnlich));
    ::close(fd);
  }
}

}  // namespace
