// The bounds of the anchor-channel page as its verdict counts them, made
// through the page's rows or read from a file, and printed through the
// report's entry point (read back with poppler, the marks from the recorded
// layout):
//
// - the thickness against the minimum the page prints (with stirrups: the
//   channel, the stirrups' constructive length and their cover): a
//   reinforcement edit raises a set thickness to it, a load change leaves it
//   and fails the element by name ("h = … < h_min = …", the cover group
//   red, "Nicht alle Nachweise");
// - shear bars: the example holds none, a file's are shown with their box
//   and diameter and can be taken away;
// - a concrete class beyond C90/105 opens with a note and fails by name; an
//   f_yk of 0 is refused by its line;
// - the 5.11 mandrel of stirrups above 16 mm (7 d_s), c_1,2 below its
//   minimum coloured, and 5.11's beta_N with the decimals of a utilisation.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "report/Berichte.h"
#include "report/vka/VKAText.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/SeitenBedienung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::BerichtArt;
using karvelo::Familie;
using karvelo::TBedienArt;
using karvelo::TFolgen;
using karvelo::TProjektEditor;
using karvelo::TSeitenAnsicht;
using karvelo::test::Beispiel;
using karvelo::test::VKA_Bedienen;

bool Hat(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

class SchienenBereicheTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { globals_.InHouse(); }

  // The channel page's view of a command's recalculation, or nullptr.
  static const TSeitenAnsicht* Ergebnisansicht(const TFolgen& f) {
    for (const auto& [familie, a] : f.Ansichten) {
      if (familie == Familie::VKA && a.Gruppen.count("GB_VKA_U_Zug") != 0) return &a;
    }
    return nullptr;
  }

  // The shipped channel example with the lines `ersatz` (file line from 1
  // → text) replaced, written into the working folder; its path.
  std::string SchienenDatei(const std::map<int32_t, std::string>& ersatz) {
    std::vector<std::string> z = karvelo::DateiZeilen(
        karvelo::test::DateiLesen(karvelo::test::BeispielPfad(Beispiel::Schienen)));
    for (const auto& [zeile, text] : ersatz) z.at(static_cast<std::size_t>(zeile - 1)) = text;
    const std::string pfad = ordner_.Pfad("schienen.krv");
    std::ofstream(pfad, std::ios::binary) << karvelo::ZeilenAlsDatei(z);
    return pfad;
  }

  // Opens `pfad` and makes the element `name` current; its index.
  static int32_t Oeffnen(TProjektEditor& ed, const std::string& pfad, const std::string& name) {
    ed.Oeffnen(pfad);
    EXPECT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    const karvelo::Dokument& d = ed.Projekt();
    for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
      if (d.FM[i].PlattenName == name) {
        ed.Waehlen(Familie::VKA, i);
        (void)ed.VKA_PlatteZeigen();
        return i;
      }
    }
    ADD_FAILURE() << "no element " << name;
    return -1;
  }

  // The channel report of element k alone (every section).
  std::string Bericht(karvelo::Dokument& d, int32_t k) {
    for (int32_t i = 0; i < d.FM.Anzahl(); ++i) d.FM[i].Drucken = i == k;
    return karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Ankerschiene, ordner_);
  }

  // Every utilisation of the element within its limit.
  static bool AlleAuslastungenHalten(const TVKAErgebnis& r) {
    for (const float u : r.ZugZusammenfassung()) {
      if (karvelo::AuslastungUeberschritten(u, 1)) return false;
    }
    for (const float u : r.Quer) {
      if (karvelo::AuslastungUeberschritten(u, 1)) return false;
    }
    for (std::size_t k = 0; k < r.Inter.size(); ++k) {
      if (karvelo::AuslastungUeberschritten(r.Inter[k], r.InterGrenze[k])) return false;
    }
    return true;
  }

  karvelo::test::Arbeitsordner ordner_;
};

// The case: "Balkonplatte fest" (VKA-CE 40/25), "Zugbewehrung"
// ticked, the thickness ticked (it takes the minimum with 6 mm stirrups),
// then "Bügeldurchmesser" 8. The thickness follows the minimum of 8 mm
// stirrups and the row shows it (it stayed 185 mm beside "h_min = 210 mm",
// with a white field and every light green, and the report proved a 160 mm
// stirrup below a 25 mm channel with 25 mm cover in a 185 mm member).
TEST_F(SchienenBereicheTest, StirrupDiameterChosenOnThePageRaisesTheThicknessToItsMinimum) {
  TProjektEditor ed;
  const int32_t k = Oeffnen(ed, ordner_.Kopie(karvelo::test::BeispielPfad(Beispiel::Schienen)),
                            "Balkonplatte fest");
  ASSERT_GE(k, 0);
  TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
  ASSERT_EQ(e.GetDicke(), -1);
  VKA_Bedienen(ed, "Ch_VKA_Zugbewehrung", TBedienArt::Umschalten, true);
  VKA_Bedienen(ed, "Ch_VKA_Betondicke", TBedienArt::Umschalten, true, {{"TE_VKA_Betondicke", ""}});
  const float mit6 = e.GetMinBetondicke();
  ASSERT_EQ(e.GetDicke(), mit6);
  const TFolgen f = VKA_Bedienen(ed, "CB_VKA_BuegelDurchmesser", TBedienArt::Auswahl, true,
                                 {{"CB_VKA_BuegelDurchmesser", "8"}});
  ASSERT_EQ(e.GetBuegelBewehrung_Durchmesser(), 8);
  const float mit8 = e.GetMinBetondicke();
  ASSERT_GT(mit8, mit6);
  EXPECT_EQ(e.GetDicke(), mit8);
  const TVKAErgebnis r = VKA_Ergebnis(e);
  EXPECT_TRUE(r.RandKontrolle);
  // The page: the raised thickness in its edit, the row's minimum, a white
  // field, no cover group.
  ASSERT_FALSE(f.Ansichten.empty());
  EXPECT_EQ(f.Ansichten.front().second.Texte.at("TE_VKA_Betondicke").Text, Runden(mit8, 0));
  const TSeitenAnsicht* a = Ergebnisansicht(f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Texte.at("LB_VKA_Betondicke_min").Text, "\u2265 " + Runden(mit8, 0));
  EXPECT_EQ(a->Feldfarben.at("TE_VKA_Betondicke"), karvelo::FeldFarbeVon(true));
  EXPECT_FALSE(a->Sichtbar.at("GB_VKA_Betondeckung"));
  // The report: no thickness below its minimum, the verdict as the model's.
  const std::string text = Bericht(ed.Projekt(), k);
  EXPECT_FALSE(Hat(text, VKAText(111))) << text;
  EXPECT_EQ(Hat(text, "Nicht alle Nachweise"), r.Versagt()) << text;
  ed.Schliessen();
}

// A channel element made on the page as an engineer would: the default
// element on a VKA-CE 52/34, C30/37 uncracked, "Zugbewehrung" ticked, the
// thickness ticked at its minimum; then 10 kN tension. The stirrups'
// anchorage length grows with their utilisation and with it the minimum,
// above the thickness: a load change does not raise the thickness, the
// element fails by name. The page colours the field, shows the row's new
// minimum and the cover group red; the report names "h = … < h_min = …"
// with a cross and ends "Nicht alle Nachweise" (it ended "Alle Nachweise …
// erbracht!!" with every utilisation within its limit).
TEST_F(SchienenBereicheTest, LoadChangeBeyondTheStirrupsThicknessFailsTheElementByName) {
  TProjektEditor ed;
  ed.Waehlen(Familie::VKA, 0);
  (void)ed.VKA_PlatteZeigen();
  TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
  VKA_Bedienen(ed, "CB_VKA_Schiene", TBedienArt::Auswahl, true,
               {{"CB_VKA_Schiene", "VKA-CE 52/34"}, {"CB_VKA_Laenge", "300"}});
  ASSERT_EQ(e.VKA.GetName(), "VKA-CE 52/34");
  VKA_Bedienen(ed, "CB_VKA_Beton", TBedienArt::Auswahl, true,
               {{"CB_VKA_Beton", "C30/37"}, {"CB_VKA_SchraubeMaterial", e.VTR.GetMaterial()}});
  VKA_Bedienen(ed, "RB_VKA_BetonUngerissen", TBedienArt::Radio, true);
  VKA_Bedienen(ed, "Ch_VKA_Zugbewehrung", TBedienArt::Umschalten, true);
  VKA_Bedienen(ed, "Ch_VKA_Betondicke", TBedienArt::Umschalten, true, {{"TE_VKA_Betondicke", ""}});
  ASSERT_EQ(e.Beton.GetBeton(), "C30/37");
  ASSERT_FALSE(e.Beton.Getgerissen());
  ASSERT_TRUE(e.GetZugbewehrung());
  const float h = e.GetDicke();
  ASSERT_EQ(h, e.GetMinBetondicke());

  const TFolgen f = ed.Eingabe(karvelo::VKA_LastEingabe(karvelo::VKA_LastArt::Zug, 0), "10");
  ASSERT_EQ(e.ZugLast[0], 10);
  EXPECT_EQ(e.GetDicke(), h);
  const float minimum = e.GetMinBetondicke();
  ASSERT_GT(minimum, h);
  const TVKAErgebnis r = VKA_Ergebnis(e);
  ASSERT_TRUE(AlleAuslastungenHalten(r));
  EXPECT_FALSE(r.DickeOk);
  EXPECT_TRUE(r.Versagt());

  // The page.
  const TSeitenAnsicht* a = Ergebnisansicht(f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Texte.at("LB_VKA_Betondicke_min").Text, "\u2265 " + Runden(minimum, 0));
  EXPECT_EQ(a->Feldfarben.at("TE_VKA_Betondicke"), karvelo::FeldFarbeVon(false));
  EXPECT_TRUE(a->Sichtbar.at("GB_VKA_Betondeckung"));
  EXPECT_EQ(a->Lichter.at("I_VKA_Betondeckung"), karvelo::Ampel::Rot);
  for (const char* g : {"GB_VKA_U_Zug", "GB_VKA_U_Quer", "GB_VKA_U_Interaktion"}) {
    EXPECT_EQ(a->Gruppen.at(g).Bild, karvelo::Ampel::Gruen) << g;
  }

  // The report.
  karvelo::Dokument& d = ed.Projekt();
  const std::string text = Bericht(d, d.FM.AktuellIndex);
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  EXPECT_FALSE(Hat(text, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  const auto zeilen = karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, VKAText(111));
  ASSERT_EQ(zeilen.size(), 2u);  // the statics' summary and the short report's
  for (const karvelo::test::Berichtszeile& z : zeilen) {
    EXPECT_TRUE(Hat(z.Text, "h = " + Runden(h, 0) + " mm < h = " + Runden(minimum, 0) + " mm"))
        << z.Text;
    EXPECT_EQ(z.Marken, std::vector<std::string>{"HakenNegativ"});
  }
}

// The channel example holds only what the page shows and can change:
// "Attika Anschluss" holds stirrups and no shear bars (it held shear bars
// of 6 mm that the page showed greyed, without their diameter, and opened
// red with 6.9 "∞"), and opens green with a report whose proofs all hold.
TEST_F(SchienenBereicheTest, ChannelExampleHoldsNoShearBarsAndOpensGreen) {
  TProjektEditor ed;
  const int32_t k = Oeffnen(ed, ordner_.Kopie(karvelo::test::BeispielPfad(Beispiel::Schienen)),
                            "Attika Anschluss");
  ASSERT_GE(k, 0);
  EXPECT_TRUE(ed.LetzteDatei().Hinweise.empty()) << karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
  const TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
  EXPECT_TRUE(e.GetZugbewehrung());
  EXPECT_FALSE(e.GetQuerbewehrung());
  EXPECT_EQ(e.GetBewehrung_Durchmesser(), 0);
  const TVKAErgebnis r = VKA_Ergebnis(e);
  EXPECT_FALSE(r.Versagt());
  const TSeitenAnsicht p = ed.VKA_PlatteZeigen();
  EXPECT_FALSE(p.Haken.at("Ch_VKA_Querbewehrung"));
  EXPECT_FALSE(p.Aktiv.at("Ch_VKA_Querbewehrung"));
  EXPECT_FALSE(p.Sichtbar.at("CB_VKA_BewehrungDurchmesser"));
  const std::string text = Bericht(ed.Projekt(), k);
  EXPECT_TRUE(Hat(text, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  EXPECT_FALSE(Hat(text, "\u221E")) << text;
}

// Shear bars a file holds ("Konsole Achse A" with the box ticked and 8 mm
// bars): the page shows the box enabled and the diameter with its own value,
// the report proves them; unticking the box takes them away (diameter 0,
// 6.8 and 6.9 not required) and the page hides them again. The box without a
// diameter is refused, naming the diameter's line.
TEST_F(SchienenBereicheTest, ShearBarsOfAFileAreShownAndCanBeRemoved) {
  // Lines of "Konsole Achse A": 616 the bars' diameter, 630 their box.
  {
    TProjektEditor ed;
    ed.Oeffnen(SchienenDatei({{630, "-1"}}));
    ASSERT_TRUE(ed.LetzteDatei().Ok());
    const std::string h = karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
    EXPECT_TRUE(Hat(h, "„Konsole Achse A“ konnte nicht gelesen werden")) << h;
    EXPECT_TRUE(Hat(h, "Zeile 616: Durchmesser der Bewehrung = 0 liegt außerhalb")) << h;
    ed.Schliessen();
  }
  TProjektEditor ed;
  const int32_t k = Oeffnen(ed, SchienenDatei({{616, "8"}, {630, "-1"}}), "Konsole Achse A");
  ASSERT_GE(k, 0);
  EXPECT_TRUE(ed.LetzteDatei().Hinweise.empty()) << karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
  TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
  ASSERT_TRUE(e.GetQuerbewehrung());
  ASSERT_EQ(e.GetBewehrung_Durchmesser(), 8);
  TSeitenAnsicht p = ed.VKA_PlatteZeigen();
  EXPECT_TRUE(p.Haken.at("Ch_VKA_Querbewehrung"));
  EXPECT_TRUE(p.Aktiv.at("Ch_VKA_Querbewehrung"));
  EXPECT_TRUE(p.Sichtbar.at("CB_VKA_BewehrungDurchmesser"));
  EXPECT_TRUE(p.Aktiv.at("CB_VKA_BewehrungDurchmesser"));
  EXPECT_TRUE(p.Sichtbar.at("LB_VKA_BewehrungDurchmesser"));
  EXPECT_EQ(p.Listen.at("CB_VKA_BewehrungDurchmesser"), (std::vector<std::string>{"6", "8"}));
  EXPECT_EQ(p.AuswahlText.at("CB_VKA_BewehrungDurchmesser"), "8");
  const TVKAErgebnis mit = VKA_Ergebnis(e);
  ASSERT_GT(mit.Quer[8], 0);
  std::string text = Bericht(ed.Projekt(), k);
  EXPECT_TRUE(Hat(text, "\u2205 8 mm") || Hat(text, "8 mm")) << text;

  VKA_Bedienen(ed, "Ch_VKA_Querbewehrung", TBedienArt::Umschalten, false);
  EXPECT_FALSE(e.GetQuerbewehrung());
  EXPECT_EQ(e.GetBewehrung_Durchmesser(), 0);
  p = ed.VKA_PlatteZeigen();
  EXPECT_FALSE(p.Haken.at("Ch_VKA_Querbewehrung"));
  EXPECT_FALSE(p.Aktiv.at("Ch_VKA_Querbewehrung"));
  EXPECT_FALSE(p.Sichtbar.at("CB_VKA_BewehrungDurchmesser"));
  const TVKAErgebnis ohne = VKA_Ergebnis(e);
  EXPECT_EQ(ohne.Quer[8], 0);
  EXPECT_EQ(ohne.Quer[9], 0);
  text = Bericht(ed.Projekt(), k);
  const std::vector<karvelo::test::Beweis> beweise =
      karvelo::test::Beweise(ed.Projekt(), BerichtArt::Ankerschiene);
  for (const char* nr : {"6.8", "6.9"}) {
    const karvelo::test::Beweis* b = karvelo::test::BeweisMit(beweise, nr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Marken.empty()) << nr;
  }
  EXPECT_EQ(Hat(text, "Nicht alle Nachweise"), ohne.Versagt());
  ed.Schliessen();
}

// Values a file gives beyond what the standards cover. "Balkonplatte fest"
// of class C100/115 (line 780; EN 1992-4:2018 covers C12/15 to C90/105)
// opens with a note naming the line, its own group stands red on the page's
// overview and the summary names the class with a cross, ending "Nicht alle
// Nachweise" (it was proved "nach EN 1992-4:2018" with f_ck = 100 and ended
// "Alle Nachweise … erbracht!!"); C90/105 opens as before. "Attika
// Anschluss" (stirrups) with f_yk 0 (line 701) is refused by its line.
TEST_F(SchienenBereicheTest, ValuesBeyondTheStandardsAreRefusedOrFailByName) {
  for (const char* klasse : {"C100/115", "C90/105"}) {
    SCOPED_TRACE(klasse);
    const bool ausserhalb = std::string(klasse) == "C100/115";
    TProjektEditor ed;
    const int32_t k = Oeffnen(ed, SchienenDatei({{780, klasse}}), "Balkonplatte fest");
    ASSERT_GE(k, 0);
    const std::string h = karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
    if (ausserhalb) {
      EXPECT_TRUE(Hat(h,
                      "„Balkonplatte fest“ wurde geöffnet, bitte beachten Sie: Zeile 780: "
                      "die Betonfestigkeitsklasse C100/115 liegt außerhalb des "
                      "Anwendungsbereichs von EN 1992-4:2018 (C12/15 bis C90/105)"))
          << h;
    } else {
      EXPECT_TRUE(h.empty()) << h;
    }
    const TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
    ASSERT_EQ(e.Beton.GetBeton(), klasse);
    const TVKAErgebnis r = VKA_Ergebnis(e);
    ASSERT_TRUE(AlleAuslastungenHalten(r));
    EXPECT_EQ(r.Versagt(), ausserhalb);
    const TFolgen f = ed.Nachrechnen(Familie::VKA);
    const TSeitenAnsicht* a = Ergebnisansicht(f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Sichtbar.at("GB_VKA_Anwendungsbereich"), ausserhalb);
    EXPECT_EQ(a->Lichter.at("I_VKA_Anwendungsbereich"),
              ausserhalb ? karvelo::Ampel::Rot : karvelo::Ampel::Gruen);
    karvelo::Dokument& d = ed.Projekt();
    const std::string text = Bericht(d, k);
    EXPECT_EQ(Hat(text, "Nicht alle Nachweise nach EN 1992-4:2018"), ausserhalb) << text;
    const auto zeilen =
        karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, "Betonfestigkeitsklasse");
    ASSERT_EQ(zeilen.size(), ausserhalb ? 2u : 0u);
    for (const karvelo::test::Berichtszeile& z : zeilen) {
      EXPECT_TRUE(Hat(z.Text, VKAText(3264) + ":")) << z.Text;
      EXPECT_EQ(z.Marken, std::vector<std::string>{"HakenNegativ"});
    }
    EXPECT_EQ(Hat(text, "C100/115 > C90/105"), ausserhalb) << text;
    ed.Schliessen();
  }
  TProjektEditor ed;
  ed.Oeffnen(SchienenDatei({{701, "0"}}));
  ASSERT_TRUE(ed.LetzteDatei().Ok());
  const std::string h = karvelo::Join(ed.LetzteDatei().Hinweise, "\n");
  EXPECT_TRUE(Hat(h, "„Attika Anschluss“ konnte nicht gelesen werden")) << h;
  EXPECT_TRUE(Hat(h,
                  "Zeile 701: Streckgrenze der Bewehrung = 0 liegt außerhalb des zulässigen "
                  "Bereichs von 400 bis 600"))
      << h;
  karvelo::Dokument& d = ed.Projekt();
  for (auto& p : d.FM.Objekte) p->Drucken = true;
  const std::string text =
      karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Ankerschiene, ordner_);
  EXPECT_FALSE(Hat(text, "Attika Anschluss")) << text;
  ed.Schliessen();
}

// Smaller bounds. Stirrups of 20 mm ("Attika Anschluss", line 709): the
// 5.11 mandrel is 7 d_s (EN 1992-1-1, Table 8.1N; it printed 4 d_s for every
// diameter). c_1,2 of "Konsole Achse A" one below its minimum (line 607):
// its field turns orange as the other edges' do (it stayed white) and the
// summary names it. 5.11's beta_N = A_s,erf / A_s,vorh at 1,001 prints
// "1,001" (it printed "1,00").
TEST_F(SchienenBereicheTest, MandrelEdgeAcrossAndRatioOfAreasReadAsTheyStand) {
  {
    TProjektEditor ed;
    const int32_t k = Oeffnen(ed, SchienenDatei({{709, "20"}}), "Attika Anschluss");
    ASSERT_GE(k, 0);
    const TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
    ASSERT_EQ(e.GetBuegelBewehrung_Durchmesser(), 20);
    EXPECT_EQ(e.Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser(), 140);
    karvelo::Dokument& d = ed.Projekt();
    Bericht(d, k);
    const auto zeilen = karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, "7 * 20 mm");
    ASSERT_FALSE(zeilen.empty());
    EXPECT_TRUE(Hat(zeilen.front().Text, "D = 7 * d = 7 * 20 mm = 140 mm")) << zeilen.front().Text;
    EXPECT_TRUE(karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, "4 * 20 mm").empty());
    ed.Schliessen();
  }
  {
    TSchieneFertigteil probe;
    probe.SchieneSetzen("VKA-CE 28/15", 300);
    const float minimum = probe.VKA.GetMinRandabstand2();
    const std::string wert = Runden(minimum - 1, 0);
    TProjektEditor ed;
    const int32_t k = Oeffnen(ed, SchienenDatei({{607, wert}}), "Konsole Achse A");
    ASSERT_GE(k, 0);
    ASSERT_EQ(ed.Projekt().FM.Aktuell().GetRandabstand_c_12(), minimum - 1);
    const TFolgen f = ed.Nachrechnen(Familie::VKA);
    const TSeitenAnsicht* a = Ergebnisansicht(f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Feldfarben.at("TE_VKA_c_12"), karvelo::FeldFarbeVon(false));
    EXPECT_EQ(a->Feldfarben.at("TE_VKA_c_11"), karvelo::FeldFarbeVon(true));
    karvelo::Dokument& d = ed.Projekt();
    Bericht(d, k);
    const auto zeilen = karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, VKAText(111));
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_TRUE(Hat(zeilen.front().Text, "c = " + wert + " mm < c = " + Runden(minimum, 0)))
        << zeilen.front().Text;
    ed.Schliessen();
  }
  {
    karvelo::Dokument d;
    TSchieneFertigteil& e = d.FM[0];
    e.SetZugbewehrung(true);
    e.SetguteVerbundbedingung(true);
    // 5.10 grows linearly with the tension: scale it to 1,001.
    e.Neuberechnen();
    const float u0 = e.Stahlversagen_Zusatzbewehrung_Nachweis();
    ASSERT_GT(u0, 0);
    e.Staendige_ZugLasten[0] *= 1.001f / u0;
    e.Neuberechnen();
    const float beta = e.Stahlversagen_Zusatzbewehrung_Nachweis();
    ASSERT_GT(beta, 1.0005f);
    ASSERT_LT(beta, 1.0015f);
    d.FM[0].Drucken = true;
    karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Ankerschiene, ordner_);
    const auto zeilen = karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, "{5.10 ");
    ASSERT_FALSE(zeilen.empty());
    EXPECT_TRUE(Hat(zeilen.front().Text, "= 1,001 =")) << zeilen.front().Text;
  }
}

}  // namespace
