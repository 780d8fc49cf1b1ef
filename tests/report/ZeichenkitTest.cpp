// The drawing kit on the recorded pages: scaled drawings, callouts,
// dimension chains, the angle dimension, arrows, polygon, brace and the
// hatched page. Positions of the recorded operations are page millimetres.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "report/PdfInk.h"
#include "report/kit/Zeichenkit.h"
#include "tests/report/KitTestSupport.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::PdfOp;
using karvelo::PdfOpKind;
using karvelo::test::FindText;
using karvelo::test::KitTest;
using karvelo::test::OpsOf;
using karvelo::test::Rahmen;
using karvelo::test::Umriss;

class ZeichenkitTest : public KitTest {};

// --- Scaled drawings -----------------------------------------------------------------

TEST_F(ZeichenkitTest, ScaledDrawingIsAlwaysResetAndNeverZero) {
  struct Case {
    const char* name;
    float faktor;
    float erwartet;
  } cases[] = {{"usable", 0.55f, 0.55f},
               {"zero", 0.0f, 0.0001f},
               {"negative", -2.0f, 0.0001f},
               {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0001f},
               {"infinite", std::numeric_limits<float>::infinity(), 0.0001f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      SkalierteZeichnung z(doc_, qp_, c.faktor);
      EXPECT_EQ(z.S(), c.erwartet);
      EXPECT_EQ(doc_.Skalieren, c.erwartet);
      EXPECT_NUM_NEAR(qp_.Scale(), c.erwartet, 1e-9);
    }
    EXPECT_EQ(doc_.Skalieren, 1.0f);
    EXPECT_EQ(qp_.Scale(), 1.0);
  }
}

TEST_F(ZeichenkitTest, ScaledDrawingIsResetWhenTheDrawingRaises) {
  try {
    SkalierteZeichnung z(doc_, qp_, 0.3f);
    int32_t nummer = std::numeric_limits<int32_t>::max();
    ZubVerweis(doc_, qp_, 0, 0, 10, 10, nummer, 6);
    FAIL() << "the callout counter cannot advance past the largest number";
  } catch (const std::overflow_error&) {
  }
  EXPECT_EQ(doc_.Skalieren, 1.0f);
  EXPECT_EQ(qp_.Scale(), 1.0);
}

// The worked scales of the detail sheets: the section centred in the area,
// the smaller of the two fits deciding.
TEST_F(ZeichenkitTest, DetailSheetScalesAndOrigins) {
  // Compression screw sheet, area (25, 40, 170, 160), section 200 high, wall
  // 70 + air gap 40 + panel 80 = 190 wide.
  const float s = GueltigerMassstab(KleinererMassstab((160.0f - 50) / 200, 170.0f / 190));
  EXPECT_NUM_NEAR(s, 0.55, 1e-6);
  EXPECT_NUM_NEAR(Zentriert(25 + 170.0f / 2, 190, s), 105, 1e-3);
  EXPECT_NUM_NEAR((40 + 160.0f / 2) / s, 218.18, 0.01);
  // The width alone decides where the sheet fits (Breite - 50) / AnkerBreite:
  // wall 70, air gap 40, panel 80, plate 80 give 120 / 270.
  EXPECT_NUM_NEAR(GueltigerMassstab((170.0f - 50) / 270), 0.4444, 1e-4);
  // The wind anchor sheet fits the larger of 2 EPL and 1.5 AnkerBreite
  // across: a 200 long plate beside a 190 wide section makes 2 EPL = 400
  // decide over 285.
  const float quer = std::max(2 * 200.0f, 1.5f * 190);
  EXPECT_NUM_NEAR(KleinererMassstab(170 / quer, (160.0f - 75) / (200 + 50)), 0.34, 1e-6);
  // Equal candidates give the second; an extent of 0 leaves the other fit.
  EXPECT_EQ(KleinererMassstab(0.5f, 0.5f), 0.5f);
  EXPECT_EQ(KleinererMassstab(170.0f / 0.0f, 0.2f), 0.2f);
}

// --- Callouts ------------------------------------------------------------------------

TEST_F(ZeichenkitTest, AccessoryCalloutsCountUpInRomanNumerals) {
  int32_t nummer = 1;
  ZubVerweis(doc_, qp_, 50, 50, 40, 30, nummer, 6);
  ZubVerweis(doc_, qp_, 50, 60, 70, 30, nummer, 6);
  ZubVerweis(doc_, qp_, 50, 70, 40, 40, nummer, 6);
  EXPECT_EQ(nummer, 4);
  const auto& page = Seite();
  for (const char* t : {"I", "II", "III"}) {
    SCOPED_TRACE(t);
    const PdfOp* op = FindText(page, t);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->align, 1);
  }
  // The first callout: dot, leader to the bubble's right side (start to the
  // right of it), the white bubble of radius 2.5.
  const auto linien = OpsOf(page, PdfOpKind::Line);
  ASSERT_GE(linien.size(), 4u);
  EXPECT_NUM_NEAR(linien[0]->x2, 43.5, 1e-5);
  EXPECT_NUM_NEAR(linien[1]->x2, 42.5, 1e-5);
  // The second starts left of its bubble: the leader ends on its left side.
  EXPECT_NUM_NEAR(linien[2]->x2, 66.5, 1e-5);
  EXPECT_NUM_NEAR(linien[3]->x2, 67.5, 1e-5);
  const auto kreise = OpsOf(page, PdfOpKind::Circle);
  ASSERT_EQ(kreise.size(), 6u);
  EXPECT_NUM_NEAR(kreise[0]->w, 0.8, 1e-5);
  EXPECT_NUM_NEAR(kreise[1]->w, 5.0, 1e-5);
  EXPECT_EQ(kreise[1]->fillColor, (karvelo::PdfColor{1, 1, 1}));
  EXPECT_EQ(qp_.FillColor(), (karvelo::PdfColor{1, 1, 1}));
  EXPECT_EQ(qp_.TextAlign(), 0);
}

TEST_F(ZeichenkitTest, TextLeaderMirrorsItsLastSegmentAboutTheText) {
  for (int32_t richtung : {1, -1}) {
    SCOPED_TRACE(richtung);
    Neu();
    TextVerweis(doc_, qp_, 40, 60, 80, 50, "Frei lassen", 2, richtung);
    const auto& page = Seite();
    const PdfOp* text = FindText(page, "Frei lassen");
    ASSERT_NE(text, nullptr);
    doc_.Schriftartsetzen(qp_, 2);
    const double h = qp_.GetTextHeight();
    const auto linien = OpsOf(page, PdfOpKind::Line);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_NUM_NEAR(linien[1]->x, 80 - richtung * 3, 1e-5);
    EXPECT_NUM_NEAR(linien[1]->x2, 80 - richtung * 1, 1e-5);
    EXPECT_NUM_NEAR(linien[1]->y2, 50 - h / 4, 1e-5);
    if (richtung == 1) {
      EXPECT_NUM_NEAR(text->x, 80, 1e-5);
    } else {
      EXPECT_NUM_NEAR(text->x + text->width, 80, 1e-5);
    }
    EXPECT_EQ(qp_.TextAlign(), 0);
    EXPECT_EQ(qp_.FillColor(), (karvelo::PdfColor{0, 0, 0}));
  }
}

TEST_F(ZeichenkitTest, DetailReferenceFramesItsTextOnEachSide) {
  doc_.SchriftartsetzenNeu(qp_, 2);
  const double w = qp_.GetTextWidth("D12"), h = qp_.GetTextHeight();
  struct Case {
    int32_t richtung;
    double links, oben, rechts, unten;  // frame around the point (100, 100)
    double winkel;
  } cases[] = {
      {1, 100 - h / 4, 100 - h / 2, 100 + w + h / 4, 100 + h / 2, 0},
      {-1, 100 - w - h / 4, 100 - h / 2, 100 + h / 4, 100 + h / 2, 0},
      {2, 100 - h / 2, 100 - w - h / 4, 100 + h / 2, 100 + h / 4, 90},
      {-2, 100 - h / 2, 100 - h / 4, 100 + h / 2, 100 + w + h / 4, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.richtung);
    Neu();
    doc_.SchriftartsetzenNeu(qp_, 2);
    DetailVerweis(doc_, qp_, 100, 100, "D12", c.richtung);
    const auto& page = Seite();
    const auto pfade = OpsOf(page, PdfOpKind::Path);
    ASSERT_EQ(pfade.size(), 1u);
    EXPECT_EQ(pfade[0]->option, 2);
    const Rahmen r = Umriss(*pfade[0]);
    EXPECT_NUM_NEAR(r.links, c.links, 1e-4);
    EXPECT_NUM_NEAR(r.oben, c.oben, 1e-4);
    EXPECT_NUM_NEAR(r.rechts, c.rechts, 1e-4);
    EXPECT_NUM_NEAR(r.unten, c.unten, 1e-4);
    const PdfOp* text = FindText(page, "D12");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->angle, c.winkel);
  }
  Neu();
  DetailVerweis(doc_, qp_, 100, 100, "", 1);
  EXPECT_TRUE(Seite().ops.empty());
}

// --- Dimension chains ------------------------------------------------------------------

TEST_F(ZeichenkitTest, ChainsOfNoLengthAndAnglesOfNoSizeDrawNothing) {
  for (float wert : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(wert);
    MaszketteWaagerecht(doc_, qp_, 10, 10, wert, 0, "", "", 6, 7, false, 1);
    MaszketteSenkrecht(doc_, qp_, 10, 10, wert, 0, "", "", 6, 7, false, 1);
    WinkelMasz(doc_, qp_, 10, 10, wert, 0, "", "", 6, 7, false, 1);
    EXPECT_TRUE(Seite().ops.empty());
  }
}

TEST_F(ZeichenkitTest, HorizontalChainHasTicksDotsAndItsValueCentred) {
  MaszketteWaagerecht(doc_, qp_, 10, 20, 125, 0, "", "", 6, 7, false, 1);
  const auto& page = Seite();
  const auto linien = OpsOf(page, PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 3u);
  EXPECT_NUM_NEAR(linien[0]->x2, 135, 1e-5);
  EXPECT_NUM_NEAR(linien[1]->y, 18.5, 1e-5);  // tick at the start
  EXPECT_NUM_NEAR(linien[1]->y2, 21.5, 1e-5);
  EXPECT_NUM_NEAR(linien[2]->x, 135, 1e-5);  // tick at the end
  const auto punkte = OpsOf(page, PdfOpKind::Ellipse);
  ASSERT_EQ(punkte.size(), 2u);
  EXPECT_NUM_NEAR(punkte[0]->w, 0.5, 1e-6);
  EXPECT_EQ(punkte[0]->option, 2);
  const PdfOp* text = FindText(page, "125");
  ASSERT_NE(text, nullptr);
  EXPECT_NUM_NEAR(text->x + text->width / 2, 72.5, 1e-5);
  EXPECT_NUM_NEAR(text->y, 19.2, 1e-5);
  EXPECT_EQ(text->size, 10);  // style 6 of the newer table
  EXPECT_EQ(qp_.TextAlign(), 0);
}

TEST_F(ZeichenkitTest, HalfAsDecimalsShowsCentimetresInTheSmallStyles) {
  MaszketteWaagerecht(doc_, qp_, 10, 20, 125, 0.5f, "", "", 6, 7, false, 1);
  const PdfOp* text = FindText(Seite(), "12,5");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->size, 7.5);  // style 2, whatever the caller passed
  Neu();
  globals_.PointStyle();
  MaszketteSenkrecht(doc_, qp_, 10, 20, 1235, 0.5f, "", "", 6, 7, false, 1);
  EXPECT_NE(FindText(Seite(), "123.5"), nullptr);
}

TEST_F(ZeichenkitTest, TextThatDoesNotFitGoesBeyondTheChainsEnd) {
  doc_.SchriftartsetzenNeu(qp_, 6);
  const float w = static_cast<float>(qp_.GetTextWidth("125"));
  for (int32_t richtung : {1, -1}) {
    SCOPED_TRACE(richtung);
    Neu();
    // From x 0, so that the chain's length is exactly the text's width.
    MaszketteWaagerecht(doc_, qp_, 0, 20, w, 0, "125", "", 6, 7, false, richtung);
    const PdfOp* text = FindText(Seite(), "125");
    ASSERT_NE(text, nullptr);
    if (richtung == 1) {
      EXPECT_EQ(text->align, 0);
      EXPECT_NUM_NEAR(text->x, w + 0.5, 1e-4);
    } else {
      EXPECT_EQ(text->align, 2);
      EXPECT_NUM_NEAR(text->x + text->width, -0.5, 1e-4);
    }
  }
}

// A dimension number stands on a white ground of its own, painted right
// before it: lines drawn earlier (hatching, a grid, an edge) do not run
// through the digits; the ground keeps clear of the chain's own line.
TEST_F(ZeichenkitTest, ChainNumberStandsOnAWhiteGroundOverWhatWasDrawnBefore) {
  for (bool senkrecht : {false, true}) {
    SCOPED_TRACE(senkrecht);
    Neu();
    if (senkrecht) {
      MaszketteSenkrecht(doc_, qp_, 20, 10, 125, 0, "", "", 6, 7, false, 1);
    } else {
      MaszketteWaagerecht(doc_, qp_, 10, 20, 125, 0, "", "", 6, 7, false, 1);
    }
    const auto& page = Seite();
    const PdfOp* text = FindText(page, "125");
    ASSERT_NE(text, nullptr);
    const PdfOp& grund = *(text - 1);
    ASSERT_TRUE(karvelo::test::Textgrund(page, &grund));
    for (const karvelo::PdfBox& b : karvelo::TextInkBoxes(*text)) {
      EXPECT_LE(grund.x, b.x0);
      EXPECT_LE(grund.y, b.y0);
      EXPECT_GE(grund.x + grund.w, senkrecht ? b.x1 - 0.6 : b.x1);
      EXPECT_GE(grund.y + grund.h, senkrecht ? b.y1 : b.y1 - 0.6);
    }
    // Not over the chain's line (x 20 or y 20) and its stroke.
    if (senkrecht) {
      EXPECT_LE(grund.x + grund.w, 20 - 0.4);
    } else {
      EXPECT_LE(grund.y + grund.h, 20 - 0.4);
    }
    EXPECT_EQ(qp_.FillColor(), (karvelo::PdfColor{0, 0, 0}));  // as the chain leaves it
  }
}

// Chains end to end on one row: a number longer than its chain goes to the
// side its Richtung names when that side is free, to the other side when
// not, and above the row when neither is; it never stands on another
// number of the row nor across one of its ticks ("5045" of the restraint
// anchor sheet).
TEST_F(ZeichenkitTest, RowOfChainsPlacesEveryNumberWhereItMeetsNoOther) {
  // At 1:20 a chain of 50 is 2.5 mm long, its number 3.9 mm wide.
  constexpr float s = 0.05f;
  struct Fall {
    const char* name;
    std::vector<TKettenGlied> glieder;
    int32_t seite;  // of the 50: 1 right of its chain, -1 left, 0 above the row
  } faelle[] = {
      // 25 | 50 | 200: the 50 finds neither side free.
      {"zwischen kurzen", {{0, 25, -1}, {25, 50, 1}, {75, 200, 1}}, 0},
      // 1000 | 50 | 200: right is taken by the 200, left is free.
      {"links frei", {{0, 1000, 1}, {1000, 50, 1}, {1050, 200, 1}}, -1},
      // A short chain at the row's end keeps its right side.
      {"rechts frei", {{0, 1000, 1}, {1000, 50, 1}}, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neu();
    {
      SkalierteZeichnung z(doc_, qp_, s);
      MaszketteReihe(doc_, qp_, 40 / s, f.glieder, 0, 6, 7);
    }
    const auto& page = Seite();
    const std::vector<const PdfOp*> texte = karvelo::test::TextOps(page);
    ASSERT_EQ(texte.size(), f.glieder.size());
    // No two numbers overlap; none on the row crosses a tick.
    for (std::size_t i = 0; i < texte.size(); ++i) {
      for (std::size_t k = i + 1; k < texte.size(); ++k) {
        const bool getrennt = texte[i]->x + texte[i]->width < texte[k]->x ||
                              texte[k]->x + texte[k]->width < texte[i]->x ||
                              std::fabs(texte[i]->y - texte[k]->y) > 2;
        EXPECT_TRUE(getrennt) << texte[i]->text << " / " << texte[k]->text;
      }
      if (std::fabs(texte[i]->y - 39.2) < 1e-4) {
        for (const auto& g : f.glieder) {
          for (float t : {g.PosX * s, (g.PosX + g.Wert) * s}) {
            EXPECT_FALSE(t > texte[i]->x && t < texte[i]->x + texte[i]->width)
                << texte[i]->text << " across the tick at " << t;
          }
        }
      }
    }
    const TKettenGlied& g = f.glieder[1];
    const PdfOp* t = FindText(page, "50");
    ASSERT_NE(t, nullptr);
    switch (f.seite) {
      case 1:
        EXPECT_NUM_NEAR(t->x, (g.PosX + g.Wert) * s + 0.5, 1e-4);
        EXPECT_NUM_NEAR(t->y, 39.2, 1e-4);
        break;
      case -1:
        EXPECT_NUM_NEAR(t->x + t->width, g.PosX * s - 0.5, 1e-4);
        EXPECT_NUM_NEAR(t->y, 39.2, 1e-4);
        break;
      default:
        EXPECT_LT(t->y, 39.2 - 2);
        EXPECT_NUM_NEAR(t->x + t->width / 2, (g.PosX + g.Wert / 2) * s, 1e-4);
    }
  }
}

TEST_F(ZeichenkitTest, IndexStandsBehindTheFirstWordWithW) {
  // The channel sketches leave blanks for the index behind "e".
  MaszketteWaagerecht(doc_, qp_, 20, 50, 80, 0, "e     = 60", "2,1", 6, 7, true, 1);
  const auto& page = Seite();
  const PdfOp* text = FindText(page, "e     = 60");
  const PdfOp* index = FindText(page, "2,1");
  ASSERT_NE(text, nullptr);
  ASSERT_NE(index, nullptr);
  doc_.SchriftartsetzenNeu(qp_, 6);
  EXPECT_NUM_NEAR(index->x, text->x + qp_.GetTextWidth("e"), 1e-4);
  EXPECT_NUM_NEAR(index->y, 49.4, 1e-5);
  EXPECT_EQ(index->size, 7.5);
}

TEST_F(ZeichenkitTest, VerticalChainReadsUpwardsAndComparesWithOneLineWithW) {
  doc_.SchriftartsetzenNeu(qp_, 6);
  const double h = qp_.GetTextHeight();
  const std::string lang = "a long designation";
  ASSERT_GT(qp_.GetTextWidth(lang), 2 * h);
  // Taller than one text line: centred although the text is longer.
  MaszketteSenkrecht(doc_, qp_, 30, 40, static_cast<float>(2 * h), 0, lang, "", 6, 7, true, 1);
  const PdfOp* text = FindText(Seite(), lang);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->angle, 90);
  EXPECT_EQ(text->align, 1);
  EXPECT_NUM_NEAR(text->x, 29.5, 1e-5);
  // Without W the same chain is too short: the text stands above its upper end.
  Neu();
  MaszketteSenkrecht(doc_, qp_, 30, 40, static_cast<float>(2 * h), 0, lang, "", 6, 7, false, 1);
  text = FindText(Seite(), lang);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->align, 0);
  EXPECT_NUM_NEAR(text->y, 39.5, 1e-5);
  const auto linien = OpsOf(Seite(), PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 3u);
  EXPECT_NUM_NEAR(linien[1]->x, 28.5, 1e-5);  // horizontal ticks
  EXPECT_NUM_NEAR(linien[1]->x2, 31.5, 1e-5);
}

TEST_F(ZeichenkitTest, PaperSizesKeepTheirSizeInAScaledDrawing) {
  {
    SkalierteZeichnung z(doc_, qp_, 0.05f);
    doc_.SchwarzSolid(qp_, 0.2f);
    MaszketteWaagerecht(doc_, qp_, 400, 1000, 2000, 0.5f, "", "", 2, 3, false, 1);
    KPfeil(doc_, qp_, 400, 1200, 1, "x", "");
  }
  const auto& page = Seite();
  const auto linien = OpsOf(page, PdfOpKind::Line);
  ASSERT_GE(linien.size(), 3u);
  EXPECT_NUM_NEAR(linien[0]->x, 20, 1e-4);  // 400 model mm at 1:20
  EXPECT_NUM_NEAR(linien[0]->x2, 120, 1e-4);
  EXPECT_NUM_NEAR(linien[1]->y2 - linien[1]->y, 3, 1e-4);  // tick of 3 mm on paper
  EXPECT_NUM_NEAR(linien[0]->lineWidth, 0.2, 1e-6);
  const PdfOp* text = FindText(page, "200,0");
  ASSERT_NE(text, nullptr);
  EXPECT_NUM_NEAR(text->y, 49.2, 1e-4);
  // The arrow is 6 mm long on paper.
  const auto pfeil = std::find_if(linien.begin(), linien.end(), [](const PdfOp* op) {
    return std::fabs(op->y - 60) < 1e-4 && op->x == op->x2;
  });
  ASSERT_NE(pfeil, linien.end());
  EXPECT_NUM_NEAR((*pfeil)->y2, 66, 1e-4);
}

TEST_F(ZeichenkitTest, AngleDimensionOpensToEitherSide) {
  for (int32_t richtung : {1, -1}) {
    SCOPED_TRACE(richtung);
    Neu();
    WinkelMasz(doc_, qp_, 100, 100, 35, 0, "35\u00B0", "", 6, 7, false, richtung);
    const auto& page = Seite();
    const auto boegen = OpsOf(page, PdfOpKind::Arc);
    ASSERT_EQ(boegen.size(), 1u);
    EXPECT_NUM_NEAR(boegen[0]->w, 30, 1e-4);
    EXPECT_NUM_NEAR(boegen[0]->angle, richtung == 1 ? 55 : 235, 1e-4);
    EXPECT_NUM_NEAR(boegen[0]->angle2, richtung == 1 ? 90 : 270, 1e-4);
    const auto linien = OpsOf(page, PdfOpKind::Line);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_NUM_NEAR(linien[0]->x2, 100 + richtung * 16, 1e-4);
    const double b = 35 * std::acos(-1.0) / 180;
    EXPECT_NUM_NEAR(linien[1]->x2, 100 + richtung * 16 * std::cos(b), 1e-4);
    EXPECT_NUM_NEAR(linien[1]->y2, 100 - richtung * 16 * std::sin(b), 1e-4);
    ASSERT_NE(FindText(page, "35\u00B0"), nullptr);
    EXPECT_NUM_NEAR(qp_.LineWidth(), 0.2, 1e-6);
  }
}

// --- Arrows ---------------------------------------------------------------------------

TEST_F(ZeichenkitTest, LoadArrowsShowValueOnlyWhenNotZero) {
  LastPfeil(doc_, qp_, 50, 50, 0, 1, "g", "1,k");
  const auto& page = Seite();
  EXPECT_NE(FindText(page, "g"), nullptr);
  EXPECT_NE(FindText(page, "1,k"), nullptr);
  EXPECT_EQ(OpsOf(page, PdfOpKind::Text).size(), 2u);
  Neu();
  LastPfeilW(doc_, qp_, 50, 50, 3.456f, -1, "F", "d");
  EXPECT_NE(FindText(Seite(), "= 3,46 kN"), nullptr);
  Neu();
  N_LastPfeil(doc_, qp_, 50, 50, 12, -1, "", "");
  const PdfOp* wert = FindText(Seite(), "12,00 kN");
  ASSERT_NE(wert, nullptr);
  EXPECT_EQ(wert->angle, 90);
  EXPECT_NUM_NEAR(wert->y, 50 - 6 - 1, 1e-5);  // just above the arrow's upper end
  EXPECT_EQ(qp_.TextSize(), 5.5);              // style 9 of the newer table is left set
}

TEST_F(ZeichenkitTest, ArrowGeometryByDirection) {
  struct Case {
    const char* name;
    bool waagerecht;
    int32_t richtung;
    double hx, hy;  // head
  } cases[] = {{"down", false, 1, 50, 56},
               {"up", false, -1, 50, 44},
               {"right", true, 1, 56, 50},
               {"left", true, -1, 44, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Neu();
    if (c.waagerecht) {
      LastPfeilW(doc_, qp_, 50, 50, 1, c.richtung, "", "");
    } else {
      LastPfeil(doc_, qp_, 50, 50, 1, c.richtung, "", "");
    }
    const auto linien = OpsOf(Seite(), PdfOpKind::Line);
    ASSERT_EQ(linien.size(), 3u);
    EXPECT_NUM_NEAR(linien[0]->x2, c.hx, 1e-5);
    EXPECT_NUM_NEAR(linien[0]->y2, c.hy, 1e-5);
    EXPECT_NUM_NEAR(linien[1]->x2, c.hx, 1e-5);  // both head lines meet in the head
    EXPECT_NUM_NEAR(linien[2]->x, c.hx, 1e-5);
  }
  Neu();
  LastPfeil(doc_, qp_, 50, 50, 1, 0, "F", "");
  KPfeil(doc_, qp_, 50, 50, 0, "x", "");
  KPfeilW(doc_, qp_, 50, 50, 0, "x", "");
  EXPECT_TRUE(Seite().ops.empty());
}

TEST_F(ZeichenkitTest, ForceArrowsHaveABaseMarkAndADot) {
  KPfeil(doc_, qp_, 40, 80, -1, "y", "");
  KPfeilW(doc_, qp_, 40, 80, 1, "x", "");
  const auto& page = Seite();
  const auto linien = OpsOf(page, PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 8u);
  EXPECT_NUM_NEAR(linien[3]->x, 38.5, 1e-5);  // across the vertical arrow
  EXPECT_NUM_NEAR(linien[3]->x2, 41.5, 1e-5);
  EXPECT_NUM_NEAR(linien[7]->y, 78.5, 1e-5);  // across the horizontal one
  EXPECT_NUM_NEAR(linien[7]->y2, 81.5, 1e-5);
  const auto punkte = OpsOf(page, PdfOpKind::Ellipse);
  ASSERT_EQ(punkte.size(), 2u);
  EXPECT_NUM_NEAR(punkte[0]->w, 0.5, 1e-6);
  const PdfOp* y = FindText(page, "y");
  ASSERT_NE(y, nullptr);
  EXPECT_NUM_NEAR(y->x, 41, 1e-5);
  EXPECT_NUM_NEAR(y->y, 77, 1e-5);
}

// --- Polygon, brace, hatched page ------------------------------------------------------

TEST_F(ZeichenkitTest, PolygonIsAnOpenPathThroughItsPoints) {
  Polygon_Zeichnen(doc_, qp_, {TPunkt(0, 0, 0), TPunkt(10, 0, 5), TPunkt(10, 20, 0)}, 0);
  Polygon_Zeichnen(doc_, qp_, {}, 0);
  const auto pfade = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_EQ(pfade.size(), 1u);
  ASSERT_EQ(pfade[0]->path.size(), 3u);
  EXPECT_EQ(pfade[0]->path[2].type, karvelo::PdfSegment::Type::Line);
  EXPECT_NUM_NEAR(pfade[0]->path[2].p[0].y, 20, 1e-6);
  EXPECT_EQ(pfade[0]->option, 0);
}

TEST_F(ZeichenkitTest, BraceIsCentredOneMillimetreAboveItsPoint) {
  GeschwungeneKlammer(doc_, qp_, 30, 100, -1, 20);
  auto pfade = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_EQ(pfade.size(), 1u);
  const Rahmen r = Umriss(*pfade[0]);
  EXPECT_NUM_NEAR(r.links, 29.5, 1e-5);  // the nose
  EXPECT_NUM_NEAR(r.rechts, 31, 1e-5);
  EXPECT_NUM_NEAR(r.oben, 89, 1e-5);
  EXPECT_NUM_NEAR(r.unten, 109, 1e-5);
  EXPECT_NUM_NEAR(pfade[0]->lineWidth, 0.15, 1e-6);
  Neu();
  GeschwungeneKlammer(doc_, qp_, 30, 100, 40, 20);
  pfade = OpsOf(Seite(), PdfOpKind::Path);
  ASSERT_EQ(pfade.size(), 2u);
  const Rahmen z = Umriss(*pfade[1]);
  EXPECT_NUM_NEAR(z.rechts, 70.5, 1e-5);  // the closing brace's nose
  EXPECT_NUM_NEAR(z.links, 69, 1e-5);
}

TEST_F(ZeichenkitTest, HatchedPageHasItsTwoFamiliesOfLines) {
  SchraffurLinien(doc_, qp_);
  const auto& page = Seite();
  ASSERT_EQ(OpsOf(page, PdfOpKind::Box).size(), 1u);
  const auto linien = OpsOf(page, PdfOpKind::Line);
  ASSERT_EQ(linien.size(), 89u + 40u);
  EXPECT_NUM_NEAR(linien[88]->y, 193, 1e-9);
  EXPECT_NUM_NEAR(linien[89]->x2, 195, 1e-9);
  EXPECT_NUM_NEAR(linien.back()->y, 273, 1e-9);
  EXPECT_NUM_NEAR(qp_.LineWidth(), 0.1, 1e-9);
}

}  // namespace
