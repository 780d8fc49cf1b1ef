#include "ui/Interaktion.h"

#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "core/Text.h"

namespace karvelo {
namespace {

// A number keeps its unit on its line ("575 mm" never breaks between them),
// as the page labels keep it.
QString Gebunden(const QString& text) {
  return QString::fromStdString(EinheitenBinden(text.toStdString()));
}

Interaktion*& Installed() {
  static Interaktion* installed = nullptr;
  return installed;
}

// A text taller than half the screen (many objects named at once) scrolls
// in the box, so that the box and its buttons stay on the screen.
void LangScrollen(QMessageBox& box, QWidget* parent) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* gitter = qobject_cast<QGridLayout*>(box.layout());
  if (label == nullptr || gitter == nullptr) return;
  const QScreen* schirm = parent != nullptr && parent->screen() != nullptr
                              ? parent->screen()
                              : QGuiApplication::primaryScreen();
  if (schirm == nullptr) return;
  const QRect platz = schirm->availableGeometry();
  const int breite = std::min(600, platz.width() * 3 / 4);
  const int hoehe = QFontMetrics(label->font())
                        .boundingRect(QRect(0, 0, breite, 1 << 24), Qt::TextWordWrap, label->text())
                        .height();
  if (hoehe <= platz.height() / 2) return;
  const int index = gitter->indexOf(label);
  int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
  gitter->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
  gitter->removeWidget(label);
  auto* rolle = new QScrollArea(&box);
  rolle->setObjectName(QStringLiteral("SA_Meldung"));
  rolle->setFrameShape(QFrame::NoFrame);
  rolle->setWidgetResizable(true);
  rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  label->setWordWrap(true);
  rolle->setWidget(label);
  rolle->setMinimumWidth(breite + rolle->verticalScrollBar()->sizeHint().width());
  rolle->setFixedHeight(platz.height() / 2);
  gitter->addWidget(rolle, zeile, spalte, zeilen, spalten);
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
  QMessageBox box(IconOf(kind), title, Gebunden(text), buttons, parent);
  // Messages name panels, files and values from the project as they are.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  LangScrollen(box, parent);
  const int result = box.exec();
  return static_cast<QMessageBox::StandardButton>(result);
}

QMessageBox::StandardButton QtInteraktion::MessageDetails(QWidget* parent, MessageKind kind,
                                                          const QString& title, const QString& text,
                                                          const QString& details) {
  QMessageBox box(IconOf(kind), title, Gebunden(text), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  if (!details.isEmpty()) box.setDetailedText(details);
  LangScrollen(box, parent);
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

void Interaktion::ShowFile(const QString& path, QObject* context, std::function<void(bool)> shown) {
  StartOpener(DesktopOpener(), path, context, std::move(shown));
}

QString DesktopOpener() { return QStringLiteral("xdg-open"); }

void StartOpener(const QString& program, const QString& path, QObject* context,
                 std::function<void(bool)> shown, int startWindowMs) {
  // No parent: the process object outlives a closed window, so the opener
  // (and a viewer it waits for) is not killed with it; it deletes itself
  // once the opener has ended.
  auto* opener = new QProcess();
  opener->setProgram(program);
  opener->setArguments({path});
  // Nothing reads the opener's output: it goes where the program's goes,
  // so a viewer that writes much never blocks on a full pipe.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QObject* empfaenger = context != nullptr ? context : opener;
  auto gemeldet = std::make_shared<bool>(false);
  auto melden = [shown = std::move(shown), gemeldet](bool ok) {
    if (*gemeldet) return;
    *gemeldet = true;
    if (shown) shown(ok);
  };
  // Still running once its start window has passed: a viewer is open (the
  // opener waits for it). Its end says nothing more about the file shown.
  auto gestartet = std::make_shared<QElapsedTimer>();
  gestartet->start();
  QObject::connect(opener, &QProcess::finished, empfaenger,
                   [melden, gestartet, startWindowMs](int code, QProcess::ExitStatus status) {
                     melden((status == QProcess::NormalExit && code == 0) ||
                            gestartet->elapsed() > startWindowMs);
                   });
  QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
  QObject::connect(opener, &QProcess::errorOccurred, empfaenger,
                   [melden, opener](QProcess::ProcessError fehler) {
                     if (fehler != QProcess::FailedToStart) return;
                     melden(false);
                     opener->deleteLater();
                   });
  opener->start();
}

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
