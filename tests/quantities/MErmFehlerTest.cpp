// What the quantity-database link tells when the database fails: a save on
// an embedded file that is write-protected, whose folder is, that was
// deleted while connected or that has a damaged page; a file that is no
// database at all; a server that ends the connection in the middle of a
// save or while the link is idle; a server that is not there.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "quantities/Abweisung.h"
#include "quantities/MErmIntern.h"
#include "quantities/MErmUebergabe.h"
#include "tests/quantities/Abbrecher.h"
#include "tests/quantities/Datenbank.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using test::MErmDatenbank;

TSpeicherDaten Satz() {
  TSpeicherDaten r;
  r.Kunde = "Nordbau";
  r.Projekt = "Halle 1";
  r.Datum = "05.11.2024";
  return r;
}

SpeicherErgebnis Speichern(TMErmUebergabe& link) {
  TDetailListe det;
  det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
  TSpeicherDaten r = Satz();
  return link.WerteSpeichern(det, TDetailListe(), r);
}

// The cause as the user reads it, in German and in English: the program's
// own words for the kind.
std::string UrsacheFalsch(const Textfolge& ursache, DbFehlerArt art) {
  const int32_t id = DbFehlerTextId(art);
  std::string fehler;
  for (const int32_t sprache : {kDeutsch, kEnglisch}) {
    if (ursache.Text(sprache) != GetStringFromResource(id, sprache)) {
      fehler += "cause \"" + ursache.Text(sprache) + "\" is not string " + std::to_string(id) +
                " \"" + GetStringFromResource(id, sprache) + "\"; ";
    }
  }
  return fehler;
}

// An embedded database with its tables, in a folder of its own that a user
// without special rights may enter.
class SqliteDatei {
 public:
  SqliteDatei() {
    ::chmod(ordner_.path().toLocal8Bit().constData(), 0755);
    TMErmUebergabe link(QStringLiteral("anlegen"));
    EXPECT_TRUE(link.Verbinden(Zugang(), Ordner()));
  }
  static DatenbankZugang Zugang() { return {"QSQLITE", "", 0, "Massenermittlung"}; }
  QString Ordner() const { return ordner_.path(); }
  QString Pfad() const { return TMErmUebergabe::SqliteDatei(Zugang(), Ordner()); }

  // The folder and the file belong to the user the test runs the link as.
  void Uebergeben(uid_t benutzer, gid_t gruppe) const {
    for (const QString& p : {Ordner(), Pfad()}) {
      if (::chown(p.toLocal8Bit().constData(), benutzer, gruppe) != 0) ADD_FAILURE() << "chown";
    }
  }

  // Bytes of the page that holds the root of `tabelle` overwritten.
  void SeiteZerstoeren(const char* tabelle) const {
    int seite = 0, groesse = 0;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "seite");
      db.setDatabaseName(Pfad());
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                             .arg(QLatin1String(tabelle))));
      ASSERT_TRUE(q.next());
      seite = q.value(0).toInt();
      ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")));
      ASSERT_TRUE(q.next());
      groesse = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("seite");
    ASSERT_GT(seite, 1);
    QFile f(Pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(static_cast<qint64>(seite - 1) * groesse));
    f.write(QByteArray(groesse, '\xff'));
  }

 private:
  QTemporaryDir ordner_;
};

TEST(MErmSqliteFehler, AFailedSaveOnADamagedOrProtectedFileNamesItsCause) {
  struct Fall {
    const char* name;
    // Before the link connects (as root, the file made with its tables).
    std::function<void(const SqliteDatei&)> vorher;
    // After it connected, before the save.
    std::function<void(const SqliteDatei&)> verbunden;
    DbFehlerArt art;
  };
  const std::vector<Fall> faelle = {
      {"write-protected file",
       [](const SqliteDatei& d) { ::chmod(d.Pfad().toLocal8Bit().constData(), 0444); },
       [](const SqliteDatei&) {}, DbFehlerArt::NurLesen},
      {"write-protected folder",
       [](const SqliteDatei& d) { ::chmod(d.Ordner().toLocal8Bit().constData(), 0555); },
       [](const SqliteDatei&) {}, DbFehlerArt::OrdnerNurLesen},
      {"file deleted while connected", [](const SqliteDatei&) {},
       [](const SqliteDatei& d) { QFile::remove(d.Pfad()); }, DbFehlerArt::Geloescht},
      {"damaged page", [](const SqliteDatei& d) { d.SeiteZerstoeren("Kunde"); },
       [](const SqliteDatei&) {}, DbFehlerArt::Beschaedigt},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    SqliteDatei datei;
    // Root writes through write protection: the link runs as "nobody".
    if (::geteuid() == 0) datei.Uebergeben(65534, 65534);
    fall.vorher(datei);
    const std::string fehler = test::OhneSonderrechte([&]() -> std::string {
      TMErmUebergabe link(QStringLiteral("schaden"));
      if (!link.Verbinden(SqliteDatei::Zugang(), datei.Ordner())) return "not connected";
      fall.verbunden(datei);
      const SpeicherErgebnis e = Speichern(link);
      if (e.Erfolg) return "the save succeeded";
      if (e.Art != fall.art)
        return "kind " + std::to_string(static_cast<int>(e.Art)) + ": " + e.Fehler;
      return UrsacheFalsch(e.Ursache, fall.art);
    });
    EXPECT_EQ(fehler, "");
  }
}

TEST(MErmSqliteFehler, AFileThatIsNoDatabaseIsRefusedAtConnectAndLeftAsItWas) {
  SqliteDatei datei;
  {
    // Random bytes in the header.
    QFile f(datei.Pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    std::mt19937 zufall(84);
    QByteArray kopf(100, '\0');
    for (char& c : kopf) c = static_cast<char>(zufall() & 0xff);
    f.write(kopf);
  }
  QFile f(datei.Pfad());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray vorher = f.readAll();
  f.close();
  TMErmUebergabe link;
  try {
    link.Verbinden(SqliteDatei::Zugang(), datei.Ordner());
    ADD_FAILURE() << "connected to a file that is no database";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.Art(), DbFehlerArt::Beschaedigt) << e.what();
    EXPECT_EQ(UrsacheFalsch(e.Ursache(), DbFehlerArt::Beschaedigt), "");
  }
  EXPECT_FALSE(link.Verbunden());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == vorher) << "the damaged file was changed";
}

// Twins of one name by today's key whose keys an earlier rule made (the
// no-break space kept), each with a project and a document, written on
// `ausfuehren`: what the search must find although the program cannot
// renew their keys.
void ZwillingeEinerFrueherenRegel(const std::function<void(const QString&)>& ausfuehren) {
  for (const char* kunde :
       {"('Müller\u00A0Bau', 'müller\u00A0bau')", "('MÜLLER BAU', 'müller bau')"}) {
    ausfuehren(QStringLiteral("INSERT INTO Kunde(Kunde, Schluessel) VALUES%1")
                   .arg(QString::fromUtf8(kunde)));
    ausfuehren(
        "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT MAX(KID), 'Halle\u00A01', "
        "'halle\u00A01' FROM Kunde");
    ausfuehren(
        "INSERT INTO ProjDatum(ProjID, Datum, Jahr) SELECT MAX(ProjID), '01.02.2024', 2024 FROM "
        "Projekt");
  }
}

// What the search of `link` finds of the twins, compared with what it must.
std::string ZwillingeGefunden(TMErmUebergabe& link) {
  const std::vector<std::string> beide = {"MÜLLER BAU", "Müller\u00A0Bau"};
  std::string fehler;
  for (const SuchFilter& filter :
       {SuchFilter{"müller bau", ""}, SuchFilter{"", "HALLE 1"}, SuchFilter{"MÜLLER", "halle"}}) {
    std::vector<std::string> namen;
    for (const KundeZeile& k : link.KundeLaden(0, filter)) {
      namen.push_back(k.Kunde);
      if (link.ProjektLaden(k.KID, filter, 0).size() != 1U)
        fehler += "no project of " + k.Kunde + " for " + filter.Kunde + "/" + filter.Projekt + "; ";
    }
    if (namen != beide) fehler += "not both for " + filter.Kunde + "/" + filter.Projekt + "; ";
  }
  return fehler;
}

TEST(MErmSqliteFehler, OnAWriteProtectedFileTheSearchFindsTwinsKeyedByAnEarlierRule) {
  // The open cannot renew the keys of a write-protected file: the search
  // compares every name by its key, as the saves would.
  SqliteDatei datei;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "zwillinge");
    db.setDatabaseName(datei.Pfad());
    ASSERT_TRUE(db.open());
    ZwillingeEinerFrueherenRegel([&db](const QString& sql) {
      QSqlQuery q(db);
      if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString();
    });
    db.close();
  }
  QSqlDatabase::removeDatabase("zwillinge");
  if (::geteuid() == 0) datei.Uebergeben(65534, 65534);
  ::chmod(datei.Pfad().toLocal8Bit().constData(), 0444);
  const std::string fehler = test::OhneSonderrechte([&]() -> std::string {
    TMErmUebergabe link(QStringLiteral("schreibgeschuetzt"));
    if (!link.Verbinden(SqliteDatei::Zugang(), datei.Ordner())) return "not connected";
    return ZwillingeGefunden(link);
  });
  EXPECT_EQ(fehler, "");
}

// A server's connection as the link's error handling sees it: open until
// told otherwise.
class ServerTreiber : public QSqlDriver {
 public:
  bool isOpen() const override { return offen_; }
  bool hasFeature(DriverFeature) const override { return false; }
  bool open(const QString&, const QString&, const QString&, const QString&, int,
            const QString&) override {
    return true;
  }
  void close() override {}
  QSqlResult* createResult() const override { return nullptr; }
  void Schliessen() { offen_ = false; }

 private:
  bool offen_ = true;
};

TEST(MErmFehlerArt, AFailureWithoutTheServersCodeIsALostConnection) {
  // Every error a server raises has its code; one without is the client
  // library's own, which tells a connection the server closed, a stopped or
  // crashed server only warning before it goes, sometimes before it counts
  // the connection closed.
  struct Fall {
    const char* text;
    const char* code;
    bool geschlossen;
    DbFehlerArt art;
  };
  const std::vector<Fall> faelle = {
      {"server closed the connection unexpectedly", "", false, DbFehlerArt::Abgebrochen},
      {"no connection to the server", "", true, DbFehlerArt::Abgebrochen},
      {"terminating connection due to administrator command", "57P01", false,
       DbFehlerArt::Abgebrochen},
      {"relation \"zusatz\" does not exist", "42P01", false, DbFehlerArt::Sonstig},
      {"duplicate key value violates unique constraint", "23505", false, DbFehlerArt::Doppelt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    ServerTreiber treiber;
    if (f.geschlossen) treiber.Schliessen();
    const DatabaseError e = merm::Fehler(
        QSqlError(QStringLiteral("QPSQL: Unable to create query"), QString::fromUtf8(f.text),
                  QSqlError::StatementError, QString::fromLatin1(f.code)),
        &treiber);
    EXPECT_EQ(e.Art(), f.art);
  }
}

// --- A PostgreSQL server that goes away ----------------------------------------------

class MErmServerFehler : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = std::make_unique<MErmDatenbank>(DbArt::PostgreSQL);
    if (!db_->Verfuegbar()) GTEST_SKIP() << db_->Grund();
    link_ = std::make_unique<TMErmUebergabe>();
    ASSERT_TRUE(link_->Verbinden(db_->Zugang(), db_->Ordner()));
  }
  void TearDown() override {
    link_.reset();
    db_.reset();
  }
  std::unique_ptr<MErmDatenbank> db_;
  std::unique_ptr<TMErmUebergabe> link_;
};

TEST_F(MErmServerFehler, AConnectionEndedInTheMiddleOfASaveIsNamedAndNothingIsKept) {
  // The server ends the link's connection as the first position goes in,
  // after customer, project and document were written in the transaction.
  db_->BeimNaechstenPostenBeenden();
  const SpeicherErgebnis e = Speichern(*link_);
  EXPECT_FALSE(e.Erfolg);
  EXPECT_EQ(e.Art, DbFehlerArt::Abgebrochen) << e.Fehler;
  EXPECT_EQ(UrsacheFalsch(e.Ursache, DbFehlerArt::Abgebrochen), "");
  EXPECT_FALSE(link_->Verbunden());
  for (const char* t : {"Kunde", "Projekt", "ProjDatum", "Positionen"}) {
    EXPECT_EQ(db_->Zahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;
  }
}

TEST_F(MErmServerFehler, AServerThatStopsAtOnceWhileASaveRedoesSchemaWorkIsToldAsALostConnection) {
  // The save redoes what a reader held at the open (dropping an earlier
  // version's index); the server stops at once after the drop: it only
  // warns, and the link meets the closed connection with its next
  // statement, which the client library may tell before it finds the
  // connection closed. Every run is told as the lost connection, nothing
  // stored. Run a few times: where the link's write meets the closed
  // socket is up to the machine.
  link_.reset();
  for (const auto& [name, anlegen] : SqlDialekt(DbArt::PostgreSQL).NamensIndizes(false))
    db_->Sql(QString::fromStdString(anlegen));
  test::Abbrecher abbrecher(db_->Zugang());
  for (int lauf = 0; lauf < 5; ++lauf) {
    SCOPED_TRACE(lauf);
    db_->Sql("BEGIN");
    db_->Sql("SELECT COUNT(*) FROM Kunde");
    TMErmUebergabe link(QStringLiteral("abbruch"));
    link.SperreWartenSetzen(180000);
    ASSERT_TRUE(link.Verbinden(abbrecher.Zugang(), db_->Ordner()));
    db_->Sql("COMMIT");
    abbrecher.Scharf("DROP INDEX UX_Kunde_Kunde");
    const SpeicherErgebnis e = Speichern(link);
    EXPECT_TRUE(abbrecher.Beendet());
    EXPECT_FALSE(e.Erfolg);
    EXPECT_EQ(e.Art, DbFehlerArt::Abgebrochen) << e.Fehler;
    EXPECT_EQ(UrsacheFalsch(e.Ursache, DbFehlerArt::Abgebrochen), "");
    EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde"), 0);
  }
}

TEST_F(MErmServerFehler, AConnectionEndedWhileIdleIsFoundAndMadeAnew) {
  TSpeicherDaten r = Satz();
  TDetailListe det;
  det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
  ASSERT_TRUE(link_->WerteSpeichern(det, TDetailListe(), r).Erfolg);
  EXPECT_TRUE(link_->Pruefen());
  db_->VerbindungenBeenden();
  // Nothing has asked the server since: the link still counts itself
  // connected until it asks.
  EXPECT_TRUE(link_->Verbunden());
  EXPECT_FALSE(link_->Pruefen());
  EXPECT_FALSE(link_->Verbunden());
  ASSERT_TRUE(link_->Verbinden(db_->Zugang(), db_->Ordner()));
  EXPECT_EQ(link_->JahrLaden(), std::vector<int32_t>{2024});
}

TEST_F(MErmServerFehler, ASaveAfterTheServerEndedTheConnectionConnectsAnewAndStoresOnce) {
  ASSERT_TRUE(Speichern(*link_).Erfolg);
  // The server restarts while the program waits for the user (the save
  // dialog is open): nothing has asked it since.
  db_->VerbindungenBeenden();
  EXPECT_TRUE(link_->Verbunden());
  const SpeicherErgebnis e = Speichern(*link_);
  EXPECT_TRUE(e.Erfolg) << e.Fehler;
  EXPECT_TRUE(link_->Verbunden());
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM ProjDatum"), 2);
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Positionen"), 2);
}

TEST_F(MErmServerFehler, ALookupAfterTheServerEndedTheConnectionConnectsAnewAndAsksAgain) {
  ASSERT_TRUE(Speichern(*link_).Erfolg);
  const int32_t kunde = link_->KundeLaden(0, {}).at(0).KID;
  const int32_t projekt = link_->ProjektLaden(kunde, {}, 0).at(0).ProjID;
  // What each lookup of the save dialog's tree finds: one row.
  const std::vector<std::pair<const char*, std::function<std::size_t()>>> abfragen = {
      {"years", [&] { return link_->JahrLaden().size(); }},
      {"customers", [&] { return link_->KundeLaden(2024, {}).size(); }},
      {"projects", [&] { return link_->ProjektLaden(kunde, {}, 2024).size(); }},
      {"documents", [&] { return link_->DatumLaden(projekt, 2024).size(); }},
  };
  for (const auto& [name, abfrage] : abfragen) {
    SCOPED_TRACE(name);
    // The server restarts while the dialog is open.
    db_->VerbindungenBeenden();
    try {
      EXPECT_EQ(abfrage(), 1U);
    } catch (const DatabaseError& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(link_->Verbunden());
  }
}

TEST_F(MErmServerFehler, ForAUserWhoMayNotWriteKeysTheSearchFindsTwinsKeyedByAnEarlierRule) {
  link_.reset();
  ZwillingeEinerFrueherenRegel([this](const QString& sql) { db_->Sql(sql); });
  const std::string rolle = db_->ZeilenRolle();
  db_->Sql(QString::fromStdString("REVOKE UPDATE ON Kunde, Projekt FROM " + rolle));
  const test::AlsRolle als(rolle);
  TMErmUebergabe link(QStringLiteral("ohne_update"));
  ASSERT_TRUE(link.Verbinden(db_->Zugang(), db_->Ordner()));
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde WHERE Schluessel = 'müller\u00A0bau'"), 1);
  EXPECT_EQ(ZwillingeGefunden(link), "");
}

TEST_F(MErmServerFehler, AStatementTheServerRefusesIsToldInWordsAndItsTextOnlyLogged) {
  db_->Sql("DROP TABLE Zusatz");
  db_->Schliessen();
  const SpeicherErgebnis e = Speichern(*link_);
  EXPECT_FALSE(e.Erfolg);
  // The server's text names the statement ("LINE 1: PREPARE qpsqlstmt_…"):
  // the log holds it, the user reads the cause and the server's code.
  EXPECT_NE(e.Fehler.find("zusatz"), std::string::npos) << e.Fehler;
  for (const int32_t sprache : {kDeutsch, kEnglisch}) {
    EXPECT_EQ(e.Ursache.Text(sprache), GetStringFromResource(9982, sprache) + " (42P01)");
  }
}

TEST_F(MErmServerFehler, AServerThatIsNotThereIsToldFromOneThatRefusesAndWhy) {
  // A server that is not there is told as such; one that refuses by its
  // reason, in the program's words in the user's language with the
  // database or the user it concerns (the server's own, in its language,
  // go to the log): no such database, an unknown user, a user that may not
  // log in, a database closed to connections, one the user may not connect
  // to, each without details; a user at its limit of connections and a
  // database at its own, each named, with the server's own text and code
  // as the details, which name the limit. A refusal the program has no
  // words for is told as a refusal, with the server's own text and code as
  // the details.
  link_.reset();
  QTemporaryDir leer;  // a socket folder where no server runs
  const DatenbankZugang& z = db_->Zugang();
  const std::string datenbank = z.Name;
  const std::string unbekannt = datenbank + "_niemand";
  const std::string gesperrt = db_->Rolle("NOLOGIN");
  const std::string voll = db_->Rolle("LOGIN CONNECTION LIMIT 0");
  const std::string ohneRecht = db_->Rolle("LOGIN");
  const std::string wo = db_->Rolle("LOGIN");
  db_->Sql(QString::fromStdString("REVOKE CONNECT ON DATABASE " + datenbank + " FROM PUBLIC"));
  db_->Sql(
      QString::fromStdString("GRANT CONNECT ON DATABASE " + datenbank + " TO " + voll + ", " + wo));
  // The database's own connection to set it up was made before it closed.
  const auto aendern = [&datenbank](const std::string& was) {
    return QString::fromStdString("ALTER DATABASE " + datenbank + " " + was);
  };
  const std::pair<QString, QString> geschlossen{aendern("ALLOW_CONNECTIONS false"),
                                                aendern("ALLOW_CONNECTIONS true")};
  // The test server's own user is a superuser, whom no database's limit
  // holds: `wo` meets it.
  const std::pair<QString, QString> dbVoll{aendern("CONNECTION LIMIT 0"),
                                           aendern("CONNECTION LIMIT -1")};
  struct Fall {
    const char* name;
    DatenbankZugang zugang;
    std::string benutzer;  // PGUSER, else the test server's
    std::string optionen;  // PGOPTIONS
    // The database changed for the case and back after it.
    std::pair<QString, QString> datenbank;
    DbFehlerArt art;
    int32_t text;
    std::string genannt;  // the name after the text
    std::string details;  // the server's own text the details begin with
  };
  const std::pair<QString, QString> so;
  const DbFehlerArt sonstig = DbFehlerArt::Sonstig;
  const std::vector<Fall> faelle = {
      {"no server at the socket folder",
       {"QPSQL", leer.path().toStdString(), z.Port, z.Name},
       "",
       "",
       so,
       DbFehlerArt::NichtErreichbar,
       9435,
       "",
       ""},
      {"no such database",
       {"QPSQL", z.Host, z.Port, "gibt_es_nicht"},
       "",
       "",
       so,
       sonstig,
       9590,
       "gibt_es_nicht",
       ""},
      {"an unknown user", z, unbekannt, "", so, sonstig, 9591, unbekannt, ""},
      {"a user that may not log in", z, gesperrt, "", so, sonstig, 9591, gesperrt, ""},
      {"a user at its limit of connections", z, voll, "", so, sonstig, 9598, voll,
       "too many connections for role \"" + voll + "\""},
      {"a database at its limit of connections", z, wo, "", dbVoll, sonstig, 9599, datenbank,
       "too many connections for database \"" + datenbank + "\""},
      {"a user without the right to connect", z, ohneRecht, "", so, sonstig, 9596, ohneRecht, ""},
      {"a database closed to connections", z, "", "", geschlossen, sonstig, 9595, datenbank, ""},
      {"a refusal without words of its own", z, wo, "-c work_mem=nichts", so, sonstig, 9458, "",
       "invalid value for parameter \"work_mem\""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::optional<test::AlsRolle> als;
    if (!f.benutzer.empty()) als.emplace(f.benutzer);
    const std::string optionenVorher = std::getenv("PGOPTIONS") ? std::getenv("PGOPTIONS") : "";
    if (!f.optionen.empty()) setenv("PGOPTIONS", f.optionen.c_str(), 1);
    if (!f.datenbank.first.isEmpty()) db_->VerwaltungSql(f.datenbank.first);
    TMErmUebergabe link;
    try {
      link.Verbinden(f.zugang, db_->Ordner());
      ADD_FAILURE() << "connected";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.Art(), f.art) << e.what();
      for (const int32_t sprache : {kDeutsch, kEnglisch}) {
        const std::string text = e.Ursache().Text(sprache);
        const std::string erwartet = GetStringFromResource(f.text, sprache) +
                                     (f.genannt.empty() ? "" : " \"" + f.genannt + "\"");
        if (f.art == DbFehlerArt::NichtErreichbar) {
          // Where it was looked for, in the words of the thread's language.
          EXPECT_EQ(text.rfind(erwartet, 0), 0U) << text;
          if (sprache == kDeutsch) {
            EXPECT_NE(text.find(GetStringFromResource(9450, sprache)), std::string::npos) << text;
          }
        } else {
          EXPECT_EQ(text, erwartet);
        }
      }
      if (!f.details.empty()) {
        // The server's text and its code (invalid_parameter_value,
        // too_many_connections).
        const std::string& d = e.Details();
        EXPECT_EQ(d.rfind(f.details, 0), 0U) << d;
        const std::string code = f.text == 9458 ? " (22023)" : " (53300)";
        EXPECT_EQ(d.size() > 8 ? d.substr(d.size() - 8) : d, code) << d;
      } else {
        EXPECT_EQ(e.Details(), "");
      }
    }
    if (!f.datenbank.second.isEmpty()) db_->VerwaltungSql(f.datenbank.second);
    if (!f.optionen.empty()) {
      if (optionenVorher.empty()) {
        unsetenv("PGOPTIONS");
      } else {
        setenv("PGOPTIONS", optionenVorher.c_str(), 1);
      }
    }
  }
}

TEST(MErmAbweisung, ARefusalTheTestServerCannotGiveIsToldByItsCodeToo) {
  // The test server lets every user in without a password; what a server
  // that asks for one answers is told in words all the same.
  struct Fall {
    Abweisung a;
    const char* deutsch;
    const char* englisch;
    const char* details;
  };
  const std::vector<Fall> faelle = {
      {{"28P01", "password authentication failed for user \"nord\"", "nord", "mengen", false},
       "Der Datenbankserver nimmt das Kennwort dieses Benutzers nicht an: \"nord\"",
       "The database server does not accept the password of this user: \"nord\"",
       ""},
      {{"", "fe_sendauth: no password supplied", "nord", "mengen", true},
       "Der Datenbankserver verlangt ein Kennwort, und für diesen Benutzer ist keines hinterlegt "
       "(~/.pgpass): \"nord\"",
       "The database server asks for a password, and none is stored for this user (~/.pgpass): "
       "\"nord\"",
       ""},
      {{"57P03", "the database system is starting up", "nord", "mengen", false},
       "Der Datenbankserver startet gerade oder wird heruntergefahren",
       "The database server is starting up or shutting down",
       ""},
      // A limit of connections reached: the server's, a role's or a
      // database's, told by the server's words, in English or another
      // language by the name they hold (as part of a longer name it is
      // not named); the details show the server's words.
      {{"53300", "sorry, too many clients already", "nord", "mengen", false},
       "Der Datenbankserver nimmt keine weitere Verbindung an: die Höchstzahl seiner Verbindungen "
       "ist erreicht",
       "The database server takes no further connection: its limit of connections is reached",
       "sorry, too many clients already (53300)"},
      {{"53300",
        "remaining connection slots are reserved for non-replication superuser connections", "nord",
        "mengen", false},
       "Der Datenbankserver nimmt keine weitere Verbindung an: die Höchstzahl seiner Verbindungen "
       "ist erreicht",
       "The database server takes no further connection: its limit of connections is reached",
       "remaining connection slots are reserved for non-replication superuser connections "
       "(53300)"},
      {{"53300", "too many connections for role \"mengen\"", "mengen", "mengen", false},
       "Dieser Benutzer hat die Höchstzahl seiner Verbindungen erreicht; der Datenbankserver "
       "nimmt keine weitere an: \"mengen\"",
       "This user has reached its limit of connections; the database server takes no further "
       "one: \"mengen\"",
       "too many connections for role \"mengen\" (53300)"},
      {{"53300", "zu viele Verbindungen für Rolle »nord«", "nord", "nordbau", false},
       "Dieser Benutzer hat die Höchstzahl seiner Verbindungen erreicht; der Datenbankserver "
       "nimmt keine weitere an: \"nord\"",
       "This user has reached its limit of connections; the database server takes no further "
       "one: \"nord\"",
       "zu viele Verbindungen für Rolle »nord« (53300)"},
      {{"53300", "zu viele Verbindungen für Datenbank »nordbau«", "nord", "nordbau", false},
       "Diese Datenbank hat die Höchstzahl ihrer Verbindungen erreicht; der Datenbankserver "
       "nimmt keine weitere an: \"nordbau\"",
       "This database has reached its limit of connections; the database server takes no "
       "further one: \"nordbau\"",
       "zu viele Verbindungen für Datenbank »nordbau« (53300)"},
      {{"53300", "tut mir leid, schon zu viele Verbindungen", "nord", "mengen", false},
       "Der Datenbankserver nimmt keine weitere Verbindung an: die Höchstzahl seiner Verbindungen "
       "ist erreicht",
       "The database server takes no further connection: its limit of connections is reached",
       "tut mir leid, schon zu viele Verbindungen (53300)"},
      {{"53300", "zu viele Verbindungen für Rolle »mengen«", "mengen", "mengen", false},
       "Der Benutzer oder die Datenbank dieses Namens hat die Höchstzahl der Verbindungen "
       "erreicht; der Datenbankserver nimmt keine weitere an: \"mengen\"",
       "The user or the database of this name has reached its limit of connections; the "
       "database server takes no further one: \"mengen\"",
       "zu viele Verbindungen für Rolle »mengen« (53300)"},
      // Words of the client library, and of a server, the program has none
      // for: the message says only that the server refuses.
      {{"", "SSL error: certificate verify failed", "nord", "mengen", false},
       "Der Datenbankserver lehnt die Verbindung ab",
       "The database server refuses the connection",
       "SSL error: certificate verify failed"},
      {{"08P01", "invalid startup packet layout", "nord", "mengen", false},
       "Der Datenbankserver lehnt die Verbindung ab",
       "The database server refuses the connection",
       "invalid startup packet layout (08P01)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.a.Text);
    EXPECT_EQ(AbweisungsGrund(f.a).Text(kDeutsch), f.deutsch);
    EXPECT_EQ(AbweisungsGrund(f.a).Text(kEnglisch), f.englisch);
    EXPECT_EQ(AbweisungsDetails(f.a), f.details);
  }
}

}  // namespace
}  // namespace karvelo
