#include <gtest/gtest.h>

#include "document/Familien.h"
#include "document/OffeneDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Objektliste;
using karvelo::test::GlobalsTest;

void Zwei(Objektliste<TFertigteilEJ>& FE) {
  FE[0].PlattenName = "B1";
  FE[0].Anzahl = 3;
  FE.Objekte.push_back(std::make_unique<TFertigteilEJ>());
  FE[1].PlattenName = "B2";
  FE[1].Anzahl = 2;
  FE[1].PKE.push_back(std::make_unique<TEinspannAnker>());
  TZusatzDetail z;
  z.Setzen("", "Muffe M16", "Transportanker", 4, true);
  FE[1].ZusatzDetails.push_back(z);
}

TEST_F(GlobalsTest, RestraintInventoryDetailsAndWriteBack) {
  Objektliste<TFertigteilEJ> FE;
  Zwei(FE);
  const std::string anker = FE[0].PKE[0]->GetAnkerName();
  ASSERT_EQ(FE[1].PKE[0]->GetAnkerName(), anker);
  TDetailListe inv, zusatz;
  karvelo::InventarEJ(FE, inv, zusatz);
  ASSERT_EQ(inv.GetLaenge(), 1);
  EXPECT_EQ(inv.Details[0].Anzahl, 3 * 1 + 2 * 2);  // n × (anchors − 1)
  EXPECT_EQ(inv.Details[0].Montageteil, "");
  ASSERT_EQ(zusatz.GetLaenge(), 1);
  EXPECT_EQ(zusatz.Details[0].Bezeichnung, "Transportanker");
  EXPECT_EQ(zusatz.Details[0].Einbauteil, "Muffe M16");

  karvelo::DetailListen L;
  karvelo::DetailsSammelnEJ(FE, L);
  EXPECT_EQ(L.EJ_Summe, 5);
  ASSERT_EQ(L.EJ.GetLaenge(), 1);
  EXPECT_EQ(L.EJ.Details[0].Anzahl, 3 * 2 + 2 * 3);  // n × anchors
  EXPECT_EQ(L.EJ.Details[0].Einbauteil, anker);
  ASSERT_EQ(L.EJ_Zusatz.GetLaenge(), 1);
  EXPECT_EQ(L.EJ_Zusatz.Details[0].Anzahl, 8);                // 4 per panel × 2
  EXPECT_EQ(L.EJ_Zusatz.Details[0].Einbauteil, "Muffe M16");  // a built-in part

  L.EJ.Details[0].Name = "E1";
  L.EJ_Zusatz.Details[0].Name = "Z1";
  karvelo::DetailsZurueckEJ(L, FE);
  for (int32_t i = 0; i < 2; ++i) {
    for (const auto& a : FE[i].PKE) EXPECT_EQ(a->DetailName, "E1");
  }
  EXPECT_EQ(FE[1].ZusatzDetails[0].GetDetail(), "Z1");
}

TEST_F(GlobalsTest, RestraintPanelsRoundTripThroughTheContainer) {
  Objektliste<TFertigteilEJ> FE;
  Zwei(FE);
  karvelo::FamilienFormat<TFertigteilEJ> f(FE);
  // The channel section follows the restraint section in every file; it is
  // written here with its one default element.
  Objektliste<TSchieneFertigteil> FM;
  karvelo::FamilienFormat<TSchieneFertigteil> m(FM);
  TProjektDaten kopf;
  const std::string text = karvelo::ContainerText(kopf, {nullptr, &f, &m});
  Objektliste<TFertigteilEJ> neu;
  karvelo::FamilienFormat<TFertigteilEJ> g(neu);
  ASSERT_TRUE(karvelo::ProjektEinlesen(text, kopf, {nullptr, &g, nullptr}).Ok());
  ASSERT_EQ(neu.Anzahl(), 2);
  EXPECT_EQ(neu[1].PlattenName, "B2");
  EXPECT_EQ(neu[1].PKE.size(), 3u);
  EXPECT_EQ(neu[1].ZusatzDetails.size(), 1u);
  EXPECT_EQ(neu[1].SpeicherText(), FE[1].SpeicherText());
}

}  // namespace
