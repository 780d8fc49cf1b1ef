#pragma once
// What differs between the database systems the quantity database runs on:
// the embedded SQLite file (the default), a shared PostgreSQL server and an
// existing SQL Server reached over ODBC. Every statement the program runs is
// a fixed text with "?" placeholders; the dialect only supplies the pieces
// that are spelled differently (identity columns, returning the new id,
// case-insensitive comparison, LIKE escaping) and the schema. No Qt here, so
// the statements of every dialect are checked as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Einstellungen.h"

namespace karvelo {

enum class DbArt { SQLite, PostgreSQL, SqlServer };

// How long a save waits for another writer of the database (another
// program's save, a backup) before it gives up, ms.
inline constexpr int32_t kSperreWartenMs = 5000;

// The column beside a customer's and a project's name that holds the key
// of the name (quantities/NamensSchluessel.h), in the databases this
// program makes.
inline constexpr const char* kSchluesselSpalte = "Schluessel";

// The kind of database behind a Qt Sql driver name ("QSQLITE", "QPSQL",
// "QODBC"); nothing for a driver the program does not speak.
std::optional<DbArt> DbArtVonTreiber(std::string_view treiber);

class SqlDialekt {
 public:
  // `sperreWartenMs`: how long SpeicherSperre waits for another writer.
  explicit SqlDialekt(DbArt art, int32_t sperreWartenMs = kSperreWartenMs)
      : art_(art), sperreWartenMs_(sperreWartenMs) {}

  DbArt Art() const { return art_; }

  // An insert of one row with a placeholder per column whose result is one
  // row with one column: the identity the insert created (RETURNING on
  // SQLite and PostgreSQL, OUTPUT INSERTED on SQL Server, where the
  // identity is named $IDENTITY so the column's name need not be known).
  std::string EinfuegenMitId(std::string_view tabelle, const std::vector<std::string_view>& spalten,
                             std::string_view idSpalte) const;
  // A plain insert of one row with a placeholder per column.
  static std::string Einfuegen(std::string_view tabelle,
                               const std::vector<std::string_view>& spalten);

  // The condition "column equals the bound text" without regard to case,
  // one placeholder. On SQL Server the database's collation decides (its
  // default ignores case).
  std::string GleichOhneFall(std::string_view spalte) const;
  // The condition "column matches the bound LIKE pattern" as it stands
  // (for the key column, whose text is folded already), "\" escaping a
  // wildcard; one placeholder.
  static std::string WieGenau(std::string_view spalte);
  // The condition "column matches the bound LIKE pattern" without regard to
  // case, "\" escaping a wildcard; one placeholder. Bind a pattern made by
  // EnthaeltMuster.
  std::string Wie(std::string_view spalte) const;
  // The LIKE pattern "contains `text`": "%" + text + "%" with "\", "%" and
  // "_" (on SQL Server also "[") escaped, so the text matches only itself.
  std::string EnthaeltMuster(std::string_view text) const;

  // A query with one placeholder, the table's name as the schema spells it;
  // its single value is above 0 when the table exists.
  std::string TabelleVorhanden() const;
  // Statements run on every new connection (foreign keys on SQLite, no
  // notices from PostgreSQL, no row counts from SQL Server).
  std::vector<std::string> NachDemVerbinden() const;
  // The statements that create the tables of the quantity database with
  // their keys and indexes, in an order the foreign keys allow.
  std::vector<std::string> Schema() const;
  // The unique indexes that keep a customer, and a project of a customer,
  // from existing twice, name and statement: with `schluessel` those of the
  // key column and of the name as it is written (which a database of this
  // program has, one made before gets when it is opened), else those of the
  // names as the database
  // compares them (what the maker's SQL Server database has, and what this
  // program's databases had before the key: once a database has the key,
  // they go, since they refuse names the key keeps apart).
  std::vector<std::pair<std::string, std::string>> NamensIndizes(bool schluessel) const;
  // A query without placeholders whose single value is above 0 when the
  // rows hold two that the unique index `index` (one of NamensIndizes)
  // would refuse, so that it cannot be made; empty for another index.
  std::string Doppelte(std::string_view index) const;
  // The table of the index `index` (one of NamensIndizes); empty for
  // another.
  static std::string IndexTabelle(std::string_view index);
  // A query with one placeholder, an index's name; its single value is above
  // 0 when the index exists.
  std::string IndexVorhanden() const;
  // A query with two placeholders, a table's and a column's name; its
  // single value is above 0 when the table has the column.
  std::string SpalteVorhanden() const;

  // Whether the names of customers and projects are compared by their key
  // column (SQLite, PostgreSQL) rather than by the database's collation
  // (the maker's SQL Server database, which is not this program's to change).
  bool EigenerSchluessel() const { return art_ != DbArt::SqlServer; }

  // The length in characters the schema gives a text column; 0 for a
  // column without limit or one the schema does not have.
  static int32_t SchemaLaenge(std::string_view tabelle, std::string_view spalte);
  // A query without placeholders whose rows are table, column and the
  // column's length in characters, for every text column with a limit of
  // the database as it is (an older one may have narrower columns). Empty
  // on SQLite, which keeps texts of any length.
  std::string SpaltenLaengen() const;

  // A query without placeholders whose single value is the name of the
  // database's character set as PostgreSQL names it ("UTF8", "LATIN1" …);
  // empty where every character is held (SQLite, SQL Server's NVARCHAR).
  std::string KodierungAbfrage() const;

  // The statement that takes the lock a change of table `tabelle` needs
  // (`exklusiv`: the one of ALTER TABLE and DROP INDEX, which waits for
  // every reader, else the one of CREATE INDEX, which waits for writers)
  // at once or not at all: another connection that holds the table (an
  // idle report tool that has read it in a transaction still open) makes
  // it fail at once instead of letting it wait. Empty on SQLite, whose save
  // holds the whole file already, and on SQL Server, whose tables the
  // program never changes.
  std::string SofortSperren(std::string_view tabelle, bool exklusiv) const;

  // A query with one placeholder, a row's id, that locks the row of table
  // `tabelle` (id column `idSpalte`) for a change of its key if no other
  // session holds it or refers to it (a session that has inserted a
  // project of the customer and not yet committed), at once and without
  // waiting, and answers with the row then; without a row when another
  // session holds it (an idle tool that has selected it for update or
  // share) or it is gone. Empty on SQLite, which knows no row locks (a save
  // holds the whole file), and on SQL Server, whose rows the program never
  // renews.
  std::string ZeileSperren(std::string_view tabelle, std::string_view idSpalte) const;
  // A query with one placeholder, a row's id, that takes on the row the
  // lock the database's check of a reference to it takes, at once and
  // without waiting; without a row when another session holds the row for
  // update (or it is gone). Taken before a change that makes the database
  // check a project's customer, so that the check does not wait. Empty where
  // ZeileSperren is.
  std::string ZeileTeilen(std::string_view tabelle, std::string_view idSpalte) const;

  // The statement that makes the writes of keys that follow it in the open
  // transaction give up at once rather than wait for another session, and
  // the one that ends that (the save's wait for another writer again). The
  // key has a unique index: a row another session has inserted with the
  // key a write gives and not yet committed makes the write wait for that
  // session's end, which no lock clause can leave at once. Empty where no
  // write waits so (SQLite: a save holds the whole file; SQL Server, whose
  // keys the program never writes).
  std::pair<std::string, std::string> SchluesselOhneWarten() const;

  // The statement that begins a save's transaction with the write lock
  // taken at once, so that the wait for another writer applies (SQLite:
  // BEGIN IMMEDIATE; a deferred transaction that reads first is refused at
  // once when it would write). Empty: the driver's own begin.
  std::string SchreibBeginn() const;
  // The statements that take the lock of a save at its start, inside its
  // transaction, so that two saves at once run one after the other (none on
  // SQLite, whose SchreibBeginn locks the whole file). A statement that
  // answers with a row whose first value is below 0 was not granted the
  // lock; one that waited too long fails.
  std::vector<std::string> SpeicherSperre() const;

 private:
  DbArt art_;
  int32_t sperreWartenMs_;
};

// The ODBC connection text for SQL Server with the login of the user's own
// account (trusted connection, no user name or password): driver, server
// ("host,port"; "localhost" without host), database. Values are braced, a
// "}" inside doubled, so no value can add a key.
std::string OdbcVerbindungsText(const DatenbankZugang& zugang);

// The tables of the quantity database in creation order.
const std::vector<std::string>& MErmTabellen();

}  // namespace karvelo
