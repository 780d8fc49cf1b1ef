/*
 * Checks how channel elements pass into inventories and detail lists, through the project file's
 * text and into the load matrix. The tests start from Zwei, directly or through KanalDatei, which
 * turns its two elements into file text with a chosen screw layout. A FamilienFormat works on the
 * list it was built with, so what was read is found in that list. A layout that breaks the screw
 * rules is corrected or its element dropped on reading, each with a note, while saving one throws.
 */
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

// A new list already holds one element, so index 0 can be filled at once, while index 1 exists
// only after the push_back.
void Zwei(Objektliste<TSchieneFertigteil>& FM) {
  FM[0].PlattenName = "VKA 1";
  FM[0].Anzahl = 3;
  FM.Objekte.push_back(std::make_unique<TSchieneFertigteil>());
  FM[1].PlattenName = "VKA 2";
  FM[1].Anzahl = 2;
  // Handing back the channel's own name keeps the profile, so the two elements differ in length:
  // 300 against the default 150.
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
  // 3 pieces of the first element and 2 of the second; the inventory does not split by length.
  EXPECT_EQ(inv.Details[0].Anzahl, 5);

  karvelo::DetailListen L;
  karvelo::DetailsSammelnVKA(FM, L);
  EXPECT_EQ(L.VKA_Summe, 5);
  ASSERT_EQ(L.VKA.GetLaenge(), 2);  // the length tells them apart
  EXPECT_EQ(L.VKA.Details[1].Einbauteil, FM[1].VKA.GetBezeichnung(false));
  // Only the second entry is renamed, so writing back must match each entry to its own element and
  // leave S1 alone.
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

// A channel file whose first element has the screw layout `erste` (in mm,
// one entry per slot) and whose second element is the default one.
std::string KanalDatei(const std::vector<std::string>& erste) {
  Objektliste<TSchieneFertigteil> FM;
  Zwei(FM);
  // The layout is put in as text because saving an element whose screws do not fit throws.
  std::vector<std::string> block = FM[0].SpeicherText();
  // The slot advances only when its key is found, so the keys must come in ascending order. With
  // {"75", "100"} the line after "$_Last_0" becomes 75 and the one after "$_Last_1" becomes 100;
  // further slots keep their saved values.
  for (std::size_t i = 0, slot = 0; i + 1 < block.size() && slot < erste.size(); ++i) {
    if (block[i] == "$_Last_" + std::to_string(slot)) block[i + 1] = erste[slot++];
  }
  std::string text = "vka\r\n";
  for (const auto& z : block) text += z + "\r\n";
  // The second element as a save writes it (the block its reader keeps).
  for (const auto& z : FamilienFormat<TSchieneFertigteil>::Block(FM[1])) text += z + "\r\n";
  return text;
}

TEST_F(GlobalsTest, ChannelElementWhoseScrewsCannotFitIsLeftOutAndTheRestOpens) {
  // Beyond the end of the 150 mm channel: the page would have asked for a
  // longer channel, which a reader cannot decide.
  for (const std::vector<std::string>& erste :
       {std::vector<std::string>{"5000"}, std::vector<std::string>{"75", "100"}}) {
    SCOPED_TRACE(erste.size());
    Objektliste<TSchieneFertigteil> FM;
    FamilienFormat<TSchieneFertigteil> f(FM);
    TProjektDaten kopf;
    // Entries after the first are spacings, so {"75", "100"} puts the second screw at 175 mm.
    const auto e = karvelo::ProjektEinlesen(KanalDatei(erste), kopf, {nullptr, nullptr, &f});
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    // The dropped element leaves no gap: "VKA 2" moves up to index 0.
    ASSERT_EQ(FM.Anzahl(), 1);
    EXPECT_EQ(FM[0].PlattenName, "VKA 2");
    ASSERT_EQ(e.Hinweise.size(), 1u);
    EXPECT_NE(e.Hinweise[0].find("„VKA 1“"), std::string::npos) << e.Hinweise[0];
    EXPECT_NE(e.Hinweise[0].find("passen nicht"), std::string::npos) << e.Hinweise[0];
  }
}

TEST_F(GlobalsTest, ChannelScrewLayoutIsCorrectedByThePageRules) {
  // The stud end distance of the default channel is 25 mm; the screw's
  // minimum spacing is that of an M10.
  const float min = TSchieneFertigteil().VTR.GetMinAbstand();
  struct Fall {
    const char* name;
    std::vector<std::string> datei;
    std::vector<float> erwartet;
  };
  // A zero is an empty slot. In the second case 10 moves up into the first slot and is then raised
  // to 25; in the third, the spacing 1 becomes min while 30 stays.
  const std::vector<Fall> faelle = {
      {"first screw before the first stud", {"10", "0", "0", "0"}, {25, 0, 0, 0}},
      {"gap closed, then raised", {"0", "10", "0", "0"}, {25, 0, 0, 0}},
      {"spacing raised to the minimum", {"30", "1", "0", "0"}, {30, min, 0, 0}},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Objektliste<TSchieneFertigteil> FM;
    FamilienFormat<TSchieneFertigteil> f(FM);
    TProjektDaten kopf;
    const auto e = karvelo::ProjektEinlesen(KanalDatei(c.datei), kopf, {nullptr, nullptr, &f});
    ASSERT_TRUE(e.Ok()) << e.Meldung;
    ASSERT_EQ(FM.Anzahl(), 2) << (e.Hinweise.empty() ? "" : e.Hinweise[0]);
    EXPECT_EQ(FM[0].Schraubenraster, c.erwartet);
    EXPECT_TRUE(FM[0].SchraubenLageGueltig());
    ASSERT_EQ(e.Hinweise.size(), 1u);
    EXPECT_NE(e.Hinweise[0].find("„VKA 1“ wurde beim Öffnen angepasst"), std::string::npos)
        << e.Hinweise[0];
    // What was corrected is saved as it is now and reads back unchanged.
    const std::string text = karvelo::ContainerText(kopf, {nullptr, nullptr, &f});
    Objektliste<TSchieneFertigteil> neu;
    FamilienFormat<TSchieneFertigteil> g(neu);
    const auto z = karvelo::ProjektEinlesen(text, kopf, {nullptr, nullptr, &g});
    ASSERT_TRUE(z.Ok());
    EXPECT_TRUE(z.Hinweise.empty());
    EXPECT_EQ(karvelo::ContainerText(kopf, {nullptr, nullptr, &g}), text);
  }
}

TEST_F(GlobalsTest, ChannelElementWhoseScrewsDoNotFitIsNotSaved) {
  Objektliste<TSchieneFertigteil> FM;
  Zwei(FM);
  FM[1].Schraubenraster = {10, 0, 0, 0};
  FamilienFormat<TSchieneFertigteil> f(FM);
  // On reading, a first value of 10 is raised to 25; on saving, the same layout throws. The try
  // block, unlike EXPECT_THROW, lets the message be checked for the element's name.
  try {
    karvelo::ContainerText(TProjektDaten(), {nullptr, nullptr, &f});
    FAIL() << "saved";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("„VKA 2“"), std::string::npos) << e.what();
  }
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
  // Ten bytes: three for the UTF-8 byte order mark, five for the name and two for the line break.
  EXPECT_EQ(text.substr(0, 10), "\xEF\xBB\xBFVKA 1\r\n");
  EXPECT_NE(text.find("\r\nVKA 2\r\n"), std::string::npos);
}

}  // namespace
