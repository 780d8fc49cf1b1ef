#pragma once
// The previous version of the program, as far as it meets this one in a
// shared quantity database: a model of what its open, its save and its
// search do with customers and projects, statement by statement, on a
// connection of its own (a workstation not yet updated), taken from its
// code. What it does:
// - its key of a name is this version's (the characters not shown
//   dropped, white space folded, NFC, full case folding, the dot above an
//   "i" dropped, NFC: "İzmir" is "izmir");
// - it knows a PostgreSQL database's character set from the character
//   tables of ICU, for the single-byte sets it lists (LATIN1 to LATIN9,
//   ISO_8859_5 to _8, WIN866, WIN874, WIN1250 to WIN1258; LATIN10, which
//   ICU lacks, KOI8R, KOI8U, the EUC sets and MULE_INTERNAL it does not
//   know, and takes for sets that hold ASCII for sure and maybe more);
// - it stores a key in the form a set it knows holds: each character the
//   set lacks as "Z" and its code point in six letters A–P; on a set it
//   does not know every character beyond ASCII so ("müller" is
//   "mZAAAAPMller" on LATIN10, where this version stores "müller");
// - it refuses, before anything is sent, a customer or project with a
//   character a set it knows lacks (as ICU has it);
// - its open, when a unique index on the names as the database compares
//   them (lower(), NOCASE) is there, or a key is not the form of its key
//   of the name, or an index of the key or the written name is missing
//   where the rows allow it, does in one transaction with the save's lock,
//   each step in a savepoint of its own and left when the database refuses
//   it (a table another session holds, taken at once or not at all; a row
//   another session holds is waited for as long as the save's lock is):
//   drops those old indexes, gives every row its key (the row that holds
//   it already, else the oldest; the others none; every row that changes
//   lets its key go first), makes the missing indexes. What was left, its
//   saves do again, all of it;
// - its save takes the save's lock, does what its open left, else gives
//   rows without a key theirs, finds the customer and the project by the
//   stored key, else by the first row whose name has that key, and makes
//   them when missing; a unique index that refuses one makes it take
//   everything back and run once more, the open's work first. Any other
//   failure ends the save with the database's code;
// - its search compares the stored keys with the key of the search text in
//   its form, and rows without a key by the key of their names.
// Its saves write a document (ProjDatum) without positions: enough to see
// under which customer and project it lands.

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quantities/Dialekt.h"
#include "tests/quantities/Datenbank.h"

namespace karvelo::test {

class VorigeVersion {
 public:
  struct Ergebnis {
    bool Erfolg = false;
    int32_t KundeID = 0, ProjektID = 0, BelegID = 0;
    // How often it ran (2: once more after a unique index refused a row).
    int Laeufe = 0;
    // Why it failed: the database's code ("22P05", "2067" …), or
    // "Zeichen" for a name it refused before sending anything.
    std::string Code;
  };

  // A workstation of the previous version on the test's database, not yet
  // started.
  explicit VorigeVersion(const MErmDatenbank& db);
  // The same on the database of `art` that `zugang` leads to (an SQLite
  // file in the data folder `ordner`).
  VorigeVersion(DbArt art, const DatenbankZugang& zugang, const QString& ordner);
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
  // The key of `name` in the form it stores on the database (after
  // Starten).
  std::string Speicherform(const std::string& name) const;

 private:
  class Vorrat;

  QSqlDatabase Db() const;
  bool Einrichten();
  void Fuellen();
  int32_t Finden(bool kunde, const std::string& name, int32_t kid);

  DbArt art_;
  SqlDialekt dialekt_;
  QString name_;
  // Names are compared by the key column (its open found or added it).
  bool spalte_ = false;
  // What its open or its last save left of the schema work.
  bool offen_ = false;
  // The encoding's name ("" for every character); its idea of the set.
  std::string kodierung_;
  bool alle_ = true, bekannt_ = false;
  std::vector<char32_t> zeichen_;
};

}  // namespace karvelo::test
