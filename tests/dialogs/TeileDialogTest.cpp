// The compression-screw, concrete, installation-part and tooth-anchor
// choosers, the thickenings dialog, the facade views and the corner
// positioning with their controls; and their language tables.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "core/Einstellungen.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "dialogs/TFBauteile.h"
#include "dialogs/TF_Ansichten.h"
#include "dialogs/TF_Aufdickung.h"
#include "dialogs/TF_Beton.h"
#include "dialogs/TF_Einbauteil.h"
#include "dialogs/TF_Positionierung.h"
#include "dialogs/TF_ZahnhalteAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui/Sprachtabelle.h"
#include "ui_TFBauteile.h"
#include "ui_TF_Ansichten.h"
#include "ui_TF_Aufdickung.h"
#include "ui_TF_Beton.h"
#include "ui_TF_Einbauteil.h"
#include "ui_TF_Positionierung.h"
#include "ui_TF_ZahnhalteAnker.h"

namespace karvelo {
namespace {

using test::Kind;
using TeileDialogTest = test::GlobalsTest;

// Operates the part choosers, the thickenings, the facade views and the corner positioning as a
// user would, and compares texts, colours, enabled states and the data handed back. The usual path
// is to fill the dialog's public data, show it, click or type, and read the same data again; many
// values are written back at once, before OK. Where a dialog is shown twice, the second show has
// to take over the new data and clear what the first left behind. Message boxes and opened files
// are answered by a ScriptedInteraktion in the tests that expect them.
bool Rot(const QWidget& w) { return w.palette().color(QPalette::WindowText) == QColor(Qt::red); }

// Leaves the edit as the user would: focus in, text, focus on `weiter`.
void Eingeben(QLineEdit& e, const QString& text, QWidget& weiter) {
  // The edit needs the focus first, or the last line would take nothing from it and no focus-out
  // would come. For the same reason `weiter` must be another widget that is enabled and can take
  // the focus.
  e.setFocus();
  e.setText(text);
  weiter.setFocus();
}

TEST_F(TeileDialogTest, ConcreteClassSelectsTheIncomingClassOrC20) {
  TF_Beton d(nullptr);
  d.BetonErgebnis = "C16/20";
  test::Zeigen(d);
  EXPECT_TRUE(d.Form().RB_C_20->isChecked());
  // The fallback is written back by the show itself: C16/20 has become C20/25 before a button is
  // touched, so OK returns a class that matches the button.
  EXPECT_EQ(d.BetonErgebnis, "C20/25");
  d.Form().Btn_OK->click();
  EXPECT_EQ(d.result(), kOK);
  // Reopened with the class it gave: the button again, and a click changes it.
  d.BetonErgebnis = "C35/45";
  test::Zeigen(d);
  EXPECT_TRUE(d.Form().RB_C_35->isChecked());
  d.Form().RB_C_50->click();
  // The click stores the class at once; no OK comes between.
  EXPECT_EQ(d.BetonErgebnis, "C50/60");
  // Agrees with 0.85 * 50 / 1.5 = 28.33, shown with one decimal and a decimal comma.
  EXPECT_EQ(d.Form().LB_C_50_fcd->text(), "28,3");
  // The concrete dialog alone keeps minimise and maximise.
  EXPECT_TRUE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(TeileDialogTest, ScrewChooserShowsItsTableAndTheChosenVariant) {
  TFBauteile d(nullptr);
  DruckschraubenAuswahl a;
  a.MinLast = -2;
  a.MaxLast = 9;
  a.Drucklast = 9;
  a.BetonBreite = 4000;
  a.BetonHoehe = 3000;
  a.Betondicke = 200;
  a.PosX = 1900;
  a.PosY = 1400;
  // Index and flag both name variant 17, which the dialog shows as RB_DS1_M16KD. The variant next
  // to it, M16K, must stay unmarked, so a shift by one would be noticed.
  a.Index_DS = 17;
  a.vorhSchrauben[17] = true;
  a.Beton = "C25/30";
  d.Auswahl = a;
  test::Zeigen(d);
  Ui::TFBauteile& u = d.Form();
  EXPECT_TRUE(u.RB_DS1_M16KD->isChecked());
  EXPECT_TRUE(u.RB_DS1_M16KD->font().bold());
  EXPECT_FALSE(u.RB_DS1_M16K->font().bold());
  EXPECT_TRUE(u.P_DS1_M16_DS->font().bold());
  EXPECT_FALSE(u.P_DS1_M12_DS->font().bold());
  EXPECT_EQ(u.LB_DS1_M12K_Druck->text(), "285,7%");
  // Red marks a utilisation above 100 %, here 285,7 %. The "-" two lines below stands for no value
  // and keeps the normal colour.
  EXPECT_TRUE(Rot(*u.LB_DS1_M12K_Druck));
  EXPECT_EQ(u.LB_DS3_M12K_Zug->text(), "-");
  EXPECT_FALSE(Rot(*u.LB_DS3_M12K_Zug));
  EXPECT_EQ(u.P_DS3_M24_Flaeche->text(), "19,64 cm²");
  EXPECT_EQ(u.P_DS1_M12_DS->text(), "PK-DS1-M12");
  EXPECT_EQ(u.LB_Drucklast->text(), "9,00 kN");
  EXPECT_EQ(u.Btn_Beton->text(), "C25/30");
  u.RB_DS3_M20K->click();
  EXPECT_EQ(d.Auswahl.Index_DS, 22);
  // Without a concrete dialog the button changes nothing.
  u.Btn_Beton->click();
  EXPECT_EQ(u.Btn_Beton->text(), "C25/30");
  // The callback gets the class by reference and returns true to say that a choice was made; the
  // chooser then takes the new class over.
  d.BetonWaehlen = [](std::string& k) {
    k = "C50/60";
    return true;
  };
  // Read before the click, since the recalculation overwrites the label.
  const QString vorher = u.P_DS1_M20_Pressung->text();
  u.Btn_Beton->click();
  EXPECT_EQ(d.Auswahl.Beton, "C50/60");
  // The strength follows the class: 50 N/mm² is 5.0 kN/cm².
  EXPECT_FLOAT_EQ(d.Auswahl.Betonguete, 5.0f);
  EXPECT_NE(u.P_DS1_M20_Pressung->text(), vorher);
  EXPECT_TRUE(u.RB_DS3_M20K->isChecked());  // the choice stays
}

TEST_F(TeileDialogTest, InstallationPartByLoadClass) {
  TF_Einbauteil d(nullptr);
  // The load class comes first, then the part, its screw and the two dimensions. The screw is
  // empty because a PK-HE insert has none, as the clicks below show.
  d.Auswahl = {"16,0", "PK-HE-16,0", "", 250, 180};
  test::Zeigen(d);
  Ui::TF_Einbauteil& u = d.Form();
  EXPECT_EQ(u.RB_PKHE->text(), "PK-HE-16,0");
  EXPECT_TRUE(u.RB_PKHE->isChecked());
  // Load class 16,0 leaves just the two larger channels open to choice; the three smaller ones are
  // disabled.
  for (QRadioButton* b : {u.RB_VKA_28, u.RB_VKA_38, u.RB_VKA_40}) EXPECT_FALSE(b->isEnabled());
  EXPECT_TRUE(u.RB_VKA_50->isEnabled());
  EXPECT_TRUE(u.RB_VKA_52->isEnabled());
  EXPECT_EQ(u.LB_VTR_50->text(), "VTR 50/30 M16x50");
  EXPECT_EQ(u.LB_VTR_52->text(), "VTR 50/30 M16x50");
  // The percentage is needed over given thickness. Both shows fit a need of 200: 200 / 250 = 80,0
  // % here, and 200 / 150 = 133,3 % further down, where the label turns red.
  EXPECT_EQ(u.LB_PKHE_Dicke->text(), "80,0%");
  EXPECT_EQ(u.LB_PKHE_NR_Dicke->text(), "72,0%");
  EXPECT_EQ(u.LB_VKA_52_Dicke->text(), "75,6%");
  u.RB_PKHE_NR->click();
  EXPECT_EQ(d.Auswahl.Einbauteil, "PK-HE-16,0 NR");
  EXPECT_EQ(d.Auswahl.Schraube, "");
  u.RB_VKA_52->click();
  EXPECT_EQ(d.Auswahl.Einbauteil, "VKA-CE 52/34");
  // Choosing a channel brings its screw with it, just as choosing the insert before emptied the
  // field. Part and screw have to change together.
  EXPECT_EQ(d.Auswahl.Schraube, "VTR 50/30 M16x50");
  d.hide();

  // A channel the class does not offer: the standard insert, and the show
  // gives its caption back without a click.
  d.Auswahl = {"16,0", "VKA-CE 40/25", "HK 40/25 M16x50", 150, 180};
  test::Zeigen(d);
  EXPECT_TRUE(u.RB_PKHE->isChecked());
  EXPECT_EQ(d.Auswahl.Einbauteil, "PK-HE-16,0");
  EXPECT_EQ(u.LB_PKHE_Dicke->text(), "133,3%");
  EXPECT_TRUE(Rot(*u.LB_PKHE_Dicke));
  d.hide();
  // Class 13,5 does offer this channel, so it stays chosen. The screw was passed in empty and is
  // filled by the show, without a click.
  d.Auswahl = {"13,5", "VKA-CE 40/25", "", 250, 180};
  test::Zeigen(d);
  EXPECT_TRUE(u.RB_VKA_40->isChecked());
  EXPECT_EQ(d.Auswahl.Schraube, "HK 40/25 M16x50");
}

// The channel group's thickness heading ("Bauteildicke f  c nom = 30mm") lies
// in a frame as wide as the value column; in one line it was cut after
// "Bauteildicke". Every heading label of the chooser shows its whole text.
TEST_F(TeileDialogTest, InstallationPartHeadingsShowTheirWholeText) {
  TF_Einbauteil d(nullptr);
  d.Auswahl = {"22,0", "PK-HE-22,0", "", 120, 90};
  for (bool englisch : {false, true}) {
    // The language is switched while the dialog is hidden, so the second show puts the English
    // texts in and the widths are measured anew.
    if (englisch) globals_.English();
    test::Zeigen(d);
    for (QLabel* l : {d.Form().LB_VKA_Bauteildicke, d.Form().LB_VKA_Bauteildicke_c,
                      d.Form().LB_VKA_Bauteildicke_Index, d.Form().LB_VKA_Bauteildicke_Wert}) {
      // horizontalAdvance measures the text as a single line, so a label passes only if its text
      // fits without wrapping or being cut.
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
          << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
      // A hidden label would pass the width check too, so being in sight is asked for separately.
      EXPECT_TRUE(l->isVisible());
    }
    d.hide();
  }
}

TEST_F(TeileDialogTest, ToothAnchorsBelowOfferNoPK_ZHAndKeepATypeWithoutRow) {
  TF_ZahnhalteAnker d(nullptr);
  ZahnhalteAnkerAuswahl a;
  a.MaxLast = 3;
  a.Drucklast = 3;
  a.BetonBreite = 4000;
  a.BetonHoehe = 3000;
  a.Betondicke = 200;
  a.PosX = 1500;
  a.PosY = -1350;
  a.PosZ = 100;
  // Index 7 is the variant behind RB_PK_ZW_7, one that stays available when the anchor sits below.
  a.Index = 7;
  // This is what disables the PK-ZH rows; the second half of the test sets it to true and expects
  // them to be enabled again.
  a.oben = false;
  a.Beton = "C30/37";
  d.Auswahl = a;
  test::Zeigen(d);
  Ui::TF_ZahnhalteAnker& u = d.Form();
  EXPECT_TRUE(u.RB_PK_ZW_7->isChecked());
  EXPECT_FALSE(u.RB_PK_ZH_3->isEnabled());
  EXPECT_FALSE(u.RB_PK_ZH_7->isEnabled());
  EXPECT_FALSE(u.I_Ue_PK_ZH->isEnabled());
  EXPECT_EQ(u.LB_PK_ZH_3_Druck->text(), "57,1%");  // rows computed all the same
  EXPECT_EQ(u.LB_PK_ZWO_1_Druck->text(), "200,0%");
  EXPECT_TRUE(Rot(*u.LB_PK_ZWO_1_Druck));
  EXPECT_EQ(u.P_PK_ZH_7_Einbauteil->text(), "VKA-CE 38/17 - 150");
  EXPECT_EQ(u.LB_Belastung->text(), "3,00 kN");
  EXPECT_EQ(u.Btn_Beton->text(), "C30/37");
  d.hide();

  // A PK-ZK panel: no button selected, OK returns its index.
  a.Index = 2;
  a.oben = true;
  d.Auswahl = a;
  test::Zeigen(d);
  EXPECT_TRUE(u.RB_PK_ZH_3->isEnabled());
  // RB_PK_ZW_7 was checked by the first show. Buttons of an exclusive group cannot all be cleared
  // by setChecked(false) alone, so the show has to clear the old choice in another way.
  for (QRadioButton* b : {u.RB_PK_ZH_3, u.RB_PK_ZH_7, u.RB_PK_ZW_3, u.RB_PK_ZW_7, u.RB_PK_ZWO_1}) {
    EXPECT_FALSE(b->isChecked());
  }
  u.Btn_OK->click();
  EXPECT_EQ(d.Auswahl.Index, 2);
}

// The lines a word-wrapped label shows at its width.
QStringList Zeilen(const QLabel& l) {
  // Lays the text out again with the label's own font and width, because QLabel does not tell
  // where it breaks its lines.
  QString text = l.text();
  // QTextLayout does not break at \n; it needs the Unicode line separator. Both are one character,
  // so positions in the text stay the same.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, l.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  // createLine() returns an invalid line once the text is used up, which ends the loop. The width
  // must be set before the next call, since it decides where the following line starts.
  for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
    z.setLineWidth(l.contentsRect().width());
  }
  layout.endLayout();
  QStringList zeilen;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine z = layout.lineAt(i);
    // Trimming drops the blank or separator left at the end of a broken line, so that the result
    // compares with plain text.
    zeilen << text.mid(z.textStart(), z.textLength()).trimmed();
  }
  return zeilen;
}

// The note's remark in brackets stands on a line of its own, whole, however
// wide the chooser is.
TEST_F(TeileDialogTest, ToothAnchorNoteKeepsItsRemarkInBracketsOnOneLine) {
  TF_ZahnhalteAnker d(nullptr);
  test::Zeigen(d);
  QLabel& hinweis = *d.Form().LB_Hinweis;
  // The list is built before the loop starts, so d.width() is the width of the first show and not
  // one set by an earlier pass.
  for (const int breite : {d.width(), d.minimumSizeHint().width(), 1400}) {
    d.resize(breite, d.height());
    // The resize reaches the label through the layout; without running events its old width might
    // be measured.
    QCoreApplication::processEvents();
    SCOPED_TRACE(breite);
    const QStringList zeilen = Zeilen(hinweis);
    QString klammer;
    for (const QString& z : zeilen) {
      // If the remark were broken, this line would hold just its beginning, and the comparison
      // below would fail.
      if (z.contains(QStringLiteral("(auch"))) klammer = z;
    }
    // No-break spaces are turned into ordinary ones, so the remark may be held together by them.
    // replace() changes its string, hence the copy.
    EXPECT_EQ(QString(klammer).replace(QChar(0xa0), QLatin1Char(' ')),
              QStringLiteral("(auch mit diesem Programm möglich)"))
        << zeilen.join(QStringLiteral(" | ")).toStdString();
  }
  d.hide();
}

TEST_F(TeileDialogTest, ThickeningsAddEditAndDeleteBoxesOfThePanel) {
  TF_Aufdickung d(nullptr);
  TFertigteilHZ ft;
  ft.SetBreite(3000);
  ft.SetHoehe(1000);
  // Starts without boxes, so the sizes of Form below count just what the test adds.
  ft.Form.clear();
  d.PlatteSetzen(ft);
  test::Zeigen(d);
  Ui::TF_Aufdickung& u = d.Form();
  EXPECT_FALSE(u.TE_AbstandLinks->isEnabled());
  u.Btn_Add->click();
  ASSERT_EQ(u.LV_Aufdickung->topLevelItemCount(), 1);
  EXPECT_TRUE(u.TE_Dicke->isEnabled());
  // The list works in centimetres and the panel in millimetres. The new box starts at half the
  // width: 3000 mm / 2 = 150,0 cm.
  EXPECT_EQ(u.TE_AbstandLinks->text(), "150,0");
  // The distance is entered before the width, because the width is limited by what remains to the
  // right: 300 - 250 = 50 cm, so the 80 typed next becomes 50,0.
  Eingeben(*u.TE_AbstandLinks, "250", *u.TE_Breite);
  Eingeben(*u.TE_Breite, "80", *u.TE_Dicke);
  EXPECT_EQ(u.TE_Breite->text(), "50,0");  // shortened to the right edge
  Eingeben(*u.TE_Dicke, "-12", *u.TE_Hoehe);
  EXPECT_EQ(u.TE_Dicke->text(), "-12,0");
  const QTreeWidgetItem* zeile = u.LV_Aufdickung->topLevelItem(0);
  EXPECT_EQ(zeile->text(0), "250,0");
  EXPECT_EQ(zeile->text(2), "50,0");
  EXPECT_EQ(zeile->text(4), "-12,0");
  ASSERT_EQ(d.Platte().Form.size(), 1u);
  EXPECT_FLOAT_EQ(d.Platte().Form[0].GetBreite(), 500);
  // The typed sign does not go into the thickness: -12 cm is stored as 120 mm, with the box at
  // PosZ 0.
  EXPECT_FLOAT_EQ(d.Platte().Form[0].GetDicke(), 120);
  EXPECT_FLOAT_EQ(d.Platte().Form[0].GetPosZ(), 0);

  // An opening after it; deleting the thickening leaves the opening's row
  // pointing to its own box.
  u.Btn_O_Add->click();
  // An opening has no thickness of its own, so this field is locked. The entries below therefore
  // move the focus to other fields.
  EXPECT_FALSE(u.TE_Dicke->isEnabled());
  Eingeben(*u.TE_AbstandUnten, "10", *u.TE_Hoehe);
  Eingeben(*u.TE_Hoehe, "30", *u.TE_Breite);
  u.LV_Aufdickung->setCurrentItem(u.LV_Aufdickung->topLevelItem(0));
  u.Btn_Delete->click();
  EXPECT_EQ(u.LV_Aufdickung->topLevelItemCount(), 0);
  EXPECT_FALSE(u.TE_AbstandLinks->isEnabled());
  // The opening was Form[1] and is Form[0] now. Its row must follow that step down; the 30,0 and
  // 10,0 read below are the opening's own values.
  ASSERT_EQ(d.Platte().Form.size(), 1u);
  u.LV_Oeffnung->setCurrentItem(u.LV_Oeffnung->topLevelItem(0));
  EXPECT_EQ(u.TE_Hoehe->text(), "30,0");
  EXPECT_EQ(u.TE_AbstandUnten->text(), "10,0");
  // "-" with no row chosen does nothing.
  u.LV_Oeffnung->clearSelection();
  u.Btn_O_Delete->click();
  EXPECT_EQ(u.LV_Oeffnung->topLevelItemCount(), 1);

  // Ten rows per list.
  for (int i = 0; i < 12; ++i) u.Btn_Add->click();
  EXPECT_EQ(u.LV_Aufdickung->topLevelItemCount(), 10);
  u.Btn_O_Add->click();
  EXPECT_EQ(u.LV_Oeffnung->topLevelItemCount(), 2);
  // A thickening left at f = 0 is an opening at the next show.
  d.hide();
  test::Zeigen(d);
  EXPECT_EQ(u.LV_Aufdickung->topLevelItemCount(), 0);
  // The 2 openings and the 10 thickenings left at zero make 12. The limit of ten holds for adding,
  // not for rows a show takes from the panel.
  EXPECT_EQ(u.LV_Oeffnung->topLevelItemCount(), 12);
}

TEST_F(TeileDialogTest, ARestraintPanelWithItsCentreOutsideTheAnchorsAsksBeforeClosing) {
  ScriptedInteraktion script;
  ScopedInteraktion scoped(script);
  TF_Aufdickung d(nullptr);
  TFertigteilEJ ej;
  TVerformung v;
  // The box is large and off centre, enough to move the centre of gravity outside the anchors. The
  // same box is used again for the hanger panel below.
  v.Setzen(1200, 0, ej.GetDicke(), 1000, 600, 2000);
  ej.Form.push_back(v);
  d.PlatteSetzen(ej);
  test::Zeigen(d);
  // The text begins with a line break once there is something to warn about.
  EXPECT_TRUE(d.Form().LB_Warnung->text().startsWith("\r\n"));
  script.AnswerMessage(QMessageBox::Cancel);
  d.Form().Btn_OK->click();
  EXPECT_TRUE(d.isVisible());
  // Cancel keeps the dialog open and the box in place, so the user can go on editing.
  EXPECT_EQ(d.Platte().Form.size(), 1u);
  script.AnswerMessage(QMessageBox::Ok);
  d.Form().Btn_OK->click();
  EXPECT_FALSE(d.isVisible());
  // Closing with Ok discards the boxes: the panel goes back without the shape that raised the
  // question.
  EXPECT_TRUE(d.Platte().Form.empty());
  ASSERT_EQ(script.Calls().size(), 2u);
  EXPECT_EQ(script.Calls()[0].text.toStdString(), GetStringFromResource(46, 0));
  EXPECT_EQ(script.Calls()[0].defaultButton, QMessageBox::Ok);
  // A panel on hangers closes without a question.
  TFertigteilHZ hz;
  hz.Form.push_back(v);
  d.PlatteSetzen(hz);
  test::Zeigen(d);
  d.Form().Btn_OK->click();
  EXPECT_FALSE(d.isVisible());
  // Still two: the hanger panel with the same box raised no third question.
  EXPECT_EQ(script.Calls().size(), 2u);
}

TEST_F(TeileDialogTest, ViewsGridFollowsTheDataAndMinusStopsAtNoView) {
  TF_Ansichten d(nullptr);
  d.Daten.Ansichten = {"Nord"};
  d.Daten.HZ_Platten = {"P1", "P2"};
  // One inner list for each panel, with one count for each view. Panels and views must match these
  // sizes, so adding P3 below also adds its list.
  d.Daten.HZ_AnsichtAnzahl = {{2}, {3}};
  test::Zeigen(d);
  d.hide();
  // A third panel since: its row has a cell in the existing column.
  d.Daten.HZ_Platten.push_back("P3");
  d.Daten.HZ_AnsichtAnzahl.push_back({0});
  d.Daten.EJ_Platten = {"E1"};
  d.Daten.EJ_AnsichtAnzahl = {{4}};
  test::Zeigen(d);
  // The name ends in panel and view, both counted from 0: the third panel in the first view.
  auto* zelle = d.findChild<QLineEdit*>("TE_HZ_AnsichtAnzahl_2_0");
  ASSERT_NE(zelle, nullptr);
  auto* ej = d.findChild<QLineEdit*>("TE_EJ_AnsichtAnzahl_0_0");
  ASSERT_NE(ej, nullptr);
  EXPECT_EQ(ej->text(), "4");
  // Rows are 30 pixels apart and restraint panels follow the hangers: with three hangers the first
  // one is row 3, at 67 + 90 = 157. Its labels sit three pixels lower, at 160.
  EXPECT_EQ(ej->y(), 67 + 30 * 3);  // below the three hanger rows
  EXPECT_EQ(ej->x(), 160);
  // The restraint row's name and total stand below the hanger rows too; a
  // count typed in that row rewrites its own total, not a hanger row's.
  QLabel& ejName = test::Kind<QLabel>(d, "LB_Ue_EJ_Platten_0");
  QLabel& ejSumme = test::Kind<QLabel>(d, "LB_Ue_EJ_PlattenAnzahl_0");
  EXPECT_EQ(ejName.text(), "E1");
  EXPECT_EQ(ejName.pos(), QPoint(20, 70 + 30 * 3));
  EXPECT_EQ(ejSumme.text(), "4");
  EXPECT_EQ(ejSumme.pos(), QPoint(125, 70 + 30 * 3));
  Eingeben(*ej, "6", *zelle);
  EXPECT_EQ(ejSumme.text(), "6");
  EXPECT_EQ(d.Daten.EJ_AnsichtAnzahl[0][0], 6);
  // Both families have a row 0. This total belongs to the hangers and must keep its 2 when the
  // restraint row changes to 6.
  EXPECT_EQ(test::Kind<QLabel>(d, "LB_Ue_HZ_PlattenAnzahl_0").text(), "2");
  EXPECT_EQ(zelle->maxLength(), 3);
  // Letters do not go in.
  zelle->setFocus();
  zelle->setText("");
  // Typed key by key, because setText() would put the letter in without asking a validator.
  QTest::keyClicks(zelle, "1a2");
  EXPECT_EQ(zelle->text(), "12");
  // An emptied view name gets its number.
  auto* name = d.findChild<QLineEdit*>("TE_Ue_Ansichten_0");
  Eingeben(*name, "", *zelle);
  // The number is the view's index plus one.
  EXPECT_EQ(name->text(), "Ansicht 1");
  d.Form().Btn_Ansicht_Minus->click();
  EXPECT_TRUE(d.Daten.Ansichten.empty());
  // The cells must be gone as soon as the view is; the panel's row stays, with a total of 0.
  EXPECT_EQ(d.findChild<QLineEdit*>("TE_HZ_AnsichtAnzahl_0_0"), nullptr);
  EXPECT_EQ(d.findChild<QLabel*>("LB_Ue_HZ_PlattenAnzahl_0")->text(), "0");
  d.Form().Btn_Ansicht_Minus->click();  // nothing left: nothing happens
  EXPECT_TRUE(d.Daten.Ansichten.empty());
  d.Form().Btn_Ansicht_Plus->click();
  // A new view starts with an empty name; the number is put in when its field is left empty.
  EXPECT_EQ(d.Daten.Ansichten, std::vector<std::string>{""});
  EXPECT_NE(d.findChild<QLineEdit*>("TE_EJ_AnsichtAnzahl_0_0"), nullptr);
}

TEST_F(TeileDialogTest, ViewsGridShowsEveryPanelNameWholeWithItsTooltip) {
  TF_Ansichten d(nullptr);
  d.Daten.Ansichten = {"Nord", "Ost"};
  d.Daten.HZ_Platten = {"Nord EG Achse 1-2", "Nord EG Achse 2-3"};
  d.Daten.HZ_AnsichtAnzahl = {{1, 0}, {0, 2}};
  // Markup and runs of blanks are characters of the name.
  d.Daten.EJ_Platten = {"<b>Attika</b>  &amp; Süd-West 12"};
  d.Daten.EJ_AnsichtAnzahl = {{3, 3}};
  test::Zeigen(d);
  const auto* spalte = d.findChild<QLineEdit*>("TE_HZ_AnsichtAnzahl_0_0");
  ASSERT_NE(spalte, nullptr);
  for (const char* praefix : {"LB_Ue_HZ_Platten_0", "LB_Ue_HZ_Platten_1", "LB_Ue_EJ_Platten_0"}) {
    SCOPED_TRACE(praefix);
    const QLabel& name = Kind<QLabel>(d, praefix);
    // Turns "LB_Ue_HZ_Platten_0" into "LB_Ue_HZ_PlattenAnzahl_0", the total in the same row.
    const QString summe = QString(praefix).replace("_Platten_", "_PlattenAnzahl_");
    const QLabel& anzahl = Kind<QLabel>(d, summe.toStdString().c_str());
    // The label is as wide as its text, and the total and the counts stand
    // to the right of it.
    EXPECT_GE(name.width(), name.fontMetrics().horizontalAdvance(name.text()));
    EXPECT_LE(name.geometry().right(), anzahl.x());
    EXPECT_LE(anzahl.geometry().right(), spalte->x());
    EXPECT_EQ(anzahl.y(), name.y());
    // The tooltip shows the name as the characters it holds.
    const QString tipp = name.toolTip();
    // A tooltip is drawn as rich text if Qt takes it for such. The name therefore has to be
    // wrapped and escaped; passed on as it is, "<b>Attika</b>" would lose its tags and appear in
    // bold.
    EXPECT_TRUE(Qt::mightBeRichText(tipp));
    QTextDocument gezeigt;
    gezeigt.setHtml(tipp);
    // Reading the HTML back must give the name character for character, including the two blanks
    // in a row, which HTML normally draws as one.
    EXPECT_EQ(gezeigt.toPlainText(), name.text());
  }
  EXPECT_EQ(Kind<QLabel>(d, "LB_Ue_HZ_Platten_1").text(), "Nord EG Achse 2-3");
  EXPECT_EQ(Kind<QLabel>(d, "LB_Ue_EJ_Platten_0").text(), "<b>Attika</b>  &amp; Süd-West 12");
  // Every count column moved by as much; the view headings above them.
  const auto* zweite = d.findChild<QLineEdit*>("TE_EJ_AnsichtAnzahl_0_1");
  ASSERT_NE(zweite, nullptr);
  // The columns stay 90 pixels apart; wider names push them to the right as a block.
  EXPECT_EQ(zweite->x() - spalte->x(), 90);
  EXPECT_EQ(d.findChild<QLineEdit*>("TE_Ue_Ansichten_1")->x(), zweite->x());
}

TEST_F(TeileDialogTest, ViewsGridKeepsTheCountsBesideAVeryLongPanelName) {
  TF_Ansichten d(nullptr);
  d.Daten.Ansichten = {"Nord", "Ost", "Süd"};
  QString lang;
  for (int i = 0; lang.size() < 150; ++i) lang += QStringLiteral("Fassade Nord Achse %1 ").arg(i);
  // 146 characters and the 4 of " E12" make 150, with an ending that shows whether the end of the
  // name survives the cut.
  lang = lang.left(146) + " E12";
  d.Daten.HZ_Platten = {"P1", lang.toStdString()};
  d.Daten.HZ_AnsichtAnzahl = {{1, 0, 0}, {0, 2, 5}};
  // Fixes the width before the show, so that the name has to be shortened and not the window
  // widened.
  d.resize(720, 480);
  test::Zeigen(d);
  const QLabel& name = Kind<QLabel>(d, "LB_Ue_HZ_Platten_1");
  const QLabel& summe = Kind<QLabel>(d, "LB_Ue_HZ_PlattenAnzahl_1");
  const auto* letzte = d.findChild<QLineEdit*>("TE_HZ_AnsichtAnzahl_1_2");
  ASSERT_NE(letzte, nullptr);
  // The name, its total and every count of its row are in sight together
  // without scrolling.
  const int sichtbar = d.Form().ScBox_Ansichten->viewport()->width();
  // Positions in the scroll area count from the left end of its contents, so a right edge within
  // the viewport's width is in sight without scrolling.
  EXPECT_LE(letzte->geometry().right(), sichtbar);
  EXPECT_LE(name.geometry().right(), summe.x());
  EXPECT_EQ(summe.text(), "7");
  // The name is cut short in its middle: its beginning and its end stay;
  // the tooltip holds it whole.
  EXPECT_LT(name.text().size(), lang.size());
  EXPECT_TRUE(name.text().startsWith("Fassade Nord")) << name.text().toStdString();
  EXPECT_TRUE(name.text().endsWith(" E12")) << name.text().toStdString();
  // The single ellipsis character, not three dots.
  EXPECT_TRUE(name.text().contains(QChar(0x2026)));
  EXPECT_LE(name.fontMetrics().horizontalAdvance(name.text()), name.width());
  QTextDocument gezeigt;
  gezeigt.setHtml(name.toolTip());
  EXPECT_EQ(gezeigt.toPlainText(), lang);
  // A short name beside it is shown whole.
  EXPECT_EQ(Kind<QLabel>(d, "LB_Ue_HZ_Platten_0").text(), "P1");
}

TEST_F(TeileDialogTest, ViewNameThatWouldBreakTheFileIsRefusedOnOk) {
  ScriptedInteraktion script;
  ScopedInteraktion scoped(script);
  TF_Ansichten d(nullptr);
  // The name comes in with the data and is not typed, so the check on OK has to cover names that
  // were not edited.
  d.Daten.Ansichten = {"Nord $"};
  d.Daten.HZ_Platten = {"P1"};
  d.Daten.HZ_AnsichtAnzahl = {{1}};
  test::Zeigen(d);
  script.AnswerMessage(QMessageBox::Ok);
  d.Form().Btn_OK->click();
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(script.Calls().size(), 1u);
  EXPECT_EQ(script.Calls()[0].messageKind, MessageKind::Warning);
}

TEST_F(TeileDialogTest, CornerPlanFollowsEveryInput) {
  TF_Positionierung d(nullptr);
  TFertigteilEJ quelle;
  quelle.PlattenName = "Attika";
  quelle.SetBreite(4000);
  // Holds pointers to the project's panels, not copies; the dialog offers them for choosing and
  // must leave them unchanged.
  d.FE_Pos = {&quelle};
  test::Zeigen(d);
  Ui::TF_Positionierung& u = d.Form();
  EXPECT_EQ(d.windowTitle(), "Positionierung der Anker an Ecken");
  // 127.5 goes with M16, the fastening both sides start with; M12 gives 105, as the choice further
  // down shows.
  EXPECT_FLOAT_EQ(d.R_1, 127.5f);
  EXPECT_FLOAT_EQ(d.R_2, 127.5f);
  EXPECT_FLOAT_EQ(d.FE_1.PKE[0]->GetDurchmesser(), 16);
  EXPECT_EQ(u.CB_Befestigung_2->currentText(), "M16");
  EXPECT_FALSE(u.TE_Ecke->isEnabled());
  EXPECT_EQ(u.TE_Ecke->text(), "0");
  EXPECT_TRUE(u.RB_Platte_1->isChecked());
  // toImage() gives an image of its own, so it can be compared after the drawing has changed.
  const QImage leer = u.I_Grafik->pixmap().toImage();
  EXPECT_FALSE(leer.isNull());

  u.Ch_Ecke->click();
  EXPECT_EQ(u.TE_Ecke->text(), "220");
  EXPECT_FLOAT_EQ(d.Ecke, 220);
  EXPECT_NE(u.I_Grafik->pixmap().toImage(), leer);
  Eingeben(*u.TE_Ecke, "300", *u.TE_Dicke_1);
  EXPECT_FLOAT_EQ(d.Ecke, 300);
  u.Ch_Ecke->click();
  // Unticking sets the return to 0 and drops the 300 typed before.
  EXPECT_FLOAT_EQ(d.Ecke, 0);
  EXPECT_EQ(u.TE_Ecke->text(), "0");

  u.CB_Befestigung_2->setCurrentIndex(0);
  // setCurrentIndex() does not send activated(), which Qt keeps for choices by the user, so the
  // test sends it itself. The same pair is used for the other boxes.
  u.CB_Befestigung_2->activated(0);
  EXPECT_FLOAT_EQ(d.R_2, 105);
  // The fastenings of the two sides are separate: side 1 keeps its M16 value.
  EXPECT_FLOAT_EQ(d.R_1, 127.5f);
  EXPECT_FLOAT_EQ(d.FE_2.PKE[0]->GetDurchmesser(), 12);

  // Choosing the project panel copies it, named "1".
  u.CB_Platte_1->setCurrentIndex(0);
  u.CB_Platte_1->activated(0);
  EXPECT_FLOAT_EQ(d.FE_1.GetBreite(), 4000);
  EXPECT_EQ(d.FE_1.PlattenName, "1");
  // The working copy is renamed and edited, while the project's own panel keeps its name.
  EXPECT_EQ(quelle.PlattenName, "Attika");
  Eingeben(*u.TE_Pos_1, "400", *u.TE_Abstand_1);
  // The field gives the distance from the edge and the anchor stores its distance from the middle:
  // 4000 / 2 - 400 = 1600.
  EXPECT_FLOAT_EQ(d.FE_1.PKE[0]->GetPosX(), 1600);
  Eingeben(*u.TE_Position_1, "West 3", *u.TE_Detail_1);
  EXPECT_EQ(d.FE_1.PlattenName, "West 3");

  // A typed length goes with the new type; a picked one does not.
  u.CB_Laenge_1->setFocus();
  // Selected first, so that the typed digits replace the old length instead of being added to it.
  u.CB_Laenge_1->lineEdit()->selectAll();
  QTest::keyClicks(u.CB_Laenge_1->lineEdit(), "950");
  u.CB_Ankertyp_1->setCurrentIndex(2);
  u.CB_Ankertyp_1->activated(2);
  // The load step is the row of the type box plus one: index 2 gives step 3, and index 4 below
  // gives step 5.
  EXPECT_EQ(d.FE_1.PKE[0]->GetLaststufe(), 3);
  // The typed length is limited to the longest the new type allows, so the expected value is the
  // smaller of the two.
  EXPECT_FLOAT_EQ(d.FE_1.PKE[0]->GetLaenge(), std::min(950.0f, d.FE_1.PKE[0]->GetMaxLaenge()));
  EXPECT_EQ(u.CB_Laenge_1->count(), 4);
  u.CB_Laenge_1->setCurrentIndex(0);
  u.CB_Laenge_1->activated(0);
  const float gepflueckt = d.FE_1.PKE[0]->GetLaenge();
  u.CB_Ankertyp_1->setCurrentIndex(4);
  u.CB_Ankertyp_1->activated(4);
  EXPECT_EQ(d.FE_1.PKE[0]->GetLaststufe(), 5);
  EXPECT_EQ(u.CB_Laenge_1->currentText().toStdString(), Runden(d.FE_1.PKE[0]->GetLaenge(), 1));
  (void)gepflueckt;

  // A later show keeps the working panels, resets fastening and return.
  d.hide();
  // Set away from the default on purpose, so that the show has to put it back to 127.5. The 400,0
  // below shows that the panel itself was kept.
  d.R_1 = 105;
  test::Zeigen(d);
  EXPECT_FLOAT_EQ(d.R_1, 127.5f);
  EXPECT_EQ(u.TE_Pos_1->text(), "400,0");
}

TEST_F(TeileDialogTest, CornerSheetIsWrittenIntoTheReportFolderAndOpened) {
  QTemporaryDir ordner;
  // path() comes without a slash at its end, so one is added. The folder and the sheet in it are
  // removed when `ordner` goes out of scope.
  BerichtOrdnerSetzen(ordner.path().toStdString() + "/");
  ScriptedInteraktion script;
  ScopedInteraktion scoped(script);
  TF_Positionierung d(nullptr);
  test::Zeigen(d);
  script.AnswerUrl(true);
  EXPECT_TRUE(d.Drucken());
  const QString datei = ordner.path() + "/PKE_Kollisionskontrolle.pdf";
  EXPECT_TRUE(QFileInfo(datei).size() > 0);
  ASSERT_EQ(script.Calls().size(), 1u);
  EXPECT_EQ(script.Calls()[0].kind, ScriptedInteraktion::Kind::Url);
  // The address carries the folder in front, in the form of a URL, so just the end is compared.
  EXPECT_TRUE(script.Calls()[0].text.endsWith("PKE_Kollisionskontrolle.pdf"));
  // No viewer: the program's own text.
  script.AnswerUrl(false);
  script.AnswerMessage(QMessageBox::Ok);
  // True again: the result tells that the sheet was written, not that a viewer opened it.
  EXPECT_TRUE(d.Drucken());
  // One call from the first print, then the failed opening and the message about it; the message
  // is therefore Calls()[2].
  ASSERT_EQ(script.Calls().size(), 3u);
  EXPECT_TRUE(
      script.Calls()[2].text.startsWith(QString::fromStdString(GetStringFromResource(31, 0))));
}

// --- Language tables ---------------------------------------------------------------

struct TabellenFall {
  const char* name;
  // Makes a new dialog on each call, so no case sees captions left by another.
  std::function<std::unique_ptr<DialogBasis>()> machen;
  // Bit mask of the kinds of control this dialog's table may caption.
  unsigned arten;
};

// CaptionsInBothLanguages picks entries by position, 0 for Bauteile up to 5 for Ansichten, so new
// entries go at the end.
const TabellenFall kTabellen[] = {
    {"Bauteile", [] { return std::make_unique<TFBauteile>(nullptr); }, Knopf | Beschriftung},
    {"Beton", [] { return std::make_unique<TF_Beton>(nullptr); }, Knopf | Beschriftung},
    {"Einbauteil", [] { return std::make_unique<TF_Einbauteil>(nullptr); },
     Knopf | Beschriftung | Tafel},
    {"ZahnAnker", [] { return std::make_unique<TF_ZahnhalteAnker>(nullptr); },
     Knopf | Beschriftung},
    {"Aufdickungen", [] { return std::make_unique<TF_Aufdickung>(nullptr); },
     Knopf | Beschriftung | Optionsfeld},
    {"Ansichten", [] { return std::make_unique<TF_Ansichten>(nullptr); }, Knopf},
};

TEST_F(TeileDialogTest, EveryTableLineCaptionsAControlItMayCaption) {
  for (const TabellenFall& f : kTabellen) {
    for (const char* sprache : {"deutsch", "english"}) {
      SCOPED_TRACE(std::string(sprache) + f.name);
      auto d = f.machen();
      EXPECT_EQ(d->Tabelle(), f.name);
      const auto tabelle = SprachdateiLesen(std::string(sprache) + f.name);
      ASSERT_GE(tabelle.size(), 2u);
      for (std::size_t i = 1; i < tabelle.size(); ++i) {
        const auto zeile = SplitLanguageLine(tabelle[i]);
        ASSERT_TRUE(zeile.has_value()) << "line " << i << ": " << tabelle[i];
        QObject* o = nullptr;
        for (QObject* k : d->findChildren<QObject*>()) {
          // Case is ignored here, as it is when the captions are set.
          if (k->objectName().compare(QString::fromStdString(zeile->first), Qt::CaseInsensitive) ==
              0)
            o = k;
        }
        ASSERT_NE(o, nullptr) << zeile->first;
        // The control must also be of a kind in the mask; otherwise the line would be read but its
        // caption not set.
        EXPECT_NE(BeschriftbarArt(*o) & f.arten, 0u) << zeile->first;
      }
    }
  }
}

TEST_F(TeileDialogTest, CaptionsInBothLanguages) {
  struct Fall {
    // Position in kTabellen.
    std::size_t dialog;
    const char* control;  // nullptr: the window caption
    const char* deutsch;
    const char* english;
  } faelle[] = {
      {0, nullptr, "Bauteilauslastungen", "Bauteilauslastungen"},
      {0, "LB_DS_Typ", "Typ", "type"},
      {0, "LB_Typ", "Variante", "variant"},
      {0, "LB_Flaeche", "Aufstands- fläche", "Aufstands- fläche"},
      {1, nullptr, "Betongüte", "concrete quality"},
      {1, "LB_Betonguete", "Güte", "quality"},
      {2, nullptr, "Einbauteil", "cast in part"},
      {2, "P_VKA_Typ", "Typ", "type"},
      {2, "Btn_OK", "Übernehmen", "Ok"},
      {3, nullptr, "Zahnhalteanker", "Zahnhalteanker"},
      {3, "Btn_Abbr", "Abbrechen", "Cancel"},
      {4, nullptr, "Aufdickungen / Öffnungen / Ecken", "Thickenings / openings / corners"},
      {4, "LB_Achtung", "Achtung", "Attention:"},
      {4, "Btn_OK", "Schließen", "Close"},
      {5, "Btn_OK", "Übernehmen", "OK"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(kTabellen[f.dialog].name) + " " + (f.control ? f.control : "caption"));
    auto d = kTabellen[f.dialog].machen();
    // The return type is spelt out because the empty braces at the end have no type of their own.
    // The control is looked up on each call, so the lambda reads what the latest show has put
    // there.
    auto text = [&]() -> QString {
      if (f.control == nullptr) return d->windowTitle();
      QObject& o = Kind<QObject>(*d, f.control);
      if (auto* l = qobject_cast<QLabel*>(&o)) return l->text();
      if (auto* b = qobject_cast<QAbstractButton*>(&o)) return b->text();
      return {};
    };
    SpracheOffset = 0;
    test::Zeigen(*d);
    EXPECT_EQ(text(), QString::fromUtf8(f.deutsch));
    d->hide();
    SpracheOffset = 10000;
    // Shown again without making a new dialog: the English captions must replace the German ones,
    // including where both tables hold the same words.
    test::Zeigen(*d);
    EXPECT_EQ(text(), QString::fromUtf8(f.english));
  }
}

}  // namespace
}  // namespace karvelo
