// What the project trees show for the objects of a family: one node per
// object with its name, and the texts of its parts as children.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Dokument.h"
#include "model/panel/DruckZugAnker.h"
#include "pages/Baum.h"
#include "tests/support/TestSupport.h"

namespace {

using V = std::vector<std::string>;

class BaumTest : public karvelo::test::GlobalsTest {
 protected:
  static TDruckZugAnker& DZA(TBauteil& t) {
    auto* a = dynamic_cast<TDruckZugAnker*>(&t);
    EXPECT_NE(a, nullptr);
    return *a;
  }
};

TEST_F(BaumTest, PartTextIsTheDetailNameFiveBlanksAndTheDesignation) {
  EXPECT_EQ(karvelo::TeilText("D1", "PK-H1"), "D1     PK-H1");
  EXPECT_EQ(karvelo::TeilText("", "PK-H1"), "PK-H1");
}

// The hanger tree: hanger, upper plate, upper part, lower plate, lower part;
// a plate or a lower part that would repeat the upper one is left out. The
// second part of a pair is an entry of its own where it differs from the
// first (a hanger at a level of its own).
TEST_F(BaumTest, PanelOnHangersShowsEachDistinctPartOnce) {
  TFertigteilHZ p;
  // Both parts of a pair alike, as the page sets them.
  const auto beide = [&p](int32_t erste, auto setzen) {
    setzen(DZA(p.Bauteil(erste)));
    setzen(DZA(p.Bauteil(erste + 1)));
  };
  const auto oben = [&beide](auto setzen) { beide(TFertigteilHZ::kDZo1, setzen); };
  const auto unten = [&beide](auto setzen) { beide(TFertigteilHZ::kDZu1, setzen); };
  p.PKH1().DetailName = p.PKH2().DetailName = "D1";
  oben([](TDruckZugAnker& a) {
    a.DetailName = "D2";
    a.DZAName = "ZA1";
  });
  unten([](TDruckZugAnker& a) {
    a.DetailName = "D2";
    a.DZAName = "ZA2";
  });
  const TDruckZugAnker& o = DZA(p.DZo1());
  const TDruckZugAnker& u = DZA(p.DZu1());
  const std::string hanger = "D1     " + p.PKH1().GetAnkerName();
  const std::string teilOben = "D2     " + o.GetAnkerName();

  oben([](TDruckZugAnker& a) { a.SetPBreite(0); });
  unten([](TDruckZugAnker& a) { a.SetPBreite(0); });
  ASSERT_EQ(o.GetAnkerName(), u.GetAnkerName());
  EXPECT_EQ(karvelo::BaumKinder(p), (V{hanger, teilOben})) << "same parts, no plates";

  const auto mitPlatte = [](TDruckZugAnker& a) {
    a.SetPBreite(100);
    a.DZIndex = 1;
  };
  oben(mitPlatte);
  unten(mitPlatte);
  ASSERT_EQ(o.GetDZAName(true), u.GetDZAName(true));
  const std::string platte = "ZA1     " + o.GetDZAName(true);
  EXPECT_EQ(karvelo::BaumKinder(p), (V{hanger, platte, teilOben}))
      << "equal plates: one plate node";

  unten([](TDruckZugAnker& a) { a.DZIndex = 2; });
  const std::string platteUnten = "ZA2     " + u.GetDZAName(true);
  EXPECT_EQ(karvelo::BaumKinder(p), (V{hanger, platte, teilOben, platteUnten}))
      << "other plate below";

  oben([](TDruckZugAnker& a) { a.SetPBreite(0); });
  EXPECT_EQ(karvelo::BaumKinder(p), (V{hanger, teilOben, platteUnten}))
      << "only the lower part has a plate";

  // A second hanger at another level, whichever side it stands on.
  for (THaengezuganker* h : {&p.PKH2(), &p.PKH1()}) {
    THaengezuganker& anderer = h == &p.PKH2() ? p.PKH1() : p.PKH2();
    h->SetLastStufe("38,0");
    h->MaszeSetzen("");
    anderer.SetLastStufe("22,0");
    anderer.MaszeSetzen("");
    const V k = karvelo::BaumKinder(p);
    ASSERT_GE(k.size(), 2u);
    EXPECT_EQ(k[0], karvelo::TeilText(p.PKH1().DetailName, p.PKH1().GetAnkerName()));
    EXPECT_EQ(k[1], karvelo::TeilText(p.PKH2().DetailName, p.PKH2().GetAnkerName()));
    EXPECT_NE(k[0], k[1]);
  }

  // Another lower part: a dowel.
  p.BauteileInit("DS", "H", "VD");
  ASSERT_EQ(dynamic_cast<TDruckZugAnker*>(&p.DZu1()), nullptr);
  const V k = karvelo::BaumKinder(p);
  ASSERT_FALSE(k.empty());
  EXPECT_EQ(k.back(), karvelo::TeilText(p.DZu1().DetailName, p.DZu1().GetAnkerName()));
  EXPECT_NE(p.DZu1().GetAnkerName(), p.DZo1().GetAnkerName());
}

TEST_F(BaumTest, RestraintPanelShowsItsFirstAnchorAndChannelElementItsChannelAndScrew) {
  karvelo::Dokument d;
  d.FE[0].PlattenName = "Brüstung 1";
  ASSERT_FALSE(d.FE[0].PKE.empty());
  d.FE[0].PKE[0]->DetailName = "EA";
  const std::vector<karvelo::BaumKnoten> e = karvelo::BaumKnotenListe(d.FE);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Text, "Brüstung 1");
  EXPECT_EQ(e[0].Kinder, (V{"EA     " + d.FE[0].PKE[0]->GetAnkerName()}));

  d.FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  d.FM[1].PlattenName = "VKA 2";
  d.FM[1].VKA.SetDetailName("M1");
  const std::vector<karvelo::BaumKnoten> m = karvelo::BaumKnotenListe(d.FM);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Kinder, (V{d.FM[0].VKA.GetName(), d.FM[0].VTR.GetName()}));
  EXPECT_EQ(m[1].Text, "VKA 2");
  EXPECT_EQ(m[1].Kinder, (V{"M1     " + d.FM[1].VKA.GetName(), d.FM[1].VTR.GetName()}));
}

}  // namespace
