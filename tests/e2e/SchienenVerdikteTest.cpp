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
// - supplementary reinforcement alone: the cone proof is not required and
//   the summary does not count it;
// - an interaction just above its limit: "1,00x > 1,0", never "1,00 <= 1,0";
// - a file whose partial factors are 0, or whose design loads stand beside
//   variable loads the page hides: those elements are refused by name, and
//   the report never tells of them that they have no load.
// The values asked for come from the model.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "core/Wertung.h"
#include "document/Dokument.h"
#include "document/ProjektDatei.h"
#include "model/channel/SchieneErgebnis.h"
#include "pages/StandardObjekte.h"
#include "report/Berichte.h"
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
  const std::string text = Bericht();
  const std::string l1 = Runden(e.Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe(), 2);
  EXPECT_TRUE(Hat(text, l1 + " mm < 4 * d")) << text;
  EXPECT_TRUE(Hat(text, "0,75 * 45 mm")) << text;
  EXPECT_TRUE(Hat(text, "Nicht alle Nachweise"));
}

TEST_F(SchienenVerdikteTest, SupplementaryReinforcementAloneLeavesTheConeOut) {
  TSchieneFertigteil& e = d_.FM[0];
  e.SetZusatzBewehrung(true);
  e.Staendige_ZugLasten[0] = 30;  // a cone that would fail
  e.Neuberechnen();
  ASSERT_GT(VKA_Ergebnis(e).Zug[6], 1);
  const std::string text = Bericht();
  EXPECT_TRUE(Hat(text, "Nicht erforderlich nach EN 1992-4:2018, 7.4.1.2(1)")) << text;
  EXPECT_FALSE(Hat(
      text,
      karvelo::ProzentVon(VKA_Ergebnis(e).Zug[6], 1.0f, karvelo::kProzentOhneLeerzeichen).Text));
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
