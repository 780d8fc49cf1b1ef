// A sheet of every routine of the drawing kit, written to a real PDF file:
// it must be written, hold one page per part of the kit and embed every
// font. With KARVELO_REPORT_SHEETS set, the file is kept there for looking
// at its pages.

#include <gtest/gtest.h>

#include <string>

#include "model/channel/Ankerschiene.h"
#include "model/channel/HKSchraube.h"
#include "model/panel/DruckZugAnker.h"
#include "report/kit/Baugruppen.h"
#include "report/kit/Detailteile.h"
#include "report/kit/Zeichenkit.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"

namespace {

using karvelo::test::KitTest;

class KitBlattTest : public KitTest {
 protected:
  // A caption for each exhibit of a sheet.
  void Titel(float x, float y, const std::string& t) {
    doc_.Schriftartsetzen(qp_, 6);
    qp_.SetTextAlign(0);
    qp_.DrawText(x, y, t);
  }

  // Page 1: callouts, chains, angle, arrows, polygon, brace.
  void Verweise() {
    doc_.Schriftartsetzen(qp_, 0);
    qp_.DrawText(15, 15, "Zeichenkit: Verweise, Maßketten, Pfeile");
    Titel(15, 30, "ZubVerweis (I, II, III)");
    int32_t nummer = 1;
    ZubVerweis(doc_, qp_, 30, 45, 20, 38, nummer, 6);
    ZubVerweis(doc_, qp_, 40, 45, 50, 38, nummer, 6);
    ZubVerweis(doc_, qp_, 60, 45, 70, 52, nummer, 6);
    Titel(100, 30, "TextVerweis (Richtung 1 und -1)");
    TextVerweis(doc_, qp_, 110, 45, 125, 38, "Zulagebewehrung Ø6", 2, 1);
    TextVerweis(doc_, qp_, 180, 50, 165, 56, "Frei lassen", 2, -1);
    Titel(15, 70, "DetailVerweis (1, -1, 2, andere)");
    doc_.SchwarzSolid(qp_, 0.2f);
    doc_.SchriftartsetzenNeu(qp_, 2);
    DetailVerweis(doc_, qp_, 20, 80, "D1", 1);
    DetailVerweis(doc_, qp_, 60, 80, "HE12", -1);
    DetailVerweis(doc_, qp_, 75, 95, "ZA1", 2);
    DetailVerweis(doc_, qp_, 90, 78, "VD2", -2);

    Titel(100, 70, "MaszketteWaagerecht / Senkrecht");
    doc_.SchwarzSolid(qp_, 0.2f);
    MaszketteWaagerecht(doc_, qp_, 105, 82, 60, 0, "", "", 6, 7, false, 1);
    MaszketteWaagerecht(doc_, qp_, 105, 90, 4, 0, "", "", 6, 7, false, 1);
    MaszketteWaagerecht(doc_, qp_, 150, 90, 4, 0, "", "", 6, 7, false, -1);
    MaszketteWaagerecht(doc_, qp_, 105, 98, 26, 0.5f, "", "", 6, 7, false, 1);
    MaszketteWaagerecht(doc_, qp_, 135, 98, 50, 0, "e     = 50", "2,1", 6, 7, true, 1);
    MaszketteWaagerecht(doc_, qp_, 105, 106, 40, 0, "L   ", "Sd", 6, 7, false, 1);
    MaszketteSenkrecht(doc_, qp_, 190, 76, 40, 0, "", "", 6, 7, false, 1);
    MaszketteSenkrecht(doc_, qp_, 180, 100, 3, 0, "", "", 6, 7, false, 1);
    MaszketteSenkrecht(doc_, qp_, 178, 76, 18, 0, "Ø 18", "", 6, 7, false, 1);

    Titel(15, 120, "WinkelMasz (Richtung 1 und -1)");
    WinkelMasz(doc_, qp_, 20, 145, 35, 0, "35\u00B0", "", 6, 7, false, 1);
    WinkelMasz(doc_, qp_, 80, 135, 35, 0, "", "", 6, 7, false, -1);

    Titel(100, 120, "LastPfeil, LastPfeilW, N_LastPfeil");
    doc_.SchwarzSolid(qp_, 0.2f);
    LastPfeil(doc_, qp_, 105, 128, 12.5f, 1, "F", "d");
    LastPfeil(doc_, qp_, 125, 140, 0, -1, "g", "1,k");
    LastPfeilW(doc_, qp_, 150, 132, 3.25f, 1, "H", "k");
    LastPfeilW(doc_, qp_, 175, 140, 0, -1, "H", "k");
    N_LastPfeil(doc_, qp_, 190, 140, 7.5f, -1, "", "");

    Titel(15, 165, "KPfeil, KPfeilW");
    qp_.SetFillColor(0, 0, 0);
    KPfeil(doc_, qp_, 25, 175, 1, "N", "Ed");
    KPfeil(doc_, qp_, 40, 185, -1, "y", "");
    KPfeilW(doc_, qp_, 55, 185, 1, "x", "");
    KPfeilW(doc_, qp_, 85, 185, -1, "z", "");

    Titel(100, 165, "Polygon_Zeichnen, GeschwungeneKlammer");
    doc_.SchwarzSolid(qp_, 0.2f);
    Polygon_Zeichnen(doc_, qp_,
                     {TPunkt(105, 175, 0), TPunkt(125, 175, 0), TPunkt(130, 185, 0),
                      TPunkt(115, 195, 0), TPunkt(105, 175, 0)},
                     0);
    GeschwungeneKlammer(doc_, qp_, 145, 186, -1, 20);
    GeschwungeneKlammer(doc_, qp_, 160, 186, 25, 20);

    Titel(15, 210, "Maßstab 1:20 (SkalierteZeichnung): Papiermaße bleiben gleich");
    {
      SkalierteZeichnung z(doc_, qp_, 0.05f);
      doc_.SchwarzSolid(qp_, 0.2f);
      MaszketteWaagerecht(doc_, qp_, z.Papier(20), z.Papier(225), 1500, 0.5f, "", "", 2, 3, false,
                          1);
      MaszketteSenkrecht(doc_, qp_, z.Papier(110), z.Papier(218), 600, 0.5f, "", "", 2, 3, false,
                         1);
      qp_.SetFillColor(0, 0, 0);
      KPfeilW(doc_, qp_, z.Papier(20), z.Papier(245), 1, "x", "");
      int32_t n = 1;
      ZubVerweis(doc_, qp_, z.Papier(60), z.Papier(225), z.Papier(70), z.Papier(240), n, 6);
      doc_.SchriftartsetzenNeu(qp_, 2);
      doc_.SchwarzSolid(qp_, 0.2f);
      DetailVerweis(doc_, qp_, z.Papier(80), z.Papier(245), "D3", 1);
    }
    Titel(130, 210, "SchraffurLinien: letzte Seite");
  }

  // Page 2: the detail-drawing primitives and the assemblies at 1:2.5 and
  // 1:5, as a detail sheet draws them.
  void Teile() {
    doc_.Schriftartsetzen(qp_, 0);
    qp_.DrawText(15, 15, "Zeichenkit: Detailteile und Baugruppen");
    Titel(15, 25, "BetonZeichnen, KFertigteil, Nagelteller,");
    Titel(15, 29, "Huelse, Druckschraube (1:5)");
    TDruckZugAnker ds;
    ds.SetLuftschicht(60);
    ds.MaszeSetzen("6");  // type 2 with the plate at the panel
    {
      SkalierteZeichnung z(doc_, qp_, 0.2f);
      TBetonWand wand;
      wand.SetBetonWand("C30/37", 200, 70, false, false, false);
      const float px = z.Papier(20), py = z.Papier(75);
      BetonZeichnen(doc_, qp_, px, py - 100, wand);
      TBetonFT ft;
      ft.SetBetonFT("C30/37", 200, 80, true, false, 15, 50, 10);
      std::vector<TVerformung> form(1);
      form[0].Setzen(0, 60, 0, 50, 500, 25);
      KFertigteil(doc_, qp_, px + 70 + 60, py - 100, ft, form);
      Nagelteller(doc_, qp_, px + 70 + 60, py, 50, 10);
      Huelse(doc_, qp_, px + 70 + 60 + 10, py, 0, "PK-M16K", 0);
      Druckschraube(doc_, qp_, px + 70, py, ds);
      doc_.SchwarzSolid(qp_, 0.25f);
      MaszketteWaagerecht(doc_, qp_, px + 70, py + 100 + z.Papier(5), 60, 0, "", "", 6, 7, false,
                          1);
      MaszketteWaagerecht(doc_, qp_, px + 130, py + 100 + z.Papier(5), 80, 0, "", "", 6, 7, false,
                          1);
      TextVerweis(doc_, qp_, px + 170, py - 9, px + 175, py - 100 - z.Papier(3), "PK-M16K", 6, 1);
      int32_t n = 1;
      ZubVerweis(doc_, qp_, px + 127, py + 12, px + 110, py + 40, n, 6);
      ZubVerweis(doc_, qp_, px + 72, py + 20, px + 95, py + 40, n, 6);
    }
    Titel(110, 25, "Fertigteil mit Vorsatzschale, Gewindestab (1:5)");
    {
      SkalierteZeichnung z(doc_, qp_, 0.2f);
      TBetonFT ft;
      ft.SetBetonFT("C30/37", 200, 80, true, true, 20, 0, 0);
      Fertigteil(doc_, qp_, z.Papier(115), z.Papier(35), ft);
      Gewindestab(doc_, qp_, z.Papier(140), z.Papier(45), 20, 120, 1, 2, true, true);
      Gewindestab(doc_, qp_, z.Papier(140), z.Papier(55), 20, 120, 1, 0, false, false);
      Gewindestab(doc_, qp_, z.Papier(190), z.Papier(40), 16, 150, 0, 1, false, true);
    }

    Titel(15, 120, "Mutter, UScheibe, HKSchraube, Langloch, Schweissnaht (1:2,5)");
    {
      SkalierteZeichnung z(doc_, qp_, 0.4f);
      TSechskantMutter m;
      m.MaszeSetzen(16);
      const float y = z.Papier(140);
      Mutter(doc_, qp_, z.Papier(20), y, m, 1, 1, 0);
      Mutter(doc_, qp_, z.Papier(40), y, m, -1, 0, 0);
      Mutter(doc_, qp_, z.Papier(50), y, m, 0, 1, 0);
      qp_.SetFillColor(0.8, 0.8, 0.8);
      doc_.SchwarzSolid(qp_, 0.4f);
      Mutter(doc_, qp_, z.Papier(60), y, m, 1, 3, 30);
      TUnterlegscheibe us;
      us.MaszeSetzen(16, "9021");
      UScheibe(doc_, qp_, z.Papier(80), y, us, 1, 1);
      UScheibe(doc_, qp_, z.Papier(95), y, us, 0, 0);
      THKSchraube hk;
      hk.MaszeSetzen("M12", "A4-70", "VKA-CE 38/17", 20);
      HKSchraube(doc_, qp_, z.Papier(130), y, hk, 1, true);
      HKSchraube(doc_, qp_, z.Papier(175), y, hk, 1, false);
      Langloch(doc_, qp_, z.Papier(30), z.Papier(175), 13, 70, 1, 0);
      Langloch(doc_, qp_, z.Papier(70), z.Papier(175), 13, 70, 0, 90);
      doc_.SchwarzSolid(qp_, 0.25f);
      qp_.DrawBox(z.Papier(100), z.Papier(165), 60, 8, 0);
      Schweissnaht(doc_, qp_, z.Papier(100), z.Papier(165), 60, -3, 2);
      qp_.DrawBox(z.Papier(150), z.Papier(160), 8, 50, 0);
      Schweissnaht(doc_, qp_, z.Papier(158), z.Papier(160), 50, 3, 1);
    }

    Titel(15, 200, "VKASchieneSchnitt, VKASchieneFront, DruckZugAnker, Verdollung (1:2,5)");
    {
      SkalierteZeichnung z(doc_, qp_, 0.4f);
      TAnkerschiene vka;
      vka.MaszeSetzen("VKA-CE 38/17", 150);
      VKASchieneSchnitt(doc_, qp_, z.Papier(25), z.Papier(215), vka, 1, 1);
      VKASchieneSchnitt(doc_, qp_, z.Papier(40), z.Papier(235), vka, 1, 0);
      VKASchieneFront(doc_, qp_, z.Papier(82), z.Papier(215), vka, 1, 1);
      TDruckZugAnker dza;
      dza.MaszeSetzen("PK-DZA-3,5");
      DruckZugAnker(doc_, qp_, z.Papier(125), z.Papier(215), dza);
      DruckZugAnkerFront(doc_, qp_, z.Papier(142), z.Papier(215), dza);
      const float hoehe = VD_Huelse(doc_, qp_, z.Papier(186), z.Papier(240), "Ovalhülse 44/18x100");
      VD_MoertelHuelse(doc_, qp_, z.Papier(186), z.Papier(244), "Rundhülse Ø 40x100");
      VD_Bewehrung(doc_, qp_, z.Papier(186), z.Papier(242), 6, 30, 40);
      doc_.SchwarzSolid(qp_, 0.2f);
      MaszketteSenkrecht(doc_, qp_, z.Papier(176), z.Papier(240) - hoehe, hoehe, 0, "", "", 6, 7,
                         false, 1);
    }
  }
};

TEST_F(KitBlattTest, EveryRoutineOnOneSheetWrittenToPdf) {
  Verweise();
  Neu();
  Teile();
  Neu();
  SchraffurLinien(doc_, qp_);
  EXPECT_EQ(qp_.DroppedOps(), 0);
  EXPECT_EQ(doc_.Skalieren, 1.0f);

  karvelo::test::TempFolder dir;
  const auto file = dir.path() / "Zeichenkit.pdf";
  ASSERT_TRUE(doc_.DokumentSpeichern(qp_, file.string(), nullptr)) << qp_.LastError();
  karvelo::test::SheetAufheben(file);
  const std::string info = karvelo::test::Squeezed(karvelo::test::RunPoppler("pdfinfo", "", file));
  EXPECT_NE(info.find("Pages: 3"), std::string::npos) << info;
  // Every font line of pdffonts says "yes" in its embedded column.
  const std::string fonts = karvelo::test::RunPoppler("pdffonts", "", file);
  EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  EXPECT_EQ(karvelo::test::Squeezed(fonts).find("Identity-H no"), std::string::npos) << fonts;
  const std::string text = karvelo::test::RunPoppler("pdftotext", "-q -layout", file);
  EXPECT_NE(text.find("12,50 kN"), std::string::npos);
  EXPECT_NE(text.find("2,6"), std::string::npos);
}

}  // namespace
