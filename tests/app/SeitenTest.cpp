// The family page controllers in the real main window: their pages sit in
// the window's tab controls, each input ends in a recalculation whose
// result reaches the widgets, a loaded project refreshes the families it
// held, and every command first commits the focused edit.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/F_Main.h"
#include "app/seiten/Eingaben.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "document/ProjektDatei.h"
#include "model/panel/FertigteilHZ.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/PKH_Eingaben.h"
#include "pages/VKA_Eingaben.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Warten.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::Objektliste;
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

// Moving through a form without typing changes nothing. Every rounded edit
// of the three pages (its row shows fewer decimals than the model keeps)
// gets a stored value between two shown steps, as a project from elsewhere
// holds them (a hanger height of 38,4558 cm shown as 38,5); the edit is
// clicked into and left with Tab: the stored value stays exactly, no
// message comes and the project counts as unchanged. The screw spacing and
// the special length of the channel page (whole mm, rows that may ask
// first) are left the same way.
TEST_F(SeitenTest, LeavingAnEditWithoutTypingKeepsTheStoredValue) {
  auto w = Start();
  w->resize(1260, 900);
  w->show();
  const auto fokus = [&](QWidget& edit) {
    karvelo::test::WartenBis([&] {
      if (edit.hasFocus()) return true;
      w->activateWindow();
      (void)QTest::qWaitForWindowActive(w.get(), 100);
      edit.setFocus(Qt::MouseFocusReason);  // as a click into it gives it
      QApplication::processEvents();
      return edit.hasFocus();
    });
    return edit.hasFocus();
  };
  // The family, the sheets holding the edit and the edit's focus; false
  // when the edit is not open to the user now (hidden, disabled).
  const auto oeffnen = [&](Familie f, QWidget& edit) {
    w->FamilieZeigen(f);
    for (QWidget* a = &edit; a != nullptr; a = a->parentWidget()) {
      QWidget* stapel = a->parentWidget();
      auto* tabs = stapel != nullptr ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
      if (tabs != nullptr && tabs->indexOf(a) >= 0) tabs->setCurrentWidget(a);
    }
    QApplication::processEvents();
    return edit.isVisible() && edit.isEnabled() && fokus(edit);
  };
  std::map<Familie, std::vector<std::string>> geprueft;
  // Clicks into the edit and leaves it with Tab: `lesen` holds what it held.
  const auto durch = [&](Familie f, QWidget& edit, const std::function<float()>& lesen) {
    const std::string name = edit.objectName().toStdString();
    SCOPED_TRACE(name);
    const float vorher = lesen();
    w->Editor().StandMerken();
    QTest::keyClick(&edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(lesen(), vorher);
    EXPECT_FALSE(w->Editor().UngesicherteAenderungen());
    geprueft[f].push_back(name);
  };
  const auto zeilen = [&]<class T>(Familie f, Objektliste<T>& liste,
                                   std::vector<karvelo::TEingabe<T>> tabelle) {
    for (const karvelo::TEingabe<T>& z : tabelle) {
      if (!z.Setzen || !z.Lesen || z.Art == karvelo::Zahlart::Ganzzahl) continue;
      SCOPED_TRACE(z.Name);
      QWidget* edit = w->Seite(f).Control(QString::fromStdString(z.Name));
      ASSERT_NE(edit, nullptr);
      // A third of a shown step more than the value in force.
      const float schritt = z.Faktor * std::pow(10.0f, -static_cast<float>(z.Stellen));
      z.Setzen(liste.Aktuell(), z.Lesen(liste.Aktuell()) + 0.337f * schritt);
      w->Seite(f).ObjektZeigen();
      const float gespeichert = z.Lesen(liste.Aktuell());
      const auto gezeigt = karvelo::EingabeZahl(karvelo::FeldText(*edit).toStdString(),
                                                karvelo::Zahlart::Dezimal, ",");
      // Only where the edit shows a value other than the one stored.
      if (!gezeigt || static_cast<float>(*gezeigt) * z.Faktor == gespeichert) continue;
      if (!oeffnen(f, *edit)) continue;
      durch(f, *edit, [&] { return z.Lesen(liste.Aktuell()); });
    }
  };
  karvelo::Dokument& d = w->Editor().Projekt();
  zeilen(Familie::HZ, d.FT, karvelo::PKH_Eingabezeilen());
  zeilen(Familie::EJ, d.FE, karvelo::PKE_Eingaben([] { return false; }));
  // The channel element with its edges and thickness set and characteristic
  // loads, so that those edits and the load factors are open.
  TSchieneFertigteil& e = d.FM.Aktuell();
  e.SetDesignLasten(false);
  for (const karvelo::VKA_Rand r : karvelo::VKA_Raender) {
    karvelo::VKA_RandSetzen(e, r, karvelo::VKA_RandMinimum(e, r) + 20);
  }
  w->Seite(Familie::VKA).ObjektZeigen();
  std::vector<karvelo::TEingabe<TSchieneFertigteil>> vka = karvelo::VKA_Eingabezeilen();
  for (const auto art : {karvelo::VKA_LastArt::Zug, karvelo::VKA_LastArt::ZugQ,
                         karvelo::VKA_LastArt::Quer, karvelo::VKA_LastArt::QuerQ}) {
    vka.push_back(karvelo::VKA_LastEingabe(art, 0));
  }
  zeilen(Familie::VKA, d.FM, std::move(vka));

  // The channel's spacing and special length, whole mm.
  e.Schraubenraster[0] += 0.4f;
  e.SchieneSetzen(e.VKA.GetName(), 2345.4f);
  w->Seite(Familie::VKA).ObjektZeigen();
  const std::pair<const char*, std::function<float()>> ganze[] = {
      {"VKA_TE_Abstand_0", [&] { return d.FM.Aktuell().Schraubenraster[0]; }},
      {"TE_VKA_Sonderlaenge", [&] { return d.FM.Aktuell().VKA.GetLaenge(); }},
  };
  for (const auto& [name, lesen] : ganze) {
    QWidget* edit = w->Seite(Familie::VKA).Control(name);
    ASSERT_NE(edit, nullptr) << name;
    ASSERT_TRUE(oeffnen(Familie::VKA, *edit)) << name;
    durch(Familie::VKA, *edit, lesen);
  }

  EXPECT_TRUE(script_.Calls().empty()) << script_.Unexpected().join(" | ").toStdString();
  // The field among them, and most of every page's edits.
  const auto& hz = geprueft[Familie::HZ];
  EXPECT_NE(std::find(hz.begin(), hz.end(), "TE_A_HZA_Hoehe"), hz.end());
  EXPECT_GE(hz.size(), 15u);
  EXPECT_GE(geprueft[Familie::EJ].size(), 10u);
  EXPECT_GE(geprueft[Familie::VKA].size(), 12u);
}

// While an edit's message is open (a wall distance raised to its minimum)
// the model holds the new value, but the results still show the old one:
// the 3D view draws no frame of the new value meanwhile, though the window
// asks for one (the Tab's key release reaches it while the box is open),
// and follows once the message is closed, fitted, with the results.
TEST_F(SeitenTest, TheViewFollowsAnEditsMessageAsTheResultsDo) {
  auto w = Start();
  w->show();
  QApplication::processEvents();
  auto* abstand = qobject_cast<QLineEdit*>(w->Seite(Familie::HZ).Control("TE_FTGeo_Abstand"));
  ASSERT_NE(abstand, nullptr);
  const auto vorher = w->Seite(Familie::HZ).LetzteAnsicht().Texte;
  int64_t waehrend = -1;
  bool ergebnisWaehrend = false;  // the results as before
  script_.AnswerMessage(QMessageBox::Ok, [&] {
    const int64_t bilder = w->BilderGezeichnet();
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w->Form().TV_Projekt, &los);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    waehrend = w->BilderGezeichnet() - bilder;
    ergebnisWaehrend = w->Seite(Familie::HZ).LetzteAnsicht().Texte == vorher;
  });
  abstand->setText("0,1");
  abstand->setModified(true);  // as typed
  ASSERT_TRUE(w->Seite(Familie::HZ).Eingaben().Uebernehmen(*abstand));
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].text.toStdString(), karvelo::kWandabstandMeldung);
  EXPECT_TRUE(ergebnisWaehrend);  // the results wait for the message
  EXPECT_EQ(waehrend, 0);         // and so does the view
  EXPECT_NE(w->Seite(Familie::HZ).LetzteAnsicht().Texte, vorher);
  const int64_t danach = w->BilderGezeichnet();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_GT(w->BilderGezeichnet(), danach);
  EXPECT_EQ(w->Projekt().FT.Aktuell().GetAbstand(), w->Projekt().FT.Aktuell().GetMinAbstand());
}

// What was typed is what counts, on the real pages with real keys. The
// hanger's "Höhe" shows 38,5 for a stored 38,4558 cm: "45" typed over it
// and taken back with Escape, then Tab, leaves 38,4558 (Escape once did
// nothing, and Tab committed 45); "38,5" typed whole over it sets 38,5
// (once it committed nothing, and only "38,50" set the value). The
// channel's special length takes four digits: a fifth is refused with the
// message a refused key gets, and the length in force stays (once it was
// dropped without a sign).
TEST_F(SeitenTest, EscapeTakesTypingBackAndATextTypedWholeCounts) {
  auto w = Start();
  w->resize(1260, 900);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), 300000));
  const auto fokus = [&](QLineEdit& edit) {
    karvelo::test::WartenBis([&] {
      if (edit.hasFocus()) return true;
      w->activateWindow();
      (void)QTest::qWaitForWindowActive(w.get(), 100);
      edit.setFocus(Qt::MouseFocusReason);  // as a click into it gives it
      QApplication::processEvents();
      return edit.hasFocus();
    });
    edit.selectAll();  // as entering it selects the text
    return edit.hasFocus();
  };
  const auto weiter = [&](QLineEdit& edit) {
    QTest::keyClick(&edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(edit.hasFocus());
  };

  w->FamilieZeigen(Familie::HZ);
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  const float oben = p.GetHoehe() / 2;
  p.PKH1().SetPosY(oben - 384.558f);
  p.PKH2().SetPosY(oben - 384.558f);
  w->Seite(Familie::HZ).ObjektZeigen();
  auto& hoehe = *qobject_cast<QLineEdit*>(w->Seite(Familie::HZ).Control("TE_A_HZA_Hoehe"));
  ASSERT_EQ(hoehe.text(), "38,5");
  w->Editor().StandMerken();
  ASSERT_TRUE(fokus(hoehe));
  QTest::keyClicks(&hoehe, "45");
  QTest::keyClick(&hoehe, Qt::Key_Escape);
  EXPECT_EQ(hoehe.text(), "38,5");
  weiter(hoehe);
  EXPECT_FLOAT_EQ(p.PKH1().GetPosY(), oben - 384.558f);
  EXPECT_FALSE(w->Editor().UngesicherteAenderungen());
  ASSERT_TRUE(fokus(hoehe));
  QTest::keyClicks(&hoehe, "38,5");
  weiter(hoehe);
  EXPECT_FLOAT_EQ(p.PKH1().GetPosY(), oben - 385);
  EXPECT_FLOAT_EQ(p.PKH2().GetPosY(), oben - 385);
  EXPECT_TRUE(w->Editor().UngesicherteAenderungen());

  w->FamilieZeigen(Familie::VKA);
  w->Form().PC_Eingaben_VKA->setCurrentIndex(0);
  auto* sonder =
      qobject_cast<QAbstractButton*>(w->Seite(Familie::VKA).Control("Ch_VKA_Sonderlaenge"));
  ASSERT_NE(sonder, nullptr);
  if (!sonder->isChecked()) sonder->click();
  auto& laenge = *qobject_cast<QLineEdit*>(w->Seite(Familie::VKA).Control("TE_VKA_Sonderlaenge"));
  ASSERT_TRUE(laenge.isEnabled());
  const float vorher = w->Projekt().FM.Aktuell().VKA.GetLaenge();
  const QString gezeigt = laenge.text();
  ASSERT_TRUE(fokus(laenge));
  script_.AnswerMessage(QMessageBox::Ok);
  QTest::keyClicks(&laenge, "12345");
  EXPECT_EQ(laenge.text(), "1234");
  weiter(laenge);
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_FALSE(script_.Calls().empty());
  EXPECT_EQ(script_.Calls().back().text.toStdString(),
            "„Sonderlänge“: „5“ kann hier nicht eingegeben werden: das Feld fasst nur 4 "
            "Zeichen. Der Wert wird nicht übernommen, es bleibt " +
                gezeigt.toStdString() + ".");
  EXPECT_EQ(w->Projekt().FM.Aktuell().VKA.GetLaenge(), vorher);
  EXPECT_EQ(laenge.text(), gezeigt);
}

// Every row of every results sheet stands whole in the window as it opens
// (1260 x 900), in German and English, on each family's page, for the new
// project's objects and every object of the three examples: no sheet needs
// its scroll bar, and every label, picture and group of a sheet lies
// inside the part of the sheet the user sees. (The restraint page's checks
// sheet once needed its scroll bar there, and its last row, "4.1
// Verformung", the governing check of the parapet example, was cut at the
// bottom edge.)
TEST_F(SeitenTest, EveryRowOfEveryResultsSheetStandsWholeAtTheDefaultSize) {
  auto w = Start();
  w->resize(1260, 900);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), 300000));
  Ui::TF_Main& u = w->Form();
  const std::pair<Familie, QTabWidget*> familien[] = {{Familie::HZ, u.PC_Ergebnisse},
                                                      {Familie::EJ, u.PC_PKE_Ergebnisse},
                                                      {Familie::VKA, u.PC_VKA_Ergebnisse}};
  const auto anzahl = [&](Familie f) {
    const karvelo::Dokument& d = w->Projekt();
    return f == Familie::HZ ? d.FT.Anzahl() : f == Familie::EJ ? d.FE.Anzahl() : d.FM.Anzahl();
  };
  const auto zeigen = [&](Familie f, int32_t i) {
    karvelo::Dokument& d = w->Editor().Projekt();
    (f == Familie::HZ   ? d.FT.AktuellIndex
     : f == Familie::EJ ? d.FE.AktuellIndex
                        : d.FM.AktuellIndex) = i;
    w->FamilieZeigen(f);
    w->Seite(f).ObjektZeigen();
  };
  const auto pruefen = [&](const std::string& projekt) {
    for (QAction* sprache : {u.MLangGer, u.MLangEng}) {
      sprache->trigger();
      for (const auto& [f, tabs] : familien) {
        for (int32_t objekt = 0; objekt < anzahl(f); ++objekt) {
          zeigen(f, objekt);
          for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            SCOPED_TRACE(projekt + ", " + sprache->objectName().toStdString() + ", object " +
                         std::to_string(objekt) + ", " + tabs->tabText(i).toStdString());
            if (const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR"); ordner && objekt == 0) {
              w->grab().save(QString("%1/ergebnisse-%2-%3-%4.png")
                                 .arg(ordner, QString::fromStdString(projekt),
                                      sprache->objectName(), tabs->widget(i)->objectName()));
            }
            auto* blatt = tabs->widget(i)->findChild<QScrollArea*>();
            ASSERT_NE(blatt, nullptr);
            EXPECT_FALSE(blatt->verticalScrollBar()->isVisible());
            EXPECT_FALSE(blatt->horizontalScrollBar()->isVisible());
            const QRect sicht = blatt->viewport()->rect();
            for (QWidget* z : blatt->widget()->findChildren<QWidget*>()) {
              if (!z->isVisible() ||
                  (qobject_cast<QLabel*>(z) == nullptr && qobject_cast<QGroupBox*>(z) == nullptr)) {
                continue;
              }
              const QRect r(z->mapTo(blatt->viewport(), QPoint(0, 0)), z->size());
              EXPECT_TRUE(sicht.contains(r))
                  << z->objectName().toStdString() << " at " << r.top() << ".." << r.bottom()
                  << " of " << sicht.height() << " pixels";
            }
          }
        }
      }
    }
    u.MLangGer->trigger();
  };
  pruefen("neu");
  for (const char* beispiel : {"fassade", "bruestung", "schienen"}) {
    const QString pfad = home_.filePath(QString(beispiel) + ".krv");
    ASSERT_TRUE(QFile::copy(
        QString::fromStdString(KARVELO_TEST_DATA + "/beispiele/" + beispiel + ".krv"), pfad));
    script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, pfad);
    u.M_Oeffnen->trigger();
    ASSERT_TRUE(script_.AllAnswered());
    ASSERT_EQ(w->DateiPfad, pfad);
    pruefen(beispiel);
  }
}

// The overview's lights and buttons are the page's verdict: with a panel
// whose two hangers the automatic selection gave different levels (each
// button then names both), at the start size 1260 x 900 and at the
// smallest window, in both languages and both modes, every light and
// button of every result sheet of the hanger page stands whole in the
// sheet's view, which does not scroll sideways. Regression: in English the
// overview took a horizontal scroll bar and every light was cut to a sliver
// ("Autom. selecti"), and at the smallest window every result sheet
// scrolled sideways.
TEST_F(SeitenTest, EveryLightAndButtonOfTheHangerResultsStandsWholeWithTwoDifferentHangers) {
  for (const bool haus : {false, true}) {
    // Started in English (the split between pages and 3D view is made for
    // the captions at the start), then switched to German.
    {
      QFile f(programm_.filePath("Lan.ini"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("[Vorbelegung]\r\nSprache=10000\r\n");
    }
    auto w = karvelo::test::TestFenster(programm_, home_, haus);
    Ui::TF_Main& u = w->Form();
    w->resize(1260, 900);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), 300000));
    // Unsymmetric loads (the in-house switch, or a file): the right hanger
    // near the middle carries far less than the left one.
    TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
    p.SetLastenSymmetrisch(false);
    p.PKH2().SetPosX(-300);
    w->Seite(Familie::HZ).ObjektZeigen();
    auto* auswahl =
        qobject_cast<QAbstractButton*>(w->Seite(Familie::HZ).Control("Btn_PKH_LastStufe"));
    ASSERT_NE(auswahl, nullptr);
    auswahl->click();
    ASSERT_NE(p.PKH1().GetAnkerName(), p.PKH2().GetAnkerName());
    for (QAction* sprache : {u.MLangEng, u.MLangGer}) {
      sprache->trigger();
      for (const bool klein : {false, true}) {
        w->resize(klein ? w->minimumSizeHint() : QSize(1260, 900));
        const std::string fall = std::string(haus ? "in-house" : "outside") + ", " +
                                 sprache->objectName().toStdString() +
                                 (klein ? ", smallest" : ", 1260 x 900");
        for (QTabWidget* tabs : {u.PC_Ergebnisse}) {
          for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Each layout pass may post the next (the sheet, the pane, the
            // scroll bars).
            for (int k = 0; k < 5; ++k) QApplication::processEvents();
            auto* blatt = tabs->widget(i)->findChild<QScrollArea*>();
            ASSERT_NE(blatt, nullptr);
            SCOPED_TRACE(fall + ", " + blatt->objectName().toStdString());
            if (const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR")) {
              w->grab().save(QString("%1/haenger-%2-%3-%4-%5.png")
                                 .arg(ordner, haus ? "haus" : "aussen", sprache->objectName(),
                                      klein ? "klein" : "start", blatt->objectName()));
            }
            EXPECT_FALSE(blatt->horizontalScrollBar()->isVisible());
            const QRect sicht = blatt->viewport()->rect();
            for (QWidget* z : blatt->widget()->findChildren<QWidget*>()) {
              const bool licht =
                  qobject_cast<QLabel*>(z) != nullptr && z->objectName().startsWith("I_");
              auto* knopf = qobject_cast<QAbstractButton*>(z);
              if (!z->isVisible() || (!licht && knopf == nullptr)) continue;
              const QRect r(z->mapTo(blatt->viewport(), QPoint(0, 0)), z->size());
              EXPECT_TRUE(r.left() >= sicht.left() && r.right() <= sicht.right())
                  << z->objectName().toStdString() << " at " << r.left() << ".." << r.right()
                  << " of " << sicht.width() << " pixels";
              // A light its whole picture, a button its whole caption.
              const int breite = licht ? 24 : knopf->sizeHint().width();
              EXPECT_GE(z->width(), breite) << z->objectName().toStdString();
            }
          }
        }
      }
    }
  }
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
