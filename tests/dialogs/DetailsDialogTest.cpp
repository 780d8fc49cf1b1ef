// The details dialog with its controls: sections and rows built from the
// lists, expanding and collapsing, typed names with their clash colours,
// "Übernehmen", the naming buttons, the accessory buttons, rows made and
// freed from show to show, and the captions in both languages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "dialogs/TF_Details.h"
#include "document/Dokument.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_TF_Details.h"

namespace karvelo {
namespace {

const QColor kOrange(255, 140, 0);

class DetailsDialogTest : public test::GlobalsTest {
 protected:
  ScriptedInteraktion skript_;
  ScopedInteraktion mit_{skript_};

  // A project with two panels on hangers (the second on dowel connections
  // below, with an additional part), a restraint panel and a channel.
  static DetailListen Listen() {
    Dokument d;
    d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    d.FT[1].PlattenName = "Platte 2";
    d.FT[1].BauteileInit("DS", "_H", "VD");
    TZusatzDetail z;
    z.Setzen("T1", "RD 24", "Transportanker", 2, true);
    d.FT[1].ZusatzDetails.push_back(z);
    return d.DetailsSammeln();
  }

  static QLineEdit& Edit(QWidget& d, const QString& name) {
    return test::Kind<QLineEdit>(d, name.toLatin1());
  }
  static QColor Farbe(const QLineEdit& e) { return e.palette().color(QPalette::Base); }
  // Types a name and leaves the edit with Tab, as the user does.
  static void Tippen(QLineEdit& e, const QString& text) {
    e.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    e.selectAll();
    QTest::keyClicks(&e, text);
    QTest::keyClick(&e, Qt::Key_Tab);
    QApplication::processEvents();
  }
  static int Zeilen(QWidget& d, const char* code) {
    int n = 0;
    for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
      if (e->objectName().startsWith(QString("Det_TE_%1_Details_").arg(code))) ++n;
    }
    return n;
  }
};

TEST_F(DetailsDialogTest, ThreeSectionsWithOnlyTheCurrentFamilyExpanded) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.SichtEJ = true;
  test::Zeigen(d);
  EXPECT_EQ(test::Kind<QPushButton>(d, "Ue_Btn_Details_0").text(), "+");
  EXPECT_EQ(test::Kind<QPushButton>(d, "Ue_Btn_Details_1").text(), "-");
  EXPECT_EQ(test::Kind<QPushButton>(d, "Ue_Btn_Details_2").text(), "+");
  EXPECT_TRUE(test::Kind(d, "Ue_Panel_Details_0").isHidden());
  EXPECT_FALSE(test::Kind(d, "Ue_Panel_Details_1").isHidden());
  // Collapsed hangers: the restraint title at 107 + 15 + 3.
  EXPECT_EQ(test::Kind(d, "Ue_LB_Fertigteil_1").y(), 125);
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_Fertigteil_0").text(), "Hängezuganker");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_Fertigteil_2").text(), "Ankerschiene");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_FT_Anzahl_0").text(), "Plattenanzahl: 2");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_EBDetails_1").text(), "");
  // Every detail has its row.
  EXPECT_EQ(Zeilen(d, "HZ"), d.Listen.HZ.GetLaenge() + d.Listen.HZ_Zusatz.GetLaenge());
  EXPECT_EQ(Zeilen(d, "EJ"), 1);
  EXPECT_EQ(Zeilen(d, "MB"), 1);
  // Expanding the hangers moves the restraint section down.
  test::Kind<QPushButton>(d, "Ue_Btn_Details_0").click();
  EXPECT_EQ(test::Kind<QPushButton>(d, "Ue_Btn_Details_0").text(), "-");
  EXPECT_FALSE(test::Kind(d, "Ue_Panel_Details_0").isHidden());
  EXPECT_GT(test::Kind(d, "Ue_LB_Fertigteil_1").y(), 125);
  EXPECT_TRUE(skript_.Calls().empty());
}

// Each row control is found by its name (kind, row index appended), stands
// in its column and shows its field of the row's detail.
TEST_F(DetailsDialogTest, EveryRowControlIsFoundByItsNameInItsColumnWithItsText) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.SichtHZ = d.SichtEJ = d.SichtMB = true;
  test::Zeigen(d);
  struct Sektion {
    const char* code;
    const TDetailListe* liste;
    int namensSpalte;
  } sektionen[] = {
      {"HZ", &d.Listen.HZ, 460}, {"EJ", &d.Listen.EJ, 200}, {"MB", &d.Listen.VKA, 200}};
  for (const Sektion& s : sektionen) {
    SCOPED_TRACE(s.code);
    ASSERT_GT(s.liste->GetLaenge(), 0);
    const TDetail& det = s.liste->Details[0];
    QLabel& bez = test::Kind<QLabel>(d, QString("Det_LB_%1_Bezeichnung_0").arg(s.code).toLatin1());
    EXPECT_EQ(bez.text().toStdString(), det.Bezeichnung);
    EXPECT_EQ(bez.x(), 20);
    const struct {
      const char* feld;
      std::string text;
      int links;
    } labels[] = {{"Einbauteil", det.Einbauteil, 250},
                  {"Montage", det.Montageteil, 510},
                  {"Anzahl", std::to_string(det.Anzahl), 720}};
    for (const auto& l : labels) {
      QLabel& w =
          test::Kind<QLabel>(d, QString("Det_LB_%1_%2_0").arg(s.code).arg(l.feld).toLatin1());
      EXPECT_EQ(w.text().toStdString(), l.text) << l.feld;
      EXPECT_EQ(w.x(), l.links) << l.feld;
    }
    QLineEdit& details = Edit(d, QString("Det_TE_%1_Details_0").arg(s.code));
    EXPECT_EQ(details.text().toStdString(), det.Name);
    EXPECT_EQ(details.x(), s.namensSpalte);
    EXPECT_EQ(
        test::Kind<QPushButton>(d, QString("Det_Btn_%1_Zubehoer_0").arg(s.code).toLatin1()).x(),
        795);
    // Only the hanger rows have a cast-in part name and a dowel line.
    const bool hz = std::string(s.code) == "HZ";
    EXPECT_EQ(d.findChild<QLineEdit*>(QString("Det_TE_%1_EBDetails_0").arg(s.code)) != nullptr, hz);
    EXPECT_EQ(d.findChild<QLineEdit*>(QString("Det_TE_%1_EBDetails2_0").arg(s.code)) != nullptr,
              hz);
    EXPECT_EQ(d.findChild<QLabel*>(QString("Det_LB_%1_Einbauteil2_0").arg(s.code)) != nullptr, hz);
  }
  EXPECT_EQ(Edit(d, "Det_TE_HZ_EBDetails_0").x(), 200);
  EXPECT_EQ(Edit(d, "Det_TE_HZ_EBDetails_0").text().toStdString(),
            d.Listen.HZ.Details[0].EinbauteilName);
}

TEST_F(DetailsDialogTest, ADowelRowShowsTheLowerSleeveOnASecondLine) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.SichtHZ = true;
  test::Zeigen(d);
  int dowel = -1;
  for (int r = 0; r < d.Listen.HZ.GetLaenge(); ++r) {
    if (d.Listen.HZ.Details[static_cast<std::size_t>(r)].Bezeichnung.find("VD") !=
        std::string::npos)
      dowel = r;
  }
  ASSERT_GE(dowel, 0);
  const TDetail& det = d.Listen.HZ.Details[static_cast<std::size_t>(dowel)];
  QLineEdit& zwei = Edit(d, QString("Det_TE_HZ_EBDetails2_%1").arg(dowel));
  EXPECT_FALSE(zwei.isHidden());
  EXPECT_EQ(zwei.text().toStdString(), det.DuebelName);
  EXPECT_EQ(zwei.y(), Edit(d, QString("Det_TE_HZ_EBDetails_%1").arg(dowel)).y() + 30);
  EXPECT_EQ(test::Kind<QLabel>(d, QString("Det_LB_HZ_Einbauteil2_%1").arg(dowel).toLatin1())
                .text()
                .toStdString(),
            det.Duebel);
  // Other rows keep the second line hidden; the accessory buttons are
  // hidden outside in-house mode.
  const int andere = dowel == 0 ? 1 : 0;
  EXPECT_TRUE(Edit(d, QString("Det_TE_HZ_EBDetails2_%1").arg(andere)).isHidden());
  EXPECT_TRUE(test::Kind(d, "Det_Btn_HZ_Zubehoer_0").isHidden());
  // The additional part's row.
  const int zusatz = d.Listen.HZ.GetLaenge();
  EXPECT_EQ(Edit(d, QString("Det_TE_HZ_Details_%1").arg(zusatz)).text(), "T1");
  EXPECT_FALSE(Edit(d, QString("Det_TE_HZ_EBDetails_%1").arg(zusatz)).isHidden());
}

// "Übernehmen" without typing hands the lists back as they came: a name
// longer than its edit takes (a file can hold one) shows cut short, and
// stays whole in the list.
TEST_F(DetailsDialogTest, TakingOverWithoutTypingKeepsEveryNameWhole) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.Listen.EJ.Details[0].Name = "EJ-12345";
  d.Listen.HZ.Details[0].EinbauteilName = "E.123456";
  d.Listen.VKA.Details[0].Name = "M1.234567";
  d.SichtHZ = d.SichtEJ = d.SichtMB = true;
  karvelo::DetailListen vorher = d.Listen;
  // In the order the dialog shows the rows.
  for (TDetailListe* l :
       {&vorher.HZ, &vorher.HZ_Zusatz, &vorher.EJ, &vorher.EJ_Zusatz, &vorher.VKA})
    l->Sortieren();
  test::Zeigen(d);
  EXPECT_EQ(Edit(d, "Det_TE_EJ_Details_0").text(), "EJ-12");
  d.Form().Btn_Aktualisieren->click();
  EXPECT_EQ(d.result(), kOK);
  for (const auto& [a, b] :
       {std::pair{&vorher.HZ, &d.Listen.HZ}, std::pair{&vorher.EJ, &d.Listen.EJ},
        std::pair{&vorher.VKA, &d.Listen.VKA}}) {
    ASSERT_EQ(a->GetLaenge(), b->GetLaenge());
    for (std::size_t i = 0; i < a->Details.size(); ++i) {
      EXPECT_EQ(a->Details[i].Name, b->Details[i].Name);
      EXPECT_EQ(a->Details[i].EinbauteilName, b->Details[i].EinbauteilName);
      EXPECT_EQ(a->Details[i].DuebelName, b->Details[i].DuebelName);
    }
  }
}

TEST_F(DetailsDialogTest, TypedNamesClashInColourAndReachTheListsByTakingThemOver) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.SichtHZ = d.SichtEJ = d.SichtMB = true;
  test::Zeigen(d);
  d.Listen.Benennung = Detailnamen::Automatisch;
  QLineEdit& hz = Edit(d, "Det_TE_HZ_Details_0");
  QLineEdit& ej = Edit(d, "Det_TE_EJ_Details_0");
  const QString name = hz.text();
  ASSERT_FALSE(name.isEmpty());
  EXPECT_EQ(Farbe(hz), QColor(Qt::white));
  // Tabbing through without typing switches automatic naming off.
  ej.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&ej, Qt::Key_Tab);
  EXPECT_EQ(d.Listen.Benennung, Detailnamen::AusDatei);
  // The restraint row takes the hanger row's name: both orange.
  Tippen(ej, name);
  EXPECT_EQ(Farbe(ej), kOrange);
  EXPECT_EQ(Farbe(hz), kOrange);
  // Back to another name: both white again.
  Tippen(ej, "EA9");
  EXPECT_EQ(Farbe(ej), QColor(Qt::white));
  EXPECT_EQ(Farbe(hz), QColor(Qt::white));
  // A "$" cannot be typed; the channel edit takes eight characters.
  Tippen(ej, "E$1");
  EXPECT_EQ(ej.text(), "E1");
  Tippen(Edit(d, "Det_TE_MB_Details_0"), "M1234567890");
  EXPECT_EQ(Edit(d, "Det_TE_MB_Details_0").text(), "M1234567");
  // Nothing reaches the lists before "Übernehmen".
  EXPECT_NE(d.Listen.EJ.Details[0].Name, "E1");
  d.Form().Btn_Aktualisieren->click();
  EXPECT_EQ(d.result(), kOK);
  EXPECT_EQ(d.Listen.EJ.Details[0].Name, "E1");
  EXPECT_EQ(d.Listen.VKA.Details[0].Name, "M1234567");
  EXPECT_EQ(d.Listen.HZ.Details[0].Name, name.toStdString());
}

TEST_F(DetailsDialogTest, NamingButtonsChangeTheListsAndTheEdits) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.SichtHZ = d.SichtEJ = d.SichtMB = true;
  test::Zeigen(d);
  Tippen(Edit(d, "Det_TE_EJ_Details_0"), "X");
  d.Form().Btn_DetailsLoeschen->click();
  EXPECT_EQ(d.Listen.Benennung, Detailnamen::AusDatei);
  EXPECT_EQ(Edit(d, "Det_TE_HZ_Details_0").text(), "");
  EXPECT_EQ(Edit(d, "Det_TE_HZ_EBDetails_0").text(), "");
  EXPECT_EQ(Edit(d, "Det_TE_EJ_Details_0").text(), "");
  EXPECT_EQ(d.Listen.EJ.Details[0].Name, "");
  EXPECT_EQ(Farbe(Edit(d, "Det_TE_HZ_Details_0")), QColor(Qt::white));
  d.Form().Btn_DetailsAutomatisch->click();
  EXPECT_EQ(d.Listen.Benennung, Detailnamen::Automatisch);
  EXPECT_EQ(Edit(d, "Det_TE_EJ_Details_0").text(), "EA");
  EXPECT_EQ(Edit(d, "Det_TE_MB_Details_0").text(), "M1");
  EXPECT_EQ(d.Listen.VKA.Details[0].Name, "M1");
  EXPECT_FALSE(Edit(d, "Det_TE_HZ_Details_0").text().isEmpty());
  // Closed by the close box: the lists keep what the buttons did.
  d.reject();
  EXPECT_EQ(d.Listen.EJ.Details[0].Name, "EA");
}

TEST_F(DetailsDialogTest, InHouseModeOpensTheAccessoriesOfTheRowsDetail) {
  globals_.InHouse();
  TF_Details d(nullptr);
  d.Listen = Listen();
  d.SichtHZ = d.SichtEJ = d.SichtMB = true;
  TZubehoerArray* gezeigt = nullptr;
  bool ok = false;
  d.ZubehoerWaehlen = [&](TZubehoerArray& z) {
    gezeigt = &z;
    if (ok) z = {std::nullopt, TZubehoer("Dübel", "1", "P", 2, 1, 1, 1.5f)};
    return ok;
  };
  test::Zeigen(d);
  EXPECT_FALSE(test::Kind(d, "Det_Btn_HZ_Zubehoer_0").isHidden());
  EXPECT_FALSE(test::Kind(d, "Det_Btn_EJ_Zubehoer_0").isHidden());
  EXPECT_TRUE(test::Kind(d, "Det_Btn_MB_Zubehoer_0").isHidden());
  EXPECT_EQ(test::Kind<QPushButton>(d, "Det_Btn_HZ_Zubehoer_0").text(), "Zubehör");
  // The additional part's row opens that detail's slots.
  const int zusatz = d.Listen.HZ.GetLaenge();
  test::Kind<QPushButton>(d, QString("Det_Btn_HZ_Zubehoer_%1").arg(zusatz).toLatin1()).click();
  EXPECT_EQ(gezeigt, &d.Listen.HZ_Zusatz.Details[0].Zubehoer);
  ok = true;
  test::Kind<QPushButton>(d, "Det_Btn_EJ_Zubehoer_0").click();
  EXPECT_EQ(gezeigt, &d.Listen.EJ.Details[0].Zubehoer);
  ASSERT_EQ(d.Listen.EJ.Details[0].Zubehoer.size(), 2u);
  EXPECT_EQ(d.Listen.EJ.Details[0].Zubehoer[1]->GetBezeichnung(), "Dübel");
}

TEST_F(DetailsDialogTest, ASecondShowMakesAndFreesRowsAsTheListsNeed) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  test::Zeigen(d);
  const int vorher = Zeilen(d, "HZ");
  d.hide();
  d.Listen = Dokument().DetailsSammeln();
  test::Zeigen(d);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LT(Zeilen(d, "HZ"), vorher);
  EXPECT_EQ(Zeilen(d, "HZ"), d.Listen.HZ.GetLaenge());
  d.hide();
  d.Listen = Listen();
  test::Zeigen(d);
  EXPECT_EQ(Zeilen(d, "HZ"), vorher);
  EXPECT_EQ(Edit(d, QString("Det_TE_HZ_Details_%1").arg(vorher - 1)).text(), "T1");
}

TEST_F(DetailsDialogTest, CaptionsInBothLanguages) {
  TF_Details d(nullptr);
  d.Listen = Listen();
  test::Zeigen(d);
  EXPECT_EQ(d.windowTitle(), "Verwendete Details");
  EXPECT_EQ(d.Form().Btn_Aktualisieren->text(), "Übernehmen");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_Bezeichnung_0").text(), "Bezeichnung");
  d.hide();
  globals_.English();
  test::Zeigen(d);
  EXPECT_EQ(d.windowTitle(), "list of details");
  EXPECT_EQ(d.Form().Btn_DetailsAutomatisch->text(), "set detail names");
  EXPECT_EQ(d.Form().LB_Ueberschrift->text(), "Detail assignment:");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_Fertigteil_1").text(), "Parapet anchor");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_FT_Anzahl_1").text(), "number of panels: 1");
  EXPECT_EQ(test::Kind<QLabel>(d, "Ue_LB_Montage_0").text(), "assembly parts");
  // A heading wider than its column is not cut, and stays centred on it.
  const QLabel& anzahl = test::Kind<QLabel>(d, "Ue_LB_Anzahl_0");
  EXPECT_EQ(anzahl.text(), "quantity");
  EXPECT_GE(anzahl.width(), anzahl.fontMetrics().horizontalAdvance(anzahl.text()));
  EXPECT_NEAR(anzahl.geometry().center().x(), kDetailSpalteLinks[5] + 22, 1);
}

// With KARVELO_SCREENSHOT_DIR set, the dialog is saved as a picture in both
// languages (in-house mode, every section expanded, one clash).
TEST_F(DetailsDialogTest, GenerateScreenshots) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  globals_.InHouse();
  for (const bool englisch : {false, true}) {
    if (englisch) globals_.English();
    TF_Details d(nullptr);
    d.Listen = Listen();
    d.SichtHZ = d.SichtEJ = d.SichtMB = true;
    test::Zeigen(d);
    Tippen(Edit(d, "Det_TE_EJ_Details_0"), Edit(d, "Det_TE_HZ_Details_0").text());
    d.Form().ScrollBox_Details->ensureVisible(0, 0);
    d.grab().save(QDir(ordner).filePath(QString("details-%1.png").arg(englisch ? "en" : "de")));
  }
}

}  // namespace
}  // namespace karvelo
