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
// No proof prints a mark where it says that it is not required. The values
// asked for come from the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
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

  karvelo::Dokument d_;
  karvelo::test::Arbeitsordner ordner_;
};

// The proofs of the channel report as laid out (the same layout the file
// is drawn from): per proof (a title "5.7 …" to the next title; a proof
// may run on over a page) its texts and the marks beside its lines.
struct Beweis {
  std::string Titel;
  std::vector<std::string> Texte;
  std::vector<std::string> Marken;  // "HakenPositiv", "HakenNegativ", "WarnungRot"
};

std::vector<Beweis> Beweise(const karvelo::Dokument& d) {
  karvelo::PdfWriter QP;
  const karvelo::BerichtAngabe& b = karvelo::Bericht(BerichtArt::Ankerschiene);
  karvelo::BerichtAufbauen(BerichtArt::Ankerschiene, d,
                           std::vector<bool>(static_cast<std::size_t>(b.Abschnitte), true), 0, QP);
  static const char* namen[] = {"HakenPositiv", "HakenNegativ", "WarnungRot"};
  const std::regex beweis(R"(^[5-7]\.[0-9]+ \S)");
  const std::regex kapitel(R"(^[0-9]+\. \S)");
  std::vector<Beweis> out;
  bool offen = false;
  for (int32_t s = 1; s <= QP.PageCount(); ++s) {
    // The page's texts and marks from top to bottom (a mark stands on its
    // line's baseline: its picture's top is 2/3 of its side above it).
    struct Stueck {
      double y;
      const karvelo::PdfOp* op;
    };
    std::vector<Stueck> stuecke;
    for (const karvelo::PdfOp& op : QP.Page(s).ops) {
      if (op.kind == karvelo::PdfOpKind::Text) stuecke.push_back({op.y, &op});
      if (op.kind == karvelo::PdfOpKind::Image) stuecke.push_back({op.y + 2 * op.h / 3, &op});
    }
    std::stable_sort(stuecke.begin(), stuecke.end(),
                     [](const Stueck& a, const Stueck& b) { return a.y < b.y - 0.01; });
    for (const Stueck& st : stuecke) {
      const karvelo::PdfOp& op = *st.op;
      if (op.kind == karvelo::PdfOpKind::Text) {
        if (std::regex_search(op.text, beweis)) {
          out.push_back({op.text, {}, {}});
          offen = true;
        } else if (std::regex_search(op.text, kapitel)) {
          offen = false;  // a chapter or the summary begins
        } else if (offen) {
          out.back().Texte.push_back(op.text);
        }
        continue;
      }
      if (!offen || op.image <= 0 || static_cast<std::size_t>(op.image) > QP.Images().size())
        continue;
      const std::string& daten = QP.Images()[static_cast<std::size_t>(op.image - 1)].data;
      for (const char* n : namen) {
        if (daten == karvelo::OpenResource(n)) out.back().Marken.emplace_back(n);
      }
    }
  }
  return out;
}

// No proof prints a verdict's mark where it says that it is not required
// or not carried out.
void KeineMarkeOhneNachweis(const std::vector<Beweis>& beweise) {
  for (const Beweis& b : beweise) {
    bool entfaellt = false;
    for (const std::string& t : b.Texte) {
      if (karvelo::Contains(t, "icht erforderlich") || karvelo::Contains(t, "Nachweis entf"))
        entfaellt = true;
    }
    if (entfaellt) {
      EXPECT_TRUE(b.Marken.empty()) << b.Titel << ": " << b.Marken.front();
    }
  }
}

const Beweis* BeweisMit(const std::vector<Beweis>& beweise, const std::string& nummer) {
  for (const Beweis& b : beweise) {
    if (b.Titel.rfind(nummer + " ", 0) == 0) return &b;
  }
  ADD_FAILURE() << "no proof " << nummer;
  return nullptr;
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
      EXPECT_TRUE(karvelo::Contains(h, "QuerLast[")) << h;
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
  KeineMarkeOhneNachweis(beweise);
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
  KeineMarkeOhneNachweis(beweise);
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

  const std::vector<karvelo::TBedienung> tabelle = karvelo::VKA_Bedienungen();
  const auto box = [&](const std::string& name, const std::string& editText) {
    for (const karvelo::TBedienung& b : tabelle) {
      if (b.Control != name || b.Art != karvelo::TBedienArt::Umschalten) continue;
      karvelo::TBedienEreignis ereignis;
      ereignis.Haken = true;
      ereignis.FeldText = [editText](const std::string&) { return editText; };
      ereignis.FeldIndex = [](const std::string&) { return -1; };
      ereignis.FeldHaken = [](const std::string&) { return true; };
      ereignis.FeldAktiv = [](const std::string&) { return true; };
      return ed.Bedienen(Familie::VKA, b, ereignis, karvelo::DialogAufrufe{});
    }
    ADD_FAILURE() << "no box " << name;
    return karvelo::TFolgen{};
  };
  box("Ch_VKA_Spaltzugbewehrung", "");
  ed.Eingabe(karvelo::VKA_RandEingabe(karvelo::VKA_Rand::c_11), "75");
  box(karvelo::VKA_RandHaken(karvelo::VKA_Rand::e_21), "");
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
  const karvelo::TSeitenAnsicht* ansicht = nullptr;
  for (const auto& [f, a] : letzte.Ansichten) {
    if (f == Familie::VKA && a.Gruppen.count("GB_VKA_U_Zug") != 0) ansicht = &a;
  }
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
  KeineMarkeOhneNachweis(beweise);
  ed.Schliessen();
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

TEST_F(SchienenVerdikteTest, FactorsZeroAndHiddenVariableLoadsAreRefusedByName) {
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
  // of 1,2 to 2 kN would be none; "Sturz Einfahrt" (design loads) with 17 kN
  // in the hidden variable tension of its first screw.
  const std::size_t beiwert = zeile("Konsole Achse A", "$_BeiwertLast");
  const std::size_t last = zeile("Sturz Einfahrt", "$_Last_0");
  ASSERT_LT(last, z.size());
  z[beiwert + 1] = "0";
  z[beiwert + 2] = "0";
  z[last + 2] = "17";
  karvelo::Dokument offen;
  karvelo::StandardObjekteBenennen(offen);
  const auto e = offen.AusText(karvelo::ZeilenAlsDatei(z), "schienen.krv");
  ASSERT_TRUE(e.Ok()) << e.Meldung;
  ASSERT_EQ(e.Hinweise.size(), 2u) << karvelo::Join(e.Hinweise, "\n");
  const std::string zeileG = "Zeile " + std::to_string(beiwert + 2) + " (Beiwert_Staendige_Last)";
  const std::string zeileQ = "Zeile " + std::to_string(last + 3) + " (Veraenderliche_ZugLast[0])";
  EXPECT_TRUE(Hat(e.Hinweise[0], "„Konsole Achse A“")) << e.Hinweise[0];
  EXPECT_TRUE(Hat(e.Hinweise[0], zeileG + ": „0“ liegt außerhalb")) << e.Hinweise[0];
  EXPECT_TRUE(Hat(e.Hinweise[1], "„Sturz Einfahrt“")) << e.Hinweise[1];
  EXPECT_TRUE(Hat(e.Hinweise[1], zeileQ + ": „17“")) << e.Hinweise[1];
  // The report of what opened: the other elements, none of them without a
  // load.
  ASSERT_EQ(offen.FM.Anzahl(), 3);
  for (auto& p : offen.FM.Objekte) p->Drucken = true;
  const std::string text =
      karvelo::test::BerichtAllerAbschnitte(offen, BerichtArt::Ankerschiene, ordner_);
  for (const char* name : {"Konsole Achse A", "Sturz Einfahrt"}) EXPECT_FALSE(Hat(text, name));
  for (const char* name : {"Attika Anschluss", "Balkonplatte fest", "Treppenpodest"})
    EXPECT_TRUE(Hat(text, name)) << name;
  EXPECT_FALSE(Hat(text, VKAText(3300))) << text;
  EXPECT_FALSE(Hat(text, VKAText(3400))) << text;
}

}  // namespace
