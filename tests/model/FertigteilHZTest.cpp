/*
 * Checks the wall panel with two hangers (PKH1, PKH2) and four further anchor parts (DZo1, DZo2
 * above, DZu1, DZu2 below). Expected values are mostly worked out by hand from the default panel
 * of 4000 x 3000 x 120 mm, whose origin is its centre, so the edges lie at ±2000 and ±1500. The
 * tests change a size, a part class or the symmetry switch through the panel and then read the
 * parts back, because the panel is what moves them. The last three tests build a source panel,
 * copy it with MaszeUebernehmen and compare both part by part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/panel/DruckZugAnker.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/support/TestSupport.h"

// The test program compiles its sources several to a unit: what this
// file defines keeps to a namespace of its own.
namespace fertigteil_hz_test {

namespace {

using karvelo::test::GlobalsTest;

class FertigteilHZTest : public GlobalsTest {};

// Takes degrees, while std::tan wants radians. Tan(22.5f) is about 0.4142, so an air gap of 180
// gives a hanger height of 180 / 0.4142 = 434.6.
float Tan(float grad) { return std::tan(grad * std::numbers::pi_v<float> / 180.0f); }

// The default panel, built through the constructor only.
TEST_F(FertigteilHZTest, DefaultPanel) {
  TFertigteilHZ p;
  EXPECT_EQ(p.GetWandBeton(), "C20/25");
  EXPECT_EQ(p.GetMaxFuge(), 20);
  EXPECT_TRUE(p.GetLastenSymmetrisch());
  // Index -1 with an empty name is the state before SetZusPlatte has been called.
  EXPECT_EQ(p.GetZusPlattenIndex(), -1);
  EXPECT_EQ(p.GetZusPlattenName(), "");
  EXPECT_TRUE(p.ZusVerbindungen.empty());

  for (const THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) {
    EXPECT_EQ(h->GetAnkerTyp(true), "PK-H1");
    EXPECT_EQ(h->GesetzteLast, "22,0");
    EXPECT_EQ(h->GetLuftschicht(), 180);
    EXPECT_NUM_NEAR(h->GetWinkel(), 22.5, 1e-4);
    EXPECT_NUM_NEAR(h->GetHoehe(), 180 / Tan(22.5f), 1e-2);
    // The height of 434.6 is measured down from the top edge at 1500, less 50: the hanger sits at
    // about y = 1115.4.
    EXPECT_NUM_NEAR(h->GetPosY(), 1500 - 180 / Tan(22.5f) + 50, 1e-2);
    // The panel weighs 4 m x 3 m x 0.12 m x 25 = 36, and each of the two hangers takes half.
    EXPECT_NUM_NEAR(h->GetLast(), 18, 1e-4);
  }
  EXPECT_EQ(p.PKH1().GetPosX(), 1200);
  EXPECT_EQ(p.PKH2().GetPosX(), -1200);
  const struct {
    int32_t zeile;
    float x, y;
  } teile[] = {{TFertigteilHZ::kDZo1, 1350, 1350},
               {TFertigteilHZ::kDZo2, -1350, 1350},
               {TFertigteilHZ::kDZu1, 1350, -1350},
               {TFertigteilHZ::kDZu2, -1350, -1350}};
  for (const auto& t : teile) {
    SCOPED_TRACE(t.zeile);
    const TBauteil& b = p.Bauteil(t.zeile);
    // The pointer form of dynamic_cast yields null for another class, so a wrong part shows up as
    // a failed expectation with its row in the trace, not as an exception.
    EXPECT_NE(dynamic_cast<const TDruckZugAnker*>(&b), nullptr);
    EXPECT_EQ(b.GetPosX(), t.x);
    EXPECT_EQ(b.GetPosY(), t.y);
    EXPECT_EQ(b.GetLuftschicht(), 180);
  }
  EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(p.DZu1()).GetDZAName(false), "PK-DZA-3,5");
  EXPECT_EQ(dynamic_cast<const TDruckZugAnker&>(p.DZu2()).GetDZAName(false), "PK-DZA-3,5");

  // Symmetric loads: t·V and the moment about the upper parts.
  const float t = Tan(22.5f), V = 18, yh = p.PKH1().GetPosY();
  // The inclined hanger turns its load V into a horizontal force t * V = 7.46. Its lever arm to
  // the upper parts is 1350 - 1115.4 = 234.6, and the weight of 18 acts 60, half the thickness,
  // from the face. M is thus about 1749 + 1080 = 2829.
  const float M = t * V * (1350 - yh) + 18 * 60.0f;
  // 2700 is the distance between the upper and lower parts, 1350 to -1350. The lower part gets
  // 2829 / 2700 = 1.05 and the upper one the rest of the horizontal force, 7.46 - 1.05 = 6.41.
  EXPECT_NUM_NEAR(p.DZu1().GetDrucklast(), M / 2700, 1e-4);
  EXPECT_NUM_NEAR(p.DZo1().GetDrucklast(), t * V - M / 2700, 1e-4);
  // The wind on the whole panel, 6.0 pressure and -8.4 suction, is shared equally by the four
  // parts: 1.5 and -2.1 each.
  EXPECT_NUM_NEAR(p.DZu1().GetWindDruck(), 1.5, 1e-5);
  EXPECT_NUM_NEAR(p.DZo2().GetWindDruck(), 1.5, 1e-5);
  EXPECT_NUM_NEAR(p.DZu2().GetWindSog(), -2.1, 1e-5);
  EXPECT_NUM_NEAR(p.DZo1().GetWindSog(), -2.1, 1e-5);
  EXPECT_TRUE(p.LastverteilungMoeglich());
  EXPECT_TRUE(p.CheckBreite());
  EXPECT_TRUE(p.CheckDicke());
  EXPECT_TRUE(p.CheckAnkerAbstand());
  EXPECT_TRUE(p.CheckAnkerUnten());
  for (const auto& zeile : p.AnkerPositionKontrolle()) {
    EXPECT_TRUE(zeile[0]);
    EXPECT_TRUE(zeile[1]);
  }
  // The panel's smallest distance comes from its hanger, so the expectation is read from there and
  // not written as a number.
  EXPECT_EQ(p.GetMinAbstand(), p.PKH1().GetMinWandabstand());
}

// Narrowing from 4000 to 3000 moves the edge from 2000 to 1500, and parts keep their distance to
// it: a hanger at 1200 is 800 from the edge and ends at 700. The other two starts cannot keep
// theirs (1970 would give 1470) and both end at 1450, 50 inside the new edge. The second hanger
// mirrors the first because loads are symmetric by default.
TEST_F(FertigteilHZTest, PartsFollowTheWidth) {
  const struct {
    float x1, breite;
    float erwartet;
  } cases[] = {{1200, 3000, 700}, {-100, 3000, 1450}, {1970, 3000, 1450}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x1);
    TFertigteilHZ p;
    p.PKH1().SetPosX(c.x1);
    p.SetBreite(c.breite);
    EXPECT_EQ(p.PKH1().GetPosX(), c.erwartet);
    EXPECT_EQ(p.PKH2().GetPosX(), -c.erwartet);
    EXPECT_EQ(p.DZo1().GetPosX(), 850);  // 650 from the old edge
    EXPECT_EQ(p.DZu2().GetPosX(), -850);
  }
}

TEST_F(FertigteilHZTest, PartsFollowTheHeight) {
  TFertigteilHZ p;
  const float yh = p.PKH1().GetPosY();
  // The panel grows by 500 about its centre, so the top edge rises by only 250, and the hanger
  // with it.
  p.SetHoehe(3500);
  EXPECT_NUM_NEAR(p.PKH1().GetPosY(), yh + 250, 1e-3);
  EXPECT_EQ(p.DZo1().GetPosY(), 1600);  // stays 150 below the top edge
  EXPECT_EQ(p.DZu2().GetPosY(), -1600);

  TFertigteilHZ z;
  z.BauteileInit("ZH", "H1", "VD");
  TFertigteilHZ& q = z;
  auto& zahn = dynamic_cast<TZahnhalteAnker&>(q.DZo1());
  // At z = 120, the full thickness of the default panel, the tooth anchor lies on the outer face;
  // the position expected below depends on this.
  zahn.SetPosZ(120);
  dynamic_cast<TZahnhalteAnker&>(q.DZo2()).SetPosZ(120);
  q.SetHoehe(3500);
  EXPECT_EQ(q.DZo1().GetPosY(), 1750);   // tooth anchor on the outer face: top edge
  EXPECT_EQ(q.DZu1().GetPosY(), -1750);  // dowels: bottom edge
}

TEST_F(FertigteilHZTest, DowelsAtMidThickness) {
  TFertigteilHZ p;
  p.BauteileInit("DS", "H1", "VD");
  // The reference is read again after SetDicke, so changing the thickness has to move the existing
  // dowel and must not replace the object.
  auto& v = dynamic_cast<TVerdollung&>(p.DZu1());
  EXPECT_EQ(p.DZu1().GetPosY(), -1500);
  EXPECT_EQ(v.GetPosZ(), 60);
  EXPECT_EQ(p.DZu1().GetPosX(), 1350);
  EXPECT_EQ(p.DZu2().GetPosX(), -1350);
  p.SetDicke(200);
  // Half of the new thickness: 200 / 2 = 100, as 120 / 2 = 60 before.
  EXPECT_EQ(v.GetPosZ(), 100);
  EXPECT_EQ(dynamic_cast<TVerdollung&>(p.DZu2()).GetPosZ(), 100);
}

TEST_F(FertigteilHZTest, BauteileInitKeepsMatchingClasses) {
  TFertigteilHZ p;
  // The arguments select the upper parts, the hanger variant and the lower parts, in this order.
  p.BauteileInit("ZW", "H1", "DS");
  const TBauteil* oben = &p.DZo1();
  ASSERT_NE(dynamic_cast<const TZahnhalteAnker*>(oben), nullptr);
  EXPECT_EQ(oben->GetPosY(), 1500);  // "ZW" sits on the top edge
  p.BauteileInit("ZH", "H1", "DS");
  // The same address shows that the part was kept: "ZW" and "ZH" are both served by the tooth
  // anchor class, so the second call only adjusts the existing object.
  EXPECT_EQ(&p.DZo1(), oben);
  EXPECT_EQ(p.DZo1().GetPosY(), 1500);

  p.BauteileInit("WA", "H1A", "WA");
  EXPECT_NE(dynamic_cast<const TWindAnker*>(&p.DZo1()), nullptr);
  EXPECT_NE(dynamic_cast<const TWindAnker*>(&p.DZu2()), nullptr);
  EXPECT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H1A");
  EXPECT_EQ(p.PKH2().GetAnkerTyp(true), "PK-H1A");
  p.BauteileInit("DS", "H1", "DS");
  EXPECT_NE(dynamic_cast<const TDruckZugAnker*>(&p.DZo2()), nullptr);
  EXPECT_EQ(p.PKH1().GetAnkerTyp(true), "PK-H1");
}

TEST_F(FertigteilHZTest, SymmetrySwitch) {
  TFertigteilHZ p;
  p.SetLastenSymmetrisch(false);
  p.PKH1().SetPosX(1000);
  p.DZo1().SetPosX(1100);
  // Repeats the current state on purpose: with the first hanger moved to 1000, neither the earlier
  // nor this call may pull the second one along.
  p.SetLastenSymmetrisch(false);
  EXPECT_EQ(p.PKH2().GetPosX(), -1200);  // switching off moves nothing
  p.SetLastenSymmetrisch(true);
  // Switching on mirrors the second part of each pair from the first: 1000 gives -1000 and 1100
  // gives -1100. The lower pair was not touched and stays at ±1350.
  EXPECT_EQ(p.PKH2().GetPosX(), -1000);
  EXPECT_EQ(p.DZo2().GetPosX(), -1100);
  EXPECT_EQ(p.DZu2().GetPosX(), -1350);
}

TEST_F(FertigteilHZTest, Connections) {
  TFertigteilHZ p;
  p.ZusVerbindungen = {5, -1, 7, 9};
  // Passing -1 drops the unused entry at index 1. A known number such as 7 changes nothing, and a
  // new one such as 2 is appended.
  p.SetVerbindung(-1);
  EXPECT_EQ(p.ZusVerbindungen, (std::vector<int32_t>{5, 7, 9}));
  p.SetVerbindung(7);
  EXPECT_EQ(p.ZusVerbindungen, (std::vector<int32_t>{5, 7, 9}));
  p.SetVerbindung(2);
  EXPECT_EQ(p.ZusVerbindungen, (std::vector<int32_t>{5, 7, 9, 2}));
  p.ZusVerbindungen = {-1, 4};
  p.SetVerbindung(-1);
  EXPECT_EQ(p.ZusVerbindungen, (std::vector<int32_t>{-1, 4}));
  p.ZusVerbindungen = {3, 4, 3};
  // Only the first match is released, and it becomes -1 without being erased, so the other entries
  // keep their index.
  p.VerbindungLoesen(3);
  EXPECT_EQ(p.ZusVerbindungen, (std::vector<int32_t>{-1, 4, 3}));
  p.ZusVerbindungen = {3, 2, -1, 0};
  // Each entry is an index into the list passed in: 0 becomes 8 and 2 becomes 4. Index 3 is past
  // the end of the three values and turns into -1, as does an entry that was already -1.
  p.VerbindungSortiert({8, 6, 4});
  EXPECT_EQ(p.ZusVerbindungen, (std::vector<int32_t>{-1, 4, -1, 8}));
  p.SetZusPlatte(3, "P4");
  EXPECT_EQ(p.GetZusPlattenIndex(), 3);
  EXPECT_EQ(p.GetZusPlattenName(), "P4");
}

TEST_F(FertigteilHZTest, CopyOfAnotherPanel) {
  TFertigteilHZ ft;
  ft.SetBreite(5000);
  ft.SetHoehe(2800);
  ft.SetDicke(140);
  ft.SetAbstand(200);
  // Hand-entered wind values take effect only in zone 5. The source is set to 5 to enter them and
  // then back to 3, so the test can tell whether the copy also carries values that are not in use.
  ft.SetWindLastZone(5);
  ft.Set_q_p(0.9f);
  ft.Set_c_pe1_Druck(0.8f);
  ft.Set_c_pe1_Sog(-1.3f);
  ft.SetWindLastZone(3);
  ft.SetGelaendeart(1);
  ft.SetEigenlast(1.5f);
  ft.SetZusatzLast(2);
  TVerformung f;
  f.Setzen(0, 0, 0, 500, 500, 0);
  ft.Form.push_back(f);
  ft.BauteileInit("ZH", "H1A", "VD");
  ft.PKH1().SetPosX(1500);
  ft.PKH2().SetPosX(-1500);
  ft.DZo1().DetailName = "Z9";
  // Comes after the last change to the source, so the loads and anchor names compared below belong
  // to its final state.
  ft.Ankerlasten();

  TFertigteilHZ p;
  p.MaszeUebernehmen("Kopie", ft);
  EXPECT_EQ(p.PlattenName, "Kopie");
  EXPECT_EQ(p.GetBreite(), 5000);
  EXPECT_EQ(p.GetDicke(), 140);
  EXPECT_EQ(p.GetAbstand(), 200);
  EXPECT_EQ(p.GetZusatzLast(), 0);
  EXPECT_EQ(p.GetEigenlast(), 1.5f);
  EXPECT_EQ(p.Form.size(), 1u);
  // In zone 3 the getters answer from the tables; zone 5 brings out the copied hand values.
  p.SetWindLastZone(5);
  EXPECT_NUM_NEAR(p.Get_q_p(), 0.9, 1e-6);
  EXPECT_NUM_NEAR(p.Get_c_pe1_Sog(), -1.3, 1e-6);
  p.SetWindLastZone(3);
  EXPECT_NE(dynamic_cast<const TZahnhalteAnker*>(&p.DZo1()), nullptr);
  EXPECT_NE(dynamic_cast<const TVerdollung*>(&p.DZu2()), nullptr);
  // Counts through the row constants, so these have to stay consecutive from kPKH1 to kDZu2.
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    SCOPED_TRACE(z);
    EXPECT_EQ(p.Bauteil(z).GetPosX(), ft.Bauteil(z).GetPosX());
    EXPECT_EQ(p.Bauteil(z).GetPosY(), ft.Bauteil(z).GetPosY());
    EXPECT_EQ(p.Bauteil(z).GetAnkerName(), ft.Bauteil(z).GetAnkerName());
    EXPECT_EQ(p.Bauteil(z).DetailName, ft.Bauteil(z).DetailName);
  }
  // The additional loads are not copied; the hangers carry the same.
  EXPECT_NUM_NEAR(p.PKH1().GetLast(), ft.PKH1().GetLast(), 1e-4);
}

// Copying took the built-in part's text only, so a copied channel insert
// kept the default channel and screw behind the copied name.
TEST_F(FertigteilHZTest, CopyTakesTheChannelInsertWithItsScrew) {
  TFertigteilHZ ft;
  for (THaengezuganker* h : {&ft.PKH1(), &ft.PKH2()})
    h->SetEinbauteil("VKA-CE 52/34", "VTR 52/34 M16x50");
  TFertigteilHZ neu;
  // Makes sure the fresh panel differs from the source beforehand; otherwise the comparisons after
  // the copy would also pass if nothing had been copied.
  ASSERT_NE(neu.PKH1().VKA.GetName(), ft.PKH1().VKA.GetName());
  ASSERT_NE(neu.PKH1().VTR.GetName(), ft.PKH1().VTR.GetName());
  neu.MaszeUebernehmen("Kopie", ft);
  for (const THaengezuganker* h : {&neu.PKH1(), &neu.PKH2()}) {
    EXPECT_EQ(h->Einbauteil, "VKA-CE 52/34");
    EXPECT_EQ(h->VKA.GetName(), ft.PKH1().VKA.GetName());
    EXPECT_EQ(h->VKA.GetLaenge(), ft.PKH1().VKA.GetLaenge());
    EXPECT_EQ(h->VTR.GetName(), ft.PKH1().VTR.GetName());
    EXPECT_EQ(h->GetMinPosY(), ft.PKH1().GetMinPosY());
  }
  EXPECT_EQ(neu.CheckAnkerUnten(), ft.CheckAnkerUnten());
}

// The copy turned a twin hanger into a single one (it knew only the "A"
// variant) and took neither the wall concrete nor the partial-factor switch,
// so the copy was checked with another hanger against the default C20/25
// wall: unconservative where the source's wall is weaker.
TEST_F(FertigteilHZTest, CopyKeepsHangerTypeWallConcreteAndPartialFactors) {
  for (const char* typ : {"PK-H2", "PK-H2A", "PK-H1A", "PK-H1"}) {
    SCOPED_TRACE(typ);
    TFertigteilHZ ft;
    ft.SetWandBeton("C12/15");
    ft.PKH1().SetAnkertyp(typ);
    ft.PKH2().SetAnkertyp(typ);
    // Starts at kDZo1, so the hangers keep their default switch. The comparison below runs from
    // kPKH1 and covers both groups.
    for (int32_t z = TFertigteilHZ::kDZo1; z <= TFertigteilHZ::kDZu2; ++z)
      ft.Bauteil(z).SetGammaAktiv(true);
    ft.Ankerlasten();
    TFertigteilHZ neu;
    neu.MaszeUebernehmen("Kopie", ft);
    EXPECT_EQ(neu.GetWandBeton(), "C12/15");
    EXPECT_EQ(neu.GetWandBetonguete(), ft.GetWandBetonguete());
    for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
      SCOPED_TRACE(z);
      EXPECT_EQ(neu.Bauteil(z).GetAnkerTyp(true), ft.Bauteil(z).GetAnkerTyp(true));
      EXPECT_EQ(neu.Bauteil(z).GetAnkerName(), ft.Bauteil(z).GetAnkerName());
      EXPECT_EQ(neu.Bauteil(z).GetGammaAktiv(), ft.Bauteil(z).GetGammaAktiv());
      EXPECT_EQ(neu.Bauteil(z).Getgamma_Q_WS(), ft.Bauteil(z).Getgamma_Q_WS());
      EXPECT_EQ(neu.Bauteil(z).GetMinLast(), ft.Bauteil(z).GetMinLast());
    }
    EXPECT_EQ(neu.PKH1().GetZulaessigeLast(), ft.PKH1().GetZulaessigeLast());
  }
}

}  // namespace

}  // namespace fertigteil_hz_test
