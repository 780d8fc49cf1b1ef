#include "app/bericht/BerichtUebergabe.h"

#include <QFileInfo>
#include <stdexcept>
#include <string>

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
  bool irgendeiner = false;
  for (const BerichtArt art : {BerichtArt::Allgemein, BerichtArt::Haengezuganker,
                               BerichtArt::Einspannanker, BerichtArt::Ankerschiene}) {
    const std::vector<bool> flags = AbschnittFlags(auswahl, art);
    irgendeiner = irgendeiner || AbschnittGewaehlt(flags);
    pdf_ErzeugenOeffnen(art, flags);
  }
  if (!irgendeiner) Melden(Q(DruckNichtsGewaehltText(std::nullopt, programm_.Sprache())), false);
}

void BerichtUebergabe::EinzelnDrucken(BerichtArt art, int32_t abschnitt) {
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
  const std::string pfad = BerichtPfad(BerichtOrdner(), art);
  const MeldungAnzeigen anzeigen = [this](const std::string& text) { Melden(Q(text), true); };
  // The report shows its own failure; a file it did not write now is never
  // opened, so an older report of the same name cannot pass for this one.
  if (!einstieg(programm_.Projekt(), flags, pfad, anzeigen, programm_.Einstellungen()))
    return false;
  // The opener is a process of its own: whether it showed the report is
  // known only once it has ended, and the window goes on meanwhile.
  const QString datei = QFileInfo(Q(pfad)).absoluteFilePath();
  CurrentInteraktion().ShowFile(datei, this, [this, datei](bool gezeigt) {
    if (!gezeigt) guarded(&fenster_.Hauptfenster(), [&] { NichtGezeigt(datei); });
  });
  return true;
}

void BerichtUebergabe::NichtGezeigt(const QString& datei) {
  const int32_t code = QFileInfo::exists(datei) ? kKeinProgramm : kDateiNichtGefunden;
  // In the language the window speaks now, with where the report is, so
  // that it can be opened by hand.
  const int32_t sprache = programm_.Sprache();
  Melden(Q(OeffnenFehlerText(code, sprache)) + "\n\n" + Q(GetStringFromResource(9880, sprache)) +
             "\n" + datei,
         true);
}

void BerichtUebergabe::Melden(const QString& text, bool warnung) {
  CurrentInteraktion().Message(
      &fenster_.Hauptfenster(), warnung ? MessageKind::Warning : MessageKind::Information,
      QStringLiteral("KARVELOstructor"), text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace karvelo
