#pragma once
// Inside the quantity-database link: the state behind TMErmUebergabe and the
// helpers its sources share. Not for use outside quantities/ and its tests.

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
#include <vector>

#include "quantities/Dialekt.h"
#include "quantities/MErmUebergabe.h"
#include "quantities/Zeichenvorrat.h"

namespace karvelo {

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
// transaction of `db`; demonstration data that `vorrat` cannot hold is left
// out.
void StartdatenSchreiben(const QSqlDatabase& db, const SqlDialekt& dialekt,
                         const Zeichenvorrat& vorrat);

// Whether the database's Kunde and Projekt have the key column.
bool HatSchluesselSpalte(const QSqlDatabase& db, const SqlDialekt& dialekt);

// A customer's or project's row whose key is still to be renewed: another
// session held it when the renewal came to it.
struct OffeneZeile {
  bool Kunde = true;
  int32_t Id = 0;
  bool operator==(const OffeneZeile& o) const { return Kunde == o.Kunde && Id == o.Id; }
};

// What SchluesselEinrichten is to try: the open tries everything; a save
// what another session held before (a table it had open, rows it had
// locked).
struct SchluesselUmfang {
  // Every row's key is compared with the key's rule, which reads every name
  // of both tables; else only the rows of `Zeilen` and those without a key.
  bool AlleZeilen = true;
  std::vector<OffeneZeile> Zeilen;
  // The steps that change the tables (the key column, the old name indexes,
  // the key's indexes); left out where only the owner could do them.
  bool Tabellen = true;
};

// What the schema work of the key (SchluesselEinrichten) did and what it
// left: each step of it is tried on its own and left when the database
// refuses it (a user without the right to change the tables, another
// connection that holds a table or a row, a row a trigger refuses).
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
  // Every row's key is the one the key's rule gives its name (none of an
  // earlier rule is left, as far as this program renewed them).
  bool Erneuert = true;
  // Something was left because another session held it: what a save tries
  // again (Umfang()).
  bool Wiederholen = false;
  bool AlleZeilen = false;
  std::vector<OffeneZeile> Zeilen;
  // What a save tries of what was left.
  SchluesselUmfang Umfang() const { return {AlleZeilen, Zeilen, !NurEigentuemer}; }
};

// Tries, in a savepoint of the open transaction of `db`, to give every
// customer and project whose key column is empty the key of its name (in
// the form the database holds). A row whose key another row already has
// (for a project: another project of its customer) keeps none: it is the
// later twin of a name, made before names were compared by their key, and
// stays as it is; the lookups find the one with the key. A row another
// session holds or refers to is left at once (SqlDialekt::ZeileSperren),
// the next save fills it. When the database refuses, the rows stay as they are (logged).
void SchluesselFuellen(const QSqlDatabase& db, const SqlDialekt& dialekt,
                       const Zeichenvorrat& vorrat);
// In the open transaction of `db`, with the save's lock taken, each step in
// a savepoint of its own, a refused one taken back and the rest done: Kunde
// and Projekt get the key column where they lack it (refused: nothing
// more is tried); the unique indexes on the names as the database compares
// them go (they would refuse names the key keeps apart); every row gets
// the key its name has by the key's rule (which may have changed since it
// was stored: a twin whose name now has another row's key lets it go, see
// SchluesselFuellen); the key's unique indexes are made where missing. A
// step that changes a table takes its lock at once or not at all
// (SqlDialekt::SofortSperren), a row another session holds or refers to is
// left at once (SqlDialekt::ZeileSperren), and each row's key is written
// once where it can be, so that the database does not check a project's
// customer again: no save waits for another session. `umfang`
// tells which steps to try. A failure outside the steps (a connection that
// is gone) raises DatabaseError.
SchluesselArbeit SchluesselEinrichten(const QSqlDatabase& db, const SqlDialekt& dialekt,
                                      const Zeichenvorrat& vorrat,
                                      const SchluesselUmfang& umfang = {});

// On opening a database of this program: when it lacks anything of
// SchluesselEinrichten, does that in one transaction with the save's lock
// (so that two programs opening it at once change it once). What cannot be
// done (a write-protected file, a user without the right, another
// connection that holds it) is left, which is logged: without the column
// names are compared as the database does (Spalte false); with it the
// next save tries what another session held (Wiederholen).
SchluesselArbeit SchluesselNachruesten(QSqlDatabase& db, const SqlDialekt& dialekt,
                                       const Zeichenvorrat& vorrat);

// Steps to the next row of `q` (a query run with Ausfuehren): false after
// the last. Raises DatabaseError when the rows break off because the
// database failed while it sent them (a connection that went away in the
// middle), which next() alone would take for the end.
bool Naechste(QSqlQuery& q);

// Today as "dd.MM.yyyy".
std::string HeuteText();

}  // namespace merm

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
  // What the schema work of the key left (merm::SchluesselArbeit): what the
  // next save tries again (Wiederholen: what another session held), whether
  // the stored keys are the rule's (Erneuert, else the search compares
  // names by their keys: all of them, or the rows of Zeilen), whether
  // unique indexes on the names as the database compares them are still
  // there and only the owner of the tables can remove them.
  merm::SchluesselArbeit Arbeit;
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

}  // namespace karvelo
