// Open, save as and close through the menu with the lock files of the
// projects involved: the program's own lock, a lock another instance holds
// and a lock left by a program that no longer runs; a project opened shows
// its objects in the trees.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/OffeneDatei.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::ScriptedInteraktion;

class DateiFluesseTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start() { return karvelo::test::TestFenster(programm_, home_, false); }

  // A project file of three panels on hangers named `namen`, written by a
  // document that then lets go of it.
  QString Projekt(const QString& name, const std::vector<std::string>& namen) {
    const QString pfad = home_.filePath(name);
    karvelo::Dokument d;
    d.FT.Objekte.clear();
    for (const std::string& n : namen) {
      d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
      d.FT.Objekte.back()->PlattenName = n;
    }
    EXPECT_TRUE(d.DateiSpeichern(pfad.toStdString()).Ok());
    return pfad;
  }
  // A lock file nobody holds: left by a program that ended without closing.
  static void VerwaisteSperre(const QString& pfad) {
    QFile f(pfad + ".temp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("gesperrt: " + pfad + "\r\n").toUtf8());
  }
  static QStringList Baum(TF_Main& w) {
    QStringList t;
    for (int i = 0; i < w.Form().TV_Projekt->topLevelItemCount(); ++i)
      t << w.Form().TV_Projekt->topLevelItem(i)->text(0);
    return t;
  }
  // The open command on `pfad`; `antwort` answers the message or question
  // that follows, if one is expected.
  void Oeffnen(TF_Main& w, const QString& pfad,
               QMessageBox::StandardButton antwort = QMessageBox::NoButton) {
    script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, pfad);
    if (antwort != QMessageBox::NoButton) script_.AnswerMessage(antwort);
    w.Form().M_Oeffnen->trigger();
  }
};

TEST_F(DateiFluesseTest, OpeningShowsTheProjectInTheTreesAndMovesTheLock) {
  auto w = Start();
  const QString eigene = home_.filePath("eigen.krv");
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, eigene);
  w->Form().M_SpeichernUnter->trigger();
  ASSERT_TRUE(QFile::exists(eigene + ".temp"));

  const QString andere = Projekt("andere.krv", {"Ost 1", "Ost 2", "Ost 3"});
  Oeffnen(*w, andere);
  EXPECT_EQ(Baum(*w), (QStringList{"Ost 1", "Ost 2", "Ost 3"}));
  EXPECT_EQ(w->Form().TV_Projekt->indexOfTopLevelItem(w->Form().TV_Projekt->currentItem()), 0);
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Ost 1");
  EXPECT_FALSE(QFile::exists(eigene + ".temp"));
  EXPECT_TRUE(QFile::exists(andere + ".temp"));
  EXPECT_TRUE(w->windowTitle().endsWith(QString(55, ' ') + andere));

  // The project this window has open is refused like any open one.
  Oeffnen(*w, andere, QMessageBox::Ok);
  ASSERT_FALSE(script_.Calls().empty());
  EXPECT_EQ(script_.Calls().back().text, "Diese Datei ist bereits geöffnet.");
  EXPECT_EQ(w->DateiPfad, andere);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DateiFluesseTest, OpeningAnotherProjectOffersToSaveChangesFirst) {
  auto w = Start();
  const QString andere = Projekt("andere.krv", {"Ost 1"});
  w->Editor().Projekt().FT.Aktuell().PlattenName = "Nord 7";

  // Cancel: no file is asked for, the changed project stays as it is.
  script_.AnswerMessage(QMessageBox::Cancel);
  w->Form().M_Oeffnen->trigger();
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls().back().kind, ScriptedInteraktion::Kind::Message);
  // The question speaks of opening another project, not of closing.
  EXPECT_EQ(script_.Calls().back().text,
            QString::fromStdString(GetStringFromResource(9809, SpracheOffset)));
  EXPECT_EQ(w->Projekt().FT.Aktuell().PlattenName, "Nord 7");
  EXPECT_TRUE(w->DateiPfad.isEmpty());

  // Yes: saved under a name first, then the other project opens.
  const QString gesichert = home_.filePath("nord.krv");
  script_.AnswerMessage(QMessageBox::Yes);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, gesichert);
  Oeffnen(*w, andere);
  EXPECT_EQ(w->DateiPfad, andere);
  karvelo::Dokument d;
  ASSERT_TRUE(d.DateiLaden(gesichert.toStdString()).Ok());
  EXPECT_EQ(d.FT.Aktuell().PlattenName, "Nord 7");

  // Nothing changed since opening: no question.
  const std::size_t vorher = script_.Calls().size();
  Oeffnen(*w, Projekt("dritte.krv", {"West 1"}));
  EXPECT_EQ(script_.Calls().size(), vorher + 1);  // the file dialog only
  EXPECT_EQ(Baum(*w), QStringList{"West 1"});
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DateiFluesseTest, AProjectAnotherInstanceHoldsIsNeitherOpenedNorOverwritten) {
  auto w = Start();
  const QString belegt = home_.filePath("belegt.krv");
  karvelo::Dokument anderes;
  anderes.FT.Aktuell().PlattenName = "Fremd";
  ASSERT_TRUE(anderes.DateiSpeichern(belegt.toStdString()).Ok());  // keeps its lock

  Oeffnen(*w, belegt, QMessageBox::Ok);
  EXPECT_EQ(script_.Calls().back().text, "Diese Datei ist bereits geöffnet.");
  EXPECT_EQ(Baum(*w), QStringList{"Platte 1"});
  EXPECT_TRUE(w->DateiPfad.isEmpty());

  // Save as onto it: the replace question, then the refusal.
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, belegt);
  script_.AnswerMessage(QMessageBox::Yes);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_EQ(script_.Calls().back().text,
            "Diese Datei ist bereits geöffnet. Das Projekt wurde nicht gespeichert.");
  EXPECT_TRUE(w->DateiPfad.isEmpty());
  QFile datei(belegt);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray bytes = datei.readAll();
  karvelo::Dokument gelesen;
  ASSERT_TRUE(gelesen.AusText(std::string_view(bytes.constData(), std::size_t(bytes.size()))).Ok());
  EXPECT_EQ(gelesen.FT.Aktuell().PlattenName, "Fremd");
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// A file whose header holds a field the file cannot keep (a view name with
// an escape character) opens read-only with its note; recording the opened
// project as saved once raised the writer's refusal ("Das Projekt wurde
// nicht gespeichert"), which ended the opening before the note was shown.
TEST_F(DateiFluesseTest, AHeaderTheFileCannotKeepOpensWithItsNoteAndNoSaveRefusal) {
  auto w = Start();
  const QString pfad = home_.filePath("ansicht.krv");
  {
    karvelo::Dokument d;
    d.ProjDaten.Ansichten = {"Ansicht Nord"};
    ASSERT_TRUE(d.DateiSpeichern(pfad.toStdString()).Ok());
  }
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  QByteArray bytes = datei.readAll();
  datei.close();
  bytes.replace("Ansicht Nord", "Ansicht\x1B Nord");
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
  datei.write(bytes);
  datei.close();

  Oeffnen(*w, pfad, QMessageBox::Ok);
  EXPECT_EQ(w->DateiPfad, pfad);
  ASSERT_FALSE(script_.Calls().empty());
  for (const auto& c : script_.Calls())
    EXPECT_FALSE(c.text.contains("nicht gespeichert")) << c.text.toStdString();
  const QString hinweis = QString::fromStdString(GetStringFromResource(9244, 0)).section('(', 0, 0);
  EXPECT_TRUE(script_.Calls().back().text.contains(hinweis))
      << script_.Calls().back().text.toStdString();
  EXPECT_TRUE(w->Editor().Projekt().Datei.NurLesen());
  EXPECT_TRUE(w->Editor().UngesicherteAenderungen());
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DateiFluesseTest, AStaleLockIsTakenOverOnlyWhenTheUserSaysSo) {
  auto w = Start();
  const QString pfad = Projekt("verwaist.krv", {"Nord"});
  VerwaisteSperre(pfad);
  // No: nothing is opened, the stale lock stays.
  Oeffnen(*w, pfad, QMessageBox::No);
  EXPECT_TRUE(w->DateiPfad.isEmpty());
  EXPECT_EQ(Baum(*w), QStringList{"Platte 1"});
  EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Question);
  EXPECT_TRUE(script_.Calls().back().text.startsWith(
      QString::fromStdString(GetStringFromResource(9032, 0))));
  EXPECT_TRUE(QFile::exists(pfad + ".temp"));
  // Yes: opened, and the lock is the program's own from now on.
  Oeffnen(*w, pfad, QMessageBox::Yes);
  EXPECT_EQ(w->DateiPfad, pfad);
  EXPECT_EQ(Baum(*w), QStringList{"Nord"});
  // Save as onto another stale lock asks 9031 before writing.
  const QString ziel = home_.filePath("ziel.krv");
  VerwaisteSperre(ziel);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, ziel);
  script_.AnswerMessage(QMessageBox::Yes);
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_TRUE(script_.Calls().back().text.startsWith(
      QString::fromStdString(GetStringFromResource(9031, 0))));
  EXPECT_EQ(w->DateiPfad, ziel);
  EXPECT_FALSE(QFile::exists(pfad + ".temp"));  // the lock moved with the project
  // Closing right after the save asks nothing and releases it.
  w->show();
  w->Form().M_Close->trigger();
  EXPECT_FALSE(QFile::exists(ziel + ".temp"));
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// "Save" over a file another program changed since it was opened asks in
// a question box, No preset: No keeps that program's file and the window
// open on close, Yes writes the project.
TEST_F(DateiFluesseTest, SavingOverAFileChangedElsewhereAsksAndNoKeepsIt) {
  auto w = Start();
  const QString pfad = Projekt("geaendert.krv", {"Ost 1"});
  Oeffnen(*w, pfad);
  ASSERT_EQ(w->DateiPfad, pfad);
  w->Editor().Projekt().FT.Aktuell().PlattenName = "Nord 7";
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::Append));
  datei.write("\r\n");
  datei.close();
  auto inhalt = [&] {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  const QByteArray fremd = inhalt();

  script_.AnswerMessage(QMessageBox::No);
  w->Form().M_Speichern->trigger();
  const auto& frage = script_.Calls().back();
  EXPECT_EQ(frage.messageKind, karvelo::MessageKind::Question);
  EXPECT_TRUE(frage.text.startsWith(QString::fromStdString(GetStringFromResource(9034, 0))));
  EXPECT_EQ(frage.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(frage.defaultButton, QMessageBox::No);
  EXPECT_EQ(inhalt(), fremd);
  EXPECT_TRUE(w->UngesicherteAenderungen());

  script_.AnswerMessage(QMessageBox::Yes);
  w->Form().M_Speichern->trigger();
  EXPECT_TRUE(inhalt().contains("Nord 7"));
  EXPECT_FALSE(w->UngesicherteAenderungen());
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// A file opened read-only (here one a newer version wrote) is never written
// over by "Speichern": the dialog proposes its folder without a name, the
// file's own name is refused with its message and the dialog shown again,
// and another name takes the project, which saves there from then on.
TEST_F(DateiFluesseTest, SaveNeverWritesOverAFileOpenedReadOnly) {
  auto w = Start();
  const QString pfad = Projekt("neuer.krv", {"Ost 1"});
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  QByteArray bytes = datei.readAll();
  datei.close();
  ASSERT_TRUE(bytes.contains("\r\n$Format\r\n2\r\n"));
  bytes.replace("\r\n$Format\r\n2\r\n", "\r\n$Format\r\n3\r\n");
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
  datei.write(bytes);
  datei.close();
  Oeffnen(*w, pfad, QMessageBox::Ok);  // the note: opened read-only
  ASSERT_EQ(w->DateiPfad, pfad);
  ASSERT_TRUE(w->Projekt().Datei.NurLesen());
  w->Editor().Projekt().FT.Aktuell().PlattenName = "Nord 7";

  const QString andere = home_.filePath("andere.krv");
  const std::size_t vorher = script_.Calls().size();
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, pfad);
  script_.AnswerMessage(QMessageBox::Ok);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, andere);
  w->Form().M_Speichern->trigger();
  ASSERT_EQ(script_.Calls().size(), vorher + 3);
  const auto& dialog = script_.Calls()[vorher];
  EXPECT_EQ(dialog.kind, ScriptedInteraktion::Kind::SaveFile);
  EXPECT_EQ(dialog.path, home_.path() + "/");
  const auto& abgelehnt = script_.Calls()[vorher + 1];
  EXPECT_EQ(abgelehnt.kind, ScriptedInteraktion::Kind::Message);
  EXPECT_EQ(abgelehnt.text, QString::fromStdString(GetStringFromResource(9276, 0)) + "\n" + pfad);
  EXPECT_EQ(script_.Calls()[vorher + 2].path, home_.path() + "/");
  QFile wieder(pfad);
  ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
  EXPECT_EQ(wieder.readAll(), bytes);
  EXPECT_EQ(w->DateiPfad, andere);
  EXPECT_FALSE(w->Projekt().Datei.NurLesen());
  EXPECT_FALSE(w->UngesicherteAenderungen());
  QFile neu(andere);
  ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
  EXPECT_TRUE(neu.readAll().contains("Nord 7"));
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

}  // namespace
