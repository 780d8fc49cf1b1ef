#include "app/bericht/BerichtLauf.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "core/Sprache.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

// What ends a wait in the event loop: the report's end, the time before the
// dialog. Any other code is the application's own end (QCoreApplication::exit
// ends every loop of its thread with its code; once it has, a loop returns
// at once).
constexpr int kFertig = 0x4B52;
constexpr int kZeit = 0x4B53;

// How often the dialog reads the report's progress.
constexpr int kTaktMs = 100;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The dialog of a run: the report's name, how far it is, and the button that
// stops it. Closing it (Escape, the title bar's button, the program's end)
// stops the report as the button does; it goes only with the run.
class BerichtFortschrittDialog final : public QDialog {
 public:
  BerichtFortschrittDialog(QWidget& fenster, int32_t sprache)
      : QDialog(&fenster), sprache_(sprache) {
    setObjectName(QStringLiteral("BerichtFortschritt"));
    setWindowTitle(Text(9465));
    setWindowModality(Qt::ApplicationModal);
    auto* spalte = new QVBoxLayout(this);
    bericht_ = new QLabel(this);
    bericht_->setObjectName(QStringLiteral("LB_Bericht"));
    bericht_->setTextFormat(Qt::PlainText);
    QFont fett = bericht_->font();
    fett.setBold(true);
    bericht_->setFont(fett);
    stand_ = new QLabel(this);
    stand_->setObjectName(QStringLiteral("LB_Stand"));
    stand_->setTextFormat(Qt::PlainText);
    balken_ = new QProgressBar(this);
    balken_->setObjectName(QStringLiteral("PB_Stand"));
    balken_->setTextVisible(false);
    balken_->setMinimumWidth(360);
    knopf_ = new QPushButton(Text(9473), this);
    knopf_->setObjectName(QStringLiteral("Btn_Abbrechen"));
    knopf_->setAutoDefault(false);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch(1);
    zeile->addWidget(knopf_);
    spalte->addWidget(bericht_);
    spalte->addWidget(stand_);
    spalte->addWidget(balken_);
    spalte->addLayout(zeile);
    connect(knopf_, &QPushButton::clicked, this, [this] { reject(); });
  }

  std::function<void()> BeimAbbrechen;

  QString Text(int32_t id) const { return Q(GetStringFromResource(id, sprache_)); }

  void Bericht(const QString& text) { bericht_->setText(text); }
  // `wert` of `hoechst`; hoechst 0: how far is not known.
  void Stand(const QString& text, int32_t wert, int32_t hoechst) {
    if (abbrechend_) return;
    stand_->setText(text);
    balken_->setRange(0, std::max(hoechst, 0));
    if (hoechst > 0) balken_->setValue(std::clamp(wert, 0, hoechst));
  }
  // The file is being finished: that step is not stopped any more, and the
  // button says so by being off (until the next report of the run).
  void Abschliessend(bool ja) {
    if (abbrechend_) return;
    abschliessend_ = ja;
    knopf_->setEnabled(!ja);
  }
  // Asked to stop: says so until the report has stopped.
  void Abbrechend() {
    abbrechend_ = true;
    stand_->setText(Text(9472));
    knopf_->setEnabled(false);
  }

 protected:
  // Stops the report; the dialog stays while the report stops.
  void reject() override {
    if (abschliessend_) return;
    if (BeimAbbrechen) BeimAbbrechen();
  }

 private:
  int32_t sprache_;
  QLabel* bericht_ = nullptr;
  QLabel* stand_ = nullptr;
  QProgressBar* balken_ = nullptr;
  QPushButton* knopf_ = nullptr;
  bool abbrechend_ = false;
  bool abschliessend_ = false;
};

BerichtLauf::BerichtLauf(QWidget& fenster, int32_t sprache, int32_t berichte,
                         std::chrono::milliseconds zeigenNach)
    : fenster_(fenster), sprache_(sprache), berichte_(berichte), zeigenNach_(zeigenNach) {
  fenster_.installEventFilter(this);
}

BerichtLauf::~BerichtLauf() {
  fenster_.removeEventFilter(this);
  delete dialog_.data();
}

QDialog* BerichtLauf::Dialog() const { return dialog_.data(); }

void BerichtLauf::DialogSchliessen() { delete dialog_.data(); }

bool BerichtLauf::eventFilter(QObject* objekt, QEvent* ereignis) {
  // While a report reads the project the window is not closed (the modal
  // dialog keeps the request away once it is shown; before, this does).
  if (objekt == &fenster_ && arbeitet_ && ereignis->type() == QEvent::Close) {
    ereignis->ignore();
    return true;
  }
  return QObject::eventFilter(objekt, ereignis);
}

bool BerichtLauf::Ausfuehren(int32_t textId, const std::function<bool(Fortschritt&)>& arbeit) {
  if (abgebrochen_) return false;
  ++nummer_;
  name_ = Q(GetStringFromResource(textId, sprache_));
  if (dialog_ != nullptr) dialog_->Bericht(BerichtText());
  QElapsedTimer uhr;
  uhr.start();

  Fortschritt verlauf;
  std::atomic<bool> fertig{false};
  bool ergebnis = false;
  std::exception_ptr fehler;
  QEventLoop schleife;
  // Calls from the report's thread arrive here; they go with it.
  QObject bote;
  aktuell_ = &verlauf;
  arbeitet_ = true;
  std::thread arbeiter([&] {
    try {
      ergebnis = arbeit(verlauf);
    } catch (...) {
      fehler = std::current_exception();
    }
    fertig.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        &bote, [&schleife] { schleife.exit(kFertig); }, Qt::QueuedConnection);
  });
  // However this ends, the report's thread is waited for (asked to stop
  // first when it has not ended), and the run knows no report running.
  struct Warten {
    BerichtLauf& lauf;
    std::thread& t;
    Fortschritt& v;
    ~Warten() {
      if (t.joinable()) {
        v.Abbrechen();
        t.join();
      }
      lauf.arbeitet_ = false;
      lauf.aktuell_ = nullptr;
    }
  } warten{*this, arbeiter, verlauf};

  auto warte = [&](QEventLoop::ProcessEventsFlags flags) {
    const int code = schleife.exec(flags);
    if (code != kFertig && code != kZeit) programmEndet_ = true;
  };
  const auto bisher = [&] { return gearbeitet_ + std::chrono::milliseconds(uhr.elapsed()); };
  QTimer takt;
  connect(&takt, &QTimer::timeout, &bote,
          [this, &verlauf] { guarded(&fenster_, [&] { StandZeigen(verlauf.Lesen()); }); });
  // The dialog with the report's state, read again every kTaktMs.
  const auto zeigen = [&] {
    if (dialog_ == nullptr) DialogZeigen();
    StandZeigen(verlauf.Lesen());
    if (!takt.isActive()) takt.start(kTaktMs);
  };
  // First without the user's input, which waits until the report is done
  // or the dialog is shown: nothing new on the screen for short work. The
  // window's events are taken at least once, also when the threshold has
  // already passed. The dialog comes from the timer itself, so that it
  // comes whatever else has an event loop of its own open then.
  if (dialog_ == nullptr) {
    QTimer zeit;
    zeit.setSingleShot(true);
    zeit.setTimerType(Qt::PreciseTimer);
    connect(&zeit, &QTimer::timeout, &bote, [&] {
      if (!fertig.load(std::memory_order_acquire)) guarded(&fenster_, zeigen);
      schleife.exit(kZeit);
    });
    zeit.start(
        static_cast<int>(std::max(zeigenNach_ - bisher(), std::chrono::milliseconds(0)).count()));
    while (!fertig.load(std::memory_order_acquire) && !programmEndet_ && zeit.isActive()) {
      warte(QEventLoop::ExcludeUserInputEvents);
    }
  }
  if (!fertig.load(std::memory_order_acquire) && !programmEndet_) {
    zeigen();
    while (!fertig.load(std::memory_order_acquire) && !programmEndet_) {
      warte(QEventLoop::AllEvents);
    }
  }
  if (!fertig.load(std::memory_order_acquire)) verlauf.Abbrechen();
  arbeiter.join();
  gearbeitet_ += std::chrono::milliseconds(uhr.elapsed());
  // A report that ended before it heeded the stop was written all the same.
  if (programmEndet_ || (verlauf.AbbruchVerlangt() && !ergebnis)) abgebrochen_ = true;
  if (fehler) std::rethrow_exception(fehler);
  return ergebnis && !programmEndet_;
}

void BerichtLauf::DialogZeigen() {
  dialog_ = new BerichtFortschrittDialog(fenster_, sprache_);
  dialog_->BeimAbbrechen = [this] { AbbrechenVerlangt(); };
  dialog_->Bericht(BerichtText());
  dialog_->show();
}

QString BerichtLauf::BerichtText() const {
  if (berichte_ <= 1) return name_;
  return Q(GetStringFromResource(9466, sprache_))
      .replace(QStringLiteral("%1"), name_)
      .replace(QStringLiteral("%2"), QString::number(nummer_))
      .replace(QStringLiteral("%3"), QString::number(berichte_));
}

void BerichtLauf::AbbrechenVerlangt() {
  abgebrochen_ = true;
  if (aktuell_ != nullptr) aktuell_->Abbrechen();
  if (dialog_ != nullptr) dialog_->Abbrechend();
}

void BerichtLauf::StandZeigen(const Fortschritt::Stand& s) {
  if (dialog_ == nullptr) return;
  const auto zahl = [](int32_t n) { return QString::number(n); };
  dialog_->Abschliessend(s.phase == Fortschritt::Phase::Speichern);
  switch (s.phase) {
    case Fortschritt::Phase::Vorbereiten:
      dialog_->Stand(dialog_->Text(9467), 0, 0);
      break;
    case Fortschritt::Phase::SeitenZaehlen:
      dialog_->Stand(dialog_->Text(9468).replace(QStringLiteral("%1"), zahl(s.Seiten)), 0, 0);
      break;
    case Fortschritt::Phase::Seiten: {
      // The page being written: one after those finished.
      const int32_t seite = std::min(s.Seiten + 1, std::max(s.Gesamt, 1));
      dialog_->Stand(dialog_->Text(9469)
                         .replace(QStringLiteral("%1"), zahl(seite))
                         .replace(QStringLiteral("%2"), zahl(s.Gesamt)),
                     s.Seiten, s.Gesamt);
      break;
    }
    case Fortschritt::Phase::Objekte: {
      if (s.Gesamt <= 0) {
        dialog_->Stand(dialog_->Text(9467), 0, 0);
        break;
      }
      const int32_t objekt = std::min(s.Objekte + 1, s.Gesamt);
      dialog_->Stand(dialog_->Text(9470)
                         .replace(QStringLiteral("%1"), zahl(objekt))
                         .replace(QStringLiteral("%2"), zahl(s.Gesamt))
                         .replace(QStringLiteral("%3"), zahl(s.Seiten)),
                     s.Objekte, s.Gesamt);
      break;
    }
    case Fortschritt::Phase::Speichern:
      dialog_->Stand(dialog_->Text(9471), 0, 0);
      break;
  }
}

}  // namespace karvelo
