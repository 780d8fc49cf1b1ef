// Defines a single compile-time constant, so no state here can change.
constexpr int kNichtsVeraenderliches = 1;
