// The family page controllers in the real main window: their pages sit in
// the window's tab controls, each input ends in a recalculation whose
// result reaches the widgets, a loaded project refreshes the families it
// held, and every command first commits the focused edit.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "document/ProjektDatei.h"
#include "pages/Eingabe.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class SeitenTest : public karvelo::test::FensterTest {
 protected:
  std::unique_ptr<TF_Main> Start(const std::function<void(TF_Main&)>& vorher = {}) {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, false));
    if (vorher) vorher(*w);
    karvelo::test::LeereHooksFuellen(*w);
    EXPECT_TRUE(w->FormCreate());
    return w;
  }

  static QString Text(TF_Main& w, Familie f, const char* name) {
    auto* lb = qobject_cast<QLabel*>(w.Seite(f).Control(name));
    EXPECT_NE(lb, nullptr) << name;
    return lb != nullptr ? lb->text() : QString();
  }
};

TEST_F(SeitenTest, PagesSitInTheWindowsTabControlsBeforeTheCreationStep) {
  karvelo::StartOptionen o;
  o.OpenGL = false;
  karvelo::test::TestHauptfenster w(o);  // not created yet
  Ui::TF_Main& u = w.Form();
  const std::pair<QTabWidget*, const char*> seiten[] = {
      {u.PC_Eingaben, "TS_Geometrie"},         {u.PC_Ergebnisse, "TS_Uebersicht"},
      {u.PC_Eingaben_PKE, "TS_PKE_Geometrie"}, {u.PC_PKE_Ergebnisse, "TS_PKE_Uebersicht"},
      {u.PC_Eingaben_VKA, "TS_VKA_Geometrie"}, {u.PC_VKA_Ergebnisse, "TS_VKA_Uebersicht"},
  };
  for (const auto& [tabs, name] : seiten) {
    SCOPED_TRACE(name);
    auto* seite = w.findChild<QWidget*>(name);
    ASSERT_NE(seite, nullptr);
    EXPECT_GE(tabs->indexOf(seite), 0);
  }
  // Controls are found by name in the window, as the language step does.
  EXPECT_NE(w.findChild<QLabel*>("LB_VKA_U_Zug_Wert"), nullptr);
  EXPECT_EQ(w.Seite(Familie::EJ).GetFamilie(), Familie::EJ);
}

TEST_F(SeitenTest, StartShowsTheResultsOfTheDefaultObjects) {
  auto w = Start();
  EXPECT_EQ(Text(*w, Familie::VKA, "LB_VKA_U_Zug_Wert"), "37,3 %");
  EXPECT_EQ(Text(*w, Familie::VKA, "LB_VKA_U_Zug"), "Auswertung");
  auto* licht = qobject_cast<QLabel*>(w->Seite(Familie::VKA).Control("I_VKA_U_Zug"));
  ASSERT_NE(licht, nullptr);
  EXPECT_EQ(licht->pixmap().toImage(), w->Bilder().B_Gruen.toImage());
  EXPECT_EQ(Text(*w, Familie::HZ, "LB_Gesamtlast"), "36,00 kN");
  EXPECT_EQ(Text(*w, Familie::EJ, "LB_PKE_MassgebenderNachweis"), "maßgebend : 4.1 Verformung");
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Platte 1");
}

// The page shows what the model computes after one recalculation: the stud
// checks follow a new screw load without any further step.
TEST_F(SeitenTest, AnInputAndOneRecalculationShowTheNewResult) {
  auto w = Start();
  TSchieneFertigteil& e = w->Editor().Projekt().FM.Aktuell();
  e.Staendige_ZugLasten[0] = 30;
  w->Seite(Familie::VKA).RechenErgebnisse();
  const auto& a = w->Seite(Familie::VKA).LetzteAnsicht();
  EXPECT_EQ(a.Gruppen.at("GB_VKA_Zug_Anker").Wert, "243,3 %");
  EXPECT_EQ(a.Gruppen.at("GB_VKA_Zug_Anker").Bild, karvelo::Ampel::Rot);
  auto* licht = qobject_cast<QLabel*>(w->Seite(Familie::VKA).Control("I_VKA_U_Zug"));
  EXPECT_EQ(licht->pixmap().toImage(), w->Bilder().B_Rot.toImage());

  // A screw behind an empty slot moves forward; the page is told to rewrite
  // its rows.
  auto& vka = static_cast<karvelo::TVKAController&>(w->Seite(Familie::VKA));
  e.Schraubenraster[1] = e.Schraubenraster[0];
  e.Staendige_ZugLasten[1] = 5;
  e.Schraubenraster[0] = 0;
  vka.RechenErgebnisse();
  EXPECT_TRUE(vka.SchraubenVerschoben());
  vka.RechenErgebnisse();
  EXPECT_FALSE(vka.SchraubenVerschoben());
}

// Opening a file starts from an empty project: every family is shown
// anew, the families the file holds with its objects, the others with a new
// project's default object.
TEST_F(SeitenTest, LoadedProjectShowsItsFamiliesAndNewDefaultsForTheOthers) {
  std::vector<Familie> baeume;
  auto w = Start(
      [&](TF_Main& f) { f.Hooks().BaumFuellen = [&](Familie fam) { baeume.push_back(fam); }; });
  EXPECT_EQ(baeume, (std::vector<Familie>{Familie::HZ, Familie::EJ, Familie::VKA}));  // new project
  baeume.clear();

  // A file that holds restraint panels only.
  TFertigteilEJ gross;
  gross.PlattenName = "Brüstung gross";
  gross.SetBreite(6000);
  gross.Neuberechnen();
  std::vector<std::string> zeilen = {"fej"};
  for (auto& z : gross.SpeicherText()) zeilen.push_back(z);
  const QString pfad = home_.filePath("nur.fej");
  {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string bytes = karvelo::ZeilenAlsDatei(zeilen);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  const QString vorherHZ = Text(*w, Familie::HZ, "LB_Gesamtlast");
  script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, pfad);
  w->Form().M_Oeffnen->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_EQ(baeume, (std::vector<Familie>{Familie::HZ, Familie::EJ, Familie::VKA}));
  EXPECT_EQ(w->Projekt().FE.Aktuell().PlattenName, "Brüstung gross");
  EXPECT_EQ(Text(*w, Familie::EJ, "LB_PKE_Gesamtlast"),
            QString::fromStdString(Runden(gross.GetGewicht(), 2) + " kN"));
  EXPECT_EQ(Text(*w, Familie::HZ, "LB_Gesamtlast"), vorherHZ);
}

TEST_F(SeitenTest, FamilySwitchShowsTheFamilysObject) {
  auto w = Start();
  w->Editor().Projekt().FM.Aktuell().PlattenName = "Attika";
  w->Form().M_VKA->trigger();
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Attika");
  w->Form().M_PKH->trigger();
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Platte 1");
}

// Menu items and tool buttons take no focus, so an edit that was being typed
// in never lost it: every command commits it first.
TEST_F(SeitenTest, CommandsCommitTheFocusedEditFirst) {
  auto w = Start();
  w->show();
  QApplication::setActiveWindow(w.get());
  auto* edit = qobject_cast<QLineEdit*>(w->Seite(Familie::HZ).Control("TE_FTGeo_Hoehe"));
  ASSERT_NE(edit, nullptr);
  struct Zaehler : QObject {
    TF_Main* fenster = nullptr;
    int verlassen = 0;
    std::vector<int> seiten;  // the family page shown when the edit committed
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FocusOut &&
          static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
          static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        ++verlassen;
        seiten.push_back(fenster->Form().PC_Anker->currentIndex());
      }
      return false;
    }
  } zaehler;
  zaehler.fenster = w.get();
  edit->installEventFilter(&zaehler);
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());

  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, QString());  // save cancelled
  w->Form().TBtn_Save->trigger();
  EXPECT_EQ(zaehler.verlassen, 1);
  QTest::keyClick(edit, Qt::Key_F6);  // single report
  EXPECT_EQ(zaehler.verlassen, 2);
  w->Form().M_VKA->trigger();  // family switch: the edit commits before it
  ASSERT_GE(zaehler.verlassen, 3);
  EXPECT_EQ(zaehler.seiten[2], static_cast<int>(Familie::HZ));
  EXPECT_TRUE(script_.AllAnswered());
  edit->removeEventFilter(&zaehler);
}

// A row registered with a page: its commit writes the model and the page
// shows the recalculated result; a click into the project tree takes the
// focus and so commits the typed value before the tree sees the click.
TEST_F(SeitenTest, CommittedEditRecalculatesAndATreeClickCommitsFirst) {
  auto w = Start();
  w->show();
  QApplication::setActiveWindow(w.get());
  karvelo::TSeitenController& seite = w->Seite(Familie::HZ);
  karvelo::TEingabe<TFertigteilHZ> e;
  e.Name = "TE_PKH_Betonwichte";
  e.Setzen = [](TFertigteilHZ& p, float w) { p.SetBetonwichte(w); };
  e.Lesen = [](const TFertigteilHZ& p) { return p.GetBetonwichte(); };
  seite.Eingaben().Anmelden(karvelo::Binden(e, w->Editor()));
  auto* edit = qobject_cast<QLineEdit*>(seite.Control("TE_PKH_Betonwichte"));
  ASSERT_NE(edit, nullptr);
  const QString vorher = Text(*w, Familie::HZ, "LB_Gesamtlast");

  struct Klick : QObject {
    TF_Main* fenster = nullptr;
    float wichteBeimKlick = 0;
    bool eventFilter(QObject*, QEvent* ev) override {
      if (ev->type() == QEvent::MouseButtonPress) {
        wichteBeimKlick = fenster->Projekt().FT.Aktuell().GetBetonwichte();
      }
      return false;
    }
  } klick;
  klick.fenster = w.get();
  w->Form().TV_Projekt->viewport()->installEventFilter(&klick);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, "30");
  QTest::mouseClick(w->Form().TV_Projekt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  w->Form().TV_Projekt->viewport()->removeEventFilter(&klick);
  EXPECT_FLOAT_EQ(klick.wichteBeimKlick, 30);
  EXPECT_EQ(edit->text(), "30,0");
  EXPECT_NE(Text(*w, Familie::HZ, "LB_Gesamtlast"), vorher);
  EXPECT_EQ(Text(*w, Familie::HZ, "LB_Gesamtlast"),
            QString::fromStdString(Runden(w->Projekt().FT.Aktuell().GetGewicht(), 2) + " kN"));
}

// With KARVELO_SCREENSHOT_DIR set, the window is saved as a picture per
// family and language, to look at the pages as the user sees them.
TEST_F(SeitenTest, GenerateScreenshotsOfThePages) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start();
  w->resize(1280, 1000);
  w->show();
  const std::pair<QAction*, const char*> familien[] = {
      {w->Form().M_PKH, "pkh"}, {w->Form().M_PKE, "pke"}, {w->Form().M_VKA, "vka"}};
  for (const char* sprache : {"de", "en"}) {
    if (std::string(sprache) == "en") w->Form().MLangEng->trigger();
    for (const auto& [aktion, name] : familien) {
      aktion->trigger();
      QApplication::processEvents();
      const QString datei = QString("%1/%2-%3.png").arg(ordner, name, sprache);
      EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
    }
  }
}

}  // namespace
