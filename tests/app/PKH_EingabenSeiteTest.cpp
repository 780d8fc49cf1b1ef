// The panel-hanger page's inputs in the real main window, with scripted
// stand-ins for the dialogs: every edit commits through its row, the check
// boxes that ask first go back on Cancel, a hanger choice corrects the wall
// distance and recalculates, the additional panel is linked and unlinked
// through its combo, the wind combos refill the terrains and enable the hand
// values, the Delete key removes a plate, the fastening types exchange the
// support groups; screenshots after each hanger type and with a linked
// additional panel when asked.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/Dialoge.h"
#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verdollung.h"
#include "pages/Eingabe.h"
#include "pages/PKH_Ansicht.h"
#include "pages/PKH_Eingaben.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::DialogAufrufe;
using karvelo::Familie;
using karvelo::ScriptedInteraktion;
using karvelo::WarnungAnzeige;

class PKH_EingabenSeiteTest : public karvelo::test::FensterTest {
 protected:
  std::vector<Familie> eintraege_;
  std::vector<WarnungAnzeige> warnungen_;
  bool warnungOk_ = true;

  std::unique_ptr<TF_Main> Start(bool hausmodus = false) {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, hausmodus));
    karvelo::SeitenAnschliessen(*w, w->Programm());
    w->Hooks().BaumEintragNeu = [this](const karvelo::TBaumEintrag& e) {
      eintraege_.push_back(e.F);
    };
    karvelo::test::LeereHooksFuellen(*w);
    EXPECT_TRUE(w->FormCreate());
    Aufrufe(*w).WarnungZeigen = [this](const WarnungAnzeige& a) {
      warnungen_.push_back(a);
      return warnungOk_;
    };
    return w;
  }

  static DialogAufrufe& Aufrufe(TF_Main& w) { return w.DialogListe().Aufrufe(); }
  static karvelo::TPKHController& Seite(TF_Main& w) {
    return static_cast<karvelo::TPKHController&>(w.Seite(Familie::HZ));
  }
  template <class T = QWidget>
  static T* Control(TF_Main& w, const char* name) {
    auto* c = qobject_cast<T*>(w.Seite(Familie::HZ).Control(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static std::string Text(TF_Main& w, const char* name) {
    QWidget* c = w.Seite(Familie::HZ).Control(name);
    if (auto* lb = qobject_cast<QLabel*>(c)) return lb->text().toStdString();
    if (auto* te = qobject_cast<QLineEdit*>(c)) return te->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text().toStdString();
    ADD_FAILURE() << name;
    return {};
  }
  static void Waehlen(TF_Main& w, const char* combo, int index) {
    auto* cb = Control<QComboBox>(w, combo);
    ASSERT_NE(cb, nullptr);
    ASSERT_LT(index, cb->count()) << combo;
    cb->setCurrentIndex(index);
    emit cb->activated(index);
  }
  static void Commit(TF_Main& w, const char* edit, const char* text) {
    auto* te = Control<QLineEdit>(w, edit);
    ASSERT_NE(te, nullptr);
    te->setText(text);
    te->setModified(true);  // the user's text: leaving commits it
    ASSERT_TRUE(w.Seite(Familie::HZ).Eingaben().Uebernehmen(*te)) << edit;
  }
};

// Every edit of the hanger pages but the display of the hanger angle is a
// row of the input framework, and a commit ends in the page's follow-up.
TEST_F(PKH_EingabenSeiteTest, EveryEditCommitsThroughItsRow) {
  auto w = Start();
  const auto& felder = w->Seite(Familie::HZ).Eingaben().Felder();
  int edits = 0;
  for (QWidget* seite : {static_cast<QWidget*>(w->Form().PC_Eingaben),
                         static_cast<QWidget*>(w->Form().PC_Ergebnisse)}) {
    for (QLineEdit* te : seite->findChildren<QLineEdit*>()) {
      const QString name = te->objectName();
      if (!name.startsWith("TE_") || name == "TE_PKH_Winkel") continue;
      if (w->Seite(Familie::HZ).Control(name) != te) continue;  // another family's page
      ++edits;
      EXPECT_EQ(felder.count(name), 1u) << name.toStdString();
    }
  }
  EXPECT_GT(edits, 30);

  // A geometry edit: the tree entry, then the anchor inputs from the panel.
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  eintraege_.clear();
  Commit(*w, "TE_FTGeo_Hoehe", "250");
  EXPECT_FLOAT_EQ(p.GetHoehe(), 2500);
  EXPECT_EQ(eintraege_, std::vector<Familie>{Familie::HZ});
  EXPECT_EQ(Text(*w, "TE_A_DSU_Hoehe"),
            karvelo::EingabeText(p.GetHoehe() / 2 + p.DZu1().GetPosY(), 10, 1));
  EXPECT_EQ(Text(*w, "LB_Gesamtlast"), Runden(p.GetGewicht(), 2) + " kN");
  // The support loads are the program's while the loads are symmetric.
  EXPECT_FALSE(Control(*w, "TE_DZu1_Last_D_ugk")->isEnabled());
}

// The four check boxes that ask first: Cancel puts the box back and leaves
// the model; OK applies the option. Each shows its own notice.
TEST_F(PKH_EingabenSeiteTest, CheckBoxesWithANoticeGoBackOnCancel) {
  auto w = Start();
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  TFertigteilHZ& p = ft.Aktuell();
  struct Fall {
    const char* box;
    int32_t tafel;
    std::function<bool()> angewendet;
  };
  const Fall faelle[] = {
      {"Ch_PKH_Hoehe", karvelo::kHoeheEin,
       [&] { return p.PKH1().HoeheManuell && p.PKH2().HoeheManuell; }},
      {"Ch_PKH_LastenUnsymmetrisch", karvelo::kHoeheAus, [&] { return !p.GetLastenSymmetrisch(); }},
      {"Ch_PKH_Teilsicherheitsbeiwerte", karvelo::kHoeheAus,
       [&] { return ft[1].DZu2().GetGammaAktiv() && p.DZo1().GetGammaAktiv(); }},
  };
  for (const Fall& f : faelle) {
    auto* box = Control<QAbstractButton>(*w, f.box);
    ASSERT_FALSE(box->isChecked()) << f.box;
    warnungen_.clear();
    warnungOk_ = false;
    box->click();
    EXPECT_FALSE(box->isChecked()) << f.box;
    EXPECT_FALSE(f.angewendet()) << f.box;
    if (std::string(f.box) == "Ch_PKH_Hoehe") {
      EXPECT_FALSE(Control(*w, "TE_PKH_Hoehe")->isEnabled());
    }
    ASSERT_EQ(warnungen_.size(), 1u) << f.box;
    EXPECT_EQ(warnungen_[0].Tafel, f.tafel) << f.box;
    warnungOk_ = true;
    box->click();
    EXPECT_TRUE(box->isChecked()) << f.box;
    EXPECT_TRUE(f.angewendet()) << f.box;
  }
  // What the options open: the hanger height, the right-hand positions and
  // the support loads; the wind-suction factor 1.2 on the load page.
  EXPECT_TRUE(Control(*w, "TE_PKH_Hoehe")->isEnabled());
  EXPECT_TRUE(Control(*w, "TE_A_HZA_Rechts")->isEnabled());
  EXPECT_TRUE(Control(*w, "TE_DZo1_Last_D_owSk")->isEnabled());
  // Unticking asks again (panel 1 with its text); Cancel keeps the tick.
  warnungOk_ = false;
  warnungen_.clear();
  Control<QAbstractButton>(*w, "Ch_PKH_Hoehe")->click();
  EXPECT_TRUE(Control<QAbstractButton>(*w, "Ch_PKH_Hoehe")->isChecked());
  EXPECT_TRUE(Control(*w, "TE_PKH_Hoehe")->isEnabled());
  ASSERT_EQ(warnungen_.size(), 1u);
  EXPECT_EQ(warnungen_[0].Tafel, karvelo::kHoeheAus);
  EXPECT_TRUE(p.PKH1().HoeheManuell);
  // Without a notice box nothing is switched.
  Aufrufe(*w).WarnungZeigen = nullptr;
  Control<QAbstractButton>(*w, "Ch_PKH_LastenUnsymmetrisch")->click();
  EXPECT_TRUE(Control<QAbstractButton>(*w, "Ch_PKH_LastenUnsymmetrisch")->isChecked());
  EXPECT_FALSE(p.GetLastenSymmetrisch());
}

// Hangers of two levels (unsymmetric loads, the automatic level): the
// height field shows both heights, as the angle field both angles, whole
// (Qt would cut a text set from code at the edit's typing limit) and
// readable in the field's width.
TEST_F(PKH_EingabenSeiteTest, TheHeightFieldShowsBothHangersWhole) {
  auto w = Start(true);
  w->resize(1280, 1000);
  w->show();
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  Control<QAbstractButton>(*w, "Ch_PKH_LastenUnsymmetrisch")->click();
  ASSERT_FALSE(p.GetLastenSymmetrisch());
  Commit(*w, "TE_A_HZA_Links", "155");
  Commit(*w, "TE_A_HZA_Rechts", "185");
  Control<QAbstractButton>(*w, "Btn_PKH_LastStufe")->click();
  ASSERT_NE(p.PKH1().GesetzteLast, p.PKH2().GesetzteLast);
  const std::string beide =
      Runden(p.PKH1().GetHoehe() / 10, 1) + " / " + Runden(p.PKH2().GetHoehe() / 10, 1);
  EXPECT_EQ(Text(*w, "TE_PKH_Hoehe"), beide);
  for (const char* feld : {"TE_PKH_Hoehe", "TE_PKH_Winkel"}) {
    auto* te = Control<QLineEdit>(*w, feld);
    QApplication::processEvents();
    EXPECT_GE(te->width(), te->fontMetrics().horizontalAdvance(te->text()) +
                               2 * te->fontMetrics().averageCharWidth())
        << feld << " " << te->text().toStdString();
  }
  // The typing limit comes back with a value that fits it.
  Control<QAbstractButton>(*w, "Ch_PKH_Hoehe")->click();
  Commit(*w, "TE_PKH_Hoehe", "30");
  EXPECT_EQ(Text(*w, "TE_PKH_Hoehe"), "30,0");
  EXPECT_EQ(Control<QLineEdit>(*w, "TE_PKH_Hoehe")->maxLength(), 4);
}

// A hanger that needs a larger wall distance: the distance is raised, the
// message shown once, and the results are those of the raised distance.
TEST_F(PKH_EingabenSeiteTest, HangerChoiceRaisesTheWallDistanceAndRecalculates) {
  auto w = Start();
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  p.SetAbstand(60);
  // Thick enough for the new hanger (the thickness it needs would be named
  // in the message too).
  p.SetDicke(160);
  Seite(*w).ObjektZeigen();
  const std::string vorher = p.PKH1().GetAnkerTyp(true) + "-" + p.PKH1().GesetzteLast;
  karvelo::AnkerAuswahl gezeigt;
  Aufrufe(*w).AnkerWaehlen = [&](karvelo::AnkerAuswahl& a) {
    gezeigt = a;
    a.Anker = "PK-H2-70,0";
    return true;
  };
  script_.AnswerMessage(QMessageBox::Ok);
  Control<QAbstractButton>(*w, "Btn_PKH_Anker")->click();
  EXPECT_EQ(gezeigt.Anker, vorher);
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_EQ(script_.Calls()[0].text.toStdString(),
            "Dabei ändern sich diese Werte:\n„Wandabstand“: " + Runden(p.GetAbstand() / 10, 1) +
                " cm statt 6,0 cm (Mindestabstand des Hängezugankers)");
  EXPECT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H2");
  EXPECT_EQ(p.PKH1().GesetzteLast, "70,0");
  EXPECT_GT(p.GetAbstand(), 60);
  EXPECT_FLOAT_EQ(p.GetAbstand(), p.GetMinAbstand());
  EXPECT_EQ(Text(*w, "TE_FTGeo_Abstand"), karvelo::EingabeText(p.GetAbstand(), 10, 1));
  // The page shows the panel as a fresh calculation gives it.
  std::unique_ptr<TFertigteilHZ> frisch = p.Clone();
  frisch->Neuberechnen();
  const karvelo::TSeitenAnsicht soll = karvelo::PKH_Ansicht(PKH_Ergebnis(*frisch));
  for (const char* n : {"Btn_PKH_Anker", "LB_Druck_PKH", "TE_PKH_Winkel", "LB_PKH1_Last_R_k"}) {
    EXPECT_EQ(Text(*w, n), soll.Texte.at(n).Text) << n;
  }
  EXPECT_NE(Text(*w, "Btn_PKH_Anker").find("-" + Runden(p.GetAbstand(), 0) + "-"),
            std::string::npos);
  EXPECT_EQ(Control<QLabel>(*w, "I_Detail_PKH")->pixmap().toImage(),
            Seite(*w).Bild("PKH2").toImage());

  // A choice the distance suffices for: no message of the distance; the
  // "A" hanger's head reaches above the upper supports, which go below it
  // with a message that says so. Cancel: nothing changes.
  Aufrufe(*w).AnkerWaehlen = [](karvelo::AnkerAuswahl& a) {
    a.Anker = "PK-H1A-8,5";
    return true;
  };
  script_.AnswerMessage(QMessageBox::Ok);
  Control<QAbstractButton>(*w, "Btn_PKH_Anker")->click();
  ASSERT_EQ(script_.Calls().size(), 2u);
  EXPECT_EQ(
      script_.Calls()[1].text.toStdString().rfind("Der Kopf des Hängezugankers reicht höher", 0),
      0u)
      << script_.Calls()[1].text.toStdString();
  EXPECT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H1A");
  EXPECT_EQ(Text(*w, "LB_Ankerhoehe_Index"), "xA");
  Aufrufe(*w).AnkerWaehlen = [](karvelo::AnkerAuswahl& a) {
    a.Anker = "PK-H2-6,0";
    return false;
  };
  Control<QAbstractButton>(*w, "Btn_PKH_Anker")->click();
  EXPECT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H1A");
  // Automatic level.
  Control<QAbstractButton>(*w, "Btn_PKH_LastStufe")->click();
  EXPECT_EQ(Text(*w, "Btn_PKH_Anker"), p.PKH1().GetAnkerName());
}

// The additional panel through its combo: linked with its loads, the edits
// closed; deleted: loads 0, no selection.
TEST_F(PKH_EingabenSeiteTest, AdditionalPanelLinkedAndUnlinkedThroughTheCombo) {
  auto w = Start();
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  ft[1].PlattenName = "Oben";
  ft[1].BauteileInit("DS", "H1", "VD");
  Seite(*w).ObjektZeigen();
  auto* cb = Control<QComboBox>(*w, "CB_PKH_ZusPlatte");
  ASSERT_EQ(cb->count(), 2);
  Waehlen(*w, "CB_PKH_ZusPlatte", 1);
  TFertigteilHZ& p = ft[0];
  EXPECT_EQ(p.GetZusPlattenIndex(), 1);
  EXPECT_EQ(ft[1].ZusVerbindungen, std::vector<int32_t>{0});
  EXPECT_EQ(Text(*w, "TE_FH_ZusatzGewicht"), Runden(ft[1].DZu1().GetDrucklast(), 2));
  EXPECT_FALSE(Control(*w, "TE_FH_ZusatzGewicht")->isEnabled());
  // The results carry the additional load.
  EXPECT_EQ(Text(*w, "LB_Gesamtlast"), Runden(p.GetGewicht(), 2) + " kN");
  // By hand: the edits open, the link goes.
  Waehlen(*w, "CB_PKH_ZusPlatte", 0);
  EXPECT_TRUE(Control(*w, "TE_FH_ZusatzGewicht")->isEnabled());
  EXPECT_EQ(p.GetZusPlattenIndex(), -1);
  Waehlen(*w, "CB_PKH_ZusPlatte", 1);
  Control<QAbstractButton>(*w, "Btn_PKH_ZusatzLoeschen")->click();
  EXPECT_EQ(cb->currentIndex(), -1);
  EXPECT_EQ(p.GetZusPlattenIndex(), -1);
  EXPECT_EQ(std::count(ft[1].ZusVerbindungen.begin(), ft[1].ZusVerbindungen.end(), 0), 0);
  EXPECT_EQ(Text(*w, "TE_FH_ZusatzGewicht"), "0,00");
  EXPECT_FALSE(Control(*w, "TE_FH_ZusatzWindSog")->isEnabled());
}

// A panel that carries the current one cannot become its additional panel:
// the choice is refused with its message and the list shows the link as it
// was (two panels carrying each other have no loads that settle).
TEST_F(PKH_EingabenSeiteTest, AnAdditionalPanelThatCarriesTheCurrentOneIsRefused) {
  auto w = Start();
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ft[0].PlattenName = "Unten";
  ft[0].BauteileInit("DS", "H1", "VD");
  ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  ft[1].PlattenName = "Oben";
  ft[1].BauteileInit("DS", "H1", "VD");
  Seite(*w).ObjektZeigen();
  Waehlen(*w, "CB_PKH_ZusPlatte", 1);  // "Unten" carries "Oben"
  ASSERT_EQ(ft[0].GetZusPlattenIndex(), 1);
  ft.AktuellIndex = 1;
  Seite(*w).ObjektZeigen();
  auto* cb = Control<QComboBox>(*w, "CB_PKH_ZusPlatte");
  ASSERT_EQ(cb->count(), 2);
  ASSERT_EQ(cb->itemText(1), "Unten");
  script_.AnswerMessage(QMessageBox::Ok);
  Waehlen(*w, "CB_PKH_ZusPlatte", 1);
  EXPECT_TRUE(script_.AllAnswered());
  ASSERT_EQ(script_.Calls().size(), 1u);
  EXPECT_TRUE(script_.Calls()[0].text.contains("Die Platte „Unten“ trägt diese Platte"))
      << script_.Calls()[0].text.toStdString();
  EXPECT_EQ(cb->currentIndex(), -1);
  EXPECT_EQ(ft[1].GetZusPlattenIndex(), -1);
  EXPECT_EQ(ft[0].GetZusPlattenIndex(), 1);
  EXPECT_EQ(ft[1].ZusVerbindungen, std::vector<int32_t>{0});
  EXPECT_TRUE(ft[0].ZusVerbindungen.empty());
}

// The wind zone refills the terrain list (its drop-down wide enough for the
// coast texts) and enables the hand values where they are needed; the note
// tells while q_p is missing.
TEST_F(PKH_EingabenSeiteTest, WindZoneRefillsTerrainsAndEnablesTheHandValues) {
  auto w = Start();
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  auto* gelaende = Control<QComboBox>(*w, "CB_W_Gelaendeart");
  Waehlen(*w, "CB_W_Windlastzone", 3);
  EXPECT_EQ(gelaende->count(), 3);
  EXPECT_EQ(gelaende->currentIndex(), 0);
  EXPECT_EQ(gelaende->view()->minimumWidth(), 300);
  EXPECT_EQ(ft[1].GetWindLastZone(), 4);
  EXPECT_FALSE(Control(*w, "TE_q_ds")->isEnabled());
  Waehlen(*w, "CB_W_Gelaendeart", 2);
  EXPECT_EQ(ft[1].GetGelaendeart(), 2);
  Waehlen(*w, "CB_W_Gebaeudehoehe", 3);
  EXPECT_FLOAT_EQ(ft[1].GetGebaeudehoehe(), 30000);
  EXPECT_TRUE(Control(*w, "TE_q_ds")->isEnabled());
  EXPECT_FALSE(Control(*w, "TE_Last_c_pe1_Druck")->isEnabled());
  Waehlen(*w, "CB_W_Gebaeudehoehe", 0);
  EXPECT_FALSE(Control(*w, "TE_q_ds")->isEnabled());

  for (auto& p : ft.Objekte) p->Set_q_p(0);
  Waehlen(*w, "CB_W_Windlastzone", 4);
  EXPECT_EQ(gelaende->count(), 1);
  for (const char* n : {"TE_q_ds", "TE_Last_c_pe1_Druck", "TE_Last_c_pe1_Sog"}) {
    EXPECT_TRUE(Control(*w, n)->isEnabled()) << n;
  }
  EXPECT_FALSE(Control(*w, "LB_W_Hinweis")->isHidden());
  // Zone "Sonstige" takes the coefficients typed in as well: until they
  // are, they are named beside q_p (each symbol kept whole where the note
  // wraps).
  EXPECT_EQ(Text(*w, "LB_W_Hinweis"),
            karvelo::EinheitenBinden("q_p muss eingegeben werden. c_pe,1 (Druck) muss eingegeben "
                                     "werden. c_pe,1 (Sog) muss eingegeben werden."));
  EXPECT_FALSE(Control(*w, "LB_Gesamtlast_Hinweis")->isHidden());
  Commit(*w, "TE_q_ds", "1,1");
  EXPECT_FLOAT_EQ(ft[1].Get_q_p(), 1.1f);
  EXPECT_EQ(Text(*w, "LB_W_Hinweis"),
            karvelo::EinheitenBinden(
                "c_pe,1 (Druck) muss eingegeben werden. c_pe,1 (Sog) muss eingegeben werden."));
  Commit(*w, "TE_Last_c_pe1_Druck", "1");
  Commit(*w, "TE_Last_c_pe1_Sog", "1,4");
  EXPECT_TRUE(Control(*w, "LB_W_Hinweis")->isHidden());
  EXPECT_EQ(Text(*w, "LB_Last_W_Dk"), Runden(ft[0].GetWindDruck(), 2) + " kN");

  Waehlen(*w, "CB_W_Windlastzone", 1);
  EXPECT_EQ(gelaende->view()->minimumWidth(), 180);
  Waehlen(*w, "CB_W_hd", 2);
  EXPECT_FLOAT_EQ(ft[1].GetWandverhaeltnis(), 0.25f);
  Waehlen(*w, "CB_W_Wandflaeche_Sog", 3);
  EXPECT_EQ(ft[1].GetWandseiteSog(), "E");
  // Typed characters change nothing.
  auto* zone = Control<QComboBox>(*w, "CB_W_Windlastzone");
  QTest::keyClicks(zone, "4a");
  EXPECT_EQ(zone->currentIndex(), 1);
}

// Delete in a plate combo removes the plate of both parts; a plate chosen
// puts it back.
TEST_F(PKH_EingabenSeiteTest, PlateComboDeleteKeyRemovesThePlate) {
  auto w = Start();
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  auto* cb = Control<QComboBox>(*w, "CB_DZu");
  eintraege_.clear();
  Waehlen(*w, "CB_DZu", 2);
  EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(p.DZu2()).DZIndex, 2);
  EXPECT_EQ(eintraege_, std::vector<Familie>{Familie::HZ});
  QTest::keyClick(cb, Qt::Key_Delete);
  EXPECT_EQ(cb->currentIndex(), -1);
  EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(p.DZu1()).DZIndex, -1);
  EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(p.DZu2()).DZIndex, -1);
  EXPECT_EQ(Text(*w, "LB_Detail_DZu_DS"), "");
  // Other keys do nothing.
  Waehlen(*w, "CB_DZu", 1);
  QTest::keyClick(cb, Qt::Key_Backspace);
  EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(p.DZu1()).DZIndex, 1);
}

// The fastening types: the groups of the new part classes, the dowel and
// wind-anchor combos on them.
TEST_F(PKH_EingabenSeiteTest, FasteningTypesExchangeTheSupportGroups) {
  auto w = Start();
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  karvelo::FT_TypAuswahl gezeigt;
  Aufrufe(*w).FT_TypWaehlen = [&](karvelo::FT_TypAuswahl& a) {
    gezeigt = a;
    a = {"WA", "_H", "VD"};
    return true;
  };
  Control<QAbstractButton>(*w, "Btn_PKH_Fertigteil")->click();
  EXPECT_EQ(gezeigt.DZo, "DS1");
  EXPECT_FALSE(Control(*w, "GB_DZo_WA")->isHidden());
  EXPECT_TRUE(Control(*w, "GB_DZo_DZ")->isHidden());
  EXPECT_FALSE(Control(*w, "GB_DZu_VD")->isHidden());
  EXPECT_EQ(Text(*w, "LB_A_DSU"), "Verdollung unten");

  Waehlen(*w, "CB_DZo_WA", 2);
  EXPECT_EQ(p.DZo2().DetailIndex, 3);
  EXPECT_EQ(Text(*w, "LB_DZo_WindAnker"), p.DZo1().GetAnkerName());
  Waehlen(*w, "CB_DZu_VD", 2);
  EXPECT_FLOAT_EQ(p.DZu2().GetDurchmesser(), 20);
  EXPECT_EQ(Text(*w, "LB_DZu_Verdollung"),
            "l = " + Runden(static_cast<const TVerdollung&>(p.DZu1()).GetLaenge(), 0));
  // The joint edit of the dowels.
  Commit(*w, "TE_DZu_Fuge", "1,5");
  EXPECT_FLOAT_EQ(static_cast<const TVerdollung&>(p.DZu2()).GetFuge(), 15);
  // The sleeves.
  Aufrufe(*w).VDHuelseWaehlen = [](karvelo::VDHuelseAuswahl& a) {
    a.HuelseR = std::string(karvelo::kRund20);
    a.HuelseL = std::string(karvelo::kOval20);
    return true;
  };
  Control<QAbstractButton>(*w, "Btn_PKH_VDHuelse")->click();
  EXPECT_EQ(Text(*w, "Btn_PKH_VDHuelse"), "Rundhülse / Ovalhülse");
  // Back to the standard layout.
  p.DZu1().SetPosX(0);
  Control<QAbstractButton>(*w, "Btn_PKH_PositionSetzen")->click();
  EXPECT_NE(p.DZu1().GetPosX(), 0);
}

// The installation part: ticking the box (after its notice) opens the
// chooser with the hangers' load level, which decides the channels it
// offers; OK puts the part on both hangers; unticking returns to the
// standard insert, and a cancelled notice leaves the box ticked and opens
// the chooser again.
TEST_F(PKH_EingabenSeiteTest, InstallationPartByLoadLevelOnBothHangers) {
  auto w = Start(true);
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  auto* box = Control<QAbstractButton>(*w, "Ch_PKH_Einbauteil");
  struct Fall {
    const char* stufe;
    std::array<bool, 5> frei;  // 28/15, 38/17, 40/25, 50/31, 52/34
  };
  const Fall faelle[] = {{"6,0", {true, true, false, false, false}},
                         {"13,5", {false, true, true, true, false}},
                         {"16,0", {false, false, false, true, true}},
                         {"70,0", {false, false, false, false, true}}};
  int gezeigt = 0;
  karvelo::EinbauteilZustand zustand;
  std::string antwort;
  Aufrufe(*w).EinbauteilWaehlen = [&](karvelo::EinbauteilAuswahl& a) {
    ++gezeigt;
    zustand = karvelo::EinbauteilStart(a);
    if (antwort.empty()) return false;
    a.Einbauteil = antwort;
    a.Schraube = "VTR 50/30 M16x50";
    return true;
  };
  for (const Fall& f : faelle) {
    for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetLastStufe(f.stufe);
    Seite(*w).ObjektZeigen();
    ASSERT_FALSE(box->isChecked());
    EXPECT_FALSE(Control(*w, "Btn_PKH_Einbauteil")->isEnabled());
    gezeigt = 0;
    box->click();  // notice OK: the chooser opens at once; Cancel there
    EXPECT_EQ(gezeigt, 1) << f.stufe;
    EXPECT_EQ(zustand.Frei, f.frei) << f.stufe;
    EXPECT_TRUE(Control(*w, "Btn_PKH_Einbauteil")->isEnabled());
    EXPECT_EQ(p.PKH1().Einbauteil, std::string("PK-HE-") + f.stufe);
    box->click();  // back to the standard insert
  }
  // A channel on both hangers.
  antwort = "VKA-CE 50/31";
  box->click();
  EXPECT_EQ(p.PKH1().Einbauteil, "VKA-CE 50/31");
  EXPECT_EQ(p.PKH2().Einbauteil, "VKA-CE 50/31");
  EXPECT_EQ(Text(*w, "Btn_PKH_Einbauteil"), "VKA-CE 50/31");
  EXPECT_EQ(Text(*w, "LB_Detail_PKH_Einbau"), "VKA-CE 50/31");
  // Unticking, notice cancelled: still ticked, the chooser again.
  warnungOk_ = false;
  gezeigt = 0;
  antwort.clear();
  box->click();
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(p.PKH1().Einbauteil, "VKA-CE 50/31");
  // Unticking with OK: the standard insert of the level.
  warnungOk_ = true;
  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(p.PKH2().Einbauteil, "PK-HE-" + p.PKH2().GesetzteLast);
  EXPECT_FALSE(Control(*w, "Btn_PKH_Einbauteil")->isEnabled());
}

// The compression-screw and tooth-anchor choosers through their stand-ins:
// the pair takes the variant, the group its text and picture.
TEST_F(PKH_EingabenSeiteTest, ScrewAndToothAnchorChoosersSetTheirPair) {
  auto w = Start();
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  karvelo::DruckschraubenAuswahl schraube;
  Aufrufe(*w).DruckschraubeWaehlen = [&](karvelo::DruckschraubenAuswahl& a) {
    schraube = a;
    a.Index_DS = 7;
    a.Beton = "C30/37";
    return true;
  };
  const int32_t vorher = p.DZu1().DetailIndex;
  eintraege_.clear();
  Control<QAbstractButton>(*w, "Btn_DZu")->click();
  EXPECT_EQ(schraube.Index_DS, vorher);
  EXPECT_EQ(p.DZu1().DetailIndex, 7);
  EXPECT_EQ(p.DZu2().DetailIndex, 7);
  EXPECT_EQ(p.GetWandBeton(), "C30/37");
  EXPECT_EQ(eintraege_, std::vector<Familie>{Familie::HZ});
  EXPECT_EQ(Text(*w, "LB_DZu_DS_Ausgabe"), p.DZu1().GetAnkerName() + " - " + p.DZu1().Einbauteil);
  EXPECT_EQ(Control<QLabel>(*w, "I_Detail_DZu_DS")->pixmap().toImage(),
            Seite(*w).Bild(karvelo::PKH_TeilBild(p.DZu1())).toImage());
  // Cancel changes nothing.
  Aufrufe(*w).DruckschraubeWaehlen = [](karvelo::DruckschraubenAuswahl& a) {
    a.Index_DS = 0;
    return false;
  };
  Control<QAbstractButton>(*w, "Btn_DZu")->click();
  EXPECT_EQ(p.DZu1().DetailIndex, 7);

  // Tooth anchors above: a PK-ZW sits at the top edge, a PK-ZH back 150 mm
  // below it.
  p.BauteileInit("ZH", "_H", "DS");
  Seite(*w).ObjektZeigen();
  int32_t index = 6;
  bool oben = false;
  Aufrufe(*w).ZahnhalteAnkerWaehlen = [&](karvelo::ZahnhalteAnkerAuswahl& a) {
    oben = a.oben;
    a.Index = index;
    return true;
  };
  Control<QAbstractButton>(*w, "Btn_DZo_ZH")->click();
  EXPECT_TRUE(oben);
  EXPECT_NE(p.DZo1().GetAnkerName().find("PK-ZW-"), std::string::npos);
  EXPECT_FLOAT_EQ(p.DZo1().GetPosY(), p.GetHoehe() / 2);
  EXPECT_FLOAT_EQ(p.DZo2().GetPosY(), p.GetHoehe() / 2);
  EXPECT_EQ(Text(*w, "LB_DZo_ZH_Ausgabe"), p.DZo1().GetAnkerName());
  EXPECT_EQ(Text(*w, "TE_A_DSO_Hoehe"), "0,0");
  index = 1;
  Control<QAbstractButton>(*w, "Btn_DZo_ZH")->click();
  EXPECT_NE(p.DZo1().GetAnkerName().find("PK-ZH-"), std::string::npos);
  EXPECT_FLOAT_EQ(p.DZo2().GetPosY(), p.GetHoehe() / 2 - 150);
  EXPECT_EQ(Text(*w, "TE_A_DSO_Hoehe"), "15,0");
}

// Thickenings and openings: the dialog works on the panel; the results
// follow whatever way it closed.
TEST_F(PKH_EingabenSeiteTest, ThickeningsDialogEditsThePanelAndTheResultsFollow) {
  auto w = Start();
  TFertigteilHZ& p = w->Editor().Projekt().FT.Aktuell();
  const std::string vorher = Text(*w, "LB_Gesamtlast");
  Aufrufe(*w).AufdickungZeigen = [](TFertigteil& platte) {
    TVerformung v;
    v.Setzen(0, 0, platte.GetDicke(), 500, 500, 100);
    platte.Form.push_back(v);
  };
  Control<QAbstractButton>(*w, "Btn_Aufdickung")->click();
  ASSERT_EQ(p.Form.size(), 1u);
  EXPECT_NE(Text(*w, "LB_Gesamtlast"), vorher);
  EXPECT_EQ(Text(*w, "LB_Gesamtlast"), Runden(p.GetGewicht(), 2) + " kN");
}

// With KARVELO_SCREENSHOT_DIR set: the overview and fastening sheets after
// each hanger type, and the other-loads sheet with a linked additional panel.
TEST_F(PKH_EingabenSeiteTest, GenerateScreenshotsOfTheHangerTypesAndALinkedPanel) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start(true);
  w->resize(1280, 1000);
  w->show();
  Ui::TF_Main& u = w->Form();
  auto speichern = [&](const QString& name) {
    QApplication::processEvents();
    const QString datei = QString("%1/pkh2-%2.png").arg(ordner, name);
    EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
  };
  for (const char* anker : {"PK-H1-13,5", "PK-H2-22,0", "PK-H1A-8,5", "PK-H2A-38,0"}) {
    Aufrufe(*w).AnkerWaehlen = [anker](karvelo::AnkerAuswahl& a) {
      a.Anker = anker;
      return true;
    };
    script_.AnswerMessage(QMessageBox::Ok);
    Control<QAbstractButton>(*w, "Btn_PKH_Anker")->click();
    for (int i : {0, 2}) {
      u.PC_Ergebnisse->setCurrentIndex(i);
      speichern(QString("%1-%2").arg(QString(anker).remove(',')).arg(i));
    }
  }
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ft.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  ft[1].PlattenName = "Platte oben";
  ft[1].BauteileInit("DS", "H1", "VD");
  Seite(*w).ObjektZeigen();
  Waehlen(*w, "CB_PKH_ZusPlatte", 1);
  u.PC_Eingaben->setCurrentIndex(2);
  u.PC_Ergebnisse->setCurrentIndex(0);
  speichern("zusatzplatte");
  for (auto& p : ft.Objekte) p->Set_q_p(0);
  Waehlen(*w, "CB_W_Windlastzone", 4);
  u.PC_Eingaben->setCurrentIndex(1);
  speichern("zone5");
  // Tooth anchors above, wind anchors below, the hangers on a channel.
  TFertigteilHZ& p = ft.Aktuell();
  p.BauteileInit("ZW", "_H", "WA");
  for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetEinbauteil("VKA-CE 52/34", "");
  Seite(*w).ObjektZeigen();
  u.PC_Eingaben->setCurrentIndex(0);
  for (int i : {0, 2}) {
    u.PC_Ergebnisse->setCurrentIndex(i);
    speichern(QString("zahn-wind-schiene-%1").arg(i));
  }
}

// With KARVELO_SCREENSHOT_DIR set: the facade example whose carried panel
// lost its list entry (line 388 deleted), opened (the note is written beside
// the pictures), the carried panel 40 cm thick, then the carrying panel's
// sheets: its additional loads and its lights as the intact file gives them.
TEST_F(PKH_EingabenSeiteTest, GenerateScreenshotsOfACarrierWhoseListEntryWasMissing) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  QFile quelle(QString::fromStdString(std::string(KARVELO_SOURCE_DIR) +
                                      "/tests/data/beispiele/fassade.krv"));
  ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
  QList<QByteArray> zeilen = quelle.readAll().split('\n');
  ASSERT_EQ(zeilen.at(387).trimmed(), "0");
  zeilen.removeAt(387);
  const QString pfad = home_.filePath("fassade-ohne-eintrag.krv");
  QFile mutant(pfad);
  ASSERT_TRUE(mutant.open(QIODevice::WriteOnly));
  mutant.write(zeilen.join('\n'));
  mutant.close();

  auto w = Start();
  w->resize(1280, 1000);
  w->show();
  script_.AnswerFile(ScriptedInteraktion::Kind::OpenFile, pfad);
  script_.AnswerMessage(QMessageBox::Ok);
  w->Form().M_Oeffnen->trigger();
  ASSERT_FALSE(script_.Calls().empty());
  QFile hinweis(QString("%1/pkh-link-hinweis.txt").arg(ordner));
  ASSERT_TRUE(hinweis.open(QIODevice::WriteOnly));
  for (const auto& c : script_.Calls()) hinweis.write(c.text.toUtf8() + "\n");
  hinweis.close();
  karvelo::Objektliste<TFertigteilHZ>& ft = w->Editor().Projekt().FT;
  ASSERT_EQ(ft[1].PlattenName, "Nord OG Achse 1-2");
  ft.AktuellIndex = 1;
  Seite(*w).ObjektZeigen();
  Commit(*w, "TE_FTGeo_Dicke", "40");
  ft.AktuellIndex = 0;
  Seite(*w).ObjektZeigen();
  Ui::TF_Main& u = w->Form();
  u.PC_Eingaben->setCurrentIndex(2);
  for (int i : {0, 2}) {
    u.PC_Ergebnisse->setCurrentIndex(i);
    QApplication::processEvents();
    const QString datei = QString("%1/pkh-link-traeger-%2.png").arg(ordner).arg(i);
    EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
  }
}

}  // namespace
