// The two export commands end to end with a scripted user: the form-data
// files into the report folder, the load matrix into a file the user names
// with the ".csv" rule and the replace question.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::ScriptedInteraktion;

class ExporteTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start(bool hausmodus) {
    return karvelo::test::TestFenster(programm_, home_, hausmodus, false);
  }

  QStringList Meldungen() const {
    QStringList m;
    for (const auto& c : script_.Calls()) {
      if (c.kind == ScriptedInteraktion::Kind::Message) m << c.text;
    }
    return m;
  }

  static QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ExporteTest, FormDataFilesGoIntoTheReportFolder) {
  auto w = Start(false);
  ASSERT_TRUE(w->Form().M_FDF->isEnabled());
  QDir ordner(QString::fromStdString(w->BerichtOrdner()));
  // The folder is made again when it went missing since the start.
  ASSERT_TRUE(ordner.removeRecursively());
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_FDF->trigger();
  const QStringList dateien = ordner.entryList({"*.fdf"}, QDir::Files);
  ASSERT_FALSE(dateien.isEmpty());
  for (const QString& d : dateien) {
    SCOPED_TRACE(d.toStdString());
    EXPECT_TRUE(Inhalt(ordner.filePath(d)).startsWith("%FDF-1.2\r\n"));
  }
  // Where the files went, in the window's language.
  EXPECT_EQ(Meldungen(), QStringList{"Beendet! Die Formulardaten-Dateien liegen im Ordner:\n" +
                                     QString::fromStdString(w->BerichtOrdner())});
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join("; ").toStdString();
}

// A report folder that cannot be made stops the export with the error; the
// closing notice is not shown.
TEST_F(ExporteTest, FormDataExportThatCannotWriteShowsTheErrorOnly) {
  auto w = Start(false);
  const QString ordner = QString::fromStdString(w->BerichtOrdner());
  ASSERT_TRUE(QDir(ordner).removeRecursively());
  {
    QFile sperre(QDir::cleanPath(ordner));  // a file where the folder belongs
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
  }
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_FDF->trigger();
  const QStringList m = Meldungen();
  ASSERT_EQ(m.size(), 1);
  // In the user's language, not the system's English.
  EXPECT_TRUE(m.front().startsWith("Der Berichtsordner kann nicht angelegt werden:"))
      << m.front().toStdString();
  EXPECT_TRUE(m.front().endsWith("Ein Teil des Pfades ist kein Ordner")) << m.front().toStdString();
}

TEST_F(ExporteTest, LoadMatrixIsOfferedInHouseOnly) {
  EXPECT_FALSE(Start(false)->Form().TBtn_Lastmatrix_Speichern->isVisible());
  auto w = Start(true);
  w->show();
  EXPECT_TRUE(w->Form().TBtn_Lastmatrix_Speichern->isVisible());
  EXPECT_TRUE(w->Form().TBtn_Lastmatrix_Speichern->isEnabled());
}

TEST_F(ExporteTest, LoadMatrixTargetsAndTheReplaceQuestion) {
  auto w = Start(true);
  const QString txt = home_.filePath("matrix.txt");
  const QString csv = home_.filePath("matrix.csv");

  // "matrix.txt" writes "matrix.csv", with the element's name on its first line.
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, txt);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().TBtn_Lastmatrix_Speichern->trigger();
  const QByteArray erste = Inhalt(csv);
  ASSERT_FALSE(erste.isEmpty());
  EXPECT_TRUE(erste.startsWith("\xEF\xBB\xBF" +
                               QByteArray::fromStdString(w->Projekt().FM[0].PlattenName) + "\r\n"));
  EXPECT_FALSE(QFile::exists(txt));
  EXPECT_EQ(Meldungen(), QStringList{"Datei gespeichert!"});

  // The target exists: No asks for a name again, cancelling then writes nothing.
  QFile(csv).resize(0);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("matrix"));
  script_.AnswerMessage(QMessageBox::No);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, QString());
  w->Form().TBtn_Lastmatrix_Speichern->trigger();
  EXPECT_EQ(Inhalt(csv), QByteArray());
  const auto& calls = script_.Calls();
  ASSERT_GE(calls.size(), 3u);
  const auto& frage = calls[calls.size() - 2];
  EXPECT_EQ(frage.text, QString::fromStdString(GetStringFromResource(30, 0)));
  EXPECT_EQ(frage.buttons, QMessageBox::Yes | QMessageBox::No);

  // Yes replaces it.
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("matrix"));
  script_.AnswerMessage(QMessageBox::Yes);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().TBtn_Lastmatrix_Speichern->trigger();
  EXPECT_EQ(Inhalt(csv), erste);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty()) << script_.Unexpected().join("; ").toStdString();
}

// A folder that cannot be written: the error, no file and no success message.
TEST_F(ExporteTest, LoadMatrixThatCannotBeWrittenShowsTheError) {
  auto w = Start(true);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("fehlt/matrix"));
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().TBtn_Lastmatrix_Speichern->trigger();
  EXPECT_FALSE(QFile::exists(home_.filePath("fehlt/matrix.csv")));
  ASSERT_EQ(Meldungen().size(), 1);
  // The file, and the system's reason in the user's language.
  const QString m = Meldungen().front();
  EXPECT_TRUE(m.contains(home_.filePath("fehlt/matrix.csv"))) << m.toStdString();
  EXPECT_TRUE(m.contains("Datei oder Ordner nicht gefunden")) << m.toStdString();
}

}  // namespace
