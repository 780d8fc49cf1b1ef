#include "dialogs/TF_Zubehoer.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "dialoglogik/Zeilennamen.h"
#include "dialoglogik/ZubehoerLogik.h"
#include "dialogs/Eingabefelder.h"
#include "ui/Interaktion.h"
#include "ui_TF_Zubehoer.h"

namespace {

constexpr int kKatalogRolle = Qt::UserRole;  // catalogue of a leaf, -1 for none
constexpr int kSetRolle = Qt::UserRole + 1;  // set list of a leaf, -1 for none

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every slot field: its slot is remembered when it gets and when it loses
// the focus (not to the window or a popup), and leaving runs its handler.
class SlotFeld final : public QObject {
 public:
  SlotFeld(QWidget& feld, std::function<void()> betreten, std::function<void()> verlassen)
      : QObject(&feld), betreten_(std::move(betreten)), verlassen_(std::move(verlassen)) {
    feld.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      betreten_();
    } else if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && verlassen_)
        verlassen_();
    }
    return false;
  }

 private:
  std::function<void()> betreten_;
  std::function<void()> verlassen_;
};

void KnotenAnlegen(QTreeWidgetItem* item, const karvelo::ZubBaumKnoten& k) {
  item->setText(0, Q(k.Text));
  item->setData(0, kKatalogRolle, k.Katalog ? static_cast<int>(*k.Katalog) : -1);
  item->setData(0, kSetRolle, k.Sets ? static_cast<int>(*k.Sets) : -1);
  for (const karvelo::ZubBaumKnoten& kind : k.Kinder)
    KnotenAnlegen(new QTreeWidgetItem(item), kind);
}

}  // namespace

TF_Zubehoer::TF_Zubehoer(QWidget* parent)
    : DialogBasis(parent, "", 0), ui_(std::make_unique<Ui::TF_Zubehoer>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  Zub_Liste.resize(karvelo::kZubListeLaenge);
  BaumBauen();

  // The list shows article number, designation and price; maker, group and
  // code stay as hidden columns of the row.
  QTreeWidget& lv = *ui_->LV_Zubehoer;
  lv.setColumnCount(6);
  lv.setColumnWidth(0, 100);
  lv.setColumnWidth(1, 200);
  for (int c = 3; c < 6; ++c) lv.hideColumn(c);
  // The slots keep their width; the list takes what the window gains.
  ui_->Splitter_Links->setStretchFactor(0, 0);
  ui_->Splitter_Links->setStretchFactor(1, 1);
  ui_->Splitter_Rechts->setStretchFactor(0, 0);
  ui_->Splitter_Rechts->setStretchFactor(1, 1);
  ui_->Splitter_Rechts->setSizes({190, 420});
  connect(&lv, &QTreeWidget::itemDoubleClicked, this,
          [this] { karvelo::guarded(this, [&] { LV_ZubehoerDblClick(); }); });
  connect(ui_->TV_Zubehoer, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* k) { karvelo::guarded(this, [&] { TV_ZubehoerClick(k); }); });
  connect(ui_->Btn_Sort, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Btn_SortClick(); }); });

  for (int32_t i = 1; i <= karvelo::kZubFelder; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const QString nr = QString::number(i);
    anzahl_[n] = findChild<QLineEdit*>("TE_Anzahl_" + nr);
    zubehoer_[n] = findChild<QLineEdit*>("TE_Zubehoer_" + nr);
    pl_[n] = findChild<QComboBox*>("CB_PL_" + nr);
    roemisch_[n] = findChild<QComboBox*>("CB_Roemisch_" + nr);
    for (const auto pl : karvelo::kZubPL)
      pl_[n]->addItem(QString::fromUtf8(pl.data(), static_cast<int>(pl.size())));
    for (const auto r : karvelo::kZubRoemisch) {
      roemisch_[n]->addItem(QString::fromUtf8(r.data(), static_cast<int>(r.size())));
    }
    karvelo::FilterSetzen(*anzahl_[n], karvelo::Eingabefilter::GanzeZahl);
    karvelo::FilterSetzen(*zubehoer_[n], karvelo::Eingabefilter::NurLoeschen);
    auto merken = [this](QObject* feld) { return [this, feld] { SlotMerken(feld); }; };
    auto mit = [this](QObject* feld, void (TF_Zubehoer::*handler)(int32_t), int32_t slot) {
      return [this, feld, handler, slot] {
        karvelo::guarded(this, [&] {
          SlotMerken(feld);
          (this->*handler)(slot);
        });
      };
    };
    new SlotFeld(*anzahl_[n], merken(anzahl_[n]), mit(anzahl_[n], &TF_Zubehoer::TE_Anzahl_Exit, i));
    new SlotFeld(*zubehoer_[n], merken(zubehoer_[n]),
                 mit(zubehoer_[n], &TF_Zubehoer::Feld_Exit, i));
    new SlotFeld(*pl_[n], merken(pl_[n]), mit(pl_[n], &TF_Zubehoer::CB_PL_Exit, i));
    new SlotFeld(*roemisch_[n], merken(roemisch_[n]), {});
  }
}

TF_Zubehoer::~TF_Zubehoer() = default;

void TF_Zubehoer::BaumBauen() {
  QTreeWidget& tv = *ui_->TV_Zubehoer;
  for (const karvelo::ZubBaumKnoten& k : karvelo::ZubKatalogBaum()) {
    KnotenAnlegen(new QTreeWidgetItem(&tv), k);
  }
}

void TF_Zubehoer::FormShow() {
  if (Zub_Liste.size() < static_cast<std::size_t>(karvelo::kZubListeLaenge)) {
    Zub_Liste.resize(karvelo::kZubListeLaenge);
  }
  for (int32_t i = 1; i <= karvelo::kZubFelder; ++i) {
    Zubehoer_Ausgeben(i, !Zub_Liste[static_cast<std::size_t>(i)].has_value());
  }
}

void TF_Zubehoer::Zubehoer_Ausgeben(int32_t index, bool leer) {
  if (index < 1 || index > karvelo::kZubFelder) return;
  const auto n = static_cast<std::size_t>(index);
  const karvelo::ZubSlotAnzeige a =
      leer ? karvelo::ZubSlotAnzeige{} : karvelo::ZubSlotZeigen(Zub_Liste, index);
  zubehoer_[n]->setText(Q(a.Bezeichnung));
  anzahl_[n]->setText(Q(a.Anzahl));
  pl_[n]->setCurrentIndex(a.PL);
  roemisch_[n]->setCurrentIndex(a.Roemisch);
}

void TF_Zubehoer::SlotMerken(const QObject* feld) {
  Zub_Index = karvelo::ZeilenIndex(feld->objectName().toStdString());
}

void TF_Zubehoer::TV_ZubehoerClick(QTreeWidgetItem* knoten) {
  QTreeWidget& lv = *ui_->LV_Zubehoer;
  lv.clear();
  if (knoten == nullptr || knoten->childCount() > 0) return;
  const int katalog = knoten->data(0, kKatalogRolle).toInt();
  const int sets = knoten->data(0, kSetRolle).toInt();
  std::vector<karvelo::ZubListenZeile> zeilen;
  if (sets >= 0) {
    Sets = &SetListeGlobal(static_cast<SetListe>(sets));
    Zub = nullptr;
    zeilen = karvelo::ZubSetZeilen(*Sets);
  } else if (katalog >= 0) {
    Zub = &ZubKatalogListe(static_cast<ZubKatalog>(katalog));
    Sets = nullptr;
    zeilen = karvelo::ZubKatalogZeilen(*Zub);
  }
  for (const karvelo::ZubListenZeile& z : zeilen) {
    QStringList spalten{Q(z.Artikelnummer)};
    for (const std::string& s : z.Spalten) spalten << Q(s);
    new QTreeWidgetItem(&lv, spalten);
  }
}

void TF_Zubehoer::LV_ZubehoerDblClick() {
  QTreeWidget& lv = *ui_->LV_Zubehoer;
  QTreeWidgetItem* zeile = lv.currentItem();
  if (lv.topLevelItemCount() == 0 || zeile == nullptr || !zeile->isSelected()) return;
  const int i = lv.indexOfTopLevelItem(zeile);
  if (i < 0) return;
  const auto n = static_cast<std::size_t>(i);
  if (Sets != nullptr) {
    if (n >= Sets->size()) return;
    Zub_Index = -1;
    karvelo::ZubSetNehmen(Zub_Liste, (*Sets)[n]);
    FormShow();
  } else if (Zub != nullptr) {
    if (n >= Zub->size()) return;
    // Into the slot whose field had the focus last.
    if (karvelo::ZubKatalogNehmen(Zub_Liste, Zub_Index, (*Zub)[n]))
      Zubehoer_Ausgeben(Zub_Index, false);
  }
}

void TF_Zubehoer::Feld_Exit(int32_t i) {
  if (karvelo::ZubBezeichnungVerlassen(
          Zub_Liste, i, zubehoer_[static_cast<std::size_t>(i)]->text().toStdString())) {
    Zubehoer_Ausgeben(i, true);
  }
}

void TF_Zubehoer::TE_Anzahl_Exit(int32_t i) {
  QLineEdit& e = *anzahl_[static_cast<std::size_t>(i)];
  e.setText(Q(karvelo::ZubAnzahlVerlassen(Zub_Liste, i, e.text().toStdString())));
}

void TF_Zubehoer::CB_PL_Exit(int32_t i) {
  QComboBox& c = *pl_[static_cast<std::size_t>(i)];
  c.setCurrentIndex(karvelo::ZubPLVerlassen(Zub_Liste, i, c.currentIndex()));
}

void TF_Zubehoer::Btn_SortClick() {
  std::array<int32_t, karvelo::kZubFelder + 1> roemisch{};
  for (int32_t i = 1; i <= karvelo::kZubFelder; ++i) {
    roemisch[static_cast<std::size_t>(i)] =
        roemisch_[static_cast<std::size_t>(i)]->currentIndex() + 1;
  }
  karvelo::ZubSortieren(Zub_Liste, roemisch);
  FormShow();
}
