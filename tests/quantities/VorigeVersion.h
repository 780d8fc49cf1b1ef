#pragma once
// An earlier version of the program, as far as it meets this one in a
// shared quantity database: a model of what its open, its save and its
// search do with customers and projects, statement by statement, on a
// connection of its own (a workstation not yet updated). It models the
// version users have installed (main at 6a07f59) and, where it differs, the
// one before it (aab002e), which offices that skipped a release still run,
// as scripts/mixed-rollout measured both beside this one (docs/rollout/).
// What they do:
// - their key of a name is this version's (the characters not shown
//   dropped, white space folded, NFC, full case folding, the dot above an
//   "i" dropped, NFC: "İzmir" is "izmir");
// - they know a PostgreSQL database's character set as the server converts
//   it (the list scripts/zeichensaetze writes; the model asks the server);
//   SQLite, UTF8 and SQL_ASCII hold every character;
// - they store a key in the form the set holds: each character the set
//   lacks as "Z" and its code point in six letters A–P ("µ-tec" is
//   "ZAAADLM-tec" on LATIN1, whose "µ" is the Greek "μ" in the key);
// - they refuse, before anything is sent, a customer or project with a
//   character the set lacks; aab002e besides refuses to make a customer or
//   project whose small letters, as it once keyed names (the dot above of
//   "İ" kept), the set lacks ("µ-Neu AG" on LATIN1, "İzmir Bau" on EUC_JP),
//   and saves to such a row another program made;
// - their open, when a unique index on the names as the database compares
//   them (lower(), NOCASE) is there, or a key is not the form of their key
//   of the name, or an index of the key or the written name is missing
//   where the rows allow it, does in one transaction with the save's lock,
//   each step in a savepoint of its own and left when the database refuses
//   it (a table another session holds, taken at once or not at all): drops
//   those old indexes, gives every row its key (the row that holds it
//   already, else the oldest; the others none; every row that changes lets
//   its key go first), makes the missing indexes. What was left, their
//   saves do again, all of it. (Rows another session holds, which they
//   leave for a later save, the model does not meet: the tests hold none.)
// - their save takes the save's lock, does what its open left, else gives
//   rows without a key theirs, finds the customer and the project by the
//   stored key, else by the first row whose name has that key, and makes
//   them when missing; a unique index that refuses one makes it take
//   everything back and run once more, the open's work first. Any other
//   failure ends the save with the database's code;
// - their search compares the stored keys with the key of the search text
//   in their form, and rows without a key, or with one that writes a
//   character as "Z" and its code point, by the key of their names.
// Its saves write a document (ProjDatum) without positions: enough to see
// under which customer and project it lands.

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quantities/Dialekt.h"
#include "tests/quantities/Datenbank.h"

namespace karvelo::test {

class VorigeVersion {
 public:
  // Which version: the one installed (6a07f59) or the one before it
  // (aab002e), which also refuses to make names whose small letters, as it
  // once keyed them, the database's set lacks.
  enum class Stand { Installiert, Uebersprungen };

  struct Ergebnis {
    bool Erfolg = false;
    int32_t KundeID = 0, ProjektID = 0, BelegID = 0;
    // How often it ran (2: once more after a unique index refused a row).
    int Laeufe = 0;
    // Why it failed: the database's code ("22P05", "2067" …), "Zeichen"
    // for a name it refused before sending anything, "Name" for a new
    // customer or project aab002e refused to make (nothing stored).
    std::string Code;
  };

  // A workstation of that version on the test's database, not yet started.
  explicit VorigeVersion(const MErmDatenbank& db, Stand stand = Stand::Installiert);
  // The same on the database of `art` that `zugang` leads to (an SQLite
  // file in the data folder `ordner`).
  VorigeVersion(DbArt art, const DatenbankZugang& zugang, const QString& ordner,
                Stand stand = Stand::Installiert);
  ~VorigeVersion();
  VorigeVersion(const VorigeVersion&) = delete;
  VorigeVersion& operator=(const VorigeVersion&) = delete;

  // Its start: connects and does its open's work. False when something of
  // that work was left to its saves.
  bool Starten();
  // Its save of one document of `kunde`'s project `projekt` (dated
  // 05.11.2024).
  Ergebnis Speichern(const std::string& kunde, const std::string& projekt);
  // Its search tree's customers of all years whose names contain `text`.
  std::vector<std::string> KundenSuchen(const std::string& text);

  // Its key of `name`.
  static std::string Schluessel(const std::string& name);
  // The key of `name` as aab002e's check of a new name writes it: the
  // same, but with the dot above that full case folding leaves of "İ".
  static std::string FruehererSchluessel(const std::string& name);
  // The key of `name` in the form it stores on the database (after
  // Starten).
  std::string Speicherform(const std::string& name) const;

 private:
  QSqlDatabase Db() const;
  // Whether the database's character set holds `c`.
  bool Haelt(char32_t c) const;
  bool Einrichten();
  void Fuellen();
  int32_t Finden(bool kunde, const std::string& name, int32_t kid);

  DbArt art_;
  Stand stand_;
  SqlDialekt dialekt_;
  QString name_;
  // Names are compared by the key column (its open found or added it).
  bool spalte_ = false;
  // What its open or its last save left of the schema work.
  bool offen_ = false;
  // The set holds every character; else which it holds, as the server
  // answered.
  bool alle_ = true;
  mutable std::map<char32_t, bool> haelt_;
};

}  // namespace karvelo::test
