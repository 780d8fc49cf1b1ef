// Every field the three pages offer is in the file: seeded random users set
// every list, check box, radio button, slider and edit of the panel-hanger,
// restraint-anchor and anchor-channel pages (and every button, whose
// dialogs they fill at random as well) to a value other than the one a new
// object shows, on two objects of each family, in the real window. The
// window then saves with its own command, a fresh editor opens the file,
// and every member of every object (tests/support/Mitglieder.h) must be
// what the window held. The fields are the pages' own: whatever control a
// page registers, now or later, is set. The window works with one decimal
// separator and the file opens on a workstation of the other, both ways: a
// file one workstation writes opens on every other.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/seiten/SeitenController.h"
#include "app/seiten/VKA_Controller.h"
#include "core/Hilfsfunktionen.h"
#include "core/Zubehoer.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Eingabe.h"
#include "pages/ProjektEditor.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Mitglieder.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace jedes_feld_test {

namespace {

using karvelo::Familie;

// A few items of each kind the accessory dialog offers, and sets of them for
// the restraint anchors and both hanger models.
void KatalogeFuellen() {
  const std::vector<TZubehoer> alle = {
      TZubehoer("FHB II-A 12x100", "50001", "St", 1, 16, 1, 4.35f),
      TZubehoer("FIS V 360 S", "50002", "St", 1, 27, 1, 12.5f),
      TZubehoer("Mutter M12", "50003", "St", 2, 14, 2, 0.0f),
      TZubehoer("Schraube M12x40", "50004", "St", 2, 14, 1, 0.27f),
      TZubehoer("U-Scheibe DIN 125 M12", "50005", "St", 2, 26, 0, 0.15f),
      TZubehoer("HIT-HY 200", "50006", "St", 1, 15, 2, 1234.5f)};
  ZubehoerKatalogeFuellen(alle);
  SetListenFuellen({TSet("PKE Set", "S1", {alle[0], alle[2]}),
                    TSet("PKH1-Set", "S2", {alle[3], alle[4]}), TSet("PKH1A-Set", "S3", {alle[1]}),
                    TSet("PKH2-Set", "S4", {alle[5], alle[2]}),
                    TSet("PKH2A-Set", "S5", {alle[4]})});
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The user: answers a question with any of its buttons, fills a dialog's
// lists, boxes, buttons and edits at random and takes it with OK, and names
// the file to save. An error box (an exception that left a command) is
// recorded: no step may end so.
class Zufallsnutzer final : public karvelo::Interaktion {
 public:
  // `komma`: the decimal separator the user types, the window's.
  Zufallsnutzer(std::mt19937& zufall, QString komma) : zufall_(zufall), komma_(std::move(komma)) {}

  QString Ziel;
  QStringList Fehler;
  // While true every question is answered with its first button that says
  // yes (the save of the test itself).
  bool Zustimmen = false;

  QMessageBox::StandardButton Message(QWidget*, karvelo::MessageKind kind, const QString&,
                                      const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton vorgabe) override {
    if (kind == karvelo::MessageKind::Critical) Fehler << text;
    std::vector<QMessageBox::StandardButton> knoepfe;
    for (const QMessageBox::StandardButton b :
         {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
      if (buttons.testFlag(b)) knoepfe.push_back(b);
    }
    if (knoepfe.empty()) return vorgabe;
    if (Zustimmen) return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : knoepfe.front();
    return knoepfe[Ganz(knoepfe.size())];
  }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return Ziel;
  }
  int ExecDialog(QDialog& dialog) override {
    // A new object keeps the name proposed.
    if (dialog.objectName() == "TF_PlattenName") return QDialog::Accepted;
    int ergebnis = QDialog::Accepted;
    karvelo::test::Zeigen(dialog, [&](QDialog& d) {
      for (int32_t i = 0; i < 12; ++i) Bedienen(d);
      // The accessory dialog: rows of its catalogues and sets taken.
      if (d.objectName() == "TF_Zubehoer") {
        for (int32_t i = 0; i < 4; ++i) KatalogZeileNehmen(d);
      }
      if (Ganz(8) == 0) ergebnis = QDialog::Rejected;
    });
    return ergebnis;
  }
  bool OpenUrl(const QUrl&) override { return false; }

 private:
  std::size_t Ganz(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall_);
  }
  // One thing the user does in a dialog: a list item, a box, a button that
  // does not close it, a number typed into an edit.
  void Bedienen(QDialog& d) {
    std::vector<QWidget*> w;
    for (QWidget* c : d.findChildren<QWidget*>()) {
      if (!c->isEnabled() || !c->isVisible()) continue;
      const QString n = c->objectName();
      if (n == "Btn_OK" || n == "Btn_Abbr" || n == "Btn_Abbrechen" || n == "Btn_Schliessen" ||
          n == "Btn_Ende")
        continue;
      if (qobject_cast<QComboBox*>(c) != nullptr || qobject_cast<QAbstractButton*>(c) != nullptr ||
          (qobject_cast<QLineEdit*>(c) != nullptr && c->parent() == c->window()) ||
          (qobject_cast<QLineEdit*>(c) != nullptr && !c->objectName().isEmpty()) ||
          n == "TV_Zubehoer")
        w.push_back(c);
    }
    if (w.empty()) return;
    QWidget* c = w[Ganz(w.size())];
    if (auto* cb = qobject_cast<QComboBox*>(c)) {
      if (cb->count() == 0) return;
      const int i = static_cast<int>(Ganz(static_cast<std::size_t>(cb->count())));
      cb->setCurrentIndex(i);
      emit cb->activated(i);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
      b->click();
    } else if (qobject_cast<QTreeWidget*>(c) != nullptr) {
      KatalogZeileNehmen(d);
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
      if (e->isReadOnly()) return;
      e->setText(QString::number(1 + static_cast<int>(Ganz(60))) + komma_ + "5");
      e->setModified(true);
      QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(e, &weg);
    }
  }

  // In the accessory dialog: a catalogue or a set chosen in its tree, then a
  // row of its list taken with a double click (an item into the slot last
  // entered, a set into every slot).
  void KatalogZeileNehmen(QDialog& d) {
    auto* baum = d.findChild<QTreeWidget*>("TV_Zubehoer");
    auto* liste = d.findChild<QTreeWidget*>("LV_Zubehoer");
    if (baum == nullptr || liste == nullptr) return;
    std::vector<QTreeWidgetItem*> knoten;
    for (QTreeWidgetItemIterator it(baum); *it != nullptr; ++it) {
      if ((*it)->childCount() == 0) knoten.push_back(*it);
    }
    if (knoten.empty()) return;
    QTreeWidgetItem* k = knoten[Ganz(knoten.size())];
    baum->setCurrentItem(k);
    emit baum->itemClicked(k, 0);
    if (liste->topLevelItemCount() == 0) return;
    QTreeWidgetItem* zeile = liste->topLevelItem(
        static_cast<int>(Ganz(static_cast<std::size_t>(liste->topLevelItemCount()))));
    liste->setCurrentItem(zeile);
    emit liste->itemDoubleClicked(zeile, 0);
  }

  std::mt19937& zufall_;
  QString komma_;
};

class JedesFeldTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  }
  void TearDown() override { Beenden(); }

  // The input controls of family f's pages: the lists, boxes, buttons,
  // sliders and the edits the page commits, each by name.
  std::vector<std::string> Felder(Familie f) {
    std::vector<std::string> namen;
    karvelo::TSeitenController& seite = w_->Seite(f);
    for (QWidget* c : w_->findChildren<QWidget*>()) {
      const QString n = c->objectName();
      if (n.isEmpty() || seite.Control(n) != c || !Sichtbar(*c)) continue;
      const bool eingabe = qobject_cast<QComboBox*>(c) != nullptr ||
                           qobject_cast<QAbstractButton*>(c) != nullptr ||
                           qobject_cast<QAbstractSlider*>(c) != nullptr ||
                           (qobject_cast<QLineEdit*>(c) != nullptr && Rahmen(f, n) != nullptr);
      if (eingabe) namen.push_back(n.toStdString());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  // The edit frame that commits the edit `name` of family f's pages (the
  // channel page's screw rows have one of their own); nullptr for an edit
  // no row commits.
  karvelo::TEingabeRahmen* Rahmen(Familie f, const QString& name) {
    karvelo::TSeitenController& seite = w_->Seite(f);
    if (seite.Eingaben().Felder().count(name) > 0) return &seite.Eingaben();
    if (f == Familie::VKA) {
      karvelo::TEingabeRahmen& zeilen =
          static_cast<karvelo::TVKAController&>(seite).ZeilenEingaben();
      if (zeilen.Felder().count(name) > 0) return &zeilen;
    }
    return nullptr;
  }

  // Whether the user sees the control once its sheet is shown (a control
  // the page hides is none of the user's).
  static bool Sichtbar(QWidget& c) {
    QWidget* blatt = &c;
    while (blatt->parentWidget() != nullptr &&
           qobject_cast<QStackedWidget*>(blatt->parentWidget()) == nullptr) {
      blatt = blatt->parentWidget();
    }
    return blatt == &c ? c.isVisible() : c.isVisibleTo(blatt);
  }

  // What a control shows: an item, a box's state, an edit's text.
  std::string Wert(QWidget& c) {
    if (auto* cb = qobject_cast<QComboBox*>(&c)) return cb->currentText().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(&c); b != nullptr && b->isCheckable())
      return b->isChecked() ? "1" : "0";
    if (auto* r = qobject_cast<QAbstractSlider*>(&c)) return std::to_string(r->value());
    if (auto* e = qobject_cast<QLineEdit*>(&c)) return e->text().toStdString();
    return {};
  }

  // One field set to a value other than the one a new object shows
  // (`anfang`): an item of another text, the box the other way, another
  // slider position, another number; a button is clicked. Returns whether
  // the page took it (a disabled control takes nothing).
  bool Setzen(Familie f, const std::string& name, const std::string& anfang, std::mt19937& zufall) {
    QWidget* c = w_->Seite(f).Control(Q(name));
    if (c == nullptr || !c->isEnabled()) return false;
    const auto ganz = [&zufall](int n) {
      return std::uniform_int_distribution<int>(0, n - 1)(zufall);
    };
    if (auto* cb = qobject_cast<QComboBox*>(c)) {
      std::vector<int> andere;
      for (int i = 0; i < cb->count(); ++i) {
        if (cb->itemText(i).toStdString() != anfang) andere.push_back(i);
      }
      if (andere.empty()) return false;
      const int i = andere[static_cast<std::size_t>(ganz(static_cast<int>(andere.size())))];
      if (cb->isEditable() && cb->lineEdit() != nullptr) {
        // A list whose value is typed too: an item's text, committed as
        // leaving it does.
        cb->setEditText(cb->itemText(i));
        cb->lineEdit()->setModified(true);
        karvelo::TEingabeRahmen* rahmen = Rahmen(f, cb->objectName());
        return rahmen != nullptr && rahmen->Uebernehmen(*cb);
      }
      cb->setCurrentIndex(i);
      emit cb->activated(i);
      return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
      if (qobject_cast<QRadioButton*>(b) != nullptr) {
        if (b->isChecked()) return false;
        b->click();
        return true;
      }
      if (b->isCheckable() && Wert(*b) != anfang) return true;
      b->click();
      return true;
    }
    if (auto* r = qobject_cast<QAbstractSlider*>(c)) {
      const int v = r->minimum() + ganz(r->maximum() - r->minimum() + 1);
      if (std::to_string(v) == anfang) return false;
      r->setValue(v);
      return true;
    }
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
      if (e->isReadOnly()) return false;
      const double alt =
          karvelo::EingabeZahl(e->text().toStdString(), karvelo::Zahlart::Dezimal, komma_)
              .value_or(0.0);
      double neu = alt == 0 ? 1 + ganz(50) : alt * (0.7 + 0.1 * ganz(7));
      if (neu == alt) neu = alt + 1;
      const QString text = QString::number(neu, 'f', 1).replace('.', Q(komma_));
      if (text.toStdString() == anfang) return false;
      e->setText(text);
      e->setModified(true);
      karvelo::TEingabeRahmen* rahmen = Rahmen(f, e->objectName());
      return rahmen != nullptr && rahmen->Uebernehmen(*e);
    }
    return false;
  }

  std::string komma_ = ",";  // the window's decimal separator, which the user types
};

// Per seed: two objects of each family, every field of their pages set in
// three rounds in random order, the project saved by the window's "Speichern"
// and opened by a fresh editor: every member of every object as the window
// held it. Every field of every page must be set in at least one seed.
TEST_F(JedesFeldTest, EveryFieldThePagesOfferIsSavedAndOpensAsItWasSet) {
  const std::vector<uint32_t> seeds =
      karvelo::test::Seeds("KARVELO_JEDESFELD_SEEDS", {1u, 2u, 3u, 4u});
  std::vector<uint32_t> gescheitert;
  std::map<std::string, int32_t> gesetzt;  // family and field → how often set
  std::set<std::string> angeboten;         // the fields a new object offers
  int32_t hausmodus = 0;                   // seeds in in-house mode
  int32_t mitZubehoer = 0;                 // seeds whose file holds an accessory
  for (const uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    const int32_t vorher = karvelo::test::Fehlschlaege();
    std::mt19937 zufall(seed);
    // The window's separator: "," and "." by turns over pairs of seeds, so
    // that the in-house mode of the odd seeds (and with it the accessories
    // of the details dialog) is written with both.
    komma_ = (seed / 2) % 2 == 0 ? "," : ".";
    const std::string andere = komma_ == "," ? "." : ",";
    SCOPED_TRACE("saved with \"" + komma_ + "\", opened with \"" + andere + "\"");
    Zufallsnutzer nutzer(zufall, Q(komma_));
    nutzer.Ziel = Q(ordner_.Pfad("jedes_feld_" + std::to_string(seed) + ".krv"));
    {
      karvelo::ScopedInteraktion scoped(nutzer);
      // The in-house mode offers the fields only the staff use as well.
      Starten({}, seed % 2 == 1,
              komma_ == "," ? QLocale(QLocale::German, QLocale::Germany)
                            : QLocale(QLocale::English, QLocale::UnitedStates));
      // The accessory catalogues and sets the in-house database gives (the
      // test's own is empty), priced in cents, so that the details dialog
      // gives parts accessories.
      if (Hausmodus()) {
        KatalogeFuellen();
        ++hausmodus;
      }
      for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
        FamilieWaehlen(f);
        // What a new object shows, before anything is set, and the fields
        // it offers to set.
        std::map<std::string, std::string> anfang;
        const std::vector<std::string> felder = Felder(f);
        for (const std::string& n : felder) {
          QWidget& c = *w_->Seite(f).Control(Q(n));
          anfang[n] = Wert(c);
          auto* cb = qobject_cast<QComboBox*>(&c);
          if (c.isEnabled() && (cb == nullptr || cb->count() > 1))
            angeboten.insert(std::to_string(static_cast<int>(f)) + " " + n);
        }
        w_->Form().M_Neu->trigger();
        for (int32_t objekt = 0; objekt < 2; ++objekt) {
          BaumKlick(f, objekt);
          for (int32_t runde = 0; runde < 3; ++runde) {
            // The fields the page shows now (the variable loads' edits show
            // with characteristic loads only).
            std::vector<std::string> reihe = Felder(f);
            std::shuffle(reihe.begin(), reihe.end(), zufall);
            for (const std::string& n : reihe) {
              if (Setzen(f, n, anfang[n], zufall))
                ++gesetzt[std::to_string(static_cast<int>(f)) + " " + n];
            }
          }
        }
      }
      // In-house: details named and accessories given in the details
      // dialog.
      if (Hausmodus()) {
        for (int32_t i = 0; i < 4; ++i) w_->Form().TBtn_Details->trigger();
      }
      nutzer.Zustimmen = true;
      w_->Form().M_Speichern->trigger();
    }
    EXPECT_TRUE(nutzer.Fehler.isEmpty()) << nutzer.Fehler.join("\n").toStdString();

    // Opened as the window opens a file, from a copy: the window holds the
    // lock of the file it saved.
    const std::string kopie = ordner_.Pfad("wieder_" + std::to_string(seed) + ".krv");
    {
      std::ofstream f(kopie, std::ios::binary);
      const std::string text = karvelo::test::DateiLesen(nutzer.Ziel.toStdString());
      f << text;
      // An accessory line: seven fields, the price among them.
      const std::vector<std::string> zeilen = karvelo::DateiZeilen(text);
      if (std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) {
            return std::count(z.begin(), z.end(), '#') == 6;
          }))
        ++mitZubehoer;
    }
    {
      // On a workstation of the other separator (closed before the window
      // whose separator it stands in for ends).
      const DezimalBereich anderer(andere);
      karvelo::TProjektEditor wieder;
      wieder.Oeffnen(kopie);
      // A seed whose file does not open as saved fails, and the next one
      // runs (an ASSERT ends only this comparison).
      [&] {
        const karvelo::DateiErgebnis& e = wieder.LetzteDatei();
        ASSERT_TRUE(e.Ok()) << e.Meldung;
        // Only states the project holds are named, never a value read otherwise.
        for (const std::string& h : e.Hinweise) {
          EXPECT_TRUE(std::find(e.Zustandshinweise.begin(), e.Zustandshinweise.end(), h) !=
                      e.Zustandshinweise.end())
              << h;
        }
        const karvelo::Dokument& a = w_->Projekt();
        const karvelo::Dokument& b = wieder.Projekt();
        ASSERT_EQ(b.FT.Anzahl(), a.FT.Anzahl());
        ASSERT_EQ(b.FE.Anzahl(), a.FE.Anzahl());
        ASSERT_EQ(b.FM.Anzahl(), a.FM.Anzahl());
        const auto gleich = [](const auto& x, const auto& y, const char* was, int32_t i) {
          const std::vector<std::string> mx = karvelo::test::Mitglieder(x);
          const std::vector<std::string> my = karvelo::test::Mitglieder(y);
          EXPECT_TRUE(mx == my) << was << " " << i << karvelo::test::MitgliederUnterschied(mx, my);
        };
        for (int32_t i = 0; i < a.FT.Anzahl(); ++i) gleich(a.FT[i], b.FT[i], "panel on hangers", i);
        for (int32_t i = 0; i < a.FE.Anzahl(); ++i) gleich(a.FE[i], b.FE[i], "restraint panel", i);
        for (int32_t i = 0; i < a.FM.Anzahl(); ++i) gleich(a.FM[i], b.FM[i], "channel element", i);
      }();
    }
    Beenden();
    if (karvelo::test::Fehlschlaege() != vorher) gescheitert.push_back(seed);
  }
  EXPECT_TRUE(gescheitert.empty())
      << "seeds that failed: " << ::testing::PrintToString(gescheitert);
  // Every field a new object offers was set (fields that only a state
  // enables, such as the special length's edit, are set where a seed
  // reaches that state).
  for (const std::string& n : angeboten) EXPECT_GT(gesetzt[n], 0) << n;
  // The in-house seeds give parts accessories, whose prices cross the
  // separators.
  if (hausmodus > 1) {
    EXPECT_GT(mitZubehoer, 0) << "no seed gave a part an accessory";
  }
}

}  // namespace

}  // namespace jedes_feld_test
