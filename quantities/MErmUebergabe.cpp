#include "quantities/MErmUebergabe.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/Sprache.h"
#include "core/Text.h"
#include "quantities/Abweisung.h"
#include "quantities/BelegDatum.h"
#include "quantities/Erreichbarkeit.h"
#include "quantities/MErmIntern.h"
#include "quantities/NamensSchluessel.h"

namespace karvelo {

DatabaseError::DatabaseError(DbFehlerArt art, const std::string& log, Textfolge ursache,
                             std::string details)
    : std::runtime_error(log),
      art_(art),
      ursache_(std::move(ursache)),
      details_(std::move(details)) {}

DatabaseError::DatabaseError(const std::string& datenbankText)
    : DatabaseError(DbFehlerArt::Sonstig, datenbankText, Textfolge().Wort(datenbankText)) {}

DatabaseError::DatabaseError(int32_t textId, const std::string& zusatz)
    : DatabaseError(DbFehlerArt::Sonstig, GetStringFromResource(textId, kDeutsch) + zusatz,
                    Textfolge().Id(textId).Wort(zusatz)) {}

int32_t DbFehlerTextId(DbFehlerArt art) {
  switch (art) {
    case DbFehlerArt::NurLesen:
      return 9430;
    case DbFehlerArt::OrdnerNurLesen:
      return 9431;
    case DbFehlerArt::Beschaedigt:
      return 9432;
    case DbFehlerArt::Geloescht:
      return 9433;
    case DbFehlerArt::Abgebrochen:
      return 9434;
    case DbFehlerArt::NichtErreichbar:
      return 9435;
    case DbFehlerArt::Belegt:
      return 9451;
    case DbFehlerArt::KeinRecht:
      return 9562;
    case DbFehlerArt::Zeichensatz:
      return 9563;
    case DbFehlerArt::Sonstig:
    case DbFehlerArt::Doppelt:
      break;
  }
  return 0;
}

int32_t DbAbfrageFehlerSatz(DbFehlerArt art) {
  return art == DbFehlerArt::Abgebrochen || art == DbFehlerArt::NichtErreichbar ? 9449 : 9453;
}

namespace merm {
namespace {

// SQLite's result codes (the driver reports the extended ones).
constexpr int kSqliteBelegt = 5;  // SQLITE_BUSY: another connection holds the lock
constexpr int kSqliteNurLesen = 8;
constexpr int kSqliteBeschaedigt = 11;
constexpr int kSqliteKeineDatenbank = 26;
constexpr int kSqliteDateiVerschoben = 1032;  // SQLITE_READONLY_DBMOVED
constexpr int kSqliteOrdnerNurLesen = 1544;   // SQLITE_READONLY_DIRECTORY
constexpr int kSqliteDoppelt = 2067;          // SQLITE_CONSTRAINT_UNIQUE

DbFehlerArt FehlerArt(const QSqlError& e, const QSqlDriver* treiber) {
  if (treiber == nullptr) return DbFehlerArt::Sonstig;
  const QString code = e.nativeErrorCode();
  if (treiber->dbmsType() == QSqlDriver::SQLite) {
    bool zahl = false;
    const int n = code.toInt(&zahl);
    if (!zahl) return DbFehlerArt::Sonstig;
    if (n == kSqliteDateiVerschoben) return DbFehlerArt::Geloescht;
    if (n == kSqliteOrdnerNurLesen) return DbFehlerArt::OrdnerNurLesen;
    if (n == kSqliteDoppelt) return DbFehlerArt::Doppelt;
    switch (n & 0xff) {
      case kSqliteBelegt:
        return DbFehlerArt::Belegt;
      case kSqliteNurLesen:
        return DbFehlerArt::NurLesen;
      case kSqliteBeschaedigt:
      case kSqliteKeineDatenbank:
        return DbFehlerArt::Beschaedigt;
      default:
        return DbFehlerArt::Sonstig;
    }
  }
  // A server: the connection is gone when the driver closed it after the
  // failure (the client library found it broken: the server stopped or
  // restarted meanwhile), when the server names it so (SQL state class 08,
  // connection exception; 57P01 to 57P03, the server shutting down), or
  // when the failure has no code at all: every error the server raises has
  // one, so one without is the client library's own, which finds the
  // connection broken (a server stopped at once, or one that crashed, only
  // warns before it goes) and may tell so before the driver sees it closed.
  if (!treiber->isOpen() || code.isEmpty() || code.startsWith(QLatin1String("08")) ||
      code == QLatin1String("57P01") || code == QLatin1String("57P02") ||
      code == QLatin1String("57P03")) {
    return DbFehlerArt::Abgebrochen;
  }
  // PostgreSQL's SQL states (unique_violation, lock_not_available) and SQL
  // Server's error numbers (a duplicate key in a unique index or
  // constraint; a lock that was not granted in time).
  if (code == QLatin1String("23505") || code == QLatin1String("2601") ||
      code == QLatin1String("2627")) {
    return DbFehlerArt::Doppelt;
  }
  if (code == QLatin1String("55P03") || code == QLatin1String("1222")) return DbFehlerArt::Belegt;
  // insufficient_privilege; SQL Server's permission denied on an object, a
  // column, a statement.
  if (code == QLatin1String("42501") || code == QLatin1String("229") ||
      code == QLatin1String("230") || code == QLatin1String("262")) {
    return DbFehlerArt::KeinRecht;
  }
  // untranslatable_character, character_not_in_repertoire.
  if (code == QLatin1String("22P05") || code == QLatin1String("22021")) {
    return DbFehlerArt::Zeichensatz;
  }
  return DbFehlerArt::Sonstig;
}

}  // namespace

std::string EigeneWorte(const QSqlError& e) {
  const QString eigen = e.databaseText().trimmed();
  return (eigen.isEmpty() ? e.driverText().trimmed() : eigen).toStdString();
}

DatabaseError Fehler(const QSqlError& e, const QSqlDriver* treiber) {
  const DbFehlerArt art = FehlerArt(e, treiber);
  Textfolge ursache;
  if (DbFehlerTextId(art) != 0) {
    ursache.Id(DbFehlerTextId(art));
  } else if (treiber != nullptr && treiber->dbmsType() != QSqlDriver::SQLite) {
    // A server's own text holds the statement it refused ("LINE 1: PREPARE
    // qpsqlstmt_46 AS SELECT …"): the user reads the program's words with
    // the server's code; the whole text goes to the log, where the
    // administrator looks.
    ursache.Id(9982);
    if (!e.nativeErrorCode().isEmpty())
      ursache.Wort(" (" + e.nativeErrorCode().toStdString() + ")");
  } else {
    ursache.Wort(EigeneWorte(e));
  }
  return DatabaseError(art, e.text().toStdString(), std::move(ursache));
}

void Vorbereiten(QSqlQuery& q, const std::string& sql) {
  q.setForwardOnly(true);
  if (!q.prepare(Q(sql))) throw Fehler(q.lastError(), q.driver());
}

void Ausfuehren(QSqlQuery& q, const QVariantList& werte) {
  for (qsizetype i = 0; i < werte.size(); ++i) q.bindValue(static_cast<int>(i), werte[i]);
  if (!q.exec()) throw Fehler(q.lastError(), q.driver());
}

void Ausfuehren(QSqlQuery& q, std::initializer_list<QVariant> werte) {
  Ausfuehren(q, QVariantList(werte));
}

bool Naechste(QSqlQuery& q) {
  if (q.next()) return true;
  // The driver ends the rows of a forward-only query where the database
  // broke off sending them, with the failure as the query's error.
  if (q.lastError().isValid()) throw Fehler(q.lastError(), q.driver());
  return false;
}

int32_t NeueId(QSqlQuery& q, const QVariantList& werte) {
  Ausfuehren(q, werte);
  if (!q.next()) {
    q.finish();
    throw DatabaseError(9442);
  }
  const int32_t id = I(q.value(0));
  q.finish();
  return id;
}

void Direkt(const QSqlDatabase& db, const std::string& sql) {
  QSqlQuery q(db);
  if (!q.exec(Q(sql))) throw Fehler(q.lastError(), db.driver());
}

void Beginnen(QSqlDatabase& db, const SqlDialekt& dialekt) {
  const std::string beginn = dialekt.SchreibBeginn();
  if (!beginn.empty()) {
    Direkt(db, beginn);
  } else if (!db.transaction()) {
    throw Fehler(db.lastError(), db.driver());
  }
}

// With the dialect's own begin, the end is the plain statement too (its
// failure keeps the database's code, which the driver's commit drops).
void Abschliessen(QSqlDatabase& db, const SqlDialekt& dialekt) {
  if (!dialekt.SchreibBeginn().empty()) {
    Direkt(db, "COMMIT");
  } else if (!db.commit()) {
    throw Fehler(db.lastError(), db.driver());
  }
}

void Zuruecknehmen(QSqlDatabase& db, const SqlDialekt& dialekt) {
  if (!dialekt.SchreibBeginn().empty()) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("ROLLBACK"));
  } else {
    db.rollback();
  }
}

std::string HeuteText() {
  const QDate heute = QDate::currentDate();
  return BelegDatum{heute.day(), heute.month(), heute.year()}.Text();
}

}  // namespace merm

using merm::Q;

namespace {

// Names in the order a person expects them: letters without regard to
// case, then the exact text, so every database gives the same order.
bool NameVor(std::string_view a, std::string_view b) {
  const std::string la = ToLowerAscii(a), lb = ToLowerAscii(b);
  if (la != lb) return la < lb;
  return a < b;
}

TZubehoer ZubehoerAusZeile(const QSqlQuery& q, int32_t anzahl) {
  // Columns: Bezeichnung, Preis, Artikelnummer, TypID, HerstellerID, PL,
  // Durchmesser, Drehmoment, Bohrlochtiefe, BohrlochDurchmesser,
  // DPVerbindung, DPVerbindungAnzahl (from column `erste` on).
  return TZubehoer(merm::S(q.value(0)), merm::S(q.value(2)), merm::S(q.value(5)), anzahl,
                   merm::I(q.value(3)), merm::I(q.value(4)),
                   static_cast<float>(merm::D(q.value(1))), merm::I(q.value(6)),
                   merm::I(q.value(7)), merm::I(q.value(8)), merm::I(q.value(9)),
                   merm::I(q.value(10)), merm::I(q.value(11)));
}

// The open has waited for the server already; the second look only tells
// a host that is silent or refuses from a server that answers.
constexpr int32_t kNachpruefenMs = 1000;

// Why a connection could not be opened. A server that does not answer at
// its host and port is named so (the client library's own words differ by
// version and language); a PostgreSQL server that answers but refuses by
// its reason (asked once more for its code, which Qt's driver drops): in
// the program's words where the user or administrator can put it right (no
// such database, an unknown user, a connection limit …), else as a refusal
// with the server's own text and code for the details; SQL Server's driver
// in its own words.
DatabaseError OeffnenFehler(const DatenbankZugang& zugang, DbArt art, const QSqlDatabase& db) {
  const QSqlError e = db.lastError();
  if (art == DbArt::SQLite) return merm::Fehler(e, db.driver());
  std::string grund;
  if (!ServerErreichbar(zugang, kNachpruefenMs, &grund)) {
    return DatabaseError(
        DbFehlerArt::NichtErreichbar, e.text().toStdString(),
        Textfolge().Id(DbFehlerTextId(DbFehlerArt::NichtErreichbar)).Wort(": " + grund));
  }
  if (art == DbArt::PostgreSQL) {
    const auto abweisung = PostgreSqlAbweisung(zugang, kNachpruefenMs);
    Textfolge ursache = Textfolge().Id(9458);
    std::string details;
    if (abweisung) {
      ursache = AbweisungsGrund(*abweisung);
      details = AbweisungsDetails(*abweisung);
    } else {
      // It lets the connection in now: the first refusal in the driver's words.
      details = merm::EigeneWorte(e);
    }
    return DatabaseError(DbFehlerArt::Sonstig, e.text().toStdString(), std::move(ursache),
                         std::move(details));
  }
  return DatabaseError(merm::EigeneWorte(e));
}

// The length limits of the database's text columns, in lower case
// "tabelle.spalte". A database that does not tell them leaves the schema's.
std::map<std::string, int32_t> LaengenLesen(const QSqlDatabase& db, const SqlDialekt& d) {
  std::map<std::string, int32_t> out;
  const std::string sql = d.SpaltenLaengen();
  if (sql.empty()) return out;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(Q(sql))) {
    qWarning("Massenermittlung: Die Spaltenlängen sind nicht zu lesen: %s",
             qPrintable(q.lastError().text()));
    return out;
  }
  while (q.next()) {
    out[(q.value(0).toString() + '.' + q.value(1).toString()).toLower().toStdString()] =
        merm::I(q.value(2));
  }
  return out;
}

// The characters the database's texts hold.
Zeichenvorrat ZeichenvorratLesen(const QSqlDatabase& db, const SqlDialekt& d) {
  const std::string sql = d.KodierungAbfrage();
  if (sql.empty()) return {};
  QSqlQuery q(db);
  merm::Vorbereiten(q, sql);
  merm::Ausfuehren(q, QVariantList{});
  return Zeichenvorrat::PostgreSql(q.next() ? merm::S(q.value(0)) : std::string());
}

constexpr const char* kZubehoerSpalten =
    "a.Bezeichnung, a.Preis, a.Artikelnummer, a.TypID, a.HerstellerID, a.PL, a.Durchmesser, "
    "a.Drehmoment, "
    "a.Bohrlochtiefe, a.BohrlochDurchmesser, a.DPVerbindung, a.DPVerbindungAnzahl";

}  // namespace

TMErmUebergabe::TMErmUebergabe(QString verbindungsName) : d_(std::make_unique<Impl>()) {
  d_->Name = std::move(verbindungsName);
}

TMErmUebergabe::~TMErmUebergabe() { Trennen(); }

bool TMErmUebergabe::Verbunden() const { return d_->Aktiv && d_->Db().isOpen(); }

const SqlDialekt& TMErmUebergabe::Dialekt() const { return d_->Dialekt; }

void TMErmUebergabe::SperreWartenSetzen(int32_t ms) { d_->SperreWartenMs = ms; }

void TMErmUebergabe::Trennen() {
  d_->Aktiv = false;
  if (!QSqlDatabase::contains(d_->Name)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(d_->Name, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(d_->Name);
}

bool TMErmUebergabe::Pruefen() {
  if (!Verbunden()) return false;
  {
    QSqlQuery q(d_->Db());
    if (q.exec(QStringLiteral("SELECT 1"))) return true;
    qWarning("Massenermittlung: Die Verbindung antwortet nicht mehr: %s",
             qPrintable(q.lastError().text()));
  }
  Trennen();
  return false;
}

QString TMErmUebergabe::SqliteDatei(const DatenbankZugang& zugang, const QString& datenOrdner) {
  QString name = Q(zugang.Name);
  if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".sqlite");
  if (name.contains(QLatin1Char('/'))) return name;
  return QDir(datenOrdner).filePath(name);
}

bool TMErmUebergabe::Verbinden(const DatenbankZugang& zugang, const QString& datenOrdner,
                               std::string* fehler) {
  if (Verbunden()) return true;
  auto abgelehnt = [&](std::string text) {
    if (fehler != nullptr) *fehler = std::move(text);
    return false;
  };
  const auto art = DbArtVonTreiber(zugang.Treiber);
  if (!art) return abgelehnt("Unbekannter Datenbanktreiber \"" + zugang.Treiber + "\"");
  if (!QSqlDatabase::isDriverAvailable(Q(zugang.Treiber))) {
    return abgelehnt("Der Datenbanktreiber " + zugang.Treiber + " ist nicht installiert");
  }
  if (zugang.Name.empty()) return abgelehnt("Kein Datenbankname eingestellt");

  Trennen();
  std::optional<DatabaseError> misslungen;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(Q(zugang.Treiber), d_->Name);
    switch (*art) {
      case DbArt::SQLite: {
        const QString datei = SqliteDatei(zugang, datenOrdner);
        const QString ordner = QFileInfo(datei).absolutePath();
        if (!QDir().mkpath(ordner)) {
          misslungen.emplace(9443, " " + ordner.toStdString());
          break;
        }
        db.setDatabaseName(datei);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(d_->SperreWartenMs));
        break;
      }
      case DbArt::PostgreSQL:
        if (!zugang.Host.empty()) db.setHostName(Q(zugang.Host));
        if (zugang.Port > 0) db.setPort(zugang.Port);
        db.setDatabaseName(Q(zugang.Name));
        // The client's character set as the server converts it: the driver
        // asks for UTF-8 once connected, and where the server cannot convert
        // the database's set to UTF-8 (MULE_INTERNAL) the texts pass as
        // they are. A set taken from the environment (PGCLIENTENCODING) that
        // the server cannot convert would make it refuse the connection.
        db.setConnectOptions(QStringLiteral("connect_timeout=5;client_encoding=SQL_ASCII"));
        break;
      case DbArt::SqlServer:
        db.setDatabaseName(Q(OdbcVerbindungsText(zugang)));
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=5"));
        break;
    }
    if (!misslungen && !db.open()) misslungen.emplace(OeffnenFehler(zugang, *art, db));
  }
  if (misslungen) {
    Trennen();
    throw *misslungen;
  }
  d_->Dialekt = SqlDialekt(*art, d_->SperreWartenMs);
  try {
    QSqlDatabase db = d_->Db();
    for (const std::string& s : d_->Dialekt.NachDemVerbinden()) merm::Direkt(db, s);
    bool vorhanden = false;
    {
      QSqlQuery q(db);
      merm::Vorbereiten(q, d_->Dialekt.TabelleVorhanden());
      merm::Ausfuehren(q, {QStringLiteral("Startwerte")});
      vorhanden = q.next() && merm::I(q.value(0)) > 0;
    }
    d_->Vorrat = ZeichenvorratLesen(db, d_->Dialekt);
    d_->Schluessel = d_->Dialekt.EigenerSchluessel();
    d_->Arbeit = {};
    if (!vorhanden) {
      if (*art == DbArt::SqlServer) throw DatabaseError(9444);
      merm::Beginnen(db, d_->Dialekt);
      try {
        for (const std::string& s : d_->Dialekt.Schema()) merm::Direkt(db, s);
        merm::StartdatenSchreiben(db, d_->Dialekt, d_->Vorrat);
        merm::Abschliessen(db, d_->Dialekt);
      } catch (...) {
        merm::Zuruecknehmen(db, d_->Dialekt);
        throw;
      }
    } else if (d_->Schluessel) {
      // The maker's SQL Server database is not this program's to change.
      const merm::SchluesselArbeit arbeit =
          merm::SchluesselNachruesten(db, d_->Dialekt, d_->Vorrat);
      d_->Schluessel = arbeit.Spalte;
      d_->Arbeit = arbeit;
    }
    d_->Laengen = LaengenLesen(db, d_->Dialekt);
  } catch (...) {
    Trennen();
    throw;
  }
  d_->Aktiv = true;
  d_->Zugang = zugang;
  d_->Ordner = datenOrdner;
  return true;
}

// --- Lookups -------------------------------------------------------------------

bool TMErmUebergabe::NeuVerbunden(const DatabaseError& x) {
  if (x.Art() != DbFehlerArt::Abgebrochen || !d_->Zugang) return false;
  qWarning("Massenermittlung: Die Verbindung wird neu aufgebaut: %s", x.what());
  const DatenbankZugang zugang = *d_->Zugang;
  const QString ordner = d_->Ordner;
  Trennen();
  std::string grund;
  if (!Verbinden(zugang, ordner, &grund)) throw DatabaseError(grund);
  return true;
}

template <class F>
auto TMErmUebergabe::EinmalWiederholt(F&& f) {
  try {
    return f();
  } catch (const DatabaseError& x) {
    if (!NeuVerbunden(x)) throw;
  }
  return f();
}

std::vector<int32_t> TMErmUebergabe::JahrLaden() {
  return EinmalWiederholt([&] {
    std::vector<int32_t> out;
    if (!Verbunden()) return out;
    QSqlQuery q(d_->Db());
    merm::Vorbereiten(q,
                      "SELECT DISTINCT Jahr FROM ProjDatum WHERE Jahr IS NOT NULL ORDER BY Jahr");
    merm::Ausfuehren(q, QVariantList{});
    while (merm::Naechste(q)) out.push_back(merm::I(q.value(0)));
    return out;
  });
}

namespace {

// The conditions of the search tree's lookups, each a fixed text chosen by
// which filter is given, the values bound. A name is compared as the save
// compares names, by its key ("strasse" finds "Straße"): where the database
// has the key column, the stored key chooses the rows in SQL, and the key
// the program computes of each row's name decides (a stored key is only an
// index). The query gives rows without a key too (a twin made before names
// had their key), with their names; so are rows whose stored key may be
// one of an earlier rule or not their names' at all, which the program
// could not renew (`stand`: every row where it could not renew at all, a
// write-protected file; else the rows another session held and those a
// save found keyed otherwise than their names), and,
// on a database that does not hold every character, rows whose key writes
// a character as "Z" and its number: that may be the form of a program
// that knew the character set otherwise and gave every row its form when it
// started. A database without the key column compares the database's way.
class Suche {
 public:
  // `erste`: the number of columns the lookup selects before these.
  Suche(const SqlDialekt& d, bool schluessel, const merm::SchluesselArbeit& stand,
        const Zeichenvorrat& vorrat, int32_t jahr, const SuchFilter& filter, int erste)
      : spalte_(erste) {
    if (jahr > 0) {
      bedingung_ += " AND c.Jahr = ?";
      werte_.push_back(jahr);
    }
    Teil(d, schluessel, stand, vorrat, {true, "a", "Kunde", "KID"}, filter.Kunde);
    Teil(d, schluessel, stand, vorrat, {false, "b", "Projekt", "ProjID"}, filter.Projekt);
  }

  // The columns to select after the lookup's own (", …" or empty).
  const std::string& Spalten() const { return spalten_; }
  // The conditions to append to the WHERE clause (" AND …" or empty).
  const std::string& Bedingung() const { return bedingung_; }
  const QVariantList& Werte() const { return werte_; }
  // A text the database cannot hold is in no name it stores.
  bool Nichts() const { return nichts_; }
  // Whether the row of `q` matches: the key of its names holds the text's.
  // The stored key only chose the rows: it is an index, which another tool
  // may have changed, and its form may hold a character's parts where the
  // key holds the character ("ư" and a dot below for "ự").
  bool Passt(const QSqlQuery& q) const {
    for (const Pruefung& p : pruefen_) {
      if (NamensSchluessel(merm::S(q.value(p.Name))).find(p.Teil) == std::string::npos)
        return false;
    }
    return true;
  }

 private:
  struct Tabelle {
    bool Kunde;
    const char* Kurz;
    const char* Name;
    const char* Id;
  };
  struct Pruefung {
    int Name = 0;      // the name's column of the row
    std::string Teil;  // the key of the search text
  };

  void Teil(const SqlDialekt& d, bool schluessel, const merm::SchluesselArbeit& stand,
            const Zeichenvorrat& vorrat, const Tabelle& t, const std::string& text) {
    if (text.empty()) return;
    const std::string tabelle = t.Kurz;
    const std::string spalte = tabelle + "." + t.Name;
    if (!schluessel) {
      // The names are stored in the form the character set holds.
      const std::string form = vorrat.Form(text);
      if (vorrat.Fremdes(form)) nichts_ = true;
      bedingung_ += " AND " + d.Wie(spalte);
      werte_.push_back(Q(d.EnthaeltMuster(form)));
      return;
    }
    const std::string s = tabelle + "." + kSchluesselSpalte;
    const std::string id = tabelle + "." + t.Id;
    Pruefung p{spalte_, NamensSchluessel(text)};
    // Keys with a character written as "Z" and its number are compared by
    // the names.
    const bool fremdeForm = !vorrat.Alle();
    bool alleVeraltet = false;
    std::vector<int32_t> veraltet;
    if (!stand.Erneuert) {
      for (const merm::OffeneZeile& z : stand.Zeilen) {
        if (z.Kunde == t.Kunde) veraltet.push_back(z.Id);
      }
      alleVeraltet = stand.Zeilen.empty();
    }
    if (!alleVeraltet) {
      bedingung_ += " AND (" + SqlDialekt::WieGenau(s) + " OR " + s + " IS NULL";
      werte_.push_back(Q(d.EnthaeltMuster(SchluesselSpeicherform(p.Teil, vorrat))));
      if (fremdeForm) {
        bedingung_ += " OR " + SqlDialekt::WieGenau(s);
        werte_.push_back(Q(d.EnthaeltMuster(std::string(1, kFremdMarke))));
      }
      for (const int32_t v : veraltet) {
        bedingung_ += " OR " + id + " = ?";
        werte_.push_back(v);
      }
      bedingung_ += ")";
    }
    spalten_ += ", " + spalte + ", " + s + ", " + id;
    pruefen_.push_back(std::move(p));
    spalte_ += 3;
  }

  int spalte_;
  std::string spalten_, bedingung_;
  QVariantList werte_;
  std::vector<Pruefung> pruefen_;
  bool nichts_ = false;
};

constexpr const char* kKundeProjektDatum =
    " FROM Kunde a JOIN Projekt b ON a.KID = b.KID JOIN ProjDatum c ON b.ProjID = c.ProjID";

}  // namespace

std::vector<KundeZeile> TMErmUebergabe::KundeLaden(int32_t jahr, const SuchFilter& filter) {
  return EinmalWiederholt([&] {
    std::vector<KundeZeile> out;
    if (!Verbunden()) return out;
    const Suche suche(d_->Dialekt, d_->Schluessel, d_->Arbeit, d_->Vorrat, jahr, filter, 2);
    if (suche.Nichts()) return out;
    const std::string sql = "SELECT DISTINCT a.KID, a.Kunde" + suche.Spalten() +
                            kKundeProjektDatum + " WHERE 1 = 1" + suche.Bedingung() +
                            " ORDER BY a.Kunde, a.KID";
    QSqlQuery q(d_->Db());
    merm::Vorbereiten(q, sql);
    merm::Ausfuehren(q, suche.Werte());
    // A customer stands in as many rows as it has projects that a name
    // without a key leaves to the program; the rows of one are together.
    while (merm::Naechste(q)) {
      const int32_t kid = merm::I(q.value(0));
      if ((!out.empty() && out.back().KID == kid) || !suche.Passt(q)) continue;
      out.push_back({kid, merm::S(q.value(1))});
    }
    return out;
  });
}

std::vector<ProjektZeile> TMErmUebergabe::ProjektLaden(int32_t kundeID, const SuchFilter& filter,
                                                       int32_t jahr) {
  return EinmalWiederholt([&] {
    std::vector<ProjektZeile> out;
    if (!Verbunden()) return out;
    const Suche suche(d_->Dialekt, d_->Schluessel, d_->Arbeit, d_->Vorrat, jahr, filter, 3);
    if (suche.Nichts()) return out;
    const std::string sql = "SELECT DISTINCT b.ProjID, b.Projekt, b.ProjektNr" + suche.Spalten() +
                            kKundeProjektDatum + " WHERE b.KID = ?" + suche.Bedingung() +
                            " ORDER BY b.Projekt, b.ProjID";
    QVariantList werte{kundeID};
    werte.append(suche.Werte());
    QSqlQuery q(d_->Db());
    merm::Vorbereiten(q, sql);
    merm::Ausfuehren(q, werte);
    while (merm::Naechste(q)) {
      const int32_t id = merm::I(q.value(0));
      if ((!out.empty() && out.back().ProjID == id) || !suche.Passt(q)) continue;
      out.push_back({id, merm::S(q.value(1)), merm::S(q.value(2))});
    }
    return out;
  });
}

std::vector<BelegZeile> TMErmUebergabe::DatumLaden(int32_t projektID, int32_t jahr) {
  return EinmalWiederholt([&] {
    std::vector<BelegZeile> out;
    if (!Verbunden()) return out;
    std::string sql =
        "SELECT DID, Beleg, Datum, Bearbeiter, Auftragsnummer, VorgangsNr, Blockierung FROM "
        "ProjDatum WHERE "
        "ProjID = ?";
    QVariantList werte{projektID};
    if (jahr > 0) {
      sql += " AND Jahr = ?";
      werte.push_back(jahr);
    }
    sql += " ORDER BY DID";
    QSqlQuery q(d_->Db());
    merm::Vorbereiten(q, sql);
    merm::Ausfuehren(q, werte);
    while (merm::Naechste(q)) {
      BelegZeile z;
      z.DID = merm::I(q.value(0));
      z.Beleg = merm::S(q.value(1));
      z.Datum = merm::S(q.value(2));
      z.Bearbeiter = merm::S(q.value(3));
      z.Auftragsnummer = merm::S(q.value(4));
      z.VorgangsNr = merm::S(q.value(5));
      z.Blockierung = merm::S(q.value(6));
      out.push_back(std::move(z));
    }
    return out;
  });
}

// --- Loaders -------------------------------------------------------------------

std::vector<std::string> TMErmUebergabe::BearbeiterLaden() {
  std::vector<std::string> out;
  if (!Verbunden()) return out;
  QSqlQuery q(d_->Db());
  merm::Vorbereiten(q, "SELECT Bearbeiter FROM Bearbeiter WHERE Aktiv = 1");
  merm::Ausfuehren(q, QVariantList{});
  while (merm::Naechste(q)) out.push_back(merm::S(q.value(0)));
  std::stable_sort(out.begin(), out.end(),
                   [](const std::string& a, const std::string& b) { return NameVor(a, b); });
  return out;
}

std::vector<TZubehoer> TMErmUebergabe::ZubehoerLaden() {
  std::vector<TZubehoer> out;
  if (!Verbunden()) return out;
  QSqlQuery q(d_->Db());
  merm::Vorbereiten(
      q, std::string("SELECT ") + kZubehoerSpalten + " FROM Zubehoer a WHERE a.Geloescht = 1");
  merm::Ausfuehren(q, QVariantList{});
  while (merm::Naechste(q)) out.push_back(ZubehoerAusZeile(q, 1));
  std::stable_sort(out.begin(), out.end(), [](const TZubehoer& a, const TZubehoer& b) {
    if (a.GetHersteller() != b.GetHersteller()) return a.GetHersteller() < b.GetHersteller();
    if (a.GetTyp() != b.GetTyp()) return a.GetTyp() < b.GetTyp();
    return NameVor(a.GetBezeichnung(), b.GetBezeichnung());
  });
  return out;
}

void TMErmUebergabe::ZubehoerListenLaden() { ZubehoerKatalogeFuellen(ZubehoerLaden()); }

std::vector<TSet> TMErmUebergabe::SetsLaden() {
  std::vector<TSet> out;
  if (!Verbunden()) return out;
  struct Kopf {
    int32_t id;
    std::string name, artikel;
  };
  std::vector<Kopf> koepfe;
  {
    QSqlQuery q(d_->Db());
    merm::Vorbereiten(q, "SELECT SetID, Bezeichnung, Artikelnummer FROM ZubSets");
    merm::Ausfuehren(q, QVariantList{});
    while (merm::Naechste(q))
      koepfe.push_back({merm::I(q.value(0)), merm::S(q.value(1)), merm::S(q.value(2))});
  }
  std::stable_sort(koepfe.begin(), koepfe.end(), [](const Kopf& a, const Kopf& b) {
    if (a.name != b.name) return NameVor(a.name, b.name);
    return a.id < b.id;
  });
  // Every set's items in one query, in set order.
  std::vector<std::pair<int32_t, TZubehoer>> teile;
  {
    QSqlQuery q(d_->Db());
    merm::Vorbereiten(
        q, std::string("SELECT ") + kZubehoerSpalten +
               ", b.SetID, b.Anzahl FROM Zubehoer a JOIN ZubSetVerbindung b ON a.ZID = b.ZubID "
               "WHERE a.Geloescht = 1 ORDER BY b.SetID, b.Auswahl");
    merm::Ausfuehren(q, QVariantList{});
    while (merm::Naechste(q))
      teile.emplace_back(merm::I(q.value(12)), ZubehoerAusZeile(q, merm::I(q.value(13))));
  }
  for (const Kopf& k : koepfe) {
    std::vector<TZubehoer> z;
    for (const auto& [id, teil] : teile) {
      if (id == k.id) z.push_back(teil);
    }
    out.emplace_back(k.name, k.artikel, std::move(z));
  }
  return out;
}

void TMErmUebergabe::SetListenLaden() { SetListenFuellen(SetsLaden()); }

}  // namespace karvelo
