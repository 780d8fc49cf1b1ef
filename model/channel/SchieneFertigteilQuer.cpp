// Concrete and reinforcement failure modes of the channel element in shear
// (EN 1992-4:2018, anchor channels): pry-out, concrete edge failure towards
// the edge across the channel and towards the member ends, steel and bond of
// the shear reinforcement.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Text.h"
#include "model/channel/Auslastung.h"
#include "model/channel/SchieneFertigteil.h"

namespace {

// Works out how far shear uses up the channel element in pry-out, concrete edge failure and steel
// and bond failure of the shear bars. A check multiplies a basic resistance by influence factors,
// brings in a partial safety factor and passes load and resistance to Auslastung. Pry-out and edge
// failure go through the studs and report the governing one; steel and bond set one bar force,
// raised by a lever arm, against all bars together. Stud loads are read from VKA and must be set
// before a check runs. Cone resistance, bond strength and neighbour sum are shared with the
// tension side.
const float kTan35 = static_cast<float>(std::tan(35.0 * 3.14159265358979323846 / 180.0));
constexpr float kPi = 3.14159265358979f;

}  // namespace

// --- Pry-out -------------------------------------------------------------------------

float TSchieneFertigteil::Faktor_k_Rueckwaertiger_Betonausbruch() const {
  // The factor is 2 except for the 28 wide channel, which gets 1. Supplementary reinforcement
  // takes a quarter off, so the possible results are 2, 1.5, 1 and 0.75.
  const float k8 = VKA.GetBreite() == 28 ? 1.0f : 2.0f;
  return ZusatzBewehrung ? k8 * 0.75f : k8;
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch_Quer(
    int32_t BolzenIndex) const {
  // Takes over the fully reduced cone resistance of the tension check, so a change to a cone
  // factor there also moves the pry-out result.
  return Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch(BolzenIndex);
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(
    int32_t BolzenIndex) const {
  return Faktor_k_Rueckwaertiger_Betonausbruch() *
         Charakteristischer_Widerstand_Kegelfoermiger_Betonausbruch_Quer(BolzenIndex);
}

// Returns the largest utilisation of the studs under shear. ID is written only when a stud exceeds
// 0, so without shear, or on the infinite early return, it keeps the caller's value.
float TSchieneFertigteil::Rueckwaertiger_Betonausbruch(int32_t& ID) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  const float gamma = Teilsicherheitsbeiwert_Betonausbruch();
  float maxWert = 0;
  for (std::size_t k = 0; k < VKA.BolzenMaxQuerlast.size(); ++k) {
    const float V = VKA.BolzenMaxQuerlast[k];
    // The negated test skips a NaN load as well as zero and negative ones.
    if (!(V > 0)) continue;
    const int32_t i = static_cast<int32_t>(k);
    const float u =
        Auslastung(V, Charakteristischer_Widerstand_Rueckwaertiger_Betonausbruch(i) / gamma);
    // With the strict comparison the first of several equally used studs stays the governing one.
    if (u > maxWert) {
      maxWert = u;
      ID = i;
    }
  }
  return maxWert;
}

// --- Concrete edge failure -----------------------------------------------------------

bool TSchieneFertigteil::Betonkantenbruch_Ausfuehren(float c1) const {
  // Edges at or beyond the larger of 10 hef and 60 bolt diameters need no edge check. With hef 100
  // and a 16 mm bolt the limits are 1000 and 960, so an edge 1000 mm away is left out. A distance
  // of 0 counts as no edge.
  const float grenze = std::max(10 * VKA.Geteffektive_Verankerungstiefe(),
                                60 * static_cast<float>(VTR.GetDurchmesser()));
  return c1 > 0 && c1 < grenze;
}

float TSchieneFertigteil::Betonkantenbruch_Produktfaktor_k12() const {
  const bool g = Beton.Getgerissen();
  const std::string& name = VKA.GetName();
  // The number is searched for anywhere in the channel's name and the first hit decides, so the
  // order of these tests matters for a name that contains two of them.
  if (karvelo::Contains(name, "28")) return g ? 3.1f : 4.3f;
  if (karvelo::Contains(name, "38")) return g ? 7.3f : 10.2f;
  if (karvelo::Contains(name, "40")) return g ? 6.5f : 9.1f;
  if (karvelo::Contains(name, "50")) return g ? 5.6f : 7.8f;
  return g ? 6.4f : 9.0f;
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(float c1) const {
  if (!Betonkantenbruch_Ausfuehren(c1)) return 1;
  // The root of the strength times k12 times c1^(4/3) is in N, and the 1000 turns it into kN. With
  // DruckWert() 25, k12 6.5 and c1 100 this is 5 * 6.5 * 464.2 / 1000 = 15.1 kN.
  return std::sqrt(Beton.DruckWert()) * Betonkantenbruch_Produktfaktor_k12() *
         std::pow(c1, 4.0f / 3.0f) / 1000;
}

float TSchieneFertigteil::Charakteristischer_Ankerabstand(float c1) const {
  // Studs farther apart than this do not weaken each other at the edge. A 40 wide channel at c1
  // 100 gives 2 * 40 + 4 * 100 = 480.
  return 2 * VKA.GetBreite() + 4 * c1;
}

float TSchieneFertigteil::Charakteristischer_Ankerabstand_Ecke(float c1) const {
  // Half of Charakteristischer_Ankerabstand, 240 for the same channel; the two must stay in step.
  return VKA.GetBreite() + 2 * c1;
}

float TSchieneFertigteil::Charakteristische_Bauteildicke(float c1) const {
  // Without an edge distance the result is 1, so Einfluss_Bauteildicke_Quer makes no reduction for
  // a member thicker than 1 mm.
  if (!(c1 > 0)) return 1;
  return 2 * c1 + 2 * VKA.GetHoehe();
}

// Edge distance c1 and stud index in the order of the shear factors.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Einfluss_Nachbarbolzen_Quer(float c1, int32_t BolzenIndex,
                                                      bool Parallel) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (Parallel || VKA.GetBolzenraster().size() < 2) return 1;
  const float scr = Charakteristischer_Ankerabstand(c1);
  if (!(scr > 0)) return 1;
  // The infinite limit leaves the choice of neighbours to scr alone. One equally loaded neighbour
  // at half of scr adds 0.5^1.5 = 0.354, and the factor becomes 1 / 1.354 = 0.74.
  return 1 /
         (1 + Nachbarsumme(BolzenIndex, scr, scr, std::numeric_limits<float>::infinity(), true));
}

// Edge distance c1 and stud index in the order of the shear factors.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Einfluss_Bauteilecke_Quer(bool Parallel, float c1,
                                                    int32_t Bolzen_ID) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  const float ccr = Charakteristischer_Ankerabstand_Ecke(c1);
  float psi = 1;
  if (Parallel) {
    // The corner of the member end with the edge the load acts towards.
    const float c = Randabstand_c1_Quer();
    // There is no upper limit on c here: c 400 with ccr 240 gives 1.29, which the minimum at the
    // end brings back to 1.
    if (c > 0) psi = std::sqrt(c / ccr);
  } else {
    const float x = VKA.BolzenPosition(Bolzen_ID);
    // Both member ends count, and their reductions multiply when the stud is close to both. An end
    // at 60 with ccr 240 contributes sqrt(0.25) = 0.5.
    for (const char* seite : {"V", "H"}) {
      const float c = Rand_VorneHinten(x, seite);
      if (c > 0 && c < ccr) psi *= std::sqrt(c / ccr);
    }
  }
  return std::min(psi, 1.0f);
}

float TSchieneFertigteil::Einfluss_Bauteildicke_Quer(float c1) const {
  const float hcr = Charakteristische_Bauteildicke(c1);
  // A member thinner than hcr cuts off the breakout body: thickness 160 with hcr 250 gives
  // sqrt(0.64) = 0.8. A thickness of 0 leaves the factor at 1.
  if (Dicke > 0 && hcr > Dicke) return std::sqrt(Dicke / hcr);
  return 1;
}

float TSchieneFertigteil::Einfluss_Parallel_Bauteilrand(bool Parallel) const {
  // Raises the resistance in the two checks towards the member ends, and leaves the one across the
  // channel as it is.
  return Parallel ? 2.5f : 1.0f;
}

float TSchieneFertigteil::Einfluss_Randbewehrung() const {
  // Edge reinforcement brings a gain in cracked concrete only; the values 2 and 3 of Randbewehrung
  // count, and other values leave the factor at 1.
  if (!Beton.Getgerissen()) return 1.0f;
  if (Randbewehrung == 2) return 1.2f;
  if (Randbewehrung == 3) return 1.4f;
  return 1.0f;
}

// Stud position, then edge distance c1, as the other shear factors.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Einfluss_Schmales_Bauteil_Quer(float BolzenPos, float c1) const {
  const float vorne = Rand_VorneHinten(BolzenPos, "V");
  const float hinten = Rand_VorneHinten(BolzenPos, "H");
  const float groesser = std::max(vorne, hinten);
  // The replacement applies only if both member ends lie closer than the corner distance and the
  // member is also too thin. One condition alone is covered by the corner and thickness factors.
  if (vorne > 0 && hinten > 0 && Charakteristischer_Ankerabstand_Ecke(c1) > groesser &&
      Charakteristische_Bauteildicke(c1) > Dicke && Dicke > 0) {
    // These are the c1 values at which hcr equals the thickness and ccr equals the larger end
    // distance. Width 40, height 25, thickness 290, larger end 240 and c1 200 give max(120, 100) =
    // 120. Given the conditions above, the result is smaller than c1.
    return std::max((Dicke - 2 * VKA.GetHoehe()) / 2, (groesser - VKA.GetBreite()) / 2);
  }
  return c1;
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Betonkantenbruch(int32_t BolzenIndex,
                                                                         bool Parallel,
                                                                         float c1) const {
  // The same c1 has to go into the basic value and all factors, because a value reduced for a
  // narrow member also shortens the characteristic spacings and thickness.
  return Charakteristischer_Widerstand_Betonkantenbruch_Bolzen(c1) *
         Einfluss_Nachbarbolzen_Quer(c1, BolzenIndex, Parallel) *
         Einfluss_Bauteilecke_Quer(Parallel, c1, BolzenIndex) * Einfluss_Bauteildicke_Quer(c1) *
         Einfluss_Parallel_Bauteilrand(Parallel) * Einfluss_Randbewehrung();
}

// Picks the edge by the signs of the screw loads: positive loads act towards c_11, negative ones
// towards c_12. With no shear at all the result is c_11.
float TSchieneFertigteil::Randabstand_c1_Quer() const {
  bool hin = false, zurueck = false;
  for (std::size_t i = 0; i < Schraubenraster.size(); ++i) {
    const float v = GerichteteQuerLast(static_cast<int32_t>(i));
    if (v > 0) hin = true;
    if (v < 0) zurueck = true;
  }
  if (!zurueck) return Randabstand_c_11;
  if (!hin) return Randabstand_c_12;
  // The stud loads add the magnitudes of both directions: the nearer edge.
  return MinRand_c1();
}

// Outputs: governing stud, then the load direction.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
float TSchieneFertigteil::Betonkantenbruch(int32_t& ID, bool& Parallel) const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  // Reset before the return for zero shear, so a value from an earlier call does not survive
  // there. ID is not reset and keeps the caller's value unless a check exceeds 0.
  Parallel = false;
  if (MaxQuerLast() == 0) return 0;
  const float gamma = Teilsicherheitsbeiwert_Betonausbruch();
  const auto& V = VKA.BolzenMaxQuerlast;
  const auto& pos = BolzenPositionen();
  const float rand = Randabstand_c1_Quer();
  float maxWert = 0;
  // The range test uses the real edge distance, not the c1 reduced for a narrow member.
  if (Betonkantenbruch_Ausfuehren(rand)) {
    for (std::size_t k = 0; k < V.size() && k < pos.size(); ++k) {
      const int32_t i = static_cast<int32_t>(k);
      // The replacement c1 differs from stud to stud, since the distances to the member ends
      // depend on the stud's position.
      const float c1 = Einfluss_Schmales_Bauteil_Quer(pos[k], rand);
      const float u =
          Auslastung(V[k], Charakteristischer_Widerstand_Betonkantenbruch(i, false, c1) / gamma);
      if (u > maxWert) {
        maxWert = u;
        ID = i;
      }
    }
  }
  // Protects the front() and back() calls below, which are undefined on an empty vector.
  if (V.empty()) return maxWert;
  // Towards a member end the outermost stud is checked: the first with c_21, the last with c_22.
  // On a tie with the check across the channel, the earlier result and Parallel = false remain.
  if (Betonkantenbruch_Ausfuehren(Randabstand_c_21)) {
    const float u = Auslastung(
        V.front(),
        Charakteristischer_Widerstand_Betonkantenbruch(0, true, Randabstand_c_21) / gamma);
    if (u > maxWert) {
      maxWert = u;
      ID = 0;
      Parallel = true;
    }
  }
  if (Betonkantenbruch_Ausfuehren(Randabstand_c_22)) {
    const int32_t letzter = static_cast<int32_t>(V.size()) - 1;
    const float u = Auslastung(
        V.back(),
        Charakteristischer_Widerstand_Betonkantenbruch(letzter, true, Randabstand_c_22) / gamma);
    if (u > maxWert) {
      maxWert = u;
      ID = letzter;
      Parallel = true;
    }
  }
  return maxWert;
}

// --- Steel of the shear reinforcement ----------------------------------------------------

float TSchieneFertigteil::Querlast_Stahlversagen_Zusatzbewehrung_Effizientzfaktor() const {
  // The steel check returns 0 without the flag, so the 0.5 shows up only where the resistance is
  // read directly.
  return Querbewehrung ? 1.0f : 0.5f;
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Querlast_Stahlversagen_Zusatzbewehrung()
    const {
  // Four bars of 10 mm with a yield strength of 500 give 1.0 * 78.5 * 4 * 500 / 1000 = 157 kN,
  // before division by GammaBewehrung.
  return Querlast_Stahlversagen_Zusatzbewehrung_Effizientzfaktor() * Bewehrung_Querschnitt() *
         static_cast<float>(Bewehrung_Anzahl) * static_cast<float>(Bewehrung_Streckgrenze) / 1000;
}

float TSchieneFertigteil::Querlast_Stahlversagen_Rueckhaengebewehrung() const {
  return Charakteristischer_Widerstand_Querlast_Stahlversagen_Zusatzbewehrung() / GammaBewehrung;
}

float TSchieneFertigteil::Querlast_Stahlversagen_Zusatzbewehrung_AbstandWirkungslinie() const {
  return static_cast<float>(Bewehrung_RandOben);
}

float TSchieneFertigteil::Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe() const {
  return Dicke - static_cast<float>(Bewehrung_RandOben);
}

float TSchieneFertigteil::Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert() const {
  // Without a thickness there is no lever arm, and the load calculation answers 0 with an infinite
  // force once there is shear.
  if (!(Dicke > 0)) return 0;
  // Thickness 200 and bars 40 below the top give 0.85 * 160 = 136. With hef 100 the limit of 200
  // does not govern, but an edge at 60 then lowers z to 120.
  float z = std::min(0.85f * Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe(),
                     2 * VKA.GetMinEffektiveVerankerungstiefe());
  // The lever arm cannot reach beyond the edge the shear acts towards.
  const float rand = Randabstand_c1_Quer();
  if (rand > 0) z = std::min(z, 2 * rand);
  return z;
}

float TSchieneFertigteil::Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung() const {
  const float V = MaxQuerLast();
  // Returned before z is looked at, so a missing thickness does no harm to an element without
  // shear.
  if (!(V > 0)) return 0;
  const float z = Querlast_Stahlversagen_Zusatzbewehrung_Resthoehe_reduziert();
  if (!(z > 0)) return std::numeric_limits<float>::infinity();
  // The shear acts above the bars, and the moment from that offset adds to their force. An offset
  // of 40 with z 120 turns 30 kN into (40 / 120 + 1) * 30 = 40 kN.
  return (Querlast_Stahlversagen_Zusatzbewehrung_AbstandWirkungslinie() / z + 1) * V;
}

float TSchieneFertigteil::Querlast_Stahlversagen_Zusatzbewehrung() const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  // Bars count only as the shear reinforcement the element has (a diameter
  // without the flag is no reinforcement); bars without area under shear
  // fail.
  if (!Querbewehrung) return 0;
  return Auslastung(Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(),
                    Querlast_Stahlversagen_Rueckhaengebewehrung());
}

// --- Bond of the shear reinforcement ---------------------------------------------------

float TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung_a() const {
  // The breakout body under shear: from the stud head at 0.75 hef.
  return Querlast_Verbundversagen_Rueckhaengebewehrung_a();
}

float TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe() const {
  if (!Querbewehrung) return 0;
  // What is left of the stud depth after the channel height and the part a above the breakout
  // surface. With hef 150, height 25 and a 71.8 that is 53.2, enough for the 4 * 10 = 40 of a 10
  // mm bar.
  return VKA.GetMinEffektiveVerankerungstiefe() - VKA.GetHoehe() -
         Querlast_Verbundversagen_Zusatzbewehrung_a();
}

float TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung_Einzeln() const {
  // One leg as the hanger reinforcement's bond (embedment, perimeter, f_bd),
  // but with the shear bars' own diameter: the bars are what is anchored
  // here, and an element may have shear bars without stirrups.
  const float d = static_cast<float>(Bewehrung_Durchmesser);
  // Gives the force of one leg in N; the conversion to kN follows in the caller. The two influence
  // factors divide, so values below 1 raise the bond force.
  return Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe() * kPi * d *
         Verbundversagen_Rueckhaengebewehrung_Verbundfestigkeit() /
         (Verbundversagen_Rueckhaengebewehrung_EinflussBetondeckung() *
          Verbundversagen_Rueckhaengebewehrung_EinflussStabform());
}

float TSchieneFertigteil::Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung()
    const {
  if (Bewehrung_Anzahl < 1) return 0;
  return Querlast_Verbundversagen_Zusatzbewehrung_Einzeln() * static_cast<float>(Bewehrung_Anzahl) /
         1000;
}

float TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung_MindestEinbindetiefe() const {
  const float faktor = Querbewehrung ? 4.0f : 10.0f;
  return faktor * static_cast<float>(Bewehrung_Durchmesser);
}

bool TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend() const {
  return Querlast_Verbundversagen_Zusatzbewehrung_Einbindetiefe() >=
         Querlast_Verbundversagen_Zusatzbewehrung_MindestEinbindetiefe();
}

float TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung_Quotient() const {
  if (!EingabenEndlich()) return std::numeric_limits<float>::infinity();
  if (!Querbewehrung) return 0;
  // No partial factor is applied here, because the bond strength is already built from a concrete
  // tensile strength divided by its safety factor.
  return Auslastung(Querlast_Stahlversagen_Zusatzbewehrung_Lastberechnung(),
                    Charakteristischer_Widerstand_Querlast_Verbundversagen_Zusatzbewehrung());
}

float TSchieneFertigteil::Querlast_Verbundversagen_Zusatzbewehrung() const {
  const float quotient = Querlast_Verbundversagen_Zusatzbewehrung_Quotient();
  // Bars anchored over less than the minimum length inside the breakout
  // body take nothing: under shear the check fails, whatever the bond of the
  // short length.
  if (quotient > 0 && !Querlast_Verbundversagen_Zusatzbewehrung_EinbindetiefeAusreichend()) {
    return std::numeric_limits<float>::infinity();
  }
  return quotient;
}

float TSchieneFertigteil::Querlast_Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe()
    const {
  return Verbundversagen_Rueckhaengebewehrung_BewehrungEinbindetiefe();
}

float TSchieneFertigteil::Querlast_Verbundversagen_Rueckhaengebewehrung_a() const {
  // Rise of a 35 degree breakout surface from the edge of the stud head to a bar 0.75 hef away.
  // With hef 150 and a 20 mm head this is 0.700 * (112.5 - 10) = 71.8.
  return kTan35 *
         (0.75f * VKA.GetMinEffektiveVerankerungstiefe() - VKA.KB.GetKopfDurchmesser() / 2);
}

float TSchieneFertigteil::Querlast_Verbundversagen_Rueckhaengebewehrung_Verbundbedingung() const {
  return guteVerbundbedingung ? 1.0f : 0.7f;
}

float TSchieneFertigteil::
    Querlast_Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser() const {
  return Verbundversagen_Rueckhaengebewehrung_BeruecksichtigungStabdurchmesser();
}
