#pragma once
// The program-wide technical data tables of the fastening parts. They are
// constant data, complete before main() runs; the three fill routines are
// kept as the entry points the program's start-up calls before the first
// panel exists, and change nothing.

#include <cstdint>

// Compression screw types 1 to 24, row t - 1, columns 0 to 16 (32-bit floats):
//   0 effective anchorage depth (mm), 1 minimum panel thickness (mm),
//   2 minimum edge distance (mm), 3 permissible tension (kN; 0 for types
//   21-24), 4 permissible load of the built-in part (kN), which is also the
//   compression capacity of air-gap column 4; 4-16 compression capacity (kN)
//   by air-gap column j (see TDruckschraube). Columns 0-3 are no capacities.
inline constexpr int32_t DS_Typen = 24;
inline constexpr int32_t DS_Spalten = 17;
extern const float DS_TechnischeDaten[DS_Typen][DS_Spalten];
void DS_TechnischeDatenSetzen();

// Tension plates of the compression-tension anchor, plate index 0-2 (load
// level 2.0, 3.5, 6.0 kN), columns (mm): 0 height, 1 width, 2 thickness,
// 3 screw hole distance, 4 dowel distance, 5 pin distance, 6 dowel diameter,
// 7 pin diameter.
inline constexpr int32_t DZA_Platten = 3;
extern const float DZA_TechnischeDaten[DZA_Platten][8];
void DZA_TechnischeDatenSetzen();

// Panel hanger: [level 1..8 → 0..7][air-gap step 1..25 → 0..24][variant
// 1..2 → 0..1], each a nominal height (mm) and an inclination (degrees).
// Variant 1 serves the types without "A", variant 2 the "A" types. An angle
// of 0 marks a combination that does not exist. Only the angles are read;
// the nominal heights are the air gap of the step over the tangent of the
// angle, rounded to whole mm (0 where the angle is 0).
struct TPKHWert {
  float Hoehe;
  float Winkel;
};
inline constexpr int32_t PKH_Stufen = 8;
inline constexpr int32_t PKH_Schritte = 25;
extern const TPKHWert (&PKH_TechnischeDaten)[PKH_Stufen][PKH_Schritte][2];
void PKH_TechnischeDatenSetzen();
