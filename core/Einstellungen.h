#pragma once
// The installation's settings, read once at start from "KARVELOstructor.ini"
// beside the program, and the other start-up values that the dialogs, the
// reports and the quantity database read below the main window: the report
// folder and the client address list. Nothing secret is kept here: the
// database is reached with the system's own login (no password).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"

namespace karvelo {

// Where the quantity database lives. Section "Datenbank" of the settings.
struct DatenbankZugang {
  // Qt Sql driver: "QSQLITE" (the embedded default), "QPSQL" for a shared
  // PostgreSQL server, "QODBC" for an existing SQL Server (trusted login).
  std::string Treiber = "QSQLITE";
  // Host name; for PostgreSQL also a socket folder. Empty: the local
  // default. Not used by the embedded database.
  std::string Host;
  // TCP port; 0: the driver's default.
  int32_t Port = 0;
  // Database name; for the embedded database the file name (a name without
  // a folder lies in the user's data folder).
  std::string Name = "Massenermittlung";
};

// A postal address of the project header's form.
struct Anschrift {
  std::string Firma;
  std::string Strasse;
  std::string PLZ;
  std::string Ort;
};

struct Einstellungen {
  // Section "Installation".
  std::string FirmenZeile = "Brekkstad Befestigungstechnik";  // caption after the version
  std::string HausDomaene = "BREKKSTAD";  // in-house domain word, compared case-sensitively
  std::string KatalogLink = "https://www.brekkstad.example/katalog.pdf";
  std::string UpdateLink = "https://www.brekkstad.example/download";
  // Section "Datenbank".
  DatenbankZugang Datenbank;
  // Section "Autor": the maker's own company, the project header's author in
  // in-house mode.
  Anschrift Autor{"Torvald Brekkstad GmbH & Co. KG", "Kaiweg 12", "24937", "Flensburg"};
};

// The values of the running program that the window decides: filled once
// at start from the settings files ("Lan.ini" for the language,
// "KARVELOstructor.ini" for the author), the user's locale and the in-house
// test, and afterwards changed only in its language, by the language
// command. The window owns one and hands it by const reference to the
// project (its file commands), the pages' editor and the reports, which
// take the language, the number style and the in-house mode from it
// (EinstellungsBereich) rather than from a program-wide value; the 3D view
// takes the script set from it.
struct Programmeinstellungen {
  int32_t Sprache = 0;      // string-table offset: 0 German, 10000 English
  std::string Komma = ",";  // decimal separator of the user's locale (DezimalstilVon)
  std::string AnkerDat;     // drawing-script set: "" (commas) or "P" (points), SkriptsatzZu
  bool Hausmodus = false;   // in-house mode: staff functions shown
  std::string Benutzer;     // account name the program runs under
  Anschrift Autor;          // the project header's author in in-house mode
};

// The number style and the in-house mode of `e` (DezimalBereich and
// HausBereich, core/Hilfsfunktionen.h) on the calling thread while it lives;
// the language stays the thread's. The window holds one on its own thread
// from its start-up on, so whatever it calls writes and reads numbers as
// its settings say.
class Startwerte {
 public:
  explicit Startwerte(const Programmeinstellungen& e);

 private:
  DezimalBereich komma_;
  HausBereich haus_;
};

// The language, the number style and the in-house mode of `e` on the
// calling thread while it lives: opened by whoever is handed the window's
// settings around the work that makes texts, numbers or parts (the
// project's file commands, the pages' editor). Without settings (nullptr: a
// project or an editor made by a test or a tool) the thread keeps what it
// has.
class EinstellungsBereich {
 public:
  explicit EinstellungsBereich(const Programmeinstellungen* e);

 private:
  SprachBereich sprache_;
  DezimalBereich komma_;
  HausBereich haus_;
};

// Reads "KARVELOstructor.ini" in `programmOrdner`. A missing file, section or
// key keeps the default; a port that is no whole number from 0 to 65535
// keeps 0.
Einstellungen EinstellungenLesen(const std::string& programmOrdner);

// The settings of the running program: the defaults until the start-up sets
// them (InstallationSetzen), then what the settings file holds.
const Einstellungen& Installation();
void InstallationSetzen(Einstellungen e);

// --- Report folder ------------------------------------------------------------

// `$HOME/TempPDF/<user>/` (without a user: `$HOME/TempPDF/`), with a final
// "/". Not created here.
std::string BerichtOrdnerPfad(std::string_view home, std::string_view benutzer);
// The report folder of the running program ("" until the start-up sets it).
const std::string& BerichtOrdner();
void BerichtOrdnerSetzen(std::string pfad);
// Creates the report folder with its parents (at start and before each
// write) and removes the temporary files that killed writes left in it.
// False, with `fehler` filled in the language `Sprache` when given, when it
// cannot be made.
bool BerichtOrdnerAnlegen(std::string* fehler = nullptr, int32_t Sprache = 0);

// --- Client addresses ---------------------------------------------------------

// The lines of the resource "Adressen": one client a line, "company;street;
// postcode;town" ("$" also separates; some lines have fewer fields). Empty
// lines are left out. Raises ResourceError when the resource is missing.
std::vector<std::string> AdressenLaden();

}  // namespace karvelo
