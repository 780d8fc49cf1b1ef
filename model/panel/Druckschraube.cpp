/*
 * Selects a compression screw type from loads and air gap, fills in its dimensions and permissible
 * loads, and verifies it for buckling, concrete pressure, punching and pull-out. MaszeSetzen
 * drives this: it takes a type index or lets AutomatischerTyp search the technical data table,
 * then derives the other fields from that type. The buckling methods build on each other from
 * slenderness to Knickwiderstand, whose result is stored as the permissible compression. Types
 * count from 1 inside the calculations, while DetailIndex and the texts passed to MaszeSetzen
 * count from 0.
 */
#include "model/panel/Druckschraube.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Auslastung.h"
#include "model/channel/Wertebereich.h"
#include "model/panel/TechnischeDaten.h"
#include "model/panel/ZubehoerBlock.h"

namespace {

constexpr double kPi = std::numbers::pi;

// a / b, or 0 when the check does not apply (b is 0) or the result is not
// finite.
float Quote(double a, double b) {
  // Callers must rule out non-finite inputs beforehand if 0 would be mistaken for a passed check.
  if (b == 0) return 0;
  const double q = a / b;
  return std::isfinite(q) ? static_cast<float>(q) : 0.0f;
}

// Dimensions of one thread size.
struct Gewinde {
  // Whole millimetres, the key by which GewindeVon finds the row.
  int32_t d;
  float platte, platteDicke;     // pressure plate size x thickness
  float serie2, serie2Dicke;     // second plate of series 2
  float serie3, serie3Dicke;     // plate of series 3
  float huelseK[5], huelseL[5];  // length, screw-in min, max, adjust -, +
  float kupplung[4];             // length, min. screw-in, screw-in, embedment
  float flanke, kern;            // pitch and core diameter
};

// clang-format off
const Gewinde kGewinde[] = {
  {12, 37, 3,  80,  8, 40,  6, {40, 10, 30,  9, 11}, {50, 10, 40, 19, 11}, {40, 10, 28,  70}, 10.863f, 9.853f},
  {16, 50, 4,  80, 10, 44,  8, {50, 13, 38, 14, 11}, {80, 13, 68, 25, 30}, {40, 13, 30,  80}, 14.701f, 13.546f},
  {20, 60, 4, 100, 12, 50, 10, {60, 16, 48, 12, 20}, {80, 16, 68, 22, 30}, {50, 16, 38,  90}, 18.376f, 16.933f},
  {24, 72, 5, 100, 15, 50, 10, {60, 19, 46, 15, 12}, {80, 19, 66, 25, 22}, {55, 19, 42, 100}, 22.0f,   20.31f},
};
// clang-format on

const Gewinde* GewindeVon(int32_t d) {
  // An unlisted size gives a null pointer. MaszeSetzen dereferences the result without a test, so
  // each size in GewindeVonTyp needs a row in kGewinde.
  for (const Gewinde& g : kGewinde) {
    if (g.d == d) return &g;
  }
  return nullptr;
}

// Thread size of type t (1-24).
int32_t GewindeVonTyp(int32_t t) {
  // Entry t - 1 belongs to type t, so type 9 is an M16. A value outside 1 to 24 would read past
  // the array.
  static const int32_t kD[24] = {12, 12, 16, 16, 20, 20, 12, 12, 16, 16, 20, 20,
                                 24, 24, 24, 24, 12, 16, 20, 24, 12, 16, 20, 24};
  return kD[t - 1];
}

// Series 1 holds types 1 to 6 and 15 to 20, series 2 types 7 to 14. Serie() draws the same borders
// on the zero-based DetailIndex, so both must change together.
int32_t SerieVonTyp(int32_t t) {
  if (t >= 21) return 3;
  if (t >= 7 && t <= 14) return 2;
  return 1;
}

// The diameter rounded to a whole number, 0 where it cannot be.
int32_t Gerundet(float d) { return karvelo::RoundToInt32Or(d, 0); }

}  // namespace

TDruckschraube::TDruckschraube(Detailnamen Namen) : TBauteil(Namen) {
  Dateien.assign(3, std::string());
  Material = "1.4362";
  TDruckschraube::MaszeSetzen("");
}

int32_t TDruckschraube::LuftschichtSpalte() const {
  // One column per 20 mm of air gap: 100 mm gives 5 + 1 = column 6, and 300 mm or more stays at
  // column 16. A gap that cannot be rounded counts as 0 and ends at column 4.
  const int32_t j = karvelo::RoundToInt32Or(static_cast<double>(Luftschicht) / 20.0, 0) + 1;
  return std::clamp(j, 4, 16);
}

int32_t TDruckschraube::AutomatischerTyp() const {
  const int32_t j = LuftschichtSpalte();
  const float maxLast = GetMaxLast();
  const float minLast = GetMinLast();
  const float zug = std::fabs(minLast);
  // Starting at the load itself lets the first sufficient type in; after a hit above the load,
  // only a smaller capacity replaces it. A load of 10 against 8, 15 and 12 skips the first, takes
  // 15, then settles on 12.
  float bd = maxLast;
  int32_t iD = 1;
  float bz = minLast < 0 ? zug : 0;
  int32_t iZ = 1;
  // Only types 1 to 14 are candidates; the others are reached through an explicit index. If none
  // suffices, type 1 remains and the checks have to report the overload.
  for (int32_t t = 1; t <= 14; ++t) {
    const float druck = DS_TechnischeDaten[t - 1][j];
    if (druck >= maxLast && (maxLast >= bd || bd > druck)) {
      bd = druck;
      iD = t;
    }
    // Without tension the compression choice decides alone.
    if (minLast >= 0) {
      iZ = iD;
    } else {
      const float zul = DS_TechnischeDaten[t - 1][3];
      if (zul >= zug && (zug >= bz || bz > zul)) {
        bz = zul;
        iZ = t;
      }
    }
  }
  // The tension choice stands unless the compression choice is stronger in both columns. With 20
  // kN tension and 30 kN compression against 15 and 25, the compression choice wins.
  if (iD != iZ && DS_TechnischeDaten[iD - 1][3] > DS_TechnischeDaten[iZ - 1][3] &&
      DS_TechnischeDaten[iD - 1][j] > DS_TechnischeDaten[iZ - 1][j]) {
    iZ = iD;
  }
  return iZ;
}

void TDruckschraube::MaszeSetzen(const std::string& Typ) {
  int32_t t = 0;
  if (Typ.empty()) {
    betaK = Luftschicht > 300 ? 2.0f : 1.0f;
    t = AutomatischerTyp();
  } else {
    int32_t k = 0;
    // A text that is no valid index leaves every field untouched, betaK included. TDruckZugAnker
    // relies on this when it passes a plate name.
    if (!IstIndex(Typ, k) || k < 0 || k >= DS_Typen) return;
    betaK = Luftschicht > 300 ? 2.0f : 1.0f;
    t = k + 1;
  }

  const int32_t serie = SerieVonTyp(t);
  const Gewinde& g = *GewindeVon(GewindeVonTyp(t));
  // Up to type 16, even numbers have the long sleeve and odd ones the short; the types above have
  // no long variant.
  const bool lang = t <= 16 && t % 2 == 0;

  // A coupling's data belong to series 3 alone: a screw of another series
  // keeps none of them, its screw-in depth included (no file holds it).
  SKV_Laenge = 0;
  SKV_MinSchraubtiefe = 0;
  SKV_Schraubtiefe = 0;
  DS3_Einbindetiefe = 0;
  Huelse_Laenge = 0;
  Huelse_Einschraubtiefe_Min = 0;
  Huelse_Einschraubtiefe_Max = 0;
  Huelse_Justierung_Minus = 0;
  Huelse_Justierung_Plus = 0;
  Durchmesser = static_cast<float>(g.d);
  DruckPlatte.Masze(g.platte, g.platteDicke, DruckPlatte.GetTyp());
  // The second plate is set in each branch, to zero size for series 1, because its thickness later
  // decides the detail name and enters GetLaenge.
  if (serie == 2) {
    DS2_DruckPlatte.Masze(g.serie2, g.serie2Dicke, DS2_DruckPlatte.GetTyp());
  } else if (serie == 3) {
    DS2_DruckPlatte.Masze(g.serie3, g.serie3Dicke, DS2_DruckPlatte.GetTyp());
  } else {
    DS2_DruckPlatte.Masze(0, 0, DS2_DruckPlatte.GetTyp());
  }
  if (serie == 3) {
    SKV_Laenge = g.kupplung[0];
    SKV_MinSchraubtiefe = g.kupplung[1];
    SKV_Schraubtiefe = g.kupplung[2];
    DS3_Einbindetiefe = g.kupplung[3];
  } else {
    const float* h = lang ? g.huelseL : g.huelseK;
    Huelse_Laenge = h[0];
    Huelse_Einschraubtiefe_Min = h[1];
    Huelse_Einschraubtiefe_Max = h[2];
    Huelse_Justierung_Minus = h[3];
    Huelse_Justierung_Plus = h[4];
  }

  DetailIndex = t - 1;
  const int32_t d = Gerundet(Durchmesser);
  SKM.MaszeSetzen(d);
  // These are the M20 and M24 types of series 1 and 2; series 3 stays at C25/30 in every size.
  const bool c30 = t == 5 || t == 6 || (t >= 11 && t <= 16) || t == 19 || t == 20;
  minBetonGuete = c30 ? "C30/37" : "C25/30";
  Flankendurchmesser = g.flanke;
  Kerndurchmesser = g.kern;
  // Columns 0 to 4 are fixed data of the type, and column 2 serves as the minimum position in both
  // directions.
  const float* zeile = DS_TechnischeDaten[t - 1];
  effVerankerungstiefe = zeile[0];
  minBetondicke = zeile[1];
  minPosX = zeile[2];
  minPosY = zeile[2];
  ZulaessigeLast = zeile[3];
  ZulaessigeDruckLastET = zeile[4];

  // Has to follow the assignments of Kerndurchmesser and betaK, which the buckling chain reads.
  // The stored value serves CheckDrucklast, whereas Nachweis_Knicken computes the resistance
  // afresh.
  ZulaessigeDruckLast = Knickwiderstand();

  const std::string dText = Runden(Durchmesser, 0);
  if (serie == 3) {
    Einbauteil.clear();
  } else {
    // GetLaenge reads this text again: the ending K or K* means the short allowance, and an empty
    // text means a coupling.
    Einbauteil = "PK-M" + dText + (t >= 17 ? "K*" : (lang ? "L" : "K"));
  }
  if (Dateien.size() < 3) Dateien.resize(3);
  Dateien[1] = "Grafik3DHDVM" + dText + (lang ? "L" : "K");

  if (Benennung == Detailnamen::Automatisch) {
    // The stem tells the series by its parts: DG with a coupling, DD with a second plate, D
    // otherwise. The digit added below stands for the thread size, so an M16 of series 2 becomes
    // DD2.
    std::string stamm = SKV_Laenge > 0 ? "DG" : (DS2_DruckPlatte.GetDicke() > 0 ? "DD" : "D");
    int32_t n = 0;
    switch (d) {
      case 12:
        stamm += "1";
        n = 1;
        break;
      case 16:
        stamm += "2";
        n = 3;
        break;
      case 20:
        stamm += "3";
        n = 5;
        break;
      case 24:
        stamm += "4";
        n = 7;
        break;
      default:
        break;
    }
    // A name that already contains the stem is kept together with its EinbauteilName, so a suffix
    // such as in D2a survives.
    if (!karvelo::Contains(DetailName, stamm)) {
      DetailName = stamm;
      if (t <= 16) {
        // Odd types take n and even types n + 1: for M16, type 3 gives M3 and type 4 gives M4,
        // while type 18 gives M3.1 below.
        EinbauteilName = "M" + karvelo::IntText(t % 2 == 1 ? n : n + 1);
      } else if (t <= 19) {
        EinbauteilName = "M" + karvelo::IntText(n) + ".1";
      } else {
        EinbauteilName.clear();
      }
    }
  }
}

std::string TDruckschraube::Serie() const {
  if (DetailIndex >= 20) return "3";
  if (DetailIndex >= 6 && DetailIndex <= 13) return "2";
  return "1";
}

std::string TDruckschraube::GetAnkerName() const {
  const std::string s = Serie();
  // Series 3 is named after the air gap, the others after the screw length. A short M16 of series
  // 1 at a 200 mm gap becomes PK-DS1-M16x220.
  const std::string laenge = s == "3" ? Runden(Luftschicht, 0) : Runden(GetLaenge(), 0);
  return "PK-DS" + s + "-M" + Runden(Durchmesser, 0) + "x" + laenge;
}

std::string TDruckschraube::GetAnkerTyp(bool Bindestrich) const {
  return (Bindestrich ? "PK-DS" : "PKDS") + Serie();
}

float TDruckschraube::GetLaenge() const {
  double a = 0;
  if (Einbauteil.empty()) {
    // For a coupling the screw is shortened by plate and coupling and lengthened by its depth in
    // the coupling. M12 at a 200 mm gap: -6 - 40 + 28 = -18, plus 200 and 70 embedment makes 252,
    // rounded up to 260.
    a = -static_cast<double>(DS2_DruckPlatte.GetDicke()) - SKV_Laenge + SKV_Schraubtiefe;
  } else {
    const bool kurz = Einbauteil.ends_with("K") || Einbauteil.ends_with("K*");
    a = kurz || Gerundet(Durchmesser) == 12 ? 20 : 30;
  }
  const double roh = static_cast<double>(Luftschicht) + a + DS3_Einbindetiefe;
  return static_cast<float>(std::ceil(roh / 10.0) * 10.0);
}

float TDruckschraube::GetDS3_Einbindetiefe() const {
  // Solves the length formula for the embedment after rounding, so the 10 mm step ends up here:
  // the M12 coupling with length 260 gets 260 - 200 + 6 + 40 - 28 = 78 mm instead of 70.
  return static_cast<float>(static_cast<double>(GetLaenge()) - Luftschicht +
                            DS2_DruckPlatte.GetDicke() + SKV_Laenge - SKV_Schraubtiefe);
}

float TDruckschraube::Spannungsquerschnitt() const {
  // Core diameter in cm, so that the area comes out in cm²: 9.853 mm gives 0.76 cm².
  const double d = Kerndurchmesser / 10.0;
  return static_cast<float>(kPi * d * d / 4);
}

float TDruckschraube::Traegheitsradius() const {
  return static_cast<float>(Kerndurchmesser / 10.0 / 4);
}

float TDruckschraube::Eulerstablaenge() const {
  // The free length is the gap plus 20 mm, in cm. The jump of betaK shows here: a 300 mm gap gives
  // 32 cm, a 320 mm gap 68 cm.
  return static_cast<float>((static_cast<double>(Luftschicht) + 20) * betaK / 10);
}

float TDruckschraube::lamdaU() const { return Quote(Eulerstablaenge(), Traegheitsradius()); }

float TDruckschraube::lamdaA() const {
  // Slenderness at which the Euler stress equals the yield strength, so both material values must
  // have the same unit.
  return static_cast<float>(kPi * std::sqrt(static_cast<double>(EModul) / MaterialStreckgrenze));
}

float TDruckschraube::lamdak() const { return Quote(lamdaU(), lamdaA()); }

float TDruckschraube::BeiwertK() const {
  const double l = lamdak();
  return static_cast<float>(0.5 * (1 + alphaWert * (l - 0.13) + l * l));
}

float TDruckschraube::kappa() const {
  const double l = lamdak();
  // The limit must match the 0.13 in BeiwertK, so that the reduction starts from 1 without a jump.
  // Beyond it the root stays real as long as alphaWert is not negative. With alphaWert 0.49, a
  // slenderness of 1 gives k = 1.213 and a factor of about 0.53.
  if (l <= 0.13) return 1.0f;
  const double k = BeiwertK();
  return Quote(1.0, k + std::sqrt(k * k - l * l));
}

float TDruckschraube::DruckkraftPlastisch() const {
  return static_cast<float>(static_cast<double>(Spannungsquerschnitt()) * MaterialStreckgrenze /
                            gammaMaterial);
}

float TDruckschraube::Knickwiderstand() const {
  return static_cast<float>(static_cast<double>(kappa()) * DruckkraftPlastisch());
}

float TDruckschraube::Nachweis_Knicken() const {
  // Broken input must fail the check, and infinity exceeds every limit.
  if (!WerteEndlich()) return std::numeric_limits<float>::infinity();
  return std::fabs(Auslastung(GetMaxLast(), Knickwiderstand()));
}

float TDruckschraube::GetDruckflaeche() const {
  // Dividing by 20 turns a diameter in mm into a radius in cm: 37 mm gives 1.85 cm and 10.75 cm².
  const double r = DruckPlatte.GetDurchmesser() / 20.0;
  return static_cast<float>(kPi * r * r);
}

float TDruckschraube::GetVerteilungsflaeche() const {
  // Three times the plate diameter means nine times the area, so the root in TeilflaechenLast
  // raises the concrete strength by a factor of 3.
  const double r = 3.0 * DruckPlatte.GetDurchmesser() / 20.0;
  return static_cast<float>(kPi * r * r);
}

float TDruckschraube::Beton_fcd(float Betonguete) {
  // The result keeps the unit of the argument. TeilflaechenLast multiplies it by cm², so kN/cm² is
  // needed there: 2.5 gives 1.417 and, for the 37 mm plate, about 45.7 kN.
  return static_cast<float>(Betonguete * 0.85 / 1.5);
}

float TDruckschraube::TeilflaechenLast(float Betonguete) const {
  const double a0 = GetDruckflaeche();
  const double a1 = GetVerteilungsflaeche();
  // Without a plate the ratio below would be 0 / 0.
  if (a0 == 0) return 0;
  return static_cast<float>(a0 * Beton_fcd(Betonguete) * std::sqrt(a1 / a0));
}

// The concrete pressure and the punching of the built-in part take only
// compression: without one they do not apply (0). A wall concrete without
// strength cannot carry a compression (+infinity). Both take the largest
// design load, as CheckDrucklast does: a negative wind pressure or dead load
// can make another combination than G_sup + WD the largest.
float TDruckschraube::Nachweis_Betonpressung(float Betonguete) const {
  // The strength is an argument and not a field, so it gets its own NaN test.
  if (!WerteEndlich() || std::isnan(Betonguete)) return std::numeric_limits<float>::infinity();
  return Auslastung(std::max(GetMaxLast(), 0.0f), TeilflaechenLast(Betonguete));
}

float TDruckschraube::Nachweis_Durchstanzen() const {
  if (!WerteEndlich()) return std::numeric_limits<float>::infinity();
  return Auslastung(std::max(GetMaxLast(), 0.0f), ZulaessigeDruckLastET);
}

float TDruckschraube::Nachweis_HuelseZiehen() const {
  if (!WerteEndlich()) return std::numeric_limits<float>::infinity();
  // Without tension there is nothing to pull out (0, never negative). A
  // type without a permissible tension (a coupling, 21-24) takes none: a
  // tension fails it (+infinity), as CheckZuglast says.
  return Auslastung(std::max(-GetMinLast(), 0.0f), ZulaessigeLast);
}

bool TDruckschraube::CheckDrucklast() const {
  const float m = GetMaxLast();
  // Both the buckling of the screw and the limit of the built-in part must hold.
  return WerteEndlich() && m <= ZulaessigeDruckLast && m <= ZulaessigeDruckLastET;
}

bool TDruckschraube::CheckZuglast() const {
  const float z = std::fabs(GetMinLast());
  return WerteEndlich() && z <= ZulaessigeLast && z <= ZulaessigeDruckLastET;
}

void TDruckschraube::DefaultDetailName(const std::string& Bez, const std::string& Einb,
                                       const std::string&) {
  using karvelo::Contains;
  const bool m12 = Contains(Bez, "M12"), m16 = Contains(Bez, "M16"), m20 = Contains(Bez, "M20");
  // Adds 1 for the long sleeve, because the long type follows its short one in the numbering. Bez
  // with DS2 and M16 and Einb with L give 9 + 1 = type 10, passed on as index 9. DS3 ignores it,
  // having no sleeve.
  const int32_t lang = Contains(Einb, "L") ? 1 : 0;
  int32_t t = 0;
  if (Contains(Bez, "DS3")) {
    t = m12 ? 21 : m16 ? 22 : m20 ? 23 : 24;
  } else if (Contains(Bez, "DS2")) {
    t = (m12 ? 7 : m16 ? 9 : m20 ? 11 : 13) + lang;
  } else {
    const bool stern = Contains(Einb, "*");
    // A designation without M12, M16 or M20 counts as M24, whose series 1 types start at 15 rather
    // than after the M20.
    const int32_t basis = m12   ? (stern ? 17 : 1)
                          : m16 ? (stern ? 18 : 3)
                          : m20 ? (stern ? 19 : 5)
                                : (stern ? 20 : 15);
    t = basis + lang;
  }
  MaszeSetzen(IndexText(t - 1));
}

void TDruckschraube::SchraubeText(std::vector<std::string>& out) const {
  out.push_back(DateiZahl(DruckPlatte.GetDurchmesser()));
  out.push_back(DateiZahl(DruckPlatte.GetDicke()));
  out.push_back(karvelo::IntText(DetailIndex));
  out.push_back(Dateien.size() > 1 ? SkriptNameInDatei(Dateien[1]) : std::string());
}

std::vector<std::string> TDruckschraube::SpeicherText() const {
  std::vector<std::string> out = KopfText("PK-DS");
  SchraubeText(out);
  LastZeilenText(out);
  karvelo::ZubehoerSchreiben(out, "Zubehoer", Zubehoer);
  return out;
}

void TDruckschraube::SchraubeLaden(const karvelo::Section& s) {
  KopfLaden(s);
  float groesse = 0, dicke = 0;
  // The plate is set only when both numbers could be read, so size and thickness never come from
  // different sources.
  if (s.readFloat(19, groesse) && s.readFloat(20, dicke)) {
    DruckPlatte.Masze(groesse, dicke, DruckPlatte.GetTyp());
  }
  s.readInt(21, DetailIndex);
  // The type index of the technical data table: MaszeSetzen would keep an
  // index outside it, and the designation would name series 3.
  karvelo::GanzzahlPruefen({}, "DetailIndex", DetailIndex, 0, DS_Typen - 1, 21);
  if (Dateien.size() < 3) Dateien.resize(3);
  Dateien[1] = SkriptNameAusDatei(s.line(22));
}

void TDruckschraube::WerteBereichPruefen(const std::string& Objekt) const {
  using karvelo::BereichPruefen;
  TBauteil::WerteBereichPruefen(Objekt);
  BereichPruefen(Objekt, "DruckPlatte", DruckPlatte.GetDurchmesser(), 0, 1000);
  BereichPruefen(Objekt, "DruckPlatte.Dicke", DruckPlatte.GetDicke(), 0, 1000);
}

void TDruckschraube::Laden(const karvelo::Section& s) {
  // A block of another kind leaves the object unchanged.
  if (s.line(1) != "PK-DS") return;
  SchraubeLaden(s);
  LastZeilenLaden(s, 23);
  karvelo::ZubehoerLesen(s, 29, "Zubehoer", Zubehoer);
}

std::unique_ptr<TBauteil> TDruckschraube::Clone() const {
  return std::make_unique<TDruckschraube>(*this, KopieTag{});
}
