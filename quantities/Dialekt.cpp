#include "quantities/Dialekt.h"

#include <cstdint>
#include <string>

namespace karvelo {
namespace {

enum class Typ { Id, Ganz, Zahl, Text, LangText };

struct Spalte {
  const char* Name;
  Typ Art;
  int32_t Laenge = 0;             // Text: characters
  const char* Verweis = nullptr;  // foreign key "Tabelle(Spalte)"
  bool NurEigene = false;         // only in the databases this program makes
};

struct Tabelle {
  const char* Name;
  std::vector<Spalte> Spalten;
};

// Which databases an index belongs to: all, those that compare names by
// their key (this program's own), those that compare them by their own rule
// (the maker's SQL Server database).
enum class Wo { Alle, MitSchluessel, OhneSchluessel };

struct Index {
  const char* Name;
  const char* Tabelle;
  const char* Spalte;
  bool OhneFall = false;        // looked up without regard to case
  bool Eindeutig = false;       // no two rows alike (in the same `Vorne`)
  const char* Vorne = nullptr;  // a column before `Spalte`, compared exactly
  Wo In = Wo::Alle;
};

Spalte Id(const char* n) { return {n, Typ::Id}; }
Spalte Ganz(const char* n, const char* verweis = nullptr) { return {n, Typ::Ganz, 0, verweis}; }
Spalte Zahl(const char* n) { return {n, Typ::Zahl}; }
Spalte Text(const char* n, int32_t laenge) { return {n, Typ::Text, laenge}; }
Spalte LangText(const char* n) { return {n, Typ::LangText}; }
// The key of a name (quantities/NamensSchluessel.h). The maker's SQL Server
// database has none: its collation compares the names there.
Spalte Schluessel() { return {kSchluesselSpalte, Typ::LangText, 0, nullptr, true}; }

// The tables of the quantity database. The column names are those the
// maker's existing database has; the identity columns of the link tables,
// which no statement reads, are this program's own.
const std::vector<Tabelle>& Tabellen() {
  static const std::vector<Tabelle> t = {
      {"Kunde", {Id("KID"), Text("Kunde", 150), Schluessel()}},
      {"Projekt",
       {Id("ProjID"), Ganz("KID", "Kunde(KID)"), Text("Projekt", 150), Text("ProjektNr", 50),
        Schluessel()}},
      {"ProjDatum",
       {Id("DID"), Ganz("ProjID", "Projekt(ProjID)"), Text("Beleg", 200), Text("VorgangsNr", 20),
        Text("Datum", 10), Text("AnlageDatum", 10), Text("ZDatum", 10), Ganz("Jahr"),
        // As long as the project header's staff member may be.
        Text("Bearbeiter", 150), Text("Auftragsnummer", 20), Zahl("BAnzahl"), Zahl("Materialpreis"),
        Zahl("Verschnitt"), Zahl("Aufschlag"), Text("PlanungsZeit", 10), Ganz("Planung"),
        Zahl("Rabatt"), Text("Kommentar", 255), Text("ElementInfo", 255), Text("RasterEinAus", 10),
        Text("KalkAutomatik", 10), Zahl("Wanddicke"), Zahl("Steinrohdichte"),
        Text("Betonguete", 20), Zahl("Auflager"), Text("WandGeprueft", 10), Zahl("EModul"),
        Zahl("StreckgrenzeEdelstahl"), Text("ZusatzDatei", 255), Text("Auftragsbeleg", 255),
        Text("Blockierung", 100)}},
      {"Startwerte", {Id("ID"), Text("Wert", 50)}},
      {"Positionen",
       {Id("PosID"),
        Ganz("DatumID", "ProjDatum(DID)"),
        Text("Position", 20),
        Ganz("PAnzahl"),
        Zahl("Wandlaenge"),
        Zahl("Auflast"),
        Ganz("WAnzahl"),
        Text("Bezeichnung", 255),
        Text("Winkel", 20),
        Text("EckeL", 20),
        Zahl("EcklaengeL"),
        Zahl("EckwinkelL"),
        Ganz("EckrichtungL"),
        Text("EckrasterL", 20),
        Text("AuflagerL", 20),
        Text("WiderlagerL", 20),
        Ganz("WiderlagerLLaenge"),
        Text("Raster", 20),
        Text("EckeR", 20),
        Zahl("EcklaengeR"),
        Zahl("EckwinkelR"),
        Ganz("EckrichtungR"),
        Text("EckrasterR", 20),
        Text("AuflagerR", 20),
        Text("WiderlagerR", 20),
        Ganz("WiderlagerRLaenge"),
        LangText("SkizzeText"),
        Text("DSZusatz", 255),
        Text("Skizze", 10),
        Text("PL", 10),
        Text("LastArt", 20),
        Text("LastRaster", 20),
        Text("LastFlaechen", 20),
        Text("BWAendern", 10),
        Zahl("EWinkel"),
        Zahl("EZubehoer"),
        Zahl("EZusatz"),
        Zahl("EGesamt"),
        Zahl("PAufschlag"),
        Zahl("Verkauf"),
        Zahl("PRabatt"),
        Zahl("GVerkauf"),
        Zahl("AKosten"),
        Zahl("AGKosten"),
        Zahl("MKosten"),
        Zahl("MGKosten"),
        Zahl("AZeit"),
        Zahl("AGZeit"),
        Zahl("SchweissZeit"),
        Zahl("SchweissGZeit"),
        Text("Material", 20),
        Text("Artikelnummer", 50),
        Text("Oberflaeche", 50),
        Ganz("Komplett")}},
      {"Details",
       {Id("DetailID"), Ganz("DatumID", "ProjDatum(DID)"), Text("Detail", 50), Ganz("Anzahl"),
        Zahl("Gewicht"), Zahl("AKGesamt"), Zahl("AKAuftrag"), Zahl("Arbeitszeit"),
        Zahl("SchweissZeit"), Zahl("EZubehoer"), Zahl("Materialkosten"), Zahl("EKonsole"),
        Ganz("SetID"), Text("DetailBezeichnung", 255), Text("Material", 20)}},
      {"PosDetVerbindung",
       {Id("PosDetID"), Ganz("PosID", "Positionen(PosID)"), Ganz("DetailID", "Details(DetailID)"),
        Ganz("Anzahl"), Text("PL", 10)}},
      {"Zubehoer",
       {Id("ZID"), Text("Bezeichnung", 255), Text("Artikelnummer", 50), Zahl("Preis"),
        Zahl("VerkaufsPreis"), Zahl("Gewicht"), Ganz("TypID"), Ganz("HerstellerID"), Text("PL", 10),
        Ganz("Durchmesser"), Ganz("Drehmoment"), Ganz("Bohrlochtiefe"), Ganz("BohrlochDurchmesser"),
        Ganz("DPVerbindung"), Ganz("DPVerbindungAnzahl"), Ganz("Geloescht")}},
      {"DetZubVerbindung",
       {Id("DetZubID"), Ganz("DetailID", "Details(DetailID)"), Ganz("ZubehoerID", "Zubehoer(ZID)"),
        Ganz("Anzahl"), Ganz("Feld"), Text("PL", 10), Text("ZubehoerSText", 255)}},
      {"Zusatz",
       {Id("ZusatzID"), Ganz("DatumID", "ProjDatum(DID)"), Ganz("ZubehoerID", "Zubehoer(ZID)"),
        Text("Position", 20), Ganz("Anzahl"), Zahl("Preis"), Zahl("Rabatt"), Zahl("Gewicht"),
        Text("SonderText", 255), Text("KalkulationsDatei", 255), Text("Zeichnung", 255),
        Text("PL", 10)}},
      {"ZubSets", {Id("SetID"), Text("Bezeichnung", 255), Text("Artikelnummer", 50)}},
      {"ZubSetVerbindung",
       {Id("SetVerbID"), Ganz("SetID", "ZubSets(SetID)"), Ganz("ZubID", "Zubehoer(ZID)"),
        Ganz("Anzahl"), Ganz("Auswahl")}},
      {"Bearbeiter", {Id("BearbeiterID"), Text("Bearbeiter", 100), Ganz("Aktiv")}},
  };
  return t;
}

const std::vector<Index>& Indizes() {
  static const std::vector<Index> i = {
      // A customer, and a project of a customer, exist once: two saves at
      // once cannot make them twice. The key of the name decides, and
      // nothing else may: an index on the name as the database compares it
      // (lower() follows the server's locale, which folds "İ" to "i" where
      // the key does not) would refuse names the key keeps apart. On SQL
      // Server the database's collation decides.
      {"UX_Kunde_Kunde", "Kunde", "Kunde", true, true, nullptr, Wo::OhneSchluessel},
      {"UX_Kunde_Schluessel", "Kunde", kSchluesselSpalte, false, true, nullptr, Wo::MitSchluessel},
      // The name as it is written, character for character, is unique too:
      // two such names have one key, so this refuses nothing the key
      // allows, and it holds also against a program that writes no key (its
      // row gets the key at the next save) while it makes the same name.
      {"UX_Kunde_Name", "Kunde", "Kunde", false, true, nullptr, Wo::MitSchluessel},
      {"IX_Projekt_KID", "Projekt", "KID"},
      {"UX_Projekt_Projekt", "Projekt", "Projekt", true, true, "KID", Wo::OhneSchluessel},
      {"UX_Projekt_Schluessel", "Projekt", kSchluesselSpalte, false, true, "KID",
       Wo::MitSchluessel},
      {"UX_Projekt_Name", "Projekt", "Projekt", false, true, "KID", Wo::MitSchluessel},
      {"IX_ProjDatum_ProjID", "ProjDatum", "ProjID"},
      {"IX_ProjDatum_Jahr", "ProjDatum", "Jahr"},
      {"IX_Positionen_DatumID", "Positionen", "DatumID"},
      {"IX_Details_DatumID", "Details", "DatumID"},
      {"IX_PosDetVerbindung_PosID", "PosDetVerbindung", "PosID"},
      {"IX_DetZubVerbindung_DetailID", "DetZubVerbindung", "DetailID"},
      {"IX_Zusatz_DatumID", "Zusatz", "DatumID"},
      {"IX_Zubehoer_Bezeichnung", "Zubehoer", "Bezeichnung", true},
      {"IX_ZubSetVerbindung_SetID", "ZubSetVerbindung", "SetID"},
  };
  return i;
}

std::string Spaltentyp(DbArt art, const Spalte& s) {
  switch (s.Art) {
    case Typ::Id:
      switch (art) {
        case DbArt::SQLite:
          // AUTOINCREMENT: an id is never given twice, also after deletes.
          return "INTEGER PRIMARY KEY AUTOINCREMENT";
        case DbArt::PostgreSQL:
          return "INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
        case DbArt::SqlServer:
          return "INT IDENTITY(1,1) PRIMARY KEY";
      }
      break;
    case Typ::Ganz:
      return art == DbArt::SqlServer ? "INT" : "INTEGER";
    case Typ::Zahl:
      switch (art) {
        case DbArt::SQLite:
          return "REAL";
        case DbArt::PostgreSQL:
          return "DOUBLE PRECISION";
        case DbArt::SqlServer:
          return "FLOAT";
      }
      break;
    case Typ::Text:
      switch (art) {
        case DbArt::SQLite:
          return "TEXT";
        case DbArt::PostgreSQL:
          return "VARCHAR(" + std::to_string(s.Laenge) + ")";
        case DbArt::SqlServer:
          return "NVARCHAR(" + std::to_string(s.Laenge) + ")";
      }
      break;
    case Typ::LangText:
      return art == DbArt::SqlServer ? "NVARCHAR(MAX)" : "TEXT";
  }
  return "TEXT";
}

std::string Liste(const std::vector<std::string_view>& teile, std::string_view trenner = ",") {
  std::string s;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (i > 0) s += trenner;
    s += teile[i];
  }
  return s;
}

std::string Platzhalter(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += i == 0 ? "?" : ",?";
  return s;
}

bool Hier(DbArt art, Wo wo) {
  if (wo == Wo::Alle) return true;
  return (wo == Wo::OhneSchluessel) == (art == DbArt::SqlServer);
}

// The columns and expressions an index compares, in its order.
std::string IndexSpalten(DbArt art, const Index& i) {
  std::string spalte = i.Spalte;
  if (i.OhneFall && art == DbArt::SQLite) spalte += " COLLATE NOCASE";
  if (i.OhneFall && art == DbArt::PostgreSQL) spalte = "lower(" + spalte + ")";
  if (i.Vorne != nullptr) spalte = std::string(i.Vorne) + ", " + spalte;
  return spalte;
}

std::string IndexAnlegen(DbArt art, const Index& i) {
  return std::string(i.Eindeutig ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + i.Name + " ON " +
         i.Tabelle + " (" + IndexSpalten(art, i) + ")";
}

// A number of the program's own for the lock of a save on PostgreSQL
// ("KRVMERM1" as bytes), so that it meets no other program's lock.
constexpr const char* kSperrSchluessel = "5427495390810361137";

}  // namespace

std::optional<DbArt> DbArtVonTreiber(std::string_view treiber) {
  if (treiber == "QSQLITE") return DbArt::SQLite;
  if (treiber == "QPSQL") return DbArt::PostgreSQL;
  if (treiber == "QODBC") return DbArt::SqlServer;
  return std::nullopt;
}

std::string SqlDialekt::Einfuegen(std::string_view tabelle,
                                  const std::vector<std::string_view>& spalten) {
  return "INSERT INTO " + std::string(tabelle) + "(" + Liste(spalten) + ") VALUES(" +
         Platzhalter(spalten.size()) + ")";
}

std::string SqlDialekt::EinfuegenMitId(std::string_view tabelle,
                                       const std::vector<std::string_view>& spalten,
                                       std::string_view idSpalte) const {
  if (art_ == DbArt::SqlServer) {
    return "INSERT INTO " + std::string(tabelle) + "(" + Liste(spalten) +
           ") OUTPUT INSERTED.$IDENTITY VALUES(" + Platzhalter(spalten.size()) + ")";
  }
  return Einfuegen(tabelle, spalten) + " RETURNING " + std::string(idSpalte);
}

std::string SqlDialekt::GleichOhneFall(std::string_view spalte) const {
  const std::string s(spalte);
  switch (art_) {
    case DbArt::SQLite:
      return s + " = ? COLLATE NOCASE";
    case DbArt::PostgreSQL:
      return "lower(" + s + ") = lower(CAST(? AS TEXT))";
    case DbArt::SqlServer:
      break;
  }
  return s + " = ?";
}

std::string SqlDialekt::WieGenau(std::string_view spalte) {
  return std::string(spalte) + " LIKE ? ESCAPE '\\'";
}

std::string SqlDialekt::Wie(std::string_view spalte) const {
  const std::string s(spalte);
  // SQLite's LIKE ignores the case of ASCII letters, SQL Server's default
  // collation that of all letters; PostgreSQL needs ILIKE.
  if (art_ == DbArt::PostgreSQL) return s + " ILIKE CAST(? AS TEXT) ESCAPE '\\'";
  return s + " LIKE ? ESCAPE '\\'";
}

std::string SqlDialekt::EnthaeltMuster(std::string_view text) const {
  std::string m = "%";
  for (const char c : text) {
    if (c == '\\' || c == '%' || c == '_' || (c == '[' && art_ == DbArt::SqlServer)) m += '\\';
    m += c;
  }
  m += '%';
  return m;
}

std::string SqlDialekt::TabelleVorhanden() const {
  switch (art_) {
    case DbArt::SQLite:
      return "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE";
    case DbArt::PostgreSQL:
      // Unquoted names are kept in lower case.
      return "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
             "AND "
             "table_name = lower(CAST(? AS TEXT))";
    case DbArt::SqlServer:
      break;
  }
  return "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?";
}

std::vector<std::string> SqlDialekt::NachDemVerbinden() const {
  switch (art_) {
    case DbArt::SQLite:
      return {"PRAGMA foreign_keys = ON"};
    case DbArt::PostgreSQL:
      return {"SET client_min_messages = warning"};
    case DbArt::SqlServer:
      break;
  }
  return {"SET NOCOUNT ON"};
}

std::vector<std::string> SqlDialekt::Schema() const {
  std::vector<std::string> out;
  for (const Tabelle& t : Tabellen()) {
    std::string s = "CREATE TABLE " + std::string(t.Name) + " (";
    for (std::size_t i = 0; i < t.Spalten.size(); ++i) {
      const Spalte& c = t.Spalten[i];
      if (c.NurEigene && art_ == DbArt::SqlServer) continue;
      if (i > 0) s += ", ";
      s += std::string(c.Name) + " " + Spaltentyp(art_, c);
      if (c.Verweis != nullptr) s += " REFERENCES " + std::string(c.Verweis);
    }
    s += ")";
    out.push_back(std::move(s));
  }
  for (const Index& i : Indizes()) {
    if (Hier(art_, i.In)) out.push_back(IndexAnlegen(art_, i));
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> SqlDialekt::NamensIndizes(bool schluessel) const {
  std::vector<std::pair<std::string, std::string>> out;
  // The maker's database has no key column.
  if (schluessel && !EigenerSchluessel()) return out;
  const Wo wo = schluessel ? Wo::MitSchluessel : Wo::OhneSchluessel;
  for (const Index& i : Indizes()) {
    if (i.Eindeutig && i.In == wo) out.emplace_back(i.Name, IndexAnlegen(art_, i));
  }
  return out;
}

std::string SqlDialekt::Doppelte(std::string_view index) const {
  for (const Index& i : Indizes()) {
    if (index != i.Name) continue;
    return "SELECT COUNT(*) FROM (SELECT 1 FROM " + std::string(i.Tabelle) + " WHERE " + i.Spalte +
           " IS NOT NULL GROUP BY " + IndexSpalten(art_, i) + " HAVING COUNT(*) > 1) d";
  }
  return {};
}

std::string SqlDialekt::IndexTabelle(std::string_view index) {
  for (const Index& i : Indizes()) {
    if (index == i.Name) return i.Tabelle;
  }
  return {};
}

std::string SqlDialekt::IndexVorhanden() const {
  switch (art_) {
    case DbArt::SQLite:
      return "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE";
    case DbArt::PostgreSQL:
      return "SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() AND indexname = "
             "lower(CAST(? AS TEXT))";
    case DbArt::SqlServer:
      break;
  }
  return "SELECT COUNT(*) FROM sys.indexes WHERE name = ?";
}

std::string SqlDialekt::SpalteVorhanden() const {
  switch (art_) {
    case DbArt::SQLite:
      return "SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE";
    case DbArt::PostgreSQL:
      return "SELECT COUNT(*) FROM information_schema.columns WHERE table_schema = "
             "current_schema() AND table_name = lower(CAST(? AS TEXT)) AND column_name = "
             "lower(CAST(? AS TEXT))";
    case DbArt::SqlServer:
      break;
  }
  return "SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ? AND COLUMN_NAME = ?";
}

int32_t SqlDialekt::SchemaLaenge(std::string_view tabelle, std::string_view spalte) {
  for (const Tabelle& t : Tabellen()) {
    if (tabelle != t.Name) continue;
    for (const Spalte& c : t.Spalten) {
      if (spalte == c.Name) return c.Art == Typ::Text ? c.Laenge : 0;
    }
  }
  return 0;
}

std::string SqlDialekt::SpaltenLaengen() const {
  switch (art_) {
    case DbArt::SQLite:
      return {};
    case DbArt::PostgreSQL:
      return "SELECT table_name, column_name, character_maximum_length FROM "
             "information_schema.columns WHERE table_schema = current_schema() AND "
             "character_maximum_length IS NOT NULL";
    case DbArt::SqlServer:
      break;
  }
  // NVARCHAR(MAX) has the length -1.
  return "SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM "
         "INFORMATION_SCHEMA.COLUMNS WHERE CHARACTER_MAXIMUM_LENGTH > 0";
}

std::string SqlDialekt::KodierungAbfrage() const {
  return art_ == DbArt::PostgreSQL ? "SELECT current_setting('server_encoding')" : std::string();
}

std::string SqlDialekt::SofortSperren(std::string_view tabelle, bool exklusiv) const {
  switch (art_) {
    case DbArt::SQLite:
      break;
    case DbArt::PostgreSQL:
      return "LOCK TABLE " + std::string(tabelle) + " IN " +
             (exklusiv ? "ACCESS EXCLUSIVE" : "SHARE") + " MODE NOWAIT";
    case DbArt::SqlServer:
      break;
  }
  return {};
}

std::string SqlDialekt::ZeileSperren(std::string_view tabelle, std::string_view idSpalte) const {
  if (art_ != DbArt::PostgreSQL) return {};
  // The lock an update of the key takes: the key has a unique index, so the
  // update locks the row as strongly as a delete does, and must wait for a
  // session that only refers to the row (a project of the customer it has
  // inserted and not yet committed). Taken first and at once, that row is
  // left instead.
  const std::string id(idSpalte);
  return "SELECT " + id + " FROM " + std::string(tabelle) + " WHERE " + id +
         " = ? FOR UPDATE SKIP LOCKED";
}

std::string SqlDialekt::ZeileTeilen(std::string_view tabelle, std::string_view idSpalte) const {
  if (art_ != DbArt::PostgreSQL) return {};
  // The lock the database's check of a reference takes on the row referred
  // to; only a session that changes or deletes that row holds it off.
  const std::string id(idSpalte);
  return "SELECT " + id + " FROM " + std::string(tabelle) + " WHERE " + id +
         " = ? FOR KEY SHARE SKIP LOCKED";
}

std::pair<std::string, std::string> SqlDialekt::SchluesselOhneWarten() const {
  if (art_ != DbArt::PostgreSQL) return {};
  // The shortest wait the server knows (0 would be none at all), then the
  // save's own wait again.
  return {"SET LOCAL lock_timeout = 1", SpeicherSperre().front()};
}

std::string SqlDialekt::SchreibBeginn() const {
  return art_ == DbArt::SQLite ? "BEGIN IMMEDIATE" : std::string();
}

std::vector<std::string> SqlDialekt::SpeicherSperre() const {
  const std::string ms = std::to_string(sperreWartenMs_);
  switch (art_) {
    case DbArt::SQLite:
      break;
    case DbArt::PostgreSQL:
      return {"SET LOCAL lock_timeout = " + ms,
              std::string("SELECT pg_advisory_xact_lock(") + kSperrSchluessel + ")"};
    case DbArt::SqlServer:
      return {
          "DECLARE @r INT; EXEC @r = sp_getapplock @Resource = N'KARVELOstructor "
          "Massenermittlung', @LockMode = 'Exclusive', @LockOwner = 'Transaction', "
          "@LockTimeout = " +
          ms + "; SELECT @r"};
  }
  return {};
}

std::string OdbcVerbindungsText(const DatenbankZugang& zugang) {
  auto klammern = [](std::string_view v) {
    std::string s = "{";
    for (const char c : v) {
      s += c;
      if (c == '}') s += '}';
    }
    return s + "}";
  };
  std::string server = zugang.Host.empty() ? "localhost" : zugang.Host;
  if (zugang.Port > 0) server += "," + std::to_string(zugang.Port);
  return "DRIVER={ODBC Driver 18 for SQL Server};SERVER=" + klammern(server) +
         ";DATABASE=" + klammern(zugang.Name) + ";Trusted_Connection=yes;";
}

const std::vector<std::string>& MErmTabellen() {
  static const std::vector<std::string> namen = [] {
    std::vector<std::string> n;
    for (const Tabelle& t : Tabellen()) n.emplace_back(t.Name);
    return n;
  }();
  return namen;
}

}  // namespace karvelo
