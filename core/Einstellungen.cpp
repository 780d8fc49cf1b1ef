#include "core/Einstellungen.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/FileUtil.h"
#include "core/Hilfsfunktionen.h"
#include "core/IniFile.h"
#include "core/Resources.h"
#include "core/Sprache.h"
#include "core/SystemFehler.h"
#include "core/Text.h"

namespace karvelo {
namespace {

std::string Pfad(const std::string& ordner, const char* datei) {
  if (ordner.empty()) return datei;
  return ordner.back() == '/' ? ordner + datei : ordner + "/" + datei;
}

Einstellungen& Aktuelle() {
  static Einstellungen e;
  return e;
}

std::string& Ordner() {
  static std::string o;
  return o;
}

}  // namespace

Einstellungen EinstellungenLesen(const std::string& programmOrdner) {
  const IniFile ini = IniFile::read(Pfad(programmOrdner, "KARVELOstructor.ini"));
  Einstellungen e;
  e.FirmenZeile = ini.text("Installation", "Firmenzeile", e.FirmenZeile);
  e.HausDomaene = ini.text("Installation", "HausDomaene", e.HausDomaene);
  e.KatalogLink = ini.text("Installation", "KatalogLink", e.KatalogLink);
  e.UpdateLink = ini.text("Installation", "UpdateLink", e.UpdateLink);
  DatenbankZugang& db = e.Datenbank;
  db.Treiber = ini.text("Datenbank", "Treiber", db.Treiber);
  db.Host = ini.text("Datenbank", "Host", db.Host);
  const int32_t port = ini.integer("Datenbank", "Port", db.Port);
  db.Port = port >= 0 && port <= 65535 ? port : 0;
  db.Name = ini.text("Datenbank", "Name", db.Name);
  Anschrift& a = e.Autor;
  a.Firma = ini.text("Autor", "Firma", a.Firma);
  a.Strasse = ini.text("Autor", "Strasse", a.Strasse);
  a.PLZ = ini.text("Autor", "PLZ", a.PLZ);
  a.Ort = ini.text("Autor", "Ort", a.Ort);
  return e;
}

Startwerte::Startwerte(const Programmeinstellungen& e) : komma_(e.Komma), haus_(e.Hausmodus) {}

EinstellungsBereich::EinstellungsBereich(const Programmeinstellungen* e)
    : sprache_(e != nullptr ? e->Sprache : Textsprache()),
      komma_(e != nullptr ? e->Komma : Dezimaltrenner()),
      haus_(e != nullptr ? e->Hausmodus : Hausmodus()) {}

const Einstellungen& Installation() { return Aktuelle(); }

void InstallationSetzen(Einstellungen e) { Aktuelle() = std::move(e); }

// Home folder, then user name: the order of the path they build.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string BerichtOrdnerPfad(std::string_view home, std::string_view benutzer) {
  std::string pfad(home);
  if (pfad.empty() || pfad.back() != '/') pfad += '/';
  pfad += "TempPDF/";
  if (!benutzer.empty()) {
    pfad += benutzer;
    pfad += '/';
  }
  return pfad;
}

const std::string& BerichtOrdner() { return Ordner(); }

void BerichtOrdnerSetzen(std::string pfad) { Ordner() = std::move(pfad); }

bool BerichtOrdnerAnlegen(std::string* fehler, int32_t Sprache) {
  std::error_code ec;
  if (!Ordner().empty()) {
    std::filesystem::create_directories(Ordner(), ec);
    if (!ec && std::filesystem::is_directory(Ordner(), ec)) {
      // A report or form-data write killed before its rename left its
      // temporary file here.
      RemoveStaleTempFiles(Ordner());
      return true;
    }
  }
  if (fehler != nullptr) {
    // A file standing where a folder of the path belongs: "exists" or no
    // error at all would mislead; it is a part of the path that is no folder.
    const int nummer = !ec || ec.value() == EEXIST ? ENOTDIR : ec.value();
    *fehler = GetStringFromResource(9060, Sprache) + " " + Ordner() + "\n" +
              SystemFehlerText(nummer, Sprache);
  }
  return false;
}

std::vector<std::string> AdressenLaden() {
  std::string_view text = OpenResource("Adressen");
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> zeilen;
  for (std::string& z : SplitLines(text)) {
    if (!z.empty()) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

}  // namespace karvelo
