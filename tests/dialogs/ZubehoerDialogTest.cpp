// The accessory selection with its controls: the catalogue tree over the
// in-house catalogues, a catalogue row into the slot whose field had the
// focus, a set, the designation, count and code fields, sorting, and OK
// and Cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "dialoglogik/ZubehoerLogik.h"
#include "dialogs/TF_Zubehoer.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_TF_Zubehoer.h"

namespace karvelo {
namespace {

TZubehoer Item(const char* name, int32_t anzahl = 1) {
  return TZubehoer(name, std::string("A-") + name, "P", anzahl, 16, 2, 4.5f);
}

class ZubehoerDialogTest : public test::GlobalsTest {
 protected:
  ScriptedInteraktion skript_;
  ScopedInteraktion mit_{skript_};

  // The in-house catalogues the start-up loads (empty outside in-house
  // mode); emptied again after each test.
  void SetUp() override {
    Zub_FHB = {Item("FHB II 12x100", 1), Item("FHB II 16x125", 2)};
    Zub_US125 = {Item("U-Scheibe 13", 4)};
    KPH1_Sets = {TSet("PKH1-Set 22", "S-22", {Item("Mörtel"), Item("Mutter M16", 2)})};
  }
  void TearDown() override {
    Zub_FHB.clear();
    Zub_US125.clear();
    KPH1_Sets.clear();
  }

  static QTreeWidgetItem* Knoten(QTreeWidget& t, const QStringList& pfad) {
    QTreeWidgetItem* k = nullptr;
    for (const QString& teil : pfad) {
      QTreeWidgetItem* weiter = nullptr;
      const int n = k == nullptr ? t.topLevelItemCount() : k->childCount();
      for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* c = k == nullptr ? t.topLevelItem(i) : k->child(i);
        if (c->text(0) == teil) weiter = c;
      }
      if (weiter == nullptr) return nullptr;
      k = weiter;
    }
    return k;
  }
  static void Klicken(QTreeWidget& t, QTreeWidgetItem* k) {
    t.scrollToItem(k);
    const QRect r = t.visualItemRect(k);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
  }
  static void Doppelklick(QTreeWidget& t, int zeile) {
    QTreeWidgetItem* k = t.topLevelItem(zeile);
    const QRect r = t.visualItemRect(k);
    const QPoint p(r.left() + 10, r.center().y());
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, p);
  }
  static QLineEdit& Feld(TF_Zubehoer& d, const char* art, int slot) {
    return test::Kind<QLineEdit>(d, QString("%1_%2").arg(art).arg(slot).toLatin1());
  }
  static QComboBox& Combo(TF_Zubehoer& d, const char* art, int slot) {
    return test::Kind<QComboBox>(d, QString("%1_%2").arg(art).arg(slot).toLatin1());
  }
  // Focus into a field and out again (to the list), as a click there does.
  static void Verlassen(QWidget& feld, QWidget& ziel) {
    feld.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ziel.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
};

TEST_F(ZubehoerDialogTest, TheTreeListsCataloguesAndSets) {
  TF_Zubehoer d(nullptr);
  test::Zeigen(d);
  Ui::TF_Zubehoer& u = d.Form();
  EXPECT_EQ(d.windowTitle(), "Zubehörauswahl");
  ASSERT_EQ(u.TV_Zubehoer->topLevelItemCount(), 4);
  QTreeWidgetItem* fhb = Knoten(*u.TV_Zubehoer, {"Dübel", "Fischer", "Verbundanker", "FHB II"});
  ASSERT_NE(fhb, nullptr);
  Klicken(*u.TV_Zubehoer, fhb);
  ASSERT_EQ(u.LV_Zubehoer->topLevelItemCount(), 2);
  QTreeWidgetItem* zeile = u.LV_Zubehoer->topLevelItem(1);
  EXPECT_EQ(zeile->text(0), "A-FHB II 16x125");
  EXPECT_EQ(zeile->text(1), "FHB II 16x125");
  EXPECT_EQ(zeile->text(2), "4,50");
  EXPECT_FALSE(u.LV_Zubehoer->isColumnHidden(2));
  EXPECT_TRUE(u.LV_Zubehoer->isColumnHidden(3));
  // A node with children empties the list; a set list shows the sets.
  Klicken(*u.TV_Zubehoer, Knoten(*u.TV_Zubehoer, {"Dübel"}));
  EXPECT_EQ(u.LV_Zubehoer->topLevelItemCount(), 0);
  Klicken(*u.TV_Zubehoer, Knoten(*u.TV_Zubehoer, {"Befestigungssets", "KPH1"}));
  ASSERT_EQ(u.LV_Zubehoer->topLevelItemCount(), 1);
  EXPECT_EQ(u.LV_Zubehoer->topLevelItem(0)->text(0), "S-22");
  EXPECT_EQ(u.LV_Zubehoer->topLevelItem(0)->text(1), "PKH1-Set 22");
}

TEST_F(ZubehoerDialogTest, ACatalogueRowGoesIntoTheSlotLastLeftAndASetFillsFromTheFirst) {
  TF_Zubehoer d(nullptr);
  ZubListeVorbereiten(d.Zub_Liste,
                      {std::nullopt, Item("alt"), std::nullopt, std::nullopt, Item("vier")});
  test::Zeigen(d);
  Ui::TF_Zubehoer& u = d.Form();
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 4).text(), "vier");
  EXPECT_EQ(Combo(d, "CB_Roemisch", 4).currentText(), "IV");
  EXPECT_EQ(Combo(d, "CB_Roemisch", 3).currentIndex(), -1);
  Klicken(*u.TV_Zubehoer, Knoten(*u.TV_Zubehoer, {"Dübel", "Fischer", "Verbundanker", "FHB II"}));
  // The first slot's count has the focus at the show: it is the target.
  EXPECT_EQ(d.Zub_Index, 1);
  // Without a slot (no field had the focus) a double-click does nothing.
  d.Zub_Index = -1;
  Doppelklick(*u.LV_Zubehoer, 0);
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 1).text(), "alt");
  // After leaving slot 4's count field it replaces slot 4's item.
  Verlassen(Feld(d, "TE_Anzahl", 4), *u.LV_Zubehoer);
  EXPECT_EQ(d.Zub_Index, 4);
  Doppelklick(*u.LV_Zubehoer, 1);
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 4).text(), "FHB II 16x125");
  EXPECT_EQ(Feld(d, "TE_Anzahl", 4).text(), "2");
  ASSERT_TRUE(d.Zub_Liste[4].has_value());
  EXPECT_EQ(d.Zub_Liste[4]->GetBezeichnung(), "FHB II 16x125");

  // A set empties every slot and fills from the first.
  Klicken(*u.TV_Zubehoer, Knoten(*u.TV_Zubehoer, {"Befestigungssets", "KPH1"}));
  Doppelklick(*u.LV_Zubehoer, 0);
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 1).text(), "Mörtel");
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 2).text(), "Mutter M16");
  EXPECT_EQ(Feld(d, "TE_Anzahl", 2).text(), "2");
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 4).text(), "");
  EXPECT_FALSE(d.Zub_Liste[4].has_value());
  EXPECT_EQ(d.Zub_Index, -1);
  // The catalogue was copied, not shared.
  EXPECT_EQ(KPH1_Sets[0].Zubehoer[1].GetAnzahl(), 2);
}

TEST_F(ZubehoerDialogTest, FieldsOfASlot) {
  TF_Zubehoer d(nullptr);
  ZubListeVorbereiten(d.Zub_Liste, {std::nullopt, Item("eins"), Item("zwei")});
  test::Zeigen(d);
  QWidget& weg = *d.Form().LV_Zubehoer;
  // A letter in a count field does nothing; a count is taken on leaving.
  QLineEdit& anzahl = Feld(d, "TE_Anzahl", 1);
  anzahl.setFocus();
  anzahl.selectAll();
  QTest::keyClicks(&anzahl, "x7");
  EXPECT_EQ(anzahl.text(), "7");
  Verlassen(anzahl, weg);
  EXPECT_EQ(d.Zub_Liste[1]->GetAnzahl(), 7);
  // A count in an empty slot is discarded.
  QLineEdit& leer = Feld(d, "TE_Anzahl", 3);
  leer.setFocus();
  QTest::keyClicks(&leer, "5");
  Verlassen(leer, weg);
  EXPECT_EQ(leer.text(), "");
  // The designation takes no typing; Backspace empties it and leaving empties the slot.
  QLineEdit& bez = Feld(d, "TE_Zubehoer", 2);
  bez.setFocus();
  QTest::keyClicks(&bez, "abc");
  EXPECT_EQ(bez.text(), "zwei");
  Verlassen(bez, weg);
  EXPECT_TRUE(d.Zub_Liste[2].has_value());
  bez.setFocus();
  QTest::keyClick(&bez, Qt::Key_Backspace);
  EXPECT_EQ(bez.text(), "");
  Verlassen(bez, weg);
  EXPECT_FALSE(d.Zub_Liste[2].has_value());
  EXPECT_EQ(Combo(d, "CB_Roemisch", 2).currentIndex(), -1);
  // The code of a filled slot.
  QComboBox& pl = Combo(d, "CB_PL", 1);
  pl.setCurrentIndex(2);
  Verlassen(pl, weg);
  EXPECT_EQ(d.Zub_Liste[1]->GetPL(), "D");
}

TEST_F(ZubehoerDialogTest, SortingMovesItemsToTheirNumerals) {
  TF_Zubehoer d(nullptr);
  ZubListeVorbereiten(d.Zub_Liste, {std::nullopt, Item("A"), Item("B"), Item("C")});
  test::Zeigen(d);
  Combo(d, "CB_Roemisch", 1).setCurrentIndex(2);  // III
  Combo(d, "CB_Roemisch", 2).setCurrentIndex(0);  // I
  Combo(d, "CB_Roemisch", 3).setCurrentIndex(1);  // II
  d.Form().Btn_Sort->click();
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 1).text(), "B");
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 2).text(), "C");
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 3).text(), "A");
  EXPECT_EQ(Combo(d, "CB_Roemisch", 3).currentText(), "III");
  // "X" on slot 1: to slot 10, slot 1 empty.
  Combo(d, "CB_Roemisch", 1).setCurrentIndex(9);
  d.Form().Btn_Sort->click();
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 1).text(), "");
  EXPECT_EQ(Feld(d, "TE_Zubehoer", 10).text(), "B");
  EXPECT_EQ(Combo(d, "CB_Roemisch", 1).currentIndex(), -1);
}

TEST_F(ZubehoerDialogTest, OkAndCancel) {
  TF_Zubehoer d(nullptr);
  test::Zeigen(d);
  d.Form().Btn_Abbr->click();
  EXPECT_EQ(d.result(), kAbbrechen);
  test::Zeigen(d);
  d.Form().Btn_OK->click();
  EXPECT_EQ(d.result(), kOK);
  // Enter has no meaning.
  test::Zeigen(d);
  QTest::keyClick(&Feld(d, "TE_Anzahl", 1), Qt::Key_Return);
  EXPECT_TRUE(d.isVisible());
}

// With KARVELO_SCREENSHOT_DIR set, the dialog is saved as a picture (a
// catalogue listed, three slots filled).
TEST_F(ZubehoerDialogTest, GenerateScreenshots) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  TF_Zubehoer d(nullptr);
  ZubListeVorbereiten(d.Zub_Liste, {std::nullopt, Item("FHB II 12x100", 2), Item("Mutter M16", 2),
                                    Item("U-Scheibe 17", 4)});
  test::Zeigen(d);
  d.Form().TV_Zubehoer->expandAll();
  Klicken(*d.Form().TV_Zubehoer,
          Knoten(*d.Form().TV_Zubehoer, {"Dübel", "Fischer", "Verbundanker", "FHB II"}));
  QApplication::processEvents();
  d.grab().save(QDir(ordner).filePath("zubehoer.png"));
}

}  // namespace
}  // namespace karvelo
