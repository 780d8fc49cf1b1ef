// The panel-hanger page names the bounds of its layout that a panel breaks
// (the same list the report reads): the note on the overview, the tooltips
// of the position fields coloured for them and of the lights they turn red,
// in German and English; "Pos. anpassen" puts the parts where every bound
// holds or says which it cannot meet and why.

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Textsprache.h"
#include "dialoglogik/DialogAufrufe.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "model/panel/Verformung.h"
#include "pages/Bedienung.h"
#include "pages/PKH_Eingaben.h"
#include "pages/ProjektEditor.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace pkh_baumaengel_seite_test {

namespace {

using karvelo::Familie;
using karvelo::TFolgen;
using karvelo::TProjektEditor;
using karvelo::TSeitenAnsicht;

class PKH_BaumaengelSeiteTest : public karvelo::test::GlobalsTest {
 public:
  std::unique_ptr<TProjektEditor> ed_ = std::make_unique<TProjektEditor>();
  void Neu() { ed_ = std::make_unique<TProjektEditor>(); }

  TFolgen Tippen(const std::string& name, const std::string& text) {
    for (const auto& z : karvelo::PKH_Eingabezeilen()) {
      if (z.Name == name) return ed_->Eingabe(z, text);
    }
    ADD_FAILURE() << "no row " << name;
    return {};
  }
  TFolgen Klick(const std::string& name) {
    for (const karvelo::TBedienung& z : karvelo::PKH_Bedienungen()) {
      if (z.Control != name) continue;
      karvelo::TBedienEreignis e;
      e.FeldText = [](const std::string&) { return std::string(); };
      e.FeldIndex = [](const std::string&) { return -1; };
      e.FeldHaken = [](const std::string&) { return false; };
      e.FeldAktiv = [](const std::string&) { return false; };
      return ed_->Bedienen(Familie::HZ, z, e, karvelo::DialogAufrufe{});
    }
    ADD_FAILURE() << "no row " << name;
    return {};
  }
  void Haken(const std::string& name) {
    for (const karvelo::TBedienung& z : karvelo::PKH_Bedienungen()) {
      if (z.Control != name) continue;
      karvelo::TBedienEreignis e;
      e.Haken = true;
      karvelo::DialogAufrufe dialoge;
      dialoge.WarnungZeigen = [](const karvelo::WarnungAnzeige&) { return true; };
      ed_->Bedienen(Familie::HZ, z, e, dialoge);
      return;
    }
    ADD_FAILURE() << "no row " << name;
  }
  TFertigteilHZ& P() { return ed_->Projekt().FT.Aktuell(); }
  // The page's results as the driver shows them now, in the language `s`.
  TSeitenAnsicht Ergebnis(int32_t s) {
    const karvelo::SprachBereich sprache(s);
    TSeitenAnsicht a;
    for (const auto& [f, v] : ed_->Nachrechnen(Familie::HZ).Ansichten) {
      if (f == Familie::HZ && v.Texte.count("LB_PKH_Hinweis") > 0) a = v;
    }
    EXPECT_EQ(a.Texte.count("LB_PKH_Hinweis"), 1u);
    return a;
  }
  // The tour panel of 500 x 350 x 14 cm (the default panel is 400 x 300 x 12
  // with its hangers 80 cm from the side edges).
  void Tour() {
    Tippen("TE_FTGeo_Breite", "500");
    Tippen("TE_FTGeo_Hoehe", "350");
    Tippen("TE_FTGeo_Dicke", "14");
  }
  // A window 150 cm wide and `hoehe` cm high, 60 cm from the left and 100 cm
  // from the bottom edge, under the left hanger.
  void Fenster(float hoehe = 180) {
    TVerformung o;
    const float h = 10 * hoehe;
    o.Setzen(P().GetBreite() / 2 - 600 - 750, -P().GetHoehe() / 2 + 1000 + h / 2, 0, h, 1500, 0);
    P().Form.push_back(o);
    P().Neuberechnen();
  }
  static std::string Wert(const std::map<std::string, std::string>& m, const std::string& n) {
    const auto it = m.find(n);
    return it == m.end() ? std::string() : it->second;
  }
};

// Each case breaks a bound the page did not name: the note, the tooltip of
// each field coloured for it and of each light it turns red name it with
// its value and limit, in both languages; the note is gone once the panel
// keeps every bound.
TEST_F(PKH_BaumaengelSeiteTest, NoteFieldAndLightTooltipsNameTheBoundWithValueAndLimit) {
  struct Fall {
    const char* was;
    std::function<void(PKH_BaumaengelSeiteTest&)> machen;
    const char* deutsch;  // the bound's description as the note holds it
    const char* english;
    std::vector<std::string> felder;     // orange fields whose tooltip names it
    std::vector<std::string> lichter;    // red lights whose tooltip names it
    std::vector<std::string> ohne = {};  // fields and lights that do not name it
  } faelle[] = {
      {"hanger over a window",
       [](PKH_BaumaengelSeiteTest& t) {
         t.Tour();
         t.Fenster();
       },
       "Hängezuganker über einer Öffnung (links): 315 mm < ",
       "above an opening (left): 315 mm < ",
       {"TE_A_HZA_Links", "TE_A_HZA_Hoehe"},
       {"I_PKHE"}},
      {"supports typed onto the hangers",
       [](PKH_BaumaengelSeiteTest& t) { t.Tippen("TE_A_DSO_Links", "80"); },
       "mm < ",
       "mm < ",
       {"TE_A_DSO_Links"},
       {"I_DZo_DS"}},
      {"panel too thin",
       [](PKH_BaumaengelSeiteTest& t) {
         t.Tour();
         t.Tippen("TE_FTGeo_Dicke", "8");
       },
       ": 80 mm < ",
       ": 80 mm < ",
       {"TE_FTGeo_Dicke"},
       {"I_PKHE", "I_DZo_DS", "I_DZu_DS"}},
      // The hanger's own side edge distance: orange and red without a word
      // before.
      {"hanger 5 cm from its side edge",
       [](PKH_BaumaengelSeiteTest& t) { t.Tippen("TE_A_HZA_Links", "5"); },
       "Seitlicher Randabstand der Hängezuganker (links): 50 mm < 200 mm",
       "Side edge distance of the panel hangers (left): 50 mm < 200 mm",
       {"TE_A_HZA_Links"},
       {"I_PKHE"}},
      // A bound of an input: the field that moved it is orange and names it,
      // as the lights it turns red do; the thickness says nothing of it.
      {"line load in the air gap after a larger wall distance",
       [](PKH_BaumaengelSeiteTest& t) {
         t.Tippen("TE_FH_Eigenlast", "1");
         t.Tippen("TE_FH_Lage", "18");
         t.Tippen("TE_FTGeo_Abstand", "25");
       },
       "Lage der Auflast ab Vorderkante Rohbauwand: 180 mm < 250 mm",
       "Position of the line load from the front edge of the shell: 180 mm < 250 mm",
       {"TE_FH_Lage"},
       {"I_DZo_DS", "I_DZu_DS"},
       {"TE_FTGeo_Dicke", "I_PKHE", "I_PKH"}},
      // One bound of both pairs: the note says it once.
      {"upper supports 190 mm above the lower ones after a lower panel",
       [](PKH_BaumaengelSeiteTest& t) {
         t.Tippen("TE_FTGeo_Breite", "200");
         t.Tippen("TE_FTGeo_Hoehe", "120");
         t.Tippen("TE_A_DSO_Hoehe", "85");
         t.Tippen("TE_FTGeo_Hoehe", "119");
       },
       "Abstand der Abstützungen oben über den Abstützungen unten: 190 mm < 200 mm",
       "Distance of the upper supports above the lower supports: 190 mm < 200 mm",
       {},
       {"I_DZo_DS"}},
      {"hand-entered hanger height below the air gap",
       [](PKH_BaumaengelSeiteTest& t) {
         t.Haken("Ch_PKH_Hoehe");
         t.Tippen("TE_PKH_Hoehe", "1");
         t.Tippen("TE_FTGeo_Abstand", "25");
       },
       "Höhe der Hängezuganker: 180 mm < 250 mm",
       "Height of the panel hangers: 180 mm < 250 mm",
       {"TE_PKH_Hoehe"},
       {"I_PKHE"},
       {"TE_A_HZA_Links", "TE_A_HZA_Hoehe"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Neu();
    fall.machen(*this);
    ASSERT_FALSE(P().Baumaengel().empty());
    for (const auto& [s, text] : {std::pair{karvelo::kDeutsch, fall.deutsch},
                                  std::pair{karvelo::kEnglisch, fall.english}}) {
      SCOPED_TRACE(s);
      const TSeitenAnsicht a = Ergebnis(s);
      const std::string hinweis = a.Texte.at("LB_PKH_Hinweis").Text;
      EXPECT_NE(hinweis.find(text), std::string::npos) << hinweis;
      EXPECT_EQ(hinweis.find("unter den Abstützungen oben"), std::string::npos) << hinweis;
      EXPECT_TRUE(a.Sichtbar.at("LB_PKH_Hinweis"));
      const std::string kopf = s == karvelo::kDeutsch ? "Nicht eingehalten:" : "Not kept:";
      for (const std::string& f : fall.felder) {
        SCOPED_TRACE(f);
        const std::string tipp = Wert(a.Tipps, f);
        EXPECT_EQ(tipp.rfind(kopf, 0), 0u) << tipp;
        EXPECT_NE(tipp.find(text), std::string::npos) << tipp;
      }
      for (const std::string& l : fall.lichter) {
        SCOPED_TRACE(l);
        EXPECT_EQ(a.Lichter.at(l), karvelo::Ampel::Rot);
        const std::string tipp = Wert(a.Tipps, l);
        EXPECT_NE(tipp.find(text), std::string::npos) << tipp;
      }
      for (const std::string& f : fall.ohne) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Wert(a.Tipps, f).find(text), std::string::npos) << Wert(a.Tipps, f);
      }
      for (const std::string& f : fall.felder) {
        EXPECT_EQ(a.Feldfarben.at(f), karvelo::FeldFarbeVon(false)) << f;
      }
    }
  }
  {
    // The line load's field turns white again once its bound holds.
    SCOPED_TRACE("line load back on the wall");
    Neu();
    Tippen("TE_FH_Eigenlast", "1");
    Tippen("TE_FH_Lage", "18");
    Tippen("TE_FTGeo_Abstand", "25");
    Tippen("TE_FTGeo_Abstand", "18");
    const TSeitenAnsicht a = Ergebnis(karvelo::kDeutsch);
    EXPECT_EQ(a.Feldfarben.at("TE_FH_Lage"), karvelo::FeldFarbeVon(true));
    EXPECT_EQ(Wert(a.Tipps, "TE_FH_Lage"), "");
  }
  // A panel that keeps every bound: no note, no tooltip.
  Neu();
  const TSeitenAnsicht a = Ergebnis(karvelo::kDeutsch);
  EXPECT_EQ(a.Texte.at("LB_PKH_Hinweis").Text, "");
  EXPECT_FALSE(a.Sichtbar.at("LB_PKH_Hinweis"));
  for (const auto& [name, tipp] : a.Tipps) EXPECT_EQ(tipp, "") << name;
}

// "Pos. anpassen" moves the parts where every bound holds where the panel
// has such a place (a hanger beside a window instead of over it, the
// supports off the hangers), the hanger no farther from the standard place
// than the window asks, and says for a bound no place keeps (the
// panel's thickness) which it is, with its value and limit, and why.
TEST_F(PKH_BaumaengelSeiteTest, AdjustingPositionsKeepsEveryBoundOrSaysWhichItCannot) {
  {
    SCOPED_TRACE("window");
    Tour();
    // A window up to 20 cm below the top edge: the standard layout puts the
    // left hanger over it.
    Fenster(230);
    const std::unique_ptr<TFertigteilHZ> standard = P().Clone();
    standard->BauteilNeuSetzen(karvelo::Plattenhoehe{P().GetHoehe()}, karvelo::Plattenbreite{0});
    standard->Neuberechnen();
    ASSERT_FALSE(standard->Baumaengel().empty());
    const TFolgen r = Klick("Btn_PKH_PositionSetzen");
    EXPECT_TRUE(P().Baumaengel().empty()) << r.Meldung;
    // Beside the window: 40 cm from the left edge, its 20 cm of room to the
    // edge and to the window's 60 cm.
    EXPECT_FLOAT_EQ(P().PKH1().GetPosX(), P().GetBreite() / 2 - 400);
    EXPECT_FLOAT_EQ(P().PKH2().GetPosX(), -P().PKH1().GetPosX());
    // The message says where each pair moved off its standard place went
    // (the hangers beside the window, the upper supports clear of them). It
    // once said nothing.
    const auto cm = [](float mm) { return Runden(mm / 10, 1); };
    const float B = P().GetBreite(), H = P().GetHoehe();
    std::string soll =
        "Damit die Randbedingungen eingehalten sind, stehen Teile nicht an ihrer Standardlage:";
    for (const auto& [erste, name] : {std::pair{TFertigteilHZ::kPKH1, "Hängezuganker"},
                                      std::pair{TFertigteilHZ::kDZo1, "Abstützungen oben"}}) {
      const TBauteil& ist = P().Bauteil(erste);
      const TBauteil& vor = standard->Bauteil(erste);
      if (ist.GetPosX() == vor.GetPosX() && ist.GetPosY() == vor.GetPosY()) continue;
      soll += std::string("\n") + name + ": " + cm(B / 2 - ist.GetPosX()) +
              " cm vom Seitenrand und " + cm(H / 2 - ist.GetPosY()) + " cm vom oberen Rand statt " +
              cm(B / 2 - vor.GetPosX()) + " cm und " + cm(H / 2 - vor.GetPosY()) + " cm";
    }
    EXPECT_NE(soll.find("\nHängezuganker: 40,0 cm vom Seitenrand"), std::string::npos) << soll;
    // Before it, each field whose value the new places replace, as every
    // path names them.
    EXPECT_EQ(r.Meldung,
              "Dabei ändern sich diese Werte:\n"
              "„Hängezuganker links“: 40,0 cm statt 80,0 cm vom Rand\n"
              "„Abstützung oben links“: 85,0 cm statt 65,0 cm vom Rand\n"
              "„Abstützung oben Höhe“: 10,0 cm statt 15,0 cm vom Rand\n"
              "„Abstützung unten links“: 85,0 cm statt 65,0 cm vom Rand\n" +
                  soll);
  }
  {
    SCOPED_TRACE("supports on the hangers");
    Neu();
    Tippen("TE_A_DSO_Links", "80");
    ASSERT_FALSE(P().Baumaengel().empty());
    const TFolgen r = Klick("Btn_PKH_PositionSetzen");
    EXPECT_TRUE(P().Baumaengel().empty()) << r.Meldung;
  }
  // Hangers the standard layout or the search would put nearer to their
  // side edges than their 20 cm (a panel 70 cm wide; a window 25 cm from
  // the left edge, 165 cm wide) stand there only with the bound named.
  for (const auto& [was, machen] :
       std::vector<std::pair<const char*, std::function<void(PKH_BaumaengelSeiteTest&)>>>{
           {"panel 70 cm wide",
            [](PKH_BaumaengelSeiteTest& t) { t.Tippen("TE_FTGeo_Breite", "70"); }},
           {"window 25 cm from the left edge", [](PKH_BaumaengelSeiteTest& t) {
              t.Tippen("TE_FTGeo_Breite", "420");
              TVerformung o;
              o.Setzen(-t.P().GetBreite() / 2 + 250 + 825, -t.P().GetHoehe() / 2 + 1000 + 900, 0,
                       1800, 1650, 0);
              t.P().Form.push_back(o);
              t.P().Neuberechnen();
            }}}) {
    SCOPED_TRACE(was);
    Neu();
    machen(*this);
    const std::unique_ptr<TFertigteilHZ> standard = P().Clone();
    standard->BauteilNeuSetzen(karvelo::Plattenhoehe{P().GetHoehe()}, karvelo::Plattenbreite{0});
    standard->Neuberechnen();
    const TFolgen r = Klick("Btn_PKH_PositionSetzen");
    if (P().PKH1().GetPosX() != standard->PKH1().GetPosX() ||
        P().PKH1().GetPosY() != standard->PKH1().GetPosY()) {
      EXPECT_NE(r.Meldung.find("Hängezuganker: "), std::string::npos) << r.Meldung;
    }
    // Every pair off its standard place is named with where it went, and a
    // pair that cannot carry its loads there is named too (the upper pair
    // beside the window once failed without a word).
    const TPKHErgebnis e = PKH_Ergebnis(P());
    const std::pair<std::size_t, const char*> paare[] = {{kPKHHaengerOrt, "Hängezuganker"},
                                                         {kPKHObenOrt, "Abstützungen oben"},
                                                         {kPKHUntenOrt, "Abstützungen unten"}};
    for (const auto& [ort, name] : paare) {
      if (e.Verdikt[ort].Wegen(TPKHGrund::Auslastung)) {
        EXPECT_NE(r.Meldung.find(std::string(name) +
                                 ": An dieser Lage ist die Tragfähigkeit überschritten."),
                  std::string::npos)
            << r.Meldung;
      }
    }
    for (const THaengezuganker* h : {&P().PKH1(), &P().PKH2()}) {
      const float rand = P().GetBreite() / 2 - std::fabs(h->GetPosX());
      if (rand < h->GetMinPosX()) {
        EXPECT_NE(r.Meldung.find("Seitlicher Randabstand der Hängezuganker"), std::string::npos)
            << rand << "\n"
            << r.Meldung;
      }
    }
    EXPECT_EQ(P().Baumaengel().empty(), r.Meldung.find("Nicht einzuhalten") == std::string::npos)
        << r.Meldung;
  }
  {
    // A bound of an input no place of the parts keeps: the input is named.
    SCOPED_TRACE("line load in the air gap");
    Neu();
    Tippen("TE_FH_Eigenlast", "1");
    Tippen("TE_FH_Lage", "18");
    Tippen("TE_FTGeo_Abstand", "25");
    const TFolgen r = Klick("Btn_PKH_PositionSetzen");
    EXPECT_NE(r.Meldung.find("Lage der Auflast ab Vorderkante Rohbauwand: 180 mm < 250 mm (die "
                             "Lage der Teile ändert daran nichts: „Lage der Linienlast“ ändern)"),
              std::string::npos)
        << r.Meldung;
    EXPECT_EQ(r.Meldung.find("keine Lage der Teile"), std::string::npos) << r.Meldung;
  }
  for (const auto& [s, warum] :
       {std::pair{karvelo::kDeutsch, "die Lage der Teile ändert daran nichts"},
        std::pair{karvelo::kEnglisch, "moving the parts does not change it"}}) {
    SCOPED_TRACE("thickness 8");
    Neu();
    Tour();
    Tippen("TE_FTGeo_Dicke", "8");
    const karvelo::SprachBereich sprache(s);
    const TFolgen r = Klick("Btn_PKH_PositionSetzen");
    EXPECT_NE(r.Meldung.find(": 80 mm < "), std::string::npos) << r.Meldung;
    EXPECT_NE(r.Meldung.find(warum), std::string::npos) << r.Meldung;
  }
}

}  // namespace

}  // namespace pkh_baumaengel_seite_test
