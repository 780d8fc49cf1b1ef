// Which characters a quantity database holds, as the program checks before
// it sends a text: for every character set a PostgreSQL 15 server can be
// made in, the program's list (resources/Zeichensaetze.txt) against what
// the server itself converts; and databases made in those sets, set up and
// saved to, a text with a character the set lacks told with the character
// and the field, an accessory whose designation it lacks left out.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "quantities/MErmUebergabe.h"
#include "quantities/NamensSchluessel.h"
#include "quantities/Zeichenvorrat.h"
#include "tests/quantities/Datenbank.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using test::MErmDatenbank;
using test::Satz;

// The server character sets of PostgreSQL 15, in its numbering.
const std::vector<std::string> kServerSaetze = {
    "SQL_ASCII",     "EUC_JP",  "EUC_CN",  "EUC_KR",  "EUC_TW",     "EUC_JIS_2004", "UTF8",
    "MULE_INTERNAL", "LATIN1",  "LATIN2",  "LATIN3",  "LATIN4",     "LATIN5",       "LATIN6",
    "LATIN7",        "LATIN8",  "LATIN9",  "LATIN10", "WIN1256",    "WIN1258",      "WIN866",
    "WIN874",        "KOI8R",   "WIN1251", "WIN1252", "ISO_8859_5", "ISO_8859_6",   "ISO_8859_7",
    "ISO_8859_8",    "WIN1250", "WIN1253", "WIN1254", "WIN1255",    "WIN1257",      "KOI8U"};

std::string Hex(uint32_t c) { return QString::number(c, 16).toUpper().toStdString(); }

TEST(Zeichenvorrat, EveryServerCharacterSetHoldsWhatTheServerConvertsBothWays) {
  // The server tells, byte by byte (a single-byte set) or code by code of
  // the set's structure (the EUC sets), which character each code reads as
  // and whether that character is written as the same code again. The
  // program's list was taken character by character over every code
  // point: the two must agree on every code point.
  MErmDatenbank db(DbArt::PostgreSQL);
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  {
    TMErmUebergabe link(QStringLiteral("anlegen"));
    ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  }
  for (std::size_t i = 0; i < kServerSaetze.size(); ++i) {
    EXPECT_EQ(db.Wert(QStringLiteral("SELECT pg_encoding_to_char(%1)").arg(i)).toString(),
              QString::fromStdString(kServerSaetze[i]));
  }
  std::vector<std::string> bekannt = Zeichenvorrat::BekannteSaetze();
  bekannt.insert(bekannt.end(), {"SQL_ASCII", "UTF8"});
  std::sort(bekannt.begin(), bekannt.end());
  std::vector<std::string> server = kServerSaetze;
  std::sort(server.begin(), server.end());
  EXPECT_EQ(bekannt, server);
  db.Sql(
      "CREATE FUNCTION lesen(enc name, b bytea) RETURNS text AS $$ BEGIN RETURN "
      "convert_from(b, enc); EXCEPTION WHEN others THEN RETURN NULL; END $$ LANGUAGE plpgsql");
  // The codes of the multi-byte sets: two bytes A1–FE each; in the
  // Japanese sets one after 8E and two after 8F; in EUC_TW two after 8E
  // and a plane A1–B0.
  db.Sql(
      "CREATE TABLE codes AS SELECT decode(to_hex(a) || to_hex(b), 'hex') AS c, '' AS fuer FROM "
      "generate_series(161, 254) a, generate_series(161, 254) b UNION ALL SELECT decode('8e' || "
      "to_hex(a), 'hex'), 'J' FROM generate_series(161, 254) a UNION ALL SELECT decode('8f' || "
      "to_hex(a) || to_hex(b), 'hex'), 'J' FROM generate_series(161, 254) a, "
      "generate_series(161, 254) b UNION ALL SELECT decode('8e' || to_hex(p) || to_hex(a) || "
      "to_hex(b), 'hex'), 'TW' FROM generate_series(161, 176) p, generate_series(161, 254) a, "
      "generate_series(161, 254) b");
  for (const std::string& name : kServerSaetze) {
    SCOPED_TRACE(name);
    const Zeichenvorrat vorrat = Zeichenvorrat::PostgreSql(name);
    if (name == "UTF8" || name == "SQL_ASCII") {
      EXPECT_TRUE(vorrat.Alle());
      continue;
    }
    const QString n = QString::fromStdString(name);
    const bool einzelbyte =
        db.Zahl(
            QStringLiteral("SELECT pg_encoding_max_length(pg_char_to_encoding('%1'))").arg(n)) == 1;
    const QString codes =
        einzelbyte ? QStringLiteral(
                         "SELECT decode(to_hex(b), 'hex') AS c FROM generate_series(128, "
                         "255) b")
                   : QStringLiteral("SELECT c FROM codes WHERE fuer = '' OR fuer = '%1'")
                         .arg(name.rfind("EUC_J", 0) == 0 ? "J"
                              : name == "EUC_TW"          ? "TW"
                                                          : "-");
    std::set<uint32_t> zeichen;
    std::vector<std::pair<uint32_t, uint32_t>> paare;
    for (const QVariantList& z :
         db.Zeilen(QStringLiteral("SELECT u FROM (%1) k, LATERAL lesen('%2', k.c) u WHERE "
                                  "convert_to(u, '%2') = k.c")
                       .arg(codes, n))) {
      const QList<uint> u = z[0].toString().toUcs4();
      if (u.size() == 1) zeichen.insert(u[0]);
      if (u.size() == 2) paare.emplace_back(u[0], u[1]);
    }
    std::string falsch;
    int falschAnzahl = 0;
    for (uint32_t c = 0x80; c <= 0x10FFFF; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      if (vorrat.Haelt(c) == (zeichen.count(c) != 0)) continue;
      if (++falschAnzahl <= 10) falsch += Hex(c) + (vorrat.Haelt(c) ? "+ " : "- ");
    }
    EXPECT_EQ(falschAnzahl, 0) << falsch;
    EXPECT_GT(zeichen.size() + (name == "MULE_INTERNAL" ? 1 : 0), 0U);
    // A letter and a mark the set holds only together.
    for (const auto& [a, b] : paare) {
      const char32_t paar[2] = {a, b};
      const std::string text = QString::fromUcs4(paar, 2).toStdString();
      EXPECT_FALSE(vorrat.Fremdes(text)) << Hex(a) << " " << Hex(b);
      if (zeichen.count(b) == 0) {
        const char32_t zeichenB = b;
        EXPECT_EQ(vorrat.Fremdes(QString::fromUcs4(&zeichenB, 1).toStdString()), zeichenB);
      }
    }
  }
}

std::string Nfc(const std::string& s) {
  return QString::fromStdString(s).normalized(QString::NormalizationForm_C).toStdString();
}

TEST(Zeichenvorrat, ATextIsStoredInAFormTheSetHoldsAndRefusedOnlyWhereItHoldsNone) {
  // WIN1258 holds the Vietnamese letters with a tone as a letter and a
  // combining mark: "ự" as "ư" and a dot below, "ầ" as "â" and a grave. A
  // text typed with the letters precomposed, or decomposed down to the
  // plain letter, is stored in that form; one whose every form the set
  // lacks is refused with the character. UTF-8 keeps a text as typed.
  struct Fall {
    const char* satz;
    const char* getippt;
    const char* form;    // nullptr: refused
    char32_t fremd = 0;  // the character named then
  };
  const std::vector<Fall> faelle = {
      {"WIN1258", "Xây dựng", "Xây d\u01B0\u0323ng"},
      {"WIN1258", "Xây du\u031B\u0323ng", "Xây d\u01B0\u0323ng"},
      {"WIN1258", "Công ty Cổ phần Đầu tư",
       "Công ty C\u00F4\u0309 ph\u00E2\u0300n \u0110\u00E2\u0300u t\u01B0"},
      {"WIN1258", "ẬP", "\u00C2\u0323P"},
      {"WIN1258", "Xây dựng Σ", nullptr, U'Σ'},
      {"LATIN1", "Cafe\u0301 Nord", "Café Nord"},
      {"LATIN1", "Cafe\u0301 \u01D8", nullptr, U'\u01D8'},
      {"LATIN1", "Müller Bau", "Müller Bau"},
      {"UTF8", "Xây dựng", "Xây dựng"},
      {"UTF8", "Xây du\u031B\u0323ng", "Xây du\u031B\u0323ng"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.satz) + " " + f.getippt);
    const Zeichenvorrat v = Zeichenvorrat::PostgreSql(f.satz);
    const std::string form = v.Form(f.getippt);
    EXPECT_EQ(Nfc(form), Nfc(f.getippt));
    if (f.form == nullptr) {
      EXPECT_EQ(v.Unhaltbar(f.getippt), f.fremd);
      continue;
    }
    EXPECT_EQ(form, f.form);
    EXPECT_FALSE(v.Fremdes(form));
    EXPECT_FALSE(v.Unhaltbar(f.getippt));
  }
}

TEST(Zeichenvorrat, VietnameseNamesAndTheirKeysAreHeldInPartsAndKeptApartOnWin1258) {
  // Seeded random Vietnamese names, each letter with a tone typed
  // precomposed, decomposed to the plain letter, or as the letter with its
  // vowel mark and the tone after, in either case: on WIN1258 every name
  // and every key is held in the parts form (no character written by its
  // number), the name is the same text as typed, and the keys' forms are
  // equal exactly when the keys are and contain each other where the keys
  // do, so that the unique indexes and the search compare as the keys.
  const Zeichenvorrat v = Zeichenvorrat::PostgreSql("WIN1258");
  const std::vector<std::u32string> grund = {U"a", U"ă", U"â", U"e", U"ê", U"i",
                                             U"o", U"ô", U"ơ", U"u", U"ư", U"y"};
  const std::vector<char32_t> toene = {0, 0x0300, 0x0301, 0x0303, 0x0309, 0x0323};
  const std::vector<std::u32string> mitlaute = {U"d", U"đ", U"ng", U"nh", U"x", U"m", U"t", U" "};
  auto q = [](const std::u32string& s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
  };
  const std::vector<uint32_t> seeds = test::Seeds("KARVELO_WIN1258_SEEDS", {1, 2, 3, 4});
  std::string gescheitert;
  int32_t anzahl = 0;
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int32_t vorher = test::Fehlschlaege();
    std::mt19937 zufall(seed);
    auto wahl = [&zufall](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall);
    };
    std::vector<std::string> namen;
    for (int n = 0; n < 200; ++n) {
      QString name;
      const std::size_t silben = 1 + wahl(3);
      for (std::size_t i = 0; i < silben; ++i) {
        QString silbe = q(mitlaute[wahl(mitlaute.size())]);
        const char32_t ton = toene[wahl(toene.size())];
        QString vokal = q(grund[wahl(grund.size())]);
        if (ton != 0) vokal += QString::fromUcs4(&ton, 1);
        switch (wahl(3)) {
          case 0:
            vokal = vokal.normalized(QString::NormalizationForm_C);
            break;
          case 1:
            vokal = vokal.normalized(QString::NormalizationForm_D);
            break;
          default:
            break;  // the vowel's own letter, the tone after it
        }
        silbe += vokal + q(mitlaute[wahl(mitlaute.size())]);
        name += wahl(2) == 0 ? silbe.toUpper() : silbe;
      }
      namen.push_back(name.toStdString());
    }
    // Each seed stops at its first failing name.
    for (std::size_t i = 0; i < namen.size() && test::Fehlschlaege() == vorher; ++i) {
      const std::string& a = namen[i];
      SCOPED_TRACE(a);
      const std::string form = v.Form(a);
      EXPECT_FALSE(v.Fremdes(form));
      EXPECT_EQ(Nfc(form), Nfc(a));
      const std::string ka = SchluesselSpeicherform(NamensSchluessel(a), v);
      EXPECT_FALSE(v.Fremdes(ka)) << ka;
      EXPECT_EQ(ka.find(kFremdMarke), std::string::npos) << ka;
      const std::string& b = namen[(i + 1 + wahl(namen.size() - 1)) % namen.size()];
      for (const std::string& c : {b, namen[i].substr(0, namen[i].size() / 2)}) {
        const std::string kb = SchluesselSpeicherform(NamensSchluessel(c), v);
        EXPECT_EQ(ka == kb, NamensSchluessel(a) == NamensSchluessel(c)) << c;
        if (NamensSchluessel(a).find(NamensSchluessel(c)) != std::string::npos) {
          EXPECT_NE(ka.find(kb), std::string::npos) << c;
        }
      }
    }
    if (test::Fehlschlaege() != vorher) {
      gescheitert += " " + std::to_string(seed);
      ++anzahl;
    }
  }
  EXPECT_EQ(anzahl, 0) << anzahl << " of " << seeds.size() << " seeds failed:" << gescheitert;
}

TEST(Zeichenvorrat, ACharacterThatShowsNothingIsNamedInWords) {
  struct Fall {
    char32_t c;
    const char* deutsch;
    const char* englisch;
  };
  const std::vector<Fall> faelle = {
      {0x200B, "unsichtbares Zeichen U+200B (Breite null)",
       "invisible character U+200B (zero width space)"},
      {0x200D, "unsichtbares Zeichen U+200D (Verbinder, Breite null)",
       "invisible character U+200D (zero width joiner)"},
      {0x202E, "unsichtbares Zeichen U+202E (Steuerung der Schreibrichtung)",
       "invisible character U+202E (writing direction control)"},
      {0x00AD, "unsichtbares Zeichen U+00AD (weiches Trennzeichen)",
       "invisible character U+00AD (soft hyphen)"},
      {0xFEFF, "unsichtbares Zeichen U+FEFF (Byte-Reihenfolge-Marke)",
       "invisible character U+FEFF (byte order mark)"},
      {0x00A0, "Leerzeichen U+00A0 (geschützt)", "space character U+00A0 (no-break space)"},
      {0x2003, "Leerzeichen U+2003", "space character U+2003"},
      {0x0081, "Steuerzeichen U+0081", "control character U+0081"},
      {0x00B5, "U+00B5 \"µ\"", "U+00B5 \"µ\""},
      {0x1EF1, "U+1EF1 \"ự\"", "U+1EF1 \"ự\""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Hex(f.c));
    EXPECT_EQ(ZeichenBenannt(f.c).Text(kDeutsch), f.deutsch);
    EXPECT_EQ(ZeichenBenannt(f.c).Text(kEnglisch), f.englisch);
  }
}

class ZeichensatzTest : public ::testing::TestWithParam<DbArt> {};

TEST_P(ZeichensatzTest, EveryCharacterSetIsSetUpAndStoresWhatItHolds) {
  // Databases made in the sets the check did not know or knew wrongly
  // (the Windows sets' control characters), and in one without ASCII
  // beyond (MULE_INTERNAL, which the server does not convert to UTF-8): the
  // tables are set up without the demonstration data the set cannot hold,
  // an accessory whose designation the set lacks is left out of the save,
  // a name with a character it lacks is told with that character.
  std::vector<std::string> saetze = {""};
  if (GetParam() == DbArt::PostgreSQL) {
    saetze = {"LATIN10", "KOI8R",   "KOI8U",   "WIN1251", "ISO_8859_5",   "ISO_8859_7",
              "WIN874",  "WIN1250", "WIN1252", "WIN1253", "WIN1254",      "WIN1255",
              "WIN1256", "WIN1257", "WIN1258", "EUC_JP",  "MULE_INTERNAL"};
  }
  for (const std::string& satz : saetze) {
    SCOPED_TRACE(satz);
    MErmDatenbank db(GetParam(), satz.empty()
                                     ? std::string()
                                     : "ENCODING '" + satz + "' LC_COLLATE 'C' LC_CTYPE 'C'");
    if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
    const Zeichenvorrat vorrat = Zeichenvorrat::PostgreSql(satz);
    TMErmUebergabe link;
    try {
      ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
    } catch (const DatabaseError& e) {
      FAIL() << e.what() << " / " << e.Ursache().Text(kDeutsch);
    }
    const auto bearbeiter = link.BearbeiterLaden();
    EXPECT_EQ(std::count(bearbeiter.begin(), bearbeiter.end(), "Krüger"),
              vorrat.Haelt(U'ü') ? 1 : 0);
    EXPECT_EQ(bearbeiter.size(), vorrat.Haelt(U'ü') ? 4U : 3U);
    // "Dübel Ø12" is in no catalogue, and LATIN10 lacks "Ø": left out.
    TDetailListe det;
    det.AddZub("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0,
               {TZubehoer::Neu("Dübel Ø12", "", "P", 2, 14, 1, 0),
                TZubehoer::Neu("Sechskantmutter M12 (Demo)", "", "P", 2, 14, 1, 0)},
               0, 0, 0, "", "");
    TSpeicherDaten r = Satz("Nord Bau", "Halle 1");
    SpeicherErgebnis e = link.WerteSpeichern(det, TDetailListe(), r);
    EXPECT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
    EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM DetZubVerbindung"), 1);
    // A control character some sets hold (ISO 8859, LATIN), others not
    // (the Windows sets), and a letter.
    for (const char32_t c : {U'\u0081', U'ü', U'Ж'}) {
      const std::string zeichen = QString::fromUcs4(&c, 1).toStdString();
      SCOPED_TRACE(Hex(c));
      r = Satz("Nord" + zeichen + "Bau", "Halle 1");
      e = link.WerteSpeichern(det, TDetailListe(), r);
      if (vorrat.Haelt(c)) {
        EXPECT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
        continue;
      }
      EXPECT_FALSE(e.Erfolg);
      EXPECT_EQ(e.Art, DbFehlerArt::Zeichensatz);
      const std::string genannt = c == U'\u0081' ? "Steuerzeichen U+0081"
                                                 : "U+" +
                                                       QString::number(static_cast<uint>(c), 16)
                                                           .toUpper()
                                                           .rightJustified(4, QLatin1Char('0'))
                                                           .toStdString() +
                                                       " \"" + zeichen + "\"";
      EXPECT_EQ(e.Ursache.Text(kDeutsch), "Die Datenbank kann dieses Zeichen nicht speichern: " +
                                              genannt + " (Kunde; ihr Zeichensatz ist " + satz +
                                              "); geben Sie den Text ohne dieses Zeichen ein");
    }
  }
}

TEST_P(ZeichensatzTest, ADesignationIsStoredInCapitalsAsFarAsTheSetHoldsThem) {
  // Designations are stored in capitals. The capital of the micro sign is
  // the Greek "Μ", that of "ÿ" is "Ÿ", which LATIN1 lacks: such a character
  // is stored as typed, and the save is not refused for a character the
  // user never typed.
  const bool server = GetParam() == DbArt::PostgreSQL;
  MErmDatenbank db(GetParam(), server ? "ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'" : "");
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  TMErmUebergabe link;
  ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  TDetailListe det;
  for (const char* bezeichnung : {"µ-Anker", "Straße", "ÿ-Profil"})
    det.Add(bezeichnung, "D0", "", "", bezeichnung, "", "P1", 2, 0, 0, 0, 0, "", "");
  TSpeicherDaten r = Satz("Nord Bau", "Halle 1");
  const SpeicherErgebnis e = link.WerteSpeichern(det, TDetailListe(), r);
  ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
  const std::vector<QString> erwartet =
      server ? std::vector<QString>{QStringLiteral("µ-ANKER"), QStringLiteral("STRASSE"),
                                    QStringLiteral("ÿ-PROFIL")}
             : std::vector<QString>{QStringLiteral("Μ-ANKER"), QStringLiteral("STRASSE"),
                                    QStringLiteral("Ÿ-PROFIL")};
  for (const char* sql : {"SELECT Bezeichnung FROM Positionen ORDER BY PosID",
                          "SELECT DetailBezeichnung FROM Details ORDER BY DetailID"}) {
    std::vector<QString> gespeichert;
    for (const QVariantList& z : db.Zeilen(sql)) gespeichert.push_back(z[0].toString());
    EXPECT_EQ(gespeichert, erwartet) << sql;
  }
}

TEST_P(ZeichensatzTest, ANameTypedWithPrecomposedLettersIsStoredInTheFormTheSetHolds) {
  // On WIN1258 "Xây dựng" typed the usual way (the precomposed "ự") and
  // typed decomposed to the plain "u" are one customer, stored, with its
  // key, as WIN1258 holds it ("ư" and a combining dot below); the search
  // finds it by either form and not by the "ư" without the dot. An
  // invisible character the set lacks is refused, named in words.
  // SQLite keeps the name as typed.
  const bool server = GetParam() == DbArt::PostgreSQL;
  MErmDatenbank db(GetParam(), server ? "ENCODING 'WIN1258' LC_COLLATE 'C' LC_CTYPE 'C'" : "");
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  TMErmUebergabe link;
  ASSERT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
  const std::string vorgesetzt = "Xây dựng";
  const std::string zerlegt = "Xây d\u01B0\u0323ng";
  TSpeicherDaten r = Satz(vorgesetzt, "Nhà máy Hồ Chí Minh");
  SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
  ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
  EXPECT_EQ(db.Wert("SELECT Kunde FROM Kunde").toString().toStdString(),
            server ? zerlegt : vorgesetzt);
  EXPECT_EQ(db.Wert("SELECT Schluessel FROM Kunde").toString().toStdString(),
            server ? "xây d\u01B0\u0323ng" : "xây dựng");
  EXPECT_EQ(db.Wert("SELECT Projekt FROM Projekt").toString().toStdString(),
            server ? "Nhà máy H\u00F4\u0300 Chí Minh" : "Nhà máy Hồ Chí Minh");
  r = Satz("XÂY DU\u031B\u0323NG", "NHÀ MÁY HỒ CHÍ MINH");
  e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
  ASSERT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
  EXPECT_TRUE(e.Hinweise.empty());
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 1);
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Projekt"), 1);
  for (const std::string& suche : {std::string("DỰNG"), std::string("du\u031B\u0323ng")})
    EXPECT_EQ(link.KundeLaden(0, {suche, "hồ"}).size(), 1U) << suche;
  EXPECT_TRUE(link.KundeLaden(0, {"dư", ""}).empty());
  r = Satz("Nord\u200BBau", "Halle 1");
  e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
  if (!server) {
    EXPECT_TRUE(e.Erfolg) << e.Fehler;
    return;
  }
  EXPECT_FALSE(e.Erfolg);
  EXPECT_EQ(e.Ursache.Text(kDeutsch),
            "Die Datenbank kann dieses Zeichen nicht speichern: unsichtbares Zeichen U+200B "
            "(Breite null) (Kunde; ihr Zeichensatz ist WIN1258); geben Sie den Text ohne dieses "
            "Zeichen ein");
  EXPECT_EQ(e.Ursache.Text(kEnglisch),
            "The database cannot store this character: invisible character U+200B (zero width "
            "space) (Customer; its character set is WIN1258); enter the text without this "
            "character");
}

TEST(Zeichensatz, AClientCharacterSetInTheEnvironmentKeepsNoDatabaseFromOpening) {
  // libpq takes the client's character set from PGCLIENTENCODING, and a
  // server refuses a connection whose set it cannot convert to the
  // database's: UTF-8 to MULE_INTERNAL. The program asks for the set it
  // works with itself, every database opens and stores.
  const char* vorher = std::getenv("PGCLIENTENCODING");
  const std::string gemerkt = vorher != nullptr ? vorher : "";
  for (const std::string satz : {"MULE_INTERNAL", "LATIN1", "UTF8"}) {
    SCOPED_TRACE(satz);
    MErmDatenbank db(DbArt::PostgreSQL, "ENCODING '" + satz + "' LC_COLLATE 'C' LC_CTYPE 'C'");
    if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
    TMErmUebergabe link;
    setenv("PGCLIENTENCODING", "UTF8", 1);
    try {
      EXPECT_TRUE(link.Verbinden(db.Zugang(), db.Ordner()));
    } catch (const DatabaseError& e) {
      ADD_FAILURE() << e.what() << " / " << e.Ursache().Text(kDeutsch);
    }
    if (vorher != nullptr) {
      setenv("PGCLIENTENCODING", gemerkt.c_str(), 1);
    } else {
      unsetenv("PGCLIENTENCODING");
    }
    TSpeicherDaten r = Satz("Nord Bau", "Halle 1");
    const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
    EXPECT_TRUE(e.Erfolg) << e.Fehler << " / " << e.Ursache.Text(kDeutsch);
    EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 1);
    // What the set holds beyond ASCII comes back as it was stored.
    if (satz != "MULE_INTERNAL") {
      r = Satz("Müller Bau", "Halle 1");
      EXPECT_TRUE(link.WerteSpeichern(TDetailListe(), TDetailListe(), r).Erfolg);
      EXPECT_EQ(link.KundeLaden(0, {"müller", ""}).size(), 1U);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeichensatzTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           return test::DbArtName(i.param);
                         });

}  // namespace
}  // namespace karvelo
