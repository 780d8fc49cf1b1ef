// The print selection with its controls: the section boxes offered in and
// outside in-house mode, the selection in and out, the trees of panels and
// parts with their boxes and clicks, the buttons of a family page, and the
// captions in both languages.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <optional>

#include "core/Hilfsfunktionen.h"
#include "dialogs/Eingabefelder.h"
#include "dialogs/TF_Drucken.h"
#include "model/panel/DruckZugAnker.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_TF_Drucken.h"

namespace karvelo {
namespace {

class DruckDialogTest : public test::GlobalsTest {
 protected:
  ScriptedInteraktion skript_;
  ScopedInteraktion mit_{skript_};
  Dokument projekt_;

  // Whether a node shows the ticked box.
  static bool Haken(const QTreeWidgetItem& k) {
    const QImage haken =
        DialogBild("DlgDruckHaken").toImage().convertToFormat(QImage::Format_ARGB32);
    return k.icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) == haken;
  }
  // Clicks on a node's text, as the user does.
  static void Klicken(QTreeWidget& t, QTreeWidgetItem* k) {
    const QRect r = t.visualItemRect(k);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 30, r.center().y()));
  }
};

TEST_F(DruckDialogTest, OutsideInHouseModeOnlyThePublicSectionsAreOffered) {
  for (const bool haus : {false, true}) {
    SCOPED_TRACE(haus);
    globals_.InHouse(haus);
    TF_Drucken d(nullptr);
    d.Projekt = &projekt_;
    d.Flaggen = DruckFlaggen(projekt_);
    test::Zeigen(d);
    Ui::TF_Drucken& u = d.Form();
    const std::pair<QWidget*, bool> faelle[] = {
        // clang-format off
        {u.Ch_Hinweise, true},         {u.Ch_Vorbemerkungen, haus},  {u.Ch_Projektdaten, haus},
        {u.Ch_LeerKariert, haus},      {u.LB_Short_F9, haus},        {u.Ch_Packliste, haus},
        {u.Ch_Grundlagen, true},       {u.Ch_PlattenStatik, true},   {u.Ch_Massenermittlung, true},
        {u.Ch_Einbauplaene, true},     {u.Ch_Kundenzeichnungen, haus}, {u.Ch_Knicken, haus},
        {u.Ch_PKE_Grundlagen, true},   {u.Ch_PKE_Statik, true},      {u.Ch_PKE_Massenermittlung, true},
        {u.Ch_PKE_Kundenzeichnungen, haus}, {u.Ch_PKE_Detailnachweis, haus},
        {u.Ch_PKE_Uebersicht, false},  {u.Ch_PKE_Nachweisrechnung, haus}, {u.Ch_VKA_Statik, true},
        {u.Ch_VKA_Kurz, true},         {u.Ch_VKA_Massenermittlung, true},
        // clang-format on
    };
    for (const auto& [w, sichtbar] : faelle) {
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_EQ(!w->isHidden(), sichtbar);
    }
  }
}

TEST_F(DruckDialogTest, TheSelectionGoesInAndComesBackWithHiddenBoxesOff) {
  TF_Drucken d(nullptr);
  d.Projekt = &projekt_;
  d.Flaggen = DruckFlaggen(projekt_);
  TDruckAuswahl a;
  DruckAuswahlVorbelegen(a, 2);
  a.Ch_Knicken = true;  // not offered outside in-house mode
  a.Ch_Hinweise = true;
  d.AuswahlSetzen(a);
  test::Zeigen(d);
  Ui::TF_Drucken& u = d.Form();
  EXPECT_EQ(u.PC_Druck->currentIndex(), 3);
  EXPECT_TRUE(u.Ch_VKA_Kurz->isChecked());
  EXPECT_FALSE(u.Ch_Knicken->isChecked());
  EXPECT_FALSE(u.Ch_PlattenStatik->isChecked());
  u.Ch_VKA_Massenermittlung->click();
  u.PC_Druck->setCurrentIndex(2);
  u.Ch_PKE_Statik->click();
  const TDruckAuswahl b = d.AuswahlLesen();
  EXPECT_EQ(b.PC_Druck, 2);
  EXPECT_EQ(AbschnittFlags(b, BerichtArt::Allgemein),
            (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(AbschnittFlags(b, BerichtArt::Haengezuganker), std::vector<bool>(6, false));
  EXPECT_EQ(AbschnittFlags(b, BerichtArt::Einspannanker),
            (std::vector<bool>{false, true, false, false, false, false, false}));
  EXPECT_EQ(AbschnittFlags(b, BerichtArt::Ankerschiene), (std::vector<bool>{false, true, true}));
  // The form as made: page 1 with the panels' statics.
  TF_Drucken neu(nullptr);
  EXPECT_EQ(neu.AuswahlLesen(), TDruckAuswahl{});
}

TEST_F(DruckDialogTest, TreesShowPanelsAndPartsAndAClickSwitchesTheObjectsFlag) {
  projekt_.FT[0].PlattenName = "Platte 1";
  projekt_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  projekt_.FT[1].PlattenName = "Platte 2";
  // The hanger's name is part of the upper part's name.
  projekt_.FT[0].PKH1().DetailName = "D1";
  projekt_.FT[0].DZo1().DetailName = "D1.1";
  projekt_.FT[1].Drucken = true;  // a tick of the project stays and shows
  TF_Drucken d(nullptr);
  d.Projekt = &projekt_;
  d.Flaggen = DruckFlaggen(projekt_);
  test::Zeigen(d);
  QTreeWidget& t = d.Baum(DruckBaum::HZ);
  ASSERT_EQ(t.topLevelItemCount(), 2);
  EXPECT_TRUE(d.Flaggen.FT[1].Platte);
  EXPECT_TRUE(Haken(*t.topLevelItem(1)));
  EXPECT_FALSE(d.Flaggen.FT[0].Platte);
  QTreeWidgetItem* platte = t.topLevelItem(0);
  EXPECT_EQ(platte->text(0), "Platte 1");
  ASSERT_GE(platte->childCount(), 2);
  EXPECT_EQ(platte->child(0)->text(0), "D1");
  EXPECT_EQ(platte->child(0)->text(1).toStdString(), projekt_.FT[0].PKH1().GetAnkerName());
  EXPECT_FALSE(Haken(*platte));

  // A click on the upper part's node switches the upper part, not the hanger.
  QTreeWidgetItem* oben = nullptr;
  for (int i = 0; i < platte->childCount(); ++i) {
    if (platte->child(i)->text(0).startsWith("D1.1")) oben = platte->child(i);
  }
  ASSERT_NE(oben, nullptr);
  Klicken(t, oben);
  EXPECT_TRUE(d.Flaggen.FT[0].DZo1);
  EXPECT_FALSE(d.Flaggen.FT[0].PKH1);
  EXPECT_TRUE(Haken(*oben));
  EXPECT_FALSE(Haken(*platte->child(0)));
  // The panel node switches the panel; twice returns it to off.
  Klicken(t, platte);
  EXPECT_TRUE(d.Flaggen.FT[0].Platte);
  EXPECT_TRUE(Haken(*platte));
  Klicken(t, platte);
  EXPECT_FALSE(d.Flaggen.FT[0].Platte);
  EXPECT_FALSE(Haken(*platte));
  // A click beside the nodes does nothing.
  QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(5, t.viewport()->height() - 3));
  EXPECT_FALSE(d.Flaggen.FT[0].Platte);

  // Channel and screw nodes switch nothing; the element's node does.
  QTreeWidget& vka = d.Baum(DruckBaum::VKA);
  d.Form().PC_Druck->setCurrentIndex(3);
  QTreeWidgetItem* element = vka.topLevelItem(0);
  ASSERT_EQ(element->childCount(), 2);
  Klicken(vka, element->child(0));
  Klicken(vka, element->child(1));
  EXPECT_FALSE(d.Flaggen.FM[0].Platte);
  Klicken(vka, element);
  EXPECT_TRUE(d.Flaggen.FM[0].Platte);
}

TEST_F(DruckDialogTest, ButtonsActOnTheFamilyOfThePageShown) {
  projekt_.FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  TF_Drucken d(nullptr);
  d.Projekt = &projekt_;
  d.Flaggen = DruckFlaggen(projekt_);
  test::Zeigen(d);
  Ui::TF_Drucken& u = d.Form();
  u.PC_Druck->setCurrentIndex(2);
  u.Btn_FE_AllePlatten->click();
  EXPECT_TRUE(d.Flaggen.FE[0].Platte && d.Flaggen.FE[1].Platte);
  EXPECT_FALSE(*d.Flaggen.FE[0].Anker);
  EXPECT_FALSE(d.Flaggen.FT[0].Platte);
  QTreeWidget& t = d.Baum(DruckBaum::EJ);
  EXPECT_TRUE(Haken(*t.topLevelItem(1)));
  EXPECT_FALSE(Haken(*t.topLevelItem(1)->child(0)));
  u.Btn_FE_AlleDetails->click();
  EXPECT_TRUE(*d.Flaggen.FE[1].Anker);
  EXPECT_TRUE(Haken(*t.topLevelItem(1)->child(0)));
  u.Btn_FE_Aufheben->click();
  EXPECT_FALSE(d.Flaggen.FE[0].Platte || *d.Flaggen.FE[1].Anker);
  EXPECT_FALSE(Haken(*t.topLevelItem(0)));

  u.PC_Druck->setCurrentIndex(1);
  u.Btn_FT_AlleDetails->click();
  const TDruckFlaggen::HZ& p = d.Flaggen.FT[0];
  EXPECT_TRUE(p.PKH1 && p.DZo1 && p.DZu1);
  EXPECT_FALSE(p.Platte);
  // A new show keeps them: the ticks stay until the caller sets others.
  d.hide();
  test::Zeigen(d);
  EXPECT_TRUE(p.PKH1 && p.DZo1 && p.DZu1);
  EXPECT_TRUE(Haken(*d.Baum(DruckBaum::HZ).topLevelItem(0)->child(0)));
}

TEST_F(DruckDialogTest, CaptionsFollowTheLanguageAlsoAfterASwitchBack) {
  TF_Drucken d(nullptr);
  d.Projekt = &projekt_;
  d.Flaggen = DruckFlaggen(projekt_);
  test::Zeigen(d);
  Ui::TF_Drucken& u = d.Form();
  EXPECT_EQ(d.windowTitle(), "Drucken");
  EXPECT_EQ(u.Btn_OK->text(), "Drucken");
  EXPECT_EQ(u.Ch_PKE_Nachweisrechnung->text(), "Nachweis Einzelwerte");
  EXPECT_EQ(u.PC_Druck->tabText(3), "Ankerschiene");
  EXPECT_EQ(u.LB_Short_F9->text(), "F9");
  d.hide();
  globals_.English();
  test::Zeigen(d);
  EXPECT_EQ(d.windowTitle(), "Print");
  EXPECT_EQ(u.Ch_PlattenStatik->text(), "Static of the panels");
  EXPECT_EQ(u.Btn_VKA_AllePlatten->text(), "All channels");
  EXPECT_EQ(u.PC_Druck->tabText(0), "General");
  EXPECT_EQ(u.PC_Druck->tabText(3), "Anchor channel");
  EXPECT_EQ(u.Btn_Abbr->text(), "Cancel");
  // Back to German: the channel page is German again (the German table names
  // the tab TS_Druck_VKA; under the old name GB_VKA_Druck, which no control
  // bears, the tab stayed English).
  d.hide();
  SpracheOffset = 0;
  test::Zeigen(d);
  EXPECT_EQ(u.PC_Druck->tabText(3), "Ankerschiene");
  EXPECT_EQ(u.Btn_Abbr->text(), "Abbrechen");
}

// A part's name followed its detail name after five blanks, so a wider
// detail name ("ZA1") pushed its name past where "D1"'s began. Detail names
// have a column as wide as the widest of them, and the names start in one
// line beside it, in every tree.
TEST_F(DruckDialogTest, PartNamesLineUpBesideDetailNamesOfAnyWidth) {
  projekt_.FT[0].PlattenName = "Platte 1";
  projekt_.FT[0].PKH1().DetailName = "D1";
  projekt_.FT[0].DZo1().DetailName = "ZA1";
  projekt_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  projekt_.FT[1].PlattenName = "Platte 2";
  projekt_.FT[1].PKH1().DetailName = "";  // no detail name: the name in its column all the same
  projekt_.FT[1].DZo1().DetailName = "ZA1.12";
  projekt_.FE[0].PKE[0]->DetailName = "EA1";
  TF_Drucken d(nullptr);
  d.Projekt = &projekt_;
  d.Flaggen = DruckFlaggen(projekt_);
  d.resize(460, 600);
  test::Zeigen(d);
  for (const DruckBaum b : {DruckBaum::HZ, DruckBaum::EJ, DruckBaum::VKA}) {
    QTreeWidget& t = d.Baum(b);
    d.Form().PC_Druck->setCurrentIndex(static_cast<int>(b) + 1);
    QApplication::processEvents();
    std::optional<int> namensAnfang;
    const QAbstractItemModel& m = *t.model();
    for (int i = 0; i < m.rowCount(); ++i) {
      const QModelIndex platte = m.index(i, 0);
      for (int j = 0; j < m.rowCount(platte); ++j) {
        const QModelIndex detail = m.index(j, 0, platte);
        const QModelIndex name = m.index(j, 1, platte);
        QTreeWidgetItem* k = t.topLevelItem(i)->child(j);
        SCOPED_TRACE(k->text(0).toStdString() + " | " + k->text(1).toStdString());
        ASSERT_TRUE(name.isValid());
        EXPECT_FALSE(m.data(name).toString().isEmpty());
        // The detail name and its box fit their column, uncut.
        EXPECT_GE(t.visualRect(detail).width(), t.sizeHintForIndex(detail).width());
        EXPECT_GE(t.visualRect(name).left(), t.visualRect(detail).right());
        if (!namensAnfang) namensAnfang = t.visualRect(name).left();
        EXPECT_EQ(t.visualRect(name).left(), *namensAnfang);
      }
    }
    EXPECT_TRUE(namensAnfang.has_value());
  }
  // The part nodes carry the detail names and the names of the parts.
  QTreeWidgetItem* platte2 = d.Baum(DruckBaum::HZ).topLevelItem(1);
  EXPECT_EQ(platte2->text(0), "Platte 2");
  EXPECT_EQ(platte2->child(0)->text(0), "");
  EXPECT_EQ(platte2->child(0)->text(1).toStdString(), projekt_.FT[1].PKH1().GetAnkerName());
}

// With KARVELO_SCREENSHOT_DIR set, the dialog is saved as a picture per
// page and language (in-house mode, two panels with parts chosen).
TEST_F(DruckDialogTest, GenerateScreenshots) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  globals_.InHouse();
  projekt_.FT[0].PlattenName = "Platte 1";
  projekt_.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  projekt_.FT[1].PlattenName = "Platte 2";
  projekt_.FT[1].PKH1().DetailName = "H5.1";
  projekt_.FE[0].PlattenName = "Brüstung 1";
  for (const bool englisch : {false, true}) {
    if (englisch) globals_.English();
    TF_Drucken d(nullptr);
    d.Projekt = &projekt_;
    d.Flaggen = DruckFlaggen(projekt_);
    d.resize(460, 600);
    test::Zeigen(d);
    Klicken(d.Baum(DruckBaum::HZ), d.Baum(DruckBaum::HZ).topLevelItem(1));
    Klicken(d.Baum(DruckBaum::HZ), d.Baum(DruckBaum::HZ).topLevelItem(0)->child(0));
    for (int seite = 0; seite < 4; ++seite) {
      d.Form().PC_Druck->setCurrentIndex(seite);
      QApplication::processEvents();
      d.grab().save(QDir(ordner).filePath(
          QString("drucken-%1-%2.png").arg(seite).arg(englisch ? "en" : "de")));
    }
  }
}

}  // namespace
}  // namespace karvelo
