// The two export commands: the form-data files of the hanger details into
// the report folder, and the load matrix of the channel elements (in-house
// mode) into a CSV file the user names.

#include <QFileInfo>
#include <QMessageBox>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "document/ProjektDatei.h"
#include "pages/Programm.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

// German in both languages.
constexpr const char* kDateiGespeichert = "Datei gespeichert!";

void Hinweis(FensterZugang& fenster, const QString& text) {
  CurrentInteraktion().Message(&fenster.Hauptfenster(), MessageKind::Information,
                               QStringLiteral("KARVELOstructor"), text, QMessageBox::Ok,
                               QMessageBox::Ok);
}

// One file per detail of the panels on hangers into the report folder. A
// file that cannot be written stops the export with its error; the files
// written before stay and the closing notice is not shown. Files numbered
// because two details share a file name are named below the notice.
void FdfExport(FensterZugang& fenster, const TProgramm& programm) {
  std::string fehler;
  if (!BerichtOrdnerAnlegen(&fehler, programm.Sprache())) throw std::runtime_error(fehler);
  const std::vector<std::string> hinweise = programm.Projekt().FdfExportieren(BerichtOrdner());
  // Where the files went, in the language of the window.
  std::string text =
      GetStringFromResource(9882, SpracheOffset) + "\n" + std::string(BerichtOrdner());
  for (const std::string& h : hinweise) text += "\n\n" + h;
  Hinweis(fenster, QString::fromStdString(text));
}

// The load matrix: a name from the project's save dialog, the ".csv" rule,
// string 30 before replacing a file (No asks for a name again).
void LastmatrixSpeichern(FensterZugang& fenster, const TProgramm& programm) {
  Interaktion& ui = CurrentInteraktion();
  QString ziel;
  for (;;) {
    const QString name = ui.SaveFileName(&fenster.Hauptfenster(), QString(), fenster.ProjektPfad(),
                                         fenster.SpeichernFilter());
    if (name.isEmpty()) return;
    ziel = QString::fromStdString(MitCsvEndung(name.toStdString()));
    if (!QFileInfo::exists(ziel)) break;
    const auto antwort = ui.Message(
        &fenster.Hauptfenster(), MessageKind::Information, QStringLiteral("KARVELOstructor"),
        QString::fromStdString(GetStringFromResource(30, SpracheOffset)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (antwort == QMessageBox::Yes) break;
  }
  std::string fehler;
  if (!programm.Projekt().LastmatrixSpeichern(ziel.toStdString(), nullptr, &fehler)) {
    throw std::runtime_error(fehler);
  }
  Hinweis(fenster, QString::fromUtf8(kDateiGespeichert));
}

}  // namespace

void ExporteAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  MainHooks& h = fenster.Hooks();
  h.FdfExport = [&fenster, &programm] { FdfExport(fenster, programm); };
  h.LastmatrixSpeichern = [&fenster, &programm] { LastmatrixSpeichern(fenster, programm); };
}

}  // namespace karvelo
