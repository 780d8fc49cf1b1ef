// Opening and closing as the engineer meets them: a project file opened
// replaces the project open before as a whole (also a file of an older
// version with one family only), such a file is saved as a project file of
// its name beside it, and the question whether to save comes only when
// something changed, saving to the open file.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/e2e/E2EFenster.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace datei_test {

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;
using karvelo::test::Beispiel;
using karvelo::test::DateiLesen;

QString Q(const std::string& s) { return QString::fromStdString(s); }

class DateiTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }
};

// The channel project open, then the old hanger file: only the old file's
// panels are open afterwards, the other families start anew with their
// default object. Save proposes "altbestand.krv" in the same folder and
// writes no channel element of the project before; the old file stays.
TEST_F(DateiTest, OpeningAnOldFileStartsFromAnEmptyProjectAndSavesItBesideIt) {
  const std::string schienen = Kopie(Beispiel::Schienen);
  const std::string alt = Kopie(Beispiel::Altbestand);
  const std::string altBytes = DateiLesen(alt);
  Starten({Q(schienen)});
  ASSERT_GE(w_->Projekt().FM.Anzahl(), 5);
  const std::string fremd = w_->Projekt().FM[1].PlattenName;

  script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, Q(alt));
  w_->Form().M_Oeffnen->trigger();
  EXPECT_EQ(w_->DateiPfad, Q(alt));
  EXPECT_GE(w_->Projekt().FT.Anzahl(), 1);
  EXPECT_EQ(w_->Projekt().FM.Anzahl(), 1);
  EXPECT_EQ(w_->Projekt().FE.Anzahl(), 1);
  EXPECT_NE(w_->Projekt().FM[0].PlattenName, fremd);
  EXPECT_EQ(Baum(Familie::VKA).topLevelItemCount(), 1);

  const QString krv = QFileInfo(Q(alt)).path() + "/altbestand.krv";
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, krv);
  w_->Form().M_Speichern->trigger();
  ASSERT_FALSE(script_.Calls().empty());
  EXPECT_EQ(script_.Calls().back().kind, ScriptedInteraktion::Kind::SaveFile);
  EXPECT_EQ(script_.Calls().back().path, krv);
  EXPECT_EQ(w_->DateiPfad, krv);
  const std::string gespeichert = DateiLesen(krv.toStdString());
  EXPECT_FALSE(gespeichert.empty());
  EXPECT_EQ(gespeichert.find(fremd), std::string::npos);
  EXPECT_FALSE(QFile::exists(Q(alt) + ".krv"));
  EXPECT_TRUE(DateiLesen(alt) == altBytes);
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  Beenden();
}

// Saved, then closed: no question. Changed: opening another project asks
// about saving without speaking of closing (Cancel keeps everything), and
// closing asks; "Ja" saves to the open file, with no file dialog and no
// question about replacing it.
TEST_F(DateiTest, TheSaveQuestionComesOnlyAfterAChangeAndYesSavesToTheOpenFile) {
  const std::string pfad = Kopie(Beispiel::Fassade);
  Starten({Q(pfad)});
  w_->Form().M_Speichern->trigger();
  EXPECT_FALSE(w_->UngesicherteAenderungen());
  EXPECT_TRUE(w_->close());
  EXPECT_TRUE(script_.Calls().empty()) << Meldungen().join("\n").toStdString();
  w_.reset();

  Starten({Q(pfad)});
  Tippen(Control<QLineEdit>(Familie::HZ, "TE_FTGeo_Hoehe"), "277,5");
  ASSERT_FLOAT_EQ(w_->Projekt().FT.Aktuell().GetHoehe(), 2775);
  EXPECT_TRUE(w_->UngesicherteAenderungen());

  script_.AnswerMessage(QMessageBox::Cancel);
  w_->Form().M_Oeffnen->trigger();
  ASSERT_EQ(Meldungen().size(), 1);
  const QString frage = Meldungen().back();
  EXPECT_EQ(frage, Q(GetStringFromResource(9809, SpracheOffset)));
  EXPECT_FALSE(frage.contains(QStringLiteral("Schließen")));
  EXPECT_EQ(w_->DateiPfad, Q(pfad));

  script_.AnswerMessage(QMessageBox::Yes);
  EXPECT_TRUE(w_->close());
  ASSERT_EQ(script_.Calls().size(), 2u);  // the two questions, no file dialog
  EXPECT_EQ(Meldungen().back(), Q(GetStringFromResource(5, SpracheOffset)));
  w_.reset();
  Starten({Q(pfad)});
  EXPECT_FLOAT_EQ(w_->Projekt().FT.Aktuell().GetHoehe(), 2775);
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  Beenden();
}

}  // namespace

}  // namespace datei_test
