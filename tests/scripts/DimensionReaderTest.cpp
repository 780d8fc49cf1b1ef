/*
 * Registers four small scripts as resources and checks what the line reader and the dimension
 * readers make of them. GrafikDateiZeilen turns a resource into lines; the HZ_ readers look for
 * labels in a script and write the values into variables the caller has filled beforehand. Those
 * starting values matter: a field that cannot be read, or a label that is absent, shows up as the
 * caller's number left unchanged. The return value reports a field that did not parse, while a
 * script that ends too early raises an exception.
 */
#include <gtest/gtest.h>

#include "core/Resources.h"
#include "graphics/scripts/SkriptMasze.h"
#include "tests/support/TestSupport.h"

namespace {

using karvelo::ResourceEntry;

// Small scripts of our own, so the reading rules are tested apart from the
// generated part scripts.
const unsigned char kH1[] =
    "Start Ausgabe ::\r\n"
    "  Quad : Rueckwand Aussen\r\n"
    "  0;-10;25::0;10;25::0;10;6::0;-10;6\r\n"
    "  0;-10;6::0;-6;6::0;-6;-6::0;-10;-6\r\n"
    "  0;6;6::0;10;6::0;10;-6::0;6;-6\r\n"
    "  0;-10;-45::0;-10;-6::0;10;-6::0;10;-45\r\n"
    "  QuEnd :\r\n"
    "  Quad : Rechte Seite\r\n"
    "  0;20;0::22;20;0::22;20;-45::0;20;-45\r\n"
    "  22;20;0::22;17;0::22;17;-45::22;20;-45\r\n"
    "  0;20;0::0;17;0::22;17;0::22;20;0\r\n"
    "  0;20;-45::22;20;-45::22;17;-45::0;17;-45\r\n"
    "  0;17;0::0;17;-45::22;17;-45::22;17;0\r\n"
    "  QuEnd :\r\n"
    "  Insert";
// The same with points, one field spoilt and the first label repeated.
const unsigned char kH1Bad[] =
    "  Quad : Rueckwand Aussen\n"
    "  0;-10;x::0;10;25::0;10;6::0;-10;6\n"
    "  0;-10;6::0;-6;6::0;-6;-6::0;-10;-6\n"
    "  0;6;6::0;10;6::0;10;-6::0;6;-6\n"
    "  0;-10;-45.5::0;-10;-6::0;10;-6::0;10;-45\n"
    "  Quad : Rueckwand Aussen\n"
    "  0;-10;x::0;10;25::0;10;6::0;-10;6\n"
    "  0\n"
    "  0\n"
    "  0;-10;-40.25::0;-10;-6::0;10;-6::0;10;-45\n";
const unsigned char kShort[] = "  Quad : Rechte Seite\n  0;20;0\n";
// Without a line feed this text yields no line at all, although it holds a label.
const unsigned char kOneLine[] = "  Quad: Links Aussen";
// Each size is reduced by 1 so that the terminating NUL of the string literal does not count as
// script text.
const ResourceEntry kEntries[] = {
    {"TESTSKRIPTH1", kH1, sizeof kH1 - 1},
    {"TESTSKRIPTH1BAD", kH1Bad, sizeof kH1Bad - 1},
    {"TESTSKRIPTKURZ", kShort, sizeof kShort - 1},
    {"TESTSKRIPTEINEZEILE", kOneLine, sizeof kOneLine - 1},
};
// The registration runs while this constant is initialised; the count must equal the number of
// entries in kEntries.
const bool kRegistered = karvelo::RegisterResources("scripts-test", kEntries, 4);

TEST(GrafikDateiZeilen, FirstLineAtIndexZero) {
  ASSERT_TRUE(kRegistered);
  const auto lines = GrafikDateiZeilen("testskripth1");
  ASSERT_EQ(lines.size(), 14u);  // "  Insert" has no line feed
  EXPECT_EQ(lines[0], "Start Ausgabe ::");
  EXPECT_TRUE(GrafikDateiZeilen("TESTSKRIPTEINEZEILE").empty());
  EXPECT_THROW(GrafikDateiZeilen("KEINSKRIPT"), karvelo::ResourceError);
}

TEST(HZ_H1_DatenLaden, ReadsLabelledFields) {
  float Oben = 0, Unten = 0, Tiefe = 0, Breite = 0, BlDicke = 0;
  EXPECT_FALSE(HZ_H1_DatenLaden(Oben, Unten, Tiefe, Breite, BlDicke, "TestSkriptH1"));
  EXPECT_NUM_NEAR(Oben, 25, 0);
  EXPECT_NUM_NEAR(Unten, -45, 0);
  EXPECT_NUM_NEAR(Tiefe, 22, 0);
  EXPECT_NUM_NEAR(Breite, 20, 0);
  // The side's y values are 20 and 17, which gives a thickness of 3.
  EXPECT_NUM_NEAR(BlDicke, 3, 0);
}

TEST(HZ_H1_DatenLaden, FieldThatDoesNotParseKeepsTheCallersValue) {
  float Oben = 7, Unten = 0, Tiefe = 1, Breite = 2, BlDicke = 3;
  EXPECT_TRUE(HZ_H1_DatenLaden(Oben, Unten, Tiefe, Breite, BlDicke, "TESTSKRIPTH1BAD"));
  // The field reads "x" under both copies of the label, so the 7 set above survives.
  EXPECT_NUM_NEAR(Oben, 7, 0);
  // The repeated label is handled again; its later value wins (point decimals read too).
  EXPECT_NUM_NEAR(Unten, -40.25, 0);
  // This script has no "Rechte Seite" label, so Tiefe keeps its starting value.
  EXPECT_NUM_NEAR(Tiefe, 1, 0);
}

TEST(HZ_H1_DatenLaden, ReferencedLineMissingRaises) {
  float a = 0, b = 0, c = 0, d = 0, e = 0;
  EXPECT_THROW(HZ_H1_DatenLaden(a, b, c, d, e, "TESTSKRIPTKURZ"), karvelo::ScriptRangeError);
}

TEST(HZ_HV_DatenLaden, ScriptWithoutLinesGivesFalseAndInnen50) {
  float Abstand = 1, Laenge = 2, Breite = 3, BlDicke = 4, Innen = 5, RA = 6, RL = 7, RD = 8, RB = 9;
  EXPECT_FALSE(HZ_HV_DatenLaden(Abstand, Laenge, Breite, BlDicke, Innen, RA, RL, RD, RB,
                                "TESTSKRIPTEINEZEILE"));
  // Innen is set to 50 even when there is nothing to read; the other values checked here stay as
  // passed in.
  EXPECT_NUM_NEAR(Innen, 50, 0);
  EXPECT_NUM_NEAR(Abstand, 1, 0);
  EXPECT_NUM_NEAR(RB, 9, 0);
  float Oben = 10;
  EXPECT_FALSE(HZ_HVA_DatenLaden(Abstand, Laenge, Breite, BlDicke, Innen, Oben, RA, RL, RD, RB,
                                 "TESTSKRIPTEINEZEILE"));
  EXPECT_NUM_NEAR(Innen, 50, 0);
  EXPECT_NUM_NEAR(Oben, 10, 0);
}

}  // namespace
