#pragma once
// A panel's width, height and thickness that stand beside one another in a
// parameter list carry their meaning in their type, so that a call which
// swaps them does not compile: Kontrolle_Bewehrung(karvelo::Plattenhoehe{H},
// karvelo::Plattendicke{t}, 0). All in mm.

namespace karvelo {

struct Plattenbreite {
  float Wert;
};

struct Plattenhoehe {
  float Wert;
};

struct Plattendicke {
  float Wert;
};

}  // namespace karvelo
