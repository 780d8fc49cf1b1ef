// The tooth anchor's detail drawing for the families ZW, ZWO, ZL, ZH and ZK:
// scale and records, the channel connection, plate ends, callouts and texts.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/panel/ZahnhalteAnker.h"
#include "report/details/ZahnhalteAnkerBlatt.h"
#include "tests/report/DetailblattTestSupport.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::Anzahl;
using karvelo::test::FindText;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::Verweise;

std::string R(float v) { return Runden(v, 0); }

class ZahnhalteAnkerBlattTest : public KitTest {
 protected:
  // The drawing of a copy of the panel's upper tooth anchor with the records
  // the hanger report gives it; returns the copy.
  std::unique_ptr<TZahnhalteAnker> Zeichnen(int32_t Index) {
    platte_ = karvelo::test::ZahnPlatte(Index);
    auto z = BauteilKopie(dynamic_cast<const TZahnhalteAnker&>(platte_->DZo1()));
    beton_.SetBetonWand("", 200, z->GetDuebelRandabstand() + 70, true, false, false);
    ft_.SetBetonFT("", 400, platte_->GetDicke(), true, false, 0, 0, 0);
    ZahnhalteAnkerZeichnen(doc_, qp_, 25, 40, 170, 150, *z, ft_, beton_, platte_->Form);
    return z;
  }
  // The panel's white box, drawn first: its width on the page is the
  // panel's thickness x scale.
  double Massstab() const {
    const auto boxen = OpsOf(Seite(), PdfOpKind::Box);
    for (const PdfOp* b : boxen)
      if (b->option == 1) return b->w / ft_.GetBreite();
    return 0;
  }
  std::unique_ptr<TFertigteilHZ> platte_;
  TBetonWand beton_;
  TBetonFT ft_;
};

TEST_F(ZahnhalteAnkerBlattTest, FamiliesDrawTheirConnectionCalloutsAndTexts) {
  struct Fall {
    int32_t index;
    const char* typ;
    std::vector<std::string> verweise;
    float panelHoehe, wandHoehe;  // the records after the call
  } faelle[] = {
      {0, "PK-ZH", {"I", "II"}, 400, 200},
      {2, "PK-ZK", {"I", "II"}, 400, 200},
      {4, "PK-ZL", {"I", "II", "III", "IV", "V"}, 200, 200},
      {6, "PK-ZW", {"I", "II", "III", "IV", "V"}, 200, 320},
      {8, "PK-ZWO", {"I", "II", "III", "IV", "V"}, 200, 320},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    Neu();
    const auto z = Zeichnen(f.index);
    ASSERT_EQ(z->GetAnkerTyp(true), f.typ);
    EXPECT_EQ(Verweise(Seite()), f.verweise);
    EXPECT_NUM_NEAR(ft_.GetHoehe(), f.panelHoehe, 0);
    EXPECT_NUM_NEAR(beton_.GetHoehe(), f.wandHoehe, 0);
    // With the report's records the height governs: at most (150 - 50) / 400.
    EXPECT_GT(Massstab(), 0);
    EXPECT_LE(Massstab(), 0.25 + 1e-6);
    EXPECT_EQ(doc_.Skalieren, 1.0f);
    EXPECT_EQ(qp_.Scale(), 1.0);
    EXPECT_EQ(Anzahl(Seite(), z->GetLangloch()), 1);
    EXPECT_EQ(Anzahl(Seite(), z->VKA.GetName()), 1);
    EXPECT_EQ(qp_.DroppedOps(), 0);
  }
}

TEST_F(ZahnhalteAnkerBlattTest, FlatAnchorWithHammerHeadScrew) {
  const auto z = Zeichnen(0);
  ASSERT_NE(z->VTR, nullptr);
  const float K = z->VTR->GetKlaemmlaenge(), d = z->GetRundloch();
  EXPECT_NE(FindText(Seite(), "SL " + R(d) + "x" + R(K / 2)), nullptr);
  EXPECT_NE(FindText(Seite(), "VTR " + R(z->VKA.GetBreite()) + "/" + R(z->VKA.GetHoehe()) + " M" +
                                  R(static_cast<float>(z->VTR->GetDurchmesser())) + "x" + R(K)),
            nullptr);
  EXPECT_NE(FindText(Seite(), "mit SKM und US DIN 9021"), nullptr);
  EXPECT_EQ(FindText(Seite(), "Rdl." + R(d)), nullptr);
  // Top view: B and five dimensions along the plate, the last two the slot's
  // and the screw's K / 2.
  EXPECT_EQ(Anzahl(Seite(), R(K / 2)), 2);
  const float LA = z->GetLanglochAbstand(), A = z->GetAnkerlaenge(), r = z->GetRundlochAbstand();
  EXPECT_EQ(Anzahl(Seite(), R(LA + A + r)), 1);
  // The welds along both sides of the slot: strokes 3 apart over K / 2.
  int32_t striche = 0;
  for (const PdfOp* l : OpsOf(Seite(), PdfOpKind::Line))
    if (l->x == l->x2 && std::fabs(std::fabs(l->y2 - l->y) - 3 * Massstab()) < 1e-4) ++striche;
  EXPECT_EQ(striche, 2 * static_cast<int32_t>(std::ceil(K / 2 / 3)));
}

TEST_F(ZahnhalteAnkerBlattTest, FlatAnchorWithTeeHeadAndWithRoundHole) {
  {
    const auto z = Zeichnen(2);
    EXPECT_NE(FindText(Seite(), "HK " + R(z->VKA.GetBreite()) + "/" + R(z->VKA.GetHoehe())),
              nullptr);
    EXPECT_NE(FindText(Seite(), R(z->GetLanglochAbstand() + z->GetAnkerlaenge() + 20)), nullptr);
    // No round hole: the only circles are the leaders' dots and the bubbles.
    for (const PdfOp* c : OpsOf(Seite(), PdfOpKind::Circle))
      EXPECT_TRUE(c->w < 2 || std::fabs(c->w - 5) < 1e-6);
  }
  Neu();
  {
    const auto z = Zeichnen(4);
    EXPECT_NE(FindText(Seite(), "Rdl." + R(z->GetRundloch())), nullptr);
    const float L = z->GetLuftschicht(), DR = z->GetDuebelRandabstand();
    EXPECT_NE(FindText(Seite(), R(z->GetAnkerlaenge() - DR - L)), nullptr);
    bool loch = false;
    for (const PdfOp* c : OpsOf(Seite(), PdfOpKind::Circle))
      loch = loch || std::fabs(c->w - z->GetRundloch() * Massstab()) < 1e-4;
    EXPECT_TRUE(loch);
    // After the drawing the screw's washer is the DIN 125 one of the bolt.
    EXPECT_EQ(z->Schraube.US.GetTyp(), "125");
  }
}

TEST_F(ZahnhalteAnkerBlattTest, AngleAnchorWithAndWithoutGusset) {
  for (int32_t index : {6, 8}) {
    SCOPED_TRACE(index);
    const auto p = karvelo::test::ZahnPlatte(index);
    const auto& z = dynamic_cast<const TZahnhalteAnker&>(p->DZo1());
    const bool knoten = index == 6;
    Neu();
    ZW_Profil(doc_, qp_, 100, 100, z, 2);
    EXPECT_EQ(OpsOf(Seite(), PdfOpKind::Path).size(), knoten ? 2u : 1u);
    Neu();
    ZW_Draufsicht(doc_, qp_, 100, 100, z, 2);
    const float t = z.GetBlechdicke(), H = z.GetHoehe(), B = z.GetBreite();
    EXPECT_EQ(karvelo::test::FormMitEcken(
                  Seite(), {{100 + t, 100 - B / 2 - 3}, {100 + H, 100 - B / 2}}) != nullptr,
              knoten);
    EXPECT_NE(FindText(Seite(), "L " + R(z.GetAnkerlaenge() + z.GetLanglochAbstand()) + "/" + R(H) +
                                    "/" + R(t)),
              nullptr);
  }
}

TEST_F(ZahnhalteAnkerBlattTest, AngleSerrationTeethTwoDeepAtAPitchOfThree) {
  const auto p = karvelo::test::ZahnPlatte(6);
  const auto& z = dynamic_cast<const TZahnhalteAnker&>(p->DZo1());
  ZW_Profil(doc_, qp_, 0, 100, z, 2);
  const auto profil = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_FALSE(profil.empty());
  const auto ecken = karvelo::test::Ecken(*profil[0]);
  const float A = z.GetAnkerlaenge(), LA = z.GetLanglochAbstand(), t = z.GetBlechdicke();
  int32_t tief = 0;
  for (const auto& e : ecken) tief += std::fabs(e.y - (100 - t + 2)) < 1e-4 ? 1 : 0;
  // Teeth at 1.5, 4.5, ... below 2 LA.
  EXPECT_EQ(tief, static_cast<int32_t>((2 * LA - 1.5f) / 3) + 1);
  EXPECT_NE(
      karvelo::test::FormMitEcken(Seite(), {{A - LA + 1.5f, 100 - t + 2}, {A - LA + 3, 100 - t}}),
      nullptr);
}

TEST_F(ZahnhalteAnkerBlattTest, RecordsWithoutSizeDrawAtTheSmallestScale) {
  const auto p = karvelo::test::ZahnPlatte(4);
  auto z = BauteilKopie(dynamic_cast<const TZahnhalteAnker&>(p->DZo1()));
  TBetonWand beton;
  TBetonFT ft;
  beton.SetBetonWand("", 0, 0, true, false, false);
  ft.SetBetonFT("", 0, 0, true, false, 0, 0, 0);
  ZahnhalteAnkerZeichnen(doc_, qp_, 25, 40, 170, 0, *z, ft, beton, {});
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
  EXPECT_EQ(qp_.DroppedOps(), 0);
}

}  // namespace
