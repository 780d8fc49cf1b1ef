// The main window driven through its real form: start-up decisions, language,
// close query, function keys, commands and the view gestures (on the
// recording GL backend).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/F_Main.h"
#include "app/Fenster.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "model/channel/FertigteilBasis.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Warten.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::ScriptedInteraktion;

class MainWindowTest : public karvelo::test::FensterTest {
 protected:
  void Datei(const QString& name, const QByteArray& inhalt) {
    QFile f(programm_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
  }

  std::unique_ptr<TF_Main> Start(const std::function<void(karvelo::StartOptionen&)>& anpassen = {},
                                 const std::function<void(TF_Main&)>& vorher = {}) {
    karvelo::StartOptionen o;
    o.ProgrammOrdner = programm_.path();
    o.HomeOrdner = home_.path();
    o.Hausmodus = false;
    o.Gebietsschema = QLocale(QLocale::German, QLocale::Germany);
    o.OpenGL = false;
    if (anpassen) anpassen(o);
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(o);
    if (vorher) vorher(*w);
    karvelo::test::LeereHooksFuellen(*w);
    EXPECT_TRUE(w->FormCreate());
    return w;
  }

  // Adds a combo named `name` to the hanger's input page container.
  // The page's combo of that name, or a stand-in where the page has none.
  static QComboBox* Combo(TF_Main& w, const char* name) {
    if (auto* da = w.findChild<QComboBox*>(name)) return da;
    auto* cb = new QComboBox(w.Form().PC_Eingaben);
    cb->setObjectName(name);
    w.Form().PC_Eingaben->addTab(cb, name);
    return cb;
  }

  static void Maus(QWidget* ziel, QEvent::Type typ, QPoint p, Qt::MouseButton button,
                   Qt::MouseButtons buttons) {
    QMouseEvent e(typ, QPointF(p), ziel->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &e);
  }

  static void Rad(QWidget* ziel, int delta, quint64 zeit) {
    QWheelEvent e(QPointF(5, 5), ziel->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    e.setTimestamp(zeit);
    QCoreApplication::sendEvent(ziel, &e);
  }
};

TEST_F(MainWindowTest, CaptionShowsVersionCompanyAndOpenProject) {
  auto w = Start();
  const QString titel =
      "KARVELOstructor 3.1.89" + QString(55, ' ') + "Brekkstad Befestigungstechnik";
  EXPECT_EQ(w->windowTitle(), titel);
  w->ProjektPfadSetzen("/tmp/projekt.krv");
  EXPECT_EQ(w->windowTitle(), titel + QString(55, ' ') + "/tmp/projekt.krv");
  EXPECT_EQ(w->DateiName, "projekt.krv");
  w->ProjektPfadSetzen(QString());
  EXPECT_EQ(w->windowTitle(), titel);
}

TEST_F(MainWindowTest, CaptionTakesCompanyLineFromInstallationSettings) {
  Datei("KARVELOstructor.ini", "[installation]\r\nFirmenzeile = Muster AG\r\n");
  auto w = Start();
  EXPECT_TRUE(w->windowTitle().endsWith(QString(55, ' ') + "Muster AG"));
}

TEST_F(MainWindowTest, LanguagePresetFromLanIni) {
  struct Fall {
    const char* name;
    QByteArray inhalt;  // empty: no file
    int32_t offset;
    QString datei;
  };
  const Fall faelle[] = {
      {"absent", QByteArray(), 0, "Datei"},
      {"zero", "[Vorbelegung]\r\nSprache=0\r\n", 0, "Datei"},
      {"english", "[Vorbelegung]\r\nSprache=10000\r\n", 10000, "File"},
      {"english, other case, BOM", "\xEF\xBB\xBF[vorbelegung]\nsprache = 10000\n", 10000, "File"},
      {"garbage", "[Vorbelegung]\r\nSprache=englisch\r\n", 0, "Datei"},
      {"other section", "[Sprache]\r\nSprache=10000\r\n", 0, "Datei"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QFile::remove(programm_.filePath("Lan.ini"));
    if (!f.inhalt.isEmpty()) Datei("Lan.ini", f.inhalt);
    auto w = Start();
    EXPECT_EQ(SpracheOffset, f.offset);
    EXPECT_EQ(w->Form().M_Datei->title(), f.datei);
  }
}

// Started in English, the program names its first panels in English, and
// at its start size (1260 x 900) no sheet of the panel-hanger page scrolls
// sideways: the longer English captions wrap, and the plate lists show
// their whole items ("PK-DZA-3,5").
TEST_F(MainWindowTest, AnEnglishStartShowsTheHangerSheetsWithoutScrollingSideways) {
  Datei("Lan.ini", "[Vorbelegung]\r\nSprache=10000\r\n");
  auto w = Start();
  EXPECT_EQ(w->Projekt().FT[0].PlattenName, "Panel 1");
  EXPECT_EQ(w->Projekt().FE[0].PlattenName, "Parapet 1");
  EXPECT_EQ(w->Projekt().FM[0].PlattenName, "VKA 1");
  w->resize(1260, 900);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // The hanger page's sheets sit in the window's input and result tabs.
  int32_t blaetter = 0;
  for (QTabWidget* tabs : {w->Form().PC_Eingaben, w->Form().PC_Ergebnisse}) {
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
      for (QScrollArea* blatt : tabs->widget(i)->findChildren<QScrollArea*>()) {
        if (!blatt->isVisible()) continue;
        ++blaetter;
        EXPECT_FALSE(blatt->horizontalScrollBar()->isVisible())
            << tabs->tabText(i).toStdString() << " " << blatt->objectName().toStdString();
      }
    }
  }
  EXPECT_GE(blaetter, 6);
  for (const char* name : {"CB_DZo", "CB_DZu"}) {
    auto* liste = qobject_cast<QComboBox*>(w->Seite(karvelo::Familie::HZ).Control(name));
    ASSERT_NE(liste, nullptr);
    EXPECT_GE(liste->findText("PK-DZA-3,5"), 0);
    EXPECT_GE(liste->width(), liste->sizeHint().width()) << name;
  }
}

TEST_F(MainWindowTest, LanIniWithAnotherNumberStartsInGerman) {
  Datei("Lan.ini", "[Vorbelegung]\r\nSprache=5\r\n");
  auto w = Start();
  EXPECT_EQ(SpracheOffset, 0);
  EXPECT_EQ(w->Form().M_Close->text(), "Schließen");
}

TEST_F(MainWindowTest, NoOpenGLShowsAMessageAndEndsCleanly) {
  karvelo::StartOptionen o;
  o.ProgrammOrdner = programm_.path();
  o.HomeOrdner = home_.path();
  o.Hausmodus = false;
  o.OpenGLVorhanden = [] { return false; };
  karvelo::test::TestHauptfenster w(o);
  karvelo::test::LeereHooksFuellen(w);
  script_.AnswerMessage(QMessageBox::Ok);
  EXPECT_FALSE(w.FormCreate());
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Critical);
  EXPECT_TRUE(script_.Calls()[0].text.contains("OpenGL"));
  EXPECT_FALSE(w.Timer_Grafik()->isActive());
}

TEST_F(MainWindowTest, FailingSceneIsReportedOnceNotOnEveryTick) {
  auto w = Start();
  int versuche = 0;
  bool fehler = true;
  w->GrafikAusgabe()->SzeneAnmelden(
      {"kaputt", [](const TFertigteilBasis&) { return true; }, 1000, false,
       [&](TGrafik&, const TFertigteilBasis&, int32_t) {
         ++versuche;
         if (fehler) throw std::runtime_error("Szene kaputt");
       }},
      true);  // before the families' own scenes, so it draws the current panel
  script_.AnswerMessage(QMessageBox::Ok);
  for (int i = 0; i < 5; ++i) w->Timer_Grafik()->timeout({});
  EXPECT_EQ(versuche, 5);
  EXPECT_EQ(script_.Calls().size(), 1u);
  // After a good frame, a new failure is reported again.
  fehler = false;
  w->Timer_GrafikTimer();
  fehler = true;
  script_.AnswerMessage(QMessageBox::Ok);
  w->Timer_Grafik()->timeout({});
  EXPECT_EQ(script_.Calls().size(), 2u);
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(MainWindowTest, SwitchingLanguageLeavesLanIniUnchanged) {
  const QByteArray inhalt = "[Vorbelegung]\r\nSprache=10000\r\n";
  Datei("Lan.ini", inhalt);
  auto w = Start();
  w->Form().MLangGer->trigger();
  EXPECT_EQ(SpracheOffset, 0);
  QFile f(programm_.filePath("Lan.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), inhalt);
}

TEST_F(MainWindowTest, DecimalStyleFollowsTheLocale) {
  struct Fall {
    QLocale locale;
    const char* komma;
    const char* ankerDat;
    QStringList qk;
  };
  const Fall faelle[] = {
      {QLocale(QLocale::German, QLocale::Germany), ",", "", {"0,5", "1,0", "2,0"}},
      {QLocale(QLocale::English, QLocale::UnitedStates), ".", "P", {"0.5", "1.0", "2.0"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.komma);
    QComboBox* qk = nullptr;
    QComboBox* staendig = nullptr;
    auto w = Start([&](karvelo::StartOptionen& o) { o.Gebietsschema = f.locale; },
                   [&](TF_Main& fenster) {
                     // The restraint page holds this list.
                     qk = fenster.findChild<QComboBox*>("CB_PKE_q_k");
                     staendig = Combo(fenster, "CB_VKA_staendig");
                   });
    EXPECT_EQ(w->Programm().Einstellungen().Komma, f.komma);
    EXPECT_EQ(w->Programm().Einstellungen().AnkerDat, f.ankerDat);
    EXPECT_EQ(Dezimaltrenner(), f.komma);  // what the window's thread writes with
    QStringList items;
    for (int i = 0; i < qk->count(); ++i) items << qk->itemText(i);
    EXPECT_EQ(items, f.qk);
    EXPECT_EQ(staendig->itemText(1), QString("1") + f.komma + "35");
  }
}

TEST_F(MainWindowTest, StaffControlsFollowTheInHouseDecision) {
  for (bool haus : {false, true}) {
    SCOPED_TRACE(haus);
    QWidget* einbauteil = nullptr;
    auto w = Start([&](karvelo::StartOptionen& o) { o.Hausmodus = haus; },
                   [&](TF_Main& fenster) {
                     einbauteil = new QWidget(fenster.Form().PC_Eingaben);
                     einbauteil->setObjectName("Ch_PKH_Einbauteil");
                   });
    w->show();
    EXPECT_EQ(w->Programm().Einstellungen().Hausmodus, haus);
    EXPECT_EQ(Hausmodus(), haus);
    EXPECT_EQ(w->Form().M_Ansichten->isVisible(), haus);
    EXPECT_EQ(w->Form().M_MErm->isVisible(), haus);
    EXPECT_EQ(w->Form().M_Extra->menuAction()->isVisible(), haus);
    EXPECT_EQ(w->Form().TBtn_Lastmatrix_Speichern->isVisible(), haus);
    EXPECT_EQ(einbauteil->isVisibleTo(w.get()), haus);
  }
}

TEST_F(MainWindowTest, InHouseSetUpFailureLeavesInHouseMode) {
  auto w =
      Start([](karvelo::StartOptionen& o) { o.Hausmodus = true; },
            [](TF_Main& f) {
              f.Hooks().HausEinrichten = []() -> bool { throw std::runtime_error("no server"); };
            });
  EXPECT_FALSE(w->Programm().Einstellungen().Hausmodus);
  EXPECT_FALSE(Hausmodus());
  EXPECT_FALSE(w->Form().M_MErm->isVisible());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(MainWindowTest, ReportFolderIsCreatedWithItsParentsBelowHome) {
  auto w = Start();
  const QString ordner = QString::fromStdString(w->BerichtOrdner());
  EXPECT_TRUE(ordner.startsWith(home_.path() + "/TempPDF/"));
  EXPECT_TRUE(QDir(ordner).exists());
}

TEST_F(MainWindowTest, CloseQueryAnswers) {
  struct Fall {
    const char* name;
    QMessageBox::StandardButton antwort;
    bool speichernAbbrechen;
    bool geschlossen;
  };
  const Fall faelle[] = {
      {"yes, save cancelled", QMessageBox::Yes, true, false},
      {"no", QMessageBox::No, false, true},
      {"cancel", QMessageBox::Cancel, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto w = Start();
    // A project is open: closing releases its lock.
    const QString projekt = home_.filePath("offen.krv");
    ASSERT_TRUE(w->Editor().Projekt().DateiSpeichern(projekt.toStdString()).Ok());
    ASSERT_TRUE(QFile::exists(projekt + ".temp"));
    // The question comes only after a change.
    w->Editor().Projekt().FT.Aktuell().PlattenName = "Nord 8";
    w->show();
    script_.AnswerMessage(f.antwort);
    if (f.speichernAbbrechen) script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, QString());
    w->Form().M_Close->trigger();
    EXPECT_EQ(w->isVisible(), !f.geschlossen);
    EXPECT_EQ(QFile::exists(projekt + ".temp"), !f.geschlossen);
    ASSERT_FALSE(script_.Calls().empty());
    const auto& frage = script_.Calls().front();
    EXPECT_EQ(frage.text, "Möchten Sie die Daten vor dem Schließen abspeichern?");
    EXPECT_EQ(frage.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(frage.defaultButton, QMessageBox::Yes);
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(script_.Unexpected().isEmpty());
    script_ = ScriptedInteraktion();
  }
}

TEST_F(MainWindowTest, FunctionKeysAreSeenBeforeTheFocusedEditAndConsumed) {
  struct Fall {
    const char* name;
    bool haus;
    Qt::Key taste;
    int bericht;   // 0: no report
    QString text;  // what the edit holds afterwards
  };
  const Fall faelle[] = {
      // clang-format off
      {"F6", false, Qt::Key_F6, 6, ""},   {"F7", false, Qt::Key_F7, 7, ""},
      {"F8", false, Qt::Key_F8, 8, ""},   {"F9 outside in-house mode", false, Qt::Key_F9, 0, ""},
      {"F9 in-house", true, Qt::Key_F9, 9, ""}, {"a letter", false, Qt::Key_A, 0, "a"},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    int bericht = 0;
    int tastenImEdit = 0;
    QLineEdit* edit = nullptr;
    auto w = Start([&](karvelo::StartOptionen& o) { o.Hausmodus = f.haus; },
                   [&](TF_Main& fenster) {
                     fenster.Hooks().EinzelBericht = [&](int t) { bericht = t; };
                     edit = new QLineEdit(fenster.Form().PC_Eingaben);
                     fenster.Form().PC_Eingaben->addTab(edit, "TE");
                   });
    struct Zaehler : QObject {
      int* n;
      explicit Zaehler(int* z) : n(z) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++*n;
        return false;
      }
    } zaehler(&tastenImEdit);
    edit->installEventFilter(&zaehler);
    w->show();
    edit->setFocus();
    QTest::keyClick(edit, f.taste);
    EXPECT_EQ(bericht, f.bericht);
    EXPECT_EQ(edit->text(), f.text);
    EXPECT_EQ(tastenImEdit, f.bericht == 0 && f.taste == Qt::Key_A ? 1 : 0);
  }
}

TEST_F(MainWindowTest, LanguageSwitchChangesCaptionsAndThePagesTexts) {
  QComboBox* zone = nullptr;
  QComboBox* gelaende = nullptr;
  auto w = Start({}, [&](TF_Main& f) {
    zone = Combo(f, "CB_W_Windlastzone");
    gelaende = Combo(f, "CB_W_Gelaendeart");
  });
  EXPECT_EQ(w->Form().M_Datei->title(), "Datei");
  EXPECT_EQ(w->Form().M_Close->text(), "Schließen");
  // The restraint page's length list names its special item in the
  // language.
  auto* laenge =
      qobject_cast<QComboBox*>(w->Seite(karvelo::Familie::EJ).Control("CB_PKE_ProfilLaenge"));
  ASSERT_NE(laenge, nullptr);
  EXPECT_EQ(laenge->itemText(laenge->count() - 1), "Sonderlänge");
  EXPECT_EQ(zone->itemText(4), "Sonstige");
  EXPECT_EQ(gelaende->count(), 1);
  auto* kanalName =
      qobject_cast<QLabel*>(w->Seite(karvelo::Familie::VKA).Control("LB_VKA_U_Zug_Nachweis"));
  ASSERT_NE(kanalName, nullptr);
  EXPECT_EQ(kanalName->text(), "5.7 Kegelförmiger Betonausbruch");

  w->Form().M_VKA->trigger();
  w->Form().MLangEng->trigger();
  // The channel results follow the language at once.
  EXPECT_EQ(kanalName->text(), "5.7 Concrete cone failure");
  EXPECT_EQ(w->Form().M_Datei->title(), "File");
  EXPECT_EQ(w->Form().M_Close->text(), "Close");
  EXPECT_EQ(w->Form().MSprache->title(), "Sprache / Language");
  EXPECT_EQ(w->Form().PC_Anker->tabText(0), "Panel hanger");
  EXPECT_EQ(laenge->itemText(laenge->count() - 1), "Custom length");
  // The channel page's cover check in the language.
  auto* deckung = qobject_cast<QLabel*>(
      w->Seite(karvelo::Familie::VKA).Control("LB_VKA_Betondeckung_Kontrolle"));
  ASSERT_NE(deckung, nullptr);
  EXPECT_TRUE(deckung->text() == "Concrete covering sufficient" ||
              deckung->text() == "Concrete covering not sufficient")
      << deckung->text().toStdString();
  EXPECT_EQ(zone->count(), 5);
  EXPECT_EQ(zone->itemText(4), "Other");
  EXPECT_EQ(gelaende->itemText(0), "Inland");
  // Tool buttons follow the language; their hints stay German.
  EXPECT_EQ(w->Form().TBtn_New->text(), "New panel");
  EXPECT_EQ(w->Form().TBtn_Lastmatrix_Speichern->text(), "Save load matrix");
  EXPECT_EQ(w->Form().TBtn_Zentrieren->toolTip(), "Grafik zentrieren");

  w->Form().MLangGer->trigger();
  EXPECT_EQ(w->Form().TBtn_New->text(), "Neue Platte");
  EXPECT_EQ(w->Form().M_Datei->title(), "Datei");
  EXPECT_EQ(w->Form().PC_Anker->tabText(2), "Ankerschiene");
  EXPECT_EQ(laenge->itemText(laenge->count() - 1), "Sonderlänge");
  EXPECT_EQ(kanalName->text(), "5.7 Kegelförmiger Betonausbruch");
}

TEST_F(MainWindowTest, WindCombosIgnoreTypedCharacters) {
  QComboBox* hd = nullptr;
  auto w = Start({}, [&](TF_Main& f) { hd = Combo(f, "CB_W_hd"); });
  w->show();
  ASSERT_EQ(hd->count(), 3);
  hd->setCurrentIndex(0);
  hd->setFocus();
  QTest::keyClicks(hd, "1<");
  EXPECT_EQ(hd->currentIndex(), 0);
}

// Every command has its hook; printing needs the print dialog besides (not
// registered here). A command calls its hook for the family shown.
TEST_F(MainWindowTest, CommandsCallTheirHooksAndPrintWaitsForItsDialog) {
  auto w = Start();
  EXPECT_TRUE(w->Form().M_Neu->isEnabled());
  EXPECT_FALSE(w->Form().M_Drucken->isEnabled());
  EXPECT_FALSE(w->Form().TBtn_Print->isEnabled());
  EXPECT_TRUE(w->Form().TBtn_Details->isEnabled());
  EXPECT_TRUE(w->Form().M_Close->isEnabled());
  EXPECT_TRUE(w->Form().MLangEng->isEnabled());

  int neu = 0;
  auto v = Start({}, [&](TF_Main& f) {
    f.Hooks().NeuesObjekt = [&](karvelo::Familie fam) {
      EXPECT_EQ(fam, karvelo::Familie::EJ);
      ++neu;
    };
  });
  v->Form().M_PKE->trigger();
  EXPECT_EQ(v->Form().PC_Anker->currentWidget(), v->Form().TS_PKE);
  EXPECT_TRUE(v->Form().M_PKE->isChecked());
  EXPECT_FALSE(v->Form().M_PKH->isChecked());
  v->Form().TBtn_New->trigger();
  EXPECT_EQ(neu, 1);
}

// A part that did not plug in is found when the window is made, before the
// creation step does anything, not when its command is first used.
TEST_F(MainWindowTest, EmptyHookStopsTheCreationStepAndIsNamed) {
  karvelo::test::TestHauptfenster w(karvelo::test::TestOptionen(programm_, home_, false));
  bool technischeDaten = false;
  w.Hooks().TechnischeDatenSetzen = [&] { technischeDaten = true; };
  karvelo::test::LeereHooksFuellen(w);
  w.Hooks().WindDruckZeichnen = nullptr;
  try {
    w.FormCreate();
    ADD_FAILURE() << "the window started with an empty hook";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "main window hook WindDruckZeichnen is not set");
  }
  EXPECT_FALSE(technischeDaten);
  EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(MainWindowTest, ErrorInACommandIsShownAndTheWindowGoesOn) {
  auto w = Start({}, [](TF_Main& f) {
    f.Hooks().NeuesObjekt = [](karvelo::Familie) { throw std::runtime_error("kaputt"); };
  });
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_Neu->trigger();
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Critical);
  EXPECT_EQ(script_.Calls()[0].text, "kaputt");
  EXPECT_TRUE(w->Form().M_Neu->isEnabled());
}

// A web link is an address, not a file: the message says so and names it.
TEST_F(MainWindowTest, WebLinkFailureNamesTheAddress) {
  auto w = Start();
  script_.AnswerUrl(false);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().MKatalog->trigger();
  ASSERT_EQ(script_.Calls().size(), 2u);
  EXPECT_EQ(script_.Calls()[0].text, "https://www.brekkstad.example/katalog.pdf");
  EXPECT_EQ(script_.Calls()[1].messageKind, karvelo::MessageKind::Warning);
  EXPECT_EQ(script_.Calls()[1].text,
            "Die Adresse konnte nicht geöffnet werden:\n"
            "https://www.brekkstad.example/katalog.pdf");
  script_.AnswerUrl(true);
  w->Form().MUpdates->trigger();
  EXPECT_EQ(script_.Calls().size(), 3u);
}

TEST_F(MainWindowTest, ViewGesturesOnTheRecordingView) {
  auto w = Start();
  w->resize(1000, 700);
  w->show();
  TGrafik& g = *w->GrafikAusgabe();
  QWidget* p = w->P_Grafik();
  EXPECT_FALSE(w->Scrollen);

  Rad(p, 120, 1);
  EXPECT_NUM_NEAR(g.distance, 10.0, 1e-6);  // no click into the view yet

  Maus(p, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(w->Scrollen);
  EXPECT_EQ(w->focusWidget(), p);
  Rad(p, 120, 2);
  EXPECT_NUM_NEAR(g.distance, 10.0 - 0.06, 1e-6);

  Maus(p, QEvent::MouseMove, {110, 60}, Qt::NoButton, Qt::LeftButton);
  EXPECT_NUM_NEAR(g.posX, 1.0, 1e-6);
  EXPECT_NUM_NEAR(g.posY, -0.5, 1e-6);
  EXPECT_NUM_NEAR(g.angle_y, 220.0, 1e-6);

  Maus(p, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
  Maus(p, QEvent::MouseMove, {50, 10}, Qt::NoButton, Qt::RightButton);
  EXPECT_NUM_NEAR(g.angle_y, 230.0, 1e-6);
  Maus(p, QEvent::MouseMove, {50, 200}, Qt::NoButton, Qt::RightButton);  // vertical only
  EXPECT_NUM_NEAR(g.angle_y, 230.0, 1e-6);
  EXPECT_NUM_NEAR(g.angle_x, 0.0, 1e-6);

  // Both buttons: the left one wins, the view pans and does not turn.
  Maus(p, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
  Maus(p, QEvent::MouseMove, {100, 0}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_NUM_NEAR(g.posX, 2.0, 1e-6);
  EXPECT_NUM_NEAR(g.angle_y, 230.0, 1e-6);

  // Entering a project tree gives the wheel back to the trees.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(w->Form().TV_Projekt, &enter);
  EXPECT_FALSE(w->Scrollen);
  Rad(p, 120, 3);
  EXPECT_NUM_NEAR(g.distance, 10.0 - 0.06, 1e-6);
}

TEST_F(MainWindowTest, TimerTurnsTheViewOnlyWithAutomaticRotationAndRendersThePanel) {
  auto w = Start();
  TGrafik& g = *w->GrafikAusgabe();
  karvelo::GlApiRecorder& gl = *w->Recorder();
  EXPECT_EQ(w->Timer_Grafik()->interval(), 10);
  // A still view needs no timer.
  EXPECT_FALSE(w->Timer_Grafik()->isActive());
  gl.ClearOps();
  w->Timer_GrafikTimer();
  EXPECT_NUM_NEAR(g.angle_y, 220.0, 1e-6);
  EXPECT_EQ(gl.Calls("Clear").size(), 1u);
  EXPECT_GT(gl.Calls("Begin").size(), 0u);  // the current hanger panel
  EXPECT_EQ(gl.GetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(gl.ModelviewStackDepth(), 1);

  w->Form().M_AutomatischDrehen->trigger();
  EXPECT_TRUE(w->Drehen);
  EXPECT_TRUE(w->Form().M_AutomatischDrehen->isChecked());
  EXPECT_TRUE(w->Timer_Grafik()->isActive());
  w->Timer_GrafikTimer();
  w->Timer_GrafikTimer();
  EXPECT_NUM_NEAR(g.angle_y, 220.5, 1e-6);
  w->Form().M_AutomatischDrehen->trigger();
  EXPECT_FALSE(w->Drehen);
  EXPECT_FALSE(w->Form().M_AutomatischDrehen->isChecked());
  EXPECT_FALSE(w->Timer_Grafik()->isActive());
}

// A still view draws no frame: over an idle second nothing is drawn; a
// change (a turn, an input) draws one frame, not one per request; turning by
// itself draws continuously until it is switched off.
TEST_F(MainWindowTest, StillViewDrawsNoFrameUntilSomethingChanges) {
  auto w = Start();
  w->show();
  KARVELO_WARTEN_BIS(w->BilderGezeichnet() >= 1);  // the first frame after the start
  QTest::qWait(50);
  const int64_t start = w->BilderGezeichnet();
  QTest::qWait(1000);
  EXPECT_EQ(w->BilderGezeichnet(), start);

  // (A frame is waited for, not a span of time: on a loaded machine the
  // timer's ticks come late; what counts is that one frame comes and no
  // second one.)
  w->GrafikAusgabe()->UpdateWorld(0, 4);
  w->NeuZeichnen();
  w->NeuZeichnen();
  KARVELO_WARTEN_BIS(w->BilderGezeichnet() >= start + 1);
  QTest::qWait(50);
  EXPECT_EQ(w->BilderGezeichnet(), start + 1);

  // A key typed anywhere in the program may have changed the object.
  QTest::keyClick(w->Form().TV_Projekt, Qt::Key_Down);
  KARVELO_WARTEN_BIS(w->BilderGezeichnet() >= start + 2);
  QTest::qWait(50);
  EXPECT_EQ(w->BilderGezeichnet(), start + 2);

  w->Form().M_AutomatischDrehen->trigger();
  KARVELO_WARTEN_BIS(w->BilderGezeichnet() > start + 10);
  w->Form().M_AutomatischDrehen->trigger();
  // Switched off: at most the frame already asked for comes.
  const int64_t beimAus = w->BilderGezeichnet();
  QTest::qWait(200);
  EXPECT_LE(w->BilderGezeichnet(), beimAus + 1);
}

// "Zentrieren" and every change of the family shown turn the view to its
// start and fit it to the current object of the family shown: as far away
// and panned as the view's own fit for the view's size says.
TEST_F(MainWindowTest, CentringAndAChangeOfFamilyFitTheViewToTheCurrentObject) {
  auto w = Start();
  w->resize(1000, 700);
  w->show();
  TGrafik& g = *w->GrafikAusgabe();
  auto passt = [&](const TFertigteilBasis& o) {
    const QSize s = w->P_Grafik()->size();
    const TGrafik::Kamera k = g.Einpassung(s.width(), s.height(), &o);
    EXPECT_EQ(g.AktuelleKamera(), k);
    EXPECT_EQ(g.angle_y, TGrafik::kStartWinkel);
    EXPECT_EQ(g.angle_x, 0);
  };
  TFertigteilHZ& platte = w->Editor().Projekt().FT.Aktuell();
  platte.SetHoehe(2500);
  platte.SetBreite(6000);
  g.Move(50, 50);
  g.UpdateWorld(0, 8);
  w->Form().TBtn_Zentrieren->trigger();
  passt(platte);
  const float weitePlatte = g.distance;

  // Switching the family fits the view to the new family's object.
  ASSERT_TRUE(w->Editor().Projekt().FM.Aktuell().SchieneSetzen("VKA-CE 28/15", 1050));
  g.Zoom(5);
  g.Move(10, 0);
  w->Form().M_VKA->trigger();
  passt(w->Projekt().FM.Aktuell());
  EXPECT_NE(g.distance, weitePlatte);
}

// After an input the page shows the object anew: the view is fitted again
// only when the object's size changed, so a view the user turned stays as
// it is while nothing about the size changed.
TEST_F(MainWindowTest, AnInputFitsTheViewAnewOnlyWhenTheObjectsSizeChanged) {
  auto w = Start();
  w->resize(1000, 700);
  w->show();
  TGrafik& g = *w->GrafikAusgabe();
  TFertigteilHZ& platte = w->Editor().Projekt().FT.Aktuell();
  w->Form().TBtn_Zentrieren->trigger();
  g.UpdateWorld(0, 40);
  const TGrafik::Kamera gedreht = g.AktuelleKamera();
  w->Seite(karvelo::Familie::HZ).ObjektZeigen();
  EXPECT_EQ(g.angle_y, TGrafik::kStartWinkel + 10);
  EXPECT_EQ(g.AktuelleKamera(), gedreht);

  platte.SetHoehe(platte.GetHoehe() * 2);
  w->Seite(karvelo::Familie::HZ).ObjektZeigen();
  const QSize s = w->P_Grafik()->size();
  EXPECT_EQ(g.AktuelleKamera(), g.Einpassung(s.width(), s.height(), &platte));
  EXPECT_EQ(g.angle_y, TGrafik::kStartWinkel);
}

TEST_F(MainWindowTest, RenderDrawsTheCurrentObjectOfTheFamilyShown) {
  auto w = Start();
  const TFertigteilBasis* gezeichnet = nullptr;
  w->GrafikAusgabe()->SzeneAnmelden(
      {"alle", [](const TFertigteilBasis&) { return true; }, 1000, false,
       [&](TGrafik&, const TFertigteilBasis& f, int32_t) { gezeichnet = &f; }},
      true);
  struct Fall {
    QAction* menu;
    const TFertigteilBasis* objekt;
  };
  const Fall faelle[] = {{w->Form().M_PKE, &w->Projekt().FE.Aktuell()},
                         {w->Form().M_VKA, &w->Projekt().FM.Aktuell()},
                         {w->Form().M_PKH, &w->Projekt().FT.Aktuell()}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.menu->objectName().toStdString());
    f.menu->trigger();
    w->Render();
    EXPECT_EQ(gezeichnet, f.objekt);
  }
}

TEST_F(MainWindowTest, ClosingWithNoRemovesOnlyTheProgramsOwnLock) {
  auto w = Start();
  const QString eigene = home_.filePath("eigen.krv");
  const QString fremde = home_.filePath("fremd.krv.temp");
  {
    QFile f(fremde);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("gesperrt: fremd.krv\r\n");
  }
  ASSERT_TRUE(w->Editor().Projekt().DateiSpeichern(eigene.toStdString()).Ok());
  ASSERT_TRUE(QFile::exists(eigene + ".temp"));
  w->show();
  script_.AnswerMessage(QMessageBox::No);
  w->Form().M_Close->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(QFile::exists(eigene + ".temp"));
  EXPECT_TRUE(QFile::exists(eigene));
  EXPECT_TRUE(QFile::exists(fremde));
}

TEST_F(MainWindowTest, CommandLineProjectIsOpenedThroughTheDocument) {
  const QString pfad = home_.filePath("start.krv");
  {
    karvelo::Dokument anderes;
    anderes.FT.Aktuell().PlattenName = "Platte vom Band";
    anderes.FT.Aktuell().SetHoehe(4000);
    anderes.FT.Aktuell().Neuberechnen();
    ASSERT_TRUE(anderes.DateiSpeichern(pfad.toStdString()).Ok());
  }  // its lock is released
  auto w = Start([&](karvelo::StartOptionen& o) { o.Argumente = {pfad}; });
  EXPECT_EQ(w->Projekt().FT.Aktuell().PlattenName, "Platte vom Band");
  EXPECT_TRUE(w->windowTitle().endsWith(QString(55, ' ') + pfad));
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Platte vom Band");
  EXPECT_TRUE(QFile::exists(pfad + ".temp"));
  // The hanger page shows the panel read (4 m × 4 m × 120 mm: 48 kN).
  auto* gesamt = qobject_cast<QLabel*>(w->Seite(karvelo::Familie::HZ).Control("LB_Gesamtlast"));
  ASSERT_NE(gesamt, nullptr);
  EXPECT_EQ(gesamt->text(), "48,00 kN");
  EXPECT_TRUE(script_.Calls().empty());
}

// The current panel's name above the 3D view must not take its width from
// the name: a long name ("Fassadenplatte Südgiebel Öffnungsreihe 3") widened
// the view and squeezed the input and result pages.
TEST_F(MainWindowTest, LongPanelNameLeavesThePagesTheirWidth) {
  auto w = Start();
  w->resize(1400, 900);
  w->show();
  QTest::qWait(20);
  const int seite = w->Form().PC_Ergebnisse->width();
  const int rechts = w->Form().P_Rechts->width();
  w->Form().LB_AktuellePlatte->setText(
      "Fassadenplatte Südgiebel Öffnungsreihe 3 mit Aufdickung über die ganze Plattenlänge");
  QTest::qWait(20);
  EXPECT_EQ(w->Form().PC_Ergebnisse->width(), seite);
  EXPECT_EQ(w->Form().P_Rechts->width(), rechts);
}

TEST_F(MainWindowTest, UnreadableCommandLineProjectShowsTheErrorAndStopsThere) {
  // A folder where the file should be: it cannot be read.
  const QString pfad = home_.filePath("kaputt.krv");
  ASSERT_TRUE(QDir(home_.path()).mkdir("kaputt.krv"));
  script_.AnswerMessage(QMessageBox::Ok);
  auto w = Start([&](karvelo::StartOptionen& o) { o.Argumente = {pfad}; });
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Critical);
  // The pages keep showing the default objects.
  auto* gesamt = qobject_cast<QLabel*>(w->Seite(karvelo::Familie::HZ).Control("LB_Gesamtlast"));
  ASSERT_NE(gesamt, nullptr);
  EXPECT_EQ(gesamt->text(), "36,00 kN");
  EXPECT_TRUE(w->DateiPfad.isEmpty());
  EXPECT_FALSE(QFile::exists(pfad + ".temp"));
}

TEST_F(MainWindowTest, CommandLineProjectHeldByAnotherInstanceIsRefused) {
  const QString pfad = home_.filePath("belegt.krv");
  karvelo::Dokument anderes;
  ASSERT_TRUE(anderes.DateiSpeichern(pfad.toStdString()).Ok());  // keeps its lock
  script_.AnswerMessage(QMessageBox::Ok);
  auto w = Start([&](karvelo::StartOptionen& o) { o.Argumente = {pfad}; });
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].text, "Diese Datei ist bereits geöffnet.");
  EXPECT_TRUE(w->DateiPfad.isEmpty());
  EXPECT_FALSE(w->windowTitle().contains(pfad));
}

// Opening and saving onto a file with a lock nobody holds any more, or one
// another instance holds: the box's kind, buttons and preset button, and
// what its answer decides: whether the file's project is open, or whether
// the project was saved (the save question before leaving it answers so).
TEST_F(MainWindowTest, TheBoxesOfALockFoundAndWhatTheirAnswerDecides) {
  struct Fall {
    const char* was;
    bool speichern;  // else open
    bool gehalten;   // else a stale lock
    QMessageBox::StandardButton antwort;
    karvelo::MessageKind art;
    QMessageBox::StandardButtons knoepfe;
    QMessageBox::StandardButton vorgabe;
    int32_t frage;  // the string asked, 0: the message of a file open elsewhere
    bool erreicht;
  };
  const QMessageBox::StandardButtons jaNein = QMessageBox::Yes | QMessageBox::No;
  const Fall faelle[] = {
      {"open, stale, No", false, false, QMessageBox::No, karvelo::MessageKind::Question, jaNein,
       QMessageBox::No, 9032, false},
      {"open, stale, Yes", false, false, QMessageBox::Yes, karvelo::MessageKind::Question, jaNein,
       QMessageBox::No, 9032, true},
      {"open, held", false, true, QMessageBox::Ok, karvelo::MessageKind::Information,
       QMessageBox::Ok, QMessageBox::Ok, 0, false},
      {"save, stale, No", true, false, QMessageBox::No, karvelo::MessageKind::Question, jaNein,
       QMessageBox::No, 9031, false},
      {"save, stale, Yes", true, false, QMessageBox::Yes, karvelo::MessageKind::Question, jaNein,
       QMessageBox::No, 9031, true},
      {"save, held", true, true, QMessageBox::Ok, karvelo::MessageKind::Information,
       QMessageBox::Ok, QMessageBox::Ok, 0, false},
  };
  int n = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const QString pfad = home_.filePath(QStringLiteral("sperre%1.krv").arg(++n));
    std::unique_ptr<karvelo::Dokument> anderes = std::make_unique<karvelo::Dokument>();
    anderes->FT.Aktuell().PlattenName = "Fremd";
    ASSERT_TRUE(anderes->DateiSpeichern(pfad.toStdString()).Ok());
    if (!f.gehalten) {
      anderes.reset();  // its lock goes; one is left as by a program that ended
      QFile sperre(pfad + ".temp");
      ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
      sperre.write(("gesperrt: " + pfad + "\r\n").toUtf8());
    }
    auto w = Start();
    w->Editor().Projekt().FT.Aktuell().PlattenName = "Nord 9";  // a change
    if (f.speichern) {
      // Leaving the project: Yes saves, under a name asked for, replacing
      // the file found.
      script_.AnswerMessage(QMessageBox::Yes);
      script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, pfad);
      script_.AnswerMessage(QMessageBox::Yes);
      script_.AnswerMessage(f.antwort);
      EXPECT_EQ(w->AenderungenSichern(5), f.erreicht);
    } else {
      script_.AnswerMessage(f.antwort);
      w->ProjektOeffnen(pfad);
      EXPECT_EQ(w->Projekt().FT.Aktuell().PlattenName, f.erreicht ? "Fremd" : "Nord 9");
    }
    EXPECT_TRUE(script_.AllAnswered());
    EXPECT_TRUE(script_.Unexpected().isEmpty());
    ASSERT_FALSE(script_.Calls().empty());
    const ScriptedInteraktion::Call& box = script_.Calls().back();
    EXPECT_EQ(box.messageKind, f.art);
    EXPECT_EQ(box.buttons, f.knoepfe);
    EXPECT_EQ(box.defaultButton, f.vorgabe);
    if (f.frage != 0) {
      EXPECT_EQ(box.text, QString::fromStdString(GetStringFromResource(f.frage, 0)) + "\n" + pfad);
    } else {
      // A refused save says that nothing was saved.
      EXPECT_EQ(box.text,
                f.speichern
                    ? "Diese Datei ist bereits geöffnet. Das Projekt wurde nicht gespeichert."
                    : "Diese Datei ist bereits geöffnet.");
    }
    EXPECT_EQ(w->DateiPfad == pfad, f.erreicht);
    EXPECT_EQ(w->UngesicherteAenderungen(), !f.erreicht);
  }
}

// Opening recalculates the objects and hands a carried panel's loads to its
// carriers, and a project's stored results may differ from what the program
// computes now: the project counts as saved as the pages show it, so
// opening it and closing again asks nothing.
TEST_F(MainWindowTest, AProjectOpenedCountsAsSavedAsItsPagesShowIt) {
  // The first panel has lower dowels and the second takes their loads, but
  // the second's stored additional loads are those of before: opening
  // passes the first panel's loads on.
  const QString pfad = home_.filePath("verknuepft.krv");
  {
    karvelo::Dokument quelle;
    karvelo::Objektliste<TFertigteilHZ>& ft = quelle.FT;
    ft[0].BauteileInit("DS", "H1", "VD");
    ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    ft[1].PlattenName = "Unten";
    ft[1].SetZusPlatte(0, ft[0].PlattenName);
    ft[0].SetVerbindung(1);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string text = quelle.DateiText();
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray bytes = datei.readAll();
  karvelo::Dokument gelesen;
  ASSERT_TRUE(gelesen.AusText(std::string_view(bytes.constData(), std::size_t(bytes.size()))).Ok());

  // What makes the case: the project read is not the file's text.
  ASSERT_NE(gelesen.DateiText(), std::string(bytes.constData(), std::size_t(bytes.size())));

  auto w = Start();
  w->ProjektOeffnen(pfad);
  ASSERT_EQ(w->DateiPfad, pfad);
  // Opening tells the loads taken afresh, and nothing else.
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Information);
  EXPECT_TRUE(script_.Calls()[0].text.contains(QStringLiteral("Unten")));
  EXPECT_FALSE(w->UngesicherteAenderungen());
  w->show();
  w->Form().M_Close->trigger();
  EXPECT_FALSE(w->isVisible());
  // Closing asks nothing.
  EXPECT_EQ(script_.Calls().size(), 1u);
}

TEST_F(MainWindowTest, SaveAsAsksTheNameAppendsTheExtensionAndAsksBeforeReplacing) {
  auto w = Start();
  const QString vorhanden = home_.filePath("da.krv");
  {
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alt");
  }
  // First a file that exists (declined), then a new name without extension.
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, vorhanden);
  script_.AnswerMessage(QMessageBox::No);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("neu"));
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
  ASSERT_GE(script_.Calls().size(), 2u);
  EXPECT_EQ(script_.Calls()[1].text,
            "Die Datei existiert bereits. Möchten Sie diese Datei überschreiben?");
  const QString neu = home_.filePath("neu.krv");
  EXPECT_EQ(w->DateiPfad, neu);
  EXPECT_TRUE(QFile::exists(neu));
  EXPECT_TRUE(w->windowTitle().endsWith(neu));
  QFile alt(vorhanden);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), "alt");

  // Save goes to the open path without a dialog.
  const auto vorher = script_.Calls().size();
  w->Form().M_Speichern->trigger();
  EXPECT_EQ(script_.Calls().size(), vorher);
}

TEST_F(MainWindowTest, CloseQueryYesSavesAndCloses) {
  auto w = Start();
  w->Editor().Projekt().FT.Aktuell().PlattenName = "Nord 8";  // a change: the question comes
  w->show();
  script_.AnswerMessage(QMessageBox::Yes);
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("ende.krv"));
  w->Form().M_Close->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(QFile::exists(home_.filePath("ende.krv")));
  EXPECT_FALSE(QFile::exists(home_.filePath("ende.krv.temp")));  // released on closing
}

TEST_F(MainWindowTest, DefaultObjectsAreNamedAndTheirPairsShareTheInventorysDetailName) {
  for (bool englisch : {false, true}) {
    SCOPED_TRACE(englisch);
    if (englisch) Datei("Lan.ini", "[Vorbelegung]\nSprache=10000\n");
    auto w = Start();
    karvelo::Dokument& d = w->Editor().Projekt();
    EXPECT_EQ(d.FT.Anzahl(), 1);
    EXPECT_EQ(d.FT.Aktuell().PlattenName, englisch ? "Panel 1" : "Platte 1");
    EXPECT_EQ(d.FE.Aktuell().PlattenName, englisch ? "Parapet 1" : "Brüstung 1");
    const TFertigteilHZ& ft = d.FT.Aktuell();
    const std::string hanger = d.DetailKontrolle(ft.PKH1().GetAnkerName(), ft.PKH1().Einbauteil);
    EXPECT_FALSE(hanger.empty());
    EXPECT_EQ(ft.PKH1().DetailName, hanger);
    EXPECT_EQ(ft.PKH2().DetailName, hanger);
    EXPECT_EQ(ft.DZo1().DetailName, ft.DZo2().DetailName);
    EXPECT_EQ(ft.DZu1().DetailName, ft.DZu2().DetailName);
  }
}

}  // namespace

namespace {

TEST(FensterTest, StartGeometryFitsTheAvailableAreaAndIsCentred) {
  const QMargins rahmen(8, 36, 8, 8);
  struct Fall {
    const char* name;
    QSize form;
    QRect verfuegbar;
    QRect erwartet;
  };
  const Fall faelle[] = {
      // 1260 x 900 on a 1280 x 1024 screen at 125 %: 1024 x 819 logical pixels
      // less a task bar.
      {"scaled screen", {1260, 900}, {0, 0, 1024, 779}, {8, 36, 1008, 735}},
      {"roomy screen", {1260, 900}, {0, 0, 1920, 1040}, {330, 84, 1260, 900}},
      {"second screen", {1260, 900}, {1920, 0, 1280, 984}, {1930, 56, 1260, 900}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(karvelo::StartGeometrie(f.form, f.verfuegbar, rahmen), f.erwartet);
  }
}

TEST_F(MainWindowTest, WindowStartsWithinTheScreen) {
  auto w = Start();
  karvelo::FensterEinpassen(*w);
  w->show();
  QTest::qWait(20);
  const QRect verfuegbar = w->screen()->availableGeometry();
  // The offscreen screen (800 x 600) is narrower than the window's minimum;
  // a screen of 1024 logical pixels (1280 at 125 %) takes the minimum.
  EXPECT_LE(w->minimumSizeHint().width(), 1024 - 16);
  EXPECT_LE(w->width(), std::max(verfuegbar.width(), w->minimumSizeHint().width()));
  EXPECT_LE(w->height(), verfuegbar.height());
  EXPECT_TRUE(verfuegbar.contains(w->geometry().center()));
}

}  // namespace
