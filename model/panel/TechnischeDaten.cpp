/*
 * Defines the screw, tension plate and hanger tables that the program reads by index. The first
 * two are written out as literals, while the hanger table is computed once during static
 * initialisation from two compact lists of angle runs. PKHBauen walks every level, step and
 * variant, asks WinkelAus for the angle, derives the nominal height from it and stores both. The
 * result is published through a reference, so callers index it like a plain array.
 */
#include "model/panel/TechnischeDaten.h"

#include <cmath>
#include <numbers>

#include "core/Text.h"

// clang-format off
const float DS_TechnischeDaten[DS_Typen][DS_Spalten] = {
  //  0    1    2     3      4      5      6      7      8      9     10     11     12     13     14     15     16
  {35,  70,  50,  3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f, 3.15f},
  {50, 100,  75,  8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 7.92f, 7.02f, 6.25f, 5.6f,  5.04f, 4.55f},
  {40,  80,  75,  6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f, 6.05f},
  {60, 120, 100, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f},
  {50, 100,  75,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f},
  {70, 140, 125, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f},
  {35,  70, 285,  3.15f, 12.84f, 12.84f, 12.84f, 12.84f, 11.64f, 10.2f, 8.97f, 7.92f, 7.02f, 6.25f, 5.6f, 5.04f, 4.55f},
  {50, 100, 350,  8.54f, 19.55f, 17.28f, 15.18f, 13.3f, 11.64f, 10.2f, 8.97f, 7.92f, 7.02f, 6.25f, 5.6f, 5.04f, 4.55f},
  {40,  80, 250,  6.05f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f, 12.64f},
  {60, 120, 350, 12.13f, 30.97f, 30.97f, 30.97f, 30.97f, 29.43f, 26.75f, 24.28f, 22.04f, 20.02f, 18.21f, 16.59f, 15.16f, 13.88f},
  {50, 100, 375,  8.8f,  22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f, 22.91f},
  {70, 140, 500, 24.93f, 49.2f, 49.2f, 49.2f, 49.2f, 49.2f, 49.2f, 45.94f, 42.55f, 39.39f, 36.45f, 33.73f, 31.24f, 28.95f},
  {50, 140, 425,  8.8f,  41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f, 41.84f},
  {70, 160, 500, 24.93f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 57.33f, 54.59f, 51.18f},
  {50, 100, 100,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f,  8.8f},
  {70, 140, 150, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f},
  {35,  85,  75,  3.15f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 7.92f, 7.02f, 6.25f, 5.6f,  5.04f, 4.55f},
  {40, 100, 100,  6.05f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f},
  {50, 120, 125,  8.8f,  24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f},
  {50, 120, 150,  8.8f,  24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f},
  { 0,  80, 120,  0,     8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f, 8.54f},
  { 0,  80, 120,  0,    12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f, 12.13f},
  { 0,  80, 120,  0,    24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f},
  { 0,  80, 120,  0,    24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f, 24.93f},
};

// Rows are addressed by the plate index itself, without the minus one of the screw table: index 1
// is the 3.5 kN plate, 148 mm high, 48 mm wide and 12 mm thick.
const float DZA_TechnischeDaten[DZA_Platten][8] = {
  {157, 40, 10, 30, 89, 20, 10, 10},
  {148, 48, 12, 30, 79, 20, 12, 12},
  {171, 60, 15, 30, 92, 20, 16, 16},
};
// clang-format on

void DS_TechnischeDatenSetzen() {}

void DZA_TechnischeDatenSetzen() {}

namespace {

// Angles of one level as runs: each run holds its angle up to and including
// its last step.
struct Lauf {
  // Counts steps from 1 and must rise within a row, ending at 25 so that every step finds a run; 0
  // marks an unused slot.
  int32_t bis;
  float winkel;
};
// Rows with fewer than four runs leave the remaining slots zero-initialised, which WinkelAus
// skips.
struct StufenWinkel {
  Lauf laeufe[4];
};

// clang-format off
const StufenWinkel kVariante1[PKH_Stufen] = {
  {{{3, 18}, {25, 25}}},
  {{{4, 18}, {25, 25}}},
  {{{1, 16}, {5, 18}, {25, 25}}},
  {{{1, 15}, {7, 18}, {25, 25}}},
  {{{1, 13}, {6, 15}, {25, 22.5f}}},
  {{{1, 0}, {2, 13}, {8, 15}, {25, 22.5f}}},
  {{{4, 0}, {10, 15}, {25, 20}}},
  {{{5, 0}, {6, 13}, {14, 15}, {25, 20}}},
};
// Read row 6 as: step 1 does not exist, step 2 has 12°, steps 3 to 9 have 15° and steps 10 to 25
// have 22.5°.
const StufenWinkel kVariante2[PKH_Stufen] = {
  {{{1, 14}, {4, 18}, {25, 25}}},
  {{{1, 14}, {5, 18}, {25, 25}}},
  {{{1, 14}, {5, 18}, {25, 25}}},
  {{{2, 12}, {7, 18}, {25, 25}}},
  {{{2, 12}, {6, 15}, {25, 22.5f}}},
  {{{1, 0}, {2, 12}, {9, 15}, {25, 22.5f}}},
  {{{4, 0}, {5, 12}, {11, 15}, {25, 20}}},
  {{{5, 0}, {8, 12}, {15, 15}, {25, 20}}},
};
// clang-format on

float WinkelAus(const StufenWinkel& s, int32_t schritt) {
  // The first run that reaches the step wins, hence the rising order: with {3, 18}, {25, 25} step
  // 3 gives 18° and step 4 gives 25°.
  for (const Lauf& l : s.laeufe) {
    if (l.bis > 0 && schritt <= l.bis) return l.winkel;
  }
  return 0;
}

// Wraps the array because a function cannot return a bare one; the dimensions must match those of
// PKH_TechnischeDaten, which binds to w.
struct PKHTabelle {
  TPKHWert w[PKH_Stufen][PKH_Schritte][2];
};

PKHTabelle PKHBauen() {
  PKHTabelle t{};
  for (int32_t n = 0; n < PKH_Stufen; ++n) {
    for (int32_t s = 0; s < PKH_Schritte; ++s) {
      for (int32_t v = 0; v < 2; ++v) {
        // The loop index starts at 0 but the runs count from 1, hence s + 1.
        const float winkel = WinkelAus(v == 0 ? kVariante1[n] : kVariante2[n], s + 1);
        float hoehe = 0;
        // An angle of 0 would divide by tan(0), so such a combination keeps height 0.
        if (winkel > 0) {
          // Step 1 stands for a 60 mm air gap and step 25 for 300 mm. At 18°, step 1 gives 60 /
          // 0.3249 = 184.7, stored as 185.
          const double luft = (s + 1 + 5) * 10.0;
          hoehe = static_cast<float>(
              karvelo::RoundHalfEven(luft / std::tan(winkel * std::numbers::pi / 180.0)));
        }
        t.w[n][s][v] = TPKHWert{hoehe, winkel};
      }
    }
  }
  return t;
}

// Initialisers of static objects in other source files must not read this table, since their order
// relative to this one is not fixed.
const PKHTabelle kPKH = PKHBauen();

}  // namespace

const TPKHWert (&PKH_TechnischeDaten)[PKH_Stufen][PKH_Schritte][2] = kPKH.w;

// Does no work because PKHBauen has already filled the table when kPKH was initialised.
void PKH_TechnischeDatenSetzen() {}
