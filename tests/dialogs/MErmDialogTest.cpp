// The quantity save dialog on an embedded quantity database: the year tree,
// customers and projects chosen in it, the document list with its status,
// the search, the key filters and the date check of OK.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialoglogik/ProjektLogik.h"
#include "dialogs/TF_MErm.h"
#include "quantities/BelegDatum.h"
#include "quantities/MErmUebergabe.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/Klartext.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_TF_MErm.h"

namespace karvelo {
namespace {
// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace m_erm_dialog_test {

// Saves six documents through the real link into an SQLite file in a temporary folder and sets up
// the dialog on them, with 2024 as current year. The tests then work on the controls as a user
// would and read back the tree, the list and the record MErm_Speicherung.
class MErmDialogTest : public test::GlobalsTest {
 protected:
  void SetUp() override {
    // The driver must be chosen before connecting; with SQLite the database is a file in the
    // test's own folder and needs no server.
    zugang_.Treiber = "QSQLITE";
    ASSERT_TRUE(link_.Verbinden(zugang_, ordner_.path()));
    // Customer, project, date and lock text. Alpha Bau has one document in 2023 and three in 2024,
    // two of them locked; one customer is named like a year; Beta's only document lies after the
    // dialog's current year.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> belege = {
        {"Alpha Bau", "P1", "03.02.2023", ""},
        {"Alpha Bau", "P1", "05.11.2024", ""},
        {"Alpha Bau", "P1", "06.11.2024", "Block"},
        {"Alpha Bau", "P1", "07.11.2024", "Hansen"},
        {"2024", "Q", "05.11.2024", ""},
        {"Beta", "R", "01.01.2025", ""}};
    for (const auto& [kunde, projekt, datum, sperre] : belege) {
      TSpeicherDaten r;
      r.Kunde = kunde;
      r.Projekt = projekt;
      r.Datum = datum;
      r.Beleg = "Beleg " + datum;
      r.Bearbeiter = "Berger";
      TDetailListe det;
      det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
      // The save writes the id of the new document into r, and the lock below is set by that id.
      const SpeicherErgebnis e = link_.WerteSpeichern(det, TDetailListe(), r);
      ASSERT_TRUE(e.Erfolg) << e.Fehler;
      if (!sperre.empty()) Sperren(r.DatumID, sperre);
    }
    // The dialog reads these when it is shown, so they are set before any test calls Zeigen.
    d_.Verbindung = &link_;
    d_.Jahr = 2024;
    d_.MErm_Speicherung.Datum = "05.11.2024";
  }

  // Locks a document by writing to the table directly, over a second connection to the link's
  // file.
  void Sperren(int32_t id, const std::string& text) {
    {
      // The inner block ends the life of the database handle and the query before removeDatabase
      // runs. Qt warns about a connection still in use otherwise, and the name "roh" is needed
      // again for the next lock.
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "roh");
      db.setDatabaseName(TMErmUebergabe::SqliteDatei(zugang_, ordner_.path()));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      q.prepare("UPDATE ProjDatum SET Blockierung = ? WHERE DID = ?");
      q.addBindValue(QString::fromStdString(text));
      q.addBindValue(id);
      ASSERT_TRUE(q.exec());
    }
    QSqlDatabase::removeDatabase("roh");
  }

  QTreeWidget& Baum() { return *d_.Form().TV_Kunden; }
  // The texts of the direct children only, in the order shown; nodes further down are not visited.
  static QStringList Texte(const QTreeWidgetItem* k) {
    QStringList t;
    for (int i = 0; i < k->childCount(); ++i) t << k->child(i)->text(0);
    return t;
  }
  QStringList Oben() {
    QStringList t;
    for (int i = 0; i < Baum().topLevelItemCount(); ++i) t << Baum().topLevelItem(i)->text(0);
    return t;
  }
  // Finds a direct child by its exact text; nullptr if there is none, so callers check before they
  // use it.
  static QTreeWidgetItem* Kind(QTreeWidgetItem* k, const QString& text) {
    for (int i = 0; i < k->childCount(); ++i) {
      if (k->child(i)->text(0) == text) return k->child(i);
    }
    return nullptr;
  }
  // The document list: one row per document, its columns.
  std::vector<QStringList> Liste() {
    // Column 0 holds the document's id and column 6 its lock status; the tests rely on these
    // positions.
    std::vector<QStringList> z;
    QTreeWidget& l = *d_.Form().LV_MErm;
    for (int i = 0; i < l.topLevelItemCount(); ++i) {
      QStringList s;
      for (int c = 0; c < l.columnCount(); ++c) s << l.topLevelItem(i)->text(c);
      z.push_back(s);
    }
    return z;
  }

  // The order of the members matters: they are destroyed from the last to the first, so the dialog
  // goes before the interaction and the link it uses, and the folder is removed at the very end.
  QTemporaryDir ordner_;
  DatenbankZugang zugang_;
  TMErmUebergabe link_{QStringLiteral("dialogtest")};
  ScriptedInteraktion skript_;
  ScopedInteraktion mit_{skript_};
  TF_MErm d_{nullptr};
};

TEST_F(MErmDialogTest, YearTreeShowsYearsUpToTheCurrentAndOpensTheLastWithItsCustomers) {
  test::Zeigen(d_);
  EXPECT_EQ(d_.windowTitle(), "Speichern der Massenermittlung");
  // 2025 has a document but is missing, because the tree ends at the dialog's Jahr.
  EXPECT_EQ(Oben(), (QStringList{"2023", "2024"}));
  QTreeWidgetItem* jahr = Baum().currentItem();
  ASSERT_NE(jahr, nullptr);
  EXPECT_EQ(jahr->text(0), "2024");
  EXPECT_TRUE(jahr->isExpanded());
  // Just the customers with documents in that year, sorted: Beta, saved for 2025 alone, is not
  // among them. The "2024" here is the customer of that name.
  EXPECT_EQ(Texte(jahr), (QStringList{"2024", "Alpha Bau"}));
  EXPECT_EQ(d_.Form().TE_Datum->text(), "05.11.2024");
  EXPECT_TRUE(skript_.Unexpected().isEmpty()) << skript_.Unexpected().join("; ").toStdString();
}

TEST_F(MErmDialogTest, ChoosingACustomerAndAProjectFillsTheFieldsAndListsItsDocumentsOfThatYear) {
  test::Zeigen(d_);
  QTreeWidgetItem* alpha = Kind(Baum().currentItem(), "Alpha Bau");
  ASSERT_NE(alpha, nullptr);
  // Making a node current is the choice itself; its projects are looked up at this moment and not
  // when the tree is built.
  Baum().setCurrentItem(alpha);
  EXPECT_EQ(Texte(alpha), QStringList{"P1"});
  EXPECT_EQ(d_.Form().TE_Kunde->text(), "Alpha Bau");
  EXPECT_GT(d_.MErm_Speicherung.KundeID, 0);
  // A customer alone leaves the project open, and -1 marks that. The id is filled in once a
  // project node is chosen.
  EXPECT_EQ(d_.MErm_Speicherung.ProjektID, -1);
  const int32_t kid = d_.MErm_Speicherung.KundeID;

  Baum().setCurrentItem(alpha->child(0));
  EXPECT_EQ(d_.Form().TE_Projekt->text(), "P1");
  EXPECT_EQ(d_.MErm_Speicherung.Projekt, "P1");
  EXPECT_EQ(d_.MErm_Speicherung.KundeID, kid);
  EXPECT_GT(d_.MErm_Speicherung.ProjektID, 0);
  const auto liste = Liste();
  // P1 has four documents, but the one of 2023 is left out because the project was chosen under
  // the year 2024.
  ASSERT_EQ(liste.size(), 3U);  // the documents of 2024, by id
  // The id in front is cut off, since its value is not fixed; the order of the ids is checked
  // separately below.
  EXPECT_EQ(liste[0].mid(1),
            (QStringList{"Beleg 05.11.2024", "05.11.2024", "Berger", "", "", "frei"}));
  // The lock text "Block" is shown as locked without a name, any other text such as "Hansen" as
  // the one who holds the lock.
  EXPECT_EQ(liste[1][6], "gesperrt");
  EXPECT_EQ(liste[2][6], "gesperrt durch Hansen");
  EXPECT_LT(liste[0][0].toInt(), liste[1][0].toInt());
}

TEST_F(MErmDialogTest, ChoosingALoadedCustomerAgainOnlyCollapsesOrExpandsIt) {
  test::Zeigen(d_);
  QTreeWidgetItem* jahr = Baum().currentItem();
  QTreeWidgetItem* alpha = Kind(jahr, "Alpha Bau");
  Baum().setCurrentItem(alpha);
  // The project is chosen in between so that going back to the customer is a change of the current
  // node.
  Baum().setCurrentItem(alpha->child(0));
  // A text no lookup could deliver: if it survives, the second choice did not fill the fields
  // again.
  d_.Form().TE_Kunde->setText("von Hand");
  Baum().setCurrentItem(alpha);
  EXPECT_FALSE(alpha->isExpanded());
  EXPECT_EQ(alpha->childCount(), 1);
  EXPECT_EQ(d_.Form().TE_Kunde->text(), "von Hand");
  // Folding the customer leaves the list of the project chosen before as it was.
  EXPECT_EQ(Liste().size(), 3U);
  Baum().setCurrentItem(jahr);  // collapses the year
  EXPECT_FALSE(jahr->isExpanded());
  // The customer was folded above, so this choice opens it again: a loaded node changes its state
  // each time it is chosen.
  Baum().setCurrentItem(alpha);
  EXPECT_TRUE(alpha->isExpanded());
}

TEST_F(MErmDialogTest, ACustomerCalled2024IsACustomerNotAYear) {
  test::Zeigen(d_);
  // Year node and customer node bear the same text, so the dialog has to tell them apart by their
  // place in the tree.
  QTreeWidgetItem* kunde = Kind(Baum().currentItem(), "2024");
  ASSERT_NE(kunde, nullptr);
  Baum().setCurrentItem(kunde);
  EXPECT_EQ(Texte(kunde), QStringList{"Q"});
  EXPECT_EQ(d_.Form().TE_Kunde->text(), "2024");
  Baum().setCurrentItem(kunde->child(0));
  ASSERT_EQ(Liste().size(), 1U);
  EXPECT_EQ(d_.Form().TE_Projekt->text(), "Q");
}

TEST_F(MErmDialogTest, SearchShowsOneNodeForAllYearsAndEmptyFieldsTheYearsAgain) {
  test::Zeigen(d_);
  // Part of the name in small letters is enough to find "Alpha Bau".
  QTest::keyClicks(d_.Form().TE_SKunde, "alp");
  d_.Form().Btn_Suche->click();
  // The node "0" stands for all years in place of the year nodes.
  EXPECT_EQ(Oben(), QStringList{"0"});
  QTreeWidgetItem* alle = Baum().topLevelItem(0);
  EXPECT_EQ(Texte(alle), QStringList{"Alpha Bau"});
  Baum().setCurrentItem(alle->child(0));
  Baum().setCurrentItem(alle->child(0)->child(0));
  // One document of 2023 and three of 2024: under the node for all years the list is not limited
  // to a year.
  EXPECT_EQ(Liste().size(), 4U);  // every year's documents

  d_.Form().TE_SKunde->clear();
  // Only the project "R" contains the letter; "P1" and "Q" do not. Its document is of 2025, so the
  // search also reaches past the current year.
  QTest::keyClicks(d_.Form().TE_SProjekt, "r");
  d_.Form().Btn_Suche->click();
  EXPECT_EQ(Texte(Baum().topLevelItem(0)), QStringList{"Beta"});

  d_.Form().TE_SProjekt->clear();
  d_.Form().Btn_Suche->click();
  EXPECT_EQ(Oben(), (QStringList{"2023", "2024"}));
}

TEST_F(MErmDialogTest, TextFieldsRefuseQuotesAndNumberFieldsLetters) {
  test::Zeigen(d_);
  // Both kinds of quote are dropped while the letters around them stay.
  QTest::keyClicks(d_.Form().TE_Kunde, "O'Br\"ien");
  EXPECT_EQ(d_.Form().TE_Kunde->text(), "OBrien");
  // The a is refused and the 7 comes too late: 12, then 3456 make the six digits allowed.
  QTest::keyClicks(d_.Form().TE_AuftragsNr, "12a34567");
  EXPECT_EQ(d_.Form().TE_AuftragsNr->text(), "123456");  // at most 6
  EXPECT_EQ(d_.Form().TE_Kunde->maxLength(), 150);
  EXPECT_EQ(d_.Form().TE_Beleg->maxLength(), 200);
  EXPECT_EQ(d_.Form().TE_Datum->maxLength(), 10);
}

TEST_F(MErmDialogTest, OkIsRefusedOnAnInvalidDateAndWritesTheFieldsOnAValidOne) {
  test::Zeigen(d_);
  d_.Form().TE_Kunde->setText("Gamma");
  d_.Form().TE_Projekt->setText("Halle 3");
  d_.Form().TE_Beleg->setText("Nachtrag");
  d_.Form().TE_AuftragsNr->setText("4711");
  d_.Form().TE_VorgangsNr->setText("815");
  d_.Form().Ch_PKE->setChecked(true);
  // Well formed, but February has no 31st day, so a check of the pattern alone would let it
  // through.
  d_.Form().TE_Datum->setText("31.02.2024");
  skript_.AnswerMessage(QMessageBox::Ok);
  d_.Form().Btn_OK->click();
  EXPECT_TRUE(d_.isVisible());
  ASSERT_EQ(skript_.Calls().size(), 1U);
  EXPECT_EQ(skript_.Calls()[0].text.toStdString(), GetStringFromResource(50, 0));
  // A refused OK must leave the record untouched, although the customer field was already filled.
  EXPECT_EQ(d_.MErm_Speicherung.Kunde, "");

  // Day and year may be short. The text is stored as typed and not brought to the long form, as
  // the check of r.Datum shows.
  d_.Form().TE_Datum->setText("5.11.24");
  d_.Form().Btn_OK->click();
  EXPECT_FALSE(d_.isVisible());
  EXPECT_EQ(d_.result(), QDialog::Accepted);
  const TSpeicherDaten& r = d_.MErm_Speicherung;
  EXPECT_EQ(r.Kunde, "Gamma");
  EXPECT_EQ(r.Projekt, "Halle 3");
  EXPECT_EQ(r.Beleg, "Nachtrag");
  EXPECT_EQ(r.Datum, "5.11.24");
  EXPECT_EQ(r.AuftragsNr, "4711");
  EXPECT_EQ(r.VorgangsNr, "815");
  EXPECT_FALSE(r.PKH);
  EXPECT_TRUE(r.PKE);
  EXPECT_FALSE(r.VKA);
  // The fields keep their texts for the next show; the date is refilled.
  d_.MErm_Speicherung = TSpeicherDaten();
  // The new record has an empty customer and no ticks, yet the fields keep what the user entered
  // last; only the date is taken from the record at the show.
  d_.MErm_Speicherung.Datum = "01.12.2024";
  test::Zeigen(d_);
  EXPECT_EQ(d_.Form().TE_Kunde->text(), "Gamma");
  EXPECT_TRUE(d_.Form().Ch_PKE->isChecked());
  EXPECT_EQ(d_.Form().TE_Datum->text(), "01.12.2024");
}

TEST_F(MErmDialogTest, WithoutConnectionTheTreeStaysEmptyAndTheDialogStillWorks) {
  TMErmUebergabe ohne(QStringLiteral("ohne"));
  int versuche = 0;
  d_.Verbindung = &ohne;
  // The callback counts but does not connect, so the link stays down for the whole test.
  d_.Verbinden = [&] { ++versuche; };
  test::Zeigen(d_);
  EXPECT_EQ(versuche, 1);
  EXPECT_EQ(Baum().topLevelItemCount(), 0);
  QTest::keyClicks(d_.Form().TE_SKunde, "a");
  // The search still puts up its one node, and choosing it finds nothing and raises no message.
  d_.Form().Btn_Suche->click();
  Baum().setCurrentItem(Baum().topLevelItem(0));
  EXPECT_EQ(Baum().topLevelItem(0)->childCount(), 0);
  // Accepted without a database, because the date from SetUp is valid and OK asks for nothing more
  // here.
  d_.Form().Btn_OK->click();
  EXPECT_EQ(d_.result(), QDialog::Accepted);
  EXPECT_TRUE(skript_.Unexpected().isEmpty());
}

TEST_F(MErmDialogTest, AChoiceWhileTheLinkIsNotConnectedConnectsItFirstAndLoads) {
  int versuche = 0;
  // Unlike in the test before, this callback really restores the connection.
  d_.Verbinden = [&] {
    ++versuche;
    link_.Verbinden(zugang_, ordner_.path());
  };
  test::Zeigen(d_);
  // The link was connected in SetUp, so the show had no reason to call it.
  EXPECT_EQ(versuche, 0);
  // The connection is lost while the dialog is open (and could not be made
  // anew at once): the next choice connects before it looks up.
  link_.Trennen();
  QTreeWidgetItem* alpha = Kind(Baum().currentItem(), "Alpha Bau");
  ASSERT_NE(alpha, nullptr);
  Baum().setCurrentItem(alpha);
  // One call was enough, and the same choice went on to load the project; the user need not choose
  // again.
  EXPECT_EQ(versuche, 1);
  EXPECT_EQ(Texte(alpha), QStringList{"P1"});
  EXPECT_TRUE(skript_.Unexpected().isEmpty());
}

TEST_F(MErmDialogTest, ALookupTheDatabaseRefusesIsToldInWordsInTheWindowsLanguage) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "roh");
    db.setDatabaseName(TMErmUebergabe::SqliteDatei(zugang_, ordner_.path()));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // With the table renamed the connection stays up but lookups in it fail, which is a different
    // case from a lost connection.
    ASSERT_TRUE(q.exec("ALTER TABLE ProjDatum RENAME TO ProjDatumAlt"));
  }
  QSqlDatabase::removeDatabase("roh");
  for (const int32_t sprache : {kDeutsch, kEnglisch}) {
    SCOPED_TRACE(sprache);
    SpracheOffset = sprache;
    // Starts the count of calls anew for each language. The object is assigned to, not replaced,
    // so the reference held by mit_ stays good.
    skript_ = ScriptedInteraktion();
    skript_.AnswerMessage(QMessageBox::Ok);
    test::Zeigen(d_);
    // One message for the whole show, however many lookups it needs.
    ASSERT_EQ(skript_.Calls().size(), 1U);
    // The sentence, then the cause in the database's own words (SQLite's
    // are English).
    const std::string text = skript_.Calls()[0].text.toStdString();
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // text begins with the sentence.
    EXPECT_EQ(text.rfind(GetStringFromResource(9453, sprache) + "\n(", 0), 0U) << text;
    EXPECT_NE(text.find("ProjDatum"), std::string::npos) << text;
    EXPECT_EQ(skript_.Calls()[0].messageKind, MessageKind::Warning);
    EXPECT_EQ(Baum().topLevelItemCount(), 0);
    EXPECT_TRUE(d_.isVisible());
    // Hidden so that the next pass is a fresh show, with its own lookup in the other language.
    d_.hide();
  }
}

// The dialog and the project dialog take the same dates.
TEST_F(MErmDialogTest, LongNamesThatDifferAtTheirEndLookDifferentAndShowWholeInTheirTooltip) {
  // Grows by 25 characters a turn and stops at 125. With the endings the names have 137 and 136
  // characters, still within the 150 the customer field takes.
  std::string anfang;
  while (anfang.size() < 120) anfang += "Fensterbau Nord Fassaden ";
  const std::vector<std::string> namen = {anfang + "Werk Hamburg", anfang + "Werk Bremen"};
  for (const std::string& name : namen) {
    TSpeicherDaten r;
    r.Kunde = name;
    r.Projekt = "P1";
    r.Datum = "01.12.2024";
    TDetailListe det;
    det.Add("PK-H1-6", "D0", "", "", "PK-H1-6", "", "P1", 2, 0, 0, 0, 0, "", "");
    ASSERT_TRUE(link_.WerteSpeichern(det, TDetailListe(), r).Erfolg);
  }
  test::Zeigen(d_);
  QTreeWidgetItem* jahr = Baum().currentItem();
  std::vector<QString> gezeigt;
  for (const std::string& name : namen) {
    QTreeWidgetItem* k = Kind(jahr, QString::fromStdString(name));
    ASSERT_NE(k, nullptr) << name;
    EXPECT_EQ(k->toolTip(0), KlartextTooltip(QString::fromStdString(name)));
    // What the tree paints: the text cut to the width of its cell.
    const int breite = Baum().visualItemRect(k).width();
    // Cuts the text with the tree's own font and elide mode. A cut at the right end would leave
    // two equal texts, as the names differ only in their last word.
    const QString text =
        Baum().fontMetrics().elidedText(k->text(0), Baum().textElideMode(), breite);
    // Guards the test itself: if the names fitted the cell, the comparison below would prove
    // nothing.
    EXPECT_NE(text, k->text(0)) << "the name is not cut";
    gezeigt.push_back(text);
  }
  EXPECT_NE(gezeigt[0], gezeigt[1]);
  // Chosen, the whole name goes into the field.
  Baum().setCurrentItem(Kind(jahr, QString::fromStdString(namen[1])));
  EXPECT_EQ(d_.Form().TE_Kunde->text().toStdString(), namen[1]);
  if (const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR")) {
    d_.grab().save(QDir(ordner).filePath("merm_lange_namen.png"));
  }
}

TEST(MErmDatum, TheSaveDialogTakesTheDatesTheProjectDialogTakes) {
  for (const char* t : {"05.11.2024", "5.11.24", "5/11/2024", "29.02.2024", "29.02.2023",
                        "31.04.2024", "1.1.024", "", "1.1/2024", "13.13.2013", "1.1.2024."}) {
    SCOPED_TRACE(t);
    // Compares the two checks with each other and not with a fixed answer, so a change to one of
    // them alone shows up here. The list mixes leap days, days a month does not have, short years,
    // mixed separators and a trailing dot.
    EXPECT_EQ(BelegDatumLesen(t).has_value(), DatumGueltig(t));
  }
}

// With KARVELO_SCREENSHOT_DIR set, the dialog is saved as a picture in both
// languages (a project chosen, its documents listed).
TEST_F(MErmDialogTest, GenerateScreenshots) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  // The offsets of German and English.
  for (const int32_t sprache : {0, 10000}) {
    SpracheOffset = sprache;
    d_.resize(960, 640);
    test::Zeigen(d_);
    QTreeWidgetItem* alpha = Kind(Baum().currentItem(), "Alpha Bau");
    Baum().setCurrentItem(alpha);
    Baum().setCurrentItem(alpha->child(0));
    d_.Form().TE_Beleg->setText("Angebot Fassade Nord");
    d_.Form().TE_AuftragsNr->setText("4711");
    d_.Form().Ch_PKH->setChecked(true);
    QApplication::processEvents();
    d_.grab().save(QDir(ordner).filePath(sprache == 0 ? "merm_de.png" : "merm_en.png"));
    // Captions are set at the show, so the dialog must be closed before the next language can
    // appear.
    d_.hide();
  }
}

}  // namespace m_erm_dialog_test
}  // namespace
}  // namespace karvelo
