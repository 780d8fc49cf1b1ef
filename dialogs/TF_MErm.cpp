#include "dialogs/TF_MErm.h"

#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialoglogik/MErmLogik.h"
#include "dialogs/Eingabefelder.h"
#include "quantities/BelegDatum.h"
#include "quantities/MErmUebergabe.h"
#include "ui/Interaktion.h"
#include "ui/Klartext.h"
#include "ui_TF_MErm.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

// Item data: the database id of a customer or project node, the year of a
// year node (0: all years).
constexpr int kIdRolle = Qt::UserRole;
constexpr int kJahrRolle = Qt::UserRole + 1;

// A customer or project node under `eltern`: its name, the name whole in
// its tooltip, and its id.
QTreeWidgetItem* NameKnoten(QTreeWidgetItem* eltern, const std::string& name, int32_t id) {
  auto* k = new QTreeWidgetItem(eltern, QStringList{Q(name)});
  k->setToolTip(0, karvelo::KlartextTooltip(Q(name)));
  k->setData(0, kIdRolle, id);
  return k;
}

int32_t Tiefe(const QTreeWidgetItem* k) {
  int32_t t = 0;
  for (const QTreeWidgetItem* p = k->parent(); p != nullptr; p = p->parent()) ++t;
  return t;
}

}  // namespace

TF_MErm::TF_MErm(QWidget* parent)
    : DialogBasis(parent, "", 0), ui_(std::make_unique<Ui::TF_MErm>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  for (QLineEdit* e :
       {ui_->TE_Kunde, ui_->TE_Projekt, ui_->TE_Beleg, ui_->TE_SKunde, ui_->TE_SProjekt}) {
    karvelo::FilterSetzen(*e, karvelo::Eingabefilter::Text);
  }
  karvelo::FilterSetzen(*ui_->TE_Datum, karvelo::Eingabefilter::Datum);
  karvelo::FilterSetzen(*ui_->TE_AuftragsNr, karvelo::Eingabefilter::GanzeZahl);
  karvelo::FilterSetzen(*ui_->TE_VorgangsNr, karvelo::Eingabefilter::GanzeZahl);
  for (QLineEdit* e : findChildren<QLineEdit*>()) karvelo::GanzMarkieren(*e);

  // Every column as wide as its texts (a long lock text scrolls rather
  // than being cut).
  QHeaderView* kopf = ui_->LV_MErm->header();
  kopf->setStretchLastSection(false);
  kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
  ui_->LV_MErm->setSelectionMode(QAbstractItemView::SingleSelection);
  ui_->TV_Kunden->setSelectionMode(QAbstractItemView::SingleSelection);
  // A name longer than the tree is wide is cut in its middle, so that two
  // long names that differ at their end do not look alike; its tooltip
  // holds it whole.
  ui_->TV_Kunden->setTextElideMode(Qt::ElideMiddle);

  connect(ui_->TV_Kunden, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* neu, QTreeWidgetItem*) {
            if (neu != nullptr) karvelo::guarded(this, [&] { TV_KundenChange(neu); });
          });
  connect(ui_->Btn_Suche, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Btn_SucheClick(); }); });
  BeimVerlassen(ui_->TE_Datum, [this] {
    if (!karvelo::BelegDatumLesen(S(ui_->TE_Datum))) Warnen(50, ui_->TE_Datum);
  });
}

TF_MErm::~TF_MErm() = default;

template <class F>
void TF_MErm::Abfrage(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const karvelo::DatabaseError& e) {
    if (AbfrageFehler) {
      AbfrageFehler(e);
      return;
    }
    qWarning("Massenermittlung: %s", e.what());
    const std::string text =
        GetStringFromResource(karvelo::DbAbfrageFehlerSatz(e.Art()), SpracheOffset) + "\n(" +
        e.Ursache().Text(SpracheOffset) + ")";
    karvelo::CurrentInteraktion().MessageDetails(this, karvelo::MessageKind::Warning,
                                                 QStringLiteral("KARVELOstructor"), Q(text),
                                                 Q(e.Details()));
  }
}

void TF_MErm::FormShow() {
  // A server restarted or stopped since the link last asked it has ended
  // the connection, which the link learns only by asking: asked before the
  // lookups, so that they run on a new connection.
  if (Verbindung != nullptr) Verbindung->Pruefen();
  if (Verbinden && (Verbindung == nullptr || !Verbindung->Verbunden())) Verbinden();
  ui_->TE_Datum->setText(Q(MErm_Speicherung.Datum));
  JahrLaden();
  ui_->TE_Kunde->setFocus();
}

karvelo::SuchFilter TF_MErm::SuchBedingung() const {
  return karvelo::SuchFilter{S(ui_->TE_SKunde), S(ui_->TE_SProjekt)};
}

int32_t TF_MErm::KnotenJahr(const QTreeWidgetItem* knoten) const {
  const QTreeWidgetItem* oben = knoten;
  while (oben->parent() != nullptr) oben = oben->parent();
  return oben->data(0, kJahrRolle).toInt();
}

void TF_MErm::JahrLaden() {
  ui_->TV_Kunden->clear();
  ui_->LV_MErm->clear();
  if (Verbindung == nullptr || !Verbindung->Verbunden()) return;
  const int32_t jetzt = Jahr > 0 ? Jahr : QDate::currentDate().year();
  Abfrage([&] {
    for (const int32_t j : karvelo::MErmBaumJahre(Verbindung->JahrLaden(), jetzt)) {
      auto* k = new QTreeWidgetItem(ui_->TV_Kunden, QStringList{QString::number(j)});
      k->setData(0, kJahrRolle, j);
    }
  });
  // The last year opens with its customers.
  const int n = ui_->TV_Kunden->topLevelItemCount();
  if (n > 0) ui_->TV_Kunden->setCurrentItem(ui_->TV_Kunden->topLevelItem(n - 1));
}

void TF_MErm::TV_KundenChange(QTreeWidgetItem* knoten) {
  const int32_t tiefe = Tiefe(knoten);
  const karvelo::MErmAktion aktion = karvelo::MErmKnotenAktion(tiefe, knoten->childCount() > 0);
  if (aktion == karvelo::MErmAktion::Umschalten) {
    knoten->setExpanded(!knoten->isExpanded());
    return;
  }
  // A link that lost its connection (and could not make it anew) tries
  // again, telling the user when that fails, rather than loading nothing.
  if (Verbinden && Verbindung != nullptr && !Verbindung->Verbunden()) Verbinden();
  if (Verbindung == nullptr || !Verbindung->Verbunden()) return;
  const int32_t jahr = KnotenJahr(knoten);
  const int32_t id = knoten->data(0, kIdRolle).toInt();
  switch (aktion) {
    case karvelo::MErmAktion::KundenLaden:
      ui_->LV_MErm->clear();
      Abfrage([&] {
        for (const karvelo::KundeZeile& k : Verbindung->KundeLaden(jahr, SuchBedingung()))
          NameKnoten(knoten, k.Kunde, k.KID);
      });
      knoten->setExpanded(true);
      break;
    case karvelo::MErmAktion::ProjekteLaden:
      ui_->LV_MErm->clear();
      Abfrage([&] {
        for (const karvelo::ProjektZeile& p : Verbindung->ProjektLaden(id, SuchBedingung(), jahr))
          NameKnoten(knoten, p.Projekt, p.ProjID);
      });
      knoten->setExpanded(true);
      ui_->TE_Kunde->setText(knoten->text(0));
      karvelo::MErmKundeGewaehlt(MErm_Speicherung, knoten->text(0).toStdString(), id);
      break;
    case karvelo::MErmAktion::BelegeLaden: {
      ui_->LV_MErm->clear();
      Abfrage([&] {
        for (const karvelo::BelegZeile& b : Verbindung->DatumLaden(id, jahr)) {
          new QTreeWidgetItem(ui_->LV_MErm,
                              QStringList{QString::number(b.DID), Q(b.Beleg), Q(b.Datum),
                                          Q(b.Bearbeiter), Q(b.Auftragsnummer), Q(b.VorgangsNr),
                                          Q(karvelo::MErmStatus(b.Blockierung))});
        }
      });
      const QTreeWidgetItem* kunde = knoten->parent();
      ui_->TE_Kunde->setText(kunde->text(0));
      ui_->TE_Projekt->setText(knoten->text(0));
      karvelo::MErmProjektGewaehlt(MErm_Speicherung, kunde->text(0).toStdString(),
                                   kunde->data(0, kIdRolle).toInt(), knoten->text(0).toStdString(),
                                   id);
      break;
    }
    case karvelo::MErmAktion::Umschalten:
    case karvelo::MErmAktion::Nichts:
      break;
  }
}

void TF_MErm::Btn_SucheClick() {
  if (SuchBedingung().Leer()) {
    JahrLaden();
    return;
  }
  ui_->TV_Kunden->clear();
  ui_->LV_MErm->clear();
  // One node for all years: the matches of every year under it.
  auto* alle = new QTreeWidgetItem(ui_->TV_Kunden, QStringList{QStringLiteral("0")});
  alle->setData(0, kJahrRolle, 0);
  ui_->TV_Kunden->setCurrentItem(alle);
}

bool TF_MErm::Uebernehmen() {
  if (!karvelo::BelegDatumLesen(S(ui_->TE_Datum))) {
    Warnen(50, ui_->TE_Datum);
    return false;
  }
  karvelo::MErmFelder f;
  f.Kunde = S(ui_->TE_Kunde);
  f.Projekt = S(ui_->TE_Projekt);
  f.Beleg = S(ui_->TE_Beleg);
  f.Datum = S(ui_->TE_Datum);
  f.AuftragsNr = S(ui_->TE_AuftragsNr);
  f.VorgangsNr = S(ui_->TE_VorgangsNr);
  f.PKH = ui_->Ch_PKH->isChecked();
  f.PKE = ui_->Ch_PKE->isChecked();
  f.VKA = ui_->Ch_VKA->isChecked();
  TSpeicherDaten satz = MErm_Speicherung;
  karvelo::MErmFelderUebernehmen(f, satz);
  // A text the save would refuse (a character the database cannot store):
  // told now, and the dialog stays with everything typed, the field
  // marked, so that only that text is typed again.
  if (Verbindung != nullptr) {
    if (const auto abgewiesen = Verbindung->FelderPruefen(satz)) {
      qWarning("Massenermittlung: %s", abgewiesen->Fehler.c_str());
      QLineEdit* feld = ui_->TE_Kunde;
      switch (abgewiesen->Feld) {
        case karvelo::SpeicherFeld::Kunde:
          break;
        case karvelo::SpeicherFeld::Projekt:
          feld = ui_->TE_Projekt;
          break;
        case karvelo::SpeicherFeld::Beleg:
          feld = ui_->TE_Beleg;
          break;
        case karvelo::SpeicherFeld::VorgangsNr:
          feld = ui_->TE_VorgangsNr;
          break;
        case karvelo::SpeicherFeld::AuftragsNr:
          feld = ui_->TE_AuftragsNr;
          break;
      }
      WarnenText(Q(abgewiesen->Ursache.Text(SpracheOffset)), feld);
      return false;
    }
  }
  MErm_Speicherung = satz;
  return true;
}
