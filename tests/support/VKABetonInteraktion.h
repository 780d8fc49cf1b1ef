#pragma once
// Channel members (the default element with other loads on its one screw)
// whose concrete interaction 7.4 lies above 1.0: in the linear form over
// 1.2 (limit 1.2) once within and once beyond the limit, in the plain sum
// (limit 1.0), and once within the limit while the lips interaction fails.
// Every other check of these members holds unless the case says otherwise.

#include <cstdint>
#include <memory>

#include "model/channel/SchieneFertigteil.h"

namespace karvelo::test {

struct BetonInteraktionsFall {
  const char* name;
  float Zug, Quer;  // design loads of the screw, kN
  bool Zugbewehrung;
  float Hebelarm;           // mm
  float form;               // Max_beta[8] of the governing case
  float grenze;             // the limit 7.4 is compared with
  float wert;               // the interaction 7.4 (model value, about)
  bool haelt74;             // 7.4 holds
  bool alleHalten;          // every check of the member holds
  int32_t massgebendInter;  // governing entry of the interaction list
};

inline constexpr BetonInteraktionsFall kBetonInteraktionsFaelle[] = {
    {"linear form at 110 % holds", 7.644f, 1.207f, false, 0, 1.2f, 1.2f, 1.10f, true, true, 4},
    {"linear form at 124 % fails", 7.965f, 2.011f, false, 0, 1.2f, 1.2f, 1.24f, false, false, 4},
    {"plain sum at 110 % fails", 2.824f, 1.609f, true, 0, 1.0f, 1.0f, 1.10f, false, false, 4},
    {"linear form at 110 % holds, lips at 103 % fail and govern", 7.644f, 1.207f, false, 10, 1.2f,
     1.2f, 1.10f, true, false, 1},
};

inline std::unique_ptr<TSchieneFertigteil> BetonInteraktionsGlied(const BetonInteraktionsFall& f) {
  auto e = std::make_unique<TSchieneFertigteil>();
  e->SetZugbewehrung(f.Zugbewehrung);
  e->VTR.SetHebelarm(f.Hebelarm);
  e->Staendige_ZugLasten[0] = f.Zug;
  e->Staendige_QuerLasten[0] = f.Quer;
  e->Neuberechnen();
  return e;
}

}  // namespace karvelo::test
