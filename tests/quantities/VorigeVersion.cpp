/*
 * Plays a workstation that opens, saves to and searches a shared quantity database, with the SQL
 * text that differs between SQLite and PostgreSQL taken from SqlDialekt. Names run through one
 * chain: Schluessel folds them, Speicherform writes the result as the key column stores it, and
 * the schema work, Finden and KundenSuchen compare by these two. Starten has to come first,
 * because it settles whether the character set needs asking (alle_), whether the key column is
 * used (spalte_) and whether schema work is left over (offen_). Speichern reads these flags,
 * finishes leftover work in its own transaction and updates them. A refused statement travels as
 * StatementError, which savepoints absorb for single steps and which otherwise rolls the
 * transaction back.
 */
#include "tests/quantities/VorigeVersion.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <stdexcept>
#include <utility>

#include "quantities/MErmUebergabe.h"

namespace karvelo::test {
namespace {

// Counts the objects built in this process, so that each gets connection names of its own; Qt
// replaces an existing connection when a name is used twice.
int laufendeNummer = 0;

// A statement the database refused, with the database's code.
struct StatementError : std::runtime_error {
  StatementError(const std::string& was, std::string c)
      : std::runtime_error(was), code(std::move(c)) {}
  // The driver's native code, or a text set here, such as "Name" from Finden. Speichern passes it
  // on as Ergebnis::Code and decides by it whether to run again.
  std::string code;
};

// Runs one statement and hands back its open result, positioned before the first row. The values
// fill the "?" marks in order, and a refusal becomes a StatementError, so callers need no checks
// of their own.
QSqlQuery Ausfuehren(const QSqlDatabase& db, const std::string& text,
                     const QVariantList& werte = {}) {
  const QString sql = QString::fromStdString(text);
  QSqlQuery q(db);
  // Rows are read once from front to back, so the driver need not keep them for going back.
  q.setForwardOnly(true);
  bool ok = false;
  if (werte.isEmpty()) {
    ok = q.exec(sql);
  } else {
    ok = q.prepare(sql);
    // A failed prepare ends the loop before the first bind and also skips exec, so lastError still
    // describes the prepare.
    for (qsizetype i = 0; ok && i < werte.size(); ++i) q.bindValue(static_cast<int>(i), werte[i]);
    ok = ok && q.exec();
  }
  if (!ok)
    throw StatementError((sql + ": " + q.lastError().text()).toStdString(),
                         q.lastError().nativeErrorCode().toStdString());
  return q;
}

// True when the first row's first column is a number above 0. No row, a NULL or 0 all give false,
// so it suits counting queries as well as existence checks.
bool Gibt(const QSqlDatabase& db, const std::string& sql, const QVariantList& werte = {}) {
  QSqlQuery q = Ausfuehren(db, sql, werte);
  return q.next() && q.value(0).toInt() > 0;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// --- Its key of a name ----------------------------------------------------

QString Gefaltet(const QString& text) {
  // Keeps a zero length away from ICU, as nothing needs folding.
  if (text.isEmpty()) return text;
  // Full case folding can lengthen text: "ß" becomes "ss", and some Greek letters become three
  // UTF-16 units. Three units per input unit therefore suffice, and the extra one leaves room for
  // the terminator.
  std::vector<UChar> ziel(static_cast<std::size_t>(text.size()) * 3 + 1);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = u_strFoldCase(ziel.data(), static_cast<int32_t>(ziel.size()),
                                  reinterpret_cast<const UChar*>(text.utf16()),
                                  static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
  // Qt's own folding stands in when ICU reports an error, so a key comes out in either case.
  if (U_FAILURE(status)) return text.toCaseFolded();
  return QString(reinterpret_cast<const QChar*>(ziel.data()), n);
}

QString Sichtbar(const QString& text) {
  QString out;
  bool zwischenraum = false;
  for (const uint c : text.toUcs4()) {
    const auto z = static_cast<UChar32>(c);
    // Tested before white space, so an invisible character inside a run of spaces does not split
    // it in two.
    if (u_hasBinaryProperty(z, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
    if (u_isUWhiteSpace(z)) {
      zwischenraum = true;
      continue;
    }
    if (zwischenraum && !out.isEmpty()) out += QLatin1Char(' ');
    zwischenraum = false;
    const auto zeichen = static_cast<char32_t>(c);
    out += QString::fromUcs4(&zeichen, 1);
  }
  return out;
}

// The dot above (U+0307) of an "i" dropped, while no other mark above stands
// between them (`text` in NFD).
QString OhnePunktUeberI(const QString& text) {
  QString out;
  bool nachI = false;
  for (const uint c : text.toUcs4()) {
    const auto z = static_cast<UChar32>(c);
    const uint8_t klasse = u_getCombiningClass(z);
    // Clearing nachI means that one dot is dropped per "i"; a second U+0307 stays in the text.
    if (z == 0x0307 && nachI) {
      nachI = false;
      continue;
    }
    // A base character starts afresh, and a mark above ends the search for the dot. Marks of other
    // classes leave nachI alone: in "i", dot below, U+0307 the dot above still goes, while in "i",
    // acute, U+0307 it stays.
    if (klasse == 0) {
      nachI = z == 'i';
    } else if (klasse == 230) {
      nachI = false;
    }
    const auto zeichen = static_cast<char32_t>(c);
    out += QString::fromUcs4(&zeichen, 1);
  }
  return out;
}

// --- Its renewal of the keys ----------------------------------------------

struct Zeile {
  int32_t Id = 0, Kunde = 0;
  std::string Name;
  std::optional<std::string> Schluessel;
};

// The texts one renewal needs for its table. Lesen must yield id, customer, name and key in this
// order, since the reader goes by position.
struct Tabelle {
  const char* Name;
  const char* Id;
  const char* Lesen;
};
// The constant 0 as customer puts all customers in one group, so their keys are compared across
// the whole table, while projects are grouped by their KID. Sorting by id makes the first row of a
// group the oldest.
constexpr Tabelle kKunden{"Kunde", "KID",
                          "SELECT KID, 0, Kunde, Schluessel FROM Kunde ORDER BY KID"};
constexpr Tabelle kProjekte{"Projekt", "ProjID",
                            "SELECT ProjID, KID, Projekt, Schluessel FROM Projekt ORDER BY ProjID"};

std::vector<Zeile> Lesen(const QSqlDatabase& db, const std::string& sql) {
  std::vector<Zeile> out;
  QSqlQuery q = Ausfuehren(db, sql);
  while (q.next()) {
    Zeile z{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString().toStdString(),
            std::nullopt};
    // NULL stays apart from an empty text: a row without a key is nullopt and so differs from
    // every computed key, even an empty one.
    if (!q.value(3).isNull()) z.Schluessel = q.value(3).toString().toStdString();
    out.push_back(std::move(z));
  }
  return out;
}

}  // namespace

// For "İzmir", folding gives "i" with U+0307 after it, the decomposed form keeps the two separate,
// OhnePunktUeberI removes the dot, and the last step composes what is left to "izmir". Decomposing
// has to come before the dot is looked for, because a composed letter would hide its marks.
std::string VorigeVersion::Schluessel(const std::string& name) {
  const QString nfc = Sichtbar(Q(name)).normalized(QString::NormalizationForm_C);
  const QString nfd = Gefaltet(nfc).normalized(QString::NormalizationForm_D);
  return OhnePunktUeberI(nfd).normalized(QString::NormalizationForm_C).toStdString();
}

// Leaves out the step for the dot, so "İzmir" keeps U+0307 after its "i". Finden tests this text,
// not the stored key, before it makes a row.
std::string VorigeVersion::FruehererSchluessel(const std::string& name) {
  const QString nfc = Sichtbar(Q(name)).normalized(QString::NormalizationForm_C);
  return Gefaltet(nfc).normalized(QString::NormalizationForm_C).toStdString();
}

bool VorigeVersion::Haelt(char32_t c) const {
  // ASCII is taken as held without asking, and so is everything when alle_ is set; the SQL below
  // is therefore not sent for databases that hold all characters.
  if (alle_ || c < 0x80) return true;
  const auto it = haelt_.find(c);
  if (it != haelt_.end()) return it->second;
  // On a connection of its own: a character the set lacks makes the
  // conversion fail, which would end a transaction of the workstation.
  QSqlDatabase db = QSqlDatabase::database(name_ + QStringLiteral("_satz"), false);
  if (!db.isOpen() && !db.open()) throw std::runtime_error(db.lastError().text().toStdString());
  QSqlQuery q(db);
  const QString zeichen = QString::fromUcs4(&c, 1);
  // The character goes to the server's encoding and back and must come out equal. A refused
  // conversion makes exec fail, which counts as "not held".
  const bool ja = q.prepare(QStringLiteral(
                      "SELECT convert_from(convert_to(?, current_setting('server_encoding')), "
                      "current_setting('server_encoding')) = ?")) &&
                  (q.bindValue(0, zeichen), q.bindValue(1, zeichen), q.exec()) && q.next() &&
                  q.value(0).toBool();
  // The answer is kept until Starten clears the map, so a character costs one round trip however
  // many names contain it.
  haelt_.emplace(c, ja);
  return ja;
}

std::string VorigeVersion::Speicherform(const std::string& name) const {
  const std::string schluessel = Schluessel(name);
  if (alle_) return schluessel;
  std::string out;
  for (const uint c : Q(schluessel).toUcs4()) {
    const auto z = static_cast<char32_t>(c);
    // Asked of the folded key, not of the name: a name the set holds can still have a key with a
    // character it lacks.
    if (Haelt(z)) {
      out += QString::fromUcs4(&z, 1).toStdString();
      continue;
    }
    // Folding leaves no capital ASCII letter, so a "Z" in a stored key marks an escape, which
    // KundenSuchen relies on. Six groups of four bits, highest first, cover every code point at a
    // fixed length: U+20AC has the digits 0020AC and becomes "ZAACAKM".
    out += 'Z';
    for (int stelle = 5; stelle >= 0; --stelle) {
      out += static_cast<char>('A' + ((c >> (4 * stelle)) & 0xFU));
    }
  }
  return out;
}

VorigeVersion::VorigeVersion(const MErmDatenbank& db, Stand stand)
    : VorigeVersion(db.Art(), db.Zugang(), db.Ordner(), stand) {}

VorigeVersion::VorigeVersion(DbArt art, const DatenbankZugang& zugang, const QString& ordner,
                             Stand stand)
    : art_(art),
      stand_(stand),
      dialekt_(art),
      name_(QStringLiteral("vorige_version_%1").arg(++laufendeNummer)) {
  // Registers two connections with the same settings: the main one for transactions, and "_satz"
  // for the questions Haelt asks. Neither is opened here; Db and Haelt do that on first use.
  for (const QString& name : {name_, name_ + QStringLiteral("_satz")}) {
    QSqlDatabase c = QSqlDatabase::addDatabase(Q(zugang.Treiber), name);
    if (art_ == DbArt::SQLite) {
      c.setDatabaseName(TMErmUebergabe::SqliteDatei(zugang, ordner));
      c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSperreWartenMs));
    } else {
      c.setHostName(Q(zugang.Host));
      c.setPort(zugang.Port);
      c.setDatabaseName(Q(zugang.Name));
      c.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
  }
}

VorigeVersion::~VorigeVersion() {
  for (const QString& name : {name_, name_ + QStringLiteral("_satz")}) {
    {
      // The inner block ends this handle's life before removeDatabase, which Qt requires: a
      // connection must not be removed while a QSqlDatabase still refers to it.
      QSqlDatabase db = QSqlDatabase::database(name, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  }
}

QSqlDatabase VorigeVersion::Db() const {
  QSqlDatabase db = QSqlDatabase::database(name_, false);
  if (!db.isOpen()) {
    // A failed connection is a plain runtime_error, not a StatementError, so Starten and Speichern
    // let it through to the caller instead of reporting a refused save.
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    // Belongs to each opening, since the settings would be missing on a fresh connection.
    for (const std::string& s : dialekt_.NachDemVerbinden()) Ausfuehren(db, s);
  }
  return db;
}

namespace {

// Its rule: of the rows whose names have one key (per customer), the one
// that holds it already, else the oldest, holds it; `form` gives a name's
// key as stored.
template <class Form>
std::vector<std::pair<int32_t, std::optional<std::string>>> Abweichungen(const QSqlDatabase& db,
                                                                         const Tabelle& t,
                                                                         const Form& form) {
  // Returns just the rows whose stored key differs from what they should have, each with its new
  // key or nullopt. An empty result means the table is in order, which is how Starten uses it.
  const auto zeilen = Lesen(db, t.Lesen);
  std::vector<std::string> neu;
  std::map<std::pair<int32_t, std::string>, std::size_t> inhaber;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    neu.push_back(form(zeilen[i].Name));
    // Rows come in id order, so the first of a group becomes its holder for now.
    const auto [it, erster] = inhaber.try_emplace({zeilen[i].Kunde, neu[i]}, i);
    // A later row takes over only if it already stores the right key and the present holder does
    // not. With row 1 "ACME" without a key and row 2 "Acme" with "acme", row 2 becomes the holder
    // and nothing changes; if both had "acme", row 1 would keep it and row 2 would lose it.
    if (!erster && zeilen[i].Schluessel == neu[i] && zeilen[it->second].Schluessel != neu[i])
      it->second = i;
  }
  std::vector<std::pair<int32_t, std::optional<std::string>>> out;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::optional<std::string> soll;
    if (inhaber.at({zeilen[i].Kunde, neu[i]}) == i) soll = neu[i];
    if (soll != zeilen[i].Schluessel) out.emplace_back(zeilen[i].Id, soll);
  }
  return out;
}

// Every row that changes lets its key go, then each takes its own.
template <class Form>
void Abgleichen(const QSqlDatabase& db, const Tabelle& t, const Form& form) {
  // The whole list is worked out before the first update, so the changes cannot influence who
  // holds a key.
  const auto abweichend = Abweichungen(db, t, form);
  const std::string tabelle = t.Name;
  const std::string wo = std::string(" WHERE ") + t.Id + " = ?";
  // Keys may move between rows: if row 3 must go from "b" to "a" and row 5 from "a" to "b",
  // setting either directly would meet the other's key in a unique index. With both NULL first,
  // the order no longer matters.
  for (const auto& [id, soll] : abweichend)
    Ausfuehren(db, "UPDATE " + tabelle + " SET Schluessel = NULL" + wo, {id});
  for (const auto& [id, soll] : abweichend) {
    if (soll) Ausfuehren(db, "UPDATE " + tabelle + " SET Schluessel = ?" + wo, {Q(*soll), id});
  }
}

// One step of the schema work in a savepoint: false, and taken back, when
// the database refuses it.
template <class F>
bool Versuchen(const QSqlDatabase& db, F&& schritt) {
  // Needs an open transaction. Without a savepoint, one refused statement would make PostgreSQL
  // reject everything up to the rollback, and the steps after it could not run.
  Ausfuehren(db, std::string("SAVEPOINT karvelo_schluessel"));
  try {
    schritt();
  } catch (const StatementError&) {
    // Rolling back to a savepoint leaves it in place, hence the RELEASE after it. Exceptions of
    // other kinds pass through and leave the cleaning up to the caller's ROLLBACK.
    Ausfuehren(db, std::string("ROLLBACK TO SAVEPOINT karvelo_schluessel"));
    Ausfuehren(db, std::string("RELEASE SAVEPOINT karvelo_schluessel"));
    return false;
  }
  Ausfuehren(db, std::string("RELEASE SAVEPOINT karvelo_schluessel"));
  return true;
}

}  // namespace

// Its schema work, in the open transaction with the save's lock: true when
// nothing was left.
bool VorigeVersion::Einrichten() {
  const QSqlDatabase db = Db();
  auto form = [this](const std::string& name) { return Speicherform(name); };
  auto sperren = [&](const std::string& tabelle, bool exklusiv) {
    const std::string sql = dialekt_.SofortSperren(tabelle, exklusiv);
    // An empty text means that the dialect has no lock statement to send for this table.
    if (!sql.empty()) Ausfuehren(db, sql);
  };
  bool fertig = true;
  for (const char* tabelle : {"Kunde", "Projekt"}) {
    if (Gibt(db, dialekt_.SpalteVorhanden(), {QString::fromLatin1(tabelle), "Schluessel"}))
      continue;
    if (!Versuchen(db, [&] {
          sperren(tabelle, true);
          Ausfuehren(db, std::string("ALTER TABLE ") + tabelle + " ADD COLUMN Schluessel TEXT");
        })) {
      // A missing column ends the work at once, because every later step reads or writes it. A
      // column already added to Kunde is kept when Projekt is refused, and until both exist names
      // are compared by the database.
      spalte_ = false;
      return false;
    }
  }
  spalte_ = true;
  for (const auto& [name, anlegen] : dialekt_.NamensIndizes(false)) {
    if (!Gibt(db, dialekt_.IndexVorhanden(), {Q(name)})) continue;
    // The call stands before "&& fertig" so that it runs even after an earlier step failed; the
    // other way round, one refusal would skip all the steps behind it.
    fertig = Versuchen(db,
                       [&, &name = name] {
                         sperren(SqlDialekt::IndexTabelle(name), true);
                         Ausfuehren(db, "DROP INDEX " + name);
                       }) &&
             fertig;
  }
  // Keys are settled before the indexes below are made, since a unique index cannot be built over
  // duplicates. Customers and projects have separate savepoints, so a refusal in one table keeps
  // the other's new keys.
  fertig = Versuchen(db, [&] { Abgleichen(db, kKunden, form); }) && fertig;
  fertig = Versuchen(db, [&] { Abgleichen(db, kProjekte, form); }) && fertig;
  for (const auto& [name, anlegen] : dialekt_.NamensIndizes(true)) {
    // An index that the rows do not yet allow is passed over without touching fertig: the work
    // still counts as done.
    if (Gibt(db, dialekt_.IndexVorhanden(), {Q(name)}) || Gibt(db, dialekt_.Doppelte(name)))
      continue;
    fertig = Versuchen(db,
                       [&, &name = name, &anlegen = anlegen] {
                         sperren(SqlDialekt::IndexTabelle(name), false);
                         Ausfuehren(db, anlegen);
                       }) &&
             fertig;
  }
  return fertig;
}

// Rows without a key get theirs, where no other row has it.
void VorigeVersion::Fuellen() {
  const QSqlDatabase db = Db();
  // The result is dropped on purpose: if filling is refused, all of it is undone and the save goes
  // on, as Finden can still find a keyless row by its name.
  Versuchen(db, [&] {
    for (const Zeile& z :
         Lesen(db, "SELECT KID, 0, Kunde, NULL FROM Kunde WHERE Schluessel IS NULL ORDER BY KID")) {
      const QString s = Q(Speicherform(z.Name));
      // The check runs anew for each row and sees the updates before it. Of two keyless rows with
      // the key "acme", the one with the lower id gets it and the other stays NULL.
      Ausfuehren(db,
                 "UPDATE Kunde SET Schluessel = ? WHERE KID = ? AND NOT EXISTS (SELECT 1 FROM "
                 "Kunde b WHERE b.Schluessel = ?)",
                 {s, z.Id, s});
    }
    for (const Zeile& z : Lesen(db,
                                "SELECT ProjID, KID, Projekt, NULL FROM Projekt WHERE Schluessel "
                                "IS NULL ORDER BY ProjID")) {
      const QString s = Q(Speicherform(z.Name));
      Ausfuehren(db,
                 "UPDATE Projekt SET Schluessel = ? WHERE ProjID = ? AND NOT EXISTS (SELECT 1 FROM "
                 "Projekt b WHERE b.KID = ? AND b.Schluessel = ?)",
                 {s, z.Id, z.Kunde, s});
    }
  });
}

// The customer (`kunde`) or project (of the customer `kid`) `name`: by its
// stored key, else the first row whose name has its key, else made.
int32_t VorigeVersion::Finden(bool kunde, const std::string& name, int32_t kid) {
  // For a project, kid must be the id of its customer, so Speichern looks up the customer first;
  // for a customer, kid is not used.
  const QSqlDatabase db = Db();
  // aab002e makes no row whose small letters, as it once keyed names, the
  // set lacks; the save fails and takes everything back.
  auto neuPruefen = [&] {
    if (stand_ != Stand::Uebersprungen) return;
    for (const uint c : Q(FruehererSchluessel(name)).toUcs4()) {
      if (!Haelt(static_cast<char32_t>(c))) throw StatementError("new name " + name, "Name");
    }
  };
  if (!spalte_) {
    // Without the key column, as the database compares names.
    QSqlQuery q = kunde ? Ausfuehren(db,
                                     "SELECT KID FROM Kunde WHERE " +
                                         dialekt_.GleichOhneFall("Kunde") + " ORDER BY KID",
                                     {Q(name)})
                        : Ausfuehren(db,
                                     "SELECT ProjID FROM Projekt WHERE KID = ? AND " +
                                         dialekt_.GleichOhneFall("Projekt") + " ORDER BY ProjID",
                                     {kid, Q(name)});
    if (q.next()) return q.value(0).toInt();
    neuPruefen();
    QSqlQuery neu =
        kunde ? Ausfuehren(db, dialekt_.EinfuegenMitId("Kunde", {"Kunde"}, "KID"), {Q(name)})
              : Ausfuehren(db, dialekt_.EinfuegenMitId("Projekt", {"KID", "Projekt"}, "ProjID"),
                           {kid, Q(name)});
    if (!neu.next()) throw StatementError("no id", "");
    return neu.value(0).toInt();
  }
  // Two forms are needed: s is compared with the column, while schluessel, without escapes, is
  // compared with the keys worked out from names.
  const std::string schluessel = Schluessel(name);
  const QString s = Q(Speicherform(name));
  QSqlQuery q =
      kunde ? Ausfuehren(db, "SELECT KID FROM Kunde WHERE Schluessel = ? ORDER BY KID", {s})
            : Ausfuehren(db,
                         "SELECT ProjID FROM Projekt WHERE KID = ? AND Schluessel = ? ORDER BY "
                         "ProjID",
                         {kid, s});
  if (q.next()) return q.value(0).toInt();
  QSqlQuery alle =
      kunde ? Ausfuehren(db, "SELECT KID, Kunde FROM Kunde ORDER BY KID")
            : Ausfuehren(db, "SELECT ProjID, Projekt FROM Projekt WHERE KID = ? ORDER BY ProjID",
                         {kid});
  // Reached when no stored key matched. It finds rows whose key is NULL or written differently, at
  // the price of reading all customers, or all projects of this one; the lowest id wins.
  while (alle.next()) {
    if (Schluessel(alle.value(1).toString().toStdString()) == schluessel)
      return alle.value(0).toInt();
  }
  neuPruefen();
  QSqlQuery neu =
      kunde
          ? Ausfuehren(db, dialekt_.EinfuegenMitId("Kunde", {"Kunde", "Schluessel"}, "KID"),
                       {Q(name), s})
          : Ausfuehren(
                db, dialekt_.EinfuegenMitId("Projekt", {"KID", "Projekt", "Schluessel"}, "ProjID"),
                {kid, Q(name), s});
  if (!neu.next()) throw StatementError("no id", "");
  return neu.value(0).toInt();
}

bool VorigeVersion::Starten() {
  const QSqlDatabase db = Db();
  // Back to the starting values, so that a second start does not use answers from an earlier one.
  // A dialect without an encoding query leaves alle_ true.
  alle_ = true;
  haelt_.clear();
  const std::string abfrage = dialekt_.KodierungAbfrage();
  if (!abfrage.empty()) {
    QSqlQuery q = Ausfuehren(db, abfrage);
    const std::string k = q.next() ? q.value(0).toString().toStdString() : std::string();
    alle_ = k.empty() || k == "UTF8" || k == "SQL_ASCII";
  }
  auto form = [this](const std::string& name) { return Speicherform(name); };
  // Looks with reading queries alone whether Einrichten would find work, in the same order as its
  // steps. A database in order is thus opened without a transaction or the save's lock.
  auto bedarf = [&] {
    for (const auto& [name, anlegen] : dialekt_.NamensIndizes(false)) {
      if (Gibt(db, dialekt_.IndexVorhanden(), {Q(name)})) return true;
    }
    if (!Abweichungen(db, kKunden, form).empty() || !Abweichungen(db, kProjekte, form).empty())
      return true;
    for (const auto& [name, anlegen] : dialekt_.NamensIndizes(true)) {
      if (!Gibt(db, dialekt_.IndexVorhanden(), {Q(name)}) && !Gibt(db, dialekt_.Doppelte(name)))
        return true;
    }
    return false;
  };
  bool fertig = false;
  try {
    spalte_ = Gibt(db, dialekt_.SpalteVorhanden(), {"Kunde", "Schluessel"}) &&
              Gibt(db, dialekt_.SpalteVorhanden(), {"Projekt", "Schluessel"});
    // The order matters: bedarf reads the key columns and would fail on a database that lacks
    // them.
    if (spalte_ && !bedarf()) {
      offen_ = false;
      return true;
    }
    // IMMEDIATE takes SQLite's write lock at the start, so waiting for another writer happens here
    // and not halfway through the work.
    Ausfuehren(db, std::string(art_ == DbArt::SQLite ? "BEGIN IMMEDIATE" : "BEGIN"));
    try {
      for (const std::string& s : dialekt_.SpeicherSperre()) Ausfuehren(db, s);
      fertig = Einrichten();
      Ausfuehren(db, std::string("COMMIT"));
    } catch (...) {
      // Run without checking its result, so that the exception already under way reaches the
      // caller and is not replaced by one about the rollback.
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      throw;
    }
  } catch (const StatementError&) {
    fertig = false;
  }
  // Without the key column nothing is marked as open; Speichern then looks for the columns itself
  // at every save.
  offen_ = spalte_ && !fertig;
  return fertig;
}

VorigeVersion::Ergebnis VorigeVersion::Speichern(const std::string& kunde,
                                                 const std::string& projekt) {
  Ergebnis e;
  const QSqlDatabase db = Db();
  // A character the set lacks: told before anything is sent.
  for (const std::string* name : {&kunde, &projekt}) {
    for (const uint c : Q(*name).trimmed().toUcs4()) {
      if (!Haelt(static_cast<char32_t>(c))) {
        e.Code = "Zeichen";
        return e;
      }
    }
  }
  const std::string k = Q(kunde).trimmed().toStdString();
  const std::string p = Q(projekt).trimmed().toStdString();
  bool wiederholt = false;
  for (;;) {
    ++e.Laeufe;
    try {
      Ausfuehren(db, std::string(art_ == DbArt::SQLite ? "BEGIN IMMEDIATE" : "BEGIN"));
      try {
        for (const std::string& s : dialekt_.SpeicherSperre()) Ausfuehren(db, s);
        // Another workstation may have added the columns since the start. From then on keys are
        // used, and the full schema work is due in this same save.
        if (!spalte_ && Gibt(db, dialekt_.SpalteVorhanden(), {"Kunde", "Schluessel"}) &&
            Gibt(db, dialekt_.SpalteVorhanden(), {"Projekt", "Schluessel"})) {
          spalte_ = true;
          offen_ = true;
        }
        // Stays empty when Einrichten did not run, so that offen_ is left as it is after the
        // commit.
        std::optional<bool> fertig;
        if (offen_) {
          fertig = Einrichten();
        } else if (spalte_) {
          Fuellen();
        }
        e.KundeID = Finden(true, k, 0);
        e.ProjektID = Finden(false, p, e.KundeID);
        QSqlQuery q =
            Ausfuehren(db, dialekt_.EinfuegenMitId("ProjDatum", {"ProjID", "Datum", "Jahr"}, "DID"),
                       {e.ProjektID, QStringLiteral("05.11.2024"), 2024});
        e.BelegID = q.next() ? q.value(0).toInt() : 0;
        // Ends the insert before COMMIT, which SQLite can refuse while a writing statement is
        // still unfinished.
        q.finish();
        Ausfuehren(db, std::string("COMMIT"));
        // Set after COMMIT, because a rollback would also take back the schema work that fertig
        // reports.
        if (fertig) offen_ = !*fertig;
        e.Erfolg = true;
        return e;
      } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
      }
    } catch (const StatementError& f) {
      // The codes for a violated unique index, from PostgreSQL and from SQLite. The first one
      // leads to a second run with the schema work ahead of it, if there is a key column; another
      // one in that run ends the save with Laeufe at 2.
      const bool doppelt = f.code == "23505" || f.code == "2067";
      if (doppelt && !wiederholt) {
        wiederholt = true;
        if (spalte_) offen_ = true;
        continue;
      }
      // The ids may come from rows that were just rolled back, so they go back to 0; the number of
      // runs is kept.
      e = Ergebnis{false, 0, 0, 0, e.Laeufe, f.code};
      return e;
    }
  }
}

std::vector<std::string> VorigeVersion::KundenSuchen(const std::string& text) {
  const QSqlDatabase db = Db();
  const std::string teil = Schluessel(text);
  // A key that writes a character as "Z" and its code point may be in
  // another program's form: those rows are compared by their names.
  const bool fremdeForm = !alle_;
  // The values must stand in the order of the "?" marks: the search pattern first, then, if it is
  // added, the one for "Z".
  QVariantList werte = {Q(dialekt_.EnthaeltMuster(Speicherform(text)))};
  std::string oder = " OR a.Schluessel IS NULL";
  if (fremdeForm) {
    oder += " OR " + SqlDialekt::WieGenau("a.Schluessel");
    werte.push_back(Q(dialekt_.EnthaeltMuster("Z")));
  }
  QSqlQuery q =
      Ausfuehren(db,
                 "SELECT DISTINCT a.KID, a.Kunde, a.Kunde, a.Schluessel FROM Kunde a "
                 "JOIN Projekt b ON a.KID = b.KID JOIN ProjDatum c ON b.ProjID = "
                 "c.ProjID WHERE 1 = 1 AND (" +
                     SqlDialekt::WieGenau("a.Schluessel") + oder + ") ORDER BY a.Kunde, a.KID",
                 werte);
  std::vector<std::string> out;
  int32_t letzte = 0;
  while (q.next()) {
    const int32_t kid = q.value(0).toInt();
    const std::string name = q.value(1).toString().toStdString();
    if (kid == letzte) continue;
    // The query lets these rows in whatever the search text is, so the key of their name decides
    // here. On LATIN1 a row "µ-tec" with "ZAAADLM-tec" comes in through its "Z" and stays for the
    // search "TEC", as "tec" is in the key of its name. An empty search text keeps them all.
    const bool nachNamen =
        q.value(3).isNull() || (fremdeForm && q.value(3).toString().contains(QLatin1Char('Z')));
    if (nachNamen && Schluessel(name).find(teil) == std::string::npos) continue;
    letzte = kid;
    out.push_back(name);
  }
  return out;
}

}  // namespace karvelo::test
