#include "app/bericht/BerichtUebergabe.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/Dialoge.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialoglogik/DruckLogik.h"
#include "pages/Programm.h"
#include "ui/Interaktion.h"

namespace karvelo {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets the hand-off's run for as long as it lives.
class LaufSetzen {
 public:
  LaufSetzen(BerichtLauf*& ziel, BerichtLauf* lauf)
      : ziel_(ziel), vorher_(std::exchange(ziel, lauf)) {}
  ~LaufSetzen() { ziel_ = vorher_; }
  LaufSetzen(const LaufSetzen&) = delete;
  LaufSetzen& operator=(const LaufSetzen&) = delete;

 private:
  BerichtLauf*& ziel_;
  BerichtLauf* vorher_;
};

}  // namespace

BerichtUebergabe::BerichtUebergabe(FensterZugang& fenster, TProgramm& programm)
    : QObject(&fenster.Hauptfenster()), fenster_(fenster), programm_(programm) {
  setObjectName(QStringLiteral("BerichtUebergabe"));
  for (std::size_t i = 0; i < Einstiege.size(); ++i) Einstiege[i] = Berichte()[i].Einstieg;
}

BerichtUebergabe::~BerichtUebergabe() = default;

BerichtUebergabe* BerichtUebergabe::Von(QWidget& fenster) {
  return fenster.findChild<BerichtUebergabe*>(QStringLiteral("BerichtUebergabe"),
                                              Qt::FindDirectChildrenOnly);
}

void BerichtUebergabe::DateienDrucken() {
  if (lauf_ != nullptr) return;
  const auto& zeigen = fenster_.DialogListe().Aufrufe().DruckAuswahlZeigen;
  if (!zeigen) return;
  // The object on each family's page is chosen when nothing of the family
  // is; what the user ticked stays for the open project.
  for (const DruckBaum b : {DruckBaum::HZ, DruckBaum::EJ, DruckBaum::VKA}) {
    fenster_.FolgenAnwenden(programm_.Editor().DruckVorauswaehlen(b));
  }
  // The dialog keeps what the user ticked, also when cancelled.
  if (!zeigen(auswahl_)) return;
  AuswahlDrucken(auswahl_);
}

void BerichtUebergabe::AuswahlDrucken(const TDruckAuswahl& auswahl) {
  if (lauf_ != nullptr) return;
  constexpr BerichtArt kArten[] = {BerichtArt::Allgemein, BerichtArt::Haengezuganker,
                                   BerichtArt::Einspannanker, BerichtArt::Ankerschiene};
  bool irgendeiner = false;
  int32_t berichte = 0;  // the reports that will be written
  for (const BerichtArt art : kArten) {
    const bool gewaehlt = AbschnittGewaehlt(AbschnittFlags(auswahl, art));
    irgendeiner = irgendeiner || gewaehlt;
    if (gewaehlt && DruckObjektGewaehlt(programm_.Projekt(), art)) ++berichte;
  }
  if (!irgendeiner) {
    Melden(Q(DruckNichtsGewaehltText(std::nullopt, programm_.Sprache())), false);
    return;
  }
  bool programmEndet = false;
  {
    BerichtLauf lauf(fenster_.Hauptfenster(), programm_.Sprache(), berichte, FortschrittNach);
    const LaufSetzen setzen(lauf_, &lauf);
    for (const BerichtArt art : kArten) {
      if (lauf.Abgebrochen()) break;
      const std::vector<bool> flags = AbschnittFlags(auswahl, art);
      // A report that fails is told as any command's failure, and the next
      // one is written all the same.
      guarded(&fenster_.Hauptfenster(), [&] { pdf_ErzeugenOeffnen(art, flags); });
    }
    programmEndet = lauf.ProgrammEndet();
  }
  if (!programmEndet) AufgeschobeneZeigen();
}

void BerichtUebergabe::AufgeschobeneZeigen() {
  // A box's own event loop lets later openers end: their notices join the
  // queue and come after this one, not over it.
  if (meldend_) return;
  meldend_ = true;
  struct Zuruecksetzen {
    bool& meldend;
    ~Zuruecksetzen() { meldend = false; }
  } zuruecksetzen{meldend_};
  while (!aufgeschoben_.empty()) {
    const QString text = std::move(aufgeschoben_.front().text);
    aufgeschoben_.erase(aufgeschoben_.begin());
    Melden(text, true);
  }
}

void BerichtUebergabe::EinzelnDrucken(BerichtArt art, int32_t abschnitt) {
  if (lauf_ != nullptr) return;
  // As the print dialog would offer it: the object on the family's page
  // when nothing of the family is ticked.
  switch (art) {
    case BerichtArt::Haengezuganker:
      fenster_.FolgenAnwenden(programm_.Editor().DruckVorauswaehlen(DruckBaum::HZ));
      break;
    case BerichtArt::Einspannanker:
      fenster_.FolgenAnwenden(programm_.Editor().DruckVorauswaehlen(DruckBaum::EJ));
      break;
    case BerichtArt::Ankerschiene:
      fenster_.FolgenAnwenden(programm_.Editor().DruckVorauswaehlen(DruckBaum::VKA));
      break;
    case BerichtArt::Allgemein:
      break;
  }
  pdf_ErzeugenOeffnen(art, EinzelAbschnitt(abschnitt));
}

void BerichtUebergabe::EinzelBericht(int taste) {
  switch (taste) {
    case 6:
      EinzelnDrucken(BerichtArt::Haengezuganker, 1);
      break;
    case 7:
      EinzelnDrucken(BerichtArt::Einspannanker, 1);
      break;
    case 8:
      EinzelnDrucken(BerichtArt::Ankerschiene, 1);
      break;
    case 9:
      EinzelnDrucken(BerichtArt::Allgemein, 3);
      break;
    default:
      break;
  }
}

bool BerichtUebergabe::pdf_ErzeugenOeffnen(BerichtArt art, const std::vector<bool>& flags) {
  if (lauf_ != nullptr) return EinenSchreiben(art, flags);
  // A report alone is a run of its own: what an opener said while it was
  // written is shown once it is over.
  bool geschrieben = false;
  try {
    geschrieben = EinenSchreiben(art, flags);
  } catch (...) {
    AufgeschobeneZeigen();
    throw;
  }
  AufgeschobeneZeigen();
  return geschrieben;
}

bool BerichtUebergabe::EinenSchreiben(BerichtArt art, const std::vector<bool>& flags) {
  if (!AbschnittGewaehlt(flags)) return false;
  const BerichtEinstieg& einstieg = Einstiege[static_cast<std::size_t>(art)];
  // A family report without a ticked object would be an empty file.
  if (!DruckObjektGewaehlt(programm_.Projekt(), art)) {
    const int32_t sprache = programm_.Sprache();
    Melden(Q(DruckNichtsGewaehltText(GetStringFromResource(Bericht(art).TextId, sprache), sprache)),
           false);
    return false;
  }
  // The folder is made again before each report (it may have been removed
  // while the program ran).
  std::string fehler;
  if (!BerichtOrdnerAnlegen(&fehler, programm_.Sprache())) {
    Melden(Q(fehler), true);
    return false;
  }
  // One report alone is a run of its own.
  std::optional<BerichtLauf> eigener;
  if (lauf_ == nullptr)
    eigener.emplace(fenster_.Hauptfenster(), programm_.Sprache(), 1, FortschrittNach);
  BerichtLauf& lauf = lauf_ != nullptr ? *lauf_ : *eigener;
  const LaufSetzen setzen(lauf_, &lauf);
  if (lauf.Abgebrochen()) return false;

  const std::string pfad = BerichtPfad(BerichtOrdner(), art);
  // The report runs on a thread of its own: what it tells the user is kept
  // and shown once it has ended.
  std::mutex schloss;
  std::vector<std::string> meldungen;
  const MeldungAnzeigen anzeigen = [&](const std::string& text) {
    const std::lock_guard<std::mutex> guard(schloss);
    meldungen.push_back(text);
  };
  // The thread's own copy of the settings it opens its scopes from; the
  // project is only read, and the window takes no input meanwhile.
  const Programmeinstellungen einstellungen = programm_.Einstellungen();
  const Dokument& projekt = programm_.Projekt();
  bool geschrieben = false;
  std::exception_ptr ausnahme;
  try {
    geschrieben = lauf.Ausfuehren(Bericht(art).TextId, [&](Fortschritt& verlauf) {
      return einstieg(projekt, flags, pfad, anzeigen, einstellungen, &verlauf);
    });
  } catch (...) {
    ausnahme = std::current_exception();
  }
  if (lauf.ProgrammEndet()) return false;
  // The run is over: its dialog goes before anything is told.
  if (lauf.Abgebrochen() || !lauf.WeitereOffen()) lauf.DialogSchliessen();
  const int32_t sprache = programm_.Sprache();
  const QString name = Q(GetStringFromResource(Bericht(art).TextId, sprache));
  const QString nichtWeiter =
      lauf.WeitereOffen() ? "\n" + Q(GetStringFromResource(9475, sprache)) : QString();
  if (!geschrieben && lauf.Abgebrochen()) {
    Melden(
        Q(GetStringFromResource(9474, sprache)).replace(QStringLiteral("%1"), name) + nichtWeiter,
        false);
    return false;
  }
  // The stop came when the file was already in place: the report stands
  // and is opened, and the user learns which it is and what was left out.
  if (geschrieben && lauf.Abgebrochen()) {
    Melden(Q(GetStringFromResource(9965, sprache)).replace(QStringLiteral("%1"), name) + "\n" +
               QFileInfo(Q(pfad)).absoluteFilePath() + nichtWeiter,
           false);
  }
  for (const std::string& text : meldungen) Melden(Q(text), true);
  if (ausnahme) std::rethrow_exception(ausnahme);
  // The report shows its own failure; a file it did not write now is never
  // opened, so an older report of the same name cannot pass for this one.
  if (!geschrieben) return false;
  // The opener is a process of its own: whether it showed the report is
  // known only once it has ended, and the window goes on meanwhile.
  const QString datei = QFileInfo(Q(pfad)).absoluteFilePath();
  const uint64_t nummer = ++geoeffnet_;
  CurrentInteraktion().ShowFile(datei, this, [this, datei, nummer](bool gezeigt) {
    if (!gezeigt) guarded(&fenster_.Hauptfenster(), [&] { NichtGezeigt(nummer, datei); });
  });
  return true;
}

void BerichtUebergabe::NichtGezeigt(uint64_t nummer, const QString& datei) {
  const int32_t code = QFileInfo::exists(datei) ? kKeinProgramm : kDateiNichtGefunden;
  // In the language the window speaks now, with where the report is, so
  // that it can be opened by hand.
  const int32_t sprache = programm_.Sprache();
  const QString text = Q(OeffnenFehlerText(code, sprache)) + "\n\n" +
                       Q(GetStringFromResource(9880, sprache)) + "\n" + datei;
  const auto stelle = std::find_if(aufgeschoben_.begin(), aufgeschoben_.end(),
                                   [nummer](const Aufgeschoben& a) { return a.nummer > nummer; });
  aufgeschoben_.insert(stelle, Aufgeschoben{nummer, text});
  // While later reports of the run are written it waits for the run's end:
  // a box open now would hold back the next report's progress dialog.
  if (lauf_ == nullptr) AufgeschobeneZeigen();
}

void BerichtUebergabe::Melden(const QString& text, bool warnung) {
  CurrentInteraktion().Message(
      &fenster_.Hauptfenster(), warnung ? MessageKind::Warning : MessageKind::Information,
      QStringLiteral("KARVELOstructor"), text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace karvelo
