#pragma once
// Inside the quantity-database link: the state behind TMErmUebergabe and the
// helpers its sources share. Not for use outside quantities/.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "quantities/Dialekt.h"
#include "quantities/MErmUebergabe.h"
#include "quantities/Zeichenvorrat.h"

namespace karvelo {

struct TMErmUebergabe::Impl {
  QString Name;
  SqlDialekt Dialekt{DbArt::SQLite};
  // How long a save waits for another writer, ms.
  int32_t SperreWartenMs = kSperreWartenMs;
  bool Aktiv = false;
  // What the last successful Verbinden was given, so that a connection the
  // server ended can be made anew.
  std::optional<DatenbankZugang> Zugang;
  QString Ordner;
  // The database compares names by their key column (SQLite and PostgreSQL
  // once the column is there; an older database gets it when it is opened,
  // one that cannot be changed keeps comparing by the database's rule until
  // a save finds that another program has added it).
  bool Schluessel = false;
  // The keys or the names' indexes still need to be brought up to date
  // (SchluesselEinrichten), which the next save tries under its lock.
  bool SchluesselOffen = false;
  // What the last try left (merm::SchluesselArbeit): unique indexes on the
  // names as the database compares them are still there, and whether only
  // the owner of the tables can remove them.
  bool AlteIndizes = false;
  bool NurEigentuemer = false;
  // The characters the database's texts hold (the keys are stored in a
  // form it holds).
  Zeichenvorrat Vorrat;
  // The length limits of the text columns as the database has them
  // ("tabelle.spalte" in lower case → characters); empty on SQLite, whose
  // limits are the schema's.
  std::map<std::string, int32_t> Laengen;
  // The named connection (an invalid object when there is none).
  QSqlDatabase Db() const { return QSqlDatabase::database(Name, false); }
};

namespace merm {

inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string S(const QVariant& v) {
  return v.isNull() ? std::string() : v.toString().toStdString();
}
inline int32_t I(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }
inline double D(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// The database's own words of `e`, as it gave them (the driver's when it
// gave none).
std::string EigeneWorte(const QSqlError& e);

// The failure the database reports in `e`, its kind told by the database's
// own code (`treiber`: the driver that answered, which a server's ended
// connection leaves closed).
DatabaseError Fehler(const QSqlError& e, const QSqlDriver* treiber);

// A forward-only query on `db` prepared with `sql`. Raises DatabaseError
// when the database refuses the statement.
void Vorbereiten(QSqlQuery& q, const std::string& sql);
// Binds the values to the placeholders in order and runs the query. Raises
// DatabaseError with the database's message on failure.
void Ausfuehren(QSqlQuery& q, std::initializer_list<QVariant> werte);
void Ausfuehren(QSqlQuery& q, const QVariantList& werte);
// Runs an insert that returns the new identity (SqlDialekt::EinfuegenMitId)
// and returns it; the query is finished afterwards.
int32_t NeueId(QSqlQuery& q, const QVariantList& werte);
// Runs one statement without values.
void Direkt(const QSqlDatabase& db, const std::string& sql);

// Begins a transaction that writes: with the dialect's SchreibBeginn, else
// the driver's own. Raises DatabaseError when it cannot begin (Belegt when
// another connection held the file's lock longer than the busy wait).
void Beginnen(QSqlDatabase& db, const SqlDialekt& dialekt);
// Commits it; raises DatabaseError when the database refuses (the
// transaction is then still to be rolled back).
void Abschliessen(QSqlDatabase& db, const SqlDialekt& dialekt);
// Rolls it back; a failure (a connection that is gone) is ignored.
void Zuruecknehmen(QSqlDatabase& db, const SqlDialekt& dialekt);

// The schema and the start values of a new database, in the open
// transaction of `db`.
void StartdatenSchreiben(const QSqlDatabase& db, const SqlDialekt& dialekt);

// Whether the database's Kunde and Projekt have the key column.
bool HatSchluesselSpalte(const QSqlDatabase& db, const SqlDialekt& dialekt);

// What the schema work of the key (SchluesselEinrichten) did and what it
// left: each step of it is tried on its own and left when the database
// refuses it (a user without the right to change the tables, another
// connection that holds a table, a row a trigger refuses).
struct SchluesselArbeit {
  // Kunde and Projekt have the key column (without it names are compared
  // as the database does).
  bool Spalte = true;
  // Nothing is left to do.
  bool Fertig = true;
  // Unique indexes on the names as the database compares them (an earlier
  // version's) are still there: they may refuse names the key keeps apart.
  bool AlteIndizes = false;
  // A step was refused for want of a right: only the owner of the tables
  // can finish the work.
  bool NurEigentuemer = false;
};

// Tries, in a savepoint of the open transaction of `db`, to give every
// customer and project whose key column is empty the key of its name (in
// the form the database holds). A row whose key another row already has
// (for a project: another project of its customer) keeps none: it is the
// later twin of a name, made before names were compared by their key, and
// stays as it is; the lookups find the one with the key. When the
// database refuses, the rows stay as they are (logged).
void SchluesselFuellen(const QSqlDatabase& db, const Zeichenvorrat& vorrat);
// In the open transaction of `db`, with the save's lock taken, each step in
// a savepoint of its own, a refused one taken back and the rest done: Kunde
// and Projekt get the key column where they lack it (refused: nothing
// more is tried); the unique indexes on the names as the database compares
// them go (they would refuse names the key keeps apart); every row gets
// the key its name has by the key's rule (which may have changed since it
// was stored: a twin whose name now has another row's key lets it go, see
// SchluesselFuellen); the key's unique indexes are made where missing. A
// step that changes a table takes its lock at once or not at all
// (SqlDialekt::SofortSperren), so that no save waits for a reader. A
// failure outside the steps (a connection that is gone) raises
// DatabaseError.
SchluesselArbeit SchluesselEinrichten(const QSqlDatabase& db, const SqlDialekt& dialekt,
                                      const Zeichenvorrat& vorrat);

// On opening a database of this program: when it lacks anything of
// SchluesselEinrichten, does that in one transaction with the save's lock
// (so that two programs opening it at once change it once). What cannot be
// done (a write-protected file, a user without the right, another
// connection that holds it) is left, which is logged: without the column
// names are compared as the database does (Spalte false); with it the
// next save tries what was left (Fertig false).
SchluesselArbeit SchluesselNachruesten(QSqlDatabase& db, const SqlDialekt& dialekt,
                                       const Zeichenvorrat& vorrat);

// Today as "dd.MM.yyyy".
std::string HeuteText();

}  // namespace merm
}  // namespace karvelo
