// Concrete and reinforcement failure modes of the channel element in
// tension (EN 1992-4:2018, anchor channels): pull-out, concrete cone,
// splitting, blow-out, steel and bond of the hanger reinforcement.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Text.h"
#include "model/channel/Auslastung.h"
#include "model/channel/SchieneFertigteil.h"

namespace {

// Works out how far tension uses up the channel element in pull-out, concrete cone, splitting,
// blow-out and the steel and bond of its stirrups. Cone, splitting and blow-out go through
// MaxBolzen, which asks a lambda for the resistance of each loaded stud and keeps the worst; their
// neighbour factors share Nachbarsumme with the shear checks. Pull-out, steel and bond set the
// largest stud tension against one resistance. Stirrup geometry runs from the bending mandrel to
// embedment and bond, and the steel result feeds the anchorage length and the least member
// thickness. VKA must hold the stud loads beforehand.
constexpr float kPi = 3.14159265358979f;
const float kTan35 = static_cast<float>(std::tan(35.0 * 3.14159265358979323846 / 180.0));

// A negative index would turn into a huge one, so Nachbarsumme tests for values below 0 before it
// converts.
std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i); }

// (c / bezug)^0.5 when 0 < c < grenze, else 1.
// Limit and reference are the same length c_cr,N in most calls.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
float Wurzelfaktor(float c, float grenze, float bezug) {
  // A distance of 0 or less means no edge and gives 1. With limit and reference both 240, an edge
  // at 60 gives sqrt(0.25) = 0.5.
  if (c > 0 && c < grenze) return std::sqrt(c / bezug);
  return 1;
}

}  // namespace

// Goes through the studs under tension, divides the characteristic resistance from the callable by
// the concrete safety factor and returns the largest utilisation. ID changes only when a stud
// exceeds 0, and the first of equal studs wins. The template is defined in this source file, so
// the lambdas that instantiate it belong here too.
template <typename Widerstand>
float TSchieneFertigteil::MaxBolzen(int32_t& ID, Widerstand widerstand) const {
  const float gamma = Teilsicherheitsbeiwert_Betonausbruch();
  float maxWert = 0;
  for (std::size_t k = 0; k < VKA.BolzenMaxZuglast.size(); ++k) {
    const float N = VKA.BolzenMaxZuglast[k];
    if (!(N > 0)) continue;
    const float u = Auslastung(N, widerstand(static_cast<int32_t>(k)) / gamma);
    if (u > maxWert) {
      maxWert = u;
      ID = static_cast<int32_t>(k);
    }
  }
  return maxWert;
}

// The spacings in the order of the tension and shear formulas.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Nachbarsumme(int32_t BolzenIndex, float s_cr_Auswahl, float s_cr_Term,
                                       float s_max, bool quer) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  const auto& maxLast = quer ? VKA.BolzenMaxQuerlast : VKA.BolzenMaxZuglast;
  const auto& maxID = quer ? VKA.BolzenMaxQuerlastID : VKA.BolzenMaxZuglastID;
  const auto& pos = BolzenPositionen();
  // A stud without a load entry or position adds no neighbours, which leaves the caller's factor
  // at 1.
  if (BolzenIndex < 0 || Idx(BolzenIndex) >= maxLast.size() || Idx(BolzenIndex) >= pos.size()) {
    return 0;
  }
  const float basis = maxLast[Idx(BolzenIndex)];
  // The neighbours' loads are divided by this load, so an unloaded stud has to leave here.
  if (basis == 0) return 0;
  // Column of the load matrix that belongs to the stud's largest load. The neighbours are read
  // from the same column, so the sum compares loads of one load position instead of mixing maxima.
  const int32_t p = maxID[Idx(BolzenIndex)];
  const std::size_t komponente = quer ? 1 : 0;
  const float xk = pos[Idx(BolzenIndex)];
  float summe = 0;
  for (std::size_t i = 0; i < pos.size() && i < VKA.BolzenLastMatrix.size(); ++i) {
    const float s = std::fabs(pos[i] - xk);
    // Distance 0 is the stud itself. s_cr_Auswahl decides who counts as a neighbour, and s_max is
    // an extra strict limit that the blow-out check uses.
    if (s == 0 || s / s_cr_Auswahl > 1 || !(s < s_max)) continue;
    const auto& zeile = VKA.BolzenLastMatrix[i];
    if (p < 0 || Idx(p) >= zeile.size()) continue;
    // A neighbour chosen by s_cr_Auswahl can lie beyond s_cr_Term. The difference would then be
    // negative, and its power of 1.5 would be NaN.
    const float basisTerm = std::max(0.0f, 1 - s / s_cr_Term);
    // A neighbour at 100 with a characteristic spacing of 400 and half the load adds 0.75^1.5 *
    // 0.5 = 0.325.
    summe += std::pow(basisTerm, 1.5f) * zeile[Idx(p)][komponente] / basis;
  }
  return summe;
}

// --- Pull-out ----------------------------------------------------------------------

float TSchieneFertigteil::Teilsicherheitsbeiwert_Pullout_Zug() const {
  // Production control of the precast element lowers the factor from 1.5 to 1.35.
  // Teilsicherheitsbeiwert_Betonausbruch holds the same pair for the other concrete checks, so the
  // two are changed separately.
  return kontrolliertesFertigteil ? 1.35f : 1.5f;
}

float TSchieneFertigteil::Teilsicherheitsbeiwert_Betonausbruch() const {
  return kontrolliertesFertigteil ? 1.35f : 1.5f;
}

float TSchieneFertigteil::Erhoehungsfaktor_Pullout_Zug() const {
  // psi_c = f_ck / 12 rounded to two decimals for every class the page
  // offers (C16/20 included).
  struct Zeile {
    const char* klasse;
    float psi;
  };
  constexpr Zeile kTabelle[] = {{"C12/15", 1.0f},  {"C16/20", 1.33f}, {"C20/25", 1.67f},
                                {"C25/30", 2.08f}, {"C30/37", 2.5f},  {"C35/45", 2.92f},
                                {"C40/50", 3.33f}, {"C45/55", 3.75f}, {"C50/60", 4.17f},
                                {"C55/67", 4.58f}};
  for (const auto& z : kTabelle) {
    // The class name must match a row exactly, including the part after the slash.
    if (Beton.GetBeton() == z.klasse) return z.psi;
  }
  // A name that matches no row gets 5.0, which is 60 / 12 and so fits C60/75.
  return 5.0f;
}

float TSchieneFertigteil::GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(
    bool gerissen) const {
  // The product resistance refers to C12/15, where psi is 1; C30/37 raises 12 kN to 2.5 * 12 = 30
  // kN.
  return Erhoehungsfaktor_Pullout_Zug() *
         VKA.GetCharakteristischer_Widerstand_Pullout_Zug(gerissen);
}

float TSchieneFertigteil::Herausziehen_Betonversagen() const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  const float NRd = GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(Beton.Getgerissen()) /
                    Teilsicherheitsbeiwert_Pullout_Zug();
  // The resistance is the same for all studs, so the largest stud tension governs and no stud
  // index is needed.
  return Auslastung(VKA.MaxBolzenZuglast(), NRd);
}

// --- Concrete cone -------------------------------------------------------------------

float TSchieneFertigteil::GetK_Betonausbruch() const {
  const bool g = Beton.Getgerissen();
  const float b = VKA.GetBreite();
  // The width is compared for equality, so a value between the tabled widths goes to the formula
  // at the end.
  if (b == 28) return g ? 7.2f : 10.3f;
  if (b == 38) return g ? 7.8f : 11.1f;
  if (b == 40) return g ? 7.9f : 11.3f;
  if (b == 50) return g ? 8.1f : 11.6f;
  if (b == 52 || b == 53 || b == 54) return g ? 8.7f : 12.4f;
  // Widths without a tabled value follow the relation the table is built
  // on: k_ch,N = 8.9 alpha_ch cracked, 12.7 alpha_ch uncracked.
  return (g ? 8.9f : 12.7f) * VKA.Getalpha_Betonausbruch();
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Bolzen_Zug() const {
  const float hef = VKA.GetMinEffektiveVerankerungstiefe();
  // Basic cone resistance of one stud far from edges and neighbours, in kN. With k 8.1,
  // DruckWert() 25 and hef 100 it is 8.1 * 5 * 1000 / 1000 = 40.5 kN.
  return GetK_Betonausbruch() * std::sqrt(Beton.DruckWert()) * std::pow(hef, 1.5f) / 1000;
}

float TSchieneFertigteil::Einfluss_Nachbarbolzen_Zug(int32_t BolzenIndex) const {
  if (VKA.GetBolzenraster().size() < 2) return 1;
  const float scr = VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  // A neighbour sum of 0.325 gives 1 / 1.325 = 0.75. Without loaded neighbours in range the sum is
  // 0 and the factor 1.
  return 1 /
         (1 + Nachbarsumme(BolzenIndex, scr, scr, std::numeric_limits<float>::infinity(), false));
}

float TSchieneFertigteil::Einfluss_Bauteilrand_Zug() const {
  const float ccr = VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  // Uses the nearer long edge, which is the same for all studs; the distances to the member ends
  // follow in the corner factor.
  return Wurzelfaktor(MinRand_c1(), ccr, ccr);
}

float TSchieneFertigteil::Einfluss_BauteilEcke_Zug(int32_t BolzenIndex) const {
  const float ccr = VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  const float x = VKA.BolzenPosition(BolzenIndex);
  // The two ends multiply: with ccr 200, ends at 50 and 128 give 0.5 * 0.8 = 0.4.
  return Wurzelfaktor(Rand_VorneHinten(x, "H"), ccr, ccr) *
         Wurzelfaktor(Rand_VorneHinten(x, "V"), ccr, ccr);
}

float TSchieneFertigteil::Einfluss_Dichte_Bewehrung_Zug() const {
  if (!dichteBewehrung) return 1;
  // Dense reinforcement weakens the concrete cover of shallow studs. hef 60 gives 0.5 + 0.3 = 0.8,
  // and from hef 100 on there is no reduction.
  return std::min(1.0f, 0.5f + VKA.GetMinEffektiveVerankerungstiefe() / 200);
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(
    int32_t BolzenIndex) const {
  // Pry-out multiplies this same value, so a new factor here acts on the shear side as well.
  return Charakteristischer_Widerstand_Bolzen_Zug() * Einfluss_Nachbarbolzen_Zug(BolzenIndex) *
         Einfluss_Bauteilrand_Zug() * Einfluss_BauteilEcke_Zug(BolzenIndex) *
         Einfluss_Dichte_Bewehrung_Zug();
}

float TSchieneFertigteil::Kegelfoermiger_Betonausbruch(int32_t& ID) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  return MaxBolzen(ID, [this](int32_t k) {
    return Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(k);
  });
}

// --- Splitting --------------------------------------------------------------------------

bool TSchieneFertigteil::Beton_Spalten_Bedingung() const {
  // Uncracked concrete is checked for splitting in any case. Cracked concrete needs it only for an
  // edge nearer than 3.6 hef, 360 for hef 100, or a member thinner than the minimum. An edge
  // distance or thickness of 0 does not trigger the check.
  if (!Beton.Getgerissen()) return true;
  const float hef = VKA.GetMinEffektiveVerankerungstiefe();
  const float c = MinRand_c();
  if (c > 0 && c < 1.2f * 3 * hef) return true;
  return Dicke > 0 && Dicke < VKA.GetMinBauteildicke();
}

float TSchieneFertigteil::Einfluss_Nachbarbolzen_Spalten_Zug(int32_t BolzenIndex) const {
  if (VKA.GetBolzenraster().size() < 2) return 1;
  const float scr = VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  const float scrSp = VKA.Charakteristischer_Achsabstand_Spalten();
  // The cone spacing decides which neighbours count, while the splitting spacing sets their
  // weight. The two must not be swapped.
  return 1 /
         (1 + Nachbarsumme(BolzenIndex, scr, scrSp, std::numeric_limits<float>::infinity(), false));
}

float TSchieneFertigteil::Einfluss_Bauteilrand_Spalten_Zug() const {
  const float ccr = VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  // The cone edge distance decides whether the edge counts, but the root refers to 3 hef: with hef
  // 100, an edge at 75 inside the limit gives sqrt(75 / 300) = 0.5.
  return Wurzelfaktor(MinRand_c1(), ccr, 3 * VKA.GetMinEffektiveVerankerungstiefe());
}

float TSchieneFertigteil::Einfluss_BauteilEcke_Spalten_Zug(int32_t BolzenIndex) const {
  const float ccr = VKA.GetCharakteristischer_Randabstand_Betonausbruch();
  const float bezug = 3 * VKA.GetMinEffektiveVerankerungstiefe();
  const float x = VKA.BolzenPosition(BolzenIndex);
  return Wurzelfaktor(Rand_VorneHinten(x, "H"), ccr, bezug) *
         Wurzelfaktor(Rand_VorneHinten(x, "V"), ccr, bezug);
}

float TSchieneFertigteil::Psi_hsp() const {
  const float hef = VKA.GetMinEffektiveVerankerungstiefe();
  const float hmin = VKA.GetMinBauteildicke();
  const float scr = VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  // Upper bound of the thickness factor, itself at least 1. With scr 300, hef 100 and hmin 125 it
  // is (250 / 125)^(2/3) = 1.59.
  const float b = std::max(1.0f, std::pow((0.5f * scr + hef) / hmin, 2.0f / 3.0f));
  float psi = b;
  // A thickness of 200 with hmin 125 gives 1.6^(2/3) = 1.37, below the bound of 1.59. A member
  // thinner than hmin falls below 1. Without a thickness the bound itself is used, and 2 remains
  // the overall limit.
  if (Dicke > 0) psi = std::min(std::pow(Dicke / hmin, 2.0f / 3.0f), b);
  return std::min(psi, 2.0f);
}

float TSchieneFertigteil::Versagen_durch_Spalten_Zug(int32_t BolzenIndex) const {
  // The weaker of pull-out and basic cone is the starting value; the cone is taken without its own
  // edge and spacing factors because the splitting versions follow.
  const float basis =
      std::min(GetCharakteristischer_Widerstand_Pullout_Zug_Erhoeht(Beton.Getgerissen()),
               Charakteristischer_Widerstand_Bolzen_Zug());
  return basis * Einfluss_Nachbarbolzen_Spalten_Zug(BolzenIndex) *
         Einfluss_Bauteilrand_Spalten_Zug() * Einfluss_BauteilEcke_Spalten_Zug(BolzenIndex) *
         Einfluss_Dichte_Bewehrung_Zug() * Psi_hsp();
}

float TSchieneFertigteil::Beton_Spalten(int32_t& ID) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  // When no splitting check is required the result is 0 and ID keeps the caller's value.
  if (!Beton_Spalten_Bedingung()) return 0;
  return MaxBolzen(ID, [this](int32_t k) { return Versagen_durch_Spalten_Zug(k); });
}

float TSchieneFertigteil::Spaltbewehrung_Querschnitt_erforderlich() const {
  // Steel area for half the largest stud tension. The yield strength is divided by 1000 to match
  // the load in kN, so the result is in mm2. For 46 kN, 500 and a GammaBewehrung of 1.15 this is
  // 23 / 0.4348 = 52.9.
  return 0.5f * VKA.MaxBolzenZuglast() /
         (static_cast<float>(Bewehrung_Streckgrenze) / 1000 / GammaBewehrung);
}

// --- Blow-out ---------------------------------------------------------------------------

bool TSchieneFertigteil::LokalerBetonausbruch_Bedingung() const {
  const float c1 = MinRand_c1();
  // Blow-out matters only for studs close to an edge: with hef 100 the edge must be nearer than
  // 50. An edge distance of 0 means no check.
  return c1 > 0 && c1 < 0.5f * VKA.GetMinEffektiveVerankerungstiefe();
}

float TSchieneFertigteil::k5() const { return Beton.Getgerissen() ? 8.7f : 12.2f; }

float TSchieneFertigteil::Betonversagen_LokalerBetonausbruch_N() const {
  // Basic blow-out resistance in kN, growing with the edge distance and the root of the head's
  // bearing area. With k5 8.7, c1 40, area 400 and DruckWert() 25 it is 8.7 * 40 * 20 * 5 / 1000 =
  // 34.8 kN.
  return k5() * MinRand_c1() * std::sqrt(VKA.KB.GetFlaeche()) * std::sqrt(Beton.DruckWert()) / 1000;
}

float TSchieneFertigteil::Einfluss_Nachbarbolzen_LokalerBetonausbruch(int32_t BolzenIndex) const {
  if (VKA.GetBolzenraster().size() < 2) return 1;
  const float scr = VKA.GetCharakteristischer_Achsabstand_Betonausbruch();
  const float scrNb = 4 * MinRand_c();
  if (!(scrNb > 0)) return 1;
  // The blow-out spacing is both the reference and the strict upper limit, so neighbours inside
  // the cone spacing but at or beyond scrNb are left out.
  return 1 / (1 + Nachbarsumme(BolzenIndex, scr, scrNb, scrNb, false));
}

float TSchieneFertigteil::Einfluss_Bauteilecke_LokalerBetonausbruch() const {
  const float c1 = MinRand_c1();
  const float c2 = MinRand_c2();
  if (!(c1 > 0 && c2 > 0)) return 1;
  // With c1 40 and c2 45 the factor is sqrt(45 / 80) = 0.75; from c2 = 2 c1 on the limit of 1
  // holds.
  return std::min(1.0f, std::sqrt(c2 / (2 * c1)));
}

float TSchieneFertigteil::Betondeckung() const {
  const float f = Dicke - VKA.GetMinEffektiveVerankerungstiefe();
  // A member no thicker than the stud depth has no concrete behind the head and gets -1, which
  // cannot be mistaken for a real cover.
  if (!(f > 0)) return -1;
  const float c1 = MinRand_c1();
  // Concrete farther than 2 c1 behind the head does not help against blow-out, so the cover is
  // limited to that if there is an edge.
  return c1 > 0 ? std::min(f, 2 * c1) : f;
}

float TSchieneFertigteil::Einfluss_Bauteildicke_LokalerBetonausbruch() const {
  const float c1 = MinRand_c1();
  if (!(Dicke > 0) || !(c1 > 0)) return 1;
  // Thickness 120, hef 100 and c1 40 leave a cover of 20 and give (20 + 100) / 160 = 0.75.
  return std::min(1.0f, (Betondeckung() + VKA.GetMinEffektiveVerankerungstiefe()) / (4 * c1));
}

float TSchieneFertigteil::Betonversagen_LokalerBetonausbruch(int32_t BolzenIndex) const {
  return Betonversagen_LokalerBetonausbruch_N() *
         Einfluss_Nachbarbolzen_LokalerBetonausbruch(BolzenIndex) *
         Einfluss_Bauteilecke_LokalerBetonausbruch() * Einfluss_Bauteildicke_LokalerBetonausbruch();
}

float TSchieneFertigteil::LokalerBetonausbruch(int32_t& ID) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  if (!LokalerBetonausbruch_Bedingung()) return 0;
  return MaxBolzen(ID, [this](int32_t k) { return Betonversagen_LokalerBetonausbruch(k); });
}

// --- Steel of the hanger reinforcement ---------------------------------------------------

float TSchieneFertigteil::BuegelBewehrung_Querschnitt() const {
  const float d = static_cast<float>(BuegelBewehrung_Durchmesser);
  // Area of one stirrup leg, 113.1 mm2 for 12 mm. The shear bars have their own diameter and area
  // in Bewehrung_Querschnitt.
  return kPi * (d / 2) * (d / 2);
}

float TSchieneFertigteil::Bewehrung_Querschnitt() const {
  const float d = static_cast<float>(Bewehrung_Durchmesser);
  return kPi * (d / 2) * (d / 2);
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Stahlversagen_Rueckhaengebewehrung() const {
  // The stirrup area is multiplied by Bewehrung_Anzahl, the same count the shear bars use, so
  // changing it moves both checks. Two legs of 12 mm at 500 carry 113.1 * 2 * 500 / 1000 = 113.1
  // kN.
  return static_cast<float>(Bewehrung_Streckgrenze) * BuegelBewehrung_Querschnitt() *
         static_cast<float>(Bewehrung_Anzahl) / 1000;
}

float TSchieneFertigteil::Stahlversagen_Rueckhaengebewehrung() const {
  return Charakteristischer_Widerstand_Stahlversagen_Rueckhaengebewehrung() / GammaBewehrung;
}

float TSchieneFertigteil::Stahlversagen_Zusatzbewehrung_Nachweis() const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  // Stirrups count only as the tension reinforcement the element has (a
  // diameter without the flag is no reinforcement); with the flag the cone
  // is left to them, so stirrups without area under load fail.
  if (!Zugbewehrung) return 0;
  return Auslastung(VKA.MaxBolzenZuglast(), Stahlversagen_Rueckhaengebewehrung());
}

// --- Bond and anchorage of the hanger reinforcement ---------------------------------------

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_a() const {
  // Depth the breakout surface loses between head edge and stirrup at 35 degrees. A 12 mm stirrup
  // 30 from the stud with a 20 mm head gives 0.700 * (30 - 10) = 14.
  return kTan35 *
         (Verbundversagen_Rueckhaengebewehrung_BuegelAbstand() - VKA.KB.GetKopfDurchmesser() / 2);
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe() const {
  if (!Zugbewehrung && !Querbewehrung) return 0;
  // Length anchored inside the breakout body: hef 150, channel height 25 and a 14 leave 111. A
  // larger stirrup distance shortens it.
  return VKA.GetMinEffektiveVerankerungstiefe() - VKA.GetHoehe() -
         Verbundversagen_Rueckhaengebewehrung_a();
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Betonzugfestigkeit() const {
  // The concrete safety factor enters here, so bond resistances built on this value are design
  // values and are not divided again.
  return Verbundversagen_Rueckhaengebewehrung_Langzeitauswirkungen() * Beton.DruckWert_005() /
         Beton.Sicherheitsbeiwert();
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Verbundbedingung() const {
  return guteVerbundbedingung ? 1.0f : 0.7f;
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser()
    const {
  if (Bewehrung_Durchmesser <= 32) return 1.0f;
  // Bars above 32 mm lose bond with growing diameter: 40 mm gives (132 - 40) / 100 = 0.92.
  return static_cast<float>(132 - Bewehrung_Durchmesser) / 100;
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit() const {
  // A design tensile strength of 1.2 with poor bond conditions and bars up to 32 mm gives 2.25 *
  // 0.7 * 1.0 * 1.2 = 1.89.
  return 2.25f * Verbundversagen_Rueckhaengebewehrung_Verbundbedingung() *
         Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser() *
         Verbundversagen_Rueckhaengebewehrung_Betonzugfestigkeit();
}

float TSchieneFertigteil::
    Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung_Einzeln(
        int32_t /*ID*/) const {
  // The leg index is not used, as all legs have the same embedment and bond. The result is in N,
  // and the influence factors divide, so values below 1 raise it.
  return Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe() * kPi *
         static_cast<float>(BuegelBewehrung_Durchmesser) *
         Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit() /
         (Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung() *
          Verbundversagen_Rueckhaengebewehrung_EinflussStabform());
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung()
    const {
  if (Bewehrung_Anzahl < 1) return 0;
  float summe = 0;
  // Since the legs are alike the sum equals count times one leg; the index starts at 1 and the
  // division by 1000 after the loop gives kN.
  for (int32_t i = 1; i <= Bewehrung_Anzahl; ++i) {
    summe += Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung_Einzeln(i);
  }
  return summe / 1000;
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_MindestEinbindetiefe() const {
  // Tension reinforcement alone needs 4 diameters, other cases 10. For a 12 mm stirrup that is 48
  // or 120, so an embedment of 111 passes the first and fails the second.
  const float faktor = Zugbewehrung && !Querbewehrung ? 4.0f : 10.0f;
  return faktor * static_cast<float>(BuegelBewehrung_Durchmesser);
}

bool TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_EinbindetiefeAusreichend() const {
  return Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe() >=
         Verbundversagen_Rueckhaengebewehrung_MindestEinbindetiefe();
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Dornfaktor() const {
  // The mandrel factor jumps after 16 mm: a 16 mm stirrup is bent round 64, a 20 mm one round 140,
  // which also moves it away from the stud.
  return BuegelBewehrung_Durchmesser <= 16 ? 4.0f : 7.0f;
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser() const {
  return Verbundversagen_Rueckhaengebewehrung_Dornfaktor() *
         static_cast<float>(BuegelBewehrung_Durchmesser);
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_BuegelAbstand() const {
  const float ds = static_cast<float>(BuegelBewehrung_Durchmesser);
  // Distance from the stud axis to the leg's axis, half the mandrel plus half the bar. For 12 mm
  // it is (48 + 12) / 2 = 30.
  return (Verbundversagen_Rueckhaengebewehrung_Dorndurchmesser() + ds) / 2;
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_BuegelAbstandGrenze() const {
  return 0.75f * VKA.GetMinEffektiveVerankerungstiefe();
}

bool TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_BuegelAbstandAusreichend() const {
  return Verbundversagen_Rueckhaengebewehrung_BuegelAbstand() <=
         Verbundversagen_Rueckhaengebewehrung_BuegelAbstandGrenze();
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung() const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  // Only the tension reinforcement the element has is anchored (as 5.10).
  if (!Zugbewehrung) return 0;
  // With no tension the length and distance tests below are passed over, and a short stirrup does
  // not fail an unloaded element.
  const float last = VKA.MaxBolzenZuglast();
  // Stirrups anchored over less than the minimum length inside the breakout
  // body, or bent round farther from the anchor than 0.75 h_ef, take
  // nothing: under tension the check fails, whatever the bond resistance.
  if (last > 0 && !(Verbundversagen_Rueckhaengebewehrung_EinbindetiefeAusreichend() &&
                    Verbundversagen_Rueckhaengebewehrung_BuegelAbstandAusreichend())) {
    return std::numeric_limits<float>::infinity();
  }
  return Auslastung(last, Charakteristischer_Widerstand_Verbundversagen_Rueckhaengebewehrung());
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Querschnitt_vorhanden() const {
  // Both legs of one stirrup, 226.2 mm2 for 12 mm.
  return 2 * BuegelBewehrung_Querschnitt();
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Querschnitt_erforderlich() const {
  // Scales the existing area by the steel utilisation: at 0.2, one fifth of it is required. The
  // anchorage length uses this ratio.
  return Verbundversagen_Rueckhaengebewehrung_Querschnitt_vorhanden() *
         Stahlversagen_Zusatzbewehrung_Nachweis();
}

float TSchieneFertigteil::Bewehrung_Verankerungslaenge_Grundwert() const {
  // Length over which bond builds up the design yield stress. For 500 / 1.15 = 434.8, a 12 mm bar
  // and a bond strength of 2.7 it is 434.8 * 3 / 2.7 = 483.
  return (static_cast<float>(Bewehrung_Streckgrenze) / GammaBewehrung) *
         (static_cast<float>(BuegelBewehrung_Durchmesser) / 4) /
         Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit();
}

float TSchieneFertigteil::Bewehrung_Verankerungslaenge_Berechnung() const {
  const float a1 = Verbundversagen_Rueckhaengebewehrung_EinflussStabform();
  const float a2 = Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung();
  const float a3 = Verbundversagen_Rueckhaengebewehrung_Einfluss3();
  const float a4 = Verbundversagen_Rueckhaengebewehrung_Einfluss4();
  const float a5 = Verbundversagen_Rueckhaengebewehrung_Einfluss5();
  const float lb = Bewehrung_Verankerungslaenge_Grundwert();
  const float vorhanden = Verbundversagen_Rueckhaengebewehrung_Querschnitt_vorhanden();
  // Without stirrups no area is required either: ratio 0, not 0 / 0.
  const float verhaeltnis =
      vorhanden > 0 ? Verbundversagen_Rueckhaengebewehrung_Querschnitt_erforderlich() / vorhanden
                    : 0;
  const float lbd = a2 * a1 * a3 * a4 * a5 * verhaeltnis * lb;
  // Lower limit for lightly used stirrups. With lb 483, all factors 1 and a ratio of 0.2 the
  // calculated length is 96.6, but max(144.9, 120) = 144.9 applies.
  const float minimum =
      std::max(0.3f * a1 * a4 * lb, 10 * static_cast<float>(BuegelBewehrung_Durchmesser));
  return std::max(lbd, minimum);
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_BewehrungGesamtlaenge() const {
  return Bewehrung_Verankerungslaenge_Berechnung() +
         Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe();
}

float TSchieneFertigteil::KonstruktiveLaenge(float Summe) {
  // An infinite or NaN length is passed on unchanged, because it cannot be rounded to a whole
  // number.
  if (!std::isfinite(Summe)) return Summe;
  float r = 10 * static_cast<float>(karvelo::RoundHalfEven(static_cast<double>(Summe / 10)));
  // Rounding to the nearest 10 may go down, and the added 5 lifts the length back to at least the
  // sum. 256 becomes 260, while 253 first becomes 250 and then 255.
  if (r < Summe) r += 5;
  return r;
}

float TSchieneFertigteil::Verbundversagen_Rueckhaengebewehrung_Konstruktiv() const {
  // Rounds the same sum as BewehrungGesamtlaenge; a change to one has to be made in the other.
  return KonstruktiveLaenge(Bewehrung_Verankerungslaenge_Berechnung() +
                            Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe());
}

float TSchieneFertigteil::GetMinBetondicke() const {
  if (!Zugbewehrung) return VKA.GetMinBauteildicke();
  // Channel height, rounded stirrup length and concrete cover add up to the thickness: 25 + 260 +
  // 25 = 310. Without tension reinforcement the channel's own minimum thickness applies.
  return VKA.GetHoehe() + Verbundversagen_Rueckhaengebewehrung_Konstruktiv() +
         Bewehrung_Betonueberdeckung;
}
