#pragma once
// Load combinations of the restraint panel and the pieces of the checks that
// need no anchor object: the 26 combinations of dead load, wind pressure,
// wind suction and handrail load, the choice of the governing combination,
// and the interaction of normal force and bending of the anchor profile.

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t LastKombinationen = 26;

// One value per load combination, indexed by combination number 0 to 25.
using TLastSerie = std::array<float, LastKombinationen>;

// Reduction of the handrail load where it acts against the other loads: 1.0
// when Holmlast is exactly 0.5, 0.5 for every other value.
float HolmMinderung(float Holmlast);

// The design values (already factored) of one quantity under each action:
// dead load, wind pressure, wind suction and the handrail share (used with
// its magnitude). Named at each call ({.Gewicht = g, .WindSog = s}), so that
// two actions cannot change places unnoticed; an action not named is 0.
struct TEinwirkungen {
  float Gewicht = 0;
  float WindDruck = 0;
  float WindSog = 0;
  float Holmlast = 0;
};

// The 26 combinations of one quantity's actions. Without MitWind (the
// handrail load is not combined with wind) combinations 10 to 25 are 0.
TLastSerie LastUeberlagerung(const TEinwirkungen& E, bool MitWind);

// The governing entry of a list: the first index of the largest value, unless
// the smallest value has the greater magnitude, then the first index of the
// smallest. All-zero lists give 0. A NaN entry governs (the first one): a
// value that is not a number is never skipped, so the check evaluated there
// fails.
template <std::size_t N>
int32_t MassgebenderIndex(const std::array<float, N>& Werte);

// The first index of the largest value; the first NaN entry when there is one.
int32_t GroessterIndex(const TLastSerie& Werte);

// Interaction of normal force and bending of the profile for one combination,
// N_d in kN (its magnitude counts), M_yd in kNcm, N_pld in kN, M_plyd in kNcm.
// M_y (kNcm) is the bending resistance reduced by the normal force. Value 0 is
// |M_yd| / M_y (+infinity once M_y is gone), value 1 the interaction
// utilisation, a magnitude that is at least (|N_d| / N_pld)^2.6 once the
// normal force exceeds N_pld; with N_d = 0 value 1 is 0 (M_yd does not count
// without normal force). A value that is not a number is +infinity.
// The design actions and the plastic resistances are named at each call
// ({.N_d = n, .M_yd = m}, {.N_pld = p, .M_plyd = q}): an action cannot take
// a resistance's place unnoticed.
struct TBemessungsschnitt {
  float N_d;
  float M_yd;
};
struct TPlastischerWiderstand {
  float N_pld;
  float M_plyd;
};
std::array<float, 2> InteraktionWerte(TBemessungsschnitt S, TPlastischerWiderstand W, float& M_y);

// The interaction measure of one combination in the series of the load-case
// table: value 1 of InteraktionWerte plus M_zd / M_plzd (moments in kNcm).
// A combination without normal force has no interaction and gives minus
// infinity, which the table prints as such.
float InteraktionMass(float N_d, float M_yd, float M_zd, float N_pld, float M_plyd, float M_plzd);

// --- template definition -----------------------------------------------------
template <std::size_t N>
int32_t MassgebenderIndex(const std::array<float, N>& Werte) {
  int32_t iMax = -1, iMin = -1;
  for (std::size_t k = 0; k < N; ++k) {
    const float w = Werte[k];
    if (w != w) return static_cast<int32_t>(k);
    if (iMax < 0 || w > Werte[static_cast<std::size_t>(iMax)]) iMax = static_cast<int32_t>(k);
    if (iMin < 0 || w < Werte[static_cast<std::size_t>(iMin)]) iMin = static_cast<int32_t>(k);
  }
  if (iMax < 0) return 0;
  const float mx = Werte[static_cast<std::size_t>(iMax)];
  const float mn = Werte[static_cast<std::size_t>(iMin)];
  return (mn < 0 ? -mn : mn) > (mx < 0 ? -mx : mx) ? iMin : iMax;
}
