#include "app/seiten/SeitenController.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/Dialoge.h"
#include "app/Ergebnisanzeige.h"
#include "app/FensterZugang.h"
#include "app/MainHooks.h"
#include "core/Resources.h"
#include "core/Text.h"
#include "pages/Programm.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"

namespace karvelo {
namespace {

// Pixels above and below the rows of a group on a results sheet.
constexpr int kErgebnisRand = 4;

// Sets an edit's text whole: Qt cuts a text set from code at the edit's
// typing limit, so a value longer than what may be typed (both hangers'
// heights, "38,6 / 43,5") raises the limit while it is shown; the limit
// typed against comes back with a text that fits it.
void GanzSetzen(QLineEdit& te, const QString& text) {
  static constexpr char kTippgrenze[] = "karvelo_tippgrenze";
  if (!te.property(kTippgrenze).isValid()) te.setProperty(kTippgrenze, te.maxLength());
  const int grenze = te.property(kTippgrenze).toInt();
  te.setMaxLength(std::max(grenze, static_cast<int>(text.size())));
  te.setText(text);
}

void TextFarbe(QWidget& w, Rgb c) {
  QPalette p = w.palette();
  const QColor farbe(c.r, c.g, c.b);
  p.setColor(QPalette::WindowText, farbe);
  p.setColor(QPalette::Text, farbe);
  p.setColor(QPalette::ButtonText, farbe);
  w.setPalette(p);
}

// The Delete key in a combo box runs its row; other keys go on.
class EntfernenTaste final : public QObject {
 public:
  EntfernenTaste(QObject* eltern, std::function<void()> entfernen)
      : QObject(eltern), entfernen_(std::move(entfernen)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
      entfernen_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> entfernen_;
};

}  // namespace

TSeitenController::TSeitenController(FensterZugang& fenster, TProgramm& programm, Familie familie)
    : QObject(&fenster.Hauptfenster()), fenster_(fenster), programm_(programm), familie_(familie) {
  eingaben_ = new TEingabeRahmen(
      this, [this](const QString& name) { return Control(name); },
      [this](const std::string& edit, TFolgen f) { Folgen(edit, f); },
      [this] { return programm_.Sprache(); }, [this](bool h) { fenster_.AnsichtHalten(h); });
}

void TSeitenController::Folgen(const std::string& /*edit*/, const TFolgen& f) {
  fenster_.FolgenAnwenden(f);
}

QWidget& TSeitenController::Pflicht(const std::string& name) const {
  QWidget* w = Control(QString::fromStdString(name));
  if (w == nullptr) throw std::logic_error("the page holds no control " + name);
  return *w;
}

void TSeitenController::BedienungenVerbinden(std::vector<TBedienung> tabelle) {
  for (TBedienung& b : tabelle) {
    QWidget& w = Pflicht(b.Control);
    auto zeile = std::make_shared<const TBedienung>(std::move(b));
    auto* knopf = qobject_cast<QAbstractButton*>(&w);
    auto* liste = qobject_cast<QComboBox*>(&w);
    switch (zeile->Art) {
      case TBedienArt::Klick:
      case TBedienArt::Haken:
        if (knopf == nullptr) throw std::logic_error(zeile->Control + " is no button");
        connect(knopf, &QAbstractButton::clicked, this, [this, zeile](bool haken) {
          TBedienEreignis e;
          e.Haken = haken;
          Bedienen(*zeile, std::move(e));
        });
        break;
      case TBedienArt::Auswahl:
        if (liste == nullptr) throw std::logic_error(zeile->Control + " is no list");
        connect(liste, &QComboBox::activated, this, [this, zeile, liste](int i) {
          TBedienEreignis e;
          e.Index = i;
          e.Text = liste->itemText(i).toStdString();
          Bedienen(*zeile, std::move(e));
        });
        break;
      case TBedienArt::Entfernen:
        if (liste == nullptr) throw std::logic_error(zeile->Control + " is no list");
        liste->installEventFilter(new EntfernenTaste(liste, [this, zeile, liste] {
          guarded(&fenster_.Hauptfenster(), [&] {
            liste->setCurrentIndex(-1);
            Bedienen(*zeile, {});
          });
        }));
        break;
      case TBedienArt::Umschalten:
      case TBedienArt::Radio:
        if (knopf == nullptr) throw std::logic_error(zeile->Control + " is no button");
        connect(knopf, &QAbstractButton::toggled, this, [this, zeile](bool an) {
          if (!an && zeile->Art == TBedienArt::Radio) return;
          TBedienEreignis e;
          e.Haken = an;
          Bedienen(*zeile, std::move(e));
        });
        break;
      case TBedienArt::Verlassen:
        throw std::logic_error(zeile->Control + " is an edit: its page binds it");
      case TBedienArt::Regler: {
        auto* regler = qobject_cast<QAbstractSlider*>(&w);
        if (regler == nullptr) throw std::logic_error(zeile->Control + " is no slider");
        connect(regler, &QAbstractSlider::valueChanged, this, [this, zeile](int wert) {
          TBedienEreignis e;
          e.Index = wert;
          Bedienen(*zeile, std::move(e));
        });
        break;
      }
    }
  }
}

void TSeitenController::Bedienen(const TBedienung& zeile, TBedienEreignis e) {
  guarded(&fenster_.Hauptfenster(), [&] {
    e.FeldText = [this](const std::string& name) {
      QWidget& w = Pflicht(name);
      if (auto* cb = qobject_cast<QComboBox*>(&w)) return cb->currentText().toStdString();
      if (auto* te = qobject_cast<QLineEdit*>(&w)) return te->text().toStdString();
      throw std::logic_error(name + " has no text");
    };
    e.FeldIndex = [this](const std::string& name) {
      auto* cb = qobject_cast<QComboBox*>(&Pflicht(name));
      if (cb == nullptr) throw std::logic_error(name + " is no list");
      return static_cast<int32_t>(cb->currentIndex());
    };
    e.FeldHaken = [this](const std::string& name) {
      auto* b = qobject_cast<QAbstractButton*>(&Pflicht(name));
      if (b == nullptr) throw std::logic_error(name + " is no button");
      return b->isChecked();
    };
    e.FeldAktiv = [this](const std::string& name) { return Pflicht(name).isEnabled(); };
    e.ListenObjekte = ListenObjekte();
    fenster_.FolgenAnwenden(
        programm_.Editor().Bedienen(familie_, zeile, e, fenster_.DialogListe().Aufrufe()));
  });
}

TEingabeBindung TSeitenController::BedienEingabe(TBedienung zeile, Tastenfilter filter) {
  TEingabeBindung b;
  b.Name = zeile.Control;
  b.Filter = filter;
  b.Eingabe = [this, z = std::make_shared<const TBedienung>(std::move(zeile))](
                  std::string_view text, bool) {
    TBedienEreignis e;
    e.Text = std::string(text);
    // The row's command shows its own answer: its message comes after what
    // follows, as for every row of the table.
    Bedienen(*z, std::move(e));
    return TFolgen{};
  };
  return b;
}

void TSeitenController::Zeichnen(const std::string& teil) {
  throw std::logic_error("the page draws no " + teil);
}

void TSeitenController::RechenErgebnisse() {
  fenster_.FolgenAnwenden(programm_.Editor().Nachrechnen(familie_));
}

TSeitenController::~TSeitenController() = default;

void TSeitenController::SeitenEinsetzen(QTabWidget& formEingaben, QTabWidget& formErgebnisse,
                                        QTabWidget& eingaben, QTabWidget& ergebnisse) {
  for (auto [von, nach] :
       {std::pair{&formEingaben, &eingaben}, std::pair{&formErgebnisse, &ergebnisse}}) {
    while (von->count() > 0) {
      QWidget* seite = von->widget(0);
      const QString titel = von->tabText(0);
      von->removeTab(0);
      nach->addTab(seite, titel);
      controls_.insert(seite->objectName(), seite);
      for (QWidget* w : seite->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) controls_.insert(w->objectName(), w);
      }
    }
  }
  // A results sheet lists a check per group (eleven on the channel page's
  // tension sheet): the groups keep little room above and below their
  // rows, so that every row of a sheet stands whole in the window as it
  // opens, with no scroll bar to find the last one.
  for (int i = 0; i < ergebnisse.count(); ++i) {
    for (QGroupBox* gruppe : ergebnisse.widget(i)->findChildren<QGroupBox*>()) {
      if (QLayout* l = gruppe->layout()) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), kErgebnisRand, m.right(), kErgebnisRand);
      }
    }
  }
}

void TSeitenController::NameZeigen() {
  if (fenster_.AktuelleFamilie() != familie_) return;
  const TFertigteilBasis* o = fenster_.AktuellesObjekt(familie_);
  fenster_.Form().LB_AktuellePlatte->setText(o != nullptr ? QString::fromStdString(o->PlattenName)
                                                          : QString());
}

void TSeitenController::ObjektZeigen() {
  NameZeigen();
  RechenErgebnisse();
}

const QPixmap& TSeitenController::Bild(const std::string& name) {
  const QString schluessel = QString::fromStdString(name);
  auto it = bilder_.find(schluessel);
  if (it == bilder_.end()) {
    // A picture that does not exist (or cannot be read) shows nothing.
    QPixmap bild;
    const std::string resource = "Seite_" + name;
    if (!name.empty() && ResourceExists(resource)) {
      const std::string_view daten = OpenResource(resource);
      if (!bild.loadFromData(reinterpret_cast<const uchar*>(daten.data()),
                             static_cast<uint>(daten.size()))) {
        bild = QPixmap();
      }
    }
    it = bilder_.insert(schluessel, bild);
  }
  return *it;
}

void TSeitenController::AnsichtAnwenden(TSeitenAnsicht a) {
  // Lists first, then their selections; setting them runs no handler of
  // the page (the pages react to `activated`).
  for (const auto& [name, items] : a.Listen) {
    if (auto* cb = qobject_cast<QComboBox*>(Control(QString::fromStdString(name)))) {
      const QSignalBlocker sperre(cb);
      cb->clear();
      for (const std::string& item : items) cb->addItem(QString::fromStdString(item));
      cb->setCurrentIndex(-1);
    }
  }
  for (const auto& [name, index] : a.Auswahl) {
    if (auto* cb = qobject_cast<QComboBox*>(Control(QString::fromStdString(name)))) {
      cb->setCurrentIndex(index >= 0 && index < cb->count() ? index : -1);
    }
  }
  for (const auto& [name, text] : a.AuswahlText) {
    if (auto* cb = qobject_cast<QComboBox*>(Control(QString::fromStdString(name)))) {
      cb->setCurrentIndex(cb->findText(QString::fromStdString(text), Qt::MatchExactly));
    }
  }
  for (const auto& [name, bild] : a.Bilder) {
    auto* lb = qobject_cast<QLabel*>(Control(QString::fromStdString(name)));
    if (lb == nullptr) continue;
    const QPixmap& p = Bild(bild);
    if (p.isNull()) {
      lb->clear();
    } else {
      lb->setPixmap(p);
    }
  }
  for (const auto& [name, t] : a.Texte) {
    QWidget* w = Control(QString::fromStdString(name));
    if (w == nullptr) continue;
    const QString text = QString::fromStdString(t.Text);
    if (auto* lb = qobject_cast<QLabel*>(w)) {
      // A note wrapped to the label's width keeps a number with its unit.
      lb->setText(lb->wordWrap() ? QString::fromStdString(EinheitenBinden(t.Text)) : text);
    } else if (auto* te = qobject_cast<QLineEdit*>(w)) {
      GanzSetzen(*te, text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // A button that names both parts of a pair where they differ ("PK-H1-
      // 180-8,5 / PK-H2-180-38,0") names each on a line of its own, so that
      // it is no wider than one name and the lights beside it stay whole.
      b->setText(b->property("zweiZeilen").toBool() ? QString(text).replace(" / ", " /\n") : text);
    }
    if (t.Farbe) TextFarbe(*w, *t.Farbe);
  }
  for (const auto& [name, zeile] : a.Gruppen) {
    auto* gb = qobject_cast<QGroupBox*>(Control(QString::fromStdString(name)));
    if (gb != nullptr) SmiliesAnwenden(*gb, fenster_.Bilder(), *gb, zeile);
  }
  for (const auto& [name, licht] : a.Lichter) {
    auto* lb = qobject_cast<QLabel*>(Control(QString::fromStdString(name)));
    if (lb == nullptr) continue;
    const QPixmap* bild = fenster_.Bilder().Bild(licht);
    if (bild != nullptr) {
      lb->setPixmap(*bild);
    } else {
      lb->clear();
    }
  }
  for (const auto& [name, farbe] : a.Feldfarben) {
    if (auto* te = qobject_cast<QLineEdit*>(Control(QString::fromStdString(name)))) {
      QPalette p = te->palette();
      p.setColor(QPalette::Base, QColor(farbe.r, farbe.g, farbe.b));
      te->setPalette(p);
    }
  }
  for (const auto& [name, sichtbar] : a.Sichtbar) {
    if (QWidget* w = Control(QString::fromStdString(name))) w->setVisible(sichtbar);
  }
  for (const auto& [name, aktiv] : a.Aktiv) {
    if (QWidget* w = Control(QString::fromStdString(name))) w->setEnabled(aktiv);
  }
  for (const auto& [name, tipp] : a.Tipps) {
    if (QWidget* w = Control(QString::fromStdString(name)))
      w->setToolTip(QString::fromStdString(tipp));
  }
  for (const auto& [name, haken] : a.Haken) {
    // The model holds the state already: the box follows without running
    // its click handler.
    if (auto* b = qobject_cast<QAbstractButton*>(Control(QString::fromStdString(name)))) {
      const QSignalBlocker sperre(b);
      b->setChecked(haken);
    }
  }
  ansicht_ = std::move(a);
  // The object shown may have changed with the recalculation; the view is
  // fitted anew when its size did.
  fenster_.AnsichtEinpassen(false);
}

}  // namespace karvelo
