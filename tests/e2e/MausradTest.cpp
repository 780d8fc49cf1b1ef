// The mouse wheel scrolls the sheet; it never chooses a value. Real wheel
// events (spontaneous, as the window system delivers them, to the widget
// under the pointer) turned both ways at a grid of points over every sheet
// of the three families' pages and over every dialog they open, at the
// smallest window and at 1260 × 900, in both languages: every input
// control keeps its value, the project its bytes, and every sheet that can
// scroll did scroll. A list the user has given the focus still takes the
// wheel.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "pages/ProjektEditor.h"
#include "tests/e2e/Vielfalt.h"
#include "tests/support/Warten.h"
#include "ui/Interaktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;

// One notch of the wheel (`delta` ±120) at `p` of `fenster`, delivered as
// the window system delivers it: spontaneous, to the widget under the
// pointer, whose parents get it where it is not taken.
void Rad(QWidget& fenster, QPoint p, int delta) {
  QWidget* unter = fenster.childAt(p);
  if (unter == nullptr) unter = &fenster;
  const QPointF lokal = unter->mapFrom(&fenster, QPointF(p));
  QWheelEvent e(lokal, fenster.mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(unter, &e);
}

// What every input control under `wurzel` shows: lists, spin boxes,
// sliders, boxes, edits and tab bars, each by its place among the widgets.
std::map<const QWidget*, std::string> Werte(QWidget& wurzel) {
  std::map<const QWidget*, std::string> w;
  for (QWidget* c : wurzel.findChildren<QWidget*>()) {
    std::string v;
    if (auto* cb = qobject_cast<QComboBox*>(c)) {
      v = std::to_string(cb->currentIndex()) + " " + cb->currentText().toStdString();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(c)) {
      v = s->text().toStdString();
    } else if (auto* r = qobject_cast<QAbstractSlider*>(c);
               r != nullptr && qobject_cast<QScrollBar*>(c) == nullptr) {
      v = std::to_string(r->value());
    } else if (auto* b = qobject_cast<QAbstractButton*>(c); b != nullptr && b->isCheckable()) {
      v = b->isChecked() ? "1" : "0";
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
      v = e->text().toStdString();
    } else if (auto* t = qobject_cast<QTabBar*>(c)) {
      v = std::to_string(t->currentIndex());
    } else {
      continue;
    }
    w[c] = c->objectName().toStdString() + ": " + v;
  }
  return w;
}

std::string Unterschied(const std::map<const QWidget*, std::string>& a,
                        const std::map<const QWidget*, std::string>& b) {
  std::string s;
  for (const auto& [c, v] : a) {
    const auto i = b.find(c);
    if (i == b.end() || i->second != v) s += "\n  " + v + " -> " + (i == b.end() ? "?" : i->second);
  }
  return s;
}

// The scroll areas that hold `w` and can scroll up and down.
std::vector<QAbstractScrollArea*> Rollbar(QWidget* w) {
  std::vector<QAbstractScrollArea*> r;
  for (; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) {
      if (a->verticalScrollBar()->maximum() > a->verticalScrollBar()->minimum()) r.push_back(a);
    }
  }
  return r;
}

// The wheel both ways at a grid of points over `fenster`; returns the
// scroll areas the wheel was turned over that did not scroll.
std::set<std::string> RadUeberAllem(QWidget& fenster) {
  std::set<QAbstractScrollArea*> getroffen, gerollt;
  constexpr int kSchritt = 37;
  for (int y = kSchritt / 2; y < fenster.height(); y += kSchritt) {
    for (int x = kSchritt / 2; x < fenster.width(); x += kSchritt) {
      const QPoint p(x, y);
      for (const int delta : {-120, 120, 120, -120}) {
        const std::vector<QAbstractScrollArea*> bereiche = Rollbar(fenster.childAt(p));
        std::vector<int> vorher;
        for (QAbstractScrollArea* a : bereiche) vorher.push_back(a->verticalScrollBar()->value());
        Rad(fenster, p, delta);
        for (std::size_t i = 0; i < bereiche.size(); ++i) {
          getroffen.insert(bereiche[i]);
          if (bereiche[i]->verticalScrollBar()->value() != vorher[i]) gerollt.insert(bereiche[i]);
        }
      }
    }
  }
  QApplication::processEvents();
  std::set<std::string> still;
  for (QAbstractScrollArea* a : getroffen) {
    if (gerollt.count(a) == 0)
      still.insert(a->objectName().toStdString() + " (" + a->metaObject()->className() + ")");
  }
  return still;
}

// Every dialog: its controls keep their values while the wheel turns over
// it, at its own size and at its smallest; then it closes with Cancel.
class RadNutzer final : public karvelo::Interaktion {
 public:
  QStringList Fehler;
  QStringList Dialoge;

  QMessageBox::StandardButton Message(QWidget*, karvelo::MessageKind, const QString&,
                                      const QString&, QMessageBox::StandardButtons,
                                      QMessageBox::StandardButton vorgabe) override {
    return vorgabe;
  }
  QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  bool OpenUrl(const QUrl&) override { return false; }
  int ExecDialog(QDialog& dialog) override {
    Dialoge << dialog.objectName();
    karvelo::test::Zeigen(dialog, [&](QDialog& d) {
      const QSize eigen = d.size();
      for (const QSize groesse : {eigen, d.minimumSize()}) {
        if (!groesse.isValid() || groesse.isEmpty()) continue;
        d.resize(groesse);
        QApplication::processEvents();
        const auto vorher = Werte(d);
        const std::set<std::string> still = RadUeberAllem(d);
        const std::string u = Unterschied(vorher, Werte(d));
        if (!u.empty())
          Fehler << d.objectName() + ": the wheel changed" + QString::fromStdString(u);
        for (const std::string& s : still)
          Fehler << d.objectName() + ": did not scroll: " + QString::fromStdString(s);
      }
      d.resize(eigen);
    });
    return QDialog::Rejected;
  }
};

class MausradTest : public karvelo::test::DialogeFensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "needs an X server with OpenGL";
  }
  void TearDown() override { Beenden(); }

  // The wheel over every sheet of family f's pages: each tab of each of
  // its visible tab widgets shown in turn.
  void SeitenDrehen(Familie f, const std::string& wo) {
    FamilieWaehlen(f);
    std::vector<QTabWidget*> reiter;
    for (QTabWidget* t : w_->findChildren<QTabWidget*>()) {
      if (t->isVisible() && t != w_->Form().PC_Anker) reiter.push_back(t);
    }
    for (QTabWidget* t : reiter) {
      for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabEnabled(i)) continue;
        t->setCurrentIndex(i);
        QApplication::processEvents();
        const std::string blatt =
            wo + " " + t->objectName().toStdString() + "/" + t->tabText(i).toStdString();
        const auto vorher = Werte(*w_);
        const std::set<std::string> still = RadUeberAllem(*w_);
        EXPECT_EQ(Unterschied(vorher, Werte(*w_)), "") << blatt << ": the wheel changed a value";
        for (const std::string& s : still) ADD_FAILURE() << blatt << ": did not scroll: " << s;
      }
    }
  }
};

TEST_F(MausradTest, TheWheelScrollsEverySheetAndDialogAndChoosesNoValue) {
  karvelo::Dokument d;
  karvelo::test::VielfaltProjekt(d, 7, true);
  const std::string pfad = ordner_.Pfad("rad.krv");
  {
    std::ofstream f(pfad, std::ios::binary);
    f << d.DateiText();
  }
  RadNutzer nutzer;
  karvelo::ScopedInteraktion scoped(nutzer);
  Starten({QString::fromStdString(pfad)}, true);
  const std::string bytes = w_->Editor().Projekt().DateiText();
  ASSERT_FALSE(w_->UngesicherteAenderungen());
  for (QAction* sprache : {w_->Form().MLangGer, w_->Form().MLangEng}) {
    sprache->trigger();
    for (const bool klein : {true, false}) {
      w_->resize(klein ? w_->minimumSize() : QSize(1260, 900));
      QApplication::processEvents();
      const std::string wo =
          sprache->objectName().toStdString() + (klein ? " smallest" : " 1260x900");
      for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
        for (int32_t objekt = 0; objekt < Anzahl(f); ++objekt) {
          BaumKlick(f, objekt);
          SeitenDrehen(f, wo + " object " + std::to_string(objekt));
        }
      }
      // The dialogs at one window size (their own sizes do not follow it).
      if (!klein) continue;
      for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA})
        DialogeOeffnen(f, 0, [](const std::string&) {});
      FensterDialogeOeffnen([](const std::string&) {});
    }
  }
  EXPECT_TRUE(nutzer.Fehler.isEmpty()) << nutzer.Fehler.join("\n").toStdString();
  for (const char* pflicht : {"TF_Details", "TF_Plattendaten", "TF_Anker", "TF_Beton"})
    EXPECT_TRUE(nutzer.Dialoge.contains(pflicht)) << pflicht << " was not opened";
  EXPECT_TRUE(w_->Editor().Projekt().DateiText() == bytes) << "the wheel changed the project";
  EXPECT_FALSE(w_->UngesicherteAenderungen());
}

// A list the user has given the focus takes the wheel: one notch chooses
// the neighbour of the item shown, as the page takes a choice.
TEST_F(MausradTest, AListWithTheFocusTakesTheWheel) {
  Starten();
  FamilieWaehlen(Familie::EJ);
  auto& liste = Control<QComboBox>(Familie::EJ, "CB_PKE_Ankertyp");
  ASSERT_GT(liste.count(), 1);
  // Its sheet shown, as the user chooses its tab.
  for (QWidget* x = &liste; x->parentWidget() != nullptr; x = x->parentWidget()) {
    if (auto* stapel = qobject_cast<QStackedWidget*>(x->parentWidget()))
      stapel->setCurrentWidget(x);
  }
  // And scrolled into view, so that the pointer is over the list itself.
  for (QWidget* x = liste.parentWidget(); x != nullptr; x = x->parentWidget()) {
    if (auto* bereich = qobject_cast<QScrollArea*>(x)) bereich->ensureWidgetVisible(&liste);
  }
  QApplication::processEvents();
  // The item the page shows (the anchor's own type); one notch chooses
  // its neighbour: down to the next one, up at the last one.
  const int gezeigt = liste.currentIndex();
  ASSERT_GE(gezeigt, 0);
  const bool runter = gezeigt + 1 < liste.count();
  karvelo::test::WartenBis([&] {
    w_->activateWindow();
    liste.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return liste.hasFocus();
  });
  ASSERT_TRUE(liste.hasFocus());
  // The focus as a click gives it (a real click would open its list).
  QFocusEvent klick(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(&liste, &klick);
  ASSERT_TRUE(liste.hasFocus());
  const std::string vorher = w_->Editor().Projekt().DateiText();
  const QPoint mitte = liste.mapTo(w_.get(), liste.rect().center());
  QWidget* unter = w_->childAt(mitte);
  ASSERT_TRUE(unter == &liste || liste.isAncestorOf(unter))
      << "under the pointer: " << (unter == nullptr ? "nothing" : unter->metaObject()->className());
  Rad(*w_, mitte, runter ? -120 : 120);
  QApplication::processEvents();
  EXPECT_EQ(liste.currentIndex(), runter ? gezeigt + 1 : gezeigt - 1);
  // The page took it as a choice of the user's.
  EXPECT_FALSE(w_->Editor().Projekt().DateiText() == vorher);
}

}  // namespace
