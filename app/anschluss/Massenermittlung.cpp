// The quantity database in the window: the in-house start-up (is the
// server there, connect, staff names, accessory catalogues and sets, the
// client addresses, the maker as the default author), the quantity save
// dialog, and the quantity transfer command of the in-house menu.
//
// One link (one named connection) serves the start-up, the dialog's lookups
// and every save; it lives as long as the window's hooks.

#include "document/Massenermittlung.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>
#include <memory>
#include <string>
#include <utility>

#include "app/Anschluesse.h"
#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "dialogs/TF_MErm.h"
#include "pages/Programm.h"
#include "quantities/Erreichbarkeit.h"
#include "quantities/MErmUebergabe.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

void Nachricht(FensterZugang& fenster, MessageKind art, const char* text) {
  CurrentInteraktion().Message(&fenster.Hauptfenster(), art, QStringLiteral("KARVELOstructor"),
                               QString::fromUtf8(text), QMessageBox::Ok, QMessageBox::Ok);
}

// The user's data folder, where the embedded database lives: below the home
// the window was started with.
QString DatenOrdner(const FensterZugang& fenster) {
  const QString home = fenster.HomeOrdner();
  if (home.isEmpty() || QDir(home) == QDir(QDir::homePath())) {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!basis.isEmpty()) return basis + QStringLiteral("/KARVELOstructor");
  }
  return home + QStringLiteral("/.local/share/KARVELOstructor");
}

// Connects the link to the database of the settings. When the data-access
// components refuse (a driver that is not there, no database name), the
// link stays inactive and the user is told; a failure of the database
// itself raises DatabaseError.
void Verbinden(FensterZugang& fenster, TMErmUebergabe& link) {
  std::string grund;
  if (!link.Verbinden(Installation().Datenbank, DatenOrdner(fenster), &grund)) {
    qWarning("Massenermittlung: %s", grund.c_str());
    Nachricht(fenster, MessageKind::Critical, "Error while connecting");
  }
}

// The in-house set-up of the start: false (or an exception) leaves in-house
// mode.
bool HausEinrichten(FensterZugang& fenster, TProgramm& programm, TMErmUebergabe& link) {
  const DatenbankZugang& zugang = Installation().Datenbank;
  std::string grund;
  if (!ServerErreichbar(zugang, kErreichbarkeitMs, &grund)) {
    qWarning("Massenermittlung: Server nicht erreichbar: %s", grund.c_str());
    return false;
  }
  try {
    Verbinden(fenster, link);
    Bearbeiter = link.BearbeiterLaden();
    link.ZubehoerListenLaden();
    link.SetListenLaden();
  } catch (const std::exception& e) {
    qWarning("Massenermittlung: %s", e.what());
    throw;
  }
  Adressen = AdressenLaden();
  const Anschrift& autor = programm.Einstellungen().Autor;
  TProjektDaten kopf = programm.Projekt().ProjDaten;
  // Address texts equal to the window language's placeholders leave a field.
  const SprachBereich sprache(programm.Sprache());
  kopf.A_Addresse(autor.Firma, "", autor.Strasse, autor.PLZ, autor.Ort);
  fenster.FolgenAnwenden(programm.Editor().ProjektdatenUebernommen(std::move(kopf)));
  return true;
}

void MassenErmittlung(FensterZugang& fenster, const TProgramm& programm, TMErmUebergabe& link) {
  if (!Hausmodus()) return;
  fenster.EingabeAbschliessen();
  auto& dlg = fenster.DialogListe().Hole<TF_MErm>(DialogNr::MErm);
  const TProjektDaten& pd = programm.Projekt().ProjDaten;
  TSpeicherDaten satz;
  satz.Bearbeiter = pd.GetBearbeiter();
  satz.Datum = pd.GetDatum();
  dlg.MErm_Speicherung = satz;
  if (!dlg.Ausfuehren()) return;
  satz = dlg.MErm_Speicherung;

  const MassenListen listen =
      MassenermittlungListen(programm.Projekt(), satz.PKH, satz.PKE, satz.VKA);
  if (listen.Leer()) {
    Nachricht(fenster, MessageKind::Information,
              "Es wurden keine Details zum Speichern ausgewählt.");
    return;
  }
  SpeicherErgebnis e;
  try {
    if (!link.Verbunden()) Verbinden(fenster, link);
    e = link.WerteSpeichern(listen.Det, listen.Zus, satz);
  } catch (const std::exception& x) {
    e.Fehler = x.what();
  }
  if (!e.Erfolg) qWarning("Massenermittlung: %s", e.Fehler.c_str());
  // The notices are true only once the document is stored.
  if (e.Erfolg) {
    for (const std::string& h : e.Hinweise) Nachricht(fenster, MessageKind::Information, h.c_str());
  }
  if (e.IdGrenze) {
    Nachricht(fenster, MessageKind::Information,
              "ID Begrenzung überschritten. Bitte kontaktieren Sie den Administrator.");
  }
  Nachricht(fenster, MessageKind::Information,
            e.Erfolg ? "Die Daten wurden an die Massenermittlung übertragen."
                     : "Die Übertragung ist fehlgeschlagen.");
}

}  // namespace

void MassenermittlungAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  auto link = std::make_shared<TMErmUebergabe>();
  fenster.DialogListe().Anmelden(DialogNr::MErm, [&fenster, link](QWidget* hauptfenster) {
    auto dlg = std::make_unique<TF_MErm>(hauptfenster);
    dlg->Verbindung = link.get();
    dlg->Verbinden = [&fenster, link] {
      try {
        Verbinden(fenster, *link);
      } catch (const std::exception& e) {
        qWarning("Massenermittlung: %s", e.what());
        Nachricht(fenster, MessageKind::Critical, "Error while connecting");
      }
    };
    return dlg;
  });
  MainHooks& h = fenster.Hooks();
  h.HausEinrichten = [&fenster, &programm, link] {
    return HausEinrichten(fenster, programm, *link);
  };
  h.MassenErmittlung = [&fenster, &programm, link] { MassenErmittlung(fenster, programm, *link); };
}

}  // namespace karvelo
