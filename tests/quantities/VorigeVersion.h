#pragma once
// The previous version of the program, as far as it meets this one in a
// shared quantity database: a model of what its open and its save do with
// customers and projects, statement by statement, on a connection of its
// own (a workstation not yet updated). What it does, as its code did it:
// - its key of a name is this version's without dropping the dot above of
//   "İ" (the characters not shown dropped, white space folded, NFC, full
//   case folding, NFC);
// - its open, when a unique index on the names as the database compares
//   them (lower(), NOCASE) is there, or a key is not its rule's, or an
//   index of the key or the written name is missing where the rows allow
//   it, does in one transaction with the save's lock: drops those old
//   indexes, gives every row its rule's key (the row that holds it already,
//   else the oldest; the others none), makes the missing indexes. Any
//   failure takes all of it back and leaves it to its saves;
// - its save takes the save's lock, does what its open left (all of it, as
//   one), else gives rows without a key theirs, finds the customer and the
//   project by its key and makes them when missing; a unique index that
//   refuses one makes it take everything back and run once more, its open's
//   work first. Any other failure ends the save with the database's code.
// Its saves write a document (ProjDatum) without positions: enough to see
// under which customer and project it lands.

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <string>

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
    // The database's code of the failure ("22P05", "2067" …).
    std::string Code;
  };

  // A workstation of the previous version on the test's database, not yet
  // started.
  explicit VorigeVersion(const MErmDatenbank& db);
  ~VorigeVersion();
  VorigeVersion(const VorigeVersion&) = delete;
  VorigeVersion& operator=(const VorigeVersion&) = delete;

  // Its start: connects and does its open's work. False when that work was
  // left to its saves.
  bool Starten();
  // Its save of one document of `kunde`'s project `projekt` (dated
  // 05.11.2024).
  Ergebnis Speichern(const std::string& kunde, const std::string& projekt);

  // Its key of `name`.
  static std::string Schluessel(const std::string& name);

 private:
  QSqlDatabase Db() const;
  void Einrichten();
  void Fuellen();
  int32_t Finden(const char* tabelle, const std::string& name, int32_t kunde);

  DbArt art_;
  SqlDialekt dialekt_;
  QString name_;
  bool offen_ = false;
};

}  // namespace karvelo::test
