#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Hilfsfunktionen.h"
#include "core/Section.h"
#include "core/Text.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace karvelo;

TEST(ParseDecimal, AcceptsEitherSeparatorAndRejectsGarbage) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      // clang-format off
      {"1,5", true, 1.5},   {"1.5", true, 1.5},      {"-0,25", true, -0.25}, {"1E-5", true, 1e-5},
      {"", false, 0},       {"x", false, 0},         {" 12 ", true, 12},     {"+3", true, 3},
      {"1.000,5", false, 0}, {"1,5x", false, 0},     {"inf", false, 0},      {"nan", false, 0},
      {"-", false, 0},      {",5", true, 0.5},       {"2,5e2", true, 250},   {"1e999", false, 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_EQ(ParseDecimal(c.text, v), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(v, c.ok ? c.value : -99) << c.text;
  }
  float f = 7;
  EXPECT_FALSE(ParseDecimal("1e300", f));  // beyond float
  EXPECT_EQ(f, 7);
}

TEST(ParseIntAndBool, ReportFailureInsteadOfThrowing) {
  int32_t i = 5;
  EXPECT_TRUE(ParseInt("-12", i));
  EXPECT_EQ(i, -12);
  EXPECT_FALSE(ParseInt("1,5", i));
  EXPECT_FALSE(ParseInt("99999999999", i));
  EXPECT_FALSE(ParseInt("", i));
  EXPECT_EQ(i, -12);
  bool b = false;
  for (const char* t : {"-1", "1", "7", "TRUE", "True"}) {
    b = false;
    EXPECT_TRUE(ParseBool(t, b)) << t;
    EXPECT_TRUE(b) << t;
  }
  for (const char* t : {"0", "false", "FALSE"}) {
    b = true;
    EXPECT_TRUE(ParseBool(t, b)) << t;
    EXPECT_FALSE(b) << t;
  }
  EXPECT_FALSE(ParseBool("ja", b));
}

// A whole number as a file may hold it: written with places that are all
// zeros it is that number; a fraction, a separator without places and
// anything else is none.
TEST(ParseWholeNumber, ZeroPlacesAreTheNumberAFractionIsNone) {
  const struct {
    const char* text;
    bool ok;
    int32_t wert;
  } faelle[] = {
      {"12", true, 12},           {"12,0", true, 12},   {"-3.00", true, -3},
      {" 7,0 ", true, 7},         {"-0,0", true, 0},    {"2147483647,0", true, 2147483647},
      {"12,5", false, 0},         {"12,05", false, 0},  {"12,", false, 0},
      {",0", false, 0},           {"-,0", false, 0},    {"1e3", false, 0},
      {"2147483648,0", false, 0}, {"12,0,0", false, 0}, {"", false, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    int32_t n = -99;
    EXPECT_EQ(ParseWholeNumber(f.text, n), f.ok);
    EXPECT_EQ(n, f.ok ? f.wert : -99);
  }
}

TEST(RoundToInt, HalfToEvenWithRangeCheck) {
  int32_t out = 3;
  EXPECT_TRUE(RoundToInt32(160.5, out));
  EXPECT_EQ(out, 160);
  EXPECT_TRUE(RoundToInt32(161.5, out));
  EXPECT_EQ(out, 162);
  EXPECT_FALSE(RoundToInt32(1e12, out));
  EXPECT_FALSE(RoundToInt32(std::nan(""), out));
  EXPECT_EQ(out, 162);
  EXPECT_EQ(RoundToInt32Or(std::numeric_limits<double>::infinity(), -1), -1);
}

TEST(FormatGeneral, FifteenSignificantDigits) {
  EXPECT_EQ(FormatGeneral(12.5, ","), "12,5");
  EXPECT_EQ(FormatGeneral(static_cast<double>(0.1f), ","), "0,100000001490116");
  EXPECT_EQ(FormatGeneral(4000, "."), "4000");
  EXPECT_EQ(FormatGeneral(-0.0, ","), "0");
  EXPECT_EQ(FormatGeneral(0.00001, ","), "0,00001");
  EXPECT_EQ(FormatGeneral(1e-7, ","), "1E-7");
  EXPECT_EQ(FormatGeneral(1.5e20, "."), "1.5E20");
  EXPECT_EQ(FormatGeneral(-196.5, ","), "-196,5");
  EXPECT_EQ(FormatGeneral(0.1 + 0.2, "."), "0.3");
}

// The shortest text that reads back as the float: what the channel element
// writes of its values (a load typed 0,4 is "0,4", not 15 digits of the
// float), laid out as FormatGeneral lays out 15 digits.
TEST(FormatShortest, TheFewestDigitsThatReadBackAsTheFloat) {
  EXPECT_EQ(FormatShortest(0.4f, ","), "0,4");
  EXPECT_EQ(FormatShortest(1.35f, ","), "1,35");
  EXPECT_EQ(FormatShortest(500.4f, "."), "500.4");
  EXPECT_EQ(FormatShortest(-0.3f, ","), "-0,3");
  EXPECT_EQ(FormatShortest(1500.0f, ","), "1500");
  EXPECT_EQ(FormatShortest(1e8f, ","), "100000000");
  EXPECT_EQ(FormatShortest(0.00001f, ","), "0,00001");
  EXPECT_EQ(FormatShortest(1e-7f, ","), "1E-7");
  EXPECT_EQ(FormatShortest(0.0f, ","), "0");
  EXPECT_EQ(FormatShortest(-0.0f, ","), "0");
  // Every text reads back as the float it was written of.
  for (const float x : {0.1f, 1.2f, 3.3333333f, 123456.789f, 16777217.0f, 3.4e38f, 1.17549435e-38f,
                        -2.5e-6f, 7.0e14f, 1.0e15f}) {
    SCOPED_TRACE(x);
    float y = 0;
    ASSERT_TRUE(ParseDecimal(FormatShortest(x, ","), y)) << FormatShortest(x, ",");
    EXPECT_EQ(y, x) << FormatShortest(x, ",");
  }
}

// A decimal is read straight into the float nearest to it, not through the
// double nearest to it: a text just beside the middle between two floats
// reads as the float on its side (through a double it lands on the middle
// and then on the even one). So every text the writer makes of a float
// reads back as that float, "7,038531E-26" included, in the plain reader
// and in a block's reader with or without its rounding to places.
TEST(ParseDecimal, ADecimalReadsAsTheFloatNearestToIt) {
  uint64_t zustand = 117;
  const auto zufall = [&zustand] {
    zustand ^= zustand << 13;
    zustand ^= zustand >> 7;
    zustand ^= zustand << 17;
    return zustand;
  };
  // The middle between a float and the next one is a double; its exact
  // digits, cut after 20 of them, lie below it, and with the last digit
  // raised above it.
  int32_t faelle = 0;
  int32_t falsch = 0;
  for (int32_t n = 0; n < 20000; ++n) {
    const float a = std::bit_cast<float>(static_cast<uint32_t>(zufall() % 0x7F7FFFFFu));
    const float b = std::nextafter(a, std::numeric_limits<float>::infinity());
    const double mitte = (static_cast<double>(a) + static_cast<double>(b)) / 2;
    char buf[1200];
    const auto r = std::to_chars(buf, buf + sizeof buf, mitte, std::chars_format::scientific, 1100);
    ASSERT_EQ(r.ec, std::errc());
    const std::string genau(buf, r.ptr);
    const std::size_t e = genau.find('e');
    const std::string ziffern = genau.substr(0, 22);      // "d." and 20 digits after it
    if (genau.find_first_not_of('0', 22) == e) continue;  // the middle has no more digits
    std::string ueber = ziffern;
    for (std::size_t i = ueber.size(); i-- > 0;) {
      if (ueber[i] == '.') continue;
      if (ueber[i] != '9') {
        ++ueber[i];
        break;
      }
      ueber[i] = '0';
    }
    for (const auto& [text, soll] :
         {std::pair{ziffern + genau.substr(e), a}, std::pair{ueber + genau.substr(e), b}}) {
      for (const char* trenner : {",", "."}) {
        std::string t = text;
        t[1] = *trenner;
        ++faelle;
        float x = 0;
        if (!ParseDecimal(t, x) || x != soll) {
          if (++falsch <= 3) ADD_FAILURE() << t << " read as " << x << ", not " << soll;
        }
        float y = 0;
        if (!Section({"", t}).readFloat(1, y) || y != soll) {
          if (++falsch <= 3) ADD_FAILURE() << t << " read by a block as " << y << ", not " << soll;
        }
      }
    }
  }
  EXPECT_EQ(falsch, 0) << "of " << faelle;
  // Every float's shortest text reads back as it, in the plain reader and
  // in a block's reader that rounds to places where it holds no more.
  std::vector<float> werte{7.038531E-26f};
  for (int32_t n = 0; n < 20000; ++n) {
    const float x = std::bit_cast<float>(static_cast<uint32_t>(zufall()));
    if (std::isfinite(x)) werte.push_back(x);
  }
  for (const float x : werte) {
    for (const char* trenner : {",", "."}) {
      const std::string t = FormatShortest(x, trenner);
      float y = 0;
      ASSERT_TRUE(ParseDecimal(t, y)) << t;
      ASSERT_EQ(y, x) << t;
      ASSERT_EQ(FormatShortest(y, trenner), t);
      y = 0;
      ASSERT_TRUE(Section({"", t}).readFloat(1, y)) << t;
      ASSERT_EQ(y, x) << t;
    }
  }
  float y = 0;
  ASSERT_TRUE(ParseDecimal("7,038531E-26", y));
  EXPECT_EQ(FormatShortest(y, ","), "7,038531E-26");
  ASSERT_TRUE(Section({"", "0,123456789"}, 3).readFloat(1, y));
  EXPECT_EQ(y, 0.123f);
  ASSERT_TRUE(Section({"", "1,5"}, 3).readFloat(1, y));
  EXPECT_EQ(y, 1.5f);
}

TEST(Cp1252, RoundTripOfTheWholeCodePage) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  EXPECT_EQ(Cp1252ToUtf8("\x80\x84\x9F\xE4\xDF"), "\u20AC\u201E\u0178\u00E4\u00DF");
  EXPECT_EQ(Utf8ToCp1252("\u03B1"), "?");  // Greek has no 1252 byte
  EXPECT_TRUE(FitsCp1252("Stra\u00DFe \u20AC"));
  EXPECT_FALSE(FitsCp1252("\u03B1"));
}

TEST(CodePoints, LengthSubstringAndUtf16Order) {
  const std::string s = "Gr\u00F6\u00DFe\u2264";
  EXPECT_EQ(CodePointLength(s), 6u);
  EXPECT_EQ(CodePointSubstr(s, 2, 2), "\u00F6\u00DF");
  EXPECT_EQ(CodePointSubstr(s, 5), "\u2264");
  EXPECT_EQ(CodePointSubstr(s, 10, 3), "");
  EXPECT_LT(CompareUtf16("PK-H1", "PK-H2"), 0);
  EXPECT_EQ(CompareUtf16("a", "a"), 0);
  EXPECT_LT(CompareUtf16("a", "ab"), 0);
  // A supplementary character sorts before U+E000 in UTF-16 order.
  EXPECT_LT(CompareUtf16("\U0001F600", "\uE000"), 0);
}

TEST(Section, NeverReadsOutOfRangeAndLeavesFieldsOnBadLines) {
  const Section s({"12,5", "x", "-1", "7", "Text"});
  EXPECT_EQ(s.line(-1), "");
  EXPECT_EQ(s.line(5), "");
  float f = 3;
  EXPECT_TRUE(s.readFloat(0, f));
  EXPECT_EQ(f, 12.5f);
  EXPECT_FALSE(s.readFloat(1, f));
  EXPECT_FALSE(s.readFloat(99, f));
  EXPECT_EQ(f, 12.5f);
  bool b = false;
  EXPECT_TRUE(s.readBool(2, b));
  EXPECT_TRUE(b);
  int32_t i = 0;
  EXPECT_TRUE(s.readInt(3, i));
  EXPECT_EQ(i, 7);
  EXPECT_EQ(s.sub(3, 100).size(), 2);
  EXPECT_EQ(s.sub(-4, 2).line(0), "12,5");
  EXPECT_EQ(s.sub(10, 2).size(), 0);
  EXPECT_EQ(s.find("Text"), 4);
  EXPECT_EQ(s.find("Text", 5), -1);
}

TEST(Section, DecimalsReadAtThePrecisionTheWriterWrites) {
  const Section s({"5,00015", "1234.5675", "-0,0004", "2,5", "x"}, 3);
  const struct {
    int32_t zeile;
    double erwartet;
  } faelle[] = {{0, 5.0}, {1, 1234.568}, {2, 0.0}, {3, 2.5}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    double d = 99;
    EXPECT_TRUE(s.readDouble(f.zeile, d));
    EXPECT_EQ(d, f.erwartet);
    float x = 99;
    EXPECT_TRUE(s.readFloat(f.zeile, x));
    EXPECT_EQ(x, static_cast<float>(f.erwartet));
  }
  float x = 7;
  EXPECT_FALSE(s.readFloat(4, x));
  EXPECT_EQ(x, 7.0f);
  // Lines taken out keep the rule; a section without it reads as written.
  double d = 0;
  EXPECT_TRUE(s.sub(1, 1).readDouble(0, d));
  EXPECT_EQ(d, 1234.568);
  EXPECT_TRUE(Section({"5,00015"}).readDouble(0, d));
  EXPECT_EQ(d, 5.00015);
}

TEST(PlainText, SplitAndLines) {
  EXPECT_EQ(Split("a;;b", ";").size(), 3u);
  EXPECT_EQ(Split("", ";").size(), 1u);
  EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(ReplaceAll("a.b.c", ".", ","), "a,b,c");
  EXPECT_TRUE(EqualsNoCase("englishEinbauteil", "ENGLISHEINBAUTEIL"));
}

}  // namespace

// A note wrapped to its width keeps each number with its unit: the blank
// between them is a non-breaking one; a word after a number stays apart.
TEST(EinheitenBinden, NumbersKeepTheirUnits) {
  const std::string nb = "\u00A0", wj = "\u2060";
  struct Fall {
    const char* text;
    std::string soll;
  };
  const Fall faelle[] = {
      {"Plattendicke: 120 mm < 142 mm", "Plattendicke: 120" + nb + "mm < 142" + nb + "mm"},
      {"50 cm, 2,5 kN/m², 13 kNcm, 3 m, 10 %, 45 °", "50" + nb + "cm, 2,5" + nb + "kN/" + wj +
                                                         "m², 13" + nb + "kNcm, 3" + nb + "m, 10" +
                                                         nb + "%, 45" + nb + "°"},
      // A unit made of two keeps its slash; other slashes may break.
      {"in kN/m² ein, 24,0 N/mm², kNm/m, Druck/Zug, PK-DS1/2", "in kN/" + wj + "m² ein, 24,0" + nb +
                                                                   "N/" + wj + "mm², kNm/" + wj +
                                                                   "m, Druck/Zug, PK-DS1/2"},
      {"1 mit 2 Ankern, Anker 1 links", "1 mit 2 Ankern, Anker 1 links"},
      // A symbol keeps its index at its comma; a number and a list do
      // without a joiner.
      {"Zeile 588 (c_pe,1 Druck), W_D,k 0,70 kN",
       "Zeile 588 (c_pe," + wj + "1 Druck), W_D," + wj + "k 0,70" + nb + "kN"},
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(karvelo::EinheitenBinden(f.text), f.soll) << f.text;
}
