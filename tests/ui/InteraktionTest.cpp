// The real message boxes of the interaction interface.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/Text.h"
#include "ui/Interaktion.h"
#include "ui/ScriptedInteraktion.h"

namespace {

using karvelo::MessageKind;
using karvelo::QtInteraktion;

// Messages name panels, views and files of the project: a panel named with
// markup shows as written (no link that opens the desktop's opener, no
// heading), and the notes keep their paragraph breaks.
TEST(QtInteraktionTest, MessageBoxesShowProjectTextsAsTheirCharacters) {
  const QString text = QStringLiteral(
      "Platte <a href=\"file:///etc/passwd\">Nord</a> wurde ausgelassen.\n\n"
      "<h1 style=\"color:green\">OK</h1> &amp; \"Süd\"");
  struct Fall {
    const char* was;
    std::function<void(QtInteraktion&)> zeigen;
  } const faelle[] = {
      {"message",
       [&](QtInteraktion& ui) {
         ui.Message(nullptr, MessageKind::Question, QStringLiteral("KARVELOstructor"), text,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
       }},
      {"notes with details",
       [&](QtInteraktion& ui) {
         ui.MessageDetails(nullptr, MessageKind::Information, QStringLiteral("KARVELOstructor"),
                           text, text);
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    bool gesehen = false;
    QTimer warten;
    warten.setInterval(10);
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      warten.stop();
      gesehen = true;
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      EXPECT_NE(label, nullptr);
      if (label != nullptr) {
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
      }
      box->done(QMessageBox::Ok);
    });
    warten.start();
    QtInteraktion ui;
    f.zeigen(ui);
    EXPECT_TRUE(gesehen);
  }
}

// A number keeps its unit on its line in a message box, as on the page
// labels: the blank between them is a no-break space (U+00A0), in the box's
// text and in a box with details alike; other blanks stay.
TEST(QtInteraktionTest, MessageBoxesKeepANumberWithItsUnit) {
  const QString text =
      QStringLiteral("Nicht eingehalten: Randabstand 575 mm \u2192 855 mm; 2 Teile");
  const QString soll =
      QStringLiteral("Nicht eingehalten: Randabstand 575\u00A0mm \u2192 855\u00A0mm; 2 Teile");
  for (const bool details : {false, true}) {
    SCOPED_TRACE(details ? "with details" : "message");
    QString gezeigt;
    QTimer warten;
    warten.setInterval(10);
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      warten.stop();
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        gezeigt = label->text();
      box->done(QMessageBox::Ok);
    });
    warten.start();
    QtInteraktion ui;
    if (details) {
      ui.MessageDetails(nullptr, MessageKind::Information, QStringLiteral("KARVELOstructor"), text,
                        text);
    } else {
      ui.Message(nullptr, MessageKind::Information, QStringLiteral("KARVELOstructor"), text,
                 QMessageBox::Ok, QMessageBox::Ok);
    }
    EXPECT_EQ(gezeigt, soll);
  }
}

}  // namespace

namespace {

// A message that a scripted dialog's own showing brings up (a failure told
// while the dialog fills itself) takes the next step; the dialog's step goes
// on running with what it holds.
TEST(ScriptedInteraktionTest, AMessageWhileAScriptedDialogFillsLeavesTheDialogsStepWhole) {
  karvelo::ScriptedInteraktion script;
  std::vector<int> gesehen;
  script.AnswerDialog(QDialog::Accepted, [&gesehen, &script](QDialog& d) {
    gesehen.push_back(1);
    script.Message(&d, MessageKind::Warning, QStringLiteral("KARVELOstructor"),
                   QStringLiteral("nicht lesbar"), QMessageBox::Ok, QMessageBox::Ok);
    gesehen.push_back(2);
  });
  script.AnswerMessage(QMessageBox::Ok);
  QDialog d;
  EXPECT_EQ(script.ExecDialog(d), QDialog::Accepted);
  EXPECT_EQ(gesehen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(script.AllAnswered());
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

}  // namespace

namespace {

// A message naming many objects (the state notes of a project whose panels
// all wait for wind values) scrolls inside the box: the box and its OK
// button stay on the screen, and the text stays whole. A short one shows as
// before.
TEST(QtInteraktionTest, ALongMessageScrollsAndItsButtonsStayOnTheScreen) {
  QStringList zeilen;
  for (int i = 1; i <= 120; ++i) {
    zeilen << QStringLiteral(
                  "Brüstung %1 kann noch nicht nachgewiesen werden: q_p muss "
                  "eingegeben werden.")
                  .arg(i);
  }
  const QString lang = zeilen.join(QStringLiteral("\n\n"));
  for (const bool details : {false, true}) {
    for (const bool langer : {true, false}) {
      SCOPED_TRACE(std::string(details ? "with details" : "message") + (langer ? " long" : ""));
      const QString text = langer ? lang : zeilen.front();
      bool gesehen = false;
      QTimer warten;
      warten.setInterval(10);
      QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        warten.stop();
        gesehen = true;
        const QRect schirm = box->screen()->availableGeometry();
        EXPECT_LE(box->frameGeometry().height(), schirm.height());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        EXPECT_NE(ok, nullptr);
        if (ok != nullptr) {
          const QRect knopf(ok->mapToGlobal(QPoint(0, 0)), ok->size());
          EXPECT_TRUE(schirm.contains(knopf)) << knopf.y() << " " << schirm.height();
        }
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_NE(label, nullptr);
        if (label != nullptr) {
          EXPECT_EQ(label->text(), text);
        }
        EXPECT_EQ(box->findChild<QScrollArea*>(QStringLiteral("SA_Meldung")) != nullptr, langer);
        box->done(QMessageBox::Ok);
      });
      warten.start();
      QtInteraktion ui;
      if (details) {
        ui.MessageDetails(nullptr, MessageKind::Information, QStringLiteral("KARVELOstructor"),
                          text, text);
      } else {
        ui.Message(nullptr, MessageKind::Information, QStringLiteral("KARVELOstructor"), text,
                   QMessageBox::Ok, QMessageBox::Ok);
      }
      EXPECT_TRUE(gesehen);
    }
  }
}

}  // namespace

namespace {

// A wrapped message or note never breaks a unit made of two at its slash
// ("kN/" at a line's end, "m²" at the next one's start), nor a symbol at the
// comma before its index ("(c_pe," and "1 Sog)"), at any width.
TEST(QtInteraktionTest, AUnitIsNotBrokenAtItsSlashNorASymbolAtItsComma) {
  const QString text = QString::fromStdString(karvelo::EinheitenBinden(
      "Bitte geben Sie den Geschwindigkeitsdruck in kN/m² ein, 24,0 N/mm² ist die Festigkeit. "
      "Zeile 588 (c_pe,1 Sog): der Sogbeiwert ist nicht eingegeben."));
  const QFont schrift = QApplication::font();
  int zeilen = 0;
  for (int breite = 20; breite <= 600; breite += 2) {
    QTextLayout layout(text, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
      z.setLineWidth(breite);
      const QString zeile = text.mid(z.textStart(), z.textLength()).trimmed();
      EXPECT_FALSE(zeile.endsWith(QChar(u'/')) || zeile.endsWith(QStringLiteral("/\u2060")))
          << breite << " " << zeile.toStdString();
      EXPECT_FALSE(zeile.endsWith(QStringLiteral("(c_pe,")) ||
                   zeile.endsWith(QStringLiteral("(c_pe,\u2060")))
          << breite << " " << zeile.toStdString();
      ++zeilen;
    }
    layout.endLayout();
  }
  EXPECT_GT(zeilen, 0);
}

}  // namespace
