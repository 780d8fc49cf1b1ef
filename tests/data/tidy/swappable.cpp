// A lever arm and an influence width side by side: a call that swaps them
// compiles, and clang-tidy must say so.
float Abstand(float x);

float Anteil(float Hebelarm, float Einflussbreite) { return Abstand(Hebelarm) / 2; }
