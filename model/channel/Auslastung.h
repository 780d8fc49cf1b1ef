#pragma once
// The one rule for a utilisation: design load / design resistance. A
// resistance that is not positive (a reduced resistance that has fallen to or
// below 0, or a missing value) cannot carry a load: any positive load then
// fails with an infinite utilisation, never a negative or undefined one.

#include <limits>

inline float Auslastung(float Last, float Widerstand) {
  if (Widerstand > 0) return Last / Widerstand;
  if (Last > 0) return std::numeric_limits<float>::infinity();
  return 0;
}
