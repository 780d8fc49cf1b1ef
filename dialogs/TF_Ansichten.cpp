#include "dialogs/TF_Ansichten.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <string>
#include <tuple>

#include "dialoglogik/AnsichtenLogik.h"
#include "dialoglogik/Zeilennamen.h"
#include "dialogs/Eingabefelder.h"
#include "dialogs/Verlassen.h"
#include "document/PlattenNamen.h"
#include "ui/Interaktion.h"
#include "ui/Klartext.h"
#include "ui/Sprachtabelle.h"
#include "ui_TF_Ansichten.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The grid's layout in pixels inside the scroll box. The panel names are
// at least kNamenBreite wide, wider when a name needs it, up to
// kNamenBreiteMax: the totals and the view columns move to the right by as
// much. A longer name is cut short in its middle (its beginning and its end,
// where the names of one project mostly differ, stay), so that the counts
// stay in sight beside every name; its tooltip holds it whole.
constexpr int kZeileOben = 67;  // count edits of row 0; labels 3 lower
constexpr int kZeilenAbstand = 30;
constexpr int kNamenLinks = 20;
constexpr int kNamenBreite = 100;
constexpr int kNamenBreiteMax = 320;
constexpr int kNamenAbstand = 16;
constexpr int kSummeLinks = 125;
constexpr int kSpalteLinks = 160;
constexpr int kSpaltenAbstand = 90;

// The labels' font: 10 points, bold.
QFont BeschriftungsSchrift(const QWidget& eltern) {
  QFont f = eltern.font();
  f.setPointSize(10);
  f.setBold(true);
  return f;
}

QLabel* Beschriftung(QWidget* eltern, const QString& name, int breite, Qt::Alignment ausrichtung) {
  auto* l = new QLabel(eltern);
  l->setObjectName(name);
  karvelo::Klartext(*l);  // panel names as the project holds them
  l->resize(breite, 20);
  l->setAlignment(ausrichtung | Qt::AlignVCenter);
  l->setFont(BeschriftungsSchrift(*eltern));
  l->show();
  return l;
}

// The width the panel names need: that of the widest, at least kNamenBreite
// and at most kNamenBreiteMax.
int NamenBreite(const QWidget& eltern, const karvelo::AnsichtenDaten& d) {
  const QFontMetrics m(BeschriftungsSchrift(eltern));
  int breite = kNamenBreite;
  for (const auto* namen : {&d.HZ_Platten, &d.EJ_Platten}) {
    for (const std::string& n : *namen) {
      // Room after the name, so that a name that ends in a number does
      // not run into the total beside it.
      breite = std::max(breite, m.horizontalAdvance(Q(n)) + kNamenAbstand);
    }
  }
  return std::min(breite, kNamenBreiteMax);
}

// The name as its label shows it: whole when it fits the widest name
// column, else cut short in its middle to fit.
QString NameGezeigt(const QWidget& eltern, const QString& name) {
  const QFontMetrics m(BeschriftungsSchrift(eltern));
  const int platz = kNamenBreiteMax - kNamenAbstand;
  if (m.horizontalAdvance(name) <= platz) return name;
  return m.elidedText(name, Qt::ElideMiddle, platz);
}

}  // namespace

TF_Ansichten::TF_Ansichten(QWidget* parent)
    : DialogBasis(parent, "Ansichten", karvelo::Knopf), ui_(std::make_unique<Ui::TF_Ansichten>()) {
  ui_->setupUi(this);
  OkAbbrechen(ui_->Btn_OK, ui_->Btn_Abbr);
  connect(ui_->Btn_Ansicht_Plus, &QPushButton::clicked, this, [this] {
    karvelo::guarded(this,
                     [&] { AnsichtenAnzahl(static_cast<int32_t>(Daten.Ansichten.size()) + 1); });
  });
  connect(ui_->Btn_Ansicht_Minus, &QPushButton::clicked, this, [this] {
    karvelo::guarded(this,
                     [&] { AnsichtenAnzahl(static_cast<int32_t>(Daten.Ansichten.size()) - 1); });
  });
}

TF_Ansichten::~TF_Ansichten() = default;

void TF_Ansichten::FormShow() { OberflaecheAktualisieren(); }

void TF_Ansichten::AnsichtenAnzahl(int32_t anz) {
  if (anz < 0) return;
  karvelo::AnsichtenAnzahlSetzen(Daten, anz);
  OberflaecheAktualisieren();
}

QLineEdit* TF_Ansichten::AnzahlEdit(const Zeilen& z, std::size_t zeile, std::size_t spalte) {
  auto* e = new QLineEdit(ui_->ScBox_Ansichten_Inhalt);
  e->setObjectName(
      QStringLiteral("%1%2_%3").arg(QLatin1String(z.AnzahlPraefix)).arg(zeile).arg(spalte));
  e->resize(80, e->sizeHint().height());
  e->setAlignment(Qt::AlignCenter);
  e->setMaxLength(3);
  karvelo::FilterSetzen(*e, karvelo::Eingabefilter::GanzeZahl);
  karvelo::GanzMarkieren(*e);
  karvelo::BeimVerlassenSofort(*e, [this, e] { TE_Exit(*e); });
  e->show();
  return e;
}

void TF_Ansichten::ZeilenAnpassen(Zeilen& z, std::size_t n) {
  while (z.Namen.size() > n) {
    delete z.Namen.back();
    delete z.Summen.back();
    for (QLineEdit* e : z.Anzahl.back()) delete e;
    z.Namen.pop_back();
    z.Summen.pop_back();
    z.Anzahl.pop_back();
  }
  QWidget* inhalt = ui_->ScBox_Ansichten_Inhalt;
  while (z.Namen.size() < n) {
    const std::size_t r = z.Namen.size();
    const auto zeile = static_cast<int32_t>(r);
    z.Namen.push_back(Beschriftung(inhalt, Q(karvelo::ZeilenName(z.NamenPraefix, zeile)),
                                   kNamenBreite, Qt::AlignLeft));
    z.Summen.push_back(
        Beschriftung(inhalt, Q(karvelo::ZeilenName(z.SummenPraefix, zeile)), 30, Qt::AlignLeft));
    z.Anzahl.emplace_back();
  }
}

void TF_Ansichten::OberflaecheAktualisieren() {
  QWidget* inhalt = ui_->ScBox_Ansichten_Inhalt;
  const std::size_t spalten = Daten.Ansichten.size();
  // The tables always have a row per panel and a cell per view.
  karvelo::AnsichtenAnzahlSetzen(Daten, static_cast<int32_t>(spalten));
  // 1. Rows.
  ZeilenAnpassen(hz_, Daten.HZ_Platten.size());
  ZeilenAnpassen(ej_, Daten.EJ_Platten.size());
  // 2. Columns beyond the views lose heading, name and cells.
  while (TE_Ue_Ansichten.size() > spalten) {
    delete LB_Ue_Ansichten.back();
    delete TE_Ue_Ansichten.back();
    LB_Ue_Ansichten.pop_back();
    TE_Ue_Ansichten.pop_back();
  }
  for (Zeilen* z : {&hz_, &ej_}) {
    for (auto& zeile : z->Anzahl) {
      while (zeile.size() > spalten) {
        delete zeile.back();
        zeile.pop_back();
      }
    }
  }
  while (TE_Ue_Ansichten.size() < spalten) {
    const std::size_t k = TE_Ue_Ansichten.size();
    LB_Ue_Ansichten.push_back(
        Beschriftung(inhalt, QStringLiteral("LB_Ue_Ansichten_%1").arg(k), 80, Qt::AlignHCenter));
    auto* e = new QLineEdit(inhalt);
    e->setObjectName(QStringLiteral("TE_Ue_Ansichten_%1").arg(k));
    e->resize(80, e->sizeHint().height());
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(25);
    karvelo::GanzMarkieren(*e);
    karvelo::BeimVerlassenSofort(*e, [this, e] { TE_Ansicht_Exit(*e); });
    e->show();
    TE_Ue_Ansichten.push_back(e);
  }
  // 3. A count edit in every cell.
  for (Zeilen* z : {&hz_, &ej_}) {
    for (std::size_t r = 0; r < z->Anzahl.size(); ++r) {
      while (z->Anzahl[r].size() < spalten)
        z->Anzahl[r].push_back(AnzahlEdit(*z, r, z->Anzahl[r].size()));
    }
  }
  // 4. Places and texts; hanger rows first, then the restraint rows. A name
  // that fits is shown whole (two panels must not read alike), a longer one
  // cut short in its middle; its tooltip holds it whole.
  const int namenBreite = NamenBreite(*inhalt, Daten);
  const int versatz = namenBreite - kNamenBreite;
  const int spalteLinks = kSpalteLinks + versatz;
  for (std::size_t k = 0; k < spalten; ++k) {
    const int links = spalteLinks + kSpaltenAbstand * static_cast<int>(k);
    LB_Ue_Ansichten[k]->move(links, 10);
    LB_Ue_Ansichten[k]->setText(
        Q(karvelo::AnsichtUeberschrift(static_cast<int32_t>(k), SpracheOffset)));
    TE_Ue_Ansichten[k]->move(links, 30);
    TE_Ue_Ansichten[k]->setText(Q(Daten.Ansichten[k]));
  }
  int r = 0;
  for (auto [z, namen, tabelle] : {std::tuple{&hz_, &Daten.HZ_Platten, &Daten.HZ_AnsichtAnzahl},
                                   std::tuple{&ej_, &Daten.EJ_Platten, &Daten.EJ_AnsichtAnzahl}}) {
    for (std::size_t i = 0; i < z->Namen.size(); ++i, ++r) {
      const int oben = kZeileOben + kZeilenAbstand * r;
      z->Namen[i]->setGeometry(kNamenLinks, oben + 3, namenBreite, 20);
      const QString name = Q((*namen)[i]);
      z->Namen[i]->setText(NameGezeigt(*inhalt, name));
      z->Namen[i]->setToolTip(karvelo::KlartextTooltip(name));
      z->Summen[i]->move(kSummeLinks + versatz, oben + 3);
      z->Summen[i]->setText(QString::number(karvelo::GesamtAnzahl((*tabelle)[i])));
      for (std::size_t k = 0; k < spalten; ++k) {
        z->Anzahl[i][k]->move(spalteLinks + kSpaltenAbstand * static_cast<int>(k), oben);
        z->Anzahl[i][k]->setText(QString::number((*tabelle)[i][k]));
      }
    }
  }
  // The scroll box scrolls over the whole grid.
  inhalt->resize(spalteLinks + kSpaltenAbstand * static_cast<int>(spalten) + 10,
                 kZeileOben + kZeilenAbstand * r + 10);
}

void TF_Ansichten::SummeSchreiben(bool ej, std::size_t zeile) {
  const Zeilen& z = ej ? ej_ : hz_;
  const auto& tabelle = ej ? Daten.EJ_AnsichtAnzahl : Daten.HZ_AnsichtAnzahl;
  if (zeile < z.Summen.size() && zeile < tabelle.size()) {
    z.Summen[zeile]->setText(QString::number(karvelo::GesamtAnzahl(tabelle[zeile])));
  }
}

void TF_Ansichten::TE_Exit(QLineEdit& edit) {
  const auto zelle = karvelo::AnsichtZelleAusName(edit.objectName().toStdString());
  if (!zelle) return;
  // The edit keeps the text as typed; an empty one counts 0.
  if (karvelo::AnsichtAnzahlSetzen(Daten, *zelle,
                                   karvelo::AnsichtAnzahlLesen(edit.text().toStdString()))) {
    SummeSchreiben(zelle->EJ, static_cast<std::size_t>(zelle->Zeile));
  }
}

void TF_Ansichten::TE_Ansicht_Exit(QLineEdit& edit) {
  const int32_t k = karvelo::ZeilenIndex(edit.objectName().toStdString());
  if (k < 0 || static_cast<std::size_t>(k) >= Daten.Ansichten.size()) return;
  if (edit.text().isEmpty()) edit.setText(Q(karvelo::AnsichtStandardName(k)));
  Daten.Ansichten[static_cast<std::size_t>(k)] = edit.text().toStdString();
}

bool TF_Ansichten::Uebernehmen() {
  // The edit being typed in counts.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) {
    if (e->objectName().startsWith(QStringLiteral("TE_Ue_Ansichten_"))) {
      TE_Ansicht_Exit(*e);
    } else {
      TE_Exit(*e);
    }
  }
  if (const auto fehler = karvelo::AnsichtenNamenPruefen(Daten)) {
    WarnenText(
        Q(karvelo::FreitextFehlerText(fehler->Fehler, SpracheOffset, karvelo::KopfFeldMax(21))),
        TE_Ue_Ansichten[static_cast<std::size_t>(fehler->Spalte)]);
    return false;
  }
  return true;
}
