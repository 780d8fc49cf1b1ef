#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C in a terminal) end the
// program in order instead of killing it: the signal only wakes the event
// loop, which finishes what it is doing (a save under way completes or
// removes its temporary file), answers open dialogs and message boxes with
// Cancel and then quits, so that the window and its document are destroyed
// and the project's lock file is released. A second signal of the same kind
// ends the program at once.

#include <QObject>

class QSocketNotifier;

namespace karvelo {

class SignalEnde : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; the event loop ends (QCoreApplication::exit,
  // without the close query of a shown window) on the first of the three
  // signals.
  explicit SignalEnde(QObject* parent = nullptr);
  ~SignalEnde() override;
  SignalEnde(const SignalEnde&) = delete;
  SignalEnde& operator=(const SignalEnde&) = delete;

  // The signal that arrived, 0 while none did.
  int Empfangen() const { return empfangen_; }

 signals:
  // Emitted in the event loop before the program quits.
  void Beenden(int signal);

 private:
  void Lesen();

  QSocketNotifier* notifier_ = nullptr;
  int empfangen_ = 0;
};

}  // namespace karvelo
