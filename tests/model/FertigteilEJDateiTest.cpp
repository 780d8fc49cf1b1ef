// The restraint panel's section of the project file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

class FertigteilEJDateiTest : public karvelo::test::GlobalsTest {};

int32_t Finde(const std::vector<std::string>& z, const std::string& t) {
  for (std::size_t i = 0; i < z.size(); ++i)
    if (z[i] == t) return static_cast<int32_t>(i);
  return -1;
}

// The section with the anchor blocks from `ab` on cut off.
std::vector<std::string> OhneAnkerAb(std::vector<std::string> z, int32_t ab) {
  const int32_t i = Finde(z, "$PKE" + std::to_string(ab));
  if (i >= 0) z.resize(static_cast<std::size_t>(i));
  return z;
}

TEST_F(FertigteilEJDateiTest, SectionLayout) {
  TFertigteilEJ p;
  p.SetHolmLast(1.25f);
  const std::vector<std::string> z = p.SpeicherText();
  EXPECT_EQ(z[0], "$Platte");
  const int32_t e = Finde(z, "$EinspannPlatte");
  ASSERT_GT(e, 0);
  EXPECT_EQ(z[static_cast<std::size_t>(e + 1)], "200");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 2)], "0");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 4)], "1,25");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 5)], "700");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 6)], "-1");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 10)], "C20/25");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 11)], "$PKE0");
  EXPECT_EQ(z[static_cast<std::size_t>(e + 12)], "PK-E");
  const int32_t a1 = Finde(z, "$PKE1");
  EXPECT_EQ(a1, e + 11 + 101);  // each anchor block is 100 lines
  EXPECT_EQ(z.size(), static_cast<std::size_t>(a1 + 101));
  for (int32_t i = 1; i <= 51; ++i) EXPECT_EQ(z[static_cast<std::size_t>(a1 - i)], "");
  EXPECT_EQ(z.back(), "");
}

TEST_F(FertigteilEJDateiTest, RoundTripWithTwoAndThreeAnchors) {
  for (int32_t n : {2, 3}) {
    SCOPED_TRACE(n);
    TFertigteilEJ p;
    p.PlattenName = "B7";
    p.SetBreite(4200);
    p.SetDicke(160);
    p.SetWandBeton("C30/37");
    p.SetDecke(240);
    p.SetWindInnenOben(true);
    p.SetWindInnenUnten(true);
    p.SetHolmLast(0.5f);
    p.SetGelaenderHoehe(350);
    p.SetGelaenderGewicht(0.4f);
    p.SetGelaenderGeschlossen(true);
    p.SetHolmWindUeberlagerung(false);
    p.PKE[0]->SetAnkertyp("PK-EA");
    p.PKE[0]->SetLaststufe(5);
    p.PKE[1]->SetLaenge(990);
    p.PKE[1]->SetMaterial("1.4062");
    if (n == 3) {
      p.PKE.push_back(std::make_unique<TEinspannAnker>());
      p.PKE[2]->SetPosX(-1500);
      p.PKE[2]->SetBewehrung_Edelstahl(true);
    }
    const std::vector<std::string> z = p.SpeicherText();
    TFertigteilEJ q;
    q.Laden(z);
    EXPECT_FALSE(q.GetAnkerErgaenzt());
    ASSERT_EQ(q.PKE.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(q.PlattenName, "B7");
    EXPECT_EQ(q.GetWandBeton(), "C30/37");
    EXPECT_EQ(q.GetDecke(), 240);
    EXPECT_TRUE(q.GetWindInnenOben());
    EXPECT_TRUE(q.GetWindInnenUnten());
    EXPECT_EQ(q.GetHolmLast(), 0.5f);
    EXPECT_EQ(q.GetGelaenderHoehe(), 350);
    EXPECT_EQ(q.GetHolmHoehe(), p.GetHolmHoehe());
    EXPECT_EQ(q.GetGelaenderGewicht(), 0.4f);
    EXPECT_TRUE(q.GetGelaenderGeschlossen());
    EXPECT_FALSE(q.GetHolmWindUeberlagerung());
    EXPECT_EQ(q.PKE[0]->GetAnkerTyp(true), "PK-EA");
    EXPECT_EQ(q.PKE[0]->GetLaststufe(), 5);
    EXPECT_EQ(q.PKE[1]->GetLaenge(), 990);
    EXPECT_EQ(q.PKE[0]->Material, "1.4362");
    EXPECT_EQ(q.PKE[1]->Material, "1.4062");
    if (n == 3) {
      EXPECT_EQ(q.PKE[2]->GetPosX(), -1500);
      EXPECT_TRUE(q.PKE[2]->GetBewehrung_Edelstahl());
    }
    EXPECT_EQ(q.SpeicherText(), z);
  }
}

TEST_F(FertigteilEJDateiTest, AccessorySlotsKeepTheFillerLines) {
  globals_.InHouse();
  TFertigteilEJ p;
  const std::vector<std::string> z = p.SpeicherText();
  const int32_t a1 = Finde(z, "$PKE1");
  for (int32_t i = 1; i <= 51; ++i) EXPECT_EQ(z[static_cast<std::size_t>(a1 - i)], "");
  EXPECT_EQ(z.size(), static_cast<std::size_t>(a1 + 1 + 114));
  TFertigteilEJ q;
  q.Laden(z);
  ASSERT_EQ(q.PKE.size(), 2u);
  EXPECT_EQ(q.PKE[1]->Zubehoer.size(), 12u);
}

// The anchor's material (and with it f_y,k) is saved on the line after its
// accessory tail, whether or not the anchor has accessory slots; the
// standard material leaves the line empty, so a block of an earlier version,
// which has no such line, reads as the standard material and writes back as
// it was. A material the page does not offer refuses the block, naming the
// line.
TEST_F(FertigteilEJDateiTest, TheMaterialIsSavedAfterTheAccessoryTail) {
  struct Fall {
    const char* was;
    bool hausmodus;  // twelve accessory slots
    const char* material;
    const char* zeile;  // what the file holds on the material line
    const char* gelesen;
    float f_yk;
  };
  const Fall faelle[] = {
      {"other material", false, "1.4062", "1.4062", "1.4062", 450},
      {"other material after accessory slots", true, "1.4062", "1.4062", "1.4062", 450},
      {"standard material", false, "1.4362", "", "1.4362", 400},
      {"standard material after accessory slots", true, "1.4362", "", "1.4362", 400},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.hausmodus) globals_.InHouse();
    TFertigteilEJ p;
    for (auto& a : p.PKE) a->SetMaterial(f.material);
    const std::vector<std::string> z = p.SpeicherText();
    // Block line 49 holds the accessory marker or is empty, 50 the count.
    const std::size_t a1 = static_cast<std::size_t>(Finde(z, "$PKE1"));
    const std::size_t zeile = a1 + 1 + 51 + (f.hausmodus ? 12 : 0);
    ASSERT_LT(zeile, z.size());
    EXPECT_EQ(z[zeile], f.zeile);
    EXPECT_EQ(z.size(), a1 + 1 + (f.hausmodus ? 114 : 100));
    for (std::size_t i = zeile + 1; i < z.size(); ++i) EXPECT_EQ(z[i], "") << i;
    TFertigteilEJ q;
    q.Laden(z);
    ASSERT_EQ(q.PKE.size(), 2u);
    for (const auto& a : q.PKE) {
      EXPECT_EQ(a->Material, f.gelesen);
      EXPECT_EQ(a->Getf_yk(), f.f_yk);
    }
    EXPECT_EQ(q.SpeicherText(), z);
    globals_.InHouse(false);
  }

  TFertigteilEJ p;
  std::vector<std::string> z = p.SpeicherText();
  const std::size_t a0 = static_cast<std::size_t>(Finde(z, "$PKE0"));
  z[a0 + 1 + 51] = "1.4571";
  TFertigteilEJ q;
  try {
    q.Laden(z);
    ADD_FAILURE() << "a material the page does not offer was read";
  } catch (const karvelo::StoredValueError& e) {
    EXPECT_EQ(e.Feld, "PKE0.Material");
    EXPECT_EQ(e.Unterzeile, 52);  // the section's line 0 is the anchor's key
    EXPECT_NE(std::string(e.what()).find("1.4571"), std::string::npos) << e.what();
  }
}

TEST_F(FertigteilEJDateiTest, DamagedLinesKeepTheirFields) {
  TFertigteilEJ p;
  std::vector<std::string> z = p.SpeicherText();
  const std::size_t e = static_cast<std::size_t>(Finde(z, "$EinspannPlatte"));
  z[e + 1] = "abc";
  z[e + 2] = "vielleicht";
  z[e + 10] = "C50/60";  // not read back
  TFertigteilEJ q;
  q.SetDecke(333);
  q.Laden(z);
  EXPECT_EQ(q.GetDecke(), 333);
  EXPECT_FALSE(q.GetWindInnenOben());
  EXPECT_EQ(q.GetWandBeton(), "C20/25");
  TFertigteilEJ r;
  r.Laden({"$Anderes", "1"});
  EXPECT_EQ(r.PKE.size(), 2u);
  EXPECT_EQ(r.GetBreite(), 3000);
}

// A section with fewer than two anchor blocks would leave the loads without
// their second anchor: the reader keeps the first and adds its mirror image,
// and says so.
TEST_F(FertigteilEJDateiTest, FewerThanTwoAnchorsAreCompletedByAMirror) {
  TFertigteilEJ p;
  p.SetBreite(2000);
  p.PKE[0]->SetAnkertyp("PK-E");
  p.PKE[0]->SetLaststufe(3);
  p.PKE[0]->SetPosX(-600);
  p.PKE[0]->SetPosY(-150);
  p.PKE[0]->SetBewehrungBetondeckung(30);
  p.PKE[0]->SetLaenge(800);
  p.PKE[0]->DetailName = "E1";

  TFertigteilEJ q;
  q.Laden(OhneAnkerAb(p.SpeicherText(), 1));
  EXPECT_TRUE(q.GetAnkerErgaenzt());
  ASSERT_EQ(q.PKE.size(), 2u);
  EXPECT_EQ(q.PKE[0]->GetPosX(), 600);  // the mirror goes first: decreasing X
  EXPECT_EQ(q.PKE[1]->GetPosX(), -600);
  for (const auto& a : q.PKE) {
    EXPECT_EQ(a->GetAnkerTyp(true), "PK-E");
    EXPECT_EQ(a->GetLaststufe(), 3);
    EXPECT_EQ(a->GetPosY(), -150);
    EXPECT_EQ(a->GetBewehrungBetondeckung(), 30);
    EXPECT_EQ(a->GetLaenge(), 800);
    EXPECT_EQ(a->DetailName, "E1");
  }
  EXPECT_GE(q.AnkerSetzen(), -1);  // the loads can be evaluated

  TFertigteilEJ r;
  r.Laden(OhneAnkerAb(p.SpeicherText(), 0));
  EXPECT_TRUE(r.GetAnkerErgaenzt());
  ASSERT_EQ(r.PKE.size(), 2u);
  EXPECT_EQ(r.PKE[0]->GetPosX(), 600);
  EXPECT_EQ(r.PKE[1]->GetPosX(), -600);
  EXPECT_EQ(r.PKE[0]->GetLuftschicht(), 100);
}

// Any single damaged line of a saved section reads without a crash and
// leaves a panel whose loads can be evaluated.
TEST_F(FertigteilEJDateiTest, EveryDamagedLineReadsSafely) {
  TFertigteilEJ p;
  p.PKE.push_back(std::make_unique<TEinspannAnker>());
  const std::vector<std::string> z = p.SpeicherText();
  for (const char* kaputt : {"", "x", "$PKE7", "-2147483648", "1e39", "nan"}) {
    for (std::size_t i = 1; i < z.size(); ++i) {
      std::vector<std::string> y = z;
      y[i] = kaputt;
      TFertigteilEJ q;
      // A damaged line either keeps its field or is refused with a message
      // (a value outside its range, an unknown concrete class).
      try {
        q.Laden(y);
      } catch (const karvelo::StoredValueError&) {
        continue;
      }
      ASSERT_GE(q.PKE.size(), 2u) << i << " " << kaputt;
      const TEinspannAuswertung A = q.Auswerten(*q.PKE[0]);
      ASSERT_GE(A.LF[0], 0) << i << " " << kaputt;
      ASSERT_LT(A.LF[0], LastKombinationen) << i << " " << kaputt;
    }
  }
}

TEST_F(FertigteilEJDateiTest, SurplusAnchorsAreRemoved) {
  TFertigteilEJ p;
  TFertigteilEJ q;
  q.PKE.push_back(std::make_unique<TEinspannAnker>());
  q.Laden(p.SpeicherText());
  EXPECT_EQ(q.PKE.size(), 2u);
}

}  // namespace
