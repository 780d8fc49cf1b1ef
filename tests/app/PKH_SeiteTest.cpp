// The panel-hanger page in the real main window: the default panel on every
// sheet after start-up, the language switch, the loads passed to a carrying
// panel, the follow-up of a committed edit, and a picture that does not
// exist.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "model/panel/Verdollung.h"
#include "pages/Eingabe.h"
#include "pages/PKH_Ansicht.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class PKH_SeiteTest : public karvelo::test::FensterTest {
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

  static karvelo::TPKHController& Seite(TF_Main& w) {
    return static_cast<karvelo::TPKHController&>(w.Seite(Familie::HZ));
  }
  template <class T = QWidget>
  static T* Control(TF_Main& w, const char* name) {
    auto* c = qobject_cast<T*>(w.Seite(Familie::HZ).Control(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static QString Text(TF_Main& w, const char* name) {
    QWidget* c = w.Seite(Familie::HZ).Control(name);
    if (auto* lb = qobject_cast<QLabel*>(c)) return lb->text();
    if (auto* te = qobject_cast<QLineEdit*>(c)) return te->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    ADD_FAILURE() << name;
    return {};
  }
  static bool HatBild(TF_Main& w, const char* name) {
    auto* lb = Control<QLabel>(w, name);
    return lb != nullptr && !lb->pixmap().isNull();
  }
};

TEST_F(PKH_SeiteTest, StartShowsTheDefaultPanelOnEverySheet) {
  auto w = Start();
  const TFertigteilHZ& p = w->Projekt().FT.Aktuell();
  EXPECT_EQ(Text(*w, "TE_FTGeo_Breite"), "400,0");
  EXPECT_EQ(Text(*w, "TE_FTGeo_Hoehe"), "300,0");
  EXPECT_EQ(Text(*w, "TE_A_HZA_Links"), "80,0");
  EXPECT_EQ(Text(*w, "TE_A_HZA_Rechts"), "80,0");
  EXPECT_FALSE(Control(*w, "TE_A_HZA_Rechts")->isEnabled());  // symmetric loads
  EXPECT_EQ(Text(*w, "LB_A_DSU"), "Abstützung unten");
  EXPECT_EQ(Text(*w, "Btn_PKH_Anker").toStdString(), p.PKH1().GetAnkerName());
  EXPECT_EQ(Text(*w, "LB_Gesamtlast"), "36,00 kN");
  EXPECT_EQ(Control<QComboBox>(*w, "CB_W_Windlastzone")->currentIndex(), p.GetWindLastZone() - 1);
  EXPECT_EQ(Control<QComboBox>(*w, "CB_W_Gebaeudehoehe")->currentIndex(),
            karvelo::PKH_Hoehenklasse(p.GetGebaeudehoehe()));
  EXPECT_FALSE(Control(*w, "TE_q_ds")->isEnabled());
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKH_ZusPlatte")->currentIndex(), -1);
  // One group per support slot.
  EXPECT_FALSE(Control(*w, "GB_DZo_DZ")->isHidden());
  for (const char* g : {"GB_DZo_ZH", "GB_DZo_WA", "GB_DZu_VD", "GB_DZu_WA", "GB_DZu_ZH"}) {
    EXPECT_TRUE(Control(*w, g)->isHidden()) << g;
  }
  // Pictures and sketches.
  for (const char* bild : {"I_Detail_PKH", "I_Detail_DZo_DS", "I_Detail_DZu_DS", "I_Zulassung",
                           "I_Grafik", "I_Winddruck", "I_PKH", "I_DZo_DS"}) {
    EXPECT_TRUE(HatBild(*w, bild)) << bild;
  }
  EXPECT_EQ(Control<QLabel>(*w, "I_Detail_PKH")->pixmap().toImage(),
            Seite(*w).Bild("PKH1").toImage());
  // The fastening summary.
  EXPECT_EQ(Text(*w, "LB_Detail_PKH_Bez").toStdString(), p.PKH1().GetAnkerName());
}

// The indices of the support-load combinations and of the hanger height
// stand as subscripts of their letter, in the letter's own label (a label
// of its own stood apart from the letter, at another height), in both
// languages.
TEST_F(PKH_SeiteTest, IndicesOfTheCombinationsAndTheHeightAreSubscriptsOfTheirLetter) {
  auto w = Start();
  w->resize(1280, 1000);
  w->show();
  for (QAction* sprache : {w->Form().MLangGer, w->Form().MLangEng}) {
    sprache->trigger();
    SCOPED_TRACE(sprache->objectName().toStdString());
    w->Form().PC_Ergebnisse->setCurrentWidget(Control(*w, "TS_Auflageralsten"));
    QApplication::processEvents();
    const std::pair<const char*, const char*> zeilen[] = {{"LB_F_Do_max_D", "LB_F_D_owdk_Index"},
                                                          {"LB_F_Do_min_D", "LB_F_D_owsk_Index"},
                                                          {"LB_F_Du_max_D", "LB_F_D_uwdk_Index"},
                                                          {"LB_F_Du_min_D", "LB_F_D_uwsk_Index"},
                                                          {"LB_Ankerhoehe", "LB_Ankerhoehe_Index"}};
    for (const auto& [buchstabe, index] : zeilen) {
      SCOPED_TRACE(buchstabe);
      auto* lb = Control<QLabel>(*w, buchstabe);
      ASSERT_NE(lb, nullptr);
      EXPECT_EQ(lb->textFormat(), Qt::RichText);
      EXPECT_TRUE(lb->text().endsWith("<sub>" + Text(*w, index) + "</sub>"))
          << lb->text().toStdString();
      EXPECT_TRUE(Control(*w, index)->isHidden());
    }
    EXPECT_TRUE(Control(*w, "LB_F_Do_max_D")->isVisible());
  }
}

TEST_F(PKH_SeiteTest, LanguageSwitchShowsThePageInEnglishWithItsSelections) {
  auto w = Start();
  const int32_t zone = w->Projekt().FT.Aktuell().GetWindLastZone();
  w->Form().MLangEng->trigger();
  EXPECT_EQ(Control<QComboBox>(*w, "CB_W_Windlastzone")->currentIndex(), zone - 1);
  EXPECT_EQ(Control<QComboBox>(*w, "CB_W_Gelaendeart")->itemText(0), "Inland");
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKH_ZusPlatte")->itemText(0), "manually");
  EXPECT_EQ(Text(*w, "LB_A_DSU"), "Bottom press. supp.");
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_PKH_Anker")->title(), "Panel hanger");
  w->Form().MLangGer->trigger();
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_PKH_Anker")->title(), "Hängezuganker");
}

// A panel that carries another one on its dowels takes that panel's
// lower-support loads as additional loads whenever the carried panel is
// calculated; the page then shows the carried panel chosen and the load
// edits disabled.
TEST_F(PKH_SeiteTest, LoadsPassToTheCarryingPanelAndItsPageShowsThem) {
  auto w = Start();
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ft.Aktuell().PlattenName = "Oben";
  ft.Aktuell().BauteileInit("DS", "H1", "VD");
  ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  ft[1].PlattenName = "Unten";
  ft[1].SetZusPlatte(0, "Oben");
  ft[0].SetVerbindung(1);
  ft.AktuellIndex = 0;
  Seite(*w).RechenErgebnisse();
  const TBauteil& dzu = ft[0].DZu1();
  EXPECT_FLOAT_EQ(ft[1].GetZusatzLast(), dzu.GetDrucklast());
  EXPECT_FLOAT_EQ(ft[1].GetZusatzWindSog(), dzu.GetWindSog());
  ASSERT_NE(dzu.GetDrucklast(), 0);

  ft.AktuellIndex = 1;
  Seite(*w).ObjektZeigen();
  auto* cb = Control<QComboBox>(*w, "CB_PKH_ZusPlatte");
  EXPECT_EQ(cb->currentText(), "Oben");
  EXPECT_EQ(Seite(*w).VDPlattenIndex(), std::vector<int32_t>{0});
  EXPECT_EQ(Text(*w, "TE_FH_ZusatzGewicht").toStdString(), Runden(dzu.GetDrucklast(), 2));
  EXPECT_FALSE(Control(*w, "TE_FH_ZusatzGewicht")->isEnabled());
  EXPECT_EQ(ft[1].GetZusPlattenIndex(), 0);

  // The panel it takes loads from renamed (the panel data dialog): the link
  // follows the name, and showing the panel keeps it.
  ft[0].PlattenName = "Umbenannt";
  w->Editor().PlattendatenName(Familie::HZ, 0, "Oben");
  Seite(*w).ObjektZeigen();
  EXPECT_EQ(cb->currentText(), "Umbenannt");
  EXPECT_EQ(ft[1].GetZusPlattenIndex(), 0);
  EXPECT_EQ(ft[1].GetZusPlattenName(), "Umbenannt");
}

TEST_F(PKH_SeiteTest, CommitFollowUpRewritesTheTreeEntryAndTheAnchorInputs) {
  auto w = Start();
  karvelo::TEingabe<TFertigteilHZ> e;
  e.Name = "TE_FTGeo_Breite";
  e.Faktor = 10;
  e.Setzen = [](TFertigteilHZ& p, float mm) { p.SetBreite(mm); };
  e.Lesen = [](const TFertigteilHZ& p) { return p.GetBreite(); };
  e.Nachher = karvelo::TNachher::BaumAnker;
  w->Seite(Familie::HZ).Eingaben().Anmelden(karvelo::Binden(e, w->Editor()));
  auto* edit = Control<QLineEdit>(*w, "TE_FTGeo_Breite");
  edit->setText("500");
  edit->setModified(true);  // as typed
  eintraege_.clear();
  ASSERT_TRUE(w->Seite(Familie::HZ).Eingaben().Uebernehmen(*edit));
  EXPECT_EQ(edit->text(), "500,0");
  EXPECT_EQ(eintraege_, std::vector<Familie>{Familie::HZ});
  // The hangers keep their distance from the edges; the page shows them.
  EXPECT_EQ(Text(*w, "TE_A_HZA_Links"), "80,0");
  EXPECT_FLOAT_EQ(w->Projekt().FT.Aktuell().PKH1().GetPosX(), 1700);
}

// A picture that does not exist leaves its label empty; nothing is raised.
TEST_F(PKH_SeiteTest, MissingPartPictureShowsAnEmptyPicture) {
  auto w = Start();
  karvelo::TSeitenController& s = w->Seite(Familie::HZ);
  EXPECT_TRUE(s.Bild("PKZX").isNull());
  EXPECT_FALSE(s.Bild("PKZH").isNull());
  karvelo::TSeitenAnsicht a;
  a.Bilder["I_Detail_DZo_DS"] = "PKZX";
  EXPECT_NO_THROW(s.AnsichtAnwenden(a));
  EXPECT_FALSE(HatBild(*w, "I_Detail_DZo_DS"));
}

// With KARVELO_SCREENSHOT_DIR set, every sheet of the hanger page is saved
// as a picture, for a passing and a failing panel in both languages.
TEST_F(PKH_SeiteTest, GenerateScreenshotsOfEverySheet) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start();
  w->resize(1280, 1000);
  w->show();
  Ui::TF_Main& u = w->Form();
  for (const char* sprache : {"de", "en"}) {
    if (std::string(sprache) == "en") u.MLangEng->trigger();
    for (const char* platte : {"ok", "fail"}) {
      TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
      if (std::string(platte) == "fail") {
        p.SetDicke(80);
        p.SetBetonwichte(60);
        p.BauteileInit("ZH", "H1", "VD");
      } else {
        p.SetDicke(120);
        p.SetBetonwichte(25);
        p.BauteileInit("DS", "H1", "DS");
      }
      Seite(*w).ObjektZeigen();
      for (int i = 0; i < 3; ++i) {
        u.PC_Eingaben->setCurrentIndex(i);
        u.PC_Ergebnisse->setCurrentIndex(i);
        QApplication::processEvents();
        const QString datei = QString("%1/pkh-%2-%3-%4.png").arg(ordner, platte, sprache).arg(i);
        EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
      }
    }
  }
}

}  // namespace
