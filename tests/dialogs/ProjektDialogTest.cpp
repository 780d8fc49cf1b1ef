// The project data dialog with its controls: what a new header shows, what
// OK stores in and outside in-house mode, the client list, the date and
// project-number fields, Cancel.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialogs/TF_Projekt.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_TF_Projekt.h"

namespace karvelo {
namespace {

class ProjektDialogTest : public test::GlobalsTest {
 protected:
  ScriptedInteraktion skript_;
  ScopedInteraktion mit_{skript_};
};

// A new header shows today's date and empty addresses whose hints are
// placeholders, drawn as hints rather than as typed text (so an empty
// address does not look filled); OK stores the addresses empty. Outside
// in-house mode the staff controls are hidden and the dialog is as tall as
// the rows it shows.
TEST_F(ProjektDialogTest, NewHeaderShowsTodayAndEmptyAddressesWithHintsAndOkStoresThemEmpty) {
  TF_Projekt d(nullptr);
  d.PD = TProjektDaten();
  test::Zeigen(d);
  Ui::TF_Projekt& u = d.Form();
  EXPECT_EQ(u.TE_Datum->text().toStdString(), d.PD.GetDatum());
  const std::pair<QLineEdit*, const char*> hinweise[] = {
      {u.TE_Strasse, "Straße"}, {u.TE_A_PLZ, "PLZ"}, {u.TE_Ort, "Ort"}, {u.TE_Bau_Ort, "Ort"}};
  for (const auto& [edit, hinweis] : hinweise) {
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->placeholderText(), hinweis);
  }
  EXPECT_EQ(u.TE_Bauvorhaben->placeholderText(), "");
  // Outside in-house mode the staff controls are hidden, and no empty band
  // stands where they would be.
  EXPECT_TRUE(u.GB_Bauherr->isHidden());
  EXPECT_TRUE(u.TE_Projektnummer->isHidden());
  EXPECT_TRUE(u.CB_Bearbeiter->isHidden());
  EXPECT_FALSE(u.GB_Aufsteller->isHidden());
  EXPECT_LE(d.height(), d.sizeHint().height());
  EXPECT_LE(u.Btn_OK->y() - (u.TE_Datum->mapTo(&d, QPoint(0, 0)).y() + u.TE_Datum->height()),
            3 * u.TE_Datum->height());

  d.PD.SetBearbeiter("M. Jensen");  // the caller's header, kept outside in-house mode
  u.TE_Bauvorhaben->setText("Wohnanlage Süd");
  u.TE_A_Ort->setText("Kiel");
  u.Btn_OK->click();
  EXPECT_EQ(d.result(), kOK);
  EXPECT_EQ(d.PD.GetBauvorhaben(), "Wohnanlage Süd");
  EXPECT_EQ(d.PD.GetStrasse(false), "");
  EXPECT_EQ(d.PD.GetA_PLZ(false), "");
  EXPECT_EQ(d.PD.GetA_Ort(false), "Kiel");
  EXPECT_EQ(d.PD.GetBearbeiter(), "M. Jensen");

  // English hints.
  globals_.English();
  d.PD = TProjektDaten();
  test::Zeigen(d);
  EXPECT_EQ(u.TE_Strasse->text(), "");
  EXPECT_EQ(u.TE_Strasse->placeholderText(), "street");
  EXPECT_EQ(u.TE_PLZ->placeholderText(), "postcode");
  EXPECT_EQ(u.TE_Ort->placeholderText(), "city");
  EXPECT_TRUE(skript_.Calls().empty());
}

TEST_F(ProjektDialogTest, CancelLeavesTheHeaderAsItWas) {
  TF_Projekt d(nullptr);
  d.PD.BV_Addresse("Alt", "", "Weg 1", "24103", "Kiel");
  test::Zeigen(d);
  d.Form().TE_Bauvorhaben->setText("Neu");
  d.Form().TE_Ort->setText("Hamburg");
  d.Form().Btn_Abbr->click();
  EXPECT_EQ(d.result(), kAbbrechen);
  EXPECT_EQ(d.PD.GetBauvorhaben(), "Alt");
  EXPECT_EQ(d.PD.GetOrt(false), "Kiel");
}

TEST_F(ProjektDialogTest, InHouseModeListsStaffAndClientsAndAClientFillsItsAddress) {
  globals_.InHouse();
  Bearbeiter = {"A. Berg", "M. Jensen"};
  Adressen = {"Nordbau GmbH;Hafenstr. 3;24103;Kiel", "Kurz AG;Ring 1;Lübeck"};
  TF_Projekt d(nullptr);  // made after the start-up set the lists
  test::Zeigen(d);
  Ui::TF_Projekt& u = d.Form();
  EXPECT_FALSE(u.GB_Auftraggeber->isHidden());
  ASSERT_EQ(u.CB_Auftraggeber->count(), 2);
  EXPECT_EQ(u.CB_Auftraggeber->itemText(1), "Kurz AG");
  EXPECT_EQ(u.CB_Bearbeiter->count(), 2);

  u.CB_Auftraggeber->setCurrentIndex(0);
  emit u.CB_Auftraggeber->activated(0);
  EXPECT_EQ(u.TE_Kunde_Strasse->text(), "Hafenstr. 3");
  EXPECT_EQ(u.TE_Kunde_PLZ->text(), "24103");
  EXPECT_EQ(u.TE_Kunde_Ort->text(), "Kiel");
  // A row with three fields fills nothing.
  u.TE_Kunde_Ort->setText("bleibt");
  u.CB_Auftraggeber->setCurrentIndex(1);
  emit u.CB_Auftraggeber->activated(1);
  EXPECT_EQ(u.TE_Kunde_Ort->text(), "bleibt");

  u.CB_Bearbeiter->setEditText("A. Berg");
  u.Btn_OK->click();
  EXPECT_EQ(d.PD.GetBearbeiter(), "A. Berg");
  EXPECT_EQ(d.PD.GetAuftraggeber(), "Kurz AG");
  EXPECT_EQ(d.PD.GetKunde_Strasse(false), "Hafenstr. 3");
  EXPECT_EQ(d.PD.GetKunde_Ort(false), "bleibt");
}

TEST_F(ProjektDialogTest, ProjectNumberAndDateFields) {
  globals_.InHouse();
  TF_Projekt d(nullptr);
  test::Zeigen(d);
  Ui::TF_Projekt& u = d.Form();
  u.TE_Projektnummer->clear();
  QTest::keyClicks(u.TE_Projektnummer, "p2024-x07");
  EXPECT_EQ(u.TE_Projektnummer->text(), "P2024-07");
  QTest::keyClicks(u.TE_Projektnummer, "1234");
  EXPECT_EQ(u.TE_Projektnummer->text(), "P2024-0712");  // an eleventh character is refused
  u.TE_Datum->clear();
  QTest::keyClicks(u.TE_Datum, "3a1.0/2.2024");
  EXPECT_EQ(u.TE_Datum->text(), "31.02.2024");
}

TEST_F(ProjektDialogTest, LeavingAnInvalidDateWarnsAndKeepsTheFocusThere) {
  TF_Projekt d(nullptr);
  test::Zeigen(d);
  Ui::TF_Projekt& u = d.Form();
  skript_.AnswerMessage(QMessageBox::Ok);
  u.TE_Datum->setFocus();
  u.TE_Datum->setText("31.02.2024");
  u.TE_Ort->setFocus();
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(skript_.Calls().size(), 1u);
  EXPECT_EQ(skript_.Calls()[0].text, "Bitte geben Sie ein zulässiges Datum ein.");
  EXPECT_TRUE(u.TE_Datum->hasFocus());

  // OK refuses it too, once.
  skript_.AnswerMessage(QMessageBox::Ok);
  u.TE_Datum->clear();
  u.Btn_OK->click();
  QApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(skript_.Calls().size(), 2u);
  EXPECT_TRUE(skript_.Unexpected().isEmpty());
}

TEST_F(ProjektDialogTest, TextsThatWouldBreakTheProjectFileAreRefused) {
  TF_Projekt d(nullptr);
  test::Zeigen(d);
  skript_.AnswerMessage(QMessageBox::Ok);
  d.Form().TE_Aufsteller->setText("Büro $1");
  d.Form().Btn_OK->click();
  QApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(skript_.Calls().size(), 1u);
  EXPECT_EQ(skript_.Calls()[0].text, QString::fromStdString(GetStringFromResource(9001, 0)));
  EXPECT_TRUE(d.Form().TE_Aufsteller->hasFocus());
  EXPECT_EQ(d.PD.GetAufsteller(), "");
}

}  // namespace
}  // namespace karvelo
