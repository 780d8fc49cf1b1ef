// The project and panel dialogs in the real window: made once after it,
// opened by their commands, hooks and through the window's DialogAufrufe,
// and what the window does with their results.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Hilfsfunktionen.h"
#include "dialogs/TF_Anker.h"
#include "dialogs/TF_FT_Typ.h"
#include "dialogs/TF_Hersteller.h"
#include "dialogs/TF_Info.h"
#include "dialogs/TF_PlattenName.h"
#include "dialogs/TF_Plattendaten.h"
#include "dialogs/TF_Projekt.h"
#include "dialogs/TF_VDHuelse.h"
#include "dialogs/TF_Warnung.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"
#include "ui_TF_Anker.h"
#include "ui_TF_Plattendaten.h"
#include "ui_TF_Projekt.h"

namespace {

using karvelo::DialogNr;
using karvelo::Familie;
using karvelo::ScriptedInteraktion;

// Each test here makes its own window, queues one answer on script_ for each dialog it expects,
// and only then triggers the command, hook or entry that opens it. A callback handed over with the
// answer plays the user inside the open dialog. What the window did with the result is read
// afterwards from the project or from the value passed in.
class DialogeProjektTest : public karvelo::test::FensterTest {
 protected:
  // The last argument is the in-house switch. It is off here, so a test that needs that mode has
  // to turn it on itself through globals_.
  std::unique_ptr<TF_Main> Start() { return karvelo::test::TestFenster(programm_, home_, false); }
};

TEST_F(DialogeProjektTest, MadeAfterTheWindowAndTheirCommandsAreEnabled) {
  auto w = Start();
  const DialogNr nr[] = {DialogNr::Plattendaten, DialogNr::Projekt,  DialogNr::PlattenName,
                         DialogNr::Warnung,      DialogNr::Info,     DialogNr::Hersteller,
                         DialogNr::Anker,        DialogNr::VDHuelse, DialogNr::FT_Typ};
  // None holds up the window's start: each is made at its first use.
  for (DialogNr n : nr) EXPECT_FALSE(w->DialogListe().Gemacht(n));
  // Dialog(n) makes a dialog that does not exist yet, so this loop must stay behind the one above,
  // which would otherwise find them made.
  for (DialogNr n : nr) {
    QDialog* d = w->DialogListe().Dialog(n);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parentWidget(), w.get());
  }
  EXPECT_TRUE(w->Form().TBtn_ProjektDaten->isEnabled());
  EXPECT_TRUE(w->Form().MHersteller->isEnabled());
  EXPECT_TRUE(w->Form().MProgramm->isEnabled());
  // The entries are only tested for being set. None is called, so no scripted answer is needed.
  const karvelo::DialogAufrufe& a = w->DialogListe().Aufrufe();
  EXPECT_TRUE(a.AnkerWaehlen && a.FT_TypWaehlen && a.VDHuelseWaehlen && a.WarnungZeigen &&
              a.PlattenNameFragen);
}

TEST_F(DialogeProjektTest, ProjectDataOkTakesTheHeaderAndCancelLeavesIt) {
  auto w = Start();
  // The text typed here must be lost: the dialog holds its own header data, and the window may
  // copy it into the project only after OK.
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& p = dynamic_cast<TF_Projekt&>(d);
    p.show();
    p.Form().TE_Bauvorhaben->setText("verworfen");
    p.Form().Btn_Abbr->click();
  });
  w->Form().TBtn_ProjektDaten->trigger();
  EXPECT_EQ(w->Projekt().ProjDaten.GetBauvorhaben(), "");

  // The second round opens the dialog again through the same command, this time leaving by OK, so
  // the two checks of the header differ only in how the dialog was closed.
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& p = dynamic_cast<TF_Projekt&>(d);
    p.show();
    EXPECT_EQ(p.windowTitle(), "Projektdaten");
    p.Form().TE_Bauvorhaben->setText("Wohnanlage Süd");
    p.Form().Btn_OK->click();
  });
  w->Form().TBtn_ProjektDaten->trigger();
  EXPECT_EQ(w->Projekt().ProjDaten.GetBauvorhaben(), "Wohnanlage Süd");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DialogeProjektTest, LegendAndAboutBoxOpenFromTheHelpMenu) {
  auto w = Start();
  // Both answers are queued up front, one for each menu command below. They carry no callback,
  // since these boxes have no result to check.
  script_.AnswerDialog(QDialog::Rejected);
  script_.AnswerDialog(QDialog::Rejected);
  w->Form().MProgramm->trigger();
  w->Form().MHersteller->trigger();
  // Two recorded calls for two commands show that each command opened one dialog and nothing else
  // was asked.
  ASSERT_EQ(script_.Calls().size(), 2u);
  EXPECT_EQ(script_.Calls()[0].kind, ScriptedInteraktion::Kind::Dialog);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DialogeProjektTest, PanelDataOkRenamesThePanelAndRebuildsTheInventory) {
  auto w = Start();
  karvelo::Dokument& dok = w->Editor().Projekt();
  // A known name lets the callback tell that the dialog was filled from this panel before it
  // opened.
  dok.FT[0].PlattenName = "Platte 1";
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& p = dynamic_cast<TF_Plattendaten&>(d);
    p.show();
    EXPECT_EQ(p.Form().TE_Fertigteil->text(), "Platte 1");
    p.Form().TE_Fertigteil->setText("Attika");
    // The button adds the row whose edits end in _0. They are looked up by object name, so
    // renaming them breaks the test and not the build.
    p.Form().Btn_Add->click();
    p.findChild<QLineEdit*>("TE_Z_Bemerkung_0")->setText("Konsole");
    p.Form().Btn_OK->click();
  });
  // The hook takes the family and the panel's index in it, and returns true only when the dialog's
  // data was taken over.
  EXPECT_TRUE(w->Hooks().PlattendatenZeigen(Familie::HZ, 0));
  EXPECT_EQ(dok.FT[0].PlattenName, "Attika");
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Attika");
  // One added row must give one extra detail in the panel and one entry in the rebuilt inventory.
  // The remark typed in the dialog, "Konsole", comes back there as the entry's Bezeichnung.
  ASSERT_EQ(dok.FT[0].ZusatzDetails.size(), 1u);
  ASSERT_EQ(dok.ZusatzInv.GetLaenge(), 1);
  EXPECT_EQ(dok.ZusatzInv.Details[0].Bezeichnung, "Konsole");

  // The same hook serves the other families too; here a cancelled dialog for the first VKA panel
  // gives false.
  script_.AnswerDialog(QDialog::Rejected);
  EXPECT_FALSE(w->Hooks().PlattendatenZeigen(Familie::VKA, 0));
}

TEST_F(DialogeProjektTest, ChoosersThroughTheWindowsInterface) {
  auto w = Start();
  karvelo::DialogAufrufe& a = w->DialogListe().Aufrufe();
  TFertigteilHZ& ft = w->Editor().Projekt().FT[0];

  // The choosers work on a selection, not on the panel: Vorbereiten fills it from the panel, the
  // dialog changes it, and Uebernehmen writes it back. Without that last step the choice would not
  // reach ft.
  karvelo::AnkerAuswahl anker = karvelo::AnkerAuswahlVorbereiten(ft);
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& dlg = dynamic_cast<TF_Anker&>(d);
    dlg.show();
    dlg.Form().RB_H2_16->click();
    dlg.Form().Btn_OK->click();
  });
  ASSERT_TRUE(a.AnkerWaehlen(anker));
  // The selection holds the full name with a decimal comma, "PK-H2-16,0". After it is taken over,
  // the anchor reports its type as "PK-H2", without the last part.
  EXPECT_EQ(anker.Anker, "PK-H2-16,0");
  ASSERT_TRUE(karvelo::AnkerAuswahlUebernehmen(anker, ft));
  EXPECT_EQ(ft.PKH2().GetAnkerTyp(true), "PK-H2");

  // Cancel gives nothing back.
  karvelo::FT_TypAuswahl typ = karvelo::FT_TypVorbereiten(ft);
  // A copy, because typ is passed to the chooser by reference and would otherwise be compared with
  // itself.
  const std::string vorher = typ.DZo;
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& dlg = dynamic_cast<TF_FT_Typ&>(d);
    dlg.show();
    dlg.hide();
  });
  EXPECT_FALSE(a.FT_TypWaehlen(typ));
  EXPECT_EQ(typ.DZo, vorher);

  script_.AnswerDialog(QDialog::Accepted);
  EXPECT_TRUE(
      a.WarnungZeigen(karvelo::WarnungFuer(karvelo::WarnungOption::LastenUnsymmetrisch, true)));
  // Hole gives the same dialog object the entry has just used, so the text it showed can still be
  // read after it closed.
  auto& warnung = w->DialogListe().Hole<TF_Warnung>(DialogNr::Warnung);
  EXPECT_NE(warnung.AusText.find("unsymmetrisch"), std::string::npos);

  // The name goes in and comes out through the same variable: "Platte 2" is offered, and OK
  // replaces it with the dialog's Name, "West 1".
  std::string name = "Platte 2";
  script_.AnswerDialog(QDialog::Accepted,
                       [](QDialog& d) { dynamic_cast<TF_PlattenName&>(d).Name = "West 1"; });
  EXPECT_TRUE(a.PlattenNameFragen(name));
  EXPECT_EQ(name, "West 1");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// With KARVELO_SCREENSHOT_DIR set, every dialog of this part is saved as a
// picture in German and English, to look at them as the user sees them.
TEST_F(DialogeProjektTest, GenerateScreenshotsOfTheDialogs) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  // GTEST_SKIP leaves the test at once, so an ordinary run writes no pictures and ordner is not
  // null further down.
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  globals_.InHouse();
  // Each address is one string with its fields separated by semicolons: name, street, postcode,
  // town. The in-house dialog below is given the same Bearbeiter that this list holds.
  Bearbeiter = {"A. Berg"};
  Adressen = {"Nordbau GmbH;Hafenstr. 3;24103;Kiel"};
  auto w = Start();
  globals_.InHouse();  // the in-house project dialog below
  karvelo::Dokument& dok = w->Editor().Projekt();
  dok.FT[0].ZusatzDetails.resize(2);
  dok.FT[0].ZusatzDetails[0].Setzen("Z1", "K-12", "Konsole", 2, true);
  dok.FT[0].ZusatzDetails[1].Setzen("", "HTA 28/15", "Schiene", 4, false);
  // The extra details were written straight into the panel, past the dialog that would have led to
  // a rebuild, so the inventory is rebuilt by hand.
  dok.InventarErstellen();
  karvelo::Dialoge& L = w->DialogListe();
  for (const char* sprache : {"de", "en"}) {
    // An offset of 0 selects German and 10000 English. It is set before the dialogs of the pass
    // are filled and shown.
    SpracheOffset = std::string(sprache) == "en" ? 10000 : 0;
    // Shows the dialog, lets Qt lay it out and paint it, and saves the grabbed picture. With the
    // name "info" and the language "de" the file is dialog-info-de.png. The data must be in the
    // dialog before this is called.
    auto speichern = [&](QDialog& d, const char* name) {
      d.show();
      QApplication::processEvents();
      const QString datei = QString("%1/dialog-%2-%3.png").arg(ordner, name, sprache);
      EXPECT_TRUE(d.grab().save(datei)) << datei.toStdString();
      d.hide();
    };
    auto& projekt = L.Hole<TF_Projekt>(DialogNr::Projekt);
    projekt.PD = dok.ProjDaten;
    speichern(projekt, "projekt");
    // In in-house mode (a dialog made while the start-up's mode was on).
    TF_Projekt haus(w.get());
    haus.PD = dok.ProjDaten;
    haus.PD.SetBearbeiter("A. Berg");
    speichern(haus, "projekt-haus");
    // Outside it, with the author's address filled in part.
    globals_.InHouse(false);
    TF_Projekt ausser(w.get());
    ausser.PD = dok.ProjDaten;
    ausser.PD.A_Addresse("Ingenieurbüro Nord", "", "Hafenstr. 3", "", "Kiel");
    speichern(ausser, "projekt-ausser-haus");
    // Switched back on for the rest of the pass and for the next language, whose haus dialog must
    // again be made in in-house mode.
    globals_.InHouse();
    auto& daten = L.Hole<TF_Plattendaten>(DialogNr::Plattendaten);
    daten.Daten = karvelo::PlattendatenVorbereiten(dok, Familie::HZ, 0);
    speichern(daten, "plattendaten");
    // The same dialog is filled a second time, since its picture is wanted for a VKA panel as well
    // as for a hanger panel.
    daten.Daten = karvelo::PlattendatenVorbereiten(dok, Familie::VKA, 0);
    speichern(daten, "plattendaten-vka");
    auto& name = L.Hole<TF_PlattenName>(DialogNr::PlattenName);
    name.Name = "Platte 2";
    speichern(name, "plattenname");
    auto& typ = L.Hole<TF_FT_Typ>(DialogNr::FT_Typ);
    typ.Auswahl = karvelo::FT_TypVorbereiten(dok.FT[0]);
    speichern(typ, "ft_typ");
    auto& anker = L.Hole<TF_Anker>(DialogNr::Anker);
    anker.Auswahl = karvelo::AnkerAuswahlVorbereiten(dok.FT[0]);
    // Changes the dialog's selection only; the panel keeps its own values.
    anker.Auswahl.Last = 13.5f;
    speichern(anker, "anker");
    auto& huelse = L.Hole<TF_VDHuelse>(DialogNr::VDHuelse);
    huelse.Auswahl = {std::string(karvelo::kRund16), std::string(karvelo::kOval16),
                      std::string(karvelo::kMoertelRund), 16};
    speichern(huelse, "vdhuelse");
    auto& warnung = L.Hole<TF_Warnung>(DialogNr::Warnung);
    // Four warnings from two options with the flag on and off: t = 0 and 1 give Hoehe with true
    // and false, t = 2 and 3 give Einbauteil with true and false. They are saved as warning texts
    // "warnung0" to "warnung3".
    for (int t = 0; t < 4; ++t) {
      const auto anzeige = karvelo::WarnungFuer(
          t < 2 ? karvelo::WarnungOption::Hoehe : karvelo::WarnungOption::Einbauteil, t % 2 == 0);
      warnung.AusText = anzeige.AusText;
      warnung.Anzeige(anzeige.Tafel);
      speichern(warnung, ("warnung" + std::to_string(t)).c_str());
    }
    // The last two boxes take no data, so they are shown just as they were made.
    speichern(L.Hole<TF_Info>(DialogNr::Info), "info");
    speichern(L.Hole<TF_Hersteller>(DialogNr::Hersteller), "hersteller");
  }
}

}  // namespace
