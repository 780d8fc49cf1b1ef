// The proof-block protocol of the channel report: the chapter tables, every
// block's contract (its own advance equals its height) over a matrix of
// members, the fill rule on tables of test blocks, and the page plan against
// the pages drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/ProjektDaten.h"
#include "report/vka/NachweisSatz.h"
#include "report/vka/VKABericht.h"
#include "report/vka/VKABlock.h"
#include "report/vka/VKANachweise.h"
#include "report/vka/VKAText.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/VKAProjekt.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace vka_block_test {

namespace {

using karvelo::test::TextOps;
using karvelo::test::VKAElement;
using karvelo::test::VKAVariante;

// A document with the report's settings on a recording writer.
struct Probe {
  TPdfDokument Dok;
  PdfWriter QP;
  Probe() {
    Dok.DokumentBeginnen(QP);
    VKA_Einstellungen(Dok);
  }
};

std::vector<VKAVariante> AlleVarianten() {
  std::vector<VKAVariante> v = karvelo::test::VKAMatrix();
  v.push_back(karvelo::test::VKALaengste());
  v.push_back(VKAVariante{});
  VKAVariante ohne;
  ohne.Name = "ohne Last";
  ohne.Zug = {0, 0, 0, 0};
  ohne.Quer = {0, 0, 0, 0};
  v.push_back(ohne);
  return v;
}

class VKABlockTest : public karvelo::test::GlobalsTest {};

// --- The tables ------------------------------------------------------------------------

TEST_F(VKABlockTest, ChapterTablesAreSortedCompleteAndOnlyMoveForward) {
  for (const int32_t kapitel : {kKapitelZug, kKapitelQuer, kKapitelInteraktion}) {
    SCOPED_TRACE(kapitel);
    const std::vector<TNachweisBlock>& t = KapitelBloecke(kapitel);
    for (std::size_t i = 0; i < t.size(); ++i) {
      SCOPED_TRACE(t[i].Name);
      EXPECT_GT(t[i].Nummer, 0);
      if (i > 0) {
        EXPECT_GE(t[i].Nummer, t[i - 1].Nummer);
      }
      EXPECT_NE(t[i].Hoehe, nullptr);
      EXPECT_NE(t[i].Zeichnen, nullptr);
      EXPECT_FALSE(std::string(t[i].Name).empty());
      EXPECT_TRUE(t[i].Weiter == kKapitelEnde || t[i].Weiter > t[i].Nummer);
    }
  }
  // The steel proofs are the first entries of chapter 5.
  const std::vector<TNachweisBlock>& zug = KapitelBloecke(kKapitelZug);
  ASSERT_GE(zug.size(), 4u);
  EXPECT_EQ(zug[0].Nummer, 1);
  EXPECT_STREQ(zug[0].Name, "5.1");
  EXPECT_TRUE(KapitelBloecke(99).empty());
}

// Every block moves j by exactly its height (plus its Nachlauf), for every
// member of the matrix, so the fill rule's room is the room drawn; heights
// are quarter multiples of zh.
TEST_F(VKABlockTest, EveryBlockAdvancesByExactlyItsHeight) {
  for (const VKAVariante& v : AlleVarianten()) {
    SCOPED_TRACE(v.Name);
    const auto f = VKAElement(v);
    const TVKAArbeitskopie kopie(*f);
    // One document per member (setting one up costs more than the blocks).
    Probe p;
    for (const int32_t kapitel : {kKapitelZug, kKapitelQuer, kKapitelInteraktion}) {
      for (const TNachweisBlock& b : KapitelBloecke(kapitel)) {
        if (b.Gilt != nullptr && !b.Gilt(kopie.K())) continue;
        SCOPED_TRACE(b.Name);
        const float h = BlockHoeheVon(b, p.Dok, kopie.K());
        const double viertel = h / p.Dok.zh * 4;
        EXPECT_NEAR(viertel, std::round(viertel), 1e-3);
        if (b.SeiteSchliessen) continue;
        float j = 50;
        b.Zeichnen(p.Dok, p.QP, kopie.K(), j);
        EXPECT_NEAR(j - 50, h + b.Nachlauf, 1e-3);
        EXPECT_EQ(p.QP.PageCount(), 1);  // blocks never open a page
      }
    }
  }
}

// --- The fill rule on tables of test blocks -------------------------------------------------

// What the test blocks drew: (number, page, line).
struct Spur {
  int32_t Nr;
  int32_t Seite;
  float j;
};
std::vector<Spur> gSpur;
std::map<int32_t, float> gHoehe;  // block number -> height, mm
std::map<int32_t, bool> gGilt;    // block number -> condition (default true)

template <int32_t N>
float H(const TPdfDokument&, const TVKAKontext&) {
  return gHoehe[N];
}
template <int32_t N>
void Z(TPdfDokument&, PdfWriter& QP, const TVKAKontext&, float& j) {
  gSpur.push_back({N, QP.CurrentPage(), j});
  j += gHoehe[N];
}
template <int32_t N>
bool G(const TVKAKontext&) {
  return gGilt.count(N) == 0 || gGilt[N];
}

// Runs a table through the chapter driver page by page; returns the pages
// used (at most 20, so a broken rule cannot hang the test).
int32_t Lauf(const std::vector<TNachweisBlock>& t, TPdfDokument& Dok, PdfWriter& QP,
             const TVKAKontext& K) {
  gSpur.clear();
  TKapitelStand s;
  int32_t seiten = 0;
  while (!s.Ende && seiten < 20) {
    if (seiten > 0) QP.NewPage();
    KapitelSeite(Dok, QP, K, kKapitelZug, t, s);
    ++seiten;
  }
  return seiten;
}

class VKAFuellregelTest : public VKABlockTest {
 protected:
  void SetUp() override {
    gHoehe.clear();
    gGilt.clear();
    f_ = VKAElement(VKAVariante{});
    kopie_ = std::make_unique<TVKAArbeitskopie>(*f_);
  }
  int32_t Lauf(const std::vector<TNachweisBlock>& t) {
    p_ = std::make_unique<Probe>();
    return vka_block_test::Lauf(t, p_->Dok, p_->QP, kopie_->K());
  }
  // The text of the chapter title on page n, or nullptr.
  const karvelo::PdfOp* Titel(int32_t n) const {
    for (const karvelo::PdfOp* op : TextOps(p_->QP.Page(n))) {
      if (op->text.rfind("5. ", 0) == 0) return op;
    }
    return nullptr;
  }
  std::unique_ptr<TSchieneFertigteil> f_;
  std::unique_ptr<TVKAArbeitskopie> kopie_;
  std::unique_ptr<Probe> p_;
};

TEST_F(VKAFuellregelTest, ABlockEndingExactlyAtThePageLimitFitsATallerOneMovesToTheNextPage) {
  // Page body 36..280; the title takes zh = 7.8 with the first block. Block
  // 2 ends at exactly 280 (computed as the driver adds).
  float j1 = 36.0f + 7.8f;
  j1 = j1 + 100.0f;
  const float h2 = 280.0f - j1;
  gHoehe = {{1, 100}, {2, h2}, {3, 10}};
  const std::vector<TNachweisBlock> t = {{1, "a", nullptr, &H<1>, &Z<1>, 2},
                                         {2, "b", nullptr, &H<2>, &Z<2>, 3},
                                         {3, "c", nullptr, &H<3>, &Z<3>, kKapitelEnde}};
  EXPECT_EQ(Lauf(t), 2);
  ASSERT_EQ(gSpur.size(), 3u);
  EXPECT_NEAR(gSpur[0].j, 36 + 7.8, 1e-4);  // below the title
  EXPECT_EQ(gSpur[1].Seite, 1);             // ends at exactly 280
  EXPECT_EQ(gSpur[2].Seite, 2);
  EXPECT_NEAR(gSpur[2].j, 36, 1e-4);
  ASSERT_NE(Titel(1), nullptr);
  EXPECT_EQ(Titel(2), nullptr);

  // 0.1 mm more and block 2 goes to the next page, where it starts at 36.
  gHoehe[2] = h2 + 0.1f;
  EXPECT_EQ(Lauf(t), 2);
  EXPECT_EQ(gSpur[1].Seite, 2);
  EXPECT_NEAR(gSpur[1].j, 36, 1e-4);
  EXPECT_EQ(gSpur[2].Seite, 2);
}

TEST_F(VKAFuellregelTest, ABlockTallerThanAPageIsDrawnOnAnEmptyPageAndTheChapterEnds) {
  gHoehe = {{1, 20}, {2, 400}, {3, 10}};
  const std::vector<TNachweisBlock> t = {{1, "a", nullptr, &H<1>, &Z<1>, 2},
                                         {2, "riesig", nullptr, &H<2>, &Z<2>, 3},
                                         {3, "c", nullptr, &H<3>, &Z<3>, kKapitelEnde}};
  EXPECT_EQ(Lauf(t), 3);
  ASSERT_EQ(gSpur.size(), 3u);
  EXPECT_EQ(gSpur[1].Seite, 2);
  EXPECT_NEAR(gSpur[1].j, 36, 1e-4);
  EXPECT_EQ(gSpur[2].Seite, 3);
}

TEST_F(VKAFuellregelTest, VariantsNumbersWithoutBlocksJumpsEndsNachlaufAndClosedPages) {
  gHoehe = {{1, 10}, {2, 10}, {3, 10}, {4, 20}, {5, 10}, {6, 10}, {7, 10}};
  gGilt = {{2, false}};
  const std::vector<TNachweisBlock> t = BlockTabelle({
      {{1, "eins", nullptr, &H<1>, &Z<1>, 3}},
      // Number 3 has two variants: the first whose condition holds is drawn.
      {{3, "drei-nicht", &G<2>, &H<2>, &Z<2>, 4}, {3, "drei", nullptr, &H<3>, &Z<3>, 5}},
      // Number 4 is skipped by the jump above; 5 has no block (passes).
      {{4, "vier", nullptr, &H<4>, &Z<4>, 5}},
      {{6, "sechs", nullptr, &H<6>, &Z<6>, 7, 30}},
      {{7, "sieben", nullptr, &H<7>, &Z<7>, 8, 0, true}},
      {{8, "acht", nullptr, &H<5>, &Z<5>, kKapitelEnde}},
      {{9, "nie", nullptr, &H<1>, &Z<1>, kKapitelEnde}},
  });
  EXPECT_EQ(Lauf(t), 2);
  std::vector<int32_t> nr;
  for (const Spur& s : gSpur) nr.push_back(s.Nr);
  EXPECT_EQ(nr, (std::vector<int32_t>{1, 3, 6, 7, 5}));
  // Nachlauf: block 7 starts 30 mm below block 6's end; it closes the page.
  EXPECT_NEAR(gSpur[3].j - gSpur[2].j, 10 + 30, 1e-4);
  EXPECT_EQ(gSpur[4].Seite, 2);
}

TEST_F(VKAFuellregelTest, AnEmptyChapterShowsItsTitleAndANextNumberBackwardsEndsIt) {
  EXPECT_EQ(Lauf({}), 1);
  EXPECT_NE(Titel(1), nullptr);

  gHoehe = {{1, 10}, {2, 10}};
  const std::vector<TNachweisBlock> t = {{1, "a", nullptr, &H<1>, &Z<1>, 2},
                                         {2, "zurueck", nullptr, &H<2>, &Z<2>, 1}};
  EXPECT_EQ(Lauf(t), 1);
  EXPECT_EQ(gSpur.size(), 2u);
}

// --- The page plan -------------------------------------------------------------------------

// The footer's page line of a recorded page.
std::string Seitenzeile(const karvelo::PdfPage& page) {
  for (const karvelo::PdfOp* op : TextOps(page)) {
    if (op->text.rfind("Seite ", 0) == 0) return op->text;
  }
  return "";
}

TEST_F(VKABlockTest, PagePlanEqualsThePagesDrawnOverTheMatrixOfMembers) {
  TProjektDaten pd;
  for (const VKAVariante& v : AlleVarianten()) {
    SCOPED_TRACE(v.Name);
    const auto f = VKAElement(v);
    const TVKAArbeitskopie kopie(*f);
    const std::array<int32_t, 7> plan = Seitenzahlen(kopie.K());
    EXPECT_EQ(plan[0], 1);
    EXPECT_EQ(plan[1], 2);
    EXPECT_EQ(plan[2], 3);
    EXPECT_EQ(plan[3] - plan[2], Zugbeanspruchung_Seiten(kopie.K()));
    EXPECT_EQ(plan[4] - plan[3], Querbeanspruchung_Seiten(kopie.K()));
    EXPECT_EQ(plan[5] - plan[4], Interaktion_Seiten(kopie.K()));
    EXPECT_EQ(plan[6], plan[5] + 1);

    Probe p;
    int32_t zaehler = 0;
    TVKABerichtStand b;
    const std::string ges = std::to_string(plan[6]) + " VKA";
    const std::array<int32_t, 7> gezeichnet =
        NachweiseDrucken(p.Dok, p.QP, kopie.K(), pd, ges, zaehler, b);
    EXPECT_EQ(gezeichnet, plan);
    EXPECT_EQ(p.QP.PageCount(), plan[6]);
    EXPECT_EQ(zaehler, plan[6]);
    for (int32_t s = 1; s <= p.QP.PageCount(); ++s) {
      EXPECT_EQ(Seitenzeile(p.QP.Page(s)), "Seite " + std::to_string(s) + "/" + ges);
    }
  }
}

TEST_F(VKABlockTest, PagePlanOfAMemberWithoutLoads) {
  VKAVariante v;
  v.Zug = {0, 0, 0, 0};
  v.Quer = {0, 0, 0, 0};
  const auto f = VKAElement(v);
  const TVKAArbeitskopie kopie(*f);
  const std::array<int32_t, 7> plan = Seitenzahlen(kopie.K());
  // Cover, 4.1, 4.2 to 4.4, two pages of tension proofs, two of shear, one
  // of interaction, summary ("9 VKA").
  EXPECT_EQ(plan, (std::array<int32_t, 7>{1, 2, 3, 5, 7, 8, 9}));
}

}  // namespace

}  // namespace vka_block_test
