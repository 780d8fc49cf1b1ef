#include "dialogs/TF_Aufdickung.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialoglogik/AufdickungLogik.h"
#include "dialoglogik/Zahleingabe.h"
#include "dialogs/Eingabefelder.h"
#include "dialogs/Verlassen.h"
#include "graphics/sketch/Skizzen.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "ui/Interaktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Aufdickung.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Text(int32_t id) { return Q(GetStringFromResource(id, SpracheOffset)); }

constexpr int kPlatz = Qt::UserRole;  // a row's place in Form

int32_t Platz(const QTreeWidgetItem& zeile) { return zeile.data(0, kPlatz).toInt(); }

float Wert(const QLineEdit& e) { return karvelo::DialogZahl(e.text().toStdString()).value_or(0); }

}  // namespace

TF_Aufdickung::TF_Aufdickung(QWidget* parent)
    : DialogBasis(parent, "Aufdickungen",
                  karvelo::Knopf | karvelo::Beschriftung | karvelo::Optionsfeld),
      ui_(std::make_unique<Ui::TF_Aufdickung>()),
      ft_(std::make_unique<TFertigteilHZ>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, nullptr);
  ui_->LB_Warnung->setText(Text(151) + QStringLiteral("\r\n") + Text(152));
  for (QTreeWidget* l : {ui_->LV_Aufdickung, ui_->LV_Oeffnung}) {
    // Columns of 50 pixels each, none stretched: the rows fit the list.
    l->header()->setStretchLastSection(false);
    l->header()->setSectionResizeMode(QHeaderView::Fixed);
    l->header()->setSectionsClickable(false);
    for (int c = 0; c < l->columnCount(); ++c) l->header()->resizeSection(c, 50);
    l->setSortingEnabled(false);
    karvelo::TastenSperren(*l);
    connect(l, &QTreeWidget::itemSelectionChanged, this,
            [this, l] { karvelo::guarded(this, [&] { ZeileGewaehlt(*l); }); });
  }
  const auto knopf = [this](QPushButton* b, std::function<void()> f) {
    connect(b, &QPushButton::clicked, this, [this, f] { karvelo::guarded(this, f); });
  };
  knopf(ui_->Btn_Add, [this] { Hinzufuegen(*ui_->LV_Aufdickung, true); });
  knopf(ui_->Btn_O_Add, [this] { Hinzufuegen(*ui_->LV_Oeffnung, false); });
  knopf(ui_->Btn_Delete, [this] { Loeschen(*ui_->LV_Aufdickung); });
  knopf(ui_->Btn_O_Delete, [this] { Loeschen(*ui_->LV_Oeffnung); });
  for (QLineEdit* e :
       {ui_->TE_AbstandLinks, ui_->TE_AbstandUnten, ui_->TE_Breite, ui_->TE_Hoehe, ui_->TE_Dicke}) {
    karvelo::FilterSetzen(*e, e == ui_->TE_Dicke ? karvelo::Eingabefilter::DezimalVorzeichen
                                                 : karvelo::Eingabefilter::Dezimal);
    karvelo::GanzMarkieren(*e);
    karvelo::BeimVerlassenSofort(*e, [this, e] { EditVerlassen(*e); });
  }
}

TF_Aufdickung::~TF_Aufdickung() = default;

void TF_Aufdickung::PlatteSetzen(const TFertigteil& ft) {
  if (const auto* hz = dynamic_cast<const TFertigteilHZ*>(&ft)) {
    ft_ = hz->Clone();
  } else if (const auto* ej = dynamic_cast<const TFertigteilEJ*>(&ft)) {
    ft_ = ej->Clone();
  } else {
    throw std::logic_error("thickenings: a panel of an unknown kind");
  }
}

void TF_Aufdickung::FormShow() {
  Index = -1;
  glv_ = nullptr;
  karvelo::AufdickungSkizze(ui_->I_Aufdickung, *ft_);
  const bool hz = dynamic_cast<const TFertigteilHZ*>(ft_.get()) != nullptr;
  ui_->LB_Warnung->setText((hz ? Text(151) : QString()) + QStringLiteral("\r\n") + Text(152));
  for (QTreeWidget* l : {ui_->LV_Aufdickung, ui_->LV_Oeffnung}) {
    const QSignalBlocker still(l);
    l->clear();
  }
  for (std::size_t i = 0; i < ft_->Form.size(); ++i) {
    const bool dick = ft_->Form[i].GetDicke() != 0;
    NeueZeile(dick ? *ui_->LV_Aufdickung : *ui_->LV_Oeffnung, static_cast<int32_t>(i));
  }
  for (QLineEdit* e :
       {ui_->TE_AbstandLinks, ui_->TE_AbstandUnten, ui_->TE_Breite, ui_->TE_Hoehe, ui_->TE_Dicke}) {
    e->clear();
  }
  EditsFreigeben(false, false);
}

QTreeWidgetItem* TF_Aufdickung::NeueZeile(QTreeWidget& liste, int32_t platz) {
  auto* zeile = new QTreeWidgetItem(&liste);
  ZeileSchreiben(*zeile, platz);
  return zeile;
}

void TF_Aufdickung::ZeileSchreiben(QTreeWidgetItem& zeile, int32_t platz) {
  const auto t = karvelo::AufdickungTexte(ft_->Form[static_cast<std::size_t>(platz)],
                                          ft_->GetBreite(), ft_->GetHoehe());
  for (int c = 0; c < 5; ++c) {
    zeile.setText(c, Q(t[static_cast<std::size_t>(c)]));
    zeile.setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  zeile.setData(0, kPlatz, platz);
}

void TF_Aufdickung::EditsFreigeben(bool an, bool dicke) {
  for (QLineEdit* e : {ui_->TE_AbstandLinks, ui_->TE_AbstandUnten, ui_->TE_Breite, ui_->TE_Hoehe})
    e->setEnabled(an);
  ui_->TE_Dicke->setEnabled(an && dicke);
}

void TF_Aufdickung::DatenAnzeigen(int32_t platz) {
  const auto t = karvelo::AufdickungTexte(ft_->Form[static_cast<std::size_t>(platz)],
                                          ft_->GetBreite(), ft_->GetHoehe());
  QLineEdit* edits[] = {ui_->TE_AbstandLinks, ui_->TE_AbstandUnten, ui_->TE_Breite, ui_->TE_Hoehe,
                        ui_->TE_Dicke};
  for (std::size_t i = 0; i < 5; ++i) edits[i]->setText(Q(t[i]));
}

void TF_Aufdickung::ZeileGewaehlt(QTreeWidget& liste) {
  const QList<QTreeWidgetItem*> gewaehlt = liste.selectedItems();
  if (gewaehlt.isEmpty()) return;
  // One row chosen in both lists together.
  QTreeWidget& andere = &liste == ui_->LV_Aufdickung ? *ui_->LV_Oeffnung : *ui_->LV_Aufdickung;
  {
    const QSignalBlocker still(&andere);
    andere.clearSelection();
  }
  glv_ = gewaehlt.front();
  Index = Platz(*glv_);
  DatenAnzeigen(Index);
  EditsFreigeben(true, &liste == ui_->LV_Aufdickung);
}

void TF_Aufdickung::Hinzufuegen(QTreeWidget& liste, bool aufdickung) {
  if (liste.topLevelItemCount() >= karvelo::kAufdickungMaxZeilen) return;
  ft_->Form.emplace_back();
  const auto platz = static_cast<int32_t>(ft_->Form.size() - 1);
  QTreeWidgetItem* zeile = NeueZeile(liste, platz);
  liste.setCurrentItem(zeile);  // selects it: shown in the edits
  glv_ = zeile;
  Index = platz;
  DatenAnzeigen(Index);
  EditsFreigeben(true, aufdickung);
  Melden();
}

void TF_Aufdickung::Loeschen(QTreeWidget& liste) {
  const QList<QTreeWidgetItem*> gewaehlt = liste.selectedItems();
  if (gewaehlt.isEmpty()) return;
  QTreeWidgetItem* zeile = gewaehlt.front();
  const int32_t p = Platz(*zeile);
  ft_->Form.erase(ft_->Form.begin() + p);
  for (QTreeWidget* l : {ui_->LV_Aufdickung, ui_->LV_Oeffnung}) {
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
      QTreeWidgetItem* z = l->topLevelItem(i);
      z->setData(0, kPlatz, karvelo::AufdickungPlatzNachLoeschen(Platz(*z), p));
    }
  }
  {
    const QSignalBlocker still(&liste);
    delete zeile;
    liste.clearSelection();
  }
  glv_ = nullptr;
  Index = -1;
  EditsFreigeben(false, false);
  Melden();
}

void TF_Aufdickung::Melden() {
  if (FormGeaendert) FormGeaendert(*ft_);
}

void TF_Aufdickung::EditVerlassen(QLineEdit& edit) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= ft_->Form.size()) return;
  TVerformung& v = ft_->Form[static_cast<std::size_t>(Index)];
  if (&edit == ui_->TE_AbstandLinks || &edit == ui_->TE_Breite) {
    karvelo::AufdickungWaagerecht(v, ft_->GetBreite(), Wert(*ui_->TE_AbstandLinks),
                                  Wert(*ui_->TE_Breite));
  } else if (&edit == ui_->TE_AbstandUnten || &edit == ui_->TE_Hoehe) {
    karvelo::AufdickungSenkrecht(v, ft_->GetHoehe(), Wert(*ui_->TE_AbstandUnten),
                                 Wert(*ui_->TE_Hoehe));
  } else {
    karvelo::AufdickungDicke(v, ft_->GetDicke(), Wert(*ui_->TE_Dicke));
  }
  // The edits of the pair (position and size) show what was stored; the row
  // shows the whole box, also a size its position shortened.
  const auto t = karvelo::AufdickungTexte(v, ft_->GetBreite(), ft_->GetHoehe());
  if (&edit == ui_->TE_AbstandLinks || &edit == ui_->TE_Breite) {
    ui_->TE_AbstandLinks->setText(Q(t[0]));
    ui_->TE_Breite->setText(Q(t[2]));
  } else if (&edit == ui_->TE_AbstandUnten || &edit == ui_->TE_Hoehe) {
    ui_->TE_AbstandUnten->setText(Q(t[1]));
    ui_->TE_Hoehe->setText(Q(t[3]));
  } else {
    ui_->TE_Dicke->setText(Q(t[4]));
  }
  if (glv_ != nullptr) ZeileSchreiben(*glv_, Index);
  Melden();
}

void TF_Aufdickung::done(int result) {
  bool schliessen = true;
  karvelo::guarded(this, [&] {
    // The value being typed counts, also when the close box ends the show.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e != nullptr && e->isEnabled())
      EditVerlassen(*e);
    const int32_t frage = karvelo::AufdickungSchliessenFrage(*ft_);
    if (frage == 0) return;
    const auto antwort = karvelo::CurrentInteraktion().Message(
        this, karvelo::MessageKind::Information, QStringLiteral("KARVELOstructor"), Text(frage),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (antwort == QMessageBox::Ok) {
      ft_->Form.clear();
      Melden();
    } else {
      schliessen = false;
    }
  });
  if (schliessen) QDialog::done(result);
}
