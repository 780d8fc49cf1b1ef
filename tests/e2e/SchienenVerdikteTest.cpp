// The verdicts of the anchor-channel report as the print command writes
// them, read back with poppler, for the cases in which the report once
// contradicted the loads or its own numbers:
//
// - the channel example with every shear load reversed and ten times as
//   large (built in the model: the file reader refuses such loads, naming
//   the line): the shear proofs verify the load, none says there is none;
// - a channel the screws only press into the concrete: the tension proofs
//   say so, neither "no tension load" nor "not required";
// - shear bars anchored over less than 4 d_s in the breakout body: 6.9
//   prints "<" and fails;
// - shear bars anchored over less than 4 d_s: 6.9 prints the quotient its
//   forces give, and the anchorage line carries the failure;
// - supplementary reinforcement alone (the pry-out flag): the cone is proved
//   and counted as without it, in the default element and in the example
//   "Sturz Einfahrt" edited through the page until its cone fails, whose
//   page then shows red and whose report ends "Nicht alle Nachweise";
// - an interaction just above its limit: "1,00x > 1,0", never "1,00 <= 1,0";
// - a file whose partial factors are 0, or whose design loads stand beside
//   variable loads the page hides: those elements are refused by name, and
//   the report never tells of them that they have no load.
// Every report these tests write is read back for its marks as well
// (MarkenPruefen): each proof ends with the mark of the model's verdict, and
// no proof prints a mark where it says that it is not required. The values
// asked for come from the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/Ampel.h"
#include "core/Hilfsfunktionen.h"
#include "core/Resources.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/Bedienung.h"
#include "pages/ProjektEditor.h"
#include "pages/StandardObjekte.h"
#include "pages/VKA_Ansicht.h"
#include "pages/VKA_Eingaben.h"
#include "report/Berichte.h"
#include "report/PdfWriter.h"
#include "report/vka/VKAText.h"
#include "tests/e2e/Beispielprojekte.h"
#include "tests/e2e/E2EHilfen.h"
#include "tests/e2e/MarkenPruefung.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::BerichtArt;
using karvelo::test::Beispiel;

class SchienenVerdikteTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override {
    globals_.InHouse();
    karvelo::StandardObjekteBenennen(d_);
  }

  // The channel report's text, every section, every element ticked.
  std::string Bericht() {
    for (auto& p : d_.FM.Objekte) p->Drucken = true;
    return karvelo::test::BerichtAllerAbschnitte(d_, BerichtArt::Ankerschiene, ordner_);
  }

  // Only element i of the example stays (its report then holds one
  // summary).
  void NurElement(std::size_t i) {
    auto e = std::move(d_.FM.Objekte.at(i));
    d_.FM.Objekte.clear();
    d_.FM.Objekte.push_back(std::move(e));
    d_.FM.AktuellIndex = 0;
  }

  static bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
  }

  // The channel page shows the current element of the editor.
  static void Zeigen(karvelo::TProjektEditor& ed) { (void)ed.VKA_PlatteZeigen(); }

  // A click that ticks the box `name` of the channel page; its edit (where
  // it has one) holds editText.
  static karvelo::TFolgen Ankreuzen(karvelo::TProjektEditor& ed, const std::string& name,
                                    const std::string& editText) {
    for (const karvelo::TBedienung& b : karvelo::VKA_Bedienungen()) {
      if (b.Control != name || b.Art != karvelo::TBedienArt::Umschalten) continue;
      karvelo::TBedienEreignis ereignis;
      ereignis.Haken = true;
      ereignis.FeldText = [editText](const std::string&) { return editText; };
      ereignis.FeldIndex = [](const std::string&) { return -1; };
      ereignis.FeldHaken = [](const std::string&) { return true; };
      ereignis.FeldAktiv = [](const std::string&) { return true; };
      return ed.Bedienen(karvelo::Familie::VKA, b, ereignis, karvelo::DialogAufrufe{});
    }
    ADD_FAILURE() << "no box " << name;
    return karvelo::TFolgen{};
  }

  // The channel page's view of a command's recalculation, or nullptr.
  static const karvelo::TSeitenAnsicht* Ergebnisansicht(const karvelo::TFolgen& f) {
    for (const auto& [familie, a] : f.Ansichten) {
      if (familie == karvelo::Familie::VKA && a.Gruppen.count("GB_VKA_U_Zug") != 0) return &a;
    }
    return nullptr;
  }

  karvelo::Dokument d_;
  karvelo::test::Arbeitsordner ordner_;
};

using karvelo::test::Beweis;
using karvelo::test::BeweisMit;

std::vector<Beweis> Beweise(const karvelo::Dokument& d) {
  return karvelo::test::Beweise(d, BerichtArt::Ankerschiene);
}

// Every shear load of the example times -10.
void QuerUmkehren(TSchieneFertigteil& e) {
  for (auto* l : {&e.Staendige_QuerLasten, &e.Veraenderliche_QuerLasten}) {
    for (float& v : *l) v *= -10;
  }
  e.Neuberechnen();
}

TEST_F(SchienenVerdikteTest, ReversedShearIsVerifiedAndTheReaderRefusesIt) {
  karvelo::test::BeispielFuellen(d_, Beispiel::Schienen);
  // The file: every element refused, each with the line of its first
  // reversed load.
  {
    std::vector<std::string> z =
        karvelo::DateiZeilen(karvelo::test::BeispielDateiText(Beispiel::Schienen));
    for (std::size_t i = 0; i + 5 < z.size(); ++i) {
      if (z[i].rfind("$_Last_", 0) != 0) continue;
      for (const std::size_t k : {i + 4, i + 5}) {
        float v = 0;
        if (karvelo::ParseDecimal(z[k], v) && v != 0) z[k] = ZahlText(-10.0 * v);
      }
    }
    karvelo::Dokument offen;
    const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "schienen.krv");
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(e.Hinweise.size(), d_.FM.Objekte.size());
    for (std::size_t i = 0; i < e.Hinweise.size(); ++i) {
      const std::string& h = e.Hinweise[i];
      // Design loads take what the page makes of two characteristic ones.
      const float max = d_.FM[static_cast<int32_t>(i)].MaxEingabeLast(false);
      EXPECT_TRUE(karvelo::Contains(h, "Querlast der Schraube")) << h;
      EXPECT_TRUE(karvelo::Contains(
          h, "liegt außerhalb des zulässigen Bereichs von 0 bis " + ZahlText(max)))
          << h;
    }
  }
  // The report of the reversed elements.
  for (auto& e : d_.FM.Objekte) QuerUmkehren(*e);
  const TSchieneFertigteil& erstes = d_.FM[0];
  const TVKAErgebnis r = VKA_Ergebnis(erstes);
  ASSERT_LT(erstes.GerichteteQuerLast(0), 0);
  ASSERT_GT(r.Quer[1], 0);
  NurElement(0);
  const std::string text = Bericht();
  EXPECT_FALSE(Hat(text, VKAText(3400))) << text;
  // 6.1 verifies the largest screw shear, by its magnitude.
  EXPECT_TRUE(Hat(text, Runden(erstes.QuerLast[0], 2) + " kN")) << text;
  // Every shear proof that needs no lever arm stands in the summary with the
  // model's percentage.
  for (const std::size_t k : {1, 2, 3, 4, 6, 7}) {
    SCOPED_TRACE(k);
    ASSERT_GT(r.Quer[k], 0);
    EXPECT_TRUE(
        Hat(text, karvelo::ProzentVon(r.Quer[k], 1.0f, karvelo::kProzentOhneLeerzeichen).Text));
  }
  bool fehlt = false;
  for (const float u : r.ZugZusammenfassung())
    fehlt = fehlt || karvelo::AuslastungUeberschritten(u, 1);
  for (const float u : r.Quer) fehlt = fehlt || karvelo::AuslastungUeberschritten(u, 1);
  for (int32_t k = 1; k < 5; ++k)
    fehlt = fehlt || karvelo::AuslastungUeberschritten(r.Inter[static_cast<std::size_t>(k)],
                                                       r.InterGrenze[static_cast<std::size_t>(k)]);
  EXPECT_EQ(Hat(text, "Nicht alle Nachweise"), fehlt);
}

TEST_F(SchienenVerdikteTest, PressedChannelSaysItIsPressed) {
  karvelo::test::BeispielFuellen(d_, Beispiel::Schienen);
  NurElement(0);
  TSchieneFertigteil& e = d_.FM[0];
  for (auto* l : {&e.Staendige_ZugLasten, &e.Veraenderliche_ZugLasten}) {
    for (float& v : *l) v = -v;
  }
  e.Neuberechnen();
  ASSERT_TRUE(e.NurDruck());
  const std::string text = Bericht();
  EXPECT_TRUE(Hat(text, VKAText(3301))) << text;
  EXPECT_FALSE(Hat(text, VKAText(3300))) << text;
  EXPECT_TRUE(Hat(text, VKAText(3219))) << text;
  // The shear is verified as before.
  EXPECT_FALSE(Hat(text, VKAText(3400)));
}

TEST_F(SchienenVerdikteTest, ShearBarsBelowTheirMinimumAnchorageFailProof69) {
  TSchieneFertigteil& e = d_.FM[0];
  e.SetDicke(200);
  e.SetQuerbewehrung(true);
  e.SetBewehrung_Durchmesser(8);
  e.Neuberechnen();
  ASSERT_FALSE(e.Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend());
  ASSERT_TRUE(std::isinf(VKA_Ergebnis(e).Quer[9]));
  const float quotient = e.Querlast_Verbundversagen_Zusatzbewehrung_Quotient();
  ASSERT_TRUE(std::isfinite(quotient));
  const std::string text = Bericht();
  const std::string l1 = Runden(e.Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe(), 2);
  EXPECT_TRUE(Hat(text, l1 + " mm < 4 * d")) << text;
  EXPECT_TRUE(Hat(text, "0,75 * 45 mm")) << text;
  // The utilisation line: the quotient the forces above and below its
  // fraction give (it once read "= ∞").
  EXPECT_TRUE(Hat(text, "\u03B2N = = = " + Runden(quotient, 2))) << text;
  EXPECT_FALSE(Hat(text, "\u03B2N = = = \u221E")) << text;
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise"));
  // The proof fails by its anchorage line: a cross there.
  const std::vector<Beweis> beweise = Beweise(d_);
  const Beweis* b = BeweisMit(beweise, "6.9");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(std::find(b->Marken.begin(), b->Marken.end(), "HakenNegativ"), b->Marken.end());
}

// The default element made on the channel page as an engineer would: the
// thickness ticked at 200 mm, shear bars ticked (6 mm), 0,5 kN design
// shear. The bars are anchored over less than 4 d_s: 6.9 fails. Its
// anchorage line carries the cross, and so does its utilisation line,
// whose quotient 0,67 lies below 1 (it carried a green tick: the last line
// an engineer reads said the proof holds, beside a summary of "∞" and
// "Nicht alle Nachweise").
TEST_F(SchienenVerdikteTest, ShortShearBarsMadeOnThePageEndProof69WithTheCross) {
  using karvelo::Familie;
  karvelo::TProjektEditor ed;
  ed.Waehlen(Familie::VKA, 0);
  Zeigen(ed);
  Ankreuzen(ed, karvelo::VKA_RandHaken(karvelo::VKA_Rand::h), "200");
  Ankreuzen(ed, "Ch_VKA_Querbewehrung", "");
  ed.Eingabe(karvelo::VKA_LastEingabe(karvelo::VKA_LastArt::Quer, 0), Runden(0.5f, 1));
  const TSchieneFertigteil& e = ed.Projekt().FM.Aktuell();
  ASSERT_EQ(e.VKA.GetName(), "VKA-CE 28/15");
  ASSERT_EQ(e.GetDicke(), 200);
  ASSERT_TRUE(e.GetQuerbewehrung());
  ASSERT_EQ(e.GetBewehrung_Durchmesser(), 6);
  ASSERT_EQ(e.QuerLast[0], 0.5f);
  ASSERT_FALSE(e.Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend());
  ASSERT_TRUE(std::isinf(VKA_Ergebnis(e).Quer[9]));
  const float quotient = e.Querlast_Verbundversagen_Zusatzbewehrung_Quotient();
  ASSERT_GT(quotient, 0);
  ASSERT_LT(quotient, 1);

  karvelo::Dokument& d = ed.Projekt();
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) d.FM[i].Drucken = i == d.FM.AktuellIndex;
  const std::string text =
      karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Ankerschiene, ordner_);
  const std::string l1 = Runden(e.Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe(), 2);
  EXPECT_TRUE(Hat(text, l1 + " mm < 4 * d")) << text;
  EXPECT_TRUE(Hat(text, "\u03B2N = = = " + Runden(quotient, 2))) << text;
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise")) << text;
  // The marks as laid out: the cross on the anchorage line and on the β
  // line, which ends the proof.
  const std::vector<Beweis> beweise = Beweise(d);
  const Beweis* b = BeweisMit(beweise, "6.9");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->Marken.size(), 2u) << karvelo::Join(b->MarkenZeilen, "\n");
  EXPECT_TRUE(Hat(b->MarkenZeilen[0], "<")) << b->MarkenZeilen[0];
  EXPECT_EQ(b->Marken[0], "HakenNegativ");
  EXPECT_TRUE(Hat(b->MarkenZeilen[1], "\u03B2")) << b->MarkenZeilen[1];
  EXPECT_TRUE(Hat(b->MarkenZeilen[1], Runden(quotient, 2))) << b->MarkenZeilen[1];
  EXPECT_EQ(b->Marken[1], "HakenNegativ");
}

// Every element of the channel example with a stirrup diameter of 8 mm
// where it has no tension reinforcement and a bar diameter of 6 mm where it
// has no shear reinforcement (a file can hold that; the page sets the
// diameter to 0 with the box). No proof takes reinforcement the element does
// not have: 5.10, 5.11, 6.8 and 6.9 say that none is used, without a mark,
// and every element keeps its verdict ("Konsole Achse A" once had its
// stirrups proved at 5,5 %, a crossed 5.11 and "Alle Nachweise … erbracht",
// and shear bars without the box failed 6.9 with "∞").
TEST_F(SchienenVerdikteTest, ReinforcementDiametersWithoutTheirBoxesProveNothing) {
  karvelo::test::BeispielFuellen(d_, Beispiel::Schienen);
  std::vector<bool> versagt;
  int32_t ohneZug = 0, ohneQuer = 0;
  for (auto& p : d_.FM.Objekte) {
    TSchieneFertigteil& e = *p;
    versagt.push_back(VKA_Ergebnis(e).Versagt());
    if (!e.GetZugbewehrung()) {
      e.SetBuegelBewehrung_Durchmesser(8);
      ++ohneZug;
    }
    if (!e.GetQuerbewehrung()) {
      e.SetBewehrung_Durchmesser(6);
      ++ohneQuer;
    }
    e.Neuberechnen();
  }
  ASSERT_GT(ohneZug, 0);
  ASSERT_GT(ohneQuer, 0);
  int32_t erbracht = 0;
  for (std::size_t i = 0; i < d_.FM.Objekte.size(); ++i) {
    const TSchieneFertigteil& e = *d_.FM.Objekte[i];
    SCOPED_TRACE(e.PlattenName);
    const TVKAErgebnis r = VKA_Ergebnis(e);
    EXPECT_EQ(r.Versagt(), versagt[i]);
    if (!e.GetZugbewehrung()) {
      EXPECT_EQ(r.Zug[9], 0);
      EXPECT_EQ(r.Zug[10], 0);
    }
    if (!e.GetQuerbewehrung()) {
      EXPECT_EQ(r.Quer[8], 0);
      EXPECT_EQ(r.Quer[9], 0);
    }
    erbracht += r.Versagt() ? 0 : 1;
  }
  ASSERT_GT(erbracht, 0);
  const std::string text = Bericht();  // its marks are checked against the verdicts
  const auto anzahl = [&text](const std::string& teil) {
    int32_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
  };
  // Each element's summary closes its statics and its short report.
  EXPECT_EQ(anzahl("Alle Nachweise nach EN 1992-4:2018 wurden erbracht"), 2 * erbracht);
  EXPECT_EQ(anzahl("Nicht alle Nachweise"), 2 * (d_.FM.Anzahl() - erbracht));
  // "Nicht erforderlich, da keine Zusatzbewehrung vorhanden" under 5.10,
  // 5.11, 6.8 and 6.9 of each element without the reinforcement.
  EXPECT_GE(anzahl(VKAText(3380)), 2 * ohneZug + 2 * ohneQuer) << text;
  const std::vector<Beweis> beweise = Beweise(d_);
  for (const char* nr : {"5.10", "5.11"}) {
    for (int32_t k = 0; k < d_.FM.Anzahl(); ++k) {
      if (d_.FM[k].GetZugbewehrung()) continue;
      const Beweis* b = BeweisMit(beweise, nr, k);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->Marken.empty()) << nr << " " << d_.FM[k].PlattenName;
    }
  }
}

// The pry-out reinforcement alone (it reduces k8 of 6.6) does not take the
// cone: 5.7 is proved in full with its mark, counted in the summary and in
// the closing sentence (it once printed "Nicht erforderlich" above the full
// proof and its cross, left the cone out of the summary and ended "Alle
// Nachweise … wurden erbracht!!").
TEST_F(SchienenVerdikteTest, SupplementaryReinforcementAloneStillProvesTheCone) {
  TSchieneFertigteil& e = d_.FM[0];
  e.SetZusatzBewehrung(true);
  e.Staendige_ZugLasten[0] = 30;  // a cone that fails
  e.Neuberechnen();
  const TVKAErgebnis r = VKA_Ergebnis(e);
  ASSERT_GT(r.Zug[6], 1.03f);
  const std::string text = Bericht();
  EXPECT_FALSE(Hat(text, "Nicht erforderlich nach EN 1992-4:2018, 7.4.1.2(1)")) << text;
  EXPECT_TRUE(
      Hat(text, karvelo::ProzentVon(r.Zug[6], 1.0f, karvelo::kProzentOhneLeerzeichen).Text));
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  EXPECT_FALSE(Hat(text, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  const std::vector<Beweis> beweise = Beweise(d_);
  const Beweis* kegel = BeweisMit(beweise, "5.7");
  ASSERT_NE(kegel, nullptr);
  EXPECT_EQ(kegel->Marken, std::vector<std::string>{"HakenNegativ"});
}

// The example "Sturz Einfahrt" (pry-out reinforcement set in the file)
// edited through the channel page as an engineer would: splitting
// reinforcement ticked, c1,1 = 75 mm, the end distance e2,1 = 50 mm ticked
// and entered, 17 kN tension on each of the four screws. Its cone fails:
// the page shows the tension overview red with the cone's percentage, the
// report proves the cone with a cross, lists it in the summary and ends
// "Nicht alle Nachweise" (it once showed 95,6 % green and ended "Alle
// Nachweise … wurden erbracht!!").
TEST_F(SchienenVerdikteTest, LintelEditedOnThePageUntilItsConeFailsReadsRedAndFailed) {
  using karvelo::Familie;
  karvelo::TProjektEditor ed;
  ed.Oeffnen(ordner_.Kopie(karvelo::test::BeispielPfad(Beispiel::Schienen)));
  ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
  karvelo::Dokument& d = ed.Projekt();
  int32_t sturz = -1;
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) {
    if (d.FM[i].PlattenName == "Sturz Einfahrt") sturz = i;
  }
  ASSERT_GE(sturz, 0);
  ed.Waehlen(Familie::VKA, sturz);
  TSchieneFertigteil& e = d.FM.Aktuell();
  ASSERT_TRUE(e.GetZusatzBewehrung());
  ASSERT_TRUE(e.GetDesignLasten());
  Zeigen(ed);
  Ankreuzen(ed, "Ch_VKA_Spaltzugbewehrung", "");
  ed.Eingabe(karvelo::VKA_RandEingabe(karvelo::VKA_Rand::c_11), "75");
  Ankreuzen(ed, karvelo::VKA_RandHaken(karvelo::VKA_Rand::e_21), "");
  ed.Eingabe(karvelo::VKA_RandEingabe(karvelo::VKA_Rand::e_21), "50");
  karvelo::TFolgen letzte;
  for (int32_t i = 0; i < 4; ++i)
    letzte = ed.Eingabe(karvelo::VKA_LastEingabe(karvelo::VKA_LastArt::Zug, i), "17");
  ASSERT_TRUE(e.GetSpaltzugbewehrung());
  ASSERT_EQ(e.GetRandabstand_c_11(), 75);
  ASSERT_EQ(e.GetRandabstand_e_21(), 50);
  ASSERT_EQ(e.ZugLast, (std::vector<float>{17, 17, 17, 17}));

  // The model: the cone fails and governs the tension overview.
  const TVKAErgebnis r = VKA_Ergebnis(e);
  ASSERT_GT(r.Zug[6], 1.03f);
  EXPECT_EQ(r.MaxZug, r.Zug[6]);
  // The page: the view of the last edit's recalculation.
  const karvelo::TSeitenAnsicht* ansicht = Ergebnisansicht(letzte);
  ASSERT_NE(ansicht, nullptr);
  const karvelo::ErgebnisZeile& uebersicht = ansicht->Gruppen.at("GB_VKA_U_Zug");
  EXPECT_EQ(uebersicht.Bild, karvelo::Ampel::Rot);
  EXPECT_EQ(uebersicht.Wert, karvelo::ProzentVon(r.Zug[6], 1.0f, {1, true, true}).Text);
  EXPECT_EQ(ansicht->Gruppen.at("GB_VKA_Zug_KegelBetonausbruch").Bild, karvelo::Ampel::Rot);

  // The report of the element alone.
  for (int32_t i = 0; i < d.FM.Anzahl(); ++i) d.FM[i].Drucken = i == sturz;
  const std::string text =
      karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Ankerschiene, ordner_);
  EXPECT_FALSE(Hat(text, VKAText(3351) + " EN 1992-4:2018, 7.4.1.2(1)")) << text;
  EXPECT_TRUE(Hat(text, "= " + Runden(r.Zug[6], 2))) << text;
  EXPECT_TRUE(
      Hat(text, karvelo::ProzentVon(r.Zug[6], 1.0f, karvelo::kProzentOhneLeerzeichen).Text));
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  EXPECT_FALSE(Hat(text, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
  const std::vector<Beweis> beweise = Beweise(d);
  const Beweis* kegel = BeweisMit(beweise, "5.7");
  ASSERT_NE(kegel, nullptr);
  EXPECT_EQ(kegel->Marken, std::vector<std::string>{"HakenNegativ"});
  ed.Schliessen();
}

// Edges and thicknesses below the channel's minima, read from the channel
// example as a file can hold them: "Sturz Einfahrt" (VKA-CE 50/31, h_min =
// 130 mm) 74 mm thick, "Balkonplatte fest" (VKA-CE 40/25) with c_1,1 = 49
// mm (minimum 50) or 109 mm thick (minimum 110). The reader keeps the
// values; the page shows the cover check red on its overview; the report
// names the value below its minimum with the cross in the summary and ends
// "Nicht alle Nachweise" (it proved everything and ended "Alle Nachweise …
// erbracht!!", an anchorage of 99 mm in a member of 74 mm).
TEST_F(SchienenVerdikteTest, EdgeOrThicknessBelowTheChannelsMinimumFailsTheElementByName) {
  using karvelo::Familie;
  struct Fall {
    const char* element;
    int32_t zeile;  // the line of the value after the element's "$_BetonGeo"
    const char* wert;
    const char* benannt;  // what the summary's line names
  };
  const Fall faelle[] = {
      {"Sturz Einfahrt", 5, "74", "h = 74 mm < h = 130 mm"},
      {"Balkonplatte fest", 1, "49", "c = 49 mm < c = 50 mm"},
      {"Balkonplatte fest", 5, "109", "h = 109 mm < h = 110 mm"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.element) + " " + f.wert);
    std::vector<std::string> z =
        karvelo::DateiZeilen(karvelo::test::BeispielDateiText(Beispiel::Schienen));
    std::size_t i = 0;
    while (i + 1 < z.size() && !(z[i] == "$Plattendaten" && z[i + 1] == f.element)) ++i;
    while (i < z.size() && z[i] != "$_BetonGeo") ++i;
    ASSERT_LT(i + 5, z.size());
    z[i + static_cast<std::size_t>(f.zeile)] = f.wert;
    const std::string pfad = ordner_.Pfad("schienen.krv");
    {
      std::ofstream out(pfad, std::ios::binary);
      out << karvelo::ZeilenAlsDatei(z);
    }

    karvelo::TProjektEditor ed;
    ed.Oeffnen(pfad);
    ASSERT_TRUE(ed.LetzteDatei().Ok()) << ed.LetzteDatei().Meldung;
    karvelo::Dokument& d = ed.Projekt();
    int32_t k = -1;
    for (int32_t n = 0; n < d.FM.Anzahl(); ++n) {
      if (d.FM[n].PlattenName == f.element) k = n;
    }
    ASSERT_GE(k, 0);
    ed.Waehlen(Familie::VKA, k);
    Zeigen(ed);
    const TSchieneFertigteil& e = d.FM.Aktuell();
    // The value as read, nothing raised.
    float gelesen = 0;
    ASSERT_TRUE(karvelo::ParseDecimal(f.wert, gelesen));
    EXPECT_EQ(f.zeile == 1 ? e.GetRandabstand_c_11() : e.GetDicke(), gelesen);
    const TVKAErgebnis r = VKA_Ergebnis(e);
    ASSERT_FALSE(r.RandKontrolle);
    ASSERT_TRUE(r.Versagt());

    // The page: the cover check stands red on the overview.
    const karvelo::TFolgen folgen = ed.Nachrechnen(Familie::VKA);
    const karvelo::TSeitenAnsicht* ansicht = Ergebnisansicht(folgen);
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->Sichtbar.at("GB_VKA_Betondeckung"));
    EXPECT_EQ(ansicht->Lichter.at("I_VKA_Betondeckung"), karvelo::Ampel::Rot);
    EXPECT_EQ(ansicht->Texte.at("LB_VKA_Betondeckung_Kontrolle").Text, VKAText(111));

    // The report of the element alone.
    for (int32_t n = 0; n < d.FM.Anzahl(); ++n) d.FM[n].Drucken = n == k;
    const std::string text =
        karvelo::test::BerichtAllerAbschnitte(d, BerichtArt::Ankerschiene, ordner_);
    EXPECT_TRUE(Hat(text, "Nicht alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
    EXPECT_FALSE(Hat(text, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht")) << text;
    EXPECT_TRUE(Hat(text, VKAText(111) + ":")) << text;
    // The summary's line (once in the statics, once in the short report):
    // the value below its minimum (their indices stand lower), with the
    // cross.
    const auto zeilen = karvelo::test::ZeilenMit(d, BerichtArt::Ankerschiene, VKAText(111));
    ASSERT_EQ(zeilen.size(), 2u);
    for (const karvelo::test::Berichtszeile& zeile : zeilen) {
      EXPECT_TRUE(Hat(zeile.Text, f.benannt)) << zeile.Text;
      EXPECT_EQ(zeile.Marken, std::vector<std::string>{"HakenNegativ"});
    }
    ed.Schliessen();
  }
}

// A proof of chapter 5 or 6 just above its limit prints the decimals that
// show the excess beside its red warning (it printed "= 1,00"); just below,
// two decimals beside the tick. The tension scaled to 1,001 and 0,999 of
// the pull-out resistance (5.6), the shear to those of the screw's steel
// (6.1).
TEST_F(SchienenVerdikteTest, ProofsAtTheirLimitPrintTheSideTheyLieOn) {
  struct Fall {
    const char* nummer;
    float soll;
    const char* gedruckt;
    const char* marke;
  };
  const Fall faelle[] = {{"5.6", 1.001f, "1,001", "WarnungRot"},
                         {"5.6", 0.999f, "1,00", "HakenPositiv"},
                         {"6.1", 1.001f, "1,001", "WarnungRot"},
                         {"6.1", 0.999f, "1,00", "HakenPositiv"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.nummer) + " at " + f.gedruckt);
    TSchieneFertigteil& e = d_.FM[0];
    e.Staendige_ZugLasten[0] = 3;  // the default element's loads
    e.Staendige_QuerLasten[0] = 1.5f;
    const bool zug = f.nummer[0] == '5';
    const auto u = [&e, zug] {
      e.Neuberechnen();
      const TVKAErgebnis r = VKA_Ergebnis(e);
      return zug ? r.Zug[5] : r.Quer[1];
    };
    float& last = zug ? e.Staendige_ZugLasten[0] : e.Staendige_QuerLasten[0];
    // Linear in the load: scale it, then correct the rounding of the float.
    last *= f.soll / u();
    for (int32_t i = 0; i < 3 && std::fabs(u() - f.soll) > 2e-5f; ++i) last *= f.soll / u();
    const float wert = u();
    ASSERT_NEAR(wert, f.soll, 2e-4f);
    Bericht();  // its marks are checked against the verdicts
    const std::vector<Beweis> beweise = Beweise(d_);
    const Beweis* b = BeweisMit(beweise, f.nummer);
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(b->Marken.empty());
    EXPECT_EQ(b->Marken.back(), f.marke);
    // The β line ends with the utilisation as printed.
    const std::string& zeile = b->MarkenZeilen.back();
    EXPECT_EQ(zeile.substr(zeile.rfind(' ') + 1), f.gedruckt) << zeile;
  }
}

TEST_F(SchienenVerdikteTest, InteractionJustAboveItsLimitPrintsTheExcess) {
  TSchieneFertigteil& e = d_.FM[0];
  // The screw's interaction 7.1 grows with the square of the loads: scale
  // them to 1,002.
  e.Neuberechnen();
  const float u0 = VKA_Ergebnis(e).Inter[2];
  ASSERT_GT(u0, 0);
  const float f = std::sqrt(1.002f / u0);
  e.Staendige_ZugLasten[0] *= f;
  e.Staendige_QuerLasten[0] *= f;
  e.Neuberechnen();
  const float u = VKA_Ergebnis(e).Inter[2];
  ASSERT_GT(u, 1.0005f);
  ASSERT_LT(u, 1.0045f);
  const std::string text = Bericht();
  EXPECT_TRUE(Hat(text, Runden(u, 3) + " > " + Runden(1.0f, 1))) << text;
  EXPECT_FALSE(Hat(text, "1,00 \u2264 1,0")) << text;
}

TEST_F(SchienenVerdikteTest, FactorsZeroAndHiddenVariableLoadsAreRefusedOrDroppedByName) {
  std::vector<std::string> z =
      karvelo::DateiZeilen(karvelo::test::BeispielDateiText(Beispiel::Schienen));
  // The first line `text` in the block of the element `name`.
  const auto zeile = [&z](const std::string& name, const std::string& text) {
    std::size_t i = 0;
    while (i + 1 < z.size() && !(z[i] == "$Plattendaten" && z[i + 1] == name)) ++i;
    while (i < z.size() && z[i] != text) ++i;
    return i;
  };
  // "Konsole Achse A" (characteristic loads) with both factors 0: its loads
  // of 1,2 to 2 kN would be none. "Balkonplatte fest" (design loads) with
  // 2 kN in the hidden variable tension of its first screw as its only load:
  // it would read as having none. "Sturz Einfahrt" (design loads) with 17 kN
  // there beside its design loads: no check takes it, it is dropped.
  const std::size_t beiwert = zeile("Konsole Achse A", "$_BeiwertLast");
  const std::size_t balkon = zeile("Balkonplatte fest", "$_Last_0");
  const std::size_t last = zeile("Sturz Einfahrt", "$_Last_0");
  ASSERT_LT(last, z.size());
  z[beiwert + 1] = "0";
  z[beiwert + 2] = "0";
  for (std::size_t slot = 0; slot < 4; ++slot) {
    z[balkon + 6 * slot + 3] = "0";
    z[balkon + 6 * slot + 5] = "0";
  }
  z[balkon + 2] = "2";
  z[last + 2] = "17";
  karvelo::Dokument offen;
  karvelo::StandardObjekteBenennen(offen);
  const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 3u) << karvelo::Join(e.Hinweise, "\n");
  const std::string zeileG =
      "Zeile " + std::to_string(beiwert + 2) + " (Teilsicherheitsbeiwert der ständigen Last)";
  const std::string zeileB =
      "Zeile " + std::to_string(balkon + 3) + " (veränderliche Zuglast der Schraube 1)";
  const std::string zeileQ =
      "Zeile " + std::to_string(last + 3) + " (veränderliche Zuglast der Schraube 1)";
  EXPECT_TRUE(Hat(e.Hinweise[0], "„Konsole Achse A“")) << e.Hinweise[0];
  EXPECT_TRUE(Hat(e.Hinweise[0], zeileG + ": „0“ liegt außerhalb")) << e.Hinweise[0];
  EXPECT_TRUE(Hat(e.Hinweise[1], "„Balkonplatte fest“ konnte nicht gelesen werden"))
      << e.Hinweise[1];
  EXPECT_TRUE(Hat(e.Hinweise[1], zeileB + ": „2“")) << e.Hinweise[1];
  EXPECT_TRUE(Hat(e.Hinweise[2], "„Sturz Einfahrt“ wurde beim Öffnen angepasst")) << e.Hinweise[2];
  EXPECT_TRUE(Hat(e.Hinweise[2], zeileQ + ": 0 statt 17 aus der Datei")) << e.Hinweise[2];
  // The report of what opened: the other elements, none of them without a
  // load; "Sturz Einfahrt" with its design loads only.
  ASSERT_EQ(offen.FM.Anzahl(), 3);
  const TSchieneFertigteil& sturz = offen.FM[1];
  ASSERT_EQ(sturz.PlattenName, "Sturz Einfahrt");
  EXPECT_EQ(sturz.ZugLast, (std::vector<float>{5, 5, 5, 5}));
  for (auto& p : offen.FM.Objekte) p->Drucken = true;
  const std::string text =
      karvelo::test::BerichtAllerAbschnitte(offen, BerichtArt::Ankerschiene, ordner_);
  for (const char* name : {"Konsole Achse A", "Balkonplatte fest"}) EXPECT_FALSE(Hat(text, name));
  for (const char* name : {"Attika Anschluss", "Sturz Einfahrt", "Treppenpodest"})
    EXPECT_TRUE(Hat(text, name)) << name;
  EXPECT_FALSE(Hat(text, VKAText(3300))) << text;
  EXPECT_FALSE(Hat(text, VKAText(3400))) << text;
}

}  // namespace
