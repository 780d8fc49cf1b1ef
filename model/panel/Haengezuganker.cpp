/*
 * Sizes a hanger from its load, air gap and type, judges it against the panel, and writes it to
 * and reads it from numbered text lines. MaszeSetzen is the centre: it picks the level, copies
 * that level's table row into the members and derives height, angle and forces from it. The
 * setters for level and type, DefaultDetailName and Laden store their input and then call it,
 * while SetLast updates the forces at the angle already found. Checks and utilisations read what
 * these calls left behind. A channel as built-in part brings its own limits, from the VKA member
 * that SetEinbauteil dimensions.
 */
#include "model/panel/Haengezuganker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

constexpr double kGrad = std::numbers::pi / 180.0;

// One row per level, copied into the members by MaszeSetzen. The text is a key as well as a label:
// GesetzteLast is compared with it exactly, stored in the saved block and built into part names,
// so changing a text stops saved levels from being recognised. The rows must stay in ascending
// order of zul, because the choice by load takes the first level that carries.
struct Stufe {
  const char* text;
  float zul, durchmesser, blechdicke, randabstand, zwilling, schraubenansatz, lversatz, minPosX,
      minPosY, minUnten, minBetondicke, minWandabstand;
  const char* mutter1;
  const char* mutter2;
};

// clang-format off
const Stufe kStufen[PKH_Stufen] = {
  {"6,0",   6, 8,  3,  80, 100,  80, 2, 110,  50, 385,  70,  60, "8",  "10"},
  {"8,5", 8.5f, 10, 4,  85, 100,  90, 2, 125, 100, 385,  70,  60, "10", "12"},
  {"13,5", 13.5f, 12, 4, 85, 115, 95, 2, 125, 125, 390,  80,  60, "12", "16"},
  {"16,0", 16, 16, 5,  90, 115, 115, 2, 175, 175, 440,  80,  60, "16", "16"},
  {"22,0", 22, 16, 5,  90, 130, 115, 2, 200, 200, 575,  90,  60, "16", "16"},
  {"38,0", 38, 20, 6, 125, 150, 140, 3, 200, 200, 680, 100,  70, "20", "20"},
  {"48,0", 48, 24, 8, 160, 180, 180, 4, 225, 225, 735, 115, 100, "24", "20"},
  {"70,0", 70, 27, 10, 180, 205, 220, 4, 225, 225, 855, 125, 110, "27", "24"},
};

// Hole diameters, slot length and dowel text for one level. The outer index of the table below is
// the gruppe that MaszeSetzen derives from the type, so the four groups cannot be reordered on
// their own. A langloch of 0 stands in the groups of the types with "1".
struct Loecher {
  float oben, unten, langloch;
  const char* duebel;
};

// Groups: types containing "1A", "2A", then other "1", other "2".
const Loecher kLoecher[4][PKH_Stufen] = {
  {{12, 12, 0, "FAZ II 10/10 A4"}, {12, 14, 0, "FAZ II 10/10 A4"},
   {14, 18, 0, "FAZ II 12/10 A4"}, {14, 18, 0, "FAZ II 12/10 A4"},
   {14, 22, 0, "FAZ II 12/10 A4"}, {18, 22, 0, "FAZ II 16/25 A4"},
   {18, 22, 0, "FAZ II 16/25 A4"}, {22, 26, 0, "FAZ II 20/30 A4"}},
  {{10, 12, 20, "2x FAZ II 8/10 A4"}, {10, 14, 20, "2x FAZ II 8/10 A4"},
   {12, 18, 20, "2x FAZ II 10/10 A4"}, {12, 18, 20, "2x FAZ II 10/10 A4"},
   {12, 22, 20, "2x FAZ II 10/10 A4"}, {14, 22, 40, "2x FAZ II 12/10 A4"},
   {18, 22, 40, "2x FAZ II 16/25 A4"}, {18, 26, 40, "2x FAZ II 16/25 A4"}},
  {{12, 12, 0, "FAZ II 10/10 A4"}, {14, 14, 0, "FAZ II 12/10 A4"},
   {18, 18, 0, "FAZ II 16/25 A4"}, {18, 18, 0, "FAZ II 16/25 A4"},
   {22, 22, 0, "FAZ II 20/30 A4"}, {22, 22, 0, "FHB II-AS M20x170/50 A4"},
   {22, 22, 0, "FHB II-AL M20x210/50 A4"}, {26, 26, 0, "FHB II-AL M24x210/50 A4"}},
  {{10, 12, 20, "2x FAZ II 8/10 A4"}, {12, 14, 20, "2x FAZ II 10/10 A4"},
   {14, 18, 25, "2x FAZ II 12/10 A4"}, {14, 18, 25, "2x FAZ II 12/10 A4"},
   {18, 22, 30, "2x FAZ II 16/25 A4"}, {18, 22, 40, "2x FAZ II 16/25 A4"},
   {18, 22, 40, "2x FHB II-AL M16x125/30 A4"}, {22, 26, 60, "2x FHB II-AL M20x170/50 A4"}},
};
// clang-format on

// The four hanger types; the choice by load and the tables read their
// letters ("A", "2"), so a text such as "pk-h1a" would count as "PK-H1".
constexpr std::array<std::string_view, 4> kTypen = {"PK-H1", "PK-H2", "PK-H1A", "PK-H2A"};

// Table angle of level n (1-8), step t (held to 1-25) and variant v (1, 2).
float TabellenWinkel(int32_t n, int32_t t, int32_t v) {
  return PKH_TechnischeDaten[n - 1][std::clamp(t, 1, PKH_Schritte) - 1][v - 1].Winkel;
}

double TanGrad(double w) { return std::tan(w * kGrad); }
float AtanGrad(double x) { return static_cast<float>(std::atan(x) / kGrad); }

}  // namespace

// Load, level text and type must be set before the first sizing, which reads all three. The call
// names its class because virtual dispatch does not reach a further derived class during
// construction.
THaengezuganker::THaengezuganker(Detailnamen Namen) : TBauteil(Namen) {
  Dateien.assign(9, std::string());
  sLast = 38;
  GesetzteLast = "38,0";
  Ankertyp = "PK-H1";
  HoeheManuell = false;
  BewehrungEdelstahl = true;
  Material = "gem. Zul.";
  THaengezuganker::MaszeSetzen("");
  SetDrucklast(static_cast<float>(sLast * TanGrad(gesWinkel)));
}

// Exact comparison, decimal comma included: "38,0" gives 6, "38" gives 0. The result is 1-based so
// that 0 can mean "no level"; table accesses subtract 1.
int32_t THaengezuganker::StufeVonText(const std::string& Text) {
  for (int32_t i = 0; i < PKH_Stufen; ++i) {
    if (Text == kStufen[i].text) return i + 1;
  }
  return 0;
}

// Ten millimetres of air gap per step: 140 mm gives 9, 300 mm gives 25, and larger gaps stay at
// the last step. The lower end is left open on purpose of the callers: 50 mm gives 0, which
// MaszeSetzen takes as "below the table", whereas TabellenWinkel reads step 1 for it.
int32_t THaengezuganker::LuftschichtSchritt() const {
  const int32_t t = karvelo::RoundToInt32Or(static_cast<double>(Luftschicht) / 10.0 - 5.0, 0);
  return std::min(t, PKH_Schritte);
}

// The substring "VKA" decides for the whole class whether limits come from the channel or from the
// level table.
bool THaengezuganker::MitSchiene() const { return karvelo::Contains(Einbauteil, "VKA"); }

void THaengezuganker::MaszeSetzen(const std::string&) {
  using karvelo::Contains;
  // A level text from a damaged file counts as the choice by load.
  if (StufeVonText(GesetzteLast) == 0) GesetzteLast.clear();
  const bool automatisch = GesetzteLast.empty();
  // A load that is no number chooses no level: the hanger keeps its type
  // and level until the load is a number, on the page as in a file read.
  const bool ohneLast = automatisch && std::isnan(sLast);
  // The load also picks between the "1" and "2" types, in both directions, and keeps the "A": with
  // 30 kN PK-H1A becomes PK-H2A, with 20 kN it turns back. This has to precede typA and the angle
  // lookups, which depend on the final type.
  if (automatisch && !ohneLast) {
    if (Contains(Ankertyp, "A")) {
      Ankertyp = sLast > 22 ? "PK-H2A" : "PK-H1A";
    } else {
      Ankertyp = sLast > 22 ? "PK-H2" : "PK-H1";
    }
  }
  const bool typA = Contains(Ankertyp, "A");
  const int32_t variante = typA ? 2 : 1;
  const int32_t t = LuftschichtSchritt();

  // Capacity factors: a manual height reduces the levels steeper than it
  // (a level without an angle at this air gap has none to reduce by).
  double f[PKH_Stufen];
  // With a table angle of 45°, a manual height of 100 and an air gap of 200 the factor is 1 · 100
  // / 200 = 0.5, so level 38,0 counts as 19 kN in the choice below. An air gap of 0 keeps the
  // factor 1 and avoids the division.
  for (int32_t i = 0; i < PKH_Stufen; ++i) {
    f[i] = 1;
    const float w = TabellenWinkel(i + 1, t, variante);
    if (HoeheManuell && Luftschicht != 0 && w != 0) {
      f[i] = std::min(1.0, TanGrad(w) * sHoehe / Luftschicht);
    }
  }

  int32_t n = 0;
  if (ohneLast) {
    // ATyp holds the level of the previous sizing or the one just read from a file; the clamp
    // keeps the table index valid.
    n = std::clamp(ATyp, 1, PKH_Stufen);
  } else if (automatisch) {
    // The level the load needs, also where this air gap is too small for
    // it: such a level keeps its larger minimum wall distance, which the
    // page raises the wall distance to (and a panel read so shows the wall
    // distance it needs) - never a smaller level the load overloads.
    for (int32_t i = 1; i <= PKH_Stufen && n == 0; ++i) {
      // At full factors 20 kN skips 6, 8.5, 13.5 and 16 and stops at level 5 (22). The last level
      // is taken whatever the load, so n cannot stay 0; 80 kN gives level 8 and shows up as a
      // utilisation of 80 / 70 = 1.14.
      if (i == PKH_Stufen || kStufen[i - 1].zul * f[i - 1] >= sLast) n = i;
    }
  } else {
    // Cannot be 0 here: a text outside the table was cleared at the top and went the automatic
    // way.
    n = StufeVonText(GesetzteLast);
  }
  const Stufe& s = kStufen[n - 1];
  Blechdicke = s.blechdicke;
  Randabstand = s.randabstand;
  Zwilling = s.zwilling;
  Schraubenansatz = s.schraubenansatz;
  Durchmesser = s.durchmesser;
  LVersatz = s.lversatz;
  // Set afresh from the table on each call, so the reduction for a manual height further down does
  // not accumulate over repeated calls.
  ZulaessigeLast = s.zul;
  minPosY = s.minPosY;
  minUnten = s.minUnten;
  minPosX = s.minPosX;
  minBetondicke = s.minBetondicke;
  minWandabstand = s.minWandabstand;
  // The chosen level is written back as text, so the next call treats it as given. To have the
  // level chosen by load again, the text must be emptied first, as SetLastStufe("") does.
  GesetzteLast = s.text;

  if (typA) {
    // The offset runs to the middle of the plate: level 6 has 3 + 6 / 2 = 6 mm. Types without "A"
    // have neither offset nor edge distance.
    LVersatz = s.lversatz + Blechdicke / 2;
  } else {
    Randabstand = 0;
    LVersatz = 0;
  }
  if (!Contains(Ankertyp, "2")) Zwilling = 0;
  ATyp = n;

  // The detail code lists the type's features, then the level: PK-H2A at level 6 gives "HAZ6",
  // PK-H1 gives "H6".
  std::string code = "H";
  if (typA) code += "A";
  if (Contains(Ankertyp, "2")) code += "Z";
  if (Contains(Ankertyp, "HS")) code += "S";
  code += karvelo::IntText(n);

  // "1A" and "2A" are tested first because those types also contain the plain digit. A type
  // matching none of the four keeps its previous holes and dowel.
  int32_t gruppe = -1;
  if (Contains(Ankertyp, "1A")) {
    gruppe = 0;
  } else if (Contains(Ankertyp, "2A")) {
    gruppe = 1;
  } else if (Contains(Ankertyp, "1")) {
    gruppe = 2;
  } else if (Contains(Ankertyp, "2")) {
    gruppe = 3;
  }
  if (gruppe >= 0) {
    const Loecher& l = kLoecher[gruppe][n - 1];
    RdlOben = l.oben;
    RdlUnten = l.unten;
    LLOben = l.langloch;
    Duebel = l.duebel;
  }

  const float tabellenWinkel = TabellenWinkel(n, t, variante);
  // Marks a level the table has no angle for at this air gap; Nachweis_Montageteil then returns
  // infinity whatever the load.
  StufeUngueltig = tabellenWinkel == 0;
  if (HoeheManuell) {
    gesWinkel = tabellenWinkel;
    // The angle the manual height really gives, compared with the level's angle at the largest
    // step. Without "A", gap 200 and height 200 give tan w = 1; were the tangent of StandardWinkel
    // 0.5, the permissible load would halve, from 38 to 19 kN. A flatter w leaves it unreduced.
    const double w = typA ? std::atan((static_cast<double>(Luftschicht) - LVersatz) /
                                      (static_cast<double>(sHoehe) + LVersatz))
                          : std::atan(static_cast<double>(Luftschicht) / sHoehe);
    StandardWinkel = TabellenWinkel(n, PKH_Schritte, variante);
    const double faktor = std::min(1.0, TanGrad(StandardWinkel) / std::tan(w));
    ZulaessigeLast = static_cast<float>(ZulaessigeLast * faktor);
  } else {
    if (t >= 1 && tabellenWinkel != 0) {
      gesWinkel = tabellenWinkel;
      // Height follows from the table angle, so that the angle computed from it below comes out as
      // gesWinkel again.
      sHoehe =
          static_cast<float>((static_cast<double>(Luftschicht) - LVersatz) / TanGrad(gesWinkel));
      StandardWinkel = TabellenWinkel(n, PKH_Schritte, variante);
    } else {
      // Below the table, or a level that does not exist at this step: no
      // angle; the height falls back to 200 below.
      sHoehe = 0;
      gesWinkel = 0;
      if (t >= 1) StandardWinkel = TabellenWinkel(n, PKH_Schritte, variante);
    }
    // Keeps the division for the angle defined. With no offset, a gap of 140 and this height
    // Winkel becomes about 35° although gesWinkel stays 0, so the two must not be used
    // interchangeably.
    if (sHoehe == 0) sHoehe = 200;
  }

  Winkel = AtanGrad((static_cast<double>(Luftschicht) - LVersatz) / sHoehe);
  // Horizontal part first, since the resultant reads Drucklast: 38 kN at 45° gives 38 kN
  // horizontally and about 53.7 kN along the hanger.
  SetDrucklast(static_cast<float>(sLast * TanGrad(Winkel)));
  sSchraeglast = static_cast<float>(
      std::sqrt(static_cast<double>(sLast) * sLast + static_cast<double>(Drucklast) * Drucklast));

  const std::string T = karvelo::ReplaceAll(Ankertyp, "-", "");
  const std::string nText = karvelo::IntText(n);
  // File names get a "K" for table angles below 20°, which includes the angle 0 of a level without
  // one.
  const std::string K = gesWinkel < 20 ? "K" : "";
  if (Dateien.size() < 9) Dateien.resize(9);
  Dateien[1] = "Grafik3D" + T + nText;
  Dateien[2] = "Grafik3D" + T + "Verb" + K + nText;
  Dateien[3] = "Grafik3DPKH1" + nText;
  Dateien[4] = "Grafik3DPKH1Verb" + K + nText;
  Dateien[5] = "Grafik3DPKHE" + nText;
  Dateien[6] = std::string("Grafik3DM") + s.mutter1;
  Dateien[7] = std::string("Grafik3DM") + s.mutter2;
  Dateien[8] = "Grafik3DPKHEBW" + nText;

  // An insert follows the level and keeps its "NR" suffix, e.g. "PK-HE-22,0 NR" becomes
  // "PK-HE-38,0 NR"; a channel is left as chosen.
  if (Einbauteil.empty() || Contains(Einbauteil, "PK-HE")) {
    Einbauteil = "PK-HE-" + GesetzteLast + (Contains(Einbauteil, "NR") ? " NR" : "");
  }
  MaszFaktor = 1;

  // A name that already contains the code is kept, additions included, and with it the built-in
  // part's name. Hence SetEinbauteil renames the part itself when the level stays the same.
  if (Benennung == Detailnamen::Automatisch && !Contains(DetailName, code)) {
    DetailName = code;
    EinbauteilName = EinbauteilNameVon(n);
  }
}

// Inserts give "E6", or "E6.1" with "NR". Channels give "C" and the level, with ".1" for certain
// pairs of level and profile size: level 2 with a "50" profile is "C2.1".
std::string THaengezuganker::EinbauteilNameVon(int32_t n) const {
  using karvelo::Contains;
  const std::string nText = karvelo::IntText(n);
  if (Contains(Einbauteil, "PK-HE")) {
    return "E" + nText + (Contains(Einbauteil, "NR") ? ".1" : "");
  }
  const bool punkt = (n == 1 && Contains(Einbauteil, "38")) ||
                     ((n == 2 || n == 3) && Contains(Einbauteil, "50")) ||
                     ((n == 4 || n == 5) && Contains(Einbauteil, "52"));
  return "C" + nText + (punkt ? ".1" : "");
}

// Level, height and permissible load stay as they are, even if the new load exceeds them; choosing
// a level for the new load takes a separate SetLastStufe("").
void THaengezuganker::SetLast(float NeuLast) {
  sLast = NeuLast;
  SetDrucklast(static_cast<float>(NeuLast * TanGrad(Winkel)));
  sSchraeglast = static_cast<float>(
      std::sqrt(static_cast<double>(sLast) * sLast + static_cast<double>(Drucklast) * Drucklast));
}

// An empty text, or one the table does not hold, means the choice by load.
void THaengezuganker::SetLastStufe(const std::string& Typ) {
  GesetzteLast = Typ;
  MaszeSetzen("");
}

// The trailing "S" of a name such as "PK-H1S" is dropped, because GetAnkerName adds it from
// HoeheManuell; the flag itself is not changed here.
void THaengezuganker::SetAnkertyp(const std::string& Typ) {
  std::string t = Typ;
  if (karvelo::Contains(t, "S") && !t.empty()) t.pop_back();
  Ankertyp = t;
  MaszeSetzen("");
}

void THaengezuganker::SetEinbauteil(const std::string& Typ, const std::string& MT) {
  Einbauteil = Typ;
  if (karvelo::Contains(Typ, "VKA")) {
    const auto teile = karvelo::Split(Typ, " =mx");
    // Missing pieces of a short text become empty strings instead of an access past the end.
    auto teil = [](const std::vector<std::string>& v, std::size_t i) {
      return i < v.size() ? v[i] : std::string();
    };
    VKA.MaszeSetzen(teil(teile, 0) + " " + teil(teile, 1), 150);
    std::string gewinde;
    std::string groesse = teil(teile, 1);
    // MT has the form SpeicherText writes for the screw, with the thread as its third piece.
    // Without it the thread follows the level, so GesetzteLast must be current before this call:
    // "8,5" gives M12, levels from "22,0" up give M20.
    if (!MT.empty()) {
      const auto mt = karvelo::Split(MT, " =mx");
      gewinde = teil(mt, 2);
      groesse = teil(mt, 1);
    } else if (GesetzteLast == "6,0") {
      gewinde = "M10";
    } else if (GesetzteLast == "8,5") {
      gewinde = "M12";
    } else if (GesetzteLast == "13,5" || GesetzteLast == "16,0") {
      gewinde = "M16";
    } else {
      gewinde = "M20";
    }
    const std::string material = gewinde == "M10" || gewinde == "M12" ? "A4-70" : "A4-50";
    VTR.MaszeSetzen(gewinde, material, groesse, 20);
  }
  const int32_t n = StufeVonText(GesetzteLast);
  EinbauteilName = EinbauteilNameVon(n > 0 ? n : ATyp);
}

std::string THaengezuganker::GetAnkerName() const {
  return Ankertyp + (HoeheManuell ? "S" : "") + "-" + Runden(Luftschicht, 0) + "-" + GesetzteLast;
}

std::string THaengezuganker::GetAnkerTyp(bool Bindestrich) const {
  return Bindestrich ? Ankertyp : karvelo::ReplaceAll(Ankertyp, "-", "");
}

// Designation, then fixing part: the order of the detail name.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void THaengezuganker::DefaultDetailName(const std::string& Bez, const std::string& Einb,
                                        const std::string&) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  const auto teile = karvelo::Split(Bez, " -");
  auto teil = [&](std::size_t i) { return i < teile.size() ? teile[i] : std::string(); };
  // Takes apart what GetAnkerName joins: "PK-H1-140-6,0" gives type PK-H1, air gap 140 and level
  // "6,0". An unreadable gap keeps the present one, and a missing fourth piece leaves the level to
  // the load.
  Ankertyp = teil(0) + "-" + teil(1);
  GesetzteLast = teil(3);
  float luft = Luftschicht;
  if (karvelo::ParseDecimal(teil(2), luft)) Luftschicht = luft;
  Einbauteil = Einb;
  MaszeSetzen("");
}

// For a channel the position is that of its middle, so half its length is added to the edge
// distance.
float THaengezuganker::GetMinPosX() const {
  return MitSchiene() ? VKA.GetLaenge() / 2 + VKA.GetMinRandabstandSchiene() : minPosX;
}

float THaengezuganker::GetMinPosY() const {
  return MitSchiene() ? VKA.GetMinRandabstand() : minPosY;
}

float THaengezuganker::GetMinBetondicke() const {
  return MitSchiene() ? VKA.GetMinBauteildicke() : minBetondicke;
}

// Guards the checks against values that are no number: comparisons with NaN are false, so the "too
// small" tests of CheckRandabstand would otherwise let them pass.
bool THaengezuganker::WerteGueltig() const { return WerteEndlich() && std::isfinite(sLast); }

bool THaengezuganker::CheckMinDicke(float BTDicke) const {
  return WerteGueltig() && GetMinBetondicke() <= BTDicke;
}

bool THaengezuganker::CheckMinBetondeckung(float BTDicke) const {
  if (!WerteGueltig()) return false;
  if (MitSchiene()) return BTDicke >= VKA.GetMinBauteildicke();
  if (karvelo::Contains(Einbauteil, "NR")) return BTDicke >= minBetondicke;
  // An insert without "NR" needs 20 mm more than the level's minimum: 90 mm instead of 70 at level
  // 1.
  return BTDicke >= minBetondicke + 20;
}

bool THaengezuganker::CheckRandabstand(karvelo::Plattenbreite Breite, karvelo::Plattenhoehe Hoehe,
                                       const std::string& WS) const {
  const float BTBreite = Breite.Wert, BTHoehe = Hoehe.Wert;
  if (!WerteGueltig()) return false;
  const bool w = karvelo::Contains(WS, "W");
  const bool s = karvelo::Contains(WS, "S");
  // Positions count from the panel's centre, so this is the distance to the nearer side edge:
  // width 3000 and PosX -1400 leave 100 mm, too little for the 125 of level 2. A distance equal to
  // the minimum passes. "W" in WS asks for the horizontal test, "S" for the vertical one.
  const float x = BTBreite / 2 - std::fabs(PosX);
  const float y = BTHoehe / 2 - std::fabs(PosY);
  if (MitSchiene()) {
    const float r = VKA.GetMinRandabstand();
    if (y < r && s) return false;
    // Measured from the channel's end rather than its middle; GetBolzenEndAbstand is credited
    // against the required distance.
    if (x - VKA.GetLaenge() / 2 < r - VKA.GetBolzenEndAbstand() && w) return false;
    return true;
  }
  if (x < minPosX && w) return false;
  if (y < minPosY && s) return false;
  return true;
}

float THaengezuganker::Nachweis_Montageteil() const {
  constexpr float inf = std::numeric_limits<float>::infinity();
  if (StufeUngueltig) return inf;
  // A hanger cannot hold the panel down: an uplift (a negative load) fails,
  // and so does a load or capacity that is not a number.
  if (!(sLast >= 0) || std::isnan(ZulaessigeLast)) return inf;
  // The same factor stands on both sides and cancels: 19 kN on 38 kN gives 0.5. ZulaessigeLast
  // already contains the reduction for a manual height, so no angle correction belongs here.
  const double zul = kGammaG * ZulaessigeLast;
  if (zul <= 0) return sLast > 0 ? inf : 0.0f;
  return static_cast<float>(kGammaG * sLast / zul);
}

float THaengezuganker::Nachweis_Einbauteil() const { return Nachweis_Montageteil(); }

float THaengezuganker::Bemessungslast() const {
  return static_cast<float>(static_cast<double>(sLast) * kGammaG);
}

float THaengezuganker::Bemessungswiderstand() const {
  // Dividing by the correction takes back the reduction for a manual height: 19 / 0.5 = 38 before
  // the load factor. It cancels exactly for types without "A"; with "A" MaszeSetzen adds the
  // offset to the height, so its angle differs slightly from Winkel.
  return static_cast<float>(static_cast<double>(ZulaessigeLast) / Winkel_Korrektur() * kGammaG);
}

// Held to at most 1, so a flatter angle gives no bonus. A tangent of 0 or a quotient that is not
// finite counts as no correction.
float THaengezuganker::Winkel_Korrektur() const {
  const double tw = TanGrad(Winkel);
  if (tw == 0) return 1;
  const double k = TanGrad(StandardWinkel) / tw;
  return static_cast<float>(std::isfinite(k) ? std::min(1.0, k) : 1.0);
}

std::vector<std::string> THaengezuganker::SpeicherText() const {
  std::vector<std::string> out = KopfText("PK-H");
  for (float v : {Winkel, gesWinkel, sHoehe, sLast, sSchraeglast}) out.push_back(DateiZahl(v));
  out.push_back(Ankertyp);
  out.push_back(karvelo::IntText(ATyp));
  for (std::size_t i = 1; i <= 7; ++i) {
    out.push_back(i < Dateien.size() ? SkriptNameInDatei(Dateien[i]) : "");
  }
  for (float v :
       {MaszFaktor, LVersatz, Blechdicke, Randabstand, Zwilling, Schraubenansatz, minUnten}) {
    out.push_back(DateiZahl(v));
  }
  out.push_back(GesetzteLast);
  out.push_back(BoolText(HoeheManuell));
  out.push_back(BoolText(BewehrungEdelstahl));
  LastZeilenText(out);
  // Two empty lines follow in both cases, because Laden looks for the screw two lines after the
  // end of the accessories.
  if (Zubehoer.empty()) {
    out.insert(out.end(), 2, std::string());
  } else {
    karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
    out.insert(out.end(), 2, std::string());
  }
  // The hammer-head screw of a channel, so that loading keeps the chosen one.
  if (MitSchiene()) out.push_back(VTR.GetName() + " " + VTR.GetGewinde());
  return out;
}

// Negative loads are within range: an uplift is a legitimate input that Nachweis_Montageteil
// fails.
void THaengezuganker::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TBauteil::WerteBereichPruefen(Objekt);
  BereichPruefen(Objekt, "Winkel", Winkel, -90, 90);
  BereichPruefen(Objekt, "gesWinkel", gesWinkel, -90, 90);
  BereichPruefen(Objekt, "Hoehe", sHoehe, 0, 1e4f);
  karvelo::LastBereichPruefen(Objekt, "Last", sLast, -1e5f, 1e5f);
  karvelo::LastBereichPruefen(Objekt, "Schraeglast", sSchraeglast, -1e5f, 1e5f);
  BereichPruefen(Objekt, "MaszFaktor", MaszFaktor, 0, 100);
  const std::pair<const char*, float> werte[] = {
      {"LVersatz", LVersatz}, {"Blechdicke", Blechdicke},           {"Randabstand", Randabstand},
      {"Zwilling", Zwilling}, {"Schraubenansatz", Schraubenansatz}, {"minUnten", minUnten}};
  for (const auto& [name, wert] : werte) BereichPruefen(Objekt, name, wert, -1e4f, 1e4f);
}

std::vector<std::string> THaengezuganker::Stufentexte() {
  std::vector<std::string> t;
  for (const Stufe& s : kStufen) t.emplace_back(s.text);
  return t;
}

// The list Laden checks the saved built-in part against: two inserts per level, then the profiles
// MitSchiene would recognise.
std::vector<std::string> THaengezuganker::Einbauteile() {
  std::vector<std::string> e;
  for (const Stufe& s : kStufen) {
    e.push_back(std::string("PK-HE-") + s.text);
    e.push_back(std::string("PK-HE-") + s.text + " NR");
  }
  for (const std::string& p : TAnkerschiene::ProfilNamen()) {
    if (karvelo::Contains(p, "VKA")) e.push_back(p);
  }
  return e;
}

// A block of another kind leaves the hanger untouched. Otherwise type, load, height and flags are
// read before SetLastStufe, since the sizing depends on them and overwrites most of the other
// values read.
void THaengezuganker::Laden(const karvelo::Section& s) {
  if (s.line(1) != "PK-H") return;
  KopfLaden(s);
  // The built-in part as the chooser offers it: an insert is named anew by
  // its level, but another text would be kept as the part and taken as
  // neither insert nor channel.
  karvelo::KatalogPruefen({}, "Einbauteil", Einbauteil, Einbauteile(), 18);
  float* zahlen1[] = {&Winkel, &gesWinkel, &sHoehe, &sLast, &sSchraeglast};
  int32_t z = 19;
  for (float* f : zahlen1) s.readFloat(z++, *f);
  Ankertyp = s.line(24);
  karvelo::KatalogPruefen({}, "Ankertyp", Ankertyp, kTypen, 24);
  // The level number of the level table (MaszeSetzen sets it anew from the
  // level text).
  if (s.readInt(25, ATyp)) karvelo::GanzzahlPruefen({}, "ATyp", ATyp, 1, PKH_Stufen, 25);
  // Slots 1 to 7 are written unconditionally below, and slot 8 is not stored but set by the
  // sizing.
  if (Dateien.size() < 9) Dateien.resize(9);
  for (std::size_t i = 1; i <= 7; ++i) {
    Dateien[i] = SkriptNameAusDatei(s.line(25 + static_cast<int32_t>(i)));
  }
  float* zahlen2[] = {&MaszFaktor, &LVersatz,        &Blechdicke, &Randabstand,
                      &Zwilling,   &Schraubenansatz, &minUnten};
  z = 33;
  for (float* f : zahlen2) s.readFloat(z++, *f);
  s.readBool(41, HoeheManuell);
  s.readBool(42, BewehrungEdelstahl);
  LastZeilenLaden(s, 43);

  // Re-dimension first, so a channel's screw follows the loaded level. A
  // level text the table does not hold would choose the level by load
  // instead; an empty one means that choice.
  if (!s.line(40).empty()) {
    karvelo::KatalogPruefen({}, "GesetzteLast", s.line(40), Stufentexte(), 40);
  }
  SetLastStufe(s.line(40));
  const int32_t ende = karvelo::ZubehoerLesen(s, 49, "Zubehoer", Zubehoer);
  if (MitSchiene()) {
    // SetEinbauteil generates a name of its own, so the loaded one is put aside and restored
    // afterwards.
    const std::string name = EinbauteilName;
    SetEinbauteil(Einbauteil, s.line(ende + 2));
    EinbauteilName = name;
    // A thread without a column of the screw's resistance tables would take
    // their fall-back values. (An older block without the line takes the
    // thread of its level.)
    if (!s.line(ende + 2).empty()) {
      // Built after SetEinbauteil, as VTR carries the screw name of this channel only from then
      // on.
      std::vector<std::string> schrauben;
      for (const std::string& g : THKSchraube::TabellenGewinde())
        schrauben.push_back(VTR.GetName() + " " + g);
      karvelo::KatalogPruefen({}, "Schraube", s.line(ende + 2), schrauben, ende + 2);
    }
  }
}

std::unique_ptr<TBauteil> THaengezuganker::Clone() const {
  return std::make_unique<THaengezuganker>(*this, KopieTag{});
}
