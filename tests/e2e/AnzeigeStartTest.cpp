// The program started while its X display is not there yet, as after an X
// server lost its last client and resets: the start waits for the display
// instead of aborting, and one that never comes ends the program with a
// message and status 1, not an abort; so does a start whose platforms
// cannot open a window at all.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <iterator>
#include <memory>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

// A display number no server uses now: neither its lock file nor its socket
// exists. Searched from a number of this process's own, so that tests
// running side by side (and the virtual servers of other test runs, which
// count up from 99) do not take the same one.
QString FreieAnzeige() {
  const int start = 1000 + static_cast<int>(QCoreApplication::applicationPid() % 20000);
  for (int n = start; n < start + 500; ++n) {
    if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
        !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
      return QStringLiteral(":%1").arg(n);
    }
  }
  return {};
}

class AnzeigeStartTest : public ::testing::Test {
 protected:
  // The program's environment: its own home, the display `anzeige`, X as
  // the platform, and the start-up measurement, which ends the program once
  // its window has shown its first frame. The wait for the display is the
  // program's own (5 s), whatever wait the run that starts the test sets;
  // a test that needs another sets it.
  QProcessEnvironment Umgebung(const QString& anzeige) const {
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.remove("KARVELO_ANZEIGE_FRIST");
    u.insert("HOME", home_.path());
    u.insert("DISPLAY", anzeige);
    u.insert("QT_QPA_PLATFORM", "xcb");
    u.insert("KARVELO_STARTZEIT", "1");
    u.remove("WAYLAND_DISPLAY");
    u.remove("WAYLAND_SOCKET");
    return u;
  }

  QTemporaryDir home_;
};

// Also where X is the fallback of a platform list, as a desktop sets it
// ("wayland;xcb") or as Qt makes it itself in a Wayland session: without a
// Wayland display Qt goes on to X, and X is the last platform it has; and
// where X comes first and a Wayland without a display follows it. A list
// whose platforms cannot start for another reason (a plugin that is not
// installed, a name no plugin has, a framebuffer that is not there) ends at
// once, with the same status.
TEST_F(AnzeigeStartTest, ADisplayThatIsNotThereEndsWithAMessageNotAnAbort) {
  const QString anzeige = FreieAnzeige();
  ASSERT_FALSE(anzeige.isEmpty());
  struct Fall {
    const char* name;
    const char* plattform;  // QT_QPA_PLATFORM; "" unset
    const char* sitzung;    // XDG_SESSION_TYPE; "" unset
    bool wartet;            // X is the last platform: its display is waited for
  };
  const Fall faelle[] = {
      {"x", "xcb", "", true},
      {"wayland then x", "wayland;xcb", "", true},
      {"wayland session", "", "wayland", true},
      {"x then wayland", "xcb;wayland", "", true},
      {"unknown platform then x", "foo;xcb", "", false},
      {"wayland alone", "wayland", "", false},
      // Fails only when the first window is made, after the application.
      {"a framebuffer that is not there", "linuxfb:fb=/nonexistent/fb0", "", false},
  };
  // Side by side: each waits for the display for a while.
  std::vector<std::unique_ptr<QProcess>> programme;
  std::vector<QElapsedTimer> uhren(std::size(faelle));
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    const Fall& f = faelle[i];
    QProcessEnvironment u = Umgebung(anzeige);
    u.remove("QT_QPA_PLATFORM");
    u.remove("XDG_SESSION_TYPE");
    if (*f.plattform != 0) u.insert("QT_QPA_PLATFORM", f.plattform);
    if (*f.sitzung != 0) u.insert("XDG_SESSION_TYPE", f.sitzung);
    // No Wayland display to reach.
    u.insert("WAYLAND_DISPLAY", home_.filePath("kein-wayland"));
    programme.push_back(std::make_unique<QProcess>());
    programme.back()->setProcessEnvironment(u);
    uhren[i].start();
    programme.back()->start(KARVELO_PROGRAMM, {});
  }
  // Each start's own time, taken when it ends (looked at every 10 ms).
  std::vector<qint64> dauer(programme.size(), -1);
  QElapsedTimer gesamt;
  gesamt.start();
  for (;;) {
    bool alle = true;
    for (std::size_t i = 0; i < programme.size(); ++i) {
      if (dauer[i] >= 0) continue;
      if (programme[i]->state() == QProcess::NotRunning || programme[i]->waitForFinished(10)) {
        dauer[i] = uhren[i].elapsed();
      } else {
        alle = false;
      }
    }
    // A bound that only keeps a program that never ends from holding the
    // test; no busy machine reaches it.
    if (alle || gesamt.elapsed() > 300000) break;
  }
  for (std::size_t i = 0; i < programme.size(); ++i) {
    SCOPED_TRACE(faelle[i].name);
    QProcess& programm = *programme[i];
    ASSERT_GE(dauer[i], 0) << "the program did not end";
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 1);
    const QString fehler = QString::fromUtf8(programm.readAllStandardError());
    EXPECT_TRUE(fehler.contains("KARVELOstructor: ")) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains("\"" + anzeige + "\"")) << fehler.toStdString();
    // Those that wait for the display end as the wait runs out (its 5 s
    // pass, however busy the machine); the others end without waiting, at
    // the platform that cannot open a window. What ended each is told by
    // its message, not by how long it took.
    if (faelle[i].wartet) {
      EXPECT_TRUE(fehler.contains("does not accept a connection")) << fehler.toStdString();
      EXPECT_GE(dauer[i], 4000);
    } else {
      EXPECT_TRUE(fehler.contains("no window can be opened")) << fehler.toStdString();
    }
  }
}

TEST_F(AnzeigeStartTest, ADisplayThatComesUpWhileTheProgramStartsIsWaitedFor) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) KARVELO_OHNE_ANZEIGE() << "no Xvfb to start a display with";
  const QString anzeige = FreieAnzeige();
  ASSERT_FALSE(anzeige.isEmpty());
  QProcess programm;
  // The program waits 2 minutes for its display here (5 s by default): the
  // server, started after it, comes up within them however busy the machine
  // (it takes a fraction of a second, under a load of 40 less than one).
  QProcessEnvironment umgebung = Umgebung(anzeige);
  umgebung.insert("KARVELO_ANZEIGE_FRIST", "120");
  programm.setProcessEnvironment(umgebung);
  programm.start(KARVELO_PROGRAMM, {});
  ASSERT_TRUE(programm.waitForStarted(120000));
  // The server comes up after the program has started looking for it. (On
  // a machine so busy that the program reaches its look only later, the
  // display is there at its first look: the test passes without showing
  // the wait, never fails for it.)
  QThread::msleep(700);
  QProcess server;
  server.start(xvfb, {anzeige, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  ASSERT_TRUE(server.waitForStarted(120000));
  const bool beendet = programm.waitForFinished(300000);
  server.terminate();
  server.waitForFinished(10000);
  ASSERT_TRUE(beendet) << "the program did not end";
  EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit)
      << programm.readAllStandardError().toStdString();
  EXPECT_EQ(programm.exitCode(), 0) << programm.readAllStandardError().toStdString();
  EXPECT_TRUE(programm.readAllStandardOutput().contains("Start-up to the first shown window"));
}

}  // namespace
