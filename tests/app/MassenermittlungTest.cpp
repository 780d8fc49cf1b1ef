// The quantity database in the real window: the in-house start-up on the
// embedded database and its failure rules, and the quantity transfer command
// with the save dialog and its messages.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "core/Zubehoer.h"
#include "dialogs/TF_Ansichten.h"
#include "dialogs/TF_MErm.h"
#include "model/panel/FertigteilHZ.h"
#include "quantities/Zeichenvorrat.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/quantities/Datenbank.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"
#include "ui_TF_MErm.h"

namespace {

using karvelo::DialogNr;
using karvelo::ScriptedInteraktion;

class MassenermittlungTest : public karvelo::test::FensterTest {
 protected:
  void TearDown() override {
    ::ZubehoerKatalogeFuellen({});
    ::SetListenFuellen({});
  }

  // KARVELOstructor.ini beside the program with this [Datenbank] section.
  void Einstellungen(const QString& datenbank) {
    QFile f(programm_.filePath("KARVELOstructor.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("[Datenbank]\r\n" + datenbank).toUtf8());
  }

  // Lan.ini beside the program: the window's language.
  void Sprache(int32_t sprache) {
    QFile f(programm_.filePath("Lan.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Vorbelegung]\r\nSprache=%1\r\n").arg(sprache).toUtf8());
  }

  static QString T(int32_t id, int32_t sprache) {
    return QString::fromStdString(GetStringFromResource(id, sprache));
  }

  QByteArray DatenbankInhalt() const {
    QFile f(DatenbankDatei());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Makes the embedded database with an in-house start; what that start
  // loaded is let go again.
  void DatenbankAnlegen() {
    Start();
    Bearbeiter.clear();
    Adressen.clear();
    ::ZubehoerKatalogeFuellen({});
    ::SetListenFuellen({});
  }

  // An embedded database whose header holds random bytes; its bytes.
  QByteArray DatenbankBeschaedigen() {
    DatenbankAnlegen();
    QFile f(DatenbankDatei());
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    std::mt19937 zufall(84);
    QByteArray kopf(100, '\0');
    for (char& c : kopf) c = static_cast<char>(zufall() & 0xff);
    f.write(kopf);
    f.close();
    script_ = ScriptedInteraktion();
    return DatenbankInhalt();
  }

  // The page that holds the root of `tabelle` in the embedded database
  // overwritten.
  void SeiteZerstoeren(const char* tabelle) {
    const int seite =
        Zahl(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(tabelle));
    const int groesse = Zahl(QStringLiteral("PRAGMA page_size"));
    ASSERT_GT(seite, 1);
    QFile f(DatenbankDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(static_cast<qint64>(seite - 1) * groesse));
    f.write(QByteArray(groesse, '\xff'));
  }

  std::unique_ptr<TF_Main> Start(bool haus = true) {
    return karvelo::test::TestFenster(programm_, home_, haus);
  }

  QString DatenbankDatei() const {
    return home_.path() + "/.local/share/KARVELOstructor/Massenermittlung.sqlite";
  }

  // A count from the embedded database, on a connection of the test's own.
  int Zahl(const QString& sql) {
    int n = -1;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pruefung");
      db.setDatabaseName(DatenbankDatei());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) n = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("pruefung");
    return n;
  }

  // The save dialog answered: the fields filled, the boxes ticked, OK.
  // Without `zeigen` it is not shown (a message of its show would come
  // while the scripted answer runs), so the date is typed.
  void DialogAntworten(bool pkh, bool pke, bool vka, QString* datum = nullptr, bool zeigen = true) {
    script_.AnswerDialog(QDialog::Accepted, [=](QDialog& d) {
      auto& m = dynamic_cast<TF_MErm&>(d);
      if (zeigen) {
        m.show();
        QApplication::processEvents();
      } else {
        m.Form().TE_Datum->setText("05.11.2024");
      }
      if (datum != nullptr) *datum = m.Form().TE_Datum->text();
      m.Form().TE_Kunde->setText("Nordbau GmbH");
      m.Form().TE_Projekt->setText("Halle 1");
      m.Form().TE_Beleg->setText("Angebot");
      m.Form().Ch_PKH->setChecked(pkh);
      m.Form().Ch_PKE->setChecked(pke);
      m.Form().Ch_VKA->setChecked(vka);
      m.Form().Btn_OK->click();
    });
  }

  std::vector<std::string> Meldungen() const {
    std::vector<std::string> t;
    for (const auto& c : script_.Calls()) {
      if (c.kind == ScriptedInteraktion::Kind::Message) t.push_back(c.text.toStdString());
    }
    return t;
  }
};

TEST_F(MassenermittlungTest, InHouseStartOpensTheEmbeddedDatabaseAndLoadsItsLists) {
  auto w = Start();
  EXPECT_TRUE(w->Programm().Einstellungen().Hausmodus);
  EXPECT_TRUE(QFile::exists(DatenbankDatei()));
  EXPECT_EQ(Bearbeiter, (std::vector<std::string>{"Berger", "Hansen", "Ivarsen", "Krüger"}));
  EXPECT_FALSE(::Zub_FHB.empty());
  EXPECT_EQ(::KPE_Sets.size(), 1U);
  EXPECT_FALSE(Adressen.empty());
  const karvelo::Anschrift& autor = karvelo::Installation().Autor;
  EXPECT_EQ(w->Projekt().ProjDaten.GetAufsteller(), autor.Firma);
  EXPECT_EQ(w->Projekt().ProjDaten.GetA_Ort(false), autor.Ort);
  EXPECT_TRUE(w->Form().M_MErm->isEnabled());
  EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(MassenermittlungTest, OutsideInHouseModeNothingIsOpenedOrLoaded) {
  // No database is made.
  {
    auto w = Start(false);
    w->show();
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(DatenbankDatei()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(DatenbankDatei()).path()));
  }
  // Not even a damaged database is touched or named.
  const QByteArray kopf = DatenbankBeschaedigen();
  auto w = Start(false);
  w->show();
  QApplication::processEvents();
  EXPECT_EQ(DatenbankInhalt().left(kopf.size()), kopf);
  EXPECT_TRUE(Bearbeiter.empty());
  EXPECT_TRUE(::Zub_FHB.empty());
  EXPECT_TRUE(w->Projekt().ProjDaten.GetAufsteller().empty());
  // The command does nothing (its menu entry is hidden).
  w->Form().M_MErm->trigger();
  EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(MassenermittlungTest, AFailedInHouseSetUpIsToldOnceTheWindowIsShown) {
  QTemporaryDir leer;  // a socket folder where no server runs
  const QString datei = DatenbankDatei();
  struct Fall {
    const char* name;
    int32_t sprache;
    QString einstellungen;  // the [Datenbank] section; empty: the embedded default
    bool beschaedigt;       // random bytes in the header of the embedded file
    QString ort;            // the database as the message names it, then its cause
    int32_t ursache;
    QString grund;  // after the cause
  };
  const Fall faelle[] = {
      {"no server at the socket folder", karvelo::kDeutsch,
       "Treiber=QPSQL\r\nHost=" + leer.path() + "\r\nPort=5432\r\nName=Massenermittlung\r\n", false,
       "PostgreSQL-Server: " + leer.path() + ", Port 5432, Datenbank Massenermittlung", 9435,
       ": " + leer.path() + "/.s.PGSQL.5432: dort wartet kein Server (der Socket fehlt)"},
      {"nothing listens on the port", karvelo::kEnglisch,
       "Treiber=QPSQL\r\nHost=127.0.0.1\r\nPort=1\r\nName=Mengen\r\n", false,
       "PostgreSQL server: 127.0.0.1, port 1, database Mengen", 9435, ": 127.0.0.1:1: "},
      {"damaged embedded file", karvelo::kDeutsch, "", true, "Datenbankdatei: " + datei, 9432, ""},
      {"damaged embedded file, English", karvelo::kEnglisch, "", true, "Database file: " + datei,
       9432, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Einstellungen(f.einstellungen);
    Sprache(f.sprache);
    QFile::remove(datei);
    const QByteArray vorher = f.beschaedigt ? DatenbankBeschaedigen() : QByteArray();
    script_.AnswerMessage(QMessageBox::Ok);
    auto w = Start();
    EXPECT_FALSE(w->Programm().Einstellungen().Hausmodus);
    EXPECT_TRUE(Bearbeiter.empty());
    // Nothing before the window is on the screen; then one warning.
    EXPECT_TRUE(Meldungen().empty());
    w->show();
    QApplication::processEvents();
    EXPECT_FALSE(w->Form().M_MErm->isVisible());
    const std::vector<std::string> m = Meldungen();
    ASSERT_EQ(m.size(), 1U);
    EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
    const QString satz = T(9448, f.sprache) + "\n" + f.ort + "\n(" + T(f.ursache, f.sprache);
    EXPECT_TRUE(QString::fromStdString(m[0]).startsWith(satz + f.grund))
        << m[0] << "\nexpected to begin with\n"
        << (satz + f.grund).toStdString();
    EXPECT_TRUE(m[0].back() == ')') << m[0];
    // The damaged file is left as it was.
    if (f.beschaedigt) {
      EXPECT_TRUE(DatenbankInhalt() == vorher);
    }
    w.reset();
    script_ = ScriptedInteraktion();
  }
}

TEST_F(MassenermittlungTest, ADriverThatIsNotThereShowsErrorWhileConnectingAndKeepsInHouseMode) {
  Einstellungen("Treiber=QDB2\r\n");
  script_.AnswerMessage(QMessageBox::Ok);
  auto w = Start();
  EXPECT_TRUE(w->Programm().Einstellungen().Hausmodus);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Error while connecting"});
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Critical);
  EXPECT_TRUE(Bearbeiter.empty());
  EXPECT_TRUE(::Zub_FHB.empty());
  // A transfer tries to connect again and then fails with its message and
  // its cause.
  DialogAntworten(true, false, false, nullptr, false);
  script_.AnswerMessage(QMessageBox::Ok);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_MErm->trigger();
  EXPECT_EQ(Meldungen(),
            (std::vector<std::string>{
                "Error while connecting", "Error while connecting",
                "Die Übertragung ist fehlgeschlagen.\n(Keine Verbindung zur Datenbank)"}));
  EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
  EXPECT_TRUE(script_.AllAnswered());
}

TEST_F(MassenermittlungTest, AFailedSaveNamesTheFileAndTheCauseInTheWindowsLanguage) {
  struct Fall {
    const char* name;
    int32_t sprache;
    // What happens to the embedded file: before the start, or while the
    // program runs.
    bool seiteVorher;
    bool loeschen;
    int32_t ursache;
  };
  const Fall faelle[] = {
      {"file deleted while the program runs", karvelo::kDeutsch, false, true, 9433},
      {"file deleted, English", karvelo::kEnglisch, false, true, 9433},
      {"a damaged page", karvelo::kDeutsch, true, false, 9432},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QFile::remove(DatenbankDatei());
    Sprache(f.sprache);
    if (f.seiteVorher) {
      DatenbankAnlegen();
      SeiteZerstoeren("Kunde");
    }
    auto w = Start();
    ASSERT_TRUE(w->Programm().Einstellungen().Hausmodus);
    if (f.loeschen) {
      ASSERT_TRUE(QFile::remove(DatenbankDatei()));
    }
    DialogAntworten(true, false, false);
    script_.AnswerMessage(QMessageBox::Ok);
    w->Form().M_MErm->trigger();
    ASSERT_FALSE(Meldungen().empty());
    EXPECT_EQ(QString::fromStdString(Meldungen().back()),
              "Die Übertragung ist fehlgeschlagen.\n" + T(9445, f.sprache).arg(DatenbankDatei()) +
                  "\n(" + T(f.ursache, f.sprache) + ")");
    EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
    EXPECT_TRUE(script_.AllAnswered());
    w.reset();
    script_ = ScriptedInteraktion();
  }
}

TEST_F(MassenermittlungTest, ALookupOfTheSaveDialogThatFailsNamesTheFileAndTheCause) {
  // A document of 2024 is stored, then the documents' table is damaged;
  // what the start loads is whole, so the in-house mode stays on.
  {
    auto w = Start();
    w->Editor().Projekt().ProjDaten.SetDatum("05.11.2024");
    DialogAntworten(true, false, false, nullptr, false);
    for (int i = 0; i < 3; ++i) script_.AnswerMessage(QMessageBox::Ok);
    w->Form().M_MErm->trigger();
    ASSERT_EQ(Meldungen().back(), "Die Daten wurden an die Massenermittlung übertragen.");
    script_ = ScriptedInteraktion();
  }
  SeiteZerstoeren("ProjDatum");
  for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
    SCOPED_TRACE(sprache);
    Sprache(sprache);
    auto w = Start();
    ASSERT_TRUE(w->Programm().Einstellungen().Hausmodus);
    int kunden = -1;
    script_.AnswerDialog(QDialog::Rejected, [&kunden](QDialog& d) {
      auto& m = dynamic_cast<TF_MErm&>(d);
      m.show();
      QApplication::processEvents();
      // The years come from their index; the year's customers are not read.
      const QTreeWidgetItem* jahr = m.Form().TV_Kunden->topLevelItem(0);
      kunden = jahr != nullptr ? jahr->childCount() : -1;
      m.Form().Btn_Abbr->click();
    });
    script_.AnswerMessage(QMessageBox::Ok);
    w->Form().M_MErm->trigger();
    EXPECT_EQ(kunden, 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{(T(9453, sprache) + "\n" +
                                                     T(9445, sprache).arg(DatenbankDatei()) +
                                                     "\n(" + T(9432, sprache) + ")")
                                                        .toStdString()});
    EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
    EXPECT_TRUE(script_.AllAnswered());
    w.reset();
    script_ = ScriptedInteraktion();
  }
}

TEST_F(MassenermittlungTest, ASaveWhileAnotherProgramWritesTheFileSaysSoAndStoresNothing) {
  Sprache(karvelo::kEnglisch);
  auto w = Start();
  ASSERT_TRUE(w->Programm().Einstellungen().Hausmodus);
  w->Editor().Projekt().ProjDaten.SetDatum("05.11.2024");
  DialogAntworten(true, false, false);
  // The busy cursor of the save is gone when its message shows.
  bool beschaeftigt = true;
  script_.AnswerMessage(QMessageBox::Ok,
                        [&] { beschaeftigt = QGuiApplication::overrideCursor() != nullptr; });
  {
    // Held until the save has given up, however long a busy machine makes
    // it take.
    const karvelo::test::SchreibSperre sperre(DatenbankDatei(), -1);
    ASSERT_EQ(sperre.Fehler(), "");
    w->Form().M_MErm->trigger();
  }
  ASSERT_FALSE(Meldungen().empty());
  EXPECT_EQ(QString::fromStdString(Meldungen().back()),
            "Die Übertragung ist fehlgeschlagen.\n" +
                T(9445, karvelo::kEnglisch).arg(DatenbankDatei()) + "\n(" +
                T(9451, karvelo::kEnglisch) + "; " + T(9452, karvelo::kEnglisch) + ")");
  EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM Kunde"), 0);
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ProjDatum"), 0);
  EXPECT_FALSE(beschaeftigt);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// --- On a PostgreSQL server ---------------------------------------------------------

class MassenermittlungServerTest : public MassenermittlungTest {
 protected:
  void SetUp() override {
    db_ = std::make_unique<karvelo::test::MErmDatenbank>(karvelo::DbArt::PostgreSQL);
    if (!db_->Verfuegbar()) GTEST_SKIP() << db_->Grund();
    const karvelo::DatenbankZugang& z = db_->Zugang();
    Einstellungen(QStringLiteral("Treiber=QPSQL\r\nHost=%1\r\nPort=%2\r\nName=%3\r\n")
                      .arg(QString::fromStdString(z.Host))
                      .arg(z.Port)
                      .arg(QString::fromStdString(z.Name)));
    w_ = Start();
    ASSERT_TRUE(w_->Programm().Einstellungen().Hausmodus);
  }
  void TearDown() override {
    w_.reset();
    db_.reset();
    MassenermittlungTest::TearDown();
  }

  // The years the save dialog's tree shows, read while it is open; then it
  // is cancelled.
  void DialogLesen(QStringList& jahre) {
    script_.AnswerDialog(QDialog::Rejected, [&jahre](QDialog& d) {
      auto& m = dynamic_cast<TF_MErm&>(d);
      m.show();
      QApplication::processEvents();
      for (int i = 0; i < m.Form().TV_Kunden->topLevelItemCount(); ++i)
        jahre << m.Form().TV_Kunden->topLevelItem(i)->text(0);
      m.Form().Btn_Abbr->click();
    });
  }

  // A document of 2024 stored.
  void EinmalSpeichern() {
    w_->Editor().Projekt().ProjDaten.SetDatum("05.11.2024");
    DialogAntworten(true, false, false);
    for (int i = 0; i < 3; ++i) script_.AnswerMessage(QMessageBox::Ok);
    w_->Form().M_MErm->trigger();
    ASSERT_EQ(Meldungen().back(), "Die Daten wurden an die Massenermittlung übertragen.");
  }

  std::unique_ptr<karvelo::test::MErmDatenbank> db_;
  std::unique_ptr<TF_Main> w_;
};

TEST_F(MassenermittlungServerTest, TheSaveDialogAfterTheServerRestartedConnectsAnewForItsLookups) {
  EinmalSpeichern();
  const std::size_t vorher = script_.Calls().size();
  // The server restarts while the program is idle: the link's connection
  // is gone, which it learns only when it next asks.
  db_->VerbindungenBeenden();
  QStringList jahre;
  DialogLesen(jahre);
  w_->Form().M_MErm->trigger();
  EXPECT_EQ(jahre, QStringList{"2024"});
  EXPECT_EQ(script_.Calls().size(), vorher + 1);  // the dialog only, no message
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(MassenermittlungServerTest, ASaveDialogThatCannotReachTheServerSaysSoWithTheCause) {
  // The server is gone when the dialog connects anew: the settings now
  // lead to a socket folder where no server runs.
  QTemporaryDir leer;
  karvelo::Einstellungen e = karvelo::Installation();
  e.Datenbank.Host = leer.path().toStdString();
  karvelo::InstallationSetzen(e);
  db_->VerbindungenBeenden();
  for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
    SCOPED_TRACE(sprache);
    w_->Programm().Einstellungen().Sprache = sprache;
    QStringList jahre;
    DialogLesen(jahre);
    script_.AnswerMessage(QMessageBox::Ok);
    w_->Form().M_MErm->trigger();
    EXPECT_TRUE(jahre.isEmpty());
    ASSERT_FALSE(Meldungen().empty());
    const QString ort = T(9446, sprache)
                            .arg(leer.path())
                            .arg(e.Datenbank.Port)
                            .arg(QString::fromStdString(e.Datenbank.Name));
    const QString erwartet = T(9449, sprache) + "\n" + ort + "\n(" + T(9435, sprache) + ": " +
                             leer.path() + "/.s.PGSQL." + QString::number(e.Datenbank.Port) + ": " +
                             T(9450, sprache) + ")";
    EXPECT_EQ(QString::fromStdString(Meldungen().back()), erwartet)
        << karvelo::Join(Meldungen(), "\n---\n");
    EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
    EXPECT_TRUE(script_.AllAnswered());
  }
}

TEST_F(MassenermittlungServerTest, ALookupAfterTheServerRestartedWithTheDialogOpenAsksAgain) {
  EinmalSpeichern();
  const std::size_t vorher = script_.Calls().size();
  QStringList projekte;
  script_.AnswerDialog(QDialog::Rejected, [&](QDialog& d) {
    auto& m = dynamic_cast<TF_MErm&>(d);
    m.show();
    QApplication::processEvents();
    // The server restarts while the dialog is open; then the customer is
    // chosen, whose projects are looked up on a new connection.
    db_->VerbindungenBeenden();
    QTreeWidgetItem* jahr = m.Form().TV_Kunden->topLevelItem(0);
    ASSERT_NE(jahr, nullptr);
    ASSERT_EQ(jahr->childCount(), 1);
    m.Form().TV_Kunden->setCurrentItem(jahr->child(0));
    for (int i = 0; i < jahr->child(0)->childCount(); ++i)
      projekte << jahr->child(0)->child(i)->text(0);
    m.Form().Btn_Abbr->click();
  });
  w_->Form().M_MErm->trigger();
  EXPECT_EQ(projekte, QStringList{"Halle 1"});
  EXPECT_EQ(script_.Calls().size(), vorher + 1);  // the dialog only, no message
  EXPECT_TRUE(script_.AllAnswered());
}

TEST_F(MassenermittlungServerTest, ASaveAfterTheServerRestartedWhileTheDialogWasOpenIsStoredOnce) {
  EinmalSpeichern();
  script_.AnswerDialog(QDialog::Accepted, [this](QDialog& d) {
    auto& m = dynamic_cast<TF_MErm&>(d);
    m.show();
    QApplication::processEvents();
    // The server restarts while the user fills the dialog.
    db_->VerbindungenBeenden();
    m.Form().Btn_OK->click();
  });
  script_.AnswerMessage(QMessageBox::Ok);
  w_->Form().M_MErm->trigger();
  EXPECT_EQ(Meldungen().back(), "Die Daten wurden an die Massenermittlung übertragen.");
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde"), 1);
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM ProjDatum"), 2);
}

TEST_F(MassenermittlungServerTest, AConnectionEndedInTheMiddleOfASaveIsNamedAndNothingIsKept) {
  db_->BeimNaechstenPostenBeenden();
  w_->Editor().Projekt().ProjDaten.SetDatum("05.11.2024");
  DialogAntworten(true, false, false);
  script_.AnswerMessage(QMessageBox::Ok);
  w_->Form().M_MErm->trigger();
  ASSERT_FALSE(Meldungen().empty());
  EXPECT_EQ(QString::fromStdString(Meldungen().back()),
            "Die Übertragung ist fehlgeschlagen.\n(" + T(9434, karvelo::kDeutsch) + ")");
  EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM Kunde"), 0);
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM ProjDatum"), 0);
}

TEST_F(MassenermittlungServerTest, ARefusalWithoutWordsOfItsOwnShowsTheServersTextInTheDetails) {
  // The server refuses every new connection for a reason the program has
  // no words for (an option it does not take): the message says that it
  // refuses, the details area gives the server's own text and code, when a
  // save connects anew, when the save dialog does, and at the in-house
  // start.
  EinmalSpeichern();
  const karvelo::DatenbankZugang& z = db_->Zugang();
  const QString ort = T(9446, karvelo::kDeutsch)
                          .arg(QString::fromStdString(z.Host))
                          .arg(z.Port)
                          .arg(QString::fromStdString(z.Name));
  const QString abgelehnt = "\n(" + T(9458, karvelo::kDeutsch) + ")";
  auto gezeigt = [this](const QString& text) {
    ASSERT_FALSE(script_.Calls().empty());
    const ScriptedInteraktion::Call& c = script_.Calls().back();
    EXPECT_EQ(c.kind, ScriptedInteraktion::Kind::Message);
    EXPECT_EQ(c.messageKind, karvelo::MessageKind::Warning);
    EXPECT_EQ(c.text, text);
    EXPECT_TRUE(c.details.contains("work_mem")) << c.details.toStdString();
    EXPECT_TRUE(c.details.endsWith(" (22023)")) << c.details.toStdString();
    EXPECT_TRUE(script_.AllAnswered());
  };
  // The server restarts: the program's connection is gone.
  db_->VerbindungenBeenden();
  {
    // Until the end of this block every new connection is refused, the
    // test's own too.
    struct Optionen {
      Optionen() {
        if (const char* v = std::getenv("PGOPTIONS")) vorher = v;
        setenv("PGOPTIONS", "-c work_mem=nichts", 1);
      }
      ~Optionen() {
        if (vorher) {
          setenv("PGOPTIONS", vorher->c_str(), 1);
        } else {
          unsetenv("PGOPTIONS");
        }
      }
      Optionen(const Optionen&) = delete;
      Optionen& operator=(const Optionen&) = delete;
      std::optional<std::string> vorher;
    } optionen;
    {
      SCOPED_TRACE("a save connects anew");
      DialogAntworten(true, false, false, nullptr, false);
      script_.AnswerMessage(QMessageBox::Ok);
      w_->Form().M_MErm->trigger();
      gezeigt("Die Übertragung ist fehlgeschlagen." + abgelehnt);
    }
    {
      SCOPED_TRACE("the save dialog connects anew");
      QStringList jahre;
      DialogLesen(jahre);
      script_.AnswerMessage(QMessageBox::Ok);
      w_->Form().M_MErm->trigger();
      gezeigt(T(9449, karvelo::kDeutsch) + "\n" + ort + abgelehnt);
    }
    {
      SCOPED_TRACE("the in-house start");
      w_.reset();
      script_ = ScriptedInteraktion();
      script_.AnswerMessage(QMessageBox::Ok);
      auto w = Start();
      EXPECT_FALSE(w->Programm().Einstellungen().Hausmodus);
      w->show();
      QApplication::processEvents();
      gezeigt(T(9448, karvelo::kDeutsch) + "\n" + ort + abgelehnt);
    }
  }
  EXPECT_EQ(db_->Zahl("SELECT COUNT(*) FROM ProjDatum"), 1);
}

TEST_F(MassenermittlungTest, ARefusedNameKeepsTheSaveDialogOpenWithItsEntriesAndTheFieldMarked) {
  // A database in LATIN1, which cannot store the zero width space typed
  // into the customer's name: OK tells why in the window's language and the
  // dialog stays with everything typed, the customer field marked (its
  // text selected, the focus in it); typed without it, the save stores.
  karvelo::test::MErmDatenbank db(karvelo::DbArt::PostgreSQL,
                                  "ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'");
  if (!db.Verfuegbar()) GTEST_SKIP() << db.Grund();
  const karvelo::DatenbankZugang& z = db.Zugang();
  Einstellungen(QStringLiteral("Treiber=QPSQL\r\nHost=%1\r\nPort=%2\r\nName=%3\r\n")
                    .arg(QString::fromStdString(z.Host))
                    .arg(z.Port)
                    .arg(QString::fromStdString(z.Name)));
  for (const int32_t sprache : {karvelo::kDeutsch, karvelo::kEnglisch}) {
    SCOPED_TRACE(sprache);
    Sprache(sprache);
    script_ = ScriptedInteraktion();
    auto w = Start();
    ASSERT_TRUE(w->Programm().Einstellungen().Hausmodus);
    w->Editor().Projekt().ProjDaten.SetDatum("05.11.2024");
    const QString kunde =
        QString::fromUtf8(sprache == karvelo::kDeutsch ? "Nord\u200BBau" : "S\u200Bued Bau");
    bool offen = false;
    QString fokus, markiert, projekt, beleg, datum;
    bool pkh = false;
    script_.AnswerDialog(QDialog::Accepted, [&](QDialog& d) {
      auto& m = dynamic_cast<TF_MErm&>(d);
      m.show();
      QApplication::processEvents();
      m.Form().TE_Kunde->setText(kunde);
      m.Form().TE_Projekt->setText("Halle 1");
      m.Form().TE_Beleg->setText("Angebot");
      m.Form().Ch_PKH->setChecked(true);
      m.Form().TE_Beleg->setFocus();
      m.Form().Btn_OK->click();
      QApplication::processEvents();
      offen = m.isVisible();
      if (QWidget* f = QApplication::focusWidget()) fokus = f->objectName();
      markiert = m.Form().TE_Kunde->selectedText();
      projekt = m.Form().TE_Projekt->text();
      beleg = m.Form().TE_Beleg->text();
      datum = m.Form().TE_Datum->text();
      pkh = m.Form().Ch_PKH->isChecked();
      m.Form().TE_Kunde->setText(QString(kunde).remove(QChar(0x200B)));
      m.Form().Btn_OK->click();
    });
    for (int i = 0; i < 4; ++i) script_.AnswerMessage(QMessageBox::Ok);
    w->Form().M_MErm->trigger();
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 4U) << karvelo::Join(meldungen, "\n---\n");
    const std::string feld = GetStringFromResource(9568, sprache);
    EXPECT_EQ(meldungen[0], GetStringFromResource(9560, sprache) + " " +
                                karvelo::ZeichenBenannt(0x200B).Text(sprache) + " (" + feld + "; " +
                                GetStringFromResource(9561, sprache) + " LATIN1); " +
                                GetStringFromResource(9573, sprache));
    EXPECT_EQ(script_.Calls()[1].messageKind, karvelo::MessageKind::Warning);
    EXPECT_TRUE(offen);
    EXPECT_EQ(fokus, "TE_Kunde");
    EXPECT_EQ(markiert, kunde);
    EXPECT_EQ(projekt, "Halle 1");
    EXPECT_EQ(beleg, "Angebot");
    EXPECT_EQ(datum, "05.11.2024");
    EXPECT_TRUE(pkh);
    EXPECT_EQ(meldungen.back(), "Die Daten wurden an die Massenermittlung übertragen.");
    EXPECT_TRUE(script_.AllAnswered());
  }
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM Kunde"), 2);
  EXPECT_EQ(db.Zahl("SELECT COUNT(*) FROM ProjDatum"), 2);
}

TEST_F(MassenermittlungTest, TransferStoresTheChosenFamiliesAndTellsWhatWasMade) {
  auto w = Start();
  w->Editor().Projekt().ProjDaten.SetBearbeiter("Hansen");
  w->Editor().Projekt().ProjDaten.SetDatum("05.11.2024");
  QString datum;
  DialogAntworten(true, false, true, &datum);
  for (int i = 0; i < 3; ++i) script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_MErm->trigger();
  EXPECT_EQ(datum, "05.11.2024");  // the header's date in the dialog
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                             "Der Kunde wird neu angelegt.", "Das Projekt wird neu angelegt.",
                             "Die Daten wurden an die Massenermittlung übertragen."}));
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ProjDatum WHERE Bearbeiter = 'Hansen' AND Jahr = 2024"), 1);
  EXPECT_GT(Zahl("SELECT COUNT(*) FROM Positionen"), 0);
  // The default channel element is an additional position from the catalogue.
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM Zusatz"), 1);

  // A second save for the same customer and project: no notices.
  DialogAntworten(true, false, false);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_MErm->trigger();
  EXPECT_EQ(Meldungen().back(), "Die Daten wurden an die Massenermittlung übertragen.");
  EXPECT_EQ(Meldungen().size(), 4U);
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ProjDatum"), 2);
}

TEST_F(MassenermittlungTest, NoFamilyChosenTellsSoAndCancelDoesNothing) {
  auto w = Start();
  DialogAntworten(false, false, false);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_MErm->trigger();
  EXPECT_EQ(Meldungen(),
            std::vector<std::string>{"Es wurden keine Details zum Speichern ausgewählt."});
  script_.AnswerDialog(QDialog::Rejected);
  w->Form().M_MErm->trigger();
  EXPECT_EQ(Meldungen().size(), 1U);
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ProjDatum"), 0);
  EXPECT_EQ(Zahl("SELECT COUNT(*) FROM Kunde"), 0);
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

}  // namespace

// With KARVELO_SCREENSHOT_DIR set, the messages of the quantity database as
// the user sees them (over the window when a screen can be grabbed), and the
// facade-views dialog with long panel names and a name's tooltip, in German
// and English.
TEST_F(MassenermittlungTest, GenerateScreenshotsOfTheMessages) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  const bool bildschirm = QGuiApplication::platformName() == QLatin1String("xcb");
  auto aufnehmen = [&](QWidget& w, const QString& name) {
    QApplication::processEvents();
    QTest::qWait(200);
    const QPixmap bild = bildschirm ? w.screen()->grabWindow(0) : w.grab();
    const QString datei = QStringLiteral("%1/%2.png").arg(ordner, name);
    EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
  };
  karvelo::QtInteraktion echt;
  karvelo::ScopedInteraktion mitEcht(echt);
  for (const char* sprache : {"de", "en"}) {
    const bool en = std::string(sprache) == "en";
    Sprache(en ? karvelo::kEnglisch : karvelo::kDeutsch);
    QString bildName;
    // Whatever modal window comes up: the save dialog is filled and saved,
    // a message box is taken and closed.
    QTimer uhr;
    uhr.setInterval(100);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!bildName.isEmpty()) aufnehmen(*box, std::exchange(bildName, QString()));
        box->accept();
      } else if (auto* m = dynamic_cast<TF_MErm*>(modal)) {
        m->Form().TE_Kunde->setText("Nordbau GmbH");
        m->Form().TE_Projekt->setText("Halle 1");
        m->Form().Ch_PKH->setChecked(true);
        m->Form().Btn_OK->click();
      }
    });
    uhr.start();
    // The start with a damaged embedded file.
    QFile::remove(DatenbankDatei());
    DatenbankBeschaedigen();
    {
      auto w = Start();
      w->resize(1200, 860);
      bildName = QStringLiteral("merm-start-%1").arg(sprache);
      w->show();
      QTest::qWait(600);
    }
    // A save after the file was deleted while the program ran.
    QFile::remove(DatenbankDatei());
    {
      auto w = Start();
      w->resize(1200, 860);
      w->show();
      QTest::qWait(200);
      ASSERT_TRUE(QFile::remove(DatenbankDatei()));
      bildName = QStringLiteral("merm-speichern-%1").arg(sprache);
      w->Form().M_MErm->trigger();
      QTest::qWait(200);
    }
    // The save dialog's lookup on a damaged documents' table (a document
    // stored before, so that there is a year whose customers are read).
    QFile::remove(DatenbankDatei());
    {
      auto w = Start();
      w->show();
      w->Form().M_MErm->trigger();
      QTest::qWait(300);
    }
    SeiteZerstoeren("ProjDatum");
    {
      auto w = Start();
      w->resize(1200, 860);
      w->show();
      QTest::qWait(200);
      bildName = QStringLiteral("merm-abfrage-%1").arg(sprache);
      w->Form().M_MErm->trigger();
      QTest::qWait(200);
    }
    // A save while another program holds the file's write lock.
    QFile::remove(DatenbankDatei());
    {
      auto w = Start();
      w->resize(1200, 860);
      w->show();
      QTest::qWait(200);
      const karvelo::test::SchreibSperre sperre(DatenbankDatei(), -1);
      bildName = QStringLiteral("merm-belegt-%1").arg(sprache);
      w->Form().M_MErm->trigger();
      QTest::qWait(200);
    }
    uhr.stop();
    // The facade views with long panel names, and a name's tooltip.
    {
      auto w = Start(true);
      karvelo::Dokument& dok = w->Editor().Projekt();
      dok.FT[0].PlattenName = "Nord EG Achse 1-2";
      dok.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
      dok.FT[1].PlattenName = "Nord EG Achse 2-3";
      dok.FE[0].PlattenName = "Attika <Nord> & Ost 1";
      dok.ProjDaten.Ansichten = {"Nord", "Ost"};
      dok.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
      dok.FT[2].PlattenName =
          "Nordfassade Treppenhaus West, Achse A bis C, zweites Obergeschoss, Brüstungselement "
          "mit Fensteröffnung und Sturz, Sonderbauteil nach Plan 17-0815, E12";
      dok.FT[0].Ansichten = {2, 0};
      dok.FT[1].Ansichten = {0, 1};
      dok.FT[2].Ansichten = {1, 3};
      auto& d = w->DialogListe().Hole<TF_Ansichten>(DialogNr::Ansichten);
      d.Daten = dok.AnsichtenVorbereiten();
      d.show();
      QApplication::processEvents();
      aufnehmen(d, QStringLiteral("ansichten-%1").arg(sprache));
      auto* name = d.findChild<QLabel*>("LB_Ue_HZ_Platten_2");
      ASSERT_NE(name, nullptr);
      QToolTip::showText(name->mapToGlobal(QPoint(10, 10)), name->toolTip(), name);
      aufnehmen(d, QStringLiteral("ansichten-tooltip-%1").arg(sprache));
      QToolTip::hideText();
      d.hide();
    }
  }
}
