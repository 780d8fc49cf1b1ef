/*
 * Gives tests a database of their own, an SQLite file or a newly created PostgreSQL database, and
 * the means to disturb it with second sessions, roles, locks and broken connections. MErmDatenbank
 * fills in the access data and, for PostgreSQL, keeps an administration connection that creates
 * the database and later drops it with its roles; the working connection opens on first use.
 * Sperrwache and SchreibSperre run in threads with connections of their own, since a Qt SQL
 * connection belongs to the thread that made it. Connections are closed in inner blocks because Qt
 * wants every handle gone before removeDatabase.
 */
#include "tests/quantities/Datenbank.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>

#include "quantities/MErmUebergabe.h"

namespace karvelo::test {
namespace {

// Makes the Qt connection names unique within the process. It needs no lock among the helpers
// here: each takes its number in its constructor, before its thread starts.
int laufendeNummer = 0;

// A variable that is set but empty counts as unset and gives the default.
std::string Umgebung(const char* name, const char* vorgabe = "") {
  const char* w = std::getenv(name);
  return w != nullptr && *w != '\0' ? std::string(w) : std::string(vorgabe);
}

QSqlQuery Ausfuehren(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
  return q;
}

// Without values the statement runs as it is (BEGIN and COMMIT cannot be
// prepared on PostgreSQL).
QSqlQuery Ausfuehren(const QSqlDatabase& db, const QString& sql, const QVariantList& werte) {
  if (werte.isEmpty()) return Ausfuehren(db, sql);
  QSqlQuery q(db);
  if (!q.prepare(sql)) throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
  for (qsizetype i = 0; i < werte.size(); ++i) q.bindValue(static_cast<int>(i), werte[i]);
  if (!q.exec()) throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
  return q;
}

}  // namespace

std::string DbArtName(DbArt art) {
  switch (art) {
    case DbArt::SQLite:
      return "SQLite";
    case DbArt::PostgreSQL:
      return "PostgreSQL";
    case DbArt::SqlServer:
      break;
  }
  // Reached for SqlServer and for any value outside the enumeration.
  return "SqlServer";
}

// Where no database can be had, the reason goes into grund_ and the constructor returns early; a
// statement that fails on the open administration connection throws instead.
MErmDatenbank::MErmDatenbank(DbArt art, const std::string& gebiet) : art_(art) {
  const int n = ++laufendeNummer;
  eigene_ = QStringLiteral("pruefung_%1").arg(n);
  if (art == DbArt::SQLite) {
    zugang_.Treiber = "QSQLITE";
    zugang_.Name = "Massenermittlung";
    return;
  }
  if (art != DbArt::PostgreSQL) {
    grund_ = "only SQLite and PostgreSQL are tested against a database";
    return;
  }
  const std::string host = Umgebung("KARVELO_TEST_PG_HOST");
  if (host.empty()) {
    grund_ = "no PostgreSQL test server (KARVELO_TEST_PG_HOST unset; scripts/run-tests starts one)";
    return;
  }
  // The link connects as the settings say, with libpq's own defaults for
  // the user: the test server's user comes from the environment.
  benutzer_ = Umgebung("KARVELO_TEST_PG_USER", "postgres");
  setenv("PGUSER", benutzer_.c_str(), 1);
  zugang_.Treiber = "QPSQL";
  zugang_.Host = host;
  zugang_.Port = std::atoi(Umgebung("KARVELO_TEST_PG_PORT", "5432").c_str());
  // Process id and number keep test processes on one server apart: process 4711 with number 2 gets
  // karvelo_t_4711_2. The name is all lower case, so PostgreSQL leaves it unchanged without
  // quotes.
  pgName_ = QStringLiteral("karvelo_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
  zugang_.Name = pgName_.toStdString();
  admin_ = QStringLiteral("admin_%1").arg(n);
  {
    QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), admin_);
    a.setHostName(QString::fromStdString(host));
    a.setPort(zugang_.Port);
    a.setUserName(QString::fromStdString(benutzer_));
    // The administration connection sits in another database, because PostgreSQL does not drop the
    // database a session is connected to.
    a.setDatabaseName(QString::fromStdString(Umgebung("KARVELO_TEST_PG_DB", "karvelo_test")));
    if (!a.open()) {
      grund_ = "PostgreSQL test server not reachable: " + a.lastError().text().toStdString();
      return;
    }
    Ausfuehren(a, QStringLiteral("SET client_min_messages = warning"));
    const QString klausel = QString::fromStdString(gebiet);
    // PostgreSQL accepts an encoding or locale that differs from the template's only with
    // template0. UTF8 is added only if `gebiet` names no ENCODING, since the option may appear
    // just once: an empty `gebiet` gives ENCODING 'UTF8', while one with ENCODING 'LATIN1' is used
    // as it stands.
    Ausfuehren(
        a, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 %2 %3")
               .arg(pgName_,
                    klausel.contains(QLatin1String("ENCODING")) ? QString()
                                                                : QStringLiteral("ENCODING 'UTF8'"),
                    klausel));
  }
}

// The order matters: the working connection closes first, then the database goes, and the roles
// last, because PostgreSQL refuses to drop a role that still holds rights in a database. FORCE
// ends sessions that are still connected. Failed drops are ignored here.
MErmDatenbank::~MErmDatenbank() {
  Schliessen();
  if (!admin_.isEmpty()) {
    {
      QSqlDatabase a = QSqlDatabase::database(admin_, false);
      if (a.isOpen() && !pgName_.isEmpty()) {
        QSqlQuery q(a);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName_));
        if (!rolle_.empty()) rollen_.push_back(rolle_);
        for (const std::string& r : rollen_)
          q.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(QString::fromStdString(r)));
      }
      a.close();
    }
    QSqlDatabase::removeDatabase(admin_);
  }
}

// The first call creates and opens the connection under the name eigene_, later calls fetch it by
// that name. After Schliessen the next call starts a new one.
QSqlDatabase MErmDatenbank::Db() {
  if (QSqlDatabase::contains(eigene_)) return QSqlDatabase::database(eigene_);
  QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromStdString(zugang_.Treiber), eigene_);
  if (art_ == DbArt::SQLite) {
    db.setDatabaseName(TMErmUebergabe::SqliteDatei(zugang_, Ordner()));
  } else {
    db.setHostName(QString::fromStdString(zugang_.Host));
    db.setPort(zugang_.Port);
    db.setDatabaseName(pgName_);
    db.setUserName(QString::fromStdString(benutzer_));
  }
  if (!db.open())
    throw std::runtime_error("test connection: " + db.lastError().text().toStdString());
  if (art_ == DbArt::PostgreSQL)
    Ausfuehren(db, QStringLiteral("SET client_min_messages = warning"));
  return db;
}

// Does nothing if no connection was made, so it may be called repeatedly. Temporary tables,
// session settings and an open transaction end with the connection.
void MErmDatenbank::Schliessen() {
  if (!QSqlDatabase::contains(eigene_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(eigene_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(eigene_);
}

void MErmDatenbank::Sql(const QString& sql) { Ausfuehren(Db(), sql); }

// Ends every other session in the test database and waits up to 5000 ms for each to be gone. The
// administration connection is in another database and survives.
void MErmDatenbank::VerbindungenBeenden() {
  Sql(
      QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = "
                     "current_database() AND pid <> pg_backend_pid()"));
}

// The trigger makes the inserting session terminate its own backend, so the connection is lost in
// the middle of the statement and its transaction is rolled back. The trigger stays in the
// database and meets later inserts into Positionen as well.
void MErmDatenbank::BeimNaechstenPostenBeenden() {
  Sql(QStringLiteral(
      "CREATE FUNCTION beenden() RETURNS trigger AS $$ BEGIN PERFORM "
      "pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$ LANGUAGE plpgsql"));
  Sql(
      QStringLiteral("CREATE TRIGGER beenden BEFORE INSERT ON Positionen FOR EACH ROW EXECUTE "
                     "FUNCTION beenden()"));
}

// A role that may read and change rows but gets no right here to alter tables. The grant covers
// the tables that exist at the first call, so the schema has to be there before; later calls only
// return the name.
std::string MErmDatenbank::ZeilenRolle() {
  if (!rolle_.empty()) return rolle_;
  const QString name = pgName_ + QStringLiteral("_zeilen");
  Ausfuehren(QSqlDatabase::database(admin_), QStringLiteral("CREATE ROLE %1 LOGIN").arg(name));
  // Noted before the grant, so that the destructor drops the role even if the grant throws.
  rolle_ = name.toStdString();
  Sql(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1")
          .arg(name));
  return rolle_;
}

// `art` is the option text of CREATE ROLE, such as LOGIN. Roles belong to the whole server, so the
// name starts with the database's: the first ends in _r1, the second in _r2.
std::string MErmDatenbank::Rolle(const std::string& art) {
  const QString name = pgName_ + QStringLiteral("_r%1").arg(rollen_.size() + 1);
  VerwaltungSql(QStringLiteral("CREATE ROLE %1 %2").arg(name, QString::fromStdString(art)));
  rollen_.push_back(name.toStdString());
  return rollen_.back();
}

void MErmDatenbank::VerwaltungSql(const QString& sql) {
  Ausfuehren(QSqlDatabase::database(admin_), sql);
}

void MErmDatenbank::Sql(const QString& sql, const QVariantList& werte) {
  Ausfuehren(Db(), sql, werte);
}

// A missing row throws, so it cannot be mistaken for a NULL value.
QVariant MErmDatenbank::Wert(const QString& sql, const QVariantList& werte) {
  QSqlQuery q = Ausfuehren(Db(), sql, werte);
  if (!q.next()) throw std::runtime_error(("no row: " + sql).toStdString());
  return q.value(0);
}

// A second connection to the same database, with its own transactions and locks beside those of
// Db().
Sitzung::Sitzung(const MErmDatenbank& db)
    : name_(QStringLiteral("sitzung_%1").arg(++laufendeNummer)) {
  const DatenbankZugang& z = db.Zugang();
  QSqlDatabase c = QSqlDatabase::addDatabase(QString::fromStdString(z.Treiber), name_);
  if (db.Art() == DbArt::SQLite) {
    c.setDatabaseName(TMErmUebergabe::SqliteDatei(z, db.Ordner()));
  } else {
    c.setHostName(QString::fromStdString(z.Host));
    c.setPort(z.Port);
    c.setDatabaseName(db.PgName());
    // Read from the test variable and not from PGUSER, so an AlsRolle in force does not change who
    // this session is.
    c.setUserName(QString::fromStdString(Umgebung("KARVELO_TEST_PG_USER", "postgres")));
  }
  if (!c.open()) throw std::runtime_error("session: " + c.lastError().text().toStdString());
  if (db.Art() == DbArt::PostgreSQL)
    Ausfuehren(c, QStringLiteral("SET client_min_messages = warning"));
}

Sitzung::~Sitzung() {
  {
    QSqlDatabase c = QSqlDatabase::database(name_, false);
    c.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

void Sitzung::Sql(const QString& sql, const QVariantList& werte) {
  Ausfuehren(QSqlDatabase::database(name_, false), sql, werte);
}

// Affects connections opened from now on without a user name, for which libpq reads PGUSER. Open
// connections keep their user, and nested objects have to end in reverse order to restore the
// right one.
AlsRolle::AlsRolle(const std::string& rolle) : vorher_(Umgebung("PGUSER")) {
  setenv("PGUSER", rolle.c_str(), 1);
}

AlsRolle::~AlsRolle() {
  if (vorher_.empty()) {
    unsetenv("PGUSER");
  } else {
    setenv("PGUSER", vorher_.c_str(), 1);
  }
}

// Watches for statements that wait for a lock longer than `grenze` and cancels them, so a blocked
// test goes on instead of hanging. Without an available PostgreSQL database no thread starts. The
// thread gets copies of the access data and does not touch `db`.
Sperrwache::Sperrwache(const MErmDatenbank& db, std::chrono::milliseconds grenze) {
  if (db.Art() != DbArt::PostgreSQL || !db.Verfuegbar()) return;
  const QString name = QStringLiteral("sperrwache_%1").arg(++laufendeNummer);
  const DatenbankZugang z = db.Zugang();
  const QString pgName = db.PgName();
  const std::string benutzer = Umgebung("KARVELO_TEST_PG_USER", "postgres");
  std::promise<std::string> bereit;
  std::future<std::string> ergebnis = bereit.get_future();
  faden_ =
      std::thread([this, name, z, pgName, benutzer, grenze, bereit = std::move(bereit)]() mutable {
        {
          QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
          c.setHostName(QString::fromStdString(z.Host));
          c.setPort(z.Port);
          c.setDatabaseName(pgName);
          c.setUserName(QString::fromStdString(benutzer));
          if (!c.open()) {
            bereit.set_value("lock watch: " + c.lastError().text().toStdString());
          } else {
            bereit.set_value({});
            QSqlQuery q(c);
            // The statements waiting for a lock, and since when (their start).
            const QString wartende = QStringLiteral(
                "SELECT pid, query FROM pg_stat_activity WHERE datname = current_database() AND "
                "pid <> pg_backend_pid() AND wait_event_type = 'Lock' AND clock_timestamp() - "
                "query_start >= make_interval(secs => ?)");
            while (!ende_) {
              q.prepare(wartende);
              // The limit holds until the first cancel, with 2500 ms bound as 2.5 seconds; after
              // that every waiting statement is cancelled at the next round.
              q.bindValue(0, eingeschritten_ ? 0.0 : static_cast<double>(grenze.count()) / 1000.0);
              // The pids are collected first because the same query object then runs the cancels.
              std::vector<int> pids;
              if (q.exec()) {
                while (q.next()) {
                  pids.push_back(q.value(0).toInt());
                  const std::lock_guard<std::mutex> l(mutex_);
                  // Keeps only the first statement found waiting, for Was().
                  if (was_.empty()) was_ = q.value(1).toString().toStdString();
                }
              }
              q.finish();
              for (const int pid : pids) {
                eingeschritten_ = true;
                // Cancels the running statement but leaves its connection open, unlike
                // pg_terminate_backend.
                q.exec(QStringLiteral("SELECT pg_cancel_backend(%1)").arg(pid));
                q.finish();
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
          }
          c.close();
        }
        QSqlDatabase::removeDatabase(name);
      });
  // Blocks until the thread has connected or failed, so the watch is running when the constructor
  // returns.
  const std::string fehler = ergebnis.get();
  if (!fehler.empty()) ADD_FAILURE() << fehler;
}

Sperrwache::~Sperrwache() {
  ende_ = true;
  if (faden_.joinable()) faden_.join();
}

std::string Sperrwache::Was() const {
  const std::lock_guard<std::mutex> l(mutex_);
  return was_;
}

// Asks over the administration connection, so it works while the working connection is itself
// blocked or in a transaction. The database is named explicitly because current_database() would
// be the administration's.
int MErmDatenbank::WartendeAufSperren() {
  QSqlQuery q = Ausfuehren(QSqlDatabase::database(admin_),
                           QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                          "'%1' AND wait_event_type = 'Lock'")
                               .arg(pgName_));
  return q.next() ? q.value(0).toInt() : 0;
}

QVariant MErmDatenbank::Wert(const QString& sql) {
  QSqlQuery q = Ausfuehren(Db(), sql);
  if (!q.next()) throw std::runtime_error(("no row: " + sql).toStdString());
  return q.value(0);
}

std::vector<QVariantList> MErmDatenbank::Zeilen(const QString& sql, const QVariantList& werte) {
  QSqlQuery q = Ausfuehren(Db(), sql, werte);
  std::vector<QVariantList> out;
  while (q.next()) {
    QVariantList z;
    for (int i = 0; i < q.record().count(); ++i) z.push_back(q.value(i));
    out.push_back(z);
  }
  return out;
}

// Holds SQLite's write lock from a second thread while the test goes on: a negative `ms` holds it
// until Freigeben, 300 for at most 300 ms.
SchreibSperre::SchreibSperre(const QString& datei, int ms) {
  std::promise<std::string> genommen;
  std::future<std::string> ergebnis = genommen.get_future();
  const QString name = QStringLiteral("schreibsperre_%1").arg(++laufendeNummer);
  std::shared_future<void> frei = freigabe_.get_future().share();
  faden_ = std::thread([datei, ms, name, frei, genommen = std::move(genommen)]() mutable {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(datei);
      QSqlQuery q(db);
      // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write.
      if (!db.open() || !q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        genommen.set_value("no write lock on " + datei.toStdString() + ": " +
                           (db.isOpen() ? q.lastError() : db.lastError()).text().toStdString());
      } else {
        genommen.set_value({});
        if (ms < 0) {
          frei.wait();
        } else {
          frei.wait_for(std::chrono::milliseconds(ms));
        }
        q.exec(QStringLiteral("ROLLBACK"));
      }
      q.finish();
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  });
  // The constructor returns only when the lock is held or the attempt has failed; the reason is
  // then in fehler_.
  fehler_ = ergebnis.get();
}

void SchreibSperre::Freigeben() {
  // A promise can be fulfilled only once, and the destructor calls this again after a test already
  // has.
  if (!freigegeben_) freigabe_.set_value();
  freigegeben_ = true;
}

SchreibSperre::~SchreibSperre() {
  // Must come before the join, or a lock with a negative `ms` would be waited for without end.
  Freigeben();
  faden_.join();
}

// Both counters store the last number used, hence id - 1: for 500 they are set to 499 and the next
// row gets 500. In SQLite the old entry is deleted first, which also covers a table that has no
// entry yet.
void MErmDatenbank::NaechsteBelegId(int id) {
  if (art_ == DbArt::SQLite) {
    Sql(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'ProjDatum'"));
    Sql(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES('ProjDatum', %1)")
            .arg(id - 1));
  } else {
    Sql(QStringLiteral("SELECT setval(pg_get_serial_sequence('projdatum', 'did'), %1)")
            .arg(id - 1));
  }
}

// The date is fixed, so equal arguments give equal records.
TSpeicherDaten Satz(const std::string& kunde, const std::string& projekt) {
  TSpeicherDaten r;
  r.Kunde = kunde;
  r.Projekt = projekt;
  r.Datum = "05.11.2024";
  return r;
}

// Saves a list of one item beside an empty second list. `r` is passed on by reference, so what the
// link changes in it reaches the caller.
SpeicherErgebnis Speichern(TMErmUebergabe& link, TSpeicherDaten& r) {
  TDetailListe det;
  det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
  return link.WerteSpeichern(det, TDetailListe(), r);
}

}  // namespace karvelo::test
