#include "app/SignalEnde.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace karvelo {
namespace {

int paar[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler

// Only async-signal-safe calls here: note the signal and let the event loop
// do the rest. The default handler comes back, so a second signal ends the
// program at once.
extern "C" void Behandeln(int sig) {
  const int alt = errno;
  const auto c = static_cast<char>(sig);
  if (paar[1] >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(paar[1], &c, 1);
  }
  std::signal(sig, SIG_DFL);
  errno = alt;
}

constexpr int kSignale[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

SignalEnde::SignalEnde(QObject* parent) : QObject(parent) {
  if (paar[0] < 0 &&
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, paar) != 0) {
    paar[0] = paar[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(paar[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalEnde::Lesen);
  struct sigaction sa {};
  sa.sa_handler = Behandeln;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : kSignale) ::sigaction(s, &sa, nullptr);
}

SignalEnde::~SignalEnde() {
  for (int s : kSignale) std::signal(s, SIG_DFL);
}

void SignalEnde::Lesen() {
  char c = 0;
  while (::read(paar[0], &c, 1) == 1) {
    if (empfangen_ == 0) empfangen_ = static_cast<unsigned char>(c);
  }
  if (empfangen_ == 0) return;
  emit Beenden(empfangen_);
  // Nothing may wait for a person: open dialogs and message boxes are
  // answered with Cancel (a box shown while the window is still being made
  // runs outside the application's event loop, which quit() alone would not
  // end).
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isModal()) continue;
    if (auto* d = qobject_cast<QDialog*>(w)) {
      d->reject();
    } else {
      w->close();
    }
  }
  // exit, not quit: in a GUI application quit closes the windows first,
  // and the main window's close query would wait for a person.
  QCoreApplication::exit(0);
}

}  // namespace karvelo
