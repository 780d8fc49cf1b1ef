// Every entry of the main menu and every tool button in the running window
// as the program connects them: there, enabled, shown exactly in the mode
// they belong to, and each doing its work on an example project with its
// dialog shown as the user sees it.
//
// With KARVELO_SCREENSHOT_DIR set, the window (each family's page and 3D
// view, in German and English) and every dialog the commands open are saved
// there as pictures.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "tests/e2e/E2EFenster.h"
#include "tests/support/Warten.h"
#include "ui_F_Main.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace befehle_test {

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;
using karvelo::test::Beispiel;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The commands of the menu and the toolbar by object name; the in-house ones
// are shown in in-house mode only.
const char* const kMenue[] = {"M_Datei",
                              "M_Neu",
                              "M_Oeffnen",
                              "M_Speichern",
                              "M_SpeichernUnter",
                              "M_Drucken",
                              "M_Close",
                              "M_FDF",
                              "M_Optionen",
                              "M_PKH",
                              "M_PKE",
                              "M_VKA",
                              "M_Sortieren",
                              "M_Ansichten",
                              "M_AutomatischDrehen",
                              "MKatalog",
                              "MUpdates",
                              "MInfo",
                              "MHersteller",
                              "MProgramm",
                              "MSprache",
                              "MLangGer",
                              "MLangEng",
                              "M_MErm",
                              "M_Extra",
                              "M_PKE_Positionierung"};
const char* const kWerkzeuge[] = {"TBtn_New",          "TBtn_Open",
                                  "TBtn_Save",         "TBtn_Loeschen",
                                  "TBtn_Print",        "TBtn_Sortieren",
                                  "TBtn_ProjektDaten", "TBtn_Details",
                                  "TBtn_Zentrieren",   "TBtn_Lastmatrix_Speichern"};
const std::set<std::string> kHaus = {"M_Ansichten", "M_MErm", "M_Extra",
                                     "TBtn_Lastmatrix_Speichern"};

class BefehleTest : public karvelo::test::FensterTest {
 protected:
  void SetUp() override {
    if (!MitOpenGL()) KARVELO_OHNE_ANZEIGE() << "no OpenGL on this display";
  }

  // The action of a menu entry (a submenu's own action) or tool button.
  QAction* Aktion(const char* name) {
    if (auto* m = w_->findChild<QMenu*>(name)) return m->menuAction();
    return w_->findChild<QAction*>(name);
  }

  // The action is in the menu bar or the toolbar, not only in the form.
  bool Erreichbar(QAction* a) {
    QList<QAction*> offen = w_->Form().M_Dateimenue->actions();
    while (!offen.empty()) {
      QAction* x = offen.takeLast();
      if (x == a) return true;
      if (x->menu() != nullptr) {
        for (QAction* k : x->menu()->actions()) offen.push_back(k);
      }
    }
    return w_->Form().TB_Hauptmenue->actions().contains(a);
  }

  // The shown dialog of a scripted step saved as a picture.
  void DialogAufnehmen(QDialog& d, const QString& name) {
    karvelo::test::Zeigen(d, [&](QDialog& x) { karvelo::test::Aufnehmen(x, name); });
  }

  void Klick(const char* name) {
    QAction* a = Aktion(name);
    ASSERT_NE(a, nullptr) << name;
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
    QApplication::processEvents();
  }

  QStringList BaumTexte(Familie f) {
    QStringList t;
    QTreeWidget& b = Baum(f);
    for (int i = 0; i < b.topLevelItemCount(); ++i) t << b.topLevelItem(i)->text(0);
    return t;
  }
  QStringList Namen() {
    QStringList n;
    for (const auto& p : w_->Projekt().FT.Objekte) n << Q(p->PlattenName);
    return n;
  }
};

class BefehleModusTest : public BefehleTest, public ::testing::WithParamInterface<bool> {};

// In in-house mode every entry and button is there and enabled; without it
// the in-house ones are hidden and cannot be used, the rest are there and
// enabled.
TEST_P(BefehleModusTest, EveryEntryAndButtonIsEnabledAndShownInItsMode) {
  const bool haus = GetParam();
  Starten({Q(Kopie(Beispiel::Fassade))}, haus);
  ASSERT_EQ(w_->Programm().Einstellungen().Hausmodus, haus) << "the in-house set-up failed";
  std::vector<const char*> alle(std::begin(kMenue), std::end(kMenue));
  alle.insert(alle.end(), std::begin(kWerkzeuge), std::end(kWerkzeuge));
  for (const char* name : alle) {
    SCOPED_TRACE(name);
    QAction* a = Aktion(name);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Erreichbar(a));
    // A hidden action is disabled as well (it cannot be triggered, not
    // even by its shortcut).
    const bool sichtbar = haus || kHaus.count(name) == 0;
    EXPECT_EQ(a->isVisible(), sichtbar);
    EXPECT_EQ(a->isEnabled(), sichtbar);
    EXPECT_FALSE(a->text().isEmpty());
  }
  EXPECT_TRUE(script_.Calls().empty()) << Meldungen().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modus, BefehleModusTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "InHouse" : "Standard");
                         });

// Everything the window leaves to the program's parts is connected: no
// start-up step, command or refresh runs into an empty hook.
TEST_F(BefehleTest, NoHookOfTheWindowIsLeftEmpty) {
  {
    // Started in English.
    QFile lan(programm_.path() + "/Lan.ini");
    ASSERT_TRUE(lan.open(QIODevice::WriteOnly));
    lan.write("[Vorbelegung]\r\nSprache=10000\r\n");
  }
  Starten({}, true);
  ASSERT_EQ(SpracheOffset, 10000);
  const karvelo::MainHooks& h = w_->Hooks();
  const std::pair<const char*, bool> hooks[] = {
      {"TechnischeDatenSetzen", bool(h.TechnischeDatenSetzen)},
      {"GrafikLaden", bool(h.GrafikLaden)},
      {"SkizzenZeichnen", bool(h.SkizzenZeichnen)},
      {"ProjektDatenErstellen", bool(h.ProjektDatenErstellen)},
      {"HausEinrichten", bool(h.HausEinrichten)},
      {"BaumFuellen", bool(h.BaumFuellen)},
      {"BaumEintragNeu", bool(h.BaumEintragNeu)},
      {"NeuesObjekt", bool(h.NeuesObjekt)},
      {"ObjektLoeschen", bool(h.ObjektLoeschen)},
      {"FamilieGewechselt", bool(h.FamilieGewechselt)},
      {"PlattenSortieren", bool(h.PlattenSortieren)},
      {"DateienDrucken", bool(h.DateienDrucken)},
      {"FdfExport", bool(h.FdfExport)},
      {"Ansichten", bool(h.Ansichten)},
      {"MassenErmittlung", bool(h.MassenErmittlung)},
      {"LastmatrixSpeichern", bool(h.LastmatrixSpeichern)},
      {"DetailsZeigen", bool(h.DetailsZeigen)},
      {"ProjektDatenZeigen", bool(h.ProjektDatenZeigen)},
      {"PositionierungZeigen", bool(h.PositionierungZeigen)},
      {"HerstellerZeigen", bool(h.HerstellerZeigen)},
      {"InfoZeigen", bool(h.InfoZeigen)},
      {"PlattendatenZeigen", bool(h.PlattendatenZeigen)},
      {"EinzelBericht", bool(h.EinzelBericht)},
      {"WindDruckZeichnen", bool(h.WindDruckZeichnen)},
  };
  for (const auto& [name, gesetzt] : hooks) EXPECT_TRUE(gesetzt) << name;
  // The start's project header carries today's date as the language of
  // the start writes it.
  EXPECT_EQ(w_->Projekt().ProjDaten.GetDatum(), DatumHeute(10000));
}

// Each command on the facade project in in-house mode, as the user uses it,
// with what it must have done. Printing is the print test's.
TEST_F(BefehleTest, EveryCommandDoesItsWorkInTheRunningWindow) {
  const std::string pfad = Kopie(Beispiel::Fassade);
  Starten({Q(pfad)}, true);
  ASSERT_TRUE(w_->Programm().Einstellungen().Hausmodus);
  karvelo::Dokument& d = w_->Editor().Projekt();
  const int32_t n = d.FT.Anzahl();

  {
    SCOPED_TRACE("new panel, from the menu and the toolbar");
    script_.AnswerDialog(QDialog::Accepted, [&](QDialog& dlg) {
      DialogAufnehmen(dlg, "dialog_plattenname");
      dlg.findChild<QLineEdit*>()->setText("Achse 0 Sockel");
      dlg.findChild<QPushButton*>("Btn_OK")->click();
    });
    Klick("M_Neu");
    script_.AnswerDialog(QDialog::Accepted, [&](QDialog& dlg) {
      dlg.findChild<QLineEdit*>()->setText("Achse 9 Attika");
      dlg.findChild<QPushButton*>("Btn_OK")->click();
    });
    Klick("TBtn_New");
    ASSERT_EQ(d.FT.Anzahl(), n + 2);
    EXPECT_EQ(d.FT.Aktuell().PlattenName, "Achse 9 Attika");
    EXPECT_EQ(w_->Form().LB_AktuellePlatte->text(), "Achse 9 Attika");
    EXPECT_EQ(BaumTexte(Familie::HZ), Namen());
  }
  {
    SCOPED_TRACE("delete the current panel; Cancel keeps it");
    script_.AnswerMessage(QMessageBox::Cancel);
    Klick("TBtn_Loeschen");
    EXPECT_EQ(d.FT.Anzahl(), n + 2);
    script_.AnswerMessage(QMessageBox::Ok);
    Klick("TBtn_Loeschen");
    EXPECT_EQ(d.FT.Anzahl(), n + 1);
    EXPECT_FALSE(Namen().contains("Achse 9 Attika"));
    EXPECT_EQ(BaumTexte(Familie::HZ), Namen());
  }
  {
    SCOPED_TRACE("sort by names, from the menu and the toolbar");
    Klick("M_Sortieren");
    QStringList sortiert = Namen();
    EXPECT_EQ(sortiert.first(), "Achse 0 Sockel");
    EXPECT_EQ(BaumTexte(Familie::HZ), Namen());
    Klick("TBtn_Sortieren");
    EXPECT_EQ(Namen(), sortiert);
  }
  {
    SCOPED_TRACE("project data: Cancel keeps the header, OK takes the typed name");
    const std::string vorher = d.ProjDaten.GetBauvorhaben();
    script_.AnswerDialog(QDialog::Rejected, [&](QDialog& dlg) {
      karvelo::test::Zeigen(
          dlg, [](QDialog& x) { x.findChild<QLineEdit*>("TE_Bauvorhaben")->setText("verworfen"); });
    });
    Klick("TBtn_ProjektDaten");
    EXPECT_EQ(d.ProjDaten.GetBauvorhaben(), vorher);
    script_.AnswerDialog(QDialog::Accepted, [&](QDialog& dlg) {
      karvelo::test::Zeigen(dlg, [](QDialog& x) {
        karvelo::test::Aufnehmen(x, "dialog_projekt");
        x.findChild<QLineEdit*>("TE_Bauvorhaben")->setText("Wohnhaus Am Markt, 2. BA");
        x.findChild<QPushButton*>("Btn_OK")->click();
      });
    });
    Klick("TBtn_ProjektDaten");
    EXPECT_EQ(d.ProjDaten.GetBauvorhaben(), "Wohnhaus Am Markt, 2. BA");
  }
  // Dialogs that show what the project holds; closing them changes nothing.
  const std::string inhalt = d.DateiText();
  const struct {
    const char* befehl;
    const char* bild;
  } zeigen[] = {{"TBtn_Details", "dialog_details"},
                {"M_Ansichten", "dialog_ansichten"},
                {"M_PKE_Positionierung", "dialog_positionierung"},
                {"MHersteller", "dialog_hersteller"},
                {"MProgramm", "dialog_info"},
                {"M_MErm", "dialog_massenermittlung"}};
  for (const auto& z : zeigen) {
    SCOPED_TRACE(z.befehl);
    const std::size_t vorher = script_.Calls().size();
    script_.AnswerDialog(QDialog::Rejected,
                         [&](QDialog& dlg) { DialogAufnehmen(dlg, QString::fromLatin1(z.bild)); });
    Klick(z.befehl);
    ASSERT_EQ(script_.Calls().size(), vorher + 1);
    EXPECT_EQ(script_.Calls().back().kind, ScriptedInteraktion::Kind::Dialog);
    EXPECT_FALSE(script_.Calls().back().text.isEmpty());
    EXPECT_TRUE(d.DateiText() == inhalt);
  }
  {
    SCOPED_TRACE("form-data export into the report folder");
    QDir ordner(Q(karvelo::BerichtOrdner()));
    script_.AnswerMessage(QMessageBox::Ok);
    Klick("M_FDF");
    EXPECT_TRUE(Meldungen().back().startsWith("Beendet!")) << Meldungen().back().toStdString();
    EXPECT_TRUE(Meldungen().back().endsWith(Q(karvelo::BerichtOrdner())));
    EXPECT_FALSE(ordner.entryList({"*.fdf", "*.FDF"}, QDir::Files).isEmpty());
  }
  {
    SCOPED_TRACE("load matrix into a file the user names");
    const QString ziel = Q(ordner_.Pfad("lastmatrix"));
    script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, ziel);
    script_.AnswerMessage(QMessageBox::Ok);
    Klick("TBtn_Lastmatrix_Speichern");
    EXPECT_EQ(Meldungen().back(), "Datei gespeichert!");
    EXPECT_GT(QFile(ziel + ".csv").size(), 0);
  }
  {
    SCOPED_TRACE("the two web links");
    script_.AnswerUrl(true);
    Klick("MKatalog");
    EXPECT_EQ(script_.Calls().back().text, Q(karvelo::Installation().KatalogLink));
    script_.AnswerUrl(true);
    Klick("MUpdates");
    EXPECT_EQ(script_.Calls().back().text, Q(karvelo::Installation().UpdateLink));
  }
  {
    SCOPED_TRACE("automatic rotation turns the view; centring draws it anew");
    Klick("M_AutomatischDrehen");
    EXPECT_TRUE(w_->Form().M_AutomatischDrehen->isChecked());
    const QImage a = Ansicht();
    const int64_t bilder = Bilder();
    KARVELO_WARTEN_BIS(Bilder() > bilder + 2);
    EXPECT_NE(Ansicht(), a);
    Klick("M_AutomatischDrehen");
    EXPECT_FALSE(w_->Form().M_AutomatischDrehen->isChecked());
    const int64_t still = Bilder();
    Klick("TBtn_Zentrieren");
    KARVELO_WARTEN_BIS(Bilder() > still);
  }
  {
    SCOPED_TRACE("language");
    Klick("MLangEng");
    EXPECT_EQ(w_->Form().M_Datei->title(), "File");
    EXPECT_EQ(SpracheOffset, 10000);
    Klick("MLangGer");
    EXPECT_EQ(w_->Form().M_Datei->title(), "Datei");
    EXPECT_EQ(SpracheOffset, 0);
  }
  {
    SCOPED_TRACE("families");
    for (const auto& [name, f] : {std::pair{"M_PKE", Familie::EJ}, std::pair{"M_VKA", Familie::VKA},
                                  std::pair{"M_PKH", Familie::HZ}}) {
      Klick(name);
      EXPECT_EQ(w_->AktuelleFamilie(), f);
      EXPECT_EQ(w_->Form().PC_Anker->currentIndex(), static_cast<int>(f));
    }
  }
  {
    SCOPED_TRACE("save, save as, open");
    Klick("TBtn_Save");
    const std::string gespeichert = karvelo::test::DateiLesen(pfad);
    EXPECT_TRUE(gespeichert == d.DateiText());
    const std::string neu = ordner_.Pfad("zweiter Bauabschnitt.krv");
    script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile,
                       Q(ordner_.Pfad("zweiter Bauabschnitt")));
    Klick("M_SpeichernUnter");
    EXPECT_EQ(w_->DateiPfad, Q(neu));
    EXPECT_TRUE(karvelo::test::DateiLesen(neu) == gespeichert);
    EXPECT_TRUE(QFile::exists(Q(neu) + ".temp"));
    EXPECT_FALSE(QFile::exists(Q(pfad) + ".temp"));
    script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, Q(pfad));
    Klick("TBtn_Open");
    EXPECT_EQ(w_->DateiPfad, Q(pfad));
    EXPECT_EQ(d.FT.Anzahl(), n + 1);
    script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, QString());
    Klick("M_Oeffnen");
    EXPECT_EQ(w_->DateiPfad, Q(pfad));
    Klick("M_Speichern");
    EXPECT_TRUE(karvelo::test::DateiLesen(pfad) == gespeichert);
  }
  {
    SCOPED_TRACE("close after a change: Cancel keeps the window and its project");
    d.FT.Aktuell().PlattenName += " (neu)";
    script_.AnswerMessage(QMessageBox::Cancel);
    Klick("M_Close");
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(w_->DateiPfad, Q(pfad));
  }
  EXPECT_TRUE(Unerwartet().isEmpty()) << Unerwartet().toStdString();
  EXPECT_TRUE(script_.AllAnswered());
}

// With KARVELO_SCREENSHOT_DIR set: the window with each family's page and
// its 3D view of each example, in German and English.
TEST_F(BefehleTest, GenerateScreenshotTourOfThePagesAndViews) {
  if (std::getenv("KARVELO_SCREENSHOT_DIR") == nullptr) {
    GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  }
  for (const Beispiel b : {Beispiel::Fassade, Beispiel::Bruestung, Beispiel::Schienen}) {
    Starten({Q(Kopie(b))}, true);
    std::string n = karvelo::test::BeispielDateiname(b);
    n = n.substr(0, n.find('.'));
    for (const char* sprache : {"MLangGer", "MLangEng"}) {
      Klick(sprache);
      for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
        FamilieWaehlen(f);
        QTest::qWait(100);
        karvelo::test::Aufnehmen(*w_,
                                 Q(n) + "_" + QString::number(static_cast<int>(f)) + "_" + sprache);
      }
    }
    Beenden();
  }
}

}  // namespace

}  // namespace befehle_test
