// The lock of a project belongs to the file, whatever path or hard link it
// is reached by, and a project whose lock cannot be written for want of space still
// opens, read-only with a note.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/DiskWrites.h"
#include "core/Hilfsfunktionen.h"
#include "document/Dokument.h"
#include "document/Sperre.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using karvelo::DateiErgebnis;
using karvelo::DateiStatus;
using karvelo::Dokument;
using karvelo::Sperre;
using karvelo::SperrZustand;
using karvelo::test::DateiLesen;
using karvelo::test::DateiSchreiben;
using karvelo::test::TempOrdner;

bool Enthaelt(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

// The lock files below a folder, as paths relative to it.
std::vector<std::string> Sperrdateien(const fs::path& ordner) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    if (e.is_symlink()) continue;
    const std::string n = e.path().string();
    if (n.size() > 5 && n.compare(n.size() - 5, 5, ".temp") == 0) {
      out.push_back(fs::relative(e.path(), ordner).string());
    }
  }
  return out;
}

class SperreTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    wurzel_ = fs::canonical(ordner_.pfad());
    fs::create_directories(wurzel_ / "echt");
    fs::create_directories(wurzel_ / "b");
    echt_ = (wurzel_ / "echt" / "p.krv").string();
    Dokument d(Detailnamen::AusDatei);
    d.FM[0].PlattenName = "VKA echt";
    ASSERT_TRUE(d.DateiSpeichern(echt_).Ok());
  }

  TempOrdner ordner_;
  fs::path wurzel_;
  std::string echt_;
};

// Every way to name one file: links to it, to its folder, relative links,
// chains of links, "." and ".." in the path.
struct Weg {
  const char* name;
  std::function<std::string(const fs::path& wurzel)> anlegen;  // returns the path to open
};

const Weg kWege[] = {
    {"link to the file",
     [](const fs::path& w) {
       fs::create_symlink(w / "echt" / "p.krv", w / "link.krv");
       return (w / "link.krv").string();
     }},
    {"relative link from another folder",
     [](const fs::path& w) {
       fs::create_symlink("../echt/p.krv", w / "b" / "rel.krv");
       return (w / "b" / "rel.krv").string();
     }},
    {"link to the folder",
     [](const fs::path& w) {
       fs::create_directory_symlink(w / "echt", w / "ordnerlink");
       return (w / "ordnerlink" / "p.krv").string();
     }},
    {"chain of links",
     [](const fs::path& w) {
       fs::create_symlink(w / "echt" / "p.krv", w / "b" / "erste.krv");
       fs::create_symlink(w / "b" / "erste.krv", w / "zweite.krv");
       return (w / "zweite.krv").string();
     }},
    {"dot and dot-dot in the path",
     [](const fs::path& w) { return (w / "b" / "." / ".." / "echt" / "p.krv").string(); }},
};

// Two instances, one opening the file by its own path and one by another
// path, always meet at one lock next to the real file: the later one is
// refused, saving onto the other path is refused, and a lock left behind is
// found as stale through either path.
TEST_F(SperreTest, AnyPathToOneFileFindsTheSameLock) {
  for (const Weg& w : kWege) {
    SCOPED_TRACE(w.name);
    const std::string anders = w.anlegen(wurzel_);
    for (bool echtZuerst : {true, false}) {
      SCOPED_TRACE(echtZuerst ? "real path first" : "other path first");
      const std::string erster = echtZuerst ? echt_ : anders;
      const std::string zweiter = echtZuerst ? anders : echt_;
      Dokument a(Detailnamen::AusDatei);
      ASSERT_TRUE(a.DateiLaden(erster).Ok());
      EXPECT_EQ(Sperre::Pruefen(zweiter), SperrZustand::Belegt);
      EXPECT_EQ(Sperrdateien(wurzel_), std::vector<std::string>{"echt/p.krv.temp"});
      EXPECT_EQ(DateiLesen(echt_ + ".temp"), "gesperrt: " + echt_ + "\r\n");

      Dokument b(Detailnamen::AusDatei);
      EXPECT_EQ(b.DateiLaden(zweiter).Status, DateiStatus::Gesperrt);
      EXPECT_EQ(b.DateiSpeichern(zweiter).Status, DateiStatus::Gesperrt);
      EXPECT_EQ(DateiLesen(echt_).find("VKA echt") != std::string::npos, true);

      // The holder saves under the other name of its own file: no clash with
      // itself, the lock stays where it was.
      EXPECT_TRUE(a.DateiSpeichern(zweiter).Ok());
      EXPECT_TRUE(a.Datei.HaeltSperre());
      EXPECT_EQ(Sperrdateien(wurzel_), std::vector<std::string>{"echt/p.krv.temp"});
      a.Schliessen();
      EXPECT_TRUE(Sperrdateien(wurzel_).empty());
    }
    // A lock left by a crash is stale through every path.
    DateiSchreiben(echt_ + ".temp", "gesperrt: " + echt_ + "\r\n");
    Dokument c(Detailnamen::AusDatei);
    EXPECT_EQ(c.DateiLaden(anders).Status, DateiStatus::Verwaist);
    ASSERT_TRUE(c.DateiLaden(anders, true).Ok());
    EXPECT_EQ(Sperre::Pruefen(echt_), SperrZustand::Belegt);
    c.Schliessen();
    EXPECT_TRUE(Sperrdateien(wurzel_).empty());
  }
}

// A hard link is a second name of the same file (one device and inode), in
// a folder of its own: whichever name the first instance opened, the
// second is refused through the other, and cannot save over it either. A
// save writes a new file at its name, which the holder then holds; the
// other name keeps the old file, now a file of its own, free to open.
TEST_F(SperreTest, AHardLinkFindsTheLockOfTheFileItNames) {
  const std::string link = (wurzel_ / "b" / "hart.krv").string();
  fs::create_hard_link(echt_, link);
  for (bool echtZuerst : {true, false}) {
    SCOPED_TRACE(echtZuerst ? "real name first" : "hard link first");
    const std::string erster = echtZuerst ? echt_ : link;
    const std::string zweiter = echtZuerst ? link : echt_;
    Dokument a(Detailnamen::AusDatei);
    ASSERT_TRUE(a.DateiLaden(erster).Ok());
    EXPECT_EQ(Sperre::Pruefen(zweiter), SperrZustand::Belegt);
    Dokument b(Detailnamen::AusDatei);
    b.FM[0].PlattenName = "VKA fremd";
    EXPECT_EQ(b.DateiLaden(zweiter).Status, DateiStatus::Gesperrt);
    EXPECT_EQ(b.DateiSpeichern(zweiter).Status, DateiStatus::Gesperrt);
    EXPECT_FALSE(Enthaelt(DateiLesen(echt_), "VKA fremd"));
    EXPECT_FALSE(b.Datei.HaeltSperre());
    // Only the name opened carries a lock file.
    EXPECT_EQ(Sperrdateien(wurzel_),
              std::vector<std::string>{echtZuerst ? "echt/p.krv.temp" : "b/hart.krv.temp"});
    a.Schliessen();
    EXPECT_EQ(Sperre::Pruefen(zweiter), SperrZustand::Frei);
    EXPECT_TRUE(Sperrdateien(wurzel_).empty());
  }

  // The holder saves its own file: the new file at the name is held, a new
  // hard link to it finds the lock; the old file under the other name is
  // no longer the project.
  Dokument a(Detailnamen::AusDatei);
  ASSERT_TRUE(a.DateiLaden(echt_).Ok());
  a.FM[0].PlattenName = "VKA neu";
  ASSERT_TRUE(a.DateiSpeichern(echt_).Ok());
  EXPECT_EQ(Sperre::Pruefen(link), SperrZustand::Frei);
  const std::string neu = (wurzel_ / "b" / "neu.krv").string();
  fs::create_hard_link(echt_, neu);
  EXPECT_EQ(Sperre::Pruefen(neu), SperrZustand::Belegt);
  Dokument b(Detailnamen::AusDatei);
  EXPECT_EQ(b.DateiLaden(neu).Status, DateiStatus::Gesperrt);
  ASSERT_TRUE(b.DateiLaden(link).Ok());
  EXPECT_EQ(b.FM[0].PlattenName, "VKA echt");

  // Saving under another name of the file it holds is no clash with itself.
  fs::remove(neu);
  Dokument c(Detailnamen::AusDatei);
  const std::string dritter = (wurzel_ / "dritter.krv").string();
  ASSERT_TRUE(c.DateiSpeichern(dritter).Ok());
  fs::create_hard_link(dritter, neu);
  EXPECT_TRUE(c.DateiSpeichern(neu).Ok());
  EXPECT_EQ(Sperre::Pruefen(neu), SperrZustand::Belegt);
  EXPECT_EQ(Sperre::Pruefen(dritter), SperrZustand::Frei);
}

// A save through a link that points nowhere yet writes its target and locks
// the target, which a second instance then finds by the target's name.
TEST_F(SperreTest, ASaveThroughADanglingLinkLocksTheFileItCreates) {
  const fs::path ziel = wurzel_ / "echt" / "neu.krv";
  fs::create_symlink(ziel, wurzel_ / "b" / "zeiger.krv");
  Dokument a(Detailnamen::AusDatei);
  ASSERT_TRUE(a.DateiSpeichern((wurzel_ / "b" / "zeiger.krv").string()).Ok());
  EXPECT_TRUE(fs::is_symlink(wurzel_ / "b" / "zeiger.krv"));
  EXPECT_TRUE(fs::is_regular_file(ziel));
  EXPECT_EQ(Sperre::Pruefen(ziel.string()), SperrZustand::Belegt);
  Dokument b(Detailnamen::AusDatei);
  EXPECT_EQ(b.DateiLaden(ziel.string()).Status, DateiStatus::Gesperrt);
  EXPECT_EQ(Sperre::Aufgeloest((wurzel_ / "b" / "zeiger.krv").string()), ziel.string());
}

// --- A full disk -----------------------------------------------------------------------

// The folder `ort` as a disk without space (core/DiskWrites.h): no block
// left for a file to grow, and with `inodes` none for a new file either.
// Writes below any other folder go on as usual.
using karvelo::disk::ScopedFullDisk;

// A disk too full to hold the lock file (no block for its line, or no
// inode for the file at all): the project opens read-only, its objects read,
// with a note that asks for "Save as" elsewhere and speaks of no failed save;
// "Save" asks for a name, and "Save as" onto another disk works and locks
// there.
TEST_F(SperreTest, FullDiskOpensTheProjectReadOnlyWithANote) {
  struct Fall {
    const char* name;
    bool inodes;
  };
  const Fall faelle[] = {{"no block left", false}, {"no inode left", true}};
  const fs::path anderswo = wurzel_ / "anderswo.krv";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path ort = wurzel_ / "voll";
    fs::create_directories(ort);
    const std::string pfad = (ort / "p.krv").string();
    {
      Dokument d(Detailnamen::AusDatei);
      d.FM[0].PlattenName = "VKA voll";
      ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
    }
    ScopedFullDisk voll({ort, f.inodes});
    Dokument d(Detailnamen::AusDatei);
    const auto e = d.DateiLaden(pfad);
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    EXPECT_EQ(d.FM[0].PlattenName, "VKA voll");
    EXPECT_TRUE(d.Datei.NurLesen());
    EXPECT_FALSE(d.Datei.HaeltSperre());
    EXPECT_FALSE(fs::exists(pfad + ".temp"));
    ASSERT_FALSE(e.Hinweise.empty());
    EXPECT_TRUE(Enthaelt(e.Hinweise.back(), "kein Platz für ihre Sperrdatei")) << e.Hinweise.back();
    EXPECT_TRUE(Enthaelt(e.Hinweise.back(), "auf einem anderen Datenträger")) << e.Hinweise.back();
    EXPECT_FALSE(Enthaelt(e.Hinweise.back(), "gespeichert werden")) << e.Hinweise.back();
    // The disk is still full: saving under its name is not even tried.
    const auto s = d.DateiSpeichern();
    EXPECT_EQ(s.Status, DateiStatus::Fehler);
    EXPECT_EQ(s.Meldung, "");
    EXPECT_EQ(DateiLesen(pfad).find("VKA voll") != std::string::npos, true);
    const auto u = d.DateiSpeichern(anderswo.string());
    ASSERT_TRUE(u.Ok()) << u.Meldung;
    EXPECT_FALSE(d.Datei.NurLesen());
    EXPECT_TRUE(d.Datei.HaeltSperre());
    d.Schliessen();
    fs::remove(anderswo);
    fs::remove_all(ort);
  }
}

// A write on the full disk fails as the system fails it: a project saved
// there keeps its previous content and leaves no temporary file, with a
// message that names the lack of space.
TEST_F(SperreTest, FullDiskKeepsTheSavedProjectWhenASaveFails) {
  const fs::path ort = wurzel_ / "voll";
  fs::create_directories(ort);
  const std::string pfad = (ort / "p.krv").string();
  Dokument d(Detailnamen::AusDatei);
  d.FM[0].PlattenName = "VKA vorher";
  ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  const std::string vorher = DateiLesen(pfad);
  d.FM[0].PlattenName = "VKA nachher";
  {
    ScopedFullDisk voll({ort, false});
    const auto s = d.DateiSpeichern();
    EXPECT_EQ(s.Status, DateiStatus::Fehler);
    EXPECT_TRUE(Enthaelt(s.Meldung, "nicht genug Platz")) << s.Meldung;
  }
  EXPECT_TRUE(DateiLesen(pfad) == vorher);
  std::vector<std::string> dateien;
  for (const auto& e : fs::directory_iterator(ort)) dateien.push_back(e.path().filename());
  std::sort(dateien.begin(), dateien.end());
  EXPECT_EQ(dateien, (std::vector<std::string>{"p.krv", "p.krv.temp"}));
  d.Schliessen();
}

// A stale lock on a full disk is taken over in place: its line is
// rewritten without first being cut away, so the instance holds the lock.
TEST_F(SperreTest, FullDiskStillTakesOverAStaleLockInPlace) {
  const fs::path ort = wurzel_ / "voll";
  fs::create_directories(ort);
  const std::string pfad = (ort / "p.krv").string();
  {
    Dokument d(Detailnamen::AusDatei);
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  }
  DateiSchreiben(pfad + ".temp", "gesperrt: " + pfad + "\r\n");
  ScopedFullDisk voll({ort, false});
  Dokument d(Detailnamen::AusDatei);
  ASSERT_EQ(d.DateiLaden(pfad).Status, DateiStatus::Verwaist);
  const auto e = d.DateiLaden(pfad, true);
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_TRUE(d.Datei.HaeltSperre());
  EXPECT_FALSE(d.Datei.NurLesen());
  EXPECT_EQ(DateiLesen(pfad + ".temp"), "gesperrt: " + pfad + "\r\n");
}

// The folder `ort` as a file system without kernel locks (core/DiskWrites.h):
// flock fails there with ENOLCK, as on an NFS mount whose lock service is
// not running.
using karvelo::disk::ScopedNoLocks;

// Without kernel locks the project still opens and saves, and the lock file
// alone marks it: it holds its line, a second instance is refused by it, a
// save under another name there moves it, and closing removes it.
TEST_F(SperreTest, WithoutKernelLocksTheLockFileAloneMarksTheProject) {
  const fs::path ort = wurzel_ / "nfs";
  fs::create_directories(ort);
  const std::string pfad = (ort / "p.krv").string();
  const std::string neu = (ort / "q.krv").string();
  {
    Dokument d(Detailnamen::AusDatei);
    d.FM[0].PlattenName = "VKA nfs";
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  }
  const ScopedNoLocks ohne(ort);
  Dokument d(Detailnamen::AusDatei);
  const auto e = d.DateiLaden(pfad);
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  EXPECT_EQ(d.FM[0].PlattenName, "VKA nfs");
  EXPECT_TRUE(d.Datei.HaeltSperre());
  EXPECT_FALSE(d.Datei.NurLesen());
  EXPECT_EQ(DateiLesen(pfad + ".temp"), "gesperrt: " + pfad + "\r\n");
  EXPECT_EQ(Sperre::Pruefen(pfad), SperrZustand::Ungewiss);
  Dokument zweite(Detailnamen::AusDatei);
  EXPECT_EQ(zweite.DateiLaden(pfad).Status, DateiStatus::Gesperrt);
  EXPECT_EQ(zweite.DateiSpeichern(pfad).Status, DateiStatus::Gesperrt);
  ASSERT_TRUE(d.DateiSpeichern(neu).Ok());
  EXPECT_EQ(Sperrdateien(ort), std::vector<std::string>{"q.krv.temp"});
  EXPECT_EQ(DateiLesen(neu + ".temp"), "gesperrt: " + neu + "\r\n");
  d.Schliessen();
  EXPECT_TRUE(Sperrdateien(ort).empty());
}

// A lock file a crash left where there are no kernel locks cannot be told
// from one in use: opening and saving are refused as for an open project,
// and the message names the lock file and says when it may be removed.
TEST_F(SperreTest, WithoutKernelLocksALeftLockFileIsNamedWithWhatToDo) {
  const fs::path ort = wurzel_ / "nfs-absturz";
  fs::create_directories(ort);
  const std::string pfad = (ort / "p.krv").string();
  {
    Dokument d(Detailnamen::AusDatei);
    ASSERT_TRUE(d.DateiSpeichern(pfad).Ok());
  }
  DateiSchreiben(pfad + ".temp", "gesperrt: " + pfad + "\r\n");
  const ScopedNoLocks ohne(ort);
  EXPECT_EQ(Sperre::Pruefen(pfad), SperrZustand::Ungewiss);
  Dokument d(Detailnamen::AusDatei);
  for (const DateiErgebnis& e : {d.DateiLaden(pfad), d.DateiLaden(pfad, true)}) {
    EXPECT_EQ(e.Status, DateiStatus::Gesperrt);
    EXPECT_TRUE(e.Meldung.starts_with("Diese Datei ist bereits geöffnet. ")) << e.Meldung;
    EXPECT_NE(e.Meldung.find("„" + pfad + ".temp“"), std::string::npos) << e.Meldung;
    EXPECT_NE(e.Meldung.find("löschen"), std::string::npos) << e.Meldung;
  }
  Dokument neu(Detailnamen::AusDatei);
  const DateiErgebnis s = neu.DateiSpeichern(pfad);
  EXPECT_EQ(s.Status, DateiStatus::Gesperrt);
  EXPECT_NE(s.Meldung.find(pfad + ".temp"), std::string::npos) << s.Meldung;
  EXPECT_EQ(DateiLesen(pfad + ".temp"), "gesperrt: " + pfad + "\r\n");
}

}  // namespace
