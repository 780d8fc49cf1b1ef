// This version beside the previous one (tests/quantities/VorigeVersion.h) on
// one quantity database, in every character set a database can be made in:
// what either stores the other finds, no twin arises, and a session of
// this version finds every customer by search whichever version keyed it
// last.

#include <gtest/gtest.h>

#include <QString>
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
#include "tests/quantities/VorigeVersion.h"

namespace karvelo {
namespace {

using test::MErmDatenbank;

TSpeicherDaten Satz(const std::string& kunde, const std::string& projekt) {
  TSpeicherDaten r;
  r.Kunde = kunde;
  r.Projekt = projekt;
  r.Datum = "05.11.2024";
  return r;
}

std::vector<std::string> Namen(const std::vector<KundeZeile>& z) {
  std::vector<std::string> n;
  for (const auto& k : z) n.push_back(k.Kunde);
  return n;
}

// A customer with a project, the customer's name typed otherwise, and a
// search text.
struct Name {
  const char* Kunde;
  const char* Projekt;
  const char* Anders;
  const char* Suche;
};

const std::vector<Name> kNamen = {
    {"Nord Bau", "Halle 1", "NORD BAU", "nord"},
    {"Müller Bau", "Halle 1", "MÜLLER BAU", "müller"},
    {"µ-Tec GmbH", "Labor µ-Messung", "µ-TEC GMBH", "µ-TEC"},
    {"İzmit Yapı", "İstanbul Depo", "Izmit Yapı", "izmit yapı"},
    {"Şahin İnşaat", "Halle 1", "ŞAHİN İNŞAAT", "şahin"},
    {"Стройка", "Склад 1", "СТРОЙКА", "стройка"},
    {"東京建設", "倉庫", "東京建設", "東京"},
    {"北京Ⅱ建筑", "Halle 1", "北京ⅱ建筑", "北京ⅱ"},
    // As WIN1258 holds it: "ự" as "ư" and the dot below.
    {"Xây dư\u0323ng", "Halle 1", "XÂY DƯ\u0323NG", "xây dựng"},
};

class MErmVorigeVersionTest : public ::testing::TestWithParam<DbArt> {};

TEST_P(MErmVorigeVersionTest, EveryNameIsStoredFoundAndSearchedWhicheverVersionKeyedItLast) {
  // Each version gives every row its form of the key when it starts. On
  // the sets the previous version did not know (LATIN10, KOI8R, KOI8U, the
  // EUC sets), and where this version holds a character in parts (WIN1258:
  // "ự" as "ư" and a dot below), the forms differ: the versions key each
  // other's rows anew at every start. Saves of either find the rows all the same, and this
  // version's search finds them in either form; the previous version's
  // search finds the rows this version keyed only after its own next
  // start. Every new name this version can store it stores: the previous
  // version stores its key too and goes on saving.
  std::vector<std::string> saetze = {""};
  if (GetParam() == DbArt::PostgreSQL) {
    saetze = Zeichenvorrat::BekannteSaetze();
    saetze.insert(saetze.begin(), {"UTF8", "SQL_ASCII"});
  }
  for (const std::string& satz : saetze) {
    SCOPED_TRACE(satz);
    MErmDatenbank db(GetParam(), satz.empty()
                                     ? std::string()
                                     : "ENCODING '" + satz + "' LC_COLLATE 'C' LC_CTYPE 'C'");
    if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
    const Zeichenvorrat vorrat = Zeichenvorrat::PostgreSql(satz);
    std::vector<Name> namen;
    for (const Name& n : kNamen) {
      if (!vorrat.Fremdes(n.Kunde) && !vorrat.Fremdes(n.Projekt) && !vorrat.Fremdes(n.Anders))
        namen.push_back(n);
    }
    TMErmUebergabe link;
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
    // The version before the previous one made unique indexes on the names
    // as the database compares them at every start: the previous version's
    // start drops them, as this version's does, and makes none.
    for (const auto& [name, anlegen] : SqlDialekt(GetParam()).NamensIndizes(false))
      db.Sql(QString::fromStdString(anlegen));
    test::VorigeVersion vorige(db);
    ASSERT_TRUE(vorige.Starten());
    EXPECT_EQ(db.Zahl(GetParam() == DbArt::SQLite
                          ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                            "lower(name) IN ('ux_kunde_kunde', 'ux_projekt_projekt')"
                          : "SELECT COUNT(*) FROM pg_indexes WHERE indexname IN "
                            "('ux_kunde_kunde', 'ux_projekt_projekt')"),
              0);
    std::vector<int32_t> kunden, projekte;
    for (const Name& n : namen) {
      SCOPED_TRACE(n.Kunde);
      TSpeicherDaten r = Satz(n.Kunde, n.Projekt);
      const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      kunden.push_back(r.KundeID);
      projekte.push_back(r.ProjektID);
    }
    // The previous version starts: every row gets its form, which differs
    // only on the sets it did not know, and only beyond ASCII.
    ASSERT_TRUE(vorige.Starten());
    for (std::size_t i = 0; i < namen.size(); ++i) {
      const Name& n = namen[i];
      SCOPED_TRACE(n.Kunde);
      const std::string form = vorige.Speicherform(n.Kunde);
      EXPECT_EQ(
          db.Wert(QStringLiteral("SELECT Schluessel FROM Kunde WHERE KID = %1").arg(kunden[i]))
              .toString()
              .toStdString(),
          form);
      const bool anders = form != SchluesselSpeicherform(NamensSchluessel(n.Kunde), vorrat);
      const bool unbekannt =
          satz == "LATIN10" || satz == "KOI8R" || satz == "KOI8U" || satz.rfind("EUC_", 0) == 0;
      // This version stores a character the set holds only in parts so
      // ("ự" as "ư" and a dot below in WIN1258), the previous one by its
      // number.
      bool zerlegt = false;
      for (const uint c : QString::fromStdString(NamensSchluessel(n.Kunde)).toUcs4()) {
        const auto z = static_cast<char32_t>(c);
        zerlegt = zerlegt || (!vorrat.Haelt(z) && vorrat.Zerlegt(z));
      }
      EXPECT_EQ(anders, (unbekannt && std::string(n.Kunde) != "Nord Bau") || zerlegt);
      if (satz == "LATIN10" && std::string(n.Kunde) == "Müller Bau") {
        EXPECT_EQ(form, "mZAAAAPMller bau");
      }
      // This version, open since before, finds it by search and saves to
      // it; the previous version saves to it typed otherwise.
      EXPECT_EQ(Namen(link.KundeLaden(0, {n.Suche, ""})), std::vector<std::string>{n.Kunde});
      TSpeicherDaten r = Satz(n.Kunde, n.Projekt);
      const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
      EXPECT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      EXPECT_TRUE(e.Hinweise.empty());
      EXPECT_EQ(r.KundeID, kunden[i]);
      EXPECT_EQ(r.ProjektID, projekte[i]);
      const auto v = vorige.Speichern(n.Anders, n.Projekt);
      EXPECT_TRUE(v.Erfolg) << v.Code;
      EXPECT_EQ(v.Laeufe, 1);
      EXPECT_EQ(v.KundeID, kunden[i]);
      EXPECT_EQ(v.ProjektID, projekte[i]);
    }
    // This version starts again and keys every row its way: the previous
    // version's search finds those whose forms differ only after its own
    // next start; this version's finds every one.
    TMErmUebergabe zweiter(QStringLiteral("zweiter"));
    ASSERT_TRUE(zweiter.Verbinden(db.Zugang(), db.Ordner()));
    for (const Name& n : namen) {
      SCOPED_TRACE(n.Kunde);
      const bool anders =
          vorige.Speicherform(n.Kunde) != SchluesselSpeicherform(NamensSchluessel(n.Kunde), vorrat);
      EXPECT_EQ(vorige.KundenSuchen(n.Suche),
                anders ? std::vector<std::string>{} : std::vector<std::string>{n.Kunde});
      EXPECT_EQ(Namen(link.KundeLaden(0, {n.Suche, ""})), std::vector<std::string>{n.Kunde});
    }
    ASSERT_TRUE(vorige.Starten());
    for (const Name& n : namen) {
      SCOPED_TRACE(n.Kunde);
      EXPECT_EQ(vorige.KundenSuchen(n.Suche), std::vector<std::string>{n.Kunde});
      EXPECT_EQ(Namen(zweiter.KundeLaden(0, {n.Suche, ""})), std::vector<std::string>{n.Kunde});
    }
    EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), static_cast<int>(namen.size()));
    EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Projekt"), static_cast<int>(namen.size()));
    EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM ProjDatum"), static_cast<int>(3 * namen.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmVorigeVersionTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

}  // namespace
}  // namespace karvelo
