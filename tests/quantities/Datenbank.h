#pragma once
// A fresh quantity database for one test: an SQLite file in a folder of its
// own, or a new database on the PostgreSQL test server that
// scripts/run-tests starts (KARVELO_TEST_PG_HOST: its socket folder,
// KARVELO_TEST_PG_PORT, KARVELO_TEST_PG_USER, KARVELO_TEST_PG_DB: the
// database to connect to while making a new one). Without that server the
// PostgreSQL cases skip with the reason. The database is removed at the end.
// Statements of the tests themselves run on a connection of their own.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Einstellungen.h"
#include "quantities/Dialekt.h"
#include "quantities/MErmUebergabe.h"
#include "tests/support/Warten.h"

namespace karvelo::test {

class MErmDatenbank {
 public:
  // `gebiet`: on PostgreSQL the locale clause of the new database (as
  // CREATE DATABASE takes it, e.g. "LOCALE 'C.UTF-8'"; with an ENCODING
  // clause of its own, "ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'",
  // else in UTF-8); empty: the server's, in UTF-8.
  explicit MErmDatenbank(DbArt art, const std::string& gebiet = {});
  ~MErmDatenbank();
  MErmDatenbank(const MErmDatenbank&) = delete;
  MErmDatenbank& operator=(const MErmDatenbank&) = delete;

  // False when the kind cannot be tested here; Grund() tells why.
  bool Verfuegbar() const { return grund_.empty(); }
  const std::string& Grund() const { return grund_; }

  DbArt Art() const { return art_; }
  // The settings that lead the link to this database, and its data folder.
  const DatenbankZugang& Zugang() const { return zugang_; }
  QString Ordner() const { return ordner_.path(); }

  // Runs statements on the test's own connection (opened on first use,
  // after the link made the schema). Raise std::runtime_error on failure.
  void Sql(const QString& sql);
  // The same with values bound to the statement's "?" in order.
  void Sql(const QString& sql, const QVariantList& werte);
  QVariant Wert(const QString& sql, const QVariantList& werte);
  QVariant Wert(const QString& sql);
  int Zahl(const QString& sql) { return Wert(sql).toInt(); }
  std::vector<QVariantList> Zeilen(const QString& sql, const QVariantList& werte = {});
  // The next document the database makes gets id `id`.
  void NaechsteBelegId(int id);
  // Closes the test's own connection (before a test drops a table).
  void Schliessen();
  // PostgreSQL: ends every other connection to the database (the link's),
  // as the server does when it is stopped or restarted.
  void VerbindungenBeenden();
  // PostgreSQL: the server ends the connection that inserts the next
  // position, as a server stopped in the middle of a save does.
  void BeimNaechstenPostenBeenden();
  // PostgreSQL: how many connections to the database wait for a lock, seen
  // from outside every transaction of the test.
  int WartendeAufSperren();
  // PostgreSQL: a login role of the test run that may read and write the
  // rows of every table (SELECT, INSERT, UPDATE, DELETE) but owns nothing,
  // as the users of a shared server often are; made on first use, removed
  // with the database. Its name.
  std::string ZeilenRolle();
  // PostgreSQL: a role of the test run with the attributes `art` as CREATE
  // ROLE takes them ("LOGIN CONNECTION LIMIT 0", "NOLOGIN"), removed with
  // the database. Its name.
  std::string Rolle(const std::string& art);
  // PostgreSQL: runs a statement on the connection to the maintenance
  // database (one that changes this database itself: ALTER DATABASE).
  void VerwaltungSql(const QString& sql);
  // PostgreSQL: the database's name on the server.
  const QString& PgName() const { return pgName_; }

 private:
  QSqlDatabase Db();

  DbArt art_;
  std::string grund_;
  DatenbankZugang zugang_;
  QTemporaryDir ordner_;
  QString eigene_;  // name of the test's own connection
  QString admin_;   // PostgreSQL: connection to the maintenance database
  QString pgName_;
  std::string rolle_;                // the row role, once made
  std::vector<std::string> rollen_;  // the other roles made
  std::string benutzer_;             // the test server's own user
};

// Another session on the database of `db` (on a connection of its own): a
// program that holds rows in a transaction of its own while the link
// works. Its transaction ends (rolled back) with the object.
class Sitzung {
 public:
  explicit Sitzung(const MErmDatenbank& db);
  ~Sitzung();
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;
  // Runs a statement with values bound to its "?" in order. Raises
  // std::runtime_error on failure.
  void Sql(const QString& sql, const QVariantList& werte = {});

 private:
  QString name_;
};

// While it lives, on PostgreSQL: a statement of another connection to the
// database of `db` (a link's) that has waited for a lock for `grenze` is
// cancelled, and from then on every statement that waits for a lock, at
// once. A test of a save that must not wait for another session so fails
// (Eingeschritten(), and the save's failure) instead of waiting for that
// session or for the link's own limit, which such a test sets beyond
// `grenze`. Does nothing on SQLite.
class Sperrwache {
 public:
  explicit Sperrwache(const MErmDatenbank& db, std::chrono::milliseconds grenze = kWartegrenze);
  ~Sperrwache();
  Sperrwache(const Sperrwache&) = delete;
  Sperrwache& operator=(const Sperrwache&) = delete;

  // Whether a statement waited so long; Was() its text.
  bool Eingeschritten() const { return eingeschritten_; }
  std::string Was() const;

 private:
  std::atomic<bool> ende_{false};
  std::atomic<bool> eingeschritten_{false};
  mutable std::mutex mutex_;
  std::string was_;
  std::thread faden_;
};

// A link's limit of the wait for another writer that no test reaches, for
// the tests a Sperrwache watches (ms).
inline constexpr int32_t kSperreOhneGrenze = 3600000;

// While it lives, the links of the test connect to PostgreSQL as role
// `rolle` (libpq's PGUSER, which the link's settings leave to the user's
// environment); then as the test server's user again.
class AlsRolle {
 public:
  explicit AlsRolle(const std::string& rolle);
  ~AlsRolle();
  AlsRolle(const AlsRolle&) = delete;
  AlsRolle& operator=(const AlsRolle&) = delete;

 private:
  std::string vorher_;
};

// Another program writing the embedded database `datei`: from the end of
// the constructor it holds the file's write lock, for `ms` milliseconds, on
// a thread and a connection of its own, and then lets it go without writing
// anything. The destructor waits for that.
class SchreibSperre {
 public:
  // `ms` below 0: held until Freigeben (or the destructor).
  SchreibSperre(const QString& datei, int ms);
  ~SchreibSperre();
  // Lets the lock go now.
  void Freigeben();
  SchreibSperre(const SchreibSperre&) = delete;
  SchreibSperre& operator=(const SchreibSperre&) = delete;

  // Empty when the lock was taken; else why not.
  const std::string& Fehler() const { return fehler_; }

 private:
  std::string fehler_;
  std::promise<void> freigabe_;
  bool freigegeben_ = false;
  std::thread faden_;
};

// Names for parameterised tests: "SQLite", "PostgreSQL".
std::string DbArtName(DbArt art);

// The save data of a document of customer `kunde`, project `projekt`.
TSpeicherDaten Satz(const std::string& kunde, const std::string& projekt);
// Saves one hanger row for `r` through `link`.
SpeicherErgebnis Speichern(TMErmUebergabe& link, TSpeicherDaten& r);

}  // namespace karvelo::test
