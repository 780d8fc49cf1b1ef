// The hanger, fastening-type and dowel-sleeve choosers and the notice,
// legend and about boxes with their controls.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "core/Hilfsfunktionen.h"
#include "dialogs/TF_Anker.h"
#include "dialogs/TF_FT_Typ.h"
#include "dialogs/TF_Hersteller.h"
#include "dialogs/TF_Info.h"
#include "dialogs/TF_VDHuelse.h"
#include "dialogs/TF_Warnung.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui_TF_Anker.h"
#include "ui_TF_FT_Typ.h"
#include "ui_TF_Hersteller.h"
#include "ui_TF_Info.h"
#include "ui_TF_VDHuelse.h"
#include "ui_TF_Warnung.h"

namespace karvelo {
namespace {

using test::Kind;
using AuswahlDialogTest = test::GlobalsTest;

// The four labels give the incoming load divided by the capacity of each load class in percent,
// and a class beyond 100 % is drawn in red. The buttons write into `Auswahl` as soon as they are
// clicked, not only on OK.
TEST_F(AuswahlDialogTest, HangerChooserShowsUtilisationsAndSelectsTheIncomingHanger) {
  TF_Anker d(nullptr);
  d.Auswahl = {{"PK-H1", "PK-H2", "PK-H1A", "PK-H2A"}, "PK-H1-13,5", 13.5f};
  test::Zeigen(d);
  EXPECT_TRUE(d.Form().RB_H1_13->isChecked());
  // With the load 13.5: 13.5 / 6 = 225.0 %, 13.5 / 8.5 = 158.8 %, 13.5 / 13.5 = 100.0 % and 13.5 /
  // 16 = 84.4 %. The label ending in 8 thus stands for the 8,5 class. The texts carry a decimal
  // comma.
  const char* texte[] = {"225,0%", "158,8%", "100,0%", "84,4%"};
  const char* namen[] = {"P_Auslastung_6", "P_Auslastung_8", "P_Auslastung_13", "P_Auslastung_16"};
  for (int i = 0; i < 4; ++i) {
    QLabel& l = Kind<QLabel>(d, namen[i]);
    EXPECT_EQ(l.text(), texte[i]);
    // Exactly 100 % still counts as carried, so the third label stays black.
    EXPECT_EQ(l.palette().color(QPalette::WindowText), i < 2 ? QColor(Qt::red) : QColor(Qt::black));
  }
  d.Form().RB_H2A_8->click();
  EXPECT_EQ(d.Auswahl.Anker, "PK-H2A-8,5");
  d.Form().Btn_OK->click();
  EXPECT_EQ(d.result(), kOK);

  // Reopened with that hanger, the same button; headings as the caller sets them.
  d.Auswahl.Ueberschriften = {"PK-H1S", "PK-H2S", "PK-H1AS", "PK-H2AS"};
  test::Zeigen(d);
  EXPECT_TRUE(d.Form().RB_H2A_8->isChecked());
  EXPECT_EQ(d.Form().P_PKH1A->text(), "PK-H1AS");
  d.hide();
  // A load class chosen by load names no button: none stays selected.
  d.Auswahl.Anker = "PK-H1-";
  // The same dialog object is shown again, so the button left over from the show before must be
  // cleared, while the incoming text stays as the caller gave it.
  test::Zeigen(d);
  EXPECT_FALSE(d.Form().RB_H2A_8->isChecked());
  EXPECT_EQ(d.Auswahl.Anker, "PK-H1-");
}

// The incoming codes are finer than those the dialog returns. Showing alone already replaces them:
// DS2 becomes DS, H1 becomes _H and ZWO becomes ZW, with no click needed.
TEST_F(AuswahlDialogTest, FasteningTypesSelectTheIncomingKindsAndReturnTheDialogsCodes) {
  TF_FT_Typ d(nullptr);
  d.Auswahl = {"DS2", "H1", "ZWO"};
  test::Zeigen(d);
  EXPECT_TRUE(d.Form().RB_DZo_PK_DS->isChecked());
  EXPECT_TRUE(d.Form().RB_PK_H->isChecked());
  EXPECT_TRUE(d.Form().RB_DZu_PK_ZW->isChecked());
  EXPECT_EQ(d.Auswahl.DZo, "DS");
  EXPECT_EQ(d.Auswahl.PKH, "_H");
  EXPECT_EQ(d.Auswahl.DZu, "ZW");
  d.Form().RB_PK_HA->click();
  d.Form().RB_DZu_PK_VD->click();
  EXPECT_EQ(d.Auswahl.PKH, "HA");
  EXPECT_EQ(d.Auswahl.DZu, "VD");
  d.Form().Btn_Abbr->click();

  // Tooth anchors of the ZK type show as the tooth-anchor choice.
  d.Auswahl = {"ZK", "H1A", "DS1"};
  test::Zeigen(d);
  EXPECT_TRUE(d.Form().RB_DZo_PK_ZH->isChecked());
  EXPECT_FALSE(d.Form().RB_DZo_PK_DS->isChecked());
  // H1A begins like H1 but must select the other button; the trailing A decides.
  EXPECT_TRUE(d.Form().RB_PK_HA->isChecked());
  EXPECT_EQ(d.Auswahl.DZo, "ZH");
  d.Form().RB_PK_H->click();
  EXPECT_EQ(d.Auswahl.PKH, "_H");
}

// The titles are pictures, so the languages are compared by image. The window title is the
// exception and stays German.
TEST_F(AuswahlDialogTest, FasteningTypeTitlesFollowTheLanguage) {
  TF_FT_Typ d(nullptr);
  test::Zeigen(d);
  const QImage deutsch = d.Form().I_Ue_DZo->pixmap().toImage();
  d.hide();
  globals_.English();
  test::Zeigen(d);
  const QImage english = d.Form().I_Ue_DZo->pixmap().toImage();
  // A missing German picture would also differ from the English one, so it is ruled out first.
  EXPECT_FALSE(deutsch.isNull());
  EXPECT_NE(deutsch, english);
  EXPECT_EQ(d.windowTitle(), "Befestigungstypen");
}

// Rows of the fastening types as a column of pixels: dark text at the
// upper end means the vertical title ran out of its picture.
TEST_F(AuswahlDialogTest, FasteningTypeTitlesStayInsideTheirRowsInBothLanguages) {
  // German has to come first: the switch to English is not taken back within the loop.
  TF_FT_Typ d(nullptr);
  for (bool englisch : {false, true}) {
    if (englisch) globals_.English();
    test::Zeigen(d);
    for (QLabel* titel : {d.Form().I_Ue_DZo, d.Form().I_Ue_PK_H, d.Form().I_Ue_DZu}) {
      const QImage bild = titel->pixmap().toImage();
      ASSERT_FALSE(bild.isNull());
      // Counts the pixels with a grey value below 100 in the rows from y0 up to, but not
      // including, y1.
      auto dunkel = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
          for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
        }
        return n;
      };
      // Rows 0 to 2 must be free of dark pixels. The count over the whole height below keeps an
      // empty picture from passing.
      EXPECT_EQ(dunkel(0, 3), 0) << titel->objectName().toStdString()
                                 << (englisch ? " english" : " deutsch");
      EXPECT_GT(dunkel(0, bild.height()), 0) << titel->objectName().toStdString();
    }
    d.hide();
  }
}

TEST_F(AuswahlDialogTest, SleevesByDiameter) {
  TF_VDHuelse d(nullptr);
  // The fields are the left, right and lower sleeve, then the diameter, which decides the buttons
  // that can be chosen.
  d.Auswahl = {std::string(kRund16), std::string(kRund16), std::string(kMoertelRund), 16};
  test::Zeigen(d);
  Ui::TF_VDHuelse& u = d.Form();
  EXPECT_TRUE(u.RB_VD_16_R->isChecked());
  EXPECT_FALSE(u.RB_VD_12->isEnabled());
  EXPECT_FALSE(u.RB_VD_20->isEnabled());
  EXPECT_TRUE(u.RB_VD_16->isEnabled());
  u.Btn_OK->click();
  EXPECT_EQ(d.Auswahl.HuelseL, kRund16);
  EXPECT_EQ(d.Auswahl.HuelseR, kRund16);

  // An unknown lower sleeve is replaced by kMoertelRund during the show, so the caller gets a
  // valid text back even without a click.
  d.Auswahl = {std::string(kRund20), std::string(kOval20), "unbekannt", 20};
  test::Zeigen(d);
  EXPECT_TRUE(u.RB_VD_20->isChecked());
  EXPECT_TRUE(u.RB_VDU_40x100->isChecked());
  EXPECT_EQ(d.Auswahl.HuelseU, kMoertelRund);
  u.RB_VD_20_R->click();
  u.RB_VDU_60x120->click();
  EXPECT_EQ(d.Auswahl.HuelseR, kRund20);
  EXPECT_EQ(d.Auswahl.HuelseU, kMoertelOval);
  // The captions are the texts the choice gives.
  EXPECT_EQ(u.RB_VD_20_R->text().toStdString(), d.Auswahl.HuelseL);
  EXPECT_EQ(u.LB_VD_20_R->text().toStdString(), d.Auswahl.HuelseR);
  EXPECT_EQ(u.RB_VDU_60x120->text().toStdString(), d.Auswahl.HuelseU);

  d.hide();
  d.Auswahl = {"", "", "", 12};
  test::Zeigen(d);
  EXPECT_TRUE(u.RB_VD_12->isChecked());
  EXPECT_FALSE(u.RB_VD_16->isEnabled());
  EXPECT_EQ(d.Auswahl.HuelseL, kRund12);
}

TEST_F(AuswahlDialogTest, NoticeShowsOnePanelAndTheCallersText) {
  TF_Warnung d(nullptr);
  d.AusText = "Die Anker können unsymmetrisch positioniert werden.";
  d.Anzeige(1);
  test::Zeigen(d);
  EXPECT_FALSE(d.Form().P_HoeheAus->isHidden());
  EXPECT_TRUE(d.Form().P_Hoehe_Ein->isHidden());
  EXPECT_EQ(d.Form().LB_Aus->text(), "Die Anker können unsymmetrisch positioniert werden.");
  d.Form().Btn_Abbr->click();
  EXPECT_EQ(d.result(), kAbbrechen);
  d.Anzeige(4);
  // isHidden reads each panel's own state and so works while the dialog is off screen, where
  // isVisible would be false for all of them.
  for (QWidget* p : {d.Form().P_Hoehe_Ein, d.Form().P_HoeheAus, d.Form().P_Einbauteil_Ein,
                     d.Form().P_EinbauteilAus}) {
    EXPECT_TRUE(p->isHidden());
  }
  d.Anzeige(2);
  globals_.English();
  test::Zeigen(d);
  EXPECT_FALSE(d.Form().P_Einbauteil_Ein->isHidden());
  EXPECT_EQ(d.windowTitle(), "Attention!");
  EXPECT_TRUE(d.Form().LB_EinbauteilEin2->text().startsWith("Alternativ"));
}

// The notices' symbols stand on labels of their own over the gaps their
// texts leave: α and ≤ in the angle rule, α, the index "vorh" and ≤ in the
// formula, the index "min" after "f < f"; in both languages, each inside its
// notice's text and in reading order.
TEST_F(AuswahlDialogTest, NoticeSymbolsStandInTheGapsOfTheirTexts) {
  TF_Warnung d(nullptr);
  struct Fall {
    int tafel;
    const char* text;
    std::vector<std::pair<const char*, QString>> zeichen;  // in reading order
    std::vector<QString> davor;                            // the text before each symbol's gap
  } faelle[] = {
      {0,
       "LB_Zulassung",
       {{"LB_alpha", QString::fromUtf8("α")}, {"LB_Kleiner", QString::fromUtf8("≤")}},
       {"Der Anschlusswinkel", "Der Anschlusswinkel       muss"}},
      {0,
       "LB_Formel",
       {{"LB_Formel_alpha_1", QString::fromUtf8("α")},
        {"LB_Formel_alpha_2", QString::fromUtf8("α")},
        {"LB_Index", "vorh"},
        {"LB_Formel_Kleiner", QString::fromUtf8("≤")}},
       {"k = tan", "k = tan      / tan", "k = tan      / tan", "k = tan      / tan"}},
      {2, "LB_Einbauteil_Ein", {{"LB_Einbauteil_Index", "min"}}, {"Wenn die Plattendicke f < f"}},
  };
  // The `davor` texts serve both passes, so they must match the start of the notice in either
  // language.
  for (const bool englisch : {false, true}) {
    if (englisch) globals_.English();
    for (const Fall& f : faelle) {
      SCOPED_TRACE(testing::Message() << f.text << (englisch ? " en" : " de"));
      d.hide();
      d.Anzeige(f.tafel);
      test::Zeigen(d);
      QLabel& text = test::Kind<QLabel>(d, f.text);
      const QFontMetrics fm(text.font());
      // Left edge of the first line. For centred text half the spare width is added: 300 wide with
      // 200 of text gives 50.
      int x0 = text.contentsRect().left();
      if (text.alignment() & Qt::AlignHCenter) {
        x0 += (text.contentsRect().width() - fm.horizontalAdvance(text.text())) / 2;
      }
      // Starting at -1 lets the first symbol stand at x = 0.
      int vorher = -1;
      for (std::size_t i = 0; i < f.zeichen.size(); ++i) {
        SCOPED_TRACE(f.zeichen[i].first);
        QLabel& z = test::Kind<QLabel>(d, f.zeichen[i].first);
        EXPECT_EQ(z.text(), f.zeichen[i].second);
        EXPECT_TRUE(z.isVisible());
        // As a child of the text label, the symbol has its position in the same coordinates as x0;
        // the comparisons below depend on that.
        EXPECT_EQ(z.parentWidget(), &text);
        // After the text before its gap, before the text after it, on the
        // first line, and after the symbol before it.
        const int gapLinks = x0 + fm.horizontalAdvance(f.davor[i]);
        EXPECT_GE(z.x(), gapLinks);
        // The gap ends at the first non-blank after `davor`. In "k = tan      / tan" the search
        // starts at 7 and finds "/" at 13, so the width of the first 13 characters counts. If
        // nothing follows, indexOf gives -1 and left(-1) returns the whole text. One pixel of
        // tolerance is allowed below.
        const int gapEnde = x0 + fm.horizontalAdvance(text.text().left(text.text().indexOf(
                                     QRegularExpression("\\S"), f.davor[i].size())));
        EXPECT_LE(z.x() + z.width(), gapEnde + 1);
        EXPECT_LT(z.y(), fm.height());
        // The last three formula symbols share one gap, so only this comparison checks their
        // order.
        EXPECT_GT(z.x(), vorher);
        vorher = z.x();
      }
    }
  }
  // An index is set smaller than its formula.
  EXPECT_LT(test::Kind<QLabel>(d, "LB_Index").font().pointSizeF(),
            d.Form().LB_Formel->font().pointSizeF());
}

// Both boxes live on the stack and are queried after closing, so their close buttons may hide them
// but not delete them.
TEST_F(AuswahlDialogTest, LegendAndAboutBox) {
  TF_Info i(nullptr);
  test::Zeigen(i);
  EXPECT_FALSE(i.Form().TE_Info->isEnabled());
  EXPECT_TRUE(i.Form().TE_Info->styleSheet().contains("255, 140, 0"));
  EXPECT_FALSE(i.Form().I_Rot->pixmap().isNull());
  i.Form().Btn_Schliessen->click();
  EXPECT_FALSE(i.isVisible());

  // Set before the box is built, so the label must take its text from this global.
  Versionsnummer = "3.1.89";
  TF_Hersteller h(nullptr);
  test::Zeigen(h);
  EXPECT_EQ(h.Form().LB_VNr->text(), "3.1.89");
  EXPECT_TRUE(h.Form().LB_Zuvo->text().contains("Brekkstad"));
  EXPECT_FALSE(h.Form().LB_zuvoUpdate->text().isEmpty());
  h.Form().Btn_Schliessen->click();
  EXPECT_FALSE(h.isVisible());
}

}  // namespace
}  // namespace karvelo
