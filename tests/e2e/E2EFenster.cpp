#include "tests/e2e/E2EFenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstdlib>

#include "app/Anschluesse.h"
#include "graphics/GrafikWidget.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

namespace karvelo::test {

bool FensterTest::MitOpenGL() {
  if (QGuiApplication::platformName() != "xcb") return false;
  QOpenGLContext probe;
  return probe.create();
}

TF_Main& FensterTest::Starten(const QStringList& argumente, bool hausmodus,
                              const std::optional<QLocale>& gebiet) {
  StartOptionen o;
  o.ProgrammOrdner = programm_.path();
  o.HomeOrdner = home_.path();
  o.Argumente = argumente;
  o.Hausmodus = hausmodus;
  o.Gebietsschema = gebiet.value_or(QLocale(QLocale::German, QLocale::Germany));
  w_ = std::make_unique<karvelo::test::TestHauptfenster>(o);
  AnschluesseSetzen(*w_, w_->Programm());
  if (!w_->FormCreate()) throw std::runtime_error("the window could not be created");
  w_->DialogListe().Freigeben();
  w_->resize(1280, 1000);
  w_->show();
  w_->activateWindow();
  if (!QTest::qWaitForWindowExposed(w_.get(), 300000)) throw std::runtime_error("window not shown");
  (void)QTest::qWaitForWindowActive(w_.get(), 2000);
  // The 3D view's output comes with its first frame.
  karvelo::test::WartenBis([&] { return w_->GrafikAusgabe() != nullptr; });
  return *w_;
}

void FensterTest::Beenden() {
  if (w_ == nullptr) return;
  // The question comes only when something changed since the last save.
  if (w_->UngesicherteAenderungen()) script_.AnswerMessage(QMessageBox::No);
  w_->Form().M_Close->trigger();
  w_.reset();
}

std::string FensterTest::Kopie(Beispiel b) { return ordner_.Kopie(BeispielPfad(b)); }

QImage FensterTest::Ansicht() {
  auto* gl = qobject_cast<karvelo::GrafikWidget*>(w_->P_Grafik());
  if (gl == nullptr) return {};
  return gl->grabFramebuffer();
}

void FensterTest::Herauszoomen(int schritte) {
  QWidget* flaeche = w_->P_Grafik();
  const QPoint mitte = flaeche->rect().center();
  QTest::mouseClick(flaeche, Qt::LeftButton, {}, mitte);
  QWheelEvent rad(mitte, flaeche->mapToGlobal(mitte), QPoint(), QPoint(0, -120 * schritte),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(flaeche, &rad);
  QApplication::processEvents();
}

QTreeWidget& FensterTest::Baum(Familie f) {
  Ui::TF_Main& u = w_->Form();
  switch (f) {
    case Familie::EJ:
      return *u.TV_Projekt_PKE;
    case Familie::VKA:
      return *u.TV_Projekt_VKA;
    case Familie::HZ:
      break;
  }
  return *u.TV_Projekt;
}

QAction& FensterTest::FamilienAktion(Familie f) {
  Ui::TF_Main& u = w_->Form();
  switch (f) {
    case Familie::EJ:
      return *u.M_PKE;
    case Familie::VKA:
      return *u.M_VKA;
    case Familie::HZ:
      break;
  }
  return *u.M_PKH;
}

void FensterTest::FamilieWaehlen(Familie f) {
  FamilienAktion(f).trigger();
  QApplication::processEvents();
}

void FensterTest::BaumKlick(Familie f, int32_t index) {
  if (w_->AktuelleFamilie() != f) FamilieWaehlen(f);
  QTreeWidget& b = Baum(f);
  QTreeWidgetItem* k = b.topLevelItem(index);
  if (k == nullptr) throw std::runtime_error("no such tree node");
  b.scrollToItem(k);
  QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, b.visualItemRect(k).center());
  QApplication::processEvents();
}

void FensterTest::FokusGeben(QLineEdit& edit) {
  // An edit commits when it loses the focus: typing counts only once the
  // edit has it, which on a loaded machine can take a while (the window
  // must be active first).
  karvelo::test::WartenBis([&] {
    if (edit.hasFocus()) return true;
    w_->activateWindow();
    (void)QTest::qWaitForWindowActive(w_.get(), 100);
    edit.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return edit.hasFocus();
  });
  if (!edit.hasFocus()) throw std::runtime_error("the edit did not get the focus");
}

void FensterTest::FokusWeiter(QLineEdit& edit) {
  QTest::keyClick(&edit, Qt::Key_Tab);
  QApplication::processEvents();
  // The commit runs when the next control has the focus.
  karvelo::test::WartenBis([&] { return !edit.hasFocus(); });
}

void FensterTest::Tippen(QLineEdit& edit, const QString& text) {
  FokusGeben(edit);
  edit.selectAll();
  QTest::keyClicks(&edit, text);
  QTest::keyClick(&edit, Qt::Key_Return);
  QApplication::processEvents();
  // Enter moves on to the next control; the edit's commit runs on that.
  karvelo::test::WartenBis([&] { return !edit.hasFocus(); });
}

QString FensterTest::Text(Familie f, const char* name) {
  QWidget& c = Control(f, name);
  if (auto* lb = qobject_cast<QLabel*>(&c)) return lb->text();
  if (auto* te = qobject_cast<QLineEdit*>(&c)) return te->text();
  if (auto* b = qobject_cast<QAbstractButton*>(&c)) return b->text();
  if (auto* cb = qobject_cast<QComboBox*>(&c)) return cb->currentText();
  return {};
}

QStringList FensterTest::Meldungen() const {
  QStringList m;
  for (const auto& c : script_.Calls()) {
    if (c.kind == ScriptedInteraktion::Kind::Message) m << c.text;
  }
  return m;
}

QString FensterTest::Unerwartet() const { return script_.Unexpected().join("; "); }

void Zeigen(QDialog& dialog, const std::function<void(QDialog&)>& danach) {
  dialog.show();
  QApplication::processEvents();
  if (danach) danach(dialog);
  dialog.hide();
  QApplication::processEvents();
}

void Aufnehmen(QWidget& widget, const QString& name) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) return;
  QApplication::processEvents();
  widget.grab().save(QString::fromLocal8Bit(ordner) + "/" + name + ".png");
}

}  // namespace karvelo::test
