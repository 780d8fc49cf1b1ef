// The pages and steel proofs of the channel report on the recording writer:
// heights and texts of blocks 5.1, 5.2, 5.4 and 5.5, the load distribution
// against the model's stud loads, cover, summary, quantity survey, section
// order, texts in both languages, and the project left unchanged.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/ProjektDaten.h"
#include "core/Sprache.h"
#include "document/Dokument.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKANachweise.h"
#include "report/vka/VKASkizzen.h"
#include "report/vka/VKAText.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAProjekt.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VKABetonInteraktion.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace vka_seiten_test {

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::PdfPage;
using karvelo::test::FindText;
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

// The text drawn with its baseline start at (x, y), or "".
std::string TextBei(const PdfPage& page, double x, double y) {
  for (const PdfOp* op : TextOps(page)) {
    if (std::fabs(op->x - x) < 0.01 && std::fabs(op->y - y) < 0.01) return op->text;
  }
  return "";
}

bool Enthaelt(const PdfPage& page, const std::string& teil) {
  for (const PdfOp* op : TextOps(page)) {
    if (op->text.find(teil) != std::string::npos) return true;
  }
  return false;
}

std::string Seitenzeile(const PdfPage& page) {
  for (const PdfOp* op : TextOps(page)) {
    if (op->text.rfind("Seite ", 0) == 0 || op->text.rfind("Page ", 0) == 0) return op->text;
  }
  return "";
}

VKAVariante OhneZug() {
  VKAVariante v;
  v.Zug = {0, 0, 0, 0};
  return v;
}

class VKASeitenTest : public karvelo::test::GlobalsTest {
 protected:
  void SetUp() override { VKAFehlendeTexte(); }
};

// --- Steel proofs -------------------------------------------------------------------------

TEST_F(VKASeitenTest, SteelProofHeightsAre8QuarterZhWithTensionAnd4ZhWithout) {
  using L = float (*)(const TPdfDokument&, const TVKAKontext&);
  const L hoehen[] = {&Nachweis_5_1_Block_L, &Nachweis_5_2_Block_L, &Nachweis_5_4_Block_L,
                      &Nachweis_5_5_Block_L};
  Probe p;
  const auto mit = VKAElement(VKAVariante{});
  const auto ohne = VKAElement(OhneZug());
  const TVKAArbeitskopie kMit(*mit), kOhne(*ohne);
  for (const L h : hoehen) {
    EXPECT_NEAR(h(p.Dok, kMit.K()), 64.35, 1e-4);
    EXPECT_NEAR(h(p.Dok, kOhne.K()), 31.2, 1e-4);
  }
}

// Slots loaded against the tension direction press the channel into the
// concrete: no tension load, and the proofs say that the channel is only
// pressed (not that there is no load). A load that is not a number is
// printed (and fails), never declared unnecessary.
TEST_F(VKASeitenTest, TensionPresentMeansLargestSlotTensionAboveZero) {
  VKAVariante v;
  v.Raster = {40, 70, 0, 0};
  v.Zug = {-2, -1, 0, 0};
  const auto f = VKAElement(v);
  EXPECT_FALSE(ZugVorhanden(*f));
  const TVKAArbeitskopie k(*f);
  Probe p;
  EXPECT_NEAR(Nachweis_5_4_Block_L(p.Dok, k.K()), 4 * p.Dok.zh, 1e-4);
  float j = 50;
  Nachweis_5_4_Block(p.Dok, p.QP, k.K(), j);
  EXPECT_NE(FindText(p.QP.Page(1), VKAText(3301)), nullptr);
  EXPECT_EQ(FindText(p.QP.Page(1), VKAText(3300)), nullptr);

  TSchieneFertigteil nan;
  nan.ZugLast[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(ZugVorhanden(nan));
}

TEST_F(VKASeitenTest, StudSpacingOfZeroShiftsNothing) {
  struct Fall {
    float Pos, s;
    int32_t k;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Fall& f : {Fall{-10, 0, 0}, Fall{-10, -249, 0}, Fall{-10, 249, 1}, Fall{-249, 249, 1},
                        Fall{-250, 249, 2}, Fall{0, 249, 0}, Fall{5, 249, 0}, Fall{nan, 249, 0},
                        Fall{-10, nan, 0}}) {
    SCOPED_TRACE(std::to_string(f.Pos) + " / " + std::to_string(f.s));
    EXPECT_EQ(FelderVorErstemBolzen(f.Pos, f.s), f.k);
  }
}

TEST_F(VKASeitenTest, SteelProofRowsPrintTheModelsValues) {
  for (const bool punkt : {false, true}) {
    karvelo::test::ScopedGlobals g;
    if (punkt) g.PointStyle();
    const auto f = VKAElement(karvelo::test::VKALaengste());
    const TVKAArbeitskopie k(*f);
    const TSchieneFertigteil& F = k.K().F;
    Probe p;
    float j = 50;
    Nachweis_5_1_Block(p.Dok, p.QP, k.K(), j);
    const PdfPage& s = p.QP.Page(1);
    // Rows at j = 50 + zh (title) + 1.5 zh (relation) and then zh apart.
    const float zh = p.Dok.zh, y1 = 50 + 2.5f * zh;
    EXPECT_EQ(TextBei(s, 47, y1), Runden(F.VKA.MaxBolzenZuglast(), 2) + " kN");
    EXPECT_EQ(TextBei(s, 47, y1 + zh),
              Runden(F.VKA.GetCharakteristischer_Widerstand_Stahlversagen_Anker(), 2) + " kN");
    EXPECT_EQ(TextBei(s, 47, y1 + 2 * zh), punkt ? "1.85" : "1,85");
    EXPECT_EQ(TextBei(s, 84, y1 + 4.25f * zh), Runden(k.K().E.Zug[0], 2));
    // The stud with the largest tension, at the sweep position that gives it.
    const int32_t st = IndexOf(F.VKA.BolzenMaxZuglast, F.VKA.MaxBolzenZuglast());
    const float pos = static_cast<float>(F.VKA.BolzenMaxZuglastID[static_cast<std::size_t>(st)]) *
                          F.VKA.GetSchrittweite() +
                      F.VKA.GetBolzenEndAbstand();
    EXPECT_NE(FindText(s, "{Anker " + std::to_string(st + 1) +
                              " bei Laststellung* = " + Runden(pos, 0) + " mm}"),
              nullptr);
    // Block 5.4: the most loaded screw and its screw's resistance.
    j = 50;
    Probe q;
    Nachweis_5_4_Block(q.Dok, q.QP, k.K(), j);
    EXPECT_EQ(TextBei(q.QP.Page(1), 47, y1), Runden(6, 2) + " kN");
    EXPECT_NE(FindText(q.QP.Page(1), "{Schraube  1}"), nullptr);
    EXPECT_EQ(TextBei(q.QP.Page(1), 84, y1 + 4.25f * zh), Runden(k.K().E.Zug[3], 2));
  }
}

TEST_F(VKASeitenTest, FixedScrewsNameTheFirstScrewsPositionInTheStudRemark) {
  VKAVariante v;
  v.Justierbar = false;
  v.Raster = {60, 0, 0, 0};
  const auto f = VKAElement(v);
  const TVKAArbeitskopie k(*f);
  Probe p;
  float j = 50;
  Nachweis_5_2_Block(p.Dok, p.QP, k.K(), j);
  EXPECT_TRUE(Enthaelt(p.QP.Page(1), "bei Laststellung* = 60 mm}"));
}

TEST_F(VKASeitenTest, FootnoteOf52AlwaysOf55OnlyBelow200mm) {
  const auto f = VKAElement(karvelo::test::VKALaengste());
  const TVKAArbeitskopie k(*f);
  const std::string fuss = VKAText(3308);
  auto Fussnote = [&](void (*block)(TPdfDokument&, PdfWriter&, const TVKAKontext&, float&),
                      float start) {
    Probe p;
    float j = start;
    block(p.Dok, p.QP, k.K(), j);
    const PdfOp* op = FindText(p.QP.Page(1), fuss);
    return op != nullptr && std::fabs(op->y - 271.5) < 1e-3;
  };
  EXPECT_TRUE(Fussnote(&Nachweis_5_2_Block, 50));
  EXPECT_FALSE(Fussnote(&Nachweis_5_5_Block, 50));
  EXPECT_TRUE(Fussnote(&Nachweis_5_5_Block, 180));
  EXPECT_FALSE(Fussnote(&Nachweis_5_1_Block, 180));
}

// --- Chapter 4 ----------------------------------------------------------------------------

TEST_F(VKASeitenTest, LoadDistributionNumbersEqualTheModelsStudLoads) {
  const auto f = VKAElement(karvelo::test::VKALaengste());
  const TVKAArbeitskopie k(*f);
  const TSchieneFertigteil& F = k.K().F;
  const TAnkerschiene& vka = F.VKA;
  Probe p;
  int32_t s = 0, e = 4, ls = 0, le = 4;
  bool ende = false;
  NachweiseDruck_Anker_Lastverteilung(p.Dok, p.QP, k.K(), s, e, ls, le, ende);
  EXPECT_TRUE(ende);
  EXPECT_EQ(e, 4);   // five of 25 studs
  EXPECT_EQ(le, 3);  // the four screws
  const PdfPage& seite = p.QP.Page(1);
  const float li = vka.Einflussbreite_Last();
  EXPECT_NE(
      FindText(seite, "13 * " + Runden(vka.GetTraegheitsmoment_Iy(), 0) + "       * " +
                          Runden(vka.GetBolzenraster()[1], 0) + "      = " + Runden(li, 0) + " mm"),
      nullptr);
  float pos = 0;
  for (int32_t l = 0; l < 4; ++l) {
    pos += F.Schraubenraster[static_cast<std::size_t>(l)];
    const float y = 137 + 6.0f * static_cast<float>(5 * l + 4);  // the N row of load l
    for (int32_t a = 0; a < 5; ++a) {
      SCOPED_TRACE(std::to_string(l) + "/" + std::to_string(a));
      const float b = vka.BolzenPosition(a);
      const float x = 95 + 18.0f * static_cast<float>(a);
      EXPECT_EQ(
          TextBei(seite, x, y),
          Runden(vka.Bolzenlasten_Schraube(pos, b, F.ZugLast[static_cast<std::size_t>(l)], li), 2) +
              " kN");
      EXPECT_EQ(
          TextBei(seite, x, y + 6),
          Runden(vka.Bolzenlasten_Schraube(pos, b, F.QuerLast[static_cast<std::size_t>(l)], li),
                 2) +
              " kN");
      // The totals after the 4 x 5 load rows.
      EXPECT_EQ(TextBei(seite, x, 137 + 6 * 21),
                Runden(vka.Bolzen_Gesamtlast(F.Schraubenraster, b, F.ZugLast), 2) + " kN");
    }
  }
  // Twenty-five studs: the "..." column.
  EXPECT_EQ(TextBei(seite, 185, 137), "...");
}

// The headings of the stud tables of 4.1, 4.2 and 4.3 ("Anker  n" with the
// number circled, "Laststellung*"): each text and its circle end before the
// right rule of its cell, in German and in English, whose words are longer.
TEST_F(VKASeitenTest, StudTableHeadingsStayInsideTheirCellsInBothLanguages) {
  const auto f = VKAElement(karvelo::test::VKALaengste());
  for (const bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "German");
    karvelo::test::ScopedGlobals g;
    if (englisch) g.English();
    const TVKAArbeitskopie k(*f);
    Probe p;
    int32_t s = 0, e = 4, ls = 0, le = 4;
    bool ende = false;
    NachweiseDruck_Anker_Lastverteilung(p.Dok, p.QP, k.K(), s, e, ls, le, ende);
    p.QP.NewPage();
    NachweiseDruck_Anker_MaxLast(p.Dok, p.QP, k.K(), ende);
    const std::string anker = VKAText(3112), stellung = VKAText(3111);
    int32_t koepfe = 0;
    for (int32_t n = 1; n <= 2; ++n) {
      const PdfPage& seite = p.QP.Page(n);
      const std::vector<const PdfOp*> ops = OpsOf(seite, PdfOpKind::Line);
      for (const PdfOp* t : TextOps(seite)) {
        const bool kopf = t->text.rfind(anker + "  ", 0) == 0;
        if (!kopf && t->text != stellung) continue;
        ++koepfe;
        // The cell's right rule: the nearest vertical line right of the
        // text's start that spans its baseline.
        double regel = 1e9;
        for (const PdfOp* l : ops) {
          if (std::fabs(l->x - l->x2) > 1e-6 || l->x <= t->x) continue;
          if (std::min(l->y, l->y2) < t->y && std::max(l->y, l->y2) > t->y)
            regel = std::min(regel, l->x);
        }
        ASSERT_LT(regel, 1e9) << t->text;
        EXPECT_LE(t->x + t->width, regel) << t->text;
        if (!kopf) continue;
        // Its circle: the ellipse on its line between the text's start and the rule.
        const PdfOp* kreis = nullptr;
        for (const PdfOp* c : OpsOf(seite, PdfOpKind::Ellipse)) {
          if (c->x > t->x && c->x < regel && std::fabs(c->y - t->y) < 3) kreis = c;
        }
        ASSERT_NE(kreis, nullptr) << t->text;
        EXPECT_LE(kreis->x + kreis->w / 2, regel) << t->text;
      }
    }
    EXPECT_GE(koepfe, 5 + 2 * 7);  // 4.1: five studs; 4.2 and 4.3: six studs and the position
  }
}

TEST_F(VKASeitenTest, SchematicDrawsTheGoverningPositionFromACopyOfTheScrewLayout) {
  const auto f = VKAElement(karvelo::test::VKALaengste());
  const std::vector<float> vorher = f->Schraubenraster;
  Probe p;
  std::vector<float> M;
  Schiene_Schematisch(p.Dok, p.QP, 24, 100, *f, M, true);
  EXPECT_EQ(f->Schraubenraster, vorher);
  ASSERT_EQ(M.size(), vorher.size());
  float pos = 0;
  int32_t id = 0;
  const float Mmax = f->VKA.Maxbelastung_Schienenfeld(f->ZugLast, f->Schraubenraster, pos, id);
  EXPECT_NEAR(M[static_cast<std::size_t>(id)], Mmax, 1e-3 * Mmax);
  // Without moments M stays as it was.
  std::vector<float> leer = {7};
  Schiene_Schematisch(p.Dok, p.QP, 24, 100, *f, leer, false);
  EXPECT_EQ(leer, std::vector<float>{7});
}

TEST_F(VKASeitenTest, PrintingLeavesTheProjectUnchanged) {
  karvelo::Dokument d;
  karvelo::test::VKAProjektFuellen(d);
  for (auto& f : d.FM.Objekte) f->Drucken = true;
  const std::string vorher = d.DateiText();
  std::vector<std::vector<std::array<float, 2>>> matrix = d.FM[1].VKA.BolzenLastMatrix;
  karvelo::test::TempFolder tmp;
  ASSERT_TRUE(VKA_pdfErstellen(d, {true, true, true}, (tmp.path() / "a.pdf").string(), nullptr));
  EXPECT_EQ(d.DateiText(), vorher);
  EXPECT_EQ(d.FM[1].VKA.BolzenLastMatrix, matrix);
}

// --- Cover and summary ----------------------------------------------------------------------

TEST_F(VKASeitenTest, CoverShowsTheProfilePictureOfTheMakersChannelsAndTheRowsTheMemberNeeds) {
  for (const char* profil : {"VKA-CE 38/17", "HTA-CE 28/15"}) {
    SCOPED_TRACE(profil);
    VKAVariante v;
    v.Profil = profil;
    v.Hebelarm = std::string(profil).rfind("VKA", 0) == 0 ? 20.0f : 0.0f;
    v.DichteBewehrung = true;
    const auto f = VKAElement(v);
    const TVKAArbeitskopie k(*f);
    Probe p;
    std::vector<std::string> meldungen;
    TVKABerichtStand b;
    b.Anzeigen = [&](const std::string& m) { meldungen.push_back(m); };
    NachweiseDruck_Deckblatt(p.Dok, p.QP, k.K(), b);
    const PdfPage& s = p.QP.Page(1);
    const auto bilder = OpsOf(s, PdfOpKind::Image);
    const bool vka = v.Hebelarm > 0;
    ASSERT_EQ(bilder.size(), vka ? 1u : 0u);
    if (vka) {
      EXPECT_DOUBLE_EQ(bilder[0]->x, 140);
      EXPECT_DOUBLE_EQ(bilder[0]->y, 85);
      EXPECT_NEAR(bilder[0]->w, 42.5, 1e-9);
    }
    EXPECT_TRUE(meldungen.empty());
    // The lever-arm row only with a lever arm; the footnote with dense
    // reinforcement.
    EXPECT_EQ(Enthaelt(s, "(Hebelarm l = 20mm"), vka);
    EXPECT_TRUE(Enthaelt(s, VKAText(3042)));
    EXPECT_TRUE(Enthaelt(s, VKAText(3043)));
    EXPECT_NE(FindText(s, "A1"), nullptr);  // the detail label
  }
}

TEST_F(VKASeitenTest, SummaryRow58ShowsSplittingReinforcementOnlyWhenItIsSet) {
  EXPECT_EQ(ZusammenfassungsWert(0, true).Text, "Spaltbewehrung");
  EXPECT_FLOAT_EQ(ZusammenfassungsWert(0, true).Wert, 0.5f);
  EXPECT_EQ(ZusammenfassungsWert(0, false).Text, "nicht erforderlich");
  EXPECT_FLOAT_EQ(ZusammenfassungsWert(0, false).Wert, 0);
  EXPECT_EQ(ZusammenfassungsWert(1.0f, false).Text, "100,0%");
  EXPECT_EQ(ZusammenfassungsWert(0.25f, true).Text, "25,0%");

  for (const bool spalt : {true, false}) {
    VKAVariante v;
    v.Spaltzugbewehrung = spalt;
    const auto f = VKAElement(v);
    const TVKAArbeitskopie k(*f);
    Probe p;
    NachweiseDruck_Zusammenfassung(p.Dok, p.QP, k.K(), 8);
    const PdfPage& s = p.QP.Page(1);
    EXPECT_EQ(Enthaelt(s, "Spaltbewehrung"), spalt);
    EXPECT_NE(FindText(s, "8. Ergebniszusammenfassung"), nullptr);
  }
}

TEST_F(VKASeitenTest, SummaryClosingSentenceFollowsEveryUtilisation) {
  struct Fall {
    VKAVariante v;
    bool erfuellt;
  };
  VKAVariante gut;
  VKAVariante schlecht = gut;
  schlecht.Zug = {40, 0, 0, 0};
  for (const Fall& f : {Fall{gut, true}, Fall{schlecht, false}}) {
    const auto e = VKAElement(f.v);
    const TVKAArbeitskopie k(*e);
    Probe p;
    NachweiseDruck_Zusammenfassung(p.Dok, p.QP, k.K(), 4);
    EXPECT_EQ(Enthaelt(p.QP.Page(1), "Nicht alle Nachweise"), !f.erfuellt);
    EXPECT_EQ(Enthaelt(p.QP.Page(1), "Alle Nachweise nach EN 1992-4:2018 wurden erbracht!!"),
              f.erfuellt);
    EXPECT_NE(FindText(p.QP.Page(1), "4. Ergebniszusammenfassung"), nullptr);
  }
}

// An edge distance or the thickness below the channel's minimum (the
// page's cover check) fails the member whatever its utilisations: the
// summary names each such value below its minimum on one line with the
// cross, and closes "Nicht alle Nachweise" (it closed "Alle Nachweise …
// erbracht!!"). A member at its minima has no such line.
TEST_F(VKASeitenTest, SummaryNamesAValueBelowTheChannelsMinimumWithTheCross) {
  struct Fall {
    const char* name;
    float c11, dicke;  // below the minima of VKA-CE 28/15 (c_min 40, h_min 75)
    std::vector<std::string> benannt;
  };
  const Fall faelle[] = {
      {"thickness one below", -1, 74, {"74 mm <", "75 mm"}},
      {"edge and thickness below", 39, 74, {"39 mm <", "40 mm", ";", "74 mm <", "75 mm"}},
      {"at the minima (its edge failure decides)", 40, 75, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Set as a file sets them (the reinforcement setters raise a thickness
    // to the minimum).
    const auto e = VKAElement(VKAVariante{});
    e->SetRandabstand_c_11(f.c11);
    e->SetDicke(f.dicke);
    e->Neuberechnen();
    ASSERT_EQ(e->VKA.GetMinRandabstand(), 40);
    ASSERT_EQ(e->VKA.GetMinBauteildicke(), 75);
    const TVKAArbeitskopie k(*e);
    ASSERT_TRUE(k.K().E.Versagt() || f.benannt.empty());
    Probe p;
    NachweiseDruck_Zusammenfassung(p.Dok, p.QP, k.K(), 8);
    const PdfPage& s = p.QP.Page(1);
    const PdfOp* titel = FindText(s, VKAText(111) + ":  ");
    EXPECT_EQ(titel != nullptr, !f.benannt.empty());
    EXPECT_EQ(Enthaelt(s, "Nicht alle Nachweise"), k.K().E.Versagt());
    if (titel == nullptr) continue;
    // The line's texts in order, and the cross in the marks' column.
    std::string zeile;
    for (const PdfOp* op : TextOps(s)) {
      if (std::fabs(op->y - titel->y) < 1e-4) zeile += op->text;
    }
    std::size_t pos = 0;
    for (const std::string& t : f.benannt) {
      pos = zeile.find(t, pos);
      ASSERT_NE(pos, std::string::npos) << t << " in " << zeile;
    }
    int32_t kreuz = 0;
    for (const PdfOp* op : OpsOf(s, PdfOpKind::Image)) {
      if (std::fabs(op->y + 2 * op->h / 3 - titel->y) < 1e-3) {
        EXPECT_EQ(op->image, p.Dok.HakenNegativ);
        ++kreuz;
      }
    }
    EXPECT_EQ(kreuz, 1);
  }
}

// 7.4 in its linear form is compared with 1.2: a member at 110 % used to
// get the cross and "Nicht alle Nachweise". The row prints the model's
// value; its mark and the closing sentence follow the model's limit; the
// plain sum keeps the limit 1.0.
TEST_F(VKASeitenTest, SummaryDecidesTheConcreteInteractionAgainstTheLimitOfItsForm) {
  for (const auto& f : karvelo::test::kBetonInteraktionsFaelle) {
    SCOPED_TRACE(f.name);
    const auto e = karvelo::test::BetonInteraktionsGlied(f);
    const TVKAArbeitskopie k(*e);
    Probe p;
    NachweiseDruck_Zusammenfassung(p.Dok, p.QP, k.K(), 8);
    const PdfPage& s = p.QP.Page(1);
    EXPECT_NE(FindText(s, Runden(100 * e->InteraktionBetonStand().Wert, 1) + "%"), nullptr);
    // The 7.4 row is the last one and draws the last mark.
    const auto bilder = OpsOf(s, PdfOpKind::Image);
    ASSERT_FALSE(bilder.empty());
    EXPECT_EQ(bilder.back()->image, f.haelt74 ? p.Dok.HakenPositiv : p.Dok.HakenNegativ);
    EXPECT_EQ(Enthaelt(s, "Alle Nachweise nach EN 1992-4:2018 wurden erbracht!!"), f.alleHalten);
    EXPECT_EQ(Enthaelt(s, "Nicht alle Nachweise"), !f.alleHalten);
  }
  const TZusammenfassungsWert w = ZusammenfassungsWert(1.1f, false, 1.2f);
  EXPECT_EQ(w.Wert, 1.1f);
  EXPECT_EQ(w.Grenze, 1.2f);
  EXPECT_EQ(w.Text, "110,0%");
  EXPECT_FALSE(w.Rot);
  EXPECT_TRUE(ZusammenfassungsWert(1.21f, false, 1.2f).Rot);
}

// --- Quantity survey --------------------------------------------------------------------------

std::vector<std::unique_ptr<TSchieneFertigteil>> Glieder(int32_t n, int32_t kombinationen) {
  std::vector<std::unique_ptr<TSchieneFertigteil>> v;
  for (int32_t i = 0; i < n; ++i) {
    VKAVariante x;
    x.Name = "Element " + std::to_string(i + 1);
    x.Laenge = 150 + 10 * static_cast<float>(i % kombinationen);
    x.Anzahl = 1 + i % 3;
    x.Drucken = false;
    v.push_back(VKAElement(x));
  }
  return v;
}

std::vector<const TSchieneFertigteil*> Zeiger(
    const std::vector<std::unique_ptr<TSchieneFertigteil>>& v) {
  std::vector<const TSchieneFertigteil*> z;
  for (const auto& f : v) z.push_back(f.get());
  return z;
}

TEST_F(VKASeitenTest, QuantitySurveyWith31RowsHasTwoPagesAndSaysSo) {
  const auto v = Glieder(31, 31);
  Probe p;
  TVKABerichtStand b;
  const int32_t seiten =
      VKA_SeitenZeichnen(p.Dok, p.QP, Zeiger(v), TProjektDaten(), {false, false, true}, b);
  EXPECT_EQ(seiten, 2);
  EXPECT_EQ(p.QP.PageCount(), 2);
  EXPECT_EQ(Seitenzeile(p.QP.Page(1)), "Seite 1/2 VKA");
  EXPECT_EQ(Seitenzeile(p.QP.Page(2)), "Seite 2/2 VKA");
  // The second page opens its group again with the next number.
  EXPECT_NE(FindText(p.QP.Page(2), "2. Ankerschienen"), nullptr);
}

TEST_F(VKASeitenTest, QuantitySurveyMergesEqualChannelsAndLeavesOutOtherMakersProfiles) {
  auto v = Glieder(12, 3);
  VKAVariante hta;
  hta.Profil = "HTA-CE 28/15";
  v.push_back(VKAElement(hta));
  int32_t anzahl = 0;
  const TDetailListe IL = VKA_MassenListe(Zeiger(v), anzahl);
  EXPECT_EQ(IL.GetLaenge(), 4);
  int32_t summe = 0;
  for (const auto& f : v) summe += f->Anzahl;
  EXPECT_EQ(anzahl, summe);
  Probe p;
  p.Dok.zh = 4.5f;
  int32_t index = 1, zeile = 0;
  VKA_Massenermittlung(p.Dok, p.QP, IL, anzahl, index, zeile);
  EXPECT_EQ(zeile, 4);
  EXPECT_EQ(index, 2);
  const PdfPage& s = p.QP.Page(1);
  EXPECT_FALSE(Enthaelt(s, "HTA-CE"));
  EXPECT_NE(FindText(s, "VKA-CE 28/15-150"), nullptr);
  EXPECT_NE(FindText(s, "Plattenanzahl : " + std::to_string(summe)), nullptr);
  // Each of the three rows counts its four members.
  int32_t zeilen = 0;
  for (const TDetail& d : IL.Details) {
    if (d.Bezeichnung.rfind("VKA", 0) == 0) {
      EXPECT_EQ(d.Platten.find("Element"), 0u);
      ++zeilen;
    }
  }
  EXPECT_EQ(zeilen, 3);
}

TEST_F(VKASeitenTest, QuantityRowLongerThanAPageIsCutAndTheSurveyEnds) {
  TDetailListe IL;
  std::string namen;
  for (int32_t i = 0; i < 400; ++i)
    namen += (i ? ", " : "") + std::string("Element ") + std::to_string(i);
  IL.Add("VKA-CE 28/15-150", "A1", "VTR-M10", "", "C20/25", "", namen, 1, 0, 1, 0, 0, "", "");
  IL.Add("VKA-CE 28/15-160", "A2", "VTR-M10", "", "C20/25", "", "X", 1, 1, 1, 0, 0, "", "");
  EXPECT_EQ(VKA_MassenSeiten(IL, 2), 2);
}

// --- The driver ---------------------------------------------------------------------------------

TEST_F(VKASeitenTest, MembersGoFullStaticsThenShortReportEachNumberedOnItsOwn) {
  auto a = VKAElement(VKAVariante{});
  VKAVariante vb;
  vb.Name = "Zweites";
  auto b = VKAElement(vb);
  a->Drucken = b->Drucken = true;
  const TVKAArbeitskopie ka(*a), kb(*b);
  const int32_t na = Seitenzahlen(ka.K())[6], nb = Seitenzahlen(kb.K())[6];
  Probe p;
  TVKABerichtStand st;
  TProjektDaten pd;
  const std::vector<const TSchieneFertigteil*> fm = {a.get(), b.get()};
  // A longer flag array (the single-section shortcut's ten) is accepted.
  std::vector<bool> flags(10, false);
  flags[0] = flags[1] = true;
  EXPECT_EQ(VKA_SeitenZeichnen(p.Dok, p.QP, fm, pd, flags, st), na + 2 + nb + 2);
  std::vector<std::string> erwartet;
  for (int32_t i = 1; i <= na; ++i)
    erwartet.push_back("Seite " + std::to_string(i) + "/" + std::to_string(na) + " VKA");
  erwartet.push_back("Seite 1/2 VKA");
  erwartet.push_back("Seite 2/2 VKA");
  for (int32_t i = 1; i <= nb; ++i)
    erwartet.push_back("Seite " + std::to_string(i) + "/" + std::to_string(nb) + " VKA");
  erwartet.push_back("Seite 1/2 VKA");
  erwartet.push_back("Seite 2/2 VKA");
  std::vector<std::string> gezeichnet;
  for (int32_t s = 1; s <= p.QP.PageCount(); ++s) gezeichnet.push_back(Seitenzeile(p.QP.Page(s)));
  EXPECT_EQ(gezeichnet, erwartet);
  // The position cell names the member being printed.
  EXPECT_NE(FindText(p.QP.Page(1), "VKA 1"), nullptr);
  EXPECT_NE(FindText(p.QP.Page(na + 3), "Zweites"), nullptr);
  EXPECT_NE(FindText(p.QP.Page(na + 2), "4. Ergebniszusammenfassung"), nullptr);
}

// (A failed save of this report is a row of BerichtSpeichernTest's table.)
TEST_F(VKASeitenTest, NoMemberPrintedGivesOneEmptyPage) {
  auto a = VKAElement(VKAVariante{});
  a->Drucken = false;
  Probe p;
  TVKABerichtStand st;
  EXPECT_EQ(VKA_SeitenZeichnen(p.Dok, p.QP, {a.get()}, TProjektDaten(), {true, true}, st), 0);
  EXPECT_EQ(p.QP.PageCount(), 1);
  EXPECT_TRUE(p.QP.Page(1).ops.empty());
}

TEST_F(VKASeitenTest, EveryTextExistsInBothLanguagesAndOnlyTheWordsChange) {
  std::vector<std::unique_ptr<TSchieneFertigteil>> v;
  for (const VKAVariante& x : karvelo::test::VKAMatrix()) {
    v.push_back(VKAElement(x));
    v.back()->Drucken = true;
  }
  v.push_back(VKAElement(karvelo::test::VKALaengste()));
  v.back()->Drucken = true;
  for (const bool englisch : {false, true}) {
    karvelo::test::ScopedGlobals g;
    if (englisch) g.English();
    Probe p;
    TVKABerichtStand st;
    VKA_SeitenZeichnen(p.Dok, p.QP, Zeiger(v), TProjektDaten(), {true, true, true}, st);
    EXPECT_EQ(VKAFehlendeTexte(), std::vector<int32_t>{});
    // Block 5.1 of the first member: the title in the language, the
    // formula's symbols the same.
    const PdfPage& kap5 = p.QP.Page(4);
    EXPECT_NE(FindText(kap5, englisch ? "5.1 Steel failure: anchor" : "5.1 Stahlbruch: Anker"),
              nullptr);
    EXPECT_NE(FindText(kap5, englisch ? "{ETA-00/0000, Annex C1, table C1}"
                                      : "{ETA-00/0000, Anhang C1, Tab.C1}"),
              nullptr);
    EXPECT_NE(FindText(kap5, "Rk,s,a"), nullptr);
    EXPECT_NE(FindText(kap5, "Ed"), nullptr);
  }
}

}  // namespace

}  // namespace vka_seiten_test
