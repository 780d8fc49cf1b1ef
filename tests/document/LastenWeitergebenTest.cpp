// Panels on hangers that carry the lower parts of another panel: the
// recalculation of that panel passes its lower-part loads on to every panel
// whose link names it, keeps its list of them in step (drops connections
// they no longer hold, adds those it misses) and recalculates them in turn.

#include <array>
#include <memory>
#include <vector>

#include "document/Dokument.h"
#include "model/panel/HZErgebnis.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Dokument;

class LastenWeitergebenTest : public karvelo::test::GlobalsTest {
 protected:
  // `n` panels; panel i + 1 carries panel i for i < n - 1.
  static void Kette(Dokument& d, int32_t n) {
    while (d.FT.Anzahl() < n) d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
    for (int32_t i = 0; i + 1 < n; ++i) {
      d.FT[i].SetVerbindung(i + 1);
      d.FT[i + 1].SetZusPlatte(i, "P");
    }
  }
};

TEST_F(LastenWeitergebenTest, CarryingPanelsReceiveTheLoadsAndAreRecalculated) {
  Dokument d;
  Kette(d, 3);
  d.FT[0].SetHoehe(4000);  // the input on the first panel
  EXPECT_EQ(d.HZNeuberechnen(0), (std::vector<int32_t>{0, 1, 2}));
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TBauteil& unten = d.FT[i].DZu1();
    const TFertigteilHZ& t = d.FT[i + 1];
    EXPECT_EQ(t.GetZusatzLast(), unten.GetDrucklast());
    EXPECT_EQ(t.GetZusatzWindDruck(), unten.GetWindDruck());
    EXPECT_EQ(t.GetZusatzWindSog(), unten.GetWindSog());
    // The carrying panel's own loads include what it now carries.
    auto kopie = t.Clone();
    kopie->Neuberechnen();
    EXPECT_EQ(kopie->DZo1().GetDrucklast(), t.DZo1().GetDrucklast());
  }
  EXPECT_NE(d.FT[1].GetZusatzLast(), 0);
}

TEST_F(LastenWeitergebenTest, StaleAndOutOfRangeConnectionsAreLeftAlone) {
  Dokument d;
  Kette(d, 3);
  d.FT[1].SetZusPlatte(2, "P3");  // panel 1 now carries another panel
  d.FT[0].SetVerbindung(7);       // beyond the last panel
  d.FT[0].ZusVerbindungen.push_back(-1);
  const std::size_t laenge = d.FT[0].ZusVerbindungen.size();
  EXPECT_EQ(d.HZNeuberechnen(0), (std::vector<int32_t>{0}));
  EXPECT_EQ(d.FT[0].ZusVerbindungen.size(), laenge);
  EXPECT_EQ(d.FT[0].ZusVerbindungen[0], -1);  // the dropped connection
  EXPECT_EQ(d.FT[0].ZusVerbindungen[1], 7);
  EXPECT_EQ(d.FT[1].GetZusatzLast(), 0);
  EXPECT_TRUE(d.HZNeuberechnen(5).empty());
}

// The carrying panel's link is the fact: a panel naming the carried panel
// takes its loads although the carried panel's list missed it, and the list
// then holds it.
TEST_F(LastenWeitergebenTest, APanelWhoseLinkTheListMissesTakesTheLoads) {
  Dokument d;
  Kette(d, 2);
  d.FT.Objekte.push_back(std::make_unique<TFertigteilHZ>());
  d.FT[2].SetZusPlatte(0, "P");  // a second carrier, not in the list
  d.FT[0].ZusVerbindungen = {-1, 1};
  d.FT[0].SetHoehe(4000);
  EXPECT_EQ(d.HZNeuberechnen(0), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(d.FT[0].ZusVerbindungen, (std::vector<int32_t>{-1, 1, 2}));
  for (const int32_t t : {1, 2}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(d.FT[t].GetZusatzLast(), d.FT[0].DZu1().GetDrucklast());
    EXPECT_EQ(d.FT[t].GetZusatzWindSog(), d.FT[0].DZu1().GetWindSog());
  }
}

// A chain: panel 1 carries panel 0, whose lower supports give different
// loads (unsymmetric), and panel 2 carries panel 1. Panel 1 is verified for
// each support's loads and keeps the case that governs (it fails where
// either case fails it), whichever side gives which; panel 2 is verified
// for what panel 1 hands on in either case, not only in the one that
// governs panel 1.
TEST_F(LastenWeitergebenTest, EachLevelOfAChainHandsOnEveryCaseItCarries) {
  const std::array<std::array<float, 3>, 2> lasten = {{{3, 0, 0}, {-3, 0, 0}}};
  std::vector<float> zusatz;
  for (const bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt);
    Dokument d;
    Kette(d, 3);
    TFertigteilHZ& p0 = d.FT[0];
    p0.SetLastenSymmetrisch(false);
    for (std::size_t i = 0; i < 2; ++i) {
      const auto& l = lasten[gespiegelt ? 1 - i : i];
      TBauteil& t = p0.Bauteil(TFertigteilHZ::kDZu1 + static_cast<int32_t>(i));
      t.SetDrucklast(l[0]);
      t.SetWindDruck(l[1]);
      t.SetWindsog(l[2]);
    }
    EXPECT_EQ(d.HZNeuberechnen(0), (std::vector<int32_t>{0, 1, 2}));
    const TFertigteilHZ& p1 = d.FT[1];
    ASSERT_EQ(p1.GetZusatzFaelle().size(), 2u);
    const auto g = static_cast<std::size_t>(p1.GetZusatzMassgebend());
    ASSERT_LT(g, 2u);
    EXPECT_EQ(p1.GetZusatzLast(), p1.GetZusatzFaelle()[g].Last);
    // Each case on its own, and what panel 1 hands on in it.
    std::array<bool, 2> faellt{};
    std::vector<float> weiter;
    for (std::size_t k = 0; k < 2; ++k) {
      auto einzeln = p1.Clone();
      einzeln->SetZusatzFaelle({p1.GetZusatzFaelle()[k]});
      einzeln->Neuberechnen();
      faellt[k] = PKH_Ergebnis(*einzeln).Faellt();
      weiter.push_back(einzeln->DZu1().GetDrucklast());
    }
    ASSERT_NE(faellt[0], faellt[1]);  // the loads chosen make one case fail
    EXPECT_TRUE(PKH_Ergebnis(p1).Faellt());
    EXPECT_TRUE(faellt[g]);
    EXPECT_EQ(p1.GetZusatzLast(), 3);
    // The next level: both cases of panel 1, in the order of its cases.
    const TFertigteilHZ& p2 = d.FT[2];
    ASSERT_EQ(p2.GetZusatzFaelle().size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(p2.GetZusatzFaelle()[k].Last, weiter[k]) << k;
    zusatz.push_back(p2.GetZusatzLast());
  }
  EXPECT_EQ(zusatz[0], zusatz[1]);
}

TEST_F(LastenWeitergebenTest, AConnectionCycleEnds) {
  Dokument d;
  Kette(d, 2);
  d.FT[1].SetVerbindung(0);
  d.FT[0].SetZusPlatte(1, "P2");
  EXPECT_EQ(d.HZNeuberechnen(1), (std::vector<int32_t>{1, 0}));
}

}  // namespace
