#include "dialogs/TF_Drucken.h"

#include <QCheckBox>
#include <QIcon>
#include <QTreeWidget>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "dialogs/Eingabefelder.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Drucken.h"

using karvelo::DruckBaum;
using karvelo::DruckKnoten;
using karvelo::DruckKnotenArt;
using karvelo::TDruckAuswahl;

namespace {

// The node's object: its kind and its panel's index.
constexpr int kArtRolle = Qt::UserRole;
constexpr int kPlatteRolle = Qt::UserRole + 1;

DruckKnoten KnotenVon(const QTreeWidgetItem& item) {
  DruckKnoten k;
  k.Art = static_cast<DruckKnotenArt>(item.data(0, kArtRolle).toInt());
  k.Platte = item.data(0, kPlatteRolle).toInt();
  return k;
}

const QIcon& Kaestchen(bool an) {
  static const QIcon leer(karvelo::DialogBild("DlgDruckLeer"));
  static const QIcon haken(karvelo::DialogBild("DlgDruckHaken"));
  return an ? haken : leer;
}

// The section check boxes and the fields of the selection they stand for.
std::vector<std::pair<QCheckBox*, bool TDruckAuswahl::*>> Kaestchen(Ui::TF_Drucken& u) {
  return {
      {u.Ch_Hinweise, &TDruckAuswahl::Ch_Hinweise},
      {u.Ch_Vorbemerkungen, &TDruckAuswahl::Ch_Vorbemerkungen},
      {u.Ch_Projektdaten, &TDruckAuswahl::Ch_Projektdaten},
      {u.Ch_LeerKariert, &TDruckAuswahl::Ch_LeerKariert},
      {u.Ch_Packliste, &TDruckAuswahl::Ch_Packliste},
      {u.Ch_Grundlagen, &TDruckAuswahl::Ch_Grundlagen},
      {u.Ch_PlattenStatik, &TDruckAuswahl::Ch_PlattenStatik},
      {u.Ch_Massenermittlung, &TDruckAuswahl::Ch_Massenermittlung},
      {u.Ch_Einbauplaene, &TDruckAuswahl::Ch_Einbauplaene},
      {u.Ch_Kundenzeichnungen, &TDruckAuswahl::Ch_Kundenzeichnungen},
      {u.Ch_Knicken, &TDruckAuswahl::Ch_Knicken},
      {u.Ch_PKE_Grundlagen, &TDruckAuswahl::Ch_PKE_Grundlagen},
      {u.Ch_PKE_Statik, &TDruckAuswahl::Ch_PKE_Statik},
      {u.Ch_PKE_Massenermittlung, &TDruckAuswahl::Ch_PKE_Massenermittlung},
      {u.Ch_PKE_Kundenzeichnungen, &TDruckAuswahl::Ch_PKE_Kundenzeichnungen},
      {u.Ch_PKE_Detailnachweis, &TDruckAuswahl::Ch_PKE_Detailnachweis},
      {u.Ch_PKE_Uebersicht, &TDruckAuswahl::Ch_PKE_Uebersicht},
      {u.Ch_PKE_Nachweisrechnung, &TDruckAuswahl::Ch_PKE_Nachweisrechnung},
      {u.Ch_VKA_Statik, &TDruckAuswahl::Ch_VKA_Statik},
      {u.Ch_VKA_Kurz, &TDruckAuswahl::Ch_VKA_Kurz},
      {u.Ch_VKA_Massenermittlung, &TDruckAuswahl::Ch_VKA_Massenermittlung},
  };
}

}  // namespace

TF_Drucken::TF_Drucken(QWidget* parent)
    : DialogBasis(parent, "Druck",
                  karvelo::Knopf | karvelo::Haekchen | karvelo::Gruppe | karvelo::Registerblatt),
      ui_(std::make_unique<Ui::TF_Drucken>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  // What is offered is decided once: in-house mode does not change while
  // the program runs.
  for (const auto& [box, feld] : Kaestchen(*ui_)) {
    box->setVisible(karvelo::DruckAbschnittSichtbar(box->objectName().toStdString(), Hausmodus()));
  }
  ui_->LB_Short_F9->setVisible(karvelo::DruckAbschnittSichtbar("LB_Short_F9", Hausmodus()));

  for (const DruckBaum b : {DruckBaum::HZ, DruckBaum::EJ, DruckBaum::VKA}) {
    QTreeWidget& t = Baum(b);
    t.setIconSize(QSize(16, 16));
    // A part's detail name and its name in columns of their own, so that
    // the names line up whatever the detail names' widths.
    t.setColumnCount(2);
    connect(&t, &QTreeWidget::itemClicked, this, [this, b](QTreeWidgetItem* item, int) {
      karvelo::guarded(this, [&] { Klick(b, item); });
    });
  }
  // The buttons of one kind act on the family of the page shown.
  auto knopf = [this](QAbstractButton* k, void (TF_Drucken::*handler)()) {
    connect(k, &QAbstractButton::clicked, this,
            [this, handler] { karvelo::guarded(this, [&] { (this->*handler)(); }); });
  };
  for (QAbstractButton* k :
       {ui_->Btn_FT_AllePlatten, ui_->Btn_FE_AllePlatten, ui_->Btn_VKA_AllePlatten}) {
    knopf(k, &TF_Drucken::AllePlatten);
  }
  for (QAbstractButton* k : {ui_->Btn_FT_AlleDetails, ui_->Btn_FE_AlleDetails}) {
    knopf(k, &TF_Drucken::AlleDetails);
  }
  for (QAbstractButton* k : {ui_->Btn_FT_Aufheben, ui_->Btn_FE_Aufheben, ui_->Btn_VKA_Aufheben}) {
    knopf(k, &TF_Drucken::Aufheben);
  }
}

TF_Drucken::~TF_Drucken() = default;

QTreeWidget& TF_Drucken::Baum(DruckBaum b) const {
  switch (b) {
    case DruckBaum::EJ:
      return *ui_->TV_Einspannanker;
    case DruckBaum::VKA:
      return *ui_->TV_VKA;
    case DruckBaum::HZ:
      break;
  }
  return *ui_->TV_Platten;
}

void TF_Drucken::AuswahlSetzen(const TDruckAuswahl& a) {
  const TDruckAuswahl sichtbar = karvelo::DruckAuswahlSichtbar(a, Hausmodus());
  for (const auto& [box, feld] : Kaestchen(*ui_)) box->setChecked(sichtbar.*feld);
  const int seite = a.PC_Druck;
  ui_->PC_Druck->setCurrentIndex(seite >= 0 && seite < ui_->PC_Druck->count() ? seite : 1);
}

TDruckAuswahl TF_Drucken::AuswahlLesen() const {
  TDruckAuswahl a;
  for (const auto& [box, feld] : Kaestchen(*ui_)) a.*feld = box->isChecked();
  a.PC_Druck = ui_->PC_Druck->currentIndex();
  return karvelo::DruckAuswahlSichtbar(a, Hausmodus());
}

void TF_Drucken::FormShow() {
  for (const DruckBaum b : {DruckBaum::HZ, DruckBaum::EJ, DruckBaum::VKA}) BaumFuellen(b);
}

void TF_Drucken::BaumFuellen(DruckBaum b) {
  QTreeWidget& t = Baum(b);
  t.clear();
  if (Projekt == nullptr) return;
  for (const DruckKnoten& w : karvelo::DruckBaumFuellen(*Projekt, b)) {
    auto* wurzel = new QTreeWidgetItem(&t, QStringList{QString::fromStdString(w.Name)});
    wurzel->setData(0, kArtRolle, static_cast<int>(w.Art));
    wurzel->setData(0, kPlatteRolle, w.Platte);
    // A panel's name runs across both columns.
    wurzel->setFirstColumnSpanned(true);
    for (const DruckKnoten& k : w.Kinder) {
      auto* kind = new QTreeWidgetItem(
          wurzel, QStringList{QString::fromStdString(k.Detail), QString::fromStdString(k.Name)});
      kind->setData(0, kArtRolle, static_cast<int>(k.Art));
      kind->setData(0, kPlatteRolle, k.Platte);
    }
  }
  t.expandAll();
  BilderSetzen(b);
  // The detail column as wide as its widest entry with its box (the spanned
  // panel rows do not count), and a gap before the names.
  t.resizeColumnToContents(0);
  t.setColumnWidth(0, t.columnWidth(0) + t.fontMetrics().horizontalAdvance(QStringLiteral("   ")));
}

void TF_Drucken::BilderSetzen(DruckBaum b) {
  QTreeWidget& t = Baum(b);
  for (int i = 0; i < t.topLevelItemCount(); ++i) {
    QTreeWidgetItem* w = t.topLevelItem(i);
    const bool an = Projekt != nullptr && karvelo::DruckKnotenAn(Flaggen, b, KnotenVon(*w));
    w->setIcon(0, Kaestchen(an));
    for (int j = 0; j < w->childCount(); ++j) {
      QTreeWidgetItem* k = w->child(j);
      k->setIcon(
          0, Kaestchen(Projekt != nullptr && karvelo::DruckKnotenAn(Flaggen, b, KnotenVon(*k))));
    }
  }
}

void TF_Drucken::Klick(DruckBaum b, QTreeWidgetItem* item) {
  if (item == nullptr || Projekt == nullptr || Baum(b).currentItem() == nullptr) return;
  karvelo::DruckKnotenKlick(Flaggen, b, KnotenVon(*item));
  // Nodes that stand for the same flag (a part and its plate) agree.
  BilderSetzen(b);
}

bool TF_Drucken::AktiverBaum(DruckBaum& b) const {
  switch (ui_->PC_Druck->currentIndex()) {
    case 1:
      b = DruckBaum::HZ;
      return true;
    case 2:
      b = DruckBaum::EJ;
      return true;
    case 3:
      b = DruckBaum::VKA;
      return true;
    default:
      return false;
  }
}

void TF_Drucken::AllePlatten() {
  DruckBaum b{};
  if (Projekt == nullptr || !AktiverBaum(b)) return;
  karvelo::DruckAllePlatten(Flaggen, b);
  BilderSetzen(b);
}

void TF_Drucken::AlleDetails() {
  DruckBaum b{};
  if (Projekt == nullptr || !AktiverBaum(b)) return;
  karvelo::DruckAlleDetails(Flaggen, b);
  BilderSetzen(b);
}

void TF_Drucken::Aufheben() {
  DruckBaum b{};
  if (Projekt == nullptr || !AktiverBaum(b)) return;
  karvelo::DruckAufheben(Flaggen, b);
  BilderSetzen(b);
}
