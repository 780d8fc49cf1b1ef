// The load inputs of a channel element in its block and across the load
// mode: a partial factor that would make a load smaller, or a variable load
// beside design loads (which no check takes), refuses the element naming its
// line, field and value, so that entered loads never turn into none; every
// design load the page can make (up to gamma_G 100 + gamma_Q 100) reads
// back, and switching the load mode keeps the loads within the page's range.
// A layout with gaps before its screws is read, recalculated and written
// with the same slots.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Section.h"
#include "core/Text.h"
#include "model/channel/SchieneFertigteil.h"
#include "model/channel/Wertebereich.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::Section;
using karvelo::StoredValueError;

class ChannelLastEingabenTest : public karvelo::test::GlobalsTest {
 protected:
  // The block of `e` as the file holds it (index = line of the block).
  static std::vector<std::string> Block(const TSchieneFertigteil& e) {
    return karvelo::test::DateiZeilen(e.SpeicherText());
  }
  static std::size_t Zeile(const std::vector<std::string>& z, const std::string& text) {
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i] == text) return i;
    }
    ADD_FAILURE() << "no line " << text;
    return 0;
  }
  // The refusal of reading `z` into a new element, if any.
  static std::optional<StoredValueError> Fehler(const std::vector<std::string>& z) {
    TSchieneFertigteil e;
    try {
      e.Laden(Section(z));
    } catch (const StoredValueError& f) {
      return f;
    }
    return std::nullopt;
  }
};

TEST_F(ChannelLastEingabenTest, FactorsBelowOneAndHiddenVariableLoadsRefuseTheElementByLine) {
  struct Fall {
    const char* name;
    bool design;       // the block's load mode
    bool ohneLast;     // the element has no load of its own (no design load)
    const char* kopf;  // the section whose line is replaced
    int offset;
    const char* wert;
    const char* befund;  // the finding about the line
  };
  // A variable load beside design loads is refused where it is the
  // element's only load (beside a design load it is dropped:
  // ChannelDateiZustandTest).
  const Fall faelle[] = {
      {"gamma_G 0", false, false, "$_BeiwertLast", 1, "0",
       "„0“ liegt außerhalb des zulässigen Bereichs von 1 bis 10"},
      {"gamma_Q 0", true, false, "$_BeiwertLast", 2, "0",
       "„0“ liegt außerhalb des zulässigen Bereichs von 1 bis 10"},
      {"gamma_G just below 1", true, false, "$_BeiwertLast", 1, "0,999",
       "„0,999“ liegt außerhalb des zulässigen Bereichs von 1 bis 10"},
      {"gamma_Q above 10", false, false, "$_BeiwertLast", 2, "10,5",
       "„10,5“ liegt außerhalb des zulässigen Bereichs von 1 bis 10"},
      {"variable tension as the only load beside design loads", true, true, "$_Last_0", 2, "4,5",
       "„4,5“: Die Lasten sind als Designlasten eingegeben; eine veränderliche Last wird dabei "
       "nicht angesetzt"},
      {"variable shear as the only load beside design loads", true, true, "$_Last_1", 4, "0,01",
       "„0,01“: Die Lasten sind als Designlasten eingegeben; eine veränderliche Last wird dabei "
       "nicht angesetzt"},
      {"characteristic load above 100", false, false, "$_Last_0", 3, "100,01",
       "„100,01“ liegt außerhalb des zulässigen Bereichs von 0 bis 100"},
      {"design load above gamma_G 100 + gamma_Q 100", true, false, "$_Last_0", 5, "285,01",
       "„285,01“ liegt außerhalb des zulässigen Bereichs von 0 bis 285"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSchieneFertigteil e;
    e.PlattenName = "Konsole";
    e.SetDesignLasten(f.design);
    if (f.ohneLast) {
      e.Staendige_ZugLasten[0] = 0;
      e.Staendige_QuerLasten[0] = 0;
      e.Neuberechnen();
    }
    std::vector<std::string> z = Block(e);
    const std::size_t i = Zeile(z, f.kopf) + static_cast<std::size_t>(f.offset);
    z[i] = f.wert;
    const std::optional<StoredValueError> fehler = Fehler(z);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->Zeile, static_cast<int32_t>(i));
    EXPECT_EQ(fehler->ZeilenBefund, f.befund);
    EXPECT_TRUE(karvelo::Contains(fehler->what(), "Ankerschienen-Element \"Konsole\""))
        << fehler->what();
  }
  // The factors as the page shows them, and the ends of their range, read.
  for (const char* g : {"1", "1,35", "10"}) {
    SCOPED_TRACE(g);
    TSchieneFertigteil e;
    std::vector<std::string> z = Block(e);
    z[Zeile(z, "$_BeiwertLast") + 1] = g;
    z[Zeile(z, "$_BeiwertLast") + 2] = g;
    EXPECT_FALSE(Fehler(z).has_value());
  }
}

TEST_F(ChannelLastEingabenTest, EveryDesignLoadThePageMakesReadsBack) {
  // 50 + 30 kN characteristic as design loads: 112,5 kN; both at 100 kN:
  // 285 kN; a design load the previous version saved: 153 kN.
  for (const float design : {112.5f, 153.0f, 285.0f}) {
    SCOPED_TRACE(design);
    TSchieneFertigteil e;
    e.Staendige_ZugLasten[0] = design;
    e.Staendige_QuerLasten[0] = design;
    e.Neuberechnen();
    const std::vector<std::string> z = Block(e);
    TSchieneFertigteil f;
    ASSERT_NO_THROW(f.Laden(Section(z)));
    EXPECT_EQ(f.ZugLast[0], design);
    EXPECT_EQ(f.QuerLast[0], design);
    EXPECT_EQ(Block(f), z);
  }
  // With factors 1,0 both loads reach 200 kN at most.
  TSchieneFertigteil e;
  e.SetBeiwert_Staendige_Last(1);
  e.SetBeiwert_Veraenderliche_Last(1);
  EXPECT_EQ(e.MaxDesignLast(), 200);
  e.Staendige_ZugLasten[0] = 200.5f;
  EXPECT_THROW(e.WerteBereichPruefen(), StoredValueError);
}

TEST_F(ChannelLastEingabenTest, SwitchingTheLoadModeKeepsTheLoadsThePageTakes) {
  struct Fall {
    float g, q;      // characteristic permanent and variable load
    float design;    // their design load with 1,35 / 1,50
    float gZurueck;  // the characteristic loads after switching back
    float qZurueck;
  };
  const Fall faelle[] = {
      {50, 30, 112.5f, 112.5f / 1.35f, 0},
      {100, 0, 135, 100, 0},
      {100, 100, 285, 100, 100},
      {0, 100, 150, 100, 10},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.design);
    TSchieneFertigteil e;
    e.SetDesignLasten(false);
    e.Staendige_ZugLasten[0] = f.g;
    e.Veraenderliche_ZugLasten[0] = f.q;
    e.Staendige_QuerLasten[0] = f.g;
    e.Veraenderliche_QuerLasten[0] = f.q;
    e.Neuberechnen();
    e.SetDesignLasten(true);
    EXPECT_EQ(e.Staendige_ZugLasten[0], f.design);
    EXPECT_EQ(e.Veraenderliche_ZugLasten[0], 0);
    EXPECT_NO_THROW(e.WerteBereichPruefen());
    e.SetDesignLasten(false);
    EXPECT_NUM_NEAR(e.Staendige_ZugLasten[0], f.gZurueck, 1e-4);
    EXPECT_NUM_NEAR(e.Veraenderliche_QuerLasten[0], f.qZurueck, 1e-4);
    EXPECT_NO_THROW(e.WerteBereichPruefen());
    // The design load stays what it was.
    EXPECT_NUM_NEAR(e.ZugLast[0], f.design, 1e-4);
    e.SetDesignLasten(true);
    EXPECT_NUM_NEAR(e.Staendige_QuerLasten[0], f.design, 1e-4);
    EXPECT_NO_THROW(e.WerteBereichPruefen());
  }
}

TEST_F(ChannelLastEingabenTest, GapsBeforeTheScrewsAreClosedOnceAndSaveAsRead) {
  // The first slot empty, three screws behind it (75, 100, 50 mm apart).
  TSchieneFertigteil a;
  a.SchieneSetzen("VKA-CE 28/15", 300);
  std::vector<std::string> z = Block(a);
  const std::size_t l0 = Zeile(z, "$_Last_0");
  const float raster[] = {0, 75, 100, 50};
  for (std::size_t i = 0; i < 4; ++i) {
    z[l0 + 6 * i + 1] = ZahlText(raster[i]);
    z[l0 + 6 * i + 3] = ZahlText(static_cast<double>(i));  // tension: the screw's number
    z[l0 + 6 * i + 5] = "0";
  }
  TSchieneFertigteil e;
  e.Laden(Section(z));
  // Read: every screw at its place along the channel, no gap before one.
  EXPECT_EQ(e.Schraubenraster, (std::vector<float>{75, 100, 50, 0}));
  EXPECT_EQ(e.ZugLast, (std::vector<float>{1, 2, 3, 0}));
  // Recalculating moves nothing more, and the block reads back as written.
  const std::vector<std::string> geschrieben = Block(e);
  EXPECT_FALSE(e.Neuberechnen());
  EXPECT_EQ(Block(e), geschrieben);
  TSchieneFertigteil f;
  f.Laden(Section(geschrieben));
  EXPECT_EQ(Block(f), geschrieben);
}

}  // namespace
