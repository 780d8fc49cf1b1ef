// This version beside the earlier ones users still run
// (tests/quantities/VorigeVersion.h) on one quantity database, in every
// character set a database can be made in: neither changes a key the other
// gave where both key a name alike, what either stores the other finds, by
// save and by search, and no twin arises; names the version before the
// installed one refuses to make, this version makes, and that version then
// saves to them and finds them.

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
// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace m_erm_vorige_version_test {

using test::MErmDatenbank;
using test::Satz;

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

// The keys of every customer and project, by id.
std::vector<std::string> Schluessel(MErmDatenbank& db) {
  std::vector<std::string> out;
  for (const char* sql : {"SELECT 'Kunde ' || KID, Schluessel FROM Kunde ORDER BY KID",
                          "SELECT 'Projekt ' || ProjID, Schluessel FROM Projekt ORDER BY ProjID"}) {
    for (const QVariantList& z : db.Zeilen(QString::fromLatin1(sql)))
      out.push_back((z[0].toString() + QStringLiteral(": ") + z[1].toString()).toStdString());
  }
  return out;
}

// The keys of every customer and project as Schluessel lists them, each
// in the form `form` gives of its name's key.
template <class Form>
std::vector<std::string> SchluesselIn(MErmDatenbank& db, const Form& form) {
  std::vector<std::string> out;
  for (const char* sql : {"SELECT 'Kunde ' || KID, Kunde FROM Kunde ORDER BY KID",
                          "SELECT 'Projekt ' || ProjID, Projekt FROM Projekt ORDER BY ProjID"}) {
    for (const QVariantList& z : db.Zeilen(QString::fromLatin1(sql)))
      out.push_back((z[0].toString() + QStringLiteral(": ")).toStdString() +
                    form(z[1].toString().toStdString()));
  }
  return out;
}

class MErmVorigeVersionTest : public ::testing::TestWithParam<DbArt> {};

TEST_P(MErmVorigeVersionTest, EveryNameIsStoredFoundAndSearchedWhicheverVersionStartedLast) {
  // Both versions key a name alike where the set holds every character of
  // its key, or holds one it lacks in no form: a start of either changes no
  // such key the other gave. Where this version holds a character of a key
  // in parts (WIN1258: "ự" as "ư" and a dot below) the earlier one writes
  // it by its number, and each start gives those rows its own form. The
  // saves of either land in the rows the other made, whichever way the name
  // is typed, and this version's search finds every customer in either
  // form; the earlier version's search, open since before this version
  // started, misses the rows whose forms differ until it starts itself.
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
    // The version before the earlier ones made unique indexes on the names
    // as the database compares them at every start: the installed
    // version's start drops them, as this version's does, and makes none.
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
    const auto dieseForm = [&](const std::string& name) {
      return SchluesselSpeicherform(NamensSchluessel(name), vorrat);
    };
    const auto vorigeForm = [&](const std::string& name) { return vorige.Speicherform(name); };
    // Whether the versions key the customer `n` differently.
    const auto anders = [&](const Name& n) { return dieseForm(n.Kunde) != vorigeForm(n.Kunde); };
    std::vector<int32_t> kunden, projekte;
    for (const Name& n : namen) {
      SCOPED_TRACE(n.Kunde);
      TSpeicherDaten r = Satz(n.Kunde, n.Projekt);
      const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      kunden.push_back(r.KundeID);
      projekte.push_back(r.ProjektID);
    }
    const auto schluessel = Schluessel(db);
    EXPECT_EQ(schluessel, SchluesselIn(db, dieseForm));
    // The forms differ only where this version holds a character in parts.
    for (const Name& n : namen) {
      bool zerlegt = false;
      for (const uint c : QString::fromStdString(NamensSchluessel(n.Kunde)).toUcs4()) {
        const auto z = static_cast<char32_t>(c);
        zerlegt = zerlegt || (!vorrat.Haelt(z) && vorrat.Zerlegt(z));
      }
      EXPECT_EQ(anders(n), zerlegt) << n.Kunde;
    }
    // The earlier version starts: it gives its form to those rows only.
    ASSERT_TRUE(vorige.Starten());
    EXPECT_EQ(Schluessel(db), SchluesselIn(db, vorigeForm));
    for (std::size_t i = 0; i < namen.size(); ++i) {
      const Name& n = namen[i];
      SCOPED_TRACE(n.Kunde);
      // This version, open since before, finds it by search and saves to
      // it; the earlier version saves to it typed otherwise.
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
    // No save changed a key.
    EXPECT_EQ(Schluessel(db), SchluesselIn(db, vorigeForm));
    // This version starts again and gives its form back; the earlier
    // version's search, open since before, misses the rows whose forms
    // differ, this version's finds every customer.
    TMErmUebergabe zweiter(QStringLiteral("zweiter"));
    ASSERT_TRUE(zweiter.Verbinden(db.Zugang(), db.Ordner()));
    EXPECT_EQ(Schluessel(db), schluessel);
    for (const Name& n : namen) {
      SCOPED_TRACE(n.Kunde);
      EXPECT_EQ(vorige.KundenSuchen(n.Suche),
                anders(n) ? std::vector<std::string>{} : std::vector<std::string>{n.Kunde});
      EXPECT_EQ(Namen(zweiter.KundeLaden(0, {n.Suche, ""})), std::vector<std::string>{n.Kunde});
    }
    ASSERT_TRUE(vorige.Starten());
    EXPECT_EQ(Schluessel(db), SchluesselIn(db, vorigeForm));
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

// A name the version before the installed one refuses to make (its small
// letters, as it once keyed names, hold a character the set lacks): this
// version makes it, and that version then saves to it, typed otherwise
// too, and finds it by search. Names of the same sets it makes itself.
TEST(MErmUebersprungeneVersionTest,
     NamesTheVersionBeforeRefusesToMakeItSavesToOnceThisVersionMadeThem) {
  struct Fall {
    const char* Satz;
    const char* Kunde;
    const char* Projekt;
    const char* Anders;
    const char* Suche;
    bool MachtSie;
  };
  const std::vector<Fall> faelle = {
      // "µ" is the Greek "μ" in small letters, which LATIN1 lacks.
      {"LATIN1", "µ-Neu AG", "Labor µ-Messung", "µ-NEU AG", "µ-neu", false},
      {"LATIN1", "Nord Bau", "Labor µ-Messung", "NORD BAU", "nord", false},
      {"LATIN1", "Müller Beton", "Halle 1", "MÜLLER BETON", "müller", true},
      // It kept the dot above of "İ" (U+0069 U+0307), which EUC_JP lacks.
      {"EUC_JP", "İzmir Bau", "İstanbul Depo", "Izmir Bau", "izmir", false},
      {"EUC_JP", "Şahin İnşaat", "Halle 1", "ŞAHİN İNŞAAT", "şahin", false},
      {"EUC_JP", "Şahin Beton", "Halle 1", "ŞAHİN BETON", "şahin", true},
      // WIN1258 and WIN1255 lack "μ" too; WIN1258 lacks the precomposed
      // "ự" of the small letters of "Xây dựng", which it holds as "ư" and a
      // dot below (the search text is held alike in either version's key).
      {"WIN1258", "µ-Neu AG", "Labor µ-Messung", "µ-NEU AG", "µ-neu", false},
      {"WIN1258", "Xây dư\u0323ng", "Halle 1", "XÂY DƯ\u0323NG", "xây", false},
      {"WIN1258", "Müller Beton", "Halle 1", "MÜLLER BETON", "müller", true},
      {"WIN1255", "µ-Neu AG", "Labor µ-Messung", "µ-NEU AG", "µ-neu", false},
      {"UTF8", "µ-Neu AG", "Labor µ-Messung", "µ-NEU AG", "µ-neu", true},
      {"UTF8", "İzmir Bau", "İstanbul Depo", "Izmir Bau", "izmir", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.Satz) + " " + f.Kunde + " / " + f.Projekt);
    MErmDatenbank db(DbArt::PostgreSQL,
                     std::string("ENCODING '") + f.Satz + "' LC_COLLATE 'C' LC_CTYPE 'C'");
    if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
    TMErmUebergabe link;
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
    TSpeicherDaten nord = Satz("Nord Bau", "Halle 1");
    ASSERT_TRUE(link.WerteSpeichern(TDetailListe(), TDetailListe(), nord).Erfolg);
    test::VorigeVersion vorige(db, test::VorigeVersion::Stand::Uebersprungen);
    ASSERT_TRUE(vorige.Starten());
    const int belege = db.Zahl("SELECT COUNT(*) FROM ProjDatum");
    const int kunden = db.Zahl("SELECT COUNT(*) FROM Kunde");
    const int projekte = db.Zahl("SELECT COUNT(*) FROM Projekt");
    const auto v = vorige.Speichern(f.Kunde, f.Projekt);
    EXPECT_EQ(v.Erfolg, f.MachtSie) << v.Code;
    int32_t kid = v.KundeID, projid = v.ProjektID;
    if (!f.MachtSie) {
      // Nothing of that save is stored.
      EXPECT_EQ(v.Code, "Name");
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM ProjDatum"), belege);
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), kunden);
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Projekt"), projekte);
      TSpeicherDaten r = Satz(f.Kunde, f.Projekt);
      const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      kid = r.KundeID;
      projid = r.ProjektID;
    }
    for (const char* kunde : {f.Kunde, f.Anders}) {
      const auto w = vorige.Speichern(kunde, f.Projekt);
      EXPECT_TRUE(w.Erfolg) << kunde << ": " << w.Code;
      EXPECT_EQ(w.KundeID, kid);
      EXPECT_EQ(w.ProjektID, projid);
    }
    EXPECT_EQ(vorige.KundenSuchen(f.Suche), std::vector<std::string>{f.Kunde});
  }
}

// A name typed the usual way with a letter the set holds only in parts
// (WIN1258's and EUC_JIS_2004's precomposed "ắ", WIN1255's one character
// for bet and dagesh): the earlier versions refuse it before sending,
// naming that character; this version stores it in parts and keys it so.
// The earlier versions save to the row typed as stored, and once they
// started, their search finds it.
TEST(MErmVorigeVersionTeileTest,
     NamesTypedWithALetterTheSetHoldsOnlyInPartsAreStoredByThisVersion) {
  struct Fall {
    const char* Satz;
    const char* Kunde;
    const char* Projekt;
    const char* Suche;
  };
  const std::vector<Fall> faelle = {
      {"WIN1258", "X\u00E2y l\u1EAFp", "Halle 1", "x\u00E2y l\u1EAFp"},
      {"EUC_JIS_2004", "X\u00E2y l\u1EAFp", "Halle 1", "x\u00E2y l\u1EAFp"},
      {"WIN1255", "\uFB31\u05D5\u05B9\u05E0\u05B6\u05D4",
       "\u05DE\u05B7\u05D7\u05B0\u05E1\u05B8\u05DF 1", "\uFB31\u05D5\u05B9"},
  };
  for (const auto stand :
       {test::VorigeVersion::Stand::Installiert, test::VorigeVersion::Stand::Uebersprungen}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(
          std::string(f.Satz) + " " + f.Kunde + " / " + f.Projekt +
          (stand == test::VorigeVersion::Stand::Installiert ? " (installed)" : " (skipped)"));
      MErmDatenbank db(DbArt::PostgreSQL,
                       std::string("ENCODING '") + f.Satz + "' LC_COLLATE 'C' LC_CTYPE 'C'");
      if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
      TMErmUebergabe link;
      ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
      test::VorigeVersion vorige(db, stand);
      ASSERT_TRUE(vorige.Starten());
      const auto v = vorige.Speichern(f.Kunde, f.Projekt);
      EXPECT_FALSE(v.Erfolg);
      EXPECT_EQ(v.Code, "Zeichen");
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM ProjDatum"), 0);
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 0);
      TSpeicherDaten r = Satz(f.Kunde, f.Projekt);
      const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
      const std::string kunde =
          db.Wert(QStringLiteral("SELECT Kunde FROM Kunde WHERE KID = ?"), {r.KundeID})
              .toString()
              .toStdString();
      const std::string projekt =
          db.Wert(QStringLiteral("SELECT Projekt FROM Projekt WHERE ProjID = ?"), {r.ProjektID})
              .toString()
              .toStdString();
      EXPECT_NE(kunde + " / " + projekt, std::string(f.Kunde) + " / " + f.Projekt);
      // Typed as stored, its saves land in those rows, before its next
      // start and after it.
      for (int start = 0; start < 2; ++start) {
        if (start == 1) {
          ASSERT_TRUE(vorige.Starten());
        }
        const auto w = vorige.Speichern(kunde, projekt);
        EXPECT_TRUE(w.Erfolg) << w.Code;
        EXPECT_EQ(w.KundeID, r.KundeID);
        EXPECT_EQ(w.ProjektID, r.ProjektID);
        EXPECT_EQ(vorige.Speichern(f.Kunde, f.Projekt).Code, "Zeichen");
      }
      EXPECT_EQ(vorige.KundenSuchen(f.Suche), std::vector<std::string>{kunde});
      EXPECT_EQ(Namen(link.KundeLaden(0, {f.Suche, ""})), std::vector<std::string>{kunde});
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 1);
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Projekt"), 1);
      EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM ProjDatum"), 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmVorigeVersionTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

}  // namespace m_erm_vorige_version_test
}  // namespace
}  // namespace karvelo
