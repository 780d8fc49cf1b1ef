// The image canvas keeps the pixel conventions the sketches were designed
// for (exclusive right and bottom edges, the end pixel of a line left out,
// arcs counter-clockwise, hatch on a fixed grid, text background from a solid
// brush), and the recorder keeps calls with their state.

#include <gtest/gtest.h>

#include <QImage>

#include "graphics/sketch/ImageCanvas.h"
#include "graphics/sketch/SketchCanvas.h"

namespace {

using karvelo::BrushStyle;
using karvelo::CanvasRecorder;
using karvelo::ImageCanvas;
using karvelo::PenStyle;
namespace farbe = karvelo::farbe;

bool Schwarz(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); }
bool Weiss(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

TEST(ImageCanvasTest, LineLeavesOutItsEndPixel) {
  ImageCanvas c(40, 40);
  c.Clear();
  c.MoveTo(5, 10);
  c.LineTo(15, 10);  // horizontal, right
  c.MoveTo(30, 20);
  c.LineTo(30, 5);  // vertical, up
  c.MoveTo(5, 30);
  c.LineTo(15, 20);  // diagonal
  const QImage& img = c.Image();
  EXPECT_TRUE(Schwarz(img, 5, 10));
  EXPECT_TRUE(Schwarz(img, 14, 10));
  EXPECT_TRUE(Weiss(img, 15, 10));
  EXPECT_TRUE(Weiss(img, 4, 10));
  EXPECT_TRUE(Schwarz(img, 30, 20));
  EXPECT_TRUE(Schwarz(img, 30, 6));
  EXPECT_TRUE(Weiss(img, 30, 5));
  EXPECT_TRUE(Schwarz(img, 5, 30));
  EXPECT_TRUE(Schwarz(img, 14, 21));
  EXPECT_TRUE(Weiss(img, 15, 20));
}

TEST(ImageCanvasTest, RectangleCoversItsBoxWithoutRightAndBottomEdge) {
  ImageCanvas c(30, 30);
  c.Clear();
  c.SetBrushColor(farbe::Rot);
  c.Rectangle(15, 12, 5, 2);  // corners in any order
  const QImage& img = c.Image();
  // Outline on the first and last covered rows and columns.
  EXPECT_TRUE(Schwarz(img, 5, 2));
  EXPECT_TRUE(Schwarz(img, 14, 2));
  EXPECT_TRUE(Schwarz(img, 5, 11));
  EXPECT_TRUE(Schwarz(img, 14, 11));
  EXPECT_TRUE(Schwarz(img, 9, 11));
  EXPECT_TRUE(Weiss(img, 15, 5));
  EXPECT_TRUE(Weiss(img, 9, 12));
  EXPECT_TRUE(Weiss(img, 4, 5));
  // Inside filled with the brush.
  EXPECT_EQ(img.pixel(6, 3), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(13, 10), qRgb(255, 0, 0));
}

TEST(ImageCanvasTest, ClearBrushLeavesTheInsideAndHatchKeepsItsGrid) {
  ImageCanvas c(40, 40);
  c.Clear();
  c.SetBrushColor(farbe::Rot);
  c.Rectangle(0, 0, 40, 40);
  c.SetBrushStyle(BrushStyle::Clear);
  c.Rectangle(5, 5, 20, 20);
  EXPECT_EQ(c.Image().pixel(10, 10), qRgb(255, 0, 0));

  // Grey hatch, then a white hatch over part of it wipes the grey lines
  // there and keeps what lies between them.
  ImageCanvas h(64, 64);
  h.Clear();
  h.SetPenColor(farbe::Weiss);
  h.SetBrushColor(farbe::Grau);
  h.SetBrushStyle(BrushStyle::Cross);
  h.Rectangle(0, 0, 64, 64);
  const QImage& a = h.Image();
  int grau = 0;
  for (int x = 1; x < 63; ++x) grau += a.pixel(x, 30) == qRgb(128, 128, 128) ? 1 : 0;
  EXPECT_GT(grau, 0);
  EXPECT_LT(grau, 62);
  h.SetBrushColor(farbe::Weiss);
  h.Rectangle(0, 0, 64, 64);
  for (int x = 0; x < 64; ++x) {
    for (int y = 0; y < 64; ++y) ASSERT_TRUE(Weiss(h.Image(), x, y)) << x << "," << y;
  }
}

TEST(ImageCanvasTest, ArcRunsCounterClockwiseFromStartToEnd) {
  // Lower half: from the left point to the right point.
  ImageCanvas c(60, 60);
  c.Clear();
  c.Arc(10, 10, 50, 50, 10, 30, 50, 30);
  int oben = 0, unten = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 60; ++y) {
      if (!Schwarz(c.Image(), x, y)) continue;
      (y < 28 ? oben : unten) += (y < 28 || y > 32) ? 1 : 0;
    }
  }
  EXPECT_EQ(oben, 0);
  EXPECT_GT(unten, 40);
  EXPECT_TRUE(Schwarz(c.Image(), 30, 49) || Schwarz(c.Image(), 30, 48));
}

TEST(ImageCanvasTest, TextBackgroundOnlyWithASolidBrush) {
  ImageCanvas c(80, 40);
  c.Clear();
  c.SetBrushColor(farbe::Rot);
  c.SetBrushStyle(BrushStyle::Solid);
  c.SetFontSize(10);
  const karvelo::Size s = c.TextExtent("W");
  EXPECT_GT(s.cx, 5);
  EXPECT_GT(s.cy, 10);
  c.TextOut(2, 2, "W");
  EXPECT_EQ(c.Image().pixel(2, 2), qRgb(255, 0, 0));
  c.SetBrushStyle(BrushStyle::Clear);
  c.TextOut(40, 2, "W");
  EXPECT_TRUE(Weiss(c.Image(), 40, 2));
  // Larger sizes are larger.
  c.SetFontSize(20);
  EXPECT_GT(c.TextExtent("W").cy, s.cy);
  EXPECT_EQ(c.TextExtent("").cx, 0);
}

TEST(ImageCanvasTest, DottedPenLeavesGaps) {
  ImageCanvas c(60, 10);
  c.Clear();
  c.SetPenStyle(PenStyle::Dot);
  c.MoveTo(0, 5);
  c.LineTo(60, 5);
  int schwarz = 0;
  for (int x = 0; x < 60; ++x) schwarz += Schwarz(c.Image(), x, 5) ? 1 : 0;
  EXPECT_GT(schwarz, 20);
  EXPECT_LT(schwarz, 40);
}

TEST(CanvasRecorderTest, KeepsCallsWithTheirStateAndClearResets) {
  CanvasRecorder r(100, 50);
  r.SetPenColor(farbe::Rot);
  r.SetFontSize(14);
  r.Clear();
  EXPECT_EQ(r.State(), karvelo::CanvasState{});
  r.SetPenColor(farbe::Navy);
  r.MoveTo(1, 2);
  r.LineTo(3, 4);
  r.LineTo(5, 6);
  r.SetBrushStyle(BrushStyle::Clear);
  r.Rectangle(10, 20, 5, 6);
  r.TextOut(7, 8, "h");
  r.TextOut(7, 8, "");
  ASSERT_EQ(r.Tabelle(), (std::vector<std::string>{"Clear", "Line 1,2 3,4", "Line 3,4 5,6",
                                                   "Rect 10,20 5,6", "Text 7,8 'h'"}));
  EXPECT_EQ(r.Ops()[1].state.penColor, farbe::Navy);
  EXPECT_EQ(r.Ops()[3].state.brushStyle, BrushStyle::Clear);
  EXPECT_EQ(r.Ops()[0].state.penColor, farbe::Schwarz);
  // Fixed metrics: 0.6 and 1.6 times the size per code point and line.
  r.SetFontSize(10);
  EXPECT_EQ(r.TextExtent("nom"), (karvelo::Size{18, 16}));
  EXPECT_EQ(r.TextExtent("ü"), (karvelo::Size{6, 16}));
}

}  // namespace
