// Checks over every generated part script: names, format, the labels the
// report reads, agreement with the part tables, and drawable geometry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "core/Text.h"
#include "graphics/scripts/GlRecorder.h"
#include "graphics/scripts/GrafikSkript.h"
#include "graphics/scripts/SkriptMasze.h"
#include "model/channel/Schraube.h"
#include "model/panel/Druckschraube.h"
#include "model/panel/Haengezuganker.h"
#include "tests/support/TestSupport.h"

namespace {

// The part model's dimensions the scripts must agree with.
std::unique_ptr<THaengezuganker> Haenger(const char* typ, int n) {
  // Load levels are numbered from 1, so n must lie in 1 to 8: level 1 is "6,0" and level 8 is
  // "70,0". Any other n would read outside the array.
  static const char* const stufen[8] = {"6,0",  "8,5",  "13,5", "16,0",
                                        "22,0", "38,0", "48,0", "70,0"};
  auto h = std::make_unique<THaengezuganker>();
  h->SetAnkertyp(typ);
  h->SetLastStufe(stufen[n - 1]);
  return h;
}
// One nut as the part model gives it. The bounds test compares e / 2 with the largest x of the
// drawing and m with its largest z.
struct MutterMass {
  int D;
  float e, m;
};
// The nut sizes come from the model instead of being written down here, so a change in the part
// table makes the script comparison fail. The list also supplies the nut names in CommaNames.
std::vector<MutterMass> Muttern() {
  std::vector<MutterMass> out;
  for (int d : {8, 10, 12, 16, 20, 24, 27}) {
    TSechskantMutter m;
    m.MaszeSetzen(d);
    out.push_back({d, m.GetDurchmesser(), m.GetDicke()});
  }
  return out;
}
// Sleeve dowel script name and sleeve length of every compression screw with
// a cast-in sleeve.
std::vector<std::pair<std::string, float>> Huelsen() {
  // Walks the type indices 0 to 23 and keeps the screws with a sleeve length above 0. A script
  // name may occur more than once in the result; the bounds test then checks it against each
  // screw's length.
  std::vector<std::pair<std::string, float>> out;
  for (int t = 0; t < 24; ++t) {
    TDruckschraube ds;
    ds.MaszeSetzen(std::to_string(t));
    if (ds.GetHuelse_Laenge() > 0) out.emplace_back(ds.Dateien[1], ds.GetHuelse_Laenge());
  }
  return out;
}

// Builds the names of the decimal comma set: 14 stems for each of 8 levels make 112, 4 diameters
// with K and L make 8, and the 7 nuts bring the total to 127. A new part family has to be added
// here to be covered by the tests below.
std::vector<std::string> CommaNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 8; ++n) {
    const std::string l = std::to_string(n);
    for (const char* stem :
         {"PKH1", "PKH1A", "PKH2", "PKH2A", "PKH1VERB", "PKH1VERBK", "PKH1AVERB", "PKH1AVERBK",
          "PKH2VERB", "PKH2VERBK", "PKH2AVERB", "PKH2AVERBK", "PKHE", "PKHEBW"})
      names.push_back(std::string("GRAFIK3D") + stem + l);
  }
  for (int d : {12, 16, 20, 24})
    for (const char* k : {"K", "L"}) names.push_back("GRAFIK3DHDVM" + std::to_string(d) + k);
  for (const auto& m : Muttern()) names.push_back("GRAFIK3DM" + std::to_string(m.D));
  return names;
}

// The point set has the same names with a leading "P", so this list is twice as long as
// CommaNames: 254 names.
std::vector<std::string> AllNames() {
  std::vector<std::string> names = CommaNames();
  for (const auto& n : CommaNames()) names.push_back("P" + n);
  return names;
}

// The Format test looks for these as plain, case-sensitive substrings of a label's text, so a
// keyword inside a longer word counts as well.
const char* const kKeywords[] = {"Break",   "Poly",    "Quad",   "Line",  "Circle", "CircIn",
                                 "CircOut", "WideArc", "ArcOut", "ArcIn", "Arc"};
// The labels each reader looks for, by the scripts it reads.
std::vector<std::string> MarkersOf(const std::string& name) {
  // The search finds a substring anywhere, so the leading "P" of the point set does not matter but
  // the order of the tests does. The longer name has to come first: PKHEBW also contains PKHE,
  // AVERB contains VERB, and PKH1AVERB1 contains PKH1A and PKH1.
  auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
  if (has("PKHEBW")) return {"Block : Bewehrung"};
  if (has("PKHE"))
    return {"Block : Bolzen", "Quad: Schiene", "Quad: Links", "Quad: winkel",
            "Quad : Links Flaechen Oben"};
  if (has("AVERB")) return {"Quad: Rand Aussen", "Quad: Innenausschnitt", "Block : Rohr"};
  if (has("VERB")) return {"Quad: Links Aussen", "Block : Rohr"};
  if (has("PKH1A") || has("PKH2A")) return {"Block : Oberteil", "Quad : Unterer Schenkel"};
  if (has("PKH1")) return {"Quad : Rueckwand Aussen", "Quad : Rechte Seite"};
  if (has("PKH2"))
    return {"Quad : Profil Schenkel", "Quad : Profil Rueckseite", "Quad : Profil unten Schenkel"};
  // Nuts and sleeve dowels end up here; with no markers, only the keyword rule applies to their
  // labels.
  return {};
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

TEST(GeneratedScripts, EveryNameOfBothSetsExistsAndThePointSetIsTheCommaSetWithPoints) {
  const auto names = CommaNames();
  // Pins the size of the list, so that a stem lost from CommaNames cannot quietly shrink the
  // coverage of the other tests.
  ASSERT_EQ(names.size(), 127u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(karvelo::ResourceExists(name));
    ASSERT_TRUE(karvelo::ResourceExists("P" + name));
    std::string comma(karvelo::OpenResource(name));
    // Every comma in the text is replaced, not only those in numbers, and the result must match
    // the point script byte for byte. A comma in a label would therefore have to be a point in the
    // other set too.
    std::replace(comma.begin(), comma.end(), ',', '.');
    EXPECT_EQ(comma, std::string(karvelo::OpenResource("P" + name)));
  }
}

TEST(GeneratedScripts, Format) {
  for (const auto& name : AllNames()) {
    SCOPED_TRACE(name);
    const std::string_view raw = karvelo::OpenResource(name);
    // CR LF line ends, a final line feed.
    ASSERT_GE(raw.size(), 2u);
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
    // A line feed needs a carriage return before it and a carriage return needs a line feed after
    // it. The index checks treat a lone character at either end of the text as bare instead of
    // reading past it.
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const bool bareLf = raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r');
      const bool bareCr = raw[i] == '\r' && (i + 1 == raw.size() || raw[i + 1] != '\n');
      EXPECT_FALSE(bareLf || bareCr) << "bare line end at " << i;
    }
    const auto lines = GrafikDateiOeffnen(name);
    // Stops here on a short script, because the fixed positions read next, from both the start and
    // the end, need enough lines.
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Start Ausgabe ::");
    EXPECT_EQ(lines[2], "0 :: 0");
    EXPECT_EQ(lines[lines.size() - 2], "  Elemente");
    EXPECT_EQ(lines.back(), "  Insert");
    std::vector<std::string> labels;
    bool inQuad = false;
    // The loop leaves out the three lines at the start and the two at the end that were not part
    // of the body. This also keeps lines[i - 1] and lines[i + 1] in range for the partner checks
    // below.
    for (std::size_t i = 3; i + 2 < lines.size(); ++i) {
      const std::string& l = lines[i];
      SCOPED_TRACE(testing::Message() << "line " << i << ": " << l);
      const bool data = karvelo::IsScriptDataLine(l);
      // Inside a block only data lines are accepted, and the first line of another kind must be
      // the closing QuEnd. An empty line within a block therefore fails, while between blocks it
      // is skipped.
      if (inQuad) {
        if (data) {
          EXPECT_EQ(l.substr(0, 2), "  ");
          EXPECT_EQ(karvelo::ScriptFields(l).size(), 15u);
          continue;
        }
        EXPECT_TRUE(l == "  QuEnd :") << "quad block not closed by QuEnd";
        // The block counts as closed even when the check above failed, so one missing QuEnd does
        // not turn the rest of the script into errors.
        inQuad = false;
        continue;
      }
      if (l.empty()) continue;
      EXPECT_FALSE(data) << "data line outside a quad block";
      if (Has(l, "Block")) {
        ASSERT_EQ(l.rfind("  Block : ", 0), 0u);
        // The label is stored without its two leading blanks, because the markers in MarkersOf are
        // written without them.
        labels.push_back(l.substr(2));
        continue;
      }
      if (Has(l, "Quad")) {
        // Both spellings, with and without a blank before the colon, are allowed and kept as they
        // are, since the markers tell them apart: "Quad: Schiene" would not match "Quad :
        // Schiene".
        const bool spaced = l.rfind("  Quad : ", 0) == 0, compact = l.rfind("  Quad: ", 0) == 0;
        ASSERT_TRUE(spaced || compact);
        labels.push_back(l.substr(2));
        inQuad = true;
        continue;
      }
      // An element line: indented keyword, its partner on the next line.
      ASSERT_EQ(l.substr(0, 2), "  ");
      if (l.rfind("  Circle :", 0) == 0) {
        // The partner may stand before or after, as the same check runs for both lines of a pair.
        EXPECT_TRUE(Has(lines[i + 1], "Circle") || Has(lines[i - 1], "Circle"))
            << "Circle without partner";
      } else if (l.rfind("  Arc :", 0) == 0) {
        EXPECT_TRUE(lines[i + 1].rfind("  Arc :", 0) == 0 || lines[i - 1].rfind("  Arc :", 0) == 0)
            << "Arc without partner";
      } else if (l.rfind("  WideArc :", 0) == 0) {
        EXPECT_TRUE(Has(l, "::1;0;0::")) << "only the x form of WideArc";
      } else {
        EXPECT_TRUE(l.rfind("  CircIn :", 0) == 0 || l.rfind("  CircOut :", 0) == 0)
            << "unexpected line";
      }
    }
    // A block still open when the closing lines begin was never ended by QuEnd.
    EXPECT_FALSE(inQuad);
    // Labels hold no keyword, and no label the report looks for is part of
    // another label.
    for (const auto& label : labels) {
      // Only the text after the first colon is searched; the label's own "Quad" or "Block" would
      // otherwise always be reported.
      const std::string text = label.substr(label.find(':') + 1);
      for (const char* k : kKeywords) EXPECT_FALSE(Has(text, k)) << label << " holds " << k;
      for (const auto& m : MarkersOf(name))
        if (Has(label, m.c_str())) {
          // A marker found in a label must be the whole label. For PKHE, "Quad: Links" is no part
          // of "Quad : Links Flaechen Oben", because the blank before the colon differs; without
          // that blank the shorter marker would match both.
          EXPECT_EQ(label, m) << "marker inside another label";
        }
    }
    // Every element parses.
    const karvelo::ParsedScript parsed = karvelo::ParseScript(lines);
    for (const auto& e : parsed.Elements())
      EXPECT_NE(e.kind, karvelo::ScriptElement::Kind::Dropped);
  }
}

// Compares the direction given by the order of a triangle's corners with the normal recorded at
// each corner. A corner counts as wrong when the two are perpendicular or point to opposite sides.
TEST(GeneratedScripts, EveryFaceIsWoundTowardsItsNormal) {
  for (const auto& name : CommaNames()) {
    SCOPED_TRACE(name);
    karvelo::GlRecorder gl;
    KoordinatenLesen(gl, GrafikDateiOeffnen(name), 1);
    EXPECT_EQ(gl.Faults(), 0);
    const auto tris = gl.Triangles();
    // A script that draws next to nothing would pass the loop below without a single comparison.
    EXPECT_GT(tris.size(), 20u);
    int wrong = 0;
    for (const auto& t : tris) {
      const karvelo::GlVec3 face = karvelo::FaceNormal(t);
      // A triangle collapsed to a line or point has no direction of its own, so its dot product
      // would be about 0 and count as wrong.
      if (karvelo::Length(face) < 1e-12) continue;
      for (int k = 0; k < 3; ++k)
        if (karvelo::Dot(face, t.n[k]) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(GeneratedScripts, CommaAndPointSetsDrawTheSamePicture) {
  for (const auto& name : CommaNames()) {
    SCOPED_TRACE(name);
    karvelo::GlRecorder a, b;
    KoordinatenLesen(a, GrafikDateiOeffnen(name), 1);
    KoordinatenLesen(b, GrafikDateiOeffnen("P" + name), 1);
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(a.Ops().size(), b.Ops().size());
    // Differences are gathered in one flag, so a deviating script gives one failure and not one
    // for each operation. The values are compared exactly, without a tolerance.
    bool gleich = true;
    for (std::size_t i = 0; i < a.Ops().size(); ++i)
      gleich = gleich && a.Ops()[i].kind == b.Ops()[i].kind && a.Ops()[i].v == b.Ops()[i].v;
    EXPECT_TRUE(gleich);
  }
}

// The radius of the first round hole ("CircOut") of a script, in mm.
double Lochradius(const std::string& name) {
  // Only the first matching line counts. A script without a round hole gives 0, which then fails
  // the comparison with the part table.
  for (const auto& l : GrafikDateiOeffnen(name))
    if (l.rfind("  CircOut :", 0) == 0) {
      double r = 0;
      karvelo::ParseDecimal(karvelo::ScriptFields(l)[5], r);
      return r;
    }
  return 0;
}

// Bounds of a drawn script in millimetres.
struct Box {
  // The limits start reversed, so the first vertex replaces both. If nothing is drawn they stay at
  // 1e9 and -1e9.
  double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
};
Box Bounds(const std::string& name) {
  karvelo::GlRecorder gl;
  KoordinatenLesen(gl, GrafikDateiOeffnen(name), 1000);  // MFaktor 1000: millimetres
  Box b;
  for (const auto& p : gl.Primitives())
    for (const auto& v : p.vertices)
      for (int k = 0; k < 3; ++k) {
        b.lo[k] = std::min(b.lo[k], v.scene[k]);
        b.hi[k] = std::max(b.hi[k], v.scene[k]);
      }
  return b;
}

TEST(GeneratedScripts, PartsLieInTheFramesTheViewPlacesThemIn) {
  for (int n = 1; n <= 8; ++n) {
    const std::string l = std::to_string(n);
    SCOPED_TRACE(n);
    // Hanger heads of models 1 and 2 lie in front of the wall (x >= 0);
    // the inserts reach into the panel (x >= 0); the A heads rest on the wall.
    for (const char* stem : {"PKH1", "PKH2", "PKHE"})
      EXPECT_GE(Bounds(std::string("GRAFIK3D") + stem + l).lo[0], -1e-6) << stem;
    // The top of the head must lie at least one sheet thickness above z = 0.
    EXPECT_GE(Bounds("GRAFIK3DPKH1A" + l).hi[2], Haenger("PK-H1A", n)->Blechdicke - 1e-6);
    // Connections hang below the joint; their tube ends where the nut sits.
    for (const char* stem : {"PKH1VERB", "PKH1VERBK", "PKH2AVERB"})
      EXPECT_LE(Bounds(std::string("GRAFIK3D") + stem + l).hi[2], 1e-6) << stem;
    // The reinforcement reaches deep into the panel.
    EXPECT_LT(Bounds("GRAFIK3DPKHEBW" + l).lo[2], -100);
  }
  for (const auto& m : Muttern()) {
    SCOPED_TRACE(m.D);
    const Box b = Bounds("GRAFIK3DM" + std::to_string(m.D));
    // A nut stands on z = 0 and rises by its height m; with its axis at x = 0 it reaches e / 2
    // sideways.
    EXPECT_NUM_NEAR(b.lo[2], 0, 1e-4);
    EXPECT_NUM_NEAR(b.hi[2], m.m, 1e-4);
    EXPECT_NUM_NEAR(b.hi[0], m.e / 2, 1e-4);
  }
  // Each sleeve dowel is as long as the sleeve of every screw that names it.
  for (const auto& [name, laenge] : Huelsen()) {
    SCOPED_TRACE(name);
    const Box b = Bounds(name);
    // The dowel lies along x, starting at 0, so its largest x is its length.
    EXPECT_NUM_NEAR(b.hi[0], laenge, 1e-4);
    EXPECT_NUM_NEAR(b.lo[0], 0, 1e-4);
  }
}

class DimensionReaders : public karvelo::test::GlobalsTest {};

// Reads known parts from both sets and expects the same numbers, which shows that the readers
// accept decimal comma and decimal point. The names are in mixed case here, while the other tests
// use capitals.
TEST_F(DimensionReaders, ExampleValuesOfTheReport) {
  for (const char* set : {"", "P"}) {
    SCOPED_TRACE(set);
    const std::string p = set;
    float Oben = 0, Unten = 0, Tiefe = 0, Breite = 0, BlDicke = 0;
    EXPECT_FALSE(HZ_H1_DatenLaden(Oben, Unten, Tiefe, Breite, BlDicke, p + "Grafik3DPKH11"));
    EXPECT_NUM_NEAR(Oben, 25, 1e-5);
    EXPECT_NUM_NEAR(Unten, -45, 1e-5);
    EXPECT_NUM_NEAR(Tiefe, 22, 1e-5);
    EXPECT_NUM_NEAR(Breite, 20, 1e-5);
    EXPECT_NUM_NEAR(BlDicke, 3, 1e-5);

    float Laenge = 0, Ueberstand = 0, WinkelBreite = 0, WinkelBl = 0;
    EXPECT_FALSE(HZ_H1A_DatenLaden(Laenge, Ueberstand, Breite, BlDicke, WinkelBreite, WinkelBl,
                                   p + "Grafik3DPKH1A1"));
    EXPECT_NUM_NEAR(Laenge, 80, 1e-5);
    EXPECT_NUM_NEAR(BlDicke, 3, 1e-5);
    EXPECT_NUM_NEAR(Ueberstand, 20, 1e-5);
    EXPECT_NUM_NEAR(Breite, 20, 1e-5);
    EXPECT_NUM_NEAR(WinkelBl, 2, 1e-5);
    EXPECT_NUM_NEAR(WinkelBreite, 30, 1e-5);
    // The same reader serves the PKH2A heads; only the width is compared, 55 here against 20 for
    // PKH1A at the same level.
    EXPECT_FALSE(HZ_H1A_DatenLaden(Laenge, Ueberstand, Breite, BlDicke, WinkelBreite, WinkelBl,
                                   p + "Grafik3DPKH2A1"));
    EXPECT_NUM_NEAR(Breite, 55, 1e-5);

    float Abstand = 0, Innen = 0, RAbstand = 0, RLaenge = 0, RDurchmesser = 0, RBlDicke = 0;
    EXPECT_FALSE(HZ_HV_DatenLaden(Abstand, Laenge, Breite, BlDicke, Innen, RAbstand, RLaenge,
                                  RDurchmesser, RBlDicke, p + "Grafik3DPKH1Verb1"));
    EXPECT_NUM_NEAR(BlDicke, 3, 1e-5);
    EXPECT_NUM_NEAR(Breite, 27.5, 1e-5);
    EXPECT_NUM_NEAR(Abstand, 20, 1e-5);
    EXPECT_NUM_NEAR(Innen, 20, 1e-5);
    // Plate and tube end at the same depth: 20 + 85 = 105 and 80 + 25 = 105. The next test demands
    // this for each level.
    EXPECT_NUM_NEAR(Laenge, 85, 1e-5);
    EXPECT_NUM_NEAR(RAbstand, 80, 1e-5);
    EXPECT_NUM_NEAR(RDurchmesser, 16, 1e-5);
    EXPECT_NUM_NEAR(RBlDicke, 3, 1e-5);
    EXPECT_NUM_NEAR(RLaenge, 25, 1e-5);

    float Hoehe = 0, Oeffnung = 0, BolzenD = 0, BolzenL = 0, BKopfD = 0, BKopfH = 0;
    std::vector<TPunkt> koords;
    int32_t Typ = 0;
    EXPECT_FALSE(HZ_HE_DatenLaden(Hoehe, Breite, Oeffnung, BlDicke, BolzenD, BolzenL, BKopfD,
                                  BKopfH, koords, Typ, p + "Grafik3DPKHE1"));
    EXPECT_EQ(Typ, 1);
    EXPECT_NUM_NEAR(Hoehe, 17, 1e-5);
    EXPECT_NUM_NEAR(BolzenD, 8, 1e-5);
    EXPECT_NUM_NEAR(BolzenL, 28, 1e-5);
    EXPECT_NUM_NEAR(BKopfH, 5, 1e-5);
    EXPECT_NUM_NEAR(BKopfD, 16, 1e-5);
    EXPECT_NUM_NEAR(Breite, 19, 1e-5);
    EXPECT_NUM_NEAR(BlDicke, 3, 1e-5);
    EXPECT_NUM_NEAR(Oeffnung, 9, 1e-5);
    EXPECT_EQ(koords.size(), 7u);
    EXPECT_FALSE(HZ_HE_DatenLaden(Hoehe, Breite, Oeffnung, BlDicke, BolzenD, BolzenL, BKopfD,
                                  BKopfH, koords, Typ, p + "Grafik3DPKHE8"));
    EXPECT_EQ(Typ, 2);
    EXPECT_NUM_NEAR(BlDicke, 10, 1e-5);
    EXPECT_NUM_NEAR(Hoehe, 45, 1e-5);
    EXPECT_NUM_NEAR(Breite, 65, 1e-5);
    EXPECT_NUM_NEAR(Oeffnung, 40, 1e-5);
    EXPECT_NUM_NEAR(BolzenL, 87, 1e-5);
    EXPECT_NUM_NEAR(BolzenD, 13, 1e-5);
    EXPECT_NUM_NEAR(BKopfD, 25, 1e-5);
    EXPECT_NUM_NEAR(BKopfH, 8, 1e-5);

    float BewehrungD = 0, BewehrungA = 0, BewehrungH = 0, BewehrungU = 0;
    EXPECT_FALSE(
        HZ_HEB_DatenLaden(BewehrungD, BewehrungA, BewehrungH, BewehrungU, p + "Grafik3DPKHEBW1"));
    EXPECT_NUM_NEAR(BewehrungA, 47, 1e-5);
    EXPECT_NUM_NEAR(BewehrungD, 6, 1e-5);
    // The tolerance is wider here because a float near 332.78 has steps of about 0.00003, too
    // coarse for 1e-5.
    EXPECT_NUM_NEAR(BewehrungU, -332.78, 1e-4);
    EXPECT_NUM_NEAR(BewehrungH, 103.78, 1e-4);
  }
}

// Compares the dimensions read from the scripts with the part model at all eight levels, so a
// change to either side alone is noticed. Where the model has no matching value, relations between
// the dimensions are checked instead.
TEST_F(DimensionReaders, EveryLevelAgreesWithThePartTables) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const auto h1 = Haenger("PK-H1", n), h1a = Haenger("PK-H1A", n);
    const auto h2 = Haenger("PK-H2", n), h2a = Haenger("PK-H2A", n);
    const std::string l = std::to_string(n);
    float Oben = 0, Unten = 0, Tiefe = 0, Breite = 0, BlDicke = 0, LLBreite = 0, LLAbstand = 0;
    EXPECT_FALSE(HZ_H1_DatenLaden(Oben, Unten, Tiefe, Breite, BlDicke, "GRAFIK3DPKH1" + l));
    EXPECT_NUM_NEAR(BlDicke, h1->Blechdicke, 1e-5);
    // The hole's radius has to fit between the middle and the inner face of the side sheet. At
    // level 1 that leaves 20 - 3 = 17 mm.
    EXPECT_GT(Breite - BlDicke, h1->RdlOben / 2);
    EXPECT_NUM_NEAR(h1->RdlOben, h1->RdlUnten, 0);  // the same part serves as the lower one
    EXPECT_NUM_NEAR(Lochradius("GRAFIK3DPKH1" + l), h1->RdlOben / 2, 1e-6);
    EXPECT_NUM_NEAR(Lochradius("GRAFIK3DPKH1A" + l), h1a->RdlOben / 2, 1e-6);
    EXPECT_FALSE(HZ_H2_DatenLaden(Oben, Unten, Tiefe, Breite, BlDicke, LLBreite, LLAbstand,
                                  "GRAFIK3DPKH2" + l));
    EXPECT_NUM_NEAR(BlDicke, h2->Blechdicke, 1e-5);
    EXPECT_NUM_NEAR(LLAbstand, h2->Zwilling / 2, 1e-5);  // the nuts sit Zwilling apart
    // LLBreite and LLAbstand are measured from the middle of the head, hence the halves of the
    // model's full widths.
    EXPECT_NUM_NEAR(LLBreite, h2->LLOben / 2, 1e-5);
    // The outer end of the slot must stay within the half width of the head.
    EXPECT_GT(Breite, LLAbstand + LLBreite);
    EXPECT_LT(Unten, -Oben);

    float Laenge = 0, Ueberstand = 0, WinkelBreite = 0, WinkelBl = 0;
    for (const char* typ : {"PKH1A", "PKH2A"}) {
      EXPECT_FALSE(HZ_H1A_DatenLaden(Laenge, Ueberstand, Breite, BlDicke, WinkelBreite, WinkelBl,
                                     std::string("GRAFIK3D") + typ + l));
      EXPECT_NUM_NEAR(Laenge, h1a->Randabstand, 1e-5)
          << typ;  // the nut sits Randabstand from the joint
      EXPECT_NUM_NEAR(BlDicke, h1a->Blechdicke, 1e-5) << typ;
    }
    // Breite still holds what the loop read last, so this belongs to PKH2A and relies on that type
    // standing last in the list.
    EXPECT_NUM_NEAR(Breite, h2a->Zwilling / 2 + h2a->LLOben / 2 - h2a->RdlOben / 2, 1e-5);

    float Abstand = 0, Innen = 0, RAbstand = 0, RLaenge = 0, RDurchmesser = 0, RBlDicke = 0;
    for (const char* k : {"", "K"}) {
      for (const char* typ : {"PKH1", "PKH2"}) {
        EXPECT_FALSE(HZ_HV_DatenLaden(Abstand, Laenge, Breite, BlDicke, Innen, RAbstand, RLaenge,
                                      RDurchmesser, RBlDicke,
                                      std::string("GRAFIK3D") + typ + "VERB" + k + l));
        EXPECT_NUM_NEAR(RAbstand, h1->Schraubenansatz, 1e-5);
        // Half the outer diameter less the wall gives the tube's inner radius, at level 1 16 / 2 -
        // 3 = 5 mm, and the rod's radius must be smaller.
        EXPECT_GT(RDurchmesser / 2 - RBlDicke,
                  h1->GetDurchmesser() / 2);  // the rod passes the tube
        EXPECT_NUM_NEAR(Abstand + Laenge, RAbstand + RLaenge, 1e-4);
      }
      for (const char* typ : {"PKH1A", "PKH2A"}) {
        EXPECT_FALSE(HZ_HVA_DatenLaden(Abstand, Laenge, Breite, BlDicke, Innen, Oben, RAbstand,
                                       RLaenge, RDurchmesser, RBlDicke,
                                       std::string("GRAFIK3D") + typ + "VERB" + k + l));
        EXPECT_NUM_NEAR(RAbstand, h1a->Schraubenansatz, 1e-5);
        EXPECT_NUM_NEAR(Abstand, 0, 0);
        // With Abstand at 0 the plate's length alone must reach the end of the tube.
        EXPECT_NUM_NEAR(Laenge, RAbstand + RLaenge, 1e-4);
        // The cut-out's half width must exceed the tube's outer radius, or the tube would not fit
        // into it.
        EXPECT_GT(Innen, RDurchmesser / 2);
      }
    }
    float Hoehe = 0, Oeffnung = 0, BolzenD = 0, BolzenL = 0, BKopfD = 0, BKopfH = 0;
    std::vector<TPunkt> koords;
    int32_t Typ = 0;
    EXPECT_FALSE(HZ_HE_DatenLaden(Hoehe, Breite, Oeffnung, BlDicke, BolzenD, BolzenL, BKopfD,
                                  BKopfH, koords, Typ, "GRAFIK3DPKHE" + l));
    EXPECT_EQ(Typ, n <= 5 ? 1 : 2);
    // Ties the type to the script's layout: the bolt block stands at index 8 up to level 5 and
    // must not stand there from level 6 on.
    EXPECT_EQ(GrafikDateiZeilen("GRAFIK3DPKHE" + l)[8] == "  Block : Bolzen", n <= 5);
    // Has to stop the test on failure, since the first and the seventh point are read below.
    ASSERT_EQ(koords.size(), 7u);
    float BewehrungD = 0, BewehrungA = 0, BewehrungH = 0, BewehrungU = 0;
    EXPECT_FALSE(
        HZ_HEB_DatenLaden(BewehrungD, BewehrungA, BewehrungH, BewehrungU, "GRAFIK3DPKHEBW" + l));
    // The bar runs through the lug of the side sheet, whose centre is the
    // middle of the outline's first and last point.
    const float mx = (koords[0].X + koords[6].X) / 2;
    EXPECT_LT(mx, BewehrungA);
    // The bar must reach further down than BewehrungH: at level 1, -332.78 is below -103.78.
    EXPECT_LT(BewehrungU, -BewehrungH);
  }
}

}  // namespace
