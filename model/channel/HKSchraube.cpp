#include "model/channel/HKSchraube.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"
#include "model/channel/Auslastung.h"

namespace {

using karvelo::Contains;

// Resistance rows by thread: M6, M8, M10, M12, M16, M20, M24, M27, M30, other.
using Zeile = std::array<float, 10>;

int32_t Spalte(int32_t d) {
  switch (d) {
    case 6:
      return 0;
    case 8:
      return 1;
    case 10:
      return 2;
    case 12:
      return 3;
    case 16:
      return 4;
    case 20:
      return 5;
    case 24:
      return 6;
    case 27:
      return 7;
    case 30:
      return 8;
    default:
      return 9;
  }
}

enum class Guete { A4_50, A4_70, G4_6, G8_8, Andere };

// The steel grades of the tables, compared exactly: a file's "A4-50 " or
// "8.8" is none of them (the reader refuses it, MaterialienFuer).
constexpr std::pair<const char*, Guete> kGueten[] = {
    {"A4-50", Guete::A4_50}, {"A4-70", Guete::A4_70}, {"4,6", Guete::G4_6}, {"8,8", Guete::G8_8}};

Guete GueteVon(const std::string& m) {
  for (const auto& [name, g] : kGueten) {
    if (m == name) return g;
  }
  return Guete::Andere;
}

bool IstHTA(const std::string& schiene) { return Contains(schiene, "HTA"); }

// --- N_Rk,s ------------------------------------------------------------------
constexpr Zeile kZug28 = {30.9f, 30.9f, 30.9f, 30.9f, 30.9f, 30.9f, 30.9f, 30.9f, 30.9f, 30.9f};
constexpr Zeile kZug38 = {40, 40, 40.6f, 45.7f, 101.7f, 40, 40, 40, 40, 40};
constexpr Zeile kZug40_A450 = {25, 25, 25.4f, 41.9f, 55.7f, 25, 25, 25, 25, 25};
constexpr Zeile kZug40 = {25, 25, 25, 59, 94.4f, 25, 25, 25, 25, 25};
constexpr Zeile kZugGross_A450 = {42, 42, 42, 42.2f, 68.3f, 88.9f, 42, 42, 42, 42};
constexpr Zeile kZugGross = {42, 42, 42, 59, 109.9f, 145.2f, 42, 42, 42, 42};
constexpr Zeile kZugHTA[] = {
    {10.1f, 18.3f, 29, 42.2f, 78.5f, 122.5f, 176.5f, 229.5f, 280.5f, 10},   // A4-50
    {14.1f, 25.6f, 40.6f, 59, 109.9f, 171.5f, 247.1f, 321.3f, 392.7f, 10},  // A4-70
    {8, 14.6f, 23.2f, 33.7f, 62.8f, 98, 141.2f, 183.6f, 224.4f, 10},        // 4,6
    {16.1f, 29.3f, 46.4f, 67.4f, 125.6f, 196, 282.4f, 367.2f, 448.8f, 10},  // 8,8
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},                               // other
};

// --- V_Rk,s without lever arm -----------------------------------------------
constexpr Zeile kQuer[] = {
    {17, 17, 17.4f, 25.3f, 47.1f, 73.5f, 17, 17, 17, 17},   // A4-50
    {20, 20, 24.4f, 35.4f, 65.9f, 102.9f, 20, 20, 20, 20},  // A4-70
    {20, 20, 20, 20, 20, 20, 20, 20, 20, 20},               // other
};
constexpr Zeile kQuerHTA[] = {
    {6, 11, 17.4f, 25.3f, 47.1f, 73.5f, 105.9f, 137.7f, 168.3f, 5},         // A4-50
    {8.4f, 15.4f, 24.4f, 35.4f, 65.9f, 102.9f, 148.3f, 192.8f, 235.6f, 5},  // A4-70
    {4.8f, 8.8f, 13.9f, 20.2f, 37.7f, 58.8f, 84.7f, 110.2f, 134.6f, 5},     // 4,6
    {8, 14.6f, 23.3f, 33.7f, 62.8f, 98, 141.2f, 183.6f, 224.4f, 5},         // 8,8
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},                                         // other
};

// --- M0_Rk,s -----------------------------------------------------------------
constexpr Zeile kBiegung[] = {
    {50, 50, 37.4f, 65.5f, 166.5f, 324.5f, 50, 50, 50, 50},  // A4-50
    {50, 50, 52.3f, 91.6f, 232.3f, 453.8f, 50, 50, 50, 50},  // A4-70
    {50, 50, 50, 50, 50, 50, 50, 50, 50, 50},                // other
};
constexpr Zeile kBiegungHTA[] = {
    {7.6f, 18.7f, 37.4f, 65.5f, 166.5f, 324.5f, 561.3f, 832.2f, 1124.5f, 5},     // A4-50
    {10.7f, 26.2f, 52.3f, 91.7f, 233.1f, 454.4f, 785.8f, 1165.1f, 1574.3f, 10},  // A4-70
    {6.3f, 15, 29.9f, 52.4f, 133.2f, 259.6f, 449, 665.8f, 899.6f, 10},           // 4,6
    {12.2f, 30, 59.8f, 104.8f, 266.4f, 519.3f, 898, 1331.5f, 1799.2f, 10},       // 8,8
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},                                    // other
};

// Row of the own range's shear and bending tables: A4-50, A4-70, other.
int32_t SystemZeile(Guete g) {
  if (g == Guete::A4_50) return 0;
  if (g == Guete::A4_70) return 1;
  return 2;
}

std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

std::vector<std::string> THKSchraube::GewindeFuer(const std::string& Schiene) {
  if (Contains(Schiene, "28/")) return {"M10"};
  if (Contains(Schiene, "38/") || Contains(Schiene, "40/")) return {"M10", "M12", "M16"};
  return {"M12", "M16", "M20"};
}

std::vector<std::string> THKSchraube::MaterialienFuer(const std::string& Schiene) {
  std::vector<std::string> m;
  for (const auto& [name, g] : kGueten) {
    // The own range's tables have rows for the stainless grades only.
    if (IstHTA(Schiene) || g == Guete::A4_50 || g == Guete::A4_70) m.emplace_back(name);
  }
  return m;
}

std::vector<std::string> THKSchraube::TabellenGewinde() {
  std::vector<std::string> g;
  for (const int32_t d : {6, 8, 10, 12, 16, 20, 24, 27, 30}) {
    if (Spalte(d) < 9) g.push_back("M" + karvelo::IntText(d));
  }
  return g;
}

THKSchraube::THKSchraube() {
  MaszeSetzen("M10", "A4-70", "28/15", 20);
  Hebelarm = 0;
  Klaemmlaenge = 30;
  Einspanngrad = 1;
}

// Thread, then channel: the order of the screw designation.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
bool THKSchraube::MaszeSetzen(const std::string& GText, const std::string& MText,
                              const std::string& SchieneText, float Betondruck) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  // Copies: callers may pass this screw's own thread and material, which the
  // sizing below overwrites.
  const std::string G = GText, M = MText, Schiene = SchieneText;
  int32_t d = 0;
  if (!GewindeDurchmesser(G, d)) return false;
  US.MaszeSetzen(d, "9021");
  TSchraube::MaszeSetzen(d);
  Gewinde = G;
  Material = M;

  const bool fest = Betondruck > 16;
  const bool mat50 = Contains(M, "50");
  struct Masze {
    const char* name;
    const char* typ;
    float breite, laenge, dicke, ges;
    int32_t allgemein, stahl;
    float abstand;
  };
  Masze m{};
  if (Contains(Schiene, "28")) {
    m = {"VTR 28/15", "Hammer", 10.5f, 22.5f, 4.5f, 0, fest ? 13 : 10, 40, 50};
  } else if (Contains(Schiene, "38")) {
    if (d == 10) {
      m = {"VTR 38/17", "Hammer", 14.1f, 30.5f, 7, 0, 15, 40, 50};
    } else if (d == 12) {
      m = {"VTR 38/17", "Hammer", 14.1f, 30.5f, 7, 0, fest ? 25 : 20, 50, 60};
    } else {
      m = {"VTR 38/17", "Hammer", 16, 31, 8.5f, 0, fest ? 30 : 27, 110, 80};
    }
  } else if (Contains(Schiene, "40")) {
    if (d == 12) {
      m = {"VTR 40/25", "Haken", 14, 33.7f, 8, 10.5f, fest ? 25 : 20, mat50 ? 25 : 50, 60};
    } else if (d == 16) {
      m = {"VTR 40/25", "Haken", 17, 32.7f, 9, 12, 30, mat50 ? 65 : 110, 80};
    } else {
      m = {"VTR 40/25", "Haken", 14, 33.7f, 8, 10.5f, 15, 15, 50};
    }
  } else {
    if (d == 12) {
      m = {"VTR 50/30", "Haken", 13, 43.3f, 10, 13.5f, 25, mat50 ? 25 : 50, 60};
    } else if (d == 16) {
      m = {"VTR 50/30", "Haken", 17, 43.3f, 11, 14.5f, 60, mat50 ? 65 : 110, 80};
    } else {
      m = {"VTR 50/30", "Haken", 21, 43.3f, 12, 15.5f, 75, mat50 ? 130 : 210, 100};
    }
  }
  Name = m.name;
  Typ = m.typ;
  Kopfbreite = m.breite;
  Kopflaenge = m.laenge;
  KopfDicke = m.dicke;
  Kopfdicke_ges = m.ges;
  Drehmoment_Allgemein = m.allgemein;
  Drehmoment_Stahl = m.stahl;
  MinAbstand = m.abstand;
  Klaemmlaenge = (d == 10) ? MinKlaemmlaenge : (d == 12) ? 40.0f : MaxKlaemmlaenge;
  return true;
}

float THKSchraube::Charakteristischer_Widerstand_Zug(const std::string& Schiene) const {
  const std::size_t s = Idx(Spalte(Durchmesser));
  const Guete g = GueteVon(Material);
  if (IstHTA(Schiene)) return kZugHTA[static_cast<int>(g)][s];
  if (Contains(Schiene, "28")) return kZug28[s];
  if (Contains(Schiene, "38")) return kZug38[s];
  if (Contains(Schiene, "40")) return g == Guete::A4_50 ? kZug40_A450[s] : kZug40[s];
  return g == Guete::A4_50 ? kZugGross_A450[s] : kZugGross[s];
}

float THKSchraube::Teilsicherheitsbeiwert_Zug() const {
  switch (GueteVon(Material)) {
    case Guete::A4_50:
      return 2.86f;
    case Guete::A4_70:
      return 1.87f;
    case Guete::G4_6:
      return 2.0f;
    case Guete::G8_8:
      return 1.5f;
    default:
      return 1.0f;
  }
}

float THKSchraube::Teilsicherheitsbeiwert_Quer() const {
  switch (GueteVon(Material)) {
    case Guete::A4_50:
      return 2.38f;
    case Guete::A4_70:
      return 1.56f;
    case Guete::G4_6:
      return 1.67f;
    case Guete::G8_8:
      return 1.25f;
    default:
      return 1.0f;
  }
}

float THKSchraube::Charakteristischer_Biegewiderstand_Quer(const std::string& Schiene) const {
  const std::size_t s = Idx(Spalte(Durchmesser));
  const Guete g = GueteVon(Material);
  if (IstHTA(Schiene)) return kBiegungHTA[static_cast<int>(g)][s];
  return kBiegung[SystemZeile(g)][s];
}

float THKSchraube::Charakteristischer_Biegewiderstand_Quer_Hebelarm(
    float Last_Quer, const std::string& Schiene) const {
  const float NRd = Charakteristischer_Widerstand_Zug(Schiene) / Teilsicherheitsbeiwert_Zug();
  const float M = (1 - Last_Quer / NRd) * Charakteristischer_Biegewiderstand_Quer(Schiene);
  return M > 0 ? M : 0;
}

float THKSchraube::Charakteristischer_Widerstand_Quer(const std::string& Schiene, float Last_Zug,
                                                      karvelo::Hebelarm HB) const {
  if (HB.Wert != 0) {
    return Charakteristischer_Biegewiderstand_Quer_Hebelarm(Last_Zug, Schiene) * Einspanngrad /
           Hebelarm;
  }
  return Charakteristischer_Widerstand_Quer(Schiene);
}

float THKSchraube::Charakteristischer_Widerstand_Quer(const std::string& Schiene) const {
  const std::size_t s = Idx(Spalte(Durchmesser));
  const Guete g = GueteVon(Material);
  if (IstHTA(Schiene)) return kQuerHTA[static_cast<int>(g)][s];
  return kQuer[SystemZeile(g)][s];
}

float THKSchraube::Stahlversagen_Zug(float Last_Zug, const std::string& Schiene) const {
  return Auslastung(Last_Zug,
                    Charakteristischer_Widerstand_Zug(Schiene) / Teilsicherheitsbeiwert_Zug());
}

float THKSchraube::Stahlversagen_Quer(float Last_Quer, const std::string& Schiene) const {
  // A load or lever arm that is not a number fails, applicable or not.
  if (std::isnan(Last_Quer) || std::isnan(Hebelarm)) {
    return std::numeric_limits<float>::infinity();
  }
  if (Hebelarm != 0) return 0;
  return Auslastung(Last_Quer,
                    Charakteristischer_Widerstand_Quer(Schiene) / Teilsicherheitsbeiwert_Quer());
}

float THKSchraube::Stahlversagen_Quer_Max(const std::vector<float>& Last_Quer,
                                          const std::vector<float>& Last_Zug,
                                          const std::string& Schiene, int32_t& ID) const {
  bool nan = std::isnan(Hebelarm);
  for (const auto* v : {&Last_Quer, &Last_Zug}) {
    for (const float x : *v) nan = nan || std::isnan(x);
  }
  if (nan) return std::numeric_limits<float>::infinity();
  if (Hebelarm == 0) return 0;
  const float gamma = Teilsicherheitsbeiwert_Quer();
  const std::size_t n = std::min(Last_Quer.size(), Last_Zug.size());
  float maxWert = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float V =
        Charakteristischer_Widerstand_Quer(Schiene, Last_Zug[i], karvelo::Hebelarm{Hebelarm});
    const float u = Auslastung(Last_Quer[i], V / gamma);
    if (u > maxWert) {
      maxWert = u;
      ID = static_cast<int32_t>(i);
    }
  }
  if (ID < 0 || static_cast<std::size_t>(ID) >= n) return maxWert;
  const float u0 =
      Auslastung(Last_Quer[Idx(ID)], Charakteristischer_Widerstand_Quer(Schiene) / gamma);
  return u0 > maxWert ? u0 : maxWert;
}

std::vector<std::string> THKSchraube::SpeicherText() const {
  return {"$Schraube",
          Name,
          Gewinde,
          Material,
          ZahlText(Hebelarm),
          ZahlText(Klaemmlaenge),
          ZahlText(Einspanngrad),
          ""};
}

void THKSchraube::Laden(const karvelo::Section& s) {
  if (s.line(0) == "$Schraube") {
    MaszeSetzen(s.line(2), s.line(3), s.line(1), 20);
    s.readFloat(4, Hebelarm);
    s.readFloat(5, Klaemmlaenge);
    s.readFloat(6, Einspanngrad);
  } else if (s.line(0) == "$_Schraube") {
    MaszeSetzen(s.line(1), s.line(2), s.line(5), 20);
    s.readFloat(3, Hebelarm);
    s.readFloat(4, Einspanngrad);
  }
}
