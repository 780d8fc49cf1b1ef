// Working copies: every part class, the panel on hangers and the restraint
// panel clone to independent objects that write the same project block.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/channel/SchieneFertigteil.h"
#include "model/panel/DruckZugAnker.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/EinspannAnker.h"
#include "model/panel/FertigteilEJ.h"
#include "model/panel/FertigteilHZ.h"
#include "model/panel/Haengezuganker.h"
#include "model/panel/Verdollung.h"
#include "model/panel/WindAnker.h"
#include "model/panel/ZahnhalteAnker.h"
#include "tests/support/TestSupport.h"

namespace {

class CloneTest : public karvelo::test::GlobalsTest {};

TEST_F(CloneTest, EveryPartClassClonesToAnIndependentCopyOfItsClass) {
  // Held through the base class, so Clone must yield the derived class by itself; a copy sliced to
  // TBauteil would fail the typeid comparison below.
  std::vector<std::unique_ptr<TBauteil>> teile;
  teile.push_back(std::make_unique<TDruckschraube>());
  teile.push_back(std::make_unique<TDruckZugAnker>());
  teile.push_back(std::make_unique<THaengezuganker>());
  teile.push_back(std::make_unique<TVerdollung>());
  teile.push_back(std::make_unique<TWindAnker>());
  teile.push_back(std::make_unique<TZahnhalteAnker>());
  teile.push_back(std::make_unique<TEinspannAnker>());
  for (auto& t : teile) {
    SCOPED_TRACE(t->GetAnkerTyp(true));
    // Values set by hand, so a clone that merely builds a new default part of the same class does
    // not pass.
    t->SetPosX(123.5f);
    t->DetailName = "X7";
    t->Einbauteil = "E";
    const std::unique_ptr<TBauteil> k = t->Clone();
    ASSERT_NE(k, nullptr);
    // Applied to a reference to a polymorphic base, typeid gives the class of the object itself,
    // not TBauteil.
    const TBauteil& kopie = *k;
    const TBauteil& teil = *t;
    EXPECT_EQ(typeid(kopie), typeid(teil));
    EXPECT_EQ(k->SpeicherText(), t->SpeicherText());
    EXPECT_EQ(k->GetAnkerName(), t->GetAnkerName());
    k->SetPosX(-1);
    k->DetailName = "anders";
    EXPECT_EQ(t->GetPosX(), 123.5f);
    EXPECT_EQ(t->DetailName, "X7");
  }
}

TEST_F(CloneTest, ToothAnchorCopiesItsScrew) {
  TZahnhalteAnker z;
  ASSERT_NE(z.VTR, nullptr);
  // The screw sits behind a pointer, so copying the pointer alone would leave both anchors sharing
  // it; the addresses must differ while the names agree.
  const auto k = BauteilKopie(z);
  ASSERT_NE(k->VTR, nullptr);
  EXPECT_NE(k->VTR.get(), z.VTR.get());
  EXPECT_EQ(k->VTR->GetName(), z.VTR->GetName());
}

TEST_F(CloneTest, HangerPanelClonesEveryFieldAndItsParts) {
  TFertigteilHZ p;
  p.PlattenName = "Platte 7";
  p.Bemerkung = "eins\r\nzwei";
  p.Anzahl = 4;
  p.SetBreite(5200);
  p.SetHoehe(2800);
  // After this call the upper and lower parts differ in class (DZo1 is a TZahnhalteAnker, DZu2 a
  // TVerdollung), so the typeid checks below notice a clone that falls back to default parts.
  p.BauteileInit("ZH", "H1", "VD");
  p.SetZusPlatte(2, "Platte 3");
  p.SetVerbindung(0);
  p.SetZusatzLast(1.25f);
  p.Form.emplace_back();
  p.Form.back().Setzen(100, 200, 0, 300, 400, 0);
  p.ZusatzDetails.emplace_back();
  p.ZusatzDetails.back().Setzen("Z1", "Hülse", "links", 2, true);
  p.Ansichten = {0, 2};
  p.Neuberechnen();

  const std::unique_ptr<TFertigteilHZ> k = p.Clone();
  EXPECT_EQ(k->SpeicherText(), p.SpeicherText());
  EXPECT_EQ(k->GetZusPlattenIndex(), 2);
  EXPECT_EQ(k->ZusVerbindungen, p.ZusVerbindungen);
  const TBauteil& oben = k->DZo1();
  const TBauteil& unten = k->DZu2();
  EXPECT_EQ(typeid(oben), typeid(TZahnhalteAnker));
  EXPECT_EQ(typeid(unten), typeid(TVerdollung));
  // Runs over the part slots from kPKH1 to kDZu2 inclusive; equal addresses would mean the panels
  // share a part.
  for (int32_t z = TFertigteilHZ::kPKH1; z <= TFertigteilHZ::kDZu2; ++z) {
    EXPECT_NE(&k->Bauteil(z), &p.Bauteil(z)) << z;
  }
  // Changing the copy leaves the original alone.
  const auto vorher = p.SpeicherText();
  // The edits reach a plain value, a part and a list of the copy, and the recalculation writes to
  // its parts; the original's text, saved beforehand, has to survive them all.
  k->SetHoehe(3500);
  k->PKH1().SetPosX(900);
  k->Form.clear();
  k->Neuberechnen();
  EXPECT_EQ(p.SpeicherText(), vorher);
}

TEST_F(CloneTest, RestraintPanelClonesItsAnchors) {
  TFertigteilEJ p;
  p.PlattenName = "Brüstung 2";
  p.SetBreite(4200);
  p.SetHolmLast(1.0f);
  p.SetGelaenderHoehe(300);
  // A new panel starts with two anchors, so this makes three and the clone has to follow the
  // list's real length. The copy is finished before push_back can move the list's storage.
  p.PKE.push_back(BauteilKopie(*p.PKE.back()));
  p.PKE.back()->SetPosX(-100);
  const std::unique_ptr<TFertigteilEJ> k = p.Clone();
  EXPECT_EQ(k->SpeicherText(), p.SpeicherText());
  ASSERT_EQ(k->PKE.size(), 3u);
  EXPECT_NE(k->PKE[0].get(), p.PKE[0].get());
  const auto vorher = p.SpeicherText();
  // Changes one anchor and one panel value of the clone, so a shared anchor would show up in the
  // original's text.
  k->PKE[0]->SetPosX(10);
  k->SetDecke(250);
  EXPECT_EQ(p.SpeicherText(), vorher);
}

TEST_F(CloneTest, ChannelElementCloneKeepsItsResults) {
  TSchieneFertigteil e;
  e.Staendige_ZugLasten[0] = 12;
  e.Staendige_QuerLasten[0] = 6;
  e.Neuberechnen();
  // The clone is not recalculated before the comparison, so the stud maxima and the concrete
  // interaction must arrive with Clone itself.
  const auto k = e.Clone();
  EXPECT_EQ(k->SpeicherText(), e.SpeicherText());
  EXPECT_EQ(k->VKA.BolzenMaxZuglast, e.VKA.BolzenMaxZuglast);
  EXPECT_EQ(k->InteraktionBetonStand().Wert, e.InteraktionBetonStand().Wert);
}

}  // namespace
