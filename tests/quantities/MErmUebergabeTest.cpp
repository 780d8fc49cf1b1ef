// The quantity-database link against real databases: the same cases on the
// embedded SQLite file and on PostgreSQL.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Detail.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Zubehoer.h"
#include "quantities/MErmUebergabe.h"
#include "tests/quantities/Datenbank.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {
// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace m_erm_uebergabe_test {

using test::MErmDatenbank;

// Each case runs on its own database and its own link. The link under test does the saves and
// lookups, while the tests use db_ to read and change the tables directly, so a result is checked
// in the stored rows and not just in what the link reports.
class MErmUebergabeTest : public ::testing::TestWithParam<DbArt> {
 protected:
  void SetUp() override {
    db_ = std::make_unique<MErmDatenbank>(GetParam());
    // A skip leaves SetUp at once, so link_ stays null and the test body does not run. TearDown
    // still runs, which is why it must manage with an empty link_.
    if (!db_->Verfuegbar()) GTEST_SKIP() << db_->Grund();
    link_ = std::make_unique<TMErmUebergabe>();
    std::string fehler;
    // A failed connection is fatal here, so no test body runs with an unconnected link. The cause
    // goes into the message.
    ASSERT_TRUE(link_->Verbinden(db_->Zugang(), db_->Ordner(), &fehler)) << fehler;
  }
  void TearDown() override {
    // The link goes before the database it is connected to.
    link_.reset();
    db_.reset();
    // The accessory catalogues and set lists are program-wide and outlive the fixture. Emptying
    // them keeps the next test from passing on entries that this one loaded.
    ZubehoerKatalogeFuellen({});
    SetListenFuellen({});
  }

  // Gives a record with every text a save needs but no ids. A successful save writes KundeID,
  // ProjektID and DatumID into the record, and the year comes from the date, so it is not set
  // here.
  static TSpeicherDaten Satz(const std::string& kunde, const std::string& projekt,
                             const std::string& datum = "05.11.2024") {
    TSpeicherDaten r;
    r.Kunde = kunde;
    r.Projekt = projekt;
    r.Datum = datum;
    r.Beleg = "Angebot";
    r.Bearbeiter = "Hansen";
    r.AuftragsNr = "4711";
    r.VorgangsNr = "815";
    return r;
  }

  // A save with one detail without accessories.
  SpeicherErgebnis Speichern(TSpeicherDaten& r) {
    // The record is taken by reference because the save writes back into it: the ids, and the date
    // in its stored form. The designation PK-H1-6 and the count 2 are plain valid values, so a
    // test that fails here fails because of what it changed in the record or the database.
    TDetailListe det;
    det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
    return link_->WerteSpeichern(det, TDetailListe(), r);
  }

  // The name is put into the statement as it stands, since a table name cannot be a bound value.
  // Pass fixed names from the test code.
  int Anzahl(const char* tabelle) {
    return db_->Zahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle));
  }

  // Nothing of a save is left: no customer, project, document or row.
  void NichtsGeschrieben() {
    // Zusatz is not in this list because the rollback test drops that table before it calls this
    // check, and counting its rows would then be an error of its own.
    for (const char* t : {"Kunde", "Projekt", "ProjDatum", "Positionen", "Details",
                          "PosDetVerbindung", "DetZubVerbindung"}) {
      EXPECT_EQ(Anzahl(t), 0) << t;
    }
  }

  // Members are destroyed in reverse order, so with db_ declared first the link goes before its
  // database even without TearDown. Keep this order.
  std::unique_ptr<MErmDatenbank> db_;
  std::unique_ptr<TMErmUebergabe> link_;
};

// Both overloads keep the order of the rows, so a comparison with a list of names checks the
// sorting of the lookup as well as its content.
std::vector<std::string> Namen(const std::vector<KundeZeile>& z) {
  std::vector<std::string> n;
  for (const auto& k : z) n.push_back(k.Kunde);
  return n;
}
std::vector<std::string> Namen(const std::vector<ProjektZeile>& z) {
  std::vector<std::string> n;
  for (const auto& p : z) n.push_back(p.Projekt);
  return n;
}

TEST_P(MErmUebergabeTest, NewDatabaseHasStartValuesStaffCatalogueAndSets) {
  EXPECT_EQ(Anzahl("Startwerte"), 5);
  // The comparison is with an ordered list, so the names must come back sorted as well as
  // complete.
  EXPECT_EQ(link_->BearbeiterLaden(),
            (std::vector<std::string>{"Berger", "Hansen", "Ivarsen", "Krüger"}));

  const std::vector<TZubehoer> alle = link_->ZubehoerLaden();
  ASSERT_FALSE(alle.empty());
  // Starts at 1 because each item is compared with the one before it. Equal manufacturers may
  // follow each other, hence "less or equal". The assertion above keeps this from passing on an
  // empty list.
  for (std::size_t i = 1; i < alle.size(); ++i) {
    EXPECT_LE(alle[i - 1].GetHersteller(), alle[i].GetHersteller());
  }
  for (const TZubehoer& z : alle) {
    EXPECT_EQ(z.GetBezeichnung().find("ausgelaufen"), std::string::npos)
        << "an item no longer offered";
    // An item read from the catalogue has no quantity from a detail yet and starts with the count
    // 1.
    EXPECT_EQ(z.GetAnzahl(), 1);
  }
  // Fills the global lists that the checks below read, such as Zub_FHB. Without this call they
  // would be empty, since TearDown clears them after each test.
  link_->ZubehoerListenLaden();
  for (int32_t k = 0; k < ZubKatalogAnzahl; ++k) {
    EXPECT_FALSE(ZubKatalogListe(static_cast<ZubKatalog>(k)).empty()) << "catalogue " << k;
  }
  // Fatal, because the next lines index the list and would read past its end if it were shorter.
  ASSERT_EQ(Zub_FHB.size(), 2U);  // the third FHB item is no longer offered
  EXPECT_EQ(Zub_FHB[0].GetBezeichnung(), "Hinterschnittanker FHB 12x100 M12 (Demo)");
  EXPECT_EQ(Zub_FHB[0].GetArtikelnummer(), "D-10112");
  EXPECT_EQ(Zub_FHB[0].GetBohrlochtiefe(), 100);
  EXPECT_FLOAT_EQ(Zub_FHB[0].GetPreis(), 4.10f);

  link_->SetListenLaden();
  for (SetListe s :
       {SetListe::KPE, SetListe::KPH1, SetListe::KPH1A, SetListe::KPH2, SetListe::KPH2A}) {
    EXPECT_EQ(SetListeGlobal(s).size(), 1U) << SetListeSuchtext(s);
  }
  // The size checks above do not stop the test, so at(0) is used: on an empty list it throws
  // instead of reading invalid memory.
  const TSet& set = KPE_Sets.at(0);
  EXPECT_EQ(set.GetArtikelnummer(), "S-100");
  ASSERT_EQ(set.Zubehoer.size(), 3U);  // in their order in the set, with their counts
  EXPECT_EQ(set.Zubehoer[0].GetBezeichnung(), "Hinterschnittanker FHB 12x100 M12 (Demo)");
  EXPECT_EQ(set.Zubehoer[2].GetBezeichnung(), "Scheibe DIN 125 M12 (Demo)");
  EXPECT_EQ(set.Zubehoer[1].GetAnzahl(), 2);
  // "PKH1" is also the beginning of "PKH1A", so a search by the beginning alone could put the
  // other set into this list.
  EXPECT_EQ(KPH1_Sets[0].GetName(), "PKH1-Set Wand M12 (Demo)");  // not the PKH1A set
}

// Connecting must create the tables and start values just once. A second connection that filled
// them again would give ten start values instead of five, and one that made the tables anew would
// lose the saved document.
TEST_P(MErmUebergabeTest, ReconnectingToAnExistingDatabaseKeepsItsRows) {
  TSpeicherDaten r = Satz("Nordbau", "Halle 1");
  ASSERT_TRUE(Speichern(r).Erfolg);
  // The assignment destroys the old link, so the new one connects as a restarted program would,
  // with nothing kept in memory.
  link_ = std::make_unique<TMErmUebergabe>();
  ASSERT_TRUE(link_->Verbinden(db_->Zugang(), db_->Ordner()));
  EXPECT_EQ(Anzahl("Startwerte"), 5);
  EXPECT_EQ(Anzahl("ProjDatum"), 1);
  EXPECT_EQ(link_->JahrLaden(), std::vector<int32_t>{2024});
}

// Follows one save through all its tables. Two details give positions 1 and 2, the additional part
// takes number 3, and the joins below check that the keys tie each row to the right partner.
TEST_P(MErmUebergabeTest, TwoDetailsAndOneAdditionalPartGiveTheirRowsAndKeys) {
  TDetailListe det, zus;
  // The middle slot is empty on purpose: the accessories after a gap must still be written. The
  // counts 2 and 4 differ so that the rows can be told apart later.
  const TZubehoerArray zub = {TZubehoer::Neu("Sechskantmutter M12 (Demo)", "", "P", 2, 14, 1, 0),
                              std::nullopt,
                              TZubehoer::Neu("Scheibe DIN 125 M12 (Demo)", "", "U", 4, 26, 0, 0)};
  det.AddZub("pk-h1-6", "D0", "", "", "pk-h1-6", "", "P1", 4, 0, zub, 0, 0, 0, "", "");
  // Adds a second plate to the first detail. Its 2 pieces join the 4 on P1, so the position must
  // show 4 + 2 = 6 pieces and the plate text "P1, P2".
  det.Details[0].PlatteSetzen("P2", 1, 2, 0);
  det.Add("PK-DS-M12", "D1", "", "", "PK-DS-M12", "", "P1", 6, 0, 0, 0, 0, "", "");
  zus.Add("Ankerschiene VKA CE 28/15 L=150mm (Demo)", "Z1", "", "", "", "", "P1", 3, 0, 0, 0, 0, "",
          "");
  TSpeicherDaten r = Satz("Nordbau GmbH", "Halle 7");
  const SpeicherErgebnis e = link_->WerteSpeichern(det, zus, r);
  ASSERT_TRUE(e.Erfolg) << e.Fehler;
  EXPECT_FALSE(e.IdGrenze);
  // The order counts too: the notice about the customer comes before the one about the project.
  EXPECT_EQ(e.Hinweise, (std::vector<std::string>{"Der Kunde wird neu angelegt.",
                                                  "Das Projekt wird neu angelegt."}));
  EXPECT_GT(r.KundeID, 0);
  EXPECT_GT(r.ProjektID, 0);
  EXPECT_GT(r.DatumID, 0);

  // The document: ids, texts, the year from the date, the start values.
  const auto beleg = db_->Zeilen(
      QStringLiteral("SELECT d.DID, p.KID, d.ProjID, d.Datum, d.ZDatum, d.Jahr, d.Beleg, "
                     "d.Bearbeiter, d.Auftragsnummer, "
                     "d.VorgangsNr, d.BAnzahl, d.Verschnitt, d.Aufschlag, d.Rabatt, d.Kommentar, "
                     "d.Blockierung, d.Betonguete, "
                     "d.PlanungsZeit FROM ProjDatum d JOIN Projekt p ON p.ProjID = d.ProjID"));
  ASSERT_EQ(beleg.size(), 1U);
  const QVariantList& b = beleg[0];
  // The ids stored in the rows are compared with those written back into the record, so the caller
  // can rely on the record to find the document again.
  EXPECT_EQ(b[0].toInt(), r.DatumID);
  EXPECT_EQ(b[1].toInt(), r.KundeID);
  EXPECT_EQ(b[2].toInt(), r.ProjektID);
  EXPECT_EQ(b[3].toString(), "05.11.2024");
  EXPECT_EQ(b[4].toString(), "05.11.2024");
  EXPECT_EQ(b[5].toInt(), 2024);
  EXPECT_EQ(b[6].toString(), "Angebot");
  EXPECT_EQ(b[7].toString(), "Hansen");
  EXPECT_EQ(b[8].toString(), "4711");
  EXPECT_EQ(b[9].toString(), "815");
  EXPECT_DOUBLE_EQ(b[10].toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(b[11].toDouble(), 2.5);  // "2,5" in Startwerte
  EXPECT_DOUBLE_EQ(b[12].toDouble(), 15.0);
  EXPECT_DOUBLE_EQ(b[13].toDouble(), 0.0);
  EXPECT_EQ(b[14].toString(), "Generiert aus Karvelo-Daten");
  EXPECT_EQ(b[15].toString(), "");
  EXPECT_EQ(b[16].toString(), "C20/25");
  EXPECT_EQ(b[17].toString(), "0:00");

  // Positions FT1 and FT2, each linked to its own detail row.
  const auto pos = db_->Zeilen(QStringLiteral(
      "SELECT p.Position, p.PAnzahl, p.WAnzahl, p.Bezeichnung, p.SkizzeText, p.Skizze, p.PL, "
      "p.BWAendern, "
      "p.Material, d.Detail, d.Anzahl, d.DetailBezeichnung, v.Anzahl, p.DatumID, d.DatumID "
      "FROM PosDetVerbindung v JOIN Positionen p ON p.PosID = v.PosID JOIN Details d ON d.DetailID "
      "= v.DetailID "
      "ORDER BY p.Position"));
  // The join shows just the linked rows. Together with the two table counts below it proves that
  // there is no position or detail without a link: such a row would raise its table's count to 3
  // but not the size of this result.
  ASSERT_EQ(pos.size(), 2U);
  EXPECT_EQ(Anzahl("Positionen"), 2);
  EXPECT_EQ(Anzahl("Details"), 2);
  EXPECT_EQ(pos[0][0].toString(), "FT1");
  EXPECT_EQ(pos[0][1].toInt(), 6);
  EXPECT_EQ(pos[0][2].toInt(), 6);
  EXPECT_EQ(pos[0][3].toString(), "PK-H1-6");  // in capitals
  EXPECT_EQ(pos[0][4].toString(), "P1, P2");
  // The yes/no values of a position are stored as the texts "True" and "False", so they are
  // compared as texts, with their capitals.
  EXPECT_EQ(pos[0][5].toString(), "True");
  EXPECT_EQ(pos[0][6].toString(), "P");
  EXPECT_EQ(pos[0][7].toString(), "False");
  EXPECT_EQ(pos[0][8].toString(), "1.XXXX");
  EXPECT_EQ(pos[0][9].toString(), "D0");
  EXPECT_EQ(pos[0][10].toInt(), 6);
  EXPECT_EQ(pos[0][11].toString(), "PK-H1-6");
  // The link between position and detail holds 1 and not 6. The number of pieces is already in
  // both rows, and a 6 here would count it twice.
  EXPECT_EQ(pos[0][12].toInt(), 1);
  EXPECT_EQ(pos[0][13].toInt(), r.DatumID);
  EXPECT_EQ(pos[0][14].toInt(), r.DatumID);
  EXPECT_EQ(pos[1][0].toString(), "FT2");
  EXPECT_EQ(pos[1][9].toString(), "D1");

  // The first detail's two accessories (the empty slot gives nothing).
  const auto zubs = db_->Zeilen(QStringLiteral(
      "SELECT d.Detail, z.Bezeichnung, v.Anzahl, v.PL, v.Feld FROM DetZubVerbindung v JOIN Details "
      "d ON "
      "d.DetailID = v.DetailID JOIN Zubehoer z ON z.ZID = v.ZubehoerID ORDER BY v.Anzahl"));
  // Sorted by count, the nut with 2 comes before the washer with 4, which makes the indexes below
  // certain on every database.
  ASSERT_EQ(zubs.size(), 2U);
  EXPECT_EQ(zubs[0][0].toString(), "D0");
  EXPECT_EQ(zubs[0][1].toString(), "Sechskantmutter M12 (Demo)");
  EXPECT_EQ(zubs[0][2].toInt(), 2);
  EXPECT_EQ(zubs[0][3].toString(), "P");
  EXPECT_EQ(zubs[1][2].toInt(), 4);
  EXPECT_EQ(zubs[1][3].toString(), "U");

  // The additional part: position 3, with the catalogue's price, weight and
  // packing unit.
  const auto z =
      db_->Zeilen(QStringLiteral("SELECT s.Position, s.Anzahl, s.Preis, s.Gewicht, s.PL, s.Rabatt, "
                                 "s.DatumID, z.Bezeichnung FROM Zusatz s "
                                 "JOIN Zubehoer z ON z.ZID = s.ZubehoerID"));
  ASSERT_EQ(z.size(), 1U);
  // The number goes on from the two details, but it is stored as plain "3", without the "FT" that
  // detail positions carry.
  EXPECT_EQ(z[0][0].toString(), "3");
  EXPECT_EQ(z[0][1].toInt(), 3);
  EXPECT_DOUBLE_EQ(z[0][2].toDouble(), 14.0);
  EXPECT_DOUBLE_EQ(z[0][3].toDouble(), 1.3);
  EXPECT_EQ(z[0][4].toString(), "D");
  EXPECT_DOUBLE_EQ(z[0][5].toDouble(), 0.0);
  EXPECT_EQ(z[0][6].toInt(), r.DatumID);
}

// Names may contain characters that mean something in SQL or in a LIKE pattern. They must be
// stored unchanged, and in a search they must stand for themselves.
TEST_P(MErmUebergabeTest, TextsWithQuotesPercentAndUnderscoreRoundTripAndMatchOnlyThemselves) {
  // The second entry is the counterpart to the first: it matches wherever a wildcard is not
  // escaped, and so shows the mistake. The third differs from the first in the apostrophe.
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"O'Brien & Söhne 100% _Bau_", "Halle \"Nord\" 50_50 \\ Süd"},
      {"1000 Baus", "Halle Nord 50x50"},
      {"Obrien", "Halle"},
  };
  for (const auto& [kunde, projekt] : faelle) {
    TSpeicherDaten r = Satz(kunde, projekt);
    ASSERT_TRUE(Speichern(r).Erfolg) << kunde;
  }
  EXPECT_EQ(Namen(link_->KundeLaden(0, {})),
            (std::vector<std::string>{"1000 Baus", "O'Brien & Söhne 100% _Bau_", "Obrien"}));
  // Taken as a pattern, "100%" would also find "1000 Baus", and "_bau_" would match its " Baus",
  // since an underscore stands for one arbitrary character. The single expected name rules both
  // out.
  for (const auto& [suche, erwartet] :
       std::vector<std::pair<std::string, std::string>>{{"100%", "O'Brien & Söhne 100% _Bau_"},
                                                        {"_bau_", "O'Brien & Söhne 100% _Bau_"},
                                                        {"'", "O'Brien & Söhne 100% _Bau_"},
                                                        {"0 b", "1000 Baus"}}) {
    SCOPED_TRACE(suche);
    EXPECT_EQ(Namen(link_->KundeLaden(0, {suche, ""})), std::vector<std::string>{erwartet});
  }
  // The second search field looks in the project names but the answer is still customers. As a
  // pattern "50_50" would also match "50x50". The backslash needs care because it is PostgreSQL's
  // default escape character in LIKE.
  for (const auto& [suche, erwartet] :
       std::vector<std::pair<std::string, std::string>>{{"50_50", "O'Brien & Söhne 100% _Bau_"},
                                                        {"\"nord\"", "O'Brien & Söhne 100% _Bau_"},
                                                        {"\\", "O'Brien & Söhne 100% _Bau_"},
                                                        {"50x", "1000 Baus"}}) {
    SCOPED_TRACE(suche);
    EXPECT_EQ(Namen(link_->KundeLaden(0, {"", suche})), std::vector<std::string>{erwartet});
  }
  const auto k = link_->KundeLaden(0, {"'", ""});
  ASSERT_EQ(k.size(), 1U);
  EXPECT_EQ(Namen(link_->ProjektLaden(k[0].KID, {}, 0)),
            std::vector<std::string>{"Halle \"Nord\" 50_50 \\ Süd"});
  // Saving again finds the same customer and project by their names.
  TSpeicherDaten r = Satz(faelle[0].first, faelle[0].second);
  const SpeicherErgebnis e = Speichern(r);
  ASSERT_TRUE(e.Erfolg);
  // No notices means that nothing was created: the save found both rows, although the names
  // contain quotes, percent and underscore.
  EXPECT_TRUE(e.Hinweise.empty());
  EXPECT_EQ(r.KundeID, k[0].KID);
  EXPECT_EQ(Anzahl("Kunde"), 3);
}

TEST_P(MErmUebergabeTest, CustomerAndProjectAreFoundWithoutRegardToCase) {
  TSpeicherDaten a = Satz("Nordbau GmbH", "Halle 1");
  ASSERT_TRUE(Speichern(a).Erfolg);
  TSpeicherDaten b = Satz("NORDBAU GMBH", "halle 1");
  const SpeicherErgebnis e = Speichern(b);
  ASSERT_TRUE(e.Erfolg);
  EXPECT_TRUE(e.Hinweise.empty());
  EXPECT_EQ(b.KundeID, a.KundeID);
  EXPECT_EQ(b.ProjektID, a.ProjektID);
  // A new project of that customer: only the project notice.
  TSpeicherDaten c = Satz("nordbau gmbh", "Halle 2");
  // The project search is tied to the customer, so an existing customer in other capitals gets a
  // second project and no second customer row.
  EXPECT_EQ(Speichern(c).Hinweise, std::vector<std::string>{"Das Projekt wird neu angelegt."});
  EXPECT_EQ(c.KundeID, a.KundeID);
  EXPECT_EQ(Anzahl("Projekt"), 2);
}

TEST_P(MErmUebergabeTest, NamesAreTheSameByOneRuleOnEveryDatabase) {
  // Each group is one customer, whatever the case in any script, the
  // normal form (a combining diaeresis), the blanks at the ends, the white
  // space inside and the characters that are not shown; the
  // groups are different customers. The first name of a group is stored,
  // without its blanks.
  const std::vector<std::vector<std::string>> kunden = {
      {" Müller", "MÜLLER", "müller ", "Mu\u0308ller", "MU\u0308LLER"},
      {"Muller", "MULLER"},
      {"Ærø", "ÆRØ", "ærø"},
      {"Aero"},
      {"Straße", "STRASSE"},
      {"Fensterbau Nord ", "Fensterbau Nord", "FENSTERBAU NORD"},
      // White space inside a name is one blank, whatever it is and however
      // long; characters that are not shown do not count.
      {"Müller Bau", "Müller\u00A0Bau", "Müller\tBau", "Müller  Bau", "Müller\u3000Bau",
       "MÜLLER \u00A0 BAU", "Mül\u200Bler Bau", "Mül\u00ADler Bau", "Müller\u2060 Bau",
       "\u200BMüller Bau\uFEFF"},
      {"MüllerBau"},
  };
  // Holds one customer id per group, taken from the first name saved. The save is asserted before
  // that, so ids.back() is not reached with an empty list.
  std::vector<int32_t> ids;
  for (const auto& gruppe : kunden) {
    for (std::size_t i = 0; i < gruppe.size(); ++i) {
      SCOPED_TRACE(gruppe[i]);
      TSpeicherDaten r = Satz(gruppe[i], "Halle 1");
      const SpeicherErgebnis e = Speichern(r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler;
      if (i == 0) {
        EXPECT_EQ(e.Hinweise, (std::vector<std::string>{"Der Kunde wird neu angelegt.",
                                                        "Das Projekt wird neu angelegt."}));
        ids.push_back(r.KundeID);
      } else {
        EXPECT_TRUE(e.Hinweise.empty());
        EXPECT_EQ(r.KundeID, ids.back());
      }
    }
  }
  EXPECT_EQ(Anzahl("Kunde"), static_cast<int>(kunden.size()));
  // The stored names have lost their outer blanks. The order follows character codes: "Ærø" stands
  // last and not beside "Aero", and "Müller Bau" comes before "MüllerBau" because a blank sorts
  // before letters. A server's own language sorting could give another order.
  EXPECT_EQ(Namen(link_->KundeLaden(0, {})),
            (std::vector<std::string>{"Aero", "Fensterbau Nord", "Muller", "Müller", "Müller Bau",
                                      "MüllerBau", "Straße", "Ærø"}));
  // Projects of one customer alike.
  const std::vector<std::vector<std::string>> projekte = {
      {"Halle Süd", "HALLE SÜD", "Halle Süd ", " halle su\u0308d"}, {"Halle Sud"}};
  std::vector<int32_t> projektIds;
  for (const auto& gruppe : projekte) {
    for (const std::string& name : gruppe) {
      SCOPED_TRACE(name);
      TSpeicherDaten r = Satz("Müller", name);
      ASSERT_TRUE(Speichern(r).Erfolg);
      // All projects are saved under the first customer, which already has "Halle 1" from the loop
      // above. That is why the list at the end has three names, not two.
      EXPECT_EQ(r.KundeID, ids[0]);
      // Comparing addresses finds the first name of the group. It works because the loop variable
      // is a reference to the element in the vector; with a copy the addresses would differ and no
      // id would be recorded.
      if (&name == &gruppe.front()) projektIds.push_back(r.ProjektID);
      EXPECT_EQ(r.ProjektID, projektIds.back());
    }
  }
  EXPECT_EQ(Namen(link_->ProjektLaden(ids[0], {}, 0)),
            (std::vector<std::string>{"Halle 1", "Halle Sud", "Halle Süd"}));
}

// n characters, each two bytes in UTF-8: a limit counts characters.
std::string Text(std::size_t n) {
  // Text(150) has 300 bytes, so a check that counted bytes would refuse a text that still fits.
  std::string t;
  for (std::size_t i = 0; i < n; ++i) t += "Ü";
  return t;
}

TEST_P(MErmUebergabeTest, EveryTextTheSaveWritesIsHeldToOneLimitBeforeAnythingIsSent) {
  // At its limit each text is stored whole (the staff member as long as the
  // project header allows), one character more is refused with the field
  // (named in the user's language) and its limit, on every database.
  struct Fall {
    const char* feld;   // as the cause names it, in German
    const char* field;  // and in English
    int grenze;
    // Puts a text of n characters into the one field the case is about. The other texts keep their
    // short valid values, so a refusal can come from this field alone.
    std::function<void(TSpeicherDaten&, TDetailListe&, std::size_t)> setzen;
  };
  // The staff member has to stay the first case: the check after the loop reads the first stored
  // document and expects its 150 characters there.
  const std::vector<Fall> faelle = {
      {"Bearbeiter (Projektdaten)", "Staff member (project data)", 150,
       [](TSpeicherDaten& r, TDetailListe&, std::size_t n) { r.Bearbeiter = Text(n); }},
      {"Kunde", "Customer", 150,
       [](TSpeicherDaten& r, TDetailListe&, std::size_t n) { r.Kunde = Text(n); }},
      {"Projekt", "Project", 150,
       [](TSpeicherDaten& r, TDetailListe&, std::size_t n) { r.Projekt = Text(n); }},
      {"Beleg", "Document", 200,
       [](TSpeicherDaten& r, TDetailListe&, std::size_t n) { r.Beleg = Text(n); }},
      {"AuftragsNr.", "Order number", 20,
       [](TSpeicherDaten& r, TDetailListe&, std::size_t n) { r.AuftragsNr = Text(n); }},
      {"VorgangsNr.", "Process number", 20,
       [](TSpeicherDaten& r, TDetailListe&, std::size_t n) { r.VorgangsNr = Text(n); }},
      {"Bezeichnung des Details D0", "Designation of the detail D0", 255,
       [](TSpeicherDaten&, TDetailListe& d, std::size_t n) { d.Details[0].Bezeichnung = Text(n); }},
      {"Name des Details", "Name of the detail", 50,
       [](TSpeicherDaten&, TDetailListe& d, std::size_t n) { d.Details[0].Name = Text(n); }},
  };
  int gespeichert = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    // With 0 the text is exactly as long as the limit and must be stored; with 1 it is one
    // character too long. For the customer that is 150 and 151.
    for (const int mehr : {0, 1}) {
      TSpeicherDaten r = Satz("Nordbau", "Halle 1");
      TDetailListe det;
      det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
      f.setzen(r, det, static_cast<std::size_t>(f.grenze + mehr));
      const SpeicherErgebnis e = link_->WerteSpeichern(det, TDetailListe(), r);
      if (mehr == 0) {
        EXPECT_TRUE(e.Erfolg) << e.Fehler;
        // Counts the documents stored so far, so that each refused save can be checked for having
        // added none.
        ++gespeichert;
        continue;
      }
      EXPECT_FALSE(e.Erfolg);
      EXPECT_EQ(e.Ursache.Text(kDeutsch), "Zu lang für die Datenbank: " + std::string(f.feld) +
                                              " (höchstens " + std::to_string(f.grenze) +
                                              " Zeichen)");
      EXPECT_EQ(e.Ursache.Text(kEnglisch), "Too long for the database: " + std::string(f.field) +
                                               " (at most " + std::to_string(f.grenze) +
                                               " characters)");
      EXPECT_EQ(Anzahl("ProjDatum"), gespeichert);
    }
  }
  EXPECT_EQ(db_->Wert("SELECT Bearbeiter FROM ProjDatum ORDER BY DID").toString(),
            QString::fromStdString(Text(150)));
  // The rest needs a column with an enforced length. SQLite does not enforce the length given in
  // VARCHAR and cannot change a column's type with ALTER COLUMN.
  if (GetParam() != DbArt::PostgreSQL) return;
  // A database made when the staff member's column was narrower: its own
  // limit holds, told before anything is sent.
  db_->Sql("UPDATE ProjDatum SET Bearbeiter = 'Hansen'");
  // The stored texts have to be shortened before this: PostgreSQL refuses to narrow a column while
  // a row, like the one with 150 characters, does not fit.
  db_->Sql("ALTER TABLE ProjDatum ALTER COLUMN Bearbeiter TYPE VARCHAR(100)");
  db_->Schliessen();
  // A new link is connected after the change, so that it meets the narrower column from the start.
  link_ = std::make_unique<TMErmUebergabe>();
  ASSERT_TRUE(link_->Verbinden(db_->Zugang(), db_->Ordner()));
  // "Südbau" is a new customer. If the length were checked after the customer had been inserted,
  // this count would rise although the save is refused.
  const int kunden = Anzahl("Kunde");
  TSpeicherDaten r = Satz("Südbau", "Halle 1");
  r.Bearbeiter = Text(101);
  const SpeicherErgebnis e = Speichern(r);
  EXPECT_FALSE(e.Erfolg);
  EXPECT_EQ(e.Ursache.Text(kEnglisch),
            "Too long for the database: Staff member (project data) (at most 100 characters)");
  EXPECT_EQ(Anzahl("Kunde"), kunden);
  EXPECT_EQ(Anzahl("ProjDatum"), gespeichert);
  // The same record with 100 characters goes through, so the limit in force is the column's 100
  // and not the usual 150.
  r.Bearbeiter = Text(100);
  EXPECT_TRUE(Speichern(r).Erfolg);
}

TEST_P(MErmUebergabeTest, FewerThanFiveStartValuesFailAndWriteNothing) {
  // Removes the start value with the highest id, whatever the ids are, and leaves four of the five
  // that a save needs.
  db_->Sql(QStringLiteral("DELETE FROM Startwerte WHERE ID = (SELECT MAX(ID) FROM Startwerte)"));
  ASSERT_EQ(Anzahl("Startwerte"), 4);
  TSpeicherDaten r = Satz("Nordbau", "Halle 1");
  const SpeicherErgebnis e = Speichern(r);
  EXPECT_FALSE(e.Erfolg);
  EXPECT_NE(e.Fehler.find("Startwerte"), std::string::npos) << e.Fehler;
  // A failed save must not leave an id in the record, or the caller would take the customer for a
  // stored one.
  EXPECT_EQ(r.KundeID, 0);
  NichtsGeschrieben();
}

TEST_P(MErmUebergabeTest, AFailurePartWayRollsTheWholeSaveBack) {
  // The list of additional parts below holds a part that is in the catalogue, so the save needs
  // this table and fails without it.
  db_->Sql(QStringLiteral("DROP TABLE Zusatz"));
  db_->Schliessen();
  TDetailListe det, zus;
  det.AddZub("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0,
             {TZubehoer::Neu("Sechskantmutter M12 (Demo)", "", "P", 2, 14, 1, 0)}, 0, 0, 0, "", "");
  zus.Add("Ankerschiene VKA CE 28/15 L=150mm (Demo)", "Z1", "", "", "", "", "P1", 3, 0, 0, 0, 0, "",
          "");
  TSpeicherDaten r = Satz("Nordbau", "Halle 1");
  const SpeicherErgebnis e = link_->WerteSpeichern(det, zus, r);
  EXPECT_FALSE(e.Erfolg);
  EXPECT_FALSE(e.Fehler.empty());
  NichtsGeschrieben();
  // With the table back, the same link stores the same save.
  for (const std::string& t : SqlDialekt(GetParam()).Schema()) {
    // Comparing at position 0 tests how the statement begins. The blank after the name keeps out a
    // table whose name merely starts with "Zusatz".
    if (t.rfind("CREATE TABLE Zusatz ", 0) == 0) db_->Sql(QString::fromStdString(t));
  }
  // The link and the record are used again just as the failed save left them. This would not work
  // if the link were stuck in the broken transaction.
  const SpeicherErgebnis wieder = link_->WerteSpeichern(det, zus, r);
  EXPECT_TRUE(wieder.Erfolg) << wieder.Fehler;
  EXPECT_EQ(Anzahl("ProjDatum"), 1);
  EXPECT_EQ(Anzahl("Zusatz"), 1);
}

TEST_P(MErmUebergabeTest, ACustomerWithoutAValidIdEndsTheSaveWithFailure) {
  // Puts in a customer with the id 0 by hand. Valid ids are greater than 0, so a project must not
  // be attached to it.
  db_->Sql(QStringLiteral("INSERT INTO Kunde(KID, Kunde) VALUES(0, 'Null GmbH')"));
  TSpeicherDaten r = Satz("Null GmbH", "Halle 1");
  const SpeicherErgebnis e = Speichern(r);
  EXPECT_FALSE(e.Erfolg);
  // Kunde is not counted, because it holds the row inserted above. What matters is that nothing
  // follows it.
  EXPECT_EQ(Anzahl("Projekt"), 0);
  EXPECT_EQ(Anzahl("ProjDatum"), 0);
}

TEST_P(MErmUebergabeTest, InvalidDateFailsAndDatesAreStoredInOneForm) {
  // In turn: a day that does not exist, no date, the year in front, and a year with three digits.
  for (const char* falsch : {"31.02.2024", "", "2024-11-05", "5.11.024"}) {
    TSpeicherDaten r = Satz("Nordbau", "Halle 1", falsch);
    EXPECT_FALSE(Speichern(r).Erfolg) << falsch;
  }
  NichtsGeschrieben();
  // Read with the day first, without leading zeros and with a two-digit year: 5/1/25 becomes
  // 05.01.2025. The save writes that form into the record as well as into the table.
  TSpeicherDaten r = Satz("Nordbau", "Halle 1", "5/1/25");
  ASSERT_TRUE(Speichern(r).Erfolg);
  EXPECT_EQ(r.Datum, "05.01.2025");
  const auto z = db_->Zeilen(QStringLiteral("SELECT Datum, Jahr FROM ProjDatum"));
  EXPECT_EQ(z[0][0].toString(), "05.01.2025");
  EXPECT_EQ(z[0][1].toInt(), 2025);
}

TEST_P(MErmUebergabeTest, DocumentId99999ShowsTheLimitButIsStored) {
  // Sets the id the next document will get, so that two saves are enough to reach the limit from
  // just below.
  db_->NaechsteBelegId(99998);
  TSpeicherDaten r = Satz("Nordbau", "Halle 1");
  SpeicherErgebnis e = Speichern(r);
  ASSERT_TRUE(e.Erfolg);
  EXPECT_EQ(r.DatumID, 99998);
  EXPECT_FALSE(e.IdGrenze);
  // Saving the same record again does not overwrite the first document. It adds a new one, whose
  // id replaces the old one in the record.
  e = Speichern(r);
  ASSERT_TRUE(e.Erfolg);
  EXPECT_EQ(r.DatumID, 99999);
  // The limit is a notice and not an error: Erfolg stays true and the document is in the database.
  EXPECT_TRUE(e.IdGrenze);
}

TEST_P(MErmUebergabeTest, AccessoriesAndAdditionalPartsNotInTheCatalogueAreLeftOut) {
  TDetailListe det, zus;
  det.AddZub("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0,
             {TZubehoer::Neu("Gibt es nicht", "", "P", 2, 14, 1, 0),
              TZubehoer::Neu("scheibe din 125 m12 (demo)", "", "P", 8, 26, 0, 0)},
             0, 0, 0, "", "");
  // Not found by designation or built-in part: no row and no number used.
  zus.Add("Sonderteil", "Z1", "Konsole-K9", "", "", "", "P1", 1, 0, 0, 0, 0, "", "");
  // An assembly part has no built-in part: an empty text matches nothing.
  zus.Add("Montageteil", "Z2", "", "", "Konsole", "", "P1", 1, 0, 0, 0, 0, "", "");
  // Found by its built-in part, the hyphens read as blanks.
  zus.Add("Schiene oben", "Z3", "VKA-CE 28/15", "", "", "", "P1", 2, 0, 0, 0, 0, "", "");
  TSpeicherDaten r = Satz("Nordbau", "Halle 1");
  const SpeicherErgebnis e = link_->WerteSpeichern(det, zus, r);
  // Parts that are not in the catalogue do not end the save; it succeeds without them.
  ASSERT_TRUE(e.Erfolg) << e.Fehler;
  const auto links = db_->Zeilen(QStringLiteral("SELECT Anzahl FROM DetZubVerbindung"));
  ASSERT_EQ(links.size(), 1U);  // the designation is found without regard to case
  EXPECT_EQ(links[0][0].toInt(), 8);
  const auto z =
      db_->Zeilen(QStringLiteral("SELECT s.Position, s.Anzahl, z.Bezeichnung FROM Zusatz s JOIN "
                                 "Zubehoer z ON z.ZID = s.ZubehoerID"));
  ASSERT_EQ(z.size(), 1U);
  EXPECT_EQ(z[0][0].toString(), "2");  // FT1, then the first additional position found
  EXPECT_EQ(z[0][1].toInt(), 2);
  // "Schiene oben" is not in the catalogue, so the built-in part decides: "VKA-CE 28/15" becomes
  // "VKA CE 28/15", which is contained in this designation.
  EXPECT_EQ(z[0][2].toString(), "Ankerschiene VKA CE 28/15 L=150mm (Demo)");
}

TEST_P(MErmUebergabeTest, SearchTreeLookupsByYearCustomerAndProject) {
  // The data is chosen for its overlaps: P1 has documents in two years, 2024 has three documents
  // of two customers, and one customer is named like a year.
  const std::vector<std::tuple<std::string, std::string, std::string>> belege = {
      {"Alpha Bau", "P1", "03.02.2023"},
      {"2024", "Q", "05.11.2024"},
      {"Beta", "R", "01.01.2025"},
      {"Alpha Bau", "P1", "5.11.24"},
      {"Alpha Bau", "P2", "06.11.2024"}};
  for (const auto& [kunde, projekt, datum] : belege) {
    TSpeicherDaten r = Satz(kunde, projekt, datum);
    ASSERT_TRUE(Speichern(r).Erfolg) << kunde << " " << datum;
  }
  db_->Sql(QStringLiteral("UPDATE ProjDatum SET Blockierung = 'Block' WHERE Datum = '06.11.2024'"));
  // Each year comes once and in order, though three of the five documents are from 2024.
  EXPECT_EQ(link_->JahrLaden(), (std::vector<int32_t>{2023, 2024, 2025}));
  const auto k2024 = link_->KundeLaden(2024, {});
  EXPECT_EQ(Namen(k2024), (std::vector<std::string>{"2024", "Alpha Bau"}));
  // The year 0 stands for all years, here and in the project and date lookups.
  EXPECT_EQ(Namen(link_->KundeLaden(0, {})),
            (std::vector<std::string>{"2024", "Alpha Bau", "Beta"}));
  // The customer named "2024" is a customer with its project.
  EXPECT_EQ(Namen(link_->ProjektLaden(k2024[0].KID, {}, 2024)), std::vector<std::string>{"Q"});
  const int32_t alpha = k2024[1].KID;
  EXPECT_EQ(Namen(link_->ProjektLaden(alpha, {}, 2024)), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(Namen(link_->ProjektLaden(alpha, {}, 2023)), std::vector<std::string>{"P1"});
  // The projects come sorted by name, so p[0] is P1 with two documents and p[1] is P2, the blocked
  // one.
  const auto p = link_->ProjektLaden(alpha, {}, 0);
  ASSERT_EQ(p.size(), 2U);
  const auto alle = link_->DatumLaden(p[0].ProjID, 0);
  ASSERT_EQ(alle.size(), 2U);
  // The documents of a project come in the order of their ids, which here is the order of saving.
  EXPECT_LT(alle[0].DID, alle[1].DID);
  EXPECT_EQ(alle[0].Datum, "03.02.2023");
  const auto d2024 = link_->DatumLaden(p[0].ProjID, 2024);
  ASSERT_EQ(d2024.size(), 1U);
  EXPECT_EQ(d2024[0].Datum, "05.11.2024");
  EXPECT_EQ(d2024[0].Beleg, "Angebot");
  EXPECT_EQ(d2024[0].Bearbeiter, "Hansen");
  EXPECT_EQ(d2024[0].Auftragsnummer, "4711");
  EXPECT_EQ(d2024[0].VorgangsNr, "815");
  EXPECT_EQ(d2024[0].Blockierung, "");
  EXPECT_EQ(link_->DatumLaden(p[1].ProjID, 2024).at(0).Blockierung, "Block");

  // The search: parts of names without regard to case, over all years.
  EXPECT_EQ(Namen(link_->KundeLaden(0, {"ALP", ""})), std::vector<std::string>{"Alpha Bau"});
  // Only the project field is filled, and an empty field does not restrict the search. "q" finds
  // the project "Q", and the answer is its customer.
  EXPECT_EQ(Namen(link_->KundeLaden(0, {"", "q"})), std::vector<std::string>{"2024"});
  EXPECT_EQ(Namen(link_->ProjektLaden(alpha, {"", "2"}, 0)), std::vector<std::string>{"P2"});
  // The project lookup joins the customer: a search for another customer's
  // name finds no project of this one.
  const int32_t beta = link_->KundeLaden(2025, {}).at(0).KID;
  EXPECT_TRUE(link_->ProjektLaden(beta, {"Alpha", ""}, 0).empty());
  EXPECT_EQ(Namen(link_->ProjektLaden(beta, {"bet", ""}, 0)), std::vector<std::string>{"R"});
}

// Runs every parameterised case above once per database. A new kind of database needs just one
// more value here.
INSTANTIATE_TEST_SUITE_P(Datenbanken, MErmUebergabeTest,
                         ::testing::Values(DbArt::SQLite, DbArt::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbArt>& i) {
                           // The name becomes part of the test's name, so it must be unique and
                           // consist of letters, digits and underscores.
                           return test::DbArtName(i.param);
                         });

// --- Without a database --------------------------------------------------------

TEST(MErmOhneDatenbank, ComponentsRefusingLeaveTheLinkInactiveWithEmptyAnswers) {
  QTemporaryDir ordner;
  const std::vector<DatenbankZugang> faelle = {
      {"QDB2", "", 0, "Massenermittlung"},  // a driver the program does not speak
      {"QPSQL", "localhost", 0, ""},        // no database name
  };
  for (const DatenbankZugang& z : faelle) {
    SCOPED_TRACE(z.Treiber);
    TMErmUebergabe link;
    std::string fehler;
    // A connection that cannot even be tried is reported by false and a cause. This differs from
    // the next test, where opening the database fails and raises an exception.
    EXPECT_FALSE(link.Verbinden(z, ordner.path(), &fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_FALSE(link.Verbunden());
    // Every lookup answers with an empty list instead of throwing, so callers need not ask first
    // whether the link is connected.
    EXPECT_TRUE(link.JahrLaden().empty());
    EXPECT_TRUE(link.KundeLaden(0, {}).empty());
    EXPECT_TRUE(link.BearbeiterLaden().empty());
    EXPECT_TRUE(link.ZubehoerLaden().empty());
    EXPECT_TRUE(link.SetsLaden().empty());
    TSpeicherDaten r;
    // The date is valid, so it cannot be what makes the save fail.
    r.Datum = "05.11.2024";
    const SpeicherErgebnis e = link.WerteSpeichern(TDetailListe(), TDetailListe(), r);
    EXPECT_FALSE(e.Erfolg);
    EXPECT_FALSE(e.Fehler.empty());
  }
}

TEST(MErmOhneDatenbank, ADatabaseThatCannotBeOpenedRaises) {
  QTemporaryDir ordner;
  // A file where the data folder should be.
  QFile datei(ordner.filePath("kein_ordner"));
  // With a plain file of that name in the way, the folder "unter" cannot be created below it. A
  // folder that was merely missing might be created, and opening would then succeed.
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.close();
  TMErmUebergabe link;
  EXPECT_THROW(
      link.Verbinden({"QSQLITE", "", 0, "Massenermittlung"}, ordner.filePath("kein_ordner/unter")),
      DatabaseError);
  // After the exception the link must count as unconnected. The same object is then used for the
  // second attempt.
  EXPECT_FALSE(link.Verbunden());
  // A server that does not answer on that port.
  EXPECT_THROW(link.Verbinden({"QPSQL", "127.0.0.1", 1, "Massenermittlung"}, ordner.path()),
               DatabaseError);
  EXPECT_FALSE(link.Verbunden());
}

TEST(MErmOhneDatenbank, TheEmbeddedFileLiesInTheDataFolder) {
  // The folder is just a text for building the path; it need not exist on the machine that runs
  // the test.
  const QString ordner = QStringLiteral("/home/x/.local/share/KARVELOstructor");
  // A name without an ending gets ".sqlite". One that has an ending, like "mengen.db", is kept as
  // it is, and an absolute path is used without the data folder.
  EXPECT_EQ(TMErmUebergabe::SqliteDatei({"QSQLITE", "", 0, "Massenermittlung"}, ordner),
            ordner + "/Massenermittlung.sqlite");
  EXPECT_EQ(TMErmUebergabe::SqliteDatei({"QSQLITE", "", 0, "mengen.db"}, ordner),
            ordner + "/mengen.db");
  EXPECT_EQ(TMErmUebergabe::SqliteDatei({"QSQLITE", "", 0, "/srv/daten/mengen.db"}, ordner),
            QStringLiteral("/srv/daten/mengen.db"));
}

}  // namespace m_erm_uebergabe_test
}  // namespace
}  // namespace karvelo
