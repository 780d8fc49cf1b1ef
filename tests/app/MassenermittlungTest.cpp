// The quantity database in the real window: the in-house start-up on the
// embedded database and its failure rules, and the quantity transfer command
// with the save dialog and its messages.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "dialogs/TF_MErm.h"
#include "tests/app/FensterTestSupport.h"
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
  auto w = Start(false);
  EXPECT_FALSE(QFile::exists(DatenbankDatei()));
  EXPECT_TRUE(Bearbeiter.empty());
  EXPECT_TRUE(::Zub_FHB.empty());
  EXPECT_TRUE(w->Projekt().ProjDaten.GetAufsteller().empty());
  // The command does nothing (its menu entry is hidden).
  w->Form().M_MErm->trigger();
  EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(MassenermittlungTest, AServerThatDoesNotAnswerLeavesInHouseModeWithoutAMessage) {
  // Nothing listens on port 1.
  Einstellungen("Treiber=QPSQL\r\nHost=127.0.0.1\r\nPort=1\r\nName=Massenermittlung\r\n");
  auto w = Start();
  EXPECT_FALSE(w->Programm().Einstellungen().Hausmodus);
  EXPECT_FALSE(w->Form().M_MErm->isVisible());
  EXPECT_TRUE(Bearbeiter.empty());
  EXPECT_TRUE(script_.Calls().empty());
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
  // A transfer tries to connect again and then fails with its message.
  DialogAntworten(true, false, false, nullptr, false);
  script_.AnswerMessage(QMessageBox::Ok);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_MErm->trigger();
  EXPECT_EQ(Meldungen(),
            (std::vector<std::string>{"Error while connecting", "Error while connecting",
                                      "Die Übertragung ist fehlgeschlagen."}));
  EXPECT_TRUE(script_.AllAnswered());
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
