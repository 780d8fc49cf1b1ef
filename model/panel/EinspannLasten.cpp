/*
 * Superimposes the factored actions into a fixed series of combinations, finds the largest entry
 * of such a series, and rates normal force together with bending. A combination is known only by
 * its position, so the order of the assignments is part of the interface. NaN is kept visible: the
 * search returns its index, and the interaction values turn it into infinity.
 */
#include "model/panel/EinspannLasten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hilfsfunktionen.h"

float HolmMinderung(float Holmlast) { return Holmlast == 0.5f ? 1.0f : 0.5f; }

TLastSerie LastUeberlagerung(const TEinwirkungen& E, bool MitWind) {
  const float G = E.Gewicht;
  // Takes the factor 1.35 back out and applies 0.9 for dead load that acts favourably: 13.5
  // becomes 9.
  const float G9 = E.Gewicht * 0.9f / 1.35f;
  const float WD = E.WindDruck;
  const float WS = E.WindSog;
  const float Q = std::fabs(E.Holmlast);
  // Reads the signed value, not Q: a Holmlast of -0.5 gives Q = 0.5 but the factor 0.5.
  const float M = HolmMinderung(E.Holmlast);
  TLastSerie r{};
  r[0] = G;
  r[1] = G9;
  r[2] = G + WD;
  r[3] = G + WS;
  r[4] = G + Q;
  r[5] = G - Q * M;
  r[6] = G9 + WD;
  r[7] = G9 + WS;
  r[8] = G9 + Q;
  r[9] = G9 - Q * M;
  if (!MitWind) return r;
  // First wind counts fully with 0.7 of the handrail load, then 0.6 of the wind with the full
  // handrail load. With G = 10, WD = 5 and Q = 2, entry 10 is 16.4 and entry 14 is 15.
  r[10] = G + WD + 0.7f * Q;
  r[11] = G + WD - 0.7f * Q * M;
  r[12] = G + WS + 0.7f * Q;
  r[13] = G + WS - 0.7f * Q * M;
  r[14] = G + 0.6f * WD + Q;
  r[15] = G + 0.6f * WD - Q * M;
  r[16] = G + 0.6f * WS + Q;
  r[17] = G + 0.6f * WS - Q * M;
  r[18] = G9 + WD + 0.7f * Q;
  r[19] = G9 + WD - 0.7f * Q * M;
  r[20] = G9 + WS + 0.7f * Q;
  r[21] = G9 + WS - 0.7f * Q * M;
  r[22] = G9 + 0.6f * WD + Q;
  r[23] = G9 + 0.6f * WD - Q * M;
  r[24] = G9 + 0.6f * WS + Q;
  r[25] = G9 + 0.6f * WS - Q * M;
  return r;
}

int32_t GroessterIndex(const TLastSerie& Werte) {
  int32_t best = -1;
  for (int32_t k = 0; k < LastKombinationen; ++k) {
    const float w = Werte[static_cast<size_t>(k)];
    // True only for NaN; without this exit the comparison below would pass over it.
    if (w != w) return k;
    if (best < 0 || w > Werte[static_cast<size_t>(best)]) best = k;
  }
  return best < 0 ? 0 : best;
}

std::array<float, 2> InteraktionWerte(TBemessungsschnitt S, TPlastischerWiderstand W, float& M_y) {
  const float N_d = S.N_d, M_yd = S.M_yd, N_pld = W.N_pld, M_plyd = W.M_plyd;
  constexpr float inf = std::numeric_limits<float>::infinity();
  const float N = std::fabs(N_d);
  const float n = N / N_pld;
  M_y = (1.0f - Potenz(n, 1.2f)) * M_plyd;
  std::array<float, 2> w{};
  // No reduced resistance left (a normal force at or beyond N_pld) fails
  // any moment.
  w[0] = M_y > 0 ? std::fabs(M_yd) / M_y : (M_yd == 0 && M_y == 0 ? 0.0f : inf);
  const float a = Potenz(n, 2.6f);
  // The guard avoids dividing by zero. For n = 0.5, a is about 0.165, the exponent 2 and f about
  // 0.70.
  const float f = N == 0 ? 0.0f : Potenz(1.0f - a, N_pld / N);
  // Beyond N_pld (a > 1) the signed power turns the formula negative while
  // the profile is overloaded: the utilisation is the magnitude, and never
  // less than a.
  w[1] = std::fabs(f * Potenz(std::fabs(M_yd) / M_plyd, 2.3f) + a);
  // If w[1] is NaN, std::max returns it unchanged, so the loop below still catches it.
  if (a > 1) w[1] = std::max(w[1], a);
  for (float& v : w) {
    if (std::isnan(v)) v = inf;
  }
  return w;
}

float InteraktionMass(float N_d, float M_yd, float M_zd, float N_pld, float M_plyd, float M_plzd) {
  if (N_d == 0) return -std::numeric_limits<float>::infinity();
  float M_y = 0;
  return InteraktionWerte({.N_d = N_d, .M_yd = M_yd}, {.N_pld = N_pld, .M_plyd = M_plyd}, M_y)[1] +
         M_zd / M_plzd;
}
