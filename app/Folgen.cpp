// What follows a command of the project editor, shown in the window.

#include <QLabel>

#include "app/F_Main.h"
#include "app/seiten/SeitenController.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"

using karvelo::Familie;
using karvelo::TNachher;

void TF_Main::FolgenAnwenden(const karvelo::TFolgen& f) {
  for (const Familie fam : f.BaeumeNeu) {
    hooks_.BaumFuellen(fam);
  }
  for (const karvelo::TBaumEintrag& e : f.BaumEintraege) {
    hooks_.BaumEintragNeu(e);
  }
  for (const Familie fam : {Familie::HZ, Familie::EJ, Familie::VKA}) {
    bool hat = false;
    for (const auto& [von, ansicht] : f.Ansichten) hat = hat || von == fam;
    if (!hat) continue;
    karvelo::TSeitenController& seite = Seite(fam);
    seite.VorAnsichten(f);
    for (const auto& [von, ansicht] : f.Ansichten) {
      if (von == fam) seite.AnsichtAnwenden(ansicht);
    }
    seite.NachAnsichten(f);
  }
  // The 3D view takes the panel whose scripts changed from the command.
  if (f.SkripteNeu) hooks_.GrafikLaden(Projekt().FT[*f.SkripteNeu]);
  for (const auto& [fam, folge] : f.Seiten) {
    if (folge == TNachher::Anker) {
      Seite(fam).AnkerNeu();
    } else if (folge == TNachher::Platte) {
      Seite(fam).ObjektZeigen();
    }
  }
  for (const auto& [fam, teil] : f.Zeichnen) Seite(fam).Zeichnen(teil);
  if (f.AktuellerName && f.AktuellerName->first == AktuelleFamilie()) {
    ui_->LB_AktuellePlatte->setText(QString::fromStdString(f.AktuellerName->second));
  }
  // Trees filled anew (an object deleted, the lists sorted): the object
  // shown may be another one.
  if (!f.BaeumeNeu.empty()) AnsichtEinpassen();
  // The one place a message is shown, also one an answer's command returns.
  if (!f.Meldung.empty()) {
    karvelo::CurrentInteraktion().Message(
        this, karvelo::MessageKind::Information, QStringLiteral("KARVELOstructor"),
        QString::fromStdString(f.Meldung), QMessageBox::Ok, QMessageBox::Ok);
  }
  if (f.Frage) {
    const karvelo::TEntscheidung& e = *f.Frage;
    const auto knopf = [](karvelo::TAntwort a) {
      switch (a) {
        case karvelo::TAntwort::Ok:
          return QMessageBox::Ok;
        case karvelo::TAntwort::Ja:
          return QMessageBox::Yes;
        case karvelo::TAntwort::Nein:
          return QMessageBox::No;
        case karvelo::TAntwort::Abbrechen:
          break;
      }
      return QMessageBox::Cancel;
    };
    QMessageBox::StandardButtons knoepfe;
    for (const karvelo::TAntwort a : e.Knoepfe) knoepfe |= knopf(a);
    const karvelo::MessageKind art = e.Warnung        ? karvelo::MessageKind::Warning
                                     : e.Fragezeichen ? karvelo::MessageKind::Question
                                                      : karvelo::MessageKind::Information;
    const QMessageBox::StandardButton antwort = karvelo::CurrentInteraktion().Message(
        this, art, QStringLiteral("KARVELOstructor"), QString::fromStdString(e.Text), knoepfe,
        knopf(e.Vorgabe));
    // A box closed with none of the answers it offers counts as Cancel.
    karvelo::TAntwort gegeben = karvelo::TAntwort::Abbrechen;
    for (const karvelo::TAntwort a : e.Knoepfe) {
      if (knopf(a) == antwort) gegeben = a;
    }
    for (const auto& [a, aktion] : e.Aktionen) {
      if (a == gegeben && aktion) {
        FolgenAnwenden(aktion());
        break;
      }
    }
  }
}
