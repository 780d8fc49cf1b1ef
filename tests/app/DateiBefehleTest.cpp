// The window's side of the project files: notes after opening, a project
// opened read-only is saved under a new name only, and SIGTERM, SIGINT and
// SIGHUP end the program in order.

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <memory>

#include "app/F_Main.h"
#include "app/SignalEnde.h"
#include "core/Hilfsfunktionen.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::ScriptedInteraktion;

class DateiBefehleTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start(const QString& projekt = {}) {
    karvelo::StartOptionen o;
    o.ProgrammOrdner = programm_.path();
    o.HomeOrdner = home_.path();
    o.Hausmodus = false;
    o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
    o.OpenGL = false;
    if (!projekt.isEmpty()) o.Argumente = {projekt};
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(o);
    karvelo::test::LeereHooksFuellen(*w);
    EXPECT_TRUE(w->FormCreate());
    return w;
  }

  static QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The open and save dialogs name the file types in the window's language,
// and follow a switch of it.
TEST_F(DateiBefehleTest, FileDialogsNameTheFileTypesInTheWindowsLanguage) {
  auto w = Start();
  EXPECT_EQ(w->SpeichernFilter(), "KRV-Dateien (*.krv *.KRV)");
  EXPECT_EQ(w->OeffnenFilter(),
            "KRV-Dateien (*.krv *.KRV);;FTB-Dateien (*.ftb *.FTB);;"
            "FEJ-Dateien (*.fej *.FEJ);;VKA-Dateien (*.vka *.VKA)");
  w->Form().MLangEng->trigger();
  EXPECT_EQ(w->SpeichernFilter(), "KRV files (*.krv *.KRV)");
  EXPECT_EQ(w->OeffnenFilter(),
            "KRV files (*.krv *.KRV);;FTB files (*.ftb *.FTB);;"
            "FEJ files (*.fej *.FEJ);;VKA files (*.vka *.VKA)");
  w->Form().MLangGer->trigger();
  EXPECT_FALSE(w->OeffnenFilter().contains(QStringLiteral("files")));
}

TEST_F(DateiBefehleTest, ProjectWithAnUnreadableElementOpensReadOnlyAndSaveAsksForAName) {
  const QString pfad = home_.filePath("teilweise.krv");
  {
    karvelo::Dokument d;
    d.FT.Aktuell().PlattenName = "bleibt";
    std::string text = d.DateiText();
    const std::string profil = d.FM[0].VKA.GetName();
    text.replace(text.find(profil), profil.size(), "Unbekannt 1/2");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  const QByteArray vorher = Lesen(pfad);
  script_.AnswerMessage(QMessageBox::Ok);
  auto w = Start(pfad);
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Information);
  EXPECT_TRUE(script_.Calls()[0].text.contains("konnte nicht gelesen werden"));
  EXPECT_TRUE(script_.Calls()[0].text.contains("schreibgeschützt geöffnet"));
  EXPECT_EQ(w->Projekt().FT.Aktuell().PlattenName, "bleibt");
  EXPECT_EQ(w->DateiPfad, pfad);

  // "Speichern" asks for a name instead of writing over the file.
  const QString neu = home_.filePath("vollstaendig.krv");
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, neu);
  w->Form().M_Speichern->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
  EXPECT_EQ(Lesen(pfad), vorher);
  EXPECT_TRUE(QFile::exists(neu));
  EXPECT_EQ(w->DateiPfad, neu);
  // From now on "Speichern" writes the new file without asking.
  const auto anzahl = script_.Calls().size();
  w->Form().M_Speichern->trigger();
  EXPECT_EQ(script_.Calls().size(), anzahl);
}

TEST_F(DateiBefehleTest, HundredsOfNotesShowTheFirstOnesAndHowManyMore) {
  // 300 channel elements with an edge reinforcement the page does not have:
  // 300 notes and the read-only note.
  const QString pfad = home_.filePath("viele.krv");
  {
    karvelo::Dokument d;
    for (int i = 1; i < 300; ++i) d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
    std::vector<std::string> z = karvelo::DateiZeilen(d.DateiText());
    for (std::size_t i = 0; i + 4 < z.size(); ++i) {
      if (z[i] == "$_Beton") z[i + 4] = "-7";
    }
    const std::string text = karvelo::ZeilenAlsDatei(z);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  script_.AnswerMessage(QMessageBox::Ok);
  auto w = Start(pfad);
  ASSERT_EQ(script_.Calls().size(), 1u);
  const QString& text = script_.Calls()[0].text;
  EXPECT_EQ(text.count("konnte nicht gelesen werden"), 8) << text.toStdString();
  EXPECT_TRUE(text.contains("und 292 weitere")) << text.toStdString();
  EXPECT_TRUE(text.contains("schreibgeschützt geöffnet")) << text.toStdString();
}

TEST_F(DateiBefehleTest, TermIntAndHupEndTheProgramInOrder) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const QString pfad = home_.filePath(QStringLiteral("offen%1.krv").arg(signal));
    {
      karvelo::Dokument d;
      ASSERT_TRUE(d.DateiSpeichern(pfad.toStdString()).Ok());
    }
    auto w = Start(pfad);
    ASSERT_TRUE(QFile::exists(pfad + ".temp"));
    karvelo::SignalEnde ende;
    int gemeldet = 0;
    QObject::connect(&ende, &karvelo::SignalEnde::Beenden, [&](int s) { gemeldet = s; });
    // The application's event loop, as main() runs it.
    QTimer::singleShot(0, [signal] { ::raise(signal); });
    QTimer zeitgrenze;
    zeitgrenze.setSingleShot(true);
    QObject::connect(&zeitgrenze, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    zeitgrenze.start(300000);                // only against a hang; no busy machine reaches it
    EXPECT_EQ(QCoreApplication::exec(), 0);  // quit by the signal, not by the time-out
    EXPECT_EQ(gemeldet, signal);
    EXPECT_EQ(ende.Empfangen(), signal);
    // As main() returns: the window and its document go, and with them the
    // lock; the project file stays as it was saved.
    w.reset();
    EXPECT_FALSE(QFile::exists(pfad + ".temp"));
    EXPECT_TRUE(QFile::exists(pfad));
  }
}

TEST_F(DateiBefehleTest, ASignalWhileAMessageBoxWaitsAnswersItWithCancel) {
  // As when a note after opening the project named on the command line is
  // shown: a modal box outside the application's event loop.
  karvelo::SignalEnde ende;
  QDialog kasten;
  QTimer::singleShot(0, [] { ::raise(SIGTERM); });
  QTimer notbremse;
  notbremse.setSingleShot(true);
  QObject::connect(&notbremse, &QTimer::timeout, &kasten, &QDialog::accept);
  notbremse.start(300000);  // only against a hang; no busy machine reaches it
  EXPECT_EQ(kasten.exec(), QDialog::Rejected);
  EXPECT_EQ(ende.Empfangen(), SIGTERM);
  // The application was told to end outside its event loop: until that loop
  // has run once, every event loop of this thread would end at once (a
  // report written beside the loop takes that for the program's end). The
  // later tests of this process get a thread as a started program has it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace
