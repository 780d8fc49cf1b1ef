// Which names the quantity database keeps apart and which are one customer
// or project, by the key of the names alone: on databases of several
// locales, on databases of older versions, with an index of another program
// that refuses a name, in the save dialog's search, and in a program that
// opened the database before another one added the key.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "quantities/MErmUebergabe.h"
#include "quantities/NamensSchluessel.h"
#include "quantities/Zeichenvorrat.h"
#include "tests/quantities/Datenbank.h"

namespace karvelo {
namespace {
// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace m_erm_schluessel_test {

using test::MErmDatenbank;
using test::Satz;
using test::Speichern;

// A database whose lower() folds by libc's rule, and one whose lower() folds
// "I" to the dotless "ı" (ICU, Turkish), so that there "IZMIR" and "ızmır"
// are one name to lower() and two to the key.
constexpr const char* kCUtf8 = "LOCALE 'C.UTF-8'";
constexpr const char* kTuerkisch = "LOCALE_PROVIDER icu ICU_LOCALE 'tr-TR' LOCALE 'C.UTF-8'";

std::vector<std::string> Namen(const std::vector<KundeZeile>& z) {
  std::vector<std::string> n;
  for (const auto& k : z) n.push_back(k.Kunde);
  return n;
}

class MErmSchluesselTest : public ::testing::TestWithParam<DbArt> {
 protected:
  // A new database (on PostgreSQL of locale `gebiet`) made by the link.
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

  // The database as a version made it that compared names as the database
  // does: without the key column, with unique indexes on the names.
  void OhneSchluessel() {
    for (const char* sql :
         {"DROP INDEX UX_Kunde_Schluessel", "DROP INDEX UX_Projekt_Schluessel",
          "ALTER TABLE Kunde DROP COLUMN Schluessel", "ALTER TABLE Projekt DROP COLUMN Schluessel"})
      db_->Sql(sql);
    NamensIndizes();
  }
  // The unique indexes on the names as the database compares them, which
  // an earlier version kept beside the key.
  void NamensIndizes() {
    for (const auto& [name, anlegen] : SqlDialekt(GetParam()).NamensIndizes(false))
      db_->Sql(QString::fromStdString(anlegen));
  }

  bool HatSchluessel() {
    return db_->Zahl(Sqlite() ? "SELECT COUNT(*) FROM pragma_table_info('Kunde') WHERE name = "
                                "'Schluessel'"
                              : "SELECT COUNT(*) FROM information_schema.columns WHERE "
                                "table_name = 'kunde' AND column_name = 'schluessel'") > 0;
  }

  // The indexes of Kunde and Projekt, in lower case, sorted (SQLite's of
  // its primary keys have no name of their own).
  std::vector<std::string> Indizes() {
    std::vector<std::string> out;
    for (const QVariantList& z : db_->Zeilen(
             Sqlite() ? "SELECT lower(name) FROM sqlite_master WHERE type = 'index' AND tbl_name "
                        "IN ('Kunde', 'Projekt') AND sql IS NOT NULL ORDER BY 1"
                      : "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                        "AND tablename IN ('kunde', 'projekt') ORDER BY 1"))
      out.push_back(z[0].toString().toStdString());
    return out;
  }
  std::vector<std::string> IndizesNachDemOeffnen() const {
    if (GetParam() == DbArt::SQLite) {
      return {"ix_projekt_kid", "ux_kunde_name", "ux_kunde_schluessel", "ux_projekt_name",
              "ux_projekt_schluessel"};
    }
    return {"ix_projekt_kid",      "kunde_pkey",      "projekt_pkey",         "ux_kunde_name",
            "ux_kunde_schluessel", "ux_projekt_name", "ux_projekt_schluessel"};
  }

  int Anzahl(const char* tabelle) {
    return db_->Zahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle));
  }

  // Opens `link` on the test's database; false (with a failure) when it
  // does not open.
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

  std::unique_ptr<MErmDatenbank> db_;
};

TEST_P(MErmSchluesselTest, OnlyTheKeyRefusesANameAndTheNameIndexesOfOlderVersionsGoOnOpen) {
  // Names the key keeps apart (the dotless "ı" is a letter of its own) and
  // that lower() takes for one in the Turkish locale.
  struct Fall {
    const char* gebiet;
    const char* erster;
    const char* zweiter;
  };
  std::vector<Fall> faelle = {{kCUtf8, "IZMIR BAU", "ızmır bau"}};
  if (!Sqlite()) faelle.push_back({kTuerkisch, "IZMIR BAU", "ızmır bau"});
  // A database of an earlier version (the key and the names' indexes
  // beside it), one made before the key, and a new one.
  enum class Stand { Vorgaenger, VorDemSchluessel, Neu };
  for (const Fall& f : faelle) {
    for (const Stand stand : {Stand::Vorgaenger, Stand::VorDemSchluessel, Stand::Neu}) {
      SCOPED_TRACE(std::string(f.gebiet) + " " + std::to_string(static_cast<int>(stand)));
      ASSERT_TRUE(Neu(f.gebiet));
      if (stand == Stand::Vorgaenger) NamensIndizes();
      if (stand == Stand::VorDemSchluessel) OhneSchluessel();
      db_->Schliessen();
      TMErmUebergabe link;
      ASSERT_TRUE(Oeffnen(link));
      EXPECT_EQ(Indizes(), IndizesNachDemOeffnen());
      std::vector<int32_t> kunden;
      for (const char* name : {f.erster, f.zweiter}) {
        SCOPED_TRACE(name);
        TSpeicherDaten r = Satz(name, std::string(name) + " Halle");
        const SpeicherErgebnis e = Speichern(link, r);
        ASSERT_TRUE(e.Erfolg) << e.Fehler << " " << e.Ursache.Text(kDeutsch);
        EXPECT_EQ(e.Hinweise, (std::vector<std::string>{"Der Kunde wird neu angelegt.",
                                                        "Das Projekt wird neu angelegt."}));
        kunden.push_back(r.KundeID);
        // Projects of one customer alike.
        r = Satz(f.erster, name);
        ASSERT_TRUE(Speichern(link, r).Erfolg);
        EXPECT_EQ(r.KundeID, kunden.front());
      }
      EXPECT_NE(kunden[0], kunden[1]);
      EXPECT_EQ(Anzahl("Kunde"), 2);
      EXPECT_EQ(Anzahl("Projekt"), 4);
      EXPECT_EQ(Namen(link.KundeLaden(0, {f.zweiter, ""})), std::vector<std::string>{f.zweiter});
    }
  }
}

TEST_P(MErmSchluesselTest, ANameAnotherProgramsIndexRefusesIsToldWithTheNameItClashesWith) {
  // An index the program does not keep (another program's, or one on the
  // names that an older version made again) refuses a name whose key no
  // row has: the save fails, stores nothing, and tells why in words.
  struct Fall {
    const char* index;
    TSpeicherDaten erster, zweiter;
    const char* ursache;
    bool nurServer;  // lower() folds "I" to "ı" in the server's Turkish locale only
  };
  const std::vector<Fall> faelle = {
      {"CREATE UNIQUE INDEX fremd ON Kunde (replace(Kunde, ' ', ''))", Satz("Nord Bau", "Halle"),
       Satz("NordBau", "Halle"),
       "Die Datenbank lehnt diesen Kunden ab: \"NordBau\"; sie hält den Namen für einen, den sie "
       "schon hat",
       false},
      {"CREATE UNIQUE INDEX fremd ON Projekt (KID, replace(Projekt, ' ', ''))",
       Satz("Nordbau", "Halle 1"), Satz("Nordbau", "Halle1"),
       "Die Datenbank lehnt dieses Projekt ab: \"Halle1\"; sie hält den Namen für einen, den sie "
       "schon hat",
       false},
      {"CREATE UNIQUE INDEX fremd ON Kunde (lower(Kunde))", Satz("IZMIR BAU", "Halle"),
       Satz("ızmır bau", "Halle"),
       "Die Datenbank lehnt diesen Kunden ab: \"ızmır bau\"; sie hält den Namen für denselben "
       "wie \"IZMIR BAU\"",
       true},
      {"CREATE UNIQUE INDEX fremd ON Projekt (KID, lower(Projekt))", Satz("Nordbau", "IZMIR"),
       Satz("Nordbau", "ızmır"),
       "Die Datenbank lehnt dieses Projekt ab: \"ızmır\"; sie hält den Namen für denselben wie "
       "\"IZMIR\"",
       true},
  };
  for (const Fall& f : faelle) {
    if (f.nurServer && Sqlite()) continue;
    SCOPED_TRACE(f.index);
    ASSERT_TRUE(Neu(f.nurServer ? kTuerkisch : kCUtf8));
    TMErmUebergabe link;
    ASSERT_TRUE(Oeffnen(link));
    db_->Sql(f.index);
    TSpeicherDaten a = f.erster;
    ASSERT_TRUE(Speichern(link, a).Erfolg);
    TSpeicherDaten b = f.zweiter;
    const SpeicherErgebnis e = Speichern(link, b);
    EXPECT_FALSE(e.Erfolg);
    EXPECT_EQ(e.Art, DbFehlerArt::Doppelt);
    EXPECT_EQ(e.Ursache.Text(kDeutsch), f.ursache);
    EXPECT_EQ(Anzahl("Kunde") + Anzahl("Projekt") + Anzahl("ProjDatum"), 3);
  }
  EXPECT_EQ(
      GetStringFromResource(9454, kEnglisch) + " \"x\"; " + GetStringFromResource(9456, kEnglisch),
      "The database refuses this customer: \"x\"; it takes the name for the same as");
}

TEST_P(MErmSchluesselTest, KeysMadeByTheEarlierRuleAreMadeAnewOnOpenSoThatLookAlikesAreOne) {
  // Rows of an earlier version, whose keys kept white space and the
  // characters that are not shown: by today's rule they are one name. The
  // row that holds the key keeps it, else the oldest takes it; the others
  // are twins without a key.
  struct Zeile {
    const char* name;
    const char* alterSchluessel;  // nullptr: none (a twin already)
    bool behaeltSchluessel;
  };
  const std::vector<Zeile> kunden = {
      {"Müller\u00A0Bau", "müller\u00A0bau", false},   {"Müller Bau", "müller bau", true},
      {"Mül\u00ADler Bau", "mül\u00ADler bau", false}, {"MÜLLER BAU", nullptr, false},
      {"Nord\u00A0Bau", "nord\u00A0bau", true},        {"NORD  BAU", "nord  bau", false},
  };
  for (const Zeile& z : kunden) {
    db_->Sql(QStringLiteral("INSERT INTO Kunde(Kunde, Schluessel) VALUES('%1', %2)")
                 .arg(QString::fromUtf8(z.name),
                      z.alterSchluessel == nullptr
                          ? QStringLiteral("NULL")
                          : "'" + QString::fromUtf8(z.alterSchluessel) + "'"));
  }
  db_->Sql(
      "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle\u00A0Süd', "
      "'halle\u00A0süd' FROM Kunde WHERE Kunde = 'Müller Bau'");
  // Keys another tool swapped, of two customers and of two projects: each
  // row gets its own.
  db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('Ost Bau', 'west bau')");
  db_->Sql("INSERT INTO Kunde(Kunde, Schluessel) VALUES('West Bau', 'ost bau')");
  db_->Sql(
      "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle 1', 'halle 2' FROM Kunde "
      "WHERE Kunde = 'Ost Bau'");
  db_->Sql(
      "INSERT INTO Projekt(KID, Projekt, Schluessel) SELECT KID, 'Halle 2', 'halle 1' FROM Kunde "
      "WHERE Kunde = 'Ost Bau'");
  db_->Schliessen();
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  for (const char* sql : {"SELECT Kunde, Schluessel FROM Kunde WHERE Kunde LIKE '%st Bau'",
                          "SELECT Projekt, Schluessel FROM Projekt WHERE Projekt LIKE 'Halle _'"}) {
    for (const QVariantList& z : db_->Zeilen(sql))
      EXPECT_EQ(z[1].toString(), z[0].toString().toLower()) << sql;
  }
  const auto zeilen =
      db_->Zeilen("SELECT KID, Schluessel FROM Kunde WHERE Kunde NOT LIKE '%st Bau' ORDER BY KID");
  ASSERT_EQ(zeilen.size(), kunden.size());
  std::optional<int32_t> mueller, nord;
  for (std::size_t i = 0; i < kunden.size(); ++i) {
    SCOPED_TRACE(kunden[i].name);
    EXPECT_EQ(zeilen[i][1].isNull(), !kunden[i].behaeltSchluessel);
    if (!kunden[i].behaeltSchluessel) continue;
    (i == 1 ? mueller : nord) = zeilen[i][0].toInt();
  }
  ASSERT_TRUE(mueller && nord);
  EXPECT_EQ(
      db_->Wert("SELECT Schluessel FROM Kunde WHERE KID = " + QString::number(*mueller)).toString(),
      QStringLiteral("müller bau"));
  EXPECT_EQ(db_->Wert("SELECT Schluessel FROM Projekt WHERE Projekt LIKE 'Halle%Süd'").toString(),
            QStringLiteral("halle süd"));
  // Saves of the names as anyone types them find the one that holds it.
  for (const char* name : {"Müller\u200B Bau", "müller\tbau"}) {
    TSpeicherDaten r = Satz(name, "HALLE SÜD");
    const SpeicherErgebnis e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler;
    EXPECT_EQ(r.KundeID, *mueller);
    EXPECT_TRUE(e.Hinweise.empty());
  }
  TSpeicherDaten r = Satz("Nord Bau", "Halle 1");
  ASSERT_TRUE(Speichern(link, r).Erfolg);
  EXPECT_EQ(r.KundeID, *nord);
  EXPECT_EQ(Anzahl("Kunde"), static_cast<int>(kunden.size()) + 2);
  // Opened again, there is nothing left to change.
  link.Trennen();
  const auto vorher = db_->Zeilen("SELECT KID, Schluessel FROM Kunde ORDER BY KID");
  ASSERT_TRUE(Oeffnen(link));
  EXPECT_EQ(db_->Zeilen("SELECT KID, Schluessel FROM Kunde ORDER BY KID"), vorher);
}

TEST_P(MErmSchluesselTest, TheSearchComparesNamesByTheirKey) {
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  for (const auto& [kunde, projekt] :
       {std::pair{"Straße Bau", "Halle Süd"}, {"Müller", "Werk 2"}, {"Weiß", "Lager"}}) {
    TSpeicherDaten r = Satz(kunde, projekt);
    ASSERT_TRUE(Speichern(link, r).Erfolg);
  }
  // A twin of an older version, which has no key: found by the key of its
  // name, as the one with the key.
  db_->Sql("INSERT INTO Kunde(Kunde) VALUES('STRAßE BAU')");
  db_->Sql(
      "INSERT INTO Projekt(KID, Projekt) SELECT KID, 'Halle Nord' FROM Kunde WHERE Kunde = "
      "'STRAßE BAU'");
  db_->Sql(
      "INSERT INTO ProjDatum(ProjID, Datum, Jahr) SELECT MAX(ProjID), '01.02.2024', 2024 FROM "
      "Projekt");
  struct Fall {
    SuchFilter filter;
    std::vector<std::string> kunden;
  };
  const std::vector<Fall> faelle = {
      {{"strasse", ""}, {"STRAßE BAU", "Straße Bau"}},
      {{"STRASSE\u00A0BAU", ""}, {"STRAßE BAU", "Straße Bau"}},
      {{"straße", ""}, {"STRAßE BAU", "Straße Bau"}},
      {{"mu\u0308ller", ""}, {"Müller"}},
      {{"MÜL\u00ADLER", ""}, {"Müller"}},
      {{"muller", ""}, {}},
      {{"WEISS", ""}, {"Weiß"}},
      {{"", "SU\u0308D"}, {"Straße Bau"}},
      {{"", "halle  süd"}, {"Straße Bau"}},
      {{"bau", "süd"}, {"Straße Bau"}},
      {{"%", ""}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.filter.Kunde + " / " + f.filter.Projekt);
    EXPECT_EQ(Namen(link.KundeLaden(0, f.filter)), f.kunden);
  }
  const auto strasse = link.KundeLaden(0, {"strasse", ""});
  ASSERT_EQ(Namen(strasse), (std::vector<std::string>{"STRAßE BAU", "Straße Bau"}));
  EXPECT_EQ(link.ProjektLaden(strasse[1].KID, {"", "HALLE SUED"}, 0).size(), 0U);
  EXPECT_EQ(link.ProjektLaden(strasse[1].KID, {"STRASSE", "halle\tsüd"}, 0).size(), 1U);
  EXPECT_EQ(link.ProjektLaden(strasse[0].KID, {"STRASSE", "halle\tsüd"}, 0).size(), 0U);
  EXPECT_EQ(link.ProjektLaden(strasse[0].KID, {"STRASSE", "HALLE NORD"}, 0).size(), 1U);
}

TEST_P(MErmSchluesselTest, AProgramThatOpenedBeforeTheKeyUsesItOnceAnotherProgramHasAddedIt) {
  // The first program opens a database made before the key while another
  // writer holds it longer than the open waits: it keeps the database as
  // it is. A second program then adds the key; the first one's saves
  // compare names by it from then on.
  OhneSchluessel();
  db_->Sql("INSERT INTO Kunde(Kunde) VALUES('Müller')");
  const QString datei = TMErmUebergabe::SqliteDatei(db_->Zugang(), db_->Ordner());
  TMErmUebergabe erster(QStringLiteral("erster"));
  {
    std::optional<test::SchreibSperre> sperre;
    if (Sqlite()) {
      db_->Schliessen();
      sperre.emplace(datei, -1);
      ASSERT_EQ(sperre->Fehler(), "");
    } else {
      db_->Sql("BEGIN");
      for (const std::string& sql : SqlDialekt(GetParam()).SpeicherSperre())
        db_->Sql(QString::fromStdString(sql));
    }
    ASSERT_TRUE(Oeffnen(erster));
    if (!Sqlite()) db_->Sql("COMMIT");
  }
  ASSERT_FALSE(HatSchluessel());
  {
    TMErmUebergabe zweiter(QStringLiteral("zweiter"));
    ASSERT_TRUE(Oeffnen(zweiter));
  }
  ASSERT_TRUE(HatSchluessel());
  TSpeicherDaten r = Satz("MÜLLER", "Halle 1");
  SpeicherErgebnis e = Speichern(erster, r);
  ASSERT_TRUE(e.Erfolg) << e.Fehler;
  EXPECT_EQ(e.Hinweise, std::vector<std::string>{"Das Projekt wird neu angelegt."});
  EXPECT_EQ(r.KundeID, db_->Zahl("SELECT KID FROM Kunde WHERE Kunde = 'Müller'"));
  r = Satz("Weiß", "Halle 1");
  ASSERT_TRUE(Speichern(erster, r).Erfolg);
  EXPECT_EQ(db_->Wert("SELECT Schluessel FROM Kunde WHERE Kunde = 'Weiß'").toString(),
            QStringLiteral("weiss"));
  r = Satz("WEISS", "HALLE 1");
  e = Speichern(erster, r);
  ASSERT_TRUE(e.Erfolg) << e.Fehler;
  EXPECT_TRUE(e.Hinweise.empty());
  EXPECT_EQ(Anzahl("Kunde"), 2);
}

TEST_P(MErmSchluesselTest, TheDottedCapitalIIsAnIOnEveryDatabase) {
  // "İ" folds in full to "i" and a dot above, which no one reads in
  // "İzmir": the key drops it, so the names are one however they are
  // written; the dotless "ı" is a letter of its own.
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  int32_t izmir = 0;
  for (const char* name : {"İzmir Bau", "İZMİR BAU", "IZMIR BAU", "izmir bau", "Izmi\u0307r Bau"}) {
    SCOPED_TRACE(name);
    TSpeicherDaten r = Satz(name, "İnşaat");
    const SpeicherErgebnis e = Speichern(link, r);
    ASSERT_TRUE(e.Erfolg) << e.Fehler << " " << e.Ursache.Text(kDeutsch);
    if (izmir == 0) izmir = r.KundeID;
    EXPECT_EQ(r.KundeID, izmir);
  }
  TSpeicherDaten r = Satz("ızmır bau", "İNŞAAT");
  ASSERT_TRUE(Speichern(link, r).Erfolg);
  EXPECT_NE(r.KundeID, izmir);
  EXPECT_EQ(Anzahl("Kunde"), 2);
  EXPECT_EQ(Anzahl("Projekt"), 2);
  for (const char* text : {"izmir", "İZMİR", "IZMIR B"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Namen(link.KundeLaden(0, {text, ""})), std::vector<std::string>{"İzmir Bau"});
  }
  EXPECT_EQ(Namen(link.KundeLaden(0, {"", "insaat"})), std::vector<std::string>{});
  EXPECT_EQ(Namen(link.KundeLaden(0, {"", "inşaat"})),
            (std::vector<std::string>{"İzmir Bau", "ızmır bau"}));
}

TEST_P(MErmSchluesselTest, LookAlikeTwinsWithoutAKeyAreFoundWithTheirProjectsAndDocuments) {
  // Twins an older version left without a key: their names differ from
  // the one with the key in case, normal form, white space and a soft
  // hyphen, which a comparison of the stored spelling would not see
  // through. The search finds each of them by the key of its name, and
  // their projects and documents are reached from the tree.
  TMErmUebergabe link;
  ASSERT_TRUE(Oeffnen(link));
  TSpeicherDaten r = Satz("Müller Bau", "Halle Süd");
  ASSERT_TRUE(Speichern(link, r).Erfolg);
  const std::vector<std::string> zwillinge = {"MÜLLER BAU", "Mu\u0308ller Bau", "Müller\u00A0Bau",
                                              "Mül\u00ADler Bau"};
  for (std::size_t i = 0; i < zwillinge.size(); ++i) {
    const QString name = QString::fromStdString(zwillinge[i]);
    db_->Sql("INSERT INTO Kunde(Kunde) VALUES('" + name + "')");
    db_->Sql(
        "INSERT INTO Projekt(KID, Projekt) SELECT KID, 'HALLE\u00A0SÜD' FROM Kunde WHERE Kunde "
        "= '" +
        name + "'");
    db_->Sql(QStringLiteral("INSERT INTO ProjDatum(ProjID, Beleg, Datum, Jahr) SELECT MAX(ProjID), "
                            "'Beleg %1', '01.02.2024', 2024 FROM Projekt")
                 .arg(i));
  }
  // A twin project of the keyed customer, also without a key.
  db_->Sql(QStringLiteral("INSERT INTO Projekt(KID, Projekt) VALUES(%1, 'HAL\u00ADLE SÜD')")
               .arg(r.KundeID));
  db_->Sql(
      "INSERT INTO ProjDatum(ProjID, Beleg, Datum, Jahr) SELECT MAX(ProjID), 'Beleg Zwilling', "
      "'01.02.2024', 2024 FROM Projekt");
  for (const SuchFilter& filter : {SuchFilter{"müller bau", ""}, SuchFilter{"MULLER", ""},
                                   SuchFilter{"", "halle süd"}, SuchFilter{"mueller", ""}}) {
    SCOPED_TRACE(filter.Kunde + " / " + filter.Projekt);
    const auto kunden = link.KundeLaden(0, filter);
    if (filter.Kunde == "MULLER" || filter.Kunde == "mueller") {
      EXPECT_TRUE(kunden.empty());
      continue;
    }
    std::vector<std::string> namen = Namen(kunden);
    std::vector<std::string> erwartet = zwillinge;
    erwartet.push_back("Müller Bau");
    std::sort(namen.begin(), namen.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(namen, erwartet);
    for (const KundeZeile& k : kunden) {
      SCOPED_TRACE(k.Kunde);
      const auto projekte = link.ProjektLaden(k.KID, filter, 0);
      ASSERT_EQ(projekte.size(), k.KID == r.KundeID ? 2U : 1U);
      for (const ProjektZeile& p : projekte) {
        const auto belege = link.DatumLaden(p.ProjID, 0);
        ASSERT_EQ(belege.size(), 1U);
        if (p.ProjID == r.ProjektID) {
          EXPECT_EQ(belege[0].Beleg, "");
        } else if (k.KID == r.KundeID) {
          EXPECT_EQ(belege[0].Beleg, "Beleg Zwilling");
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmSchluesselTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

TEST(NamensSchluessel, TheDotAboveAnIIsDroppedAndOtherMarksStay) {
  struct Fall {
    const char* name;
    const char* schluessel;
  };
  const std::vector<Fall> faelle = {
      {"İzmir", "izmir"},           {"İZMİR", "izmir"},
      {"i\u0307zmir", "izmir"},     {"I\u0307ZMI\u0307R", "izmir"},
      {"ızmır", "ızmır"},           {"IZMIR", "izmir"},
      {"i\u0323\u0307", "\u1ECB"},   // the dot below stays, the dot above goes
      {"i\u0301\u0307", "í\u0307"},  // after another mark above, the dot is its own
      {"a\u0307", "\u0227"},        {"Ǿ", "ǿ"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(NamensSchluessel(f.name), f.schluessel);
  }
}

TEST(NamensSchluessel, TheStoredFormWritesWhatTheDatabaseLacksAndComparesAsTheKey) {
  const Zeichenvorrat latin1 = Zeichenvorrat::PostgreSql("LATIN1");
  const Zeichenvorrat win1252 = Zeichenvorrat::PostgreSql("WIN1252");
  EXPECT_EQ(SchluesselSpeicherform(NamensSchluessel("µ-Tec GmbH"), latin1), "ZAAADLM-tec gmbh");
  EXPECT_EQ(SchluesselSpeicherform(NamensSchluessel("Müller Straße"), latin1), "müller strasse");
  EXPECT_EQ(SchluesselSpeicherform(NamensSchluessel("Œuvre €"), win1252), "œuvre €");
  EXPECT_EQ(SchluesselSpeicherform(NamensSchluessel("Œuvre €"), latin1), "ZAAABFDuvre ZAACAKM");
  EXPECT_EQ(SchluesselSpeicherform("μ", Zeichenvorrat()), "μ");
  // A multi-byte set holds what it holds; one the program does not know (of
  // a later server) keeps ASCII as it is and leaves the rest to the server.
  EXPECT_EQ(SchluesselSpeicherform("wärme", Zeichenvorrat::PostgreSql("KOI8R")), "wZAAAAOErme");
  EXPECT_EQ(SchluesselSpeicherform("日本 wärme", Zeichenvorrat::PostgreSql("EUC_JP")),
            "日本 wärme");
  EXPECT_EQ(Zeichenvorrat::PostgreSql("EUC_JP").Fremdes("日本 Ω ﬁ"), U'ﬁ');
  EXPECT_EQ(SchluesselSpeicherform("wärme", Zeichenvorrat::PostgreSql("EUC_XX")), "wZAAAAOErme");
  EXPECT_FALSE(Zeichenvorrat::PostgreSql("EUC_XX").Fremdes("日本"));
  EXPECT_EQ(latin1.Fremdes("Müller Σ"), U'Σ');
  EXPECT_FALSE(latin1.Fremdes("Müller µ"));
  EXPECT_EQ(latin1.Name(), "LATIN1");
  // A form is in another exactly when the key is in the other: a search
  // text never matches within the letters of a character written so.
  const std::vector<std::string> schluessel = {"μα", "αμ", "a", "aa", "za", "μμ", "dlm", "μaμ"};
  for (const std::string& a : schluessel) {
    for (const std::string& b : schluessel) {
      SCOPED_TRACE(a + " in " + b);
      EXPECT_EQ(SchluesselSpeicherform(b, latin1).find(SchluesselSpeicherform(a, latin1)) !=
                    std::string::npos,
                b.find(a) != std::string::npos);
    }
  }
}

}  // namespace m_erm_schluessel_test
}  // namespace
}  // namespace karvelo
