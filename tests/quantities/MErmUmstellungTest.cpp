// A save on a database the program cannot bring up to date: a user with
// the rights of rows only on a database of an earlier version, or where
// an earlier version made its name indexes again; a reader that holds
// the tables; a database that refuses the keys to be written. And a save on
// a PostgreSQL database whose character set (LATIN1, WIN1252) lacks a
// character of a key. On SQLite the same saves, where the program itself
// may change the file.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "quantities/MErmUebergabe.h"
#include "tests/quantities/Datenbank.h"

namespace karvelo {
namespace {
// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace m_erm_umstellung_test {

using test::MErmDatenbank;
using test::Satz;
using test::Speichern;

constexpr const char* kCUtf8 = "LOCALE 'C.UTF-8'";
// lower() folds "I" to the dotless "ı" here: "IZMIR" and "ızmır" are one
// name to an index on lower(), two to the key.
constexpr const char* kTuerkisch = "LOCALE_PROVIDER icu ICU_LOCALE 'tr-TR' LOCALE 'C.UTF-8'";

std::vector<std::string> Namen(const std::vector<KundeZeile>& z) {
  std::vector<std::string> n;
  for (const auto& k : z) n.push_back(k.Kunde);
  return n;
}

const std::vector<std::string> kNeuAngelegt = {"Der Kunde wird neu angelegt.",
                                               "Das Projekt wird neu angelegt."};

class MErmUmstellungTest : public ::testing::TestWithParam<DbArt> {
 protected:
  // A new database (on PostgreSQL of locale or encoding `gebiet`) made by
  // the link of the test server's user, who owns its tables.
  bool Neu(const std::string& gebiet = kCUtf8) {
    db_ = std::make_unique<MErmDatenbank>(GetParam(), gebiet);
    if (!db_->Verfuegbar()) return false;
    TMErmUebergabe link(QStringLiteral("anlegen"));
    EXPECT_TRUE(link.Verbinden(db_->Zugang(), db_->Ordner()));
    return true;
  }

  void SetUp() override {
    if (!Neu()) GTEST_SKIP() << db_->Grund();
  }

  bool Sqlite() const { return GetParam() == DbArt::SQLite; }

  // On PostgreSQL the links connect as a role that may read and write rows
  // but change no table; SQLite knows no roles.
  std::unique_ptr<test::AlsRolle> MitZeilenrechten() {
    if (Sqlite()) return nullptr;
    return std::make_unique<test::AlsRolle>(db_->ZeilenRolle());
  }

  // The unique indexes on the names as the database compares them, which
  // the version before the previous one made at every open.
  void AlteIndizes() {
    for (const auto& [name, anlegen] : SqlDialekt(GetParam()).NamensIndizes(false))
      db_->Sql(QString::fromStdString(anlegen));
  }
  // The database as the version before the previous one left it: those indexes beside the
  // key's, none on the name as it is written, and rows whose keys the
  // earlier rule made (white space as it was, the dot above of "İ").
  void VorigesSchema() {
    db_->Sql("DROP INDEX UX_Kunde_Name");
    db_->Sql("DROP INDEX UX_Projekt_Name");
    AlteIndizes();
    db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Müller\u00A0Bau', 'müller\u00A0bau')");
    db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('İzmir Bau', 'i\u0307zmir bau')");
    db_->Sql(
        "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle 1', 'halle 1' FROM "
        "Kunde");
  }

  // The indexes of Kunde and Projekt that compare names, in lower case.
  std::vector<std::string> NamensIndizes() {
    std::vector<std::string> out;
    for (const QVariantList& z : db_->Zeilen(
             Sqlite() ? "SELECT lower(name) FROM sqlite_master WHERE type = 'index' AND tbl_name "
                        "IN ('Kunde', 'Projekt') AND name LIKE 'ux%' ORDER BY 1"
                      : "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                        "AND tablename IN ('kunde', 'projekt') AND indexname LIKE 'ux%' ORDER BY "
                        "1"))
      out.push_back(z[0].toString().toStdString());
    return out;
  }
  const std::vector<std::string> kNeueIndizes = {"ux_kunde_name", "ux_kunde_schluessel",
                                                 "ux_projekt_name", "ux_projekt_schluessel"};
  const std::vector<std::string> kVorigeIndizes = {"ux_kunde_kunde", "ux_kunde_schluessel",
                                                   "ux_projekt_projekt", "ux_projekt_schluessel"};
  const std::vector<std::string> kOhneSchluessel = {"ux_kunde_kunde", "ux_projekt_projekt"};

  int Anzahl(const char* tabelle) {
    return db_->Zahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle));
  }
  int Kid(const char* name) {
    return db_->Zahl(QStringLiteral("SELECT KID FROM Kunde WHERE Kunde = '%1'").arg(name));
  }
  QVariant Schluessel(const char* name) {
    return db_->Wert(QStringLiteral("SELECT Schluessel FROM Kunde WHERE Kunde = '%1'").arg(name));
  }

  bool Oeffnen(TMErmUebergabe& link) {
    std::string fehler;
    try {
      if (link.Verbinden(db_->Zugang(), db_->Ordner(), &fehler)) return true;
      ADD_FAILURE() << fehler;
    } catch (const DatabaseError& x) {
      ADD_FAILURE() << "the database does not open: " << x.what();
    }
    return false;
  }

  // A save that must succeed; its notices.
  std::vector<std::string> Gespeichert(TMErmUebergabe& link, TSpeicherDaten& r) {
    const SpeicherErgebnis e = Speichern(link, r);
    EXPECT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
    return e.Hinweise;
  }

  std::unique_ptr<MErmDatenbank> db_;
};

TEST_P(MErmUmstellungTest, AUserWithRowRightsSavesToADatabaseOfAnEarlierVersion) {
  VorigesSchema();
  const int mueller = Kid("Müller\u00A0Bau");
  const int izmir = Kid("İzmir Bau");
  db_->Schliessen();
  {
    const auto als = MitZeilenrechten();
    TMErmUebergabe link;
    ASSERT_TRUE(Oeffnen(link));
    // Found by their keys, which the open made anew (that takes the rights
    // of rows only).
    TSpeicherDaten r = Satz("Müller Bau", "HALLE 1");
    EXPECT_TRUE(Gespeichert(link, r).empty());
    EXPECT_EQ(r.KundeID, mueller);
    r = Satz("İZMİR BAU", "Halle 1");
    EXPECT_TRUE(Gespeichert(link, r).empty());
    EXPECT_EQ(r.KundeID, izmir);
    for (const char* name : {"Nord Bau", "NORD\u00A0BAU"}) {
      r = Satz(name, "Halle 1");
      EXPECT_EQ(Gespeichert(link, r),
                name == std::string("Nord Bau") ? kNeuAngelegt : std::vector<std::string>{});
    }
    EXPECT_EQ(Anzahl("Kunde"), 3);
    EXPECT_EQ(Schluessel("Müller\u00A0Bau").toString(), QStringLiteral("müller bau"));
    EXPECT_EQ(Schluessel("İzmir Bau").toString(), QStringLiteral("izmir bau"));
    // The indexes only the owner may change: SQLite has no owner, the file's
    // user changed them at the open.
    EXPECT_EQ(NamensIndizes(), Sqlite() ? kNeueIndizes : kVorigeIndizes);
    if (!Sqlite()) {
      // A right the role lacks for the save itself is told in words.
      db_->Sql(QStringLiteral("REVOKE INSERT ON Positionen FROM %1")
                   .arg(QString::fromStdString(db_->ZeilenRolle())));
      r = Satz("Nord Bau", "Halle 1");
      const SpeicherErgebnis e = Speichern(link, r);
      EXPECT_FALSE(e.Erfolg);
      EXPECT_EQ(e.Art, DbFehlerArt::KeinRecht) << e.Fehler;
      for (const int32_t sprache : {kDeutsch, kEnglisch}) {
        EXPECT_EQ(e.Ursache.Text(sprache), GetStringFromResource(9562, sprache));
      }
      EXPECT_EQ(GetStringFromResource(9562, kEnglisch),
                "The database user lacks the right to do this");
    }
  }
  // The owner finishes it by opening the database once.
  TMErmUebergabe eigentuemer;
  ASSERT_TRUE(Oeffnen(eigentuemer));
  EXPECT_EQ(NamensIndizes(), kNeueIndizes);
}

TEST_P(MErmUmstellungTest, AUserWithRowRightsSavesToADatabaseMadeBeforeTheKey) {
  // The version before the key: no key column, unique indexes on the names
  // as the database compares them. A user of rows cannot add the column:
  // names are compared as the database does, and every save stores.
  for (const char* sql :
       {"DROP INDEX UX_Kunde_Schluessel", "DROP INDEX UX_Projekt_Schluessel",
        "DROP INDEX UX_Kunde_Name", "DROP INDEX UX_Projekt_Name",
        "ALTER TABLE Kunde DROP COLUMN Schluessel", "ALTER TABLE Projekt DROP COLUMN Schluessel"})
    db_->Sql(sql);
  AlteIndizes();
  db_->Schliessen();
  const auto als = MitZeilenrechten();
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  for (const char* name : {"Nord Bau", "NORD BAU"}) {
    SCOPED_TRACE(name);
    TSpeicherDaten r = Satz(name, "Halle 1");
    EXPECT_EQ(Gespeichert(link, r),
              name == std::string("Nord Bau") ? kNeuAngelegt : std::vector<std::string>{});
  }
  EXPECT_EQ(Anzahl("Kunde"), 1);
  EXPECT_EQ(NamensIndizes(), Sqlite() ? kNeueIndizes : kOhneSchluessel);
}

TEST_P(MErmUmstellungTest, AUserWithRowRightsSavesWhereAnEarlierVersionMadeItsIndexesAgain) {
  // The owner starts the version before the previous one, whose open
  // makes its indexes on lower() of the names again, while the new program
  // is open as a user of rows. In the Turkish locale that index refuses a name the key keeps
  // apart: the save says so in words and that only the owner can mend it;
  // every other save goes on, the name stored a moment before too.
  struct Fall {
    const char* gebiet;
    bool refused;
  };
  std::vector<Fall> faelle = {{kCUtf8, false}};
  if (!Sqlite()) faelle.push_back({kTuerkisch, true});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gebiet);
    ASSERT_TRUE(Neu(f.gebiet));
    const auto als = MitZeilenrechten();
    TMErmUebergabe link;
    ASSERT_TRUE(Oeffnen(link));
    TSpeicherDaten r = Satz("IZMIR BAU", "Halle 1");
    EXPECT_EQ(Gespeichert(link, r), kNeuAngelegt);
    const int32_t izmir = r.KundeID;
    AlteIndizes();
    r = Satz("ızmır bau", "Halle 1");
    const SpeicherErgebnis e = Speichern(link, r);
    if (f.refused) {
      EXPECT_FALSE(e.Erfolg);
      EXPECT_EQ(e.Art, DbFehlerArt::Doppelt) << e.Fehler;
      EXPECT_EQ(e.Ursache.Text(kDeutsch),
                "Die Datenbank lehnt diesen Kunden ab: \"ızmır bau\"; sie hält den Namen für "
                "denselben wie \"IZMIR BAU\"; sie vergleicht Namen noch nach der Regel einer "
                "früheren Version; das kann nur der Eigentümer ihrer Tabellen ändern, indem er sie "
                "einmal mit diesem Programm öffnet");
      EXPECT_EQ(e.Ursache.Text(kEnglisch),
                "The database refuses this customer: \"ızmır bau\"; it takes the name for the "
                "same as \"IZMIR BAU\"; it still compares names by the rule of an earlier "
                "version; only the owner of its tables can change that, by opening it once with "
                "this program");
      EXPECT_EQ(Anzahl("Kunde"), 1);
      EXPECT_EQ(Anzahl("ProjDatum"), 1);
    } else {
      EXPECT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      EXPECT_EQ(e.Hinweise, kNeuAngelegt);
    }
    for (const char* name : {"IZMIR BAU", "Nord Bau", "NORD BAU"}) {
      SCOPED_TRACE(name);
      r = Satz(name, "Halle 1");
      Gespeichert(link, r);
      if (name == std::string("IZMIR BAU")) {
        EXPECT_EQ(r.KundeID, izmir);
      }
    }
    // A program that opens it now saves as well.
    TMErmUebergabe zweiter(QStringLiteral("zweiter"));
    ASSERT_TRUE(Oeffnen(zweiter));
    r = Satz("Nord Bau", "Halle 2");
    EXPECT_EQ(Gespeichert(zweiter, r), std::vector<std::string>{"Das Projekt wird neu angelegt."});
    EXPECT_EQ(Anzahl("Kunde"), f.refused ? 2 : 3);
  }
}

TEST_P(MErmUmstellungTest, ASaveGoesOnWhenTheDatabaseRefusesToWriteTheKeys) {
  // A trigger of another tool refuses every change of a customer's key.
  // Another program writes a customer without its key, which the saves can
  // then not give it: they find it by the key of its name all the same.
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  if (Sqlite()) {
    db_->Sql(
        "CREATE TRIGGER nein BEFORE UPDATE OF Schluessel ON Kunde BEGIN SELECT RAISE(ABORT, "
        "'Schluessel gesperrt'); END");
  } else {
    db_->Sql(
        "CREATE FUNCTION nein() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'Schluessel "
        "gesperrt'; END $$ LANGUAGE plpgsql");
    db_->Sql(
        "CREATE TRIGGER nein BEFORE UPDATE OF Schluessel ON Kunde FOR EACH ROW EXECUTE FUNCTION "
        "nein()");
  }
  db_->Sql("INSERT INTO Kunde(Kunde) VALUES('Nord Bau')");
  const int nord = Kid("Nord Bau");
  for (const char* name : {"Nord Bau", "NORD  BAU"}) {
    SCOPED_TRACE(name);
    TSpeicherDaten r = Satz(name, "Halle 1");
    EXPECT_EQ(Gespeichert(link, r), name == std::string("Nord Bau")
                                        ? std::vector<std::string>{"Das Projekt wird neu angelegt."}
                                        : std::vector<std::string>{});
    EXPECT_EQ(r.KundeID, nord);
  }
  TSpeicherDaten r = Satz("Süd Bau", "Halle 1");
  EXPECT_EQ(Gespeichert(link, r), kNeuAngelegt);
  EXPECT_EQ(Anzahl("Kunde"), 2);
  EXPECT_TRUE(Schluessel("Nord Bau").isNull());
}

TEST_P(MErmUmstellungTest, ANameAnEarlierVersionStoredMeanwhileIsFoundAndNotMadeTwice) {
  // An earlier version, running beside this one, stores a customer and
  // its project with keys of its own rule (the no-break space kept). This
  // program, open since before, saves the name as it types it: no key is
  // found, but the row whose name has the key is, and no twin is made.
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Nord\u00A0Bau', 'nord\u00A0bau')");
  db_->Sql(
      "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle\u00A01', 'halle\u00A01' "
      "FROM Kunde");
  TSpeicherDaten r = Satz("Nord Bau", "HALLE 1");
  EXPECT_TRUE(Gespeichert(link, r).empty());
  EXPECT_EQ(r.KundeID, Kid("Nord\u00A0Bau"));
  EXPECT_EQ(r.ProjektID, db_->Zahl("SELECT ProjID FROM Projekt"));
  EXPECT_EQ(Anzahl("Kunde") + Anzahl("Projekt"), 2);
}

TEST(MErmUmstellungServer, ASaveDoesNotWaitForAReaderOfTheTablesItWouldChange) {
  // An idle report tool has read the customers in a transaction it keeps
  // open: the old indexes cannot be dropped while it does. The open and
  // the saves leave them and store; the first save after the reader is done
  // drops them. The saves may wait for other writers far longer than any
  // test takes: one that waited for the reader is ended by the test's watch
  // of waits, and the test fails.
  MErmDatenbank db(DbArt::PostgreSQL, kCUtf8);
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  {
    TMErmUebergabe link(QStringLiteral("anlegen"));
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  }
  db.Sql("DROP INDEX UX_Kunde_Name");
  for (const auto& [name, anlegen] : SqlDialekt(DbArt::PostgreSQL).NamensIndizes(false))
    db.Sql(QString::fromStdString(anlegen));
  auto hatAltenIndex = [&db] {
    return db.Zahl("SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'ux_kunde_kunde'") > 0;
  };
  db.Sql("BEGIN");
  db.Sql("SELECT COUNT(*) FROM Kunde");
  test::Sperrwache wache(db);
  TMErmUebergabe link;
  link.SperreWartenSetzen(test::kSperreOhneGrenze);
  ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  for (const char* name : {"Nord Bau", "NORD BAU"}) {
    TSpeicherDaten r = Satz(name, "Halle 1");
    const SpeicherErgebnis e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler;
  }
  EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for the reader: " << wache.Was();
  EXPECT_TRUE(hatAltenIndex());
  db.Sql("COMMIT");
  TSpeicherDaten r = Satz("Süd Bau", "Halle 1");
  ASSERT_TRUE(Speichern(link, r).Erfolg);
  EXPECT_FALSE(hatAltenIndex());
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 2);
}

TEST(MErmUmstellungServer, ASaveOfAUserOfRowsReadsNoNameOfEveryCustomer) {
  // A user with the rights of rows only cannot drop an earlier version's
  // indexes: that is left to the owner. Its saves go on without reading
  // every customer, which at 100,000 customers takes seconds per save.
  // Each row a statement of the user reads passes a policy that counts it.
  MErmDatenbank db(DbArt::PostgreSQL, kCUtf8);
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  {
    TMErmUebergabe link(QStringLiteral("anlegen"));
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  }
  constexpr int kKunden = 2000;
  db.Sql(QStringLiteral("INSERT INTO Kunde(Kunde, Schluessel) SELECT 'Kunde ' || i, 'kunde ' || i "
                        "FROM generate_series(1, %1) i")
             .arg(kKunden));
  db.Sql(
      "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle 1', 'halle 1' FROM Kunde");
  for (const auto& [name, anlegen] : SqlDialekt(DbArt::PostgreSQL).NamensIndizes(false))
    db.Sql(QString::fromStdString(anlegen));
  db.Sql("ANALYZE");
  db.Sql("CREATE SEQUENCE gelesen");
  db.Sql(
      "CREATE FUNCTION gelesen() RETURNS boolean AS $$ SELECT nextval('gelesen') > 0 $$ LANGUAGE "
      "sql VOLATILE SECURITY DEFINER");
  db.Sql("ALTER TABLE Kunde ENABLE ROW LEVEL SECURITY");
  db.Sql("CREATE POLICY zaehlen ON Kunde USING (gelesen())");
  auto gelesen = [&db] { return db.Zahl("SELECT last_value FROM gelesen"); };
  const test::AlsRolle als(db.ZeilenRolle());
  TMErmUebergabe link;
  ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  // The open compares every key with the rule once.
  EXPECT_GE(gelesen(), kKunden);
  for (const char* name : {"Kunde 7", "KUNDE 1999", "kunde\u00A07"}) {
    SCOPED_TRACE(name);
    const int vorher = gelesen();
    TSpeicherDaten r = Satz(name, "Halle 1");
    const SpeicherErgebnis e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler;
    EXPECT_TRUE(e.Hinweise.empty());
    EXPECT_LT(gelesen() - vorher, 10);
  }
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'ux_kunde_kunde'"), 1);
}

TEST_P(MErmUmstellungTest, EveryDatabaseStoresTheKeyAndSavesOtherNamesWhateverItHolds) {
  // In LATIN1 and WIN1252 the micro sign is a letter, its folded form the
  // Greek "μ" is not: the key of a name an older program stored is kept in
  // a form the database holds, and compared as before. A name an older
  // program stored without its key keeps no save from storing, nor a name
  // the database cannot hold at all.
  struct Fall {
    const char* gebiet;
    const char* kodierung;
  };
  std::vector<Fall> faelle = {{"", ""}};
  if (!Sqlite()) {
    faelle = {{"ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'", "LATIN1"},
              {"ENCODING 'WIN1252' LC_COLLATE 'C' LC_CTYPE 'C'", "WIN1252"}};
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kodierung);
    ASSERT_TRUE(Neu(f.gebiet));
    // An earlier version's key of a name, and an older program's names
    // without one.
    db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Weiß GmbH', 'weiss gmbh')");
    db_->Sql("INSERT INTO Kunde(Kunde) VALUES('µ-Pro AG')");
    db_->Sql(
        "INSERT INTO Projekt(KID, Projekt) SELECT KID, 'Halle µ' FROM Kunde WHERE Kunde = 'µ-Pro "
        "AG'");
    db_->Sql(
        "INSERT INTO ProjDatum(ProjID, Datum, Jahr) SELECT ProjID, '01.02.2024', 2024 FROM "
        "Projekt");
    TMErmUebergabe link;
    ASSERT_TRUE(Oeffnen(link));
    db_->Sql("INSERT INTO Kunde(Kunde) VALUES('µ-Labor KG')");
    TSpeicherDaten r = Satz("Müller Bau", "Halle 1");
    EXPECT_EQ(Gespeichert(link, r), kNeuAngelegt);
    for (const char* name : {"µ-PRO AG", "µ-labor kg", "WEISS GMBH"}) {
      SCOPED_TRACE(name);
      r = Satz(name, "Halle 2");
      EXPECT_EQ(Gespeichert(link, r), std::vector<std::string>{"Das Projekt wird neu angelegt."});
    }
    r = Satz("µ-Pro AG", "HALLE µ");
    EXPECT_TRUE(Gespeichert(link, r).empty());
    EXPECT_EQ(Anzahl("Kunde"), 4);
    EXPECT_EQ(Schluessel("Weiß GmbH").toString(), QStringLiteral("weiss gmbh"));
    EXPECT_EQ(Schluessel("µ-Pro AG").toString(),
              Sqlite() ? QStringLiteral("μ-pro ag") : QStringLiteral("ZAAADLM-pro ag"));
    EXPECT_EQ(Namen(link.KundeLaden(0, {"Μ-PRO", ""})), std::vector<std::string>{"µ-Pro AG"});
    EXPECT_EQ(Namen(link.KundeLaden(0, {"µ-", ""})),
              (std::vector<std::string>{"µ-Labor KG", "µ-Pro AG"}));
    EXPECT_EQ(Namen(link.KundeLaden(0, {"", "halle μ"})), std::vector<std::string>{"µ-Pro AG"});
    EXPECT_TRUE(link.KundeLaden(0, {"Σ", ""}).empty());
    // An accessory and an additional part whose designations it cannot
    // hold are in no catalogue of its: left out, as any not found.
    TDetailListe det, zus;
    det.AddZub("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0,
               {TZubehoer::Neu("Dübel Ø12 Σ", "", "P", 2, 14, 1, 0)}, 0, 0, 0, "", "");
    zus.Add("Konsole Σ", "Z1", "Σ-K9", "", "", "", "P1", 1, 0, 0, 0, 0, "", "");
    r = Satz("Müller Bau", "Halle 1");
    const SpeicherErgebnis z = link.WerteSpeichern(det, zus, r);
    EXPECT_TRUE(z.Erfolg) << z.Fehler << " / " << z.Ursache.Text(kDeutsch);
    EXPECT_EQ(Anzahl("DetZubVerbindung") + Anzahl("Zusatz"), 0);
    // A name with a letter the database lacks: told with the letter, the
    // field and the character set, before anything is sent.
    r = Satz("Σ-Bau", "Halle 1");
    const SpeicherErgebnis e = Speichern(link, r);
    if (Sqlite()) {
      EXPECT_TRUE(e.Erfolg) << e.Fehler;
      continue;
    }
    EXPECT_FALSE(e.Erfolg);
    EXPECT_EQ(e.Art, DbFehlerArt::Zeichensatz);
    EXPECT_EQ(e.Ursache.Text(kDeutsch),
              std::string("Die Datenbank kann dieses Zeichen nicht speichern: U+03A3 \"Σ\" "
                          "(Kunde; ihr Zeichensatz ist ") +
                  f.kodierung + "); geben Sie den Text ohne dieses Zeichen ein");
    EXPECT_EQ(e.Ursache.Text(kEnglisch),
              std::string("The database cannot store this character: U+03A3 \"Σ\" (Customer; "
                          "its character set is ") +
                  f.kodierung + "); enter the text without this character");
    EXPECT_EQ(Anzahl("Kunde"), 4);
  }
}

TEST_P(MErmUmstellungTest, NoSaveWaitsForARowAnotherSessionHolds) {
  // Another session holds a customer's row whose key is to be renewed (an
  // idle tool that selected it for update). The open and every save leave
  // that row at once and renew the others; the save that follows the
  // session's end renews it. The links may wait for another writer far
  // longer than any test takes: a wait for the row is ended by the test's
  // watch of waits, and the test fails.
  if (Sqlite()) {
    // SQLite has no row locks: a save holds the whole file, and another
    // connection that reads it in a transaction keeps the save from
    // storing until it ends. The save waits for it as for another writer,
    // then says that the database is in use and stores nothing.
    TMErmUebergabe link;
    link.SperreWartenSetzen(0);
    ASSERT_TRUE(Oeffnen(link));
    db_->Sql("BEGIN");
    EXPECT_EQ(Anzahl("Kunde"), 0);
    TSpeicherDaten r = Satz("Nord Bau", "Halle 1");
    const SpeicherErgebnis e = Speichern(link, r);
    EXPECT_FALSE(e.Erfolg);
    EXPECT_EQ(e.Art, DbFehlerArt::Belegt) << e.Fehler;
    db_->Sql("COMMIT");
    EXPECT_EQ(Anzahl("Kunde"), 0);
    r = Satz("Nord Bau", "Halle 1");
    EXPECT_EQ(Gespeichert(link, r), kNeuAngelegt);
    return;
  }
  for (const bool zeilenrechte : {false, true}) {
    SCOPED_TRACE(zeilenrechte ? "a user of rows" : "the owner");
    ASSERT_TRUE(Neu());
    const QString izmirAlt = QString::fromUtf8("i\u0307zmir bau");
    db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('İzmir Bau', '" + izmirAlt + "')");
    db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Nord\u00A0Bau', 'nord\u00A0bau')");
    db_->Sql(
        "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle 1', 'halle 1' FROM "
        "Kunde");
    const int izmir = Kid("İzmir Bau");
    const int nord = Kid("Nord\u00A0Bau");
    std::unique_ptr<test::AlsRolle> als;
    if (zeilenrechte) als = MitZeilenrechten();
    db_->Sql("BEGIN");
    db_->Sql(QStringLiteral("SELECT KID FROM Kunde WHERE KID = %1 FOR UPDATE").arg(izmir));
    test::Sperrwache wache(*db_);
    TMErmUebergabe link;
    link.SperreWartenSetzen(test::kSperreOhneGrenze);
    ASSERT_TRUE(Oeffnen(link));
    // Had the open waited for the row, its wait would have run out and
    // taken this back too.
    ASSERT_EQ(db_->Wert(QStringLiteral("SELECT Schluessel FROM Kunde WHERE KID = %1").arg(nord))
                  .toString(),
              QStringLiteral("nord bau"));
    EXPECT_EQ(db_->Wert(QStringLiteral("SELECT Schluessel FROM Kunde WHERE KID = %1").arg(izmir))
                  .toString(),
              izmirAlt);
    for (const char* name : {"NORD BAU", "İZMİR BAU"}) {
      SCOPED_TRACE(name);
      TSpeicherDaten r = Satz(name, "Halle 1");
      EXPECT_TRUE(Gespeichert(link, r).empty());
      EXPECT_EQ(r.KundeID, name == std::string("NORD BAU") ? nord : izmir);
    }
    // The search finds the row whose key is left, by its name.
    EXPECT_EQ(Namen(link.KundeLaden(0, {"izmir", ""})), std::vector<std::string>{"İzmir Bau"});
    EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for the row: " << wache.Was();
    db_->Sql("COMMIT");
    TSpeicherDaten r = Satz("Süd Bau", "Halle 1");
    EXPECT_EQ(Gespeichert(link, r), kNeuAngelegt);
    EXPECT_EQ(Schluessel("İzmir Bau").toString(), QStringLiteral("izmir bau"));
    EXPECT_EQ(Anzahl("Kunde"), 3);
    EXPECT_EQ(Anzahl("ProjDatum"), 3);
  }
}

TEST_P(MErmUmstellungTest, NoSaveWaitsForARowAnotherSessionRefersTo) {
  // Another session has inserted a project of "Nord Bau" and not yet
  // committed (it holds the customer's row for a key share, as every
  // program does that refers to a row), and holds "Süd Bau" for update.
  // The keys of both customers and of their projects are to be renewed.
  // The open and every save leave the two customers at once and renew
  // the others, the projects too: renewing a project's key needs no check
  // of its customer. The links may wait for another writer far longer than
  // any test takes: a wait for the session is ended by the test's watch of
  // waits, and the test fails.
  if (Sqlite()) {
    GTEST_SKIP() << "SQLite knows no row locks: an uncommitted insert holds the whole file, "
                    "which NoSaveWaitsForARowAnotherSessionHolds covers";
  }
  for (const char* name : {"Nord", "Süd", "West"}) {
    db_->Sql(
        QStringLiteral("INSERT INTO Kunde(Kunde, Schluessel) VALUES('%1\u00A0Bau', '%2\u00A0bau')")
            .arg(QString::fromUtf8(name), QString::fromUtf8(name).toLower()));
  }
  db_->Sql(
      "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle\u00A01', 'halle\u00A01' "
      "FROM Kunde");
  const int nord = Kid("Nord\u00A0Bau");
  const int sued = Kid("Süd\u00A0Bau");
  // Two projects of "Süd Bau" whose keys another tool swapped: one lets its
  // key go for the other, and takes its own only once the customer is free.
  db_->Sql(QStringLiteral("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(%1, 'Halle 3', "
                          "'halle 4'), (%1, 'Halle 4', 'halle 3')")
               .arg(sued));
  auto projektSchluessel = [&](int kid, const char* projekt = "Halle\u00A01") {
    return db_
        ->Wert(QStringLiteral("SELECT Schluessel FROM Projekt WHERE KID = %1 AND Projekt = "
                              "'%2'")
                   .arg(kid)
                   .arg(QString::fromUtf8(projekt)))
        .toString();
  };
  db_->Sql("BEGIN");
  db_->Sql(QStringLiteral("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(%1, 'Halle 9', "
                          "'halle 9')")
               .arg(nord));
  db_->Sql(QStringLiteral("SELECT KID FROM Kunde WHERE KID = %1 FOR UPDATE").arg(sued));
  test::Sperrwache wache(*db_);
  TMErmUebergabe link;
  link.SperreWartenSetzen(test::kSperreOhneGrenze);
  ASSERT_TRUE(Oeffnen(link));
  EXPECT_EQ(Schluessel("West\u00A0Bau").toString(), QStringLiteral("west bau"));
  EXPECT_EQ(Schluessel("Nord\u00A0Bau").toString(), QStringLiteral("nord\u00A0bau"));
  EXPECT_EQ(Schluessel("Süd\u00A0Bau").toString(), QStringLiteral("süd\u00A0bau"));
  for (const int kid : {nord, sued}) EXPECT_EQ(projektSchluessel(kid), QStringLiteral("halle 1"));
  EXPECT_EQ(projektSchluessel(sued, "Halle 4"), QStringLiteral("halle 4"));
  EXPECT_TRUE(db_->Wert(QStringLiteral("SELECT Schluessel FROM Projekt WHERE Projekt = 'Halle 3'"))
                  .isNull());
  for (const auto& [kunde, projekt] :
       {std::pair{"NORD BAU", "Halle 1"}, std::pair{"Süd Bau", "HALLE 1"},
        std::pair{"Süd Bau", "Halle 3"}, std::pair{"Nord Bau", "Halle 2"},
        std::pair{"west bau", "Halle 1"}}) {
    SCOPED_TRACE(std::string(kunde) + " / " + projekt);
    TSpeicherDaten r = Satz(kunde, projekt);
    EXPECT_EQ(Gespeichert(link, r), projekt == std::string("Halle 2")
                                        ? std::vector<std::string>{"Das Projekt wird neu angelegt."}
                                        : std::vector<std::string>{});
    EXPECT_EQ(r.KundeID, Kid(kunde[0] == 'S'   ? "Süd\u00A0Bau"
                             : kunde[0] == 'w' ? "West\u00A0Bau"
                                               : "Nord\u00A0Bau"));
  }
  EXPECT_EQ(Namen(link.KundeLaden(0, {"nord bau", ""})), std::vector<std::string>{"Nord\u00A0Bau"});
  EXPECT_EQ(projektSchluessel(sued, "Halle 3"), QStringLiteral("halle 3"));
  EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for a row: " << wache.Was();
  db_->Sql("COMMIT");
  // The save after the session's end renews what it held.
  TSpeicherDaten r = Satz("West Bau", "Halle 1");
  EXPECT_TRUE(Gespeichert(link, r).empty());
  EXPECT_EQ(Schluessel("Nord\u00A0Bau").toString(), QStringLiteral("nord bau"));
  EXPECT_EQ(Schluessel("Süd\u00A0Bau").toString(), QStringLiteral("süd bau"));
  EXPECT_EQ(Anzahl("Kunde"), 3);
  EXPECT_EQ(Anzahl("Projekt"), 7);
  EXPECT_EQ(Anzahl("ProjDatum"), 6);
}

TEST_P(MErmUmstellungTest, NoSaveWaitsForAnUncommittedRowWithTheKeyTheRenewalWants) {
  // Another program (one that takes no save lock) has inserted "NORD BAU"
  // and "OST BAU" and a project "HALLE 1" of "Nord Bau" with their keys and
  // not yet committed, while the rows "Nord Bau" and "Halle 1" still have
  // keys of an earlier rule and "Ost Bau" none: the keys the renewal wants
  // for them are those rows'. The open and every save leave those rows, as
  // rows another session holds, and renew the others. The link would wait
  // for another writer longer than any test: a wait for the other program
  // is ended by the test's watch of waits, and the test fails.
  if (Sqlite()) {
    GTEST_SKIP() << "SQLite knows no row locks: an uncommitted insert holds the whole file, "
                    "which NoSaveWaitsForARowAnotherSessionHolds covers";
  }
  db_->Sql(
      "INSERT INTO Kunde(Kunde, Schluessel) VALUES('Nord Bau', 'nord\u00A0bau'), ('West "
      "Bau', 'west\u00A0bau'), ('Ost Bau', NULL)");
  const int nord = Kid("Nord Bau");
  db_->Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, 'Halle 1', 'halle\u00A01')",
           {nord});
  test::Sitzung andere(*db_);
  andere.Sql("BEGIN");
  andere.Sql(
      "INSERT INTO Kunde(Kunde, Schluessel) VALUES('NORD BAU', 'nord bau'), ('OST BAU', "
      "'ost bau')");
  andere.Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, 'HALLE 1', 'halle 1')",
             {nord});
  test::Sperrwache wache(*db_);
  TMErmUebergabe link;
  link.SperreWartenSetzen(test::kSperreOhneGrenze);
  ASSERT_TRUE(Oeffnen(link));
  auto projektSchluessel = [&] {
    return db_->Wert("SELECT Schluessel FROM Projekt WHERE KID = ?", {nord}).toString();
  };
  EXPECT_EQ(Schluessel("West Bau").toString(), QStringLiteral("west bau"));
  EXPECT_EQ(Schluessel("Nord Bau").toString(), QString::fromUtf8("nord\u00A0bau"));
  EXPECT_TRUE(Schluessel("Ost Bau").isNull());
  EXPECT_EQ(projektSchluessel(), QString::fromUtf8("halle\u00A01"));
  const std::vector<std::string> neuesProjekt = {"Das Projekt wird neu angelegt."};
  for (const auto& [kunde, projekt, hinweise, kid] :
       {std::tuple{"Nord Bau", "Halle 1", std::vector<std::string>{}, "Nord Bau"},
        std::tuple{"Ost Bau", "Halle 2", neuesProjekt, "Ost Bau"},
        std::tuple{"West Bau", "Halle 1", neuesProjekt, "West Bau"},
        std::tuple{"nord bau", "HALLE 1", std::vector<std::string>{}, "Nord Bau"}}) {
    SCOPED_TRACE(std::string(kunde) + " / " + projekt);
    TSpeicherDaten r = Satz(kunde, projekt);
    EXPECT_EQ(Gespeichert(link, r), hinweise);
    EXPECT_EQ(r.KundeID, Kid(kid));
  }
  EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for the other program: " << wache.Was();
  // The other program gives up; the save after it renews the rows.
  andere.Sql("ROLLBACK");
  TSpeicherDaten r = Satz("West Bau", "Halle 1");
  EXPECT_TRUE(Gespeichert(link, r).empty());
  EXPECT_EQ(Schluessel("Nord Bau").toString(), QStringLiteral("nord bau"));
  EXPECT_EQ(Schluessel("Ost Bau").toString(), QStringLiteral("ost bau"));
  EXPECT_EQ(projektSchluessel(), QStringLiteral("halle 1"));
  EXPECT_EQ(Anzahl("Kunde"), 3);
  EXPECT_EQ(Anzahl("ProjDatum"), 5);
}

TEST_P(MErmUmstellungTest, NoSaveWaitsForAnUncommittedRowWithTheKeyOfANewName) {
  // Another program (one that takes no save lock) has inserted a customer
  // "NEU BAU" and a project "HALLE NEU" of "Alt Bau" with their keys and
  // not yet committed. The saves of "Neu Bau / Halle 1" and "Alt Bau /
  // Halle Neu" make their customer and project at once without those keys,
  // and the saves and the search find them by their names; once the other
  // program has given up, the next save gives them their keys. The link
  // would wait for another writer longer than any test: a wait for the
  // other program is ended by the test's watch of waits, and the test
  // fails.
  if (Sqlite()) {
    GTEST_SKIP() << "SQLite knows no row locks: an uncommitted insert holds the whole file, "
                    "which NoSaveWaitsForARowAnotherSessionHolds covers";
  }
  db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Alt Bau', 'alt bau')");
  const int alt = Kid("Alt Bau");
  test::Sitzung andere(*db_);
  andere.Sql("BEGIN");
  andere.Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('NEU BAU', 'neu bau')");
  andere.Sql("INSERT INTO Projekt(KID, Projekt, Schluessel) VALUES(?, 'HALLE NEU', 'halle neu')",
             {alt});
  test::Sperrwache wache(*db_);
  TMErmUebergabe link;
  link.SperreWartenSetzen(test::kSperreOhneGrenze);
  ASSERT_TRUE(Oeffnen(link));
  auto projektSchluessel = [&] {
    return db_->Wert("SELECT Schluessel FROM Projekt WHERE Projekt = 'Halle Neu'");
  };
  const std::vector<std::string> neuesProjekt = {"Das Projekt wird neu angelegt."};
  for (const auto& [kunde, projekt, hinweise, kid] :
       {std::tuple{"Neu Bau", "Halle 1", kNeuAngelegt, "Neu Bau"},
        std::tuple{"Alt Bau", "Halle Neu", neuesProjekt, "Alt Bau"},
        std::tuple{"NEU  BAU", "HALLE 1", std::vector<std::string>{}, "Neu Bau"},
        std::tuple{"alt bau", "halle neu", std::vector<std::string>{}, "Alt Bau"}}) {
    SCOPED_TRACE(std::string(kunde) + " / " + projekt);
    TSpeicherDaten r = Satz(kunde, projekt);
    EXPECT_EQ(Gespeichert(link, r), hinweise);
    EXPECT_EQ(r.KundeID, Kid(kid));
  }
  EXPECT_FALSE(wache.Eingeschritten()) << "a save waited for the other program: " << wache.Was();
  EXPECT_TRUE(Schluessel("Neu Bau").isNull());
  EXPECT_TRUE(projektSchluessel().isNull());
  EXPECT_EQ(Namen(link.KundeLaden(0, {"neu bau", ""})), std::vector<std::string>{"Neu Bau"});
  EXPECT_EQ(Namen(link.KundeLaden(0, {"", "halle neu"})), std::vector<std::string>{"Alt Bau"});
  andere.Sql("ROLLBACK");
  TSpeicherDaten r = Satz("Neu Bau", "Halle 1");
  EXPECT_TRUE(Gespeichert(link, r).empty());
  EXPECT_EQ(Schluessel("Neu Bau").toString(), QStringLiteral("neu bau"));
  EXPECT_EQ(projektSchluessel().toString(), QStringLiteral("halle neu"));
  EXPECT_EQ(Anzahl("Kunde"), 2);
  EXPECT_EQ(Anzahl("Projekt"), 2);
  EXPECT_EQ(Anzahl("ProjDatum"), 5);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmUmstellungTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

}  // namespace m_erm_umstellung_test
}  // namespace
}  // namespace karvelo
