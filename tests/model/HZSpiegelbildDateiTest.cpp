// A panel on hangers read from its file block and the same panel with its
// hangers swapped (the mirror image) get one verdict at every place: the
// bounds of the hangers' spacing, of the bottom edge, of the thickness and
// of the wall distance read both hangers, whichever stands first.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Ampel.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/HZErgebnis.h"
#include "tests/support/TestSupport.h"

namespace {

class HZSpiegelbildDateiTest : public karvelo::test::GlobalsTest {};

// The panel as computed, written to its file block and read back into a
// new panel.
std::unique_ptr<TFertigteilHZ> Gelesen(TFertigteilHZ& p) {
  p.Neuberechnen();
  auto q = std::make_unique<TFertigteilHZ>();
  q->Laden(p.SpeicherText());
  return q;
}

// The default panel with unsymmetric loads, the hangers at ±x, `y` above the
// panel's centre, at the levels `s1` (PKH1) and `s2` (PKH2), written to its
// file block and read back into a new panel.
std::unique_ptr<TFertigteilHZ> AusDatei(const char* s1, const char* s2, float x, float y) {
  TFertigteilHZ p;
  p.SetLastenSymmetrisch(false);
  p.PKH1().SetPosX(x);
  p.PKH2().SetPosX(-x);
  p.PKH1().SetPosY(y);
  p.PKH2().SetPosY(y);
  p.PKH1().SetLastStufe(s1);
  p.PKH2().SetLastStufe(s2);
  return Gelesen(p);
}

// What a verdict consists of, side-independent: each place's verdict, the
// lights, the panel's checks and the bounds named (without their side).
using Baum = std::tuple<int32_t, int32_t, float, float>;
struct Verdikt {
  std::vector<bool> Faellt;
  std::vector<karvelo::Ampel> Lichter;
  std::vector<bool> Checks;
  std::vector<Baum> Maengel;
  float MinAbstand = 0;
  bool operator==(const Verdikt&) const = default;
};

Verdikt VerdiktVon(const TFertigteilHZ& p) {
  const TPKHErgebnis r = PKH_Ergebnis(p);
  Verdikt v;
  for (const TPKHVerdikt& o : r.Verdikt) v.Faellt.push_back(o.Faellt);
  v.Lichter = {r.Haengerampel, r.Einbauteilampel, r.Druckschraube[0], r.Druckschraube[1]};
  v.Checks = {r.BreiteOk, r.DickeOk, r.AbstandOk, r.AnkerAbstandOk, r.AnkerUntenOk};
  for (const TBaumangel& m : r.Baumaengel) {
    v.Maengel.emplace_back(static_cast<int32_t>(m.Lage), m.Text, m.Wert, m.Grenze);
  }
  std::sort(v.Maengel.begin(), v.Maengel.end());
  v.MinAbstand = p.GetMinAbstand();
  return v;
}

bool Nennt(const Verdikt& v, int32_t text, float wert, float grenze) {
  return std::any_of(v.Maengel.begin(), v.Maengel.end(), [&](const Baum& b) {
    return std::get<1>(b) == text && std::get<2>(b) == wert && std::get<3>(b) == grenze;
  });
}

constexpr int32_t kHaengerAbstand = 9520;
constexpr int32_t kHaengerUnten = 9522;

TEST_F(HZSpiegelbildDateiTest, APanelAndItsMirrorImageFromAFileGetOneVerdict) {
  const float oben = TFertigteilHZ().PKH1().GetPosY();
  struct Fall {
    const char* was;
    const char *s1, *s2;
    float x, y;
    bool abstandOk, untenOk, dickeOk;
    int32_t text;  // the bound named, with its value and limit (0: none)
    float wert, grenze;
    float minAbstand;  // the wall distance the larger hanger needs
  } faelle[] = {
      // 48,0 keeps 2 × 225 mm from the other hanger, whichever stands first.
      {"22,0 / 48,0 at 440 mm", "22,0", "48,0", 220, oben, false, true, true, kHaengerAbstand, 440,
       450, 100},
      {"22,0 / 48,0 at 450 mm", "22,0", "48,0", 225, oben, true, true, true, 0, 0, 0, 100},
      // 70,0 needs 855 mm from the bottom edge and a panel of 125 mm.
      {"22,0 / 70,0 at 800 mm above the bottom edge", "22,0", "70,0", 1200, -700, true, false,
       false, kHaengerUnten, 800, 855, 110},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const auto pa = AusDatei(f.s1, f.s2, f.x, f.y);
    const auto pb = AusDatei(f.s2, f.s1, f.x, f.y);
    const TFertigteilHZ& a = *pa;
    const TFertigteilHZ& b = *pb;
    ASSERT_EQ(a.PKH1().GesetzteLast, f.s1);
    ASSERT_EQ(a.PKH2().GesetzteLast, f.s2);
    ASSERT_EQ(b.PKH1().GesetzteLast, f.s2);
    const Verdikt va = VerdiktVon(a), vb = VerdiktVon(b);
    EXPECT_TRUE(va == vb);
    for (const TFertigteilHZ* p : {&a, &b}) {
      EXPECT_EQ(p->CheckAnkerAbstand(), f.abstandOk);
      EXPECT_EQ(p->CheckAnkerUnten(), f.untenOk);
      EXPECT_EQ(p->CheckDicke(), f.dickeOk);
      EXPECT_EQ(p->GetMinAbstand(), f.minAbstand);
      EXPECT_EQ(PKH_Ergebnis(*p).Verdikt[kPKHHaengerOrt].Faellt,
                !f.abstandOk || !f.untenOk || !f.dickeOk);
    }
    if (f.text != 0) {
      EXPECT_TRUE(Nennt(va, f.text, f.wert, f.grenze));
      EXPECT_TRUE(Nennt(vb, f.text, f.wert, f.grenze));
    }
  }
}

}  // namespace

namespace {

// One hanger at the centre of gravity carries the whole weight, the other
// nothing: exactly nothing on either side, not a rounding's uplift that
// fails the hangers of the panel or of its mirror image only.
TEST_F(HZSpiegelbildDateiTest, AHangerThatCarriesNothingCarriesNothingOnEitherSide) {
  const auto platte = [](float x1, float x2) {
    TFertigteilHZ p;
    p.SetBreite(1205);
    p.SetHoehe(2704);
    p.SetDicke(92);
    p.SetLastenSymmetrisch(false);
    p.PKH1().SetPosX(x1);
    p.PKH2().SetPosX(x2);
    return Gelesen(p);
  };
  for (const float x : {217.0f, 251.0f, 277.0f, 289.0f, 333.0f, 389.0f}) {
    SCOPED_TRACE(x);
    const auto links = platte(0, -x);  // the second carries nothing
    const auto rechts = platte(x, 0);  // its mirror image: the first carries nothing
    ASSERT_EQ(links->GetSchwerpunkt().X, 0);
    EXPECT_EQ(links->PKH2().GetLast(), 0);
    EXPECT_EQ(rechts->PKH1().GetLast(), 0);
    EXPECT_EQ(links->PKH1().GetLast(), rechts->PKH2().GetLast());
    EXPECT_EQ(VerdiktVon(*links), VerdiktVon(*rechts));
    EXPECT_EQ(PKH_Ergebnis(*rechts).Haengerampel, PKH_Ergebnis(*links).Haengerampel);
    EXPECT_FALSE(PKH_Ergebnis(*rechts).Verdikt[kPKHHaengerOrt].Wegen(TPKHGrund::Auslastung));
  }
}

// The upper supports keep above the lower ones each side's two minimum
// distances together: with the second upper part of a larger size the
// larger side's, whichever side it stands on.
TEST_F(HZSpiegelbildDateiTest, TheSupportsVerticalDistanceReadsBothSides) {
  const auto platte = [](const char* o1, const char* o2, float abstand) {
    TFertigteilHZ p;
    p.DZo1().MaszeSetzen(o1);
    p.DZo2().MaszeSetzen(o2);
    for (TBauteil* u : {&p.DZu1(), &p.DZu2()}) u->SetPosY(p.DZo1().GetPosY() - abstand);
    return Gelesen(p);
  };
  const auto probe = platte("1", "5", 0);
  const float klein = probe->DZo1().GetMinPosY(), gross = probe->DZo2().GetMinPosY();
  ASSERT_LT(klein, gross);
  const float unten = probe->DZu1().GetMinPosY();
  ASSERT_EQ(unten, probe->DZu2().GetMinPosY());
  const float abstand = unten + (klein + gross) / 2;
  constexpr int32_t kObenUeberUnten = 9920;
  for (const auto& [o1, o2] : {std::pair{"1", "5"}, std::pair{"5", "1"}}) {
    SCOPED_TRACE(std::string(o1) + " / " + o2);
    const auto p = platte(o1, o2, abstand);
    const Verdikt v = VerdiktVon(*p);
    EXPECT_TRUE(Nennt(v, kObenUeberUnten, abstand, unten + gross));
    EXPECT_TRUE(v.Faellt[kPKHObenOrt]);
    EXPECT_TRUE(v.Faellt[kPKHUntenOrt]);
  }
}

}  // namespace

namespace {

// With symmetric loads each side's supports take the horizontal component of
// their own hanger: a hanger at a level (an angle) of its own loads the
// supports on its side as in a panel whose hangers are both like it,
// whichever side it stands on.
TEST_F(HZSpiegelbildDateiTest, EachSidesSupportsTakeTheirOwnHangersAngle) {
  const auto platte = [](const char* s1, const char* s2) {
    TFertigteilHZ p;
    p.PKH1().SetLastStufe(s1);
    p.PKH2().SetLastStufe(s2);
    return Gelesen(p);
  };
  const auto flach = platte("13,5", "13,5"), steil = platte("48,0", "48,0");
  ASSERT_NE(flach->PKH1().GetWinkel(), steil->PKH1().GetWinkel());
  ASSERT_NE(flach->DZo1().GetDrucklast(), steil->DZo1().GetDrucklast());
  for (const auto& [s1, s2] : {std::pair{"13,5", "48,0"}, std::pair{"48,0", "13,5"}}) {
    SCOPED_TRACE(std::string(s1) + " / " + s2);
    const auto p = platte(s1, s2);
    const TFertigteilHZ& wie1 = std::string(s1) == "13,5" ? *flach : *steil;
    const TFertigteilHZ& wie2 = std::string(s2) == "13,5" ? *flach : *steil;
    for (const auto& [z, wie] :
         {std::pair{TFertigteilHZ::kDZo1, &wie1}, std::pair{TFertigteilHZ::kDZu1, &wie1},
          std::pair{TFertigteilHZ::kDZo2, &wie2}, std::pair{TFertigteilHZ::kDZu2, &wie2}}) {
      EXPECT_FLOAT_EQ(p->Bauteil(z).GetDrucklast(), wie->Bauteil(z).GetDrucklast()) << z;
    }
  }
}

}  // namespace

namespace {

// The panel's checks that read one hanger's minimum read the larger of the
// two: four side minima across the width, and the clearance around the
// hangers (150 mm where either carries more than 22 kN).
TEST_F(HZSpiegelbildDateiTest, WidthAndClearanceReadTheLargerHanger) {
  for (const auto& [s1, s2] : {std::pair{"22,0", "48,0"}, std::pair{"48,0", "22,0"}}) {
    SCOPED_TRACE(std::string(s1) + " / " + s2);
    // 4 × 225 mm do not fit 850 mm; 4 × 200 mm would.
    TFertigteilHZ p;
    p.SetLastenSymmetrisch(false);
    p.SetBreite(850);
    p.PKH1().SetLastStufe(s1);
    p.PKH2().SetLastStufe(s2);
    const auto q = Gelesen(p);
    EXPECT_FALSE(q->CheckBreite());
    EXPECT_FALSE(PKH_Ergebnis(*q).BreiteOk);
  }
  // The heavier hanger (24 kN of the 36 kN panel) at 600 mm from the centre,
  // an upper support 120 mm beside it: within its clearance, on either side.
  std::vector<Verdikt> v;
  for (const float s : {1.0f, -1.0f}) {
    TFertigteilHZ p;
    p.SetLastenSymmetrisch(false);
    p.PKH1().SetPosX(s > 0 ? 1200 : 600);
    p.PKH2().SetPosX(s > 0 ? -600 : -1200);
    p.DZo1().SetPosX(s > 0 ? 1350 : 720);
    p.DZo2().SetPosX(s > 0 ? -720 : -1350);
    const auto q = Gelesen(p);
    ASSERT_GT(std::max(q->PKH1().GetLast(), q->PKH2().GetLast()), 22);
    ASSERT_LE(std::min(q->PKH1().GetLast(), q->PKH2().GetLast()), 22);
    v.push_back(VerdiktVon(*q));
    EXPECT_TRUE(v.back().Faellt[kPKHObenOrt]);
    EXPECT_FALSE(
        q->AnkerPositionKontrolle()[s > 0 ? TFertigteilHZ::kDZo2 : TFertigteilHZ::kDZo1][0]);
  }
  EXPECT_TRUE(v[0] == v[1]);
}

}  // namespace

namespace {

// A lower support straight below a hanger keeps that hanger's own room below
// it (48,0: 735 mm), whichever side the hanger stands on.
TEST_F(HZSpiegelbildDateiTest, ASupportBelowAHangerKeepsThatHangersRoom) {
  std::vector<Verdikt> v;
  for (const bool rechts : {true, false}) {
    TFertigteilHZ p;
    p.SetLastenSymmetrisch(false);
    p.PKH1().SetLastStufe(rechts ? "13,5" : "48,0");
    p.PKH2().SetLastStufe(rechts ? "48,0" : "13,5");
    for (THaengezuganker* h : {&p.PKH1(), &p.PKH2()}) h->SetPosY(1000);
    for (TBauteil* u : {&p.DZu1(), &p.DZu2()}) u->SetPosY(500);
    p.DZu1().SetPosX(rechts ? 1350 : 1200);
    p.DZu2().SetPosX(rechts ? -1200 : -1350);
    const auto q = Gelesen(p);
    v.push_back(VerdiktVon(*q));
    EXPECT_TRUE(v.back().Faellt[kPKHUntenOrt]);
    const int32_t z = rechts ? TFertigteilHZ::kDZu2 : TFertigteilHZ::kDZu1;
    EXPECT_FALSE(q->AnkerPositionKontrolle()[z][1]);
  }
  EXPECT_TRUE(v[0] == v[1]);
}

}  // namespace

namespace {

// A hand-entered hanger height below the air gap is named for either hanger
// (a file may give one hanger its own height).
TEST_F(HZSpiegelbildDateiTest, AHandEnteredHeightBelowTheAirGapIsNamedForEitherHanger) {
  constexpr int32_t kHaengerHoehe = 9927;
  std::vector<Verdikt> v;
  for (const int32_t z : {TFertigteilHZ::kPKH1, TFertigteilHZ::kPKH2}) {
    TFertigteilHZ p;
    THaengezuganker& h = z == TFertigteilHZ::kPKH1 ? p.PKH1() : p.PKH2();
    const float luft = h.GetLuftschicht();
    h.HoeheManuell = true;
    h.SetHoehe(luft - 10);
    const auto q = Gelesen(p);
    v.push_back(VerdiktVon(*q));
    EXPECT_TRUE(Nennt(v.back(), kHaengerHoehe, luft - 10, luft));
  }
  EXPECT_TRUE(v[0] == v[1]);
}

}  // namespace
