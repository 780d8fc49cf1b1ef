// The panel data and panel name dialogs with their controls: the rows of
// additional parts, the name checks on leaving and on OK, what a channel
// element shows, and the name dialog's refusal of texts that would break
// the project file.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialogs/TF_PlattenName.h"
#include "dialogs/TF_Plattendaten.h"
#include "document/Dokument.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_TF_PlattenName.h"
#include "ui_TF_Plattendaten.h"

namespace karvelo {
namespace {

using test::Kind;

// Drives the dialogs through their real widgets on a small document and compares the data that
// comes out. PlattendatenVorbereiten builds the input from a family and an index, the test puts it
// into the dialog's Daten before the show, and after OK PlattendatenUebernehmen carries it back
// into the document. Messages go to skript_, which gives the prepared answers and records the
// calls, so an answer has to be queued before the click or change of focus that raises its
// message.
class PlattendatenDialogTest : public test::GlobalsTest {
 protected:
  // One panel is pushed but indexes 0 and 1 are both named, so the fixture relies on a new
  // Dokument already holding one HZ panel. Panel 0 gets three additional parts and panel 1 none;
  // the tests count on that difference.
  void SetUp() override {
    dok_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    dok_.FT[0].PlattenName = "Platte 1";
    dok_.FT[1].PlattenName = "Platte 2";
    dok_.FT[0].ZusatzDetails.resize(3);
    dok_.FT[0].ZusatzDetails[0].Setzen("Z1", "K-12", "Konsole", 2, true);
    dok_.FT[0].ZusatzDetails[1].Setzen("", "HTA", "Schiene", 4, false);
    dok_.FT[0].ZusatzDetails[2].Setzen("", "", "Anker", 1, false);
    dok_.InventarErstellen();
  }
  Dokument dok_;
  ScriptedInteraktion skript_;
  // Takes a reference to skript_, so it must be declared after it: members are built in this order
  // and destroyed in reverse.
  ScopedInteraktion mit_{skript_};
};

TEST_F(PlattendatenDialogTest, ShowsThePanelAndItsRowsAndOkWritesThemBack) {
  TF_Plattendaten d(nullptr);
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 0);
  test::Zeigen(d);
  Ui::TF_Plattendaten& u = d.Form();
  EXPECT_EQ(u.TE_Fertigteil->text(), "Platte 1");
  EXPECT_EQ(u.LB_Haengezuganker->text(), "Hängezuganker");
  EXPECT_EQ(u.LB_PKH->text().toStdString(), dok_.FT[0].PKH1().GetAnkerName());
  EXPECT_FALSE(u.CB_PKH->isEnabled());
  EXPECT_FALSE(u.GB_Zusatz->isHidden());
  ASSERT_EQ(d.Zeilen(), 3);
  EXPECT_EQ(Kind<QLineEdit>(d, "TE_Z_Bemerkung_1").text(), "Schiene");
  EXPECT_EQ(Kind<QLineEdit>(d, "TE_Z_Anzahl_1").text(), "4");
  // The last argument of Setzen picks the button: row 0 was set with true and shows ET, row 1 with
  // false and shows MT.
  EXPECT_TRUE(Kind<QRadioButton>(d, "RB_Z_ET_0").isChecked());
  EXPECT_TRUE(Kind<QRadioButton>(d, "RB_Z_MT_1").isChecked());
  EXPECT_EQ(Kind<QComboBox>(d, "CB_Z_Detail_0").currentText(), "Z1");
  EXPECT_EQ(Kind<QWidget>(d, "TE_Z_Anzahl_2").geometry(), QRect(245, 65, 30, 24));

  // The middle row loses its designation: two rows are kept, in order.
  Kind<QLineEdit>(d, "TE_Z_Bemerkung_1").clear();
  u.TE_Anzahl->setText("6");
  // The edit separates lines with a bare \n, while the document is expected to hold \r\n; the
  // conversion happens on the way back.
  u.M_Bemerkung->setPlainText("oben\nunten");
  u.Btn_OK->click();
  ASSERT_EQ(d.result(), kOK);
  PlattendatenUebernehmen(d.Daten, dok_);
  const TFertigteilHZ& p = dok_.FT[0];
  EXPECT_EQ(p.Anzahl, 6);
  EXPECT_EQ(p.Bemerkung, "oben\r\nunten");
  ASSERT_EQ(p.ZusatzDetails.size(), 2u);
  // The kept rows close up: "Anker" was row 2 and is now part 1, because the emptied row between
  // them is left out.
  EXPECT_EQ(p.ZusatzDetails[0].GetBemerkung(), "Konsole");
  EXPECT_EQ(p.ZusatzDetails[1].GetBemerkung(), "Anker");
}

TEST_F(PlattendatenDialogTest, PlusAndMinusAddAndDropRowsAtTheEnd) {
  TF_Plattendaten d(nullptr);
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 1);
  test::Zeigen(d);
  EXPECT_EQ(d.Zeilen(), 0);
  d.Form().Btn_Remove->click();  // nothing to drop
  EXPECT_EQ(d.Zeilen(), 0);
  d.Form().Btn_Add->click();
  d.Form().Btn_Add->click();
  d.Form().Btn_Remove->click();
  ASSERT_EQ(d.Zeilen(), 1);
  EXPECT_EQ(Kind<QLineEdit>(d, "TE_Z_Bemerkung_0").text(), "");
  EXPECT_FALSE(Kind<QRadioButton>(d, "RB_Z_ET_0").isChecked());
  EXPECT_FALSE(Kind<QRadioButton>(d, "RB_Z_MT_0").isChecked());
  // Looked up straight after the click, with no events run in between. The dropped row must have
  // left the dialog's children by then; a widget still waiting there for deleteLater() would be
  // found.
  EXPECT_EQ(d.findChild<QWidget*>("TE_Z_Bemerkung_1"), nullptr);
  // Typing a letter into a count does nothing.
  QLineEdit& anzahl = Kind<QLineEdit>(d, "TE_Z_Anzahl_0");
  // insert() sends no key event, so a filter on key presses alone would let the letter in.
  anzahl.insert("x");
  EXPECT_EQ(anzahl.text(), "");

  // The next show rebuilds the rows of its panel.
  d.hide();
  // The row left over from panel 1 must go as well: three rows are expected, not one plus three.
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 0);
  test::Zeigen(d);
  EXPECT_EQ(d.Zeilen(), 3);
}

TEST_F(PlattendatenDialogTest, NameTakenInTheFamilyWarnsOnLeavingAndOkRefusesTakenAndEmptyNames) {
  TF_Plattendaten d(nullptr);
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 0);
  test::Zeigen(d);
  Ui::TF_Plattendaten& u = d.Form();

  // Its own name: no message.
  u.TE_Fertigteil->setFocus();
  u.TE_Anzahl->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(skript_.Calls().empty());

  skript_.AnswerMessage(QMessageBox::Ok);
  u.TE_Fertigteil->setFocus();
  u.TE_Fertigteil->setText("Platte 2");
  u.TE_Anzahl->setFocus();
  // Events are run twice so that something posted while the first round is handled, such as
  // setting the focus back, is done before the checks.
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(skript_.Calls().size(), 1u);
  EXPECT_EQ(skript_.Calls()[0].text.toStdString(), GetStringFromResource(40, 0));
  EXPECT_TRUE(u.TE_Fertigteil->hasFocus());

  skript_.AnswerMessage(QMessageBox::Ok);
  u.Btn_OK->click();
  EXPECT_TRUE(d.isVisible());
  skript_.AnswerMessage(QMessageBox::Ok);
  u.TE_Fertigteil->clear();
  u.Btn_OK->click();
  EXPECT_TRUE(d.isVisible());
  // One message from leaving the field, one from OK with the taken name and one from OK with the
  // empty name make three; refusing on OK must not ask twice.
  ASSERT_EQ(skript_.Calls().size(), 3u);
  EXPECT_EQ(skript_.Calls()[2].text, "Bitte geben Sie einen Namen ein.");
  u.TE_Fertigteil->setText("Platte 1a");
  u.Btn_OK->click();
  EXPECT_EQ(d.result(), kOK);
  EXPECT_EQ(d.Daten.Name, "Platte 1a");
}

TEST_F(PlattendatenDialogTest, ChannelElementShowsItsChannelAndNoAdditionalParts) {
  TF_Plattendaten d(nullptr);
  // A panel is shown first so that the channel's show has to hide controls that were in use, not
  // just leave them as they were built.
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 0);
  test::Zeigen(d);
  d.hide();
  dok_.FM[0].VKA.SetDetailName("C1");
  d.Daten = PlattendatenVorbereiten(dok_, Familie::VKA, 0);
  test::Zeigen(d);
  Ui::TF_Plattendaten& u = d.Form();
  EXPECT_TRUE(u.GB_Zusatz->isHidden());
  EXPECT_TRUE(u.LB_Detail->isHidden());
  EXPECT_TRUE(u.LB_Abstuetzung_Oben->isHidden());
  EXPECT_TRUE(u.CB_DZo_DS->isHidden());
  EXPECT_FALSE(u.CB_PKH->isHidden());
  EXPECT_EQ(u.CB_PKH->currentText(), "C1");
  EXPECT_EQ(u.LB_Haengezuganker->text(), "Ankerschiene");
  EXPECT_EQ(d.Zeilen(), 0);
  // Its rows at their natural height, one under the other, and the dialog
  // no taller than they need: no room spread between them.
  const auto luecke = [&d](const QWidget* oben, const QWidget* unten) {
    return unten->mapTo(&d, QPoint(0, 0)).y() -
           (oben->mapTo(&d, QPoint(0, 0)).y() + oben->height());
  };
  const int abstand = d.layout()->spacing();
  EXPECT_LE(luecke(u.LB_Haengezuganker, u.CB_PKH), 2 * abstand);
  EXPECT_LE(luecke(u.LB_Bemerkung, u.M_Bemerkung), 2 * abstand);
  EXPECT_LE(luecke(u.M_Bemerkung, u.Btn_OK), 2 * abstand);
  EXPECT_LE(d.height(), d.sizeHint().height());
  // The captions are set on a show, so the dialog is hidden and shown again for the new language
  // to appear.
  globals_.English();
  d.hide();
  test::Zeigen(d);
  EXPECT_EQ(u.LB_Haengezuganker->text(), "Anchor channel");
  // A panel again: the group of additional parts has its room.
  d.hide();
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 0);
  test::Zeigen(d);
  EXPECT_FALSE(u.GB_Zusatz->isHidden());
  EXPECT_LE(luecke(u.LB_Haengezuganker, u.LB_Detail), 2 * abstand);
  EXPECT_GE(u.GB_Zusatz->height(), 150);
}

TEST_F(PlattendatenDialogTest, RemarkKeepsToItsLength) {
  TF_Plattendaten d(nullptr);
  d.Daten = PlattendatenVorbereiten(dok_, Familie::HZ, 0);
  test::Zeigen(d);
  // The text is set as a whole, without typing, so the limit has to hold for any change of the
  // contents and not just for key presses.
  d.Form().M_Bemerkung->setPlainText(QString(120, 'x'));
  EXPECT_EQ(d.Form().M_Bemerkung->toPlainText().size(), kBemerkungMax);
}

TEST_F(PlattendatenDialogTest, NameDialogTakesTheNameAndRefusesFileBreakingText) {
  TF_PlattenName d(nullptr);
  d.Name = "Platte 3";
  test::Zeigen(d);
  EXPECT_EQ(d.Form().TE_Fertigteil->text(), "Platte 3");
  // The proposed name is selected so that the first key typed replaces it.
  EXPECT_EQ(d.Form().TE_Fertigteil->selectedText(), "Platte 3");
  skript_.AnswerMessage(QMessageBox::Ok);
  d.Form().TE_Fertigteil->setText("fej");
  d.Form().Btn_OK->click();
  EXPECT_TRUE(d.isVisible());
  // A refused text must not reach Name: the dialog stays open and still holds the name it was
  // given.
  EXPECT_EQ(d.Name, "Platte 3");
  d.Form().TE_Fertigteil->setText("");
  d.Form().Btn_OK->click();
  EXPECT_EQ(d.result(), kOK);
  EXPECT_EQ(d.Name, "");  // the caller turns an empty name into the default one
}

}  // namespace
}  // namespace karvelo
