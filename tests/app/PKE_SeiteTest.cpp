// The restraint-anchor page in the real main window: the default panel on
// every sheet after start-up, every numeric edit registered and committing
// into the panel, the lists, check boxes and buttons with their follow-ups,
// the dialogs through scripted stand-ins, a new panel, the language switch,
// and screenshots when asked.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Anschluesse.h"
#include "app/F_Main.h"
#include "app/seiten/FamilienSeiten.h"
#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "core/Text.h"
#include "graphics/sketch/Skizzen.h"
#include "model/panel/EJErgebnis.h"
#include "pages/Eingabe.h"
#include "pages/PKE_Oberflaeche.h"
#include "pages/ProjektEditor.h"
#include "tests/app/FensterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "ui/ScriptedInteraktion.h"
#include "ui_F_Main.h"

namespace {

using karvelo::Familie;
using karvelo::ScriptedInteraktion;

class PKE_SeiteTest : public karvelo::test::FensterTest {
 protected:
  // Stand-ins of the concrete and thickening dialogs and of the name dialog.
  std::optional<std::string> beton_;  // unset: Cancel
  std::vector<std::string> betonGezeigt_;
  int aufdickungen_ = 0;
  std::deque<std::optional<std::string>> namen_;

  std::unique_ptr<TF_Main> Start(bool hausmodus = false) {
    auto w = std::make_unique<karvelo::test::TestHauptfenster>(
        karvelo::test::TestOptionen(programm_, home_, hausmodus));
    karvelo::AnschluesseSetzen(*w, w->Programm());
    karvelo::DialogAufrufe& d = w->DialogListe().Aufrufe();
    d.BetonWaehlen = [this](std::string& klasse) {
      betonGezeigt_.push_back(klasse);
      if (!beton_) return false;
      klasse = *beton_;
      return true;
    };
    d.AufdickungZeigen = [this](TFertigteil& p) {
      ++aufdickungen_;
      TVerformung v;
      v.Setzen(0, 0, p.GetDicke(), 400, 400, 0);  // an opening
      p.Form.push_back(v);
    };
    d.PlattenNameFragen = [this](std::string& name) {
      if (namen_.empty() || !namen_.front()) return false;
      name = *namen_.front();
      namen_.pop_front();
      return true;
    };
    EXPECT_TRUE(w->FormCreate());
    w->Form().M_PKE->trigger();
    return w;
  }

  static karvelo::TPKEController& Seite(TF_Main& w) {
    return static_cast<karvelo::TPKEController&>(w.Seite(Familie::EJ));
  }
  template <class T = QWidget>
  static T* Control(TF_Main& w, const char* name) {
    auto* c = qobject_cast<T*>(w.Seite(Familie::EJ).Control(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static std::string Text(TF_Main& w, const char* name) {
    QWidget* c = w.Seite(Familie::EJ).Control(name);
    if (auto* lb = qobject_cast<QLabel*>(c)) return lb->text().toStdString();
    if (auto* te = qobject_cast<QLineEdit*>(c)) return te->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text().toStdString();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText().toStdString();
    ADD_FAILURE() << name;
    return {};
  }
  static bool HatBild(TF_Main& w, const char* name) {
    auto* lb = Control<QLabel>(w, name);
    return lb != nullptr && !lb->pixmap().isNull();
  }
  // Types `text` into an edit and leaves it.
  static void Eingeben(TF_Main& w, const char* name, const char* text) {
    auto* te = Control<QLineEdit>(w, name);
    ASSERT_NE(te, nullptr);
    te->setText(text);
    te->setModified(true);  // the user's text: leaving commits it
    ASSERT_TRUE(w.Seite(Familie::EJ).Eingaben().Uebernehmen(*te)) << name;
  }
  // A choice of the user in a list.
  static void Waehlen(TF_Main& w, const char* name, int index) {
    auto* cb = Control<QComboBox>(w, name);
    ASSERT_NE(cb, nullptr);
    ASSERT_LT(index, cb->count()) << name;
    cb->setCurrentIndex(index);
    emit cb->activated(index);
  }
  static TFertigteilEJ& Platte(TF_Main& w) { return w.Editor().Projekt().FE.Aktuell(); }
};

TEST_F(PKE_SeiteTest, StartShowsTheDefaultPanelOnEverySheet) {
  auto w = Start();
  const TFertigteilEJ& p = Platte(*w);
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text().toStdString(), p.PlattenName);
  EXPECT_EQ(Text(*w, "TE_FEGeo_Breite"), "300,0");
  EXPECT_EQ(Text(*w, "TE_FEGeo_Abstand"), "10,0");
  EXPECT_EQ(Text(*w, "Btn_PKE_Beton"), "C20/25");
  EXPECT_EQ(Text(*w, "TE_PKE_AnkerPos1"), "60,0");
  EXPECT_EQ(Text(*w, "TE_A_PKE_d"), "30,0");
  EXPECT_TRUE(Control<QCheckBox>(*w, "Ch_PKE_BetondeckungInnen")->isChecked());
  EXPECT_FALSE(Control(*w, "TE_PKE_BetondeckungInnen")->isEnabled());
  EXPECT_EQ(Text(*w, "CB_PKE_Ankertyp"), "PK-EJ");
  EXPECT_EQ(Text(*w, "CB_PKE_Profiltyp"), "1");
  auto* laenge = Control<QComboBox>(*w, "CB_PKE_ProfilLaenge");
  EXPECT_EQ(laenge->count(), 5);
  EXPECT_EQ(laenge->itemText(4), "Sonderlänge");
  EXPECT_EQ(laenge->currentText().toStdString(), Runden(p.PKE[0]->GetLaenge(), 0));
  EXPECT_FALSE(Control(*w, "TE_PKE_ProfilLaenge")->isEnabled());
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_W_Windlastzone")->currentIndex(),
            p.GetWindLastZone() - 1);
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_W_Gelaendeart")->count(), 1);
  EXPECT_FALSE(Control(*w, "TE_PKE_W_q_p")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(*w, "Ch_PKE_HolmLastAnsetzen")->isChecked());
  EXPECT_FALSE(Control(*w, "CB_PKE_q_k")->isEnabled());
  // Results on the three result sheets.
  const TPKEErgebnis r = PKE_Ergebnis(p);
  EXPECT_EQ(Text(*w, "LB_PKE_MaxAusnutzungWert"), Runden(r.MaxAuslastung * 100, 1) + "%");
  EXPECT_EQ(Text(*w, "LB_PKE_Schnittgr_M_yd_Wert"), Runden(r.M_yd, 1));
  EXPECT_EQ(Text(*w, "LB_PKE_Drucklager_Wert"), Runden(r.Auslastung[7] * 100, 1) + " %");
  EXPECT_EQ(Text(*w, "LB_PKE_Verformung_w_Wert"), Runden(r.w, 2) + " mm");
  EXPECT_EQ(Text(*w, "LB_PKE_Bewehrung_d_s_Wert"), Runden(r.Bewehrung_d_s, 0) + " mm");
  for (const char* bild : {"I_PKE_MaxAusnutzung", "I_PKE_Profil", "I_PKE_NachweisVerformung",
                           "I_PKE_Biegenachweis_M_yd", "I_PKE_Verformung", "I_Grafik_PKE",
                           "I_PKE_Windlast", "I_PKE_Lasten1", "I_PKE_Lasten2", "I_PKE_Bewehrung"}) {
    EXPECT_TRUE(HatBild(*w, bild)) << bild;
  }
  // The dialogs that are there enable their buttons.
  EXPECT_TRUE(Control(*w, "Btn_PKE_Beton")->isEnabled());
  EXPECT_TRUE(Control(*w, "Btn_PKE_Aufdickung")->isEnabled());
}

// The sketches the start names for its objects are drawn by the pages from
// the current objects: the restraint panel's loads as its page shows them.
TEST_F(PKE_SeiteTest, StartSketchesShowTheCurrentPanel) {
  auto w = Start();
  TFertigteilEJ& p = Platte(*w);
  p.SetWindInnenOben(true);
  p.SetGelaenderGeschlossen(true);
  w->Hooks().SkizzenZeichnen();
  karvelo::TFolgen start;
  start.Zeichnen = karvelo::TProjektEditor().Starten().Zeichnen;
  w->FolgenAnwenden(start);
  QLabel wind, lasten;
  wind.resize(248, 161);
  lasten.resize(248, 161);
  karvelo::PKE_WindSkizze(&wind, p);
  karvelo::PKE_LastSkizze(&lasten, p);
  EXPECT_EQ(Control<QLabel>(*w, "I_PKE_Windlast")->pixmap().toImage(), wind.pixmap().toImage());
  EXPECT_EQ(Control<QLabel>(*w, "I_PKE_Lasten1")->pixmap().toImage(), lasten.pixmap().toImage());
}

// Every numeric edit of the page is a registered row; a geometry input
// rewrites the tree entry and the anchor inputs, and the results follow.
TEST_F(PKE_SeiteTest, EveryEditCommitsIntoThePanel) {
  auto w = Start();
  const auto& felder = w->Seite(Familie::EJ).Eingaben().Felder();
  for (const auto& z : karvelo::PKE_Eingaben({})) {
    EXPECT_EQ(felder.count(QString::fromStdString(z.Name)), 1u) << z.Name;
  }
  const std::string vorher = Text(*w, "LB_PKE_Gesamtlast");
  Eingeben(*w, "TE_FEGeo_Breite", "400");
  EXPECT_EQ(Text(*w, "TE_FEGeo_Breite"), "400,0");
  EXPECT_FLOAT_EQ(Platte(*w).PKE[0]->GetPosX(), 1200);  // one fifth from the edge
  EXPECT_EQ(Text(*w, "TE_PKE_AnkerPos1"), "80,0");
  EXPECT_NE(Text(*w, "LB_PKE_Gesamtlast"), vorher);
  EXPECT_EQ(Text(*w, "LB_PKE_Gesamtlast"), Runden(Platte(*w).GetGewicht(), 2) + " kN");
  // The tree shows the panel's anchor with its new designation.
  QTreeWidgetItem* knoten = w->Form().TV_Projekt_PKE->topLevelItem(0);
  ASSERT_NE(knoten, nullptr);
  Eingeben(*w, "TE_PKE_ProfilLaenge", "523");
  EXPECT_NE(knoten->child(0)->text(0).toStdString().find(Platte(*w).PKE[0]->GetAnkerName()),
            std::string::npos);

  // A height below the anchors' raises the load point with them.
  Eingeben(*w, "TE_A_PKE_d", "20");
  EXPECT_EQ(Text(*w, "TE_PKE_Lastangriffshoehe"), Runden(Platte(*w).GetHolmHoehe() / 10, 1));
  // A wall distance above 30 cm is refused outside in-house mode.
  Eingeben(*w, "TE_FEGeo_Abstand", "35");
  EXPECT_EQ(Text(*w, "TE_FEGeo_Abstand"), "10,0");
}

// Type, load step and length go into both anchors; a typed length survives
// a type change while the special item is shown.
TEST_F(PKE_SeiteTest, AnchorDataAndTheSpecialLength) {
  auto w = Start();
  TFertigteilEJ& p = Platte(*w);
  Waehlen(*w, "CB_PKE_ProfilLaenge", karvelo::PKE_SonderlaengeIndex);
  EXPECT_TRUE(Control(*w, "TE_PKE_ProfilLaenge")->isEnabled());
  Eingeben(*w, "TE_PKE_ProfilLaenge", "588");
  for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaenge(), 588);
  Waehlen(*w, "CB_PKE_Ankertyp", 2);  // PK-EA
  for (const auto& a : p.PKE) {
    EXPECT_EQ(a->GetAnkerTyp(true), "PK-EA");
    EXPECT_EQ(a->GetLaenge(), 588);
  }
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_ProfilLaenge")->currentIndex(),
            karvelo::PKE_SonderlaengeIndex);
  EXPECT_TRUE(Control(*w, "TE_PKE_ProfilLaenge")->isEnabled());

  Waehlen(*w, "CB_PKE_ProfilLaenge", 1);
  const float standard = p.PKE[0]->GetStandardLaengen()[1];
  for (const auto& a : p.PKE) EXPECT_EQ(a->GetLaenge(), standard);
  EXPECT_FALSE(Control(*w, "TE_PKE_ProfilLaenge")->isEnabled());
  Waehlen(*w, "CB_PKE_Profiltyp", 4);
  for (const auto& a : p.PKE) {
    EXPECT_EQ(a->GetLaststufe(), 5);
    EXPECT_EQ(a->GetLaenge(), a->GetStandardLaengen()[1]);  // the new step's own length
  }
  Waehlen(*w, "CB_PKE_Material", 1);
  for (const auto& a : p.PKE) EXPECT_EQ(a->Material, "1.4062");
  Control<QCheckBox>(*w, "Ch_PKE_Edelstahlbewehrung")->click();
  for (const auto& a : p.PKE) EXPECT_TRUE(a->GetBewehrung_Edelstahl());
  EXPECT_NE(Text(*w, "LB_PKE_Hinweis").find(GetStringFromResource(68, 0).substr(1)),
            std::string::npos);
}

// The automatic choice: a level that holds is shown; without one the note
// says so and the anchors stay.
TEST_F(PKE_SeiteTest, AutomaticChoiceShowsItsLevelOrTheNote) {
  auto w = Start();
  TFertigteilEJ& p = Platte(*w);
  // A handrail load of 2 kN/m needs more than level 1 (it pulls the
  // compression bearing in some combinations, judged by the size of the force).
  p.SetHolmLast(2);
  p.SetHolmHoehe(1200);
  Control<QPushButton>(*w, "Btn_PKE_Laststufe")->click();
  EXPECT_GT(p.PKE[0]->GetLaststufe(), 1);
  EXPECT_EQ(Text(*w, "CB_PKE_Profiltyp"), std::to_string(p.PKE[0]->GetLaststufe()));
  EXPECT_EQ(Text(*w, "LB_PKE_Hinweis").find(GetStringFromResource(63, 0)), std::string::npos);

  p.SetHolmLast(30);
  const int32_t stufe = p.PKE[0]->GetLaststufe();
  Control<QPushButton>(*w, "Btn_PKE_Laststufe")->click();
  EXPECT_EQ(p.PKE[0]->GetLaststufe(), stufe);
  EXPECT_NE(Text(*w, "LB_PKE_Hinweis").find(GetStringFromResource(63, 0)), std::string::npos);
  EXPECT_EQ(Seite(*w).LetzteAnsicht().Lichter.at("I_PKE_MaxAusnutzung"), karvelo::Ampel::Rot);
  // The next input takes the note back.
  Eingeben(*w, "TE_PKE_Betonwichte", "25");
  EXPECT_EQ(Text(*w, "LB_PKE_Hinweis").find(GetStringFromResource(63, 0)), std::string::npos);
}

// The wall concrete goes into every restraint panel on OK only; the
// thickenings dialog works on the current panel, which is recalculated.
TEST_F(PKE_SeiteTest, ConcreteAndThickeningDialogs) {
  auto w = Start();
  auto& fe = w->Editor().Projekt().FE;
  fe.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  auto* beton = Control<QPushButton>(*w, "Btn_PKE_Beton");
  beton->click();  // Cancel
  EXPECT_EQ(betonGezeigt_, std::vector<std::string>{"C20/25"});
  EXPECT_EQ(fe[0].GetWandBeton(), "C20/25");
  beton_ = "C30/37";
  beton->click();
  EXPECT_EQ(fe[0].GetWandBeton(), "C30/37");
  EXPECT_EQ(fe[1].GetWandBeton(), "C30/37");
  EXPECT_EQ(beton->text(), "C30/37");

  const std::string vorher = Text(*w, "LB_PKE_Gesamtlast");
  Control<QPushButton>(*w, "Btn_PKE_Aufdickung")->click();
  EXPECT_EQ(aufdickungen_, 1);
  EXPECT_EQ(fe[0].Form.size(), 1u);
  EXPECT_NE(Text(*w, "LB_PKE_Gesamtlast"), vorher);

  // Without the dialogs the buttons are disabled.
  w->DialogListe().Aufrufe().BetonWaehlen = nullptr;
  Seite(*w).ObjektZeigen();
  EXPECT_FALSE(beton->isEnabled());
}

// Zone, terrain and height go into every restraint panel and leave the
// panels on hangers alone; the wind sheet follows the zone.
TEST_F(PKE_SeiteTest, WindInputsAndTheirScope) {
  auto w = Start();
  auto& fe = w->Editor().Projekt().FE;
  fe.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  const int32_t hzZone = w->Projekt().FT.Aktuell().GetWindLastZone();
  Waehlen(*w, "CB_PKE_W_Windlastzone", 3);
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_W_Gelaendeart")->count(), 3);
  Waehlen(*w, "CB_PKE_W_Gelaendeart", 2);
  Waehlen(*w, "CB_PKE_W_Gebaeudehoehe", 3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(fe[i].GetWindLastZone(), 4);
    EXPECT_EQ(fe[i].GetGelaendeart(), 2);
    EXPECT_EQ(fe[i].GetGebaeudehoehe(), 30000);
  }
  EXPECT_EQ(w->Projekt().FT.Aktuell().GetWindLastZone(), hzZone);
  EXPECT_TRUE(Control(*w, "TE_PKE_W_q_p")->isEnabled());  // above 25 m
  EXPECT_FALSE(Control(*w, "TE_PKE_W_c_pe1_Druck")->isEnabled());
  Waehlen(*w, "CB_PKE_W_hd", 2);
  EXPECT_EQ(fe[0].GetWandverhaeltnis(), 0.25f);
  EXPECT_NE(fe[1].GetWandverhaeltnis(), 0.25f);

  // Wind on the inner face: the sketch is painted anew.
  auto* oben = Control<QCheckBox>(*w, "Ch_PKE_Wind_Innen_Oben");
  const QImage vorher = Control<QLabel>(*w, "I_PKE_Windlast")->pixmap().toImage();
  oben->click();
  EXPECT_TRUE(fe[0].GetWindInnenOben());
  EXPECT_NE(Control<QLabel>(*w, "I_PKE_Windlast")->pixmap().toImage(), vorher);
}

TEST_F(PKE_SeiteTest, HandrailSwitchAndRailing) {
  auto w = Start();
  TFertigteilEJ& p = Platte(*w);
  auto* holm = Control<QCheckBox>(*w, "Ch_PKE_HolmLastAnsetzen");
  holm->click();
  EXPECT_EQ(p.GetHolmLast(), 0.5f);
  EXPECT_TRUE(Control(*w, "CB_PKE_q_k")->isEnabled());
  EXPECT_EQ(Text(*w, "CB_PKE_q_k"), "0,5");
  Waehlen(*w, "CB_PKE_q_k", 2);
  EXPECT_EQ(p.GetHolmLast(), 2.0f);
  Control<QCheckBox>(*w, "Ch_PKE_Gelaender_geschlossen")->click();
  EXPECT_TRUE(p.GetGelaenderGeschlossen());
  holm->click();
  EXPECT_EQ(p.GetHolmLast(), 0);
  EXPECT_FALSE(Control(*w, "CB_PKE_q_k")->isEnabled());
  EXPECT_FALSE(Control(*w, "Ch_Ueberlagerung_Windlast")->isEnabled());
}

// A new restraint panel under a confirmed name copies the current one and
// the page shows it.
TEST_F(PKE_SeiteTest, NewPanelIsShownOnThePage) {
  auto w = Start();
  Eingeben(*w, "TE_FEGeo_Breite", "250");
  namen_.push_back("Brüstung Ost");
  w->Form().M_Neu->trigger();
  ASSERT_EQ(w->Projekt().FE.Anzahl(), 2);
  EXPECT_EQ(w->Projekt().FE.AktuellIndex, 1);
  EXPECT_EQ(w->Form().LB_AktuellePlatte->text(), "Brüstung Ost");
  EXPECT_EQ(Text(*w, "TE_FEGeo_Breite"), "250,0");
}

TEST_F(PKE_SeiteTest, LanguageSwitchShowsThePageInEnglish) {
  auto w = Start();
  w->Form().MLangEng->trigger();
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_ProfilLaenge")->itemText(4), "Custom length");
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_PKE_Einspannanker")->title(), "Restraint anchor");
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_PKE_Biegenachweis_M_yd")->title(), "3.1 Bending stress");
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_W_Gelaendeart")->itemText(0), "Inland");
  EXPECT_EQ(Control<QComboBox>(*w, "CB_PKE_W_Windlastzone")->currentIndex(),
            Platte(*w).GetWindLastZone() - 1);
  EXPECT_EQ(Text(*w, "TE_FEGeo_Breite"), "300,0");
  w->Form().MLangGer->trigger();
  EXPECT_EQ(Control<QGroupBox>(*w, "GB_PKE_Einspannanker")->title(), "Einspannanker");
}

// The governing check of a panel whose wind values are not given names
// them: in the window's language, wrapped to the overview's width (a
// window of 1260 × 900 shows it whole).
TEST_F(PKE_SeiteTest, TheGoverningLineForAValueNotGivenWrapsAndSpeaksTheLanguage) {
  auto w = Start();
  w->resize(1260, 900);
  w->show();
  w->Form().MLangEng->trigger();
  Waehlen(*w, "CB_PKE_W_Windlastzone", 4);
  QApplication::processEvents();
  auto* lb = Control<QLabel>(*w, "LB_PKE_MassgebenderNachweis");
  ASSERT_NE(lb, nullptr);
  const std::string text = lb->text().toStdString();
  EXPECT_TRUE(text.starts_with("governing: ")) << text;
  EXPECT_TRUE(karvelo::Contains(text, "q_p must be entered")) << text;
  EXPECT_TRUE(lb->wordWrap());
  // Whole: as high as its text needs at its width, and inside its sheet.
  EXPECT_GE(lb->height(), lb->heightForWidth(lb->width()));
  const QWidget* blatt = lb->parentWidget();
  const QRect inBlatt(lb->mapTo(blatt, QPoint(0, 0)), lb->size());
  EXPECT_TRUE(blatt->rect().contains(inBlatt)) << inBlatt.right() << " " << blatt->rect().right();
  w->Form().MLangGer->trigger();
  EXPECT_TRUE(lb->text().startsWith(QStringLiteral("maßgebend : q_p muss eingegeben werden")))
      << lb->text().toStdString();
}

// The numeric edits showed a large accepted value cut: g_1,k = 10000 kN/m
// read "10000," in an edit that "1,25" fits, as the edit's typing limit cut
// the text and the edit was too narrow. Each edit shows its largest
// accepted value whole, in the width the page gives it.
TEST_F(PKE_SeiteTest, NumericEditsShowTheirLargestAcceptedValueWhole) {
  auto w = Start(true);  // in-house: the wall distance takes values above 30 cm
  ASSERT_TRUE(w->Programm().Einstellungen().Hausmodus);
  w->resize(1280, 1000);
  w->show();
  struct Fall {
    const char* edit;
    const char* eingabe;
    const char* gezeigt;
  };
  // What each edit takes at most (the model's limits, the ranges a project
  // file keeps) and shows for it.
  const Fall faelle[] = {
      // clang-format off
      {"TE_FEGeo_Hoehe", "10000", "1200,0"},          {"TE_FEGeo_Breite", "10000", "1200,0"},
      {"TE_FEGeo_Dicke", "1000", "50,0"},             {"TE_FEGeo_Beton", "1000", "1000,0"},
      {"TE_FEGeo_Abstand", "1000", "1000,0"},         {"TE_PKE_AnkerPos1", "149,9", "140,0"},
      {"TE_A_PKE_d", "10050", "10050,0"},             {"TE_PKE_BetondeckungInnen", "1000", "1000,0"},
      {"TE_PKE_W_q_p", "100", "100,00"},              {"TE_PKE_W_c_pe1_Druck", "10", "10,00"},
      {"TE_PKE_W_c_pe1_Sog", "-10", "-10,00"},        {"TE_PKE_Lastangriffshoehe", "10000", "10000,0"},
      {"TE_PKE_Lage", "10000", "10000,0"},            {"TE_PKE_Eigenlast", "10000", "10000,00"},
      {"TE_PKE_Betonwichte", "100", "100,0"},         {"TE_PKE_Klinker", "100", "100,0"},
      {"TE_PKE_KlinkerDicke", "100", "100,0"},        {"TE_PKE_ProfilLaenge", "99999", "2000"},
      // clang-format on
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.edit);
    w->Editor().Projekt().FE.Objekte[0] = std::make_unique<TFertigteilEJ>();
    Seite(*w).ObjektZeigen();
    const std::string name = f.edit;
    if (name == "TE_PKE_Lastangriffshoehe")
      Control<QCheckBox>(*w, "Ch_PKE_HolmLastAnsetzen")->click();
    if (name == "TE_PKE_BetondeckungInnen")
      Control<QCheckBox>(*w, "Ch_PKE_BetondeckungInnen")->click();
    if (name.rfind("TE_PKE_W_", 0) == 0) Waehlen(*w, "CB_PKE_W_Windlastzone", 4);  // typed in
    if (name == "TE_PKE_ProfilLaenge") Waehlen(*w, "CB_PKE_ProfilLaenge", 4);      // special length
    // A value beyond the model's limit is cut to it, and that is said.
    const bool gekappt = karvelo::EingabeZahl(f.eingabe, karvelo::Zahlart::Dezimal, ",") !=
                         karvelo::EingabeZahl(f.gezeigt, karvelo::Zahlart::Dezimal, ",");
    // A cover of 10 m raises the profile's minimum length past its length:
    // the length is raised with it, and that is said.
    const bool laenge = name == "TE_PKE_BetondeckungInnen";
    if (gekappt || laenge) script_.AnswerMessage(QMessageBox::Ok);
    const std::size_t meldungen = script_.Calls().size();
    Eingeben(*w, f.edit, f.eingabe);
    QApplication::processEvents();
    EXPECT_EQ(script_.Calls().size(), meldungen + (gekappt || laenge ? 1 : 0))
        << "the value was refused";
    if (gekappt) {
      EXPECT_TRUE(karvelo::Contains(script_.Calls().back().text.toStdString(), f.gezeigt))
          << script_.Calls().back().text.toStdString();
    }
    if (laenge) {
      EXPECT_TRUE(karvelo::Contains(script_.Calls().back().text.toStdString(), "„Profillänge“"))
          << script_.Calls().back().text.toStdString();
    }
    EXPECT_EQ(Text(*w, f.edit), f.gezeigt);
    // Every numeric edit (also those the commit shows again) has room for
    // its text: the room the edit draws text in, as the style gives it.
    for (const auto& [name, feld] : w->Seite(Familie::EJ).Eingaben().Felder()) {
      auto* te = qobject_cast<QLineEdit*>(feld.data());
      if (te == nullptr) continue;
      SCOPED_TRACE(te->objectName().toStdString() + " \"" + te->text().toStdString() + "\"");
      QStyleOptionFrame o;
      o.initFrom(te);
      o.rect = te->rect();
      o.lineWidth = te->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, te);
      const QRect innen = te->style()->subElementRect(QStyle::SE_LineEditContents, &o, te);
      const QMargins m = te->textMargins();
      const int frei = innen.width() - m.left() - m.right() - 2 * 2;  // 2 px each side
      EXPECT_LE(te->fontMetrics().horizontalAdvance(te->text()), frei) << te->width() << " px wide";
    }
  }
}

// With KARVELO_SCREENSHOT_DIR set, every sheet of the restraint page is
// saved as a picture: a passing panel, a failing one, one for which the
// automatic choice finds no anchor and one with the largest vertical loads,
// in both languages.
TEST_F(PKE_SeiteTest, GenerateScreenshotsOfEverySheet) {
  const char* ordner = std::getenv("KARVELO_SCREENSHOT_DIR");
  if (ordner == nullptr) GTEST_SKIP() << "KARVELO_SCREENSHOT_DIR not set";
  auto w = Start();
  w->resize(1280, 1000);
  w->show();
  Ui::TF_Main& u = w->Form();
  for (const char* sprache : {"de", "en"}) {
    if (std::string(sprache) == "en") u.MLangEng->trigger();
    for (const char* fall : {"ok", "fail", "auto", "gross"}) {
      w->Editor().Projekt().FE.Objekte[0] = std::make_unique<TFertigteilEJ>();
      TFertigteilEJ& p = Platte(*w);
      p.PlattenName = "Brüstung 1";
      if (std::string(fall) == "gross") {  // the largest vertical loads
        p.SetEigenlast(10000);
        p.SetLage(100000);
      } else if (std::string(fall) != "ok") {
        p.SetHolmLast(std::string(fall) == "auto" ? 30.0f : 2.0f);
        p.SetHolmHoehe(1200);
        p.SetWindInnenOben(true);
        p.SetGelaenderGeschlossen(true);
      }
      Seite(*w).ObjektZeigen();
      if (std::string(fall) == "auto") Control<QPushButton>(*w, "Btn_PKE_Laststufe")->click();
      for (int i = 0; i < 4; ++i) {
        u.PC_Eingaben_PKE->setCurrentIndex(i);
        u.PC_PKE_Ergebnisse->setCurrentIndex(i % 3);
        QApplication::processEvents();
        const QString datei = QString("%1/pke-%2-%3-%4.png").arg(ordner, fall, sprache).arg(i);
        EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
      }
    }
  }
}

}  // namespace
