#pragma once
// Every modal interaction of the program goes through one interface: message
// boxes, confirmations, file dialogs, showing a dialog, opening a file or a
// web page with the desktop. The running program uses QtInteraktion; tests
// install a scripted fake (ui/ScriptedInteraktion.h) so that windows are
// driven without a person.

#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <utility>

class QDialog;
class QObject;
class QWidget;

namespace karvelo {

enum class MessageKind { Information, Warning, Critical, Question };

class Interaktion {
 public:
  virtual ~Interaktion() = default;

  // A message box with the named buttons; returns the button chosen
  // (QMessageBox::NoButton when it was closed without a button).
  virtual QMessageBox::StandardButton Message(QWidget* parent, MessageKind kind,
                                              const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) = 0;
  // A message with an OK button whose `details` (when not empty) go to the
  // box's details area, which scrolls: for a long list whose first lines the
  // text shows, or another program's own words beside the program's. A
  // stand-in that does not show details answers as Message does.
  virtual QMessageBox::StandardButton MessageDetails(QWidget* parent, MessageKind kind,
                                                     const QString& title, const QString& text,
                                                     const QString& details) {
    static_cast<void>(details);
    return Message(parent, kind, title, text, QMessageBox::Ok, QMessageBox::Ok);
  }
  // The chosen file, empty when cancelled. `filter` in QFileDialog form.
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  // The chosen file, empty when cancelled; the caller asks about overwriting.
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                               const QString& filter) = 0;
  // Shows the dialog modally; QDialog::Accepted or QDialog::Rejected.
  virtual int ExecDialog(QDialog& dialog) = 0;
  // Opens a local file or a web page with the desktop; false on failure.
  virtual bool OpenUrl(const QUrl& url) = 0;
  // Shows the local file `path` with the desktop's opener (StartOpener with
  // DesktopOpener). Returns at once; `shown` learns later, from the event
  // loop, whether the file was shown.
  virtual void ShowFile(const QString& path, QObject* context, std::function<void(bool)> shown);
};

// The desktop's opener of files: "xdg-open".
QString DesktopOpener();

// How soon after its start an opener's failure means that it could not
// show the file, in milliseconds (StartOpener).
inline constexpr int kOpenerStartWindowMs = 5000;

// Starts `program` with the one argument `path` as a process of its own
// (never through a shell) and returns at once. `shown` is called once,
// from the event loop, with whether the opener showed the file: false when
// it could not be started, or when it ended within `startWindowMs` of its
// start otherwise than normally with exit status 0 (a desktop opener that
// finds no viewer gives up at once: xdg-open exits 3 when a tool it needs is
// missing, 4 when the action failed, 2 for a missing file); true when it
// ended with 0, or ended later than that window whatever its status. An
// opener may wait for the viewer it started (xdg-open does
// where no desktop environment runs) and then ends with the viewer: a
// viewer closed by a signal makes xdg-open exit 4 long after the file was
// shown, which is no failure to show it. `shown` is not called once
// `context` is destroyed. The opener is not ended with the program: a
// viewer it waits for stays open.
void StartOpener(const QString& program, const QString& path, QObject* context,
                 std::function<void(bool)> shown, int startWindowMs = kOpenerStartWindowMs);

// The real interaction: Qt's message boxes and file dialogs, and
// QDesktopServices for files and web pages.
class QtInteraktion final : public Interaktion {
 public:
  QMessageBox::StandardButton Message(QWidget* parent, MessageKind kind, const QString& title,
                                      const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton) override;
  QMessageBox::StandardButton MessageDetails(QWidget* parent, MessageKind kind,
                                             const QString& title, const QString& text,
                                             const QString& details) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                       const QString& filter) override;
  int ExecDialog(QDialog& dialog) override;
  bool OpenUrl(const QUrl& url) override;
};

// The interaction in use: QtInteraktion unless one was installed.
Interaktion& CurrentInteraktion();

// Installs `interaktion` for the lifetime of this object (tests), then puts
// back the previous one.
class ScopedInteraktion {
 public:
  explicit ScopedInteraktion(Interaktion& interaktion);
  ~ScopedInteraktion();
  ScopedInteraktion(const ScopedInteraktion&) = delete;
  ScopedInteraktion& operator=(const ScopedInteraktion&) = delete;

 private:
  Interaktion* previous_;
};

// Shows an error that escaped a command as a critical message. Never throws;
// a second error while the first is still shown is not shown again.
void ReportException(QWidget* parent, const QString& text) noexcept;

// Runs `command`; an exception that leaves it is shown (ReportException)
// and the program goes on. Every slot, event handler and paintGL runs its
// work through this, so no exception reaches Qt. Returns false when the
// command ended with an exception.
template <class F>
bool guarded(QWidget* parent, F&& command) noexcept {
  try {
    std::forward<F>(command)();
    return true;
  } catch (const std::exception& e) {
    ReportException(parent, QString::fromUtf8(e.what()));
  } catch (...) {
    ReportException(parent, QStringLiteral("Unbekannter Fehler / Unknown error"));
  }
  return false;
}

}  // namespace karvelo
