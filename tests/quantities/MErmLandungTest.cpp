// Where a save lands: on the customer and the project whose names the user
// typed, whatever the stored keys say. A key is only an index: another tool
// may have swapped two rows' keys, or given a row the key of a name no row
// has; another session may hold a row (for update, share, key share, by an
// uncommitted project or document of it) so that the open cannot renew its
// key. Each save is checked by the names of the customer and the project
// its document is stored under, not by keys.
//
// EverySaveLandsOnItsNamesWhateverTheKeysAndHoldsAre runs seeded random
// swaps, holds and saves; the suite runs its ten seeds on each database,
// KARVELO_LANDUNG_SEEDS sets others (a range, a list, or both: `1-200`,
// `7,111`).

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Textsprache.h"
#include "quantities/MErmUebergabe.h"
#include "quantities/NamensSchluessel.h"
#include "tests/quantities/Datenbank.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using test::MErmDatenbank;
using test::Satz;
using test::Sitzung;
using test::Speichern;

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Oeffnen(TMErmUebergabe& link, const MErmDatenbank& db) {
  try {
    std::string fehler;
    if (link.Verbinden(db.Zugang(), db.Ordner(), &fehler)) return true;
    ADD_FAILURE() << fehler;
  } catch (const DatabaseError& x) {
    ADD_FAILURE() << "the database does not open: " << x.what();
  }
  return false;
}

// The names a document is stored under: its project's customer's and its
// project's.
std::pair<std::string, std::string> Abgelegt(MErmDatenbank& db, int32_t did) {
  const std::vector<QVariantList> z =
      db.Zeilen(QStringLiteral("SELECT a.Kunde, b.Projekt FROM ProjDatum c JOIN Projekt b ON "
                               "b.ProjID = c.ProjID JOIN Kunde a ON a.KID = b.KID WHERE c.DID = ?"),
                {did});
  if (z.empty()) return {};
  return {z[0][0].toString().toStdString(), z[0][1].toString().toStdString()};
}

// Empty when the document `did` lies under the customer `kunde` and its
// project `projekt` (by the names' keys); else where it lies.
std::string FalschAbgelegt(MErmDatenbank& db, int32_t did, const std::string& kunde,
                           const std::string& projekt) {
  const auto [k, p] = Abgelegt(db, did);
  if (NamensSchluessel(k) == NamensSchluessel(kunde) &&
      NamensSchluessel(p) == NamensSchluessel(projekt)) {
    return {};
  }
  return "\"" + kunde + " / " + projekt + "\" landed under \"" + k + " / " + p + "\"";
}

int32_t Id(MErmDatenbank& db, const char* sql, const QVariantList& werte) {
  return db.Wert(QString::fromLatin1(sql), werte).toInt();
}

int32_t Kid(MErmDatenbank& db, const std::string& kunde) {
  return Id(db, "SELECT KID FROM Kunde WHERE Kunde = ?", {Q(kunde)});
}

int32_t ProjId(MErmDatenbank& db, int32_t kid, const std::string& projekt) {
  return Id(db, "SELECT ProjID FROM Projekt WHERE KID = ? AND Projekt = ?", {kid, Q(projekt)});
}

void SchluesselSetzen(MErmDatenbank& db, const char* tabelle, const char* id, int32_t wert,
                      const std::optional<std::string>& schluessel) {
  db.Sql(QStringLiteral("UPDATE %1 SET Schluessel = ? WHERE %2 = ?").arg(tabelle, id),
         {schluessel ? QVariant(Q(*schluessel)) : QVariant(QMetaType::fromType<QString>()), wert});
}

// Two keys of `tabelle` exchanged in one statement (the unique index sees
// them at its end).
void Tauschen(MErmDatenbank& db, bool kunde, int32_t a, int32_t b) {
  const QString t = kunde ? QStringLiteral("Kunde") : QStringLiteral("Projekt");
  const QString id = kunde ? QStringLiteral("KID") : QStringLiteral("ProjID");
  const QString ka =
      db.Wert(QStringLiteral("SELECT Schluessel FROM %1 WHERE %2 = ?").arg(t, id), {a}).toString();
  const QString kb =
      db.Wert(QStringLiteral("SELECT Schluessel FROM %1 WHERE %2 = ?").arg(t, id), {b}).toString();
  // Through a key no row has, so that every database takes it.
  db.Sql(QStringLiteral("UPDATE %1 SET Schluessel = NULL WHERE %2 = ?").arg(t, id), {a});
  db.Sql(QStringLiteral("UPDATE %1 SET Schluessel = ? WHERE %2 = ?").arg(t, id), {ka, b});
  db.Sql(QStringLiteral("UPDATE %1 SET Schluessel = ? WHERE %2 = ?").arg(t, id), {kb, a});
}

std::vector<std::string> ProjektNamen(TMErmUebergabe& link, int32_t kid) {
  std::vector<std::string> out;
  for (const ProjektZeile& p : link.ProjektLaden(kid, {}, 0)) out.push_back(p.Projekt);
  return out;
}

class MErmLandungTest : public ::testing::TestWithParam<DbArt> {
 protected:
  bool Sqlite() const { return GetParam() == DbArt::SQLite; }

  // A new database with its tables; false (with the reason) when the kind
  // cannot be tested here.
  bool Neu() {
    db_ = std::make_unique<MErmDatenbank>(GetParam());
    if (!db_->Verfuegbar()) return false;
    TMErmUebergabe link(QStringLiteral("anlegen"));
    return Oeffnen(link, *db_);
  }

  // A customer with its projects, each with one document, keyed as the
  // program keys them.
  void Anlegen(const std::string& kunde, const std::vector<std::string>& projekte) {
    db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES(?, ?)",
             {Q(kunde), Q(NamensSchluessel(kunde))});
    const int32_t kid = Kid(*db_, kunde);
    for (const std::string& p : projekte) {
      db_->Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, ?, ?)",
               {kid, Q(p), Q(NamensSchluessel(p))});
      db_->Sql("INSERT INTO ProjDatum(ProjID, Datum, Jahr) VALUES(?, '01.02.2024', 2024)",
               {ProjId(*db_, kid, p)});
    }
  }

  std::unique_ptr<MErmDatenbank> db_;
};

TEST_P(MErmLandungTest, ASaveLandsOnTheNamedCustomerAndProjectWhereverTheKeysPoint) {
  // Another tool swapped the keys of "Alpha Bau" and "Beta Bau", of two
  // projects of "Alpha Bau", and gave "Gamma Bau" the key of "Delta Bau",
  // which no row is named. On PostgreSQL another session holds those rows
  // while the program opens the database (an uncommitted project of "Beta
  // Bau", an uncommitted document of "Halle 5", "Alpha Bau" and "Gamma Bau"
  // for share), so that the open leaves their keys; on SQLite, whose open
  // renews every key, the tool swaps them after the open. Every save lands
  // on the customer and project it names, also a new customer whose key a
  // row of another name has; once the session has ended, a save renews
  // the keys, and the search shows each customer with its own projects.
  for (const bool vorher : Sqlite() ? std::vector<bool>{false} : std::vector<bool>{true, false}) {
    SCOPED_TRACE(vorher ? "swapped before the open, held" : "swapped after the open");
    if (!Neu()) GTEST_SKIP() << db_->Grund();
    Anlegen("Alpha Bau", {"Halle 3", "Halle 5", "Halle 6"});
    Anlegen("Beta Bau", {"Halle 1"});
    Anlegen("Gamma Bau", {"Halle 2"});
    const int32_t alpha = Kid(*db_, "Alpha Bau");
    const int32_t beta = Kid(*db_, "Beta Bau");
    const int32_t gamma = Kid(*db_, "Gamma Bau");
    auto tauschen = [&] {
      Tauschen(*db_, true, alpha, beta);
      Tauschen(*db_, false, ProjId(*db_, alpha, "Halle 5"), ProjId(*db_, alpha, "Halle 6"));
      SchluesselSetzen(*db_, "Kunde", "KID", gamma, "delta bau");
    };
    std::optional<Sitzung> andere;
    // No save waits for the session: a wait is ended by the watch, and the
    // test fails.
    test::Sperrwache wache(*db_);
    TMErmUebergabe link;
    link.SperreWartenSetzen(test::kSperreOhneGrenze);
    if (vorher) {
      tauschen();
      andere.emplace(*db_);
      andere->Sql("BEGIN");
      andere->Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, 'Halle 9', 'halle 9')",
                  {beta});
      andere->Sql("INSERT INTO ProjDatum(ProjID, Datum, Jahr) VALUES(?, '01.02.2024', 2024)",
                  {ProjId(*db_, alpha, "Halle 5")});
      andere->Sql("SELECT KID FROM Kunde WHERE KID IN (?, ?) FOR SHARE", {alpha, gamma});
      ASSERT_TRUE(Oeffnen(link, *db_));
      ASSERT_EQ(db_->Wert("SELECT Schluessel FROM Kunde WHERE KID = ?", {alpha}).toString(),
                QStringLiteral("beta bau"));
    } else {
      ASSERT_TRUE(Oeffnen(link, *db_));
      tauschen();
    }
    struct Fall {
      const char* kunde;
      const char* projekt;
      std::vector<std::string> hinweise;
    };
    const std::vector<std::string> keine;
    const std::vector<Fall> faelle = {
        {"Alpha Bau", "Halle 3", keine},
        {"Beta Bau", "Halle 1", keine},
        {"ALPHA BAU", "halle 5", keine},
        {"Alpha Bau", "Halle 6", keine},
        {"Alpha Bau", "Halle 7", {"Das Projekt wird neu angelegt."}},
        {"Gamma Bau", "Halle 2", keine},
        {"Delta Bau",
         "Halle 1",
         {"Der Kunde wird neu angelegt.", "Das Projekt wird neu angelegt."}},
        {"delta bau", "Halle 1", keine},
    };
    std::vector<std::pair<int32_t, const Fall*>> belege;
    auto speichern = [&](const Fall& f, bool erstesMal) {
      SCOPED_TRACE(std::string(f.kunde) + " / " + f.projekt);
      TSpeicherDaten r = Satz(f.kunde, f.projekt);
      const SpeicherErgebnis e = Speichern(link, r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      EXPECT_EQ(e.Hinweise, erstesMal ? f.hinweise : keine);
      EXPECT_EQ(FalschAbgelegt(*db_, r.DatumID, f.kunde, f.projekt), "");
      belege.emplace_back(r.DatumID, &f);
    };
    for (const Fall& f : faelle) speichern(f, true);
    EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for the session: " << wache.Was();
    // The session ends; the next save renews what it held.
    if (andere) andere->Sql("COMMIT");
    andere.reset();
    for (const Fall& f : faelle) speichern(f, false);
    for (const auto& [did, f] : belege) {
      EXPECT_EQ(FalschAbgelegt(*db_, did, f->kunde, f->projekt), "") << "document " << did;
    }
    for (const auto& [kunde, schluessel] :
         {std::pair{"Alpha Bau", "alpha bau"}, std::pair{"Beta Bau", "beta bau"},
          std::pair{"Gamma Bau", "gamma bau"}, std::pair{"Delta Bau", "delta bau"}}) {
      EXPECT_EQ(
          db_->Wert("SELECT Schluessel FROM Kunde WHERE Kunde = ?", {QString(kunde)}).toString(),
          QString::fromUtf8(schluessel));
    }
    EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde"), 4);
    EXPECT_EQ(ProjektNamen(link, alpha),
              (std::vector<std::string>{"Halle 3", "Halle 5", "Halle 6", "Halle 7"}));
    EXPECT_EQ(ProjektNamen(link, beta), std::vector<std::string>{"Halle 1"});
    EXPECT_EQ(ProjektNamen(link, gamma), std::vector<std::string>{"Halle 2"});
    const std::vector<KundeZeile> gefunden = link.KundeLaden(0, {"alpha", "halle 5"});
    ASSERT_EQ(gefunden.size(), 1U);
    EXPECT_EQ(gefunden[0].KID, alpha);
  }
}

// --- Seeded random swaps, holds and saves ------------------------------------------

const std::vector<std::string> kKunden = {"Alpha Bau", "Beta Bau", "Gamma Bau"};
const std::vector<std::string> kProjekte = {"Halle 1", "Halle 2", "Halle 3"};

// What another session does to a row while the program works, and whether
// it holds the row so that no key of it can be renewed.
enum class Halt {
  FuerUpdate,           // SELECT … FOR UPDATE
  FuerNoKeyUpdate,      // SELECT … FOR NO KEY UPDATE
  FuerShare,            // SELECT … FOR SHARE
  FuerKeyShare,         // SELECT … FOR KEY SHARE
  Bezug,                // an uncommitted project of the customer, document of the project
  Aenderung,            // an uncommitted change of another column of the project
  GewollterSchluessel,  // an uncommitted row with the key the renewal wants for the row
  NeuerSchluessel       // an uncommitted row with the key of a name a save may make
};
constexpr Halt kHalte[] = {Halt::FuerUpdate,          Halt::FuerNoKeyUpdate, Halt::FuerShare,
                           Halt::FuerKeyShare,        Halt::Bezug,           Halt::Aenderung,
                           Halt::GewollterSchluessel, Halt::NeuerSchluessel};
constexpr const char* kHaltNamen[] = {"for update",           "for no key update",     "for share",
                                      "for key share",        "referred to",           "changed",
                                      "the wanted key taken", "a new name's key taken"};

std::string Gross(const std::string& s) { return Q(s).toUpper().toStdString(); }

TEST_P(MErmLandungTest, EverySaveLandsOnItsNamesWhateverTheKeysAndHoldsAre) {
  // Three customers of three projects each, with one document each. Per
  // seed: one to three changes of keys by another tool (two customers' or
  // two projects' keys swapped, always first; a row given the key of a name
  // no row has, an earlier rule's key, or none), before or after the
  // program opens the database;
  // on PostgreSQL up to three rows held by another session (each hold kind),
  // from before or after the open until the middle of the saves, then
  // committed or rolled back. Saves of the names in any case, sometimes with
  // the save dialog's ids of other rows, of new customers and projects too:
  // every save is stored, on the customer and project it names, and no
  // document moves; no customer or project is made twice; the search
  // finds every customer with the projects it names.
  const std::vector<uint32_t> seeds =
      test::Seeds("KARVELO_LANDUNG_SEEDS", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  std::vector<uint32_t> gescheitert;
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t vorher = test::Fehlschlaege();
    std::mt19937 zufall(seed);
    auto wahl = [&zufall](std::size_t n) {
      return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall));
    };
    if (!Neu()) GTEST_SKIP() << db_->Grund();
    std::map<std::string, int32_t> kid;
    std::map<std::pair<std::string, std::string>, int32_t> projid;
    for (const std::string& k : kKunden) {
      Anlegen(k, kProjekte);
      kid[k] = Kid(*db_, k);
      for (const std::string& p : kProjekte) projid[{k, p}] = ProjId(*db_, kid[k], p);
    }
    // Names a save may make: no row has them, but a tool may give their
    // keys to a row of another name.
    const std::string neuerKunde = "Delta Bau";
    const std::string neuesProjekt = "Halle 4";

    // Rows whose stored key is not their name's: (customer?, id) → their
    // name's key (the one the renewal wants).
    std::map<std::pair<bool, int32_t>, std::string> verschoben;
    auto aendern = [&] {
      std::string was;
      const std::size_t n = 1 + wahl(3);
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t ki = wahl(kKunden.size());
        const std::size_t pi = wahl(kProjekte.size());
        const std::string& k = kKunden[ki];
        const std::string& k2 = kKunden[(ki + 1 + wahl(kKunden.size() - 1)) % kKunden.size()];
        const std::string& p = kProjekte[pi];
        const std::string& p2 = kProjekte[(pi + 1 + wahl(kProjekte.size() - 1)) % kProjekte.size()];
        const bool kunde = wahl(2) == 0;
        const int32_t id = kunde ? kid[k] : projid[{k, p}];
        const char* tabelle = kunde ? "Kunde" : "Projekt";
        const char* spalte = kunde ? "KID" : "ProjID";
        // The first change swaps two rows' keys.
        switch (i == 0 ? 0 : wahl(4)) {
          case 0:  // two rows' keys swapped
            if (kunde) Tauschen(*db_, true, kid[k], kid[k2]);
            if (!kunde) Tauschen(*db_, false, projid[{k, p}], projid[{k, p2}]);
            was += kunde ? " swap " + k + "/" + k2 : " swap " + k + ": " + p + "/" + p2;
            break;
          case 1: {  // the key of a name no row has
            const std::string s = NamensSchluessel(kunde ? neuerKunde : neuesProjekt);
            const QString frei =
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Schluessel = ?%2")
                    .arg(tabelle, kunde ? QString() : QStringLiteral(" AND KID = ?"));
            const QVariantList werte = kunde ? QVariantList{Q(s)} : QVariantList{Q(s), kid[k]};
            if (db_->Wert(frei, werte).toInt() == 0) {
              SchluesselSetzen(*db_, tabelle, spalte, id, s);
              was += " " + std::string(tabelle) + " " + std::to_string(id) + " keyed " + s;
            }
            break;
          }
          case 2:  // an earlier rule's key
            SchluesselSetzen(*db_, tabelle, spalte, id,
                             NamensSchluessel(kunde ? k : p) + "\u00A0alt");
            was += " " + std::string(tabelle) + " " + std::to_string(id) + " keyed of old";
            break;
          default:  // none
            SchluesselSetzen(*db_, tabelle, spalte, id, std::nullopt);
            was += " " + std::string(tabelle) + " " + std::to_string(id) + " without key";
            break;
        }
      }
      SCOPED_TRACE("keys:" + was);
      for (const QVariantList& z : db_->Zeilen("SELECT 1, KID, Kunde, Schluessel FROM Kunde UNION "
                                               "ALL SELECT 0, ProjID, Projekt, Schluessel FROM "
                                               "Projekt")) {
        const std::string soll = NamensSchluessel(z[2].toString().toStdString());
        if (z[3].isNull() || z[3].toString().toStdString() != soll)
          verschoben[{z[0].toInt() == 1, z[1].toInt()}] = soll;
      }
      return was;
    };

    // The holds of another session: which rows, how; what a save must then
    // not do (it would wait, as documented: a new project of a customer
    // held for update, a document of a project held for update, a name
    // another session is inserting).
    std::optional<Sitzung> andere;
    std::set<std::string> keinNeuesProjekt;                   // customers
    std::set<std::pair<std::string, std::string>> keinBeleg;  // projects
    int32_t mehrProjekte = 0;  // projects the session inserts (not a wanted key's)
    bool gewollt = false;      // the session inserted a row with a wanted key
    std::set<std::pair<bool, int32_t>> gewollteZeilen;
    std::string halte;
    auto halten = [&] {
      andere.emplace(*db_);
      andere->Sql("BEGIN");
      const std::size_t n = 1 + wahl(3);
      for (std::size_t i = 0; i < n; ++i) {
        // The first hold goes through the kinds seed by seed, so that the
        // suite's seeds hold each kind.
        const Halt h = kHalte[i == 0 ? seed % std::size(kHalte) : wahl(std::size(kHalte))];
        const std::string& k = kKunden[wahl(kKunden.size())];
        const std::string& p = kProjekte[wahl(kProjekte.size())];
        const bool kunde = h != Halt::Aenderung && wahl(2) == 0;
        const int32_t id = kunde ? kid[k] : projid[{k, p}];
        const QString sperre = kunde ? QStringLiteral("SELECT KID FROM Kunde WHERE KID = ? FOR %1")
                                     : QStringLiteral(
                                           "SELECT ProjID FROM Projekt WHERE ProjID = ? "
                                           "FOR %1");
        switch (h) {
          case Halt::FuerUpdate:
            andere->Sql(sperre.arg("UPDATE"), {id});
            if (kunde) keinNeuesProjekt.insert(k);
            if (!kunde) keinBeleg.insert({k, p});
            break;
          case Halt::FuerNoKeyUpdate:
            andere->Sql(sperre.arg("NO KEY UPDATE"), {id});
            break;
          case Halt::FuerShare:
            andere->Sql(sperre.arg("SHARE"), {id});
            break;
          case Halt::FuerKeyShare:
            andere->Sql(sperre.arg("KEY SHARE"), {id});
            break;
          case Halt::Bezug:
            if (kunde) {
              andere->Sql(
                  "INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, ?, ?)",
                  {id, Q("Halle 9 " + std::to_string(i)), Q("halle 9 " + std::to_string(i))});
              ++mehrProjekte;
            } else {
              andere->Sql(
                  "INSERT INTO ProjDatum(ProjID, Datum, Jahr) VALUES(?, '01.02.2024', 2024)", {id});
            }
            break;
          case Halt::Aenderung:
            andere->Sql("UPDATE Projekt SET ProjektNr = 'P9' WHERE ProjID = ?", {id});
            break;
          case Halt::GewollterSchluessel: {
            // Only where the row's key is to be renewed to one no row has:
            // another program inserts a row of that key (the name in
            // capitals, written otherwise) and has not yet committed.
            const auto v = verschoben.find({kunde, id});
            if (v == verschoben.end() || !gewollteZeilen.insert({kunde, id}).second) break;
            const QString frei =
                kunde ? QStringLiteral("SELECT COUNT(*) FROM Kunde WHERE Schluessel = ? AND 0 = ?")
                      : QStringLiteral(
                            "SELECT COUNT(*) FROM Projekt WHERE Schluessel = ? AND KID = ?");
            if (db_->Wert(frei, {Q(v->second), kunde ? 0 : kid[k]}).toInt() != 0) break;
            if (kunde) {
              andere->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES(?, ?)",
                          {Q(Gross(k)), Q(v->second)});
            } else {
              andere->Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, ?, ?)",
                          {kid[k], Q(Gross(p)), Q(v->second)});
            }
            gewollt = true;
            break;
          }
          case Halt::NeuerSchluessel: {
            // Another program inserts a customer, or a project of a
            // customer, of a name a save may make, written in a way no save
            // types (in small letters), and has not yet committed; where no
            // row has that key already.
            const std::string name = kunde ? neuerKunde : neuesProjekt;
            const std::string s = NamensSchluessel(name);
            const QString frei =
                kunde ? QStringLiteral("SELECT COUNT(*) FROM Kunde WHERE Schluessel = ? AND 0 = ?")
                      : QStringLiteral(
                            "SELECT COUNT(*) FROM Projekt WHERE Schluessel = ? AND KID = ?");
            if (!gewollteZeilen.insert({kunde, kunde ? 0 : -kid[k]}).second ||
                db_->Wert(frei, {Q(s), kunde ? 0 : kid[k]}).toInt() != 0) {
              break;
            }
            if (kunde) {
              andere->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES(?, ?)", {Q(s), Q(s)});
            } else {
              andere->Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, ?, ?)",
                          {kid[k], Q(s), Q(s)});
            }
            gewollt = true;
            break;
          }
        }
        halte += std::string(" ") + (kunde ? k : k + " / " + p) + " " +
                 kHaltNamen[static_cast<int>(h)] + ";";
      }
    };

    // The tool changes the keys first (it would wait for the rows the
    // session holds); the program opens the database before, between or
    // after. (SQLite's open renews every key: mostly before.)
    const std::size_t oeffnen = Sqlite() ? (wahl(4) == 0 ? 2 : 0) : wahl(3);
    // No save waits for the session: a wait is ended by the watch, and the
    // seed fails.
    test::Sperrwache wache(*db_);
    TMErmUebergabe link;
    link.SperreWartenSetzen(test::kSperreOhneGrenze);
    bool offen = true;
    if (oeffnen == 0) offen = Oeffnen(link, *db_);
    const std::string aenderungen = aendern();
    if (oeffnen == 1) offen = Oeffnen(link, *db_);
    if (!Sqlite()) halten();
    if (oeffnen == 2) offen = Oeffnen(link, *db_);
    ASSERT_TRUE(offen);
    SCOPED_TRACE("opened " +
                 std::string(oeffnen == 0   ? "first"
                             : oeffnen == 1 ? "between"
                                            : "last") +
                 "; keys:" + aenderungen + "; held:" + halte);

    std::set<std::pair<std::string, std::string>> bekannt, neu;
    for (const std::string& k : kKunden) {
      for (const std::string& p : kProjekte)
        bekannt.insert({NamensSchluessel(k), NamensSchluessel(p)});
    }
    std::vector<std::tuple<int32_t, std::string, std::string>> belege;
    bool neuerKundeGemacht = false;
    auto speichern = [&](int runde) {
      std::string k = wahl(5) == 0 ? neuerKunde : kKunden[wahl(kKunden.size())];
      std::string p = wahl(5) == 0 ? neuesProjekt : kProjekte[wahl(kProjekte.size())];
      if (andere &&
          (keinBeleg.count({k, p}) != 0 || (p == neuesProjekt && keinNeuesProjekt.count(k) != 0))) {
        return;
      }
      if (wahl(2) == 0) k = Gross(k);
      if (wahl(3) == 0) p = "  " + Gross(p);
      TSpeicherDaten r = Satz(k, p);
      if (wahl(3) == 0) {
        // The save dialog's ids of a row chosen in the tree, maybe another.
        r.KundeID = kid[kKunden[wahl(kKunden.size())]];
        r.ProjektID = projid[{kKunden[wahl(kKunden.size())], kProjekte[wahl(kProjekte.size())]}];
      }
      SCOPED_TRACE("save " + std::to_string(runde) + ": " + k + " / " + p);
      const SpeicherErgebnis e = Speichern(link, r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      EXPECT_EQ(FalschAbgelegt(*db_, r.DatumID, k, p), "");
      belege.emplace_back(r.DatumID, k, p);
      if (NamensSchluessel(k) == NamensSchluessel(neuerKunde)) neuerKundeGemacht = true;
      const std::pair<std::string, std::string> paar{NamensSchluessel(k), NamensSchluessel(p)};
      if (bekannt.count(paar) == 0) neu.insert(paar);
    };
    for (int i = 0; i < 5; ++i) speichern(i);
    EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for the session: " << wache.Was();
    // Another program that inserted a row of a key it may not have gives up.
    const bool festschreiben = !gewollt && wahl(2) == 0;
    if (andere) andere->Sql(festschreiben ? "COMMIT" : "ROLLBACK");
    andere.reset();
    if (!festschreiben) mehrProjekte = 0;
    for (int i = 5; i < 9; ++i) speichern(i);

    for (const auto& [did, k, p] : belege) {
      EXPECT_EQ(FalschAbgelegt(*db_, did, k, p), "") << "document " << did;
    }
    EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde"), 3 + (neuerKundeGemacht ? 1 : 0));
    EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Projekt"),
              9 + static_cast<int>(neu.size()) + mehrProjekte);
    for (const auto& [did, k, p] : belege) {
      const std::vector<KundeZeile> gefunden = link.KundeLaden(0, {k, p});
      const bool da = std::any_of(gefunden.begin(), gefunden.end(), [&k = k](const KundeZeile& z) {
        return NamensSchluessel(z.Kunde) == NamensSchluessel(k);
      });
      EXPECT_TRUE(da) << "the search finds no \"" << k << " / " << p << "\"";
      for (const KundeZeile& z : gefunden) {
        EXPECT_NE(NamensSchluessel(z.Kunde).find(NamensSchluessel(k)), std::string::npos)
            << "the search for \"" << k << "\" finds \"" << z.Kunde << "\"";
      }
    }
    if (test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  std::string liste;
  for (const uint32_t s : gescheitert) liste += " " + std::to_string(s);
  EXPECT_TRUE(gescheitert.empty())
      << gescheitert.size() << " of " << seeds.size() << " seeds failed:" << liste;
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmLandungTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

}  // namespace
}  // namespace karvelo
