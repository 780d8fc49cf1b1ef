// The anchor-channel page in the real main window: the default element on
// every sheet with all its checks, the screw rows made at run time and
// their handlers (spacing questions, loads, delete, gap closing), the
// inputs of the four sheets, the language switch, and screenshots.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"
#include "pages/SeitenAnsicht.h"
#include "pages/VKA_Ansicht.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class VKA_SeiteTest : public karvelo::test::FensterTest {
 protected:
  std::vector<Familie> eintraege_;

  std::unique_ptr<TF_Main> Start() {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, false));
    karvelo::SeitenAnschliessen(*w, w->Programm());
    w->Hooks().BaumEintragNeu = [this](const karvelo::TBaumEintrag& e) {
      eintraege_.push_back(e.F);
    };
    karvelo::test::LeereHooksFuellen(*w);
    EXPECT_TRUE(w->FormCreate());
    return w;
  }

  static karvelo::TVKAController& Seite(TF_Main& w) {
    return static_cast<karvelo::TVKAController&>(w.Seite(Familie::VKA));
  }
  static TSchieneFertigteil& Element(TF_Main& w) { return w.Editor().Projekt().FM.Aktuell(); }
  template <class T = QWidget>
  static T* Control(TF_Main& w, const char* name) {
    QWidget* c = w.Seite(Familie::VKA).Control(name);
    if (c == nullptr) c = Seite(w).ZeilenControl(name);
    auto* t = qobject_cast<T*>(c);
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  static QString Text(TF_Main& w, const char* name) {
    QWidget* c = Control(w, name);
    if (auto* lb = qobject_cast<QLabel*>(c)) return lb->text();
    if (auto* te = qobject_cast<QLineEdit*>(c)) return te->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    ADD_FAILURE() << name;
    return {};
  }
  // Types into an edit of the page or of a screw row and leaves it.
  static void Eingeben(TF_Main& w, const char* name, const QString& text) {
    auto* te = Control<QLineEdit>(w, name);
    ASSERT_NE(te, nullptr);
    te->setText(text);
    te->setModified(true);  // the user's text: leaving commits it
    karvelo::TEingabeRahmen& rahmen = Seite(w).ZeilenControl(name) != nullptr
                                          ? Seite(w).ZeilenEingaben()
                                          : w.Seite(Familie::VKA).Eingaben();
    ASSERT_TRUE(rahmen.Uebernehmen(*te)) << name;
  }
  static void Waehlen(TF_Main& w, const char* name, const QString& item) {
    auto* cb = Control<QComboBox>(w, name);
    ASSERT_NE(cb, nullptr);
    const int i = cb->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    cb->setCurrentIndex(i);
    emit cb->activated(i);
  }
  static QColor Hintergrund(TF_Main& w, const char* name) {
    return Control(w, name)->palette().color(QPalette::Base);
  }
};

// The percentage a group shows for a utilisation.
std::string Prozent(float wert) {
  return wert == 0 ? std::string() : karvelo::ProzentText(wert, " %");
}

}  // namespace

// --- Start and results --------------------------------------------------------------------------

TEST_F(VKA_SeiteTest, StartShowsTheDefaultElementWithEveryCheckAsTheModelComputesIt) {
  auto w = Start();
  TSchieneFertigteil e;  // the model's own default element, computed apart
  const TAnkerschiene& vka = e.VKA;
  int32_t id = 0;
  bool parallel = false;
  int32_t modus = 0, pos = 0;
  struct Gruppe {
    const char* name;
    float wert;
  };
  const std::string schiene = vka.GetName();
  const float hebel = e.VTR.GetHebelarm();
  const Gruppe gruppen[] = {
      {"LB_VKA_Zug_Anker_Wert", vka.Stahlversagen_Bolzen_Zug()},
      {"LB_VKA_Zug_Verbindung_Wert", vka.Verbindung_Schiene_Bolzen_Zug()},
      {"LB_VKA_Zug_Aufbiegen_Wert", vka.Aufbiegen_Zug_Relevant(e.Schraubenraster, e.ZugLast, id)},
      {"LB_VKA_Zug_Schraube_Wert", e.VTR.Stahlversagen_Zug(3.0f, schiene)},
      {"LB_VKA_Zug_Durchbiegung_Wert", vka.Biegung_Ankerschiene(e.ZugLast, e.Schraubenraster)},
      {"LB_VKA_Zug_Herausziehen_Wert", e.Herausziehen_Betonversagen()},
      {"LB_VKA_Zug_KegelBetonausbruch_Wert", e.Kegelfoermiger_Betonausbruch(id)},
      {"LB_VKA_Zug_BetonSpalten_Wert", e.Beton_Spalten(id)},
      {"LB_VKA_Zug_BetonLokalerAusbruch_Wert", e.LokalerBetonausbruch(id)},
      {"LB_VKA_Zug_Bewehrung_Stahl_Wert", e.Stahlversagen_Zusatzbewehrung_Nachweis()},
      {"LB_VKA_Zug_Bewehrung_Verbund_Wert", e.Verbundversagen_Rueckhaengebewehrung()},
      {"LB_VKA_Quer_oH_Schraube_Wert", e.VTR.Stahlversagen_Quer(1.5f, schiene)},
      {"LB_VKA_Quer_Anker_Wert",
       vka.Querlast_Stahlversagen_Anker(vka.MaxBolzenQuerlast(), karvelo::Hebelarm{hebel})},
      {"LB_VKA_Quer_Anker_Schiene_Wert",
       vka.Querlast_Stahlversagen_Anker_Schiene(vka.MaxBolzenQuerlast(), karvelo::Hebelarm{hebel})},
      {"LB_VKA_Quer_oH_Aufbiegen_Wert",
       vka.Aufbiegen_Quer_Relevant(e.Schraubenraster, e.QuerLast, hebel, id)},
      {"LB_VKA_Quer_mH_Schraube_Wert",
       e.VTR.Stahlversagen_Quer_Max(e.QuerLast, e.ZugLast, schiene, id)},
      {"LB_VKA_Quer_BetonRueckwaertig_Wert", e.Rueckwaertiger_Betonausbruch(id)},
      {"LB_VKA_Quer_Betonkante_Wert", e.Betonkantenbruch(id, parallel)},
      {"LB_VKA_Quer_Bewehrung_Stahl_Wert", e.Querlast_Stahlversagen_Zusatzbewehrung()},
      {"LB_VKA_Quer_Bewehrung_Verbund_Wert", e.Querlast_Verbundversagen_Zusatzbewehrung()},
      {"LB_VKA_Interaktion_Aufbiegen_Wert", e.Interaktion_Lokales_Aufbiegen_Schiene(id, modus)},
      {"LB_VKA_Interaktion_Schraube_Wert", e.Interaktion_Stahlversagen_Schraube(id)},
      {"LB_VKA_Interaktion_Rueckwaertig_Wert",
       e.Interaktion_Stahlversagen_Anker_Schiene(e.Schraubenraster, pos, id, modus)},
      {"LB_VKA_Interaktion_Betonkante_Wert", e.InteraktionBetonStand().Wert},
  };
  int32_t gezeigt = 0;
  for (const Gruppe& g : gruppen) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(Text(*w, g.name).toStdString(), Prozent(g.wert));
    if (g.wert != 0) ++gezeigt;
  }
  EXPECT_GE(gezeigt, 12);  // the default element loads most checks
  EXPECT_EQ(Text(*w, "LB_VKA_SchieneAusgabe"), "VKA-CE 28/15-150 D4");
  EXPECT_EQ(Text(*w, "LB_VKA_SchraubeAusgabe"), "VTR 28/15 M10 A4-70");
  EXPECT_EQ(Text(*w, "LB_VKA_ZulassungNr"), "ETA-00/0000");
  EXPECT_FALSE(Control<QLabel>(*w, "I_VKA_Europa")->pixmap().isNull());

  // The inputs of the default element.
  EXPECT_EQ(Text(*w, "CB_VKA_Schiene"), "VKA-CE 28/15");
  EXPECT_EQ(Text(*w, "CB_VKA_Laenge"), "150");
  EXPECT_EQ(Text(*w, "CB_VKA_Schraube"), "M10");
  EXPECT_FALSE(Control(*w, "CB_VKA_SchraubeMaterial")->isEnabled());
  EXPECT_TRUE(Control<QRadioButton>(*w, "RB_VKA_Designlast")->isChecked());
  EXPECT_EQ(Text(*w, "CB_VKA_staendig"), "1,35");
  EXPECT_EQ(Text(*w, "TE_VKA_c_11"), "40");
  EXPECT_FALSE(Control(*w, "TE_VKA_c_11")->isEnabled());
  EXPECT_EQ(Text(*w, "LB_VKA_c_11_min"), "\u2265 40");
  EXPECT_EQ(Text(*w, "LB_VKA_x_mins_Wert"), "25mm");
  EXPECT_FALSE(Control<QLabel>(*w, "I_VKA_BetonGrafik")->pixmap().isNull());
  // The screw row at start: no screw highlighted (highlights are red).
  const QImage schrauben = Control<QLabel>(*w, "I_VKA_SchraubenGrafik")
                               ->pixmap()
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(schrauben.isNull());
  int rot = 0;
  for (int y = 0; y < schrauben.height(); ++y) {
    for (int x = 0; x < schrauben.width(); ++x) rot += schrauben.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_EQ(rot, 0);

  // Four screw rows, the first one placed.
  EXPECT_EQ(Seite(*w).ZeilenAnzahl(), 4);
  EXPECT_EQ(Text(*w, "VKA_LB_SchraubeLast_3"), "4.");
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_0"), "75");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_0"), "3,00");
  EXPECT_EQ(Text(*w, "VKA_TE_Querlast_0"), "1,50");
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_1"), "0");
  EXPECT_TRUE(Control(*w, "VKA_TE_ZuglastQ_0")->isHidden());  // design loads
  EXPECT_EQ(Control<QPushButton>(*w, "VKA_Btn_LastLoeschen_2")->focusPolicy(), Qt::NoFocus);
}

// 7.4 in its linear form (neither reinforcement) is compared with 1.2: loads
// typed in that give beta_N + beta_V = 1.1 keep the green light and a black
// value, loads beyond 1.2 turn it red; with stirrups alone (the plain sum)
// 1.1 stays red.
TEST_F(VKA_SeiteTest, ConcreteInteractionAboveOneHoldsInTheLinearFormUpTo1_2) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  w->Seite(Familie::VKA).ObjektZeigen();
  const karvelo::Smilies& bilder = w->Bilder();
  const auto pruefen = [&](const char* zug, const char* quer, bool haelt) {
    SCOPED_TRACE(std::string(zug) + " / " + quer);
    Eingeben(*w, "VKA_TE_Zuglast_0", zug);
    Eingeben(*w, "VKA_TE_Querlast_0", quer);
    const float wert = e.InteraktionBetonStand().Wert;
    ASSERT_GT(wert, 1.0f);
    EXPECT_EQ(Text(*w, "LB_VKA_Interaktion_Betonkante_Wert").toStdString(), Prozent(wert));
    EXPECT_EQ(Control<QLabel>(*w, "LB_VKA_Interaktion_Betonkante_Wert")
                  ->palette()
                  .color(QPalette::WindowText),
              haelt ? QColor(0, 0, 0) : QColor(255, 0, 0));
    EXPECT_EQ(Control<QLabel>(*w, "I_VKA_Interaktion_Betonkante")->pixmap().toImage(),
              (haelt ? bilder.B_Gruen : bilder.B_Rot).toImage());
    EXPECT_EQ(Control<QLabel>(*w, "I_VKA_U_Interaktion")->pixmap().toImage(),
              (haelt ? bilder.B_Gruen : bilder.B_Rot).toImage());
  };
  pruefen("7,64", "1,21", true);
  EXPECT_EQ(e.InteraktionBetonStand().Max_beta[8], 1.2f);
  if (const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR")) {
    w->resize(1280, 1000);
    w->show();
    w->Form().M_VKA->trigger();
    for (int i : {0, 3}) {
      w->Form().PC_VKA_Ergebnisse->setCurrentIndex(i);
      QApplication::processEvents();
      EXPECT_TRUE(w->grab().save(QString("%1/vka-74-linear-%2.png").arg(ordner).arg(i)));
    }
  }
  pruefen("7,97", "2,01", false);
  EXPECT_EQ(e.InteraktionBetonStand().Max_beta[8], 1.2f);
  Control<QCheckBox>(*w, "Ch_VKA_Zugbewehrung")->click();
  pruefen("2,82", "1,61", false);
  EXPECT_EQ(e.InteraktionBetonStand().Max_beta[8], 1.0f);
}

TEST_F(VKA_SeiteTest, LanguageSwitchShowsTheChannelPageInEnglish) {
  auto w = Start();
  w->Form().M_VKA->trigger();
  w->Form().MLangEng->trigger();
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_VKA_Zug_KegelBetonausbruch")->title(),
            "5.7 Concrete cone failure");
  EXPECT_EQ(Text(*w, "LB_VKA_U_Zug_Nachweis"), "5.7 Concrete cone failure");
  EXPECT_EQ(Text(*w, "LB_VKA_Zug_Anker"), "Evaluation");
  EXPECT_EQ(Text(*w, "Ch_VKA_Laststellung"), "Fix position of load");
  EXPECT_EQ(Text(*w, "RB_VKA_Randbewehrung_Buegel"), "With edge reinforcement and stirrups");
  w->Form().MLangGer->trigger();
  EXPECT_EQ(Text(*w, "LB_VKA_Zug_BetonSpalten"), "nicht erforderlich");
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_VKA_Schiene")->title(), "Schienenprofil");
}

// The language step runs the driver of every family page; the channel's
// driver makes the rows its element needs itself, so it never writes rows
// that do not exist (at start-up, or for an element nobody showed yet).
TEST_F(VKA_SeiteTest, LanguageSwitchBeforeTheElementWasShownMakesTheScrewRowsFirst) {
  auto w = Start();
  auto& fm = w->Editor().Projekt().FM;
  fm.Objekte[0] = std::make_unique<TSchieneFertigteil>();
  TSchieneFertigteil& e = fm.Aktuell();
  for (auto* l :
       {&e.Schraubenraster, &e.ZugLast, &e.QuerLast, &e.Staendige_ZugLasten,
        &e.Veraenderliche_ZugLasten, &e.Staendige_QuerLasten, &e.Veraenderliche_QuerLasten}) {
    l->resize(6, 0);
  }
  e.Schraubenraster[0] = 0;
  e.Schraubenraster[5] = 100;  // moves to slot 0: the rows are rewritten
  e.Staendige_ZugLasten[5] = 2;
  w->Form().MLangEng->trigger();
  EXPECT_EQ(Seite(*w).ZeilenAnzahl(), 6);
  EXPECT_TRUE(Seite(*w).SchraubenVerschoben());
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_0"), "100");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_0"), "2,00");
  EXPECT_EQ(Text(*w, "VKA_LB_SchraubeLast_5"), "6.");
}

// --- Screw rows
// -------------------------------------------------------------------------------------

TEST_F(VKA_SeiteTest, RowsFollowTheSlotsOfTheElementShown) {
  auto w = Start();
  auto& fm = w->Editor().Projekt().FM;
  fm.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  TSchieneFertigteil& zwei = fm[1];
  for (auto* l : {&zwei.Schraubenraster, &zwei.ZugLast, &zwei.QuerLast, &zwei.Staendige_ZugLasten,
                  &zwei.Veraenderliche_ZugLasten, &zwei.Staendige_QuerLasten,
                  &zwei.Veraenderliche_QuerLasten}) {
    l->resize(2, 0);
  }
  zwei.Schraubenraster = {50, 60};
  zwei.Staendige_ZugLasten = {1, 2};
  fm[0].Schraubenraster = {30, 50, 60, 0};
  fm[0].Staendige_QuerLasten = {1, 1, 4, 0};
  QPointer<QWidget> zeile3 = Seite(*w).ZeilenControl("VKA_TE_Abstand_3");
  ASSERT_NE(zeile3, nullptr);

  fm.AktuellIndex = 1;
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_EQ(Seite(*w).ZeilenAnzahl(), 2);
  EXPECT_EQ(Seite(*w).ZeilenControl("VKA_TE_Abstand_3"), nullptr);
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_1"), "60");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_1"), "2,00");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(zeile3, nullptr);  // freed once the event loop came by

  fm.AktuellIndex = 0;
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_EQ(Seite(*w).ZeilenAnzahl(), 4);
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_2"), "60");
  EXPECT_EQ(Text(*w, "VKA_TE_Querlast_2"), "4,00");
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_3"), "0");
  EXPECT_EQ(Text(*w, "VKA_LB_SchraubeLast_3"), "4.");
}

// A row's own button may end in showing an element with fewer slots (its
// handler runs the display): the row is freed after its signal has ended.
TEST_F(VKA_SeiteTest, ARowFreedInsideItsOwnSignalIsDeletedLater) {
  auto w = Start();
  auto& fm = w->Editor().Projekt().FM;
  fm.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  for (auto* l : {&fm[1].Schraubenraster, &fm[1].ZugLast, &fm[1].QuerLast,
                  &fm[1].Staendige_ZugLasten, &fm[1].Veraenderliche_ZugLasten,
                  &fm[1].Staendige_QuerLasten, &fm[1].Veraenderliche_QuerLasten}) {
    l->resize(2, 0);
  }
  auto* knopf = Control<QPushButton>(*w, "VKA_Btn_LastLoeschen_3");
  ASSERT_NE(knopf, nullptr);
  QObject::connect(knopf, &QPushButton::clicked, [&] {
    fm.AktuellIndex = 1;
    w->Seite(Familie::VKA).ObjektZeigen();
  });
  QPointer<QPushButton> weg = knopf;
  knopf->click();
  EXPECT_NE(weg, nullptr);  // still there while its signal ran
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(weg, nullptr);
  EXPECT_EQ(Seite(*w).ZeilenAnzahl(), 2);
}

TEST_F(VKA_SeiteTest, SpacingQuestionsAndTheirAnswersActOnTheElement) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  // 150 mm: a second screw 100 mm behind the first passes the end: adapt.
  script_.AnswerMessage(QMessageBox::Ok);
  Eingeben(*w, "VKA_TE_Abstand_1", "100");
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(script_.Calls()[0].defaultButton, QMessageBox::Ok);
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Warning);
  EXPECT_TRUE(script_.Calls()[0].text.startsWith(
      "Dieser Abstand ist zu groß. Die Gesamtlänge der Schiene von 150 mm"));
  EXPECT_EQ(e.Schraubenraster[1], 100);
  EXPECT_EQ(e.VKA.GetLaenge(), 200);  // 75 + 100 + 25
  EXPECT_EQ(Text(*w, "CB_VKA_Laenge"), "200");
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_1"), "100");
  EXPECT_EQ(Text(*w, "LB_VKA_SchieneAusgabe"), "VKA-CE 28/15-200 D4");
  EXPECT_EQ(eintraege_.back(), Familie::VKA);  // the channel's name changed

  // The third screw, too far, Cancel: the slot stays empty.
  script_.AnswerMessage(QMessageBox::Cancel);
  Eingeben(*w, "VKA_TE_Abstand_2", "80");
  EXPECT_EQ(e.Schraubenraster[2], 0);
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_2"), "0");
  EXPECT_EQ(e.VKA.GetLaenge(), 200);

  // Too small where it fits: raised to the minimum spacing with a warning.
  script_.AnswerMessage(QMessageBox::Ok);
  Eingeben(*w, "VKA_TE_Abstand_1", "10");
  EXPECT_EQ(script_.Calls().back().buttons, QMessageBox::Ok);
  EXPECT_EQ(e.Schraubenraster[1], 50);
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_1"), "50");

  // Beyond the longest channel: the largest spacing left, 6050 mm.
  script_.AnswerMessage(QMessageBox::Ok);
  Eingeben(*w, "VKA_TE_Abstand_1", "9000");
  EXPECT_EQ(e.VKA.GetLaenge(), 6050);
  EXPECT_EQ(e.Schraubenraster[1], 5950);
  EXPECT_EQ(Text(*w, "CB_VKA_Laenge"), "6050");
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// A spacing commit that warns gives the focus back to its edit only after
// the focus change that committed it: the edit is entered again once, and
// the warning is not shown a second time.
TEST_F(VKA_SeiteTest, SpacingWarningGivesTheFocusBackOnceTheFocusChangeEnded) {
  auto w = Start();
  w->show();
  w->Form().M_VKA->trigger();
  w->Form().PC_Eingaben_VKA->setCurrentWidget(Control(*w, "TS_VKA_Lasten"));
  QApplication::setActiveWindow(w.get());
  auto* abstand = Control<QLineEdit>(*w, "VKA_TE_Abstand_0");
  auto* zug = Control<QLineEdit>(*w, "VKA_TE_Zuglast_0");
  abstand->setFocus();
  ASSERT_TRUE(abstand->hasFocus());
  abstand->setText("5");
  abstand->setModified(true);
  script_.AnswerMessage(QMessageBox::Ok);
  zug->setFocus();  // leaving commits: too small, raised to 25 mm
  EXPECT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(abstand->text(), "25");
  QApplication::processEvents();
  EXPECT_TRUE(abstand->hasFocus());
  EXPECT_EQ(abstand->selectedText(), "25");
  EXPECT_EQ(script_.Calls().size(), 1u);
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(VKA_SeiteTest, LoadsAreCutAt100AndDeletingAScrewShiftsTheRows) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  e.SchieneSetzen("VKA-CE 28/15", 1050);
  // Characteristic loads: each row takes up to 100 kN.
  e.SetDesignLasten(false);
  e.Schraubenraster = {100, 200, 300, 200};
  e.Staendige_ZugLasten = {1, 2, 3, 4};
  w->Seite(Familie::VKA).ObjektZeigen();

  Eingeben(*w, "VKA_TE_Querlast_2", "150");
  EXPECT_EQ(Text(*w, "VKA_TE_Querlast_2"), "100,00");
  EXPECT_EQ(e.Staendige_QuerLasten[2], 100);
  Eingeben(*w, "VKA_TE_Zuglast_3", "7,5");
  EXPECT_EQ(e.Staendige_ZugLasten[3], 7.5f);

  Control<QPushButton>(*w, "VKA_Btn_LastLoeschen_1")->click();
  EXPECT_EQ(e.Schraubenraster, (std::vector<float>{100, 300, 200, 0}));
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_1"), "300");
  EXPECT_EQ(Text(*w, "VKA_TE_Querlast_1"), "100,00");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_2"), "7,50");
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_3"), "0");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_3"), "0,00");
}

// The largest load a row takes shows whole in its edit: the digits drawn
// span the text's own width (a narrower edit scrolls the first digit out of
// sight, "l00.00").
TEST_F(VKA_SeiteTest, LoadEditsShowTheLargestLoadWhole) {
  auto w = Start();
  w->show();
  TSchieneFertigteil& e = Element(*w);
  e.Schraubenraster = {100, 200};
  w->Seite(Familie::VKA).ObjektZeigen();
  for (const char* name : {"VKA_TE_Zuglast_1", "VKA_TE_Querlast_0"}) {
    SCOPED_TRACE(name);
    Eingeben(*w, name, "100");
    auto* te = Control<QLineEdit>(*w, name);
    ASSERT_NE(te, nullptr);
    ASSERT_EQ(te->text(), "100,00");
    te->setFocus();
    te->end(false);
    const QImage bild = te->grab().toImage();
    int links = bild.width(), rechts = -1;
    for (int y = bild.height() / 4; y < bild.height() * 3 / 4; ++y) {
      for (int x = 2; x < bild.width() - 2; ++x) {
        if (qGray(bild.pixel(x, y)) < 110) links = std::min(links, x), rechts = std::max(rechts, x);
      }
    }
    // Anti-aliased edges may stay lighter than the threshold.
    const int breite = QFontMetrics(te->font()).tightBoundingRect(te->text()).width();
    EXPECT_GE(rechts - links + 1, breite - 3) << "the edit is " << te->width() << " wide";
  }
  w->close();
}

// A later slot emptied while a screw stands behind it: the recalculation
// moves that screw forward (same place on the channel) and the rows show it.
TEST_F(VKA_SeiteTest, EmptiedSlotIsClosedAndTheRowsRewritten) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  e.SchieneSetzen("VKA-CE 28/15", 1050);
  e.Schraubenraster = {100, 200, 300, 0};
  e.Staendige_ZugLasten = {1, 2, 3, 0};
  w->Seite(Familie::VKA).ObjektZeigen();
  Eingeben(*w, "VKA_TE_Abstand_1", "0");
  EXPECT_TRUE(script_.Calls().empty());
  EXPECT_EQ(e.Schraubenraster, (std::vector<float>{100, 300, 0, 0}));
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_1"), "300");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_1"), "3,00");
  EXPECT_EQ(Text(*w, "VKA_TE_Abstand_2"), "0");
}

TEST_F(VKA_SeiteTest, CharacteristicLoadsShowTheVariableRowsAndConvertTheLoads) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  Control<QRadioButton>(*w, "RB_VKA_charakteristischeLast")->click();
  EXPECT_FALSE(e.GetDesignLasten());
  EXPECT_FALSE(Control(*w, "VKA_TE_ZuglastQ_0")->isHidden());
  EXPECT_FALSE(Control(*w, "VKA_LB_Zuglast_1")->isHidden());
  EXPECT_EQ(Text(*w, "VKA_LB_Zuglast_Index_0"), "G,k");
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_0"), "2,22");  // 3 / 1.35
  EXPECT_EQ(Hintergrund(*w, "VKA_TE_Zuglast_0"), QColor(170, 255, 255));
  EXPECT_EQ(Hintergrund(*w, "VKA_TE_QuerlastQ_3"), QColor(30, 205, 255));
  Eingeben(*w, "VKA_TE_ZuglastQ_0", "2");
  EXPECT_NUM_NEAR(e.ZugLast[0], 1.35 * 3.0 / 1.35 + 1.5 * 2, 1e-4);
  Control<QRadioButton>(*w, "RB_VKA_Designlast")->click();
  EXPECT_TRUE(Control(*w, "VKA_TE_ZuglastQ_0")->isHidden());
  EXPECT_EQ(Text(*w, "VKA_LB_Zuglast_Index_0"), "d");
  EXPECT_EQ(Hintergrund(*w, "VKA_TE_Zuglast_0"), QColor(255, 255, 255));
}

// --- Geometry, concrete and reinforcement
// ----------------------------------------------------------------

TEST_F(VKA_SeiteTest, EdgeBoxesAndEditsRaiseToTheMinimum) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  auto* box = Control<QCheckBox>(*w, "Ch_VKA_c_11");
  box->click();
  EXPECT_TRUE(Control(*w, "TE_VKA_c_11")->isEnabled());
  EXPECT_EQ(e.GetRandabstand_c_11(), 40);
  Eingeben(*w, "TE_VKA_c_11", "30");
  EXPECT_EQ(Text(*w, "TE_VKA_c_11"), "40");
  Eingeben(*w, "TE_VKA_c_11", "");
  EXPECT_EQ(e.GetRandabstand_c_11(), 40);
  Eingeben(*w, "TE_VKA_c_11", "70");
  EXPECT_EQ(e.GetRandabstand_c_11(), 70);
  box->click();
  EXPECT_EQ(e.GetRandabstand_c_11(), -1);
  EXPECT_EQ(Text(*w, "TE_VKA_c_11"), "70");  // kept, disabled
  EXPECT_FALSE(Control(*w, "TE_VKA_c_11")->isEnabled());

  // An edge below its minimum with the box already on shows orange.
  e.SetRandabstand_e_21(20);
  w->Seite(Familie::VKA).ObjektZeigen();
  e.SetRandabstand_e_21(5);
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_EQ(e.GetRandabstand_e_21(), 5);
  EXPECT_EQ(Hintergrund(*w, "TE_VKA_e_21"), QColor(255, 140, 0));
  EXPECT_EQ(Hintergrund(*w, "TE_VKA_e_22"), QColor(255, 255, 255));
  // The same element shown after one without that edge: showing it
  // changes nothing, the edge stays below its minimum and shows so.
  e.SetRandabstand_e_21(-1);
  w->Seite(Familie::VKA).ObjektZeigen();
  e.SetRandabstand_e_21(5);
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_EQ(e.GetRandabstand_e_21(), 5);
  EXPECT_EQ(Hintergrund(*w, "TE_VKA_e_21"), QColor(255, 140, 0));
}

// Entering an edit highlights what it sets in the page's sketches: the edge
// of an edge edit, the screw of a row edit; leaving it shows none again.
TEST_F(VKA_SeiteTest, EnteringAnEditHighlightsItsEdgeOrScrew) {
  auto w = Start();
  auto bild = [&](const char* name) { return Control<QLabel>(*w, name)->pixmap().toImage(); };
  auto betreten = [&](const char* name) {
    QFocusEvent rein(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Control(*w, name), &rein);
  };
  const QImage ohne = bild("I_VKA_BetonGrafik");
  betreten("TE_VKA_c_12");
  const QImage c12 = bild("I_VKA_BetonGrafik");
  EXPECT_NE(c12, ohne);
  betreten("TE_VKA_e_21");
  EXPECT_NE(bild("I_VKA_BetonGrafik"), c12);
  Control<QCheckBox>(*w, "Ch_VKA_e_21")->click();
  Eingeben(*w, "TE_VKA_e_21", "20");
  EXPECT_EQ(bild("I_VKA_BetonGrafik"), ohne);

  const QImage schrauben = bild("I_VKA_SchraubenGrafik");
  betreten("VKA_TE_Querlast_2");
  EXPECT_NE(bild("I_VKA_SchraubenGrafik"), schrauben);
  Eingeben(*w, "VKA_TE_Querlast_2", "0");
  EXPECT_EQ(bild("I_VKA_SchraubenGrafik"), schrauben);
}

TEST_F(VKA_SeiteTest, SpecialLengthSwitchedOffReturnsToTheNextStandardLength) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->click();
  EXPECT_TRUE(Control(*w, "TE_VKA_Sonderlaenge")->isEnabled());
  Eingeben(*w, "TE_VKA_Sonderlaenge", "4000");
  EXPECT_EQ(e.VKA.GetLaenge(), 4000);
  EXPECT_TRUE(Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->isChecked());
  EXPECT_EQ(Text(*w, "CB_VKA_Laenge"), "");
  Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->click();
  EXPECT_EQ(e.VKA.GetLaenge(), 6050);
  EXPECT_EQ(Text(*w, "CB_VKA_Laenge"), "6050");

  // A special length shorter than the screws asks; OK keeps one screw at
  // half the length.
  Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->click();
  e.Schraubenraster[0] = 5000;
  script_.AnswerMessage(QMessageBox::Ok);
  Eingeben(*w, "TE_VKA_Sonderlaenge", "600");
  EXPECT_EQ(script_.Calls().back().text.toStdString(), karvelo::Zeichenkette(10));
  EXPECT_EQ(script_.Calls().back().buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(script_.Calls().back().messageKind, karvelo::MessageKind::Warning);
  EXPECT_EQ(e.VKA.GetLaenge(), 600);
  EXPECT_EQ(e.Schraubenraster[0], 300);
  Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->click();
  EXPECT_EQ(e.VKA.GetLaenge(), 1050);
}

// Passing through the special length without changing it keeps the stud
// count typed before and the fixed load position.
TEST_F(VKA_SeiteTest, SpecialLengthLeftUnchangedKeepsStudsAndLoadPosition) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->click();
  Eingeben(*w, "TE_VKA_Sonderlaenge", "1050");
  Control<QCheckBox>(*w, "Ch_VKA_Laststellung")->click();
  EXPECT_FALSE(e.VKA.GetJustierung());
  Eingeben(*w, "TE_VKA_Bolzenanzahl", "9");
  const int32_t bolzen = e.VKA.BolzenAnzahl();
  EXPECT_GT(bolzen, e.VKA.GetMinBolzenAnzahl());
  EXPECT_EQ(Text(*w, "TE_VKA_Bolzenanzahl").toInt(), bolzen);
  Eingeben(*w, "TE_VKA_Sonderlaenge", "1050");
  EXPECT_EQ(e.VKA.BolzenAnzahl(), bolzen);
  EXPECT_FALSE(e.VKA.GetJustierung());
  EXPECT_TRUE(Control<QCheckBox>(*w, "Ch_VKA_Laststellung")->isChecked());
  EXPECT_TRUE(
      Control<QCheckBox>(*w, "Ch_VKA_Sonderlaenge")->isChecked());  // more studs than needed
}

// An answer's change may end in a message: the window shows it after the
// question and what the answer changed, once.
TEST_F(VKA_SeiteTest, AnAnswersMessageReachesTheWindowOnce) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  const karvelo::TBedienung zeile{"Btn_Test", karvelo::TBedienArt::Klick,
                                  [](karvelo::TBedienKontext& k) {
                                    karvelo::TAenderung a;
                                    a.Frage.emplace();
                                    a.Frage->Text = "Lasten löschen?";
                                    karvelo::Dokument& d = k.Projekt;
                                    a.Frage->Aktionen.emplace_back(karvelo::TAntwort::Ok, [&d] {
                                      d.FM.Aktuell().SetDesignLasten(false);
                                      karvelo::TAenderung b;
                                      b.Meldung = "Gelöscht.";
                                      return b;
                                    });
                                    return a;
                                  },
                                  karvelo::TNachher::Platte};
  script_.AnswerMessage(QMessageBox::Ok);
  script_.AnswerMessage(QMessageBox::Ok);
  w->FolgenAnwenden(w->Editor().Bedienen(Familie::VKA, zeile, {}, {}));
  ASSERT_EQ(script_.Calls().size(), 2u);
  EXPECT_EQ(script_.Calls()[0].text, QStringLiteral("Lasten löschen?"));
  EXPECT_EQ(script_.Calls()[1].text, QStringLiteral("Gelöscht."));
  EXPECT_EQ(script_.Calls()[1].messageKind, karvelo::MessageKind::Information);
  EXPECT_EQ(script_.Calls()[1].buttons, QMessageBox::Ok);
  // The answer's follow-up ran before: the page shows the element anew.
  EXPECT_FALSE(e.GetDesignLasten());
  EXPECT_TRUE(Control<QRadioButton>(*w, "RB_VKA_charakteristischeLast")->isChecked());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(VKA_SeiteTest, StandardLengthShorterThanTheScrewsAsksBeforeRemovingThem) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  e.SchieneSetzen("VKA-CE 28/15", 400);
  e.Schraubenraster = {150, 200, 0, 0};
  e.Staendige_ZugLasten = {1, 2, 0, 0};
  w->Seite(Familie::VKA).ObjektZeigen();
  script_.AnswerMessage(QMessageBox::Cancel);
  Waehlen(*w, "CB_VKA_Laenge", "300");
  EXPECT_EQ(e.VKA.GetLaenge(), 400);
  EXPECT_EQ(Text(*w, "CB_VKA_Laenge"), "400");
  script_.AnswerMessage(QMessageBox::Ok);
  Waehlen(*w, "CB_VKA_Laenge", "300");
  EXPECT_EQ(e.VKA.GetLaenge(), 300);
  EXPECT_EQ(e.Schraubenraster, (std::vector<float>{150, 0, 0, 0}));
  EXPECT_EQ(Text(*w, "VKA_TE_Zuglast_1"), "0,00");
}

TEST_F(VKA_SeiteTest, ProfileAndThreadChangesAskAndFollowTheProfile) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  script_.AnswerMessage(QMessageBox::Cancel);
  Waehlen(*w, "CB_VKA_Schiene", "VKA-CE 40/25");
  EXPECT_EQ(e.VKA.GetName(), "VKA-CE 28/15");
  EXPECT_EQ(Text(*w, "CB_VKA_Schiene"), "VKA-CE 28/15");  // shown again
  script_.AnswerMessage(QMessageBox::Ok);
  Waehlen(*w, "CB_VKA_Schiene", "VKA-CE 40/25");
  EXPECT_TRUE(script_.Calls().back().text.contains("Randabstände werden erhöht"));
  EXPECT_EQ(e.VKA.GetName(), "VKA-CE 40/25");
  EXPECT_EQ(Control<QComboBox>(*w, "CB_VKA_Schraube")->count(), 3);
  EXPECT_EQ(Text(*w, "CB_VKA_SchraubeMaterial"), "A4-50");
  EXPECT_FALSE(Control(*w, "CB_VKA_SchraubeMaterial")->isEnabled());

  Waehlen(*w, "CB_VKA_Schraube", "M12");
  EXPECT_EQ(e.VTR.GetGewinde(), "M12");
  EXPECT_TRUE(Control(*w, "CB_VKA_SchraubeMaterial")->isEnabled());
  Waehlen(*w, "CB_VKA_SchraubeMaterial", "A4-70");
  EXPECT_EQ(e.VTR.GetMaterial(), "A4-70");
  // Shown again, the material stays free for M12 on this profile.
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_TRUE(Control(*w, "CB_VKA_SchraubeMaterial")->isEnabled());
  EXPECT_EQ(Text(*w, "LB_VKA_SchraubeAusgabe").toStdString(), e.VTR.GetName() + " M12 A4-70");

  // A thread that needs more spacing than the screws have is refused.
  e.Schraubenraster = {75, 60, 0, 0};
  w->Seite(Familie::VKA).ObjektZeigen();
  script_.AnswerMessage(QMessageBox::Ok);
  Waehlen(*w, "CB_VKA_Schraube", "M16");
  EXPECT_TRUE(script_.Calls().back().text.startsWith("Für die ausgewählte Schraube"));
  EXPECT_EQ(e.VTR.GetGewinde(), "M12");
  EXPECT_EQ(Text(*w, "CB_VKA_Schraube"), "M12");
  EXPECT_TRUE(script_.AllAnswered());
}

// A file from elsewhere may hold a thread the profile does not offer: the
// combo shows it instead of an empty box, and a material or concrete change
// keeps it rather than dimensioning the screw for an empty thread.
TEST_F(VKA_SeiteTest, ThreadTheProfileDoesNotOfferIsShownAndKept) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  ASSERT_TRUE(e.SchieneSetzen("VKA-CE 50/31", 1050));
  e.VTR.MaszeSetzen("M10", "A4-70", e.VKA.GetName(), e.Beton.DruckWert());
  w->Seite(Familie::VKA).ObjektZeigen();
  auto* cb = Control<QComboBox>(*w, "CB_VKA_Schraube");
  EXPECT_EQ(cb->currentIndex(), -1);
  EXPECT_EQ(cb->placeholderText(), "M10");
  EXPECT_TRUE(Control(*w, "CB_VKA_SchraubeMaterial")->isEnabled());

  Waehlen(*w, "CB_VKA_SchraubeMaterial", "A4-50");
  EXPECT_EQ(e.VTR.GetGewinde(), "M10");
  EXPECT_EQ(e.VTR.GetMaterial(), "A4-50");
  Waehlen(*w, "CB_VKA_Beton", "C30/37");
  EXPECT_EQ(e.VTR.GetGewinde(), "M10");

  // Choosing an offered thread leaves the odd state for good.
  Waehlen(*w, "CB_VKA_Schraube", "M12");
  EXPECT_EQ(e.VTR.GetGewinde(), "M12");
  EXPECT_EQ(Text(*w, "CB_VKA_Schraube"), "M12");
  EXPECT_TRUE(script_.AllAnswered());
}

TEST_F(VKA_SeiteTest, LeverArmAndDegreeOfRestraintReachTheScrew) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  Control<QCheckBox>(*w, "Ch_VKA_Hebelarm")->click();
  EXPECT_TRUE(Control(*w, "TE_VKA_Hebelarm")->isEnabled());
  EXPECT_FALSE(Control(*w, "LB_VKA_Hebelarm_Hinweis")->isHidden());
  Eingeben(*w, "TE_VKA_Hebelarm", "30");
  EXPECT_EQ(e.VTR.GetHebelarm(), 30);
  EXPECT_NE(Text(*w, "LB_VKA_Quer_mH_Schraube_Wert"), "");
  EXPECT_EQ(Text(*w, "LB_VKA_Quer_oH_Schraube_Wert"), "");  // without lever arm: 0
  Control<QSlider>(*w, "TrackBar_Einspanngrad")->setValue(15);
  EXPECT_EQ(e.VTR.GetEinspanngrad(), 1.5f);
  EXPECT_EQ(Text(*w, "LB_VKA_Einspanngrad_Wert"), "1,5");
  Control<QCheckBox>(*w, "Ch_VKA_Hebelarm")->click();
  EXPECT_EQ(e.VTR.GetHebelarm(), 0);
  EXPECT_EQ(e.VTR.GetEinspanngrad(), 1.0f);
  EXPECT_EQ(Control<QSlider>(*w, "TrackBar_Einspanngrad")->value(), 10);
  EXPECT_FALSE(Control(*w, "TE_VKA_Hebelarm")->isEnabled());
}

TEST_F(VKA_SeiteTest, ReinforcementInputsAndUncrackedConcrete) {
  auto w = Start();
  TSchieneFertigteil& e = Element(*w);
  Control<QCheckBox>(*w, "Ch_VKA_Zugbewehrung")->click();
  EXPECT_TRUE(e.GetZugbewehrung());
  EXPECT_TRUE(Control(*w, "CB_VKA_BuegelDurchmesser")->isEnabled());
  EXPECT_EQ(Text(*w, "CB_VKA_BuegelDurchmesser"), "6");
  EXPECT_EQ(Text(*w, "LB_VKA_Zug_KegelBetonausbruch"), "nicht erforderlich");
  Control<QRadioButton>(*w, "RB_VKA_BuegelAnzahl_2")->click();
  EXPECT_EQ(e.GetBewehrung_Anzahl(), 4);
  Control<QRadioButton>(*w, "RB_VKA_BuegelAnzahl_1")->click();
  EXPECT_EQ(e.GetBewehrung_Anzahl(), 2);
  Waehlen(*w, "CB_VKA_BuegelDurchmesser", "8");
  EXPECT_EQ(e.GetBuegelBewehrung_Durchmesser(), 8);

  Control<QRadioButton>(*w, "RB_VKA_Randbewehrung_Buegel")->click();
  EXPECT_EQ(e.GetRandbewehrung(), 3);
  Control<QRadioButton>(*w, "RB_VKA_BetonUngerissen")->click();
  EXPECT_FALSE(e.Beton.Getgerissen());
  EXPECT_EQ(e.GetRandbewehrung(), 1);
  EXPECT_TRUE(Control<QRadioButton>(*w, "RB_VKA_Randbewehrung_ohne")->isChecked());
  EXPECT_FALSE(Control(*w, "RB_VKA_Randbewehrung_gerade")->isEnabled());
  Waehlen(*w, "CB_VKA_Beton", "C30/37");
  EXPECT_EQ(e.Beton.GetBeton(), "C30/37");
}

// Showing an element never changes what its boxes show: switching to an
// element without stirrups and back keeps 8 mm stirrups (their box turning
// on would otherwise set them to 6 mm).
TEST_F(VKA_SeiteTest, ShowingAnElementKeepsItsStirrupDiameter) {
  auto w = Start();
  auto& fm = w->Editor().Projekt().FM;
  fm[0].SetZugbewehrung(true);
  fm[0].SetBuegelBewehrung_Durchmesser(8);
  fm[0].SetQuerbewehrung(true);
  fm.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  fm.AktuellIndex = 1;
  w->Seite(Familie::VKA).ObjektZeigen();
  fm.AktuellIndex = 0;
  w->Seite(Familie::VKA).ObjektZeigen();
  EXPECT_TRUE(Control<QCheckBox>(*w, "Ch_VKA_Zugbewehrung")->isChecked());
  EXPECT_EQ(fm[0].GetBuegelBewehrung_Durchmesser(), 8);
  EXPECT_EQ(Text(*w, "CB_VKA_BuegelDurchmesser"), "8");
}

// Showing elements one after the other changes none of them, also where one
// holds what the page would not make and the page's boxes stood otherwise
// for the element before: edges unset as another negative value, an edge
// below its minimum in tenths of a millimetre, edge reinforcement on
// uncracked concrete, a degree of restraint between the track bar's tenths
// or beside no lever arm. The boxes show what each element holds.
TEST_F(VKA_SeiteTest, ShowingElementsInTurnChangesNoneOfThem) {
  auto w = Start();
  auto& fm = w->Editor().Projekt().FM;
  TSchieneFertigteil& a = fm[0];
  a.SetRandabstand_c_12(400);
  a.SetRandabstand_e_21(150);
  a.SetRandabstand_e_22(150);
  a.SetDicke(200);
  a.VTR.SetHebelarm(20);
  a.VTR.SetEinspanngrad(1.57f);
  fm.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  TSchieneFertigteil& b = fm[1];
  b.PlattenName = "B";
  b.SetRandabstand_c_11(30.4f);
  b.SetRandabstand_c_21(-1);  // e_2,1 and e_2,2 -26
  b.SetRandabstand_c_22(-1);
  b.Beton.Setgerissen(false);
  b.SetRandbewehrung(2);
  b.VTR.SetEinspanngrad(1.7f);
  const std::string vorher = w->Editor().Projekt().DateiText();

  for (const int32_t i : {0, 1, 0, 1}) {
    SCOPED_TRACE(i);
    fm.AktuellIndex = i;
    w->Seite(Familie::VKA).ObjektZeigen();
    EXPECT_TRUE(w->Editor().Projekt().DateiText() == vorher) << "the element changed";
    EXPECT_EQ(Control<QCheckBox>(*w, "Ch_VKA_c_11")->isChecked(), i == 1);
    EXPECT_EQ(Control<QCheckBox>(*w, "Ch_VKA_e_21")->isChecked(), i == 0);
    EXPECT_EQ(Control<QCheckBox>(*w, "Ch_VKA_Hebelarm")->isChecked(), i == 0);
    EXPECT_EQ(Control<QSlider>(*w, "TrackBar_Einspanngrad")->value(), i == 0 ? 16 : 17);
  }
  EXPECT_EQ(Text(*w, "TE_VKA_c_11"), "30");
  EXPECT_EQ(b.GetRandabstand_e_21(), -26);
  EXPECT_EQ(b.GetRandbewehrung(), 2);
  EXPECT_EQ(b.VTR.GetEinspanngrad(), 1.7f);
  EXPECT_TRUE(script_.AllAnswered());
}

// The channel page asks for its width when the window first shows, also
// while another family is shown: its result sheets need no sideways scroll.
TEST_F(VKA_SeiteTest, WindowGivesTheChannelPageTheWidthItAsksFor) {
  auto w = Start();
  w->resize(1280, 1000);
  w->show();
  w->Form().M_VKA->trigger();
  QApplication::processEvents();
  EXPECT_GE(w->Form().PC_VKA_Ergebnisse->width(), w->Form().PC_VKA_Ergebnisse->sizeHint().width());
  EXPECT_GE(w->Form().PC_Eingaben_VKA->width(), w->Form().PC_Eingaben_VKA->sizeHint().width());
}

// At the window's default size the channel page's sheets fit their width
// in both languages, the one the program starts in and the one switched to
// while it runs: no sheet needs a horizontal scroll bar and no box of a
// sheet reaches beyond what the sheet shows (the English "N" sheet once
// did). With KARVELO_SCREENSHOT_DIR set, the window is saved at that size
// with each result sheet.
TEST_F(VKA_SeiteTest, SheetsFitTheDefaultWindowInBothLanguages) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  const auto pruefen = [&](TF_Main& w, const QString& fall) {
    SCOPED_TRACE(fall.toStdString());
    Ui::TF_Main& u = w.Form();
    for (QTabWidget* tabs : {u.PC_Eingaben_VKA, u.PC_VKA_Ergebnisse}) {
      // Every sheet's tab in view, none scrolled away.
      EXPECT_GE(tabs->tabBar()->width(), tabs->tabBar()->sizeHint().width())
          << tabs->objectName().toStdString();
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* seite = tabs->widget(i);
        SCOPED_TRACE(seite->objectName().toStdString());
        for (auto* blatt : seite->findChildren<QScrollArea*>()) {
          if (blatt->widget() == nullptr || !blatt->isVisible()) continue;
          SCOPED_TRACE(blatt->objectName().toStdString());
          EXPECT_FALSE(blatt->horizontalScrollBar()->isVisible());
          const int sicht = blatt->viewport()->width();
          for (auto* box : blatt->widget()->findChildren<QGroupBox*>()) {
            if (!box->isVisible()) continue;
            const QRect r(box->mapTo(blatt->viewport(), QPoint(0, 0)), box->size());
            EXPECT_LE(r.right(), sicht - 1) << box->objectName().toStdString();
          }
        }
        if (ordner != nullptr && tabs == u.PC_VKA_Ergebnisse) {
          const QString datei = QString("%1/vka-standard-%2-%3.png").arg(ordner, fall).arg(i);
          EXPECT_TRUE(w.grab().save(datei)) << datei.toStdString();
        }
      }
    }
  };
  for (const char* sprache : {"de", "en"}) {
    {
      QFile ini(programm_.filePath("Lan.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write(std::string(sprache) == "en" ? "[Vorbelegung]\r\nSprache=10000\r\n"
                                             : "[Vorbelegung]\r\nSprache=0\r\n");
    }
    auto w = Start();
    ASSERT_EQ(w->size(), QSize(1260, 900));  // the size the program opens with
    w->show();
    w->Form().M_VKA->trigger();
    pruefen(*w, sprache);
    if (std::string(sprache) == "de") {
      w->Form().MLangEng->trigger();
      pruefen(*w, "de-en");
    }
  }
}

// At the window's default size, in both languages, the screw table shows
// its four columns whole without a scroll bar, and entering an edit of any
// column moves no column: values go where the pointer is.
TEST_F(VKA_SeiteTest, ScrewTableShowsItsFourColumnsWholeAtTheDefaultSize) {
  for (const char* sprache : {"de", "en"}) {
    SCOPED_TRACE(sprache);
    {
      QFile ini(programm_.filePath("Lan.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write(std::string(sprache) == "en" ? "[Vorbelegung]\r\nSprache=10000\r\n"
                                             : "[Vorbelegung]\r\nSprache=0\r\n");
    }
    auto w = Start();
    ASSERT_EQ(w->size(), QSize(1260, 900));
    w->show();
    QApplication::setActiveWindow(w.get());
    w->Form().M_VKA->trigger();
    // Characteristic loads: every row of the table shown.
    Control<QRadioButton>(*w, "RB_VKA_charakteristischeLast")->click();
    QTabWidget* tabs = w->Form().PC_Eingaben_VKA;
    tabs->setCurrentWidget(Control(*w, "TS_VKA_Lasten"));
    QApplication::processEvents();
    ASSERT_EQ(Seite(*w).ZeilenAnzahl(), 4);
    auto* box = Control<QScrollArea>(*w, "ScB_VKA_Schraubenlasten");
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    const QRect sicht = box->viewport()->rect();
    for (int i = 0; i < 4; ++i) {
      for (const char* zeile : {"VKA_TE_Abstand_", "VKA_TE_Zuglast_", "VKA_TE_ZuglastQ_",
                                "VKA_TE_Querlast_", "VKA_TE_QuerlastQ_"}) {
        const std::string name = zeile + std::to_string(i);
        SCOPED_TRACE(name);
        auto* te = Control<QLineEdit>(*w, name.c_str());
        const QRect r(te->mapTo(box->viewport(), QPoint(0, 0)), te->size());
        EXPECT_TRUE(sicht.contains(r)) << r.x() << "+" << r.width() << " in " << sicht.width();
      }
    }
    // Tab through the table: every edit is entered, none scrolls it.
    auto* erstes = Control<QLineEdit>(*w, "VKA_TE_Abstand_0");
    erstes->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    std::set<QString> besucht;
    for (int k = 0; k < 20 && QApplication::focusWidget() != nullptr; ++k) {
      QWidget* fokus = QApplication::focusWidget();
      if (fokus->parentWidget() != box->widget()) break;
      besucht.insert(fokus->objectName());
      EXPECT_EQ(box->horizontalScrollBar()->value(), 0) << fokus->objectName().toStdString();
      QTest::keyClick(fokus, Qt::Key_Tab);
      QApplication::processEvents();
    }
    EXPECT_EQ(besucht.size(), 20u);
  }
}

// With KARVELO_SCREENSHOT_DIR set, every sheet of the channel page is saved
// as a picture in both languages: the default element, one whose edge
// distance fails its minimum, and a long channel with four adjustable screws
// under characteristic loads.
// An element whose thickness lies below the channel's minimum (read so
// from a file: shown with a sound thickness, then set below it, so the box
// stays on and nothing raises it) fails: the cover check stands red on the
// overview with "Betondeckung nicht ausreichend"; at the minimum the group
// is hidden, as it always was.
TEST_F(VKA_SeiteTest, CoverCheckBelowTheMinimumStandsRedOnTheOverview) {
  auto w = Start();
  w->Form().M_VKA->trigger();
  auto& fm = w->Editor().Projekt().FM;
  fm.Objekte[0] = std::make_unique<TSchieneFertigteil>();
  TSchieneFertigteil& e = fm.Aktuell();
  const float hmin = e.VKA.GetMinBauteildicke();
  e.SetDicke(120);
  Seite(*w).ObjektZeigen();
  auto* gruppe = Control<QGroupBox>(*w, "GB_VKA_Betondeckung");
  ASSERT_NE(gruppe, nullptr);
  EXPECT_TRUE(gruppe->isHidden());
  e.SetDicke(hmin - 1);
  Seite(*w).ObjektZeigen();
  EXPECT_EQ(e.GetDicke(), hmin - 1);
  EXPECT_FALSE(gruppe->isHidden());
  EXPECT_EQ(Text(*w, "LB_VKA_Betondeckung_Kontrolle"), "Betondeckung nicht ausreichend");
  e.SetDicke(hmin);
  Seite(*w).ObjektZeigen();
  EXPECT_TRUE(gruppe->isHidden());
}

// Shear bars the element holds (from a file) are shown on the reinforcement
// sheet: the box enabled and the diameter list with its label; without them
// the box is disabled and the list hidden again.
TEST_F(VKA_SeiteTest, ShearBarsOfTheElementAreShownWithTheirDiameter) {
  auto w = Start();
  w->show();
  w->Form().M_VKA->trigger();
  auto& fm = w->Editor().Projekt().FM;
  fm.Objekte[0] = std::make_unique<TSchieneFertigteil>();
  TSchieneFertigteil& e = fm.Aktuell();
  e.SetQuerbewehrung(true);
  e.SetBewehrung_Durchmesser(8);
  Seite(*w).ObjektZeigen();
  w->Form().PC_Eingaben_VKA->setCurrentIndex(3);
  QApplication::processEvents();
  auto* box = Control<QCheckBox>(*w, "Ch_VKA_Querbewehrung");
  auto* liste = Control<QComboBox>(*w, "CB_VKA_BewehrungDurchmesser");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(liste->isVisible());
  EXPECT_TRUE(liste->isEnabled());
  EXPECT_EQ(liste->currentText(), "8");
  EXPECT_TRUE(Control<QLabel>(*w, "LB_VKA_BewehrungDurchmesser")->isVisible());
  box->click();
  QApplication::processEvents();
  EXPECT_FALSE(e.GetQuerbewehrung());
  EXPECT_EQ(e.GetBewehrung_Durchmesser(), 0);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(box->isEnabled());
  EXPECT_FALSE(liste->isVisible());
}

TEST_F(VKA_SeiteTest, GenerateScreenshotsOfEverySheet) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start();
  w->resize(1280, 1000);
  Ui::TF_Main& u = w->Form();
  w->show();
  u.M_VKA->trigger();
  for (const char* sprache : {"de", "en"}) {
    if (std::string(sprache) == "en") u.MLangEng->trigger();
    for (const char* fall : {"default", "edge", "4screws", "bounds"}) {
      auto& fm = w->Editor().Projekt().FM;
      fm.Objekte[0] = std::make_unique<TSchieneFertigteil>();
      TSchieneFertigteil& e = fm.Aktuell();
      if (std::string(fall) == "edge") {
        // Shown with its edge first, then read below the minimum (as from
        // an older file): the box stays on, the edit turns orange.
        e.SetRandabstand_c_11(60);
        e.SetDicke(120);
        Seite(*w).ObjektZeigen();
        e.SetRandabstand_c_11(30);
      } else if (std::string(fall) == "bounds") {
        // What a file may hold beyond the page's bounds: 8 mm stirrups in
        // a member thinner than they need, c_1,2 below its minimum, shear
        // bars, a concrete class beyond C90/105.
        e.SchieneSetzen("VKA-CE 40/25", 300);
        e.SetZugbewehrung(true);
        e.SetBuegelBewehrung_Durchmesser(8);
        e.SetQuerbewehrung(true);
        e.SetBewehrung_Durchmesser(8);
        e.SetDicke(170);
        e.SetRandabstand_c_12(40);
        e.Beton.SetBeton("C100/115");
        e.Neuberechnen();
      } else if (std::string(fall) == "4screws") {
        e.SchieneSetzen("VKA-CE 52/34", 6050);
        e.VTR.MaszeSetzen("M16", "A4-70", "VKA-CE 52/34", 20);
        e.SetDesignLasten(false);
        e.Schraubenraster = {1000, 1200, 1500, 1300};
        e.Staendige_ZugLasten = {4, 3, 5, 2};
        e.Veraenderliche_ZugLasten = {2, 2, 3, 1};
        e.Staendige_QuerLasten = {1, 1, 2, 1};
        e.Veraenderliche_QuerLasten = {1, 0.5f, 1, 0.5f};
        e.SetRandabstand_c_11(150);
        e.VTR.SetHebelarm(20);
        e.VTR.SetEinspanngrad(1.5f);
      }
      Seite(*w).ObjektZeigen();
      for (int i = 0; i < 4; ++i) {
        u.PC_Eingaben_VKA->setCurrentIndex(i);
        u.PC_VKA_Ergebnisse->setCurrentIndex(i);
        QApplication::processEvents();
        const QString datei = QString("%1/vka-%2-%3-%4.png").arg(ordner, fall, sprache).arg(i);
        EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
      }
    }
  }
}
