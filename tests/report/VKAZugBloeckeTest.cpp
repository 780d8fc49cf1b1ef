// The tension proofs 5.3 and 5.6 to 5.11 on the recording writer: their
// heights, the neighbour lists, the constructive length, the values they
// print against the model's, and the mended faults (supplementary
// reinforcement alone, the blow-out factors, the room of the 5.11 sketch, a
// resistance of 0).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "report/PdfInk.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/Nachweise5Zug.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKABlock.h"
#include "report/vka/VKASeiten.h"
#include "report/vka/VKAText.h"
#include "report/vka/ZugSatz.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAProjekt.h"
#include "tests/report/VKAZugProjekt.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace vka_zug_bloecke_test {

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::OpsOf;
using karvelo::test::TextOps;
using karvelo::test::VKAElement;
using karvelo::test::VKAVariante;

struct Probe {
  TPdfDokument Dok;
  PdfWriter QP;
  Probe() {
    Dok.DokumentBeginnen(QP);
    VKA_Einstellungen(Dok);
  }
};

// Every text of the pages, joined by "|".
std::string Texte(const PdfWriter& QP) {
  std::string t;
  for (int32_t s = 1; s <= QP.PageCount(); ++s) {
    for (const PdfOp* op : TextOps(QP.Page(s))) t += op->text + "|";
  }
  return t;
}

bool Hat(const std::string& texte, const std::string& teil) {
  return texte.find(teil) != std::string::npos;
}

// Chapter 5 of a member, page by page, on p.
void Kapitel5(Probe& p, const TVKAKontext& K) {
  TKapitelStand s;
  int32_t seiten = 0;
  while (!s.Ende && seiten < 20) {
    if (seiten > 0) p.QP.NewPage();
    KapitelSeite(p.Dok, p.QP, K, kKapitelZug, KapitelBloecke(kKapitelZug), s);
    ++seiten;
  }
}

// A block drawn on its own at j = 50; returns its texts.
std::string Block(BlockZeichnen z, const TVKAKontext& K) {
  Probe p;
  float j = 50;
  z(p.Dok, p.QP, K, j);
  return Texte(p.QP);
}

VKAVariante Lippe(std::vector<float> Raster, std::vector<float> Zug) {
  VKAVariante v;
  v.Profil = "VKA-CE 38/17";  // s_l,N = 76 mm
  v.Laenge = 600;
  v.Justierbar = false;
  v.Raster = std::move(Raster);
  v.Zug = std::move(Zug);
  v.Quer = {0, 0, 0, 0};
  return v;
}

class VKAZugBloeckeTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

// --- 5.3 ------------------------------------------------------------------------------------

TEST_F(VKAZugBloeckeTest, LipFlexureHeightsFollowTheReductionsOfTheGoverningScrew) {
  struct Fall {
    const char* name;
    VKAVariante v;
    float hoehe;  // mm
    bool links, rechts;
  };
  const Fall faelle[] = {
      {"no tension", Lippe({200, 0, 0, 0}, {0, 0, 0, 0}), 31.2f, false, false},
      {"one screw", Lippe({200, 0, 0, 0}, {4, 0, 0, 0}), 101.4f, false, false},
      {"neighbours at s_l,N", Lippe({200, 76, 0, 0}, {4, 4, 0, 0}), 101.4f, false, false},
      // The first screw governs: only its right neighbour can reduce.
      {"first slot", Lippe({200, 60, 0, 0}, {6, 2, 0, 0}), 124.8f, false, true},
      // The screw in the last slot: only the left one.
      {"last slot", Lippe({200, 100, 100, 60}, {1, 1, 1, 6}), 124.8f, true, false},
      {"both sides", Lippe({200, 60, 60, 0}, {4, 4, 4, 0}), 140.4f, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = VKAElement(f.v);
    const TVKAArbeitskopie k(*e);
    Probe p;
    EXPECT_NEAR(Nachweis_5_3_Block_L(p.Dok, k.K()), f.hoehe, 1e-3);
    const std::string t = Block(&Nachweis_5_3_Block, k.K());
    EXPECT_EQ(Hat(t, "cbo,l"), f.links);
    EXPECT_EQ(Hat(t, "cbo,r"), f.rechts);
    if (!ZugVorhanden(*e)) {
      EXPECT_TRUE(Hat(t, VKAText(3300)));
      continue;
    }
    // The resistance and utilisation the model computes for the screw it
    // names, with the spacings it passes.
    const TSchieneFertigteil& F = k.K().F;
    const int32_t id = k.K().E.ZugID[2];
    const std::size_t n = F.Schraubenraster.size();
    const float l = id > 0 ? F.Schraubenraster[static_cast<std::size_t>(id)] : 0.0f;
    const float r = static_cast<std::size_t>(id) + 1 < n ? F.Schraubenraster[id + 1] : 0.0f;
    EXPECT_TRUE(Hat(t, Runden(F.VKA.Charakteristischer_Widerstand_Aufbiegen(l, r), 2) + " kN"));
    EXPECT_TRUE(Hat(t, "|" + Runden(k.K().E.Zug[2], 2) + "|"));
    EXPECT_TRUE(Hat(t, VKAText(3312) + std::to_string(id + 1)));
  }
}

// --- 5.6 ------------------------------------------------------------------------------------

TEST_F(VKAZugBloeckeTest, PullOutFollowsTheStudsTensionAndPrintsTheModelsResistance) {
  VKAVariante ohne;
  ohne.Zug = {0, 0, 0, 0};
  for (const VKAVariante& v : {VKAVariante{}, ohne}) {
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    const TSchieneFertigteil& F = k.K().F;
    Probe p;
    const bool zug = F.VKA.MaxBolzenZuglast() > 0;
    EXPECT_NEAR(Nachweis_5_6_Block_L(p.Dok, k.K()), zug ? 87.75f : 31.2f, 1e-3);
    const std::string t = Block(&Nachweis_5_6_Block, k.K());
    if (!zug) {
      EXPECT_TRUE(Hat(t, VKAText(3300)));
      continue;
    }
    const float NRk = F.GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(F.Beton.Getgerissen());
    EXPECT_TRUE(Hat(t, Runden(NRk, 1) + " kN"));
    EXPECT_TRUE(Hat(t, Runden(NRk / F.Teilsicherheitsbeiwert_Pullout_Zug(), 2) + " kN"));
    EXPECT_TRUE(Hat(t, "|" + Runden(k.K().E.Zug[5], 2) + "|"));
    EXPECT_TRUE(Hat(t, VKAText(3323)));  // the footnote of the load position
  }
}

// --- Neighbours -------------------------------------------------------------------------------

TEST_F(VKAZugBloeckeTest, NeighbourListsTakeThreeInScanOrderAndSayHowManyFollow) {
  struct Fall {
    const char* name;
    int32_t bolzen;
    float laenge;
    int32_t w;
    std::vector<int32_t> offsets;
    int32_t weitere;
    int32_t text;  // the line after the list (0: none)
  };
  const Fall faelle[] = {
      // Seven studs 50 mm apart, s_cr,N 223 mm: offsets -4..4 are in range.
      {"seven, middle", 7, 350, 3, {-3, -2, -1}, 3, 3332},
      {"five, middle", 5, 250, 2, {-2, -1, 1}, 1, 3331},
      {"five, first", 5, 250, 0, {1, 2, 3}, 1, 3331},
      {"two", 2, 150, 0, {1}, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    VKAVariante v;
    v.Bolzen = f.bolzen;
    v.Laenge = f.laenge;
    v.Raster = {f.laenge / 2, 0, 0, 0};
    const auto e = VKAElement(v);
    ASSERT_EQ(e->VKA.BolzenAnzahl(), f.bolzen);
    const float scr = e->VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
    const zugsatz::TNachbarn n =
        zugsatz::NachbarnSuchen(*e, f.w, [scr](float s) { return s <= scr; });
    EXPECT_EQ(n.Offset, f.offsets);
    EXPECT_EQ(n.Weitere, f.weitere);
    EXPECT_EQ(n.Zeilen(), static_cast<int32_t>(f.offsets.size()) + (f.text != 0 ? 1 : 0));
  }

  // In the cone's block: the middle stud of seven governs, 9 + 4 lines.
  const auto e = VKAElement(karvelo::test::VKAZugVarianten()[0]);
  const TVKAArbeitskopie k(*e);
  ASSERT_EQ(k.K().E.ZugID[6], 3);
  Probe p;
  EXPECT_NEAR(Nachweis_5_7_Block2_L(p.Dok, k.K()), 13 * p.Dok.zh, 1e-3);
  const std::string t = Block(&Nachweis_5_7_Block2, k.K());
  EXPECT_TRUE(Hat(t, "Die Bestimmung der Werte N"));
  EXPECT_TRUE(Hat(t, "|4|")) << t;
  EXPECT_TRUE(Hat(t, "|6|"));
  EXPECT_TRUE(Hat(t, "|" + Runden(e->Einfluss_Nachbarbolzen_Zug(3), 2) + "|"));
}

// --- 5.11 ------------------------------------------------------------------------------------

TEST_F(VKAZugBloeckeTest, ConstructiveLengthRoundsToTenAndAddsFiveWhenBelow) {
  const std::pair<float, float> faelle[] = {{121, 125}, {126, 130},    {125, 125},
                                            {135, 140}, {152.3f, 155}, {120, 120}};
  for (const auto& [summe, l] : faelle) {
    EXPECT_EQ(TSchieneFertigteil::KonstruktiveLaenge(summe), l) << summe;
  }
  // Block5 prints the model's length of the member.
  const auto e = VKAElement(karvelo::test::VKAZugVarianten()[4]);  // stirrups
  const TVKAArbeitskopie k(*e);
  const std::string t = Block(&Nachweis_5_11_Block5, k.K());
  EXPECT_TRUE(
      Hat(t, "|" + Runden(e->Verbundversagen_Rueckhaengebewehrung_Konstruktiv(), 0) + " mm|"));
  EXPECT_TRUE(Hat(t, Runden(e->Bewehrung_Verankerungslaenge_Berechnung(), 1) + " mm"));
}

// Stirrups with transverse bars need 10 d_s inside the breakout body; the
// default channel leaves l_1 = 24,1 mm < 60 mm. The line printed "24,1 mm >=
// 10 * d_s" and the proof passed; it prints the true relation and fails,
// and the summary's closing sentence says so.
TEST_F(VKAZugBloeckeTest, AnchorageBelowItsMinimumPrintsLessThanAndFails) {
  for (const bool quer : {false, true}) {
    SCOPED_TRACE(quer ? "with transverse bars: 10 d_s" : "tension stirrups alone: 4 d_s");
    VKAVariante v;
    v.Zugbewehrung = true;
    v.Querbewehrung = quer;
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    const TSchieneFertigteil& F = k.K().F;
    ASSERT_TRUE(ZugVorhanden(F));
    const std::string l1 =
        Runden(F.Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe(), 1);
    const std::string t = Block(&Nachweis_5_11_Block2, k.K());
    EXPECT_TRUE(Hat(t, l1 + " mm  " + (quer ? "<" : std::string(TPdfDokument::GroeszerGleich)) +
                           "  " + (quer ? "10" : "4") + " * d"))
        << t;
    EXPECT_TRUE(
        Hat(t, Runden(F.Verbundversagen_Rueckhaengebewehrung_MindestEinbindetiefe(), 1) + " mm"));
    EXPECT_EQ(std::isinf(k.K().E.Zug[10]), quer);
    // The utilisation row ends with the cross where the proof fails.
    Probe p;
    float j = 50;
    Nachweis_5_11_Block3(p.Dok, p.QP, k.K(), j);
    const auto bilder = OpsOf(p.QP.Page(1), PdfOpKind::Image);
    ASSERT_FALSE(bilder.empty());
    EXPECT_EQ(bilder.back()->image, quer ? p.Dok.HakenNegativ : p.Dok.HakenPositiv);
    if (quer) {
      EXPECT_TRUE(Hat(Texte(p.QP), "\u221E")) << Texte(p.QP);
      Probe z;
      NachweiseDruck_Zusammenfassung(z.Dok, z.QP, k.K(), 8);
      EXPECT_FALSE(Hat(Texte(z.QP), "Alle Nachweise"));
    }
  }
}

// --- Each printed resistance is the model's ------------------------------------------------------

TEST_F(VKAZugBloeckeTest, EveryTensionProofPrintsTheModelsResistancesAndUtilisations) {
  for (const VKAVariante& v : karvelo::test::VKAZugVarianten()) {
    SCOPED_TRACE(v.Name);
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    const TSchieneFertigteil& F = k.K().F;
    const TVKAErgebnis& E = k.K().E;
    Probe p;
    Kapitel5(p, k.K());
    const std::string t = Texte(p.QP);
    EXPECT_TRUE(VKAFehlendeTexte().empty());
    if (!ZugVorhanden(F)) continue;
    const auto u = [&](int32_t i) { return Hat(t, Runden(E.Zug[static_cast<std::size_t>(i)], 2)); };
    EXPECT_TRUE(u(2));
    EXPECT_TRUE(u(5));
    if (Kegel_Vollstaendig(k.K())) {
      const int32_t w = E.ZugID[6];
      EXPECT_TRUE(u(6));
      EXPECT_TRUE(Hat(
          t, Runden(F.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(w), 2) + " kN"));
    }
    if (F.GetSpaltzugbewehrung()) {
      EXPECT_TRUE(Hat(t, Runden(F.Spaltbewehrung_Querschnitt_erforderlich(), 1) + " mm\u00B2"));
    } else if (F.Beton_Spalten_Bedingung()) {
      EXPECT_TRUE(u(7));
      EXPECT_TRUE(Hat(t, Runden(F.Versagen_durch_Spalten_Zug(E.ZugID[7]), 2) + " kN"));
      EXPECT_TRUE(Hat(t, Runden(F.Psi_hsp(), 2)));
    }
    if (F.LokalerBetonausbruch_Bedingung()) {
      EXPECT_TRUE(u(8));
      EXPECT_TRUE(Hat(t, Runden(F.Betonversagen_LokalerBetonausbruch(E.ZugID[8]), 2) + " kN"));
      EXPECT_TRUE(Hat(t, Runden(F.Betonversagen_LokalerBetonausbruch_N(), 2) + " kN"));
    }
    if (Bewehrung_Vorhanden(k.K()) && F.BuegelBewehrung_Querschnitt() > 0) {
      EXPECT_TRUE(u(9));
      EXPECT_TRUE(u(10));
      EXPECT_TRUE(Hat(t, Runden(F.Stahlversagen_Rueckhaengebewehrung(), 2) + " kN"));
      EXPECT_TRUE(
          Hat(t, Runden(F.Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung(), 2) +
                     " kN"));
      EXPECT_TRUE(Hat(t, Runden(F.Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit(), 3) +
                             " N/mm\u00B2"));
    }
  }
}

// --- Mended faults ------------------------------------------------------------------------------

// A number a result is computed from is printed as the result line uses it:
// the cone's design resistance in the utilisation with its two decimals (not
// "5,4 kN" one line under "5,40 kN"), the stirrup's area with the decimals
// that give the printed steel and bond resistances (28,27 mm², not 28 mm²
// next to 2 * 28,27 * 500 N = 28,27 kN).
TEST_F(VKAZugBloeckeTest, NumbersBesideAResultAreTheOnesItIsComputedFrom) {
  int32_t kegel = 0, buegel = 0;
  for (const VKAVariante& v : karvelo::test::VKAZugVarianten()) {
    SCOPED_TRACE(v.Name);
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    const TSchieneFertigteil& F = k.K().F;
    if (!ZugVorhanden(F)) continue;
    if (Kegel_Vollstaendig(k.K())) {
      const float NRd =
          F.Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(k.K().E.ZugID[6]) /
          F.Teilsicherheitsbeiwert_Betonausbruch();
      const std::string t = Block(Nachweis_5_7_Block5, k.K());
      EXPECT_TRUE(Hat(t, "|" + Runden(NRd, 2) + " kN|")) << t;
      if (Runden(NRd, 1) + "0" != Runden(NRd, 2)) {
        EXPECT_FALSE(Hat(t, "|" + Runden(NRd, 1) + " kN|")) << t;
      }
      ++kegel;
    }
    const float As = F.BuegelBewehrung_Querschnitt();
    if (Bewehrung_Vorhanden(k.K()) && As > 0) {
      Probe p;
      Kapitel5(p, k.K());
      const std::string t = Texte(p.QP);
      const std::string as = Runden(As, 2) + " mm\u00B2";
      EXPECT_TRUE(Hat(t, "|" + as + "|")) << t;
      EXPECT_TRUE(Hat(t, std::to_string(F.GetBewehrung_Anzahl()) + " * " + as + " * ")) << t;
      EXPECT_FALSE(Hat(t, "|" + Runden(As, 0) + " mm\u00B2")) << t;
      ++buegel;
    }
  }
  EXPECT_GT(kegel, 0);
  EXPECT_GT(buegel, 0);
}

// The two-level fraction of psi_ch,s,N reaches 5 mm and an index below its
// line: the line after it (s_cr,N) keeps its ink clear of the fraction's.
TEST_F(VKAZugBloeckeTest, NeighbourFractionKeepsClearOfTheNextLine) {
  int32_t gesehen = 0;
  for (const VKAVariante& v : karvelo::test::VKAZugVarianten()) {
    SCOPED_TRACE(v.Name);
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    if (Nachweis_5_7_Block2_L(Probe().Dok, k.K()) <= 0) continue;
    Probe p;
    float j = 50;
    Nachweis_5_7_Block2(p.Dok, p.QP, k.K(), j);
    const std::vector<const PdfOp*> ops = TextOps(p.QP.Page(1));
    const auto naechste = std::find_if(
        ops.begin(), ops.end(), [](const PdfOp* op) { return op->text.rfind("2 * (2,8", 0) == 0; });
    ASSERT_NE(naechste, ops.end());
    double oben = 1e9;  // top of the next line's ink
    for (const karvelo::PdfBox& b : karvelo::TextInkBoxes(**naechste)) oben = std::min(oben, b.y0);
    double unten = -1e9;  // bottom of the fraction's ink
    for (auto it = ops.begin(); it != ops.end(); ++it) {
      if ((*it)->y >= (*naechste)->y - 1e-6) continue;
      for (const karvelo::PdfBox& b : karvelo::TextInkBoxes(**it)) unten = std::max(unten, b.y1);
    }
    EXPECT_GT(oben - unten, 1.0) << "fraction ends at " << unten << ", next line begins at "
                                 << oben;
    ++gesehen;
  }
  EXPECT_GT(gesehen, 0);
}

// Only the hanger reinforcement's stirrups take the cone ("reinforcement
// present"; their steel and anchorage are 5.10 and 5.11). Shear bars or the
// pry-out reinforcement alone leave it to be proved in full, as the page and
// the summary show it, so a failing cone is never printed as not required
// (the pry-out reinforcement alone once printed "Nicht erforderlich" above
// the full proof with its mark, and the summary left the cone out).
TEST_F(VKAZugBloeckeTest, OnlyHangerReinforcementEndsTheConeProofAfterItsReason) {
  struct Fall {
    const char* name;
    bool zug, quer, zusatz;
    bool voll;
  };
  for (const Fall& f : {Fall{"none", false, false, false, true},
                        Fall{"supplementary reinforcement alone", false, false, true, true},
                        Fall{"shear bars", false, true, false, true},
                        Fall{"supplementary reinforcement and shear bars", false, true, true, true},
                        Fall{"hanger reinforcement", true, false, false, false}}) {
    SCOPED_TRACE(f.name);
    VKAVariante v;
    v.Zugbewehrung = f.zug;
    v.Querbewehrung = f.quer;
    v.ZusatzBewehrung = f.zusatz;
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    EXPECT_EQ(Kegel_Vollstaendig(k.K()), f.voll);
    Probe p;
    EXPECT_NEAR(Nachweis_5_7_Block1_L(p.Dok, k.K()), (f.voll ? 10.5f : 4.0f) * p.Dok.zh, 1e-3);
    Kapitel5(p, k.K());
    const std::string t = Texte(p.QP);
    // The neighbour and result blocks of the cone follow exactly when it is
    // proved; otherwise block 1 says that the reinforcement takes it.
    EXPECT_EQ(Hat(t, VKAText(3333)), f.voll);
    EXPECT_EQ(Hat(t, VKAText(3345)), f.voll);
    EXPECT_EQ(Hat(t, VKAText(3303)), !f.voll);
    EXPECT_FALSE(Hat(t, VKAText(3351) + " EN 1992-4:2018, 7.4.1.2(1)"));
    // The summary counts the cone exactly where it is proved.
    EXPECT_EQ(k.K().E.ZugZusammenfassung()[6] > 0, f.voll);
  }
}

TEST_F(VKAZugBloeckeTest, BlowOutPrintsTheFactorsOfTheStudItMultipliesAndTheModelsLimits) {
  VKAVariante v = karvelo::test::VKAZugVarianten()[2];  // c_1 30 mm < h_ef / 2
  v.c21 = 40;  // c_2 = 40 mm < c_cr,Nb = 60 mm: the corner counts
  const auto e = VKAElement(v);
  const TVKAArbeitskopie k(*e);
  const TSchieneFertigteil& F = k.K().F;
  ASSERT_TRUE(F.LokalerBetonausbruch_Bedingung());
  const int32_t a = k.K().E.ZugID[8];
  // Block 2: the neighbour factor of the blow-out stud.
  const std::string b2 = Block(&Nachweis_5_9_Block2, k.K());
  EXPECT_TRUE(Hat(b2, "|" + Runden(F.Einfluss_Nachbarbolzen_LokalerBetonausbruch(a), 2) + "|"));
  EXPECT_TRUE(Hat(b2, "4 * c = 4 * 30 mm = 120 mm"));
  // Block 3: the model's corner factor, (c_2 / 2 c_1)^0.5 with c_2 the
  // smaller end distance, and its limit.
  const std::string b3 = Block(&Nachweis_5_9_Block3, k.K());
  EXPECT_TRUE(Hat(b3, "40 mm|60 mm"));
  EXPECT_TRUE(Hat(b3, " = " + Runden(F.Einfluss_Bauteilecke_LokalerBetonausbruch(), 2)));
  EXPECT_TRUE(Hat(b3, "\u2264 1,0"));
  // Block 4: the thickness factor at most 1, f at most 2 c_1.
  const std::string b4 = Block(&Nachweis_5_9_Block4, k.K());
  EXPECT_TRUE(Hat(b4, "\u2264 1,0"));
  EXPECT_TRUE(Hat(b4, Runden(F.Einfluss_Bauteildicke_LokalerBetonausbruch(),
                             F.Einfluss_Bauteildicke_LokalerBetonausbruch() >= 1 ? 1 : 2)));
  // Block 5 multiplies the same factors.
  const std::string b5 = Block(&Nachweis_5_9_Block5, k.K());
  EXPECT_TRUE(Hat(b5, " * " + zugsatz::Faktor(F.Einfluss_Nachbarbolzen_LokalerBetonausbruch(a)) +
                          " * " + zugsatz::Faktor(F.Einfluss_Bauteilecke_LokalerBetonausbruch()) +
                          " * " + zugsatz::Faktor(F.Einfluss_Bauteildicke_LokalerBetonausbruch()) +
                          " = " + Runden(F.Betonversagen_LokalerBetonausbruch(a), 2) + " kN"));
}

float Hoehe20(const TPdfDokument&, const TVKAKontext&) { return 20; }

TEST_F(VKAZugBloeckeTest, StirrupSketchKeepsItsFull225mmOnThePage) {
  // After a block ending at 63.8 mm the sketch (and its stirrup detail 225
  // mm below its top) no longer fits: it starts the next page.
  const auto bw = VKAElement(karvelo::test::VKAZugVarianten()[4]);
  const TVKAArbeitskopie kw(*bw);
  const TNachweisBlock* skizze = nullptr;
  for (const TNachweisBlock& b : KapitelBloecke(kKapitelZug)) {
    if (b.Nummer == 30) skizze = &b;
  }
  ASSERT_NE(skizze, nullptr);
  EXPECT_TRUE(skizze->SeiteSchliessen);
  TNachweisBlock s2 = *skizze;
  s2.Nummer = 2;
  s2.Weiter = kKapitelEnde;
  const std::vector<TNachweisBlock> t = {{1, "davor", nullptr, &Hoehe20, nullptr, 2}, s2};
  {
    Probe p;
    EXPECT_GE(BlockHoeheVon(s2, p.Dok, kw.K()), kSkizze_5_11_Raum);
    TKapitelStand st;
    KapitelSeite(p.Dok, p.QP, kw.K(), kKapitelZug, t, st);
    EXPECT_EQ(st.Block, 2);  // the sketch waits for the next page
    p.QP.NewPage();
    KapitelSeite(p.Dok, p.QP, kw.K(), kKapitelZug, t, st);
    EXPECT_TRUE(st.Ende);
    for (const PdfOp& op : p.QP.Page(2).ops) {
      EXPECT_LE(op.y, kSeitenGrenze + 1e-3);
      for (const auto& seg : op.path) EXPECT_LE(seg.p[0].y, kSeitenGrenze + 1e-3);
    }
  }

  for (const VKAVariante& v : karvelo::test::VKAZugVarianten()) {
    const auto e = VKAElement(v);
    const TVKAArbeitskopie k(*e);
    if (!Bewehrung_Vorhanden(k.K())) continue;
    SCOPED_TRACE(v.Name);
    Probe p;
    Kapitel5(p, k.K());
    int32_t skizzenSeiten = 0;
    for (int32_t s = 1; s <= p.QP.PageCount(); ++s) {
      const PdfPage& seite = p.QP.Page(s);
      // The sketch's page: the one with the angle's text.
      bool skizze = false;
      for (const PdfOp* op : TextOps(seite)) skizze = skizze || op->text == "35\u00B0";
      if (!skizze) continue;
      ++skizzenSeiten;
      for (const PdfOp& op : seite.ops) {
        EXPECT_LE(op.y, kSeitenGrenze + 1e-3);
        for (const auto& seg : op.path) EXPECT_LE(seg.p[0].y, kSeitenGrenze + 1e-3);
      }
    }
    EXPECT_EQ(skizzenSeiten, 1);
  }
}

// A stirrup diameter without the tension reinforcement (a file can hold
// it; the page sets it to 0 with the box) is none: 5.10 and 5.11 print
// their short form, "not required", as the model's 0 and the summary say
// (5.10 proved such stirrups at 5,5 % and 5.11 crossed them).
TEST_F(VKAZugBloeckeTest, StirrupDiameterWithoutTheBoxIsNoReinforcement) {
  const auto e = VKAElement(VKAVariante{});
  e->SetBuegelBewehrung_Durchmesser(8);
  e->Neuberechnen();
  ASSERT_FALSE(e->GetZugbewehrung());
  const TVKAArbeitskopie k(*e);
  EXPECT_FALSE(Bewehrung_Vorhanden(k.K()));
  EXPECT_EQ(k.K().E.Zug[9], 0);
  EXPECT_EQ(k.K().E.Zug[10], 0);
  Probe p;
  Kapitel5(p, k.K());
  const std::string t = Texte(p.QP);
  const auto anzahl = [&t](const std::string& teil) {
    int32_t n = 0;
    for (std::size_t q = t.find(teil); q != std::string::npos; q = t.find(teil, q + 1)) ++n;
    return n;
  };
  EXPECT_EQ(anzahl(VKAText(3380)), 2);
  EXPECT_FALSE(Hat(t, "Stab " + std::string(TPdfDokument::Durchmesser) + "8 mm")) << t;
}

// Stirrups bent round farther from the anchor than 0,75 h_ef (14 mm stirrups
// in a VKA-CE 28/15: 35 mm > 33,75 mm): the distance block prints the true
// relation with the cross, as the proof's utilisation line does (it
// printed "35 mm <= 34 mm" without a mark); stirrups of 6 mm keep "<=" and
// no mark there.
TEST_F(VKAZugBloeckeTest, StirrupBentBeyondItsBoundPrintsTheTrueRelationWithTheCross) {
  for (const int32_t ds : {6, 14}) {
    SCOPED_TRACE(ds);
    VKAVariante v;
    v.Zugbewehrung = true;
    const auto e = VKAElement(v);
    e->SetBuegelBewehrung_Durchmesser(ds);
    e->Neuberechnen();
    const TVKAArbeitskopie k(*e);
    const bool haelt = ds == 6;
    Probe p;
    float j = 50;
    Nachweis_5_11_Block4(p.Dok, p.QP, k.K(), j);
    const std::string rel = haelt ? std::string(TPdfDokument::KleinerGleich) : ">";
    const std::string t = Texte(p.QP);
    EXPECT_TRUE(Hat(t, "|" + Runden(2.5f * static_cast<float>(ds), 0) + " mm|" + rel + "|34 mm|"))
        << t;
    const auto marken = OpsOf(p.QP.Page(1), PdfOpKind::Image);
    ASSERT_EQ(marken.size(), haelt ? 0u : 1u);
    if (!haelt) {
      EXPECT_EQ(marken[0]->image, p.Dok.HakenNegativ);
      EXPECT_TRUE(std::isinf(k.K().E.Zug[10]));
    }
  }
}

TEST_F(VKAZugBloeckeTest, AResistanceOfZeroPrintsADashAndTheCross) {
  VKAVariante v = karvelo::test::VKAZugVarianten()[5];  // shear bars, no stirrups
  const auto e = VKAElement(v);
  const TVKAArbeitskopie k(*e);
  ASSERT_EQ(e->BuegelBewehrung_Querschnitt(), 0);
  // Shear bars are no tension reinforcement: 5.10 and 5.11 print their short
  // form ("not required"), as the model's 0 and the summary say.
  EXPECT_FALSE(Bewehrung_Vorhanden(k.K()));
  for (BlockZeichnen z : {&Nachweis_5_10_Block, &Nachweis_5_11_Block}) {
    const std::string t = Block(z, k.K());
    EXPECT_TRUE(Hat(t, VKAText(3380)));
    EXPECT_FALSE(Hat(t, "|\u2014|"));
  }
  EXPECT_EQ(k.K().E.Zug[9], 0);
  EXPECT_EQ(k.K().E.Zug[10], 0);
  // The full form itself, should a stirrup area of 0 ever reach it, shows
  // no resistance as a dash with the cross.
  for (BlockZeichnen z : {&Nachweis_5_10_Block1, &Nachweis_5_11_Block3}) {
    Probe p;
    float j = 50;
    z(p.Dok, p.QP, k.K(), j);
    EXPECT_TRUE(Hat(Texte(p.QP), "|\u2014|"));
    bool kreuz = false;
    for (const PdfOp* op : OpsOf(p.QP.Page(1), PdfOpKind::Image)) {
      kreuz = kreuz || op->image == p.Dok.HakenNegativ;
    }
    EXPECT_TRUE(kreuz);
  }
  // With stirrups the utilisation is printed with its mark.
  const auto b = VKAElement(karvelo::test::VKAZugVarianten()[4]);
  const TVKAArbeitskopie kb(*b);
  const std::string t = Block(&Nachweis_5_10_Block1, kb.K());
  EXPECT_FALSE(Hat(t, "|\u2014|"));
  EXPECT_TRUE(Hat(t, "|" + Runden(kb.K().E.Zug[9], 2) + "|"));
}

}  // namespace

}  // namespace vka_zug_bloecke_test
