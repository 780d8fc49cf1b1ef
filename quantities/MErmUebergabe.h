#pragma once
// The link to the in-house quantity database "Massenermittlung": it stores
// a project's quantities as one dated document (positions, details, their
// accessories and additional positions), answers the lookups of the save
// dialog's search tree, and loads the staff names, the accessory catalogues
// and the accessory sets at start.
//
// One object holds one named Qt Sql connection. The database is chosen in
// the settings ([Datenbank]): the embedded SQLite file in the user's data
// folder (the default), a shared PostgreSQL server, or an existing SQL
// Server over ODBC with the user's own login. No password is kept anywhere:
// PostgreSQL takes it from ~/.pgpass, a service file or GSSAPI.
//
// Every statement is a fixed text with bound values; a save is one
// transaction, so it is stored whole or not at all, and a customer, and a
// project of a customer, exist once. A new SQLite or PostgreSQL database
// gets its tables, keys and indexes and the values a save needs
// (Startwerte), with a small demo catalogue, sets and staff list so that the
// in-house functions work from the first start.
//
// Everything runs on the calling thread and blocks it until the database
// answers.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/Einstellungen.h"
#include "core/ProjektDaten.h"
#include "core/Textsprache.h"
#include "core/Zubehoer.h"
#include "quantities/Dialekt.h"

namespace karvelo {

// What made the database fail, as far as the program can tell from the
// database's answer. The kinds other than Sonstig and Doppelt are told to
// the user in the program's own words; those two in the embedded database's
// own, and for a server as the statement it refused with the server's code
// (the server's text names the statement; it goes to the log only).
enum class DbFehlerArt {
  Sonstig,
  NurLesen,         // the file is write-protected
  OrdnerNurLesen,   // the file's folder is write-protected (no journal can be made beside it)
  Beschaedigt,      // the file is damaged or is no database
  Geloescht,        // the file was deleted or moved while the program was connected to it
  Abgebrochen,      // the server ended the connection or went away
  NichtErreichbar,  // the server cannot be reached
  Belegt,           // another program holds the lock longer than a save waits
  Doppelt,          // a row that must exist once was made by someone else meanwhile
  KeinRecht,        // the database user lacks a right (a server's roles)
  Zeichensatz       // a text holds a character the database's character set lacks
};

// A failure of the database: the server refused, a statement failed, the
// file cannot be opened. what() is the text for the log: the database's own
// message, or the program's cause in German (never a password: none is
// used); Ursache() the cause to show, put into words in the user's
// language; Details() what the message's details area shows beside it:
// the server's own words where the cause cannot say more than that the
// server refused the connection, else empty.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(DbFehlerArt art, const std::string& log, Textfolge ursache,
                std::string details = {});
  // A failure in the database's own words.
  explicit DatabaseError(const std::string& datenbankText);
  // A cause the program found itself: string `textId` and a literal
  // addition (a value, a path).
  explicit DatabaseError(int32_t textId, const std::string& zusatz = {});

  DbFehlerArt Art() const { return art_; }
  const Textfolge& Ursache() const { return ursache_; }
  const std::string& Details() const { return details_; }

 private:
  DbFehlerArt art_;
  Textfolge ursache_;
  std::string details_;
};

// The string of the cause of `art` (0 for Sonstig and Doppelt).
int32_t DbFehlerTextId(DbFehlerArt art);
// The string of the sentence that tells a failed lookup of the save dialog:
// the database cannot be reached (a connection that is gone, a server that
// does not answer), else the stored documents cannot be read.
int32_t DbAbfrageFehlerSatz(DbFehlerArt art);

// The search of the save dialog: parts of a customer's and of a project's
// name; an empty part does not filter. The texts are matched literally
// ("%", "_" and "\" are no wildcards) and as the save compares names, by
// their key (quantities/NamensSchluessel.h: "strasse" finds "Straße", case,
// the normal form, white space and characters that are not shown do not
// count), a twin row without a key by the key of its name too; a database
// without the key column compares as the database does, without regard to
// case, and a text with a character the database cannot hold finds
// nothing there.
struct SuchFilter {
  std::string Kunde;
  std::string Projekt;
  bool Leer() const { return Kunde.empty() && Projekt.empty(); }
};

struct KundeZeile {
  int32_t KID = 0;
  std::string Kunde;
};

struct ProjektZeile {
  int32_t ProjID = 0;
  std::string Projekt;
  std::string ProjektNr;
};

// A stored document as the save dialog lists it.
struct BelegZeile {
  int32_t DID = 0;
  std::string Beleg, Datum, Bearbeiter, Auftragsnummer, VorgangsNr;
  std::string Blockierung;  // "" free, "Block" locked, else locked by that text
};

// What a save did. The notices ("Der Kunde wird neu angelegt.", "Das
// Projekt wird neu angelegt.") are the caller's to show after the save,
// since they are true only once it was stored.
struct SpeicherErgebnis {
  bool Erfolg = false;
  std::vector<std::string> Hinweise;
  // The document id reached 99999 or more (also when the save failed
  // afterwards): the administrator must be told.
  bool IdGrenze = false;
  // Why the save failed: the log's text (the database's message), its kind,
  // the cause to show in the user's language and what the message's details
  // area shows (DatabaseError::Details).
  std::string Fehler;
  DbFehlerArt Art = DbFehlerArt::Sonstig;
  Textfolge Ursache;
  std::string Details;
};

// A text field of the save dialog that a save takes into the database.
enum class SpeicherFeld { Kunde, Projekt, Beleg, VorgangsNr, AuftragsNr };

// A field's text a save would refuse before sending anything, and the cause
// it would give (in the user's language).
struct FeldAbweisung {
  SpeicherFeld Feld = SpeicherFeld::Kunde;
  DbFehlerArt Art = DbFehlerArt::Sonstig;
  std::string Fehler;  // the log's text
  Textfolge Ursache;
};

// The document ids from this one on are beyond what the maker's other
// programs handle.
inline constexpr int32_t kBelegIdGrenze = 99999;

class TMErmUebergabe {
 public:
  // The name of the program's connection.
  static constexpr const char* kVerbindungsName = "karvelo_massenermittlung";

  explicit TMErmUebergabe(QString verbindungsName = QString::fromLatin1(kVerbindungsName));
  // Closes the connection and removes it from Qt Sql.
  ~TMErmUebergabe();
  TMErmUebergabe(const TMErmUebergabe&) = delete;
  TMErmUebergabe& operator=(const TMErmUebergabe&) = delete;

  // Connects to the database `zugang` names; the embedded file is
  // `datenOrdner`/Name (".sqlite" added to a name without extension; a name
  // with a folder is taken as it is), the folder made with its parents. A
  // database without tables (a new SQLite file, an empty PostgreSQL
  // database) gets the schema and the start values. One made before names
  // had their key column gets it, filled, with its unique indexes, in one
  // transaction; twins it holds stay, the oldest of them with the key (the
  // others without, so that the index holds). In the same way a database
  // whose keys were made by an earlier rule gets them anew, and unique
  // indexes on the names as the database compares them (an earlier
  // version's) are dropped: no index refuses a name the key allows. Each of
  // these steps is done where the database lets it and left where it does
  // not (a user with the rights of rows only, a reader that holds a table,
  // a write-protected file): without the key column names are compared as
  // the database does; what is left of the rest each save tries again and
  // goes on without. Keys are stored in a form the database's character
  // set holds (SchluesselSpeicherform).
  //
  // False (link inactive, `fehler` filled) when the data-access components
  // refuse before reaching a database: a driver the program does not speak
  // or whose Qt plugin is missing, no database name. Raises DatabaseError
  // when the database itself fails: the server refuses or cannot be reached
  // (NichtErreichbar when nothing answers at its host and port), the file
  // cannot be opened or is no database (Beschaedigt; it is left as it is),
  // the tables cannot be made, an SQL Server without the tables. While
  // connected, a second call does nothing.
  bool Verbinden(const DatenbankZugang& zugang, const QString& datenOrdner,
                 std::string* fehler = nullptr);
  bool Verbunden() const;
  void Trennen();
  // Whether the connection still answers. A server that was restarted or
  // stopped since it last answered has ended it, which the link learns only
  // when it next asks: then the link lets the connection go (Verbunden()
  // false), so that the next Verbinden makes a new one. False while not
  // connected.
  bool Pruefen();
  // How long a save, and the open that adds the key column, wait for
  // another writer of the database (kSperreWartenMs unless set); from the
  // next Verbinden on. Tests whose outcome must not depend on how fast the
  // machine is set one that no busy machine reaches.
  void SperreWartenSetzen(int32_t ms);
  // The dialect of the open connection (SQLite before the first connect).
  const SqlDialekt& Dialekt() const;
  // The file of the embedded database for these settings.
  static QString SqliteDatei(const DatenbankZugang& zugang, const QString& datenOrdner);

  // --- Lookups of the search tree (empty while not connected) -----------------
  // Raise DatabaseError when a query fails. A lookup that finds the
  // connection ended by the server (a restart while the save dialog was
  // open) connects anew once and asks again, as the save does.
  // The years of the stored documents, ascending, each once.
  std::vector<int32_t> JahrLaden();
  // The customers with a document in year `jahr` (0: any year) that match
  // the filter (customer name and the name of one of their projects with a
  // document), by name.
  std::vector<KundeZeile> KundeLaden(int32_t jahr, const SuchFilter& filter);
  // The projects of customer `kundeID` with a document in year `jahr` (0:
  // any year) that match the filter, by name.
  std::vector<ProjektZeile> ProjektLaden(int32_t kundeID, const SuchFilter& filter, int32_t jahr);
  // The documents of project `projektID` of year `jahr` (0: all), by id.
  std::vector<BelegZeile> DatumLaden(int32_t projektID, int32_t jahr);

  // --- Loaders at start (empty while not connected) ---------------------------
  // Raise DatabaseError when a query fails.
  // The active staff names, by name.
  std::vector<std::string> BearbeiterLaden();
  // Every item of the catalogue that is offered (Geloescht = 1), by maker,
  // type and designation (letters without regard to case), count 1.
  std::vector<TZubehoer> ZubehoerLaden();
  // The 19 catalogue lists (core/Zubehoer.h) from ZubehoerLaden.
  void ZubehoerListenLaden();
  // Every set by name, its items in their order (`Auswahl`) with their
  // counts in the set; items no longer offered are left out.
  std::vector<TSet> SetsLaden();
  // The five set lists (core/Zubehoer.h) from SetsLaden.
  void SetListenLaden();

  // --- Saving ------------------------------------------------------------------
  // Stores the quantities as one document of MIDDaten's customer and
  // project, made when missing. Names are taken without the blanks at their
  // ends and found by their key (quantities/NamensSchluessel.h: case in
  // every script, the Unicode normal form, the kind and length of white
  // space inside and characters that are not shown do not count; on SQL
  // Server the database's collation decides). The ids the save dialog's tree put
  // into the record (KundeID; ProjektID of that customer) are taken while
  // their rows still bear those names, so that of two twins an older
  // version left the chosen one is used. Per
  // detail of `Det` a position "FT<n>", a detail row, their link and a link
  // per accessory found in the catalogue; per entry of `Zus` an additional
  // position found in the catalogue by designation, else by its built-in
  // part (hyphens as blanks), numbered on from the positions. The date must
  // be a valid date (BelegDatumLesen); it is stored as "dd.MM.yyyy" with its
  // year. All in one transaction: any failure (not connected, an invalid
  // date, a text longer than its column allows or with a character the
  // database's character set lacks, a customer or project without a valid
  // id, fewer than five start values, a statement the database refuses)
  // leaves the database as it was. The lengths and characters are checked
  // before anything is sent: the cause names the field and its limit or the
  // character. A name that no row has the key of is found, if any, in a row
  // whose name has it (a row another program wrote without its key or with
  // one of an earlier rule, which the database would not let the save
  // renew). The schema work the open
  // left (above) is tried first and left again where the database refuses
  // it: the save never depends on it.
  // On success the record's KundeID, ProjektID and DatumID are the stored
  // ones.
  //
  // Two saves at once (two windows, two people) run one after the other:
  // each takes the database's lock first and waits for it up to
  // kSperreWartenMs (failing with Belegt after that, nothing stored), so the
  // second finds the customer and project the first made. A customer made
  // meanwhile by a program that takes no such lock makes the save run once
  // more; a customer or project that a unique index of the database refuses
  // all the same (one this program does not keep, or an earlier version's
  // that the user may not drop, which the cause then says) fails the save
  // with a cause that names it and the stored name the database takes it
  // for. A
  // save finds the key column that another program added after this one
  // opened the database, and compares by it from then on. A connection the
  // server ended since its last use (a restart while the save dialog was
  // open) is made anew once, before anything is sent.
  SpeicherErgebnis WerteSpeichern(const TDetailListe& Det, const TDetailListe& Zus,
                                  TSpeicherDaten& MIDDaten);
  // The first of the save dialog's fields of `MIDDaten` whose text
  // WerteSpeichern would refuse before sending anything (longer than its
  // column allows, a character the database's character set lacks), with
  // the cause it would give; nothing when it would take them all, or while
  // not connected. So the dialog can keep its entries and mark the field.
  std::optional<FeldAbweisung> FelderPruefen(const TSpeicherDaten& MIDDaten) const;

 private:
  // Runs lookup `f`; when it fails on a connection the server ended,
  // connects anew once and runs it again.
  template <class F>
  auto EinmalWiederholt(F&& f);
  // After failure `x`: true when it tells a connection the server ended and
  // a new one was made; raises DatabaseError when that fails.
  bool NeuVerbunden(const DatabaseError& x);

  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace karvelo
