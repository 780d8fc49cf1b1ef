#pragma once
// Lengths that stand beside a load or another length in a parameter list
// carry their meaning in their type, so that a call which swaps them does not
// compile: Querlast_Stahlversagen_Anker(V, karvelo::Hebelarm{h}). Both in mm.

namespace karvelo {

// The lever arm of a screw's shear load; 0: the load acts without lever arm.
struct Hebelarm {
  float Wert;
};

// The influence width l_i over which a screw's load spreads onto the studs.
struct Einflussbreite {
  float Wert;
};

}  // namespace karvelo
