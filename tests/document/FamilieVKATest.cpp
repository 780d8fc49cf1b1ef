#include <gtest/gtest.h>

#include "core/Text.h"
#include "document/Familien.h"
#include "document/OffeneDatei.h"
#include "model/channel/SchieneFertigteil.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::FamilienFormat;
using karvelo::FamilienLeser;
using karvelo::Objektliste;
using karvelo::test::GlobalsTest;

void Zwei(Objektliste<TSchieneFertigteil>& FM) {
  FM[0].PlattenName = "VKA 1";
  FM[0].Anzahl = 3;
  FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  FM[1].PlattenName = "VKA 2";
  FM[1].Anzahl = 2;
  FM[1].VKA.MaszeSetzen(FM[1].VKA.GetName(), 300);
}

TEST_F(GlobalsTest, ChannelInventoryAndDetailsCommand) {
  Objektliste<TSchieneFertigteil> FM;
  Zwei(FM);
  FM[0].VKA.SetDetailName("S1");
  TDetailListe inv;
  karvelo::InventarVKA(FM, inv);
  ASSERT_EQ(inv.GetLaenge(), 1);  // one profile: merged
  EXPECT_EQ(inv.Details[0].Bezeichnung, FM[0].VKA.GetName());
  EXPECT_EQ(inv.Details[0].Einbauteil, FM[0].VKA.GetName());
  EXPECT_EQ(inv.Details[0].Name, "S1");
  EXPECT_EQ(inv.Details[0].Anzahl, 5);

  karvelo::DetailListen L;
  karvelo::DetailsSammelnVKA(FM, L);
  EXPECT_EQ(L.VKA_Summe, 5);
  ASSERT_EQ(L.VKA.GetLaenge(), 2);  // the length tells them apart
  EXPECT_EQ(L.VKA.Details[1].Einbauteil, FM[1].VKA.GetBezeichnung(false));
  L.VKA.Details[1].Name = "S2";
  karvelo::DetailsZurueckVKA(L, FM);
  EXPECT_EQ(FM[0].VKA.GetDetailName(), "S1");
  EXPECT_EQ(FM[1].VKA.GetDetailName(), "S2");
}

TEST_F(GlobalsTest, ChannelElementsRoundTripThroughTheContainer) {
  Objektliste<TSchieneFertigteil> FM;
  Zwei(FM);
  FM[1].Bemerkung = "a\r\nb";
  FamilienFormat<TSchieneFertigteil> f(FM);
  TProjektDaten kopf;
  const std::string text = karvelo::ContainerText(kopf, {nullptr, nullptr, &f});
  Objektliste<TSchieneFertigteil> neu;
  FamilienFormat<TSchieneFertigteil> g(neu);
  ASSERT_TRUE(karvelo::ProjektEinlesen(text, kopf, {nullptr, nullptr, &g}).Ok());
  ASSERT_EQ(neu.Anzahl(), 2);
  EXPECT_EQ(neu[1].PlattenName, "VKA 2");
  EXPECT_EQ(neu[1].Anzahl, 2);
  EXPECT_EQ(neu[1].Bemerkung, "a\r\nb");
  EXPECT_EQ(neu[1].VKA.GetLaenge(), FM[1].VKA.GetLaenge());
  // What was read writes the same file again.
  FamilienFormat<TSchieneFertigteil> h(neu);
  const std::string zweiter = karvelo::ContainerText(kopf, {nullptr, nullptr, &h});
  Objektliste<TSchieneFertigteil> dritte;
  FamilienFormat<TSchieneFertigteil> i(dritte);
  ASSERT_TRUE(karvelo::ProjektEinlesen(zweiter, kopf, {nullptr, nullptr, &i}).Ok());
  EXPECT_EQ(karvelo::ContainerText(kopf, {nullptr, nullptr, &i}), zweiter);
}

TEST_F(GlobalsTest, ChannelElementWhoseScrewsDoNotFitIsRefused) {
  Objektliste<TSchieneFertigteil> FM;
  std::vector<std::string> block = FM[0].SpeicherText();
  // The first screw far beyond the end of the 150 mm channel.
  for (std::size_t i = 0; i + 1 < block.size(); ++i) {
    if (block[i] == "$_Last_0") block[i + 1] = "5000";
  }
  std::string text = "vka\r\n";
  for (const auto& z : block) text += z + "\r\n";
  FamilienFormat<TSchieneFertigteil> f(FM);
  TProjektDaten kopf;
  FM[0].PlattenName = "bleibt";
  const auto e = karvelo::ProjektEinlesen(text, kopf, {nullptr, nullptr, &f});
  EXPECT_FALSE(e.Ok());
  EXPECT_EQ(FM[0].PlattenName, "bleibt");
}

TEST_F(GlobalsTest, ChannelLoadMatrixBlocks) {
  Objektliste<TSchieneFertigteil> FM;
  Zwei(FM);
  const auto b = karvelo::LastmatrixBloecke(FM);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].Name, "VKA 1");
  EXPECT_EQ(b[0].Zeilen, FM[0].LastenSpeicherText(FM[0].Schraubenraster));
  EXPECT_EQ(b[1].Name, "VKA 2");
  const std::string text = karvelo::LastmatrixText(b);
  EXPECT_EQ(text.substr(0, 7), "VKA 1\r\n");
  EXPECT_NE(text.find("\r\nVKA 2\r\n"), std::string::npos);
}

}  // namespace
