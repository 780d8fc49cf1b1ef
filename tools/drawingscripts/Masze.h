#pragma once
// ---------------------------------------------------------------------------
// DIMENSIONS OF THE GENERATED PART SCRIPTS — the one place they are kept.
//
// The first group mirrors tables of the part model (hanger load levels, plate
// holes, nut sizes, compression-screw sleeves). When the model's tables are
// available, these functions read them instead (see the notes per function);
// the scripts must agree with the model, and the script tests check that.
// The second group is the drawing's own shaping (widths, depths, radii) that
// no model table holds.
// All lengths in millimetres; level n = 1..8 in the order of the load levels
// "6,0" … "70,0".
// ---------------------------------------------------------------------------

#include <array>
#include <cstdint>

namespace drawingscripts {

// --- From the hanger's level table ----------------------------------------
struct Stufe {
  float Durchmesser;      // thread of the hanger rod
  float Blechdicke;       // head plate thickness
  float Randabstand;      // edge distance of the A models' head plate
  float Zwilling;         // spacing of the twin dowels
  float Schraubenansatz;  // where the connection tube starts below the joint
  float LVersatzBasis;    // offset of the hanger line, before + Blechdicke/2
  int32_t Mutter1;        // thread size of the rod nut
  int32_t Mutter2;        // thread size of the dowel nut
};

inline constexpr std::array<Stufe, 8> kStufen = {{
    {8, 3, 80, 100, 80, 2, 8, 10},
    {10, 4, 85, 100, 90, 2, 10, 12},
    {12, 4, 85, 115, 95, 2, 12, 16},
    {16, 5, 90, 115, 115, 2, 16, 16},
    {16, 5, 90, 130, 115, 2, 16, 16},
    {20, 6, 125, 150, 140, 3, 20, 20},
    {24, 8, 160, 180, 180, 4, 24, 20},
    {27, 10, 180, 205, 220, 4, 27, 24},
}};

// Plate holes by type group: upper round hole, lower round hole, slot length.
struct Loecher {
  float RdlOben, RdlUnten, LLOben;
};
inline constexpr std::array<Loecher, 8> kLoecher1 = {{{12, 12, 0}, {14, 14, 0}, {18, 18, 0}, {18, 18, 0},
                                                      {22, 22, 0}, {22, 22, 0}, {22, 22, 0}, {26, 26, 0}}};
inline constexpr std::array<Loecher, 8> kLoecher1A = {{{12, 12, 0}, {12, 14, 0}, {14, 18, 0}, {14, 18, 0},
                                                       {14, 22, 0}, {18, 22, 0}, {18, 22, 0}, {22, 26, 0}}};
inline constexpr std::array<Loecher, 8> kLoecher2 = {{{10, 12, 20}, {12, 14, 20}, {14, 18, 25}, {14, 18, 25},
                                                      {18, 22, 30}, {18, 22, 40}, {18, 22, 40}, {22, 26, 60}}};
inline constexpr std::array<Loecher, 8> kLoecher2A = {{{10, 12, 20}, {10, 14, 20}, {12, 18, 20}, {12, 18, 20},
                                                       {12, 22, 20}, {14, 22, 40}, {18, 22, 40}, {18, 26, 40}}};

// --- Nuts after DIN 934: size over the corners and height -------------------
struct Mutter {
  int32_t D;
  float Eckmass, Hoehe;
};
inline constexpr std::array<Mutter, 7> kMuttern = {{
    {8, 14.5f, 6.5f}, {10, 19, 8}, {12, 21, 10}, {16, 27, 13}, {20, 33, 16}, {24, 40, 19}, {27, 45.2f, 22}}};

// --- Sleeve dowels of the compression screws: thread and sleeve length of
// the short ("K") and long ("L") sleeve ------------------------------------
struct Huelse {
  int32_t D;
  float LaengeK, LaengeL;
};
inline constexpr std::array<Huelse, 4> kHuelsen = {{{12, 40, 50}, {16, 50, 80}, {20, 60, 80}, {24, 60, 80}}};

// --- The drawing's own shaping --------------------------------------------
// Model 1 angle (and the lower part of every model): half width, top of the
// back plate above the dowel, bottom below it (negative), side plate depth.
inline constexpr std::array<float, 8> kH1Breite = {20, 22, 25, 28, 30, 34, 40, 45};
inline constexpr std::array<float, 8> kH1Oben = {25, 27, 30, 32, 35, 40, 45, 50};
inline constexpr std::array<float, 8> kH1Unten = {-45, -50, -55, -60, -65, -75, -85, -95};
inline constexpr std::array<float, 8> kH1Tiefe = {22, 25, 28, 32, 35, 40, 48, 55};

// A models: overhang of the head plate beyond the dowel, angle leg width and
// thickness.
inline constexpr std::array<float, 8> kAUeberstand = {20, 20, 22, 25, 25, 30, 35, 40};
inline constexpr std::array<float, 8> kAWinkelBreite = {30, 30, 35, 40, 40, 50, 60, 70};
inline constexpr std::array<float, 8> kAWinkelBl = {2, 2, 3, 3, 3, 4, 5, 6};

// Connection pieces: start of the bars below the joint, the extra length of
// the "K" (short) form's start, tube length, tube wall, bar width beyond the
// inner edge.
inline constexpr std::array<float, 8> kVAbstand = {20, 20, 22, 25, 25, 30, 35, 40};
inline constexpr float kVKurz = 15;
inline constexpr std::array<float, 8> kVRohrLaenge = {25, 28, 30, 35, 35, 40, 45, 50};
inline constexpr std::array<float, 8> kVRohrWand = {3, 3, 3, 4, 4, 5, 5, 6};
inline constexpr std::array<float, 8> kVBand = {7.5f, 8, 9, 10, 11, 12, 14, 16};

// Cast-in insert, channel form (levels 1-5): depth, half height, half
// opening, bolt diameter, length, head diameter and height, channel length.
struct Schiene {
  float Hoehe, Breite, Oeffnung, BolzenD, BolzenL, KopfD, KopfH, Laenge;
};
inline constexpr std::array<Schiene, 5> kSchienen = {{
    {17, 19, 9, 8, 28, 16, 5, 60},
    {20, 21, 10, 10, 35, 19, 6, 70},
    {22, 23, 11, 12, 40, 22, 6, 80},
    {25, 25, 12, 14, 45, 25, 7, 90},
    {28, 27, 13, 16, 50, 29, 7, 100},
}};
// Angle form (levels 6-8): plate thickness, height, leg width, opening,
// bolt length, diameter, head diameter and height, width along the panel.
struct Winkel {
  float BlDicke, Hoehe, Breite, Oeffnung, BolzenL, BolzenD, KopfD, KopfH, Laenge;
};
inline constexpr std::array<Winkel, 3> kWinkel = {{
    {8, 38, 55, 32, 70, 10, 19, 7, 100},
    {9, 42, 60, 36, 80, 12, 22, 8, 110},
    {10, 45, 65, 40, 87, 13, 25, 8, 120},
}};
// Reinforcement bar: diameter, distance of the leg from the panel face,
// height of the bend point and lower end (negative).
struct Bewehrung {
  float D, A, H, U;
};
inline constexpr std::array<Bewehrung, 8> kBewehrung = {{
    {6, 47, 103.78f, -332.78f}, {8, 52, 115, -360}, {8, 56, 125, -390}, {10, 62, 140, -420},
    {10, 66, 150, -450}, {12, 85, 170, -520}, {14, 95, 190, -580}, {16, 105, 210, -640}}};

const Mutter& MutterFuer(int32_t D);
const Huelse& HuelseFuer(int32_t D);

}  // namespace drawingscripts
