#pragma once
// Number texts shared by the proof blocks of the restraint report.

#include <string>

#include "core/Hilfsfunktionen.h"

namespace pke_nachweis {

// Two decimals, as every value of the proofs.
inline std::string R2(float v) { return Runden(v, 2); }
// A length in mm shown in cm with two decimals and its unit.
inline std::string Cm(float mm) { return Runden(mm / 10, 2) + " cm"; }
// A value put into a formula: two decimals, in brackets when negative, so
// that "- (-3,20)" reads as it is computed.
inline std::string Eingesetzt(float v) {
  const std::string t = Runden(v, 2);
  return !t.empty() && t[0] == '-' && t != "-" ? "(" + t + ")" : t;
}

}  // namespace pke_nachweis
