// The restraint anchor: dimensioning by level and air gap, setters, the
// reinforcement check and its part block.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Section.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/EinspannAnker.h"
#include "tests/support/TestSupport.h"

namespace {

class EinspannAnkerTest : public karvelo::test::GlobalsTest {};

karvelo::Section Abschnitt(const std::vector<std::string>& block) {
  std::vector<std::string> z{"$PKE0"};
  z.insert(z.end(), block.begin(), block.end());
  return karvelo::Section(z);
}

TEST_F(EinspannAnkerTest, NewAnchor) {
  TEinspannAnker a;
  EXPECT_EQ(a.GetAnkerTyp(true), "PK-EJ");
  EXPECT_EQ(a.GetAnkerTyp(false), "PKEJ");
  EXPECT_EQ(a.GetLaststufe(), 1);
  EXPECT_EQ(a.DetailIndex, 0);
  EXPECT_EQ(a.GetLuftschicht(), 250);
  EXPECT_EQ(a.GetLaenge(), 600);
  EXPECT_EQ(a.GetProfilBetonAbstand(), 15);
  EXPECT_EQ(a.GetDVP().GetDurchmesser(), 40);
  EXPECT_EQ(a.GetDVP().GetDicke(), 6);
  EXPECT_EQ(a.GetSchraubBlock().GetDurchmesser(), 54);
  EXPECT_EQ(a.GetSchraubBlock().GetDicke(), 12);
  EXPECT_EQ(a.GetLangLoch(), "14x80");
  EXPECT_EQ(a.GetMinBetondicke(), 95);
  EXPECT_EQ(a.GetDurchmesser(), 16);
  EXPECT_EQ(a.GetMinPosX(), 120);
  EXPECT_EQ(a.GetMinPosY(), 50);
  EXPECT_EQ(a.Getf_yk(), 400);
  EXPECT_EQ(a.Material, "1.4362");
  EXPECT_TRUE(a.Dateien.empty());
  EXPECT_EQ(a.GetgezUS().GetTyp(), "gez");
  EXPECT_EQ(a.GetgezUS().GetGewinde(), "M12");
  EXPECT_EQ(a.GetAnkerName(), "PK-EJ-1-600");
  EXPECT_EQ(a.GetEinbindetiefe(), 70);
  EXPECT_EQ(a.GetDrehLaenge(), 600 - 70 - 250 - 50 - 65);
  EXPECT_EQ(a.GetDruckpunktBewehrungAbstand(), 70 - 5 - 20 + 250 + 50);
  EXPECT_EQ(a.GetNahtFlaeche(), 105);
}

TEST_F(EinspannAnkerTest, StandardLengthFollowsAirGap) {
  const struct {
    int32_t Stufe;
    float Luftschicht;
    float Laenge;
  } faelle[] = {{8, 100, 750}, {8, 100.5f, 800}, {8, 40, 700}, {8, 141, 900},
                {1, 0, 400},   {3, 100, 550},    {5, 140, 650}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.Stufe) + " / " + std::to_string(f.Luftschicht));
    TEinspannAnker a;
    a.SetLaststufe(f.Stufe);
    a.SetLuftschicht(f.Luftschicht);
    EXPECT_EQ(a.GetLaststufe(), f.Stufe);
    EXPECT_EQ(a.GetLaenge(), f.Laenge);
  }
}

TEST_F(EinspannAnkerTest, TypeLettersJAndA) {
  TEinspannAnker e;
  e.SetAnkertyp("PK-E");
  e.SetLaststufe(5);
  EXPECT_EQ(e.GetProfilBetonAbstand(), 10);
  EXPECT_EQ(e.GetDVP().GetDurchmesser(), 90);
  EXPECT_EQ(e.GetDVP().GetDicke(), 5);
  EXPECT_EQ(e.GetSchraubBlock().GetDurchmesser(), 0);
  EXPECT_EQ(e.GetSchraubBlock().GetDicke(), 0);
  EXPECT_EQ(e.GetBewehrungVersatz(), 0);
  EXPECT_EQ(e.GetgezUS().GetGewinde(), "M20");

  TEinspannAnker ea;
  ea.SetAnkertyp("PK-EA");
  ea.SetLaststufe(2);
  EXPECT_EQ(ea.GetBewehrungVersatz(), 48 - 400);
  EXPECT_EQ(ea.GetProfilBetonAbstand(), 10);

  TEinspannAnker eja;
  eja.SetAnkertyp("PK-EJA");
  eja.SetLaststufe(4);
  EXPECT_EQ(eja.GetProfilBetonAbstand(), 15);
  EXPECT_EQ(eja.GetDVP().GetDurchmesser(), 50);
  EXPECT_EQ(eja.GetBewehrungVersatz(), 66 - 500);
  EXPECT_EQ(eja.GetAnkerTyp(false), "PKEJA");
}

TEST_F(EinspannAnkerTest, StainlessAndCover) {
  TEinspannAnker a;
  a.SetLaststufe(3);
  a.SetLuftschicht(100);
  a.SetBewehrungBetondeckung(20);
  a.SetBewehrung_Edelstahl(true);
  EXPECT_EQ(a.GetMinBetondicke(), 50 + 7 + 20 + 20);
  EXPECT_EQ(a.GetAnkerName(), "PK-EJS-3-550");
  a.SetBewehrung_Edelstahl(false);
  EXPECT_EQ(a.GetMinBetondicke(), 50 + 7 + 20 + 25);
  a.SetBewehrungBetondeckung(12);
  EXPECT_EQ(a.GetBewehrungBetondeckung(), 20);
  a.SetBewehrungBetondeckung(35);
  EXPECT_EQ(a.GetMinBetondicke(), 50 + 7 + 35 + 25);
  // The cover and stainless flag survive a change of level.
  a.SetLaststufe(6);
  EXPECT_EQ(a.GetMinBetondicke(), 75 + 8 + 35 + 25);
}

TEST_F(EinspannAnkerTest, LevelOutsideTheTableKeepsTheValues) {
  TEinspannAnker a;
  a.SetLaststufe(4);
  a.SetLaststufe(9);
  EXPECT_EQ(a.GetLaststufe(), 9);
  EXPECT_EQ(a.DetailIndex, 8);
  EXPECT_EQ(a.GetProfilHoehe(), 66);
  EXPECT_EQ(a.GetM_plyd(), 790);
  EXPECT_EQ(a.GetLangLoch(), "22x80");
  a.SetLaststufe(0);
  EXPECT_EQ(a.GetLangLoch(), "14x80");
  EXPECT_EQ(a.GetProfilHoehe(), 66);
}

TEST_F(EinspannAnkerTest, MaterialAndLengthLimits) {
  TEinspannAnker a;
  a.SetMaterial("1.4062");
  EXPECT_EQ(a.Getf_yk(), 450);
  a.SetMaterial("1.4362");
  EXPECT_EQ(a.Getf_yk(), 400);
  EXPECT_EQ(a.GetE_Modul(), 200000);
  a.SetLaenge(2500);
  EXPECT_EQ(a.GetLaenge(), 2000);
  a.SetLaenge(880);
  EXPECT_EQ(a.GetLaenge(), 880);
}

// A manual length so short that the support distance does not exceed the
// adjustment in the slotted hole would leave the bearing forces without a
// lever: the setter keeps the length above that.
TEST_F(EinspannAnkerTest, ManualLengthKeepsAPositiveBearingLever) {
  TEinspannAnker a;
  a.SetLuftschicht(100);
  for (float L : {0.0f, -50.0f, 300.0f, std::nanf("")}) {
    SCOPED_TRACE(L);
    a.SetLaenge(L);
    EXPECT_EQ(a.GetLaenge(), a.GetMinLaenge());
    EXPECT_GT(a.GetDrehLaenge() - a.GetDelta_L(), 0);
  }
  EXPECT_EQ(a.GetMinLaenge(), 70 + 100 + 50 + 65 + 34 + 1);
}

TEST_F(EinspannAnkerTest, ReinforcementCheck) {
  TEinspannAnker a;  // level 1: bars 350 long, cover 25, e = 70
  a.SetPosY(-200);
  EXPECT_TRUE(a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{1000}, karvelo::Plattendicke{0}, 0));
  a.SetPosY(125);
  EXPECT_TRUE(a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{1000}, karvelo::Plattendicke{0},
                                    0));  // 475 <= 475
  a.SetPosY(200);
  EXPECT_FALSE(a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{1000}, karvelo::Plattendicke{0}, 0));
  EXPECT_TRUE(a.Kontrolle_Bewehrung(karvelo::Plattenhoehe{0}, karvelo::Plattendicke{0},
                                    0));  // height part switched off

  TEinspannAnker ab;
  ab.SetAnkertyp("PK-EA");  // bars run down by 350 - 45 = 305
  ab.SetPosY(-170);
  EXPECT_TRUE(ab.Kontrolle_Bewehrung(karvelo::Plattenhoehe{1000}, karvelo::Plattendicke{0}, 0));
  ab.SetPosY(-171);
  EXPECT_FALSE(ab.Kontrolle_Bewehrung(karvelo::Plattenhoehe{1000}, karvelo::Plattendicke{0}, 0));
  ab.SetPosY(200);
  EXPECT_TRUE(ab.Kontrolle_Bewehrung(karvelo::Plattenhoehe{1000}, karvelo::Plattendicke{0}, 0));

  // Outer cover: thickness - e + projection >= 25 (20 stainless).
  const struct {
    float Dicke;
    bool Edelstahl;
    float Deckung;
    int32_t InnenAussen;
    bool Ok;
  } faelle[] = {{90, false, 25, 2, true},   {89, false, 25, 2, false}, {89, false, 25, 1, true},
                {85, true, 25, 2, true},    {84, true, 25, 2, false},  {84, true, 25, 0, false},
                {200, false, 20, 1, false}, {200, false, 20, 2, true}, {200, false, 20, 0, false},
                {200, true, 20, 0, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.Dicke) + (f.Edelstahl ? " S " : " ") + std::to_string(f.Deckung) +
                 " " + std::to_string(f.InnenAussen));
    TEinspannAnker c;
    c.SetBewehrung_Edelstahl(f.Edelstahl);
    c.SetBewehrungBetondeckung(f.Deckung);
    c.SetPosY(100000);  // the height part is off and must not matter
    EXPECT_EQ(
        c.Kontrolle_Bewehrung(karvelo::Plattenhoehe{0},
                              karvelo::Plattendicke{f.Dicke + (f.Deckung - 25)}, f.InnenAussen),
        f.Ok);
  }
}

TEST_F(EinspannAnkerTest, BlockLayout) {
  TEinspannAnker a;
  a.SetPosX(900);
  const std::vector<std::string> z = a.SpeicherText();
  ASSERT_EQ(z.size(), 100u);
  EXPECT_EQ(z[0], "PK-E");
  EXPECT_EQ(z[1], "900");
  EXPECT_EQ(z[18], "600");
  EXPECT_EQ(z[19], "70");
  EXPECT_EQ(z[32], "PK-EJ");
  EXPECT_EQ(z[33], "1");
  EXPECT_EQ(z[34], "M12");
  EXPECT_EQ(z[35], "M16x40");
  EXPECT_EQ(z[37], "40");
  EXPECT_EQ(z[38], "6");
  EXPECT_EQ(z[41], "25");
  EXPECT_EQ(z[42], "0");
  EXPECT_EQ(z[46], "1,5");
  EXPECT_EQ(z[47], "0");
  for (size_t i = 49; i < z.size(); ++i) EXPECT_EQ(z[i], "") << i;
}

TEST_F(EinspannAnkerTest, BlockRoundTrip) {
  TEinspannAnker a;
  a.SetAnkertyp("PK-EA");
  a.SetLaststufe(6);
  a.SetLuftschicht(120);
  a.SetBewehrungBetondeckung(32);
  a.SetBewehrung_Edelstahl(true);
  a.SetPosX(-450.5f);
  a.SetPosY(-120);
  a.SetLaenge(880);
  a.DetailName = "E3";
  a.Duebel = "FAZ II 16/25";
  a.EinbauteilName = "EB1";
  a.GesetzteLast = "3,5";
  a.SetGammaAktiv(true);

  TEinspannAnker b;
  b.Laden(Abschnitt(a.SpeicherText()));
  EXPECT_EQ(b.GetAnkerTyp(true), "PK-EA");
  EXPECT_EQ(b.GetLaststufe(), 6);
  EXPECT_EQ(b.DetailIndex, 5);
  EXPECT_EQ(b.GetLuftschicht(), 120);
  EXPECT_EQ(b.GetBewehrungBetondeckung(), 32);
  EXPECT_TRUE(b.GetBewehrung_Edelstahl());
  EXPECT_EQ(b.GetPosX(), -450.5f);
  EXPECT_EQ(b.GetPosY(), -120);
  EXPECT_EQ(b.GetLaenge(), 880);  // beyond the level's standard lengths
  EXPECT_EQ(b.GetMinBetondicke(), a.GetMinBetondicke());
  EXPECT_EQ(b.GetBewehrungVersatz(), 83 - 600);
  EXPECT_EQ(b.DetailName, "E3");
  EXPECT_EQ(b.Duebel, "FAZ II 16/25");
  EXPECT_EQ(b.EinbauteilName, "EB1");
  EXPECT_EQ(b.GesetzteLast, "3,5");
  EXPECT_TRUE(b.GetGammaAktiv());
  EXPECT_EQ(b.Getgamma_Q_WS(), 1.2f);
  EXPECT_EQ(b.SpeicherText(), a.SpeicherText());
}

TEST_F(EinspannAnkerTest, BlockWithAccessorySlots) {
  globals_.InHouse();  // twelve accessory slots
  TEinspannAnker a;
  ASSERT_EQ(a.Zubehoer.size(), 12u);
  const std::vector<std::string> z = a.SpeicherText();
  ASSERT_EQ(z.size(), 12u + 102u);
  EXPECT_EQ(z[49], "Zubehoer");
  EXPECT_EQ(z[50], "12");
  for (size_t i = 63; i < z.size(); ++i) EXPECT_EQ(z[i], "") << i;
  globals_.InHouse(false);
  TEinspannAnker b;
  ASSERT_TRUE(b.Zubehoer.empty());
  b.Laden(Abschnitt(z));
  EXPECT_EQ(b.Zubehoer.size(), 12u);
}

TEST_F(EinspannAnkerTest, ReadingWithPointSeparatorAndForeignKey) {
  TEinspannAnker a;
  a.SetLaststufe(2);
  a.SetLaenge(777.5f);
  std::vector<std::string> z;
  {
    globals_.PointStyle();
    z = a.SpeicherText();
  }
  EXPECT_EQ(z[18], "777.5");
  TEinspannAnker b;
  b.Laden(Abschnitt(z));
  EXPECT_EQ(b.GetLaenge(), 777.5f);
  EXPECT_EQ(b.GetLaststufe(), 2);

  // A foreign key reads nothing and only re-dimensions.
  TEinspannAnker c;
  c.SetLaststufe(3);
  c.SetLaenge(1234);
  z[0] = "PK-H";
  c.Laden(Abschnitt(z));
  EXPECT_EQ(c.GetLaststufe(), 3);
  EXPECT_EQ(c.GetLaenge(), 700);
  // A level the table does not have is refused, naming its line (34 of the
  // section, whose key line is 0), also at the ends of the integer range:
  // kept at the current one, the anchor would hold other values than the
  // file; so is a whole number written otherwise ("3e0"), which would else
  // be named by the values of the level kept. A line that is no number
  // keeps the current level.
  for (const char* stufe : {"0", "9", "-2147483648", "2147483647", "99999999", "3e0"}) {
    SCOPED_TRACE(stufe);
    std::vector<std::string> y = a.SpeicherText();
    y[33] = stufe;
    TEinspannAnker e;
    e.SetLaststufe(4);
    try {
      e.Laden(Abschnitt(y));
      ADD_FAILURE() << "not refused";
    } catch (const karvelo::StoredValueError& f) {
      EXPECT_EQ(f.Feld, "Laststufe");
      EXPECT_EQ(f.Wert, stufe);
      EXPECT_EQ(f.Unterzeile, 34);
    }
  }
  {
    std::vector<std::string> y = a.SpeicherText();
    y[33] = "drei";
    TEinspannAnker e;
    e.SetLaststufe(4);
    e.Laden(Abschnitt(y));
    EXPECT_EQ(e.GetLaststufe(), 4);
    EXPECT_EQ(e.GetProfilHoehe(), 66);
    EXPECT_EQ(e.GetLaenge(), 777.5f);
  }
  // A short section is padded, a damaged line keeps its field.
  TEinspannAnker d;
  d.SetBewehrungBetondeckung(30);
  d.Laden(karvelo::Section({"$PKE0", "PK-E", "x"}));
  EXPECT_EQ(d.GetPosX(), 0);
  EXPECT_EQ(d.GetBewehrungBetondeckung(), 30);
  EXPECT_EQ(d.GetLaenge(), 600);
}

}  // namespace
