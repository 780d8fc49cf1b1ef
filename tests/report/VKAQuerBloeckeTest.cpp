// The shear proofs 6.1 to 6.9 and the interaction proofs 7.1 to 7.4 on the
// recording writer: the heights of every block for the variants that change
// them, every line within its block's height, the values they print against
// the model's, and the mended faults (the cross for a used-up or negative
// utilisation, k8 without a second 0.75, the full form of 6.9 with its own
// quotient and the model's lever arm, a member without stud loads, the
// concrete interaction in the form the model evaluates).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "report/PdfInk.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/NachweiseQuer.h"
#include "report/vka/QuerSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKABlock.h"
#include "report/vka/VKAText.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAProjekt.h"
#include "tests/report/VKAQuerProjekt.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace vka_quer_bloecke_test {

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;
using karvelo::test::VKAElement;
using karvelo::test::VKAQuerVariante;
using karvelo::test::VKAVariante;

struct Probe {
  TPdfDokument Dok;
  PdfWriter QP;
  Probe() {
    Dok.DokumentBeginnen(QP);
    VKA_Einstellungen(Dok);
  }
};

// A member and its working copy.
struct Glied {
  std::unique_ptr<TSchieneFertigteil> f;
  std::unique_ptr<TVKAArbeitskopie> k;
  explicit Glied(const VKAVariante& v)
      : f(VKAElement(v)), k(std::make_unique<TVKAArbeitskopie>(*f)) {}
  explicit Glied(const std::string& Name) : Glied(VKAQuerVariante(Name)) {}
  const TVKAKontext& K() const { return k->K(); }
  const TVKAErgebnis& E() const { return k->K().E; }
};

// The entry of a chapter-6 or -7 table by its name, or nullptr.
const TNachweisBlock* Eintrag(const std::string& Name) {
  for (const int32_t kap : {kKapitelQuer, kKapitelInteraktion}) {
    for (const TNachweisBlock& b : KapitelBloecke(kap)) {
      if (Name == b.Name) return &b;
    }
  }
  return nullptr;
}

// What a block drew at j = 50 on its own page.
struct Gezeichnet {
  Probe p;
  float ende = 50;
  std::string texte;  // every text, joined by "|"
  const std::vector<PdfOp>& Ops() const { return p.QP.Page(1).ops; }
  bool Hat(const std::string& t) const { return texte.find(t) != std::string::npos; }
  // The picture ids of the marks drawn.
  std::vector<int32_t> Marken() const {
    std::vector<int32_t> v;
    for (const PdfOp* op : OpsOf(p.QP.Page(1), PdfOpKind::Image)) v.push_back(op->image);
    return v;
  }
  // Texts in bold body type (the utilisations).
  std::vector<std::string> Fett() const {
    std::vector<std::string> v;
    for (const PdfOp* op : TextOps(p.QP.Page(1))) {
      if (op->face == karvelo::PdfFace::Bold && std::abs(op->size - 10) < 1e-6)
        v.push_back(op->text);
    }
    return v;
  }
};

std::unique_ptr<Gezeichnet> Zeichne(BlockZeichnen z, const TVKAKontext& K) {
  auto g = std::make_unique<Gezeichnet>();
  z(g->p.Dok, g->p.QP, K, g->ende);
  for (const PdfOp* op : TextOps(g->p.QP.Page(1))) g->texte += op->text + "|";
  return g;
}

std::unique_ptr<Gezeichnet> Zeichne(const std::string& Block, const TVKAKontext& K) {
  const TNachweisBlock* b = Eintrag(Block);
  EXPECT_NE(b, nullptr) << Block;
  return Zeichne(b->Zeichnen, K);
}

float Hoehe(const std::string& Block, const TVKAKontext& K) {
  Probe p;
  const TNachweisBlock* b = Eintrag(Block);
  EXPECT_NE(b, nullptr) << Block;
  return b == nullptr ? -1 : BlockHoeheVon(*b, p.Dok, K) / p.Dok.zh;
}

// A whole chapter, page by page, on one writer; returns the texts.
std::string Kapitel(Probe& p, const TVKAKontext& K, int32_t Nr) {
  TKapitelStand s;
  int32_t seiten = 0;
  while (!s.Ende && seiten < 20) {
    if (seiten > 0) p.QP.NewPage();
    KapitelSeite(p.Dok, p.QP, K, Nr, KapitelBloecke(Nr), s);
    ++seiten;
  }
  std::string t;
  for (int32_t n = 1; n <= p.QP.PageCount(); ++n) {
    for (const PdfOp* op : TextOps(p.QP.Page(n))) t += op->text + "|";
  }
  return t;
}

class VKAQuerBloeckeTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
  void TearDown() override { EXPECT_TRUE(VKAFehlendeTexte().empty()); }
};

// --- Texts ------------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, EveryTextOfTheShearAndInteractionProofsExistsInBothLanguages) {
  const std::vector<int32_t> ids = {
      3055, 3231, 3232, 3233, 3234, 3235, 3236, 3237, 3238, 3239, 3241, 3242, 3245, 3246,
      3300, 3305, 3306, 3308, 3310, 3311, 3312, 3316, 3326, 3330, 3333, 3340, 3341, 3342,
      3343, 3344, 3345, 3353, 3358, 3380, 3400, 3401, 3402, 3405, 3406, 3410, 3411, 3412,
      3413, 3415, 3416, 3417, 3418, 3419, 3425, 3426, 3430, 3450, 3451, 3457, 3458, 3461,
      3462, 3463, 3464, 3465, 3466, 3467, 3500, 3501, 3502, 3504, 9650, 9651};
  for (const int32_t id : ids) {
    SCOPED_TRACE(id);
    const std::string de = GetStringFromResource(id, 0);
    const std::string en = GetStringFromResource(id, 10000);
    EXPECT_FALSE(de.empty());
    EXPECT_FALSE(en.empty());
    // The sentences with gaps keep their number of gaps in English.
    auto luecken = [](const std::string& t) {
      int32_t n = 0;
      for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == ' ' && t[i + 1] == ' ' && (i == 0 || t[i - 1] != ' ')) ++n;
      }
      return n;
    };
    EXPECT_EQ(luecken(de), luecken(en));
  }
}

// --- Heights ----------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, EveryBlockHasTheHeightItsVariantGives) {
  VKAVariante ohne;
  ohne.Zug = {0, 0, 0, 0};
  ohne.Quer = {0, 0, 0, 0};
  const std::vector<std::pair<VKAVariante, std::map<std::string, float>>> faelle = {
      // No load at all: short forms, 6.6 and 6.7 without their follow-on
      // blocks, chapter 7 not applicable.
      {ohne,
       {{"6.1", 4},
        {"6.2", 4},
        {"6.3", 6},
        {"6.4", 4},
        {"6.5", 4},
        {"6.6 Block1", 4},
        {"6.6 Block2", 0},
        {"6.7 Block_1", 8.5},
        {"6.7 Block_2", 0},
        {"6.7 Block_5", 0},
        {"6.7 Block_6", 0},
        {"6.7 Block_9", 0},
        {"6.8", 4},
        {"6.9", 4},
        {"7.1", 4},
        {"7.2", 5.5},
        {"7.3", 5},
        {"7.4", 7.5}}},
      // Shear without lever arm, no edge within reach.
      {VKAQuerVariante("Zweiter Anker"),
       {{"6.1", 8.25},
        {"6.2", 8.25},
        {"6.3", 10.25},
        {"6.4", 13},
        {"6.5", 4},
        {"6.6 Block1", 27.5},
        {"6.6 Block2", 11.75},
        {"6.7 Block_1", 7.5},
        {"7.1", 9.5},
        {"7.2", 15},
        {"7.3", 13.5},
        {"7.4", 18.5}}},
      // Lips reduced on both sides, at the first screw on one.
      {VKAQuerVariante("Lippen beidseitig"), {{"6.4", 20}}},
      {VKAQuerVariante("Lippe erste Schraube"), {{"6.4", 17}}},
      // A lever arm: 6.1 to 6.4 not required, 6.5 with and without its cap.
      {VKAQuerVariante("Hebelarm gekappt"),
       {{"6.1", 4}, {"6.2", 4}, {"6.3", 6}, {"6.4", 4}, {"6.5", 17}}},
      {VKAQuerVariante("Hebelarm ohne Biegewiderstand"), {{"6.5", 16}, {"7.4", 18.75}}},
      // Edge failure: the edge c_1,1 (neighbours listed with a note), a
      // narrow thin member, a governing member end.
      {VKAQuerVariante("Viele Nachbarn"),
       {{"6.7 Block_1", 22},
        {"6.7 Block_2", 13.5},
        {"6.7 Block_3", 8},
        {"6.7 Block_4", 8},
        {"6.7 Block_5", 12.25},
        {"6.7 Block_6", 0},
        {"6.7 Block_9", 0},
        {"6.6 Block1", 28.5}}},
      {VKAQuerVariante("Schmales Bauteil"), {{"6.7 Block_1", 27}, {"6.7 Block_2", 10.5}}},
      {VKAQuerVariante("Stirnrand"),
       {{"6.7 Block_1", 7.5},
        {"6.7 Block_2", 0},
        {"6.7 Block_3", 0},
        {"6.7 Block_4", 0},
        {"6.7 Block_5", 0},
        {"6.7 Block_6", 11},
        {"6.7 Block_7", 9.5},
        {"6.7 Block_8", 8},
        {"6.7 Block_9", 13},
        {"7.4", 7.5}}},
      // 6.9 in full; the concrete interaction's three forms.
      {VKAQuerVariante("Bügel und Querbewehrung"), {{"6.9 Block1", 26.25}, {"7.4", 18.5}}},
      {VKAQuerVariante("Nur Querbewehrung"), {{"6.9 Block1", 26.25}, {"7.4", 15.5}}},
      {VKAQuerVariante("Summe durch 1,2"), {{"7.4", 18.75}}},
  };
  for (const auto& [v, zh] : faelle) {
    SCOPED_TRACE(v.Name);
    const Glied g(v);
    for (const auto& [block, h] : zh) {
      SCOPED_TRACE(block);
      EXPECT_NEAR(Hoehe(block, g.K()), h, 1e-4);
    }
  }
}

// Every line a block draws lies within its height (the title's capitals and
// the formula box reach up to 7 mm above the first line); the footnote
// stands at the page foot.
TEST_F(VKAQuerBloeckeTest, EveryBlockDrawsWithinItsHeight) {
  std::vector<VKAVariante> v = karvelo::test::VKAQuerVarianten();
  for (const VKAVariante& x : karvelo::test::VKAMatrix()) v.push_back(x);
  const std::string fussnote = VKAText(3308);
  for (const VKAVariante& x : v) {
    SCOPED_TRACE(x.Name);
    const Glied g(x);
    // One document per member (setting one up costs more than the blocks),
    // each block on a page of its own.
    Probe p;
    bool erste = true;
    for (const int32_t kap : {kKapitelQuer, kKapitelInteraktion}) {
      for (const TNachweisBlock& b : KapitelBloecke(kap)) {
        if (b.Gilt != nullptr && !b.Gilt(g.K())) continue;
        SCOPED_TRACE(b.Name);
        if (!erste) p.QP.NewPage();
        erste = false;
        float j = 50;
        b.Zeichnen(p.Dok, p.QP, g.K(), j);
        const float h = BlockHoeheVon(b, p.Dok, g.K());
        EXPECT_NEAR(j - 50, h, 1e-3);
        for (const PdfOp& op : p.QP.Page(p.QP.CurrentPage()).ops) {
          if (op.kind == PdfOpKind::Text && op.text == fussnote) {
            EXPECT_NEAR(op.y, 271.5, 1e-6);
            continue;
          }
          EXPECT_GE(op.y, 50 - 8) << op.text;
          EXPECT_LE(op.y, 50 + h + 1e-3) << op.text;
          // Nothing reaches past the frame.
          if (op.kind == PdfOpKind::Text) {
            EXPECT_LE(op.x + op.width, 195.0) << op.text;
          }
        }
      }
    }
  }
}

// --- 6.1 to 6.5
// -----------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, SteelProofsPrintTheModelsResistancesAndUtilisations) {
  const Glied g("Zweiter Anker");
  const TSchieneFertigteil& F = g.K().F;
  const std::string& name = F.VKA.GetName();
  auto z = Zeichne("6.1", g.K());
  EXPECT_TRUE(z->Hat(Runden(F.VTR.Charakteristischer_Widerstand_Quer(name), 1) + " kN"));
  EXPECT_TRUE(z->Hat("{" + VKAText(3316) + "1}"));
  EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[1], 2));
  z = Zeichne("6.2", g.K());
  EXPECT_TRUE(z->Hat(Runden(F.VKA.MaxBolzenQuerlast(), 2) + " kN"));
  EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[2], 2));
  z = Zeichne("6.3", g.K());
  EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[3], 2));
  z = Zeichne("6.4", g.K());
  EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[4], 2));
  EXPECT_EQ(z->Marken(), (std::vector<int32_t>{z->p.Dok.HakenPositiv}));
}

TEST_F(VKAQuerBloeckeTest, LipFlexureShowsTheReducingSpacingsOfTheGoverningScrew) {
  {
    // The middle screw: both spacings below s_l,V, both rows and both
    // factors in the resistance.
    const Glied g("Lippen beidseitig");
    const auto z = Zeichne("6.4", g.K());
    EXPECT_TRUE(z->Hat("{" + std::string("Schienenlippen Last") + " 2}"));
    EXPECT_TRUE(z->Hat("cbo,l"));
    EXPECT_TRUE(z->Hat("cbo,r"));
    const float psi = g.K().F.VKA.Charakteristischer_Widerstand_Aufbiegen_Quer_Faktor(60);
    const float V0 = g.K().F.VKA.GetCharakteristischer_Widerstand_Aufbiegen_Quer();
    EXPECT_TRUE(z->Hat(Runden(V0, 2) + " kN * " + Runden(psi, 2) + " * " + Runden(psi, 2)));
    EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[4], 2));
  }
  {
    // The first screw: only its right neighbour reduces.
    const Glied g("Lippe erste Schraube");
    const auto z = Zeichne("6.4", g.K());
    EXPECT_FALSE(z->Hat("cbo,l"));
    EXPECT_TRUE(z->Hat("cbo,r"));
    EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[4], 2));
  }
}

TEST_F(VKAQuerBloeckeTest, LeverArmCapsTheResistanceAndAUsedUpBendingResistanceFails) {
  {
    const Glied g("Hebelarm gekappt");
    const TSchieneFertigteil& F = g.K().F;
    const auto z = Zeichne("6.5", g.K());
    EXPECT_TRUE(z->Hat(VKAText(3413)));
    // The design resistance from the capped value: the table value over
    // gamma.
    const float VRk = F.VTR.Charakteristischer_Widerstand_Quer(F.VKA.GetName());
    EXPECT_TRUE(z->Hat(Runden(VRk / F.VTR.Teilsicherheitsbeiwert_Quer(), 2) + " kN"));
    EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[5], 2));
    // 6.1 to 6.4 are not required because a lever arm acts.
    for (const char* b : {"6.1", "6.2", "6.3", "6.4"}) {
      SCOPED_TRACE(b);
      EXPECT_TRUE(Zeichne(b, g.K())->Hat(VKAText(9650)));
    }
  }
  {
    // The screw's tension beyond its design resistance: no bending
    // resistance, no shear resistance, an infinite utilisation with the
    // cross (never a tick on a negative value).
    const Glied g("Hebelarm ohne Biegewiderstand");
    ASSERT_TRUE(std::isinf(g.E().Quer[5]));
    const auto z = Zeichne("6.5", g.K());
    EXPECT_TRUE(z->Hat("0,00 Nm"));
    EXPECT_EQ(z->Fett().back(), "\u221E");
    EXPECT_EQ(z->Marken(), (std::vector<int32_t>{z->p.Dok.HakenNegativ}));
  }
}

// --- 6.6
// ------------------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, PryOutPrintsK8OnceAndTheModelsResistance) {
  const Glied g("Zusatzbewehrung");
  const TSchieneFertigteil& F = g.K().F;
  ASSERT_FLOAT_EQ(F.Faktor_k_Rueckwaertiger_Betonausbruch(), 1.5f);  // 2 * 0.75
  const auto z1 = Zeichne("6.6 Block1", g.K());
  // k8 of the profile; the 0.75 of Eq. (7.76b) stands once, in the formula.
  EXPECT_TRUE(z1->Hat("|2,0|"));
  EXPECT_TRUE(z1->Hat("Gl.(7.76b)"));
  EXPECT_TRUE(z1->Hat("0,75 * "));
  const auto z2 = Zeichne("6.6 Block2", g.K());
  int32_t id = 0;
  F.Rueckwaertiger_Betonausbruch(id);
  const float NRk = F.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch_Quer(id);
  EXPECT_TRUE(z2->Hat("0,75 * 2,0 * " + Runden(NRk, 2) + " kN"));
  EXPECT_TRUE(
      z2->Hat(Runden(F.Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(id), 2) + " kN"));
  EXPECT_EQ(z2->Fett().back(), Runden(g.E().Quer[6], 2));

  // Without supplementary reinforcement: Eq. (7.76a), no 0.75.
  const Glied o("Zweiter Anker");
  const auto z3 = Zeichne("6.6 Block1", o.K());
  EXPECT_TRUE(z3->Hat("Gl.(7.76a)"));
  EXPECT_FALSE(z3->Hat("0,75 * "));
}

// --- 6.7
// ------------------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, EdgeFailurePrintsTheGoverningCaseOnly) {
  {
    // The edge c_1,1 with many neighbours: three listed and the note that
    // names the rest; the model's factor.
    const Glied g("Viele Nachbarn");
    const auto z = Zeichne("6.7 Block_2", g.K());
    EXPECT_TRUE(z->Hat("Die Bestimmung der Werte V"));
    EXPECT_TRUE(z->Hat(" + ..."));
    int32_t id = 0;
    bool par = false;
    const TSchieneFertigteil& F = g.K().F;
    F.Betonkantenbruch(id, par);
    const float c1 =
        F.Einfluss_Schmales_Bauteil_Quer(F.VKA.BolzenPosition(id), F.GetRandabstand_c_11());
    EXPECT_TRUE(z->Hat("|" + Runden(F.Einfluss_Nachbarbolzen_Quer(c1, id, false), 2) + "|"));
    EXPECT_EQ(Zeichne("6.7 Block_5", g.K())->Fett().back(), Runden(g.E().Quer[7], 2));
    EXPECT_EQ(Zeichne("6.7 Block_6", g.K())->texte, "");
  }
  {
    // Narrow thin member: c'_1 from the member ends, the sentence that it
    // counts.
    const Glied g("Schmales Bauteil");
    const TSchieneFertigteil& F = g.K().F;
    const auto z = Zeichne("6.7 Block_1", g.K());
    const float c1 = F.Einfluss_Schmales_Bauteil_Quer(F.VKA.BolzenPosition(0), 100);
    EXPECT_TRUE(z->Hat(" = " + Runden(c1, 0) + " mm"));
    EXPECT_TRUE(z->Hat(VKAText(3425)));
    EXPECT_TRUE(
        z->Hat(Runden(F.Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(c1), 2) + " kN"));
  }
  {
    // A member end governs: blocks 6 to 9, the load parallel to the edge.
    const Glied g("Stirnrand");
    ASSERT_TRUE(g.E().Parallel);
    EXPECT_TRUE(Zeichne("6.7 Block_2", g.K())->texte.empty());
    const auto z = Zeichne("6.7 Block_9", g.K());
    EXPECT_TRUE(z->Hat(VKAText(3464)));
    EXPECT_TRUE(z->Hat("|2,5|"));
    EXPECT_EQ(z->Fett().back(), Runden(g.E().Quer[7], 2));
    // c_1,1 not set: infinity and the factor 1,0.
    const auto z7 = Zeichne("6.7 Block_7", g.K());
    EXPECT_TRUE(z7->Hat("\u221E"));
    EXPECT_TRUE(z7->Hat(VKAText(3344)));
  }
  {
    // The corner factor towards a member end: (c_1,1 / c_cr,V)^0.5 with
    // c_cr,V = 2 * 150 + 50 for c_1,1 = 100, c_2,1 = 150, b_ch = 50.
    VKAVariante v = VKAQuerVariante("Stirnrand");
    v.c11 = 100;
    v.c21 = 150;
    const Glied g(v);
    EXPECT_EQ(Runden(g.K().F.Einfluss_Bauteilecke_Quer(true, 150, 0), 2), "0,53");
    EXPECT_EQ(Runden(g.K().F.Charakteristischer_Ankerabstand_Ecke(150), 0), "350");
  }
}

TEST_F(VKAQuerBloeckeTest, MemberWithoutStudResultsDrawsEveryBlockWithoutIndexingOutside) {
  // A shear load but no stud results (the element's sweep cleared): no
  // anchor governs; every block still draws and keeps its height.
  const Glied g("Viele Nachbarn");
  auto kopie = g.K().F.Clone();
  kopie->VKA.BolzenLastMatrix.clear();
  kopie->VKA.BolzenMaxQuerlast.clear();
  kopie->VKA.BolzenMaxZuglast.clear();
  kopie->VKA.BolzenMaxQuerlastID.clear();
  kopie->VKA.BolzenMaxZuglastID.clear();
  const TVKAKontext k{*kopie, g.E()};
  for (const int32_t kap : {kKapitelQuer, kKapitelInteraktion}) {
    for (const TNachweisBlock& b : KapitelBloecke(kap)) {
      if (b.Gilt != nullptr && !b.Gilt(k)) continue;
      SCOPED_TRACE(b.Name);
      const auto z = Zeichne(b.Zeichnen, k);
      EXPECT_NEAR(z->ende - 50, BlockHoeheVon(b, z->p.Dok, k), 1e-3);
    }
  }
}

// --- 6.8 and 6.9
// -----------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, ShortFormsSayWhyAndTheFullFormsPrintTheirOwnQuotients) {
  {
    const Glied g("Zweiter Anker");  // no shear bars
    EXPECT_TRUE(Zeichne("6.8", g.K())->Hat(VKAText(3380)));
    EXPECT_TRUE(Zeichne("6.9", g.K())->Hat(VKAText(3380)));
    EXPECT_FALSE(Nachweis_6_9_Voll(g.K()));
  }
  {
    VKAVariante v = VKAQuerVariante("Nur Querbewehrung");
    v.Quer = {0, 0, 0, 0};
    const Glied g(v);
    EXPECT_TRUE(Zeichne("6.8", g.K())->Hat(VKAText(3400)));
    EXPECT_TRUE(Zeichne("6.9", g.K())->Hat(VKAText(3400)));
  }
  {
    // Stirrups and shear bars near an edge: 6.9 in full with N_Ed,re from
    // the model's lever arm (here 2 c_1,1 = 80 mm) and the model's quotient
    // N_Ed,re / N_Rd,a, not the tension value of 5.11.
    const Glied g("Bügel und Querbewehrung");
    const TSchieneFertigteil& F = g.K().F;
    // 6.8, which the summary lists with its value, printed only "(in
    // Vorbereitung)": it is printed in full with the model's values.
    ASSERT_TRUE(Nachweis_6_8_Voll(g.K()));
    const auto d8 = Zeichne("6.8 Block1", g.K());
    EXPECT_FALSE(d8->Hat(VKAText(3353)));
    EXPECT_TRUE(
        d8->Hat(Runden(F.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(), 2) + " kN"));
    EXPECT_TRUE(d8->Hat(
        Runden(F.Charakteristischer_Widerstand_Querlast_Stahlversagen_Zusatzbewehrung(), 2) +
        " kN"));
    EXPECT_TRUE(d8->Hat(Runden(F.Querlast_Stahlversagen_Rueckhaengebewehrung(), 2) + " kN"));
    EXPECT_EQ(d8->Fett().back(), Runden(g.E().Quer[8], 2));
    ASSERT_TRUE(Nachweis_6_9_Voll(g.K()));
    const float z = F.Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert();
    EXPECT_FLOAT_EQ(z, 80);
    const auto d = Zeichne("6.9 Block1", g.K());
    EXPECT_TRUE(d->Hat("|" + Runden(z, 0) + " mm|"));
    EXPECT_TRUE(
        d->Hat(Runden(F.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(), 2) + " kN"));
    EXPECT_TRUE(d->Hat(
        Runden(F.Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung(), 2) +
        " kN"));
    // a from 0,75 h_ef, as the model's resistance takes it.
    EXPECT_TRUE(d->Hat(Runden(F.Querlast_Verbundversagen_Zusatzbewehrung_a(), 2) + " mm"));
    ASSERT_NE(Runden(g.E().Quer[9], 2), Runden(g.E().Zug[10], 2));
    EXPECT_EQ(d->Fett().back(), Runden(g.E().Quer[9], 2));
  }
}

TEST_F(VKAQuerBloeckeTest, TheFullFormOf69TakesAPageOfItsOwnWhenItDoesNotFit) {
  // After the short form of 6.8 the full form of 6.9 rarely fits: it goes
  // to the next page and is drawn there, and the chapter ends with it.
  const Glied g("Bügel und Querbewehrung");
  Probe p;
  const std::string t = Kapitel(p, g.K(), kKapitelQuer);
  const std::string titel69 = "6.9 " + VKAText(3239);
  ASSERT_NE(t.find(titel69), std::string::npos);
  EXPECT_EQ(t.find(titel69), t.rfind(titel69));  // once: the full form alone
  EXPECT_NE(t.find(Runden(g.E().Quer[9], 2)), std::string::npos);
  EXPECT_EQ(p.QP.PageCount(), Querbeanspruchung_Seiten(g.K()));
}

// A bar diameter without the shear reinforcement (a file can hold it; the
// page sets it to 0 with the box) is none: 6.8 and 6.9 print their short
// forms, "not required", as the model's 0 and the summary say (6.8 proved
// such bars at half their steel and 6.9 failed them with "∞").
TEST_F(VKAQuerBloeckeTest, BarDiameterWithoutTheBoxIsNoReinforcement) {
  VKAVariante v;
  v.Dicke = 200;
  const auto e = VKAElement(v);
  e->SetBewehrung_Durchmesser(6);
  e->Neuberechnen();
  ASSERT_FALSE(e->GetQuerbewehrung());
  const TVKAArbeitskopie k(*e);
  EXPECT_EQ(k.K().E.Quer[8], 0);
  EXPECT_EQ(k.K().E.Quer[9], 0);
  EXPECT_FALSE(Nachweis_6_8_Voll(k.K()));
  EXPECT_FALSE(Nachweis_6_9_Voll(k.K()));
  for (const char* b : {"6.8", "6.9"}) {
    SCOPED_TRACE(b);
    const auto z = Zeichne(b, k.K());
    EXPECT_TRUE(z->Hat(VKAText(3380)));
    EXPECT_TRUE(z->Marken().empty());
  }
}

// Shear bars anchored over less than 4 d_s in the breakout body (6 mm bars
// in a VKA-CE 28/15, 0,5 kN design shear, as the page makes them): the
// utilisation line prints the quotient its numbers give (it once printed
// "= ∞" behind two finite forces), the anchorage line "l_1 < 4 * d_s"
// carries the failure of the proof with the cross, and so does the
// utilisation line, although its quotient lies below 1 (it carried the
// quotient's green tick, the last mark of a failed proof). The verdict stays
// failed.
TEST_F(VKAQuerBloeckeTest, ShortShearBarsPrintTheirQuotientAndFailOnTheAnchorageLine) {
  VKAVariante v;
  v.Dicke = 200;
  v.Querbewehrung = true;
  v.Quer = {0.5f, 0, 0, 0};
  const Glied g(v);
  const TSchieneFertigteil& F = g.K().F;
  ASSERT_FALSE(F.Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend());
  ASSERT_TRUE(std::isinf(g.E().Quer[9]));
  const float quotient = F.Querlast_Verbundversagen_Zusatzbewehrung_Quotient();
  ASSERT_TRUE(std::isfinite(quotient) && quotient > 0 && quotient < 1) << quotient;
  EXPECT_NUM_REL(quotient,
                 F.Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung() /
                     F.Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung(),
                 1e-6);
  ASSERT_TRUE(Nachweis_6_9_Voll(g.K()));
  const auto d = Zeichne("6.9 Block1", g.K());
  EXPECT_EQ(d->Fett().back(), Runden(quotient, 2));
  EXPECT_FALSE(d->Hat(std::string(TPdfDokument::Unendlich)));
  // The marks: the proof's cross beside the anchorage line and beside the
  // utilisation.
  const float M = 5.5f;
  const PdfOp* kurz = nullptr;
  const PdfOp* beta = nullptr;
  for (const PdfOp* op : TextOps(d->p.QP.Page(1))) {
    if (op->text.find("<") != std::string::npos && op->text.find("4 *") != std::string::npos)
      kurz = op;
    if (op->text == Runden(quotient, 2)) beta = op;
  }
  ASSERT_NE(kurz, nullptr) << d->texte;
  ASSERT_NE(beta, nullptr);
  const auto markeAuf = [&d, M](const PdfOp* zeile) {
    int32_t bild = 0;
    for (const PdfOp* op : OpsOf(d->p.QP.Page(1), PdfOpKind::Image)) {
      if (std::abs(op->y - (zeile->y - 2 * M / 3)) < 0.01 && op->x > zeile->x) bild = op->image;
    }
    return bild;
  };
  EXPECT_EQ(markeAuf(kurz), d->p.Dok.HakenNegativ);
  EXPECT_EQ(markeAuf(beta), d->p.Dok.HakenNegativ);
  // Anchored bars: no mark on the anchorage line.
  const Glied lang("Bügel und Querbewehrung");
  ASSERT_TRUE(lang.K().F.Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend());
  EXPECT_EQ(Zeichne("6.9 Block1", lang.K())->Marken().size(), 1);
}

// --- 7.1 to 7.4
// ------------------------------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, InteractionNamesTheGoverningAnchorAndLoadPosition) {
  // The screw fixed at 150 mm: the second anchor governs 7.3 and every value
  // line says so.
  const Glied g("Zweiter Anker");
  ASSERT_EQ(g.E().InterID[3], 1);
  const auto z = Zeichne("7.3", g.K());
  const std::string anker = VKAText(3305) + "2" + VKAText(3306) + "150 mm}";
  for (const char* nr : {"{5.1; ", "{5.2; ", "{6.2; ", "{6.3; "}) {
    EXPECT_TRUE(z->Hat(nr + anker)) << nr;
  }
  EXPECT_TRUE(z->Hat(Runden(g.E().Inter[3], 2)));
  EXPECT_TRUE(Zeichne("7.1", g.K())->Hat("{5.4; " + VKAText(3502) + "1}"));
  EXPECT_TRUE(Zeichne("7.2", g.K())->Hat(Runden(g.E().Inter[1], 2)));
}

// Inside a fraction the indices sit closer to their letter; an upper and a
// lower index one above the other (N^a_Ed) still keep their inks apart.
TEST_F(VKAQuerBloeckeTest, UpperAndLowerIndexInAFractionKeepTheirInksApart) {
  const Glied g("Zweiter Anker");
  const auto z = Zeichne("7.3", g.K());
  int32_t paare = 0;
  for (const PdfOp& oben : z->Ops()) {
    if (oben.kind != PdfOpKind::Text || oben.text != "a") continue;
    for (const PdfOp& unten : z->Ops()) {
      if (unten.kind != PdfOpKind::Text || unten.text != "Ed" ||
          std::abs(unten.x - oben.x) > 1e-3 || !(unten.y > oben.y && unten.y - oben.y < 3)) {
        continue;
      }
      const auto o = karvelo::TextInkBoxes(oben), u = karvelo::TextInkBoxes(unten);
      ASSERT_FALSE(o.empty() || u.empty());
      EXPECT_GT(u.front().y0 - o.front().y1, 0.2) << "at y " << oben.y;
      ++paare;
    }
  }
  EXPECT_GE(paare, 4);  // the box's two fractions and the two of the values
}

// The quadratic form over the tension resistance (mode 2) divides the shear
// by N_Rd,min: the k line names that value and says why, so the fractions'
// denominators are not left without a source next to the listed V_Rd.
TEST_F(VKAQuerBloeckeTest, ShearOverTheTensionResistanceNamesTheValueItDividesBy) {
  int32_t gesehen = 0;
  for (const VKAVariante& v : karvelo::test::VKAQuerVarianten()) {
    SCOPED_TRACE(v.Name);
    const Glied g(v);
    if (Nachweis_7_3_Block_L(Probe().Dok, g.K()) < 6 * Probe().Dok.zh) continue;
    const auto z = Zeichne("7.3", g.K());
    const TAnkerschiene& vka = g.K().F.VKA;
    const float NRdMin = std::min(
        vka.GetCharakteristischer_Widerstand_Stahlversagen_Anker() /
            TAnkerschiene::GammaStahlAnkerZug,
        vka.GetCharakteristischer_Widerstand_Verbindung() / TAnkerschiene::GammaVerbindungZug);
    const bool modus2 = g.E().ModusAnker == 2;
    gesehen += modus2 ? 1 : 0;
    EXPECT_EQ(z->Hat("{" + VKAText(3505) + "}"), modus2);
    EXPECT_EQ(z->Hat("Rd,min"), modus2);
    if (modus2) {
      EXPECT_TRUE(z->Hat(" = " + Runden(NRdMin, 2) + " kN")) << z->texte;
    }
  }
  EXPECT_GT(gesehen, 0) << "no variant in mode 2";
}

TEST_F(VKAQuerBloeckeTest, ConcreteInteractionPrintsTheFormTheModelEvaluates) {
  struct Fall {
    const char* glied;
    float form;
    const char* grenze;
  };
  for (const Fall& f :
       {Fall{"Bügel und Querbewehrung", 1.5f, "1,0"}, Fall{"Summe durch 1,2", 1.2f, "1,2"},
        Fall{"Nur Querbewehrung", 1.0f, "1,0"}}) {
    SCOPED_TRACE(f.glied);
    const Glied g(f.glied);
    const std::vector<float>& b = g.E().Beton.Max_beta;
    ASSERT_FLOAT_EQ(b[8], f.form);
    EXPECT_FLOAT_EQ(Interaktion_7_4_Grenze(g.K()), f.form == 1.2f ? 1.2f : 1.0f);
    const auto z = Zeichne("7.4", g.K());
    const std::vector<const PdfOp*> t = TextOps(z->p.QP.Page(1));
    // The last result line: the model's value against the form's limit.
    std::string wert, grenze;
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
      if (t[i]->text == Runden(g.E().Inter[4], 2) &&
          t[i + 1]->text == std::string(TPdfDokument::KleinerGleich)) {
        wert = t[i]->text;
        grenze = t[i + 2]->text;
      }
    }
    EXPECT_EQ(wert, Runden(g.E().Inter[4], 2));
    EXPECT_EQ(grenze, f.grenze);
    // The power form prints the exponents, the sums do not.
    EXPECT_EQ(z->Hat(Runden(b[2], 2) + "|1,5| + " + Runden(b[3], 2)), f.form == 1.5f);
    EXPECT_EQ(z->Hat(Runden(b[2], 2) + " + " + Runden(b[3], 2)), f.form != 1.5f);
    // beta_N, beta_V and the value: three marks, each by its own value
    // against its limit.
    const std::vector<int32_t> m = z->Marken();
    ASSERT_EQ(m.size(), 3u);
    const float s = g.E().Inter[4] / Interaktion_7_4_Grenze(g.K());
    EXPECT_EQ(m[2], s <= 1       ? z->p.Dok.HakenPositiv
                    : s <= 1.03f ? z->p.Dok.WarnungRot
                                 : z->p.Dok.HakenNegativ);
  }
  // One formula line in the box with one reinforcement, two otherwise.
  EXPECT_TRUE(Zeichne("7.4", Glied("Bügel und Querbewehrung").K())->Hat(VKAText(9651)));
  EXPECT_FALSE(Zeichne("7.4", Glied("Nur Querbewehrung").K())->Hat(VKAText(9651)));
}

TEST_F(VKAQuerBloeckeTest, InteractionWithoutBothLoadsIsNotApplicable) {
  const Glied g("Nur Zug");
  for (const char* b : {"7.1", "7.2", "7.3", "7.4"}) {
    SCOPED_TRACE(b);
    const auto z = Zeichne(b, g.K());
    EXPECT_TRUE(z->Hat(VKAText(3500)));
    EXPECT_TRUE(z->Marken().empty());
    EXPECT_FALSE(z->Hat(VKAText(3308)));  // no footnote in the short forms
  }
}

// --- Every utilisation and every mark
// ----------------------------------------------------------------

TEST_F(VKAQuerBloeckeTest, EveryPrintedUtilisationIsTheModels) {
  std::vector<VKAVariante> v = karvelo::test::VKAQuerVarianten();
  for (const VKAVariante& x : karvelo::test::VKAMatrix()) v.push_back(x);
  for (const VKAVariante& x : v) {
    SCOPED_TRACE(x.Name);
    const Glied g(x);
    Probe p6;
    const std::string t6 = Kapitel(p6, g.K(), kKapitelQuer);
    for (std::size_t k = 1; k <= 9; ++k) {
      if (g.E().Quer[k] == 0 || k == 8) continue;  // 6.8 has only its short form
      // 6.9 prints the model's quotient; where the bars are too short, its
      // verdict fails on the anchorage line (the quotient's own test).
      const float u =
          k == 9 ? g.K().F.Querlast_Verbundversagen_Zusatzbewehrung_Quotient() : g.E().Quer[k];
      EXPECT_NE(t6.find("|" + Runden(u, 2) + "|"), std::string::npos) << "6." << k;
    }
    Probe p7;
    const std::string t7 = Kapitel(p7, g.K(), kKapitelInteraktion);
    for (std::size_t k = 1; k <= 4; ++k) {
      if (g.E().Inter[k] == 0) continue;
      EXPECT_NE(t7.find("|" + Runden(g.E().Inter[k], 2) + "|"), std::string::npos) << "7." << k;
    }
  }
}

TEST_F(VKAQuerBloeckeTest, ANegativeOrUndefinedUtilisationNeverGetsATick) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const float w : {-0.5f, -1.0f, nan, inf, 1.5f}) {
    SCOPED_TRACE(w);
    Probe p;
    quersatz::Haken(p.Dok, p.QP, 100, 100, w);
    const auto m = OpsOf(p.QP.Page(1), PdfOpKind::Image);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0]->image, p.Dok.HakenNegativ);
  }
  // The row printer of the steel proofs 5.1 to 5.5 does the same.
  Probe p;
  TNachweisTabelle t;
  t.Auslastung = -0.3f;
  t.Zeilen.push_back(
      {TNachweisZeile::Art::Auslastung, "b", "", "N", "-0,30", "", "", "1", "2", ""});
  float j = 100;
  NachweisZeilenDrucken(p.Dok, p.QP, t, j);
  const auto m = OpsOf(p.QP.Page(1), PdfOpKind::Image);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0]->image, p.Dok.HakenNegativ);
}

}  // namespace

}  // namespace vka_quer_bloecke_test
