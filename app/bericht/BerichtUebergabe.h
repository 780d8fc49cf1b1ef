#pragma once
// The report hand-off of the main window: the print command asks the print
// dialog which sections are wanted and writes the four reports one after
// the other, each with its own section flags, into its fixed file in the
// report folder; the function keys F6 to F9 write one section of one
// report. Every report that was written now is opened with the desktop's
// viewer; a report that failed opens nothing (not even an older file of
// the same name).
//
// The reports are reached through their entry points (report/Berichte.h);
// tests put recording ones into Einstiege.
//
// A report is written on a thread of its own while the window's event loop
// goes on (app/bericht/BerichtLauf.h): the window keeps drawing itself,
// takes no input meanwhile, and once the reports of one command have worked
// longer than half a second shows how far they are in a dialog whose button
// stops them. A stopped report leaves no file (an older file of its name
// stays as it was), opens nothing, and the user is told; the reports chosen
// after it are not written; a stop that comes when the file is already in
// place leaves the report written and opened, and the user is told so and
// which reports were left out. What a report tells the user is shown once it
// has ended, before it is opened; what an opener says while later reports of
// the run are written waits until the run is over, and what it says while
// another opener's notice is open waits until that one is answered: the
// openers' notices come one after the other, in the order of their reports.

#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/bericht/BerichtLauf.h"
#include "report/Berichte.h"

class QWidget;

namespace karvelo {

class FensterZugang;
class TProgramm;

class BerichtUebergabe final : public QObject {
 public:
  BerichtUebergabe(FensterZugang& fenster, TProgramm& programm);
  ~BerichtUebergabe() override;
  BerichtUebergabe(const BerichtUebergabe&) = delete;
  BerichtUebergabe& operator=(const BerichtUebergabe&) = delete;

  // The window's hand-off (nullptr before BerichteAnschliessen).
  static BerichtUebergabe* Von(QWidget& fenster);

  // What the print dialog shows next: the sections ticked and its page. A
  // family switch clears it and preselects the family's statics.
  TDruckAuswahl& Auswahl() { return auswahl_; }
  // The report entry points, indexed by BerichtArt (Berichte() at first).
  // Each is called on a thread of its own.
  std::array<BerichtEinstieg, kBerichtArten> Einstiege;
  // How long the reports of one command work before their dialog is shown.
  std::chrono::milliseconds FortschrittNach = BerichtLauf::kZeigenNach;
  // The print run under way, nullptr when none.
  const BerichtLauf* Lauf() const { return lauf_; }
  // How many openers' notices wait to be shown (tests look at it).
  std::size_t WartendeMeldungen() const { return aufgeschoben_.size(); }

  // DateienDrucken: the print dialog with the selection (its entry
  // DruckAuswahlZeigen, dialoglogik/DialogAufrufe.h); on OK the four reports
  // in order, each with its flags.
  void DateienDrucken();
  // The reports of a confirmed selection: general documentation (5 flags),
  // panel hangers (6), restraint anchors (7), anchor channels (3); a report
  // with no section chosen is skipped. A report that raises is told as any
  // command's failure is, and the next one is written; a report the user
  // stops ends the run.
  void AuswahlDrucken(const TDruckAuswahl& auswahl);
  // EinzelnDrucken: one section of one report (ten flags, one set).
  void EinzelnDrucken(BerichtArt art, int32_t abschnitt);
  // The function keys: 6 panel-hanger statics, 7 restraint statics, 8 the
  // channels' short print (each section 1), 9 the blank squared sheet of
  // the general documentation (section 3).
  void EinzelBericht(int taste);
  // pdf_ErzeugenOeffnen: writes one report and opens it. False when it was
  // skipped (no section) or was not written or was stopped. The
  // desktop's opener runs as a process of its own; when it ends with a
  // failure, a notice gives the report's full path. Within a print run it
  // is one of the run's reports, otherwise a run of its own.
  bool pdf_ErzeugenOeffnen(BerichtArt art, const std::vector<bool>& flags);

 private:
  // pdf_ErzeugenOeffnen within the run under way (lauf_ set).
  bool EinenSchreiben(BerichtArt art, const std::vector<bool>& flags);
  // The openers' notices that wait, one after the other in the order of
  // their reports; nothing while one is open (it shows the rest once it is
  // answered).
  void AufgeschobeneZeigen();
  void Melden(const QString& text, bool warnung);
  // The notice of a written report `datei`, the `nummer`th opened, that the
  // opener did not show.
  void NichtGezeigt(uint64_t nummer, const QString& datei);

  FensterZugang& fenster_;
  TProgramm& programm_;
  TDruckAuswahl auswahl_;
  BerichtLauf* lauf_ = nullptr;
  // Notices of openers that failed while a run went on or while another
  // notice was open, by the number of their report's opening.
  struct Aufgeschoben {
    uint64_t nummer;
    QString text;
  };
  std::vector<Aufgeschoben> aufgeschoben_;
  uint64_t geoeffnet_ = 0;  // reports handed to the opener so far
  bool meldend_ = false;    // an opener's notice is open
};

}  // namespace karvelo
