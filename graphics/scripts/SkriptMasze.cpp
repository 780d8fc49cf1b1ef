/*
 * Takes dimensions out of drawing scripts as plain numbers. The loaders share one pattern:
 * GrafikDateiZeilen fetches the lines, Scan looks for label texts, and the handler of a label
 * reads fields at fixed distances below it through Fields, so a line inserted into a script block
 * shifts what is read. They return true when a field did not parse and false otherwise, also for
 * an empty script. A missing line or field raises instead. Apart from presets, an output whose
 * label does not occur keeps the caller's value.
 */
#include "graphics/scripts/SkriptMasze.h"

#include <cmath>
#include <functional>

#include "core/Resources.h"
#include "core/Text.h"
#include "graphics/scripts/GrafikSkript.h"

std::vector<std::string> GrafikDateiZeilen(std::string_view DateiPfad) {
  std::vector<std::string> lines = GrafikTextZeilen(karvelo::OpenResource(DateiPfad));
  // Element 0 is the empty one GrafikTextZeilen starts with, so there is something to erase even
  // for an empty text; afterwards index 0 is the first line.
  lines.erase(lines.begin());
  return lines;
}

namespace {

using karvelo::ScriptRangeError;

// Reads fields of lines below a label; remembers whether any did not parse.
class Fields {
 public:
  explicit Fields(const std::vector<std::string>& lines) : lines_(lines) {}

  // Field k of line i; false (and the fault noted) when it does not parse.
  bool Get(std::size_t i, std::size_t k, float& out) {
    const std::string& field = Field(i, k);
    float v = 0;
    if (!karvelo::ParseDecimal(field, v)) {
      // out keeps its old value; the loader goes on with the other fields and reports the failure
      // at the end through Failed().
      failed_ = true;
      return false;
    }
    out = v;
    return true;
  }
  // Strictly: a field that does not parse raises.
  float Strict(std::size_t i, std::size_t k) {
    float v = 0;
    if (!karvelo::ParseDecimal(Field(i, k), v))
      throw karvelo::ScriptFormatError("drawing script: not a number in line " +
                                       std::to_string(i + 1));
    return v;
  }
  bool Failed() const { return failed_; }

 private:
  // Splits the line anew and returns a reference into cache_; the next call refills it, so a field
  // has to be used before another is fetched. Missing lines and fields raise here, for Get and
  // Strict alike; the messages count lines from 1.
  const std::string& Field(std::size_t i, std::size_t k) {
    if (i >= lines_.size())
      throw ScriptRangeError("drawing script: line " + std::to_string(i + 1) + " missing");
    cache_ = karvelo::ScriptFields(lines_[i]);
    if (k >= cache_.size())
      throw ScriptRangeError("drawing script: line " + std::to_string(i + 1) + " has no field " +
                             std::to_string(k));
    return cache_[k];
  }
  const std::vector<std::string>& lines_;
  std::vector<std::string> cache_;
  bool failed_ = false;
};

struct Marker {
  const char* text;
  std::function<void(std::size_t)> handle;
};

// Goes through the lines; for each line the first label it contains is
// handled, later occurrences replacing earlier values.
void Scan(const std::vector<std::string>& lines, const std::vector<Marker>& markers) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const Marker& m : markers) {
      // The text is matched as a substring, so indentation before a label does not matter, but
      // "Quad :" and "Quad:" are different labels. The handler gets the index of the label line,
      // not of its data.
      if (lines[i].find(m.text) != std::string::npos) {
        m.handle(i);
        break;
      }
    }
  }
}

}  // namespace

bool HZ_H1_DatenLaden(float& Oben, float& Unten, float& Tiefe, float& Breite, float& BlDicke,
                      std::string_view DateiPfad) {
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  Fields F(lines);
  Scan(lines, {{"Quad : Rueckwand Aussen",
                [&](std::size_t i) {
                  F.Get(i + 1, 2, Oben);
                  F.Get(i + 4, 2, Unten);
                }},
               {"Quad : Rechte Seite", [&](std::size_t i) {
                  F.Get(i + 2, 0, Tiefe);
                  F.Get(i + 2, 1, Breite);
                  // BlDicke is a difference of field 1 in two lines: 60 in line i + 1 and 55 in
                  // line i + 5 leave 5.
                  F.Get(i + 1, 1, BlDicke);
                  float v;
                  if (F.Get(i + 5, 1, v)) BlDicke -= v;
                }}});
  return F.Failed();
}

bool HZ_H1A_DatenLaden(float& Laenge, float& Ueberstand, float& Breite, float& BlDicke,
                       float& WinkelBreite, float& WinkelBl, std::string_view DateiPfad) {
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  Fields F(lines);
  float v;
  Scan(lines, {{"Block : Oberteil",
                [&](std::size_t i) {
                  const bool arc =
                      i + 1 < lines.size() && lines[i + 1].find("Arc") != std::string::npos;
                  // Two layouts of the block are told apart by the line under the label: with an
                  // Arc there the dimensions stand 49 lines below the label, otherwise 10.
                  const std::size_t k = arc ? 49 : 10;
                  if (F.Get(i + k, 1, v)) Laenge = std::fabs(v);
                  F.Get(i + k, 3, BlDicke);
                  F.Get(i + k, 5, Ueberstand);
                  // Field 5 has just been read into Ueberstand and serves as Breite too; the arc
                  // layout has a value of its own in field 2.
                  if (!arc)
                    Breite = Ueberstand;
                  else if (F.Get(i + k, 2, v))
                    Breite = std::fabs(v);
                }},
               {"Quad : Unterer Schenkel", [&](std::size_t i) {
                  if (F.Get(i + 1, 0, v)) WinkelBl = std::fabs(v);
                  if (F.Get(i + 1, 2, v)) WinkelBreite = std::fabs(v);
                }}});
  return F.Failed();
}

bool HZ_H2_DatenLaden(float& Oben, float& Unten, float& Tiefe, float& Breite, float& BlDicke,
                      float& LLBreite, float& LLAbstand, std::string_view DateiPfad) {
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  Fields F(lines);
  float v, w;
  Scan(lines, {{"Quad : Profil Schenkel",
                [&](std::size_t i) {
                  if (F.Get(i + 1, 1, v)) Breite = std::fabs(v);
                  // If field 2 does not parse, v does not hold it but an earlier value; top keeps
                  // that from entering BlDicke.
                  const bool top = F.Get(i + 1, 2, v);
                  if (top) Oben = std::fabs(v);
                  if (F.Get(i + 1, 10, w) && top) BlDicke = std::fabs(v - w);
                }},
               {"Quad : Profil Rueckseite",
                [&](std::size_t i) {
                  float a = 0, b = 0;
                  const bool haveA = F.Get(i + 1, 1, a);
                  if (haveA) LLAbstand = std::fabs(a);
                  if (F.Get(i + 2, 1, b) && haveA) {
                    // a and b are the two ends of a span, and LLBreite is half its length. For -50
                    // and -20 that is 15, and LLAbstand becomes 50 - 15 = 35, the distance of the
                    // middle.
                    LLBreite = std::fabs(a - b) / 2;
                    LLAbstand -= LLBreite;
                  }
                }},
               {"Quad : Profil unten Schenkel", [&](std::size_t i) {
                  F.Get(i + 1, 0, Tiefe);
                  F.Get(i + 2, 2, Unten);
                }}});
  return F.Failed();
}

bool HZ_HV_DatenLaden(float& Abstand, float& Laenge, float& Breite, float& BlDicke, float& Innen,
                      float& RAbstand, float& RLaenge, float& RDurchmesser, float& RBlDicke,
                      std::string_view DateiPfad) {
  // Preset before the file is read, so it also holds for an empty script or one without the label.
  Innen = 50;
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  Fields F(lines);
  float v;
  Scan(lines, {{"Quad: Links Aussen",
                [&](std::size_t i) {
                  if (F.Get(i + 2, 0, v)) BlDicke = std::fabs(v) * 2;
                  if (F.Get(i + 2, 2, v)) Abstand = std::fabs(v);
                  if (F.Get(i + 2, 1, v)) Breite = std::fabs(v);
                  if (F.Get(i + 3, 5, v)) Innen = std::fabs(v);
                  // Abstand has to be read first: 20 there and 120 here give a Laenge of 100.
                  if (F.Get(i + 7, 2, v)) Laenge = std::fabs(v) - Abstand;
                }},
               {"Block : Rohr", [&](std::size_t i) {
                  if (F.Get(i + 1, 3, v)) RAbstand = std::fabs(v);
                  if (F.Get(i + 1, 5, v)) {
                    RDurchmesser = std::fabs(v) * 2;
                    // Starts as the outer radius and has the inner one taken off below: 30 and 27
                    // give RDurchmesser 60 and RBlDicke 3.
                    RBlDicke = std::fabs(v);
                  }
                  if (F.Get(i + 2, 5, v)) RBlDicke -= std::fabs(v);
                  if (F.Get(i + 3, 3, v)) RLaenge = std::fabs(v) - RAbstand;
                }}});
  return F.Failed();
}

bool HZ_HVA_DatenLaden(float& Abstand, float& Laenge, float& Breite, float& BlDicke, float& Innen,
                       float& Oben, float& RAbstand, float& RLaenge, float& RDurchmesser,
                       float& RBlDicke, std::string_view DateiPfad) {
  Innen = 50;
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  Fields F(lines);
  float v;
  Scan(lines, {{"Quad: Rand Aussen",
                [&](std::size_t i) {
                  // BlDicke is again a difference, 10 in line i + 1 less 4 in line i + 3 being 6,
                  // whereas Abstand is fixed at 0 for this script.
                  F.Get(i + 1, 0, BlDicke);
                  if (F.Get(i + 1, 2, v)) Laenge = std::fabs(v);
                  if (F.Get(i + 3, 0, v)) BlDicke -= v;
                  F.Get(i + 3, 1, Breite);
                  Abstand = 0;
                }},
               {"Quad: Innenausschnitt",
                [&](std::size_t i) {
                  if (F.Get(i + 1, 1, v)) Innen = std::fabs(v);
                  if (F.Get(i + 1, 2, v)) Oben = std::fabs(v);
                }},
               {"Block : Rohr", [&](std::size_t i) {
                  // The same reading as in HZ_HV_DatenLaden, one line further down.
                  if (F.Get(i + 2, 3, v)) RAbstand = std::fabs(v);
                  if (F.Get(i + 2, 5, v)) {
                    RDurchmesser = std::fabs(v) * 2;
                    RBlDicke = std::fabs(v);
                  }
                  if (F.Get(i + 3, 5, v)) RBlDicke -= std::fabs(v);
                  if (F.Get(i + 4, 3, v)) RLaenge = std::fabs(v) - RAbstand;
                }}});
  return F.Failed();
}

bool HZ_HE_DatenLaden(float& Hoehe, float& Breite, float& Oeffnung, float& BlDicke, float& BolzenD,
                      float& BolzenL, float& BKopfD, float& BKopfH,
                      std::vector<TPunkt>& BlechKoords, int32_t& Typ, std::string_view DateiPfad) {
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  // The whole ninth line is compared, leading blanks included, after the size test that makes
  // index 8 valid. Typ then selects the set of labels and offsets.
  Typ = lines.size() > 8 && lines[8] == "  Block : Bolzen" ? 1 : 2;
  Fields F(lines);
  float v;
  struct Ref {
    std::size_t line, a, b;
  };
  // A Ref gives a line below the label and two field numbers in it. The seven points are gathered
  // in pts and moved over at the end, so a field that raises leaves BlechKoords as it was. The
  // second coordinate is negated.
  auto outline = [&](std::size_t i, const Ref(&refs)[7]) {
    std::vector<TPunkt> pts;
    for (const Ref& r : refs)
      pts.push_back({F.Strict(i + r.line, r.a), -F.Strict(i + r.line, r.b), 0});
    BlechKoords = std::move(pts);
  };
  if (Typ == 1) {
    Scan(lines, {{"Block : Bolzen",
                  [&](std::size_t i) {
                    // The order matters, since these values build on each other: fields of 10, 60
                    // and 68 give Hoehe 10, BolzenL 50 and BKopfH 8.
                    F.Get(i + 2, 3, Hoehe);
                    if (F.Get(i + 2, 5, v)) BolzenD = v * 2;
                    if (F.Get(i + 3, 3, v)) BolzenL = v - Hoehe;
                    if (F.Get(i + 5, 3, v)) BKopfH = v - Hoehe - BolzenL;
                    if (F.Get(i + 5, 5, v)) BKopfD = v * 2;
                  }},
                 {"Quad: Schiene",
                  [&](std::size_t i) {
                    F.Get(i + 5, 2, Breite);
                    F.Get(i + 9, 0, BlDicke);
                    F.Get(i + 10, 2, Oeffnung);
                  }},
                 {"Quad: Links", [&](std::size_t i) {
                    outline(i, {{9, 8, 10},
                                {8, 12, 14},
                                {7, 0, 2},
                                {7, 4, 6},
                                {7, 8, 10},
                                {7, 12, 14},
                                {8, 4, 6}});
                  }}});
  } else {
    Scan(lines, {{"Quad: winkel",
                  [&](std::size_t i) {
                    if (F.Get(i + 1, 0, v)) BlDicke = std::fabs(v / 2);
                    if (F.Get(i + 1, 2, v)) Hoehe = std::fabs(v);
                    if (F.Get(i + 2, 0, v)) Breite = std::fabs(v);
                    if (F.Get(i + 9, 2, v)) Oeffnung = std::fabs(v);
                  }},
                 {"Block : Bolzen",
                  [&](std::size_t i) {
                    // Uses BlDicke from the "Quad: winkel" handler, so that label has to stand
                    // above this one in the script. With BlDicke 5, values of 55 and 63 give
                    // BolzenL 50 and BKopfH 8.
                    if (F.Get(i + 2, 3, v)) BolzenL = v - BlDicke;
                    if (F.Get(i + 2, 5, v)) BolzenD = v * 2;
                    if (F.Get(i + 5, 5, v)) BKopfD = v * 2;
                    if (F.Get(i + 6, 3, v)) BKopfH = v - BlDicke - BolzenL;
                  }},
                 {"Quad : Links Flaechen Oben", [&](std::size_t i) {
                    outline(i, {{18, 12, 14},
                                {4, 12, 14},
                                {2, 0, 2},
                                {2, 4, 6},
                                {2, 8, 10},
                                {4, 8, 10},
                                {19, 12, 14}});
                  }}});
  }
  return F.Failed();
}

bool HZ_HEB_DatenLaden(float& BewehrungD, float& BewehrungA, float& BewehrungH, float& BewehrungU,
                       std::string_view DateiPfad) {
  const auto lines = GrafikDateiZeilen(DateiPfad);
  if (lines.empty()) return false;
  Fields F(lines);
  float v;
  Scan(lines, {{"Block : Bewehrung", [&](std::size_t i) {
                  F.Get(i + 1, 1, BewehrungA);
                  // Field 5 is doubled, so 4 gives BewehrungD 8; BewehrungH drops the sign of its
                  // field, while BewehrungA and BewehrungU keep theirs.
                  if (F.Get(i + 1, 5, v)) BewehrungD = v * 2;
                  F.Get(i + 1, 3, BewehrungU);
                  if (F.Get(i + 3, 3, v)) BewehrungH = std::fabs(v);
                }}});
  return F.Failed();
}
