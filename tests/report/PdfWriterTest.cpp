// The PDF writer: its page model on the recorded display list, and real
// files read back with the poppler tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

#include "core/Resources.h"
#include "core/Text.h"
#include "report/PdfInk.h"
#include "report/PdfWriter.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace karvelo {
namespace {

using test::FindText;
using test::OpsOf;
using test::TextOps;

constexpr double kMmPerPt = 25.4 / 72;
// Liberation Sans: ascent 1854, descent -434 of 2048 units per em.
constexpr double kLineEm = (1854.0 + 434.0) / 2048.0;
constexpr double kAscentEm = 1854.0 / 2048.0;

const PdfOp& Last(const PdfWriter& w) { return w.Page(w.CurrentPage()).ops.back(); }

PdfPoint EndOf(const std::vector<PdfSegment>& path) {
  const PdfSegment& s = path.back();
  return s.type == PdfSegment::Type::Curve ? s.p[2] : s.p[0];
}

class PdfWriterTest : public ::testing::Test {
 protected:
  PdfWriterTest() {
    regular_ = w_.AddTrueTypeFont("Arial", 0);
    bold_ = w_.AddTrueTypeFont("Arial [Bold]", 0);
    symbol_ = w_.AddTrueTypeFont("Symbol", 0);
    w_.SelectFont(regular_);
    w_.SetTextSize(10);
  }
  PdfWriter w_;
  int32_t regular_ = 0, bold_ = 0, symbol_ = 0;
};

TEST_F(PdfWriterTest, NewDocumentHasOneA4PortraitPageAndNewPagesTakeTheCurrentSize) {
  PdfWriter w;
  ASSERT_EQ(w.PageCount(), 1);
  EXPECT_EQ(w.Page(1).width, 210);
  EXPECT_EQ(w.Page(1).height, 297);
  w.SetPageSize("A4 Landscape");
  EXPECT_EQ(w.NewPage(), 2);
  EXPECT_EQ(w.Page(2).width, 297);
  EXPECT_EQ(w.Page(2).height, 210);
  w.SetPageSize("A4");
  w.SetPageSize("Letter");  // unknown: unchanged
  EXPECT_EQ(w.Page(2).width, 210);
  EXPECT_EQ(w.Page(1).width, 297);
}

TEST_F(PdfWriterTest, ScaleMultipliesLaterCoordinatesAndLengthsUntilUnitsAreReset) {
  w_.MultiplyScale(0.5);
  w_.MultiplyScale(0.5);
  w_.SetLineWidth(2);
  w_.SetLineDash(4, 8);
  w_.DrawLine(40, 80, 120, 160);
  const PdfOp& line = Last(w_);
  EXPECT_NUM_NEAR(line.x, 10, 1e-12);
  EXPECT_NUM_NEAR(line.y, 20, 1e-12);
  EXPECT_NUM_NEAR(line.x2, 30, 1e-12);
  EXPECT_NUM_NEAR(line.y2, 40, 1e-12);
  EXPECT_NUM_NEAR(line.lineWidth, 0.5, 1e-12);
  ASSERT_EQ(line.dash.size(), 2u);
  EXPECT_NUM_NEAR(line.dash[0], 1, 1e-12);
  EXPECT_NUM_NEAR(line.dash[1], 2, 1e-12);
  w_.DrawCircle(100, 100, 20, 0);
  EXPECT_NUM_NEAR(Last(w_).w, 10, 1e-12);  // diameter on the page

  // Text sizes stay in points; metrics answer in the scaled units.
  const double heightMm = kLineEm * 10 * kMmPerPt;
  EXPECT_NUM_NEAR(w_.GetTextHeight(), heightMm * 4, 1e-9);
  w_.DrawText(40, 40, "Wand");
  EXPECT_EQ(Last(w_).size, 10);
  EXPECT_NUM_NEAR(w_.GetTextWidth("Wand") * 0.25, Last(w_).width, 1e-9);

  w_.SetMeasurementUnits(1);
  EXPECT_EQ(w_.Scale(), 1);
  EXPECT_NUM_NEAR(w_.LineWidth(), 0.5, 1e-12);  // kept at its page size
  w_.DrawLine(40, 80, 120, 160);
  EXPECT_NUM_NEAR(Last(w_).x, 40, 1e-12);
  EXPECT_NUM_NEAR(w_.GetTextHeight(), heightMm, 1e-9);
}

TEST_F(PdfWriterTest, ScaleThatIsNotFiniteOrNotPositiveBecomesTheSmallestScale) {
  for (double f : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(f);
    w_.SetMeasurementUnits(1);
    w_.MultiplyScale(f);
    EXPECT_NUM_NEAR(w_.Scale(), 0.0001, 1e-15);
  }
}

TEST_F(PdfWriterTest, OperationsWithNumbersThatAreNotFiniteAreDroppedAndCounted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  w_.DrawLine(nan, 0, 10, 10);
  w_.DrawBox(0, 0, inf, 10, 0);
  w_.DrawText(10, -inf, "x");
  w_.DrawArc(10, 10, 5, nan, 90, 0, 0);
  w_.DrawImage(0, 0, nan, 1);
  w_.SetLineWidth(nan);
  w_.SetFillColor(0, inf, 0);
  EXPECT_TRUE(w_.Page(1).ops.empty());
  EXPECT_EQ(w_.DroppedOps(), 7);
  EXPECT_EQ(w_.Notes().size(), 7u);
  w_.DrawLine(0, 0, 10, 10);
  EXPECT_EQ(w_.Page(1).ops.size(), 1u);
}

TEST_F(PdfWriterTest, ArcsRunClockwiseFromTwelveOClock) {
  w_.DrawArc(100, 100, 10, 0, 90, 0, 0);
  const PdfOp& arc = Last(w_);
  ASSERT_FALSE(arc.path.empty());
  EXPECT_NUM_NEAR(arc.path.front().p[0].x, 100, 1e-9);  // top
  EXPECT_NUM_NEAR(arc.path.front().p[0].y, 90, 1e-9);
  EXPECT_NUM_NEAR(EndOf(arc.path).x, 110, 1e-9);  // right
  EXPECT_NUM_NEAR(EndOf(arc.path).y, 100, 1e-9);

  // 90 to 270 runs through 6 o'clock: the lower half.
  w_.DrawArc(100, 100, 10, 90, 270, 0, 0);
  const PdfOp& lower = Last(w_);
  for (const PdfSegment& s : lower.path) {
    if (s.type == PdfSegment::Type::Curve) {
      EXPECT_GE(s.p[2].y, 100 - 1e-9);
    }
  }
  EXPECT_NUM_NEAR(EndOf(lower.path).x, 90, 1e-9);

  // A path arc continues from the current point; positive is clockwise.
  struct Case {
    double angle, endX, endY;
  } cases[] = {{90, 110, 100}, {-90, 90, 100}, {180, 100, 110}, {360, 100, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    w_.StartPath(100, 90);
    w_.AddArcToPath(100, 100, c.angle);
    w_.DrawPath(0);
    EXPECT_NUM_NEAR(EndOf(Last(w_).path).x, c.endX, 1e-9);
    EXPECT_NUM_NEAR(EndOf(Last(w_).path).y, c.endY, 1e-9);
  }
  // The Bézier pieces stay on the circle at their midpoints (within 0.03 %).
  w_.DrawCircle(0, 0, 10, 0);
  for (const PdfSegment& s : Last(w_).path) {
    if (s.type != PdfSegment::Type::Curve) continue;
    const PdfSegment* prev = &s - 1;
    const PdfPoint p0 = prev->type == PdfSegment::Type::Curve ? prev->p[2] : prev->p[0];
    const double mx = (p0.x + 3 * s.p[0].x + 3 * s.p[1].x + s.p[2].x) / 8;
    const double my = (p0.y + 3 * s.p[0].y + 3 * s.p[1].y + s.p[2].y) / 8;
    EXPECT_NUM_REL(std::hypot(mx, my), 10, 3e-4);
  }
}

TEST_F(PdfWriterTest, EllipseTakesItsFullWidthAndHeight) {
  w_.DrawEllipse(50, 60, 20, 10, 1);
  const PdfOp& e = Last(w_);
  EXPECT_NUM_NEAR(e.path.front().p[0].y, 55, 1e-9);  // top point: half the height
  w_.DrawEllipticArc(50, 60, 20, 10, -90, 90, 0, 0);
  EXPECT_NUM_NEAR(Last(w_).path.front().p[0].x, 40, 1e-9);
  EXPECT_NUM_NEAR(EndOf(Last(w_).path).x, 60, 1e-9);
}

TEST_F(PdfWriterTest, TextIsPlacedByAlignmentAndMeasuredWithoutKerning) {
  const double wAV = w_.GetTextWidth("AV");
  EXPECT_NUM_NEAR(wAV, w_.GetTextWidth("A") + w_.GetTextWidth("V"), 1e-12);
  EXPECT_EQ(w_.GetTextWidth(""), 0);
  struct Case {
    int32_t align;
    double shift;
  } cases[] = {{0, 0}, {1, wAV / 2}, {2, wAV}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    w_.SetTextAlign(c.align);
    w_.DrawText(100, 50, "AV");
    EXPECT_NUM_NEAR(Last(w_).x, 100 - c.shift, 1e-9);
    EXPECT_NUM_NEAR(Last(w_).y, 50, 1e-12);
  }
  // Rotated text at 90 degrees reads upwards; the alignment shifts along it.
  w_.SetTextAlign(2);
  w_.DrawRotatedText(100, 50, 90, "AV");
  EXPECT_NUM_NEAR(Last(w_).x, 100, 1e-9);
  EXPECT_NUM_NEAR(Last(w_).y, 50 + wAV, 1e-9);
  const size_t before = w_.Page(1).ops.size();
  w_.DrawText(1, 1, "");
  EXPECT_EQ(w_.Page(1).ops.size(), before);
}

TEST_F(PdfWriterTest, SymbolFontDrawsTheGreekLettersItsLatinLettersStandFor) {
  w_.SelectFont(symbol_);
  w_.DrawText(10, 10, "abgDS m=1,5");
  EXPECT_EQ(Last(w_).text, "αβγΔΣ μ=1,5");
  EXPECT_EQ(Last(w_).face, PdfFace::Regular);
  EXPECT_NUM_NEAR(w_.GetTextWidth("a"), w_.GetTextWidth("α"), 1e-12);
  w_.SelectFont(w_.AddTrueTypeFont("Symbol [Bold]", 0));
  w_.DrawText(10, 10, "t");
  EXPECT_EQ(Last(w_).text, "τ");
  EXPECT_EQ(Last(w_).face, PdfFace::Bold);
  EXPECT_EQ(w_.AddTrueTypeFont("Wingdings", 0), 0);
}

TEST_F(PdfWriterTest, TextBoxWrapsAtBlanksAndDrawsOnlyWholeLinesThatFit) {
  const double lh = w_.GetTextHeight();
  const double asc = kAscentEm * 10 * kMmPerPt;
  const double wordW = w_.GetTextWidth("Wort");
  // Room for two words and the blank between, not three.
  const double boxW = 2 * wordW + w_.GetTextWidth(" ") + 0.5;

  struct Case {
    const char* name;
    std::string text;
    double height;
    int32_t option;
    std::vector<std::string> lines;
    double firstBaseline;    // from the box top
    int32_t wrappedWhenCut;  // lines wrapped when some were dropped; 0 = none dropped
  } cases[] = {
      {"top, wraps", "Wort Wort Wort", 10 * lh, 1, {"Wort Wort", "Wort"}, asc, 0},
      {"centred block", "Wort Wort Wort", 10 * lh, 0, {"Wort Wort", "Wort"}, 4 * lh + asc, 0},
      {"cut to whole lines",
       "Wort Wort Wort Wort Wort",
       2.5 * lh,
       1,
       {"Wort Wort", "Wort Wort"},
       asc,
       3},
      {"centred after cut",
       "Wort Wort Wort Wort Wort",
       2.5 * lh,
       0,
       {"Wort Wort", "Wort Wort"},
       0.25 * lh + asc,
       3},
      {"nothing fits", "Wort", 0.9 * lh, 1, {}, 0, 1},
      {"line breaks", "Wort\nWort\r\nWort", 10 * lh, 1, {"Wort", "Wort", "Wort"}, asc, 0},
      {"runs of blanks kept", "Wo  Wort", 10 * lh, 1, {"Wo  Wort"}, asc, 0},
      {"empty line counts", "Wort\n\nWort", 10 * lh, 1, {"Wort", "Wort"}, asc, 0},
      {"trailing blanks dropped", "Wort   ", 10 * lh, 1, {"Wort"}, asc, 0},
      {"negative height", "Wort", -5, 1, {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PdfWriter w;
    w.SelectFont(w.AddTrueTypeFont("Arial", 0));
    w.SetTextSize(10);
    w.DrawTextBox(20, 30, boxW, c.height, c.text, c.option);
    const auto ops = TextOps(w.Page(1));
    ASSERT_EQ(ops.size(), c.lines.size());
    for (size_t i = 0; i < ops.size(); ++i) {
      EXPECT_EQ(ops[i]->text, c.lines[i]);
      EXPECT_NUM_NEAR(ops[i]->x, 20, 1e-9);
    }
    // A box that drops lines says so on its page; one that holds its text
    // does not.
    ASSERT_EQ(w.Page(1).cuts.size(), c.wrappedWhenCut > 0 ? 1u : 0u);
    if (c.wrappedWhenCut > 0) {
      const PdfCutText& k = w.Page(1).cuts[0];
      EXPECT_EQ(k.text, c.text);
      EXPECT_EQ(k.drawn, static_cast<int32_t>(c.lines.size()));
      EXPECT_EQ(k.lines, c.wrappedWhenCut);
      EXPECT_NUM_NEAR(k.left, 20, 1e-9);
      EXPECT_NUM_NEAR(k.top, 30, 1e-9);
    }
    if (!ops.empty()) {
      EXPECT_NUM_NEAR(ops[0]->y, 30 + c.firstBaseline, 1e-9);
      EXPECT_NUM_NEAR(ops.back()->y - ops[0]->y,
                      (std::string(c.name) == "empty line counts" ? 2 : ops.size() - 1) * lh, 1e-9);
    }
  }
}

TEST_F(PdfWriterTest, TextBoxBreaksAWordWiderThanTheBoxByCharacters) {
  const double boxW = w_.GetTextWidth("ABCD") + 0.01;
  w_.DrawTextBox(0, 0, boxW, 100, "ABCDEFGHIJ", 1);
  const auto ops = TextOps(w_.Page(1));
  ASSERT_GE(ops.size(), 3u);
  std::string joined;
  for (const PdfOp* op : ops) {
    EXPECT_LE(op->width, boxW + 1e-9) << op->text;
    joined += op->text;
  }
  EXPECT_EQ(joined, "ABCDEFGHIJ");
  EXPECT_EQ(ops[0]->text, "ABCD");
}

// The lines of a text box as they were found before the width of a line
// was kept as it grows: every candidate line measured anew. A text of
// ordinary length is broken where it always was.
std::vector<std::string> ZeilenNeuGemessen(const PdfWriter& w, const std::string& text,
                                           double breite) {
  std::vector<std::string> zeilen;
  const auto passt = [&](const std::string& t) { return w.GetTextWidth(t) <= breite + 1e-9; };
  const std::string normal =
      karvelo::ReplaceAll(karvelo::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
  for (const std::string& absatz : karvelo::Split(normal, "\n")) {
    std::vector<std::string> teile;
    for (std::size_t i = 0; i < absatz.size();) {
      std::size_t j = i;
      const bool blank = absatz[i] == ' ';
      while (j < absatz.size() && (absatz[j] == ' ') == blank) ++j;
      teile.push_back(absatz.substr(i, j - i));
      i = j;
    }
    std::string zeile, blanks;
    for (const std::string& t : teile) {
      if (t[0] == ' ') {
        blanks += t;
        continue;
      }
      const std::string mit = zeile + blanks + t;
      blanks.clear();
      if (passt(mit)) {
        zeile = mit;
        continue;
      }
      if (!zeile.empty()) zeilen.push_back(zeile);
      std::string wort = t;
      while (!passt(wort)) {
        const std::u32string z = karvelo::Utf8ToUtf32(wort);
        std::size_t n = 1;
        while (n < z.size() && passt(karvelo::Utf32ToUtf8(z.substr(0, n + 1)))) ++n;
        zeilen.push_back(karvelo::Utf32ToUtf8(z.substr(0, n)));
        wort = karvelo::Utf32ToUtf8(z.substr(n));
      }
      zeile = wort;
    }
    if (zeile.empty()) zeile = blanks;
    zeilen.push_back(zeile);
  }
  return zeilen;
}

// A text box keeps the width of the line it builds as that line grows (a
// text of any length is wrapped in one pass) and breaks every text where
// measuring each candidate line anew breaks it: words, runs of blanks,
// paragraphs, words broken by characters, characters of one to four bytes,
// a box narrower than one character, in each face and size.
TEST_F(PdfWriterTest, TextBoxBreaksLinesWhereMeasuringEachLineAnewBreaksThem) {
  const std::string texte[] = {
      "Wohn- und Geschäftshaus Am Markt, Bauabschnitt Nord – Fassade Süd",
      "  Einrückung  mit   Blankfolgen   und Schluss   ",
      "Absatz eins\r\nAbsatz zwei\rAbsatz drei\n\nnach einer Leerzeile",
      "Donaudampfschifffahrtsgesellschaftskapitänswitwe und Ankerschiene",
      "Baufeld 区画 𝔸𝔹ℂ 第二期 Fassade Nordost 🏗 Ende",
      "PK-WA-180/120-3,5-M12 HTA-CE 40/22 Ø 12 · ½",
      "WWWWWWWWWWWWWWWWWWWWWWWW iiiiiiiiiiiiiiiiiiiiiii",
      "",
  };
  for (const int32_t font : {regular_, bold_}) {
    for (const double groesse : {5.0, 8.5, 12.0}) {
      for (const double breite : {1.0, 4.0, 13.5, 30.0, 80.0}) {
        for (const std::string& text : texte) {
          SCOPED_TRACE(text + " / " + std::to_string(breite) + " mm / " + std::to_string(groesse) +
                       " pt");
          PdfWriter w;
          w.SelectFont(w.AddTrueTypeFont(font == bold_ ? "Arial [Bold]" : "Arial", 0));
          w.SetTextSize(groesse);
          const std::vector<std::string> erwartet = ZeilenNeuGemessen(w, text, breite);
          EXPECT_EQ(w.TextBoxLines(breite, text), static_cast<int32_t>(erwartet.size()));
          w.DrawTextBox(10, 10, breite, 1000, text, 1);
          std::vector<std::string> gezeichnet;
          for (const PdfOp* op : TextOps(w.Page(1))) gezeichnet.push_back(op->text);
          std::vector<std::string> ohneLeere;
          for (const std::string& z : erwartet) {
            if (!z.empty()) ohneLeere.push_back(z);
          }
          EXPECT_EQ(gezeichnet, ohneLeere);
        }
      }
    }
  }
}

// The widths of a text's starts are what measuring each start gives, to
// the last bit, with a suffix, in the Symbol style, under a scale; they end
// after the first start wider than the limit.
TEST_F(PdfWriterTest, TheWidthsOfATextsStartsAreTheWidthsOfEachStart) {
  struct Fall {
    const char* name;
    int32_t font;
    double skala;
    std::string text;
    std::string hinten;
  };
  const Fall faelle[] = {
      {"umlauts and signs", regular_, 1, "Überdachung Süd – Ø 12 · ½", ""},
      {"with the ellipsis", bold_, 1, "Baufeld 区画 𝔸𝔹ℂ 第二期", "\u2026"},
      {"Symbol letters", symbol_, 1, "g_M = 1,35 abgD", ""},
      {"scaled", regular_, 0.25, "Nord-Ost/West 40/22", "\u2026"},
      {"empty", regular_, 1, "", "\u2026"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PdfWriter w;
    w.AddTrueTypeFont("Arial", 0);
    w.AddTrueTypeFont("Arial [Bold]", 0);
    w.AddTrueTypeFont("Symbol", 0);
    w.SelectFont(f.font);
    w.SetTextSize(9);
    w.MultiplyScale(f.skala);
    const PdfWriter::TextStarts s = w.GetTextStartWidths(f.text, f.hinten);
    ASSERT_EQ(s.ends.size(), karvelo::CodePointLength(f.text) + 1);
    ASSERT_EQ(s.widths.size(), s.ends.size());
    EXPECT_EQ(s.ends.back(), f.text.size());
    for (std::size_t k = 0; k < s.ends.size(); ++k) {
      EXPECT_EQ(s.widths[k], w.GetTextWidth(f.text.substr(0, s.ends[k]) + f.hinten)) << k;
    }
    // Up to the first start wider than the limit.
    const double bis = s.widths.back() / 2;
    const PdfWriter::TextStarts t = w.GetTextStartWidths(f.text, f.hinten, bis);
    const auto erste = static_cast<std::size_t>(
        std::upper_bound(s.widths.begin(), s.widths.end(), bis) - s.widths.begin());
    EXPECT_EQ(t.widths.size(), std::min(erste + 1, s.widths.size()));
  }
}

// A text wider than the page that runs off it keeps only the characters
// that can put ink on the page (in either orientation), each where it
// stood: left-aligned, right-aligned, centred and turned. A text no wider
// than the page keeps every character, also where it runs over the edge.
TEST_F(PdfWriterTest, ATextRunningOffThePageKeepsOnlyTheCharactersOnIt) {
  std::string lang;
  while (lang.size() < 32767) lang += "Ankerschiene HTA-CE 40/22 Nord-Ost Fördeufer ";
  lang = karvelo::CodePointSubstr(lang, 0, 32767);
  const double em = 10 * kMmPerPt;
  struct Fall {
    const char* name;
    int32_t ausrichtung;
    double winkel;
    double x, y;
  };
  const Fall faelle[] = {
      {"left-aligned", 0, 0, 20, 100},
      {"right-aligned", 2, 0, 190, 100},
      {"centred", 1, 0, 105, 100},
      {"turned upwards", 0, 90, 30, 250},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PdfWriter w;
    w.SelectFont(w.AddTrueTypeFont("Arial", 0));
    w.SetTextSize(10);
    w.SetTextAlign(f.ausrichtung);
    const double ganz = w.GetTextWidth(lang);
    w.DrawRotatedText(f.x, f.y, f.winkel, lang);
    const PdfOp& op = Last(w);
    // One run of the text's characters, far fewer than it has, each where
    // it stood in the whole text: the run begins at the start whose width
    // is its distance from the text's beginning.
    EXPECT_LT(karvelo::CodePointLength(op.text), 400u);
    EXPECT_EQ(op.width, w.GetTextWidth(op.text));
    const double shift = f.ausrichtung == 1 ? ganz / 2 : f.ausrichtung == 2 ? ganz : 0;
    const double a = f.winkel * std::numbers::pi / 180;
    const double anfangX = f.x - shift * std::cos(a), anfangY = f.y + shift * std::sin(a);
    const double vor = (op.x - anfangX) * std::cos(a) - (op.y - anfangY) * std::sin(a);
    const PdfWriter::TextStarts starts = w.GetTextStartWidths(lang);
    const auto k = static_cast<std::size_t>(
        std::lower_bound(starts.widths.begin(), starts.widths.end(), vor - 1e-6) -
        starts.widths.begin());
    ASSERT_LT(k, starts.widths.size());
    EXPECT_NUM_NEAR(starts.widths[k], vor, 1e-6);
    EXPECT_EQ(op.text, lang.substr(starts.ends[k], op.text.size()));
    EXPECT_NUM_NEAR(op.y - anfangY, -vor * std::sin(a), 1e-6);
    const double vorn = vor - shift;
    // Nothing on the page is lost: the run reaches beyond the page's edges
    // (those of the page turned, 297 mm each way) wherever the text does.
    const double start = vorn, ende = vorn + op.width;
    const auto lage = [&](double t) {
      return std::pair{f.x + t * std::cos(a), f.y - t * std::sin(a)};
    };
    for (const double t : {start, ende}) {
      const auto [px, py] = lage(t);
      const bool amRand = px < 0 || px > 297 || py < 0 || py > 297;
      const bool textEnde = std::fabs(t + shift) < 1e-6 || std::fabs(t + shift - ganz) < 1e-6;
      EXPECT_TRUE(amRand || textEnde) << px << " " << py;
      EXPECT_TRUE(px > -3 * em && px < 297 + 3 * em && py > -3 * em && py < 297 + 3 * em);
    }
  }
  const std::string name = "Wohn- und Geschäftshaus Am Markt, Bauabschnitt Nord – Fassade Süd";
  w_.DrawText(60, 100, name);
  EXPECT_EQ(Last(w_).text, name);
  w_.DrawText(300, 100, name);
  EXPECT_EQ(Last(w_).text, name);
}

TEST_F(PdfWriterTest, TextBoxPlacesLinesByAlignment) {
  w_.SetTextAlign(1);
  w_.DrawTextBox(10, 10, 100, 20, "Wort", 1);
  EXPECT_NUM_NEAR(Last(w_).x + Last(w_).width / 2, 60, 1e-9);
  w_.SetTextAlign(2);
  w_.DrawTextBox(10, 10, 100, 20, "Wort", 1);
  EXPECT_NUM_NEAR(Last(w_).x + Last(w_).width, 110, 1e-9);
}

// The ink of a recorded text is measured glyph by glyph with the outlines
// the file embeds: a word's box lies on the glyphs (caps up to the cap
// height, nothing below the baseline without a descender), blanks have none,
// a turned text's box turns with it, and the rendered ink covers a stroke of
// the letter and not the empty space of a counter.
TEST_F(PdfWriterTest, InkOfATextIsWhereItsGlyphsAre) {
  w_.DrawText(10, 50, "HH  x");
  const PdfOp& op = Last(w_);
  const double em = 10 * kMmPerPt;
  const std::vector<PdfBox> words = TextInkBoxes(op);
  ASSERT_EQ(words.size(), 2u);
  // Liberation Sans: H is 1409 units high (cap height), x 1082; no descender.
  EXPECT_NUM_NEAR(words[0].y1, 50, 1e-9);
  EXPECT_NUM_NEAR(words[0].y0, 50 - 1409.0 / 2048 * em, 0.01);
  EXPECT_NUM_NEAR(words[1].y0, 50 - 1082.0 / 2048 * em, 0.01);
  EXPECT_GT(words[0].x0, 10);
  EXPECT_LT(words[0].x1, 10 + w_.GetTextWidth("HH"));
  EXPECT_GT(words[1].x0, 10 + w_.GetTextWidth("HH  "));
  const std::vector<PdfInkGlyph> glyphs = TextInkGlyphs(op);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[1].word, 0);
  EXPECT_EQ(glyphs[2].word, 1);
  // The left stem of the first H is ink, the middle of its upper half is not.
  const PdfBox& h = glyphs[0].box;
  EXPECT_TRUE(GlyphInkCovers(op, glyphs[0], h.x0 + 0.1, (h.y0 + h.y1) / 2));
  EXPECT_FALSE(GlyphInkCovers(op, glyphs[0], (h.x0 + h.x1) / 2, h.y0 + 0.3));
  EXPECT_FALSE(GlyphInkCovers(op, glyphs[0], h.x1 + 1, (h.y0 + h.y1) / 2));

  // Turned by 90 degrees the word reads upwards from its start point.
  w_.DrawRotatedText(100, 100, 90, "HH");
  const std::vector<PdfBox> turned = TextInkBoxes(Last(w_));
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_NUM_NEAR(turned[0].x1, 100, 1e-9);
  EXPECT_NUM_NEAR(turned[0].x0, 100 - 1409.0 / 2048 * em, 0.01);
  EXPECT_LT(turned[0].y1, 100);
  EXPECT_GT(turned[0].y0, 100 - w_.GetTextWidth("HH"));
}

TEST_F(PdfWriterTest, StatePersistsAcrossNewPage) {
  w_.SelectFont(bold_);
  w_.SetTextSize(8.5);
  w_.SetTextUnderline(1);
  w_.SetTextColor(1, 0, 0);
  w_.SetLineWidth(0.7);
  w_.SetLineDashEx("10 3 1 3");
  w_.SetFillColor(0.8, 0.8, 0.8);
  w_.NewPage();
  w_.DrawText(10, 10, "x");
  w_.DrawBox(1, 2, 3, 4, 2);
  const PdfPage& p = w_.Page(2);
  ASSERT_EQ(p.ops.size(), 2u);
  EXPECT_EQ(p.ops[0].face, PdfFace::Bold);
  EXPECT_EQ(p.ops[0].size, 8.5);
  EXPECT_TRUE(p.ops[0].underline);
  EXPECT_EQ(p.ops[0].textColor, (PdfColor{1, 0, 0}));
  EXPECT_EQ(p.ops[1].lineWidth, 0.7);
  EXPECT_EQ(p.ops[1].dash, (std::vector<double>{10, 3, 1, 3}));
  EXPECT_EQ(p.ops[1].fillColor, (PdfColor{0.8, 0.8, 0.8}));
}

TEST_F(PdfWriterTest, DashesOfZeroGiveSolidLines) {
  w_.SetLineDash(2, 2);
  EXPECT_EQ(w_.LineDash().size(), 2u);
  w_.SetLineDash(0, 0);
  EXPECT_TRUE(w_.LineDash().empty());
  w_.SetLineDashEx("1 2");
  w_.SetLineDashEx("0 0");
  EXPECT_TRUE(w_.LineDash().empty());
  w_.SetLineDashEx("1 2");
  w_.SetLineDashEx("");
  EXPECT_TRUE(w_.LineDash().empty());
}

TEST_F(PdfWriterTest, CapturedPageLeavesThePageSequenceAndServesAsFillPattern) {
  PdfWriter w;
  EXPECT_EQ(w.CapturePageEx(1, 1), 0);  // fewer than two pages
  w.NewPage();
  w.DrawLine(0, 0, 10, 10);
  const int32_t id = w.CapturePageEx(w.PageCount(), 1);
  ASSERT_GT(id, 0);
  EXPECT_EQ(w.PageCount(), 1);
  EXPECT_EQ(w.CurrentPage(), 1);
  ASSERT_NE(w.CapturedPage(id), nullptr);
  EXPECT_EQ(w.CapturedPage(id)->ops.size(), 1u);
  w.NewTilingPatternFromCapturedPage("Schraffur", id);
  w.SetFillTilingPattern("Schraffur");
  w.DrawBox(10, 10, 50, 50, 2);
  EXPECT_EQ(w.Page(1).ops.back().fillPattern, id);
  w.SetFillColor(1, 1, 1);
  w.DrawBox(10, 10, 50, 50, 1);
  EXPECT_EQ(w.Page(1).ops.back().fillPattern, 0);
}

// A layout dry run: pages are counted and sized, nothing drawn is kept, and
// the last page can still be taken out as a captured page.
TEST_F(PdfWriterTest, CountingPagesOnlyKeepsNothingDrawn) {
  w_.CountPagesOnly();
  for (int i = 0; i < 10; ++i) {
    w_.NewPage();
    w_.SetPageSize(i % 2 == 0 ? "A4 Landscape" : "A4");
    w_.DrawText(10, 10, "Seite");
    w_.DrawBox(10, 20, 30, 40, 2);
    w_.DrawTextBox(10, 50, 5, 4, "ein Text, der nicht in den Kasten passt", 1);
  }
  EXPECT_EQ(w_.PageCount(), 11);
  EXPECT_EQ(w_.CurrentPage(), 11);
  EXPECT_EQ(w_.DroppedPages(), 9);
  ASSERT_EQ(w_.Pages().size(), 2u);
  EXPECT_EQ(w_.Page(11).width, 210);
  EXPECT_EQ(w_.Page(10).width, 297);
  for (const PdfPage& p : w_.Pages()) {
    EXPECT_TRUE(p.ops.empty());
    EXPECT_TRUE(p.cuts.empty());
  }
  EXPECT_THROW(w_.Page(9), std::out_of_range);
  EXPECT_EQ(w_.CapturePageEx(3, 1), 0);  // no longer held
  w_.NewPage();
  EXPECT_GT(w_.CapturePageEx(w_.PageCount(), 1), 0);
  EXPECT_EQ(w_.PageCount(), 11);
  EXPECT_EQ(w_.CurrentPage(), 11);
  test::TempFolder dir;
  EXPECT_FALSE(w_.SaveToFile((dir.path() / "nie.pdf").string()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(PdfWriterTest, PicturesThatCannotBeDecodedGetIdZero) {
  EXPECT_EQ(w_.AddImageFromStream("", 0), 0);
  EXPECT_EQ(w_.AddImageFromStream("not a picture", 0), 0);
  EXPECT_EQ(w_.AddImageFromStream(std::string("\x89PNG\r\n\x1a\n broken", 16), 0), 0);
  const std::string_view png = OpenResource("HakenPositiv");
  EXPECT_EQ(w_.AddImageFromStream(png.substr(0, png.size() / 2), 0), 0);  // cut off: no abort
  EXPECT_EQ(w_.AddImageFromStream(std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), 0), 0);
  const int32_t id = w_.AddImageFromStream(png, 0);
  EXPECT_GT(id, 0);
  w_.DrawImage(0, 0, 5, 5);  // none selected yet: nothing
  EXPECT_TRUE(OpsOf(w_.Page(1), PdfOpKind::Image).empty());
  w_.SelectImage(id);
  w_.DrawImage(1, 2, 5.5, 5.5);
  ASSERT_EQ(OpsOf(w_.Page(1), PdfOpKind::Image).size(), 1u);
  EXPECT_EQ(Last(w_).image, id);
}

// --- Real files ------------------------------------------------------------------

void DrawEveryOperation(PdfWriter& w) {
  w.SetMeasurementUnits(1);
  w.SetOrigin(1);
  w.SetPageSize("A4");
  const int32_t a = w.AddTrueTypeSubsettedFont("Arial", U"abc", 0);
  const int32_t ab = w.AddTrueTypeSubsettedFont("Arial [Bold]", U"abc", 0);
  const int32_t s = w.AddTrueTypeFont("Symbol", 0);
  const int32_t sb = w.AddTrueTypeFont("Symbol [Bold]", 0);
  const int32_t ai = w.AddTrueTypeFont("Arial [Italic]", 0);
  const int32_t pic = w.AddImageFromStream(OpenResource("WarnungGelb"), 0);
  w.SelectFont(a);
  w.SetTextSize(10);
  w.DrawText(20, 20, "Größe Übermaß äöü ß ≤ ≥ ∞ ∑ Ø ±");
  w.SelectFont(s);
  w.DrawText(20, 30, "abgl");
  w.SelectFont(sb);
  w.DrawText(60, 30, "S");
  w.SelectFont(ab);
  w.SetTextUnderline(1);
  w.DrawText(20, 40, "Unterstrichen");
  w.SetTextUnderline(0);
  w.SelectFont(ai);
  w.SetTextColor(1, 0, 0);
  w.DrawRotatedText(100, 100, 90, "Gedreht");
  w.SetTextColor(0, 0, 0);
  w.SetTextAlign(1);
  w.DrawTextBox(20, 50, 60, 20, "Ein Text in einem Kasten, der umbricht.", 0);
  w.SetTextAlign(0);
  w.SetLineColor(0, 0, 1);
  w.SetLineWidth(0.3);
  w.SetLineDash(0.2, 0.2);
  w.DrawLine(20, 80, 190, 80);
  w.SetLineDashEx("10 3 1 3");
  w.DrawLine(20, 85, 190, 85);
  w.SetLineDash(500, 0.01);
  w.DrawLine(20, 86, 190, 86);
  w.SetLineDash(0, 0);
  w.SetFillColor(0.8, 0.8, 0.8);
  w.DrawBox(20, 90, 30, 10, 2);
  w.DrawCircle(70, 95, 5, 1);
  w.DrawEllipse(90, 95, 10, 6, 0);
  w.DrawArc(110, 95, 5, 0, 90, 1, 2);
  w.DrawEllipticArc(130, 95, 10, 6, -90, 90, 0, 0);
  w.StartPath(150, 90);
  w.AddLineToPath(160, 90);
  w.AddArcToPath(160, 95, 180);
  w.ClosePath();
  w.DrawPath(2);
  w.SelectImage(pic);
  w.DrawImage(20, 110, 5.5, 5.5);
  w.MultiplyScale(0.5);
  w.DrawBox(40, 220, 20, 20, 0);
  w.SetMeasurementUnits(1);
  // A page turned into a pattern, then a landscape page filled with it.
  w.NewPage();
  w.SetLineWidth(0.1);
  for (int i = 0; i < 30; ++i) w.DrawLine(i * 10.0, 0, i * 10.0 + 50, 50);
  const int32_t cap = w.CapturePageEx(w.PageCount(), 1);
  w.NewTilingPatternFromCapturedPage("Schraffur", cap);
  w.NewPage();
  w.SetPageSize("A4 Landscape");
  w.SelectFont(a);
  w.DrawText(20, 20, "Zweite Seite");
  w.SetFillTilingPattern("Schraffur");
  w.DrawBox(20, 30, 100, 40, 2);
  w.CompressContent();
}

TEST(PdfWriterFileTest, TwoPageDocumentWithEveryOperationReadsBack) {
  test::TempFolder dir;
  PdfWriter w;
  DrawEveryOperation(w);
  ASSERT_EQ(w.PageCount(), 2);
  const auto file = dir.path() / "alles.pdf";
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  EXPECT_EQ(w.DroppedOps(), 0);

  const std::string info = test::Squeezed(test::RunPoppler("pdfinfo", "-f 1 -l 2", file));
  EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 1 size: 595.276 x 841.89"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 2 size: 841.89 x 595.276"), std::string::npos) << info;

  EXPECT_NE(info.find("PDF version: 1.5"), std::string::npos) << info;

  // Every face is embedded as a subset with a text map: the "emb", "sub" and
  // "uni" columns all say yes.
  const std::string fonts = test::RunPoppler("pdffonts", "", file);
  for (const std::string name :
       {"+LiberationSans ", "+LiberationSans-Bold ", "+LiberationSans-Italic "}) {
    EXPECT_NE(fonts.find(name), std::string::npos) << name << "\n" << fonts;
  }
  std::istringstream in(fonts);
  std::string line;
  int fontLines = 0;
  while (std::getline(in, line)) {
    if (line.find("LiberationSans") == std::string::npos) continue;
    ++fontLines;
    EXPECT_NE(line.find(" yes yes yes "), std::string::npos) << line;
  }
  EXPECT_GE(fontLines, 3);

  // poppler reads the file without a single warning.
  for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"}) {
    EXPECT_EQ(test::PopplerComplaints(tool, file), "") << tool;
  }

  const std::string text = test::RunPoppler("pdftotext", "-q", file);
  for (const char* part : {"Größe Übermaß äöü ß ≤ ≥ ∞ ∑ Ø ±", "αβγλ", "Σ", "Unterstrichen",
                           "Gedreht", "Zweite Seite"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

TEST(PdfWriterFileTest, DocumentInformationCarriesTitleAuthorCreatorAndDate) {
  test::ScopedGlobals globals;  // program version 3.1.89
  test::TempFolder dir;
  const auto file = dir.path() / "info.pdf";
  PdfWriter w;
  w.DrawLine(10, 10, 20, 20);
  // Without information the file still names its creator and date.
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  std::string info = test::RunPoppler("pdfinfo", "-isodates", file);
  EXPECT_NE(info.find("Creator:         KARVELOstructor 3.1.89\n"), std::string::npos) << info;
  EXPECT_NE(info.find("CreationDate:    20"), std::string::npos) << info;
  EXPECT_EQ(info.find("Title:"), std::string::npos) << info;

  w.SetDocumentInfo({"Statik H\u00E4ngezuganker \u2013 \u03B3-Werte", "Ingenieurb\u00FCro Nord", "",
                     "2026-02-01T10:30:00+01:00"});
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  info = test::RunPoppler("pdfinfo", "-isodates", file);
  for (const char* part :
       {"Title:           Statik H\u00E4ngezuganker \u2013 \u03B3-Werte\n",
        "Author:          Ingenieurb\u00FCro Nord\n", "Creator:         KARVELOstructor 3.1.89\n",
        "CreationDate:    2026-02-01T10:30:00+01\n"}) {
    EXPECT_NE(info.find(part), std::string::npos) << part << "\n" << info;
  }
  // Text that is not well-formed UTF-8 is written as far as it reads.
  w.SetDocumentInfo({std::string("Titel \xFF\x00 Ende", 14), "", "Eigener Ersteller", ""});
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  info = test::RunPoppler("pdfinfo", "", file);
  EXPECT_NE(info.find("Creator:         Eigener Ersteller\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Ende"), std::string::npos) << info;
  EXPECT_EQ(test::PopplerComplaints("pdfinfo", file), "");
}

// Where poppler finds each word of the file against where the writer put it
// and how wide it measured it: layout and drawing use the same font metrics.
TEST(PdfWriterFileTest, TextIsDrawnWhereAndAsWideAsItWasMeasured) {
  test::TempFolder dir;
  PdfWriter w;
  const int32_t regular = w.AddTrueTypeFont("Arial", 0);
  const int32_t bold = w.AddTrueTypeFont("Arial [Bold]", 0);
  const int32_t italic = w.AddTrueTypeFont("Arial [Italic]", 0);
  const int32_t symbol = w.AddTrueTypeFont("Symbol", 0);
  struct Case {
    int32_t font;
    double size;
    int32_t align;
    double x, y;
    const char* text;  // one word as drawn
    const char* drawn;
  } cases[] = {{regular, 10, 0, 20, 30, "Tragf\u00E4higkeitsnachweis", nullptr},
               {bold, 14, 2, 190, 50, "WAVE\u00D8", nullptr},
               {italic, 8.5, 1, 105, 70, "Bemessungswert", nullptr},
               {symbol, 12, 0, 20, 90, "abgDSmt", "\u03B1\u03B2\u03B3\u0394\u03A3\u03BC\u03C4"},
               {regular, 6, 0, 150, 110, "\u2264\u2265\u221E\u00B1", nullptr}};
  std::vector<double> widths;
  for (const Case& c : cases) {
    w.SelectFont(c.font);
    w.SetTextSize(c.size);
    w.SetTextAlign(c.align);
    w.DrawText(c.x, c.y, c.text);
    widths.push_back(w.GetTextWidth(c.text));
  }
  const auto file = dir.path() / "masse.pdf";
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  const std::string words = test::RunPoppler("pdftotext", "-bbox", file);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    const std::string word = std::string(">") + (c.drawn != nullptr ? c.drawn : c.text) + "</word>";
    const std::size_t at = words.find(word);
    ASSERT_NE(at, std::string::npos) << words;
    const std::size_t open = words.rfind("<word ", at);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    ASSERT_EQ(std::sscanf(words.c_str() + open,
                          "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin, &yMin,
                          &xMax, &yMax),
              4);
    const double left = c.x - (c.align == 1 ? widths[i] / 2 : c.align == 2 ? widths[i] : 0);
    // poppler works in points and reads the glyph widths the file rounds.
    EXPECT_NUM_NEAR(xMin * kMmPerPt, left, 0.02);
    EXPECT_NUM_NEAR(xMax * kMmPerPt, left + widths[i], 0.03);
    EXPECT_LT(yMin * kMmPerPt, c.y);
    EXPECT_GT(yMax * kMmPerPt, c.y);
  }
}

// A valid 8 x 8 grey baseline JPEG whose one block holds only a zero DC
// difference (mid-grey), coded with one-symbol Huffman tables.
std::string TinyJpeg() {
  std::string j("\xFF\xD8", 2);
  j += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');
  j += std::string("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
  for (const char table : {'\x00', '\x10'}) {  // DC, then AC: the one code "0" for symbol 0
    j += std::string("\xFF\xC4\x00\x14", 4) + table + '\x01' + std::string(16, '\x00');
  }
  j += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
  j += std::string("\x3F\xFF\xD9", 3);  // DC "0", end of block "0", padding ones
  return j;
}

TEST(PdfWriterFileTest, PicturesPatternsAndShapesRenderAsDrawn) {
  test::TempFolder dir;
  PdfWriter w;
  const int32_t png = w.AddImageFromStream(OpenResource("WarnungGelb"), 0);
  const int32_t jpeg = w.AddImageFromStream(TinyJpeg(), 0);
  ASSERT_GT(png, 0);
  ASSERT_GT(jpeg, 0);
  EXPECT_FALSE(w.Images()[static_cast<std::size_t>(jpeg - 1)].png);
  EXPECT_EQ(w.Images()[static_cast<std::size_t>(jpeg - 1)].width, 8);
  w.SelectImage(jpeg);
  w.DrawImage(20, 20, 40, 40);
  w.SelectImage(png);
  w.DrawImage(70, 20, 40, 40);
  w.DrawImage(120, 20, 0, 40);  // an empty box draws nothing and breaks nothing
  w.SetFillColor(0.8, 0.8, 0.8);
  w.DrawBox(20, 80, 40, 20, 1);
  w.SetLineWidth(0);  // the thinnest line, not none
  w.DrawLine(20, 120, 190, 120);
  w.SetLineWidth(1);
  w.SetLineDash(3, 3);
  w.DrawLine(20, 130, 190, 130);
  w.SetLineDash(0, 0);
  // Hatch lines 5 mm apart on a captured page fill a box and a circle.
  w.NewPage();
  w.SetLineWidth(0.7);
  for (int i = -60; i < 60; ++i) w.DrawLine(i * 5.0, 0, i * 5.0 + 297, 297);
  w.NewTilingPatternFromCapturedPage("Schraffur", w.CapturePageEx(w.PageCount(), 1));
  w.SetFillTilingPattern("Schraffur");
  w.DrawBox(20, 150, 80, 60, 1);
  w.DrawCircle(150, 180, 30, 2);
  const auto file = dir.path() / "bilder.pdf";
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();

  // The JPEG goes in as it is, the PNG as a picture with its transparency.
  const std::string list = test::Squeezed(test::RunPoppler("pdfimages", "-list", file));
  EXPECT_NE(list.find(" image 8 8 gray 1 8 jpeg "), std::string::npos) << list;
  EXPECT_NE(list.find(" smask "), std::string::npos) << list;

  const test::GreyPage g = test::RenderGrey(file, 1, 100);
  ASSERT_GT(g.width, 0);
  EXPECT_NEAR(g.At(40, 40), 128, 3);  // the JPEG's grey
  EXPECT_LT(g.At(90, 52), 160);       // the warning sign's yellow and black
  EXPECT_EQ(g.At(72, 22), 255);       // its transparent corner
  EXPECT_NEAR(g.At(40, 90), 204, 1);  // grey box
  EXPECT_LT(g.At(100, 120.05), 200);  // hairline
  int dark = 0, light = 0;
  for (double x = 20.5; x < 190; x += 0.25) (g.At(x, 130) < 128 ? dark : light)++;
  EXPECT_NEAR(dark, light, 0.1 * (dark + light));  // dashes and gaps of equal length
  int hatchDark = 0, hatchLight = 0, outside = 0;
  for (double x = 22; x < 98; x += 0.25) (g.At(x, 180) < 160 ? hatchDark : hatchLight)++;
  for (double x = 2; x < 18; x += 0.25) outside += g.At(x, 180) < 250;
  EXPECT_GT(hatchDark, 30);          // the hatch lines inside the box ...
  EXPECT_GT(hatchLight, 100);        // ... with room between them
  EXPECT_EQ(outside, 0);             // and nothing outside
  EXPECT_LT(g.At(150, 150.1), 128);  // the circle's outline
  for (const char* tool : {"pdfinfo", "pdftoppm"}) {
    EXPECT_EQ(test::PopplerComplaints(tool, file), "") << tool;
  }
}

// Texts are gathered and drawn together; whatever is drawn after a text and
// meets it must still paint over it, and what is drawn before stays below.
TEST(PdfWriterFileTest, PaintingOrderHoldsWhereTextsAndShapesMeet) {
  test::TempFolder dir;
  PdfWriter w;
  w.SelectFont(w.AddTrueTypeFont("Arial [Bold]", 0));
  w.SetTextSize(30);
  struct Case {
    double angle;
    double y;  // baseline; the texts run from x 20 on
  } cases[] = {{0, 40}, {0, 80}, {90, 200}};
  // 1: a white box drawn after the text hides it.
  w.DrawText(20, cases[0].y, "MMMM");
  w.SetFillColor(1, 1, 1);
  w.DrawBox(18, cases[0].y - 15, 100, 20, 1);
  // 2: a grey box drawn before the text stays below it; a thin line after
  // the text, clear of it, changes nothing.
  w.SetFillColor(0.8, 0.8, 0.8);
  w.DrawBox(18, cases[1].y - 15, 100, 20, 1);
  w.DrawText(20, cases[1].y, "MMMM");
  w.DrawLine(20, cases[1].y + 3, 110, cases[1].y + 3);
  // 3: rotated text upwards, hidden by a white box drawn after it.
  w.DrawRotatedText(40, cases[2].y, 90, "MMMM");
  w.SetFillColor(1, 1, 1);
  w.DrawBox(15, cases[2].y - 80, 30, 85, 1);
  const auto file = dir.path() / "reihenfolge.pdf";
  ASSERT_TRUE(w.SaveToFile(file.string())) << w.LastError();
  const test::GreyPage g = test::RenderGrey(file, 1, 50);
  ASSERT_GT(g.width, 0);
  const auto darkest = [&](double x0, double y0, double x1, double y1) {
    int d = 255;
    for (double x = x0; x <= x1; x += 0.5)
      for (double y = y0; y <= y1; y += 0.5) d = std::min(d, g.At(x, y));
    return d;
  };
  EXPECT_EQ(darkest(18, cases[0].y - 15, 118, cases[0].y + 5), 255);  // hidden
  EXPECT_LT(darkest(20, cases[1].y - 10, 60, cases[1].y - 1), 60);    // the text on grey
  EXPECT_NEAR(g.At(100, cases[1].y - 12), 204, 1);                    // the grey around it
  EXPECT_EQ(darkest(15, cases[2].y - 80, 45, cases[2].y + 5), 255);   // hidden
}

// A document streamed into its file page by page holds two pages at most and
// writes, byte for byte, the file the same document kept whole writes.
TEST(PdfWriterFileTest, StreamedPagesGiveTheFileOfTheDocumentKeptWhole) {
  test::TempFolder dir;
  const auto ganz = dir.path() / "ganz.pdf";
  const auto seitenweise = dir.path() / "seitenweise.pdf";
  const PdfDocumentInfo info{"Titel", "Autor", "", "2026-02-01T10:30:00+01:00"};
  PdfWriter a;
  PdfWriter b;
  ASSERT_TRUE(b.StreamPagesTo(seitenweise.string())) << b.LastError();
  for (PdfWriter* w : {&a, &b}) {
    DrawEveryOperation(*w);
    // More pages that use the picture, the pattern and every face again,
    // and a picture added after pages were written out.
    const int32_t spaet = w->AddImageFromStream(OpenResource("HakenPositiv"), 0);
    for (int i = 0; i < 12; ++i) {
      w->NewPage();
      w->SetPageSize(i % 3 == 0 ? "A4 Landscape" : "A4");
      for (int32_t font = 1; font <= 5; ++font) {
        w->SelectFont(font);
        w->DrawText(20, 20 + 10.0 * font, "Seite " + std::to_string(i) + " \u03B3 \u2264 1,0");
      }
      w->SetFillTilingPattern("Schraffur");
      w->DrawBox(20, 100, 50, 30, 2);
      w->SelectImage(i % 2 == 0 ? 1 : spaet);
      w->DrawImage(100, 100, 10, 10);
      if (w == &b) {
        EXPECT_LE(w->Pages().size(), 2u);
      }
    }
    w->SetDocumentInfo(info);
  }
  EXPECT_EQ(b.PageCount(), a.PageCount());
  EXPECT_EQ(b.DroppedPages(), a.PageCount() - 2);
  EXPECT_THROW(b.Page(1), std::out_of_range);
  EXPECT_FALSE(std::filesystem::exists(seitenweise));  // replaced only when complete
  ASSERT_TRUE(a.SaveToFile(ganz.string())) << a.LastError();
  ASSERT_TRUE(b.SaveToFile(seitenweise.string())) << b.LastError();
  const std::string bytes = test::ReadFile(seitenweise);
  EXPECT_TRUE(bytes == test::ReadFile(ganz));
  const std::string pdfinfo = test::Squeezed(test::RunPoppler("pdfinfo", "", seitenweise));
  EXPECT_NE(pdfinfo.find("Pages: " + std::to_string(a.PageCount())), std::string::npos) << pdfinfo;
  EXPECT_EQ(test::PopplerComplaints("pdftotext", seitenweise), "");
  // Written once; the temporary file is gone.
  EXPECT_FALSE(b.SaveToFile(seitenweise.string()));
  EXPECT_EQ(test::ReadFile(seitenweise), bytes);
  int32_t dateien = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++dateien;
  EXPECT_EQ(dateien, 2);
}

// Until it is saved, a streamed document leaves the file it is meant for as
// it was: freed unsaved, it takes its temporary file with it. One that cannot
// be begun fails its save and creates nothing.
TEST(PdfWriterFileTest, AStreamedDocumentReplacesItsFileOnlyWhenSaved) {
  test::TempFolder dir;
  const auto file = dir.path() / "bericht.pdf";
  std::ofstream(file, std::ios::binary) << "alt";
  {
    PdfWriter w;
    ASSERT_TRUE(w.StreamPagesTo(file.string())) << w.LastError();
    for (int i = 0; i < 5; ++i) {
      w.NewPage();
      w.DrawLine(0, 0, 10, 10);
    }
    EXPECT_EQ(w.DroppedPages(), 4);
    EXPECT_EQ(test::ReadFile(file), "alt");
  }
  EXPECT_EQ(test::ReadFile(file), "alt");
  int32_t dateien = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++dateien;
  EXPECT_EQ(dateien, 1);

  const auto missing = dir.path() / "fehlt" / "bericht.pdf";
  PdfWriter w;
  EXPECT_FALSE(w.StreamPagesTo(missing.string()));
  EXPECT_FALSE(w.LastError().empty());
  w.NewPage();
  w.DrawLine(0, 0, 10, 10);
  EXPECT_FALSE(w.SaveToFile(missing.string()));
  EXPECT_FALSE(w.LastError().empty());
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}

// A report without its text is no report: when fontconfig finds no font the
// streamed save fails and the previous file stays. In a process of its own
// (the fonts are looked up once per process) whose fontconfig knows none.
TEST(PdfWriterFileDeathTest, AMissingFontFailsTheStreamedSave) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        test::TempFolder dir;
        const auto conf = dir.path() / "fonts.conf";
        std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
        ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
        const auto file = dir.path() / "bericht.pdf";
        std::ofstream(file, std::ios::binary) << "alt";
        PdfWriter w;
        w.StreamPagesTo(file.string());
        w.SelectFont(w.AddTrueTypeFont("Arial", 0));
        for (int i = 0; i < 4; ++i) {
          if (i > 0) w.NewPage();
          w.DrawText(20, 20, "Nachweis");
        }
        const bool saved = w.SaveToFile(file.string());
        int32_t dateien = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
          ++dateien;
        const bool ok = !saved && w.LastError().find("font") != std::string::npos &&
                        test::ReadFile(file) == "alt" && dateien == 2;
        if (!ok)
          std::fprintf(stderr, "saved %d, error '%s', files %d\n", saved ? 1 : 0,
                       w.LastError().c_str(), dateien);
        std::filesystem::remove_all(dir.path());
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PdfWriterFileTest, SaveIntoAFolderThatDoesNotExistFailsAndLeavesNothing) {
  test::TempFolder dir;
  PdfWriter w;
  w.DrawLine(0, 0, 10, 10);
  const auto missing = dir.path() / "fehlt";
  EXPECT_FALSE(w.SaveToFile((missing / "bericht.pdf").string()));
  EXPECT_FALSE(w.LastError().empty());
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace karvelo
