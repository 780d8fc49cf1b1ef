// The quantity database in the window: the in-house start-up (is the
// server there, connect, staff names, accessory catalogues and sets, the
// client addresses, the maker as the default author), the quantity save
// dialog, and the quantity transfer command of the in-house menu.
//
// One link (one named connection) serves the start-up, the dialog's lookups
// and every save; it lives as long as the window's hooks.
//
// A failure is told with its cause in the window's language: a save that
// failed, the in-house set-up that failed at start (once the window is
// shown: the in-house functions are off), a database the save dialog cannot
// reach or read. Where the cause is only that the server refused the
// connection, the server's own words are in the message's details.

#include "document/Massenermittlung.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/Anschluesse.h"
#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Textsprache.h"
#include "dialogs/TF_MErm.h"
#include "pages/Programm.h"
#include "quantities/Erreichbarkeit.h"
#include "quantities/MErmUebergabe.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

void Nachricht(FensterZugang& fenster, MessageKind art, const QString& text) {
  CurrentInteraktion().Message(&fenster.Hauptfenster(), art, QStringLiteral("KARVELOstructor"),
                               text, QMessageBox::Ok, QMessageBox::Ok);
}

void Nachricht(FensterZugang& fenster, MessageKind art, const char* text) {
  Nachricht(fenster, art, QString::fromUtf8(text));
}

// A failure with the database's own words for the details area
// (DatabaseError::Details); without any, the box has no details area.
void Fehlermeldung(FensterZugang& fenster, const QString& text, const std::string& details) {
  CurrentInteraktion().MessageDetails(&fenster.Hauptfenster(), MessageKind::Warning,
                                      QStringLiteral("KARVELOstructor"), text,
                                      QString::fromStdString(details));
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

// A failure as the user reads it: the sentence, the database when it is
// named (`ort`), and the cause in the language `sprache`.
QString FehlerText(const std::string& satz, const std::string& ort, const Textfolge& ursache,
                   int32_t sprache) {
  std::string text = satz;
  if (!ort.empty()) text += "\n" + ort;
  const std::string grund = ursache.Text(sprache);
  if (!grund.empty()) text += "\n(" + grund + ")";
  return QString::fromStdString(text);
}

// The busy cursor while the save runs: it may wait for another writer of
// the database up to kSperreWartenMs. Before, the closed dialog leaves the
// screen (only painting runs, no input).
class Arbeitet {
 public:
  Arbeitet() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~Arbeitet() { QGuiApplication::restoreOverrideCursor(); }
  Arbeitet(const Arbeitet&) = delete;
  Arbeitet& operator=(const Arbeitet&) = delete;
};

// Which database the settings name, in the language `sprache`.
std::string Ort(const FensterZugang& fenster, int32_t sprache) {
  return DatenbankOrt(Installation().Datenbank, DatenOrdner(fenster), sprache);
}

// Shows a message once the window is on the screen (the in-house set-up
// runs in the window's creation step, before it is shown), when the event
// loop is back, so that the box stands over the shown window.
class NachDemZeigen final : public QObject {
 public:
  NachDemZeigen(QWidget& fenster, std::function<void()> melden)
      : QObject(&fenster), fenster_(fenster), melden_(std::move(melden)) {
    fenster.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (objekt == &fenster_ && ereignis->type() == QEvent::Show) {
      fenster_.removeEventFilter(this);
      QTimer::singleShot(0, &fenster_, [w = &fenster_, m = melden_] { guarded(w, [&] { m(); }); });
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& fenster_;
  std::function<void()> melden_;
};

// Connects the link to the database of the settings. When the data-access
// components refuse (a driver that is not there, no database name), the
// link stays inactive and the user is told; a failure of the database
// itself raises DatabaseError (its cause in the window's language).
void Verbinden(FensterZugang& fenster, const TProgramm& programm, TMErmUebergabe& link) {
  const SprachBereich bereich(programm.Sprache());
  std::string grund;
  if (!link.Verbinden(Installation().Datenbank, DatenOrdner(fenster), &grund)) {
    qWarning("Massenermittlung: %s", grund.c_str());
    Nachricht(fenster, MessageKind::Critical, "Error while connecting");
  }
}

// The in-house set-up of the start: false leaves in-house mode, and once the
// window is shown the user is told why (which database, which cause).
bool HausEinrichten(FensterZugang& fenster, TProgramm& programm, TMErmUebergabe& link) {
  const DatenbankZugang& zugang = Installation().Datenbank;
  const int32_t sprache = programm.Sprache();
  auto aus = [&](const std::string& log, const Textfolge& ursache,
                 const std::string& details = {}) {
    qWarning("Massenermittlung: %s", log.c_str());
    const QString text =
        FehlerText(GetStringFromResource(9448, sprache), Ort(fenster, sprache), ursache, sprache);
    new NachDemZeigen(fenster.Hauptfenster(),
                      [&fenster, text, details] { Fehlermeldung(fenster, text, details); });
    return false;
  };
  {
    // The probe's reason in the window's language.
    const SprachBereich bereich(sprache);
    std::string grund;
    if (!ServerErreichbar(zugang, kErreichbarkeitMs, &grund)) {
      return aus("Server nicht erreichbar: " + grund,
                 Textfolge().Id(DbFehlerTextId(DbFehlerArt::NichtErreichbar)).Wort(": " + grund));
    }
  }
  try {
    Verbinden(fenster, programm, link);
    Bearbeiter = link.BearbeiterLaden();
    link.ZubehoerListenLaden();
    link.SetListenLaden();
  } catch (const DatabaseError& e) {
    return aus(e.what(), e.Ursache(), e.Details());
  } catch (const std::exception& e) {
    return aus(e.what(), Textfolge().Wort(e.what()));
  }
  Adressen = AdressenLaden();
  const Anschrift& autor = programm.Einstellungen().Autor;
  TProjektDaten kopf = programm.Projekt().ProjDaten;
  // Address texts equal to the window language's placeholders leave a field.
  const SprachBereich bereich(programm.Sprache());
  kopf.A_Addresse(autor.Firma, "", autor.Strasse, autor.PLZ, autor.Ort);
  fenster.FolgenAnwenden(programm.Editor().ProjektdatenUebernommen(std::move(kopf)));
  return true;
}

// The save dialog cannot reach the database or read from it (`satz`: the
// string that says which): told with the database and the cause.
void DialogFehler(FensterZugang& fenster, const TProgramm& programm, int32_t satz,
                  const std::string& log, const Textfolge& ursache,
                  const std::string& details = {}) {
  qWarning("Massenermittlung: %s", log.c_str());
  const int32_t sprache = programm.Sprache();
  Fehlermeldung(
      fenster,
      FehlerText(GetStringFromResource(satz, sprache), Ort(fenster, sprache), ursache, sprache),
      details);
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
    if (!link.Verbunden()) Verbinden(fenster, programm, link);
    const Arbeitet arbeitet;
    e = link.WerteSpeichern(listen.Det, listen.Zus, satz);
  } catch (const DatabaseError& x) {
    e.Fehler = x.what();
    e.Art = x.Art();
    e.Ursache = x.Ursache();
    e.Details = x.Details();
  } catch (const std::exception& x) {
    e.Fehler = x.what();
    e.Ursache = Textfolge().Wort(x.what());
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
  if (e.Erfolg) {
    Nachricht(fenster, MessageKind::Information,
              "Die Daten wurden an die Massenermittlung übertragen.");
    return;
  }
  // The sentence as the program always had it, with the cause in the
  // window's language and, for the embedded database, its file.
  const int32_t sprache = programm.Sprache();
  const bool datei = DbArtVonTreiber(Installation().Datenbank.Treiber) == DbArt::SQLite;
  Fehlermeldung(fenster,
                FehlerText("Die Übertragung ist fehlgeschlagen.",
                           datei ? Ort(fenster, sprache) : "", e.Ursache, sprache),
                e.Details);
}

}  // namespace

void MassenermittlungAnschliessen(FensterZugang& fenster, TProgramm& programm) {
  auto link = std::make_shared<TMErmUebergabe>();
  fenster.DialogListe().Anmelden(
      DialogNr::MErm, [&fenster, &programm, link](QWidget* hauptfenster) {
        auto dlg = std::make_unique<TF_MErm>(hauptfenster);
        dlg->Verbindung = link.get();
        dlg->Verbinden = [&fenster, &programm, link] {
          try {
            Verbinden(fenster, programm, *link);
          } catch (const DatabaseError& e) {
            DialogFehler(fenster, programm, 9449, e.what(), e.Ursache(), e.Details());
          } catch (const std::exception& e) {
            DialogFehler(fenster, programm, 9449, e.what(), Textfolge().Wort(e.what()));
          }
        };
        dlg->AbfrageFehler = [&fenster, &programm](const DatabaseError& e) {
          DialogFehler(fenster, programm, DbAbfrageFehlerSatz(e.Art()), e.what(), e.Ursache(),
                       e.Details());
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
