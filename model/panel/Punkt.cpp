/*
 * Measures a vector in double precision and scales it in place to length 1.
 */
#include "model/panel/Punkt.h"

#include <cmath>

float TPunkt::GetVektorLaenge() const {
  const double x = X, y = Y, z = Z;
  return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

void TPunkt::Normieren() {
  const float l = GetVektorLaenge();
  X /= l;
  Y /= l;
  Z /= l;
}
