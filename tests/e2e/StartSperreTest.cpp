// The start with a project on the command line whose lock was left by a
// crash, as main() starts: the OpenGL probe and the textures on their worker
// threads, then the window's creation step, during which the real question
// box runs its own event loop (the 3D surface exists, no dialog does yet).
// It is answered Yes, No, or not at all because the desktop ends the
// program. Each way must end in a window
// with the project, a window without it, or a clean end, with the lock as
// the answer says; the timing of the answer is varied, since a rare abort
// was seen on this path.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <future>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/SignalEnde.h"
#include "core/Sprache.h"
#include "document/Sperre.h"
#include "graphics/Grafik.h"
#include "graphics/GrafikWidget.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Warten.h"
#include "ui/Interaktion.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace start_sperre_test {

namespace {

using karvelo::test::Beispiel;
using karvelo::test::DateiLesen;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Shows every message as the program does (a real QMessageBox and its
// event loop) and answers it from a timer inside that loop, after
// `verzoegerung` ms: with a click on `antwort`, or, for NoButton, by raising
// SIGTERM as the desktop would.
class Beantworten final : public karvelo::Interaktion {
 public:
  Beantworten(int verzoegerung, QMessageBox::StandardButton antwort)
      : verzoegerung_(verzoegerung), antwort_(antwort) {}

  QMessageBox::StandardButton Message(QWidget* parent, karvelo::MessageKind kind,
                                      const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton) override {
    gezeigt << text;
    QTimer::singleShot(verzoegerung_, [this] {
      if (antwort_ == QMessageBox::NoButton) {
        ::raise(SIGTERM);
        return;
      }
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        if (QAbstractButton* b = box->button(antwort_)) b->click();
      }
    });
    return real_.Message(parent, kind, title, text, buttons, defaultButton);
  }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int ExecDialog(QDialog&) override { return 0; }
  bool OpenUrl(const QUrl&) override { return false; }

  QStringList gezeigt;

 private:
  int verzoegerung_;
  QMessageBox::StandardButton antwort_;
  karvelo::QtInteraktion real_;
};

struct Fall {
  const char* name;
  QMessageBox::StandardButton antwort;  // NoButton: SIGTERM while asking
  int verzoegerung;                     // ms from showing the box to the answer
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class StartSperreTest : public karvelo::test::FensterTest,
                        public ::testing::WithParamInterface<Fall> {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }
};

TEST_P(StartSperreTest, TheStaleLockQuestionAtStartEndsCleanlyWhateverTheAnswer) {
  const Fall& fall = GetParam();
  const std::string pfad = Kopie(Beispiel::Schienen);
  const std::string stale = "gesperrt: " + pfad + "\r\n";
  {
    QFile f(Q(pfad) + ".temp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(stale));
  }
  // Three starts in a row, as a person who tries again would.
  for (int lauf = 0; lauf < 3; ++lauf) {
    SCOPED_TRACE(lauf);
    Beantworten antworten(fall.verzoegerung, fall.antwort);
    karvelo::ScopedInteraktion scoped(antworten);
    karvelo::SignalEnde signale;
    // As main() starts the program.
    karvelo::StartOptionen o;
    o.ProgrammOrdner = programm_.path();
    o.HomeOrdner = home_.path();
    o.Argumente = {Q(pfad)};
    o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
    o.OpenGLVorhanden = karvelo::GrafikWidget::FormatImHintergrundPruefen();
    o.Texturen = std::async(std::launch::async, &TGrafik::TexturenLesen).share();
    w_ = std::make_unique<karvelo::test::TestHauptfenster>(o);
    karvelo::AnschluesseSetzen(*w_, w_->Programm());
    ASSERT_TRUE(w_->FormCreate());
    ASSERT_EQ(antworten.gezeigt.size(), 1) << antworten.gezeigt.join("\n").toStdString();
    EXPECT_TRUE(antworten.gezeigt.front().startsWith(Q(GetStringFromResource(9032, 0))));

    if (fall.antwort == QMessageBox::NoButton) {
      // Asked to end while starting: no window, the stale lock as it was.
      // The signal's notifier.
      karvelo::test::WartenBis([&] { return signale.Empfangen() != 0; });
      EXPECT_EQ(signale.Empfangen(), SIGTERM);
      EXPECT_TRUE(w_->DateiPfad.isEmpty());
      w_.reset();
      EXPECT_EQ(DateiLesen(pfad + ".temp"), stale);
      // The program returns from main() here. The test goes on: after the
      // exit() of the signal, Qt leaves every further event loop at once
      // until an application loop has run again.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
      QCoreApplication::exec();
      continue;
    }
    EXPECT_EQ(signale.Empfangen(), 0);
    w_->DialogListe().Freigeben();
    w_->resize(1280, 1000);
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get(), 300000));
    karvelo::test::WartenBis([&] { return w_->GrafikAusgabe() != nullptr; });
    if (fall.antwort == QMessageBox::Yes) {
      EXPECT_EQ(w_->DateiPfad, Q(pfad));
      EXPECT_EQ(w_->Projekt().FM.Anzahl(), 5);
      EXPECT_EQ(karvelo::Sperre::Pruefen(pfad), karvelo::SperrZustand::Belegt);
    } else {
      EXPECT_TRUE(w_->DateiPfad.isEmpty());
      EXPECT_EQ(w_->Projekt().FM.Anzahl(), 1);
      EXPECT_EQ(DateiLesen(pfad + ".temp"), stale);
    }
    QTest::qWait(30);  // a few frames of the 3D view
    w_.reset();
    if (fall.antwort == QMessageBox::Yes) {
      // The lock was the window's own and went with it; the next start
      // finds no lock at all, so the crash's lock is planted again.
      EXPECT_FALSE(QFile::exists(Q(pfad) + ".temp"));
      QFile f(Q(pfad) + ".temp");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::fromStdString(stale));
    }
  }
}

const Fall kFaelle[] = {
    {"YesAtOnce", QMessageBox::Yes, 0},       {"YesAfterAWhile", QMessageBox::Yes, 250},
    {"NoAtOnce", QMessageBox::No, 0},         {"NoAfterAWhile", QMessageBox::No, 250},
    {"TermAtOnce", QMessageBox::NoButton, 0}, {"TermAfterAWhile", QMessageBox::NoButton, 250},
};

INSTANTIATE_TEST_SUITE_P(Antworten, StartSperreTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

}  // namespace start_sperre_test
