#include "dialogs/TF_Details.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "dialoglogik/Zeilennamen.h"
#include "dialogs/Eingabefelder.h"
#include "document/ProjektDatei.h"
#include "ui/Interaktion.h"
#include "ui/Klartext.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Details.h"

using karvelo::DetailSektion;
using karvelo::DetailZeile;
using karvelo::kDetailSpalteBreite;
using karvelo::kDetailSpalteLinks;
using karvelo::NamenFeld;

namespace {

// Name prefixes of the row controls of each section (row index appended);
// the restraint and channel rows have no cast-in part name and no dowel line.
struct ZeilenPraefixe {
  const char* Bezeichnung;
  const char* EBDetails;
  const char* Einbauteil;
  const char* Details;
  const char* Montage;
  const char* Anzahl;
  const char* Zubehoer;
  const char* EBDetails2;
  const char* Einbauteil2;
};
constexpr ZeilenPraefixe kPraefixe[karvelo::kDetailSektionen] = {
    {"Det_LB_HZ_Bezeichnung_", "Det_TE_HZ_EBDetails_", "Det_LB_HZ_Einbauteil_",
     "Det_TE_HZ_Details_", "Det_LB_HZ_Montage_", "Det_LB_HZ_Anzahl_", "Det_Btn_HZ_Zubehoer_",
     "Det_TE_HZ_EBDetails2_", "Det_LB_HZ_Einbauteil2_"},
    {"Det_LB_EJ_Bezeichnung_", nullptr, "Det_LB_EJ_Einbauteil_", "Det_TE_EJ_Details_",
     "Det_LB_EJ_Montage_", "Det_LB_EJ_Anzahl_", "Det_Btn_EJ_Zubehoer_", nullptr, nullptr},
    {"Det_LB_MB_Bezeichnung_", nullptr, "Det_LB_MB_Einbauteil_", "Det_TE_MB_Details_",
     "Det_LB_MB_Montage_", "Det_LB_MB_Anzahl_", "Det_Btn_MB_Zubehoer_", nullptr, nullptr},
};
constexpr int kLabelHoehe = 20;
constexpr int kFeldHoehe = 22;
const QColor kOrange(255, 140, 0);

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Text(int32_t id) { return Q(GetStringFromResource(id, SpracheOffset)); }

// Names that the project file could not hold as a line ("$", line breaks,
// a family marker) cannot be typed.
class NamenValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return karvelo::FreitextPruefen(input.toStdString(), false) == karvelo::FreitextFehler::Keiner
               ? Acceptable
               : Invalid;
  }
};

// Runs a handler when the edit loses the focus to another control of the
// dialog (not when the window or a popup takes it), whether its text
// changed or not.
class Verlassen final : public QObject {
 public:
  Verlassen(QLineEdit& edit, std::function<void()> handler)
      : QObject(&edit), handler_(std::move(handler)) {
    edit.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) handler_();
    }
    return false;
  }

 private:
  std::function<void()> handler_;
};

QLabel* Label(QWidget* eltern, const QString& name, Qt::Alignment ausrichtung) {
  auto* l = new QLabel(eltern);
  l->setObjectName(name);
  karvelo::Klartext(*l);  // designations and parts as the project names them
  l->setAlignment(ausrichtung | Qt::AlignVCenter);
  l->show();
  return l;
}

// A centred heading over a narrow column: a caption wider than the column
// (the English "quantity") grows to both sides instead of being cut.
void Zentriert(QLabel& l, int links, int top, int breite) {
  const int noetig = l.fontMetrics().horizontalAdvance(l.text()) + 4;
  const int b = std::max(breite, noetig);
  l.setGeometry(links - (b - breite) / 2, top, b, kLabelHoehe);
}

void Setze(QWidget* w, int spalte, int top, int hoehe) {
  if (w != nullptr)
    w->setGeometry(kDetailSpalteLinks[spalte], top, kDetailSpalteBreite[spalte], hoehe);
}

}  // namespace

TF_Details::TF_Details(QWidget* parent)
    : DialogBasis(parent, "Details", karvelo::Knopf | karvelo::Beschriftung),
      ui_(std::make_unique<Ui::TF_Details>()) {
  ui_->setupUi(this);
  ui_->I_Details->setPixmap(karvelo::DialogBild("DlgDetailsFamilien"));
  ui_->I_Details->setScaledContents(true);
  // "Übernehmen" takes the names over and closes.
  OkAbbrechen(ui_->Btn_Aktualisieren, nullptr);
  connect(ui_->Btn_DetailsAutomatisch, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Automatisch(); }); });
  connect(ui_->Btn_DetailsLoeschen, &QPushButton::clicked, this,
          [this] { karvelo::guarded(this, [&] { Loeschen(); }); });
  for (int32_t s = 0; s < karvelo::kDetailSektionen; ++s) KopfErstellen(s);
}

TF_Details::~TF_Details() = default;

// --- Building the surface -------------------------------------------------------------

void TF_Details::KopfErstellen(int32_t s) {
  QWidget* inhalt = ui_->ScrollBox_Details_Inhalt;
  Kopf& k = koepfe_[static_cast<std::size_t>(s)];
  const QString i = QString::number(s);
  k.Titel = Label(inhalt, "Ue_LB_Fertigteil_" + i, Qt::AlignLeft);
  QFont f = k.Titel->font();
  f.setBold(true);
  f.setPointSize(11);
  k.Titel->setFont(f);
  k.Anzahl = Label(inhalt, "Ue_LB_FT_Anzahl_" + i, Qt::AlignRight);
  k.Knopf = new QPushButton(inhalt);
  k.Knopf->setObjectName("Ue_Btn_Details_" + i);
  k.Knopf->setAutoDefault(false);
  connect(k.Knopf, &QPushButton::clicked, this,
          [this, s] { karvelo::guarded(this, [&] { Anzeigen(s); }); });
  k.Bezeichnung = Label(inhalt, "Ue_LB_Bezeichnung_" + i, Qt::AlignHCenter);
  k.EBDetails = Label(inhalt, "Ue_LB_EBDetails_" + i, Qt::AlignHCenter);
  k.Einbauteil = Label(inhalt, "Ue_LB_Einbauteil_" + i, Qt::AlignLeft);
  k.Details = Label(inhalt, "Ue_LB_Details_" + i, Qt::AlignHCenter);
  k.Montage = Label(inhalt, "Ue_LB_Montage_" + i, Qt::AlignLeft);
  k.AnzahlKopf = Label(inhalt, "Ue_LB_Anzahl_" + i, Qt::AlignHCenter);
  k.Panel = new QWidget(inhalt);
  k.Panel->setObjectName("Ue_Panel_Details_" + i);
}

QLineEdit* TF_Details::NamensFeld(int32_t s, int32_t r, const char* praefix, NamenFeld feld) {
  auto* e = new QLineEdit(koepfe_[static_cast<std::size_t>(s)].Panel);
  e->setObjectName(Q(karvelo::ZeilenName(praefix, r)));
  e->setAlignment(Qt::AlignHCenter);
  e->setMaxLength(s == static_cast<int32_t>(DetailSektion::MB) ? karvelo::kDetailNameLaengeMB
                                                               : karvelo::kDetailNameLaenge);
  e->setValidator(new NamenValidator(e));
  karvelo::GanzMarkieren(*e);
  new Verlassen(*e, [this, s, r, feld, e] {
    karvelo::guarded(this, [&] { NameVerlassen(s, r, feld, *e); });
  });
  return e;
}

void TF_Details::ZeileErstellen(int32_t s, int32_t r) {
  QWidget* panel = koepfe_[static_cast<std::size_t>(s)].Panel;
  const ZeilenPraefixe& p = kPraefixe[s];
  auto name = [&](const char* praefix) { return Q(karvelo::ZeilenName(praefix, r)); };
  Zeile z;
  // In the order of the columns, so Tab runs along the row; the dowel line
  // comes last.
  const bool hz = s == static_cast<int32_t>(DetailSektion::HZ);
  z.Bezeichnung = Label(panel, name(p.Bezeichnung), Qt::AlignHCenter);
  if (hz) z.EBName = NamensFeld(s, r, p.EBDetails, NamenFeld::EinbauteilName);
  z.Einbauteil = Label(panel, name(p.Einbauteil), Qt::AlignLeft);
  z.Name = NamensFeld(s, r, p.Details, NamenFeld::Name);
  z.Montage = Label(panel, name(p.Montage), Qt::AlignLeft);
  z.Anzahl = Label(panel, name(p.Anzahl), Qt::AlignHCenter);
  z.Zubehoer = new QPushButton(panel);
  z.Zubehoer->setObjectName(name(p.Zubehoer));
  z.Zubehoer->setAutoDefault(false);
  // Accessories are chosen in in-house mode only, never for channels.
  z.Zubehoer->setVisible(Hausmodus() && s != static_cast<int32_t>(DetailSektion::MB));
  connect(z.Zubehoer, &QPushButton::clicked, this,
          [this, s, r] { karvelo::guarded(this, [&] { ZubehoerKlick(s, r); }); });
  if (hz) {
    z.EBName2 = NamensFeld(s, r, p.EBDetails2, NamenFeld::DuebelName);
    z.Einbauteil2 = Label(panel, name(p.Einbauteil2), Qt::AlignLeft);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{z.Name, z.EBName}) {
    if (w != nullptr) w->show();
  }
  zeilen_[static_cast<std::size_t>(s)].push_back(z);
}

void TF_Details::ZeileFreigeben(Zeile& z) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{z.Bezeichnung, z.Name, z.EBName, z.Einbauteil, z.Montage,
                                       z.Anzahl, z.Zubehoer, z.EBName2, z.Einbauteil2}) {
    if (w == nullptr) continue;
    w->hide();
    w->deleteLater();
  }
}

void TF_Details::OberflaecheAktualisieren() {
  // Rows: as many as each section has details; surplus ones are freed, the
  // missing ones made with the next indices.
  for (int32_t s = 0; s < karvelo::kDetailSektionen; ++s) {
    auto& daten = zeilenDaten_[static_cast<std::size_t>(s)];
    daten = karvelo::SektionsZeilen(Listen, static_cast<DetailSektion>(s));
    auto& zeilen = zeilen_[static_cast<std::size_t>(s)];
    while (zeilen.size() > daten.size()) {
      ZeileFreigeben(zeilen.back());
      zeilen.pop_back();
    }
    while (zeilen.size() < daten.size()) ZeileErstellen(s, static_cast<int32_t>(zeilen.size()));
    for (Zeile& z : zeilen) z.Zubehoer->setText(Text(170));
  }
  // Headings in the current language.
  const int32_t titel[] = {161, 162, 160};
  const int32_t stuecke[] = {Listen.HZ_Summe, Listen.EJ_Summe, Listen.VKA_Summe};
  for (int32_t s = 0; s < karvelo::kDetailSektionen; ++s) {
    Kopf& k = koepfe_[static_cast<std::size_t>(s)];
    k.Titel->setText(Text(titel[s]));
    k.Anzahl->setText(Text(164) + ": " + QString::number(stuecke[s]));
    k.Bezeichnung->setText(Text(165));
    k.Einbauteil->setText(Text(167));
    k.AnzahlKopf->setText(Text(169));
    k.Montage->setText(Text(168));
    k.Details->setText(Text(166));
    k.EBDetails->setText(s == 0 ? Text(166) : QString());
  }
  OberflaecheUmschalten();
  for (int32_t s = 0; s < karvelo::kDetailSektionen; ++s) {
    for (int32_t r = 0; r < static_cast<int32_t>(zeilen_[static_cast<std::size_t>(s)].size());
         ++r) {
      ZeileFuellen(s, r);
    }
  }
}

void TF_Details::ZeileFuellen(int32_t s, int32_t r) {
  const DetailZeile& d = zeilenDaten_[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)];
  const TDetail& det =
      karvelo::ListeVon(Listen, d.Liste).Details[static_cast<std::size_t>(d.Index)];
  Zeile& z = zeilen_[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)];
  const int top = d.Top;
  z.Bezeichnung->setText(Q(det.Bezeichnung));
  z.Einbauteil->setText(Q(det.Einbauteil));
  z.Montage->setText(Q(det.Montageteil));
  z.Anzahl->setText(QString::number(det.Anzahl));
  z.Name->setText(Q(det.Name));
  Setze(z.Bezeichnung, 0, top + 3, kLabelHoehe);
  Setze(z.Einbauteil, 2, top + 3, kLabelHoehe);
  Setze(z.Montage, 4, top + 3, kLabelHoehe);
  Setze(z.Anzahl, 5, top + 3, kLabelHoehe);
  Setze(z.Zubehoer, 6, top, kFeldHoehe);
  Faerben(*z.Name);
  if (s != static_cast<int32_t>(DetailSektion::HZ)) {
    Setze(z.Name, 1, top, kFeldHoehe);
    return;
  }
  Setze(z.Name, 3, top, kFeldHoehe);
  z.EBName->setText(Q(det.EinbauteilName));
  Setze(z.EBName, 1, top, kFeldHoehe);
  z.EBName->setVisible(d.EinbauteilNameSichtbar);
  Faerben(*z.EBName);
  if (d.Duebelzeile) {
    z.EBName2->setText(Q(det.DuebelName));
    z.Einbauteil2->setText(Q(det.Duebel));
    Setze(z.EBName2, 1, top + karvelo::kDetailZeilenAbstand, kFeldHoehe);
    Setze(z.Einbauteil2, 2, top + karvelo::kDetailZeilenAbstand + 3, kLabelHoehe);
    Faerben(*z.EBName2);
  } else {
    z.EBName2->clear();
    z.Einbauteil2->clear();
    QPalette p = z.EBName2->palette();
    p.setColor(QPalette::Base, Qt::white);
    z.EBName2->setPalette(p);
  }
  z.EBName2->setVisible(d.Duebelzeile);
  z.Einbauteil2->setVisible(d.Duebelzeile);
}

void TF_Details::OberflaecheUmschalten() {
  const auto lagen = karvelo::SektionenLegen(Listen, {SichtHZ, SichtEJ, SichtMB});
  for (int32_t s = 0; s < karvelo::kDetailSektionen; ++s) {
    const karvelo::SektionsLage& l = lagen[static_cast<std::size_t>(s)];
    Kopf& k = koepfe_[static_cast<std::size_t>(s)];
    const bool offen = s == 0 ? SichtHZ : s == 1 ? SichtEJ : SichtMB;
    for (QWidget* w :
         std::initializer_list<QWidget*>{k.Titel, k.Anzahl, k.Knopf, k.Bezeichnung, k.EBDetails,
                                         k.Einbauteil, k.Details, k.Montage, k.AnzahlKopf}) {
      w->setVisible(l.Vorhanden);
    }
    k.Panel->setVisible(l.Vorhanden && l.PanelHoehe > 0);
    if (!l.Vorhanden) continue;
    k.Titel->setGeometry(20, l.TitelTop, 200, 20);
    k.Anzahl->setGeometry(555, l.TitelTop, 200, 20);
    k.Knopf->setGeometry(0, l.TitelTop, 20, 20);
    k.Knopf->setText(offen ? QStringLiteral("-") : QStringLiteral("+"));
    const bool hz = s == 0;
    k.Bezeichnung->setGeometry(kDetailSpalteLinks[0], l.KopfTop, 150, kLabelHoehe);
    k.Einbauteil->setGeometry(kDetailSpalteLinks[2], l.KopfTop, 198, kLabelHoehe);
    k.Montage->setGeometry(kDetailSpalteLinks[4], l.KopfTop, 200, kLabelHoehe);
    Zentriert(*k.AnzahlKopf, kDetailSpalteLinks[5], l.KopfTop, 45);
    Zentriert(*k.EBDetails, kDetailSpalteLinks[hz ? 1 : 3], l.KopfTop, 45);
    Zentriert(*k.Details, kDetailSpalteLinks[hz ? 3 : 1], l.KopfTop, 45);
    k.Panel->setGeometry(0, l.PanelTop, karvelo::kDetailPanelBreite, l.PanelHoehe);
  }
  ui_->ScrollBox_Details_Inhalt->resize(karvelo::kDetailPanelBreite + 20,
                                        karvelo::DetailsInhaltHoehe(lagen));
}

// --- Show, names, buttons ------------------------------------------------------------------

void TF_Details::FormShow() {
  karvelo::ListenSortieren(Listen);
  karvelo::CheckListeBauen(Listen, Inv);
  OberflaecheAktualisieren();
}

void TF_Details::Faerben(QLineEdit& edit) const {
  QPalette p = edit.palette();
  p.setColor(QPalette::Base,
             karvelo::NameKollidiert(Inv, edit.text().toStdString()) ? kOrange : QColor(Qt::white));
  edit.setPalette(p);
}

void TF_Details::NameVerlassen(int32_t s, int32_t r, NamenFeld feld, const QLineEdit& edit) {
  const auto& daten = zeilenDaten_[static_cast<std::size_t>(s)];
  const int32_t inv = r >= 0 && r < static_cast<int32_t>(daten.size())
                          ? daten[static_cast<std::size_t>(r)].Inv
                          : -1;
  karvelo::NameVerlassen(Listen, Inv, inv, feld, edit.text().toStdString());
  DetailKontrolle();
}

void TF_Details::DetailKontrolle() {
  for (std::size_t s = 0; s < zeilen_.size(); ++s) {
    for (Zeile& z : zeilen_[s]) {
      Faerben(*z.Name);
      if (z.EBName != nullptr) Faerben(*z.EBName);
    }
  }
}

void TF_Details::Anzeigen(int32_t s) {
  bool& sicht = s == 0 ? SichtHZ : s == 1 ? SichtEJ : SichtMB;
  sicht = !sicht;
  OberflaecheUmschalten();
}

void TF_Details::ZubehoerKlick(int32_t s, int32_t r) {
  TDetail* d = karvelo::ZeilenDetail(Listen, static_cast<DetailSektion>(s), r);
  if (d == nullptr || !ZubehoerWaehlen) return;
  ZubehoerWaehlen(d->Zubehoer);
}

void TF_Details::Automatisch() {
  karvelo::DetailnamenAutomatisch(Listen);
  karvelo::CheckListeBauen(Listen, Inv);
  OberflaecheAktualisieren();
}

void TF_Details::Loeschen() {
  karvelo::DetailnamenLoeschen(Listen);
  karvelo::CheckListeBauen(Listen, Inv);
  OberflaecheAktualisieren();
}

bool TF_Details::Uebernehmen() {
  for (int32_t s = 0; s < karvelo::kDetailSektionen; ++s) {
    std::vector<karvelo::ZeilenNamen> texte;
    const auto& zeilen = zeilen_[static_cast<std::size_t>(s)];
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
      const Zeile& z = zeilen[r];
      const TDetail* d =
          karvelo::ZeilenDetail(Listen, static_cast<DetailSektion>(s), static_cast<int32_t>(r));
      // An edit the user did not type into keeps the row's name: an edit
      // shows a name longer than it takes cut short, which is no name the
      // user gave.
      const auto text = [](const QLineEdit* e, const std::string& alt) {
        return e != nullptr && e->isModified() ? e->text().toStdString() : alt;
      };
      karvelo::ZeilenNamen t;
      t.Name = text(z.Name, d != nullptr ? d->Name : "");
      t.EinbauteilName = text(z.EBName, d != nullptr ? d->EinbauteilName : "");
      t.DuebelName = text(z.EBName2, d != nullptr ? d->DuebelName : "");
      texte.push_back(std::move(t));
    }
    karvelo::NamenUebernehmen(Listen, static_cast<DetailSektion>(s), texte);
  }
  return true;
}
