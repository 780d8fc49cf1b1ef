// The program's main block: the application, the running program (its
// settings and the project editor, without widgets), the main window (its
// creation step runs completely before any dialog exists), then the event
// loop.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Anschluesse.h"
#include "app/AnzeigePruefen.h"
#include "app/F_Main.h"
#include "app/Fenster.h"
#include "app/SignalEnde.h"
#include "graphics/GrafikWidget.h"

namespace {

// Milliseconds since this process was started, the loading of its libraries
// included: the kernel's start time of the process (field 22 of
// /proc/self/stat, clock ticks since boot) against the boot-time clock, so
// to the tick (10 ms). -1 when /proc cannot tell.
long MillisekundenSeitProzessstart() {
  std::ifstream datei("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(datei)), {});
  // The command name (field 2) may hold blanks: count the fields after ")".
  const std::size_t klammer = text.rfind(')');
  if (klammer == std::string::npos) return -1;
  std::istringstream felder(text.substr(klammer + 1));
  std::string feld;
  for (int i = 3; i < 22 && felder >> feld; ++i) {
  }
  unsigned long long start = 0;
  timespec jetzt{};
  if (!(felder >> start) || clock_gettime(CLOCK_BOOTTIME, &jetzt) != 0) return -1;
  const double sekunden = static_cast<double>(jetzt.tv_sec) +
                          static_cast<double>(jetzt.tv_nsec) * 1e-9 -
                          static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<long>(sekunden * 1000);
}

// KARVELO_STARTZEIT set: once the window is on the screen with its first 3D
// frame, print the time since the process started and end the program. The
// test script prints this figure.
void StartzeitMessen(TF_Main& fenster) {
  if (std::getenv("KARVELO_STARTZEIT") == nullptr) return;
  auto melden = [] {
    std::fprintf(stdout, "Start-up to the first shown window: %ld ms\n",
                 MillisekundenSeitProzessstart());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  };
  if (auto* gl = fenster.findChild<karvelo::GrafikWidget*>()) {
    QObject::connect(gl, &karvelo::GrafikWidget::frameSwapped, gl, melden,
                     Qt::SingleShotConnection);
  } else {
    QTimer::singleShot(0, &fenster, melden);
  }
}

// How long the start waits for its X display: 5 s, or the whole seconds
// (1 to 3600) that KARVELO_ANZEIGE_FRIST names. The test whose display
// comes up only after the program has started sets one that no busy
// machine reaches, so that it does not depend on how fast a server starts.
std::chrono::seconds AnzeigeFrist() {
  constexpr std::chrono::seconds kFrist{5};
  const char* wert = std::getenv("KARVELO_ANZEIGE_FRIST");
  if (wert == nullptr) return kFrist;
  const std::string_view text(wert);
  int sekunden = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), sekunden);
  if (fehler != std::errc() || ende != text.data() + text.size() || sekunden < 1 ||
      sekunden > 3600) {
    return kFrist;
  }
  return std::chrono::seconds(sekunden);
}

// From the making of the application object until the window is shown: Qt
// ends the program with an abort (and a core dump) when no platform of its
// list can open a window (an X display that is not there, a platform plugin
// that is not installed, a framebuffer platform without a framebuffer,
// which fails only when the first window is made). That end becomes a
// message naming the platform and the display, and status 1. Other messages
// are written as Qt writes them.
void StartMeldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
  if (art != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, kontext, text)));
    return;
  }
  const char* plattform = std::getenv("QT_QPA_PLATFORM");
  const char* anzeige = std::getenv("DISPLAY");
  std::fprintf(stderr,
               "KARVELOstructor: no window can be opened (platform \"%s\", X display \"%s\"): "
               "%s\n",
               plattform != nullptr ? plattform : "", anzeige != nullptr ? anzeige : "",
               qPrintable(text.section(QLatin1Char('\n'), 0, 0)));
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt aborts when its first connection to the display fails: the display
  // is waited for, and held until Qt has connected.
  std::optional<karvelo::XAnzeigeHalten> anzeige;
  if (const std::optional<std::string> name = karvelo::XAnzeigeDesStarts(
          std::vector<std::string>(argv + 1, argv + argc), [](const char* variable) {
            const char* wert = std::getenv(variable);
            return std::string(wert != nullptr ? wert : "");
          })) {
    anzeige.emplace(*name, AnzeigeFrist());
    if (!anzeige->Fehler().empty()) {
      std::fprintf(stderr, "%s\n", anzeige->Fehler().c_str());
      return 1;
    }
  }
  const QtMessageHandler vorher = qInstallMessageHandler(StartMeldung);
  QApplication app(argc, argv);
  anzeige.reset();
  QApplication::setApplicationName(QStringLiteral("KARVELOstructor"));
  QApplication::setApplicationVersion(QStringLiteral("3.1.89"));
  // SIGTERM, SIGINT and SIGHUP quit the event loop (also one that arrives
  // while the window is being created); the window and its document are
  // destroyed on the way out, and with the running program the project,
  // which releases its lock.
  karvelo::SignalEnde signale;

  karvelo::StartOptionen optionen;
  optionen.ProgrammOrdner = QCoreApplication::applicationDirPath();
  optionen.HomeOrdner = QDir::homePath();
  optionen.Argumente = QCoreApplication::arguments().mid(1);
  // The OpenGL driver loads and the textures are decoded on worker threads
  // while the window is built; the creation step takes them where it needs
  // them.
  optionen.OpenGLVorhanden = karvelo::GrafikWidget::FormatImHintergrundPruefen();
  optionen.Texturen = std::async(std::launch::async, &TGrafik::TexturenLesen).share();

  // The window's creation step writes its start-up decisions into the
  // program's settings and starts the editor's project.
  karvelo::TProgramm programm;
  TF_Main fenster(programm, optionen);
  karvelo::AnschluesseSetzen(fenster, programm);
  if (!fenster.FormCreate()) return 1;
  if (signale.Empfangen() != 0) return 0;  // asked to end while starting
  // The dialogs, after the main window: each is made at its first use and
  // lives until the program ends.
  fenster.DialogListe().Freigeben();
  karvelo::FensterEinpassen(fenster);
  fenster.show();
  qInstallMessageHandler(vorher);
  StartzeitMessen(fenster);
  return app.exec();
}
