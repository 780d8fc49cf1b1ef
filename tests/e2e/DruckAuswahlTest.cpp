// Printing always prints what the engineer sees, and never an empty file:
// the object on the family's page is preselected for the print dialog and
// the function key, the ticks the user makes stay for the open project, and
// a report with nothing ticked is not written but announced.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialoglogik/DruckLogik.h"
#include "document/Druckauswahl.h"
#include "report/Berichte.h"
#include "tests/e2e/E2EFenster.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace druck_auswahl_test {

namespace {

using karvelo::BerichtArt;
using karvelo::Familie;
using karvelo::test::Beispiel;

QString Q(const std::string& s) { return QString::fromStdString(s); }

class DruckAuswahlTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  static QString Pfad() {
    return Q(karvelo::BerichtPfad(karvelo::BerichtOrdner(), BerichtArt::Ankerschiene));
  }

  // Which channel elements are ticked now.
  std::vector<bool> Ticks() {
    std::vector<bool> t;
    for (const auto& e : w_->Projekt().FM.Objekte) t.push_back(e->Drucken);
    return t;
  }

  // The print dialog shown as the user sees it: `gesehen` gets the ticks it
  // opens with, then `knopf` (if any) is clicked, and it closes with
  // "Drucken"; `geoeffnet`: whether a report is written and opened.
  void Drucken(std::vector<bool>& gesehen, const char* knopf, bool geoeffnet) {
    script_.AnswerDialog(QDialog::Accepted, [&](QDialog& dlg) {
      karvelo::test::Zeigen(dlg, [&](QDialog& d) {
        gesehen = Ticks();
        if (knopf != nullptr) d.findChild<QAbstractButton*>(knopf)->click();
      });
    });
    if (geoeffnet)
      script_.AnswerUrl(true);
    else
      script_.AnswerMessage(QMessageBox::Ok);
    w_->Form().M_Drucken->trigger();
    QApplication::processEvents();
  }
};

TEST_F(DruckAuswahlTest, ObjectOnThePageIsPreselectedTicksStayAndNothingTickedWritesNothing) {
  Starten({Q(Kopie(Beispiel::Schienen))});
  ASSERT_GE(w_->Projekt().FM.Anzahl(), 3);
  BaumKlick(Familie::VKA, 1);
  ASSERT_EQ(w_->Projekt().FM.AktuellIndex, 1);

  // F8 right after opening: the element on the page, alone.
  QFile::remove(Pfad());
  script_.AnswerUrl(true);
  QTest::keyClick(w_.get(), Qt::Key_F8);
  ASSERT_TRUE(QFile::exists(Pfad()));
  const auto f8 = karvelo::test::PdfLesen(Pfad().toStdString());
  EXPECT_EQ(f8.Seiten, 2);  // the short print of one element
  EXPECT_TRUE(f8.Text.contains(Q(w_->Projekt().FM[1].PlattenName)));
  EXPECT_FALSE(f8.Text.contains(Q(w_->Projekt().FM[0].PlattenName)));

  // The dialog opens with that element ticked; "Alle Schienen" ticks all.
  std::vector<bool> gesehen;
  QFile::remove(Pfad());
  Drucken(gesehen, "Btn_VKA_AllePlatten", true);
  std::vector<bool> nur1(static_cast<std::size_t>(w_->Projekt().FM.Anzahl()), false);
  nur1[1] = true;
  EXPECT_EQ(gesehen, nur1);
  EXPECT_TRUE(QFile::exists(Pfad()));

  // Shown again: the ticks of the last call are there; cleared and printed:
  // nothing is written, and the message says why.
  QFile::remove(Pfad());
  Drucken(gesehen, "Btn_VKA_Aufheben", false);
  EXPECT_EQ(gesehen, std::vector<bool>(nur1.size(), true));
  EXPECT_FALSE(QFile::exists(Pfad()));
  ASSERT_FALSE(Meldungen().isEmpty());
  EXPECT_EQ(Meldungen().back(), Q(karvelo::DruckNichtsGewaehltText(
                                    GetStringFromResource(9464, SpracheOffset), SpracheOffset)));

  // Nothing of the family ticked any more: the next call preselects again.
  Drucken(gesehen, nullptr, true);
  EXPECT_EQ(gesehen, nur1);
  EXPECT_TRUE(QFile::exists(Pfad()));
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  EXPECT_TRUE(script_.AllAnswered());
  Beenden();
}

}  // namespace

}  // namespace druck_auswahl_test
