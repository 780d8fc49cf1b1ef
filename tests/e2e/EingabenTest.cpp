// Numbers typed and pasted into the pages of the real window keep their
// meaning: the edit focused at start is selected (also after a click into
// it), both decimal separators mean the same, a text that is not one number
// is refused naming its field with the value in force kept, a value beyond
// a limit is announced with the limit used (the 3D view keeping its frame
// while that message is open), and the channel load grid takes a pasted
// text only through the filter and commit that typed text meets.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace eingaben_test {

namespace {

using karvelo::Familie;
using karvelo::test::Beispiel;

QString Q(const std::string& s) { return QString::fromStdString(s); }

class SeitenEingabeTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  // Into the edit as the user goes there (Tab), typed over the selected
  // text, then left with Tab: no help from the test in selecting.
  void TippenOhneMarkieren(QLineEdit& edit, const QString& text) {
    FokusGeben(edit);
    QTest::keyClicks(&edit, text);
    FokusWeiter(edit);
  }

  // `text` pasted over the whole entry with Ctrl+V, then the edit left.
  void Einfuegen(QLineEdit& edit, const QString& text) {
    FokusGeben(edit);
    QApplication::clipboard()->setText(text);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }

  void Verlassen(QLineEdit& edit) { FokusWeiter(edit); }

  QString LetzteMeldung() const {
    const QStringList m = Meldungen();
    return m.isEmpty() ? QString() : m.back();
  }
};

// At start an edit of the hanger page holds the focus with its number
// selected; a click into it selects the number again, so "600" typed then
// is 600 cm and not 400,6.
TEST_F(SeitenEingabeTest, EditFocusedAtStartIsSelectedAlsoAfterAClickIntoIt) {
  Starten();
  auto* edit = qobject_cast<QLineEdit*>(w_->focusWidget());
  ASSERT_NE(edit, nullptr) << "no edit has the focus at start";
  EXPECT_EQ(edit->objectName(), "TE_FTGeo_Breite");
  ASSERT_FALSE(edit->text().isEmpty());
  EXPECT_EQ(edit->selectedText(), edit->text());

  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(edit->selectedText(), edit->text()) << edit->objectName().toStdString();

  QTest::keyClicks(edit, "600");
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), "600,0") << edit->objectName().toStdString();
  // A second click, now that the user works in the edit, places the cursor.
  edit->setFocus(Qt::MouseFocusReason);
  QTest::qWait(20);
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
  QApplication::processEvents();
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  Beenden();
}

// "13.5" in a German window is 13,5 cm; a dropped or pasted character never
// makes another number of it: the entry is refused naming the field, and
// the value in force comes back; a value beyond the model's limit is cut
// with a message that names the limit used.
TEST_F(SeitenEingabeTest, EitherSeparatorAndNoNumberChangesItsMeaningSilently) {
  Starten();
  auto& dicke = Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Dicke");
  auto& laenge = Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Breite");
  const TFertigteilHZ& p = w_->Projekt().FT.Aktuell();

  Tippen(dicke, "13.5");
  EXPECT_FLOAT_EQ(p.GetDicke(), 135);
  EXPECT_EQ(dicke.text(), "13,5");
  EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("\n").toStdString();

  // Each refused: the typed keys the filter drops, and a pasted text.
  const float vorher = p.GetBreite();
  const QString gezeigt = laenge.text();
  for (const QString& text :
       {QStringLiteral("1e999"), QStringLiteral("1.2.3"), QStringLiteral("-5")}) {
    SCOPED_TRACE(text.toStdString());
    script_.AnswerMessage(QMessageBox::Ok);
    TippenOhneMarkieren(laenge, text);
    EXPECT_FLOAT_EQ(p.GetBreite(), vorher);
    EXPECT_EQ(laenge.text(), gezeigt);
    EXPECT_TRUE(LetzteMeldung().startsWith(QStringLiteral("„Länge“: ")))
        << LetzteMeldung().toStdString();
    EXPECT_TRUE(LetzteMeldung().contains(gezeigt)) << LetzteMeldung().toStdString();
  }
  script_.AnswerMessage(QMessageBox::Ok);
  Einfuegen(laenge, QStringLiteral("12,5 m"));
  EXPECT_EQ(laenge.text(), gezeigt);  // the paste did not enter
  Verlassen(laenge);
  EXPECT_FLOAT_EQ(p.GetBreite(), vorher);
  EXPECT_TRUE(LetzteMeldung().contains(QStringLiteral("„12,5 m“")))
      << LetzteMeldung().toStdString();

  // 135 cm is beyond the thickest panel: cut, and said so.
  script_.AnswerMessage(QMessageBox::Ok);
  Tippen(dicke, "135");
  EXPECT_FLOAT_EQ(p.GetDicke(), 500);
  EXPECT_EQ(dicke.text(), "50,0");
  EXPECT_EQ(
      LetzteMeldung(),
      QStringLiteral(
          "„Dicke“: 135,0 ist größer als der größte zulässige Wert 50,0. Verwendet wird 50,0."));
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  Beenden();
}

// The channel load grid: "-5" or unreadable text pasted over a 2,50 kN load
// is refused with a message and the load kept (no negative design tension,
// no load of 0 that turns the element green); a load typed with a point is
// the load meant.
TEST_F(SeitenEingabeTest, ChannelLoadGridRefusesPastedNegativeAndUnreadableText) {
  const std::string pfad = Kopie(Beispiel::Schienen);
  Starten({Q(pfad)});
  FamilieWaehlen(Familie::VKA);
  auto& last = Control<QLineEdit>(Familie::VKA, "VKA_TE_Zuglast_0");
  const TSchieneFertigteil& e = w_->Projekt().FM.Aktuell();
  Tippen(last, "2,5");
  ASSERT_FLOAT_EQ(e.Staendige_ZugLasten[0], 2.5f);
  const QString licht = Text(Familie::VKA, "LB_VKA_U_Zug_Wert");

  for (const QString& text :
       {QStringLiteral("-5"), QStringLiteral("zwei"), QStringLiteral("2,5,0")}) {
    SCOPED_TRACE(text.toStdString());
    script_.AnswerMessage(QMessageBox::Ok);
    Einfuegen(last, text);
    EXPECT_EQ(last.text(), "2,50");
    Verlassen(last);
    EXPECT_FLOAT_EQ(e.Staendige_ZugLasten[0], 2.5f);
    EXPECT_EQ(last.text(), "2,50");
    EXPECT_TRUE(LetzteMeldung().startsWith(QStringLiteral("„Schraube 1: ")))
        << LetzteMeldung().toStdString();
    EXPECT_TRUE(LetzteMeldung().contains(QStringLiteral("es bleibt 2,50")))
        << LetzteMeldung().toStdString();
    EXPECT_EQ(Text(Familie::VKA, "LB_VKA_U_Zug_Wert"), licht);
  }
  // Typed: the minus never enters, and says so on leaving.
  script_.AnswerMessage(QMessageBox::Ok);
  TippenOhneMarkieren(last, "-5");
  EXPECT_FLOAT_EQ(e.Staendige_ZugLasten[0], 2.5f);
  EXPECT_EQ(last.text(), "2,50");
  EXPECT_TRUE(LetzteMeldung().contains(QStringLiteral("„-“"))) << LetzteMeldung().toStdString();

  Tippen(last, "3.25");
  EXPECT_FLOAT_EQ(e.Staendige_ZugLasten[0], 3.25f);
  EXPECT_EQ(last.text(), "3,25");
  script_.AnswerMessage(QMessageBox::Ok);
  Tippen(last, "150");
  EXPECT_FLOAT_EQ(e.Staendige_ZugLasten[0], 100);
  EXPECT_TRUE(LetzteMeldung().contains(QStringLiteral("100,00"))) << LetzteMeldung().toStdString();
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  Beenden();
}

// What the screen shows of the 3D view.
QImage Bildschirm(const QWidget& flaeche) {
  const QRect r(flaeche.mapToGlobal(QPoint(0, 0)), flaeche.size());
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
      .toImage();
}

// While the message of a cut thickness is open, the real GL view keeps the
// frame it showed (also when it is asked to draw: the Tab's key release
// reaches the window, and the surface is repainted), and shows the thicker
// panel once the message is closed, as the results do.
TEST_F(SeitenEingabeTest, TheViewKeepsItsFrameWhileAnEditsMessageIsOpen) {
  Starten();
  auto& dicke = Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Dicke");
  QWidget& flaeche = *w_->P_Grafik();
  KARVELO_WARTEN_BIS(Bilder() >= 1);
  QTest::qWait(300);
  const QImage vorher = Bildschirm(flaeche);
  QImage waehrend;
  script_.AnswerMessage(QMessageBox::Ok, [&] {
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w_.get(), &los);
    flaeche.update();
    for (int i = 0; i < 10; ++i) QTest::qWait(30);
    waehrend = Bildschirm(flaeche);
  });
  Tippen(dicke, "135");
  EXPECT_FLOAT_EQ(w_->Projekt().FT.Aktuell().GetDicke(), 500);
  EXPECT_TRUE(waehrend == vorher);
  // The thicker panel is drawn (its frame is waited for).
  KARVELO_WARTEN_BIS(!(Bildschirm(flaeche) == vorher));
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  Beenden();
}

}  // namespace

}  // namespace eingaben_test
