// Placement checks of the restraint anchors and the note text.

#include <gtest/gtest.h>

#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Sprache.h"
#include "model/panel/FertigteilEJ.h"
#include "tests/support/TestSupport.h"

namespace {

class FertigteilEJPositionTest : public karvelo::test::GlobalsTest {};

std::string T(int32_t id) { return GetStringFromResource(id, karvelo::kDeutsch); }

TEST_F(FertigteilEJPositionTest, SpacingAndEdges) {
  const struct {
    float x0, x1;
    bool alle, erster;
  } faelle[] = {{900, -900, true, true},    {189, -189, false, false}, {190, -190, true, true},
                {1390, -900, false, false}, {1380, -900, true, true},  {-900, 900, false, false},
                {0, 0, false, false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.x0) + " / " + std::to_string(f.x1));
    TFertigteilEJ p;
    p.PKE[0]->SetPosX(f.x0);
    p.PKE[1]->SetPosX(f.x1);
    EXPECT_EQ(p.CheckAnkerAbstand(100), f.alle);
    EXPECT_EQ(p.CheckAnkerAbstand(0), f.erster);
    EXPECT_FALSE(p.CheckAnkerAbstand(2));  // the count is no valid argument
    EXPECT_FALSE(p.CheckAnkerAbstand(-1));
  }
  TFertigteilEJ p;
  p.PKE[0]->SetPosX(1390);
  EXPECT_FALSE(p.CheckAnkerAbstand(0));
  EXPECT_TRUE(p.CheckAnkerAbstand(1));
  EXPECT_FALSE(p.AnkerPositionKontrolle()[0][0]);
  EXPECT_TRUE(p.AnkerPositionKontrolle()[1][0]);
}

TEST_F(FertigteilEJPositionTest, CentreOfGravityAndPressurePoint) {
  TFertigteilEJ p;
  EXPECT_TRUE(p.CheckAnkerSchwerpunkt(0));
  EXPECT_TRUE(p.CheckAnkerDruckpunkt(0));
  // An opening on the left shifts the centre of gravity to the right.
  TVerformung f;
  f.Setzen(-1000, 0, 0, 1000, 1000, 0);
  p.Form.push_back(f);
  const float xs = p.GetSchwerpunkt().X;
  ASSERT_GT(xs, 0);
  p.PKE[0]->SetPosX(xs + 100);
  EXPECT_TRUE(p.CheckAnkerSchwerpunkt(0));
  p.PKE[0]->SetPosX(xs + 99);
  EXPECT_FALSE(p.CheckAnkerSchwerpunkt(0));
  p.PKE[0]->SetPosX(900);
  p.PKE[1]->SetPosX(xs - 100);
  EXPECT_TRUE(p.CheckAnkerSchwerpunkt(0));
  p.PKE[1]->SetPosX(xs - 99);
  EXPECT_FALSE(p.CheckAnkerSchwerpunkt(0));
}

TEST_F(FertigteilEJPositionTest, Thickness) {
  TFertigteilEJ p;  // level 1 anchors need 95 mm
  p.SetDicke(95);
  EXPECT_TRUE(p.CheckDicke());
  p.SetDicke(94);
  EXPECT_FALSE(p.CheckDicke());
  p.SetDicke(150);
  p.PKE[1]->SetLaststufe(8);  // 90 + 10 + 25 + 25
  EXPECT_TRUE(p.CheckDicke());
  p.SetDicke(149);
  EXPECT_FALSE(p.CheckDicke());
}

TEST_F(FertigteilEJPositionTest, VerticalPositionCoverAndOpenings) {
  TFertigteilEJ p;
  p.SetDicke(200);
  auto pos = p.AnkerPositionKontrolle();
  ASSERT_EQ(pos.size(), 2u);
  for (const auto& e : pos) {
    EXPECT_TRUE(e[0]);
    EXPECT_TRUE(e[1]);
    EXPECT_TRUE(e[2]);
  }
  p.PKE[0]->SetPosY(200);  // bars reach 550 > 475
  EXPECT_FALSE(p.AnkerPositionKontrolle()[0][1]);
  p.PKE[0]->SetPosY(-451);  // below the bottom edge distance
  EXPECT_FALSE(p.AnkerPositionKontrolle()[0][1]);
  p.PKE[0]->SetPosY(-200);
  p.SetDicke(89);  // outer cover 89 - 70 + 5 < 25
  EXPECT_FALSE(p.AnkerPositionKontrolle()[0][2]);
  p.SetDicke(200);

  TVerformung f;
  f.Setzen(0, -200, 0, 300, 500, 0);  // opening 500 wide, 300 high
  p.Form.push_back(f);
  pos = p.AnkerPositionKontrolle();
  EXPECT_TRUE(pos[0][0]);
  EXPECT_TRUE(pos[0][1]);
  p.PKE[0]->SetPosX(300);
  pos = p.AnkerPositionKontrolle();
  EXPECT_FALSE(pos[0][0]);
  EXPECT_FALSE(pos[0][1]);
  EXPECT_TRUE(pos[0][2]);
  // A thickening in the same place does not matter.
  p.Form[0].SetDicke(50);
  pos = p.AnkerPositionKontrolle();
  EXPECT_TRUE(pos[0][0]);
  EXPECT_TRUE(pos[0][1]);
}

TEST_F(FertigteilEJPositionTest, NoteText) {
  TFertigteilEJ p;
  p.SetDicke(200);
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch), "");
  EXPECT_EQ(p.Hinweistext(-1).Text(karvelo::kDeutsch), T(63));

  // The second anchor's bars leave the panel: the room they have is named
  // (500 - 25 - 300 = 175 mm for 350 mm bars); the cover is not the cause
  // and is not blamed.
  p.PKE[1]->SetPosY(300);
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch),
            " " + T(9544) + " (" + T(9545) + " 2): 175 mm < 350 mm.");
  p.PKE[1]->SetPosY(-200);

  // Anchors closer than 380 mm: the spacing is named, the cover is not
  // blamed.
  p.PKE[0]->SetPosX(100);
  p.PKE[1]->SetPosX(-100);
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch), " " + T(9540) + ": 200 mm < 380 mm.");
  p.PKE[0]->SetPosX(900);
  p.PKE[1]->SetPosX(-900);

  // Below minBetondicke 95, outer cover 80 - 70 + 5 < 25; the embedment
  // sentence stands apart from the cover note by a blank, as every sentence.
  p.SetDicke(80);
  EXPECT_EQ(p.Hinweistext(-1).Text(karvelo::kDeutsch),
            " " + T(9536) + ": 80 mm < 95 mm." + T(61) + " " + T(62) + T(63) + T(65));
  EXPECT_NE(p.Hinweistext(-1).Text(karvelo::kDeutsch).find(". Die Einbindetiefe"),
            std::string::npos);
  p.SetDicke(200);

  p.PKE[0]->SetLaststufe(6);
  p.PKE[0]->SetBewehrung_Edelstahl(true);
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch), T(67));
  p.PKE[0]->SetLaststufe(5);
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch), T(68));
  p.PKE[0]->SetBewehrung_Edelstahl(false);

  // A length above the maximum, as only a project file can bring it.
  std::vector<std::string> z = p.SpeicherText();
  for (std::size_t i = 0; i + 19 < z.size(); ++i) {
    if (z[i] == "$PKE0") z[i + 19] = "2500";
  }
  TFertigteilEJ q;
  q.Laden(z);
  q.SetDicke(200);
  ASSERT_EQ(q.PKE[0]->GetLaenge(), 2500);
  EXPECT_EQ(q.Hinweistext(100).Text(karvelo::kDeutsch), T(64) + "2000 mm");

  // The note is put into words in the language it is asked for.
  EXPECT_EQ(p.Hinweistext(-1).Text(karvelo::kEnglisch), " No fitting clamping anchor found.");
}

TEST_F(FertigteilEJPositionTest, InnerCoverNote) {
  TFertigteilEJ p;
  p.SetDicke(200);
  p.PKE[0]->SetBewehrungBetondeckung(22);  // below 25 without stainless bars
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch), T(61) + T(66));
  p.PKE[0]->SetBewehrung_Edelstahl(true);
  EXPECT_EQ(p.Hinweistext(100).Text(karvelo::kDeutsch), T(68));
}

}  // namespace
