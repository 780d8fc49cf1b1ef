// The part choosers, the thickenings, the facade views and the corner
// positioning in the real window: made once after it, opened through the
// window's DialogAufrufe and hooks, and what the window does with their
// results.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "dialoglogik/BauteileLogik.h"
#include "dialoglogik/EinbauteilLogik.h"
#include "dialoglogik/ZahnhalteAnkerLogik.h"
#include "dialogs/TFBauteile.h"
#include "dialogs/TF_Ansichten.h"
#include "dialogs/TF_Aufdickung.h"
#include "dialogs/TF_Beton.h"
#include "dialogs/TF_Einbauteil.h"
#include "dialogs/TF_Positionierung.h"
#include "dialogs/TF_ZahnhalteAnker.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"
#include "ui_TFBauteile.h"
#include "ui_TF_Ansichten.h"
#include "ui_TF_Aufdickung.h"
#include "ui_TF_Beton.h"
#include "ui_TF_Einbauteil.h"
#include "ui_TF_Positionierung.h"
#include "ui_TF_ZahnhalteAnker.h"

namespace {

using karvelo::DialogNr;
using karvelo::Familie;
using karvelo::ScriptedInteraktion;

// The tests here drive the dialogs through their real controls. Many edits hand over their value
// only when they lose the focus, so a callback first makes its dialog active with Zeigen and then
// moves the focus on after typing. The answers are queued on script_ before the entry or command
// that opens the dialog, and the project is checked after it returns.
class DialogeTeileTest : public karvelo::test::FensterTest {
 protected:
  // Shown and active, so that focus moves (and leaving an edit) work.
  static void Zeigen(QDialog& d) {
    d.show();
    QApplication::setActiveWindow(&d);
    // Delivers the pending show and activation events, so that the first setFocus in a callback
    // already meets an active window.
    QApplication::processEvents();
  }

  // In-house mode is the default, and the tests below all use it.
  std::unique_ptr<TF_Main> Start(bool haus = true) {
    return karvelo::test::TestFenster(programm_, home_, haus);
  }
};

TEST_F(DialogeTeileTest, MadeAfterTheWindowWithTheirEntriesAndMenuCommands) {
  auto w = Start();
  for (DialogNr n :
       {DialogNr::Bauteile, DialogNr::Aufdickung, DialogNr::Beton, DialogNr::Einbauteil,
        DialogNr::ZahnhalteAnker, DialogNr::Ansichten, DialogNr::Positionierung}) {
    // This has to be asked before Dialog(n), which makes the dialog. As the dialogs earlier in the
    // list exist by then, it also shows that making one does not make a later one.
    EXPECT_FALSE(w->DialogListe().Gemacht(n));  // made at its first use, not with the window
    QDialog* d = w->DialogListe().Dialog(n);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parentWidget(), w.get());
  }
  const karvelo::DialogAufrufe& a = w->DialogListe().Aufrufe();
  // Only tests that the entries are set; calling one would open its dialog.
  EXPECT_TRUE(a.DruckschraubeWaehlen && a.BetonWaehlen && a.EinbauteilWaehlen &&
              a.ZahnhalteAnkerWaehlen && a.AufdickungZeigen);
  EXPECT_TRUE(w->Form().M_Ansichten->isEnabled());
  EXPECT_TRUE(w->Form().M_PKE_Positionierung->isEnabled());
}

TEST_F(DialogeTeileTest, ScrewChooserConcreteButtonGoesThroughTheConcreteEntryAndOnlyOkCounts) {
  auto w = Start();
  karvelo::DialogAufrufe& a = w->DialogListe().Aufrufe();
  // The selection is optional, so it must be checked before it is dereferenced below.
  auto s = karvelo::DruckschraubenVorbereiten(w->Projekt().FT, 0, true);
  ASSERT_TRUE(s.has_value());
  // The concrete dialog (a stand-in here) answers C50/60; the chooser is
  // then cancelled.
  a.BetonWaehlen = [](std::string& klasse) {
    EXPECT_EQ(klasse, "C20/25");
    klasse = "C50/60";
    return true;
  };
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& dlg = dynamic_cast<TFBauteile&>(d);
    Zeigen(dlg);
    // Remembered so that the new class can be seen to have reached the calculation and not only
    // the button: the pressure shown must change with it.
    const QString vorher = dlg.Form().P_DS1_M12_Pressung->text();
    dlg.Form().Btn_Beton->click();
    EXPECT_EQ(dlg.Form().Btn_Beton->text(), "C50/60");
    EXPECT_NE(dlg.Form().P_DS1_M12_Pressung->text(), vorher);
    // A screw is picked before cancelling, so that there is a choice as well as a concrete class
    // to throw away.
    dlg.Form().RB_DS2_M16L->click();
    dlg.Form().Btn_Abbr->click();
  });
  // A copy taken before the call, since the chooser gets *s by reference.
  const std::string beton = s->Beton;
  EXPECT_FALSE(a.DruckschraubeWaehlen(*s));
  EXPECT_EQ(s->Beton, beton);

  // The dialog object is used again and last showed C50/60. It has to be filled afresh from the
  // selection, or the cancelled class would come back here.
  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& dlg = dynamic_cast<TFBauteile&>(d);
    Zeigen(dlg);
    EXPECT_EQ(dlg.Form().Btn_Beton->text(), "C20/25");  // the caller's class again
    dlg.Form().RB_DS2_M16L->click();
    dlg.Form().Btn_OK->click();
  });
  ASSERT_TRUE(a.DruckschraubeWaehlen(*s));
  // The button RB_DS2_M16L stands for index 9 in the selection.
  EXPECT_EQ(s->Index_DS, 9);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DialogeTeileTest, ThickeningsOfThePanelAreItsOwnWhateverWayTheDialogCloses) {
  auto w = Start();
  TFertigteilHZ& ft = w->Editor().Projekt().FT[0];
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& dlg = dynamic_cast<TF_Aufdickung&>(d);
    Zeigen(dlg);
    dlg.Form().Btn_Add->click();
    dlg.Form().TE_Breite->setText("50");
    dlg.Form().TE_Dicke->setText("8");
    // The focus stays in this edit until the dialog closes, so no change of focus inside the
    // dialog has stored the value before reject.
    dlg.Form().TE_Dicke->setFocus();
    dlg.reject();  // the close box: the value being typed counts too
  });
  // This entry works on the panel itself; there is no selection to take over afterwards and no
  // result to ask for.
  w->DialogListe().Aufrufe().AufdickungZeigen(ft);
  ASSERT_EQ(ft.Form.size(), 1u);
  // The edits take values ten times smaller than the stored ones: 8 typed becomes 80. The box lies
  // on the panel's face, so its z position equals the panel's thickness.
  EXPECT_FLOAT_EQ(ft.Form[0].GetDicke(), 80);
  EXPECT_FLOAT_EQ(ft.Form[0].GetPosZ(), ft.GetDicke());
}

// The 3D view beside the dialog shows each box as it is entered, not only
// once the dialog is closed.
TEST_F(DialogeTeileTest, ViewFollowsThickeningsAndOpeningsWhileTheDialogIsOpen) {
  auto w = Start();
  TF_Main* fenster = w.get();
  TFertigteilHZ& ft = w->Editor().Projekt().FT[0];
  // The panel must start without boxes, as the sizes checked below count only what the dialog
  // adds.
  ASSERT_TRUE(ft.Form.empty());
  script_.AnswerDialog(QDialog::Accepted, [fenster, &ft](QDialog& d) {
    auto& dlg = dynamic_cast<TF_Aufdickung&>(d);
    Zeigen(dlg);
    // Lets the repaints caused by opening the dialog finish before the counter is read, so that
    // they are not mistaken for an answer to the button.
    QApplication::processEvents();
    int64_t bilder = fenster->BilderGezeichnet();
    dlg.Form().Btn_O_Add->click();
    // A failing ASSERT here leaves only the callback; the test itself goes on after
    // AufdickungZeigen.
    ASSERT_EQ(ft.Form.size(), 1u);
    // Repainting waits in the event queue, so the counter can grow only once the events have been
    // handled.
    QApplication::processEvents();
    EXPECT_GT(fenster->BilderGezeichnet(), bilder);

    // Read again, because the picture drawn for the new box has already raised the counter.
    bilder = fenster->BilderGezeichnet();
    dlg.Form().TE_AbstandLinks->setFocus();
    dlg.Form().TE_AbstandLinks->setText("40");
    dlg.Form().TE_Breite->setFocus();  // leaving x stores it
    dlg.Form().TE_Breite->setText("80");
    // Moving on from the width stores it: 80 typed becomes 800 in the panel.
    dlg.Form().TE_Hoehe->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(ft.Form.size(), 1u);
    EXPECT_FLOAT_EQ(ft.Form[0].GetBreite(), 800);
    EXPECT_NE(ft.Form[0].GetPosX(), 0);  // moved off the centre, as stored by the dialog
    // The dialog edits a panel of its own, Platte(). Equal positions there and in ft show that the
    // change was passed on while the dialog was still open.
    EXPECT_FLOAT_EQ(ft.Form[0].GetPosX(), dlg.Platte().Form[0].GetPosX());
    EXPECT_GT(fenster->BilderGezeichnet(), bilder);

    // Delete works on the current entry of the list, so the opening is selected first.
    dlg.Form().LV_Oeffnung->setCurrentItem(dlg.Form().LV_Oeffnung->topLevelItem(0));
    dlg.Form().Btn_O_Delete->click();
    // No events are handled in between: the box leaves the panel during the click, and only the
    // drawing waits for the event queue.
    EXPECT_TRUE(ft.Form.empty());
    dlg.accept();
  });
  w->DialogListe().Aufrufe().AufdickungZeigen(ft);
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(ft.Form.empty());
  // Once closed, the dialog no longer reaches the panel.
  EXPECT_FALSE(w->DialogListe().Hole<TF_Aufdickung>(DialogNr::Aufdickung).FormGeaendert);
}

TEST_F(DialogeTeileTest, ViewsOkWritesCountsAndNamesCancelNothing) {
  auto w = Start();
  karvelo::Dokument& dok = w->Editor().Projekt();
  // A count that differs from the later sum of 7, so that both an unwanted write on Cancel and a
  // missing one on OK would show.
  dok.FT[0].Anzahl = 4;
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& dlg = dynamic_cast<TF_Ansichten&>(d);
    Zeigen(dlg);
    dlg.Form().Btn_Ansicht_Plus->click();
    dlg.Form().Btn_Abbr->click();
  });
  w->Form().M_Ansichten->trigger();
  EXPECT_TRUE(dok.ProjDaten.Ansichten.empty());
  EXPECT_EQ(dok.FT[0].Anzahl, 4);

  script_.AnswerDialog(QDialog::Accepted, [](QDialog& d) {
    auto& dlg = dynamic_cast<TF_Ansichten&>(d);
    Zeigen(dlg);
    for (int i = 0; i < 3; ++i) dlg.Form().Btn_Ansicht_Plus->click();
    const char* werte[] = {"2", "", "5"};
    // The edits are named by panel and view: TE_HZ_AnsichtAnzahl_0_2 holds the count of the first
    // panel in the third view. An empty text is among the values on purpose.
    for (int k = 0; k < 3; ++k) {
      auto* e = dlg.findChild<QLineEdit*>(QStringLiteral("TE_HZ_AnsichtAnzahl_0_%1").arg(k));
      ASSERT_NE(e, nullptr);
      e->setFocus();
      e->setText(werte[k]);
      dlg.Form().Btn_Ansicht_Plus->setFocus();  // leaving the edit takes its count
    }
    // The sum follows the edits while the dialog is open: 2 + 0 + 5 = 7, with the empty edit
    // counting as 0.
    EXPECT_EQ(dlg.findChild<QLabel*>("LB_Ue_HZ_PlattenAnzahl_0")->text(), "7");
    EXPECT_EQ(dlg.findChild<QLabel*>("LB_Ue_Ansichten_2")->text(), "Ansicht 3");
    auto* name = dlg.findChild<QLineEdit*>("TE_Ue_Ansichten_0");
    name->setFocus();
    name->setText("Nord");
    // click() does not move the focus by itself. Without this line the name edit would still have
    // it when OK is handled.
    dlg.Form().Btn_OK->setFocus();
    dlg.Form().Btn_OK->click();
  });
  w->Form().M_Ansichten->trigger();
  // Only the typed name is stored. The other two views keep empty names, although the dialog shows
  // a numbered caption such as "Ansicht 3" for them.
  EXPECT_EQ(dok.ProjDaten.Ansichten, (std::vector<std::string>{"Nord", "", ""}));
  // OK replaces the panel's count of 4 with the sum over the views, and the empty edit is stored
  // as 0 so that each view keeps its place.
  EXPECT_EQ(dok.FT[0].Anzahl, 7);
  EXPECT_EQ(dok.FT[0].Ansichten, (std::vector<int32_t>{2, 0, 5}));
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(DialogeTeileTest, CornerPositioningOffersTheRestraintPanelsAndChangesNone) {
  auto w = Start();
  karvelo::Dokument& dok = w->Editor().Projekt();
  dok.FE[0].PlattenName = "Attika Nord";
  // Kept to show at the end that trying out positions in the dialog leaves the project's anchor
  // where it was.
  const float posX = dok.FE[0].PKE[0]->GetPosX();
  script_.AnswerDialog(QDialog::Rejected, [](QDialog& d) {
    auto& dlg = dynamic_cast<TF_Positionierung&>(d);
    Zeigen(dlg);
    ASSERT_EQ(dlg.Form().CB_Platte_1->count(), 1);
    EXPECT_EQ(dlg.Form().CB_Platte_1->itemText(0), "Attika Nord");
    // No panel is chosen in advance; -1 is Qt's index for no selection.
    EXPECT_EQ(dlg.Form().CB_Platte_1->currentIndex(), -1);
    // Sends the signal of a choice made by the user, which setting the index from code would not
    // do.
    dlg.Form().CB_Platte_1->activated(0);
    dlg.Form().TE_Pos_1->setFocus();
    dlg.Form().TE_Pos_1->setText("400");
    // Leaving the position edit makes the dialog work out the anchors again. The new position is
    // then read from FE_1, the dialog's own panel.
    dlg.Form().TE_Dicke_1->setFocus();
    EXPECT_FLOAT_EQ(dlg.FE_1.PKE[0]->GetPosX(), 1100);
    dlg.Form().Btn_Ende->click();
  });
  w->Form().M_PKE_Positionierung->trigger();
  EXPECT_FLOAT_EQ(dok.FE[0].PKE[0]->GetPosX(), posX);
  // FE_Pos holds pointers to panels of the project, while the dialog stays alive in the window's
  // list. Emptied after closing, it cannot point to a panel that is deleted later.
  EXPECT_TRUE(w->DialogListe().Hole<TF_Positionierung>(DialogNr::Positionierung).FE_Pos.empty());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// With KARVELO_SCREENSHOT_DIR set, every dialog of this part is saved as a
// picture in German and English, to look at them as the user sees them.
TEST_F(DialogeTeileTest, GenerateScreenshotsOfTheDialogs) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  // Without a target directory nothing is built or saved, and ordner is known to be set from here
  // on.
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start();
  karvelo::Dokument& dok = w->Editor().Projekt();
  // Panels are held by unique_ptr, so adding one does not move those already there.
  dok.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  dok.FT[1].PlattenName = "Platte 2";
  dok.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  dok.FE[0].PlattenName = "Attika Nord";
  dok.FE[1].PlattenName = "Attika Ost";
  dok.ProjDaten.Ansichten = {"Nord", "Ost"};
  // One count for each view, in the order of the names above: two in "Nord" and one in "Ost". The
  // 0 further down shows a panel missing from one view.
  dok.FT[0].Ansichten = {2, 1};
  dok.FE[1].Ansichten = {0, 3};
  TVerformung v;
  v.Setzen(800, 300, 120, 600, 900, 80);
  // push_back stores a copy, so v can be filled again for the second box.
  dok.FT[0].Form.push_back(v);
  v.Setzen(-900, -300, 0, 800, 600, 0);
  dok.FT[0].Form.push_back(v);
  karvelo::Dialoge& L = w->DialogListe();
  for (const char* sprache : {"de", "en"}) {
    SpracheOffset = std::string(sprache) == "en" ? 10000 : 0;
    // Takes the picture of a dialog already filled by the caller and hides it again. The name
    // "beton" in the English pass gives dialog-beton-en.png.
    auto speichern = [&](QDialog& d, const char* name) {
      d.show();
      QApplication::processEvents();
      const QString datei = QString("%1/dialog-%2-%3.png").arg(ordner, name, sprache);
      EXPECT_TRUE(d.grab().save(datei)) << datei.toStdString();
      d.hide();
    };
    auto& bauteile = L.Hole<TFBauteile>(DialogNr::Bauteile);
    // The optional is dereferenced directly: the first panel gives a selection. The lines after it
    // alter only the dialog's copy, to show more in the picture.
    bauteile.Auswahl = *karvelo::DruckschraubenVorbereiten(dok.FT, 0, true);
    bauteile.Auswahl.vorhSchrauben[17] = true;
    bauteile.Auswahl.MinLast = -2.5f;
    speichern(bauteile, "bauteile");
    auto& beton = L.Hole<TF_Beton>(DialogNr::Beton);
    beton.BetonErgebnis = "C30/37";
    speichern(beton, "beton");
    auto& einbau = L.Hole<TF_Einbauteil>(DialogNr::Einbauteil);
    einbau.Auswahl = karvelo::EinbauteilVorbereiten(dok.FT[0]);
    einbau.Auswahl.Laststufe = "13,5";
    einbau.Auswahl.Einbauteil = "VKA-CE 40/25";
    speichern(einbau, "einbauteil");
    auto& zahn = L.Hole<TF_ZahnhalteAnker>(DialogNr::ZahnhalteAnker);
    // The second panel has to get its parts before the selection is prepared from it on the next
    // line.
    dok.FT[1].BauteileInit("ZH", "_H", "ZW");
    zahn.Auswahl = *karvelo::ZahnhalteAnkerVorbereiten(dok.FT, 1, false);
    speichern(zahn, "zahnhalteanker");
    auto& aufd = L.Hole<TF_Aufdickung>(DialogNr::Aufdickung);
    aufd.PlatteSetzen(dok.FT[0]);
    speichern(aufd, "aufdickung");
    // The dialog takes a restraint panel as well as a hanger panel, so it is filled and saved once
    // for each.
    aufd.PlatteSetzen(dok.FE[0]);
    speichern(aufd, "aufdickung-ej");
    auto& ans = L.Hole<TF_Ansichten>(DialogNr::Ansichten);
    ans.Daten = dok.AnsichtenVorbereiten();
    speichern(ans, "ansichten");
    auto& pos = L.Hole<TF_Positionierung>(DialogNr::Positionierung);
    pos.FE_Pos = {&dok.FE[0], &dok.FE[1]};
    speichern(pos, "positionierung");
    // The last save hid the dialog. It is shown again so that the two clicks act on the open
    // dialog, and the picture then has the second panel and the corner switched on.
    pos.show();
    pos.Form().RB_Platte_2->click();
    pos.Form().Ch_Ecke->click();
    speichern(pos, "positionierung-ecke");
    // The dialog outlives this pass, so the pointers to the project's panels are taken out again,
    // as the window does after closing it.
    pos.FE_Pos.clear();
  }
}

}  // namespace
