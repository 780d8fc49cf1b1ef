#pragma once
// One print run of the window: the reports of one print command (or one
// function key) written one after the other, each on a thread of its own
// beside the window's event loop, so that the window keeps drawing itself
// while a building's report is written.
//
// While a report is written the project must not change: the window takes
// no input (mouse, keys and a request to close it wait or are refused)
// until the run has worked for `ZeigenNach`; from then on a modal dialog in
// the window's language shows which report is written and how far it is,
// with a button that stops it (not while the file is finished: the dialog
// says so and the button is off). The dialog comes whatever else is open
// then. Work shorter than that shows nothing new.
// The one dialog serves every report of the run and goes with the run.

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/Fortschritt.h"

class QDialog;
class QWidget;

namespace karvelo {

class BerichtFortschrittDialog;

class BerichtLauf final : public QObject {
 public:
  // How long a run works before its dialog is shown.
  static constexpr std::chrono::milliseconds kZeigenNach{500};

  // A run of `berichte` reports (their number names each in the dialog when
  // it is above 1) over the window `fenster`, its texts in `sprache`.
  BerichtLauf(QWidget& fenster, int32_t sprache, int32_t berichte,
              std::chrono::milliseconds zeigenNach = kZeigenNach);
  ~BerichtLauf() override;
  BerichtLauf(const BerichtLauf&) = delete;
  BerichtLauf& operator=(const BerichtLauf&) = delete;

  // Runs `arbeit` (one report; `textId` the string id of its name) on a
  // thread of its own and waits for it while the window's event loop goes
  // on. Returns what `arbeit` returned and raises here what it raised. A
  // report stopped by the user (or by the program's end) returns false and
  // Abgebrochen() is true from then on: every later call returns false at
  // once without running its work.
  bool Ausfuehren(int32_t textId, const std::function<bool(Fortschritt&)>& arbeit);
  bool Abgebrochen() const { return abgebrochen_; }
  // Whether reports of the run are still to come after the one run last.
  bool WeitereOffen() const { return nummer_ < berichte_; }
  // The program is ending (its event loop was asked to quit while a report
  // ran): nothing more is to be shown.
  bool ProgrammEndet() const { return programmEndet_; }
  // The dialog, once shown (tests look at it); nullptr before and after.
  QDialog* Dialog() const;
  // Takes the dialog away (the run is over); a later report shows it again
  // when it works long enough.
  void DialogSchliessen();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void DialogZeigen();
  // The report's name, with its place in the run when the run has several.
  QString BerichtText() const;
  void StandZeigen(const Fortschritt::Stand& stand);
  void AbbrechenVerlangt();

  QWidget& fenster_;
  int32_t sprache_;
  int32_t berichte_;
  std::chrono::milliseconds zeigenNach_;
  int32_t nummer_ = 0;                       // the report running now, from 1
  QString name_;                             // its name as the dialog shows it
  std::chrono::milliseconds gearbeitet_{0};  // time spent in reports so far
  Fortschritt* aktuell_ = nullptr;           // the report running now
  bool abgebrochen_ = false;
  bool programmEndet_ = false;
  bool arbeitet_ = false;
  QPointer<BerichtFortschrittDialog> dialog_;
};

}  // namespace karvelo
