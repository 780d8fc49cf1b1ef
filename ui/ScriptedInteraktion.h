#pragma once
// A scripted stand-in for the modal interactions, for tests: each call takes
// the next scripted step, checks that it is of the expected kind and answers
// with it. Every call is logged; a call with no step left, or of another kind
// than the step, is logged as unexpected and answered with "cancel".

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/Interaktion.h"

namespace karvelo {

class ScriptedInteraktion final : public Interaktion {
 public:
  enum class Kind { Message, OpenFile, SaveFile, Dialog, Url };

  struct Call {
    Kind kind;
    MessageKind messageKind = MessageKind::Information;
    QString text;  // message text, dialog caption, file caption or URL
    QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString path;     // file dialogs: the folder or the name proposed
    QString details;  // a message's details area (MessageDetails)
  };

  // Scripted steps, answered in order. `whileOpen` runs while the message
  // is "open", before it is answered: what a real box's own event loop
  // would let happen meanwhile (events the test sends and processes).
  void AnswerMessage(QMessageBox::StandardButton button, std::function<void()> whileOpen = {});
  void AnswerFile(Kind kind, const QString& path);  // empty path: cancelled
  // `fill` may change the dialog's fields before it "closes" with its result.
  void AnswerDialog(int result, std::function<void(QDialog&)> fill = {});
  void AnswerUrl(bool opened);
  // A file shown (ShowFile) is handed to `program` as the opener, which
  // runs as a real process (StartOpener with `startWindowMs`; a program
  // without a path is looked up on PATH, as the desktop's opener is);
  // ShowFile answered by AnswerUrl reports `opened` at once.
  void AnswerOpener(const QString& program, int startWindowMs = kOpenerStartWindowMs);

  QMessageBox::StandardButton Message(QWidget* parent, MessageKind kind, const QString& title,
                                      const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton) override;
  // Logged and answered as a Message with an OK button, its details kept.
  QMessageBox::StandardButton MessageDetails(QWidget* parent, MessageKind kind,
                                             const QString& title, const QString& text,
                                             const QString& details) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                       const QString& filter) override;
  int ExecDialog(QDialog& dialog) override;
  bool OpenUrl(const QUrl& url) override;
  // Logged as a Url call with the file's URL.
  void ShowFile(const QString& path, QObject* context, std::function<void(bool)> shown) override;

  const std::vector<Call>& Calls() const { return calls_; }
  const QStringList& Unexpected() const { return unexpected_; }
  bool AllAnswered() const { return steps_.empty(); }

 private:
  struct Step {
    Kind kind = Kind::Message;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString path;
    int result = QDialog::Rejected;
    std::function<void(QDialog&)> fill;
    bool opened = false;
    QString opener;
    int startWindowMs = kOpenerStartWindowMs;
    std::function<void()> whileOpen;
  };
  const Step* Next(Kind kind, const QString& what);
  // Answers the message logged last with the next step.
  QMessageBox::StandardButton MessageAnswer(const QString& text);

  std::deque<Step> steps_;
  Step current_;
  std::vector<Call> calls_;
  QStringList unexpected_;
};

}  // namespace karvelo
