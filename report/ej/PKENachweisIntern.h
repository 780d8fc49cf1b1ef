#pragma once
// Number texts shared by the proof blocks of the restraint report.

#include <cstdint>
#include <string>

#include "core/Hilfsfunktionen.h"
#include "core/Wertung.h"

namespace pke_nachweis {

// Two decimals, as every value of the proofs.
inline std::string R2(float v) { return Runden(v, 2); }
// The decimals of a utilisation: two, more where two would hide which side
// of 1 it lies on (1,001 beside a red mark is no "1,00").
inline int32_t EtaStellen(float eta) { return karvelo::AuslastungStellen(eta); }
inline std::string Eta(float eta) { return Runden(eta, EtaStellen(eta)); }
// A length in mm shown in cm with two decimals and its unit.
inline std::string Cm(float mm) { return Runden(mm / 10, 2) + " cm"; }
// A value put into a formula: two decimals, in brackets when negative, so
// that "- (-3,20)" reads as it is computed.
inline std::string Eingesetzt(float v) {
  const std::string t = Runden(v, 2);
  return !t.empty() && t[0] == '-' && t != "-" ? "(" + t + ")" : t;
}

}  // namespace pke_nachweis
