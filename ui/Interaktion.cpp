#include "ui/Interaktion.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

namespace karvelo {
namespace {

Interaktion*& Installed() {
  static Interaktion* installed = nullptr;
  return installed;
}

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Critical:
      return QMessageBox::Critical;
    case MessageKind::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton QtInteraktion::Message(QWidget* parent, MessageKind kind,
                                                   const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton) {
  QMessageBox box(IconOf(kind), title, text, buttons, parent);
  box.setDefaultButton(defaultButton);
  const int result = box.exec();
  return static_cast<QMessageBox::StandardButton>(result);
}

QMessageBox::StandardButton QtInteraktion::MessageDetails(QWidget* parent, MessageKind kind,
                                                          const QString& title, const QString& text,
                                                          const QString& details) {
  QMessageBox box(IconOf(kind), title, text, QMessageBox::Ok, parent);
  box.setDefaultButton(QMessageBox::Ok);
  if (!details.isEmpty()) box.setDetailedText(details);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtInteraktion::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtInteraktion::SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                    const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, path, filter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

int QtInteraktion::ExecDialog(QDialog& dialog) { return dialog.exec(); }

bool QtInteraktion::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

Interaktion& CurrentInteraktion() {
  static QtInteraktion real;
  Interaktion* installed = Installed();
  return installed != nullptr ? *installed : real;
}

ScopedInteraktion::ScopedInteraktion(Interaktion& interaktion) : previous_(Installed()) {
  Installed() = &interaktion;
}

ScopedInteraktion::~ScopedInteraktion() { Installed() = previous_; }

void ReportException(QWidget* parent, const QString& text) noexcept {
  static bool showing = false;
  if (showing) return;
  showing = true;
  try {
    CurrentInteraktion().Message(parent, MessageKind::Critical, QStringLiteral("KARVELOstructor"),
                                 text, QMessageBox::Ok, QMessageBox::Ok);
  } catch (...) {
    // Nothing more can be done about an error while showing an error.
  }
  showing = false;
}

}  // namespace karvelo
