// Two people at once on one quantity database: two saves of the same new
// customer and project, a customer made by another program in the middle of
// a save, a database that already holds such twins, and a save while
// another program writes the embedded file. Each save runs on a link, a
// connection and a thread of its own, as in two program windows.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "quantities/MErmUebergabe.h"
#include "tests/quantities/Datenbank.h"

namespace karvelo {
namespace {

using Uhr = std::chrono::steady_clock;
using test::MErmDatenbank;
using test::Satz;
using test::Speichern;

// The lock wait of saves whose outcome must not depend on how fast the
// machine is: one that no busy machine reaches before what the test lets go
// is let go. The program's own (kSperreWartenMs) is seconds.
constexpr int32_t kSperreLangMs = 180000;

// True once `bedingung` holds, false when it did not within `ms` (by
// default a bound no busy machine reaches).
bool Warten(const std::function<bool()>& bedingung, int ms = 300000) {
  const auto ende = Uhr::now() + std::chrono::milliseconds(ms);
  while (!bedingung()) {
    if (Uhr::now() > ende) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A save of `satz` on a link named `name` of its own, connected and run on a
// thread of its own; it waits up to `sperreMs` for another writer.
class Speicherfaden {
 public:
  Speicherfaden(const MErmDatenbank& db, TSpeicherDaten satz, const char* name,
                int32_t sperreMs = kSperreWartenMs)
      : satz_(std::move(satz)) {
    faden_ = std::thread([this, zugang = db.Zugang(), ordner = db.Ordner(), name, sperreMs] {
      try {
        TMErmUebergabe link{QString::fromLatin1(name)};
        link.SperreWartenSetzen(sperreMs);
        std::string grund;
        if (link.Verbinden(zugang, ordner, &grund)) {
          ergebnis_ = Speichern(link, satz_);
        } else {
          ergebnis_.Fehler = grund;
        }
      } catch (const std::exception& e) {
        ergebnis_.Fehler = e.what();
      }
      fertig_ = true;
    });
  }
  ~Speicherfaden() {
    if (faden_.joinable()) faden_.join();
  }
  Speicherfaden(const Speicherfaden&) = delete;
  Speicherfaden& operator=(const Speicherfaden&) = delete;

  bool Fertig() const { return fertig_; }
  // Waits for the end of the save.
  const SpeicherErgebnis& Ergebnis() {
    if (faden_.joinable()) faden_.join();
    return ergebnis_;
  }
  const TSpeicherDaten& Daten() {
    Ergebnis();
    return satz_;
  }

 private:
  TSpeicherDaten satz_;
  SpeicherErgebnis ergebnis_;
  std::atomic<bool> fertig_{false};
  std::thread faden_;
};

class MErmGleichzeitigTest : public ::testing::TestWithParam<DbArt> {
 protected:
  void SetUp() override {
    db_ = std::make_unique<MErmDatenbank>(GetParam());
    if (!db_->Verfuegbar()) GTEST_SKIP() << db_->Grund();
    Anlegen();
  }

  // The link makes the database with its tables.
  void Anlegen() {
    TMErmUebergabe link(QStringLiteral("anlegen"));
    ASSERT_TRUE(link.Verbinden(db_->Zugang(), db_->Ordner()));
  }

  int Anzahl(const char* tabelle) {
    return db_->Zahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle));
  }

  QString Datei() const { return TMErmUebergabe::SqliteDatei(db_->Zugang(), db_->Ordner()); }

  std::unique_ptr<MErmDatenbank> db_;
};

TEST_P(MErmGleichzeitigTest, TwoSavesAtOnceMakeOneCustomerAndOneProject) {
  // The first save stops inside its transaction once it has written its
  // customer, project and document: on PostgreSQL at the positions, which
  // the test holds locked meanwhile; on SQLite in a slow trigger.
  const bool sqlite = GetParam() == DbArt::SQLite;
  if (sqlite) {
    db_->Sql("CREATE TABLE zahlen(x INTEGER)");
    db_->Sql(
        "WITH RECURSIVE c(x) AS (VALUES(1) UNION ALL SELECT x + 1 FROM c WHERE x < 300) "
        "INSERT INTO zahlen SELECT x FROM c");
    db_->Sql(
        "CREATE TRIGGER langsam BEFORE INSERT ON Positionen BEGIN SELECT COUNT(*) FROM zahlen a, "
        "zahlen b, zahlen c; END");
    db_->Schliessen();
  } else {
    db_->Sql("BEGIN");
    db_->Sql("LOCK TABLE Positionen IN EXCLUSIVE MODE");
  }
  // One name as two people type it: case, the normal form of "ü" and the
  // blanks at the ends differ. Each waits for the other's lock (and the
  // first for the test's) however long the machine takes for the first
  // save: the outcome is decided by the order of the saves alone.
  Speicherfaden a(*db_, Satz("Müller Bau", "Halle Süd"), "a", kSperreLangMs);
  // The first save is inside its transaction: it has written (the file's
  // journal is there) or it waits for the positions.
  const QString journal = Datei() + "-journal";
  ASSERT_TRUE(Warten([&] {
    return sqlite ? QFile::exists(journal) : db_->WartendeAufSperren() >= 1;
  })) << "the first save did not reach its positions";
  ASSERT_FALSE(a.Fertig());
  Speicherfaden b(*db_, Satz("MU\u0308LLER BAU ", " HALLE SÜD"), "b", kSperreLangMs);
  if (!sqlite) {
    // Both wait, then the positions are let go.
    EXPECT_TRUE(Warten([&] { return db_->WartendeAufSperren() >= 2 || b.Fertig(); }));
    db_->Sql("COMMIT");
  }
  ASSERT_TRUE(a.Ergebnis().Erfolg) << a.Ergebnis().Fehler;
  ASSERT_TRUE(b.Ergebnis().Erfolg) << b.Ergebnis().Fehler;
  EXPECT_EQ(Anzahl("Kunde"), 1);
  EXPECT_EQ(Anzahl("Projekt"), 1);
  EXPECT_EQ(Anzahl("ProjDatum"), 2);
  EXPECT_EQ(Anzahl("Positionen"), 2);
  EXPECT_EQ(a.Daten().KundeID, b.Daten().KundeID);
  EXPECT_EQ(a.Daten().ProjektID, b.Daten().ProjektID);
  EXPECT_EQ(a.Ergebnis().Hinweise, (std::vector<std::string>{"Der Kunde wird neu angelegt.",
                                                             "Das Projekt wird neu angelegt."}));
  EXPECT_TRUE(b.Ergebnis().Hinweise.empty());
  EXPECT_EQ(db_->Wert("SELECT Kunde FROM Kunde").toString(), QStringLiteral("Müller Bau"));
}

TEST_P(MErmGleichzeitigTest, ADatabaseOfAnOlderVersionGetsTheKeyOnOpenAndKeepsItsTwins) {
  // A database made before names had their key column, with or without
  // twins (two rows of one name that differ in case, made before any
  // unique index). Opening it adds the key; twins stay, the oldest holds
  // the key and the lookups find it; the tree's choice of the other twin is
  // saved to that one.
  for (const bool zwillinge : {true, false}) {
    SCOPED_TRACE(zwillinge ? "with twins" : "without twins");
    db_ = std::make_unique<MErmDatenbank>(GetParam());
    Anlegen();
    for (const char* sql :
         {"DROP INDEX UX_Kunde_Schluessel", "DROP INDEX UX_Projekt_Schluessel",
          "ALTER TABLE Kunde DROP COLUMN Schluessel", "ALTER TABLE Projekt DROP COLUMN Schluessel"})
      db_->Sql(sql);
    // Without twins, the unique indexes on the names that version made.
    if (!zwillinge) {
      for (const auto& [name, anlegen] : SqlDialekt(GetParam()).NamensIndizes(false))
        db_->Sql(QString::fromStdString(anlegen));
    }
    db_->Sql("INSERT INTO Kunde(Kunde) VALUES('Müller')");
    db_->Sql("INSERT INTO Kunde(Kunde) VALUES('Nordbau')");
    if (zwillinge) {
      db_->Sql("INSERT INTO Kunde(Kunde) VALUES('MÜLLER')");
      db_->Sql("INSERT INTO Projekt(KID, Projekt) SELECT KID, 'HALLE 1' FROM Kunde");
    }
    db_->Sql("INSERT INTO Projekt(KID, Projekt) SELECT KID, 'Halle 1' FROM Kunde");
    const int32_t erster = db_->Zahl("SELECT KID FROM Kunde WHERE Kunde = 'Müller'");
    db_->Schliessen();
    TMErmUebergabe link;
    std::string fehler;
    try {
      ASSERT_TRUE(link.Verbinden(db_->Zugang(), db_->Ordner(), &fehler)) << fehler;
    } catch (const DatabaseError& x) {
      FAIL() << "the database does not open: " << x.what();
    }
    // Every row kept; the key filled where it is not a later twin's.
    EXPECT_EQ(Anzahl("Kunde"), zwillinge ? 3 : 2);
    EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde WHERE Schluessel IS NULL"), zwillinge ? 1 : 0);
    EXPECT_EQ(db_->Wert("SELECT Schluessel FROM Kunde WHERE Kunde = 'Müller'").toString(),
              QStringLiteral("müller"));
    TSpeicherDaten r = Satz(" MU\u0308LLER", "halle 1 ");
    SpeicherErgebnis e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler;
    EXPECT_EQ(r.KundeID, erster);
    EXPECT_EQ(e.Hinweise, std::vector<std::string>{});
    EXPECT_EQ(Anzahl("Kunde"), zwillinge ? 3 : 2);
    // The key is unique from now on, also for another program's row.
    bool abgelehnt = false;
    try {
      db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Mueller', 'müller')");
    } catch (const std::runtime_error&) {
      abgelehnt = true;
    }
    EXPECT_TRUE(abgelehnt);
    if (!zwillinge) continue;
    // The twin the tree chose, while its row still bears the name typed.
    const int32_t zwilling = db_->Zahl("SELECT KID FROM Kunde WHERE Kunde = 'MÜLLER'");
    const int32_t projekt =
        db_->Zahl(QStringLiteral("SELECT ProjID FROM Projekt WHERE KID = %1 AND Projekt = "
                                 "'HALLE 1'")
                      .arg(zwilling));
    r = Satz("Müller", "Halle 1");
    r.KundeID = zwilling;
    r.ProjektID = projekt;
    e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler;
    EXPECT_EQ(r.KundeID, zwilling);
    EXPECT_EQ(r.ProjektID, projekt);
    EXPECT_EQ(e.Hinweise, std::vector<std::string>{});
    // Ids whose rows bear other names (the fields were changed after the
    // choice) are not taken: the names decide.
    r = Satz("Nordbau", "Halle 2");
    r.KundeID = zwilling;
    r.ProjektID = projekt;
    e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler;
    EXPECT_EQ(r.KundeID, db_->Zahl("SELECT KID FROM Kunde WHERE Kunde = 'Nordbau'"));
    EXPECT_EQ(e.Hinweise, std::vector<std::string>{"Das Projekt wird neu angelegt."});
  }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmGleichzeitigTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

TEST(MErmGleichzeitigServer, ACustomerMadeByAnotherProgramDuringASaveIsTakenNotMadeAgain) {
  MErmDatenbank db(DbArt::PostgreSQL);
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  {
    TMErmUebergabe link(QStringLiteral("anlegen"));
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  }
  // Another program, which knows nothing of the save's lock nor of the
  // key, makes the customer and has not committed yet when the save looks
  // for it (written alike: only the key tells names written otherwise).
  db.Sql("BEGIN");
  db.Sql("INSERT INTO Kunde(Kunde) VALUES('Nordbau GmbH')");
  // The save waits for that row's commit however late the test comes to it.
  Speicherfaden s(db, Satz("Nordbau GmbH", "Halle 1"), "s", kSperreLangMs);
  Warten([&] { return db.WartendeAufSperren() >= 1 || s.Fertig(); });
  db.Sql("COMMIT");
  ASSERT_TRUE(s.Ergebnis().Erfolg) << s.Ergebnis().Fehler;
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 1);
  EXPECT_EQ(s.Daten().KundeID, db.Zahl("SELECT KID FROM Kunde"));
  EXPECT_EQ(s.Ergebnis().Hinweise, std::vector<std::string>{"Das Projekt wird neu angelegt."});
}

TEST(MErmGleichzeitigSqlite, AnOlderDatabaseThatCannotBeChangedOnOpenKeepsWorking) {
  // Another program writes the file longer than the open waits to add the
  // key column: the database opens as it is, names compared as it always
  // did, and gets the key at a later open.
  MErmDatenbank db(DbArt::SQLite);
  {
    TMErmUebergabe link(QStringLiteral("anlegen"));
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  }
  for (const char* sql :
       {"DROP INDEX UX_Kunde_Schluessel", "DROP INDEX UX_Projekt_Schluessel",
        "ALTER TABLE Kunde DROP COLUMN Schluessel", "ALTER TABLE Projekt DROP COLUMN Schluessel"})
    db.Sql(sql);
  db.Schliessen();
  const QString datei = TMErmUebergabe::SqliteDatei(db.Zugang(), db.Ordner());
  TMErmUebergabe link;
  {
    // Held until the open has given up waiting for it.
    const test::SchreibSperre sperre(datei, -1);
    ASSERT_EQ(sperre.Fehler(), "");
    try {
      ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
    } catch (const DatabaseError& x) {
      FAIL() << "the database does not open: " << x.what();
    }
  }
  for (const char* kunde : {"Nordbau", " NORDBAU "}) {
    TSpeicherDaten r = Satz(kunde, "Halle 1");
    const SpeicherErgebnis e = Speichern(link, r);
    EXPECT_TRUE(e.Erfolg) << e.Fehler;
  }
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 1);
  EXPECT_EQ(link.KundeLaden(0, {}).size(), 1U);
  link.Trennen();
  ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  EXPECT_EQ(db.Wert("SELECT Schluessel FROM Kunde").toString(), QStringLiteral("nordbau"));
}

TEST(MErmGleichzeitigSqlite, ASaveWaitsForAnotherWriterAndOtherwiseSaysSoAndStoresNothing) {
  MErmDatenbank db(DbArt::SQLite);
  {
    TMErmUebergabe link;
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  }
  const QString datei = TMErmUebergabe::SqliteDatei(db.Zugang(), db.Ordner());
  auto zaehlen = [&] {
    std::vector<int> n;
    for (const std::string& t : MErmTabellen())
      n.push_back(
          db.Zahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromStdString(t))));
    return n;
  };
  struct Fall {
    // How long the other program holds the write lock: let go while the
    // save waits for it (a wait no busy machine outlasts), or (-1) held
    // until the save has given up waiting the program's own time.
    int haltenMs;
    int32_t sperreMs;
    bool gespeichert;
  };
  for (const Fall f : {Fall{2000, kSperreLangMs, true}, Fall{-1, kSperreWartenMs, false}}) {
    SCOPED_TRACE(f.haltenMs);
    TMErmUebergabe link;
    link.SperreWartenSetzen(f.sperreMs);
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
    const std::vector<int> vorher = zaehlen();
    SpeicherErgebnis e;
    Uhr::duration dauer{};
    {
      // From before the lock is taken: a save that waited for it ends no
      // sooner than the lock is let go, however late it began.
      const auto start = Uhr::now();
      test::SchreibSperre sperre(datei, f.haltenMs);
      ASSERT_EQ(sperre.Fehler(), "");
      TSpeicherDaten r = Satz("Nordbau", "Halle 1");
      e = Speichern(link, r);
      dauer = Uhr::now() - start;
      sperre.Freigeben();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(dauer).count();
    std::vector<int> nachher = zaehlen();
    if (f.gespeichert) {
      EXPECT_TRUE(e.Erfolg) << e.Fehler;
      EXPECT_GE(ms, 1500) << "the save did not wait for the lock";
      EXPECT_EQ(nachher[2], vorher[2] + 1);  // ProjDatum
    } else {
      EXPECT_FALSE(e.Erfolg);
      EXPECT_EQ(e.Art, DbFehlerArt::Belegt) << e.Fehler;
      EXPECT_GE(ms, kSperreWartenMs - 500) << "the save did not wait for the lock";
      for (const int32_t sprache : {kDeutsch, kEnglisch}) {
        EXPECT_EQ(e.Ursache.Text(sprache), GetStringFromResource(9451, sprache) + "; " +
                                               GetStringFromResource(9452, sprache));
      }
      EXPECT_EQ(nachher, vorher);
    }
  }
}

}  // namespace
}  // namespace karvelo
