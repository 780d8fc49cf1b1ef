/*
 * Turns a thread diameter or a thread text into the dimensions of a screw, its nut and its washer.
 * Each SetGewinde parses its text with GewindeDurchmesser and, on success, calls its class's
 * MaszeSetzen, which overwrites the stored sizes. Sizing the screw hands the same diameter to the
 * nut and washer it holds, so the three match as long as they are resized through the screw.
 */
#include "model/channel/Schraube.h"

#include "core/Hilfsfunktionen.h"
#include "core/Text.h"

namespace {

struct Groesse {
  float Durchmesser;
  float Dicke;
};

// Washer sizes by thread diameter: DIN 9021, toothed, DIN 125.
struct ScheibenZeile {
  int32_t D;
  Groesse din9021, gezahnt, din125;
};

// Covers other diameters than kMuttern: 27 has a nut row but no row here, so an M27 screw gets a
// 45.2 x 22 nut and a 0 x 0 washer.
constexpr ScheibenZeile kScheiben[] = {
    {8, {24, 2}, {30, 5}, {16, 1.6f}},  {10, {30, 2.5f}, {30, 5}, {20, 2}},
    {12, {37, 3}, {34, 5}, {24, 2.5f}}, {16, {50, 3}, {40, 5}, {30, 3}},
    {20, {60, 4}, {45, 5}, {37, 3}},    {24, {44, 4}, {44, 4}, {44, 4}},
    {30, {56, 4}, {56, 4}, {56, 4}},
};

// Nut sizes after DIN 934: size over the corners x height.
struct MutterZeile {
  int32_t D;
  Groesse g;
};

constexpr MutterZeile kMuttern[] = {
    {8, {14.5f, 6.5f}}, {10, {19, 8}},  {12, {21, 10}},    {16, {27, 13}},
    {20, {33, 16}},     {24, {40, 19}}, {27, {45.2f, 22}}, {30, {51, 24}},
};

std::string GewindeText(int32_t D) { return "M" + Runden(static_cast<float>(D), 0); }

}  // namespace

bool GewindeDurchmesser(const std::string& G, int32_t& D) {
  // substr(1) throws on an empty string, so that case is refused first. The first character itself
  // is skipped without being compared with "M".
  if (G.empty()) return false;
  return karvelo::ParseInt(std::string_view(G).substr(1), D);
}

// --- TUnterlegscheibe -------------------------------------------------------

TUnterlegscheibe::TUnterlegscheibe() {
  MaszeSetzen(10, "9021");
  Material.clear();
}

void TUnterlegscheibe::MaszeSetzen(int32_t D, const std::string& T) {
  // T may refer to Typ itself, as when SetGewinde calls this; the self-assignment leaves the text
  // intact.
  Typ = T;
  Gewinde = GewindeText(D);
  Name = (T == "gez") ? "gez." : "DIN" + T;
  Groesse g{0, 0};
  for (const auto& z : kScheiben) {
    if (z.D != D) continue;
    if (T == "9021") {
      g = z.din9021;
    } else if (T == "gez") {
      g = z.gezahnt;
    } else {
      g = z.din125;
    }
    break;
  }
  Durchmesser = g.Durchmesser;
  Dicke = g.Dicke;
}

// Width, then plate thickness, in the order of the fields they set.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void TUnterlegscheibe::Masze(float Breite, float BlDicke, const std::string& T) {
  Typ = T;
  Gewinde.clear();
  Name.clear();
  Durchmesser = Breite;
  Dicke = BlDicke;
}

void TUnterlegscheibe::SetGewinde(const std::string& G) {
  int32_t D = 0;
  if (!GewindeDurchmesser(G, D)) return;
  MaszeSetzen(D, Typ);
}

// --- TSechskantMutter -------------------------------------------------------

TSechskantMutter::TSechskantMutter() : Name("SKM") { MaszeSetzen(10); }

void TSechskantMutter::MaszeSetzen(int32_t D) {
  Gewinde = GewindeText(D);
  Groesse g{0, 0};
  for (const auto& z : kMuttern) {
    if (z.D == D) {
      g = z.g;
      break;
    }
  }
  Durchmesser = g.Durchmesser;
  Dicke = g.Dicke;
}

void TSechskantMutter::SetGewinde(const std::string& G) {
  int32_t D = 0;
  if (GewindeDurchmesser(G, D)) MaszeSetzen(D);
}

// --- TSchraube --------------------------------------------------------------

TSchraube::TSchraube() {
  MaszeSetzen(10);
  Klaemmlaenge = 30;
  Name = "SKS";
}

void TSchraube::MaszeSetzen(int32_t D) {
  Gewinde = GewindeText(D);
  // Clears the screw's own material; those of nut and washer stay.
  Material.clear();
  Durchmesser = D;
  SKM.MaszeSetzen(D);
  // Members are built before the constructor body runs, so US already has type "9021" on the first
  // call.
  US.MaszeSetzen(D, US.GetTyp());
  KopfDicke = static_cast<float>(D);
  switch (D) {
    case 6:
      KopfDurchmesser = 10;
      break;
    case 8:
      KopfDurchmesser = 13;
      break;
    case 10:
      KopfDurchmesser = 16;
      break;
    default:
      // For example, D = 12 gives a head of 18 mm.
      KopfDurchmesser = 1.5f * static_cast<float>(D);
  }
}

void TSchraube::SetGewinde(const std::string& G) {
  int32_t D = 0;
  if (GewindeDurchmesser(G, D)) MaszeSetzen(D);
}
