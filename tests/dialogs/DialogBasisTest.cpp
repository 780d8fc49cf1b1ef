// The shared dialog base: the language table at every show, Enter and Esc
// without meaning, OK through the dialog's check, the close box as Cancel,
// key filters that also hold for pasted text, the utilisation forms on a
// label, and warnings that put the focus back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "dialogs/DialogBasis.h"
#include "dialogs/Eingabefelder.h"
#include "tests/support/TestSupport.h"
#include "ui/Interaktion.h"
#include "ui/ScriptedInteraktion.h"
#include "ui/Sprachtabelle.h"

namespace karvelo {
namespace {
// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace dialog_basis_test {

// A table of each language for the test dialog: caption, a button, a label,
// an edit (never captioned), a line with a third part, a name of nothing.
constexpr char kDeutsch[] =
    "TF_Probe;Probe\nBtn_OK;\xdc"
    "bernehmen\nLB_Text;Anzahl\nTE_Zahl;nie\nLB_Zwei;a;b\nLB_Fehlt;x\n";
// The first line parts name and caption with a dollar sign, the others with a semicolon. The test
// expects "Sample" as title and "OK" on the button, so both signs must be understood.
constexpr char kEnglish[] = "TF_Probe$Sample\nBtn_OK;OK\nLB_Text;amount\nTE_Zahl;never\n";
// The sizes leave out the literal's closing zero byte, so a table ends with its last line break.
const ResourceEntry kTabellen[] = {
    {"deutschProbe", reinterpret_cast<const unsigned char*>(kDeutsch), sizeof(kDeutsch) - 1},
    {"englishProbe", reinterpret_cast<const unsigned char*>(kEnglish), sizeof(kEnglish) - 1},
};
// Runs while the program's statics are set up, before any test. The result is kept so that SetUp
// can check it.
const bool kAngemeldet = RegisterResources("dialog-test", kTabellen, 2);

// A dialog just large enough to watch the base at work: it counts the calls of its two overrides
// and lets a test decide whether OK is accepted.
class Probe final : public DialogBasis {
 public:
  Probe() : DialogBasis(nullptr, "Probe", Knopf | Beschriftung) {
    auto* l = new QVBoxLayout(this);
    ok = new QPushButton("OK?", this);
    // The object name ties a control to its line in the table. The texts given here differ from
    // those in the tables, so a caption that never arrived would be noticed.
    ok->setObjectName("Btn_OK");
    abbr = new QPushButton("Abbrechen", this);
    abbr->setObjectName("Btn_Abbr");
    text = new QLabel("?", this);
    text->setObjectName("LB_Text");
    zwei = new QLabel("zwei", this);
    zwei->setObjectName("LB_Zwei");
    zahl = new QLineEdit(this);
    zahl->setObjectName("TE_Zahl");
    // The list type is spelled out because the pointers have different types and none could be
    // deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ok, abbr, text, zwei, zahl}) l->addWidget(w);
    OkAbbrechen(ok, abbr);
    FilterSetzen(*zahl, Eingabefilter::GanzeZahl);
  }
  // The answer of Uebernehmen; false makes OK leave the dialog open.
  bool annehmen = true;
  int gezeigt = 0;
  int uebernommen = 0;
  QPushButton* ok;
  QPushButton* abbr;
  QLabel* text;
  QLabel* zwei;
  QLineEdit* zahl;
  using DialogBasis::Warnen;

 protected:
  void FormShow() override { ++gezeigt; }
  bool Uebernehmen() override {
    ++uebernommen;
    return annehmen;
  }
};

class DialogBasisTest : public test::GlobalsTest {
 protected:
  // A fatal failure here keeps the test body from running, so missing tables are not mistaken for
  // wrong captions.
  void SetUp() override { ASSERT_TRUE(kAngemeldet); }
};

TEST_F(DialogBasisTest, LanguageTableAtEveryShowBeforeTheDialogFillsItself) {
  Probe d;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Probe");
  // The table holds the Ü as the single byte DC, while this literal is UTF-8. They match only if
  // the table is decoded from a one-byte character set.
  EXPECT_EQ(d.ok->text(), "Übernehmen");
  EXPECT_EQ(d.text->text(), "Anzahl");
  EXPECT_EQ(d.zwei->text(), "zwei");  // a line of three parts is skipped
  EXPECT_EQ(d.zahl->text(), "");      // an edit is never captioned
  EXPECT_EQ(d.gezeigt, 1);
  d.hide();

  // A switch of the language shows at the next opening; an open dialog stays.
  d.show();
  globals_.English();
  EXPECT_EQ(d.ok->text(), "Übernehmen");
  d.hide();
  d.show();
  EXPECT_EQ(d.windowTitle(), "Sample");
  EXPECT_EQ(d.ok->text(), "OK");
  EXPECT_EQ(d.text->text(), "amount");
  // Three shows, three calls: hiding and switching the language add none.
  EXPECT_EQ(d.gezeigt, 3);
}

TEST_F(DialogBasisTest, EnterAndEscDoNotCloseTheDialog) {
  Probe d;
  d.show();
  // A plain QDialog would be rejected by Escape and would press its default button on Return.
  QTest::keyClick(&d, Qt::Key_Escape);
  QTest::keyClick(&d, Qt::Key_Return);
  d.zahl->setFocus();
  QTest::keyClick(d.zahl, Qt::Key_Enter);
  d.ok->setFocus();
  QTest::keyClick(d.ok, Qt::Key_Return);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.uebernommen, 0);
  // Qt turns autoDefault on for push buttons inside a QDialog, and Return on the focused button
  // would then click it. The base has to switch it off.
  EXPECT_FALSE(d.ok->autoDefault());
}

TEST_F(DialogBasisTest, OkRunsTheCheckAndTheCloseBoxCountsAsCancel) {
  Probe d;
  d.show();
  d.annehmen = false;
  d.ok->click();
  EXPECT_TRUE(d.isVisible());
  d.annehmen = true;
  d.ok->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), kOK);
  // The refused click and the accepted one each ran the check once.
  EXPECT_EQ(d.uebernommen, 2);

  d.show();
  // The result was kOK from the run before, so closing must overwrite it. The count further down
  // stays at 2: cancelling never asks Uebernehmen.
  d.close();
  EXPECT_EQ(d.result(), kAbbrechen);
  d.show();
  d.abbr->click();
  EXPECT_EQ(d.result(), kAbbrechen);
  EXPECT_EQ(d.uebernommen, 2);
}

TEST_F(DialogBasisTest, ShownModallyThroughTheInteraction) {
  Probe d;
  ScriptedInteraktion skript;
  ScopedInteraktion mit(skript);
  // Answers are used in the order they are queued: kOK makes the first call return true,
  // kAbbrechen the second false.
  skript.AnswerDialog(kOK);
  skript.AnswerDialog(kAbbrechen);
  EXPECT_TRUE(d.Ausfuehren());
  EXPECT_FALSE(d.Ausfuehren());
  EXPECT_TRUE(skript.Unexpected().isEmpty());
}

TEST_F(DialogBasisTest, KeyFiltersHoldForTypedAndPastedText) {
  QLineEdit zahl, nummer, dezimal, loeschen;
  FilterSetzen(zahl, Eingabefilter::GanzeZahl);
  FilterSetzen(nummer, Eingabefilter::Projektnummer);
  FilterSetzen(dezimal, Eingabefilter::Dezimal);
  FilterSetzen(loeschen, Eingabefilter::NurLoeschen);

  QTest::keyClicks(&zahl, "1a2");
  EXPECT_EQ(zahl.text(), "12");
  // Inserted text is taken or refused as a whole: "3x4" is not thinned out to "34", whereas typed
  // keys are judged one by one.
  zahl.insert("3x4");  // what a paste does
  EXPECT_EQ(zahl.text(), "12");
  QApplication::clipboard()->setText("-7");
  zahl.paste();
  EXPECT_EQ(zahl.text(), "12");
  zahl.insert("34");
  EXPECT_EQ(zahl.text(), "1234");

  // The small p is raised to P and the x is dropped, the keys after it still count: "p2024-x1"
  // becomes "P2024-1".
  QTest::keyClicks(&nummer, "p2024-x1");
  EXPECT_EQ(nummer.text(), "P2024-1");
  nummer.clear();
  nummer.insert("p7");
  EXPECT_EQ(nummer.text(), "P7");

  // A second comma is refused, but the 3 behind it is accepted, which gives "12,53".
  QTest::keyClicks(&dezimal, "12,5,3");
  EXPECT_EQ(dezimal.text(), "12,53");

  // The filter binds the user, not the program: setText may put in any text. After that no key
  // adds to it, and one Backspace empties the whole field instead of taking the last character.
  loeschen.setText("Dübel M12");  // set from code
  QTest::keyClicks(&loeschen, "x");
  EXPECT_EQ(loeschen.text(), "Dübel M12");
  QTest::keyClick(&loeschen, Qt::Key_Backspace);
  EXPECT_EQ(loeschen.text(), "");
}

TEST_F(DialogBasisTest, EnterMovesOnInTextEditsAndSelectAllOnEntry) {
  QWidget w;
  auto* l = new QVBoxLayout(&w);
  auto* a = new QLineEdit(&w);
  auto* b = new QLineEdit(&w);
  l->addWidget(a);
  l->addWidget(b);
  FilterSetzen(*a, Eingabefilter::Text);
  GanzMarkieren(*b);
  b->setText("Brüstung 2");
  w.show();
  // Without an active window Qt gives no widget the focus, and the hasFocus check below would
  // fail.
  QApplication::setActiveWindow(&w);
  a->setFocus();
  QTest::keyClick(a, Qt::Key_Return);
  EXPECT_TRUE(b->hasFocus());
  // The selection is checked after the event queue has run, so it may be made in a queued step
  // after the focus change.
  QApplication::processEvents();
  EXPECT_EQ(b->selectedText(), "Brüstung 2");
}

TEST_F(DialogBasisTest, UtilisationLabelForms) {
  QLabel l;
  AuslastungAnwenden(l, AuslastungZeigen(1.0f, AuslastungsForm::Tabelle));
  EXPECT_EQ(l.text(), "100,0%");
  EXPECT_EQ(l.palette().color(QPalette::WindowText), QColor(Qt::black));
  // 1.0001 is 100.01 percent and still prints as "100,0%", but is red: the colour follows the
  // value, not the rounded text. Exactly 1.0 stays black.
  AuslastungAnwenden(l, AuslastungZeigen(1.0001f, AuslastungsForm::Tabelle, true));
  EXPECT_EQ(l.text(), "100,0%");
  EXPECT_EQ(l.palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(l.font().bold());
  // The same label is used again, so the red and the bold type of the previous value must be taken
  // back.
  AuslastungAnwenden(l, AuslastungZeigen(-1.0f, AuslastungsForm::Tabelle));
  EXPECT_EQ(l.text(), "-");
  EXPECT_EQ(l.palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_FALSE(l.font().bold());
}

TEST_F(DialogBasisTest, WarningShowsTheTextOfItsIdAndPutsTheFocusBack) {
  Probe d;
  d.show();
  QApplication::setActiveWindow(&d);
  ScriptedInteraktion skript;
  ScopedInteraktion mit(skript);
  skript.AnswerMessage(QMessageBox::Ok);
  // The focus starts on the button, so finding it in the edit afterwards proves that the warning
  // moved it.
  d.ok->setFocus();
  d.zahl->setText("12");
  d.Warnen(50, d.zahl);
  ASSERT_EQ(skript.Calls().size(), 1u);
  EXPECT_EQ(skript.Calls()[0].messageKind, MessageKind::Warning);
  EXPECT_EQ(skript.Calls()[0].text, "Bitte geben Sie ein zulässiges Datum ein.");
  EXPECT_EQ(skript.Calls()[0].buttons, QMessageBox::Ok);
  QApplication::processEvents();
  EXPECT_TRUE(d.zahl->hasFocus());
  EXPECT_EQ(d.zahl->selectedText(), "12");
}

TEST(DialogBildTest, AMissingPictureIsEmptyNotAnError) {
  EXPECT_TRUE(DialogBild("KeinSolchesBild").isNull());
  // The counter-check: a lookup that found nothing at all would pass the line above too.
  EXPECT_FALSE(DialogBild("ZUVOLogo").isNull());
}

}  // namespace dialog_basis_test
}  // namespace
}  // namespace karvelo
