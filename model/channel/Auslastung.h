#pragma once
// The one rule for a utilisation: design load / design resistance. A
// resistance that is not positive (a reduced resistance that has fallen to or
// below 0, or a missing value) cannot carry a load: any positive load then
// fails with an infinite utilisation, never a negative or undefined one. A
// load or resistance that is not a number fails the same way: NaN never
// passes.

#include <cmath>
#include <limits>

inline float Auslastung(float Last, float Widerstand) {
  if (std::isnan(Last) || std::isnan(Widerstand)) return std::numeric_limits<float>::infinity();
  if (Widerstand > 0) return Last / Widerstand;
  if (Last > 0) return std::numeric_limits<float>::infinity();
  return 0;
}
