/*
 * Writes channel elements as blocks of text lines, reads them back and compares the two states.
 * The tests start from a default or altered element, or from a hand-made block, and pass it
 * through SpeicherText, Section and Laden. Laden also recalculates the element, so screws can
 * change slots while reading. Wrong slot numbers and unknown profiles throw, whereas numbers and
 * flags that do not convert leave the defaults. The last test covers the separate load matrix,
 * which is only written.
 */
#include <gtest/gtest.h>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Section;
using karvelo::test::GlobalsTest;

// The helpers form the way from a written block to a new element. An exception from Laden passes
// through Lesen to the calling test.
class ChannelElementDateiTest : public GlobalsTest {
 protected:
  // The block as the file holds it: entries with line breaks become lines.
  static std::vector<std::string> Dateizeilen(const std::vector<std::string>& block) {
    std::vector<std::string> zeilen;
    for (const auto& eintrag : block) {
      // An empty entry is a line of its own and must stay one, or the values behind it would move
      // up to the wrong offsets.
      if (eintrag.empty()) {
        zeilen.emplace_back();
        continue;
      }
      for (auto& z : karvelo::SplitLines(eintrag)) zeilen.push_back(std::move(z));
      // An entry ending in a line break gets an empty line after its split parts: "eins\r\n"
      // becomes "eins" and "", which lets the reader restore the final break.
      if (eintrag.size() >= 2 && eintrag.compare(eintrag.size() - 2, 2, "\r\n") == 0) {
        zeilen.emplace_back();
      }
    }
    return zeilen;
  }
  static std::unique_ptr<TSchieneFertigteil> Lesen(const std::vector<std::string>& zeilen) {
    auto ft = std::make_unique<TSchieneFertigteil>();
    ft->Laden(Section(zeilen));
    return ft;
  }
};

TEST_F(ChannelElementDateiTest, NewElementWritesItsBlock) {
  TSchieneFertigteil ft;
  const auto z = ft.SpeicherText();
  // The length is 60 fixed entries plus 6 for each slot, a key line and five values: 60 + 4 * 6 =
  // 84.
  ASSERT_EQ(z.size(), 84u);
  EXPECT_EQ(z[0], "$VKA");
  EXPECT_EQ(z[1], "$Plattendaten");
  EXPECT_EQ(z[2], "VKA 1");
  EXPECT_EQ(z[3], "1");
  EXPECT_EQ(z[5], "$Schiene");
  EXPECT_EQ(z[13], "$Kopfbolzen");
  EXPECT_EQ(z[16], "$Schraube");
  EXPECT_EQ(z[24], "$_BetonGeo");
  // -1 stands here for a distance that is not set, but for a yes in flags such as the cracked
  // state in z[32].
  EXPECT_EQ(z[25], "-1");
  EXPECT_EQ(z[30], "$_Beton");
  EXPECT_EQ(z[31], "C20/25");
  EXPECT_EQ(z[32], "-1");
  EXPECT_EQ(z[36], "500");
  EXPECT_EQ(z[38], "$_Bewehrung");
  EXPECT_EQ(z[50], "25");
  EXPECT_EQ(z[51], "$_BeiwertLast");
  EXPECT_EQ(z[52], "1,35");  // the shortest text that reads back as the float
  EXPECT_EQ(z[53], "1,5");
  EXPECT_EQ(z[54], "-1");
  EXPECT_EQ(z[55], "-1");
  EXPECT_EQ(z[56], "");
  EXPECT_EQ(z[57], "$_Last_0");
  EXPECT_EQ(z[58], "75");
  EXPECT_EQ(z[60], "3");
  EXPECT_EQ(z[62], "1,5");
  // Slot sections follow each other at a stride of 6, so slot 3 begins at 57 + 3 * 6 = 75.
  EXPECT_EQ(z[75], "$_Last_3");
  EXPECT_EQ(z[81], "");
  EXPECT_EQ(z[82], "");
  EXPECT_EQ(z[83], "");
}

// Nearly every value set here differs from its default, because a line the reader skipped would
// otherwise still compare equal.
TEST_F(ChannelElementDateiTest, RoundTripOnBothSeparators) {
  for (const char* komma : {",", "."}) {
    SCOPED_TRACE(komma);
    globals_.Separator(komma);
    TSchieneFertigteil a;
    a.PlattenName = "Attika Süd";
    a.Anzahl = 3;
    a.Bemerkung = "erste Zeile\r\nzweite Zeile";
    a.SchieneSetzen("VKA-CE 40/25", 1234.5f);
    a.VKA.SetJustierung(false);
    a.VTR.MaszeSetzen("M12", "A4-50", "VKA-CE 40/25", 20);
    a.VTR.SetHebelarm(12.5f);
    a.VTR.SetKlaemmlaenge(33.25f);
    a.SetRandabstand_c_11(62.5f);
    a.SetRandabstand_c_12(80.25f);
    a.SetRandabstand_e_21(40.5f);
    a.SetRandabstand_e_22(33.75f);
    a.SetDicke(180.5f);
    a.Beton.SetBeton("C30/37");
    a.Beton.Setgerissen(false);
    a.SetdichteBewehrung(true);
    // No edge reinforcement: uncracked concrete takes none (the reader
    // reads any other kind as none; ChannelDateiZustandTest).
    a.SetBewehrung_Streckgrenze(550);
    a.SetkontrolliertesFertigteil(true);
    a.SetZusatzBewehrung(true);
    a.SetguteVerbundbedingung(true);
    a.SetQuerbewehrung(true);
    a.SetBewehrung_Anzahl(4);
    a.SetBewehrung_Betonueberdeckung(27.5f);
    a.SetBeiwert_Staendige_Last(1.2f);
    a.SetBeiwert_Veraenderliche_Last(1.4f);
    a.SetDesignLasten(false);
    a.Schraubenraster = {100.5f, 60, 0, 70.25f};
    a.Staendige_ZugLasten = {2.5f, 1, 0, 0.75f};
    a.Veraenderliche_ZugLasten = {0.5f, 0, 0, 1};
    a.Staendige_QuerLasten = {0.25f, 0, 0, 0};
    a.Veraenderliche_QuerLasten = {0, 1.5f, 0, 0};
    // The screw behind the empty slot moves forward; its position stays.
    EXPECT_TRUE(a.Neuberechnen());
    // Entries are distances from the screw before, with 0 for an empty slot. The third screw stays
    // at 100.5 + 60 + 70.25 = 230.75 after moving up. The gap is closed before writing because the
    // reader closes it too, and the blocks would otherwise differ.
    EXPECT_EQ(a.Schraubenraster, (std::vector<float>{100.5f, 60, 70.25f, 0}));

    const auto block = a.SpeicherText();
    // The block is read under the opposite separator, so the reader has to take the decimal mark
    // from the text and not from the setting. The first separator is restored before the second
    // writing, as the comparison is by text.
    globals_.Separator(std::string(komma) == "," ? "." : ",");  // read on the other style
    auto b = Lesen(Dateizeilen(block));
    globals_.Separator(komma);
    const auto wieder = b->SpeicherText();
    ASSERT_EQ(wieder.size(), block.size());
    for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(wieder[i], block[i]) << "line " << i;
    EXPECT_EQ(b->PlattenName, "Attika Süd");
    EXPECT_EQ(b->Bemerkung, a.Bemerkung);
    EXPECT_NUM_NEAR(b->GetRandabstand_c_21(), a.GetRandabstand_c_21(), 0);
    EXPECT_NUM_NEAR(b->GetBewehrung_Betonueberdeckung(), 27.5, 0);
    EXPECT_EQ(b->GetBewehrung_Streckgrenze(), 550);
    EXPECT_FALSE(b->GetDesignLasten());
    // A slot section holds a position and four partial loads but not these totals, so equal totals
    // show that reading recalculated them from the partial loads and factors.
    EXPECT_EQ(b->ZugLast, a.ZugLast);
    EXPECT_EQ(b->QuerLast, a.QuerLast);
    EXPECT_NUM_NEAR(b->VTR.GetKlaemmlaenge(), 33.25, 0);
    EXPECT_FALSE(b->VKA.GetJustierung());
  }
}

TEST_F(ChannelElementDateiTest, RemarksAreReadWhole) {
  const struct {
    const char* name;
    std::string bemerkung;
  } cases[] = {
      {"two lines", "eins\r\nzwei"},
      {"empty second line", "eins\r\n\r\ndrei"},
      {"trailing line break", "eins\r\n"},
      {"more than twenty lines",
       [] {
         std::string s = "0";
         // Gives 30 lines, "0" to "29", joined without a final break.
         for (int i = 1; i < 30; ++i) s += "\r\n" + std::to_string(i);
         return s;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSchieneFertigteil a;
    a.Bemerkung = c.bemerkung;
    a.Schraubenraster = {60, 50, 0, 0};
    auto b = Lesen(Dateizeilen(a.SpeicherText()));
    EXPECT_EQ(b->Bemerkung, c.bemerkung);
    // A remark of several lines shifts the lines behind it, so the channel and the screws are
    // compared as well, to show that the later sections are still found.
    EXPECT_EQ(b->VKA.GetName(), "VKA-CE 28/15");
    EXPECT_EQ(b->Schraubenraster, a.Schraubenraster);
  }
}

TEST_F(ChannelElementDateiTest, ConcreteSectionReadsYieldStrength) {
  TSchieneFertigteil a;
  // 420 is not the default 500, so the value can only come from the line read. Without line breaks
  // in the entries, the block needs no Dateizeilen.
  a.SetBewehrung_Streckgrenze(420);
  auto b = Lesen(a.SpeicherText());
  EXPECT_EQ(b->GetBewehrung_Streckgrenze(), 420);
}

TEST_F(ChannelElementDateiTest, MissingAndExtraLoadSections) {
  {
    SCOPED_TRACE("no load section keeps the single default screw");
    TSchieneFertigteil a;
    auto z = a.SpeicherText();
    // Keeps entries 0 to 55, which ends the block behind the load factors and before "$_Last_0".
    z.resize(56);
    auto b = Lesen(z);
    EXPECT_EQ(b->Schraubenraster, (std::vector<float>{75, 0, 0, 0}));
    EXPECT_EQ(b->ZugLast, (std::vector<float>{3, 0, 0, 0}));
    EXPECT_EQ(b->QuerLast, (std::vector<float>{1.5f, 0, 0, 0}));
  }
  {
    SCOPED_TRACE("slot 5 lengthens every slot array to six");
    // Behind the key come the position 40 and the loads 0, 2, 0, 1: variable and permanent
    // tension, then variable and permanent shear. The totals 2 and 1 therefore appear in slot 1,
    // having moved with the screw.
    auto b = Lesen({"$VKA", "$_Last_5", "40", "0", "2", "0", "1"});
    for (const auto* v :
         {&b->Schraubenraster, &b->ZugLast, &b->QuerLast, &b->Staendige_ZugLasten,
          &b->Veraenderliche_ZugLasten, &b->Staendige_QuerLasten, &b->Veraenderliche_QuerLasten}) {
      EXPECT_EQ(v->size(), 6u);
    }
    // The reader recalculates: the screw of slot 5 moves forward behind the
    // default screw, at the same place along the channel (75 + 40 mm).
    EXPECT_EQ(b->Schraubenraster, (std::vector<float>{75, 40, 0, 0, 0, 0}));
    EXPECT_EQ(b->ZugLast[1], 2);
    EXPECT_EQ(b->QuerLast[1], 1);
    // Two slots more than the default four make 12 entries more: 96 instead of 84.
    EXPECT_EQ(b->SpeicherText().size(), 6u * 6 + 60);
  }
}

TEST_F(ChannelElementDateiTest, MalformedBlocksAreRejectedOrKeepDefaults) {
  // The slot number sets the length of the arrays, so negative, too large, unreadable and absent
  // numbers have to be refused instead of being used as a size.
  for (const char* kopf : {"$_Last_-1", "$_Last_32", "$_Last_999999999", "$_Last_x", "$_Last_"}) {
    SCOPED_TRACE(kopf);
    TSchieneFertigteil ft;
    EXPECT_THROW(ft.Laden(Section({"$VKA", kopf, "40", "0", "2", "0", "1"})),
                 karvelo::ChannelBlockError);
  }
  {
    SCOPED_TRACE("unknown profile");
    TSchieneFertigteil a;
    auto z = a.SpeicherText();
    // Entry 6 is the line behind "$Schiene", the profile's name.
    z[6] = "VKA-CE 99/99";
    TSchieneFertigteil ft;
    // Caught by hand because EXPECT_THROW would check the type alone and not the field and value
    // carried by the exception.
    try {
      ft.Laden(Section(z));
      ADD_FAILURE() << "read";
    } catch (const karvelo::StoredValueError& e) {
      // The field and the text, so that the file's line is named.
      EXPECT_EQ(e.Feld, "Schiene.Name");
      EXPECT_EQ(e.Wert, "VKA-CE 99/99");
    }
  }
  {
    SCOPED_TRACE("the reader's messages follow the language");
    // Returns an empty text if the block is read without an exception, which then fails the
    // comparisons below.
    auto meldung = [](const std::vector<std::string>& block) {
      TSchieneFertigteil ft;
      try {
        ft.Laden(Section(block));
      } catch (const std::exception& e) {
        return std::string(e.what());
      }
      return std::string();
    };
    TSchieneFertigteil a;
    auto z = a.SpeicherText();
    z[6] = "VKA-CE 99/99";
    const std::vector<std::string> last = {"$VKA", "$_Last_x", "40"};
    EXPECT_EQ(meldung(last), "Ungültige Schraubennummer in \"$_Last_x\"");
    EXPECT_TRUE(karvelo::Contains(meldung(z),
                                  "Ankerschiene, Bezeichnung = „VKA-CE 99/99“ ist keiner der "
                                  "vorgesehenen Werte (VKA-CE 28/15,"))
        << meldung(z);
    globals_.English();
    // The same blocks are read again after the switch, since the text is formed in the language
    // set at that time. Even the quotation marks around the value change.
    EXPECT_EQ(meldung(last), "Invalid screw number in \"$_Last_x\"");
    EXPECT_TRUE(karvelo::Contains(
        meldung(z),
        "anchor channel, designation = \"VKA-CE 99/99\" is not one of the values provided (VKA-CE "
        "28/15,"))
        << meldung(z);
  }
  {
    SCOPED_TRACE("values that do not convert keep the defaults");
    // "vielleicht" stands in the line of the cracked flag, "zwei" in that of the edge
    // reinforcement and "?" in that of the design loads. Unlike an unknown profile, they do not
    // refuse the element.
    auto b = Lesen({"$VKA", "$_BetonGeo", "abc", "", "x", "y", "z", "$_Beton", "C20/25",
                    "vielleicht", "", "zwei", "", "", "", "$_BeiwertLast", "x", "", "?"});
    EXPECT_EQ(b->GetRandabstand_c_11(), -1);
    EXPECT_EQ(b->GetDicke(), -1);
    EXPECT_TRUE(b->Beton.Getgerissen());
    EXPECT_EQ(b->GetRandbewehrung(), 1);
    EXPECT_NUM_NEAR(b->GetBeiwert_Staendige_Last(), 1.35, 1e-6);
    EXPECT_TRUE(b->GetDesignLasten());
  }
  {
    SCOPED_TRACE("older screw block takes the channel's name");
    auto b = Lesen({"$VKA", "$Schiene", "VKA-CE 50/31", "800", "4", "1", "800", "-1", "",
                    "$_Schraube", "M16", "A4-70", "0", "1"});
    // The older block has no name line, so the name follows from the channel read before it. The
    // digits are not simply copied: channel 50/31 gives screw 50/30.
    EXPECT_EQ(b->VTR.GetName(), "VTR 50/30");
    EXPECT_EQ(b->VTR.GetGewinde(), "M16");
  }
}

// A layout that does not fit is still loaded without an exception, so a caller has to ask
// SchraubenLageGueltig afterwards. In the last case the second screw lies at 75 + 5000 = 5075.
TEST_F(ChannelElementDateiTest, LoadedLayoutIsChecked) {
  TSchieneFertigteil a;
  a.Schraubenraster = {10, 0, 0, 0};  // before the first stud
  auto b = Lesen(a.SpeicherText());
  EXPECT_FALSE(b->SchraubenLageGueltig());
  a.Schraubenraster = {75, 0, 0, 0};
  EXPECT_TRUE(Lesen(a.SpeicherText())->SchraubenLageGueltig());
  a.Schraubenraster = {75, 5000, 0, 0};  // far beyond the channel
  EXPECT_FALSE(Lesen(a.SpeicherText())->SchraubenLageGueltig());
}

TEST_F(ChannelElementDateiTest, LoadMatrixRows) {
  TSchieneFertigteil ft;
  int32_t pos = 0, id = 0;
  std::vector<float> beta;
  ft.Interaktion_Beton(ft.Schraubenraster, pos, id, beta);
  const auto z = ft.LastenSpeicherText(ft.Schraubenraster);
  ASSERT_EQ(z.size(), 300u);
  EXPECT_EQ(z[0],
            "Position; ;Zuglast Bolzen 1;Zuglast Bolzen 2; ;Querlast Bolzen 1;Querlast Bolzen 2; "
            ";Position;Biegemoment Schraube 1;Biegemoment Schraube 2;Biegemoment Schraube 3;"
            "Biegemoment Schraube 4");
  // 101 placements: the screw from 25 to 125.
  EXPECT_EQ(z[1].rfind("25; ;", 0), 0u);
  // rfind with start 0 can match only at the beginning, so it tests the prefix. Row 1 is position
  // 25, and 100 rows later comes 125.
  EXPECT_EQ(z[101].rfind("125; ;", 0), 0u);
  EXPECT_EQ(z[102], "");
  EXPECT_EQ(z[104], "");
  EXPECT_EQ(z[105], ";Bolzen 1;;;;;;;;;;;;;Bolzen 2;;;;;;;;;;;;");
  EXPECT_EQ(z[106].rfind("Position;Zuglast;Querlast;5_6;", 0), 0u);
  EXPECT_EQ(z[107].rfind("25;", 0), 0u);  // placement 0 + end distance
  // The second table has two heading rows, 105 and 106, so its 101 placements fill rows 107 to
  // 207.
  EXPECT_EQ(z[207].rfind("125;", 0), 0u);
  EXPECT_EQ(z[208], "");
  // The layout is left as it was.
  EXPECT_EQ(ft.Schraubenraster[0], 75);
}

}  // namespace
