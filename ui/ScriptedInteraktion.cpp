#include "ui/ScriptedInteraktion.h"

#include <QUrl>
#include <utility>

namespace karvelo {

void ScriptedInteraktion::AnswerMessage(QMessageBox::StandardButton button,
                                        std::function<void()> whileOpen) {
  Step s;
  s.kind = Kind::Message;
  s.button = button;
  s.whileOpen = std::move(whileOpen);
  steps_.push_back(std::move(s));
}

void ScriptedInteraktion::AnswerFile(Kind kind, const QString& path) {
  Step s;
  s.kind = kind;
  s.path = path;
  steps_.push_back(std::move(s));
}

void ScriptedInteraktion::AnswerDialog(int result, std::function<void(QDialog&)> fill) {
  Step s;
  s.kind = Kind::Dialog;
  s.result = result;
  s.fill = std::move(fill);
  steps_.push_back(std::move(s));
}

void ScriptedInteraktion::AnswerUrl(bool opened) {
  Step s;
  s.kind = Kind::Url;
  s.opened = opened;
  steps_.push_back(std::move(s));
}

void ScriptedInteraktion::AnswerOpener(const QString& program, int startWindowMs) {
  Step s;
  s.kind = Kind::Url;
  s.opener = program;
  s.startWindowMs = startWindowMs;
  steps_.push_back(std::move(s));
}

const ScriptedInteraktion::Step* ScriptedInteraktion::Next(Kind kind, const QString& what) {
  if (steps_.empty() || steps_.front().kind != kind) {
    unexpected_ << what;
    return nullptr;
  }
  current_ = std::move(steps_.front());
  steps_.pop_front();
  return &current_;
}

QMessageBox::StandardButton ScriptedInteraktion::Message(
    QWidget*, MessageKind kind, const QString&, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  calls_.push_back(Call{Kind::Message, kind, text, buttons, defaultButton, QString(), QString()});
  return MessageAnswer(text);
}

QMessageBox::StandardButton ScriptedInteraktion::MessageDetails(QWidget*, MessageKind kind,
                                                                const QString&, const QString& text,
                                                                const QString& details) {
  calls_.push_back(
      Call{Kind::Message, kind, text, QMessageBox::Ok, QMessageBox::Ok, QString(), details});
  return MessageAnswer(text);
}

QMessageBox::StandardButton ScriptedInteraktion::MessageAnswer(const QString& text) {
  const Step* s = Next(Kind::Message, QStringLiteral("message: ") + text);
  if (s == nullptr) return QMessageBox::Cancel;
  const QMessageBox::StandardButton button = s->button;
  // The step is taken: a message shown meanwhile answers with the next.
  if (const std::function<void()> whileOpen = s->whileOpen) whileOpen();
  return button;
}

QString ScriptedInteraktion::OpenFileName(QWidget*, const QString& caption, const QString&,
                                          const QString&) {
  calls_.push_back(Call{Kind::OpenFile, MessageKind::Information, caption, QMessageBox::NoButton,
                        QMessageBox::NoButton, QString(), QString()});
  const Step* s = Next(Kind::OpenFile, QStringLiteral("open file: ") + caption);
  return s != nullptr ? s->path : QString();
}

QString ScriptedInteraktion::SaveFileName(QWidget*, const QString& caption, const QString& path,
                                          const QString&) {
  calls_.push_back(Call{Kind::SaveFile, MessageKind::Information, caption, QMessageBox::NoButton,
                        QMessageBox::NoButton, QString(), QString()});
  calls_.back().path = path;
  const Step* s = Next(Kind::SaveFile, QStringLiteral("save file: ") + caption);
  return s != nullptr ? s->path : QString();
}

int ScriptedInteraktion::ExecDialog(QDialog& dialog) {
  calls_.push_back(Call{Kind::Dialog, MessageKind::Information, dialog.windowTitle(),
                        QMessageBox::NoButton, QMessageBox::NoButton, QString(), QString()});
  const Step* s = Next(Kind::Dialog, QStringLiteral("dialog: ") + dialog.objectName());
  if (s == nullptr) return QDialog::Rejected;
  // The step is taken: a message or dialog shown while it fills the dialog
  // answers with the next one (and replaces the step taken).
  const int result = s->result;
  if (const std::function<void(QDialog&)> fill = s->fill) fill(dialog);
  return result;
}

bool ScriptedInteraktion::OpenUrl(const QUrl& url) {
  calls_.push_back(Call{Kind::Url, MessageKind::Information, url.toString(), QMessageBox::NoButton,
                        QMessageBox::NoButton, QString(), QString()});
  const Step* s = Next(Kind::Url, QStringLiteral("url: ") + url.toString());
  return s != nullptr && s->opened;
}

void ScriptedInteraktion::ShowFile(const QString& path, QObject* context,
                                   std::function<void(bool)> shown) {
  const QString url = QUrl::fromLocalFile(path).toString();
  calls_.push_back(Call{Kind::Url, MessageKind::Information, url, QMessageBox::NoButton,
                        QMessageBox::NoButton, QString(), QString()});
  const Step* s = Next(Kind::Url, QStringLiteral("url: ") + url);
  if (s != nullptr && !s->opener.isEmpty()) {
    StartOpener(s->opener, path, context, std::move(shown), s->startWindowMs);
    return;
  }
  if (shown) shown(s != nullptr && s->opened);
}

}  // namespace karvelo
