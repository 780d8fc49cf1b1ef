/*
 * Saves and loads small projects through OffeneDatei in a temporary folder and checks the file
 * bytes, the objects read back and the lock file "<path>.temp" beside each project. Projekt
 * bundles the lists, the header and the open file, so two instances in one test act like two
 * running programs. An open project holds its lock until it is closed, moves to another file or
 * goes out of scope; tests therefore put the first project in an inner block when a second one is
 * to open the same path. The refusal tests compare state before and after, since a refused load or
 * save must change nothing.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/Hilfsfunktionen.h"
#include "document/OffeneDatei.h"
#include "document/ProjektDatei.h"
#include "document/Sperre.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::DateiStatus;
using karvelo::FamilienFormat;
using karvelo::FamilienLeser;
using karvelo::Objektliste;
using karvelo::OffeneDatei;
using karvelo::Sperre;
using karvelo::SperrZustand;
using karvelo::test::DateiLesen;
using karvelo::test::DateiSchreiben;
using karvelo::test::TempOrdner;
using karvelo::test::TestElement;
using karvelo::test::TestPlatte;

// A small project: the three families, the header and the open file.
struct Projekt {
  Objektliste<TestPlatte> FT;
  Objektliste<TestPlatte> FE;
  Objektliste<TestElement> FM;
  TProjektDaten ProjDaten;
  OffeneDatei Datei;
  // Each format is built on the list above it and fills that list on loading, so the lists have to
  // be declared first: members are initialised in order of declaration.
  FamilienFormat<TestPlatte> ft{FT};
  FamilienFormat<TestPlatte> fe{FE};
  FamilienFormat<TestElement> fm{FM};
  // The pointers lead into this Projekt and are valid only as long as it lives.
  std::array<FamilienLeser*, 3> familien() { return {&ft, &fe, &fm}; }

  // With uebernehmen left false a stale lock is reported instead of taken over. The overwrite
  // argument of Speichern is not passed here, so a file changed on disk is refused with
  // Veraendert; a test that wants to overwrite calls Datei.Speichern itself.
  karvelo::DateiErgebnis speichern(const std::string& ziel, bool uebernehmen = false) {
    return Datei.Speichern(ziel, ProjDaten, familien(), uebernehmen);
  }
  karvelo::DateiErgebnis laden(const std::string& pfad, bool uebernehmen = false) {
    return Datei.Laden(pfad, ProjDaten, familien(), uebernehmen);
  }
};

// Gives the project recognisable values: three FT panels, two FE panels, one FM element and as
// many views as asked for. The names carry the index, so a changed order shows up after loading.
void Fuellen(Projekt& p, int32_t ansichten) {
  p.ProjDaten.Setzen("Neubau", "Haus 2", "Büro Müller", "", "P-7", "03.04.2026");
  p.ProjDaten.BV_Addresse("Neubau", "Haus 2", "Hauptstraße 1", "12345", "Köln");
  p.ProjDaten.Kunde_Addresse("Kunde AG", "Weg 2", "54321", "Bonn");
  p.ProjDaten.SetBearbeiter("MM");
  p.ProjDaten.Ansichten.clear();
  for (int32_t i = 0; i < ansichten; ++i)
    p.ProjDaten.Ansichten.push_back("Ansicht " + std::to_string(i));
  // A fresh list already holds one object; without clearing it there would be four panels instead
  // of three.
  p.FT.Objekte.clear();
  for (int i = 0; i < 3; ++i) {
    auto t = std::make_unique<TestPlatte>();
    t->PlattenName = "HZ" + std::to_string(i);
    // Halves and quarters are exact in a float and need few decimal places, so the tests can
    // compare the values read back with EXPECT_EQ.
    t->SetBreite(4000.5f + static_cast<float>(i));
    t->Anzahl = i + 2;
    // The line break inside the remark is the same CR LF that ends a line of the file; it must
    // come back as part of one field and not shift the lines after it.
    t->Bemerkung = "Zeile 1\r\nZeile 2";
    p.FT.Objekte.push_back(std::move(t));
  }
  p.FE.Objekte.clear();
  for (int i = 0; i < 2; ++i) {
    auto t = std::make_unique<TestPlatte>();
    t->PlattenName = "EJ" + std::to_string(i);
    t->SetDicke(150.25f);
    p.FE.Objekte.push_back(std::move(t));
  }
  // Uses the object the new list starts with, so FM keeps a count of 1.
  p.FM[0].PlattenName = "VKA 1";
  p.FM[0].Laenge = 175.5f;
}

class OffeneDateiTest : public karvelo::test::GlobalsTest {
 protected:
  TempOrdner ordner_;
};

// Runs four passes: no views and 20 views, each with the comma and with the point style.
TEST_F(OffeneDateiTest, RoundTripKeepsHeaderViewsObjectsAndOrder) {
  for (const int32_t ansichten : {0, 20}) {
    for (const bool punkt : {false, true}) {
      SCOPED_TRACE(std::to_string(ansichten) + (punkt ? " point" : " comma"));
      karvelo::test::ScopedGlobals g;
      if (punkt) g.PointStyle();
      // The name has no extension; saving appends ".krv", and from then on the open path includes
      // it.
      const std::string ziel =
          ordner_.datei("rt" + std::to_string(ansichten) + (punkt ? "p" : "k"));
      std::string gespeichert;
      {
        // Lives in its own block: while this project is open, the load into b below would be
        // refused as Gesperrt.
        Projekt a;
        Fuellen(a, ansichten);
        ASSERT_TRUE(a.speichern(ziel).Ok());
        EXPECT_EQ(a.Datei.DateiPfad(), ziel + ".krv");
        EXPECT_EQ(a.Datei.DateiName(), std::filesystem::path(ziel).filename().string() + ".krv");
        gespeichert = DateiLesen(ziel + ".krv");
      }  // closing removes the lock
      // Eight bytes are the three of the byte order mark plus "ftb" and CR LF.
      EXPECT_EQ(gespeichert.substr(0, 8),
                "\xEF\xBB\xBF"
                "ftb\r\n");
      EXPECT_EQ(gespeichert.substr(gespeichert.size() - 2), "\r\n");
      Projekt b;
      const auto e = b.laden(ziel + ".krv");
      ASSERT_TRUE(e.Ok()) << e.Meldung;
      EXPECT_EQ(e.Gelesen, (std::array<bool, 3>{true, true, true}));
      EXPECT_EQ(b.ProjDaten.GetBauvorhaben(), "Neubau");
      EXPECT_EQ(b.ProjDaten.GetAufsteller(), "Büro Müller");
      EXPECT_EQ(b.ProjDaten.GetOrt(false), "Köln");
      EXPECT_EQ(b.ProjDaten.GetKunde_PLZ(false), "54321");
      EXPECT_EQ(b.ProjDaten.GetProjektnummer(), "P-7");
      EXPECT_EQ(b.ProjDaten.GetDatum(), "03.04.2026");
      EXPECT_EQ(b.ProjDaten.GetBearbeiter(), "MM");
      EXPECT_EQ(b.ProjDaten.Ansichten.size(), static_cast<std::size_t>(ansichten));
      ASSERT_EQ(b.FT.Anzahl(), 3);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.FT[i].PlattenName, "HZ" + std::to_string(i));
        EXPECT_EQ(b.FT[i].GetBreite(), 4000.5f + static_cast<float>(i));
        EXPECT_EQ(b.FT[i].Anzahl, i + 2);
        EXPECT_EQ(b.FT[i].Bemerkung, "Zeile 1\r\nZeile 2");
      }
      ASSERT_EQ(b.FE.Anzahl(), 2);
      EXPECT_EQ(b.FE[1].PlattenName, "EJ1");
      EXPECT_EQ(b.FE[1].GetDicke(), 150.25f);
      ASSERT_EQ(b.FM.Anzahl(), 1);
      EXPECT_EQ(b.FM[0].PlattenName, "VKA 1");
      EXPECT_EQ(b.FM[0].Laenge, 175.5f);
      EXPECT_EQ(b.Datei.Fenstertitel("T"), "T" + std::string(55, ' ') + ziel + ".krv");
      // Saving the loaded project again gives the same bytes.
      ASSERT_TRUE(b.speichern(b.Datei.DateiPfad()).Ok());
      // Compares with the bytes of the first save, so a value lost or reformatted on the way in or
      // out shows even if no check above names it.
      EXPECT_EQ(DateiLesen(ziel + ".krv"), gespeichert);
    }
  }
}

// A file with only the "fej" section replaces the FE list and leaves the other two families as
// they were.
TEST_F(OffeneDateiTest, MissingFamilyKeepsItsObjects) {
  const std::string pfad = ordner_.datei("nur.fej");
  std::string datei = "fej\r\n";
  karvelo::ZeilenAnhaengen(datei, TestPlatte().SpeicherText());
  DateiSchreiben(pfad, datei);
  Projekt p;
  p.FT[0].PlattenName = "bleibt";
  p.FM[0].PlattenName = "bleibt auch";
  p.FE.Objekte.push_back(std::make_unique<TestPlatte>());
  // Two objects are in the list and the second is current. The file brings only one, so index 1
  // would point past the end; loading has to set it back to 0.
  p.FE.AktuellIndex = 1;
  ASSERT_TRUE(p.laden(pfad).Ok());
  EXPECT_EQ(p.FT[0].PlattenName, "bleibt");
  EXPECT_EQ(p.FM[0].PlattenName, "bleibt auch");
  EXPECT_EQ(p.FE.Anzahl(), 1);
  EXPECT_EQ(p.FE.AktuellIndex, 0);
  EXPECT_EQ(p.FE[0].PlattenName, "");  // a default panel
}

TEST_F(OffeneDateiTest, OldFileWithoutBomInWindows1252) {
  const std::string pfad = ordner_.datei("alt.ftb");
  std::string d =
      "ftb\r\n$Projekt\r\nB\xFC"
      "ro\r\n";
  // Adds 20 empty lines (3 to 22), so together with the first value 21 header lines stand between
  // "$Projekt" and "$Ansichten".
  for (int i = 3; i <= 22; ++i) d += "\r\n";
  // The "1" is the number of view names that follow. The literal is split after \xFC because the
  // "d" of the name is a hex digit and would be read as part of the escape.
  d += "$Ansichten\r\n1\r\nS\xFC"
       "d\r\n";
  karvelo::ZeilenAnhaengen(d, TestPlatte().SpeicherText());
  DateiSchreiben(pfad, d);
  Projekt p;
  ASSERT_TRUE(p.laden(pfad).Ok());
  EXPECT_EQ(p.ProjDaten.GetBauvorhaben(), "Büro");
  EXPECT_EQ(p.ProjDaten.Ansichten, std::vector<std::string>{"Süd"});
}

// Everything the open project consists of, to compare before and after.
std::string Zustand(Projekt& p) {
  // The container text covers the header and the objects of all families; path, name, current
  // index and lock state are appended, so one string comparison finds a load that changed any of
  // these before it failed.
  return karvelo::ContainerText(p.ProjDaten, p.familien()) + "|" + p.Datei.DateiPfad() + "|" +
         p.Datei.DateiName() + "|" + std::to_string(p.FT.AktuellIndex) + "|" +
         std::to_string(p.Datei.HaeltSperre());
}

TEST_F(OffeneDateiTest, FailedLoadLeavesTheOpenProjectUntouched) {
  const std::string offen = ordner_.datei("offen.krv");
  Projekt p;
  Fuellen(p, 2);
  // The last of the three panels is current, so an index reset to 0 by a failed load would show.
  p.FT.AktuellIndex = 2;
  ASSERT_TRUE(p.speichern(offen).Ok());
  const std::string vorher = Zustand(p);

  Projekt quelle;
  Fuellen(quelle, 1);
  // This source has one view where the open project has two, so a header taken over too early is
  // noticed.
  const std::string gut = karvelo::ContainerText(quelle.ProjDaten, quelle.familien());

  struct Fall {
    const char* name;
    std::string bytes;  // empty name: no file at all
    DateiStatus status;
  };
  // Cut inside the channel block, cut inside its last line, not a project,
  // and no file at all.
  const std::vector<Fall> faelle = {
      {"truncated", gut.substr(0, gut.find("VKA 1")) + "KAPUTT", DateiStatus::Fehler},
      {"last line cut", gut.substr(0, gut.size() - 3), DateiStatus::Fehler},
      {"not a project",
       "\x7F"
       "ELF\x02\x01",
       DateiStatus::Fehler},
      {"missing", "", DateiStatus::Fehler},
  };
  // The first case ends just before the channel's name, after the panels of both other families,
  // so the load fails late, when much has already been read. The second loses the closing CR LF
  // and one character more.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string pfad = ordner_.datei(std::string(f.name) + ".krv");
    // Empty bytes write no file, which leaves the path of the "missing" case without one.
    if (!f.bytes.empty()) DateiSchreiben(pfad, f.bytes);
    const auto e = p.laden(pfad);
    EXPECT_EQ(e.Status, f.status);
    EXPECT_FALSE(e.Meldung.empty());
    EXPECT_EQ(Zustand(p), vorher);
    // The open project must still hold its own lock, and the file that failed to load must not
    // keep one.
    EXPECT_EQ(Sperre::Pruefen(offen), SperrZustand::Belegt);
    EXPECT_EQ(Sperre::Pruefen(pfad), SperrZustand::Frei);
  }
}

// A lock file alone does not say whether a project is open: Belegt means an instance holds it,
// Verwaist that it is present but held by nobody. Only the second can be taken over, and only when
// the caller asks.
TEST_F(OffeneDateiTest, LockedFilesAreRefusedAndStaleOnesTakenOverOnRequest) {
  const std::string pfad = ordner_.datei("p.krv");
  {
    Projekt a;
    ASSERT_TRUE(a.speichern(pfad).Ok());
  }
  // Stays open to the end of the test, so the path is held while p tries to load it and to save
  // onto it.
  Projekt andere;
  ASSERT_TRUE(andere.laden(pfad).Ok());
  EXPECT_EQ(DateiLesen(pfad + ".temp"), "gesperrt: " + pfad + "\r\n");

  Projekt p;
  p.FT[0].PlattenName = "meins";
  auto e = p.laden(pfad);
  EXPECT_EQ(e.Status, DateiStatus::Gesperrt);
  EXPECT_EQ(e.Meldung, "Diese Datei ist bereits geöffnet.");
  EXPECT_TRUE(p.Datei.DateiPfad().empty());
  // Save as onto the held file is refused and does not touch it.
  const std::string bytes = DateiLesen(pfad);
  const auto s = p.speichern(pfad);
  EXPECT_EQ(s.Status, DateiStatus::Gesperrt);
  EXPECT_EQ(s.Meldung, "Diese Datei ist bereits geöffnet. Das Projekt wurde nicht gespeichert.");
  EXPECT_EQ(DateiLesen(pfad), bytes);
  // Opening this instance's own open file again is refused as well.
  EXPECT_EQ(andere.laden(pfad).Status, DateiStatus::Gesperrt);

  // A lock left behind by a crashed instance: present, nobody holds it.
  const std::string verwaist = ordner_.datei("v.krv");
  {
    Projekt a;
    ASSERT_TRUE(a.speichern(verwaist).Ok());
  }
  // Written by hand after the project was closed, the lock file has the usual content but no
  // holder.
  DateiSchreiben(verwaist + ".temp", "gesperrt: " + verwaist + "\r\n");
  EXPECT_EQ(Sperre::Pruefen(verwaist), SperrZustand::Verwaist);
  EXPECT_EQ(p.laden(verwaist).Status, DateiStatus::Verwaist);
  EXPECT_TRUE(p.Datei.DateiPfad().empty());
  // The refused load has not replaced the panel; only the repeated call with true opens the file.
  EXPECT_EQ(p.FT[0].PlattenName, "meins");
  ASSERT_TRUE(p.laden(verwaist, true).Ok());
  EXPECT_EQ(Sperre::Pruefen(verwaist), SperrZustand::Belegt);
  p.Datei.Schliessen();
  EXPECT_FALSE(std::filesystem::exists(verwaist + ".temp"));
}

// At most one lock belongs to an open project: it goes with the path on saving under another name
// and on loading.
TEST_F(OffeneDateiTest, SavingAsMovesTheLock) {
  Projekt p;
  ASSERT_TRUE(p.speichern(ordner_.datei("a")).Ok());
  EXPECT_EQ(Sperre::Pruefen(ordner_.datei("a.krv")), SperrZustand::Belegt);
  ASSERT_TRUE(p.speichern(ordner_.datei("b.krv")).Ok());
  // The old lock has to go, as the load of "a.krv" further down would otherwise be refused.
  EXPECT_FALSE(std::filesystem::exists(ordner_.datei("a.krv.temp")));
  EXPECT_EQ(Sperre::Pruefen(ordner_.datei("b.krv")), SperrZustand::Belegt);
  // Saving under the open path again keeps the lock.
  ASSERT_TRUE(p.speichern(p.Datei.DateiPfad()).Ok());
  EXPECT_EQ(Sperre::Pruefen(ordner_.datei("b.krv")), SperrZustand::Belegt);
  // Loading another file moves the lock there.
  ASSERT_TRUE(p.laden(ordner_.datei("a.krv")).Ok());
  EXPECT_FALSE(std::filesystem::exists(ordner_.datei("b.krv.temp")));
  EXPECT_EQ(Sperre::Pruefen(ordner_.datei("a.krv")), SperrZustand::Belegt);
}

TEST_F(OffeneDateiTest, FailedSaveKeepsTheTargetAndTheOldLock) {
  Projekt p;
  ASSERT_TRUE(p.speichern(ordner_.datei("a.krv")).Ok());
  // The folder "fehlt" does not exist, so neither the project nor a lock file can be created
  // there.
  const std::string nichtDa = ordner_.datei("fehlt/b.krv");
  const auto e = p.speichern(nichtDa);
  EXPECT_EQ(e.Status, DateiStatus::Fehler);
  EXPECT_EQ(p.Datei.DateiPfad(), ordner_.datei("a.krv"));
  EXPECT_EQ(Sperre::Pruefen(ordner_.datei("a.krv")), SperrZustand::Belegt);
  // A target that exists stays as it was when the write fails.
  const std::string ziel = ordner_.datei("schreibgeschuetzt/c.krv");
  std::filesystem::create_directory(ordner_.datei("schreibgeschuetzt"));
  DateiSchreiben(ziel, "alt");
  // The folder loses its write permission, not the file in it: nothing can be added beside c.krv,
  // while "alt" stays readable for the comparison.
  std::filesystem::permissions(
      ordner_.datei("schreibgeschuetzt"),
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::geteuid() != 0) {  // root writes anyway
    EXPECT_NE(p.speichern(ziel).Status, DateiStatus::Ok);
    EXPECT_EQ(DateiLesen(ziel), "alt");
  }
  // Both failed saves leave the project bound to its first file.
  EXPECT_EQ(p.Datei.DateiPfad(), ordner_.datei("a.krv"));
}

// Another program changes or replaces the open file: saving under its path
// stops (Veraendert) and leaves the file as the other program wrote it,
// until the caller overwrites; after that the file is this save's again and
// the next save needs no word. A change shows by the file's modification
// time, its size or its being another file.
TEST_F(OffeneDateiTest, AFileChangedOnDiskIsNotOverwrittenUnasked) {
  namespace fs = std::filesystem;
  // Sets the file's modification time to `zeit`.
  auto zeitSetzen = [](const std::string& pfad, const timespec& zeit) {
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const timespec zeiten[2] = {zeit, zeit};
    // A failing ASSERT returns from the lambda only, not from the test. It needs a void function,
    // which is why mtime below uses EXPECT.
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
  };
  auto mtime = [](const std::string& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(pfad.c_str(), &st), 0);
    return st.st_mtim;
  };
  struct Fall {
    const char* was;
    std::function<void(const std::string& pfad)> aendern;
    // Whether the save has to stop and leave the decision to the caller.
    bool fragen;
  };
  const Fall faelle[] = {
      {"written in place, longer",
       [&](const std::string& pfad) {
         const timespec vorher = mtime(pfad);
         DateiSchreiben(pfad, DateiLesen(pfad) + "fremd\r\n");
         zeitSetzen(pfad, vorher);  // within the clock's step: the size alone shows it
       },
       true},
      {"touched, same bytes",
       [&](const std::string& pfad) {
         timespec t = mtime(pfad);
         // Size and file stay the same, so only the time, seven seconds later, gives the change
         // away.
         t.tv_sec += 7;
         zeitSetzen(pfad, t);
       },
       true},
      {"replaced by another file of the same size and time",
       [&](const std::string& pfad) {
         const timespec vorher = mtime(pfad);
         std::string bytes = DateiLesen(pfad);
         // The third byte from the end is the last character before the closing CR LF, so the
         // content changes while size and line structure stay.
         bytes[bytes.size() - 3] = 'X';
         DateiSchreiben(pfad + ".neu", bytes);
         zeitSetzen(pfad + ".neu", vorher);
         // The rename puts a different file under the path. Its size and time match the old one,
         // so only the file's identity tells them apart.
         fs::rename(pfad + ".neu", pfad);
       },
       true},
      {"removed", [](const std::string& pfad) { fs::remove(pfad); }, false},
      {"untouched", [](const std::string&) {}, false},
  };
  int n = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const std::string pfad = ordner_.datei("p" + std::to_string(++n) + ".krv");
    {
      // Saved and closed by another project, so that p takes its basis for comparison from
      // loading; q.krv at the end covers a basis taken from saving.
      Projekt alt;
      Fuellen(alt, 1);
      ASSERT_TRUE(alt.speichern(pfad).Ok());
    }
    Projekt p;
    ASSERT_TRUE(p.laden(pfad).Ok());
    p.FM[0].PlattenName = "VKA eigen";
    f.aendern(pfad);
    // The "removed" case leaves no file, so there is nothing to read or to protect, and the save
    // simply writes a new one.
    const bool da = fs::exists(pfad);
    const std::string fremd = da ? DateiLesen(pfad) : std::string();
    const auto e = p.speichern(pfad);
    if (f.fragen) {
      EXPECT_EQ(e.Status, DateiStatus::Veraendert);
      EXPECT_EQ(DateiLesen(pfad), fremd);
      EXPECT_EQ(p.Datei.DateiPfad(), pfad);
      EXPECT_EQ(Sperre::Pruefen(pfad), SperrZustand::Belegt);
      // The last argument true is the consent to overwrite; the false before it still refuses to
      // take over a stale lock.
      ASSERT_TRUE(p.Datei.Speichern(pfad, p.ProjDaten, p.familien(), false, nullptr, true).Ok());
    } else {
      ASSERT_TRUE(e.Ok());
    }
    EXPECT_NE(DateiLesen(pfad).find("VKA eigen"), std::string::npos);
    // Its own save is what it compares with from now on.
    p.FM[0].PlattenName = "VKA zweimal";
    // Would fail with Veraendert if the save before it, asked or overwriting, had not renewed the
    // remembered state of the file.
    EXPECT_TRUE(p.speichern(pfad).Ok());
  }
  // Saving as another name is no save over the changed file.
  Projekt p;
  ASSERT_TRUE(p.speichern(ordner_.datei("q.krv")).Ok());
  DateiSchreiben(ordner_.datei("q.krv"), "fremd");
  EXPECT_TRUE(p.speichern(ordner_.datei("r.krv")).Ok());
  // The foreign content survives although the project gave up this path and its lock in moving to
  // r.krv.
  EXPECT_EQ(DateiLesen(ordner_.datei("q.krv")), "fremd");
}

TEST_F(OffeneDateiTest, ReleaseRemovesOnlyTheOwnLockFile) {
  const std::string pfad = ordner_.datei("x.krv");
  {
    // The lock is released when s goes out of scope at the end of the block, after the file has
    // been exchanged.
    auto s = Sperre::Anlegen(pfad, false);
    ASSERT_NE(s, nullptr);
    // Someone replaced the lock file meanwhile: it is not ours to remove.
    std::filesystem::remove(pfad + ".temp");
    DateiSchreiben(pfad + ".temp", "gesperrt: fremd\r\n");
  }
  EXPECT_EQ(DateiLesen(pfad + ".temp"), "gesperrt: fremd\r\n");
  // Without asking, a stale lock is neither taken nor removed.
  SperrZustand z = SperrZustand::Frei;
  // The exchanged file is held by nobody, so the attempt returns null and gives the reason through
  // z, which started as Frei to show that it was set.
  EXPECT_EQ(Sperre::Anlegen(pfad, false, &z), nullptr);
  EXPECT_EQ(z, SperrZustand::Verwaist);
  EXPECT_TRUE(std::filesystem::exists(pfad + ".temp"));
}

}  // namespace
