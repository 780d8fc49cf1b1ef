// The project trees and the commands on the object lists, driven through the
// real window with a scripted user: clicks and double clicks, renaming in
// the tree, a new object from the menu and from a right click, deleting,
// sorting and the family switch both ways.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/bericht/BerichtUebergabe.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "document/PlattenNamen.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "pages/Baum.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class BaeumeTest : public karvelo::test::FensterTest {
 protected:
  // The name dialog stand-in: its answers in order (nothing = Cancel), and
  // the texts it was shown with.
  std::deque<std::optional<std::string>> namen_;
  QStringList namenGezeigt_;

  void Name(std::optional<std::string> antwort) { namen_.push_back(std::move(antwort)); }

  std::unique_ptr<TF_Main> Start(bool namensDialog = true,
                                 const std::function<void(TF_Main&)>& vorher = {}) {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, false));
    karvelo::AnschluesseSetzen(*w, w->Programm());
    if (namensDialog) {
      w->DialogListe().Aufrufe().PlattenNameFragen = [this](std::string& name) {
        namenGezeigt_ << QString::fromStdString(name);
        if (namen_.empty()) return false;
        const std::optional<std::string> a = namen_.front();
        namen_.pop_front();
        if (!a) return false;
        name = *a;
        return true;
      };
    } else {
      // As before the name dialog existed.
      w->DialogListe().Aufrufe().PlattenNameFragen = nullptr;
    }
    if (vorher) vorher(*w);
    EXPECT_TRUE(w->FormCreate());
    w->DialogListe().Freigeben();
    return w;
  }

  static QTreeWidget& Baum(TF_Main& w, Familie f) {
    Ui::TF_Main& u = w.Form();
    return f == Familie::EJ    ? *u.TV_Projekt_PKE
           : f == Familie::VKA ? *u.TV_Projekt_VKA
                               : *u.TV_Projekt;
  }
  static QStringList Knoten(TF_Main& w, Familie f) {
    QStringList t;
    QTreeWidget& b = Baum(w, f);
    for (int i = 0; i < b.topLevelItemCount(); ++i) t << b.topLevelItem(i)->text(0);
    return t;
  }
  static QStringList Kinder(TF_Main& w, Familie f, int i) {
    QStringList t;
    QTreeWidgetItem* k = Baum(w, f).topLevelItem(i);
    for (int c = 0; k != nullptr && c < k->childCount(); ++c) t << k->child(c)->text(0);
    return t;
  }
  static int Gewaehlt(TF_Main& w, Familie f) {
    QTreeWidget& b = Baum(w, f);
    return b.indexOfTopLevelItem(b.currentItem());
  }
  // Gives the panels on hangers the names `namen` (copies of the first).
  static void HZNamen(TF_Main& w, const QStringList& namen) {
    auto& FT = w.Editor().Projekt().FT;
    FT.Objekte.resize(1);
    FT[0].PlattenName = namen[0].toStdString();
    for (int i = 1; i < namen.size(); ++i) {
      FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
      FT.Objekte.back()->PlattenName = namen[i].toStdString();
    }
    FT.AktuellIndex = 0;
    w.Hooks().BaumFuellen(Familie::HZ);
  }
  // A double click as the mouse gives it: press and release, then the
  // double-click press and its release.
  static void Doppelklick(QTreeWidget& b, QPoint p) {
    QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(b.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(b.viewport(), Qt::LeftButton, {}, p);
  }
  QStringList Meldungen() const {
    QStringList m;
    for (const auto& c : script_.Calls()) {
      if (c.kind == ScriptedInteraktion::Kind::Message) m << c.text;
    }
    return m;
  }
  // Types `text` into the in-place editor of top-level node `i` and commits
  // it with Enter; the rename runs once the editor has closed.
  static void Tippen(TF_Main& w, Familie f, int i, const QString& text) {
    QTreeWidget& b = Baum(w, f);
    b.setCurrentItem(b.topLevelItem(i));
    b.editItem(b.topLevelItem(i));
    auto* editor = b.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // As the user types it: the text is the user's (modified).
    editor->setText(text);
    editor->setModified(true);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits in a queued call, and the commit queues the rename.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // The closed editor goes now, so the next edit finds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(BaeumeTest, TreesShowTheObjectsOfEachFamilyWithTheirParts) {
  auto w = Start();
  karvelo::Dokument& d = w->Editor().Projekt();
  EXPECT_EQ(Knoten(*w, Familie::HZ), QStringList{"Platte 1"});
  EXPECT_EQ(Knoten(*w, Familie::EJ), QStringList{"Brüstung 1"});
  EXPECT_EQ(Knoten(*w, Familie::VKA), QStringList{QString::fromStdString(d.FM[0].PlattenName)});
  EXPECT_EQ(Kinder(*w, Familie::VKA, 0).size(), 2);
  EXPECT_EQ(Kinder(*w, Familie::EJ, 0).size(), 1);
  EXPECT_GE(Kinder(*w, Familie::HZ, 0).size(), 2);
  EXPECT_FALSE(Baum(*w, Familie::HZ).topLevelItem(0)->icon(0).isNull());
  EXPECT_TRUE(Baum(*w, Familie::EJ).topLevelItem(0)->icon(0).isNull());
  for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) EXPECT_EQ(Gewaehlt(*w, f), 0);
  // Only the objects' nodes can be renamed in place.
  QTreeWidgetItem* k = Baum(*w, Familie::HZ).topLevelItem(0);
  EXPECT_TRUE(k->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(k->child(0)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(Baum(*w, Familie::HZ).editTriggers() & QAbstractItemView::DoubleClicked);
  // The commands of the lists are enabled, and print with its dialog.
  EXPECT_TRUE(w->Form().M_Neu->isEnabled());
  EXPECT_TRUE(w->Form().TBtn_Loeschen->isEnabled());
  EXPECT_TRUE(w->Form().M_Sortieren->isEnabled());
  EXPECT_TRUE(w->Form().M_Drucken->isEnabled());
}

// Opening a node's name editor and leaving it untouched renames nothing,
// also an empty name a file holds (a click on the selected node opens the
// editor): the project stays as it was. Emptied by the user, the name
// becomes the free default name.
TEST_F(BaeumeTest, AnUntouchedNameEditorRenamesNothingAlsoAnEmptyName) {
  auto w = Start();
  HZNamen(*w, {"", "Zweite"});
  const std::string vorher = w->Editor().Projekt().DateiText();
  QTreeWidget& b = Baum(*w, Familie::HZ);
  b.setCurrentItem(b.topLevelItem(0));
  b.editItem(b.topLevelItem(0));
  auto* editor = b.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->Editor().Projekt().FT[0].PlattenName, "");
  EXPECT_TRUE(w->Editor().Projekt().DateiText() == vorher) << "the untouched edit renamed";
  Tippen(*w, Familie::HZ, 1, "");
  EXPECT_EQ(w->Editor().Projekt().FT[1].PlattenName, "Platte 3");
}

TEST_F(BaeumeTest, NewObjectAsksForAFreeNameAndRefusesTakenOnes) {
  auto w = Start();
  // A taken name, a name with "$", then a free one.
  Name("Platte 1");
  script_.AnswerMessage(QMessageBox::Ok);
  Name("Ost$1");
  script_.AnswerMessage(QMessageBox::Ok);
  Name("Ost 1");
  w->Form().M_Neu->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_EQ(Meldungen(), (QStringList{QString::fromStdString(std::string(karvelo::kNameVergeben)),
                                      QString::fromStdString(GetStringFromResource(9001, 0))}));
  // The proposal, then each refused text again.
  EXPECT_EQ(namenGezeigt_, (QStringList{"Platte 2", "Platte 1", "Ost$1"}));
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"Platte 1", "Ost 1"}));
  EXPECT_EQ(w->Projekt().FT.AktuellIndex, 1);
  EXPECT_EQ(Gewaehlt(*w, Familie::HZ), 1);
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Ost 1");

  // Cancel: nothing changes. The proposal is the first free default name.
  Name(std::nullopt);
  w->Form().TBtn_New->trigger();
  EXPECT_EQ(namenGezeigt_.last(), "Platte 3");
  EXPECT_EQ(w->Projekt().FT.Anzahl(), 2);

  // Channel elements: a taken name is reported with string 40.
  w->Form().M_VKA->trigger();
  const std::string vorhanden = w->Projekt().FM[0].PlattenName;
  Name(vorhanden);
  script_.AnswerMessage(QMessageBox::Ok);
  Name("");
  w->Form().M_Neu->trigger();
  EXPECT_EQ(Meldungen().last(), QString::fromStdString(GetStringFromResource(40, 0)));
  EXPECT_EQ(Knoten(*w, Familie::VKA).last(), "VKA 2");
  EXPECT_EQ(w->Projekt().FM.AktuellIndex, 1);
}

TEST_F(BaeumeTest, WithoutANameDialogTheFreeNameIsTaken) {
  auto w = Start(false);
  w->Form().M_PKE->trigger();
  w->Form().M_Neu->trigger();
  EXPECT_EQ(Knoten(*w, Familie::EJ), (QStringList{"Brüstung 1", "Brüstung 2"}));
  EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(BaeumeTest, RightClickCopiesTheCurrentObjectAndClickShowsAnother) {
  auto w = Start();
  w->show();
  w->Editor().Projekt().FT[0].SetBreite(5200);
  Name("B");
  w->Form().M_Neu->trigger();  // a copy of the last panel
  w->Editor().Projekt().FT[1].SetBreite(3300);
  // Back to the first panel by a click on its node.
  QTreeWidget& b = Baum(*w, Familie::HZ);
  QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, b.visualItemRect(b.topLevelItem(0)).center());
  EXPECT_EQ(w->Projekt().FT.AktuellIndex, 0);
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Platte 1");
  // A click on a part changes nothing.
  b.expandAll();
  QTest::mouseClick(b.viewport(), Qt::LeftButton, {},
                    b.visualItemRect(b.topLevelItem(1)->child(0)).center());
  EXPECT_EQ(w->Projekt().FT.AktuellIndex, 0);
  // A right click anywhere in the tree copies the current panel.
  Name("C");
  QTest::mousePress(b.viewport(), Qt::RightButton, {}, QPoint(2, b.viewport()->height() - 2));
  ASSERT_EQ(w->Projekt().FT.Anzahl(), 3);
  EXPECT_FLOAT_EQ(w->Projekt().FT[2].GetBreite(), 5200);
  EXPECT_EQ(w->Projekt().FT.AktuellIndex, 2);
  EXPECT_EQ(Gewaehlt(*w, Familie::HZ), 2);
}

TEST_F(BaeumeTest, RenamingInTheTreeKeepsNamesUniqueAndFileSafe) {
  auto w = Start();
  w->show();
  HZNamen(*w, {"A", "B"});
  Tippen(*w, Familie::HZ, 1, "A");
  EXPECT_EQ(w->Projekt().FT[1].PlattenName, "B");
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"A", "B"}));
  Tippen(*w, Familie::HZ, 1, "Nord$");
  EXPECT_EQ(w->Projekt().FT[1].PlattenName, "B");
  EXPECT_EQ(Meldungen(), (QStringList{QString::fromStdString(std::string(karvelo::kNameVergeben)),
                                      QString::fromStdString(GetStringFromResource(9001, 0))}));
  Tippen(*w, Familie::HZ, 1, "Nord");
  EXPECT_EQ(w->Projekt().FT[1].PlattenName, "Nord");
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"A", "Nord"}));
  // An empty name gives the first free default name.
  Tippen(*w, Familie::HZ, 0, "");
  EXPECT_EQ(w->Projekt().FT[0].PlattenName, "Platte 3");
  // The same name in another family is allowed; the channel's prefix is "VKA".
  Tippen(*w, Familie::VKA, 0, "Nord");
  EXPECT_EQ(w->Projekt().FM[0].PlattenName, "Nord");
  Tippen(*w, Familie::VKA, 0, "");
  EXPECT_EQ(w->Projekt().FM[0].PlattenName, "VKA 2");
  // A text the program sets runs no rename.
  Baum(*w, Familie::HZ).topLevelItem(0)->setText(0, "Programm");
  QApplication::processEvents();
  EXPECT_EQ(w->Projekt().FT[0].PlattenName, "Platte 3");
  EXPECT_EQ(Meldungen().size(), 2);
}

TEST_F(BaeumeTest, RenamedPanelTellsItsPartners) {
  auto w = Start();
  w->show();
  HZNamen(*w, {"A", "B"});
  w->Editor().Projekt().FT[1].SetZusPlatte(0, "A");
  w->Editor().Projekt().FT[0].ZusVerbindungen = {1, 7};
  Tippen(*w, Familie::HZ, 0, "Süd");
  EXPECT_EQ(w->Projekt().FT[1].GetZusPlattenName(), "Süd");
  EXPECT_EQ(w->Projekt().FT[0].ZusVerbindungen, (std::vector<int32_t>{1, -1}));
}

TEST_F(BaeumeTest, DoubleClickOpensThePanelDataDialogThroughItsHook) {
  std::string neuerName;
  int gezeigt = 0;
  auto w = Start(true, [&](TF_Main& f) {
    f.Hooks().PlattendatenZeigen = [&](Familie fam, int32_t index) {
      ++gezeigt;
      EXPECT_EQ(fam, Familie::HZ);
      EXPECT_EQ(index, 1);
      if (neuerName.empty()) return false;
      f.Editor().Projekt().FT[index].PlattenName = neuerName;
      return true;
    };
  });
  w->show();
  HZNamen(*w, {"A", "B"});
  QTreeWidget& b = Baum(*w, Familie::HZ);
  const QPoint p = b.visualItemRect(b.topLevelItem(1)).center();
  Doppelklick(b, p);
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(w->Projekt().FT.AktuellIndex, 1);                 // the node's panel became current
  EXPECT_EQ(b.viewport()->findChild<QLineEdit*>(), nullptr);  // no in-place editor
  // The dialog's name goes through the same checks as a typed one.
  for (const char* name : {"A", "X\nY"}) {
    neuerName = name;
    Doppelklick(b, p);
    EXPECT_EQ(w->Projekt().FT[1].PlattenName, "B");
  }
  neuerName = "Attika";
  Doppelklick(b, p);
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"A", "Attika"}));
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Attika");
  EXPECT_EQ(Meldungen().size(), 2);
}

// A double click on the node that is already selected: its first click
// starts the view's delayed rename, whose timer runs out while the dialog is
// open (a real dialog takes longer than the double-click interval). The node
// must not be left in edit mode behind the dialog.
TEST_F(BaeumeTest, DoubleClickOnTheSelectedNodeLeavesNoEditorBehindTheDialog) {
  bool editorWaehrend = false;
  QTreeWidget* baum = nullptr;
  auto w = Start(true, [&](TF_Main& f) {
    f.Hooks().PlattendatenZeigen = [&](Familie, int32_t) {
      QTest::qWait(QApplication::doubleClickInterval() + 150);
      editorWaehrend = baum->viewport()->findChild<QLineEdit*>() != nullptr;
      return false;
    };
  });
  w->show();
  HZNamen(*w, {"A", "B"});
  QTreeWidget& b = Baum(*w, Familie::HZ);
  baum = &b;
  const QPoint p = b.visualItemRect(b.topLevelItem(1)).center();
  QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, p);
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  ASSERT_EQ(b.currentItem(), b.topLevelItem(1));
  Doppelklick(b, p);
  QTest::qWait(50);
  EXPECT_FALSE(editorWaehrend);
  EXPECT_EQ(b.viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(w->Projekt().FT[1].PlattenName, "B");
}

TEST_F(BaeumeTest, DeleteAsksNamingTheObjectAndRenumbersTheLinks) {
  auto w = Start();
  HZNamen(*w, {"A", "B", "C"});
  karvelo::Dokument& d = w->Editor().Projekt();
  // C carries A on its dowels (the page offers only panels with dowels).
  d.FT[2].BauteileInit("DS", "H1", "VD");
  d.FT[0].SetZusPlatte(2, "C");
  d.FT[2].ZusVerbindungen = {0};
  d.FT.AktuellIndex = 1;
  script_.AnswerMessage(QMessageBox::Cancel);
  w->Form().TBtn_Loeschen->trigger();
  EXPECT_EQ(d.FT.Anzahl(), 3);
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].text, "Möchten Sie die Platte B wirklich löschen?");
  EXPECT_EQ(script_.Calls()[0].messageKind, karvelo::MessageKind::Warning);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().TBtn_Loeschen->trigger();
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"A", "C"}));
  EXPECT_EQ(d.FT[0].GetZusPlattenIndex(), 1);
  EXPECT_EQ(d.FT.AktuellIndex, 0);
  EXPECT_EQ(Gewaehlt(*w, Familie::HZ), 0);

  // A channel element is named by its own name, not its channel's profile.
  w->Form().M_VKA->trigger();
  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[1].PlattenName = "Attika links";
  d.FM.AktuellIndex = 1;
  w->Hooks().BaumFuellen(Familie::VKA);
  w->Form().MLangEng->trigger();
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().TBtn_Loeschen->trigger();
  EXPECT_EQ(script_.Calls().back().text, "Do you want to delete channel Attika links?");
  EXPECT_EQ(d.FM.Anzahl(), 1);
  // The last object is never deleted, and nothing is asked.
  const auto fragen = script_.Calls().size();
  w->Form().TBtn_Loeschen->trigger();
  EXPECT_EQ(script_.Calls().size(), fragen);
}

// Deleting a panel another one carries ends that link as every route does:
// the message names what became of each additional load, and the carrier is
// recalculated at once, shown or not, so that the save names nothing that
// waits. Regression: nothing was said, and the carrier kept loads of no
// number and failed until it was shown again; the save named it.
TEST_F(BaeumeTest, DeletingACarriedPanelNamesEachReleasedLoadAndRecalculatesTheCarrier) {
  auto w = Start();
  HZNamen(*w, {"B", "A", "C"});
  karvelo::Dokument& d = w->Editor().Projekt();
  // C stands on dowels with unsymmetric support loads not typed (no
  // number): A, which carries it, is handed loads of no number and fails.
  TFertigteilHZ& c = d.FT[2];
  c.SetLastenSymmetrisch(false);
  c.BauteileInit("DS", "H1", "VD");
  for (TBauteil* t : {&c.DZu1(), &c.DZu2()}) {
    t->SetDrucklast(NAN);
    t->SetWindDruck(NAN);
    t->SetWindsog(NAN);
  }
  d.FT[1].SetZusPlatte(2, "C");
  c.ZusVerbindungen = {1};
  d.HZNeuberechnen(2);
  ASSERT_TRUE(std::isnan(d.FT[1].GetZusatzLast()));
  ASSERT_TRUE(PKH_Ergebnis(d.FT[1]).Faellt());
  d.FT.AktuellIndex = 2;
  w->Hooks().BaumFuellen(Familie::HZ);
  script_.AnswerMessage(QMessageBox::Ok);  // delete C?
  script_.AnswerMessage(QMessageBox::Ok);  // what became of A's loads
  w->Form().TBtn_Loeschen->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"B", "A"}));
  ASSERT_EQ(Meldungen().size(), 2);
  EXPECT_EQ(Meldungen().back().toStdString(),
            "Die Platte „A“ trägt „C“ nicht mehr; ihre Zusatzlasten: Eigengewicht war keine Zahl "
            "und ist jetzt 0 kN, Winddruck war keine Zahl und ist jetzt 0 kN, Windsog war keine "
            "Zahl und ist jetzt 0 kN.");
  const TFertigteilHZ& a = d.FT[1];
  EXPECT_EQ(a.GetZusPlattenIndex(), -1);
  EXPECT_EQ(a.GetZusatzLast(), 0.0f);
  EXPECT_TRUE(std::isfinite(a.PKH1().GetLast()));
  EXPECT_FALSE(PKH_Ergebnis(a).Faellt());
  // The page shows B, the first; A is not shown and waits for nothing.
  script_.AnswerFile(ScriptedInteraktion::Kind::SaveFile, home_.filePath("geloescht.krv"));
  w->Form().M_SpeichernUnter->trigger();
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_TRUE(w->Editor().LetzteDatei().Ok()) << w->Editor().LetzteDatei().Meldung;
  EXPECT_TRUE(w->Editor().LetzteDatei().Hinweise.empty())
      << karvelo::Join(w->Editor().LetzteDatei().Hinweise, "\n");
  EXPECT_EQ(Meldungen().size(), 2);
  // Shown, A has no link, no load and no note.
  d.FT.AktuellIndex = 1;
  w->Seite(Familie::HZ).ObjektZeigen();
  auto* gewicht = qobject_cast<QLineEdit*>(w->Seite(Familie::HZ).Control("TE_FH_ZusatzGewicht"));
  auto* link = qobject_cast<QComboBox*>(w->Seite(Familie::HZ).Control("CB_PKH_ZusPlatte"));
  auto* hinweis = qobject_cast<QLabel*>(w->Seite(Familie::HZ).Control("LB_Gesamtlast_Hinweis"));
  ASSERT_TRUE(gewicht != nullptr && link != nullptr && hinweis != nullptr);
  EXPECT_EQ(gewicht->text(), "0,00");
  EXPECT_EQ(link->currentIndex(), -1);
  EXPECT_TRUE(hinweis->text().isEmpty()) << hinweis->text().toStdString();
}

TEST_F(BaeumeTest, SortOrdersTheTreesAndKeepsTheLinks) {
  auto w = Start();
  HZNamen(*w, {"10", "9", "B", "A"});
  karvelo::Dokument& d = w->Editor().Projekt();
  d.FT[3].SetZusPlatte(0, "10");
  d.FT[0].ZusVerbindungen = {3};
  d.FT.AktuellIndex = 2;
  w->Form().M_Sortieren->trigger();
  EXPECT_EQ(Knoten(*w, Familie::HZ), (QStringList{"9", "10", "A", "B"}));
  EXPECT_EQ(d.FT[2].GetZusPlattenIndex(), 1);
  EXPECT_EQ(d.FT[1].ZusVerbindungen, (std::vector<int32_t>{2}));
  EXPECT_EQ(d.FT.AktuellIndex, 0);
  EXPECT_EQ(Gewaehlt(*w, Familie::HZ), 0);
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "9");
}

TEST_F(BaeumeTest, FamilyTabAndMenuSwitchEachOther) {
  auto w = Start();
  Ui::TF_Main& u = w->Form();
  auto* uebergabe = karvelo::BerichtUebergabe::Von(*w);
  ASSERT_NE(uebergabe, nullptr);
  uebergabe->Auswahl().Ch_Hinweise = true;
  // The user clicks the channel tab: the menu follows, the page shows the
  // channel element and the print selection its short print.
  u.PC_Anker->setCurrentIndex(2);
  EXPECT_TRUE(u.M_VKA->isChecked());
  EXPECT_FALSE(u.M_PKH->isChecked());
  EXPECT_EQ(w->AktuelleFamilie(), Familie::VKA);
  EXPECT_EQ(u.LB_AktuellePlatte->text(),
            QString::fromStdString(w->Projekt().FM.Aktuell().PlattenName));
  EXPECT_EQ(uebergabe->Auswahl().PC_Druck, 3);
  EXPECT_TRUE(uebergabe->Auswahl().Ch_VKA_Kurz);
  EXPECT_FALSE(uebergabe->Auswahl().Ch_Hinweise);
  // New now makes a channel element.
  Name("E2");
  u.TBtn_New->trigger();
  EXPECT_EQ(w->Projekt().FM.Anzahl(), 2);
  // The menu moves the tab.
  u.M_PKE->trigger();
  EXPECT_EQ(u.PC_Anker->currentIndex(), 1);
  EXPECT_EQ(uebergabe->Auswahl().PC_Druck, 2);
  EXPECT_TRUE(uebergabe->Auswahl().Ch_PKE_Statik);
  EXPECT_FALSE(uebergabe->Auswahl().Ch_VKA_Kurz);
  u.PC_Anker->setCurrentIndex(0);
  EXPECT_TRUE(u.M_PKH->isChecked());
  EXPECT_EQ(uebergabe->Auswahl().PC_Druck, 1);
  EXPECT_TRUE(uebergabe->Auswahl().Ch_PlattenStatik);
}

TEST_F(BaeumeTest, PageChangeRewritesTheNodesChildren) {
  auto w = Start();
  karvelo::Dokument& d = w->Editor().Projekt();
  d.DetailbenennungSetzen(Detailnamen::AusDatei);
  TFertigteilHZ& p = d.FT[0];
  auto* oben = dynamic_cast<TDruckZugAnker*>(&p.DZo1());
  auto* unten = dynamic_cast<TDruckZugAnker*>(&p.DZu1());
  ASSERT_NE(oben, nullptr);
  ASSERT_NE(unten, nullptr);
  ASSERT_EQ(oben->GetAnkerName(), unten->GetAnkerName());
  // Both parts of each pair alike, as the page sets them (a second part
  // that differs is an entry of its own).
  auto* oben2 = dynamic_cast<TDruckZugAnker*>(&p.DZo2());
  auto* unten2 = dynamic_cast<TDruckZugAnker*>(&p.DZu2());
  ASSERT_NE(oben2, nullptr);
  ASSERT_NE(unten2, nullptr);
  for (TDruckZugAnker* a : {oben, unten, oben2, unten2}) a->SetPBreite(0);
  w->FolgenAnwenden(w->Editor().BaumEintrag(Familie::HZ));
  EXPECT_EQ(Kinder(*w, Familie::HZ, 0).size(), 2);  // hanger, support
  // A plate appears: a child is inserted; the hanger gets a detail name.
  for (TDruckZugAnker* a : {oben, oben2}) {
    a->SetPBreite(100);
    a->DZIndex = 1;
    a->DZAName = "ZA";
  }
  p.PKH1().DetailName = p.PKH2().DetailName = "H7";
  w->FolgenAnwenden(w->Editor().BaumEintrag(Familie::HZ));
  const QStringList k = Kinder(*w, Familie::HZ, 0);
  ASSERT_EQ(k.size(), 3);
  EXPECT_EQ(k[0], QString::fromStdString("H7     " + p.PKH1().GetAnkerName()));
  EXPECT_EQ(k[1], QString::fromStdString("ZA     " + oben->GetDZAName(true)));
  EXPECT_EQ(k[2],
            QString::fromStdString(karvelo::TeilText(oben->DetailName, oben->GetAnkerName())));
  // And goes again: the surplus child is removed.
  for (TDruckZugAnker* a : {oben, oben2}) a->SetPBreite(0);
  w->FolgenAnwenden(w->Editor().BaumEintrag(Familie::HZ));
  EXPECT_EQ(Kinder(*w, Familie::HZ, 0).size(), 2);
}

TEST_F(BaeumeTest, ToolButtonsShowSymbolsWithTheirCaptionsAsTooltips) {
  auto w = Start();
  Ui::TF_Main& u = w->Form();
  for (QAction* a :
       {u.TBtn_New, u.TBtn_Open, u.TBtn_Save, u.TBtn_Loeschen, u.TBtn_Print, u.TBtn_Sortieren,
        u.TBtn_ProjektDaten, u.TBtn_Details, u.TBtn_Zentrieren, u.TBtn_Lastmatrix_Speichern}) {
    SCOPED_TRACE(a->objectName().toStdString());
    EXPECT_FALSE(a->icon().isNull());
    EXPECT_EQ(a->toolTip(), a->text());
  }
  EXPECT_EQ(u.TB_Hauptmenue->toolButtonStyle(), Qt::ToolButtonIconOnly);
  u.MLangEng->trigger();
  EXPECT_EQ(u.TBtn_Loeschen->toolTip(), "Delete panel");
}

// With KARVELO_SCREENSHOT_DIR set, the three trees with several objects are
// saved in German and English.
TEST_F(BaeumeTest, GenerateScreenshotsOfTheTrees) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start(false);
  w->resize(1280, 1000);
  w->show();
  karvelo::Dokument& d = w->Editor().Projekt();
  for (int i = 0; i < 3; ++i) {
    w->Form().M_PKH->trigger();
    w->Form().M_Neu->trigger();
    w->Form().M_PKE->trigger();
    w->Form().M_Neu->trigger();
    w->Form().M_VKA->trigger();
    w->Form().M_Neu->trigger();
  }
  d.FT[1].BauteileInit("DS", "H", "VD");
  d.FT[2].BauteileInit("ZH", "HA", "WA");
  d.FM[2].SchieneSetzen(d.FM[2].VKA.GetName(), 2050);
  d.InventarErstellen();
  for (const Familie f : {Familie::HZ, Familie::EJ, Familie::VKA}) {
    w->Hooks().BaumFuellen(f);
    Baum(*w, f).expandAll();
  }
  const std::pair<QAction*, const char*> familien[] = {
      {w->Form().M_PKH, "pkh"}, {w->Form().M_PKE, "pke"}, {w->Form().M_VKA, "vka"}};
  for (const char* sprache : {"de", "en"}) {
    if (std::string(sprache) == "en") w->Form().MLangEng->trigger();
    for (const auto& [aktion, name] : familien) {
      aktion->trigger();
      QApplication::processEvents();
      const QString datei = QString("%1/baum-%2-%3.png").arg(ordner, name, sprache);
      EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
    }
  }
}

}  // namespace
